// The timber member design: its tables, the member result's keep-the-larger
// rule, hand-computed members designed through their load case and group,
// and the refusals of input the design cannot treat.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/CalcOENB4100.h"
#include "design/oenb4100/OENB4100Design.h"
#include "design/oenb4100/OENB4100MR1.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Support.h"
#include "platform/core/Exception.h"

namespace
{
// A quiet NaN, used both as a utilisation the result must keep and as an input value the design
// must refuse.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------
// Tables

struct OmegaCase
{
    double lambda;
    int gradeClass;
    double omega;
};

// GetOmega interpolates linearly between table rows for each grade class: 172.5 lies halfway
// between rows 170 and 175. λ = 101.036 in class 2 lies a fraction (101.036 − 100)/10 = 0.1036 of
// the way from 3.00 toward a value 0.63 higher. A grade class outside the table (7 or -1) returns
// 200.
TEST(OENB4100Omega, TableValuesAndInterpolation)
{
    const OmegaCase cases[] = {
        {170.0, 0, 8.67},   {170.0, 1, 7.92},          {170.0, 2, 8.67},          {170.0, 3, 8.20},
        {172.5, 0, (8.67 + 9.19) / 2}, {172.5, 3, (8.20 + 8.69) / 2}, {195.0, 0, (10.83 + 12.00) / 2},
        {195.0, 1, (9.89 + 10.96) / 2}, {0.0, 0, 1.00},   {200.0, 2, 12.00},         {175.0, 1, 8.39},
        {101.036, 2, 3.00 + 0.1036 * 0.63}, {45.0, 1, (1.03 + 1.11) / 2}, {185.0, 3, (9.19 + 10.24) / 2},
        {60.0, 7, 200.0},   {60.0, -1, 200.0},
    };
    for (const OmegaCase& c : cases)
        EXPECT_NEAR(CCalcOENB4100::GetOmega(c.lambda, c.gradeClass), c.omega, 1e-12)
            << "lambda " << c.lambda << " class " << c.gradeClass;
}

TEST(OENB4100Omega, OutsideTheTableTakesItsEnds)
{
    // Below the first row the value stays at 1.0, and above λ = 200 it stays at the last row,
    // 12.0, for class 0.
    EXPECT_EQ(CCalcOENB4100::GetOmega(-5.0, 0), 1.0);
    EXPECT_EQ(CCalcOENB4100::GetOmega(250.0, 0), 12.0);
    EXPECT_EQ(CCalcOENB4100::Interpolate(4.0, 2.0, 3.0, 1.0, 2.0), 3.0);
}

// The factor follows the Kcrit branches but is capped at 1/1.1 ≈ 0.909, so 1.1·k never exceeds 1.
// At 1.0848, the slenderness of the beam test, the line gives 1.56 − 0.8136 = 0.7464, which is
// below the cap.
TEST(OENB4100LateralBuckling, FactorByRelativeSlenderness)
{
    const struct
    {
        double lambdaM, k;
    } cases[] = {
        {0.5, 1.0 / 1.1},            // 1.1 k >= 1: the bending stress is not reduced
        {0.75, 1.0 / 1.1},           // 1.56 - 0.5625 = 0.9975, 1.1 k > 1
        {1.0, 0.81},                 //
        {1.0848, 1.56 - 0.75 * 1.0848},
        {1.4, 1.56 - 0.75 * 1.4},    // upper end of the straight line
        {2.0, 0.25},                 //
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CCalcOENB4100::LateralBucklingFactor(c.lambdaM), c.k, 1e-12) << c.lambdaM;
}

// GradeClasses returns a bit mask: S10, S7 and MS13 give 1, BS11 gives 2, BS14 and BS18 give 4,
// and mittlere Güte gives 8. Unknown qualities, the empty string and the lower-case bs14 give 0,
// which the design refuses as kOenNoGradeClass.
TEST(OENB4100GradeClass, QualitiesMatchTheirClassesCaseSensitively)
{
    const struct
    {
        const char* quality;
        int classes;
    } cases[] = {
        {"S10", 1},  {"S7", 1},     {"MS13", 1},       {"BS11", 2},       {"BS14", 1 << 2}, {"BS18", 1 << 2},
        {"mittlere Güte", 8}, {"BS17", 0}, {"C24", 0}, {"bs14", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCalcOENB4100::GradeClasses(CString(c.quality)), c.classes) << c.quality;
}

// ---------------------------------------------------------------------------
// Member result and result set

TEST(OENB4100MR1, NewResultIsEmptyAndInitKeepsStatusAndStamp)
{
    // A new result has no messages, so GetMessage(0) throws. After UpdateShear and SetStatus, Init
    // clears the stored values and position but keeps the status and the time stamp.
    COENB4100MR1 r;
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.GetMaxUtilisation(), 0.0);
    EXPECT_EQ(r.GetGoverningCheck(), 0);
    EXPECT_EQ(r.GetMessageCount(), 0);
    EXPECT_EQ(r.GetStressPosition(), kNoSample);
    EXPECT_EQ(r.GetShearPosition(), kNoSample);
    EXPECT_THROW(r.GetMessage(0), CInvalidArgException);

    r.UpdateShear(0.5, 1.0, 0, 1, 2, 0, 3, kOenShear, 1);
    r.SetStatus(kOenSectionsDiffer);
    const DWORD stamp = r.GetStamp().GetNumber();
    r.Init();
    EXPECT_EQ(r.GetShearUtilisation(), 0.0);
    EXPECT_EQ(r.GetShearPosition(), kNoSample);
    EXPECT_EQ(r.GetStatus(), kOenSectionsDiffer);
    EXPECT_EQ(r.GetStamp().GetNumber(), stamp);
}

TEST(OENB4100MR1, EqualUtilisationsKeepTheLaterAndNaNIsKept)
{
    COENB4100MR1 r;
    r.UpdateStress(0.0, 0, 0, 0, 0, 0, 0, 0, 0, 4, kOenNoForce, 0); // utilisation 0 is stored after Init
    EXPECT_EQ(r.GetStressPosition(), 4);
    r.UpdateStress(0.7, 1, 1, 0, 0, 10, 0, 0, 0, 1, kOenTension, 3);
    // An equal utilisation replaces the stored one, so the later call at position 2 with N = 20
    // stays. The smaller 0.6 that follows changes nothing.
    r.UpdateStress(0.7, 2, 2, 0, 0, 20, 0, 0, 0, 2, kOenTension, 0);
    EXPECT_EQ(r.GetStressPosition(), 2);
    EXPECT_EQ(r.GetStressN(), 20.0);
    r.UpdateStress(0.6, 3, 3, 0, 0, 30, 0, 0, 0, 3, kOenTension, 0);
    EXPECT_EQ(r.GetStressPosition(), 2);
    // Only the known stress cases are stored.
    r.UpdateStress(5.0, 3, 3, 0, 0, 30, 0, 0, 0, 3, 7, 0);
    EXPECT_EQ(r.GetStressUtilisation(), 0.7);
    // A NaN is never overlooked: it replaces any number and stays.
    r.UpdateStress(kNaN, 3, 3, 0, 0, 30, 0, 0, 0, 5, kOenTension, 0);
    r.UpdateStress(100.0, 3, 3, 0, 0, 30, 0, 0, 0, 6, kOenTension, 0);
    EXPECT_TRUE(std::isnan(r.GetStressUtilisation()));
    EXPECT_EQ(r.GetStressPosition(), 5);
}

TEST(OENB4100R1, SizeAndMemberResults)
{
    // An empty set throws for index 0. Calling SetSize again, even with the same size, gives fresh
    // results, so the status kOenInactive set on entry 1 reads 0 afterwards.
    COENB4100R1 set;
    EXPECT_EQ(set.GetSize(), 0);
    EXPECT_THROW(set.GetMemberResult(0), CInvalidArgException);
    set.SetSize(2);
    COENB4100MR1* r = set.GetMemberResult(1);
    EXPECT_EQ(set.GetMemberResult(1), r);
    r->SetStatus(kOenInactive);
    set.SetSize(2);
    EXPECT_EQ(set.GetMemberResult(1)->GetStatus(), 0);
    EXPECT_THROW(set.GetMemberResult(2), CInvalidArgException);
    EXPECT_THROW(set.GetMemberResult(-1), CInvalidArgException);
    set.RemoveAll();
    EXPECT_EQ(set.GetSize(), 0);
}

// ---------------------------------------------------------------------------
// Members designed through their owners

// One member between a pin (start) and a roller (end), of a user rectangle
// b × h in m and a timber material, in one load case of one group.
struct STimber : ::testing::Test
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;
    CNode* n0 = nullptr;
    CNode* n1 = nullptr;

