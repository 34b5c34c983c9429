#include "dialogs/Din18800Binding.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/Din18800MProp.h"
#include "results/SPGroupR1.h"

SDin18800Binding SDin18800Binding::ForLoadCase(CLoadCase* loadCase, int member)
{
    SDin18800Binding b;
    b.loadCase = loadCase;
    b.system = loadCase ? dynamic_cast<CSystem*>(loadCase->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

SDin18800Binding SDin18800Binding::ForLoadCaseGroup(CLCGroup* group, int member)
{
    SDin18800Binding b;
    b.lcGroup = group;
    b.system = group ? dynamic_cast<CSystem*>(group->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

SDin18800Binding SDin18800Binding::ForSPGroup(CSPGroup* group, int member)
{
    SDin18800Binding b;
    b.spGroup = group;
    b.system = group ? dynamic_cast<CSystem*>(group->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

int SDin18800Binding::ResultStatus() const
{
    if (loadCase)
        return loadCase->GetR1(1.0)->GetStatus();
    if (lcGroup)
        return lcGroup->GetR1()->GetStatus();
    if (spGroup)
        return spGroup->GetR1()->GetStatus();
    return -1;
}

CMember* SDin18800Binding::Member() const
{
    return IsBound() ? system->GetMemberAt(member) : nullptr;
}

IQMemberR1* SDin18800Binding::MemberR1() const
{
    return loadCase ? loadCase->GetR1(1.0)->GetMemberR1(member) : nullptr;
}

IQSPMemberR1* SDin18800Binding::SPMemberR1() const
{
    if (lcGroup)
        return lcGroup->GetR1()->GetSPMemberR1(member);
    if (spGroup)
        return spGroup->GetR1()->GetSPMemberR1(member);
    return nullptr;
}

CDin18800MProp* SDin18800Binding::Input() const
{
    IQDin18800MProp* input = nullptr;
    if (loadCase)
        input = loadCase->GetDin18800MPropAuto(member);
    else if (lcGroup)
        input = lcGroup->GetDin18800MPropAuto(member);
    else if (spGroup)
        input = spGroup->GetDin18800MPropAuto(member);
    return dynamic_cast<CDin18800MProp*>(input);
}

const IQDin18800MR1* SDin18800Binding::Result() const
{
    if (loadCase)
        return loadCase->GetDin18800MR1(member);
    if (lcGroup)
        return lcGroup->GetDin18800MR1(member);
    if (spGroup)
        return spGroup->GetDin18800MR1(member);
    return nullptr;
}

CString SDin18800Binding::OwnerName() const
{
    if (loadCase)
        return loadCase->GetName();
    const CString* name = lcGroup ? lcGroup->GetName() : spGroup ? spGroup->GetName() : nullptr;
    return name ? *name : CString();
}
