// The cross-section selection dialog driven through its controls, against
// databases the tests build and a copy of the shipped catalogue.

#include "dialogs/CS_Dlg.h"
#include "DialogsTestSupport.h"
#include "dialogs/CS_ShapeDlgs.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <set>

namespace
{
// Classes HE, HEA, HEB and "heb" (the same class to the list), a user
// profile stored with German texts only, and a profile whose English class
// has no English name, so that its listed texts find no row.
const char* const kRows = R"SQL(
INSERT INTO tblProfile VALUES (1, 'I', 'HEB', 'HEB', '200', '200', 0);
INSERT INTO tblProfile VALUES (2, 'I', 'HE', 'HE', 'X', 'X', 0);
INSERT INTO tblProfile VALUES (3, 'I', 'HEA', 'HEA', '100', '100', 0);
INSERT INTO tblProfile VALUES (4, 'I', 'heb', 'heb', 'low', 'low', 0);
INSERT INTO tblProfile VALUES (5, 'I', 'Verloren', 'Lost', 'n', NULL, 0);
INSERT INTO tblProfile VALUES (6, 'L', 'L', 'L', '100x10', '100x10', 0);
INSERT INTO tblProfile VALUES (-1, 'I', '* I', NULL, 'Mine', NULL, 1);
INSERT INTO tblProfileValues VALUES (1, 'A', 78.1);
INSERT INTO tblProfileValues VALUES (1, 'Iy', 5696);
INSERT INTO tblProfileValues VALUES (1, 'r1', 18);
INSERT INTO tblProfileValues VALUES (1, 'r', 18.5);
INSERT INTO tblProfileValues VALUES (1, 'Iwx10-3', 171.1);
INSERT INTO tblProfileValues VALUES (1, 'tf', 15);
INSERT INTO tblProfileValues VALUES (1, 'tw', 9);
INSERT INTO tblProfileValues VALUES (5, 'A', 1);
INSERT INTO tblProfileValues VALUES (5, 'Iy', 1);
INSERT INTO tblProfileValues VALUES (-1, 'A', 10);
INSERT INTO tblProfileValues VALUES (-1, 'Iy', 20);
INSERT INTO tblProfileValues VALUES (-1, 't', 5);
)SQL";

// Collects the text of every entry of the list box with control id `id`, in list order; an empty
// list gives an empty QStringList.
QStringList ListItems(CCS_Dlg& dlg, int id)
{
    auto* list = static_cast<CListBox*>(dlg.GetDlgItem(id));
    QStringList items;
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CString text;
        list->GetText(i, text);
        items << ToQString(text);
    }
    return items;
}

// Gives the text of the current selection, or an empty string when nothing is selected (GetCurSel
// below zero), because `text` then stays as constructed.
QString Selected(CCS_Dlg& dlg, int id)
{
    auto* list = static_cast<CListBox*>(dlg.GetDlgItem(id));
    CString text;
    if (list->GetCurSel() >= 0)
        list->GetText(list->GetCurSel(), text);
    return ToQString(text);
}
} // namespace

// Each test gets a fresh database built from kRows and a dialog pointed at it. Both are members,
// so a test can query the same file with IdOf or StoredValue and read the dialog's fields after
// DoModal returns.
class CS_DlgTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        m_path = MakeDatabase(kRows);
        m_dlg.m_strDatabasePath = m_path.c_str();
    }
    std::string m_path;
    CCS_Dlg m_dlg;
};

