// The first-order ultimate-load run of the elastic methods against the
// limit loads worked out by hand, and the states its start checks and
// limits end with.

#include "UltimateLoadFixture.h"

#include "calc/CalcUltimateLoad1.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using ul::Beam;

namespace
{
// Compares with a tolerance relative to the expected value's magnitude: with rel 0.002 and
// expected 5.0 the band is ±0.01, and an expected value of 0 demands exact equality.
void ExpectWithin(double actual, double expected, double rel, const char* what)
{
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

// Callers must first make sure the result holds at least one record, since this indexes the record
// at count − 1.
const IQSystemULR1& Last(const IQUltimateLoadR1& r)
{
    return *r.GetSystemUL(static_cast<int>(r.GetSystemULCount()) - 1);
}
} // namespace

namespace
{
// One elastic method, the state its run must end with, and the function giving the moment capacity
// that sets the limit load.
struct ElasticCase
{
    int method;
    int state;
    // The section capacity that limits the moment qL²/8.
    double (*capacity)();
};

// The moment at which the extreme fibre reaches fy, using the elastic modulus 2·Iy/h from the
// fixture.
double ElasticMoment()
{
    return ul::kFy * ul::Wel();
}

class UltimateLoadElastic : public ::testing::TestWithParam<ElasticCase>
{
};
} // namespace

// A simple beam under uniform load: E-E ends when the extreme fibre yields,
// E-P when the section is fully plastic, both at midspan.
TEST_P(UltimateLoadElastic, SimpleBeamEndsAtTheSectionLimit)
{
    const ElasticCase c = GetParam();
    const double L = 6.0, q = 10.0;
    Beam b(L);
    // Pin at the first node and vertical roller at the second make the beam statically
    // determinate, so the run reaches the section limit without redistribution.
    b.Support(0, 1, 1, 0);
    b.Support(1, 0, 1, 0);
    b.Uniform(0, q);
    const IQUltimateLoadR1& r = *b.lc->GetULR1(ul::PlasticOptions(c.method));
    EXPECT_EQ(r.GetState(), c.state);
    // Exactly two records are expected: the initial one at factor 1.0 and the one at the section
    // limit.
    ASSERT_EQ(r.GetSystemULCount(), 2u);
    EXPECT_EQ(r.GetSystemUL(0)->GetLoadFactor(), 1.0);
    const IQSystemULR1& end = *r.GetSystemUL(1);
    // The midspan moment under the unit load is qL²/8 = 10·36/8 = 45, so the limit factor is
    // capacity / 45.
    ExpectWithin(end.GetLoadFactor(), c.capacity() / (q * L * L / 8.0), 0.002, "limit load factor");
    // The elastic methods end at the section limit without inserting any moment hinge.
    EXPECT_EQ(end.GetSystem()->GetMomentPlasticHingeCount(), 0u);
    // One width-to-thickness result per member, on the ending record.
    const auto* step = dynamic_cast<const CSystemULR1*>(&end);
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->GetSlendRatioCount(), 1u);
    EXPECT_EQ(step->GetSlendRatio(0).GetMemberIndex(), 0);
    EXPECT_TRUE(r.GetProp().IsFirstOrderFinished());
}

// E-E must end with state 15 at fy·Wel, and E-P with state 16 at Mpl.
INSTANTIATE_TEST_SUITE_P(Methods, UltimateLoadElastic,
                         ::testing::Values(ElasticCase{CUL_Prop::METHOD_EE, 15, &ElasticMoment},
                                           ElasticCase{CUL_Prop::METHOD_EP, 16, &ul::Mpl}));

namespace
{
struct StartCase
{
    const char* what;
    // Runs before the calculation and may alter both the model and the options.
    std::function<void(Beam&, CUL_Prop&)> change;
    int state;
    int failedMember; // -1: not checked
    unsigned records;
};

class UltimateLoadStates : public ::testing::TestWithParam<StartCase>
{
};

// Builds a section with the IPE 240 values and the given kind. Its index and ID come from the
// section count before it is added, so with one section present it gets index 1 and ID 101.
CCrossSection* AddSection(Beam& b, int kind)
{
    auto* cs = new CCrossSection(&b.sys, static_cast<int>(b.sys.GetCrossSectionCount()), ul::kA, ul::kIy, "X", "X",
                                 kind, 0.0);
    Beam::FillSection(*cs);
    cs->SetID(100 + static_cast<int>(b.sys.GetCrossSectionCount()));
    b.sys.AddCrossSection(cs);
    return cs;
}
} // namespace

