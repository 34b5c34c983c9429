/*
 * Connects the Eurocode 5 design to its three owner kinds: load cases, load-case groups and
 * superposition groups. Each GetMemberResult fetches the owner's cached member result through
 * CachedResult. It hands RefreshMemberResult a lambda that finds the member's forces or envelope
 * and runs CCalcEC5 on them; the lambda returns false when the owner has no usable results.
 * CompleteInput recomputes the design input from the structure unless the input already carries
 * the stamp of the owner's results.
 */
#include "design/ec5/EC5Design.h"

#include "design/common/OwnerResults.h"
#include "design/ec5/CalcEC5.h"
#include "design/ec5/EC5Completion.h"
#include "design/ec5/EC5MR1.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/EC5MProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"

namespace
{
// The owner's member result i, brought up to the owner's stamp; `design` as
// RefreshMemberResult takes it.
template <class Owner, class Design>
IQEC5MR1* CachedResult(Owner& owner, std::unique_ptr<CEC5ResultStore>& store, int i, Design design)
{
    IQSystem& system = *owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    // First the result set held in store, then entry i of it, both through helpers that also take
    // the owner's stamp. The input passed on is the owner's automatic input cast to CEC5MProp.
    CEC5MR1* result = OwnerMemberResult(OwnerResultSet<CEC5R1>(store), system, stamp, i);
    return RefreshMemberResult(system, stamp, result, dynamic_cast<CEC5MProp*>(owner.GetEC5MPropAuto(i)), i,
                               kEC5Inactive, kEC5NotDesigned, design);
}

const IQSPMemberR1* EnvelopeOf(IQSPGroupR1* r1, int i)
{
    // Null for missing results, a nonzero status, or an index outside the envelope's member range.
    if (!r1 || r1->GetStatus() != 0 || i < 0 || i >= r1->GetMemberCount())
        return nullptr;
    return r1->GetSPMemberR1(i);
}

template <class Owner> void CompleteGroupInput(Owner& owner, CEC5MProp& input, int i)
{
    IQSPGroupR1* r1 = owner.GetR1();
    // An input already stamped like the group's results is left as it is; without results or
    // without a stamp it is completed again.
    if (r1 && r1->GetTimeStamp() && input.GetStamp().IsEqual(*r1->GetTimeStamp()))
        return;
    CEC5Completion::UpdateMPropFromSystem(input, *owner.GetSystem(), i);
}
} // namespace

void CEC5Design::CompleteInput(IQLoadCase& owner, CEC5MProp& input, int i)
{
    IQLoadCaseR1* r1 = owner.GetR1(1.0);
    // Same rule as for groups: only an input whose stamp differs from the load case's results, or
    // a load case without results, is completed.
    if (r1 && input.GetStamp().IsEqual(r1->GetTimeStamp()))
        return;
    CEC5Completion::UpdateMPropFromSystem(input, *owner.GetSystem(), i);
}

void CEC5Design::CompleteInput(IQLCGroup& owner, CEC5MProp& input, int i)
{
    CompleteGroupInput(owner, input, i);
}

void CEC5Design::CompleteInput(IQSPGroup& owner, CEC5MProp& input, int i)
{
    CompleteGroupInput(owner, input, i);
}

IQEC5MR1* CEC5Design::GetMemberResult(IQLoadCase& owner, std::unique_ptr<CEC5ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQMember& member, CEC5MProp& input, CEC5MR1& result) {
        IQLoadCaseR1* r1 = owner.GetR1(1.0);
        const IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(i) : nullptr;
        if (!forces)
            return false;
        // The constructor carries out the whole design into result. The local exists only for that
        // call; without it nothing would be designed.
        CCalcEC5 calc(owner, member, *forces, input, result);
        return true;
    });
}

IQEC5MR1* CEC5Design::GetMemberResult(IQLCGroup& owner, std::unique_ptr<CEC5ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQMember& member, CEC5MProp& input, CEC5MR1& result) {
        const IQSPMemberR1* envelope = EnvelopeOf(owner.GetR1(), i);
        if (!envelope)
            return false;
        // Load-case groups use the two-argument envelope constructor; only superposition groups
        // below also pass the structure and the group.
        CCalcEC5 calc(member, *envelope, input, result);
        return true;
    });
}

IQEC5MR1* CEC5Design::GetMemberResult(IQSPGroup& owner, std::unique_ptr<CEC5ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQMember& member, CEC5MProp& input, CEC5MR1& result) {
        const IQSPMemberR1* envelope = EnvelopeOf(owner.GetR1(), i);
        if (!envelope)
            return false;
        CCalcEC5 calc(*owner.GetSystem(), owner, member, *envelope, input, result);
        return true;
    });
}

void RegisterEC5Design()
{
    // A function-local static lives until the program ends, so the pointer given to SetEC5Design
    // stays valid; repeated calls hand over the same object.
    static CEC5Design design;
    SetEC5Design(&design);
}
