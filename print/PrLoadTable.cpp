/*
 * Builds one table description per kind of load from a load case and prints each non-empty one
 * through the report-table engine. LoadKinds pairs a title key, the row count, column captions
 * with widths, and a callback that gives the cell text of load i of that kind. Trapezoidal kinds
 * also carry a getter, so PrintKind can merge the distance and length cells of loads that cover a
 * whole member. PrintKind turns one description into a title and a PrintReportTable call whose
 * fill callback supplies insets, formats and texts. PrintLoadCaseLoads makes the shared style,
 * checks the option and the load case, and walks the kinds in their fixed order.
 */
#include "print/PrLoadTable.h"

#include <functional>
#include <new>
#include <vector>

#include "document/PrintOptions.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "platform/core/UiServices.h"
#include "print/PrDoc.h"
#include "print/PrReportTable.h"
#include "print/PrintTexts.h"

namespace
{
// Used only to turn the trapezoidal load angle from radians into degrees.
constexpr double kPi = 3.14159265358979323846;

// A caption key of the print texts and the column width handed to the table.
struct SLoadColumn
{
    const char* key;
    int width;
};

// One kind of load: title, columns and the text of each cell. Tables of
// trapezoidal loads clip their value cells and merge the length cells of a
// load over the whole member.
struct SLoadKind
{
    const char* titleKey;
    // Row count, read once when the kinds are built. Rows from count onward are padding and get no
    // text.
    int count = 0;
    std::vector<SLoadColumn> columns;
    // Returns the text of load i in one column. It is called only for rows below count.
    std::function<CString(int i, int column)> text;
    std::function<IQTrapezML*(int i)> trapez; // set for the trapezoidal tables
};

CString Value(double v) { return FormatReportValue(v); }

// Each overload turns a missing name, node or member into an empty cell instead of dereferencing
// null.
CString NameOf(const CString* name) { return name == nullptr ? CString() : *name; }
CString NameOf(const IQNode* node) { return node == nullptr ? CString() : node->GetName(); }
CString NameOf(const IQMember* member) { return member == nullptr ? CString() : member->GetName(); }

// Columns are the load's own name, distance, Fx, Fz and My. Both the local and the global
// concentrated member loads use it, and their five-column tables reach My through the default
// case.
CString ConLoadText(IQConML* load, int column)
{
    switch (column)
    {
    case 0: return NameOf(load->GetName());
    case 1: return Value(load->GetDist());
    case 2: return Value(load->GetFx());
    case 3: return Value(load->GetFz());
    default: return Value(load->GetMy());
    }
}

// Ten columns in the order of TrapezColumns. Columns 1 to 4 are the distance and the lengths L0 to
// L2 that PrintKind merges for a whole-member load.
CString TrapezText(IQTrapezML* load, int column)
{
    switch (column)
    {
    case 0: return NameOf(load->GetMember());
    case 1: return Value(load->GetDist());
    case 2: return Value(load->GetL0());
    case 3: return Value(load->GetL1());
    case 4: return Value(load->GetL2());
    case 5: return Value(load->GetF1());
    case 6: return Value(load->GetF2());
    case 7: return Value(load->GetMy1());
    case 8: return Value(load->GetMy2());
    // The angle prints in degrees with two decimals, so 0.5236 rad prints as "30.00". Adding 0.0
    // turns a negative zero into positive zero, which prints "0.00".
    default: return CString::Formatted("%.2f", load->GetAlphaY() * 180.0 / kPi + 0.0);
    }
}

// Only the first-column caption and the two force captions differ between the three trapezoidal
// tables. The widths total 1250.
std::vector<SLoadColumn> TrapezColumns(const char* st, const char* f1, const char* f2)
{
    return {{st, 100},
            {"PR_TBL_SL_DLT", 100},
            {"PR_TBL_SL_L0T", 100},
            {"PR_TBL_SL_L1T", 100},
            {"PR_TBL_SL_L2T", 100},
            {f1, 150},
            {f2, 150},
            {"PR_TBL_SL_M1T", 150},
            {"PR_TBL_SL_M2T", 150},
            {"PR_TBL_SL_ALT", 150}};
}

// Twelve kinds in printing order, each with its row count taken here. Every callback captures the
// load-case pointer, so the kinds must not outlive the load case.
std::vector<SLoadKind> LoadKinds(IQLoadCase* lc)
{
    std::vector<SLoadKind> kinds;
    kinds.push_back({"PR_TBL_KL_HDL",
                     lc->GetConNLCount(),
                     {{"PR_TBL_KL_ST", 100}, {"PR_TBL_KL_FXT", 150}, {"PR_TBL_KL_FZT", 150}, {"PR_TBL_KL_MYT", 150}},
                     [lc](int i, int c) {
                         IQConNL* load = lc->GetConNL(i);
                         switch (c)
                         {
                         // Node loads name their node in the first column rather than a load name.
                         case 0: return NameOf(load->GetNode());
                         case 1: return Value(load->GetFx());
                         case 2: return Value(load->GetFz());
                         default: return Value(load->GetMy());
                         }
                     },
                     {}});
    kinds.push_back({"PR_TBL_KL_M_HDL",
                     lc->GetMassNLCount(),
                     {{"PR_TBL_KL_M_ST", 100}, {"PR_TBL_KL_M_MASST", 150}},
                     [lc](int i, int c) {
                         IQMassNL* load = lc->GetMassNL(i);
                         return c == 0 ? NameOf(load->GetNode()) : Value(load->GetMass());
                     },
                     {}});
    kinds.push_back({"PR_TBL_EL_HDL",
                     lc->GetLConMLCount(),
                     {{"PR_TBL_EL_ST", 100}, {"PR_TBL_EL_DLT", 150}, {"PR_TBL_EL_FXT", 150}, {"PR_TBL_EL_FZT", 150}, {"PR_TBL_EL_MYT", 150}},
                     [lc](int i, int c) { return ConLoadText(lc->GetLConML(i), c); },
                     {}});
    kinds.push_back({"PR_TBL_EG_HDL",
                     lc->GetGConMLCount(),
                     {{"PR_TBL_EG_ST", 100}, {"PR_TBL_EG_DLT", 150}, {"PR_TBL_EG_FXT", 150}, {"PR_TBL_EG_FZT", 150}, {"PR_TBL_EG_MYT", 150}},
                     [lc](int i, int c) { return ConLoadText(lc->GetGConML(i), c); },
                     {}});
    kinds.push_back({"PR_TBL_EM_HDL",
                     lc->GetConMassMLCount(),
                     {{"PR_TBL_EM_ST", 100}, {"PR_TBL_EM_DLT", 150}, {"PR_TBL_EM_MASST", 150}},
                     [lc](int i, int c) {
                         IQConMassML* load = lc->GetConMassML(i);
                         switch (c)
                         {
                         case 0: return NameOf(load->GetMember());
                         case 1: return Value(load->GetDist());
                         default: return Value(load->GetMass());
                         }
                     },
                     {}});
    // Only the trapezoidal kinds have a trapez getter, and that getter switches on clipping and
    // merging in PrintKind.
    kinds.push_back({"PR_TBL_LSL_HDL", lc->GetLTrapezMLCount(), TrapezColumns("PR_TBL_LSL_ST", "PR_TBL_LSL_F1T", "PR_TBL_LSL_F2T"),
                     [lc](int i, int c) { return TrapezText(lc->GetLTrapezML(i), c); },
                     [lc](int i) { return lc->GetLTrapezML(i); }});
    kinds.push_back({"PR_TBL_GSL_HDL", lc->GetGTrapezMLCount(), TrapezColumns("PR_TBL_GSL_ST", "PR_TBL_GSL_F1T", "PR_TBL_GSL_F2T"),
                     [lc](int i, int c) { return TrapezText(lc->GetGTrapezML(i), c); },
                     [lc](int i) { return lc->GetGTrapezML(i); }});
    kinds.push_back({"PR_TBL_PSL_HDL", lc->GetPTrapezMLCount(), TrapezColumns("PR_TBL_PSL_ST", "PR_TBL_PSL_F1T", "PR_TBL_PSL_F2T"),
                     [lc](int i, int c) { return TrapezText(lc->GetPTrapezML(i), c); },
                     [lc](int i) { return lc->GetPTrapezML(i); }});
    kinds.push_back({"PR_TBL_SM_HDL",
                     lc->GetMassMLCount(),
                     {{"PR_TBL_SM_ST", 100}, {"PR_TBL_SM_MASST", 150}},
                     [lc](int i, int c) {
                         IQMassML* load = lc->GetMassML(i);
                         return c == 0 ? NameOf(load->GetMember()) : Value(load->GetMass());
                     },
                     {}});
    kinds.push_back({"PR_TBL_TB_HDL",
                     lc->GetTempMLCount(),
                     {{"PR_TBL_TB_ST", 100}, {"PR_TBL_TB_TT", 150}, {"PR_TBL_TB_DTT", 150}},
                     [lc](int i, int c) {
                         IQTempML* load = lc->GetTempML(i);
                         switch (c)
                         {
                         case 0: return NameOf(load->GetMember());
                         case 1: return Value(load->GetT());
                         default: return Value(load->GetDTh());
                         }
                     },
                     {}});
    kinds.push_back({"PR_TBL_ZW_HDL",
                     lc->GetFLackMLCount(),
                     {{"PR_TBL_ZW_ST", 100}, {"PR_TBL_ZW_DLT", 150}, {"PR_TBL_ZW_DXT", 150}, {"PR_TBL_ZW_DZT", 150}, {"PR_TBL_ZW_DPHIT", 200}},
                     [lc](int i, int c) {
                         IQFLackML* load = lc->GetFLackML(i);
                         switch (c)
                         {
                         case 0: return NameOf(load->GetMember());
                         // The distance skips the zero step and uses fixed notation from 1e-6 up
                         // to 1e6. So 2e-5 prints as "0.000" while 5e-7 prints as "5.000e-07".
                         case 1: return FormatReportValue(load->GetDist(), false, 0.000001);
                         case 2: return Value(load->GetDX());
                         case 3: return Value(load->GetDZ());
                         default: return Value(load->GetDPhi());
                         }
                     },
                     {}});
    kinds.push_back({"PR_TBL_AV_HDL",
                     lc->GetSuppSettlementSLCount(),
                     {{"PR_TBL_AV_KT", 100}, {"PR_TBL_AV_DXT", 150}, {"PR_TBL_AV_DZT", 150}, {"PR_TBL_AV_DPHIT", 200}},
                     [lc](int i, int c) {
                         IQSuppSettlementSL* load = lc->GetSuppSettlementSL(i);
                         switch (c)
                         {
                         // A settlement without a support gets an empty name cell; otherwise the
                         // support's node names the row.
                         case 0: {
                             const IQSupport* support = load->GetSupport();
                             return support == nullptr ? CString() : NameOf(support->GetNode());
                         }
                         // Values are scaled by 1000 before formatting, so a stored 0.0025 becomes
                         // 2.5.
                         case 1: return Value(load->GetDX() * 1000.0);
                         case 2: return Value(load->GetDZ() * 1000.0);
                         default: return Value(load->GetDPhi() * 1000.0);
                         }
                     },
                     {}});
    return kinds;
}

// The title breaks the page when less than 175 remains. The fill callback captures kind and
// wholeMember by reference and is used only inside PrintReportTable, while both still exist.
void PrintKind(CPrDoc& doc, const CPrLangTable& texts, const SReportStyle& style, const SLoadKind& kind)
{
    AddReportTitle(doc, texts.GetPrintText(CString(kind.titleKey)), style, 175);

    SReportTable table;
    table.count = kind.count;
    for (const SLoadColumn& column : kind.columns)
        table.columns.push_back({texts.GetPrintText(CString(column.key)), column.width});
    const CString wholeMember = texts.GetPrintText(CString("PR_TBL_SL_LFULL"));
    table.fill = [&](int row, int column, SReportCell& cell) {
        // The first column gets 30 as rightInset and the others 10. NewCell passes this value to
        // the text's SetWidth.
        cell.rightInset = column == 0 ? 30 : 10;
        // In trapezoidal tables every value cell is clipped on the right, padding rows included.
        if (kind.trapez && column > 0)
            cell.format = kReportFormatRightClipped;
        // Padding rows past the last load keep their borders and format but stay empty. This check
        // also keeps trapez and text from being called with an index past the loads.
        if (row >= kind.count)
            return;
        if (kind.trapez && column >= 1 && column <= 4 && kind.trapez(row)->IsWholeMember())
        {
            // One field over distance and lengths, its text centred over L0 to L2.
            cell.format = kReportFormatCentre;
            // Columns 2 to 4 lose their left border so the four cells read as one field. Columns 1
            // to 3 get no text, and only column 4 carries the whole-member text, with 200 as
            // rightInset.
            if (column > 1)
                cell.left = nullptr;
            if (column == 4)
            {
                cell.text = wholeMember;
                cell.rightInset = 200;
            }
            return;
        }
        cell.text = kind.text(row, column);
    };
    PrintReportTable(doc, table, style);
}
} // namespace

bool PrintLoadCaseLoads(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase)
{
    CWaitCursor wait;
    try
    {
        const SReportStyle style = MakeReportStyle(doc);
        // The style is made before this check, so its pens and fonts are added to the document
        // even when nothing is printed.
        if (!options.m_bLCData || loadCase == nullptr)
            return true;
        // The heading breaks the page when less than 240 remains. It is printed even when every
        // kind is empty.
        AddReportHeading(doc, texts.GetPrintText(CString("PR_LF_HDL_ANGT")), style, 240);
        for (const SLoadKind& kind : LoadKinds(loadCase))
        {
            // Kinds with no loads print neither a title nor a table.
            if (kind.count > 0)
                PrintKind(doc, texts, style, kind);
        }
        return true;
    }
    catch (const std::bad_alloc&)
    {
        // An allocation failure in any table shows the message and stops the printout with false.
        return ReportOutOfMemory(texts);
    }
}
