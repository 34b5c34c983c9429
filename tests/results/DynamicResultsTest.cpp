// The eigenfrequency result containers: fresh state, derived values, the
// merging of extremes, ownership and guarded indices.

#include "platform/core/Exception.h"
#include "results/LoadCaseRDyn.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A two-row column vector, used as a mode shape.
CMatrix<double> Mode(double a, double b)
{
    CMatrix<double> m(2, 1);
    m(0, 0) = a;
    m(1, 0) = b;
    return m;
}
}  // namespace

TEST(DynamicResults, FreshContainerIsEmptyStaleAndUnknown)
{
    CLoadCaseRDyn r;
    const CVTimeStamp owner;
    EXPECT_EQ(r.GetEigenValueCount(), 0);
    EXPECT_EQ(r.GetStatus(), TK_DYN_UNKNOWN_ERROR);
    EXPECT_EQ(r.GetAccuracy(), 0.0);
    // A fresh container's time stamp does not equal a newly made owner stamp, so it counts as
    // stale.
    EXPECT_FALSE(r.GetTimeStamp()->IsEqual(owner));
}

TEST(DynamicResults, ClearKeepsStatusAndAccuracyButMakesStale)
{
    CLoadCaseRDyn r;
    r.AddEigenValue(Mode(1, 0.5), 2.0, 0.0, 0, 1);
    r.SetStatus(TK_DYN_VALID);
    r.SetAccuracy(1e-6);
    CVTimeStamp owner;
    r.SetTimeStamp(owner);
    ASSERT_TRUE(r.GetTimeStamp()->IsEqual(owner));
    // A second Clear is harmless. Clear drops the eigenvalues and the time stamp but keeps status
    // and accuracy.
    r.Clear();
    r.Clear();
    EXPECT_EQ(r.GetEigenValueCount(), 0);
    EXPECT_FALSE(r.GetTimeStamp()->IsEqual(owner));
    EXPECT_EQ(r.GetStatus(), TK_DYN_VALID);
    EXPECT_EQ(r.GetAccuracy(), 1e-6);
}

TEST(DynamicResults, PeriodAndAngularFrequency)
{
    CLoadCaseRDyn r;
    struct Case
    {
        double frequency, period;
    };
    // The period is 1/f only for a clearly positive frequency: 4 gives 0.25, while 0, 1e-8 and −3
    // give 0. The angular frequency is always 2πf, even for a negative f.
    for (const Case& c : {Case{4.0, 0.25}, Case{0.0, 0.0}, Case{1e-8, 0.0}, Case{-3.0, 0.0}})
    {
        const IQEigenValueRDyn* ev = r.AddEigenValue(Mode(1, 0), c.frequency, 0.0, 0, 1);
        EXPECT_EQ(ev->GetPeriod(), c.period) << c.frequency;
        EXPECT_DOUBLE_EQ(ev->GetAngularFrequency(), 2.0 * std::acos(-1.0) * c.frequency);
    }
    EXPECT_EQ(r.GetEigenValueCount(), 4);
    EXPECT_EQ(r.GetEigenValueRDyn(0)->GetModeVector()(1, 0), 0.0);
}

TEST(DynamicResults, ExtremesStartFromTheFirstSampleAndMergeWithoutTolerance)
{
    CMemberRDyn m;
    // Both maximum and minimum start from this first sample, in the order u, w, phi, not from
    // zero. So when every w is negative, max W stays −0.2.
    m.InitExtremes(0.1, -0.5, 0.2);
    m.UpdateExtremes(0.3, -0.2, -0.4);
    EXPECT_EQ(m.GetMaxW(), -0.2);  // every w negative: a negative maximum
    EXPECT_EQ(m.GetMinW(), -0.5);
    EXPECT_EQ(m.GetMaxU(), 0.3);
    EXPECT_EQ(m.GetMinPhi(), -0.4);

    CEigenValueRDyn ev(Mode(1, 0), 1.0, 0.0, 0, 1);
    ev.SetExtremes(1, 2, 3, -1, -2, -3);
    // Merging takes the larger maximum and the smaller minimum per quantity. Max U stays 1 on a
    // tie, max W becomes 5, min W stays −2 against 0, and min phi becomes −4.
    ev.MergeExtremes(1, 5, 0, -1, 0, -4);
    EXPECT_EQ(ev.GetMaxU(), 1.0);
    EXPECT_EQ(ev.GetMaxW(), 5.0);
    EXPECT_EQ(ev.GetMaxPhi(), 3.0);
    EXPECT_EQ(ev.GetMinW(), -2.0);
    EXPECT_EQ(ev.GetMinPhi(), -4.0);
}

