#pragma once
// CEQProp_Dlg: the earthquake options of a structure. Country, state and
// place come from the database; the place's reference ground acceleration
// agR and the importance factor of its zone and the importance category give
// the design ground acceleration ag = agR x Gamma. Ground class, spectrum
// type, damping and the behaviour factors are typed or picked.
//
// A place change refreshes ag only, never the other fields. A stored place
// (or state, or country) that the database lacks stays shown with its
// stored ag, and the note says so until a place is picked. Text typed into
// a list is taken when it names an item and refused otherwise; a missing
// importance factor or missing spectrum parameters are reported, never read
// as 0.

#include "database/TkDatabase.h"
#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

class CSystem;
class CTKDoc;
class CComboBox;

constexpr UINT IDD_EQ_PROPERTIES = 560;
constexpr int IDC_EQ_COUNTRY = 1838;
constexpr int IDC_EQ_STATE = 1839;
constexpr int IDC_EQ_PLACE = 1733;
constexpr int IDC_EQ_COMBINE_HV = 1833;
constexpr int IDC_EQ_GROUND = 1732;
constexpr int IDC_EQ_IMPORTANCE = 1840;
constexpr int IDC_EQ_SPECTRUM_TYPE = 1792;
constexpr int IDC_EQ_AG = 1841;
constexpr int IDC_EQ_QH = 1831;
constexpr int IDC_EQ_QV = 1832;
constexpr int IDC_EQ_DAMPING = 1834;
constexpr int IDC_EQ_NOTE = 1844;

class CEQProp_Dlg : public CDialog
{
public:
    explicit CEQProp_Dlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Fills the fields from the structure's earthquake options.
    void ReadOptions(const CSystem& sys);

    CString m_strCountry;
    CString m_strState;
    CString m_strPlace;
    int m_bCombineHV = 0;
    CString m_strGroundClass;
    CString m_strImportance;
    CString m_strSpectrumType;
    double m_dAg = 0.0;
    double m_dQh = 0.0;
    double m_dQv = 0.0;
    double m_dDamping = 0.0;
    // What the dialog last had to say about ag (empty when nothing).
    CString m_strNote;

private:
    void FillCountries();
    void FillStates();
    void FillPlaces();
    void UpdateAg();
    void OnCountryChanged();
    void OnStateChanged();
    void OnPlaceChanged();
    void OnImportanceChanged();
    // Selects the item that begins with `value` (the first item when none)
    // and reads its text back; in a list of the database a value it lacks
    // stays shown unselected. Returns false in that case.
    bool SelectStored(int id, CString& value, bool keepUnknown);
    // Saving: the typed text of a list must name an item; a new item is
    // selected and its change handler run. `unknownKept`: the stored value
    // the database lacks, accepted while unchanged.
    void TakeTypedText(CDataExchange* pDX, int id, CString& value, const CString& unknownKept,
                       void (CEQProp_Dlg::*changed)());
    void ShowNote(const CString& note);
    CComboBox* Combo(int id);

    CTkDatabase m_db;
    bool m_bDatabaseOpen = false;
    // Only the stored names stay shown when the database lacks them; after a
    // change the lists select their first item instead.
    bool m_bInitialising = false;
    // The stored names the database lacks (empty when it holds them).
    CString m_strUnknownCountry;
    CString m_strUnknownState;
    CString m_strUnknownPlace;
};

// Writes the dialog's values into the structure's earthquake options, with
// the spectrum parameters of its spectrum type and ground class. The
// parameters are looked up first: when the database lacks them, the user is
// told and nothing is written (false).
bool WriteEQOptions(const CEQProp_Dlg& dlg, CSystem& sys, CTkDatabase& db);

// The command of the structure: the dialog on the document's structure;
// after OK the options are written and, when one changed, the document takes
// one undo step. Returns true when an option changed.
bool RunEQPropertiesDialog(CTKDoc& doc, CWnd* parent = nullptr);
