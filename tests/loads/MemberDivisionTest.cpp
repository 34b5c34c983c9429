// Member division and cut with the loads carried along the new chain,
// clipping of loads to a changed member, copying loads between load cases
// and the working copy of a structure for one load case.

#include "StructureFixture.h"

#include "loads/Loads.h"

#include <gtest/gtest.h>

namespace
{
struct Divided : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* mat = b.Material();
    CCrossSection* cs = b.Section(0.01, 1e-4);
    CNode* n10 = b.Node("10", 0.0, 0.0);
    CNode* e = b.Node("E", 6.0, 0.0);
    CMember* m = b.Member("7", n10, e, cs, cs, mat);
    CLCGroup* g = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(g, "LC");

    CLTrapezML* Trapez(double d, double a, double bb, double c, double f1, double f2)
    {
        auto* t = new CLTrapezML(lc, lc->GetLTrapezMLCount(), "q", m, d, a, bb, c, f1, f2, 0.0, 0.0, 0.0, false);
        lc->AddLTrapezML(t);
        return t;
    }
};
}  // namespace

TEST_F(Divided, UniformMemberIntoThreeParts)
{
    lc->AddLConML(new CLConML(lc, 0, "F", m, 5.4, 0.0, 10.0, 0.0));
    lc->AddTempML(new CTempML(lc, 0, "T", m, 20.0, 0.0));
    sys.DivideMember(0, 3);
    ASSERT_EQ(sys.GetNodeCount(), 4u);
    ASSERT_EQ(sys.GetMemberCount(), 3u);
    EXPECT_EQ(sys.GetNodeAt(2)->GetName(), CString("11"));
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(2)->GetX(), 2.0);
    EXPECT_EQ(sys.GetNodeAt(3)->GetName(), CString("12"));
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(3)->GetX(), 4.0);
    EXPECT_EQ(m->GetEndNode(), sys.GetNodeAt(2));
    EXPECT_EQ(sys.GetMemberAt(1)->GetName(), CString("8"));
    EXPECT_EQ(sys.GetMemberAt(1)->GetStartNode(), sys.GetNodeAt(2));
    EXPECT_EQ(sys.GetMemberAt(2)->GetName(), CString("9"));
    EXPECT_EQ(sys.GetMemberAt(2)->GetEndNode(), e);
    EXPECT_EQ(sys.GetMemberAt(2)->GetStartCrossSection(), cs);
    EXPECT_EQ(sys.GetCrossSectionCount(), 1u);
    // The load at 0.9 L travelled along the chain to the third part; the
    // temperature load is repeated on every part.
    ASSERT_EQ(lc->GetLConMLCount(), 1);
    EXPECT_EQ(lc->GetLConML(0)->GetMember(), sys.GetMemberAt(2));
    EXPECT_NEAR(lc->GetLConML(0)->GetDist(), 1.4, 1e-12);
    EXPECT_EQ(lc->GetTempMLCount(), 3);
}

TEST_F(Divided, GradedMemberGetsInterpolatedSections)
{
    CCrossSection* end = b.Section(0.02, 2e-4);
    m->SetEndCrossSection(end);
    sys.DivideMember(0, 4);
    ASSERT_EQ(sys.GetCrossSectionCount(), 6u);
    const double areas[] = {0.01, 0.0125, 0.015, 0.0175};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(sys.GetCrossSectionAt(2 + k)->GetA(), areas[k], 1e-15);
        EXPECT_EQ(sys.GetCrossSectionAt(2 + k)->GetProfileClass(), CString("*"));
    }
    EXPECT_EQ(m->GetStartCrossSection(), sys.GetCrossSectionAt(2));
    EXPECT_EQ(m->GetEndCrossSection(), sys.GetCrossSectionAt(3));
    EXPECT_EQ(sys.GetMemberAt(3)->GetStartCrossSection(), sys.GetCrossSectionAt(5));
    EXPECT_EQ(sys.GetMemberAt(3)->GetEndCrossSection(), end);
}

TEST_F(Divided, StraddlingTrapezoidsAreCut)
{
    // Split at L = 3 of a member of length 6, one load per case of the table.
    Trapez(2.0, 2.0, 1.0, 1.0, 4.0, 6.0);   // rising segment cut (x1 = 4)
    Trapez(1.0, 1.0, 2.0, 1.0, 4.0, 8.0);   // middle segment cut (x1 = 2, x2 = 4)
    Trapez(0.0, 1.0, 1.0, 2.0, 4.0, 8.0);   // falling segment cut (x2 = 2, x3 = 4)
    Trapez(3.0, 0.0, 1.0, 0.0, 1.0, 1.0);   // starts at the cut: moved whole
    Trapez(0.0, 0.0, 3.0, 0.0, 1.0, 1.0);   // ends at the cut: stays
    sys.SplitMemberAt(0, 3.0);
    CMember* second = sys.GetMemberAt(1);
    const double L = 3.0;

    // The pieces keep the total load of the originals.
    int onSecond = 0;
    double sum = 0.0, expected = 0.0;
    const double originals[][6] = {{2, 2, 1, 1, 4, 6}, {1, 1, 2, 1, 4, 8}, {0, 1, 1, 2, 4, 8}, {3, 0, 1, 0, 1, 1},
                                   {0, 0, 3, 0, 1, 1}};
    for (const auto& o : originals)
        expected += 0.5 * o[1] * o[4] + 0.5 * o[2] * (o[4] + o[5]) + 0.5 * o[3] * o[5];
    for (int i = 0; i < lc->GetLTrapezMLCount(); ++i)
    {
        const IQTrapezML* t = lc->GetLTrapezML(i);
        const bool second_ = t->GetMember() == second;
        onSecond += second_ ? 1 : 0;
        const double len = t->GetL0() + t->GetL1() + t->GetL2();
        // Every piece lies within its member.
        EXPECT_GE(t->GetDist(), 0.0);
        EXPECT_LE(t->GetDist() + len, L + 1e-12);
        sum += 0.5 * t->GetL0() * t->GetF1() + 0.5 * t->GetL1() * (t->GetF1() + t->GetF2()) +
               0.5 * t->GetL2() * t->GetF2();
    }
    EXPECT_NEAR(sum, expected, 1e-12);
    // Rising cut: .R1 and .R2 on the second; middle: .R; falling: .L1 on
    // the first and .R2 on the second; the load at the cut moved.
    EXPECT_EQ(onSecond, 5);
    EXPECT_EQ(lc->GetLTrapezMLCount(), 10);
}

