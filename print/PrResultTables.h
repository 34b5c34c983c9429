#pragma once
// The result tables of one load case in the report: first order, second
// order and second order linearised about fixed axial forces (member
// values at chosen points, support reactions, node displacements), the
// eigenfrequencies and the buckling eigenvalues. Which tables and which
// points are printed follows the print options; member and node
// displacements print in mm and mrad. Results that are not valid print the
// block's heading and one line with the status text.
//
// Every function returns true when the report may go on (also when nothing
// was printed) and false after the out-of-memory message, or when the mode
// picture it was given returned false.

#include <functional>
#include <vector>

#include "platform/core/Collections.h"
#include "platform/core/String.h"

class CPrDoc;
class CPrLangTable;
class CPrintOptions;
class IQLoadCase;
class IQSystem;

bool PrintLoadCaseResults1(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase);
bool PrintLoadCaseResults2(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase);
bool PrintLoadCaseResults2Lin(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase);

// The picture of mode k (counted from 0) of a load case.
using ModePicture = std::function<bool(int mode)>;
bool PrintLoadCaseResultsDyn(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase,
                             const ModePicture& picture);
bool PrintLoadCaseResultsStab(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase,
                              const ModePicture& picture);

// --- parts exposed for the tests ---------------------------------------------------

// The title of a member table: the quantities ("Internal forces and
// deformations "), the table's text, then "( only ... )" with the
// restrictions that apply. `infix` is "LFST1", "LFST2" or "LFST2LIN".
CString MemberTableTitle(const CPrintOptions& options, const CPrLangTable& texts, const char* infix);

// The sample positions listed for one member, in ascending x: all samples,
// or the two ends and the positions of the extremes `extremes` (indexes of
// GetExtremePosition), each once. Equal x keep the order of arrival.
struct SMemberSampleAccess
{
    std::function<POSITION()> head;
    std::function<POSITION()> tail;
    std::function<POSITION(POSITION&)> next; // returns the position it was given and moves on
    std::function<POSITION(int k)> extreme;
    std::function<double(POSITION)> x;
};
std::vector<POSITION> ListMemberSamples(const SMemberSampleAccess& member, bool allPoints, bool nodeValues, bool minMax,
                                        const std::vector<int>& extremes);

// The name of the source of the axial forces of the linearised results, or
// the text of "PR_LF_HDL_ERG2LINNOSRC" when the stored indexes name nothing
// in `system`; empty when no source is set.
CString LinearisedSourceName(IQSystem* system, const CPrLangTable& texts);