    // Registers the analyses and the design first, then builds a rectangle with A = b·h, Iy =
    // b·h³/12 and Iz = h·b³/12. The strengths are compared with stresses in the tests' units, for
    // example σ_B = 10000 against the beam's 6510.
    void Build(double b, double h, double length, const char* name = "Holz: Nadel", const char* quality = "S10",
               bool vertical = false)
    {
        RegisterDefaultAnalyses();
        RegisterOENB4100Design();
        n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        // A vertical member runs from node 0 to a node at −length in the second coordinate; a
        // horizontal member lies along x.
        n1 = vertical ? new CNode(&sys, 1, "2", 0.0, -length) : new CNode(&sys, 1, "2", length, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        cs = new CCrossSection(&sys, 0, b * h, b * h * h * h / 12.0, "Benutzer", "Rechteck", CS_KIND_RV, 0.0);
        cs->SetIz(h * b * b * b / 12.0);
        // H and B are set beside the moments because the design reads them; with B set to 0 the
        // design refuses the section.
        cs->SetH(h);
        cs->SetB(b);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, name, quality, "OeNORM", "B4100", 1e7, 5e5, 5e-6, 6.0);
        mat->SetSigB(10000.0);
        mat->SetSigZPar(7000.0);
        mat->SetSigDPar(8500.0);
        mat->SetTauQ(900.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        if (vertical)
        {
            // A pinned column: fixed at the foot, guided at the head.
            sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
            sys.AddSupport(new CSupport(&sys, 1, "B", n1, 1, 0, 0, 0, 0, 0, 0));
        }
        else
        {
            sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
            sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        }
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
    }
    // Loads the whole member with a constant q at an angle of π/2, which the tests treat as
    // transverse. For example, q = 2.5 over 6 m gives M = 11.25 and an end shear of 7.5.
    void UniformLoad(double q, double length)
    {
        lc->AddLTrapezML(
            new CLTrapezML(lc, 0, "q", member, 0, 0, length, 0, q, q, 0, 0, std::numbers::pi / 2, true));
    }
    // Clears the global registrations so that later tests do not design with this fixture's
    // settings.
    ~STimber() override
    {
        SetOENB4100Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};

TEST_F(STimber, BeamS10HandComputed)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), kOenDesigned);
    // M = q L² / 8 = 11.25 kNm, W = b h² / 6
    EXPECT_NEAR(r->GetSigma(), 11.25 / (0.08 * 0.36 * 0.36 / 6.0), 1e-6);
    // 6510.4 / 10000 = 0.651, with W = 0.08·0.36²/6 = 0.001728 m³.
    EXPECT_NEAR(r->GetStressUtilisation(), 0.651, 0.0005);
    EXPECT_EQ(r->GetStressCase(), kOenBending);
    ASSERT_NE(r->GetStressPosition(), kNoSample);
    EXPECT_NEAR(lc->GetR1(1.0)->GetMemberR1(0)->GetSample(r->GetStressPosition())->GetX(), 3.0, 1e-9);
    // τ = 1.5·7.5/0.0288 = 390.6 against τ_Q 900 gives 0.434, where 7.5 is the end shear qL/2.
    EXPECT_NEAR(r->GetTau(), 1.5 * 7.5 / (0.08 * 0.36), 1e-6);
    EXPECT_NEAR(r->GetShearUtilisation(), 0.434, 0.0005);
    EXPECT_EQ(r->GetShearCase(), kOenShear);
    // w = 5qL⁴/(384EI) with EI = 1e7 · 3.1104e-4 = 3110.4 gives 16200/1194394 = 0.01356. The limit
    // L/300 = 0.02 then gives 0.678.
    EXPECT_NEAR(r->GetDeflection(), 0.01356, 0.00001);
    EXPECT_NEAR(r->GetAllowedDeflection(), 0.02, 1e-12);
    EXPECT_NEAR(r->GetDeflectionUtilisation(), 0.678, 0.0005);
    EXPECT_EQ(r->GetStabilityCase(), kOenStabilityLateral);
    EXPECT_NEAR(r->GetLambdaM(), 1.0848, 0.0001);
    EXPECT_NEAR(r->GetLateralBucklingFactor(), 0.7464, 0.0001);
    // The stability utilisation is σ/(1.1·k·σ_B) = 6510.4/(1.1 · 0.7464 · 10000) = 0.793, the
    // largest value, so lateral buckling governs.
    EXPECT_NEAR(r->GetStabilityUtilisation(), 0.793, 0.0005);
    EXPECT_EQ(r->GetGoverningCheck(), kOenCheckLateral);
    EXPECT_NEAR(r->GetMaxUtilisation(), r->GetStabilityUtilisation(), 0.0);
    // All ratios 1.0: no net-section check ran.
    EXPECT_EQ(r->GetStartStressUtilisation(), 0.0);
    EXPECT_EQ(r->GetEndShearUtilisation(), 0.0);

    // The restraint distance came from the member (ratio 1 × 6 m), the SLS
    // values too.
    const IQOENB4100MProp* in = lc->GetOENB4100MPropAuto(0);
    EXPECT_EQ(in->GetRestraintDistance(), 6.0);
    EXPECT_EQ(in->GetDeflectionLimit(), 300.0);

    // A current result is handed out again without a new design.
    EXPECT_EQ(lc->GetOENB4100MR1(0), r);
    // The result carries the load case's time stamp, consistent with the same object being handed
    // out again above.
    EXPECT_TRUE(dynamic_cast<const COENB4100MR1*>(r)->GetStamp().IsEqual(lc->GetTimeStamp()));
}

