// The program's commands that open the default material selection and the
// document's structure dialogs (information, stiffness-matrix pattern,
// resizing): each opens its dialog, OK and Cancel do the right thing to the
// settings or the document. Pictures of the menus with the new entries,
// English and German.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "dialogs/Material_Dlg.h"
#include "dialogs/NodeStructureDlgs.h"
#include "dialogs/SysInfoDlg.h"
#include "dialogs/SysMatrixDlg.h"
#include "document/TKDoc.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestDriver.h"
#include "tests/database/DbTestUtil.h"
#include "tests/loads/StructureFixture.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// These ids are looked up with GetAction and sent with OnCommand; if one names no action of the
// frame, GetAction returns null and the ASSERT_NE checks stop the test.
constexpr UINT ID_DEFAULT_MATERIAL = 32952;
constexpr UINT ID_STRUCTURE_INFO = 32771;
constexpr UINT ID_RESIZE_STRUCTURE = 32942;
constexpr UINT ID_STIFFNESS_PATTERN = 32976;

// One steel standard with two grades and a timber standard.
const char* const kRows = R"SQL(
INSERT INTO tblNormen VALUES (1, 'DIN', 'DIN', '18800', '18800', 'Stahl', 'Steel');
INSERT INTO tblNormen VALUES (3, 'Eurocode', 'Eurocode', 'EC5', 'EC5', 'Holz: Nadel', 'Holz: Nadel');
INSERT INTO tblMaterial VALUES (1, 1, 'St 37', 'St 37');
INSERT INTO tblMaterial VALUES (2, 1, 'St 52', 'St 52');
INSERT INTO tblMaterial VALUES (4, 3, 'C24', 'C24');
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul', 210000000);
INSERT INTO tblMaterialValues VALUES (2, 'E-Modul', 210000000);
INSERT INTO tblMaterialValues VALUES (4, 'E-Modul', 11000000);
)SQL";

// kRows is handed to the base fixture, so each test's database holds the two steel grades and the
// timber grade.
struct StructureCommandsFixture : ProgramWithDatabaseFixture
{
    StructureCommandsFixture() : ProgramWithDatabaseFixture(kRows) {}

    // Writes the four values of a default material under the material key of the user profile, as
    // the command itself stores them. ASSERT here only returns from this helper on failure.
    static void Remember(const char* cls, const char* name, const char* material, const char* quality)
    {
        CProfileKey key;
        ASSERT_EQ(key.Create(ProfileHive::User, CTKApp::kMaterialKey), ERROR_SUCCESS);
        ASSERT_EQ(key.SetStringValue("NormClass", cls), ERROR_SUCCESS);
        ASSERT_EQ(key.SetStringValue("NormName", name), ERROR_SUCCESS);
        ASSERT_EQ(key.SetStringValue("MatName", material), ERROR_SUCCESS);
        ASSERT_EQ(key.SetStringValue("MatQuality", quality), ERROR_SUCCESS);
    }
    static CString Remembered(const char* value)
    {
        return ReadProfileStringValue(ProfileHive::User, CTKApp::kMaterialKey, value, "<none>");
    }

