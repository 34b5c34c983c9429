// The DIN 18800 / ÖNORM B 4300 design sheet on a live structure: a tie of a
// catalogue IPE, its utilisation, the profile change and "Opt", the input
// and moment-coefficient pages, the result page with Save, the sheet's
// buttons, and the pages rendered for review.

#include "calc/FirstOrderAnalyses.h"
#include "design/din18800/Din18800Design.h"
#include "design/din18800/IQDin18800MR1.h"
#include "dialogs/DesignProfile.h"
#include "dialogs/Din18800PropSheet.h"
#include "dialogs/ProtocolRichEdit.h"
#include "document/TKDoc.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Din18800MProp.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Support.h"
#include "platform/ui/RecordingBackend.h"
#include "results/MemberR1.h"
#include "tests/design/din18800/DinFixture.h"
#include "tests/dialogs/DesignSheetTestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <iterator>

namespace
{
// Span of the member. The input-page test relies on it: a typed buckling length of 7.5 gives the
// coefficient 7.5 / 5 = 1.5, and a coefficient of 0.8 gives the length 0.8 × 5 = 4.
constexpr double kLength = 5.0;

// A tie between a pin and a roller, pulled by 300 kN, of DIN St 37.
class Din18800SheetTest : public DesignSheetTest
{
protected:
    // Passes the base the design's registration and a callback that unregisters the design by
    // setting nullptr.
    Din18800SheetTest() : DesignSheetTest(RegisterDin18800Design, [] { SetDin18800Design(nullptr); }) {}

    // The catalogue's profile of the IPE group as a record.
    SSectionRecord Profile(const char* name) { return CatalogueProfile("IPE", name, CS_KIND_I); }

    // Each call starts a new document, so one test can build several times, as the IPE 120 and IPE
    // 140 checks do. fy = 240000 is the 24 kN/cm² of the utilisation check, and `force` acts at
    // node 1 along the first axis, 300 by default; the beam-column passes a negative force.
    void Build(const char* profile, double force = 300.0)
    {
        NewDocument();
        auto* material = new CMaterial(sys, sys->GetMaterialCount(), "St 37", "St 37", "DIN", "18800", 2.1e8, 8.1e7,
                                       1.2e-5, 78.5);
        material->SetFy(240000.0);
        AddSpan(kLength, "A", "B", "S1", Section(Profile(profile)), material);
        lc->AddConNL(new CConNL(lc, 0, "N", sys->GetNodeAt(1), force, 0.0, 0.0));
        FinishDocument();
    }
    // A beam-column, so that every check and every coefficient is there.
    void BuildBeamColumn()
    {
        // IPE 200 under an end force of -40, plus a trapezoidal load of 8 at both ends over the
        // whole span. The undo history is cleared afterwards, so the added load counts as part of
        // the built document.
        Build(" 200", -40.0);
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", Member(), 0, 0, kLength, 0, 8.0, 8.0, 0, 0, M_PI / 2, true));
        doc->ResetUndo();
    }
    double Utilisation() const { return lc->GetDin18800MR1(MemberIndex())->GetMaxUtilisation(); }
    // Null when the member's input is not a CDin18800MProp, because of the dynamic_cast.
    CDin18800MProp* Input() const { return dynamic_cast<CDin18800MProp*>(lc->GetDin18800MPropAuto(MemberIndex())); }
};
} // namespace

TEST_F(Din18800SheetTest, TieUtilisationOfTwoCatalogueProfiles)
{
    // sigma = N / A against fy / gammaM = 24 / 1.1 kN/cm².
    Build(" 120");
    EXPECT_EQ(lc->GetDin18800MR1(MemberIndex())->GetStatus(), 0);
    // The IPE 120 area of 13.21 gives 300 / 13.21 = 22.71 against 24 / 1.1 = 21.82, which is
    // 1.041: just over the limit.
    EXPECT_NEAR(Utilisation(), 300.0 / 13.21 / (24.0 / 1.1), 0.0005);
    EXPECT_NEAR(Utilisation(), 1.041, 0.0005);
    Build(" 140");
    // IPE 140 falls below 1; 0.837 is also the value the Opt test expects after it lands on IPE
    // 140.
    EXPECT_NEAR(Utilisation(), 0.837, 0.0005);
}