TEST_F(CS_DlgTest, AKindWithoutProfilesOffersOnlyItsUserClass)
{
    // kRows holds no row of this kind, so only the kind's own user class can be offered.
    m_dlg.m_nKind = kKindKV;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(ListItems(m_dlg, IDC_CS_CLASS_LIST), QStringList{"* KV"});
            EXPECT_TRUE(ListItems(m_dlg, IDC_CS_NAME_LIST).isEmpty());
            // With no profile selected there is nothing to return or change, so OK, Edit and
            // Delete are off, while New stays on.
            EXPECT_FALSE(d.IsEnabled(IDOK));
            EXPECT_FALSE(d.IsEnabled(IDC_CS_EDIT));
            EXPECT_FALSE(d.IsEnabled(IDC_CS_DELETE));
            EXPECT_TRUE(d.IsEnabled(IDC_CS_NEW));
            EXPECT_EQ(d.Text(IDC_CS_AREA), "0");
            // Solid circles show their diameter in cm.
            EXPECT_EQ(d.Text(IDC_CS_UNIT_HEIGHT), "cm");
            d.Click(IDCANCEL);
        });
    // The dialog ends with IDCANCEL because the script clicked Cancel; an empty Problems list
    // means the script met nothing unexpected.
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(CS_DlgTest, ClassesAreListedOnceWithoutRegardToCaseAndNamesByExactClass)
{
    m_dlg.m_nKind = kKindI;
    m_dlg.m_strClass = "HEB";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Rows 1 to 5 and -1 are of kind I. Row 4 "heb" merges into "HEB", row 5 is listed by
            // its English class "Lost", and row 6 (kind L) is absent. "* I" sorts first, before
            // the letters.
            EXPECT_EQ(ListItems(m_dlg, IDC_CS_CLASS_LIST), (QStringList{"* I", "HE", "HEA", "HEB", "Lost"}));
            EXPECT_EQ(Selected(m_dlg, IDC_CS_CLASS_LIST), "HEB");
            // Names come from the exact class: row 4 is listed under "HEB", yet its name "low" is
            // not offered here.
            EXPECT_EQ(ListItems(m_dlg, IDC_CS_NAME_LIST), QStringList{"200"});
            // Index 1 is "HE", row 2, whose only name is "X".
            d.SelectListItem(IDC_CS_CLASS_LIST, 1);
            EXPECT_EQ(ListItems(m_dlg, IDC_CS_NAME_LIST), QStringList{"X"});
            d.Click(IDCANCEL);
        });
    m_dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty());
}

// Each case opens a fresh dialog and cancels it at once. Even then, the dialog rewrites the
// remembered kind, class and name to what it actually selected, which is what the expectations
// check.
TEST_F(CS_DlgTest, TheRememberedSelectionIsFoundByItsBeginning)
{
    struct
    {
        int kind;
        const char* cls;
        const char* name;
        const char* wantClass;
        const char* wantName;
    } cases[] = {
        {kKindUnknown, "HEB", "200", "* I", "Mine"}, // kind 9: kind I, first class, first name
        {kKindI, "he", "", "HE", "X"},               // the first class in sorted order that begins so
        {kKindI, "HEB", "2", "HEB", "200"},
        {kKindI, "Q", "zz", "* I", "Mine"}, // nothing begins so: the first entries
    };
    for (const auto& c : cases)
    {
        // A new dialog per case, so no selection carries over from the case before.
        CCS_Dlg dlg;
        dlg.m_strDatabasePath = m_path.c_str();
        dlg.m_nKind = c.kind;
        dlg.m_strClass = c.cls;
        dlg.m_strName = c.name;
        CUiScript script;
        script.OnDialog([](CDialogDriver& d) { d.Click(IDCANCEL); });
        dlg.DoModal();
        // Streaming the class into the failure message shows which case failed.
        EXPECT_EQ(dlg.m_nKind, kKindI) << c.cls;
        EXPECT_EQ(ToQString(dlg.m_strClass), c.wantClass) << c.cls;
        EXPECT_EQ(ToQString(dlg.m_strName), c.wantName) << c.cls;
    }
}

