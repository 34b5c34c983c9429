#include "platform/core/Exception.h"
#include "results/LoadCaseR1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace
{
// A member result with samples at the given x holding (N, M).
CMemberR1* MakeMember(std::initializer_list<std::tuple<double, double, double>> samples)
{
    auto* m = new CMemberR1;
    for (const auto& [x, n, mm] : samples)
    {
        auto* s = new CSampleR1(x);
        s->SetN(n);
        s->SetM(mm);
        m->AddSample(s);
    }
    m->FindExtremes();
    return m;
}
} // namespace

TEST(LoadCaseR1, MembersWithoutSamplesTakeNoPartInTheExtremes)
{
    CLoadCaseR1 r;
    r.SetMemberCount(3);
    r.SetMemberResult(0, MakeMember({}));  // inactive: no samples
    r.SetMemberResult(1, MakeMember({{0.0, -5.0, 1.0}, {2.0, -3.0, 4.0}}));
    r.SetMemberResult(2, MakeMember({{0.0, -7.0, -2.0}, {3.0, -4.0, 0.5}}));
    r.FindExtremes();
    // Every active member is in compression: max N is -3, not the 0 of
    // the inactive member.
    EXPECT_EQ(r.GetMaxN(), -3.0);
    EXPECT_EQ(r.GetMinN(), -7.0);
    EXPECT_EQ(r.GetMaxM(), 4.0);
    EXPECT_EQ(r.GetMinM(), -2.0);
    EXPECT_EQ(r.GetExtremeMember(TK_MAX_N), 1);
    EXPECT_EQ(r.GetExtremeMember(TK_MIN_N), 2);
}

TEST(LoadCaseR1, ExtremesWithoutMembersTiesAndStaleTables)
{
    CLoadCaseR1 empty;
    empty.FindExtremes();
    EXPECT_EQ(empty.GetMaxN(), 0.0);
    EXPECT_EQ(empty.GetMinPhi(), 0.0);
    for (int k = 0; k < TK_EXTREME_COUNT; ++k)
        EXPECT_EQ(empty.GetExtremeMember(k), 0);

    CLoadCaseR1 r;
    r.SetMemberCount(2);
    r.SetMemberResult(0, MakeMember({{0.0, 10.0, 0.0}}));
    r.SetMemberResult(1, MakeMember({{0.0, 10.0 * (1.0 + 1e-12), 0.0}}));
    // Before FindExtremes the table is empty: the getters refuse.
    EXPECT_THROW(r.GetMaxN(), CInvalidArgException);
    r.FindExtremes();
    EXPECT_EQ(r.GetExtremeMember(TK_MAX_N), 0);  // tie within 1e-10 keeps the lower index
    r.ClearResults();
    EXPECT_EQ(r.GetMaxN(), 0.0);
    EXPECT_THROW(r.GetMemberR1(0), CInvalidArgException);
}