TEST_F(Din18800SheetTest, OptPicksTheLightestAdequateProfileAndSkipsOnesThatCannotBeDesigned)
{
    // Two profiles between IPE 120 and IPE 140: one the design refuses (no
    // torsion constant), one without an area.
    {
        // The database is opened in its own block so that it is closed before Build reads the
        // catalogue. The values copied from IPE 140 list no torsion constant. " 125" gets the area
        // 14, between the IPE 120 and IPE 140 areas. " 130" drops the first key, the area.
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        std::vector<std::pair<std::string, double>> values;
        const int ipe140 = db.FindProfile("IPE", " 140");
        for (const char* key : {"A", "Iy", "Iz", "Avz", "Wpl_y", "Wpl_z", "h", "b", "tw", "tf", "r", "d"})
            values.emplace_back(key, db.GetProfileValue(ipe140, key));
        values[0].second = 14.0;
        db.WriteProfile(CS_KIND_I, "IPE", " 125", 0, values);
        values.erase(values.begin());
        db.WriteProfile(CS_KIND_I, "IPE", " 130", 0, values);
    }
    // Starts from IPE 300, which is adequate, so Opt must search down past the inserted profiles.
    // IPE 120 exceeds 1 and " 125" is refused, which leaves IPE 140 as the lightest adequate
    // profile.
    Build(" 300");
    ASSERT_LT(Utilisation(), 1.0);
    CDin18800PropSheet sheet("Bemessung nach Din18800 f\xc3\xbcr Stab S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(CDin18800ShortDlg::IDC_OPT);
        EXPECT_EQ(Shown(d, CDin18800ShortDlg::IDC_NAME), QString(" 140"));
        d.Click(IDOK);
    });
    // DoModalIfResults returns the button that closed the sheet.
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(ProfileName(), CString(" 140"));
    EXPECT_NEAR(Utilisation(), 0.837, 0.0005);
    // The sections no member uses any more are gone.
    EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
}

TEST_F(Din18800SheetTest, ChoosingAProfileWithoutAreaIsRefused)
{
    {
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        // Only Iy and h are written, so this profile has no area.
        db.WriteProfile(CS_KIND_I, "IPE", " 131", 0, {{"Iy", 500.0}, {"h", 131.0}});
    }
    Build(" 140");
    CDin18800PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* names = qobject_cast<QComboBox*>(d.Control(CDin18800ShortDlg::IDC_NAME));
        ASSERT_NE(names, nullptr);
        const int index = names->findText(" 131");
        ASSERT_GE(index, 0);
        d.SelectComboItem(CDin18800ShortDlg::IDC_NAME, index);
        d.Click(IDOK);
    });
    // Answers the single refusal message in advance. The sheet still closes with OK, and the
    // member keeps IPE 140.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("A or Iy"));
    EXPECT_EQ(ProfileName(), CString(" 140"));
}

TEST(DesignProfileSearch, FullSearchNeedsADesignThatRanAndAtMostOne)
{
    // Areas out of order; profile 1 (the lightest) cannot be designed, 3 not applied.
    const std::vector<double> areas = {16.4, 7.6, 13.2, 10.0, 28.5};
    // Trials run in ascending area. 1 (7.6) is refused with status 9, and 3 (10.0) is not applied.
    // 2 (13.2) is applied but at 1.041. 0 (16.4) is adequate at 0.837, so the search stops there
    // and never tries 4.
    const std::vector<SProfileTrial> outcome = {
        {true, 0, 0.837}, {true, 9, 0.0}, {true, 0, 1.041}, {false, -1, 0.0}, {true, 0, 0.48}};
    std::vector<int> tried;
    const auto trial = [&](int i) {
        tried.push_back(i);
        return outcome[static_cast<std::size_t>(i)];
    };
    EXPECT_EQ(SearchLightestAdequate(areas, trial), 0);
    EXPECT_EQ(tried, (std::vector<int>{1, 3, 2, 0}));

    // None adequate: the largest applied stays; none applied: -1.
    tried.clear();
    // Every trial is over 1, and index 4, the largest, is not applied. The result is therefore the
    // largest applied one: 0, with 16.4.
    const auto over = [&](int i) { tried.push_back(i); return SProfileTrial{i != 4, 0, 1.5}; };
    EXPECT_EQ(SearchLightestAdequate(areas, over), 0);
    EXPECT_EQ(SearchLightestAdequate(areas, [](int) { return SProfileTrial{}; }), -1);
    // Exactly 1.0 is fulfilled.
    EXPECT_TRUE((SProfileTrial{true, 0, 1.0}.Adequate()));
    EXPECT_FALSE((SProfileTrial{true, 0, 1.0000001}.Adequate()));
    // An applied trial with a utilisation of 0 still fails when its status is not 0.
    EXPECT_FALSE((SProfileTrial{true, 3, 0.0}.Adequate()));
}

