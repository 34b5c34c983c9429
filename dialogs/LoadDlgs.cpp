/*
 * Property dialogs for the loads and masses of members, nodes and supports (concentrated forces,
 * masses, temperature, lack of fit and support settlements), most in a single-item and a
 * multi-item form. The single forms exchange every field; the multi forms carry a flag per value
 * that decides which fields the exchange fills on opening and reads on OK. Most multi forms set
 * those flags in OnOK from whether each field holds text, so an emptied field leaves its value
 * unread; the others set them all true. Helpers shared by the classes relabel the components
 * between global and local axes, fill the node list, place the focus and enable the settleable
 * components.
 */
#include "dialogs/LoadDlgs.h"

#include "dialogs/DialogHelp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

namespace
{
// Icons of the force components.
constexpr UINT kIconHorizontal = 203;
constexpr UINT kIconVertical = 204;
constexpr UINT kIconMoment = 205;
constexpr UINT kIconLocalMoment = 206;
constexpr UINT kIconPerpendicular = 207;
constexpr UINT kIconParallel = 208;

// The icons, labels and symbols of the three components follow the reference
// system: global (kind 0) or local (kind 1).
void ShowKind(CDialog& dialog, int kind)
{
    // Kind 1 picks the local set; any other value shows the global icons and strings.
    const bool local = kind == 1;
    const UINT icons[3] = {local ? kIconParallel : kIconHorizontal, local ? kIconPerpendicular : kIconVertical,
                           local ? kIconLocalMoment : kIconMoment};
    const int iconIds[3] = {IDC_LOAD_ICON_FX, IDC_LOAD_ICON_FZ, IDC_LOAD_ICON_MY};
    const int labelIds[3] = {IDC_LOAD_LABEL_FX, IDC_LOAD_LABEL_FZ, IDC_LOAD_LABEL_MY};
    const int symbolIds[3] = {IDC_LOAD_SYMBOL_FX, IDC_LOAD_SYMBOL_FZ, IDC_LOAD_SYMBOL_MY};
    // From the first id of each set the string table holds the three labels and then the three
    // symbols: for the local set and k = 1 the label is IDS_CONML_LOCAL_FIRST + 1 and the symbol
    // IDS_CONML_LOCAL_FIRST + 4.
    const UINT first = local ? IDS_CONML_LOCAL_FIRST : IDS_CONML_GLOBAL_FIRST;
    for (int k = 0; k < 3; ++k)
    {
        // A missing icon control is skipped; the label and symbol texts are still set.
        if (auto* icon = static_cast<CStatic*>(dialog.GetDlgItem(iconIds[k])))
            icon->SetIconId(icons[k]);
        CString label;
        label.LoadString(first + k);
        dialog.SetDlgItemText(labelIds[k], label);
        CString symbol;
        symbol.LoadString(first + 3 + k);
        dialog.SetDlgItemText(symbolIds[k], symbol);
    }
}

void FillNodeBox(CDialog& dialog, const CList<CString>& names, const CString& chosen)
{
    auto* box = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LOAD_NODE));
    // Without the node box nothing is filled or selected.
    if (!box)
        return;
    for (POSITION pos = names.GetHeadPosition(); pos;)
        box->AddString(names.GetNext(pos));
    // FindStringExact gives CB_ERR (-1) when the chosen name is not in the list, and SetCurSel(-1)
    // then leaves no entry selected.
    box->SetCurSel(box->FindStringExact(-1, chosen));
}

int ChosenNode(CDialog& dialog)
{
    auto* box = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LOAD_NODE));
    // The index of the selected entry, or -1 without a box; GetCurSel also gives CB_ERR (-1) when
    // nothing is selected.
    return box ? box->GetCurSel() : -1;
}

void EnableControl(CDialog& dialog, int id, bool enable)
{
    if (CWnd* w = dialog.GetDlgItem(id))
        w->EnableWindow(enable);
}
} // namespace

// Focuses the first field, in the order given, whose value is not zero; when every value is zero
// the focus stays where it was. Example: Fx 0, Fz 5, My 2 puts the caret in the Fz field.
void FocusFirstNonZero(CDialog& dialog, std::initializer_list<std::pair<int, double>> fields)
{
    for (const auto& [id, value] : fields)
        if (value != 0.0)
        {
            dialog.GotoDlgCtrl(dialog.GetDlgItem(id));
            return;
        }
}

