// The member's element relations: transformations, stiffness (plain,
// tapered, with end springs, cable), geometric stiffness, consistent mass and
// the transfer matrices without foundation. The relations on elastic
// foundation live in MemberBedded.cpp.

#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/RequireFinite.h"
#include "model/TKInvalidExc.h"

#include "numerics/Compare.h"

#include <cmath>

namespace
{
// Sines, cosines, lengths and areas below 2^-23 count as 0.
constexpr double kZero = 1.1920928955078125e-7;

double Chop(double v)
{
    return std::fabs(v) < kZero ? 0.0 : v;
}

void Zero(CMatrix<double>& m, UINT rows, UINT cols)
{
    m.Resize(rows, cols);
    m.Fill(0.0);
}

// Sets a(i, j) and a(j, i).
template <class Matrix>
void Sym(Matrix& a, UINT i, UINT j, double v)
{
    a(i, j) = v;
    a(j, i) = v;
}

bool IsFirstOrder(double c4, double c2, double c6, double c12)
{
    return DblEqual(c4, 4.0) && DblEqual(c2, 2.0) && DblEqual(c6, 6.0) && DblEqual(c12, 12.0);
}

// The member quantities every relation reads.
struct Quantities
{
    double L, E, As, Ae, Is, Ie, EA, EI;
    bool constant;
};

Quantities Read(const CMember& m)
{
    Quantities q;
    q.L = m.GetLength();
    q.E = m.GetMaterial()->GetE();
    q.As = m.GetStartCrossSection()->GetA();
    q.Ae = m.GetEndCrossSection()->GetA();
    const double r = m.GetIyReduction();
    q.Is = r * m.GetStartCrossSection()->GetIy();
    q.Ie = r * m.GetEndCrossSection()->GetIy();
    q.EA = q.E * q.As;
    q.EI = q.E * q.Is;
    q.constant = DblEqual(q.As, q.Ae) && DblEqual(q.Is, q.Ie);
    return q;
}

void CheckLengthAndAreas(const Quantities& q)
{
    if (std::fabs(q.L) < kZero)
        throw CTKInvalidExc(CTKInvalidExc::SHORT_MEMBER);
    if (std::fabs(q.As) < kZero || std::fabs(q.Ae) < kZero)
        throw CTKInvalidExc(CTKInvalidExc::SMALL_AREA);
}

// Constant-section stiffness with the given bending coefficients.
void ConstantStiffness(CMatrix6& k, const Quantities& q, double c4, double c2, double c6, double c12)
{
    k.Fill(0.0);
    const double L = q.L, EI = q.EI;
    const double ea = q.EA / L;
    k(0, 0) = k(3, 3) = ea;
    Sym(k, 0, 3, -ea);
    const double k12 = c12 * EI / (L * L * L);
    const double k6 = c6 * EI / (L * L);
    k(1, 1) = k(4, 4) = k12;
    Sym(k, 1, 4, -k12);
    k(2, 2) = k(5, 5) = c4 * EI / L;
    Sym(k, 2, 5, c2 * EI / L);
    Sym(k, 2, 4, k6);
    Sym(k, 4, 5, k6);
    Sym(k, 1, 2, -k6);
    Sym(k, 1, 5, -k6);
}

// Solves a · x = b for x (6 x 6, b 6 x 6) by elimination with partial
// pivoting; a is regular here (identity plus a flexibility times a
// positive semi-definite stiffness).
CMatrix<double> Solve6(CMatrix<double> a, CMatrix<double> b)
{
    const UINT n = a.GetRows();
    for (UINT c = 0; c < n; ++c)
    {
        UINT p = c;
        for (UINT r = c + 1; r < n; ++r)
            if (std::fabs(a(r, c)) > std::fabs(a(p, c)))
                p = r;
        if (p != c)
            for (UINT j = 0; j < n; ++j)
            {
                std::swap(a(c, j), a(p, j));
                std::swap(b(c, j), b(p, j));
            }
        const double pivot = a(c, c);
        for (UINT r = c + 1; r < n; ++r)
        {
            const double f = a(r, c) / pivot;
            if (f == 0.0)
                continue;
            for (UINT j = c; j < n; ++j)
                a(r, j) -= f * a(c, j);
            for (UINT j = 0; j < n; ++j)
                b(r, j) -= f * b(c, j);
        }
    }
    for (UINT c = n; c-- > 0;)
        for (UINT j = 0; j < n; ++j)
        {
            double s = b(c, j);
            for (UINT k = c + 1; k < n; ++k)
                s -= a(c, k) * b(k, j);
            b(c, j) = s / a(c, c);
        }
    return b;
}
}

