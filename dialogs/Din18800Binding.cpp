/*
 * Gets the bound member's design input and result by asking the binding's owner for them.
 */
#include "dialogs/Din18800Binding.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/Din18800MProp.h"

CDin18800MProp* SDin18800Binding::Input() const
{
    // The dynamic_cast yields null when the owner's input is not a CDin18800MProp.
    return dynamic_cast<CDin18800MProp*>(
        AskOwner<IQDin18800MProp*>([this](auto* owner) { return owner->GetDin18800MPropAuto(member); }));
}

const IQDin18800MR1* SDin18800Binding::Result() const
{
    return AskOwner<const IQDin18800MR1*>([this](auto* owner) { return owner->GetDin18800MR1(member); });
}
