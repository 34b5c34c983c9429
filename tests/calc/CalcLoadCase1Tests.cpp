#include "CalcFixture.h"
#include "results/StatusText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

namespace
{
constexpr SupportRestraintKind O = kRestraintFree;
constexpr SupportRestraintKind X = kRestraintFixed;
constexpr SupportRestraintKind S = kRestraintElastic;

// Closed forms against a linear solution of a well-conditioned system.
constexpr double kRel = 1e-9;
constexpr double EI = CTestFrame::EI;

void ExpectRel(double actual, double expected, double rel = kRel)
{
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << "expected " << expected;
}

// Simply supported beam 0-1 of length L: pinned at 0, roller in Z at 1.
struct SimpleBeam
{
    explicit SimpleBeam(double L, double rollerAngle = 0.0)
    {
        f.AddNode(0, 0), f.AddNode(L, 0);
        f.AddMember(0, 1, 4);
        f.AddSupport(0, X, X, O);
        f.AddSupport(1, O, X, O, rollerAngle);
    }
    CTestFrame f;
    CTestLoadCase lc{&f};
};

TEST(FirstOrder, SimpleBeamUniformLoad)
{
    const double L = 6.0, q = 10.0;
    SimpleBeam b(L);
    b.lc.Add(std::make_unique<CTestUniformML>(b.f.Member(0), q));
    const CLoadCaseR1& r = b.lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    const IQSampleR1* mid = SampleAt(r.GetMemberR1(0), L / 2);
    ASSERT_NE(mid, nullptr);
    ExpectRel(mid->GetM(), q * L * L / 8);
    ExpectRel(mid->GetW(), 5 * q * L * L * L * L / (384 * EI));
    EXPECT_NEAR(mid->GetQ(), 0.0, 1e-9 * q * L);
    ExpectRel(r.GetNodeR1(0)->GetPhi(), -q * L * L * L / (24 * EI));
    ExpectRel(r.GetNodeR1(1)->GetPhi(), q * L * L * L / (24 * EI));
    // The structure presses on its supports with half the load each.
    ExpectRel(r.GetSupportR1(0)->GetQ(), q * L / 2);
    ExpectRel(r.GetSupportR1(1)->GetQ(), q * L / 2);
    EXPECT_NEAR(r.GetSupportR1(0)->GetN(), 0.0, 1e-9 * q * L);
    // The end of the stepping meets the support: M(L) = 0.
    EXPECT_NEAR(SampleAt(r.GetMemberR1(0), L)->GetM(), 0.0, 1e-9 * q * L * L);
    ExpectRel(r.GetMaxM(), q * L * L / 8);
}

TEST(FirstOrder, SimpleBeamPointLoadMakesAJumpSample)
{
    const double L = 8.0, P = 30.0;
    SimpleBeam b(L);
    b.lc.Add(std::make_unique<CTestPointML>(b.f.Member(0), L / 2, P));
    const CLoadCaseR1& r = b.lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    const IQMemberR1* m = r.GetMemberR1(0);
    const double xs[] = {0, L / 4, L / 2, L / 2, 3 * L / 4, L};
    ASSERT_EQ(m->GetSampleCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m->GetSample(i)->GetX(), xs[i], 1e-12);
    const IQSampleR1* left = m->GetSample(2);
    const IQSampleR1* right = m->GetSample(3);
    ExpectRel(left->GetQ(), P / 2);
    ExpectRel(right->GetQ(), -P / 2);
    ExpectRel(left->GetM(), P * L / 4);
    ExpectRel(right->GetM(), P * L / 4);
    ExpectRel(left->GetW(), P * L * L * L / (48 * EI));
}

TEST(FirstOrder, CantileverWithTipLoadAndLoadFactor)
{
    const double L = 3.0, P = 12.0;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(L, 0);
    f.AddMember(0, 1, 2);
    f.AddSupport(0, X, X, X);
    CTestLoadCase lc(&f);
    lc.Add(std::make_unique<CTestConNL>(f.GetNode(1), 0.0, P, 0.0));

    for (double factor : {1.0, 2.0})
    {
        const CLoadCaseR1& r = lc.R1(factor);
        ASSERT_EQ(r.GetStatus(), 0);
        EXPECT_EQ(r.GetLoadFactor(), factor);
        const double p = factor * P;
        ExpectRel(r.GetNodeR1(1)->GetW(), p * L * L * L / (3 * EI));
        ExpectRel(r.GetNodeR1(1)->GetPhi(), -p * L * L / (2 * EI));
        ExpectRel(r.GetSupportR1(0)->GetQ(), p);
        ExpectRel(std::fabs(r.GetSupportR1(0)->GetM()), p * L);
        ExpectRel(SampleAt(r.GetMemberR1(0), 0.0)->GetM(), -p * L);
        ExpectRel(SampleAt(r.GetMemberR1(0), L / 2)->GetM(), -p * L / 2);
    }
}

TEST(FirstOrder, TwoSpanContinuousBeamMiddleSupportMoment)
{
    const double L = 5.0, q = 8.0;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(L, 0), f.AddNode(2 * L, 0);
    f.AddMember(0, 1), f.AddMember(1, 2);
    f.AddSupport(0, X, X, O);
    f.AddSupport(1, O, X, O);
    f.AddSupport(2, O, X, O);
    CTestLoadCase lc(&f);
    lc.Add(std::make_unique<CTestUniformML>(f.Member(0), q));
    lc.Add(std::make_unique<CTestUniformML>(f.Member(1), q));
    const CLoadCaseR1& r = lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(SampleAt(r.GetMemberR1(0), L)->GetM(), -q * L * L / 8);
    ExpectRel(SampleAt(r.GetMemberR1(1), 0.0)->GetM(), -q * L * L / 8);
    ExpectRel(r.GetSupportR1(1)->GetQ(), 5 * q * L / 4);
    ExpectRel(r.GetSupportR1(0)->GetQ(), 3 * q * L / 8);
    EXPECT_NEAR(r.GetNodeR1(1)->GetPhi(), 0.0, 1e-9 * q * L * L * L / EI);
}

TEST(FirstOrder, FixedBasePortalFrameSway)
{
    // Columns 0-1 and 3-2 of height h, beam 1-2 of span b; nearly rigid in
    // their axes, so the slope-deflection result holds.
    const double h = 4.0, b = 6.0, H = 20.0;
    CTestFrame f;
    CCrossSection* cs = f.AddSection(1e3, CTestFrame::Iy);
    f.AddNode(0, 0), f.AddNode(0, -h), f.AddNode(b, -h), f.AddNode(b, 0);
    f.AddMember(0, 1, 4, cs), f.AddMember(1, 2, 4, cs), f.AddMember(2, 3, 4, cs);
    f.AddSupport(0, X, X, X);
    f.AddSupport(3, X, X, X);
    CTestLoadCase lc(&f);
    lc.Add(std::make_unique<CTestConNL>(f.GetNode(1), H, 0.0, 0.0));
    const CLoadCaseR1& r = lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    const double kc = EI / h, kb = EI / b;
    const double sway = H * h * h * (2 * kc + 3 * kb) / (12 * kc * (kc + 6 * kb));
    constexpr double kAxialRel = 1e-6;  // axial shortening left out of the closed form
    ExpectRel(r.GetNodeR1(1)->GetU(), sway, kAxialRel);
    ExpectRel(r.GetNodeR1(2)->GetU(), sway, kAxialRel);
    ExpectRel(r.GetSupportR1(0)->GetN() + r.GetSupportR1(1)->GetN(), H);
}

TEST(FirstOrder, MomentHingeFromALinkage)
{
    // Fixed-fixed beam with a hinge at midspan (two nodes linked in X and
    // Z), loaded at the hinge: two cantilevers sharing the load.
    const double L = 6.0, P = 10.0;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(L / 2, 0), f.AddNode(L / 2, 0), f.AddNode(L, 0);
    f.AddMember(0, 1), f.AddMember(2, 3);
    f.AddLinkage(1, 2, X, X, O);
    f.AddSupport(0, X, X, X);
    f.AddSupport(3, X, X, X);
    CTestLoadCase lc(&f);
    lc.Add(std::make_unique<CTestConNL>(f.GetNode(1), 0.0, P, 0.0));
    const CLoadCaseR1& r = lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    const double a = L / 2;
    ExpectRel(r.GetNodeR1(1)->GetW(), (P / 2) * a * a * a / (3 * EI));
    ExpectRel(r.GetNodeR1(2)->GetW(), (P / 2) * a * a * a / (3 * EI));
    EXPECT_NEAR(SampleAt(r.GetMemberR1(0), a)->GetM(), 0.0, 1e-9 * P * L);
    ExpectRel(std::fabs(r.GetSupportR1(0)->GetM()), P * a / 2);
}

TEST(FirstOrder, TwoBarTrussCarriesItsLoadAxially)
{
    // Two bars pinned at their bases and joined by a hinge at the apex
    // (two nodes linked in X and Z): a pure truss. Under a vertical apex
    // load P each bar carries N = -P / (2 sin a) and the apex sinks by
    // P L / (2 EA sin^2 a); the bars carry no moment.
    const double a = 3.0, h = 4.0, P = 50.0;
    const double L = std::hypot(a, h), sinA = h / L;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(a, -h), f.AddNode(a, -h), f.AddNode(2 * a, 0);
    f.AddMember(0, 1), f.AddMember(3, 2);
    f.AddLinkage(1, 2, X, X, O);
    f.AddSupport(0, X, X, O);
    f.AddSupport(3, X, X, O);
    CTestLoadCase lc(&f);
    lc.Add(std::make_unique<CTestConNL>(f.GetNode(1), 0.0, P, 0.0));
    const CLoadCaseR1& r = lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(r.GetNodeR1(1)->GetW(), P * L / (2 * CTestFrame::EA * sinA * sinA));
    EXPECT_NEAR(r.GetNodeR1(1)->GetU(), 0.0, 1e-12);
    for (int m = 0; m < 2; ++m)
        for (double x : {0.0, L / 2, L})
        {
            const IQSampleR1* s = SampleAt(r.GetMemberR1(m), x);
            ASSERT_NE(s, nullptr);
            ExpectRel(s->GetN(), -P / (2 * sinA));
            EXPECT_NEAR(s->GetM(), 0.0, 1e-9 * P * L);
        }
}

TEST(FirstOrder, InclinedRollerReportsAlongItsAxes)
{
    const double L = 6.0, q = 10.0, alpha = std::acos(-1.0) / 6;  // 30 degrees
    SimpleBeam b(L, alpha);
    b.lc.Add(std::make_unique<CTestUniformML>(b.f.Member(0), q));
    const CLoadCaseR1& r = b.lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    // The roller pushes only along its own z axis: its reaction carries the
    // vertical share and a horizontal thrust that loads the member axially.
    ExpectRel(std::fabs(r.GetSupportR1(1)->GetQ()), q * L / (2 * std::cos(alpha)));
    EXPECT_EQ(r.GetSupportR1(1)->GetN(), 0.0);
    ExpectRel(std::fabs(SampleAt(r.GetMemberR1(0), L / 2)->GetN()), q * L / 2 * std::tan(alpha));
    ExpectRel(SampleAt(r.GetMemberR1(0), L / 2)->GetM(), q * L * L / 8);
    EXPECT_NEAR(r.GetNodeR1(1)->GetW(), 0.0, 1e-15);
}

TEST(FirstOrder, SettlementsOfFixedAndSpringSupports)
{
    const double L = 4.0, d = 0.01, k = 1000.0;
    // Fixed support settles: a statically determinate beam follows rigidly.
    {
        SimpleBeam b(L);
        b.lc.Add(std::make_unique<CTestSettlement>(b.f.GetSupport(1), 0.0, d, 0.0));
        const CLoadCaseR1& r = b.lc.R1();
        ASSERT_EQ(r.GetStatus(), 0);
        EXPECT_EQ(r.GetDisplacement(static_cast<int>(b.f.State().GetNodeDof(1, 1))), d);
        ExpectRel(r.GetNodeR1(0)->GetPhi(), -d / L);
        EXPECT_NEAR(SampleAt(r.GetMemberR1(0), L / 2)->GetM(), 0.0, 1e-9);
    }
    // Spring support under a cantilever tip settles by d.
    {
        CTestFrame f;
        f.AddNode(0, 0), f.AddNode(L, 0);
        f.AddMember(0, 1);
        f.AddSupport(0, X, X, X);
        f.AddSupport(1, O, S, O, 0.0, 0.0, k);
        CTestLoadCase lc(&f);
        lc.Add(std::make_unique<CTestSettlement>(f.GetSupport(1), 0.0, d, 0.0));
        const CLoadCaseR1& r = lc.R1();
        ASSERT_EQ(r.GetStatus(), 0);
        const double kb = 3 * EI / (L * L * L);
        const double w = k * d / (k + kb);
        ExpectRel(r.GetNodeR1(1)->GetW(), w);
        ExpectRel(r.GetSupportR1(1)->GetQ(), k * w - k * d);
        ExpectRel(r.GetLoadVector()(f.State().GetNodeDof(1, 1), 0), k * d);
    }
}

TEST(FirstOrder, LinkageLoadActsBetweenTheLinkedNodes)
{
    const double k = 2000.0, P = 5.0;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(0, 0);
    f.AddSupport(0, X, X, X);
    f.AddSupport(1, O, X, X);
    const int link = f.AddLinkage(0, 1, S, O, O, k);
    CTestLoadCase lc(&f);
    lc.Add(std::make_unique<CTestConLL>(f.GetLinkage(link), P, 0.0, 0.0));
    const CLoadCaseR1& r = lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(r.GetNodeR1(1)->GetU(), P / k);
    EXPECT_EQ(r.GetNodeR1(0)->GetU(), 0.0);
}

// Beam 0-1 of length L whose supports both hold only Z: it slides in X.
struct SlidingBeam
{
    explicit SlidingBeam(double L)
    {
        slide.AddNode(0, 0), slide.AddNode(L, 0);
        slide.AddMember(0, 1);
        slide.AddSupport(0, O, X, O);
        slide.AddSupport(1, O, X, O);
    }
    CTestFrame slide;
    CTestLoadCase lc{&slide};
};

TEST(FirstOrder, MechanismShowsUnitDisplacements)
{
    const double L = 5.0;
    SlidingBeam b(L);
    CTestFrame& slide = b.slide;
    b.lc.Add(std::make_unique<CTestConNL>(slide.GetNode(0), 0.0, 10.0, 0.0));
    const CLoadCaseR1& r = b.lc.R1();

    ASSERT_EQ(r.GetStatus(), 1);
    EXPECT_NEAR(r.GetNodeR1(0)->GetU(), 1.0, 1e-12);
    EXPECT_NEAR(r.GetNodeR1(1)->GetU(), 1.0, 1e-12);
    EXPECT_NEAR(r.GetNodeR1(0)->GetW(), 0.0, 1e-12);
    EXPECT_NEAR(SampleAt(r.GetMemberR1(0), L / 2)->GetN(), 0.0, 1e-6);

    // The mechanism display of the structure shows the same picture.
    CLoadCaseR1 display;
    CCalcLoadCase1 calc(&slide, &display);
    EXPECT_EQ(display.GetStatus(), 0);
    EXPECT_NEAR(display.GetNodeR1(1)->GetU(), 1.0, 1e-12);
}

TEST(FirstOrder, StatusForMissingLoadsAndInvalidStructures)
{
    SimpleBeam empty(4.0);
    EXPECT_EQ(empty.lc.R1().GetStatus(), 3);

    CTestFrame noSupport;
    noSupport.AddNode(0, 0), noSupport.AddNode(4, 0);
    noSupport.AddMember(0, 1);
    CTestLoadCase lc1(&noSupport);
    lc1.Add(std::make_unique<CTestConNL>(noSupport.GetNode(1), 0, 1, 0));
    EXPECT_EQ(lc1.R1().GetStatus(), 2);

    CTestFrame zeroLength;
    zeroLength.AddNode(0, 0), zeroLength.AddNode(0, 0);
    zeroLength.AddMember(0, 1);
    zeroLength.AddSupport(0, X, X, X);
    CTestLoadCase lc2(&zeroLength);
    lc2.Add(std::make_unique<CTestConNL>(zeroLength.GetNode(1), 0, 1, 0));
    EXPECT_EQ(lc2.R1().GetStatus(), 2);
}

TEST(FirstOrder, InactiveMemberHasNoSamplesAndNoLoads)
{
    const double L = 6.0, q = 10.0;
    SimpleBeam b(L);
    b.f.AddNode(L, 3.0);
    b.f.AddMember(1, 2);
    b.f.Member(1)->Deactivate();
    b.f.AddSupport(2, X, X, X);
    b.lc.Add(std::make_unique<CTestUniformML>(b.f.Member(0), q));
    b.lc.Add(std::make_unique<CTestUniformML>(b.f.Member(1), 100 * q));
    const CLoadCaseR1& r = b.lc.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.GetMemberR1(1)->GetSampleCount(), 0);
    ExpectRel(SampleAt(r.GetMemberR1(0), L / 2)->GetM(), q * L * L / 8);
    ExpectRel(r.GetSupportR1(1)->GetQ(), q * L / 2);
}