TEST(DesignProfileSearch, TryingEveryProfileIgnoresTheVerdictAndKeepsTheLargestApplied)
{
    // An adequate profile does not stop the search; the largest (4) cannot be applied.
    const std::vector<double> areas = {30.0, 10.0, 20.0, 10.0, 40.0};
    std::vector<int> tried;
    const auto trial = [&](int i) {
        tried.push_back(i);
        return SProfileTrial{i != 4, 0, 0.5};
    };
    // Equal areas keep index order (1 before 3). All five are tried although every applied one is
    // adequate. 4 has the largest area but is not applied, so 0, with 30, is returned.
    EXPECT_EQ(TryEveryByArea(areas, trial), 0);
    EXPECT_EQ(tried, (std::vector<int>{1, 3, 2, 0, 4}));
    EXPECT_EQ(TryEveryByArea(areas, [](int) { return SProfileTrial{}; }), -1);
    // An empty list tries nothing and returns -1.
    EXPECT_EQ(TryEveryByArea({}, trial), -1);
}

TEST(DesignProfileSearch, StepSearchMovesUpToAdequateAndDownToTheLastAdequate)
{
    // Utilisations along the list: falling with the size.
    const std::vector<double> u = {2.0, 1.4, 1.1, 0.9, 0.7, 0.5};
    const auto trial = [&](int i) { return SProfileTrial{true, 0, u[static_cast<std::size_t>(i)]}; };
    struct Case
    {
        int current;
        int expected;
    };
    // The first adequate entry is 3 (0.9). From 0 or 2 the search steps up until it reaches 3.
    // From 5 it steps down through 4 (0.7) to 3 and stops, because 2 (1.1) fails. Starting at 3 or
    // 4 also ends on 3.
    for (const Case c : {Case{0, 3}, Case{2, 3}, Case{5, 3}, Case{3, 3}, Case{4, 3}})
        EXPECT_EQ(StepToAdequate(6, c.current, trial(c.current), trial), c.expected) << c.current;
    // Up to the end without an adequate one: the last stays.
    const auto over = [](int) { return SProfileTrial{true, 0, 1.5}; };
    EXPECT_EQ(StepToAdequate(4, 1, over(1), over), 3);
    // Down to the start, every one adequate: the first stays.
    const auto under = [](int) { return SProfileTrial{true, 0, 0.2}; };
    EXPECT_EQ(StepToAdequate(4, 2, under(2), under), 0);
    EXPECT_EQ(ProfileSearchOf("* I", CS_KIND_I), EProfileSearch::Step);
    EXPECT_EQ(ProfileSearchOf("* L", CS_KIND_L), EProfileSearch::Full);
    EXPECT_EQ(ProfileSearchOf("IPE", CS_KIND_I), EProfileSearch::Full);
    EXPECT_EQ(ProfileSearchOf("* X", 9), EProfileSearch::None);
}

