#pragma once
// The structure wizard: a type page, one page of dimensions per type (two
// for trusses) and the origin page. The pages hold their values as fields;
// CStructureWizard runs the sheet and turns the values of the chosen path
// into one call of the structure generator.
//
// Page path (index in the sheet): 0 type -> 1 beam | 2 frames | 3 A-frame |
// 4 truss shape -> 5 infill; then 6 origin.

#include "dialogs/WizPropertySheet.h"
#include "generator/TrussInput.h"
#include "model/dPoint.h"
#include "platform/core/Collections.h"

class CSystemGenerator;

class CWizSystemSheet : public CWizPropertySheet
{
public:
    using CWizPropertySheet::CWizPropertySheet;
};

// Page 0: the type of structure (0 continuous beam, 1 frames, 2 A-frame,
// 3 trusses).
class CWizSystemPage0 : public CWizPropertyPage
{
public:
    CWizSystemPage0();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    int m_nType = 0;
};

// Page 1: continuous beam, equal spans or a list of span lengths.
class CWizSystemPage1 : public CWizPropertyPage
{
public:
    CWizSystemPage1();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    UINT m_nSpans = 1;
    double m_dSpan = 10.0;
    CString m_strSpans;
    CArray<double, double> m_spans;
};

// Page 2: frames from counts or lists of bays and storeys, and the kind of
// the column feet (0 roller, 1 pinned, 2 fixed).
class CWizSystemPage2 : public CWizPropertyPage
{
public:
    CWizSystemPage2();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    double m_dBay = 10.0;
    double m_dStorey = 5.0;
    UINT m_nBays = 1;
    UINT m_nStoreys = 1;
    CString m_strBays;
    CString m_strStoreys;
    int m_nSupport = 1;
    CArray<double, double> m_columns; // x of the column lines, the first 0
    CArray<double, double> m_levels;  // heights of the levels, the first 0
};

// Page 3: the A-frame; the collar stays on the rafters while values change.
class CWizSystemPage3 : public CWizPropertyPage
{
public:
    CWizSystemPage3();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    double m_dHeight = 6.0;
    double m_dWidth = 9.0;
    double m_dh1 = 3.0;
    double m_db1 = 4.5;

private:
    void OnKillFocus(UINT id);
};

// Page 4: the shape of a truss and its dimensions.
class CWizSystemPage4 : public CWizPropertyPage
{
public:
    CWizSystemPage4();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    STrussShape m_shape;
};

// Page 5: the infill pattern of a truss, its number of fields, mirroring.
class CWizSystemPage5 : public CWizPropertyPage
{
public:
    CWizSystemPage5();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    int m_nPattern = 0;
    UINT m_nFields = 4;
    int m_bMirror = 0;
};

// Page 6: where the structure goes (0 at the coordinates, 1 by a click in
// the view) and its rotation in degrees.
class CWizSystemPage7 : public CWizPropertyPage
{
public:
    CWizSystemPage7();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

    int m_nPlacement = 1;
    double m_dX = 0.0;
    double m_dZ = 0.0;
    double m_dAngle = 0.0;
};

// The wizard with its pages, run once.
class CStructureWizard
{
public:
    CStructureWizard();
    // Runs the wizard modally; ID_WIZFINISH when the user finished.
    INT_PTR Run();
    // Clears the generator and fills it with the structure of the finished
    // wizard, turned by the origin page's angle.
    void Generate(CSystemGenerator& generator) const;
    bool PlaceByMouse() const { return m_page7.m_nPlacement == 1; }
    CdPoint Origin() const;

    CWizSystemSheet m_sheet;
    CWizSystemPage0 m_page0;
    CWizSystemPage1 m_page1;
    CWizSystemPage2 m_page2;
    CWizSystemPage3 m_page3;
    CWizSystemPage4 m_page4;
    CWizSystemPage5 m_page5;
    CWizSystemPage7 m_page7;
};
