// The ÖNORM B 4100 design sheet on a live structure: a timber beam of a
// catalogue section, the system-data page's inputs written on focus loss,
// the deflection box, "Opti" over a small test class, the sheet's buttons,
// the result page's proposed file name, and both pages rendered for review.

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/IQOENB4100MR1.h"
#include "design/oenb4100/OENB4100Design.h"
#include "dialogs/DesignProfile.h"
#include "dialogs/OENB4100PropSheet.h"
#include "document/TKDoc.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/OENB4100MProp.h"
#include "model/Support.h"
#include "tests/dialogs/DesignSheetTestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <numbers>
#include <utility>
#include <vector>

namespace
{
// Span of the beam; the uniform load also runs from 0 to this length, and the buckling checks rely
// on it (2.5 × 4 gives 10, and 6 / 4 gives 1.5).
constexpr double kLength = 4.0;
// Profile class of the five sections written in SetUp; "Testholz 2" begins with this name, which
// the group test uses to show that groups match exactly.
const char* const kTestClass = "Testholz";

// The catalogue values of a solid rectangle b x h [cm]; without h and b
// when `withSize` is false (such a section cannot be designed).
std::vector<std::pair<std::string, double>> Rectangle(double b, double h, bool withSize = true)
{
    // For b = 10 and h = 24 this gives A = 240, Iy = 10·24³/12 = 11520, Iz = 24·10³/12 = 2000 and
    // IT = 4000.
    std::vector<std::pair<std::string, double>> v = {
        {"A", b * h}, {"Iy", b * h * h * h / 12}, {"Iz", h * b * b * b / 12}, {"IT", h * b * b * b / 6}};
    // Only h and b are scaled by ten, so 24 becomes 240; leaving them out is what makes " 5/10" a
    // profile the design refuses in the Opti test.
    if (withSize)
    {
        v.emplace_back("h", 10 * h);
        v.emplace_back("b", 10 * b);
    }
    return v;
}

// A simply supported timber beam "S3" of 4 m, "Holz: Nadel" S10, under a
// uniform load, in a document.
class OENB4100SheetTest : public DesignSheetTest
{
protected:
    // The base receives the OENB4100 registration and a callback that sets the design back to
    // null; the base class decides when each one runs.
    OENB4100SheetTest() : DesignSheetTest(RegisterOENB4100Design, [] { SetOENB4100Design(nullptr); }) {}

    // The base SetUp runs before anything is written, and the profiles must be in the catalogue
    // before Build looks them up by class and name.
    void SetUp() override
    {
        DesignSheetTest::SetUp();
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        // Smallest area first: one without a size, two too weak, one that
        // fits, one larger; and a class that begins with the test class.
        db.WriteProfile(CS_KIND_RV, kTestClass, " 5/10", 0, Rectangle(5, 10, false));
        // The areas are 50, 60, 72, 240 and 288, so a search by ascending area meets them in the
        // order they are written.
        db.WriteProfile(CS_KIND_RV, kTestClass, " 6/10", 0, Rectangle(6, 10));
        db.WriteProfile(CS_KIND_RV, kTestClass, " 6/12", 0, Rectangle(6, 12));
        db.WriteProfile(CS_KIND_RV, kTestClass, "10/24", 0, Rectangle(10, 24));
        db.WriteProfile(CS_KIND_RV, kTestClass, "12/24", 0, Rectangle(12, 24));
        // " 7/14" (area 98) is the only profile of "Testholz 2", so selecting that group has to
        // land on it.
        db.WriteProfile(CS_KIND_RV, "Testholz 2", " 7/14", 0, Rectangle(7, 14));
    }

    // Looks a profile up by class and name among the CS_KIND_RV sections, the kind SetUp wrote.
    SSectionRecord Profile(const char* profileClass, const char* name)
    {
        return CatalogueProfile(profileClass, name, CS_KIND_RV);
    }

