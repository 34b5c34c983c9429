#pragma once
// Whether the analysis results a member design reads are numbers at all. A
// value that is NaN or infinite means the analysis gave nothing usable for
// the member, whatever the standard: every design refuses such results with
// its own status before it computes anything from them.

#include <cstddef>
#include <initializer_list>
#include <limits>

class IQMemberR1;
class IQMemberR2;
class IQSPMemberR1;
class IQSPMemberR2;

// The finiteness tests run over every value a design stores, so they are
// inline and take no branch per value: v * 0 is 0 for every finite v and NaN
// for an infinite one or one that is no number, so a sum of such products
// stays 0 exactly while every value is finite.

// The sum of each of `values` times 0: 0 when every value is finite, NaN
// otherwise. Adding such sums tests a long list of values in one pass; the
// values are laid out straight, with no list to copy.
template <class... Values> constexpr double ZeroIfFinite(Values... values)
{
    return (0.0 + ... + (values * 0.0));
}

// Every value of `values` is finite. Two sums take the values in pairs, so
// that the compiler can form both products and sums in one instruction.
inline bool AllFinite(std::initializer_list<double> values)
{
    const double* v = values.begin();
    const std::size_t n = values.size();
    double even = 0.0, odd = 0.0;
    std::size_t i = 0;
    for (; i + 1 < n; i += 2)
    {
        even += v[i] * 0.0;
        odd += v[i + 1] * 0.0;
    }
    if (i < n)
        even += v[i] * 0.0;
    return even + odd == 0.0;
}

// Every value of `values` is finite and greater than zero: what a resistance,
// a strength or anything a utilisation is divided by must be for the ratio to
// mean anything. A resistance that overflowed to infinity or underflowed to
// zero would otherwise give a ratio of 0 that reads as held. Both comparisons
// are false for a value that is no number.
inline bool AllPositiveFinite(std::initializer_list<double> values)
{
    bool ok = true;
    for (double v : values)
        ok &= (v > 0.0) & (v <= std::numeric_limits<double>::max());
    return ok;
}

// A load case's member result: x, N, Q, M and w of every sample and the
// member's extremes of N, Q, M and w are finite (a missing sample counts as
// not finite).
bool MemberResultFinite(const IQMemberR1& forces);
bool MemberResultFinite(const IQMemberR2& forces);

// A member's envelope: x and every extreme with its simultaneous values at
// each sample, and the member-wide ones, are finite. The envelope's
// governing samples must be known.
bool MemberResultFinite(const IQSPMemberR1& envelope);
bool MemberResultFinite(const IQSPMemberR2& envelope);
