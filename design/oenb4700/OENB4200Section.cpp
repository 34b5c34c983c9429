// The polygon model of the concrete section: outline, section values,
// turning for a negative moment, the tension-zone area and the bars of a
// circle.

#include "design/oenb4700/OENB4200Engine.h"

#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "model/Material.h"
#include "numerics/Compare.h"
#include "platform/core/Exception.h"

#include <cmath>

namespace
{
// Builds and measures the polygon model of a concrete cross-section for the design engine.
// FromMember copies section and material figures from the member, and Prepare stores them with the
// design input and derives strengths and slenderness. BuildSection then creates the closed
// outline, which PolygonValues turns into area, centroid, inertia and core distances. For a
// negative moment, TurnSection rotates the working polygon and swaps the edge distances,
// CalcWorkingSectionValues measures it, and RestoreAfterTurn restores the edges and core
// distances. CutLine and AreaBelow split a polygon at a horizontal line to sum the area below it.
constexpr double kT = COENB4200Engine::kTol;
}

COENB4200MemberData COENB4200MemberData::FromMember(const IQMember& member)
{
    COENB4200MemberData d;
    // A member without a start cross-section or material keeps the default values of those fields.
    if (const CCrossSection* cs = member.GetStartCrossSection())
    {
        d.m_nKind = cs->GetKind();
        d.m_dAngle = cs->GetAngle();
        d.m_dH = cs->GetH();
        d.m_dB = cs->GetB();
        d.m_dTw = cs->GetTw();
        d.m_dTf = cs->GetTf();
        d.m_dA = cs->GetA();
        d.m_dIy = cs->GetIy();
        d.m_dIz = cs->GetIz();
    }
    if (const CMaterial* mat = member.GetMaterial())
    {
        d.m_dFck = mat->GetFck();
        d.m_dFctm = mat->GetFctm();
    }
    d.m_dLength = member.GetLength();
    return d;
}

COENB4200Engine::COENB4200Engine(bool secondOrder) : m_bSecondOrder(secondOrder) {}

void COENB4200Engine::Prepare(const COENB4200MemberData& member, const IQOENB4200MProp& input)
{
    m_member = member;
    // The input is kept by pointer and read again by TurnSection and RestoreAfterTurn, so it must
    // outlive those calls.
    m_pInput = &input;
    // Design strengths divide the characteristic values by the partial factors; for example, fck
    // 30 over gammaC 1.5 gives fcd 20.
    m_dFcd = member.m_dFck / input.GetGammaC();
    m_dFyd = input.GetFyk() / input.GetGammaS();
    m_dFctm = member.m_dFctm;
    m_dEpsC2 = input.GetEpsC2();
    m_dEs = input.GetEs();
    // A section of kind 6 (the circle) is always treated as symmetric.
    m_bSymmetric = input.IsSymmetric() || member.m_nKind == 6;
    m_dEdgeTop = input.GetEdgeDistTop();
    m_dEdgeBottom = input.GetEdgeDistBottom();
    m_dEpsTop = m_dEpsBottom = m_dEpsSTop = m_dEpsSBottom = 0.0;
    m_dSigSTop = m_dSigSBottom = m_dSigCTop = m_dSigCBottom = 0.0;
    m_dAsTop = m_dAsBottom = 0.0;
    m_bCompReinf = false;
    m_bTurned = false;
    m_dBucklingLengthY = member.m_dLength * input.GetBucklingFactorY();
    m_dBucklingLengthZ = member.m_dLength * input.GetBucklingFactorZ();
    m_dLambdaY = member.m_dA > 0.0 && member.m_dIy > 0.0
                     ? m_dBucklingLengthY / std::sqrt(member.m_dIy / member.m_dA)
                     : 0.0;
    m_dLambdaZ = member.m_dA > 0.0 && member.m_dIz > 0.0
                     ? m_dBucklingLengthZ / std::sqrt(member.m_dIz / member.m_dA)
                     : 0.0;
}

