/*
 * Builds the design sheet by adding the input, moment and result pages in that order, and gives
 * all three the same binding, the result page also the document. The result page writes the long
 * protocol for either a load case or a group.
 */
#include "dialogs/Din18800PropSheet.h"

#include "design/din18800/Din18800Protocol.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/core/UiServices.h"

void CDin18800ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    CDin18800Protocol protocol;
    const CString name = m_binding.OwnerName();
    CDin18800MProp* input = m_binding.Input();
    const IQDin18800MR1* result = m_binding.Result();
    // A load case's protocol uses the member's own results; a group's uses its envelope results.
    if (m_binding.IsLoadCase())
        protocol.WriteLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result, input, sink);
    else
        protocol.WriteGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, input, sink);
}

CDin18800PropSheet::CDin18800PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheetOf(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_moment);
    AddPage(&m_result);
}

void CDin18800PropSheet::BindPages(const SDin18800Binding& binding, CTKDoc* document)
{
    m_short.Bind(binding);
    m_moment.Bind(binding);
    m_result.Bind(binding, document);
}

UINT CDin18800PropSheet::DefaultButtonOf(int page) const
{
    // Page indices follow the AddPage order; any other index has no default button.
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
