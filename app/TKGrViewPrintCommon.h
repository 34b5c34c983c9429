#pragma once
// Helpers the graphic view's report blocks share: print texts by key, the
// out-of-memory message, the print document and the graphic tables of the
// report's pictures.

#include <functional>
#include <vector>

#include "print/PrDoc.h"
#include "print/PrGraphicLayout.h"

class CTKDoc;
class CTKGrView;
class CTKGrConsts;
class IQLoadCase;
class IQSystem;
struct SDisplayOptions;

namespace trabecon_report
{
// The text of `key` in the current print language.
const CString& PrintText(const char* key);
// Shows the out-of-memory text of the printout; returns false.
bool ReportMemoryError();
// The print document the report is built into; null without a document.
CPrDoc* ReportDocument(CTKGrView& view);

// Caption font (Arial 30 bold) and scale font (Arial 20), handed to the
// print document; false when one cannot be made.
struct SGraphicFonts
{
    const CPrFont* caption = nullptr;
    const CPrFont* scale = nullptr;
};
bool MakeGraphicFonts(CPrDoc& doc, SGraphicFonts& fonts);

// The structure part the pictures show by display area (0 all, 1 the
// selected members, 2 what the view shows), before widening.
CdRect DisplayExtent(CTKGrView& view, IQSystem* system, int displayArea);

// One row of a graphic table; the picture row has no text. A second
// caption line is as high as a scale line.
struct SGraphicRow
{
    enum Kind { Caption, SubCaption, Scale, Picture, Empty };
    Kind kind = Empty;
    CString text;
};

// A graphic table of the rows in order (caption 110, second caption and
// scale lines 35, the
// picture h + 10, an empty row the table's default height), one column of
// the picture width, its x set for picture k of the layout. Null when a
// frame cannot be made.
CTableFrame* BuildGraphicTable(const std::vector<SGraphicRow>& rows, const SPrGraphicLayout& layout, int k,
                               const SGraphicFonts& fonts, const double scales[8], const SDisplayOptions& options,
                               const CTKGrConsts* consts, IQLoadCase* loadCase);
// The same with the picture frame made by `picture` for its drawing
// rectangle (the frame spans the picture row of width layout.width and
// height layout.height + 10); null from `picture` fails the table.
using GraphicPicture = std::function<CFrame*(const CdRect& drawing)>;
CTableFrame* BuildGraphicTable(const std::vector<SGraphicRow>& rows, const SPrGraphicLayout& layout, int k,
                               const SGraphicFonts& fonts, const GraphicPicture& picture);
// Places picture k: a new page before the first of a row that does not fit,
// a new line after the last of a row.
void PlaceGraphicTable(CPrDoc& doc, CTableFrame* table, const SPrGraphicLayout& layout, int k);

// The layout request from the document's print options.
SPrGraphicRequest GraphicRequest(CTKGrView& view, const CPrDoc& doc, int pictures);
} // namespace trabecon_report
