// The strain-state engine: material laws, integration of the concrete
// compression over the polygon, the five region solvers, the centric forms
// and the choice of solvers.

#include "design/oenb4700/OENB4200Engine.h"

#include <algorithm>
#include <cmath>

namespace
{
// Short alias for the engine tolerance, used below as the threshold for the signs of strains and
// forces and for near-zero moments and forces.
constexpr double kT = COENB4200Engine::kTol;

// Clips a closed polygon to the half-plane z >= c (above) or z <= c.
COENB4200Engine::CPolygon ClipHalf(const COENB4200Engine::CPolygon& in, double c, bool keepAbove)
{
    // The input is closed, with its last point repeating the first, and the output is closed the
    // same way. Fewer than two points, or no point on the kept side, give an empty polygon.
    COENB4200Engine::CPolygon out;
    if (in.size() < 2)
        return out;
    auto inside = [&](const COENB4200Engine::SCrsCoord& p) {
        return keepAbove ? p.z >= c : p.z <= c;
    };
    // Each edge keeps its start point when that point is inside. It also adds the crossing with z
    // = c when its ends lie on opposite sides, so every kept stretch of the outline is joined
    // along the cut line.
    for (size_t i = 0; i + 1 < in.size(); ++i)
    {
        const auto& p = in[i];
        const auto& q = in[i + 1];
        const bool pin = inside(p), qin = inside(q);
        if (pin)
            out.push_back(p);
        if (pin != qin)
        {
            COENB4200Engine::SCrsCoord n;
            n.z = c;
            // The crossing is computed only when one end is inside and the other is not, so p.z
            // and q.z differ and the division is finite. For p = (y 0, z 0), q = (y 2, z 4) and c
            // = 1, the new point has y = 0.5.
            n.y = p.y + (q.y - p.y) * (c - p.z) / (q.z - p.z);
            out.push_back(n);
        }
    }
    if (!out.empty())
        out.push_back(out.front());
    return out;
}

// Integral of (z + shift)^k over the closed polygon, k = 0 .. 3, by its edges
// (exact for polygons).
void Moments(const COENB4200Engine::CPolygon& poly, double shift, double m[4])
{
    // The edge sums follow Green's theorem: each edge adds w times the mean of the k-th
    // antiderivative of its linear z, which gives the divisors 2, 6, 12 and 20. For the closed
    // square (y, z) = (1,0), (1,1), (0,1), (0,0), (1,0), only the top edge counts, giving m[0] = 1
    // and m[1] = 0.5. The reversed order flips both signs.
    m[0] = m[1] = m[2] = m[3] = 0.0;
    for (size_t i = 0; i + 1 < poly.size(); ++i)
    {
        const double a = poly[i].z + shift, b = poly[i + 1].z + shift;
        const double w = poly[i].y - poly[i + 1].y;
        const double a2 = a * a, b2 = b * b;
        m[0] += w * (a + b) / 2;
        m[1] += w * (a2 + a * b + b2) / 6;
        m[2] += w * (a2 * a + a2 * b + a * b2 + b2 * b) / 12;
        m[3] += w * (a2 * a2 + a2 * a * b + a2 * b2 + a * b2 * b + b2 * b2) / 20;
    }
}
}  // namespace

double COENB4200Engine::CalcSteelStress(double eps) const
{
    // The law is linear elastic up to the yield strain, then held at plus or minus m_dFyd
    // according to the sign of eps. A strain of exactly the yield value still takes the elastic
    // branch.
    if (std::fabs(eps) <= EpsYd())
        return m_dEs * eps;
    return eps >= kT ? m_dFyd : -m_dFyd;
}

void COENB4200Engine::CalcSteelStresses(double& sigTop, double& sigBottom, double epsTop,
                                        double epsBottom) const
{
    sigTop = CalcSteelStress(epsTop);
    sigBottom = CalcSteelStress(epsBottom);
}

void COENB4200Engine::InsertStrainLines(double h, CPolygon& poly, double eT, double eB)
{
    // Strains are negative in compression, and z runs from 0 at the bottom edge to h at the top.
    // The neutral axis lies at z = -xh, since the linear strain eB + (eT - eB) z / h vanishes
    // there.
    const double c2 = std::fabs(m_dEpsC2);
    const bool compressed = eB < kT || eT < kT;
    double xh = kNoCompression;
    // Equal edge strains have no neutral axis and would divide by zero, so xh stays
    // kNoCompression. Example: eT = -0.0035 and eB = 0.0035 give xh = -h/2, which puts the axis at
    // mid-depth.
    if (compressed && eT != eB)
        xh = h * eB / (eT - eB);
    m_dXMinusH = xh;
    double zc2 = 0.0;
    // zc2 is the height where the strain eT (xh + z) / (xh + h) equals m_dEpsC2. It is sought only
    // when an edge in compression exceeds |epsC2| by more than kT.
    if ((eT < -kT && std::fabs(eT) > c2 + kT) || (eB < -kT && std::fabs(eB) > c2 + kT))
        zc2 = (m_dEpsC2 * (xh + h) - xh * eT) / eT;
    // A level within the top thousandth of the depth is dropped, so no sliver zone is cut just
    // under the top edge.
    if (zc2 > 0.999 * h)
        zc2 = 0.0;
    m_dZc2 = zc2;
    // The neutral axis goes to CutLine only when some part is compressed and -xh lies above -kT
    // and below h, that is, inside the depth.
    if (xh < kT && compressed && -xh < h)
        CutLine(poly, -xh, 1);
    if (zc2 > kT)
        CutLine(poly, zc2, 2);
}

