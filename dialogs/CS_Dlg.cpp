/*
 * Selects a cross-section from one database cursor, with each change cascading downward. A kind
 * button resets the class and the name and refills the classes; that refill refills the names,
 * which looks the profile up and loads its values into the display-only panel. m_nKind, m_strClass
 * and m_strName form the remembered selection that every refill tries to restore. m_nShownId
 * records the profile whose values are shown, and the edit, delete and OK buttons are enabled from
 * it. "new" and "edit" hand the database to a shape dialog and adopt what it ends with; delete
 * accepts only user profiles, which have negative ids.
 */
#include "dialogs/CS_Dlg.h"

#include "dialogs/CS_ShapeDlg.h"
#include "dialogs/CS_ShapeDlgs.h"
#include "dialogs/DialogHelp.h"
#include "dialogs/SectionPictures.h"
#include "platform/ui/NumberEntry.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLineEdit>

namespace
{
// Pairs a kind button's control id with the kind that button selects.
struct SKindButton
{
    int id;
    int kind;
};
// In the order of the kinds' values.
constexpr SKindButton kKindButtons[] = {
    {IDC_CS_BTN_I, kKindI},   {IDC_CS_BTN_U, kKindU},   {IDC_CS_BTN_T, kKindT},
    {IDC_CS_BTN_TW, kKindTW}, {IDC_CS_BTN_L, kKindL},   {IDC_CS_BTN_KH, kKindKH},
    {IDC_CS_BTN_KV, kKindKV}, {IDC_CS_BTN_RH, kKindRH}, {IDC_CS_BTN_RV, kKindRV}};
} // namespace

CCS_Dlg::CCS_Dlg(CWnd* parent) : CDialog(IDD_CS_SELECTION, parent)
{
    // The kind is copied into a local, so each lambda captures its own value.
    for (const SKindButton& b : kKindButtons)
    {
        const int kind = b.kind;
        MapCommand(b.id, BN_CLICKED, [this, kind] { OnSelectKind(kind); });
    }
    MapCommand(IDC_CS_CLASS_LIST, LBN_SELCHANGE, [this] { OnSelectClass(); });
    MapCommand(IDC_CS_NAME_LIST, LBN_SELCHANGE, [this] { OnSelectName(); });
    MapCommand(IDC_CS_NEW, BN_CLICKED, [this] { OnNew(); });
    MapCommand(IDC_CS_EDIT, BN_CLICKED, [this] { OnEdit(); });
    MapCommand(IDC_CS_DELETE, BN_CLICKED, [this] { OnDelete(); });
}

BOOL CCS_Dlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    for (const SKindButton& b : kKindButtons)
    {
        // A control that is missing or is not a QAbstractButton is skipped.
        auto* button =
            qobject_cast<QAbstractButton*>(GetDlgItem(b.id) ? GetDlgItem(b.id)->GetWidget() : nullptr);
        if (!button)
            continue;
        // The checked states use the pressed face, so the selected kind looks pushed in; the
        // focused face serves the active, unchecked state.
        QIcon icon;
        icon.addPixmap(DrawSectionButtonFace(b.kind, ESectionFace::Normal), QIcon::Normal, QIcon::Off);
        icon.addPixmap(DrawSectionButtonFace(b.kind, ESectionFace::Pressed), QIcon::Normal, QIcon::On);
        icon.addPixmap(DrawSectionButtonFace(b.kind, ESectionFace::Focused), QIcon::Active, QIcon::Off);
        icon.addPixmap(DrawSectionButtonFace(b.kind, ESectionFace::Pressed), QIcon::Active, QIcon::On);
        button->setText(QString());
        button->setIcon(icon);
        button->setIconSize(QSize(24, 24));
        // The buttons are checkable so UpdateKindControls can mark the selected kind.
        button->setCheckable(true);
        button->setToolTip(ToQString(GetSectionKindCode(b.kind)));
    }
    // If the database cannot be opened, the dialog ends with 3 before any list is filled.
    try
    {
        m_db.OpenDatabase(m_strDatabasePath.IsEmpty() ? nullptr : m_strDatabasePath.GetString());
    }
    catch (...)
    {
        EndDialog(3);
        return FALSE;
    }
    if (m_nKind < 0 || m_nKind > 8)
    {
        m_nKind = kKindI;
        m_strClass.Empty();
        m_strName.Empty();
    }
    CDialog::OnInitDialog();
    // This runs after the base initialisation, with the kind already validated above.
    UpdateKindControls();
    FillClassList();
    return TRUE;
}

