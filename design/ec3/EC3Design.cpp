#include "design/ec3/EC3Design.h"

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
class CStore : public CEC3ResultStore
{
public:
    CEC3R1 set;
};

CEC3R1& SetOf(std::unique_ptr<CEC3ResultStore>& store)
{
    if (!store)
        store = std::make_unique<CStore>();
    return static_cast<CStore&>(*store).set;
}

bool WantsCompletion(const CEC3MProp& in)
{
    return in.IsMomentCoeffAuto() || in.IsCurveByStandard() || in.IsGammaMFromStandard() ||
           in.IsBucklingFromMember() || in.IsSlsFromMember() || in.IsLoadPointFromMember();
}

// The owner's member result i, after the set has followed the owner's
// stamp (a changed structure may have gained or lost members).
CEC3MR1* MemberResult(CEC3R1& set, IQSystem& system, const CVTimeStamp& stamp, int i)
{
    if (!set.GetStamp().IsEqual(stamp))
    {
        set.RemoveAll();
        set.SetSize(static_cast<int>(system.GetMemberCount()));
        set.SetStamp(stamp);
    }
    return set.GetMemberResult(i);
}

// The member result of an owner, designed anew when it or its input is
// older than the owner. `design` runs the design and returns false when the
// owner has no valid forces for the member; the result then says so
// (status 2). An inactive member is reported as such (status 1) instead of
// keeping an older result.
template <class Owner, class Design>
IQEC3MR1* CachedResult(Owner& owner, std::unique_ptr<CEC3ResultStore>& store, int i, Design design)
{
    IQSystem& system = *owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    CEC3MR1* result = MemberResult(SetOf(store), system, stamp, i);
    CEC3MProp* input = dynamic_cast<CEC3MProp*>(owner.GetEC3MPropAuto(i));
    if (!input)
        return result;
    if (result->GetStamp().IsEqual(stamp) && input->GetStamp().IsEqual(stamp))
        return result;
    IQMember* member = system.GetMember(i);
    if (member && !member->GetActive())
    {
        result->Reset();
        result->SetStatus(kEC3Inactive);
    }
    else if (!member || !design(system, *input, result))
    {
        result->Reset();
        result->SetStatus(kEC3NotDesigned);
    }
    result->SetStamp(stamp);
    input->SetStamp(stamp);
    return result;
}

template <class Owner>
IQEC3MR1* GroupResult(Owner& owner, std::unique_ptr<CEC3ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQSystem& system, CEC3MProp& input, CEC3MR1* result) {
        IQSPGroupR1* r1 = owner.GetR1();
        IQSPMemberR1* envelope = r1 && r1->GetStatus() == 0 ? r1->GetSPMemberR1(i) : nullptr;
        if (!envelope)
            return false;
        CCalcEC3Group calc(system.GetMember(i), envelope, &input, result);
        return true;
    });
}

template <class Owner> void CompleteGroupInput(Owner& owner, CEC3MProp& input, int i)
{
    if (!WantsCompletion(input))
        return;
    IQSPGroupR1* r1 = owner.GetR1();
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
    return CachedResult(owner, store, i, [&](IQSystem& system, CEC3MProp& input, CEC3MR1* result) {
        IQLoadCaseR1* r1 = owner.GetR1(1.0);
        IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(i) : nullptr;
        if (!forces)
            return false;
        CCalcEC3 calc(system.GetMember(i), forces, &input, result);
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
    static CEC3Design design;
    SetEC3Design(&design);
}