TEST_F(STimber, GlulamColumnBS14BucklesAboutZ)
{
    Build(0.12, 0.20, 3.5, "Holz: Brettschicht", "BS14", true);
    mat->SetSigDPar(11000.0);
    // Axial compression of 60 kN at the head (member axis from foot to head).
    lc->AddConNL(new CConNL(lc, 0, "N", n1, 0.0, 60.0, 0.0));
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenDesigned);
    ASSERT_NEAR(r->GetStabilityN(), -60.0, 1e-6);
    EXPECT_NEAR(r->GetLambdaY(), 60.62, 0.005);
    EXPECT_NEAR(r->GetLambdaZ(), 101.04, 0.005);
    // λ_y = 3.5/(0.20/√12) = 60.62 and λ_z = 3.5/(0.12/√12) = 101.04. With BS14 giving mask 4, ω
    // is the class-2 value 3.00 + 0.1036·0.63 = 3.0653.
    EXPECT_NEAR(r->GetOmega(), 3.0653, 0.00005);
    EXPECT_EQ(r->GetStabilityCase(), kOenStabilityBuckling);
    // ω·N/(A·σ_D) = 3.0653·60/(0.024·11000) = 0.697, which outweighs the plain 2500/11000 = 0.227,
    // so buckling about z governs.
    EXPECT_NEAR(r->GetStabilityUtilisation(), 0.697, 0.0005);
    EXPECT_EQ(r->GetGoverningCheck(), kOenCheckBucklingZ);
    EXPECT_NEAR(r->GetStressUtilisation(), 0.227, 0.0005);
    EXPECT_EQ(r->GetStressCase(), kOenCompression);
}

