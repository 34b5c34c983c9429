/*
 * Prints the result blocks of a load case: first-order, second-order and linearised second-order
 * results, eigenfrequencies and buckling eigenvalues. The three static printers pass PrintFamily
 * their text-key infixes and a callback that wraps the load case's result object in a
 * CResultFamily adapter, so that one set of member, support and node table code reads all three
 * families. Each table is an SReportTable whose fill callback describes every cell, and
 * PrintReportTable lays it out. The dynamic and stability printers loop over the modes to print,
 * giving each a heading, a summary grid or member table, a node table and an optional picture
 * callback; a false return from that callback ends the block with false. Every block catches
 * std::bad_alloc and gives the ReportOutOfMemory result.
 */
#include "print/PrResultTables.h"

#include <algorithm>
#include <memory>
#include <new>

#include "document/PrintOptions.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/IQCalcOptions.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "numerics/Compare.h"
#include "platform/core/UiServices.h"
#include "print/PrDoc.h"
#include "print/PrReportTable.h"
#include "print/PrintTexts.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQResultsRS.h"
#include "results/StatusText.h"

namespace
{
// Looks up a print text by a plain C-string key.
CString Text(const CPrLangTable& texts, const char* key) { return texts.GetPrintText(CString(key)); }

// Joins the three parts of a text key. For example, ("PR_TBL_", "LFST1", "_NT") gives
// "PR_TBL_LFST1_NT".
CString Key(const char* prefix, const char* infix, const char* suffix)
{
    CString key(prefix);
    key += infix;
    key += suffix;
    return key;
}

// The one line a block prints instead of results that are not valid: the
// status text of the string table in the report's language, or the status
// number when it has none.
void AddStatusLine(CPrDoc& doc, const CPrLangTable& texts, const SReportStyle& style, UINT textId, int status)
{
    // The line is 30 high and sits 20 below the current line, in the left single-line format and
    // the cell font.
    AddReportLine(doc, ReportStatusText(texts, textId, status), 20, 30, kReportFormatLeft, style.cell);
}

// --- first and second order -----------------------------------------------------

struct SSampleValues
{
    // One sample row of a member table. The first-order family leaves t at 0 because it has no T
    // column.
    double x = 0, n = 0, q = 0, t = 0, m = 0, u = 0, w = 0, phi = 0;
};

// One result family as the tables read it.
class CResultFamily
{
public:
    // The static tables call only this interface, so R1, R2 and R2lin results print through the
    // same code.
    virtual ~CResultFamily() = default;
    // A false result makes the member table print only that member's title row. Access and Values
    // are then never called for it, since only members with results get sample rows.
    virtual bool HasMember(int i) const = 0;
    virtual SMemberSampleAccess Access(int i) const = 0;
    virtual SSampleValues Values(int i, POSITION p) const = 0;
    virtual double AxialForce(int i) const = 0;
    // Support and Node fill v with three values and return true. They return false when there is
    // no result object, and the table then leaves that row's value cells empty.
    virtual bool Support(int i, double v[3]) const = 0;
    virtual bool Node(int i, double v[3]) const = 0;
};

// Wraps a member's sample list into the callables ListMemberSamples and the extreme-font check
// use. next returns the position it was given and advances the argument, so a loop from head
// collects every position including the first. x gives 0 for a position without a sample.
template <class Member>
SMemberSampleAccess AccessOf(Member* member)
{
    SMemberSampleAccess access;
    access.head = [member] { return member->GetHeadPosition(); };
    access.tail = [member] { return member->GetTailPosition(); };
    access.next = [member](POSITION& p) {
        const POSITION current = p;
        member->GetNextSample(p);
        return current;
    };
    access.extreme = [member](int k) { return member->GetExtremePosition(k); };
    access.x = [member](POSITION p) {
        const auto* sample = member->GetSampleAt(p);
        return sample == nullptr ? 0.0 : sample->GetX();
    };
    return access;
}

// Copies N, Q and M into v[0..2]. A null holder returns false and leaves v as it was.
template <class Holder>
bool ThreeValues(const Holder* holder, double v[3])
{
    if (holder == nullptr)
        return false;
    v[0] = holder->GetN();
    v[1] = holder->GetQ();
    v[2] = holder->GetM();
    return true;
}

// Copies u, w and phi into v[0..2]. A null holder returns false and leaves v as it was.
template <class Holder>
bool Displacements(const Holder* holder, double v[3])
{
    if (holder == nullptr)
        return false;
    v[0] = holder->GetU();
    v[1] = holder->GetW();
    v[2] = holder->GetPhi();
    return true;
}

// First-order results: no T value and no axial force. AxialForce is only read when keys.second is
// set, and PrintLoadCaseResults1 passes false.
class CFamilyR1 : public CResultFamily
{
public:
    explicit CFamilyR1(IQLoadCaseR1* r) : m_r(r) {}
    bool HasMember(int i) const override { return m_r->GetMemberR1(i) != nullptr; }
    SMemberSampleAccess Access(int i) const override { return AccessOf(m_r->GetMemberR1(i)); }
    // Requires HasMember(i), because GetMemberR1(i) is dereferenced unchecked. A position without
    // a sample yields all zeros.
    SSampleValues Values(int i, POSITION p) const override
    {
        SSampleValues v;
        if (const IQSampleR1* s = m_r->GetMemberR1(i)->GetSampleAt(p))
            v = {s->GetX(), s->GetN(), s->GetQ(), 0.0, s->GetM(), s->GetU(), s->GetW(), s->GetPhi()};
        return v;
    }
    double AxialForce(int) const override { return 0.0; }
    bool Support(int i, double v[3]) const override { return ThreeValues(m_r->GetSupportR1(i), v); }
    bool Node(int i, double v[3]) const override { return Displacements(m_r->GetNodeR1(i), v); }

private:
    IQLoadCaseR1* m_r;
};

// One template serves both IQLoadCaseR2 and IQLoadCaseR2lin. It needs only that they share the
// GetMemberR2, GetSupportR2 and GetNodeR2 accessors.
template <class LoadCaseR2>
class CFamilyR2 : public CResultFamily
{
public:
    explicit CFamilyR2(LoadCaseR2* r) : m_r(r) {}
    bool HasMember(int i) const override { return m_r->GetMemberR2(i) != nullptr; }
    SMemberSampleAccess Access(int i) const override { return AccessOf(m_r->GetMemberR2(i)); }
    // Requires HasMember(i), as in the first-order family. This family also fills t.
    SSampleValues Values(int i, POSITION p) const override
    {
        SSampleValues v;
        if (const IQSampleR2* s = m_r->GetMemberR2(i)->GetSampleAt(p))
            v = {s->GetX(), s->GetN(), s->GetQ(), s->GetT(), s->GetM(), s->GetU(), s->GetW(), s->GetPhi()};
        return v;
    }
    double AxialForce(int i) const override { return m_r->GetMemberR2(i)->GetAxialForce(); }
    bool Support(int i, double v[3]) const override { return ThreeValues(m_r->GetSupportR2(i), v); }
    bool Node(int i, double v[3]) const override { return Displacements(m_r->GetNodeR2(i), v); }

private:
    LoadCaseR2* m_r;
};

// What tells the three families' printouts apart.
struct SFamilyKeys
{
    // Each infix goes into text keys of the form "PR_TBL_" + infix + suffix, one infix each for
    // the member, support and node tables.
    const char* st;    // "LFST1"
    const char* ak;    // "LFAK1"
    const char* gk;    // "LFGK1"
    bool second;       // T column, axial force in the member titles
};

// One member-table column: the caption-key suffix, the width, the SSampleValues field it prints,
// the factor applied before formatting, and the two extreme indexes whose sample positions print
// in the extreme font. -1 means the column has no extremes.
struct SMemberColumn
{
    const char* suffix;
    int width;
    double SSampleValues::*value;
    double factor;
    int extreme1;
    int extreme2;
};

// Column order is x, then N, Q, T (second order only) and M when forces are on, then u, w and phi
// when deformations are on. For example, second order with both options gives 8 columns, 7 × 150 +
// 200 = 1250 wide. Deformations are multiplied by 1000.
std::vector<SMemberColumn> MemberColumns(const CPrintOptions& options, bool second)
{
    std::vector<SMemberColumn> columns{{"_DXT", 150, &SSampleValues::x, 1.0, -1, -1}};
    if (options.m_bLCForces)
    {
        columns.push_back({"_NT", 150, &SSampleValues::n, 1.0, TK_MAX_N, TK_MIN_N});
        columns.push_back({"_QT", 150, &SSampleValues::q, 1.0, TK_MAX_Q, TK_MIN_Q});
        if (second)
            columns.push_back({"_TT", 150, &SSampleValues::t, 1.0, TK_MAX_T, TK_MIN_T});
        columns.push_back({"_MT", 150, &SSampleValues::m, 1.0, TK_MAX_M, TK_MIN_M});
    }
    if (options.m_bLCDeformations)
    {
        columns.push_back({"_UT", 150, &SSampleValues::u, 1000.0, TK_MAX_U, TK_MIN_U});
        columns.push_back({"_WT", 150, &SSampleValues::w, 1000.0, TK_MAX_W, TK_MIN_W});
        columns.push_back({"_PHIT", 200, &SSampleValues::phi, 1000.0, TK_MAX_PHI, TK_MIN_PHI});
    }
    return columns;
}

// The extremes whose sample positions get listed under min/max only. Every index from TK_MAX_N to
// TK_MIN_M is taken, with the T pair added for second order, and likewise TK_MAX_U through
// TK_MIN_PHI for deformations.
std::vector<int> ListedExtremes(const CPrintOptions& options, bool second)
{
    std::vector<int> extremes;
    if (options.m_bLCForces)
    {
        for (int k = TK_MAX_N; k <= TK_MIN_M; ++k)
            extremes.push_back(k);
        if (second)
        {
            extremes.push_back(TK_MAX_T);
            extremes.push_back(TK_MIN_T);
        }
    }
    if (options.m_bLCDeformations)
    {
        for (int k = TK_MAX_U; k <= TK_MIN_PHI; ++k)
            extremes.push_back(k);
    }
    return extremes;
}

// The lines of a title row and of the empty rows that end a member table:
// a closed box over the whole row.
void BoxRow(SReportCell& cell, int column, int columns, const SReportStyle& style)
{
    // Thick top and bottom on every cell, with thick verticals only at the outer ends. This leaves
    // no inner lines to cut through a title text that runs across columns.
    cell.top = cell.bottom = style.thick;
    cell.left = column == 0 ? style.thick : nullptr;
    cell.right = column == columns - 1 ? style.thick : nullptr;
}

// The member table. Each listed member gets a title row, followed by one row per chosen sample
// position. The title starts a new page when less than 205 is left.
void PrintMemberTable(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, const SReportStyle& style,
                      const CResultFamily& family, const SFamilyKeys& keys, IQSystem* system, const std::vector<int>& members)
{
    AddReportTitle(doc, MemberTableTitle(options, texts, keys.st), style, 205);

    // A title row carries a null position. A sample row carries the sample position it prints.
    struct SRow
    {
        int member;
        bool title;
        POSITION position;
    };
    const std::vector<int> extremes = ListedExtremes(options, keys.second);
    std::vector<SRow> rows;
    // A member without results of this family still gets its title row but no sample rows.
    for (int m : members)
    {
        rows.push_back({m, true, nullptr});
        if (!family.HasMember(m))
            continue;
        for (POSITION p : ListMemberSamples(family.Access(m), options.m_bLCAllPoints, options.m_bLCNodeValuesOnly,
                                            options.m_bLCMinMaxOnly, extremes))
            rows.push_back({m, false, p});
    }

    const std::vector<SMemberColumn> columns = MemberColumns(options, keys.second);
    const int columnCount = static_cast<int>(columns.size());
    // Key parts for the title row: the title prefix, the inactive suffix, and the format that
    // takes the axial force as a double.
    const CString titleKey = Key("PR_TBL_", keys.st, "_STT");
    const CString inactiveKey = Key("PR_TBL_", keys.st, "_STT_I");
    const CString axialKey = Key("PR_TBL_", keys.st, "_STNT");

    SReportTable table;
    table.count = static_cast<int>(rows.size());
    for (const SMemberColumn& column : columns)
        table.columns.push_back({texts.GetPrintText(Key("PR_TBL_", keys.st, column.suffix)), column.width});
    // Filler rows past count are boxed like title rows but left empty. A title row's text goes
    // only into column 0, in a non-clipping left format, so it can run across the boxed row.
    table.fill = [&](int row, int column, SReportCell& cell) {
        if (row >= table.count || rows[static_cast<size_t>(row)].title)
        {
            BoxRow(cell, column, columnCount, style);
            if (row >= table.count || column != 0)
                return;
            const int m = rows[static_cast<size_t>(row)].member;
            IQMember* member = system->GetMember(m);
            cell.text = texts.GetPrintText(titleKey);
            // Without a member object the title keeps the bare prefix text and the default right
            // format.
            if (member == nullptr)
                return;
            cell.text += member->GetName();
            // An inactive member shows the inactive suffix in place of the axial force.
            if (!member->GetActive())
                cell.text += texts.GetPrintText(inactiveKey);
            else if (keys.second && family.HasMember(m))
            {
                cell.text += " ";
                cell.text += CString::Formatted(texts.GetPrintText(axialKey).GetString(), family.AxialForce(m));
            }
            cell.format = kReportFormatLeft;
            cell.leftInset = 30;
            return;
        }
        const SRow& r = rows[static_cast<size_t>(row)];
        const SMemberColumn& c = columns[static_cast<size_t>(column)];
        // The sample is read again for every column of the row. The field pointer then picks this
        // column's value.
        const SSampleValues values = family.Values(r.member, r.position);
        // zeroStep prints tiny values as 0. For example, u = 0.00123 times 1000 gives 1.23 and
        // prints "1.230".
        cell.text = FormatReportValue(values.*(c.value) * c.factor, true);
        cell.rightInset = 10;
        if (c.extreme1 >= 0)
        {
            const SMemberSampleAccess access = family.Access(r.member);
            // The value is bold italic when this sample is where the column's maximum or minimum
            // lies.
            if (r.position == access.extreme(c.extreme1) || r.position == access.extreme(c.extreme2))
                cell.font = style.extreme;
        }
    };
    PrintReportTable(doc, table, style);
}

// The support or node table: the name column and three values.
void PrintThreeValueTable(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, const SReportStyle& style,
                          const char* infix, const std::vector<const char*>& suffixes, const std::vector<int>& widths,
                          const std::vector<int>& objects, const std::function<CString(int)>& name,
                          const std::function<bool(int, double[3])>& values, double factor, bool zeroStep)
{
    CString title = texts.GetPrintText(Key("PR_TBL_", infix, "_HDL"));
    if (options.m_nTextRange == 1)
    {
        title += " ( ";
        title += texts.GetPrintText(Key("PR_TBL_", infix, "_H_MRKT"));
        title += " )";
    }
    AddReportTitle(doc, title, style, 175);

    SReportTable table;
    table.count = static_cast<int>(objects.size());
    for (size_t c = 0; c < suffixes.size(); ++c)
        table.columns.push_back({texts.GetPrintText(Key("PR_TBL_", infix, suffixes[c])), widths[c]});
    table.fill = [&](int row, int column, SReportCell& cell) {
        // The insets are set before the filler-row return, so empty rows keep the same insets as
        // filled ones.
        cell.rightInset = column == 0 ? 30 : 10;
        if (row >= table.count)
            return;
        const int i = objects[static_cast<size_t>(row)];
        if (column == 0)
        {
            cell.text = name(i);
            return;
        }
        double v[3] = {0.0, 0.0, 0.0};
        // When values returns false, the row keeps its name and leaves the three value cells
        // empty.
        if (values(i, v))
            cell.text = FormatReportValue(v[column - 1] * factor, zeroStep);
    };
    PrintReportTable(doc, table, style);
}

// An empty text for a missing node.
CString NodeName(const IQNode* node) { return node == nullptr ? CString() : node->GetName(); }

// A support is named by its node. A missing support or node gives an empty name.
CString SupportName(IQSystem* system, int i)
{
    const IQSupport* support = system->GetSupport(i);
    return support == nullptr ? CString() : NodeName(support->GetNode());
}

// The node displacement table prints u, w and phi multiplied by 1000 without the zero step. It is
// followed by the turned-node remark when any listed node is turned.
void PrintNodeDisplacementTable(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, const SReportStyle& style,
                                const char* infix, IQSystem* system, const std::vector<int>& nodes,
                                const std::function<bool(int, double[3])>& values)
{
    PrintThreeValueTable(doc, options, texts, style, infix, {"_KT", "_UT", "_WT", "_PHIT"}, {100, 150, 150, 200}, nodes,
                         [system](int i) { return NodeName(system->GetNode(i)); }, values, 1000.0, false);    AddTurnedNodeRemark(doc, texts, style, system, nodes);
}

// The results of one family as PrintFamily reads them: null when the load
// case has none of this family.
struct SFamilyResults
{
    // Stays null when the load case has no results of this family, and PrintFamily then prints
    // nothing.
    std::unique_ptr<CResultFamily> family;
    int status = 0;
    UINT statusText = 0;
};

// The order of the checks decides what a block prints. A null load case, no table option set, or
// no results of this family print nothing at all. A nonzero status prints the heading and the
// status line only. Otherwise the member, support and node tables follow the heading, each only
// when its option is set and the listing is not empty.
bool PrintFamily(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase,
                 const std::function<CString()>& heading, const SFamilyKeys& keys, const std::function<SFamilyResults()>& acquire)
{
    CWaitCursor wait;
    try
    {
        // The style is made before any early return, so even a block that prints nothing hands its
        // fonts and pens to doc.
        const SReportStyle style = MakeReportStyle(doc);
        if (loadCase == nullptr)
            return true;
        // acquire runs before the options are checked, so the result object is requested even when
        // no table is wanted.
        const SFamilyResults results = acquire();
        if (!options.m_bLCMemberResults && !options.m_bLCReactions && !options.m_bLCNodeDisplacements)
            return true;
        const CResultFamily* family = results.family.get();
        if (family == nullptr)
            return true;
        AddReportHeading(doc, heading(), style, 240);
        if (results.status != 0)
        {
            AddStatusLine(doc, texts, style, results.statusText, results.status);
            return true;
        }

        IQSystem* system = loadCase->GetSystem();
        // Text range 1 limits every listing of the block to the selected objects.
        const bool selectedOnly = options.m_nTextRange == 1;
        if (options.m_bLCMemberResults)
        {
            const std::vector<int> members = ListMembers(system, selectedOnly);
            if (!members.empty())
                PrintMemberTable(doc, options, texts, style, *family, keys, system, members);
        }
        // The remark follows the member area even when the member table is off or empty. It is a
        // wrapping text 60 high.
        AddReportLine(doc, texts.GetPrintText(Key("PR_TBL_", keys.st, "_ANM")), 20, 60, kReportFormatWrap, style.cell);

        if (options.m_bLCReactions)
        {
            const std::vector<int> supports = ListSupports(system, selectedOnly);
            if (!supports.empty())
                PrintThreeValueTable(doc, options, texts, style, keys.ak, {"_KT", "_NT", "_QT", "_MT"}, {100, 150, 150, 150}, supports,
                                     [system](int i) { return SupportName(system, i); },
                                     [family](int i, double v[3]) { return family->Support(i, v); }, 1.0, true);
        }
        if (options.m_bLCNodeDisplacements)
        {
            const std::vector<int> nodes = ListNodes(system, selectedOnly);
            if (!nodes.empty())
                PrintNodeDisplacementTable(doc, options, texts, style, keys.gk, system, nodes,
                                           [family](int i, double v[3]) { return family->Node(i, v); });
        }
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }
}
} // namespace