TEST(Din18800InputRules, CurvesDeflectionTextsAndLoadingPoint)
{
    // 0.21, 0.34 and 0.49 give items 0 to 2. 0.76 gives item 3, and so do 0.5 and 0.75, which
    // match none of the first three.
    EXPECT_EQ(DinCurveItem(0.21), 0);
    EXPECT_EQ(DinCurveItem(0.34), 1);
    EXPECT_EQ(DinCurveItem(0.49), 2);
    EXPECT_EQ(DinCurveItem(0.76), 3);
    EXPECT_EQ(DinCurveItem(0.5), 3);
    EXPECT_EQ(DinCurveItem(0.75), 3);
    struct Text
    {
        const char* text;
        bool ok;
        double value;
    };
    // Accepted: a comma as the decimal point, an exponent, and a combo item's text after the
    // number and a space. Refused: overflow to infinity, zero, negatives, text that is no number,
    // letters joined to the number, and the empty text.
    for (const Text t : {Text{"3,0e2", true, 300}, Text{"250", true, 250},
                         Text{"250 Kragbalken (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)", true, 250},
                         Text{"2,5e2", true, 250}, Text{"1e400", false, 0}, Text{"0", false, 0},
                         Text{"-3", false, 0}, Text{"abc", false, 0}, Text{"250x", false, 0}, Text{"", false, 0}})
    {
        // v is compared only when parsing succeeds.
        double v = -1.0;
        EXPECT_EQ(ParseDeflectionLimit(t.text, v), t.ok) << t.text;
        if (t.ok)
        {
            EXPECT_EQ(v, t.value) << t.text;
        }
    }
    // For a section 0.12 high, the offsets -h/2, 0 and h/2 give items 0, 1 and 2. Any other
    // offset, such as 0.25 h or 0.1 h, gives -1.
    const double h = 0.12;
    EXPECT_EQ(LoadPointChoice(-h / 2, h), 0);
    EXPECT_EQ(LoadPointChoice(0.0, h), 1);
    EXPECT_EQ(LoadPointChoice(h / 2, h), 2);
    EXPECT_EQ(LoadPointChoice(0.25 * h, h), -1);
    EXPECT_EQ(LoadPointChoice(0.1 * h, h), -1);
    // A section entered by value has no height: no loading point at all.
    EXPECT_EQ(LoadPointChoice(0.0, 0.0), -1);
    // A NaN offset gives no choice either.
    EXPECT_EQ(LoadPointChoice(std::nan(""), 0.0), -1);
}

TEST_F(Din18800SheetTest, InputPageStoresBucklingLengthAndDeflection)
{
    Build(" 140");
    // Starting with the length taken from the member shows that typing a length switches that off.
    Input()->SetBucklingFromMember(true);
    CDin18800PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Moving the focus away commits the typed text. 7.5 over the span of 5 stores the
        // coefficient 1.5, which the coefficient field then shows.
        d.Type(CDin18800ShortDlg::IDC_LK_Z, "7.5");
        d.Focus(CDin18800ShortDlg::IDC_GAMMA_M);
        EXPECT_EQ(Input()->GetBucklingCoeffZ(), 1.5);
        EXPECT_FALSE(Input()->IsBucklingFromMember());
        EXPECT_EQ(Shown(d, CDin18800ShortDlg::IDC_BETA_Z), QString("1.5"));
        // A coefficient sets the length.
        d.Type(CDin18800ShortDlg::IDC_BETA_Y, "0,8");
        d.Focus(CDin18800ShortDlg::IDC_GAMMA_M);
        EXPECT_EQ(Input()->GetBucklingCoeffY(), 0.8);
        // 0.8 × 5 = 4 is shown without decimals.
        EXPECT_EQ(Shown(d, CDin18800ShortDlg::IDC_LK_Y), QString("4"));

        // "3,0e2" is read as 300, and the combo selects the matching item.
        d.Type(CDin18800ShortDlg::IDC_DEFLECTION, "3,0e2");
        d.Focus(CDin18800ShortDlg::IDC_GAMMA_M);
        EXPECT_EQ(Input()->GetDeflectionLimit(), 300.0);
        auto* deflection = qobject_cast<QComboBox*>(d.Control(CDin18800ShortDlg::IDC_DEFLECTION));
        ASSERT_NE(deflection, nullptr);
        EXPECT_TRUE(deflection->itemText(deflection->currentIndex()).startsWith("300 Deckenbalken"));
        // Each refused text keeps the stored 300 and leaves the focus in the field. Each also
        // raises one message, answered by the two AnswerMessageBox calls below.
        for (const char* bad : {"1e400", "0"})
        {
            d.Type(CDin18800ShortDlg::IDC_DEFLECTION, bad);
            d.Focus(CDin18800ShortDlg::IDC_GAMMA_M);
            EXPECT_EQ(Input()->GetDeflectionLimit(), 300.0) << bad;
            EXPECT_EQ(d.FocusedId(), CDin18800ShortDlg::IDC_DEFLECTION) << bad;
        }
        d.Type(CDin18800ShortDlg::IDC_DEFLECTION, "300");
        d.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // One message per refused text; the first, for "1e400", says the value must be greater than
    // zero.
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_TRUE(script.Messages()[0].contains("greater than zero"));
}

