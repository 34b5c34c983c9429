// The design through its owners: reuse while stamps match, completion on
// every stamp change, groups with the load-duration class of each
// combination, nested groups, and the total Eurocode 5 superposition.

#include <gtest/gtest.h>

#include "EC5Fixture.h"
#include "results/SPGroupR1.h"

using ec5test::SSpan;
using ec5test::kC24;

struct SOwner : SSpan
{
    void SetUp() override
    {
        Build(kC24, "Kantholz", "10/20", 4.0, 2);
        UniformLoad(2.5);
    }
};

TEST_F(SOwner, ResultIsReusedUntilInputOrLoadCaseChanges)
{
    const IQEC5MR1* first = lc->GetEC5MR1(0);
    ASSERT_EQ(first->GetStatus(), kEC5Designed);
    const DWORD stamp = first->GetStamp().GetNumber();
    EXPECT_EQ(lc->GetEC5MR1(0)->GetStamp().GetNumber(), stamp) << "reused";
    // The completion stamps the input with the load case's own time stamp, and matching stamps let
    // later calls reuse the result.
    EXPECT_TRUE(lc->GetEC5MPropAuto(0)->GetStamp().IsEqual(lc->GetTimeStamp()));

    const double before = first->GetNormalRecord().utilisation;
    // Changing the input invalidates the stored result. The added moment about z raises the
    // normal-stress utilisation.
    lc->GetEC5MPropAuto(0)->SetTransverseMoment(0.5);
    const IQEC5MR1* again = lc->GetEC5MR1(0);
    EXPECT_GT(again->GetNormalRecord().utilisation, before) << "designed again with M_z";
}

TEST_F(SOwner, CompletionFollowsEveryChangeOfTheMember)
{
    ASSERT_DOUBLE_EQ(Input().GetGammaM(), 1.3);
    material->SetName("Holz: Brettschicht");
    // After a rename to a glulam name, the completed factors change only once the load case is
    // marked modified.
    lc->SetModified();
    EXPECT_DOUBLE_EQ(Input().GetGammaM(), 1.25) << "completed again, not only when created";
    EXPECT_DOUBLE_EQ(Input().GetShearStrength(), 2500.0);
}

TEST_F(SOwner, DeflectionLimitsComeFromTheMemberAtEachCompletion)
{
    // A limit set by hand does not survive the next completion; the member's design value replaces
    // it.
    Input().SetDeflectionLimitInst(500.0);
    lc->SetModified();
    EXPECT_DOUBLE_EQ(Input().GetDeflectionLimitInst(), member->GetDesignMProp()->GetDeflectionLimit1());
}

TEST_F(SOwner, ServiceClassChangeRedesigns)
{
    ASSERT_DOUBLE_EQ(Result().GetNormalRecord().place.kmod, 0.8);
    // k_mod for load-duration class 2 drops from 0.8 in service class 1 to 0.65 in service class
    // 3.
    sys.SetServiceClass(3);
    lc->SetModified();
    EXPECT_DOUBLE_EQ(Result().GetNormalRecord().place.kmod, 0.65);
}

TEST_F(SOwner, NoValidAnalysisGivesStatusTwo)
{
    // With no loads, the first-order analysis at factor 1.0 has a nonzero status, and the design
    // reports not designed.
    lc->RemoveAllLoads();
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    EXPECT_EQ(lc->GetEC5MR1(0)->GetStatus(), kEC5NotDesigned);
}

TEST_F(SOwner, UnregisteredDesignGivesNoResult)
{
    // Unregistering the design leaves no result, yet the input is still created. The fixture's
    // destructor clears the registration the same way.
    SetEC5Design(nullptr);
    EXPECT_EQ(lc->GetEC5MR1(0), nullptr);
    EXPECT_NE(lc->GetEC5MPropAuto(0), nullptr);
}

TEST_F(SOwner, LoadCaseGroupDesignsItsEnvelope)
{
    // Group "G" holds only LF 1 at factor 1, so its envelope gives the same utilisation as the
    // load case.
    const IQEC5MR1* r = group->GetEC5MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), kEC5Designed);
    EXPECT_NEAR(r->GetNormalRecord().utilisation, Result().GetNormalRecord().utilisation, 1e-9);
    EXPECT_EQ(r->GetNormalRecord().place.kled, 2);
    // Max N (0) carries the same moment as max M here and, offered last,
    // keeps the equal record.
    EXPECT_EQ(r->GetNormalRecord().place.extreme, kEC5MaxN);
}

