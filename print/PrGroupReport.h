#pragma once
// The group section of the report: for every load-case group and
// superposition group chosen in the print options a boxed title with its
// kind, then its blocks in a fixed order (summary of the superposition
// rule; first-order envelope tables and pictures; linearised second-order
// envelope tables and pictures; design pages and design picture). The
// section finds the groups again by name, prints one line with the status
// text where an envelope is not valid, and stops the printout when a block
// returns false.
//
// The envelope tables of both orders are one table engine (the block
// tables of print/PrReportTable.h) driven by the constants of each family:
// member forces, member deformations, support reactions and node
// displacements, each led by one of its three quantities.

#include <functional>
#include <vector>

#include "platform/core/String.h"

class CPrDoc;
class CPrLangTable;
class CPrintOptions;
class CSystem;
class CLCGroup;
class CSPGroup;
class IQSystem;
class IQSPGroupR1;
class IQSPGroupR2;

// One group of the selection: exactly one of the two is set.
struct SGroupRef
{
    CLCGroup* lcGroup = nullptr;
    CSPGroup* spGroup = nullptr;
};

// The blocks of one group; each returns false to stop the printout. An
// empty function counts as done.
struct SGroupBlocks
{
    using Block = std::function<bool(const SGroupRef&)>;
    Block summary;
    std::function<bool(IQSPGroupR1*)> results1;
    Block graphics1;
    std::function<bool(IQSPGroupR2*, IQSystem*)> results2;
    Block graphics2;
    Block design, designGraphic;
};

// The selection's groups that still exist under their names, load-case
// groups first, each list in the selection's order: the group at the
// stored index when it bears the name, else the first group of that name.
std::vector<SGroupRef> FindSelectedGroups(const CPrintOptions& options, const CSystem& system);

// The title of a group: the group text, its name and its kind in brackets.
CString GroupTitle(const SGroupRef& group, const CPrLangTable& texts);

// True when the section is complete (also when nothing is selected); false
// after the out-of-memory message or when a block returned false.
bool PrintGroupSectionBlocks(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, CSystem& system,
                             const SGroupBlocks& blocks);

// The superposition rule of a group as small tables: the group's own, then
// those of the groups it contains, each group once.
bool PrintGroupSummary(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, const SGroupRef& group);

// The envelope tables of first order and of linearised second order.
bool PrintGroupResults1(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQSystem* system,
                        IQSPGroupR1* results);
bool PrintGroupResults2(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQSystem* system,
                        IQSPGroupR2* results);

// --- parts exposed for the tests ---------------------------------------------------

// One table of the summary.
struct SSummaryRow
{
    double factor = 0.0;
    double favourable = 0.0; // the favourable factor of a load-case-group entry
    bool twoFactors = false; // the entry has a favourable factor of its own
    bool alternating = false;
    CString name;
    CString kind;
};
struct SSummaryTable
{
    CString title;
    int rule = 0;
    std::vector<SSummaryRow> rows;
};
// The tables of a group's summary in printing order: depth first, each group
// once.
std::vector<SSummaryTable> CollectGroupSummary(const SGroupRef& group, const CPrLangTable& texts);
// The factor cell of a summary row: "1.350 x", "±1.350 x", or with two
// different factors "1.350/1.000 x".
CString SummaryFactorText(const SSummaryRow& row);
// The connector of a summary row after the first, by the rule.
CString SummaryConnector(int rule, const CPrLangTable& texts);

// Number texts of the envelope tables: a magnitude below 2^-23 prints as 0;
// "%.3f" when 0.1 <= |v| < upper or v is 0, else `exponent`.
CString FormatEnvelopeValue(double value, double upper, const char* exponent);

// The title of an envelope member table with its qualifiers, built as a
// list: " ( " + only + " " + the qualifiers joined by ", " + " )".
CString EnvelopeMemberTitle(const CPrintOptions& options, const CPrLangTable& texts, const char* infix,
                            const char* headKey, const char* quantityKey);

// --- envelope diagram pages ----------------------------------------------------------

// The pictures of a group's diagram page, by number, in printing order: 1
// the support reactions alone (only when reactions are chosen and no result
// picture), 2 N, 3 Q and 4 M at the extremes of N, 5 Q, 6 N and 7 M at the
// extremes of Q, 8 M, 9 N and 10 Q at the extremes of M, 11 w. An
// associated picture needs its leading one.
std::vector<int> GroupDiagramPictures(const CPrintOptions& options);

// The reaction components still to be shown on the result pictures: each
// chosen component rides on one picture, in the order H, V, M; with more
// components than pictures the first picture takes the six extremes.
struct SReactionFlags
{
    bool h = false, v = false, m = false, compact = false;
};
SReactionFlags GroupReactionFlags(const CPrintOptions& options, int pictures);
// What the next picture shows, and the flags it uses up: 0 nothing, 1 the
// six extremes, 2 the N group (H), 3 the Q group (V), 4 the M group.
int TakeReactions(SReactionFlags& flags);
// The components named in a caption, by the flags as they stand: the shown
// one first, then "with" and the two others; empty when none is left.
CString ReactionComponentList(const SReactionFlags& flags, const CPrLangTable& texts);

// The largest magnitude of two envelope values (slots of the sample
// getters) over every member of an envelope: the members' own extremes, or
// with `everySample` the values at every sample.
double EnvelopeLargestMagnitude(IQSPGroupR1* results, int members, int slotA, int slotB, bool everySample);
double EnvelopeLargestMagnitude(IQSPGroupR2* results, int members, int slotA, int slotB, bool everySample);

#include "results/IQSPResults.h"
// The slots of the envelope getters, named after them: kSlotGetMaxN ...
#define TK_SLOT_ENUM_PUBLIC(name, index) kSlot##name = (index),
enum EEnvelopeSlot : int
{
    TK_SP_SAMPLE_GETTERS(TK_SLOT_ENUM_PUBLIC)
};
#undef TK_SLOT_ENUM_PUBLIC
