#include "dialogs/Din18800PropSheet.h"

#include "design/din18800/Din18800Protocol.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/core/UiServices.h"

void CDin18800ResultDlg::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    m_binding = SDin18800Binding::ForLoadCase(loadCase, member);
    SetDocument(document);
}

void CDin18800ResultDlg::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    m_binding = SDin18800Binding::ForLoadCaseGroup(group, member);
    SetDocument(document);
}

void CDin18800ResultDlg::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    m_binding = SDin18800Binding::ForSPGroup(group, member);
    SetDocument(document);
}

void CDin18800ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    CDin18800Protocol protocol;
    const CString name = m_binding.OwnerName();
    CDin18800MProp* input = m_binding.Input();
    const IQDin18800MR1* result = m_binding.Result();
    if (m_binding.IsLoadCase())
        protocol.WriteLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result, input, sink);
    else
        protocol.WriteGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, input, sink);
}

CString CDin18800ResultDlg::MemberName() const
{
    const CMember* member = m_binding.Member();
    return member ? member->GetName() : CString();
}

CDin18800PropSheet::CDin18800PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheet(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_moment);
    AddPage(&m_result);
}

void CDin18800PropSheet::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!loadCase || SDin18800Binding::ForLoadCase(loadCase, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCase(loadCase, member);
    m_moment.SetLoadCase(loadCase, member);
    m_result.SetLoadCase(loadCase, member, document);
}

void CDin18800PropSheet::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SDin18800Binding::ForLoadCaseGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCaseGroup(group, member);
    m_moment.SetLoadCaseGroup(group, member);
    m_result.SetLoadCaseGroup(group, member, document);
}

void CDin18800PropSheet::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SDin18800Binding::ForSPGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetSPGroup(group, member);
    m_moment.SetSPGroup(group, member);
    m_result.SetSPGroup(group, member, document);
}

UINT CDin18800PropSheet::DefaultButtonOf(int page) const
{
    switch (page)
    {
    case 0:
        return CDin18800ShortDlg::IDC_CALCULATE;
    case 1:
        return CDin18800MomentDlg::IDC_AUTOMATIC;
    case 2:
        return CDesignResultPage::IDC_SAVE;
    default:
        return 0;
    }
}