// Builds the member-table title from the options. For example, forces and deformations with
// min/max only give forces + "und" text + deformations + " " + heading + " ( " + only-text + " " +
// max-text + " )". Several restrictions are joined by ", ", in the order marked, min/max, node
// values.
CString MemberTableTitle(const CPrintOptions& options, const CPrLangTable& texts, const char* infix)
{
    CString title;
    const CString forces = texts.GetPrintText(Key("PR_TBL_", infix, "_H_NQMT"));
    const CString deformations = texts.GetPrintText(Key("PR_TBL_", infix, "_H_UWPHIT"));
    if (options.m_bLCForces && options.m_bLCDeformations)
    {
        title += forces;
        title += Text(texts, "PR_TBL_LFST_H_UNDT");
        title += deformations;
        title += " ";
    }
    else if (options.m_bLCForces)
    {
        title += forces;
        title += " ";
    }
    else if (options.m_bLCDeformations)
    {
        title += deformations;
        title += " ";
    }
    title += texts.GetPrintText(Key("PR_TBL_", infix, "_HDL"));

    std::vector<CString> restrictions;
    if (options.m_nTextRange == 1)
        restrictions.push_back(texts.GetPrintText(Key("PR_TBL_", infix, "_H_MRKT")));
    if (options.m_bLCMinMaxOnly)
        restrictions.push_back(texts.GetPrintText(Key("PR_TBL_", infix, "_H_MAXT")));
    if (options.m_bLCNodeValuesOnly)
        restrictions.push_back(texts.GetPrintText(Key("PR_TBL_", infix, "_H_NODT")));
    if (!restrictions.empty())
    {
        title += " ( ";
        title += texts.GetPrintText(Key("PR_TBL_", infix, "_H_NURT"));
        title += " ";
        for (size_t i = 0; i < restrictions.size(); ++i)
        {
            if (i > 0)
                title += ", ";
            title += restrictions[i];
        }
        title += " )";
    }
    return title;
}

