/*
 * Formats numbers with printf and parses them, both in the C locale whatever the process locale
 * is. Formatting runs printf while CCLocaleScope holds the C locale for the calling thread. When
 * that text has a minus sign, FormatCLocaleV walks the format again one conversion at a time
 * (PrintForPerson) and reprints any floating-point conversion whose text is a signed zero with a
 * positive zero. If PrintForPerson cannot take the format apart, printf's whole text is kept.
 * CPersonNumPut applies the same zero rule to streams. The parsers scan the accepted characters
 * themselves and pass only that part to strtod_l, or saturate integers to 32-bit limits.
 */
#include "platform/core/NumberFormat.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>
#include <locale.h>
#include <sstream>
#include <sys/types.h>
#include <vector>

namespace
{
locale_t CLocale()
{
    // Created on the first call and shared by every later caller; C++ makes the static's
    // initialisation happen once even across threads.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsSpaceC(char c)
{
    // The C locale's isspace set, checked by hand so the current locale plays no part.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // 99 is above any base up to 36, so every other character ends a digit loop.
    return 99;
}

// Reads sign and digits of an integer; returns the magnitude saturated at
// UINT64_MAX. `p` is advanced past what was read; `any` tells whether digits
// were found.
std::uint64_t ReadMagnitude(const char*& p, int& base, bool& negative, bool& any, bool& overflow)
{
    while (IsSpaceC(*p))
        ++p;
    negative = false;
    if (*p == '+' || *p == '-')
        negative = (*p++ == '-');
    // "0x" counts as a prefix only when a hex digit follows. With base 0, "0xg" therefore reads as
    // octal "0" and stops at the 'x'.
    if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16)
    {
        p += 2;
        base = 16;
    }
    else if (base == 0)
        base = (p[0] == '0') ? 8 : 10;
    std::uint64_t value = 0;
    any = false;
    overflow = false;
    for (; DigitValue(*p) < base; ++p)
    {
        any = true;
        const std::uint64_t digit = static_cast<std::uint64_t>(DigitValue(*p));
        // value*base+digit stays within UINT64_MAX exactly when value <= (max-digit)/base. For
        // "18446744073709551616": value 1844674407370955161 with digit 6 exceeds
        // 1844674407370955160, so overflow is set. Later digits are still consumed, so `p` ends
        // after the whole number.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / static_cast<std::uint64_t>(base))
            overflow = true;
        else
            value = value * static_cast<std::uint64_t>(base) + digit;
    }
    return value;
}
} // namespace

// uselocale returns the thread's previous locale, which the destructor puts back.
CCLocaleScope::CCLocaleScope() : m_previous(uselocale(CLocale())) {}

CCLocaleScope::~CCLocaleScope() { uselocale(static_cast<locale_t>(m_previous)); }

namespace
{
// printf's text of the whole format in the C locale.
std::string PrintfCLocale(const char* format, va_list args)
{
    char buffer[256];
    // A va_list can be walked only once, so each vsnprintf pass gets its own copy and the caller's
    // `args` stays unread. When 256 bytes are too few, n is the full length and the text is
    // printed again into n+1 bytes.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    // A negative result means printf failed; the text is then empty.
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    va_copy(copy, args);
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    return std::string(big.data(), static_cast<size_t>(n));
}

// printf's text of one conversion `spec` (no '*') with its argument.
template <typename T>
std::string PrintOne(const std::string& spec, T value)
{
    char buffer[128];
    // `spec` holds exactly one conversion, so the single argument matches it.
    const int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), spec.c_str(), value);
    return std::string(big.data(), static_cast<size_t>(n));
}

