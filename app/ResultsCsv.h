#pragma once
// The results of a load case or of a group's envelope as a semicolon-
// separated text for a spreadsheet: a header line, then one row per sample
// point of every member. Members come in the byte order of their names and,
// among equal names, in index order, so that no member is left out. Numbers
// are written as the C library's "%g" does, with a decimal comma; a name is
// written as it is, in double quotes (with inner quotes doubled) when it
// holds a semicolon, a quote or a line break. An invalid result gives the
// single line "No valid Results". The header lines and that line are texts
// of the string tables, in the program's language.

#include "platform/core/String.h"

#include <ostream>

class IQSystem;
class IQLoadCaseR1;
class IQSPGroupR1;

// The save dialog's filter for the csv file: "Textfile (*.csv)|*.csv" in the
// program's language.
CString CsvFileFilter();

void ExportLoadCaseCsv(std::ostream& out, IQSystem* system, IQLoadCaseR1* result);
void ExportGroupCsv(std::ostream& out, IQSystem* system, IQSPGroupR1* result);

// The file name proposed for the csv of a document saved as `docPath`: its
// ".tkf" (in any case) replaced by ".csv", or ".csv" appended to a name
// without it; empty for a document never saved.
CString CsvDefaultName(const CString& docPath);
// Writes `text` to `path` through a temporary file that replaces the target
// only when complete; a failure is reported (message 2943 with the reason).
// True when written.
bool WriteCsvFile(const char* path, const std::string& text);