// True when the control holds any text at all; a field of spaces counts as filled and is read.
bool FieldHasText(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return !text.IsEmpty();
}

// ---- concentrated load on a member ----

CConML_PropDlg::CConML_PropDlg(CWnd* parent) : CDialog(IDD_CONML_PROP, parent)
{
    // The radio buttons relabel the components at once; m_nKind itself changes only through the
    // exchange on OK.
    MapCommand(IDC_LOAD_GLOBAL, BN_CLICKED, [this] { ShowKind(*this, 0); });
    MapCommand(IDC_LOAD_LOCAL, BN_CLICKED, [this] { ShowKind(*this, 1); });
    MapCommand(IDC_LOAD_END, BN_CLICKED, [this] { OnEnd(); });
}

void CConML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_DoubleReq(pDX, IDC_LOAD_FX, m_dFx);
    DDX_DoubleReq(pDX, IDC_LOAD_FZ, m_dFz);
    DDX_DoubleReq(pDX, IDC_LOAD_MY, m_dMy);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    DDX_Text(pDX, IDC_LOAD_MEMBER, m_strMember);
    DDX_DoubleReq(pDX, IDC_LOAD_LENGTH, m_dLength);
    DDX_Radio(pDX, IDC_LOAD_GLOBAL, m_nKind);
    DDX_Check(pDX, IDC_LOAD_END, m_bEnd);
    DDX_DoubleReq(pDX, IDC_LOAD_DIST, m_dDist);
    // The range uses m_dLength, which the exchange has just read from its field, so the length
    // must stay exchanged before this check. Example: a length of 6 accepts 0 to 6 and refuses
    // 6.5.
    DDV_MinMaxDouble(pDX, m_dDist, 0.0, m_dLength);
}

BOOL CConML_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // Any other kind leaves the labels the dialog opened with.
    if (m_nKind == 0 || m_nKind == 1)
        ShowKind(*this, m_nKind);
    FocusFirstNonZero(*this, {{IDC_LOAD_FX, m_dFx}, {IDC_LOAD_FZ, m_dFz}, {IDC_LOAD_MY, m_dMy}});
    // FALSE tells the framework the focus has been placed by the dialog and must not be moved to
    // the first control.
    return FALSE;
}

// Ticked, the distance is the member length: the field is disabled and shows
// the length as the length field does, so the range check accepts it.
void CConML_PropDlg::OnEnd()
{
    const bool end = IsDlgButtonChecked(IDC_LOAD_END) == BST_CHECKED;
    EnableControl(*this, IDC_LOAD_DIST, !end);
    if (end)
    {
        CString length;
        GetDlgItemText(IDC_LOAD_LENGTH, length);
        SetDlgItemText(IDC_LOAD_DIST, length);
    }
}

CConML_MultiPropDlg::CConML_MultiPropDlg(CWnd* parent) : CDialog(IDD_CONML_MULTI_PROP, parent)
{
    MapCommand(IDC_LOAD_GLOBAL, BN_CLICKED,
               [this]
               {
                   // A click makes the kind valid, so the exchange on OK reads the radio; without
                   // a click m_nKind is read only if the flag was already set.
                   m_bKindValid = true;
                   ShowKind(*this, 0);
               });
    MapCommand(IDC_LOAD_LOCAL, BN_CLICKED,
               [this]
               {
                   m_bKindValid = true;
                   ShowKind(*this, 1);
               });
}

void CConML_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    // On opening only the flagged values are written into their fields, so unflagged fields are
    // not filled; on OK the flags from OnOK decide what is read.
    if (m_bFxValid)
        DDX_DoubleReq(pDX, IDC_LOAD_FX, m_dFx);
    if (m_bFzValid)
        DDX_DoubleReq(pDX, IDC_LOAD_FZ, m_dFz);
    if (m_bMyValid)
        DDX_DoubleReq(pDX, IDC_LOAD_MY, m_dMy);
    if (m_bKindValid)
        DDX_Radio(pDX, IDC_LOAD_GLOBAL, m_nKind);
    DDX_Text(pDX, IDC_LOAD_NAMES, m_strNames);
}