TEST_F(Divided, ClipRemovesAndShortensLoadsOutsideTheMember)
{
    lc->AddLConML(new CLConML(lc, 0, "in", m, 6.0, 0.0, 1.0, 0.0));
    lc->AddLConML(new CLConML(lc, 1, "out", m, 6.5, 0.0, 1.0, 0.0));
    lc->AddFLackML(new CFLackML(lc, 0, "f", m, 6.0, 0.001, 0.0, 0.0));
    // A rising segment over the whole member: one load from 0 to L remains,
    // with the load's own intensities at 0 and L.
    Trapez(-2.0, 10.0, 0.0, 0.0, 10.0, 10.0);
    sys.NotifyMemberChanged(m);
    ASSERT_EQ(lc->GetLConMLCount(), 1);
    EXPECT_EQ(*lc->GetLConML(0)->GetName(), CString("in"));
    EXPECT_EQ(lc->GetFLackMLCount(), 0);
    ASSERT_EQ(lc->GetLTrapezMLCount(), 1);
    const IQTrapezML* t = lc->GetLTrapezML(0);
    EXPECT_DOUBLE_EQ(t->GetDist(), 0.0);
    EXPECT_DOUBLE_EQ(t->GetL0() + t->GetL1() + t->GetL2(), 6.0);
    EXPECT_DOUBLE_EQ(t->GetF1(), 2.0);
    EXPECT_DOUBLE_EQ(t->GetF2(), 8.0);
}

TEST_F(Divided, CopyLoadsContinuesTheNumbersAndLeavesNodeMasses)
{
    CLoadCase* other = b.LoadCase(g, "other");
    other->AddConNL(new CConNL(other, 0, "P", e, 1.0, 2.0, 3.0));
    other->AddMassNL(new CMassNL(other, 0, "mn", e, 1.0));
    other->AddConMassML(new CConMassML(other, 0, "cm", m, 1.0, 2.0));
    lc->AddMassML(new CMassML(lc, 0, "a", m, 1.0));
    lc->AddMassML(new CMassML(lc, 1, "b", m, 1.0));
    lc->AddConMassML(new CConMassML(lc, 0, "c", m, 2.0, 1.0));
    lc->CopyLoadsFrom(*other);
    EXPECT_EQ(lc->GetConNLCount(), 1);
    EXPECT_EQ(lc->GetMassNLCount(), 0);
    ASSERT_EQ(lc->GetConMassMLCount(), 2);
    EXPECT_EQ(lc->GetConMassML(1)->GetNumber(), 1);
}

TEST_F(Divided, WorkingCopyForOneLoadCase)
{
    b.Support("A", n10);
    lc->AddConNL(new CConNL(lc, 0, "P", e, 1.0, 2.0, 3.0));
    lc->AddMassML(new CMassML(lc, 0, "mass", m, 1.0));
    b.SPGroup("SP");
    sys.SetULSTotalSPG(0);
    sys.GetCalcOptionsObj().SetNumEigenvalues(7);
    sys.GetCalcOptionsObj().SetStabilityMethod(2);
    sys.SetName("user");

    CSystem copy(sys, *lc);
    EXPECT_EQ(copy.GetName(), CString());
    EXPECT_EQ(copy.GetNodeCount(), sys.GetNodeCount());
    EXPECT_EQ(copy.GetMemberAt(0)->GetName(), CString("7"));
    EXPECT_EQ(copy.GetSupportCount(), 1u);
    ASSERT_EQ(copy.GetLCGroupCount(), 1u);
    EXPECT_EQ(*copy.GetLCGroupAt(0)->GetName(), CString("Traglastgruppe"));
    EXPECT_EQ(copy.GetLCGroupAt(0)->GetType(), 1);
    EXPECT_EQ(copy.GetSPGroupCount(), 0u);
    EXPECT_EQ(copy.GetULSTotalSPG(), -1);
    EXPECT_EQ(copy.GetCalcOptions()->GetNumEigenvalues(), 7);
    EXPECT_EQ(copy.GetCalcOptions()->GetStabilityMethod(), 0);
    ASSERT_EQ(copy.GetLCGroupAt(0)->GetLoadCaseCount(), 1);
    const IQLoadCase* c = copy.GetLCGroupAt(0)->GetLoadCase(0);
    EXPECT_EQ(c->GetName(), CString("LC"));
    ASSERT_EQ(c->GetConNLCount(), 1);
    EXPECT_EQ(c->GetConNL(0)->GetNode(), copy.GetNodeAt(1));
    EXPECT_EQ(c->GetMassMLCount(), 0);
}
