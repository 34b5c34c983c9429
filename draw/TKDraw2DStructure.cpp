// The structure layer: origin, members with their labels and bedding springs,
// linkage symbols, timber joints, supports, nodes and plastic hinges, in this
// order so that later items cover earlier ones.

#include "draw/TKDraw2D.h"

#include "draw/GdiSelection.h"
#include "loads/SysHelper.h"
#include "model/CrossSection.h"
#include "model/Geometry.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQMomentPlasticHinge.h"
#include "model/IQNode.h"
#include "model/IQNormalForcePlasticHinge.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/IQTimberJoint.h"
#include "model/Material.h"
#include "model/TimberJointData.h"
#include "numerics/Compare.h"
#include "platform/core/NumberFormat.h"

#include <cmath>
#include <vector>

namespace
{
// π from acos(-1), used for every half and quarter turn in this file.
const double kPi = std::acos(-1.0);

// Number, name and coordinates of a node as its label shows them.
CString NodeLabelText(const IQNode* node, const SDisplayOptions& options)
{
    // Parts come in the order number, name, coordinates; only the name ends with a line break, so
    // a number and a name share a line, and the text stays empty when all three options are off.
    CString text;
    if (options.bNodeNumbers)
        text.AppendFormat("[ %d ]", node->GetIndex());
    if (options.bNodeNames)
    {
        text += node->GetName();
        text += "\n";
    }
    if (options.bNodeCoordinates)
        text.AppendFormat("( %s, %s )", FormatFixedUnsignedZero(node->GetX(), 3, 5).c_str(), FormatFixedUnsignedZero(node->GetZ(), 3, 5).c_str());
    return text;
}

// Class, name and (when turned) angle of a cross-section.
CString SectionText(const CCrossSection* section)
{
    // A null section gives an empty text, so a member end without a section adds nothing to the
    // lower label.
    CString text;
    if (!section)
        return text;
    text += section->GetProfileClass();
    text += " ";
    text += section->GetProfileName();
    // The angle counts as turned only when its magnitude exceeds 2^-52; it is then converted from
    // radians to degrees, so π/2 shows as 90.
    if (std::fabs(section->GetAngle()) > std::ldexp(1.0, -52))
        text.AppendFormat(" %s°", FormatFixedUnsignedZero(section->GetAngle() * 180.0 / kPi, 1).c_str());
    return text;
}

bool IsConcreteMaterial(const CMaterial* material)
{
    // True only for a non-null material whose norm name equals this exact string; DrawMember adds
    // extra leading line breaks to its labels when this holds.
    return material && material->GetNormName() == "B4700";
}

int Kind(SupportRestraintKind kind)
{
    // Maps one restraint to a base-3 digit: fixed 1, elastic 2, anything else 0.
    return kind == kRestraintFixed ? 1 : kind == kRestraintElastic ? 2 : 0;
}
} // namespace

// Scans the whole member list on every call; DrawStructure, DrawLinkages and DrawPlasticHinges
// call it per item when only the selection is drawn.
bool CTKDraw2D::IsNodeOfSelectedMember(int node, IQSystem* system)
{
    const int count = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < count; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (!member->GetSelected())
            continue;
        if (member->GetStartNode()->GetIndex() == node || member->GetEndNode()->GetIndex() == node)
            return true;
    }
    return false;
}

int CTKDraw2D::GetRestraintCode(const IQLinkage* linkage)
{
    // Packs the three restraints into one base-3 number from 0 to 26: X is the ones digit, Z the
    // threes, rotation the nines. Example: X and rotation fixed with Z free gives 1 + 0 + 9 = 10.
    return Kind(linkage->GetRestraintX()) + 3 * Kind(linkage->GetRestraintZ()) +
           9 * Kind(linkage->GetRestraintPhiY());
}

