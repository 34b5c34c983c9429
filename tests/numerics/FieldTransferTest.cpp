#include "numerics/BeddedTransfer.h"
#include "numerics/ClosedForm.h"
#include "numerics/NumericsExc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

CMatrix<double> Col(std::initializer_list<double> v)
{
    CMatrix<double> c(static_cast<UINT>(v.size()), 1);
    UINT i = 0;
    for (double x : v)
        c(i++, 0) = x;
    return c;
}

CMatrix<double> Identity(UINT n)
{
    CMatrix<double> m(n, n);
    m.Fill(0.0);
    for (UINT i = 0; i < n; ++i)
        m(i, i) = 1.0;
    return m;
}

// One load-term row (value, slope, position).
CMatrix<double> LoadRow(double v, double s, double x)
{
    CMatrix<double> t(1, 3);
    t(0, 0) = v;
    t(0, 1) = s;
    t(0, 2) = x;
    return t;
}

const CMatrix<double> kZero1 = Col({0.0});
const CMatrix<double> kZero2 = Col({0.0, 0.0});
const CMatrix<double> kNoLoad = LoadRow(0, 0, 0);

struct SAxial
{
    CMatrix<double> T = Identity(2), t = CMatrix<double>(2, 1);
    double err = 0.0;
};

SAxial Axial(double a, double b, const CMatrix<double>& EA, const CMatrix<double>& k,
             const CMatrix<double>& loads = kNoLoad, const CMatrix<double>& eps = kZero2)
{
    SAxial r;
    const double omega = 0.0;
    BeddedAxialTransfer(a, b, EA, k, kZero1, loads, eps, omega, r.T, r.t, r.err);
    return r;
}

struct SBending
{
    CMatrix<double> T = Identity(4), t = CMatrix<double>(4, 1);
    double err = 0.0;
};

SBending Bending(double a, double b, const CMatrix<double>& EI, const CMatrix<double>& N,
                 const CMatrix<double>& k, const CMatrix<double>& kphi = kZero1,
                 const CMatrix<double>& q = kNoLoad, const CMatrix<double>& m = kNoLoad, double kappa = 0.0)
{
    SBending r;
    const double zero = 0.0;
    BeddedBendingTransfer(a, b, EI, kZero1, zero, zero, N, k, kphi, kZero1, kZero1, m, q, kappa, kZero2, zero,
                          r.T, r.t, r.err);
    return r;
}

// exp(A·L) by scaling and squaring with a long Taylor series: an independent
// reference for constant coefficients.
CMatrix<double> Expm(const CMatrix<double>& A, double L)
{
    int squarings = 0;
    double norm = 0.0;
    for (UINT i = 0; i < A.GetRows(); ++i)
        for (UINT j = 0; j < A.GetCols(); ++j)
            norm = std::max(norm, std::fabs(A(i, j) * L));
    while (norm > 0.01) {
        norm /= 2;
        ++squarings;
    }
    const CMatrix<double> B = (L / std::pow(2.0, squarings)) * A;
    CMatrix<double> sum = Identity(A.GetRows()), term = Identity(A.GetRows());
    for (int k = 1; k < 30; ++k) {
        term = (1.0 / k) * (term * B);
        sum += term;
    }
    for (int s = 0; s < squarings; ++s)
        sum = sum * sum;
    return sum;
}

// Fine Runge–Kutta integration of z′ = A(x)·z + f(x) from a to b, column by
// column of the identity (the transfer matrix) and from zero (the load).
void Integrate(const std::function<CMatrix<double>(double)>& A, const std::function<CMatrix<double>(double)>& f,
               double a, double b, CMatrix<double>& T, CMatrix<double>& t)
{
    const UINT n = A(a).GetRows();
    const int steps = 4000;
    const double h = (b - a) / steps;
    CMatrix<double> Z(n, n + 1);
    Z.Fill(0.0);
    for (UINT i = 0; i < n; ++i)
        Z(i, i) = 1.0;
    auto rhs = [&](double x, const CMatrix<double>& z) {
        CMatrix<double> d = A(x) * z;
        const CMatrix<double> load = f(x);
        for (UINT i = 0; i < n; ++i)
            d(i, n) += load(i, 0);
        return d;
    };
    for (int s = 0; s < steps; ++s) {
        const double x = a + s * h;
        const CMatrix<double> k1 = rhs(x, Z);
        const CMatrix<double> k2 = rhs(x + h / 2, Z + (h / 2) * k1);
        const CMatrix<double> k3 = rhs(x + h / 2, Z + (h / 2) * k2);
        const CMatrix<double> k4 = rhs(x + h, Z + h * k3);
        Z += (h / 6) * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
    }
    T = Z.GetSubMatrix(0, 0, n, n);
    t = Z.GetSubMatrix(0, n, n, 1);
}