bool COENB4200Engine::EdgeDistancesFit(double h, double d1, double d2)
{
    // The two edge distances must leave room inside h. For h 0.5 with both distances 0.25, the sum
    // equals h, so the result is false.
    return d1 >= 0.0 && d2 >= 0.0 && d1 + d2 < h;
}

int COENB4200Engine::BuildSection()
{
    // Keeps exactly one stored section and clears it, together with the section values, before the
    // outline is rebuilt.
    m_aSections.resize(1);
    SCrs& crs = m_aSections[0];
    crs = SCrs();
    m_dXMinusH = 0.0;
    m_dZc2 = 0.0;
    m_dA = m_dZs = m_dIs = m_dK1 = m_dK2 = 0.0;
    m_dLeverArm = 0.0;

    const double h = m_member.m_dH, b = m_member.m_dB, tw = m_member.m_dTw,
                 tf = m_member.m_dTf;
    const double pi = std::acos(-1.0);
    const double zero = 0.0;
    CPolygon& p = crs.polygon;
    auto add = [&p](double y, double z) { p.push_back({y, z, 0}); };
    // Each outline is closed, with its last point repeating the first, and runs so that
    // PolygonValues yields positive area. Kind 2 is built only for angle 0 (flange at top) or pi
    // (flange at bottom); other angles and unknown kinds leave the polygon empty.
    switch (m_member.m_nKind)
    {
    case 2:
        if (DblEqual(m_member.m_dAngle, zero))
        {
            add(tw / 2, 0);
            add(tw / 2, h - tf);
            add(b / 2, h - tf);
            add(b / 2, h);
            add(-b / 2, h);
            add(-b / 2, h - tf);
            add(-tw / 2, h - tf);
            add(-tw / 2, 0);
            add(tw / 2, 0);
        }
        else if (DblEqual(m_member.m_dAngle, pi))
        {
            add(b / 2, 0);
            add(b / 2, tf);
            add(tw / 2, tf);
            add(tw / 2, h);
            add(-tw / 2, h);
            add(-tw / 2, tf);
            add(-b / 2, tf);
            add(-b / 2, 0);
            add(b / 2, 0);
        }
        break;
    case 8:
        add(b / 2, 0);
        add(b / 2, h);
        add(-b / 2, h);
        add(-b / 2, 0);
        add(b / 2, 0);
        break;
    case 6:
    {
        const double r = h / 2;
        // The circle starts at its lowest point (0, 0) and climbs the +y side; the point added
        // after the loop closes it.
        for (int i = 0; i < kCirclePoints; ++i)
        {
            const double theta = i * (2.0 * pi / kCirclePoints);
            add(r * std::sin(theta), r - r * std::cos(theta));
        }
        add(0.0, 0.0);
        // Only the circle sets a bar count, which GetBarPositions reads.
        m_nBars = kCircleBars;
        break;
    }
    default:
        break;
    }
    crs.h = h;
    return m_member.m_nKind;
}

void COENB4200Engine::PolygonValues(const CPolygon& poly, double h, SCrs& out)
{
    double A = 0.0, S = 0.0, I0 = 0.0;
    // Sums over the edges, weighted by each edge's y difference, the polygon's area, first moment
    // S and second moment I0 about z = 0.
    for (size_t i = 0; i + 1 < poly.size(); ++i)
    {
        const double z1 = poly[i].z, z2 = poly[i + 1].z;
        const double w = poly[i].y - poly[i + 1].y;
        A += (z1 + z2) / 2 * w;
        S += (z1 * z1 + z1 * z2 + z2 * z2) / 6 * w;
        I0 += (z1 * z1 * z1 + z1 * z1 * z2 + z1 * z2 * z2 + z2 * z2 * z2) / 12 * w;
    }
    out.A = A;
    out.S = S;
    out.I0 = I0;
    out.zs = S / A;
    // A parallel-axis shift to the centroid. k1 and k2 are the core distances toward the top (h -
    // zs) and the bottom (zs). A 0.3 by 0.5 rectangle gives A 0.15, zs 0.25, Is 0.003125, and k1 =
    // k2 = 0.0833, which is h/6.
    out.Is = I0 - out.zs * out.zs * A;
    out.k1 = out.Is / (A * (h - out.zs));
    out.k2 = out.Is / (A * out.zs);
}

