#include "platform/core/Exception.h"
#include "results/SPMember.h"
#include "results/SPNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
CMatrix<double> Values(unsigned rows, std::initializer_list<std::pair<unsigned, double>> entries)
{
    CMatrix<double> v(rows, 1);
    v.Fill(0.0);
    for (const auto& [i, value] : entries)
        v(i, 0) = value;
    return v;
}

// Stand-ins for two load-case groups: the samples only keep references to
// them, never call them.
IQLCGroup* const kGroupA = reinterpret_cast<IQLCGroup*>(0x10);
IQLCGroup* const kGroupB = reinterpret_cast<IQLCGroup*>(0x20);
const CLCGroupAnchor kAnchorA(kGroupA);
const CLCGroupAnchor kAnchorB(kGroupB);
const CLCGroupRef kRefA = kAnchorA.GetRef();
const CLCGroupRef kRefB = kAnchorB.GetRef();
} // namespace

TEST(EnvelopeSample, FreshSampleIsTheUnloadedState)
{
    CSPSampleR1 s;
    EXPECT_EQ(s.GetMaxM(), 0.0);
    EXPECT_EQ(s.GetUAtMinPhi(), 0.0);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(s.GetHistory(k)->IsEmpty());
    EXPECT_THROW(s.GetHistory(12), CInvalidArgException);
}

TEST(EnvelopeSample, ExtremeUpdatesKeepTheUnloadedStateAndLetLaterTiesWin)
{
    CSPSampleR1 s;
    s.UpdateExtremes(Values(36, {{0, -5.0}, {9, -5.0}, {10, 2.0}}), kRefA, 3, 1.0);
    EXPECT_EQ(s.GetMaxN(), 0.0);
    EXPECT_TRUE(s.GetHistory(0)->IsEmpty());
    EXPECT_EQ(s.GetMinN(), -5.0);
    EXPECT_EQ(s.GetQAtMinN(), 2.0);
    ASSERT_EQ(s.GetHistory(3)->GetCount(), 1);
    EXPECT_EQ(s.GetHistory(3)->GetHead().group.Get(), kGroupA);
    EXPECT_EQ(s.GetHistory(3)->GetHead().loadCase, 3);

    // Max M tie: the later combination takes over with its companions.
    s.UpdateExtremes(Values(36, {{8, 7.0}, {6, 1.0}}), kRefA, 0, 1.0);
    s.UpdateExtremes(Values(36, {{8, 7.0}, {6, -2.0}, {7, 4.0}}), kRefB, 1, 1.0);
    EXPECT_EQ(s.GetMaxM(), 7.0);
    EXPECT_EQ(s.GetNAtMaxM(), -2.0);
    EXPECT_EQ(s.GetQAtMaxM(), 4.0);
    EXPECT_EQ(s.GetHistory(2)->GetHead().group.Get(), kGroupB);
    // Short of the extreme by less than 2^-23 still replaces it.
    s.UpdateExtremes(Values(36, {{8, 7.0 - 1e-8}, {6, 5.0}}), kRefA, 2, 1.0);
    EXPECT_EQ(s.GetNAtMaxM(), 5.0);

    // A node keeps the first of two equal extremes, and ignores 1e-8 less.
    CSPNodeR1 node;
    node.UpdateExtremes(Values(18, {{0, 0.02}, {1, 0.5}}));
    node.UpdateExtremes(Values(18, {{0, 0.02}, {1, 0.9}}));
    node.UpdateExtremes(Values(18, {{0, 0.02 - 1e-8}, {1, 0.7}}));
    EXPECT_EQ(node.GetMaxU(), 0.02);
    EXPECT_EQ(node.GetWAtMaxU(), 0.5);
}

