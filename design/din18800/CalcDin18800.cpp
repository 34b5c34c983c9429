/*
 * Designs one steel member by the DIN 18800 checks, either from the first-order results of a load
 * case (CCalcDin18800) or from a group envelope with six load situations per sample
 * (CCalcDin18800Group). Both constructors first run the input checks in a fixed order; each
 * failing check sets its status and stops the design. StartDesign then fixes the design strengths.
 * Sample loops feed the stress, plate, net-section, flexural-buckling and lateral-torsional
 * checks, and each of these keeps its governing utilisation and forces in the shared result.
 * Message numbers are added as each group of checks ends. Conclude either marks the governing
 * checks or clears the whole result to a values-out-of-range status.
 */
#include "design/din18800/CalcDin18800.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/common/FiniteResults.h"
#include "design/common/ProtocolBlocks.h"
#include "model/CrossSection.h"
#include "model/IQCrossSection.h"
#include "model/IQDin18800MProp.h"
#include "model/IQMaterial.h"
#include "model/IQMember.h"
#include "model/Material.h"
#include "numerics/Compare.h"
#include "numerics/Matrix.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"

namespace
{
constexpr double kPi = std::numbers::pi;
// As a plate limit, 1e6 makes the b/t utilisation almost zero. PlateMessages compares the stored
// utilisation and limit with it exactly to add the not-applicable messages.
constexpr double kNone = 1.0e6;   // limit or utilisation of a check that does not apply
constexpr double kSmallM = 1e-7;  // moments and shear below this do not count
constexpr double kSmallN = 1e-10; // axial force below this does not count
// A b/t limit that could not be determined (edge-stress ratio undefined).
constexpr double kNoLimit = -1000.0;

// Keeps the sign of the value with the larger magnitude; on equal magnitudes y wins, e.g.
// AbsMax(-3, 3) = 3.
double AbsMax(double x, double y)
{
    return std::fabs(x) > std::fabs(y) ? x : y;
}

// The load situations of an envelope sample, in the order a check visits them.
constexpr int kStressSituations[] = {2, 5, 3, 0, 1, 4};
// The buckling and lateral-torsional checks of a group visit only situations 2, 5, 0 and 3;
// situations 1 and 4 reach the stress checks only.
constexpr int kBucklingSituations[] = {2, 5, 0, 3};

// A point stress split into N/A and its two bending terms.
struct Point
{
    // Each term is a signed normal stress, and Value() is the fibre's total. The plate checks read
    // a negative total as compression.
    double na = 0.0, my = 0.0, mz = 0.0;
    double Value() const { return na + my + mz; }
};
} // namespace

// A flat copy of the section values, the material values and the member length. GatherSection
// fills it once per design, and every point check then reads these fields instead of the model
// interfaces.
struct CCalcDin18800::Section
{
    // One of the CS_KIND_* values; the stress, shear, plate and buckling formulas all switch on
    // it.
    int kind = 0;
    int turns = 0;       // quarter turns of the section: 0, 1, 2, 3
    bool upright = true; // 0 or 180 degrees
    double a = 0, iy = 0, iz = 0, it = 0, iw = 0, wy1 = 0, wy2 = 0, wz1 = 0, wz2 = 0, wplY = 0, wplZ = 0;
    double h = 0, b = 0, tw = 0, tf = 0, r = 0, ys = 0, hRed = 0, iEta = 0, iZeta = 0;
    double e = 0, g = 0, fy = 0;
    double length = 0;
    bool IsAngle() const { return kind == CS_KIND_L; }
    bool IsT() const { return kind == CS_KIND_T || kind == CS_KIND_TW; }
};

