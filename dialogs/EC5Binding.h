#pragma once
// What the pages of the Eurocode 5 design sheet work on: the member and its
// owner (dialogs/DesignBinding.h) with the member's Eurocode 5 input and
// result, asked of the owner each time.

#include "dialogs/DesignBinding.h"

class CEC5MProp;
class IQEC5MR1;

struct SEC5Binding : SDesignBindingOf<SEC5Binding>
{
    // The member's design input, created with defaults and completed when
    // missing or outdated.
    CEC5MProp* Input() const;
    // The member's design result, designed when outdated; null when nothing
    // is bound or no design is registered.
    IQEC5MR1* Result() const;
};
