// The member results a design binding hands its pages when the owner's
// results hold no entry for the member: a load case whose run made no
// member results, one whose member results were cleared after a valid run,
// a superposition group whose envelope was never made, and a member index
// beyond the structure. The binding answers null and "no member result",
// and a sheet bound to such an owner takes its no-results path.

#include "design/ec3/EC3Design.h"
#include "dialogs/EC3Binding.h"
#include "dialogs/BS4PropSheet.h"
#include "dialogs/Din18800PropSheet.h"
#include "dialogs/EC3PropSheet.h"
#include "dialogs/EC5PropSheet.h"
#include "dialogs/OENB4100PropSheet.h"
#include "dialogs/OENB4200PropSheet.h"
#include "loads/LTrapezML.h"
#include "loads/SPGroup.h"
#include "results/IQResultsR1.h"
#include "results/LoadCaseR1.h"
#include "tests/dialogs/DesignSheetTestSupport.h"

#include <cmath>

namespace
{
class DesignBindingTest : public DesignSheetTest
{
public:
    using DesignSheetTest::doc;
    using DesignSheetTest::lc;
    using DesignSheetTest::MemberIndex;

    DesignBindingTest() : DesignSheetTest(RegisterEC3Design, [] { SetEC3Design(nullptr); }) {}

    // A span of a catalogue IPE 270 under "LF 1", which carries a uniform
    // load when `loaded`; a superposition group "S" without entries.
    void Build(bool loaded)
    {
        NewDocument();
        auto* material = new CMaterial(sys, sys->GetMaterialCount(), "S 235", "S 235", "Eurocode", "EC3", 2.1e8,
                                       8.1e7, 1.2e-5, 78.5);
        CMember* member =
            AddSpan(6.0, "A", "B", "S1", Section(CatalogueProfile("IPE", " 270", CS_KIND_I)), material);
        if (loaded)
            lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", member, 0, 0, 6.0, 0, 10.0, 10.0, 0, 0, M_PI / 2, true));
        spGroup = new CSPGroup(sys, "S", 0);
        sys->AddSPGroup(spGroup);
        FinishDocument();
    }
    // A valid run of "LF 1" whose member results are gone afterwards, as a
    // run that fails while it makes them leaves them; the status stays 0.
    void ClearMemberResults()
    {
        auto* r1 = dynamic_cast<CLoadCaseR1*>(lc->GetR1(1.0));
        ASSERT_NE(r1, nullptr);
        ASSERT_EQ(r1->GetStatus(), 0);
        ASSERT_EQ(r1->GetMemberCount(), 1);
        r1->ClearResults();
        ASSERT_EQ(lc->GetR1(1.0)->GetMemberCount(), 0);
    }

    CSPGroup* spGroup = nullptr;
};

void ExpectNoMemberResult(const SEC3Binding& binding, const char* owner)
{
    ASSERT_TRUE(binding.IsBound()) << owner;
    EXPECT_NO_THROW(EXPECT_EQ(binding.MemberR1(), nullptr)) << owner;
    EXPECT_NO_THROW(EXPECT_EQ(binding.SPMemberR1(), nullptr)) << owner;
    EXPECT_NO_THROW(EXPECT_FALSE(binding.HasMemberResult())) << owner;
}
} // namespace

TEST_F(DesignBindingTest, OwnerWithoutTheMembersEntryGivesNoMemberResult)
{
    Build(false);
    ASSERT_EQ(lc->GetR1(1.0)->GetMemberCount(), 0);
    ExpectNoMemberResult(SEC3Binding::ForLoadCase(lc, 0), "load case without loads");
    ExpectNoMemberResult(SEC3Binding::ForSPGroup(spGroup, 0), "superposition group without entries");

    Build(true);
    ASSERT_EQ(lc->GetR1(1.0)->GetStatus(), 0);
    ExpectNoMemberResult(SEC3Binding::ForLoadCase(lc, 1), "member beyond the structure");
    ClearMemberResults();
    ExpectNoMemberResult(SEC3Binding::ForLoadCase(lc, 0), "load case whose member results were cleared");
}

namespace
{
// The sheet of one standard bound to "LF 1" of a fresh document, whose member
// results are gone before the sheet opens: it says there are no results and
// opens nothing.
template <class Sheet> void ExpectNoResultsPath(DesignBindingTest& t, const char* standard)
{
    SCOPED_TRACE(standard);
    t.Build(true);
    Sheet sheet("S1");
    sheet.SetLoadCase(t.lc, t.MemberIndex(), t.doc.get());
    t.ClearMemberResults();
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    EXPECT_NO_THROW(EXPECT_EQ(sheet.DoModalIfResults(), 3));
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith(QString::fromUtf8("Es gibt keine g\xc3\xbcltigen Schnittkr\xc3\xa4" "fte")))
        << script.Messages()[0].toStdString();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}
} // namespace

TEST_F(DesignBindingTest, SheetWhoseMemberResultIsGoneSaysThereAreNoResults)
{
    ExpectNoResultsPath<CDin18800PropSheet>(*this, "DIN 18800");
    ExpectNoResultsPath<CEC3PropSheet>(*this, "EC 3");
    ExpectNoResultsPath<CEC5PropSheet>(*this, "EC 5");
    ExpectNoResultsPath<COENB4100PropSheet>(*this, "B 4100");
    ExpectNoResultsPath<CBS4PropSheet>(*this, "BS4");
    ExpectNoResultsPath<COENB4200PropSheet>(*this, "B 4700");
}
