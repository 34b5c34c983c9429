/*
 * Turns mouse actions on a drawing of the structure into edits of one load case's loads. Each kind
 * of load has its own press, box, click and right-click handlers: concentrated member loads, lack
 * of fit and concentrated member masses, node loads and node masses, trapezoidal member loads,
 * member masses, temperatures and support settlements. Picks are tested against node positions (x,
 * z) and against points interpolated along members. A click on a load deletes it or toggles its
 * selection, and a click on empty structure creates a load from the last-used values kept in
 * m_def. A right click opens a dialog through SLoadDialogData for one load or for all selected
 * loads. Each handler reports through SLoadEditOutcome whether only the selection or the load case
 * itself changed.
 */
#include "loads/LoadEdit.h"

#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/Geometry.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <algorithm>
#include <cmath>

using namespace LoadEditIds;

// ---- geometry --------------------------------------------------------------------

CdPoint NodePoint(const IQNode& node)
{
    return CdPoint(node.GetX(), node.GetZ());
}

CdPoint MemberPointAt(const IQMember& member, double dist)
{
    const CdPoint a = NodePoint(*member.GetStartNode());
    const CdPoint b = NodePoint(*member.GetEndNode());
    // The length comes from the node coordinates, and dist is not clamped, so a distance past that
    // length lands beyond the end node. Example: start (0, 0), end (4, 0) and dist 1 give (1 · (4,
    // 0) + 3 · (0, 0)) / 4 = (1, 0).
    const double length = PointDistance(a, b);
    // When the nodes coincide, every distance maps to the start node, which also avoids dividing
    // by zero.
    if (length == 0.0)
        return a;
    return (dist * b + (length - dist) * a) / length;
}

double FootDistance(const IQMember& member, const CdPoint& p)
{
    const CdPoint s = NodePoint(*member.GetStartNode());
    const CdPoint e = NodePoint(*member.GetEndNode());
    // The foot lies on the infinite line. The segment's normalized bounding box tells whether it
    // falls between the nodes; otherwise the nearer node is taken, so the result stays in [0, node
    // distance]. Example: s = (0, 0), e = (4, 0), p = (5, 2) give foot (5, 0), outside the box, so
    // e is taken and the result is 4.
    CdPoint foot = ProjectPointOnLine(p, s, e);
    CdRect bounds(s, e);
    bounds.Normalize();
    if (!IsPointInRect(foot, bounds))
        foot = PointDistance(foot, e) < PointDistance(foot, s) ? e : s;
    return PointDistance(s, foot);
}

double SnapToParts(const IQMember& member, double d)
{
    const double length = member.GetLength();
    // A zero-length member returns 0 before anything is divided by its length.
    if (length == 0.0)
        return 0.0;
    // Rounds to the nearest multiple of length / parts (at least one part) and clamps to [0,
    // length]. Example: length 6 in 4 parts gives a step of 1.5; d = 2.4 gives floor(1.6 + 0.5) =
    // 2, so 3.0.
    const unsigned parts = static_cast<unsigned>(std::max(1, member.GetPartsNumber()));
    const double step = length / parts;
    return std::max(0.0, std::min(length, std::floor(d / step + 0.5) * step));
}

double ClickDistance(const IQMember& member, const CdPoint& p, bool snap)
{
    const double d = FootDistance(member, p);
    return snap ? SnapToParts(member, d) : d;
}

bool IsMemberUnderBox(const IQMember& member, const CdRect& box, bool crossing)
{
    const CdPoint s = NodePoint(*member.GetStartNode());
    const CdPoint e = NodePoint(*member.GetEndNode());
    // Window test: both ends inside the box. With crossing, a member whose segment merely cuts the
    // box also counts.
    if (IsPointInRect(s, box) && IsPointInRect(e, box))
        return true;
    return crossing && SegmentIntersectsRect(s, e, box);
}

int LastMemberUnderBox(const CSystem& system, const CdRect& box)
{
    // Later hits overwrite earlier ones, so ties go to the highest member index. Crossing is
    // always on here, so any touched member counts; the result is −1 when none is touched.
    int hit = -1;
    for (UINT i = 0; i < system.GetMemberCount(); ++i)
        if (IsMemberUnderBox(*system.GetMember(static_cast<int>(i)), box, true))
            hit = static_cast<int>(i);
    return hit;
}

// ---- defaults -------------------------------------------------------------------------

SLoadEditDefaults::SLoadEditDefaults()
{
    for (auto& t : trapez)
    {
        // Each trapezoid default row holds f1, f2, my1, my2, the angle in radians, and then the
        // rising, middle and falling lengths. The start values are 10 at both ends, no moments,
        // π/2, and a middle length of 1 with no rise or fall.
        const double init[8] = {10.0, 10.0, 0.0, 0.0, Pi() / 2.0, 0.0, 1.0, 0.0};
        std::copy(init, init + 8, t);
    }
}

double* SLoadEditDefaults::Point(EPointKind kind)
{
    // The returned array has ValueCount(kind) entries: three for concentrated loads and lack of
    // fit, and the single conMass for any other kind.
    switch (kind)
    {
    case EPointKind::conMemberLoad:
        return conML;
    case EPointKind::lackOfFit:
        return lack;
    default:
        return &conMass;
    }
}

namespace
{
int ValueCount(EPointKind kind)
{
    return kind == EPointKind::conMemberMass ? 1 : 3;
}

bool AllZero(const double* v, int n)
{
    // Exact comparison with 0; for n = 0 the answer is true.
    for (int i = 0; i < n; ++i)
        if (v[i] != 0.0)
            return false;
    return true;
}

double DegToRad(double deg)
{
    return deg * Pi() / 180.0;
}
double RadToDeg(double rad)
{
    return rad * 180.0 / Pi();
}

// The names of the objects, each followed by one blank.
void AppendName(CString& names, const CString& name)
{
    names += name;
    names += " ";
}

int TrapezCount(const CLoadCase& lc, ETrapezKind k)
{
    // Any kind other than local or global falls to the projected list; TrapezAt, TrapezRemove and
    // TrapezAdd dispatch the same way.
    switch (k)
    {
    case ETrapezKind::local:
        return lc.GetLTrapezMLCount();
    case ETrapezKind::global:
        return lc.GetGTrapezMLCount();
    default:
        return lc.GetPTrapezMLCount();
    }
}
CTrapezML* TrapezAt(const CLoadCase& lc, ETrapezKind k, int i)
{
    switch (k)
    {
    case ETrapezKind::local:
        return lc.GetLTrapezMLPtr(i);
    case ETrapezKind::global:
        return lc.GetGTrapezMLPtr(i);
    default:
        return lc.GetPTrapezMLPtr(i);
    }
}
void TrapezRemove(CLoadCase& lc, ETrapezKind k, int i)
{
    switch (k)
    {
    case ETrapezKind::local:
        lc.RemoveLTrapezML(i);
        break;
    case ETrapezKind::global:
        lc.RemoveGTrapezML(i);
        break;
    default:
        lc.RemovePTrapezML(i);
    }
}
// Appends a load of the kind; returns its index.
int TrapezAdd(CLoadCase& lc, ETrapezKind k, const CString& name, CMember* m, double dist, double l0,
              double l1, double l2, const double* f, bool whole)
{
    // The new load's index is the count before appending, the position it takes. f holds f1, f2,
    // my1, my2 and the angle in radians.
    const int n = TrapezCount(lc, k);
    switch (k)
    {
    case ETrapezKind::local:
        lc.AddLTrapezML(
            new CLTrapezML(&lc, n, name, m, dist, l0, l1, l2, f[0], f[1], f[2], f[3], f[4], whole));
        break;
    case ETrapezKind::global:
        lc.AddGTrapezML(
            new CGTrapezML(&lc, n, name, m, dist, l0, l1, l2, f[0], f[1], f[2], f[3], f[4], whole));
        break;
    default:
        lc.AddPTrapezML(
            new CPTrapezML(&lc, n, name, m, dist, l0, l1, l2, f[0], f[1], f[2], f[3], f[4], whole));
    }
    return n;
}
void TrapezSegment(const CTrapezML& t, CdPoint& a, CdPoint& b)
{
    // The loaded span runs from the load's start over its own length, mapped to drawing points
    // along the member by MemberPointAt.
    const IQMember& m = *t.GetMember();
    a = MemberPointAt(m, t.GetDist());
    b = MemberPointAt(m, t.GetDist() + t.GetLength());
}
} // namespace

// ---- loads at a point of a member ------------------------------------------------------

struct CLoadEditor::SList
{
    // Each callback reads the load case live through a captured reference. count and indices
    // therefore reflect removals made through remove, and a list is valid only while the load case
    // lives.
    std::function<int()> count;
    std::function<CSelectable&(int)> sel;
    std::function<CMember*(int)> member;
    std::function<double(int)> dist;
    std::function<void(int)> remove;
    std::function<void(int, double*)> values;
    std::function<CString(int)> name;
};

std::vector<CLoadEditor::SList> CLoadEditor::PointLists(EPointKind kind)
{
    CLoadCase& lc = m_lc;
    std::vector<SList> lists;
    // Concentrated loads give two lists: 0 is the local list and 1 the global one. PointSingle,
    // PointNew and PointMulti map this order onto the dialog's kind (1 local, 0 global) and onto
    // AddPoint's direction (0 local, 1 global).
    if (kind == EPointKind::conMemberLoad)
    {
        for (const bool global : {false, true})
        {
            // at upcasts both concrete types to CConML so that every callback below has one body
            // for both lists.
            auto at = [&lc, global](int i) -> CConML*
            { return global ? static_cast<CConML*>(lc.GetGConMLPtr(i)) : lc.GetLConMLPtr(i); };
            lists.push_back(
                SList{[&lc, global] { return global ? lc.GetGConMLCount() : lc.GetLConMLCount(); },
                      [at](int i) -> CSelectable& { return *at(i); },
                      [at](int i) { return at(i)->GetObject(); }, [at](int i) { return at(i)->GetDist(); },
                      [&lc, global](int i) { global ? lc.RemoveGConML(i) : lc.RemoveLConML(i); },
                      [at](int i, double* v)
                      {
                          v[0] = at(i)->GetFx();
                          v[1] = at(i)->GetFz();
                          v[2] = at(i)->GetMy();
                      },
                      [at](int i) { return *at(i)->GetName(); }});
        }
    }
    else if (kind == EPointKind::lackOfFit)
    {
        lists.push_back(SList{[&lc] { return lc.GetFLackMLCount(); },
                              [&lc](int i) -> CSelectable& { return *lc.GetFLackMLPtr(i); },
                              [&lc](int i) { return lc.GetFLackMLPtr(i)->GetObject(); },
                              [&lc](int i) { return lc.GetFLackMLPtr(i)->GetDist(); },
                              [&lc](int i) { lc.RemoveFLackML(i); },
                              [&lc](int i, double* v)
                              {
                                  v[0] = lc.GetFLackMLPtr(i)->GetDX();
                                  v[1] = lc.GetFLackMLPtr(i)->GetDZ();
                                  v[2] = lc.GetFLackMLPtr(i)->GetDPhi();
                              },
                              [&lc](int i) { return *lc.GetFLackMLPtr(i)->GetName(); }});
    }
    else
    {
        lists.push_back(SList{[&lc] { return lc.GetConMassMLCount(); },
                              [&lc](int i) -> CSelectable& { return *lc.GetConMassMLPtr(i); },
                              [&lc](int i) { return lc.GetConMassMLPtr(i)->GetObject(); },
                              [&lc](int i) { return lc.GetConMassMLPtr(i)->GetDist(); },
                              [&lc](int i) { lc.RemoveConMassML(i); },
                              [&lc](int i, double* v) { v[0] = lc.GetConMassMLPtr(i)->GetMass(); },
                              [&lc](int i) { return *lc.GetConMassMLPtr(i)->GetName(); }});
    }
    return lists;
}

