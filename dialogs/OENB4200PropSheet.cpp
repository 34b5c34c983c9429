/*
 * Implements the concrete result page and its sheet. The page writes the long protocol through
 * WriteOENB4200LongProtocol, in the theory order stored in the member's input. The sheet adds the
 * input page before the result page, so DefaultButtonOf's pages 0 and 1 match them.
 */
#include "dialogs/OENB4200PropSheet.h"

#include "model/Member.h"
#include "model/OENB4200MProp.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

void COENB4200ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    // The order is read from the design input, not from the input page's radio buttons, so OnOrder
    // has to store it in the input before this page reflects it.
    const int order = m_binding.Input()->GetTheoryOrder();
    if (!WriteOENB4200LongProtocol(m_binding, order, sink))
    {
        // No protocol of this order: the page must not go on showing one of
        // the other order.
        CString empty("{\\rtf1\\ansi }");
        sink.ShowRtf(empty);
    }
}

COENB4200PropSheet::COENB4200PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheetOf(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_result);
}

void COENB4200PropSheet::BindPages(const SOENB4200Binding& binding, CTKDoc* document)
{
    m_short.Bind(binding);
    m_result.Bind(binding, document);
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
