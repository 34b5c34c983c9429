// The finishing steps of a concrete member design on hand-made samples:
// the member's status names the most severe failure wherever it lies, the
// buckling completion leaves a failed member alone, and the governing
// combinations of a group are those of the largest reinforcement.

#include <gtest/gtest.h>

#include "design/oenb4700/CalcOENB4200Steps.h"
#include "design/oenb4700/OENB4200MR1.h"

namespace
{
// One sample's bending and shear states and its top, bottom and shear areas. Brace lists such as
// {0, 0, 2.0, 1.0, 3.0} fill the members in declaration order, and trailing members that are left
// out keep their defaults.
struct SSample
{
    int stateMN = kOenBendDesigned;
    int stateQ = kOenShearDesigned;
    double asTop = 0.0, asBottom = 0.0, asShear = 0.0;
};

// Builds a member result from scratch. It calls Init, sets the status to 0, then creates one heap
// sample per entry at x = 0, 1, 2 … m and hands it to AddSample. Tests that call Fill twice on one
// object rely on this reset. MR::SampleType lets the same helper serve both COENB4200MR1 and
// COENB4200MR2.
template <class MR> void Fill(MR& r, std::initializer_list<SSample> samples)
{
    r.Init();
    r.SetStatus(0);
    double x = 0.0;
    for (const SSample& s : samples)
    {
        auto* sample = new typename MR::SampleType;
        sample->SetX(x);
        x += 1.0;
        sample->SetStateMN(s.stateMN);
        sample->SetStateQ(s.stateQ);
        sample->SetAsTop(s.asTop);
        sample->SetAsBottom(s.asBottom);
        sample->SetAsShear(s.asShear);
        r.AddSample(sample);
    }
}

// Marks both buckling directions as not performed, so a test can switch on only the Y direction
// with the state or areas it needs.
void NotPerformed(COENB4200MR1& r)
{
    r.GetBuckleYObj().SetStateMN(kOenBendNotPerformed);
    r.GetBuckleZObj().SetStateMN(kOenBendNotPerformed);
}
} // namespace

struct SStatusCase
{
    const char* name;
    std::vector<SSample> samples;
    int buckleYState;
    int expected;
};

TEST(OENB4200Steps, FirstOrderStatusIsTheMostSevereFailure)
{
    const SSample ok{kOenBendDesigned, kOenShearDesigned, 2.0, 1.0, 3.0};
    const SSample tooMuch{kOenBendMaximumExceeded, kOenShearDesigned, 90.0, 0.0, 0.0};
    const SSample noEquilibrium{kOenBendNoEquilibrium, kOenShearDesigned, 0.0, 0.0, 0.0};
    const SSample shear{kOenBendDesigned, kOenShearTooSmall, 1.0, 1.0, 0.0};
    // The expected status follows severity, not sample order. No equilibrium outranks an exceeded
    // maximum even when it comes later. A sample's exceeded maximum outranks slender buckling.
    // Buckling without equilibrium outranks a sample's maximum.
    const std::vector<SStatusCase> cases = {
        {"all designed", {ok, ok}, kOenBendNotPerformed, kOenR1Designed},
        {"no equilibrium after maximum", {ok, tooMuch, noEquilibrium}, kOenBendNotPerformed, kOenR1NoEquilibrium},
        {"maximum after shear", {shear, tooMuch}, kOenBendNotPerformed, kOenR1MaximumExceeded},
        {"shear then slender buckling", {shear, ok}, kOenBendTooSlender, kOenR1TooSlender},
        {"maximum, then slender buckling", {tooMuch, ok}, kOenBendTooSlender, kOenR1MaximumExceeded},
        {"buckling without equilibrium over a sample's maximum", {tooMuch}, kOenBendNoEquilibrium,
         kOenR1NoEquilibrium},
    };
    for (const SStatusCase& c : cases)
    {
        COENB4200MR1 r;
        // An empty list only resets the result. The samples are then added by hand with x left
        // unset and only the top area given.
        Fill(r, {});
        for (const SSample& s : c.samples)
        {
            auto* sample = new COENB4200SampleR1;
            sample->SetStateMN(s.stateMN);
            sample->SetStateQ(s.stateQ);
            sample->SetAsTop(s.asTop);
            r.AddSample(sample);
        }
        NotPerformed(r);
        r.GetBuckleYObj().SetStateMN(c.buckleYState);
        CCalcOENB4200Steps::SummariseMemberResult(r);
        EXPECT_EQ(r.GetStatus(), c.expected) << c.name;
    }
}

