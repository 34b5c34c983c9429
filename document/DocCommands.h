#pragma once
// Commands of the document that act on the whole structure or on the whole
// file: the timber-joint switch of the calculation options, the exports in
// file versions 500 and 403, the two text imports (stiffness reductions of named
// members, a row of concentrated loads along the member "Achsliste"), and two
// commands without a menu entry: a work-in-progress notice and a test run of
// the concrete design.
//
// The imports read the file line by line. A line that cannot be read
// completely (no separator, a value that is not a number from its first to
// its last character, a factor that is not above 0) is skipped and named
// with its line number in the report; nothing of it reaches the structure.
// Each import is one undo step when it changed something and none otherwise.

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CTKDoc;

// Texts of the string table.
inline constexpr UINT IDS_MEMBER_NOT_FOUND = 2678;      // "Member %s was not found"
inline constexpr UINT IDS_MEMBERS_CHANGED = 2679;       // how many times a reduction was set
inline constexpr UINT IDS_CANNOT_SAVE_REASON = 2943;    // "Cannot save file due to following reason:\n%s"
inline constexpr UINT IDS_IMPORT_NO_COMMA = 2984;       // a line without the comma after the name
inline constexpr UINT IDS_IMPORT_NOT_A_NUMBER = 2985;   // "\"%s\" is not a number"
inline constexpr UINT IDS_IMPORT_NO_BLANK = 2986;       // a line without the blank after the station
inline constexpr UINT IDS_IMPORT_CANNOT_OPEN = 2987;    // "The file %s cannot be opened."
inline constexpr UINT IDS_IMPORT_LOADS_READ = 2988;     // "%d loads were read."
inline constexpr UINT IDS_IMPORT_NEEDS_GROUPS = 2989;   // two load-case groups, a load case in the second
inline constexpr UINT IDS_IMPORT_LINE = 2990;           // "Line %d: %s"
inline constexpr UINT IDS_IMPORT_NOT_POSITIVE = 2991;   // "the factor %s is not above 0"

// The member that carries the imported row of loads.
inline constexpr const char* kLoadRowMember = "Achsliste";

// What an import did.
struct SImportReport
{
    bool bOpened = false;          // the file could be read
    int nCount = 0;                // members set, or loads made
    std::vector<CString> problems; // one text per skipped line, "Line n: …"
};

// Inverts the calculation option "timber joints at full value"; the
// structure's results become stale and the change is one undo step.
void ToggleTimberJointFullValue(CTKDoc& doc);
bool IsTimberJointFullValue(CTKDoc& doc);

// Writes the document in file version 500 to a file the user chooses,
// through a temporary file that replaces the target only when complete. The
// document keeps its path, title and modified flag. A failure is reported
// (message 2943 with the reason). True when the file was written.
bool ExportVersion500(CTKDoc& doc);
// The same in file version 403. The copy drops what that version has no
// place for (see CTKDoc::StoreVersion403); a structure whose superposition
// group nests a later one is refused with the message naming both groups,
// and nothing is written.
bool ExportVersion403(CTKDoc& doc);

// Stiffness reductions: each line "name,factor" sets the Iy reduction of
// the first member (lowest index) of exactly that name. The work without
// any dialog or message, for the command and the tests.
SImportReport ImportStiffnessReductions(CTKDoc& doc, const char* path);
// The command: asks for the file, imports it and reports the number of
// members set together with every skipped line (or that the file could not
// be opened).
void OnImportStiffnessReductions(CTKDoc& doc);

// A row of loads along the last member named "Achsliste": each line
// "station load" (decimal commas allowed) gives a local concentrated force
// Fz = load at the distance (first station that is 0 or below) − station
// from the member's start, when that lies on the member. The loads go into
// load case 0 of load-case group 1. The preconditions (two groups, a load
// case in the second, the member) are the caller's to check first.
SImportReport ImportLoadRow(CTKDoc& doc, const char* path);
// The command: checks the load-case groups and the member first (message,
// nothing changed), asks for the file, imports it and reports the number of
// loads made together with every skipped line.
void OnImportLoadRow(CTKDoc& doc);

// Command 32905: the message "Ist in Arbeit" with an OK button; nothing else.
void OnWorkInProgress();
// Command 32928, a test run of the concrete design: with fewer than two
// load-case groups the message "Brauche zwei Lastfallgruppen und in der\n
// zweiten Gruppe einen Lastfall" (OK) and nothing else; with a second group
// (index 1) that holds no load case, or a structure without members, nothing;
// otherwise the first load case of that group is asked for the ÖNORM B 4700
// first-order result of member 0, which designs it when outdated. The result
// is not shown.
void OnTestConcreteDesign(CTKDoc& doc);
