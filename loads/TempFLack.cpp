/*
 * Fixed-end force vectors and interval state terms for two member loads: a temperature change
 * (CTempML: uniform change m_t and gradient m_dth) and a misfit CFLackML (offsets m_dx, m_dz,
 * m_dphi at m_dist). For members on an elastic foundation, both loads are clamped through
 * ClampBedded, from a cantilever vector or a transfer matrix. Otherwise a constant section uses
 * closed forms. A tapered section solves its end moments through the taper flexibility. Second
 * order is accepted only for constant sections, where tapered sections throw code 3.
 */
#include "loads/FLackML.h"
#include "loads/MemberLoadMath.h"
#include "loads/TempML.h"
#include "model/Material.h"
#include "model/TKInvalidExc.h"
#include "numerics/BeddedTransfer.h"
#include "numerics/Compare.h"

#include <cmath>

CMatrix<double> CTempML::GetLocalFixedEndForces(double n, double eps, double, double) const
{
    const CMember& member = *GetObject();
    // On a foundation, the whole-length cantilever vector is converted to clamped forces.
    if (member.IsOnElasticFoundation())
        return ClampBedded(member, GetCantileverForces(0.0, member.GetLength(), eps, n), n);

    const MemberSection s = GetMemberSection(member);
    const double alphaT = member.GetMaterial()->GetAlphaT();
    const double strain = alphaT * m_t;
    const double kappa = alphaT * m_dth;
    CMatrix<double> f = ZeroVector(6);
    if (s.constant)
    {
        // The uniform change only pushes on the clamped ends, with E·A·alphaT·T. The gradient
        // gives equal and opposite end moments, with E·I·alphaT·dT/h.
        f(0, 0) = -s.E * s.As * strain;
        f(3, 0) = s.E * s.As * strain;
        f(2, 0) = -s.E * s.Is * kappa;
        f(5, 0) = s.E * s.Is * kappa;
        return f;
    }
    // 2·As·Ae/(As+Ae) is the stiffness of a bar whose 1/A varies linearly. As=1 and Ae=3 give an
    // effective area of 1.5.
    const double p = 2.0 * s.E * s.As * s.Ae * strain / (s.As + s.Ae);
    f(0, 0) = -p;
    f(3, 0) = p;
    // The free curvature would turn each end by kappa·L/2. SolveEndMoments finds the moments that
    // cancel these rotations.
    const double d = kappa * s.L / 2.0;
    double ma = 0.0;
    double mb = 0.0;
    SolveEndMoments(GetTaperFlexibility(s), d, d, ma, mb);
    f(2, 0) = ma;
    f(5, 0) = -mb;
    // The end shears follow from moment equilibrium of the two end moments.
    f(1, 0) = (mb - ma) / s.L;
    f(4, 0) = -f(1, 0);
    return f;
}

CMatrix<double> CTempML::GetCantileverForces(double x1, double x2, double eps, double n) const
{
    const CMember& member = *GetObject();
    const double alphaT = member.GetMaterial()->GetAlphaT();
    const double strain = alphaT * m_t;
    const double kappa = alphaT * m_dth;

    if (member.IsOnElasticFoundation())
    {
        CMatrix<double> ea, ei, zero1, bx, bz, bphi, zero2, zero3;
        double v1 = 0.0;
        double v2 = 0.0;
        member.GetFoundationMatrices(ea, ei, zero1, bx, bz, bphi, zero2, zero3, v1, v2);
        CMatrix<double> nm(1, 1);
        nm(0, 0) = n;
        CMatrix<double> noLoad(1, 3);
        noLoad.Fill(0.0);
        CMatrix<double> thermal(2, 1);
        thermal(0, 0) = strain;
        thermal(1, 0) = 0.0;
        const CMatrix<double> zeroVec = ZeroVector(2);
        const double zero = 0.0;
        CMatrix<double> result(6, 1);
        // The strain goes in as an axial thermal vector and kappa as a scalar.
        // RequireAccurateSeries checks the series result of the load vector.
        RequireAccurateSeries(member, CalcMemberLoadVector(result, x1, x2, ea, ei, zero1, nm, v1, v2, bx, bz,
                                                           bphi, zero2, zero3, noLoad, noLoad, noLoad, thermal,
                                                           kappa, zeroVec, zero));
        return result;
    }

    const double h = x2 - x1;
    const double zero = 0.0;
    // An empty or reversed interval gives a zero vector.
    if (!DblGreater(h, zero))
        return ZeroVector(6);

    const MemberSection s = GetMemberSection(member);
    const double threshold = GetLoadEpsThreshold(member);
    double eh = 0.0;
    // A tapered section is refused unless eps is below the threshold. For a constant section, eh
    // scales eps by h/L.
    if (!s.constant)
    {
        if (std::fabs(eps) >= threshold)
            throw CTKInvalidExc(3);
    }
    else
        eh = eps * h / s.L;

    CMatrix<double> z = ZeroVector(6);
    z(0, 0) = h * strain;
    if (std::fabs(eh) < threshold)
    {
        // First order: deflection −kappa·h²/2 and rotation kappa·h.
        z(1, 0) = -kappa * h * h / 2.0;
        z(2, 0) = kappa * h;
        return z;
    }
    // Tension (n>0) uses sinh and cosh, compression uses sin and cos. As eh goes to 0, S/eh tends
    // to 1, so z(2) approaches the first-order kappa·h.
    const double sg = n < 0.0 ? -1.0 : 1.0;
    double S = 0.0;
    double C = 1.0;
    if (n > 0.0)
    {
        S = std::sinh(eh);
        C = std::cosh(eh);
    }
    else if (n < 0.0)
    {
        S = std::sin(eh);
        C = std::cos(eh);
    }
    z(1, 0) = sg * kappa * (1.0 - C) * h * h / (eh * eh);
    z(2, 0) = S * kappa * h / eh;
    z(5, 0) = s.E * s.Is * kappa * (C - 1.0);
    return z;
}