// ---- transformations ----

void CMember::GetTrafoMatrix(CMatrix<double>& t, double as, double ae) const
{
    CMatrix6 t6;
    GetTrafoMatrix(t6, as, ae);
    t6.CopyTo(t);
}

void CMember::GetTrafoMatrix(CMatrix6& t, double as, double ae) const
{
    t.Fill(0.0);
    const double alpha = GetAlphaY();
    const double cs = Chop(std::cos(alpha - as)), ss = Chop(std::sin(alpha - as));
    const double ce = Chop(std::cos(alpha - ae)), se = Chop(std::sin(alpha - ae));
    t(0, 0) = t(1, 1) = cs;
    t(0, 1) = ss;
    t(1, 0) = -ss;
    t(2, 2) = 1.0;
    t(3, 3) = t(4, 4) = ce;
    t(3, 4) = se;
    t(4, 3) = -se;
    t(5, 5) = 1.0;

    // Eccentricities (x, z) of the member ends: z is held in y.
    const CdPoint es = m_startEccentricity, ee = m_endEccentricity;
    const double rs = std::sqrt(es.x * es.x + es.y * es.y);
    const double re = std::sqrt(ee.x * ee.x + ee.y * ee.y);
    if (rs > kZero || re > kZero)
    {
        const double ths = std::atan2(-es.y, es.x), the = std::atan2(-ee.y, ee.x);
        t(2, 0) = rs * Chop(std::sin(ths));
        t(2, 1) = rs * Chop(std::cos(ths));
        t(5, 3) = re * Chop(std::sin(the));
        t(5, 4) = re * Chop(std::cos(the));
    }
}

void CMember::GetTrafoLoad(CMatrix<double>& t) const
{
    Zero(t, 3, 3);
    const double alpha = GetAlphaY();
    const double c = Chop(std::cos(alpha)), s = Chop(std::sin(alpha));
    t(0, 0) = t(1, 1) = c;
    t(0, 1) = s;
    t(1, 0) = -s;
    t(2, 2) = 1.0;
}

void CMember::ToGlobal(CMatrix<double>& k, double as, double ae) const
{
    CMatrix<double> t;
    GetTrafoMatrix(t, as, ae);
    k = t * k * t.Transpose();
}

// ---- stiffness ----

void CMember::GetLocalStiffnessPlain(CMatrix<double>& k, double c4, double c2, double c6, double c12) const
{
    CMatrix6 k6;
    GetLocalStiffnessPlain(k6, c4, c2, c6, c12);
    k6.CopyTo(k);
}