void CCS_Dlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_CS_NAME_LIST, m_listName);
    DDX_Control(pDX, IDC_CS_CLASS_LIST, m_listClass);
    // When saving, only the list boxes are bound.
    if (pDX->m_bSaveAndValidate)
        return;
    // The panel only shows: its values are never read back.
    SSectionValues& v = m_values;
    DDX_Double(pDX, IDC_CS_AREA, v.A);
    DDX_Double(pDX, IDC_CS_IT, v.IT);
    DDX_Double(pDX, IDC_CS_IY, v.Iy);
    DDX_Double(pDX, IDC_CS_IZ, v.Iz);
    DDX_Double(pDX, IDC_CS_WEB, v.tw);
    DDX_Double(pDX, IDC_CS_WPLY, v.Wpl_y);
    DDX_Double(pDX, IDC_CS_WPLZ, v.Wpl_z);
    DDX_Double(pDX, IDC_CS_IW, v.Iw);
    DDX_Double(pDX, IDC_CS_HEIGHT, v.h);
    DDX_Double(pDX, IDC_CS_WIDTH, v.b);
    DDX_Double(pDX, IDC_CS_REDUCED, v.d);
    DDX_Double(pDX, IDC_CS_P_YS, v.ys);
    DDX_Double(pDX, IDC_CS_P_ZS, v.zs);
    DDX_Double(pDX, IDC_CS_P_R, v.r);
    // All unit labels share one text, which UpdateKindControls sets for each kind.
    DDX_Text(pDX, IDC_CS_UNIT_WIDTH, m_strUnit);
    DDX_Text(pDX, IDC_CS_UNIT_HEIGHT, m_strUnit);
    DDX_Text(pDX, IDC_CS_UNIT_REDUCED, m_strUnit);
    DDX_Text(pDX, IDC_CS_UNIT_WEB, m_strUnit);
    DDX_Double(pDX, IDC_CS_P_FLANGE, v.tf);
    DDX_Text(pDX, IDC_CS_UNIT_FLANGE, m_strUnit);
    DDX_Double(pDX, IDC_CS_IETA, v.iur);
    DDX_Double(pDX, IDC_CS_IZETA, v.ivr);
    DDX_Double(pDX, IDC_CS_P_AVZ, v.Avz);
    DDX_Text(pDX, IDC_CS_AXIS_Y, m_strAxisY);
    DDX_Text(pDX, IDC_CS_AXIS_Z, m_strAxisZ);
    DDX_Text(pDX, IDC_CS_P_WY, v.Wy);
    DDX_Text(pDX, IDC_CS_P_WZ, v.Wz);
    // Long numbers show their leading digits, as a fresh edit control does.
    for (int id :
         {IDC_CS_AREA,     IDC_CS_IT,     IDC_CS_IY,    IDC_CS_IZ,      IDC_CS_WEB,  IDC_CS_WPLY, IDC_CS_WPLZ,
          IDC_CS_IW,       IDC_CS_HEIGHT, IDC_CS_WIDTH, IDC_CS_REDUCED, IDC_CS_P_YS, IDC_CS_P_ZS, IDC_CS_P_R,
          IDC_CS_P_FLANGE, IDC_CS_IETA,   IDC_CS_IZETA, IDC_CS_P_AVZ,   IDC_CS_P_WY, IDC_CS_P_WZ})
        if (CWnd* w = GetDlgItem(id))
            if (auto* edit = qobject_cast<QLineEdit*>(w->GetWidget()))
                edit->setCursorPosition(0);
}

void CCS_Dlg::UpdateKindControls()
{
    for (const SKindButton& b : kKindButtons)
        if (auto* w = GetDlgItem(b.id))
            if (auto* button = qobject_cast<QAbstractButton*>(w->GetWidget()))
                button->setChecked(b.kind == m_nKind);
    // U and L show ey/ez in mm, T, KV and RV show ys/zs in cm, and the rest show ys/zs in mm. Any
    // other kind keeps the previous texts. The texts reach the controls only on the next
    // UpdateData(FALSE).
    switch (m_nKind)
    {
    case kKindU:
    case kKindL:
        m_strAxisY = "ey";
        m_strAxisZ = "ez";
        m_strUnit = "mm";
        break;
    case kKindT:
    case kKindKV:
    case kKindRV:
        m_strAxisY = "ys";
        m_strAxisZ = "zs";
        m_strUnit = "cm";
        break;
    case kKindI:
    case kKindTW:
    case kKindKH:
    case kKindRH:
        m_strAxisY = "ys";
        m_strAxisZ = "zs";
        m_strUnit = "mm";
        break;
    default:
        break;
    }
}

