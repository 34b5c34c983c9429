/*
 * Edits design properties for several members at once in steel, timber and concrete areas. Values
 * and a shown flag are kept per control id in m_values and m_shown. The caller fills them with
 * SetValue, SetShown and SetSwitch before the dialog opens and reads them back after OK. The
 * exchange moves only edits marked shown; on saving it first marks as shown only those edits that
 * are enabled and hold text. Each "from member" box records its opening state, so SwitchesTurnedOn
 * and SwitchesTurnedOff can report which boxes changed. OnOK checks group completeness, the
 * loading point and the concrete edge distances before closing.
 */
#include "dialogs/DinOenPropMultiDlg.h"

#include "dialogs/DialogHelp.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>

namespace
{
// The check applied to an edit's value when it is saved.
enum class Rule
{
    None,
    // Above0 demands a value above 0, and AtLeast0 a value of 0 or more. AboveUpTo100 demands a
    // value above 0 up to 100, and TanTheta a value between 0.6 and 1.6.
    Above0,
    AtLeast0,
    AboveUpTo100,
    TanTheta
};

// One value edit: its control id, its check, and the value placed into m_values by the
// constructor.
struct SEdit
{
    int id;
    Rule rule;
    double start;
};

// Every value edit with its check and its value at construction.
const std::vector<SEdit>& Edits()
{
    // Built once. The order of this list is the order of ValueIds, and every start value is 0
    // except those of the two L edits, which start at 1.0.
    static const std::vector<SEdit> edits = {
        {IDC_DM_STEEL_LK_Y, Rule::Above0, 0.0},
        {IDC_DM_STEEL_LK_Z, Rule::Above0, 0.0},
        {IDC_DM_STEEL_LK_LT, Rule::Above0, 0.0},
        {IDC_DM_STEEL_BETA_Y, Rule::Above0, 0.0},
        {IDC_DM_STEEL_BETA_Z, Rule::Above0, 0.0},
        {IDC_DM_STEEL_BETA_LT, Rule::Above0, 0.0},
        {IDC_DM_STEEL_L, Rule::Above0, 1.0},
        {IDC_DM_STEEL_BETA_L, Rule::Above0, 0.0},
        {IDC_DM_STEEL_DEFLECTION, Rule::Above0, 0.0},
        {IDC_DM_LOAD_POINT, Rule::None, 0.0},
        {IDC_DM_STEEL_MZ, Rule::None, 0.0},
        {IDC_DM_STEEL_LOAD_SAFETY, Rule::Above0, 0.0},
        {IDC_DM_STEEL_GAMMA_M, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_LK_Y, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_LK_Z, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_BETA_Y, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_BETA_Z, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_L, Rule::Above0, 1.0},
        {IDC_DM_TIMBER_BETA_L, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_DEFLECTION, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_DEFLECTION_FIN_NO_G, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_DEFLECTION_FIN, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_RESTRAINTS, Rule::Above0, 0.0},
        {IDC_DM_TIMBER_MZ, Rule::None, 0.0},
        {IDC_DM_TIMBER_LOAD_SAFETY, Rule::Above0, 0.0},
        {IDC_DM_CONCRETE_LK_Y, Rule::AtLeast0, 0.0},
        {IDC_DM_CONCRETE_LK_Z, Rule::AtLeast0, 0.0},
        {IDC_DM_CONCRETE_BETA_Y, Rule::AtLeast0, 0.0},
        {IDC_DM_CONCRETE_BETA_Z, Rule::AtLeast0, 0.0},
        {IDC_DM_CONCRETE_EDGE_TOP, Rule::Above0, 0.0},
        {IDC_DM_CONCRETE_EDGE_BOTTOM, Rule::Above0, 0.0},
        {IDC_DM_CONCRETE_GAMMA_C, Rule::AboveUpTo100, 0.0},
        {IDC_DM_CONCRETE_GAMMA_S, Rule::AboveUpTo100, 0.0},
        {IDC_DM_CONCRETE_TAN_THETA, Rule::TanTheta, 0.0},
    };
    return edits;
}

// Box ids indexed by Switch. m_switch[s] and kBoxIds[s] share the index, so this order must follow
// the enum.
constexpr int kBoxIds[CDinOenPropMultiDlg::swCount] = {
    IDC_DM_STEEL_BUCKLING_VAR,  IDC_DM_STEEL_SLS_VAR,  IDC_DM_LOAD_POINT_VAR,       IDC_DM_STEEL_GAMMA_M_VAR,
    IDC_DM_TIMBER_BUCKLING_VAR, IDC_DM_TIMBER_SLS_VAR, IDC_DM_TIMBER_RESTRAINTS_VAR};

// OnConcreteDefaults selects index 3 and sets m_strGrade to the grade at that index, so the two
// must stay in step.
const char* const kGrades[] = {"Bst 220", "Bst 420", "Bst 500", "Bst 550", "Bst 600"};

// Loads a string resource and shows it in an error box.
void Message(UINT id)
{
    CString text;
    text.LoadString(id);
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONERROR);
}
} // namespace

