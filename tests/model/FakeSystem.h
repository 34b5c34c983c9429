#pragma once
// A structure stand-in that counts change notifications and renews a stamp
// on each, as the structure container does.

#include "model/IQSystem.h"
#include "model/VTimeStamp.h"

class CFakeSystem : public IQSystem
{
public:
    void SetModified() override
    {
        ++m_modifiedCount;
        m_stamp.Touch();
    }
    int GetModifiedCount() const { return m_modifiedCount; }
    const CVTimeStamp& GetTimeStamp() const { return m_stamp; }

private:
    int m_modifiedCount = 0;
    CVTimeStamp m_stamp;
};
