// The generator of superposition groups: the catalogue on the left, the
// structure's groups on the right, moving, adding, editing and deleting
// groups, the choice of the design situation by button, the progress of a
// long generation with its cancel button, and pictures in English and
// German.

#include "DialogsTestSupport.h"
#include "dialogs/SuperpositionGeneratorDlg.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/ui/MessagePump.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <string>

namespace
{
// Drives the superposition-group generator dialog with scripted steps. The catalogue file fills
// the left list of each kind, the structure's groups in m_right fill the right lists, and the
// tests move, add, edit and delete groups, checking both the lists and m_right after OK. The value
// and name dialogs open nested inside the main one, so each test queues their steps in the order
// they appear. Item, Count and IndexOf read list boxes by control id, and the fixture's Catalogue
// writes a catalogue file for the dialog to read. Further tests cover the design-situation
// buttons, missing or malformed catalogues, pictures, and the cancellable progress window.
CString Item(CDialogDriver& d, int id, int index)
{
    CString text;
    static_cast<CListBox*>(d.Dialog().GetDlgItem(id))->GetText(index, text);
    return text;
}
int Count(CDialogDriver& d, int id)
{
    return static_cast<CListBox*>(d.Dialog().GetDlgItem(id))->GetCount();
}
// FindStringExact from -1 searches the whole list and returns a negative value (LB_ERR) when the
// text is absent, which is why callers test for < 0 or >= 0.
int IndexOf(CDialogDriver& d, int id, const char* text)
{
    return static_cast<CListBox*>(d.Dialog().GetDlgItem(id))->FindStringExact(-1, text);
}
} // namespace