// The extremes taken member by member as a run makes them (each member's
// values from its own FindExtremes) name the members FindExtremes names over
// all of them: the first member with samples starts every extreme, a tie
// within the tolerance keeps the lower index, and the table changes only at
// EndExtremes.
TEST(LoadCaseR1, ExtremesTakenMemberByMemberAsFindExtremesFindsThem)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<std::tuple<double, double, double>>> members;  // (x, N, M) samples
    };
    const Case cases[] = {
        {"one member", {{{0.0, 1.0, -1.0}, {1.0, 2.0, -3.0}}}},
        {"tie keeps the first", {{{0.0, 5.0, 1.0}}, {{0.0, 5.0 * (1.0 + 1e-12), 1.0}}, {{0.0, 4.0, 1.0}}}},
        {"later members win", {{{0.0, -1.0, 0.0}}, {{0.0, 3.0, -8.0}}, {{0.0, 7.0, 9.0}, {2.0, -9.0, 2.0}}}},
        {"without samples first", {{}, {{0.0, -2.0, 2.0}}, {}, {{0.0, -1.0, 2.0 + 1e-3}}}},
        {"no samples at all", {{}, {}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.members.size());
        CLoadCaseR1 all, taken;
        all.SetMemberCount(n);
        taken.SetMemberCount(n);
        taken.EndExtremes();  // a table from before, all zeros
        taken.BeginExtremes();
        for (int i = 0; i < n; ++i)
        {
            auto* a = new CMemberR1;
            auto* t = new CMemberR1;
            for (const auto& [x, nn, mm] : c.members[static_cast<std::size_t>(i)])
            {
                CSampleR1* sa = a->AddNewSample(x);
                CSampleR1* st = t->AddNewSample(x);
                sa->SetN(nn), st->SetN(nn);
                sa->SetM(mm), st->SetM(mm);
                sa->SetPhi(x * mm), st->SetPhi(x * mm);
            }
            a->FindExtremes();
            all.SetMemberResult(i, a);
            double values[TK_EXTREME_COUNT];
            for (double& v : values)
                v = -12345.0;
            t->FindExtremes(values);
            taken.SetMemberResult(i, t);
            if (t->GetSampleCount() == 0)
                continue;
            const double expected[TK_EXTREME_COUNT] = {t->GetMaxN(), t->GetMaxQ(), t->GetMaxM(), t->GetMinN(),
                                                       t->GetMinQ(), t->GetMinM(), t->GetMaxU(), t->GetMaxW(),
                                                       t->GetMaxPhi(), t->GetMinU(), t->GetMinW(), t->GetMinPhi()};
            for (int k = 0; k < TK_EXTREME_COUNT; ++k)
                EXPECT_EQ(values[k], expected[k]) << k;
            taken.TakeExtremes(i, values);
        }
        for (int k = 0; k < TK_EXTREME_COUNT; ++k)
            EXPECT_EQ(taken.GetExtremeMember(k), 0) << k;  // not yet ended
        all.FindExtremes();
        taken.EndExtremes();
        for (int k = 0; k < TK_EXTREME_COUNT; ++k)
            EXPECT_EQ(taken.GetExtremeMember(k), all.GetExtremeMember(k)) << k;
        EXPECT_EQ(taken.GetMaxN(), all.GetMaxN());
        EXPECT_EQ(taken.GetMinM(), all.GetMinM());
    }
}

TEST(LoadCaseR1, VectorsAndIndexChecks)
{
    CLoadCaseR1 r;
    r.SetLoadFactor(1.5);
    r.ResetLoadVector(4);
    r.ResetDisplacementVector(4);
    r.AddLoad(1, 2.0);
    r.AddDisplacement(3, -1.0);
    CMatrix<double> part(2, 1);
    part(0, 0) = 7.0;
    part(1, 0) = 8.0;
    r.SetLoadPart(2, part);
    r.ScaleLoadVector();
    r.ScaleDisplacementVector();
    EXPECT_EQ(r.GetLoad(1), 3.0);
    EXPECT_EQ(r.GetLoad(3), 12.0);
    EXPECT_EQ(r.GetDisplacement(3), -1.5);
    EXPECT_THROW(r.GetDisplacement(4), CMatExc);
    EXPECT_THROW(r.GetDisplacement(-1), CMatExc);
    r.SetNodeCount(1);
    EXPECT_EQ(r.GetNodeR1(0), nullptr);
    EXPECT_THROW(r.GetNodeR1(1), CInvalidArgException);
    EXPECT_THROW(r.GetSupportR1(0), CInvalidArgException);
}

TEST(MemberR1, SampleInsertionKeepsOrderAndJumpPairs)
{
    CMemberR1 m;
    m.AddSample(new CSampleR1(0.0));
    m.AddSample(new CSampleR1(4.0));
    m.InsertSampleAt(2.0);
    m.InsertSampleAt(2.0 * (1.0 + 1e-12));  // the same x within the tolerance
    EXPECT_EQ(m.GetSampleCount(), 3);

    auto* after = new CSampleR1(1.0);
    after->SetQ(5.0);
    m.InsertSample(after);  // no sample at 1: a zero one first, then this
    ASSERT_EQ(m.GetSampleCount(), 5);
    EXPECT_EQ(m.GetSample(1)->GetX(), 1.0);
    EXPECT_EQ(m.GetSample(1)->GetQ(), 0.0);
    EXPECT_EQ(m.GetSample(2)->GetQ(), 5.0);

    auto* second = new CSampleR1(2.0);
    second->SetQ(9.0);
    m.InsertSample(second);  // a sample at 2 exists: directly after it
    ASSERT_EQ(m.GetSampleCount(), 6);
    EXPECT_EQ(m.GetSample(3)->GetX(), 2.0);
    EXPECT_EQ(m.GetSample(4)->GetQ(), 9.0);
    double x = -1.0;
    for (POSITION pos = m.GetHeadPosition(); pos;)
    {
        const double next = m.GetNextSample(pos)->GetX();
        EXPECT_GE(next, x);
        x = next;
    }
    EXPECT_EQ(m.GetSample(6), nullptr);
}