CDinOenPropMultiDlg::CDinOenPropMultiDlg(CWnd* parent) : CDialog(IDD_DESIGN_MULTI, parent)
{
    // Every edit starts shown, holding its start value.
    for (const SEdit& e : Edits())
    {
        m_values[e.id] = e.start;
        m_shown[e.id] = true;
    }
    MapCommand(IDC_DM_STEEL_ROW_LENGTHS, BN_CLICKED, [this] { OnSteelRow(0); });
    MapCommand(IDC_DM_STEEL_ROW_COEFFS, BN_CLICKED, [this] { OnSteelRow(1); });
    MapCommand(IDC_DM_STEEL_REF_LENGTH, BN_CLICKED, [this] { OnSteelSls(0); });
    MapCommand(IDC_DM_STEEL_REF_RATIO, BN_CLICKED, [this] { OnSteelSls(1); });
    MapCommand(IDC_DM_TIMBER_ROW_LENGTHS, BN_CLICKED, [this] { OnTimberRow(0); });
    MapCommand(IDC_DM_TIMBER_ROW_COEFFS, BN_CLICKED, [this] { OnTimberRow(1); });
    MapCommand(IDC_DM_TIMBER_REF_LENGTH, BN_CLICKED, [this] { OnTimberSls(0); });
    MapCommand(IDC_DM_TIMBER_REF_RATIO, BN_CLICKED, [this] { OnTimberSls(1); });
    MapCommand(IDC_DM_CONCRETE_ROW_LENGTHS, BN_CLICKED, [this] { OnConcreteRow(0); });
    MapCommand(IDC_DM_CONCRETE_ROW_COEFFS, BN_CLICKED, [this] { OnConcreteRow(1); });
    MapCommand(IDC_DM_LOAD_POINT_LOW, BN_CLICKED, [this] { OnLoadPointChoice(0); });
    MapCommand(IDC_DM_LOAD_POINT_MID, BN_CLICKED, [this] { OnLoadPointChoice(1); });
    MapCommand(IDC_DM_LOAD_POINT_HIGH, BN_CLICKED, [this] { OnLoadPointChoice(2); });
    MapCommand(IDC_DM_LOAD_POINT, EN_KILLFOCUS, [this] { OnLoadPointKillFocus(); });
    // s is captured by value, so each lambda keeps its own switch.
    for (int s = 0; s < swCount; ++s)
        MapCommand(kBoxIds[s], BN_CLICKED, [this, s] { OnSwitch(static_cast<Switch>(s)); });
    MapCommand(IDC_DM_CONCRETE_DEFAULTS, BN_CLICKED, [this] { OnConcreteDefaults(); });
}

const std::vector<int>& CDinOenPropMultiDlg::ValueIds()
{
    // Collects the ids once, in the order of Edits.
    static const std::vector<int> ids = []
    {
        std::vector<int> v;
        for (const SEdit& e : Edits())
            v.push_back(e.id);
        return v;
    }();
    return ids;
}

double CDinOenPropMultiDlg::GetValue(int id) const
{
    auto it = m_values.find(id);
    // An id never set reads as 0.
    return it == m_values.end() ? 0.0 : it->second;
}

void CDinOenPropMultiDlg::SetValue(int id, double value)
{
    m_values[id] = value;
}

bool CDinOenPropMultiDlg::IsShown(int id) const
{
    auto it = m_shown.find(id);
    // An id never set counts as not shown.
    return it != m_shown.end() && it->second;
}

void CDinOenPropMultiDlg::SetShown(int id, bool shown)
{
    m_shown[id] = shown;
}