BOOL CConML_MultiPropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // The labels follow the kind only when it is valid and is 0 or 1.
    if (m_bKindValid && (m_nKind == 0 || m_nKind == 1))
        ShowKind(*this, m_nKind);
    FocusFirstNonZero(*this, {{IDC_LOAD_FX, m_dFx}, {IDC_LOAD_FZ, m_dFz}, {IDC_LOAD_MY, m_dMy}});
    return FALSE;
}

void CConML_MultiPropDlg::OnOK()
{
    // The flags are taken before the base OnOK, whose exchange then reads only the filled fields;
    // an emptied field keeps its member's value and leaves its flag false.
    m_bFxValid = FieldHasText(*this, IDC_LOAD_FX);
    m_bFzValid = FieldHasText(*this, IDC_LOAD_FZ);
    m_bMyValid = FieldHasText(*this, IDC_LOAD_MY);
    CDialog::OnOK();
}

// ---- concentrated load on a node ----

CConNL_PropDlg::CConNL_PropDlg(CWnd* parent) : CDialog(IDD_CONNL_PROP, parent) {}

void CConNL_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LOAD_NODE, m_cbNode);
    DDX_DoubleReq(pDX, IDC_LOAD_FX, m_dFx);
    DDX_DoubleReq(pDX, IDC_LOAD_FZ, m_dFz);
    DDX_DoubleReq(pDX, IDC_LOAD_MY, m_dMy);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    DDX_Text(pDX, IDC_LOAD_NODE_X, m_dX);
    DDX_Text(pDX, IDC_LOAD_NODE_Z, m_dZ);
    DDX_CBString(pDX, IDC_LOAD_NODE, m_strNode);
    // On OK the index of the selected list entry goes to m_nNode, -1 when no entry is selected,
    // beside the name in m_strNode.
    if (pDX->m_bSaveAndValidate)
        m_nNode = ChosenNode(*this);
}

BOOL CConNL_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // Filled after the base initialisation, when the box exists; the entry matching m_strNode is
    // then selected.
    FillNodeBox(*this, m_lstNodes, m_strNode);
    FocusFirstNonZero(*this, {{IDC_LOAD_FX, m_dFx}, {IDC_LOAD_FZ, m_dFz}, {IDC_LOAD_MY, m_dMy}});
    return FALSE;
}

CConNL_MultiPropDlg::CConNL_MultiPropDlg(CWnd* parent) : CDialog(IDD_CONNL_MULTI_PROP, parent) {}

void CConNL_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    if (m_bFxValid)
        DDX_DoubleReq(pDX, IDC_LOAD_FX, m_dFx);
    if (m_bFzValid)
        DDX_DoubleReq(pDX, IDC_LOAD_FZ, m_dFz);
    if (m_bMyValid)
        DDX_DoubleReq(pDX, IDC_LOAD_MY, m_dMy);
    DDX_Text(pDX, IDC_LOAD_NAMES, m_strNames);
}

BOOL CConNL_MultiPropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    FocusFirstNonZero(*this, {{IDC_LOAD_FX, m_dFx}, {IDC_LOAD_FZ, m_dFz}, {IDC_LOAD_MY, m_dMy}});
    return FALSE;
}

void CConNL_MultiPropDlg::OnOK()
{
    // Same rule as the member form: only fields holding text are read.
    m_bFxValid = FieldHasText(*this, IDC_LOAD_FX);
    m_bFzValid = FieldHasText(*this, IDC_LOAD_FZ);
    m_bMyValid = FieldHasText(*this, IDC_LOAD_MY);
    CDialog::OnOK();
}

// ---- concentrated mass on a member ----

CConMassML_PropDlg::CConMassML_PropDlg(CWnd* parent) : CDialog(IDD_CONMASSML_PROP, parent) {}

void CConMassML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_LOAD_END, m_bEnd);
    DDX_DoubleReq(pDX, IDC_LOAD_DIST, m_dDist);
    // When the mass sits at the member end the distance is not range-checked.
    if (!m_bEnd)
        DDV_MinMaxDouble(pDX, m_dDist, 0.0, m_dLength);
    DDX_DoubleReq(pDX, IDC_LOAD_MASS, m_dMass);
    // Masses below zero are refused; zero is accepted.
    DDV_AtLeast(pDX, m_dMass, 0.0);
    DDX_Text(pDX, IDC_LOAD_MEMBER, m_strMember);
    DDX_DoubleReq(pDX, IDC_LOAD_LENGTH, m_dLength);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
}

