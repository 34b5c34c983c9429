/*
 * Serves the reinforced-concrete design results of a member to load cases, load-case groups and SP
 * groups, keeping them in a store each owner creates on its first request. Each request first
 * brings the matching set to the owner's stamp and the structure's stamp; a change in either
 * empties the whole set. It then returns the member's result when that carries the owner's stamp,
 * and otherwise designs it from the owner's forces or envelope and stamps it. When the owner's
 * analysis results are missing or have a non-zero status, the result is reset and given the
 * no-results status. A group holds a top and a bottom result per member, designed and stamped
 * together.
 */
#include "design/oenb4700/OENB4200Design.h"

#include <vector>

#include "design/oenb4700/CalcOENB4200.h"
#include "design/oenb4700/OENB4200R1.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

namespace
{
// A set with the structure's stamp beside the owner's: the design input
// belongs to the member, and its changes renew the structure's stamp, so a
// result is current only while both stamps are those it was designed with.
template <class Set> struct SStamped
{
    Set set;
    CVTimeStamp model;
};

// Holds one stamped set per result kind: a load case uses only r1 and r2, and both group kinds use
// only spR1 and spR2, the sets with top and bottom results.
class CStore : public COENB4200ResultStore
{
public:
    SStamped<COENB4200R1> r1;
    SStamped<COENB4200R2> r2;
    SStamped<COENB4200SPR1> spR1;
    SStamped<COENB4200SPR2> spR2;
};

// Creates the store on the first request, so an owner that never asks for a design holds none; the
// downcast relies on the store having been made here.
CStore& StoreOf(std::unique_ptr<COENB4200ResultStore>& store)
{
    if (!store)
        store = std::make_unique<CStore>();
    return static_cast<CStore&>(*store);
}

// Brings a set to the owner's and the structure's stamps: a set of another
// state is emptied and sized to the members (a changed structure may have
// gained or lost members).
template <class Set> Set& Current(SStamped<Set>& s, IQSystem& system, const CVTimeStamp& stamp)
{
    const CVTimeStamp& model = system.GetTimeStamp();
    // A difference in either stamp discards every member result of the set, not only the one
    // requested.
    if (!s.set.GetStamp().IsEqual(stamp) || !s.model.IsEqual(model))
    {
        s.set.RemoveAll();
        // Sized by the member count because results are addressed by the member index i.
        s.set.SetSize(static_cast<unsigned>(system.GetMemberCount()));
        s.set.SetStamp(stamp);
        s.model.Assign(model);
    }
    return s.set;
}

// Designs one member result of a load case when its stamp differs from the owner's, and returns
// it.
template <class Calc, class Forces, class Set>
auto* LoadCaseResult(IQLoadCase& owner, Set& set, int i, Forces* forces, bool valid, int noResults)
{
    auto* result = set.GetMemberResult(i);
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    if (result->GetStamp().IsEqual(stamp))
        return result;
    IQSystem& system = *owner.GetSystem();
    IQMember* member = system.GetMember(i);
    // Without usable analysis results, the result is reset and given the caller's no-results
    // status instead of being designed.
    if (!valid || !forces)
    {
        result->Init();
        result->SetStatus(noResults);
    }
    else
        Calc calc(&system, member, forces, result, member->GetOENB4200MProp());
    // Stamped in both branches, so a member without results is not tried again until the owner's
    // stamp changes.
    result->SetStamp(stamp);
    return result;
}

template <class Calc, class MR, class Envelope, class Set>
MR* GroupResult(IQSystem& system, const CVTimeStamp& stamp, Set& set, int i, bool bottom, Envelope* envelope,
                bool valid, int noResults)
{
    MR* top = set.GetMemberResultTop(i);
    MR* low = set.GetMemberResultBottom(i);
    MR* asked = bottom ? low : top;
    if (asked->GetStamp().IsEqual(stamp))
        return asked;
    IQMember* member = system.GetMember(i);
    if (!valid || !envelope)
    {
        for (MR* r : {top, low})
        {
            r->Init();
            r->SetStatus(noResults);
        }
    }
    else
        Calc calc(&system, member, envelope, top, low, member->GetOENB4200MProp());
    // Both faces come from one envelope design, so both are stamped and a later request for the
    // other face returns at the stamp check.
    top->SetStamp(stamp);
    low->SetStamp(stamp);
    return asked;
}

template <class Owner> IQOENB4200MR1* GroupR1(Owner& owner, std::unique_ptr<COENB4200ResultStore>& store, int i, bool bottom)
{
    IQSystem& system = *owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    COENB4200SPR1& set = Current(StoreOf(store).spR1, system, stamp);
    COENB4200MR1* asked = bottom ? set.GetMemberResultBottom(i) : set.GetMemberResultTop(i);
    // A current face returns before the owner's analysis results are fetched.
    if (asked->GetStamp().IsEqual(stamp))
        return asked;
    IQSPGroupR1* r1 = owner.GetR1();
    // Only a status of 0 counts as usable; a null or non-zero one leads to the no-results status.
    const bool valid = r1 && r1->GetStatus() == 0;
    return GroupResult<CCalcOENB4200, COENB4200MR1>(system, stamp, set, i, bottom,
                                                     valid ? r1->GetSPMemberR1(i) : nullptr, valid, kOenR1NoResults);
}

template <class Owner> IQOENB4200MR2* GroupR2(Owner& owner, std::unique_ptr<COENB4200ResultStore>& store, int i, bool bottom)
{
    IQSystem& system = *owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    COENB4200SPR2& set = Current(StoreOf(store).spR2, system, stamp);
    COENB4200MR2* asked = bottom ? set.GetMemberResultBottom(i) : set.GetMemberResultTop(i);
    if (asked->GetStamp().IsEqual(stamp))
        return asked;
    IQSPGroupR2* r2 = owner.GetR2();
    const bool valid = r2 && r2->GetStatus() == 0;
    return GroupResult<CCalcOENB4200R2, COENB4200MR2>(system, stamp, set, i, bottom,
                                                       valid ? r2->GetSPMemberR2(i) : nullptr, valid, kOenR2NoResults);
}
} // namespace

