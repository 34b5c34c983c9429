// The concrete (ÖNORM B 4700) design sheet on a live structure: a 30/60
// beam-column of catalogue concrete sections, 4 m long, driven through the
// system-data page (range checks, buckling lengths and factors, "Design",
// "Default settings", the order radios, the profile lists) and the result
// page, and both pages rendered for review in both orders and languages.

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "design/oenb4700/OENB4200Design.h"
#include "dialogs/DesignProfile.h"
#include "dialogs/OENB4200PropSheet.h"
#include "document/TKDoc.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/OENB4200MProp.h"
#include "model/Support.h"
#include "platform/ui/Controls.h"
#include "tests/dialogs/DesignSheetTestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace
{
using Page = COENB4200ShortDlg;
// Span length in metres. It is used for the member, for the extent of the uniform load and for
// every expected buckling length, for example a factor of 2.5 gives 10 and a typed length of 7
// gives a factor of 1.75.
constexpr double kLength = 4.0;

// The rectangle b x h [cm] as the catalogue stores it.
std::vector<std::pair<std::string, double>> RectangleValues(double b, double h)
{
    // Area and moments follow b and h in centimetres, while h and b are stored as ten times their
    // values. For 30/60 that gives A 1800, Iy 540000, Iz 135000, Wpl_y 27000, h 600 and b 300.
    return {{"A", b * h},
            {"Iy", b * h * h * h / 12},
            {"Iz", h * b * b * b / 12},
            {"IT", 0.229 * h * b * b * b},
            {"Wpl_y", b * h * h / 4},
            {"Wpl_z", h * b * b / 4},
            {"h", 10 * h},
            {"b", 10 * b}};
}

// A beam-column of B 30 between a pin and a roller: a uniform load and an
// axial compression.
class OENB4200SheetTest : public DesignSheetTest
{
protected:
    // The first lambda registers the default analyses and the OENB4200 design. The second clears
    // both by setting them to null, the design before the analyses.
    OENB4200SheetTest()
        : DesignSheetTest(
              [] {
                  RegisterDefaultAnalyses();
                  RegisterOENB4200Design();
              },
              [] {
                  SetOENB4200Design(nullptr);
                  CSystem::SetDefaultAnalyses(nullptr);
              })
    {
    }

    void SetUp() override
    {
        // The base SetUp runs first because the catalogue path opened next comes from the base
        // fixture.
        DesignSheetTest::SetUp();
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        // Three rectangles of one group and kind are written, so the sheet's profile list holds
        // exactly three names, as the profile-change test expects.
        db.WriteProfile(CS_KIND_RV, "Beton", "30/60", 0, RectangleValues(30, 60));
        db.WriteProfile(CS_KIND_RV, "Beton", "30/70", 0, RectangleValues(30, 70));
        db.WriteProfile(CS_KIND_RV, "Beton", "30/50", 0, RectangleValues(30, 50));
    }

    // Looks up a profile of the "Beton" group with kind CS_KIND_RV, matching what SetUp wrote.
    SSectionRecord Profile(const char* name) { return CatalogueProfile("Beton", name, CS_KIND_RV); }

    // `section` null: the catalogue's `profile`.
    void Build(double axial = -300.0, CCrossSection* section = nullptr, const char* profile = "30/60")
    {
        // Each call starts a fresh document, so a test may call Build repeatedly, as the rendering
        // and catalogue loops do.
        NewDocument();
        auto* material = new CMaterial(sys, sys->GetMaterialCount(), "Beton", "B 30", "OeNORM", "B4700", 3.0e7,
                                       1.25e7, 1.0e-5, 25.0);
        material->SetFck(30000.0);
        material->SetFctm(2900.0);
        // A given section is added to the system as it is. Otherwise the named catalogue profile
        // is turned into the member's section.
        CCrossSection* cs = section;
        if (cs)
            sys->AddCrossSection(cs);
        else
            cs = Section(Profile(profile));
        AddSpan(kLength, "A", "B", "S1", cs, material, 6, {1.0, 1.0, 1.0});
        // Equal start and end values of 40 over the full length 0..kLength make this trapezoid a
        // uniform load along the whole member.
        lc->AddLTrapezML(
            new CLTrapezML(lc, 0, "q", Member(), 0, 0, kLength, 0, 40.0, 40.0, 0, 0, std::numbers::pi / 2, true));
        // The axial value is the first component of a nodal load at node 1. The default of -300 is
        // the compression the class comment names, and -2.0e6 is used to make the second-order
        // analysis fail.
        lc->AddConNL(new CConNL(lc, 0, "N", sys->GetNodeAt(1), axial, 0.0, 0.0));
        FinishDocument();
    }
    // Returned by reference, so tests change the member's stored design input directly and read
    // back what "Design" wrote.
    COENB4200MProp& Input() const { return Member()->GetOENB4200MPropObj(); }
    QString ShortProtocol(CDialogDriver& d) const
    {
        // Returns an empty string when the protocol control does not exist instead of
        // dereferencing null.
        auto* edit = static_cast<CRichEditCtrl*>(d.Dialog().GetDlgItem(Page::IDC_PROTOCOL));
        return edit ? QString::fromUtf8(edit->GetPlainText().GetString()) : QString();
    }
    static void AnswerMany(CUiScript& script)
    {
        // Twelve OK answers, as many as the range-check cases, are queued so every refusal message
        // raised during a script gets answered.
        for (int i = 0; i < 12; ++i)
            script.AnswerMessageBox(IDOK);
    }
};

// A T section of 60 cm height: flange 80 x 15, web 30.
CCrossSection* TSection(CSystem* sys)
{
    // Area 0.8 x 0.15 + 0.3 x 0.45 = 0.255 m², with the web height 0.45 being the 0.6 total less
    // the 0.15 flange. Values here are in metres, unlike the catalogue rectangles.
    auto* s = new CCrossSection(sys, 0, 0.8 * 0.15 + 0.3 * 0.45, 0.008, "* T", "PB 60", CS_KIND_T, 0.0);
    s->SetIz(0.0074);
    s->SetIT(0.004);
    s->SetWplY(0.04);
    s->SetWplZ(0.03);
    s->SetH(0.6);
    s->SetB(0.8);
    s->SetTw(0.3);
    s->SetTf(0.15);
    s->SetYs(0.1);
    return s;
}
} // namespace

