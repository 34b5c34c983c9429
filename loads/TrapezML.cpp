/*
 * Trapezoid member loads: intensity rises over l0 from 0 to f1 (and my1), runs linearly to f2 (and
 * my2) over l1, and falls to 0 over l2, starting at GetDist. The G and P variants differ only in
 * how the load direction is projected onto the member. First-order fixed-end forces integrate the
 * concentrated-load vector with Gauss points. Second order accepts only a load spanning the whole
 * member. The cantilever terms over an interval use closed forms for constant and tapered
 * sections, and a series for members on an elastic foundation.
 */
#include "loads/TrapezML.h"

#include "loads/MemberLoadMath.h"
#include "model/TKInvalidExc.h"
#include "numerics/BeddedTransfer.h"
#include "numerics/Compare.h"
#include "numerics/MemberRelations.h"

#include <cmath>

namespace
{
// acos(−1) gives pi without a library constant.
const double kPi = std::acos(-1.0);

// Five-point Gauss-Legendre rule: exact for polynomials up to degree 9,
// which covers the fixed-end vector of a point load (a polynomial in its
// position) times a linear intensity, for constant and tapered sections.
constexpr double kGaussX[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                               0.9061798459386640};
// The weights add up to 2, the length of the reference interval −1..1.
constexpr double kGaussW[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                               0.2369268850561891};

double ZeroSmall(double v)
{
    // Values below kLoadZero count as exactly zero.
    return std::fabs(v) < kLoadZero ? 0.0 : v;
}
} // namespace

double CGTrapezML::GetLocalAngle() const
{
    // The load angle is measured relative to the member's own angle.
    return GetAlphaY() - GetObject()->GetAlphaY();
}

double CPTrapezML::GetLocalAngle() const
{
    return GetAlphaY() - GetObject()->GetAlphaY();
}

double CPTrapezML::GetForceProjection() const
{
    // cos(x+pi/2) = −sin x, so this is |sin(member angle − load angle)|. It gives 0 when the
    // load's angle equals the member's angle.
    return std::fabs(std::cos(GetObject()->GetAlphaY() - GetAlphaY() + kPi / 2.0));
}

double CPTrapezML::GetMomentProjection() const
{
    // Moments are scaled by the member's own angle, not the load's.
    return std::fabs(std::cos(GetObject()->GetAlphaY()));
}

double CTrapezML::GetLength() const
{
    // A partial load's length excludes the start offset GetDist.
    return m_wholeMember ? GetObject()->GetLength() : m_l0 + m_l1 + m_l2;
}

double CTrapezML::GetL1() const
{
    return m_wholeMember ? GetObject()->GetLength() : m_l1;
}

void CTrapezML::SetWholeMember(const bool& wholeMember)
{
    // Only a real change, with an owner present, marks the owner modified.
    if (wholeMember != m_wholeMember && m_owner)
        m_owner->SetModified();
    // Switching on, switching off, or setting true again resets the load to one full-length
    // plateau starting at 0. Only false-to-false leaves the geometry alone.
    if (wholeMember || m_wholeMember)
    {
        m_dist = 0.0;
        m_l0 = 0.0;
        m_l1 = GetObject()->GetLength();
        m_l2 = 0.0;
    }
    m_wholeMember = wholeMember;
}

double CTrapezML::Intensity(double x, double y, double v1, double v2) const
{
    const double l0 = GetL0();
    const double l1 = GetL1();
    const double l2 = GetL2();
    const double p0 = GetDist();
    const double p1 = p0 + l0;
    const double p2 = p1 + l1;
    const double p3 = p2 + l2;
    const double zero = 0.0;
    // y tells which side of x is being asked about, so at a breakpoint the value on that side is
    // returned. With l0=0, p1=p0: approached from the right with l1>0 the result is v1, and from
    // the left it is 0.
    const bool left = DblGreater(x, y);  // the interval lies to the left of x

    if (DblLess(x, p0))
        return 0.0;
    if (DblLess(x, p1))
        return DblGreater(l0, zero) ? (x - p0) * v1 / l0 : v1;
    if (DblEqual(x, p1))
    {
        if (left)
            return DblGreater(l0, zero) ? v1 : 0.0;
        if (DblGreater(l1, zero))
            return v1;
        // a middle piece of zero length: the value of the fall, step 4 on
    }
    if (DblLess(x, p2))
        return DblGreater(l1, zero) ? (x - p1) * (v2 - v1) / l1 + v1 : 0.0;
    if (DblEqual(x, p2))
        return DblGreater(left ? l1 : l2, zero) ? v2 : 0.0;
    if (DblLessEqual(x, p3))
        return DblGreater(l2, zero) ? (p3 - x) * v2 / l2 : v2;
    return 0.0;
}

