#pragma once
// The print document: the whole printout, built before the first page is
// printed, as a list of pages that each hold frames in the order added. It
// also holds what every page shares: the header frame, the printer's
// geometry, the page area (inside the margins, covered by the header) and
// the print area (below the header, where the frames flow), and the pens
// and fonts the frames point to. Report builders hand each frame over and
// the document places it on the current line of the last page like a word
// in a line of text; new lines and pages are the builders' decision.
//
// All lengths are integers in 0.1 mm, measured from the top-left corner of
// the sheet, y downwards; the device's coordinates start at its printing
// offset.

#include <memory>
#include <vector>

#include "document/PrintDocumentHolder.h"
#include "print/PrFrame.h"
#include "print/PrintDevice.h"

class CPrDoc;

class CPrDocPg
{
public:
    // Cursor at the print area's top-left corner of `doc`.
    CPrDocPg(int pageNumber, CPrDoc* doc);

    // Flow placement: the frame's x is its gap on the line, its y its offset
    // below the line top. The page takes the frame.
    void AddFrame(CFrame* frame);
    // At the frame's own position; the cursor stays.
    void AddFrameFixed(CFrame* frame);
    void NewLine();
    // The header (showing this page's number), then every frame once.
    void DrawPage(IQPrintDC* dc);

    int GetPageNumber() const { return m_nPageNumber; }
    CPrDoc* GetDoc() const { return m_pDoc; }
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    CFrame* GetFrame(int i) const { return m_frames[static_cast<size_t>(i)].get(); }
    int GetCursorX() const { return m_nCursorX; }
    int GetLineTop() const { return m_nLineTop; }
    int GetLineBottom() const { return m_nLineBottom; }

private:
    std::vector<std::unique_ptr<CFrame>> m_frames;
    int m_nCursorX;
    int m_nLineTop;
    int m_nLineBottom;
    int m_nPageNumber;
    CPrDoc* m_pDoc;
};

class CPrDoc : public IQPrintDocument
{
public:
    CPrDoc() = default;
    CPrDoc(const CPrDoc&) = delete;
    CPrDoc& operator=(const CPrDoc&) = delete;
    ~CPrDoc() override;

    // Reads the device's geometry: printable size, pixels per 0.1 mm,
    // printing offset and physical size (the printable size when the device
    // cannot tell).
    void SetupPrintDevice(IQPrintDC* dc);
    // Page and print area from the device geometry and the margins (mm),
    // as every print run sets them: the page area inside the margins and the
    // print area just inside the header's left line and below its title band.
    void SetPageAreas(int marginLeft, int marginTop, int marginRight, int marginBottom);

    void SetFrameLeft(int v) { m_nFrameLeft = v; }
    void SetFrameTop(int v) { m_nFrameTop = v; }
    void SetFrameWidth(int v) { m_nFrameWidth = v; }
    void SetFrameHeight(int v) { m_nFrameHeight = v; }
    void SetAreaLeft(int v) { m_nAreaLeft = v; }
    void SetAreaTop(int v) { m_nAreaTop = v; }
    void SetAreaWidth(int v) { m_nAreaWidth = v; }
    void SetAreaHeight(int v) { m_nAreaHeight = v; }
    void SetFirstPageNumber(int v) { m_nFirstPageNumber = v; }
    int GetFrameLeft() const { return m_nFrameLeft; }
    int GetFrameTop() const { return m_nFrameTop; }
    int GetFrameWidth() const { return m_nFrameWidth; }
    int GetFrameHeight() const { return m_nFrameHeight; }
    int GetAreaLeft() const { return m_nAreaLeft; }
    int GetAreaTop() const { return m_nAreaTop; }
    int GetAreaWidth() const { return m_nAreaWidth; }
    int GetAreaHeight() const { return m_nAreaHeight; }
    int GetFirstPageNumber() const { return m_nFirstPageNumber; }

    int GetPhysWidth() const { return m_nPhysWidth; }
    int GetPhysHeight() const { return m_nPhysHeight; }
    int GetOffsetX() const { return m_nOffsetX; }
    int GetOffsetY() const { return m_nOffsetY; }
    int GetSizeX() const { return m_nSizeX; }
    int GetSizeY() const { return m_nSizeY; }
    float GetPixelsPerUnitX() const { return m_fPixelsPerUnitX; }
    float GetPixelsPerUnitY() const { return m_fPixelsPerUnitY; }
    IQPrintDC* GetDC() const { return m_pDC; }

    // Takes the header and gives it the page area.
    void SetHeaderFrame(CFrame* frame);
    CFrame* GetHeaderFrame() const { return m_header.get(); }
    // Takes a pen or font; deleted by Clear.
    void AddGdiObject(CPrGdiObject* object);
    int GetGdiObjectCount() const { return static_cast<int>(m_gdiObjects.size()); }

    // Appends a page numbered (pages so far) + first page number.
    void NewPage();
    // Page operations on the last page; without a page nothing happens (the
    // frame stays with its creator) and the remaining sizes are 0.
    void AddFrame(CFrame* frame);
    void AddFrameFixed(CFrame* frame);
    void NewLine();
    int RemainingHeight() const;
    int RemainingWidth() const;

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Page n counted from 1; null for 0 or beyond the last page.
    CPrDocPg* GetPage(unsigned n) const;
    CPrDocPg* GetCurrentPage() const { return m_pages.empty() ? nullptr : m_pages.back().get(); }

    // Maps the context onto the frame: logical (0, 0)-(width, height) onto
    // the frame's rectangle on the device.
    void MapFrame(IQPrintDC* dc, const CFrame* frame) const;
    // Deletes pages, frames, drawing objects and the header; keeps the
    // geometry and the first page number.
    void Clear();

private:
    std::vector<std::unique_ptr<CPrDocPg>> m_pages;
    int m_nFirstPageNumber = 1;
    std::unique_ptr<CFrame> m_header;
    int m_nPhysWidth = 0;
    int m_nPhysHeight = 0;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nSizeX = 0;
    int m_nSizeY = 0;
    float m_fPixelsPerUnitX = 1.0f;
    float m_fPixelsPerUnitY = 1.0f;
    int m_nPixelsX = 0;
    int m_nPixelsY = 0;
    int m_nFrameLeft = 0;
    int m_nFrameTop = 0;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nAreaLeft = 0;
    int m_nAreaTop = 0;
    int m_nAreaWidth = 0;
    int m_nAreaHeight = 0;
    IQPrintDC* m_pDC = nullptr;
    std::vector<std::unique_ptr<CPrGdiObject>> m_gdiObjects;
};
