/*
 * Checks load cases on a small three-member frame: adding, removing and renumbering loads,
 * self-weight cases, resizing, removing structural objects, and caching of analysis results. The
 * Beams fixture builds three nodes, three members, one load-case group and one load case, and
 * Trapezoid adds general trapezoid member loads to that case. CountingAnalyses is registered with
 * the system in place of real analyses and counts each run, so tests can check that a result is
 * recomputed only after the state it depends on changes, and that status values come back as
 * expected.
 */
#include "StructureFixture.h"

#include "loads/ConLL.h"
#include "loads/ConMassML.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/GConML.h"
#include "loads/GTrapezML.h"
#include "loads/IQLoadCaseAnalyses.h"
#include "loads/LConML.h"
#include "loads/LTrapezML.h"
#include "loads/MassML.h"
#include "loads/MassNL.h"
#include "loads/PTrapezML.h"
#include "loads/SPGroup.h"
#include "loads/SuppSettlementSL.h"
#include "loads/TempML.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Nodes at (0,0), (4,0) and (4,-3) give m0 length 4 along x, m1 length 3 along z and m2 length 5
// across.
struct Beams : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CCrossSection* small = b.Section(0.01, 1e-4);
    CCrossSection* large = b.Section(0.02, 2e-4);
    CMaterial* steel = b.Material(78.5);
    CNode* n0 = b.Node("1", 0, 0);
    CNode* n1 = b.Node("2", 4, 0);
    CNode* n2 = b.Node("3", 4, -3);
    // m0 has a small start section and a large end section, which the self-weight test relies on.
    CMember* m0 = b.Member("1", n0, n1, small, large, steel);
    CMember* m1 = b.Member("2", n1, n2, small, small, steel);
    CMember* m2 = b.Member("3", n0, n2, large, large, steel);
    CLCGroup* group = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(group, "LC1");

    // The load's number is the current count, so loads added through here are numbered 0, 1, 2 in
    // order.
    CGTrapezML* Trapezoid(CMember* m, double dist, double l0, double l1, double l2, bool whole = false)
    {
        auto* t = new CGTrapezML(lc, lc->GetGTrapezMLCount(), "q", m, dist, l0, l1, l2, 1.0, 1.0, 0.0, 0.0, 0.0,
                                 whole);
        lc->AddGTrapezML(t);
        return t;
    }
};
} // namespace

TEST_F(Beams, RemovingALoadRenumbersTheRestAndRenewsTheStamp)
{
    for (int i = 0; i < 3; ++i)
        lc->AddConNL(new CConNL(lc, i, "P", n1, 1.0 * i, 0.0, 0.0));
    const CVTimeStamp before = lc->GetTimeStamp();
    lc->RemoveConNL(0);
    EXPECT_FALSE(before.IsEqual(lc->GetTimeStamp()));
    ASSERT_EQ(lc->GetConNLCount(), 2);
    // Removing load 0 renumbers the rest from 0, and the former Fx 2 load now sits at index 1.
    EXPECT_EQ(lc->GetConNL(0)->GetNumber(), 0);
    EXPECT_EQ(lc->GetConNL(1)->GetNumber(), 1);
    EXPECT_DOUBLE_EQ(lc->GetConNL(1)->GetFx(), 2.0);
    // Index 2 equals the new count, so it is out of range, as is -1.
    EXPECT_THROW(lc->RemoveConNL(2), CInvalidArgException);
    EXPECT_THROW(lc->GetConNL(-1), CInvalidArgException);
}

TEST_F(Beams, MassesAloneAreNoLoadsButACableMemberIs)
{
    lc->AddMassNL(new CMassNL(lc, 0, "m", n1, 2.0));
    lc->AddMassML(new CMassML(lc, 0, "m", m0, 0.1));
    // Masses alone count as no loads.
    EXPECT_TRUE(lc->HasNoLoads());
    m1->SetCable(true);
    // A cable member makes the case count as loaded, though no load was added.
    EXPECT_FALSE(lc->HasNoLoads());
}