// Whether the text of one number shows a value that rounds to zero with a
// minus sign: a '-' and no digit but 0 before the exponent ("-0", "-0.000",
// "  -0.00", "-0.0e+00", "-0x0p+0"); "-nan" and "-inf" are no zero.
bool IsNegativeZeroText(const std::string& text)
{
    const size_t minus = text.find('-');
    if (minus == std::string::npos)
        return false;
    bool digit = false;
    // Only the text after the first '-' is checked. A digit other than 0 or any letter (as in
    // "-nan") means no zero.
    for (size_t i = minus + 1; i < text.size(); ++i)
    {
        const char c = text[i];
        // The exponent is not looked at, so "-0.0e+00" counts as zero.
        if (c == 'e' || c == 'E' || c == 'p' || c == 'P')
            break;
        if (c == '0')
            digit = true;
        else if (c != '.' && c != 'x' && c != 'X' && c != ' ')
            return false;
    }
    // At least one '0' is needed, so a lone "-" is no zero.
    return digit;
}

// The format conversion by conversion, each floating-point one with the
// rule of FormatCLocale. False for what it does not take apart (positional
// arguments, %n, %m); the caller keeps printf's text then.
bool PrintForPerson(const char* format, va_list args, std::string& out)
{
    // Any '$', even in literal text, makes it give up.
    if (std::strchr(format, '$') != nullptr)
        return false;
    out.clear();
    const char* p = format;
    while (*p != '\0')
    {
        const char* percent = std::strchr(p, '%');
        if (percent == nullptr)
        {
            out += p;
            break;
        }
        out.append(p, percent);
        p = percent + 1;
        if (*p == '%')
        {
            out += '%';
            ++p;
            continue;
        }
        std::string spec = "%";
        while (*p != '\0' && std::strchr("-+ #0'I", *p) != nullptr)
            spec += *p++;
        if (*p == '*')
        {
            // A '*' width is read from the arguments and written into `spec` as digits, because
            // PrintOne passes one argument only. A negative width becomes the '-' flag, as in
            // printf, and long long keeps -INT_MIN from overflowing. A width of 0 is left out.
            long long width = va_arg(args, int);
            ++p;
            if (width < 0)
            {
                spec += '-';
                width = -width;
            }
            if (width > 0)
                spec += std::to_string(width);
        }
        else
            while (IsDigit(*p))
                spec += *p++;
        if (*p == '.')
        {
            ++p;
            if (*p == '*')
            {
                const int precision = va_arg(args, int);
                ++p;
                // A negative '*' precision is dropped, since printf treats it as though none were
                // given.
                if (precision >= 0)
                    spec += "." + std::to_string(precision);
            }
            else
            {
                // "%.f" keeps the bare '.', which printf reads as precision 0.
                spec += '.';
                while (IsDigit(*p))
                    spec += *p++;
            }
        }
        std::string length;
        while (*p != '\0' && std::strchr("hlLqjzZt", *p) != nullptr)
            length += *p++;
        const char conversion = *p;
        if (conversion == '\0')
            return false;
        ++p;
        spec += length;
        spec += conversion;
        // Each case reads the argument with the type the length modifier gives printf. Otherwise
        // every later argument would be read from the wrong place.
        switch (conversion)
        {
        case 'd':
        case 'i':
            if (length == "l")
                out += PrintOne(spec, va_arg(args, long));
            else if (length == "ll" || length == "q")
                out += PrintOne(spec, va_arg(args, long long));
            else if (length == "j")
                out += PrintOne(spec, va_arg(args, intmax_t));
            else if (length == "z" || length == "Z")
                out += PrintOne(spec, va_arg(args, ssize_t));
            else if (length == "t")
                out += PrintOne(spec, va_arg(args, ptrdiff_t));
            else
                out += PrintOne(spec, va_arg(args, int));
            break;
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            if (length == "l")
                out += PrintOne(spec, va_arg(args, unsigned long));
            else if (length == "ll" || length == "q")
                out += PrintOne(spec, va_arg(args, unsigned long long));
            else if (length == "j")
                out += PrintOne(spec, va_arg(args, uintmax_t));
            else if (length == "z" || length == "Z")
                out += PrintOne(spec, va_arg(args, size_t));
            else if (length == "t")
                out += PrintOne(spec, va_arg(args, ptrdiff_t));
            else
                out += PrintOne(spec, va_arg(args, unsigned));
            break;
        case 'c':
            if (length == "l")
                out += PrintOne(spec, va_arg(args, wint_t));
            else
                out += PrintOne(spec, va_arg(args, int));
            break;
        case 's':
            if (length == "l")
                out += PrintOne(spec, va_arg(args, const wchar_t*));
            else
                out += PrintOne(spec, va_arg(args, const char*));
            break;
        case 'p':
            out += PrintOne(spec, va_arg(args, void*));
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            // The reprint uses the same spec, so width and flags stay the same. With "%+6.2f",
            // -0.001 gives " -0.00", which is reprinted as " +0.00".
            if (length == "L")
            {
                std::string text = PrintOne(spec, va_arg(args, long double));
                out += IsNegativeZeroText(text) ? PrintOne(spec, 0.0L) : text;
            }
            else
            {
                std::string text = PrintOne(spec, va_arg(args, double));
                out += IsNegativeZeroText(text) ? PrintOne(spec, 0.0) : text;
            }
            break;
        // %n, %m and unknown conversions end the walk; the caller then keeps printf's text.
        default:
            return false;
        }
    }
    return true;
}

