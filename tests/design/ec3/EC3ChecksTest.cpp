// Two members worked through by hand (S 235, gamma-M 1.0, input completed
// automatically, catalogue section values): the values the design must
// reproduce to the digits given.

#include <gtest/gtest.h>

#include <cmath>

#include "EC3Fixture.h"

using ec3test::SSpan;

namespace
{
// A value quoted with `digits` decimals.
void ExpectQuoted(double actual, double quoted, int digits, const char* what)
{
    // The tolerance is half a unit in the last quoted decimal, widened by a fifth for the rounding
    // of the hand check: 2 digits give 0.5/100 = 0.005, times 1.2 = 0.006.
    double tol = 0.5;
    for (int i = 0; i < digits; ++i)
        tol /= 10;
    EXPECT_NEAR(actual, quoted, tol * 1.2) << what;
}
} // namespace

// IPE 270, simple span 6 m, q = 12 kN/m at the centroid.
struct SIpe270 : SSpan
{
    // The characteristic serviceability group is added so that the result carries a deflection
    // check, which the test asserts.
    void SetUp() override
    {
        Build("IPE", " 270", 6.0);
        UniformLoad(12.0);
        CharacteristicGroup();
    }
};

TEST_F(SIpe270, CompletionGivesTheCoefficientsOfAUniformLoad)
{
    const IQEC3MProp& in = Input();
    // These are the four situation indices whose Mcr the completion fills, the same ones
    // SBare::CompleteMcr walks.
    for (int s : {0, 2, 3, 5})
    {
        EXPECT_DOUBLE_EQ(in.GetC1(s), 1.132);
        EXPECT_DOUBLE_EQ(in.GetC2(s), 0.459);
        EXPECT_DOUBLE_EQ(in.GetC3(s), 0.525);
        EXPECT_DOUBLE_EQ(in.GetCmy(s), 0.95);
        EXPECT_DOUBLE_EQ(in.GetPsi(s), 0.0);
        ExpectQuoted(in.GetMcr(s), 72.52, 2, "Mcr");
    }
    EXPECT_DOUBLE_EQ(in.GetAlphaLT(), 0.34) << "rolled, h/b <= 2: curve b";
}

TEST_F(SIpe270, ReproducesTheHandCheck)
{
    const IQEC3MR1& r = Result();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    ExpectQuoted(r.GetLambdaLT(), 1.2523, 4, "lambda LT");
    ExpectQuoted(r.GetPhiLT(), 1.2330, 4, "Phi LT");
    ExpectQuoted(r.GetChiLT(), 0.5496, 4, "chi LT");
    ExpectQuoted(r.GetChiLTMod(), 0.5595, 4, "chi LT,mod");
    ExpectQuoted(r.GetMbRd(), 63.64, 2, "Mb,Rd");
    // The span moment is 12·6²/8 = 54 kNm, and 54/63.64 = 0.8485, which rounds to 0.849.
    ExpectQuoted(r.GetLTUtilisation(), 0.849, 3, "BDK");
    ExpectQuoted(r.GetMcRd(), 113.74, 2, "Mc,Rd");
    // 54/113.74 = 0.4748, so the quoted value is 0.475.
    ExpectQuoted(r.GetMUtilisation(), 0.475, 3, "My");
    // The shear area is returned in m², so scaling by 1e4 compares it in cm².
    ExpectQuoted(r.GetShearArea() * 1e4, 22.14, 2, "Av");
    ExpectQuoted(r.GetVplRd(), 300.4, 1, "Vpl,Rd");
    // The support shear is 12·6/2 = 36 kN, and 36/300.4 = 0.1198, which rounds to 0.120.
    ExpectQuoted(r.GetVUtilisation(), 0.120, 3, "Q");
    ExpectQuoted(r.GetMVUtilisation(), 0.356, 3, "My+Qz");
    // At 1.5 m and, by symmetry, at 4.5 m.
    EXPECT_NEAR(std::fabs(r.GetMVRecord().GetX() - 3.0), 1.5, 1e-9);
    const SEC3ForceRecord& cls = r.GetClassRecord();
    ExpectQuoted(cls.GetNumA(), 33.27, 2, "web c/t");
    // Each denominator is compared to the class limit times epsilon, so web 33.27 ≤ 72ε and flange
    // 4.82 ≤ 9ε give class 1.
    EXPECT_NEAR(cls.GetDenA(), 72 * r.GetEpsilon(), 1e-12);
    ExpectQuoted(cls.GetNumB(), 4.82, 2, "flange c/t");
    EXPECT_NEAR(cls.GetDenB(), 9 * r.GetEpsilon(), 1e-12);
    EXPECT_EQ(cls.GetClass(), 1);
    ASSERT_TRUE(r.IsSlsChecked());
    EXPECT_EQ(r.GetSlsCombination(), 1);
    // Scaling by 1000 reads the deflection in mm; the limit of 20 mm is 6000/300, and 16.66/20 =
    // 0.833.
    ExpectQuoted(r.GetSlsDeflection() * 1000, 16.66, 2, "w");
    ExpectQuoted(r.GetSlsLimit() * 1000, 20.0, 2, "w lim");
    ExpectQuoted(r.GetSlsUtilisation(), 0.833, 3, "SLS");

    CString name;
    // The largest utilisation is returned and its label is written into name; BDK at 0.849 lies
    // above SLS at 0.833 and every other check.
    ExpectQuoted(r.GetGoverningCheck(name, true), 0.849, 3, "governing");
    EXPECT_STREQ(name, "BDK");
    EXPECT_TRUE(r.IsFulfilled());
}

