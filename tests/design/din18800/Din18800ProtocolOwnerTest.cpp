// The protocol of a member designed through a load case and a load-case
// group of a whole structure: the summary names the group and load case of
// each governing combination.

#include <gtest/gtest.h>

#include <numbers>

#include "DinFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "design/din18800/Din18800Design.h"
#include "design/din18800/Din18800Protocol.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Support.h"
#include "results/SPGroupR1.h"

namespace
{
// Builds a 5 m IPE 240 member of St 37 on two supports, with one load-case group holding one load
// case of 14 kN/m.
struct ProtocolOwnerTest : ::testing::Test
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;

    void SetUp() override
    {
        RegisterDefaultAnalyses();
        RegisterDin18800Design();
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", 5.0, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        CCrossSection* cs = dintest::CatalogueSection(&sys, 0, "IPE", " 240").release();
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "St 37", "St 37", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        mat->SetFy(240000.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "S1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        // The group's name and the load case's name are the two names that the summary term has to
        // join.
        group = sys.AddLCGroup(new CLCGroup(&sys, "Ständig", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "Eigengewicht", 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddLTrapezML(
            new CLTrapezML(lc, 0, "q", member, 0, 0, 5.0, 0, 14.0, 14.0, 0, 0, std::numbers::pi / 2, true));
    }
    // Both registrations are global and are removed again, so that later tests start without them.
    void TearDown() override
    {
        SetDin18800Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};
} // namespace

TEST_F(ProtocolOwnerTest, GroupProtocolNamesTheCombinationOfEachCheck)
{
    const IQDin18800MR1* r = group->GetDin18800MR1(0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), kDinDesigned);
    // The group's envelope is what the summary asks for the combination of each governing check.
    IQSPMemberR1* envelope = group->GetR1()->GetSPMemberR1(0);
    const CString text = CDin18800Protocol().BuildGroupProtocol(*group->GetName(), member, envelope, r,
                                                                group->GetDin18800MPropAuto(0));
    // Find returns -1 when the text is absent, so ASSERT_GT with 0 also rules out a summary at the
    // very start; each later search starts at the summary, so only hits inside it count.
    const int summary = text.Find("Überlagerungsvorschrift der massgebenden Nachweise / ");
    ASSERT_GT(summary, 0);
    // The term is factor 1, then the group name and the load case name separated by a slash, each
    // preceded by its font switch.
    const char* term = "1*\\f0 \\fs18\\b0 Ständig/\\f0 \\fs18\\b0 Eigengewicht";
    EXPECT_GT(text.Find(term, summary), summary) << text.Mid(summary).GetString();
    EXPECT_GT(text.Find("\\ul Normalspannungsnachweis: \\ul0 ", summary), summary);
    EXPECT_GT(text.Find("\\ul Gebrauchstauglichkeitsnachweis:\\ul0 ", summary), summary);

    // The load case's own protocol has the same checks and no summary.
    const CString single = CDin18800Protocol().BuildLoadCaseProtocol(
        lc->GetName(), member, lc->GetR1(1.0)->GetMemberR1(0), lc->GetDin18800MR1(0), lc->GetDin18800MPropAuto(0));
    // The load case's own protocol has no summary, yet it still has the member head naming S1.
    EXPECT_EQ(single.Find("Überlagerungsvorschrift"), -1);
    EXPECT_NE(single.Find("Stab  \\f0 \\fs20\\b S1 / "), -1);
}