namespace
{
// Returns the highest index whose point on its member lies in the box, or −1.
template <class List> int LastPointHit(List& l, const CdRect& box)
{
    int hit = -1;
    for (int i = 0; i < l.count(); ++i)
        if (IsPointInRect(MemberPointAt(*l.member(i), l.dist(i)), box))
            hit = i;
    return hit;
}
} // namespace

bool CLoadEditor::AnySelectedPoint(std::vector<SList>& lists)
{
    for (SList& l : lists)
        for (int i = 0; i < l.count(); ++i)
            if (l.sel(i).GetSelected())
                return true;
    return false;
}

bool CLoadEditor::DeselectPoints(std::vector<SList>& lists)
{
    bool any = false;
    // Reports whether anything was deselected, which callers pass on as the selection flag.
    for (SList& l : lists)
        for (int i = 0; i < l.count(); ++i)
            if (l.sel(i).GetSelected())
            {
                l.sel(i).Deselect();
                any = true;
            }
    return any;
}

void CLoadEditor::AddPoint(EPointKind kind, CMember* member, double dist, const double* v, int direction,
                           const CString& name)
{
    // direction only matters for concentrated loads, 0 meaning the local list. Each new load is
    // appended with its list's current count as index.
    switch (kind)
    {
    case EPointKind::conMemberLoad:
        if (direction == 0)
            m_lc.AddLConML(new CLConML(&m_lc, m_lc.GetLConMLCount(), name, member, dist, v[0], v[1], v[2]));
        else
            m_lc.AddGConML(new CGConML(&m_lc, m_lc.GetGConMLCount(), name, member, dist, v[0], v[1], v[2]));
        break;
    case EPointKind::lackOfFit:
        m_lc.AddFLackML(new CFLackML(&m_lc, m_lc.GetFLackMLCount(), name, member, dist, v[0], v[1], v[2]));
        break;
    case EPointKind::conMemberMass:
        m_lc.AddConMassML(new CConMassML(&m_lc, m_lc.GetConMassMLCount(), name, member, dist, v[0]));
        break;
    }
}

SLoadEditOutcome CLoadEditor::PointPress(EPointKind kind, const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    // With the modifier held, a press does nothing. A press on a selected load keeps the
    // selection; any other press deselects every load of the kind.
    if (modifier)
        return out;
    std::vector<SList> lists = PointLists(kind);
    for (SList& l : lists)
        for (int i = 0; i < l.count(); ++i)
            if (l.sel(i).GetSelected() && IsPointInRect(MemberPointAt(*l.member(i), l.dist(i)), pick))
                return out;
    out.selection = DeselectPoints(lists);
    return out;
}

SLoadEditOutcome CLoadEditor::PointBox(EPointKind kind, const CdRect& box)
{
    SLoadEditOutcome out;
    std::vector<SList> lists = PointLists(kind);
    for (SList& l : lists)
        for (int i = 0; i < l.count(); ++i)
            if (IsPointInRect(MemberPointAt(*l.member(i), l.dist(i)), box))
            {
                // Each load in the box toggles, so loads that were already selected become
                // unselected.
                l.sel(i).GetSelected() = !l.sel(i).GetSelected();
                out.selection = true;
            }
    return out;
}

bool CLoadEditor::PointDuplicate(EPointKind kind, int member, double dist, int exceptList, int exceptIndex)
{
    std::vector<SList> lists = PointLists(kind);
    // Searches every list of the kind, so a local and a global load at one place count as
    // duplicates. Distances compare exactly. exceptList and exceptIndex exclude the load being
    // edited, and −1, −1 excludes none.
    for (std::size_t k = 0; k < lists.size(); ++k)
        for (int i = 0; i < lists[k].count(); ++i)
            if (!(static_cast<int>(k) == exceptList && i == exceptIndex) &&
                lists[k].member(i)->GetIndex() == member && lists[k].dist(i) == dist)
                return true;
    return false;
}

SLoadEditOutcome CLoadEditor::PointClick(EPointKind kind, const CdRect& pick, const CdPoint& click,
                                         bool modifier, bool snap)
{
    SLoadEditOutcome out;
    std::vector<SList> lists = PointLists(kind);
    std::vector<int> hits;
    bool anyHit = false, hitSelected = false;
    // Each list gives its own last hit, so one click can act on a local and a global load
    // together.
    for (SList& l : lists)
    {
        hits.push_back(LastPointHit(l, pick));
        if (hits.back() >= 0)
        {
            anyHit = true;
            hitSelected = hitSelected || l.sel(hits.back()).GetSelected();
        }
    }
    if (anyHit)
    {
        if (modifier)
        {
            // The modifier toggles each hit load, one per list.
            for (std::size_t k = 0; k < lists.size(); ++k)
                if (hits[k] >= 0)
                    lists[k].sel(hits[k]).GetSelected() = !lists[k].sel(hits[k]).GetSelected();
            out.selection = true;
        }
        else if (hitSelected)
        {
            // Clicking a selected load deletes every selected load of the kind in every list,
            // walking down so removals keep the lower indices valid.
            for (SList& l : lists)
                for (int i = l.count() - 1; i >= 0; --i)
                    if (l.sel(i).GetSelected())
                        l.remove(i);
            out.checkpoint = true;
        }
        else if (AnySelectedPoint(lists))
            out.selection = DeselectPoints(lists);
        else
        {
            // With no selection anywhere, a click deletes the hit loads themselves, one per list.
            for (std::size_t k = 0; k < lists.size(); ++k)
                if (hits[k] >= 0)
                    lists[k].remove(hits[k]);
            out.checkpoint = true;
        }
        return out;
    }
    if (modifier)
        return out;
    if (AnySelectedPoint(lists))
    {
        out.selection = DeselectPoints(lists);
        return out;
    }
    // A click on a member away from any load creates a load there from the last-used values and
    // direction. A click beside every member does nothing.
    const int m = LastMemberUnderBox(m_system, pick);
    if (m < 0)
        return out;
    CMember* member = m_system.GetMemberAt(m);
    // snap rounds the place to the member's division points. A load already at that exact place
    // blocks the new one without a message.
    const double d = ClickDistance(*member, click, snap);
    if (PointDuplicate(kind, m, d, -1, -1))
        return out;
    AddPoint(kind, member, d, m_def.Point(kind), m_def.conMLDirection, CString());
    out.checkpoint = true;
    return out;
}

SLoadEditOutcome CLoadEditor::PointRight(EPointKind kind, const CdRect& pick, const CdPoint& click)
{
    SLoadEditOutcome out;
    std::vector<SList> lists = PointLists(kind);
    int hitList = -1, hitIndex = -1;
    bool hitSelected = false;
    for (std::size_t k = 0; k < lists.size(); ++k)
    {
        const int h = LastPointHit(lists[k], pick);
        if (h < 0)
            continue;
        // A hit in either list counts for hitSelected, but the load edited alone comes from the
        // first list with a hit.
        if (lists[k].sel(h).GetSelected())
            hitSelected = true;
        // The local load is edited when both lists have a hit.
        if (hitList < 0)
        {
            hitList = static_cast<int>(k);
            hitIndex = h;
        }
    }
    // A right click on a selected load opens the dialog for all selected loads. With a selection
    // elsewhere, the right click only clears it.
    if (hitList >= 0 && hitSelected)
        return PointMulti(kind);
    if (AnySelectedPoint(lists))
    {
        DeselectPoints(lists);
        out.selection = true;
        return out;
    }
    if (hitList >= 0)
        return PointSingle(kind, hitList, hitIndex);
    const int m = LastMemberUnderBox(m_system, pick);
    if (m < 0)
        return out;
    CMember* member = m_system.GetMemberAt(m);
    // The new load's place is the foot of the click on the member, clamped to its length and not
    // snapped.
    const double a = std::min(member->GetLength(), FootDistance(*member, click));
    return PointNew(kind, m, a);
}

namespace
{
UINT SingleDialog(EPointKind kind)
{
    return kind == EPointKind::conMemberLoad ? dlgConML
           : kind == EPointKind::lackOfFit   ? dlgLack
                                             : dlgConMass;
}
UINT MultiDialog(EPointKind kind)
{
    return kind == EPointKind::conMemberLoad ? dlgConMLMulti
           : kind == EPointKind::lackOfFit   ? dlgLackMulti
                                             : dlgConMassMulti;
}
} // namespace

SLoadEditOutcome CLoadEditor::PointMulti(EPointKind kind)
{
    SLoadEditOutcome out;
    std::vector<SList> lists = PointLists(kind);
    // n values take part: 1 for masses, 3 otherwise.
    const int n = ValueCount(kind);
    SLoadDialogData data;
    bool first = true;
    int firstList = -1;
    bool sameKind = true;
    for (std::size_t k = 0; k < lists.size(); ++k)
        for (int i = 0; i < lists[k].count(); ++i)
        {
            if (!lists[k].sel(i).GetSelected())
                continue;
            // v starts at zero so that the unused slots of a mass compare equal.
            double v[3] = {};
            lists[k].values(i, v);
            // The first selected load fills the dialog. Each later one clears has[c] for every
            // value that differs, so only shared values are shown.
            if (first)
            {
                std::copy(v, v + n, data.v);
                firstList = static_cast<int>(k);
                first = false;
            }
            else
            {
                for (int c = 0; c < n; ++c)
                    if (v[c] != data.v[c])
                        data.has[c] = false;
                // sameKind stays true only while every selected concentrated load lies in the
                // first one's list.
                if (static_cast<int>(k) != firstList)
                    sameKind = false;
            }
            AppendName(data.names, lists[k].name(i));
        }
    if (kind == EPointKind::conMemberLoad)
        data.kind = sameKind ? (firstList == 0 ? 1 : 0) : -1;
    if (!Dialog(MultiDialog(kind), data))
        return out;
    bool changed = false;
    if (kind == EPointKind::lackOfFit)
    {
        // Every value is read on OK: the three go into every selected load,
        // or all selected loads go when the three are 0.
        if (AllZero(data.v, 3))
        {
            // Walks down because of the removals.
            for (int i = m_lc.GetFLackMLCount() - 1; i >= 0; --i)
                if (m_lc.GetFLackMLPtr(i)->GetSelected())
                    m_lc.RemoveFLackML(i);
        }
        else
        {
            for (int i = 0; i < m_lc.GetFLackMLCount(); ++i)
                if (CFLackML* l = m_lc.GetFLackMLPtr(i); l->GetSelected())
                {
                    l->SetDX(data.v[0]);
                    l->SetDZ(data.v[1]);
                    l->SetDPhi(data.v[2]);
                }
            // In this dialog only the lack-of-fit branch stores its values as defaults.
            std::copy(data.v, data.v + 3, m_def.lack);
        }
        out.checkpoint = true;
        return out;
    }
    // When a direction was chosen, the selected loads of the other list move. Each becomes a new
    // load in the target list with the same name, member, place and values, stays selected, and
    // the old one is removed; the walk runs down because of the removals.
    if (kind == EPointKind::conMemberLoad && data.kindChosen && data.kind >= 0)
    {
        const bool toGlobal = data.kind == 0;
        if (toGlobal)
        {
            for (int i = m_lc.GetLConMLCount() - 1; i >= 0; --i)
                if (CLConML* l = m_lc.GetLConMLPtr(i); l->GetSelected())
                {
                    auto* g = new CGConML(&m_lc, m_lc.GetGConMLCount(), *l->GetName(), l->GetObject(),
                                          l->GetDist(), l->GetFx(), l->GetFz(), l->GetMy());
                    g->SetSelected(true);
                    m_lc.AddGConML(g);
                    m_lc.RemoveLConML(i);
                    changed = true;
                }
        }
        else
        {
            for (int i = m_lc.GetGConMLCount() - 1; i >= 0; --i)
                if (CGConML* l = m_lc.GetGConMLPtr(i); l->GetSelected())
                {
                    auto* g = new CLConML(&m_lc, m_lc.GetLConMLCount(), *l->GetName(), l->GetObject(),
                                          l->GetDist(), l->GetFx(), l->GetFz(), l->GetMy());
                    g->SetSelected(true);
                    m_lc.AddLConML(g);
                    m_lc.RemoveGConML(i);
                    changed = true;
                }
        }
    }
    // The lists are built afresh for the zero sweep at the end.
    lists = PointLists(kind);
    // A value is written only when it differs, and only then is the change recorded, so an OK
    // without edits leaves the checkpoint unset.
    auto setValue = [&changed](double current, double value, auto setter)
    {
        if (current != value)
        {
            setter(value);
            changed = true;
        }
    };
    if (kind == EPointKind::conMemberLoad)
    {
        auto apply = [&](CConML* l)
        {
            if (!l->GetSelected())
                return;
            // Only fields whose values agreed or were typed (has[c]) are written, and only to
            // selected loads, in both lists.
            if (data.has[0])
                setValue(l->GetFx(), data.v[0], [l](double v) { l->SetFx(v); });
            if (data.has[1])
                setValue(l->GetFz(), data.v[1], [l](double v) { l->SetFz(v); });
            if (data.has[2])
                setValue(l->GetMy(), data.v[2], [l](double v) { l->SetMy(v); });
        };
        for (int i = 0; i < m_lc.GetLConMLCount(); ++i)
            apply(m_lc.GetLConMLPtr(i));
        for (int i = 0; i < m_lc.GetGConMLCount(); ++i)
            apply(m_lc.GetGConMLPtr(i));
    }
    else
    {
        for (int i = 0; i < m_lc.GetConMassMLCount(); ++i)
            if (CConMassML* l = m_lc.GetConMassMLPtr(i); l->GetSelected() && data.has[0])
                setValue(l->GetMass(), data.v[0], [l](double v) { l->SetMass(v); });
    }
    // Sweeps every load of the kind, selected or not, and removes each one whose values are all
    // zero.
    for (SList& l : lists)
        for (int i = l.count() - 1; i >= 0; --i)
        {
            double v[3] = {};
            l.values(i, v);
            if (AllZero(v, n))
            {
                l.remove(i);
                changed = true;
            }
        }
    out.checkpoint = changed;
    return out;
}

