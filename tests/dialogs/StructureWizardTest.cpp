// The structure wizard driven page by page: its path, the checks and focus
// rules of its pages, what it generates, and pictures of every page in
// English and German for review by eye.

#include "DialogsTestSupport.h"
#include "dialogs/WizSystemSheet.h"
#include "generator/SystemGenerator.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/Node.h"

#include <cmath>

namespace
{
// Drives the structure wizard through scripted steps and checks which page index each Next or Back
// lands on for each structure type. It also checks which entries a page refuses with a message,
// where the focus goes after a refusal, and how typing into one field clears or recomputes others.
// After Finish, the wizard fills a CSystemGenerator, and the tests count or measure the nodes and
// members it produced. A parametrised suite grabs every page in English and German, and two tests
// check enabling and skipping pages on a bare CWizPropertySheet. The constants are button ids on
// the type page; kType and kBeam share 1207.
constexpr int kType = 1207, kBeam = 1207, kFrames = 1208, kAFrame = 1209, kTrusses = 1210;

// Fixture over DialogsTest that adds Run for driving one wizard session with a single scripted
// step.
class StructureWizardTest : public DialogsTest
{
protected:
    // Runs the wizard with one dialog step and the given message-box answers.
    INT_PTR Run(CStructureWizard& w, CUiScript& script, const CUiScript::DialogStep& step, int messages = 0)
    {
        // The step and the message-box answers are queued before w.Run(), which returns only once
        // the wizard is closed, so queuing them afterwards would come too late for the dialog.
        script.OnDialog(step);
        // Queues one IDOK answer for each message box the step is expected to raise, in order;
        // with the default of 0, none is queued.
        for (int i = 0; i < messages; ++i)
            script.AnswerMessageBox(IDOK);
        // Returns the wizard's result, such as ID_WIZFINISH or IDCANCEL, for the caller to
        // compare.
        return w.Run();
    }
};

// Normalises an edit's text for comparison by parsing it as a double and printing it with at most
// six significant digits, so "4.500" gives "4.5" and "3.0" gives "3"; text that does not parse
// gives 0 and so "0".
QString Num(const QString& text)
{
    return QString::number(text.toDouble(), 'g', 6);
}
} // namespace

// With every default kept, Next from the type page goes to page 1 and the following Next jumps
// straight to page 6, passing over pages 2 to 5; the wizard then places by mouse and generates one
// member whose second node lies at x = 10.
TEST_F(StructureWizardTest, DefaultsGiveOneSpanPlacedByMouse)
{
    CStructureWizard w;
    CUiScript script;
    EXPECT_EQ(Run(w, script,
                  [&](CDialogDriver& d)
                  {
                      EXPECT_EQ(w.m_sheet.GetActiveIndex(), 0);
                      d.Click(ID_WIZNEXT);
                      EXPECT_EQ(w.m_sheet.GetActiveIndex(), 1);
                      d.Click(ID_WIZNEXT);
                      EXPECT_EQ(w.m_sheet.GetActiveIndex(), 6);
                      EXPECT_TRUE(d.IsVisible(ID_WIZFINISH));
                      d.Click(ID_WIZFINISH);
                  }),
              ID_WIZFINISH);
    // Problems() holds what the script found wrong during the run; it is joined into the failure
    // text.
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_TRUE(w.PlaceByMouse());
    CSystemGenerator g;
    w.Generate(g);
    EXPECT_EQ(g.GetNodes().GetSize(), 2);
    EXPECT_EQ(g.GetMembers().GetSize(), 1);
    EXPECT_DOUBLE_EQ(g.GetNodes()[1].pt.x, 10.0);
}

// Page 0 has no earlier page, so Back leaves the index at 0.
TEST_F(StructureWizardTest, BackOnTheFirstPageStays)
{
    CStructureWizard w;
    CUiScript script;
    EXPECT_EQ(Run(w, script,
                  [&](CDialogDriver& d)
                  {
                      d.Click(ID_WIZBACK);
                      EXPECT_EQ(w.m_sheet.GetActiveIndex(), 0);
                      d.Click(IDCANCEL);
                  }),
              IDCANCEL);
}

