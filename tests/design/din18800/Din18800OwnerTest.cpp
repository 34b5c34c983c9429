// The design reached through load cases and groups of a whole structure:
// the completion of the input, the stamps, and a group of one load case.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DinFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "design/din18800/Din18800Design.h"
#include "design/din18800/Din18800MR1.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/Support.h"
#include "tests/design/common/SpanSystem.h"

namespace
{
// A single span between a pin and a roller, of one catalogue section.
struct SSpan : ::testing::Test, spantest::SSpanSystem
{
    void Build(const char* klasse, const char* name, double l)
    {
        RegisterDefaultAnalyses();
        RegisterDin18800Design();
        BuildSpan(klasse, name, l, 0.0, [](CSystem* structure) {
            auto* m = new CMaterial(structure, 0, "St 37", "St 37", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
            m->SetFy(240000.0);
            return m;
        });
    }
    ~SSpan() override
    {
        SetDin18800Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};
} // namespace

TEST_F(SSpan, BeamInputIsCompletedAndDesigned)
{
    Build("IPE", " 240", 5.0);
    lc->AddLTrapezML(
        new CLTrapezML(lc, 0, "q", member, 0, 0, 5.0, 0, 14.0, 14.0, 0, 0, std::numbers::pi / 2, true));
    // A precondition: the load must give positive maximum moments, or the utilisations checked
    // below would describe another case.
    ASSERT_GT(lc->GetR1(1.0)->GetMemberR1(0)->GetMaxM(), 0.0) << "the load should give sagging moments";

    const IQDin18800MR1* r = lc->GetDin18800MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), 0);
    const IQDin18800MProp* in = lc->GetDin18800MPropAuto(0);
    // Completion writes the same moment coefficients for each of the indices 0, 2, 3 and 5.
    for (int k : {0, 2, 3, 5})
    {
        EXPECT_EQ(in->GetMomentCoeff1(k), 1.3);
        EXPECT_EQ(in->GetMomentCoeff2(k), 1.1);
        EXPECT_EQ(in->GetMomentCoeff5(k), 0.0);
        EXPECT_EQ(in->GetMomentCoeff6(k), 1.12);
    }
    EXPECT_EQ(in->GetGammaM(), 1.1);
    EXPECT_TRUE(in->IsHotRolled());
    EXPECT_TRUE(in->GetOption1());
    EXPECT_EQ(in->GetCurveY(), member->GetStartCrossSection()->GetBucklingAlphaY(false, false));
    EXPECT_NEAR(r->GetLtbUtil(), 0.881, 0.001);
    // With σR,d = 240000 / 1.1 ≈ 218182, a normal-stress utilisation of 0.618 means a governing
    // stress near 134800.
    EXPECT_NEAR(r->GetNormalStressUtil(), 0.618, 0.002);
    EXPECT_NEAR(r->GetSlsUtil(), 0.597, 0.002);
    // The check code is compared including its trailing blanks.
    EXPECT_EQ(r->GetCheckCode(), CString("BDK  "));

    // Current results are handed out again without a new design.
    EXPECT_EQ(lc->GetDin18800MR1(0), r);
    // The result carries the current stamp of the load case it was designed for.
    EXPECT_TRUE(r->GetStamp().IsEqual(lc->GetTimeStamp()));
}

