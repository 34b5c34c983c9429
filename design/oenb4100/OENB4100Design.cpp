/*
 * Hands out ÖNORM B 4100 member results for load cases, load-case groups and superposition groups,
 * and runs a member's design again only when its cached result or its input carries a time stamp
 * other than the owner's. Each owner's results live in a store created on first use. The store is
 * sized to the system's member count and cleared whenever the owner's stamp changes. A load case
 * designs from its first-order results at factor 1, a group from its envelope. When valid results
 * are missing, the member result is reset and marked kOenNotDesigned.
 */
#include "design/oenb4100/OENB4100Design.h"

#include "design/oenb4100/CalcOENB4100.h"
#include "design/oenb4100/OENB4100MR1.h"
#include "design/oenb4100/OENB4100Utility.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/OENB4100MProp.h"
#include "platform/core/Exception.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"

namespace
{
class CStore : public COENB4100ResultStore
{
public:
    COENB4100R1 set;
};

// Creates the store as a CStore on first use; the static_cast reaches its member-result set
// through that type.
COENB4100R1& SetOf(std::unique_ptr<COENB4100ResultStore>& store)
{
    if (!store)
        store = std::make_unique<CStore>();
    return static_cast<CStore&>(*store).set;
}

bool WantsRefresh(const COENB4100MProp& in)
{
    return in.IsBucklingFromMember() || in.IsSlsFromMember() || in.IsRestraintFromMember();
}

// Stamps and refresh flags are read from the concrete input class, so any other implementation of
// the input interface throws an invalid-argument exception here.
COENB4100MProp& Input(IQOENB4100MProp* input)
{
    auto* concrete = dynamic_cast<COENB4100MProp*>(input);
    if (!concrete)
        AfxThrowInvalidArgException();
    return *concrete;
}

// The member result of an owner, designed anew when it or its input is
// older than the owner. `design` runs the design and returns false when the
// owner has no valid forces for the member; the result then says so.
template <class Owner, class Design>
IQOENB4100MR1* CachedResult(Owner& owner, std::unique_ptr<COENB4100ResultStore>& store, int i, Design design)
{
    IQSystem& system = *owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    COENB4100R1& set = SetOf(store);
    if (!set.GetStamp().IsEqual(stamp))
    {
        // A changed owner throws every member's result away at once; the
        // structure may have gained or lost members.
        set.RemoveAll();
        set.SetSize(static_cast<int>(system.GetMemberCount()));
        set.SetStamp(stamp);
    }
    COENB4100MR1* result = set.GetMemberResult(i);
    COENB4100MProp& input = Input(owner.GetOENB4100MPropAuto(i));
    // Both the result and its input must carry the owner's stamp for the cached result to be
    // returned; a mismatch on either side runs the design again.
    if (result->GetStamp().IsEqual(stamp) && input.GetStamp().IsEqual(stamp))
        return result;
    if (!design(system, input, result))
    {
        // No values of an earlier design may survive beside the status.
        result->Init();
        result->SetStatus(kOenNotDesigned);
    }
    // Both are stamped only after a design or a refusal, so the next call with an unchanged owner
    // returns this result at once.
    result->SetStamp(stamp);
    input.SetStamp(stamp);
    return result;
}

template <class Owner>
IQOENB4100MR1* GroupResult(Owner& owner, std::unique_ptr<COENB4100ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQSystem& system, COENB4100MProp& input, COENB4100MR1* result) {
        IQSPGroupR1* r1 = owner.GetR1();
        // The envelope is read only from group results with status 0; otherwise the lambda returns
        // false and the member is marked not designed.
        IQSPMemberR1* envelope = r1 && r1->GetStatus() == 0 ? r1->GetSPMemberR1(i) : nullptr;
        if (!envelope)
            return false;
        // The constructor runs the whole design into result; the object is not used afterwards.
        CCalcOENB4100 calc(&system, system.GetMember(i), envelope, &input, result);
        return true;
    });
}

template <class Owner> void RefreshGroupInput(Owner& owner, COENB4100MProp& input, int i)
{
    if (!WantsRefresh(input))
        return;
    IQSPGroupR1* r1 = owner.GetR1();
    // An input already stamped with the results' stamp keeps its values, so member values are
    // pulled at most once per result stamp.
    if (!r1 || r1->GetStatus() != 0 || input.GetStamp().IsEqual(*r1->GetTimeStamp()))
        return;
    COENB4100Utility().UpdateMPropFromMember(&input, owner.GetSystem(), i);
}
} // namespace

void COENB4100Design::RefreshInput(IQLoadCase& owner, COENB4100MProp& input, int i)
{
    if (!WantsRefresh(input))
        return;
    // Reads the same first-order results at factor 1 that the load-case design uses.
    IQLoadCaseR1* r1 = owner.GetR1(1.0);
    if (!r1 || r1->GetStatus() != 0 || input.GetStamp().IsEqual(r1->GetTimeStamp()))
        return;
    COENB4100Utility().UpdateMPropFromMember(&input, owner.GetSystem(), i);
}

void COENB4100Design::RefreshInput(IQLCGroup& owner, COENB4100MProp& input, int i)
{
    RefreshGroupInput(owner, input, i);
}

void COENB4100Design::RefreshInput(IQSPGroup& owner, COENB4100MProp& input, int i)
{
    RefreshGroupInput(owner, input, i);
}

IQOENB4100MR1* COENB4100Design::GetMemberResult(IQLoadCase& owner,
                                                std::unique_ptr<COENB4100ResultStore>& store, int i)
{
    return CachedResult(owner, store, i, [&](IQSystem& system, COENB4100MProp& input, COENB4100MR1* result) {
        IQLoadCaseR1* r1 = owner.GetR1(1.0);
        IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(i) : nullptr;
        if (!forces)
            return false;
        CCalcOENB4100 calc(&system, system.GetMember(i), forces, &input, result);
        return true;
    });
}

IQOENB4100MR1* COENB4100Design::GetMemberResult(IQLCGroup& owner,
                                                std::unique_ptr<COENB4100ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

IQOENB4100MR1* COENB4100Design::GetMemberResult(IQSPGroup& owner,
                                                std::unique_ptr<COENB4100ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

void RegisterOENB4100Design()
{
    // A single static design object serves the whole run; registering again passes the same
    // pointer.
    static COENB4100Design design;
    SetOENB4100Design(&design);
}