TEST_F(CS_DlgTest, PanelShowsTheStoredValuesInItsUnits)
{
    m_dlg.m_nKind = kKindI;
    m_dlg.m_strClass = "HEB";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Row 1 stores A = 78.1, shown unchanged.
            EXPECT_EQ(d.Text(IDC_CS_AREA), "78.1");
            EXPECT_EQ(d.Text(IDC_CS_P_R), "18.5");  // "r" wins over "r1"
            EXPECT_EQ(d.Text(IDC_CS_IW), "171100"); // "Iwx10-3" times 1000
            EXPECT_TRUE(d.IsEnabled(IDC_CS_EDIT));
            EXPECT_FALSE(d.IsEnabled(IDC_CS_DELETE)); // delivered with the database
            // A profile with "t" only: flange and web both show it.
            d.SelectListItem(IDC_CS_CLASS_LIST, 0);
            EXPECT_EQ(d.Text(IDC_CS_P_FLANGE), "5");
            EXPECT_EQ(d.Text(IDC_CS_WEB), "5");
            // bTw is set although only "t" is stored for this profile.
            EXPECT_TRUE(m_dlg.m_values.bTw);
            // Row -1 has its last column set to 1, which makes it a user profile, so Delete is
            // offered.
            EXPECT_TRUE(d.IsEnabled(IDC_CS_DELETE));
            d.Click(IDCANCEL);
        });
    m_dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(CS_DlgTest, AProfileThatCannotBeFoundAgainShowsNoValuesAndOffersNoChange)
{
    m_dlg.m_nKind = kKindI;
    // Row 5 lists the name "n", but its English name is NULL, so looking the listed texts up finds
    // no row.
    m_dlg.m_strClass = "Lost";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The name is still listed and selected even though its values cannot be read.
            EXPECT_EQ(Selected(m_dlg, IDC_CS_NAME_LIST), "n");
            EXPECT_EQ(d.Text(IDC_CS_AREA), "0");
            EXPECT_FALSE(d.IsEnabled(IDC_CS_EDIT));
            EXPECT_FALSE(d.IsEnabled(IDC_CS_DELETE));
            EXPECT_FALSE(d.IsEnabled(IDOK));
            EXPECT_TRUE(d.IsEnabled(IDC_CS_NEW));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
    // A failed lookup gives no message box at all; the dialog only disables the buttons that need
    // a profile.
    EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(CS_DlgTest, DeletingAsksAndRemovesOnlyUserProfiles)
{
    m_dlg.m_nKind = kKindI;
    m_dlg.m_strClass = "* I";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The first click is answered No by the first queued answer below; the second click
            // gets Yes.
            d.Click(IDC_CS_DELETE); // No: nothing happens
            // IdOf gives the row id, -1 for the user profile; once the row is gone it gives 0.
            EXPECT_EQ(IdOf(m_path, "* I", "Mine"), -1);
            d.Click(IDC_CS_DELETE); // Yes
            EXPECT_EQ(IdOf(m_path, "* I", "Mine"), 0);
            // "* I" held only "Mine", so the name list is left empty.
            EXPECT_TRUE(ListItems(m_dlg, IDC_CS_NAME_LIST).isEmpty());
            // The handler refuses a delivered profile even when called.
            d.SelectListItem(IDC_CS_CLASS_LIST, 3);
            m_dlg.OnDelete();
            d.Click(IDCANCEL);
        });
    // Answers are used in order: No and Yes for the two confirmations, then OK for the refusal.
    script.AnswerMessageBox(IDNO);
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDOK);
    m_dlg.DoModal();
    // The three messages are two delete confirmations and the refusal; Messages()[1] repeats the
    // first question.
    ASSERT_EQ(script.Messages().size(), 3);
    EXPECT_EQ(script.Messages()[0], "Delete the cross-section * I Mine?");
    EXPECT_EQ(script.Messages()[2],
              "The cross-section HEB 200 belongs to the database as delivered and cannot be deleted.");
    EXPECT_EQ(IdOf(m_path, "HEB", "200"), 1);
    // StoredValue gives -1.0e300 when no value row exists, so this shows the value rows of id -1
    // were removed along with the profile.
    EXPECT_EQ(StoredValue(m_path, -1, "A"), -1.0e300); // the values went with the profile
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(CS_DlgTest, AReadOnlyDatabaseIsReportedAtOnceAndNothingChanges)
{
    // Leaving only owner read makes every write fail. New, Edit and Delete must each report this,
    // naming the file path, before any shape dialog opens.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);
    const int profiles = ProfileCount(m_path);
    m_dlg.m_nKind = kKindI;
    m_dlg.m_strClass = "* I";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            for (int button : {IDC_CS_NEW, IDC_CS_EDIT, IDC_CS_DELETE})
                d.Click(button);
            d.Click(IDCANCEL);
        });
    // One OK answer for each of the three messages.
    for (int i = 0; i < 3; ++i)
        script.AnswerMessageBox(IDOK);
    m_dlg.DoModal();
    ASSERT_EQ(script.Messages().size(), 3);
    for (const QString& m : script.Messages())
        EXPECT_TRUE(m.contains(QString::fromStdString(m_path))) << m.toStdString();
    // Nothing was added or removed.
    EXPECT_EQ(ProfileCount(m_path), profiles);
    EXPECT_TRUE(script.Problems().isEmpty()); // no shape dialog came
}

