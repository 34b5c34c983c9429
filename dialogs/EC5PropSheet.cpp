#include "dialogs/EC5PropSheet.h"

#include "dialogs/EC5Protocols.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"

void CEC5ResultDlg::Bind(const SEC5Binding& owner, CTKDoc* document)
{
    m_binding = owner;
    SetDocument(document);
}

void CEC5ResultDlg::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    Bind(SEC5Binding::ForLoadCase(loadCase, member), document);
}

void CEC5ResultDlg::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    Bind(SEC5Binding::ForLoadCaseGroup(group, member), document);
}

void CEC5ResultDlg::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    Bind(SEC5Binding::ForSPGroup(group, member), document);
}

void CEC5ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (m_binding.IsBound())
        WriteEC5Protocol(m_binding, EEC5ProtocolForm::Long, sink);
}

CString CEC5ResultDlg::MemberName() const
{
    const CMember* member = m_binding.Member();
    return member ? member->GetName() : CString();
}

CEC5PropSheet::CEC5PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheet(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_result);
}

void CEC5PropSheet::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!loadCase || SEC5Binding::ForLoadCase(loadCase, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCase(loadCase, member);
    m_result.SetLoadCase(loadCase, member, document);
}

void CEC5PropSheet::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SEC5Binding::ForLoadCaseGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCaseGroup(group, member);
    m_result.SetLoadCaseGroup(group, member, document);
}

void CEC5PropSheet::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SEC5Binding::ForSPGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetSPGroup(group, member);
    m_result.SetSPGroup(group, member, document);
}

UINT CEC5PropSheet::DefaultButtonOf(int page) const
{
    switch (page)
    {
    case 0:
        return CEC5ShortDlg::IDC_CALCULATE;
    case 1:
        return CEC5ResultDlg::IDC_SAVE;
    default:
        return 0;
    }
}