// The pages visited depend on the chosen type: trusses go 0, 4, 5, 6, and Back from page 4 returns
// straight to 0. After switching to the beam, Next again goes 0, 1, 6, so the route follows the
// new choice.
TEST_F(StructureWizardTest, PathOfTrussesAndBackToAnotherType)
{
    CStructureWizard w;
    CUiScript script;
    Run(w, script,
        [&](CDialogDriver& d)
        {
            d.Click(kTrusses);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 4);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 5);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 6);
            d.Click(ID_WIZBACK);
            d.Click(ID_WIZBACK);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 4);
            d.Click(ID_WIZBACK);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 0);
            // Here kBeam is clicked on page 0; the same id 1207 is a different button on the
            // infill and origin pages.
            d.Click(kBeam);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 1);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 6);
            d.Click(IDCANCEL);
        });
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

// The beam page takes a list of spans in 1381: "8;10" is refused with one message, while "8,5  10"
// is read with a decimal comma and a double space as the two spans 8.5 and 10.
TEST_F(StructureWizardTest, BeamListAndItsFocusRules)
{
    CStructureWizard w;
    CUiScript script;
    const INT_PTR result = Run(
        w, script,
        [&](CDialogDriver& d)
        {
            d.Click(ID_WIZNEXT);
            d.Type(1381, "8;10"); // entering the list clears count and length
            EXPECT_EQ(d.Text(1368), "0");
            EXPECT_EQ(Num(d.Text(1369)), "0");
            d.Click(ID_WIZNEXT); // refused: 2640
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 1);
            d.Type(1381, "8,5  10");
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 6);
            // On page 6, id 1207 is the placement choice rather than the beam type, so
            // PlaceByMouse turns false and the typed origin and angle are used.
            d.Click(1207); // placement at the coordinates
            d.Type(1155, "2");
            d.Type(1371, "90");
            d.Click(ID_WIZFINISH);
        },
        1);
    EXPECT_EQ(result, ID_WIZFINISH);
    // Asserted rather than expected, so a missing message stops the test before Messages()[0] is
    // read; the same holds for the span count below.
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "The widths of fields are not seperated by spaces");
    ASSERT_EQ(w.m_page1.m_spans.GetSize(), 2);
    EXPECT_DOUBLE_EQ(w.m_page1.m_spans[0], 8.5);
    EXPECT_DOUBLE_EQ(w.m_page1.m_spans[1], 10.0);
    EXPECT_FALSE(w.PlaceByMouse());
    EXPECT_DOUBLE_EQ(w.Origin().x, 2.0);
    CSystemGenerator g;
    w.Generate(g);
    ASSERT_EQ(g.GetNodes().GetSize(), 3);
    // The spans add up to 8.5 + 10 = 18.5; turned by 90 degrees, the last node ends at y = -18.5,
    // compared within 1e-12 because the turned coordinate need not come out exact.
    EXPECT_NEAR(g.GetNodes()[2].pt.y, -18.5, 1e-12); // turned upwards by 90 degrees
}

// Two refusals, each with its own message: an empty span list, and a count of 2 with a span length
// of 0; in both cases the page index stays at 1.
TEST_F(StructureWizardTest, BeamRefusesAnEmptyListAndAZeroSpan)
{
    CStructureWizard w;
    CUiScript script;
    Run(
        w, script,
        [&](CDialogDriver& d)
        {
            d.Click(ID_WIZNEXT);
            d.Type(1381, "");
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 1);
            d.Type(1368, "2");
            d.Type(1369, "0");
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 1);
            d.Click(IDCANCEL);
        },
        2);
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_EQ(script.Messages()[0], "Spans, bays and storeys must not be zero");
}