TEST_F(CS_DlgTest, ANewTBeamIsStoredInMillimetresAndReturnedInMetres)
{
    m_dlg.m_nKind = kKindT;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // New opens the shape dialog, which the second handler drives. When it closes, the
            // main dialog selects the new profile. With top flange 30 x 5 and web 10 x 25 in cm,
            // the area is 150 + 250 = 400 cm², and the height is 5 + 25 = 30 cm.
            d.Click(IDC_CS_NEW);
            EXPECT_EQ(Selected(m_dlg, IDC_CS_CLASS_LIST), "* T");
            EXPECT_EQ(Selected(m_dlg, IDC_CS_NAME_LIST), "P30");
            EXPECT_EQ(d.Text(IDC_CS_HEIGHT), "30");
            EXPECT_EQ(d.Text(IDC_CS_AREA), "400");
            d.Click(IDOK);
        });
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The shape dialog starts in the kind's user class with no name.
            EXPECT_EQ(d.Text(IDC_CS_CLASS), "* T");
            EXPECT_EQ(d.Text(IDC_CS_NAME), "");
            d.Type(IDC_CS_IN_BO, "30");
            d.Type(IDC_CS_IN_BU, "10");
            d.Type(IDC_CS_IN_HO, "5");
            d.Type(IDC_CS_IN_HU, "25");
            d.Type(IDC_CS_NAME, "P30");
            d.Click(IDOK);
        });
    ASSERT_EQ(m_dlg.DoModal(), IDOK);
    const int id = IdOf(m_path, "* T", "P30");
    // User profiles are stored with negative ids, as row -1 is in kRows.
    ASSERT_LT(id, 0);
    // Heights go into the database in mm: 30 cm becomes 300, 25 cm becomes 250, and 5 cm becomes
    // 50.
    EXPECT_EQ(StoredValue(m_path, id, "h"), 300.0);
    EXPECT_EQ(StoredValue(m_path, id, "hu"), 250.0);
    EXPECT_EQ(StoredValue(m_path, id, "ho"), 50.0);
    // After OK, m_values holds SI units: 30 cm gives 0.3 m, and 400 cm² gives 400e-4 m².
    EXPECT_DOUBLE_EQ(m_dlg.m_values.h, 0.3);
    EXPECT_DOUBLE_EQ(m_dlg.m_values.A, 400.0e-4);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(CS_DlgTest, EditingAUserProfileUnderItsNameAsksBeforeOverwriting)
{
    m_dlg.m_nKind = kKindI;
    m_dlg.m_strClass = "* I";
    const int profiles = ProfileCount(m_path);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Edit opens the shape dialog on "Mine". Once it has closed, the main dialog is
            // cancelled, so DoModal ends with IDCANCEL.
            d.Click(IDC_CS_EDIT);
            d.Click(IDCANCEL);
        });
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_CS_NAME), "Mine");
            d.Type(IDC_CS_IN_B, "200");
            d.Type(IDC_CS_IN_H, "200");
            d.Type(IDC_CS_IN_TF, "15");
            d.Type(IDC_CS_IN_TW, "9");
            d.Click(IDOK); // No: stays open
            EXPECT_TRUE(d.IsOpen());
            d.Click(IDOK); // Yes
        });
    // No keeps the shape dialog open; Yes lets the second OK overwrite.
    script.AnswerMessageBox(IDNO);
    script.AnswerMessageBox(IDYES);
    m_dlg.DoModal();
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_EQ(script.Messages()[0],
              "Cross-sectionname * I Mine already exists.\n Do you want to overwrite Cross-section ?");
    // Overwriting replaces row -1 instead of adding a profile.
    EXPECT_EQ(ProfileCount(m_path), profiles);
    // For b 200, h 200, tf 15, tw 9 in mm: 2 × 20 × 1.5 + (20 − 3) × 0.9 = 60 + 15.3 = 75.3 cm².
    EXPECT_NEAR(StoredValue(m_path, -1, "A"), 75.30, kShownTolerance);
    // The old single thickness is gone with the rest of the old values.
    EXPECT_EQ(StoredValue(m_path, -1, "t"), -1.0e300);
    // The rewritten profile stores r as 0 for these inputs.
    EXPECT_EQ(StoredValue(m_path, -1, "r"), 0.0);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(CS_DlgTest, AFailedWriteKeepsTheShapeDialogOpenAndStoresNothing)
{
    // The trigger aborts only the insert of the 'Iwx10-3' value row, so the write fails partway
    // through the values.
    dbtest::Exec(m_path,
                 "CREATE TRIGGER refuse BEFORE INSERT ON tblProfileValues WHEN NEW.PFV_Property = 'Iwx10-3' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const int profiles = ProfileCount(m_path);
    m_dlg.m_nKind = kKindI;
    CUiScript script;
    bool stayedOpen = false;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Click(IDC_CS_NEW);
            d.Click(IDCANCEL);
        });
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Type(IDC_CS_IN_B, "120");
            d.Type(IDC_CS_IN_H, "240");
            d.Type(IDC_CS_IN_TF, "9.8");
            d.Type(IDC_CS_IN_TW, "6.2");
            d.Type(IDC_CS_NAME, "Refused");
            d.Click(IDOK);
            stayedOpen = d.IsOpen();
            d.Click(IDCANCEL);
        });
    // Up to four message boxes are answered OK, the write error among them.
    for (int i = 0; i < 4; ++i)
        script.AnswerMessageBox(IDOK);
    m_dlg.DoModal();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(script.Messages().contains("Error: Cannot write to database"))
        << script.Messages().join("|").toStdString();
    // Although only one value insert was refused, no profile row is left behind and the name
    // "Refused" is not found.
    EXPECT_EQ(ProfileCount(m_path), profiles);
    EXPECT_EQ(IdOf(m_path, "* I", "Refused"), 0);
}

