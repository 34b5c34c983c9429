/*
 * Prints the report section for superposition and load-case groups chosen in the print options.
 * The section finds the chosen groups, prints a section title and one title per group, then runs
 * caller-supplied blocks for each group: summary, first-order and second-order results and
 * graphics, then design. When an order's result is not valid, a status line replaces its tables.
 * Summary tables come from a walk of nested groups. Envelope tables read either order through one
 * set of accessors, and constant family and lead records drive their columns. Memory failures are
 * caught as std::bad_alloc and reported through ReportOutOfMemory.
 */
#include "print/PrGroupReport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "document/PrintOptions.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "platform/core/UiServices.h"
#include "print/PrDoc.h"
#include "print/PrReportTable.h"
#include "print/PrResultTables.h"
#include "print/PrintTexts.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "results/StatusText.h"

namespace
{
constexpr double kZeroBelow = 1.1920928955078125e-07; // 2^-23
// When the space left on the page is below this, a new page starts before the section title; the
// next constant does the same for each group title.
constexpr int kSectionTitleBreak = 450;
constexpr int kGroupTitleBreak = 280;
constexpr UINT kNameFormat = kReportFormatBoxTitle | prdt::NoPrefix;

// Looks up a print text by its key in the report's language table.
CString Text(const CPrLangTable& texts, const char* key) { return texts.GetPrintText(CString(key)); }

// Joins three key parts: ("PR_TBL_", "ULST1", "_H_FNT") gives "PR_TBL_ULST1_H_FNT".
CString Key(const char* prefix, const char* infix, const char* suffix)
{
    CString key(prefix);
    key += infix;
    key += suffix;
    return key;
}

// A group without a name prints as empty text.
CString NameOf(const CString* name) { return name == nullptr ? CString() : *name; }

// Types 0, 1 and 2 give " [G]", " [Q]" and " [A]"; any other type gives " [?]".
CString LCGroupKind(const IQLCGroup* group)
{
    switch (group->GetType())
    {
    case 0: return CString(" [G]");
    case 1: return CString(" [Q]");
    case 2: return CString(" [A]");
    default: return CString(" [?]");
    }
}

// Letters follow type flags 0, 1 and 2 in that order: flags 0 and 2 give " [GA]", and no flags
// give " []".
CString SPGroupLetters(const IQSPGroup* group)
{
    CString letters(" [");
    if (group->GetTypeFlag(0))
        letters += "G";
    if (group->GetTypeFlag(1))
        letters += "Q";
    if (group->GetTypeFlag(2))
        letters += "A";
    letters += "]";
    return letters;
}

// --- the section ---------------------------------------------------------------------

struct SSectionStyle
{
    // Pointers only; MakeSectionStyle hands every object to the document with AddGdiObject.
    const CPrPen* heavy = nullptr;
    const CPrFont* section = nullptr;
    const CPrFont* group = nullptr;
    const CPrPen* light = nullptr;
    const CPrFont* line = nullptr;
};

// Each pen and font is passed to AddGdiObject right after it is created, before the next
// allocation can throw.
SSectionStyle MakeSectionStyle(CPrDoc& doc)
{
    SSectionStyle style;
    auto* heavy = new CPrPen(0, 2, RGB(0, 0, 0));
    doc.AddGdiObject(heavy);
    auto* section = new CPrFont(CString("Arial"), 40, 700);
    doc.AddGdiObject(section);
    auto* group = new CPrFont(CString("Arial"), 35, 700);
    doc.AddGdiObject(group);
    auto* light = new CPrPen(0, 1, RGB(0, 0, 0));
    doc.AddGdiObject(light);
    auto* line = new CPrFont(CString("Arial"), 25, 400);
    doc.AddGdiObject(line);
    style.heavy = heavy;
    style.section = section;
    style.group = group;
    style.light = light;
    style.line = line;
    return style;
}

// Section and group titles print only when at least one of these outputs is chosen.
bool AnyGroupOutput(const CPrintOptions& o)
{
    return o.m_bSPRule || o.m_bSPMemberResults || o.m_bSPReactions || o.m_bSPNodeDisplacements || o.m_bSPDesign ||
           o.m_bSPGraphic;
}

// An envelope that is not valid gets its status line only when one of these outputs would have
// printed it.
bool AnyEnvelopeOutput(const CPrintOptions& o)
{
    return o.m_bSPMemberResults || o.m_bSPReactions || o.m_bSPNodeDisplacements || o.m_bSPGraphic;
}

// An empty block counts as success; otherwise the block's result decides whether printing goes on.
bool Run(const SGroupBlocks::Block& block, const SGroupRef& group) { return !block || block(group); }

// The heading of an order and one line with the status text, in the
// report's language, of an envelope that is not valid, so that its tables
// do not vanish without a word.
void AddInvalidEnvelope(CPrDoc& doc, const CPrLangTable& texts, const SSectionStyle& style, const char* headingKey,
                        UINT textId, int status)
{
    // The heading breaks the page below 240 left, as envelope tables do, so the status line stands
    // where the tables would have.
    const SReportStyle report = MakeReportStyle(doc);
    AddReportHeading(doc, Text(texts, headingKey), report, 240);
    AddReportLine(doc, ReportStatusText(texts, textId, status), 20, 30, kReportFormatLeft, style.line);
}

// The stored index is tried first, when it is in range and the name still matches. Otherwise the
// first group with that name wins, and -1 means none. Example: stored 3 with group 3 renamed leads
// to a search of all groups.
template <class Group>
int FindByName(const CString& name, int stored, int count, Group* (*at)(const CSystem&, int), const CSystem& system)
{
    if (stored >= 0 && stored < count && NameOf(at(system, stored)->GetName()) == name)
        return stored;
    for (int i = 0; i < count; ++i)
        if (NameOf(at(system, i)->GetName()) == name)
            return i;
    return -1;
}
} // namespace

// Load-case groups come first, then superposition groups, each in option-list order. Entries whose
// name matches no group are dropped, and a name listed twice is found twice. Each result has
// exactly one non-null pointer.
std::vector<SGroupRef> FindSelectedGroups(const CPrintOptions& options, const CSystem& system)
{
    std::vector<SGroupRef> found;
    const int lcCount = static_cast<int>(system.GetLCGroupCount());
    for (POSITION p = options.m_listLCG.GetHeadPosition(); p != nullptr;)
    {
        const CPrintOptions::SLCG_INDEX& entry = options.m_listLCG.GetNext(p);
        const int i = FindByName<CLCGroup>(entry.strName, entry.nIndex, lcCount,
                                           [](const CSystem& s, int k) { return s.GetLCGroupAt(k); }, system);
        if (i >= 0)
            found.push_back({system.GetLCGroupAt(i), nullptr});
    }
    const int spCount = static_cast<int>(system.GetSPGroupCount());
    for (POSITION p = options.m_listSP.GetHeadPosition(); p != nullptr;)
    {
        const CPrintOptions::SSP_INDEX& entry = options.m_listSP.GetNext(p);
        const int i = FindByName<CSPGroup>(entry.strName, entry.nIndex, spCount,
                                           [](const CSystem& s, int k) { return s.GetSPGroupAt(k); }, system);
        if (i >= 0)
            found.push_back({nullptr, system.GetSPGroupAt(i)});
    }
    return found;
}

