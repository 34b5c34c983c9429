/*
 * One thread_local generator per thread behind TkRand and TkSrand, plus the linear congruential
 * step that CTkRandom uses.
 */
#include "platform/core/Random.h"

namespace
{
// Starting the state at 1 makes an unseeded thread give the same sequence as after TkSrand(1).
thread_local CTkRandom g_generator(1);
}

int CTkRandom::Next()
{
    // DWORD arithmetic wraps, which makes the step mod 2^32. From state 1: 1*214013+2531011 =
    // 2745024, and 2745024 >> 16 = 41, so the first result is 41.
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFFu);
}

int TkRand() { return g_generator.Next(); }

// Assigning a fresh generator resets only this thread's state; other threads keep their own
// sequences.
void TkSrand(UINT seed) { g_generator = CTkRandom(seed); }