void CTKDraw2D::DrawStructure(CDC* dc, IQSystem* system)
{
    const bool selectedOnly = m_options.bSelectedOnly;
    if (m_options.bOrigin)
    {
        CdPoint origin;
        WorldToDevice(&origin, 0.0, 0.0);
        DrawOrigin(dc, origin, m_consts.m_clrStructure);
    }
    // Each node is labelled once: at the first member end drawn there, or
    // by the node itself when no member labelled it.
    m_nodeLabelled.assign(system->GetNodeCount(), false);
    // Clears the flags whenever DrawStructure leaves, by either return, so TakeNodeLabel called
    // outside this pass finds an empty vector and lets every label through.
    struct SForget
    {
        std::vector<bool>& flags;
        ~SForget() { flags.clear(); }
    } forget{m_nodeLabelled};
    const int memberCount = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < memberCount; ++i)
    {
        IQMember* member = system->GetMember(i);
        // In selection mode unselected members get neither line nor labels, so their end nodes
        // stay unclaimed for DrawNode.
        if (!selectedOnly || member->GetSelected())
            DrawMember(dc, member);
    }
    // Members-only mode stops here: linkages, timber joints, supports, node dots and plastic
    // hinges are left out.
    if (m_options.bMembersOnly)
        return;
    DrawLinkages(dc, system);
    const int jointCount = static_cast<int>(system->GetTimberJointCount());
    for (int i = 0; i < jointCount; ++i)
    {
        IQTimberJoint* joint = system->GetTimberJoint(i);
        // A timber joint is shown when either of its two members is selected.
        if (!selectedOnly || joint->GetMember1()->GetSelected() || joint->GetMember2()->GetSelected())
            DrawTimberJoint(dc, joint);
    }
    const int supportCount = static_cast<int>(system->GetSupportCount());
    for (int i = 0; i < supportCount; ++i)
    {
        IQSupport* support = system->GetSupport(i);
        // A support counts as selected when its node is an end of some selected member.
        if (!selectedOnly || IsNodeOfSelectedMember(support->GetNode()->GetIndex(), system))
            DrawSupport(dc, support);
    }
    CSysHelper* helper = system->GetSysHelper();
    const int nodeCount = static_cast<int>(system->GetNodeCount());
    for (int i = 0; i < nodeCount; ++i)
    {
        IQNode* node = system->GetNode(i);
        bool collinear = false;
        if (helper)
        {
            const CArray<double>& angles = helper->GetNodeAngles(i);
            // A node lies straight on a line when the helper lists exactly two member directions
            // half a turn apart, such as 0 and π; DrawNode then still marks it.
            collinear = angles.GetSize() == 2 &&
                        DblEqual(AngleModTwoPi(angles[1] + kPi), AngleModTwoPi(angles[0]));
        }
        if (!selectedOnly || IsNodeOfSelectedMember(i, system))
            DrawNode(dc, node, collinear);
    }
    DrawPlasticHinges(dc, system);
}

bool CTKDraw2D::TakeNodeLabel(const IQNode* node)
{
    // An index outside the flag vector, as every index is when the vector is empty outside
    // DrawStructure, always gets a label; inside the pass only the first caller for a node gets
    // true.
    const auto index = static_cast<std::size_t>(node->GetIndex());
    if (index >= m_nodeLabelled.size())
        return true;
    if (m_nodeLabelled[index])
        return false;
    m_nodeLabelled[index] = true;
    return true;
}