void COENB4200Engine::CalcConcreteForce(double h, const CPolygon& poly, double eT, double eB,
                                        double& Mc, double& Fc)
{
    // poly is const, so the strain lines go into the local copy filled by CopyPolygon. The same
    // polygon is then passed again on every bisection pass.
    CPolygon copy;
    CopyPolygon(poly, copy);
    InsertStrainLines(h, copy, eT, eB);
    Mc = 0.0;
    Fc = 0.0;
    // Without compression, or with equal edge strains, both results stay zero. Uniform states are
    // set by the centric forms instead of this integral.
    if (!(eB < kT || eT < kT) || eT == eB)
        return;
    const double xh = m_dXMinusH;
    // kappa is the strain change per unit height. With u = z + xh, the height above the neutral
    // axis, the strain magnitude is kappa u.
    const double kappa = std::fabs(eT - eB) / h;
    const double c2 = std::fabs(m_dEpsC2);
    // The compressed part lies above the neutral axis z = -xh (the section
    // is never compressed from below in these designs); above the line where
    // the strain reaches epsC2 the stress is constant.
    double zNa = -xh;
    double zC2 = h;  // bottom of the constant-stress zone
    const double eMax = std::max(-eT, -eB);
    // The strain magnitude reaches c2 at u = c2 / kappa. For kappa = 0.014 and xh = -0.25, that is
    // c2 / 0.014 above z = 0.25.
    if (eMax > c2 && kappa > 0.0)
        zC2 = -xh + c2 / kappa;
    if (m_dZc2 <= kT && eMax > c2 && zC2 > 0.999 * h)
        zC2 = h;  // a sliver below the top edge is left to the parabola
    CPolygon para = copy;
    // The parabolic part is the polygon between the neutral axis and zC2. A neutral axis at or
    // below the bottom edge needs no lower clip.
    if (zNa > 0.0)
        para = ClipHalf(para, zNa, true);
    if (zC2 < h)
        para = ClipHalf(para, zC2, false);
    double m[4];
    const double a = kappa / c2;
    // The parabola fcd (2 eps / c2 - (eps / c2)^2) with eps = kappa u becomes K (u - a u^2 / 2).
    // Its force and its moment about the neutral axis are therefore K (m1 - a m2 / 2) and K (m2 -
    // a m3 / 2), with the moments shifted to u by xh.
    const double K = 2 * m_dFcd * kappa / c2;
    if (zC2 > zNa)
    {
        Moments(para, xh, m);
        Fc += K * (m[1] - a / 2 * m[2]);
        Mc += K * (m[2] - a / 2 * m[3]);
    }
    // Above zC2 the stress is fcd, giving force fcd m0 and moment fcd m1 about the neutral axis.
    // Mc / Fc is thus the height of the resultant above that axis, which callers turn into lever
    // arms by subtracting xh + d2 or xh + zs.
    if (zC2 < h)
    {
        CPolygon rect = ClipHalf(copy, std::max(zC2, zNa), true);
        Moments(rect, xh, m);
        Fc += m_dFcd * m[0];
        Mc += m_dFcd * m[1];
    }
}

void COENB4200Engine::CalcBarForces(double h, double& sumStress, double& sumMoment)
{
    // The sums are added to rather than reset, so callers start both at zero. The results are per
    // unit bar area: the sum of stresses and their moment about the centroid m_dZs.
    std::vector<SCrsCoord> bars;
    GetBarPositions(bars);
    const double xh = m_dXMinusH;
    for (const SCrsCoord& b : bars)
    {
        // Uses m_dXMinusH and m_dEpsTop as the caller left them, scaling the top strain by the
        // bar's height above the neutral axis. Callers restore m_dXMinusH before this call.
        const double eps = (xh + b.z) * m_dEpsTop / (xh + h);
        const double s = CalcSteelStress(eps);
        sumStress += s;
        sumMoment += (m_dZs - b.z) * s;
    }
}

