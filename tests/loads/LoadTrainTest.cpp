#include "StructureFixture.h"

#include "loads/ConML.h"
#include "loads/IQLoads.h"
#include "loads/LoadTrain.h"
#include "loads/TrapezML.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kTol = 1e-9;

struct LoadTrain : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CCrossSection* s = b.Section();
    CMaterial* mat = b.Material();
    CNode* n1 = b.Node("1", 0.0, 0.0);
    CNode* n2 = b.Node("2", 4.0, 0.0);
    CNode* n3 = b.Node("3", 10.0, 0.0);
    CMember* m1 = b.Member("M1", n1, n2, s, s, mat);
    CMember* m2 = b.Member("M2", n2, n3, s, s, mat);
    CLCGroup* group = b.LCGroup("Q", 1);
    CLoadCase* shown = b.LoadCase(group, "axles");

    CGConML* Axle(CMember* m, double x)
    {
        auto* load = new CGConML(shown, shown->GetGConMLCount(), "", m, x, 0.0, 50.0, 0.0);
        shown->AddGConML(load);
        load->SetSelected(true);
        return load;
    }
    static void Select(CMember* m, bool on = true) { m->SetSelected(on); }
};

double SumFz(const CLoadCase* lc)
{
    double sum = 0.0;
    for (int i = 0; i < lc->GetGConMLCount(); ++i)
        sum += lc->GetGConML(i)->GetFz();
    return sum;
}
} // namespace