// The sample positions a member prints. All points takes precedence over the other flags.
// Otherwise the head and tail come first when node values are on, and each listed extreme not yet
// present is inserted before the first entry with a larger x, which keeps the list in x order.
// Example: head x = 0, tail x = 5, extreme at x = 2.5 goes between them. With no flag set the list
// is empty and the member shows only its title.
std::vector<POSITION> ListMemberSamples(const SMemberSampleAccess& member, bool allPoints, bool nodeValues, bool minMax,
                                        const std::vector<int>& extremes)
{
    std::vector<POSITION> list;
    if (allPoints)
    {
        // next hands back the current position and moves p on, ending when it reaches null.
        for (POSITION p = member.head(); p != nullptr;)
            list.push_back(member.next(p));
        return list;
    }
    if (nodeValues)
    {
        list.push_back(member.head());
        list.push_back(member.tail());
    }
    if (minMax)
    {
        for (int k : extremes)
        {
            const POSITION p = member.extreme(k);
            // A missing extreme or one already listed, such as a maximum at the head, is skipped
            // so that no row repeats.
            if (p == nullptr || std::find(list.begin(), list.end(), p) != list.end())
                continue;
            const double x = member.x(p);
            // DblGreater places an extreme with the same x as a listed sample after that sample.
            auto at = std::find_if(list.begin(), list.end(), [&](POSITION e) { return DblGreater(member.x(e), x); });
            list.insert(at, p);
        }
    }
    // A member without samples has no ends to list.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list;
}

