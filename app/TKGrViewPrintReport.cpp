// The report driver and the structure section of the printout.
#include <algorithm>
#include <cassert>
#include <new>

#include "app/TKGrView.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "loads/SysHelper.h"
#include "loads/System.h"
#include "model/IQNode.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/PrStructureSection.h"
#include "print/PrintTexts.h"
#include "print/ui/PrHdFrame.h"
#include "print/ui/TKCoordFrame.h"
#include "print/ui/TKGrFrames.h"

namespace
{
// Returns a non-const reference; BuildPrintDocument hands it to MakePrintLanguageCurrent before
// any section reads a text.
CPrLangTable& PrintTexts() { return *CPrLangSingleton::GetInstance()->GetLangTable(); }

CString PrintText(const char* key) { return PrintTexts().GetPrintText(CString(key)); }

// Out of memory while the report is built: the user is told, the printout stops.
bool ReportOutOfMemory()
{
    AfxMessageBox(PrintText("PR_ERR_MEM").GetString(), MB_ICONINFORMATION);
    return false;
}

// The frame is allocated with new and its rectangle set here. A std::bad_alloc propagates to the
// caller's catch in PrintSystemSection.
CTxtFrame* NewText(const CString& text, UINT format, const CPrFont* font, int x, int y, int width, int height)
{
    auto* frame = new CTxtFrame(text, format, font);
    frame->SetRect(x, y, width, height);
    return frame;
}

constexpr UINT kTitleFormat = prdt::SingleLine | prdt::VCenter | prdt::Center;
constexpr UINT kCaptionFormat = prdt::SingleLine | prdt::VCenter | prdt::Center | prdt::NoClip;
constexpr UINT kScaleFormat = prdt::SingleLine | prdt::VCenter | prdt::NoClip;
constexpr UINT kWrapFormat = 0x0010 /* word break */ | prdt::NoClip;
} // namespace

// The order matters. The language is set before any text is read, and Clear drops the frames of a
// previous run. Device, page areas and first page number follow, then the header frame before the
// first page is opened. The sections are chained by &&, so a false from one skips the sections
// after it.
bool CTKGrView::BuildPrintDocument(CPrDoc& printDoc, IQPrintDC* dc)
{
    if (m_pDocument == nullptr || dc == nullptr)
        return false;
    // The sections add their frames to the document's own print document.
    assert(&printDoc == &PrintDocumentOf(*m_pDocument));
    const CPrintOptions& options = m_pDocument->GetPrintOptions();
    // The language the options name, whatever was current before: a sheet
    // left with a name no print-text file knows prints in German.
    MakePrintLanguageCurrent(PrintTexts(), options);

    // Without this, a second print or preview would append to the pages of the run before.
    printDoc.Clear();
    printDoc.SetupPrintDevice(dc);
    printDoc.SetPageAreas(options.m_nMarginLeft, options.m_nMarginTop, options.m_nMarginRight,
                          options.m_nMarginBottom);
    printDoc.SetFirstPageNumber(options.m_nFirstPage);
    try
    {
        printDoc.SetHeaderFrame(new CPrHdFrame(m_pDocument));
    }
    catch (const std::bad_alloc&)
    {
        // Without a header frame no page is opened and no section runs.
        return ReportOutOfMemory();
    }
    printDoc.NewPage();

    CTKGrConsts consts;
    // The drawing defaults depend on how many colours the device reports, so a printer and a
    // preview may differ.
    consts.SetPrintDefaultsForColours(dc->GetDeviceCaps(prcaps::NumColors));

    return PrintSystemSection(&consts) && PrintLoadCaseSection(&consts) && PrintGroupSection(&consts);
}

// The world rectangle the sketch shows: the whole structure, the selected
// members (the whole structure when none is selected) or the view's zoom.
CdRect CTKGrView::SketchExtent(int graphicRange) const
{
    CSystem& system = m_pDocument->GetSystem();
    double minX = 0.0, maxX = 0.0, minZ = 0.0, maxZ = 0.0;
    system.GetSysHelper()->GetExtent(minX, maxX, minZ, maxZ);
    CdRect extent(minX, minZ, maxX, maxZ);
    if (graphicRange == 1)
    {
        bool any = false;
        for (UINT i = 0; i < system.GetMemberCount(); ++i)
        {
            CMember* member = system.GetMemberAt(static_cast<int>(i));
            if (member == nullptr || !member->GetSelected())
                continue;
            for (const IQNode* node : {static_cast<const IQNode*>(member->GetStartNode()),
                                       static_cast<const IQNode*>(member->GetEndNode())})
            {
                if (node == nullptr)
                    continue;
                // The first node found replaces the whole-structure extent. Nodes at (0, 0) and
                // (4, -2) then give min (0, -2) and max (4, 0). With no selected member the whole
                // structure stays.
                if (!any)
                    extent = CdRect(node->GetX(), node->GetZ(), node->GetX(), node->GetZ());
                extent.GetMin().x = std::min(extent.GetMin().x, node->GetX());
                extent.GetMin().y = std::min(extent.GetMin().y, node->GetZ());
                extent.GetMax().x = std::max(extent.GetMax().x, node->GetX());
                extent.GetMax().y = std::max(extent.GetMax().y, node->GetZ());
                any = true;
            }
        }
    }
    else if (graphicRange == 2)
    {
        extent = GetVisibleRect();
        // The visible rectangle may come with min and max swapped; Normalize orders them before
        // the sketch layout reads them.
        extent.Normalize();
    }
    return extent;
}

