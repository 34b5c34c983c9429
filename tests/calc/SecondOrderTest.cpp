// Second-order analyses reached the way the program reaches them: a load
// case of the structure container asks for its iterative or linearised
// second-order results, the registered analyses compute them. Checked
// against the closed forms of the beam-column.

#include "calc/CalcSystem2.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/UiServices.h"
#include "results/LoadCaseR1.h"
#include "results/LoadCaseR2.h"
#include "results/LoadCaseR2lin.h"
#include "results/StatusText.h"
#include "results/SystemR2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace
{
constexpr double kRel = 1e-8;
constexpr double E = 2.1e8, A = 5.38e-3, Iy = 8.356e-5, EI = E * Iy, EA = E * A;

void ExpectRel(double actual, double expected, double rel = kRel)
{
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << "expected " << expected;
}

const IQSampleR2* SampleAt(const IQMemberR2* m, double x)
{
    for (POSITION pos = m->GetHeadPosition(); pos;)
    {
        const IQSampleR2* s = m->GetNextSample(pos);
        if (std::fabs(s->GetX() - x) < 1e-9)
            return s;
    }
    return nullptr;
}

// A plane frame in a structure container with one group and load cases.
struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;
    CLCGroup* group = nullptr;

    Frame()
    {
        sys.SetAnalyses(&analyses);
        cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    }
    CNode* Node(double x, double z)
    {
        const int i = static_cast<int>(sys.GetNodeCount());
        auto* n = new CNode(&sys, i, CString::Formatted("%d", i + 1), x, z);
        sys.AddNode(n);
        return n;
    }
    CMember* Member(CNode* a, CNode* b, int parts = 4, bool cable = false, double cableLength = 0.0)
    {
        const int i = static_cast<int>(sys.GetMemberCount());
        auto* m = new CMember(&sys, i, CString::Formatted("%d", i + 1), a, b, cs, cs, mat, parts, 1.0, CdPoint(),
                              CdPoint(), true, cable, cableLength, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        return m;
    }
    void Support(CNode* n, SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi,
                 double springZ = 0.0)
    {
        const int i = static_cast<int>(sys.GetSupportCount());
        sys.AddSupport(new CSupport(&sys, i, CString::Formatted("S%d", i), n, x, z, phi, 0, springZ, 0, 0));
    }
    CLoadCase* LoadCase(const char* name)
    {
        auto* lc = new CLoadCase(&sys, group, name, 1.0, false, false);
        group->AddLoadCase(lc);
        return lc;
    }
    void LineariseOn(int loadCase, int choice = 0)
    {
        sys.GetCalcOptionsObj().SetLinearisedNSource(2, 0, 0, loadCase);
        sys.GetCalcOptionsObj().SetLinearisedNChoice(choice);
    }
};

// A cantilever along x, fixed at node 0; the tip carries an axial force
// (positive: tension) and a lateral force H in z.
struct Cantilever : Frame
{
    double L = 5.0;
    CMember* member = nullptr;
    CLoadCase* lc = nullptr;

    Cantilever(double axial, double H, int parts = 4)
    {
        CNode* n0 = Node(0.0, 0.0);
        CNode* n1 = Node(L, 0.0);
        member = Member(n0, n1, parts);
        Support(n0, 1, 1, 1);
        lc = LoadCase("tip");
        lc->AddConNL(new CConNL(lc, 0, "P", n1, axial, H, 0.0));
    }
};

// Answers every message box with its default and counts them.
struct CountingUi : CNoUserUiServices
{
    int messages = 0;
    int MessageBox(const CString&, const CString&, UINT type, UINT) override
    {
        ++messages;
        return MessageBoxDefaultAnswer(type);
    }
};
}  // namespace