void CCS_Dlg::FillClassList()
{
    // Redraw stays off while the list is rebuilt, then is turned back on and the list invalidated
    // at the end.
    m_listClass.SetRedraw(FALSE);
    m_listClass.ResetContent();
    try
    {
        // Scans every profile; each class of the current kind is added once, because
        // FindStringExact rejects a class already listed.
        for (m_db.MoveFirstProfile(); !m_db.IsProfileEOF(); m_db.MoveNextProfile())
        {
            if (m_db.GetProfileType(0) != m_nKind)
                continue;
            const CString cls = m_db.GetProfileClass(0);
            if (m_listClass.FindStringExact(-1, cls) == LB_ERR)
                m_listClass.AddString(cls);
        }
    }
    catch (...)
    {
        // What was read is listed; the database layer has reported a failure.
    }
    // The user class is always listed, even when no profile of the kind exists, so the list is
    // never empty and index 0 below exists.
    const CString userClass = GetUserSectionClass(m_nKind);
    if (m_listClass.FindStringExact(-1, userClass) == LB_ERR)
        m_listClass.AddString(userClass);
    // The first entry in sorted order that begins with the remembered class.
    int sel = m_strClass.IsEmpty() ? LB_ERR : m_listClass.FindString(-1, m_strClass);
    if (sel == LB_ERR)
        sel = 0;
    m_listClass.SetCurSel(sel);
    // The remembered class becomes the entry's full text (the "HE" above turns into "HEA"), so
    // FillNameList compares against a class that really exists.
    m_listClass.GetText(sel, m_strClass);
    FillNameList();
    m_listClass.SetRedraw(TRUE);
    m_listClass.Invalidate();
}

void CCS_Dlg::FillNameList()
{
    m_listName.SetRedraw(FALSE);
    m_listName.ResetContent();
    try
    {
        // The same scan as for classes, keeping the names whose class equals the remembered class
        // exactly.
        for (m_db.MoveFirstProfile(); !m_db.IsProfileEOF(); m_db.MoveNextProfile())
        {
            if (m_db.GetProfileType(0) != m_nKind)
                continue;
            if (m_db.GetProfileClass(0) == m_strClass)
                m_listName.AddString(m_db.GetProfileName(0));
        }
    }
    catch (...)
    {
    }
    if (m_listName.GetCount() > 0)
    {
        // The same prefix restore as for classes; the chosen name's id is then looked up and its
        // values are loaded.
        int sel = m_strName.IsEmpty() ? LB_ERR : m_listName.FindString(-1, m_strName);
        if (sel == LB_ERR)
            sel = 0;
        m_listName.SetCurSel(sel);
        m_listName.GetText(sel, m_strName);
        const int id = LookUpShown();
        LoadSectionValues(id);
        SetButtons(true, id);
    }
    else
    {
        // With no names, nothing is shown, the id is 0, edit, delete and OK are disabled, and the
        // cleared panel is written out.
        m_strName.Empty();
        m_nShownId = 0;
        SetButtons(false, 0);
        ClearSectionValues();
        UpdateData(FALSE);
    }
    m_listName.SetRedraw(TRUE);
    m_listName.Invalidate();
}

void CCS_Dlg::SetButtons(bool haveName, int id)
{
    // A profile that cannot be found again shows no values and offers
    // neither editing, deleting nor confirming.
    const bool found = haveName && id != 0;
    // "new" stays available in every case; delete additionally needs a negative id, the mark of a
    // user profile.
    if (CWnd* w = GetDlgItem(IDC_CS_NEW))
        w->EnableWindow(TRUE);
    if (CWnd* w = GetDlgItem(IDC_CS_EDIT))
        w->EnableWindow(found);
    if (CWnd* w = GetDlgItem(IDC_CS_DELETE))
        w->EnableWindow(found && id < 0);
    if (CWnd* w = GetDlgItem(IDOK))
        w->EnableWindow(found);
}

int CCS_Dlg::LookUpShown()
{
    try
    {
        // A lookup that throws gives 0, the same as a profile that is not found.
        return m_db.FindProfile(m_strClass.GetString(), m_strName.GetString());
    }
    catch (...)
    {
        return 0;
    }
}

void CCS_Dlg::LoadSectionValues(int profileId)
{
    // The id is recorded even when it is 0, which makes OnOK refuse to confirm.
    m_nShownId = profileId;
    if (profileId == 0)
        ClearSectionValues();
    else
        m_values = ReadSectionValues(m_db, profileId, m_nKind);
    UpdateData(FALSE);
}

void CCS_Dlg::OnSelectKind(int kind)
{
    m_nKind = kind;
    UpdateKindControls();
    // Forgetting the class and the name makes the refill select the first entries of the new kind.
    m_strClass.Empty();
    m_strName.Empty();
    FillClassList();
}