TEST_F(LoadTrain, TwoAxlesOverTwoMembers)
{
    Select(m1);
    Select(m2);
    Axle(m1, 0.0);
    Axle(m1, 1.5);
    CLoadTrain train;
    train.BuildMemberChain(sys);
    ASSERT_EQ(train.GetChain(), (std::vector<int>{0, 1}));
    EXPECT_NEAR(train.GetChainLength(), 10.0, kTol);
    ASSERT_TRUE(train.CollectTrain(sys, *shown));
    EXPECT_NEAR(train.GetTrainLength(), 1.5, kTol);
    EXPECT_EQ(train.CountPositions(0.5), 24);

    const CLCGroup* made = train.GenerateLoadCases(sys, "Moving load", 1, 1, 2, 0.5);
    ASSERT_EQ(made->GetLoadCaseCount(), 24);
    EXPECT_EQ(made->GetType(), 1);
    EXPECT_EQ(made->GetSuperpositionRule(), 1);
    EXPECT_EQ(made->GetKLED(), 2);

    const CLoadCase* firstCase = made->GetLoadCasePtr(0);
    EXPECT_EQ(firstCase->GetName(), CString("1 ( -1.500m )"));
    ASSERT_EQ(firstCase->GetGConMLCount(), 1);
    EXPECT_NEAR(firstCase->GetGConML(0)->GetDist(), 0.0, kTol);
    EXPECT_EQ(firstCase->GetGConML(0)->GetMember()->GetIndex(), 0);

    // Position 12: t = 4.5, axles at 4.5 and 6.0 on the second member.
    const CLoadCase* mid = made->GetLoadCasePtr(12);
    EXPECT_EQ(mid->GetName(), CString("13 ( 4.500m )"));
    ASSERT_EQ(mid->GetGConMLCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(mid->GetGConML(i)->GetMember()->GetIndex(), 1);
    EXPECT_NEAR(SumFz(mid), 100.0, kTol);

    // The last position: the train's start at the chain's end, t = 10.
    const CLoadCase* lastCase = made->GetLoadCasePtr(23);
    EXPECT_EQ(lastCase->GetName(), CString("24 ( 10.000m )"));
    ASSERT_EQ(lastCase->GetGConMLCount(), 1);
    EXPECT_NEAR(lastCase->GetGConML(0)->GetDist(), 6.0, kTol);
}

TEST_F(LoadTrain, DistributedLoadAcrossTheJointIsDivided)
{
    Select(m1);
    Select(m2);
    auto* q = new CGTrapezML(shown, 0, "", m1, 0.0, 0.0, 2.0, 0.0, 10.0, 10.0, 0.0, 0.0, 0.0, false);
    shown->AddGTrapezML(q);
    q->SetSelected(true);
    CLoadTrain train;
    train.BuildMemberChain(sys);
    ASSERT_TRUE(train.CollectTrain(sys, *shown));
    const CLCGroup* made = train.GenerateLoadCases(sys, "W", 1, 1, 2, 1.0);
    // t = -2 … 10: thirteen positions; at t = -2 and t = 10 the load only
    // touches an end of the chain and is removed as too short, so eleven
    // remain, numbered from 1.
    EXPECT_EQ(train.CountPositions(1.0), 13);
    ASSERT_EQ(made->GetLoadCaseCount(), 11);
    EXPECT_EQ(made->GetLoadCasePtr(0)->GetName(), CString("1 ( -1.000m )"));
    // t = 3: one metre on each member.
    const CLoadCase* across = made->GetLoadCasePtr(4);
    EXPECT_EQ(across->GetName(), CString("5 ( 3.000m )"));
    ASSERT_EQ(across->GetGTrapezMLCount(), 2);
    double total = 0.0;
    for (int i = 0; i < 2; ++i)
        total += across->GetGTrapezML(i)->GetLength();
    EXPECT_NEAR(total, 2.0, kTol);
}

TEST_F(LoadTrain, ChainsThatAreRefused)
{
    CLoadTrain train;
    train.BuildMemberChain(sys); // nothing selected
    EXPECT_TRUE(train.GetChain().empty());

    // Two members starting at the same node.
    CNode* n4 = b.Node("4", 0.0, 3.0);
    CMember* m3 = b.Member("M3", n1, n4, s, s, mat);
    Select(m1);
    Select(m3);
    train.BuildMemberChain(sys);
    EXPECT_TRUE(train.GetChain().empty());

    // A member pointing against the path.
    Select(m3, false);
    CMember* back = b.Member("B", n3, n2, s, s, mat);
    Select(back);
    train.BuildMemberChain(sys);
    EXPECT_TRUE(train.GetChain().empty());

    // A closed loop.
    Select(m1, false);
    Select(back, false);
    CMember* loopA = b.Member("LA", n1, n4, s, s, mat);
    CMember* loopB = b.Member("LB", n4, n1, s, s, mat);
    Select(loopA);
    Select(loopB);
    train.BuildMemberChain(sys);
    EXPECT_TRUE(train.GetChain().empty());
}

TEST_F(LoadTrain, LoadsOffTheChainKeepTheLastTrain)
{
    Select(m1);
    Axle(m1, 1.0);
    CLoadTrain train;
    train.BuildMemberChain(sys);
    ASSERT_TRUE(train.CollectTrain(sys, *shown));
    ASSERT_EQ(train.m_gConML.size(), 1u);

    // A selected load on a member that is not in the chain.
    Axle(m2, 2.0);
    EXPECT_FALSE(train.CollectTrain(sys, *shown));
    EXPECT_EQ(train.m_gConML.size(), 1u);
    // No selected load at all.
    for (int i = 0; i < shown->GetGConMLCount(); ++i)
        shown->GetGConMLPtr(i)->SetSelected(false);
    EXPECT_FALSE(train.CollectTrain(sys, *shown));
    EXPECT_TRUE(train.HasTrain());

    // A single concentrated load: train length 0, a 4 m chain with 1 m steps
    // gives five positions.
    EXPECT_EQ(train.CountPositions(1.0), 5);
    EXPECT_EQ(train.CountPositions(0.0), 0);
    // Positions are computed, not summed: 0.1 m steps over 4 m keep the last.
    EXPECT_EQ(train.CountPositions(0.1), 41);
    const CLCGroup* made = train.GenerateLoadCases(sys, "T", 1, 1, 2, 0.1);
    ASSERT_EQ(made->GetLoadCaseCount(), 41);
    EXPECT_NEAR(made->GetLoadCasePtr(40)->GetGConML(0)->GetDist(), 4.0, 1e-12);
}
