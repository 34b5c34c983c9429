/*
 * Puts the two Eurocode 5 pages into the sheet in a fixed order, so index 0 is the input page and
 * 1 the result page. The result page writes the long protocol, and both pages get the same
 * binding.
 */
#include "dialogs/EC5PropSheet.h"

#include "dialogs/EC5Protocols.h"

void CEC5ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    // An unbound page leaves the sink empty.
    if (m_binding.IsBound())
        WriteEC5Protocol(m_binding, EEC5ProtocolForm::Long, sink);
}

CEC5PropSheet::CEC5PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheetOf(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_result);
}

void CEC5PropSheet::BindPages(const SEC5Binding& binding, CTKDoc* document)
{
    m_short.Bind(binding);
    m_result.Bind(binding, document);
}

// Any page index other than 0 and 1 gets no default button.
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