// The load-case group is used when set; otherwise the superposition group must be non-null.
CString GroupTitle(const SGroupRef& group, const CPrLangTable& texts)
{
    if (group.lcGroup != nullptr)
        return Text(texts, "PR_UL_LCGT") + NameOf(group.lcGroup->GetName()) + LCGroupKind(group.lcGroup);
    return Text(texts, "PR_UL_SPGT") + NameOf(group.spGroup->GetName()) + SPGroupLetters(group.spGroup);
}

// A false return means a block or a memory report asked printing to stop. The caller's blocks
// print nothing here themselves; this function only decides their order and which ones run.
bool PrintGroupSectionBlocks(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, CSystem& system,
                             const SGroupBlocks& blocks)
{
    CWaitCursor wait;
    SSectionStyle style;
    std::vector<SGroupRef> selected;
    const bool titles = AnyGroupOutput(options);
    try
    {
        style = MakeSectionStyle(doc);
        selected = FindSelectedGroups(options, system);
        // No group found: nothing is printed, not even the section title.
        if (selected.empty())
            return true;
        if (titles)
        {
            if (doc.RemainingHeight() < kSectionTitleBreak)
                doc.NewPage();
            // On an empty page the title stands at the top, else 7 mm below the last line.
            const int gap = doc.RemainingHeight() == doc.GetAreaHeight() ? 0 : 70;
            auto frame = std::make_unique<CBTxtFrame>();
            // Full area width with heavy lines above and below only; gap is the y offset below the
            // current line.
            frame->SetRect(0, gap, doc.GetAreaWidth(), 80);
            frame->m_border.SetPens(nullptr, style.heavy, nullptr, style.heavy);
            frame->m_text.SetText(Text(texts, "PR_SEC_UL"));
            frame->m_text.SetFormat(kReportFormatBoxTitle);
            frame->m_text.SetFont(style.section);
            doc.AddFrame(frame.release());
            doc.NewLine();
        }
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }

    for (const SGroupRef& group : selected)
    {
        // Passed to the status-text lookups so that load-case and superposition groups get their
        // own wording.
        const int content = group.lcGroup != nullptr ? 1 : 3;
        try
        {
            if (titles)
            {
                if (doc.RemainingHeight() < kGroupTitleBreak)
                    doc.NewPage();
                auto frame = std::make_unique<CBTxtFrame>();
                // The group title is inset 30 on each side and boxed by light lines on all four
                // edges.
                frame->SetRect(30, 40, doc.GetAreaWidth() - 60, 50);
                frame->m_border.SetPens(style.light, style.light, style.light, style.light);
                frame->m_text.SetText(GroupTitle(group, texts));
                frame->m_text.SetFormat(kNameFormat);
                frame->m_text.SetFont(style.group);
                doc.AddFrame(frame.release());
                doc.NewLine();
            }
        }
        catch (const std::bad_alloc&)
        {
            return ReportOutOfMemory(texts);
        }

        // The summary block runs for every group, before any order's results.
        if (!Run(blocks.summary, group))
            return false;
        if (options.m_bSPFirstOrder)
        {
            IQSPGroupR1* r1 = group.lcGroup != nullptr ? group.lcGroup->GetR1() : group.spGroup->GetR1();
            // Status 0 is a valid envelope: results first, then graphics. A group with no
            // first-order result prints nothing for this order.
            if (r1 != nullptr && r1->GetStatus() == 0)
            {
                if ((blocks.results1 && !blocks.results1(r1)) || !Run(blocks.graphics1, group))
                    return false;
            }
            else if (r1 != nullptr && AnyEnvelopeOutput(options))
            {
                try
                {
                    AddInvalidEnvelope(doc, texts, style, "PR_UL_HDL_ERG1T", GroupR1StatusTextId(r1->GetStatus(), content),
                                       r1->GetStatus());
                }
                catch (const std::bad_alloc&)
                {
                    return ReportOutOfMemory(texts);
                }
            }
        }
        if (options.m_bSPSecondOrderLin)
        {
            IQSPGroupR2* r2 = group.lcGroup != nullptr ? group.lcGroup->GetR2() : group.spGroup->GetR2();
            // The group's own system goes to the second-order block along with its results.
            IQSystem* owner = group.lcGroup != nullptr ? static_cast<IQSystem*>(group.lcGroup->GetSystemPtr())
                                                       : static_cast<IQSystem*>(group.spGroup->GetSystemPtr());
            if (r2 != nullptr && r2->GetStatus() == 0)
            {
                if ((blocks.results2 && !blocks.results2(r2, owner)) || !Run(blocks.graphics2, group))
                    return false;
            }
            else if (r2 != nullptr && AnyEnvelopeOutput(options))
            {
                try
                {
                    AddInvalidEnvelope(doc, texts, style, "PR_UL_HDL_ERG2LINT",
                                       GroupR2linStatusTextId(r2->GetStatus(), content), r2->GetStatus());
                }
                catch (const std::bad_alloc&)
                {
                    return ReportOutOfMemory(texts);
                }
            }
        }
        // Design blocks run for every group, whatever the result orders printed.
        if (!Run(blocks.design, group) || !Run(blocks.designGraphic, group))
            return false;
    }
    return true;
}

// --- summary -------------------------------------------------------------------------

namespace
{
// Walks a group and its nested groups depth first and yields one summary table per group, parent
// before children. The seen flags, indexed by position in the system's group lists, keep a group
// nested several times to a single table.
struct SSummaryWalk
{
    const CPrLangTable& texts;
    const IQSystem* system;
    std::vector<bool> lcSeen;
    std::vector<bool> spSeen;
    std::vector<SSummaryTable> tables;

    // Finds a group by pointer identity; -1 when the system does not list it.
    static int IndexOf(const IQSystem* system, const IQLCGroup* group)
    {
        for (UINT i = 0; i < system->GetLCGroupCount(); ++i)
            if (const_cast<IQSystem*>(system)->GetLCGroup(static_cast<int>(i)) == group)
                return static_cast<int>(i);
        return -1;
    }
    static int IndexOf(const IQSystem* system, const IQSPGroup* group)
    {
        for (UINT i = 0; i < system->GetSPGroupCount(); ++i)
            if (const_cast<IQSystem*>(system)->GetSPGroup(static_cast<int>(i)) == group)
                return static_cast<int>(i);
        return -1;
    }
    // Marks the group; false when it was marked already.
    template <class Group>
    static bool Mark(std::vector<bool>& seen, int i)
    {
        if (i < 0)
            return true; // a group outside the structure's lists is listed but cannot be marked
        if (seen[static_cast<size_t>(i)])
            return false;
        seen[static_cast<size_t>(i)] = true;
        return true;
    }