TEST(OENB4200SheetRules, SteelListRoundingAndSchematics)
{
    // Steel names are matched exactly: a shorter name ("Bst 55") or a different case ("bst 550")
    // gives -1.
    EXPECT_EQ(OenSteelIndex("Bst 220"), 0);
    EXPECT_EQ(OenSteelIndex("Bst 600"), 4);
    EXPECT_EQ(OenSteelIndex("Bst 55"), -1);
    EXPECT_EQ(OenSteelIndex("bst 550"), -1);
    // Buckling values are rounded to four decimals: 1.23456 becomes 1.2346, 1.23454 becomes
    // 1.2345, and 10.0 stays as it is.
    EXPECT_EQ(OenRoundBuckling(1.23456), 1.2346);
    EXPECT_EQ(OenRoundBuckling(1.23454), 1.2345);
    EXPECT_EQ(OenRoundBuckling(10.0), 10.0);
    const double pi = std::numbers::pi;
    struct Case
    {
        int kind;
        double angle;
        UINT picture;
    };
    // T and rectangle sections have distinct pictures at angles 0 and pi. Any other angle, even
    // 1e-12 for a T or pi/2 for a rectangle, gives 0, so the angle must match exactly.
    for (const Case c : {Case{CS_KIND_T, 0.0, 539}, Case{CS_KIND_T, pi, 540}, Case{CS_KIND_RV, 0.0, 541},
                         Case{CS_KIND_RV, pi, 542}, Case{CS_KIND_KV, 1.0, 543}, Case{CS_KIND_I, 0.0, 323},
                         Case{CS_KIND_RV, pi / 2, 0}, Case{CS_KIND_T, 1e-12, 0}})
        EXPECT_EQ(OenSchematicOf(c.kind, c.angle), c.picture) << c.kind << " " << c.angle;
}