void CDinOenPropMultiDlg::SetSwitch(Switch s, int state)
{
    // Current and opening states are set together. Any later difference between them is a change
    // made in the dialog.
    m_switch[s] = state;
    m_initialSwitch[s] = state;
}

SFromMemberSwitches CDinOenPropMultiDlg::SwitchesTurnedOn() const
{
    // A box counts as turned on when it is now 1 and did not start at 1. For example, 0 changed to
    // 1 counts, while 1 that stays 1 does not.
    auto on = [this](Switch s) { return m_switch[s] == 1 && m_initialSwitch[s] != 1; };
    return {on(swSteelBuckling),  on(swSteelServiceability),  on(swSteelLoadPoint),  on(swSteelGammaM),
            on(swTimberBuckling), on(swTimberServiceability), on(swTimberRestraints)};
}

SFromMemberSwitches CDinOenPropMultiDlg::SwitchesTurnedOff() const
{
    // A box counts as turned off when it is now 0 and did not start at 0.
    auto off = [this](Switch s) { return m_switch[s] == 0 && m_initialSwitch[s] != 0; };
    return {off(swSteelBuckling),  off(swSteelServiceability),  off(swSteelLoadPoint),  off(swSteelGammaM),
            off(swTimberBuckling), off(swTimberServiceability), off(swTimberRestraints)};
}

int CDinOenPropMultiDlg::BoxId(Switch s) const
{
    return kBoxIds[s];
}