CConMassML_MultiPropDlg::CConMassML_MultiPropDlg(CWnd* parent) : CDialog(IDD_CONMASSML_MULTI_PROP, parent) {}

void CConMassML_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    if (m_bMassValid)
    {
        DDX_DoubleReq(pDX, IDC_LOAD_MASS, m_dMass);
        DDV_AtLeast(pDX, m_dMass, 0.0);
    }
    DDX_Text(pDX, IDC_LOAD_NAMES, m_strNames);
}

void CConMassML_MultiPropDlg::OnOK()
{
    // An empty mass field leaves the mass unread and its flag false.
    m_bMassValid = FieldHasText(*this, IDC_LOAD_MASS);
    CDialog::OnOK();
}

// ---- masses on nodes, distributed masses ----

CMassNL_PropDlg::CMassNL_PropDlg(CWnd* parent) : CDialog(IDD_MASSNL_PROP, parent) {}

void CMassNL_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LOAD_NODE, m_cbNode);
    DDX_DoubleReq(pDX, IDC_LOAD_NODE_MASS, m_dMass);
    DDV_AtLeast(pDX, m_dMass, 0.0);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    DDX_Text(pDX, IDC_LOAD_NODE_X, m_dX);
    DDX_Text(pDX, IDC_LOAD_NODE_Z, m_dZ);
    DDX_CBString(pDX, IDC_LOAD_NODE, m_strNode);
    if (pDX->m_bSaveAndValidate)
        m_nNode = ChosenNode(*this);
}

BOOL CMassNL_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    FillNodeBox(*this, m_lstNodes, m_strNode);
    // The mass is the value edited here, so the focus goes to it whatever its value.
    GotoDlgCtrl(GetDlgItem(IDC_LOAD_NODE_MASS));
    return FALSE;
}

CMassNL_MultiPropDlg::CMassNL_MultiPropDlg(CWnd* parent) : CDialog(IDD_MASSNL_MULTI_PROP, parent) {}

void CMassNL_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_NAMES, m_strNames);
    if (m_bMassValid)
    {
        DDX_DoubleReq(pDX, IDC_LOAD_NODE_MASS, m_dMass);
        DDV_AtLeast(pDX, m_dMass, 0.0);
    }
}

BOOL CMassNL_MultiPropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_LOAD_NODE_MASS));
    return FALSE;
}

void CMassNL_MultiPropDlg::OnOK()
{
    // An empty mass field leaves the mass unread and its flag false.
    m_bMassValid = FieldHasText(*this, IDC_LOAD_NODE_MASS);
    CDialog::OnOK();
}

CMassML_PropDlg::CMassML_PropDlg(CWnd* parent) : CDialog(IDD_MASSML_PROP, parent) {}

void CMassML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    DDX_Text(pDX, IDC_LOAD_MEMBER, m_strMember);
    DDX_DoubleReq(pDX, IDC_LOAD_MASS, m_dMass);
    DDV_AtLeast(pDX, m_dMass, 0.0);
}

BOOL CMassML_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_LOAD_MASS));
    return FALSE;
}

CMMassML_PropDlg::CMMassML_PropDlg(CWnd* parent) : CDialog(IDD_MMASSML_PROP, parent) {}

void CMMassML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_MEMBER, m_strNames);
    if (m_bMassValid)
    {
        DDX_DoubleReq(pDX, IDC_LOAD_MASS, m_dMass);
        DDV_AtLeast(pDX, m_dMass, 0.0);
    }
}

BOOL CMMassML_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_LOAD_MASS));
    return FALSE;
}

// The mass is always read: an empty field must be typed.
void CMMassML_PropDlg::OnOK()
{
    m_bMassValid = true;
    CDialog::OnOK();
}

// ---- temperature ----

CTempML_PropDlg::CTempML_PropDlg(CWnd* parent) : CDialog(IDD_TEMPML_PROP, parent) {}