    // One row per load case, named "group/case". Null load cases are skipped.
    void Collect(IQLCGroup* group)
    {
        if (group == nullptr || !Mark<IQLCGroup>(lcSeen, IndexOf(system, group)))
            return;
        SSummaryTable table;
        table.title = Text(texts, "PR_TBL_ULVS_LCGT") + NameOf(group->GetName()) + LCGroupKind(group);
        table.rule = group->GetSuperpositionRule();
        for (int i = 0; i < group->GetLoadCaseCount(); ++i)
        {
            IQLoadCase* lc = group->GetLoadCase(i);
            if (lc == nullptr)
                continue;
            SSummaryRow row;
            row.factor = lc->GetFactor();
            row.alternating = lc->IsAlternating();
            row.name = NameOf(group->GetName()) + "/" + lc->GetName();
            table.rows.push_back(row);
        }
        tables.push_back(std::move(table));
    }

    // Rows list nested superposition groups first, then load-case groups. Load-case rows carry
    // both factors and show two only when they differ. The table is pushed before recursing, so
    // nested tables follow their parent.
    void Collect(IQSPGroup* group)
    {
        if (group == nullptr || !Mark<IQSPGroup>(spSeen, IndexOf(system, group)))
            return;
        SSummaryTable table;
        table.title = Text(texts, "PR_TBL_ULVS_SPGT") + NameOf(group->GetName()) + SPGroupLetters(group);
        table.rule = group->GetSuperpositionRule();
        for (int i = 0; i < group->GetSPGEntryCount(); ++i)
        {
            IQSPGEntry* entry = group->GetSPGEntry(i);
            IQSPGroup* nested = entry == nullptr ? nullptr : entry->GetSPGroup();
            if (nested == nullptr)
                continue;
            SSummaryRow row;
            row.factor = entry->GetFactor();
            row.name = NameOf(nested->GetName());
            row.kind = SPGroupLetters(nested);
            table.rows.push_back(row);
        }
        for (int i = 0; i < group->GetLCGEntryCount(); ++i)
        {
            IQLCGEntry* entry = group->GetLCGEntry(i);
            IQLCGroup* nested = entry == nullptr ? nullptr : entry->GetLCGroup();
            if (nested == nullptr)
                continue;
            SSummaryRow row;
            row.factor = entry->GetFactor1();
            row.favourable = entry->GetFactor2();
            row.twoFactors = entry->GetFactor2() != entry->GetFactor1();
            row.name = NameOf(nested->GetName());
            table.rows.push_back(row);
        }
        tables.push_back(std::move(table));
        for (int i = 0; i < group->GetSPGEntryCount(); ++i)
            if (IQSPGEntry* entry = group->GetSPGEntry(i))
                Collect(entry->GetSPGroup());
        for (int i = 0; i < group->GetLCGEntryCount(); ++i)
            if (IQLCGEntry* entry = group->GetLCGEntry(i))
                Collect(entry->GetLCGroup());
    }
};

// 1.35 gives "1.350", 0 gives "0.000", 0.05 gives "5.0e-02", and 2500 gives "2.5e+03".
CString FactorNumber(double factor)
{
    const double magnitude = std::fabs(factor);
    if (factor == 0.0 || (magnitude >= 0.1 && magnitude < 1000.0))
        return CString::Formatted("%.3f", factor);
    return CString::Formatted("%.1e", factor);
}

// The four column widths sum to this table width: 70 + 100 + 70 + 300 = 540.
constexpr int kSummaryWidth = 540;
constexpr int kSummaryColumns[4] = {70, 100, 70, 300};

// Tables are printed in bands of n side by side. A band is printed in strips: titles for tables
// that still have rows, a line break, then up to rowsThatFit rows of each. When no table in the
// band has rows left, the next band starts. A table without rows prints nothing, not even its
// title.
bool PrintSummaryTables(CPrDoc& doc, const CPrLangTable& texts, std::vector<SSummaryTable>& tables)
{
    try
    {
        auto* pen = new CPrPen(0, 2, RGB(0, 0, 0));
        doc.AddGdiObject(pen);
        auto* titleFont = new CPrFont(CString("Arial"), 25, 700);
        doc.AddGdiObject(titleFont);
        auto* cellFont = new CPrFont(CString("Arial"), 25, 400);
        doc.AddGdiObject(cellFont);

        const int width = doc.RemainingWidth();
        // Area width 1900 fits (1900 - 50) / 550 = 3 tables. The gap is then (1900 - 60 - 1620) /
        // 2 = 110, at most 300.
        const int fit = std::max(1, (width - 50) / (kSummaryWidth + 10));
        const int n = std::min(fit, static_cast<int>(tables.size()));
        const int gap = n < 2 ? 0 : std::min(300, (width - 60 - n * kSummaryWidth) / (n - 1));
        std::vector<int> printed(tables.size(), 0);

        for (size_t band = 0; band < tables.size(); band += static_cast<size_t>(n))
        {
            const size_t end = std::min(tables.size(), band + static_cast<size_t>(n));
            while (true)
            {
                if (doc.RemainingHeight() < 155)
                    doc.NewPage();
                // At least one row per table and page, however low the print area.
                const int rowsThatFit = std::max(1, (doc.RemainingHeight() - 95) / 30);
                // Titles; a column whose table has ended stays empty.
                bool placed = false;
                int pending = 0; // width passed over since the last frame on the line
                for (size_t t = band; t < end; ++t)
                {
                    // A frame's x is its gap from the frame before it on the line. pending adds
                    // the offset and width of columns skipped since, so later tables keep their
                    // columns: table 2 after an ended table 1 gets gap + 30 + 540.
                    const int x = (t == band ? 30 : gap) + pending;
                    if (printed[t] >= static_cast<int>(tables[t].rows.size()))
                    {
                        pending = x + kSummaryWidth;
                        continue;
                    }
                    auto* title = new CBTxtFrame();
                    title->SetRect(x, 15, kSummaryWidth, 50);
                    title->m_border.SetPens(pen, pen, pen, pen);
                    title->m_text.SetText(tables[t].title);
                    title->m_text.SetFormat(kNameFormat);
                    title->m_text.SetFont(titleFont);
                    doc.AddFrame(title);
                    placed = true;
                    pending = 0;
                }
                // No title placed means every table of the band has ended.
                if (!placed)
                    break;
                doc.NewLine();
                pending = 0;
                for (size_t t = band; t < end; ++t)
                {
                    SSummaryTable& table = tables[t];
                    const int x = (t == band ? 30 : gap) + pending;
                    const int left = static_cast<int>(table.rows.size()) - printed[t];
                    if (left <= 0)
                    {
                        pending = x + kSummaryWidth;
                        continue;
                    }
                    const int rows = std::min(left, rowsThatFit);
                    auto body = std::make_unique<CTableFrame>(rows, 4);
                    for (int r = 0; r < rows; ++r)
                        body->SetRowHeight(r, 30);
                    for (int c = 0; c < 4; ++c)
                        body->SetColumnWidth(c, kSummaryColumns[c]);
                    body->SetX(x);
                    body->SetY(0);
                    for (int r = 0; r < rows; ++r)
                    {
                        const int index = printed[t] + r;
                        const SSummaryRow& row = table.rows[static_cast<size_t>(index)];
                        for (int c = 0; c < 4; ++c)
                        {
                            auto* cell = new CBTxtFrame();
                            // Outer lines only: left on column 0, right on column 3, bottom on the
                            // strip's last row. The top comes from the title box's bottom edge.
                            cell->m_border.SetPens(c == 0 ? pen : nullptr, nullptr, c == 3 ? pen : nullptr,
                                                   r == rows - 1 ? pen : nullptr);
                            cell->m_text.SetFont(cellFont);
                            switch (c)
                            {
                            case 0:
                                // A table's first row has no connector; each later row, also at
                                // the top of a new strip, begins with the rule's word.
                                if (index > 0)
                                    cell->m_text.SetText(SummaryConnector(table.rule, texts));
                                cell->m_text.SetFormat(kReportFormatCentre);
                                break;
                            case 1:
                                cell->m_text.SetText(SummaryFactorText(row));
                                cell->m_text.SetFormat(kReportFormatRight);
                                // The text part's width is a right inset, so the factor ends 10
                                // before the cell edge; SetX(10) below is a left inset for the
                                // name.
                                cell->m_text.SetWidth(10);
                                break;
                            case 2:
                                cell->m_text.SetText(row.kind);
                                cell->m_text.SetFormat(kReportFormatCentre);
                                break;
                            default:
                                cell->m_text.SetText(row.name);
                                cell->m_text.SetFormat(prdt::SingleLine | prdt::VCenter | prdt::NoPrefix);
                                cell->m_text.SetX(10);
                                break;
                            }
                            body->SetCell(r, c, cell);
                        }
                    }
                    // printed records progress, so the next strip on a new page goes on with the
                    // following row.
                    printed[t] += rows;
                    doc.AddFrame(body.release());
                    pending = 0;
                }
                doc.NewLine();
            }
        }
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }
}
} // namespace

