// Envelopes of load-case groups and superposition groups over a simply
// supported beam (L = 6, four parts, midspan sample 2) in the structure
// container, with the program's own loads, and the member results that the
// design checks rebuild from them.

#include "calc/CalcSPGroupTool.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/LoadCaseR1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double L = 6.0;
// With a uniform load q the midspan moment is q·L²/8 = 4.5 q, so q = 10 gives the 45 that recurs
// below.
constexpr int kMid = 2;
// π/2 from acos(0), passed as the angle argument of every trapezoidal load in this file.
const double kHalfPi = std::acos(0.0);

constexpr double kTol = 1e-9;

// Each test gets a fresh beam: a pin at node 0 and a roller at node 1, with one member of four
// parts whose samples lie at x = 0, 1.5, 3, 4.5 and 6.
struct Envelopes : ::testing::Test
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CMember* beam = nullptr;

    Envelopes()
    {
        // The system gets its own analyses, so the results here never depend on a process-wide
        // default.
        sys.SetAnalyses(&analyses);
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", L, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        auto* cs = new CCrossSection(&sys, 0, 5.38e-3, 8.356e-5, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        // The true after the two CdPoint arguments makes the member active; the inactive-member
        // test below passes false in that place.
        beam = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                           false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(beam);
        // A holds two directions and B only one, so the beam is statically determinate.
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
    }

    // Names are 'G' plus the current group count, so groups in one fixture stay distinct. In these
    // tests kind 0 adds its cases in every extreme and kind 1 acts only where unfavourable. Rule 1
    // admits alternating cases and rule 2 takes the square root of the sum of squares.
    CLCGroup* Group(int kind, int rule)
    {
        std::string name = std::to_string(sys.GetLCGroupCount());
        name.insert(0, 1, 'G');
        return sys.AddLCGroup(new CLCGroup(&sys, name, kind, rule, 0, 0.7, 0.5, 0.3));
    }
    // A load case with a uniform load q over the beam (midspan M = 4.5 q).
    CLoadCase* Uniform(CLCGroup* g, double q, double factor = 1.0, bool alternating = false)
    {
        auto* lc = new CLoadCase(&sys, g, "LC", factor, alternating, false);
        g->AddLoadCase(lc);
        // A zero q leaves the load case without loads, which the status test needs.
        if (q != 0.0)
            lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", beam, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));
        return lc;
    }
    // Sample kMid of member 0 lies at x = L/2.
    const IQSPSampleR1* Mid(IQSPGroupR1* r) { return r->GetSPMemberR1(0)->GetSample(kMid); }
    IQSPGroupR1* R1(CLCGroup* g) { return g->GetR1(); }
    IQSPGroupR1* R1(CSPGroup* g) { return g->GetR1(); }
};

TEST_F(Envelopes, EmptyGroupsAndGroupsWithoutLoads)
{
    CLCGroup* empty = Group(0, 0);
    // A group without load cases reports status 1 and has no member envelopes.
    EXPECT_EQ(R1(empty)->GetStatus(), 1);
    EXPECT_EQ(R1(empty)->GetMemberCount(), 0);

    CLCGroup* unloaded = Group(1, 0);
    Uniform(unloaded, 0.0);
    IQSPGroupR1* r = R1(unloaded);
    // Load cases with no loads give status 3, yet the samples exist and hold zeros.
    EXPECT_EQ(r->GetStatus(), 3);
    EXPECT_EQ(Mid(r)->GetMaxM(), 0.0);

    auto* sp = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(sp);
    // A superposition group stays at status 2 both with no entries and with only an empty
    // load-case group.
    EXPECT_EQ(R1(sp)->GetStatus(), 2);
    sp->AddLCGroup(1.0, 1.0, empty);
    EXPECT_EQ(R1(sp)->GetStatus(), 2);
}

