#pragma once
// What every page of the ÖNORM B 4100 design sheet works on: one member and
// exactly one owner of its design (dialogs/DesignBinding.h).

#include "dialogs/DesignBinding.h"

class COENB4100MProp;
class IQOENB4100MR1;

struct SOENB4100Binding : SDesignBindingOf<SOENB4100Binding>
{
    // The member's design input, created and refreshed from the member when
    // missing or outdated.
    COENB4100MProp* Input() const;
    // The member's design result, designed when outdated.
    const IQOENB4100MR1* Result() const;
};