void CTKDraw2D::DrawMember(CDC* dc, IQMember* member)
{
    const CdPoint p1 = NodePoint(member->GetStartNode());
    const CdPoint p2 = NodePoint(member->GetEndNode());
    COLORREF colour;
    // Colour precedence is selection, then inactive, cable, bedded, and the diagram colour for any
    // other member; the same colour goes to the springs and both member labels.
    if (member->GetSelected())
        colour = m_consts.m_clrLabel.crSelected;
    else if (!member->GetActive())
        colour = m_consts.m_clrMember.crMemberInactive;
    else if (member->IsCable())
        colour = m_consts.m_clrMember.crCable;
    else if (member->IsOnElasticFoundation())
        colour = m_consts.m_clrMember.crBedded;
    else
        colour = m_consts.m_clrDiagram;

    DrawMemberLine(dc, p1, p2, colour, member->IsCable());

    const int parts = member->GetPartsNumber();
    // Springs sit only at inner division points: with 4 parts they go at 1/4, 1/2 and 3/4 of the
    // member; 0 or 1 part draws none.
    if (member->IsOnElasticFoundation() && parts > 1)
        for (int k = 1; k < parts; ++k)
            DrawBeddingSpring(dc, p1 + (p2 - p1) * (static_cast<double>(k) / parts), member->GetAlphaY(), colour);

    const CMaterial* material = member->GetMaterial();
    const bool concrete = IsConcreteMaterial(material);

    CString upper;
    if (m_options.bMemberNumbers)
        upper.AppendFormat("[ %d ]", member->GetIndex());
    if (m_options.bMemberNames)
    {
        upper += member->GetName();
        upper += "\n";
    }
    if (m_options.bMemberAngle)
        upper.AppendFormat(" %s°\n", FormatFixedUnsignedZero(member->GetAlphaY() * 180.0 / kPi, 2).c_str());
    if (m_options.bMaterial && material)
        upper += material->GetQuality();
    // With design values on, a non-empty upper label is pushed up by one leading blank line, or by
    // two for a material IsConcreteMaterial accepts.
    if (m_options.bDesignValues && !upper.IsEmpty())
    {
        upper = CString("\n") + upper;
        if (concrete)
            upper = CString("\n") + upper;
    }

    // Both member labels get the same two points, the start node and the point two thirds along
    // the member; they differ only in vertical alignment.
    const CdPoint a = p1 + (p2 - p1) * (2.0 / 3.0);
    DrawMemberLabel(dc, p1, a, upper, TA_CENTER | TA_BOTTOM, m_consts.m_fontDesign, colour);

    CString lower;
    if (m_options.bMemberLength)
        lower.AppendFormat(" %.3f m\n", member->GetLength());
    if (m_options.bCrossSections)
    {
        const CString s1 = SectionText(member->GetStartCrossSection());
        const CString s2 = SectionText(member->GetEndCrossSection());
        lower += s1;
        // The end section is appended only when its text differs, so a uniform member shows one
        // section and a varying one shows "start - end".
        if (s2 != s1)
        {
            lower += " - ";
            lower += s2;
        }
    }
    // The lower label gets a leading blank line only for the accepted material, not for every
    // design-value display.
    if (m_options.bDesignValues && !lower.IsEmpty() && concrete)
        lower = CString("\n") + lower;
    DrawMemberLabel(dc, p1, a, lower, TA_CENTER | TA_TOP, m_consts.m_fontDesign, colour);

    const double alpha = member->GetAlphaY();
    // The start node label is left-aligned at the start and the end node label right-aligned at
    // the end, both turned by the member angle; TakeNodeLabel limits each node to one label per
    // pass.
    if (TakeNodeLabel(member->GetStartNode()))
        DrawLeaderLabel(dc, p1, alpha, NodeLabelText(member->GetStartNode(), m_options), TA_LEFT | TA_BOTTOM,
                        m_consts.m_clrLabel.crNode);
    if (TakeNodeLabel(member->GetEndNode()))
        DrawLeaderLabel(dc, p2, alpha, NodeLabelText(member->GetEndNode(), m_options), TA_RIGHT | TA_BOTTOM,
                        m_consts.m_clrLabel.crNode);
}

void CTKDraw2D::DrawNode(CDC* dc, IQNode* node, bool collinear)
{
    const bool selected = node->GetSelected();
    // A node with members gets a dot only when it is selected or lies straight between two
    // members; a node without members always gets one.
    if (node->HasMembers() && !selected && !collinear)
        return;
    const CdPoint p = NodePoint(node);
    DrawDot(dc, p, selected ? m_consts.m_clrLabel.crSelected : m_consts.m_clrLabel.crNode);
    if (TakeNodeLabel(node))
        DrawLeaderLabel(dc, p, 0.0, NodeLabelText(node, m_options), TA_RIGHT | TA_BOTTOM, m_consts.m_clrLabel.crNode);
}

