#pragma once
// Whether the analysis results a member design reads are numbers at all. A
// value that is NaN or infinite means the analysis gave nothing usable for
// the member, whatever the standard: every design refuses such results with
// its own status before it computes anything from them.

#include <algorithm>
#include <initializer_list>

class IQMemberR1;
class IQMemberR2;
class IQSPMemberR1;
class IQSPMemberR2;

// Every value of `values` is finite.
bool AllFinite(std::initializer_list<double> values);

// Every value of `values` is finite and greater than zero: what a resistance,
// a strength or anything a utilisation is divided by must be for the ratio to
// mean anything. A resistance that overflowed to infinity or underflowed to
// zero would otherwise give a ratio of 0 that reads as held.
bool AllPositiveFinite(std::initializer_list<double> values);

// Many values of one design folded into one number, in straight code
// without a branch per value, for one AllPositiveFinite({fold}) to judge
// them all at once (a check that needs no more than the verdict "all are"):
// FoldPositiveFinite(v...) is the smallest value plus the sum of every value
// times zero, which stays 0 while every value is finite and turns NaN as
// soon as one is not, so it is a finite number greater than zero exactly
// when every value is. A value that need only be finite (printed, but
// dividing nothing) adds FoldFinite(v...), which is 0 while every value is
// finite and NaN otherwise.
template <class... Values> double FoldFinite(double first, Values... rest)
{
    double zero = first * 0.0;
    ((zero += rest * 0.0), ...);
    return zero;
}

template <class... Values> double FoldPositiveFinite(double first, Values... rest)
{
    double smallest = first;
    ((smallest = std::min(smallest, static_cast<double>(rest))), ...);
    return smallest + FoldFinite(first, rest...);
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
