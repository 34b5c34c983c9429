#include "dialogs/EC3PropSheet.h"

#include "design/ec3/EC3Utility.h"
#include "design/ec3/IQEC3MR1.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/EC3MProp.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"

void CEC3ResultDlg::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    m_binding = SEC3Binding::ForLoadCase(loadCase, member);
    SetDocument(document);
}

void CEC3ResultDlg::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    m_binding = SEC3Binding::ForLoadCaseGroup(group, member);
    SetDocument(document);
}

void CEC3ResultDlg::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    m_binding = SEC3Binding::ForSPGroup(group, member);
    SetDocument(document);
}

void CEC3ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    CEC3Utility utility;
    const CString name = m_binding.OwnerName();
    // The result first: asking for it completes the input and designs the
    // member when either is outdated.
    IQEC3MR1* result = m_binding.Result();
    CEC3MProp* input = m_binding.Input();
    if (m_binding.IsLoadCase())
        utility.WriteLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result, input, sink);
    else
        utility.WriteGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, input, sink);
}

CString CEC3ResultDlg::MemberName() const
{
    const CMember* member = m_binding.Member();
    return member ? member->GetName() : CString();
}

CEC3PropSheet::CEC3PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheet(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_moment);
    AddPage(&m_result);
}

void CEC3PropSheet::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!loadCase || SEC3Binding::ForLoadCase(loadCase, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCase(loadCase, member);
    m_moment.SetLoadCase(loadCase, member);
    m_result.SetLoadCase(loadCase, member, document);
}

void CEC3PropSheet::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SEC3Binding::ForLoadCaseGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCaseGroup(group, member);
    m_moment.SetLoadCaseGroup(group, member);
    m_result.SetLoadCaseGroup(group, member, document);
}

void CEC3PropSheet::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SEC3Binding::ForSPGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetSPGroup(group, member);
    m_moment.SetSPGroup(group, member);
    m_result.SetSPGroup(group, member, document);
}

UINT CEC3PropSheet::DefaultButtonOf(int page) const
{
    switch (page)
    {
    case 0:
        return CEC3ShortDlg::IDC_CALCULATE;
    case 1:
        return CEC3MomentDlg::IDC_AUTOMATIC;
    case 2:
        return CDesignResultPage::IDC_SAVE;
    default:
        return 0;
    }
}