bool COENB4200Engine::NeedsCompressionReinforcement(double h, const CPolygon& poly, double M,
                                                    double N, double& Mc, double& Fc)
{
    // This limit state has the top edge at kEpsCu and the tension layer at z = d2 exactly at the
    // yield strain eyd. xh places the neutral axis so that the linear strain passes through both
    // values.
    const double d2 = m_dEdgeBottom, eyd = EpsYd();
    const double xh = (eyd * h + 0.0035 * d2) / (kEpsCu - eyd);
    // The bottom-edge strain is eyd scaled from the layer (u = xh + d2) down to the edge (u = xh).
    const double eB = xh * eyd / (xh + d2);
    m_dEpsTop = kEpsCu;
    m_dEpsBottom = eB;
    CalcConcreteForce(h, poly, kEpsCu, eB, Mc, Fc);
    // The concrete integral has rewritten m_dXMinusH from the edge strains, so the limit-state
    // value is stored again for the callers that read it.
    m_dXMinusH = xh;
    m_dEpsSBottom = eyd;
    m_dFc = Fc;
    // Lever from the tension layer to the concrete resultant: the resultant sits Mc / Fc above the
    // neutral axis, and the layer sits xh + d2 above it.
    m_dLeverArm = Mc / Fc - (xh + d2);
    // True when the moment about the tension layer exceeds what the concrete alone balances at
    // this limit state. The excess must then go to compression steel.
    return std::fabs(M - (m_dZs - d2) * N) > std::fabs(Fc * m_dLeverArm);
}

namespace
{
// Runs a bisection: pass(v) evaluates the state for v and answers whether to
// move toward lo and whether the test held. At most 26 passes; success only
// within the first 25. The state of the converged pass stays.
template <typename Pass>
bool Bisect(double lo, double hi, double v, int& passes, Pass pass)
{
    for (int i = 1; i <= COENB4200Engine::kMaxPasses + 1; ++i)
    {
        // passes reports the number of the last pass run, including a failing 26th, and callers
        // add it to m_nTotalPasses.
        passes = i;
        bool towardLo = false;
        const bool converged = pass(v, towardLo);
        if (converged)
            return i <= COENB4200Engine::kMaxPasses;
        // Each pass halves the interval: with lo 0, hi 1 and v 0.5, a move toward lo sets hi = 0.5
        // and v = 0.25.
        if (towardLo)
        {
            hi = v;
            v = (v + lo) / 2;
        }
        else
        {
            lo = v;
            v = (v + hi) / 2;
        }
    }
    return false;
}
}  // namespace

// One equilibrium pass of the two-layer (or circle) form from the current
// edge strains; returns the inner axial force and sets the area.
#define OENB_TWO_LAYER_PASS()                                                                     \
    [&]() {                                                                                       \
        const double d1 = m_dEdgeTop, d2 = m_dEdgeBottom, zs = m_dZs;                             \
        const double eT = m_dEpsTop, eB = m_dEpsBottom;                                           \
        double Mc = 0.0, Fc = 0.0;                                                                \
        CalcConcreteForce(h, poly, eT, eB, Mc, Fc);                                               \
        const double xh = h * eB / (eT - eB);                                                     \
        m_dXMinusH = xh;                                                                          \
        m_dEpsSBottom = (xh + d2) * eT / (xh + h);                                                \
        m_dEpsSTop = (xh + h - d1) * eT / (xh + h);                                               \
        m_dFc = Fc;                                                                               \
        const double ec = Fc != 0.0 ? Mc / Fc : 0.0;                                              \
        m_dLeverArm = ec - (xh + d2);                                                             \
        const double Mcs = (ec - xh - zs) * Fc;                                                   \
        double As = 0.0, sum = 0.0;                                                               \
        if (IsCircle())                                                                           \
        {                                                                                         \
            double S1 = 0.0, S2 = 0.0;                                                            \
            CalcBarForces(h, S1, S2);                                                             \
            m_dXMinusH = xh;                                                                      \
            As = (M - Mcs) / S2;                                                                  \
            sum = S1;                                                                             \
        }                                                                                         \
        else                                                                                      \
        {                                                                                         \
            CalcSteelStresses(m_dSigSTop, m_dSigSBottom, m_dEpsSTop, m_dEpsSBottom);              \
            As = (M - Mcs) / ((zs - d2) * m_dSigSBottom - (h - zs - d1) * m_dSigSTop);            \
            sum = m_dSigSTop + m_dSigSBottom;                                                     \
        }                                                                                         \
        m_dAsTop = m_dAsBottom = As;                                                              \
        return sum * As - Fc;                                                                     \
    }()

namespace
{
bool ForceTest(double Nint, double N)
{
    // Compares magnitudes only, so Nint = -5 and N = 5 also pass.
    return std::fabs(std::fabs(Nint) - std::fabs(N)) <= COENB4200Engine::kForceTol;
}
}  // namespace

// Example: M = 10, N = 20 and zs - d2 = 0.2 leave 10 - 4 = 6 about the tension layer, so this
// returns true.
bool COENB4200Engine::CompressionAtTopPossible(double M, double N) const
{
    // One tension layer with concrete compressed at the top balances only a
    // moment about that layer that compresses the top; an eccentric tension
    // between the layers needs steel in both (region 1).
    return M - (m_dZs - m_dEdgeBottom) * N > kT;
}

