#pragma once
// The ÖNORM B 4100 design sheet of one timber member: the system-data page
// (dialogs/OENB4100ShortDlg.h) and the result page with the long protocol
// (template 282). Both pages make 1209 ("Bemessen", "Speichern") the
// sheet's default button.

#include "dialogs/DesignPropSheet.h"
#include "dialogs/OENB4100Binding.h"
#include "dialogs/OENB4100ShortDlg.h"

class CTKDoc;

inline constexpr UINT IDS_OENB4100_NO_RESULTS = 2670;

class COENB4100ResultDlg : public CDesignResultPageOf<SOENB4100Binding>
{
public:
    static constexpr UINT IDD = 282;
    static constexpr int IDC_PROTOCOL = 1246;
    static constexpr int IDC_SAVE = 1209;

    COENB4100ResultDlg() : CDesignResultPageOf(IDD, IDC_PROTOCOL, IDC_SAVE) {}

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
    // Binding completes the design input.
    void OnBound() override;
};

class COENB4100PropSheet : public CDesignPropSheetOf<SOENB4100Binding>
{
public:
    explicit COENB4100PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // The owner setters under the names the views call.
    void InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document) { SetLoadCase(loadCase, member, document); }
    void InitForLCGroup(CLCGroup* group, int member, CTKDoc* document) { SetLoadCaseGroup(group, member, document); }
    void InitForSPGroup(CSPGroup* group, int member, CTKDoc* document) { SetSPGroup(group, member, document); }
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    // Shows the sheet when the member has section forces; otherwise message
    // 2670 and 3.
    INT_PTR DoModal() override;
    UINT DefaultButtonOf(int page) const override;

    COENB4100ShortDlg& ShortPage() { return m_short; }
    COENB4100ResultDlg& ResultPage() { return m_result; }

protected:
    bool HasResults() const override { return m_short.HasMemberResult(); }
    void BindPages(const SOENB4100Binding& binding, CTKDoc* document) override;
    UINT NoResultsMessage() const override { return IDS_OENB4100_NO_RESULTS; }
    // The buttons read "Übernehmen" and "Verwerfen".
    UINT AcceptText() const override { return 2877; }
    UINT DiscardText() const override { return 2878; }

private:
    COENB4100ShortDlg m_short;
    COENB4100ResultDlg m_result;
};
