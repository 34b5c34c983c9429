// The material selection driven through its controls, against databases the
// tests build (German and English texts that differ) and the shipped catalogue.

#include "dialogs/Material_Dlg.h"
#include "DialogsTestSupport.h"

namespace
{
// Standards: "DIN" and "DIN EN" (a class beginning another's name), a
// timber standard with a quality stored twice, and a class whose texts
// differ by language and whose material lacks "G-Modul".
const char* const kRows = R"SQL(
INSERT INTO tblNormen VALUES (1, 'DIN', 'DIN', '18800', '18800', 'Stahl', 'Steel');
INSERT INTO tblNormen VALUES (2, 'DIN EN', 'DIN EN', '10025', '10025', 'Baustahl', 'Structural steel');
INSERT INTO tblNormen VALUES (3, 'Eurocode', 'Eurocode', 'EC5', 'EC5', 'Holz: Nadel', 'Holz: Nadel');
INSERT INTO tblNormen VALUES (4, 'Sonstige', 'Other', 'Leicht', 'Light', 'Aluminium', 'Aluminium');
INSERT INTO tblMaterial VALUES (1, 1, 'St 37', 'St 37');
INSERT INTO tblMaterial VALUES (2, 1, 'St 52', 'St 52');
INSERT INTO tblMaterial VALUES (3, 2, 'S235', 'S235');
INSERT INTO tblMaterial VALUES (4, 3, 'C24', 'C24');
INSERT INTO tblMaterial VALUES (5, 4, 'Legierung', 'Alloy');
INSERT INTO tblMaterial VALUES (6, 3, 'C24', 'C24');
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul', 210000000);
INSERT INTO tblMaterialValues VALUES (1, 'G-Modul', 81000000);
INSERT INTO tblMaterialValues VALUES (1, 'Alpha-T', 0.000012);
INSERT INTO tblMaterialValues VALUES (1, 'Rho', 78.5);
INSERT INTO tblMaterialValues VALUES (1, 'fy', 240000);
INSERT INTO tblMaterialValues VALUES (1, 'fu', 360000);
INSERT INTO tblMaterialValues VALUES (2, 'E-Modul', 210000000);
INSERT INTO tblMaterialValues VALUES (2, 'G-Modul', 81000000);
INSERT INTO tblMaterialValues VALUES (2, 'Alpha-T', 0.000012);
INSERT INTO tblMaterialValues VALUES (2, 'Rho', 78.5);
INSERT INTO tblMaterialValues VALUES (2, 'fy', 360000);
INSERT INTO tblMaterialValues VALUES (3, 'E-Modul', 210000000);
INSERT INTO tblMaterialValues VALUES (4, 'E-Modul', 11000000);
INSERT INTO tblMaterialValues VALUES (4, 'G-Modul', 690000);
INSERT INTO tblMaterialValues VALUES (4, 'Alpha-T', 0.000005);
INSERT INTO tblMaterialValues VALUES (4, 'Rho', 5);
INSERT INTO tblMaterialValues VALUES (4, 'E-Modul-05', 7400000);
INSERT INTO tblMaterialValues VALUES (4, 'zulSigB', 24000);
INSERT INTO tblMaterialValues VALUES (6, 'E-Modul', 1);
INSERT INTO tblMaterialValues VALUES (5, 'Alpha-T', 0.000023);
INSERT INTO tblMaterialValues VALUES (5, 'E-Modul', 70000000);
INSERT INTO tblMaterialValues VALUES (5, 'Rho', 27);
)SQL";

// Stored values and shown texts agree exactly: the texts carry 15 digits.
constexpr double kStoredTolerance = 1e-9;

// Collects the text of every entry of the combo box with the given id, in list order, so a whole
// list can be checked with one EXPECT_EQ; the static_cast relies on the id naming a combo box.
QStringList ComboItems(CMaterial_Dlg& dlg, int id)
{
    auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(id));
    QStringList items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items << ToQString(combo->GetLBText(i));
    return items;
}

// Same for a list box: each entry is read through GetText into a CString and converted in the
// list's order, so duplicates such as the two C24 entries both appear.
QStringList ListItems(CMaterial_Dlg& dlg, int id)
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