// The loads of several members, given in mixed order and with a load on an
// inactive member between them, each act on their own member only: in the
// load vector and in the member's diagram.
TEST(FirstOrder, MemberLoadsInMixedOrderActOnTheirOwnMembers)
{
    const double L = 6.0, q = 10.0, P = 30.0, P2 = 12.0;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(L, 0);           // span A
    f.AddNode(0, 10.0), f.AddNode(L, 10.0);     // span B
    f.AddNode(0, 20.0), f.AddNode(L, 20.0);     // inactive member C
    f.AddMember(0, 1, 4), f.AddMember(2, 3, 6), f.AddMember(4, 5);
    f.AddSupport(0, X, X, O), f.AddSupport(1, O, X, O);
    f.AddSupport(2, X, X, O), f.AddSupport(3, O, X, O);
    f.AddSupport(4, X, X, X), f.AddSupport(5, X, X, X);
    f.Member(2)->Deactivate();
    CTestLoadCase lc(&f);
    lc.Add(std::make_unique<CTestUniformML>(f.Member(1), q));
    lc.Add(std::make_unique<CTestUniformML>(f.Member(2), 100 * q));
    lc.Add(std::make_unique<CTestPointML>(f.Member(0), L / 2, P));
    lc.Add(std::make_unique<CTestPointML>(f.Member(1), L / 3, P2));
    const CLoadCaseR1& r = lc.R1(1.5);

    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(SampleAt(r.GetMemberR1(0), L / 2)->GetM(), 1.5 * P * L / 4);
    ExpectRel(SampleAt(r.GetMemberR1(1), L / 2)->GetM(), 1.5 * (q * L * L / 8 + P2 * L / 6));
    EXPECT_NEAR(SampleAt(r.GetMemberR1(0), L)->GetM(), 0.0, 1e-9 * P * L);
    EXPECT_NEAR(SampleAt(r.GetMemberR1(1), L)->GetM(), 0.0, 1e-9 * P * L);
    ExpectRel(r.GetSupportR1(0)->GetQ(), 1.5 * P / 2);
    ExpectRel(r.GetSupportR1(2)->GetQ(), 1.5 * (q * L / 2 + 2 * P2 / 3));
    ExpectRel(r.GetSupportR1(3)->GetQ(), 1.5 * (q * L / 2 + P2 / 3));
    EXPECT_EQ(r.GetMemberR1(2)->GetSampleCount(), 0);
}