// The top strain v is bisected between kEpsCu and -0.002, starting at -0.00275, and the bottom
// strain follows from a rotation about a pivot. With d2 = 0 the pivot is -0.002 at 3/7 of the
// depth below the top, and v = -0.00275 gives eB = -0.001.
bool COENB4200Engine::SolveRegion5(double h, const CPolygon& poly, double M, double N)
{
    const double d2 = m_dEdgeBottom;
    double lastFc = 0.0;
    const bool ok = Bisect(kEpsCu, -0.002, -0.00275, m_nPasses, [&](double v, bool& lo) {
        m_dEpsTop = v;
        m_dEpsBottom = -0.002 - (v + 0.002) * (7.0 / 3.0) * ((4.0 / 7.0) * (h - d2) + d2) / (h - d2);
        const double Nint = OENB_TWO_LAYER_PASS();
        lastFc = m_dFc;
        lo = N > Nint;
        return ForceTest(Nint, N);
    });
    m_nTotalPasses += m_nPasses;
    m_bTwoLayers = true;
    // On failure the areas are cleared. If the last concrete force alone exceeded |N|, the flag is
    // set for AcceptConcreteSuffices, which still checks the plain section.
    if (!ok)
    {
        m_dAsTop = m_dAsBottom = 0.0;
        if (lastFc > std::fabs(N))
            m_bConcreteSuffices = true;
    }
    return ok;
}

bool COENB4200Engine::SolveRegion4(double h, const CPolygon& poly, double M, double N)
{
    const double d2 = m_dEdgeBottom;
    // top is the bottom-edge strain at which a line through -0.0035 at the top has zero strain at
    // z = d2. For h = 0.5 and d2 = 0.05 it is 0.000389, so region 4 keeps that layer from
    // compressed up to unstrained.
    const double top = 0.0035 * d2 / (h - d2);
    double lastFc = 0.0;
    const bool ok = Bisect(0.0, top, top / 2, m_nPasses, [&](double v, bool& lo) {
        m_dEpsTop = kEpsCu;
        m_dEpsBottom = v;
        const double Nint = OENB_TWO_LAYER_PASS();
        lastFc = m_dFc;
        lo = N <= Nint;
        return ForceTest(Nint, N);
    });
    m_nTotalPasses += m_nPasses;
    m_bTwoLayers = true;
    if (!ok)
    {
        m_dAsTop = m_dAsBottom = 0.0;
        if (lastFc > std::fabs(N))
            m_bConcreteSuffices = true;
    }
    return ok;
}