// Names the source of the linearised axial forces. Kind 0 is a load-case group, kind 1 is a second
// group type, and kind 2 is a load case within a load-case group, printed as "group/load case". An
// index out of range gives the no-source text. An unknown kind or missing calc options give an
// empty text, and a null group name gives an empty name.
CString LinearisedSourceName(IQSystem* system, const CPrLangTable& texts)
{
    IQCalcOptions* calc = system == nullptr ? nullptr : system->GetCalcOptions();
    if (calc == nullptr)
        return CString();
    const LINEARISED_N_SOURCE source = calc->GetLinearisedNSource();
    const CString none = Text(texts, "PR_LF_HDL_ERG2LINNOSRC");
    // Checks the index against the group count before asking for the group, so a negative or
    // too-large index gives null.
    auto lcGroup = [system](LONG i) -> IQLCGroup* {
        return i >= 0 && static_cast<UINT>(i) < system->GetLCGroupCount() ? system->GetLCGroup(static_cast<int>(i)) : nullptr;
    };
    auto nameOf = [](const CString* name) { return name == nullptr ? CString() : *name; };
    switch (source.kind)
    {
    case 0: {
        IQLCGroup* group = lcGroup(source.lcGroupIndex);
        return group == nullptr ? none : nameOf(group->GetName());
    }
    case 1: {
        const LONG i = source.spGroupIndex;
        IQSPGroup* group = i >= 0 && static_cast<UINT>(i) < system->GetSPGroupCount() ? system->GetSPGroup(static_cast<int>(i)) : nullptr;
        return group == nullptr ? none : nameOf(group->GetName());
    }
    case 2: {
        IQLCGroup* group = lcGroup(source.lcGroupIndex);
        const LONG i = source.loadCaseIndex;
        // The load-case index is checked against its group's count only after the group itself has
        // been found.
        IQLoadCase* lc = group != nullptr && i >= 0 && i < group->GetLoadCaseCount() ? group->GetLoadCase(static_cast<int>(i)) : nullptr;
        if (lc == nullptr)
            return none;
        CString name = nameOf(group->GetName());
        name += "/";
        name += lc->GetName();
        return name;
    }
    default: return CString();
    }
}

