/*
 * Computes the fixed-end forces and the state-vector jump of a concentrated member load. Both
 * start from the local components given by the virtual GetLocalComponents: CGConML transforms
 * through the member's load matrix, while CLConML takes its values as they stand.
 * GetLocalFixedEndForces then uses a bedded transfer matrix on an elastic foundation and
 * first-order formulas for a small eps. Otherwise it uses a closed second-order form, and falls
 * back to the transfer matrix where sin eps vanishes.
 */
#include "loads/ConML.h"

#include "loads/MemberLoadMath.h"
#include "numerics/Compare.h"

#include <cmath>

void CGConML::GetLocalComponents(double& px, double& pz, double& my) const
{
    CMatrix<double> t;
    GetObject()->GetTrafoLoad(t);
    const double fx = GetFx();
    const double fz = GetFz();
    const double m = GetMy();
    // Each local component combines the global Fx, Fz and My with one column of the matrix that
    // GetTrafoLoad fills.
    px = t(0, 0) * fx + t(1, 0) * fz + t(2, 0) * m;
    pz = t(0, 1) * fx + t(1, 1) * fz + t(2, 1) * m;
    my = t(0, 2) * fx + t(1, 2) * fz + t(2, 2) * m;
}

void CLConML::GetLocalComponents(double& px, double& pz, double& my) const
{
    px = GetFx();
    pz = GetFz();
    my = GetMy();
}

CMatrix<double> CConML::GetLocalFixedEndForces(double n, double eps, double f4, double f2) const
{
    const CMember& member = *GetObject();
    double px = 0.0;
    double pz = 0.0;
    double my = 0.0;
    GetLocalComponents(px, pz, my);
    const double a = m_dist;

    if (member.IsOnElasticFoundation())
    {
        const double L = member.GetLength();
        CMatrix<double> f = ZeroVector(6);
        // A load at the far end acts directly on the end node, so it goes into entries 3 to 5
        // unchanged and no transfer is needed.
        if (DblEqual(a, L))
        {
            f(3, 0) = px;
            f(4, 0) = pz;
            f(5, 0) = my;
            return f;
        }
        CMatrix<double> j = ZeroVector(6);
        j(3, 0) = -px;
        j(4, 0) = -pz;
        j(5, 0) = -my;
        CMatrix<double> g;
        member.GetTransferMatrixBedded(g, a, L, n);
        return ClampBedded(member, g * j, n);
    }

    const MemberSection s = GetMemberSection(member);
    // A near-zero eps takes the first-order formulas, which avoids the division by eps squared
    // further down.
    if (std::fabs(eps) < GetLoadEpsThreshold(member))
        return ConcentratedFirstOrder(s, a, px, pz, my);

    // Second order, the beam-column clamped at both ends.
    const double L = s.L;
    const double alpha = a / L;
    const double beta = 1.0 - alpha;
    const bool tension = n > 0.0;
    // sg and the pair of functions switch between sinh and cosh for tension and sin and cos for
    // compression.
    const double sg = tension ? 1.0 : -1.0;
    auto sfun = [tension](double x) { return tension ? std::sinh(x) : std::sin(x); };
    auto cfun = [tension](double x) { return tension ? std::cosh(x) : std::cos(x); };
    RequireClampedStable(n, eps);
    const double S = sfun(eps);
    if (!tension && std::fabs(S) < kLoadZero)
    {
        // sin eps = 0 at an odd multiple of pi: the closed form below would
        // divide by it, but the quotients have finite limits, which the
        // member's own transfer relation gives directly.
        CMatrix<double> g;
        member.GetTransferMatrix(g, a, L, n);
        return ClampWithTransfer(member, g * GetJumpValues(n), n);
    }
    const double Sa = sfun(alpha * eps) / S - alpha;
    const double Sb = sfun(beta * eps) / S - beta;
    const double C1 = 1.0 - cfun(beta * eps) * eps / S;
    const double C2 = cfun(alpha * eps) * eps / S - 1.0;
    CMatrix<double> f(6, 1);
    // The axial load is split by the lever rule: a = 2 on L = 8 gives 0.75 px to the start and
    // 0.25 px to the end.
    f(0, 0) = beta * px;
    f(3, 0) = alpha * px;
    f(2, 0) = sg * ((Sb * f4 - Sa * f2) * L * pz - (C1 * f4 - C2 * f2) * my) / (eps * eps);
    f(5, 0) = -sg * ((Sa * f4 - Sb * f2) * L * pz - (C2 * f4 - C1 * f2) * my) / (eps * eps);
    // By moment equilibrium, t shares the applied moment, less both end moments, over the span
    // between the two shear entries.
    const double t = (my - f(2, 0) - f(5, 0)) / L;
    f(1, 0) = beta * pz + t;
    f(4, 0) = alpha * pz - t;
    RequireFiniteLoad(f);
    return f;
}

CMatrix<double> CConML::GetCantileverForces(double, double, double, double) const
{
    return EmptyVector();
}

// The jump is the negated local components at entries 3 to 5; n is not used.
CMatrix<double> CConML::GetJumpValues(double) const
{
    double px = 0.0;
    double pz = 0.0;
    double my = 0.0;
    GetLocalComponents(px, pz, my);
    CMatrix<double> j = ZeroVector(6);
    j(3, 0) = -px;
    j(4, 0) = -pz;
    j(5, 0) = -my;
    return j;
}

CMatrix<double> CConML::GetSamplePositions() const
{
    return EmptyVector();
}
