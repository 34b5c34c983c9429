/*
 * Keeps each owner's BS4 member results current against the owner's time stamp and installs the
 * design object. Each owner's store lazily holds one result set. A member result is reused while
 * both it and the member's BS4 input carry the owner's stamp; otherwise the calculation, which
 * only resets it, is built again and the result is stamped. Owners whose analysis results are
 * missing or not status 0 leave status 2.
 */
#include "design/oenb4100/CalcBS4.h"

#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/BS4R1.h"
#include "model/IQSystem.h"
#include "model/Member.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"

// The structure, member and forces are not read; a non-null result is only reset.
CCalcBS4::CCalcBS4(IQSystem* /*system*/, CMember* /*member*/, IQMemberR1* /*forces*/, IQBS4MProp* input,
                   CBS4MR1* result)
    : m_result(result), m_input(input)
{
    if (m_result)
        m_result->Init();
}

CCalcBS4::CCalcBS4(IQSystem* /*system*/, CMember* /*member*/, IQSPMemberR1* /*envelope*/, IQBS4MProp* input,
                   CBS4MR1* result)
    : m_result(result), m_input(input)
{
    if (m_result)
        m_result->Init();
}

namespace
{
// SetOf and GetResultSet cast the owner's store to this type without a check, so a store must come
// from SetOf.
class CStore : public CBS4ResultStore
{
public:
    CBS4R1 set;
};

CBS4R1& SetOf(std::unique_ptr<CBS4ResultStore>& store)
{
    if (!store)
        store = std::make_unique<CStore>();
    return static_cast<CStore&>(*store).set;
}

// The refresh every owner shares. `calculate` builds the calculation with
// the owner's forces and returns false when they are not valid.
template <class Owner, class Calculate>
IQBS4MR1* Refresh(Owner& owner, std::unique_ptr<CBS4ResultStore>& store, int i, Calculate calculate)
{
    IQSystem* system = owner.GetSystem();
    const CVTimeStamp& stamp = owner.GetTimeStamp();
    CBS4R1& set = SetOf(store);
    // A set built for another stamp is emptied and resized to the current member count before any
    // result is taken. Without a structure its size is 0.
    if (!set.GetStamp().IsEqual(stamp))
    {
        set.RemoveAll();
        set.SetSize(system ? system->GetMemberCount() : 0u);
        set.SetStamp(stamp);
    }
    CBS4MR1* result = set.GetMemberResult(i);
    CMember* member = system ? dynamic_cast<CMember*>(system->GetMember(i)) : nullptr;
    IQBS4MProp* input = member ? member->GetBS4MProp() : nullptr;
    // A missing member always leads to a new calculation.
    if (result->GetStamp().IsEqual(stamp) && member && member->GetBS4MPropObj().GetStamp().IsEqual(stamp))
        return result;
    // The result is stamped even when the calculation fails. It is therefore rebuilt only once the
    // owner's stamp, or the input's stamp relative to it, differs.
    if (!calculate(system, member, input, result))
        result->SetStatus(2);
    result->SetStamp(stamp);
    return result;
}

template <class Owner>
IQBS4MR1* GroupResult(Owner& owner, std::unique_ptr<CBS4ResultStore>& store, int i)
{
    // Shared by both group kinds: the member's envelope from the group's own analysis results.
    return Refresh(owner, store, i, [&](IQSystem* system, CMember* member, IQBS4MProp* input, CBS4MR1* result) {
        IQSPGroupR1* r1 = owner.GetR1();
        if (!r1 || r1->GetStatus() != 0)
            return false;
        CCalcBS4 calc(system, member, r1->GetSPMemberR1(i), input, result);
        return true;
    });
}
} // namespace

IQBS4MR1* CBS4Design::GetMemberResult(IQLoadCase& owner, std::unique_ptr<CBS4ResultStore>& store, int i)
{
    return Refresh(owner, store, i, [&](IQSystem* system, CMember* member, IQBS4MProp* input, CBS4MR1* result) {
        IQLoadCaseR1* r1 = owner.GetR1(1.0);
        if (!r1 || r1->GetStatus() != 0)
            return false;
        CCalcBS4 calc(system, member, r1->GetMemberR1(i), input, result);
        return true;
    });
}

IQBS4MR1* CBS4Design::GetMemberResult(IQLCGroup& owner, std::unique_ptr<CBS4ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

IQBS4MR1* CBS4Design::GetMemberResult(IQSPGroup& owner, std::unique_ptr<CBS4ResultStore>& store, int i)
{
    return GroupResult(owner, store, i);
}

// Null until the first member result has been requested.
const IQBS4R1* CBS4Design::GetResultSet(const std::unique_ptr<CBS4ResultStore>& store) const
{
    return store ? &static_cast<const CStore&>(*store).set : nullptr;
}

void RegisterBS4Design()
{
    // One design object lives for the whole program and is handed to SetBS4Design.
    static CBS4Design design;
    SetBS4Design(&design);
}
