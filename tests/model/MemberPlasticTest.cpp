// Plastic capacities and width-to-thickness checks of a member, checked by
// hand for an IPE 240 (catalogue values) in S235: the plastic shear force,
// the plastic moment (2 - Aw/A)/4 h_f A fy/gamma, the interaction relations,
// the limit moment on a proportional ray, the hinge coefficients and the
// DIN 18800-1 plate limits.

#include "FakeSystem.h"

#include "model/CrossSection.h"
#include "model/Geometry.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// IPE 240 catalogue values (m, m², m⁴).
constexpr double kH = 0.240, kB = 0.120, kTw = 0.0062, kTf = 0.0098, kR = 0.015;
constexpr double kA = 39.1e-4, kIy = 3892e-8, kIz = 283.6e-8, kHRed = 0.1904;
constexpr double kWplY = 366.6e-6;
constexpr double kFy = 240000.0; // kN/m²
constexpr double kGamma = 1.1;
constexpr double kTol = 1e-9; // relative tolerance of closed forms

const double kAw = (kH - kTf) * kTw; // web area of an I section
const double kHf = kH - kTf;         // distance of the flange centres
const double kRoot3 = std::sqrt(3.0);

struct PlasticMember : ::testing::Test
{
    CFakeSystem sys;
    CNode start{&sys, 0, "1", 0.0, 0.0};
    CNode end{&sys, 1, "2", 4.0, 0.0};
    CMaterial steel{&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5};
    std::unique_ptr<CCrossSection> section;
    std::unique_ptr<CMember> member;

    PlasticMember() { steel.SetFy(kFy); }

    CMember& Make(int kind = CS_KIND_I, double angle = 0.0)
    {
        // The member goes before its section, as in the structure: it
        // releases the section when it is destroyed.
        member.reset();
        section = std::make_unique<CCrossSection>(&sys, 0, kA, kIy, "IPE", "240", kind, angle);
        section->SetIz(kIz);
        section->SetH(kH);
        section->SetB(kB);
        section->SetTw(kTw);
        section->SetTf(kTf);
        section->SetR(kR);
        section->SetHRed(kHRed);
        member = std::make_unique<CMember>(&sys, 0, "M1", &start, &end, section.get(), section.get(), &steel,
                                           1, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0.0, 0.0,
                                           0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        return *member;
    }
};

double Vd()
{
    return kAw * kFy / kRoot3 / kGamma;
}

// Plastic moment of the unreduced section about the strong axis.
double Mpl()
{
    return (2.0 - kAw / kA) / 4.0 * kHf * kA * kFy / kGamma;
}

void ExpectRel(double actual, double expected, double rel, const char* what)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}
} // namespace

TEST_F(PlasticMember, PlasticShearForceByAxisAndKind)
{
    EXPECT_NEAR(Make().GetPlasticShearForce(), kAw * kFy / kRoot3, 1e-9);
    EXPECT_NEAR(Make(CS_KIND_I, Pi() / 2.0).GetPlasticShearForce(), 2.0 * kB * kTf * kFy / kRoot3, 1e-9);
    // A rectangular hollow section shears through both walls.
    EXPECT_NEAR(Make(CS_KIND_RH).GetPlasticShearForce(), 2.0 * (kH - kTf) * kTw * kFy / kRoot3, 1e-9);
}

TEST_F(PlasticMember, PlasticMomentMatchesTheCataloguePlasticModulus)
{
    // (2 - Aw/A)/4 h_f A approximates Wpl,y of the rolled section within 0.5 %.
    const CMember& m = Make();
    const double mpl = m.GetPlasticMomentInteraction(0, 0.0, 0.0, 0.0, 1.0);
    EXPECT_NEAR(mpl, kWplY * kFy, 0.005 * kWplY * kFy);
    EXPECT_NEAR(m.GetReducedPlasticNormalForce(0, 0.0, 0.0, 0.0, kGamma), kA * kFy / kGamma, 1e-9);
}

TEST_F(PlasticMember, BendingAloneUsesThePlasticMomentUnderEveryRelation)
{
    const CMember& m = Make();
    for (int kind = 0; kind <= 4; ++kind)
        for (const double moment : {-75.0, 10.0, 80.0, 120.0})
            ExpectRel(m.GetPlasticUtilisation(kind, moment, 0.0, 0.0, kGamma), std::fabs(moment) / Mpl(),
                      kTol, "utilisation of M alone");
}