// Index of the selected entry of the list box with the given id, used to check which quality the
// dialog chose on opening.
int Selection(CMaterial_Dlg& dlg, int id)
{
    return static_cast<CListBox*>(dlg.GetDlgItem(id))->GetCurSel();
}
} // namespace

// Each test gets its own database built from kRows and a dialog already pointed at it; the
// dialog's key fields start untouched, so a test that sets none sees the dialog's own first
// choice.
class Material_DlgTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        m_path = MakeDatabase(kRows);
        // The path string lives in the fixture so a test can build another database, store it in
        // m_path and repoint the dialog before DoModal, as the unreadable-rows test does.
        m_dlg.m_strDatabasePath = m_path.c_str();
    }
    std::string m_path;
    CMaterial_Dlg m_dlg;
};

// With no key at all the dialog takes the first class in list order (DIN), its only standard row
// (18800, shown by its English text Steel) and that row's first quality St 37; every value then
// comes from material 1.
TEST_F(Material_DlgTest, AnEmptyKeyTakesTheFirstClassMaterialAndQuality)
{
    // The script runs the lambda once the dialog is shown; the checks read the filled controls,
    // and the click on OK ends DoModal with IDOK.
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // "DIN" is listed beside "DIN EN", not hidden by it.
            EXPECT_EQ(ComboItems(m_dlg, IDC_MAT_CLASS), (QStringList{"DIN", "DIN EN", "Eurocode", "Other"}));
            EXPECT_EQ(ListItems(m_dlg, IDC_MAT_MATERIAL_LIST), QStringList{"Steel"});
            EXPECT_EQ(ListItems(m_dlg, IDC_MAT_QUALITY_LIST), (QStringList{"St 37", "St 52"}));
            EXPECT_EQ(Selection(m_dlg, IDC_MAT_QUALITY_LIST), 0);
            EXPECT_EQ(d.Text(IDC_MAT_NORM_NAME), "18800");
            EXPECT_EQ(d.Text(IDC_MAT_E), "210000000");
            // Values are shown as short number texts: 0.000012 appears as 1.2e-05, while E keeps
            // all nine digits without an exponent.
            EXPECT_EQ(d.Text(IDC_MAT_ALPHA_T), "1.2e-05");
            // The design text is visible for DIN; the Other class in a later test hides it.
            EXPECT_TRUE(d.IsVisible(IDC_MAT_DESIGN_TEXT));
            d.Click(IDOK);
        });
    ASSERT_EQ(m_dlg.DoModal(), IDOK);
    EXPECT_EQ(m_dlg.m_strNormClass, "DIN");
    EXPECT_EQ(m_dlg.m_strNormName, "18800");
    EXPECT_EQ(m_dlg.m_strMaterialName, "Steel");
    EXPECT_EQ(m_dlg.m_strQuality, "St 37");
    // The tolerance is relative: for E it is 2.1e8 * 1e-9 = 0.21.
    EXPECT_NEAR(m_dlg.m_dE, 2.1e8, 2.1e8 * kStoredTolerance);
    EXPECT_NEAR(m_dlg.m_dG, 8.1e7, 8.1e7 * kStoredTolerance);
    EXPECT_NEAR(m_dlg.m_dAlphaT, 1.2e-5, 1.2e-5 * kStoredTolerance);
    EXPECT_NEAR(m_dlg.m_dDensity, 78.5, 78.5 * kStoredTolerance);
    EXPECT_TRUE(m_dlg.m_bFy);
    EXPECT_NEAR(m_dlg.m_dFy, 240000, 240000 * kStoredTolerance);
    EXPECT_TRUE(m_dlg.m_bFu);
    EXPECT_NEAR(m_dlg.m_dFu, 360000, 360000 * kStoredTolerance);
    // Material 1 has neither the E-Modul-05 nor the zulSigB row, the rows that set these flags for
    // C24 in the duplicate-quality test.
    EXPECT_FALSE(m_dlg.m_bE05);
    EXPECT_FALSE(m_dlg.m_bSigB);
    EXPECT_TRUE(script.Problems().isEmpty());
}