    // Each call starts a new document, so a test can build again inside a loop; by default the
    // member gets the 12/24 profile and a load of 2.0.
    void Build(const char* name = "12/24", double q = 2.0, const char* profileClass = kTestClass)
    {
        NewDocument();
        auto* mat = new CMaterial(sys, sys->GetMaterialCount(), "Holz: Nadel", "S10", "OeNORM", "B4100", 1e7, 5e5,
                                  5e-6, 6.0);
        // A zero bending strength stops the design from running, and the Opti test relies on that
        // to get a member that is not designed.
        mat->SetSigB(10000.0);
        mat->SetSigZPar(7000.0);
        mat->SetSigDPar(8500.0);
        mat->SetTauQ(900.0);
        // A single span from node "1" to node "2" named "S3", the name each sheet is opened with.
        CMember* m = AddSpan(kLength, "1", "2", "S3", Section(Profile(profileClass, name)), mat);
        // Equal start and end values q, applied from 0 to kLength, make the load uniform over the
        // whole span.
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", m, 0, 0, kLength, 0, q, q, 0, 0, std::numbers::pi / 2, true));
        FinishDocument();
    }
    // The sheet writes its inputs into this object, and the tests read it back after each focus
    // change.
    COENB4100MProp* Input() const { return lc->GetOENB4100MPropAuto(0); }
    // The tests read this again after changing inputs and expect the values of a new design.
    const IQOENB4100MR1* Result() const { return lc->GetOENB4100MR1(0); }
    // The design outcome of the member with profile `name` of the test class.
    std::pair<int, double> DesignWith(const char* name)
    {
        // Puts the catalogue profile on member 0 and reads the result; status 0 is the outcome of
        // a profile that could be designed.
        ApplySectionToMember(*sys, 0, Profile(kTestClass, name), {});
        return {Result()->GetStatus(), Result()->GetMaxUtilisation()};
    }
};
} // namespace

TEST_F(OENB4100SheetTest, BucklingCoefficientAndLengthAreStoredOnFocusLoss)
{
    Build();
    // A compressive force, so that buckling is checked.
    lc->AddConNL(new CConNL(lc, 0, "N", sys->GetNodeAt(1), -20.0, 0.0, 0.0));
    // The buckling values start out taken from the member, so typing a coefficient must switch
    // this flag off.
    Input()->SetBucklingFromMember(true);
    // Slenderness scales with the coefficient, so with beta = 2.5 the new value is expected to be
    // lambdaBefore · 2.5 / betaBefore.
    const double lambdaBefore = Result()->GetLambdaY();
    const double betaBefore = Input()->GetBucklingCoeffY();
    // A zero slenderness would mean there is no buckling check, and the ratio compared below would
    // say nothing.
    ASSERT_GT(lambdaBefore, 0.0);
    COENB4100PropSheet sheet("S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // A decimal comma is accepted, but the value is stored only when focus leaves the field,
        // which the next line causes.
        d.Type(COENB4100ShortDlg::IDC_BETA_Y, "2,5");
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        EXPECT_EQ(Input()->GetBucklingCoeffY(), 2.5);
        EXPECT_FALSE(Input()->IsBucklingFromMember());
        // The buckling length follows the coefficient: 2.5 × 4 gives 10.
        EXPECT_EQ(Shown(d, COENB4100ShortDlg::IDC_LK_Y), QString("10"));
        // Designed again with the new coefficient.
        EXPECT_NEAR(Result()->GetLambdaY(), lambdaBefore * 2.5 / betaBefore, 1e-9);
        // A typed length works backwards: 6 / 4 gives a coefficient of 1.5, which is shown with a
        // decimal point.
        d.Type(COENB4100ShortDlg::IDC_LK_Y, "6");
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        EXPECT_EQ(Input()->GetBucklingCoeffY(), 1.5);
        EXPECT_EQ(Shown(d, COENB4100ShortDlg::IDC_BETA_Y), QString("1.5"));
        d.Click(IDOK);
    });
    // DoModal runs the scripted callback while the sheet is open, and the callback's OK click ends
    // it with IDOK.
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Problems gathers the failures the script met inside the dialog and is joined into the
    // failure message when it is not empty.
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(OENB4100SheetTest, FocusLossWithoutChangeKeepsTheStampAndRangesAreChecked)
{
    Build();
    (void)Result();
    COENB4100PropSheet sheet("S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Moving focus through the fields without typing must leave this stamp unchanged, which
        // shows that nothing was written.
        CVTimeStamp before;
        before.Assign(Input()->GetStamp());
        d.Focus(COENB4100ShortDlg::IDC_AREA_RATIO_1);
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        d.Focus(COENB4100ShortDlg::IDC_MZ);
        EXPECT_TRUE(Input()->GetStamp().IsEqual(before));
        // Area ratios of 0 and 1.2 are refused: the stored value stays 1.0, focus goes back to the
        // field, and each refusal raises one message box.
        for (const char* bad : {"0", "1.2"})
        {
            d.Type(COENB4100ShortDlg::IDC_AREA_RATIO_1, bad);
            d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
            EXPECT_EQ(Input()->GetAreaRatio1(), 1.0) << bad;
            EXPECT_EQ(d.FocusedId(), COENB4100ShortDlg::IDC_AREA_RATIO_1) << bad;
        }
        // 0.8 is in range and is stored; a value that differs from the standard ones clears the
        // standard-values flag.
        d.Type(COENB4100ShortDlg::IDC_AREA_RATIO_1, "0,8");
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        EXPECT_EQ(Input()->GetAreaRatio1(), 0.8);
        EXPECT_FALSE(Input()->IsStandardValues());
        // Any transverse moment, a negative one too.
        d.Type(COENB4100ShortDlg::IDC_MZ, "-1,5");
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        EXPECT_EQ(Input()->GetTransverseMoment(), -1.5);
        d.Click(IDCANCEL);
    });
    // One answer for each refused area ratio, which matches the two messages counted at the end.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.Messages().size(), 2);
}