void CTempML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LOAD_MEMBER, m_strMember);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    // No range checks: temperatures of any sign are accepted.
    DDX_DoubleReq(pDX, IDC_LOAD_DTH, m_dDTh);
    DDX_DoubleReq(pDX, IDC_LOAD_T, m_dT);
}

BOOL CTempML_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // The uniform temperature is tried before the difference, the reverse of the exchange order.
    FocusFirstNonZero(*this, {{IDC_LOAD_T, m_dT}, {IDC_LOAD_DTH, m_dDTh}});
    return FALSE;
}

CMTempML_PropDlg::CMTempML_PropDlg(CWnd* parent) : CDialog(IDD_MTEMPML_PROP, parent) {}

void CMTempML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    if (m_bTValid)
        DDX_DoubleReq(pDX, IDC_LOAD_T, m_dT);
    if (m_bDThValid)
        DDX_DoubleReq(pDX, IDC_LOAD_DTH, m_dDTh);
    DDX_Text(pDX, IDC_LOAD_MEMBER, m_strNames);
}

BOOL CMTempML_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    FocusFirstNonZero(*this, {{IDC_LOAD_T, m_dT}, {IDC_LOAD_DTH, m_dDTh}});
    return FALSE;
}

void CMTempML_PropDlg::OnOK()
{
    // Both values are read on OK whatever their fields hold, so an empty field is not skipped.
    m_bTValid = true;
    m_bDThValid = true;
    CDialog::OnOK();
}

// ---- lack of fit ----

CFLackML_PropDlg::CFLackML_PropDlg(CWnd* parent) : CDialog(IDD_FLACKML_PROP, parent)
{
    MapCommand(IDC_LOAD_END, BN_CLICKED, [this] { OnEnd(); });
}

void CFLackML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_LOAD_END, m_bEnd);
    // Unlike the concentrated load, the distance has no range check here, and the three offsets
    // accept any value.
    DDX_DoubleReq(pDX, IDC_LOAD_DIST, m_dDist);
    DDX_DoubleReq(pDX, IDC_LOAD_DPHI, m_dDPhi);
    DDX_DoubleReq(pDX, IDC_LOAD_DX, m_dDX);
    DDX_DoubleReq(pDX, IDC_LOAD_DZ, m_dDZ);
    DDX_Text(pDX, IDC_LOAD_MEMBER, m_strMember);
    DDX_DoubleReq(pDX, IDC_LOAD_LENGTH, m_dLength);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
}

BOOL CFLackML_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    FocusFirstNonZero(*this, {{IDC_LOAD_DX, m_dDX}, {IDC_LOAD_DZ, m_dDZ}, {IDC_LOAD_DPHI, m_dDPhi}});
    return FALSE;
}

void CFLackML_PropDlg::OnEnd()
{
    const bool end = IsDlgButtonChecked(IDC_LOAD_END) == BST_CHECKED;
    EnableControl(*this, IDC_LOAD_DIST, !end);
    // The length is written from m_dLength with %g, six significant digits: 4.5 shows as "4.5" and
    // 12.3456789 as "12.3457", which the exchange on OK then reads back as the distance.
    if (end)
        SetDlgItemText(IDC_LOAD_DIST, CString::Formatted("%g", m_dLength));
}

CFLackML_MultiPropDlg::CFLackML_MultiPropDlg(CWnd* parent) : CDialog(IDD_FLACKML_MULTI_PROP, parent) {}

void CFLackML_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    if (m_bDXValid)
        DDX_DoubleReq(pDX, IDC_LOAD_DX, m_dDX);
    if (m_bDZValid)
        DDX_DoubleReq(pDX, IDC_LOAD_DZ, m_dDZ);
    if (m_bDPhiValid)
        DDX_DoubleReq(pDX, IDC_LOAD_DPHI, m_dDPhi);
    DDX_Text(pDX, IDC_LOAD_NAMES, m_strNames);
}

BOOL CFLackML_MultiPropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    FocusFirstNonZero(*this, {{IDC_LOAD_DX, m_dDX}, {IDC_LOAD_DZ, m_dDZ}, {IDC_LOAD_DPHI, m_dDPhi}});
    return FALSE;
}

void CFLackML_MultiPropDlg::OnOK()
{
    // All three offsets are read on OK; none is skipped for being empty.
    m_bDXValid = true;
    m_bDZValid = true;
    m_bDPhiValid = true;
    CDialog::OnOK();
}

