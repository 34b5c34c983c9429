#pragma once
// What the load-deflection and interaction diagrams of an ultimate-load run
// draw and list alike: their colours, the label font, the white frame, the
// legend of the orders, the step records a diagram counts and the box of
// node or member names.

#include "dialogs/ULRun.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"

class CDC;

inline constexpr COLORREF kULFirstOrderColor = RGB(0, 0, 128);
inline constexpr COLORREF kULSecondOrderColor = RGB(0, 90, 0);
inline constexpr COLORREF kULBlack = RGB(0, 0, 0);

// A diagram coordinate to a pixel: half up, truncated toward zero.
inline int ULPx(double v)
{
    return static_cast<int>(v + 0.5);
}

// The font of the axis labels and legends.
LOGFONT ULLabelFont();

// How many records of a run a diagram counts: a kinematic chain's last
// record is the mechanism and carries no state of its own; with
// `dropOnStability20` the second order's loss of stability (20) is left
// out too.
int ULCountedSteps(const SULRun& run, bool dropOnStability20);

// The white, black-framed diagram area of W x H pixels.
void ULDrawDiagramFrame(CDC& dc, int W, int H);

// The two axes from the origin (ox, oy): to the right up to the arrow head at
// xEnd, upwards to the arrow head whose tip is at yTop.
void ULDrawAxes(CDC& dc, int ox, int oy, int xEnd, int yTop);

// The legend of the orders present, right-aligned at x: the first order at
// y = 4, the second below it at `secondY` (at 4 when alone). Leaves the
// text colour black.
void ULDrawOrderLegend(CDC& dc, int x, int secondY, bool first, bool second);

// Fills `box` with the names of the nodes (or members) of the structure the
// runs list, the second order's when it is present, and selects `selection`.
void ULFillNameBox(CComboBox& box, const SULRun& first, const SULRun& second, bool members, int selection);
