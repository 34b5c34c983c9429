/*
 * Implements the load-organisation dialogs. Each OnInitDialog applies the read-only and allowed
 * flags to the controls. Click handlers keep dependent controls consistent: self-weight locks the
 * name and clears alternating, and the kind refills the suggested names and forces an additive
 * permanent group. DoDataExchange moves the public members to and from the controls. The two entry
 * dialogs share CGroupEntryDlgBase: its OnInitDialog fills the group combo with names and item
 * data, and ExchangeGroup, called first from each subclass's DoDataExchange, reads back the chosen
 * entry, while each subclass decides which factor edits to lock.
 */
#include "dialogs/LoadOrgDlgs.h"

#include "dialogs/DialogHelp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

// Maps the stored class to the radio index: 0 to 3 pass through, 4 and 5 swap. For example, stored
// 4 gives index 5, and stored 7 gives 0.
int KledIndexFromStored(int stored)
{
    switch (stored)
    {
    case 0:
    case 1:
    case 2:
    case 3:
        return stored;
    case 4:
        return 5;
    case 5:
        return 4;
    default:
        return 0;
    }
}

// For example, index 5 gives stored 4, and an index outside 0 to 5 also comes back as 0.
int KledStoredFromIndex(int index)
{
    // The swap is its own inverse.
    return KledIndexFromStored(index);
}

namespace
{
// Casts the control to an edit without checking its type, so it suits edit ids only; an id with no
// control is skipped.
void SetEditReadOnly(CWnd* dlg, int id)
{
    if (auto* e = static_cast<CEdit*>(dlg->GetDlgItem(id)))
        e->SetReadOnly(TRUE);
}
// An id with no control in this dialog is skipped.
void Enable(CWnd* dlg, int id, bool enable)
{
    if (CWnd* w = dlg->GetDlgItem(id))
        w->EnableWindow(enable);
}

// Suggested names per kind: permanent, variable, accidental.
constexpr UINT kSuggestionsFirst[3] = {2784, 2789, 2779};
} // namespace

// ---- load case ----

CLC_PropDlg::CLC_PropDlg(CWnd* parent) : CDialog(IDD_LC_PROP, parent)
{
    MapCommand(IDC_LC_SELFWEIGHT, BN_CLICKED, [this] { OnSelfWeight(); });
}

BOOL CLC_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    if (m_bReadOnly)
    {
        SetEditReadOnly(this, IDC_LC_FACTOR);
        SetEditReadOnly(this, IDC_LC_NAME);
        Enable(this, IDC_LC_ALTERNATING, false);
        Enable(this, IDC_LC_SELFWEIGHT, false);
    }
    else
    {
        Enable(this, IDC_LC_SELFWEIGHT, m_bSelfWeightAllowed);
        Enable(this, IDC_LC_ALTERNATING, m_bAlternatingAllowed);
    }
    return TRUE;
}

void CLC_PropDlg::OnSelfWeight()
{
    auto* selfWeight = static_cast<CButton*>(GetDlgItem(IDC_LC_SELFWEIGHT));
    auto* alternating = static_cast<CButton*>(GetDlgItem(IDC_LC_ALTERNATING));
    auto* name = static_cast<CEdit*>(GetDlgItem(IDC_LC_NAME));
    if (!selfWeight || !alternating || !name)
        return;
    // Ticked, the name is replaced by m_strSelfWeightName and locked, and alternating is cleared
    // and disabled. Cleared, the name becomes editable but keeps its text, and alternating comes
    // back only if it is allowed.
    if (selfWeight->GetCheck() == BST_CHECKED)
    {
        alternating->SetCheck(BST_UNCHECKED);
        alternating->EnableWindow(FALSE);
        name->SetWindowText(m_strSelfWeightName);
        name->SetReadOnly(TRUE);
    }
    else
    {
        name->SetReadOnly(FALSE);
        alternating->EnableWindow(m_bAlternatingAllowed);
    }
}

void CLC_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LC_NAME, m_strName);
    DDX_DoubleReq(pDX, IDC_LC_FACTOR, m_dFactor);
    DDX_Check(pDX, IDC_LC_ALTERNATING, m_nAlternating);
    DDX_Check(pDX, IDC_LC_SELFWEIGHT, m_nSelfWeight);
}

// ---- load-case group ----

CLCG_PropDlg::CLCG_PropDlg(CWnd* parent) : CDialog(IDD_LCG_PROP, parent)
{
    MapCommand(IDC_LCG_PERMANENT, BN_CLICKED, [this] { OnKind(0); });
    MapCommand(IDC_LCG_VARIABLE, BN_CLICKED, [this] { OnKind(1); });
    MapCommand(IDC_LCG_ACCIDENTAL, BN_CLICKED, [this] { OnKind(2); });
}

