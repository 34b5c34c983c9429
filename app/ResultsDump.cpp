/*
 * Writes a text dump file: a heading made of the title, converted to Windows-1252, and a
 * timestamp, then whatever the caller's body function streams. The timestamp comes from a
 * process-wide clock that tests can replace through SetDumpClock. WriteDumpFile reports open and
 * write failures through its error string.
 */
#include "app/ResultsDump.h"

#include "platform/core/Codepage.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/StringTable.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>

namespace {

SDumpTime LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts months from 0 and years from 1900, hence the corrections.
    return SDumpTime{tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

DumpClock& Clock()
{
    static DumpClock clock = LocalNow;
    return clock;
}

} // namespace

CString DumpFileFilter()
{
    return LoadResString(3048, "Textfile (*.txt)|*.txt|All files (*.*)|*.*||");
}

const DumpClock& GetDumpClock()
{
    return Clock();
}

void SetDumpClock(DumpClock clock)
{
    Clock() = clock ? std::move(clock) : DumpClock(LocalNow);
}

void WriteDumpHeading(std::ostream& os, const CString& title, const SDumpTime& t)
{
    os << Utf8ToCp1252(title.ToStdString(), '?') << "\n";
    os << t.day << "." << t.month << "." << t.year << " ";
    // The fields are written without zero padding, and the time ends with a colon.
    os << t.hour << ":" << t.minute << ":" << t.second << ":" << "\n\n";
}

bool WriteDumpFile(const std::string& path, const CString& title, const SDumpTime& time,
                   const std::function<void(std::ostream&)>& body, std::string* error)
{
    // Binary mode keeps each "\n" a single byte on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.imbue(PersonNumberLocale());
    if (!out)
    {
        if (error)
            *error = std::strerror(errno);
        return false;
    }
    WriteDumpHeading(out, title, time);
    if (body)
        body(out);
    // Closing flushes the buffer, so a write error shows in fail() only after close.
    out.flush();
    out.close();
    if (out.fail())
    {
        if (error)
            *error = "write error";
        return false;
    }
    return true;
}
