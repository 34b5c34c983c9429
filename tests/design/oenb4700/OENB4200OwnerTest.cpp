// The concrete design reached through load cases and groups of a whole
// structure: the stamps, both orders, a group of one load case and the
// statuses of members that are not designed.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4700/CalcOENB4200Steps.h"
#include "design/oenb4700/OENB4200Design.h"
#include "design/oenb4700/OENB4200MR1.h"
#include "design/oenb4700/OENB4200Protocol.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "results/SPGroupR2.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/Exception.h"

namespace
{
// A concrete column-beam: a 30/60 rectangle between a pin and a roller,
// under a uniform load and an axial compression.
struct SConcreteModel
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;
    CNode* n0 = nullptr;
    CNode* n1 = nullptr;
    CCrossSection* cs = nullptr;
    CMaterial* mat = nullptr;

    static CCrossSection* Rectangle(CSystem* sys, int id, double b, double h, double angle = 0.0)
    {
        auto* s = new CCrossSection(sys, id, b * h, b * h * h * h / 12, "* RV", "30/60", 8, angle);
        s->SetIz(h * b * b * b / 12);
        s->SetIT(0.229 * h * b * b * b);
        s->SetWplY(b * h * h / 4);
        s->SetWplZ(h * b * b / 4);
        s->SetH(h);
        s->SetB(b);
        return s;
    }