IQOENB4200MR1* COENB4200Design::GetMemberResultR1(IQLoadCase& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                                  int i)
{
    IQSystem& system = *owner.GetSystem();
    // The set is checked against the load case's stamp; Current reads the structure's stamp
    // itself.
    COENB4200R1& set = Current(StoreOf(store).r1, system, owner.GetTimeStamp());
    COENB4200MR1* result = set.GetMemberResult(i);
    if (result->GetStamp().IsEqual(owner.GetTimeStamp()))
        return result;
    IQLoadCaseR1* r1 = owner.GetR1(1.0);
    const bool valid = r1 && r1->GetStatus() == 0;
    return LoadCaseResult<CCalcOENB4200>(owner, set, i, valid ? r1->GetMemberR1(i) : nullptr,
                                                                   valid, kOenR1NoResults);
}

IQOENB4200MR2* COENB4200Design::GetMemberResultR2(IQLoadCase& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                                  int i)
{
    IQSystem& system = *owner.GetSystem();
    COENB4200R2& set = Current(StoreOf(store).r2, system, owner.GetTimeStamp());
    COENB4200MR2* result = set.GetMemberResult(i);
    if (result->GetStamp().IsEqual(owner.GetTimeStamp()))
        return result;
    IQLoadCaseR2* r2 = owner.GetR2(1.0);
    const bool valid = r2 && r2->GetStatus() == 0;
    return LoadCaseResult<CCalcOENB4200R2>(
        owner, set, i, valid ? r2->GetMemberR2(i) : nullptr, valid, kOenR2NoResults);
}

// Load-case groups and SP groups share one template and differ only in the owner type.
IQOENB4200MR1* COENB4200Design::GetMemberResultR1(IQLCGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                                  int i, bool bottom)
{
    return GroupR1(owner, store, i, bottom);
}

IQOENB4200MR2* COENB4200Design::GetMemberResultR2(IQLCGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                                  int i, bool bottom)
{
    return GroupR2(owner, store, i, bottom);
}

IQOENB4200MR1* COENB4200Design::GetMemberResultR1(IQSPGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                                  int i, bool bottom)
{
    return GroupR1(owner, store, i, bottom);
}

IQOENB4200MR2* COENB4200Design::GetMemberResultR2(IQSPGroup& owner, std::unique_ptr<COENB4200ResultStore>& store,
                                                  int i, bool bottom)
{
    return GroupR2(owner, store, i, bottom);
}

void RegisterOENB4200Design()
{
    // A function-local static, so the registered pointer stays valid for the rest of the program,
    // and repeated calls register the same object.
    static COENB4200Design design;
    SetOENB4200Design(&design);
}
