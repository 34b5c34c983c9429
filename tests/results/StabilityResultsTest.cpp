// The stability result containers: load steps in ascending factor, clearing,
// guarded indices and ownership of the mode objects.

#include "results/LoadCaseRS.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <vector>

// A default-built container reads as kStabilityUnknownError with no eigenvalues, zero accuracy and
// no load steps, so asking for eigenvalue 0 already falls outside the list and throws.
TEST(StabilityResults, FreshContainer)
{
    CLoadCaseRS rs;
    EXPECT_EQ(rs.GetStatus(), kStabilityUnknownError);
    EXPECT_EQ(rs.GetEigenValueCount(), 0);
    EXPECT_EQ(rs.GetAccuracy(), 0.0);
    EXPECT_TRUE(rs.GetLoadSteps()->IsEmpty());
    EXPECT_THROW(rs.GetEigenValueRS(0), CInvalidArgException);
}

TEST(StabilityResults, LoadStepsInAscendingFactorLaterEqualsFirst)
{
    CLoadCaseRS rs;
    int tag = 0;
    // The factors arrive out of order and each step is tagged 0, 1, 2, 3 through nNegativePivots,
    // so the expected list shows where each one ended up.
    for (double f : {2.0, 1.0, 3.0, 1.0})
    {
        IQLoadCaseRS::sLoadStep s;
        s.dLoadFactor = f;
        s.nNegativePivots = tag++;
        rs.AddLoadStep(s);
    }
    std::vector<std::pair<double, int>> order;
    for (POSITION pos = rs.GetLoadSteps()->GetHeadPosition(); pos;)
    {
        const IQLoadCaseRS::sLoadStep& s = rs.GetLoadSteps()->GetNext(pos);
        order.emplace_back(s.dLoadFactor, s.nNegativePivots);
    }
    // The step tagged 3 comes before the step tagged 1: a step whose factor equals one already
    // stored goes ahead of it. Factors 2.0 and 3.0 keep their ascending places.
    const std::vector<std::pair<double, int>> expected = {{1.0, 3}, {1.0, 1}, {2.0, 0}, {3.0, 2}};
    EXPECT_EQ(order, expected);
}

TEST(StabilityResults, ClearEmptiesBothListsAndKeepsStatusAndAccuracy)
{
    CLoadCaseRS rs;
    rs.SetStatus(0);
    rs.SetAccuracy(1e-6);
    CMatrix<double> v(3, 1);
    v.Fill(1.0);
    CEigenValueRS* ev = rs.AddEigenValue(v, 2.5, 1e-7, 0, 1);
    ev->SetMemberCount(2);
    auto* m = new CMemberRS;
    m->AddSample(new CSampleRS);
    ev->SetMember(1, m);
    ev->SetNodeCount(1);
    ev->SetNode(0, new CNodeRS);
    rs.AddLoadStep({});
    // A copy taken before Clear, so that the last expectation can show that Clear renews the
    // stamp.
    const CVTimeStamp before = *rs.GetTimeStamp();
    // Slot 0 of the two member slots was never filled and reads as null. Indices 2 and -1 fall
    // outside the count of 2 and throw, as does sample 1 of a member holding one sample.
    EXPECT_EQ(rs.GetEigenValueRS(0)->GetMemberRS(0), nullptr);
    EXPECT_EQ(rs.GetEigenValueRS(0)->GetMemberRS(1)->GetSampleCount(), 1);
    EXPECT_THROW(rs.GetEigenValueRS(0)->GetMemberRS(2), CInvalidArgException);
    EXPECT_THROW(rs.GetEigenValueRS(0)->GetMemberRS(-1), CInvalidArgException);
    EXPECT_THROW(m->GetSample(1), CInvalidArgException);
    rs.Clear();
    EXPECT_EQ(rs.GetEigenValueCount(), 0);
    EXPECT_TRUE(rs.GetLoadSteps()->IsEmpty());
    EXPECT_EQ(rs.GetStatus(), 0);
    EXPECT_EQ(rs.GetAccuracy(), 1e-6);
    EXPECT_FALSE(rs.GetTimeStamp()->IsEqual(before));
}

TEST(StabilityResults, ExtremesMergeOverMembers)
{
    CMatrix<double> v(1, 1);
    v.Fill(0.0);
    CEigenValueRS ev(v, 1.0, 0.0, 0, 1);
    // Each maximum keeps the larger value of the two calls and each minimum the smaller: maxW 2
    // against 4 gives 4, maxU 1 against 0.5 keeps 1, minU -1 against -5 gives -5, minPhi -3
    // against -1 keeps -3, epsilon 0.5 against 2.0 gives 2.0.
    ev.SetExtremes(1, 2, 3, -1, -2, -3, 0.5);
    ev.MergeExtremes(0.5, 4, 1, -5, 0, -1, 2.0);
    EXPECT_EQ(ev.GetMaxW(), 4);
    EXPECT_EQ(ev.GetMaxU(), 1);
    EXPECT_EQ(ev.GetMinU(), -5);
    EXPECT_EQ(ev.GetMinPhi(), -3);
    EXPECT_EQ(ev.GetMaxEpsilon(), 2.0);
}