TEST_F(CS_DlgTest, RadiiOfAnAngleAreStoredOnlyForAnEqualLegAngle)
{
    m_dlg.m_nKind = kKindL;
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Each New opens one shape dialog. The handlers queued by the loop below drive them in
            // turn: first "equal", then "unequal".
            d.Click(IDC_CS_NEW);
            d.Click(IDC_CS_NEW);
            d.Click(IDCANCEL);
        });
    struct
    {
        const char* name;
        const char* h;
    } angles[] = {{"equal", "80"}, {"unequal", "120"}};
    for (const auto& a : angles)
        script.OnDialog(
            [a](CDialogDriver& d)
            {
                d.Type(IDC_CS_IN_B, "80");
                d.Type(IDC_CS_IN_H, a.h);
                d.Type(IDC_CS_IN_TF, "8");
                d.Type(IDC_CS_IN_TW, "8");
                d.Type(IDC_CS_NAME, a.name);
                d.Click(IDOK);
            });
    m_dlg.DoModal();
    const int equal = IdOf(m_path, "* L", "equal");
    const int unequal = IdOf(m_path, "* L", "unequal");
    // iur and ivr are written only for the equal-leg angle; for the unequal one, StoredValue finds
    // no "iur" row.
    EXPECT_NEAR(StoredValue(m_path, equal, "iur"), 3.11, kShownTolerance);
    EXPECT_NEAR(StoredValue(m_path, equal, "ivr"), 1.57, kShownTolerance);
    EXPECT_EQ(StoredValue(m_path, unequal, "iur"), -1.0e300);
    EXPECT_NEAR(StoredValue(m_path, equal, "ys"), 2.29, kShownTolerance); // stored in cm
    EXPECT_TRUE(script.Problems().isEmpty());
}

