/*
 * Links the EC3 member design to the three owners of results: load cases, load-case groups and
 * superposition groups. CompleteInput fills the automatic input values from the owner's results,
 * and GetMemberResult returns the owner's member result refreshed to the owner's stamp. The
 * refresh runs CCalcEC3 on a load case's member forces, or CCalcEC3Group on a group's envelope.
 * Both kinds of group share the templates in the unnamed namespace. RegisterEC3Design hands one
 * design object to SetEC3Design.
 */
#include "design/ec3/EC3Design.h"

#include "design/common/OwnerResults.h"
#include "design/ec3/CalcEC3.h"
#include "design/ec3/EC3MR1.h"
#include "design/ec3/EC3Utility.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/EC3MProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"

namespace
{
// True when any option takes its value from the standard or from the member, so the input must
// first be completed from the owner's results.
bool WantsCompletion(const CEC3MProp& in)
{
    return in.IsMomentCoeffAuto() || in.IsCurveByStandard() || in.IsGammaMFromStandard() ||
           in.IsBucklingFromMember() || in.IsSlsFromMember() || in.IsLoadPointFromMember();
}

// The owner's member result i, brought up to the owner's stamp; `design` as
// RefreshMemberResult takes it.
template <class Owner, class Design>
IQEC3MR1* CachedResult(Owner& owner, std::unique_ptr<CEC3ResultStore>& store, int i, Design design)
{
    IQSystem& system = *owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    CEC3MR1* result = OwnerMemberResult(OwnerResultSet<CEC3R1>(store), system, stamp, i);
    return RefreshMemberResult(system, stamp, result, dynamic_cast<CEC3MProp*>(owner.GetEC3MPropAuto(i)), i,
                               kEC3Inactive, kEC3NotDesigned, design);
}

template <class Owner>
IQEC3MR1* GroupResult(Owner& owner, std::unique_ptr<CEC3ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQMember& member, CEC3MProp& input, CEC3MR1& result) {
        IQSPGroupR1* r1 = owner.GetR1();
        // Results whose status is not 0 give no envelope, and the lambda then returns false
        // without designing.
        IQSPMemberR1* envelope = r1 && r1->GetStatus() == 0 ? r1->GetSPMemberR1(i) : nullptr;
        if (!envelope)
            return false;
        // The constructor does the whole design and writes it into result, so the object is not
        // used afterwards.
        CCalcEC3Group calc(&member, envelope, &input, &result);
        return true;
    });
}

template <class Owner> void CompleteGroupInput(Owner& owner, CEC3MProp& input, int i)
{
    if (!WantsCompletion(input))
        return;
    IQSPGroupR1* r1 = owner.GetR1();
    // Input whose stamp already equals the results' stamp is left alone, so completion runs once
    // for each state of the results.
    if (!r1 || r1->GetStatus() != 0 || input.GetStamp().IsEqual(*r1->GetTimeStamp()))
        return;
    CEC3Utility::UpdateMPropFromGroup(input, *owner.GetSystem(), *r1, i);
}
} // namespace

void CEC3Design::CompleteInput(IQLoadCase& owner, CEC3MProp& input, int i)
{
    if (!WantsCompletion(input))
        return;
    IQLoadCaseR1* r1 = owner.GetR1(1.0);
    if (!r1 || r1->GetStatus() != 0 || input.GetStamp().IsEqual(r1->GetTimeStamp()))
        return;
    CEC3Utility::UpdateMPropFromLoadCase(input, *owner.GetSystem(), *r1, i);
}

void CEC3Design::CompleteInput(IQLCGroup& owner, CEC3MProp& input, int i)
{
    CompleteGroupInput(owner, input, i);
}

void CEC3Design::CompleteInput(IQSPGroup& owner, CEC3MProp& input, int i)
{
    CompleteGroupInput(owner, input, i);
}

IQEC3MR1* CEC3Design::GetMemberResult(IQLoadCase& owner, std::unique_ptr<CEC3ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQMember& member, CEC3MProp& input, CEC3MR1& result) {
        IQLoadCaseR1* r1 = owner.GetR1(1.0);
        IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(i) : nullptr;
        if (!forces)
            return false;
        CCalcEC3 calc(&member, forces, &input, &result);
        return true;
    });
}

IQEC3MR1* CEC3Design::GetMemberResult(IQLCGroup& owner, std::unique_ptr<CEC3ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

IQEC3MR1* CEC3Design::GetMemberResult(IQSPGroup& owner, std::unique_ptr<CEC3ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

void RegisterEC3Design()
{
    // Being static, the object outlives every call, so the pointer handed over stays valid and
    // repeated registration passes the same object.
    static CEC3Design design;
    SetEC3Design(&design);
}
