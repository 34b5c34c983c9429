/*
 * Edits the structure's earthquake options. Country, region and place lists fill from a database
 * in a cascade, each choice refilling the next list, and the place and importance class together
 * give ag as agR times the importance factor. ReadOptions must run before DoModal, because
 * OnInitDialog selects the stored names; during that first fill, names the lists lack stay as edit
 * text and are remembered so that validation accepts them unchanged. WriteEQOptions stores the
 * values and the spectrum parameters. RunEQPropertiesDialog wraps this in an edit and takes an
 * undo checkpoint only when the structure's stamp moved.
 */
#include "dialogs/EQProp_Dlg.h"

#include "dialogs/DialogHelp.h"
#include "document/TKDoc.h"
#include "loads/System.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

namespace
{
// Message resources; the place, zone, class and spectrum texts are formatted with the values
// involved.
constexpr UINT IDS_EQ_UNKNOWN_PLACE = 3611;
constexpr UINT IDS_EQ_NO_IMPORTANCE_FACTOR = 3612;
constexpr UINT IDS_EQ_NO_SPECTRUM = 3613;
constexpr UINT IDS_EQ_NOT_IN_LIST = 3614;

// Fixed list texts. The ground class and spectrum type texts are also the keys given to
// GetSpectrumParameters.
constexpr const char* kGroundClasses[] = {"A", "B", "C", "D", "E"};
constexpr const char* kCategories[] = {"I", "II", "III", "IV"};
constexpr const char* kSpectrumTypes[] = {"1", "2"};

// Error code 5 is handled throughout as an entry the database lacks; callers rethrow every other
// database error.
bool IsAbsent(const CTkDatabaseExc& e)
{
    return e.GetErrorCode() == 5;
}
} // namespace

CEQProp_Dlg::CEQProp_Dlg(CWnd* parent) : CDialog(IDD_EQ_PROPERTIES, parent)
{
    MapCommand(IDC_EQ_COUNTRY, CBN_SELCHANGE, [this] { OnCountryChanged(); });
    MapCommand(IDC_EQ_STATE, CBN_SELCHANGE, [this] { OnStateChanged(); });
    MapCommand(IDC_EQ_PLACE, CBN_SELCHANGE, [this] { OnPlaceChanged(); });
    MapCommand(IDC_EQ_IMPORTANCE, CBN_SELCHANGE, [this] { OnImportanceChanged(); });
    // The ground class and spectrum type only record the selection and never change ag.
    MapCommand(IDC_EQ_GROUND, CBN_SELCHANGE, [this] {
        if (CComboBox* c = Combo(IDC_EQ_GROUND); c && c->GetCurSel() >= 0)
            m_strGroundClass = c->GetLBText(c->GetCurSel());
    });
    MapCommand(IDC_EQ_SPECTRUM_TYPE, CBN_SELCHANGE, [this] {
        if (CComboBox* c = Combo(IDC_EQ_SPECTRUM_TYPE); c && c->GetCurSel() >= 0)
            m_strSpectrumType = c->GetLBText(c->GetCurSel());
    });
}

void CEQProp_Dlg::ReadOptions(const CSystem& sys)
{
    // Must run before DoModal, because OnInitDialog selects these stored strings in the lists.
    const IQEQOptions& o = const_cast<CSystem&>(sys).GetEQOptionsObj();
    m_dDamping = o.GetDamping();
    m_dQh = o.GetBehaviourFactorH();
    m_dQv = o.GetBehaviourFactorV();
    // Held as 0 or 1 for DDX_Check.
    m_bCombineHV = o.GetCombineHV() ? 1 : 0;
    m_dAg = o.GetAg();
    m_strImportance = o.GetImportanceClass();
    m_strGroundClass = o.GetGroundType();
    m_strSpectrumType = o.GetSpectrumType();
    m_strCountry = o.GetCountry();
    m_strState = o.GetRegion();
    m_strPlace = o.GetPlace();
}

CComboBox* CEQProp_Dlg::Combo(int id)
{
    // The cast is unchecked, so id must name a combo box.
    return static_cast<CComboBox*>(GetDlgItem(id));
}

