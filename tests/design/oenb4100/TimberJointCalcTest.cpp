// Dowel-joint calculations against values worked by hand from the joint
// formulas, and the joint object running the real calculation.

#include "design/oenb4100/TimberJointCalculation.h"
#include "design/oenb4100/TimberJointMNQCalc.h"
#include "design/oenb4100/TimberJointNCalc.h"
#include "model/MemberSprings.h"
#include "model/TimberJoint.h"
#include "tests/model/TimberJointFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-9; // relative, on values of order 1 to 1e5

void ExpectRel(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, kTol * std::max(1.0, std::fabs(expected))) << what;
}

// Two one-piece softwood members in line, 8 cm thick, d = 12 mm.
CTimberJointData SoftwoodInLine()
{
    CTimberJointData d;
    d.SetPieces1(CTimberJointData::kOnePiece);
    d.SetPieces2(CTimberJointData::kOnePiece);
    d.SetMaterialName1("Nadelholz");
    d.SetMaterialName2("Nadelholz");
    d.SetMaterialQuality1("II");
    d.SetMaterialQuality2("II");
    d.SetWidth1(8.0);
    d.SetWidth2(8.0);
    d.SetHeight1(12.0);
    d.SetHeight2(12.0);
    d.SetCircleLayout(false);
    return d;
}

double Capacity(CTimberJointData& d, CTimberJointR1& r)
{
    CTimberJointCalc calc(&d, &r, true);
    calc.ComputePieceThickness();
    calc.ComputeWoodFactors();
    return calc.ComputeCapacity();
}
} // namespace

TEST(TimberJointCalcBase, SpacingsAndBuildUpCodes)
{
    CTimberJointData d;
    CTimberJointR1 r;
    d.SetDiameter(12.0);
    d.SetAngle(kPi / 2.0);
    CTimberJointCalc calc(&d, &r, true);
    calc.ComputeSpacings();
    ExpectRel(calc.GetS1(), 7.2, "s1");
    ExpectRel(calc.GetS2(), 3.6, "s2");
    ExpectRel(calc.GetS3(), 3.6, "s3");
    ExpectRel(calc.GetS4(), 6.0, "s4");
    ExpectRel(calc.GetS5(), 3.6, "s5");
    ExpectRel(calc.GetS6(), 6.0, "s6 = s4 sin 90");

    const int codes[3][3] = {{11, 12, 0}, {12, 0, 23}, {0, 23, 0}};
    for (int p1 = 0; p1 < 3; ++p1)
        for (int p2 = 0; p2 < 3; ++p2)
        {
            d.SetPieces1(p1);
            d.SetPieces2(p2);
            EXPECT_EQ(calc.GetBuildUpCode(), codes[p1][p2]) << p1 << "/" << p2;
        }
}

TEST(TimberJointCalcBase, PermissibleLoadOfOneDowel)
{
    // a·T·d = 4.0·80·12 = 3840 N, c·d² = 23·144 = 3312 N: bending governs.
    CTimberJointData d = SoftwoodInLine();
    CTimberJointR1 r;
    ExpectRel(Capacity(d, r), 3312.0, "d = 12");
    ExpectRel(r.GetPermissibleLoad(), 3312.0, "stored");

    // d = 24: 4.0·80·24 = 7680 N, 23·576 = 13248 N, 7680·0.9 = 6912 N.
    d.SetDiameter(24.0);
    ExpectRel(Capacity(d, r), 6912.0, "d = 24");
    d.SetDiameter(23.9);
    ExpectRel(Capacity(d, r), 4.0 * 80 * 23.9, "no reduction below 24 mm");

    // Grading MS7 on member 1: 3312·0.7.
    d.SetDiameter(12.0);
    d.SetMaterialQuality1("MS7");
    ExpectRel(Capacity(d, r), 2318.4, "MS7");

    // A one-piece hardwood member 1 between the two pieces of a softwood
    // member 2 (code 12), member 2 12 cm = 2 × 60 mm, member 1 10 cm:
    // b1·T1·d = 10·100·12 = 12000, e1·d² = 60·144 = 8640,
    // 2·a2·T2·d = 2·5.5·60·12 = 7920, 2·c2·d² = 2·33·144 = 9504 → 7920 N.
    d = SoftwoodInLine();
    d.SetMaterialName1("Laubholz");
    d.SetPieces2(CTimberJointData::kTwoPiece);
    d.SetWidth1(10.0);
    d.SetWidth2(12.0);
    ExpectRel(Capacity(d, r), 7920.0, "code 12");

    // Force at 90° to the grain of both: η = 1 − (π/2)/(2π) = 0.75.
    d = SoftwoodInLine();
    d.SetAngle1(kPi / 2.0);
    d.SetAngle(-kPi / 2.0);
    CTimberJointCalc calc(&d, &r, true);
    calc.ComputePieceThickness();
    calc.ComputeWoodFactors();
    EXPECT_DOUBLE_EQ(calc.GetEta1(), 0.75);
    EXPECT_DOUBLE_EQ(calc.GetEta2(), 0.75);
    ExpectRel(calc.ComputeCapacity(), 3312.0 * 0.75, "90 degrees");

    // Unsupported build-up (one-piece with three-piece) and unknown wood.
    d = SoftwoodInLine();
    d.SetPieces2(CTimberJointData::kThreePiece);
    EXPECT_EQ(Capacity(d, r), 0.0);
    d = SoftwoodInLine();
    d.SetMaterialName2("Stahl");
    EXPECT_EQ(Capacity(d, r), 0.0);
}

