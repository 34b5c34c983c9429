#pragma once
// The section-force export for the concrete-beam program Pelvar: a text file
// (Windows-1252, CR LF between lines, none after the last) with the project,
// the standard and force unit, and per member ("Bauteil") its grades, edge
// distances, cross-section outline, buckling lengths and section-force
// records at the member's result points.
//
// The export dialog fills a CPelvarExport with its state: the project texts,
// the selections, the results to export and one SPelvarRow per member row of
// its grid, holding the cell texts as the grid shows them. The export reads
// numbers from those texts itself, so a row is handed over unparsed.
//
// Forces below 2^-23 in magnitude count as zero, and two forces that differ
// by less than 2^-23 count as equal.

#include "platform/core/Collections.h"
#include "platform/core/String.h"

#include <array>
#include <string>
#include <vector>

class CSystem;
class IQCrossSection;
class IQLoadCase;
class IQLCGroup;
class IQSPGroup;

// String ids of the export's messages.
inline constexpr UINT IDS_PELVAR_NO_PROJECT = 2485;
inline constexpr UINT IDS_PELVAR_NO_PHASE = 2486;
inline constexpr UINT IDS_PELVAR_SECTION_ANGLE = 2487;
inline constexpr UINT IDS_PELVAR_SECTION_DEGENERATE = 2494;
inline constexpr UINT IDS_PELVAR_NOT_CP1252 = 2495;
inline constexpr UINT IDS_PELVAR_WRITE_FAILED = 2498;
inline constexpr UINT IDS_PELVAR_FILTER = 3049; // the save dialog's filter

// Columns of a member row of the export grid.
enum PELVAR_COLUMN : int
{
    PELVAR_COL_NAME = 0,      // "Name": component name
    PELVAR_COL_CONCRETE = 1,  // "Beton": concrete grade
    PELVAR_COL_STEEL = 2,     // "Stahl": reinforcement grade
    PELVAR_COL_EDGE_BOTTOM = 3, // "R_u" [m]
    PELVAR_COL_EDGE_TOP = 4,  // "R_o" [m]
    PELVAR_COL_SYMMETRIC = 5, // "Bew": "sym" for symmetric reinforcement
    PELVAR_COL_FLANGE = 6,    // "FlTW": "Ja" or not
    PELVAR_COL_SECTION = 7,   // cross-section name, shown only
    PELVAR_COL_LKY = 8,       // buckling length about y [m]
    PELVAR_COL_LKZ = 9,       // buckling length about z [m]
    PELVAR_COL_FORCES = 10,   // "Alle Teilungspunkte" or "Min/Max Werte"
    PELVAR_COL_SAFETY = 11,   // safety factor text
    PELVAR_COLUMN_COUNT = 12
};

// Standards (index of the standard selection); -1 is no selection.
enum PELVAR_STANDARD : int
{
    PELVAR_STD_NONE = -1,
    PELVAR_STD_EC2 = 0,
    PELVAR_STD_OENB4200 = 1,
    PELVAR_STD_OENB4700 = 2,
    PELVAR_STD_OENB4703 = 3,
    PELVAR_STD_DIN1045 = 4
};

// Force units (index of the unit selection); -1 is no selection.
inline constexpr int PELVAR_UNIT_MN = 0;
inline constexpr int PELVAR_UNIT_KN = 1;

inline constexpr const char* PELVAR_ALL_POINTS = "Alle Teilungspunkte";
inline constexpr const char* PELVAR_EXTREMES = "Min/Max Werte";

// One member row of the export grid.
struct SPelvarRow
{
    int nMember = -1;                               // member index in the structure
    std::array<CString, PELVAR_COLUMN_COUNT> cells; // texts by PELVAR_COLUMN
};