void CMember::GetLocalStiffnessPlain(CMatrix6& k, double c4, double c2, double c6, double c12) const
{
    k.Fill(0.0);
    const Quantities q = Read(*this);
    CheckLengthAndAreas(q);
    if (q.constant)
    {
        ConstantStiffness(k, q, c4, c2, c6, c12);
        RequireFinite(k);
        return;
    }
    if (!IsFirstOrder(c4, c2, c6, c12))
        throw CTKInvalidExc(CTKInvalidExc::TAPERED_SECOND_ORDER);

    // Tapered: exact first-order stiffness for 1/EA and 1/EI varying
    // linearly along the member.
    const double L = q.L, E = q.E, Is = q.Is, Ie = q.Ie;
    const double W = L * (Is * Is + 4.0 * Is * Ie + Ie * Ie);
    const double a = 12.0 * E * Is * Ie * (2.0 * Is + Ie) / (W * L);
    const double b = 12.0 * E * Is * Ie * (Is + 2.0 * Ie) / (W * L);
    const double ea = 2.0 * E * q.As * q.Ae / (L * (q.As + q.Ae));
    k(0, 0) = k(3, 3) = ea;
    Sym(k, 0, 3, -ea);
    const double k11 = 36.0 * E * Is * Ie * (Is + Ie) / (W * L * L);
    k(1, 1) = k(4, 4) = k11;
    Sym(k, 1, 4, -k11);
    k(2, 2) = 6.0 * E * Is * Ie * (3.0 * Is + Ie) / W;
    k(5, 5) = 6.0 * E * Is * Ie * (Is + 3.0 * Ie) / W;
    Sym(k, 2, 5, 6.0 * E * Is * Ie * (Is + Ie) / W);
    Sym(k, 2, 4, a);
    Sym(k, 1, 2, -a);
    Sym(k, 4, 5, b);
    Sym(k, 1, 5, -b);
    RequireFinite(k);
}

void CMember::GetLocalStiffness(CMatrix<double>& k, double c4, double c2, double c6, double c12, double n) const
{
    if (m_onElasticFoundation)
        GetLocalStiffnessBedded(k, n);
    else
        GetLocalStiffnessPlain(k, c4, c2, c6, c12);
}

void CMember::GetLocalStiffness(CMatrix6& k, double c4, double c2, double c6, double c12, double n) const
{
    if (m_onElasticFoundation)
    {
        CMatrix<double> bedded;
        GetLocalStiffnessBedded(bedded, n);
        k.CopyFrom(bedded);
    }
    else
        GetLocalStiffnessPlain(k, c4, c2, c6, c12);
}

// The constant-section member in series with a spring at each end degree of
// freedom, the member-end degrees of freedom condensed out exactly:
// a released direction (spring value 0) is first condensed out of the
// member's stiffness and then carries nothing; for the other directions,
// with F the diagonal of the spring flexibilities (0 where rigid), the node
// forces are Kb · e with node displacements d = e + F · Kb · e, so
// K = Kb · (I + F · Kb)^-1. This equals S - S (S + Kb)^-1 S for positive
// springs and covers rigid and released ends and any coefficients alike.
void CMember::GetLocalStiffnessWithSprings(CMatrix<double>& k, const MemberSprings& springs, double c4,
                                          double c2, double c6, double c12) const
{
    Zero(k, 6, 6);
    const Quantities q = Read(*this);
    CheckLengthAndAreas(q);
    if (!q.constant)
        throw CTKInvalidExc(CTKInvalidExc::TAPERED_END_SPRINGS);

    CMatrix6 constant;
    ConstantStiffness(constant, q, c4, c2, c6, c12);
    RequireFinite(constant);
    CMatrix<double> kb;
    constant.CopyTo(kb);

    // Order of the degrees of freedom: u_s, w_s, phi_s, u_e, w_e, phi_e.
    const double values[6] = {springs.axialStart,      springs.transverseStart, springs.rotationalStart,
                              springs.axialEnd,        springs.transverseEnd,   springs.rotationalEnd};
    double flex[6];
    bool released[6];
    bool anyFlexible = false;
    for (int i = 0; i < 6; ++i)
    {
        released[i] = values[i] == 0.0;
        flex[i] = values[i] > 0.0 ? 1.0 / values[i] : 0.0;
        anyFlexible = anyFlexible || flex[i] != 0.0;
    }

    // Condense out the released member ends. A zero pivot of a positive
    // semi-definite matrix has a zero row, which the clearing below handles.
    double scale = 0.0;
    for (UINT i = 0; i < 6; ++i)
        scale = std::max(scale, std::fabs(kb(i, i)));
    for (UINT i = 0; i < 6; ++i)
    {
        if (!released[i])
            continue;
        const double pivot = kb(i, i);
        if (std::fabs(pivot) > 1e-14 * scale)
            for (UINT r = 0; r < 6; ++r)
                for (UINT c = 0; c < 6; ++c)
                    if (r != i && c != i)
                        kb(r, c) -= kb(r, i) * kb(i, c) / pivot;
        for (UINT j = 0; j < 6; ++j)
            kb(i, j) = kb(j, i) = 0.0;
    }

    if (!anyFlexible)
    {
        k = kb;
        return;
    }
    // Kb symmetric: K = Kb (I + F Kb)^-1 = ((I + Kb F)^-1 Kb)ᵀ.
    CMatrix<double> a(6, 6);
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            a(i, j) = (i == j ? 1.0 : 0.0) + kb(i, j) * flex[j];
    const CMatrix<double> y = Solve6(a, kb);
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            k(i, j) = 0.5 * (y(i, j) + y(j, i));
    RequireFinite(k);
}