TEST_F(Din18800SheetTest, ButtonsAndDefaultButtonOfEachPage)
{
    Build(" 140");
    CDin18800PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Page 0 defaults to Calculate, and page 2 defaults to Save.
        ExpectDesignSheetButtons(d, {{0, CDin18800ShortDlg::IDC_CALCULATE}, {2, CDesignResultPage::IDC_SAVE}});
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDCANCEL);
}

TEST_F(Din18800SheetTest, NoSheetWithoutValidSectionForces)
{
    Build(" 140");
    // Without the roller's vertical restraint the tie is a mechanism.
    sys->RemoveSupport(1);
    // Marks the load case as changed, so the next request computes the section forces again and
    // now fails.
    lc->SetModified();
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    CDin18800PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    // No dialog handler is queued, so the sheet never opens. It shows one message, answered here,
    // and returns 3.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), 3);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith(QString::fromUtf8("Es gibt keine g\xc3\xbcltigen Schnittkr\xc3\xa4" "fte")));
}

TEST(Din18800MomentPage, MzShapesAndTheirReading)
{
    // Shape 3 with psi = 0.5 gives betaMz = 1.45 and zetaZ = 1.385.
    const SMzShapeCoefficients linear = MzShapeCoefficients(3, 0.5);
    EXPECT_NEAR(linear.betaMz, 1.45, 1e-12);
    EXPECT_NEAR(linear.zetaZ, 1.385, 1e-12);
    // Four rows of seven coefficients. Columns 1 and 3 hold betaMz, column 6 holds zetaZ, and the
    // other columns are fixed.
    std::array<std::array<double, 7>, 4> v{};
    for (auto& row : v)
    {
        row = {1.3, linear.betaMz, 1.3, linear.betaMz, 0.0, 1.12, linear.zetaZ};
    }
    double psi = 0.0;
    // When all rows agree, MzShapeOf recovers shape 3 and psi 0.5. A single differing entry (1.46)
    // makes it return -1.
    EXPECT_EQ(MzShapeOf(v, psi), 3);
    EXPECT_NEAR(psi, 0.5, 1e-12);
    v[2][3] = 1.46;
    EXPECT_EQ(MzShapeOf(v, psi), -1);
    struct Case
    {
        int shape;
        double beta, zeta;
    };
    // Shapes 0 to 2 have fixed coefficients whatever psi is, and each is read back from the rows.
    for (const Case c : {Case{0, 1.1, 1.0}, Case{1, 1.4, 1.35}, Case{2, 1.3, 1.12}})
    {
        const SMzShapeCoefficients s = MzShapeCoefficients(c.shape, 0.0);
        EXPECT_EQ(s.betaMz, c.beta);
        EXPECT_EQ(s.zetaZ, c.zeta);
        for (auto& row : v)
            row = {1.3, s.betaMz, 1.3, s.betaMz, 0.0, 1.12, s.zetaZ};
        EXPECT_EQ(MzShapeOf(v, psi), c.shape);
    }
}

