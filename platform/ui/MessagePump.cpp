/*
 * Tracks running calculations with one nesting counter; pumping and cancel queries go straight to
 * the UI services.
 */
#include "platform/ui/MessagePump.h"

namespace
{
int g_running = 0;
}

CCalculationGuard::CCalculationGuard()
{
    if (g_running++ == 0)
        GetUiServices().ResetCancelRequest();
}

CCalculationGuard::~CCalculationGuard()
{
    --g_running;
}

bool IsCalculationRunning()
{
    return g_running > 0;
}

bool PumpCalculationMessages()
{
    return GetUiServices().PumpMessages();
}

bool IsCalculationCancelled()
{
    return GetUiServices().IsCancelRequested();
}