    // `twin`: a second member between the same nodes.
    void Build(double length = 5.0, double q = 80.0, bool twin = true)
    {
        RegisterDefaultAnalyses();
        RegisterOENB4200Design();
        n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        n1 = new CNode(&sys, 1, "2", length, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        cs = Rectangle(&sys, 0, 0.3, 0.6);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, "Beton", "B 30", "OeNORM", "B4700", 3.0e7, 1.25e7, 1.0e-5, 25.0);
        mat->SetFck(30000.0);
        mat->SetFctm(2900.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 6, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        // A second member beside it keeps the structure sound when the
        // first is switched off.
        if (twin)
            sys.AddMember(new CMember(&sys, 1, "2", n0, n1, cs, cs, mat, 6, 1.0, CdPoint(), CdPoint(), true,
                                      false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddLTrapezML(
            new CLTrapezML(lc, 0, "q", member, 0, 0, length, 0, q, q, 0, 0, std::numbers::pi / 2, true));
        lc->AddConNL(new CConNL(lc, 0, "N", n1, -300.0, 0.0, 0.0));
    }
    void Release()
    {
        SetOENB4200Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};

struct SConcreteSpan : ::testing::Test, SConcreteModel
{
    void SetUp() override { Build(); }
    void TearDown() override { Release(); }
};

// The group's top-governing result carries the load case's top
// reinforcement and shear design, the bottom-governing one its bottom
// reinforcement; each is trimmed at the member ends on its own face only.
void ExpectSameFace(const COENB4200MR1& group, const COENB4200MR1& single, bool top)
{
    SCOPED_TRACE(top ? "top" : "bottom");
    ASSERT_EQ(group.GetStatus(), single.GetStatus());
    ASSERT_EQ(group.GetSampleCount(), single.GetSampleCount());
    if (top)
    {
        EXPECT_NEAR(group.GetMaxAsTop(), single.GetMaxAsTop(), kOenTol);
        EXPECT_NEAR(group.GetMaxAsShear(), single.GetMaxAsShear(), kOenTol);
    }
    else
        EXPECT_NEAR(group.GetMaxAsBottom(), single.GetMaxAsBottom(), kOenTol);
    for (int i = 0; i < single.GetSampleCount(); ++i)
    {
        const auto* g = group.GetSample(i);
        const auto* s = single.GetSample(i);
        EXPECT_NEAR(g->GetX(), s->GetX(), 1e-12);
        EXPECT_NEAR(g->GetM(), s->GetM(), 1e-9) << i;
        EXPECT_NEAR(top ? g->GetAsTop() : g->GetAsBottom(), top ? s->GetAsTop() : s->GetAsBottom(), kOenTol) << i;
        if (top)
        {
            EXPECT_NEAR(g->GetAsShear(), s->GetAsShear(), kOenTol) << i;
        }
        EXPECT_EQ(g->GetStateMN(), s->GetStateMN()) << i;
    }
}
} // namespace

TEST_F(SConcreteSpan, LoadCaseIsDesignedAndKeptUntilTheInputChanges)
{
    IQOENB4200MR1* r = lc->GetOENB4200MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), kOenR1Designed);
    EXPECT_EQ(r->GetSampleCount(), lc->GetR1(1.0)->GetMemberR1(0)->GetSampleCount());
    // Sagging moment: bottom reinforcement, the largest at mid-span.
    EXPECT_GT(r->GetMaxAsBottom(), 1.0);
    EXPECT_GT(r->GetMaxAsShear(), 0.0);
    EXPECT_EQ(r->GetBuckleY()->GetStateMN() == kOenBendNotPerformed, false) << "a compressed member buckles about y";
    EXPECT_EQ(r->GetBuckleZ()->GetStateMN(), kOenBendNotPerformed) << "factor z 0 by default";
    auto* concrete = static_cast<COENB4200MR1*>(r);
    EXPECT_TRUE(concrete->GetStamp().IsEqual(lc->GetTimeStamp()));

    // Current: the same result without a new run.
    const double bottom = r->GetMaxAsBottom();
    EXPECT_EQ(lc->GetOENB4200MR1(0), r);

    // The input belongs to the member; a change renews the stamps and the
    // next request designs anew.
    member->GetOENB4200MPropObj().SetGammaS(1.5);
    IQOENB4200MR1* again = lc->GetOENB4200MR1(0);
    ASSERT_EQ(again->GetStatus(), kOenR1Designed);
    EXPECT_GT(again->GetMaxAsBottom(), bottom * 1.2);
}

// A 4 m span under 40 kN/m and 300 kN compression: about y the compression
// acts between the kern and the bottom edge, with a moment the plain section
// does not quite carry; a little bottom steel at its strain limit balances
// it, for either buckling length.
TEST(SConcreteColumn, ABeamColumnBetweenKernAndEdgeIsDesignedAboutY)
{
    for (double beta : {1.0, 0.7})
    {
        SCOPED_TRACE(beta);
        SConcreteModel m;
        m.Build(4.0, 40.0, false);
        m.member->GetOENB4200MPropObj().SetBucklingFactorY(beta);
        IQOENB4200MR1* r = m.lc->GetOENB4200MR1(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetStatus(), kOenR1Designed);
        const IQOENB4200BuckleR1* y = r->GetBuckleY();
        EXPECT_NE(y->GetStateMN(), kOenBendNoEquilibrium);
        EXPECT_GT(y->GetAsBottom(), 0.0);
        m.Release();
    }
}

// A 5 m span under 80 kN/m and 300 kN compression, buckling-length factor y
// 1 (the default). The buckling design about y meets the largest moment
// (mid-span, with the bottom reinforcement it needs) and the centric
// combination of the supports (minimum reinforcement only).
struct SConcreteBeamColumn : ::testing::Test, SConcreteModel
{
    void SetUp() override { Build(5.0, 80.0, false); }
    void TearDown() override { Release(); }

    std::string LongProtocol()
    {
        COENB4200Utility writer;
        return writer.BuildLoadCaseProtocol("LF 1", member, lc->GetOENB4200MR1(0), member->GetOENB4200MProp())
            .GetString();
    }
};

// The bottom area of the largest moment governs the member; the forces and
// the eccentricity printed beside it are those of that combination.
TEST_F(SConcreteBeamColumn, BucklingAboutYShowsTheForcesOfItsGoverningArea)
{
    IQOENB4200MR1* r = lc->GetOENB4200MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenR1Designed);
    IQMemberR1* forces = lc->GetR1(1.0)->GetMemberR1(0);
    const double maxM = forces->GetMaxM(), minN = forces->GetMinN();
    ASSERT_GT(maxM, 200.0);
    ASSERT_LT(std::abs(forces->GetMinM()), 1e-6);
    const IQOENB4200BuckleR1* y = r->GetBuckleY();
    ASSERT_NE(y->GetStateMN(), kOenBendNotPerformed);
    double sampleBottom = 0.0;
    for (int i = 0; i < r->GetSampleCount(); ++i)
        sampleBottom = std::max(sampleBottom, r->GetSample(i)->GetAsBottom());
    ASSERT_TRUE(r->IsBucklingGoverning());
    EXPECT_GT(y->GetAsBottom(), sampleBottom);
    EXPECT_NEAR(r->GetMaxAsBottom(), y->GetAsBottom(), 1e-12);