// A mechanism moves as a rigid body; a member load still enters its
// member's diagram, as on a member clamped at both ends.
TEST(FirstOrder, MechanismKeepsTheMemberLoadsInTheDiagrams)
{
    const double L = 5.0, q = 8.0;
    SlidingBeam b(L);
    b.lc.Add(std::make_unique<CTestUniformML>(b.slide.Member(0), q));
    const CLoadCaseR1& r = b.lc.R1();

    ASSERT_EQ(r.GetStatus(), 1);
    ExpectRel(std::fabs(SampleAt(r.GetMemberR1(0), L / 2)->GetM()), q * L * L / 24);
    ExpectRel(std::fabs(SampleAt(r.GetMemberR1(0), 0.0)->GetM()), q * L * L / 12);
    ExpectRel(std::fabs(SampleAt(r.GetMemberR1(0), 0.0)->GetQ()), q * L / 2);
}
// Whether every value a first-order result holds is a finite number.
bool AllValuesFinite(const CLoadCaseR1& r)
{
    auto finite = [](std::initializer_list<double> values) {
        for (double v : values)
            if (!std::isfinite(v))
                return false;
        return true;
    };
    bool ok = finite({r.GetMaxN(), r.GetMaxQ(), r.GetMaxM(), r.GetMaxU(), r.GetMaxW(), r.GetMaxPhi(), r.GetMinN(),
                      r.GetMinQ(), r.GetMinM(), r.GetMinU(), r.GetMinW(), r.GetMinPhi()});
    for (int i = 0; i < r.GetNodeCount(); ++i)
        if (const IQNodeR1* n = r.GetNodeR1(i))
            ok = ok && finite({n->GetU(), n->GetW(), n->GetPhi()});
    for (int i = 0; i < r.GetSupportCount(); ++i)
        if (const IQSupportR1* s = r.GetSupportR1(i))
            ok = ok && finite({s->GetN(), s->GetQ(), s->GetM()});
    for (int i = 0; i < r.GetMemberCount(); ++i)
    {
        const IQMemberR1* m = r.GetMemberR1(i);
        for (int k = 0; m != nullptr && k < m->GetSampleCount(); ++k)
        {
            const IQSampleR1* s = m->GetSample(k);
            ok = ok && finite({s->GetN(), s->GetQ(), s->GetM(), s->GetU(), s->GetW(), s->GetPhi()});
        }
    }
    return ok;
}

