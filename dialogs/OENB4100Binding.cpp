/*
 * Each accessor asks the bound owner, through AskOwner, for the bound member's ÖNORM B 4100 data:
 * Input calls GetOENB4100MPropAuto and Result calls GetOENB4100MR1.
 */
#include "dialogs/OENB4100Binding.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/OENB4100MProp.h"

COENB4100MProp* SOENB4100Binding::Input() const
{
    return AskOwner<COENB4100MProp*>([this](auto* owner) { return owner->GetOENB4100MPropAuto(member); });
}

const IQOENB4100MR1* SOENB4100Binding::Result() const
{
    return AskOwner<const IQOENB4100MR1*>([this](auto* owner) { return owner->GetOENB4100MR1(member); });
}
