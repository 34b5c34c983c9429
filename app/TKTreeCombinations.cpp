// The tree's command that turns the combinations of a group into load cases.

#include "app/TKTreeView.h"

#include "document/TKDoc.h"
#include "loads/CombinationLoadCases.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "loads/System.h"

void CTKTreeView::OnGenerateCombinations()
{
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    // Only the document's own structure is edited.
    if (m_current.system && m_current.system != &sys)
        return;
    CCombinationListOwner combinations;
    CString name;
    // Only a load-case group or superposition group whose index lies within the structure's range
    // can be the source; any other selection does nothing.
    if (m_current.kind == kindLCGroup && m_current.lcGroup >= 0 &&
        m_current.lcGroup < static_cast<int>(sys.GetLCGroupCount()))
    {
        const CLCGroup* group = sys.GetLCGroupAt(m_current.lcGroup);
        // A group that yields no combinations returns before BeginEdit, so no undo step is opened.
        if (!group->GetCombinations(combinations.Get()))
            return;
        name = *group->GetName();
    }
    else if (m_current.kind == kindSPGroup && m_current.spGroup >= 0 &&
             m_current.spGroup < static_cast<int>(sys.GetSPGroupCount()))
    {
        const CSPGroup* group = sys.GetSPGroupAt(m_current.spGroup);
        if (!group->GetCombinations(combinations.Get()))
            return;
        name = *group->GetName();
    }
    else
    {
        return;
    }
    // BeginEdit and CheckpointUndo bracket the new load cases so they form one undo step, and the
    // group name is made unique among the existing groups.
    m_pDocument->BeginEdit();
    MakeCombinationLoadCases(sys, combinations.Get(), UniqueGroupName(sys, CombinationGroupName(name)));
    m_pDocument->CheckpointUndo(TRUE);
    m_pDocument->UpdateAllViews();
}
