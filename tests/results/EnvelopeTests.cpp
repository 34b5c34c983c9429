#include "platform/core/Exception.h"
#include "results/SPMember.h"
#include "results/SPNode.h"

#include <gtest/gtest.h>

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

IQLCGroup* const kGroupA = reinterpret_cast<IQLCGroup*>(0x10);
IQLCGroup* const kGroupB = reinterpret_cast<IQLCGroup*>(0x20);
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
    s.UpdateExtremes(Values(36, {{0, -5.0}, {9, -5.0}, {10, 2.0}}), kGroupA, 3, 1.0);
    EXPECT_EQ(s.GetMaxN(), 0.0);
    EXPECT_TRUE(s.GetHistory(0)->IsEmpty());
    EXPECT_EQ(s.GetMinN(), -5.0);
    EXPECT_EQ(s.GetQAtMinN(), 2.0);
    ASSERT_EQ(s.GetHistory(3)->GetCount(), 1);
    EXPECT_EQ(s.GetHistory(3)->GetHead().group, kGroupA);
    EXPECT_EQ(s.GetHistory(3)->GetHead().loadCase, 3);

    // Max M tie: the later combination takes over with its companions.
    s.UpdateExtremes(Values(36, {{8, 7.0}, {6, 1.0}}), kGroupA, 0, 1.0);
    s.UpdateExtremes(Values(36, {{8, 7.0}, {6, -2.0}, {7, 4.0}}), kGroupB, 1, 1.0);
    EXPECT_EQ(s.GetMaxM(), 7.0);
    EXPECT_EQ(s.GetNAtMaxM(), -2.0);
    EXPECT_EQ(s.GetQAtMaxM(), 4.0);
    EXPECT_EQ(s.GetHistory(2)->GetHead().group, kGroupB);
    // Short of the extreme by less than 2^-23 still replaces it.
    s.UpdateExtremes(Values(36, {{8, 7.0 - 1e-8}, {6, 5.0}}), kGroupA, 2, 1.0);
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
    s.AddValues(Values(36, {{0, 3.0}, {8, 1.0}}), kGroupA, 0, 1.5);
    EXPECT_EQ(s.GetHistory(0)->GetCount(), 1);
    EXPECT_TRUE(s.GetHistory(1)->IsEmpty());  // its group (0, 0, 0) got nothing
    EXPECT_EQ(s.GetHistory(2)->GetHead().factor, 1.5);

    CSPSampleR1 r;
    r.CombineSRSS(Values(36, {{4, 3.0}, {13, -4.0}}), kGroupA, 0, 1.0);
    r.CombineSRSS(Values(36, {{4, 4.0}, {13, 0.0}}), kGroupA, 1, 1.0);
    EXPECT_DOUBLE_EQ(r.GetMaxQ(), 5.0);
    EXPECT_DOUBLE_EQ(r.GetMinQ(), 4.0);
    EXPECT_THROW(r.CombineSRSS(Values(18, {}), kGroupA, 2, 1.0), CMatExc);

    CSPSupportR1 support;
    support.CombineSRSS(Values(18, {{17, -6.0}}));
    support.CombineSRSS(Values(18, {{17, 8.0}}));
    EXPECT_DOUBLE_EQ(support.GetMinM(), 10.0);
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
        s->UpdateExtremes(Values(36, {{8, 5.0}, {6, ns[i]}, {26, 0.001 * i}}), kGroupA, i, 1.0);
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

namespace
{
// One superposition group whose entry 0 names a load-case group with first
// factor 1.35, resolved to the given inner sample.
class OneEntryResolver : public IQSPEntryResolver
{
public:
    explicit OneEntryResolver(IQSPSampleR1* inner) : m_inner(inner) {}
    IQSPSampleR1* GetEntrySampleR1(IQSPGroup*, int kind, int entry, int, int, double& factor) const override
    {
        if (kind != 1 || entry != 0)
            return nullptr;
        factor = 1.35;
        return m_inner;
    }
    IQSPSampleR2* GetEntrySampleR2(IQSPGroup*, int, int, int, int, double&) const override { return nullptr; }

private:
    IQSPSampleR1* m_inner;
};
} // namespace

TEST(EnvelopeSample, CoupledLoadCasesDescendThroughEntriesWithTheirFactors)
{
    CSPSampleR1 inner;
    inner.UpdateExtremes(Values(36, {{8, 3.0}}), kGroupA, 2, 1.0);
    CSPSampleR1 outer;
    IQSPGroup* const group = reinterpret_cast<IQSPGroup*>(0x30);
    outer.AddEntryValues(Values(36, {{8, 3.0}}), 1, group, 0);

    OneEntryResolver resolver(&inner);
    SetSPEntryResolver(&resolver);
    CList<SPCOUPLE> out;
    outer.GetCoupledLoadCases(0, 0, 2, &out);
    SetSPEntryResolver(nullptr);
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(out.GetHead().group, kGroupA);
    EXPECT_EQ(out.GetHead().loadCase, 2);
    EXPECT_DOUBLE_EQ(out.GetHead().factor, 1.35);
    EXPECT_THROW(outer.GetCoupledLoadCases(0, 0, -1, &out), CInvalidArgException);
}
