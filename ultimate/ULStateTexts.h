#pragma once
// How an ultimate-load run ended, as its windows say it: the start checks
// that refuse a run and the end texts of a finished, cancelled or paused
// run. The end texts are German in every language; the start checks of the
// sheet's results page come from the string table, those of the
// stand-alone dialog are German as well. `order` is 1 or 2; codes are the
// result states of that order.

#include "platform/core/Types.h"

// Failed start check of the results page: the string id, 0 when the state
// is no start check.
UINT ULStartCheckStringId(int order, int state);
// The same for the stand-alone dialog: its German text, null when none.
const char* ULDialogStartCheckText(int order, int state);
// True when the state's start-check text goes into both orders' texts (the
// material safety factor).
bool ULStartCheckSharesText(int order, int state);

// End text of the results page; null leaves the text as it was.
const char* ULPageEndText(int order, int state);
// End text of the stand-alone dialog; null leaves the text as it was.
const char* ULDialogEndText(int order, int state);