// What stopped a write, with the row it concerns.
struct SPelvarProblem
{
    enum Kind
    {
        none,
        noProject,         // project name empty
        noPhase,           // phase of construction empty
        projectNotCp1252,  // project name holds a character Windows-1252 lacks
        phaseNotCp1252,    // the same for the phase
        cellNotCp1252,     // the same for a written cell (`column`) of `row`
        sectionAngle,      // I or T section turned other than by 0 or pi
        sectionDegenerate, // equivalent rectangle with A <= 0 or Iy <= 0
        badMember,         // a row names no member of the structure
        ioError            // the file could not be written; `reason` says why
    };
    Kind kind = none;
    int row = -1;    // index into the rows
    int column = -1; // PELVAR_COLUMN of a cell problem
    CString memberName;
    CString reason;
};

class CPelvarExport
{
public:
    // One section-force record of a member.
    struct SFORCE
    {
        CString strPos; // position text: x and which extreme it is
        double dM = 0.0;  // bending moment [kNm]
        double dQ = 0.0;  // shear force [kN]
        double dN = 0.0;  // axial force [kN]
    };

    // How WriteExportFile ended.
    enum WriteResult
    {
        written,    // the file is complete
        noProject,  // message shown; the project field wants the focus
        noPhase,    // message shown; the phase field wants the focus
        cancelled,  // the user cancelled the file choice; nothing written
        refused,    // a text or a section cannot be exported; message shown
        failed      // the file could not be written; message shown, old file kept
    };

    // --- the dialog's state ------------------------------------------------------
    CString m_strProject;
    CString m_strPhase;
    int m_nStandard = PELVAR_STD_NONE;
    int m_nUnit = PELVAR_UNIT_KN;
    int m_nTheory = 0; // 0 first order, 1 linearised second order
    IQLoadCase* m_pLoadCase = nullptr;
    IQLCGroup* m_pLCGroup = nullptr;
    IQSPGroup* m_pSPGroup = nullptr;
    CSystem* m_pSystem = nullptr;
    CString m_strFileName; // proposed file name for the file choice
    std::vector<SPelvarRow> m_rows;

    // Records of the row built last.
    CList<SFORCE, const SFORCE&> m_listForces{10};

    // Empties m_listForces and fills it with the records of row `row` (index
    // into m_rows).
    void BuildSectionForces(int row);
    // Appends the record unless all its forces count as zero or an equal
    // record is already in the list.
    void AddSectionForce(SFORCE force);

    // Checks everything that could stop the writing: the project texts, the
    // texts of every row and every row's section. The first problem found.
    SPelvarProblem Check() const;
    // The complete file as Windows-1252 bytes; Check() must have passed.
    std::string BuildFileText();
    // Checks, then writes the file through a temporary one renamed over
    // `path`, so that a failure leaves an existing file as it was.
    SPelvarProblem WriteFile(const char* path);
    // The whole export with its messages: the project texts, the file choice
    // (through the UI services), the checks and the writing.
    WriteResult WriteExportFile();

    // The default safety text of the selected standard.
    CString GetDefaultSafety() const { return DefaultSafety(m_nStandard); }
    CString GetGradeCode(const CString& grade) const { return GradeCode(grade, m_nStandard); }

    // --- the rules, usable without an export ---------------------------------------
    static CString CommaToPoint(const CString& text);
    // The number at the start of a cell text, ',' read as '.'; 0 without one.
    static double ReadNumber(const CString& text);
    // A double as an output stream writes it by default ("%g").
    static std::string ShortForm(double value);
    static CString GradeCode(const CString& grade, int standard);
    static CString DefaultSafety(int standard);
    // The lines describing the section, or the problem (sectionAngle,
    // sectionDegenerate) that prevents them.
    static SPelvarProblem::Kind SectionLines(const IQCrossSection& section, std::vector<std::string>& lines);
    // The force line of a record: M, N, Q (in this order) with two decimals
    // in kN or four in MN, the torsional moment 0, then the safety text with
    // ',' turned into '.'.
    static std::string ForceLine(const SFORCE& force, int unit, const CString& safety);
    // The six "width depth" lines of an I-section after "4 6 ".
    static void WriteISection(std::vector<std::string>& lines, const IQCrossSection& section);
    // The message text of a problem, in the current string table.
    static CString ProblemMessage(const SPelvarProblem& problem);

private:
    void AddLoadCaseForces(int member, bool allPoints);
    void AddGroupForces(int member, bool allPoints);
    CString MemberName(int row) const;
};
