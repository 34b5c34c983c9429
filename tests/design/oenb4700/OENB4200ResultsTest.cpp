// The concrete member results and their sets: initial states, Init, the
// ownership of samples and the sets' sizing.

#include <gtest/gtest.h>

#include "design/oenb4700/OENB4200R1.h"
#include "platform/core/Exception.h"

TEST(OENB4200Results, FreshResultsReportNotDesigned)
{
    COENB4200MR1 r1;
    EXPECT_EQ(r1.GetStatus(), kOenR1NotDesigned);
    EXPECT_EQ(r1.GetSampleCount(), 0);
    EXPECT_EQ(r1.GetSampleHead(), nullptr);
    // Both buckling objects of a fresh first-order result start with bending and shear not yet
    // designed.
    for (IQOENB4200BuckleR1* b : {r1.GetBuckleY(), r1.GetBuckleZ()})
    {
        EXPECT_EQ(b->GetStateMN(), kOenBendBuckleNotYet);
        EXPECT_EQ(b->GetStateQ(), kOenShearNotYet);
    }
    // A second-order result has a single buckling object, reached through GetBuckle.
    COENB4200MR2 r2;
    // Outside the second-order list: 0 to 6, 8, 9, 11 and 12 all mean something.
    for (int used : {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12})
        EXPECT_NE(r2.GetStatus(), used);
    EXPECT_EQ(r2.GetBuckle()->GetStateMN(), kOenBendBuckleNotYet);

    // A lone sample starts with neither bending nor shear designed and with no top reinforcement.
    COENB4200SampleR1 s;
    EXPECT_EQ(s.GetStateMN(), kOenBendSampleNotYet);
    EXPECT_EQ(s.GetStateQ(), kOenShearNotYet);
    EXPECT_EQ(s.GetAsTop(), 0.0);
}

TEST(OENB4200Results, InitClearsEverythingOfTheLastRun)
{
    COENB4200MR1 r;
    r.SetStatus(kOenR1Designed);
    for (int i = 0; i < 3; ++i)
    {
        // The samples are allocated here and handed to AddSample, and the test never deletes them;
        // after Init the count reads 0.
        auto* s = new COENB4200SampleR1;
        s->SetX(i);
        r.AddSample(s);
    }
    // These buckling values, the maximum top area, the bending case and the slenderness are set
    // only so that Init can be seen to clear them.
    r.GetBuckleYObj().SetShearAddAsTop(2.5);
    r.GetBuckleYObj().SetShearAddAsBottom(1.5);
    r.GetBuckleYObj().SetGoverningExtremeY(3);
    r.SetMaxAsTop(4.0);
    r.SetBendingCase(2);
    r.SetSlendernessY(40);
    ASSERT_EQ(r.GetSampleCount(), 3);
    // GetSample takes a zero-based index, so index 2 is the third sample, whose x was set to 2.
    EXPECT_EQ(r.GetSample(2)->GetX(), 2.0);

    r.Init();
    EXPECT_EQ(r.GetStatus(), kOenR1NotDesigned);
    EXPECT_EQ(r.GetSampleCount(), 0);
    EXPECT_EQ(r.GetBuckleY()->GetShearAddAsTop(), 0.0) << "an earlier run's additional reinforcement";
    EXPECT_EQ(r.GetBuckleY()->GetShearAddAsBottom(), 0.0);
    EXPECT_EQ(r.GetBuckleY()->GetGoverningExtremeY(), 0);
    EXPECT_EQ(r.GetBuckleY()->GetStateMN(), kOenBendBuckleNotYet);
    EXPECT_EQ(r.GetMaxAsTop(), 0.0);
    EXPECT_EQ(r.GetGovIndex1(), 0);
    EXPECT_EQ(r.GetSlendernessY(), 0.0);

    COENB4200MR2 r2;
    r2.SetStatus(kOenR2Designed);
    r2.Init();
    EXPECT_EQ(r2.GetStatus(), kOenR2NotDesigned) << "a result the run leaves alone shows no earlier outcome";
}