TEST_F(Envelopes, VariableLoadActsOnlyWhereUnfavourable)
{
    CLCGroup* g = Group(1, 0);
    // An upward q = -10 gives M = -45. The variable load is left out where it would raise max M,
    // so max stays 0 and min is 1.5·(-45) = -67.5.
    Uniform(g, -10.0, 1.5);
    IQSPGroupR1* r = R1(g);
    ASSERT_EQ(r->GetStatus(), 0);
    const IQSPSampleR1* s = Mid(r);
    EXPECT_EQ(s->GetMaxM(), 0.0);
    EXPECT_NEAR(s->GetMinM(), -1.5 * 45.0, kTol);
    // Extreme index 2 belongs to max M and index 5 to min M, the same indices passed to
    // GetCoupledLoadCases and the design tool below.
    EXPECT_TRUE(const_cast<IQSPSampleR1*>(s)->GetHistory(2)->IsEmpty());
    const CList<SPCOUPLE>* minHistory = const_cast<IQSPSampleR1*>(s)->GetHistory(5);
    ASSERT_EQ(minHistory->GetCount(), 1);
    EXPECT_EQ(minHistory->GetHead().loadCase, 0);
    EXPECT_EQ(minHistory->GetHead().factor, 1.5);
    EXPECT_NEAR(s->GetX(), L / 2, 1e-12);
}

TEST_F(Envelopes, PermanentLoadCasesAddInEveryExtreme)
{
    CLCGroup* g = Group(0, 0);
    // The two permanent cases always act together: 45 + 22.5 = 67.5 for both max and min, and the
    // support shear is qL/2 summed, 30 + 15 = 45.
    Uniform(g, 10.0);
    Uniform(g, 5.0);
    const IQSPSampleR1* s = Mid(R1(g));
    EXPECT_NEAR(s->GetMaxM(), 67.5, kTol);
    EXPECT_NEAR(s->GetMinM(), 67.5, kTol);
    EXPECT_NEAR(R1(g)->GetSPSupportR1(0)->GetMaxQ(), 45.0, kTol);
    EXPECT_NEAR(R1(g)->GetSPMemberR1(0)->GetMaxM(), 67.5, kTol);
}

TEST_F(Envelopes, AlternatingLoadCaseActsBothWaysWithTheSignInTheHistory)
{
    for (int kind : {0, 1})
    {
        CLCGroup* g = Group(kind, 1);
        Uniform(g, 10.0, 1.0, true);
        IQSPGroupR1* r = R1(g);
        ASSERT_EQ(r->GetStatus(), 0);
        const IQSPSampleR1* s = Mid(r);
        EXPECT_NEAR(s->GetMaxM(), 45.0, kTol) << "kind " << kind;
        EXPECT_NEAR(s->GetMinM(), -45.0, kTol) << "kind " << kind;
        // Nodes and member points agree.
        EXPECT_NEAR(r->GetSPNodeR1(1)->GetMaxPhi(), -r->GetSPNodeR1(1)->GetMinPhi(), 1e-15);
        // The alternating case enters max M with factor +1 and min M with -1.
        EXPECT_EQ(const_cast<IQSPSampleR1*>(s)->GetHistory(2)->GetHead().factor, 1.0);
        EXPECT_EQ(const_cast<IQSPSampleR1*>(s)->GetHistory(5)->GetHead().factor, -1.0);
    }
}

TEST_F(Envelopes, SquareRootOfSumOfSquares)
{
    CLCGroup* g = Group(0, 2);
    Uniform(g, 10.0);  // M 45
    // Since (40/3)·4.5 = 60, the combination is sqrt(45² + 60²) = 75.
    Uniform(g, 40.0 / 3.0);  // M 60
    EXPECT_NEAR(Mid(R1(g))->GetMaxM(), 75.0, kTol);
    // The envelope spans -75 … +75: the minimum is not a magnitude.
    EXPECT_NEAR(Mid(R1(g))->GetMinM(), -75.0, kTol);
    // For a uniform load the reaction per midspan moment is (qL/2)/(qL²/8) = 4/L, so the reaction
    // envelope is sqrt(30² + 40²) = 50 = 75·4/6.
    EXPECT_NEAR(R1(g)->GetSPSupportR1(0)->GetMinQ(), -75.0 * 4.0 / L, kTol);
}