// First-order block. The heading has no variable part, and the status text id comes from the
// first-order table.
bool PrintLoadCaseResults1(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase)
{
    return PrintFamily(doc, options, texts, loadCase, [&texts] { return Text(texts, "PR_LF_HDL_ERG1T"); },
                       {"LFST1", "LFAK1", "LFGK1", false}, [loadCase] {
                           SFamilyResults results;
                           if (IQLoadCaseR1* r = loadCase->GetR1(1.0))
                           {
                               results.family = std::make_unique<CFamilyR1>(r);
                               results.status = r->GetStatus();
                               results.statusText = LoadCaseR1StatusTextId(results.status);
                           }
                           return results;
                       });
}

// Second-order block: the T column is on and member titles carry the axial force.
bool PrintLoadCaseResults2(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase)
{
    return PrintFamily(doc, options, texts, loadCase, [&texts] { return Text(texts, "PR_LF_HDL_ERG2T"); },
                       {"LFST2", "LFAK2", "LFGK2", true}, [loadCase] {
                           SFamilyResults results;
                           if (IQLoadCaseR2* r = loadCase->GetR2(1.0))
                           {
                               results.family = std::make_unique<CFamilyR2<IQLoadCaseR2>>(r);
                               results.status = r->GetStatus();
                               results.statusText = LoadCaseR2StatusTextId(results.status);
                           }
                           return results;
                       });
}