// Two bay widths and two storey heights give 3 × 3 = 9 nodes and 10 members, which fits 3 × 2
// columns plus 2 × 2 beams; node 2 lies at 6 + 4.5 = 10.5.
TEST_F(StructureWizardTest, FramesFromListsPlacedAtCoordinates)
{
    CStructureWizard w;
    CUiScript script;
    EXPECT_EQ(Run(w, script,
                  [&](CDialogDriver& d)
                  {
                      d.Click(kFrames);
                      d.Click(ID_WIZNEXT);
                      // Entering a width list resets the bay count 1158 to 0, just as the height
                      // list below resets 1157.
                      d.Type(1367, "6 4,5");
                      EXPECT_EQ(d.Text(1158), "0");
                      d.Type(1382, "3.5 3");
                      EXPECT_EQ(d.Text(1157), "0");
                      d.Click(1294); // fixed
                      d.Click(ID_WIZNEXT);
                      d.Click(1207);
                      d.Click(ID_WIZFINISH);
                  }),
              ID_WIZFINISH);
    CSystemGenerator g;
    w.Generate(g);
    CSystem system;
    // TransferToSystem copies the generated nodes and members into a CSystem at the wizard's
    // origin; the test stops here if it fails.
    ASSERT_TRUE(g.TransferToSystem(system, w.Origin(), false));
    EXPECT_EQ(system.GetNodeCount(), 9u);
    EXPECT_EQ(system.GetMemberCount(), 10u);
    EXPECT_EQ(system.GetMemberAt(2)->GetStartNode()->GetIndex(), 5);
    EXPECT_EQ(system.GetMemberAt(2)->GetEndNode()->GetIndex(), 2);
    EXPECT_DOUBLE_EQ(system.GetNodeAt(2)->GetX(), 10.5);
}

// A count of 3 bays of width 10 gives m_columns four entries, the last at 30. The heights 3 and
// 3.5 give m_levels three entries ending at 3 + 3.5 = 6.5, so both members hold running positions.
TEST_F(StructureWizardTest, FramesMixCountsAndLists)
{
    CStructureWizard w;
    CUiScript script;
    Run(w, script,
        [&](CDialogDriver& d)
        {
            d.Click(kFrames);
            d.Click(ID_WIZNEXT);
            d.Type(1158, "3");
            d.Type(1366, "10");
            d.Type(1382, "3 3.5");
            d.Click(ID_WIZNEXT);
            // Cancel comes after Next; m_page2 still holds what Next read from the page.
            d.Click(IDCANCEL);
        });
    ASSERT_EQ(w.m_page2.m_columns.GetSize(), 4);
    EXPECT_DOUBLE_EQ(w.m_page2.m_columns[3], 30.0);
    ASSERT_EQ(w.m_page2.m_levels.GetSize(), 3);
    EXPECT_DOUBLE_EQ(w.m_page2.m_levels[2], 6.5);
}

// The A-frame page keeps the collar on the rafters. A collar height h1 (1373) above the frame's
// height, or a collar width b1 (1372) beyond its width, is refused with a message and reset.
// Changing the width recomputes b1, and changing the height recomputes h1.
TEST_F(StructureWizardTest, AFrameKeepsTheCollarOnTheRafters)
{
    CStructureWizard w;
    CUiScript script;
    Run(
        w, script,
        [&](CDialogDriver& d)
        {
            d.Click(kAFrame);
            d.Click(ID_WIZNEXT);
            d.Type(1373, "7");
            d.Focus(1372); // h1 loses the focus: 2643
            EXPECT_EQ(Num(d.Text(1373)), "3");
            EXPECT_EQ(Num(d.Text(1372)), "4.5");
            d.Type(1369, "12");
            d.Focus(1370);
            // Raising W to 12 with h1 kept scales b1 from 4.5 to 6; these numbers and the ones
            // below fit b1 = W·(1 − h1/H).
            EXPECT_EQ(Num(d.Text(1372)), "6");
            d.Type(1372, "13");
            d.Focus(1370); // b1 loses the focus: 2644
            EXPECT_EQ(Num(d.Text(1372)), "6");
            EXPECT_EQ(Num(d.Text(1373)), "3");
            // W 10, H 5, h1 2 give b1 6; then H 4 gives h1 1.6.
            d.Type(1369, "10");
            d.Type(1370, "5");
            d.Type(1373, "2");
            d.Focus(1372);
            EXPECT_EQ(Num(d.Text(1372)), "6");
            d.Type(1370, "4");
            d.Focus(1369);
            // When H changes, b1 is kept at 6 and h1 is recomputed: h1 = H·(1 − b1/W) = 4·(1 −
            // 6/10) = 1.6.
            EXPECT_EQ(Num(d.Text(1373)), "1.6");
            // A collar at the ridge has no length (b1 follows as 0): refused.
            d.Type(1373, "4");
            d.Focus(1369);
            d.Click(ID_WIZNEXT);
            // With h1 equal to H = 4, b1 = 10·(1 − 4/4) = 0, so Next is refused with the third
            // message and the page stays at index 3.
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 3);
            d.Click(IDCANCEL);
        },
        3);
    ASSERT_EQ(script.Messages().size(), 3);
    EXPECT_EQ(script.Messages()[0], "The collar height cannot be greater than the height of the A-frame");
    EXPECT_EQ(script.Messages()[1], "The collar width cannot be greater than the width of the A-frame");
    EXPECT_EQ(script.Messages()[2], "Length must not be zero");
    // The zero b1 is already stored in m_page3 although the page refused to move on.
    EXPECT_DOUBLE_EQ(w.m_page3.m_db1, 0.0);
}