TEST(MemberR1, ExtremesAtAJumpPairKeepTheFirstSample)
{
    CMemberR1 m;
    auto* before = new CSampleR1(1.0);
    before->SetM(3.0);
    auto* after = new CSampleR1(1.0);
    after->SetM(3.0);
    after->SetPhi(-0.01);
    m.AddSample(new CSampleR1(0.0));
    m.AddSample(before);
    m.AddSample(after);
    m.FindExtremes();
    EXPECT_EQ(m.GetSampleAt(m.GetExtremePosition(TK_MAX_M)), before);
    EXPECT_EQ(m.GetMinPhi(), -0.01);
    EXPECT_EQ(m.GetMaxN(), 0.0);

    const CMatrix<double> s = after->GetStateVector();
    EXPECT_EQ(s(2, 0), -0.01);
    EXPECT_EQ(s(5, 0), 3.0);

    m.RemoveAllSamples();
    EXPECT_EQ(m.GetSampleCount(), 0);
    EXPECT_THROW(m.GetMaxM(), CInvalidArgException);
    m.FindExtremes();
    EXPECT_EQ(m.GetMaxM(), 0.0);
    EXPECT_EQ(m.GetExtremePosition(TK_MAX_M), nullptr);
}

TEST(SampleStore, TakesAlignedRoomReservesContiguouslyAndReusesItsBlocks)
{
    CSampleStore store;
    auto* a = static_cast<unsigned char*>(store.Take(3, 1));
    auto* b = static_cast<unsigned char*>(store.Take(16, 8));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 8, 0u);
    EXPECT_GE(b, a + 3);
    // A reservation larger than any block so far gets a block of its own.
    store.Reserve(3 * 1024 * 1024, 8);
    auto* c = static_cast<unsigned char*>(store.Take(1024 * 1024, 8));
    auto* d = static_cast<unsigned char*>(store.Take(2 * 1024 * 1024, 8));
    EXPECT_EQ(d, c + 1024 * 1024);
    EXPECT_TRUE(store.Holds(a) && store.Holds(d + 2 * 1024 * 1024 - 1));
    int outside = 0;
    EXPECT_FALSE(store.Holds(&outside));
    const std::size_t capacity = store.GetCapacity();
    store.Reset();
    EXPECT_EQ(store.Take(3, 1), a);  // the same memory again
    EXPECT_EQ(store.GetCapacity(), capacity);
    store.Release();
    EXPECT_EQ(store.GetCapacity(), 0u);
    EXPECT_FALSE(store.Holds(a));
    EXPECT_THROW(store.Take(8, 2 * __STDCPP_DEFAULT_NEW_ALIGNMENT__), CInvalidArgException);
}

// Member results made by the load case live in its sample store with their
// samples; they are destroyed when shrunk away, replaced or cleared, and the
// next run takes the same memory again.
TEST(LoadCaseR1, MemberResultsInTheSampleStore)
{
    CLoadCaseR1 r;
    auto fill = [&r] {
        r.SetMemberCount(3);
        for (int i = 0; i < 3; ++i)
        {
            CMemberR1* m = r.NewMemberResult(i);
            m->ReserveSamples(2);
            m->AddNewSample(0.0)->SetN(-1.0 - i);
            m->AddNewSample(4.0)->SetM(2.0 + i);
            auto* handed = new CSampleR1(2.0);  // deleted with the list
            handed->SetM(10.0 * (i + 1));
            m->InsertSample(handed);
            m->FindExtremes();
        }
        r.FindExtremes();
    };
    fill();
    const IQMemberR1* first = r.GetMemberR1(0);
    EXPECT_EQ(r.GetMemberR1(2)->GetSampleCount(), 4);  // 0, 2 | 2, 4
    EXPECT_EQ(r.GetMaxM(), 30.0);
    EXPECT_EQ(r.GetMinN(), -3.0);
    r.SetMemberResult(2, new CMemberR1);  // a heap result replaces one from the store
    r.SetMemberCount(2);                  // and is deleted
    EXPECT_EQ(r.GetMemberCount(), 2);
    r.ClearResults();
    fill();
    EXPECT_EQ(r.GetMemberR1(0), first);
    EXPECT_EQ(r.GetMemberR1(1)->GetMaxM(), 20.0);
}