// Linearised second-order block. The heading ends with the name of the axial-force source, looked
// up when PrintFamily asks for the heading, that is only after results were found and an option is
// set.
bool PrintLoadCaseResults2Lin(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase)
{
    auto heading = [&texts, loadCase] {
        CString text = Text(texts, "PR_LF_HDL_ERG2LINT");
        text += Text(texts, "PR_LF_HDL_ERG2LINSYSLF");
        text += LinearisedSourceName(loadCase->GetSystem(), texts);
        return text;
    };
    return PrintFamily(doc, options, texts, loadCase, heading, {"LFST2LIN", "LFAK2LIN", "LFGK2LIN", true}, [loadCase] {
        SFamilyResults results;
        if (IQLoadCaseR2lin* r = loadCase->GetR2lin(1.0))
        {
            results.family = std::make_unique<CFamilyR2<IQLoadCaseR2lin>>(r);
            results.status = r->GetStatus();
            results.statusText = LoadCaseR2linStatusTextId(results.status);
        }
        return results;
    });
}

// --- eigenfrequencies and buckling eigenvalues ----------------------------------------

namespace
{
// The lines of a cell of the closed summary grid.
SReportCell GridCell(const SReportStyle& style, int row, int column)
{
    // A closed 4 × 4 grid. Every cell draws thick left and top lines, with thick right lines in
    // column 3 and thick bottom lines in row 3, so neighbours never draw the same line twice.
    SReportCell cell;
    cell.left = cell.top = style.thick;
    cell.right = column == 3 ? style.thick : nullptr;
    cell.bottom = row == 3 ? style.thick : nullptr;
    return cell;
}

// The summary of one mode as four rows of caption-value pairs. Even columns hold captions in the
// caption font, and odd columns hold right-aligned values. The participation factors are printed
// as percentages. The period's lower bound of 0.001 keeps short periods in fixed form: 0.05 prints
// "0.050" instead of "5.000e-02".
void AddDynSummary(CPrDoc& doc, const CPrLangTable& texts, const SReportStyle& style, const IQEigenValueRDyn* e)
{
    const char* captions[4][2] = {{"PR_TBL_LFDYN_MASS", "PR_TBL_LFDYN_MODMASS"},
                                  {"PR_TBL_LFDYN_FREQ", "PR_TBL_LFDYN_MODSTIFF"},
                                  {"PR_TBL_LFDYN_KRFR", "PR_TBL_LFDYN_LU"},
                                  {"PR_TBL_LFDYN_PERIOD", "PR_TBL_LFDYN_LW"}};
    const CString values[4][2] = {{FormatReportValue(e->GetTotalMass()), FormatReportValue(e->GetModalMass())},
                                  {FormatReportValue(e->GetFrequency()), FormatReportValue(e->GetModalStiffness())},
                                  {FormatReportValue(e->GetAngularFrequency()), FormatReportValue(e->GetParticipationU() * 100.0)},
                                  {FormatReportValue(e->GetPeriod(), false, 0.001), FormatReportValue(e->GetParticipationW() * 100.0)}};
    const int widths[4] = {250, 150, 250, 150};
    // Held by unique_ptr until AddFrame takes it, so the table is freed if something throws while
    // its cells are built.
    auto table = std::make_unique<CTableFrame>(4, 4);
    for (int r = 0; r < 4; ++r)
        table->SetRowHeight(r, 30);
    for (int c = 0; c < 4; ++c)
        table->SetColumnWidth(c, widths[c]);
    table->SetX(30);
    table->SetY(15);
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            SReportCell cell = GridCell(style, r, c);
            auto* frame = new CBTxtFrame();
            table->SetCell(r, c, frame);
            frame->m_border.SetPens(cell.left, cell.top, cell.right, cell.bottom);
            if (c % 2 == 0)
            {
                frame->m_text.SetText(Text(texts, captions[r][c / 2]));
                frame->m_text.SetFormat(kReportFormatLeft);
                frame->m_text.SetFont(style.caption);
                frame->m_text.SetX(30);
            }
            else
            {
                frame->m_text.SetText(values[r][c / 2]);
                frame->m_text.SetFormat(kReportFormatRight);
                frame->m_text.SetFont(style.cell);
                frame->m_text.SetWidth(10);
            }
        }
    }
    doc.AddFrame(table.release());
    doc.NewLine();
}

