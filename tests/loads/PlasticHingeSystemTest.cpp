// The structure's two arrays of plastic hinges: adding, guarded lookup,
// removal with renumbering, the node-removal cascade, emptying, copying and
// the largest numeric hinge names; and the member lookups a hinge makes
// through its owner.

#include "StructureFixture.h"

#include "model/MomentPlasticHinge.h"
#include "model/NormalForcePlasticHinge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A beam 1-2 of length 4 cut by a moment hinge inside it: the left part ends
// at node "3" (main node), the right part starts at node "4" (second node).
// A column 5-2 stands at node "2", which carries a normal-force hinge to
// node "6" at the same place.
struct HingedBeam : ::testing::Test
{
    // Fields are set up in declaration order, so the builder, section and material exist before
    // the nodes and members that use them. Nodes n1 to n6 get the indices 0 to 5, and left, right
    // and column get the indices 0, 1 and 2.
    CSystem sys{CString("Hinged")};
    StructureBuilder b{sys};
    CCrossSection* s = b.Section();
    CMaterial* mat = b.Material();
    CNode* n1 = b.Node("1", 0, 0);
    CNode* n2 = b.Node("2", 4, 0);
    // n3 and n4 are two separate nodes at the same point, the two faces of the cut; n6 lies on n2
    // in the same way.
    CNode* n3 = b.Node("3", 2, 0);
    CNode* n4 = b.Node("4", 2, 0);
    CNode* n5 = b.Node("5", 4, 3);
    CNode* n6 = b.Node("6", 4, 0);
    // The left part ends at n3 and the right part starts at n4, while both right (index 1) and
    // column (index 2) end at n2.
    CMember* left = b.Member("1", n1, n3, s, s, mat);
    CMember* right = b.Member("2", n4, n2, s, s, mat);
    CMember* column = b.Member("3", n5, n2, s, s, mat);

    // The number given is the current count, so hinges get the numbers 0, 1, 2, … in the order
    // they are made. The hinge is handed to the structure's add operation and is never deleted
    // here.
    CMomentPlasticHinge* Moment(const char* name, CNode* main, CNode* second, double moment = 50.0)
    {
        auto* h = new CMomentPlasticHinge(&sys, sys.GetMomentPlasticHingeCount(), name, main, second, true, moment,
                                          1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0.2);
        sys.AddMomentPlasticHinge(h);
        return h;
    }
    // Numbered the same way as Moment, but counted separately in the array of normal-force hinges.
    CNormalForcePlasticHinge* Normal(const char* name, CNode* main, CNode* second, double force = 80.0)
    {
        auto* h = new CNormalForcePlasticHinge(&sys, sys.GetNormalForcePlasticHingeCount(), name, main, second,
                                               false, force, 0.1, 0.2, 0.3, 0.4);
        sys.AddNormalForcePlasticHinge(h);
        return h;
    }
};
} // namespace

// Adding either kind of hinge changes the time stamp. For -1 and for 1 (one past the only hinge),
// both the guarded lookups and the removals throw CInvalidArgException.
TEST_F(HingedBeam, AddingMarksTheStructureModifiedAndLookupsAreGuarded)
{
    // The stamp is read again before each add, so each kind of hinge is checked on its own.
    CVTimeStamp before = sys.GetTimeStamp();
    CMomentPlasticHinge* m = Moment("1", n3, n4);
    EXPECT_FALSE(sys.GetTimeStamp().IsEqual(before));
    before = sys.GetTimeStamp();
    CNormalForcePlasticHinge* n = Normal("1", n2, n6);
    EXPECT_FALSE(sys.GetTimeStamp().IsEqual(before));

    EXPECT_EQ(sys.GetMomentPlasticHingeCount(), 1u);
    EXPECT_EQ(sys.GetNormalForcePlasticHingeCount(), 1u);
    EXPECT_EQ(sys.GetMomentPlasticHingeAt(0), m);
    EXPECT_EQ(sys.GetNormalForcePlasticHingeAt(0), n);
    // The interface getters are compared after the cast, so any adjustment from the class pointer
    // to the base pointer is applied to both sides.
    EXPECT_EQ(sys.GetMomentPlasticHinge(0), static_cast<IQMomentPlasticHinge*>(m));
    EXPECT_EQ(sys.GetNormalForcePlasticHinge(0), static_cast<IQNormalForcePlasticHinge*>(n));
    for (int bad : {-1, 1})
    {
        EXPECT_THROW(sys.GetMomentPlasticHinge(bad), CInvalidArgException);
        EXPECT_THROW(sys.GetNormalForcePlasticHingeAt(bad), CInvalidArgException);
        EXPECT_THROW(sys.RemoveMomentPlasticHinge(bad), CInvalidArgException);
        EXPECT_THROW(sys.RemoveNormalForcePlasticHinge(bad), CInvalidArgException);
    }
    // None of the throwing removals took the hinge away.
    EXPECT_EQ(sys.GetMomentPlasticHingeCount(), 1u);
}