TEST_F(OENB4200SheetTest, NoSheetWithoutValidSectionForces)
{
    Build();
    // Without the roller the beam is a mechanism.
    sys->RemoveSupport(1);
    lc->SetModified();
    // A nonzero first-order status means the analysis of the unsupported beam failed, which is the
    // case the sheet must refuse.
    ASSERT_NE(lc->GetR1(1.0)->GetStatus(), 0);
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    // The sheet never opens: one message is shown and answered, and the call returns 3 instead of
    // a dialog result.
    EXPECT_EQ(sheet.DoModalIfResults(), 3);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0],
              QString::fromUtf8("Es gibt keine g\xc3\xbcltigen Schnittkr\xc3\xa4" "fte, um diesen Stab zu bemessen"));
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(OENB4200SheetTest, OpensWithTheMembersInputButtonsAndDefaultButtonOfEachPage)
{
    Build();
    // A z factor of 0.5 set before opening must appear as the length 0.5 x 4 = 2, while the
    // default y factor of 1 shows the full 4.
    Input().SetBucklingFactorZ(0.5);
    Input().SetSteelName("Bst 420");
    COENB4200PropSheet sheet("Bemessung nach \xc3\x96Norm B4700 f\xc3\xbcr Stab S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(Shown(d, Page::IDC_GAMMA_C), QString("1.5"));
        EXPECT_EQ(Shown(d, Page::IDC_GAMMA_S), QString("1.15"));
        EXPECT_EQ(Shown(d, Page::IDC_STEEL), QString("Bst 420"));
        EXPECT_EQ(Shown(d, Page::IDC_CONCRETE), QString("B 30"));
        EXPECT_FALSE(d.IsEnabled(Page::IDC_CONCRETE));
        EXPECT_EQ(Shown(d, Page::IDC_EDGE_TOP), QString("0.05"));
        EXPECT_EQ(Shown(d, Page::IDC_FACTOR_Y), QString("1"));
        EXPECT_EQ(Shown(d, Page::IDC_LENGTH_Y), QString("4"));
        EXPECT_EQ(Shown(d, Page::IDC_FACTOR_Z), QString("0.5"));
        EXPECT_EQ(Shown(d, Page::IDC_LENGTH_Z), QString("2"));
        EXPECT_EQ(Shown(d, Page::IDC_TAN), QString("0.6"));
        EXPECT_TRUE(IsChecked(d, Page::IDC_FIRST_ORDER));
        EXPECT_FALSE(IsChecked(d, Page::IDC_SECOND_ORDER));
        EXPECT_EQ(Shown(d, Page::IDC_GROUP), QString("Beton"));
        EXPECT_EQ(Shown(d, Page::IDC_NAME), QString("30/60"));
        auto* picture = static_cast<CStatic*>(d.Dialog().GetDlgItem(Page::IDC_PICTURE));
        ASSERT_NE(picture, nullptr);
        // Picture 541 is the rectangle at angle 0 from the schematic table tested above.
        EXPECT_EQ(picture->GetPictureId(), 541u);
        EXPECT_FALSE(ShortProtocol(d).isEmpty());

        // The system-data page's default button is "Design" and the result page's is Save, which
        // is what PressEnter relies on in the save test.
        ExpectDesignSheetButtons(d, {{0, Page::IDC_DESIGN}, {1, CDesignResultPage::IDC_SAVE}});
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(OENB4200SheetTest, RangeChecksRefuseAndDesignWritesNothing)
{
    Build();
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    struct Case
    {
        int id;
        const char* text;
        bool accepted;
        const char* restore;
    };
    // The accepted bounds read from these cases are: gamma_c above 0 up to 100, tan theta from 0.6
    // to 1.6, edge distances above 0, and the y factor not negative. A z length of 0 and an empty
    // gamma_c also fall on these sides.
    const Case cases[] = {
        {Page::IDC_GAMMA_C, "0", false, "1.5"},    {Page::IDC_GAMMA_C, "101", false, "1.5"},
        {Page::IDC_GAMMA_C, "100", true, "1.5"},   {Page::IDC_GAMMA_S, "0", false, "1.15"},
        {Page::IDC_TAN, "1.61", false, "0.6"},     {Page::IDC_TAN, "1.6", true, "0.6"},
        {Page::IDC_TAN, "0.59", false, "0.6"},     {Page::IDC_EDGE_TOP, "0", false, "0.05"},
        {Page::IDC_EDGE_BOTTOM, "0", false, "0.05"}, {Page::IDC_LENGTH_Z, "0", true, "0"},
        {Page::IDC_FACTOR_Y, "-0.1", false, "1"},  {Page::IDC_GAMMA_C, "", false, "1.5"},
    };
    script.OnDialog([&](CDialogDriver& d) {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
            const int before = script.Messages().size();
            // A stamp that only a setter renews shows whether "Design" wrote.
            Input().SetTanTheta(0.6);
            const DWORD stamp = sys->GetTimeStamp().GetNumber();
            d.Type(c.id, c.text);
            d.Click(Page::IDC_DESIGN);
            // An accepted value raises no message and renews the stamp. A refused value raises a
            // message, leaves the stamp unchanged and puts focus back on the field.
            EXPECT_EQ(script.Messages().size() == before, c.accepted);
            EXPECT_EQ(sys->GetTimeStamp().GetNumber() == stamp, !c.accepted);
            if (!c.accepted)
            {
                EXPECT_EQ(d.FocusedId(), c.id);
            }
            // Restoring the default and designing again makes each case start from valid input, so
            // one refusal cannot hide another.
            d.Type(c.id, c.restore);
            d.Click(Page::IDC_DESIGN);
        }
        d.Click(IDOK);
    });
    AnswerMany(script);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    // The limits are named.
    EXPECT_TRUE(script.Messages().join("|").contains("100")) << script.Messages().join("|").toStdString();
    EXPECT_TRUE(script.Messages().join("|").contains("1.6"));
    // After all restores, the stored values are back at their defaults despite the accepted 100
    // and 1.6.
    EXPECT_EQ(Input().GetGammaC(), 1.5);
    EXPECT_EQ(Input().GetTanTheta(), 0.6);
}

TEST_F(OENB4200SheetTest, EdgeDistancesThatReachTheHeightAreRefused)
{
    Build();
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // 0.3 + 0.3 reaches the 0.6 m height of 30/60, so "Design" refuses and both stored
        // distances stay 0.05.
        d.Type(Page::IDC_EDGE_TOP, "0.3");
        d.Type(Page::IDC_EDGE_BOTTOM, "0.3");
        d.Click(Page::IDC_DESIGN);
        EXPECT_EQ(Input().GetEdgeDistTop(), 0.05);
        EXPECT_EQ(Input().GetEdgeDistBottom(), 0.05);
        // 0.3 + 0.29 = 0.59 stays below the height, so both distances are written.
        d.Type(Page::IDC_EDGE_BOTTOM, "0.29");
        d.Click(Page::IDC_DESIGN);
        EXPECT_EQ(Input().GetEdgeDistTop(), 0.3);
        EXPECT_EQ(Input().GetEdgeDistBottom(), 0.29);
        d.Click(IDOK);
    });
    AnswerMany(script);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    ASSERT_FALSE(script.Messages().isEmpty());
    EXPECT_TRUE(script.Messages()[0].contains("member S1 together reach the height")) << script.Messages()[0].toStdString();
}