    EXPECT_NEAR(y->GetM(), maxM, 1e-9);
    EXPECT_NEAR(y->GetN(), minN, 1e-9);
    EXPECT_NEAR(y->GetE0(), std::abs(maxM / minN), 1e-12);
    EXPECT_NEAR(y->GetETot(), y->GetE0() + y->GetEa() + y->GetE2(), 1e-12);

    const std::string text = LongProtocol();
    const auto block = text.find("Nachweis um die y-Achse / Nachweis am Stab");
    ASSERT_NE(block, std::string::npos);
    CString forcesLine;
    forcesLine.Format("M\\sub y\\nosupersub  =\\tab %9.2f", maxM);
    EXPECT_NE(text.find(forcesLine.GetString(), block), std::string::npos) << text.substr(block, 400);
    CString e0;
    e0.Format("\\sub 0,y\\nosupersub \\tab =\\tab %10.4f m", std::abs(maxM / minN));
    EXPECT_NE(text.find(e0.GetString()), std::string::npos);
}

// The centric combination asks the minimum of a compression member on each
// face, so the compressed top face of the beam carries steel in the buckling
// design while every sample point (a bending design) leaves it at 0.
TEST_F(SConcreteBeamColumn, BucklingAboutYKeepsTheMinimumOfACompressionMemberOnTheCompressedFace)
{
    IQOENB4200MR1* r = lc->GetOENB4200MR1(0);
    ASSERT_EQ(r->GetStatus(), kOenR1Designed);
    for (int i = 0; i < r->GetSampleCount(); ++i)
        EXPECT_LT(r->GetSample(i)->GetAsTop(), kOenTol) << i;
    const double minimum = 0.5 * 0.0028 * 0.3 * 0.6 * 1e4;  // cm2 per layer
    EXPECT_NEAR(r->GetBuckleY()->GetAsTop(), minimum, 1e-9);
    EXPECT_NEAR(r->GetMaxAsTop(), minimum, 1e-9);

    const std::string text = LongProtocol();
    const auto block = text.find("Nachweis um die y-Achse / Nachweis am Stab");
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(text.find("A\\sub So \\nosupersub \\tab =\\tab   2.52 cm", block), std::string::npos);
}

TEST_F(SConcreteSpan, SecondOrderResultIsDesigned)
{
    IQOENB4200MR2* r = lc->GetOENB4200MR2(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), kOenR2Designed);
    EXPECT_GT(r->GetSampleCount(), 1);
    EXPECT_GT(r->GetMaxAsBottom(), 1.0);
    EXPECT_EQ(r->GetSampleCount(), lc->GetR2(1.0)->GetMemberR2(0)->GetSampleCount());
}

