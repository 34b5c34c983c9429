// The per-member design input of one standard: marks of "modified" that
// reach every entry present when they were set, entries created on demand,
// and the array following the structure's member list.

#include "loads/MemberPropArray.h"
#include "model/EC3MProp.h"

#include <gtest/gtest.h>

TEST(MemberPropArray, AMarkReachesEveryPresentEntryOnceWhenItIsRead)
{
    CMemberPropArray<CEC3MProp> a;
    a.Init(5);
    CEC3MProp* first = a.Ensure(1);
    CEC3MProp* second = a.Ensure(3);
    first->SetModified(false);
    second->SetModified(false);

    a.SetModifiedAll();
    a.SetModifiedAll();
    EXPECT_TRUE(a.Get(1)->IsModified());
    // Re-derived after the mark: a further read does not mark it again.
    a.Get(1)->SetModified(false);
    EXPECT_FALSE(a.Get(1)->IsModified());
    EXPECT_TRUE(a.Get(3)->IsModified());

    // An entry created after the mark starts unmarked.
    CEC3MProp* late = a.Ensure(4);
    late->SetModified(false);
    EXPECT_FALSE(a.Get(4)->IsModified());
    EXPECT_EQ(a.Get(0), nullptr);
    EXPECT_FALSE(a.Has(2));
}

TEST(MemberPropArray, FollowsTheMemberListAndChecksEveryIndex)
{
    CMemberPropArray<CEC3MProp> a;
    a.Init(3);
    a.Ensure(0);
    a.Ensure(2);
    a.NotifyAdded(6); // grows to 7, the new members without input
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.Get(6), nullptr);
    a.NotifyRemoved(1); // later entries move down
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_TRUE(a.Has(0));
    EXPECT_TRUE(a.Has(1));
    EXPECT_FALSE(a.Has(2));
    a.NotifyAdded(1); // a member appended where one exists: its entry goes
    EXPECT_FALSE(a.Has(1));

    for (int bad : {-1, 6})
    {
        EXPECT_THROW(a.Get(bad), CInvalidArgException);
        EXPECT_THROW(a.Ensure(bad), CInvalidArgException);
        EXPECT_THROW(a.NotifyRemoved(bad), CInvalidArgException);
    }

    // A copy takes every entry and the empty places as empty.
    a.SetModifiedAll();
    CMemberPropArray<CEC3MProp> b;
    b.Init(8);
    b.Ensure(5);
    a.CopyTo(b);
    ASSERT_NE(b.Get(0), nullptr);
    EXPECT_TRUE(b.Get(0)->IsModified());
    EXPECT_EQ(b.Get(5), nullptr);
    CMemberPropArray<CEC3MProp> shorter;
    shorter.Init(2);
    EXPECT_THROW(a.CopyTo(shorter), CInvalidArgException);
}
