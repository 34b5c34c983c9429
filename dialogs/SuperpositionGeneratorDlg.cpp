/*
 * A load-combination generator dialog and the command that runs it. The main dialog holds, for
 * each of the kinds G, Q and A, a left list of catalogue groups on offer and a right list of
 * chosen groups, both in vectors mirrored into list boxes. While the dialog is open every name
 * carries a four-character kind prefix, and OnOK strips it. Moving a Q or A group right asks for
 * its rule, factors and class through CDin_Oen_LCG_Add_Ex, while adding or editing own groups goes
 * through CDin_Oen_LCG_Add_Ex_Edit. RunSuperpositionGenerator fills the right lists from the
 * system's groups before DoModal, then checks the generated count, asks before replacing and
 * generates.
 */
#include "dialogs/SuperpositionGeneratorDlg.h"

#include <algorithm>
#include <filesystem>

#include "dialogs/LoadOrgDlgs.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/SuperpositionDefinitionFile.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/NumberEntry.h"

namespace {

constexpr UINT IDS_NAME_REQUIRED = 2476;
constexpr UINT IDS_NAME_TWICE_RIGHT = 2477;
constexpr UINT IDS_NAME_TWICE_LEFT = 2481;
constexpr UINT IDS_WIND = 2857;
constexpr UINT IDS_SNOW = 2858;
constexpr UINT IDS_NO_CATALOGUE = 2950;
constexpr UINT IDS_REPLACE_GROUPS = 2953;
constexpr UINT IDS_BAD_CATALOGUE_LINES = 2954;
constexpr UINT IDS_TOO_MANY = 2669;

// More generated groups than this are asked about even when none are
// replaced.
constexpr double kAskAboveGroups = 200.0;

// Each of these four arrays is indexed by kind: 0 is G, 1 is Q and 2 is A.
constexpr int kLeft[3] = {IDC_SPGEN_LEFT_G, IDC_SPGEN_LEFT_Q, IDC_SPGEN_LEFT_A};
constexpr int kRight[3] = {IDC_SPGEN_RIGHT_G, IDC_SPGEN_RIGHT_Q, IDC_SPGEN_RIGHT_A};
constexpr int kToRight[3] = {IDC_SPGEN_TO_RIGHT_G, IDC_SPGEN_TO_RIGHT_Q, IDC_SPGEN_TO_RIGHT_A};
constexpr int kToLeft[3] = {IDC_SPGEN_TO_LEFT_G, IDC_SPGEN_TO_LEFT_Q, IDC_SPGEN_TO_LEFT_A};

using SListEntry = CDin_Oen_LCG_SuperpositionDlg::SListEntry;

// First entry with exactly this name, or end() when there is none.
std::vector<SListEntry>::iterator Find(std::vector<SListEntry>& list, const CString& name)
{
    return std::find_if(list.begin(), list.end(), [&](const SListEntry& e) { return e.name == name; });
}

bool Contains(const std::vector<SListEntry>& list, const CString& name)
{
    return std::any_of(list.begin(), list.end(), [&](const SListEntry& e) { return e.name == name; });
}

void EnablePsi(CWnd& dlg, bool enable)
{
    for (int id : {IDC_SPGEN_PSI0, IDC_SPGEN_PSI1, IDC_SPGEN_PSI2})
        if (CWnd* w = dlg.GetDlgItem(id))
            w->EnableWindow(enable ? TRUE : FALSE);
}

} // namespace

// --- 454 ---------------------------------------------------------------------------------------

CDin_Oen_LCG_Add_Ex::CDin_Oen_LCG_Add_Ex(CWnd* parent) : CDialog(IDD_SUPERPOSITION_ADD_EX, parent) {}

BOOL CDin_Oen_LCG_Add_Ex::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The three psi fields take input only for kind 1.
    EnablePsi(*this, m_nKind == 1);
    return TRUE;
}

