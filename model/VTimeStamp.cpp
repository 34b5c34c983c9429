#include "model/VTimeStamp.h"

namespace
{
// The modification counter; stamps are taken on the UI thread only.
DWORD g_modificationCounter = 0;
}

CVTimeStamp::CVTimeStamp()
{
    Touch();
}

void CVTimeStamp::Touch()
{
    g_modificationCounter = NextNumber(g_modificationCounter);
    m_stamp = g_modificationCounter;
}

CVTimeStamp& CVTimeStamp::Assign(const CVTimeStamp& other)
{
    m_stamp = other.m_stamp;
    return *this;
}