TEST_F(OENB4200SheetTest, BucklingLengthsAndFactorsFollowEachOtherAndAreShownRounded)
{
    Build();
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // Leaving a field through a focus change is what recomputes its partner: a factor of 2.5
        // times 4 gives a length of 10.
        d.Type(Page::IDC_FACTOR_Y, "2.5");
        d.Focus(Page::IDC_GAMMA_C);
        EXPECT_EQ(Shown(d, Page::IDC_LENGTH_Y), QString("10"));
        d.Type(Page::IDC_LENGTH_Z, "7");
        d.Focus(Page::IDC_GAMMA_C);
        EXPECT_EQ(Shown(d, Page::IDC_FACTOR_Z), QString("1.75"));
        d.Type(Page::IDC_FACTOR_Y, "1.23456");
        d.Focus(Page::IDC_GAMMA_C);
        EXPECT_EQ(Shown(d, Page::IDC_FACTOR_Y), QString("1.2346"));
        // The length comes from the unrounded factor, 1.23456 x 4 = 4.93824, rounded to 4.9382,
        // and not from the shown 1.2346, which would give 4.9384.
        EXPECT_EQ(Shown(d, Page::IDC_LENGTH_Y), QString("4.9382"));
        // The input changes only with "Design".
        EXPECT_EQ(Input().GetBucklingFactorY(), 1.0);
        EXPECT_EQ(Input().GetBucklingFactorZ(), 0.0);
        // A leave handler stops on a failed check: the factor typed before
        // the bad field keeps its length.
        d.Type(Page::IDC_GAMMA_C, "0");
        d.Type(Page::IDC_FACTOR_Y, "3");
        d.Focus(Page::IDC_TAN);
        EXPECT_EQ(Shown(d, Page::IDC_LENGTH_Y), QString("4.9382"));
        d.Type(Page::IDC_GAMMA_C, "1.5");
        d.Type(Page::IDC_FACTOR_Y, "1.23456");
        d.Click(Page::IDC_DESIGN);
        // "Design" stores the y factor as the shown length divided by the span, 4.9382 / 4, so
        // only a near comparison holds.
        EXPECT_NEAR(Input().GetBucklingFactorY(), 4.9382 / kLength, 1e-15);
        EXPECT_EQ(Input().GetBucklingFactorZ(), 1.75);
        d.Click(IDOK);
    });
    AnswerMany(script);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    // The gamma_c refusal names its upper limit of 100.
    EXPECT_TRUE(script.Messages().join("|").contains("100"));
}

