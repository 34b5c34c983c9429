#pragma once
// Hit tests and selection helpers that the edit modes of the graphic view
// share. A point object is hit when its point lies in the rectangle (bounds
// included); a line object when both ends lie in it or, with crossing
// admitted, when its segment crosses an edge of it.

#include "draw/TKDraw2D.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/Geometry.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/Selectable.h"
#include "model/dPoint.h"
#include "model/dRect.h"

namespace grpick
{
inline CdPoint NodePoint(const IQNode* node)
{
    return CdPoint(node->GetX(), node->GetZ());
}

inline bool SegmentHit(const CdPoint& a, const CdPoint& b, const CdRect& r, bool crossing)
{
    if (IsPointInRect(a, r) && IsPointInRect(b, r))
        return true;
    return crossing && SegmentIntersectsRect(a, b, r);
}

inline bool MemberHit(const IQMember* m, const CdRect& r, bool crossing)
{
    return SegmentHit(NodePoint(m->GetStartNode()), NodePoint(m->GetEndNode()), r, crossing);
}

// The point at `dist` metres from the member's start towards its end.
inline CdPoint MemberPoint(const IQMember* m, double dist)
{
    CdPoint p;
    PointAtDistance(&p, NodePoint(m->GetStartNode()), NodePoint(m->GetEndNode()), dist);
    return p;
}

// Inverts the flag; true (a flag changed).
inline bool Toggle(IQSelectable& object)
{
    object.GetSelected() = !object.GetSelected();
    return true;
}

// Clears the flag; true when it was set.
inline bool Clear(IQSelectable& object)
{
    const bool was = object.GetSelected();
    object.GetSelected() = false;
    return was;
}

// Clears the selection of the ten selectable load kinds of a load case
// (masses are never selected); true when one was set.
inline bool ClearLoads(const IQLoadCase& lc)
{
    bool any = false;
    for (int i = 0; i < lc.GetConNLCount(); ++i)
        any |= Clear(*lc.GetConNL(i));
    for (int i = 0; i < lc.GetGConMLCount(); ++i)
        any |= Clear(*lc.GetGConML(i));
    for (int i = 0; i < lc.GetLConMLCount(); ++i)
        any |= Clear(*lc.GetLConML(i));
    for (int i = 0; i < lc.GetGTrapezMLCount(); ++i)
        any |= Clear(*lc.GetGTrapezML(i));
    for (int i = 0; i < lc.GetLTrapezMLCount(); ++i)
        any |= Clear(*lc.GetLTrapezML(i));
    for (int i = 0; i < lc.GetPTrapezMLCount(); ++i)
        any |= Clear(*lc.GetPTrapezML(i));
    for (int i = 0; i < lc.GetTempMLCount(); ++i)
        any |= Clear(*lc.GetTempML(i));
    for (int i = 0; i < lc.GetFLackMLCount(); ++i)
        any |= Clear(*lc.GetFLackML(i));
    for (int i = 0; i < lc.GetSuppSettlementSLCount(); ++i)
        any |= Clear(*lc.GetSuppSettlementSL(i));
    for (int i = 0; i < lc.GetConLLCount(); ++i)
        any |= Clear(*lc.GetConLL(i));
    return any;
}
} // namespace grpick