TEST(EnvelopeSample, SumsAndSquareRootCombination)
{
    CSPSampleR1 s;
    s.AddValues(Values(36, {{0, 3.0}, {8, 1.0}}), kRefA, 0, 1.5);
    EXPECT_EQ(s.GetHistory(0)->GetCount(), 1);
    EXPECT_TRUE(s.GetHistory(1)->IsEmpty());  // its group (0, 0, 0) got nothing
    EXPECT_EQ(s.GetHistory(2)->GetHead().factor, 1.5);

    CSPSampleR1 r;
    r.CombineSRSS(Values(36, {{4, 3.0}, {13, -4.0}}), kRefA, 0, 1.0);
    r.CombineSRSS(Values(36, {{4, 4.0}, {13, 0.0}}), kRefA, 1, 1.0);
    EXPECT_DOUBLE_EQ(r.GetMaxQ(), 5.0);
    // The minimum takes the negative root, whatever the signs fed in.
    EXPECT_DOUBLE_EQ(r.GetMinQ(), -4.0);
    EXPECT_THROW(r.CombineSRSS(Values(18, {}), kRefA, 2, 1.0), CMatExc);

    CSPSupportR1 support;
    support.CombineSRSS(Values(18, {{17, -6.0}}));
    support.CombineSRSS(Values(18, {{17, 8.0}}));
    EXPECT_DOUBLE_EQ(support.GetMinM(), -10.0);
    EXPECT_DOUBLE_EQ(support.GetMaxM(), 0.0);

    // M = 3 and 4 in every group (a permanent group's load cases act in all
    // extremes): max M = 5, min M = -5; the companions are magnitudes.
    CSPSampleR1 q;
    CSPNodeR1 node;
    for (double m : {3.0, 4.0})
    {
        CMatrix<double> v(36, 1);
        v.Fill(0.0);
        for (unsigned g = 0; g < 6; ++g)
        {
            v(3 * g + 2, 0) = m;
            v(3 * g, 0) = -m;
        }
        q.CombineSRSS(v, kRefA, 0, 1.0);
        node.CombineSRSS(Values(18, {{8, m}, {17, m}, {15, -m}}));
    }
    EXPECT_DOUBLE_EQ(q.GetMaxM(), 5.0);
    EXPECT_DOUBLE_EQ(q.GetMinM(), -5.0);
    EXPECT_DOUBLE_EQ(q.GetNAtMinM(), 5.0);
    EXPECT_DOUBLE_EQ(q.GetMinN(), -5.0);
    EXPECT_DOUBLE_EQ(node.GetMaxPhi(), 5.0);
    EXPECT_DOUBLE_EQ(node.GetMinPhi(), -5.0);
    EXPECT_DOUBLE_EQ(node.GetUAtMinPhi(), 5.0);
}

TEST(EnvelopeMember, GoverningSamplesWithTieBreaks)
{
    CSPMemberR1 m;
    EXPECT_THROW(m.GetMaxM(), CInvalidArgException);  // before UpdateGoverning
    const double ns[3] = {1.0, -4.0, -4.0};
    for (int i = 0; i < 3; ++i)
    {
        auto* s = new CSPSampleR1;
        s->SetX(i);
        // Equal max M everywhere; the N at max M decides, then the position.
        s->UpdateExtremes(Values(36, {{8, 5.0}, {6, ns[i]}, {26, 0.001 * i}}), kRefA, i, 1.0);
        m.AddSample(s);
    }
    m.UpdateGoverning();
    EXPECT_EQ(m.GetExtremeSampleIndex(2), 1);
    EXPECT_EQ(m.GetNAtMaxM(), -4.0);
    EXPECT_EQ(m.GetExtremeSampleIndex(8), 2);  // max phi by the phi values
    EXPECT_DOUBLE_EQ(m.GetMaxPhi(), 0.002);
    EXPECT_THROW(m.GetExtremePosition(12), CInvalidArgException);

    CSPMemberR1 empty;
    empty.UpdateGoverning();
    EXPECT_EQ(empty.GetMaxM(), 0.0);
    EXPECT_EQ(empty.GetExtremeSampleIndex(3), 0);
}