TEST_F(Beams, MemberLoadsFormOneListInKindOrder)
{
    lc->AddGConML(new CGConML(lc, 0, "P", m0, 1.0, 0.0, 10.0, 0.0));
    lc->AddTempML(new CTempML(lc, 0, "T1", m0, 20.0, 0.0));
    lc->AddTempML(new CTempML(lc, 1, "T2", m1, 30.0, 0.0));
    ASSERT_EQ(lc->GetMemberLoadCount(), 3);
    // The GConML comes first, so index 1 is the first TempML.
    EXPECT_EQ(lc->GetMemberLoad(1), static_cast<IQMemberLoad*>(lc->GetTempML(0)));
    // Index 3 equals the count of three and throws.
    EXPECT_THROW(lc->GetMemberLoad(3), CInvalidArgException);
}

TEST_F(Beams, SelfWeightLoadCaseHoldsOneWholeMemberLoadPerMember)
{
    // The third argument makes this a self-weight case, filled at creation with one load per
    // member.
    CLoadCase* sw = b.LoadCase(group, "Eigengewicht", true);
    ASSERT_EQ(sw->GetGTrapezMLCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const IQTrapezML* q = sw->GetGTrapezML(i);
        EXPECT_EQ(q->GetNumber(), i);
        EXPECT_EQ(*q->GetName(), CString("Eigengewicht"));
        EXPECT_TRUE(q->IsWholeMember());
        // The angle is π/2, computed as acos(-1) / 2.
        EXPECT_DOUBLE_EQ(q->GetAlphaY(), std::acos(-1.0) / 2);
        EXPECT_DOUBLE_EQ(q->GetL1(), sys.GetMemberAt(i)->GetLength());
    }
    // 0.785 = 78.5 × 0.01 and 1.570 = 78.5 × 0.02: the material value times the first value of
    // m0's start and end sections.
    EXPECT_NEAR(sw->GetGTrapezML(0)->GetF1(), 0.785, 1e-12);
    EXPECT_NEAR(sw->GetGTrapezML(0)->GetF2(), 1.570, 1e-12);

    // Scaling leaves a self-weight case alone; regeneration follows the members.
    sw->ScaleMemberLoads(m0, 2.0);
    // The self-weight load keeps L1 at m0's length of 4 despite the scale of 2.
    EXPECT_DOUBLE_EQ(sw->GetGTrapezML(0)->GetL1(), 4.0);
    sys.RemoveMember(2);
    // After removing member 2, the update leaves one load per remaining member.
    sys.UpdateLoadCases();
    EXPECT_EQ(sw->GetGTrapezMLCount(), 2);

    // A structure without members gets an empty self-weight case.
    CSystem empty;
    StructureBuilder eb{empty};
    EXPECT_EQ(eb.LoadCase(eb.LCGroup("G"), "SW", true)->GetGTrapezMLCount(), 0);
}

TEST_F(Beams, ZeroLengthTrapezoidsAreRemoved)
{
    // 5e-7 is removed and 1e-6 kept, so the cut-off lies between the two.
    Trapezoid(m0, 1.0, 0.0, 5e-7, 0.0);
    Trapezoid(m0, 1.0, 0.0, 1e-6, 0.0);
    lc->RemoveZeroLengthTrapezoidLoads();
    ASSERT_EQ(lc->GetGTrapezMLCount(), 1);
    EXPECT_DOUBLE_EQ(lc->GetGTrapezML(0)->GetL1(), 1e-6);
    // The surviving load is renumbered from 1 to 0.
    EXPECT_EQ(lc->GetGTrapezML(0)->GetNumber(), 0);
}