void CDin_Oen_LCG_Add_Ex::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_SPGEN_ADDITIVE, m_nRule);
    DDX_DoubleReq(pDX, IDC_SPGEN_PSI0, m_dPsi0);
    DDX_DoubleReq(pDX, IDC_SPGEN_PSI1, m_dPsi1);
    DDX_DoubleReq(pDX, IDC_SPGEN_PSI2, m_dPsi2);
    DDX_Radio(pDX, IDC_SPGEN_KLED1, m_nKledIndex);
}

// --- 455 ---------------------------------------------------------------------------------------

CDin_Oen_LCG_Add_Ex_Edit::CDin_Oen_LCG_Add_Ex_Edit(CWnd* parent) : CDialog(IDD_SUPERPOSITION_ADD_EX_EDIT, parent)
{
    MapCommand(IDC_SPGEN_KIND_G, BN_CLICKED, [this] { OnKind(0); });
    MapCommand(IDC_SPGEN_KIND_Q, BN_CLICKED, [this] { OnKind(1); });
    MapCommand(IDC_SPGEN_KIND_A, BN_CLICKED, [this] { OnKind(2); });
}

BOOL CDin_Oen_LCG_Add_Ex_Edit::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A kind of -1 means a new group, where the user picks the kind. Any other kind locks the
    // radio buttons, and -1 also leaves the psi fields enabled.
    if (m_nKind != -1)
        for (int id : {IDC_SPGEN_KIND_G, IDC_SPGEN_KIND_Q, IDC_SPGEN_KIND_A})
            GetDlgItem(id)->EnableWindow(FALSE);
    // The caller's class stays on show; the kind only sets which fields
    // take input.
    EnablePsi(*this, m_nKind != 0 && m_nKind != 2);
    return TRUE;
}

void CDin_Oen_LCG_Add_Ex_Edit::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SPGEN_NAME, m_strName);
    DDX_Radio(pDX, IDC_SPGEN_KIND_G, m_nKind);
    DDX_Radio(pDX, IDC_SPGEN_RULE_ADD, m_nRule);
    DDX_DoubleReq(pDX, IDC_SPGEN_PSI0, m_dPsi0);
    DDX_DoubleReq(pDX, IDC_SPGEN_PSI1, m_dPsi1);
    DDX_DoubleReq(pDX, IDC_SPGEN_PSI2, m_dPsi2);
    DDX_Radio(pDX, IDC_SPGEN_KLED1, m_nKledIndex);
}

void CDin_Oen_LCG_Add_Ex_Edit::ApplyKind()
{
    // Only a click on a kind button calls this. It resets the class choice to a fixed index per
    // kind and enables psi only for kind 1; any other value changes nothing.
    switch (m_nKind)
    {
    case 0:
        EnablePsi(*this, false);
        m_nKledIndex = 0;
        break;
    case 1:
        EnablePsi(*this, true);
        m_nKledIndex = 2;
        break;
    case 2:
        EnablePsi(*this, false);
        m_nKledIndex = 5;
        break;
    default:
        break;
    }
}

void CDin_Oen_LCG_Add_Ex_Edit::OnKind(int kind)
{
    // The fields are read first so that a typed name and factors survive the redisplay of the
    // reset class choice.
    UpdateData(TRUE);
    m_nKind = kind;
    ApplyKind();
    UpdateData(FALSE);
}

void CDin_Oen_LCG_Add_Ex_Edit::OnOK()
{
    // A failed validation keeps the dialog open with the focus at the bad field.
    if (!UpdateData(TRUE))
        return;
    if (m_strName.IsEmpty())
    {
        AfxMessageBox(IDS_NAME_REQUIRED, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_SPGEN_NAME));
        return;
    }
    EndDialog(IDOK);
}

// --- 453 ---------------------------------------------------------------------------------------

