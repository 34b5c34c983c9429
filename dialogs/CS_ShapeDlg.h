#pragma once
// CCS_ShapeDlg: what the nine parametric section dialogs share. The user
// gives the dimensions of one shape, the dialog computes the section values,
// proposes a class and takes the name, and on OK stores the profile with its
// values in the database in one transaction: a new user-defined profile, or,
// after the user agreed, the user-defined profile of that class and name.
// A profile delivered with the database is never changed: its dimensions
// become a user-defined copy named after it. When the database refuses the
// write the dialog says so and stays open; it ends with IDOK only when the
// profile and all its values were stored, its id in m_nProfileId.
//
// The shown dimensions (the opener's values, see Prefill) are the interface
// with the selection dialog: opening copies them into the inputs; after IDOK
// TakeResult gives the values in the selection dialog's panel units.

#include "dialogs/SectionFormulas.h"
#include "dialogs/SectionValues.h"
#include "platform/ui/Dialog.h"

#include <vector>

class CTkDatabase;

// Control ids the shape dialogs share.
constexpr int IDC_CS_CLASS = 1125;
constexpr int IDC_CS_NAME = 1126;
constexpr int IDC_CS_CALCULATION = 1058;
constexpr int IDC_CS_PICTURE = 1127;
constexpr int IDC_CS_HEIGHT = 1043;
constexpr int IDC_CS_WIDTH = 1044;
constexpr int IDC_CS_WEB = 1062;
constexpr int IDC_CS_FLANGE = 1063;
constexpr int IDC_CS_FLANGE_L = 1140;
constexpr int IDC_CS_REDUCED = 1109;
constexpr int IDC_CS_AREA = 1037;
constexpr int IDC_CS_IY = 1038;
constexpr int IDC_CS_IZ = 1039;
constexpr int IDC_CS_YS = 1045;
constexpr int IDC_CS_ZS = 1047;
constexpr int IDC_CS_WPLY = 1057;
constexpr int IDC_CS_WPLZ = 1059;
constexpr int IDC_CS_IT = 1056;
constexpr int IDC_CS_IW = 1064;
constexpr int IDC_CS_IETA = 1065;
constexpr int IDC_CS_IZETA = 1066;
// Message the selection and shape dialogs show for a database that cannot be written.
constexpr UINT IDS_CS_READONLY = 176;

// The string-table ids of a shape dialog's messages (0: none).
struct SShapeMessages
{
    UINT check1 = 0;
    UINT check2 = 0;
    UINT enterName = 0;
    UINT exists = 0;
    UINT writeError = 0;
};

// Replaces the first `%s` markers of `format` by the arguments in order;
// nothing else of the text is interpreted.
CString InsertStrings(const CString& format, std::initializer_list<CString> args);

class CCS_ShapeDlg : public CDialog
{
public:
    CCS_ShapeDlg(UINT templateId, int kind, SShapeMessages messages, CWnd* parent = nullptr);

    int GetKind() const { return m_nKind; }

    // Set by the opener before DoModal.
    CTkDatabase* m_pDatabase = nullptr;
    // After IDOK: the profile the values were stored under.
    int m_nProfileId = 0;
    CString m_strName;
    CString m_strClass;

    // Copies the opener's shown values into the shown dimensions.
    virtual void Prefill(const SSectionValues& values) = 0;
    // The opener's values after IDOK: the shape's dimensions and values set
    // and flagged, the rest of `values` untouched.
    virtual void TakeResult(SSectionValues& values) const = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Computes the shown dimensions and the section values from the inputs.
    virtual void Calculate() = 0;
    // The plausibility checks; shows the message of the first that fails.
    virtual bool CheckDimensions() = 0;

    const SSectionResult& GetResult() const { return m_result; }

protected:
    struct SField
    {
        int id;
        double* value;
    };
    // The inputs (each > 0), the shown dimensions and the shown values.
    virtual std::vector<SField> Inputs() = 0;
    virtual std::vector<SField> ShownDimensions() = 0;
    virtual std::vector<std::pair<int, double>> ShownValues() const = 0;
    // Copies the shown dimensions into the inputs.
    virtual void CopyShownToInputs() = 0;
    // Shown dimensions as "%.2f" texts (the T-beams) instead of numbers.
    bool m_bDimensionsAsText = false;

    void OnCalculation();
    // Fills the shown dimensions and values without touching the inputs.
    void ShowResults();
    // Shows check message `id` (OK, no icon); false for CheckDimensions.
    bool FailCheck(UINT id);

    // The messages of this dialog; virtual for the fixed texts of one shape.
    virtual void ShowEnterName();
    virtual bool AskOverwrite();
    virtual void ShowWriteError();

    int m_nKind;
    SShapeMessages m_messages;
    SSectionResult m_result;

private:
    // The profile id of (class, name): 0 when there is none; false when the
    // database failed.
    bool LookUp(int& id) const;
    // A delivered profile becomes a user-defined copy named after it.
    void ProposeUserCopy();
};
