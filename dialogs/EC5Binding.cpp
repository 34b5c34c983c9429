/*
 * Both accessors ask the bound owner on every call through AskOwner, passing the bound member to
 * the owner's own Eurocode 5 getter.
 */
#include "dialogs/EC5Binding.h"

#include "design/ec5/IQEC5MR1.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/EC5MProp.h"

CEC5MProp* SEC5Binding::Input() const
{
    return AskOwner<CEC5MProp*>([this](auto* owner) { return owner->GetEC5MPropAuto(member); });
}

IQEC5MR1* SEC5Binding::Result() const
{
    return AskOwner<IQEC5MR1*>([this](auto* owner) { return owner->GetEC5MR1(member); });
}
