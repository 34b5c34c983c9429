#pragma once
// The timber-joint wizard: the kind of a dowel joint and its splice plate
// (choice page), then the build-up of both members, the dowel diameter and
// the dowel pattern of the axial-force joint or of the M-N-Q joint with a
// "Berechnen" button that calculates and shows the results on the page.
// Finish closes the wizard only when the last calculation found no error.
//
// The pages work on a copy of the joint's input record and on a scratch
// result record (CTimberJointWizard holds both): the joint itself changes
// only when the wizard ends with Finish, which writes the chosen kind and the
// whole record into it; Cancel leaves it as it was.
//
// A failed number entry stops the handler that read it: nothing is
// calculated with the values read so far. Dowel counts are whole numbers
// from 0 to 10000 on both design pages.

#include "dialogs/StabDblBild.h"
#include "dialogs/WizPropertySheet.h"
#include "model/TimberJointData.h"

#include <memory>

class CTimberJoint;
class CTimberJointCalc;
class CTimberJointNCalc;
class CTimberJointMNQCalc;

class CTimberJointPropSheet : public CWizPropertySheet
{
public:
    explicit CTimberJointPropSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CTimberJointPropSheet(const CString& caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
};

// Page 0 (dialog 532): the kind of joint and the splice plate.
class CTimberJointChoiceDlg : public CWizPropertyPage
{
public:
    CTimberJointChoiceDlg();

    // The joint whose kind is chosen and the record the plate goes to; the
    // chosen kind starts as the joint's type.
    void SetJoint(CTimberJoint* joint, CTimberJointData* data);
    // The kind chosen by the last Next (IQTimberJoint's joint types).
    int GetJointType() const { return m_nJointType; }

    int m_nKind = 0;        // radio group 1700: 0 axial force, 1 M-N-Q
    int m_bPlate = 0;       // check box 1735
    double m_dPlateHeight = 0.0;
    double m_dPlateWidth = 0.0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void OnPlateClicked();
    void EnablePlateFields();

private:
    CTimberJoint* m_pJoint = nullptr;
    CTimberJointData* m_pData = nullptr;
    int m_nJointType = 0;
};

// What the two design pages share: the build-up radios of both members and
// their coupling, the member sizes, the forces, the diameter, the messages of
// the error codes, Back (which disables the page) and Finish (which
// calculates once more and stays on an error).
class CTimberJointDesignPage : public CWizPropertyPage
{
public:
    int m_nPieces1 = 0;     // radio group 1004
    int m_nPieces2 = 1;     // radio group 1018
    double m_dDiameter = 12.0;
    UINT m_nRows = 1;
    UINT m_nColumns = 3;

    // Keeps the member-2 radios to the pairs the joint calculation knows.
    void UpdateBuildUpRadios();
    void OnBuildUpClicked() { UpdateBuildUpRadios(); }
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    // "Berechnen": false when the page could not be read (nothing was
    // calculated).
    virtual bool OnCalculate() = 0;
    virtual void OnDiameterKillFocus() = 0;

    // The text a number result shows.
    static CString NumberText(double value);

protected:
    CTimberJointDesignPage(UINT nIDTemplate, CTimberJointCalc* calc);

    class CBusy
    {
    public:
        explicit CBusy(bool& flag) : m_flag(flag) { m_flag = true; }
        ~CBusy() { m_flag = false; }
        CBusy(const CBusy&) = delete;
        CBusy& operator=(const CBusy&) = delete;

    private:
        bool& m_flag;
    };

    CTimberJointData* Data() const;
    CTimberJointR1* Results() const;
    // b/h of both members (the plate for member 2) and M, N, Q from the record.
    void TakeSizesAndForces();
    void ExchangeCommon(CDataExchange* pDX);
    void ExchangeCount(CDataExchange* pDX, int id, UINT& value);
    void ShowResultNumber(int id, double value);
    void ShowResultCount(int id, int value);
    void ShowMax(int id, int value);
    // Message box with the caption "Fehler" (or the default caption).
    void ShowError(UINT textId, bool errorCaption = true);