// Positions walk the samples in order and name the same sample however they
// were obtained (walking, the tail, an extreme); a position of another
// member, or a stale one, is refused; extremes stay with their samples when
// samples are added after UpdateGoverning.
TEST(EnvelopeMember, PositionsAndExtremesNameTheirSamples)
{
    CSPMemberR1 a;
    CSPMemberR1 b;
    a.ReserveSamples(3);
    std::vector<CSPSampleR1*> samples;
    for (int i = 0; i < 3; ++i)
    {
        samples.push_back(new CSPSampleR1);
        samples.back()->SetX(i);
        samples.back()->UpdateExtremes(Values(36, {{8, i == 1 ? 7.0 : 1.0}, {17, -1.0 * i}}), kRefA, i, 1.0);
        a.AddSample(samples.back());
        b.AddSample(new CSPSampleR1);
    }
    EXPECT_EQ(a.GetHeadPosition(), a.GetHeadPosition());
    EXPECT_EQ(CSPMemberR1().GetHeadPosition(), nullptr);
    std::vector<POSITION> positions;
    int i = 0;
    for (POSITION pos = a.GetHeadPosition(); pos; ++i)
    {
        positions.push_back(pos);
        EXPECT_EQ(a.GetSampleAt(pos), samples[i]);
        EXPECT_EQ(a.GetNextSample(pos), samples[i]);
    }
    EXPECT_EQ(i, 3);
    EXPECT_EQ(a.GetTailPosition(), positions[2]);
    POSITION end = nullptr;
    EXPECT_EQ(a.GetNextSample(end), nullptr);

    POSITION foreign = b.GetHeadPosition();
    EXPECT_THROW(a.GetSampleAt(foreign), CInvalidArgException);
    EXPECT_THROW(a.GetNextSample(foreign), CInvalidArgException);
    EXPECT_THROW(a.GetExtremePosition(2), CInvalidArgException);  // before UpdateGoverning
    EXPECT_THROW(a.GetExtremeSampleObject(2), CInvalidArgException);

    a.UpdateGoverning();
    EXPECT_EQ(a.GetExtremePosition(2), positions[1]);  // max M
    EXPECT_EQ(a.GetExtremeSample(2), samples[1]);
    EXPECT_EQ(a.GetExtremeSampleIndex(5), 2);  // min M
    EXPECT_EQ(a.GetMaxM(), 7.0);
    EXPECT_EQ(a.GetMinM(), -2.0);
    EXPECT_THROW(a.GetExtremePosition(-1), CInvalidArgException);

    auto* late = new CSPSampleR1;
    late->SetX(3.0);
    late->UpdateExtremes(Values(36, {{8, 50.0}}), kRefA, 3, 1.0);
    a.AddSample(late);
    EXPECT_EQ(a.GetExtremeSampleObject(2), samples[1]);  // until the next UpdateGoverning
    EXPECT_EQ(a.GetExtremeSampleIndex(2), 1);
    a.UpdateGoverning();
    EXPECT_EQ(a.GetExtremeSample(2), late);
    EXPECT_EQ(a.GetSampleAt(a.GetExtremePosition(2)), late);
    EXPECT_EQ(a.GetSampleObject(4), nullptr);
}

namespace
{
// One superposition group whose entry 0 (a load-case-group entry) resolves
// to the given inner sample.
class OneEntryResolver : public IQSPEntryResolver
{
public:
    explicit OneEntryResolver(IQSPSampleR1* inner) : m_inner(inner) {}
    IQSPSampleR1* GetEntrySampleR1(IQSPGroup*, int kind, int entry, int, int) const override
    {
        return kind == 1 && entry == 0 ? m_inner : nullptr;
    }
    IQSPSampleR2* GetEntrySampleR2(IQSPGroup*, int, int, int, int) const override { return nullptr; }

private:
    IQSPSampleR1* m_inner;
};
} // namespace

TEST(EnvelopeSample, CoupledLoadCasesCarryTheFactorsActuallyApplied)
{
    // The inner group's max M came from load case 2 entering with +1, its
    // min M from the negated values of the same alternating load case.
    CSPSampleR1 inner;
    double innerFactors[12];
    for (double& f : innerFactors)
        f = 1.0;
    innerFactors[5] = -1.0;
    inner.UpdateExtremes(Values(36, {{8, 3.0}, {17, -3.0}}), kRefA, 2, innerFactors);

    // The entry was taken with its unfavourable factor 1.35 for max M and
    // its favourable factor 1.0 for min M.
    CSPSampleR1 outer;
    IQSPGroup* const group = reinterpret_cast<IQSPGroup*>(0x30);
    double entryFactors[12];
    for (double& f : entryFactors)
        f = 1.35;
    entryFactors[5] = 1.0;
    outer.AddEntryValues(Values(36, {{8, 4.05}, {17, -3.0}}), 1, group, 0, entryFactors);

    OneEntryResolver resolver(&inner);
    SetSPEntryResolver(&resolver);
    CList<SPCOUPLE> maxM;
    CList<SPCOUPLE> minM;
    outer.GetCoupledLoadCases(0, 0, 2, &maxM);
    outer.GetCoupledLoadCases(0, 0, 5, &minM);
    SetSPEntryResolver(nullptr);
    ASSERT_EQ(maxM.GetCount(), 1);
    EXPECT_EQ(maxM.GetHead().group.Get(), kGroupA);
    EXPECT_EQ(maxM.GetHead().loadCase, 2);
    EXPECT_DOUBLE_EQ(maxM.GetHead().factor, 1.35);
    ASSERT_EQ(minM.GetCount(), 1);
    EXPECT_DOUBLE_EQ(minM.GetHead().factor, -1.0);
    EXPECT_THROW(outer.GetCoupledLoadCases(0, 0, -1, &maxM), CInvalidArgException);
}

