// The response-spectrum calculation of a load case, run the way an undoable
// command runs it (CLoadCase::UpdateREQ): equivalent loads against the hand
// calculation of single- and two-mass systems, the combination groups of the
// two directions, and the replacement of exactly its own groups when it runs
// again.

#include "DynamicsFixture.h"

#include "loads/ConMassML.h"
#include "loads/ConNL.h"
#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "model/Linkage.h"
#include "results/LoadCaseREQ.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace dyn_test;

namespace
{
// A massless cantilever column of height h with the mass M at its top.
struct OneMass : DynFrame
{
    static constexpr double h = 3.0;
    CNode* top = nullptr;
    CMassNL* mass = nullptr;

    explicit OneMass(double M)
    {
        CNode* base = Node(0, 0);
        top = Node(0, -h);
        Member(base, top);
        Support(base, 1, 1, 1);
        mass = new CMassNL(lc, 0, "m", top, M);
        lc->AddMassNL(mass);
        sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
        sys.GetEQOptionsObj().SetCombineHV(true);
    }
    double Period() const { return 2.0 * kPi / std::sqrt(3.0 * EI / (h * h * h) / mass->GetMass()); }
    int FindLC(const char* name) const
    {
        for (UINT i = 0; i < sys.GetLCGroupCount(); ++i)
            if (*sys.GetLCGroupAt(static_cast<int>(i))->GetName() == name)
                return static_cast<int>(i);
        return -1;
    }
    int CountSP(const char* name) const
    {
        int n = 0;
        for (UINT i = 0; i < sys.GetSPGroupCount(); ++i)
            n += *sys.GetSPGroupAt(static_cast<int>(i))->GetName() == name ? 1 : 0;
        return n;
    }
    CSPGroup* FindSP(const char* name) const
    {
        for (UINT i = 0; i < sys.GetSPGroupCount(); ++i)
            if (*sys.GetSPGroupAt(static_cast<int>(i))->GetName() == name)
                return sys.GetSPGroupAt(static_cast<int>(i));
        return nullptr;
    }
};

const IQConNL* TopLoad(const CLCGroup* group)
{
    const IQLoadCase* lc = group->GetLoadCase(0);
    for (int i = 0; i < lc->GetConNLCount(); ++i)
        if (lc->GetConNL(i)->GetNode()->GetIndex() == 1)
            return lc->GetConNL(i);
    return nullptr;
}
}  // namespace

TEST(Earthquake, OneMassCantileverTakesSdTimesMass)
{
    const double M = 5.0;
    OneMass f(M);
    ASSERT_TRUE(f.lc->UpdateREQ());
    const IQLoadCaseREQ& r = *f.lc->GetREQ();
    ASSERT_EQ(r.GetStatus(), TK_EQ_VALID);

    const double T = f.Period();
    const double sh = f.sys.GetEQOptionsObj().GetSpectrumValue(T, false);
    const double sv = f.sys.GetEQOptionsObj().GetSpectrumValue(T, true);
    ASSERT_GT(sh, 0.0);
    ASSERT_GT(sv, 0.0);

    const int h = f.FindLC("LCGroupEQ Sh"), v = f.FindLC("LCGroupEQ Sv");
    ASSERT_GE(h, 0);
    ASSERT_GE(v, 0);
    const CLCGroup* gh = f.sys.GetLCGroupAt(h);
    const CLCGroup* gv = f.sys.GetLCGroupAt(v);
    EXPECT_EQ(gh->GetSuperpositionRule(), 2);
    ASSERT_EQ(gh->GetLoadCaseCount(), 1);
    ASSERT_EQ(gv->GetLoadCaseCount(), 1);

    // The sway mode moves the mass horizontally only: the whole mass takes
    // Sd(T) in X, nothing in Z, and vertical excitation finds no mass.
    const IQConNL* load = TopLoad(gh);
    ASSERT_NE(load, nullptr);
    EXPECT_NEAR(std::fabs(load->GetFx()), M * sh, 1e-6 * M * sh);
    EXPECT_NEAR(load->GetFz(), 0.0, 1e-6 * M * sh);
    EXPECT_NEAR(TopLoad(gv)->GetFz(), 0.0, 1e-6 * M * sv);
    // The load case is named after the frequency.
    char text[64];
    std::snprintf(text, sizeof text, "%g", 1.0 / T);
    EXPECT_TRUE(gh->GetLoadCase(0)->GetName() == CString(text));

    EXPECT_NEAR(r.GetMassParticipation()(0, 0), 1.0, 1e-9);
    EXPECT_NEAR(r.GetMassParticipation()(1, 0), 0.0, 1e-9);
    EXPECT_NEAR(r.GetMassParticipation()(2, 0), 1.0, 1e-9);
}