// A beam clamped at its start: permanent load g (class 0) and short-term
// load q (class 3, variable). At the clamp the largest moment is that of g
// alone, in the span that of g + q.
struct SNested : SSpan
{
    CLCGroup* variable = nullptr;
    CSPGroup* inner = nullptr;
    CSPGroup* outer = nullptr;
    void SetUp() override
    {
        // Group "G" gets load-duration class 0, and the start is clamped.
        Build(kC24, "Kantholz", "10/20", 4.0, 0, true);
        UniformLoad(1.0);
        variable = sys.AddLCGroup(new CLCGroup(&sys, "Q", 1, 0, 3, 0.7, 0.5, 0.3));
        auto* q = new CLoadCase(&sys, variable, "LF 2", 1.0, false, false);
        variable->AddLoadCase(q);
        UniformLoad(q, 3.0);
        inner = new CSPGroup(&sys, "inner", 0);
        sys.AddSPGroup(inner);
        inner->AddLCGroup(1.35, 1.0, group);
        inner->AddLCGroup(1.5, 0.0, variable);
        outer = new CSPGroup(&sys, "outer", 0);
        sys.AddSPGroup(outer);
        // The outer group wraps the inner one, so each sample's class has to be traced through a
        // nested group.
        outer->AddSPGroup(1.0, inner);
    }
};

TEST_F(SNested, EachSampleTakesTheClassOfItsOwnCombination)
{
    IQSPGroupR1* r1 = outer->GetR1();
    ASSERT_EQ(r1->GetStatus(), 0);
    const IQSPMemberR1& env = *r1->GetSPMemberR1(0);
    const int extreme = env.GetExtremeSampleIndex(kEC5MaxM);
    // The sample of largest moment lies in the span, not at the clamp sample 0.
    ASSERT_GT(extreme, 0);
    EXPECT_EQ(CEC5LoadDuration::GetCombinationKLED(env, 0, kEC5MaxM, extreme), 3);
    // At the clamp the largest moment is g alone, class 0, while the smallest includes q and takes
    // class 3. Without a sample, the class is 0.
    EXPECT_EQ(CEC5LoadDuration::GetCombinationKLED(env, 0, kEC5MaxM, 0), 0) << "g alone at the clamp";
    EXPECT_EQ(CEC5LoadDuration::GetCombinationKLED(env, 0, kEC5MinM, 0), 3);
    EXPECT_EQ(CEC5LoadDuration::GetCombinationKLED(env, 0, kEC5MaxM, kNoSample), 0);

    const IQEC5MR1* r = outer->GetEC5MR1(0);
    ASSERT_EQ(r->GetStatus(), kEC5Designed);
    for (const SEC5NormalRecord* rec : {&r->GetNormalRecord()})
    {
        const int kled = CEC5LoadDuration::GetCombinationKLED(env, 0, rec->place.extreme, rec->place.sample);
        EXPECT_EQ(rec->place.kled, kled);
        EXPECT_DOUBLE_EQ(rec->place.kmod, CEC5LoadDuration::GetKmod(kled, 1));
        // f_m,y,d = k_mod · 24000 / 1.3 with k_h,y 1.0, so each record's strength follows the
        // class of its own combination.
        EXPECT_NEAR(rec->fmyd, rec->place.kmod * 24000.0 / 1.3, 1e-9);
    }
    const SEC5ShearRecord& s = r->GetShearRecord();
    EXPECT_EQ(s.place.kled, CEC5LoadDuration::GetCombinationKLED(env, 0, s.place.extreme, s.place.sample));
}

// Two ULS groups A (x1.35) and B (x1.5) as entries of the total Eurocode 5
// superposition "T", and an ordinary group of the same name.
struct STotal : SSpan
{
    CSPGroup* a = nullptr;
    CSPGroup* b = nullptr;
    CSPGroup* total = nullptr;
    CSPGroup* namesake = nullptr;
    void SetUp() override
    {
        Build(kC24, "Kantholz", "10/20", 4.0, 2);
        UniformLoad(2.5);
        a = AddGroup("A", 1.35);
        b = AddGroup("B", 1.5);
        namesake = AddGroup("T", 1.0);
        total = new CSPGroup(&sys, "T", 0);
        sys.AddSPGroup(total);
        total->AddSPGroup(1.0, a);
        total->AddSPGroup(1.0, b);
        // Index 3 is the second group named "T", added last. Marking it as the total leaves the
        // namesake at index 2 an ordinary group.
        sys.SetULSEC5TotalSPG(3);
    }
};

