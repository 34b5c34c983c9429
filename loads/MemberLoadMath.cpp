/*
 * Computes member-end load vectors. It reads section data from a member, clamps a member through
 * its plain or bedded transfer matrix, and runs checks that throw the member and series
 * exceptions. It also gives closed-form first-order end forces of a concentrated load. The
 * six-entry vectors hold three start values followed by three end values; a tapered member gets
 * its end moments from a two-by-two flexibility system whose right side is integrated with
 * Simpson's rule.
 */
#include "loads/MemberLoadMath.h"

#include "model/CrossSection.h"
#include "model/IQCalcOptions.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/RequireFinite.h"
#include "model/TKInvalidExc.h"
#include "model/TKSplitMemberExc.h"
#include "numerics/BeddedTransfer.h"
#include "numerics/ClosedForm.h"
#include "numerics/Compare.h"
#include "numerics/MemberRelations.h"
#include "numerics/NumericsExc.h"

#include <cmath>

namespace
{
// Exact for cubic integrands.
template <class F>
double Simpson(F f, double x0, double x1)
{
    // This is a single Simpson panel. In ConcentratedFirstOrder each integrand is a linear moment
    // times a linear weight times a linear 1/EI, which is a cubic, so one panel is exact. An empty
    // or reversed interval, as with a = 0, gives 0.
    if (x1 <= x0)
        return 0.0;
    return (x1 - x0) / 6.0 * (f(x0) + 4.0 * f(0.5 * (x0 + x1)) + f(x1));
}
} // namespace

MemberSection GetMemberSection(const IQMember& member)
{
    MemberSection s;
    s.L = member.GetLength();
    s.E = member.GetMaterial()->GetE();
    const CCrossSection* start = member.GetStartCrossSection();
    const CCrossSection* end = member.GetEndCrossSection();
    const double reduction = member.GetIyReduction();
    s.As = start->GetA();
    s.Ae = end->GetA();
    s.Is = start->GetIy() * reduction;
    s.Ie = end->GetIy() * reduction;
    s.constant = DblEqual(s.As, s.Ae) && DblEqual(s.Is, s.Ie);
    return s;
}

double GetLoadEpsThreshold(const IQMember& member)
{
    IQSystem* system = member.GetSystem();
    const IQCalcOptions* options = system ? system->GetCalcOptions() : nullptr;
    // Without a system or calculation options, the threshold is 0.01.
    return options ? options->GetEpsLoads2() : 0.01;
}

CMatrix<double> EmptyVector()
{
    return CMatrix<double>(0, 1);
}

CMatrix<double> ZeroVector(unsigned n)
{
    CMatrix<double> v(n, 1);
    v.Fill(0.0);
    return v;
}

namespace
{
CMatrix<double> Clamp(const CMatrix<double>& h, const CMatrix<double>& d)
{
    // b is the upper-right and dd the lower-right 3-by-3 block of the 6-by-6 matrix h.
    const CMatrix<double> b = h.GetSubMatrix(0, 3, 3, 3);
    const CMatrix<double> dd = h.GetSubMatrix(3, 3, 3, 3);
    const double s = MatrixScaleFactor(b);
    CMatrix<double> bInv;
    try
    {
        // Scaling b by s before inverting and the inverse by s afterwards yields b's inverse
        // unchanged in exact arithmetic, while the matrix actually inverted is of moderate size. A
        // singular b means an unstable member.
        bInv = MatrixInverse(b * s) * s;
    }
    catch (const CNumericsExc&)
    {
        throw CTKInvalidExc(CTKInvalidExc::UNSTABLE_MEMBER);
    }
    // x solves b·x = the first three entries of d, the end part is what remains of d's last three
    // entries, and both results are negated.
    const CMatrix<double> x = bInv * d.GetSubMatrix(0, 0, 3, 1);
    const CMatrix<double> end = d.GetSubMatrix(3, 0, 3, 1) - dd * x;
    CMatrix<double> f(6, 1);
    for (UINT i = 0; i < 3; ++i)
    {
        f(i, 0) = -x(i, 0);
        f(i + 3, 0) = -end(i, 0);
    }
    RequireFiniteLoad(f);
    return f;
}
} // namespace

CMatrix<double> ClampBedded(const IQMember& member, const CMatrix<double>& d, double n)
{
    CMatrix<double> h;
    member.GetTransferMatrixBedded(h, 0.0, member.GetLength(), n);
    return Clamp(h, d);
}

CMatrix<double> ClampWithTransfer(const IQMember& member, const CMatrix<double>& d, double n)
{
    CMatrix<double> h;
    member.GetTransferMatrix(h, 0.0, member.GetLength(), n);
    return Clamp(h, d);
}

void RequireFiniteLoad(const CMatrix<double>& v)
{
    RequireFinite(v);
}