SLoadEditOutcome CLoadEditor::PointSingle(EPointKind kind, int list, int index)
{
    SLoadEditOutcome out;
    std::vector<SList> lists = PointLists(kind);
    // list and index come from PointRight's hit, so they address the live lists.
    SList& l = lists[static_cast<std::size_t>(list)];
    CMember* member = l.member(index);
    const int n = ValueCount(kind);
    SLoadDialogData data;
    l.values(index, data.v);
    // Dialog kind 1 stands for list 0 (local), and 0 for the global list.
    data.kind = list == 0 ? 1 : 0;
    data.dist = l.dist(index);
    data.name = l.name(index);
    data.objectName = member->GetName();
    data.length = member->GetLength();
    // The loop reopens the dialog with the user's own values after a refused place, until the user
    // confirms an accepted place or cancels.
    for (;;)
    {
        if (!Dialog(SingleDialog(kind), data))
            return out;
        // Zeroing every value deletes the load.
        if (AllZero(data.v, n))
        {
            l.remove(index);
            out.checkpoint = true;
            return out;
        }
        // endOfMember puts the load at the member length, whatever distance was typed.
        const double dist = data.endOfMember ? member->GetLength() : data.dist;
        // A lack of fit may share its place; the other kinds may not. The
        // typed values come back in the dialog.
        if (kind != EPointKind::lackOfFit && PointDuplicate(kind, member->GetIndex(), dist, list, index))
        {
            Message(kind == EPointKind::conMemberLoad ? kConLoadThere : kConMassThere, kInputError);
            continue;
        }
        if (kind == EPointKind::conMemberLoad)
        {
            // A changed direction moves the load. The new one is appended to the other list, so
            // index still names the original in the old list when it is removed afterwards.
            const int newList = data.kind == 0 ? 1 : 0;
            if (newList != list)
            {
                AddPoint(kind, member, dist, data.v, newList, data.name);
                m_def.conMLDirection = newList;
                l.remove(index);
            }
            else
            {
                // In the same list, the fields are updated in place.
                CConML* c =
                    list == 0 ? static_cast<CConML*>(m_lc.GetLConMLPtr(index)) : m_lc.GetGConMLPtr(index);
                c->SetFx(data.v[0]);
                c->SetFz(data.v[1]);
                c->SetMy(data.v[2]);
                c->SetName(data.name);
                c->SetDist(dist);
            }
        }
        else if (kind == EPointKind::lackOfFit)
        {
            CFLackML* c = m_lc.GetFLackMLPtr(index);
            c->SetName(data.name);
            c->SetDist(dist);
            c->SetDX(data.v[0]);
            c->SetDZ(data.v[1]);
            c->SetDPhi(data.v[2]);
        }
        else
        {
            CConMassML* c = m_lc.GetConMassMLPtr(index);
            c->SetMass(data.v[0]);
            c->SetName(data.name);
            c->SetDist(dist);
        }
        // The confirmed values become the defaults of the kind.
        std::copy(data.v, data.v + n, m_def.Point(kind));
        out.checkpoint = true;
        return out;
    }
}

SLoadEditOutcome CLoadEditor::PointNew(EPointKind kind, int m, double a)
{
    SLoadEditOutcome out;
    // The clicked place is checked before the dialog opens; an occupied place ends the call
    // without a message.
    if (PointDuplicate(kind, m, a, -1, -1))
        return out;
    CMember* member = m_system.GetMemberAt(m);
    const int n = ValueCount(kind);
    SLoadDialogData data;
    std::copy(m_def.Point(kind), m_def.Point(kind) + n, data.v);
    // The dialog opens with the last-used direction translated to its kind (1 local).
    data.kind = m_def.conMLDirection == 0 ? 1 : 0;
    data.dist = a;
    data.objectName = member->GetName();
    data.length = member->GetLength();
    for (;;)
    {
        // Cancelling, or leaving every value at zero, creates nothing.
        if (!Dialog(SingleDialog(kind), data) || AllZero(data.v, n))
            return out;
        const double dist = data.endOfMember ? member->GetLength() : data.dist;
        if (kind != EPointKind::lackOfFit && PointDuplicate(kind, m, dist, -1, -1))
        {
            Message(kind == EPointKind::conMemberLoad ? kConLoadThere : kConMassThere, kInputError);
            continue;
        }
        const int direction = data.kind == 0 ? 1 : 0;
        AddPoint(kind, member, dist, data.v, direction, data.name);
        if (kind == EPointKind::conMemberLoad)
            m_def.conMLDirection = direction;
        std::copy(data.v, data.v + n, m_def.Point(kind));
        out.checkpoint = true;
        return out;
    }
}

// ---- loads on nodes ---------------------------------------------------------------------------

int CLoadEditor::NodeLoadCount(ENodeKind kind) const
{
    // nodeLoad addresses the concentrated node loads; every other kind addresses the node masses.
    return kind == ENodeKind::nodeLoad ? m_lc.GetConNLCount() : m_lc.GetMassNLCount();
}

int CLoadEditor::NodeLoadNode(ENodeKind kind, int i) const
{
    return kind == ENodeKind::nodeLoad ? m_lc.GetConNLPtr(i)->GetNode()->GetIndex()
                                       : m_lc.GetMassNLPtr(i)->GetNode()->GetIndex();
}

bool& CLoadEditor::NodeLoadSelected(ENodeKind kind, int i)
{
    // A reference is returned so that callers can set and toggle the flag directly.
    return kind == ENodeKind::nodeLoad ? m_lc.GetConNLPtr(i)->GetSelected()
                                       : m_lc.GetMassNLPtr(i)->GetSelected();
}

void CLoadEditor::RemoveNodeLoad(ENodeKind kind, int i)
{
    if (kind == ENodeKind::nodeLoad)
        m_lc.RemoveConNL(i);
    else
        m_lc.RemoveMassNL(i);
}

int CLoadEditor::AddNodeLoad(ENodeKind kind, int node, const double* v, const CString& name)
{
    CNode* n = m_system.GetNodeAt(node);
    // The new load's index is the count before appending. A load takes v[0 … 2] and a mass takes
    // v[0].
    const int index = NodeLoadCount(kind);
    if (kind == ENodeKind::nodeLoad)
        m_lc.AddConNL(new CConNL(&m_lc, index, name, n, v[0], v[1], v[2]));
    else
        m_lc.AddMassNL(new CMassNL(&m_lc, index, name, n, v[0]));
    return index;
}

namespace
{
void NodeLoadValues(const CLoadCase& lc, ENodeKind kind, int i, double* v)
{
    if (kind == ENodeKind::nodeLoad)
    {
        v[0] = lc.GetConNLPtr(i)->GetFx();
        v[1] = lc.GetConNLPtr(i)->GetFz();
        v[2] = lc.GetConNLPtr(i)->GetMy();
    }
    else
        v[0] = lc.GetMassNLPtr(i)->GetMass();
}
int NodeValueCount(ENodeKind kind)
{
    return kind == ENodeKind::nodeLoad ? 3 : 1;
}
} // namespace

bool CLoadEditor::DeselectNodeFamily(ENodeKind kind)
{
    // Clears the selected loads of the kind and every selected node; returns true when anything
    // was selected.
    bool any = false;
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (NodeLoadSelected(kind, i))
        {
            NodeLoadSelected(kind, i) = false;
            any = true;
        }
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (CNode* n = m_system.GetNodeAt(static_cast<int>(i)); n->GetSelected())
        {
            n->Deselect();
            any = true;
        }
    return any;
}

bool CLoadEditor::TakesByItself(ENodeKind kind, int point, const double* v) const
{
    // point indexes the helper's connection points, each of which may gather several nodes. True
    // means the point's first node can take the load without asking the user which node.
    const CSysHelper::SPGInfo& info = m_system.GetSysHelper()->GetPointInfo(point);
    if (kind == ENodeKind::nodeMass)
        return info.rigidXZ;
    // A load needs some nonzero value; nonzero forces need rigidXZ and a nonzero moment needs
    // rigidPhi. Example: (0, 10, 0) at a point with rigidXZ but without rigidPhi is taken by
    // itself, while (0, 0, 5) there is not. A mass needs only rigidXZ.
    const bool force = v[0] != 0.0 || v[1] != 0.0;
    const bool moment = v[2] != 0.0;
    return (force || moment) && (!force || info.rigidXZ) && (!moment || info.rigidPhi);
}

SLoadEditOutcome CLoadEditor::NodePress(ENodeKind kind, const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    // With the modifier held, a press does nothing. A press on a selected load or selected node
    // keeps the selection.
    if (modifier)
        return out;
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (NodeLoadSelected(kind, i) &&
            IsPointInRect(NodePoint(*m_system.GetNode(NodeLoadNode(kind, i))), pick))
            return out;
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (CNode* n = m_system.GetNodeAt(static_cast<int>(i));
            n->GetSelected() && IsPointInRect(NodePoint(*n), pick))
            return out;
    out.selection = DeselectNodeFamily(kind);
    return out;
}

SLoadEditOutcome CLoadEditor::NodeBox(ENodeKind kind, const CdRect& box)
{
    SLoadEditOutcome out;
    // Loads and nodes inside the box both toggle, so a node toggles together with its load.
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (IsPointInRect(NodePoint(*m_system.GetNode(NodeLoadNode(kind, i))), box))
        {
            NodeLoadSelected(kind, i) = !NodeLoadSelected(kind, i);
            out.selection = true;
        }
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (CNode* n = m_system.GetNodeAt(static_cast<int>(i)); IsPointInRect(NodePoint(*n), box))
        {
            n->GetSelected() = !n->GetSelected();
            out.selection = true;
        }
    return out;
}

