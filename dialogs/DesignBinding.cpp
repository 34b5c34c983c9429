#include "dialogs/DesignBinding.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"

namespace
{
// The binding of `owner`, kept in `slot`.
template <class Owner>
SDesignBinding Bound(Owner* owner, Owner* SDesignBinding::*slot, int member)
{
    SDesignBinding b;
    b.*slot = owner;
    b.system = owner ? dynamic_cast<CSystem*>(owner->GetSystem()) : nullptr;
    b.member = member;
    return b;
}
} // namespace

SDesignBinding SDesignBinding::OfLoadCase(CLoadCase* loadCase, int member)
{
    return Bound(loadCase, &SDesignBinding::loadCase, member);
}

SDesignBinding SDesignBinding::OfLoadCaseGroup(CLCGroup* group, int member)
{
    return Bound(group, &SDesignBinding::lcGroup, member);
}

SDesignBinding SDesignBinding::OfSPGroup(CSPGroup* group, int member)
{
    return Bound(group, &SDesignBinding::spGroup, member);
}

int SDesignBinding::ResultStatus() const
{
    if (loadCase)
        return loadCase->GetR1(1.0)->GetStatus();
    if (lcGroup)
        return lcGroup->GetR1()->GetStatus();
    if (spGroup)
        return spGroup->GetR1()->GetStatus();
    return -1;
}

CMember* SDesignBinding::Member() const
{
    return IsBound() ? system->GetMemberAt(member) : nullptr;
}

// The results may hold no entry for the member: a run that failed while it
// made them leaves none, and an owner without valid results may never have
// made them. The results themselves refuse such an index; the binding
// answers "no result".
IQMemberR1* SDesignBinding::MemberR1() const
{
    if (!loadCase || member < 0)
        return nullptr;
    IQLoadCaseR1* results = loadCase->GetR1(1.0);
    return member < results->GetMemberCount() ? results->GetMemberR1(member) : nullptr;
}

IQSPMemberR1* SDesignBinding::SPMemberR1() const
{
    IQSPGroupR1* envelope = lcGroup ? lcGroup->GetR1() : spGroup ? spGroup->GetR1() : nullptr;
    if (!envelope || member < 0 || member >= envelope->GetMemberCount())
        return nullptr;
    return envelope->GetSPMemberR1(member);
}

bool SDesignBinding::HasMemberResult() const
{
    if (!IsBound())
        return false;
    return IsLoadCase() ? MemberR1() != nullptr : SPMemberR1() != nullptr;
}

CString SDesignBinding::OwnerName() const
{
    if (loadCase)
        return loadCase->GetName();
    const CString* name = lcGroup ? lcGroup->GetName() : spGroup ? spGroup->GetName() : nullptr;
    return name ? *name : CString();
}