TEST_F(STimber, TieS10WithWeakenedEnds)
{
    // σ = 100/0.02 = 5000 against σ_Z 7000 gives 0.714. With area ratio 2 at 0.8, the net area
    // 0.016 gives 6250/7000 = 0.893 at both the start and the end checks, and that value governs.
    Build(0.10, 0.20, 3.0);
    lc->AddConNL(new CConNL(lc, 0, "N", n1, 100.0, 0.0, 0.0));
    lc->GetOENB4100MPropAuto(0)->SetAreaRatio2(0.8);
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenDesigned);
    EXPECT_NEAR(r->GetStressUtilisation(), 0.714, 0.0005);
    EXPECT_NEAR(r->GetStartStressUtilisation(), 0.893, 0.0005);
    EXPECT_NEAR(r->GetEndStressUtilisation(), 0.893, 0.0005);
    EXPECT_NEAR(r->GetEndSigmaN(), 100.0 / 0.016, 1e-6);
    EXPECT_EQ(r->GetEndStressCase(), kOenTension);
    EXPECT_EQ(r->GetEndShearCase(), kOenNoShear);
    EXPECT_EQ(r->GetGoverningCheck(), kOenCheckNetStress);
    EXPECT_NEAR(r->GetMaxUtilisation(), 0.893, 0.0005);
    EXPECT_EQ(r->GetStabilityCase(), kOenStabilityNotNeeded);
}

