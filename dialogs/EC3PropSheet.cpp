/*
 * Implements the Eurocode 3 sheet: the constructor adds the three pages, BindPages gives each of
 * them the same binding, and the result page writes the long protocol for a load case or for a
 * group.
 */
#include "dialogs/EC3PropSheet.h"

#include "design/ec3/EC3Utility.h"
#include "design/ec3/IQEC3MR1.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/EC3MProp.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"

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

CEC3PropSheet::CEC3PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheetOf(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_moment);
    AddPage(&m_result);
}

void CEC3PropSheet::BindPages(const SEC3Binding& binding, CTKDoc* document)
{
    m_short.Bind(binding);
    m_moment.Bind(binding);
    m_result.Bind(binding, document);
}

// Page index to the button Enter triggers; an unknown page gets 0.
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