// The key may arrive in either language; the dialog answers in the user's.
TEST_F(Material_DlgTest, AKnownKeyIsShownAndItsValuesComeFromTheDatabase)
{
    struct SCase
    {
        const char* cls;
        const char* name;
        const char* material;
        const char* quality;
    };
    // Both keys name DIN 18800 quality St 52, once with the English material text and once with
    // the German one; each must select the same entry and come back in English.
    const SCase cases[] = {{"DIN", "18800", "Steel", "St 52"}, {"DIN", "18800", "Stahl", "St 52"}};
    for (const SCase& c : cases)
    {
        CMaterial_Dlg dlg;
        dlg.m_strDatabasePath = m_path.c_str();
        dlg.m_strNormClass = c.cls;
        dlg.m_strNormName = c.name;
        dlg.m_strMaterialName = c.material;
        dlg.m_strQuality = c.quality;
        // E and the fu flag are preset to values the database contradicts, so the results show the
        // dialog overwrote them: E becomes 2.1e8, and the fu flag is cleared.
        dlg.m_dE = 1.0;
        dlg.m_bFu = true;
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                auto* quality = static_cast<CListBox*>(dlg.GetDlgItem(IDC_MAT_QUALITY_LIST));
                // Index 1 is St 52, the second quality of DIN 18800, which shows the key was found
                // rather than the first entry taken.
                EXPECT_EQ(quality->GetCurSel(), 1) << c.material;
                d.Click(IDOK);
            });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strMaterialName, "Steel");
        EXPECT_EQ(dlg.m_strQuality, "St 52");
        EXPECT_NEAR(dlg.m_dE, 2.1e8, 2.1e8 * kStoredTolerance);
        EXPECT_NEAR(dlg.m_dFy, 360000, 360000 * kStoredTolerance);
        EXPECT_FALSE(dlg.m_bFu) << "St 52 holds no fu";
        EXPECT_TRUE(script.Problems().isEmpty());
    }
}

