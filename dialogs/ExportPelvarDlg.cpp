/*
 * Exports concrete members' design data through CPelvarExport. OnInitDialog fills the standard and
 * unit lists and takes the standard from the first concrete member, preferring selected ones. It
 * then checks that first-order results exist and fills a grid with one row of editable defaults
 * per member of that standard. Every change of standard, scope or cell refills the grid or
 * recounts the positions. CountPositions copies the grid into m_export via PrepareExport and sums
 * the section-force positions of all rows. OK saves the column widths to the user profile and
 * writes the file, moving focus to a field the export reports as missing.
 */
#include "dialogs/ExportPelvarDlg.h"

#include "dialogs/DialogHelp.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "platform/core/Profile.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

#include <algorithm>
#include <cstdint>

namespace
{
// Must match the entries of kStandards. A standard's index is its item index in the standard list,
// the grid's m_nStandard, and the value passed to DefaultSafety.
constexpr int kStandardCount = 5;

struct SStandard
{
    const char* item; // text of the standard selection
    const char* key;  // standard group and designation of the materials
    // Standards with fewer than nine grades leave the remaining entries null, which
    // FillOptionLists skips.
    const char* grades[9];
};

const SStandard kStandards[kStandardCount] = {
    {"EC2",
     "EurocodeEC2",
     {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"}},
    {"ÖN B4200", "OeNORMB4200", {"B160", "B225", "B300", "B400", "B500", "B600"}},
    {"ÖN B4700", "OeNORMB4700", {"B20", "B25", "B30", "B40", "B50", "B60"}},
    {"ÖN B4703", "OeNORMB4703", {"B20", "B25", "B30", "B40", "B50", "B60"}},
    {"DIN 1045", "DIN1045", {"B10", "B15", "B25", "B35", "B45", "B55"}},
};

// Designations of the materials that make a member count as concrete when
// the dialog looks for its first standard.
constexpr const char* kConcreteDesignations[] = {"B4200", "B4700", "EC2", "1045"};

struct SColumn
{
    const char* header;    // text of the header row
    const char* valueName; // settings value of the width
    int width;             // default width [pixels]
};

// Entries follow the column indices, such as PELVAR_COL_NAME and PELVAR_COL_SAFETY. Widths are
// stored under valueName, not under the header text.
const SColumn kColumns[PELVAR_COLUMN_COUNT] = {
    {"Name", "Name", 67},
    {"Beton", "Beton", 46},
    {"Stahl", "Stahl", 48},
    {"R_u", "R_u", 50},
    {"R_o", "R_o", 50},
    {"Bew", "Bew", 52},
    {"FlTW", "FlTW", 38},
    {"Querschitt", "Querschnitt", 141},
    {"Lky", "Lky", 55},
    {"Lkz", "Lkz", 41},
    {"Schnittkräfte", "Schnittkraefte", 105},
    {"Sicherheit", "Sicherheit", 56},
};

// Header texts may wrap over several lines. Cell texts stay on one line and end with an ellipsis
// when too wide.
constexpr UINT kHeaderFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
constexpr UINT kNameFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

void FillList(CStringArray& list, std::initializer_list<const char*> texts)
{
    list.RemoveAll();
    for (const char* t : texts)
        list.Add(t);
}

// A member without material is not concrete. Otherwise, its material's norm name must equal one of
// the listed designations exactly.
bool IsConcrete(const CMember& member)
{
    const CMaterial* material = member.GetMaterial();
    if (material == nullptr)
        return false;
    for (const char* d : kConcreteDesignations)
        if (material->GetNormName() == d)
            return true;
    return false;
}

// A result counts as invalid when it is missing or has any nonzero status.
template <class R> bool Invalid(const R* result)
{
    return result == nullptr || result->GetStatus() != 0;
}
} // namespace

// --- the grid -------------------------------------------------------------------

void CPelvarGridCtrl::FillOptionLists()
{
    // The concrete grades depend on m_nStandard; no standard, or one out of range, gives an empty
    // list.
    m_saConcrete.RemoveAll();
    if (m_nStandard >= 0 && m_nStandard < kStandardCount)
        for (const char* grade : kStandards[m_nStandard].grades)
            if (grade != nullptr)
                m_saConcrete.Add(grade);
    FillList(m_saSteel, {"BSt220", "BSt420", "BSt500", "BSt550", "BSt600"});
    FillList(m_saSymmetry, {"sym", "nicht sym"});
    FillList(m_saYesNo, {"Ja", "Nein"});
    FillList(m_saForceMode, {PELVAR_ALL_POINTS, PELVAR_EXTREMES});
}

void CPelvarGridCtrl::SetComboCell(int row, int col, const CStringArray& options)
{
    // The options and style are set only when the cell could be turned into a combo.
    if (!SetCellType(row, col, GVCT_COMBO))
        return;
    SetCellOptions(row, col, options);
    SetCellComboStyle(row, col, CBS_DROPDOWN);
}

// --- the dialog -------------------------------------------------------------------

CExportPelvarDlg::CExportPelvarDlg(CWnd* parent) : CDialog(IDD_EXPORT_PELVAR, parent)
{
    // Both scope radio buttons go to the same handler, which rereads the scope and refills the
    // grid.
    MapCommand(IDC_PELVAR_ALL_MEMBERS, BN_CLICKED, [this] { OnAllMembers(); });
    MapCommand(IDC_PELVAR_SELECTED_MEMBERS, BN_CLICKED, [this] { OnAllMembers(); });
    MapCommand(IDC_PELVAR_STANDARD, CBN_SELCHANGE, [this] { OnStandardChanged(); });
    // The whole-column check box is only read into m_bWholeColumn, which OnEndCellEdit consults.
    MapCommand(IDC_PELVAR_WHOLE_COLUMN, BN_CLICKED, [this] { UpdateData(TRUE); });
    MapCommand(IDC_PELVAR_SECOND_ORDER, BN_CLICKED, [this] { OnSecondOrder(); });
    // Resets every row's safety text to the default of the current standard.
    MapCommand(IDC_PELVAR_SAFETY_STANDARD, BN_CLICKED, [this] { SetSafetyColumn(GetDefaultSafety()); });
    MapCommand(IDC_PELVAR_SAFETY_ONE, BN_CLICKED, [this] { SetSafetyColumn("1.0"); });
    // The grid's end-of-edit notification carries an NM_GRIDVIEW, whose header is the NMHDR
    // received here.
    MapNotify(IDC_PELVAR_GRID, GVN_ENDLABELEDIT,
              [this](NMHDR* h, LRESULT*) { OnEndCellEdit(*reinterpret_cast<NM_GRIDVIEW*>(h)); });
}

void CExportPelvarDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_PELVAR_STANDARD, m_cbStandard);
    DDX_Control(pDX, IDC_PELVAR_UNIT, m_cbUnit);
    DDX_Text(pDX, IDC_PELVAR_PROJECT, m_strProject);
    // Project and phase are limited to 32 characters each.
    DDV_MaxChars(pDX, m_strProject, 32);
    DDX_Text(pDX, IDC_PELVAR_PHASE, m_strPhase);
    DDV_MaxChars(pDX, m_strPhase, 32);
    DDX_Radio(pDX, IDC_PELVAR_ALL_MEMBERS, m_nMemberScope);
    DDX_Text(pDX, IDC_PELVAR_MEMBER_COUNT, m_nMemberCount);
    DDX_Text(pDX, IDC_PELVAR_POSITION_COUNT, m_nPositionCount);
    DDX_Check(pDX, IDC_PELVAR_WHOLE_COLUMN, m_bWholeColumn);
    DDX_Control(pDX, IDC_PELVAR_GRID, m_grid);
    DDX_Radio(pDX, IDC_PELVAR_FIRST_ORDER, m_nTheory);
}

