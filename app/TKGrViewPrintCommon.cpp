/*
 * Shared building blocks for the graphic view's report sections: print texts, the memory-error
 * exit, and graphic tables holding a picture's captions, scale lines and drawing. A section makes
 * its fonts with MakeGraphicFonts and derives an extent with DisplayExtent and a layout from
 * GraphicRequest. It then calls BuildGraphicTable for each picture k and hands the table to
 * PlaceGraphicTable. The fonts are added to the print document as soon as they exist.
 */
#include "app/TKGrViewPrintCommon.h"

#include <new>

#include "app/TKGrView.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "loads/SysHelper.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"
#include "platform/core/UiServices.h"
#include "print/DocPrintDocument.h"
#include "print/PrintTexts.h"
#include "print/ui/TKGrFrames.h"

namespace trabecon_report
{
namespace
{
// Caption: centred, vertically centred single line, not clipped, no prefix.
constexpr UINT kCaptionFormat = 2341;
// Scale lines: left-aligned, vertically centred single line, not clipped.
constexpr UINT kScaleFormat = prdt::Left | prdt::VCenter | prdt::SingleLine | prdt::NoClip;
} // namespace

const CString& PrintText(const char* key)
{
    return CPrLangSingleton::GetInstance()->GetLangTable()->GetPrintText(CString(key));
}

// Returns false so callers can write return ReportMemoryError(); and pass the failure up through
// the report.
bool ReportMemoryError()
{
    AfxMessageBox(PrintText("PR_ERR_MEM").GetString(), MB_OK | MB_ICONINFORMATION);
    return false;
}

CPrDoc* ReportDocument(CTKGrView& view)
{
    CTKDoc* doc = view.GetDocument();
    return doc ? &PrintDocumentOf(*doc) : nullptr;
}

bool MakeGraphicFonts(CPrDoc& doc, SGraphicFonts& fonts)
{
    auto* caption = new (std::nothrow) CPrFont(CString("Arial"), 30, 700);
    if (!caption)
        return false;
    // Each font goes to the document right after it is made, so when the scale font fails the
    // caption font is already held there and fonts keeps both members null.
    doc.AddGdiObject(caption);
    auto* scale = new (std::nothrow) CPrFont(CString("Arial"), 20, 400);
    if (!scale)
        return false;
    doc.AddGdiObject(scale);
    fonts.caption = caption;
    fonts.scale = scale;
    return true;
}

CdRect DisplayExtent(CTKGrView& view, IQSystem* system, int displayArea)
{
    double minX = 0.0, maxX = 0.0, minZ = 0.0, maxZ = 0.0;
    // Without a system or helper the extent stays the zero rectangle. The helper's extent is also
    // what area 1 keeps when no selected member has both nodes, and what area 2 keeps when the
    // visible rectangle is empty.
    if (system && system->GetSysHelper())
        system->GetSysHelper()->GetExtent(minX, maxX, minZ, maxZ);
    CdRect extent(minX, minZ, maxX, maxZ);
    if (displayArea == 1 && system)
    {
        bool first = true;
        const int count = static_cast<int>(system->GetMemberCount());
        for (int i = 0; i < count; ++i)
        {
            IQMember* member = system->GetMember(i);
            if (!member || !member->GetSelected())
                continue;
            const IQNode* a = member->GetStartNode();
            const IQNode* b = member->GetEndNode();
            if (!a || !b)
                continue;
            // Both end nodes of each selected member widen the box, and the first node seen
            // replaces the helper's extent. For selected members (0,0)-(4,0) and (4,0)-(4,3) the
            // result is (0,0)-(4,3), whatever the whole structure spans.
            for (const IQNode* node : {a, b})
            {
                if (first)
                {
                    extent = CdRect(node->GetX(), node->GetZ(), node->GetX(), node->GetZ());
                    first = false;
                }
                extent.GetMin().x = std::min(extent.GetMin().x, node->GetX());
                extent.GetMin().y = std::min(extent.GetMin().y, node->GetZ());
                extent.GetMax().x = std::max(extent.GetMax().x, node->GetX());
                extent.GetMax().y = std::max(extent.GetMax().y, node->GetZ());
            }
        }
    }
    else if (displayArea == 2)
    {
        // What the view showed at its last paint; a view never painted
        // shows nothing yet, and the whole structure is printed.
        CdRect shown = view.GetVisibleRect();
        shown.Normalize();
        // Only a rectangle with positive width and height replaces the extent; a zero-area one
        // keeps the structure's.
        if (shown.GetMax().x > shown.GetMin().x && shown.GetMax().y > shown.GetMin().y)
            extent = shown;
    }
    return extent;
}

CTableFrame* BuildGraphicTable(const std::vector<SGraphicRow>& rows, const SPrGraphicLayout& layout, int k,
                               const SGraphicFonts& fonts, const double scales[8], const SDisplayOptions& options,
                               const CTKGrConsts* consts, IQLoadCase* loadCase)
{
    // The load case overload supplies a picture maker that builds a CTKLCGrFrame spanning the
    // picture row, so both overloads share the row and failure handling below.
    return BuildGraphicTable(rows, layout, k, fonts, [&](const CdRect& drawing) -> CFrame* {
        return new CTKLCGrFrame(0, 0, layout.width, layout.height + 10, layout.world, drawing, scales, &options, consts,
                                loadCase);
    });
}

CTableFrame* BuildGraphicTable(const std::vector<SGraphicRow>& rows, const SPrGraphicLayout& layout, int k,
                               const SGraphicFonts& fonts, const GraphicPicture& picture)
{
    auto* table = new (std::nothrow) CTableFrame(static_cast<int>(rows.size()), 1);
    if (!table)
        return nullptr;
    table->SetColumnWidth(0, layout.width);
    // The first picture of a layout row is placed at x0, every other one at layout.gap.
    table->SetX(layout.IsRowStart(k) ? layout.x0 : layout.gap);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    {
        const SGraphicRow& row = rows[static_cast<size_t>(r)];
        CFrame* cell = nullptr;
        switch (row.kind)
        {
        case SGraphicRow::Caption:
        case SGraphicRow::SubCaption:
        case SGraphicRow::Scale:
        {
            // Caption and second caption share the caption font and centred format; only a Caption
            // row gets the taller caption height.
            const bool caption = row.kind != SGraphicRow::Scale;
            table->SetRowHeight(r, row.kind == SGraphicRow::Caption ? kPrGrCaptionRow : kPrGrScaleRow);
            cell = new (std::nothrow) CTxtFrame(row.text, caption ? kCaptionFormat : kScaleFormat,
                                                caption ? fonts.caption : fonts.scale);
            break;
        }
        case SGraphicRow::Picture:
        {
            // The table gives every cell its whole row; the drawing starts
            // 10 below the row's top, so the picture frame covers the row
            // and its drawing rectangle moves down by those 10.
            table->SetRowHeight(r, layout.height + 10);
            CdRect drawing = layout.device;
            // For a device rectangle from y 20 to 520 the drawing spans 30 to 530.
            drawing.GetMin().y += 10.0;
            drawing.GetMax().y += 10.0;
            // An allocation failure inside the picture maker becomes a null cell, so it takes the
            // same path as a maker that returns null.
            try
            {
                cell = picture(drawing);
            }
            catch (const std::bad_alloc&)
            {
                cell = nullptr;
            }
            break;
        }
        // An Empty row gets no cell and keeps the table's default height.
        case SGraphicRow::Empty:
            continue;
        }
        // Any missing cell ends the build: the table is deleted and the caller gets null, never a
        // partial table.
        if (!cell)
        {
            delete table;
            return nullptr;
        }
        table->SetCell(r, 0, cell);
    }
    return table;
}

void PlaceGraphicTable(CPrDoc& doc, CTableFrame* table, const SPrGraphicLayout& layout, int k)
{
    // A new page only comes before the first picture of a row, so a row never splits across pages.
    // With 620 left and a table 600 high, 620 < 630 starts a new page.
    if (doc.RemainingHeight() < table->GetHeight() + 30 && layout.IsRowStart(k))
        doc.NewPage();
    doc.AddFrame(table);
    if (layout.IsRowEnd(k))
        doc.NewLine();
}

SPrGraphicRequest GraphicRequest(CTKGrView& view, const CPrDoc& doc, int pictures)
{
    const CPrintOptions& o = view.GetDocument()->GetPrintOptions();
    SPrGraphicRequest r;
    r.areaWidth = doc.GetAreaWidth();
    r.areaHeight = doc.GetAreaHeight();
    r.pictures = pictures;
    r.layout = o.m_nDiagramLayout;
    // Text blocks count as present when any one of the five load case text options is set.
    r.textBlocks = o.m_bLCData || o.m_bLCMemberResults || o.m_bLCReactions || o.m_bLCNodeDisplacements || o.m_bLCDesign;
    r.lengthMode = o.m_nScaleModeLength;
    r.lengthScale = o.m_nScaleLength;
    return r;
}
} // namespace trabecon_report