    // True while a handler calculates or shows its message: the focus that
    // a message box takes from the diameter starts no second run.
    bool m_bBusy = false;
    CTimberJointCalc* m_pCalc;
    CString m_strSizes1, m_strSizes2;
    double m_dM = 0.0, m_dN = 0.0, m_dQ = 0.0;
};

// Page 1 (dialog 130): the joint for the axial force alone, dowels in rows
// and columns.
class CTimberJointNDlg : public CTimberJointDesignPage
{
public:
    explicit CTimberJointNDlg(CTimberJointNCalc* calc);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    void PageToData();
    void ShowResults();
    bool OnCalculate() override;
    void OnDiameterKillFocus() override;

private:
    bool Run();
    bool m_bResultsShown = false;
};

// Page 2 (dialog 530): the joint for M, N and Q, dowels on circles or in a
// rectangle, with the dowel picture.
class CTimberJointMNQDlg : public CTimberJointDesignPage
{
public:
    explicit CTimberJointMNQDlg(CTimberJointMNQCalc* calc);

    int m_nLayout = 0;      // radio group 1073: 0 circle, 1 rectangle
    int m_bEvenColumns = 0; // check box 1059
    int m_bEvenRows = 0;    // check box 1062
    UINT m_nOuterCount = 8;
    UINT m_nInnerCount = 0;
    double m_dOuterRadius = 30.0;
    double m_dInnerRadius = 0.0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    // To the record (reading the page first; false when it could not be
    // read) or from it.
    bool ExchangeJointData(bool toRecord);
    bool IsCircleSelected();
    void ShowResults();
    void ShowLayoutControls(bool circle);
    void OnCircleClicked();
    void OnRectangleClicked();
    void OnColumnsChange();
    void OnRowsChange();
    void UpdateLayoutChoice();
    bool OnCalculate() override;
    void OnDiameterKillFocus() override;
    CStabDblBild& GetPicture() { return m_picture; }

private:
    bool Run();
    void OnCountChange(int editId, int checkId);
    CTimberJointMNQCalc* MNQCalc() const;

    CStabDblBild m_picture;
    bool m_bPictureShown = false;
};

// The wizard as the graphic view opens it for one joint: the sheet, its three
// pages, both calculations, the copy of the joint's input record (refreshed
// from the members) and the scratch results. The opener writes the values a
// new joint starts with and the forces into GetData() before Run.
class CTimberJointWizard
{
public:
    // `existing`: the joint is part of the structure and the wizard opens on
    // the page of its type; else on the choice page. The calculations take
    // the full-value option of the joint's structure, as its own does.
    CTimberJointWizard(CTimberJoint& joint, bool existing, CWnd* parent = nullptr);
    ~CTimberJointWizard();
    CTimberJointWizard(const CTimberJointWizard&) = delete;
    CTimberJointWizard& operator=(const CTimberJointWizard&) = delete;

    CTimberJointData& GetData() { return m_data; }
    CTimberJointR1& GetResults() { return m_results; }
    CTimberJointPropSheet& GetSheet() { return m_sheet; }
    CTimberJointChoiceDlg& GetChoicePage() { return m_choice; }
    CTimberJointNDlg& GetNPage() { return *m_nPage; }
    CTimberJointMNQDlg& GetMNQPage() { return *m_mnqPage; }

    // Runs the wizard modally. On Finish the joint takes the chosen type and
    // the record (CTimberJoint::SetJointData, which renews the stamps).
    // Returns the sheet's result (ID_WIZFINISH on Finish).
    INT_PTR Run();

private:
    CTimberJoint& m_joint;
    CTimberJointData m_data;
    CTimberJointR1 m_results;
    std::unique_ptr<CTimberJointNCalc> m_nCalc;
    std::unique_ptr<CTimberJointMNQCalc> m_mnqCalc;
    CTimberJointPropSheet m_sheet;
    CTimberJointChoiceDlg m_choice;
    std::unique_ptr<CTimberJointNDlg> m_nPage;
    std::unique_ptr<CTimberJointMNQDlg> m_mnqPage;
};