BOOL CDinOenPropMultiDlg::OnInitDialog()
{
    // The list is filled before CDialog::OnInitDialog runs the first exchange, so the grade string
    // can be matched against its entries.
    if (auto* grades = static_cast<CComboBox*>(GetDlgItem(IDC_DM_CONCRETE_GRADE)))
        for (const char* g : kGrades)
            grades->AddString(g);
    // A box whose members differ starts indeterminate; the others have two states.
    for (int s = 0; s < swCount; ++s)
        if (auto* box = static_cast<CButton*>(GetDlgItem(kBoxIds[s])))
            box->SetButtonStyle(m_switch[s] == kSwitchDiffers ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
    // This runs the first exchange, after the box styles above are set.
    CDialog::OnInitDialog();
    // A grade the members do not share stays blank: a list shows its first
    // entry otherwise, and OK would give it to every member.
    if (!m_bShowGrade)
        if (auto* grades = static_cast<CComboBox*>(GetDlgItem(IDC_DM_CONCRETE_GRADE)))
            grades->SetCurSel(-1);
    InstallDialogHelp(*this);
    // EnableModes leaves areas without members alone, so the area disables that follow stay in
    // force when a mode handler later calls it again.
    EnableModes();
    if (m_bNoSteel)
        Enable({IDC_DM_STEEL_LK_Z, IDC_DM_STEEL_LK_Y, IDC_DM_STEEL_LK_LT, IDC_DM_STEEL_BETA_Y,
                IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT, IDC_DM_STEEL_MZ, IDC_DM_STEEL_DEFLECTION,
                IDC_DM_STEEL_BETA_L, IDC_DM_STEEL_ROW_COEFFS, IDC_DM_STEEL_ROW_LENGTHS,
                IDC_DM_STEEL_REF_RATIO, IDC_DM_STEEL_REF_LENGTH, IDC_DM_STEEL_L, IDC_DM_STEEL_LOAD_SAFETY,
                IDC_DM_STEEL_BUCKLING_VAR, IDC_DM_STEEL_SLS_VAR, IDC_DM_STEEL_GAMMA_M_VAR,
                IDC_DM_STEEL_GAMMA_M},
               false);
    else if (m_bNoDinSteel)
        Enable({IDC_DM_STEEL_LOAD_SAFETY}, false);
    if (m_bNoTimber)
        Enable({IDC_DM_TIMBER_LK_Z, IDC_DM_TIMBER_LK_Y, IDC_DM_TIMBER_BETA_Y, IDC_DM_TIMBER_BETA_Z,
                IDC_DM_TIMBER_RESTRAINTS, IDC_DM_TIMBER_DEFLECTION, IDC_DM_TIMBER_MZ, IDC_DM_TIMBER_BETA_L,
                IDC_DM_TIMBER_ROW_COEFFS, IDC_DM_TIMBER_ROW_LENGTHS, IDC_DM_TIMBER_L, IDC_DM_TIMBER_REF_RATIO,
                IDC_DM_TIMBER_REF_LENGTH, IDC_DM_TIMBER_RESTRAINTS_VAR, IDC_DM_TIMBER_BUCKLING_VAR,
                IDC_DM_TIMBER_SLS_VAR, IDC_DM_TIMBER_LOAD_SAFETY, IDC_DM_TIMBER_DEFLECTION_FIN,
                IDC_DM_TIMBER_DEFLECTION_FIN_NO_G},
               false);
    // Only the timber load safety edit is disabled here.
    if (m_bNoB4100)
        Enable({IDC_DM_TIMBER_LOAD_SAFETY}, false);
    // Both final deflection limits exist for Eurocode 5 members only.
    if (m_bNoEC5)
        Enable({IDC_DM_TIMBER_DEFLECTION_FIN, IDC_DM_TIMBER_DEFLECTION_FIN_NO_G}, false);
    // The loading point edit, its three choices and its box are disabled.
    if (m_bNoLoadPoint)
        Enable({IDC_DM_LOAD_POINT, IDC_DM_LOAD_POINT_MID, IDC_DM_LOAD_POINT_LOW, IDC_DM_LOAD_POINT_HIGH,
                IDC_DM_LOAD_POINT_VAR},
               false);
    if (m_bNoConcrete)
        Enable({IDC_DM_CONCRETE_BETA_Y, IDC_DM_CONCRETE_BETA_Z, IDC_DM_CONCRETE_LK_Z, IDC_DM_CONCRETE_LK_Y,
                IDC_DM_CONCRETE_ROW_COEFFS, IDC_DM_CONCRETE_ROW_LENGTHS, IDC_DM_CONCRETE_GAMMA_C,
                IDC_DM_CONCRETE_GAMMA_S, IDC_DM_CONCRETE_EDGE_TOP, IDC_DM_CONCRETE_EDGE_BOTTOM,
                IDC_DM_CONCRETE_SYMMETRIC, IDC_DM_CONCRETE_TAN_THETA, IDC_DM_CONCRETE_GRADE,
                IDC_DM_CONCRETE_DEFAULTS, IDC_DM_CONCRETE_FIRST_ORDER, IDC_DM_CONCRETE_SECOND_ORDER},
               false);
    return TRUE;
}

void CDinOenPropMultiDlg::Enable(std::initializer_list<int> ids, bool enable)
{
    // Ids with no control are skipped.
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(enable);
}

// The edits of the input mode not chosen are disabled (only in areas that
// have members).
void CDinOenPropMultiDlg::EnableModes()
{
    // In each area, the length edits are enabled in mode 0 and the coefficient edits in mode 1.
    if (!m_bNoSteel)
    {
        Enable({IDC_DM_STEEL_LK_Y, IDC_DM_STEEL_LK_Z, IDC_DM_STEEL_LK_LT}, m_nSteelBucklingMode == 0);
        Enable({IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT}, m_nSteelBucklingMode == 1);
        Enable({IDC_DM_STEEL_L}, m_nSteelSlsMode == 0);
        Enable({IDC_DM_STEEL_BETA_L}, m_nSteelSlsMode == 1);
    }
    if (!m_bNoTimber)
    {
        Enable({IDC_DM_TIMBER_LK_Y, IDC_DM_TIMBER_LK_Z}, m_nTimberBucklingMode == 0);
        Enable({IDC_DM_TIMBER_BETA_Y, IDC_DM_TIMBER_BETA_Z}, m_nTimberBucklingMode == 1);
        Enable({IDC_DM_TIMBER_L}, m_nTimberSlsMode == 0);
        Enable({IDC_DM_TIMBER_BETA_L}, m_nTimberSlsMode == 1);
    }
    if (!m_bNoConcrete)
    {
        Enable({IDC_DM_CONCRETE_LK_Y, IDC_DM_CONCRETE_LK_Z}, m_nConcreteBucklingMode == 0);
        Enable({IDC_DM_CONCRETE_BETA_Y, IDC_DM_CONCRETE_BETA_Z}, m_nConcreteBucklingMode == 1);
    }
}

void CDinOenPropMultiDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // While this flag is set, OnLoadPointKillFocus ignores the focus notifications that arrive
    // during the exchange.
    m_bInExchange = true;
    if (pDX->m_bSaveAndValidate)
    {
        // Edits of an area without members, or of the input mode not
        // chosen, take no part.
        for (const SEdit& e : Edits())
            m_shown[e.id] = IsEnabledEdit(e.id) && HasText(e.id);
        CString grade;
        GetDlgItemText(IDC_DM_CONCRETE_GRADE, grade);
        // A blank or disabled grade is treated like an empty edit and is not exchanged.
        m_bShowGrade = IsEnabledEdit(IDC_DM_CONCRETE_GRADE) && !grade.IsEmpty();
    }
    DDX_Radio(pDX, IDC_DM_STEEL_ROW_LENGTHS, m_nSteelBucklingMode);
    DDX_Radio(pDX, IDC_DM_STEEL_REF_LENGTH, m_nSteelSlsMode);
    DDX_Radio(pDX, IDC_DM_LOAD_POINT_LOW, m_nLoadPointChoice);
    DDX_Radio(pDX, IDC_DM_TIMBER_ROW_LENGTHS, m_nTimberBucklingMode);
    DDX_Radio(pDX, IDC_DM_TIMBER_REF_LENGTH, m_nTimberSlsMode);
    DDX_Radio(pDX, IDC_DM_CONCRETE_ROW_LENGTHS, m_nConcreteBucklingMode);
    DDX_Radio(pDX, IDC_DM_CONCRETE_FIRST_ORDER, m_nTheoryOrder);
    for (int s = 0; s < swCount; ++s)
        DDX_Check(pDX, kBoxIds[s], m_switch[s]);
    DDX_Check(pDX, IDC_DM_CONCRETE_SYMMETRIC, m_nSymmetric);
    // When loading, a grade not shown is not put into the list, so the list stays blank.
    if (m_bShowGrade)
        DDX_CBString(pDX, IDC_DM_CONCRETE_GRADE, m_strGrade);
    for (const SEdit& e : Edits())
    {
        // An edit not shown keeps its previous m_values entry, and on loading it gets no text.
        if (!m_shown[e.id])
            continue;
        double& v = m_values[e.id];
        DDX_DoubleReq(pDX, e.id, v);
        switch (e.rule)
        {
        case Rule::Above0:
            DDV_Above(pDX, v, 0.0);
            break;
        case Rule::AtLeast0:
            DDV_AtLeast(pDX, v, 0.0);
            break;
        case Rule::AboveUpTo100:
            DDV_AboveUpTo(pDX, v, 0.0, 100.0);
            break;
        case Rule::TanTheta:
            DDV_Between(pDX, v, 0.6, 1.6);
            break;
        case Rule::None:
            break;
        }
    }
    m_bInExchange = false;
}