// A store told to expect a large load case starts with one block of the
// largest size and takes from it; a small or late hint changes nothing.
TEST(SampleStore, ExpectStartsALargeStoreWithItsLargestBlock)
{
    CSampleStore small;
    small.Expect(1000);
    EXPECT_EQ(small.GetCapacity(), 0u);
    CSampleStore large;
    large.Expect(5 * 1024 * 1024);
    const std::size_t largest = large.GetCapacity();
    EXPECT_EQ(largest, 2u * 1024 * 1024);
    void* first = large.Take(64, 8);
    EXPECT_TRUE(large.Holds(first));
    large.Expect(5 * 1024 * 1024);  // not empty: no further block
    EXPECT_EQ(large.GetCapacity(), largest);
    auto* second = static_cast<unsigned char*>(large.Take(64, 8));
    EXPECT_EQ(second, static_cast<unsigned char*>(first) + 64);
    small.Take(8, 8);
    small.Expect(5 * 1024 * 1024);
    EXPECT_LT(small.GetCapacity(), largest);
}

// Node results made by the load case live in its sample store beside the
// member results; a heap node result may replace one, shrinking and
// clearing destroy each kind as it was made, and the next run takes the
// same memory again.
TEST(LoadCaseR1, NodeResultsInTheSampleStore)
{
    CLoadCaseR1 r;
    auto fill = [&r] {
        r.ExpectResults(4, 2);
        r.SetNodeCount(4);
        for (int i = 0; i < 4; ++i)
        {
            CNodeR1* n = r.NewNodeResult(i);
            n->SetU(1.0 + i);
            n->SetW(-2.0 * i);
            n->SetPhi(0.5 * i);
        }
        r.SetMemberCount(2);
        for (int i = 0; i < 2; ++i)
            r.NewMemberResult(i)->AddNewSample(0.0)->SetM(1.0 + i);
    };
    fill();
    const IQNodeR1* first = r.GetNodeR1(0);
    EXPECT_EQ(r.GetNodeR1(3)->GetW(), -6.0);
    EXPECT_EQ(r.GetNodeR1(2)->GetPhi(), 1.0);
    EXPECT_EQ(r.GetMemberR1(1)->GetSampleCount(), 1);
    auto* heap = new CNodeR1;  // replaces a node result from the store
    heap->SetU(7.0);
    r.SetNodeResult(1, heap);
    EXPECT_EQ(r.GetNodeR1(1)->GetU(), 7.0);
    EXPECT_EQ(r.GetNodeR1(0)->GetU(), 1.0);
    r.SetNodeResult(3, new CNodeR1);
    r.SetNodeCount(3);  // deletes the heap result at 3
    EXPECT_EQ(r.GetNodeCount(), 3);
    r.ClearResults();   // deletes the heap result at 1, destroys the others in place
    EXPECT_EQ(r.GetNodeCount(), 0);
    fill();
    EXPECT_EQ(r.GetNodeR1(0), first);
    EXPECT_EQ(r.GetNodeR1(1)->GetU(), 2.0);
}

namespace
{
// A sample that counts its destructions.
struct CountedSample : CSampleR1
{
    explicit CountedSample(double x, int* destroyed) : CSampleR1(x), m_destroyed(destroyed) {}
    ~CountedSample() override { ++*m_destroyed; }
    int* m_destroyed;
};

int IndexOf(const CMemberR1& m, POSITION target)
{
    int i = 0;
    for (POSITION pos = m.GetHeadPosition(); pos; ++i)
    {
        if (pos == target)
            return i;
        m.GetNextSample(pos);
    }
    return -1;
}
} // namespace

// The extremes name samples, not places in the list: samples inserted after
// FindExtremes, before or after an extreme, leave each extreme at its sample
// (and its value), in a list of its own blocks and in one from a store.
TEST(MemberR1, ExtremesStayWithTheirSamplesWhenTheListChanges)
{
    CSampleStore store;
    CMemberR1 own;
    CMemberR1 stored(&store);
    for (CMemberR1* m : {&own, &stored})
    {
        m->AddNewSample(0.0)->SetM(1.0);
        m->AddNewSample(2.0)->SetM(5.0);
        m->AddNewSample(4.0)->SetM(-3.0);
        m->FindExtremes();
        const IQSampleR1* max = m->GetSampleAt(m->GetExtremePosition(TK_MAX_M));
        const IQSampleR1* min = m->GetSampleAt(m->GetExtremePosition(TK_MIN_M));
        ASSERT_EQ(IndexOf(*m, m->GetExtremePosition(TK_MAX_M)), 1);
        m->InsertSampleAt(1.0);                 // before both
        m->InsertNewSampleAfterJump(3.0)->SetM(-9.0);  // a zero sample at 3, then this
        m->AddNewSample(5.0);
        EXPECT_EQ(m->GetSampleCount(), 7);
        EXPECT_EQ(m->GetSampleAt(m->GetExtremePosition(TK_MAX_M)), max);
        EXPECT_EQ(m->GetSampleAt(m->GetExtremePosition(TK_MIN_M)), min);
        EXPECT_EQ(IndexOf(*m, m->GetExtremePosition(TK_MAX_M)), 2);
        EXPECT_EQ(m->GetMinM(), -3.0);  // not yet the new -9
        m->FindExtremes();
        EXPECT_EQ(m->GetMinM(), -9.0);
        EXPECT_EQ(IndexOf(*m, m->GetExtremePosition(TK_MIN_M)), 4);
        EXPECT_EQ(IndexOf(*m, m->GetExtremePosition(TK_MAX_N)), 0);  // all equal: the first
    }
}

