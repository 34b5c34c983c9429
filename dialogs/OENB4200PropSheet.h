#pragma once
// The concrete (ÖNORM B 4700) design sheet of one member: the system-data
// page (dialogs/OENB4200ShortDlg.h) and the result page with the long
// protocol of the theory order the member's design input names.

#include "dialogs/DesignPropSheet.h"
#include "dialogs/OENB4200Binding.h"
#include "dialogs/OENB4200ShortDlg.h"

class CTKDoc;

inline constexpr UINT IDS_OENB4200_NO_RESULTS = 2496;
inline constexpr UINT IDS_OEN_ACCEPT = 2875;  // "Übernehmen"
inline constexpr UINT IDS_OEN_DISCARD = 2876; // "Verwerfen"

class COENB4200ResultDlg : public CDesignResultPageOf<SOENB4200Binding>
{
public:
    static constexpr UINT IDD = 534;
    static constexpr int IDC_PROTOCOL = 1720;

    COENB4200ResultDlg() : CDesignResultPageOf(IDD, IDC_PROTOCOL) {}

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
};

// Without valid first-order results nothing is bound and the sheet does
// not open.
class COENB4200PropSheet : public CDesignPropSheetOf<SOENB4200Binding>
{
public:
    explicit COENB4200PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    UINT DefaultButtonOf(int page) const override;

    COENB4200ShortDlg& ShortPage() { return m_short; }
    COENB4200ResultDlg& ResultPage() { return m_result; }

protected:
    void BindPages(const SOENB4200Binding& binding, CTKDoc* document) override;
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_OENB4200_NO_RESULTS; }
    UINT AcceptText() const override { return IDS_OEN_ACCEPT; }
    UINT DiscardText() const override { return IDS_OEN_DISCARD; }

private:
    COENB4200ShortDlg m_short;
    COENB4200ResultDlg m_result;
};