TEST(Din18800MomentPage, DiagramOfASimpleSpanUnderUniformLoad)
{
    const double L = 6.0, q = 10.0;
    dintest::SMember m("IPE", " 200", L);
    CMemberR1 forces;
    // Simple span of 6 under q = 10, sampled 12 times. The moment q x (L - x) / 2 peaks at 45 at
    // midspan.
    dintest::FillForces(forces, L, 12, [=](double x) { return dintest::SState{0.0, q * (L / 2 - x), q * x * (L - x) / 2, 0.0}; });
    CRecordingBackend backend(200, 100);
    CDC dc(&backend);
    DrawDinMomentDiagram(dc, 200, 100, *m.member, forces);
    std::vector<std::pair<CPoint, CPoint>> lines;
    bool frame = false;
    for (const SDrawRecord& r : backend.Records())
    {
        if (r.kind == SDrawRecord::Rectangle && r.rect == CRect(0, 0, 200, 100))
            frame = true;
        if (r.kind == SDrawRecord::Polyline)
            for (std::size_t i = 1; i < r.points.size(); ++i)
                lines.emplace_back(r.points[i - 1], r.points[i]);
    }
    EXPECT_TRUE(frame);
    const auto has = [&](CPoint a, CPoint b) {
        for (const auto& l : lines)
            if ((l.first == a && l.second == b) || (l.first == b && l.second == a))
                return true;
        return false;
    };
    // The axis runs at y 20 from x 10 to 190, which is 30 pixels per unit over the span of 6. The
    // samples at 0.5, 1.5 and 3 carry 13.75, 33.75 and 45 and reach y 38, 65 and 80, so the peak
    // of 45 lies 60 pixels below the axis.
    EXPECT_TRUE(has(CPoint(10, 20), CPoint(190, 20))) << "axis";
    EXPECT_TRUE(has(CPoint(15, 25), CPoint(185, 25))) << "dashed fibre";
    // The hatch lines of three samples, down to the outline and back.
    for (const CPoint p : {CPoint(25, 38), CPoint(55, 65), CPoint(100, 80)})
        EXPECT_TRUE(has(p, CPoint(p.x, 20))) << p.x << "," << p.y;

    // All moments zero: nothing at all.
    CMemberR1 none;
    dintest::FillForces(none, L, 12, [](double) { return dintest::SState{}; });
    CRecordingBackend empty(200, 100);
    CDC dc2(&empty);
    DrawDinMomentDiagram(dc2, 200, 100, *m.member, none);
    // With every moment zero nothing is drawn, not even the frame.
    EXPECT_TRUE(empty.Records().empty());
}

TEST_F(Din18800SheetTest, MzShapeIsStoredByUebernehmenOnTheMomentPageWithTheOtherEdits)
{
    BuildBeamColumn();
    // Gives the member a transverse moment before the sheet opens; the shape buttons are then
    // expected to be enabled.
    Input()->SetTransverseMoment(2.0);
    CDin18800PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        EXPECT_TRUE(d.IsEnabled(CDin18800MomentDlg::IDC_SHAPE_PARABOLA));
        // The parabola sets 1.3 and 1.12, the same values as MzShapeCoefficients(2, …) above;
        // after OK they are checked for every situation.
        d.Click(CDin18800MomentDlg::IDC_SHAPE_PARABOLA);
        // beta_M,y of lateral-torsional buckling, situation 0, typed, not yet stored.
        EXPECT_TRUE(d.IsEnabled(1255));
        d.Type(1255, "1.5");
        // OK also stores the typed 1.5, although that field never lost the focus.
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    const CDin18800MProp* in = Input();
    for (int k : kDinMomentSituations)
    {
        EXPECT_EQ(in->GetMomentCoeff2(k), 1.3) << k;
        EXPECT_EQ(in->GetMomentCoeff4(k), 1.3) << k;
        EXPECT_EQ(in->GetMomentCoeff7(k), 1.12) << k;
    }
    EXPECT_EQ(in->GetMomentCoeff3(0), 1.5);
    // Editing coefficients on the page switches the automatic generation off.
    EXPECT_FALSE(in->IsMomentCoeffAuto());
}

TEST_F(Din18800SheetTest, MzShapeIsStoredWhenThePageIsLeftAndAutomaticStays)
{
    BuildBeamColumn();
    Input()->SetTransverseMoment(2.0);
    const bool automatic = Input()->IsMomentCoeffAuto();
    CDin18800PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        // The triangle (1.4 and 1.35, shape 1 above) is not stored by the click itself.
        d.Click(CDin18800MomentDlg::IDC_SHAPE_TRIANGLE);
        EXPECT_NE(Input()->GetMomentCoeff4(0), 1.4);
        d.SelectTab(2);
        // The automatic generation, still on, writes beta_M,z of flexural
        // buckling itself; the lateral-torsional ones stay.
        for (int k : kDinMomentSituations)
        {
            EXPECT_EQ(Input()->GetMomentCoeff4(k), 1.4) << k;
            EXPECT_EQ(Input()->GetMomentCoeff7(k), 1.35) << k;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDCANCEL);
    // Cancel leaves the automatic flag as it was before the sheet opened.
    EXPECT_EQ(Input()->IsMomentCoeffAuto(), automatic);
}