TEST_F(OENB4200SheetTest, DesignWritesSteelAndFactorsDefaultSettingsOnlyThePage)
{
    Build();
    Input().SetGammaC(1.3);
    Input().SetGammaS(1.2);
    // A steel that is not in the list and a fyk that does not match it, used to show that "Design"
    // does not overwrite either when nothing is selected.
    Input().SetSteelName("Bst 999");
    Input().SetFyk(123.0);
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        // A steel outside the list selects nothing and leaves fyk alone.
        EXPECT_EQ(Shown(d, Page::IDC_STEEL), QString());
        d.Click(Page::IDC_SYMMETRIC);
        d.Click(Page::IDC_DESIGN);
        EXPECT_EQ(Input().GetFyk(), 123.0);
        EXPECT_EQ(*Input().GetSteelName(), CString("Bst 999"));
        EXPECT_TRUE(Input().IsSymmetric());

        // "Default settings" refills only the controls: the stored gamma values and fyk stay as
        // they were until the next "Design".
        d.Click(Page::IDC_DEFAULTS);
        EXPECT_EQ(Shown(d, Page::IDC_GAMMA_C), QString("1.5"));
        EXPECT_EQ(Shown(d, Page::IDC_GAMMA_S), QString("1.15"));
        EXPECT_EQ(Shown(d, Page::IDC_STEEL), QString("Bst 550"));
        EXPECT_EQ(Input().GetGammaC(), 1.3);
        EXPECT_EQ(Input().GetGammaS(), 1.2);
        EXPECT_EQ(Input().GetFyk(), 123.0);

        auto* steel = qobject_cast<QComboBox*>(d.Control(Page::IDC_STEEL));
        ASSERT_NE(steel, nullptr);
        d.SelectComboItem(Page::IDC_STEEL, steel->findText("Bst 420"));
        d.Click(Page::IDC_DESIGN);
        // Choosing Bst 420 and designing writes its fyk of 420000 together with the steel name and
        // the page's current gamma values.
        EXPECT_EQ(Input().GetFyk(), 420000.0);
        EXPECT_EQ(*Input().GetSteelName(), CString("Bst 420"));
        EXPECT_EQ(Input().GetGammaC(), 1.5);
        EXPECT_EQ(Input().GetGammaS(), 1.15);
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(OENB4200SheetTest, TSectionDisablesBucklingAboutZ)
{
    // The T section is created without a system and added by Build, so it becomes the member's
    // section.
    Build(-300.0, TSection(nullptr));
    Input().SetBucklingFactorZ(0.7);
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(Page::IDC_LENGTH_Z));
        EXPECT_FALSE(d.IsEnabled(Page::IDC_FACTOR_Z));
        EXPECT_TRUE(d.IsEnabled(Page::IDC_LENGTH_Y));
        EXPECT_TRUE(d.IsEnabled(Page::IDC_FACTOR_Y));
        // The z fields show 0 although a z factor of 0.7 was stored, and "Design" then writes that
        // 0 back.
        EXPECT_EQ(Shown(d, Page::IDC_LENGTH_Z), QString("0"));
        EXPECT_EQ(Shown(d, Page::IDC_FACTOR_Z), QString("0"));
        auto* picture = static_cast<CStatic*>(d.Dialog().GetDlgItem(Page::IDC_PICTURE));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetPictureId(), 539u);
        d.Click(Page::IDC_DESIGN);
        EXPECT_EQ(Input().GetBucklingFactorZ(), 0.0);
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(OENB4200SheetTest, OrderRadiosWriteTheOrderAtOnceAndSwitchTheFields)
{
    Build();
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* result = sheet.ResultPage().RichEdit();
        // A radio click writes the theory order at once, without "Design". Second order disables
        // the y buckling fields and keeps z enabled.
        d.Click(Page::IDC_SECOND_ORDER);
        EXPECT_EQ(Input().GetTheoryOrder(), 1);
        EXPECT_FALSE(d.IsEnabled(Page::IDC_LENGTH_Y));
        EXPECT_FALSE(d.IsEnabled(Page::IDC_FACTOR_Y));
        EXPECT_TRUE(d.IsEnabled(Page::IDC_LENGTH_Z));
        EXPECT_TRUE(d.IsEnabled(Page::IDC_FACTOR_Z));
        d.SelectTab(1);
        // The rich edit is read again after the result tab is shown, and only then asserted to be
        // non-null.
        result = sheet.ResultPage().RichEdit();
        ASSERT_NE(result, nullptr);
        const CString second = result->GetPlainText();
        EXPECT_FALSE(second.IsEmpty());
        d.SelectTab(0);
        d.Click(Page::IDC_FIRST_ORDER);
        EXPECT_EQ(Input().GetTheoryOrder(), 0);
        EXPECT_TRUE(d.IsEnabled(Page::IDC_LENGTH_Y));
        EXPECT_TRUE(d.IsEnabled(Page::IDC_FACTOR_Y));
        d.SelectTab(1);
        // Switching the order changes the long protocol text.
        EXPECT_NE(result->GetPlainText(), second);
        d.SelectTab(0);
        // A failed check keeps the order in force, also on the radios.
        d.Type(Page::IDC_TAN, "2");
        d.Click(Page::IDC_SECOND_ORDER);
        EXPECT_EQ(Input().GetTheoryOrder(), 0);
        EXPECT_TRUE(IsChecked(d, Page::IDC_FIRST_ORDER));
        EXPECT_FALSE(IsChecked(d, Page::IDC_SECOND_ORDER));
        d.Type(Page::IDC_TAN, "0.6");
        d.Click(Page::IDC_SECOND_ORDER);
        d.Click(IDCANCEL);
    });
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(sheet.DoModalIfResults(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // The sheet does not undo; its caller restores the structure on Cancel.
    EXPECT_EQ(Input().GetTheoryOrder(), 1);
}

TEST_F(OENB4200SheetTest, SecondOrderWithoutSecondOrderResultsSaysSoAtEveryRefresh)
{
    // Far above the buckling load: the first order holds, the second order fails.
    Build(-2.0e6);
    ASSERT_EQ(lc->GetR1(1.0)->GetStatus(), 0);
    ASSERT_NE(lc->GetR2(1.0)->GetStatus(), 0);
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.Click(Page::IDC_SECOND_ORDER);
        // Selecting second order raises one message, and "Design" raises a second. Both are
        // answered by the two queued OKs.
        EXPECT_EQ(script.Messages().size(), 1);
        // The short protocol is still written, from the design result alone.
        EXPECT_FALSE(ShortProtocol(d).isEmpty());
        d.Click(Page::IDC_DESIGN);
        EXPECT_EQ(script.Messages().size(), 2);
        // The result page writes nothing of the other order.
        d.SelectTab(1);
        EXPECT_TRUE(sheet.ResultPage().RichEdit()->GetPlainText().Trim().IsEmpty());
        d.Click(IDCANCEL);
    });
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_TRUE(script.Messages()[0].startsWith("Please define a load case or a group"));
}