double CTKDraw2D::MemberDirectionAt(IQSystem* system, const IQNode* node, bool* found)
{
    *found = false;
    // found stays false and 0 is returned when there is no system, helper or node, or the helper
    // lists no angles for the node; otherwise the first listed angle is the direction.
    CSysHelper* helper = system ? system->GetSysHelper() : nullptr;
    if (!helper || !node)
        return 0.0;
    const CArray<double>& angles = helper->GetNodeAngles(node->GetIndex());
    if (angles.GetSize() == 0)
        return 0.0;
    *found = true;
    return angles[0];
}

void CTKDraw2D::DrawLinkages(CDC* dc, IQSystem* system)
{
    CSysHelper* helper = system->GetSysHelper();
    if (!helper)
        return;
    // One flag per helper point, so symbols marked as drawn at a point are not repeated for
    // further linkages sharing it.
    std::vector<bool> visited(static_cast<std::size_t>(helper->GetPointCount()), false);
    const COLORREF joint = m_consts.m_aLinkage.crJoint;
    const COLORREF linkage = m_consts.m_aLinkage.crLinkage;
    const int count = static_cast<int>(system->GetLinkageCount());
    for (int i = 0; i < count; ++i)
    {
        const IQLinkage* link = system->GetLinkage(i);
        const IQNode* n0 = link->GetNode0();
        const IQNode* n1 = link->GetNode1();
        // Linkages whose nodes differ in X or Z, compared exactly, go to DrawRemoteLinkage and
        // skip every point-based symbol below.
        if (n0->GetX() != n1->GetX() || n0->GetZ() != n1->GetZ())
        {
            DrawRemoteLinkage(dc, link);
            continue;
        }
        const int f = helper->GetNodePoint(n0->GetIndex());
        // In selection mode the point is kept when any node sharing it ends a selected member.
        if (m_options.bSelectedOnly)
        {
            bool any = false;
            const CArray<int>& nodes = helper->GetPointNodes(f);
            for (int k = 0; k < nodes.GetSize() && !any; ++k)
                any = IsNodeOfSelectedMember(nodes[k], system);
            if (!any)
                continue;
        }
        const CdPoint p = NodePoint(n0);
        const CSysHelper::SPGInfo& info = helper->GetPointInfo(f);
        const int m0 = static_cast<int>(n0->GetMemberCount());
        const int m1 = static_cast<int>(n1->GetMemberCount());
        // A symbol that needs the member direction at a node without members
        // is left out: there is no direction to draw it in.
        bool found0 = false, found1 = false;
        const double d0 = MemberDirectionAt(system, n0, &found0);
        const double d1 = MemberDirectionAt(system, n1, &found1);
        // A proxy into the vector<bool>: assigning to it sets the point's flag inside visited.
        std::vector<bool>::reference seen = visited[static_cast<std::size_t>(f)];
        // Branch order: a moment hinge wins over a rigid XZ coupling, that over several linkages
        // at one point, and only then is the linkage's own restraint code used.
        if (info.momentHinge)
        {
            if (!seen)
                DrawHingeCircle(dc, p, joint);
            seen = true;
        }
        else if (info.rigidXZ)
        {
            // A point already marked skips the rigid-XZ symbols entirely.
            if (seen)
                continue;
            // One member at n0 gives a half hinge along n0's direction; two members at both nodes
            // give a ring, marked visited; otherwise n1's direction is used. Half hinges leave the
            // flag unset, so they can be drawn again for another linkage at the point.
            if (m0 == 1)
            {
                if (found0)
                    DrawHalfHinge(dc, p, d0, joint);
            }
            else if (m0 == 2 && m1 == 2)
            {
                DrawRingHinge(dc, p, linkage);
                seen = true;
            }
            else if (found1)
                DrawHalfHinge(dc, p, d1, joint);
        }
        else if (helper->GetPointLinkages(f).GetSize() > 1)
        {
            if (!seen)
                DrawSquareSymbol(dc, p, linkage);
            seen = true;
        }
        else
        {
            const int code = GetRestraintCode(link);
            switch (code)
            {
            case 0: break;
            // Code 4 is X and Z fixed with rotation free.
            case 4:
                if (m0 == 1 && found0)
                    DrawHalfHinge(dc, p, d0, joint);
                else if (m0 != 1 && found1)
                    DrawHalfHinge(dc, p, d1, joint);
                break;
            case 10:
            case 12:
            {
                // Code 10 leaves Z free and turns the release a quarter turn from the linkage
                // angle; code 12 leaves X free and uses the linkage angle itself.
                const double rho = code == 10 ? link->GetAlphaY() + kPi / 2.0 : link->GetAlphaY();
                if (m0 == 1 && found0)
                    DrawReleaseSymbol(dc, p, d0, rho, joint);
                else if (m0 != 1 && m1 == 1 && found1)
                    DrawReleaseSymbol(dc, p, d1, rho, joint);
                else if (m0 != 1 && m1 != 1)
                    DrawSquareSymbol(dc, p, joint);
                break;
            }
            // Every other code, including any with an elastic digit, gets a square in a separate
            // fixed colour.
            default: DrawSquareSymbol(dc, p, RGB(128, 0, 0)); break;
            }
        }
    }
}

