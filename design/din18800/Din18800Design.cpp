/*
 * Serves a load case's, load-case group's or superposition group's request for the DIN 18800
 * result of member i, and completes that member's design input from the owner's first-order
 * results. CachedResult is the common path. SetOf creates the owner's store on first use, and
 * MemberResult rebuilds the set when the owner's stamp has moved. A member is then designed again
 * only while its result or its input carries a stamp other than the owner's. The design runs
 * through a lambda that builds CCalcDin18800 for a load case or CCalcDin18800Group for a group,
 * and both write straight into the cached result.
 */
#include "design/din18800/Din18800Design.h"

#include "design/din18800/CalcDin18800.h"
#include "design/din18800/Din18800MR1.h"
#include "design/din18800/Din18800Utility.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/Din18800MProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "platform/core/Exception.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"

namespace
{
// SetOf makes only this kind of store and casts every store back to it to reach the result set.
class CStore : public CDin18800ResultStore
{
public:
    CDin18800R1 set;
};

CDin18800R1& SetOf(std::unique_ptr<CDin18800ResultStore>& store)
{
    if (!store)
        store = std::make_unique<CStore>();
    return static_cast<CStore&>(*store).set;
}

// True when any input value is flagged for automatic completion; with none flagged there is
// nothing to fill and the owner's results are not read.
bool WantsCompletion(const CDin18800MProp& in)
{
    return in.IsMomentCoeffAuto() || in.IsCurveByStandard() || in.IsGammaMFromStandard() ||
           in.IsBucklingFromMember() || in.IsSlsFromMember() || in.IsLoadPointFromMember();
}

// The owner's member result i, after the set has followed the owner's
// stamp (a changed structure may have gained or lost members).
CDin18800MR1* MemberResult(CDin18800R1& set, IQSystem& system, const CVTimeStamp& stamp, int i)
{
    // A set stamped for another state of the owner is emptied and resized to the current member
    // count, so index i is in range after members were added. The entry returned is then new, and
    // its stamp differs from the owner's, so the member is designed.
    if (!set.GetStamp().IsEqual(stamp))
    {
        set.RemoveAll();
        set.SetSize(static_cast<int>(system.GetMemberCount()));
        set.SetStamp(stamp);
    }
    return set.GetMemberResult(i);
}

CDin18800MProp& Input(IQDin18800MProp* input)
{
    // The input must be the concrete CDin18800MProp because its stamp is set after the design; any
    // other type, or a null pointer, throws CInvalidArgException.
    auto* concrete = dynamic_cast<CDin18800MProp*>(input);
    if (!concrete)
        AfxThrowInvalidArgException();
    return *concrete;
}

// The member result of an owner, designed anew when it or its input is
// older than the owner. `design` runs the check and returns false when the
// owner has no forces for the member; the result then says so.
template <class Owner, class Design>
IQDin18800MR1* CachedResult(Owner& owner, std::unique_ptr<CDin18800ResultStore>& store, int i, Design design)
{
    IQSystem& system = *owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    CDin18800MR1* result = MemberResult(SetOf(store), system, stamp, i);
    CDin18800MProp& input = Input(owner.GetDin18800MPropAuto(i));
    // A result is reused only when both the result and the input carry the owner's stamp; a change
    // to either the owner or the input makes the member be designed again.
    if (result->GetStamp().IsEqual(stamp) && input.GetStamp().IsEqual(stamp))
        return result;
    // When the owner has no usable forces, the result is emptied and marked not designed. It is
    // still stamped below, so further requests return it unchanged until the owner's stamp moves.
    if (!design(system, input, result))
    {
        result->ResetResults();
        result->SetStatus(kDinNotDesigned);
    }
    result->SetStamp(stamp);
    input.SetStamp(stamp);
    return result;
}

template <class Owner>
IQDin18800MR1* GroupResult(Owner& owner, std::unique_ptr<CDin18800ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQSystem& system, CDin18800MProp& input, CDin18800MR1* result) {
        IQSPGroupR1* r1 = owner.GetR1();
        // An envelope exists only when the group has results with status 0; otherwise the member
        // stays not designed.
        IQSPMemberR1* envelope = r1 && r1->GetStatus() == 0 ? r1->GetSPMemberR1(i) : nullptr;
        if (!envelope)
            return false;
        // The object does its whole work in the constructor and writes into result; it is not used
        // afterwards.
        CCalcDin18800Group calc(system.GetMember(i), envelope, &input, result);
        return true;
    });
}

template <class Owner> void CompleteGroupInput(Owner& owner, CDin18800MProp& input, int i)
{
    if (!WantsCompletion(input))
        return;
    IQSPGroupR1* r1 = owner.GetR1();
    // Completion is skipped when there are no results of status 0, and when the input's stamp
    // already equals the results' stamp.
    if (!r1 || r1->GetStatus() != 0 || input.GetStamp().IsEqual(*r1->GetTimeStamp()))
        return;
    CDin18800Utility::UpdateMPropFromGroup(input, *owner.GetSystem(), *r1, i);
}
} // namespace

void CDin18800Design::CompleteInput(IQLoadCase& owner, CDin18800MProp& input, int i)
{
    if (!WantsCompletion(input))
        return;
    IQLoadCaseR1* r1 = owner.GetR1(1.0);
    if (!r1 || r1->GetStatus() != 0 || input.GetStamp().IsEqual(r1->GetTimeStamp()))
        return;
    CDin18800Utility::UpdateMPropFromLoadCase(input, *owner.GetSystem(), *r1, i);
}

void CDin18800Design::CompleteInput(IQLCGroup& owner, CDin18800MProp& input, int i)
{
    CompleteGroupInput(owner, input, i);
}

void CDin18800Design::CompleteInput(IQSPGroup& owner, CDin18800MProp& input, int i)
{
    CompleteGroupInput(owner, input, i);
}

IQDin18800MR1* CDin18800Design::GetMemberResult(IQLoadCase& owner,
                                                std::unique_ptr<CDin18800ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQSystem& system, CDin18800MProp& input, CDin18800MR1* result) {
        // An inactive member is designed too: the design reports it as such
        // (status 1) instead of leaving an older result in place.
        IQLoadCaseR1* r1 = owner.GetR1(1.0);
        IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(i) : nullptr;
        if (!forces)
            return false;
        CCalcDin18800 calc(system.GetMember(i), forces, &input, result);
        return true;
    });
}

IQDin18800MR1* CDin18800Design::GetMemberResult(IQLCGroup& owner,
                                                std::unique_ptr<CDin18800ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

IQDin18800MR1* CDin18800Design::GetMemberResult(IQSPGroup& owner,
                                                std::unique_ptr<CDin18800ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

void RegisterDin18800Design()
{
    // A function-local static lives until the program ends, so the registered pointer stays valid;
    // a second call registers the same object again.
    static CDin18800Design design;
    SetDin18800Design(&design);
}
