/*
 * Runs the ultimate-load property sheet for this view when the ultimate-load command arrives.
 */
#include "app/TKGrView.h"
#include "app/ULPropSheet.h"

void CTKGrView::OnUltimateLoad()
{
    RunUltimateLoadSheet(*this);
}
