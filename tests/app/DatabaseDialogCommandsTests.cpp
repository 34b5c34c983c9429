// The program's commands that open the database dialogs: the default
// cross-section, remembered in the user's settings, and the document's
// design-relevant superposition groups with the tree following the switch.
// Pictures of the menus with their entries, English and German.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "app/TKTreeView.h"
#include "dialogs/CS_Dlg.h"
#include "dialogs/DesignSPG_Dlg.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestDriver.h"
#include "tests/database/DbTestUtil.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <cstdio>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Command ids that both GetAction and OnCommand are called with.
constexpr UINT ID_DEFAULT_CROSS_SECTION = 32951;
constexpr UINT ID_DESIGN_SPG_DIALOG = 33029;

// Two classes of I-beams and one angle.
const char* const kRows = R"SQL(
INSERT INTO tblProfile VALUES (1, 'I', 'HEB', 'HEB', '200', '200', 0);
INSERT INTO tblProfile VALUES (2, 'I', 'IPE', 'IPE', '300', '300', 0);
INSERT INTO tblProfile VALUES (6, 'L', 'L', 'L', '100x10', '100x10', 0);
INSERT INTO tblProfileValues VALUES (1, 'A', 78.1);
INSERT INTO tblProfileValues VALUES (1, 'Iy', 5696);
INSERT INTO tblProfileValues VALUES (2, 'A', 53.8);
INSERT INTO tblProfileValues VALUES (2, 'Iy', 8356);
INSERT INTO tblProfileValues VALUES (6, 'A', 19.2);
INSERT INTO tblProfileValues VALUES (6, 'Iy', 177);
)SQL";

// Returns an empty string when the list has no selection (GetCurSel below 0), otherwise the text
// of the selected row; the static_cast expects the id to name a list box.
QString SelectedText(CWnd& dialog, int id)
{
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(id));
    CString text;
    if (list->GetCurSel() >= 0)
        list->GetText(list->GetCurSel(), text);
    return ToQString(text);
}

struct CommandsFixture : ProgramWithDatabaseFixture
{
    // Each test starts on a database seeded with kRows.
    CommandsFixture() : ProgramWithDatabaseFixture(kRows) {}

    // Creates the cross-section key in the user hive if needed and writes the class and name;
    // because this is a void helper, a failing ASSERT returns only from here and the calling test
    // goes on.
    static void Remember(const char* cls, const char* name)
    {
        CProfileKey key;
        ASSERT_EQ(key.Create(ProfileHive::User, CTKApp::kCrossSectionKey), ERROR_SUCCESS);
        ASSERT_EQ(key.SetStringValue("ProfilClass", cls), ERROR_SUCCESS);
        ASSERT_EQ(key.SetStringValue("ProfilName", name), ERROR_SUCCESS);
    }
    static CString Remembered(const char* value)
    {
        return ReadProfileStringValue(ProfileHive::User, CTKApp::kCrossSectionKey, value, "<none>");
    }

    // Top-level texts of the tree below the structure, without the load-case groups.
    static std::vector<CString> SuperpositionTexts(CTKTreeView& tree)
    {
        std::vector<CString> out;
        // Walks only the direct children of the root; nested items are not visited.
        for (HTREEITEM it = tree.GetChildItem(tree.GetRootItem()); it; it = tree.GetNextSiblingItem(it))
            if (tree.GetItemInfo(it)->kind != CTKTreeView::kindLCGroup)
                out.push_back(tree.GetItemText(it));
        return out;
    }
};
} // namespace

