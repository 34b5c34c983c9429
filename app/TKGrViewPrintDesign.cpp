// The report's design blocks of a load case: the members' design protocols
// and the design graphic.

#include "app/TKGrView.h"

bool CTKGrView::PrintDesignSection(IQLoadCase*)
{
    return true;
}

bool CTKGrView::PrintDesignGraphic(CTKGrConsts*, IQLoadCase*)
{
    return true;
}