TEST_F(Beams, ResizingScalesLoadPositionsByTheMemberStretch)
{
    CGTrapezML* partial = Trapezoid(m0, 1.0, 0.5, 1.0, 0.5);
    CGTrapezML* whole = Trapezoid(m0, 0.0, 0.0, 4.0, 0.0, true);
    CGTrapezML* vertical = Trapezoid(m1, 1.0, 0.0, 1.0, 0.0);
    lc->AddLConML(new CLConML(lc, 0, "P", m0, 2.0, 0.0, 1.0, 0.0));
    // Stretches x by 2 and leaves z alone: n1 moves from x 4 to 8 while n2 keeps z -3.
    sys.ResizeStructure(2.0, 1.0);
    EXPECT_DOUBLE_EQ(n1->GetX(), 8.0);
    EXPECT_DOUBLE_EQ(n2->GetZ(), -3.0);
    // On horizontal m0, dist 1 becomes 2 and the lengths 0.5, 1, 0.5 become 1, 2, 1.
    EXPECT_DOUBLE_EQ(partial->GetDist(), 2.0);
    EXPECT_DOUBLE_EQ(partial->GetL0(), 1.0);
    EXPECT_DOUBLE_EQ(partial->GetL1(), 2.0);
    EXPECT_DOUBLE_EQ(partial->GetL2(), 1.0);
    // A whole-member load keeps zero offset and zero end lengths.
    EXPECT_DOUBLE_EQ(whole->GetL0(), 0.0);
    EXPECT_DOUBLE_EQ(whole->GetL2(), 0.0);
    EXPECT_DOUBLE_EQ(whole->GetDist(), 0.0);
    // Vertical m1 does not stretch, since both its ends move in x alike, so dist stays 1.
    EXPECT_DOUBLE_EQ(vertical->GetDist(), 1.0);
    // The concentrated load on m0 moves from 2 to 4.
    EXPECT_DOUBLE_EQ(lc->GetLConML(0)->GetDist(), 4.0);
}

// Every load kind is added to two load cases, so removals must reach both.
TEST_F(Beams, RemovingObjectsRemovesTheirLoadsInEveryLoadCase)
{
    CSupport* sup = b.Support("1", n0);
    CLinkage* link = b.Linkage(n1, n2);
    CLoadCase* other = b.LoadCase(b.LCGroup("Q", 1), "LC2");
    for (CLoadCase* c : {lc, other})
    {
        c->AddConNL(new CConNL(c, 0, "P", n2, 1, 0, 0));
        c->AddMassNL(new CMassNL(c, 0, "m", n0, 1));
        c->AddSuppSettlementSL(new CSuppSettlementSL(c, 0, "s", sup, 0.01, 0, 0));
        c->AddConLL(new CConLL(c, 0, "L", link, 1, 0, 0));
        c->AddFLackML(new CFLackML(c, 0, "f", m1, 1, 0.01, 0, 0));
        c->AddConMassML(new CConMassML(c, 0, "cm", m1, 1, 2));
        c->AddGConML(new CGConML(c, 0, "P", m0, 1, 0, 1, 0));
    }
    // Removing m1 takes its FLackML and ConMassML loads; removing the support takes its
    // settlement.
    sys.RemoveMember(1);
    sys.RemoveSupport(0);
    EXPECT_FALSE(n0->HasSupport());
    for (CLoadCase* c : {lc, other})
    {
        EXPECT_EQ(c->GetFLackMLCount(), 0);
        EXPECT_EQ(c->GetConMassMLCount(), 0);
        EXPECT_EQ(c->GetSuppSettlementSLCount(), 0);
        // The GConML on m0 survives, since m0 is still there.
        EXPECT_EQ(c->GetGConMLCount(), 1);
    }
    sys.RemoveLinkage(0);
    // Removing node 0 also removes the members at it, m0 among them.
    sys.RemoveNode(0);
    for (CLoadCase* c : {lc, other})
    {
        EXPECT_EQ(c->GetConLLCount(), 0);
        EXPECT_EQ(c->GetMassNLCount(), 0);
        EXPECT_EQ(c->GetGConMLCount(), 0); // member 0 went with node 0
        EXPECT_EQ(c->GetConNLCount(), 1);
        // n2 was index 2; with node 0 gone it is index 1, and its nodal load stays.
        EXPECT_EQ(c->GetConNL(0)->GetNode()->GetIndex(), 1);
    }
}

