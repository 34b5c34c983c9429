// A superposition group's envelope sample names only its entries; the
// groups' resolver leads from them to the load cases behind them, through
// nested groups, with the product of the entry factors.

#include "loads/GroupEntryResolver.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "results/SPMember.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
CMatrix<double> MaxMoment(double m)
{
    CMatrix<double> v(36, 1);
    v.Fill(0.0);
    v(8, 0) = m;  // max M
    return v;
}

constexpr int kMaxM = 2;

// Envelopes of member 0 only, one sample each, per group.
class FakeEnvelopes : public IQGroupEnvelopes
{
public:
    CSPMemberR1& R1(const void* group) { return Slot(m_r1, group); }
    CSPMemberR2& R2(const void* group) { return Slot(m_r2, group); }

    IQSPMemberR1* GetMemberR1(IQLCGroup* g, int member) const override { return Find(m_r1, g, member); }
    IQSPMemberR1* GetMemberR1(IQSPGroup* g, int member) const override { return Find(m_r1, g, member); }
    IQSPMemberR2* GetMemberR2(IQLCGroup* g, int member) const override { return Find(m_r2, g, member); }
    IQSPMemberR2* GetMemberR2(IQSPGroup* g, int member) const override { return Find(m_r2, g, member); }

private:
    template <class M>
    static M& Slot(std::map<const void*, std::unique_ptr<M>>& map, const void* group)
    {
        auto& slot = map[group];
        if (!slot)
            slot = std::make_unique<M>();
        return *slot;
    }
    template <class M>
    static M* Find(const std::map<const void*, std::unique_ptr<M>>& map, const void* group, int member)
    {
        auto it = map.find(group);
        return member == 0 && it != map.end() ? it->second.get() : nullptr;
    }

    std::map<const void*, std::unique_ptr<CSPMemberR1>> m_r1;
    std::map<const void*, std::unique_ptr<CSPMemberR2>> m_r2;
};

// Permanent group G and variable group Q; "inner" takes G with 1.35, "outer"
// takes Q with 1.5 and "inner" with 0.9.
struct Nesting : ::testing::Test
{
    CLCGroup g{nullptr, "G", 0, 0, 0, 1.0, 1.0, 1.0};
    CLCGroup q{nullptr, "Q", 1, 0, 2, 0.7, 0.5, 0.3};
    CSPGroup inner{nullptr, "inner", 0};
    CSPGroup outer{nullptr, "outer", 0};
    FakeEnvelopes envelopes;

    IQLCGroup* G() { return &g; }
    IQLCGroup* Q() { return &q; }

    void SetUp() override
    {
        inner.AddLCGroup(1.35, 1.0, &g);
        outer.AddLCGroup(1.5, 0.0, &q);
        outer.AddSPGroup(0.9, &inner);
        CGroupEntryResolver::Instance().SetEnvelopes(&envelopes);
    }
    void TearDown() override { CGroupEntryResolver::Instance().SetEnvelopes(nullptr); }

    template <class Member, class Sample>
    Sample* AddSample(Member& member)
    {
        auto* s = new Sample;
        member.AddSample(s);
        return s;
    }
};

void ExpectCouple(const SPCOUPLE& c, IQLCGroup* group, LONG loadCase, double factor)
{
    EXPECT_EQ(c.group, group);
    EXPECT_EQ(c.loadCase, loadCase);
    EXPECT_NEAR(c.factor, factor, 1e-12);
}
} // namespace

TEST(GroupEntryResolverInstall, ASuperpositionGroupInstallsTheResolver)
{
    SetSPEntryResolver(nullptr);
    CSPGroup group(nullptr, "S", 0);
    EXPECT_EQ(GetSPEntryResolver(), &CGroupEntryResolver::Instance());
}