CString CExportPelvarDlg::StandardKey(int standard)
{
    // Returns empty text for an index outside the table, such as no selection.
    return standard >= 0 && standard < kStandardCount ? CString(kStandards[standard].key) : CString();
}

int CExportPelvarDlg::StandardOfKey(const CString& key)
{
    // The comparison ignores case. No match gives PELVAR_STD_NONE, which PreselectStandard uses as
    // the selection.
    for (int i = 0; i < kStandardCount; ++i)
        if (key.CompareNoCase(kStandards[i].key) == 0)
            return i;
    return PELVAR_STD_NONE;
}

CString CExportPelvarDlg::MaterialKey(const CMember& member)
{
    const CMaterial* material = member.GetMaterial();
    // The key is the material's norm class followed by its norm name. A member without material
    // gives empty text, which FillGrid never lists.
    return material != nullptr ? material->GetNormClass() + material->GetNormName() : CString();
}

CString CExportPelvarDlg::GetDefaultSafety() const
{
    // Before the combo has a window, the grid's standard is used instead of the selection.
    const int standard = m_cbStandard.GetWidget() != nullptr ? m_cbStandard.GetCurSel() : m_grid.m_nStandard;
    return CPelvarExport::DefaultSafety(standard);
}

BOOL CExportPelvarDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // Lists are filled only while empty, so a repeated OnInitDialog does not duplicate their
    // items.
    if (m_cbStandard.GetCount() == 0)
        for (const SStandard& s : kStandards)
            m_cbStandard.AddString(s.item);
    // No standard until the members give one.
    m_cbStandard.SetCurSel(-1);
    if (m_cbUnit.GetCount() == 0)
    {
        m_cbUnit.AddString("[MN]");
        m_cbUnit.AddString("[kN]");
    }
    // The unit starts at kN.
    m_cbUnit.SetCurSel(PELVAR_UNIT_KN);
    if (!PreselectStandard())
    {
        // With no concrete member the user is told, and the dialog stays open with an empty grid.
        AfxMessageBox(IDS_PELVAR_NO_CONCRETE, MB_OK);
        return TRUE;
    }
    // The preselection may have chosen "Selected members".
    UpdateData(FALSE);
    // Asking for the results computes them when they are outdated.
    const bool invalid = (m_pLoadCase != nullptr && Invalid(m_pLoadCase->GetR1(1.0))) ||
                         (m_pLCGroup != nullptr && Invalid(m_pLCGroup->GetR1())) ||
                         (m_pSPGroup != nullptr && Invalid(m_pSPGroup->GetR1()));
    // Any result source that is present but has a missing or failed first-order result ends the
    // dialog with code 3, before the grid is filled.
    if (invalid)
    {
        AfxMessageBox(IDS_PELVAR_NO_RESULTS, MB_OK | MB_ICONERROR);
        EndDialog(3);
        return FALSE;
    }
    FillGrid();
    CountPositions();
    return TRUE;
}