void CMember::GetLocalCableStiffness(CMatrix<double>& k, double n0, double n, double dl, int) const
{
    Zero(k, 6, 6);
    const double L = GetLength();
    const double v = L + dl;
    const double q = m_cableLength;
    const double E = m_material->GetE();
    const double EA = E * m_startSection->GetA();
    const double EI = E * m_iyReduction * m_startSection->GetIy();
    const double alpha = GetAlphaY();
    const double pi = std::acos(-1.0);

    double ka;
    if (std::fabs(std::fabs(alpha) - pi / 2.0) < kZero)
        ka = (L >= q && dl >= q - L) ? EA / q : 0.0;
    else if (DblEqual(L, v))
        ka = (EA / q) * (q / v) * (q / v) * n / (2.0 * (q - v) * EA / v + 3.0 * n);
    else
        ka = std::fabs(n0 - n) / std::fabs(L - v);
    k(0, 0) = k(3, 3) = ka;
    Sym(k, 0, 3, -ka);

    const double eps2 = std::fabs(EI) >= kZero ? v * v * n / EI : 0.0;
    k(2, 2) = k(5, 5) = (4.0 + (2.0 / 15.0) * eps2) * EI / v;
}

void CMember::GetGlobalCableStiffness(CMatrix<double>& k, double as, double ae, double n0, double n,
                                      double dl) const
{
    GetLocalCableStiffness(k, n0, n, dl, 1);
    ToGlobal(k, as, ae);
}

void CMember::GetGlobalStiffnessWithSprings(CMatrix<double>& k, const MemberSprings& springs, double as,
                                            double ae, double c4, double c2, double c6, double c12) const
{
    GetLocalStiffnessWithSprings(k, springs, c4, c2, c6, c12);
    ToGlobal(k, as, ae);
}

void CMember::GetGlobalStiffness(CMatrix<double>& k, double as, double ae, double c4, double c2, double c6,
                                 double c12, double n) const
{
    GetLocalStiffness(k, c4, c2, c6, c12, n);
    ToGlobal(k, as, ae);
}

// ---- geometric stiffness and mass ----

// Written directly in the normal-force value x, so that a member without
// bending stiffness (a truss member, EI = 0) has a finite matrix.
void CMember::GetLocalGeometricStiffness(CMatrix<double>& k, double x) const
{
    Zero(k, 6, 6);
    const double L = GetLength();
    if (std::fabs(L) < kZero)
        throw CTKInvalidExc(CTKInvalidExc::SHORT_MEMBER);
    if (std::fabs(m_material->GetE() * m_startSection->GetA()) < kZero)
        throw CTKInvalidExc(CTKInvalidExc::SMALL_AREA);
    const double k11 = 6.0 * x / (5.0 * L);
    k(1, 1) = k(4, 4) = -k11;
    Sym(k, 1, 4, k11);
    k(2, 2) = k(5, 5) = -2.0 * x * L / 15.0;
    Sym(k, 2, 5, x * L / 30.0);
    Sym(k, 1, 2, x / 10.0);
    Sym(k, 1, 5, x / 10.0);
    Sym(k, 2, 4, -x / 10.0);
    Sym(k, 4, 5, -x / 10.0);
}