TEST_F(PlasticMember, ShearIsCappedOrIgnoredByRelation)
{
    const CMember& m = Make();
    const double n = -200.0, moment = 40.0;
    // Relation 0 caps 0.95 V_d to 0.89999 V_d ...
    EXPECT_DOUBLE_EQ(m.GetPlasticUtilisation(0, moment, 0.95 * Vd(), n, kGamma),
                     m.GetPlasticUtilisation(0, moment, 0.89999 * Vd(), n, kGamma));
    EXPECT_GT(m.GetPlasticUtilisation(0, moment, 0.95 * Vd(), n, kGamma),
              m.GetPlasticUtilisation(0, moment, 0.0, n, kGamma));
    // ... relations 1, 3 and 4 ignore the shear force.
    for (const int kind : {1, 3, 4})
        EXPECT_DOUBLE_EQ(m.GetPlasticUtilisation(kind, moment, 0.95 * Vd(), n, kGamma),
                         m.GetPlasticUtilisation(kind, moment, 0.0, n, kGamma))
            << kind;
    // The shear-reduced plastic moment by hand: s, A_V and w.
    const double v = 0.6 * Vd();
    const double s = std::sqrt(1.0 - 0.36);
    const double av = kA - (1.0 - s) * kAw;
    const double w = s * kAw / av;
    ExpectRel(m.GetPlasticMomentInteraction(0, 0.0, 0.0, v, kGamma),
              (2.0 - w) / 4.0 * kHf * av * kFy / kGamma, kTol, "M_V");
    ExpectRel(m.GetReducedPlasticNormalForce(0, 0.0, 0.0, v, kGamma), av * kFy / kGamma, kTol, "N_V");
}

TEST_F(PlasticMember, BilinearTableRowsAndColumnsAtTheirBounds)
{
    const CMember& m = Make();
    const double nd = kFy * kA / kGamma, md = Mpl(), moment = 30.0, mt = moment / md;
    struct Case
    {
        int kind;
        double nt, v, expected;
    };
    const Case cases[] = {
        {2, 0.1, 0.0, mt},                         // n_t = 0.1 takes the first row
        {2, 0.1000001, 0.0, 0.9 * mt + 0.1000001}, // just above: second row
        {2, 0.05, 0.33, mt},                       // v = 0.33 takes the first column
        {2, 0.05, 0.5, 0.88 * mt + 0.37 * 0.5},
        {2, 0.5, 0.5, 0.8 * mt + 0.89 * 0.5 + 0.33 * 0.5},
        {3, 0.5, 0.5, 0.9 * mt + 0.5}, // relation 3 ignores the shear
        {2, 1.0, 0.0, 0.9 * mt + 1.0},
    };
    for (const Case& c : cases)
        ExpectRel(m.GetPlasticUtilisation(c.kind, moment, c.v * Vd(), -c.nt * nd, kGamma), c.expected, 1e-9,
                  "table");
    // Beyond the plastic normal force the section is exhausted.
    for (const double nt : {1.01, 1.5, 3.0})
        for (const double v : {0.0, 0.5, 0.8})
            EXPECT_GE(m.GetPlasticUtilisation(2, 0.0, v * Vd(), nt * nd, kGamma), nt) << nt << " " << v;
}

TEST_F(PlasticMember, ShearLimitsAtTheirBounds)
{
    const CMember& m = Make();
    const double vd = m.GetPlasticShearForce() / kGamma;
    EXPECT_TRUE(m.IsShearBelowLimit(0.89999 * vd, kGamma));
    EXPECT_TRUE(m.IsShearBelowLimit(-0.89999 * vd, kGamma));
    EXPECT_FALSE(m.IsShearBelowLimit2(0.89999 * vd, kGamma));
    EXPECT_TRUE(m.IsShearBelowLimit2(0.89909001 * vd, kGamma));
    EXPECT_FALSE(m.IsShearBelowLimit(0.8999901 * vd, kGamma));
}

TEST_F(PlasticMember, UnsupportedKindHasNoCapacity)
{
    const CMember& m = Make(CS_KIND_T);
    double k1 = -1, k2 = -1, moment = -1;
    EXPECT_EQ(m.GetPlasticShearForce(), 0.0);
    EXPECT_EQ(m.GetPlasticUtilisation(0, 50.0, 10.0, -100.0, kGamma), 0.0);
    EXPECT_EQ(m.GetReducedPlasticMomentNV(0, 50.0, -100.0, 10.0, kGamma), 0.0);
    EXPECT_EQ(m.GetPlasticMomentInteraction(0, 0.0, -100.0, 10.0, kGamma), 0.0);
    EXPECT_EQ(m.GetReducedPlasticNormalForce(0, 0.0, 0.0, 10.0, kGamma), 0.0);
    EXPECT_EQ(m.GetFlangeSlenderness(), 0.0);
    EXPECT_EQ(m.GetWebSlenderness(0.0, false, kGamma), 0.0);
    m.GetPlasticLimitValuesEx(50.0, -100.0, 10.0, moment, k1, k2, kGamma);
    EXPECT_EQ(moment, 0.0);
    EXPECT_EQ(k1, 0.0);
    EXPECT_EQ(k2, 0.0);
}