TEST(DynamicResults, NodeAndMemberArraysAreGuarded)
{
    CEigenValueRDyn ev(Mode(1, 0), 1.0, 0.0, 0, 1);
    ev.SetNodeCount(2);
    ev.SetMemberCount(1);
    // A slot inside the count that was never set reads as null; indices outside [0, count) throw.
    EXPECT_EQ(ev.GetNodeRDyn(1), nullptr);
    auto* node = new CNodeRDyn;
    node->SetW(0.5);
    ev.SetNode(1, node);
    EXPECT_EQ(ev.GetNodeRDyn(1)->GetW(), 0.5);
    auto* member = new CMemberRDyn;
    ev.SetMember(0, member);
    // A new member has no samples and zero extremes.
    EXPECT_EQ(ev.GetMemberRDyn(0)->GetSampleCount(), 0);
    EXPECT_EQ(ev.GetMemberRDyn(0)->GetMaxU(), 0.0);
    EXPECT_THROW(ev.GetNodeRDyn(2), CInvalidArgException);
    EXPECT_THROW(ev.GetNodeRDyn(-1), CInvalidArgException);
    EXPECT_THROW(ev.GetMemberRDyn(1), CInvalidArgException);
    EXPECT_THROW(ev.SetNode(5, new CNodeRDyn), CInvalidArgException);
}

TEST(DynamicResults, SamplesAddedAloneAndInBlocksKeepTheirOrder)
{
    // A member's samples may come one by one or as a block; they keep the
    // order of their adding, and the member releases both kinds.
    CMemberRDyn m;
    auto* single = new CSampleRDyn;
    single->SetX(0.0);
    m.AddSample(single);
    // A block returns its first element; its samples are reached by address, so GetSample(2) is
    // block + 1.
    CSampleRDyn* block = m.AddNewSamples(3);
    for (int i = 0; i < 3; ++i)
        block[i].SetX(1.0 + i);
    auto* last = new CSampleRDyn;
    last->SetX(4.0);
    m.AddSample(last);
    CSampleRDyn* second = m.AddNewSamples(1);
    second->SetX(5.0);
    ASSERT_EQ(m.GetSampleCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.GetSample(i)->GetX(), static_cast<double>(i));
    EXPECT_EQ(m.GetSample(2), block + 1);
    // Asking for zero samples throws and leaves the count unchanged.
    EXPECT_THROW(m.AddNewSamples(0), CInvalidArgException);
    EXPECT_EQ(m.GetSampleCount(), 6);
}

TEST(DynamicResults, NodeAndMemberResultsLiveInTheLoadCasesStore)
{
    // The results an eigenvalue makes lie in its load case's store, the
    // first samples of a member in one block there; results handed over
    // from the heap sit beside them. A new run reuses the memory.
    CLoadCaseRDyn r;
    std::size_t capacity = 0;
    for (int run = 0; run < 2; ++run)
    {
        // Each run begins with Clear, and the second run's store capacity must equal the first's,
        // so the store's memory is reused rather than grown.
        r.Clear();
        CEigenValueRDyn* ev = r.AddEigenValue(Mode(1, 0), 1.0, 0.0, 1, 1);
        ev->SetNodeCount(2);
        ev->SetMemberCount(2);
        // NewNode and NewMember create results in the store for slots inside the counts; SetNode
        // and SetMember take heap objects.
        CNodeRDyn* node = ev->NewNode(0);
        node->SetPhi(0.25);
        ev->SetNode(1, new CNodeRDyn);
        CMemberRDyn* member = ev->NewMember(1);
        CSampleRDyn* block = member->AddNewSamples(3);
        for (int i = 0; i < 3; ++i)
            block[i].SetX(i);
        auto* single = new CSampleRDyn;
        single->SetX(3.0);
        member->AddSample(single);
        member->AddNewSamples(1)->SetX(4.0);
        ev->SetMember(0, new CMemberRDyn);
        EXPECT_THROW(ev->NewMember(2), CInvalidArgException);
        EXPECT_THROW(ev->NewNode(-1), CInvalidArgException);

        ASSERT_EQ(ev->GetMemberRDyn(1)->GetSampleCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ev->GetMemberRDyn(1)->GetSample(i)->GetX(), static_cast<double>(i));
        EXPECT_EQ(ev->GetMemberRDyn(1)->GetSample(1), block + 1);
        EXPECT_EQ(ev->GetNodeRDyn(0)->GetPhi(), 0.25);
        EXPECT_EQ(ev->GetMemberRDyn(0)->GetSampleCount(), 0);
        if (run == 0)
            capacity = r.GetStoreCapacity();
        else
            EXPECT_EQ(r.GetStoreCapacity(), capacity);
        EXPECT_GT(capacity, 0u);
        // Replacing a result from the store destroys it in place.
        ev->NewMember(1);
        EXPECT_EQ(ev->GetMemberRDyn(1)->GetSampleCount(), 0);
    }
}