SLoadEditOutcome CLoadEditor::NodeClick(ENodeKind kind, const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    int hit = -1;
    // hit is the last load whose node lies in the pick.
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (IsPointInRect(NodePoint(*m_system.GetNode(NodeLoadNode(kind, i))), pick))
            hit = i;
    auto anyLoadSelected = [&]
    {
        for (int i = 0; i < NodeLoadCount(kind); ++i)
            if (NodeLoadSelected(kind, i))
                return true;
        return false;
    };
    if (hit >= 0)
    {
        // Same scheme as for point loads: toggle with the modifier, delete all selected loads from
        // a selected hit, clear a selection elsewhere, or delete the hit alone.
        if (modifier)
        {
            NodeLoadSelected(kind, hit) = !NodeLoadSelected(kind, hit);
            out.selection = true;
        }
        else if (NodeLoadSelected(kind, hit))
        {
            for (int i = NodeLoadCount(kind) - 1; i >= 0; --i)
                if (NodeLoadSelected(kind, i))
                    RemoveNodeLoad(kind, i);
            out.checkpoint = true;
        }
        else if (anyLoadSelected())
        {
            for (int i = 0; i < NodeLoadCount(kind); ++i)
                NodeLoadSelected(kind, i) = false;
            out.selection = true;
        }
        else
        {
            RemoveNodeLoad(kind, hit);
            out.checkpoint = true;
        }
        return out;
    }
    if (modifier)
        return out;
    // Without a load hit, the picked nodes decide. A selected one applies the defaults to all
    // selected points, a selection elsewhere is only cleared, and otherwise the lowest-index
    // picked node gets a load.
    std::vector<int> nodes;
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (IsPointInRect(NodePoint(*m_system.GetNode(static_cast<int>(i))), pick))
            nodes.push_back(static_cast<int>(i));
    if (nodes.empty())
        return out;
    for (int n : nodes)
        if (m_system.GetNodeAt(n)->GetSelected())
            return NodeOnSelected(kind);
    bool anyNode = false;
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        anyNode = anyNode || m_system.GetNodeAt(static_cast<int>(i))->GetSelected();
    if (anyNode || anyLoadSelected())
    {
        DeselectNodeFamily(kind);
        out.selection = true;
        return out;
    }
    return NodeOnPoint(kind, nodes.front());
}

bool CLoadEditor::AskNode(ENodeKind kind, int point, SLoadDialogData& data)
{
    const CArray<int>& nodes = m_system.GetSysHelper()->GetPointNodes(point);
    // The dialog shows the point's position, taken from its first node, and offers all its nodes.
    // A negative chosenNode starts at the first node.
    const IQNode& first = *m_system.GetNode(nodes[0]);
    data.x = first.GetX();
    data.z = first.GetZ();
    data.nodes.assign(nodes.GetData(), nodes.GetData() + nodes.GetSize());
    if (data.chosenNode < 0)
        data.chosenNode = nodes[0];
    if (!Dialog(kind == ENodeKind::nodeLoad ? dlgConNL : dlgNodeMass, data))
        return false;
    // The node is taken among the point's own nodes, never by name over the
    // whole structure.
    if (std::find(data.nodes.begin(), data.nodes.end(), data.chosenNode) == data.nodes.end())
        data.chosenNode = nodes[0];
    return true;
}

// Asks the node for each listed point; true when the model changed.
bool CLoadEditor::AskNodes(ENodeKind kind, const std::vector<int>& points, double* values, bool select,
                           bool added, bool updateBetween)
{
    if (points.empty())
        return false;
    // When loads were already placed automatically, the views are refreshed and kHingeQuestion is
    // asked first. A no, or no ask handler, stops here and reports no change, though the placed
    // loads stay.
    if (added)
    {
        if (m_ui.updateViews)
            m_ui.updateViews();
        if (!(m_ui.ask && m_ui.ask(kHingeQuestion)))
            return false;
    }
    const int n = NodeValueCount(kind);
    double* defaults = kind == ENodeKind::nodeLoad ? m_def.conNL : &m_def.nodeMass;
    bool changed = false;
    // nodeNames is called with true before the dialogs and with false after them.
    if (m_ui.nodeNames)
        m_ui.nodeNames(true);
    for (int point : points)
    {
        SLoadDialogData data;
        std::copy(values, values + n, data.v);
        // Cancel ends the whole run: the remaining points are not asked, but loads already added
        // stay.
        if (!AskNode(kind, point, data))
            break;
        // All-zero values skip just this point.
        if (AllZero(data.v, n))
            continue;
        const int index = AddNodeLoad(kind, data.chosenNode, data.v, data.name);
        if (select)
            NodeLoadSelected(kind, index) = true;
        // Each placed load's values become the defaults, but the next point's dialog still opens
        // with the caller's values.
        std::copy(data.v, data.v + n, defaults);
        changed = true;
        if (updateBetween && m_ui.updateViews)
            m_ui.updateViews();
    }
    if (m_ui.nodeNames)
        m_ui.nodeNames(false);
    return changed;
}

SLoadEditOutcome CLoadEditor::NodeOnSelected(ENodeKind kind)
{
    SLoadEditOutcome out;
    CSysHelper& helper = *m_system.GetSysHelper();
    // Per connection point, records whether one of its nodes is selected.
    std::vector<bool> marked(static_cast<std::size_t>(helper.GetPointCount()), false);
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (m_system.GetNodeAt(static_cast<int>(i))->GetSelected())
            marked[static_cast<std::size_t>(helper.GetNodePoint(static_cast<int>(i)))] = true;
    // The selection widens to every node of a marked point.
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (marked[static_cast<std::size_t>(helper.GetNodePoint(static_cast<int>(i)))])
            m_system.GetNodeAt(static_cast<int>(i))->SetSelected(true);
    bool changed = false;
    // Loads of the kind on selected nodes are removed first, walking down, so each point ends with
    // only the new load.
    for (int i = NodeLoadCount(kind) - 1; i >= 0; --i)
        if (m_system.GetNodeAt(NodeLoadNode(kind, i))->GetSelected())
        {
            RemoveNodeLoad(kind, i);
            changed = true;
        }
    double values[3] = {};
    if (kind == ENodeKind::nodeLoad)
        std::copy(m_def.conNL, m_def.conNL + 3, values);
    else
        values[0] = m_def.nodeMass;
    bool added = false;
    std::vector<int> manual;
    for (std::size_t p = 0; p < marked.size(); ++p)
    {
        if (!marked[p])
            continue;
        const int point = static_cast<int>(p);
        // A point that takes the load by itself gets it on its first node, selected. The other
        // points are asked one by one, with the hinge question first when anything was placed.
        if (TakesByItself(kind, point, values))
        {
            const int index = AddNodeLoad(kind, helper.GetPointNodes(point)[0], values, CString());
            NodeLoadSelected(kind, index) = true;
            added = true;
        }
        else
            manual.push_back(point);
    }
    if (AskNodes(kind, manual, values, true, added, true))
        added = true;
    out.checkpoint = changed || added;
    return out;
}

SLoadEditOutcome CLoadEditor::NodeOnPoint(ENodeKind kind, int node)
{
    SLoadEditOutcome out;
    CSysHelper& helper = *m_system.GetSysHelper();
    const int point = helper.GetNodePoint(node);
    double values[3] = {};
    if (kind == ENodeKind::nodeLoad)
        std::copy(m_def.conNL, m_def.conNL + 3, values);
    else
        values[0] = m_def.nodeMass;
    // A single point gets the load without a dialog when it takes it by itself; otherwise the user
    // picks the node.
    if (TakesByItself(kind, point, values))
    {
        AddNodeLoad(kind, helper.GetPointNodes(point)[0], values, CString());
        out.checkpoint = true;
        return out;
    }
    out.checkpoint = AskNodes(kind, {point}, values, false, false, false);
    return out;
}

SLoadEditOutcome CLoadEditor::NodeRight(ENodeKind kind, const CdRect& pick)
{
    SLoadEditOutcome out;
    int hit = -1;
    // hit is the last load whose node lies in the pick.
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (IsPointInRect(NodePoint(*m_system.GetNode(NodeLoadNode(kind, i))), pick))
            hit = i;
    auto anySelected = [&]
    {
        for (int i = 0; i < NodeLoadCount(kind); ++i)
            if (NodeLoadSelected(kind, i))
                return true;
        for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
            if (m_system.GetNodeAt(static_cast<int>(i))->GetSelected())
                return true;
        return false;
    };
    if (hit >= 0)
    {
        // On a selected load the right click edits all selected loads. A selection elsewhere is
        // only cleared; otherwise the load is edited alone.
        if (NodeLoadSelected(kind, hit))
            return NodeMulti(kind);
        if (anySelected())
        {
            DeselectNodeFamily(kind);
            out.selection = true;
            return out;
        }
        return NodeSingle(kind, hit);
    }
    int node = -1;
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (IsPointInRect(NodePoint(*m_system.GetNode(static_cast<int>(i))), pick))
            node = static_cast<int>(i);
    // A right click on a selected node edits the whole selection.
    if (node >= 0 && m_system.GetNodeAt(node)->GetSelected())
        return NodeMulti(kind);
    if (anySelected())
    {
        DeselectNodeFamily(kind);
        out.selection = true;
        return out;
    }
    if (node < 0)
        return out;
    // A new load at the point of the node; the user chooses the node.
    CSysHelper& helper = *m_system.GetSysHelper();
    const int point = helper.GetNodePoint(node);
    const int n = NodeValueCount(kind);
    double* defaults = kind == ENodeKind::nodeLoad ? m_def.conNL : &m_def.nodeMass;
    if (m_ui.nodeNames)
        m_ui.nodeNames(true);
    SLoadDialogData data;
    std::copy(defaults, defaults + n, data.v);
    // Cancelling, or leaving every value at zero, creates nothing. The node names are switched off
    // again either way.
    if (AskNode(kind, point, data) && !AllZero(data.v, n))
    {
        AddNodeLoad(kind, data.chosenNode, data.v, data.name);
        std::copy(data.v, data.v + n, defaults);
        out.checkpoint = true;
    }
    if (m_ui.nodeNames)
        m_ui.nodeNames(false);
    return out;
}

SLoadEditOutcome CLoadEditor::NodeSingle(ENodeKind kind, int load)
{
    SLoadEditOutcome out;
    const int n = NodeValueCount(kind);
    const int node = NodeLoadNode(kind, load);
    SLoadDialogData data;
    NodeLoadValues(m_lc, kind, load, data.v);
    data.name = kind == ENodeKind::nodeLoad ? *m_lc.GetConNLPtr(load)->GetName()
                                            : *m_lc.GetMassNLPtr(load)->GetName();
    data.chosenNode = node;
    const int point = m_system.GetSysHelper()->GetNodePoint(node);
    // The dialog may choose another node of the same point.
    if (!AskNode(kind, point, data))
        return out;
    // All-zero values delete the load.
    if (AllZero(data.v, n))
    {
        RemoveNodeLoad(kind, load);
        out.checkpoint = true;
        return out;
    }
    bool changed = false;
    // On another node, the load is recreated there and the old one removed. The add appends, so
    // load still names the old load.
    if (data.chosenNode != node)
    {
        AddNodeLoad(kind, data.chosenNode, data.v, data.name);
        RemoveNodeLoad(kind, load);
        changed = true;
    }
    else
    {
        double v[3] = {};
        NodeLoadValues(m_lc, kind, load, v);
        if (kind == ENodeKind::nodeLoad)
        {
            CConNL* l = m_lc.GetConNLPtr(load);
            // Values and name are compared before they are written, so an OK without edits reports
            // no change.
            changed =
                v[0] != data.v[0] || v[1] != data.v[1] || v[2] != data.v[2] || *l->GetName() != data.name;
            l->SetFx(data.v[0]);
            l->SetFz(data.v[1]);
            l->SetMy(data.v[2]);
            l->SetName(data.name);
        }
        else
        {
            CMassNL* l = m_lc.GetMassNLPtr(load);
            changed = v[0] != data.v[0] || *l->GetName() != data.name;
            l->SetMass(data.v[0]);
            l->SetName(data.name);
        }
    }
    // The defaults take the confirmed values even when nothing changed.
    double* defaults = kind == ENodeKind::nodeLoad ? m_def.conNL : &m_def.nodeMass;
    std::copy(data.v, data.v + n, defaults);
    out.checkpoint = changed;
    return out;
}

