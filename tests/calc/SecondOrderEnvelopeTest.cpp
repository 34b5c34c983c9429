// Second-order envelopes of load-case groups and superposition groups,
// superposed from the linearised second-order results of their load cases.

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
#include "results/LoadCaseR2lin.h"
#include "results/IQResultsR1.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "results/SystemR2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace
{
constexpr double E = 2.1e8, A = 5.38e-3, Iy = 8.356e-5, EI = E * Iy;
constexpr double L = 5.0;

// A cantilever fixed at node 0 with a load-case group of kind `type` and
// superposition rule `rule`: "P" pushes the tip along the axis, "H1" and
// "H2" push it sideways.
struct Envelope : ::testing::Test
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* axial = nullptr;
    CLoadCase* h1 = nullptr;
    CLoadCase* h2 = nullptr;
    double P = 0.8 * EI / (L * L);

    void Build(int type, int rule, double H1 = 10.0, double H2 = -4.0)
    {
        sys.SetAnalyses(&analyses);
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", L, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        auto* cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        sys.AddMember(new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                                  false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", type, rule, 0, 0.7, 0.5, 0.3));
        axial = Add("P", -P, 0.0);
        h1 = Add("H1", 0.0, H1);
        h2 = Add("H2", 0.0, H2);
    }
    CLoadCase* Add(const char* name, double fx, double fz)
    {
        auto* lc = new CLoadCase(&sys, group, name, 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, name, sys.GetNodeAt(1), fx, fz, 0.0));
        return lc;
    }
    // The axial forces of the linearisation: those of load case "P", or
    // none at all (N = 0) for a choice outside 0 … 2.
    void Linearise(int choice = 0)
    {
        sys.GetCalcOptionsObj().SetLinearisedNSource(2, 0, 0, 0);
        sys.GetCalcOptionsObj().SetLinearisedNChoice(choice);
    }
    static double BaseM(const IQLoadCaseR2lin* r) { return r->GetMemberR2(0)->GetSample(0)->GetM(); }
};

void ExpectSameValues(const CMatrix<double>& a, const CMatrix<double>& b)
{
    ASSERT_EQ(a.GetRows(), b.GetRows());
    for (UINT i = 0; i < a.GetRows(); ++i)
        EXPECT_NEAR(a(i, 0), b(i, 0), 1e-9 * (1.0 + std::fabs(b(i, 0)))) << "value " << i;
}

// With N = 0 the linearised results are the first-order ones, so every
// second-order envelope must equal the first-order envelope: the square-root
// rule, alternation and the entry factors of superposition groups included.
void ExpectEnvelopesEqual(const IQSPGroupR1* r1, const IQSPGroupR2* r2)
{
    ASSERT_EQ(r1->GetStatus(), 0);
    ASSERT_EQ(r2->GetStatus(), 0);
    for (int i = 0; i < r1->GetNodeCount(); ++i)
        ExpectSameValues(*r2->GetSPNodeR2(i)->GetValueVector(), *r1->GetSPNodeR1(i)->GetValueVector());
    for (int i = 0; i < r1->GetSupportCount(); ++i)
        ExpectSameValues(*r2->GetSPSupportR2(i)->GetValueVector(), *r1->GetSPSupportR1(i)->GetValueVector());
    const IQSPMemberR1* m1 = r1->GetSPMemberR1(0);
    const IQSPMemberR2* m2 = r2->GetSPMemberR2(0);
    ASSERT_EQ(m2->GetSampleCount(), m1->GetSampleCount());
    for (int j = 0; j < m1->GetSampleCount(); ++j)
        ExpectSameValues(*m2->GetSample(j)->GetValueVector(), *m1->GetSample(j)->GetValueVector());
}
}  // namespace

TEST_F(Envelope, WithoutAxialForceSourceEveryGroupSaysSoAndIsLeftAlone)
{
    Build(1, 0);
    EXPECT_EQ(group->GetR2()->GetStatus(), 3);
    EXPECT_EQ(group->GetR2()->GetMemberCount(), 0);
}

TEST_F(Envelope, AdditiveGroupSumsTheLinearisedLoadCases)
{
    Build(0, 0);
    Linearise();
    const IQSPGroupR2* r = group->GetR2();
    ASSERT_EQ(r->GetStatus(), 0);
    const double sum = BaseM(axial->GetR2lin(1.0)) + BaseM(h1->GetR2lin(1.0)) + BaseM(h2->GetR2lin(1.0));
    EXPECT_NEAR(r->GetSPMemberR2(0)->GetSample(0)->GetMaxM(), sum, 1e-9 * std::fabs(sum));
    // The lateral load cases are amplified: more than the first order.
    const double k = std::sqrt(P / EI);
    EXPECT_NEAR(std::fabs(BaseM(h1->GetR2lin(1.0))), 10.0 * std::tan(k * L) / k, 1e-8 * 10.0 * L * 2);
    EXPECT_NEAR(r->GetSPMemberR2(0)->GetAxialForce(), -P, 1e-9 * P);
}

