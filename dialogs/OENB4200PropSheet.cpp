#include "dialogs/OENB4200PropSheet.h"

#include "model/Member.h"
#include "model/OENB4200MProp.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

void COENB4200ResultDlg::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    m_binding = SOENB4200Binding::ForLoadCase(loadCase, member);
    SetDocument(document);
}

void COENB4200ResultDlg::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    m_binding = SOENB4200Binding::ForLoadCaseGroup(group, member);
    SetDocument(document);
}

void COENB4200ResultDlg::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    m_binding = SOENB4200Binding::ForSPGroup(group, member);
    SetDocument(document);
}

void COENB4200ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    const int order = m_binding.Input()->GetTheoryOrder();
    if (!WriteOENB4200LongProtocol(m_binding, order, sink))
    {
        // No protocol of this order: the page must not go on showing one of
        // the other order.
        CString empty("{\\rtf1\\ansi }");
        sink.ShowRtf(empty);
    }
}

CString COENB4200ResultDlg::MemberName() const
{
    const CMember* member = m_binding.Member();
    return member ? member->GetName() : CString();
}

COENB4200PropSheet::COENB4200PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheet(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_result);
}

void COENB4200PropSheet::SetLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!loadCase || SOENB4200Binding::ForLoadCase(loadCase, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCase(loadCase, member);
    m_result.SetLoadCase(loadCase, member, document);
}

void COENB4200PropSheet::SetLoadCaseGroup(CLCGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SOENB4200Binding::ForLoadCaseGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetLoadCaseGroup(group, member);
    m_result.SetLoadCaseGroup(group, member, document);
}

void COENB4200PropSheet::SetSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SOENB4200Binding::ForSPGroup(group, member).ResultStatus() != 0)
        return;
    m_short.SetSPGroup(group, member);
    m_result.SetSPGroup(group, member, document);
}

BOOL COENB4200PropSheet::OnInitDialog()
{
    CDesignPropSheet::OnInitDialog();
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(LoadResString(IDS_OEN_ACCEPT));
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowText(LoadResString(IDS_OEN_DISCARD));
    return TRUE;
}

UINT COENB4200PropSheet::DefaultButtonOf(int page) const
{
    switch (page)
    {
    case 0:
        return COENB4200ShortDlg::IDC_DESIGN;
    case 1:
        return CDesignResultPage::IDC_SAVE;
    default:
        return 0;
    }
}