bool CDinOenPropMultiDlg::IsEnabledEdit(int id) const
{
    // A missing control counts as disabled.
    CWnd* w = GetDlgItem(id);
    return w && w->IsWindowEnabled();
}

bool CDinOenPropMultiDlg::HasText(int id) const
{
    CString text;
    // The text is trimmed, so an edit holding only spaces counts as empty.
    GetDlgItemText(id, text);
    text.Trim();
    return !text.IsEmpty();
}

void CDinOenPropMultiDlg::OnSteelRow(int mode)
{
    // Each mode handler stores the chosen radio and refreshes which edits are enabled.
    m_nSteelBucklingMode = mode;
    EnableModes();
}

void CDinOenPropMultiDlg::OnSteelSls(int mode)
{
    m_nSteelSlsMode = mode;
    EnableModes();
}

void CDinOenPropMultiDlg::OnTimberRow(int mode)
{
    m_nTimberBucklingMode = mode;
    EnableModes();
}

void CDinOenPropMultiDlg::OnTimberSls(int mode)
{
    m_nTimberSlsMode = mode;
    EnableModes();
}

void CDinOenPropMultiDlg::OnConcreteRow(int mode)
{
    m_nConcreteBucklingMode = mode;
    EnableModes();
}

void CDinOenPropMultiDlg::OnLoadPointChoice(int choice)
{
    // Choice 0, 1 or 2 maps to -0.5, 0 or 0.5. The text written into the edit is "-0.5", "0" or
    // "0.5".
    static constexpr double kPoints[] = {-0.5, 0.0, 0.5};
    m_nLoadPointChoice = choice;
    m_values[IDC_DM_LOAD_POINT] = kPoints[choice];
    // A radio choice always makes the loading point take part, even if its edit was blank.
    m_shown[IDC_DM_LOAD_POINT] = true;
    CString text;
    text.Format("%.15g", kPoints[choice]);
    SetDlgItemText(IDC_DM_LOAD_POINT, text);
}