TEST_P(UltimateLoadStates, EndTheRunWithTheirState)
{
    const StartCase& c = GetParam();
    // Same two-member fixed beam as in the plastic tests, so each case changes one thing on a
    // model that otherwise collapses normally.
    Beam b(6.0, 2);
    b.Support(0, 1, 1, 1);
    b.Support(2, 1, 1, 1);
    b.Uniform(0, 10.0);
    b.Uniform(1, 10.0);
    CUL_Prop o = ul::PlasticOptions();
    c.change(b, o);
    const IQUltimateLoadR1& r = *b.lc->GetULR1(o);
    EXPECT_EQ(r.GetState(), c.state) << c.what;
    EXPECT_EQ(r.GetSystemULCount(), c.records) << c.what;
    // A negative failedMember skips the check, for the cases whose state does not name a member.
    if (c.failedMember >= 0)
    {
        EXPECT_EQ(r.GetFailedMember(), c.failedMember) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UltimateLoadStates,
    ::testing::Values(
        StartCase{"standard group compared with its case",
                  [](Beam& b, CUL_Prop&) { b.steel->SetNormClass("OeNorm"); }, 27, 0, 0},
        StartCase{"section kind before the interaction relation",
                  [](Beam& b, CUL_Prop& o)
                  {
                      // Member 1 is the second member, which is the index the table expects as the
                      // failed member.
                      CCrossSection* t = AddSection(b, CS_KIND_T);
                      b.sys.GetMemberAt(1)->SetStartCrossSection(t);
                      b.sys.GetMemberAt(1)->SetEndCrossSection(t);
                      o.SetInteraction(CUL_Prop::INTERACTION_TABLE_MNV);
                  },
                  28, 1, 0},
        StartCase{"bilinear interaction on a hollow section",
                  [](Beam& b, CUL_Prop& o)
                  {
                      CCrossSection* rh = AddSection(b, CS_KIND_RH);
                      b.sys.GetMemberAt(1)->SetStartCrossSection(rh);
                      b.sys.GetMemberAt(1)->SetEndCrossSection(rh);
                      o.SetInteraction(CUL_Prop::INTERACTION_TABLE_MN);
                  },
                  31, 1, 0},
        StartCase{"section data of a later member",
                  [](Beam& b, CUL_Prop&)
                  {
                      // The section is added without FillSection, so it lacks the dimensions the
                      // start checks look for, and member 1 is reported.
                      auto* bare = new CCrossSection(&b.sys, static_cast<int>(b.sys.GetCrossSectionCount()), ul::kA,
                                                     ul::kIy, "X", "X", CS_KIND_I, 0.0);
                      b.sys.AddCrossSection(bare);
                      b.sys.GetMemberAt(1)->SetStartCrossSection(bare);
                      b.sys.GetMemberAt(1)->SetEndCrossSection(bare);
                  },
                  22, 1, 0},
        StartCase{"safety factor 0", [](Beam&, CUL_Prop& o) { o.SetMaterialSafety(0.0); }, 24, -1, 0},
        StartCase{"yield strength 0", [](Beam& b, CUL_Prop&) { b.steel->SetFy(0.0); }, 25, 0, 0},
        StartCase{"end section differs",
                  [](Beam& b, CUL_Prop&) { b.sys.GetMemberAt(1)->SetEndCrossSection(AddSection(b, CS_KIND_I)); },
                  26, 1, 0},
        StartCase{"default iteration limit ends after the first analysis",
                  [](Beam&, CUL_Prop& o) { o = CUL_Prop(); }, 29, -1, 1}));

// The refinement of the member subdivision works on the run's copies.
TEST(UltimateLoadRefine, LeavesTheModelAlone)
{
    Beam b(6.0, 1, 2);
    b.Support(0, 1, 1, 0);
    b.Support(1, 0, 1, 0);
    b.Uniform(0, 10.0);
    CUL_Prop o = ul::PlasticOptions(CUL_Prop::METHOD_EP);
    o.SetRefineSubdivision(true);
    // The model's time stamp is kept to show that the run left the user's system unchanged.
    const DWORD stamp = b.sys.GetTimeStamp().GetNumber();
    const IQUltimateLoadR1& r = *b.lc->GetULR1(o);
    EXPECT_EQ(r.GetState(), 16);
    EXPECT_EQ(b.sys.GetMemberAt(0)->GetPartsNumber(), 2);
    EXPECT_EQ(b.sys.GetTimeStamp().GetNumber(), stamp);
    // 6 m / (0.24 m / 2) = 50 parts, even.
    EXPECT_EQ(Last(r).GetSystem()->GetMember(0)->GetPartsNumber(), 50);
    // The initial system carries the refined subdivision too, so refinement happens before the
    // first record is stored.
    EXPECT_EQ(r.GetInitialSystem()->GetMember(0)->GetPartsNumber(), 50);
}

namespace
{
// Analyses whose first-order results report a fixed status.
struct FailingAnalyses : CFirstOrderAnalyses
{
    int status = 0;
    // Runs the real analysis and then overwrites its status, so every analysis of the run reports
    // the chosen status.
    void RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor) override
    {
        CFirstOrderAnalyses::RunFirstOrder(loadCase, result, factor);
        result.SetStatus(status);
    }
};

struct StatusCase
{
    int status;
    int state;
    unsigned records;
};

class UltimateLoadAnalysisFailure : public ::testing::TestWithParam<StatusCase>
{
};
} // namespace

// Every failed analysis ends the run with a state of its own: kinematic
// and no loads with a record, an invalid structure and the other failures
// without one.
TEST_P(UltimateLoadAnalysisFailure, EndsTheRunWithItsState)
{
    const StatusCase c = GetParam();
    Beam b(6.0);
    FailingAnalyses failing;
    failing.status = c.status;
    // Replaces the analyses set in the Beam constructor. The local object lives until the end of
    // the test, which outlasts the run.
    b.sys.SetAnalyses(&failing);
    b.Support(0, 1, 1, 0);
    b.Support(1, 0, 1, 0);
    b.Uniform(0, 10.0);
    const IQUltimateLoadR1& r = *b.lc->GetULR1(ul::PlasticOptions());
    EXPECT_EQ(r.GetState(), c.state) << c.status;
    EXPECT_EQ(r.GetSystemULCount(), c.records) << c.status;
}

// Statuses 1 and 3 leave one record, with states 2 and 23. Status 2 gives state 2 without a
// record. Statuses 4 to 6 all end as kULStateAnalysisFailed with no record.
INSTANTIATE_TEST_SUITE_P(Statuses, UltimateLoadAnalysisFailure,
                         ::testing::Values(StatusCase{1, 2, 1}, StatusCase{2, 2, 0}, StatusCase{3, 23, 1},
                                           StatusCase{4, kULStateAnalysisFailed, 0},
                                           StatusCase{5, kULStateAnalysisFailed, 0},
                                           StatusCase{6, kULStateAnalysisFailed, 0}));
