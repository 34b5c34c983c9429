/*
 * Checks the member result of the DIN 18800 design and the set that holds one result per member. A
 * new result starts not designed, with status 2: its limits and buckling factors are 1.0e6 and
 * each sample position is kNoSample. ResetResults returns a result to that state but keeps its
 * stamp and status. The Record methods keep the first point of equal utilisation, and the check
 * code is read from the governing flags, the angle flag and the buckling moments and utilisations.
 * The set creates a result only when GetMemberResult asks for it, and throws on an index outside
 * its size.
 */
#include "design/din18800/Din18800MR1.h"

#include <gtest/gtest.h>

#include "platform/core/Exception.h"

TEST(Din18800MR1, NewResultIsNotDesignedAndEmpty)
{
    const CDin18800MR1 r;
    EXPECT_EQ(r.GetStatus(), 2);
    EXPECT_EQ(r.GetMessageHead(), nullptr);
    EXPECT_EQ(r.GetMaxUtilisation(), 0.0);
    EXPECT_EQ(r.GetSlsDeflection(), 1.0e6);
    EXPECT_EQ(r.GetSlsAllowedDeflection(), 1.0e6);
    EXPECT_EQ(r.GetWebSlendernessLimit(), 1.0e6);
    EXPECT_EQ(r.GetFlangeSlendernessLimit(), 1.0e6);
    for (double kappa : {r.GetKappaY(), r.GetKappaZ(), r.GetKappaMin(), r.GetKappaMY(), r.GetKappaMZ(),
                         r.GetKappaVi(), r.GetLtbKappa()})
        EXPECT_EQ(kappa, 1.0e6);
    for (int sample :
         {r.GetNetPos(), r.GetNormalStressPos(), r.GetShearStressPos(), r.GetEquivStressPos(),
          r.GetWebSlendernessPos(), r.GetFlangeSlendernessPos(), r.GetBucklingPos(), r.GetLtbPos()})
        EXPECT_EQ(sample, kNoSample);
    EXPECT_EQ(r.GetCheckCode(), CString("BKY  "));
}

TEST(Din18800MR1, ResetKeepsStampAndStatusOnly)
{
    CDin18800MR1 r;
    const CVTimeStamp stamp;
    r.SetStamp(stamp);
    r.SetStatus(0);
    r.AddMessage(9);
    r.SetKappaY(0.5);
    r.SetSlsGoverning(true);
    r.SetAngleSection(true);
    r.RecordNormalStress(-1.0, 0.5, 1, 2, 3, 4, 7, 2);
    // Messages, flags and recorded points are all cleared, as the checks below show.
    r.ResetResults();
    EXPECT_TRUE(r.GetStamp().IsEqual(stamp));
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.GetMessageCount(), 0);
    EXPECT_EQ(r.GetKappaY(), 1.0e6);
    EXPECT_FALSE(r.IsSlsGoverning());
    EXPECT_FALSE(r.IsAngleSection());
    EXPECT_EQ(r.GetNormalStressPos(), kNoSample);
    EXPECT_EQ(r.GetNormalStressUtil(), 0.0);
}

TEST(Din18800MR1, UnloadedReportsNoUtilisation)
{
    CDin18800MR1 r;
    r.SetMaxUtilisation(0.7);
    r.SetBucklingGoverning(true);
    // Being unloaded overrides both the stored utilisation and the governing flag: the code
    // becomes "kSk  " and the utilisation reads 0.
    r.SetUnloaded(true);
    EXPECT_EQ(r.GetCheckCode(), CString("kSk  "));
    EXPECT_EQ(r.GetMaxUtilisation(), 0.0);
}

TEST(Din18800MR1, EqualUtilisationKeepsTheFirstPoint)
{
    CDin18800MR1 r;
    r.RecordNormalStress(-100.0, 0.5, 1.0, 0.0, 0.0, -5.0, 3, 0);
    // Both points have a utilisation of 0.5, so the second does not replace the first.
    r.RecordNormalStress(100.0, 0.5, 2.0, 0.0, 0.0, 5.0, 4, 2);
    EXPECT_EQ(r.GetNormalStress(), -100.0);
    EXPECT_EQ(r.GetNormalStressPos(), 3);
    EXPECT_EQ(r.GetNormalStressSituation(), 0);
    // A negative stress and utilisation are stored by their amounts: -10 and -0.2 read back as 10
    // and 0.2.
    r.RecordShearStress(-10.0, -0.2, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(r.GetShearStress(), 10.0);
    EXPECT_EQ(r.GetShearStressUtil(), 0.2);
    r.RecordWebSlenderness(30.0, 0.3, 100.0, 5);
    // The utilisation of 0.3 ties with the first, so position 5 stays.
    r.RecordWebSlenderness(31.0, 0.3, 103.3, 6);
    EXPECT_EQ(r.GetWebSlendernessPos(), 5);
}

TEST(Din18800MR1, CheckCodeFollowsFlagsAndBucklingAxes)
{
    struct Case
    {
        bool angle;
        double my, mz, uy, uz;
        const char* code;
    };
    // Non-zero moments on both axes give "BKYZ  " on either kind of section. A zero my gives "BKY
    // " and a zero mz gives "BKZ  ". An angle with both moments zero is named by its larger
    // utilisation, and a tie goes to Eta.
    const Case cases[] = {
        {false, 1.0, 1.0, 0.1, 0.2, "BKYZ  "}, {true, 1.0, 1.0, 0.1, 0.2, "BKYZ  "},
        {false, 0.0, 1.0, 0.3, 0.2, "BKY  "},  {false, 1.0, 0.0, 0.1, 0.2, "BKZ  "},
        {true, 0.0, 0.0, 0.3, 0.3, "BKEta  "}, {true, 0.0, 0.0, 0.1, 0.3, "BKZeta  "},
    };
    for (const Case& c : cases)
    {
        CDin18800MR1 r;
        r.SetAngleSection(c.angle);
        r.SetBucklingMy(c.my);
        r.SetRecordMz(c.mz);
        r.SetBucklingUtilY(c.uy);
        r.SetBucklingUtilZ(c.uz);
        EXPECT_EQ(r.GetCheckCode(), CString(c.code)) << c.code;
    }
    // With both stress flags set, the normal stress names the check.
    CDin18800MR1 both;
    both.SetShearStressGoverning(true);
    both.SetNormalStressGoverning(true);
    EXPECT_EQ(both.GetCheckCode(), CString("SIG  "));
}

TEST(Din18800R1, SetCreatesOnRequestAndChecksIndices)
{
    CDin18800R1 set;
    set.SetSize(3);
    EXPECT_EQ(set.GetSize(), 3);
    EXPECT_EQ(set.PeekMemberResult(1), nullptr);
    CDin18800MR1* r = set.GetMemberResult(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(set.GetMemberResult(1), r);
    // Index 3 equals the size, so the valid indices run from 0 to 2.
    EXPECT_THROW(set.GetMemberResult(3), CInvalidArgException);
    EXPECT_THROW(set.GetMemberResult(-1), CInvalidArgException);
    // RemoveAll drops the results but keeps the size.
    set.RemoveAll();
    EXPECT_EQ(set.GetSize(), 3);
    EXPECT_EQ(set.PeekMemberResult(1), nullptr);
    set.SetSize(5);
    EXPECT_EQ(set.GetSize(), 5);
}
