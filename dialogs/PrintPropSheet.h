#pragma once
// The "Print options" property sheet: five pages (structure, load cases,
// superposition groups, range and layout, page setup) that edit a copy of a
// document's print options (document/PrintOptionsEdit.h). Each page exchanges
// its controls with that copy and the selection lists of the sheet's data;
// only a page the user opened takes part. Check boxes keep one another
// consistent as the user clicks (an unchecked "Loads with ..." unchecks the
// reactions drawn with them; one of "all points", "min/max only" and
// "node values only" always stays ticked, ...).
//
// Numbers are checked when a page is left or the sheet confirmed: margins,
// the number of modes and the page number must not be negative, a defined
// scale (when chosen) must be at least 1.

#include "document/PrintOptionsSheet.h"
#include "platform/ui/PropertySheet.h"

inline constexpr UINT IDS_PRINT_OPTIONS = 2691;
inline constexpr UINT IDD_PRINT_PAGE_SETUP = 461;
inline constexpr UINT IDD_PRINT_STRUCTURE = 462;
inline constexpr UINT IDD_PRINT_LOAD_CASES = 463;
inline constexpr UINT IDD_PRINT_GRAPHIC = 464;
inline constexpr UINT IDD_PRINT_GROUPS = 465;

// The name every preselection of a load case passes over: the self-weight
// load case is rarely the one to print.
inline constexpr const char* kSelfWeightName = "Eigengewicht";

class CPrintPropPage_System : public CPropertyPage
{
public:
    explicit CPrintPropPage_System(CPrintOptions& options);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void EnableSketchOptions();
    CPrintOptions& m_opt;
};

class CPrintPropPage_LC_PrintOptions : public CPropertyPage
{
public:
    explicit CPrintPropPage_LC_PrintOptions(SPrintSheetValues& data);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Reads the list's selection into the entries.
    void OnOK() override;

private:
    void ApplyEnablingRules();
    void FillList();
    SPrintSheetValues& m_data;
    CPrintOptions& m_opt;
};

class CPrintPropPage_SP_PrintOptions : public CPropertyPage
{
public:
    explicit CPrintPropPage_SP_PrintOptions(SPrintSheetValues& data);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void ApplyEnablingRules();
    void FillList();
    SPrintSheetValues& m_data;
    CPrintOptions& m_opt;
};

class CPrintPropPage_Graphic : public CPropertyPage
{
public:
    explicit CPrintPropPage_Graphic(CPrintOptions& options);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void EnableScaleEdits();
    CPrintOptions& m_opt;
};

class CPrintPropPage_Page : public CPropertyPage
{
public:
    explicit CPrintPropPage_Page(CPrintOptions& options);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPrintOptions& m_opt;
};

// The sheet with its five pages over `data`, in tab order; no Apply button.
class CPrintPropSheet : public CPropertySheet
{
public:
    explicit CPrintPropSheet(SPrintSheetValues& data, CWnd* parent = nullptr);

    CPrintPropPage_System m_pageSystem;
    CPrintPropPage_LC_PrintOptions m_pageLoadCases;
    CPrintPropPage_SP_PrintOptions m_pageGroups;
    CPrintPropPage_Graphic m_pageGraphic;
    CPrintPropPage_Page m_pagePage;
};

// What CTKDoc::EditPrintOptions runs: the sheet, and the print language made
// current after OK ("Deutsch" when no print-text file has the name).
class CPrintOptionsSheetRunner : public IQPrintOptionsSheet
{
public:
    bool Run(SPrintSheetValues& data) override;
    void LanguageChosen(const CString& language) override;
};
