#pragma once
// The BS4 design record embedded in every member: a stamp and nothing else.

#include "model/IQBS4MProp.h"

class CBS4MProp : public IQBS4MProp
{
public:
    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Called when a structure is copied; the record holds no values to copy.
    void CopyFrom(const IQBS4MProp&) {}

private:
    CVTimeStamp m_stamp;
};
