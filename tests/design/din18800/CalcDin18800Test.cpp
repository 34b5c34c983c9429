// The checks against hand calculations with catalogue section values.

#include "design/din18800/CalcDin18800.h"

#include <cmath>

#include "DinFixture.h"
#include "results/MemberR1.h"

using dintest::SMember;
using dintest::SState;

namespace
{
// Lets several message codes be tested in one EXPECT_TRUE; the result's HasMessage decides each
// one.
bool Has(const CDin18800MR1& r, int code)
{
    return r.HasMessage(code);
}
} // namespace

// Kappa is checked at lambda-bar 0.2 and 0.1, where no reduction applies, and at lambda-bar 1 for
// the factors 0.21, 0.34, 0.49 and 0.76 of curves a to d. The last assertion rebuilds curve d from
// k = 0.5 (1 + alpha (lambda-bar - 0.2) + lambda-bar²) and kappa = 1 / (k + sqrt(k² -
// lambda-bar²)), which gives 1 / (1.304 + 0.8369) = 0.46709.
TEST(Din18800Kappa, BucklingCurvesAtTheirReferencePoints)
{
    struct Case
    {
        double lambdaBar, alpha, kappa;
    };
    // kappa at lambda-bar = 1 from the curve formula, curves a to d.
    const Case cases[] = {{0.2, 0.76, 1.0},     {0.1, 0.21, 1.0},     {1.0, 0.21, 0.66560},
                          {1.0, 0.34, 0.59702}, {1.0, 0.49, 0.53994}, {1.0, 0.76, 0.46709}};
    // The tolerance 5e-6 matches the five decimals of the tabulated kappa values.
    for (const Case& c : cases)
        EXPECT_NEAR(CCalcDin18800::Kappa(c.lambdaBar, c.alpha), c.kappa, 5e-6)
            << c.lambdaBar << " " << c.alpha;
    // curve d at lambda-bar 1: k = 0.5 (1 + 0.76 * 0.8 + 1) = 1.304
    EXPECT_NEAR(CCalcDin18800::Kappa(1.0, 0.76), 1.0 / (1.304 + std::sqrt(1.304 * 1.304 - 1.0)), 1e-12);
}

// IPE 240, St 37, simply supported, L = 5 m, q = 14 kN/m at the centroid.
class Din18800Ipe240Beam : public ::testing::Test
{
protected:
    static constexpr double L = 5.0, q = 14.0;
    // The state at x holds N, shear, moment and deflection of the simply supported beam. V = q
    // (L/2 - x) is 35 kN at the support, and M = q x (L - x) / 2 peaks at 43.75 kNm at midspan.
    // Constructing CCalcDin18800 runs the design into result; the calculator is not kept, so the
    // tests read only result.
    void SetUp() override
    {
        const double EI = SMember::E * m.section->GetIy();
        dintest::FillForces(forces, L, 20,
                            [EI](double x)
                            {
                                return SState{0.0, q * (L / 2 - x), q * x * (L - x) / 2,
                                              q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI)};
                            });
        // The two factors, 0.34 and 0.49, reproduce the column's kappa values below: 0.34 about y
        // and 0.49 about z.
        dintest::UniformLoadInput(input, 0.34, 0.49);
        CCalcDin18800 calc(m.member.get(), &forces, &input, &result);
    }
    SMember m{"IPE", " 240", L};
    CMemberR1 forces;
    CDin18800MProp input;
    CDin18800MR1 result;
};

TEST_F(Din18800Ipe240Beam, StressesAndServiceability)
{
    ASSERT_EQ(result.GetStatus(), 0);
    const double tol = 0.002;
    // The design strength is f_y / gamma_M = 240000 / 1.1 = 218182 kN/m². The stress is kept in
    // kN/m², so dividing by 1e4 gives kN/cm², and 13.49 / 21.82 gives the utilisation 0.618.
    EXPECT_NEAR(result.GetSigmaRd(), 240000.0 / 1.1, 1e-6);
    EXPECT_NEAR(std::fabs(result.GetNormalStress()) / 1e4, 13.49, 0.01);
    EXPECT_NEAR(result.GetNormalStressUtil(), 0.618, tol);
    EXPECT_NEAR(result.GetShearStressUtil(), 0.195, tol);
    // Positions are station indices. The largest shear sits at the support, index 0. The largest
    // moment sits at index 10, halfway through the 20 steps given to FillForces.
    EXPECT_EQ(result.GetShearStressPos(), 0);
    EXPECT_EQ(result.GetNormalStressPos(), 10);
    // The stored deflection times 1.4, in millimetres, is the closed-form midspan value 13.94 mm,
    // so the serviceability deflection is 9.96 mm. Then 9.96 / 16.67 = 0.597 matches a limit of
    // L/300.
    EXPECT_NEAR(result.GetSlsDeflection() * 1.4 * 1000, 13.94, 0.01);
    EXPECT_NEAR(result.GetSlsUtil(), 0.597, tol);
    EXPECT_TRUE(Has(result, 2) && Has(result, 9) && Has(result, 15) && Has(result, 11));
}