TEST_F(CommandsFixture, DefaultCrossSectionOpensOnTheRememberedProfileAndRemembersTheChoice)
{
    Remember("L", "100x10");
    Start("English");
    // UpdateCommands refreshes the actions so isEnabled reflects the current state.
    Frame()->UpdateCommands();
    ASSERT_NE(Frame()->GetAction(ID_DEFAULT_CROSS_SECTION), nullptr);
    EXPECT_TRUE(Frame()->GetAction(ID_DEFAULT_CROSS_SECTION)->isEnabled());

    // The script must be set up before OnCommand, because its callback runs when the modal dialog
    // opens; PendingSteps of 0 confirms that the dialog really appeared and used up the callback.
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            auto& dlg = static_cast<CCS_Dlg&>(d.Dialog());
            // The kind comes from the database, the class and name from the settings.
            EXPECT_EQ(dlg.m_nKind, kKindL);
            EXPECT_EQ(SelectedText(dlg, IDC_CS_CLASS_LIST), "L");
            EXPECT_EQ(SelectedText(dlg, IDC_CS_NAME_LIST), "100x10");
            d.Click(IDC_CS_BTN_I);
            // Classes of I: "* I", "HEB", "IPE".
            d.SelectListItem(IDC_CS_CLASS_LIST, 2);
            d.SelectListItem(IDC_CS_NAME_LIST, 0);
            EXPECT_EQ(SelectedText(dlg, IDC_CS_NAME_LIST), "300");
            d.Click(IDOK);
        });
    EXPECT_TRUE(Frame()->OnCommand(ID_DEFAULT_CROSS_SECTION, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.PendingSteps(), 0);
    EXPECT_STREQ(Remembered("ProfilClass").GetString(), "IPE");
    EXPECT_STREQ(Remembered("ProfilName").GetString(), "300");
    // A successful store shows no message box.
    EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(CommandsFixture, DefaultCrossSectionCancelledChangesNothing)
{
    Start("English");
    struct Case
    {
        const char* cls; // nullptr: nothing remembered yet
        const char* name;
        int kind; // the kind the dialog shows
    } cases[] = {
        {nullptr, nullptr, kKindI},
        {"HEB", "200", kKindI},
        {"L", "100x10", kKindL},
    };
    // With nothing remembered the dialog falls back to kind I; with a remembered class, the kind
    // follows that class.
    for (const Case& c : cases)
    {
        {
            // The CrossSection subkey is deleted before each case so values from the previous case
            // cannot leak in; a failed open means there is nothing to delete.
            CProfileKey key;
            if (key.Open(ProfileHive::User, "Software\\Kelvaro\\Trabecon6\\6.0", true) == ERROR_SUCCESS)
                key.RecurseDeleteKey("CrossSection");
        }
        if (c.cls)
            Remember(c.cls, c.name);
        CUiScript script;
        script.OnDialog(
            [&c](CDialogDriver& d)
            {
                EXPECT_EQ(static_cast<CCS_Dlg&>(d.Dialog()).m_nKind, c.kind) << (c.cls ? c.cls : "-");
                // Switching to L and then cancelling must leave the settings as they were,
                // including leaving them absent.
                d.Click(IDC_CS_BTN_L);
                d.Click(IDCANCEL);
            });
        Frame()->OnCommand(ID_DEFAULT_CROSS_SECTION, 0);
        EXPECT_TRUE(script.Problems().isEmpty());
        // Nothing remembered before: still no values.
        EXPECT_STREQ(Remembered("ProfilClass").GetString(), c.cls ? c.cls : "<none>");
        EXPECT_STREQ(Remembered("ProfilName").GetString(), c.name ? c.name : "<none>");
    }
}

// The settings file is made read-only only after the dialog has opened, so reading the remembered
// profile works and only the store on OK fails.
TEST_F(CommandsFixture, DefaultCrossSectionThatCannotBeStoredIsReportedOnce)
{
    Remember("L", "100x10");
    Start("English");
    const fs::path profile = GetProfileFile(ProfileHive::User);
    CUiScript script;
    script.OnDialog(
        [&profile](CDialogDriver& d)
        {
            d.Click(IDC_CS_BTN_I);
            d.SelectListItem(IDC_CS_CLASS_LIST, 1);
            d.SelectListItem(IDC_CS_NAME_LIST, 0);
            // The settings become read-only while the dialog is open.
            fs::permissions(profile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            d.Click(IDOK);
        });
    // A prepared answer for the error box; the test expects exactly one box, with the error icon.
    script.AnswerMessageBox(IDOK);
    Frame()->OnCommand(ID_DEFAULT_CROSS_SECTION, 0);
    // Write permission is restored before any assertion, so a failing check does not leave the
    // settings file read-only for later tests.
    fs::permissions(profile, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0],
              "Could not save defaultcross-section in the registry\nPlease contact vendor");
    ASSERT_EQ(script.MessageTypes().size(), 1u);
    EXPECT_EQ(script.MessageTypes()[0] & MB_ICONERROR, MB_ICONERROR);
    // The failed store keeps the previously remembered profile.
    EXPECT_STREQ(Remembered("ProfilClass").GetString(), "L");
    EXPECT_STREQ(Remembered("ProfilName").GetString(), "100x10");
}

TEST_F(CommandsFixture, DesignGroupsCommandStoresTheChoicesWritesTheSettingAndTheTreeFollows)
{
    Start("English");
    CChildFrame* frame = app->NewDocument();
    ASSERT_NE(frame, nullptr);
    CTKDoc& doc = *frame->GetDocument();
    CSystem& sys = doc.GetSystem();
    // Groups are removed from the last index down, so every index passed is still valid.
    while (sys.GetSPGroupCount() > 0)
        sys.RemoveSPGroup(sys.GetSPGroupCount() - 1);
    auto* a = new CSPGroup(&sys, "A", 0);
    auto* b = new CSPGroup(&sys, "B", 0);
    auto* c = new CSPGroup(&sys, "C", 0);
    sys.AddSPGroup(a);
    sys.AddSPGroup(b);
    sys.AddSPGroup(c);
    // C superposes A and B, each with factor 1.0; A, B and C sit at indices 0, 1 and 2.
    c->AddSPGroup(1.0, a);
    c->AddSPGroup(1.0, b);
    CTKApp::SetShowDesignSPG(false);
    // Resetting the undo history fixes the baseline that undoBefore is compared against.
    doc.ResetUndo();
    doc.UpdateAllViews();
    ASSERT_EQ(SuperpositionTexts(frame->GetTreeView()), (std::vector<CString>{"[] A", "[] B", "[] C"}));
    Frame()->UpdateCommands();
    ASSERT_NE(Frame()->GetAction(ID_DESIGN_SPG_DIALOG), nullptr);
    EXPECT_TRUE(Frame()->GetAction(ID_DESIGN_SPG_DIALOG)->isEnabled());

    // Cancel: no choice stored, no setting, no undo step.
    const int undoBefore = doc.GetUndoSnapshotCount();
    const int ulsBefore = sys.GetULSTotalSPG();
    // If the current choice were already 2, selecting 2 and cancelling could not show that nothing
    // changed.
    ASSERT_NE(ulsBefore, 2);
    {
        CUiScript script;
        script.OnDialog(
            [](CDialogDriver& d)
            {
                d.SelectComboItem(IDC_SPG_ULS_TOTAL, 2);
                d.Click(IDC_SPG_SHOW_DESIGN);
                d.Click(IDCANCEL);
            });
        Frame()->OnCommand(ID_DESIGN_SPG_DIALOG, 0);
        EXPECT_TRUE(script.Problems().isEmpty());
    }
    EXPECT_EQ(sys.GetULSTotalSPG(), ulsBefore);
    EXPECT_FALSE(CTKApp::GetShowDesignSPG());
    EXPECT_EQ(doc.GetUndoSnapshotCount(), undoBefore);

    // OK: C for the total ultimate limit state, B for the frequent
    // combination, "keine Auswahl" (index 3) for the others; only the
    // design-relevant groups in the tree.
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            for (int id :
                 {IDC_SPG_ULS_EC5_TOTAL, IDC_SPG_SLS_CHAR_NO_PERM, IDC_SPG_SLS_CHAR, IDC_SPG_SLS_QUASI_PERM})
                d.SelectComboItem(id, 3);
            d.SelectComboItem(IDC_SPG_ULS_TOTAL, 2);
            d.SelectComboItem(IDC_SPG_SLS_FREQUENT, 1);
            EXPECT_EQ(d.GetCheck(IDC_SPG_SHOW_DESIGN), 0);
            d.Click(IDC_SPG_SHOW_DESIGN);
            d.Click(IDOK);
        });
    EXPECT_TRUE(Frame()->OnCommand(ID_DESIGN_SPG_DIALOG, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(sys.GetULSTotalSPG(), 2);
    EXPECT_EQ(sys.GetSLSFrequentSPG(), 1);
    EXPECT_EQ(sys.GetULSEC5TotalSPG(), -1);
    EXPECT_EQ(sys.GetSLSCharacteristicNoPermSPG(), -1);
    EXPECT_EQ(sys.GetSLSCharacteristicSPG(), -1);
    EXPECT_EQ(sys.GetSLSQuasiPermanentSPG(), -1);
    EXPECT_TRUE(CTKApp::GetShowDesignSPG());
    // Confirming adds exactly one undo snapshot; cancelling added none.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), undoBefore + 1);
    EXPECT_EQ(SuperpositionTexts(frame->GetTreeView()),
              (std::vector<CString>{"... (Überlagerungsgruppen wurden ausgeblendet)", "[] B", "[] C"}));

    // The dialog opens again on the stored choices and the setting.
    CUiScript again;
    again.OnDialog(
        [](CDialogDriver& d)
        {
            // The dialog is filled from the stored state: the checkbox comes from the setting and
            // the combo from the group index saved on OK.
            EXPECT_EQ(d.GetCheck(IDC_SPG_SHOW_DESIGN), 1);
            EXPECT_EQ(static_cast<CComboBox*>(d.Dialog().GetDlgItem(IDC_SPG_ULS_TOTAL))->GetCurSel(), 2);
            d.Click(IDC_SPG_SHOW_DESIGN);
            d.Click(IDOK);
        });
    Frame()->OnCommand(ID_DESIGN_SPG_DIALOG, 0);
    EXPECT_FALSE(CTKApp::GetShowDesignSPG());
    // Unchecking the option brings every group back into the tree.
    EXPECT_EQ(SuperpositionTexts(frame->GetTreeView()), (std::vector<CString>{"[] A", "[] B", "[] C"}));
}

TEST_F(CommandsFixture, F1InADatabaseDialogOpensTheHelpAtTheDialogsTopic)
{
    // The opener lambda captures nothing, so it records into this function-static list, which is
    // cleared first so a repeated run starts empty.
    static QStringList opened;
    opened.clear();
    CTKApp::SetHelpOpener(
        [](const QString& path)
        {
            opened << path;
            return true;
        });
    Start("English");
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(static_cast<CDialog&>(d.Dialog()).GetDialogWidget(), &f1);
            d.Click(IDCANCEL);
        });
    Frame()->OnCommand(ID_DEFAULT_CROSS_SECTION, 0);
    // The real opener is put back before the assertions, so a failing check does not leave the
    // test opener installed.
    CTKApp::SetHelpOpener(nullptr);
    EXPECT_TRUE(script.Problems().isEmpty());
    ASSERT_EQ(opened.size(), 1);
    // F1 must open the help exactly once, at the anchor of the open dialog.
    EXPECT_EQ(opened[0], app->GetHelpFilePath() + QStringLiteral("#dialog-107"));
}

