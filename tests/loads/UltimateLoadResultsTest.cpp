// The step records and result containers of the ultimate-load runs: value
// semantics of the records, the derived width-to-thickness states, the
// ownership of the step structures, and the load case's request that
// computes a result only when it is stale or asked with other options.

#include "StructureFixture.h"

#include "calc/FirstOrderAnalyses.h"
#include "loads/UltimateLoadResults.h"

#include <gtest/gtest.h>

namespace
{
// A structure that counts its destructions, to see each one deleted once.
struct CountedSystem : CSystem
{
    explicit CountedSystem(int& deaths) : m_deaths(deaths) {}
    ~CountedSystem() override { ++m_deaths; }
    int& m_deaths;
};

struct StateCase
{
    double webLimit, flangeLimit, webRatio, flangeRatio;
    int webState, flangeState;
};

class SlenderStates : public ::testing::TestWithParam<StateCase>
{
};
} // namespace

TEST_P(SlenderStates, FollowTheLimitsAndRatios)
{
    const StateCase c = GetParam();
    CPlasticHingeR1 hinge;
    hinge.SetChecked(c.webLimit, c.flangeLimit, c.webRatio, c.flangeRatio);
    EXPECT_EQ(hinge.GetWebState(), c.webState);
    EXPECT_EQ(hinge.GetFlangeState(), c.flangeState);
    CSlendRatioR2 member;
    member.SetChecked(c.webLimit, c.flangeLimit, c.webRatio, c.flangeRatio);
    EXPECT_EQ(member.GetWebState(), c.webState);
    EXPECT_EQ(member.GetFlangeState(), c.flangeState);
    EXPECT_EQ(member.GetWebLimit(), c.webLimit);
    EXPECT_EQ(member.GetFlangeRatio(), c.flangeRatio);
}

INSTANTIATE_TEST_SUITE_P(Table, SlenderStates,
                         ::testing::Values(StateCase{0, 0, 99, 99, 2, 3},  // no compression: no check
                                           StateCase{40, 0, 45, 0, 4, 4},  // web exceeded marks both
                                           StateCase{40, 0, 40, 0, 1, 3},  // equal is not exceeded
                                           StateCase{40, 9, 30, 9.5, 4, 4}, // flange exceeded
                                           StateCase{0, 9, 300, 8, 2, 0},  // ratio of an unchecked web
                                           StateCase{40, 9, 30, 8, 1, 0}));

TEST(UltimateLoadRecord, CopiesListsAndSharesTheStructure)
{
    CSystem structure;
    CSystemULR1 record;
    record.SetSystem(&structure);
    record.SetLoadFactor(1.5);
    CPlasticHingeR1 hinge;
    hinge.SetChecked(40, 9, 30, 8);
    record.AddPlasticHingeR1(hinge);
    record.AddFailurePlasticHinge(CFailurePlasticHinge(3, IQFailurePlasticHinge::kShearForce));

    CSystemULR1 copy(record);
    record.AddPlasticHingeR1(hinge);
    record.AddFailurePlasticHinge(CFailurePlasticHinge(4, IQFailurePlasticHinge::kAllowableRotation));
    record.SetLoadFactor(2.0);

    EXPECT_EQ(copy.GetSystem(), &structure);
    EXPECT_EQ(copy.GetLoadFactor(), 1.5);
    EXPECT_EQ(copy.GetPlasticHingeR1Count(), 1u);
    ASSERT_EQ(copy.GetFailurePlasticHingeCount(), 1u);
    EXPECT_EQ(copy.GetFailurePlasticHinge(0).GetHingeIndex(), 3);
    EXPECT_EQ(copy.GetFailurePlasticHinge(0).GetFailureKind(), IQFailurePlasticHinge::kShearForce);
    EXPECT_EQ(record.GetPlasticHingeR1Count(), 2u);
}

TEST(UltimateLoadContainer, StartsRunningEmptyWithDefaultOptions)
{
    CUltimateLoadR1 r1;
    CUltimateLoadR2 r2;
    EXPECT_EQ(r1.GetState(), 1);
    EXPECT_EQ(r1.GetSystemULCount(), 0u);
    EXPECT_TRUE(r1.GetProp().IsEqual(CUL_Prop()));
    EXPECT_EQ(r1.GetInitialSystem(), nullptr);
    EXPECT_EQ(r2.GetState(), 1);
    EXPECT_EQ(r2.GetSystemULCount(), 0u);
    EXPECT_TRUE(r2.GetProp().IsEqual(CUL_Prop()));
}

