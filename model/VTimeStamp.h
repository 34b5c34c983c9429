#pragma once
// Validity stamp of the change-propagation scheme. Every owner of data carries
// one and renews it on every change; everything computed from that data
// records the owner's stamp and is current exactly while the two are equal.
// Numbers come from one process-wide unsigned 32-bit counter that starts at 0
// and wraps from 4294967295 to 0, so the first stamp handed out is 1.

#include "platform/core/Types.h"

class CVTimeStamp
{
public:
    // Takes a new number.
    CVTimeStamp();
    CVTimeStamp(const CVTimeStamp& other) = default;
    CVTimeStamp& operator=(const CVTimeStamp& other) = default;
    virtual ~CVTimeStamp() = default;

    // Advances the process-wide counter and takes its new value.
    void Touch();
    // Copies the other stamp's number.
    CVTimeStamp& Assign(const CVTimeStamp& other);
    bool IsEqual(const CVTimeStamp& other) const { return m_stamp == other.m_stamp; }

    DWORD GetNumber() const { return m_stamp; }

    // The number that follows n on the counter (wraps to 0 after the largest).
    static DWORD NextNumber(DWORD n) { return n == 0xFFFFFFFFu ? 0u : n + 1u; }

private:
    DWORD m_stamp = 0;
};
