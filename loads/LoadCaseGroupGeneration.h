#pragma once
// Generation of the superposition groups a design standard asks for, from
// three lists of load-case groups: permanent [G], variable [Q] and
// accidental [A] actions, each entry with its rule, combination values and
// load-duration class, and one of ten design situations.
//
// The load-case groups of the lists are created, or updated when a group of
// the same name and kind exists (a group of another kind with that name is
// left alone). Then one of four generators builds the superposition groups;
// their names come from the string table of the current language.
//
// The Eurocode generator lists every subset of accompanying variable actions
// for the timber combinations, n x 2^(n-1) groups for n variable groups, so
// the number of groups is counted first and a generation of more than
// kMaxGeneratedGroups groups is refused (message 2669) before anything
// changes. A generation of many groups shows its progress through the UI
// services and stops when the user cancels (Escape, or the progress
// window's button); the structure is then as it was before, save that the
// load-case groups it touched carry new stamps.

#include <vector>

#include "platform/core/String.h"

class CSystem;

// One group of the generator's lists (the name without its kind's prefix).
struct CGeneratorGroupEntry
{
    CString name;
    int rule = 0;  // 0 additive, 1 excluding
    double psi0 = 1.0;
    double psi1 = 1.0;
    double psi2 = 1.0;
    int kled = 0;  // load-duration class minus one, 0 … 5
};

struct CSuperpositionInput
{
    std::vector<CGeneratorGroupEntry> permanent;
    std::vector<CGeneratorGroupEntry> variable;
    std::vector<CGeneratorGroupEntry> accidental;
    // 0 … 9; which generator serves which value: GeneratorOfSituation.
    int situation = 9;
};

inline constexpr double kMaxGeneratedGroups = 65536.0;

enum class ESuperpositionGenerator
{
    A,        // 2
    B,        // 4, 5, 6, 8: global safety
    C,        // 0, 1, 3, 7: partial factors
    Eurocode  // 9
};
// Situations outside 0 … 9 are served by C, as 0, 1, 3 and 7 are.
ESuperpositionGenerator GeneratorOfSituation(int situation);

// The number of superposition groups the generation makes.
double CountGeneratedGroups(const CSuperpositionInput& input);

// Creates or updates the load-case groups of one list (type 0, 1, 2) and
// returns, per entry, the index of its group.
std::vector<int> PrepareLoadCaseGroups(CSystem& system, const std::vector<CGeneratorGroupEntry>& list, int type);

// The whole generation: refuses above the bound (message 2669, false,
// nothing changed); otherwise removes every superposition group of the
// structure, prepares the three lists and runs the situation's generator.
// False also when the user cancelled it, with nothing changed.
bool GenerateLoadCaseGroups(CSystem& system, const CSuperpositionInput& input);

// The four generators on prepared index lists (what GenerateLoadCaseGroups
// calls; they append to the structure's superposition groups).
void GenerateSuperpositionA(CSystem& system, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a);
void GenerateSuperpositionB(CSystem& system, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a);
void GenerateSuperpositionC(CSystem& system, int situation, const std::vector<int>& g, const std::vector<int>& q,
                            const std::vector<int>& a);
// The combination values are those of the variable groups (which the
// preparation took from the list).
void GenerateSuperpositionEurocode(CSystem& system, const std::vector<int>& g, const std::vector<int>& q,
                                   const std::vector<int>& a);
