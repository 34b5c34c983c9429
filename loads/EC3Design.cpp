/*
 * Keeps the registered Eurocode 3 design, unowned and null until set.
 */
#include "loads/IQEC3Design.h"

namespace
{
IQEC3Design* g_design = nullptr;
}

IQEC3Design* GetEC3Design()
{
    return g_design;
}

void SetEC3Design(IQEC3Design* design)
{
    g_design = design;
}