BOOL CEQProp_Dlg::OnInitDialog()
{
    // Help is installed before the base OnInitDialog performs the first exchange.
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    try
    {
        m_db.OpenDatabase();
        m_bDatabaseOpen = true;
    }
    catch (...)
    {
        // A database that cannot be opened ends the dialog with IDABORT, so RunEQPropertiesDialog
        // sees no IDOK and changes nothing.
        EndDialog(IDABORT);
        return TRUE;
    }
    const auto fill = [this](int id, const auto& items) {
        if (CComboBox* c = Combo(id))
        {
            c->ResetContent();
            for (const char* s : items)
                c->AddString(s);
        }
    };
    fill(IDC_EQ_GROUND, kGroundClasses);
    fill(IDC_EQ_IMPORTANCE, kCategories);
    fill(IDC_EQ_SPECTRUM_TYPE, kSpectrumTypes);
    // While m_bInitialising is set, the cascade keeps stored names the lists lack as edit text.
    // Later changes by the user select the first entry instead.
    m_bInitialising = true;
    FillCountries();
    m_bInitialising = false;
    // These three keep no unknown value: a stored text missing from the list, or an empty one, is
    // replaced by the first entry, so ground class "F" would become "A".
    SelectStored(IDC_EQ_GROUND, m_strGroundClass, false);
    SelectStored(IDC_EQ_SPECTRUM_TYPE, m_strSpectrumType, false);
    SelectStored(IDC_EQ_IMPORTANCE, m_strImportance, false);
    // Runs again because FillPlaces computed ag before the stored importance class was matched
    // against its list.
    UpdateAg();
    return TRUE;
}

// Returns false only when a non-empty unknown value is kept as edit text with no selection.
// Otherwise it selects the match or entry 0 and copies that entry's text into value. FindString
// matches a prefix, so a stored text that begins an entry takes the entry's full text. On an empty
// list, value stays unchanged.
bool CEQProp_Dlg::SelectStored(int id, CString& value, bool keepUnknown)
{
    CComboBox* c = Combo(id);
    if (!c)
        return true;
    int i = value.IsEmpty() ? CB_ERR : c->FindString(-1, value);
    if (i == CB_ERR && keepUnknown && !value.IsEmpty())
    {
        c->SetCurSel(-1);
        c->SetWindowText(value);
        return false;
    }
    if (i == CB_ERR)
        i = 0;
    c->SetCurSel(i);
    if (i >= 0 && i < c->GetCount())
        value = c->GetLBText(i);
    return true;
}

void CEQProp_Dlg::FillCountries()
{
    if (CComboBox* c = Combo(IDC_EQ_COUNTRY))
    {
        c->ResetContent();
        for (m_db.MoveFirstCountry(); !m_db.IsCountryEOF(); m_db.MoveNextCountry())
            c->AddString(m_db.GetCountryName(m_db.GetCountryId()));
    }
    // A country kept as unknown text is remembered; a country found in the list clears the memory.
    m_strUnknownCountry = SelectStored(IDC_EQ_COUNTRY, m_strCountry, m_bInitialising) ? CString() : m_strCountry;
    FillStates();
}

void CEQProp_Dlg::FillStates()
{
    if (CComboBox* c = Combo(IDC_EQ_STATE))
    {
        c->ResetContent();
        try
        {
            // Regions are matched by comparing each region's country with the id found for the
            // current name. When that name is absent, the list stays empty and SelectStored
            // handles the stored region.
            const int country = m_db.FindCountry(m_strCountry);
            for (m_db.MoveFirstRegion(); !m_db.IsRegionEOF(); m_db.MoveNextRegion())
                if (m_db.GetRegionCountry(m_db.GetRegionId()) == country)
                    c->AddString(m_db.GetRegionName(m_db.GetRegionId()));
        }
        catch (const CTkDatabaseExc& e)
        {
            if (!IsAbsent(e))
                throw;
        }
    }
    m_strUnknownState = SelectStored(IDC_EQ_STATE, m_strState, m_bInitialising) ? CString() : m_strState;
    FillPlaces();
}

void CEQProp_Dlg::FillPlaces()
{
    if (CComboBox* c = Combo(IDC_EQ_PLACE))
    {
        c->ResetContent();
        try
        {
            // Places are filtered the same way, by the region found from both state and country.
            const int region = m_db.FindRegion(m_strState, m_strCountry);
            for (m_db.MoveFirstPlace(); !m_db.IsPlaceEOF(); m_db.MoveNextPlace())
                if (m_db.GetPlaceRegion(m_db.GetPlaceId()) == region)
                    c->AddString(m_db.GetPlaceName(m_db.GetPlaceId()));
        }
        catch (const CTkDatabaseExc& e)
        {
            if (!IsAbsent(e))
                throw;
        }
    }
    m_strUnknownPlace = SelectStored(IDC_EQ_PLACE, m_strPlace, m_bInitialising) ? CString() : m_strPlace;
    UpdateAg();
}

void CEQProp_Dlg::ShowNote(const CString& note)
{
    m_strNote = note;
    if (GetDlgItem(IDC_EQ_NOTE))
        SetDlgItemText(IDC_EQ_NOTE, note);
}