// Bending system matrix of (w, ψ, M, Q) for EI(x), S(x), k(x).
CMatrix<double> BendingSystem(double EI, double S, double k)
{
    CMatrix<double> A(4, 4);
    A.Fill(0.0);
    A(0, 1) = 1.0;
    A(1, 2) = -1.0 / EI;
    A(2, 1) = -S;
    A(2, 3) = 1.0;
    A(3, 0) = k;
    return A;
}

// Entries compared in dimensionless form: state (w, ψ, M, Q) scaled to
// lengths with EI and L, error relative to max(1, |reference entry|).
double ScaledError(const CMatrix<double>& T, const CMatrix<double>& R, const std::vector<double>& scale)
{
    double worst = 0.0;
    for (UINT i = 0; i < T.GetRows(); ++i)
        for (UINT j = 0; j < T.GetCols(); ++j) {
            const double f = scale[i] / scale[j];
            const double ref = R(i, j) * f;
            worst = std::max(worst, std::fabs(T(i, j) * f - ref) / std::max(1.0, std::fabs(ref)));
        }
    return worst;
}

std::vector<double> BendingScale(double EI, double L)
{
    return {1.0, L, L * L / EI, L * L * L / EI};
}

bool SplitAsked(double err, const CMatrix<double>& T)
{
    return err > kSeriesAccuracyLimit && std::fabs(1.0 - MatrixDeterminant(T)) > 1e-5;
}

}  // namespace

// ---------------------------------------------------------------- axial ----

TEST(AxialFieldTransfer, ConstantStiffnessWithoutBedding)
{
    const double EA = 2.1e6, L = 4.0, p0 = 3.0, eps0 = 1.2e-3;
    SAxial r = Axial(0, L, Col({EA, 0}), kZero1);
    EXPECT_NEAR(r.T(0, 0), 1.0, 1e-14);
    EXPECT_NEAR(r.T(0, 1), L / EA, 1e-14 * L / EA);
    EXPECT_NEAR(r.T(1, 0), 0.0, 1e-14);
    EXPECT_NEAR(r.T(1, 1), 1.0, 1e-14);
    EXPECT_EQ(r.t(0, 0), 0.0);
    EXPECT_EQ(r.t(1, 0), 0.0);
    EXPECT_LT(r.err, 1e-3);

    r = Axial(0, L, Col({EA, 0}), kZero1, LoadRow(p0, 0, 0));
    EXPECT_NEAR(r.t(0, 0), p0 * L * L / (2 * EA), 1e-12 * p0 * L * L / EA);
    EXPECT_NEAR(r.t(1, 0), p0 * L, 1e-12 * p0 * L);

    r = Axial(0, L, Col({EA, 0}), kZero1, kNoLoad, Col({eps0, 0}));
    EXPECT_NEAR(r.t(0, 0), eps0 * L, 1e-12 * eps0 * L);
    EXPECT_NEAR(r.t(1, 0), 0.0, 1e-9);
}

