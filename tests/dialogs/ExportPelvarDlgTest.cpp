// The export dialog for Pelvar driven by script: the standard chosen from the
// members, the grid rebuilt per standard and member scope, whole-column
// edits with the position count, the safety buttons, the column widths kept
// between runs, the checks of the results and the write that fails.

#include "dialogs/ExportPelvarDlg.h"
#include "DialogsTestSupport.h"

#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "loads/TrapezML.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/Profile.h"

#include <QLineEdit>

#include <fstream>
#include <numbers>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
// Three cantilevers clamped at their start, 0.2 x 0.4, two parts each:
//   "Kragarm" 3 m and "Konsole" 4 m of C25/30 to EC2 under q = 10 kN/m,
//   "Stuetze" 2 m of B25 to DIN 1045, unloaded.
// A loaded cantilever has its largest moment and shear at the root; at the
// tip all forces vanish. So "Min/Max Werte" gives one position (the root's
// max-Q record repeats the min-M record), "Alle Teilungspunkte" two (root
// and middle); the unloaded member has none.
class ExportPelvarTest : public DialogsTest
{
protected:
    // Line load in kN/m on the two loaded cantilevers. The expected position counts in the tests
    // depend on which members carry it.
    static constexpr double q = 10.0;

    void SetUp() override
    {
        DialogsTest::SetUp();
        RegisterDefaultAnalyses();
        // A = 0.2 × 0.4 = 0.08 and I = b·h³/12 = 0.2 × 0.4³ / 12. B and H are also set, since the
        // grid shows the section as "RV 20/40".
        m_cs =
            new CCrossSection(&m_sys, 0, 0.08, 0.2 * 0.4 * 0.4 * 0.4 / 12.0, "RV", "20/40", CS_KIND_RV, 0.0);
        m_cs->SetB(0.2);
        m_cs->SetH(0.4);
        m_sys.AddCrossSection(m_cs);
        // The two materials differ in standard class and name ("Eurocode"/"EC2" against
        // "DIN"/"1045"). That is what sorts the members into standards in the dialog.
        m_ec2 = new CMaterial(&m_sys, 0, "C25/30", "C25/30", "Eurocode", "EC2", 3.0e7, 1.25e7, 1.0e-5, 25.0);
        m_din = new CMaterial(&m_sys, 1, "B25", "B25", "DIN", "1045", 3.0e7, 1.25e7, 1.0e-5, 25.0);
        m_sys.AddMaterial(m_ec2);
        m_sys.AddMaterial(m_din);
        m_group = m_sys.AddLCGroup(new CLCGroup(&m_sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        m_lc = new CLoadCase(&m_sys, m_group, "q", 1.0, false, false);
        m_group->AddLoadCase(m_lc);
        // z of 0, 2 and 4 keeps the three cantilevers apart. Member indices follow the call order:
        // 0 Kragarm, 1 Konsole, 2 Stuetze.
        AddCantilever("Kragarm", 0.0, 3.0, m_ec2, true);
        AddCantilever("Konsole", 2.0, 4.0, m_ec2, true);
        AddCantilever("Stuetze", 4.0, 2.0, m_din, false);
        m_sys.SetName("Halle");
    }
    void TearDown() override
    {
        CSystem::SetDefaultAnalyses(nullptr);
        DialogsTest::TearDown();
    }

    void AddCantilever(const char* name, double z, double length, CMaterial* material, bool loaded)
    {
        // Each call appends two nodes, so indices continue from the current count and names are
        // 1-based.
        const int n = static_cast<int>(m_sys.GetNodeCount());
        auto* a = new CNode(&m_sys, n, CString::Formatted("%d", n + 1), 0.0, z);
        auto* b = new CNode(&m_sys, n + 1, CString::Formatted("%d", n + 2), length, z);
        m_sys.AddNode(a);
        m_sys.AddNode(b);
        const int index = static_cast<int>(m_sys.GetMemberCount());
        auto* m = new CMember(&m_sys, index, name, a, b, m_cs, m_cs, material, 2, 1.0, CdPoint(), CdPoint(),
                              true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        m_sys.AddMember(m);
        // The support goes on node a with the first three flags set, which clamps the start of the
        // member.
        m_sys.AddSupport(
            new CSupport(&m_sys, static_cast<int>(m_sys.GetSupportCount()), name, a, 1, 1, 1, 0, 0, 0, 0));
        if (loaded)
            m_lc->AddGTrapezML(new CGTrapezML(m_lc, index, name, m, 0.0, 0.0, length, 0.0, q, q, 0.0, 0.0,
                                              std::numbers::pi / 2.0, true));
    }

    // A dialog on the load case, as the view's command sets it up.
    void Prepare(CExportPelvarDlg& dlg)
    {
        dlg.m_pSystem = &m_sys;
        dlg.m_strPhase = m_sys.GetName();
        dlg.m_strFileName = Path("Halle").c_str();
        dlg.m_pLoadCase = m_lc;
    }

    static int Count(CDialogDriver& d, int id) { return d.Text(id).toInt(); }
    // Row 0 is the header, so only member rows are collected.
    static QStringList Column(CExportPelvarDlg& dlg, int col)
    {
        QStringList texts;
        for (int r = 1; r < dlg.m_grid.GetRowCount(); ++r)
            texts << QString::fromUtf8(dlg.m_grid.GetItemText(r, col).GetString());
        return texts;
    }
    static std::string ReadBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    CSystem m_sys;
    CCrossSection* m_cs = nullptr;
    CMaterial* m_ec2 = nullptr;
    CMaterial* m_din = nullptr;
    CLCGroup* m_group = nullptr;
    CLoadCase* m_lc = nullptr;
};
} // namespace

TEST_F(ExportPelvarTest, PreselectionFollowsTheFirstSelectedConcreteMember)
{
    struct Case
    {
        // With none selected every member is in scope (scope 0). Selecting one member narrows the
        // scope to the selection (scope 1).
        int selected; // member index, -1 for none
        int scope;
        int standard;
        QStringList names;
        int positions;
    } cases[] = {
        {-1, 0, 0, {"Kragarm", "Konsole"}, 2},
        {1, 1, 0, {"Konsole"}, 1},
        {2, 1, 4, {"Stuetze"}, 0},
    };
    for (const Case& c : cases)
    {
        // Only the case's member is selected. -1 clears every selection.
        for (int i = 0; i < 3; ++i)
            m_sys.GetMemberAt(i)->SetSelected(i == c.selected);
        CExportPelvarDlg dlg;
        Prepare(dlg);
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(d.GetCheck(IDC_PELVAR_SELECTED_MEMBERS), c.scope == 1 ? 1 : 0);
                EXPECT_EQ(d.GetCheck(IDC_PELVAR_ALL_MEMBERS), c.scope == 0 ? 1 : 0);
                EXPECT_EQ(dlg.m_cbStandard.GetCurSel(), c.standard);
                EXPECT_EQ(dlg.m_cbUnit.GetCurSel(), PELVAR_UNIT_KN);
                EXPECT_EQ(Column(dlg, PELVAR_COL_NAME), c.names);
                EXPECT_EQ(Count(d, IDC_PELVAR_MEMBER_COUNT), c.names.size());
                EXPECT_EQ(Count(d, IDC_PELVAR_POSITION_COUNT), c.positions);
                EXPECT_EQ(d.Text(IDC_PELVAR_PHASE), "Halle");
                d.Click(IDCANCEL);
            });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.selected;
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}

TEST_F(ExportPelvarTest, AMemberRowHoldsTheDefaultsOfItsColumns)
{
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            CPelvarGridCtrl& g = dlg.m_grid;
            ASSERT_EQ(g.GetRowCount(), 3);
            const QStringList header = {"Name", "Beton",      "Stahl", "R_u", "R_o",           "Bew",
                                        "FlTW", "Querschitt", "Lky",   "Lkz", "Schnittkräfte", "Sicherheit"};
            // Row 2 is Konsole, the second EC2 member. Lky "4.000 m" is its length, and the safety
            // text starts with a space.
            const QStringList row = {"Konsole", "C25/30",   "BSt550",  "0.05 m", "0.05 m",        "nicht sym",
                                     "Nein",    "RV 20/40", "4.000 m", "0 m",    "Min/Max Werte", " 1.4"};
            for (int c = 0; c < PELVAR_COLUMN_COUNT; ++c)
            {
                EXPECT_EQ(QString::fromUtf8(g.GetItemText(0, c).GetString()), header[c]);
                EXPECT_EQ(QString::fromUtf8(g.GetItemText(2, c).GetString()), row[c]);
            }
            // The item data is the member index (Konsole is 1), which links a row back to its
            // member.
            EXPECT_EQ(g.GetItemData(2, PELVAR_COL_NAME), 1);
            // The drop-down cells and their lists; the others are text cells.
            for (int c : {1, 2, 5, 6, 10})
                EXPECT_EQ(g.GetCellType(2, c), GVCT_COMBO) << c;
            for (int c : {0, 3, 4, 7, 8, 9, 11})
                EXPECT_EQ(g.GetCellType(2, c), GVCT_TEXT) << c;
            CStringArray options;
            ASSERT_TRUE(g.GetCellOptions(2, PELVAR_COL_CONCRETE, options));
            ASSERT_EQ(options.GetSize(), 9);
            EXPECT_EQ(options.GetAt(0), CString("C12/15"));
            EXPECT_EQ(g.GetCellComboStyle(2, PELVAR_COL_STEEL), CBS_DROPDOWN);
            d.Click(IDCANCEL);
        });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// Changing the standard rebuilds the grid (a typed cell is gone, the
