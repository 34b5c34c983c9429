#pragma once
// The Eurocode 5 design sheet of one timber member: the input page
// (dialogs/EC5ShortDlg.h) and the result page with the long protocol
// (template 580).

#include "dialogs/DesignPropSheet.h"
#include "dialogs/EC5Binding.h"
#include "dialogs/EC5ShortDlg.h"

class CTKDoc;

inline constexpr UINT IDS_EC5_NO_RESULTS = 2946;
inline constexpr UINT IDS_EC5_ACCEPT = 2947;
inline constexpr UINT IDS_EC5_DISCARD = 2948;

class CEC5ResultDlg : public CDesignResultPage
{
public:
    static constexpr UINT IDD = 580;
    static constexpr int IDC_PROTOCOL = 1855;
    static constexpr int IDC_SAVE = 1856;

    CEC5ResultDlg() : CDesignResultPage(IDD, IDC_PROTOCOL, IDC_SAVE) {}
    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    const SEC5Binding& Binding() const { return m_binding; }

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
    CString MemberName() const override;

private:
    void Bind(const SEC5Binding& owner, CTKDoc* document);

    SEC5Binding m_binding;
};

class CEC5PropSheet : public CDesignPropSheet
{
public:
    explicit CEC5PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Bind the pages to the owner when its first-order results are valid
    // (status 0); otherwise nothing is bound.
    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    UINT DefaultButtonOf(int page) const override;

    CEC5ShortDlg& ShortPage() { return m_short; }
    CEC5ResultDlg& ResultPage() { return m_result; }

protected:
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_EC5_NO_RESULTS; }
    UINT AcceptText() const override { return IDS_EC5_ACCEPT; }
    UINT DiscardText() const override { return IDS_EC5_DISCARD; }

private:
    CEC5ShortDlg m_short;
    CEC5ResultDlg m_result;
};