bool COENB4200Engine::SolveRegion3(double h, const CPolygon& poly, double M, double N)
{
    const double d1 = m_dEdgeTop, d2 = m_dEdgeBottom, zs = m_dZs;
    // lo0 equals region 4's upper end, where the layer at z = d2 has zero strain; both searches
    // below run from there up to hi0.
    const double lo0 = 0.0035 * d2 / (h - d2);
    const double hi0 = kEpsSu + 0.0235 * d2 / (h - d2);
    if (m_bSymmetric)
    {
        const bool ok = Bisect(lo0, hi0, (lo0 + hi0) / 2, m_nPasses, [&](double v, bool& lo) {
            m_dEpsTop = kEpsCu;
            m_dEpsBottom = v;
            const double Nint = OENB_TWO_LAYER_PASS();
            lo = Nint > N;
            return ForceTest(Nint, N);
        });
        m_nTotalPasses += m_nPasses;
        m_bTwoLayers = true;
        if (!ok)
        {
            m_dAsTop = m_dAsBottom = 0.0;
            return false;
        }
        // A negative top area from the symmetric pass clears both layers, yet the call still
        // counts as solved.
        if (m_dAsTop < 0.0)
            m_dAsTop = m_dAsBottom = 0.0;
        return true;
    }

    // Cleared first so that CompressionBranch reads this call's verdict on a negative bottom area.
    m_bNegativeAs = false;
    double Mc = 0.0, Fc = 0.0;
    // Ms is the moment about the tension layer, which the concrete must balance with the lever
    // m_dLeverArm.
    const double Ms = std::fabs(M - (zs - d2) * N);
    if (!CompressionAtTopPossible(M, N))
    {
        m_dAsTop = m_dAsBottom = 0.0;
        m_bTwoLayers = false;
        return false;
    }
    if (NeedsCompressionReinforcement(h, poly, M, N, Mc, Fc))
    {
        const double xh = m_dXMinusH, z = m_dLeverArm;
        // Strain of the top layer at z = h - d1, on the limit-state line through kEpsCu at the top
        // edge.
        m_dEpsSTop = (h - d1 + xh) * kEpsCu / (xh + h);
        CalcSteelStresses(m_dSigSTop, m_dSigSBottom, m_dEpsSTop, m_dEpsSBottom);
        // dM is the moment about the tension layer beyond the concrete's share. The top layer
        // carries it over the lever h - d2 - d1 between the layers. The bottom layer takes the
        // concrete force plus N plus that couple's force, at m_dFyd.
        const double dM = std::fabs(M - (zs - d2) * N - Fc * z);
        const double lever = h - d2 - d1;
        const double asTop = dM / std::fabs(m_dSigSTop) / lever;
        const double asBottom = (Fc + N + dM / lever) / m_dFyd;
        // This case is solved directly, so it counts as a single pass.
        m_nPasses = 1;
        ++m_nTotalPasses;
        if (asBottom < 0.0)
        {
            m_bNegativeAs = true;
            m_bCompReinf = false;
            m_dAsTop = m_dAsBottom = 0.0;
            return false;
        }
        m_dAsTop = asTop;
        m_dAsBottom = asBottom;
        m_bCompReinf = true;
        m_bTwoLayers = true;
        return true;
    }

    // This bisection matches moments, not forces: the concrete's moment about the tension layer is
    // driven to Ms, and the steel area follows afterwards from the force balance.
    const bool ok = Bisect(lo0, hi0, (lo0 + hi0) / 2, m_nPasses, [&](double v, bool& lo) {
        m_dEpsTop = kEpsCu;
        m_dEpsBottom = v;
        CalcConcreteForce(h, poly, kEpsCu, v, Mc, Fc);
        const double xh = h * v / (kEpsCu - v);
        m_dXMinusH = xh;
        m_dEpsSBottom = (xh + d2) * kEpsCu / (xh + h);
        m_dEpsSTop = (xh + h - d1) * kEpsCu / (xh + h);
        m_dFc = Fc;
        m_dLeverArm = Mc / Fc - (xh + d2);
        const double Mi = std::fabs(Fc * m_dLeverArm);
        lo = Ms > Mi;
        return std::fabs(Mi - Ms) <= kForceTol;
    });
    m_nTotalPasses += m_nPasses;
    m_dAsTop = 0.0;
    m_bTwoLayers = false;
    // The single layer is taken at m_dFyd. Example: N = -100 and Fc = 300 give 200 / m_dFyd. N =
    // -400 with Fc = 300 leaves +100, a layer that would have to push, and the branch below
    // rejects it.
    m_dAsBottom = std::fabs(-N - m_dFc) / m_dFyd;
    if (-N - m_dFc > 0.0)
    {
        m_bNegativeAs = true;
        m_bCompReinf = false;
        m_dAsTop = m_dAsBottom = 0.0;
        return false;
    }
    if (!ok)
        m_dAsTop = m_dAsBottom = 0.0;
    return ok;
}

bool COENB4200Engine::SolveRegion2(double h, const CPolygon& poly, double M, double N)
{
    const double d1 = m_dEdgeTop, d2 = m_dEdgeBottom, zs = m_dZs;
    const double eSB = kEpsSu;
    auto setStrains = [&](double v) {
        m_dEpsTop = v;
        // Strain line through v at the top and kEpsSu at the layer z = d2. v = 0 gives xh = -h,
        // which puts the neutral axis at the top edge.
        const double xh = (h - d2) * eSB / (v - eSB) - d2;
        // Bottom-edge strain, scaled from the layer (u = xh + d2) down to the edge (u = xh).
        m_dEpsBottom = xh * eSB / (xh + d2);
    };
    if (m_bSymmetric)
    {
        const bool ok = Bisect(kEpsCu, 0.0, kEpsCu / 2, m_nPasses, [&](double v, bool& lo) {
            setStrains(v);
            const double Nint = OENB_TWO_LAYER_PASS();
            lo = Nint > N;
            return ForceTest(Nint, N);
        });
        m_nTotalPasses += m_nPasses;
        m_bTwoLayers = true;
        if (!ok)
            m_dAsTop = m_dAsBottom = 0.0;
        return ok;
    }
    // Same test about the tension layer as in region 3; without compression at the top, one layer
    // cannot balance the moment.
    const double Ms = std::fabs(M - (zs - d2) * N);
    if (!CompressionAtTopPossible(M, N))
    {
        m_dAsTop = m_dAsBottom = 0.0;
        m_bTwoLayers = false;
        return false;
    }
    const bool ok = Bisect(kEpsCu, 0.0, kEpsCu / 2, m_nPasses, [&](double v, bool& lo) {
        setStrains(v);
        double Mc = 0.0, Fc = 0.0;
        CalcConcreteForce(h, poly, m_dEpsTop, m_dEpsBottom, Mc, Fc);
        const double xh = (h - d2) * eSB / (v - eSB) - d2;
        m_dXMinusH = xh;
        m_dEpsSBottom = eSB;
        m_dEpsSTop = (xh + h - d1) * v / (xh + h);
        m_dFc = Fc;
        // With no concrete force the resultant has no position, so the lever between the layers is
        // used instead.
        m_dLeverArm = Fc != 0.0 ? Mc / Fc - (xh + d2) : h - d1 - d2;
        const double Mi = std::fabs(Fc * m_dLeverArm);
        lo = Ms > Mi;
        return std::fabs(Mi - Ms) <= kForceTol;
    });
    m_nTotalPasses += m_nPasses;
    m_dAsTop = 0.0;
    m_bTwoLayers = false;
    // A steel force below zero cannot be carried by one tension layer.
    if (-N - m_dFc > 0.0)
    {
        m_bNegativeAs = true;
        m_bCompReinf = false;
        m_dAsBottom = 0.0;
        return false;
    }
    // The area is set only after the sign check, so a rejected state leaves m_dAsBottom at zero.
    m_dAsBottom = std::fabs(-N - m_dFc) / m_dFyd;
    if (!ok)
        m_dAsTop = m_dAsBottom = 0.0;
    return ok;
}

