#pragma once
// Supports edited in the graphic view: the click that adds or removes the
// supports of connection points, and the values of the support dialogs
// written into supports. None of them takes an undo checkpoint; the callers
// bracket them with the document's edit and checkpoint calls.

#include "loads/HingeEdit.h"
#include "model/SupportRestraintKind.h"

class CSystem;
class IQSupport;

// The restraints a new support gets: the same restraints, springs and angle
// as the linkage of a half hinge.
using SSupportTemplate = SLinkageTemplate;

// A connection point as the support click sees it.
struct SPointSupportRecord
{
    bool selected = false; // any node of the point is selected
    int support = -1;      // support of the last node that has one; -1 for none
    int mainNode = -1;     // the first node, replaced by each with strictly more linkages
};
SPointSupportRecord ReadPointSupportRecord(CSystem& system, int point);

// What a click of the support mode did.
enum class SupportClickResult
{
    Changed,
    Unchanged,
    // The clicked point is not selected but something else is: the caller
    // clears the selection and changes nothing else.
    ClearSelection
};

// The click of the support mode on node `node`. Its point not selected and
// nothing selected: the point's support is removed, or, without one, the
// point's main node gets a support from the template. Its point selected:
// when it has a support, the supports of all selected points are removed;
// when it has none, every selected point gets the template's restraints -
// an existing support is updated in place (its name, selection and the
// settlements that refer to it stay), a point without one gets a new,
// selected support on its main node. New supports are named on from the
// largest numeric support name.
SupportClickResult ClickSupportAt(CSystem& system, int node, const SSupportTemplate& supportTemplate);

// Values of a support dialog for one support. Per direction X, Z, PhiY: the
// check state (0 clear, 1 fixed, 2 differs: left as it is) and the spring
// that applies while clear; the angle in radians.
struct SSupportEditValues
{
    int check[3] = {0, 0, 0};
    double spring[3] = {0.0, 0.0, 0.0};
    double angle = 0.0;

    // All three clear without springs: the support is removed.
    bool RemovesSupport() const;
};

// Writes the values into support `support`: checked sets fixed (spring
// kept), clear sets a spring when it is not 0, else free with spring 0;
// "differs" leaves the direction. Removes the support instead when the
// values free all three directions. `removed` tells which. Returns whether
// anything changed.
bool ApplySupportEdit(CSystem& system, int support, const SSupportEditValues& values, bool& removed);

// The support's restraints, springs and angle into the template.
void CopySupportToTemplate(const IQSupport& support, SSupportTemplate& supportTemplate);
