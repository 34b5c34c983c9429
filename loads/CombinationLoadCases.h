#pragma once
// Turns a list of load-case combinations into load cases: a new excluding
// permanent load-case group whose results are the envelope over the
// combinations, with one load case per non-empty combination carrying the
// loads of all its load cases, unscaled.

#include "loads/Combinations.h"
#include "platform/core/String.h"

class CLCGroup;
class CSystem;

// The name of the group made from the combinations of `groupName`.
CString CombinationGroupName(const CString& groupName);

// `name` itself when no load-case or superposition group of the structure
// has it, else `name` followed by " (2)", " (3)", … whichever is free first.
CString UniqueGroupName(const CSystem& system, const CString& name);

// Appends the group (permanent, excluding, class index 0, psi 1.0) to the
// structure and returns it. Load case k (1-based, empty combinations skipped)
// is named "k, A+B+…" after the load cases of its combination.
CLCGroup* MakeCombinationLoadCases(CSystem& system, const CCombinationList& combinations, const CString& name);
