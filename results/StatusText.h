#pragma once
// The status texts of the analyses' results: for each kind of result the
// string-table id of the text of a status (0 where a status has no text),
// and the statuses of a member relation without a finite value (an
// unstable member), which every analysis reports under a code of its own.

#include "platform/core/Types.h"

// Statuses of an unstable member in the results without named status codes
// of their own.
inline constexpr int kSystem1StatusUnstableMember = 6;      // first-order system state
inline constexpr int kLoadCase1StatusUnstableMember = 7;    // first-order load case
inline constexpr int kSystem2StatusUnstableMember = 6;      // second-order system state
inline constexpr int kLoadCase2StatusUnstableMember = 8;    // second-order load case
inline constexpr int kLoadCase2linStatusUnstableMember = 8; // linearised second order
inline constexpr int kGroup1StatusUnstableMember = 6;       // group envelope, first order
inline constexpr int kGroup2StatusUnstableMember = 7;       // group envelope, second order

// The graphic view's kinds of group content: 1 load-case group, 2 its
// entry, 3 superposition group, 4 its entry; each has its own copy of the
// group texts.
UINT SystemR1StatusTextId(int status);
UINT LoadCaseR1StatusTextId(int status);
UINT LoadCaseR2StatusTextId(int status);
UINT LoadCaseR2linStatusTextId(int status);
UINT StabilityStatusTextId(int status);
UINT DynamicStatusTextId(int status);
UINT GroupR1StatusTextId(int status, int content);
UINT GroupR2linStatusTextId(int status, int content);
