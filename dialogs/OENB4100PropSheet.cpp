/*
 * Implements the ÖNORM B 4100 result page and the sheet that holds it. The result page passes the
 * owner's name, the member, the first-order member data, the design result and the design input to
 * COENB4100Protocol, choosing the load-case or the group writer. The sheet adds the input page
 * before the result page and hands the same binding to both.
 */
#include "dialogs/OENB4100PropSheet.h"

#include "design/oenb4100/OENB4100Protocol.h"
#include "model/Member.h"
#include "model/OENB4100MProp.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

void COENB4100ResultDlg::OnBound()
{
    (void)m_binding.Input();
}

void COENB4100ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    COENB4100Protocol protocol;
    const CString name = m_binding.OwnerName();
    const COENB4100MProp* input = m_binding.Input();
    const IQOENB4100MR1* result = m_binding.Result();
    // A load case passes its MemberR1; a group passes SPMemberR1 to the group writer instead.
    if (m_binding.IsLoadCase())
        protocol.WriteLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result, input, sink);
    else
        protocol.WriteGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, input, sink);
}

COENB4100PropSheet::COENB4100PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheetOf(caption, parent, selectPage)
{
    // The order of AddPage fixes the page indices that DefaultButtonOf receives: 0 is the input
    // page and 1 the result page.
    AddPage(&m_short);
    AddPage(&m_result);
}

void COENB4100PropSheet::BindPages(const SOENB4100Binding& binding, CTKDoc* document)
{
    m_short.Bind(binding);
    m_result.Bind(binding, document);
}

INT_PTR COENB4100PropSheet::DoModal()
{
    if (!HasResults())
    {
        AfxMessageBox(NoResultsMessage(), MB_OK);
        // Returns before the base DoModal, so no window is created.
        return 3;
    }
    return CDesignPropSheet::DoModal();
}

UINT COENB4100PropSheet::DefaultButtonOf(int page) const
{
    return page == 0 || page == 1 ? 1209u : 0u;
}