// The moment that a state reaches on its interaction when M and N grow in
// proportion lies on the surface: the utilisation there is 1.
TEST_F(PlasticMember, LimitMomentOnARayHasUtilisationOne)
{
    struct Case
    {
        int sectionKind;
        double angle;
        int relation;
        double ratio; // N/M in 1/m
        double v;     // share of V_d
    };
    const double q = Pi() / 2.0;
    const Case cases[] = {
        {CS_KIND_I, 0.0, 0, -0.5, 0.0},  // quadratic branch (N in the web)
        {CS_KIND_I, 0.0, 0, -20.0, 0.0}, // linear branch
        {CS_KIND_I, 0.0, 0, 8.0, 0.5},   // with shear
        {CS_KIND_I, 0.0, 1, -3.0, 0.7},  {CS_KIND_I, 0.0, 4, -6.0, 0.0},
        {CS_KIND_I, 0.0, 3, -30.0, 0.0}, // bilinear table, second row
        {CS_KIND_I, q, 0, -1.0, 0.0},    // weak axis, N in the web
        {CS_KIND_I, q, 0, -40.0, 0.3},   // weak axis, flanges take N
        {CS_KIND_I, q, 1, 25.0, 0.0},    {CS_KIND_RH, 0.0, 0, -12.0, 0.2},
        {CS_KIND_RH, q, 0, -2.0, 0.0},   {CS_KIND_RH, q, 0, -60.0, 0.0},
    };
    for (const Case& c : cases)
    {
        const CMember& m = Make(c.sectionKind, c.angle);
        const double vd = m.GetPlasticShearForce() / kGamma;
        for (const double sign : {1.0, -1.0})
        {
            const double moment = sign * 20.0, n = c.ratio * moment, v = c.v * vd;
            const double limit = m.GetReducedPlasticMomentNV(c.relation, moment, n, v, kGamma);
            // The nonlinear relations and the weak axis sign the limit like
            // M; the bilinear and linear ones give its magnitude.
            if (c.relation <= 1 || c.angle != 0.0)
                EXPECT_GT(limit * moment, 0.0) << "signed like M";
            else
                EXPECT_GT(limit, 0.0) << "magnitude";
            const double lm = std::copysign(limit, moment);
            const double u = m.GetPlasticUtilisation(c.relation, lm, v, c.ratio * lm, kGamma);
            EXPECT_NEAR(u, 1.0, 1e-9)
                << c.sectionKind << " " << c.angle << " " << c.relation << " " << c.ratio << " " << sign;
        }
    }
}

TEST_F(PlasticMember, WeakAxisUtilisationIsContinuousBeyondTheWebShare)
{
    const CMember& m = Make(CS_KIND_I, Pi() / 2.0);
    const double ap = 2.0 * kB * kTf + kAw, npl = ap * kFy / kGamma, w = kAw / ap;
    const double mpl = (1.0 - w) / 4.0 * kB * npl;
    EXPECT_NEAR(m.GetPlasticMomentInteraction(0, 0.0, 0.0, 0.0, kGamma), mpl, 1e-9);
    const double moment = 0.3 * mpl;
    const double below = m.GetPlasticUtilisation(0, moment, 0.0, -(w - 1e-9) * npl, kGamma);
    const double above = m.GetPlasticUtilisation(0, moment, 0.0, -(w + 1e-9) * npl, kGamma);
    EXPECT_NEAR(below, 0.3, 1e-9);
    EXPECT_NEAR(above, below, 1e-6);
    // The whole section in compression is exhausted.
    EXPECT_NEAR(m.GetPlasticUtilisation(0, 0.0, 0.0, -npl, kGamma), 1.0, 1e-12);
    EXPECT_NEAR(m.GetPlasticUtilisation(0, 0.0, 0.0, npl, kGamma), 1.0, 1e-12);
}