TEST_F(SSpan, ChangesAndInactiveMembersAreDesignedAgain)
{
    Build("IPE", " 240", 5.0);
    auto* load =
        new CLTrapezML(lc, 0, "q", member, 0, 0, 5.0, 0, 14.0, 14.0, 0, 0, std::numbers::pi / 2, true);
    lc->AddLTrapezML(load);
    // The first-order results are linear in the load, so doubling both ordinates must double the
    // normal-stress utilisation; changing the load alone has to be enough to get a new design.
    const double before = lc->GetDin18800MR1(0)->GetNormalStressUtil();
    load->SetF1(28.0);
    load->SetF2(28.0);
    EXPECT_NEAR(lc->GetDin18800MR1(0)->GetNormalStressUtil(), 2 * before, 1e-9);

    // The member is switched off and the load case marked modified before the next request; the
    // inactive member then reports status 1.
    member->GetActive() = false;
    lc->SetModified();
    EXPECT_EQ(lc->GetDin18800MR1(0)->GetStatus(), 1);
    // With one member in the structure, index 1 is out of range and throws instead of returning
    // null.
    EXPECT_THROW(lc->GetDin18800MR1(1), CInvalidArgException);

    // A member added to the structure is designed on the next request.
    sys.AddMember(new CMember(&sys, 1, "2", n0, n1, member->GetStartCrossSection(),
                              member->GetStartCrossSection(), member->GetMaterial(), 4, 1.0, CdPoint(),
                              CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // Index 1 becomes valid once the second member is in the structure.
    const IQDin18800MR1* added = lc->GetDin18800MR1(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetStatus(), 0);
}

TEST_F(SSpan, GroupOfOneLoadCaseMatchesTheLoadCase)
{
    Build("HE-B", " 200", 4.0);
    // The nodal load of -1000 at n1 reaches the member as a buckling force of -1000, as asserted
    // below.
    lc->AddConNL(new CConNL(lc, 0, "N", n1, -1000.0, 0.0, 0.0));
    const IQDin18800MR1* single = lc->GetDin18800MR1(0);
    // The group holds only this load case, so its envelope must give the same utilisations to
    // within 1e-12.
    const IQDin18800MR1* grouped = group->GetDin18800MR1(0);
    ASSERT_EQ(single->GetStatus(), 0);
    ASSERT_EQ(grouped->GetStatus(), 0);
    ASSERT_NEAR(single->GetBucklingN(), -1000.0, 1e-6);
    EXPECT_NEAR(grouped->GetBucklingUtil(), single->GetBucklingUtil(), 1e-12);
    EXPECT_NEAR(grouped->GetBucklingUtilZ(), 0.930, 0.001);
    EXPECT_NEAR(grouped->GetLtbUtil(), single->GetLtbUtil(), 1e-12);
    EXPECT_NEAR(grouped->GetNormalStressUtil(), single->GetNormalStressUtil(), 1e-12);
    EXPECT_NEAR(grouped->GetWebSlendernessUtil(), single->GetWebSlendernessUtil(), 1e-12);
    EXPECT_NEAR(grouped->GetFlangeSlendernessUtil(), single->GetFlangeSlendernessUtil(), 1e-12);
    EXPECT_NEAR(grouped->GetMaxUtilisation(), single->GetMaxUtilisation(), 1e-12);
    // A designed group result names the sample at which buckling governs.
    EXPECT_NE(grouped->GetBucklingPos(), kNoSample);
}

TEST_F(SSpan, WithoutRegisteredDesignThereIsNoResult)
{
    Build("IPE", " 240", 5.0);
    // The design is removed after building, so both the load case and the group answer null
    // instead of a result.
    SetDin18800Design(nullptr);
    EXPECT_EQ(lc->GetDin18800MR1(0), nullptr);
    EXPECT_EQ(group->GetDin18800MR1(0), nullptr);
}

TEST_F(SSpan, CompletionTakesManufactureAndGammaMByItsRules)
{
    Build("IPE", " 240", 5.0);
    lc->AddLTrapezML(
        new CLTrapezML(lc, 0, "q", member, 0, 0, 5.0, 0, 14.0, 14.0, 0, 0, std::numbers::pi / 2, true));
    // EnsureDin18800MProp gives the editable input and GetDin18800MPropAuto its completed form;
    // the lambda re-reads the completed form after each change.
    CDin18800MProp* in = lc->EnsureDin18800MProp(0);
    auto complete = [this]() { return lc->GetDin18800MPropAuto(0); };

    // gamma-M of the member wins over gamma-M by standard
    member->GetDesignMPropObj().SetGammaM(1.15);
    EXPECT_EQ(complete()->GetGammaM(), 1.15);

    // With the member's own value switched off, γM is taken from the material's norm class: 1.1
    // for DIN here, 1.0 for OeNORM below.
    in->SetGammaMFromMember(false);
    EXPECT_EQ(complete()->GetGammaM(), 1.1); // norm class "DIN"
    member->GetMaterial()->SetNormClass("OeNORM");
    in->SetTransverseMoment(0.0); // a new stamp: complete again
    EXPECT_EQ(complete()->GetGammaM(), 1.0);

    // "kalt" in the profile class marks a cold-formed section; the search
    // is case-sensitive
    member->GetStartCrossSection()->SetProfileClass("Rohr kaltgefertigt");
    in->SetTransverseMoment(0.0);
    EXPECT_FALSE(complete()->IsHotRolled());
    // "Kaltprofil" begins with a capital K, so the case-sensitive search for "kalt" misses it and
    // the section counts as hot rolled.
    member->GetStartCrossSection()->SetProfileClass("Kaltprofil");
    in->SetTransverseMoment(0.0);
    EXPECT_TRUE(complete()->IsHotRolled());
}

TEST_F(SSpan, GroupInputIsCompletedPerSituation)
{
    Build("IPE", " 240", 5.0);
    lc->AddLTrapezML(
        new CLTrapezML(lc, 0, "q", member, 0, 0, 5.0, 0, 14.0, 14.0, 0, 0, std::numbers::pi / 2, true));
    // Group input is completed for each situation with the same coefficients as the load case
    // gets.
    const IQDin18800MProp* in = group->GetDin18800MPropAuto(0);
    for (int k : {0, 2, 3, 5})
    {
        EXPECT_EQ(in->GetMomentCoeff1(k), 1.3) << k;
        EXPECT_EQ(in->GetMomentCoeff6(k), 1.12) << k;
    }
    const IQDin18800MR1* r = group->GetDin18800MR1(0);
    ASSERT_EQ(r->GetStatus(), 0);
    // With only one load case in the group, the group's lateral-torsional check must equal the
    // load case's.
    EXPECT_NEAR(r->GetLtbUtil(), lc->GetDin18800MR1(0)->GetLtbUtil(), 1e-12);
    EXPECT_NE(r->GetLtbPos(), kNoSample);
}

TEST_F(SSpan, SuperpositionGroupScalesTheStresses)
{
    Build("IPE", " 240", 5.0);
    lc->AddLTrapezML(
        new CLTrapezML(lc, 0, "q", member, 0, 0, 5.0, 0, 14.0, 14.0, 0, 0, std::numbers::pi / 2, true));
    // The superposition group applies factor 1.5 to the load-case group; since the results are
    // linear, each stress and deflection utilisation is 1.5 times that of the load case.
    auto* combination = new CSPGroup(&sys, "ULS", 0);
    sys.AddSPGroup(combination);
    combination->AddLCGroup(1.5, 0.0, group);
    const IQDin18800MR1* r = combination->GetDin18800MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), 0);
    const IQDin18800MR1* single = lc->GetDin18800MR1(0);
    EXPECT_NEAR(r->GetNormalStressUtil(), 1.5 * single->GetNormalStressUtil(), 1e-9);
    EXPECT_NEAR(r->GetShearStressUtil(), 1.5 * single->GetShearStressUtil(), 1e-9);
    EXPECT_NEAR(r->GetSlsUtil(), 1.5 * single->GetSlsUtil(), 1e-9);
    EXPECT_NE(r->GetNormalStressPos(), kNoSample);
}