// Fixture that adds Catalogue for the tests that need their own catalogue file.
class SuperpositionGenerator : public DialogsTest
{
protected:
    std::string Catalogue(const std::string& text)
    {
        // Uses the same file name each time, so a later call overwrites an earlier catalogue.
        const std::string path = Path("Ueberlagerungsgenerator.txt");
        // Binary mode writes each "\n" unchanged; the temporary stream is closed at the end of
        // this statement, before the dialog reads the file.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// No definition path is set, so the dialog reads its shipped catalogue; Wind loads, already on the
// right, is therefore not offered on the left, while the other entries are.
TEST_F(SuperpositionGenerator, ShipsItsCatalogueAndOffersWhatTheStructureLacks)
{
    CDin_Oen_LCG_SuperpositionDlg dlg;
    // m_right[1] holds the [Q] groups, [0] the [G] groups and [2] the [A] groups; a name given
    // with its prefix is stored without it after OK.
    dlg.m_right[1].push_back({"[Q] Wind loads", 1, 0.6, 0.2, 0.0, 5});
    dlg.m_nCombination = 9;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(Count(d, IDC_SPGEN_RIGHT_Q), 1);
            EXPECT_LT(IndexOf(d, IDC_SPGEN_LEFT_Q, "[Q] Wind loads"), 0);
            EXPECT_GE(IndexOf(d, IDC_SPGEN_LEFT_Q, "[Q] Snow loads"), 0);
            EXPECT_GE(IndexOf(d, IDC_SPGEN_LEFT_G, "[G] Dead loads"), 0);
            // When the dialog opens, EDIT and the move-right button are disabled.
            EXPECT_FALSE(d.IsEnabled(IDC_SPGEN_EDIT));
            EXPECT_FALSE(d.IsEnabled(IDC_SPGEN_TO_RIGHT_Q));
            // m_nCombination 9 checks button 1835, as in the table of the next test.
            EXPECT_EQ(d.GetCheck(1835), BST_CHECKED);
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(dlg.m_right[1].size(), 1u);
    EXPECT_EQ(dlg.m_right[1][0].name, CString("Wind loads")); // the prefix is gone
}

// Each button id must give the same m_nCombination value in both resource sets, whatever the
// captions or layout.
TEST_F(SuperpositionGenerator, TheChoiceFollowsTheButtonsIdInEitherLanguage)
{
    const std::pair<int, int> table[] = {{1843, 0}, {1840, 1}, {1838, 2}, {1833, 3}, {1839, 4},
                                         {1841, 5}, {1834, 6}, {1842, 7}, {1832, 8}, {1835, 9}};
    for (const char* set : {RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN})
    {
        UseLanguage(set);
        for (auto [button, value] : table)
        {
            CDin_Oen_LCG_SuperpositionDlg dlg;
            dlg.m_nCombination = 9;
            CUiScript script;
            script.OnDialog(
                [&, button = button](CDialogDriver& d)
                {
                    d.Click(button);
                    d.Click(IDOK);
                });
            ASSERT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(dlg.m_nCombination, value) << set << " button " << button;
        }
    }
}

TEST_F(SuperpositionGenerator, MovingRightAsksForTheValuesAndProposesTheRuleOfWind)
{
    CDin_Oen_LCG_SuperpositionDlg dlg;
    // Each catalogue line reads name;rule;psi0;psi1;psi2;class under a #kind heading, with decimal
    // commas; the #G line gives only a name and a rule.
    dlg.m_strDefinitionPath = Catalogue("#Q\nWind loads;add;0,6;0,2;0;5\nImposed;add;0,7;0,5;0,3;3\n#G\nSelf;add;\n");
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Focusing the left Q list is what enables the move button.
            d.Focus(IDC_SPGEN_LEFT_Q);
            EXPECT_TRUE(d.IsEnabled(IDC_SPGEN_TO_RIGHT_Q));
            d.SelectListItem(IDC_SPGEN_LEFT_Q, IndexOf(d, IDC_SPGEN_LEFT_Q, "[Q] Wind loads"));
            // Moving a variable group opens the value dialog, which the second step serves while
            // this one waits; the left list is left with one entry.
            d.Click(IDC_SPGEN_TO_RIGHT_Q);
            EXPECT_EQ(Count(d, IDC_SPGEN_RIGHT_Q), 1);
            EXPECT_EQ(Count(d, IDC_SPGEN_LEFT_Q), 1);
            // Permanent groups move without a question.
            d.Focus(IDC_SPGEN_LEFT_G);
            d.SelectListItem(IDC_SPGEN_LEFT_G, 0);
            d.Click(IDC_SPGEN_TO_RIGHT_G);
            EXPECT_EQ(Item(d, IDC_SPGEN_RIGHT_G, 0), CString("[G] Self"));
            d.Click(IDOK);
        });
    // Serves the value dialog opened by moving Wind loads.
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.GetCheck(IDC_SPGEN_EXCLUDING), BST_CHECKED); // proposed whatever the file says
            EXPECT_TRUE(d.IsEnabled(IDC_SPGEN_PSI0));
            EXPECT_EQ(d.GetCheck(1045), BST_CHECKED);                // class 5
            // The decimal comma is accepted and stored as 0.3.
            d.Type(IDC_SPGEN_PSI1, "0,3");
            EXPECT_TRUE(d.GrabPng(ScreenPath("spgen-move-right-en.png")));
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(dlg.m_right[1].size(), 1u);
    EXPECT_EQ(dlg.m_right[1][0].rule, 1);
    EXPECT_DOUBLE_EQ(dlg.m_right[1][0].psi1, 0.3);
    // The catalogue's class 5, shown checked on button 1045, is stored as 4.
    EXPECT_EQ(dlg.m_right[1][0].kled, 4);
    ASSERT_EQ(dlg.m_right[0].size(), 1u);
    EXPECT_EQ(dlg.m_right[0][0].name, CString("Self"));
}

