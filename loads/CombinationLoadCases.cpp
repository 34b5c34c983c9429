/*
 * Builds a load-case group from combinations and finds free group names, checking each candidate
 * against both the load-case groups and the superposition groups.
 */
#include "loads/CombinationLoadCases.h"

#include "loads/IQLoadCase.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"

namespace {

bool NameTaken(const CSystem& system, const CString& name)
{
    for (UINT i = 0; i < system.GetLCGroupCount(); ++i)
        if (*system.GetLCGroupAt(static_cast<int>(i))->GetName() == name)
            return true;
    for (UINT i = 0; i < system.GetSPGroupCount(); ++i)
        if (*system.GetSPGroupAt(static_cast<int>(i))->GetName() == name)
            return true;
    return false;
}

} // namespace

CString CombinationGroupName(const CString& groupName)
{
    return CString("Alle Kombinationen von ") + groupName;
}

CString UniqueGroupName(const CSystem& system, const CString& name)
{
    if (!NameTaken(system, name))
        return name;
    // Counting starts at 2: with "Wind" and "Wind (2)" both taken, "Wind (3)" is returned.
    for (int k = 2;; ++k)
    {
        CString candidate;
        candidate.Format("%s (%d)", name, k);
        if (!NameTaken(system, candidate))
            return candidate;
    }
}

CLCGroup* MakeCombinationLoadCases(CSystem& system, const CCombinationList& combinations, const CString& name)
{
    // The group is added to the structure before any load case is made, and the pointer AddLCGroup
    // returns is the one that is filled and returned.
    CLCGroup* group = system.AddLCGroup(new CLCGroup(&system, name, 0, 1, 0, 1.0, 1.0, 1.0));
    int k = 0;
    POSITION p = combinations.GetHeadPosition();
    while (p)
    {
        // GetNext has already moved p, so continue goes on with the next combination; k rises only
        // for non-empty combinations, which keeps the numbers without gaps.
        const CCombination* combination = combinations.GetNext(p);
        if (combination->IsEmpty())
            continue;
        ++k;
        CString caseName;
        caseName.Format("%d,", k);
        POSITION q = combination->GetHeadPosition();
        while (q)
            caseName += CString("+") + combination->GetNext(q)->GetName();
        // The name first reads "1,+A+B"; replacing ",+" turns it into "1, A+B".
        caseName.Replace(",+", ", ");
        auto* loadCase = new CLoadCase(&system, group, caseName, 1.0, false, false);
        group->AddLoadCase(loadCase);
        q = combination->GetHeadPosition();
        while (q)
            loadCase->CopyLoadsFrom(*combination->GetNext(q));
    }
    return group;
}