TEST(Earthquake, DirectionsCombineOneToPointThree)
{
    OneMass f(5.0);
    ASSERT_TRUE(f.lc->UpdateREQ());
    CSPGroup* first = f.FindSP("1.0*Ex + 0.3*Ez");
    CSPGroup* second = f.FindSP("0.3*Ex + 1.0*Ez");
    CSPGroup* max = f.FindSP("Max aus Überlagerung Ex&Ez");
    ASSERT_TRUE(first && second && max);
    EXPECT_EQ(first->GetSuperpositionRule(), 0);
    EXPECT_EQ(max->GetSuperpositionRule(), 1);

    const CLCGroup* gh = f.sys.GetLCGroupAt(f.FindLC("LCGroupEQ Sh"));
    struct Expected
    {
        CSPGroup* group;
        double h, v;
    };
    for (const Expected& e : {Expected{first, 1.0, 0.3}, Expected{second, 0.3, 1.0}})
    {
        ASSERT_EQ(e.group->GetLCGEntryCount(), 2);
        for (int i = 0; i < 2; ++i)
        {
            const IQLCGEntry* entry = e.group->GetLCGEntry(i);
            const double factor = entry->GetLCGroup() == static_cast<const IQLCGroup*>(gh) ? e.h : e.v;
            EXPECT_EQ(entry->GetFactor1(), factor);
            EXPECT_EQ(entry->GetFactor2(), factor);
        }
    }
    ASSERT_EQ(max->GetSPGEntryCount(), 2);
    EXPECT_EQ(max->GetSPGEntry(0)->GetSPGroup(), static_cast<IQSPGroup*>(first));
    EXPECT_EQ(max->GetSPGEntry(1)->GetSPGroup(), static_cast<IQSPGroup*>(second));
    EXPECT_EQ(max->GetSPGEntry(0)->GetFactor(), 1.0);
}

TEST(Earthquake, RecalculationReplacesItsOwnGroupsOnly)
{
    OneMass f(5.0);
    f.sys.AddSPGroup(new CSPGroup(&f.sys, "Mine", 0));
    ASSERT_TRUE(f.lc->UpdateREQ());
    const UINT lcGroups = f.sys.GetLCGroupCount(), spGroups = f.sys.GetSPGroupCount();

    // Current: nothing to do, nothing changes.
    EXPECT_FALSE(f.lc->UpdateREQ());
    // Reading results never changes the model.
    f.lc->GetREQ();
    f.lc->GetRDyn();
    EXPECT_EQ(f.sys.GetLCGroupCount(), lcGroups);
    EXPECT_EQ(f.sys.GetSPGroupCount(), spGroups);

    // An edit: the groups are replaced, not added to.
    f.mass->SetMass(8.0);
    ASSERT_TRUE(f.lc->UpdateREQ());
    EXPECT_EQ(f.sys.GetLCGroupCount(), lcGroups);
    EXPECT_EQ(f.sys.GetSPGroupCount(), spGroups);
    EXPECT_EQ(f.CountSP("1.0*Ex + 0.3*Ez"), 1);
    EXPECT_EQ(f.CountSP("Mine"), 1);
    const double sh = f.sys.GetEQOptionsObj().GetSpectrumValue(f.Period(), false);
    EXPECT_NEAR(std::fabs(TopLoad(f.sys.GetLCGroupAt(f.FindLC("LCGroupEQ Sh")))->GetFx()), 8.0 * sh, 1e-6 * 8.0 * sh);
    EXPECT_EQ(f.sys.GetSPGroupAt(f.sys.GetSPGroupCount() - 1)->GetSPGEntryCount(), 2);

    // Groups the user deleted are simply gone; the next run makes new ones.
    for (int i = static_cast<int>(f.sys.GetSPGroupCount()) - 1; i >= 0; --i)
        if (*f.sys.GetSPGroupAt(i)->GetName() == "Max aus Überlagerung Ex&Ez")
            f.sys.RemoveSPGroup(i);
    f.sys.RemoveLCGroup(f.FindLC("LCGroupEQ Sv"));
    f.mass->SetMass(5.0);
    ASSERT_TRUE(f.lc->UpdateREQ());
    EXPECT_EQ(f.sys.GetLCGroupCount(), lcGroups);
    EXPECT_EQ(f.sys.GetSPGroupCount(), spGroups);
    EXPECT_EQ(f.CountSP("Max aus Überlagerung Ex&Ez"), 1);

    // A group the user renamed is the user's: it stays, a new one is made.
    f.sys.GetLCGroupAt(f.FindLC("LCGroupEQ Sh"))->SetName("Kept");
    ASSERT_TRUE(f.lc->UpdateREQ());
    EXPECT_EQ(f.sys.GetLCGroupCount(), lcGroups + 1);
    EXPECT_GE(f.FindLC("Kept"), 0);
    EXPECT_GE(f.FindLC("LCGroupEQ Sh"), 0);
}