// A num_put that writes a floating-point value which rounds to zero at the
// stream's precision as zero is written.
class CPersonNumPut : public std::num_put<char>
{
protected:
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, double value) const override
    {
        return std::num_put<char>::do_put(out, stream, fill, RoundsToSignedZero(stream, value) ? 0.0 : value);
    }
    iter_type do_put(iter_type out, std::ios_base& stream, char fill, long double value) const override
    {
        // A long double is judged by its value converted to double.
        return std::num_put<char>::do_put(out, stream, fill,
                                          RoundsToSignedZero(stream, static_cast<double>(value)) ? 0.0L : value);
    }

private:
    static bool RoundsToSignedZero(const std::ios_base& stream, double value)
    {
        // Only values with the sign bit set can print as a negative zero, and NaN is excluded.
        if (!std::signbit(value) || std::isnan(value))
            return false;
        // The probe copies the flags and precision but not the width. With fixed and precision 2,
        // -0.001 probes as "-0.00", so 0.0 is written as "0.00".
        std::ostringstream probe;
        probe.imbue(std::locale::classic());
        probe.flags(stream.flags());
        probe.precision(stream.precision());
        probe << value;
        return IsNegativeZeroText(probe.str());
    }
};
} // namespace

std::string FormatCLocaleExactV(const char* format, va_list args)
{
    // A null format gives an empty string.
    if (format == nullptr)
        return std::string();
    CCLocaleScope scope;
    return PrintfCLocale(format, args);
}

std::string FormatCLocaleExact(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = FormatCLocaleExactV(format, args);
    va_end(args);
    return s;
}

std::string FormatCLocaleV(const char* format, va_list args)
{
    if (format == nullptr)
        return std::string();
    CCLocaleScope scope;
    // The scope also covers PrintForPerson's snprintf calls below.
    std::string text = PrintfCLocale(format, args);
    // Without a minus sign there is nothing to mend.
    if (text.find('-') == std::string::npos)
        return text;
    std::string mended;
    va_list copy;
    // The copy is what PrintForPerson consumes.
    va_copy(copy, args);
    const bool done = PrintForPerson(format, copy, mended);
    va_end(copy);
    return done ? mended : text;
}

std::string FormatCLocale(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = FormatCLocaleV(format, args);
    va_end(args);
    return s;
}

std::string FormatFixedUnsignedZero(double value, int decimals, int width)
{
    // Width and precision go through '*'. Value -0.004 with 2 decimals and width 6 gives "  0.00".
    return FormatCLocale("%*.*f", width, decimals, value);
}