TEST_F(Envelopes, BothSidesOfAConcentratedLoadCompete)
{
    const double P = 20.0;
    CLCGroup* g = Group(1, 0);
    auto* lc = new CLoadCase(&sys, g, "P", 1.0, false, false);
    g->AddLoadCase(lc);
    // The point load sits exactly on the midspan sample, where the shear jumps from +P/2 to -P/2,
    // and both values enter the envelope.
    lc->AddLConML(new CLConML(lc, 0, "P", beam, L / 2, 0.0, P, 0.0));
    const IQSPSampleR1* s = Mid(R1(g));
    EXPECT_NEAR(std::fabs(s->GetMaxQ()), P / 2, kTol);
    EXPECT_NEAR(std::fabs(s->GetMinQ()), P / 2, kTol);
    EXPECT_GT(s->GetMaxQ(), 0.0);
    EXPECT_LT(s->GetMinQ(), 0.0);
}

TEST_F(Envelopes, SuperpositionGroupAppliesTheFactorOfEachSide)
{
    CLCGroup* down = Group(0, 0);
    Uniform(down, 10.0);  // M +45
    CLCGroup* up = Group(0, 0);
    Uniform(up, -10.0);   // M -45
    auto* sp = new CSPGroup(&sys, "ULS", 0);
    sys.AddSPGroup(sp);
    // The first factor applies where the group is unfavourable and the second where favourable:
    // 1.35·45 raises max M, while min M keeps 1.0·45.
    sp->AddLCGroup(1.35, 1.0, down);
    auto* sp2 = new CSPGroup(&sys, "ULS2", 0);
    sys.AddSPGroup(sp2);
    sp2->AddLCGroup(1.35, 1.0, up);

    IQSPGroupR1* r = R1(sp);
    ASSERT_EQ(r->GetStatus(), 0);
    EXPECT_NEAR(Mid(r)->GetMaxM(), 1.35 * 45.0, kTol);
    EXPECT_NEAR(Mid(r)->GetMinM(), 45.0, kTol);
    IQSPGroupR1* r2 = R1(sp2);
    EXPECT_NEAR(Mid(r2)->GetMaxM(), -45.0, kTol);
    EXPECT_NEAR(Mid(r2)->GetMinM(), -1.35 * 45.0, kTol);
    // With four parts, sample 4 is the member end.
    EXPECT_EQ(r->GetSPMemberR1(0)->GetSample(4)->GetX(), L);

    // Excluding: the first entry enters by addition, a later one only where
    // it reaches further.
    auto* ex = new CSPGroup(&sys, "EX", 1);
    sys.AddSPGroup(ex);
    ex->AddSPGroup(1.0, sp2);
    ex->AddSPGroup(1.0, sp);
    EXPECT_NEAR(Mid(R1(ex))->GetMaxM(), 1.35 * 45.0, kTol);
    EXPECT_NEAR(Mid(R1(ex))->GetMinM(), -1.35 * 45.0, kTol);
}

TEST_F(Envelopes, HistoriesRecordTheEntryFactorActuallyApplied)
{
    // A permanent group that lifts the beam (M = -45): for max M its entry is
    // favourable (f2 = 0.9), for min M unfavourable (f1 = 1.35). An outer
    // group takes the inner one twice over.
    CLCGroup* up = Group(0, 0);
    Uniform(up, -10.0);
    auto* inner = new CSPGroup(&sys, "inner", 0);
    sys.AddSPGroup(inner);
    inner->AddLCGroup(1.35, 0.9, up);
    auto* outer = new CSPGroup(&sys, "outer", 0);
    sys.AddSPGroup(outer);
    // The outer group takes the inner one with factor 2.
    outer->AddSPGroup(2.0, inner);

    const IQSPSampleR1* s = Mid(R1(inner));
    EXPECT_NEAR(s->GetMaxM(), -0.9 * 45.0, kTol);
    EXPECT_NEAR(s->GetMinM(), -1.35 * 45.0, kTol);
    CList<SPCOUPLE> couples;
    s->GetCoupledLoadCases(0, kMid, 2, &couples);
    ASSERT_EQ(couples.GetCount(), 1);
    EXPECT_EQ(couples.GetHead().group.Get(), static_cast<IQLCGroup*>(up));
    EXPECT_DOUBLE_EQ(couples.GetHead().factor, 0.9);
    s->GetCoupledLoadCases(0, kMid, 5, &couples);
    EXPECT_DOUBLE_EQ(couples.GetHead().factor, 1.35);

    // Through the nesting the factors multiply along the path.
    Mid(R1(outer))->GetCoupledLoadCases(0, kMid, 2, &couples);
    ASSERT_EQ(couples.GetCount(), 1);
    // The factors along the path multiply: 2.0 · 0.9 = 1.8.
    EXPECT_DOUBLE_EQ(couples.GetHead().factor, 2.0 * 0.9);

    // The design tool rebuilds the very moments the envelopes show.
    CCalcSPGroupTool tool;
    CMemberR1 out;
    struct Case
    {
        CSPGroup* group;
        int k;
    };
    // Sample 6 of the tool's output is at L/2, as the later tool test asserts, so it is compared
    // with the envelope's midspan sample.
    for (const Case& c : {Case{inner, 2}, Case{inner, 5}, Case{outer, 2}, Case{outer, 5}})
    {
        IQSPGroupR1* r = R1(c.group);
        ASSERT_TRUE(tool.CalcMemberR1Combination(&sys, r->GetSPMemberR1(0), 0, kMid, c.k, &out));
        const double shown = c.k == 2 ? Mid(r)->GetMaxM() : Mid(r)->GetMinM();
        EXPECT_NEAR(out.GetSample(6)->GetM(), shown, kTol) << *c.group->GetName() << " extreme " << c.k;
    }
}