bool CExportPelvarDlg::PreselectStandard()
{
    if (m_pSystem == nullptr)
        return false;
    const int count = static_cast<int>(m_pSystem->GetMemberCount());
    const CMember* chosen = nullptr;
    // The first pass looks for the first selected concrete member; finding one switches the scope
    // to selected members (1). Only when none is selected does the second pass take the first
    // concrete member at all, leaving the scope unchanged.
    for (int i = 0; i < count && chosen == nullptr; ++i)
    {
        CMember* member = m_pSystem->GetMemberAt(i);
        if (IsConcrete(*member) && member->GetSelected())
        {
            m_nMemberScope = 1;
            chosen = member;
        }
    }
    for (int i = 0; i < count && chosen == nullptr; ++i)
        if (IsConcrete(*m_pSystem->GetMemberAt(i)))
            chosen = m_pSystem->GetMemberAt(i);
    if (chosen == nullptr)
        return false;
    m_strStandardKey = MaterialKey(*chosen);
    // A key of no standard selects none: the file must not claim a standard
    // the member's grades do not belong to.
    const int standard = StandardOfKey(m_strStandardKey);
    m_cbStandard.SetCurSel(standard);
    m_grid.m_nStandard = standard;
    return true;
}

void CExportPelvarDlg::OnStandardChanged()
{
    UpdateData(TRUE);
    const int standard = m_cbStandard.GetCurSel();
    // A selection outside the table keeps the previous key, so the grid still lists that key's
    // members, while m_nStandard takes the new index and the grade list empties.
    if (standard >= 0 && standard < kStandardCount)
        m_strStandardKey = StandardKey(standard);
    m_grid.m_nStandard = standard;
    FillGrid();
    CountPositions();
}

void CExportPelvarDlg::OnAllMembers()
{
    UpdateData(TRUE);
    FillGrid();
    CountPositions();
}

