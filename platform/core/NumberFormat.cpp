#include "platform/core/NumberFormat.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <vector>

namespace
{
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsSpaceC(char c)
{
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
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / static_cast<std::uint64_t>(base))
            overflow = true;
        else
            value = value * static_cast<std::uint64_t>(base) + digit;
    }
    return value;
}
} // namespace

CCLocaleScope::CCLocaleScope() : m_previous(uselocale(CLocale())) {}

CCLocaleScope::~CCLocaleScope() { uselocale(static_cast<locale_t>(m_previous)); }

std::string FormatCLocaleV(const char* format, va_list args)
{
    if (format == nullptr)
        return std::string();
    CCLocaleScope scope;
    char buffer[256];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n < 0)
        return std::string();
    if (static_cast<size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), static_cast<size_t>(n));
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
    std::string text = FormatCLocale("%*.*f", width, decimals, value);
    // Decide on the digits printf wrote, so the rounding is exactly the
    // one that is shown.
    const size_t minus = text.find('-');
    if (minus == std::string::npos)
        return text;
    const size_t rest = text.find_first_not_of("0.", minus + 1);
    if (rest != std::string::npos || minus + 1 == text.size())
        return text;
    // Keep the field width: the sign's place becomes a blank when the
    // number filled its field, otherwise the sign goes.
    if (static_cast<int>(text.size()) <= width)
        text[minus] = ' ';
    else
        text.erase(minus, 1);
    return text;
}

double StringToDouble(const char* text, const char** end)
{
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
    if (!digits)
        return 0.0;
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
    if (text == nullptr || base < 0 || base == 1 || base > 36)
        return 0;
    const char* p = text;
    bool negative = false, any = false, over = false;
    const std::uint64_t magnitude = ReadMagnitude(p, base, negative, any, over);
    if (!any)
        return 0;
    if (end)
        *end = p;
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    if (over || magnitude > limit)
    {
        if (overflow)
            *overflow = true;
        return negative ? std::numeric_limits<LONG>::min() : std::numeric_limits<LONG>::max();
    }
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
    if (end == text)
        return false;
    while (IsSpaceC(*end))
        ++end;
    if (*end != '\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
