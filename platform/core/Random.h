#pragma once
// The program's own pseudo-random generator in place of the Windows
// runtime's rand(): the same linear congruential step
//     x = x * 214013 + 2531011 (mod 2^32), result (x >> 16) & 0x7FFF,
// so results lie in 0 … TK_RAND_MAX (32767) and every run gives the same
// sequence. The state starts at 1; each thread has its own state, as with
// the Windows runtime.

#include "platform/core/Types.h"

inline constexpr int TK_RAND_MAX = 32767;

// Next number in 0 … 32767.
int TkRand();
// Restarts the sequence from `seed`.
void TkSrand(UINT seed);

// A generator of the same sequence with a state of its own: code that needs
// numbers repeatable from a fixed seed draws them here and leaves the
// sequence of TkRand where it is.
class CTkRandom
{
public:
    explicit CTkRandom(UINT seed) : m_state(seed) {}
    // Next number in 0 … 32767.
    int Next();

private:
    DWORD m_state;
};