double COENB4200Engine::CalcSectionValues(SCrs& crs)
{
    PolygonValues(crs.polygon, crs.h, crs);
    m_dA = crs.A;
    m_dZs = crs.zs;
    m_dIs = crs.Is;
    m_dK1 = crs.k1;
    m_dK2 = crs.k2;
    return crs.zs;
}

double COENB4200Engine::CalcSectionValues()
{
    // Throws when BuildSection has not yet created the stored section.
    if (m_aSections.empty())
        AfxThrowInvalidArgException();
    return CalcSectionValues(m_aSections[0]);
}

void COENB4200Engine::CopyPolygon(const CPolygon& in, CPolygon& out)
{
    // Appends, so any points already in out stay.
    out.insert(out.end(), in.begin(), in.end());
}

void COENB4200Engine::CopySectionPolygon(const SCrs& crs, CPolygon& out) const
{
    CopyPolygon(crs.polygon, out);
}

void COENB4200Engine::MirrorPolygon(double h, CPolygon& poly)
{
    for (SCrsCoord& c : poly)
    {
        // Rotates the polygon half a turn about (0, h/2); being a rotation, it keeps the sign of
        // the area.
        c.y = -c.y;
        c.z = h - c.z;
    }
}

void COENB4200Engine::StartAtBottom(CPolygon& poly)
{
    if (poly.empty())
        return;
    // Drops the closing point and rotates the points until one lies at z near 0; the guard stops
    // after one full round. The polygon is closed again afterwards.
    if (poly.front().z > kT)
    {
        poly.pop_back();
        size_t guard = poly.size();
        while (!poly.empty() && poly.front().z > kT && guard-- > 0)
        {
            poly.push_back(poly.front());
            poly.erase(poly.begin());
        }
    }
    if (!poly.empty())
        poly.push_back(poly.front());
}

void COENB4200Engine::TurnSection(double h, CPolygon& poly, double& M)
{
    // A circle is not mirrored. Only the moment's sign is dropped, and both edges take the bottom
    // edge distance.
    if (IsCircle())
    {
        M = std::fabs(M);
        m_dEdgeTop = m_dEdgeBottom = m_pInput->GetEdgeDistBottom();
        m_bTurned = false;
        return;
    }
    MirrorPolygon(h, poly);
    StartAtBottom(poly);
    M = std::fabs(M);
    m_bTurned = true;
    // After turning, the top and bottom edge distances swap.
    m_dEdgeTop = m_pInput->GetEdgeDistBottom();
    m_dEdgeBottom = m_pInput->GetEdgeDistTop();
}

double COENB4200Engine::CalcWorkingSectionValues(double h, const CPolygon& poly)
{
    SCrs v;
    PolygonValues(poly, h, v);
    m_dA = v.A;
    m_dZs = v.zs;
    m_dIs = v.Is;
    m_dK1 = v.k1;
    m_dK2 = v.k2;
    // When turned, the centroid is returned in the original coordinates; for example, zs 0.2 on a
    // turned polygon of height 0.5 gives 0.3.
    return m_bTurned ? h - m_dZs : m_dZs;
}

void COENB4200Engine::RestoreAfterTurn()
{
    // m_bTurned is left as it is here.
    m_dEdgeTop = m_pInput->GetEdgeDistTop();
    m_dEdgeBottom = m_pInput->GetEdgeDistBottom();
    if (!m_aSections.empty())
    {
        m_dK1 = m_aSections[0].k1;
        m_dK2 = m_aSections[0].k2;
    }
}

