#pragma once
// Load-duration classes and k_mod of the Eurocode 5 design (EN 1995-1-1
// 2.3.1.2, Table 3.1 for solid timber and glulam).
//
// The load-duration class index: 0 permanent, 1 long-term, 2 medium-term,
// 3 short-term, 4 instantaneous, 5 short-term/instantaneous. A combination
// takes the largest index among the groups of its load cases, so 5 outranks
// 4 although its k_mod (1.0) is lower than that of 4 (1.1): the safe side.

#include "platform/core/String.h"

class IQSPMemberR1;

class CEC5LoadDuration
{
public:
    // k_mod by index and service class; service classes other than 3 count
    // as 1/2; an index outside 0 … 5 gives 0.5.
    static double GetKmod(int index, int serviceClass);
    // "ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz";
    // any other index "k.A.".
    static CString GetKLEDName(int index);
    // The index of the combination that produced extreme `extreme` at
    // envelope sample `sample` of member `memberIndex` (the largest index of
    // the groups of its load cases; 0 for none or a missing sample). The
    // query is made with the sample's own index, so that nested
    // superposition groups resolve their combination at that sample.
    static int GetCombinationKLED(const IQSPMemberR1& results, int memberIndex, int extreme, int sample);
};