void CTKDraw2D::DrawHingeCircle(CDC* dc, const CdPoint& point, COLORREF colour)
{
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLinkage.dJointPenWidth), colour);
    CSelectBrush brush(dc, m_consts.m_aLinkage.crJointFill);
    // The radius follows SymbolScale, so the circle grows with the symbol size.
    const double r = m_consts.m_aLinkage.dJointRadius * SymbolScale();
    dc->Ellipse(CdPoint(point.x - r, point.y - r).ToCPoint().x, CdPoint(point.x - r, point.y - r).ToCPoint().y,
                CdPoint(point.x + r, point.y + r).ToCPoint().x, CdPoint(point.x + r, point.y + r).ToCPoint().y);
}

void CTKDraw2D::DrawRingHinge(CDC* dc, const CdPoint& point, COLORREF colour)
{
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLinkage.dJointPenWidth), colour);
        CSelectBrush brush(dc, m_consts.m_aLinkage.crJointFill);
        const double r = m_consts.m_aLinkage.dRingRadius * SymbolScale();
        const CPoint a = CdPoint(point.x - r, point.y - r).ToCPoint();
        const CPoint b = CdPoint(point.x + r, point.y + r).ToCPoint();
        dc->Ellipse(a.x, a.y, b.x, b.y);
    }
    // The dot is drawn after the ring's pen and brush are released, so it sits on top of the ring.
    DrawDot(dc, point, colour);
}

void CTKDraw2D::DrawHalfHinge(CDC* dc, const CdPoint& point, double direction, COLORREF colour)
{
    // The circle centre lies dHalfHingeDistance from the node along the member direction; as
    // throughout this file, Place gets the negated angle.
    const CdPoint c = Place(m_consts.m_aLinkage.dHalfHingeDistance, 0.0, -direction, point);
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLinkage.dHalfHingePenWidth), colour);
        CSelectBrush brush(dc, RGB(255, 255, 255));
        const double r = m_consts.m_aLinkage.dHalfHingeRadius * SymbolScale();
        const CPoint a = CdPoint(c.x - r, c.y - r).ToCPoint();
        const CPoint b = CdPoint(c.x + r, c.y + r).ToCPoint();
        dc->Ellipse(a.x, a.y, b.x, b.y);
    }
    DrawDot(dc, point, colour);
}

void CTKDraw2D::DrawReleaseSymbol(CDC* dc, const CdPoint& point, double memberDirection, double releaseDirection,
                                  COLORREF colour)
{
    // Angles are reduced before comparing: a release along or against the member gives a sleeve
    // pointing that way, any other gives parallel lines.
    const double b = AngleModTwoPi(memberDirection);
    const double c = AngleModTwoPi(releaseDirection);
    const double c2 = AngleModTwoPi(releaseDirection + kPi);
    if (DblEqual(b, c))
        DrawSleeveSymbol(dc, point, c, colour);
    else if (DblEqual(b, c2))
        DrawSleeveSymbol(dc, point, c2, colour);
    else
    {
        // Chooses the release direction or its opposite from the turn between b and c. Example:
        // member at 0 with release at π/2 gives t = 0 and keeps π/2; release at 3π/2 gives t = π,
        // takes c2, which reduces to π/2 again.
        const double t = AngleModTwoPi(kPi / 2.0 + b - c);
        DrawParallelLinesSymbol(dc, point, (t >= kPi / 2.0 && t < 3.0 * kPi / 2.0) ? c2 : c, colour);
    }
}