TEST(OENB4200Results, SamplesWalkByPositionBothWays)
{
    COENB4200MR2 r;
    for (int i = 0; i < 4; ++i)
    {
        auto* s = new COENB4200SampleR2;
        s->SetX(0.5 * i);
        r.AddSample(s);
    }
    std::vector<double> forward, backward;
    // GetNextSample returns the sample at p and moves p on, reaching null after the last one, so
    // the loop reads four samples; GetPrevSample walks the same way back from the tail.
    for (POSITION p = r.GetSampleHead(); p;)
        forward.push_back(r.GetNextSample(p)->GetX());
    for (POSITION p = r.GetSampleTail(); p;)
        backward.push_back(r.GetPrevSample(p)->GetX());
    EXPECT_EQ(forward, (std::vector<double>{0, 0.5, 1.0, 1.5}));
    EXPECT_EQ(backward, (std::vector<double>{1.5, 1.0, 0.5, 0}));
    EXPECT_EQ(r.GetSampleAt(r.GetSampleTail())->GetX(), 1.5);
    // A null position gives a null sample, not a throw.
    EXPECT_EQ(r.GetSampleAt(nullptr), nullptr);
}

TEST(OENB4200Results, SetsCreateOnDemandAndCheckTheIndex)
{
    COENB4200R1 set;
    EXPECT_EQ(set.GetSize(), 0);
    // At size 0 every index is out of range and throws CInvalidArgException; after SetSize(3) the
    // valid indices are 0 to 2, so 3 and -1 still throw.
    EXPECT_THROW(set.GetMemberResult(0), CInvalidArgException);
    set.SetSize(3);
    // The member result is made on first access, and the next call returns the same pointer.
    COENB4200MR1* a = set.GetMemberResult(1);
    EXPECT_EQ(set.GetMemberResult(1), a);
    EXPECT_EQ(a->GetStatus(), kOenR1NotDesigned);
    EXPECT_THROW(set.GetMemberResult(3), CInvalidArgException);
    EXPECT_THROW(set.GetMemberResult(-1), CInvalidArgException);
    EXPECT_EQ(set.GetHeaderWord(), 0);

    COENB4200SPR2 sp;
    sp.SetSize(2);
    EXPECT_EQ(sp.GetSize(), 2);
    // A top result and a bottom result share one index but are distinct objects.
    EXPECT_NE(sp.GetMemberResultTop(1), sp.GetMemberResultBottom(1));
    // RemoveAll drops the size back to 0, after which index 0 throws again.
    sp.RemoveAll();
    EXPECT_EQ(sp.GetSize(), 0);
    EXPECT_THROW(sp.GetMemberResultBottom(0), CInvalidArgException);

    CVTimeStamp owner;
    // A fresh set's stamp differs from a newly made stamp until SetStamp is given that stamp.
    EXPECT_FALSE(set.GetStamp().IsEqual(owner));
    set.SetStamp(owner);
    EXPECT_TRUE(set.GetStamp().IsEqual(owner));
}

// The catalogue's T sections, round bars and flat bars carry every value
// the concrete design needs, at 0 and 180 degrees.
#include "design/oenb4700/CalcOENB4200Steps.h"
#include "tests/design/din18800/DinFixture.h"

TEST(OENB4200Sections, CatalogueKindsCarryTheirValues)
{
    dintest::CBareSystem sys;
    const std::pair<const char*, const char*> profiles[] = {
        {"IPET", "  80"}, {"HEBT", " 300"}, {"Rundstahl", " 10"}, {"Flachstahl", " 20x5"}};
    // Each of the four catalogue profiles is taken at 0 and at pi, so eight sections in all must
    // pass HasSectionValues.
    for (const auto& [klasse, name] : profiles)
        for (double angle : {0.0, std::acos(-1.0)})
        {
            auto cs = dintest::CatalogueSection(&sys, 0, klasse, name, angle);
            EXPECT_TRUE(CCalcOENB4200Steps::HasSectionValues(*cs)) << klasse << name << " at " << angle;
        }
}
