// The numerical results of a picked member, by what the view shows: a load
// case's results along the member, or the envelope of the shown group (for
// an entry, of the group the entry refers to).

#include "app/TKGrView.h"
#include "dialogs/MemberInfoDlgs.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQSPGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/UiServices.h"

#include <algorithm>

namespace
{
// Opens a modal member-results dialog for the picked member after checking that the member index,
// and every index the current content relies on, is in range. A load-case view fills
// CMemberInfo_Dlg with one load case. The group and entry views fill CMemberInfoSPGR1Dlg with
// either an LC group or an SP group, plus the system and the envelope's member flags. Returns
// whether a dialog was shown.
constexpr UINT IDS_ONLY_STRUCTURE = 2632;
}

bool CTKGrView::ShowMemberResults(int member)
{
    // No system or an out-of-range member ends here with false and no dialog.
    if (!m_pSystem || member < 0 || member >= static_cast<int>(m_pSystem->GetMemberCount()))
        return false;
    CSystem& sys = *m_pSystem;
    // The two lambdas check group indices against the current counts, so a stale m_nLCGroup or
    // m_nSPGroup never reaches GetLCGroupAt or GetSPGroupAt.
    const auto lcGroupOk = [&](int g) { return g >= 0 && g < static_cast<int>(sys.GetLCGroupCount()); };
    const auto spGroupOk = [&](int s) { return s >= 0 && s < static_cast<int>(sys.GetSPGroupCount()); };
    if (m_nContent == contentLoadCase)
    {
        if (!lcGroupOk(m_nLCGroup) || m_nLoadCase < 0 || m_nLoadCase >= sys.GetLCGroupAt(m_nLCGroup)->GetLoadCaseCount())
            return false;
        CMemberInfo_Dlg dlg;
        dlg.m_pLoadCase = sys.GetLCGroupAt(m_nLCGroup)->GetLoadCasePtr(m_nLoadCase);
        dlg.m_nMember = member;
        // Second-order results are used only when bShow2 is on and bShow1 is off. With both on or
        // both off the flag stays false.
        dlg.m_bSecondOrder = m_options.bShow2 && !m_options.bShow1;
        dlg.DoModal();
        return true;
    }
    CMemberInfoSPGR1Dlg dlg;
    switch (m_nContent)
    {
    case contentLCGroup:
        if (!lcGroupOk(m_nLCGroup))
            return false;
        dlg.m_pLCGroup = sys.GetLCGroupAt(m_nLCGroup);
        break;
    case contentSPGroup:
        if (!spGroupOk(m_nSPGroup))
            return false;
        dlg.m_pSPGroup = sys.GetSPGroupAt(m_nSPGroup);
        break;
    case contentSPGEntry:
        if (!spGroupOk(m_nSPGroup) || m_nSPGEntry < 0 || m_nSPGEntry >= sys.GetSPGroupAt(m_nSPGroup)->GetSPGEntryCount())
            return false;
        dlg.m_pSPGroup = sys.GetSPGroupAt(m_nSPGroup)->GetSPGEntry(m_nSPGEntry)->GetSPGroup();
        break;
    case contentLCGEntry:
        // An LCG entry is looked up inside the shown SP group, so m_nSPGroup is checked here and
        // m_nLCGroup is not.
        if (!spGroupOk(m_nSPGroup) || m_nLCGEntry < 0 || m_nLCGEntry >= sys.GetSPGroupAt(m_nSPGroup)->GetLCGEntryCount())
            return false;
        dlg.m_pLCGroup = sys.GetSPGroupAt(m_nSPGroup)->GetLCGEntry(m_nLCGEntry)->GetLCGroup();
        break;
    default:
        // Any other content gets the IDS_ONLY_STRUCTURE message box instead of a dialog.
        AfxMessageBox(IDS_ONLY_STRUCTURE, MB_OK);
        return false;
    }
    dlg.m_pSystem = &sys;
    dlg.m_nMember = member;
    // Copies every element of envelope1.abMember into the dialog's m_abMember, starting at its
    // first element.
    std::copy(std::begin(m_options.envelope1.abMember), std::end(m_options.envelope1.abMember), dlg.m_abMember);
    dlg.DoModal();
    return true;
}