// Adding, renaming and deleting accidental groups: an empty name and a name already in the list
// are each refused with a message, and a deleted group appears once on the left, although the
// catalogue offers it too.
TEST_F(SuperpositionGenerator, AddEditAndDeleteKeepNamesUnique)
{
    CDin_Oen_LCG_SuperpositionDlg dlg;
    dlg.m_strDefinitionPath = Catalogue("#A\nImpact;ex;\n");
    dlg.m_right[2].push_back({"[A] Impact", 1, 1.0, 1.0, 1.0, 4});
    dlg.m_right[2].push_back({"[A] Fire", 1, 1.0, 1.0, 1.0, 4});
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(IDC_SPGEN_ADD);                 // 455: an empty name is refused, then "Quake", accidental
            EXPECT_EQ(Count(d, IDC_SPGEN_RIGHT_A), 3);
            d.Focus(IDC_SPGEN_RIGHT_A);
            EXPECT_TRUE(d.IsEnabled(IDC_SPGEN_EDIT));
            d.SelectListItem(IDC_SPGEN_RIGHT_A, IndexOf(d, IDC_SPGEN_RIGHT_A, "[A] Quake"));
            d.Click(IDC_SPGEN_EDIT);                // renamed to an existing name: refused
            // The refused rename leaves "[A] Quake" in the list.
            EXPECT_GE(IndexOf(d, IDC_SPGEN_RIGHT_A, "[A] Quake"), 0);
            d.SelectListItem(IDC_SPGEN_RIGHT_A, IndexOf(d, IDC_SPGEN_RIGHT_A, "[A] Impact"));
            d.Click(IDC_SPGEN_DELETE);              // back on the left, once
            EXPECT_EQ(Count(d, IDC_SPGEN_LEFT_A), 1);
            EXPECT_EQ(Count(d, IDC_SPGEN_RIGHT_A), 2);
            d.Click(IDOK);
        });
    // Serves the add dialog that IDC_SPGEN_ADD opens; OK before a name is typed keeps it open.
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.IsEnabled(IDC_SPGEN_KIND_Q));
            d.Click(IDOK);                          // no name
            EXPECT_TRUE(d.IsOpen());
            d.Type(IDC_SPGEN_NAME, "Quake");
            d.Click(IDC_SPGEN_KIND_A);
            EXPECT_EQ(d.GetCheck(1045), BST_CHECKED); // the accidental default, class 5
            EXPECT_FALSE(d.IsEnabled(IDC_SPGEN_PSI0));
            EXPECT_TRUE(d.GrabPng(ScreenPath("spgen-add-en.png")));
            d.Click(IDOK);
        });
    // These answers serve, in order, the message for the empty name and the message for the
    // duplicate rename.
    script.AnswerMessageBox(IDOK);
    // Serves the edit dialog: KIND_G is disabled, and the name is shown without its prefix.
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_FALSE(d.IsEnabled(IDC_SPGEN_KIND_G));
            EXPECT_EQ(d.Text(IDC_SPGEN_NAME), "Quake");
            d.Type(IDC_SPGEN_NAME, "Fire");
            d.Click(IDOK);
        });
    script.AnswerMessageBox(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 2);
    // Both messages are compared with resource strings, so the check does not depend on their
    // wording.
    EXPECT_EQ(script.Messages()[0], QString::fromUtf8(LoadResString(2476).GetString()));
    EXPECT_EQ(script.Messages()[1], QString::fromUtf8(LoadResString(2477).GetString()));
    // Impact was deleted, and the remaining names are stored without prefix, Fire before Quake.
    ASSERT_EQ(dlg.m_right[2].size(), 2u);
    EXPECT_EQ(dlg.m_right[2][0].name, CString("Fire"));
    EXPECT_EQ(dlg.m_right[2][1].name, CString("Quake"));
}

// A missing catalogue ends DoModal with IDSPGEN_NOFILE after one message naming
// Ueberlagerungsgenerator.txt, although the path set is none.txt.
TEST_F(SuperpositionGenerator, MissingCatalogueEndsTheDialogAndBadLinesAreListed)
{
    {
        CDin_Oen_LCG_SuperpositionDlg dlg;
        dlg.m_strDefinitionPath = Path("none.txt");
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg.DoModal(), IDSPGEN_NOFILE);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_TRUE(script.Messages()[0].contains("Ueberlagerungsgenerator.txt"));
    }
    CDin_Oen_LCG_SuperpositionDlg dlg;
    // The second line of the file has psi0 "x" and the fourth has the rule "what"; counting the #Q
    // heading as the first line, the message ends with "2, 4". B is accepted, and the dialog still
    // opens.
    dlg.m_strDefinitionPath = Catalogue("#Q\nA;add;x;0;0;3\nB;add;0;0;0;3\nC;what;0;0;0;3\n");
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialog([](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].endsWith("2, 4")) << script.Messages()[0].toStdString();
}

class SuperpositionGeneratorScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SuperpositionGeneratorScreens, MainAndSmallDialogs)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    CDin_Oen_LCG_SuperpositionDlg dlg;
    // The G name is localised so that the pictures match the language.
    const char* g = set == RESOURCE_SET_GERMAN ? "[G] Eigengewicht" : "[G] Self-weight";
    dlg.m_right[0].push_back({g, 0, 1.0, 1.0, 1.0, 0});
    dlg.m_right[1].push_back({"[Q] Crane", 1, 1.0, 0.9, 0.8, 2});
    dlg.m_nCombination = 9;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Focus(IDC_SPGEN_RIGHT_Q);
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("spgen-%1.png").arg(lang))));
            // EDIT opens the edit dialog for the focused Q list; the next step grabs that dialog
            // and cancels it.
            d.Click(IDC_SPGEN_EDIT);
            d.Click(IDCANCEL);
        });
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("spgen-edit-%1.png").arg(lang))));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();

    // The value dialog is run on its own; with m_nKind 2, PSI0 is disabled.
    CDin_Oen_LCG_Add_Ex small;
    small.m_nKind = 2;
    small.m_nRule = 1;
    small.m_nKledIndex = 5;
    CUiScript smallScript;
    smallScript.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_FALSE(d.IsEnabled(IDC_SPGEN_PSI0));
            EXPECT_TRUE(d.GrabPng(ScreenPath(QString("spgen-values-%1.png").arg(lang))));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(small.DoModal(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Languages, SuperpositionGeneratorScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));

// A long generation from the command: its progress window in either language,
// whose button cancels it and leaves the document's groups as they were.
TEST_P(SuperpositionGeneratorScreens, ProgressOfALongGenerationAndItsCancelButton)
{
    const std::string set = GetParam();
    UseLanguage(set.c_str());
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    CTKDoc doc;
    CSystem& sys = doc.GetSystem();
    for (int i = 1; i <= 12; ++i)
        sys.AddLCGroup(new CLCGroup(&sys, CString(("Q" + std::to_string(i)).c_str()), 1, 0, 2, 0.7, 0.5, 0.3));
    // The count and the first name are recorded so that the end of the test can show the cancel
    // left the groups unchanged.
    const UINT groupsBefore = sys.GetSPGroupCount();
    const CString firstBefore = *sys.GetSPGroupAt(0)->GetName();

    CUiScript script;
    script.OnDialog([](CDialogDriver& d) { d.Click(IDOK); });
    // IDYES answers the one message box raised before the generation.
    script.AnswerMessageBox(IDYES);
    // Looks at every round of events until the progress window is up.
    QProgressDialog* seen = nullptr;
    QTimer watch;
    // An interval of 0 fires on each pass of the event loop, including the loop that runs while
    // the generation works.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible())
                seen = progress;
        if (!seen)
            return;
        // Stopped first, so the checks and the click happen only once.
        watch.stop();
        EXPECT_TRUE(seen->isModal());
        EXPECT_TRUE(seen->grab().save(ScreenPath(QString("spgen-progress-%1.png").arg(lang)), "PNG"));
        const auto buttons = seen->findChildren<QPushButton*>();
        // An ASSERT here only leaves the lambda, so without exactly one button nothing is clicked.
        ASSERT_EQ(buttons.size(), 1);
        // A caption width of at least one pixel shows that the button's text is not empty in this
        // language's font.
        EXPECT_GE(buttons[0]->fontMetrics().horizontalAdvance(buttons[0]->text()), 1);
        buttons[0]->click();
    });
    // Started before RunSuperpositionGenerator, which returns only when the generation ends or is
    // cancelled.
    watch.start();
    // Returns false here because the button cancelled the generation.
    EXPECT_FALSE(RunSuperpositionGenerator(doc));
    EXPECT_TRUE(seen != nullptr);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(sys.GetSPGroupCount(), groupsBefore);
    EXPECT_EQ(*sys.GetSPGroupAt(0)->GetName(), firstBefore);
    // The cancel leaves no calculation marked as running.
    EXPECT_FALSE(IsCalculationRunning());
}
