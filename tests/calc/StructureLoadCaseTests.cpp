// The first-order analysis reached the way the program reaches it: a load
// case of the structure container asks for its results, the registered
// analyses compute them. The loads are the program's own load classes.

#include "calc/CalcSystem1.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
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
constexpr double kRel = 1e-9;
constexpr double E = 2.1e8, A = 5.38e-3, Iy = 8.356e-5, EI = E * Iy, alphaT = 1.2e-5;
const double kHalfPi = std::acos(0.0);

void ExpectRel(double actual, double expected, double rel = kRel)
{
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << "expected " << expected;
}

const IQSampleR1* SampleAt(const IQMemberR1* m, double x)
{
    for (POSITION pos = m->GetHeadPosition(); pos;)
    {
        const IQSampleR1* s = m->GetNextSample(pos);
        if (std::fabs(s->GetX() - x) < 1e-9)
            return s;
    }
    return nullptr;
}

// A beam 0-1 of length L in a structure container with one load case.
struct Beam
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CMember* member = nullptr;
    CLoadCase* lc = nullptr;

    Beam(double L, SupportRestraintKind startPhi, SupportRestraintKind endX, SupportRestraintKind endPhi)
    {
        sys.SetAnalyses(&analyses);
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", L, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        auto* cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, alphaT, 78.5);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, startPhi, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, endX, 1, endPhi, 0, 0, 0, 0));
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, g, "LC1", 1.0, false, false);
        g->AddLoadCase(lc);
    }
    const IQLoadCaseR1& R1() { return *lc->GetR1(1.0); }
};

TEST(StructureFirstOrder, UniformLocalLoadOnASimpleBeam)
{
    const double L = 6.0, q = 10.0;
    Beam b(L, 0, 0, 0);
    b.lc->AddLTrapezML(new CLTrapezML(b.lc, 0, "q", b.member, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));
    const IQLoadCaseR1& r = b.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    const IQSampleR1* mid = SampleAt(r.GetMemberR1(0), L / 2);
    ASSERT_NE(mid, nullptr);
    ExpectRel(std::fabs(mid->GetM()), q * L * L / 8);
    ExpectRel(std::fabs(mid->GetW()), 5 * q * L * L * L * L / (384 * EI));
    // Deflection follows the moment: a sagging beam moves along +z.
    EXPECT_GT(mid->GetM() * mid->GetW(), 0.0);
    ExpectRel(std::fabs(r.GetSupportR1(0)->GetQ()), q * L / 2);
    EXPECT_NEAR(SampleAt(r.GetMemberR1(0), L)->GetM(), 0.0, 1e-9 * q * L * L);
}

TEST(StructureFirstOrder, TriangularLoadOnASimpleBeam)
{
    // Load rising from 0 at the start to q at the end: reactions qL/6 and
    // qL/3, midspan deflection 5qL^4/768EI, midspan moment qL^2/16.
    const double L = 6.0, q = 12.0;
    Beam b(L, 0, 0, 0);
    b.lc->AddLTrapezML(new CLTrapezML(b.lc, 0, "q", b.member, 0.0, 0.0, L, 0.0, 0.0, q, 0, 0, kHalfPi, true));
    const IQLoadCaseR1& r = b.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(std::fabs(r.GetSupportR1(0)->GetQ()), q * L / 6);
    ExpectRel(std::fabs(r.GetSupportR1(1)->GetQ()), q * L / 3);
    const IQSampleR1* mid = SampleAt(r.GetMemberR1(0), L / 2);
    ASSERT_NE(mid, nullptr);
    ExpectRel(std::fabs(mid->GetW()), 5 * q * L * L * L * L / (768 * EI));
    ExpectRel(std::fabs(mid->GetM()), q * L * L / 16);
}

TEST(StructureFirstOrder, ConcentratedMemberLoadOnACantilever)
{
    const double L = 4.0, P = 25.0, a = 1.5;
    Beam b(L, 1, 0, 0);
    b.sys.RemoveSupport(1);
    b.lc->AddLConML(new CLConML(b.lc, 0, "P", b.member, a, 0.0, P, 0.0));
    const IQLoadCaseR1& r = b.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    // Tip deflection of a cantilever loaded at a: P a^2 (3L - a) / 6EI.
    ExpectRel(std::fabs(r.GetNodeR1(1)->GetW()), P * a * a * (3 * L - a) / (6 * EI));
    ExpectRel(std::fabs(SampleAt(r.GetMemberR1(0), 0.0)->GetM()), P * a);
    EXPECT_NEAR(SampleAt(r.GetMemberR1(0), L)->GetM(), 0.0, 1e-9 * P * L);
    ExpectRel(std::fabs(r.GetSupportR1(0)->GetQ()), P);
}

TEST(StructureFirstOrder, TemperatureGradientOnAFixedFixedBeam)
{
    const double L = 5.0, dTh = 20.0 / 0.3;
    Beam b(L, 1, 1, 1);
    b.lc->AddTempML(new CTempML(b.lc, 0, "dT", b.member, 0.0, dTh));
    const IQLoadCaseR1& r = b.R1();

    ASSERT_EQ(r.GetStatus(), 0);
    const double M = EI * alphaT * dTh;
    for (double x : {0.0, L / 2, L})
        ExpectRel(std::fabs(SampleAt(r.GetMemberR1(0), x)->GetM()), M);
    EXPECT_NEAR(SampleAt(r.GetMemberR1(0), L / 2)->GetW(), 0.0, 1e-12);
    EXPECT_NEAR(r.GetNodeR1(1)->GetPhi(), 0.0, 0.0);
}