// A compression of 20 with λ_z at 129.9 makes the stability case buckling with bending. The area
// ratio is set on both inputs because the load case and the group each hand out their own input.
TEST_F(STimber, GroupOfOneLoadCaseAtFactorOneMatchesTheLoadCase)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    lc->AddConNL(new CConNL(lc, 0, "N", n1, -20.0, 0.0, 0.0));
    member->GetDesignMPropObj().SetBucklingCoeffZ(0.5); // lambda_z 129.9
    lc->GetOENB4100MPropAuto(0)->SetAreaRatio1(0.9);
    group->GetOENB4100MPropAuto(0)->SetAreaRatio1(0.9);
    const IQOENB4100MR1* single = lc->GetOENB4100MR1(0);
    const IQOENB4100MR1* grouped = group->GetOENB4100MR1(0);
    ASSERT_EQ(single->GetStatus(), kOenDesigned);
    ASSERT_EQ(grouped->GetStatus(), kOenDesigned);
    ASSERT_EQ(single->GetStabilityCase(), kOenStabilityBucklingBending);
    EXPECT_NEAR(grouped->GetStressUtilisation(), single->GetStressUtilisation(), 1e-12);
    EXPECT_EQ(grouped->GetStressPosition(), single->GetStressPosition());
    EXPECT_NEAR(grouped->GetShearUtilisation(), single->GetShearUtilisation(), 1e-12);
    EXPECT_NEAR(grouped->GetStartStressUtilisation(), single->GetStartStressUtilisation(), 1e-12);
    EXPECT_NEAR(grouped->GetEndShearUtilisation(), single->GetEndShearUtilisation(), 1e-12);
    EXPECT_NEAR(grouped->GetStabilityUtilisation(), single->GetStabilityUtilisation(), 1e-12);
    EXPECT_NEAR(grouped->GetDeflectionUtilisation(), single->GetDeflectionUtilisation(), 1e-12);
    EXPECT_NEAR(grouped->GetMaxUtilisation(), single->GetMaxUtilisation(), 1e-12);
    EXPECT_EQ(grouped->GetGoverningCheck(), single->GetGoverningCheck());
    // Only the deflection extreme differs: the group reports an envelope entry, while the single
    // load case reports 0.
    EXPECT_TRUE(grouped->GetDeflectionExtreme() == 7 || grouped->GetDeflectionExtreme() == 10);
    EXPECT_EQ(single->GetDeflectionExtreme(), 0);
}

// The combination applies the group with factor 1.5, and the stress utilisation scales linearly
// with it, to about 1.5 · 0.651 = 0.977 here.
TEST_F(STimber, SuperpositionGroupScalesTheStresses)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    auto* combination = new CSPGroup(&sys, "ULS", 0);
    sys.AddSPGroup(combination);
    combination->AddLCGroup(1.5, 0.0, group);
    const IQOENB4100MR1* r = combination->GetOENB4100MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenDesigned);
    EXPECT_NEAR(r->GetStressUtilisation(), 1.5 * lc->GetOENB4100MR1(0)->GetStressUtilisation(), 1e-9);
    EXPECT_NE(r->GetStressPosition(), kNoSample);
}

TEST_F(STimber, InputChangesDesignAgain)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    const double before = lc->GetOENB4100MR1(0)->GetDeflectionUtilisation();
    COENB4100MProp* in = lc->GetOENB4100MPropAuto(0);
    // With SLS-from-member off, the input's limit of L/600 stands. This halves the allowed 0.02 to
    // 0.01 and doubles 0.678 to 1.356, and switching the flag back on restores 300.
    in->SetSlsFromMember(false);
    in->SetDeflectionLimit(600.0);
    EXPECT_NEAR(lc->GetOENB4100MR1(0)->GetDeflectionUtilisation(), 2.0 * before, 1e-9);
    // Flags cleared: the input keeps the user's values.
    EXPECT_EQ(lc->GetOENB4100MPropAuto(0)->GetDeflectionLimit(), 600.0);
    in->SetSlsFromMember(true);
    EXPECT_EQ(lc->GetOENB4100MPropAuto(0)->GetDeflectionLimit(), 300.0);
}

