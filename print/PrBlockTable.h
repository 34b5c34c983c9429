#pragma once
// The block layout of the structure tables: the rows of a table are cut into
// blocks that stand side by side as far as the print area's width allows,
// each block filled from top to bottom before the next, and the table goes
// on over further pages with its column headings repeated (the title only on
// the first). Lengths in 0.1 mm; divisions of ints truncate.

#include <functional>
#include <vector>

#include "platform/core/String.h"
#include "print/PrintDevice.h"

class CPrDoc;

// How many blocks stand side by side, how many rows each has on the first
// page, and the gap between blocks.
struct SBlockLayout
{
    int blocks = 0;
    int rows = 0;
    int gap = 0;
};

// The layout of `count` objects in blocks `blockWidth` wide, with `height`
// left below the title and `width` usable across. Whatever the height, a
// block has at least one row, so every page takes at least one object.
// `headingSpace` is the height the caption row and its gaps take above the
// rows.
SBlockLayout ComputeBlockLayout(int count, int height, int width, int blockWidth, int headingSpace = 95);
// The rows under a heading that fit into `height` (at least one).
int BlockRowsThatFit(int height, int headingSpace = 95);
// The rows on a following page with `remaining` objects spread over the
// blocks, at most `fit`, at least one.
int BlockRowsOnNextPage(int remaining, int blocks, int fit);

enum class EBlockAlign { Center, Right, Left };

struct SBlockColumn
{
    CString heading;   // the column's heading text
    int width = 0;
    EBlockAlign align = EBlockAlign::Center;
    int inset = 0;     // left inset for left-aligned columns, else a right inset
};

// The pens and fonts of the tables, owned by the print document.
struct SBlockTableStyle
{
    const CPrFont* titleFont = nullptr;
    const CPrFont* headingFont = nullptr;
    const CPrFont* cellFont = nullptr;
    const CPrPen* tablePen = nullptr; // outer lines, heading, last row of a block
    const CPrPen* rowPen = nullptr;   // thin rule under every second row
};

struct SBlockTable
{
    CString title;
    int count = 0;
    std::vector<SBlockColumn> columns;
    // The text of column `column` for object `index`.
    std::function<CString(int index, int column)> cellText;
    // Where the cells of a column differ in alignment (restraint cells: a
    // word centred, a spring stiffness to the right): sets the alignment and
    // inset of one cell. Empty: every cell as its column.
    std::function<void(int index, int column, EBlockAlign& align, int& inset)> cellAlign;
    // A remark printed below the table's last page when at least one printed
    // cell asks for it (springs in the support and linkage tables).
    CString remark;
    std::function<bool(int index, int column)> cellMarksRemark;
};

// DrawText formats of the cells.
inline constexpr UINT kBlockFormatCenter = prdt::SingleLine | prdt::VCenter | prdt::Center | prdt::NoClip;
inline constexpr UINT kBlockFormatRight = prdt::SingleLine | prdt::VCenter | prdt::Right | prdt::NoClip;
inline constexpr UINT kBlockFormatLeft = prdt::SingleLine | prdt::VCenter;
inline constexpr UINT kBlockFormatTitle = prdt::SingleLine | prdt::VCenter | prdt::NoClip;

inline constexpr UINT kBlockFormatRemark = 0x0010 /* word break */ | prdt::NoClip;

// Lays the table out onto the print document's current page and as many
// further pages as it needs; the remark, when marked, follows the last page.
void PrintBlockTable(CPrDoc& doc, const SBlockTable& table, const SBlockTableStyle& style);