void CTKDraw2D::DrawParallelLinesSymbol(CDC* dc, const CdPoint& point, double direction, COLORREF colour)
{
    const double l = m_consts.m_aLinkage.dReleaseHalfLength;
    const double h = m_consts.m_aLinkage.dJointPenWidth / 2.0;
    const double g = m_consts.m_aLinkage.dReleaseGap;
    // A band 2l long from half the pen width out to the gap, filled white with no outline to blank
    // whatever lies under it before its two long edges are stroked.
    const CPoint quad[4] = {Place(-l, h, -direction, point).ToCPoint(), Place(l, h, -direction, point).ToCPoint(),
                            Place(l, g, -direction, point).ToCPoint(), Place(-l, g, -direction, point).ToCPoint()};
    {
        CSelectPen pen(dc, PS_NULL, 0, colour);
        CSelectBrush brush(dc, RGB(255, 255, 255));
        dc->Polygon(quad, 4);
    }
    // The dot comes between the fill and the edges, so the edges stay on top.
    DrawDot(dc, point, colour);
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLinkage.dJointPenWidth), colour);
    dc->MoveTo(quad[0]);
    dc->LineTo(quad[1]);
    dc->MoveTo(quad[3]);
    dc->LineTo(quad[2]);
}

void CTKDraw2D::DrawSleeveSymbol(CDC* dc, const CdPoint& point, double direction, COLORREF colour)
{
    const double h = m_consts.m_aLinkage.dJointPenWidth / 2.0;
    const double w = m_consts.m_aLinkage.dSleeveHalfWidth;
    const double e = m_consts.m_aLinkage.dSleeveDepth;
    const double r0 = m_consts.m_aLinkage.dSleeveRodStart;
    const double r = m_consts.m_aLinkage.dSleeveRodLength;
    // A box from half the pen width to the depth along the axis, 2w wide, filled white first to
    // hide the member line inside it.
    const CPoint box[4] = {Place(h, -w, -direction, point).ToCPoint(), Place(e, -w, -direction, point).ToCPoint(),
                           Place(e, w, -direction, point).ToCPoint(), Place(h, w, -direction, point).ToCPoint()};
    {
        CSelectPen pen(dc, PS_NULL, 0, colour);
        CSelectBrush brush(dc, RGB(255, 255, 255));
        dc->Polygon(box, 4);
    }
    DrawDot(dc, point, colour);
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLinkage.dJointPenWidth), colour);
    // Open polyline: the side near the node is closed and the far side at e stays open, giving a U
    // shape.
    const CPoint bracket[4] = {box[1], box[0], box[3], box[2]};
    dc->Polyline(bracket, 4);
    // The rod runs on the axis from r0 to r0 + r.
    dc->MoveTo(Place(r0, 0.0, -direction, point).ToCPoint());
    dc->LineTo(Place(r0 + r, 0.0, -direction, point).ToCPoint());
}

void CTKDraw2D::DrawRemoteLinkage(CDC* dc, const IQLinkage* linkage)
{
    const CdPoint p0 = NodePoint(linkage->GetNode0());
    const CdPoint p1 = NodePoint(linkage->GetNode1());
    // Compared as drawn points: nodes that meet on screen get no symbol here.
    if (p0 != p1)
        DrawSquareSymbol(dc, (p0 + p1) / 2.0, RGB(0, 255, 0));
}

void CTKDraw2D::DrawTimberJoint(CDC* dc, IQTimberJoint* joint)
{
    const CdPoint p = NodePoint(joint->GetJointNode());
    const COLORREF colour = joint->GetSelected() ? m_consts.m_clrLabel.crSelected : m_consts.m_aLinkage.crTimberJoint;
    DrawSquareSymbol(dc, p, colour);
    // Without results only the square is drawn.
    const CTimberJointR1* r = joint->GetResults();
    if (!r)
        return;
    // %f prints each stiffness with six decimals.
    const CString text =
        CString::Formatted("N=%f\nQ=%f\nM=%f", r->GetStiffnessN(), r->GetStiffnessQ(), r->GetStiffnessM());
    DrawLabel(dc, p, 0.0, text, TA_LEFT | TA_TOP, m_consts.m_fontForceLabel, colour);
}