void RequireClampedStable(double n, double eps)
{
    // Throws only under compression (n < 0) when sin(eps) is below kLoadZero and cos(eps) is
    // positive, that is, when eps is near a multiple of 2π.
    if (n < 0.0 && std::fabs(std::sin(eps)) < kLoadZero && std::cos(eps) > 0.0)
        throw CTKInvalidExc(CTKInvalidExc::UNSTABLE_MEMBER);
}

void RequireAccurateSeries(const IQMember& member, double accuracy)
{
    // A figure that is not even a number means the series overflowed.
    if (!(accuracy <= kSeriesAccuracyLimit))
        throw CTKSplitMemberExc(member.GetIndex(), 2);
}

TaperFlexibility GetTaperFlexibility(const MemberSection& s)
{
    TaperFlexibility f;
    // For a constant section with Is = Ie = I, this gives f11 = f22 = L/(3EI) and f12 = L/(6EI).
    f.f11 = s.L / (4.0 * s.E * s.Is) + s.L / (12.0 * s.E * s.Ie);
    f.f22 = s.L / (4.0 * s.E * s.Ie) + s.L / (12.0 * s.E * s.Is);
    f.f12 = s.L / (12.0 * s.E * s.Is) + s.L / (12.0 * s.E * s.Ie);
    return f;
}

void SolveEndMoments(const TaperFlexibility& f, double d1, double d2, double& ma, double& mb)
{
    // Cramer's rule for f11·ma + f12·mb = -d1 and f12·ma + f22·mb = -d2.
    const double det = f.f11 * f.f22 - f.f12 * f.f12;
    ma = -(d1 * f.f22 - d2 * f.f12) / det;
    mb = -(d2 * f.f11 - d1 * f.f12) / det;
}

CMatrix<double> ConcentratedFirstOrder(const MemberSection& s, double a, double px, double pz, double my)
{
    double values[6];
    ConcentratedFirstOrder(s, a, px, pz, my, values);
    CMatrix<double> f(6, 1);
    for (UINT i = 0; i < 6; ++i)
        f(i, 0) = values[i];
    return f;
}

void ConcentratedFirstOrder(const MemberSection& s, double a, double px, double pz, double my, double (&f)[6])
{
    const double L = s.L;
    const double alpha = a / L;
    const double beta = 1.0 - alpha;
    if (s.constant)
    {
        // For example, with a = L/2 and only pz: f[1] = f[4] = pz/2, f[2] = -pz·L/8 and f[5] =
        // pz·L/8.
        f[0] = beta * px;
        f[3] = alpha * px;
        f[1] = beta * beta * (1.0 + 2.0 * alpha) * pz + 6.0 * alpha * beta * my / L;
        f[2] = -a * beta * beta * pz - beta * (3.0 * alpha - 1.0) * my;
        f[4] = alpha * alpha * (1.0 + 2.0 * beta) * pz - 6.0 * alpha * beta * my / L;
        f[5] = (L - a) * alpha * alpha * pz - alpha * (3.0 * beta - 1.0) * my;
        return;
    }
    // Axial: the share of the load taken by the end is the flexibility of
    // the part before the load over that of the whole member.
    f[3] = px * a * (a * (s.As - s.Ae) + 2.0 * s.Ae * L) / ((s.As + s.Ae) * L * L);
    f[0] = px - f[3];

    // Bending: the end moments as redundants of the simply supported member.
    // The moment is linear on each side of a, each side with its own
    // expression so that the jump of a moment load stays exact.
    auto inverseEI = [&](double x) { return ((1.0 - x / L) / s.Is + (x / L) / s.Ie) / s.E; };
    auto m0Left = [&](double x) { return (beta * pz + my / L) * x; };
    auto m0Right = [&](double x) { return alpha * pz * (L - x) - my * (1.0 - x / L); };
    // d1 and d2 are the end rotations of the simply supported member, weighted by 1 - x/L and x/L
    // respectively; they form the right side of the flexibility system.
    const double d1 = Simpson([&](double x) { return m0Left(x) * (1.0 - x / L) * inverseEI(x); }, 0.0, a) +
                      Simpson([&](double x) { return m0Right(x) * (1.0 - x / L) * inverseEI(x); }, a, L);
    const double d2 = Simpson([&](double x) { return m0Left(x) * (x / L) * inverseEI(x); }, 0.0, a) +
                      Simpson([&](double x) { return m0Right(x) * (x / L) * inverseEI(x); }, a, L);
    double ma = 0.0;
    double mb = 0.0;
    SolveEndMoments(GetTaperFlexibility(s), d1, d2, ma, mb);
    f[2] = ma;
    f[5] = -mb;
    // The end shears are the simply supported reactions plus the couple (mb - ma)/L of the end
    // moments.
    f[1] = beta * pz + my / L + (mb - ma) / L;
    f[4] = alpha * pz - my / L - (mb - ma) / L;
}