CMatrix<double> CTempML::GetJumpValues(double) const
{
    return EmptyVector();
}

CMatrix<double> CTempML::GetSamplePositions() const
{
    return EmptyVector();
}

// The jump combines the three offsets with the moment −dz·n that the axial force makes across the
// transverse offset.
CMatrix<double> CFLackML::GetJumpValues(double n) const
{
    CMatrix<double> j = ZeroVector(6);
    j(0, 0) = m_dx;
    j(1, 0) = m_dz;
    j(2, 0) = m_dphi;
    j(5, 0) = -m_dz * n;
    return j;
}

// A misfit has no distributed load over an interval.
CMatrix<double> CFLackML::GetCantileverForces(double, double, double, double) const
{
    return EmptyVector();
}

CMatrix<double> CFLackML::GetSamplePositions() const
{
    return EmptyVector();
}

CMatrix<double> CFLackML::GetLocalFixedEndForces(double n, double eps, double f4, double f2) const
{
    const CMember& member = *GetObject();
    const double a = m_dist;
    if (member.IsOnElasticFoundation())
    {
        const double L = member.GetLength();
        CMatrix<double> g;
        // The transfer runs from the load point to the end; a point equal to L within tolerance is
        // snapped to L.
        member.GetTransferMatrixBedded(g, DblEqual(a, L) ? L : a, L, n);
        return ClampBedded(member, g * GetJumpValues(n), n);
    }

    const MemberSection s = GetMemberSection(member);
    const double L = s.L;
    // alpha is the load point's fraction of L and beta the rest. For a=L/4: alpha=0.25, beta=0.75.
    const double alpha = a / L;
    const double beta = 1.0 - alpha;
    CMatrix<double> f(6, 1);
    if (std::fabs(eps) < GetLoadEpsThreshold(member))
    {
        if (s.constant)
        {
            const double ei = s.E * s.Is;
            f(0, 0) = -s.E * s.As * m_dx / L;
            f(3, 0) = -f(0, 0);
            // With only dz at midspan, this gives the clamped shear −12·EI·dz/L³ and end moments
            // 6·EI·dz/L².
            f(1, 0) = -(2.0 * m_dz / L + (alpha - beta) * m_dphi) * 6.0 * ei / (L * L);
            f(4, 0) = -f(1, 0);
            f(2, 0) = (3.0 * m_dz / L - (3.0 * beta - 1.0) * m_dphi) * 2.0 * ei / L;
            f(5, 0) = (3.0 * m_dz / L + (3.0 * alpha - 1.0) * m_dphi) * 2.0 * ei / L;
            return f;
        }
        const double p = 2.0 * s.E * s.As * s.Ae * m_dx / ((s.As + s.Ae) * L);
        f(0, 0) = -p;
        f(3, 0) = p;
        double ma = 0.0;
        double mb = 0.0;
        // The end rotations to be cancelled are beta·dphi−dz/L at the start and alpha·dphi+dz/L at
        // the end.
        SolveEndMoments(GetTaperFlexibility(s), beta * m_dphi - m_dz / L, alpha * m_dphi + m_dz / L, ma, mb);
        f(2, 0) = ma;
        f(5, 0) = -mb;
        f(1, 0) = (mb - ma) / L;
        f(4, 0) = -f(1, 0);
        return f;
    }

    if (!s.constant)
        throw CTKInvalidExc(3);
    // Second order demands a constant section, and RequireClampedStable must accept n and eps.
    RequireClampedStable(n, eps);
    // Second order: the clamped beam-column with the misfit, through the
    // member's own transfer relation and the jump above, so that stepping
    // the member from its start forces closes at its end. (The closed form
    // with symmetric end moments (f4 + f2)·EI·DZ/L² leaves out the moment
    // -N·DZ that the offset makes between the load point and the ends.)
    CMatrix<double> g;
    member.GetTransferMatrix(g, a, L, n);
    (void)f4;
    (void)f2;
    return ClampWithTransfer(member, g * GetJumpValues(n), n);
}