// Computes ag as agR times the importance factor; for example, agR 0.8 with a factor of 1.2 gives
// 0.96. A remembered unknown place, a place without zone data, or a zone without a factor for the
// class only shows a note and leaves ag unchanged.
void CEQProp_Dlg::UpdateAg()
{
    if (!m_bDatabaseOpen)
        return;
    if (!m_strUnknownPlace.IsEmpty())
    {
        CString note;
        note.Format(IDS_EQ_UNKNOWN_PLACE, m_strUnknownPlace);
        ShowNote(note);
        return;
    }
    int zone = 0;
    double agR = 0.0;
    try
    {
        const CMatrix<double> z = m_db.GetZoneAndAgR(m_strPlace, m_strState, m_strCountry);
        // Column 0 of the matrix holds the zone in row 0 and agR in row 1.
        zone = static_cast<int>(z(0, 0));
        agR = z(1, 0);
    }
    catch (const CTkDatabaseExc& e)
    {
        if (!IsAbsent(e))
            throw;
        CString note;
        note.Format(IDS_EQ_UNKNOWN_PLACE, m_strPlace);
        ShowNote(note);
        return;
    }
    double gamma = 0.0;
    try
    {
        gamma = m_db.GetImportanceFactor(zone, m_strImportance.GetString());
    }
    catch (const CTkDatabaseExc& e)
    {
        if (!IsAbsent(e))
            throw;
        CString note;
        note.Format(IDS_EQ_NO_IMPORTANCE_FACTOR, zone, m_strImportance);
        ShowNote(note);
        return;
    }
    m_dAg = agR * gamma;
    // An empty note clears any earlier message.
    ShowNote(CString());
    // Only ag: typed damping and behaviour factors stay as they are.
    if (GetDlgItem(IDC_EQ_AG))
    {
        CDataExchange dx(this, FALSE);
        DDX_DoubleReq(&dx, IDC_EQ_AG, m_dAg);
    }
}

void CEQProp_Dlg::OnCountryChanged()
{
    // A user pick clears the remembered unknown name, so validation no longer accepts the old
    // text. The refill runs after initialisation, so a dependent name the new list lacks is
    // replaced by the first entry.
    if (CComboBox* c = Combo(IDC_EQ_COUNTRY); c && c->GetCurSel() >= 0)
        m_strCountry = c->GetLBText(c->GetCurSel());
    m_strUnknownCountry.Empty();
    FillStates();
}

void CEQProp_Dlg::OnStateChanged()
{
    if (CComboBox* c = Combo(IDC_EQ_STATE); c && c->GetCurSel() >= 0)
        m_strState = c->GetLBText(c->GetCurSel());
    m_strUnknownState.Empty();
    FillPlaces();
}

void CEQProp_Dlg::OnPlaceChanged()
{
    if (CComboBox* c = Combo(IDC_EQ_PLACE); c && c->GetCurSel() >= 0)
        m_strPlace = c->GetLBText(c->GetCurSel());
    m_strUnknownPlace.Empty();
    UpdateAg();
}

void CEQProp_Dlg::OnImportanceChanged()
{
    if (CComboBox* c = Combo(IDC_EQ_IMPORTANCE); c && c->GetCurSel() >= 0)
        m_strImportance = c->GetLBText(c->GetCurSel());
    UpdateAg();
}

// Validates the text typed into a combo. The remembered unknown name passes unchanged; any other
// text must equal an entry exactly, or the exchange fails with the not-in-list message. A match
// that differs from the selection or the stored value is selected and the change handler runs to
// refill dependent lists; without a handler, the text is stored directly.
void CEQProp_Dlg::TakeTypedText(CDataExchange* pDX, int id, CString& value, const CString& unknownKept,
                                void (CEQProp_Dlg::*changed)())
{
    // PrepareCtrl comes first, so a failure puts the focus on this control.
    pDX->PrepareCtrl(id);
    CComboBox* c = Combo(id);
    if (!c)
        return;
    const CString typed = c->GetWindowText();
    if (!unknownKept.IsEmpty() && typed == unknownKept)
        return;
    const int i = c->FindStringExact(-1, typed);
    if (i == CB_ERR)
    {
        CString text;
        text.LoadString(IDS_EQ_NOT_IN_LIST);
        AfxFailExchange(pDX, text, 0);
    }
    if (i != c->GetCurSel() || c->GetLBText(i) != value)
    {
        c->SetCurSel(i);
        if (changed)
            (this->*changed)();
        else
            value = c->GetLBText(i);
    }
}