TEST(TimberJointCalcBase, DowelStiffnessAndDiameterCheck)
{
    CTimberJointData d = SoftwoodInLine();
    CTimberJointR1 r;
    r.SetPermissibleLoad(3312.0);
    CTimberJointCalc full(&d, &r, true);
    full.ComputeDowelStiffness();
    ExpectRel(r.GetDowelStiffness(), 1.2 * 3312.0, "full value");
    CTimberJointCalc reduced(&d, &r, false);
    reduced.ComputeDowelStiffness();
    ExpectRel(r.GetDowelStiffness(), 0.96 * 3312.0, "0.8 reduction");
    d.SetMaterialName2("Laubholz");
    full.ComputeDowelStiffness();
    ExpectRel(r.GetDowelStiffness(), 3312.0 * (1.2 + 1.5) / 2.0, "mixed woods");

    for (double diameter : {8.0, 30.0, 7.99, 30.01})
    {
        r.SetErrorCode(0);
        d.SetDiameter(diameter);
        full.CheckDiameter();
        const bool bad = diameter < 8.0 || diameter > 30.0;
        EXPECT_EQ(r.GetErrorCode(), bad ? CTimberJointR1::kDiameterOutOfRange : 0) << diameter;
    }
}

TEST(TimberJointNCalc, DowelGroupOfTwoRowsAndEightColumns)
{
    // Members in line, h1 = 12 cm, d = 12 mm: s3 = s5 = 3.6 cm, rows that fit
    // floor((12 − 7.2)/3.6) + 1 = 2, columns 12. zul N = 3312 N; N = 50 kN
    // needs ceil(50000/3312) = 16 dowels. 2 × 8: n_ef = (6 + 2·2/3)·2 =
    // 14.667, vorh N = 50000/14.667 = 3409.09 N, utilisation 1.0293; dowel
    // stiffness C = 3312·1.2·0.8 = 3179.52 kN/m, N stiffness n_ef·C.
    CTimberJointData d = SoftwoodInLine();
    d.SetN(-50.0);
    d.SetRows(2);
    d.SetColumns(8);
    CTimberJointR1 r;
    CTimberJointNCalc calc(&d, &r, false);
    calc.Calculate();
    const double nef = (6.0 + 4.0 / 3.0) * 2.0;
    EXPECT_EQ(r.GetErrorCode(), 0);
    EXPECT_EQ(r.GetMaxCount1(), 2);
    EXPECT_EQ(r.GetMaxCount2(), 12);
    EXPECT_EQ(r.GetRequiredCount(), 16);
    EXPECT_EQ(r.GetDowelCount(), 16);
    ExpectRel(r.GetPermissibleLoad(), 3312.0, "zul N");
    ExpectRel(r.GetDowelLoad(), 50000.0 / nef, "vorh N");
    ExpectRel(r.GetUtilisation(), 50000.0 / nef / 3312.0, "utilisation");
    ExpectRel(r.GetDowelStiffness(), 3179.52, "C");
    ExpectRel(r.GetStiffnessN(), nef * 3179.52, "N stiffness");
    EXPECT_EQ(r.GetStiffnessM(), 0.0);
    EXPECT_TRUE(r.GetStamp()->IsEqual(*d.GetStamp()));

    // 2 × 6 = 12 < 16: error 8 with complete results, n_ef = n = 12.
    d.SetColumns(6);
    calc.Calculate();
    EXPECT_EQ(r.GetErrorCode(), CTimberJointR1::kTooFewDowels);
    ExpectRel(r.GetDowelLoad(), 50000.0 / 12.0, "vorh N, 12 dowels");
    ExpectRel(r.GetStiffnessN(), 12.0 * 3179.52, "N stiffness, 12 dowels");

    // No load still needs two dowels.
    d.SetN(0.0);
    calc.Calculate();
    EXPECT_EQ(r.GetRequiredCount(), 2);
    EXPECT_EQ(r.GetErrorCode(), 0);
}

