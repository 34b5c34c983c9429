/*
 * One process-wide IQOENB4100Design pointer, null until SetOENB4100Design stores one.
 */
#include "loads/IQOENB4100Design.h"

namespace
{
IQOENB4100Design* g_design = nullptr;
}

IQOENB4100Design* GetOENB4100Design()
{
    return g_design;
}

void SetOENB4100Design(IQOENB4100Design* design)
{
    g_design = design;
}