TEST_F(OENB4100SheetTest, DeflectionLimitFromTheBoxAndTyped)
{
    Build();
    COENB4100PropSheet sheet("S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // A new member starts with a limit of 300, and the box shows the row whose text begins
        // with that number.
        ASSERT_EQ(Input()->GetDeflectionLimit(), 300.0);
        EXPECT_TRUE(Shown(d, COENB4100ShortDlg::IDC_DEFLECTION).startsWith("300 Tr"));
        // A typed number that matches no row is kept as it is and is no longer taken from the
        // member.
        d.Type(COENB4100ShortDlg::IDC_DEFLECTION, "250,5");
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        EXPECT_EQ(Input()->GetDeflectionLimit(), 250.5);
        EXPECT_FALSE(Input()->IsSlsFromMember());
        // A negative limit is refused with a message; the earlier 250.5 stays and focus goes back
        // to the box.
        d.Type(COENB4100ShortDlg::IDC_DEFLECTION, "-5");
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        EXPECT_EQ(Input()->GetDeflectionLimit(), 250.5);
        EXPECT_EQ(d.FocusedId(), COENB4100ShortDlg::IDC_DEFLECTION);
        // Typing the full text of the 300 row, rather than a bare number, sets that row's limit.
        d.Type(COENB4100ShortDlg::IDC_DEFLECTION,
               QString::fromUtf8("300 Tr\xc3\xa4ger (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)"));
        d.Focus(COENB4100ShortDlg::IDC_LOAD_SAFETY);
        EXPECT_EQ(Input()->GetDeflectionLimit(), 300.0);
        // Row 2 (roofs, 200) while the limit is 300: 200, shown as row 3.
        d.SelectComboItem(COENB4100ShortDlg::IDC_DEFLECTION, 2);
        EXPECT_EQ(Input()->GetDeflectionLimit(), 200.0);
        EXPECT_TRUE(Shown(d, COENB4100ShortDlg::IDC_DEFLECTION).startsWith(QString::fromUtf8("200 Tr\xc3\xa4ger")));
        d.Click(IDCANCEL);
    });
    // Only the negative value raises a message, so one answer is enough.
    script.AnswerMessageBox(IDOK);
    sheet.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("greater than zero"));
}

// Rows are found by exact value only: 275 lies between rows and 300.0000001 misses 300 by a tiny
// amount, so both give -1, and 200 maps to row 3, not row 2.
TEST(OENB4100DeflectionRows, ExactLimitsSelectTheirRow)
{
    EXPECT_EQ(OenDeflectionRow(100.0), 0);
    EXPECT_EQ(OenDeflectionRow(150.0), 1);
    EXPECT_EQ(OenDeflectionRow(200.0), 3);
    EXPECT_EQ(OenDeflectionRow(300.0), 4);
    EXPECT_EQ(OenDeflectionRow(275.0), -1);
    EXPECT_EQ(OenDeflectionRow(300.0000001), -1);
}