bool COENB4200Engine::SolveRegion1(double h, const CPolygon& poly, double M, double N)
{
    const double d1 = m_dEdgeTop, d2 = m_dEdgeBottom, zs = m_dZs;
    const double eyd = EpsYd();
    if (!m_bSymmetric)
    {
        // Non-symmetric tension: both layers yield at eyd and are sized from moments, with no
        // search and a return of true. Example: M = 10, N = 100, zs - d2 = 0.2 and a lever of 0.4
        // give m_dAsTop = 25 / m_dFyd and m_dAsBottom = 75 / m_dFyd.
        m_dEpsTop = m_dEpsBottom = m_dEpsSTop = m_dEpsSBottom = eyd;
        m_dLeverArm = h - d1 - d2;
        m_dXMinusH = kUniform;
        m_dAsTop = -(M - (zs - d2) * N) / ((h - d2 - d1) * m_dFyd);
        m_dAsBottom = (N - m_dAsTop * m_dFyd) / m_dFyd;
        m_bTwoLayers = false;
        m_nPasses = 1;
        ++m_nTotalPasses;
        return true;
    }
    // Symmetric: the top strain is bisected between 0 and eyd while the layer at z = d2 is held at
    // eyd. At v = 0 the neutral axis is at the top edge.
    const bool ok = Bisect(0.0, eyd, eyd / 2, m_nPasses, [&](double v, bool& lo) {
        m_dEpsTop = v;
        const double xh = (h - d2) * eyd / (v - eyd) - d2;
        m_dEpsBottom = xh * eyd / (xh + d2);
        m_dEpsSBottom = eyd;
        m_dEpsSTop = (xh + h - d1) * v / (xh + h);
        double Nint = 0.0;
        if (IsCircle())
        {
            double Mc = 0.0, Fc = 0.0;
            CalcConcreteForce(h, poly, m_dEpsTop, m_dEpsBottom, Mc, Fc);
            // Both strains can be tensile here, which leaves m_dXMinusH at kNoCompression after
            // the concrete integral. CalcBarForces needs xh, and the marker is put back
            // afterwards.
            m_dXMinusH = xh;
            double S1 = 0.0, S2 = 0.0;
            CalcBarForces(h, S1, S2);
            m_dXMinusH = kNoCompression;
            m_dFc = Fc;
            const double Mcs = std::fabs(Fc) >= kT ? (Mc / Fc - xh - zs) * Fc : 0.0;
            // Moments about the centroid on both sides, as in every other pass.
            const double As = (M - Mcs) / S2;
            m_dAsTop = m_dAsBottom = As;
            m_dLeverArm = h - d1 - d2;
            Nint = S1 * As - Fc;
            // The area grows as the strains even out, and with it the force.
            lo = Nint > N;
            return ForceTest(Nint, N);
        }
        else
        {
            m_dXMinusH = xh;
            m_dFc = 0.0;
            CalcSteelStresses(m_dSigSTop, m_dSigSBottom, m_dEpsSTop, m_dEpsSBottom);
            // Rectangle without concrete: the top layer's couple about the bottom layer balances
            // the moment, and the force of both layers at the same area is then compared with N.
            const double As = -(M - (zs - d2) * N) / (m_dSigSTop * (h - d1 - d2));
            m_dAsTop = m_dAsBottom = As;
            m_dLeverArm = h - d1 - d2;
            Nint = (m_dSigSTop + m_dSigSBottom) * As;
        }
        lo = N > Nint;
        return ForceTest(Nint, N);
    });
    m_nTotalPasses += m_nPasses;
    m_bTwoLayers = true;
    if (!ok)
        m_dAsTop = m_dAsBottom = 0.0;
    return ok;
}

double COENB4200Engine::CentricSteelStress() const
{
    // The steel at the concrete's strain -0.002, but never beyond its design
    // yield strength.
    return std::min(m_dEs * 0.002, m_dFyd);
}

