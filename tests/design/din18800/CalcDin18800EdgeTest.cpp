// Edge cases of the member design: refusals in their order, plate limits,
// members without compression, the net section and angle sections.

#include "design/din18800/CalcDin18800.h"

#include <cmath>
#include <numbers>

#include "DinFixture.h"

using dintest::SMember;
using dintest::SState;

namespace
{
// The expected stresses divide by this value over gamma-M 1.1.
constexpr double kFy = 240000.0;

// Fills count force samples along the member from `at` and runs the design. All the work happens
// in the CCalcDin18800 constructor, since the object is not used after it is built.
CDin18800MR1 Design(SMember& m, CDin18800MProp& in, const std::function<SState(double)>& at, int count = 4)
{
    CMemberR1 forces;
    dintest::FillForces(forces, m.member->GetLength(), count, at);
    CDin18800MR1 r;
    CCalcDin18800 calc(m.member.get(), &forces, &in, &r);
    return r;
}

// The same axial force n is used at every place, with the other three values zero.
std::function<SState(double)> Axial(double n)
{
    return [n](double) { return SState{n, 0.0, 0.0, 0.0}; };
}
} // namespace

// Each spoiled input must give its listed status and no messages, so a refusal stops before any
// check writes one.
TEST(Din18800Refusals, EachFaultGivesItsStatus)
{
    struct Case
    {
        const char* name;
        std::function<void(SMember&, CDin18800MProp&)> spoil;
        int status;
    };
    const Case cases[] = {
        {"negative curve", [](SMember&, CDin18800MProp& in) { in.SetCurveY(-0.34); }, 9},
        {"negative net-area ratio", [](SMember&, CDin18800MProp& in) { in.SetValueR(-1.0); }, 9},
        {"zero load safety", [](SMember&, CDin18800MProp& in) { in.SetLoadSafety(0.0); }, 9},
        {"zero deflection limit", [](SMember&, CDin18800MProp& in) { in.SetDeflectionLimit(0.0); }, 9},
        {"zero reference length", [](SMember&, CDin18800MProp& in) { in.SetRefLengthRatio(0.0); }, 9},
        {"zero torsion coefficient P", [](SMember&, CDin18800MProp& in) { in.SetValueP(0.0); }, 9},
        {"end-moment ratio above 1", [](SMember&, CDin18800MProp& in) { in.SetMomentCoeff5(3, 1.5); }, 10},
        {"gamma-M zero", [](SMember&, CDin18800MProp& in) { in.SetGammaM(0.0); }, 4},
        {"no yield strength", [](SMember& m, CDin18800MProp&) { m.material->SetFy(0.0); }, 8},
    };
    for (const Case& c : cases)
    {
        // A fresh member and input for every case means exactly one fault is present at a time.
        SMember m("HE-B", " 200", 4.0);
        CDin18800MProp in;
        dintest::UniformLoadInput(in, 0.34, 0.49);
        c.spoil(m, in);
        const CDin18800MR1 r = Design(m, in, Axial(-100.0));
        EXPECT_EQ(r.GetStatus(), c.status) << c.name;
        EXPECT_EQ(r.GetMessageCount(), 0) << c.name;
    }
    // The formulas know the quarter turns only.
    SMember turned("HE-B", " 200", 4.0, std::numbers::pi / 4);
    CDin18800MProp in;
    dintest::UniformLoadInput(in, 0.34, 0.49);
    EXPECT_EQ(Design(turned, in, Axial(-100.0)).GetStatus(), 13);
    SMember upright("HE-B", " 200", 4.0, std::numbers::pi);
    // A half turn is a quarter-turn multiple and designs normally; the 45-degree section above is
    // refused with 13.
    EXPECT_EQ(Design(upright, in, Axial(-100.0)).GetStatus(), 0);
}

TEST(Din18800Refusals, UnloadedMemberAfterTheInputTests)
{
    SMember m("HE-B", " 200", 4.0);
    CDin18800MProp in;
    dintest::UniformLoadInput(in, 0.34, 0.49);
    in.SetGammaM(0.0); // tested after the unloaded test
    const CDin18800MR1 r = Design(m, in, Axial(0.0));
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_TRUE(r.IsUnloaded());
    EXPECT_EQ(r.GetMessageCount(), 0);
    // An unloaded member gets this fixed check code instead of a design.
    EXPECT_EQ(r.GetCheckCode(), CString("kSk  "));
}