TEST_F(SIpe270, AGroupOfTheCaseAloneReproducesIt)
{
    const IQEC3MR1& single = Result();
    // The group holds this load case alone, so its envelope design must match the single design to
    // 1e-9.
    const IQEC3MR1* r = group->GetEC3MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), kEC3Designed);
    EXPECT_NEAR(r->GetLTUtilisation(), single.GetLTUtilisation(), 1e-9);
    EXPECT_NEAR(r->GetMUtilisation(), single.GetMUtilisation(), 1e-9);
    EXPECT_NEAR(r->GetVUtilisation(), single.GetVUtilisation(), 1e-9);
    EXPECT_NEAR(r->GetChiLTMod(), single.GetChiLTMod(), 1e-9);
    EXPECT_NEAR(r->GetSlsUtilisation(), single.GetSlsUtilisation(), 1e-9);
    // The envelope has to record at which sample the lateral-torsional check governed.
    EXPECT_NE(r->GetLTRecord().GetSample(), kNoSample);
    const IQEC3MProp* in = group->GetEC3MPropAuto(0);
    for (int s : {0, 2, 3, 5})
        EXPECT_NEAR(in->GetMcr(s), Input().GetMcr(s), 1e-9) << s;
}

// HE-B 200 column, pinned, L 4 m, N = -600 kN, M_y 40 kNm at the start to 0.
struct SHeb200 : SSpan
{
    void SetUp() override
    {
        Build("HE-B", " 200", 4.0);
        // No serviceability group is built here, so the design is expected to skip the deflection
        // check.
        lc->AddConNL(new CConNL(lc, 0, "N", n1, -600.0, 0.0, 0.0));
        lc->AddConNL(new CConNL(lc, 1, "M", n0, 0.0, 0.0, 40.0));
    }
};

TEST_F(SHeb200, CompletionGivesTheCoefficientsOfALinearMoment)
{
    const IQEC3MProp& in = Input();
    for (int s : {0, 2, 3, 5})
    {
        // The moment falls linearly from 40 kNm to 0, which gives these C1 and equivalent-moment
        // factors in every situation.
        EXPECT_DOUBLE_EQ(in.GetC1(s), 1.847);
        EXPECT_DOUBLE_EQ(in.GetCmy(s), 0.6);
        EXPECT_DOUBLE_EQ(in.GetCmLT(s), 0.6);
        EXPECT_DOUBLE_EQ(in.GetCmz(s), 0.6);
        ExpectQuoted(in.GetMcr(s), 788.3, 1, "Mcr");
    }
}

TEST_F(SHeb200, ReproducesTheHandCheck)
{
    const IQEC3MR1& r = Result();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    // Compression is negative, so the buckling force keeps the sign of the applied -600 kN.
    ASSERT_NEAR(r.GetBucklingNEd(), -600.0, 1e-6);
    ExpectQuoted(r.GetLambdaY(), 0.4987, 4, "lambda y");
    ExpectQuoted(r.GetLambdaZ(), 0.8409, 4, "lambda z");
    ExpectQuoted(r.GetChiY(), 0.8848, 4, "chi y");
    ExpectQuoted(r.GetChiZ(), 0.6365, 4, "chi z");
    ExpectQuoted(r.GetTorsionC(), 0.1643, 4, "c");
    ExpectQuoted(r.GetLambdaT(), 0.5081, 4, "lambda T");
    ExpectQuoted(r.GetChiT(), 0.8384, 4, "chi T");
    ExpectQuoted(r.GetBucklingYUtilisation(), 0.370, 3, "BKY");
    ExpectQuoted(r.GetBucklingZUtilisation(), 0.514, 3, "BKZ");
    ExpectQuoted(r.GetTorsionalUtilisation(), 0.390, 3, "DK");
    ExpectQuoted(r.GetLambdaLT(), 0.4377, 4, "lambda LT");
    // The modified reduction factor is taken when it is set and the plain one otherwise; at a
    // lambda LT of 0.4377 either is 1.0.
    const double chiStar = r.GetChiLTMod() > 0 ? r.GetChiLTMod() : r.GetChiLT();
    EXPECT_DOUBLE_EQ(chiStar, 1.0);
    ExpectQuoted(r.GetKyy(), 0.6662, 4, "kyy");
    ExpectQuoted(r.GetKzy(), 0.8766, 4, "kzy");
    // Each interaction sum adds the axial term and both moment terms for its axis.
    ExpectQuoted(r.GetNTermY() + r.GetMyTermY() + r.GetMzTermY(), 0.546, 3, "6.61");
    ExpectQuoted(r.GetNTermZ() + r.GetMyTermZ() + r.GetMzTermZ(), 0.746, 3, "6.62");
    // The lateral-torsional utilisation equals the larger interaction sum, 0.746 about z, not
    // bending alone, so Mb,Rd stays 0.
    ExpectQuoted(r.GetLTUtilisation(), 0.746, 3, "BDK");
    EXPECT_DOUBLE_EQ(r.GetMbRd(), 0.0) << "interaction, not bending alone";
    // n is the ratio of N to the plastic resistance, so 600/0.327 puts that resistance near 1835
    // kN.
    ExpectQuoted(r.GetNmN(), 0.327, 3, "n");
    ExpectQuoted(r.GetNmAw(), 0.2316, 4, "a");
    ExpectQuoted(r.GetMNyRd(), 114.93, 2, "MN,y,Rd");
    ExpectQuoted(r.GetNmUtilisation(), 0.348, 3, "6.2.9");
    CString name;
    r.GetGoverningCheck(name, true);
    EXPECT_STREQ(name, "BDK");
    EXPECT_FALSE(r.IsSlsChecked()) << "no serviceability group";
    EXPECT_TRUE(r.IsFulfilled());
}