TEST(Earthquake, EveryModeGivesLoadCases)
{
    // Two storeys of a shear frame with rigid beams and equal storey masses:
    // both sway modes give a load case, and together they take the whole
    // horizontal mass.
    const double h = 3.0, b = 4.0, M = 6.0;
    DynFrame f;
    auto* rigid = new CCrossSection(&f.sys, 1, 1.0, 1e4 * Iy, "R", "R", CS_KIND_I, 0.0);
    f.sys.AddCrossSection(rigid);
    CNode* n[6];
    for (int s = 0; s < 3; ++s)
    {
        n[2 * s] = f.Node(0, -h * s);
        n[2 * s + 1] = f.Node(b, -h * s);
    }
    for (int s = 0; s < 2; ++s)
    {
        f.Member(n[2 * s], n[2 * s + 2]);
        f.Member(n[2 * s + 1], n[2 * s + 3]);
        f.Member(n[2 * s + 2], n[2 * s + 3], 4, rigid);
        f.NodeMass(n[2 * s + 2], M);
        f.NodeMass(n[2 * s + 3], M);
    }
    f.Support(n[0], 1, 1, 1);
    f.Support(n[1], 1, 1, 1);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);
    ASSERT_EQ(f.lc->GetRDyn()->GetStatus(), TK_DYN_VALID);
    ASSERT_TRUE(f.lc->UpdateREQ());
    ASSERT_EQ(f.lc->GetREQ()->GetStatus(), TK_EQ_VALID);
    const IQLCGroup* gh = f.lc->GetREQ()->GetEQGroupH();
    ASSERT_NE(gh, nullptr);
    EXPECT_EQ(gh->GetLoadCaseCount(), 2);
    EXPECT_NEAR(f.lc->GetREQ()->GetMassParticipation()(0, 0), 1.0, 2e-3);
}

TEST(Earthquake, WithoutValidModesTheGroupsStayEmptyAndSaySo)
{
    OneMass f(5.0);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(0);
    ASSERT_TRUE(f.lc->UpdateREQ());
    EXPECT_EQ(f.lc->GetREQ()->GetStatus(), TK_EQ_NO_MODES);
    EXPECT_EQ(f.lc->GetREQ()->GetEQGroupH()->GetLoadCaseCount(), 0);
}