void CDinOenPropMultiDlg::OnLoadPointKillFocus()
{
    // Notifications that arrive during an exchange are ignored.
    if (m_bInExchange)
        return;
    CString text;
    GetDlgItemText(IDC_DM_LOAD_POINT, text);
    double v = 0.0;
    // Empty or unreadable text is left for the exchange to report.
    if (text.Trim().IsEmpty() || !ParseNumberRequired(text, v))
        return;
    // Outside -0.5 to 0.5 the user is told and the focus is sent back. For example, 0.6 is
    // refused, while -0.5 is accepted.
    if (std::fabs(v) > 0.5)
    {
        Message(IDS_DM_LOAD_POINT_OUTSIDE);
        GotoDlgCtrl(GetDlgItem(IDC_DM_LOAD_POINT));
        return;
    }
    // Only the exact values -0.5, 0 and 0.5 select a radio. A value such as 0.25 keeps the current
    // choice, and with no current choice (-1) the radios stay unchanged.
    const int choice = v == 0.5 ? 2 : v == 0.0 ? 1 : v == -0.5 ? 0 : m_nLoadPointChoice;
    if (choice >= 0)
    {
        m_nLoadPointChoice = choice;
        CheckDlgButton(IDC_DM_LOAD_POINT_LOW, choice == 0);
        CheckDlgButton(IDC_DM_LOAD_POINT_MID, choice == 1);
        CheckDlgButton(IDC_DM_LOAD_POINT_HIGH, choice == 2);
    }
}

std::vector<int> CDinOenPropMultiDlg::GroupEdits(Switch s) const
{
    // The edits a box requires depend on the chosen mode. For example, steel serviceability in
    // ratio mode needs BETA_L and DEFLECTION.
    switch (s)
    {
    case swSteelBuckling:
        return m_nSteelBucklingMode == 0
                   ? std::vector<int>{IDC_DM_STEEL_LK_Y, IDC_DM_STEEL_LK_Z, IDC_DM_STEEL_LK_LT}
                   : std::vector<int>{IDC_DM_STEEL_BETA_Y, IDC_DM_STEEL_BETA_Z, IDC_DM_STEEL_BETA_LT};
    case swSteelServiceability:
        return {m_nSteelSlsMode == 0 ? IDC_DM_STEEL_L : IDC_DM_STEEL_BETA_L, IDC_DM_STEEL_DEFLECTION};
    case swSteelLoadPoint:
        return {IDC_DM_LOAD_POINT};
    case swSteelGammaM:
        return {IDC_DM_STEEL_GAMMA_M};
    case swTimberBuckling:
        return m_nTimberBucklingMode == 0 ? std::vector<int>{IDC_DM_TIMBER_LK_Y, IDC_DM_TIMBER_LK_Z}
                                          : std::vector<int>{IDC_DM_TIMBER_BETA_Y, IDC_DM_TIMBER_BETA_Z};
    case swTimberServiceability:
    {
        std::vector<int> ids{m_nTimberSlsMode == 0 ? IDC_DM_TIMBER_L : IDC_DM_TIMBER_BETA_L,
                             IDC_DM_TIMBER_DEFLECTION};
        // With Eurocode 5 members, timber serviceability also needs both final deflection limits.
        if (!m_bNoEC5)
        {
            ids.push_back(IDC_DM_TIMBER_DEFLECTION_FIN_NO_G);
            ids.push_back(IDC_DM_TIMBER_DEFLECTION_FIN);
        }
        return ids;
    }
    case swTimberRestraints:
        return {IDC_DM_TIMBER_RESTRAINTS};
    case swCount:
        break;
    }
    return {};
}

int CDinOenPropMultiDlg::FirstEmptyEdit(Switch s) const
{
    // Returns the first required edit without text, or 0 when all of them are filled. Callers use
    // 0 as "complete".
    for (int id : GroupEdits(s))
        if (!HasText(id))
            return id;
    return 0;
}