double CTrapezML::GetForceIntensity(double x, double y) const
{
    return Intensity(x, y, m_f1, m_f2);
}

double CTrapezML::GetMomentIntensity(double x, double y) const
{
    return Intensity(x, y, m_my1, m_my2);
}

CMatrix<double> CTrapezML::GetJumpValues(double) const
{
    return EmptyVector();
}

CMatrix<double> CTrapezML::GetSamplePositions() const
{
    // The four breakpoints where the intensity can bend.
    CMatrix<double> p(4, 1);
    p(0, 0) = GetDist();
    p(1, 0) = p(0, 0) + GetL0();
    p(2, 0) = p(1, 0) + GetL1();
    p(3, 0) = p(2, 0) + GetL2();
    return p;
}

CMatrix<double> CTrapezML::GetLocalFixedEndForces(double n, double eps, double f4, double f2) const
{
    const CMember& member = *GetObject();
    if (member.IsOnElasticFoundation())
        return ClampBedded(member, GetCantileverForces(0.0, member.GetLength(), eps, n), n);

    const double angle = GetLocalAngle();
    const double fp = GetForceProjection();
    const double mp = GetMomentProjection();
    // As in the cantilever forces: a load at right angles to the member
    // gives no axial force from the rounding of cos(pi/2).
    const double sinA = ZeroSmall(std::sin(angle));
    const double cosA = ZeroSmall(std::cos(angle));
    // The transverse part is sinA·fp·f and the axial part is −cosA·fp·f.
    const double t1 = sinA * fp * m_f1;
    const double t2 = sinA * fp * m_f2;
    const double a1 = -cosA * fp * m_f1;
    const double a2 = -cosA * fp * m_f2;
    const double m1 = mp * m_my1;
    const double m2 = mp * m_my2;

    if (std::fabs(eps) < GetLoadEpsThreshold(member))
    {
        // The segment vectors: the concentrated-load vector integrated over
        // each piece with the elementary loads a dx, t dx, m dx.
        const MemberSection s = GetMemberSection(member);
        double sum[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        struct Piece
        {
            double start, length, ta, tb, aa, ab, ma, mb;
        };
        const double p0 = GetDist();
        const double l0 = GetL0();
        const double l1 = GetL1();
        const double l2 = GetL2();
        // Rise 0→t1, plateau t1→t2 and fall t2→0, with the same shape for the axial and moment
        // intensities.
        const Piece pieces[3] = {{p0, l0, 0.0, t1, 0.0, a1, 0.0, m1},
                                 {p0 + l0, l1, t1, t2, a1, a2, m1, m2},
                                 {p0 + l0 + l1, l2, t2, 0.0, a2, 0.0, m2, 0.0}};
        for (const Piece& p : pieces)
        {
            // Zero-length pieces are skipped; the negated test also skips NaN.
            if (!(p.length > 0.0))
                continue;
            for (int g = 0; g < 5; ++g)
            {
                // Each Gauss node maps from −1..1 onto r in 0..1. The weight is halved to match,
                // so the middle node (r=0.5) carries 0.2844·length.
                const double r = 0.5 * (1.0 + kGaussX[g]);  // 0 .. 1 along the piece
                const double x = p.start + r * p.length;
                const double w = 0.5 * kGaussW[g] * p.length;
                const double px = (p.aa + r * (p.ab - p.aa)) * w;
                const double pz = (p.ta + r * (p.tb - p.ta)) * w;
                const double my = (p.ma + r * (p.mb - p.ma)) * w;
                double point[6];
                // Each node's linear intensity times its weight acts as a point load. The
                // fixed-end vectors of these point loads are summed.
                ConcentratedFirstOrder(s, x, px, pz, my, point);
                for (int i = 0; i < 6; ++i)
                    sum[i] = sum[i] + point[i];
            }
        }
        CMatrix<double> f(6, 1);
        for (UINT i = 0; i < 6; ++i)
            f(i, 0) = sum[i];
        return f;
    }

    // Second order: only a load over the whole member.
    const double L = member.GetLength();
    // Second order needs the plateau to cover the member, else code 2.
    if (!DblEqual(GetL1(), L))
        throw CTKInvalidExc(2);
    RequireClampedStable(n, eps);
    const double sg = n > 0.0 ? 1.0 : -1.0;
    const double d0 = (1.0 - (f4 - f2) / 2.0) * t1;
    const double d1 = (t2 - t1) / 6.0;
    const double k = L * L / (eps * eps);
    CMatrix<double> f(6, 1);
    f(2, 0) = sg * ((2.0 * f2 - f4) * d1 + d0) * k;
    f(5, 0) = -sg * ((6.0 - 2.0 * f4 + f2) * d1 + d0) * k;
    // The end shears are the statical shares, qL/2 each for t1=t2=q, corrected by the end moments'
    // sum over L.
    f(1, 0) = (2.0 * t1 + t2) * L / 6.0 - (f(2, 0) + f(5, 0)) / L;
    f(4, 0) = (2.0 * t2 + t1) * L / 6.0 + (f(2, 0) + f(5, 0)) / L;
    const double l1 = GetL1();
    // The axial ends take the linear-load shares over l1, which equals L here.
    f(0, 0) = (2.0 * a1 + a2) * l1 / 6.0;
    f(3, 0) = (2.0 * a2 + a1) * l1 / 6.0;
    RequireFiniteLoad(f);
    return f;
}

CMatrix<double> CTrapezML::GetCantileverForces(double x1, double x2, double eps, double n) const
{
    const CMember& member = *GetObject();
    const double angle = GetLocalAngle();
    const double fp = GetForceProjection();
    const double mp = GetMomentProjection();
    const double sinA = ZeroSmall(std::sin(angle));
    const double cosA = ZeroSmall(std::cos(angle));
    const double L = member.GetLength();

    if (member.IsOnElasticFoundation())
    {
        CMatrix<double> transverse;
        CMatrix<double> moment;
        CMatrix<double> axial;
        // The foundation series gets the moment as −mp·my and the axial part as +cosA·fp·f, with
        // those signs.
        CalcTrapezoidLoadTerms(GetDist(), GetL0(), GetL1(), GetL2(), L, -mp * m_my1, -mp * m_my2,
                               sinA * fp * m_f1, sinA * fp * m_f2, cosA * fp * m_f1, cosA * fp * m_f2,
                               transverse, moment, axial);
        CMatrix<double> ea, ei, zero1, bx, bz, bphi, zero2, zero3;
        double v1 = 0.0;
        double v2 = 0.0;
        member.GetFoundationMatrices(ea, ei, zero1, bx, bz, bphi, zero2, zero3, v1, v2);
        CMatrix<double> nm(1, 1);
        nm(0, 0) = n;
        const CMatrix<double> zeroVec = ZeroVector(2);
        const double zero = 0.0;
        CMatrix<double> result(6, 1);
        RequireAccurateSeries(member,
                              CalcMemberLoadVector(result, x1, x2, ea, ei, zero1, nm, v1, v2, bx, bz, bphi, zero2,
                                                   zero3, moment, transverse, axial, zeroVec, zero, zeroVec, zero));
        return result;
    }

    const double h = x2 - x1;
    const double zero = 0.0;
    if (!DblGreater(h, zero))
        return ZeroVector(6);

    // Each end's intensity is taken looking into the interval, so breakpoints at x1 or x2 give the
    // value inside it.
    const double q1 = fp * GetForceIntensity(x1, x2);
    const double q2 = fp * GetForceIntensity(x2, x1);
    const double dq = q2 - q1;
    const double t1 = sinA * q1;
    const double dt = sinA * dq;
    const double a1 = -cosA * q1;
    const double da = -cosA * dq;
    const double m1 = mp * GetMomentIntensity(x1, x2);
    const double m2 = mp * GetMomentIntensity(x2, x1);
    const MemberSection s = GetMemberSection(member);
    const double threshold = GetLoadEpsThreshold(member);
    const bool firstOrder = std::fabs(eps) < threshold;
    CMatrix<double> z(6, 1);

    if (s.constant)
    {
        const double ea = s.E * s.As;
        const double ei = s.E * s.Is;
        // With a uniform axial load (da=0), the end force is −a1·h and the displacement
        // −a1·h²/(2EA).
        z(0, 0) = -(a1 * h * h / 2.0 + da * h * h / 6.0) / ea;
        z(3, 0) = -(a1 * h + da * h / 2.0);
        if (firstOrder)
        {
            const double h2 = h * h;
            const double h3 = h2 * h;
            const double h4 = h3 * h;
            // Uniform t1 with dt=0 and no moment gives a deflection of t1·h⁴/(24EI), the
            // cantilever value.
            z(1, 0) = (t1 * h4 / 24.0 + dt * h4 / 120.0 + (m2 / 24.0 + m1 / 8.0) * h3) / ei;
            z(2, 0) = -(t1 * h3 / 6.0 + dt * h3 / 24.0 + (2.0 * m1 + m2) * h2 / 6.0) / ei;
            z(4, 0) = -(t1 * h + dt * h / 2.0);
            z(5, 0) = -(t1 * h2 / 2.0 + dt * h2 / 6.0) - (m1 + m2) * h / 2.0;
            return z;
        }
        // Second order over an interval also requires a whole-member load.
        if (!DblEqual(GetL1(), L))
            throw CTKInvalidExc(2);
        const double eh = eps * h / L;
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
        const double r = h / eh;
        const double r2 = r * r;
        const double r3 = r2 * r;
        const double r4 = r3 * r;
        const double J = eh - S;
        // J and G are the second-order counterparts of the polynomial terms above, built from S
        // and C.
        const double G = (2.0 * sg * (1.0 - C) + eh * eh) / 2.0;
        z(1, 0) = -sg * (((6.0 * sg * J + eh * eh * eh) / 6.0) * r4 / eh * dt + G * r4 * t1) / ei;
        z(2, 0) = sg * (G * r3 / eh * dt + J * r3 * t1) / ei;
        z(4, 0) = -(t1 * h + dt * h / 2.0);
        z(5, 0) = sg * (J * r2 / eh * dt + (1.0 - C) * r2 * t1);
        return z;
    }

    // A tapered section takes only first order (code 3) and no moment load (code 4).
    if (!firstOrder)
        throw CTKInvalidExc(3);
    if (DblNotEqual(m1, zero) || DblNotEqual(m2, zero))
        throw CTKInvalidExc(4);
    const double A1 = s.As * s.Ae * L / ((s.As - s.Ae) * x1 + L * s.Ae);
    const double A2 = s.As * s.Ae * L / ((s.As - s.Ae) * x2 + L * s.Ae);
    const double I1 = s.Is * s.Ie * L / ((s.Is - s.Ie) * x1 + L * s.Ie);
    const double I2 = s.Is * s.Ie * L / ((s.Is - s.Ie) * x2 + L * s.Ie);
    const double E = s.E;
    const double h2 = h * h;
    z(0, 0) = -(8.0 * A1 * a1 + 4.0 * A2 * a1 + 3.0 * A1 * da + A2 * da) * h2 / (24.0 * E * A1 * A2);
    z(1, 0) = (9.0 * I1 * t1 + 6.0 * I2 * t1 + 2.0 * I1 * dt + I2 * dt) * h2 * h2 / (360.0 * E * I1 * I2);
    z(2, 0) = -(5.0 * (3.0 * I1 + I2) * t1 + (4.0 * I1 + I2) * dt) * h2 * h / (120.0 * E * I1 * I2);
    // The end forces and the end moment come from equilibrium alone, as for a constant section.
    z(3, 0) = -(2.0 * a1 + da) * h / 2.0;
    z(4, 0) = -(2.0 * t1 + dt) * h / 2.0;
    z(5, 0) = -(3.0 * t1 + dt) * h2 / 6.0;
    return z;
}