SLoadEditOutcome CLoadEditor::NodeMulti(ENodeKind kind)
{
    SLoadEditOutcome out;
    const int n = NodeValueCount(kind);
    double* defaults = kind == ENodeKind::nodeLoad ? m_def.conNL : &m_def.nodeMass;
    SLoadDialogData data;
    // The dialog starts from the defaults, replaced by the first selected load's values; has[c] is
    // cleared where a later load differs.
    std::copy(defaults, defaults + n, data.v);
    bool first = true;
    for (int i = 0; i < NodeLoadCount(kind); ++i)
    {
        if (!NodeLoadSelected(kind, i))
            continue;
        double v[3] = {};
        NodeLoadValues(m_lc, kind, i, v);
        if (first)
            std::copy(v, v + n, data.v);
        else
            for (int c = 0; c < n; ++c)
                if (v[c] != data.v[c])
                    data.has[c] = false;
        first = false;
        AppendName(data.names, kind == ENodeKind::nodeLoad ? *m_lc.GetConNLPtr(i)->GetName()
                                                           : *m_lc.GetMassNLPtr(i)->GetName());
    }
    // A node-load field whose loads disagree opens empty over the last-used
    // value; that value counts for new loads when the field stays empty.
    if (kind == ENodeKind::nodeLoad)
        for (int c = 0; c < 3; ++c)
            if (!data.has[c])
                data.v[c] = defaults[c];
    // given keeps what the dialog opened with, so later code can tell which value an empty field
    // stood for.
    double given[3] = {};
    std::copy(data.v, data.v + n, given);
    if (!Dialog(kind == ENodeKind::nodeLoad ? dlgConNLMulti : dlgNodeMassMulti, data))
        return out;
    bool changed = false;
    // Only fields that agreed or were typed become defaults.
    for (int c = 0; c < n; ++c)
        if (data.has[c])
            defaults[c] = data.v[c];
    // If that leaves the node-load defaults all zero, Fz becomes 10 so the next new load is not
    // empty. A mass typed as 0 makes the mass default 10 as well.
    if (kind == ENodeKind::nodeLoad && AllZero(m_def.conNL, 3))
        m_def.conNL[1] = 10.0;
    if (kind == ENodeKind::nodeMass && data.has[0] && m_def.nodeMass == 0.0)
        m_def.nodeMass = 10.0;
    // Connection points of the selected loads and nodes.
    CSysHelper& helper = *m_system.GetSysHelper();
    // marked first holds the points of all selected loads and nodes. Then every load and node at
    // those points is selected. Then points carrying a selected load are unmarked, leaving those
    // that still need a load.
    std::vector<bool> marked(static_cast<std::size_t>(helper.GetPointCount()), false);
    auto pointOf = [&](int node) { return static_cast<std::size_t>(helper.GetNodePoint(node)); };
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (NodeLoadSelected(kind, i))
            marked[pointOf(NodeLoadNode(kind, i))] = true;
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (m_system.GetNodeAt(static_cast<int>(i))->GetSelected())
            marked[pointOf(static_cast<int>(i))] = true;
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (marked[pointOf(NodeLoadNode(kind, i))])
            NodeLoadSelected(kind, i) = true;
    for (UINT i = 0; i < m_system.GetNodeCount(); ++i)
        if (marked[pointOf(static_cast<int>(i))])
            m_system.GetNodeAt(static_cast<int>(i))->SetSelected(true);
    for (int i = 0; i < NodeLoadCount(kind); ++i)
        if (NodeLoadSelected(kind, i))
            marked[pointOf(NodeLoadNode(kind, i))] = false;
    // New values on the selected loads.
    for (int i = 0; i < NodeLoadCount(kind); ++i)
    {
        if (!NodeLoadSelected(kind, i))
            continue;
        double v[3] = {};
        NodeLoadValues(m_lc, kind, i, v);
        // A field is written only where has[c] is set and the value differs.
        for (int c = 0; c < n; ++c)
            if (data.has[c] && v[c] != data.v[c])
            {
                changed = true;
                if (kind == ENodeKind::nodeMass)
                    m_lc.GetMassNLPtr(i)->SetMass(data.v[0]);
                else if (c == 0)
                    m_lc.GetConNLPtr(i)->SetFx(data.v[0]);
                else if (c == 1)
                    m_lc.GetConNLPtr(i)->SetFz(data.v[1]);
                else
                    m_lc.GetConNLPtr(i)->SetMy(data.v[2]);
            }
    }
    // New loads on the points that carry none.
    double values[3] = {};
    // New loads take the typed values, with 0 for empty fields.
    for (int c = 0; c < n; ++c)
        values[c] = data.has[c] ? data.v[c] : 0.0;
    bool makeNew;
    if (kind == ENodeKind::nodeLoad)
    {
        // For node loads, empty fields count with the value shown when deciding whether to make
        // new loads. Example: Fx left empty over a shown 5, with Fz and My typed as 0, gives held
        // (5, 0, 0), so new loads are made. values is (0, 0, 0), however, so no point takes a load
        // by itself, and every unloaded point is asked starting from zeros.
        double held[3];
        for (int c = 0; c < 3; ++c)
            held[c] = data.has[c] ? data.v[c] : given[c];
        makeNew = !AllZero(held, 3);
    }
    else
        makeNew = !(data.has[0] && data.v[0] == 0.0);
    if (makeNew)
    {
        std::vector<int> manual;
        for (std::size_t p = 0; p < marked.size(); ++p)
        {
            if (!marked[p])
                continue;
            const int point = static_cast<int>(p);
            const CSysHelper::SPGInfo& info = helper.GetPointInfo(point);
            bool automatic;
            // The same rule as TakesByItself, with the addition that a mass must be nonzero.
            if (kind == ENodeKind::nodeLoad)
            {
                const bool forces = values[0] != 0.0 || values[1] != 0.0, moment = values[2] != 0.0;
                automatic = (forces && !moment && info.rigidXZ) || (moment && !forces && info.rigidPhi) ||
                            (forces && moment && info.rigidXZ && info.rigidPhi);
            }
            else
                automatic = values[0] != 0.0 && info.rigidXZ;
            if (automatic)
            {
                const int index = AddNodeLoad(kind, helper.GetPointNodes(point)[0], values, CString());
                NodeLoadSelected(kind, index) = true;
                changed = true;
            }
            else
                manual.push_back(point);
        }
        // changed, which edits to existing loads can also have set, decides whether the hinge
        // question comes before the dialogs.
        if (AskNodes(kind, manual, values, true, changed, true))
            changed = true;
    }
    // The final sweep removes every load of the kind whose values are all zero, selected or not.
    for (int i = NodeLoadCount(kind) - 1; i >= 0; --i)
    {
        double v[3] = {};
        NodeLoadValues(m_lc, kind, i, v);
        if (AllZero(v, n))
        {
            RemoveNodeLoad(kind, i);
            changed = true;
        }
    }
    out.checkpoint = changed;
    return out;
}

// ---- distributed member loads ------------------------------------------------------------------

bool CLoadEditor::DeselectMembers()
{
    bool any = false;
    // Returns whether any member was deselected.
    for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
        if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); m->GetSelected())
        {
            m->Deselect();
            any = true;
        }
    return any;
}

bool CLoadEditor::DeselectTrapezAndMembers(ETrapezKind kind)
{
    bool any = false;
    for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
        if (CTrapezML* t = TrapezAt(m_lc, kind, i); t->GetSelected())
        {
            t->Deselect();
            any = true;
        }
    // DeselectMembers is called before the || so it still runs when loads were deselected.
    return DeselectMembers() || any;
}

SLoadEditOutcome CLoadEditor::TrapezPress(ETrapezKind kind, const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    // A press with the modifier, or on any member, does nothing. A press beside every member
    // clears the selection.
    if (modifier || LastMemberUnderBox(m_system, pick) >= 0)
        return out;
    out.selection = DeselectTrapezAndMembers(kind);
    return out;
}

SLoadEditOutcome CLoadEditor::TrapezBox(ETrapezKind kind, const CdRect& box, bool crossing)
{
    SLoadEditOutcome out;
    for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
    {
        CTrapezML* t = TrapezAt(m_lc, kind, i);
        CdPoint a, b;
        TrapezSegment(*t, a, b);
        // A load's span counts by window (both ends inside) or, with crossing, by any cut of the
        // box. Members under the box toggle as well.
        if ((IsPointInRect(a, box) && IsPointInRect(b, box)) ||
            (crossing && SegmentIntersectsRect(a, b, box)))
        {
            t->GetSelected() = !t->GetSelected();
            out.selection = true;
        }
    }
    for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
        if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); IsMemberUnderBox(*m, box, crossing))
        {
            m->GetSelected() = !m->GetSelected();
            out.selection = true;
        }
    return out;
}

namespace
{
int LastTrapezHit(const CLoadCase& lc, ETrapezKind kind, const CdRect& pick)
{
    // hit is the last load whose span cuts the pick.
    int hit = -1;
    for (int i = 0; i < TrapezCount(lc, kind); ++i)
    {
        CdPoint a, b;
        TrapezSegment(*TrapezAt(lc, kind, i), a, b);
        if (SegmentIntersectsRect(a, b, pick))
            hit = i;
    }
    return hit;
}
} // namespace

SLoadEditOutcome CLoadEditor::TrapezClick(ETrapezKind kind, const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    const int hit = LastTrapezHit(m_lc, kind, pick);
    if (hit >= 0)
    {
        CTrapezML* t = TrapezAt(m_lc, kind, hit);
        if (modifier)
        {
            t->GetSelected() = !t->GetSelected();
            out.selection = true;
        }
        else if (t->GetSelected())
        {
            // Clicking a selected load deletes all selected loads of the kind. Clicking an
            // unselected one deletes it alone, even when others are selected.
            for (int i = TrapezCount(m_lc, kind) - 1; i >= 0; --i)
                if (TrapezAt(m_lc, kind, i)->GetSelected())
                    TrapezRemove(m_lc, kind, i);
            out.checkpoint = true;
        }
        else
        {
            TrapezRemove(m_lc, kind, hit);
            out.checkpoint = true;
        }
        return out;
    }
    const int mi = LastMemberUnderBox(m_system, pick);
    if (mi < 0)
    {
        // Clicking beside every member clears the selection.
        out.selection = DeselectTrapezAndMembers(kind);
        return out;
    }
    CMember* member = m_system.GetMemberAt(mi);
    auto onMember = [&](int m)
    {
        for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
            if (TrapezAt(m_lc, kind, i)->GetMember()->GetIndex() == m)
                return true;
        return false;
    };
    // d is the kind's default row, and a and c are the unloaded lengths at start and end. The
    // middle is set from the member: length 5 with a = 0.5 and c = 1 gives 3.5. The load is
    // flagged whole-member only when a and c are both 0.
    const double* d = m_def.trapez[static_cast<int>(kind)];
    const double a = d[5], c = d[7];
    const UINT tooShort = kind == ETrapezKind::local ? kTooShortLocal : kTooShortOther;
    auto create = [&](CMember* m)
    {
        const double length = m->GetLength();
        return TrapezAdd(m_lc, kind, CString(), m, 0.0, a, length - a - c, c, d, a == 0.0 && c == 0.0);
    };
    if (modifier)
    {
        // The modifier toggles the member and sets the selection of its loads to the member's new
        // state.
        member->GetSelected() = !member->GetSelected();
        for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
            if (TrapezAt(m_lc, kind, i)->GetMember()->GetIndex() == mi)
                TrapezAt(m_lc, kind, i)->GetSelected() = member->GetSelected();
        out.selection = true;
        return out;
    }
    if (member->GetSelected())
    {
        // On a selected member, a load goes onto every selected member at once. This happens only
        // when none of them already carries a load of this kind and each is long enough for a + c;
        // otherwise a message appears and nothing changes.
        for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
            if (m_system.GetMemberAt(static_cast<int>(i))->GetSelected() && onMember(static_cast<int>(i)))
            {
                Message(kAlreadyOnMember);
                return out;
            }
        for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
            if (CMember* m = m_system.GetMemberAt(static_cast<int>(i));
                m->GetSelected() && a + c > m->GetLength())
            {
                Message(tooShort);
                return out;
            }
        for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
            if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); m->GetSelected())
                TrapezAt(m_lc, kind, create(m))->SetSelected(true);
        out.checkpoint = true;
        return out;
    }
    bool anySelected = false;
    for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
        anySelected = anySelected || TrapezAt(m_lc, kind, i)->GetSelected();
    for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
        anySelected = anySelected || m_system.GetMemberAt(static_cast<int>(i))->GetSelected();
    // A selection elsewhere is only cleared. With none, a member takes a load from a click only if
    // it carries none of this kind and fits a + c.
    if (anySelected)
    {
        DeselectTrapezAndMembers(kind);
        out.selection = true;
        return out;
    }
    if (onMember(mi))
    {
        Message(kDistAlreadyOnMember);
        return out;
    }
    // The unloaded lengths must fit on this member as on selected ones.
    if (a + c > member->GetLength())
    {
        Message(tooShort);
        return out;
    }
    create(member);
    out.checkpoint = true;
    return out;
}

