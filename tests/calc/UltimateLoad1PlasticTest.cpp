// The first-order ultimate-load run by plastic hinges (P-P) against the
// collapse loads worked out by hand, and runs interrupted (hinge by hinge,
// cancelled) and continued to the uninterrupted result.

#include "UltimateLoadFixture.h"

#include "calc/CalcUltimateLoad1.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using ul::Beam;

namespace
{
void ExpectWithin(double actual, double expected, double rel, const char* what)
{
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

unsigned MomentHinges(const IQSystemULR1& step)
{
    return step.GetSystem()->GetMomentPlasticHingeCount();
}

const IQSystemULR1& Last(const IQUltimateLoadR1& r)
{
    return *r.GetSystemUL(static_cast<int>(r.GetSystemULCount()) - 1);
}
} // namespace

// Both ends of a fixed beam become plastic at qL²/12 = Mpl, the span at
// collapse, q = 16 Mpl / L².
TEST(UltimateLoadPP, FixedBeamUnderUniformLoadFormsEndHingesThenAMechanism)
{
    const double L = 6.0, q = 10.0;
    Beam b(L);
    b.Support(0, 1, 1, 1);
    b.Support(1, 1, 1, 1);
    b.Uniform(0, q);
    const IQUltimateLoadR1& r = *b.lc->GetULR1(ul::PlasticOptions());
    EXPECT_EQ(r.GetState(), 10);
    ASSERT_GE(r.GetSystemULCount(), 3u);
    EXPECT_EQ(r.GetSystemUL(0)->GetLoadFactor(), 1.0);
    EXPECT_EQ(MomentHinges(*r.GetSystemUL(0)), 0u);
    const IQSystemULR1& first = *r.GetSystemUL(1);
    ExpectWithin(first.GetLoadFactor(), 12.0 * ul::Mpl() / (q * L * L), 0.002, "first hinges");
    EXPECT_EQ(MomentHinges(first), 2u);
    EXPECT_EQ(first.GetPlasticHingeR1Count(), 2u);
    ExpectWithin(Last(r).GetLoadFactor(), 16.0 * ul::Mpl() / (q * L * L), 0.002, "collapse");
    EXPECT_EQ(MomentHinges(Last(r)), 3u);
    // The user's model is left as it was.
    EXPECT_EQ(b.sys.GetMomentPlasticHingeCount(), 0u);
    EXPECT_EQ(b.sys.GetNodeCount(), 2u);
    ASSERT_NE(r.GetInitialSystem(), nullptr);
    EXPECT_EQ(r.GetInitialSystem()->GetMomentPlasticHingeCount(), 0u);
}

// Propped cantilever under a central load: the fixed end yields at
// 3PL/16 = Mpl, collapse at P = 6 Mpl / L with the second hinge under the load.
TEST(UltimateLoadPP, ProppedCantileverUnderCentralLoad)
{
    const double L = 6.0, P = 100.0;
    Beam b(L);
    b.Support(0, 1, 1, 1);
    b.Support(1, 0, 1, 0);
    b.Point(0, L / 2.0, P);
    const IQUltimateLoadR1& r = *b.lc->GetULR1(ul::PlasticOptions());
    EXPECT_EQ(r.GetState(), 10);
    ASSERT_GE(r.GetSystemULCount(), 3u);
    ExpectWithin(r.GetSystemUL(1)->GetLoadFactor(), 16.0 * ul::Mpl() / (3.0 * P * L), 0.002, "first hinge");
    EXPECT_EQ(MomentHinges(*r.GetSystemUL(1)), 1u);
    ExpectWithin(Last(r).GetLoadFactor(), 6.0 * ul::Mpl() / (P * L), 0.002, "collapse");
    EXPECT_EQ(MomentHinges(Last(r)), 2u);
}

namespace
{
struct RunSummary
{
    int state = 0;
    double factor = 0.0;
    unsigned hinges = 0;
};

RunSummary Summary(const IQUltimateLoadR1& r)
{
    return {r.GetState(), Last(r).GetLoadFactor(), MomentHinges(Last(r))};
}

// The fixed beam of above, split in two members so that the span hinge
// falls on a node.
struct FixedBeam : Beam
{
    FixedBeam() : Beam(6.0, 2, 10)
    {
        Support(0, 1, 1, 1);
        Support(2, 1, 1, 1);
        Uniform(0, 10.0);
        Uniform(1, 10.0);
    }
};
} // namespace

TEST(UltimateLoadContinue, HingeByHingeReachesTheUninterruptedResult)
{
    FixedBeam whole;
    const RunSummary expected = Summary(*whole.lc->GetULR1(ul::PlasticOptions()));
    ASSERT_EQ(expected.state, 10);

    FixedBeam stepped;
    CUL_Prop o = ul::PlasticOptions();
    o.SetHingeToHinge(true);
    const IQUltimateLoadR1* r = stepped.lc->GetULR1(o);
    std::vector<unsigned> counts{r->GetSystemULCount()};
    for (int i = 0; i < 10 && r->GetState() == 21; ++i)
    {
        r = stepped.lc->GetULR1(o);
        counts.push_back(r->GetSystemULCount());
    }
    ASSERT_GE(counts.size(), 2u);
    EXPECT_LT(counts.front(), counts.back()); // each request added a hinge step
    const RunSummary got = Summary(*r);
    EXPECT_EQ(got.state, expected.state);
    EXPECT_EQ(got.hinges, expected.hinges);
    ExpectWithin(got.factor, expected.factor, 1e-4, "collapse factor");
    EXPECT_TRUE(r->GetProp().IsFirstOrderFinished());
}

TEST(UltimateLoadContinue, CancelledRunsContinueToTheUninterruptedResult)
{
    FixedBeam whole;
    const RunSummary expected = Summary(*whole.lc->GetULR1(ul::PlasticOptions()));

    for (int cancelAt : {1, 3, 8})
    {
        FixedBeam b;
        ul::CancellingObserver observer;
        observer.cancelAtPoll = cancelAt;
        ASSERT_TRUE(b.sys.AttachULObserver(&observer));
        const CUL_Prop o = ul::PlasticOptions();
        const IQUltimateLoadR1* r = b.lc->GetULR1(o);
        EXPECT_EQ(r->GetState(), 20) << cancelAt;
        EXPECT_GT(r->GetSystemULCount(), 0u);
        int requests = 1;
        while (r->GetState() == 20 && requests < 20)
        {
            // "Continue": the user clears the cancel and asks again.
            observer.cancelled = false;
            observer.cancelAtPoll = observer.polls + cancelAt + 1;
            r = b.lc->GetULR1(o);
            ++requests;
        }
        const RunSummary got = Summary(*r);
        EXPECT_EQ(got.state, expected.state) << cancelAt;
        EXPECT_EQ(got.hinges, expected.hinges) << cancelAt;
        ExpectWithin(got.factor, expected.factor, 1e-4, "collapse factor");
        EXPECT_GT(observer.notifications, 0);
        EXPECT_TRUE(observer.sawStepStructure);
        b.sys.DetachULObserver();
    }
}

TEST(UltimateLoadContinue, ARestartDiscardsTheCancelledSteps)
{
    FixedBeam b;
    ul::CancellingObserver observer;
    observer.cancelAtPoll = 2;
    b.sys.AttachULObserver(&observer);
    CUL_Prop o = ul::PlasticOptions();
    ASSERT_EQ(b.lc->GetULR1(o)->GetState(), 20);
    b.sys.DetachULObserver();
    o.SetRestart(true);
    const IQUltimateLoadR1& r = *b.lc->GetULR1(o);
    EXPECT_EQ(r.GetState(), 10);
    EXPECT_EQ(r.GetSystemUL(0)->GetLoadFactor(), 1.0);
}


namespace
{
struct VariantCase
{
    const char* what;
    void (*change)(CUL_Prop&);
};

class UltimateLoadVariants : public ::testing::TestWithParam<VariantCase>
{
};
} // namespace

// Without normal force (and with the shear ignored) the hinge-moment
// iteration, eccentric hinges and the checks of rotation capacity and
// width-to-thickness ratios change nothing of the fixed beam's collapse.
TEST_P(UltimateLoadVariants, KeepTheFixedBeamCollapse)
{
    const double L = 6.0, q = 10.0;
    Beam b(L);
    b.Support(0, 1, 1, 1);
    b.Support(1, 1, 1, 1);
    b.Uniform(0, q);
    CUL_Prop o = ul::PlasticOptions();
    GetParam().change(o);
    const IQUltimateLoadR1& r = *b.lc->GetULR1(o);
    EXPECT_EQ(r.GetState(), 10) << GetParam().what;
    ASSERT_GE(r.GetSystemULCount(), 3u);
    ExpectWithin(Last(r).GetLoadFactor(), 16.0 * ul::Mpl() / (q * L * L), 0.002, GetParam().what);
    EXPECT_EQ(MomentHinges(Last(r)), 3u) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Options, UltimateLoadVariants,
    ::testing::Values(VariantCase{"hinge-moment iteration",
                                  [](CUL_Prop& o)
                                  {
                                      o.SetHingeIteration(0);
                                      o.SetMaxHingeIterations(5);
                                  }},
                      VariantCase{"eccentric hinges", [](CUL_Prop& o) { o.SetHingeEccentricity(1); }},
                      VariantCase{"rotation capacity checked", [](CUL_Prop& o) { o.SetRotationCheck(0); }},
                      VariantCase{"slenderness of hinges and sections checked",
                                  [](CUL_Prop& o) { o.SetSlendernessCheck(CUL_Prop::SLENDER_BOTH); }}));