// Bar on an axial foundation: cosh/sinh of λ·x, λ = √(k/EA), to 1e-8 over
// λL up to where a member split is asked for.
TEST(AxialFieldTransfer, BarOnFoundationMatchesClosedForm)
{
    const double EA = 1.0e5, L = 5.0;
    double covered = 0.0;
    for (double lL : {0.5, 1.0, 2.0, 3.0, 4.0, 6.0, 8.0, 10.0, 14.0, 20.0}) {
        const double lambda = lL / L, k = lambda * lambda * EA;
        const SAxial r = Axial(0, L, Col({EA, 0}), Col({k, 0}));
        if (SplitAsked(r.err, r.T))
            break;
        covered = lL;
        const double c = std::cosh(lL), s = std::sinh(lL);
        const double ref[2][2] = {{c, s / (lambda * EA)}, {lambda * EA * s, c}};
        const double scale[2] = {1.0, L / EA};  // N·L/EA is a length
        for (UINT i = 0; i < 2; ++i)
            for (UINT j = 0; j < 2; ++j) {
                const double f = scale[i] / scale[j];
                EXPECT_NEAR(r.T(i, j) * f, ref[i][j] * f, 1e-8 * std::max(1.0, std::fabs(ref[i][j] * f)))
                    << "lambda L " << lL;
            }
        // det T = cosh² − sinh² = 1 cancels; only the rounding of the entries remains.
        EXPECT_NEAR(MatrixDeterminant(r.T), 1.0, 1e-8 + 1e-13 * c * c);
    }
    EXPECT_GE(covered, 6.0);
}

// Rising stiffness: developed backward from b and inverted; it must agree
// with a forward integration, loads and bedding included.
TEST(AxialFieldTransfer, RisingStiffnessAgreesWithForwardIntegration)
{
    const double EA0 = 1.0e5, slope = 4.0e4, k0 = 2.0e4, kslope = 3.0e3, p0 = 7.0, p1 = -1.5, a = 0.5, b = 3.5;
    const CMatrix<double> EA = Col({EA0, slope}), k = Col({k0, kslope});
    const SAxial r = Axial(a, b, EA, k, LoadRow(p0, p1, 0.0));
    CMatrix<double> T, t;
    Integrate(
        [&](double x) {
            CMatrix<double> A(2, 2);
            A(0, 0) = 0;
            A(0, 1) = 1.0 / (EA0 + slope * x);
            A(1, 0) = k0 + kslope * x;
            A(1, 1) = 0;
            return A;
        },
        [&](double x) { return Col({0.0, p0 + p1 * x}); }, a, b, T, t);
    const std::vector<double> scale = {1.0, (b - a) / EA0};
    EXPECT_LT(ScaledError(r.T, T, scale), 1e-9);
    EXPECT_NEAR(r.t(0, 0), t(0, 0), 1e-9 * std::fabs(t(0, 0)));
    EXPECT_NEAR(r.t(1, 0), t(1, 0), 1e-9 * std::fabs(t(1, 0)));
}

// A row starting inside contributes from its start; a row starting at or
// after b contributes nothing; the rows add up.
TEST(AxialFieldTransfer, LoadRowsActFromTheirStart)
{
    const double EA = 3.0e5, L = 6.0, p = 2.0, x1 = 2.5;
    CMatrix<double> loads(3, 3);
    loads.Fill(0.0);
    loads(0, 0) = p;  // from 0
    loads(1, 0) = p;
    loads(1, 2) = x1;  // from x1
    loads(2, 0) = 50;
    loads(2, 2) = L;  // at the end: nothing
    const SAxial r = Axial(0, L, Col({EA, 0}), kZero1, loads);
    const double rest = L - x1;
    EXPECT_NEAR(r.t(1, 0), p * L + p * rest, 1e-10);
    EXPECT_NEAR(r.t(0, 0), p * L * L / (2 * EA) + p * rest * rest / (2 * EA), 1e-15);
}

TEST(AxialFieldTransfer, ZeroStiffnessAndWrongShapesAreRefused)
{
    EXPECT_THROW(Axial(0, 2, Col({0.0, 0.0}), kZero1), CNumericsExc);
    // EA falling to zero at the far end: the series is developed from the
    // stiff end and runs onto the edge of its convergence, which the accuracy
    // figure reports.
    EXPECT_GT(Axial(0, 2, Col({1.0, -0.5}), kZero1).err, kSeriesAccuracyLimit);
    SAxial r;
    r.T = Identity(3);
    const double omega = 0.0;
    EXPECT_THROW(BeddedAxialTransfer(0, 1, Col({1, 0}), kZero1, kZero1, kNoLoad, kZero2, omega, r.T, r.t, r.err),
                 CMatExc);
}

