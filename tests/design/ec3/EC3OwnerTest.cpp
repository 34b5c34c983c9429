// The design through the owners: stamps, reuse, invalid analysis, inactive
// members and the serviceability rule without a group.

#include <gtest/gtest.h>

#include "EC3Fixture.h"

using ec3test::SSpan;

// Builds a 6 m IPE 270 span under a uniform load of 12 and reads its design through the load case,
// its group and a superposition group. The tests cover a reused result, a new design after a
// property change, the statuses for invalid analyses and inactive members, skipping serviceability
// without a group, factor scaling, and a missing registered design.
struct SOwner : SSpan
{
    void SetUp() override
    {
        Build("IPE", " 270", 6.0);
        UniformLoad(12.0);
    }
};

TEST_F(SOwner, ResultIsReusedUntilInputOrLoadCaseChanges)
{
    const IQEC3MR1* first = lc->GetEC3MR1(0);
    ASSERT_EQ(first->GetStatus(), kEC3Designed);
    const DWORD stamp = first->GetStamp().GetNumber();
    // An unchanged second request keeps the stamp, so no new design runs.
    EXPECT_EQ(lc->GetEC3MR1(0)->GetStamp().GetNumber(), stamp) << "reused";
    EXPECT_TRUE(lc->GetEC3MPropAuto(0)->GetStamp().IsEqual(lc->GetTimeStamp()));

    const double before = first->GetLTUtilisation();
    // Setting the coefficient to 0.5 instead of taking buckling from the member shortens the
    // lateral-torsional length and lowers that utilisation.
    lc->GetEC3MPropAuto(0)->SetBucklingFromMember(false);
    lc->GetEC3MPropAuto(0)->SetBucklingCoeffLT(0.5);
    const IQEC3MR1* again = lc->GetEC3MR1(0);
    EXPECT_LT(again->GetLTUtilisation(), before) << "designed again with the shorter length";
}

TEST_F(SOwner, NoValidAnalysisGivesStatusTwo)
{
    // Without loads the analysis reports a nonzero status, so the member stays undesigned.
    lc->RemoveAllLoads();
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    EXPECT_EQ(lc->GetEC3MR1(0)->GetStatus(), kEC3NotDesigned);
}

TEST_F(SOwner, InactiveMemberIsReportedAsSuch)
{
    ASSERT_EQ(lc->GetEC3MR1(0)->GetStatus(), kEC3Designed);
    member->GetActive() = false;
    // Marking the case modified forces a new design that sees the inactive flag.
    lc->SetModified();
    const IQEC3MR1* r = lc->GetEC3MR1(0);
    EXPECT_EQ(r->GetStatus(), kEC3Inactive);
    EXPECT_EQ(r->GetMaxUtilisation(), 0.0);
    EXPECT_EQ(group->GetEC3MR1(0)->GetStatus(), kEC3Inactive);
}

TEST_F(SOwner, WithoutServiceabilityGroupTheCheckIsNotMade)
{
    const IQEC3MR1* r = lc->GetEC3MR1(0);
    EXPECT_FALSE(r->IsSlsChecked());
    EXPECT_EQ(r->GetSlsCombination(), 0);
    EXPECT_TRUE(r->IsFulfilled());
}

TEST_F(SOwner, SuperpositionGroupScalesTheUtilisations)
{
    auto* uls = new CSPGroup(&sys, "ULS", 0);
    sys.AddSPGroup(uls);
    // The factor 1.5 scales each utilisation linearly: 1.5 × 0.849 ≈ 1.27, which fails.
    uls->AddLCGroup(1.5, 0.0, group);
    const IQEC3MR1* r = uls->GetEC3MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), kEC3Designed);
    const IQEC3MR1* single = lc->GetEC3MR1(0);
    EXPECT_NEAR(r->GetMUtilisation(), 1.5 * single->GetMUtilisation(), 1e-9);
    EXPECT_NEAR(r->GetLTUtilisation(), 1.5 * single->GetLTUtilisation(), 1e-9);
    EXPECT_FALSE(r->IsFulfilled()) << "1.5 x 0.849 > 1";
    EXPECT_NE(r->GetLTRecord().GetSample(), kNoSample);
}

TEST_F(SOwner, UnregisteredDesignGivesNoResult)
{
    // Without a registered design no result comes back, while the properties still do.
    SetEC3Design(nullptr);
    EXPECT_EQ(lc->GetEC3MR1(0), nullptr);
    EXPECT_NE(lc->GetEC3MPropAuto(0), nullptr);
}
