/*
 * Keeps the registered DIN 18800 design, unowned and null until set.
 */
#include "loads/IQDin18800Design.h"

namespace
{
IQDin18800Design* g_design = nullptr;
}

IQDin18800Design* GetDin18800Design()
{
    return g_design;
}

void SetDin18800Design(IQDin18800Design* design)
{
    g_design = design;
}
