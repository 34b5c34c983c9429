/*
 * Lets the user pick a material from the material database in three linked steps, standard class,
 * then material, then quality, and loads that material's values into the dialog's public fields.
 * OnInitDialog opens the database and maps the caller's key onto the database's texts. It then
 * starts a fill chain: each Fill method rebuilds its control, keeps the stored key string when the
 * control holds it and falls back to the first entry otherwise, then calls the next step, ending
 * in ReadValues. The selection handlers restart the chain at their own level. Database reads run
 * inside Guarded, so a failing pass is reported in a single message box however many rows fail
 * within it.
 */
#include "dialogs/Material_Dlg.h"

#include "dialogs/DialogHelp.h"
#include "platform/core/UiServices.h"
#include "platform/ui/NumberEntry.h"

#include <exception>

namespace
{
struct SOptional
{
    // Database property name under which the value is stored.
    const char* property;
    // Member that receives the value read, or 0.0 when the property is absent.
    double CMaterial_Dlg::*value;
    // Member set to whether the database returned the property.
    bool CMaterial_Dlg::*found;
};
// In the order they are read.
const SOptional kOptional[] = {
    {"fy", &CMaterial_Dlg::m_dFy, &CMaterial_Dlg::m_bFy},
    {"fu", &CMaterial_Dlg::m_dFu, &CMaterial_Dlg::m_bFu},
    {"E-Modul-nor", &CMaterial_Dlg::m_dENor, &CMaterial_Dlg::m_bENor},
    {"E-Modul-05", &CMaterial_Dlg::m_dE05, &CMaterial_Dlg::m_bE05},
    {"G-Modul-05", &CMaterial_Dlg::m_dG05, &CMaterial_Dlg::m_bG05},
    {"zulSigB", &CMaterial_Dlg::m_dSigB, &CMaterial_Dlg::m_bSigB},
    {"zulSigDnor", &CMaterial_Dlg::m_dSigDNor, &CMaterial_Dlg::m_bSigDNor},
    {"zulSigDnor_erh", &CMaterial_Dlg::m_dSigDNorErh, &CMaterial_Dlg::m_bSigDNorErh},
    {"zulSigDpar", &CMaterial_Dlg::m_dSigDPar, &CMaterial_Dlg::m_bSigDPar},
    {"zulSigZnor", &CMaterial_Dlg::m_dSigZNor, &CMaterial_Dlg::m_bSigZNor},
    {"zulSigZpar", &CMaterial_Dlg::m_dSigZPar, &CMaterial_Dlg::m_bSigZPar},
    {"zulTauA", &CMaterial_Dlg::m_dTauA, &CMaterial_Dlg::m_bTauA},
    {"zulTauQ", &CMaterial_Dlg::m_dTauQ, &CMaterial_Dlg::m_bTauQ},
    {"zulTauT", &CMaterial_Dlg::m_dTauT, &CMaterial_Dlg::m_bTauT},
    {"Fck", &CMaterial_Dlg::m_dFck, &CMaterial_Dlg::m_bFck},
    {"Fctm", &CMaterial_Dlg::m_dFctm, &CMaterial_Dlg::m_bFctm},
};
} // namespace

CMaterial_Dlg::CMaterial_Dlg(CWnd* parent) : CDialog(IDD_MATERIAL, parent)
{
    // Each selection change refills only the controls below the one changed, so a new class resets
    // material, quality and values, while a new quality only rereads values.
    MapCommand(IDC_MAT_CLASS, CBN_SELCHANGE, [this] { OnSelectClass(); });
    MapCommand(IDC_MAT_MATERIAL_LIST, LBN_SELCHANGE, [this] { OnSelectMaterial(); });
    MapCommand(IDC_MAT_QUALITY_LIST, LBN_SELCHANGE, [this] { OnSelectQuality(); });
}

// Catches both exception families, so a work item that throws leaves the current loop step and
// later steps still run. The failure is kept in m_bReadFailed for the enclosing Guarded; TryRead
// itself never clears the flag.
template <class F> bool CMaterial_Dlg::TryRead(F&& work)
{
    try
    {
        work();
        return true;
    }
    catch (const CTkDatabaseExc&)
    {
    }
    catch (const std::exception&)
    {
    }
    m_bReadFailed = true;
    return false;
}