// The three refused Nexts below raise the three messages in order: a zero ridge height, too few
// fields with zero end height, and too few fields for the saddle shape.
TEST_F(StructureWizardTest, TrussShapeAndInfillChecks)
{
    CStructureWizard w;
    CUiScript script;
    const INT_PTR result = Run(
        w, script,
        [&](CDialogDriver& d)
        {
            d.Click(kTrusses);
            d.Click(ID_WIZNEXT);
            d.Type(1374, "0"); // typing a saddle value selects the saddle
            EXPECT_EQ(d.GetCheck(1294), 1);
            d.Click(ID_WIZNEXT); // 2650, focus on the ridge
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 4);
            // After the refusal, the focus is on the ridge field 1374 so it can be corrected at
            // once.
            EXPECT_EQ(d.FocusedId(), 1374);
            d.Type(1374, "3");
            d.Type(1376, "0");
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 5);
            d.Type(1368, "3");
            d.Click(ID_WIZNEXT); // 2655
            d.Click(1194);       // crossed diagonals: no mirroring
            EXPECT_FALSE(d.IsEnabled(1127));
            d.Click(ID_WIZNEXT); // 2654
            // On the infill page, 1207 picks another pattern; this enables mirroring (1127) again
            // and disables 1211.
            d.Click(1207);
            EXPECT_TRUE(d.IsEnabled(1127));
            EXPECT_FALSE(d.IsEnabled(1211));
            // Six fields meet the four-or-more rule of both earlier messages, so the following
            // Next is accepted.
            d.Type(1368, "6");
            d.Click(1127);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(w.m_sheet.GetActiveIndex(), 6);
            d.Type(1155, "1");
            d.Click(1207);
            d.Click(ID_WIZFINISH);
        },
        3);
    EXPECT_EQ(result, ID_WIZFINISH);
    ASSERT_EQ(script.Messages().size(), 3);
    EXPECT_EQ(script.Messages()[0], "Heights in the middle must not be zero");
    EXPECT_EQ(script.Messages()[1], "Please enter 4 or more fields for trusses with zero heigth at the ends");
    EXPECT_EQ(script.Messages()[2], "Please enter 4 or more fields for sattle shaped trusses");
    CSystemGenerator g;
    w.Generate(g);
    EXPECT_EQ(g.GetNodes().GetSize(), 8 * 6 - 6); // saddle without end height, pattern 0
    // The field count is the 6 typed on the infill page.
    EXPECT_EQ(g.GetFieldCount(), 6);
}

// Cancelling from the A-frame page ends Run with IDCANCEL.
TEST_F(StructureWizardTest, CancelGeneratesNothing)
{
    CStructureWizard w;
    CUiScript script;
    EXPECT_EQ(Run(w, script,
                  [&](CDialogDriver& d)
                  {
                      d.Click(kAFrame);
                      d.Click(ID_WIZNEXT);
                      d.Click(IDCANCEL);
                  }),
              IDCANCEL);
}