TEST_F(Material_DlgTest, ChoosingClassMaterialAndQualityRefillsTheListsAndValues)
{
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Choosing a class refills the standard list, the quality list and the value fields
            // before the next check runs, with no further action.
            d.SelectComboItem(IDC_MAT_CLASS, 3); // "Other": no design standard, no G
            // Other has one standard row, whose material and quality texts are shown in English:
            // Aluminium and Alloy.
            EXPECT_EQ(ListItems(m_dlg, IDC_MAT_MATERIAL_LIST), QStringList{"Aluminium"});
            EXPECT_EQ(ListItems(m_dlg, IDC_MAT_QUALITY_LIST), QStringList{"Alloy"});
            EXPECT_EQ(d.Text(IDC_MAT_NORM_NAME), "Light");
            EXPECT_FALSE(d.IsVisible(IDC_MAT_DESIGN_TEXT));
            // "G-Modul" is missing: it and the density after it stay 0.
            EXPECT_EQ(d.Text(IDC_MAT_E), "70000000");
            EXPECT_EQ(d.Text(IDC_MAT_G), "0");
            EXPECT_EQ(d.Text(IDC_MAT_DENSITY), "0");
            // Going back to DIN refills the qualities; choosing index 1 (St 52) makes OK return St
            // 52 with material 2's fy of 360000.
            d.SelectComboItem(IDC_MAT_CLASS, 0);
            d.SelectListItem(IDC_MAT_QUALITY_LIST, 1);
            EXPECT_TRUE(d.IsVisible(IDC_MAT_DESIGN_TEXT));
            d.Click(IDOK);
        });
    ASSERT_EQ(m_dlg.DoModal(), IDOK);
    EXPECT_EQ(m_dlg.m_strQuality, "St 52");
    EXPECT_NEAR(m_dlg.m_dFy, 360000, 360000 * kStoredTolerance);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(Material_DlgTest, AQualityStoredTwiceIsListedTwiceAndYieldsTheFirstRow)
{
    // Only the class is given; the dialog takes Eurocode's single standard row, whose qualities
    // are materials 4 and 6, both stored as C24.
    m_dlg.m_strNormClass = "Eurocode";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(ListItems(m_dlg, IDC_MAT_QUALITY_LIST), (QStringList{"C24", "C24"}));
            // Selecting the second C24 still shows E of material 4 (11000000), not material 6's
            // stored 1, so equal quality texts resolve to the first row.
            d.SelectListItem(IDC_MAT_QUALITY_LIST, 1);
            EXPECT_EQ(d.Text(IDC_MAT_E), "11000000");
            d.Click(IDOK);
        });
    ASSERT_EQ(m_dlg.DoModal(), IDOK);
    // E05 and SigB come from material 4's E-Modul-05 and zulSigB rows; fy and G05 stay unset.
    EXPECT_NEAR(m_dlg.m_dE05, 7.4e6, 7.4e6 * kStoredTolerance);
    EXPECT_TRUE(m_dlg.m_bE05);
    EXPECT_NEAR(m_dlg.m_dSigB, 24000, 24000 * kStoredTolerance);
    EXPECT_FALSE(m_dlg.m_bG05);
    EXPECT_FALSE(m_dlg.m_bFy);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(Material_DlgTest, ADatabaseThatCannotBeOpenedEndsTheDialogWithAbort)
{
    CMaterial_Dlg dlg;
    // The file exists and holds text, so opening fails on its content rather than on a missing
    // path.
    const std::string bad = Path("not-a-database.db");
    {
        std::FILE* f = std::fopen(bad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("this is no database", f);
        std::fclose(f);
    }
    dlg.m_strDatabasePath = bad.c_str();
    CUiScript script;
    // The script answers the error message with OK and then cancels the offer to pick another
    // database file; with no other file the dialog returns IDABORT instead of showing.
    script.AnswerMessageBox(IDOK);
    script.CancelFile(); // no other file
    EXPECT_EQ(dlg.DoModal(), IDABORT);
    EXPECT_FALSE(script.Messages().isEmpty()); // the opening said why
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// Rows that name a material or a standard that is not there cost only
// themselves: one message, and the lists keep every readable entry.
TEST_F(Material_DlgTest, RowsThatCannotBeReadAreReportedOnceAndTheRestIsListed)
{
    // Two value rows name materials 99 and 98, which tblMaterial lacks; the database is written
    // under its own name, broken.db, and the dialog is repointed to it.
    m_path = MakeDatabase(std::string(kRows) + "INSERT INTO tblMaterialValues VALUES (99, 'E-Modul', 1);\n"
                                               "INSERT INTO tblMaterialValues VALUES (98, 'E-Modul', 1);\n",
                          "broken.db");
    m_dlg.m_strDatabasePath = m_path.c_str();
    CUiScript script;
    // The reports come while the dialog fills its lists, before it shows.
    script.AnswerMessageBox(IDOK);
    // A second answer, for the second report.
    script.AnswerMessageBox(IDOK);
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // All four classes are still listed and DIN's first quality still yields its E, so the
            // unreadable rows cost nothing else.
            EXPECT_EQ(ComboItems(m_dlg, IDC_MAT_CLASS), (QStringList{"DIN", "DIN EN", "Eurocode", "Other"}));
            EXPECT_EQ(d.Text(IDC_MAT_E), "210000000");
            d.Click(IDOK);
        });
    ASSERT_EQ(m_dlg.DoModal(), IDOK);
    // One for the classes and one for the materials of the chosen class.
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_EQ(script.Messages()[0],
              "The material database could not be read completely. The lists show what could be read.");
    // The default choice is unchanged by the bad rows.
    EXPECT_EQ(m_dlg.m_strQuality, "St 37");
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// Runs the same screen test once per resource set, given as the parameter.
class MaterialScreens : public DialogsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(MaterialScreens, TheSelectionOfASteelOfTheCatalogue)
{
    const std::string set = GetParam();
    // The language is switched before the dialog is built, so its texts and the screenshot come
    // from that resource set.
    UseLanguage(set.c_str());
    CMaterial_Dlg dlg;
    // A copy of the shipped catalogue is used, and the key gives the material text in German
    // (Stahl) in both language runs.
    dlg.m_strDatabasePath = CatalogueCopy().c_str();
    dlg.m_strNormClass = "Eurocode";
    dlg.m_strNormName = "EC3";
    dlg.m_strMaterialName = "Stahl";
    dlg.m_strQuality = "S355";
    // Picks the screenshot suffix; converting to std::string makes the comparison check the text
    // of the resource set name rather than the pointer.
    const QString lang = set == RESOURCE_SET_GERMAN ? "de" : "en";
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(d.Text(IDC_MAT_NORM_NAME), "EC3");
            EXPECT_TRUE(d.IsVisible(IDC_MAT_DESIGN_TEXT));
            EXPECT_TRUE(d.GrabPng(ScreenPath("material-" + lang + ".png")));
            d.Click(IDCANCEL);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MaterialScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN));
