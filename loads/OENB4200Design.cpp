/*
 * One process-wide IQOENB4200Design pointer, null until SetOENB4200Design stores one.
 */
#include "loads/IQOENB4200Design.h"

namespace
{
IQOENB4200Design* g_design = nullptr;
}

IQOENB4200Design* GetOENB4200Design()
{
    return g_design;
}

void SetOENB4200Design(IQOENB4200Design* design)
{
    g_design = design;
}