TEST_F(Envelopes, RemovedGroupsLeaveNoDanglingReferences)
{
    CLCGroup* g = Group(1, 0);
    Uniform(g, 10.0);
    auto* sp = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(sp);
    // A favourable factor of 0 drops this variable group wherever it would help.
    sp->AddLCGroup(1.5, 0.0, g);
    CList<SPCOUPLE> kept;
    Mid(R1(sp))->GetCoupledLoadCases(0, kMid, 2, &kept);
    ASSERT_EQ(kept.GetCount(), 1);
    ASSERT_EQ(kept.GetHead().group.Get(), static_cast<IQLCGroup*>(g));

    sys.RemoveLCGroup(sys.FindLCGroup(g));
    // The couple list copied earlier holds a group reference that turns null once the group is
    // removed.
    EXPECT_EQ(kept.GetHead().group.Get(), nullptr);
    // The superposition group lost its only entry.
    EXPECT_EQ(R1(sp)->GetStatus(), 2);
}

TEST_F(Envelopes, ReevaluatesAfterAChangeOnly)
{
    CLCGroup* g = Group(0, 0);
    CLoadCase* lc = Uniform(g, 10.0);
    IQSPGroupR1* r = R1(g);
    EXPECT_NEAR(Mid(r)->GetMaxM(), 45.0, kTol);
    // A second q = 10 in the same load case doubles the midspan moment to 90, so the envelope is
    // computed again after the change.
    lc->AddLTrapezML(new CLTrapezML(lc, 1, "q2", beam, 0.0, 0.0, L, 0.0, 10.0, 10.0, 0, 0, kHalfPi, true));
    EXPECT_NEAR(Mid(R1(g))->GetMaxM(), 90.0, kTol);
}

TEST_F(Envelopes, InactiveMemberHasNoSamples)
{
    auto* n2 = new CNode(&sys, 2, "3", L, 3.0);
    sys.AddNode(n2);
    auto* other = new CMember(&sys, 1, "2", sys.GetNodeAt(1), n2, sys.GetCrossSectionAt(0),
                              sys.GetCrossSectionAt(0), sys.GetMaterialAt(0), 4, 1.0, CdPoint(), CdPoint(), false,
                              false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    sys.AddMember(other);
    // Node 3 hangs on the inactive member only: held, so the structure is
    // not kinematic.
    sys.AddSupport(new CSupport(&sys, 2, "C", n2, 1, 1, 1, 0, 0, 0, 0));
    CLCGroup* g = Group(0, 0);
    Uniform(g, 10.0);
    IQSPGroupR1* r = R1(g);
    ASSERT_EQ(r->GetStatus(), 0);
    // The inactive member keeps its index 1 but gets no samples, and member 0 is unaffected.
    EXPECT_EQ(r->GetSPMemberR1(1)->GetSampleCount(), 0);
    EXPECT_NEAR(Mid(r)->GetMaxM(), 45.0, kTol);
}
}  // namespace

// ---- member results on the design sample points ----