TEST_F(STotal, KeepsTheWorseEntryInEveryRecord)
{
    const IQEC5MR1* r = total->GetEC5MR1(0);
    ASSERT_EQ(r->GetStatus(), kEC5Designed);
    const IQEC5MR1* rb = b->GetEC5MR1(0);
    // B at 1.5 is worse than A at 1.35, so each of its records is taken over.
    EXPECT_NEAR(r->GetNormalRecord().utilisation, rb->GetNormalRecord().utilisation, 1e-12);
    EXPECT_NEAR(r->GetShearRecord().utilisation, rb->GetShearRecord().utilisation, 1e-12);
    EXPECT_NEAR(r->GetLTBUtilisation(), rb->GetLTBUtilisation(), 1e-12);
    // Entry 1 is B, the second entry of the total; in B's own result no entry applies, hence −1.
    EXPECT_EQ(r->GetNormalRecord().place.entry, 1);
    EXPECT_EQ(rb->GetNormalRecord().place.entry, -1);
    // Each entry is checked on its own: 1.5 times the load case, not 2.85 times it.
    EXPECT_NEAR(r->GetNormalRecord().utilisation, 1.5 * Result().GetNormalRecord().utilisation, 1e-9)
        << "not the envelope of the sum A + B";

    const IQSPMemberR1* own = total->GetR1()->GetSPMemberR1(0);
    // A place with an entry maps to that entry's envelope, and one with entry −1 maps to the
    // total's own envelope.
    EXPECT_EQ(EC5PlaceEnvelope(own, total, r->GetNormalRecord().place, 0), b->GetR1()->GetSPMemberR1(0));
    EXPECT_EQ(EC5PlaceEnvelope(own, total, rb->GetNormalRecord().place, 0), own);
}

TEST_F(STotal, NamesakeIsAnOrdinaryGroup)
{
    const IQEC5MR1* r = namesake->GetEC5MR1(0);
    ASSERT_EQ(r->GetStatus(), kEC5Designed);
    EXPECT_EQ(r->GetNormalRecord().place.entry, -1);
    EXPECT_NEAR(r->GetNormalRecord().utilisation, Result().GetNormalRecord().utilisation, 1e-9);
}

TEST_F(STotal, WithoutEntriesNothingIsDesigned)
{
    auto* empty = new CSPGroup(&sys, "E", 0);
    sys.AddSPGroup(empty);
    empty->AddLCGroup(1.0, 0.0, group);
    CEC5MR1 result;
    // The status is preset to designed so the test shows that the calculation overwrites it.
    result.SetStatus(kEC5Designed);
    CEC5MProp input;
    CEC5Completion::UpdateMPropFromSystem(input, sys, 0);
    // Index 4 is "E", which holds a load-case group but no group entries.
    sys.SetULSEC5TotalSPG(4);
    const IQSPMemberR1* env = empty->GetR1()->GetSPMemberR1(0);
    CCalcEC5 calc(sys, *empty, *member, *env, input, result);
    EXPECT_EQ(result.GetStatus(), kEC5NotDesigned) << "an old status 0 does not survive";
    EXPECT_EQ(result.GetMaxUtilisation(), 0.0);
}

TEST_F(SOwner, GroupResultIsReusedWhileStampsMatch)
{
    CSPGroup* uls = AddGroup("ULS", 1.35);
    ASSERT_EQ(group->GetEC5MR1(0)->GetStatus(), kEC5Designed);
    // Adding the ULS group leaves group "G"'s input stamp current, so its result is not designed
    // again.
    EXPECT_TRUE(group->GetEC5MPropAuto(0)->GetStamp().IsEqual(group->GetTimeStamp()))
        << "not completed again, so not designed again";
    ASSERT_EQ(uls->GetEC5MR1(0)->GetStatus(), kEC5Designed);
    EXPECT_TRUE(uls->GetEC5MPropAuto(0)->GetStamp().IsEqual(uls->GetTimeStamp()));
    const IQEC5MR1* first = uls->GetEC5MR1(0);
    // A second call returns the very same result object.
    EXPECT_EQ(uls->GetEC5MR1(0), first);
}