TEST_F(STimber, RestraintFollowsTheMembersRatio)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    // A restraint ratio of 0.5 gives 0.5 · 6 = 3 m, and the shorter restraint lowers λ_m below the
    // 1.0848 of the full length. SetModified makes the next request design again.
    member->GetDesignMPropObj().SetRestraintRatio(0.5);
    lc->SetModified();
    EXPECT_EQ(lc->GetOENB4100MPropAuto(0)->GetRestraintDistance(), 3.0);
    EXPECT_LT(lc->GetOENB4100MR1(0)->GetLambdaM(), 1.0848);
}

TEST_F(STimber, AlternativeLoadsGiveTheEnvelopesTies)
{
    Build(0.08, 0.36, 6.0);
    // Two alternative load cases, downwards and upwards: every envelope
    // extreme has its mirror of equal magnitude.
    auto* alternatives = sys.AddLCGroup(new CLCGroup(&sys, "W", 0, 1, 0, 0.7, 0.5, 0.3));
    auto* down = new CLoadCase(&sys, alternatives, "down", 1.0, false, false);
    auto* up = new CLoadCase(&sys, alternatives, "up", 1.0, false, false);
    alternatives->AddLoadCase(down);
    alternatives->AddLoadCase(up);
    for (auto [owner, q] : {std::pair{down, 2.5}, std::pair{up, -2.5}})
        owner->AddLTrapezML(
            new CLTrapezML(owner, 0, "q", member, 0, 0, 6.0, 0, q, q, 0, 0, std::numbers::pi / 2, true));
    const IQOENB4100MR1* r = alternatives->GetOENB4100MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenDesigned);
    // |max w| = |min w|: the minimum is taken.
    EXPECT_EQ(r->GetDeflectionExtreme(), 10);
    EXPECT_NEAR(r->GetDeflectionUtilisation(), down->GetOENB4100MR1(0)->GetDeflectionUtilisation(), 1e-12);
    // |max Q| = |min Q|: the maximum is taken.
    EXPECT_EQ(r->GetShearExtreme(), 1);
    // All four N/M pairs reach the same bending stress (N is 0 throughout):
    // of equal utilisations the last pair, max N, stays.
    EXPECT_NEAR(r->GetStressUtilisation(), down->GetOENB4100MR1(0)->GetStressUtilisation(), 1e-12);
    EXPECT_EQ(r->GetStressExtreme(), 0);
    // Never compressed, but bent: lateral-torsional buckling of the worst pair.
    EXPECT_EQ(r->GetStabilityCase(), kOenStabilityLateral);
    EXPECT_NEAR(r->GetStabilityUtilisation(), down->GetOENB4100MR1(0)->GetStabilityUtilisation(), 1e-12);
}