// concrete list and the safety follow the standard); what was typed into the
// project field and not yet taken stays.
TEST_F(ExportPelvarTest, AStandardChangeRefillsTheGridAndKeepsTypedTexts)
{
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            ASSERT_TRUE(d.EditGridCell(IDC_PELVAR_GRID, 1, PELVAR_COL_LKZ, "2.5 m"));
            d.Type(IDC_PELVAR_PROJECT, "Brücke");
            d.SelectComboItem(IDC_PELVAR_STANDARD, PELVAR_STD_DIN1045);
            EXPECT_EQ(dlg.m_strStandardKey, CString("DIN1045"));
            EXPECT_EQ(Column(dlg, PELVAR_COL_NAME), QStringList{"Stuetze"});
            EXPECT_EQ(Column(dlg, PELVAR_COL_SAFETY), QStringList{" 1.75"});
            CStringArray options;
            ASSERT_TRUE(dlg.m_grid.GetCellOptions(1, PELVAR_COL_CONCRETE, options));
            ASSERT_EQ(options.GetSize(), 6);
            EXPECT_EQ(options.GetAt(2), CString("B25"));
            EXPECT_EQ(d.Text(IDC_PELVAR_PROJECT), "Brücke");
            EXPECT_EQ(Count(d, IDC_PELVAR_MEMBER_COUNT), 1);

            d.SelectComboItem(IDC_PELVAR_STANDARD, PELVAR_STD_EC2);
            EXPECT_EQ(Column(dlg, PELVAR_COL_LKZ), (QStringList{"0 m", "0 m"}));
            // A cell edit recounts and refreshes the controls: the typed phase stays.
            d.Type(IDC_PELVAR_PHASE, "B");
            ASSERT_TRUE(d.EditGridCell(IDC_PELVAR_GRID, 1, PELVAR_COL_LKY, "3 m"));
            EXPECT_EQ(d.Text(IDC_PELVAR_PHASE), "B");
            d.Click(IDCANCEL);
        });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(ExportPelvarTest, AWholeColumnEditCopiesToEveryRowAndRecounts)
{
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // Two Min/Max rows count one position each.
            EXPECT_EQ(Count(d, IDC_PELVAR_POSITION_COUNT), 2);
            // Without the check box only the edited row changes.
            ASSERT_TRUE(d.ChooseGridOption(IDC_PELVAR_GRID, 1, PELVAR_COL_FORCES, 0));
            EXPECT_EQ(Column(dlg, PELVAR_COL_FORCES), (QStringList{"Alle Teilungspunkte", "Min/Max Werte"}));
            EXPECT_EQ(Count(d, IDC_PELVAR_POSITION_COUNT), 3);

            d.Click(IDC_PELVAR_WHOLE_COLUMN);
            ASSERT_TRUE(d.ChooseGridOption(IDC_PELVAR_GRID, 2, PELVAR_COL_FORCES, 0));
            EXPECT_EQ(Column(dlg, PELVAR_COL_FORCES),
                      (QStringList{"Alle Teilungspunkte", "Alle Teilungspunkte"}));
            // Both rows now count 2 each, so 4.
            EXPECT_EQ(Count(d, IDC_PELVAR_POSITION_COUNT), 4);
            // The box stays set: the next edit is copied too.
            ASSERT_TRUE(d.EditGridCell(IDC_PELVAR_GRID, 1, PELVAR_COL_EDGE_TOP, "0,04 m"));
            EXPECT_EQ(script.Messages().size(), 0);
            EXPECT_EQ(Column(dlg, PELVAR_COL_EDGE_TOP), (QStringList{"0,04 m", "0,04 m"}));

            // A name is never copied: message, no recount.
            ASSERT_TRUE(d.EditGridCell(IDC_PELVAR_GRID, 2, PELVAR_COL_NAME, "Balken"));
            EXPECT_EQ(script.Messages().size(), 1);
            EXPECT_EQ(Column(dlg, PELVAR_COL_NAME), (QStringList{"Kragarm", "Balken"}));
            // The whole-column box is still set, so Min/Max goes to both rows again and the count
            // drops back to 1 + 1 = 2.
            ASSERT_TRUE(d.EditGridCell(IDC_PELVAR_GRID, 1, PELVAR_COL_FORCES, "Min/Max Werte"));
            EXPECT_EQ(script.Messages().size(), 1);
            EXPECT_EQ(Count(d, IDC_PELVAR_POSITION_COUNT), 2);
            d.Click(IDC_PELVAR_SAFETY_ONE);
            EXPECT_EQ(Column(dlg, PELVAR_COL_SAFETY), (QStringList{"1.0", "1.0"}));
            d.Click(IDC_PELVAR_SAFETY_STANDARD);
            EXPECT_EQ(Column(dlg, PELVAR_COL_SAFETY), (QStringList{" 1.4", " 1.4"}));
            d.Click(IDCANCEL);
        });
    script.AnswerMessageBox(IDOK);
    dlg.DoModal();
    ASSERT_EQ(script.Messages().size(), 1) << script.Messages().join("|").toStdString();
    EXPECT_EQ(script.Messages()[0], "Bauteile dürfen nicht den selben Namen haben !");
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(ExportPelvarTest, ColumnWidthsAreStoredAtTheFirstExportAndANegativeOneIsIgnored)
{
    const fs::path target = m_dir / "out.txt";
    {
        CExportPelvarDlg dlg;
        Prepare(dlg);
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                // 67 and 141 are the widths before any are stored.
                EXPECT_EQ(dlg.m_grid.GetColumnWidth(PELVAR_COL_NAME), 67);
                EXPECT_EQ(dlg.m_grid.GetColumnWidth(PELVAR_COL_SECTION), 141);
                dlg.m_grid.SetColumnWidth(PELVAR_COL_NAME, 90);
                d.Type(IDC_PELVAR_PROJECT, "P");
                d.Click(IDOK);
            });
        // The file-save dialog is answered with the target path, and Export then writes there.
        script.AnswerFile(QString::fromStdString(target.string()));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        EXPECT_TRUE(fs::exists(target));
    }
    // After the export the changed width is stored, and an unchanged column keeps its width (105).
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, kPelvarWidthsKey, "Name", 0), 90u);
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, kPelvarWidthsKey, "Schnittkraefte", 0), 105u);

    CProfileKey key;
    ASSERT_EQ(key.Open(ProfileHive::User, kPelvarWidthsKey, true), ERROR_SUCCESS);
    // A negative DWORD and a string value must both be ignored on the next opening.
    ASSERT_EQ(key.SetDWORDValue("Beton", static_cast<DWORD>(-5)), ERROR_SUCCESS);
    ASSERT_EQ(key.SetStringValue("Stahl", "70"), ERROR_SUCCESS); // not a DWORD
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(dlg.m_grid.GetColumnWidth(PELVAR_COL_NAME), 90);
            // 46 and 48 are the widths these columns get when no usable value is stored.
            EXPECT_EQ(dlg.m_grid.GetColumnWidth(PELVAR_COL_CONCRETE), 46);
            EXPECT_EQ(dlg.m_grid.GetColumnWidth(PELVAR_COL_STEEL), 48);
            d.Click(IDCANCEL);
        });
    dlg.DoModal();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(ExportPelvarTest, AFailedWriteKeepsTheOldFileReportsAndStaysOpen)
{
    const fs::path target = m_dir / "out.txt";
    {
        std::ofstream old(target, std::ios::binary);
        old << "old";
    }
    // A read-only target cannot be replaced (also not by the super-user).
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            d.Type(IDC_PELVAR_PROJECT, "P");
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            d.Click(IDCANCEL);
        });
    script.AnswerFile(QString::fromStdString(target.string()));
    script.AnswerMessageBox(IDOK);
    // The refused write keeps the dialog open, so only the following Cancel ends it.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ReadBytes(target), "old");
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith("Die Exportdatei konnte nicht geschrieben werden:\n"))
        << script.Messages()[0].toStdString();
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    // Gives write permission back so the file is not left read-only after the test.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

