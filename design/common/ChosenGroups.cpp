/*
 * Reads a structure's chosen superposition group by index. An index out of range, including -1,
 * yields null or false, so callers need no range check of their own.
 */
#include "design/common/ChosenGroups.h"

#include "loads/IQSPGroup.h"
#include "model/IQSystem.h"
#include "results/SPGroupR1.h"

const IQSPMemberR1* ChosenGroupEnvelope(IQSystem& system, int index, int member)
{
    if (index < 0 || index >= static_cast<int>(system.GetSPGroupCount()))
        return nullptr;
    IQSPGroup* group = system.GetSPGroup(index);
    IQSPGroupR1* r1 = group ? group->GetR1() : nullptr;
    // Only a group whose status is 0 yields an envelope, and then only for a member index inside
    // its member count.
    if (!r1 || r1->GetStatus() != 0 || member < 0 || member >= r1->GetMemberCount())
        return nullptr;
    return r1->GetSPMemberR1(member);
}

bool ChosenGroupFailed(IQSystem& system, int index)
{
    if (index < 0 || index >= static_cast<int>(system.GetSPGroupCount()))
        return false;
    IQSPGroup* group = system.GetSPGroup(index);
    // A group that is missing, or has no load-case or group entries, has nothing that could fail.
    if (!group || group->GetLCGEntryCount() + group->GetSPGEntryCount() == 0)
        return false;
    IQSPGroupR1* r1 = group->GetR1();
    // 0 a valid envelope, 3 nothing carried any load (results/SPGroupR1.h).
    return r1 && r1->GetStatus() != 0 && r1->GetStatus() != 3;
}