    // A new document holding a beam on three nodes 4 m apart, pinned at
    // the first and on a roller at the last, as its only undo step.
    CTKDoc& NewBeamDocument()
    {
        CChildFrame* frame = app->NewDocument();
        EXPECT_NE(frame, nullptr);
        CTKDoc& doc = *frame->GetDocument();
        CSystem& sys = doc.GetSystem();
        // The new document must start with no nodes, so the beam built below is all it holds.
        EXPECT_EQ(sys.GetNodeCount(), 0u);
        StructureBuilder b{sys};
        CCrossSection* section = b.Section(53.8e-4, 8.356e-5);
        CMaterial* material = b.Material();
        CNode* n0 = b.Node("A", 0, 0);
        CNode* n1 = b.Node("B", 4, 0);
        CNode* n2 = b.Node("C", 8, 0);
        b.Member("1", n0, n1, section, section, material);
        b.Member("2", n1, n2, section, section, material);
        sys.AddSupport(new CSupport(&sys, 0, "S1", n0, 1, 1, 0, 5000.0, 5000.0, 8000.0, 0.0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", n2, 0, 1, 0, 5000.0, 5000.0, 8000.0, 0.0));
        // Clearing undo and the modified flag makes the built beam the starting state. The tests
        // expect one undo snapshot and an unmodified document until a command changes it.
        doc.ResetUndo();
        doc.SetModifiedFlag(false);
        doc.UpdateAllViews();
        return doc;
    }
};
} // namespace

// With DIN 18800 steel St 37 remembered, the command is enabled and opens the material dialog on
// St 37. Choosing the second grade and OK must store all four values with MatQuality "St 52" and
// raise no message.
TEST_F(StructureCommandsFixture, DefaultMaterialOpensOnTheRememberedKeyAndRemembersTheChoice)
{
    Remember("DIN", "18800", "Steel", "St 37");
    Start("English");
    // UpdateCommands refreshes the actions' enabled state before it is checked.
    Frame()->UpdateCommands();
    ASSERT_NE(Frame()->GetAction(ID_DEFAULT_MATERIAL), nullptr);
    EXPECT_TRUE(Frame()->GetAction(ID_DEFAULT_MATERIAL)->isEnabled());

    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            auto& dlg = static_cast<CMaterial_Dlg&>(d.Dialog());
            auto* quality = static_cast<CListBox*>(dlg.GetDlgItem(IDC_MAT_QUALITY_LIST));
            // "St 37" of the remembered standard is chosen.
            EXPECT_EQ(quality->GetCurSel(), 0);
            // Index 1 is St 52, the second grade of standard 1 in kRows.
            d.SelectListItem(IDC_MAT_QUALITY_LIST, 1);
            d.Click(IDOK);
        });
    EXPECT_TRUE(Frame()->OnCommand(ID_DEFAULT_MATERIAL, 0));
    // No problems and no pending steps mean the scripted dialog step ran and was used, so the
    // dialog really opened.
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.PendingSteps(), 0);
    EXPECT_STREQ(Remembered("NormClass").GetString(), "DIN");
    EXPECT_STREQ(Remembered("NormName").GetString(), "18800");
    EXPECT_STREQ(Remembered("MatName").GetString(), "Steel");
    EXPECT_STREQ(Remembered("MatQuality").GetString(), "St 52");
    EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(StructureCommandsFixture, DefaultMaterialCancelledWritesNothing)
{
    Start("English");
    for (bool remembered : {false, true})
    {
        if (remembered)
            Remember("DIN", "18800", "Steel", "St 37");
        CUiScript script;
        script.OnDialog(
            [](CDialogDriver& d)
            {
                d.SelectComboItem(IDC_MAT_CLASS, 1);
                d.Click(IDCANCEL);
            });
        Frame()->OnCommand(ID_DEFAULT_MATERIAL, 0);
        EXPECT_TRUE(script.Problems().isEmpty());
        EXPECT_EQ(script.PendingSteps(), 0);
        EXPECT_STREQ(Remembered("NormClass").GetString(), remembered ? "DIN" : "<none>");
        EXPECT_STREQ(Remembered("MatQuality").GetString(), remembered ? "St 37" : "<none>");
    }
}

