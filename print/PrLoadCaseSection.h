#pragma once
// The load-case section of the report: a section title, then for every
// load case chosen in the print options a boxed title and the load case's
// blocks in a fixed order (loads; first-order, second-order and linearised
// tables, each with its pictures; stability; eigenfrequencies; design and
// its picture). The blocks decide themselves what they print; the section
// orders them, finds the load cases again by name and breaks pages before
// its titles.

#include <functional>
#include <vector>

#include "platform/core/String.h"

class CPrDoc;
class CPrLangTable;
class CPrintOptions;
class CSystem;
class CLoadCase;

// The blocks of one load case; each returns false to stop the printout. An
// empty function counts as done.
struct SLoadCaseBlocks
{
    using Block = std::function<bool(CLoadCase*)>;
    Block loads;
    Block results1, graphics1;
    Block results2, graphics2;
    Block results2Lin, graphics2Lin;
    Block stability;
    Block dynamics;
    Block design, designGraphic;
};

// A load case of the selection found in the structure.
struct SSelectedLoadCase
{
    CString name;
    int group = 0;
    int loadCase = 0;
};

// The selection's load cases that still exist under their names
// (CPrintOptions::IsLoadCaseSelectionName), in the selection's order; the
// stored indexes are not trusted.
std::vector<SSelectedLoadCase> FindSelectedLoadCases(const CPrintOptions& options, const CSystem& system);

// True when the section is complete (also when nothing is selected); false
// after the out-of-memory message or when a block returned false.
bool PrintLoadCaseSectionBlocks(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, CSystem& system,
                                const SLoadCaseBlocks& blocks);