void CTKDraw2D::DrawPlasticHinges(CDC* dc, IQSystem* system)
{
    const COLORREF colour = m_consts.m_clrPlasticHinge;
    auto place = [&](const IQNode* a, const IQNode* b, double& d, bool& shown) {
        // Shown when the selection filter is off or either node ends a selected member.
        shown = !m_options.bSelectedOnly || (a && IsNodeOfSelectedMember(a->GetIndex(), system)) ||
                (b && IsNodeOfSelectedMember(b->GetIndex(), system));
        d = 0.0;
        bool found = false;
        if (a && a->HasMembers())
        {
            const double da = MemberDirectionAt(system, a, &found);
            if (found)
                d = da;
        }
        // The direction at b replaces the one at a when both are found; with neither, d stays 0.
        if (b && b->HasMembers())
        {
            const double db = MemberDirectionAt(system, b, &found);
            if (found)
                d = db;
        }
    };
    const int momentCount = static_cast<int>(system->GetMomentPlasticHingeCount());
    for (int i = 0; i < momentCount; ++i)
    {
        const IQMomentPlasticHinge* hinge = system->GetMomentPlasticHinge(i);
        const IQNode* a = hinge->GetMainNode();
        if (!a)
            continue;
        double d;
        bool shown;
        place(a, hinge->GetNode(), d, shown);
        if (!shown)
            continue;
        const CdPoint p = NodePoint(a);
        DrawMomentHingeSymbol(dc, p, colour);
        // Numbering restarts at 1 for each hinge kind and counts skipped hinges too, so a number
        // always matches the list position.
        CString text = CString::Formatted("FG %d\n", i + 1);
        text.AppendFormat("%s kNm\n", FormatFixedUnsignedZero(hinge->GetMoment(), 2, 5).c_str());
        DrawMomentHingeLabel(dc, p, d, text, TA_RIGHT | TA_BOTTOM, colour);
    }
    const int normalCount = static_cast<int>(system->GetNormalForcePlasticHingeCount());
    for (int i = 0; i < normalCount; ++i)
    {
        const IQNormalForcePlasticHinge* hinge = system->GetNormalForcePlasticHinge(i);
        const IQNode* a = hinge->GetMainNode();
        if (!a)
            continue;
        double d;
        bool shown;
        place(a, hinge->GetNode(), d, shown);
        if (!shown)
            continue;
        const CdPoint p = NodePoint(a);
        DrawNormalForceHingeSymbol(dc, p, d, colour);
        CString text = CString::Formatted("FG %d\n", i + 1);
        text.AppendFormat("%s kN\n", FormatFixedUnsignedZero(hinge->GetNormalForce(), 2, 5).c_str());
        DrawNormalForceHingeLabel(dc, p, d, text, TA_RIGHT | TA_BOTTOM, colour);
    }
}

void CTKDraw2D::DrawMomentHingeSymbol(CDC* dc, const CdPoint& point, COLORREF colour)
{
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aPlasticHinge.dMomentHingePenWidth), colour);
        CSelectBrush brush(dc, m_consts.m_aPlasticHinge.crPlasticHingeFill);
        const double r = m_consts.m_aPlasticHinge.dMomentHingeRadius * SymbolScale();
        const CPoint a = CdPoint(point.x - r, point.y - r).ToCPoint();
        const CPoint b = CdPoint(point.x + r, point.y + r).ToCPoint();
        dc->Ellipse(a.x, a.y, b.x, b.y);
    }
    DrawDot(dc, point, colour);
}

