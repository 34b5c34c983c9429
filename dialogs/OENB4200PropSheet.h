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

class COENB4200ResultDlg : public CDesignResultPage
{
public:
    static constexpr UINT IDD = 534;
    static constexpr int IDC_PROTOCOL = 1720;

    COENB4200ResultDlg() : CDesignResultPage(IDD, IDC_PROTOCOL) {}

    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    const SOENB4200Binding& Binding() const { return m_binding; }

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
    CString MemberName() const override;

private:
    SOENB4200Binding m_binding;
};

class COENB4200PropSheet : public CDesignPropSheet
{
public:
    explicit COENB4200PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Bind the pages to the owner when its first-order results are valid
    // (status 0); otherwise nothing is bound and the sheet does not open.
    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    BOOL OnInitDialog() override;
    UINT DefaultButtonOf(int page) const override;

    COENB4200ShortDlg& ShortPage() { return m_short; }
    COENB4200ResultDlg& ResultPage() { return m_result; }

protected:
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_OENB4200_NO_RESULTS; }

private:
    COENB4200ShortDlg m_short;
    COENB4200ResultDlg m_result;
};