// Linearised second order without axial forces to linearise about has no
// valid results: the button goes back to first order.
TEST_F(ExportPelvarTest, InvalidSecondOrderResultsFallBackToFirstOrder)
{
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            // The load case has no axial forces, so second order has no valid results. The click
            // shows an error and resets the choice to first order.
            d.Click(IDC_PELVAR_SECOND_ORDER);
            EXPECT_EQ(d.GetCheck(IDC_PELVAR_FIRST_ORDER), 1);
            EXPECT_EQ(d.GetCheck(IDC_PELVAR_SECOND_ORDER), 0);
            EXPECT_EQ(dlg.m_nTheory, 0);
            d.Click(IDCANCEL);
        });
    script.AnswerMessageBox(IDOK);
    dlg.DoModal();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Es gibt keine gültigen Ergebnisse\nExport nicht möglich");
    ASSERT_EQ(script.MessageTypes().size(), 1u);
    EXPECT_EQ(script.MessageTypes()[0] & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// Results that cannot be computed (no analyses registered) end the dialog
// at once with result 3; a structure without concrete members opens it with
// an empty grid and no standard.
TEST_F(ExportPelvarTest, InvalidResultsEndTheDialogAndNoConcreteLeavesItEmpty)
{
    {
        // With no analyses the dialog ends with 3 before it is shown, so no OnDialog step is
        // needed. The analyses are registered again for the second part.
        CSystem::SetDefaultAnalyses(nullptr);
        CExportPelvarDlg dlg;
        Prepare(dlg);
        CUiScript script;
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg.DoModal(), 3);
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_EQ(script.Messages()[0], "Es gibt keine gültigen Ergebnisse\nExport nicht möglich");
        RegisterDefaultAnalyses();
    }
    // Neither material is concrete for the dialog any more, so it opens with an empty grid after
    // one message.
    m_ec2->SetNormName("B4703"); // listed under ÖN B4703, yet no concrete of the first look
    m_din->SetNormName("18800");
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.AnswerMessageBox(IDOK);
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(dlg.m_grid.GetRowCount(), 0);
            EXPECT_EQ(Count(d, IDC_PELVAR_MEMBER_COUNT), 0);
            EXPECT_EQ(Count(d, IDC_PELVAR_POSITION_COUNT), 0);
            // Export asks for a standard; a grid never filled leaves no widths.
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            d.Click(IDCANCEL);
        });
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // No widths key exists because the grid was never filled and nothing was exported.
    EXPECT_FALSE(ProfileKeyExists(ProfileHive::User, kPelvarWidthsKey));
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_EQ(script.Messages()[0], "Es wurde kein Stab gefunden dessen Material aus Beton ist");
    EXPECT_EQ(script.Messages()[1], "Bitte eine Norm auswählen");
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

