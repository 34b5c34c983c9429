/*
 * Lets the user pick, for each of six design combinations, one superposition group of the
 * structure, and toggle a design-only view. OnInitDialog fills every combo box with the group
 * names followed by "keine Auswahl" and turns the stored indices into list positions.
 * DoDataExchange moves the six positions and the check box. StoreSelections turns positions back
 * into indices. RunDesignSPGDialog gives the dialog its structure before DoModal and writes
 * everything back only after OK.
 */
#include "dialogs/DesignSPG_Dlg.h"

#include "dialogs/DialogHelp.h"
#include "document/TKDoc.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"

namespace
{
// Index k here matches m_nSelection[k] and the k-th getter and setter used below, so the three
// orders must stay aligned.
constexpr int kListIds[6] = {IDC_SPG_ULS_TOTAL, IDC_SPG_ULS_EC5_TOTAL, IDC_SPG_SLS_CHAR_NO_PERM,
                             IDC_SPG_SLS_CHAR,  IDC_SPG_SLS_FREQUENT,  IDC_SPG_SLS_QUASI_PERM};
// Appended after every group, so its position always equals the group count.
constexpr const char* kNoChoice = "keine Auswahl";
} // namespace

CDesignSPG_Dlg::CDesignSPG_Dlg(CWnd* parent) : CDialog(IDD_DESIGN_SPG, parent) {}

BOOL CDesignSPG_Dlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    // Without a structure, each list holds only "keine Auswahl".
    const int count = m_pSystem ? static_cast<int>(m_pSystem->GetSPGroupCount()) : 0;
    for (int id : kListIds)
    {
        auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        if (!list)
            continue;
        // Clearing first keeps a repeated initialisation from doubling the entries.
        list->ResetContent();
        for (int i = 0; i < count; ++i)
            list->AddString(*m_pSystem->GetSPGroup(i)->GetName());
        list->AddString(kNoChoice);
    }
    if (m_pSystem)
    {
        const int stored[6] = {m_pSystem->GetULSTotalSPG(),
                               m_pSystem->GetULSEC5TotalSPG(),
                               m_pSystem->GetSLSCharacteristicNoPermSPG(),
                               m_pSystem->GetSLSCharacteristicSPG(),
                               m_pSystem->GetSLSFrequentSPG(),
                               m_pSystem->GetSLSQuasiPermanentSPG()};
        for (int k = 0; k < 6; ++k)
            m_nSelection[k] = (stored[k] >= 0 && stored[k] < count) ? stored[k] : count;
    }
    // The base init comes last, after the lists are filled and the selections set.
    return CDialog::OnInitDialog();
}

void CDesignSPG_Dlg::DoDataExchange(CDataExchange* pDX)
{
    for (int k = 0; k < 6; ++k)
        DDX_CBIndex(pDX, kListIds[k], m_nSelection[k]);
    DDX_Check(pDX, IDC_SPG_SHOW_DESIGN, m_nShowDesignSPG);
}

void CDesignSPG_Dlg::StoreSelections() const
{
    if (!m_pSystem)
        return;
    const int count = static_cast<int>(m_pSystem->GetSPGroupCount());
    int v[6];
    for (int k = 0; k < 6; ++k)
        v[k] = (m_nSelection[k] >= 0 && m_nSelection[k] < count) ? m_nSelection[k] : -1;
    m_pSystem->SetULSTotalSPG(v[0]);
    m_pSystem->SetULSEC5TotalSPG(v[1]);
    m_pSystem->SetSLSCharacteristicNoPermSPG(v[2]);
    m_pSystem->SetSLSCharacteristicSPG(v[3]);
    m_pSystem->SetSLSFrequentSPG(v[4]);
    m_pSystem->SetSLSQuasiPermanentSPG(v[5]);
}

bool RunDesignSPGDialog(CTKDoc& doc, bool& showDesignSPG, CWnd* parent)
{
    CDesignSPG_Dlg dlg(parent);
    dlg.m_pSystem = &doc.GetSystem();
    dlg.m_nShowDesignSPG = showDesignSPG ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return false;
    // Nothing reaches the structure or the flag unless the user pressed OK.
    dlg.StoreSelections();
    showDesignSPG = dlg.m_nShowDesignSPG != 0;
    // A single checkpoint covers all six setters, so one undo reverts the whole dialog.
    doc.CheckpointUndo(TRUE);
    return true;
}