TEST(OENB4200Steps, SecondOrderStatusIsTheMostSevereFailure)
{
    COENB4200MR2 r;
    // The no-equilibrium sample comes last, after an exceeded maximum and with slender buckling
    // present, yet it still decides the status.
    Fill(r, {{kOenBendMaximumExceeded}, {kOenBendDesigned}, {kOenBendNoEquilibrium}});
    r.GetBuckleObj().SetStateMN(kOenBendTooSlender);
    CCalcOENB4200Steps::SummariseMemberResult(r);
    EXPECT_EQ(r.GetStatus(), kOenR2NoEquilibrium);

    Fill(r, {{kOenBendDesigned, kOenShearTooSmall, 1.0}});
    r.GetBuckleObj().SetStateMN(kOenBendTooSlender);
    CCalcOENB4200Steps::SummariseMemberResult(r);
    EXPECT_EQ(r.GetStatus(), kOenR2TooSlender) << "second order knows no shear failure";
}

TEST(OENB4200Steps, SummaryTakesTheLargestValuesAndBucklingGoverns)
{
    COENB4200MR1 r;
    // Worked maxima: tops 2, 4 and 1 against buckling 5 give 5; bottoms 1, 0.5 and 6 against
    // buckling 5 give 6; shear 3, 1 and 2 give 3. Buckling counts as governing even though the
    // bottom maximum comes from a sample.
    Fill(r, {{0, 0, 2.0, 1.0, 3.0}, {0, 0, 4.0, 0.5, 1.0}, {0, 0, 1.0, 6.0, 2.0}});
    NotPerformed(r);
    r.GetBuckleYObj().SetStateMN(kOenBendDesigned);
    r.GetBuckleYObj().SetAsTop(5.0);
    r.GetBuckleYObj().SetAsBottom(5.0);
    CCalcOENB4200Steps::SummariseMemberResult(r);
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.GetMaxAsTop(), 5.0);
    EXPECT_EQ(r.GetMaxAsBottom(), 6.0);
    EXPECT_EQ(r.GetMaxAsShear(), 3.0);
    EXPECT_TRUE(r.IsBucklingGoverning());
}

TEST(OENB4200Steps, BucklingCompletionSkipsAFailedMember)
{
    COENB4200MR1 r;
    // The second sample exceeds its maximum, so the member fails before the buckling completion
    // runs.
    Fill(r, {{0, 0, 3.0, 2.0}, {kOenBendMaximumExceeded, 0, 80.0, 0.0}});
    NotPerformed(r);
    r.GetBuckleYObj().SetStateMN(kOenBendDesigned);
    r.GetBuckleYObj().SetAsBottom(4.0);
    CCalcOENB4200Steps::SummariseMemberResult(r);
    ASSERT_EQ(r.GetStatus(), kOenR1MaximumExceeded);
    const double top = r.GetMaxAsTop();
    CCalcOENB4200Steps::CompleteBucklingY(r, false);
    EXPECT_EQ(r.GetStatus(), kOenR1MaximumExceeded) << "the completion does not change the status";
    EXPECT_EQ(r.GetBuckleY()->GetAsTop(), 0.0);
    EXPECT_EQ(r.GetMaxAsTop(), top);

    // A designed member gets the samples' largest on the empty face.
    Fill(r, {{0, 0, 3.0, 2.0}, {0, 0, 1.0, 0.5}});
    NotPerformed(r);
    r.GetBuckleYObj().SetStateMN(kOenBendDesigned);
    r.GetBuckleYObj().SetAsBottom(4.0);
    CCalcOENB4200Steps::SummariseMemberResult(r);
    CCalcOENB4200Steps::CompleteBucklingY(r, false);
    // The samples' tops are 3 and 1, so the empty buckling top takes 3; the bottom of 4 given to
    // the buckling result stays as it was.
    EXPECT_EQ(r.GetBuckleY()->GetAsTop(), 3.0);
    EXPECT_EQ(r.GetMaxAsTop(), 3.0);
    EXPECT_EQ(r.GetBuckleY()->GetAsBottom(), 4.0);
}