std::vector<SSummaryTable> CollectGroupSummary(const SGroupRef& group, const CPrLangTable& texts)
{
    const IQSystem* system = group.lcGroup != nullptr ? static_cast<const IQSystem*>(group.lcGroup->GetSystemPtr())
                                                      : static_cast<const IQSystem*>(group.spGroup->GetSystemPtr());
    // The seen vectors match the system's group counts, which IndexOf's indices stay below.
    SSummaryWalk walk{texts, system, std::vector<bool>(system->GetLCGroupCount(), false),
                      std::vector<bool>(system->GetSPGroupCount(), false), {}};
    if (group.lcGroup != nullptr)
        walk.Collect(static_cast<IQLCGroup*>(group.lcGroup));
    else
        walk.Collect(static_cast<IQSPGroup*>(group.spGroup));
    return std::move(walk.tables);
}

CString SummaryFactorText(const SSummaryRow& row)
{
    CString text;
    // Alternating factors get a plus-minus sign: 1.5 gives "±1.500 x"; factors 1.35 and 1.0 give
    // "1.350/1.000 x".
    if (row.alternating)
        text += "\xC2\xB1"; // ±
    text += FactorNumber(row.factor);
    if (row.twoFactors)
    {
        text += "/";
        text += FactorNumber(row.favourable);
    }
    text += " x";
    return text;
}

CString SummaryConnector(int rule, const CPrLangTable& texts)
{
    // Rules 0 and 1 have their own words; any other rule gets the third.
    switch (rule)
    {
    case 0: return Text(texts, "PR_TBL_ULVS_UT");
    case 1: return Text(texts, "PR_TBL_ULVS_OT");
    default: return Text(texts, "PR_TBL_ULVS_WT");
    }
}

bool PrintGroupSummary(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, const SGroupRef& group)
{
    CWaitCursor wait;
    std::vector<SSummaryTable> tables;
    try
    {
        auto* font = new CPrFont(CString("Arial"), 35, 700, true);
        doc.AddGdiObject(font);
        // The font is created and registered before this check, even when no summary follows.
        if (!options.m_bSPRule || (group.lcGroup == nullptr && group.spGroup == nullptr))
            return true;
        // Below 240 left, the heading and at least the first strip start on a new page.
        if (doc.RemainingHeight() < 240)
            doc.NewPage();
        AddReportLine(doc, Text(texts, "PR_TBL_ULVS_HDL"), 30, 35, kReportFormatLeft, font);
        tables = CollectGroupSummary(group, texts);
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }
    // A failure here has shown its message; the printout stops as after any
    // other memory failure.
    return PrintSummaryTables(doc, texts, tables);
}

// --- envelope tables -------------------------------------------------------------------

CString FormatEnvelopeValue(double value, double upper, const char* exponent)
{
    // Magnitudes below 2^-23 print as zero, and NaN passes through unchanged. So 5e-8 gives
    // "0.000", 12.5 gives "12.500", and with upper 100000, 0.05 prints in the exponent format.
    if (!(std::fabs(value) >= kZeroBelow) && !std::isnan(value))
        value = 0.0;
    const double magnitude = std::fabs(value);
    const bool fixed = value == 0.0 || (magnitude >= 0.1 && magnitude < upper);
    return CString::Formatted(fixed ? "%.3f" : exponent, value);
}

CString EnvelopeMemberTitle(const CPrintOptions& options, const CPrLangTable& texts, const char* infix,
                            const char* headKey, const char* quantityKey)
{
    // The title is the head text and the quantity text, then in brackets a lead-in and the chosen
    // restrictions in a fixed order, joined by ", ". With none chosen there is no bracket.
    CString title = texts.GetPrintText(Key("PR_TBL_", infix, headKey)) + texts.GetPrintText(Key("PR_TBL_", infix, quantityKey));
    std::vector<CString> qualifiers;
    if (options.m_nTextRange == 1)
        qualifiers.push_back(texts.GetPrintText(Key("PR_TBL_", infix, "_H_MRKT")));
    if (options.m_bSPMinMaxOnly)
        qualifiers.push_back(texts.GetPrintText(Key("PR_TBL_", infix, "_H_MAXT")));
    if (options.m_bSPNodeValuesOnly)
        qualifiers.push_back(texts.GetPrintText(Key("PR_TBL_", infix, "_H_NODT")));
    if (qualifiers.empty())
        return title;
    title += " ( ";
    title += texts.GetPrintText(Key("PR_TBL_", infix, "_H_NURT"));
    title += " ";
    for (size_t i = 0; i < qualifiers.size(); ++i)
    {
        if (i > 0)
            title += ", ";
        title += qualifiers[i];
    }
    title += " )";
    return title;
}