TEST(Earthquake, ConcentratedMemberMassActsInGlobalDirections)
{
    // The same cantilever with a point mass at mid-length, once lying along
    // X and once standing: the mass acts alike in both, so the frequency is
    // the same; the standing one sends the whole mass sideways at its point.
    const double L = 4.0, M = 2.0;
    double frequency[2] = {0.0, 0.0};
    for (int standing = 0; standing < 2; ++standing)
    {
        DynFrame f;
        CNode* base = f.Node(0, 0);
        CNode* tip = standing ? f.Node(0, -L) : f.Node(L, 0);
        CMember* column = f.Member(base, tip);
        f.Support(base, 1, 1, 1);
        f.lc->AddConMassML(new CConMassML(f.lc, 0, "m", column, 0.5 * L, M));
        f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);
        f.sys.GetEQOptionsObj().SetCombineHV(false);
        const IQLoadCaseRDyn& dyn = *f.lc->GetRDyn();
        ASSERT_EQ(dyn.GetStatus(), TK_DYN_VALID);
        frequency[standing] = dyn.GetEigenValueRDyn(0)->GetFrequency();
        EXPECT_NEAR(dyn.GetEigenValueRDyn(0)->GetTotalMass(), M, 1e-12);
        if (!standing)
            continue;

        ASSERT_TRUE(f.lc->UpdateREQ());
        const IQLoadCaseREQ& r = *f.lc->GetREQ();
        ASSERT_EQ(r.GetStatus(), TK_EQ_VALID);
        EXPECT_NEAR(r.GetMassParticipation()(0, 0), 1.0, 1e-9);
        const IQLoadCase* eq = r.GetEQGroupH()->GetLoadCase(0);
        ASSERT_EQ(eq->GetGConMLCount(), 1);
        const IQConML* load = eq->GetGConML(0);
        EXPECT_NEAR(load->GetDist(), 0.5 * L, 1e-12);
        const double sh = f.sys.GetEQOptionsObj().GetSpectrumValue(dyn.GetEigenValueRDyn(0)->GetPeriod(), false);
        EXPECT_NEAR(std::fabs(load->GetFx()), M * sh, 1e-6 * M * sh);
        EXPECT_NEAR(load->GetFz(), 0.0, 1e-6 * M * sh);
        // No division points without distributed mass: the nodes and the
        // point mass are the only mass points.
        EXPECT_EQ(eq->GetConNLCount(), 2);
        EXPECT_EQ(f.sys.GetSPGroupCount(), 0u);
    }
    EXPECT_NEAR(frequency[1], frequency[0], 1e-9 * frequency[0]);
}

TEST(Earthquake, ModeAfterARepeatedEigenvalueIsKept)
{
    // Three masses on springs to a fixed node, two of them alike: the
    // repeated eigenvalue is listed once (multiplicity 2) and the next one
    // has mode number 2. Both modes give load cases.
    const double k1 = 1000.0, k2 = 4000.0, M = 2.5;
    DynFrame f;
    CNode* fixed = f.Node(0, 0);
    f.Support(fixed, 1, 1, 1);
    const double springs[3] = {k1, k1, k2};
    for (int i = 0; i < 3; ++i)
    {
        CNode* n = f.Node(1.0 + i, 0);
        f.Support(n, 0, 1, 1);
        f.sys.AddLinkage(new CLinkage(&f.sys, i, fixed, n, kRestraintElastic, kRestraintFree, kRestraintFree,
                                      springs[i], 0, 0, 0));
        f.NodeMass(n, M);
    }
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);
    f.sys.GetEQOptionsObj().SetCombineHV(false);
    const IQLoadCaseRDyn& dyn = *f.lc->GetRDyn();
    ASSERT_EQ(dyn.GetStatus(), TK_DYN_VALID);
    ASSERT_EQ(dyn.GetEigenValueCount(), 2);
    EXPECT_EQ(dyn.GetEigenValueRDyn(0)->GetModeNumber(), 0);
    EXPECT_EQ(dyn.GetEigenValueRDyn(0)->GetMultiplicity(), 2);
    EXPECT_EQ(dyn.GetEigenValueRDyn(1)->GetModeNumber(), 2);
    const double twoPi = 2.0 * kPi;
    EXPECT_NEAR(dyn.GetEigenValueRDyn(1)->GetFrequency(), std::sqrt(k2 / M) / twoPi, 1e-9);

    ASSERT_TRUE(f.lc->UpdateREQ());
    ASSERT_EQ(f.lc->GetREQ()->GetStatus(), TK_EQ_VALID);
    const IQLCGroup* gh = f.lc->GetREQ()->GetEQGroupH();
    ASSERT_EQ(gh->GetLoadCaseCount(), 2);
    // The stiff oscillator alone moves in the second mode and takes its
    // whole mass times the spectral value.
    const double sh = f.sys.GetEQOptionsObj().GetSpectrumValue(dyn.GetEigenValueRDyn(1)->GetPeriod(), false);
    const IQLoadCase* second = gh->GetLoadCase(1);
    ASSERT_EQ(second->GetConNLCount(), 4);
    EXPECT_NEAR(std::fabs(second->GetConNL(3)->GetFx()), M * sh, 1e-6 * M * sh);
}
