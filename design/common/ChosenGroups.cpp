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
    if (!r1 || r1->GetStatus() != 0 || member < 0 || member >= r1->GetMemberCount())
        return nullptr;
    return r1->GetSPMemberR1(member);
}
