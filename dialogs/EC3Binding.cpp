#include "dialogs/EC3Binding.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "design/ec3/IQEC3MR1.h"
#include "model/EC3MProp.h"
#include "results/SPGroupR1.h"

SEC3Binding SEC3Binding::ForLoadCase(CLoadCase* loadCase, int member)
{
    SEC3Binding b;
    b.loadCase = loadCase;
    b.system = loadCase ? dynamic_cast<CSystem*>(loadCase->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

SEC3Binding SEC3Binding::ForLoadCaseGroup(CLCGroup* group, int member)
{
    SEC3Binding b;
    b.lcGroup = group;
    b.system = group ? dynamic_cast<CSystem*>(group->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

SEC3Binding SEC3Binding::ForSPGroup(CSPGroup* group, int member)
{
    SEC3Binding b;
    b.spGroup = group;
    b.system = group ? dynamic_cast<CSystem*>(group->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

int SEC3Binding::ResultStatus() const
{
    if (loadCase)
        return loadCase->GetR1(1.0)->GetStatus();
    if (lcGroup)
        return lcGroup->GetR1()->GetStatus();
    if (spGroup)
        return spGroup->GetR1()->GetStatus();
    return -1;
}

CMember* SEC3Binding::Member() const
{
    return IsBound() ? system->GetMemberAt(member) : nullptr;
}

IQMemberR1* SEC3Binding::MemberR1() const
{
    return loadCase ? loadCase->GetR1(1.0)->GetMemberR1(member) : nullptr;
}

IQSPMemberR1* SEC3Binding::SPMemberR1() const
{
    if (lcGroup)
        return lcGroup->GetR1()->GetSPMemberR1(member);
    if (spGroup)
        return spGroup->GetR1()->GetSPMemberR1(member);
    return nullptr;
}

CEC3MProp* SEC3Binding::Input() const
{
    IQEC3MProp* input = nullptr;
    if (loadCase)
        input = loadCase->GetEC3MPropAuto(member);
    else if (lcGroup)
        input = lcGroup->GetEC3MPropAuto(member);
    else if (spGroup)
        input = spGroup->GetEC3MPropAuto(member);
    return dynamic_cast<CEC3MProp*>(input);
}

CEC3MProp* SEC3Binding::StoredInput() const
{
    if (loadCase)
        return loadCase->GetEC3MPropObj(member);
    if (lcGroup)
        return lcGroup->GetEC3MPropObj(member);
    if (spGroup)
        return spGroup->GetEC3MPropObj(member);
    return nullptr;
}

IQEC3MR1* SEC3Binding::Result() const
{
    if (loadCase)
        return loadCase->GetEC3MR1(member);
    if (lcGroup)
        return lcGroup->GetEC3MR1(member);
    if (spGroup)
        return spGroup->GetEC3MR1(member);
    return nullptr;
}

CString SEC3Binding::OwnerName() const
{
    if (loadCase)
        return loadCase->GetName();
    const CString* name = lcGroup ? lcGroup->GetName() : spGroup ? spGroup->GetName() : nullptr;
    return name ? *name : CString();
}