TEST(Din18800PlateLimits, ClosedFormsOfTheEdgeStressRatios)
{
    // root equals sqrt(1 / 1.1), about 0.953; each limit computed with gamma-M 1.1 carries this
    // factor.
    const double root = std::sqrt(240.0 / (240.0 * 1.1));
    // two edges, psi = -1 and psi = 1
    EXPECT_NEAR(CCalcDin18800::TwoEdgeLimit(-100000, 100000, kFy, 1.1),
                std::sqrt(7.81 + 6.29 + 9.78) * 27.1 * root, 1e-9);
    EXPECT_NEAR(CCalcDin18800::TwoEdgeLimit(-100000, -100000, kFy, 1.1),
                std::sqrt(8.2 / 2.05) * (1 - 0.278 - 0.025) * 27.1 * root, 1e-9);
    // This comparison is exact. The edges 100000 and 50000 give the ratio 0.5, which enters as 0.5
    // and its square 0.25.
    EXPECT_EQ(CCalcDin18800::TwoEdgeLimit(100000, 50000, kFy, 1.1),
              std::sqrt(8.2 / 1.55) * (1 - 0.278 * 0.5 - 0.025 * 0.25) * 27.1 * root);
    // one edge, uniform compression: k = 0.578 / 1.34
    EXPECT_NEAR(CCalcDin18800::OneEdgeLimit(-100000, -100000, kFy, 1.1),
                19.7 * std::sqrt(0.578 / 1.34) * root, 1e-9);
    // a compressed root against a tip in tension below fy: fy without gamma-M
    const double tipTension = CCalcDin18800::OneEdgeLimit(-100000, 50000, kFy, 1.1);
    // With the tip in tension the limit does not depend on gamma-M: 1.1 and 1.0 give the same
    // value.
    EXPECT_EQ(tipTension, CCalcDin18800::OneEdgeLimit(-100000, 50000, kFy, 1.0));
    EXPECT_NEAR(tipTension, 19.7 * std::sqrt(0.57 + 0.21 * 0.5 + 0.07 * 0.25), 1e-9);
    // both edges without stress: no ratio, no limit
    EXPECT_EQ(CCalcDin18800::OneEdgeLimit(0.0, 0.0, kFy, 1.1), CCalcDin18800::kNoPlateLimit);
}

TEST(Din18800PlateLimits, UndeterminedLimitIsNotReportedFulfilled)
{
    CDin18800MR1 r;
    // The web slenderness is recorded and the flange is marked as not checkable. The expected
    // messages show the flange as undetermined (50) rather than fulfilled (49).
    r.RecordWebSlenderness(30.0, 0.3, 100.0, 0);
    r.SetFlangeSlendernessUncheckable(true);
    CCalcDin18800::PlateMessages(r);
    EXPECT_TRUE(r.HasMessage(17));
    EXPECT_FALSE(r.HasMessage(49));
    EXPECT_TRUE(r.HasMessage(50));
    EXPECT_FALSE(r.HasMessage(19));
    EXPECT_FALSE(r.HasMessage(21));
}

TEST(Din18800TensionMember, NoBucklingAndNoPlateLimits)
{
    SMember m("HE-B", " 200", 4.0);
    CDin18800MProp in;
    dintest::UniformLoadInput(in, 0.34, 0.49);
    const CDin18800MR1 r = Design(m, in, Axial(500.0));
    ASSERT_EQ(r.GetStatus(), 0);
    // Without compression both plate limits are set to 1.0e6, so the web utilisation shrinks to
    // slenderness times 1e-6.
    EXPECT_EQ(r.GetWebSlendernessLimit(), 1.0e6);
    EXPECT_EQ(r.GetFlangeSlendernessLimit(), 1.0e6);
    EXPECT_NEAR(r.GetWebSlendernessUtil(), r.GetWebSlenderness() * 1e-6, 1e-15);
    // messages in order: stresses, plates, buckling, slenderness, lateral-torsional
    std::vector<int> codes;
    for (POSITION pos = r.GetMessageHead(); pos;)
        codes.push_back(r.GetNextMessage(pos));
    // The full sequence is compared, including the repeated 48, so any change of order or of count
    // fails.
    const std::vector<int> expected = {2, 9, 15, 11, 17, 20, 19, 21, 24, 25, 48, 48, 23, 35};
    EXPECT_EQ(codes, expected);
    // The utilisation is N / A against fy / 1.1.
    EXPECT_NEAR(r.GetNormalStressUtil(), 500.0 / m.section->GetA() / (kFy / 1.1), 1e-12);
}

TEST(Din18800Serviceability, DeflectionEqualToTheLimitIsFulfilled)
{
    SMember m("HE-B", " 200", 6.0);
    CDin18800MProp in;
    dintest::UniformLoadInput(in, 0.34, 0.49);
    // With the input from UniformLoadInput, w = 1.4 * 6 / 300 = 0.028 m must land exactly on
    // utilisation 1.
    const double allowed = 6.0 / 300.0, w = allowed * 1.4;
    const CDin18800MR1 r = Design(m, in, [w](double) { return SState{100.0, 0.0, 0.0, w}; });
    EXPECT_NEAR(r.GetSlsUtil(), 1.0, 1e-15);
    // At the limit the design must give message 2, not 1.
    EXPECT_TRUE(r.HasMessage(2));
    EXPECT_FALSE(r.HasMessage(1));
}