TEST(SecondOrderFactors, SeriesAndClosedFormsAgreeAtTheLimitAndReduceToFirstOrder)
{
    const TK_STIFFNESS_FACTORS zero = CalcStiffnessFactors(0.0, EI, 5.0, 0.01);
    EXPECT_EQ(zero.f4, 4.0);
    EXPECT_EQ(zero.f2, 2.0);
    EXPECT_EQ(zero.f6, 6.0);
    EXPECT_EQ(zero.f12, 12.0);

    // Just beyond the series limit the closed forms continue the series.
    for (double sign : {-1.0, 1.0})
    {
        const double L = 5.0, eps = 0.2;
        const double n = sign * eps * eps * EI / (L * L);
        const TK_STIFFNESS_FACTORS closed = CalcStiffnessFactors(n, EI, L, 0.01);
        const TK_STIFFNESS_FACTORS series = CalcStiffnessFactors(n, EI, L, 1.0);
        EXPECT_NEAR(closed.epsilon, eps, 1e-12);
        EXPECT_NEAR(closed.f4, series.f4, 1e-5);
        EXPECT_NEAR(closed.f2, series.f2, 1e-5);
        EXPECT_NEAR(closed.f6, series.f6, 1e-5);
        EXPECT_NEAR(closed.f12, series.f12, 1e-4);
    }
    // Above the series limit the factors are the closed forms, evaluated
    // without cancellation: smooth in N (the fixed-end forces of the loads
    // amplify any noise in f4 - f2 by 1 / eps²) and equal to the closed
    // forms where those are accurate.
    for (double sign : {-1.0, 1.0})
    {
        const double L = 6.0, ei = 48573.0;
        const double n = sign * 0.2;  // eps = 0.012
        const TK_STIFFNESS_FACTORS a = CalcStiffnessFactors(n, ei, L, 0.01);
        const TK_STIFFNESS_FACTORS b = CalcStiffnessFactors(n * (1.0 + 1e-9), ei, L, 0.01);
        EXPECT_NEAR(a.f4, b.f4, 1e-13);
        EXPECT_NEAR(a.f2, b.f2, 1e-13);
        const double e = 0.9;
        const double nn = sign * e * e * ei / (L * L);
        const TK_STIFFNESS_FACTORS c = CalcStiffnessFactors(nn, ei, L, 0.01);
        const double s = sign > 0 ? std::sinh(e) : std::sin(e);
        const double h = sign > 0 ? std::cosh(e) : std::cos(e);
        const double d = sign > 0 ? 2.0 * (h - 1.0) - e * s : 2.0 * (1.0 - h) - e * s;
        EXPECT_NEAR(c.f4, e * (s - e * h) / d, 1e-12);
        EXPECT_NEAR(c.f2, e * (e - s) / d, 1e-12);
        EXPECT_NEAR(c.f12, 2.0 * c.f6 + sign * e * e, 1e-12);
    }
    // A column clamped at its foot and free to sway at its head loses its
    // sway stiffness f12 - f6²/f4 at eps = pi/2 (its Euler load).
    const double eps = std::acos(-1.0) / 2.0;
    const TK_STIFFNESS_FACTORS c = CalcStiffnessFactors(-eps * eps * EI / 25.0, EI, 5.0, 0.01);
    EXPECT_NEAR(c.f12 - c.f6 * c.f6 / c.f4, 0.0, 1e-9);
}

TEST(SecondOrder, CompressedCantileverFollowsTheClosedFormAmplification)
{
    const double L = 5.0, H = 10.0;
    const double P = 1.2 * EI / (L * L);  // kL = sqrt(1.2)
    Cantilever c(-P, H);
    const IQLoadCaseR2* r = c.lc->GetR2(1.0);
    ASSERT_EQ(r->GetStatus(), 0);

    const double k = std::sqrt(P / EI), u = k * L;
    const double tip = H / (k * P) * (std::tan(u) - u);
    ExpectRel(std::fabs(r->GetNodeR2(1)->GetW()), tip);
    const IQMemberR2* m = r->GetMemberR2(0);
    ExpectRel(m->GetAxialForce(), -P);
    ExpectRel(std::fabs(SampleAt(m, 0.0)->GetM()), H * std::tan(u) / k);
    EXPECT_NEAR(SampleAt(m, L)->GetM(), 0.0, 1e-8 * H * L);
    // Along the member: M(x) = H sin(k(L - x)) / (k cos kL).
    ExpectRel(std::fabs(SampleAt(m, L / 2)->GetM()), H * std::sin(k * L / 2) / (k * std::cos(u)));
    // The transverse force stays H; Q = T + N phi turns with the axis.
    ExpectRel(std::fabs(SampleAt(m, L / 2)->GetT()), H);
    const IQSampleR2* mid = SampleAt(m, L / 2);
    EXPECT_NEAR(mid->GetQ(), mid->GetT() + mid->GetN() * mid->GetPhi(), 1e-9 * H);
    // Much more than the first order.
    EXPECT_GT(std::fabs(r->GetNodeR2(1)->GetW()), 1.5 * H * L * L * L / (3 * EI));
    ExpectRel(r->GetMaxEpsilon(), u);
}