// The ordinates of a mode at the listed nodes (mm and mrad of the mode
// vector), titled with `infix`'s keys.
void PrintModeNodeTable(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, const SReportStyle& style,
                        const char* infix, IQSystem* system, const std::vector<int>& nodes,
                        const std::function<bool(int, double[3])>& values)
{
    // Uses the displacement layout with the mode's keys: values multiplied by 1000, no zero step,
    // and the turned-node remark after the table.
    PrintNodeDisplacementTable(doc, options, texts, style, infix, system, nodes, values);
}

// The number of modes to print: none for a count of 0 or less.
int ModesToPrint(int wanted, int found) { return std::max(0, std::min(wanted, found)); }
} // namespace

// Eigenfrequency block. Nothing prints unless text or graphics are wanted and dynamic results
// exist. A nonzero status prints only the heading and the status line.
bool PrintLoadCaseResultsDyn(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase,
                             const ModePicture& picture)
{
    CWaitCursor wait;
    try
    {
        const SReportStyle style = MakeReportStyle(doc);
        if (!options.m_bLCDynText && !options.m_bLCDynGraphic)
            return true;
        IQLoadCaseRDyn* r = loadCase == nullptr ? nullptr : loadCase->GetRDyn();
        if (r == nullptr)
            return true;
        AddReportHeading(doc, Text(texts, "PR_LF_HDL_ERGDYN"), style, 240);
        if (r->GetStatus() != 0)
        {
            AddStatusLine(doc, texts, style, DynamicStatusTextId(r->GetStatus()), r->GetStatus());
            return true;
        }
        IQSystem* system = loadCase->GetSystem();
        const std::vector<int> nodes = ListNodes(system, options.m_nTextRange == 1);
        IQCalcOptions* calc = system->GetCalcOptions();
        // The self-weight note takes a new page when less than 90 is left, so it is not split from
        // what follows.
        if (calc != nullptr && calc->GetDynSelfWeight())
        {
            if (doc.RemainingHeight() < 90)
                doc.NewPage();
            AddReportLine(doc, Text(texts, "PR_TBL_LFDYN_ANM"), 30, 35, kReportFormatLeft, style.heading);
        }

        // For example, 5 wanted and 3 found print 3 modes; a negative wish prints none.
        const int modes = ModesToPrint(options.m_nLCDynModes, r->GetEigenValueCount());
        for (int k = 0; k < modes; ++k)
        {
            const IQEigenValueRDyn* e = r->GetEigenValueRDyn(k);
            // A missing eigenvalue object is skipped without a heading.
            if (e == nullptr)
                continue;
            // A mode starts a new page when less than 245 is left, which keeps its heading with
            // its summary grid.
            if (doc.RemainingHeight() < 245)
                doc.NewPage();
            // Mode numbers are printed counting from 1.
            AddReportLine(doc, CString::Formatted(Text(texts, "PR_TBL_LFDYN_EWNR").GetString(), e->GetModeNumber() + 1), 30, 35,
                          kReportFormatLeft, style.heading);
            AddDynSummary(doc, texts, style, e);
            if (options.m_bLCDynText && !nodes.empty())
                PrintModeNodeTable(doc, options, texts, style, "LFGKDYN", system, nodes, [e](int i, double v[3]) {
                    // Node indexes beyond the mode's node count give false and leave that row's
                    // values empty.
                    return i < e->GetNodeCount() && Displacements(e->GetNodeRDyn(i), v);
                });
            // An empty picture callback draws nothing. A false return ends the whole block with
            // false, skipping the remaining modes.
            if (options.m_bLCDynGraphic && picture && !picture(k))
                return false;
        }
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }
}