void CMember::GetGlobalGeometricStiffness(CMatrix<double>& k, double as, double ae, double x) const
{
    GetLocalGeometricStiffness(k, x);
    ToGlobal(k, as, ae);
}

void CMember::GetLocalMassMatrix(CMatrix<double>& m, double massPerLength) const
{
    Zero(m, 6, 6);
    const double L = GetLength();
    if (std::fabs(L) < kZero)
        throw CTKInvalidExc(CTKInvalidExc::SHORT_MEMBER);
    const double mu = massPerLength * L;
    m(0, 0) = m(3, 3) = mu / 3.0;
    Sym(m, 0, 3, mu / 6.0);
    m(1, 1) = m(4, 4) = 156.0 * mu / 420.0;
    Sym(m, 1, 4, 54.0 * mu / 420.0);
    m(2, 2) = m(5, 5) = 4.0 * mu * L * L / 420.0;
    Sym(m, 2, 5, -3.0 * mu * L * L / 420.0);
    Sym(m, 1, 2, -22.0 * mu * L / 420.0);
    Sym(m, 4, 5, 22.0 * mu * L / 420.0);
    Sym(m, 1, 5, 13.0 * mu * L / 420.0);
    Sym(m, 2, 4, -13.0 * mu * L / 420.0);
}

void CMember::GetGlobalMassMatrix(CMatrix<double>& m, double as, double ae, double massPerLength) const
{
    GetLocalMassMatrix(m, massPerLength);
    ToGlobal(m, as, ae);
}

// ---- transfer matrices ----

void CMember::GetTransferMatrix(CMatrix<double>& f, double x0, double x1, double n) const
{
    if (m_onElasticFoundation)
        GetTransferMatrixBedded(f, x0, x1, n);
    else
        GetTransferMatrixPlain(f, x0, x1, n);
}

void CMember::GetTransferMatrix(CMatrix6& f, double x0, double x1, double n) const
{
    if (m_onElasticFoundation)
    {
        CMatrix<double> bedded;
        GetTransferMatrixBedded(bedded, x0, x1, n);
        f.CopyFrom(bedded);
    }
    else
        GetTransferMatrixPlain(f, x0, x1, n);
}

void CMember::GetTransferMatrixPlain(CMatrix<double>& f, double x0, double x1, double n) const
{
    CMatrix6 f6;
    GetTransferMatrixPlain(f6, x0, x1, n);
    f6.CopyTo(f);
}

