/*
 * Exercises CSystem's editing rules on a small portal frame and on standalone systems. A removal
 * takes with it whatever refers to the removed object and renumbers what remains, and a group
 * removal drops the entries and design choices that point at it. Names made only of digits feed
 * the next-number counters, only one dynamic observer may be attached, and edits renew time
 * stamps. StructureBuilder creates objects in order, so every index in these tests follows
 * creation order.
 */
#include "StructureFixture.h"

#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"
#include "model/TimberJoint.h"

#include <gtest/gtest.h>

namespace
{
// Wraps IsEqual so each stamp comparison reads as a single predicate.
bool Same(const CVTimeStamp& a, const CVTimeStamp& b)
{
    return a.IsEqual(b);
}

// A portal frame: nodes 0..3, columns 0-1 and 2-3, beam 1-2, supports at 0
// and 3, and a hinge node 4 coincident with node 2 tied by a linkage.
struct Portal : ::testing::Test
{
    CSystem sys{CString("Portal")};
    StructureBuilder b{sys};
    CCrossSection* s0 = b.Section(0.01, 1e-4);
    CCrossSection* s1 = b.Section(0.02, 2e-4);
    CMaterial* mat = b.Material(78.5);
    CNode* n0 = b.Node("1", 0, 0);
    CNode* n1 = b.Node("2", 0, -4);
    CNode* n2 = b.Node("3", 6, -4);
    CNode* n3 = b.Node("4", 6, 0);
    CNode* n4 = b.Node("5", 6, -4);
    CMember* c1 = b.Member("1", n0, n1, s0, s0, mat);
    // The beam starts in section s1 and ends in s0, so every member uses s0 somewhere.
    CMember* beam = b.Member("2", n1, n2, s1, s0, mat);
    CMember* c2 = b.Member("3", n4, n3, s0, s0, mat);
    CSupport* sup0 = b.Support("1", n0);
    CSupport* sup3 = b.Support("2", n3);
    // n2 and n4 share (6,-4); the linkage between them is the only one in the frame.
    CLinkage* hinge = b.Linkage(n2, n4);
};
} // namespace

TEST_F(Portal, RemovingANodeRemovesWhatMeetsThereAndRenumbers)
{
    // Node 2 carries the beam's end and one side of the linkage, so both go, n4 loses its linkage,
    // and the nodes and members after them shift down by one.
    sys.RemoveNode(2);
    EXPECT_EQ(sys.GetNodeCount(), 4u);
    EXPECT_EQ(sys.GetMemberCount(), 2u); // the beam went
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    EXPECT_FALSE(n4->HasLinkages());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sys.GetNodeAt(i)->GetIndex(), i);
    EXPECT_EQ(sys.GetMemberAt(1)->GetIndex(), 1);
    EXPECT_EQ(sys.GetMemberAt(1), c2);
    EXPECT_EQ(sys.GetSupportCount(), 2u);

    // Node 0 now carries column c1 and support sup0, so both go and sup3 moves to index 0.
    sys.RemoveNode(0);
    EXPECT_EQ(sys.GetSupportCount(), 1u);
    EXPECT_EQ(sys.GetSupportAt(0), sup3);
    EXPECT_EQ(sup3->GetIndex(), 0);
    // Three nodes remain after the two removals, so index 3 is out of range.
    EXPECT_THROW(sys.RemoveNode(3), CInvalidArgException);
}

TEST_F(Portal, RemovingASectionInUseRemovesItsMembersFirst)
{
    // Every member uses section 0, so all of them go before the section does; s1 then moves to
    // index 0 and its ID follows.
    sys.RemoveCrossSection(0);
    ASSERT_EQ(sys.GetMemberCount(), 0u); // the beam ends in section 0
    ASSERT_EQ(sys.GetCrossSectionCount(), 1u);
    EXPECT_EQ(sys.GetCrossSectionAt(0)->GetID(), 0);
    EXPECT_FALSE(n1->HasMembers());
}