// Buckling block, built like the eigenfrequency block. For each mode it prints a heading with the
// mode number, eigenvalue and largest epsilon, then a member table of buckling load, buckling
// length, their ratio and epsilon, and then the mode's node table.
bool PrintLoadCaseResultsStab(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase,
                              const ModePicture& picture)
{
    CWaitCursor wait;
    try
    {
        const SReportStyle style = MakeReportStyle(doc);
        if (!options.m_bLCStabText && !options.m_bLCStabGraphic)
            return true;
        IQLoadCaseRS* r = loadCase == nullptr ? nullptr : loadCase->GetRS();
        if (r == nullptr)
            return true;
        AddReportHeading(doc, Text(texts, "PR_LF_HDL_ERGST"), style, 240);
        if (r->GetStatus() != 0)
        {
            AddStatusLine(doc, texts, style, StabilityStatusTextId(r->GetStatus()), r->GetStatus());
            return true;
        }
        IQSystem* system = loadCase->GetSystem();
        const bool selectedOnly = options.m_nTextRange == 1;
        const std::vector<int> members = ListMembers(system, selectedOnly);
        const std::vector<int> nodes = ListNodes(system, selectedOnly);

        const int modes = ModesToPrint(options.m_nLCStabModes, r->GetEigenValueCount());
        for (int k = 0; k < modes; ++k)
        {
            const IQEigenValueRS* e = r->GetEigenValueRS(k);
            if (e == nullptr)
                continue;
            // A mode starts a new page when less than 240 is left.
            if (doc.RemainingHeight() < 240)
                doc.NewPage();
            AddReportLine(doc,
                          CString::Formatted(Text(texts, "PR_TBL_LFSTS_EWT").GetString(), e->GetModeNumber() + 1, e->GetEigenValue(),
                                             e->GetMaxEpsilon()),
                          30, 35, kReportFormatLeft, style.heading);
            if (options.m_bLCStabText && !members.empty())
            {
                SReportTable table;
                table.count = static_cast<int>(members.size());
                for (const char* key : {"PR_TBL_LFSTS_STT", "PR_TBL_LFSTS_NK", "PR_TBL_LFSTS_LK", "PR_TBL_LFSTS_BETA", "PR_TBL_LFSTS_EPS"})
                    table.columns.push_back({Text(texts, key), 150});
                const CString inactive = Text(texts, "PR_TBL_LFSTS_STT_I");
                table.fill = [&](int row, int column, SReportCell& cell) {
                    // The insets are set before the filler-row return, as in the three-value
                    // tables.
                    cell.rightInset = column == 0 ? 30 : 10;
                    if (row >= table.count)
                        return;
                    const int m = members[static_cast<size_t>(row)];
                    IQMember* member = system->GetMember(m);
                    if (column == 0)
                    {
                        if (member != nullptr)
                        {
                            cell.text = member->GetName();
                            if (!member->GetActive())
                                cell.text += inactive;
                        }
                        return;
                    }
                    // Members past the mode's member count, or without a result, keep empty value
                    // cells.
                    const IQMemberRS* result = m < e->GetMemberCount() ? e->GetMemberRS(m) : nullptr;
                    if (result == nullptr)
                        return;
                    switch (column)
                    {
                    case 1: cell.text = FormatReportValue(result->GetBucklingLoad()); break;
                    case 2: cell.text = FormatReportValue(result->GetBucklingLength()); break;
                    case 3:
                        // The ratio is buckling length over member length, for example 6.0 / 3.0 =
                        // 2.000. It is left empty for a member of zero length or without a member
                        // object.
                        if (member != nullptr && member->GetLength() > 0.0)
                            cell.text = FormatReportValue(result->GetBucklingLength() / member->GetLength());
                        break;
                    default: cell.text = FormatReportValue(result->GetEpsilon()); break;
                    }
                };
                PrintReportTable(doc, table, style);
            }
            if (options.m_bLCStabText && !nodes.empty())
                PrintModeNodeTable(doc, options, texts, style, "LFGKS", system, nodes, [e](int i, double v[3]) {
                    return i < e->GetNodeCount() && Displacements(e->GetNodeRS(i), v);
                });
            // As in the dynamic block, a false return from the picture callback ends this block
            // with false.
            if (options.m_bLCStabGraphic && picture && !picture(k))
                return false;
        }
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory(texts);
    }
}