BOOL CLCG_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // OnKind refills the name suggestions and selects the first, so the stored name must be
    // written into the combo after it or it would be lost.
    if (m_nKind >= 0 && m_nKind <= 2)
        OnKind(m_nKind);
    m_comboName.SetWindowText(m_strName);
    if (m_bReadOnly)
    {
        for (int id : {IDC_RULE_EXCLUDING, IDC_LCG_PERMANENT, IDC_LCG_VARIABLE, IDC_LCG_ACCIDENTAL, IDC_LCG_KLED1,
                       IDC_LCG_KLED2, IDC_LCG_KLED3, IDC_LCG_KLED4, IDC_LCG_KLED5, IDC_LCG_KLED6, IDC_LCG_NAME})
            Enable(this, id, false);
    }
    return TRUE;
}

// The kind must be 0 to 2, as it indexes kSuggestionsFirst; the five names are the strings base+0
// to base+4 of that kind.
void CLCG_PropDlg::OnKind(int kind)
{
    m_comboName.ResetContent();
    for (UINT k = 0; k < 5; ++k)
    {
        CString name;
        name.LoadString(kSuggestionsFirst[kind] + k);
        m_comboName.AddString(name);
    }
    m_comboName.SetCurSel(0);
    auto* additive = static_cast<CButton*>(GetDlgItem(IDC_RULE_ADDITIVE));
    auto* excluding = static_cast<CButton*>(GetDlgItem(IDC_RULE_EXCLUDING));
    if (!additive || !excluding)
        return;
    // Only the excluding button is toggled. A permanent group is set to additive with excluding
    // disabled, while other kinds enable excluding unless the dialog is read-only.
    if (kind == 0)
    {
        additive->SetCheck(BST_CHECKED);
        excluding->SetCheck(BST_UNCHECKED);
        excluding->EnableWindow(FALSE);
    }
    else
        excluding->EnableWindow(!m_bReadOnly);
}

void CLCG_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LCG_NAME, m_comboName);
    DDX_Text(pDX, IDC_LCG_NAME, m_strName);
    DDX_Radio(pDX, IDC_LCG_PERMANENT, m_nKind);
    DDX_Radio(pDX, IDC_RULE_ADDITIVE, m_nRule);
    // Exchanges the radio index, not the stored class; the caller converts with
    // KledIndexFromStored and KledStoredFromIndex.
    DDX_Radio(pDX, IDC_LCG_KLED1, m_nKledIndex);
    DDX_DoubleReq(pDX, IDC_LCG_PSI0, m_dPsi0);
    DDX_DoubleReq(pDX, IDC_LCG_PSI1, m_dPsi1);
    DDX_DoubleReq(pDX, IDC_LCG_PSI2, m_dPsi2);
}

// ---- superposition group ----

void CSPG_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SPG_NAME, m_strName);
    DDX_Radio(pDX, IDC_RULE_ADDITIVE, m_nRule);
}

// ---- entries ----

BOOL CGroupEntryDlgBase::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    m_comboGroup.ResetContent();
    for (std::size_t i = 0; i < m_names.size(); ++i)
    {
        const int at = m_comboGroup.AddString(m_names[i]);
        // Item data is attached at the position AddString returned, so it stays with its name;
        // names beyond the end of m_items get 0.
        m_comboGroup.SetItemData(at, i < m_items.size() ? m_items[i] : 0);
    }
    // The first item, from the top, that begins with the current name.
    m_comboGroup.SelectString(-1, m_strName);
    if (IsReadOnly())
    {
        LockFactors();
        m_comboGroup.EnableWindow(FALSE);
    }
    return TRUE;
}

void CGroupEntryDlgBase::ExchangeGroup(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_ENTRY_GROUP, m_comboGroup);
    // Only saving reads the combo back; the shown selection comes from OnInitDialog.
    if (!pDX->m_bSaveAndValidate)
        return;
    m_nChosen = m_comboGroup.GetCurSel();
    // With no selection m_nChosen is -1, and m_strName and m_chosenItem keep the values they had.
    if (m_nChosen >= 0)
    {
        m_strName = m_comboGroup.GetLBText(m_nChosen);
        m_chosenItem = m_comboGroup.GetItemData(m_nChosen);
    }
}

void CLCGE_PropDlg::LockFactors()
{
    // Both the unfavourable and the favourable factor are locked here, whereas CSPGE_PropDlg locks
    // its single factor.
    SetEditReadOnly(this, IDC_ENTRY_FACTOR1);
    SetEditReadOnly(this, IDC_ENTRY_FACTOR2);
}

void CLCGE_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    ExchangeGroup(pDX);
    DDX_DoubleReq(pDX, IDC_ENTRY_FACTOR1, m_dFactor1);
    DDX_DoubleReq(pDX, IDC_ENTRY_FACTOR2, m_dFactor2);
}

void CSPGE_PropDlg::LockFactors()
{
    SetEditReadOnly(this, IDC_ENTRY_FACTOR1);
}

void CSPGE_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    ExchangeGroup(pDX);
    DDX_DoubleReq(pDX, IDC_ENTRY_FACTOR1, m_dFactor);
}