TEST(StructureFirstOrder, ResultsFollowTheStructureAndTheFactor)
{
    const double L = 6.0, q = 10.0;
    Beam b(L, 0, 0, 0);
    b.lc->AddLTrapezML(new CLTrapezML(b.lc, 0, "q", b.member, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));
    const double m1 = SampleAt(b.R1().GetMemberR1(0), L / 2)->GetM();
    ExpectRel(SampleAt(b.lc->GetR1(2.0)->GetMemberR1(0), L / 2)->GetM(), 2 * m1);

    // Clamping the far end makes a propped cantilever: qL^2/8 at the clamp.
    b.sys.GetSupportAt(1)->SetRestraintPhiY(1);
    const IQLoadCaseR1& r = b.R1();
    ASSERT_EQ(r.GetStatus(), 0);
    ExpectRel(std::fabs(SampleAt(r.GetMemberR1(0), L)->GetM()), q * L * L / 8);
}

TEST(StructureFirstOrder, TheStructureOwnsItsStateAndShowsItsMechanism)
{
    // Start held in X and Z, end in Z only: a simple beam (system status 0,
    // no mechanism picture: status 2). Freeing the start in X leaves the
    // beam free to slide: system status 1, and the picture (drawn without
    // failure: status 0) moves the beam by one unit along X.
    const double L = 6.0;
    Beam b(L, 0, 0, 0);
    IQSystemR1* state = b.sys.GetSystemR1();
    EXPECT_EQ(state->GetStatus(), 0);
    EXPECT_TRUE(state->GetTimeStamp()->IsEqual(b.sys.GetTimeStamp()));
    EXPECT_EQ(b.sys.GetLoadCaseR1()->GetStatus(), 2);

    b.sys.GetSupportAt(0)->SetRestraintX(0);
    // Asked first, the mechanism picture must not read the stale state.
    const IQLoadCaseR1* picture = b.sys.GetLoadCaseR1();
    ASSERT_EQ(picture->GetStatus(), 0);
    EXPECT_EQ(b.sys.GetSystemR1(), state);
    EXPECT_EQ(state->GetStatus(), 1);
    EXPECT_NEAR(std::fabs(picture->GetNodeR1(0)->GetU()), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(picture->GetNodeR1(1)->GetU()), 1.0, 1e-12);
    EXPECT_NEAR(picture->GetNodeR1(1)->GetW(), 0.0, 1e-12);

    b.sys.GetSupportAt(0)->SetRestraintX(1);
    EXPECT_EQ(b.sys.GetLoadCaseR1()->GetStatus(), 2);
}
}  // namespace

namespace
{
TEST(StructureFirstOrder, FreeBeamOnElasticFoundationSettlesUniformly)
{
    // No support: the foundation alone holds the beam. A uniform load on a
    // free beam on Winkler bedding settles it by q / k without bending.
    const double L = 8.0, q = 30.0, modulus = 2.0e4, width = 0.5, k = modulus * width;
    CFirstOrderAnalyses analyses;
    CSystem sys;
    sys.SetAnalyses(&analyses);
    auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
    auto* n1 = new CNode(&sys, 1, "2", L, 0.0);
    sys.AddNode(n0);
    sys.AddNode(n1);
    auto* cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
    sys.AddCrossSection(cs);
    auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, alphaT, 78.5);
    sys.AddMaterial(mat);
    auto* member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                               true, modulus, modulus, modulus, width, width, width, modulus, modulus, modulus,
                               width, width, width);
    sys.AddMember(member);
    CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, g, "LC1", 1.0, false, false);
    g->AddLoadCase(lc);
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", member, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));

    const IQLoadCaseR1& r = *lc->GetR1(1.0);
    ASSERT_EQ(r.GetStatus(), 0);
    constexpr double kBeddedRel = 1e-6;  // series solution of the bedded relation
    for (double x : {0.0, L / 2, L})
    {
        const IQSampleR1* s = SampleAt(r.GetMemberR1(0), x);
        ExpectRel(std::fabs(s->GetW()), q / k, kBeddedRel);
        EXPECT_NEAR(s->GetM(), 0.0, kBeddedRel * q * L * L);
    }
}
}  // namespace

namespace
{
TEST(StructureFirstOrder, BeddedMembersThatMustBeSplitAreListed)
{
    // Long members on a stiff foundation: their relations lose accuracy.
    const double L = 20.0, modulus = 1.0e4, width = 1.0;
    CSystem sys;
    CNode* nodes[3];
    for (int i = 0; i < 3; ++i)
    {
        nodes[i] = new CNode(&sys, i, "n", i * L, 0.0);
        sys.AddNode(nodes[i]);
    }
    auto* cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
    sys.AddCrossSection(cs);
    auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, alphaT, 78.5);
    sys.AddMaterial(mat);
    for (int i = 0; i < 2; ++i)
        sys.AddMember(new CMember(&sys, i, "m", nodes[i], nodes[i + 1], cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(),
                                  true, false, 0.0, true, modulus, modulus, modulus, width, width, width, modulus,
                                  modulus, modulus, width, width, width));
    CSystemR1 state;
    CCalcSystem1 calc(&sys, &state);

    EXPECT_EQ(state.GetStatus(), 4);
    ASSERT_EQ(state.GetSplitMemberCount(), 2);
    POSITION pos = state.GetSplitMemberHeadPosition();
    for (int i = 0; i < 2; ++i)
    {
        TK_SYSTEMR1_SPLIT_MEMBER split{};
        state.GetNextSplitMember(&split, pos);
        EXPECT_EQ(split.member, i);
        EXPECT_EQ(split.parts, 2);
    }
    EXPECT_TRUE(state.GetTimeStamp()->IsEqual(sys.GetTimeStamp()));
}
}  // namespace
