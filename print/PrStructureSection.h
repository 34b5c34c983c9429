#pragma once
// The page-model share of the report's structure section: its pens and
// fonts, the layout of the structure sketch, the text of the structure check
// and the six structure tables. The view adds the frames that draw (the
// sketch and the pictogram of the coordinate system).

#include "model/dRect.h"
#include "platform/core/String.h"
#include "print/PrBlockTable.h"

class CPrDoc;
class CPrLangTable;
class IQSystem;

// The ten drawing objects of the section, owned by the print document.
struct SStructureSectionStyle
{
    const CPrPen* sectionPen = nullptr; // rules above and below the section title
    const CPrFont* titleFont = nullptr; // "Arial" 40 bold
    const CPrFont* textFont = nullptr;  // "Arial" 30: coordinate text, structure check
    SBlockTableStyle tables;            // table title, cell and heading fonts, table and row pens
    const CPrFont* captionFont = nullptr; // "Arial" 30 bold: caption of the sketch
    const CPrFont* scaleFont = nullptr;   // "Arial" 20: scale line of the sketch
};

// Creates the ten objects in their order and hands each to `doc`.
SStructureSectionStyle CreateStructureSectionStyle(CPrDoc& doc);

// The layout of the structure sketch on the space left on the page.
struct SSketchLayout
{
    bool fits = false;   // false: no positive scale fits into the space
    double scale = 0.0;  // s: 1 m of the structure is s m on paper
    CdRect extent;       // the world rectangle drawn (cropped for a defined scale)
    int width = 0;       // frame W, 0.1 mm: the drawing and a 20 mm margin round it
    int height = 0;      // frame H
    double drawWidth = 0.0;  // the drawing inside the frame, from (200, 200)
    double drawHeight = 0.0;
    // The scale denominator printed in the scale line (1 / scale).
    double Denominator() const { return 1.0 / scale; }
};

// Space reserved round the sketch for its caption, scale line and margins.
inline constexpr int kSketchReservedHeight = 585;
inline constexpr int kSketchReservedWidth = 460;

// A degenerate extent (width or height at most 1e-5 m) is widened by 0.5 m
// on each side of that direction.
CdRect WidenSketchExtent(const CdRect& extent);
// The scale that fits `extent` into the remaining height and width; with
// scale mode 1 the next standard scale, with mode 2 the defined scale
// 1 : `scaleLength` (the extent cropped about its centre where it does not
// fit; a scale length below 1 keeps the fitting scale).
SSketchLayout ComputeSketchLayout(const CdRect& extent, int remainingHeight, int remainingWidth, int scaleMode,
                                  int scaleLength);

// The structure check: counts of nodes, members, supports, linkages and,
// when the structure can be calculated, its degrees of freedom; followed
// by the note on units.
CString StructureCheckText(IQSystem* system, const CPrLangTable& texts);

// Nodes, members, supports, linkages, cross-sections and materials.
void PrintStructureTables(CPrDoc& doc, IQSystem* system, const CPrLangTable& texts, const SBlockTableStyle& style);