enum class OverflowFrame
{
    Cantilever,  // fixed at one end; at the other an axial force, a lateral force and a moment
    Beam,        // the same loads at the roller of a beam on a pin and a roller
    Mechanism    // a beam free to slide, under a distributed load in its diagram only
};

struct OverflowCase
{
    const char* name;
    OverflowFrame frame;
    double load;    // the size of the loads
    double factor;  // the load-case factor the results are asked for
    int status;
};

void PrintTo(const OverflowCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstOrderOverflow : public testing::TestWithParam<OverflowCase>
{
};

// Loads and a load-case factor whose product overflows end the analysis as
// an unstable member, the status of a relation without a finite value, and
// never leave inf or NaN in results that pass for valid ones (a mechanism's
// member diagrams included); the same frames at a sane factor keep theirs.
TEST_P(FirstOrderOverflow, EndsAsAnUnstableMemberWithoutPresentingValuesThatAreNoNumbers)
{
    const OverflowCase& c = GetParam();
    const double L = 4.0;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(L, 0);
    f.AddMember(0, 1, 4);
    switch (c.frame)
    {
    case OverflowFrame::Cantilever: f.AddSupport(0, X, X, X); break;
    case OverflowFrame::Beam:
        f.AddSupport(0, X, X, O);
        f.AddSupport(1, O, X, O);
        break;
    case OverflowFrame::Mechanism:
        f.AddSupport(0, O, X, O);
        f.AddSupport(1, O, X, O);
        break;
    }
    CTestLoadCase lc(&f);
    if (c.frame == OverflowFrame::Mechanism)
        lc.Add(std::make_unique<CTestUniformML>(f.Member(0), c.load));
    else
        lc.Add(std::make_unique<CTestConNL>(f.GetNode(1), -c.load, c.load, c.load));
    const CLoadCaseR1& r = lc.R1(c.factor);

    EXPECT_EQ(r.GetStatus(), c.status);
    const bool presented = r.GetStatus() == 0 || r.GetStatus() == 1;
    EXPECT_TRUE(!presented || AllValuesFinite(r))
        << "status " << r.GetStatus() << " presents values that are no finite numbers";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstOrderOverflow,
    testing::Values(OverflowCase{"CantileverLoad1e10Factor1e300", OverflowFrame::Cantilever, 1e10, 1e300,
                                 kLoadCase1StatusUnstableMember},
                    OverflowCase{"BeamLoad1e10Factor1e300", OverflowFrame::Beam, 1e10, 1e300,
                                 kLoadCase1StatusUnstableMember},
                    OverflowCase{"MechanismLoad1e10Factor1e300", OverflowFrame::Mechanism, 1e10, 1e300,
                                 kLoadCase1StatusUnstableMember},
                    OverflowCase{"CantileverLoad1e10Factor2", OverflowFrame::Cantilever, 1e10, 2.0, 0},
                    OverflowCase{"BeamLoad1e10Factor2", OverflowFrame::Beam, 1e10, 2.0, 0},
                    OverflowCase{"MechanismLoad1e10Factor2", OverflowFrame::Mechanism, 1e10, 2.0, 1}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });
}  // namespace
