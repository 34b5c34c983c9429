// The load-case section of the report.
#include "app/TKGrView.h"

bool CTKGrView::PrintLoadCaseSection(CTKGrConsts* consts)
{
    (void)consts;
    return true;
}