// No shared state: each test makes its own copy of the catalogue with CatalogueCopy, so edits
// never touch the shipped file.
class CS_DlgCatalogueTest : public DialogsTest
{
};

TEST_F(CS_DlgCatalogueTest, IPE300ComesBackInSIUnits)
{
    const std::string path = CatalogueCopy();
    CCS_Dlg dlg;
    dlg.m_strDatabasePath = path.c_str();
    dlg.m_nKind = kKindI;
    dlg.m_strClass = "IPE";
    // Catalogue names carry a leading space, so this must be " 300" to match exactly.
    dlg.m_strName = " 300";
    CUiScript script;
    script.OnDialog([](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const int id = IdOf(path, "IPE", " 300");
    // The catalogue stores A in cm² and Iy in cm⁴; the returned values are in m² (× 1e-4) and m⁴
    // (× 1e-8). 5.38e-3 m² is 53.8 cm², and 8.356e-5 m⁴ is 8356 cm⁴.
    EXPECT_DOUBLE_EQ(dlg.m_values.A, StoredValue(path, id, "A") * 1e-4);
    EXPECT_DOUBLE_EQ(dlg.m_values.Iy, StoredValue(path, id, "Iy") * 1e-8);
    EXPECT_NEAR(dlg.m_values.A, 5.38e-3, 0.005e-3);
    EXPECT_NEAR(dlg.m_values.Iy, 8.356e-5, 0.0005e-5);
    EXPECT_DOUBLE_EQ(dlg.m_values.h, 0.3);
}

TEST_F(CS_DlgCatalogueTest, EditingADeliveredProfileMakesAUserCopy)
{
    const std::string path = CatalogueCopy();
    const int delivered = IdOf(path, "HE-A", " 200");
    const double areaBefore = StoredValue(path, delivered, "A");
    const int profiles = ProfileCount(path);
    CCS_Dlg dlg;
    dlg.m_strDatabasePath = path.c_str();
    dlg.m_nKind = kKindI;
    dlg.m_strClass = "HE-A";
    dlg.m_strName = " 200";
    CUiScript script;
    script.OnDialog(
        [](CDialogDriver& d)
        {
            // Edit on a delivered profile opens the shape dialog, driven by the second handler.
            // The OK here closes the main dialog afterwards.
            d.Click(IDC_CS_EDIT);
            d.Click(IDOK);
        });
    script.OnDialog(
        [](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_CS_CLASS), "* I");
            // The copy's name is the class, a space, then the name: "HE-A" + " " + " 200" gives
            // two spaces.
            EXPECT_EQ(d.Text(IDC_CS_NAME), "HE-A  200");
            EXPECT_EQ(d.Text(IDC_CS_IN_B), "200");
            EXPECT_EQ(d.Text(IDC_CS_IN_H), "190");
            d.Click(IDOK);
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ToQString(dlg.m_strClass), "* I");
    EXPECT_EQ(ToQString(dlg.m_strName), "HE-A  200");
    // Exactly one profile, the user copy, was added, and it has a negative id.
    EXPECT_EQ(ProfileCount(path), profiles + 1);
    EXPECT_LT(IdOf(path, "* I", "HE-A  200"), 0);
    // The delivered row keeps its area, so the edit went only to the copy.
    EXPECT_EQ(StoredValue(path, delivered, "A"), areaBefore);
    EXPECT_TRUE(script.Problems().isEmpty());
}

// Every value of every delivered profile of every kind shows whole in its
// box, in both languages: the boxes hold a value of fifteen significant
// digits with its sign and point. The dialog on the widest value is kept as
// a 1280 x 800 picture.
TEST_F(CS_DlgCatalogueTest, EveryValueShowsWholeInItsBox)
{
    // One button per kind; clicking each one switches the class list to that kind.
    const int kinds[] = {IDC_CS_BTN_I,  IDC_CS_BTN_U,  IDC_CS_BTN_T,  IDC_CS_BTN_TW, IDC_CS_BTN_L,
                         IDC_CS_BTN_KH, IDC_CS_BTN_KV, IDC_CS_BTN_RH, IDC_CS_BTN_RV};
    // The boxes whose width is measured, one per shown value.
    const int boxes[] = {IDC_CS_AREA,    IDC_CS_IT,    IDC_CS_IY,    IDC_CS_IZ,     IDC_CS_WEB,
                         IDC_CS_WPLY,    IDC_CS_WPLZ,  IDC_CS_IW,    IDC_CS_HEIGHT, IDC_CS_WIDTH,
                         IDC_CS_REDUCED, IDC_CS_P_YS,  IDC_CS_P_ZS,  IDC_CS_P_R,    IDC_CS_P_FLANGE,
                         IDC_CS_IETA,    IDC_CS_IZETA, IDC_CS_P_AVZ, IDC_CS_P_WY,   IDC_CS_P_WZ};
    const std::string path = CatalogueCopy();
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        // SCOPED_TRACE tags each failure with the language set in force.
        SCOPED_TRACE(set);
        UseLanguage(set);
        CCS_Dlg dlg;
        dlg.m_strDatabasePath = path.c_str();
        dlg.m_nKind = kKindI;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // `cut` gathers each overflowing text once. `shown` counts the boxes measured, and
                // `widest` tracks the largest text width met so far.
                std::set<std::string> cut;
                int shown = 0, widest = 0;
                QImage picture;
                // The room an edit box gives its text: inside its frame, less
                // the box's margin of two pixels on each side.
                const auto room = [](QLineEdit* edit)
                {
                    QStyleOptionFrame opt;
                    opt.initFrom(edit);
                    opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
                    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - 4;
                };
                for (int kind : kinds)
                {
                    d.Click(kind);
                    auto* classes = static_cast<CListBox*>(dlg.GetDlgItem(IDC_CS_CLASS_LIST));
                    for (int c = 0; c < classes->GetCount(); ++c)
                    {
                        d.SelectListItem(IDC_CS_CLASS_LIST, c);
                        auto* names = static_cast<CListBox*>(dlg.GetDlgItem(IDC_CS_NAME_LIST));
                        for (int n = 0; n < names->GetCount(); ++n)
                        {
                            d.SelectListItem(IDC_CS_NAME_LIST, n);
                            for (int id : boxes)
                            {
                                auto* edit = qobject_cast<QLineEdit*>(d.Control(id));
                                // Controls that are not line edits, or that show nothing for this
                                // profile, are skipped.
                                if (!edit || edit->text().isEmpty())
                                    continue;
                                ++shown;
                                const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
                                if (width > room(edit))
                                    cut.insert(edit->text().toStdString());
                                // The picture is rendered again at each new widest text, so it
                                // ends showing the dialog with the widest value of the whole run,
                                // at offset 20,20 on a grey 1280 x 800 field.
                                if (width > widest)
                                {
                                    widest = width;
                                    picture = QImage(1280, 800, QImage::Format_RGB32);
                                    picture.fill(QColor(0x70, 0x80, 0x90));
                                    QPainter p(&picture);
                                    dlg.GetWidget()->render(&p, QPoint(20, 20));
                                }
                            }
                        }
                    }
                }
                // More than a thousand boxes must have been measured, so an empty catalogue or
                // lists that never fill cannot pass unnoticed.
                EXPECT_GT(shown, 1000);
                EXPECT_EQ(cut, std::set<std::string>{});
                EXPECT_TRUE(picture.save(
                    ScreenPath(QStringLiteral("selection-widest-value-%1.png")
                                   .arg(std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en"))));
                d.Click(IDCANCEL);
            });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    }
}
