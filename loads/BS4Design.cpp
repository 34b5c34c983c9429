/*
 * Holds one module-wide design pointer behind a getter and a setter.
 */
#include "loads/IQBS4Design.h"

namespace
{
IQBS4Design* g_design = nullptr;
}

IQBS4Design* GetBS4Design()
{
    return g_design;
}

void SetBS4Design(IQBS4Design* design)
{
    g_design = design;
}