namespace
{
// Counts the runs; the system state reports `systemStatus`.
struct CountingAnalyses : IQLoadCaseAnalyses
{
    // runs counts first-order analyses, one for each load case and factor that was recomputed.
    int runs = 0;
    int systemRuns = 0;
    int mechanismRuns = 0;
    int groupRuns = 0;
    int designRuns = 0;
    // Status handed to every system state, so a test can make the structure kinematic.
    int systemStatus = 0;
    void RunSystem1(IQSystem&, CSystemR1& state) override
    {
        ++systemRuns;
        state.SetStatus(systemStatus);
    }
    void RunSystemLoadCase1(IQSystem&, CLoadCaseR1& result) override
    {
        ++mechanismRuns;
        // A mechanism run always reports status 1.
        result.SetStatus(1);
    }
    void RunFirstOrder(IQLoadCase&, CLoadCaseR1& result, double factor) override
    {
        ++runs;
        // Stores the factor so a result can be matched to the factor it was run for.
        result.SetLoadFactor(factor);
        result.SetStatus(0);
    }
    void RunLCGroup1(IQLCGroup&, CSPGroupR1& result) override
    {
        ++groupRuns;
        result.SetStatus(0);
    }
    void RunSPGroup1(IQSPGroup&, CSPGroupR1& result) override
    {
        // Load-case-group and superposition-group runs both count toward groupRuns.
        ++groupRuns;
        result.SetStatus(0);
    }
    void RunGeneralDesign1(IQLoadCase&, CGeneralDesignR1& result) override
    {
        ++designRuns;
        result.SetStatus(0);
    }
    void RunGeneralDesign1(IQLCGroup&, CGeneralDesignR1& result) override
    {
        ++designRuns;
        result.SetStatus(0);
    }
    void RunGeneralDesign1(IQSPGroup&, CGeneralDesignR1& result) override
    {
        ++designRuns;
        result.SetStatus(0);
    }
};
} // namespace

TEST_F(Beams, FirstOrderResultsAreComputedOncePerStateAndFactor)
{
    CountingAnalyses analyses;
    sys.SetAnalyses(&analyses);
    // The second call at the same factor reuses the first result.
    lc->GetR1(1.0);
    lc->GetR1(1.0);
    EXPECT_EQ(analyses.runs, 1);
    lc->GetR1(1.5);
    // Asking for 1.0 after 1.5 runs again: runs reaches 3, so only one factor's result is kept.
    EXPECT_EQ(lc->GetR1(1.0)->GetStatus(), 0);
    EXPECT_EQ(analyses.runs, 3);

    // Any change of the structure outdates the results of every load case.
    n1->SetZ(0.1);
    lc->GetR1(1.0);
    EXPECT_EQ(analyses.runs, 4);
    lc->RemoveAllLoads();
    lc->GetR1(1.0);
    EXPECT_EQ(analyses.runs, 5);

    // A snapshot reaches the same analyses.
    CSystem copy(static_cast<const IQSystem&>(sys));
    copy.GetLCGroupAt(0)->GetLoadCasePtr(0)->GetR1(1.0);
    EXPECT_EQ(analyses.runs, 6);
}

TEST_F(Beams, WithoutRegisteredAnalysesTheResultReportsAnErrorOnce)
{
    // Without analyses the statuses are 6, 5, 2 and 1, and the load case result is stamped with
    // the case's stamp, so it is not rebuilt until the case changes.
    EXPECT_EQ(lc->GetR1(1.0)->GetStatus(), 6);
    EXPECT_TRUE(lc->GetR1(1.0)->GetTimeStamp().IsEqual(lc->GetTimeStamp()));
    EXPECT_EQ(sys.GetSystemR1()->GetStatus(), 5);
    EXPECT_EQ(sys.GetLoadCaseR1()->GetStatus(), 2);
    EXPECT_EQ(group->GetR1()->GetStatus(), 1);
    EXPECT_EQ(group->GetR2()->GetStatus(), 1);
    EXPECT_EQ(group->GetGeneralDesignR1()->GetStatus(), 1);
    EXPECT_EQ(lc->GetGeneralDesignR1()->GetStatus(), 1);

    // A superposition group has its own status for "not valid".
    auto* sp = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(sp);
    sp->AddLCGroup(1.35, 1.0, group);
    // Status 2 for R1 and R2, unlike the load-case group's 1.
    EXPECT_EQ(sp->GetR1()->GetStatus(), 2);
    EXPECT_TRUE(sp->GetR1()->GetTimeStamp()->IsEqual(sp->GetTimeStamp()));
    EXPECT_EQ(sp->GetR2()->GetStatus(), 2);
    EXPECT_TRUE(sp->GetR2()->GetTimeStamp()->IsEqual(sp->GetTimeStamp()));
    EXPECT_EQ(sp->GetGeneralDesignR1()->GetStatus(), 1);
}