bool COENB4200Engine::DesignCentricCompression(double, const CPolygon&, double, double N)
{
    // Uniform -0.002 in concrete and steel: the concrete takes A fcd, and the steel takes the rest
    // at CentricSteelStress.
    m_dEpsTop = m_dEpsBottom = m_dEpsSTop = m_dEpsSBottom = -0.002;
    m_dXMinusH = kUniform;
    m_dLeverArm = 0.9 * (m_member.m_dH - std::max(m_dEdgeTop, m_dEdgeBottom));
    m_bTwoLayers = true;
    // Example: |N| = 1000, A fcd = 800 and a steel stress of 200 give 1, split as 0.5 per layer. A
    // concrete capacity above |N| gives zero.
    double total = (std::fabs(N) - m_dA * m_dFcd) / CentricSteelStress();
    if (total < 0.0)
        total = 0.0;
    if (IsCircle())
    {
        // A circle stores the area per bar in m_dAsBottom and leaves m_dAsTop at zero.
        m_dAsBottom = total / m_nBars;
        m_dAsTop = 0.0;
    }
    else
        m_dAsTop = m_dAsBottom = total / 2;
    return true;
}

bool COENB4200Engine::DesignCentricTension(double, const CPolygon&, double, double N)
{
    const double eyd = EpsYd();
    m_dEpsTop = m_dEpsBottom = m_dEpsSTop = m_dEpsSBottom = eyd;
    m_dXMinusH = kUniform;
    m_dLeverArm = 0.9 * (m_member.m_dH - std::max(m_dEdgeTop, m_dEdgeBottom));
    m_bTwoLayers = true;
    // Half the tension area per layer, at the stress Es eyd. A circle again stores the whole area
    // divided by m_nBars.
    const double half = N / (m_dEs * eyd) / 2;
    if (IsCircle())
    {
        m_dAsBottom = 2 * half / m_nBars;
        m_dAsTop = 0.0;
    }
    else
        m_dAsTop = m_dAsBottom = half;
    return true;
}

bool COENB4200Engine::TryRegion3Symmetric(double h, const CPolygon& poly, double M, double N)
{
    // The solvers read m_bSymmetric, so it is forced only for this call and restored afterwards,
    // whatever the result.
    const bool saved = m_bSymmetric;
    m_bSymmetric = true;
    const bool ok = SolveRegion3(h, poly, M, N);
    m_bSymmetric = saved;
    return ok;
}

bool COENB4200Engine::PlainSectionCarries(double h, const CPolygon& poly, double M, double N)
{
    // Only a compressive N is checked against plain concrete.
    if (!(N < -kT))
        return false;
    const double need = std::fabs(N);
    // Ultimate strain states from uniform -0.002 (s = 0) over the rotation
    // about -0.002 at 3/7 of the depth (s = 1, eB = 0) to eT = -0.0035 with a
    // shrinking compression zone (s -> 2).
    auto state = [&](double s, double& eT, double& eB) {
        if (s <= 1.0)
        {
            eT = -0.002 - 0.0015 * s;
            eB = eT + (-0.002 - eT) * 7.0 / 3.0;
        }
        else
        {
            const double x = h * (2.0 - s);
            eT = kEpsCu;
            eB = 0.0035 * (h - x) / x;
        }
    };
    // Beyond the uniform capacity A fcd, no state can reach |N|.
    if (need > m_dA * m_dFcd)
        return false;
    // The ends stay 1e-9 inside 0 and 2. At s = 0 the edge strains are equal, for which
    // CalcConcreteForce returns zero, and at s = 2 x is zero, which would divide by zero. Example:
    // s = 0.5 gives eT = -0.00275 and eB = -0.001, and s = 1.5 gives x = h/2 and eB = 0.0035.
    double lo = 1e-9, hi = 2.0 - 1e-9;
    double Mc = 0.0, Fc = 0.0, eT = 0.0, eB = 0.0;
    for (int i = 0; i < 60; ++i)
    {
        const double s = (lo + hi) / 2;
        state(s, eT, eB);
        CalcConcreteForce(h, poly, eT, eB, Mc, Fc);
        // A force above |N| moves lo up toward s = 2, and otherwise hi comes down. Sixty halvings
        // shrink the interval far below kT.
        if (Fc > need)
            lo = s;
        else
            hi = s;
    }
    // lo is evaluated again because the last loop pass may have been at another s. This also
    // leaves m_dXMinusH for that state.
    state(lo, eT, eB);
    CalcConcreteForce(h, poly, eT, eB, Mc, Fc);
    m_dEpsTop = eT;
    m_dEpsBottom = eB;
    const double xh = m_dXMinusH;
    // Moment of the concrete about the centroid m_dZs. Example: need = 500 with Fc = 502 scales it
    // by 0.996.
    const double Mcs = Fc > 0.0 ? (Mc / Fc - xh - m_dZs) * Fc : 0.0;
    // The capacity at exactly |N|: scale the moment of the state found, whose
    // force is within the bisection's last step of |N|.
    return M <= Mcs * (need / Fc) + kForceTol;
}