// Removing index 1 of three moves hinge "3" from index 2 to index 1. Its number follows it, but
// its name stays "3".
TEST_F(HingedBeam, RemovingAHingeRenumbersTheOnesBehindAndReleasesItsNodes)
{
    Moment("1", n3, n4);
    Moment("2", n2, n6);
    CMomentPlasticHinge* third = Moment("3", n1, n5);
    const CVTimeStamp before = sys.GetTimeStamp();
    sys.RemoveMomentPlasticHinge(1);
    EXPECT_FALSE(sys.GetTimeStamp().IsEqual(before));
    ASSERT_EQ(sys.GetMomentPlasticHingeCount(), 2u);
    EXPECT_EQ(sys.GetMomentPlasticHingeAt(1), third);
    EXPECT_EQ(third->GetNumber(), 1);
    EXPECT_STREQ(third->GetName(), "3");
    // n6 was used only by the removed hinge "2", while n3 still carries hinge "1".
    EXPECT_FALSE(n6->HasMomentPlasticHinges());
    EXPECT_TRUE(n3->HasMomentPlasticHinges());

    Normal("1", n2, n6);
    CNormalForcePlasticHinge* last = Normal("2", n1, n5);
    // Removing index 0 renumbers the last hinge from 1 to 0. n2 was the main node of the removed
    // hinge only.
    sys.RemoveNormalForcePlasticHinge(0);
    EXPECT_EQ(last->GetNumber(), 0);
    EXPECT_FALSE(n2->HasNormalForcePlasticHinges());
}

// n3 is the main node of moment hinge "1", the second node of "3" and the main node of normal
// hinge "2". All three go with it, and only "2" and the normal hinge "1" remain.
TEST_F(HingedBeam, RemovingANodeRemovesTheHingesOnEitherOfItsNodes)
{
    Moment("1", n3, n4);           // main node n3
    Moment("2", n5, n1);           // neither
    Moment("3", n1, n3);           // second node n3
    CNormalForcePlasticHinge* keep = Normal("1", n2, n6);
    Normal("2", n3, n5);
    sys.RemoveNode(n3->GetIndex());

    ASSERT_EQ(sys.GetMomentPlasticHingeCount(), 1u);
    EXPECT_STREQ(sys.GetMomentPlasticHingeAt(0)->GetName(), "2");
    // The surviving hinge was number 1 and is renumbered to 0.
    EXPECT_EQ(sys.GetMomentPlasticHingeAt(0)->GetNumber(), 0);
    ASSERT_EQ(sys.GetNormalForcePlasticHingeCount(), 1u);
    EXPECT_EQ(sys.GetNormalForcePlasticHingeAt(0), keep);
    // The member that ended at the node went too; the nodes behind moved up.
    EXPECT_EQ(sys.GetMemberCount(), 2u);
    // n4's only moment hinge was "1", which went with n3. n1 keeps one because it is the second
    // node of hinge "2".
    EXPECT_FALSE(n4->HasMomentPlasticHinges());
    EXPECT_TRUE(n1->HasMomentPlasticHinges());
    // n4 had index 3 and moves up by one, because n3 at index 2 is gone.
    EXPECT_EQ(n4->GetIndex(), 2);
}

TEST_F(HingedBeam, EmptyingTheStructureRemovesTheHingesBeforeTheirNodes)
{
    Moment("1", n3, n4);
    Normal("1", n2, n6);
    // Only the final counts are checked: both hinge arrays and the nodes end up empty.
    sys.RemoveAll();
    EXPECT_EQ(sys.GetMomentPlasticHingeCount(), 0u);
    EXPECT_EQ(sys.GetNormalForcePlasticHingeCount(), 0u);
    EXPECT_EQ(sys.GetNodeCount(), 0u);
}

