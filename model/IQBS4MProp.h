#pragma once
// The BS4 design input of a member; it carries only its stamp.

#include "model/VTimeStamp.h"

class IQBS4MProp
{
public:
    virtual ~IQBS4MProp() = default;
    virtual const CVTimeStamp& GetStamp() const = 0;
};