void CExportPelvarDlg::FillGrid()
{
    // The grid is rebuilt from scratch with one fixed header row and no fixed columns, so cell
    // edits are lost on each refill.
    m_grid.DeleteAllItems();
    m_grid.SetRowCount(1);
    m_grid.SetFixedRowCount(1);
    m_grid.SetColumnCount(PELVAR_COLUMN_COUNT);
    m_grid.SetFixedColumnCount(0);
    // The option lists are refreshed here because the concrete grades follow the current standard.
    m_grid.FillOptionLists();
    for (int c = 0; c < PELVAR_COLUMN_COUNT; ++c)
    {
        m_grid.SetItemText(0, c, kColumns[c].header);
        m_grid.SetItemFormat(0, c, kHeaderFormat);
    }
    LoadExportColumnWidths();
    const int count = m_pSystem != nullptr ? static_cast<int>(m_pSystem->GetMemberCount()) : 0;
    for (int i = 0; i < count; ++i)
    {
        CMember* member = m_pSystem->GetMemberAt(i);
        // Members whose material key differs, ignoring case, are skipped, and an empty standard
        // key lists no member at all.
        if (MaterialKey(*member).CompareNoCase(m_strStandardKey.GetString()) != 0 ||
            m_strStandardKey.IsEmpty())
            continue;
        if (m_nMemberScope == 1 && !member->GetSelected())
            continue;
        const int row = m_grid.InsertRow(member->GetName());
        // A row that could not be inserted is skipped.
        if (row < 0)
            continue;
        const CCrossSection* cs = member->GetStartCrossSection();
        // Defaults follow the kColumns order. The concrete column takes the material quality and
        // the steel column BSt550; R_u and R_o get 0.05 m, Bew "nicht sym" and FlTW "Nein". Lky is
        // the member length with three decimals, so 4.5 gives "4.500 m", and Lkz is 0 m.
        const CString cells[PELVAR_COLUMN_COUNT] = {
            member->GetName(),
            member->GetMaterial()->GetQuality(),
            "BSt550",
            "0.05 m",
            "0.05 m",
            "nicht sym",
            "Nein",
            cs != nullptr ? cs->GetProfileClass() + " " + cs->GetProfileName() : CString(),
            CString::Formatted("%.3f m", member->GetLength()),
            "0 m",
            PELVAR_EXTREMES,
            GetDefaultSafety(),
        };
        for (int c = 0; c < PELVAR_COLUMN_COUNT; ++c)
        {
            m_grid.SetItemText(row, c, cells[c]);
            m_grid.SetItemFormat(row, c, c == PELVAR_COL_NAME ? kNameFormat : kCellFormat);
        }
        // The name cell's item data keeps the member index, which PrepareExport reads back as
        // row.nMember.
        m_grid.SetItemData(row, PELVAR_COL_NAME, member->GetIndex());
        // Once their texts are set, the option columns become combo cells with their lists.
        m_grid.SetConcreteCell(row);
        m_grid.SetSteelCell(row);
        m_grid.SetSymmetryCell(row);
        m_grid.SetYesNoCell(row);
        m_grid.SetForceModeCell(row);
    }
    m_grid.AutoSizeRows();
}

void CExportPelvarDlg::PrepareExport()
{
    m_export.m_strProject = m_strProject;
    m_export.m_strPhase = m_strPhase;
    m_export.m_nStandard = m_cbStandard.GetCurSel();
    m_export.m_nUnit = m_cbUnit.GetCurSel();
    m_export.m_nTheory = m_nTheory;
    m_export.m_pSystem = m_pSystem;
    m_export.m_pLoadCase = m_pLoadCase;
    m_export.m_pLCGroup = m_pLCGroup;
    m_export.m_pSPGroup = m_pSPGroup;
    m_export.m_strFileName = m_strFileName;
    m_export.m_rows.clear();
    // Row 0 is the header, so the data rows start at 1.
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
    {
        SPelvarRow row;
        row.nMember = static_cast<int>(m_grid.GetItemData(r, PELVAR_COL_NAME));
        for (int c = 0; c < PELVAR_COLUMN_COUNT; ++c)
            row.cells[static_cast<size_t>(c)] = m_grid.GetItemText(r, c);
        m_export.m_rows.push_back(row);
    }
}

void CExportPelvarDlg::CountPositions()
{
    // What was typed into the fields and not yet taken would be lost by the
    // refresh below.
    UpdateData(TRUE);
    PrepareExport();
    // The member count is the number of data rows, kept at 0 or more.
    m_nMemberCount = std::max(0, m_grid.GetRowCount() - 1);
    m_nPositionCount = 0;
    for (int i = 0; i < static_cast<int>(m_export.m_rows.size()); ++i)
    {
        // BuildSectionForces leaves the row's positions in m_listForces, and each row's count is
        // added to the total.
        m_export.BuildSectionForces(i);
        m_nPositionCount += static_cast<int>(m_export.m_listForces.GetCount());
    }
    UpdateData(FALSE);
}

void CExportPelvarDlg::OnEndCellEdit(const NM_GRIDVIEW& item)
{
    if (m_bWholeColumn)
    {
        // The name column cannot be filled as a whole; the user is told, and no recount follows.
        if (item.iColumn == PELVAR_COL_NAME)
        {
            AfxMessageBox(IDS_PELVAR_SAME_NAME, MB_OK);
            return;
        }
        const CString text = m_grid.GetItemText(item.iRow, item.iColumn);
        // The edited text is copied into every data row, including the edited one itself.
        for (int r = 1; r < m_grid.GetRowCount(); ++r)
            m_grid.SetItemText(r, item.iColumn, text);
        m_grid.RedrawColumn(item.iColumn);
    }
    CountPositions();
}

