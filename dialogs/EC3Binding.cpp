/*
 * Each accessor asks the bound owner through AskOwner for one view of the member's Eurocode 3
 * design: the completed input, the stored input or the result.
 */
#include "dialogs/EC3Binding.h"

#include "design/ec3/IQEC3MR1.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/EC3MProp.h"

CEC3MProp* SEC3Binding::Input() const
{
    // dynamic_cast gives null when the owner's input object is not a CEC3MProp.
    return dynamic_cast<CEC3MProp*>(
        AskOwner<IQEC3MProp*>([this](auto* owner) { return owner->GetEC3MPropAuto(member); }));
}

CEC3MProp* SEC3Binding::StoredInput() const
{
    return AskOwner<CEC3MProp*>([this](auto* owner) { return owner->GetEC3MPropObj(member); });
}

IQEC3MR1* SEC3Binding::Result() const
{
    return AskOwner<IQEC3MR1*>([this](auto* owner) { return owner->GetEC3MR1(member); });
}