TEST_F(Portal, MemberRemovalRemovesEveryJointOnItAndRenewsStamps)
{
    CVTimeStamp before = sys.GetTimeStamp();
    sys.AddTimberJoint(new CTimberJoint(&sys, 0, IQTimberJoint::kMomentJoint, c1, beam));
    EXPECT_FALSE(Same(before, sys.GetTimeStamp()));
    sys.AddTimberJoint(new CTimberJoint(&sys, 1, IQTimberJoint::kMomentJoint, beam, c2));
    sys.AddTimberJoint(new CTimberJoint(&sys, 2, IQTimberJoint::kNormalForceJoint, c2, c1));

    before = sys.GetTimeStamp();
    sys.RemoveTimberJoint(2);
    EXPECT_FALSE(Same(before, sys.GetTimeStamp()));

    // Both remaining joints name member 1, the beam, so removing the beam leaves no joint.
    sys.RemoveMember(1);
    EXPECT_EQ(sys.GetTimberJointCount(), 0u);
}

TEST_F(Portal, DesignChoicesFollowTheSuperpositionGroups)
{
    for (const char* name : {"S0", "S1", "S2", "S3"})
        b.SPGroup(name);
    // Groups S0..S3 have indexes 0..3. Removing group 2 clears the choice that named it to -1,
    // shifts the choice at 3 down to 2, and leaves the choice at 1 alone.
    sys.SetULSTotalSPG(2);
    sys.SetSLSFrequentSPG(3);
    sys.SetSLSQuasiPermanentSPG(1);
    sys.RemoveSPGroup(2);
    EXPECT_EQ(sys.GetULSTotalSPG(), -1);
    EXPECT_EQ(sys.GetSLSFrequentSPG(), 2);
    EXPECT_EQ(sys.GetSLSQuasiPermanentSPG(), 1);

    // Only three groups remain, so index 5 is refused and the choice reads -1.
    sys.SetULSEC5TotalSPG(5);
    EXPECT_EQ(sys.GetULSEC5TotalSPG(), -1);
}

TEST_F(Portal, RemovingAGroupRemovesTheEntriesNamingIt)
{
    CLCGroup* g = b.LCGroup("G");
    CSPGroup* a = b.SPGroup("A");
    CSPGroup* bb = b.SPGroup("B");
    a->AddLCGroup(1.35, 1.0, g);
    bb->AddSPGroup(1.0, a);
    bb->AddLCGroup(1.0, 1.0, g);
    // Group A has index 0; bb's entry naming A goes with it, and removing LC group 0 then empties
    // bb's LC entries.
    sys.RemoveSPGroup(0);
    EXPECT_EQ(bb->GetSPGEntryCount(), 0);
    sys.RemoveLCGroup(0);
    EXPECT_EQ(bb->GetLCGEntryCount(), 0);
    EXPECT_EQ(sys.GetLCGroupCount(), 0u);
}

TEST_F(Portal, RemovingAGroupKeepsEntriesOfAnotherGroupWithTheSameName)
{
    // Two load cases' earthquake groups share their names; removing one
    // must not strip the entries that name the other.
    CLCGroup* first = b.LCGroup("EQ");
    CLCGroup* second = b.LCGroup("EQ");
    CSPGroup* s1 = b.SPGroup("S1");
    CSPGroup* s2 = b.SPGroup("S1");
    CSPGroup* top = b.SPGroup("Top");
    top->AddLCGroup(1.0, 1.0, first);
    top->AddLCGroup(1.0, 1.0, second);
    top->AddSPGroup(1.0, s1);
    top->AddSPGroup(1.0, s2);

    // Entries are matched by group object: removing index 0 takes first, so the remaining entry
    // must point at second.
    sys.RemoveLCGroup(0);
    ASSERT_EQ(top->GetLCGEntryCount(), 1);
    EXPECT_EQ(top->GetLCGEntryPtr(0)->GetLCGroupPtr(), second);
    sys.RemoveSPGroup(0);
    ASSERT_EQ(top->GetSPGEntryCount(), 1);
    EXPECT_EQ(top->GetSPGEntryPtr(0)->GetSPGroupPtr(), s2);
}

TEST(SystemNumbers, OnlyAllDigitNamesCount)
{
    CSystem sys;
    StructureBuilder b{sys};
    // "007" counts as 7, while "12a", "K3", "-1" and " 9" are not all digits. "99999999999" is
    // above the 32-bit range and is also left out, so the largest stays 7.
    b.Node("1", 0, 0);
    b.Node("007", 0, 0);
    b.Node("12a", 0, 0);
    b.Node("K3", 0, 0);
    EXPECT_EQ(sys.GetMaxNodeNumber(), 7u);
    b.Node("-1", 0, 0);
    b.Node(" 9", 0, 0);
    b.Node("99999999999", 0, 0);
    EXPECT_EQ(sys.GetMaxNodeNumber(), 7u);
}