TEST(ProtocolFileName, ProposedNameStripsOnlyARealExtension)
{
    struct Case
    {
        const char* path;
        const char* member;
        const char* expected;
    };
    for (const Case c : {Case{"C:\\Daten\\Halle.tkf", "S12", "C:\\Daten\\Halle_Stab_S12"},
                         Case{"/home/a/Halle.tkf", "S12", "/home/a/Halle_Stab_S12"},
                         Case{"/home/a.b/Halle", "S12", "/home/a.b/Halle_Stab_S12"},
                         Case{"/home/a/.tkf", "1", "/home/a/.tkf_Stab_1"},
                         Case{"", "S12", "_Stab_S12"},
                         Case{"/home/a/Halle.tkf", "A/B\\C:D", "/home/a/Halle_Stab_A_B_C_D"}})
        EXPECT_EQ(ProposedProtocolFileName(c.path, c.member), CString(c.expected)) << c.path << " " << c.member;
}

TEST_F(Din18800SheetTest, ResultPageShowsTheProtocolAndSavesIt)
{
    Build(" 140");
    // The document path in the scratch folder gives the proposed name Halle_Stab_S1; the saved
    // protocol is that name with .rtf.
    doc->SetPathName(Path("Halle.tkf").c_str());
    const std::string saved = Path("Halle_Stab_S1.rtf");
    CDin18800PropSheet sheet("S1");
    sheet.SetLoadCase(lc, MemberIndex(), doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(2);
        auto* page = &sheet.ResultPage();
        EXPECT_EQ(page->ProposedFileName(), CString(Path("Halle_Stab_S1").c_str()));
        ASSERT_NE(page->RichEdit(), nullptr);
        EXPECT_TRUE(page->RichEdit()->GetPlainText().Find("LF 1") >= 0);
        d.Click(CDesignResultPage::IDC_SAVE);
        d.Click(IDCANCEL);
    });
    // The file dialog opened by Save is answered with that path in advance.
    script.AnswerFile(QString::fromStdString(saved));
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ExpectRtfFile(saved);
}

TEST_F(Din18800SheetTest, PagesRenderedForReview)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        // The language is switched before the build, so each language gets its own document and
        // sheet.
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        BuildBeamColumn();
        Input()->SetTransverseMoment(1.5);
        CDin18800PropSheet sheet("Bemessung nach Din18800 f\xc3\xbcr Stab S1");
        sheet.SetLoadCase(lc, MemberIndex(), doc.get());
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            SaveSheetPages(d, {"din18800-system-data", "din18800-moments", "din18800-results"}, lang);
            d.Click(IDCANCEL);
        });
        sheet.DoModalIfResults();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