TEST_F(OENB4200SheetTest, ProfileChangeAppliesTheSectionAndRefreshesAlsoAfterAFailedCheck)
{
    Build();
    COENB4200PropSheet sheet("S1");
    sheet.SetLoadCase(lc, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        auto* names = qobject_cast<QComboBox*>(d.Control(Page::IDC_NAME));
        ASSERT_NE(names, nullptr);
        // The three rectangles written in SetUp.
        EXPECT_EQ(names->count(), 3);
        const QString before = ShortProtocol(d);
        // An invalid gamma_c is entered first to show that a profile choice is applied and
        // designed even when a page check fails.
        d.Type(Page::IDC_GAMMA_C, "0");
        d.SelectComboItem(Page::IDC_NAME, names->findText("30/70"));
        EXPECT_EQ(ProfileName(), CString("30/70"));
        // The 30/70 catalogue height of 700 arrives on the member as 0.7.
        EXPECT_NEAR(Member()->GetStartCrossSection()->GetH(), 0.7, 1e-12);
        // Designed anew on the new section and the protocol rewritten.
        const IQOENB4200MR1* r = lc->GetOENB4200MR1(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetStatus(), 0);
        EXPECT_NE(ShortProtocol(d), before);
        d.Type(Page::IDC_GAMMA_C, "1.5");
        // Stepping the spin moves to a neighbouring profile, which again replaces the member's
        // section.
        d.StepSpin(Page::IDC_NAME_SPIN, -1);
        EXPECT_NE(ProfileName(), CString("30/70"));
        d.Click(IDOK);
    });
    AnswerMany(script);
    EXPECT_EQ(sheet.DoModalIfResults(), IDOK);
    // The former section is gone with its last member.
    EXPECT_EQ(sys->GetCrossSectionCount(), 1u);
}