bool COENB4200Engine::AcceptConcreteSuffices(double h, const CPolygon& poly, double M, double N)
{
    // Regions 4 and 5 set the flag when their last concrete force exceeded |N|. It is accepted
    // only after the plain-section check, and cleared otherwise so that no later step sees it.
    if (m_bConcreteSuffices && PlainSectionCarries(h, poly, M, N))
    {
        m_dAsTop = m_dAsBottom = 0.0;
        return true;
    }
    m_bConcreteSuffices = false;
    m_dAsTop = m_dAsBottom = 0.0;
    return false;
}

bool COENB4200Engine::CompressionBranch(double h, const CPolygon& poly, double M, double N,
                                        bool forBuckling)
{
    // e is the eccentricity |M / N|. Solvers are tried in order, and each attempt overwrites the
    // strains and areas, so the fields left are those of the last solver run.
    const double e = std::fabs(M / N);
    auto success = [&]() {
        m_bConcreteSuffices = false;
        return true;
    };
    // Within m_dK1 the force is nearly centric; two-layer forms are tried before plain concrete.
    if (e <= m_dK1)
    {
        if (SolveRegion4(h, poly, M, N) || SolveRegion5(h, poly, M, N))
            return success();
        if (TryRegion3Symmetric(h, poly, M, N))
            return success();
        return AcceptConcreteSuffices(h, poly, M, N);
    }
    // Eccentricity no greater than the distance h - m_dZs from the centroid to the top edge: the
    // compression regions first, then plain concrete, then region 2.
    if (e <= h - m_dZs)
    {
        if (SolveRegion4(h, poly, M, N) || SolveRegion5(h, poly, M, N) ||
            SolveRegion3(h, poly, M, N))
            return success();
        // Region 3 sets m_bNegativeAs when its single tension layer would have to push, so the
        // two-layer form is tried.
        if (m_bNegativeAs && TryRegion3Symmetric(h, poly, M, N))
            return success();
        if (AcceptConcreteSuffices(h, poly, M, N))
            return true;
        // A small compression with a moment the plain section does not quite
        // carry: the little tension steel needed works beyond the steel
        // strain at which region 3 ends, so region 2 balances it.
        if (SolveRegion2(h, poly, M, N))
            return success();
        return false;
    }
    if (SolveRegion3(h, poly, M, N))
        return success();
    if (m_bNegativeAs)
    {
        m_bConcreteSuffices = false;
        if (TryRegion3Symmetric(h, poly, M, N))
            return success();
    }
    if (SolveRegion4(h, poly, M, N) || SolveRegion2(h, poly, M, N))
        return success();
    // Region 1 is left out for a buckling design when m_bSecondOrder is set.
    if (!(forBuckling && m_bSecondOrder) && SolveRegion1(h, poly, M, N))
        return success();
    // Cleared so that a failed design reports no plain-concrete result.
    m_bConcreteSuffices = false;
    return false;
}

bool COENB4200Engine::DesignForces(double h, const CPolygon& poly, double M, double N)
{
    // With no load, this returns success without touching strains or areas.
    if (std::fabs(M) <= kT && std::fabs(N) <= kT)
        return true;
    if (std::fabs(M) <= kT)
    {
        // |N| exceeds kT here, so N < kT means compression.
        if (N < kT)
            return DesignCentricCompression(h, poly, M, N);
        return DesignCentricTension(h, poly, M, N);
    }
    if (std::fabs(N) <= kT)
    {
        // Pure bending: region 3, then region 2, then region 1.
        if (SolveRegion3(h, poly, M, N) || SolveRegion2(h, poly, M, N))
            return true;
        return SolveRegion1(h, poly, M, N);
    }
    if (N < -kT)
        return CompressionBranch(h, poly, M, N, false);
    const double e = std::fabs(M / N);
    // Tension with an eccentricity beyond m_dK2 tries region 3 first; otherwise regions 2 and 1
    // follow.
    if (e > m_dK2 && SolveRegion3(h, poly, M, N))
        return true;
    if (SolveRegion2(h, poly, M, N))
        return true;
    return SolveRegion1(h, poly, M, N);
}

bool COENB4200Engine::DesignCompressionForces(double h, const CPolygon& poly, double M, double N)
{
    // Only a compressive N beyond kT with a positive M is designed here, and always as a buckling
    // case.
    if (!(N + kT < 0.0 && M > 0.0))
        return false;
    return CompressionBranch(h, poly, M, N, true);
}

void COENB4200Engine::ResetDesignFlags()
{
    // m_bNegativeAs is not cleared here; the non-symmetric path of region 3 clears it at its
    // start.
    m_bCompReinf = false;
    m_bTwoLayers = false;
    m_bConcreteSuffices = false;
}
