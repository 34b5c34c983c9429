#pragma once
// Formatting and parsing of numbers in the C locale, whatever locale the
// process or Qt has set: "%.2f" of 3.5 is "3.50" on a German desktop too, and
// "2.5" parses as two and a half. Every number the program writes or reads in
// code goes through these functions (CString::Format uses them as well).

#include <cstdarg>
#include <locale>
#include <string>

#include "platform/core/Types.h"

// Switches the calling thread to the C locale for its lifetime and restores
// the previous thread locale afterwards. Never touches the global locale.
class CCLocaleScope
{
public:
    CCLocaleScope();
    ~CCLocaleScope();
    CCLocaleScope(const CCLocaleScope&) = delete;
    CCLocaleScope& operator=(const CCLocaleScope&) = delete;

private:
    void* m_previous;
};

// printf formatting in the C locale ("%.3f", "%5d", "%.2e" with a two-digit
// exponent, "%g") for text a person reads: the screen, the report, the
// dumps, the protocols, csv files. A floating-point value that rounds to
// zero at the precision shown is written as zero is, without its minus
// sign: "%.3f" of -0.0001 gives "0.000", "%g" of -0.0 gives "0", "%6.2f" of
// -0.001 gives "  0.00", "%+.1f" of -0.01 gives "+0.0"; -0.0006 at 3
// decimals stays "-0.001". Everything else is exactly printf's text.
// CString::Format formats through here.
std::string FormatCLocale(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatCLocaleV(const char* format, va_list args);

// printf formatting in the C locale exactly as printf writes it, a negative
// zero with its sign: for file formats whose bytes another program reads
// (the export file of the concrete-beam program).
std::string FormatCLocaleExact(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatCLocaleExactV(const char* format, va_list args);

// A value as FormatCLocale("%*.*f", width, decimals, value) writes it: a
// value which rounds to zero at that precision is shown without a sign. A
// width pads on the left with blanks as printf does.
std::string FormatFixedUnsignedZero(double value, int decimals, int width = 0);

// The classic ("C") locale whose number output follows FormatCLocale's rule:
// a floating-point value that rounds to zero at the stream's precision is
// written without its minus sign. For streams of text a person reads (the
// text dumps, the ultimate-load report): stream.imbue(PersonNumberLocale()).
std::locale PersonNumberLocale();

// strtod/atof in the C locale. Reads optional leading white space, a sign,
// digits with at most one '.', and an optional exponent, and stops at the
// first character that does not belong to the number ("300 Träger" gives 300,
// "2,5e2" gives 2 - callers that accept ',' replace it by '.' first). Hex
// numbers, "inf" and "nan" are not numbers here. `end` (optional) receives
// the first character not read; with no number it is `text` and the result 0.
double StringToDouble(const char* text, const char** end = nullptr);
double AtoF(const char* text);

// strtol/strtoul with the 32-bit widths of the Windows runtime. StringToULong
// accepts a leading '-' and negates modulo 2^32 ("-1" gives 4294967295);
// values out of range give LONG_MIN/LONG_MAX resp. 4294967295 and set
// `overflow` (optional). `end` as for StringToDouble.
LONG StringToLong(const char* text, const char** end = nullptr, int base = 10, bool* overflow = nullptr);
DWORD StringToULong(const char* text, const char** end = nullptr, int base = 10, bool* overflow = nullptr);

// True when the whole text (leading and trailing white space allowed) is one
// finite decimal number as StringToDouble reads it; `value` is set then.
bool ParseDoubleExact(const char* text, double& value);