// The user profile is made read-only from inside the dialog, after a new grade is chosen and
// before OK. Exactly one message must come, with this exact text, and the remembered quality must
// stay St 37.
TEST_F(StructureCommandsFixture, DefaultMaterialThatCannotBeStoredIsReportedOnce)
{
    Remember("DIN", "18800", "Steel", "St 37");
    Start("English");
    const fs::path profile = GetProfileFile(ProfileHive::User);
    CUiScript script;
    script.OnDialog(
        [&profile](CDialogDriver& d)
        {
            d.SelectListItem(IDC_MAT_QUALITY_LIST, 1);
            // The settings become read-only while the dialog is open.
            fs::permissions(profile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            d.Click(IDOK);
        });
    // Queues the answer for the single expected message box.
    script.AnswerMessageBox(IDOK);
    Frame()->OnCommand(ID_DEFAULT_MATERIAL, 0);
    // perm_options::add gives the owner read and write back, so later tests can write the profile
    // file.
    fs::permissions(profile, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0],
              "Could not save defaultmatrialproperties in the registry\nPlease contact vendor");
    EXPECT_STREQ(Remembered("MatQuality").GetString(), "St 37");
}

// With the beam document open, the information and stiffness-pattern commands are enabled.
// Information must show the texts for the three-node beam, and the pattern dialog must hold the
// document's system without failing. Neither may add an undo step or mark the document modified.
TEST_F(StructureCommandsFixture, InformationAndPatternOpenOnTheDocumentsStructureAndChangeNothing)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    Frame()->UpdateCommands();
    for (UINT id : {ID_STRUCTURE_INFO, ID_STIFFNESS_PATTERN})
    {
        ASSERT_NE(Frame()->GetAction(id), nullptr) << id;
        EXPECT_TRUE(Frame()->GetAction(id)->isEnabled()) << id;
    }

    CUiScript info;
    info.OnDialog(
        [](CDialogDriver& d)
        {
            ASSERT_NE(dynamic_cast<CSysInfoDlg*>(&d.Dialog()), nullptr);
            EXPECT_EQ(d.Text(IDC_INFO_DOFS), "3 / 6");
            EXPECT_EQ(d.Text(IDC_INFO_NODES), "3");
            d.Click(IDOK);
        });
    EXPECT_TRUE(Frame()->OnCommand(ID_STRUCTURE_INFO, 0));
    EXPECT_TRUE(info.Problems().isEmpty()) << info.Problems().join("; ").toStdString();
    EXPECT_EQ(info.PendingSteps(), 0);

    CUiScript pattern;
    pattern.OnDialog(
        [&doc](CDialogDriver& d)
        {
            auto* dlg = dynamic_cast<CSysMatrixDlg*>(&d.Dialog());
            ASSERT_NE(dlg, nullptr);
            // Compared as IQSystem pointers, so the dialog works on the document's own system
            // object.
            EXPECT_EQ(dlg->m_wnd.m_pSystem, static_cast<IQSystem*>(&doc.GetSystem()));
            EXPECT_FALSE(dlg->m_wnd.m_bFailed);
            d.Click(IDCANCEL);
        });
    EXPECT_TRUE(Frame()->OnCommand(ID_STIFFNESS_PATTERN, 0));
    EXPECT_TRUE(pattern.Problems().isEmpty()) << pattern.Problems().join("; ").toStdString();
    EXPECT_EQ(pattern.PendingSteps(), 0);

    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(doc.IsModified());
}