TEST_F(Din18800Ipe240Beam, PlateSlenderness)
{
    // Each utilisation is slenderness over limit: 30.71 / 126.27 = 0.243 for the web and 4.276 /
    // 12.336 = 0.347 for the flange.
    EXPECT_NEAR(result.GetWebSlenderness(), 30.71, 0.01);
    EXPECT_NEAR(result.GetWebSlendernessLimit(), 126.27, 0.01);
    EXPECT_NEAR(result.GetWebSlendernessUtil(), 0.243, 0.001);
    EXPECT_NEAR(result.GetFlangeSlenderness(), 4.276, 0.001);
    EXPECT_NEAR(result.GetFlangeSlendernessLimit(), 12.336, 0.001);
    EXPECT_NEAR(result.GetFlangeSlendernessUtil(), 0.347, 0.001);
    EXPECT_TRUE(Has(result, 17) && Has(result, 19));
}

TEST_F(Din18800Ipe240Beam, LateralTorsionalBucklingGoverns)
{
    // The pinned numbers fit lambda-bar,M = sqrt(1.1 * 80.00 / 63.13) = 1.181. With n = 2.5 this
    // gives kappa,M = (1 / (1 + 1.181^5))^0.4 ≈ 0.621, and the utilisation 43.75 / (0.6208 *
    // 80.00) = 0.881 exceeds the stress utilisation 0.618.
    EXPECT_NEAR(result.GetMkiY(), 63.13, 0.01);
    EXPECT_NEAR(result.GetLtbMplYD(), 80.00, 0.01);
    EXPECT_NEAR(result.GetRelSlendernessMY(), 1.181, 0.001);
    EXPECT_NEAR(result.GetKappaMY(), 0.6208, 0.0005);
    EXPECT_NEAR(result.GetLtbUtil(), 0.881, 0.001);
    EXPECT_NEAR(result.GetMaxUtilisation(), result.GetLtbUtil(), 0.0);
    EXPECT_TRUE(result.IsLtbGoverning());
    // Check codes are stored with two trailing spaces.
    EXPECT_EQ(result.GetCheckCode(), CString("BDK  "));
    // no axial force: no flexural buckling, bending about y without N
    EXPECT_TRUE(Has(result, 25) && Has(result, 29) && Has(result, 42));
}

// HE-B 200 column, pinned, L = 4 m, N = -1000 kN.
TEST(Din18800HeB200Column, FlexuralAndTorsionalBuckling)
{
    SMember m("HE-B", " 200", 4.0);
    CMemberR1 forces;
    dintest::FillForces(forces, 4.0, 4, [](double) { return SState{-1000.0, 0.0, 0.0, 0.0}; });
    CDin18800MProp input;
    dintest::UniformLoadInput(input, 0.34, 0.49);
    CDin18800MR1 r;
    CCalcDin18800 calc(m.member.get(), &forces, &input, &r);
    ASSERT_EQ(r.GetStatus(), 0);
    EXPECT_NEAR(r.GetSlendernessY(), 46.83, 0.01);
    EXPECT_NEAR(r.GetSlendernessZ(), 78.97, 0.01);
    // Dividing by 92.9 gives lambda-bar,y = 46.83 / 92.9 = 0.504, and curve factor 0.34 then
    // yields 0.8825. Likewise lambda-bar,z = 0.850 with 0.49 yields 0.6310.
    EXPECT_NEAR(r.GetKappaY(), 0.8825, 0.0005);
    EXPECT_NEAR(r.GetKappaZ(), 0.6310, 0.0005);
    EXPECT_NEAR(r.GetNplD(), 1703.6, 0.5);
    // Each utilisation is N / (kappa N_pl,d): 1000 / (0.8825 * 1703.6) = 0.665 about y and 1000 /
    // (0.6310 * 1703.6) = 0.930 about z. The larger value governs.
    EXPECT_NEAR(r.GetBucklingUtilY(), 0.665, 0.001);
    EXPECT_NEAR(r.GetBucklingUtilZ(), 0.930, 0.001);
    EXPECT_NEAR(r.GetBucklingUtil(), 0.930, 0.001);
    // c > i,p: the flexural-torsional slenderness equals lambda,K,z
    EXPECT_NEAR(r.GetSlendernessVi(), r.GetSlendernessZ(), 1e-9);
    EXPECT_NEAR(r.GetLtbUtil(), 0.930, 0.001);
    EXPECT_NEAR(r.GetMaxUtilisation(), 0.930, 0.001);
    EXPECT_TRUE(Has(r, 27) && Has(r, 30) && Has(r, 29) && Has(r, 38));
}