namespace
{
// The value slots of an envelope sample, named after their getters.
#define TK_SLOT_ENUM(name, index) k##name = (index),
enum ESampleSlot : int
{
    // Each getter named in the list gets an enumerator equal to its slot index, so the lead tables
    // can name slots by getter.
    TK_SP_SAMPLE_GETTERS(TK_SLOT_ENUM)
};
#undef TK_SLOT_ENUM
// Node lookups subtract this from a lead's sample slot to get the displacement getters' numbering.
constexpr int kDisplacementBase = 18;

#define TK_SLOT_CASE(name, index)                                                                                     \
    case (index): return holder->name();
// An unknown slot reads as 0.
template <class Sample>
double SampleSlot(const Sample* holder, int slot)
{
    switch (slot)
    {
        TK_SP_SAMPLE_GETTERS(TK_SLOT_CASE)
    default: break;
    }
    return 0.0;
}
template <class Support>
double SupportSlot(const Support* holder, int slot)
{
    switch (slot)
    {
        TK_SP_FORCE_GETTERS(TK_SLOT_CASE, 0)
    default: break;
    }
    return 0.0;
}
template <class Node>
double NodeSlot(const Node* holder, int slot)
{
    switch (slot)
    {
        TK_SP_DISPLACEMENT_GETTERS(TK_SLOT_CASE, 0)
    default: break;
    }
    return 0.0;
}
#undef TK_SLOT_CASE

// An envelope of either order as the tables read it.
struct SEnvelope
{
    // Member tables call access and sample only for members that hasMember accepts; axialForce is
    // set only for the second order.
    std::function<bool(int member)> hasMember;
    std::function<SMemberSampleAccess(int member)> access;
    std::function<double(int member, POSITION p, int slot)> sample;
    std::function<double(int member)> axialForce; // empty for first order
    // support and node return false, and leave the value untouched, when the object has no result.
    std::function<bool(int support, int slot, double& value)> support;
    std::function<bool(int node, int slot, double& value)> node;
};

template <class Member>
SMemberSampleAccess AccessOf(Member* member)
{
    SMemberSampleAccess access;
    access.head = [member] { return member->GetHeadPosition(); };
    access.tail = [member] { return member->GetTailPosition(); };
    // Returns the current position and moves p on, so a loop reads each sample once.
    access.next = [member](POSITION& p) {
        const POSITION current = p;
        member->GetNextSample(p);
        return current;
    };
    access.extreme = [member](int k) { return member->GetExtremePosition(k); };
    // A position with no sample reads as x 0.
    access.x = [member](POSITION p) {
        const auto* s = member->GetSampleAt(p);
        return s == nullptr ? 0.0 : s->GetX();
    };
    return access;
}

SEnvelope EnvelopeOf(IQSPGroupR1* r)
{
    SEnvelope e;
    // An index out of range gives null, which hasMember reports as false.
    auto member = [r](int i) -> IQSPMemberR1* { return i >= 0 && i < r->GetMemberCount() ? r->GetSPMemberR1(i) : nullptr; };
    e.hasMember = [member](int i) { return member(i) != nullptr; };
    e.access = [member](int i) { return AccessOf(member(i)); };
    e.sample = [member](int i, POSITION p, int slot) {
        const IQSPSampleR1* s = member(i)->GetSampleAt(p);
        // A position without a sample reads as 0, whatever the slot.
        return s == nullptr ? 0.0 : SampleSlot(s, slot);
    };
    e.support = [r](int i, int slot, double& v) {
        const IQSPSupportR1* s = i >= 0 && i < r->GetSupportCount() ? r->GetSPSupportR1(i) : nullptr;
        if (s != nullptr)
            v = SupportSlot(s, slot);
        return s != nullptr;
    };
    e.node = [r](int i, int slot, double& v) {
        const IQSPNodeR1* n = i >= 0 && i < r->GetNodeCount() ? r->GetSPNodeR1(i) : nullptr;
        if (n != nullptr)
            v = NodeSlot(n, slot);
        return n != nullptr;
    };
    return e;
}

SEnvelope EnvelopeOf(IQSPGroupR2* r)
{
    SEnvelope e;
    auto member = [r](int i) -> IQSPMemberR2* { return i >= 0 && i < r->GetMemberCount() ? r->GetSPMemberR2(i) : nullptr; };
    e.hasMember = [member](int i) { return member(i) != nullptr; };
    e.access = [member](int i) { return AccessOf(member(i)); };
    e.sample = [member](int i, POSITION p, int slot) {
        const IQSPSampleR2* s = member(i)->GetSampleAt(p);
        return s == nullptr ? 0.0 : SampleSlot(s, slot);
    };
    // Only second-order results carry an axial force per member; it is printed after the member's
    // name.
    e.axialForce = [member](int i) { return member(i)->GetAxialForce(); };
    e.support = [r](int i, int slot, double& v) {
        const IQSPSupportR2* s = i >= 0 && i < r->GetSupportCount() ? r->GetSPSupportR2(i) : nullptr;
        if (s != nullptr)
            v = SupportSlot(s, slot);
        return s != nullptr;
    };
    e.node = [r](int i, int slot, double& v) {
        const IQSPNodeR2* n = i >= 0 && i < r->GetNodeCount() ? r->GetSPNodeR2(i) : nullptr;
        if (n != nullptr)
            v = NodeSlot(n, slot);
        return n != nullptr;
    };
    return e;
}

enum class EObjects { Members, Supports, Nodes };

// The constants of a family of tables.
struct SFamily
{
    // Keys are built from "PR_TBL_UL", the prefix, the order and a suffix; "ST" and order 1 give
    // the infix "ULST1".
    const char* prefix;   // "ST", "AK", "GK": with the order, "ULST1"
    const char* headKey;  // the first part of every title
    EObjects objects;
    // Column widths, label column first, then six value columns.
    int widths[7];
    int pageBreak;
    int headingSpace;
    // Values are multiplied by this factor before printing.
    double factor;     // 1000 for displacements (mm, mrad)
    double upper;      // end of the fixed range of the values
    const char* exponent;
    int labelInset;    // right inset of column 0 in support and node tables
    int valueInset;    // right inset of the value cells
};

// One table of a family: led by one quantity.
struct SLead
{
    const char* quantityKey;
    const char* captions[7];
    int slots[6];     // sample slots (member and support numbering; nodes: displacement slots)
    int largest;      // extreme kinds of the members
    int smallest;
    int emphasis[2];  // columns in the extreme font
};

// Forces and deformations share the ST keys and widths and differ only in heading key and factor.
constexpr SFamily kForces{"ST", "_HDLS", EObjects::Members, {110, 124, 124, 124, 124, 124, 124}, 305, 95, 1.0, 100000.0, "%.2e", 0, 4};
constexpr SFamily kDeformations{"ST", "_HDLV", EObjects::Members, {110, 124, 124, 124, 124, 124, 124}, 305, 95, 1000.0, 100000.0, "%.2e", 0, 4};
constexpr SFamily kReactions{"AK", "_HDL", EObjects::Supports, {100, 124, 124, 124, 124, 124, 124}, 200, 120, 1.0, 1000000.0, "%.3e", 30, 4};
constexpr SFamily kNodes{"GK", "_HDL", EObjects::Nodes, {50, 134, 134, 134, 134, 134, 134}, 200, 120, 1000.0, 1000000.0, "%.3e", 5, 2};

// Each lead lists the slots for its minimum row and then its maximum row: the lead value, then its
// associated values. largest and smallest are the member's extreme kinds for that quantity. The
// emphasis columns, 1/4, 2/5 or 3/6, hold the lead values.
const SLead kForceLeads[3] = {
    {"_H_FNT", {"_DXT12", "_NMINT12", "_QT12", "_MT12", "_NMAXT12", "_QT12", "_MT12"},
     {kGetMinN, kGetQAtMinN, kGetMAtMinN, kGetMaxN, kGetQAtMaxN, kGetMAtMaxN}, 0, 3, {1, 4}},
    {"_H_FQT", {"_DXT12", "_NT12", "_QMINT12", "_MT12", "_NT12", "_QMAXT12", "_MT12"},
     {kGetNAtMinQ, kGetMinQ, kGetMAtMinQ, kGetNAtMaxQ, kGetMaxQ, kGetMAtMaxQ}, 1, 4, {2, 5}},
    {"_H_FMT", {"_DXT12", "_NT12", "_QT12", "_MMINT12", "_NT12", "_QT12", "_MMAXT12"},
     {kGetNAtMinM, kGetQAtMinM, kGetMinM, kGetNAtMaxM, kGetQAtMaxM, kGetMaxM}, 2, 5, {3, 6}},
};
const SLead kDeformationLeads[3] = {
    {"_H_FUT", {"_DXT12", "_UMINT12", "_WT12", "_PHIYT12", "_UMAXT12", "_WT12", "_PHIYT12"},
     {kGetMinU, kGetWAtMinU, kGetPhiAtMinU, kGetMaxU, kGetWAtMaxU, kGetPhiAtMaxU}, 6, 9, {1, 4}},
    {"_H_FWT", {"_DXT12", "_UT12", "_WMINT12", "_PHIYT12", "_UT12", "_WMAXT12", "_PHIYT12"},
     {kGetUAtMinW, kGetMinW, kGetPhiAtMinW, kGetUAtMaxW, kGetMaxW, kGetPhiAtMaxW}, 7, 10, {2, 5}},
    {"_H_FPHIYT", {"_DXT12", "_UT12", "_WT12", "_PHIYMINT12", "_UT12", "_WT12", "_PHIYMAXT12"},
     {kGetUAtMinPhi, kGetWAtMinPhi, kGetMinPhi, kGetUAtMaxPhi, kGetWAtMaxPhi, kGetMaxPhi}, 8, 11, {3, 6}},
};
// Supports and nodes have no sample positions, so extremes and emphasis stay -1.
const SLead kReactionLeads[3] = {
    {"_H_FNT", {"_KT", "_NMINT12", "_QT12", "_MT12", "_NMAXT12", "_QT12", "_MT12"},
     {kGetMinN, kGetQAtMinN, kGetMAtMinN, kGetMaxN, kGetQAtMaxN, kGetMAtMaxN}, -1, -1, {-1, -1}},
    {"_H_FQT", {"_KT", "_NT12", "_QMINT12", "_MT12", "_NT12", "_QMAXT12", "_MT12"},
     {kGetNAtMinQ, kGetMinQ, kGetMAtMinQ, kGetNAtMaxQ, kGetMaxQ, kGetMAtMaxQ}, -1, -1, {-1, -1}},
    {"_H_FMT", {"_KT", "_NT12", "_QT12", "_MMINT12", "_NT12", "_QT12", "_MMAXT12"},
     {kGetNAtMinM, kGetQAtMinM, kGetMinM, kGetNAtMaxM, kGetQAtMaxM, kGetMaxM}, -1, -1, {-1, -1}},
};
const SLead kNodeLeads[3] = {
    {"_H_FUT", {"_KT", "_UMINT12", "_WT12", "_PHIT12", "_UMAXT12", "_WT12", "_PHIT12"},
     {kGetMinU, kGetWAtMinU, kGetPhiAtMinU, kGetMaxU, kGetWAtMaxU, kGetPhiAtMaxU}, -1, -1, {-1, -1}},
    {"_H_FWT", {"_KT", "_UT12", "_WMINT12", "_PHIT12", "_UT12", "_WMAXT12", "_PHIT12"},
     {kGetUAtMinW, kGetMinW, kGetPhiAtMinW, kGetUAtMaxW, kGetMaxW, kGetPhiAtMaxW}, -1, -1, {-1, -1}},
    {"_H_FPHIT", {"_KT", "_UT12", "_WT12", "_PHIMINT12", "_UT12", "_WT12", "_PHIMAXT12"},
     {kGetUAtMinPhi, kGetWAtMinPhi, kGetMinPhi, kGetUAtMaxPhi, kGetWAtMaxPhi, kGetMaxPhi}, -1, -1, {-1, -1}},
};

// Borrowed references for one call of PrintEnvelopeTables; the tables are printed before it
// returns.
struct STableContext
{
    CPrDoc& doc;
    const CPrintOptions& options;
    const CPrLangTable& texts;
    const SReportStyle& style;
    IQSystem* system;
    const SEnvelope& envelope;
    const char* order; // "1" or "2"
};

CString Infix(const char* prefix, const char* order)
{
    CString infix("UL");
    infix += prefix;
    infix += order;
    return infix;
}

CString FamilyKey(const SFamily& family, const char* order, const char* suffix)
{
    return Key("PR_TBL_", Infix(family.prefix, order).GetString(), suffix);
}

// Every table has seven captions from the family's keys and the lead's caption suffixes, with the
// family's widths.
SReportTable TableFrame(const STableContext& c, const SFamily& family, const SLead& lead)
{
    SReportTable table;
    table.captionHeight = 75;
    table.captionTopInset = 12;
    table.captionFormat = prdt::Center | prdt::NoClip;
    table.headingSpace = family.headingSpace;
    for (int k = 0; k < 7; ++k)
        table.columns.push_back({c.texts.GetPrintText(FamilyKey(family, c.order, lead.captions[k])), family.widths[k]});
    return table;
}

// Each member gets a title row, then its chosen sample positions; a member without results keeps
// just its title row.
void PrintMemberEnvelopeTable(const STableContext& c, const SFamily& family, const SLead& lead,
                              const std::vector<int>& members)
{
    const CString infix = Infix(family.prefix, c.order);
    AddReportTitle(c.doc, EnvelopeMemberTitle(c.options, c.texts, infix.GetString(), family.headKey, lead.quantityKey),
                   c.style, family.pageBreak);

    struct SRow
    {
        int member;
        bool title;
        POSITION position;
    };
    std::vector<SRow> rows;
    for (int m : members)
    {
        rows.push_back({m, true, nullptr});
        if (!c.envelope.hasMember(m))
            continue;
        for (POSITION p : ListMemberSamples(c.envelope.access(m), c.options.m_bSPAllPoints, c.options.m_bSPNodeValuesOnly,
                                            c.options.m_bSPMinMaxOnly, {lead.largest, lead.smallest}))
            rows.push_back({m, false, p});
    }

    SReportTable table = TableFrame(c, family, lead);
    table.count = static_cast<int>(rows.size());
    const CString stt = c.texts.GetPrintText(FamilyKey(family, c.order, "_STT"));
    const CString inactive = c.texts.GetPrintText(FamilyKey(family, c.order, "_STT_I"));
    const CString axial = c.texts.GetPrintText(FamilyKey(family, c.order, "_STNT"));
    table.fill = [&](int row, int column, SReportCell& cell) {
        // A title row, or any row past the last, becomes one box with thick lines around the whole
        // row. Only column 0 of a real title row gets text.
        if (row >= table.count || rows[static_cast<size_t>(row)].title)
        {
            // A member's title row, or an empty row after the last: one closed box.
            cell.top = cell.bottom = c.style.thick;
            cell.left = column == 0 ? c.style.thick : nullptr;
            cell.right = column == 6 ? c.style.thick : nullptr;
            cell.format = kReportFormatLeft | prdt::NoPrefix;
            cell.leftInset = 4;
            if (row >= table.count || column != 0)
                return;
            const int m = rows[static_cast<size_t>(row)].member;
            IQMember* member = c.system->GetMember(m);
            cell.text = stt;
            if (member == nullptr)
                return;
            cell.text += member->GetName();
            // Inactive members get the inactive mark. Active second-order members get the axial
            // force, formatted with the axial text as the format.
            if (!member->GetActive())
                cell.text += inactive;
            else if (c.envelope.axialForce && c.envelope.hasMember(m))
            {
                cell.text += " ";
                cell.text += CString::Formatted(axial.GetString(), c.envelope.axialForce(m));
            }
            return;
        }
        const SRow& r = rows[static_cast<size_t>(row)];
        cell.rightInset = family.valueInset;
        if (column == 0)
        {
            const SMemberSampleAccess access = c.envelope.access(r.member);
            // Column 0 is the sample's x, printed fixed from 0.1 up to 1000.
            cell.text = FormatEnvelopeValue(access.x(r.position), 1000.0, "%.1e");
            return;
        }
        cell.text = FormatEnvelopeValue(c.envelope.sample(r.member, r.position, lead.slots[column - 1]) * family.factor,
                                        family.upper, family.exponent);
        if (column == lead.emphasis[0] || column == lead.emphasis[1])
        {
            const SMemberSampleAccess access = c.envelope.access(r.member);
            // The lead value is shown in the extreme font only at the member's extreme positions
            // for this quantity.
            if (r.position == access.extreme(lead.largest) || r.position == access.extreme(lead.smallest))
                cell.font = c.style.extreme;
        }
    };
    PrintReportTable(c.doc, table, c.style);
}

void PrintObjectEnvelopeTable(const STableContext& c, const SFamily& family, const SLead& lead,
                              const std::vector<int>& objects)
{
    CString title = c.texts.GetPrintText(FamilyKey(family, c.order, family.headKey)) +
                    c.texts.GetPrintText(FamilyKey(family, c.order, lead.quantityKey));
    // Object tables take only the marked-objects restriction into the title.
    if (c.options.m_nTextRange == 1)
    {
        title += " ( ";
        title += c.texts.GetPrintText(FamilyKey(family, c.order, "_H_MRKT"));
        title += " )";
    }
    AddReportTitle(c.doc, title, c.style, family.pageBreak);

    SReportTable table = TableFrame(c, family, lead);
    table.count = static_cast<int>(objects.size());
    const bool nodes = family.objects == EObjects::Nodes;
    table.fill = [&](int row, int column, SReportCell& cell) {
        cell.rightInset = column == 0 ? family.labelInset : family.valueInset;
        if (row >= table.count)
            return;
        const int i = objects[static_cast<size_t>(row)];
        if (column == 0)
        {
            const IQNode* node = nodes ? c.system->GetNode(i)
                                       : (c.system->GetSupport(i) == nullptr ? nullptr : c.system->GetSupport(i)->GetNode());
            cell.text = node == nullptr ? CString() : node->GetName();
            cell.format |= prdt::NoPrefix;
            return;
        }
        double v = 0.0;
        const int slot = lead.slots[column - 1];
        // An object with no result leaves its cell empty.
        const bool found = nodes ? c.envelope.node(i, slot - kDisplacementBase, v) : c.envelope.support(i, slot, v);
        if (found)
            cell.text = FormatEnvelopeValue(v * family.factor, family.upper, family.exponent);
    };
    PrintReportTable(c.doc, table, c.style);
}

bool PrintEnvelopeTables(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQSystem* system,
                         const SEnvelope& envelope, const char* order, const std::function<CString()>& heading)
{
    CWaitCursor wait;
    try
    {
        const SReportStyle style = MakeReportStyle(doc);
        // When none of the table outputs is chosen, nothing is printed, not even the heading.
        if (!options.m_bSPMemberResults && !options.m_bSPReactions && !options.m_bSPNodeDisplacements)
            return true;
        AddReportHeading(doc, heading(), style, 240);
        // Without a system, the heading stands alone.
        if (system == nullptr)
            return true;
        const STableContext c{doc, options, texts, style, system, envelope, order};
        const bool selectedOnly = options.m_nTextRange == 1;
        if (options.m_bSPMemberResults)
        {
            const std::vector<int> members = ListMembers(system, selectedOnly);
            if (!members.empty())
            {
                const BOOL forces[3] = {options.m_bSPLeadN, options.m_bSPLeadQ, options.m_bSPLeadM};
                const BOOL deformations[3] = {options.m_bSPLeadU, options.m_bSPLeadW, options.m_bSPLeadPhi};
                // Force tables print in N, Q, M order, then deformation tables in U, W, phi order,
                // each only when its lead is chosen.
                for (int k = 0; k < 3; ++k)
                    if (forces[k])
                        PrintMemberEnvelopeTable(c, kForces, kForceLeads[k], members);
                for (int k = 0; k < 3; ++k)
                    if (deformations[k])
                        PrintMemberEnvelopeTable(c, kDeformations, kDeformationLeads[k], members);
            }
        }
        if (options.m_bSPReactions)
        {
            const std::vector<int> supports = ListSupports(system, selectedOnly);
            if (!supports.empty())
                for (const SLead& lead : kReactionLeads)
                    PrintObjectEnvelopeTable(c, kReactions, lead, supports);
        }
        if (options.m_bSPNodeDisplacements)
        {
            const std::vector<int> nodes = ListNodes(system, selectedOnly);
            const BOOL leads[3] = {options.m_bSPLeadU, options.m_bSPLeadW, options.m_bSPLeadPhi};
            if (!nodes.empty() && (leads[0] || leads[1] || leads[2]))
            {
                for (int k = 0; k < 3; ++k)
                    if (leads[k])
                        PrintObjectEnvelopeTable(c, kNodes, kNodeLeads[k], nodes);
                // The remark follows the node tables only when at least one of them was printed.
                AddTurnedNodeRemark(doc, texts, style, system, nodes);
            }
        }
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }
}
} // namespace