// After deactivation the member reports kOenInactive with no utilisation, while the new member 1
// is designed. Index 2 lies beyond the two members. Without a registered design, both the load
// case and the group return null.
TEST_F(STimber, InactiveMemberAndOwnersWithoutDesign)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    ASSERT_EQ(lc->GetOENB4100MR1(0)->GetStatus(), kOenDesigned);
    member->GetActive() = false;
    // A second member carries the load; the inactive one reports itself.
    sys.AddMember(new CMember(&sys, 1, "2", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                              false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    lc->SetModified();
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    EXPECT_EQ(r->GetStatus(), kOenInactive);
    EXPECT_EQ(r->GetMaxUtilisation(), 0.0);
    EXPECT_EQ(lc->GetOENB4100MR1(1)->GetStatus(), kOenDesigned);
    EXPECT_THROW(lc->GetOENB4100MR1(2), CInvalidArgException);
    SetOENB4100Design(nullptr);
    EXPECT_EQ(lc->GetOENB4100MR1(0), nullptr);
    EXPECT_EQ(group->GetOENB4100MR1(0), nullptr);
}

// Refusals: each set-up makes one thing the design cannot treat.
TEST_F(STimber, RefusalsHaveTheirStatusAndText)
{
    Build(0.08, 0.36, 6.0);
    lc->AddConNL(new CConNL(lc, 0, "N", n1, -20.0, 0.0, 0.0));
    // Marks the load case modified before each request so every change is designed anew. Each step
    // below makes one fault, reads the status and restores the value, so the next step starts from
    // a designed member.
    const auto status = [&]() {
        lc->SetModified();
        return lc->GetOENB4100MR1(0)->GetStatus();
    };
    ASSERT_EQ(status(), kOenDesigned);

    mat->SetName("Nadelholz");
    EXPECT_EQ(status(), kOenNotTimber);
    mat->SetName("Holz: Nadel");

    mat->SetQuality("C24"); // matches no grade class of the buckling factors
    EXPECT_EQ(status(), kOenNoGradeClass);
    mat->SetQuality("S10");

    mat->SetSigZPar(0.0); // as the catalogue's S7 keeps it
    EXPECT_EQ(status(), kOenMaterialValuesInvalid);
    mat->SetSigZPar(7000.0);
    mat->SetG(0.0);
    EXPECT_EQ(status(), kOenMaterialValuesInvalid);
    mat->SetG(5e5);

    COENB4100MProp* in = lc->GetOENB4100MPropAuto(0);
    // Calls the given setter through a member pointer with the bad value, reads the status, and
    // restores the good value before returning that status.
    const auto inputRefused = [&](auto set, double bad, double good) {
        (in->*set)(bad);
        const int s = status();
        (in->*set)(good);
        return s;
    };
    EXPECT_EQ(inputRefused(&COENB4100MProp::SetAreaRatio1, 0.0, 1.0), kOenInputInvalid);
    EXPECT_EQ(inputRefused(&COENB4100MProp::SetSectionModulusRatio2, -0.5, 1.0), kOenInputInvalid);
    EXPECT_EQ(inputRefused(&COENB4100MProp::SetLoadSafety, 0.0, 1.0), kOenInputInvalid);
    EXPECT_EQ(inputRefused(&COENB4100MProp::SetTransverseMoment, kNaN, 0.0), kOenInputInvalid);
    // Switching SLS and restraint off from the member makes the deflection limit and restraint
    // distance set below come from the input.
    in->SetSlsFromMember(false);
    in->SetRestraintFromMember(false);
    EXPECT_EQ(inputRefused(&COENB4100MProp::SetDeflectionLimit, 0.0, 300.0), kOenInputInvalid);
    EXPECT_EQ(inputRefused(&COENB4100MProp::SetRefLengthRatio, 0.0, 1.0), kOenInputInvalid);
    EXPECT_EQ(inputRefused(&COENB4100MProp::SetRestraintDistance, 0.0, 6.0), kOenInputInvalid);
    // With every value restored, the member is designed again.
    EXPECT_EQ(status(), kOenDesigned);

    cs->SetB(0.0); // a rectangle without width: no modulus about z, no lambda_m
    EXPECT_EQ(status(), kOenSectionNotRectangular);
    cs->SetB(0.08);
    cs->SetKind(CS_KIND_RH);
    EXPECT_EQ(status(), kOenSectionNotRectangular);
    cs->SetKind(CS_KIND_RV);

    // Each refusal status has a text of more than 10 characters, and kOenNotDesigned and the
    // unknown 99 share the same fallback text.
    for (int s : {kOenInactive, kOenSectionNotRectangular, kOenNotTimber, kOenSectionsDiffer,
                  kOenMaterialValuesInvalid, kOenInputInvalid, kOenNoGradeClass, kOenValuesOutOfRange})
        EXPECT_GT(CString(OENB4100StatusText(s)).GetLength(), 10) << s;
    EXPECT_EQ(CString(OENB4100StatusText(kOenNotDesigned)), CString("Keine gültigen Berechnungsergebnisse."));
    EXPECT_EQ(CString(OENB4100StatusText(99)), CString("Keine gültigen Berechnungsergebnisse."));
}

TEST_F(STimber, OwnerWithoutValidResults)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    ASSERT_EQ(lc->GetOENB4100MR1(0)->GetStatus(), kOenDesigned);
    // Without supports the structure is kinematic: the load case has no
    // valid results, and no values of the earlier design stay beside the
    // status.
    while (sys.GetSupportCount() > 0)
        sys.RemoveSupport(0);
    lc->SetModified();
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    EXPECT_EQ(r->GetStatus(), kOenNotDesigned);
    // The earlier 0.651 is not kept beside the new status.
    EXPECT_EQ(r->GetStressUtilisation(), 0.0);
    EXPECT_EQ(r->GetMaxUtilisation(), 0.0);
}

