// The member result, its records and the result set.

#include <gtest/gtest.h>

#include <cmath>

#include "design/ec3/EC3MR1.h"
#include "platform/core/Exception.h"

// Tests the member result and its set: the reset state, how equal and larger ratios pick the
// governing check and its name, where the verdict changes, how force records keep the governing
// part, and how the set creates results on demand. Each check compares a utilisation built from
// the values an action and a resistance fill in.
TEST(EC3MR1, FreshResultIsNotDesignedAndHoldsNoNumberlessValue)
{
    CEC3MR1 r;
    EXPECT_EQ(r.GetStatus(), kEC3NotDesigned);
    EXPECT_EQ(r.GetClass4Count(), 0);
    // Every ratio divides a reset value by a reset value.
    for (int check = 0; check < kEC3CheckCount; ++check)
        EXPECT_EQ(r.GetCheckUtilisation(check), 0.0) << check;
    EXPECT_EQ(r.GetTensionUtilisation(), 0.0);
    EXPECT_EQ(r.GetEpsilon(), 1.0);
    CString name = "unchanged";
    // Without a designed status the call returns zero and leaves the passed name as it was.
    EXPECT_EQ(r.GetGoverningCheck(name, true), 0.0);
    EXPECT_STREQ(name, "unchanged");
    EXPECT_FALSE(r.IsFulfilled());
    // A never filled record reports a position of -1 and no sample.
    EXPECT_DOUBLE_EQ(r.GetNcRecord().GetX(), -1.0);
    EXPECT_EQ(r.GetNcRecord().GetSample(), kNoSample);
}

TEST(EC3MR1, GoverningCheckNamesAndOrder)
{
    CEC3MR1 r;
    r.SetStatus(kEC3Designed);
    SEC3Values& v = r.Values();
    // Equal utilisations: the earlier check in the order names the result.
    v.vEd = 50, v.vplRd = 100;
    v.mEd = 50, v.mcRd = 100;
    CString name;
    EXPECT_DOUBLE_EQ(r.GetGoverningCheck(name, true), 0.5);
    EXPECT_STREQ(name, "Q");
    EXPECT_STREQ(EC3CheckName(kEC3CheckNM, false), "Biegung + Normalkraft");
    EXPECT_STREQ(EC3CheckName(kEC3CheckMV, false), "Biegung + Querkraft");

    // A larger buckling utilisation about z, with a skipped class-4 sample.
    v.bucklingNEd = -90, v.nbyRd = 200, v.nbzRd = 100;
    r.AddClass4Sample(SEC3Class4Sample{});
    EXPECT_DOUBLE_EQ(r.GetGoverningCheck(name, true), 0.9);
    // With the short form and a class-4 sample recorded, the name carries the " !" mark.
    EXPECT_STREQ(name, "BKZ !");
    EXPECT_EQ(r.GetGoverningCheckIndex(), kEC3CheckBucklingZ);
    // 0.9 is below 1, yet the unchecked class-4 sample keeps the verdict false.
    EXPECT_FALSE(r.IsFulfilled()) << "not fully checked";

    r.SetStatus(kEC3Unloaded);
    // Unloaded members report zero and, in the long form, the message for missing forces.
    EXPECT_EQ(r.GetGoverningCheck(name, false), 0.0);
    EXPECT_STREQ(name, "Keine Schnittkräfte vorhanden");
    EXPECT_EQ(r.GetMaxUtilisation(), 0.0);
}

TEST(EC3MR1, NcUtilisationWithoutResistanceIsZero)
{
    CEC3MR1 r;
    r.Values().ncEd = -100;
    // Without a resistance the ratio is zero rather than a division by zero.
    EXPECT_EQ(r.GetNcUtilisation(), 0.0);
}

TEST(EC3MR1, VerdictAtOneIsFulfilled)
{
    CEC3MR1 r;
    r.SetStatus(kEC3Designed);
    r.Values().mEd = 100, r.Values().mcRd = 100;
    // Exactly 100/100 = 1.0 still passes; 100.001/100 fails.
    EXPECT_TRUE(r.IsFulfilled());
    r.Values().mEd = 100.001;
    EXPECT_FALSE(r.IsFulfilled());
}

TEST(EC3MR1, KeepGoverningTiesAndCombinedGetters)
{
    SEC3ForceRecord rec;
    rec.KeepGoverningA(2, 30, 40, 0.5, -1);
    EXPECT_EQ(rec.GetClassA(), 2);
    // Same class, same ratio: nothing changes.
    rec.KeepGoverningA(2, 15, 20, 0.9, 0.9);
    EXPECT_EQ(rec.GetExtraA1(), 0.5);
    // Same class, larger ratio: taken.
    rec.KeepGoverningA(2, 39, 40, 0.7, 0.1);
    EXPECT_EQ(rec.GetExtraA1(), 0.7);
    // Larger class wins whatever its ratio.
    rec.KeepGoverningA(3, 1, 40, 0.2, 0.2);
    EXPECT_EQ(rec.GetClassA(), 3);
    EXPECT_DOUBLE_EQ(rec.GetRatioA(), 1.0 / 40);

    SEC3ForceRecord both;
    both.SetPartA(2, 1, 2, 0, 0, 1.0, -10, 1, 0, 2, 0, 3);
    both.SetPartB(2, 1, 2, 0, 0, 2.0, -20, 5, 0, 4, 0, 7);
    // Both parts have class 2 and equal leading figures, so the combined getters report part A.
    EXPECT_DOUBLE_EQ(both.GetX(), 1.0) << "a tie takes part A";
    EXPECT_EQ(both.GetSample(), 3);
    // Raising part B to class 3 makes B govern the combined getters.
    both.SetClassB(3);
    EXPECT_DOUBLE_EQ(both.GetN(), -20.0);
    EXPECT_EQ(both.GetClass(), 3);
}

TEST(EC3R1, MemberResultsOnDemand)
{
    CEC3R1 set;
    // Valid indices are 0 to 2, so 3 and -1 throw.
    set.SetSize(3);
    CEC3MR1* r = set.GetMemberResult(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetStatus(), kEC3NotDesigned);
    // The first request creates the result; later ones return the same object.
    EXPECT_EQ(set.GetMemberResult(1), r);
    EXPECT_THROW(set.GetMemberResult(3), CInvalidArgException);
    EXPECT_THROW(set.GetMemberResult(-1), CInvalidArgException);
    // Clearing drops the results but keeps the size.
    set.RemoveAll();
    EXPECT_EQ(set.GetSize(), 3);
}