TEST_F(Envelope, SquareRootGroupsCombineInSecondOrderAsInFirstOrder)
{
    // Permanent load cases act in every extreme, so the maxima are the plain
    // roots of the squares.
    Build(0, 2);
    Linearise(3);
    ExpectEnvelopesEqual(group->GetR1(), group->GetR2());
    // And with the axial force the magnitudes follow the root of the squares.
    Linearise(0);
    const IQSPGroupR2* r = group->GetR2();
    ASSERT_EQ(r->GetStatus(), 0);
    const double a = BaseM(axial->GetR2lin(1.0)), b = BaseM(h1->GetR2lin(1.0)), c = BaseM(h2->GetR2lin(1.0));
    const double root = std::sqrt(a * a + b * b + c * c);
    EXPECT_NEAR(r->GetSPMemberR2(0)->GetSample(0)->GetMaxM(), root, 1e-9 * root);
    EXPECT_GT(root, 0.0);
}

TEST_F(Envelope, SuperpositionGroupsApplyTheEntryFactorsAsTheFirstOrderDoes)
{
    Build(1, 1, -10.0, -4.0);
    auto* sp = new CSPGroup(&sys, "SP", 0);
    sys.AddSPGroup(sp);
    sp->AddLCGroup(1.35, 1.0, group);
    Linearise(3);
    ExpectEnvelopesEqual(sys.GetSPGroupAt(0)->GetR1(), sys.GetSPGroupAt(0)->GetR2());
}

TEST_F(Envelope, GroupsWithoutLoadsAndEditsOfTheSource)
{
    Build(1, 0);
    auto* empty = sys.AddLCGroup(new CLCGroup(&sys, "E", 1, 0, 0, 0.7, 0.5, 0.3));
    empty->AddLoadCase(new CLoadCase(&sys, empty, "none", 1.0, false, false));
    Linearise();
    EXPECT_EQ(empty->GetR2()->GetStatus(), 4);

    const double before = group->GetR2()->GetSPMemberR2(0)->GetAxialForce();
    EXPECT_NEAR(before, -P, 1e-9 * P);
    // A new axial load in the source load case: the structure's stamp stays,
    // the envelope must follow all the same.
    axial->RemoveConNL(0);
    axial->AddConNL(new CConNL(axial, 0, "P", sys.GetNodeAt(1), -1.5 * P, 0.0, 0.0));
    EXPECT_NEAR(group->GetR2()->GetSPMemberR2(0)->GetAxialForce(), -1.5 * P, 1e-9 * P);
}

TEST_F(Envelope, CoupledLoadCasesOfANestedSecondOrderEnvelope)
{
    // A permanent group whose sideways load gives the base a negative
    // moment: for max M the entry is favourable (f2 = 0.9), for min M
    // unfavourable (f1 = 1.35); an outer group takes the inner one twice.
    Build(0, 0, -10.0, -4.0);
    group->RemoveLoadCase(2);
    group->RemoveLoadCase(0);
    auto* inner = new CSPGroup(&sys, "inner", 0);
    sys.AddSPGroup(inner);
    inner->AddLCGroup(1.35, 0.9, group);
    auto* outer = new CSPGroup(&sys, "outer", 0);
    sys.AddSPGroup(outer);
    outer->AddSPGroup(2.0, inner);
    Linearise(3);

    const IQSPGroupR2* r = outer->GetR2();
    ASSERT_EQ(r->GetStatus(), 0);
    // The second-order history leads through both groups to the load case
    // with the product of the factors, as the first-order one does.
    // (The moments at the clamped base, the deflection at the tip.)
    const int tip = r->GetSPMemberR2(0)->GetSampleCount() - 1;
    for (auto [k, j] : {std::pair{int(TK_MAX_M), 0}, std::pair{int(TK_MIN_M), 0}, std::pair{int(TK_MAX_W), tip},
                        std::pair{int(TK_MIN_W), tip}})
    {
        CList<SPCOUPLE> second, first;
        r->GetSPMemberR2(0)->GetSample(j)->GetCoupledLoadCases(0, j, k, &second);
        outer->GetR1()->GetSPMemberR1(0)->GetSample(j)->GetCoupledLoadCases(0, j, k, &first);
        ASSERT_EQ(second.GetCount(), 1) << k;
        ASSERT_EQ(first.GetCount(), 1) << k;
        EXPECT_EQ(second.GetHead().group.Get(), static_cast<IQLCGroup*>(group));
        EXPECT_EQ(second.GetHead().loadCase, first.GetHead().loadCase);
        EXPECT_DOUBLE_EQ(second.GetHead().factor, first.GetHead().factor);
        EXPECT_TRUE(std::fabs(second.GetHead().factor) == 2.0 * 1.35 || std::fabs(second.GetHead().factor) == 1.8);
    }
}