CDin_Oen_LCG_SuperpositionDlg::CDin_Oen_LCG_SuperpositionDlg(CWnd* parent)
    : CDialog(IDD_SUPERPOSITION_GENERATOR, parent)
{
    // Only the right boxes report losing focus; Edit and Delete act on them alone.
    for (int k = 0; k < 3; ++k)
    {
        MapCommand(kToRight[k], BN_CLICKED, [this, k] { MoveRight(k); });
        MapCommand(kToLeft[k], BN_CLICKED, [this, k] { MoveLeft(k); });
        MapCommand(kLeft[k], LBN_DBLCLK, [this, k] { MoveRight(k); });
        MapCommand(kRight[k], LBN_DBLCLK, [this, k] { MoveLeft(k); });
        MapCommand(kRight[k], LBN_SETFOCUS, [this, k] { OnRightFocus(k); });
        MapCommand(kLeft[k], LBN_SETFOCUS, [this, k] { OnLeftFocus(k); });
        MapCommand(kRight[k], LBN_KILLFOCUS, [this] { OnRightKillFocus(); });
    }
    MapCommand(IDC_SPGEN_ADD, BN_CLICKED, [this] { OnAdd(); });
    MapCommand(IDC_SPGEN_EDIT, BN_CLICKED, [this] { OnEdit(); });
    MapCommand(IDC_SPGEN_DELETE, BN_CLICKED, [this] { OnDelete(); });
}

// Each prefix is four characters long, which the Mid(4) calls in OnEdit and OnOK rely on. A kind
// outside 0..2 gets no prefix.
const char* CDin_Oen_LCG_SuperpositionDlg::Prefix(int kind)
{
    static const char* const prefixes[3] = {"[G] ", "[Q] ", "[A] "};
    return kind >= 0 && kind < 3 ? prefixes[kind] : "";
}

void CDin_Oen_LCG_SuperpositionDlg::DoDataExchange(CDataExchange* pDX)
{
    // The choice follows the buttons' ids, whatever their order in a
    // language's template.
    if (pDX->m_bSaveAndValidate)
    {
        // The last checked button wins, and with none checked the combination keeps its value.
        for (int v = 0; v < 10; ++v)
            if (IsDlgButtonChecked(kSituationButtons[v]) == BST_CHECKED)
                m_nCombination = v;
    }
    else
    {
        for (int v = 0; v < 10; ++v)
            CheckDlgButton(kSituationButtons[v], v == m_nCombination ? BST_CHECKED : BST_UNCHECKED);
    }
}