void CMember::GetTransferMatrixPlain(CMatrix6& f, double x0, double x1, double n) const
{
    f.Fill(0.0);
    const Quantities q = Read(*this);
    const double dx = x1 - x0;
    const double E = q.E, EA = q.EA, EI = q.EI;

    if (!q.constant)
    {
        if (std::fabs(n) >= kZero)
            throw CTKInvalidExc(CTKInvalidExc::TAPERED_SECOND_ORDER);
        // Exact first-order transfer for 1/EA and 1/EI varying linearly.
        for (UINT i = 0; i < 6; ++i)
            f(i, i) = 1.0;
        f(1, 2) = -dx;
        f(5, 4) = dx;
        const double L = q.L;
        const double aa = q.As * q.Ae * L / (q.Ae * L + (q.As - q.Ae) * x0);
        const double ab = q.As * q.Ae * L / (q.Ae * L + (q.As - q.Ae) * x1);
        f(0, 3) = dx * (aa + ab) / (2.0 * E * aa * ab);
        // Without bending stiffness only the axial and rigid-body terms
        // remain, as for a constant truss member.
        if (DblGreater(q.Is, 0.0))
        {
            const double ia = q.Is * q.Ie * L / (q.Ie * L + (q.Is - q.Ie) * x0);
            const double ib = q.Is * q.Ie * L / (q.Ie * L + (q.Is - q.Ie) * x1);
            const double eii = E * ia * ib;
            f(1, 4) = -dx * dx * dx * (ia + ib) / (12.0 * eii);
            f(1, 5) = -dx * dx * (ia + 2.0 * ib) / (6.0 * eii);
            f(2, 4) = dx * dx * (2.0 * ia + ib) / (6.0 * eii);
            f(2, 5) = dx * (ia + ib) / (2.0 * eii);
        }
        RequireFinite(f);
        return;
    }

    for (UINT i = 0; i < 6; ++i)
        f(i, i) = 1.0;
    f(0, 3) = dx / EA;
    f(1, 2) = -dx;
    f(5, 4) = dx;
    if (std::fabs(n) < kZero)
    {
        if (DblGreater(q.Is, 0.0))
        {
            f(1, 4) = -dx * dx * dx / (6.0 * EI);
            f(2, 4) = dx * dx / (2.0 * EI);
            f(1, 5) = -dx * dx / (2.0 * EI);
            f(2, 5) = dx / EI;
        }
        RequireFinite(f);
        return;
    }

    if (!DblGreater(EI, 0.0))
    {
        // No bending stiffness: the limit of the second-order relation for a
        // vanishing EI·(bending terms), M' = V + N·phi, without the flexural
        // terms (which would be 0/0).
        f(5, 2) = n * dx;
        RequireFinite(f);
        return;
    }

    const double lambda = std::sqrt(EI / std::fabs(n));
    const double theta = dx * std::sqrt(std::fabs(n) / EI);
    double S, C, sigma;
    if (n > 0.0)
    {
        S = std::sinh(theta);
        C = std::cosh(theta);
        sigma = 1.0;
    }
    else
    {
        S = std::sin(theta);
        C = std::cos(theta);
        sigma = -1.0;
    }
    f(2, 2) = f(5, 5) = C;
    f(1, 2) = -lambda * S;
    f(5, 4) = lambda * S;
    f(5, 2) = sigma * EI * S / lambda;
    f(1, 4) = sigma * lambda * lambda * lambda * (theta - S) / EI;
    f(1, 5) = sigma * lambda * lambda * (1.0 - C) / EI;
    f(2, 4) = sigma * lambda * lambda * (C - 1.0) / EI;
    f(2, 5) = lambda * S / EI;
    RequireFinite(f);
}

// ---- cable ----

void CMember::CalcCableTransfer(CMatrix<double>& m, double, double x, double h) const
{
    const double us = m(0, 0), ws = m(1, 0), ue = m(3, 0), we = m(4, 0);
    const double L = GetLength();
    const double alpha = GetAlphaY();
    const double pi = std::acos(-1.0);
    const double wg = m_material->GetGamma() * m_startSection->GetA();
    const bool vertical = std::fabs(std::fabs(alpha) - pi / 2.0) < kZero;
    const bool pointsRight = std::fabs(alpha) < pi / 2.0;
    // The sag follows the horizontal projection; for a member pointing to
    // the left the local w axis is reversed, hence the sign below.
    const double sag = vertical ? 0.0 : std::fabs(std::cos(alpha)) * wg / (2.0 * h) * (L * x - x * x);

    Zero(m, 6, 6);
    const double u = us + (ue - us) * x / L;
    if (std::fabs(h) < kZero)
    {
        m(0, 3) = u;
        m(2, 2) = m(4, 4) = m(5, 5) = 1.0;
        return;
    }
    m(2, 2) = m(3, 3) = 1.0;
    m(0, 3) = u / h;
    const double w = ws + (we - ws) * x / L;
    m(1, 3) = (pointsRight ? w + sag : w - sag) / h;
}