void COENB4200Engine::CutLine(COENB4200Engine::CPolygon& poly, double c, int mark)
{
    COENB4200Engine::CPolygon out;
    out.reserve(poly.size() + 4);
    if (poly.empty())
        return;
    out.push_back(poly[0]);
    for (size_t i = 0; i + 1 < poly.size(); ++i)
    {
        COENB4200Engine::SCrsCoord q = poly[i + 1];
        COENB4200Engine::SCrsCoord& p = out.back();
        const double z1 = p.z, z2 = q.z;
        // An edge crosses the line when it rises or falls by at least kT and c lies within its z
        // range, widened by kT.
        const bool up = z2 - z1 >= kT && z1 - kT <= c && c <= z2 + kT;
        const bool down = z1 - z2 >= kT && z2 - kT <= c && c <= z1 + kT;
        if (up || down)
        {
            const bool pOn = std::fabs(z1 - c) <= kT;
            const bool qOn = std::fabs(z2 - c) <= kT;
            if (pOn)
                p.mark = mark;
            if (qOn)
                q.mark = mark;
            // Endpoints on the line are marked rather than duplicated; otherwise a point is
            // interpolated. For example, the edge (0.15, 0) to (0.15, 0.5) cut at 0.2 gains (0.15,
            // 0.2).
            if (!pOn && !qOn)
            {
                COENB4200Engine::SCrsCoord n;
                n.z = c;
                n.y = p.y + (q.y - p.y) * (c - z1) / (z2 - z1);
                n.mark = mark;
                out.push_back(n);
            }
        }
        else if (std::fabs(z2 - z1) < kT && std::fabs(z1 - c) <= kT)
        {
            // A horizontal edge on the line: only its end point stays marked.
            if (p.mark == mark)
                p.mark = 0;
            q.mark = mark;
        }
        out.push_back(q);
    }
    poly.swap(out);
}

double COENB4200Engine::AreaBelow(const COENB4200Engine::CPolygon& poly, double c, int mark)
{
    if (poly.size() < 2)
        return 0.0;
    double area = 0.0;
    // Accumulation starts only if the first point lies at or below the line.
    bool inside = poly[0].z <= c + kT;
    double yLeave = 0.0;
    for (size_t i = 0; i + 1 < poly.size(); ++i)
    {
        const auto& p = poly[i];
        const auto& q = poly[i + 1];
        if (inside)
            area += (p.z + q.z) / 2 * (p.y - q.y);
        // Marked points alternate between leaving and re-entering the region below the line. On
        // re-entry, c times the gap between the two crossing y values closes the part along the
        // line. A 0.3 by 0.5 rectangle cut at 0.2 gives 0 from its sides and bottom plus 0.2 × 0.3
        // = 0.06.
        if (q.mark == mark)
        {
            if (inside)
            {
                yLeave = q.y;
                inside = false;
            }
            else
            {
                area += c * (yLeave - q.y);
                inside = true;
            }
        }
    }
    return area;
}

void COENB4200Engine::CalcTensionZoneArea(const CPolygon& poly, double zLine)
{
    // The line's sign is dropped, and the marks are cleared on a copy, leaving the input polygon
    // untouched. The result adds to m_dTensionArea, so the caller must reset that total.
    const double c = std::fabs(zLine);
    CPolygon scratch(poly);
    for (auto& p : scratch)
        p.mark = 0;
    CutLine(scratch, c, 1);
    m_dTensionArea += AreaBelow(scratch, c, 1);
}

void COENB4200Engine::GetBarPositions(std::vector<SCrsCoord>& bars) const
{
    const double D = m_member.m_dH;
    // Bars lie on a circle of radius D/2 minus the bottom edge distance, centred at (0, D/2),
    // starting at the bottom. They are appended to bars.
    const double r = D / 2 - m_dEdgeBottom;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < m_nBars; ++i)
    {
        const double theta = i * (2.0 * pi / m_nBars);
        bars.push_back({r * std::sin(theta), D / 2 - r * std::cos(theta), 0});
    }
}