// The given matrix is multiplied: chaining two stretches gives the whole.
TEST(AxialFieldTransfer, MultipliesTheGivenMatrix)
{
    const CMatrix<double> EA = Col({2.0e5, 0}), k = Col({1.0e5, 0});
    SAxial whole = Axial(0, 3, EA, k);
    CMatrix<double> T = Identity(2), t(2, 1);
    double err = 0;
    const double omega = 0.0;
    BeddedAxialTransfer(0, 1, EA, k, kZero1, kNoLoad, kZero2, omega, T, t, err);
    BeddedAxialTransfer(1, 3, EA, k, kZero1, kNoLoad, kZero2, omega, T, t, err);
    EXPECT_LT(ScaledError(T, whole.T, {1.0, 3.0 / 2.0e5}), 1e-12);
}

// -------------------------------------------------------------- bending ----

TEST(BendingFieldTransfer, PlainBeam)
{
    const double EI = 4.2e4, L = 5.0, q0 = 3.0, kappa = 2e-3;
    SBending r = Bending(0, L, Col({EI, 0}), kZero1, kZero1);
    const double ref[4][4] = {{1, L, -L * L / (2 * EI), -L * L * L / (6 * EI)},
                              {0, 1, -L / EI, -L * L / (2 * EI)},
                              {0, 0, 1, L},
                              {0, 0, 0, 1}};
    CMatrix<double> R(4, 4);
    for (UINT i = 0; i < 4; ++i)
        for (UINT j = 0; j < 4; ++j)
            R(i, j) = ref[i][j];
    EXPECT_LT(ScaledError(r.T, R, BendingScale(EI, L)), 1e-13);
    EXPECT_NEAR(MatrixDeterminant(r.T), 1.0, 1e-12);

    r = Bending(0, L, Col({EI, 0}), kZero1, kZero1, kZero1, LoadRow(q0, 0, 0));
    const double w = q0 * std::pow(L, 4) / (24 * EI);
    EXPECT_NEAR(r.t(0, 0), w, 1e-12 * w);
    EXPECT_NEAR(r.t(1, 0), q0 * L * L * L / (6 * EI), 1e-12 * w);
    EXPECT_NEAR(r.t(2, 0), -q0 * L * L / 2, 1e-12 * q0 * L * L);
    EXPECT_NEAR(r.t(3, 0), -q0 * L, 1e-12 * q0 * L);

    r = Bending(0, L, Col({EI, 0}), kZero1, kZero1, kZero1, kNoLoad, kNoLoad, kappa);
    EXPECT_NEAR(r.t(0, 0), -kappa * L * L / 2, 1e-12);
    EXPECT_NEAR(r.t(1, 0), -kappa * L, 1e-12);
    EXPECT_NEAR(r.t(2, 0), 0.0, 1e-9);
    EXPECT_NEAR(r.t(3, 0), 0.0, 1e-9);
}

TEST(BendingFieldTransfer, NormalForceTensionAndCompression)
{
    const double EI = 1.0e4, L = 4.0;
    for (double N : {2.0e3, -2.0e3}) {
        const double lambda = std::sqrt(std::fabs(N) / EI);
        const SBending r = Bending(0, L, Col({EI, 0}), Col({N}), kZero1);
        const double expected = N > 0 ? std::sinh(lambda * L) / lambda : std::sin(lambda * L) / lambda;
        EXPECT_NEAR(r.T(0, 1), expected, 1e-10 * L);
        EXPECT_LT(ScaledError(r.T, Expm(BendingSystem(EI, N, 0.0), L), BendingScale(EI, L)), 1e-10);
    }
}