TEST(EnvelopeSample, HistoriesOutlivingTheirGroupReadNoGroup)
{
    CSPSampleR1 s;
    CList<SPCOUPLE> kept;
    {
        const CLCGroupAnchor anchor(kGroupB);
        s.AddValues(Values(36, {{8, 2.0}}), anchor.GetRef(), 1, 1.0);
        kept.AddTail(s.GetHistory(2)->GetHead());
        EXPECT_EQ(kept.GetHead().group.Get(), kGroupB);
        EXPECT_TRUE(kept.GetHead().group == s.GetHistory(2)->GetHead().group);
        EXPECT_FALSE(kept.GetHead().group == kRefB);
    }
    // The group is gone: neither the history nor a copy of its couple
    // points at it any more.
    EXPECT_EQ(s.GetHistory(2)->GetHead().group.Get(), nullptr);
    EXPECT_EQ(kept.GetHead().group.Get(), nullptr);
    EXPECT_EQ(kept.GetHead().loadCase, 1);
    EXPECT_EQ(CLCGroupRef().Get(), nullptr);
}

// Each history keeps, in recording order, every load case that entered it
// with the factor it entered that extreme with: the same factor, its
// negation (alternating load cases) or a factor of its own per extreme; an
// extreme taken over by another load case forgets only its own history.
TEST(EnvelopeSample, HistoriesKeepEveryLoadCaseWithItsFactorPerExtreme)
{
    CSPSampleR1 s;
    double alternating[12];
    for (int k = 0; k < 12; ++k)
        alternating[k] = k % 2 == 0 ? 1.35 : -1.35;
    double mixed[12];
    for (int k = 0; k < 12; ++k)
        mixed[k] = 0.5 + 0.25 * k;
    const CMatrix<double> everywhere = [] {
        CMatrix<double> v(36, 1);
        v.Fill(1.0);
        return v;
    }();
    s.AddValues(everywhere, kRefA, 0, alternating);
    s.AddValues(everywhere, kRefB, 1, mixed);
    s.AddValues(Values(36, {{8, 2.0}}), kRefA, 2, 1.5); // max M only

    struct Expected
    {
        int k;
        std::vector<std::pair<IQLCGroup*, int>> couples;
        std::vector<double> factors;
    };
    const Expected table[] = {
        {0, {{kGroupA, 0}, {kGroupB, 1}}, {1.35, 0.5}},
        {1, {{kGroupA, 0}, {kGroupB, 1}}, {-1.35, 0.75}},
        {2, {{kGroupA, 0}, {kGroupB, 1}, {kGroupA, 2}}, {1.35, 1.0, 1.5}},
        {11, {{kGroupA, 0}, {kGroupB, 1}}, {-1.35, 3.25}},
    };
    for (const Expected& e : table)
    {
        SCOPED_TRACE(e.k);
        const CList<SPCOUPLE>* h = s.GetHistory(e.k);
        ASSERT_EQ(h->GetCount(), static_cast<int>(e.couples.size()));
        std::size_t i = 0;
        for (POSITION pos = h->GetHeadPosition(); pos; ++i)
        {
            const SPCOUPLE& c = h->GetNext(pos);
            EXPECT_EQ(c.group.Get(), e.couples[i].first);
            EXPECT_EQ(c.loadCase, e.couples[i].second);
            EXPECT_EQ(c.factor, e.factors[i]);
        }
    }

    // Load case 3 beats max N and, with 0 below the sums of 2, every
    // minimum: those histories hold it alone, the other maxima keep what they
    // had; the coupled load cases read the same.
    s.UpdateExtremes(Values(36, {{0, 100.0}, {17, -100.0}}), kRefB, 3, 2.0);
    for (int k : {0, 3, 4, 5, 9, 10, 11})
    {
        const CList<SPCOUPLE>* h = s.GetHistory(k);
        ASSERT_EQ(h->GetCount(), 1);
        EXPECT_EQ(h->GetHead().loadCase, 3);
        EXPECT_EQ(h->GetHead().factor, 2.0);
    }
    EXPECT_EQ(s.GetHistory(2)->GetCount(), 3);
    CList<SPCOUPLE> coupled;
    s.GetCoupledLoadCases(0, 0, 1, &coupled);
    ASSERT_EQ(coupled.GetCount(), 2);
    EXPECT_EQ(coupled.GetTail().factor, 0.75);
}