TEST_F(Nesting, CoupledLoadCasesDescendThroughNestedGroupsWithTheProductOfTheFactors)
{
    AddSample<CSPMemberR1, CSPSampleR1>(envelopes.R1(G()))->UpdateExtremes(MaxMoment(4.0), G(), 2, 1.0);
    AddSample<CSPMemberR1, CSPSampleR1>(envelopes.R1(Q()))->UpdateExtremes(MaxMoment(3.0), Q(), 0, 1.0);
    IQSPGroup* innerI = &inner;
    IQSPGroup* outerI = &outer;
    AddSample<CSPMemberR1, CSPSampleR1>(envelopes.R1(innerI))->AddEntryValues(MaxMoment(5.4), 1, innerI, 0);
    CSPSampleR1& top = *AddSample<CSPMemberR1, CSPSampleR1>(envelopes.R1(outerI));
    top.AddEntryValues(MaxMoment(4.5), 1, outerI, 0);
    top.AddEntryValues(MaxMoment(4.86), 2, outerI, 0);

    CList<SPCOUPLE> out;
    top.GetCoupledLoadCases(0, 0, kMaxM, &out);
    ASSERT_EQ(out.GetCount(), 2);
    ExpectCouple(out.GetHead(), Q(), 0, 1.5);
    ExpectCouple(out.GetTail(), G(), 2, 1.35 * 0.9);

    // Without envelopes the sample knows no load case behind its entries.
    CGroupEntryResolver::Instance().SetEnvelopes(nullptr);
    top.GetCoupledLoadCases(0, 0, kMaxM, &out);
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(Nesting, EntriesThatDoNotExistResolveToNothing)
{
    AddSample<CSPMemberR1, CSPSampleR1>(envelopes.R1(G()))->UpdateExtremes(MaxMoment(4.0), G(), 2, 1.0);
    const CGroupEntryResolver& resolver = CGroupEntryResolver::Instance();
    double factor = -1.0;
    EXPECT_NE(resolver.GetEntrySampleR1(&inner, 1, 0, 0, 0, factor), nullptr);
    EXPECT_EQ(factor, 1.35);
    factor = -1.0;
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, 1, 0, 0, factor), nullptr);   // entry index
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, -1, 0, 0, factor), nullptr);  // entry index
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 2, 0, 0, 0, factor), nullptr);   // no nested entry
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 3, 0, 0, 0, factor), nullptr);   // kind
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, 0, 1, 0, factor), nullptr);   // member
    EXPECT_EQ(resolver.GetEntrySampleR1(&inner, 1, 0, 0, 1, factor), nullptr);   // sample
    EXPECT_EQ(resolver.GetEntrySampleR1(nullptr, 1, 0, 0, 0, factor), nullptr);
    EXPECT_EQ(factor, -1.0);
}

TEST_F(Nesting, SecondOrderSamplesResolveTheirEntriesToo)
{
    AddSample<CSPMemberR2, CSPSampleR2>(envelopes.R2(G()))->UpdateExtremes(MaxMoment(4.0), G(), 1, 1.0);
    IQSPGroup* innerI = &inner;
    AddSample<CSPMemberR2, CSPSampleR2>(envelopes.R2(innerI))->AddEntryValues(MaxMoment(5.4), 1, innerI, 0);
    AddSample<CSPMemberR2, CSPSampleR2>(envelopes.R2(innerI))->AddEntryValues(MaxMoment(1.0), 1, innerI, 0);
    CSPSampleR2 top;
    top.AddEntryValues(MaxMoment(4.86), 2, &outer, 0);

    CList<SPCOUPLE> out;
    top.GetCoupledLoadCases(0, 0, kMaxM, &out);
    ASSERT_EQ(out.GetCount(), 1);
    ExpectCouple(out.GetHead(), G(), 1, 1.35 * 0.9);
    // Sample 1 of the inner envelope has no counterpart in G's envelope.
    top.GetCoupledLoadCases(0, 1, kMaxM, &out);
    EXPECT_TRUE(out.IsEmpty());
    // The first-order envelopes are a different set.
    double factor = 0.0;
    EXPECT_EQ(CGroupEntryResolver::Instance().GetEntrySampleR1(&outer, 2, 0, 0, 0, factor), nullptr);
}