void CExportPelvarDlg::OnSecondOrder()
{
    UpdateData(TRUE);
    bool invalid = false;
    // Each present source is checked for second-order results, stopping at the first invalid one.
    // Any invalid result sets the theory back to first order (0) and shows that choice.
    if (m_pLoadCase != nullptr && Invalid(m_pLoadCase->GetR2lin(1.0)))
        invalid = true;
    if (!invalid && m_pLCGroup != nullptr && Invalid(m_pLCGroup->GetR2()))
        invalid = true;
    if (!invalid && m_pSPGroup != nullptr && Invalid(m_pSPGroup->GetR2()))
        invalid = true;
    if (!invalid)
        return;
    AfxMessageBox(IDS_PELVAR_NO_RESULTS, MB_OK | MB_ICONERROR);
    m_nTheory = 0;
    UpdateData(FALSE);
}

void CExportPelvarDlg::SetSafetyColumn(const CString& text)
{
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        m_grid.SetItemText(r, PELVAR_COL_SAFETY, text);
    m_grid.RedrawColumn(PELVAR_COL_SAFETY);
}

void CExportPelvarDlg::LoadExportColumnWidths()
{
    CProfileKey key;
    // Each column first gets its default width. A stored value replaces it only when the key
    // opened and the value is a DWORD.
    const bool open = key.Open(ProfileHive::User, kPelvarWidthsKey) == ERROR_SUCCESS;
    for (int c = 0; c < PELVAR_COLUMN_COUNT; ++c)
    {
        m_grid.SetColumnWidth(c, kColumns[c].width);
        DWORD type = REG_NONE;
        DWORD value = 0;
        if (open && key.QueryValueType(kColumns[c].valueName, type) == ERROR_SUCCESS && type == REG_DWORD &&
            key.QueryDWORDValue(kColumns[c].valueName, value) == ERROR_SUCCESS)
        {
            // The grid refuses a negative width: the default stays.
            m_grid.SetColumnWidth(c, static_cast<std::int32_t>(value));
        }
    }
}

void CExportPelvarDlg::SaveExportColumnWidths()
{
    // A grid that was never filled has no columns whose widths could be kept.
    if (m_grid.GetColumnCount() != PELVAR_COLUMN_COUNT)
        return;
    CProfileKey key;
    // The key is created when absent. If that fails, no widths are kept.
    if (key.Create(ProfileHive::User, kPelvarWidthsKey) != ERROR_SUCCESS)
        return;
    for (int c = 0; c < PELVAR_COLUMN_COUNT; ++c)
        key.SetDWORDValue(kColumns[c].valueName, static_cast<DWORD>(m_grid.GetColumnWidth(c)));
}

bool CExportPelvarDlg::WriteExportFile()
{
    if (!UpdateData(TRUE))
        return false;
    // Without a selected standard no file is written, and focus goes to the standard list.
    if (m_cbStandard.GetCurSel() < 0 || m_cbStandard.GetCurSel() >= kStandardCount)
    {
        AfxMessageBox(IDS_PELVAR_NO_STANDARD, MB_OK | MB_ICONERROR);
        GotoDlgCtrl(&m_cbStandard);
        return false;
    }
    PrepareExport();
    switch (m_export.WriteExportFile())
    {
    case CPelvarExport::written:
        return true;
    case CPelvarExport::noProject:
        GotoDlgCtrl(GetDlgItem(IDC_PELVAR_PROJECT));
        return false;
    case CPelvarExport::noPhase:
        GotoDlgCtrl(GetDlgItem(IDC_PELVAR_PHASE));
        return false;
    // Any other export result keeps the dialog open without moving focus.
    default:
        return false;
    }
}

void CExportPelvarDlg::OnOK()
{
    // Widths are saved before writing, so they are kept even when the write fails and the dialog
    // stays open.
    SaveExportColumnWidths();
    if (WriteExportFile())
        EndDialog(IDOK);
}

void RunExportPelvarDialog(CSystem& system, const CString& documentPath, IQLoadCase* loadCase,
                           IQLCGroup* lcGroup, IQSPGroup* spGroup)
{
    CExportPelvarDlg dlg;
    dlg.m_pSystem = &system;
    // The phase defaults to the structure's name.
    dlg.m_strPhase = system.GetName();
    // The file name is the document path minus its last four characters, so "Hall.tk1" gives
    // "Hall". Paths of three characters or fewer leave the name empty.
    if (documentPath.GetLength() > 3)
        dlg.m_strFileName = documentPath.Left(documentPath.GetLength() - 4);
    dlg.m_pLoadCase = loadCase;
    dlg.m_pLCGroup = lcGroup;
    dlg.m_pSPGroup = spGroup;
    dlg.DoModal();
}