// A standard group spelt another way ("OeNorm" in older files) still finds
// its standard; a key of no standard leaves the standard unselected and
// Export asks for one before anything is written.
TEST_F(ExportPelvarTest, StandardKeysMatchWithoutCaseAndAnUnknownKeyAsksForAStandard)
{
    // The class "OeNorm" still finds the B4700 standard, and both members are listed.
    m_ec2->SetNormClass("OeNorm");
    m_ec2->SetNormName("B4700");
    m_ec2->SetQuality("B30");
    {
        CExportPelvarDlg dlg;
        Prepare(dlg);
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                EXPECT_EQ(dlg.m_cbStandard.GetCurSel(), PELVAR_STD_OENB4700);
                EXPECT_EQ(Column(dlg, PELVAR_COL_NAME), (QStringList{"Kragarm", "Konsole"}));
                d.Click(IDCANCEL);
            });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
    // With a class that names no standard, nothing is selected, yet the members stay listed.
    m_ec2->SetNormClass("Norm");
    const fs::path target = m_dir / "out.txt";
    CExportPelvarDlg dlg;
    Prepare(dlg);
    CUiScript script;
    script.OnDialog(
        [&](CDialogDriver& d)
        {
            EXPECT_EQ(dlg.m_cbStandard.GetCurSel(), -1);
            EXPECT_EQ(Column(dlg, PELVAR_COL_NAME), (QStringList{"Kragarm", "Konsole"}));
            d.Type(IDC_PELVAR_PROJECT, "P");
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusedId(), IDC_PELVAR_STANDARD);
            d.SelectComboItem(IDC_PELVAR_STANDARD, PELVAR_STD_DIN1045);
            d.Click(IDOK);
        });
    script.AnswerMessageBox(IDOK);
    script.AnswerFile(QString::fromStdString(target.string()));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_GE(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], "Bitte eine Norm auswählen");
    // The file names DIN 1045 and holds its one member.
    const std::string text = ReadBytes(target);
    // Only the chosen DIN 1045 member is written. The file is opened in binary so the "\r\n" line
    // ends can be matched.
    EXPECT_NE(text.find("\r\n5 2\r\n"), std::string::npos);
    EXPECT_NE(text.find("Stuetze"), std::string::npos);
    EXPECT_EQ(text.find("Kragarm"), std::string::npos);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(ExportPelvarTest, Screenshots)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        UseLanguage(set);
        const QString lang = std::string(set) == RESOURCE_SET_GERMAN ? "de" : "en";
        CExportPelvarDlg dlg;
        Prepare(dlg);
        CUiScript script;
        script.OnDialog(
            [&](CDialogDriver& d)
            {
                d.Type(IDC_PELVAR_PROJECT, "Brücke");
                // The whole-column box is set so the screenshot shows it checked.
                d.Click(IDC_PELVAR_WHOLE_COLUMN);
                EXPECT_TRUE(d.GrabPng(ScreenPath(QString("export-pelvar-%1.png").arg(lang))));
                d.Click(IDCANCEL);
            });
        dlg.DoModal();
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
    }
}
