#include "dialogs/EC5Binding.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"

CEC5MProp* SEC5Binding::Input() const
{
    if (loadCase)
        return loadCase->GetEC5MPropAuto(member);
    if (lcGroup)
        return lcGroup->GetEC5MPropAuto(member);
    if (spGroup)
        return spGroup->GetEC5MPropAuto(member);
    return nullptr;
}

IQEC5MR1* SEC5Binding::Result() const
{
    if (loadCase)
        return loadCase->GetEC5MR1(member);
    if (lcGroup)
        return lcGroup->GetEC5MR1(member);
    if (spGroup)
        return spGroup->GetEC5MR1(member);
    return nullptr;
}