// Clears the flag, runs the work and shows IDS_MAT_READ_ERROR if the work itself or any nested
// TryRead failed. It clears the flag again so the next action starts clean. Example: three bad
// rows in one fill give one message, not three.
template <class F> void CMaterial_Dlg::Guarded(F&& work)
{
    m_bReadFailed = false;
    TryRead(std::forward<F>(work));
    if (m_bReadFailed)
        AfxMessageBox(IDS_MAT_READ_ERROR, MB_OK | MB_ICONERROR);
    m_bReadFailed = false;
}

BOOL CMaterial_Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The lists and values have help of their own.
    InstallDialogHelp(*this, {IDC_MAT_CLASS, IDC_MAT_NORM_NAME, IDC_MAT_MATERIAL_LIST, IDC_MAT_QUALITY_LIST,
                              IDC_MAT_E, IDC_MAT_G, IDC_MAT_ALPHA_T, IDC_MAT_DENSITY});
    try
    {
        // An empty path passes nullptr, which selects the configured database.
        m_db.OpenDatabase(m_strDatabasePath.IsEmpty() ? nullptr : m_strDatabasePath.GetString());
    }
    catch (...)
    {
        // Without a database the dialog cannot offer anything, so it closes at once with IDABORT.
        EndDialog(IDABORT);
        return FALSE;
    }
    // Must run before FillClassCombo: the combo holds the texts that GetMaterialStandard returns,
    // and FindStringExact can only find the caller's class once the key has been replaced by those
    // texts.
    Guarded([this] { MatchKeyInEitherLanguage(); });
    // Starts the fill chain that ends in ReadValues and UpdateData(FALSE), so the controls show
    // values only after this call.
    FillClassCombo();
    return TRUE;
}

void CMaterial_Dlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MAT_QUALITY_LIST, m_listQuality);
    DDX_Control(pDX, IDC_MAT_MATERIAL_LIST, m_listMaterial);
    DDX_Control(pDX, IDC_MAT_CLASS, m_comboClass);
    DDX_DoubleReq(pDX, IDC_MAT_ALPHA_T, m_dAlphaT);
    DDX_DoubleReq(pDX, IDC_MAT_E, m_dE);
    DDX_DoubleReq(pDX, IDC_MAT_G, m_dG);
    DDX_DoubleReq(pDX, IDC_MAT_DENSITY, m_dDensity);
    DDX_Text(pDX, IDC_MAT_NORM_NAME, m_strNormName);
    DDX_DoubleReq(pDX, IDC_MAT_FY, m_dFy);
    DDX_DoubleReq(pDX, IDC_MAT_E_NOR, m_dENor);
    DDX_DoubleReq(pDX, IDC_MAT_SIG_B, m_dSigB);
    DDX_DoubleReq(pDX, IDC_MAT_SIG_D_NOR, m_dSigDNor);
    DDX_DoubleReq(pDX, IDC_MAT_SIG_D_PAR, m_dSigDPar);
    DDX_DoubleReq(pDX, IDC_MAT_SIG_Z_NOR, m_dSigZNor);
    DDX_DoubleReq(pDX, IDC_MAT_SIG_Z_PAR, m_dSigZPar);
    DDX_DoubleReq(pDX, IDC_MAT_TAU_A, m_dTauA);
    DDX_DoubleReq(pDX, IDC_MAT_TAU_Q, m_dTauQ);
    DDX_DoubleReq(pDX, IDC_MAT_TAU_T, m_dTauT);
    DDX_DoubleReq(pDX, IDC_MAT_SIG_D_NOR_ERH, m_dSigDNorErh);
}

bool CMaterial_Dlg::IsDesignStandard(const CString& normClass, const CString& normName)
{
    // Both strings must match one pair exactly and case-sensitively. Example: ("Eurocode", "EC3")
    // gives true; ("Eurocode", "EC2") or ("eurocode", "EC3") gives false.
    static const char* const kPairs[][2] = {{"DIN", "18800"},    {"Eurocode", "EC3"}, {"Eurocode", "EC5"},
                                            {"OeNORM", "B4100"}, {"OeNORM", "B4300"}, {"OeNORM", "B4700"}};
    for (const auto& pair : kPairs)
        if (normClass == pair[0] && normName == pair[1])
            return true;
    return false;
}