// Beam on Winkler foundation against the closed form built from
// cosh βx·cos βx, cosh βx·sin βx, sinh βx·cos βx and sinh βx·sin βx,
// β⁴ = k/(4·EI), to 1e-8 over βL up to where a member split is asked for.
TEST(BendingFieldTransfer, WinklerBeamMatchesClosedForm)
{
    const double EI = 2.1e4, L = 6.0;
    double covered = 0.0;
    for (double bL : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 16.0}) {
        const double beta = bL / L, k = 4.0 * EI * std::pow(beta, 4);
        const SBending r = Bending(0, L, Col({EI, 0}), kZero1, Col({k, 0}));
        if (SplitAsked(r.err, r.T))
            break;
        covered = bL;
        // Values and three derivatives of the four functions at x, as rows
        // (derivative order) × columns (function).
        auto basis = [beta](double x) {
            const double ch = std::cosh(beta * x), sh = std::sinh(beta * x);
            const double c = std::cos(beta * x), s = std::sin(beta * x);
            double f[4] = {ch * c, ch * s, sh * c, sh * s};
            CMatrix<double> B(4, 4);
            for (UINT d = 0; d < 4; ++d) {
                for (UINT j = 0; j < 4; ++j)
                    B(d, j) = f[j];
                // d/dx: (C1, C2, C3, C4) → β·(C3 − C2, C4 + C1, C1 − C4, C2 + C3)
                const double g[4] = {beta * (f[2] - f[1]), beta * (f[3] + f[0]), beta * (f[0] - f[3]),
                                     beta * (f[1] + f[2])};
                for (int j = 0; j < 4; ++j)
                    f[j] = g[j];
            }
            return B;
        };
        CMatrix<double> P(4, 4);  // (w, w′, w″, w‴) → (w, ψ, M, Q)
        P.Fill(0.0);
        P(0, 0) = 1;
        P(1, 1) = 1;
        P(2, 2) = -EI;
        P(3, 3) = -EI;
        CMatrix<double> Pinv(4, 4);
        Pinv.Fill(0.0);
        Pinv(0, 0) = 1;
        Pinv(1, 1) = 1;
        Pinv(2, 2) = -1 / EI;
        Pinv(3, 3) = -1 / EI;
        const CMatrix<double> ref = P * basis(L) * MatrixInverse(basis(0.0)) * Pinv;
        const double e = ScaledError(r.T, ref, BendingScale(EI, L));
        EXPECT_LT(e, 1e-8) << "beta L " << bL << " accuracy figure " << r.err;
        EXPECT_NEAR(ref(0, 0), std::cosh(bL) * std::cos(bL), 1e-9 * std::cosh(bL));
        if (bL <= 4.0) {  // beyond, the determinant of the exact matrix cancels too much
            EXPECT_NEAR(MatrixDeterminant(r.T), 1.0, 1e-8) << bL;
        }
    }
    // Constant coefficients keep the series accurate far beyond the member
    // lengths in use; the split is asked for between βL = 12 and 16.
    EXPECT_EQ(covered, 12.0);
}

// Rising stiffness with bedding, normal force and a linear load: developed
// backward and inverted, it must agree with a forward integration.
TEST(BendingFieldTransfer, RisingStiffnessAgreesWithForwardIntegration)
{
    const double EI0 = 1.0e4, slope = 3.0e3, N = -500.0, k0 = 2.0e3, ks = 200.0, q0 = 4.0, q1 = 0.5;
    const double a = 0.0, b = 3.0;
    const SBending r = Bending(a, b, Col({EI0, slope}), Col({N}), Col({k0, ks}), kZero1, LoadRow(q0, q1, 0.0));
    CMatrix<double> T, t;
    Integrate([&](double x) { return BendingSystem(EI0 + slope * x, N, k0 + ks * x); },
              [&](double x) { return Col({0.0, 0.0, 0.0, -(q0 + q1 * x)}); }, a, b, T, t);
    EXPECT_LT(ScaledError(r.T, T, BendingScale(EI0, b - a)), 1e-9);
    for (UINT i = 0; i < 4; ++i)
        EXPECT_NEAR(r.t(i, 0), t(i, 0), 1e-9 * std::max(1.0, std::fabs(t(i, 0))));
}

TEST(BendingFieldTransfer, LoadStartingInsideAndCachedSeries)
{
    const double EI = 1.0e4, k = 5.0e3, L = 4.0, q = 2.0, x1 = 1.5;
    CMatrix<double> two(2, 3);
    two.Fill(0.0);
    two(0, 0) = q;
    two(1, 0) = q;
    two(1, 2) = x1;
    const SBending both = Bending(0, L, Col({EI, 0}), kZero1, Col({k, 0}), kZero1, two);
    const SBending first = Bending(0, L, Col({EI, 0}), kZero1, Col({k, 0}), kZero1, LoadRow(q, 0, 0));
    // The second row alone equals the load from x1 carried over the rest.
    const SBending rest = Bending(x1, L, Col({EI, 0}), kZero1, Col({k, 0}), kZero1, LoadRow(q, 0, 0));
    for (UINT i = 0; i < 4; ++i)
        EXPECT_NEAR(both.t(i, 0), first.t(i, 0) + rest.t(i, 0), 1e-10 * std::max(1.0, std::fabs(both.t(i, 0))));
}

