#include "dialogs/OENB4100PropSheet.h"

#include "design/oenb4100/OENB4100Protocol.h"
#include "model/Member.h"
#include "model/OENB4100MProp.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

COENB4100ResultDlg::COENB4100ResultDlg() : CDesignResultPage(IDD, IDC_PROTOCOL, IDC_SAVE)
{
}

void COENB4100ResultDlg::InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    m_binding = SOENB4100Binding::ForLoadCase(loadCase, member);
    (void)m_binding.Input();
    SetDocument(document);
}

void COENB4100ResultDlg::InitForLCGroup(CLCGroup* group, int member, CTKDoc* document)
{
    m_binding = SOENB4100Binding::ForLoadCaseGroup(group, member);
    (void)m_binding.Input();
    SetDocument(document);
}

void COENB4100ResultDlg::InitForSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    m_binding = SOENB4100Binding::ForSPGroup(group, member);
    (void)m_binding.Input();
    SetDocument(document);
}

void COENB4100ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    COENB4100Protocol protocol;
    const CString name = m_binding.OwnerName();
    const COENB4100MProp* input = m_binding.Input();
    const IQOENB4100MR1* result = m_binding.Result();
    if (m_binding.IsLoadCase())
        protocol.WriteLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result, input, sink);
    else
        protocol.WriteGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, input, sink);
}

CString COENB4100ResultDlg::MemberName() const
{
    const CMember* member = m_binding.Member();
    return member ? member->GetName() : CString();
}

COENB4100PropSheet::COENB4100PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheet(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_result);
}

void COENB4100PropSheet::InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!loadCase || SOENB4100Binding::ForLoadCase(loadCase, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCase(loadCase, member);
    m_result.InitForLoadCase(loadCase, member, document);
}

void COENB4100PropSheet::InitForLCGroup(CLCGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SOENB4100Binding::ForLoadCaseGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCaseGroup(group, member);
    m_result.InitForLCGroup(group, member, document);
}

void COENB4100PropSheet::InitForSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SOENB4100Binding::ForSPGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetSPGroup(group, member);
    m_result.InitForSPGroup(group, member, document);
}

INT_PTR COENB4100PropSheet::DoModal()
{
    if (!HasResults())
    {
        AfxMessageBox(NoResultsMessage(), MB_OK);
        return 3;
    }
    return CDesignPropSheet::DoModal();
}

BOOL COENB4100PropSheet::OnInitDialog()
{
    CDesignPropSheet::OnInitDialog();
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(LoadResString(2877));
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowText(LoadResString(2878));
    return TRUE;
}

UINT COENB4100PropSheet::DefaultButtonOf(int page) const
{
    return page == 0 || page == 1 ? 1209u : 0u;
}