TEST_F(STimber, RefusedDesignLeavesNoOlderValues)
{
    Build(0.08, 0.36, 6.0);
    UniformLoad(2.5, 6.0);
    ASSERT_GT(lc->GetOENB4100MR1(0)->GetStressUtilisation(), 0.0);
    // A negative τ_Q is refused as invalid material values, and the refusal clears the earlier
    // stress utilisation and stability case.
    mat->SetTauQ(-1.0);
    lc->SetModified();
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    EXPECT_EQ(r->GetStatus(), kOenMaterialValuesInvalid);
    EXPECT_EQ(r->GetStressUtilisation(), 0.0);
    EXPECT_EQ(r->GetStabilityCase(), 0);
}

TEST_F(STimber, SlendernessAbove200)
{
    Build(0.04, 0.36, 6.0); // lambda_z = 6 / (0.04 / sqrt 12) = 519.6, lambda_y = 57.7
    lc->AddConNL(new CConNL(lc, 0, "N", n1, -5.0, 0.0, 0.0));
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenDesigned);
    EXPECT_EQ(r->GetStabilityCase(), kOenStabilitySlender);
    // Above λ 200 the stability utilisation is the fixed kSlenderUtilisation, which also becomes
    // the maximum.
    EXPECT_EQ(r->GetStabilityUtilisation(), CCalcOENB4100::kSlenderUtilisation);
    EXPECT_EQ(r->GetGoverningCheck(), kOenCheckSlenderZ);
    EXPECT_EQ(r->GetMaxUtilisation(), CCalcOENB4100::kSlenderUtilisation);

    COENB4100MProp* in = lc->GetOENB4100MPropAuto(0);
    // Switching BucklingFromMember off lets the input's coefficients count, and 4 · 6/(0.36/√12) =
    // 230.9 puts λ_y over 200 as well.
    in->SetBucklingFromMember(false);
    in->SetBucklingCoeffY(4.0); // lambda_y = 230.9
    EXPECT_EQ(lc->GetOENB4100MR1(0)->GetGoverningCheck(), kOenCheckSlenderYZ);
    // The other axis at exactly 200 is within the limit.
    in->SetBucklingCoeffZ(200.0 / 519.6152422706632);
    EXPECT_EQ(lc->GetOENB4100MR1(0)->GetGoverningCheck(), kOenCheckSlenderY);
}

TEST_F(STimber, MomentAtTheThresholdIsAbsent)
{
    Build(0.08, 0.36, 6.0);
    // A load straight into the pinned support: N, Q and M are 0 everywhere.
    lc->AddConNL(new CConNL(lc, 0, "P", n0, 5.0, 5.0, 0.0));
    COENB4100MProp* in = lc->GetOENB4100MPropAuto(0);
    // With all forces at 0, the transverse moment of the input is the only moment, and a magnitude
    // of 1e-7 counts as absent. The stress position is still set although no force is present.
    in->SetTransverseMoment(1e-7);
    const IQOENB4100MR1* r = lc->GetOENB4100MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenDesigned);
    EXPECT_EQ(r->GetStressCase(), kOenNoForce);
    EXPECT_EQ(r->GetShearCase(), kOenNoShear);
    EXPECT_EQ(r->GetStabilityCase(), kOenStabilityNotNeeded);
    EXPECT_EQ(r->GetGoverningCheck(), kOenCheckNone);
    EXPECT_NE(r->GetStressPosition(), kNoSample);

    // A magnitude of 1.5e-7 counts as a moment, so bending and lateral buckling appear.
    in->SetTransverseMoment(-1.5e-7);
    r = lc->GetOENB4100MR1(0);
    EXPECT_EQ(r->GetStressCase(), kOenBending);
    EXPECT_EQ(r->GetStabilityCase(), kOenStabilityLateral);
    EXPECT_EQ(r->GetGoverningCheck(), kOenCheckLateral);
}
} // namespace