TEST_F(OENB4100SheetTest, OptiSkipsWhatCannotBeDesignedAndTakesTheLightestThatFits)
{
    Build();
    // The outcomes the search meets, smallest area first.
    const auto unsized = DesignWith(" 5/10");
    EXPECT_NE(unsized.first, 0);
    EXPECT_EQ(unsized.second, 0.0);
    // These two profiles are designed but exceed a utilisation of 1.
    for (const char* weak : {" 6/10", " 6/12"})
    {
        const auto o = DesignWith(weak);
        EXPECT_EQ(o.first, 0);
        EXPECT_GT(o.second, 1.0) << weak;
    }
    // 10/24 is the first profile by area whose utilisation stays at or below 1.
    const auto fits = DesignWith("10/24");
    EXPECT_EQ(fits.first, 0);
    EXPECT_LE(fits.second, 1.0);
    // The member goes back to the larger 12/24 before the sheet opens, so Opti has to move it down
    // to a lighter profile.
    ApplySectionToMember(*sys, 0, Profile(kTestClass, "12/24"), {});

    COENB4100PropSheet sheet("S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(Shown(d, COENB4100ShortDlg::IDC_NAME), QString("12/24"));
        d.Click(COENB4100ShortDlg::IDC_OPTI);
        EXPECT_EQ(Shown(d, COENB4100ShortDlg::IDC_NAME), QString("10/24"));
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_TRUE(script.Messages().isEmpty());
    // A section count that stays at 1 shows that the profile replaced the member's section rather
    // than adding a second one.
    EXPECT_EQ(ProfileName(), CString("10/24"));
    EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
}

TEST_F(OENB4100SheetTest, OptiKeepsTheSectionAndSaysSoWhenNothingFits)
{
    // In one pass the design runs but no profile carries the load of 40; in the other no design
    // runs at all; both must end with the same message and an unchanged section.
    for (const bool designable : {true, false})
    {
        Build("10/24", 40.0);
        if (!designable)
            sys->GetMaterialAt(0)->SetSigB(0.0); // no bending strength: no design runs
        // Marks the load case as changed, so the next result read reflects the altered material.
        lc->SetModified();
        ASSERT_EQ(Result()->GetStatus() == 0, designable);
        COENB4100PropSheet sheet("S3");
        sheet.InitForLoadCase(lc, 0, doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            d.Click(COENB4100ShortDlg::IDC_OPTI);
            EXPECT_EQ(Shown(d, COENB4100ShortDlg::IDC_NAME), QString("10/24"));
            EXPECT_EQ(ProfileName(), CString("10/24"));
            d.Click(IDOK);
        });
        // One answer for the message that no profile of the group fits.
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        ASSERT_EQ(script.Messages().size(), 1) << designable;
        EXPECT_TRUE(script.Messages()[0].startsWith("No profile of the group")) << designable;
        EXPECT_EQ(ProfileName(), CString("10/24"));
        EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
    }
}