TEST(TimberJointNCalc, LayoutErrorsStopBeforeAnyLoad)
{
    struct Case
    {
        double h1;
        int rows, columns;
        double diameter;
        int error;
    };
    const Case cases[] = {
        {5.0, 2, 3, 12.0, CTimberJointR1::kNoRoom},        // 2·s3 − s5 ≤ h1 < 2·s3: no row fits
        {3.0, 2, 3, 12.0, CTimberJointR1::kLayoutFaulty},  // negative maximum
        {12.0, 3, 3, 12.0, CTimberJointR1::kLayoutFaulty}, // more rows than fit
        {12.0, 2, 13, 12.0, CTimberJointR1::kLayoutFaulty},
        {12.0, 0, 3, 12.0, CTimberJointR1::kRectangleIncomplete},
        {12.0, -2, 3, 12.0, CTimberJointR1::kRectangleIncomplete},
        {12.0, 2, 3, 7.0, CTimberJointR1::kDiameterOutOfRange},
    };
    for (const Case& c : cases)
    {
        CTimberJointData d = SoftwoodInLine();
        d.SetHeight1(c.h1);
        d.SetRows(c.rows);
        d.SetColumns(c.columns);
        d.SetDiameter(c.diameter);
        d.SetN(10.0);
        CTimberJointR1 r;
        r.SetStiffnessN(123.0);
        CTimberJointNCalc calc(&d, &r, true);
        calc.Calculate();
        EXPECT_EQ(r.GetErrorCode(), c.error) << c.h1 << " " << c.rows << "x" << c.columns;
        EXPECT_EQ(r.GetStiffnessN(), 123.0); // the run stopped before the stiffness
        EXPECT_EQ(r.GetPermissibleLoad(), 0.0);
    }
}

TEST(TimberJointNCalc, ColumnsAtRightAnglesAndRequiredDowelsThatDoNotFit)
{
    // Members at 90°, d = 12, member 2 20 cm high: s6 = max(6·1, 3.6) = 6,
    // columns floor((20 − 7.2)/6) + 1 = 3.
    CTimberJointData d = SoftwoodInLine();
    d.SetAngle(kPi / 2.0);
    d.SetHeight2(20.0);
    d.SetRows(2);
    d.SetColumns(3);
    d.SetN(50.0);
    CTimberJointR1 r;
    CTimberJointNCalc calc(&d, &r, true);
    calc.Calculate();
    EXPECT_EQ(r.GetMaxCount2(), 3);
    // zul N = 3312·η2 with η2 = 0.75: 2484 N, erf n = ceil(20.13) = 21 > 2·3.
    EXPECT_EQ(r.GetRequiredCount(), 21);
    EXPECT_EQ(r.GetErrorCode(), CTimberJointR1::kNoRoom);

    // A wood the calculation does not know carries nothing: the required
    // count is beyond any layout and the utilisation unbounded, no crash.
    // (A new calculation: the factors of a known wood would carry over.)
    d.SetMaterialName1("Stahl");
    CTimberJointNCalc fresh(&d, &r, true);
    fresh.Calculate();
    EXPECT_EQ(r.GetErrorCode(), CTimberJointR1::kNoRoom);
    EXPECT_TRUE(std::isinf(r.GetUtilisation()));
}