TEST(OENB4200Steps, GroupGoverningCombinationIsTheMaximum)
{
    COENB4200MR1 t, b;
    // The largest top reinforcement lies in the middle; the last sample is
    // not below its predecessor but smaller than the maximum.
    Fill(t, {{0, 0, 1.0, 0, 1.0}, {0, 0, 5.0, 0, 0.5}, {0, 0, 2.0, 0, 4.0}, {0, 0, 2.0, 0, 4.0}});
    Fill(b, {{0, 0, 0, 3.0}, {0, 0, 0, 1.0}, {0, 0, 0, 2.0}, {0, 0, 0, 2.5}});
    // Bending extremes per sample. Expected: t's top maximum of 5.0 lies at sample 1, giving case
    // 1 and extreme 5. b's bottom maximum of 3.0 lies at sample 0, giving case 0 and extreme 2.
    const int extremes[] = {2, 5, 0, 3};
    for (int i = 0; i < 4; ++i)
    {
        for (COENB4200MR1* r : {&t, &b})
        {
            // Each sample's case number equals its index, so the expected governing index names
            // the sample that won.
            r->GetSampleObj(i)->SetBendingCase(i);
            r->GetSampleObj(i)->SetBendingExtreme(extremes[i]);
            r->GetSampleObj(i)->SetShearCase(i);
            // Even samples get shear extreme 4. t's shear maximum of 4.0 appears at samples 2 and
            // 3, so the first of them gives case 2 and extreme 4.
            r->GetSampleObj(i)->SetShearExtreme(i % 2 ? 1 : 4);
        }
    }
    CCalcOENB4200Steps::SetGoverningCombinations(t, b);
    EXPECT_EQ(t.GetGovIndex1(), 1);
    EXPECT_EQ(t.GetGovIndex3(), 5);
    EXPECT_EQ(t.GetGovIndex2(), 2) << "first of two equal shear maxima";
    EXPECT_EQ(t.GetGovIndex4(), 4);
    EXPECT_EQ(b.GetGovIndex1(), 0);
    EXPECT_EQ(b.GetGovIndex3(), 2);
}

TEST(OENB4200Steps, TrimEndsAndShiftLengths)
{
    COENB4200MR1 r;
    // The first sample reports that the minimum governs. After trimming, its top of 1.0 is
    // expected to drop to 0 while its bottom stays at 1.0.
    Fill(r, {{kOenBendMinimumGoverns, 0, 1.0, 1.0}, {0, 0, 0.0, 2.0}, {0, 0, 3.0, 2.0}});
    CCalcOENB4200Steps::TrimMemberEnds(r);
    EXPECT_EQ(r.GetSample(0)->GetAsTop(), 0.0);
    EXPECT_EQ(r.GetSample(0)->GetAsBottom(), 1.0);

    // With a shift of 0.4 m per sample, samples 1 and 2 move by −0.4. Sample 0 sits at x = 0 and
    // cannot move before the member start.
    for (int i = 0; i < 3; ++i)
        r.GetSampleObj(i)->SetAv(0.4);
    r.SetMaxAsTop(3.0);
    r.SetMaxAsBottom(2.0);
    // Samples at 0, 1 and 2 m on a 2 m member: the top rises towards the end.
    CCalcOENB4200Steps::SetShiftLengths(2.0, r);
    EXPECT_DOUBLE_EQ(r.GetSample(1)->GetShiftTop(), -0.4);
    EXPECT_DOUBLE_EQ(r.GetSample(2)->GetShiftTop(), -0.4);
    EXPECT_DOUBLE_EQ(r.GetSample(0)->GetShiftTop(), 0.0) << "limited to the member start";
    EXPECT_DOUBLE_EQ(r.GetSample(0)->GetShiftBottom(), 0.0) << "limited to the member start";
    EXPECT_DOUBLE_EQ(r.GetSample(1)->GetShiftBottom(), -0.4);
}

TEST(OENB4200Steps, MergeGivesAPointOfOneCombinationOneReinforcement)
{
    COENB4200MR1 t, b;
    Fill(t, {{0, 0, 4.0, 1.0}, {0, 0, 2.0, 0.0}});
    Fill(b, {{0, 0, 3.0, 2.0}, {0, 0, 1.0, 5.0}});
    // Both first samples carry a moment of +10, so they merge and t's sample is expected to take
    // b's areas 3.0 and 2.0. The second samples have opposite signs, so t keeps its own top of
    // 2.0.
    t.GetSampleObj(0)->SetM(10.0);
    b.GetSampleObj(0)->SetM(10.0);
    t.GetSampleObj(1)->SetM(10.0);
    b.GetSampleObj(1)->SetM(-10.0);
    CCalcOENB4200Steps::MergeTopBottom(t, b);
    EXPECT_EQ(t.GetSample(0)->GetAsTop(), 3.0);
    EXPECT_EQ(t.GetSample(0)->GetAsBottom(), 2.0);
    EXPECT_EQ(t.GetSample(1)->GetAsTop(), 2.0) << "different combinations stay apart";
}