void CMaterial_Dlg::MatchKeyInEitherLanguage()
{
    // With no class there is no key to look up, and the strings stay as the caller set them.
    if (m_strNormClass.IsEmpty())
        return;
    int id = 0;
    try
    {
        id = m_db.FindMaterial(m_strNormClass.GetString(), m_strNormName.GetString(),
                               m_strMaterialName.GetString(), m_strQuality.GetString());
    }
    catch (const CTkDatabaseExc& e)
    {
        // An unknown key is not an error: the caller's strings stay and the fill steps fall back
        // to first entries. Any other database error goes on to Guarded, which reports it.
        if (e.GetErrorCode() == CTkDatabaseExc::NotFound)
            return;
        throw;
    }
    CString normClass, normName, materialName;
    // A zero result means no standard could be read for the id, and the key then stays untouched.
    if (m_db.GetMaterialStandard(id, normClass, normName, materialName) == 0)
        return;
    m_strNormClass = normClass;
    m_strNormName = normName;
    m_strMaterialName = materialName;
    m_strQuality = m_db.GetMaterialQuality(id);
}

int CMaterial_Dlg::SelectedMaterialId() const
{
    const int sel = m_listMaterial.GetCurSel();
    // The item data is the material id stored by FillMaterialList; 0 means no selection, and
    // FillQualityList and ReadValues both treat that as nothing to read.
    return sel < 0 ? 0 : static_cast<int>(m_listMaterial.GetItemData(sel));
}

void CMaterial_Dlg::FillClassCombo()
{
    // Redraw stays off while many rows are added, and is turned back on after Guarded even when
    // the read failed.
    m_comboClass.SetRedraw(FALSE);
    m_comboClass.ResetContent();
    Guarded(
        [this]
        {
            // The class names come from the rows of the material values table, so the same class
            // turns up once per row and duplicates are dropped below. A failing row is skipped by
            // TryRead while the loop goes on.
            for (m_db.MoveFirstMaterialValue(); !m_db.IsMaterialValueEOF(); m_db.MoveNextMaterialValue())
                TryRead(
                    [this]
                    {
                        CString normClass, normName, materialName;
                        if (m_db.GetMaterialStandard(m_db.GetMaterialValueMaterialId(), normClass, normName,
                                                     materialName) == 0)
                            return;
                        // Exact (case-blind) matching: a class that begins another's name is a class of its
                        // own.
                        if (m_comboClass.FindStringExact(-1, normClass) == CB_ERR)
                            m_comboClass.AddString(normClass);
                    });
        });
    m_comboClass.SetRedraw(TRUE);
    // Keeps the stored class when the combo holds it, otherwise takes the first class. With an
    // empty combo sel stays CB_ERR, the selection is cleared and m_strNormClass is left as it was.
    int sel = m_comboClass.FindStringExact(-1, m_strNormClass);
    if (sel == CB_ERR && m_comboClass.GetCount() > 0)
        sel = 0;
    m_comboClass.SetCurSel(sel);
    if (sel >= 0)
        m_strNormClass = m_comboClass.GetLBText(sel);
    FillMaterialList();
}

void CMaterial_Dlg::FillMaterialList()
{
    m_listMaterial.SetRedraw(FALSE);
    m_listMaterial.ResetContent();
    Guarded(
        [this]
        {
            for (m_db.MoveFirstMaterialValue(); !m_db.IsMaterialValueEOF(); m_db.MoveNextMaterialValue())
                TryRead(
                    [this]
                    {
                        const int materialId = m_db.GetMaterialValueMaterialId();
                        CString normClass, normName, materialName;
                        // Keeps only materials of the chosen class. The CString comparison is
                        // case-sensitive, unlike the combo lookup.
                        if (m_db.GetMaterialStandard(materialId, normClass, normName, materialName) == 0 ||
                            normClass != m_strNormClass)
                            return;
                        // The first row seen for a material name decides the id stored with it;
                        // later rows with the same name are ignored.
                        if (m_listMaterial.FindStringExact(-1, materialName) == LB_ERR)
                        {
                            const int index = m_listMaterial.AddString(materialName);
                            m_listMaterial.SetItemData(index, static_cast<DWORD_PTR>(materialId));
                        }
                    });
        });
    m_listMaterial.SetRedraw(TRUE);
    int sel = m_listMaterial.FindStringExact(-1, m_strMaterialName);
    if (sel == LB_ERR && m_listMaterial.GetCount() > 0)
        sel = 0;
    m_listMaterial.SetCurSel(sel);
    if (sel >= 0)
        m_listMaterial.GetText(sel, m_strMaterialName);
    FillQualityList();
}