BOOL CDin_Oen_LCG_SuperpositionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a path set by the caller, the catalogue is read from the resource-set folder.
    std::string path = m_strDefinitionPath;
    if (path.empty())
        path = (std::filesystem::path(GetResourceSetFolder()) / "Ueberlagerungsgenerator.txt").string();
    CSuperpositionDefinitions definitions;
    if (!ReadSuperpositionDefinitions(path, definitions))
    {
        AfxMessageBox(IDS_NO_CATALOGUE, MB_OK | MB_ICONEXCLAMATION);
        // Ending with this code tells the caller the catalogue could not be read. TRUE is still
        // returned because the dialog is already closing.
        EndDialog(IDSPGEN_NOFILE);
        return TRUE;
    }
    // Unreadable catalogue lines are listed in one message, such as "3, 7", and the readable rest
    // is still used.
    if (!definitions.badLines.empty())
    {
        CString lines;
        for (int line : definitions.badLines)
        {
            if (!lines.IsEmpty())
                lines += ", ";
            CString number;
            number.Format("%d", line);
            lines += number;
        }
        CString text;
        text.Format(IDS_BAD_CATALOGUE_LINES, lines);
        AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
    }
    for (int k = 0; k < 3; ++k)
    {
        m_definition[k].clear();
        // Each entry is copied by value so the stored catalogue gets its prefix and matches the
        // names on the right.
        for (SListEntry e : definitions.lists[k])
        {
            e.name = CString(Prefix(k)) + e.name;
            m_definition[k].push_back(e);
        }
    }
    // Edit, Delete and the move-right buttons stay disabled until a list box gains focus.
    for (int id : {IDC_SPGEN_EDIT, IDC_SPGEN_DELETE, IDC_SPGEN_TO_RIGHT_G, IDC_SPGEN_TO_RIGHT_Q, IDC_SPGEN_TO_RIGHT_A})
        GetDlgItem(id)->EnableWindow(FALSE);
    for (int k = 0; k < 3; ++k)
    {
        // The right box is filled first because InBox looks at the box and not at the vector.
        // Catalogue groups already chosen are left out of the offer.
        FillBox(kRight[k], m_right[k]);
        m_left[k].clear();
        for (const SListEntry& e : m_definition[k])
            if (!InBox(kRight[k], e.name))
                m_left[k].push_back(e);
        FillBox(kLeft[k], m_left[k]);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDin_Oen_LCG_SuperpositionDlg::FillBox(int id, const std::vector<SListEntry>& list)
{
    auto* box = static_cast<CListBox*>(GetDlgItem(id));
    box->ResetContent();
    for (const SListEntry& e : list)
        box->AddString(e.name);
}

void CDin_Oen_LCG_SuperpositionDlg::FillBoxes(int kind)
{
    FillBox(kLeft[kind], m_left[kind]);
    FillBox(kRight[kind], m_right[kind]);
}

bool CDin_Oen_LCG_SuperpositionDlg::InBox(int id, const CString& name)
{
    return static_cast<CListBox*>(GetDlgItem(id))->FindStringExact(-1, name) >= 0;
}

CString CDin_Oen_LCG_SuperpositionDlg::SelectedName(int id)
{
    auto* box = static_cast<CListBox*>(GetDlgItem(id));
    CString name;
    const int sel = box->GetCurSel();
    if (sel >= 0)
        box->GetText(sel, name);
    return name;
}

void CDin_Oen_LCG_SuperpositionDlg::MoveRight(int kind)
{
    auto* left = static_cast<CListBox*>(GetDlgItem(kLeft[kind]));
    // With an empty left box the move button is switched off instead of moving anything.
    if (left->GetCount() == 0)
    {
        GetDlgItem(kToRight[kind])->EnableWindow(FALSE);
        return;
    }
    const CString name = SelectedName(kLeft[kind]);
    auto it = Find(m_left[kind], name);
    if (name.IsEmpty() || it == m_left[kind].end())
        return;
    SListEntry entry = *it;
    // G groups move unchanged, while Q and A first pass through the rule and class dialog; only Q
    // also carries factors. Cancelling moves nothing.
    if (kind != 0)
    {
        CDin_Oen_LCG_Add_Ex dlg(this);
        dlg.m_nKind = kind;
        dlg.m_nRule = entry.rule;
        if (kind == 1)
        {
            if (name == LoadResString(IDS_WIND))
                dlg.m_nRule = 1;
            else if (name == LoadResString(IDS_SNOW))
                dlg.m_nRule = 0;
            dlg.m_dPsi0 = entry.psi0;
            dlg.m_dPsi1 = entry.psi1;
            dlg.m_dPsi2 = entry.psi2;
        }
        dlg.m_nKledIndex = KledIndexFromStored(entry.kled);
        if (dlg.DoModal() != IDOK)
            return;
        entry.rule = dlg.m_nRule;
        entry.kled = KledStoredFromIndex(dlg.m_nKledIndex);
        if (kind == 1)
        {
            entry.psi0 = dlg.m_dPsi0;
            entry.psi1 = dlg.m_dPsi1;
            entry.psi2 = dlg.m_dPsi2;
        }
    }
    // The duplicate check follows the dialog, so a name already on the right discards the entered
    // values and both lists stay as they were.
    if (InBox(kRight[kind], name))
    {
        AfxMessageBox(IDS_NAME_TWICE_RIGHT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_right[kind].push_back(entry);
    m_left[kind].erase(Find(m_left[kind], name));
    FillBoxes(kind);
    // The first remaining offer is selected so repeated clicks keep moving entries.
    left->SetCurSel(0);
}

void CDin_Oen_LCG_SuperpositionDlg::MoveLeft(int kind)
{
    auto* right = static_cast<CListBox*>(GetDlgItem(kRight[kind]));
    if (right->GetCount() == 0)
    {
        GetDlgItem(kToLeft[kind])->EnableWindow(FALSE);
        return;
    }
    const CString name = SelectedName(kRight[kind]);
    if (name.IsEmpty())
        return;
    if (InBox(kLeft[kind], name))
    {
        AfxMessageBox(IDS_NAME_TWICE_LEFT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    auto it = Find(m_right[kind], name);
    if (it == m_right[kind].end())
        return;
    // Only catalogue groups go back on offer; an own group removed here is lost.
    if (Contains(m_definition[kind], name))
        m_left[kind].push_back(*it);
    m_right[kind].erase(it);
    FillBoxes(kind);
    // For kind 2 the first left entry is selected, for the others the first right entry.
    static_cast<CListBox*>(GetDlgItem(kind == 2 ? kLeft[kind] : kRight[kind]))->SetCurSel(0);
}

void CDin_Oen_LCG_SuperpositionDlg::OnAdd()
{
    UpdateData(TRUE);
    CDin_Oen_LCG_Add_Ex_Edit dlg(this);
    // Kind -1 lets the user choose the kind in the add dialog, and the factors start at 1.0.
    dlg.m_nKind = -1;
    dlg.m_nRule = 0;
    dlg.m_dPsi0 = dlg.m_dPsi1 = dlg.m_dPsi2 = 1.0;
    dlg.m_nKledIndex = 0;
    // A group is added only when OK was pressed with a kind 0..2 chosen.
    if (dlg.DoModal() == IDOK && dlg.m_nKind >= 0 && dlg.m_nKind < 3)
    {
        const int kind = dlg.m_nKind;
        const CString name = CString(Prefix(kind)) + dlg.m_strName;
        if (Contains(m_right[kind], name))
        {
            AfxMessageBox(IDS_NAME_TWICE_RIGHT, MB_OK | MB_ICONEXCLAMATION);
        }
        else
        {
            m_right[kind].push_back(
                {name, dlg.m_nRule, dlg.m_dPsi0, dlg.m_dPsi1, dlg.m_dPsi2, KledStoredFromIndex(dlg.m_nKledIndex)});
            FillBox(kRight[kind], m_right[kind]);
        }
        // Refilling drops the right box's selection, so Edit and Delete have no target.
        GetDlgItem(IDC_SPGEN_EDIT)->EnableWindow(FALSE);
        GetDlgItem(IDC_SPGEN_DELETE)->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
}

void CDin_Oen_LCG_SuperpositionDlg::OnEdit()
{
    UpdateData(TRUE);
    // The kind is that of the right box last focused; with no right box focused nothing is edited.
    const int kind = m_bFocus[0] ? 0 : m_bFocus[1] ? 1 : m_bFocus[2] ? 2 : -1;
    if (kind < 0)
        return;
    const CString name = SelectedName(kRight[kind]);
    auto it = Find(m_right[kind], name);
    if (name.IsEmpty() || it == m_right[kind].end())
        return;
    CDin_Oen_LCG_Add_Ex_Edit dlg(this);
    dlg.m_nKind = kind;
    // The edit field shows the name without its four-character prefix.
    dlg.m_strName = name.Mid(4);
    dlg.m_nRule = it->rule;
    dlg.m_nKledIndex = KledIndexFromStored(it->kled);
    // Only Q groups keep their factors; the others are edited with 0.
    dlg.m_dPsi0 = kind == 1 ? it->psi0 : 0.0;
    dlg.m_dPsi1 = kind == 1 ? it->psi1 : 0.0;
    dlg.m_dPsi2 = kind == 1 ? it->psi2 : 0.0;
    if (dlg.DoModal() != IDOK)
    {
        UpdateData(FALSE);
        return;
    }
    const CString newName = CString(Prefix(kind)) + dlg.m_strName;
    // Another group of this kind under the new name would stand twice.
    for (const SListEntry& e : m_right[kind])
        if (&e != &*it && e.name == newName)
        {
            AfxMessageBox(IDS_NAME_TWICE_RIGHT, MB_OK | MB_ICONEXCLAMATION);
            UpdateData(FALSE);
            return;
        }
    SListEntry changed{newName, dlg.m_nRule, dlg.m_dPsi0, dlg.m_dPsi1, dlg.m_dPsi2,
                       KledStoredFromIndex(dlg.m_nKledIndex)};
    // The edited group is moved to the end of its list.
    m_right[kind].erase(it);
    m_right[kind].push_back(changed);
    FillBox(kRight[kind], m_right[kind]);
    auto* box = static_cast<CListBox*>(GetDlgItem(kRight[kind]));
    // FindString matches a prefix, so it selects the first entry starting with the new name.
    const int at = box->FindString(-1, newName);
    if (at >= 0)
        box->SetCurSel(at);
    GetDlgItem(IDC_SPGEN_EDIT)->EnableWindow(TRUE);
    GetDlgItem(IDC_SPGEN_DELETE)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CDin_Oen_LCG_SuperpositionDlg::OnDelete()
{
    UpdateData(TRUE);
    // The kind comes from the focus flags, as in OnEdit.
    const int kind = m_bFocus[0] ? 0 : m_bFocus[1] ? 1 : m_bFocus[2] ? 2 : -1;
    if (kind >= 0)
    {
        auto* box = static_cast<CListBox*>(GetDlgItem(kRight[kind]));
        if (box->GetCount() == 0)
        {
            GetDlgItem(IDC_SPGEN_DELETE)->EnableWindow(FALSE);
        }
        else
        {
            const CString name = SelectedName(kRight[kind]);
            auto it = Find(m_right[kind], name);
            if (!name.IsEmpty() && it != m_right[kind].end())
            {
                // Back on offer, once.
                if (Contains(m_definition[kind], name) && !Contains(m_left[kind], name))
                {
                    m_left[kind].push_back(*it);
                    FillBox(kLeft[kind], m_left[kind]);
                }
                m_right[kind].erase(it);
                FillBox(kRight[kind], m_right[kind]);
            }
        }
    }
    GetDlgItem(IDC_SPGEN_EDIT)->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CDin_Oen_LCG_SuperpositionDlg::OnRightFocus(int kind)
{
    // The flags stay set after the right box loses focus, so clicking Edit or Delete still knows
    // the kind; only OnLeftFocus clears them.
    for (int k = 0; k < 3; ++k)
        m_bFocus[k] = k == kind;
    auto* box = static_cast<CListBox*>(GetDlgItem(kRight[kind]));
    if (box->GetCount() == 0)
    {
        GetDlgItem(IDC_SPGEN_EDIT)->EnableWindow(FALSE);
        GetDlgItem(IDC_SPGEN_DELETE)->EnableWindow(FALSE);
        return;
    }
    // Selecting the first entry gives Edit and Delete a target.
    if (box->GetCurSel() < 0)
        box->SetCurSel(0);
    for (int k = 0; k < 3; ++k)
    {
        // Selections in every other box are cleared so that the move buttons act on one box only.
        static_cast<CListBox*>(GetDlgItem(kLeft[k]))->SetCurSel(-1);
        if (k != kind)
            static_cast<CListBox*>(GetDlgItem(kRight[k]))->SetCurSel(-1);
        GetDlgItem(kToRight[k])->EnableWindow(FALSE);
        GetDlgItem(kToLeft[k])->EnableWindow(k == kind ? TRUE : FALSE);
    }
    GetDlgItem(IDC_SPGEN_EDIT)->EnableWindow(TRUE);
    GetDlgItem(IDC_SPGEN_DELETE)->EnableWindow(TRUE);
}

void CDin_Oen_LCG_SuperpositionDlg::OnLeftFocus(int kind)
{
    // With no flags set, OnEdit and OnDelete do nothing and OnRightKillFocus disables their
    // buttons.
    for (bool& f : m_bFocus)
        f = false;
    for (int k = 0; k < 3; ++k)
    {
        static_cast<CListBox*>(GetDlgItem(kRight[k]))->SetCurSel(-1);
        if (k != kind)
            static_cast<CListBox*>(GetDlgItem(kLeft[k]))->SetCurSel(-1);
        GetDlgItem(kToRight[k])->EnableWindow(k == kind ? TRUE : FALSE);
        GetDlgItem(kToLeft[k])->EnableWindow(FALSE);
    }
    GetDlgItem(IDC_SPGEN_EDIT)->EnableWindow(FALSE);
    GetDlgItem(IDC_SPGEN_DELETE)->EnableWindow(FALSE);
}

void CDin_Oen_LCG_SuperpositionDlg::OnRightKillFocus()
{
    if (!m_bFocus[0] && !m_bFocus[1] && !m_bFocus[2])
    {
        GetDlgItem(IDC_SPGEN_EDIT)->EnableWindow(FALSE);
        GetDlgItem(IDC_SPGEN_DELETE)->EnableWindow(FALSE);
    }
}

void CDin_Oen_LCG_SuperpositionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The prefixes are stripped only on OK, so after Cancel the lists still carry them.
    for (auto& list : m_right)
        for (SListEntry& e : list)
            e.name = e.name.Mid(4);
    EndDialog(IDOK);
}

// --- the command ---------------------------------------------------------------------------------

bool RunSuperpositionGenerator(CTKDoc& doc, CWnd* parent)
{
    CSystem& sys = doc.GetSystem();
    CDin_Oen_LCG_SuperpositionDlg dlg(parent);
    for (UINT i = 0; i < sys.GetLCGroupCount(); ++i)
    {
        const CLCGroup* g = sys.GetLCGroupAt(static_cast<int>(i));
        const int kind = g->GetType();
        // Groups whose type is not 0..2 are neither shown nor passed on to the generation.
        if (kind < 0 || kind > 2)
            continue;
        dlg.m_right[kind].push_back({CString(CDin_Oen_LCG_SuperpositionDlg::Prefix(kind)) + *g->GetName(),
                                     g->GetSuperpositionRule(), g->GetPsi0(), g->GetPsi1(), g->GetPsi2(),
                                     g->GetKLED()});
    }
    // The tenth situation button is preselected.
    dlg.m_nCombination = 9;
    if (dlg.DoModal() != IDOK)
        return false;

    CSuperpositionInput input{dlg.m_right[0], dlg.m_right[1], dlg.m_right[2], dlg.m_nCombination};
    const double count = CountGeneratedGroups(input);
    // Written as a negation so that a NaN count is refused as well.
    if (!(count <= kMaxGeneratedGroups))
    {
        AfxMessageBox(IDS_TOO_MANY, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const int existing = static_cast<int>(sys.GetSPGroupCount());
    // The question comes when existing groups would be replaced or when more than 200 would be
    // generated.
    if (existing > 0 || count > kAskAboveGroups)
    {
        CString question;
        question.Format(IDS_REPLACE_GROUPS, existing, static_cast<int>(count));
        if (AfxMessageBox(question.GetString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    // The edit starts before generation, and the guard and wait cursor last until the return, so
    // they cover the whole of GenerateLoadCaseGroups.
    doc.BeginEdit();
    // A long generation keeps the window alive through its progress; no
    // command may change the structure meanwhile.
    CCalculationGuard running;
    CWaitCursor wait;
    return GenerateLoadCaseGroups(sys, input);
}