TEST_F(PlasticMember, NormalForceCoefficientInsideAndBeyondTheWebShare)
{
    const CMember& m = Make();
    const double npl = kA * kFy, w = kAw / kA; // no gamma in the coefficients
    double k1 = 0.0, k2 = 0.0;
    const double inside = 0.5 * w * npl;
    m.GetPlasticLimitValues(30.0, inside, 0.0, k1, k2, kGamma);
    EXPECT_NEAR(k2, inside * kHf / (2.0 * kFy * kAw), 1e-12);
    EXPECT_EQ(k1, 0.0);
    m.GetPlasticLimitValues(30.0, 2.0 * w * npl, 0.0, k1, k2, kGamma);
    EXPECT_NEAR(k2, kHf / 2.0, 1e-12);
    // Opposite signs of M and N make k2 negative, of M and V k1.
    m.GetPlasticLimitValues(30.0, -2.0 * w * npl, -0.3 * Vd(), k1, k2, kGamma);
    EXPECT_NEAR(k2, -kHf / 2.0, 1e-12);
    EXPECT_LT(k1, 0.0);
    m.GetPlasticLimitValues(-30.0, -2.0 * w * npl, -0.3 * Vd(), k1, k2, kGamma);
    EXPECT_NEAR(k2, kHf / 2.0, 1e-12);
    EXPECT_GT(k1, 0.0);
}

TEST_F(PlasticMember, LimitStateOnTheRayWithoutShear)
{
    const CMember& m = Make();
    const double moment = 25.0, n = -0.4 * moment; // N inside the web share at the limit
    double limitMoment = 0.0, k1 = -1.0, k2 = 0.0;
    m.GetPlasticLimitValuesEx(moment, n, 0.0, limitMoment, k1, k2, kGamma);
    EXPECT_EQ(k1, 0.0);
    // The coefficients are formed without gamma: the limit state lies on the
    // interaction of gamma 1. Recover M_lim from the returned moment.
    // moment = M_lim + |N_lim| k2 with N_lim = 0.4 M_lim and k2 = -N_lim h_f/(2 fy Aw)
    // (negative: M and N have opposite signs), so moment = M_lim - c M_lim².
    const double c = 0.4 * 0.4 * kHf / (2.0 * kFy * kAw);
    const double mlim = (1.0 - std::sqrt(1.0 - 4.0 * c * limitMoment)) / (2.0 * c);
    EXPECT_NEAR(m.GetPlasticUtilisation(0, mlim, 0.0, -0.4 * mlim, 1.0), 1.0, 1e-9);
    EXPECT_LT(k2, 0.0);
}

TEST_F(PlasticMember, ActualSlendernessRatios)
{
    const CMember& m = Make();
    EXPECT_NEAR(m.GetFlangeSlenderness(), (kB / 2.0 - kR - kTw / 2.0) / kTf, 1e-12);
    EXPECT_NEAR(m.GetWebSlenderness(0.0, false, kGamma), kHRed / kTw, 1e-12);
    const double s = std::sqrt(1.0 - 0.25);
    EXPECT_NEAR(m.GetWebSlenderness(0.5 * Vd(), false, kGamma), kHRed / (kTw * s), 1e-9);
    EXPECT_NEAR(m.GetWebSlenderness(0.5 * Vd(), true, kGamma), kHRed / kTw, 1e-12);
    EXPECT_EQ(m.GetWebSlenderness(0.89999 * Vd(), false, kGamma), -100.0);
    const CMember& rh = Make(CS_KIND_RH);
    EXPECT_NEAR(rh.GetFlangeSlenderness(), (kB - 2.0 * kTw) / kTf, 1e-12);
    EXPECT_NEAR(rh.GetWebSlenderness(0.0, true, kGamma), (kH - 2.0 * kTf) / kTw, 1e-12);
}