void CTKDraw2D::DrawNormalForceHingeSymbol(CDC* dc, const CdPoint& point, double direction, COLORREF colour)
{
    const double l = m_consts.m_aPlasticHinge.dNormalHingeHalfLength;
    const double w = m_consts.m_aPlasticHinge.dNormalHingeHalfWidth;
    const CPoint quad[4] = {Place(-l, w, -direction, point).ToCPoint(), Place(l, w, -direction, point).ToCPoint(),
                            Place(l, -w, -direction, point).ToCPoint(), Place(-l, -w, -direction, point).ToCPoint()};
    {
        CSelectPen pen(dc, PS_NULL, 0, colour);
        CSelectBrush brush(dc, RGB(255, 255, 255));
        dc->Polygon(quad, 4);
    }
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aPlasticHinge.dNormalHingePenWidth), colour);
        dc->MoveTo(quad[0]);
        dc->LineTo(quad[1]);
        dc->MoveTo(quad[3]);
        dc->LineTo(quad[2]);
    }
    DrawDot(dc, point, colour);
}

void CTKDraw2D::DrawMomentHingeLabel(CDC* dc, const CdPoint& point, double direction, const CString& text,
                                     UINT align, COLORREF colour)
{
    double delta = m_consts.m_aPlasticHinge.dMomentHingeLabelAngle;
    // Mask 6 holds GDI's horizontal alignment bits, and right-aligned labels mirror the angle to π
    // - delta; mask 24 is nonzero for TA_BOTTOM and TA_BASELINE, which negate it. Example: delta
    // 0.5 with TA_RIGHT | TA_BOTTOM becomes -(π - 0.5).
    if ((align & 6) == TA_RIGHT)
        delta = kPi - delta;
    if ((align & 24) != 0)
        delta = -delta;
    const CdPoint t = Place(m_consts.m_aPlasticHinge.dMomentHingeLabelDistance, 0.0, -delta - direction, point);
    DrawLabel(dc, t, direction, text, align, m_consts.m_fontLabel, colour);
}

void CTKDraw2D::DrawNormalForceHingeLabel(CDC* dc, const CdPoint& point, double direction, const CString& text,
                                          UINT align, COLORREF colour)
{
    // Same mirroring rules as DrawMomentHingeLabel, with the normal-force angle and distance.
    double delta = m_consts.m_aPlasticHinge.dNormalHingeLabelAngle;
    if ((align & 6) == TA_RIGHT)
        delta = kPi - delta;
    if ((align & 24) != 0)
        delta = -delta;
    const CdPoint t = Place(m_consts.m_aPlasticHinge.dNormalHingeLabelDistance, 0.0, -delta - direction, point);
    DrawLabel(dc, t, direction, text, align, m_consts.m_fontLabel, colour);
}

void CTKDraw2D::DrawOrigin(CDC* dc, const CdPoint& point, COLORREF colour)
{
    const double s = SymbolScale();
    const double r = m_consts.m_aOriginAxes.dOriginRadius * s;
    const double a = m_consts.m_aOriginAxes.dOriginAxisLength * s;
    const double l = m_consts.m_aOriginAxes.dOriginHeadLength * s;
    const double w = m_consts.m_aOriginAxes.dOriginHeadHalfWidth * s;
    auto at = [&](double x, double y) { return CdPoint(point.x + x, point.y + y).ToCPoint(); };
    // A zero pen width draws one-pixel lines in GDI; the white brush fills the origin circle.
    CSelectPen pen(dc, PS_SOLID, 0, colour);
    CSelectBrush brush(dc, RGB(255, 255, 255));
    const CPoint c0 = at(-r, -r);
    const CPoint c1 = at(r, r);
    dc->Ellipse(c0.x, c0.y, c1.x, c1.y);
    dc->MoveTo(at(r, 0));
    dc->LineTo(at(a, 0));
    // Four points with the last equal to the first close each arrow head as an outline.
    const CPoint xHead[4] = {at(a, -w), at(a, w), at(a + l, 0), at(a, -w)};
    dc->Polyline(xHead, 4);
    dc->MoveTo(at(0, r));
    dc->LineTo(at(0, a));
    // The Z axis runs along device +y and the X axis along device +x, each starting at the
    // circle's edge.
    const CPoint zHead[4] = {at(-w, a), at(w, a), at(0, a + l), at(-w, a)};
    dc->Polyline(zHead, 4);
}
