#pragma once
// Whether the analysis results a member design reads are numbers at all. A
// value that is NaN or infinite means the analysis gave nothing usable for
// the member, whatever the standard: every design refuses such results with
// its own status before it computes anything from them.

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
