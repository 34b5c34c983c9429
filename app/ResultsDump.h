#pragma once
// Writing the text dump of what a view shows into a file: the document's
// title, the local date and time of an injectable clock, then the dump.
// The file is Windows-1252 text like every other text export; characters
// that code page cannot hold are written as "?".

#include "platform/core/String.h"

#include <functional>
#include <ostream>
#include <string>

struct SDumpTime
{
    int day = 1, month = 1, year = 1970;
    int hour = 0, minute = 0, second = 0;
};

using DumpClock = std::function<SDumpTime()>;

// The clock the dump command reads; the local time unless a test set
// another. An empty function restores the local time.
const DumpClock& GetDumpClock();
void SetDumpClock(DumpClock clock);

// The heading of a dump: the title, "\n", "d.m.yyyy h:m:s:" and two "\n".
void WriteDumpHeading(std::ostream& os, const CString& title, const SDumpTime& time);

// Writes the heading and the body into the file at `path`, replacing an
// earlier one. False, with the reason in `error`, when the file could not
// be opened or not every byte was written.
bool WriteDumpFile(const std::string& path, const CString& title, const SDumpTime& time,
                   const std::function<void(std::ostream&)>& body, std::string* error);

// The save dialog's filter for the dump: "Textfile (*.txt)|*.txt|All files
// (*.*)|*.*||" in the program's language.
CString DumpFileFilter();

// The settings value that remembers the folder of the last dump.
inline constexpr const char* kDumpFolderValue = "DumpFolder";
