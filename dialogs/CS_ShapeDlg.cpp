/*
 * Provides the shared behaviour of the shape dialogs, which take the dimensions of one kind of
 * section, compute its values and store the profile. On opening, the class and name given by the
 * caller are looked up; a database profile (positive id) is turned into a proposed user copy.
 * "Calculation" and OK both read the inputs, run the shape's Calculate and CheckDimensions, and
 * then show the results. OK also requires a name, resolves the id again, asks before overwriting
 * an existing user profile and writes through WriteProfile, ending with IDOK only when the write
 * succeeds. Message ids come from the SShapeMessages given at construction.
 */
#include "dialogs/CS_ShapeDlg.h"

#include "database/TkDatabase.h"
#include "dialogs/DialogHelp.h"
#include "dialogs/SectionPictures.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

#include <string>

// Replaces each %s in turn with the next argument. The search resumes after the inserted text, so
// a %s inside an argument is kept. Surplus arguments are ignored and surplus %s stay. For example,
// "%s %s" with {"HEA", "100"} gives "HEA 100".
CString InsertStrings(const CString& format, std::initializer_list<CString> args)
{
    std::string text = format.GetString();
    size_t from = 0;
    for (const CString& arg : args)
    {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos)
            break;
        const std::string value = arg.GetString();
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return CString(text.c_str());
}

CCS_ShapeDlg::CCS_ShapeDlg(UINT templateId, int kind, SShapeMessages messages, CWnd* parent)
    : CDialog(templateId, parent), m_nKind(kind), m_messages(messages)
{
    MapCommand(IDC_CS_CALCULATION, BN_CLICKED, [this] { OnCalculation(); });
}

// True when the lookup completed, with id set to the profile or 0 when the database reports
// NotFound. False, with id 0, when there is no database or the lookup fails otherwise.
bool CCS_ShapeDlg::LookUp(int& id) const
{
    id = 0;
    if (!m_pDatabase)
        return false;
    try
    {
        id = m_pDatabase->FindProfile(m_strClass.GetString(), m_strName.GetString());
        return true;
    }
    catch (const CTkDatabaseExc& e)
    {
        return e.GetErrorCode() == CTkDatabaseExc::NotFound;
    }
    catch (...)
    {
        return false;
    }
}

void CCS_ShapeDlg::ProposeUserCopy()
{
    // For example, class "HEA" with name "100" becomes name "HEA 100" in the kind's user class.
    m_strName = m_strClass + " " + m_strName;
    m_strClass = GetUserSectionClass(m_nKind);
}

BOOL CCS_ShapeDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    int id = 0;
    // Only a profile that exists sets m_nProfileId.
    if (LookUp(id) && id != 0)
    {
        m_nProfileId = id;
        if (id > 0)
            ProposeUserCopy();
    }
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_CS_PICTURE)))
    {
        const QSize size = picture->GetWidget()->size();
        picture->SetPixmap(DrawSectionDimensionPicture(m_nKind, size));
    }
    // The shown values are copied to the inputs and calculated before the base initialisation, so
    // the computed results exist when the controls are first filled.
    CopyShownToInputs();
    Calculate();
    return CDialog::OnInitDialog();
}

void CCS_ShapeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CS_NAME, m_strName);
    // The class is only shown, never read back.
    if (!pDX->m_bSaveAndValidate)
        DDX_Text(pDX, IDC_CS_CLASS, m_strClass);
    for (const SField& f : Inputs())
    {
        DDX_DoubleReq(pDX, f.id, *f.value);
        // Every input must be above zero.
        DDV_Above(pDX, *f.value, 0.0);
    }
    if (!pDX->m_bSaveAndValidate)
        ShowResults();
}

void CCS_ShapeDlg::ShowResults()
{
    CHoldNotifications hold(*this);
    for (const SField& f : ShownDimensions())
    {
        if (!GetDlgItem(f.id))
            continue;
        // As text, dimensions show two decimals; otherwise they show up to 15 significant digits.
        SetDlgItemText(f.id, m_bDimensionsAsText ? CString::Formatted("%.2f", *f.value)
                                                 : CString::Formatted("%.15g", *f.value));
    }
    for (const auto& [id, value] : ShownValues())
        if (GetDlgItem(id))
            SetDlgItemText(id, CString::Formatted("%.2f", value));
}

bool CCS_ShapeDlg::FailCheck(UINT id)
{
    AfxMessageBox(id, MB_OK);
    return false;
}

void CCS_ShapeDlg::OnCalculation()
{
    // What could be read is calculated; a refused input has said so.
    UpdateData(TRUE);
    Calculate();
    // Results are shown only when the dimensions pass their check.
    if (CheckDimensions())
        ShowResults();
}

void CCS_ShapeDlg::ShowEnterName()
{
    AfxMessageBox(m_messages.enterName, MB_OK | MB_ICONERROR);
}

bool CCS_ShapeDlg::AskOverwrite()
{
    CString format;
    format.LoadString(m_messages.exists);
    return AfxMessageBox(InsertStrings(format, {m_strClass, m_strName}).GetString(), MB_YESNO) == IDYES;
}

void CCS_ShapeDlg::ShowWriteError()
{
    AfxMessageBox(m_messages.writeError, MB_OK | MB_ICONERROR);
}

void CCS_ShapeDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    Calculate();
    if (!CheckDimensions())
        return;
    ShowResults();
    if (m_strName.IsEmpty())
    {
        ShowEnterName();
        return;
    }
    if (!m_pDatabase)
    {
        ShowWriteError();
        return;
    }
    int id = 0;
    // A lookup that cannot complete stops the save, just as a missing database does.
    if (!LookUp(id))
    {
        ShowWriteError();
        return;
    }
    // A database profile is never overwritten: the name turns into a user copy, which is shown and
    // looked up again for its own id.
    if (id > 0)
    {
        ProposeUserCopy();
        UpdateData(FALSE);
        if (!LookUp(id))
        {
            ShowWriteError();
            return;
        }
    }
    // An existing user profile is overwritten only after a yes; a no keeps the dialog open.
    if (id != 0 && !AskOverwrite())
        return;
    SSectionValues values;
    TakeResult(values);
    try
    {
        // An id of 0 writes a new profile, while a negative id writes over that user profile;
        // m_nProfileId takes the id that was stored.
        m_nProfileId = m_pDatabase->WriteProfile(m_nKind, m_strClass.GetString(), m_strName.GetString(), id,
                                                 SectionValuesToStore(values, m_nKind));
    }
    catch (...)
    {
        ShowWriteError();
        return;
    }
    EndDialog(IDOK);
}