TEST_F(Beams, StructureAndGroupResultsAreEvaluatedOncePerState)
{
    CountingAnalyses analyses;
    sys.SetAnalyses(&analyses);
    auto* sp = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(sp);
    sp->AddLCGroup(1.35, 1.0, group);

    // The first call computes the system state and the second reuses it, matching the system
    // stamp.
    sys.GetSystemR1();
    EXPECT_TRUE(sys.GetSystemR1()->GetTimeStamp()->IsEqual(sys.GetTimeStamp()));
    group->GetR1();
    group->GetR1();
    sp->GetR1();
    group->GetGeneralDesignR1();
    sp->GetGeneralDesignR1();
    lc->GetGeneralDesignR1();
    lc->GetGeneralDesignR1();
    EXPECT_EQ(analyses.systemRuns, 1);
    // group R1 twice plus sp R1 makes 2 runs; design runs are group, sp and lc, where lc's second
    // call is reused.
    EXPECT_EQ(analyses.groupRuns, 2);
    EXPECT_EQ(analyses.designRuns, 3);

    // A change of a load case outdates its group and every group above it,
    // but not the system state.
    lc->AddConNL(new CConNL(lc, 0, "P", n1, 1.0, 0.0, 0.0));
    sp->GetR1();
    group->GetR1();
    sp->GetGeneralDesignR1();
    EXPECT_EQ(analyses.groupRuns, 4);
    EXPECT_EQ(analyses.designRuns, 4);
    EXPECT_EQ(analyses.systemRuns, 1);
}

TEST_F(Beams, TheMechanismPictureReadsACurrentSystemState)
{
    CountingAnalyses analyses;
    sys.SetAnalyses(&analyses);
    // With system status 0, the result is status 2 and no mechanism run happens.
    EXPECT_EQ(sys.GetLoadCaseR1()->GetStatus(), 2);
    EXPECT_EQ(analyses.mechanismRuns, 0);

    // The structure turns kinematic: the system state of the earlier
    // structure (status 0) must not decide.
    analyses.systemStatus = 1;
    // The geometry change outdates the old system state, so the new status 1 is read and the
    // mechanism is computed once.
    n1->SetZ(0.1);
    EXPECT_EQ(sys.GetLoadCaseR1()->GetStatus(), 1);
    sys.GetLoadCaseR1();
    EXPECT_EQ(analyses.mechanismRuns, 1);
    // The repeated call reuses both results: one mechanism run, two system runs.
    EXPECT_EQ(analyses.systemRuns, 2);

    analyses.systemStatus = 0;
    n1->SetZ(0.0);
    EXPECT_EQ(sys.GetLoadCaseR1()->GetStatus(), 2);
}

TEST_F(Beams, WholeMemberFlagsAreClearedAndSetAgain)
{
    CGTrapezML* whole = Trapezoid(m0, 0.0, 0.0, 4.0, 0.0, true);
    CGTrapezML* spanning = Trapezoid(m1, 0.0, 0.0, 3.0, 0.0);
    CGTrapezML* partial = Trapezoid(m1, 0.0, 0.0, 2.0, 0.0);
    // Clearing keeps the load's extent: L1 stays 4.
    sys.ClearWholeMemberFlags(0);
    EXPECT_FALSE(whole->IsWholeMember());
    EXPECT_DOUBLE_EQ(whole->GetL1(), 4.0);
    sys.MarkWholeMemberLoads();
    EXPECT_TRUE(whole->IsWholeMember());
    // Covering all of m1's length of 3 marks the load as whole-member; the one of length 2 stays
    // partial.
    EXPECT_TRUE(spanning->IsWholeMember());
    EXPECT_FALSE(partial->IsWholeMember());
}