// A sample that records couples of many groups and entries of many
// superposition groups names each record's own group, number and factors,
// however many groups it has seen, also after extremes were taken over.
TEST(EnvelopeSample, HistoriesOfManyGroupsNameTheirGroups)
{
    constexpr int kGroups = 40;
    std::vector<std::unique_ptr<CLCGroupAnchor>> anchors;
    for (int g = 0; g < kGroups; ++g)
        anchors.push_back(std::make_unique<CLCGroupAnchor>(reinterpret_cast<IQLCGroup*>(0x100 + 0x10 * g)));
    auto spGroup = [](int g) { return reinterpret_cast<IQSPGroup*>(0x1000 + 0x10 * g); };
    CSPSampleR1 s;
    const CMatrix<double> everywhere = [] {
        CMatrix<double> v(36, 1);
        v.Fill(1.0);
        return v;
    }();
    double factors[12];
    for (int g = 0; g < kGroups; ++g)
    {
        // Every third group enters with negated factors on the odd extremes.
        for (int k = 0; k < 12; ++k)
            factors[k] = g % 3 == 0 && k % 2 == 1 ? -(1.0 + g) : 1.0 + g;
        s.AddValues(everywhere, anchors[g]->GetRef(), 1000 * g, factors);
        GRNR_ENTRYNR entry;
        entry.group = spGroup(g);
        entry.entry = 7 + g;
        entry.factor = 0.5 * g;
        s.AppendHistoryEntry(g % 12, g % 2 == 0 ? 1 : 2, entry);
    }
    for (int k = 0; k < 12; ++k)
    {
        SCOPED_TRACE(k);
        const CList<SPCOUPLE>* h = s.GetHistory(k);
        ASSERT_EQ(h->GetCount(), kGroups);
        int g = 0;
        for (POSITION pos = h->GetHeadPosition(); pos; ++g)
        {
            const SPCOUPLE& c = h->GetNext(pos);
            EXPECT_EQ(c.group.Get(), reinterpret_cast<IQLCGroup*>(0x100 + 0x10 * g));
            EXPECT_EQ(c.loadCase, 1000 * g);
            EXPECT_EQ(c.factor, g % 3 == 0 && k % 2 == 1 ? -(1.0 + g) : 1.0 + g);
        }
        const CSPHist* hist = s.GetHistoryObject(k);
        std::vector<int> lcg, spg;
        for (POSITION pos = hist->GetLCGEntries().GetHeadPosition(); pos;)
        {
            const GRNR_ENTRYNR& e = hist->GetLCGEntries().GetNext(pos);
            EXPECT_EQ(e.group, spGroup(e.entry - 7));
            EXPECT_EQ(e.factor, 0.5 * (e.entry - 7));
            lcg.push_back(e.entry - 7);
        }
        for (POSITION pos = hist->GetSPGEntries().GetHeadPosition(); pos;)
            spg.push_back(hist->GetSPGEntries().GetNext(pos).entry - 7);
        std::vector<int> expectedLcg, expectedSpg;
        for (int g = k; g < kGroups; g += 12)
            (g % 2 == 0 ? expectedLcg : expectedSpg).push_back(g);
        EXPECT_EQ(lcg, expectedLcg);
        EXPECT_EQ(spg, expectedSpg);
    }

    // The last group takes over max N: that history holds it alone, max Q
    // keeps all its couples.
    s.UpdateExtremes(Values(36, {{0, 1000.0}}), anchors[kGroups - 1]->GetRef(), 5, 3.0);
    const CList<SPCOUPLE>* maxN = s.GetHistory(0);
    ASSERT_EQ(maxN->GetCount(), 1);
    EXPECT_EQ(maxN->GetHead().group.Get(), reinterpret_cast<IQLCGroup*>(0x100 + 0x10 * (kGroups - 1)));
    EXPECT_EQ(maxN->GetHead().loadCase, 5);
    EXPECT_EQ(maxN->GetHead().factor, 3.0);
    EXPECT_EQ(s.GetHistory(1)->GetCount(), kGroups);
    EXPECT_EQ(s.GetHistory(1)->GetTail().group.Get(), reinterpret_cast<IQLCGroup*>(0x100 + 0x10 * (kGroups - 1)));
}