bool PrintGroupResults1(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQSystem* system,
                        IQSPGroupR1* results)
{
    // No results means no output and no stop.
    if (results == nullptr)
        return true;
    return PrintEnvelopeTables(doc, options, texts, system, EnvelopeOf(results), "1",
                               [&texts] { return Text(texts, "PR_UL_HDL_ERG1T"); });
}

bool PrintGroupResults2(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQSystem* system,
                        IQSPGroupR2* results)
{
    if (results == nullptr)
        return true;
    // The second-order heading adds the linearised source's name from the system.
    return PrintEnvelopeTables(doc, options, texts, system, EnvelopeOf(results), "2", [&texts, system] {
        CString text = Text(texts, "PR_UL_HDL_ERG2LINT");
        text += Text(texts, "PR_UL_HDL_ERG2LINSYSLF");
        text += LinearisedSourceName(system, texts);
        return text;
    });
}

// --- envelope diagram pages ----------------------------------------------------------

std::vector<int> GroupDiagramPictures(const CPrintOptions& o)
{
    // Picture numbers: lead k gives 2 + 3k, and its two associated pictures 3 + 3k and 4 + 3k. So
    // N with NQ gives 2, 3, and M with MN and MQ gives 8, 9, 10. W deformation adds 11. Reactions
    // alone give picture 1.
    std::vector<int> pictures;
    const bool leads[3] = {o.m_bSPGrN != 0, o.m_bSPGrQ != 0, o.m_bSPGrM != 0};
    const bool associated[6] = {o.m_bSPGrNQ != 0, o.m_bSPGrNM != 0, o.m_bSPGrQN != 0,
                                o.m_bSPGrQM != 0, o.m_bSPGrMN != 0, o.m_bSPGrMQ != 0};
    for (int lead = 0; lead < 3; ++lead)
    {
        if (!leads[lead])
            continue;
        pictures.push_back(2 + 3 * lead);
        for (int a = 0; a < 2; ++a)
            if (associated[2 * lead + a])
                pictures.push_back(3 + 3 * lead + a);
    }
    if (o.m_bSPGrDeformW)
        pictures.push_back(11);
    const bool reactions = o.m_bSPGrReactH || o.m_bSPGrReactV || o.m_bSPGrReactM;
    if (pictures.empty() && reactions)
        pictures.push_back(1);
    return pictures;
}

