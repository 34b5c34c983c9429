#pragma once
// Long calculations run on the UI thread. While one runs, the window stays
// alive through PumpCalculationMessages (called from the progress observers),
// Escape asks the calculation to stop, and every command that could change the
// structure is disabled: update handlers ask IsCalculationRunning().

#include "platform/core/UiServices.h"

// Marks a calculation as running for its lifetime (nestable) and clears a
// stale cancel request when the outermost one starts.
class CCalculationGuard
{
public:
    CCalculationGuard();
    ~CCalculationGuard();
    CCalculationGuard(const CCalculationGuard&) = delete;
    CCalculationGuard& operator=(const CCalculationGuard&) = delete;
};

bool IsCalculationRunning();

// Handles the pending events once and returns at once. Returns false when the
// application is quitting (the calculation should stop). Escape seen while
// pumping sets the cancel request (IsCalculationCancelled).
bool PumpCalculationMessages();
bool IsCalculationCancelled();
