/*
 * Checks the truss wizard's shape and infill inputs and reads length lists separated by blanks.
 * GetDimensions and CheckTrussShape branch on the same shape value, and both treat any value other
 * than 0 and 1 as the saddle. Each check returns the id of its first failing test, so the order of
 * the tests decides which message shows.
 */
#include "generator/TrussInput.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace
{
// Dimensions below this count as zero on the shape page, m.
constexpr double kLimit = 0.01;
} // namespace

void STrussShape::GetDimensions(double& span, double& first, double& second) const
{
    switch (shape)
    {
    case 0:
        span = L, first = h, second = h;
        break;
    case 1:
        span = L1, first = h1, second = h2;
        break;
    default:
        span = L2, first = ridge, second = end;
        break;
    }
}

UINT CheckTrussShape(const STrussShape& s, UINT* focus)
{
    auto fail = [focus](UINT id, UINT control)
    {
        if (focus)
            *focus = control;
        return id;
    };
    switch (s.shape)
    {
    case 0:
        if (s.h < kLimit)
            return fail(2645, 1370);
        if (s.L < kLimit)
            return fail(2646, 1369);
        break;
    case 1:
        if (s.h1 < 0.0)
            return fail(3476, 1371);
        if (s.h2 < 0.0)
            return fail(3476, 1372);
        // One trapezoid height may be zero, which gives a triangle, but not both; h1 = 0 with h2 =
        // 0.005 fails here with the focus on h1.
        if (s.h1 < kLimit && s.h2 < kLimit)
            return fail(2647, 1371);
        if (s.L1 < kLimit)
            return fail(2648, 1373);
        break;
    default:
        // This runs before the ridge-only test so that both heights being zero gets its own
        // message; a zero end height alone passes, but a negative one fails further down.
        if (s.ridge < kLimit && s.end < kLimit)
            return fail(2649, 1374);
        if (s.ridge < kLimit)
            return fail(2650, 1374);
        if (s.end < 0.0)
            return fail(3476, 1376);
        if (s.L2 < kLimit)
            return fail(2651, 1377);
        break;
    }
    return 0;
}

UINT CheckTrussInfill(const STrussShape& s, int pattern, UINT n, bool mirror)
{
    // This is stricter than kLimit: a trapezoid height of 0.005 next to a valid other height
    // passes the shape page, yet it does not count as zero here.
    auto zero = [](double v) { return v < DBL_EPSILON; };
    const bool saddleZero = s.shape == 2 && zero(s.end);
    const bool trapezoidZero = s.shape == 1 && (zero(s.h1) || zero(s.h2));
    if (n < 2)
        return 2652;
    if ((pattern == 5 || pattern == 6) && n % 2 != 0)
        return 2653;
    if (pattern == 4 && n < 4 && saddleZero)
        return 2654;
    if (n < 4 && saddleZero && (pattern == 0 || pattern == 5 || pattern == 6))
        return 2655;
    if (pattern == 3 && trapezoidZero)
        return 2656;
    if (pattern == 6 && s.shape == 1 && n < 4 && trapezoidZero)
        return 2657;
    // Two more that no generator can build: a K saddle without end height
    // needs a field with both heights, and the mirrored Warren truss needs
    // end posts to stand on.
    if (pattern == 1 && saddleZero && n < 3)
        return 3477;
    if (pattern == 3 && mirror && saddleZero)
        return 3477;
    if (pattern == 2)
        return 3477;
    return 0;
}

bool ReadLengthList(const CString& text, std::vector<double>& lengths)
{
    lengths.clear();
    std::string s = text.GetString();
    if (s.empty())
        return true;
    // The trailing blank ends the last value, so the blank test after from_chars holds for it as
    // well and s[pos] stays in range.
    s += ' ';
    // Commas become decimal points, so "8,5" reads as 8.5 and a comma can never separate two
    // values.
    for (char& c : s)
        if (c == ',')
            c = '.';
    size_t pos = 0;
    while (true)
    {
        while (pos < s.size() && s[pos] == ' ')
            ++pos;
        if (pos >= s.size())
            return true;
        size_t start = pos;
        // std::from_chars rejects a leading plus sign, so it is skipped; a minus sign is parsed
        // and then dropped by fabs.
        if (s[start] == '+')
            ++start;
        double value = 0.0;
        const auto result = std::from_chars(s.data() + start, s.data() + s.size(), value);
        // This rejects text with no number, out-of-range values and the infinities or NaN that
        // from_chars can read; values read before the failure stay in the list.
        if (result.ec != std::errc() || result.ptr == s.data() + start || !std::isfinite(value))
            return false;
        pos = static_cast<size_t>(result.ptr - s.data());
        if (s[pos] != ' ')
            return false;
        // Trace of "8,5  10": it becomes "8.5  10 " and yields 8.5 and 10, and magnitudes up to
        // DBL_EPSILON are dropped.
        if (std::fabs(value) > DBL_EPSILON)
            lengths.push_back(std::fabs(value));
        ++pos;
    }
}