TEST(Din18800NetSection, RatioDividesTheAxialForceAtTheEnds)
{
    SMember m("HE-B", " 200", 4.0);
    CDin18800MProp in;
    dintest::UniformLoadInput(in, 0.34, 0.49);
    // Halving R halves the effective area: 300 / (0.5 A) = 2 * 300 / A.
    in.SetValueR(0.5);
    const CDin18800MR1 r = Design(m, in, Axial(300.0));
    EXPECT_NEAR(r.GetNetNormalStress(), 2 * 300.0 / m.section->GetA(), 1e-9);
    EXPECT_EQ(r.GetNetN(), 300.0);
    // N is the same at both ends, and the start is reported.
    EXPECT_EQ(r.GetNetPos(), 0);
    EXPECT_NEAR(r.GetNetSigmaN(), r.GetNetNormalStress(), 1e-9);
    EXPECT_TRUE(r.HasMessage(6) && r.HasMessage(4));

    // With R = 1 there is no net-section check: the utilisation is 0 and message 6 is absent.
    in.SetValueR(1.0);
    const CDin18800MR1 whole = Design(m, in, Axial(300.0));
    EXPECT_EQ(whole.GetNetNormalStressUtil(), 0.0);
    EXPECT_FALSE(whole.HasMessage(6));
}

TEST(Din18800AngleSection, BendingIsDroppedOrStopsTheDesign)
{
    SMember m("L gleichschenklig", "100x10", 2.0);
    CDin18800MProp in;
    dintest::UniformLoadInput(in, 0.49, 0.49);
    // Without compression the bending is dropped with message 45 as the only message. With N = -50
    // below, the design runs on N alone.
    const CDin18800MR1 bent = Design(m, in, [](double x) { return SState{0.0, 1.0, x, 0.0}; });
    EXPECT_EQ(bent.GetStatus(), 0);
    EXPECT_TRUE(bent.HasMessage(45));
    EXPECT_EQ(bent.GetMessageCount(), 1);

    const CDin18800MR1 r = Design(m, in, [](double x) { return SState{-50.0, 1.0, x, 0.0}; });
    ASSERT_EQ(r.GetStatus(), 0);
    EXPECT_TRUE(r.HasMessage(46));
    EXPECT_TRUE(r.HasMessage(34));
    EXPECT_TRUE(r.IsAngleSection());
    // only N is designed, about the principal axes
    EXPECT_NEAR(r.GetNormalStressUtil(), 50.0 / m.section->GetA() / (kFy / 1.1), 1e-12);
    // The slenderness uses the principal radii: IZeta for y and IEta for z, over the member length
    // 2.0.
    EXPECT_NEAR(r.GetSlendernessY(), 2.0 / m.section->GetIZeta(), 1e-9);
    EXPECT_NEAR(r.GetSlendernessZ(), 2.0 / m.section->GetIEta(), 1e-9);
    EXPECT_EQ(r.GetEquivStressCode(), 0);
    EXPECT_EQ(r.GetBucklingMy(), 0.0);
    EXPECT_EQ(r.GetRecordMz(), 0.0);
    EXPECT_TRUE(r.HasMessage(30) && r.HasMessage(38));
}

TEST(Din18800StressPoints, TeeTurnedHalfWayHasNoCornerFibresOnItsStemSide)
{
    SMember m("IPET", " 300", 3.0, std::numbers::pi);
    CDin18800MProp in;
    dintest::UniformLoadInput(in, 0.49, 0.49);
    const double my = 10.0;
    const CDin18800MR1 r = Design(m, in, [my](double) { return SState{0.0, 0.0, my, 0.0}; });
    ASSERT_EQ(r.GetStatus(), 0);
    // P4 = P5 = My / Wy1 at the one face, P2 = -My / Wy2 at the other; the
    // larger magnitude governs, P2 on a tie
    const double p5 = my / m.section->GetWy1(), p2 = -my / m.section->GetWy2();
    // The larger magnitude governs. On a tie the strict > picks P2.
    const double expected = std::fabs(p5) > std::fabs(p2) ? p5 : p2;
    EXPECT_NEAR(r.GetNormalStress(), expected, 1e-9 * std::fabs(expected));
    EXPECT_NEAR(r.GetSigmaMy(), expected, 1e-9 * std::fabs(expected));
    // Under pure bending the parts from N and Mz are zero.
    EXPECT_EQ(r.GetSigmaN(), 0.0);
    EXPECT_EQ(r.GetSigmaMz(), 0.0);
}