SReactionFlags GroupReactionFlags(const CPrintOptions& o, int pictures)
{
    // Compact when there are more reaction components than pictures, so all of them go into one
    // picture.
    SReactionFlags flags;
    flags.h = o.m_bSPGrReactH != 0;
    flags.v = o.m_bSPGrReactV != 0;
    flags.m = o.m_bSPGrReactM != 0;
    flags.compact = int(flags.h) + int(flags.v) + int(flags.m) > pictures;
    return flags;
}

int TakeReactions(SReactionFlags& flags)
{
    // Compact takes everything at once and clears all flags. Otherwise each call takes one
    // component, H, then V, then M. With H and V set: 2, then 3, then 0.
    if (flags.compact)
    {
        flags = SReactionFlags();
        return 1;
    }
    if (flags.h)
        return flags.h = false, 2;
    if (flags.v)
        return flags.v = false, 3;
    if (flags.m)
        return flags.m = false, 4;
    return 0;
}

CString ReactionComponentList(const SReactionFlags& flags, const CPrLangTable& texts)
{
    const CString h = Text(texts, "PR_GR_ALFHT"), v = Text(texts, "PR_GR_ALFVT"), m = Text(texts, "PR_GR_ALFMT");
    const CString with = Text(texts, "PR_GR_ZGT");
    // The lead component comes first, then the text joining the others; compact lists all three
    // plainly.
    if (flags.compact)
        return h + ", " + v + ", " + m;
    if (flags.h)
        return h + ", " + with + " " + v + ", " + m;
    if (flags.v)
        return v + ", " + with + " " + h + ", " + m;
    if (flags.m)
        return m + ", " + with + " " + h + ", " + v;
    return CString();
}