TEST(UltimateLoadContainer, DeletesEveryStructureOnceAndKeepsStampAndState)
{
    int deaths = 0;
    {
        CUltimateLoadR1 result;
        auto* shared = new CountedSystem(deaths);
        auto* other = new CountedSystem(deaths);
        auto* initial = new CountedSystem(deaths);
        result.SetInitialSystem(initial);
        CSystemULR1 record;
        record.SetSystem(shared);
        result.AddSystemUL(record);
        result.AddSystemUL(record); // appended again, as the calculation does with its local record
        record.SetSystem(other);
        result.AddSystemUL(record);
        result.SetState(10);
        const DWORD stamp = result.GetTimeStamp().GetNumber();

        result.RemoveAllSystemUL();
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(result.GetSystemULCount(), 0u);
        EXPECT_EQ(result.GetState(), 10);
        EXPECT_EQ(result.GetTimeStamp().GetNumber(), stamp);
        EXPECT_EQ(result.GetInitialSystem(), initial);

        // A new initial structure releases the old one.
        result.SetInitialSystem(new CountedSystem(deaths));
        EXPECT_EQ(deaths, 3);
        record.SetSystem(new CountedSystem(deaths));
        result.AddSystemUL(record);
    }
    // The container's end releases the last step and the initial structure.
    EXPECT_EQ(deaths, 5);
}

TEST(UltimateLoadContainer, StoredRecordsStayWhereTheyAreWhileTheRunAppends)
{
    CUltimateLoadR2 result;
    CSystemULR2 record;
    record.SetLoadFactor(1.0);
    result.AddSystemUL(record);
    const IQSystemULR2* first = result.GetSystemUL(0);
    for (int i = 0; i < 100; ++i)
        result.AddSystemUL(record);
    EXPECT_EQ(result.GetSystemUL(0), first);
    EXPECT_EQ(result.GetSystemULAt(0), first);
    EXPECT_EQ(first->GetLoadFactor(), 1.0);
}

namespace
{
// Analyses that count the ultimate-load requests they serve.
struct CountingAnalyses : CFirstOrderAnalyses
{
    int runs = 0;
    bool available = true;
    bool RunUltimateLoad1(CLoadCase& loadCase, CUltimateLoadR1& result, CUL_Prop& options) override
    {
        ++runs;
        if (!available)
            return false;
        options.SetFirstOrderFinished(true);
        result.SetState(15);
        result.SetProp(options);
        result.SetTimeStamp(loadCase.GetTimeStamp());
        return true;
    }
    // This set has no second-order run.
    bool RunUltimateLoad2(CLoadCase&, CUltimateLoadR2&, CUL_Prop&) override { return false; }
};

struct LoadCaseRequest : ::testing::Test
{
    CSystem sys{CString("Frame")};
    StructureBuilder b{sys};
    CLCGroup* group = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(group, "L");
    CountingAnalyses analyses;
    LoadCaseRequest() { sys.SetAnalyses(&analyses); }
};
} // namespace

TEST_F(LoadCaseRequest, ComputesOnlyWhenStaleOrAskedWithOtherOptions)
{
    CUL_Prop options;
    options.SetFirstOrderFinished(true); // as a finished run stores them
    IQUltimateLoadR1* result = lc->GetULR1(options);
    ASSERT_EQ(result, &lc->GetULR1Obj());
    EXPECT_EQ(analyses.runs, 1);
    EXPECT_EQ(result->GetState(), 15);
    lc->GetULR1(options);
    EXPECT_EQ(analyses.runs, 1);
    options.SetMethod(CUL_Prop::METHOD_PP);
    lc->GetULR1(options);
    EXPECT_EQ(analyses.runs, 2);
    lc->SetModified();
    lc->GetULR1(options);
    EXPECT_EQ(analyses.runs, 3);
}

TEST_F(LoadCaseRequest, WithoutACalculationTheResultSaysTheAnalysisFailed)
{
    analyses.available = false;
    CUL_Prop options;
    EXPECT_EQ(lc->GetULR1(options)->GetState(), 4);
    EXPECT_EQ(lc->GetULR2(options)->GetState(), 4); // this set has no second-order run
    lc->GetULR1(options);
    EXPECT_EQ(analyses.runs, 1); // the failure is kept until the load case changes
}