void CEQProp_Dlg::DoDataExchange(CDataExchange* pDX)
{
    // The typed names are taken only when saving with an open database, in the order country,
    // state, place, so each step sees the parent just taken.
    if (pDX->m_bSaveAndValidate && m_bDatabaseOpen)
    {
        TakeTypedText(pDX, IDC_EQ_COUNTRY, m_strCountry, m_strUnknownCountry, &CEQProp_Dlg::OnCountryChanged);
        TakeTypedText(pDX, IDC_EQ_STATE, m_strState, m_strUnknownState, &CEQProp_Dlg::OnStateChanged);
        TakeTypedText(pDX, IDC_EQ_PLACE, m_strPlace, m_strUnknownPlace, &CEQProp_Dlg::OnPlaceChanged);
        TakeTypedText(pDX, IDC_EQ_GROUND, m_strGroundClass, CString(), nullptr);
        TakeTypedText(pDX, IDC_EQ_IMPORTANCE, m_strImportance, CString(), &CEQProp_Dlg::OnImportanceChanged);
        TakeTypedText(pDX, IDC_EQ_SPECTRUM_TYPE, m_strSpectrumType, CString(), nullptr);
        try
        {
            // This call only checks that the spectrum type and ground class have parameters;
            // WriteEQOptions fetches them again.
            m_db.GetSpectrumParameters(m_strSpectrumType.GetString(), m_strGroundClass.GetString());
        }
        catch (const CTkDatabaseExc& e)
        {
            if (!IsAbsent(e))
                throw;
            // When the pair has no spectrum, the focus goes to the ground class.
            pDX->PrepareCtrl(IDC_EQ_GROUND);
            CString text;
            text.Format(IDS_EQ_NO_SPECTRUM, m_strSpectrumType, m_strGroundClass);
            AfxFailExchange(pDX, text, 0);
        }
    }
    DDX_Check(pDX, IDC_EQ_COMBINE_HV, m_bCombineHV);
    DDX_DoubleReq(pDX, IDC_EQ_AG, m_dAg);
    DDX_DoubleReq(pDX, IDC_EQ_QH, m_dQh);
    DDX_DoubleReq(pDX, IDC_EQ_QV, m_dQv);
    DDX_DoubleReq(pDX, IDC_EQ_DAMPING, m_dDamping);
}

// The parameters are fetched first, so a missing pair only shows a message and writes nothing.
// Otherwise every field and the parameters are set.
bool WriteEQOptions(const CEQProp_Dlg& dlg, CSystem& sys, CTkDatabase& db)
{
    CMatrix<double> params;
    try
    {
        params = db.GetSpectrumParameters(dlg.m_strSpectrumType.GetString(), dlg.m_strGroundClass.GetString());
    }
    catch (const CTkDatabaseExc& e)
    {
        if (!IsAbsent(e))
            throw;
        CString text;
        text.Format(IDS_EQ_NO_SPECTRUM, dlg.m_strSpectrumType, dlg.m_strGroundClass);
        AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CEQOptions& o = sys.GetEQOptionsObj();
    o.SetDamping(dlg.m_dDamping);
    o.SetBehaviourFactorH(dlg.m_dQh);
    o.SetBehaviourFactorV(dlg.m_dQv);
    // Only 1 counts as checked; 0 and any other value store false.
    o.SetCombineHV(dlg.m_bCombineHV == 1);
    o.SetAg(dlg.m_dAg);
    o.SetImportanceClass(dlg.m_strImportance);
    o.SetGroundType(dlg.m_strGroundClass);
    o.SetSpectrumType(dlg.m_strSpectrumType);
    o.SetCountry(dlg.m_strCountry);
    o.SetRegion(dlg.m_strState);
    o.SetPlace(dlg.m_strPlace);
    o.SetSpectrumParams(params);
    return true;
}

// Returns true only when the dialog was accepted, the options were written and the structure's
// stamp changed; only then is an undo checkpoint taken.
bool RunEQPropertiesDialog(CTKDoc& doc, CWnd* parent)
{
    CSystem& sys = doc.GetSystem();
    CEQProp_Dlg dlg(parent);
    dlg.ReadOptions(sys);
    if (dlg.DoModal() != IDOK)
        return false;
    CTkDatabase db;
    db.OpenDatabase();
    // The options tell the structure of every change; the stamp shows whether one came.
    const CVTimeStamp before(sys.GetTimeStamp());
    doc.BeginEdit();
    if (!WriteEQOptions(dlg, sys, db))
        return false;
    // If every value equals the stored one, the stamp stays the same, so no checkpoint is taken
    // and false is returned.
    if (sys.GetTimeStamp().IsEqual(before))
        return false;
    doc.CheckpointUndo(TRUE);
    return true;
}