TEST_F(CommandsFixture, MenusShowTheNewEntriesInBothLanguages)
{
    fs::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        Frame()->UpdateCommands();
        // The tag is the first two letters in lower case: "English" gives "en" and "Deutsch" gives
        // "de".
        const QString tag = QString::fromLatin1(language).left(2).toLower();
        // The first picture is taken before any document is open, the next ones after NewDocument.
        EXPECT_TRUE(SaveMenuPicture(ID_DEFAULT_CROSS_SECTION,
                                    QStringLiteral("screens/menu-default-section-nodoc-%1.png").arg(tag)));
        ASSERT_NE(app->NewDocument(), nullptr);
        Frame()->UpdateCommands();
        EXPECT_TRUE(Frame()->GetAction(ID_DEFAULT_CROSS_SECTION)->isEnabled());
        EXPECT_TRUE(SaveMenuPicture(ID_DEFAULT_CROSS_SECTION,
                                    QStringLiteral("screens/menu-default-section-%1.png").arg(tag)));
        EXPECT_TRUE(SaveMenuPicture(ID_DESIGN_SPG_DIALOG,
                                    QStringLiteral("screens/menu-design-groups-%1.png").arg(tag)));
        const QString expected = QString::fromLatin1(language) == "English"
                                     ? QStringLiteral("Design-&relevant superposition groups...")
                                     : QStringLiteral("&Bemessungsrelevante Überlagerungsgruppen...");
        EXPECT_EQ(Frame()->GetAction(ID_DESIGN_SPG_DIALOG)->text(), expected);
        // Ending the program here lets the next Start begin fresh in the other language.
        app.reset();
    }
}