// Typing 12 and cancelling leaves node C at x = 8. Typing 12 and OK scales the width by 12 / 8 =
// 1.5, so B goes from 4 to 6 and C from 8 to 12, z stays 0. That adds one undo step and marks the
// document modified; undo brings C back to 8.
TEST_F(StructureCommandsFixture, ResizeScalesTheStructureAsOneUndoStepAndCancelLeavesIt)
{
    Start("English");
    CTKDoc& doc = NewBeamDocument();
    CSystem& sys = doc.GetSystem();
    Frame()->UpdateCommands();
    ASSERT_NE(Frame()->GetAction(ID_RESIZE_STRUCTURE), nullptr);
    EXPECT_TRUE(Frame()->GetAction(ID_RESIZE_STRUCTURE)->isEnabled());

    {
        CUiScript script;
        script.OnDialog(
            [](CDialogDriver& d)
            {
                d.Type(IDC_SCALE_WIDTH, "12");
                d.Click(IDCANCEL);
            });
        Frame()->OnCommand(ID_RESIZE_STRUCTURE, 0);
        EXPECT_TRUE(script.Problems().isEmpty());
    }
    EXPECT_EQ(sys.GetNodeAt(2)->GetX(), 8.0);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(doc.IsModified());

    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            // The beam spans x from 0 to 8 at z = 0, hence width 8.000 m and height 0.000 m.
            EXPECT_EQ(d.Text(IDC_SCALE_INFO), "Actual Width 8.000 m\nActual Height 0.000 m");
            d.Type(IDC_SCALE_WIDTH, "12");
            d.Click(IDOK);
        });
    EXPECT_TRUE(Frame()->OnCommand(ID_RESIZE_STRUCTURE, 0));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    EXPECT_EQ(script.PendingSteps(), 0);
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(1)->GetX(), 6.0);
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(2)->GetX(), 12.0);
    EXPECT_EQ(sys.GetNodeAt(2)->GetZ(), 0.0);
    // One snapshot from NewBeamDocument plus one for the resize.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
    EXPECT_TRUE(doc.IsModified());

    // Undo brings the old extent back.
    ASSERT_TRUE(doc.CanUndo());
    doc.OnEditUndo();
    EXPECT_DOUBLE_EQ(doc.GetSystem().GetNodeAt(2)->GetX(), 8.0);
}

// For each language, the texts of the new actions, mnemonic '&' included, must match. Menu
// pictures are saved under screens in the working directory, once before and twice after a new
// document is opened.
TEST_F(StructureCommandsFixture, MenusShowTheNewEntriesInBothLanguages)
{
    fs::create_directories("screens");
    struct SLanguage
    {
        const char* name;
        const char* material;
        const char* info;
        const char* pattern;
        const char* resize;
    } languages[] = {
        {"English", "Default &Material Properties", "Structure &information...", "Stiffness matrix &pattern...",
         "&Resize Structure..."},
        {"Deutsch", "Standard-&Material", "System&information...", "&Besetzung der Steifigkeitsmatrix...",
         "System &skalieren..."},
    };
    for (const SLanguage& l : languages)
    {
        Start(l.name);
        Frame()->UpdateCommands();
        // The first two letters in lower case: "English" gives "en", "Deutsch" gives "de".
        const QString tag = QString::fromLatin1(l.name).left(2).toLower();
        ASSERT_NE(Frame()->GetAction(ID_DEFAULT_MATERIAL), nullptr);
        EXPECT_EQ(Frame()->GetAction(ID_DEFAULT_MATERIAL)->text(), QString::fromUtf8(l.material));
        // The first picture is taken with no document open.
        EXPECT_TRUE(SaveMenuPicture(ID_DEFAULT_MATERIAL,
                                    QStringLiteral("screens/menu-default-material-nodoc-%1.png").arg(tag)));
        ASSERT_NE(app->NewDocument(), nullptr);
        Frame()->UpdateCommands();
        EXPECT_TRUE(SaveMenuPicture(ID_DEFAULT_MATERIAL,
                                    QStringLiteral("screens/menu-default-material-%1.png").arg(tag)));
        EXPECT_TRUE(SaveMenuPicture(ID_STRUCTURE_INFO,
                                    QStringLiteral("screens/menu-structure-dialogs-%1.png").arg(tag)));
        EXPECT_EQ(Frame()->GetAction(ID_STRUCTURE_INFO)->text(), QString::fromUtf8(l.info));
        EXPECT_EQ(Frame()->GetAction(ID_STIFFNESS_PATTERN)->text(), QString::fromUtf8(l.pattern));
        EXPECT_EQ(Frame()->GetAction(ID_RESIZE_STRUCTURE)->text(), QString::fromUtf8(l.resize));
        // Ending the program here lets Start in the next pass begin a new one in the other
        // language.
        app.reset();
    }
}
