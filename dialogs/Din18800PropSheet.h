#pragma once
// The DIN 18800 / ÖNORM B 4300 design sheet of one member: the input page
// (dialogs/Din18800ShortDlg.h), the moment-coefficient page
// (dialogs/Din18800MomentDlg.h) and the result page with the long protocol.
// The same sheet serves both standards; only the caption differs.

#include "dialogs/DesignPropSheet.h"
#include "dialogs/Din18800Binding.h"
#include "dialogs/Din18800MomentDlg.h"
#include "dialogs/Din18800ShortDlg.h"

class CTKDoc;

inline constexpr UINT IDS_DIN_NO_RESULTS = 2469;

class CDin18800ResultDlg : public CDesignResultPage
{
public:
    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    const SDin18800Binding& Binding() const { return m_binding; }

protected:
    void WriteProtocolTo(IQRtfSink& sink) override;
    CString MemberName() const override;

private:
    SDin18800Binding m_binding;
};

class CDin18800PropSheet : public CDesignPropSheet
{
public:
    explicit CDin18800PropSheet(const CString& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Bind the pages to the owner when its first-order results are valid
    // (status 0); otherwise nothing is bound.
    void SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document);
    void SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document);
    void SetSPGroup(CSPGroup* group, int member, CTKDoc* document);
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_short.SetMemberDefaults(std::move(defaults)); }

    UINT DefaultButtonOf(int page) const override;

    CDin18800ShortDlg& ShortPage() { return m_short; }
    CDin18800MomentDlg& MomentPage() { return m_moment; }
    CDin18800ResultDlg& ResultPage() { return m_result; }

protected:
    bool HasResults() const override { return m_short.HasMemberResult(); }
    UINT NoResultsMessage() const override { return IDS_DIN_NO_RESULTS; }

private:
    CDin18800ShortDlg m_short;
    CDin18800MomentDlg m_moment;
    CDin18800ResultDlg m_result;
};
