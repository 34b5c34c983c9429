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

class COENB4100ResultDlg : public CDesignResultPage
{
public:
    static constexpr UINT IDD = 282;
    static constexpr int IDC_PROTOCOL = 1246;
    static constexpr int IDC_SAVE = 1209;

    COENB4100ResultDlg();
    void InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void InitForLCGroup(CLCGroup* group, int member, CTKDoc* document);
    void InitForSPGroup(CSPGroup* group, int member, CTKDoc* document);
    const SOENB4100Binding& Binding() const { return m_binding; }

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
    CString MemberName() const override;

private:
    SOENB4100Binding m_binding;
};

class COENB4100PropSheet : public CDesignPropSheet
{
public:
    explicit COENB4100PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Bind the pages to the owner when its first-order (load case) or
    // envelope (groups) results are valid; otherwise nothing is bound.
    void InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void InitForLCGroup(CLCGroup* group, int member, CTKDoc* document);
    void InitForSPGroup(CSPGroup* group, int member, CTKDoc* document);
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    // Shows the sheet when the member has section forces; otherwise message
    // 2670 and 3.
    INT_PTR DoModal() override;
    // The buttons read "Übernehmen" and "Verwerfen" (2877, 2878).
    BOOL OnInitDialog() override;
    UINT DefaultButtonOf(int page) const override;

    COENB4100ShortDlg& ShortPage() { return m_short; }
    COENB4100ResultDlg& ResultPage() { return m_result; }

protected:
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_OENB4100_NO_RESULTS; }

private:
    COENB4100ShortDlg m_short;
    COENB4100ResultDlg m_result;
};