bool CLoadEditor::TrapezOverlaps(ETrapezKind kind, int member, double from, double to, int except) const
{
    for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
    {
        if (i == except)
            continue;
        const CTrapezML* t = TrapezAt(m_lc, kind, i);
        if (t->GetMember()->GetIndex() != member)
            continue;
        // Spans are closed intervals, so touching ends overlap: an existing span 0 … 2 blocks a
        // new one 2 … 4. except skips the load being edited, and −1 skips none.
        const double s = t->GetDist(), e = t->GetDist() + t->GetLength();
        if (to >= s && e >= from)
            return true;
    }
    return false;
}

SLoadEditOutcome CLoadEditor::TrapezRight(ETrapezKind kind, const CdRect& pick, const CdPoint& click)
{
    SLoadEditOutcome out;
    const int k = static_cast<int>(kind);
    double* last = m_def.trapez[k];
    const int hit = LastTrapezHit(m_lc, kind, pick);
    bool anySelected = false;
    for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
        anySelected = anySelected || TrapezAt(m_lc, kind, i)->GetSelected();
    // A right click on a selected load edits all selected loads together.
    if (hit >= 0 && TrapezAt(m_lc, kind, hit)->GetSelected())
    {
        // Several loads together.
        SLoadDialogData data;
        bool first = true;
        for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
        {
            CTrapezML* t = TrapezAt(m_lc, kind, i);
            if (!t->GetSelected())
                continue;
            // The five shared values are the four intensities and the angle, which is stored in
            // radians and shown in degrees.
            const double v[5] = {t->GetF1(), t->GetF2(), t->GetMy1(), t->GetMy2(), t->GetAlphaY()};
            if (first)
                std::copy(v, v + 5, data.v);
            else
                for (int c = 0; c < 5; ++c)
                    if (v[c] != data.v[c])
                        data.has[c] = false;
            first = false;
            AppendName(data.names, *t->GetName());
        }
        data.v[4] = RadToDeg(data.v[4]);
        if (!Dialog(dlgTrapezMulti[k], data))
            return out;
        // The angle is converted back in any case, but it is written only where has[4] is set.
        data.v[4] = DegToRad(data.v[4]);
        bool changed = false;
        for (int i = 0; i < TrapezCount(m_lc, kind); ++i)
        {
            CTrapezML* t = TrapezAt(m_lc, kind, i);
            if (!t->GetSelected())
                continue;
            const double v[5] = {t->GetF1(), t->GetF2(), t->GetMy1(), t->GetMy2(), t->GetAlphaY()};
            for (int c = 0; c < 5; ++c)
                if (data.has[c] && v[c] != data.v[c])
                {
                    changed = true;
                    switch (c)
                    {
                    case 0:
                        t->SetF1(data.v[0]);
                        break;
                    case 1:
                        t->SetF2(data.v[1]);
                        break;
                    case 2:
                        t->SetMy1(data.v[2]);
                        break;
                    case 3:
                        t->SetMy2(data.v[3]);
                        break;
                    default:
                        t->SetAlphaY(data.v[4]);
                    }
                }
        }
        // Removes every load of the kind whose four intensities are zero, selected or not; the
        // angle does not count.
        for (int i = TrapezCount(m_lc, kind) - 1; i >= 0; --i)
        {
            CTrapezML* t = TrapezAt(m_lc, kind, i);
            if (t->GetF1() == 0.0 && t->GetF2() == 0.0 && t->GetMy1() == 0.0 && t->GetMy2() == 0.0)
            {
                TrapezRemove(m_lc, kind, i);
                changed = true;
            }
        }
        out.checkpoint = changed;
        return out;
    }
    // A selection elsewhere is only cleared; the selected members are cleared with it.
    if (anySelected)
    {
        DeselectTrapezAndMembers(kind);
        out.selection = true;
        return out;
    }
    if (hit >= 0)
    {
        CTrapezML* t = TrapezAt(m_lc, kind, hit);
        IQMember* member = t->GetMember();
        SLoadDialogData data;
        // Dialog values: the intensities, the angle in degrees, then the rising, middle and
        // falling lengths.
        const double v[8] = {t->GetF1(), t->GetF2(), t->GetMy1(), t->GetMy2(), RadToDeg(t->GetAlphaY()),
                             t->GetL0(), t->GetL1(), t->GetL2()};
        std::copy(v, v + 8, data.v);
        data.dist = t->GetDist();
        data.name = *t->GetName();
        data.objectName = member->GetName();
        data.length = member->GetLength();
        for (;;)
        {
            if (!Dialog(dlgTrapez[k], data))
                return out;
            const double alpha = DegToRad(data.v[4]);
            // Four zero intensities delete the load.
            if (AllZero(data.v, 4))
            {
                TrapezRemove(m_lc, kind, hit);
                out.checkpoint = true;
                return out;
            }
            // The edited span, from its start over the three lengths, must not touch another load
            // of the kind on the member; the edited load itself is excepted.
            if (TrapezOverlaps(kind, member->GetIndex(), data.dist,
                               data.dist + data.v[5] + data.v[6] + data.v[7], hit))
            {
                Message(kLoadExists);
                continue;
            }
            // The angle counts as unchanged when either the radians or the degrees match, so a
            // round trip through degrees that does not give back the same bits is not taken for an
            // edit.
            const bool same = t->GetF1() == data.v[0] && t->GetF2() == data.v[1] &&
                              t->GetMy1() == data.v[2] && t->GetMy2() == data.v[3] &&
                              (t->GetAlphaY() == alpha || RadToDeg(t->GetAlphaY()) == data.v[4]) &&
                              t->GetL0() == data.v[5] && t->GetL1() == data.v[6] && t->GetL2() == data.v[7] &&
                              t->GetDist() == data.dist && *t->GetName() == data.name;
            if (!same)
            {
                // A span that starts at 0 with no rise and has a middle equal to the member length
                // is only flagged whole-member. Its stored start and lengths are then left as they
                // were.
                if (data.dist == 0.0 && data.v[5] == 0.0 && data.v[6] == member->GetLength())
                    t->SetWholeMember(true);
                else
                {
                    t->SetWholeMember(false);
                    t->SetL0(data.v[5]);
                    t->SetL1(data.v[6]);
                    t->SetL2(data.v[7]);
                    t->SetDist(data.dist);
                }
                t->SetF1(data.v[0]);
                t->SetF2(data.v[1]);
                t->SetMy1(data.v[2]);
                t->SetMy2(data.v[3]);
                t->SetAlphaY(alpha);
                t->SetName(data.name);
            }
            // The intensities and the angle become defaults even when nothing changed; the lengths
            // do not.
            std::copy(data.v, data.v + 4, last);
            last[4] = alpha;
            out.checkpoint = !same;
            return out;
        }
    }
    const int mi = LastMemberUnderBox(m_system, pick);
    if (mi < 0)
        return out;
    CMember* member = m_system.GetMemberAt(mi);
    SLoadDialogData data;
    // A new load's dialog opens with the defaults and the clicked distance, clamped to the member
    // length.
    std::copy(last, last + 8, data.v);
    data.v[4] = RadToDeg(last[4]);
    data.dist = std::min(member->GetLength(), FootDistance(*member, click));
    data.objectName = member->GetName();
    data.length = member->GetLength();
    for (;;)
    {
        if (!Dialog(dlgTrapez[k], data) || AllZero(data.v, 4))
            return out;
        const double from = data.dist, to = data.dist + data.v[5] + data.v[6] + data.v[7];
        if (TrapezOverlaps(kind, mi, from, to, -1))
        {
            Message(kLoadExists);
            continue;
        }
        double f[5];
        std::copy(data.v, data.v + 5, f);
        f[4] = DegToRad(data.v[4]);
        // The load is whole-member only when its span is exactly the member with neither rise nor
        // fall.
        const bool whole =
            data.dist == 0.0 && data.v[5] == 0.0 && data.v[6] == member->GetLength() && data.v[7] == 0.0;
        TrapezAdd(m_lc, kind, data.name, member, data.dist, data.v[5], data.v[6], data.v[7], f, whole);
        // All eight values become defaults, with the angle stored in radians.
        std::copy(data.v, data.v + 8, last);
        last[4] = f[4];
        out.checkpoint = true;
        return out;
    }
}

// ---- distributed masses on members -------------------------------------------------------------

SLoadEditOutcome CLoadEditor::MemberMassPress(const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    // With the modifier held, a press does nothing. A press on a selected member keeps the
    // selection.
    if (modifier)
        return out;
    for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
        if (CMember* m = m_system.GetMemberAt(static_cast<int>(i));
            m->GetSelected() && IsMemberUnderBox(*m, pick, true))
            return out;
    out.selection = DeselectMembers();
    return out;
}

SLoadEditOutcome CLoadEditor::MemberMassBox(const CdRect& box, bool crossing)
{
    SLoadEditOutcome out;
    // Each member under the box toggles.
    for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
        if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); IsMemberUnderBox(*m, box, crossing))
        {
            m->GetSelected() = !m->GetSelected();
            out.selection = true;
        }
    return out;
}

SLoadEditOutcome CLoadEditor::MemberMassClick(const CdRect& pick)
{
    SLoadEditOutcome out;
    const int mi = LastMemberUnderBox(m_system, pick);
    if (mi < 0)
    {
        out.selection = DeselectMembers();
        return out;
    }
    CMember* member = m_system.GetMemberAt(mi);
    auto massOn = [&](int m)
    {
        // massOn returns the last mass on the member, or −1.
        int last = -1;
        for (int i = 0; i < m_lc.GetMassMLCount(); ++i)
            if (m_lc.GetMassMLPtr(i)->GetMember()->GetIndex() == m)
                last = i;
        return last;
    };
    auto removeSelected = [&]
    {
        // Removes the masses of selected members, walking down.
        for (int i = m_lc.GetMassMLCount() - 1; i >= 0; --i)
            if (m_lc.GetMassMLPtr(i)->GetObject()->GetSelected())
                m_lc.RemoveMassML(i);
    };
    auto add = [&](CMember* m)
    { m_lc.AddMassML(new CMassML(&m_lc, m_lc.GetMassMLCount(), CString(), m, m_def.memberMass)); };
    if (member->GetSelected())
    {
        // The clicked member decides for the whole selection. If it had a mass, every selected
        // member loses its masses; if not, every selected member ends with exactly one new default
        // mass.
        const bool had = massOn(mi) >= 0;
        removeSelected();
        if (!had)
            for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
                if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); m->GetSelected())
                    add(m);
        out.checkpoint = true;
        return out;
    }
    // A selection is only cleared. With none, the clicked member's last mass is removed, or a
    // default mass is added.
    if (DeselectMembers())
    {
        out.selection = true;
        return out;
    }
    if (const int last = massOn(mi); last >= 0)
        m_lc.RemoveMassML(last);
    else
        add(member);
    out.checkpoint = true;
    return out;
}