// Extremes of long lists, where a sample's index no longer fits the compact
// form, and of lists that grow past it after FindExtremes.
TEST(MemberR1, ExtremesOfLongLists)
{
    struct Case
    {
        int samples;      // in the list when the extremes are found
        int maxAt, minAt; // sample indices of max and min N
    };
    const Case cases[] = {{2, 1, 0},       {3, 0, 2},     {255, 254, 253},
                          {256, 255, 254}, {300, 299, 3}, {700, 256, 511}};
    CSampleStore store;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.samples);
        CMemberR1 m(&store);
        for (int i = 0; i < c.samples; ++i)
            m.AddNewSample(i)->SetN(i == c.maxAt ? 100.0 : i == c.minAt ? -100.0 : std::sin(i));
        m.FindExtremes();
        EXPECT_EQ(IndexOf(m, m.GetExtremePosition(TK_MAX_N)), c.maxAt);
        EXPECT_EQ(IndexOf(m, m.GetExtremePosition(TK_MIN_N)), c.minAt);
        EXPECT_EQ(m.GetMaxN(), 100.0);
        EXPECT_EQ(m.GetMinN(), -100.0);
        // Grown well beyond the compact form, the extremes stay.
        for (int i = 0; i < 300; ++i)
            m.InsertSampleAt(-1.0 - i);
        EXPECT_EQ(IndexOf(m, m.GetExtremePosition(TK_MAX_N)), c.maxAt + 300);
        EXPECT_EQ(m.GetMinN(), -100.0);
        m.FindExtremes();
        EXPECT_EQ(IndexOf(m, m.GetExtremePosition(TK_MIN_N)), c.minAt + 300);
        m.RemoveAllSamples();
        EXPECT_THROW(m.GetExtremePosition(TK_MAX_N), CInvalidArgException);
    }
}

// Samples handed over by pointer and samples built in the list share it:
// each is found where it was placed, handed-over ones are deleted with the
// list and built ones destroyed, each exactly once; a position of another
// list is refused.
TEST(MemberR1, HandedOverAndBuiltSamplesInOneList)
{
    int destroyed = 0;
    CSampleStore store;
    {
        CMemberR1 own;
        CMemberR1 stored(&store);
        for (CMemberR1* m : {&own, &stored})
        {
            auto* handed = new CountedSample(2.0, &destroyed);
            m->AddSample(handed);
            m->InsertSampleAt(1.0);
            m->AddNewSample(3.0);
            auto* jump = new CountedSample(1.0, &destroyed);
            m->InsertSample(jump);
            ASSERT_EQ(m->GetSampleCount(), 4);
            EXPECT_EQ(m->GetSampleObject(1), jump);
            EXPECT_EQ(m->GetSampleObject(2), handed);
            EXPECT_EQ(m->GetSample(0)->GetX(), 1.0);
            EXPECT_EQ(m->GetSample(3)->GetX(), 3.0);
            POSITION pos = m->GetTailPosition();
            EXPECT_EQ(m->GetPrevSample(pos)->GetX(), 3.0);
            EXPECT_EQ(m->GetPrevSample(pos), handed);
        }
        POSITION foreign = stored.GetHeadPosition();
        EXPECT_THROW(own.GetSampleAt(foreign), CInvalidArgException);
        EXPECT_THROW(own.GetNext(foreign), CInvalidArgException);
        own.RemoveAllSamples();
        EXPECT_EQ(destroyed, 2);
        own.AddSample(new CountedSample(0.0, &destroyed));
    }
    EXPECT_EQ(destroyed, 5);
}
