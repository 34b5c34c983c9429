#pragma once
// Restraint of one degree of freedom (X, Z, PhiY) of a support, or coupling
// of one degree of freedom of a linkage.

#include "platform/core/Types.h"

using SupportRestraintKind = LONG;

inline constexpr SupportRestraintKind kRestraintFree = 0;     // free / released
inline constexpr SupportRestraintKind kRestraintFixed = 1;    // fixed / rigid coupling
inline constexpr SupportRestraintKind kRestraintElastic = 2;  // the spring value applies

inline bool IsValidRestraintKind(SupportRestraintKind kind)
{
    return kind >= kRestraintFree && kind <= kRestraintElastic;
}

// Throws the invalid-argument exception for a kind other than 0, 1, 2.
void CheckRestraintKind(SupportRestraintKind kind);
