/*
 * Checks member bookkeeping against the fixture's counting structure. It covers use counts on
 * sections, material and nodes, length and angle taken from the node coordinates, which setters
 * notify the structure, load references, and the embedded design input. Counts are read before and
 * after each action, so the tests show both what notifies and what stays silent. Nodes are fixture
 * fields shared with the member, so a test that swaps one gives it back before the member is
 * destroyed.
 */
#include "MemberFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

class MemberData : public ::testing::Test, public MemberFixture
{
};

TEST_F(MemberData, ConstructionRegistersAndDestructionReleases)
{
    {
        auto m = Make();  // same section at both ends
        // Both ends point at sectionS, so it is used twice.
        EXPECT_EQ(sectionS.GetUseCount(), 2);
        EXPECT_EQ(material.GetUseCount(), 1);
        EXPECT_EQ(start.GetMemberCount(), 1u);
        EXPECT_EQ(end.GetMemberCount(), 1u);
        EXPECT_TRUE(m->GetActive());
        EXPECT_FALSE(m->GetSelected());
        EXPECT_EQ(m->GetSystem(), static_cast<IQSystem*>(&sys));
        EXPECT_EQ(m->GetStartNode(), static_cast<IQNode*>(&start));
    }
    // Leaving the scope destroys the member, which drops every count back to zero.
    EXPECT_EQ(sectionS.GetUseCount(), 0);
    EXPECT_EQ(material.GetUseCount(), 0);
    EXPECT_FALSE(start.HasMembers());
}

TEST_F(MemberData, ReplacingReferencesMovesCounts)
{
    auto m = Make();
    const int before = sys.GetModifiedCount();
    // Setting references the member already holds sends no notification.
    m->SetStartCrossSection(&sectionS);
    m->SetStartNode(&start);
    m->SetMaterial(&material);
    EXPECT_EQ(sys.GetModifiedCount(), before);
    m->SetEndCrossSection(&sectionE);
    // Moving the end section shifts one use from sectionS to sectionE.
    EXPECT_EQ(sectionS.GetUseCount(), 1);
    EXPECT_EQ(sectionE.GetUseCount(), 1);
    CNode other(&sys, 2, "3", 0.0, 4.0);
    m->SetEndNode(&other);
    EXPECT_FALSE(end.HasMembers());
    EXPECT_EQ(other.GetMemberCount(), 1u);
    // Only the section change and the node change notified, which gives two notifications.
    EXPECT_EQ(sys.GetModifiedCount(), before + 2);
    m->SetEndNode(&end);  // give the node back before it goes
}

TEST_F(MemberData, LengthAndAngleFollowTheNodes)
{
    end.SetX(3.0);
    end.SetZ(-4.0);  // z downwards: the end lies 4 m higher
    auto m = Make();
    EXPECT_DOUBLE_EQ(m->GetLength(), 5.0);
    // The angle is atan2(4, 3), with upward counted as positive.
    EXPECT_NEAR(m->GetAlphaY(), 0.9273, 1e-4);
    EXPECT_DOUBLE_EQ(m->GetAlphaY(), std::atan2(4.0, 3.0));
    end.SetX(0.0);
    end.SetZ(0.0);
    // Coincident nodes give a length of zero and an angle of zero.
    EXPECT_EQ(m->GetLength(), 0.0);
    EXPECT_EQ(m->GetAlphaY(), 0.0);
}