SLoadEditOutcome CLoadEditor::MemberMassRight(const CdRect& pick)
{
    SLoadEditOutcome out;
    const int mi = LastMemberUnderBox(m_system, pick);
    if (mi < 0)
    {
        out.selection = DeselectMembers();
        return out;
    }
    CMember* member = m_system.GetMemberAt(mi);
    if (member->GetSelected())
    {
        SLoadDialogData data;
        // The dialog shows the default, replaced by the first selected member's mass; has[0]
        // clears when masses differ. The names listed are those of the selected members.
        data.v[0] = m_def.memberMass;
        bool first = true;
        for (int i = 0; i < m_lc.GetMassMLCount(); ++i)
        {
            CMassML* l = m_lc.GetMassMLPtr(i);
            if (!l->GetObject()->GetSelected())
                continue;
            if (first)
                data.v[0] = l->GetMass();
            else if (l->GetMass() != data.v[0])
                data.has[0] = false;
            first = false;
        }
        for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
            if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); m->GetSelected())
                AppendName(data.names, m->GetName());
        if (!Dialog(dlgMemberMassMulti, data))
            return out;
        // 0 removes the masses of every selected member.
        if (data.v[0] == 0.0)
        {
            for (int i = m_lc.GetMassMLCount() - 1; i >= 0; --i)
                if (m_lc.GetMassMLPtr(i)->GetObject()->GetSelected())
                    m_lc.RemoveMassML(i);
        }
        else
        {
            // open marks the selected members still without a mass. Existing masses take the value
            // and close their member, and each member left open gets a new mass.
            std::vector<bool> open(m_system.GetMemberCount());
            for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
                open[i] = m_system.GetMemberAt(static_cast<int>(i))->GetSelected();
            for (int i = 0; i < m_lc.GetMassMLCount(); ++i)
                if (CMassML* l = m_lc.GetMassMLPtr(i); l->GetObject()->GetSelected())
                {
                    l->SetMass(data.v[0]);
                    open[static_cast<std::size_t>(l->GetMember()->GetIndex())] = false;
                }
            for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
                if (open[i])
                    m_lc.AddMassML(new CMassML(&m_lc, m_lc.GetMassMLCount(), CString(),
                                               m_system.GetMemberAt(static_cast<int>(i)), data.v[0]));
            m_def.memberMass = data.v[0];
        }
        // The checkpoint is set whenever the dialog was confirmed.
        out.checkpoint = true;
        return out;
    }
    if (DeselectMembers())
    {
        out.selection = true;
        return out;
    }
    // The member's last mass is the one edited.
    int existing = -1;
    for (int i = 0; i < m_lc.GetMassMLCount(); ++i)
        if (m_lc.GetMassMLPtr(i)->GetMember()->GetIndex() == mi)
            existing = i;
    SLoadDialogData data;
    data.objectName = member->GetName();
    data.v[0] = existing >= 0 ? m_lc.GetMassMLPtr(existing)->GetMass() : m_def.memberMass;
    if (existing >= 0)
        data.name = *m_lc.GetMassMLPtr(existing)->GetName();
    if (!Dialog(dlgMemberMass, data))
        return out;
    if (existing >= 0)
    {
        // 0 removes an existing mass; a nonzero value updates it and becomes the default. Without
        // a mass, a nonzero value creates one.
        if (data.v[0] == 0.0)
            m_lc.RemoveMassML(existing);
        else
        {
            m_lc.GetMassMLPtr(existing)->SetMass(data.v[0]);
            m_lc.GetMassMLPtr(existing)->SetName(data.name);
            m_def.memberMass = data.v[0];
        }
    }
    else if (data.v[0] != 0.0)
    {
        m_lc.AddMassML(new CMassML(&m_lc, m_lc.GetMassMLCount(), data.name, member, data.v[0]));
        m_def.memberMass = data.v[0];
    }
    out.checkpoint = true;
    return out;
}

// ---- temperature loads -----------------------------------------------------------------------

SLoadEditOutcome CLoadEditor::TempPress(const CdRect& pick, bool modifier)
{
    // Temperatures are placed by selecting members, just as member masses are, so press and box
    // reuse those handlers.
    return MemberMassPress(pick, modifier);
}

SLoadEditOutcome CLoadEditor::TempBox(const CdRect& box, bool crossing)
{
    return MemberMassBox(box, crossing);
}

namespace
{
int TempOn(const CLoadCase& lc, int member)
{
    // Returns the last temperature on the member, or −1.
    int last = -1;
    for (int i = 0; i < lc.GetTempMLCount(); ++i)
        if (lc.GetTempMLPtr(i)->GetMember()->GetIndex() == member)
            last = i;
    return last;
}
} // namespace

SLoadEditOutcome CLoadEditor::TempClick(const CdRect& pick)
{
    SLoadEditOutcome out;
    const int mi = LastMemberUnderBox(m_system, pick);
    if (mi < 0)
    {
        out.selection = DeselectMembers();
        return out;
    }
    CMember* member = m_system.GetMemberAt(mi);
    auto add = [&](CMember* m)
    { m_lc.AddTempML(new CTempML(&m_lc, m_lc.GetTempMLCount(), CString(), m, m_def.tempT, m_def.tempDTh)); };
    if (member->GetSelected())
    {
        // Same toggle as for member masses, with the default T and ΔT: the clicked member decides
        // for the whole selection.
        const bool had = TempOn(m_lc, mi) >= 0;
        for (int i = m_lc.GetTempMLCount() - 1; i >= 0; --i)
            if (m_lc.GetTempMLPtr(i)->GetObject()->GetSelected())
                m_lc.RemoveTempML(i);
        if (!had)
            for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
                if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); m->GetSelected())
                    add(m);
        out.checkpoint = true;
        return out;
    }
    if (DeselectMembers())
    {
        out.selection = true;
        return out;
    }
    if (const int t = TempOn(m_lc, mi); t >= 0)
        m_lc.RemoveTempML(t);
    else
        add(member);
    out.checkpoint = true;
    return out;
}

SLoadEditOutcome CLoadEditor::TempRight(const CdRect& pick)
{
    SLoadEditOutcome out;
    const int mi = LastMemberUnderBox(m_system, pick);
    if (mi < 0)
    {
        out.selection = DeselectMembers();
        return out;
    }
    CMember* member = m_system.GetMemberAt(mi);
    if (member->GetSelected())
    {
        SLoadDialogData data;
        // The dialog shows the defaults, replaced by the first selected member's values.
        data.v[0] = m_def.tempT;
        data.v[1] = m_def.tempDTh;
        bool first = true;
        for (int i = 0; i < m_lc.GetTempMLCount(); ++i)
        {
            CTempML* t = m_lc.GetTempMLPtr(i);
            if (!t->GetObject()->GetSelected())
                continue;
            if (first)
            {
                data.v[0] = t->GetT();
                data.v[1] = t->GetDTh();
            }
            else
            {
                // Each value's has flag clears once any selected temperature differs in it.
                data.has[0] = data.has[0] && t->GetT() == data.v[0];
                data.has[1] = data.has[1] && t->GetDTh() == data.v[1];
            }
            first = false;
        }
        for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
            if (CMember* m = m_system.GetMemberAt(static_cast<int>(i)); m->GetSelected())
                AppendName(data.names, m->GetName());
        if (!Dialog(dlgTempMulti, data))
            return out;
        // Both values at 0 remove the temperatures of selected members. Otherwise, as with masses,
        // existing ones are updated and the selected members without one get a new one.
        if (AllZero(data.v, 2))
        {
            for (int i = m_lc.GetTempMLCount() - 1; i >= 0; --i)
                if (m_lc.GetTempMLPtr(i)->GetObject()->GetSelected())
                    m_lc.RemoveTempML(i);
        }
        else
        {
            std::vector<bool> open(m_system.GetMemberCount());
            for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
                open[i] = m_system.GetMemberAt(static_cast<int>(i))->GetSelected();
            for (int i = 0; i < m_lc.GetTempMLCount(); ++i)
                if (CTempML* t = m_lc.GetTempMLPtr(i); t->GetObject()->GetSelected())
                {
                    t->SetT(data.v[0]);
                    t->SetDTh(data.v[1]);
                    open[static_cast<std::size_t>(t->GetMember()->GetIndex())] = false;
                }
            for (UINT i = 0; i < m_system.GetMemberCount(); ++i)
                if (open[i])
                    m_lc.AddTempML(new CTempML(&m_lc, m_lc.GetTempMLCount(), CString(),
                                               m_system.GetMemberAt(static_cast<int>(i)), data.v[0],
                                               data.v[1]));
            m_def.tempT = data.v[0];
            m_def.tempDTh = data.v[1];
        }
        out.checkpoint = true;
        return out;
    }
    if (DeselectMembers())
    {
        out.selection = true;
        return out;
    }
    const int existing = TempOn(m_lc, mi);
    SLoadDialogData data;
    data.objectName = member->GetName();
    data.v[0] = existing >= 0 ? m_lc.GetTempMLPtr(existing)->GetT() : m_def.tempT;
    data.v[1] = existing >= 0 ? m_lc.GetTempMLPtr(existing)->GetDTh() : m_def.tempDTh;
    if (existing >= 0)
        data.name = *m_lc.GetTempMLPtr(existing)->GetName();
    if (!Dialog(dlgTemp, data))
        return out;
    // nonZero decides between removal and update or creation, and whether the defaults change. The
    // checkpoint is set whenever the dialog was confirmed.
    const bool nonZero = !AllZero(data.v, 2);
    if (existing >= 0)
    {
        if (nonZero)
        {
            CTempML* t = m_lc.GetTempMLPtr(existing);
            t->SetT(data.v[0]);
            t->SetDTh(data.v[1]);
            t->SetName(data.name);
        }
        else
            m_lc.RemoveTempML(existing);
    }
    else if (nonZero)
        m_lc.AddTempML(new CTempML(&m_lc, m_lc.GetTempMLCount(), data.name, member, data.v[0], data.v[1]));
    if (nonZero)
    {
        m_def.tempT = data.v[0];
        m_def.tempDTh = data.v[1];
    }
    out.checkpoint = true;
    return out;
}

// ---- support settlements -------------------------------------------------------------------------

bool CLoadEditor::DeselectSupports()
{
    // Clears both the selected supports and their settlements.
    bool any = false;
    for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
        if (CSupport* s = m_system.GetSupportAt(static_cast<int>(i)); s->GetSelected())
        {
            s->Deselect();
            any = true;
        }
    for (int i = 0; i < m_lc.GetSuppSettlementSLCount(); ++i)
        if (CSuppSettlementSL* s = m_lc.GetSuppSettlementSLPtr(i); s->GetSelected())
        {
            s->Deselect();
            any = true;
        }
    return any;
}

void CLoadEditor::SyncSettlements()
{
    // Makes each settlement's selection equal its support's. It is called after each change to
    // support selection so the two stay in step.
    for (int i = 0; i < m_lc.GetSuppSettlementSLCount(); ++i)
    {
        CSuppSettlementSL* s = m_lc.GetSuppSettlementSLPtr(i);
        s->SetSelected(s->GetObject()->GetSelected());
    }
}

int CLoadEditor::SettlementOf(int support) const
{
    // Returns the last settlement on the support, or −1.
    int last = -1;
    for (int i = 0; i < m_lc.GetSuppSettlementSLCount(); ++i)
        if (m_lc.GetSuppSettlementSLPtr(i)->GetObject()->GetIndex() == support)
            last = i;
    return last;
}

namespace
{
int LastSupportHit(const CSystem& system, const CdRect& pick)
{
    // Returns the last support whose node lies in the pick.
    int hit = -1;
    for (UINT i = 0; i < system.GetSupportCount(); ++i)
        if (IsPointInRect(NodePoint(*system.GetSupport(static_cast<int>(i))->GetNode()), pick))
            hit = static_cast<int>(i);
    return hit;
}
void Restraints(const IQSupport& s, SupportRestraintKind r[3])
{
    // Restraint kinds in the order x, z, rotation, matching the settlement's dX, dZ and dPhi.
    r[0] = s.GetRestraintX();
    r[1] = s.GetRestraintZ();
    r[2] = s.GetRestraintPhiY();
}
} // namespace