TEST_F(OENB4100SheetTest, GroupsMatchExactlySoAClassThatPrefixesAnotherIsReachable)
{
    Build();
    COENB4100PropSheet sheet("S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // The group box lists profile classes, with the member's class selected at first.
        auto* groups = qobject_cast<QComboBox*>(d.Control(COENB4100ShortDlg::IDC_GROUP));
        ASSERT_NE(groups, nullptr);
        EXPECT_EQ(groups->currentText(), QString(kTestClass));
        // Both classes must appear as separate entries even though one name begins with the other.
        const int second = groups->findText("Testholz 2");
        ASSERT_GE(second, 0);
        EXPECT_GE(groups->findText(kTestClass), 0);
        // Choosing the other group puts its only profile, " 7/14", on the member at once, before
        // OK is clicked.
        d.SelectComboItem(COENB4100ShortDlg::IDC_GROUP, second);
        EXPECT_EQ(Shown(d, COENB4100ShortDlg::IDC_NAME), QString(" 7/14"));
        EXPECT_EQ(ProfileName(), CString(" 7/14"));
        EXPECT_EQ(Member()->GetStartCrossSection()->GetProfileClass(), CString("Testholz 2"));
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(OENB4100SheetTest, ButtonsDefaultButtonAndProposedFileNames)
{
    Build();
    struct Case
    {
        const char* path;
        const char* expected;
    };
    // The proposed name drops the extension and adds "_Stab_" and the member name:
    // "Daten/Halle.tkf" gives "Daten/Halle_Stab_S3", and an empty path leaves only "_Stab_S3".
    for (const Case c : {Case{"Daten/Halle.tkf", "Daten/Halle_Stab_S3"}, Case{"", "_Stab_S3"}})
    {
        doc->SetPathName(c.path);
        COENB4100PropSheet sheet("S3");
        sheet.InitForLoadCase(lc, 0, doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            // Page 0 must offer the design button and page 1 the save button.
            ExpectDesignSheetButtons(d, {{0, COENB4100ShortDlg::IDC_DESIGN}, {1, COENB4100ResultDlg::IDC_SAVE}});
            d.SelectTab(1);
            EXPECT_EQ(sheet.ResultPage().ProposedFileName(), CString(c.expected));
            ASSERT_NE(sheet.ResultPage().RichEdit(), nullptr);
            EXPECT_TRUE(sheet.ResultPage().RichEdit()->GetPlainText().Find("LF 1") >= 0);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

TEST_F(OENB4100SheetTest, NoSheetWithoutValidSectionForces)
{
    Build();
    // Removing a support leaves first-order results with a nonzero status, as asserted next, and
    // the sheet is then expected to give up.
    sys->RemoveSupport(1);
    lc->SetModified();
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    COENB4100PropSheet sheet("S3");
    sheet.InitForLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    // No dialog script is set here; DoModal must return 3 after exactly one message.
    EXPECT_EQ(sheet.DoModal(), 3);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith(QString::fromUtf8("Es gibt keine g\xc3\xbcltigen Schnittkr\xc3\xa4" "fte")));
}

TEST_F(OENB4100SheetTest, GroupSheetUsesTheEnvelope)
{
    Build();
    COENB4100PropSheet sheet("S3");
    // Opened for a group, the short page binds the envelope results and no single load-case
    // result.
    sheet.InitForLCGroup(group, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(sheet.ShortPage().Binding().MemberR1(), nullptr);
        EXPECT_NE(sheet.ShortPage().Binding().SPMemberR1(), nullptr);
        d.SelectTab(1);
        EXPECT_TRUE(sheet.ResultPage().RichEdit()->GetPlainText().Find("G") >= 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(OENB4100SheetTest, PagesRenderedForReview)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        // The language is set before Build, so the document and the sheet are both created in that
        // language.
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        Build("10/24");
        COENB4100PropSheet sheet("Bemessung nach \xc3\x96Norm B4100 f\xc3\xbcr Stab S3");
        sheet.InitForLoadCase(lc, 0, doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            // One file-name base is given per page, together with the language suffix.
            SaveSheetPages(d, {"oenb4100-sheet-281", "oenb4100-sheet-282"}, lang);
            d.Click(IDCANCEL);
        });
        sheet.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

TEST_F(OENB4100SheetTest, SectionValuesThatOverflowInTheProtocolShowNoNumberOnEitherPage)
{
    // Finite section values whose section moduli or moments of inertia
    // overflow in cm³ and cm⁴: the design refuses them, and neither the
    // short protocol on the first page nor the protocol on the second shows
    // "inf".
    struct Case
    {
        const char* what;
        // Pointer to the setter for the one value each case alters, called on the section below.
        void (CCrossSection::*set)(double);
        double value;
    };
    // 1e-310 is a subnormal double, finite but tiny, and 1e301 lies near the top of the double
    // range.
    const Case cases[] = {
        {"h 1e-310", &CCrossSection::SetH, 1e-310},
        {"b 1e-310", &CCrossSection::SetB, 1e-310},
        {"I_z 1e301", &CCrossSection::SetIz, 1e301},
    };
    for (const Case& c : cases)
    {
        Build();
        CCrossSection* cs = sys->GetCrossSectionAt(0);
        // The member must use section 0, because otherwise altering that section would not reach
        // the design.
        ASSERT_EQ(cs, Member()->GetStartCrossSection());
        (cs->*c.set)(c.value);
        // The design refuses these values with kOenValuesOutOfRange instead of producing a result.
        EXPECT_EQ(Result()->GetStatus(), kOenValuesOutOfRange) << c.what;
        COENB4100PropSheet sheet("S3");
        sheet.InitForLoadCase(lc, 0, doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            for (int page = 0; page < 2; ++page)
            {
                d.SelectTab(page);
                // Each page must show some text, so an empty list cannot pass the check below by
                // default.
                const QStringList texts = ShownTexts(d.Dialog().GetWidget());
                EXPECT_FALSE(texts.isEmpty());
                // The returned list of offending texts must be empty; when it is not, it is joined
                // into the failure message.
                const QStringList shown = NoNumbersShown(texts);
                EXPECT_TRUE(shown.isEmpty()) << c.what << " page " << page << ": "
                                             << shown.join(" | ").toStdString();
            }
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL) << c.what;
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}
