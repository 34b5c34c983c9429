#pragma once
// The superposition groups a structure names for its designs (the
// serviceability combinations, the totals): an index, -1 for none. An index
// that names no group counts as none.

class IQSPMemberR1;
class IQSystem;

// Member `member`'s envelope in the results of the structure's group
// `index`: null when none is chosen, the index names no group, or the group's
// results are not valid or hold no entry for the member.
const IQSPMemberR1* ChosenGroupEnvelope(IQSystem& system, int index, int member);

// Whether the structure's group `index` is chosen, holds entries and has
// results that could not be formed (an entry's load case refused its loads,
// for one): its envelope is missing, yet a check on it applies, so a design
// must not pass as if it had been made.
bool ChosenGroupFailed(IQSystem& system, int index);