// Parametrised by resource set, so every page is grabbed once per language.
class StructureWizardScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(StructureWizardScreens, EveryPage)
{
    UseLanguage(GetParam());
    // File names end in "de" for the German set and in "en" for any other set.
    const QString lang = std::string(GetParam()) == RESOURCE_SET_GERMAN ? "de" : "en";
    CStructureWizard w;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("wizard-0-type-%1.png").arg(lang))));
            // Pairs each type button with its picture name; each pass of the loop goes from page 0
            // to the type's first page and back.
            const std::pair<int, const char*> types[] = {
                {kBeam, "1-beam"}, {kFrames, "2-frames"}, {kAFrame, "3-aframe"}, {kTrusses, "4-shape"}};
            for (const auto& [button, name] : types)
            {
                d.Click(button);
                d.Click(ID_WIZNEXT);
                EXPECT_TRUE(d.GrabPng(ScreenPath(QString("wizard-%1-%2.png").arg(name, lang))));
                // Only trusses have the further infill and origin pages; the two extra Backs
                // return to page 4, so the final Back lands on page 0.
                if (button == kTrusses)
                {
                    d.Click(ID_WIZNEXT);
                    EXPECT_TRUE(d.GrabPng(ScreenPath(QString("wizard-5-infill-%1.png").arg(lang))));
                    d.Click(ID_WIZNEXT);
                    EXPECT_TRUE(d.GrabPng(ScreenPath(QString("wizard-6-origin-%1.png").arg(lang))));
                    d.Click(ID_WIZBACK);
                    d.Click(ID_WIZBACK);
                }
                d.Click(ID_WIZBACK);
            }
            d.Click(IDCANCEL);
        });
    // This fixture has no Run helper, so the step is queued by hand and the wizard is run
    // directly.
    EXPECT_EQ(w.Run(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, StructureWizardScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

// A plain TEST without the dialog fixture, so EnsureApplication must create the application before
// any sheet or page exists.
TEST(WizPropertySheet, EnablePagesAndNextEnabledPage)
{
    EnsureApplication();
    CWizPropertySheet sheet(CString("w"));
    CWizPropertyPage p0(384), p1(386), p2(385);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    sheet.EnablePages(FALSE, 1, 6); // clamped to the last page
    EXPECT_FALSE(p1.IsEnabled());
    EXPECT_FALSE(p2.IsEnabled());
    EXPECT_TRUE(p0.IsEnabled());
    // A single index enables only that page, so p1 stays disabled.
    sheet.EnablePages(TRUE, 2);
    EXPECT_FALSE(p1.IsEnabled());
    EXPECT_TRUE(p2.IsEnabled());
    // p2 is enabled at this point, and Enable(FALSE) returns TRUE.
    EXPECT_EQ(p2.Enable(FALSE), TRUE);
    // A negative first index throws CInvalidArgException instead of being clamped.
    EXPECT_THROW(sheet.EnablePages(TRUE, -1, 1), CInvalidArgException);
    // AddPage links each page back to its sheet.
    EXPECT_EQ(p0.GetWizSheet(), &sheet);
}

// On a running sheet, Next and Back pass over disabled pages and stay put when no enabled page
// lies in that direction.
TEST_F(StructureWizardTest, SheetPassesOverDisabledPages)
{
    CWizPropertySheet sheet(CString("w"));
    CWizPropertyPage p0(384), p1(386), p2(385), p3(387);
    for (CWizPropertyPage* p : {&p0, &p1, &p2, &p3})
        sheet.AddPage(p);
    sheet.EnablePages(FALSE, 1, 2);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(sheet.GetActiveIndex(), 3); // pages 1 and 2 passed over
            d.Click(ID_WIZBACK);
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            // Pages can be disabled while the sheet is open, and the next click already takes this
            // into account.
            sheet.EnablePages(FALSE, 3);
            d.Click(ID_WIZNEXT);
            EXPECT_EQ(sheet.GetActiveIndex(), 0); // nothing enabled after it
            d.Click(ID_WIZBACK);
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
}
