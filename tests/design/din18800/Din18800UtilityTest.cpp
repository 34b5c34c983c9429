// Moment coefficients from moment diagrams at the thirteen regular samples.

#include "design/din18800/Din18800Utility.h"

#include <functional>

#include "DinFixture.h"

using dintest::SMember;
using dintest::SState;

namespace
{
struct SCoefficients
{
    double betaM, zeta, psi;
};

SCoefficients Coefficients(const std::function<double(double)>& moment, double length = 6.0)
{
    SMember m("IPE", " 240", length);
    CMemberR1 r;
    dintest::FillForces(r, length, 12, [&moment](double x) { return SState{0.0, 0.0, moment(x), 0.0}; });
    return {CDin18800Utility::CalcBetaM(*m.member, r), CDin18800Utility::CalcZeta(*m.member, r),
            CDin18800Utility::CalcEndMomentRatio(r)};
}
} // namespace

TEST(Din18800MomentCoefficients, DiagramsOfTheStandardCases)
{
    const double L = 6.0;
    struct Case
    {
        const char* name;
        std::function<double(double)> moment;
        SCoefficients expected;
    };
    const Case cases[] = {
        {"uniform load, sagging", [L](double x) { return 10.0 * x * (L - x) / 2; }, {1.3, 1.12, 0.0}},
        {"point load at mid-span, sagging",
         [L](double x) { return 20.0 * std::min(x, L - x) / 2; },
         {1.4, 1.35, 0.0}},
        // Reversed, the signed shape test no longer sees a point load and
        // zeta counts only sagging deviations: both fall to the lower,
        // safe-side values.
        {"point load at mid-span, hogging",
         [L](double x) { return -20.0 * std::min(x, L - x) / 2; },
         {1.3, 1.0, 0.0}},
        {"constant moment", [](double) { return 50.0; }, {1.1, 1.0, 1.0}},
        {"linear to zero", [L](double x) { return 50.0 * (1 - x / L); }, {1.8, 1.77, 0.0}},
        {"equal and opposite end moments",
         [L](double x) { return 50.0 * (1 - 2 * x / L); },
         {2.5, 2.54, 1.0}},
        {"no moment", [](double) { return 0.0; }, {1.1, 1.0, 0.0}},
    };
    for (const Case& c : cases)
    {
        const SCoefficients got = Coefficients(c.moment);
        EXPECT_NEAR(got.betaM, c.expected.betaM, 1e-12) << c.name;
        EXPECT_NEAR(got.zeta, c.expected.zeta, 1e-12) << c.name;
        EXPECT_NEAR(got.psi, c.expected.psi, 1e-12) << c.name;
    }
}

TEST(Din18800MomentCoefficients, HoggingDiagramIsMeasuredAgainstItsLargestMoment)
{
    // A hogging diagram that nowhere reaches zero: end moments -100 and -40
    // with a uniform load between. Measured against its smallest moment the
    // coefficient would exceed 2; against the largest it stays near the
    // value of the end moments.
    const double L = 6.0;
    auto m = [L](double x) { return -100.0 + 60.0 * x / L - 5.0 * x * (L - x) / 2; };
    const SCoefficients got = Coefficients(m);
    const double psi = 0.4, betaPsi = 1.8 - 0.7 * psi;
    // deviation from the line: 5 L^2 / 8 = 22.5 at mid-span; the largest
    // |M| is 102.5 at x = 1 m (M = -100 - 5 x + 2.5 x^2)
    const double expected = std::floor((betaPsi + (1.3 - betaPsi) * 22.5 / 102.5) * 1000 + 0.5) / 1000;
    EXPECT_NEAR(got.betaM, expected, 1e-12);
    EXPECT_NEAR(got.psi, 0.4, 1e-12);
    EXPECT_LT(got.betaM, betaPsi);
}

TEST(Din18800MomentCoefficients, RoundedToThreeDecimals)
{
    const double L = 6.0;
    // end moments 100 and 30 with a small uniform load: beta-psi 1.59 pulled
    // towards 1.3 by a deviation that is no multiple of a thousandth
    auto m = [L](double x) { return 100.0 - 70.0 * x / L + 1.234 * x * (L - x) / 2; };
    const SCoefficients got = Coefficients(m);
    EXPECT_NEAR(got.betaM * 1000, std::round(got.betaM * 1000), 1e-9);
    EXPECT_NEAR(got.psi, 0.3, 1e-12);
}