TEST_F(HingedBeam, CopyCreatesEveryHingeAnewOnTheNodesOfTheSameIndex)
{
    // A negative moment is included, so the sign has to survive the copy.
    Moment("1", n3, n4, -42.5);
    Moment("2", n2, n6, 17.0);
    Normal("9", n2, n6, 80.0);
    // The copy is built from the structure seen as a const IQSystem.
    CSystem copy(static_cast<const IQSystem&>(sys));
    ASSERT_EQ(copy.GetMomentPlasticHingeCount(), 2u);
    ASSERT_EQ(copy.GetNormalForcePlasticHingeCount(), 1u);
    for (int i = 0; i < 2; ++i)
    {
        const CMomentPlasticHinge* s = sys.GetMomentPlasticHingeAt(i);
        const CMomentPlasticHinge* t = copy.GetMomentPlasticHingeAt(i);
        EXPECT_NE(s, t);
        EXPECT_EQ(t->GetNumber(), i);
        EXPECT_EQ(t->GetName(), s->GetName());
        // The copy's hinges must point at the copy's own nodes, found by the index of the source
        // node, and not at the nodes of sys.
        EXPECT_EQ(t->GetMainNodeObj(), copy.GetNodeAt(s->GetMainNode()->GetIndex()));
        EXPECT_EQ(t->GetNodeObj(), copy.GetNodeAt(s->GetNode()->GetIndex()));
        EXPECT_EQ(t->IsInsideMember(), s->IsInsideMember());
        const double sv[] = {s->GetMoment(), s->GetLimitValue1(), s->GetLimitValue2(),
                             s->GetCurrentRotationMainNode(), s->GetCurrentRotationSecondNode(),
                             s->GetCurrentTotalRotation(), s->GetCurrentDissipation(), s->GetRotationMainNode(),
                             s->GetRotationSecondNode(), s->GetTotalRotation(), s->GetDissipation(),
                             s->GetAllowableRotation()};
        const double tv[] = {t->GetMoment(), t->GetLimitValue1(), t->GetLimitValue2(),
                             t->GetCurrentRotationMainNode(), t->GetCurrentRotationSecondNode(),
                             t->GetCurrentTotalRotation(), t->GetCurrentDissipation(), t->GetRotationMainNode(),
                             t->GetRotationSecondNode(), t->GetTotalRotation(), t->GetDissipation(),
                             t->GetAllowableRotation()};
        // 12 is the length of both value arrays.
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(tv[k], sv[k]) << "hinge " << i << " value " << k;
    }
    const CNormalForcePlasticHinge* s = sys.GetNormalForcePlasticHingeAt(0);
    const CNormalForcePlasticHinge* t = copy.GetNormalForcePlasticHingeAt(0);
    EXPECT_STREQ(t->GetName(), "9");
    EXPECT_EQ(t->GetMainNodeObj(), copy.GetNodeAt(n2->GetIndex()));
    EXPECT_EQ(t->GetNodeObj(), copy.GetNodeAt(n6->GetIndex()));
    EXPECT_EQ(t->GetNormalForce(), s->GetNormalForce());
    EXPECT_EQ(t->GetCurrentPlasticStrain(), s->GetCurrentPlasticStrain());
    EXPECT_EQ(t->GetCurrentDissipation(), s->GetCurrentDissipation());
    EXPECT_EQ(t->GetPlasticStrain(), s->GetPlasticStrain());
    EXPECT_EQ(t->GetDissipation(), s->GetDissipation());
    EXPECT_TRUE(copy.GetNodeAt(n6->GetIndex())->HasNormalForcePlasticHinges());
    // Assignment empties the target first: no hinge is doubled.
    copy = sys;
    EXPECT_EQ(copy.GetMomentPlasticHingeCount(), 2u);
}

// Only names made entirely of digits count, read as numbers: "007" gives 7, while "12a" and "K3"
// are ignored. The normal-force maximum is therefore 0 until "4" is added, and removing "007"
// brings the moment maximum back to 1.
TEST_F(HingedBeam, LargestNumericHingeNamesCountAllDigitNamesOnly)
{
    Moment("1", n3, n4);
    Moment("007", n3, n4);
    Moment("12a", n3, n4);
    Normal("K3", n2, n6);
    EXPECT_EQ(sys.GetMaxMomentPlasticHingeNumber(), 7u);
    EXPECT_EQ(sys.GetMaxNormalForcePlasticHingeNumber(), 0u);
    Normal("4", n2, n6);
    EXPECT_EQ(sys.GetMaxNormalForcePlasticHingeNumber(), 4u);
    sys.RemoveMomentPlasticHinge(1);
    EXPECT_EQ(sys.GetMaxMomentPlasticHingeNumber(), 1u);
}

TEST_F(HingedBeam, HingeLooksUpTheMembersAtItsNodesThroughTheOwner)
{
    // The hinge's main node n3 is where left ends, so left is found, and not right, which starts
    // at its second node n4.
    const CMomentPlasticHinge* inside = Moment("1", n3, n4);
    EXPECT_EQ(inside->GetMember(), left);
    // Node 2 holds two members: the first in index order is the beam, the
    // last the column.
    const CNormalForcePlasticHinge* normal = Normal("1", n2, n6);
    // Lookups at n2 take the first member in index order (right, 1) and the last (column, 2).
    EXPECT_EQ(normal->GetMember(), right);
    EXPECT_DOUBLE_EQ(normal->GetMemberAngle(), right->GetAlphaY());
    EXPECT_EQ(normal->GetMainMemberIndex(), column->GetIndex());
    EXPECT_EQ(normal->GetSecondMemberIndex(), 0); // no member at node 6
    // With n5 as main node, the member is the column, running from (4,3) to (4,0). It is vertical,
    // so the size of its angle is atan2(3, 0) = π/2.
    const CNormalForcePlasticHinge* reversed = Normal("2", n5, n2);
    EXPECT_DOUBLE_EQ(reversed->GetMemberAngle(), column->GetAlphaY());
    EXPECT_NEAR(std::fabs(reversed->GetMemberAngle()), std::atan2(3.0, 0.0), 1e-12);
    // The second node n2 gives the last member there, the column at index 2.
    EXPECT_EQ(reversed->GetSecondMemberIndex(), 2);
    // A hinge whose main node has no member finds none.
    EXPECT_EQ(Moment("2", n6, n2)->GetMember(), nullptr);
}