namespace
{
// Circle of 8 dowels on r = 20 cm between a one-piece softwood member 1
// (10 cm, the middle piece) and a two-piece member 2 (2 × 6 cm), both 60 cm
// high, in line, d = 12 mm.
CTimberJointData EightDowelCircle()
{
    CTimberJointData d = SoftwoodInLine();
    d.SetCircleLayout(true);
    d.SetPieces2(CTimberJointData::kTwoPiece);
    d.SetWidth1(10.0);
    d.SetWidth2(12.0);
    d.SetHeight1(60.0);
    d.SetHeight2(60.0);
    d.SetOuterCount(8);
    d.SetOuterRadius(20.0);
    return d;
}
} // namespace

TEST(TimberJointMNQCalc, EightDowelCircleUnderAxialForce)
{
    // Code 12, member 1 the middle piece: b1·T1·d = 8.5·100·12 = 10200,
    // e1·d² = 51·144 = 7344, 2·a2·T2·d = 2·5.5·60·12 = 7920,
    // 2·c2·d² = 2·33·144 = 9504 → zul = 7344 N. N = 40 kN: 5000 N on every
    // dowel along the grain (θ = 0), all ratios equal, the last dowel (7)
    // governs. C = 7344·(1.2 + 1.2)/2 = 8812.8 kN/m; Σr² = 8·20² = 3200 cm²;
    // N and Q stiffness 8·C = 70502.4 kN/m, M stiffness 3200·C/10⁴ =
    // 2820.096 kNm/rad.
    CTimberJointData d = EightDowelCircle();
    d.SetN(40.0);
    CTimberJointR1 r;
    CTimberJointMNQCalc calc(&d, &r, true);
    calc.Calculate();
    ASSERT_EQ(r.GetErrorCode(), 0);
    EXPECT_EQ(r.GetDowelCount(), 8);
    EXPECT_EQ(r.GetGoverningDowel(), 7);
    ExpectRel(r.GetDowelLoad(), 5000.0, "vorh N");
    ExpectRel(r.GetPermissibleLoad(), 7344.0, "zul N");
    ExpectRel(r.GetUtilisation(), 5000.0 / 7344.0, "utilisation");
    ExpectRel(calc.GetPolarSum(), 3200.0, "polar sum");
    ExpectRel(r.GetDowelStiffness(), 8812.8, "C");
    ExpectRel(r.GetStiffnessN(), 70502.4, "N stiffness");
    ExpectRel(r.GetStiffnessQ(), 70502.4, "Q stiffness");
    ExpectRel(r.GetStiffnessM(), 2820.096, "M stiffness");
    // Joint length 2·(20 + 1.5·6) = 58 cm; the circle starts on the x axis.
    ExpectRel(r.GetJointLength(), 58.0, "joint length");
    const CMatrix<double>& p = *r.GetDowelPositions();
    ASSERT_EQ(p.GetRows(), 8u);
    EXPECT_NEAR(p(0, 0), 20.0, 1e-12);
    EXPECT_NEAR(p(1, 0), 20.0 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(p(1, 1), 20.0 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(p(2, 1), 20.0, 1e-12);
    // The angles of the input come back as they were.
    EXPECT_EQ(d.GetAngle(), 0.0);
    EXPECT_EQ(d.GetAngle1(), 0.0);

    // Without the full-value option every stiffness is 0.8 of the above; a
    // splice plate (same size as member 2) halves each.
    CTimberJointMNQCalc reduced(&d, &r, false);
    reduced.Calculate();
    ExpectRel(r.GetStiffnessM(), 0.8 * 2820.096, "reduced M stiffness");
    d.SetPlate(true);
    d.SetPlateWidth(12.0);
    d.SetPlateHeight(60.0);
    calc.Calculate();
    ExpectRel(r.GetStiffnessN(), 70502.4 / 2.0, "plate N stiffness");
    ExpectRel(r.GetStiffnessQ(), 70502.4 / 2.0, "plate Q stiffness");
    ExpectRel(r.GetStiffnessM(), 2820.096 / 2.0, "plate M stiffness");
}

TEST(TimberJointMNQCalc, MomentLoadsDowelsAcrossTheGrainAtTheAxis)
{
    // M = 10 kNm: every dowel carries 10⁶·20/3200 = 6250 N at right angles
    // to its radius. At (±20, 0) the force is across the grain (θ = π/2,
    // η = 0.75, zul = 5508 N), at (0, ±20) along it (zul = 7344 N): the
    // dowels on the x axis govern with 6250/5508.
    CTimberJointData d = EightDowelCircle();
    d.SetM(10.0);
    CTimberJointR1 r;
    CTimberJointMNQCalc calc(&d, &r, true);
    calc.Calculate();
    ASSERT_EQ(r.GetErrorCode(), 0);
    ExpectRel(r.GetDowelLoad(), 6250.0, "vorh N");
    EXPECT_NEAR(r.GetPermissibleLoad(), 5508.0, 1e-6);
    EXPECT_NEAR(r.GetUtilisation(), 6250.0 / 5508.0, 1e-9);
    EXPECT_TRUE(r.GetGoverningDowel() == 0 || r.GetGoverningDowel() == 4) << r.GetGoverningDowel();
    ExpectRel(r.GetDowelStiffness(), 5508.0 * 1.2, "C from the governing dowel");
}

TEST(TimberJointMNQCalc, RectangleOfFourDowels)
{
    // In line, h1 = 30, d = 12, 2 × 2 from the edges: rows at ±(15 − 3.6) =
    // ±11.4, joint length 6·(2 + 2) = 24, columns at ±(12 − 6) = ±6;
    // Σr² = 4·(36 + 129.96) = 663.84 cm². Evenly spread: rows o = 10 → ±5,
    // columns u = 8 → ±4.
    CTimberJointData d = EightDowelCircle();
    d.SetHeight1(30.0);
    d.SetCircleLayout(false);
    d.SetRows(2);
    d.SetColumns(2);
    d.SetN(10.0);
    CTimberJointR1 r;
    CTimberJointMNQCalc calc(&d, &r, true);
    calc.Calculate();
    ASSERT_EQ(r.GetErrorCode(), 0);
    EXPECT_EQ(r.GetMaxCount1(), 6);
    EXPECT_EQ(r.GetMaxCount2(), 6);
    ExpectRel(r.GetJointLength(), 24.0, "joint length");
    const CMatrix<double>& p = *r.GetDowelPositions();
    const double expected[4][2] = {{-6, -11.4}, {6, -11.4}, {-6, 11.4}, {6, 11.4}};
    for (UINT i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(p(i, 0), expected[i][0], 1e-12) << i;
        EXPECT_NEAR(p(i, 1), expected[i][1], 1e-12) << i;
    }
    ExpectRel(calc.GetPolarSum(), 663.84, "polar sum");
    ExpectRel(r.GetStiffnessM(), 663.84 * r.GetDowelStiffness() / 1e4, "M stiffness");

    d.SetEvenSpacing1(true);
    d.SetEvenSpacing2(true);
    calc.Calculate();
    EXPECT_NEAR(p(0, 0), -4.0, 1e-12);
    EXPECT_NEAR(p(3, 0), 4.0, 1e-12);
    EXPECT_NEAR(p(0, 1), -5.0, 1e-12);
    EXPECT_NEAR(p(3, 1), 5.0, 1e-12);
}

TEST(TimberJointMNQCalc, LayoutErrors)
{
    struct Case
    {
        const char* what;
        bool circle;
        double angleDeg, h;
        int outer, inner;
        double ro, ri;
        int rows, columns;
        int error;
    };
    const Case cases[] = {
        {"single dowel rectangle", false, 0, 60, 8, 0, 20, 0, 1, 1, CTimberJointR1::kLayoutFaulty},
        {"rectangle at 45 degrees", false, 45, 60, 8, 0, 20, 0, 2, 2, CTimberJointR1::kLayoutFaulty},
        {"rectangle without rows", false, 0, 60, 8, 0, 20, 0, 0, 2, CTimberJointR1::kRectangleIncomplete},
        {"single dowel circle", true, 0, 60, 1, 0, 20, 0, 1, 3, CTimberJointR1::kCircleCountFaulty},
        {"negative count", true, 0, 60, -4, 0, 20, 0, 1, 3, CTimberJointR1::kCircleCountFaulty},
        {"more than 20 on r = 20", true, 0, 60, 21, 0, 20, 0, 1, 3, CTimberJointR1::kCircleCountFaulty},
        {"outer radius too large", true, 0, 30, 8, 0, 20, 0, 1, 3, CTimberJointR1::kOuterRadiusOutOfRange},
        {"inner count without radius", true, 0, 60, 8, 4, 20, 0, 1, 3, CTimberJointR1::kInnerCircleIncomplete},
        {"inner radius too large", true, 0, 60, 8, 4, 20, 16, 1, 3, CTimberJointR1::kInnerRadiusOutOfRange},
        {"no outer dowel", true, 0, 60, 0, 0, 20, 0, 1, 3, CTimberJointR1::kCircleIncomplete},
        {"no circle fits at 45 degrees", true, 45, 10, 8, 0, 20, 0, 1, 3, CTimberJointR1::kNoCircleAtAngle},
    };
    for (const Case& c : cases)
    {
        CTimberJointData d = EightDowelCircle();
        d.SetCircleLayout(c.circle);
        d.SetAngle(c.angleDeg * kPi / 180.0);
        d.SetHeight1(c.h);
        d.SetHeight2(c.h);
        d.SetOuterCount(c.outer);
        d.SetInnerCount(c.inner);
        d.SetOuterRadius(c.ro);
        d.SetInnerRadius(c.ri);
        d.SetRows(c.rows);
        d.SetColumns(c.columns);
        CTimberJointR1 r;
        CTimberJointMNQCalc calc(&d, &r, true);
        calc.Calculate();
        EXPECT_EQ(r.GetErrorCode(), c.error) << c.what;
        EXPECT_EQ(r.GetDowelPositions()->GetRows(), 0u) << c.what;
    }

    // Layout maxima of the edge cases: h = 30 gives a largest outer radius of
    // (30 − 14.4)/2 = 7.8 cm; r = 20 takes int(π / asin(0.15)) = 20 dowels.
    CTimberJointData d = EightDowelCircle();
    d.SetHeight1(30.0);
    d.SetHeight2(30.0);
    CTimberJointR1 r;
    CTimberJointMNQCalc calc(&d, &r, true);
    calc.Prepare();
    EXPECT_NEAR(r.GetMaxOuterRadius(), 7.8, 1e-12);
    EXPECT_EQ(r.GetMaxOuterCount(), 20);
}

// The joint object over the real calculation: a 45° joint between two
// members whose ends meet, and a later change that breaks the layout.
TEST(TimberJointWithCalculation, SpringsFollowTheCalculationAndErrorsFeedNone)
{
    RegisterTimberJointCalculation();
    TimberJointFixture f;
    f.owner.Join(1, 2);
    // Sections large enough for a circle at any angle.
    TimberJointFixture::SetSize(f.s1End, 0.12, 0.60);
    TimberJointFixture::SetSize(f.s2Start, 0.12, 0.60);
    CTimberJoint joint(&f.owner, 0, IQTimberJoint::kMomentJoint, f.member1.get(), f.member2.get());
    CTimberJointData in = *joint.GetJointData();
    in.SetOuterRadius(20.0);
    in.SetN(10.0);
    joint.SetJointData(in);

    MemberSprings springs;
    ASSERT_TRUE(joint.ApplyEndSprings(springs));
    const CTimberJointR1* r = joint.GetResults();
    EXPECT_EQ(r->GetErrorCode(), 0);
    EXPECT_GT(r->GetStiffnessM(), 0.0);
    EXPECT_EQ(springs.rotationalEnd, r->GetStiffnessM());
    EXPECT_EQ(springs.axialEnd, r->GetStiffnessN());
    ExpectRel(r->GetStiffnessM(), 3200.0 * r->GetDowelStiffness() / 1e4, "M stiffness");

    // An outer radius that no longer fits: the run stops, nothing is fed and
    // no stiffness of the earlier run is left.
    in.SetOuterRadius(40.0);
    joint.SetJointData(in);
    MemberSprings after;
    EXPECT_FALSE(joint.ApplyEndSprings(after));
    EXPECT_EQ(joint.GetResults()->GetErrorCode(), CTimberJointR1::kOuterRadiusOutOfRange);
    EXPECT_EQ(joint.GetResults()->GetStiffnessM(), 0.0);
    EXPECT_EQ(after.rotationalEnd, MemberSprings::kNoJoint);
    SetTimberJointCalculation(nullptr);
}
