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
