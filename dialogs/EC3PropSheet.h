#pragma once
// The Eurocode 3 design sheet of one member: the system-data page
// (dialogs/EC3ShortDlg.h), the moment-coefficient page
// (dialogs/EC3MomentDlg.h) and the result page with the long protocol
// (template 576).

#include "dialogs/DesignPropSheet.h"
#include "dialogs/EC3Binding.h"
#include "dialogs/EC3MomentDlg.h"
#include "dialogs/EC3ShortDlg.h"

class CTKDoc;

inline constexpr UINT IDS_EC3_NO_RESULTS = 2924;
inline constexpr UINT IDS_EC3_ACCEPT = 2925;
inline constexpr UINT IDS_EC3_DISCARD = 2926;

class CEC3ResultDlg : public CDesignResultPage
{
public:
    static constexpr UINT IDD = 576;

    CEC3ResultDlg() : CDesignResultPage(IDD) {}
    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    const SEC3Binding& Binding() const { return m_binding; }

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
    CString MemberName() const override;

private:
    SEC3Binding m_binding;
};

class CEC3PropSheet : public CDesignPropSheet
{
public:
    explicit CEC3PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Bind the pages to the owner when its first-order results are valid
    // (status 0); otherwise nothing is bound.
    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    UINT DefaultButtonOf(int page) const override;

    CEC3ShortDlg& ShortPage() { return m_short; }
    CEC3MomentDlg& MomentPage() { return m_moment; }
    CEC3ResultDlg& ResultPage() { return m_result; }

protected:
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_EC3_NO_RESULTS; }
    UINT AcceptText() const override { return IDS_EC3_ACCEPT; }
    UINT DiscardText() const override { return IDS_EC3_DISCARD; }

private:
    CEC3ShortDlg m_short;
    CEC3MomentDlg m_moment;
    CEC3ResultDlg m_result;
};