TEST_F(SConcreteSpan, GroupOfOneLoadCaseEqualsTheLoadCase)
{
    const auto& single1 = *static_cast<COENB4200MR1*>(lc->GetOENB4200MR1(0));
    const auto& top1 = *static_cast<COENB4200MR1*>(group->GetOENB4200MR1(0));
    const auto& bottom1 = *static_cast<COENB4200MR1*>(group->GetOENB4200MR1B(0));
    ExpectSameFace(top1, single1, true);
    ExpectSameFace(bottom1, single1, false);
    // Each result keeps the buckling combination that needs most on its face.
    EXPECT_NEAR(top1.GetBuckleYObj().GetAsTop(), single1.GetBuckleYObj().GetAsTop(), kOenTol);
    EXPECT_NEAR(bottom1.GetBuckleYObj().GetAsBottom(), single1.GetBuckleYObj().GetAsBottom(), kOenTol);

    // The second-order envelope is linearised about the structure's
    // second-order state; without that state it is not valid and both
    // results say so.
    IQSPGroupR2* envelope2 = group->GetR2();
    ASSERT_NE(envelope2, nullptr);
    if (envelope2->GetStatus() != 0)
    {
        EXPECT_EQ(group->GetOENB4200MR2(0)->GetStatus(), kOenR2NoResults);
        EXPECT_EQ(group->GetOENB4200MR2B(0)->GetStatus(), kOenR2NoResults);
    }
    else
    {
        EXPECT_EQ(group->GetOENB4200MR2(0)->GetStatus(), kOenR2Designed);
        EXPECT_EQ(group->GetOENB4200MR2B(0)->GetStatus(), kOenR2Designed);
    }

    // The envelope references are sample indices.
    EXPECT_GE(top1.GetGovIndex1(), 0);
    EXPECT_LT(top1.GetGovIndex1(), top1.GetSampleCount());
    EXPECT_LT(bottom1.GetGovIndex1(), bottom1.GetSampleCount());
}

TEST_F(SConcreteSpan, GroupDesignRunsOnceForBothResults)
{
    IQOENB4200MR1* top = group->GetOENB4200MR1(0);
    auto* bottom = static_cast<COENB4200MR1*>(group->GetOENB4200MR1B(0));
    EXPECT_TRUE(bottom->GetStamp().IsEqual(group->GetTimeStamp()));
    EXPECT_EQ(group->GetOENB4200MR1(0), top);
}

struct SOwnerStatusCase
{
    const char* name;
    std::function<void(SConcreteModel&)> change;
    int r1, r2;
};

TEST(OENB4200Owner, MembersThatAreNotDesignedSayWhyInBothResults)
{
    const std::vector<SOwnerStatusCase> cases = {
        {"inactive", [](SConcreteModel& f) { f.member->GetActive() = false; }, kOenR1Inactive, kOenR2Inactive},
        {"steel", [](SConcreteModel& f) { f.mat->SetNormName("B4300"); }, kOenR1StandardNotDesignable,
         kOenR2StandardNotDesignable},
        {"turned", [](SConcreteModel& f) {
             CCrossSection* turned = SConcreteModel::Rectangle(&f.sys, 1, 0.3, 0.6, std::numbers::pi / 2);
             f.sys.AddCrossSection(turned);
             f.member->SetStartCrossSection(turned);
             f.member->SetEndCrossSection(turned);
         }, kOenR1Rotated, kOenR2Rotated},
        {"edge distances fill the section",
         [](SConcreteModel& f) {
             f.member->GetOENB4200MPropObj().SetEdgeDistTop(0.3);
             f.member->GetOENB4200MPropObj().SetEdgeDistBottom(0.3);
         },
         kOenR1SectionValuesMissing, kOenR2SectionValuesMissing},
    };
    for (const SOwnerStatusCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SConcreteModel f;
        f.Build();
        c.change(f);
        f.sys.SetModified();
        EXPECT_EQ(f.lc->GetOENB4200MR1(0)->GetStatus(), c.r1);
        EXPECT_EQ(f.lc->GetOENB4200MR2(0)->GetStatus(), c.r2);
        EXPECT_EQ(f.group->GetOENB4200MR1(0)->GetStatus(), c.r1) << "top as well as bottom";
        EXPECT_EQ(f.group->GetOENB4200MR1B(0)->GetStatus(), c.r1);
        EXPECT_EQ(f.lc->GetOENB4200MR1(0)->GetSampleCount(), 0);
        f.Release();
    }
}

TEST_F(SConcreteSpan, WithoutRegisteredDesignThereIsNoResult)
{
    SetOENB4200Design(nullptr);
    EXPECT_EQ(lc->GetOENB4200MR1(0), nullptr);
    EXPECT_EQ(group->GetOENB4200MR2B(0), nullptr);
    RegisterOENB4200Design();
    EXPECT_THROW(lc->GetOENB4200MR1(2), CInvalidArgException);
}
