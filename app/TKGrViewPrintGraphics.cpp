// The report's picture blocks of a load case: result graphics of the three
// theories and the mode shapes of dynamics and stability.

#include "app/TKGrView.h"

bool CTKGrView::PrintGraphics1(CTKGrConsts*, IQLoadCase*)
{
    return true;
}

bool CTKGrView::PrintGraphics2(CTKGrConsts*, IQLoadCase*)
{
    return true;
}

bool CTKGrView::PrintGraphics2Lin(CTKGrConsts*, IQLoadCase*)
{
    return true;
}

bool CTKGrView::PrintModeShapesDyn(CTKGrConsts*, IQLoadCase*, int)
{
    return true;
}

bool CTKGrView::PrintModeShapesStab(CTKGrConsts*, IQLoadCase*, int)
{
    return true;
}