TEST_F(PlasticMember, PlasticPlasticLimits)
{
    const CMember& m = Make();
    const double npl = kA * kFy / kGamma, w = kAw / kA;
    // Pure bending: half the web in compression, alpha = 1/2.
    EXPECT_NEAR(m.GetHingeWebSlendernessLimit(50.0, 0.0, 0.0, kGamma), 64.0, 1e-9);
    // Beyond the web share under compression the web is wholly compressed;
    // under tension no limit applies.
    EXPECT_NEAR(m.GetHingeWebSlendernessLimit(10.0, -1.5 * w * npl, 0.0, kGamma), 32.0, 1e-9);
    EXPECT_EQ(m.GetHingeWebSlendernessLimit(10.0, 1.5 * w * npl, 0.0, kGamma), 1e6);
    EXPECT_EQ(m.GetHingeWebSlendernessLimit(10.0, 0.0, 0.9 * Vd(), kGamma), -100.0);
    EXPECT_NEAR(m.GetHingeFlangeSlendernessLimit(50.0, 0.0, kGamma), 9.0, 1e-12);
    // A weaker steel allows more: sqrt(240/(fy in N/mm²)).
    steel.SetFy(360000.0);
    EXPECT_NEAR(m.GetHingeFlangeSlendernessLimit(50.0, 0.0, kGamma), 9.0 * std::sqrt(240.0 / 360.0), 1e-12);
    steel.SetFy(kFy);
    EXPECT_TRUE(m.IsHingeWebSlendernessOk(50.0, 0.0, 0.0, kGamma));
    EXPECT_TRUE(m.IsHingeFlangeSlendernessOk(50.0, 0.0, kGamma));
    // High shear under some tension: the compressed share of the web is
    // small, so only the shear thresholds (0.89999 and 0.899 V_d) decide.
    const double tension = 0.1 * npl;
    EXPECT_FALSE(m.IsHingeWebSlendernessOk(50.0, tension, 0.89999 * Vd(), kGamma));
    EXPECT_TRUE(m.IsHingeWebSlendernessOk(50.0, tension, 0.8995 * Vd(), kGamma));
    EXPECT_FALSE(m.IsHingeWebSlendernessOkTol(50.0, tension, 0.8995 * Vd(), kGamma));
    EXPECT_TRUE(m.IsHingeWebSlendernessOkTol(50.0, tension, 0.898 * Vd(), kGamma));
    // Without the tension the shear-reduced web is too slender: d/(tw s) > 64.
    EXPECT_FALSE(m.IsHingeWebSlendernessOk(50.0, 0.0, 0.8995 * Vd(), kGamma));
}

TEST_F(PlasticMember, ElasticLimitsFollowTheDinPlateFormulas)
{
    const CMember& m = Make();
    const double root = std::sqrt(240.0 / (240.0 * kGamma)); // stresses below fy count as fy
    // Pure bending: psi = -1 for the web, the outstand at the governing stress.
    EXPECT_NEAR(m.GetWebSlendernessLimit(20.0, 0.0, 0.0, true, kGamma),
                std::sqrt(7.81 + 6.29 + 9.78) * 27.1 * root, 1e-9);
    EXPECT_NEAR(m.GetFlangeSlendernessLimit(20.0, 0.0, true, kGamma), 12.9 * root, 1e-9);
    // Uniform compression: psi = 1.
    EXPECT_NEAR(m.GetWebSlendernessLimit(0.0, -100.0, 0.0, true, kGamma),
                std::sqrt(8.2 / 2.05) * (1.0 - 0.278 - 0.025) * 27.1 * root, 1e-9);
    // Tension everywhere: no limit.
    EXPECT_EQ(m.GetWebSlendernessLimit(0.0, 100.0, 0.0, true, kGamma), 1e6);
    EXPECT_EQ(m.GetFlangeSlendernessLimit(0.0, 100.0, true, kGamma), 1e6);
    // Elastic-plastic beyond the elastic range takes the plastic constants.
    const double beyond = 1.2 * kFy / kGamma * 2.0 * kIy / kH; // M above the elastic moment
    EXPECT_NEAR(m.GetFlangeSlendernessLimit(beyond, 0.0, false, kGamma), 11.0, 1e-12);
    EXPECT_NEAR(m.GetWebSlendernessLimit(beyond, 0.0, 0.0, false, kGamma), 74.0, 1e-9);
    EXPECT_EQ(m.GetWebSlendernessLimit(beyond, 0.0, 0.9 * Vd(), false, kGamma), 0.0);
    EXPECT_TRUE(m.IsWebSlendernessOk(20.0, 0.0, 0.0, true, kGamma));
    EXPECT_TRUE(m.IsFlangeSlendernessOk(20.0, 0.0, true, kGamma));
    EXPECT_TRUE(m.IsFlangeSlendernessOkTol(beyond, 0.0, false, kGamma));
}

TEST_F(PlasticMember, ElasticRangeAndTenPercentTests)
{
    const double limit = kFy / kGamma / 10000.0;
    EXPECT_TRUE(CMember::IsWithinCapacity(limit, -limit, kFy, kGamma, false, false));
    EXPECT_FALSE(CMember::IsWithinCapacity(limit, 0.0, kFy, kGamma, true, false));
    EXPECT_TRUE(CMember::IsWithinCapacity(0.999 * limit, 0.0, kFy, kGamma, true, false));
    EXPECT_TRUE(CMember::IsWithinCapacity(10.0 * limit, 0.0, kFy, kGamma, false, true));
    const CMember& m = Make();
    EXPECT_TRUE(m.IsWithinTenPercent(110.0, 100.0));
    EXPECT_TRUE(m.IsWithinTenPercent(-90.0, 100.0));
    EXPECT_FALSE(m.IsWithinTenPercent(111.0, -100.0));
}