// ---- support settlement ----

namespace
{
// Enables or disables the value field together with the four controls of the consecutive ids first
// to first + 3.
void EnableSettleComponent(CDialog& dialog, int edit, int first, bool enable)
{
    EnableControl(dialog, edit, enable);
    for (int id = first; id < first + 4; ++id)
        EnableControl(dialog, id, enable);
}

void ShowSettleable(CDialog& dialog, bool x, bool z, bool phi)
{
    // Each component is set on its own: with z alone settleable only the dz field and its four
    // controls stay enabled.
    EnableSettleComponent(dialog, IDC_LOAD_DX, IDC_SETTLE_DX_FIRST, x);
    EnableSettleComponent(dialog, IDC_LOAD_DZ, IDC_SETTLE_DZ_FIRST, z);
    EnableSettleComponent(dialog, IDC_LOAD_DPHI, IDC_SETTLE_DPHI_FIRST, phi);
}
} // namespace

CSuppSettlementSL_PropDlg::CSuppSettlementSL_PropDlg(CWnd* parent) : CDialog(IDD_SETTLEMENT_PROP, parent) {}

void CSuppSettlementSL_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    // A component that cannot settle is never exchanged, so its member keeps its value.
    if (m_bSettleX)
        DDX_DoubleReq(pDX, IDC_LOAD_DX, m_dDX);
    if (m_bSettleZ)
        DDX_DoubleReq(pDX, IDC_LOAD_DZ, m_dDZ);
    if (m_bSettlePhi)
        DDX_DoubleReq(pDX, IDC_LOAD_DPHI, m_dDPhi);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    DDX_Text(pDX, IDC_LOAD_SUPPORT, m_strSupport);
}

BOOL CSuppSettlementSL_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    ShowSettleable(*this, m_bSettleX, m_bSettleZ, m_bSettlePhi);
    // A component that cannot settle counts as zero here, so the focus never lands on a disabled
    // field.
    FocusFirstNonZero(*this, {{IDC_LOAD_DX, m_bSettleX ? m_dDX : 0.0},
                              {IDC_LOAD_DZ, m_bSettleZ ? m_dDZ : 0.0},
                              {IDC_LOAD_DPHI, m_bSettlePhi ? m_dDPhi : 0.0}});
    return FALSE;
}

CSuppSettlementSL_MultiPropDlg::CSuppSettlementSL_MultiPropDlg(CWnd* parent)
    : CDialog(IDD_SETTLEMENT_MULTI_PROP, parent)
{
}

void CSuppSettlementSL_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    // Both flags must hold: the component can settle and, on OK, its field held text.
    if (m_bSettleX && m_bDXValid)
        DDX_DoubleReq(pDX, IDC_LOAD_DX, m_dDX);
    if (m_bSettleZ && m_bDZValid)
        DDX_DoubleReq(pDX, IDC_LOAD_DZ, m_dDZ);
    if (m_bSettlePhi && m_bDPhiValid)
        DDX_DoubleReq(pDX, IDC_LOAD_DPHI, m_dDPhi);
    DDX_Text(pDX, IDC_LOAD_SUPPORT_NAMES, m_strNames);
}

BOOL CSuppSettlementSL_MultiPropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    ShowSettleable(*this, m_bSettleX, m_bSettleZ, m_bSettlePhi);
    FocusFirstNonZero(*this, {{IDC_LOAD_DX, m_bSettleX ? m_dDX : 0.0},
                              {IDC_LOAD_DZ, m_bSettleZ ? m_dDZ : 0.0},
                              {IDC_LOAD_DPHI, m_bSettlePhi ? m_dDPhi : 0.0}});
    return FALSE;
}

void CSuppSettlementSL_MultiPropDlg::OnOK()
{
    // Flags of components that cannot settle are taken too, but the exchange ignores them because
    // the matching m_bSettle flag is false.
    m_bDXValid = FieldHasText(*this, IDC_LOAD_DX);
    m_bDZValid = FieldHasText(*this, IDC_LOAD_DZ);
    m_bDPhiValid = FieldHasText(*this, IDC_LOAD_DPHI);
    CDialog::OnOK();
}
