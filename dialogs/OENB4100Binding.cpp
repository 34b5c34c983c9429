#include "dialogs/OENB4100Binding.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/OENB4100MProp.h"
#include "results/SPGroupR1.h"

namespace
{
template <class Owner>
SOENB4100Binding Bind(Owner* owner, int member)
{
    SOENB4100Binding b;
    b.system = owner ? dynamic_cast<CSystem*>(owner->GetSystem()) : nullptr;
    b.member = member;
    return b;
}
} // namespace

SOENB4100Binding SOENB4100Binding::ForLoadCase(CLoadCase* loadCase, int member)
{
    SOENB4100Binding b = Bind(loadCase, member);
    b.loadCase = loadCase;
    return b;
}

SOENB4100Binding SOENB4100Binding::ForLoadCaseGroup(CLCGroup* group, int member)
{
    SOENB4100Binding b = Bind(group, member);
    b.lcGroup = group;
    return b;
}

SOENB4100Binding SOENB4100Binding::ForSPGroup(CSPGroup* group, int member)
{
    SOENB4100Binding b = Bind(group, member);
    b.spGroup = group;
    return b;
}

int SOENB4100Binding::ResultStatus() const
{
    if (loadCase)
        return loadCase->GetR1(1.0)->GetStatus();
    if (lcGroup)
        return lcGroup->GetR1()->GetStatus();
    if (spGroup)
        return spGroup->GetR1()->GetStatus();
    return -1;
}

CMember* SOENB4100Binding::Member() const
{
    return IsBound() ? system->GetMemberAt(member) : nullptr;
}

IQMemberR1* SOENB4100Binding::MemberR1() const
{
    return loadCase ? loadCase->GetR1(1.0)->GetMemberR1(member) : nullptr;
}

IQSPMemberR1* SOENB4100Binding::SPMemberR1() const
{
    if (lcGroup)
        return lcGroup->GetR1()->GetSPMemberR1(member);
    if (spGroup)
        return spGroup->GetR1()->GetSPMemberR1(member);
    return nullptr;
}

COENB4100MProp* SOENB4100Binding::Input() const
{
    if (loadCase)
        return loadCase->GetOENB4100MPropAuto(member);
    if (lcGroup)
        return lcGroup->GetOENB4100MPropAuto(member);
    if (spGroup)
        return spGroup->GetOENB4100MPropAuto(member);
    return nullptr;
}

const IQOENB4100MR1* SOENB4100Binding::Result() const
{
    if (loadCase)
        return loadCase->GetOENB4100MR1(member);
    if (lcGroup)
        return lcGroup->GetOENB4100MR1(member);
    if (spGroup)
        return spGroup->GetOENB4100MR1(member);
    return nullptr;
}

CString SOENB4100Binding::OwnerName() const
{
    if (loadCase)
        return loadCase->GetName();
    const CString* name = lcGroup ? lcGroup->GetName() : spGroup ? spGroup->GetName() : nullptr;
    return name ? *name : CString();
}