TEST(BendingFieldTransfer, VanishingStiffnessIsRefused)
{
    EXPECT_THROW(Bending(0, 2, Col({0.0, 0.0}), kZero1, kZero1), CNumericsExc);
    EXPECT_GT(Bending(0, 2, Col({1.0, -0.5}), kZero1, kZero1).err, kSeriesAccuracyLimit);
}

// --------------------------------------------------------- load vector ----

TEST(MemberLoadVector, PlainMemberClosedForms)
{
    const double EA = 2.0e6, EI = 3.0e4, L = 5.0, q0 = 4.0, p0 = 3.0, eps0 = 1e-3, kappa = 4e-3;
    const double zero = 0.0;
    const CMatrix<double> EAc = Col({EA, 0}), EIc = Col({EI, 0});
    CMatrix<double> v;
    auto run = [&](const CMatrix<double>& q, const CMatrix<double>& p, const CMatrix<double>& eps, double kap,
                   double a, double b) {
        return CalcMemberLoadVector(v, a, b, EAc, EIc, kZero1, kZero1, zero, zero, kZero1, kZero1, kZero1, kZero1,
                                    kZero1, kNoLoad, q, p, eps, kap, kZero2, zero);
    };
    double err = run(LoadRow(q0, 0, 0), kNoLoad, kZero2, 0.0, 0, L);
    EXPECT_LT(err, kSeriesAccuracyLimit);
    const double expected1[6] = {0, q0 * std::pow(L, 4) / (24 * EI), -q0 * L * L * L / (6 * EI), 0, -q0 * L,
                                 -q0 * L * L / 2};
    for (UINT i = 0; i < 6; ++i)
        EXPECT_NEAR(v(i, 0), expected1[i], 1e-10 * std::max(1.0, std::fabs(expected1[i]))) << i;

    run(kNoLoad, LoadRow(p0, 0, 0), kZero2, 0.0, 0, L);
    const double expected2[6] = {p0 * L * L / (2 * EA), 0, 0, p0 * L, 0, 0};
    for (UINT i = 0; i < 6; ++i)
        EXPECT_NEAR(v(i, 0), expected2[i], 1e-10 * std::max(1.0, std::fabs(expected2[i]))) << i;

    run(kNoLoad, kNoLoad, Col({eps0, 0}), kappa, 0, L);
    const double expected3[6] = {eps0 * L, -kappa * L * L / 2, kappa * L, 0, 0, 0};
    for (UINT i = 0; i < 6; ++i)
        EXPECT_NEAR(v(i, 0), expected3[i], 1e-9) << i;

    run(LoadRow(q0, 0, 0), LoadRow(p0, 0, 0), Col({eps0, 0}), kappa, 2.0, 2.0);
    for (UINT i = 0; i < 6; ++i)
        EXPECT_EQ(v(i, 0), 0.0) << i;
}

// The accuracy figure reaches the caller: a stretch far too long for the
// series reports a figure above the limit.
TEST(MemberLoadVector, ReportsTheAccuracyFigure)
{
    const double EI = 1.0e4, EA = 1.0e6, zero = 0.0;
    CMatrix<double> v;
    auto run = [&](double k, double L) {
        return CalcMemberLoadVector(v, 0, L, Col({EA, 0}), Col({EI, 0}), kZero1, kZero1, zero, zero, Col({k, 0}),
                                    Col({k, 0}), kZero1, kZero1, kZero1, kNoLoad, LoadRow(1, 0, 0), kNoLoad,
                                    kZero2, zero, kZero2, zero);
    };
    EXPECT_LT(run(1.0e3, 2.0), kSeriesAccuracyLimit);
    EXPECT_GT(run(1.0e6, 30.0), kSeriesAccuracyLimit);
}
