#include "FakeSystem.h"

#include "model/BS4MProp.h"
#include "model/DesignMProp.h"
#include "model/Din18800MProp.h"
#include "model/OENB4200MProp.h"

#include <gtest/gtest.h>

TEST(DesignMProp, DefaultsAndStampOnEverySet)
{
    CDesignMProp p;
    EXPECT_EQ(p.GetLoadSafety(), 1.4);
    EXPECT_EQ(p.GetGammaM(), 1.1);
    EXPECT_EQ(p.GetDeflectionLimit2(), 200.0);
    EXPECT_EQ(p.GetMode(), 1);
    // With the defaults, the buckling length equals the length passed in.
    EXPECT_EQ(p.GetBucklingLengthY(5.0), 5.0);
    const CVTimeStamp before = p.GetStamp();
    p.SetGammaM(1.1);  // equal value still renews
    // Stamps are compared with IsEqual, so renewing the stamp with an identical value still makes
    // the two stamps differ.
    EXPECT_FALSE(p.GetStamp().IsEqual(before));
    p.SetRestraintRatio(0.5);
    // A ratio of 0.5 on a length of 8 gives a restraint distance of 4.
    EXPECT_EQ(p.GetRestraintDistance(8.0), 4.0);
}

TEST(DesignMProp, AssignCopiesValuesNotStamp)
{
    CDesignMProp a, b;
    a.SetBucklingCoeffZ(0.7);
    a.SetOption2(true);
    a.SetMode(3);
    const CVTimeStamp stampB = b.GetStamp();
    b.Assign(a);
    EXPECT_EQ(b.GetBucklingCoeffZ(), 0.7);
    EXPECT_TRUE(b.GetOption2());
    EXPECT_EQ(b.GetMode(), 3);
    // Assign leaves b's own stamp alone, so the stamp marks changes to the object rather than to
    // the data copied into it.
    EXPECT_TRUE(b.GetStamp().IsEqual(stampB));
}

TEST(Din18800MProp, MomentCoefficientTable)
{
    CDin18800MProp p;
    // Cases 0, 2, 3 and 5 carry defaults for the fourth, second and seventh coefficients, and the
    // first coefficient is zero for all of them.
    for (int c : {0, 2, 3, 5})
    {
        EXPECT_EQ(p.GetMomentCoeff4(c), 1.1);
        EXPECT_EQ(p.GetMomentCoeff2(c), 1.1);
        EXPECT_EQ(p.GetMomentCoeff7(c), 1.0);
        EXPECT_EQ(p.GetMomentCoeff1(c), 0.0);
    }
    // Cases 1, 4 and 6 have no default for the fourth coefficient and read as zero.
    EXPECT_EQ(p.GetMomentCoeff4(1), 0.0);
    EXPECT_EQ(p.GetMomentCoeff4(4), 0.0);
    EXPECT_EQ(p.GetMomentCoeff4(6), 0.0);
    const CVTimeStamp before = p.GetStamp();
    p.SetMomentCoeff4(4, 9.0);
    // Writing case 4 of the fourth coefficient leaves the stamp unchanged, unlike the writes to
    // case 3 below.
    EXPECT_TRUE(p.GetStamp().IsEqual(before));
    // every setter writes what its own getter reads, and nothing else
    p.SetMomentCoeff5(3, 5.5);
    p.SetMomentCoeff3(3, 3.3);
    EXPECT_EQ(p.GetMomentCoeff5(3), 5.5);
    EXPECT_EQ(p.GetMomentCoeff3(3), 3.3);
    // The sixth coefficient at case 3 and the fifth at case 2 stay zero, so each write reached
    // only its own slot.
    EXPECT_EQ(p.GetMomentCoeff6(3), 0.0);
    EXPECT_EQ(p.GetMomentCoeff5(2), 0.0);
    EXPECT_FALSE(p.GetStamp().IsEqual(before));
}

TEST(Din18800MProp, FlagsModifiedAndAssign)
{
    CDin18800MProp p;
    p.SetBucklingFromMember(false);
    const CVTimeStamp s0 = p.GetStamp();
    p.SetFromMemberFlags(false, false, false, false);
    // Setting the flags to the values they already hold keeps the stamp.
    EXPECT_TRUE(p.GetStamp().IsEqual(s0));
    EXPECT_FALSE(p.IsBucklingFromMember());
    p.SetFromMemberFlags(true, false, false, false);
    EXPECT_TRUE(p.IsBucklingFromMember());
    const CVTimeStamp s1 = p.GetStamp();
    p.SetModified(true);
    // SetModified raises the flag without renewing the stamp.
    EXPECT_TRUE(p.GetStamp().IsEqual(s1));
    EXPECT_TRUE(p.IsModified());

    p.SetCurveY(0.34);
    p.SetMomentCoeff6(0, 2.5);
    p.SetHotRolled(true);
    CDin18800MProp q;
    const CVTimeStamp sq = q.GetStamp();
    q.Assign(p);
    EXPECT_TRUE(q.GetStamp().IsEqual(sq));
    // Assign carries the modified flag over together with the values.
    EXPECT_TRUE(q.IsModified());
    EXPECT_EQ(q.GetCurveY(), 0.34);
    EXPECT_EQ(q.GetMomentCoeff6(0), 2.5);
    EXPECT_TRUE(q.IsHotRolled());
}

TEST(OENB4200MProp, DefaultsCopyAndNotification)
{
    CFakeSystem sys;
    COENB4200MProp p(&sys);
    EXPECT_EQ(*p.GetSteelName(), CString("Bst 550"));
    EXPECT_EQ(p.GetEs(), 2e8);
    EXPECT_EQ(p.GetFyk(), 550000.0);
    p.SetTheoryOrder(1);
    p.SetSteelName("Bst 500");
    // Each of the two changes sends one notification to the structure.
    EXPECT_EQ(sys.GetModifiedCount(), 2);
    COENB4200MProp q(&sys);
    q.CopyFrom(p);
    // CopyFrom notifies no structure, so the count stays at 2.
    EXPECT_EQ(sys.GetModifiedCount(), 2);
    EXPECT_EQ(q.GetTheoryOrder(), 1);
    EXPECT_EQ(*q.GetSteelName(), CString("Bst 500"));

    CBS4MProp a, b;
    const CVTimeStamp sb = b.GetStamp();
    b.CopyFrom(a);
    // CopyFrom on the BS4 object likewise keeps the receiver's stamp.
    EXPECT_TRUE(b.GetStamp().IsEqual(sb));
}
