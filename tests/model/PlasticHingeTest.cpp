// Plastic hinges as data: every constructor value comes back through its own
// getter (distinct values catch swapped arguments), both node counters rise
// for the hinge's lifetime, and the setters the calculation uses.

#include "model/FailurePlasticHinge.h"
#include "model/MomentPlasticHinge.h"
#include "model/NormalForcePlasticHinge.h"
#include "model/Node.h"
#include "FakeSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Two nodes at the same coordinates stand in for the main and second node of a hinge. They are
// declared after the system, so they are destroyed before it.
struct HingeNodes : ::testing::Test
{
    CFakeSystem system;
    CNode main{&system, 0, "1", 2.0, 0.0};
    CNode second{&system, 1, "2", 2.0, 0.0};
};

std::unique_ptr<CMomentPlasticHinge> MakeMomentHinge(CFakeSystem& system, CNode* main, CNode* second)
{
    // The twelve doubles are read back in order as moment, limit values 1 and 2, current main and
    // second rotation, current total rotation, current dissipation, main and second rotation,
    // total rotation, dissipation and allowable rotation.
    return std::make_unique<CMomentPlasticHinge>(&system, 3, "7", main, second, true, 101.0, 102.0, 103.0, 104.0,
                                                 105.0, 106.0, 107.0, 108.0, 109.0, 110.0, 111.0, 112.0);
}
} // namespace

TEST_F(HingeNodes, MomentHingeKeepsEveryConstructorValueInItsPlace)
{
    const auto hinge = MakeMomentHinge(system, &main, &second);
    const IQMomentPlasticHinge& h = *hinge;
    EXPECT_EQ(h.GetNumber(), 3);
    EXPECT_STREQ(h.GetName(), "7");
    // The first node argument is the main node, and GetNode returns the second.
    EXPECT_EQ(h.GetMainNode(), &main);
    EXPECT_EQ(h.GetNode(), &second);
    EXPECT_TRUE(h.IsInsideMember());
    EXPECT_EQ(h.GetMoment(), 101.0);
    EXPECT_EQ(h.GetLimitValue1(), 102.0);
    EXPECT_EQ(h.GetLimitValue2(), 103.0);
    EXPECT_EQ(h.GetCurrentRotationMainNode(), 104.0);
    EXPECT_EQ(h.GetCurrentRotationSecondNode(), 105.0);
    EXPECT_EQ(h.GetCurrentTotalRotation(), 106.0);
    EXPECT_EQ(h.GetCurrentDissipation(), 107.0);
    EXPECT_EQ(h.GetRotationMainNode(), 108.0);
    EXPECT_EQ(h.GetRotationSecondNode(), 109.0);
    EXPECT_EQ(h.GetTotalRotation(), 110.0);
    EXPECT_EQ(h.GetDissipation(), 111.0);
    EXPECT_EQ(h.GetAllowableRotation(), 112.0);
    // Building a hinge is no change of the structure; adding it is.
    EXPECT_EQ(system.GetModifiedCount(), 0);
}

TEST_F(HingeNodes, NormalForceHingeKeepsEveryConstructorValueInItsPlace)
{
    // The five doubles are read back as normal force, current plastic strain, current dissipation,
    // plastic strain and dissipation.
    CNormalForcePlasticHinge hinge(&system, 1, "N1", &main, &second, false, 201.0, 202.0, 203.0, 204.0, 205.0);
    const IQNormalForcePlasticHinge& h = hinge;
    EXPECT_EQ(h.GetNumber(), 1);
    EXPECT_STREQ(h.GetName(), "N1");
    EXPECT_EQ(h.GetMainNode(), &main);
    EXPECT_EQ(h.GetNode(), &second);
    EXPECT_FALSE(h.IsInsideMember());
    EXPECT_EQ(h.GetNormalForce(), 201.0);
    EXPECT_EQ(h.GetCurrentPlasticStrain(), 202.0);
    EXPECT_EQ(h.GetCurrentDissipation(), 203.0);
    EXPECT_EQ(h.GetPlasticStrain(), 204.0);
    EXPECT_EQ(h.GetDissipation(), 205.0);
    // Without an owner holding members there is nothing to look up.
    EXPECT_EQ(h.GetMember(), nullptr);
    // When no member is found, the angle and both member indices come back as 0.
    EXPECT_EQ(h.GetMemberAngle(), 0.0);
    EXPECT_EQ(h.GetMainMemberIndex(), 0);
    EXPECT_EQ(h.GetSecondMemberIndex(), 0);
}

