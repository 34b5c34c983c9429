/*
 * Enforces the 0 to 2 range by throwing an invalid-argument exception.
 */
#include "model/SupportRestraintKind.h"

#include "platform/core/Exception.h"

void CheckRestraintKind(SupportRestraintKind kind)
{
    if (!IsValidRestraintKind(kind))
        AfxThrowInvalidArgException();
}
