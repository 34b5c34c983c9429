#include "platform/core/Random.h"

namespace
{
thread_local DWORD g_state = 1;
}

int TkRand()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void TkSrand(UINT seed) { g_state = seed; }
