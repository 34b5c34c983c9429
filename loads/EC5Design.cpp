/*
 * Keeps the registered Eurocode 5 design, unowned and null until set.
 */
#include "loads/IQEC5Design.h"

namespace
{
IQEC5Design* g_design = nullptr;
}

IQEC5Design* GetEC5Design()
{
    return g_design;
}

void SetEC5Design(IQEC5Design* design)
{
    g_design = design;
}