namespace
{
template <class Member>
double LargestOf(const Member* member, int slotA, int slotB, bool everySample)
{
    // A missing member counts as 0. Without everySample, the two slots are read from the member
    // itself instead of its samples.
    if (member == nullptr)
        return 0.0;
    if (!everySample)
        return std::max(std::fabs(SampleSlot(member, slotA)), std::fabs(SampleSlot(member, slotB)));
    double largest = 0.0;
    for (int j = 0; j < member->GetSampleCount(); ++j)
        if (const auto* sample = member->GetSample(j))
            largest = std::max({largest, std::fabs(SampleSlot(sample, slotA)), std::fabs(SampleSlot(sample, slotB))});
    return largest;
}
} // namespace

double EnvelopeLargestMagnitude(IQSPGroupR1* results, int members, int slotA, int slotB, bool everySample)
{
    double largest = 0.0;
    // Only the first `members` results are looked at, fewer when the group has fewer; null results
    // give 0.
    for (int i = 0; results != nullptr && i < std::min(members, results->GetMemberCount()); ++i)
        largest = std::max(largest, LargestOf(results->GetSPMemberR1(i), slotA, slotB, everySample));
    return largest;
}

double EnvelopeLargestMagnitude(IQSPGroupR2* results, int members, int slotA, int slotB, bool everySample)
{
    double largest = 0.0;
    // Same as the first-order overload, over second-order members.
    for (int i = 0; results != nullptr && i < std::min(members, results->GetMemberCount()); ++i)
        largest = std::max(largest, LargestOf(results->GetSPMemberR2(i), slotA, slotB, everySample));
    return largest;
}