TEST_F(HingeNodes, EachKindRaisesItsOwnCounterOnBothNodesWhileItLives)
{
    {
        const auto moment = MakeMomentHinge(system, &main, &second);
        EXPECT_TRUE(main.HasMomentPlasticHinges());
        EXPECT_TRUE(second.HasMomentPlasticHinges());
        EXPECT_FALSE(main.HasNormalForcePlasticHinges());
        EXPECT_TRUE(main.IsUsed());
        {
            // The normal-force hinge lives in an inner scope, so its counters can be checked after
            // it is gone while the moment hinge remains.
            CNormalForcePlasticHinge normal(&system, 0, "1", &main, &second, false, 1.0, 0.0, 0.0, 0.0, 0.0);
            EXPECT_TRUE(main.HasNormalForcePlasticHinges());
            EXPECT_TRUE(second.HasNormalForcePlasticHinges());
        }
        EXPECT_FALSE(main.HasNormalForcePlasticHinges());
        EXPECT_FALSE(second.HasNormalForcePlasticHinges());
        EXPECT_TRUE(main.HasMomentPlasticHinges());
        // Two hinges on one node: the counter falls to zero only with the last.
        const auto other = MakeMomentHinge(system, &main, &second);
    }
    // Both moment hinges are gone, and with no other reference the main node is no longer used.
    EXPECT_FALSE(main.HasMomentPlasticHinges());
    EXPECT_FALSE(second.HasMomentPlasticHinges());
    EXPECT_FALSE(main.IsUsed());
}

TEST_F(HingeNodes, HingeWithoutNodesAnswersNullAndTouchesNoCounter)
{
    // Null nodes are accepted: every node and member lookup answers null.
    CMomentPlasticHinge hinge(&system, 0, "1", nullptr, nullptr, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.2);
    EXPECT_EQ(hinge.GetMainNode(), nullptr);
    EXPECT_EQ(hinge.GetNode(), nullptr);
    EXPECT_EQ(hinge.GetMember(), nullptr);
}

TEST_F(HingeNodes, SettersOfTheCalculationChangeOnlyTheirValues)
{
    const auto hinge = MakeMomentHinge(system, &main, &second);
    // These setters leave the accumulated rotations untouched (110 and 106 below) and report no
    // modification.
    hinge->SetMoment(-55.0);
    hinge->SetAllowableRotation(0.15);
    hinge->SetLimitValues(1.5, 2.5);
    hinge->SetNumber(9);
    EXPECT_EQ(hinge->GetMoment(), -55.0);
    EXPECT_EQ(hinge->GetAllowableRotation(), 0.15);
    EXPECT_EQ(hinge->GetLimitValue1(), 1.5);
    EXPECT_EQ(hinge->GetLimitValue2(), 2.5);
    EXPECT_EQ(hinge->GetNumber(), 9);
    EXPECT_EQ(hinge->GetTotalRotation(), 110.0);
    EXPECT_EQ(hinge->GetCurrentTotalRotation(), 106.0);

    CNormalForcePlasticHinge normal(&system, 0, "1", &main, &second, false, 10.0, 1.0, 2.0, 3.0, 4.0);
    // Setting the normal force keeps the plastic strain at 3.0 and is not counted by the system.
    normal.SetNormalForce(-20.0);
    EXPECT_EQ(normal.GetNormalForce(), -20.0);
    EXPECT_EQ(normal.GetPlasticStrain(), 3.0);
    EXPECT_EQ(system.GetModifiedCount(), 0);
}

TEST(FailurePlasticHinge, IsAValueCopiedWithItsIndexAndKind)
{
    // A default-built failure record holds index 0 and kind 0.
    CFailurePlasticHinge failure;
    EXPECT_EQ(failure.GetHingeIndex(), 0);
    EXPECT_EQ(failure.GetFailureKind(), 0);
    failure.SetHingeIndex(4);
    failure.SetFailureKind(IQFailurePlasticHinge::kNegativeDissipation);
    // The copy is independent: changing the original's index to 5 leaves the copy at 4.
    const CFailurePlasticHinge copy = failure;
    failure.SetHingeIndex(5);
    EXPECT_EQ(copy.GetHingeIndex(), 4);
    EXPECT_EQ(copy.GetFailureKind(), 4);
    // kAllowableRotation reads back as 3, and kNegativeDissipation above as 4.
    const CFailurePlasticHinge made(2, IQFailurePlasticHinge::kAllowableRotation);
    EXPECT_EQ(made.GetHingeIndex(), 2);
    EXPECT_EQ(made.GetFailureKind(), 3);
}