std::locale PersonNumberLocale()
{
    // A facet made with new and the default reference count is owned and deleted by the locale.
    // The locale is built once.
    static const std::locale locale(std::locale::classic(), new CPersonNumPut);
    return locale;
}

double StringToDouble(const char* text, const char** end)
{
    // `end` points at `text` first, so every early return leaves it there.
    if (end)
        *end = text;
    if (text == nullptr)
        return 0.0;
    const char* p = text;
    while (IsSpaceC(*p))
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    bool digits = false;
    while (IsDigit(*p))
    {
        ++p;
        digits = true;
    }
    if (*p == '.')
    {
        ++p;
        while (IsDigit(*p))
        {
            ++p;
            digits = true;
        }
    }
    // No digit on either side of the '.' ("-.", "+x") means no number: the result is 0 and `end`
    // stays at `text`.
    if (!digits)
        return 0.0;
    // The exponent is taken only when a digit follows. "2e" and "2e+" read as 2 with `end` at the
    // 'e'.
    if (*p == 'e' || *p == 'E')
    {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (IsDigit(*q))
        {
            while (IsDigit(*q))
                ++q;
            p = q;
        }
    }
    // Only the accepted part goes to strtod, so its own extensions (hex,
    // inf, nan) never apply.
    const std::string number(start, p);
    // An out-of-range value such as "1e999" gives strtod's infinity, which ParseDoubleExact
    // rejects.
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    if (end)
        *end = p;
    return value;
}

double AtoF(const char* text) { return StringToDouble(text); }

LONG StringToLong(const char* text, const char** end, int base, bool* overflow)
{
    if (end)
        *end = text;
    if (overflow)
        *overflow = false;
    // An invalid base or null text gives 0 with `end` left at `text`.
    if (text == nullptr || base < 0 || base == 1 || base > 36)
        return 0;
    const char* p = text;
    bool negative = false, any = false, over = false;
    const std::uint64_t magnitude = ReadMagnitude(p, base, negative, any, over);
    // Skipped white space and sign are not counted as read when no digit follows.
    if (!any)
        return 0;
    if (end)
        *end = p;
    // A negative limit of 2^31 lets "-2147483648" give the minimum without overflow.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    if (over || magnitude > limit)
    {
        if (overflow)
            *overflow = true;
        return negative ? std::numeric_limits<LONG>::min() : std::numeric_limits<LONG>::max();
    }
    // The magnitude is negated as a 64-bit value, so 2147483648 becomes -2147483648 before the
    // cast.
    return negative ? static_cast<LONG>(-static_cast<std::int64_t>(magnitude)) : static_cast<LONG>(magnitude);
}

DWORD StringToULong(const char* text, const char** end, int base, bool* overflow)
{
    if (end)
        *end = text;
    if (overflow)
        *overflow = false;
    if (text == nullptr || base < 0 || base == 1 || base > 36)
        return 0;
    const char* p = text;
    bool negative = false, any = false, over = false;
    const std::uint64_t magnitude = ReadMagnitude(p, base, negative, any, over);
    if (!any)
        return 0;
    if (end)
        *end = p;
    // The range is checked on the magnitude before negation. "-4294967296" overflows to
    // 4294967295, while "-1" becomes 0u-1 = 4294967295.
    if (over || magnitude > 0xFFFFFFFFull)
    {
        if (overflow)
            *overflow = true;
        return 0xFFFFFFFFu;
    }
    const DWORD value = static_cast<DWORD>(magnitude);
    return negative ? static_cast<DWORD>(0u - value) : value;
}

bool ParseDoubleExact(const char* text, double& value)
{
    if (text == nullptr)
        return false;
    const char* end = nullptr;
    const double v = StringToDouble(text, &end);
    // No number at the start means failure, and `value` is left unchanged.
    if (end == text)
        return false;
    while (IsSpaceC(*end))
        ++end;
    // Anything after the trailing white space ("2.5x") or a non-finite result fails, and `value`
    // is left unchanged.
    if (*end != '\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