TEST(SecondOrder, TensionStiffensTheCantilever)
{
    const double L = 5.0, H = 10.0;
    const double P = 2.0 * EI / (L * L);
    Cantilever c(P, H);
    const IQLoadCaseR2* r = c.lc->GetR2(1.0);
    ASSERT_EQ(r->GetStatus(), 0);

    const double k = std::sqrt(P / EI), u = k * L;
    ExpectRel(std::fabs(r->GetNodeR2(1)->GetW()), H / (k * P) * (u - std::tanh(u)));
    ExpectRel(std::fabs(SampleAt(r->GetMemberR2(0), 0.0)->GetM()), H * std::tanh(u) / k);
    EXPECT_LT(std::fabs(r->GetNodeR2(1)->GetW()), H * L * L * L / (3 * EI));
}

TEST(SecondOrder, WithoutAxialForceItEqualsTheFirstOrder)
{
    Cantilever c(0.0, 10.0);
    const IQLoadCaseR2* r = c.lc->GetR2(1.0);
    const IQLoadCaseR1* r1 = c.lc->GetR1(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    ExpectRel(r->GetNodeR2(1)->GetW(), r1->GetNodeR1(1)->GetW(), 1e-12);
    ExpectRel(r->GetSupportR2(0)->GetM(), r1->GetSupportR1(0)->GetM(), 1e-12);
    EXPECT_EQ(r->GetMemberR2(0)->GetStiffnessFactor4(), 4.0);
}

TEST(SecondOrder, BeyondTheBucklingLoadTheDecompositionSaysSo)
{
    const double L = 5.0;
    const double Pcr = std::acos(-1.0) * std::acos(-1.0) * EI / (4 * L * L);
    Cantilever c(-1.3 * Pcr, 1.0);
    const IQLoadCaseR2* r = c.lc->GetR2(1.0);
    EXPECT_EQ(r->GetStatus(), 1);
    EXPECT_LT(r->GetDeterminant(), 0.0);
}

TEST(SecondOrder, AnIterationLimitOfOneTellsTheUserAndFails)
{
    CountingUi ui;
    CUiServicesScope scope(ui);
    Cantilever c(-100.0, 10.0);
    c.sys.GetCalcOptionsObj().SetMaxIter2(1);
    EXPECT_EQ(c.lc->GetR2(1.0)->GetStatus(), 3);
    EXPECT_EQ(ui.messages, 1);
}

TEST(SecondOrder, LoadFactorScalesTheLoadsAndIsCachedPerFactor)
{
    const double L = 5.0, H = 10.0, P = 0.5 * EI / (L * L);
    Cantilever c(-P, H);
    const double w2 = c.lc->GetR2(2.0)->GetNodeR2(1)->GetW();
    const double k = std::sqrt(2 * P / EI), u = k * L;
    ExpectRel(std::fabs(w2), 2 * H / (k * 2 * P) * (std::tan(u) - u));
    EXPECT_EQ(c.lc->GetR2(2.0)->GetNodeR2(1)->GetW(), w2);
}

TEST(SecondOrder, NoLoadsAndInvalidStructure)
{
    Cantilever c(-10.0, 1.0);
    CLoadCase* empty = c.LoadCase("empty");
    EXPECT_EQ(empty->GetR2(1.0)->GetStatus(), 4);
    // Only a roller: kinematic in x, so the first-order state is not valid.
    c.sys.RemoveSupport(0);
    c.Support(c.sys.GetNodeAt(0), 0, 1, 1);
    EXPECT_EQ(c.lc->GetR2(1.0)->GetStatus(), 2);
}

// A vertical cable hanging from a fixed point; its lower node is held
// sideways and rests on a vertical spring. The cable is longer than its
// chord, so it carries nothing until the node has moved down by the slack.
struct HangingCable : Frame
{
    double L = 4.0, slack = 0.01, k = 2000.0;
    CLoadCase* lc = nullptr;

    explicit HangingCable(double F)
    {
        CNode* top = Node(0.0, 0.0);
        CNode* bottom = Node(0.0, L);
        Member(top, bottom, 2, true, L + slack);
        Support(top, 1, 1, 1);
        Support(bottom, 1, 2, 1, k);
        lc = LoadCase("F");
        lc->AddConNL(new CConNL(lc, 0, "F", bottom, 0.0, F, 0.0));
    }
};

TEST(SecondOrderCable, ASlackCableCarriesNothing)
{
    const double F = 10.0;  // moves the node by 5 mm, less than the slack
    HangingCable c(F);
    const IQLoadCaseR2* r = c.lc->GetR2(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    EXPECT_EQ(r->GetMemberR2(0)->GetAxialForce(), 0.0);
    ExpectRel(r->GetNodeR2(1)->GetW(), F / c.k);
}

TEST(SecondOrderCable, AVerticalCableLongerThanItsChordTightensOnceStretched)
{
    const double F = 100.0;  // 50 mm on the spring alone: beyond the slack
    HangingCable c(F);
    const IQLoadCaseR2* r = c.lc->GetR2(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    const double lc = c.L + c.slack, ka = EA / lc;
    // k w + (w - slack) EA / Lc = F.
    const double w = (F + c.slack * ka) / (c.k + ka);
    ExpectRel(r->GetNodeR2(1)->GetW(), w, 1e-9);
    ExpectRel(r->GetMemberR2(0)->GetAxialForce(), (w - c.slack) * ka, 1e-6);
    ExpectRel(r->GetSupportR2(1)->GetQ() + r->GetMemberR2(0)->GetAxialForce(), F, 1e-6);
}

TEST(Linearised, DefaultOptionsSelectNoAxialForces)
{
    Cantilever c(-100.0, 10.0);
    EXPECT_EQ(c.sys.GetSystemR2()->GetStatus(), 3);
    EXPECT_EQ(c.lc->GetR2lin(1.0)->GetStatus(), 4);
}

TEST(Linearised, MatchesTheIterativeAnalysisWhereTheAxialForceIsFixed)
{
    const double L = 5.0, H = 10.0, P = 1.2 * EI / (L * L);
    Cantilever c(-P, H);
    c.LineariseOn(0);
    const IQLoadCaseR2lin* lin = c.lc->GetR2lin(1.0);
    ASSERT_EQ(lin->GetStatus(), 0);
    const IQLoadCaseR2* it = c.lc->GetR2(1.0);
    ExpectRel(lin->GetNodeR2(1)->GetW(), it->GetNodeR2(1)->GetW());
    ExpectRel(SampleAt(lin->GetMemberR2(0), 0.0)->GetM(), SampleAt(it->GetMemberR2(0), 0.0)->GetM());
    ExpectRel(lin->GetMemberR2(0)->GetAxialForce(), -P);
    ExpectRel(c.sys.GetSystemR2()->GetMinAxialForce(), -P);
    EXPECT_EQ(c.sys.GetSystemR2()->GetMaxAxialForce(), 0.0);
}

// A pinned-base portal frame, gravity on both columns and a small sway
// force: the sway changes the column forces a little, which the iteration
// follows and the linearisation about the first-order forces does not.
TEST(Linearised, PortalFrameAgreesWithTheIterationForASmallSwayLoad)
{
    Frame f;
    const double h = 4.0, b = 6.0, V = 400.0, H = 5.0;
    CNode* n0 = f.Node(0.0, 0.0);
    CNode* n1 = f.Node(0.0, -h);
    CNode* n2 = f.Node(b, -h);
    CNode* n3 = f.Node(b, 0.0);
    f.Member(n0, n1);
    f.Member(n1, n2);
    f.Member(n2, n3);
    f.Support(n0, 1, 1, 0);
    f.Support(n3, 1, 1, 0);
    CLoadCase* lc = f.LoadCase("V+H");
    lc->AddConNL(new CConNL(lc, 0, "V1", n1, H, V, 0.0));
    lc->AddConNL(new CConNL(lc, 1, "V2", n2, 0.0, V, 0.0));
    f.LineariseOn(0, 2);

    const IQLoadCaseR2* it = lc->GetR2(1.0);
    const IQLoadCaseR2lin* lin = lc->GetR2lin(1.0);
    ASSERT_EQ(it->GetStatus(), 0);
    ASSERT_EQ(lin->GetStatus(), 0);
    const double sway = it->GetNodeR2(1)->GetU();
    ExpectRel(lin->GetNodeR2(1)->GetU(), sway, 1e-2);
    // Both well above the first order.
    EXPECT_GT(std::fabs(sway), 1.05 * std::fabs(lc->GetR1(1.0)->GetNodeR1(1)->GetU()));
}

TEST(Linearised, AnEditedSourceLoadCaseOutdatesTheStateAndEveryLinearisedResult)
{
    const double L = 5.0, H = 10.0, P = 0.8 * EI / (L * L);
    Cantilever c(-P, 0.0);
    CLoadCase* lateral = c.LoadCase("H");
    lateral->AddConNL(new CConNL(lateral, 0, "H", c.sys.GetNodeAt(1), 0.0, H, 0.0));
    c.LineariseOn(0);

    const double before = lateral->GetR2lin(1.0)->GetNodeR2(1)->GetW();
    const double k = std::sqrt(P / EI), u = k * L;
    ExpectRel(std::fabs(before), H / (k * P) * (std::tan(u) - u));

    // Doubling the axial load of the source load case leaves the structure's
    // stamp alone; the lateral load case must still see the new force.
    c.lc->RemoveConNL(0);
    c.lc->AddConNL(new CConNL(c.lc, 0, "P", c.sys.GetNodeAt(1), -2 * P, 0.0, 0.0));
    const IQLoadCaseR2lin* after = lateral->GetR2lin(1.0);
    ASSERT_EQ(after->GetStatus(), 0);
    ExpectRel(after->GetMemberR2(0)->GetAxialForce(), -2 * P);
    const double k2 = std::sqrt(2 * P / EI), u2 = k2 * L;
    ExpectRel(std::fabs(after->GetNodeR2(1)->GetW()), H / (k2 * 2 * P) * (std::tan(u2) - u2));
}

TEST(Linearised, RequiresAValidFirstOrderSystemState)
{
    Cantilever c(-100.0, 10.0);
    c.LineariseOn(0);
    c.sys.RemoveSupport(0);
    c.Support(c.sys.GetNodeAt(0), 0, 1, 1);
    ASSERT_EQ(c.sys.GetSystemR1()->GetStatus(), 1);
    EXPECT_EQ(c.sys.GetSystemR2()->GetStatus(), 2);
    EXPECT_EQ(c.lc->GetR2lin(1.0)->GetStatus(), 2);
}

TEST(Linearised, SpringLinkagesAndSupportSpringsEnterTheStiffness)
{
    // The cantilever's tip is tied to a ground node by a spring linkage in z
    // and the root sits on a rotational spring; without axial force the
    // linearised result must equal the first order, which has both.
    Cantilever c(0.0, 10.0);
    CNode* ground = c.Node(c.L, 1.0);
    c.Support(ground, 1, 1, 1);
    c.sys.AddLinkage(new CLinkage(&c.sys, 0, c.sys.GetNodeAt(1), ground, 0, 2, 0, 0, 500.0, 0, 0));
    c.sys.RemoveSupport(0);
    c.sys.AddSupport(new CSupport(&c.sys, 1, "R", c.sys.GetNodeAt(0), 1, 1, 2, 0, 0, 4000.0, 0));
    c.LineariseOn(0);
    const IQLoadCaseR2lin* lin = c.lc->GetR2lin(1.0);
    ASSERT_EQ(lin->GetStatus(), 0);
    const double w1 = c.lc->GetR1(1.0)->GetNodeR1(1)->GetW();
    ExpectRel(lin->GetNodeR2(1)->GetW(), w1, 1e-10);
    ExpectRel(c.lc->GetR2(1.0)->GetNodeR2(1)->GetW(), w1, 1e-10);
}

// Beams of a multi-storey frame carry small axial forces, whose beam loads'
// second-order fixed-end forces depend on f4 - f2 - 2 ~ eps²: the iteration
// must still settle on them.
TEST(SecondOrder, MultiStoreyFrameWithBeamLoadsConverges)
{
    Frame f;
    const int bays = 2, storeys = 3;
    const double b = 6.0, h = 3.5;
    std::vector<CNode*> nodes;
    for (int s = 0; s <= storeys; ++s)
        for (int a = 0; a <= bays; ++a)
            nodes.push_back(f.Node(a * b, -s * h));
    for (int a = 0; a <= bays; ++a)
        f.Support(nodes[static_cast<std::size_t>(a)], 1, 1, 1);
    CLoadCase* lc = f.LoadCase("G+H");
    int loads = 0;
    const double halfPi = std::acos(0.0);
    auto at = [&](int s, int a) { return nodes[static_cast<std::size_t>(s * (bays + 1) + a)]; };
    for (int s = 1; s <= storeys; ++s)
    {
        for (int a = 0; a <= bays; ++a)
            f.Member(at(s - 1, a), at(s, a), 1);
        for (int a = 0; a < bays; ++a)
        {
            CMember* beam = f.Member(at(s, a), at(s, a + 1), 1);
            lc->AddLTrapezML(new CLTrapezML(lc, loads++, "q", beam, 0.0, 0.0, b, 0.0, 5.0, 5.0, 0, 0, halfPi, true));
        }
        lc->AddConNL(new CConNL(lc, s - 1, "H", at(s, 0), 2.0, 0.0, 0.0));
    }
    const IQLoadCaseR2* r = lc->GetR2(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    const double top = r->GetNodeR2(static_cast<int>(nodes.size()) - 1)->GetU();
    const double first = lc->GetR1(1.0)->GetNodeR1(static_cast<int>(nodes.size()) - 1)->GetU();
    EXPECT_GT(std::fabs(top), std::fabs(first));
    EXPECT_LT(std::fabs(top), 1.1 * std::fabs(first));
}

// Every DOF held: nothing to solve, the member values come from the fixed
// end forces alone. An inactive member keeps its values from the state but
// has no samples.
TEST(Linearised, ClampedBeamWithEveryDofHeldAndAnInactiveMember)
{
    Frame f;
    const double L = 6.0, q = 10.0;
    CNode* n0 = f.Node(0.0, 0.0);
    CNode* n1 = f.Node(L, 0.0);
    CNode* n2 = f.Node(2 * L, 0.0);
    CMember* beam = f.Member(n0, n1);
    CMember* idle = f.Member(n1, n2);
    f.Support(n0, 1, 1, 1);
    f.Support(n1, 1, 1, 1);
    f.Support(n2, 1, 1, 1);
    CLoadCase* axial = f.LoadCase("N");
    axial->AddTempML(new CTempML(axial, 0, "T", beam, 20.0, 0.0));
    CLoadCase* lc = f.LoadCase("q");
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", beam, 0.0, 0.0, L, 0.0, q, q, 0, 0, std::acos(0.0), true));
    idle->Deactivate();
    f.LineariseOn(0);
    ASSERT_EQ(f.sys.GetSystemR1()->GetFreeDofCount(), 0u);

    const IQLoadCaseR2lin* r = lc->GetR2lin(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    // Heating a clamped beam compresses it by EA alpha T.
    const double n = -EA * 1.2e-5 * 20.0;
    EXPECT_NEAR(r->GetMemberR2(0)->GetAxialForce(), n, 1e-9 * std::fabs(n));
    const double eps = L * std::sqrt(-n / EI);
    EXPECT_NEAR(r->GetMemberR2(0)->GetEpsilon(), eps, 1e-12);
    // Clamped-end moment under compression: q L² / 12 · 3 (tan u - u) /
    // (u² tan u), u = eps / 2.
    const double u = eps / 2;
    const double m = q * L * L / 12 * 3 * (std::tan(u) - u) / (u * u * std::tan(u));
    EXPECT_NEAR(std::fabs(r->GetMemberR2(0)->GetSample(0)->GetM()), m, 1e-6 * m);
    EXPECT_EQ(r->GetMemberR2(1)->GetSampleCount(), 0);
    EXPECT_EQ(r->GetMemberR2(1)->GetStiffnessFactor4(), 4.0);
}

// A free beam on elastic foundation (axial, transverse and rotational
// bedding) under a point load carries no axial force: both second-order
// analyses must reproduce the first order sample by sample, the shear force
// with its share of the rotational bedding included.
TEST(SecondOrder, BeamOnElasticFoundationWithoutAxialForceEqualsTheFirstOrder)
{
    Frame f;
    const double L = 8.0, modulus = 2.0e4, width = 0.5;
    CNode* n0 = f.Node(0.0, 0.0);
    CNode* n1 = f.Node(L, 0.0);
    auto* member = new CMember(&f.sys, 0, "1", n0, n1, f.cs, f.cs, f.mat, 4, 1.0, CdPoint(), CdPoint(), true, false,
                               0.0, true, modulus, modulus, modulus, width, width, width, modulus, modulus, modulus,
                               width, width, width);
    f.sys.AddMember(member);
    CLoadCase* lc = f.LoadCase("P");
    lc->AddLConML(new CLConML(lc, 0, "P", member, 3.0, 0.0, 50.0, 0.0));
    f.LineariseOn(0);

    const IQLoadCaseR1* r1 = lc->GetR1(1.0);
    const IQLoadCaseR2* r2 = lc->GetR2(1.0);
    const IQLoadCaseR2lin* lin = lc->GetR2lin(1.0);
    ASSERT_EQ(r1->GetStatus(), 0);
    ASSERT_EQ(r2->GetStatus(), 0);
    ASSERT_EQ(lin->GetStatus(), 0);
    const IQMemberR1* m1 = r1->GetMemberR1(0);
    for (const IQMemberR2* m : {r2->GetMemberR2(0), lin->GetMemberR2(0)})
    {
        ASSERT_EQ(m->GetSampleCount(), m1->GetSampleCount());
        for (int i = 0; i < m1->GetSampleCount(); ++i)
        {
            const IQSampleR1* a = m1->GetSample(i);
            const IQSampleR2* b = m->GetSample(i);
            EXPECT_NEAR(b->GetW(), a->GetW(), 1e-9 * std::fabs(r1->GetMaxW()) + 1e-15) << i;
            EXPECT_NEAR(b->GetM(), a->GetM(), 1e-7 * 50.0 * L) << i;
            EXPECT_NEAR(b->GetQ(), a->GetQ(), 1e-7 * 50.0) << i;
        }
    }
}

namespace
{
// Whether every value a second-order result holds is a finite number.
template <class Result>
bool AllValuesFinite(const Result& r, const CSystem& sys)
{
    auto finite = [](std::initializer_list<double> values) {
        for (double v : values)
            if (!std::isfinite(v))
                return false;
        return true;
    };
    bool ok = finite({r.GetMaxEpsilon(), r.GetMaxN(), r.GetMaxT(), r.GetMaxQ(), r.GetMaxM(), r.GetMaxU(),
                      r.GetMaxW(), r.GetMaxPhi(), r.GetMinN(), r.GetMinT(), r.GetMinQ(), r.GetMinM(), r.GetMinU(),
                      r.GetMinW(), r.GetMinPhi()});
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
    {
        const IQNodeR2* n = r.GetNodeR2(static_cast<int>(i));
        ok = ok && finite({n->GetU(), n->GetW(), n->GetPhi()});
    }
    for (UINT i = 0; i < sys.GetSupportCount(); ++i)
    {
        const IQSupportR2* s = r.GetSupportR2(static_cast<int>(i));
        ok = ok && finite({s->GetN(), s->GetQ(), s->GetM()});
    }
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
    {
        const IQMemberR2* m = r.GetMemberR2(static_cast<int>(i));
        ok = ok && finite({m->GetAxialForce(), m->GetEpsilon(), m->GetStiffnessFactor4(), m->GetStiffnessFactor2(),
                           m->GetStiffnessFactor6(), m->GetStiffnessFactor12()});
        for (int k = 0; k < m->GetSampleCount(); ++k)
        {
            const IQSampleR2* s = m->GetSample(k);
            ok = ok && finite({s->GetN(), s->GetT(), s->GetQ(), s->GetM(), s->GetU(), s->GetW(), s->GetPhi()});
        }
    }
    return ok;
}

enum class OverflowFrame
{
    Cantilever,  // fixed at one end; at the other an axial force, a lateral force and a moment
    Beam,        // the same loads at the roller of a beam on a pin and a roller
    HeldBeam     // a beam on two pins under a distributed load and a uniform temperature
};

struct OverflowCase
{
    const char* name;
    OverflowFrame frame;
    double factor;       // the load-case factor the results are asked for
    double temperature;  // of the held beam
    bool linearised;
    int status;
};

// The frames of the table, loaded in their one load case; the linearised
// analysis takes its axial forces from that load case.
struct OverflowFrameBuilder : Frame
{
    CLoadCase* lc = nullptr;

    OverflowFrameBuilder(OverflowFrame kind, double temperature)
    {
        const double L = 4.0;
        CNode* n0 = Node(0.0, 0.0);
        CNode* n1 = Node(L, 0.0);
        CMember* member = Member(n0, n1);
        lc = LoadCase("LF");
        switch (kind)
        {
        case OverflowFrame::Cantilever:
            Support(n0, 1, 1, 1);
            lc->AddConNL(new CConNL(lc, 0, "P", n1, -10.0, 10.0, 10.0));
            break;
        case OverflowFrame::Beam:
            Support(n0, 1, 1, 0);
            Support(n1, 0, 1, 0);
            lc->AddConNL(new CConNL(lc, 0, "P", n1, -10.0, 10.0, 10.0));
            break;
        case OverflowFrame::HeldBeam:
            Support(n0, 1, 1, 0);
            Support(n1, 1, 1, 0);
            lc->AddLTrapezML(
                new CLTrapezML(lc, 0, "q", member, 0.0, 0.0, L, 0.0, 5.0, 5.0, 0, 0, std::acos(0.0), true));
            lc->AddTempML(new CTempML(lc, 0, "T", member, temperature, 0.0));
            break;
        }
        LineariseOn(0);
    }
};

void PrintTo(const OverflowCase& c, std::ostream* os)
{
    *os << c.name;
}

class SecondOrderOverflow : public testing::TestWithParam<OverflowCase>
{
};
}  // namespace

// Loads so large (a load-case factor or a temperature of 1e300) that second-
// order values overflow end either analysis as an unstable member, the
// status of a relation without a finite value, and never leave inf or NaN
// in results that pass for valid ones; the same frames at a sane size keep
// theirs.
TEST_P(SecondOrderOverflow, EndsAsAnUnstableMemberWithoutPresentingValuesThatAreNoNumbers)
{
    const OverflowCase& c = GetParam();
    OverflowFrameBuilder f(c.frame, c.temperature);
    int status = -1;
    bool finite = false;
    if (c.linearised)
    {
        const IQLoadCaseR2lin* r = f.lc->GetR2lin(c.factor);
        ASSERT_NE(r, nullptr);
        status = r->GetStatus();
        finite = (status != 0 && status != 1) || AllValuesFinite(*r, f.sys);
    }
    else
    {
        const IQLoadCaseR2* r = f.lc->GetR2(c.factor);
        ASSERT_NE(r, nullptr);
        status = r->GetStatus();
        finite = (status != 0 && status != 1) || AllValuesFinite(*r, f.sys);
    }
    EXPECT_EQ(status, c.status);
    EXPECT_TRUE(finite) << "status " << status << " presents values that are no finite numbers";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SecondOrderOverflow,
    testing::Values(
        OverflowCase{"CantileverFactor1e300", OverflowFrame::Cantilever, 1e300, 0.0, false, kLoadCase2StatusUnstableMember},
        OverflowCase{"CantileverFactor1e300Linearised", OverflowFrame::Cantilever, 1e300, 0.0, true,
                     kLoadCase2linStatusUnstableMember},
        OverflowCase{"BeamFactor1e300", OverflowFrame::Beam, 1e300, 0.0, false, kLoadCase2StatusUnstableMember},
        OverflowCase{"BeamFactor1e300Linearised", OverflowFrame::Beam, 1e300, 0.0, true,
                     kLoadCase2linStatusUnstableMember},
        OverflowCase{"BeamTemperature1e300", OverflowFrame::HeldBeam, 1.0, 1e300, false,
                     kLoadCase2StatusUnstableMember},
        OverflowCase{"BeamTemperature1e300Linearised", OverflowFrame::HeldBeam, 1.0, 1e300, true,
                     kLoadCase2linStatusUnstableMember},
        OverflowCase{"CantileverFactor2", OverflowFrame::Cantilever, 2.0, 0.0, false, 0},
        OverflowCase{"CantileverFactor2Linearised", OverflowFrame::Cantilever, 2.0, 0.0, true, 0},
        OverflowCase{"BeamFactor2", OverflowFrame::Beam, 2.0, 0.0, false, 0},
        OverflowCase{"BeamFactor2Linearised", OverflowFrame::Beam, 2.0, 0.0, true, 0},
        OverflowCase{"BeamTemperature20", OverflowFrame::HeldBeam, 1.0, 20.0, false, 0},
        OverflowCase{"BeamTemperature20Linearised", OverflowFrame::HeldBeam, 1.0, 20.0, true, 0}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });
