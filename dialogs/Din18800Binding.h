#pragma once
// What every page of the DIN 18800 / ÖNORM B 4300 design sheet works on: one
// member and exactly one owner of its design (dialogs/DesignBinding.h).

#include "dialogs/DesignBinding.h"

class CDin18800MProp;
class IQDin18800MR1;

struct SDin18800Binding : SDesignBindingOf<SDin18800Binding>
{
    // The member's design input, created with defaults and completed when
    // missing or outdated.
    CDin18800MProp* Input() const;
    // The member's design result, designed when outdated.
    const IQDin18800MR1* Result() const;
};