// The length holds across the whole number range: squaring the coordinate
// differences would overflow from about 1.3e154 and vanish below 1e-154.
TEST_F(MemberData, LengthHoldsAtTheEdgesOfTheNumberRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        double x0, z0, x1, z1, length;
    };
    const Row rows[] = {
        {0.0, 0.0, 3.0, -4.0, 5.0},
        {0.0, 0.0, 1e300, 0.0, 1e300},
        {-1e300, 0.0, 1e300, 0.0, 2e300},
        {0.0, 0.0, std::ldexp(3.0, 997), std::ldexp(4.0, 997), std::ldexp(5.0, 997)},
        {0.0, 1e200, 0.0, -1e200, 2e200},
        {0.0, 0.0, 1e-310, 0.0, 1e-310},
        {0.0, 0.0, std::ldexp(3.0, -1040), std::ldexp(-4.0, -1040), std::ldexp(5.0, -1040)},
        {0.0, 0.0, 1e-160, 1e-160, std::sqrt(2.0) * 1e-160},
        // The difference itself leaves the range: no finite length exists.
        {1e308, 0.0, -1e308, 0.0, inf},
    };
    auto m = Make();
    for (const Row& r : rows)
    {
        start.SetX(r.x0);
        start.SetZ(r.z0);
        end.SetX(r.x1);
        end.SetZ(r.z1);
        // The same member reads the moved nodes on each row, so its length follows the node
        // coordinates without being rebuilt.
        EXPECT_DOUBLE_EQ(m->GetLength(), r.length) << r.x0 << ' ' << r.z0 << ' ' << r.x1 << ' ' << r.z1;
    }
    start.SetX(0.0);
    start.SetZ(0.0);
}

TEST_F(MemberData, SettersNotifyOnlyOnChange)
{
    auto m = Make();
    const int before = sys.GetModifiedCount();
    m->SetName("X");
    m->SetIndex(7);
    m->SetIyReduction(1.0);
    m->SetStartEccentricity(CdPoint());
    m->SetBeddingEndZ(0.0);
    m->SetCable(false);
    // Each of these values equals the one already held, so none of them notifies.
    EXPECT_EQ(sys.GetModifiedCount(), before);
    m->SetIyReduction(0.8);
    m->SetStartEccentricity(CdPoint(0.1, 0.0));
    m->SetBeddingEndZ(5000.0);
    m->SetCable(true);
    m->SetCableLength(6.1);
    m->SetPartsNumber(4);
    m->SetOnElasticFoundation(true);
    // Seven changed values give seven notifications.
    EXPECT_EQ(sys.GetModifiedCount(), before + 7);
    EXPECT_EQ(m->GetBeddingEndZ(), 5000.0);
    EXPECT_EQ(m->GetStartEccentricity(), CdPoint(0.1, 0.0));
}

TEST_F(MemberData, ActiveFlagChangeMakesResultsStale)
{
    auto m = Make();
    const int before = sys.GetModifiedCount();
    m->SetActive(true);
    // Activating an already active member sends nothing, while Deactivate changes the flag and
    // notifies once.
    EXPECT_EQ(sys.GetModifiedCount(), before);
    m->Deactivate();
    EXPECT_FALSE(m->GetActive());
    EXPECT_EQ(sys.GetModifiedCount(), before + 1);
}

TEST_F(MemberData, LoadReferencesAndEmbeddedDesignInput)
{
    auto m = Make();
    EXPECT_FALSE(m->IsUsed());
    m->AddLoadRef();
    EXPECT_TRUE(m->IsLoaded());
    m->RemoveLoadRef();
    // Removing the only load reference makes the member unused again.
    EXPECT_FALSE(m->IsUsed());
    // The interface pointer and the embedded object are one and the same object.
    EXPECT_EQ(m->GetDesignMProp(), static_cast<IQDesignMProp*>(&m->GetDesignMPropObj()));
    EXPECT_EQ(m->GetOENB4200MProp()->GetBucklingFactorY(), 1.0);
    // The default buckling factors differ: 1 about y and 0 about z.
    EXPECT_EQ(m->GetOENB4200MProp()->GetBucklingFactorZ(), 0.0);
    const int before = sys.GetModifiedCount();
    m->GetOENB4200MPropObj().SetGammaC(1.5);  // same value still marks the structure
    EXPECT_EQ(sys.GetModifiedCount(), before + 1);
}