SLoadEditOutcome CLoadEditor::SettlePress(const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    // With the modifier held, a press does nothing. A press on a selected support keeps the
    // selection.
    if (modifier)
        return out;
    for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
        if (CSupport* s = m_system.GetSupportAt(static_cast<int>(i));
            s->GetSelected() && IsPointInRect(NodePoint(*s->GetNode()), pick))
            return out;
    out.selection = DeselectSupports();
    return out;
}

SLoadEditOutcome CLoadEditor::SettleBox(const CdRect& box)
{
    SLoadEditOutcome out;
    // Each support under the box toggles, and the settlements follow it.
    for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
        if (CSupport* s = m_system.GetSupportAt(static_cast<int>(i));
            IsPointInRect(NodePoint(*s->GetNode()), box))
        {
            s->GetSelected() = !s->GetSelected();
            out.selection = true;
        }
    SyncSettlements();
    return out;
}

SLoadEditOutcome CLoadEditor::SettleClick(const CdRect& pick, bool modifier)
{
    SLoadEditOutcome out;
    const int hit = LastSupportHit(m_system, pick);
    if (hit < 0)
    {
        // A click beside every support clears the selection unless the modifier is held.
        if (!modifier)
            out.selection = DeselectSupports();
        return out;
    }
    CSupport* support = m_system.GetSupportAt(hit);
    if (modifier)
    {
        support->GetSelected() = !support->GetSelected();
        SyncSettlements();
        out.selection = true;
        return out;
    }
    if (support->GetSelected())
    {
        // On a selected support that has a settlement, the settlements of all selected supports
        // are removed; otherwise the selection gets settlements.
        if (SettlementOf(hit) >= 0)
        {
            for (int i = m_lc.GetSuppSettlementSLCount() - 1; i >= 0; --i)
                if (m_lc.GetSuppSettlementSLPtr(i)->GetObject()->GetSelected())
                    m_lc.RemoveSuppSettlementSL(i);
            out.checkpoint = true;
            return out;
        }
        return SettleSelected(false);
    }
    bool anySelected = false;
    for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
        anySelected = anySelected || m_system.GetSupportAt(static_cast<int>(i))->GetSelected();
    if (anySelected)
    {
        DeselectSupports();
        out.selection = true;
        return out;
    }
    // With nothing selected, a click removes the support's settlement, or adds one.
    if (const int s = SettlementOf(hit); s >= 0)
    {
        m_lc.RemoveSuppSettlementSL(s);
        out.checkpoint = true;
        return out;
    }
    return SettleOne(hit, false);
}

SLoadEditOutcome CLoadEditor::SettleOne(int support, bool fromRight)
{
    SLoadEditOutcome out;
    CSupport* s = m_system.GetSupportAt(support);
    SupportRestraintKind r[3];
    Restraints(*s, r);
    bool enable[3];
    bool allAllowed = true, anyAllowed = false;
    for (int c = 0; c < 3; ++c)
    {
        // A component is enabled for restraint kinds 1 and 2. allAllowed fails when a nonzero
        // default falls on a disabled component. Example: enable (true, true, false) with a
        // nonzero default rotation makes a click open the dialog.
        enable[c] = r[c] == 1 || r[c] == 2;
        anyAllowed = anyAllowed || enable[c];
        if (m_def.settle[c] != 0.0 && !enable[c])
            allAllowed = false;
    }
    // A plain click adds the settlement without a dialog when all nonzero defaults are placeable.
    if (!fromRight && allAllowed)
    {
        m_lc.AddSuppSettlementSL(new CSuppSettlementSL(&m_lc, m_lc.GetSuppSettlementSLCount(), CString(), s,
                                                       m_def.settle[0], m_def.settle[1], m_def.settle[2]));
        out.checkpoint = true;
        return out;
    }
    if (fromRight && !anyAllowed)
    {
        Message(kNoCommonDof, kSettlementImpossible);
        return out;
    }
    SLoadDialogData data;
    std::copy(enable, enable + 3, data.enable);
    std::copy(m_def.settle, m_def.settle + 3, data.v);
    data.objectName = s->GetName();
    if (!Dialog(dlgSettle, data))
        return out;
    bool any = false;
    for (int c = 0; c < 3; ++c)
    {
        // Disabled components are forced to 0. A settlement is added only when some value stays
        // nonzero, and only then do its values become defaults.
        if (!enable[c])
            data.v[c] = 0.0;
        any = any || data.v[c] != 0.0;
    }
    if (any)
    {
        m_lc.AddSuppSettlementSL(new CSuppSettlementSL(&m_lc, m_lc.GetSuppSettlementSLCount(), data.name, s,
                                                       data.v[0], data.v[1], data.v[2]));
        std::copy(data.v, data.v + 3, m_def.settle);
    }
    // The checkpoint is set whenever the dialog was confirmed, even when nothing was added.
    out.checkpoint = true;
    return out;
}

SLoadEditOutcome CLoadEditor::SettleMultiDialog(const bool enable[3], SLoadDialogData& data)
{
    SLoadEditOutcome out;
    std::copy(enable, enable + 3, data.enable);
    for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
        if (CSupport* s = m_system.GetSupportAt(static_cast<int>(i)); s->GetSelected())
            AppendName(data.names, s->GetName());
    if (!Dialog(dlgSettleMulti, data))
        return out;
    bool some = false;
    // some holds when any enabled component has a value.
    for (int c = 0; c < 3; ++c)
        some = some || (enable[c] && data.has[c]);
    if (some)
    {
        // Selected supports without a settlement get a zero one first, so each selected support
        // then has one to write into.
        for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
            if (CSupport* s = m_system.GetSupportAt(static_cast<int>(i));
                s->GetSelected() && SettlementOf(static_cast<int>(i)) < 0)
                m_lc.AddSuppSettlementSL(new CSuppSettlementSL(&m_lc, m_lc.GetSuppSettlementSLCount(),
                                                               CString(), s, 0.0, 0.0, 0.0));
        for (int i = 0; i < m_lc.GetSuppSettlementSLCount(); ++i)
        {
            CSuppSettlementSL* l = m_lc.GetSuppSettlementSLPtr(i);
            if (!l->GetObject()->GetSelected())
                continue;
            if (enable[0] && data.has[0])
                l->SetDX(data.v[0]);
            if (enable[1] && data.has[1])
                l->SetDZ(data.v[1]);
            if (enable[2] && data.has[2])
                l->SetDPhi(data.v[2]);
        }
        // The sweep removes every all-zero settlement, including zero ones just added whose fields
        // stayed empty or 0.
        for (int i = m_lc.GetSuppSettlementSLCount() - 1; i >= 0; --i)
        {
            CSuppSettlementSL* l = m_lc.GetSuppSettlementSLPtr(i);
            if (l->GetDX() == 0.0 && l->GetDZ() == 0.0 && l->GetDPhi() == 0.0)
                m_lc.RemoveSuppSettlementSL(i);
        }
        // Selects the new settlements together with their supports.
        SyncSettlements();
        for (int c = 0; c < 3; ++c)
            if (enable[c] && data.has[c])
                m_def.settle[c] = data.v[c];
    }
    out.checkpoint = true;
    return out;
}

SLoadEditOutcome CLoadEditor::SettleSelected(bool fromRight)
{
    SLoadEditOutcome out;
    // A component stays enabled only when every selected support has restraint kind 1 there.
    bool enable[3] = {true, true, true};
    for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
        if (CSupport* s = m_system.GetSupportAt(static_cast<int>(i)); s->GetSelected())
        {
            SupportRestraintKind r[3];
            Restraints(*s, r);
            for (int c = 0; c < 3; ++c)
                enable[c] = enable[c] && r[c] == 1;
        }
    if (!enable[0] && !enable[1] && !enable[2])
    {
        Message(kNoCommonDof, kSettlementImpossible);
        return out;
    }
    SLoadDialogData data;
    std::copy(m_def.settle, m_def.settle + 3, data.v);
    if (!fromRight)
    {
        // direct holds when no nonzero default falls on a disabled component. The settlements of
        // selected supports are then replaced by default ones without a dialog.
        bool direct = true;
        for (int c = 0; c < 3; ++c)
            if (!enable[c] && m_def.settle[c] != 0.0)
                direct = false;
        if (direct)
        {
            for (int i = m_lc.GetSuppSettlementSLCount() - 1; i >= 0; --i)
                if (m_lc.GetSuppSettlementSLPtr(i)->GetObject()->GetSelected())
                    m_lc.RemoveSuppSettlementSL(i);
            for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
                if (CSupport* s = m_system.GetSupportAt(static_cast<int>(i)); s->GetSelected())
                    m_lc.AddSuppSettlementSL(new CSuppSettlementSL(&m_lc, m_lc.GetSuppSettlementSLCount(),
                                                                   CString(), s, m_def.settle[0],
                                                                   m_def.settle[1], m_def.settle[2]));
            SyncSettlements();
            out.checkpoint = true;
            return out;
        }
    }
    else
    {
        // From a right click, the dialog starts from the selected settlements; has[c] clears where
        // they differ, and the defaults remain when there are none.
        bool first = true;
        for (int i = 0; i < m_lc.GetSuppSettlementSLCount(); ++i)
        {
            CSuppSettlementSL* l = m_lc.GetSuppSettlementSLPtr(i);
            if (!l->GetObject()->GetSelected())
                continue;
            const double v[3] = {l->GetDX(), l->GetDZ(), l->GetDPhi()};
            if (first)
                std::copy(v, v + 3, data.v);
            else
                for (int c = 0; c < 3; ++c)
                    data.has[c] = data.has[c] && v[c] == data.v[c];
            first = false;
        }
    }
    return SettleMultiDialog(enable, data);
}

SLoadEditOutcome CLoadEditor::SettleRight(const CdRect& pick)
{
    SLoadEditOutcome out;
    const int hit = LastSupportHit(m_system, pick);
    // A right click beside every support clears the selection and always reports a selection
    // change.
    if (hit < 0)
    {
        DeselectSupports();
        out.selection = true;
        return out;
    }
    CSupport* support = m_system.GetSupportAt(hit);
    if (support->GetSelected())
        return SettleSelected(true);
    bool anySelected = false;
    for (UINT i = 0; i < m_system.GetSupportCount(); ++i)
        anySelected = anySelected || m_system.GetSupportAt(static_cast<int>(i))->GetSelected();
    if (anySelected)
    {
        DeselectSupports();
        out.selection = true;
        return out;
    }
    const int existing = SettlementOf(hit);
    // A support without a settlement gets one through SettleOne's dialog.
    if (existing < 0)
        return SettleOne(hit, true);
    CSuppSettlementSL* l = m_lc.GetSuppSettlementSLPtr(existing);
    SupportRestraintKind r[3];
    Restraints(*support, r);
    SLoadDialogData data;
    for (int c = 0; c < 3; ++c)
        data.enable[c] = r[c] == 1 || r[c] == 2;
    data.v[0] = l->GetDX();
    data.v[1] = l->GetDZ();
    data.v[2] = l->GetDPhi();
    data.name = *l->GetName();
    data.objectName = support->GetName();
    if (!Dialog(dlgSettle, data))
        return out;
    bool any = false;
    for (int c = 0; c < 3; ++c)
    {
        if (!data.enable[c])
            data.v[c] = 0.0;
        any = any || data.v[c] != 0.0;
    }
    // Any nonzero value updates the settlement and the defaults; otherwise the settlement is
    // removed.
    if (any)
    {
        l->SetDX(data.v[0]);
        l->SetDZ(data.v[1]);
        l->SetDPhi(data.v[2]);
        l->SetName(data.name);
        std::copy(data.v, data.v + 3, m_def.settle);
    }
    else
        m_lc.RemoveSuppSettlementSL(existing);
    out.checkpoint = true;
    return out;
}