void CCS_Dlg::OnSelectClass()
{
    const int sel = m_listClass.GetCurSel();
    if (sel == LB_ERR)
        return;
    // A new class forgets the name, so the first name of that class is selected.
    m_listClass.GetText(sel, m_strClass);
    m_strName.Empty();
    FillNameList();
}

void CCS_Dlg::OnSelectName()
{
    const int sel = m_listName.GetCurSel();
    if (sel == LB_ERR)
        return;
    m_listName.GetText(sel, m_strName);
    const int id = LookUpShown();
    // The buttons follow the lookup before the values are loaded with the same id.
    SetButtons(true, id);
    LoadSectionValues(id);
}

bool CCS_Dlg::CheckWritable()
{
    if (!m_db.IsReadOnly())
        return true;
    CString format;
    format.LoadString(IDS_CS_READONLY);
    // The message's %s is replaced by the database path.
    AfxMessageBox(InsertStrings(format, {m_db.GetDatabasePath()}).GetString(), MB_OK | MB_ICONERROR);
    return false;
}

void CCS_Dlg::PrefillShapeDialog(CCS_ShapeDlg& dlg) const
{
    dlg.Prefill(m_values);
}

void CCS_Dlg::TakeShapeResult(const CCS_ShapeDlg& dlg)
{
    m_nKind = dlg.GetKind();
    m_strClass = dlg.m_strClass;
    m_strName = dlg.m_strName;
    dlg.TakeResult(m_values);
}

void CCS_Dlg::RunShapeDialog(bool edit)
{
    if (!CheckWritable())
        return;
    // When MakeShapeDialog yields no dialog for the kind, the lists are only refilled.
    std::unique_ptr<CCS_ShapeDlg> dlg = MakeShapeDialog(m_nKind, this);
    if (dlg)
    {
        // The shape dialog looks up and writes through this dialog's database.
        dlg->m_pDatabase = &m_db;
        if (edit)
        {
            // Editing passes the current class, name and values; a new profile starts in the user
            // class of the kind.
            dlg->m_strClass = m_strClass;
            dlg->m_strName = m_strName;
            PrefillShapeDialog(*dlg);
        }
        else
        {
            dlg->m_strClass = GetUserSectionClass(m_nKind);
        }
        // The shape dialog has stored the profile and its values when it
        // ends with IDOK; the panel then shows them as read back.
        if (dlg->DoModal() == IDOK)
        {
            // Adopts the kind, class and name the shape dialog ended with, which can be a renamed
            // user copy.
            TakeShapeResult(*dlg);
            UpdateData(FALSE);
        }
    }
    // The refill also runs after a cancel, restoring the selection from the remembered class and
    // name.
    FillClassList();
}

void CCS_Dlg::OnNew()
{
    RunShapeDialog(false);
}

void CCS_Dlg::OnEdit()
{
    RunShapeDialog(true);
}

void CCS_Dlg::OnDelete()
{
    if (!CheckWritable())
        return;
    // The id is looked up afresh from the remembered class and name, not taken from m_nShownId.
    const int id = LookUpShown();
    if (id == 0)
    {
        // The list is refilled so that an entry that can no longer be found is dropped.
        AfxMessageBox(IDS_CS_NOT_FOUND, MB_OK);
        FillClassList();
        return;
    }
    // Positive ids belong to the database's own profiles and are refused; only negative user ids
    // reach the question.
    if (id > 0)
    {
        CString format;
        format.LoadString(IDS_CS_CANNOT_DELETE);
        AfxMessageBox(InsertStrings(format, {m_strClass, m_strName}).GetString(), MB_OK);
        return;
    }
    CString format;
    format.LoadString(IDS_CS_ASK_DELETE);
    if (AfxMessageBox(InsertStrings(format, {m_strClass, m_strName}).GetString(), MB_YESNO) == IDYES)
    {
        try
        {
            m_db.DeleteProfile(id);
        }
        catch (const CTkDatabaseExc& e)
        {
            if (e.GetErrorCode() == CTkDatabaseExc::NotFound)
                AfxMessageBox(IDS_CS_NOT_FOUND, MB_OK);
            // Other failures have been reported by the database layer.
        }
        catch (...)
        {
        }
    }
    // The lists are refilled whether the answer was yes or no.
    FillClassList();
}

void CCS_Dlg::OnOK()
{
    // Only a profile whose values are shown can be confirmed.
    if (m_nShownId == 0 || !UpdateData(TRUE))
        return;
    // Conversion follows EndDialog, so the values the caller reads from m_values after IDOK are in
    // SI units.
    EndDialog(IDOK);
    ConvertSectionValuesToSI(m_values, m_nKind);
}