// Every allocation of the section sits in the try, so running out of memory anywhere shows the
// message and returns false. With both sketch and data switched off, even the title is not
// printed.
bool CTKGrView::PrintSystemSection(CTKGrConsts* consts)
{
    if (m_pDocument == nullptr)
        return true;
    try
    {
        CSystem& system = m_pDocument->GetSystem();
        CPrDoc& doc = PrintDocumentOf(*m_pDocument);
        const CPrintOptions& options = m_pDocument->GetPrintOptions();
        const CPrLangTable& texts = PrintTexts();
        const SStructureSectionStyle style = CreateStructureSectionStyle(doc);
        if (!options.m_bSysData && !options.m_bSysSketch)
            return true;

        // A title bar as wide as the print area and 80 units high, with the section pen on two of
        // its sides.
        auto* title = new CBTxtFrame();
        title->SetRect(0, 0, doc.GetAreaWidth(), 80);
        title->m_border.SetPens(nullptr, style.sectionPen, nullptr, style.sectionPen);
        title->m_text.SetText(texts.GetPrintText(CString("PR_SEC_SYS")));
        title->m_text.SetFormat(kTitleFormat);
        title->m_text.SetFont(style.titleFont);
        doc.AddFrame(title);
        doc.NewLine();

        if (options.m_bSysSketch)
            AddStructureSketch(doc, style, consts);

        if (!options.m_bSysData)
            return true;

        // Below 230 units left, the coordinate-system text and its pictogram start on a new page
        // rather than being placed at this page's foot.
        if (doc.RemainingHeight() < 230)
            doc.NewPage();
        doc.AddFrame(NewText(texts.GetPrintText(CString("PR_TXT_GLOBK")), prdt::NoClip, style.textFont, 30, 50, 550,
                             100));
        auto* pictogram = new CTKCoordFrame();
        pictogram->SetRect(10, 50, 600, 150);
        doc.AddFrame(pictogram);
        doc.NewLine();

        if (doc.RemainingHeight() < 150)
            doc.NewPage();
        // The check text wraps at words within the area width minus 60 units, starting 30 units
        // in.
        doc.AddFrame(NewText(StructureCheckText(&system, texts), kWrapFormat, style.textFont, 30, 50,
                             doc.GetAreaWidth() - 60, 120));
        doc.NewLine();

        PrintStructureTables(doc, &system, texts, style.tables);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return ReportOutOfMemory();
    }
}

void CTKGrView::AddStructureSketch(CPrDoc& doc, const SStructureSectionStyle& style, CTKGrConsts* consts)
{
    const CPrintOptions& options = m_pDocument->GetPrintOptions();
    // Below 175 units left, the sketch starts a new page before its layout is even computed.
    if (doc.RemainingHeight() < 175)
        doc.NewPage();
    const CdRect extent = SketchExtent(options.m_nGraphicRange);
    SSketchLayout layout = ComputeSketchLayout(extent, doc.RemainingHeight(), doc.RemainingWidth(),
                                               options.m_nScaleModeLength, options.m_nScaleLength);
    if (!layout.fits)
    {
        // Too little left on this page for a positive scale: a fresh page
        // when the sketch fits there; on a sheet too small even for that no
        // sketch at all.
        layout = ComputeSketchLayout(extent, doc.GetAreaHeight(), doc.GetAreaWidth(), options.m_nScaleModeLength,
                                     options.m_nScaleLength);
        if (!layout.fits)
            return;
        doc.NewPage();
    }
    // Caption, scale line and sketch are centred horizontally using the layout width.
    const int x = (doc.GetAreaWidth() - layout.width) / 2;
    doc.AddFrame(NewText(PrintText("PR_GR_SYST"), kCaptionFormat, style.captionFont, x, 50, layout.width, 60));
    doc.NewLine();
    CString scale;
    // The print text is a format string; the layout's scale denominator is formatted into it.
    scale.Format(PrintText("PR_GR_SCLT").GetString(), layout.Denominator());
    doc.AddFrame(NewText(scale, kScaleFormat, style.scaleFont, x, 10, layout.width, 25));
    doc.NewLine();

    SDisplayOptions display;
    display.bOrigin = true;
    // Only an option value of exactly 1 switches a label on.
    display.bNodeNames = options.m_bSysNodeNumbers == 1;
    display.bMemberNames = options.m_bSysMemberNumbers == 1;
    display.bReferenceLine = options.m_bSysRefLine == 1;
    display.bMaterial = display.bCrossSections = options.m_bSysSectionValues == 1;
    display.bMemberLength = options.m_bSysMemberLengths == 1;
    display.bSelectedOnly = options.m_nGraphicRange == 1;
    display.bSupportNames = false;
    static const double kFactors[8] = {1, 1, 1, 1, 0.2, -1, -1, -1};
    // The drawing rectangle is offset by 200 units on both axes and sized by the layout.
    const CdRect drawing(200, 200, 200 + layout.drawWidth, 200 + layout.drawHeight);
    // Default constants stand in when the caller passes none.
    CTKGrConsts fallback;
    doc.AddFrame(new CTKSysGrFrame(x, 10, layout.width, layout.height, layout.extent, drawing, kFactors, &display,
                                   consts != nullptr ? consts : &fallback, &m_pDocument->GetSystem()));
    doc.NewLine();
}
