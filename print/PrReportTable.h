#pragma once
// What the load-case tables of the report share: their fonts and pens, the
// number texts of their values, the listing of the objects a table shows,
// and a block table whose every cell its caller describes (text, format,
// font, insets and lines). The layout of the blocks is that of
// print/PrBlockTable.h: blocks side by side as far as the width allows,
// filled from the top, the captions repeated on every page, and at least
// one row on every page whatever height is left.

#include <functional>
#include <vector>

#include "platform/core/String.h"
#include "print/PrintDevice.h"

class CPrDoc;
class CPrLangTable;
class IQSystem;

// The fonts and pens of a load-case table block, made by MakeReportStyle and
// owned by the print document.
struct SReportStyle
{
    const CPrFont* heading = nullptr; // 35 bold italic: block heading
    const CPrFont* title = nullptr;   // 30 bold: table titles
    const CPrFont* caption = nullptr; // 25 bold: column captions
    const CPrFont* cell = nullptr;    // 25 normal: cells and remarks
    const CPrFont* extreme = nullptr; // 25 bold italic: extreme values
    const CPrPen* thick = nullptr;    // width 2
    const CPrPen* thin = nullptr;     // width 0, one device pixel
};

// Creates the fonts and pens and hands each to `doc` at once.
SReportStyle MakeReportStyle(CPrDoc& doc);

// DrawText formats of the report tables.
inline constexpr UINT kReportFormatLeft = prdt::SingleLine | prdt::VCenter | prdt::NoClip;                 // 292
inline constexpr UINT kReportFormatCentre = prdt::SingleLine | prdt::VCenter | prdt::Center | prdt::NoClip; // 293
inline constexpr UINT kReportFormatRight = prdt::SingleLine | prdt::VCenter | prdt::Right | prdt::NoClip;   // 294
inline constexpr UINT kReportFormatRightClipped = prdt::SingleLine | prdt::VCenter | prdt::Right;           // 38
inline constexpr UINT kReportFormatWrap = 0x0010 | prdt::NoClip;                                            // 272
inline constexpr UINT kReportFormatBoxTitle = prdt::SingleLine | prdt::VCenter | prdt::Center;              // 37

// The number text of a table value: "%.3f" when lowerBound <= |v| < 1000000
// or v is 0, "%.3e" otherwise (also for a value that is not a number).
// With `zeroStep` a value of magnitude below 2^-23 prints as 0. A negative
// zero prints as 0.
CString FormatReportValue(double value, bool zeroStep = false, double lowerBound = 0.1);

// The indexes of the listed objects in ascending order: all of them, or
// with `selectedOnly` those whose selection flag is set.
std::vector<int> ListMembers(IQSystem* system, bool selectedOnly);
std::vector<int> ListSupports(IQSystem* system, bool selectedOnly);
std::vector<int> ListNodes(IQSystem* system, bool selectedOnly);

// Adds a one-line text frame (x 30, width print-area width - 60) and starts
// a new line.
void AddReportLine(CPrDoc& doc, const CString& text, int y, int height, UINT format, const CPrFont* font);
// The block heading: a new page when less than `pageBreak` is left, then the
// text in the heading font.
void AddReportHeading(CPrDoc& doc, const CString& text, const SReportStyle& style, int pageBreak = 240);
// A table title: a new page when less than `pageBreak` is left, then the
// text in the title font.
void AddReportTitle(CPrDoc& doc, const CString& text, const SReportStyle& style, int pageBreak);

// The node tables print u and w in the directions of the analysis's node
// degrees of freedom, which a turned support, an angled linkage or a plastic
// hinge turns away from the global axes. Envelopes cannot be turned back
// afterwards (the extreme of a turned component is not a turned extreme), so
// load-case and envelope tables alike print the node's own directions and
// say so under the table when any listed node is turned (PR_TBL_GK_ANM).
bool HasTurnedNode(IQSystem* system, const std::vector<int>& nodes);
void AddTurnedNodeRemark(CPrDoc& doc, const CPrLangTable& texts, const SReportStyle& style, IQSystem* system,
                         const std::vector<int>& nodes);

// Shows the print text of "PR_ERR_MEM" with the information icon; returns
// false, the result of a report block that gives up.
bool ReportOutOfMemory(const CPrLangTable& texts);

// One cell of a block table as its caller wants it.
struct SReportCell
{
    CString text;
    UINT format = kReportFormatRight;
    const CPrFont* font = nullptr;
    int leftInset = 0;
    int rightInset = 0;
    int topInset = 0;
    const CPrPen* left = nullptr;
    const CPrPen* top = nullptr;
    const CPrPen* right = nullptr;
    const CPrPen* bottom = nullptr;
};

struct SReportColumn
{
    CString caption;
    int width = 0;
};

struct SReportTable
{
    int count = 0; // rows with content
    std::vector<SReportColumn> columns;
    // The caption row: its height, the text's inset from the top of its box
    // and its format; and the height the caption row with its gaps takes
    // above the body rows when the rows that fit are counted.
    int captionHeight = 50;
    int captionTopInset = 0;
    UINT captionFormat = kReportFormatCentre;
    int headingSpace = 95;
    // Describes cell (row, column). Rows from `count` on are the empty rows
    // that fill the last block. The cell arrives with the body lines of its
    // place (thick left, thick right in the last column, thick bottom in a
    // block's last row, thin bottom in its rows 1, 3, 5 ...), the cell font
    // and format 294; the caller changes what differs.
    std::function<void(int row, int column, SReportCell& cell)> fill;
};

// The layout of a table's first page, for tests and callers that need it.
struct SReportLayout
{
    int blocks = 0;
    int rows = 0;
    int gap = 0;
};
SReportLayout ComputeReportLayout(int count, int remainingHeight, int remainingWidth, int blockWidth,
                                  int headingSpace = 95);

// Lays the table out from the current line on: the caption rows, body rows
// 30 high, further pages as needed with the captions repeated. Every page
// takes at least one row, whatever height is left. Nothing happens for a
// table without rows or columns.
void PrintReportTable(CPrDoc& doc, const SReportTable& table, const SReportStyle& style);