// A box the user sets makes the group's values the members' own: every value
// of the group must then be given. Setting it back to the state it had asks
// nothing.
void CDinOenPropMultiDlg::OnSwitch(Switch s)
{
    // IsDlgButtonChecked can also return 2 for the indeterminate state. That value passes the test
    // below and is kept.
    m_switch[s] = static_cast<int>(IsDlgButtonChecked(kBoxIds[s]));
    if (m_switch[s] != 1 || m_initialSwitch[s] == 1)
        return;
    if (const int empty = FirstEmptyEdit(s))
    {
        Message(IDS_DM_GROUP_INCOMPLETE);
        GotoDlgCtrl(GetDlgItem(empty));
        // On refusal the box goes back to its opening state, including the indeterminate state.
        m_switch[s] = m_initialSwitch[s];
        CheckDlgButton(kBoxIds[s], static_cast<UINT>(m_switch[s]));
    }
}

void CDinOenPropMultiDlg::OnConcreteDefaults()
{
    // The map, the shown flags and the edit texts are set together, so the screen and the next
    // exchange agree.
    m_values[IDC_DM_CONCRETE_GAMMA_C] = 1.5;
    m_values[IDC_DM_CONCRETE_GAMMA_S] = 1.15;
    m_shown[IDC_DM_CONCRETE_GAMMA_C] = m_shown[IDC_DM_CONCRETE_GAMMA_S] = true;
    m_strGrade = "Bst 550";
    m_bShowGrade = true;
    SetDlgItemText(IDC_DM_CONCRETE_GAMMA_C, "1.5");
    SetDlgItemText(IDC_DM_CONCRETE_GAMMA_S, "1.15");
    // Index 3 is "Bst 550" in kGrades, matching m_strGrade.
    if (auto* grades = static_cast<CComboBox*>(GetDlgItem(IDC_DM_CONCRETE_GRADE)))
        grades->SetCurSel(3);
}

bool CDinOenPropMultiDlg::EdgeDistancesFit(CString& member) const
{
    const bool top = IsShown(IDC_DM_CONCRETE_EDGE_TOP), bottom = IsShown(IDC_DM_CONCRETE_EDGE_BOTTOM);
    // With neither edge distance entered, no member is checked.
    if (!top && !bottom)
        return true;
    for (const SConcreteMember& m : m_concreteMembers)
    {
        // An entered distance replaces the member's own, and a distance not entered keeps the
        // member's own. For example, top 0.05 entered, bottom 0.05 kept and height 0.10 gives 0.10
        // >= 0.10, so the check fails and names that member.
        const double d1 = top ? GetValue(IDC_DM_CONCRETE_EDGE_TOP) : m.edgeTop;
        const double d2 = bottom ? GetValue(IDC_DM_CONCRETE_EDGE_BOTTOM) : m.edgeBottom;
        if (d1 + d2 >= m.height)
        {
            member = m.name;
            return false;
        }
    }
    return true;
}

void CDinOenPropMultiDlg::OnOK()
{
    // UpdateData refreshes the shown flags and values that the checks below read.
    if (!UpdateData(TRUE))
        return;
    // Group completeness is checked again because fields may have been cleared after their box was
    // set.
    for (int s = 0; s < swCount; ++s)
    {
        if (m_switch[s] != 1 || m_initialSwitch[s] == 1)
            continue;
        if (const int empty = FirstEmptyEdit(static_cast<Switch>(s)))
        {
            Message(IDS_DM_GROUP_INCOMPLETE);
            GotoDlgCtrl(GetDlgItem(empty));
            return;
        }
    }
    // The loading point is checked again on the value UpdateData read, unless the area has no
    // loading point.
    if (IsShown(IDC_DM_LOAD_POINT) && !m_bNoLoadPoint && std::fabs(GetValue(IDC_DM_LOAD_POINT)) > 0.5)
    {
        Message(IDS_DM_LOAD_POINT_OUTSIDE);
        GotoDlgCtrl(GetDlgItem(IDC_DM_LOAD_POINT));
        return;
    }
    CString member;
    if (!m_bNoConcrete && !EdgeDistancesFit(member))
    {
        CString text;
        text.Format(IDS_DM_EDGE_DISTANCES, member);
        AfxMessageBox(text.GetString(), MB_OK | MB_ICONERROR);
        // The focus goes to the top edge edit if it was entered, and otherwise to the bottom one.
        GotoDlgCtrl(GetDlgItem(IsShown(IDC_DM_CONCRETE_EDGE_TOP) ? IDC_DM_CONCRETE_EDGE_TOP
                                                                 : IDC_DM_CONCRETE_EDGE_BOTTOM));
        return;
    }
    EndDialog(IDOK);
}