namespace
{
// Quarter turns of a section angle; -1 when it is none of 0, 90, 180, 270.
int QuarterTurns(double angle)
{
    // For t = 0 an absolute test |angle| < 1e-12 stands beside DblEqual, so a tiny nonzero angle
    // such as 1e-14 still counts as no turn.
    for (int t = 0; t < 4; ++t)
    {
        const double target = t * kPi / 2.0;
        if (DblEqual(angle, target) || (t == 0 && std::fabs(angle) < 1e-12))
            return t;
    }
    return -1;
}

// The six point stresses of the section (see the table of the stress check).
void PointStresses(const CCalcDin18800::Section& s, double my, double mz, double n, Point p[6])
{
    // Every fibre carries na = N/A. The array is reset first, so fibres a kind does not use read
    // 0.
    const double na = n / s.a;
    for (int i = 0; i < 6; ++i)
        p[i] = Point{};
    switch (s.kind)
    {
    // An angle carries N only: all six fibres get na and no bending term, which matches the zeroed
    // moments its callers pass.
    case CS_KIND_L:
        for (int i = 0; i < 6; ++i)
            p[i].na = na;
        return;
    // Circular sections fill only fibres 0, 1, 2 and 4, each with a single bending term, and
    // fibres 3 and 5 stay 0. Upright and turned exchange which fibre gets which term.
    case CS_KIND_KH:
    case CS_KIND_KV:
        p[0] = s.upright ? Point{na, 0, -mz / s.wz1} : Point{na, -my / s.wy2, 0};
        p[1] = s.upright ? Point{na, -my / s.wy2, 0} : Point{na, 0, mz / s.wz2};
        p[2] = s.upright ? Point{na, 0, mz / s.wz2} : Point{na, my / s.wy1, 0};
        p[4] = s.upright ? Point{na, my / s.wy1, 0} : Point{na, 0, -mz / s.wz1};
        return;
    default:
        break;
    }
    Point full[6];
    // Corner fibres 0 and 2 share the -My/Wy2 side and 3 and 5 the +My/Wy1 side; 0 and 3 share
    // -Mz/Wz1 and 2 and 5 +Mz/Wz2. Fibres 1 and 4 are the middles, and their single bending term
    // depends on the orientation.
    full[0] = Point{na, -my / s.wy2, -mz / s.wz1};
    full[1] = s.upright ? Point{na, -my / s.wy2, 0} : Point{na, 0, mz / s.wz2};
    full[2] = Point{na, -my / s.wy2, mz / s.wz2};
    full[3] = Point{na, my / s.wy1, -mz / s.wz1};
    full[4] = s.upright ? Point{na, my / s.wy1, 0} : Point{na, 0, -mz / s.wz1};
    full[5] = Point{na, my / s.wy1, mz / s.wz2};
    if (!s.IsT())
    {
        for (int i = 0; i < 6; ++i)
            p[i] = full[i];
        return;
    }
    // A T section has no fibre at the corners on its stem side.
    const int t = s.turns;
    // The middles 1 and 4 are always kept. The quarter turn picks the two flange corners: turns 0
    // keeps 0 and 2, 1 keeps 0 and 3, 2 keeps 3 and 5, and 3 keeps 2 and 5.
    p[1] = full[1];
    p[4] = full[4];
    if (t == 0 || t == 1)
        p[0] = full[0];
    if (t == 0 || t == 3)
        p[2] = full[2];
    if (t == 1 || t == 2)
        p[3] = full[3];
    if (t == 2 || t == 3)
        p[5] = full[5];
}

struct StressState
{
    Point p[6];
    double sigma = 0.0; // governing normal stress
    double a = 0.0, b = 0.0, c = 0.0;
};

StressState Stresses(const CCalcDin18800::Section& s, double my, double mz, double n)
{
    // a, b and c are the dominant signed values of the fibre pairs (0, 2), (3, 5) and (4, 1), each
    // taken by magnitude with AbsMax.
    StressState st;
    PointStresses(s, my, mz, n, st.p);
    double v[6];
    for (int i = 0; i < 6; ++i)
        v[i] = st.p[i].Value();
    st.a = AbsMax(v[0], v[2]);
    st.b = AbsMax(v[3], v[5]);
    st.c = AbsMax(v[4], v[1]);
    // Circular sections bend about the resultant moment sqrt(My² + Mz²) over Wy2 on either side of
    // N/A, e.g. N/A = -2 with a bending stress of 5 gives -7 and 3, so sigma = -7.
    if (s.kind == CS_KIND_KH || s.kind == CS_KIND_KV)
    {
        const double na = n / s.a, bend = std::sqrt(my * my + mz * mz) / s.wy2;
        const double s1 = na - bend, s2 = na + bend;
        st.sigma = std::fabs(s1) > std::fabs(s2) ? s1 : s2;
        return st;
    }
    // The negated greater tests let the later of two equal magnitudes win, so |a| = |b| gives b.
    double sigma = st.a;
    if (!(std::fabs(sigma) > std::fabs(st.b)))
        sigma = st.b;
    if (!(std::fabs(sigma) > std::fabs(st.c)))
        sigma = st.c;
    st.sigma = sigma;
    return st;
}

double ShearStress(const CCalcDin18800::Section& s, double q)
{
    const double H = s.h, B = s.b, tw = s.tw, tf = s.tf, Iy = s.iy;
    double tau = 0.0;
    switch (s.kind)
    {
    case CS_KIND_I:
        if (s.upright)
        {
            const double aw = (H - tf) * tw;
            // When the flange area tf·B is above 0.6 of the web area aw, tau is the mean Q/aw.
            // Otherwise a factor raises it, from 1.5 at tf·B = 0 down to about 1.11 at the 0.6
            // ratio, e.g. ratio 0.3 gives 2.2·1.5/2.8 ≈ 1.18.
            tau = tf * B / aw > 0.6 ? q / aw : (4 * tf * B + aw) * 1.5 * q / aw / (6 * tf * B + aw);
        }
        else
            tau = (B / 2 * tf * B / 4) * q / (Iy * tf);
        break;
    case CS_KIND_U:
        if (s.upright)
        {
            const double S = (B - tw / 2) * tf * (H - tf) / 2 + (H - tf) / 2 * tw * (H - tf) / 4;
            tau = S * q / (Iy * tw);
        }
        else
            tau = std::fabs(B / 2 - s.ys) * (B - tw / 2) * tf * q / (Iy * tf);
        break;
    case CS_KIND_T:
    case CS_KIND_TW:
        tau = s.upright ? (H / 2 + s.ys) * (H / 2 + s.ys) * tw / 2 * q / (Iy * tw)
                        : (B / 2 * tf * B / 4) * q / (Iy * tf);
        break;
    case CS_KIND_KH:
        tau = (H - tw / 2) * (H - tw / 2) * tw / 4 * q / (Iy * tw);
        break;
    case CS_KIND_KV:
        tau = 16 * q / (3 * kPi * H * H);
        break;
    case CS_KIND_RH:
        if (s.upright)
        {
            const double t = H / 2 - tf / 2;
            tau = ((H / 2 - tw) * tw * t / 2 + B / 2 * tf * t) * q / (Iy * tw);
        }
        else
        {
            const double a = B / 2 - tw / 2;
            tau = (B / 2 * tf * a / 2 + H / 2 * tw * a) * q / (Iy * tw);
        }
        break;
    case CS_KIND_RV:
        return s.upright ? (H / 2 * B * H / 4) * q / (Iy * B) : (B / 2 * H * B / 4) * q / (Iy * H);
    default:
        return 0.0;
    }
    return std::fabs(tau);
}

struct EquivState
{
    double sigmaV = 0.0, sigma = 0.0, tau = 0.0;
};

EquivState EquivStress(const CCalcDin18800::Section& s, const StressState& st, double tau, double na)
{
    // sMax is the larger outer magnitude of a and b, and c is the middle-fibre stress. Most kinds
    // weigh sMax alone against c combined with tau.
    const double sMax = std::max(std::fabs(st.a), std::fabs(st.b));
    const double c = st.c;
    EquivState e;
    auto pick = [&e](double first, double firstSigma, double firstTau, double second, double secondSigma,
                     double secondTau)
    {
        // the second when it is strictly larger, else the first
        if (second > first)
            e = EquivState{second, secondSigma, secondTau};
        else
            e = EquivState{first, firstSigma, firstTau};
    };
    switch (s.kind)
    {
    case CS_KIND_I:
    case CS_KIND_T:
    case CS_KIND_TW:
        pick(sMax, sMax, 0.0, std::sqrt(c * c + 3 * tau * tau), c, tau);
        break;
    case CS_KIND_U:
        e = EquivState{std::sqrt(sMax * sMax + 3 * tau * tau), sMax, tau};
        break;
    case CS_KIND_L:
        e = EquivState{sMax, sMax, 0.0};
        break;
    case CS_KIND_KH:
    case CS_KIND_RH:
        // Upright KH and RH take |c| alone only when it is larger than sqrt(sMax² + 3·tau²), e.g.
        // sMax 100, tau 40 and c = -130 give a root of about 121.7, so c governs and tau is
        // reported as 0.
        if (s.upright)
        {
            const double root = std::sqrt(sMax * sMax + 3 * tau * tau);
            if (std::fabs(c) > root)
                e = EquivState{std::fabs(c), c, 0.0};
            else
                e = EquivState{root, sMax, tau};
        }
        else if (s.kind == CS_KIND_KH)
            pick(sMax, sMax, 0.0, std::sqrt(c * c + tau * tau), c, tau);
        else
            pick(std::sqrt(sMax * sMax + 3 * tau * tau), sMax, tau, std::sqrt(c * c + 3 * tau * tau), c, tau);
        break;
    case CS_KIND_KV:
    {
        // The solid circle weighs the larger of sMax and |c| against the axial stress na combined
        // with tau.
        const double m = std::max(sMax, std::fabs(c));
        pick(m, m, 0.0, std::sqrt(na * na + 3 * tau * tau), na, tau);
        break;
    }
    case CS_KIND_RV:
        pick(sMax, sMax, 0.0, std::sqrt(na * na + 3 * tau * tau), na, tau);
        break;
    default:
        break;
    }
    return e;
}

// ---- plate slenderness ----

double EdgeRatio(double sa, double sb)
{
    // The smaller-magnitude stress over the larger, e.g. sa = -100 and sb = 50 give psi = -0.5.
    // Equal magnitudes give 1 or -1, and two zero stresses give NaN, which fails every range test
    // in the limit functions.
    return std::fabs(sa) < std::fabs(sb) ? sa / sb : sb / sa;
}

// Returns the b/t limit of a plate with one free edge, from the stresses sa and sb at its two
// ends, fy and gamma-M.
double OneEdgeLimitOf(double sa, double sb, double fy, double gammaM)
{
    const double psi = EdgeRatio(sa, sb);
    double s1 = 0.0, k = 0.0;
    // For sa >= sb, s1 is the larger of |sb| and fy, scaled by 0.001 and gamma-M, and k comes from
    // one formula for psi in [0, 1] and another for [-1, 0). A psi outside both ranges, NaN
    // included, gives kNoLimit.
    if (sa >= sb)
    {
        s1 = std::max(std::fabs(sb), fy) * 0.001 * gammaM;
        if (psi >= 0.0 && psi <= 1.0)
            k = 0.578 / (psi + 0.34);
        else if (psi >= -1.0 && psi < 0.0)
            k = 1.7 - 5 * psi + 17.1 * psi * psi;
        else
            return kNoLimit;
    }
    else
    {
        // The stress of a tip in tension against a compressed root: the
        // yield strength enters without gamma-M.
        s1 = std::fabs(sa) >= fy ? std::fabs(sa) * 0.001 * gammaM : fy * 0.001;
        if (psi >= -1.0 && psi <= 1.0)
            k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        else
            return kNoLimit;
    }
    // e.g. psi = 1 gives k = 0.578/1.34 ≈ 0.431, and with s1 = 240 the limit is 19.7·0.657 ≈ 12.9.
    return 19.7 * std::sqrt(k) * std::sqrt(240.0 / s1);
}

// Returns the b/t limit of a plate held on both edges. A psi outside [-1, 1], NaN included, gives
// kNone (no limit) rather than kNoLimit.
double TwoEdgeLimitOf(double sa, double sb, double fy, double gammaM)
{
    const double psi = EdgeRatio(sa, sb);
    // s1 takes the more compressive edge, never below fy. e.g. psi = 1 with s1 = 240 gives
    // 2·0.697·27.1 ≈ 37.8, and psi = -1 gives sqrt(23.88)·27.1 ≈ 132.4.
    const double s1 = std::max(std::fabs(std::min(sa, sb)), fy) * 0.001 * gammaM;
    if (psi >= 0.0 && psi <= 1.0)
        return std::sqrt(8.2 / (psi + 1.05)) * (1 - 0.278 * psi - 0.025 * psi * psi) * 27.1 *
               std::sqrt(240.0 / s1);
    if (psi >= -1.0 && psi < 0.0)
        return std::sqrt(7.81 - 6.29 * psi + 9.78 * psi * psi) * 27.1 * std::sqrt(240.0 / s1);
    return kNone;
}

// Two-edge limit of a plate only when one of its edges is compressed.
double TwoEdgeIfCompressed(double sa, double sb, double fy, double gammaM)
{
    // A limit is derived only when at least one edge is negative (compressed); a plate fully in
    // tension gets kNone.
    return sa < 0.0 || sb < 0.0 ? TwoEdgeLimitOf(sa, sb, fy, gammaM) : kNone;
}

double OneEdgeIfCompressed(double sa, double sb, double fy, double gammaM)
{
    return sa < 0.0 || sb < 0.0 ? OneEdgeLimitOf(sa, sb, fy, gammaM) : kNone;
}

// The smaller of two limits; an undetermined limit wins, so that it is seen.
double MinLimit(double a, double b)
{
    if (a == kNoLimit || b == kNoLimit)
        return kNoLimit;
    return std::min(a, b);
}

double CircularLimit(const CCalcDin18800::Section& s, const double p[6], double my, double mz, double n,
                     double gammaM)
{
    // If none of the four fibres the circle uses is compressed, the tube needs no check.
    if (p[0] >= 0 && p[2] >= 0 && p[4] >= 0 && p[1] >= 0)
        return kNone;
    // sigma is the magnitude of the more compressive extreme stress. u = 240/(sigma·gammaM·0.001)
    // raises the limit when that stress is small, and max(1, u) keeps it from ever falling below
    // 90 - axial.
    const double sN = n / s.a, sB = std::sqrt(my * my + mz * mz) / s.wy2;
    const double sigma = std::fabs(std::min(sN - sB, sN + sB));
    const double u = 240.0 / sigma / gammaM / 0.001;
    // The axial term steps from bending (90) towards uniform compression
    // (70) and holds for a compressive sigma,N only: a tube in tension is
    // less compressed than in pure bending and keeps the bending limit (the
    // term taken as it stands would fall below zero once sigma,b is less than
    // about 1.22 sigma,N).
    const double axial = sN < 0 ? -sN * 20.0 / sigma : 0.0;
    // e.g. sN = -100000 and sB = 100000 give sigma = 200000 and axial = 10; with gammaM 1.1, u ≈
    // 1.09 and the limit is 80·1.09 ≈ 87.3.
    return (90.0 - axial) * std::max(1.0, u);
}

// Returns the web's b/t limit at one point from the fibre totals p: kNone where the web is nowhere
// compressed, or the kNoLimit the edge formulas pass on.
double WebLimit(const CCalcDin18800::Section& s, const double p[6], double my, double mz, double n,
                double gammaM)
{
    const double sN = n / s.a, fy = s.fy;
    const int t = s.turns;
    switch (s.kind)
    {
    case CS_KIND_I:
        // The web is checked once a middle fibre is compressed. Its edges carry N/A minus and plus
        // the bending stress at hRed/2, about y when upright and about z when turned.
        if (p[1] < 0 || p[4] < 0)
        {
            const double sb = s.upright ? my / s.iy * s.hRed / 2 : mz / s.iz * s.hRed / 2;
            return TwoEdgeLimitOf(sN - sb, sN + sb, fy, gammaM);
        }
        return kNone;
    case CS_KIND_U:
    {
        // For each quarter turn one pair of corner fibres decides: when both are in tension, the
        // web gets no check.
        const bool free = (t == 0 && p[0] > 0 && p[3] > 0) || (t == 1 && p[0] > 0 && p[2] > 0) ||
                          (t == 2 && p[2] > 0 && p[5] > 0) || (t == 3 && p[3] > 0 && p[5] > 0);
        if (free)
            return kNone;
        const double u = s.upright ? mz / s.iz * s.ys : my / s.iy * s.ys;
        const double v = s.upright ? my / s.iy * s.hRed / 2 : mz / s.iz * s.hRed / 2;
        if (t == 0 || t == 3)
            return TwoEdgeLimitOf(sN - (u + v), sN + v - u, fy, gammaM);
        return TwoEdgeLimitOf(u - v + sN, u + v + sN, fy, gammaM);
    }
    case CS_KIND_T:
    case CS_KIND_TW:
    {
        if (p[1] >= 0 && p[4] >= 0)
            return kNone;
        // The web's second edge lies at d - tf from the centroid, with d = (h - tf)/2 - ys. The
        // first edge is middle fibre 4 upright and at turn 3, and fibre 1 otherwise.
        const double d = (s.h - s.tf) / 2 - s.ys;
        if (s.upright)
            return OneEdgeLimitOf(p[4], sN - (d - s.tf) * my / s.iy, fy, gammaM);
        if (t == 3)
            return OneEdgeLimitOf(p[4], sN + (d - s.tf) * mz / s.iz, fy, gammaM);
        return OneEdgeLimitOf(p[1], sN - (d - s.tf) * mz / s.iz, fy, gammaM);
    }
    case CS_KIND_L:
        // An equal angle in compression is a one-edge plate with the uniform stress sN on both
        // edges (psi = 1); in tension or at N = 0 it gets kNone.
        return n >= 0 ? kNone : OneEdgeLimitOf(sN, sN, fy, gammaM);
    case CS_KIND_KH:
        return CircularLimit(s, p, my, mz, n, gammaM);
    case CS_KIND_RH:
    {
        // With all four corners in tension the walls need no check.
        if (p[0] > 0 && p[2] > 0 && p[3] > 0 && p[5] > 0)
            return kNone;
        double x, y;
        if (s.upright)
        {
            x = my / s.iy * (s.h - 2 * s.tf) / 2; // w
            y = mz / s.iz * s.b / 2;              // v
        }
        else
        {
            x = my / s.iy * (s.b / 2 - s.tw); // c
            y = mz / s.iz * s.h / 2;          // a
        }
        // Both walls are checked and the smaller limit is kept, e.g. sN = -100, x = 20 and y = 10
        // give the walls (-130, -90) and (-110, -70).
        return MinLimit(TwoEdgeIfCompressed(sN - x - y, sN + x - y, fy, gammaM),
                        TwoEdgeIfCompressed(sN - x + y, sN + x + y, fy, gammaM));
    }
    default:
        return kNone;
    }
}

// Returns the flange's b/t limit at one point, with the same kNone and kNoLimit conventions as
// WebLimit.
double FlangeLimit(const CCalcDin18800::Section& s, const double p[6], double my, double mz, double n,
                   double gammaM)
{
    const double sN = n / s.a, fy = s.fy;
    const int t = s.turns;
    switch (s.kind)
    {
    case CS_KIND_I:
    {
        // The corner fibres 0, 2, 3 and 5 decide whether any flange is compressed.
        if (p[0] >= 0 && p[2] >= 0 && p[3] >= 0 && p[5] >= 0)
            return kNone;
        double v, g;
        if (s.upright)
        {
            // v is the more compressive flange-middle stress and g the stress gradient across the
            // flange. The tip at b/2 and the root at tw/2 + r give the two edge stresses of the
            // outstand.
            v = std::min(sN - my / s.wy2, sN + my / s.wy1);
            g = mz / s.iz;
        }
        else
        {
            v = sN - mz / s.wz1;
            g = my / s.iy;
        }
        return OneEdgeLimitOf(v - s.b / 2 * g, v - (s.tw / 2 + s.r) * g, fy, gammaM);
    }
    case CS_KIND_U:
    {
        if (p[0] >= 0 && p[2] >= 0 && p[3] >= 0 && p[5] >= 0)
            return kNone;
        // Both flanges of the channel are checked as one-edge plates where compressed, and the
        // smaller limit is kept.
        if (s.upright)
        {
            const double F = my / s.iy * s.h / 2, D = (s.ys - s.tw) * mz / s.iz, W = mz / s.wz2;
            return MinLimit(OneEdgeIfCompressed(W - F + sN, sN - (D + F), fy, gammaM),
                            OneEdgeIfCompressed(F + W + sN, F - D + sN, fy, gammaM));
        }
        const double F = mz / s.iz * s.h / 2, D = (s.ys - s.tw) * my / s.iy, W = my / s.wy1;
        if (t == 3)
            return MinLimit(OneEdgeIfCompressed(W - F + sN, sN - (D + F), fy, gammaM),
                            OneEdgeIfCompressed(F + W + sN, F - D + sN, fy, gammaM));
        return MinLimit(OneEdgeIfCompressed(sN - (F + W), D - F + sN, fy, gammaM),
                        OneEdgeIfCompressed(F - W + sN, D + F + sN, fy, gammaM));
    }
    case CS_KIND_T:
    case CS_KIND_TW:
    {
        // The turn selects the two flange corners i1 and i2 and the root stress r at the web, with
        // e = (h - tf)/2 - ys. Each tip is checked against r and the smaller limit is kept.
        const double e = (s.h - s.tf) / 2 - s.ys;
        int i1, i2;
        double r;
        switch (t)
        {
        case 0:
            i1 = 0, i2 = 2, r = sN - my / s.iy * e;
            break;
        case 2:
            i1 = 3, i2 = 5, r = sN + my / s.iy * e;
            break;
        case 3:
            i1 = 2, i2 = 5, r = sN + mz / s.iz * e;
            break;
        default:
            i1 = 0, i2 = 3, r = sN - mz / s.iz * e;
            break;
        }
        if (p[i1] >= 0 && p[i2] >= 0)
            return kNone;
        return MinLimit(OneEdgeLimitOf(p[i1], r, fy, gammaM), OneEdgeLimitOf(p[i2], r, fy, gammaM));
    }
    case CS_KIND_L:
        // An angle is read as in WebLimit, with the other leg: uniform compression gives a
        // one-edge limit, and anything else gives kNone.
        return n >= 0 ? kNone : OneEdgeLimitOf(sN, sN, fy, gammaM);
    case CS_KIND_KH:
        return CircularLimit(s, p, my, mz, n, gammaM);
    case CS_KIND_RH:
    {
        if (p[0] > 0 && p[2] > 0 && p[3] > 0 && p[5] > 0)
            return kNone;
        double L, K;
        if (s.upright)
        {
            L = (s.b / 2 - s.tw) * mz / s.iz;
            K = my / s.iy * s.h / 2;
        }
        else
        {
            L = (s.h - 2 * s.tf) / 2 * mz / s.iz;
            K = my / s.iy * s.b / 2;
        }
        // As in WebLimit, the two opposite walls are checked and the smaller limit is kept; a wall
        // fully in tension gives kNone.
        return MinLimit(TwoEdgeIfCompressed(sN - (K + L), sN + L - K, fy, gammaM),
                        TwoEdgeIfCompressed(sN + K - L, sN + K + L, fy, gammaM));
    }
    default:
        return kNone;
    }
}

void Slenderness(const CCalcDin18800::Section& s, double& web, double& flange)
{
    switch (s.kind)
    {
    case CS_KIND_I:
        web = s.hRed / s.tw, flange = (s.b / 2 - s.tw / 2 - s.r) / s.tf;
        break;
    case CS_KIND_U:
        web = s.hRed / s.tw, flange = (s.b - s.tw - s.r) / s.tf;
        break;
    case CS_KIND_T:
    case CS_KIND_TW:
        web = (s.h - s.tf) / s.tw, flange = (s.b / 2 - s.tw / 2) / s.tf;
        break;
    case CS_KIND_L:
        web = (s.b - s.tw) / s.tw, flange = (s.h - s.tw) / s.tw;
        break;
    case CS_KIND_KH:
        web = flange = (s.b - s.tw) / s.tw;
        break;
    case CS_KIND_RH:
        web = (s.h - 2 * s.tf) / s.tw, flange = (s.b - 2 * s.tw) / s.tf;
        break;
    case CS_KIND_RV:
        web = flange = std::max(s.h, s.b) / std::min(s.h, s.b);
        break;
    default:
        web = flange = 0.0;
        break;
    }
}

// ---- buckling ----

double InteractionA(double lambdaBar, double betaM, double alphaPl)
{
    // e.g. lambdaBar 1, betaM 1.1 and alphaPl 1.14 give 1·(2.2 - 4) + 0.14 = -1.66; the result
    // never exceeds 0.8.
    return std::min(lambdaBar * (2 * betaM - 4) + (alphaPl - 1), 0.8);
}

double InteractionK(double n, double kappa, double npl, double a)
{
    double k = 1 - std::fabs(n) / (kappa * npl) * a;
    k = std::min(k, 1.5);
    return k < 0 ? 1.5 : k;
}

// Rule B of the interaction with lateral-torsional buckling.
void RuleB(double nc, double kappa, double npl, double lambdaBar, double betaM, double& a, double& k)
{
    // a rises with lambdaBar·betaM up to 0.9. k is capped at 1, and a negative k also becomes 1.
    a = std::min(0.15 * lambdaBar * betaM - 0.15, 0.9);
    k = 1 - nc / (kappa * npl) * a;
    k = std::min(k, 1.0);
    if (k < 0)
        k = 1.0;
}

// Like InteractionK, but it uses the compression nc as passed and writes a as well.
void RuleA(double nc, double kappa, double npl, double lambdaBar, double betaM, double alphaPl, double& a,
           double& k)
{
    a = InteractionA(lambdaBar, betaM, alphaPl);
    k = 1 - nc / (kappa * npl) * a;
    k = std::min(k, 1.5);
    if (k < 0)
        k = 1.5;
}

struct Radii
{
    double iy, iz, lambdaY, lambdaZ, lambdaA, barY, barZ;
};

// Angles use the principal radii iZeta for y and iEta for z; other kinds use sqrt(I/A).
Radii BucklingRadii(const CCalcDin18800::Section& s, const IQDin18800MProp& input)
{
    Radii r{};
    if (s.IsAngle())
    {
        r.iy = s.iZeta;
        r.iz = s.iEta;
    }
    else
    {
        r.iy = std::sqrt(s.iy / s.a);
        r.iz = std::sqrt(s.iz / s.a);
    }
    r.lambdaY = input.GetBucklingLengthY(s.length) / r.iy;
    r.lambdaZ = input.GetBucklingLengthZ(s.length) / r.iz;
    // The reference slenderness pi·sqrt(E/fy); barY and barZ are the slendernesses relative to it,
    // e.g. lambdaY 120 with lambdaA 92.9 gives 1.29.
    r.lambdaA = kPi * std::sqrt(s.e / s.fy);
    r.barY = r.lambdaY / r.lambdaA;
    r.barZ = r.lambdaZ / r.lambdaA;
    return r;
}

// Shape factor with the 1.25 limit and the plastic moment that goes with it.
void LimitedPlastic(double wpl, double w1, double w2, double fyd, double& alphaPl, double& mpl)
{
    // alphaPl takes the larger Wpl/W ratio. Above 1.25, Mpl becomes 1.25·W·fyd with the smaller W,
    // e.g. Wpl 150 and W 100 give 150·fyd·1.25/1.5 = 125·fyd.
    alphaPl = std::max(wpl / w1, wpl / w2);
    if (alphaPl > 1.25)
    {
        mpl = wpl * fyd * 1.25 / alphaPl;
        alphaPl = 1.25;
    }
    else
        mpl = wpl * fyd;
}

double TorsionC(double q, double p, double iw, double s, double it, double inertia)
{
    return std::sqrt(((q / p) * (q / p) * iw + 0.039 * (q * s) * (q * s) * it) / inertia);
}

// h = iM² + c². The inner root shrinks with 4c²/h², and the result scales s·q/i by sqrt(h/(2c²)·(1
// + sqrt(inner))).
double LambdaVi(double i, double s, double q, double p, double iM, double iP, double c)
{
    const double h = iM * iM + c * c;
    const double inner = 1 - ((q * q / (p * p) - 1) * 0.039 * iM * iM + iP * iP) * 4 * c * c / (h * h);
    return (s * q / i) * std::sqrt((h / (2 * c * c)) * (1 + std::sqrt(inner)));
}

// checked stays false for sections the reduction does not cover; kappaM then keeps kNone and mKi
// 0, and the callers read checked before using them.
struct LtbReduction
{
    double kappaM = kNone, barM = 0.0, mKi = 0.0;
    bool checked = false;
};

// Reduction for lateral-torsional buckling under bending about y (aboutZ
// false) or about z (aboutZ true: axes, plastic modulus, zeta and orientation
// exchanged).
LtbReduction ReductionM(const CCalcDin18800::Section& s, const IQDin18800MProp& input, int situation,
                        bool aboutZ, double mpl, double fyd)
{
    LtbReduction r;
    // sLen is the lateral-torsional buckling length, and zp = load point times h is the height of
    // the load application.
    const double E = s.e, G = s.g, sLen = input.GetBucklingLengthLT(s.length);
    const double P = input.GetValueP(), Q = input.GetValueQ();
    const double zp = input.GetLoadPoint() * s.h;
    // The moment coefficient zeta comes from coefficient 7 about z and coefficient 6 about y, for
    // the given situation.
    const double zeta = aboutZ ? input.GetMomentCoeff7(situation) : input.GetMomentCoeff6(situation);
    const bool rolled = input.GetOption1();
    // the weak and strong inertia for this bending axis
    const double iWeak = aboutZ ? s.iy : s.iz;
    const double iStrong = aboutZ ? s.iz : s.iy;
    const bool upright = aboutZ ? !s.upright : s.upright;
    const double iw = (s.kind == CS_KIND_I || s.kind == CS_KIND_U) ? s.iw : 0.0;
    double n = 0.0;
    if (s.kind == CS_KIND_I && upright)
    {
        const double psi = input.GetMomentCoeff5(situation);
        // The factor is 1.0 up to psi 0.5, 0.8 from psi 0.75 and linear between, e.g. psi 0.6
        // gives 0.92, so n = 2.3 with option 1 set.
        const double kPsi = psi <= 0.5 ? 1.0 : psi >= 0.75 ? 0.8 : (0.75 - psi) * 0.8 + 0.8;
        n = kPsi * (rolled ? 2.5 : 2.0);
        const double c = TorsionC(Q, P, iw, sLen, s.it, iWeak);
        // M_Ki = zeta·pi²·E·I/s²·(sqrt(c² + 0.25·zp²) + 0.5·zp), so a positive zp raises the ideal
        // moment.
        r.mKi = zeta * kPi * kPi * E * iWeak / (sLen * sLen) * (std::sqrt(c * c + 0.25 * zp * zp) + 0.5 * zp);
    }
    else if ((s.kind == CS_KIND_I && !upright) || (s.kind == CS_KIND_U && upright) || (s.IsT() && !upright) ||
             s.kind == CS_KIND_KV || s.kind == CS_KIND_RV)
    {
        n = rolled ? 2.5 : 2.0;
        // These orientations use M_Ki = zeta·(pi/s)·sqrt(E·I·G·It)·sqrt(1 + pi²·E·Iw/(s²·G·It)),
        // with n = 2.5 when option 1 is set and 2.0 otherwise.
        r.mKi = zeta * (kPi / sLen) * std::sqrt(E * iWeak * G * s.it) *
                std::sqrt(1 + kPi * kPi * E * iw / (sLen * sLen * G * s.it));
    }
    else if (s.kind == CS_KIND_U || s.IsT())
    {
        // For the remaining U and T orientations, n is fixed at 2.5, and rr is half of N_Ki times
        // a term built from the section's dimensions and its two inertias.
        n = 2.5;
        const double H = s.h, B = s.b, tw = s.tw, tf = s.tf, ys = s.ys;
        const double nKi = kPi * kPi * E * iWeak / (sLen * sLen);
        double rr;
        if (s.kind == CS_KIND_U)
        {
            const double iF = tf * tf * tf * (B - tw) / 12 + (B - tw) * tf * ((H - tf) / 2) * ((H - tf) / 2);
            const double yM = iF / iWeak * (B - tw / 2) + ys;
            const double v = ys - tw / 2, d = B - v;
            rr = 0.5 * nKi *
                 (2 * yM - ((H * H * H * tw / 12 + 2 * v * v * H * tw) * v + (2 * v - B) * iF +
                            (std::pow(v, 4) - std::pow(d, 4)) * tf / 2) /
                               iStrong);
        }
        else
        {
            const double W = (H - tf) / 2 - ys, d = H - tf / 2 - W;
            rr = 0.5 * nKi *
                 (2 * W -
                  ((std::pow(W, 4) - std::pow(d, 4)) * tw / 4 + B * tf * W * W * W + W * iWeak) / iStrong);
        }
        const double X = std::sqrt(nKi * (G * s.it + kPi * kPi * E * iw / (sLen * sLen)) + rr * rr);
        // The smaller magnitude of zeta·(X + rr) and zeta·(X - rr) is taken, so whichever sign of
        // the moment is weaker governs.
        r.mKi = std::min(std::fabs((X + rr) * zeta), std::fabs((rr - X) * zeta));
    }
    else
        return r; // angle and hollow sections: not covered
    r.checked = true;
    // Mpl/fyd·fy is the plastic moment at fy, e.g. 100 against M_Ki 400 gives barM = 0.5.
    r.barM = std::sqrt(mpl / fyd * s.fy / r.mKi);
    // Up to barM 0.4 there is no reduction; above, kappaM = (1 + barM^(2n))^(-1/n), e.g. barM 1
    // and n 2.5 give 2^-0.4 ≈ 0.758.
    r.kappaM = r.barM <= 0.4 ? 1.0 : std::pow(1 / (1 + std::pow(r.barM, 2 * n)), 1 / n);
    return r;
}

} // namespace