TEST_F(OENB4200SheetTest, ResultPageShowsTheLongProtocolAndSavesIt)
{
    Build();
    // With the document path Halle.tkf, the proposed protocol name is the document name followed
    // by "_Stab_" and the member name.
    doc->SetPathName(Path("Halle.tkf").c_str());
    const std::string saved = Path("Halle_Stab_S1.rtf");
    COENB4200PropSheet sheet("S1");
    // The sheet is opened on a load-case group instead of a single load case, so the protocol
    // covers the group.
    sheet.SetLoadCaseGroup(group, 0, doc.get());
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(1);
        auto* page = &sheet.ResultPage();
        EXPECT_EQ(page->ProposedFileName(), CString(Path("Halle_Stab_S1").c_str()));
        ASSERT_NE(page->RichEdit(), nullptr);
        EXPECT_TRUE(page->RichEdit()->GetPlainText().Find("G") >= 0);
        // Enter triggers the result page's default Save button. The file dialog is then answered
        // with the queued path, and an RTF file is expected there.
        d.PressEnter();
        d.Click(IDCANCEL);
    });
    script.AnswerFile(QString::fromStdString(saved));
    sheet.DoModalIfResults();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ExpectRtfFile(saved);
}

TEST_F(OENB4200SheetTest, PagesRenderedForReview)
{
    // Two languages times two orders give four renderings, each on a fresh structure with the
    // 30/70 profile and a z factor of 0.7.
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        for (const int order : {0, 1})
        {
            Build(-300.0, nullptr, "30/70");
            Input().SetTheoryOrder(order);
            Input().SetBucklingFactorZ(0.7);
            COENB4200PropSheet sheet("Bemessung nach \xc3\x96Norm B4700 f\xc3\xbcr Stab S1");
            sheet.SetLoadCase(lc, 0, doc.get());
            CUiScript script;
            script.OnDialog([&](CDialogDriver& d) {
                // Page files are named by order number (1 or 2) and language code, for example
                // order1-de.
                SaveSheetPages(d, {"oenb4700-system-data", "oenb4700-results"}, QString("order%1-%2").arg(order + 1).arg(lang));
                d.Click(IDCANCEL);
            });
            sheet.DoModalIfResults();
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        }
    }
}

// The sheet's beam-column on the catalogue's 30/60 with the default input
// is designed about y, also with the buckling length of the whole member.
TEST_F(OENB4200SheetTest, CatalogueSectionIsDesignedAboutY)
{
    // Both the full member length and 0.7 of it must yield a designed result with a positive y
    // buckling value.
    for (double beta : {1.0, 0.7})
    {
        SCOPED_TRACE(beta);
        Build();
        Input().SetBucklingFactorY(beta);
        IQOENB4200MR1* r = lc->GetOENB4200MR1(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetStatus(), kOenR1Designed);
        EXPECT_GT(r->GetBuckleY()->GetAsBottom(), 0.0);
    }
}