namespace
{
TEST_F(Envelopes, ToolStepsOneLoadCaseOnThirteenPoints)
{
    // a = 1.8 falls between the regular points, which are spaced L/12 = 0.5 apart.
    const double q = 10.0, P = 20.0, a = 0.3 * L;
    CLCGroup* g = Group(0, 0);
    CLoadCase* lc = Uniform(g, q);
    lc->AddLConML(new CLConML(lc, 1, "P", beam, a, 0.0, P, 0.0));
    const IQLoadCaseR1* r = lc->GetR1(1.0);
    ASSERT_EQ(r->GetStatus(), 0);

    CMemberR1 out;
    CCalcSPGroupTool tool;
    tool.CalcMemberR1(&sys, r->GetMemberR1(0), const_cast<CMemberLoads*>(r->GetMemberLoads(0)), 0, &out);
    // 13 regular points, the load point and its jump sample.
    ASSERT_EQ(out.GetSampleCount(), 15);
    EXPECT_EQ(out.GetSample(14)->GetX(), L);
    // Midspan moment of the uniform load plus the point load's share.
    const double mid = q * L * L / 8 + P * a * (L / 2) / L;
    const IQSampleR1* six = nullptr;
    for (int i = 0; i < out.GetSampleCount(); ++i)
        if (std::fabs(out.GetSample(i)->GetX() - L / 2) < 1e-12)
            six = out.GetSample(i);
    ASSERT_NE(six, nullptr);
    // Only the magnitude is compared, so the sign convention of M plays no part here.
    EXPECT_NEAR(std::fabs(six->GetM()), mid, 1e-9 * mid);
    // Two samples at a: the state before the load and after its jump.
    int atLoad = 0;
    double qBefore = 0.0, qAfter = 0.0;
    for (int i = 0; i < out.GetSampleCount(); ++i)
        if (std::fabs(out.GetSample(i)->GetX() - a) < 1e-12)
        {
            (atLoad == 0 ? qBefore : qAfter) = out.GetSample(i)->GetQ();
            ++atLoad;
        }
    EXPECT_EQ(atLoad, 2);
    EXPECT_NEAR(std::fabs(qBefore - qAfter), P, 1e-9 * P);
    EXPECT_NEAR(out.GetSample(14)->GetM(), 0.0, 1e-9 * mid);
}

TEST_F(Envelopes, ToolRebuildsTheCombinationBehindAnExtreme)
{
    CLCGroup* g = Group(1, 0);
    Uniform(g, 10.0, 1.5);
    Uniform(g, 5.0, 1.0, true);
    IQSPGroupR1* r = R1(g);
    ASSERT_EQ(r->GetStatus(), 0);
    IQSPMemberR1* env = r->GetSPMemberR1(0);

    CCalcSPGroupTool tool;
    CMemberR1 out;
    for (int k : {2, 5})
    {
        ASSERT_TRUE(tool.CalcMemberR1Combination(&sys, env, 0, kMid, k, &out));
        const IQSampleR1* mid = out.GetSample(6);
        ASSERT_NEAR(mid->GetX(), L / 2, 1e-12);
        const double expected = k == 2 ? Mid(r)->GetMaxM() : Mid(r)->GetMinM();
        EXPECT_NEAR(mid->GetM(), expected, 1e-9 * 100) << "extreme " << k;
    }
    // Max M is 1.5·45 + 22.5 = 90. For min M the downward variable case is left out and the
    // alternating one enters with -22.5.
    EXPECT_NEAR(Mid(r)->GetMaxM(), 1.5 * 45 + 22.5, kTol);
    EXPECT_NEAR(Mid(r)->GetMinM(), -22.5, kTol);
}

TEST_F(Envelopes, ToolRefusesACombinationWithInvalidResults)
{
    CLCGroup* g = Group(1, 0);
    Uniform(g, 10.0);
    IQSPGroupR1* r = R1(g);
    ASSERT_EQ(r->GetStatus(), 0);
    // The structure becomes kinematic after the envelope was taken.
    sys.GetSupportAt(0)->SetRestraintX(0);
    CCalcSPGroupTool tool;
    CMemberR1 out;
    EXPECT_FALSE(tool.CalcMemberR1Combination(&sys, r->GetSPMemberR1(0), 0, kMid, 2, &out));
    EXPECT_EQ(out.GetSampleCount(), 0);
}
}  // namespace