// New objects are named with the next number in the "%d" form, so a name
// whose successor would not be a positive int is left out of the largest
// number; it never wraps the next name round to 0 or below.
TEST(SystemNumbers, NamesWhoseSuccessorWouldOverflowAreSkipped)
{
    struct Case
    {
        const char* name;
        DWORD largest;
    };
    // Each case names a node, a member and a support "12" and a second one after the case. For
    // example, 2147483647 would be followed by 2147483648, which is past the largest int, so only
    // 12 counts.
    const Case cases[] = {
        {"2147483646", 2147483646u}, // its successor 2147483647 is the largest int
        {"2147483647", 12u},
        {"2147483648", 12u},
        {"4294967294", 12u},
        {"4294967295", 12u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSystem sys;
        StructureBuilder b{sys};
        b.Node("12", 0, 0);
        b.Node(c.name, 0, 0);
        CCrossSection* cs = b.Section(0.01, 1e-4);
        CMaterial* mat = b.Material(78.5);
        b.Member("12", sys.GetNodeAt(0), sys.GetNodeAt(1), cs, cs, mat);
        b.Member(c.name, sys.GetNodeAt(1), sys.GetNodeAt(0), cs, cs, mat);
        b.Support("12", sys.GetNodeAt(0));
        b.Support(c.name, sys.GetNodeAt(1));
        EXPECT_EQ(sys.GetMaxNodeNumber(), c.largest);
        EXPECT_EQ(sys.GetMaxMemberNumber(), c.largest);
        EXPECT_EQ(sys.GetMaxSupportNumber(), c.largest);
    }
}

TEST(SystemNumbers, SplittingAfterAnOverflowingNameContinuesTheOtherNames)
{
    CSystem sys;
    StructureBuilder b{sys};
    CNode* a = b.Node("4294967295", 0, 0);
    CNode* e = b.Node("5", 6, 0);
    CCrossSection* cs = b.Section(0.01, 1e-4);
    b.Member("4294967295", a, e, cs, cs, b.Material(78.5));
    // Splitting adds one node and one member. The node name "4294967295" is skipped, so the new
    // node takes 5 + 1 = 6. The only member name is skipped, so the new member starts at 1.
    sys.SplitMemberAt(0, 3.0);
    ASSERT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_STREQ(static_cast<const char*>(sys.GetNodeAt(2)->GetName()), "6");
    ASSERT_EQ(sys.GetMemberCount(), 2u);
    EXPECT_STREQ(static_cast<const char*>(sys.GetMemberAt(1)->GetName()), "1");
}

TEST(SystemObservers, SecondObserverIsRefused)
{
    struct Observer : IQDynamicObserver
    {
        int calls = 0;
        void OnCalcProgress(CCalcDynamicProgress*) override { ++calls; }
        bool IsCalcCancelled() override { return true; }
    } first, second;
    CSystem sys;
    // Before any observer is attached, the system reports no cancellation.
    EXPECT_FALSE(sys.IsDynamicCalcCancelled());
    EXPECT_TRUE(sys.AttachDynamicObserver(&first));
    EXPECT_FALSE(sys.AttachDynamicObserver(&second));
    // Only the first observer is called; the null progress serves just to count the call, and the
    // cancel query is then answered by that observer.
    sys.NotifyDynamicObserver(nullptr);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_TRUE(sys.IsDynamicCalcCancelled());
    sys.DetachDynamicObserver();
    EXPECT_FALSE(sys.HasDynamicObserver());
}

TEST_F(Portal, EveryChangeRenewsTheStampOfEveryLoadCase)
{
    CLCGroup* g = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(g, "LC");
    CSPGroup* sp = b.SPGroup("S");
    sp->AddLCGroup(1.35, 1.0, g);
    CVTimeStamp l = lc->GetTimeStamp(), s = sp->GetTimeStamp();
    // Writing X's current value back leaves the load case's stamp alone. A real change renews the
    // stamps of both the load case and the superposition group, and removing all loads renews the
    // load case's stamp too.
    n1->SetX(n1->GetX());
    EXPECT_TRUE(Same(l, lc->GetTimeStamp()));
    n1->SetX(0.5);
    EXPECT_FALSE(Same(l, lc->GetTimeStamp()));
    EXPECT_FALSE(Same(s, sp->GetTimeStamp()));

    l = lc->GetTimeStamp();
    lc->RemoveAllLoads();
    EXPECT_FALSE(Same(l, lc->GetTimeStamp()));
}