namespace
{
// IPE 240 of length L under a uniform load q with a constant axial force n.
CDin18800MR1 Ipe240(double L, double q, double n, double psi = 0.0)
{
    SMember m("IPE", " 240", L);
    CMemberR1 forces;
    dintest::FillForces(forces, L, 20,
                        [L, q, n](double x) {
                            return SState{n, q * (L / 2 - x), q * x * (L - x) / 2, 0.0};
                        });
    CDin18800MProp input;
    dintest::UniformLoadInput(input, 0.21, 0.34);
    // Psi is written into the moment coefficients at indices 0, 2, 3 and 5; with the default it
    // writes 0 there.
    for (int k : {0, 2, 3, 5})
        input.SetMomentCoeff5(k, psi);
    CDin18800MR1 r;
    CCalcDin18800 calc(m.member.get(), &forces, &input, &r);
    return r;
}
} // namespace

TEST(Din18800LateralTorsional, ExponentFollowsTheEndMomentRatio)
{
    // psi 0.6: k,psi = (0.75 - 0.6) 0.8 + 0.8 = 0.92, n = 0.92 * 2.5 = 2.3
    const CDin18800MR1 r = Ipe240(5.0, 14.0, 0.0, 0.6);
    // Bar must exceed 0.4, because at or below it kappa,M stays exactly 1, as the stocky 0.5 m
    // span shows.
    const double bar = r.GetRelSlendernessMY(), n = 2.3;
    ASSERT_GT(bar, 0.4);
    EXPECT_NEAR(r.GetKappaMY(), std::pow(1 / (1 + std::pow(bar, 2 * n)), 1 / n), 1e-12);
    // a short span is stocky: no reduction
    const CDin18800MR1 stocky = Ipe240(0.5, 14.0, 0.0);
    EXPECT_LE(stocky.GetRelSlendernessMY(), 0.4);
    EXPECT_EQ(stocky.GetKappaMY(), 1.0);
}

TEST(Din18800LateralTorsional, TensionDoesNotRelieveNorAddToBending)
{
    // A tensile N of 200 kN adds no axial term and keeps k,y at 1, so the lateral-torsional
    // utilisation equals that of the beam without N. Only message 40 instead of 42 tells the cases
    // apart.
    const CDin18800MR1 bending = Ipe240(5.0, 14.0, 0.0);
    const CDin18800MR1 tension = Ipe240(5.0, 14.0, 200.0);
    ASSERT_EQ(tension.GetStatus(), 0);
    EXPECT_EQ(tension.GetLtbTermN(), 0.0);
    EXPECT_EQ(tension.GetLtbKY(), 1.0);
    EXPECT_NEAR(tension.GetLtbUtil(), bending.GetLtbUtil(), 1e-12);
    EXPECT_TRUE(tension.HasMessage(40));
    EXPECT_TRUE(bending.HasMessage(42));
}

TEST(Din18800FlexuralBuckling, CompressionWithBendingAboutY)
{
    // N = -200 kN with the uniform load: interaction of 11.105 by hand
    const double L = 5.0, q = 14.0, n = -200.0;
    const CDin18800MR1 r = Ipe240(L, q, n);
    ASSERT_EQ(r.GetStatus(), 0);
    const double npl = r.GetNplD(), my = q * L * L / 8;
    // Here a,y = lambda-bar,y (2 beta,M - 4) + (alpha,pl - 1), capped at 0.8, with beta,M = 1.3.
    // Then k,y = 1 - N / (kappa,y N_pl,d) a,y, capped at 1.5, and the utilisation about y is M,y /
    // M_pl,y,V,d k,y plus the axial term.
    const double a = std::min(r.GetRelSlendernessY() * (2 * 1.3 - 4) + (r.GetAlphaPlY() - 1), 0.8);
    const double k = std::min(1 - 200.0 / (r.GetKappaY() * npl) * a, 1.5);
    EXPECT_NEAR(r.GetBucklingKY(), k, 1e-12);
    EXPECT_NEAR(r.GetBucklingUtilY(), my / r.GetMplYVD() * k + 200.0 / (r.GetKappaY() * npl), 1e-9);
    // Without a moment about z only the axial term remains.
    EXPECT_NEAR(r.GetBucklingUtilZ(), 200.0 / (r.GetKappaZ() * npl), 1e-12);
    EXPECT_TRUE(r.HasMessage(31));
}