TEST_F(Din18800SheetTest, InputThatIsNoNumberShowsNoNumberOnAnyPage)
{
    // A document can hold values that are no numbers (the file is read as
    // it stands). The design refuses them; the sheet shows such a value as
    // an empty field and no "nan" or "inf" in any control or protocol.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        std::function<void(CDin18800MProp&)> spoil;
    };
    const Case cases[] = {
        {"gamma-M NaN",
         [nan](CDin18800MProp& in) {
             in.SetGammaMFromStandard(false);
             in.SetGammaMFromMember(false);
             in.SetGammaM(nan);
         }},
        {"gamma-M infinite",
         [inf](CDin18800MProp& in) {
             in.SetGammaMFromStandard(false);
             in.SetGammaMFromMember(false);
             in.SetGammaM(inf);
         }},
        {"transverse moment NaN", [nan](CDin18800MProp& in) { in.SetTransverseMoment(nan); }},
        {"net-area ratio infinite", [inf](CDin18800MProp& in) { in.SetValueR(inf); }},
        {"load safety NaN", [nan](CDin18800MProp& in) { in.SetLoadSafety(nan); }},
        {"buckling coefficient NaN",
         [nan](CDin18800MProp& in) {
             in.SetBucklingFromMember(false);
             in.SetBucklingCoeffY(nan);
         }},
        {"deflection limit NaN",
         [nan](CDin18800MProp& in) {
             in.SetSlsFromMember(false);
             in.SetDeflectionLimit(nan);
         }},
        {"reference length infinite",
         [inf](CDin18800MProp& in) {
             in.SetSlsFromMember(false);
             in.SetRefLengthRatio(inf);
         }},
        {"load point NaN",
         [nan](CDin18800MProp& in) {
             in.SetLoadPointFromMember(false);
             in.SetLoadPoint(nan);
         }},
        {"moment coefficient NaN",
         [nan](CDin18800MProp& in) {
             in.SetMomentCoeffAuto(false);
             in.SetMomentCoeff1(0, nan);
         }},
    };
    for (const Case& c : cases)
    {
        // A fresh document for each case, so one case's spoilt value does not carry into the next.
        BuildBeamColumn();
        c.spoil(*Input());
        // Every spoilt value is refused, so no case ends with the designed status.
        EXPECT_NE(lc->GetDin18800MR1(MemberIndex())->GetStatus(), kDinDesigned) << c.what;
        ExpectNoNumberShownOnEveryPage<CDin18800PropSheet>(c.what);
    }
    // Values at the edges of the range: finite, but their quotients and
    // products are not. gamma-M of 1e-310 makes the design strength
    // overflow and is refused as gamma-M; the others the design refuses or
    // designs, and no page shows a value that is no number.
    const Case edges[] = {
        {"gamma-M 1e-310",
         [](CDin18800MProp& in) {
             in.SetGammaMFromStandard(false);
             in.SetGammaMFromMember(false);
             in.SetGammaM(1e-310);
         }},
        {"gamma-M 1e300",
         [](CDin18800MProp& in) {
             in.SetGammaMFromStandard(false);
             in.SetGammaMFromMember(false);
             in.SetGammaM(1e300);
         }},
        {"buckling coefficient 1e300",
         [](CDin18800MProp& in) {
             in.SetBucklingFromMember(false);
             in.SetBucklingCoeffZ(1e300);
         }},
        {"reference length 1e-310",
         [](CDin18800MProp& in) {
             in.SetSlsFromMember(false);
             in.SetRefLengthRatio(1e-310);
         }},
        {"load point 1e300",
         [](CDin18800MProp& in) {
             in.SetLoadPointFromMember(false);
             in.SetLoadPoint(1e300);
         }},
        {"transverse moment 1e300", [](CDin18800MProp& in) { in.SetTransverseMoment(1e300); }},
    };
    for (const Case& c : edges)
    {
        BuildBeamColumn();
        c.spoil(*Input());
        const IQDin18800MR1* r = lc->GetDin18800MR1(MemberIndex());
        // Only a designed result has a utilisation to check, and that utilisation must be finite.
        if (r->GetStatus() == kDinDesigned)
        {
            EXPECT_TRUE(std::isfinite(r->GetMaxUtilisation())) << c.what;
        }
        ExpectNoNumberShownOnEveryPage<CDin18800PropSheet>(c.what);
    }
    BuildBeamColumn();
    Input()->SetGammaMFromStandard(false);
    Input()->SetGammaMFromMember(false);
    Input()->SetGammaM(1e-310);
    EXPECT_EQ(lc->GetDin18800MR1(MemberIndex())->GetStatus(), kDinGammaMInvalid);

    // The input page and the result page of a refused gamma-M, for review.
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        BuildBeamColumn();
        Input()->SetGammaMFromStandard(false);
        Input()->SetGammaMFromMember(false);
        Input()->SetGammaM(std::numeric_limits<double>::quiet_NaN());
        ASSERT_EQ(lc->GetDin18800MR1(MemberIndex())->GetStatus(), kDinGammaMInvalid);
        // Opens the sheet on page 0 and on page 2 and saves each page under the given name and
        // language.
        SaveSheetOpenedOn<CDin18800PropSheet>({0u, 2u}, "din18800-gamma-m-no-number", lang);
    }
}