void CMaterial_Dlg::FillQualityList()
{
    m_listQuality.ResetContent();
    // The designation is rebuilt from the selected material; with no material it stays empty.
    m_strNormName.Empty();
    const int materialId = SelectedMaterialId();
    if (materialId != 0)
        Guarded(
            [this, materialId]
            {
                CString normClass, materialName;
                // GetMaterialStandard writes the designation straight into m_strNormName. The
                // returned norm is then matched against every material row, so the list holds the
                // quality of each row under that norm.
                const int norm = m_db.GetMaterialStandard(materialId, normClass, m_strNormName, materialName);
                if (norm == 0)
                    return;
                for (m_db.MoveFirstMaterial(); !m_db.IsMaterialEOF(); m_db.MoveNextMaterial())
                    if (m_db.GetMaterialNorm(0) == norm)
                        m_listQuality.AddString(m_db.GetMaterialQuality(0));
            });
    // Same fallback as the other lists: the stored quality when present, else the first entry,
    // else no selection.
    int sel = m_listQuality.FindStringExact(-1, m_strQuality);
    if (sel == LB_ERR && m_listQuality.GetCount() > 0)
        sel = 0;
    m_listQuality.SetCurSel(sel);
    if (sel >= 0)
        m_listQuality.GetText(sel, m_strQuality);
    ReadValues();
}

void CMaterial_Dlg::ReadValues()
{
    // Every value and found-flag is reset first, so with no selection, an unknown quality or a
    // failed read the dialog shows zeros and reports nothing as found.
    m_dAlphaT = m_dE = m_dG = m_dDensity = 0.0;
    for (const SOptional& o : kOptional)
    {
        this->*o.value = 0.0;
        this->*o.found = false;
    }
    bool design = false;
    const int selected = SelectedMaterialId();
    // Values are read only when both a material and a quality are selected.
    if (selected != 0 && m_listQuality.GetCurSel() >= 0)
        Guarded(
            [this, selected, &design]
            {
                CString normClass, normName, materialName;
                const int norm = m_db.GetMaterialStandard(selected, normClass, normName, materialName);
                if (norm == 0)
                    return;
                // Set before the quality search, so the design note depends only on the standard,
                // even when no row matches the quality.
                design = IsDesignStandard(normClass, normName);
                int materialId = 0;
                // Takes the first material row with the selected norm and the exact quality text.
                for (m_db.MoveFirstMaterial(); !m_db.IsMaterialEOF(); m_db.MoveNextMaterial())
                    if (m_db.GetMaterialNorm(0) == norm && m_db.GetMaterialQuality(0) == m_strQuality)
                    {
                        materialId = m_db.GetMaterialId();
                        break;
                    }
                if (materialId == 0)
                    return;
                auto read = [this, materialId](const char* property, double& value)
                {
                    try
                    {
                        value = m_db.GetMaterialValue(materialId, property);
                        return true;
                    }
                    catch (const CTkDatabaseExc& e)
                    {
                        // A missing property only gives false. Any other database error leaves
                        // Guarded's work, and the values not yet read keep their zeros.
                        if (e.GetErrorCode() != CTkDatabaseExc::NotFound)
                            throw;
                        return false;
                    }
                };
                // The static values: the first missing one ends the group.
                read("Alpha-T", m_dAlphaT) && read("E-Modul", m_dE) && read("G-Modul", m_dG) &&
                    read("Rho", m_dDensity);
                // Unlike the static values, each optional value is read on its own: a missing one
                // sets its flag false and the loop continues.
                for (const SOptional& o : kOptional)
                {
                    double value = 0.0;
                    this->*o.found = read(o.property, value);
                    this->*o.value = this->*o.found ? value : 0.0;
                }
            });
    // The note is hidden whenever the standard could not be read or is not in IsDesignStandard's
    // list.
    if (CWnd* text = GetDlgItem(IDC_MAT_DESIGN_TEXT))
        text->ShowWindow(design ? SW_SHOW : SW_HIDE);
    // Pushes the member values into the edit controls; nothing is read back from them here.
    UpdateData(FALSE);
}

void CMaterial_Dlg::OnSelectClass()
{
    const int sel = m_comboClass.GetCurSel();
    // With no selection the key and the lists below are left unchanged.
    if (sel < 0)
        return;
    m_strNormClass = m_comboClass.GetLBText(sel);
    FillMaterialList();
}

void CMaterial_Dlg::OnSelectMaterial()
{
    const int sel = m_listMaterial.GetCurSel();
    if (sel < 0)
        return;
    m_listMaterial.GetText(sel, m_strMaterialName);
    FillQualityList();
}

void CMaterial_Dlg::OnSelectQuality()
{
    const int sel = m_listQuality.GetCurSel();
    if (sel < 0)
        return;
    m_listQuality.GetText(sel, m_strQuality);
    ReadValues();
}