// ---------------------------------------------------------------------------

double CCalcDin18800::OneEdgeLimit(double sigmaA, double sigmaB, double fy, double gammaM)
{
    // Gives access to the file-local limit functions through the class; both share their kNone and
    // kNoLimit results.
    return OneEdgeLimitOf(sigmaA, sigmaB, fy, gammaM);
}

double CCalcDin18800::TwoEdgeLimit(double sigmaA, double sigmaB, double fy, double gammaM)
{
    return TwoEdgeLimitOf(sigmaA, sigmaB, fy, gammaM);
}

// The buckling reduction factor for a relative slenderness and an imperfection parameter alpha; 1
// up to lambdaBar 0.2.
double CCalcDin18800::Kappa(double lambdaBar, double alpha)
{
    if (lambdaBar <= 0.2)
        return 1.0;
    // e.g. lambdaBar 1 and alpha 0.34 give k = 1.136 and kappa = 1/(1.136 + 0.539) ≈ 0.597.
    const double k = 0.5 * (1 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
    return 1 / (k + std::sqrt(std::fabs(k * k - lambdaBar * lambdaBar)));
}

// Every design starts from a reset result, and gamma-M is read once here; CheckGammaM tests it
// later.
CCalcDin18800::CCalcDin18800(const IQDin18800MProp* input, CDin18800MR1* result)
    : m_input(input), m_result(result)
{
    m_result->ResetResults();
    m_gammaM = m_input->GetGammaM();
}

namespace
{
// Runs only after CheckSectionValues has passed, which refuses any angle other than a quarter
// turn, so the max(0, …) fallback for turns is not reached in the designs shown.
CCalcDin18800::Section GatherSection(IQMember& member)
{
    CCalcDin18800::Section s;
    const IQCrossSection& cs = *member.GetStartCrossSection();
    const IQMaterial& mat = *member.GetMaterial();
    s.kind = cs.GetKind();
    s.turns = std::max(0, QuarterTurns(cs.GetAngle()));
    s.upright = s.turns == 0 || s.turns == 2;
    s.a = cs.GetA(), s.iy = cs.GetIy(), s.iz = cs.GetIz(), s.it = cs.GetIT(), s.iw = cs.GetIw();
    s.wy1 = cs.GetWy1(), s.wy2 = cs.GetWy2(), s.wz1 = cs.GetWz1(), s.wz2 = cs.GetWz2();
    s.wplY = cs.GetWplY(), s.wplZ = cs.GetWplZ();
    s.h = cs.GetH(), s.b = cs.GetB(), s.tw = cs.GetTw(), s.tf = cs.GetTf(), s.r = cs.GetR(),
    s.ys = cs.GetYs();
    s.hRed = cs.GetHRed(), s.iEta = cs.GetIEta(), s.iZeta = cs.GetIZeta();
    s.e = mat.GetE(), s.g = mat.GetG(), s.fy = mat.GetFy();
    s.length = member.GetLength();
    return s;
}

// The larger-magnitude of two extremes; the maximum on equal magnitude.
double Larger(double mx, double mn)
{
    return std::fabs(mn) > std::fabs(mx) ? mn : mx;
}
} // namespace

bool CCalcDin18800::CheckInputValues()
{
    // The three groups of tests in this function all end in the same status, kDinInputInvalid.
    const IQDin18800MProp& in = *m_input;
    // Every value of the input must be a finite number before its range
    // is looked at: a comparison with a value that is no number is false,
    // and such a value would pass the tests below.
    for (double v :
         {in.GetCurveY(), in.GetCurveZ(), in.GetBucklingCoeffY(), in.GetBucklingCoeffZ(),
          in.GetBucklingCoeffLT(), in.GetValueP(), in.GetValueQ(), in.GetValueR(), in.GetLoadSafety(),
          in.GetDeflectionLimit(), in.GetRefLengthRatio(), in.GetLoadPoint(), in.GetTransverseMoment()})
    {
        if (!std::isfinite(v))
        {
            m_result->SetStatus(kDinInputInvalid);
            return false;
        }
    }
    // The curve parameters, the buckling coefficients Y and Z, and GetValueQ and GetValueR may be
    // 0, but none may be negative.
    const bool negative = in.GetCurveY() < 0 || in.GetCurveZ() < 0 || in.GetBucklingCoeffY() < 0 ||
                          in.GetBucklingCoeffZ() < 0 || in.GetValueQ() < 0 || in.GetValueR() < 0;
    // These divide: zero is as invalid as a negative value (the lateral-
    // torsional buckling length divides the ideal moment M,Ki).
    const bool divisor = !(in.GetValueP() > 0) || !(in.GetLoadSafety() > 0) ||
                         !(in.GetDeflectionLimit() > 0) || !(in.GetRefLengthRatio() > 0) ||
                         !(in.GetBucklingCoeffLT() > 0);
    if (negative || divisor)
    {
        m_result->SetStatus(kDinInputInvalid);
        return false;
    }
    return true;
}

bool CCalcDin18800::CheckLengths(IQMember& member)
{
    // The lengths the checks derive from the member's: buckling lengths and
    // the allowed deflection.
    const IQDin18800MProp& in = *m_input;
    const double length = member.GetLength();
    // e.g. ratio 1, length 6 and limit 300 give an allowed deflection of 0.02. It must come out
    // positive and finite, because Serviceability divides by it.
    const double allowed = in.GetRefLengthRatio() * length / in.GetDeflectionLimit();
    bool ok = length > 0 && std::isfinite(length) && allowed > 0 && std::isfinite(allowed);
    // The three buckling lengths derived from the member length must be finite as well. One status
    // covers every failure.
    for (double s :
         {in.GetBucklingLengthY(length), in.GetBucklingLengthZ(length), in.GetBucklingLengthLT(length)})
        ok = ok && std::isfinite(s);
    if (!ok)
        m_result->SetStatus(kDinInputInvalid);
    return ok;
}

bool CCalcDin18800::CheckMomentCoefficients()
{
    // Only the situations 0, 2, 3 and 5, which the buckling checks read, are tested. Coefficient 5
    // needs no finite test of its own: |inf| <= 1 is false, and so is any comparison with NaN.
    for (int k : {0, 2, 3, 5})
    {
        const IQDin18800MProp& in = *m_input;
        // Written as "not inside" so that a value that is no number fails.
        const bool ok = in.GetMomentCoeff3(k) >= 0 && in.GetMomentCoeff4(k) >= 0 &&
                        in.GetMomentCoeff1(k) >= 0 && in.GetMomentCoeff2(k) >= 0 &&
                        std::fabs(in.GetMomentCoeff5(k)) <= 1 && in.GetMomentCoeff6(k) >= 0 &&
                        in.GetMomentCoeff7(k) >= 0;
        const bool finite = std::isfinite(in.GetMomentCoeff1(k)) && std::isfinite(in.GetMomentCoeff2(k)) &&
                            std::isfinite(in.GetMomentCoeff3(k)) && std::isfinite(in.GetMomentCoeff4(k)) &&
                            std::isfinite(in.GetMomentCoeff6(k)) && std::isfinite(in.GetMomentCoeff7(k));
        if (!ok || !finite)
        {
            m_result->SetStatus(kDinMomentCoeffInvalid);
            return false;
        }
    }
    return true;
}

bool CCalcDin18800::CheckGammaM(const IQMaterial& mat)
{
    bool ok = m_gammaM > 0 && std::isfinite(m_gammaM);
    // The design strengths divide by gamma-M. A yield strength that is no
    // finite number above 0 is refused by its own check.
    const double fy = mat.GetFy();
    // The two design strengths must themselves come out positive and finite, e.g. fy 1e308 with
    // gammaM 0.5 would overflow.
    if (ok && mat.HasFy() && fy > 0 && std::isfinite(fy))
        ok = AllPositiveFinite({fy / m_gammaM, fy / m_gammaM / std::sqrt(3.0)});
    if (!ok)
    {
        m_result->SetStatus(kDinGammaMInvalid);
        return false;
    }
    return true;
}

bool CCalcDin18800::CheckUnequalAngle(const IQCrossSection& cs)
{
    // H and B are compared exactly: an angle with unequal legs is refused.
    if (cs.GetKind() == CS_KIND_L && cs.GetH() != cs.GetB())
    {
        m_result->SetStatus(kDinUnequalAngle);
        return false;
    }
    return true;
}

bool CCalcDin18800::CheckSectionValues(const IQCrossSection& cs)
{
    // req means given and above 0, reqZero given and at least 0; opt and optZero accept a value
    // that is not given and test only one that is.
    auto req = [](bool has, double v) { return has && v > 0; };
    auto reqZero = [](bool has, double v) { return has && v >= 0; };
    auto opt = [](bool has, double v) { return !has || v > 0; };
    auto optZero = [](bool has, double v) { return !has || v >= 0; };
    bool ok = true;
    // Each kind requires the values its formulas read. Iw is optional for T and angle, and the
    // angle also accepts a missing Iz.
    switch (cs.GetKind())
    {
    case CS_KIND_I:
    case CS_KIND_U:
        ok = req(cs.HasAvz(), cs.GetAvz()) && req(cs.HasIT(), cs.GetIT()) &&
             req(cs.HasHRed(), cs.GetHRed()) && req(cs.HasH(), cs.GetH()) && req(cs.HasB(), cs.GetB()) &&
             reqZero(cs.HasR(), cs.GetR()) && req(cs.HasTw(), cs.GetTw()) && req(cs.HasTf(), cs.GetTf()) &&
             req(cs.HasWplY(), cs.GetWplY()) && req(cs.HasWplZ(), cs.GetWplZ()) &&
             req(cs.HasIz(), cs.GetIz()) && req(cs.HasIw(), cs.GetIw());
        if (cs.GetKind() == CS_KIND_U)
            ok = ok && req(cs.HasYs(), cs.GetYs());
        break;
    case CS_KIND_T:
    case CS_KIND_TW:
        ok = req(cs.HasIT(), cs.GetIT()) && req(cs.HasH(), cs.GetH()) && req(cs.HasB(), cs.GetB()) &&
             req(cs.HasTw(), cs.GetTw()) && req(cs.HasTf(), cs.GetTf()) && req(cs.HasWplY(), cs.GetWplY()) &&
             req(cs.HasWplZ(), cs.GetWplZ()) && req(cs.HasIz(), cs.GetIz()) && req(cs.HasYs(), cs.GetYs()) &&
             optZero(cs.HasIw(), cs.GetIw());
        break;
    case CS_KIND_L:
        ok = req(cs.HasH(), cs.GetH()) && req(cs.HasB(), cs.GetB()) && req(cs.HasTw(), cs.GetTw()) &&
             req(cs.HasYs(), cs.GetYs()) && req(cs.HasZs(), cs.GetZs()) && req(cs.HasIT(), cs.GetIT()) &&
             req(cs.HasIEta(), cs.GetIEta()) && req(cs.HasIZeta(), cs.GetIZeta()) &&
             opt(cs.HasIz(), cs.GetIz());
        break;
    case CS_KIND_KH:
        ok = req(cs.HasH(), cs.GetH()) && req(cs.HasB(), cs.GetB()) && req(cs.HasTw(), cs.GetTw()) &&
             req(cs.HasIT(), cs.GetIT()) && req(cs.HasWplY(), cs.GetWplY()) &&
             req(cs.HasWplZ(), cs.GetWplZ()) && req(cs.HasIz(), cs.GetIz());
        break;
    case CS_KIND_KV:
        ok = req(cs.HasH(), cs.GetH()) && req(cs.HasB(), cs.GetB()) && req(cs.HasIT(), cs.GetIT()) &&
             req(cs.HasWplY(), cs.GetWplY()) && req(cs.HasWplZ(), cs.GetWplZ()) &&
             req(cs.HasIz(), cs.GetIz()) && reqZero(cs.HasIw(), cs.GetIw());
        break;
    case CS_KIND_RH:
        ok = req(cs.HasH(), cs.GetH()) && req(cs.HasB(), cs.GetB()) && req(cs.HasTw(), cs.GetTw()) &&
             req(cs.HasTf(), cs.GetTf()) && req(cs.HasIT(), cs.GetIT()) && req(cs.HasIz(), cs.GetIz()) &&
             req(cs.HasWplY(), cs.GetWplY()) && req(cs.HasWplZ(), cs.GetWplZ());
        break;
    case CS_KIND_RV:
        ok = req(cs.HasH(), cs.GetH()) && req(cs.HasB(), cs.GetB()) && req(cs.HasIT(), cs.GetIT()) &&
             req(cs.HasWplY(), cs.GetWplY()) && req(cs.HasWplZ(), cs.GetWplZ());
        break;
    default:
        ok = false; // a section of no known kind cannot be designed
        break;
    }
    // Every value the checks read must be a finite number (a value the
    // section does not give reads 0). Every kind divides by the area and by
    // I_y; every kind but the angle, designed for N alone, by the four
    // elastic moduli.
    for (double v :
         {cs.GetA(),   cs.GetIy(),  cs.GetIz(),   cs.GetIT(),   cs.GetIw(),   cs.GetWy1(),  cs.GetWy2(),
          cs.GetWz1(), cs.GetWz2(), cs.GetWplY(), cs.GetWplZ(), cs.GetH(),    cs.GetB(),    cs.GetTw(),
          cs.GetTf(),  cs.GetR(),   cs.GetYs(),   cs.GetZs(),   cs.GetHRed(), cs.GetIEta(), cs.GetIZeta()})
        ok = ok && std::isfinite(v);
    ok = ok && cs.GetA() > 0 && cs.GetIy() > 0;
    if (cs.GetKind() != CS_KIND_L)
        ok = ok && cs.GetWy1() > 0 && cs.GetWy2() > 0 && cs.GetWz1() > 0 && cs.GetWz2() > 0;
    if (!ok)
    {
        m_result->SetStatus(kDinSectionValuesMissing);
        return false;
    }
    // The formulas know the four quarter turns only; a section at any other
    // angle is refused rather than designed with the wrong fibres.
    if (QuarterTurns(cs.GetAngle()) < 0)
    {
        m_result->SetStatus(kDinSectionAngleInvalid);
        return false;
    }
    return true;
}

bool CCalcDin18800::CheckYieldStrength(const IQMaterial& mat)
{
    // !(fy > 0) also refuses NaN, and the isfinite test refuses infinity.
    if (!mat.HasFy() || !(mat.GetFy() > 0) || !std::isfinite(mat.GetFy()))
    {
        m_result->SetStatus(kDinNoYieldStrength);
        return false;
    }
    return true;
}

bool CCalcDin18800::CheckMaterial(const IQMaterial& mat)
{
    // E enters the slendernesses and the ideal moments, G the torsional
    // stiffness; both divide.
    const double e = mat.GetE(), g = mat.GetG();
    if (!(e > 0) || !std::isfinite(e) || !(g > 0) || !std::isfinite(g))
    {
        m_result->SetStatus(kDinMaterialInvalid);
        return false;
    }
    return true;
}

bool CCalcDin18800::CheckForces(bool finite)
{
    // The status is set only on failure. The callers pass MemberResultFinite of their results.
    if (!finite)
        m_result->SetStatus(kDinForcesInvalid);
    return finite;
}

bool CCalcDin18800::CheckSameSections(IQMember& member)
{
    // Sections are compared by ID, because Section is built from the start section alone.
    if (member.GetStartCrossSection()->GetID() != member.GetEndCrossSection()->GetID())
    {
        m_result->SetStatus(kDinSectionsDiffer);
        return false;
    }
    return true;
}

bool CCalcDin18800::IsUnloaded(const Summary& s) const
{
    // All six extremes within kSmallN count as unloaded; the moments and the shear use the axial
    // threshold here, and the input's transverse moment is not part of the test.
    return std::fabs(s.nMin) <= kSmallN && std::fabs(s.nMax) <= kSmallN && std::fabs(s.mMin) <= kSmallN &&
           std::fabs(s.mMax) <= kSmallN && std::fabs(s.qMax) <= kSmallN && std::fabs(s.qMin) <= kSmallN;
}

void CCalcDin18800::StartDesign(const Section& sec)
{
    // The status is set to designed before any check; Conclude may still replace it.
    m_result->SetStatus(kDinDesigned);
    // e.g. fy 240 and gammaM 1.1 give fyd ≈ 218.2 and tauRd ≈ 126.0.
    m_fyd = sec.fy / m_gammaM;
    m_tauRd = m_fyd / std::sqrt(3.0);
    m_result->SetSigmaRd(m_fyd);
    m_result->SetTauRd(m_tauRd);
    m_result->SetAngleSection(sec.IsAngle());
}

// ---- stresses ----

void CCalcDin18800::StressPoint(const Section& sec, const Forces& f)
{
    // Angles are checked for N alone: their moments are dropped here and their shear below.
    const double my = sec.IsAngle() ? 0.0 : f.my, mz = sec.IsAngle() ? 0.0 : f.mz;
    const StressState st = Stresses(sec, my, mz, f.n);
    if (std::fabs(st.sigma) > std::fabs(m_result->GetNormalStress()))
    {
        // The components of the governing fibre; the last matching point wins.
        for (int i : {0, 2, 1, 3, 5, 4})
            if (std::fabs(st.p[i].Value() - st.sigma) <= 0x1p-52)
            {
                // The tolerance 2^-52 is absolute, so only fibres whose total equals sigma up to
                // rounding match. With the visiting order, fibre 4 wins any tie it takes part in.
                m_result->SetSigmaN(st.p[i].na);
                m_result->SetSigmaMy(st.p[i].my);
                m_result->SetSigmaMz(st.p[i].mz);
            }
    }
    // Angles get no shear stress.
    const double tau = sec.IsAngle() ? 0.0 : ShearStress(sec, f.q);
    const EquivState eq = EquivStress(sec, st, tau, f.n / sec.a);
    // The code is set only once sigmaV exceeds fyd: 10 for bending about both axes, or for sigma
    // and tau each above half their strength, and 0 otherwise.
    if (eq.sigmaV / m_fyd > 1)
    {
        int code = 0;
        if (my != 0 && mz != 0)
            code = 10;
        else if (std::fabs(eq.sigma) / m_fyd > 0.5 && std::fabs(eq.tau) / m_tauRd > 0.5)
            code = 10;
        m_result->SetEquivStressCode(code);
    }
    // Utilisations are magnitudes over the design strengths, e.g. sigma -150 with fyd 218.2 gives
    // 0.687.
    const double uSigma = std::fabs(st.sigma) / m_fyd, uTau = std::fabs(tau) / m_tauRd,
                 uV = eq.sigmaV / m_fyd;
    Admit(uSigma, uTau, uV);
    m_result->RecordNormalStress(st.sigma, uSigma, f.my, f.mz, f.q, f.n, f.sample, f.situation);
    m_result->RecordShearStress(tau, uTau, f.my, f.mz, f.q, f.n, f.sample, f.situation);
    m_result->RecordEquivStress(eq.sigmaV, uV, f.my, f.mz, f.q, f.n, f.sample, f.situation);
}

void CCalcDin18800::NetSectionPoint(const Section& sec, const Forces& f)
{
    // An R near zero counts as 1. Otherwise the axial force is raised to N/R, e.g. R 0.8 turns N =
    // 400 into 500.
    double r = m_input->GetValueR();
    if (std::fabs(r) <= 1e-10)
        r = 1.0;
    const double my = sec.IsAngle() ? 0.0 : f.my, mz = sec.IsAngle() ? 0.0 : f.mz;
    const double nNet = f.n / r;
    const StressState st = Stresses(sec, my, mz, nNet);
    // Components are stored only for 0 < R <= 1. With R exactly 1 they go into the gross-section
    // components, otherwise into the net ones.
    if (std::fabs(st.sigma) > std::fabs(m_result->GetNetNormalStress()) && r > 0 && r <= 1)
    {
        for (int i : {0, 2, 1, 3, 5, 4})
            if (std::fabs(st.p[i].Value() - st.sigma) <= 0x1p-52)
            {
                if (r == 1.0)
                {
                    m_result->SetSigmaN(st.p[i].na);
                    m_result->SetSigmaMy(st.p[i].my);
                    m_result->SetSigmaMz(st.p[i].mz);
                }
                else
                {
                    m_result->SetNetSigmaN(st.p[i].na);
                    m_result->SetNetSigmaMy(st.p[i].my);
                    m_result->SetNetSigmaMz(st.p[i].mz);
                }
            }
    }
    const double tau = sec.IsAngle() ? 0.0 : ShearStress(sec, f.q);
    const EquivState eq = EquivStress(sec, st, tau, nNet / sec.a);
    const double uSigma = std::fabs(st.sigma) / m_fyd, uTau = std::fabs(tau) / m_tauRd,
                 uV = eq.sigmaV / m_fyd;
    Admit(uSigma, uTau, uV);
    m_result->RecordNetSection(st.sigma, uSigma, tau, uTau, eq.sigmaV, uV, f.my, f.mz, f.q, f.n, f.sample,
                               f.situation);
}

// The b/t ratios depend on the section only, and the limits on this point's fibre totals, so each
// point is one ratio against one limit.
void CCalcDin18800::PlatePoint(const Section& sec, const Forces& f)
{
    const double my = sec.IsAngle() ? 0.0 : f.my, mz = sec.IsAngle() ? 0.0 : f.mz;
    Point pts[6];
    PointStresses(sec, my, mz, f.n, pts);
    double p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = pts[i].Value();
    double web = 0, flange = 0;
    Slenderness(sec, web, flange);
    const double webLimit = WebLimit(sec, p, my, mz, f.n, m_gammaM);
    const double flangeLimit = FlangeLimit(sec, p, my, mz, f.n, m_gammaM);
    // An undetermined limit only marks the plate uncheckable and records nothing for this point;
    // other points can still record values.
    if (webLimit == kNoLimit)
        m_result->SetWebSlendernessUncheckable(true);
    else
    {
        Admit(web / webLimit);
        AdmitDivisors(webLimit);
        m_result->RecordWebSlenderness(web, web / webLimit, webLimit, f.sample);
    }
    if (flangeLimit == kNoLimit)
        m_result->SetFlangeSlendernessUncheckable(true);
    else
    {
        Admit(flange / flangeLimit);
        AdmitDivisors(flangeLimit);
        m_result->RecordFlangeSlenderness(flange, flange / flangeLimit, flangeLimit, f.sample);
    }
}

void CCalcDin18800::StressMessages(const Section& sec)
{
    CDin18800MR1& r = *m_result;
    // The messages come in pairs by verdict: 8/9 for normal stress, 14/15 for shear and 10/11 for
    // equivalent stress.
    r.AddMessage(UtilisationExceeded(r.GetNormalStressUtil()) ? 8 : 9);
    r.AddMessage(UtilisationExceeded(r.GetShearStressUtil()) ? 14 : 15);
    r.AddMessage(UtilisationExceeded(r.GetEquivStressUtil()) ? 10 : 11);
    // The solid sections KV and RV get no plate messages.
    if (sec.kind == CS_KIND_KV || sec.kind == CS_KIND_RV)
        return;
    PlateMessages(r);
}

void CCalcDin18800::PlateMessages(CDin18800MR1& r)
{
    // A plate whose limit could not be determined somewhere is not reported
    // as fulfilled.
    if (UtilisationExceeded(r.GetWebSlendernessUtil()))
        r.AddMessage(16);
    else if (!r.IsWebSlendernessUncheckable())
        r.AddMessage(17);
    if (r.IsWebSlendernessUncheckable())
        r.AddMessage(49);
    // A utilisation still at kNone adds message 22. A limit still at kNone adds 20 for the web or
    // 21 for the flange, unless that plate was marked uncheckable.
    if (r.GetWebSlendernessUtil() == kNone)
        r.AddMessage(22);
    if (r.GetWebSlendernessLimit() == kNone && !r.IsWebSlendernessUncheckable())
        r.AddMessage(20);
    if (UtilisationExceeded(r.GetFlangeSlendernessUtil()))
        r.AddMessage(18);
    else if (!r.IsFlangeSlendernessUncheckable())
        r.AddMessage(19);
    if (r.IsFlangeSlendernessUncheckable())
        r.AddMessage(50);
    if (r.GetFlangeSlendernessUtil() == kNone)
        r.AddMessage(22);
    if (r.GetFlangeSlendernessLimit() == kNone && !r.IsFlangeSlendernessUncheckable())
        r.AddMessage(21);
}

void CCalcDin18800::NetMessages()
{
    CDin18800MR1& r = *m_result;
    // 5/6 for the net normal stress and 3/4 for the net equivalent stress.
    r.AddMessage(UtilisationExceeded(r.GetNetNormalStressUtil()) ? 5 : 6);
    r.AddMessage(UtilisationExceeded(r.GetNetEquivStressUtil()) ? 3 : 4);
}

void CCalcDin18800::Serviceability(double w, int extreme, double length)
{
    // The deflection is divided by the load safety factor first, e.g. w 0.03 with factor 1.5 gives
    // 0.02, a utilisation of 1.0 against an allowed 0.02.
    const double dd = w / m_input->GetLoadSafety();
    const double allowed = m_input->GetRefLengthRatio() * length / m_input->GetDeflectionLimit();
    const double util = std::fabs(dd) / allowed;
    Admit(util, dd);
    AdmitDivisors(allowed);
    // `extreme` is 0 from the load case, and 7 or 10 for the group's maximum or minimum
    // deflection.
    m_result->SetSlsExtreme(extreme);
    m_result->SetSlsDeflection(dd);
    m_result->SetSlsAllowedDeflection(allowed);
    m_result->SetSlsUtil(util);
    // One rule for every check: fulfilled up to a utilisation of 1.
    m_result->AddMessage(UtilisationExceeded(util) ? 1 : 2);
}

// ---- flexural buckling ----

void CCalcDin18800::BucklingPoint(const Section& sec, const Forces& f, bool bending)
{
    // Checks flexural buckling at one point and keeps the governing one in the result, for
    // compression alone or with bending.
    CDin18800MR1& res = *m_result;
    const IQDin18800MProp& in = *m_input;
    const Radii rd = BucklingRadii(sec, in);
    const double alphaY = in.GetCurveY(), alphaZ = in.GetCurveZ();
    const double kappaY = Kappa(rd.barY, alphaY), kappaZ = Kappa(rd.barZ, alphaZ);
    const double npl = sec.a * m_fyd;
    const double absN = std::fabs(f.n);
    // For compression alone, y and z are separate checks N/(kappa·Npl) and the larger governs. The
    // point is recorded only when it is strictly above the stored utilisation.
    if (!bending)
    {
        const double uy = absN / (kappaY * npl), uz = absN / (kappaZ * npl), u = std::max(uy, uz);
        Admit(uy, uz);
        AdmitDivisors(npl, kappaY, kappaZ);
        if (!(u > res.GetBucklingUtil()))
            return;
        res.SetBucklingMy(0.0);
        res.SetRecordMz(0.0);
        res.SetBucklingN(f.n);
        res.SetBucklingQ(0.0);
        res.SetSlendernessY(rd.lambdaY);
        res.SetSlendernessZ(rd.lambdaZ);
        res.SetRelSlendernessY(rd.barY);
        res.SetRelSlendernessZ(rd.barZ);
        res.SetKappaY(kappaY);
        res.SetKappaZ(kappaZ);
        res.SetBucklingTermNY(uy);
        res.SetBucklingTermNZ(uz);
        res.SetNplD(npl);
        res.SetBucklingUtilY(uy);
        res.SetBucklingUtilZ(uz);
        res.SetBucklingUtil(u);
        res.SetBucklingSituation(f.situation);
        res.SetBucklingPos(f.sample);
        return;
    }
    const double mplY = sec.wplY * m_fyd, mplZ = sec.wplZ * m_fyd;
    // This check takes the smaller Wpl/W ratio, with no 1.25 limit.
    const double alphaPlY = std::min(sec.wplY / sec.wy2, sec.wplY / sec.wy1);
    const double alphaPlZ = std::min(sec.wplZ / sec.wz2, sec.wplZ / sec.wz1);
    double mplYV = mplY;
    if (sec.kind == CS_KIND_I)
    {
        // The shear utilisation is taken by magnitude: a negative shear
        // reduces the plastic moment as much as a positive one.
        const double av = sec.upright ? (sec.h - sec.tf) * sec.tw : 2 * sec.b * sec.tf;
        const double v = std::fabs(f.q) / (av * m_fyd / std::sqrt(3.0));
        if (sec.upright)
            mplYV = v > 0.33 ? (1 - 0.37 * v) * mplY / 0.88 : mplY;
        else
            mplYV = v > 0.25 ? (1 - 0.82 * v * v) * mplY / 0.95 : mplY;
    }
    // Shear beyond what the section carries (v above about 2.7 upright, 1.1
    // turned) leaves no plastic moment: the member fails, and the check
    // counts as exceeded. Its ratio is then taken over the unreduced moment
    // and raised by 1, so that it reads as exceeded, grows with the load and
    // never divides by a moment of zero or below.
    const bool usedUp = sec.kind == CS_KIND_I && !(mplYV > 0);
    const double mplYDivisor = usedUp ? mplY : mplYV;
    const double exceeded = usedUp ? 1.0 : 0.0;
    double kappaMin = kNone, ky = 1.0, kz = 1.0, ay = 0.0, az = 0.0;
    double my = f.my, mz = f.mz;
    double uy = 0, uz = 0, u = 0, termNY = 0, termNZ = 0, termMy = 0, termMz = 0;
    const double betaY = in.GetMomentCoeff1(f.situation), betaZ = in.GetMomentCoeff2(f.situation);
    // My alone: the y check combines My and N, while z is checked for N alone. Mz and kz are
    // cleared so the record shows the case.
    if (std::fabs(mz) < kSmallM && std::fabs(my) > kSmallM)
    {
        ay = InteractionA(rd.barY, betaY, alphaPlY);
        ky = InteractionK(f.n, kappaY, npl, ay);
        mz = 0.0;
        kz = 0.0;
        termNY = absN / (kappaY * npl);
        termMy = ky * std::fabs(my) / mplYDivisor;
        termNZ = absN / (kappaZ * npl);
        uy = exceeded + termMy + termNY;
        uz = termNZ;
        u = std::max(uy, uz);
        Admit(uy, uz);
        AdmitDivisors(npl, kappaY, kappaZ, mplYDivisor);
    }
    else if (std::fabs(my) < kSmallM && std::fabs(mz) > kSmallM)
    {
        // Mz alone mirrors it: the z check combines Mz and N, and y takes N alone.
        az = InteractionA(rd.barZ, betaZ, alphaPlZ);
        kz = InteractionK(f.n, kappaZ, npl, az);
        my = 0.0;
        ky = 0.0;
        termNZ = absN / (kappaZ * npl);
        termMz = kz * std::fabs(mz) / mplZ;
        termNY = absN / (kappaY * npl);
        uz = termMz + termNZ;
        uy = termNY;
        u = std::max(uy, uz);
        Admit(uy, uz);
        AdmitDivisors(npl, kappaY, kappaZ, mplZ);
    }
    else if (std::fabs(my) >= kSmallM && std::fabs(mz) >= kSmallM)
    {
        // Both moments form one combined check, whose N term uses the smaller kappa, e.g. kappaY
        // 0.6 and kappaZ 0.4 use 0.4.
        ay = InteractionA(rd.barY, betaY, alphaPlY);
        ky = InteractionK(f.n, kappaY, npl, ay);
        az = InteractionA(rd.barZ, betaZ, alphaPlZ);
        kz = InteractionK(f.n, kappaZ, npl, az);
        kappaMin = std::min(kappaY, kappaZ);
        termNY = termNZ = absN / (kappaMin * npl);
        termMy = ky * std::fabs(my) / mplYDivisor;
        termMz = kz * std::fabs(mz) / mplZ;
        u = exceeded + termMy + termNY + termMz;
        Admit(u);
        AdmitDivisors(npl, kappaMin, mplYDivisor, mplZ);
    }
    else
        return;
    // The bending cases replace on equal utilisation too (>=), unlike the strict test for
    // compression alone. Both moments below kSmallM, or one exactly at it beside a small other,
    // reach no case and record nothing.
    if (!(u >= res.GetBucklingUtil()))
        return;
    res.SetBucklingMy(my);
    res.SetRecordMz(mz);
    res.SetBucklingN(f.n);
    res.SetBucklingQ(f.q);
    res.SetSlendernessY(rd.lambdaY);
    res.SetSlendernessZ(rd.lambdaZ);
    res.SetRelSlendernessY(rd.barY);
    res.SetRelSlendernessZ(rd.barZ);
    res.SetKappaY(kappaY);
    res.SetKappaZ(kappaZ);
    res.SetKappaMin(kappaMin);
    res.SetMplYD(mplY);
    res.SetMplZD(mplZ);
    // A section whose plastic moment is used up records My,V,pl as 0.
    res.SetMplYVD(usedUp ? 0.0 : mplYV);
    res.SetNplD(npl);
    res.SetAlphaPlY(alphaPlY);
    res.SetAlphaPlZ(alphaPlZ);
    res.SetBucklingAY(ay);
    res.SetBucklingAZ(az);
    res.SetBucklingKY(ky);
    res.SetBucklingKZ(kz);
    res.SetBucklingUtilY(uy);
    res.SetBucklingUtilZ(uz);
    res.SetBucklingUtil(u);
    res.SetBucklingSituation(f.situation);
    res.SetBucklingPos(f.sample);
    res.SetBucklingTermNY(termNY);
    res.SetBucklingTermNZ(termNZ);
    res.SetBucklingTermMy(termMy);
    res.SetBucklingTermMz(termMz);
}

void CCalcDin18800::BucklingCaseMessages(bool noCompression)
{
    CDin18800MR1& r = *m_result;
    const double n = r.GetBucklingN(), my = r.GetBucklingMy(), mz = r.GetRecordMz(), q = r.GetBucklingQ();
    // Reads back the recorded governing forces. An N above -kSmallN is no compression: 25 when it
    // is about zero and 24 otherwise, and no case message follows.
    if (n > -kSmallN)
    {
        r.AddMessage(std::fabs(n) <= kSmallN ? 25 : 24);
        return;
    }
    if (noCompression)
        return;
    // 31, 32 and 33 name the moment case (My, Mz, both).
    if (std::fabs(mz) < kSmallM && std::fabs(my) > kSmallM)
        r.AddMessage(31);
    if (std::fabs(my) < kSmallM && std::fabs(mz) > kSmallM)
        r.AddMessage(32);
    if (std::fabs(my) >= kSmallM && std::fabs(mz) >= kSmallM)
        r.AddMessage(33);
    // 30 is compression without moments or shear.
    if (std::fabs(my) < kSmallM && std::fabs(mz) < kSmallM && std::fabs(q) < kSmallM && n < 0)
        r.AddMessage(30);
}

void CCalcDin18800::SlendernessMessages()
{
    // 47 for a slenderness of 250 or more and 48 below, once for y and once for z.
    m_result->AddMessage(m_result->GetSlendernessY() >= 250 ? 47 : 48);
    m_result->AddMessage(m_result->GetSlendernessZ() >= 250 ? 47 : 48);
}

// ---- lateral-torsional and torsional buckling ----

namespace
{
struct PolarData
{
    double i = 0, inertia = 0, iM = 0, iP = 0;
};

// iP is sqrt(iy² + iz²). For I, iM equals iP; U, T and angle add an offset to it in quadrature
// (yM, dd or e). i and inertia are the values the orientation selects for the torsional formulas.
PolarData Polar(const CCalcDin18800::Section& s)
{
    PolarData d;
    const double iy = std::sqrt(s.iy / s.a), iz = std::sqrt(s.iz / s.a);
    d.iP = std::sqrt(iy * iy + iz * iz);
    switch (s.kind)
    {
    case CS_KIND_I:
        d.iM = d.iP;
        d.i = s.upright ? iz : iy;
        d.inertia = s.upright ? s.iz : s.iy;
        break;
    case CS_KIND_U:
    {
        d.i = s.upright ? iy : iz;
        d.inertia = s.upright ? s.iy : s.iz;
        const double yM = (s.tf * s.tf * s.tf * (s.b - s.tw) / 12 +
                           (s.b - s.tw) * s.tf * ((s.h - s.tf) / 2) * ((s.h - s.tf) / 2)) /
                              d.inertia * (s.b - s.tw / 2) +
                          s.ys;
        d.iM = std::sqrt(d.iP * d.iP + yM * yM);
        break;
    }
    case CS_KIND_T:
    case CS_KIND_TW:
    {
        const double dd = (s.h - s.tf) / 2 - s.ys;
        d.iM = std::sqrt(dd * dd + d.iP * d.iP);
        d.i = s.upright ? iz : iy;
        d.inertia = s.upright ? s.iz : s.iy;
        break;
    }
    case CS_KIND_L:
    {
        d.iP = std::sqrt(s.iZeta * s.iZeta + s.iEta * s.iEta);
        const double e = std::sqrt(2.0) * (s.ys - s.tw / 2);
        d.iM = std::sqrt(e * e + d.iP * d.iP);
        d.i = s.upright ? s.iEta : s.iZeta;
        d.inertia = d.i * d.i * s.a;
        break;
    }
    // Other kinds keep i, inertia and iM at 0. KV and RV take their own branch in LtbCentric, and
    // hollow sections never reach the lateral-torsional checks.
    default:
        break;
    }
    return d;
}
} // namespace

// Torsional buckling under compression alone: utilisation |N|/(Npl·kappa), recorded on an equal or
// larger value.
void CCalcDin18800::LtbCentric(const Section& sec, const Forces& f)
{
    CDin18800MR1& res = *m_result;
    const IQDin18800MProp& in = *m_input;
    const double nc = std::fabs(f.n), npl = sec.a * m_fyd;
    const double sLen = in.GetBucklingLengthLT(sec.length);
    const double lambdaA = kPi * std::sqrt(sec.e / sec.fy);
    double lambda = 0, bar = 0, kappa = 1;
    if (sec.kind == CS_KIND_KV || sec.kind == CS_KIND_RV)
    {
        const double iy = std::sqrt(sec.iy / sec.a), iz = std::sqrt(sec.iz / sec.a);
        const double ip2 = iy * iy + iz * iz;
        // KV and RV take bar from the torsional buckling force, sqrt(A·fy/((pi²·Iw/s² +
        // G/E·It)·E/ip²)), with curve parameter 0.49.
        bar = std::sqrt(sec.a * sec.fy /
                        ((kPi * kPi * sec.iw / (sLen * sLen) + sec.g / sec.e * sec.it) * (sec.e / ip2)));
        lambda = bar * lambdaA;
        kappa = Kappa(bar, 0.49);
    }
    else
    {
        const PolarData pd = Polar(sec);
        const double iw = (sec.kind == CS_KIND_I || sec.kind == CS_KIND_U) ? sec.iw : 0.0;
        const double c = TorsionC(in.GetValueQ(), in.GetValueP(), iw, sLen, sec.it, pd.inertia);
        lambda = LambdaVi(pd.i, sLen, in.GetValueQ(), in.GetValueP(), pd.iM, pd.iP, c);
        bar = lambda / lambdaA;
        // Other kinds use lambda_Vi with the larger of the two curve parameters, which gives the
        // smaller kappa.
        kappa = Kappa(bar, std::max(in.GetCurveY(), in.GetCurveZ()));
    }
    const double u = nc / npl / kappa;
    Admit(u, lambda);
    AdmitDivisors(npl, kappa);
    if (!(u >= res.GetLtbUtil()))
        return;
    res.SetLtbMy(0.0);
    res.SetLtbMz(0.0);
    res.SetLtbN(f.n);
    res.SetLtbQ(0.0);
    res.SetLtbTermN(u);
    res.SetLtbTermMy(0.0);
    res.SetLtbTermMz(0.0);
    res.SetLtbUtil(u);
    res.SetNplD(npl);
    res.SetSlendernessVi(lambda);
    res.SetRelSlendernessVi(bar);
    res.SetLtbKappa(kappa);
    res.SetLtbSituation(f.situation);
    res.SetLtbPos(f.sample);
}

// Lateral-torsional buckling under one moment without N: utilisation |M|/(Mpl·kappaM) about the
// loaded axis.
void CCalcDin18800::LtbSingleMoment(const Section& sec, const Forces& f)
{
    CDin18800MR1& res = *m_result;
    double alphaPlY, alphaPlZ, mplY, mplZ;
    LimitedPlastic(sec.wplY, sec.wy1, sec.wy2, m_fyd, alphaPlY, mplY);
    LimitedPlastic(sec.wplZ, sec.wz1, sec.wz2, m_fyd, alphaPlZ, mplZ);
    // The moment is taken about z when |My| is below kSmallM, otherwise about y; both Mpl values
    // are limited to the 1.25 shape factor.
    const bool aboutZ = std::fabs(f.my) < kSmallM;
    const LtbReduction red = ReductionM(sec, *m_input, f.situation, aboutZ, aboutZ ? mplZ : mplY, m_fyd);
    // Sections the reduction does not cover leave the lateral-torsional result unchanged.
    if (!red.checked)
        return;
    // e.g. M 80, Mpl 120 and kappaM 0.8 give 80/96 ≈ 0.833.
    const double u = aboutZ ? std::fabs(f.mz) / mplZ / red.kappaM : std::fabs(f.my) / mplY / red.kappaM;
    Admit(u);
    AdmitDivisors(aboutZ ? mplZ : mplY, red.kappaM, red.mKi);
    if (!(u >= res.GetLtbUtil()))
        return;
    res.SetLtbMy(aboutZ ? 0.0 : f.my);
    res.SetLtbMz(aboutZ ? f.mz : 0.0);
    res.SetLtbN(0.0);
    res.SetLtbQ(0.0);
    if (aboutZ)
    {
        res.SetKappaMZ(red.kappaM);
        res.SetRelSlendernessMZ(red.barM);
        res.SetMkiZ(red.mKi);
        res.SetLtbMplZD(mplZ);
        res.SetLtbTermMz(u);
        res.SetLtbTermMy(0.0);
    }
    else
    {
        res.SetKappaMY(red.kappaM);
        res.SetRelSlendernessMY(red.barM);
        res.SetMkiY(red.mKi);
        res.SetLtbMplYD(mplY);
        res.SetLtbTermMy(u);
        res.SetLtbTermMz(0.0);
    }
    res.SetLtbTermN(0.0);
    res.SetLtbUtil(u);
    res.SetLtbSituation(f.situation);
    res.SetLtbPos(f.sample);
    res.SetLtbAlphaPlY(alphaPlY);
    res.SetLtbAlphaPlZ(alphaPlZ);
}

void CCalcDin18800::LtbCompressionBending(const Section& sec, const Forces& f)
{
    if (sec.kind != CS_KIND_I && sec.kind != CS_KIND_U)
        return;
    CDin18800MR1& res = *m_result;
    const IQDin18800MProp& in = *m_input;
    // Tension counts as no compression: nc is |N| only for N <= 0.
    const double nc = f.n <= 0 ? std::fabs(f.n) : 0.0;
    double alphaPlY, alphaPlZ, mplY, mplZ;
    LimitedPlastic(sec.wplY, sec.wy1, sec.wy2, m_fyd, alphaPlY, mplY);
    LimitedPlastic(sec.wplZ, sec.wz1, sec.wz2, m_fyd, alphaPlZ, mplZ);
    const double npl = sec.a * m_fyd;
    const Radii rd = BucklingRadii(sec, in);
    const double kappaY = Kappa(rd.barY, in.GetCurveY()), kappaZ = Kappa(rd.barZ, in.GetCurveZ());
    const PolarData pd = Polar(sec);
    const double sLen = in.GetBucklingLengthLT(sec.length);
    const double c = TorsionC(in.GetValueQ(), in.GetValueP(), sec.iw, sLen, sec.it, pd.inertia);
    const double lambdaVi = LambdaVi(pd.i, sLen, in.GetValueQ(), in.GetValueP(), pd.iM, pd.iP, c);
    const double barVi = lambdaVi / rd.lambdaA;
    // Both reductions are computed in every case; yOnly and zOnly drop the term of a missing
    // moment below.
    const LtbReduction redY = ReductionM(sec, in, f.situation, false, mplY, m_fyd);
    const LtbReduction redZ = ReductionM(sec, in, f.situation, true, mplZ, m_fyd);
    const double betaY = in.GetMomentCoeff3(f.situation), betaZ = in.GetMomentCoeff4(f.situation);
    const bool yOnly = std::fabs(f.mz) < kSmallM && std::fabs(f.my) > kSmallM;
    const bool zOnly = std::fabs(f.my) < kSmallM && std::fabs(f.mz) > kSmallM;
    double ky = 0, kz = 0, ay = 0, az = 0, kappa = 1, kappaVi = 1;
    // Upright sections take the torsional kappa from curve z and turned ones from curve y; each
    // case pairs it with the flexural kappa of the other axis.
    if (sec.upright)
    {
        kappaVi = Kappa(barVi, in.GetCurveZ());
        if (yOnly)
        {
            kappa = std::min(kappaVi, kappaZ);
            RuleB(nc, kappa, npl, rd.barZ, betaY, ay, ky);
        }
        else if (zOnly)
        {
            kappa = std::min(kappaVi, kappaY);
            RuleA(nc, kappaZ, npl, rd.barZ, betaZ, alphaPlZ, az, kz);
        }
        else
        {
            RuleB(nc, kappaZ, npl, rd.barZ, betaY, ay, ky);
            RuleA(nc, kappaZ, npl, rd.barZ, betaZ, alphaPlZ, az, kz);
            kappa = std::min({kappaVi, kappaY, kappaZ});
        }
    }
    else
    {
        kappaVi = Kappa(barVi, in.GetCurveY());
        if (yOnly)
        {
            kappa = std::min(kappaVi, kappaY);
            RuleA(nc, kappaY, npl, rd.barY, betaY, alphaPlY, ay, ky);
        }
        else if (zOnly)
        {
            kappa = std::min(kappaVi, kappaY);
            RuleB(nc, kappa, npl, rd.barY, betaZ, az, kz);
        }
        else
        {
            RuleB(nc, kappaY, npl, rd.barY, betaZ, az, kz);
            RuleA(nc, kappaY, npl, rd.barY, betaY, alphaPlY, ay, ky);
            kappa = std::min({kappaVi, kappaY, kappaZ});
            std::swap(ay, az); // stored exchanged for the turned section
        }
    }
    // The utilisation is the sum of the two moment terms and the N term, e.g. 0.4 + 0.3 + 0.1 =
    // 0.8.
    const double termMy = zOnly ? 0.0 : std::fabs(f.my) / (redY.kappaM * mplY) * ky;
    const double termMz = yOnly ? 0.0 : std::fabs(f.mz) / (redZ.kappaM * mplZ) * kz;
    const double termN = nc / (kappa * npl);
    const double u = termMy + termN + termMz;
    Admit(u);
    // A dropped moment term passes 1 in place of its divisor.
    AdmitDivisors(npl, kappa, zOnly ? 1.0 : redY.kappaM * mplY, yOnly ? 1.0 : redZ.kappaM * mplZ);
    if (!(u >= res.GetLtbUtil()))
        return;
    res.SetLtbMy(f.my);
    res.SetLtbMz(f.mz);
    res.SetLtbN(f.n);
    res.SetLtbQ(f.q);
    res.SetLtbMplYD(mplY);
    res.SetLtbMplZD(mplZ);
    res.SetKappaMY(redY.kappaM);
    res.SetKappaMZ(redZ.kappaM);
    res.SetRelSlendernessMY(redY.barM);
    res.SetRelSlendernessMZ(redZ.barM);
    res.SetMkiY(redY.mKi);
    res.SetMkiZ(redZ.mKi);
    res.SetLtbAlphaPlY(alphaPlY);
    res.SetLtbAlphaPlZ(alphaPlZ);
    res.SetLtbKY(ky);
    res.SetLtbKZ(kz);
    res.SetLtbKappa(kappa);
    res.SetKappaVi(kappaVi);
    res.SetSlendernessVi(lambdaVi);
    res.SetRelSlendernessVi(barVi);
    res.SetLtbUtil(u);
    res.SetLtbSituation(f.situation);
    res.SetLtbPos(f.sample);
    // ay is kept unless the moment is about z alone, and az unless it is about y alone; both stay
    // for two moments.
    res.SetLtbAY(yOnly || !zOnly ? ay : 0.0);
    res.SetLtbAZ(zOnly || !yOnly ? az : 0.0);
    res.SetLtbTermN(termN);
    res.SetLtbTermMy(termMy);
    res.SetLtbTermMz(termMz);
}

// Picks the lateral-torsional check that fits the forces and returns whether one ran.
bool CCalcDin18800::LtbSelect(const Section& sec, Forces f)
{
    // The forces arrive by value, so clearing an angle's moments and shear stays local to this
    // call.
    if (sec.IsAngle())
    {
        f.my = f.mz = f.q = 0.0;
    }
    const bool noMoments = std::fabs(f.my) < kSmallM && std::fabs(f.mz) < kSmallM;
    // Without moments and shear only centric torsional buckling remains, and only under
    // compression.
    if (noMoments && std::fabs(f.q) < kSmallM)
    {
        if (f.n < 0)
        {
            LtbCentric(sec, f);
            return true;
        }
        return false;
    }
    // Shear without any moment above kSmallM checks nothing.
    if (!(std::fabs(f.my) > kSmallM) && !(std::fabs(f.mz) > kSmallM))
        return false;
    // single means exactly one moment above kSmallM. With |N| below kSmallM it goes to
    // LtbSingleMoment; every other combination goes to LtbCompressionBending.
    const bool single = (std::fabs(f.my) > kSmallM) != (std::fabs(f.mz) > kSmallM);
    if (std::fabs(f.n) < kSmallM && single)
        LtbSingleMoment(sec, f);
    else
        LtbCompressionBending(sec, f);
    return true;
}

void CCalcDin18800::Finish()
{
    CDin18800MR1& r = *m_result;
    const double utils[] = {r.GetFlangeSlendernessUtil(),
                            r.GetEquivStressUtil(),
                            r.GetBucklingUtil(),
                            r.GetNetNormalStressUtil(),
                            r.GetWebSlendernessUtil(),
                            r.GetNormalStressUtil(),
                            r.GetLtbUtil(),
                            r.GetShearStressUtil(),
                            r.GetSlsUtil()};
    // maxU starts at 0 and takes each utilisation that governs, so a NaN anywhere ends as the
    // maximum.
    double maxU = 0.0;
    for (double u : utils)
        if (UtilisationGoverns(u, maxU))
            maxU = u;
    // Every check whose utilisation equals the maximum is flagged, so a tie flags several.
    auto governs = [maxU](double u) { return u == maxU || (std::isnan(u) && std::isnan(maxU)); };
    r.SetMaxUtilisation(maxU);
    r.SetFlangeSlendernessGoverning(governs(utils[0]));
    r.SetEquivStressGoverning(governs(utils[1]));
    r.SetBucklingGoverning(governs(utils[2]));
    r.SetNetSectionGoverning(governs(utils[3]));
    r.SetWebSlendernessGoverning(governs(utils[4]));
    r.SetNormalStressGoverning(governs(utils[5]));
    r.SetLtbGoverning(governs(utils[6]));
    r.SetShearStressGoverning(governs(utils[7]));
    r.SetSlsGoverning(governs(utils[8]));
}

void CCalcDin18800::Conclude(const Section& sec)
{
    const CDin18800MR1& r = *m_result;
    // The values the protocols print of the section, in their units, besides
    // those of the result.
    const double a = sec.a;
    // The section values are scaled by 1e4, 1e8 and 1e6, as the protocols print them; angles use
    // their principal values and R.
    const double printable =
        sec.IsAngle() ? ZeroIfFinite(a * 1e4, a * sec.iEta * sec.iEta * 1e8, a * sec.iZeta * sec.iZeta * 1e8,
                                     a * m_input->GetValueR() * 1e4)
                      : ZeroIfFinite(a * 1e4, sec.iy * 1e8, sec.iz * 1e8, sec.wy1 * 1e6, sec.wy2 * 1e6,
                                     sec.wz1 * 1e6, sec.wz2 * 1e6, m_input->GetLoadPoint() * sec.h);
    // The design strengths and the limits every check of the member divides
    // by; those of single points were admitted where they were used.
    AdmitDivisors(r.GetSigmaRd(), r.GetTauRd(), r.GetSlsAllowedDeflection(), r.GetWebSlendernessLimit(),
                  r.GetFlangeSlendernessLimit());
    // Both conditions must hold: the three sums are 0 and the least divisor is above 0. The
    // bitwise & evaluates both sides.
    if ((m_zero + printable + r.FiniteZero() == 0.0) & (m_leastDivisor > 0.0))
    {
        Finish();
        return;
    }
    // Otherwise everything recorded so far is cleared, and only the status kDinValuesOutOfRange
    // remains.
    m_result->ResetResults();
    m_result->SetStatus(kDinValuesOutOfRange);
}

// ---- the two designs ----

namespace
{
// True when the moment, the transverse moment and the shear are all below kSmallM.
bool AllSmall(double m, double mz, double q)
{
    return std::fabs(m) < kSmallM && std::fabs(mz) < kSmallM && std::fabs(q) < kSmallM;
}

bool IsHollow(int kind)
{
    return kind == CS_KIND_KH || kind == CS_KIND_RH;
}

// Forces of load situation k of an envelope sample.
CCalcDin18800::Forces SituationForces(const IQSPSampleR1& s, int k, double mz, int sample)
{
    // The value vector holds three rows per situation in the order N, Q, My, e.g. situation 2
    // reads rows 6, 7 and 8. Mz is the input's transverse moment, not a value of the envelope.
    const CMatrix<double>& v = *s.GetValueVector();
    CCalcDin18800::Forces f;
    f.n = v(3 * k, 0);
    f.q = v(3 * k + 1, 0);
    f.my = v(3 * k + 2, 0);
    f.mz = mz;
    f.sample = sample;
    f.situation = k;
    return f;
}
} // namespace

// Runs the flexural-buckling callback only when some extreme N is below -kSmallN, then the case
// and slenderness messages. The lateral-torsional callback runs for every kind except hollow
// sections, which get message 44.
void CCalcDin18800::CompressionChecks(const Section& sec, const Summary& sum, bool angleBending,
                                      const std::function<void()>& bucklingPoints,
                                      const std::function<void()>& lateralTorsional)
{
    bool noCompression = false;
    // 26 when the total or either axis is exceeded, 27 otherwise.
    if (sum.nMax < -kSmallN || sum.nMin < -kSmallN)
    {
        bucklingPoints();
        CDin18800MR1& r = *m_result;
        r.AddMessage(UtilisationExceeded(r.GetBucklingUtil()) || UtilisationExceeded(r.GetBucklingUtilY()) ||
                             UtilisationExceeded(r.GetBucklingUtilZ())
                         ? 26
                         : 27);
    }
    else
    {
        // Without compression: 25 when either extreme is about zero, 24 otherwise.
        m_result->AddMessage(std::fabs(sum.nMax) <= kSmallN || std::fabs(sum.nMin) <= kSmallN ? 25 : 24);
        noCompression = true;
    }
    BucklingCaseMessages(noCompression);
    SlendernessMessages();

    if (IsHollow(sec.kind))
        m_result->AddMessage(44);
    else
    {
        if (angleBending)
            m_result->AddMessage(34);
        lateralTorsional();
    }
}

CCalcDin18800::CCalcDin18800(IQMember* member, const IQMemberR1* forces, const IQDin18800MProp* input,
                             CDin18800MR1* result)
    : CCalcDin18800(input, result)
{
    // An inactive member gets a status only.
    if (!member->GetActive())
    {
        m_result->SetStatus(kDinInactive);
        return;
    }
    Summary sum;
    sum.nMin = forces->GetMinN(), sum.nMax = forces->GetMaxN();
    sum.mMin = forces->GetMinM(), sum.mMax = forces->GetMaxM();
    sum.qMin = forces->GetMinQ(), sum.qMax = forces->GetMaxQ();
    // The governing moment and shear are the larger-magnitude extremes, which may come from
    // different samples.
    sum.m = Larger(sum.mMax, sum.mMin);
    sum.q = Larger(sum.qMax, sum.qMin);
    sum.mz = input->GetTransverseMoment();

    // Forces that are no numbers come first: the completion of the input
    // derives the moment coefficients from them.
    if (!CheckForces(MemberResultFinite(*forces)) || !CheckInputValues() || !CheckLengths(*member) ||
        !CheckMomentCoefficients())
        return;
    // An unloaded member is designed with nothing recorded, and Conclude does not run.
    if (IsUnloaded(sum))
    {
        m_result->SetUnloaded(true);
        m_result->SetStatus(kDinDesigned);
        return;
    }
    const IQCrossSection& cs = *member->GetStartCrossSection();
    const IQMaterial& mat = *member->GetMaterial();
    // Gamma-M is checked before the section values, and the same sections at both ends last; each
    // failure stops with its own status.
    if (!CheckGammaM(mat) || !CheckUnequalAngle(cs) || !CheckSectionValues(cs) || !CheckYieldStrength(mat) ||
        !CheckMaterial(mat) || !CheckSameSections(*member))
        return;
    const Section sec = GatherSection(*member);
    StartDesign(sec);

    double m = sum.m, mz = sum.mz, q = sum.q;
    // An angle with any bending or shear is designed for N alone.
    const bool angleBending = sec.IsAngle() && !AllSmall(m, mz, q);
    if (angleBending)
    {
        // Without axial force the angle stops at message 45 after Conclude.
        if (std::fabs(sum.nMin) < kSmallN)
        {
            m_result->AddMessage(45);
            Conclude(sec);
            return;
        }
        m_result->AddMessage(46);
        // After message 46 the moments and the shear are dropped, so the buckling callbacks below
        // see N only.
        m = mz = q = 0.0;
    }

    // The larger-magnitude deflection is checked once, before the stress loop.
    Serviceability(Larger(forces->GetMaxW(), forces->GetMinW()), 0, sec.length);

    int index = 0;
    // index counts the samples in list order and is recorded as the sample of each governing
    // value.
    for (POSITION pos = forces->GetHeadPosition(); pos; ++index)
    {
        const IQSampleR1* s = forces->GetNextSample(pos);
        Forces f;
        f.my = s->GetM(), f.q = s->GetQ(), f.n = s->GetN(), f.mz = sum.mz, f.sample = index;
        StressPoint(sec, f);
        PlatePoint(sec, f);
    }
    StressMessages(sec);

    // Net sections are checked only with tension somewhere and an R other than 1.
    if (sum.nMax > 0 && m_input->GetValueR() != 1.0)
    {
        const int count = forces->GetSampleCount();
        int i = 0;
        for (POSITION pos = forces->GetHeadPosition(); pos; ++i)
        {
            const IQSampleR1* s = forces->GetNextSample(pos);
            // The run from each end stops at the first sample away from that end, so every sample
            // at x = 0 and at x = length is checked.
            if (!DblEqual(s->GetX(), 0.0))
                break;
            NetSectionPoint(sec, Forces{s->GetM(), sum.mz, s->GetQ(), s->GetN(), i, 0});
        }
        i = count - 1;
        for (POSITION pos = forces->GetTailPosition(); pos; --i)
        {
            const IQSampleR1* s = forces->GetPrevSample(pos);
            if (!DblEqual(s->GetX(), sec.length))
                break;
            NetSectionPoint(sec, Forces{s->GetM(), sum.mz, s->GetQ(), s->GetN(), i, 0});
        }
        NetMessages();
    }

    // Stored once, for the member as a whole.
    m_result->SetLambdaA(kPi * std::sqrt(sec.e / sec.fy));

    CompressionChecks(
        sec, sum, angleBending,
        [&]
        {
            // The load case checks a single point built from the extremes, nMin with the governing
            // moment and shear; kNoSample marks that no sample is named.
            const double n = sum.nMin;
            if (n <= -kSmallN && !(sec.IsAngle() && std::fabs(n) < kSmallN))
            {
                // Bending uses situation 0 for the moment coefficients, and compression alone
                // records 3. Shear without a moment checks nothing here.
                if (std::fabs(m) > kSmallM || std::fabs(mz) > kSmallM)
                    BucklingPoint(sec, Forces{m, mz, q, n, kNoSample, 0}, true);
                else if (!(std::fabs(q) >= kSmallM))
                    BucklingPoint(sec, Forces{0.0, 0.0, 0.0, n, kNoSample, 3}, false);
            }
        },
        [&]
        {
            // Situation 3 without bending and 0 with bending select the moment coefficients of the
            // lateral-torsional formulas.
            const Forces f{m, mz, q, sum.nMin, kNoSample, AllSmall(m, mz, q) ? 3 : 0};
            // No bending and no compression: message 23 and no check.
            if (AllSmall(m, mz, q) && !(f.n < 0))
                m_result->AddMessage(23);
            else if (LtbSelect(sec, f))
                m_result->AddMessage(UtilisationExceeded(m_result->GetLtbUtil()) ? 28 : 29);
            // The case message runs in every branch, reading whatever the result holds.
            LtbCaseMessage(sec, sum.nMax, false);
        });
    Conclude(sec);
}

void CCalcDin18800::LtbCaseMessage(const Section& sec, double nMax, bool group)
{
    CDin18800MR1& r = *m_result;
    // Chooses the case message from the recorded governing forces: 38 centric, 42/43 bending alone
    // about y/z, 40/39 bending about y/z with N, 41 both moments, 35 not covered.
    const double n = r.GetLtbN(), my = r.GetLtbMy(), mz = r.GetLtbMz(), q = r.GetLtbQ();
    const bool tWithN = sec.IsT() && std::fabs(n) >= kSmallN;
    // covered excludes T sections with N, the solid KV and RV, angles outside a group, and a zero
    // utilisation.
    const bool covered = !tWithN && sec.kind != CS_KIND_RV && sec.kind != CS_KIND_KV &&
                         (group || sec.kind != CS_KIND_L) && r.GetLtbUtil() != 0;
    const bool yOnly = std::fabs(mz) < kSmallM && std::fabs(my) > kSmallM;
    const bool zOnly = std::fabs(my) < kSmallM && std::fabs(mz) > kSmallM;
    const bool both = std::fabs(my) >= kSmallM && std::fabs(mz) >= kSmallM;
    // In a group, small forces count as centric whatever the sign of N; in a load case only under
    // compression.
    const bool centric = AllSmall(my, mz, q) && (group || n < 0);
    if (group)
    {
        if (!covered)
            r.AddMessage(35);
        else if (centric)
            r.AddMessage(38);
        else if ((yOnly || zOnly || both) && sec.IsAngle())
            r.AddMessage(35);
        else if (yOnly)
            r.AddMessage(std::fabs(n) < kSmallM ? 42 : 40);
        else if (zOnly)
            r.AddMessage(std::fabs(n) < kSmallM ? 43 : 39);
        else if (both)
            r.AddMessage(41);
        else if (std::fabs(n) < 1e-6 && std::fabs(q) < 1e-6 && std::fabs(my) < 1e-6 && std::fabs(mz) < 1e-6 &&
                 std::fabs(nMax) < 1e-6)
            r.AddMessage(35);
        return;
    }
    if (centric)
    {
        r.AddMessage(38);
        return;
    }
    if (yOnly || zOnly)
    {
        // Without N, 42 or 43 is given for every kind but angles and KV, covered or not; with N,
        // 40 or 39 only when covered.
        if (std::fabs(n) < kSmallM)
            r.AddMessage(sec.kind != CS_KIND_L && sec.kind != CS_KIND_KV ? (yOnly ? 42 : 43) : 35);
        else
            r.AddMessage(covered ? (yOnly ? 40 : 39) : 35);
        return;
    }
    if (both)
    {
        r.AddMessage(covered ? 41 : 35);
        return;
    }
    // With no moment case left: 35 when not covered, or when every recorded force and nMax is
    // below 1e-6.
    if (!covered)
        r.AddMessage(35);
    else if (std::fabs(n) < 1e-6 && std::fabs(q) < 1e-6 && std::fabs(my) < 1e-6 && std::fabs(mz) < 1e-6 &&
             std::fabs(nMax) < 1e-6)
        r.AddMessage(35);
}

// The group design reads the envelope per sample and situation instead of one summary point.
CCalcDin18800Group::CCalcDin18800Group(IQMember* member, const IQSPMemberR1* env,
                                       const IQDin18800MProp* input, CDin18800MR1* result)
    : CCalcDin18800(input, result)
{
    if (!member->GetActive())
    {
        m_result->SetStatus(kDinInactive);
        return;
    }
    Summary sum;
    sum.nMin = env->GetMinN(), sum.nMax = env->GetMaxN();
    sum.mMin = env->GetMinM(), sum.mMax = env->GetMaxM();
    sum.qMin = env->GetMinQ(), sum.qMax = env->GetMaxQ();
    sum.m = Larger(sum.mMax, sum.mMin);
    sum.q = Larger(sum.qMax, sum.qMin);
    sum.mz = input->GetTransverseMoment();

    // The moment coefficients are checked only after the unloaded test, unlike in the load case.
    if (!CheckForces(MemberResultFinite(*env)) || !CheckInputValues() || !CheckLengths(*member))
        return;
    if (IsUnloaded(sum))
    {
        m_result->SetUnloaded(true);
        m_result->SetStatus(kDinDesigned);
        return;
    }
    const IQCrossSection& cs = *member->GetStartCrossSection();
    const IQMaterial& mat = *member->GetMaterial();
    if (!CheckMomentCoefficients() || !CheckGammaM(mat) || !CheckSameSections(*member) ||
        !CheckUnequalAngle(cs) || !CheckSectionValues(cs) || !CheckYieldStrength(mat) || !CheckMaterial(mat))
        return;
    const Section sec = GatherSection(*member);
    StartDesign(sec);

    const bool angleBending = sec.IsAngle() && !AllSmall(sum.m, sum.mz, sum.q);
    if (angleBending)
    {
        // Both extremes of N must be about zero to stop at message 45.
        if (std::fabs(sum.nMin) < kSmallN && std::fabs(sum.nMax) < kSmallN)
        {
            m_result->AddMessage(45);
            Conclude(sec);
            return;
        }
        m_result->AddMessage(46);
    }
    // Message 23 marks a group without bending and without compression.
    const bool noBending = angleBending || AllSmall(sum.m, sum.mz, sum.q);
    if (noBending && sum.nMin >= 0)
        m_result->AddMessage(23);

    const double wMax = env->GetMaxW(), wMin = env->GetMinW();
    // The deflection extreme of larger magnitude is checked, as extreme 7 for the maximum or 10
    // for the minimum; equal magnitudes take the minimum.
    if (std::fabs(wMax) > std::fabs(wMin))
        Serviceability(wMax, 7, sec.length);
    else
        Serviceability(wMin, 10, sec.length);

    const int count = env->GetSampleCount();
    // Every sample is checked in all six situations, in the kStressSituations order.
    for (int i = 0; i < count; ++i)
    {
        const IQSPSampleR1* s = env->GetSample(i);
        for (int k : kStressSituations)
        {
            const Forces f = SituationForces(*s, k, sum.mz, i);
            StressPoint(sec, f);
            PlatePoint(sec, f);
        }
    }
    StressMessages(sec);

    // Only the first and last samples are checked, and only in situations with tension.
    if (sum.nMax > 0 && m_input->GetValueR() != 1.0 && count > 0)
    {
        for (int i : {0, count - 1})
        {
            // A single sample is visited once.
            if (i == count - 1 && count == 1)
                break;
            for (int k : kStressSituations)
            {
                const Forces f = SituationForces(*env->GetSample(i), k, sum.mz, i);
                if (f.n > 0)
                    NetSectionPoint(sec, f);
            }
        }
        NetMessages();
    }

    m_result->SetLambdaA(kPi * std::sqrt(sec.e / sec.fy));

    CompressionChecks(
        sec, sum, angleBending,
        [&]
        {
            for (int i = 0; i < count; ++i)
                for (int k : kBucklingSituations)
                {
                    Forces f = SituationForces(*env->GetSample(i), k, sum.mz, i);
                    // Angles lose their moments and shear before the case is chosen.
                    if (sec.IsAngle())
                        f.my = f.mz = f.q = 0.0;
                    // Situations without compression are skipped.
                    if (f.n > -kSmallN)
                        continue;
                    if (std::fabs(f.my) > kSmallM || std::fabs(f.mz) > kSmallM)
                        BucklingPoint(sec, f, true);
                    else if (AllSmall(f.my, f.mz, f.q) && f.n < 0)
                        BucklingPoint(sec, f, false);
                }
        },
        [&]
        {
            // Every sample and buckling situation goes to LtbSelect. Message 28 or 29 then follows
            // from the stored utilisation, even when nothing was checked.
            for (int i = 0; i < count; ++i)
                for (int k : kBucklingSituations)
                    LtbSelect(sec, SituationForces(*env->GetSample(i), k, sum.mz, i));
            m_result->AddMessage(UtilisationExceeded(m_result->GetLtbUtil()) ? 28 : 29);
            // A bending angle without axial force gets no case message.
            if (!(angleBending && std::fabs(sum.nMin) < kSmallN))
                LtbCaseMessage(sec, sum.nMax, true);
        });
    // Runs after every check, so a value out of range anywhere clears the whole group result.
    Conclude(sec);
}
