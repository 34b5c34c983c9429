#pragma once
// What every page of the Eurocode 3 design sheet works on: one member and
// exactly one owner of its design (dialogs/DesignBinding.h). The owner
// completes the input and designs the member again when what it holds is
// outdated.

#include "dialogs/DesignBinding.h"

class CEC3MProp;
class IQEC3MR1;

struct SEC3Binding : SDesignBindingOf<SEC3Binding>
{
    // The member's design input, created with defaults and completed when
    // missing or outdated.
    CEC3MProp* Input() const;
    // The same input as it stands, not completed (null before Input made
    // it): for a change of several values, of which the first would
    // otherwise let the completion overwrite the others.
    CEC3MProp* StoredInput() const;
    // The member's design result, designed when outdated; null when nothing
    // is bound or no design is registered.
    IQEC3MR1* Result() const;
};
