/*
 * Holds a printout in memory and draws it. SetupPrintDevice reads the device geometry,
 * SetPageAreas derives the page and print areas, and NewPage appends pages that own their frames.
 * Each page places frames like words, moving a cursor across the line and tracking the line's
 * bottom, where NewLine starts the next line. DrawPage maps every frame onto its device rectangle
 * with MapFrame before drawing it.
 */
#include "print/PrDoc.h"

#include <algorithm>

CPrDocPg::CPrDocPg(int pageNumber, CPrDoc* doc)
    : m_nCursorX(doc->GetAreaLeft()), m_nLineTop(doc->GetAreaTop()), m_nLineBottom(doc->GetAreaTop()),
      m_nPageNumber(pageNumber), m_pDoc(doc)
{
}

void CPrDocPg::AddFrame(CFrame* frame)
{
    m_frames.emplace_back(frame);
    // Example: cursor 300, frame x 30 and width 400 put the frame at 330 and the cursor at 730.
    m_nCursorX += frame->GetX();
    frame->SetX(m_nCursorX);
    m_nCursorX += frame->GetWidth();
    frame->SetY(frame->GetY() + m_nLineTop);
    // The tallest frame on the line sets its bottom, which RemainingHeight and the next line start
    // from.
    m_nLineBottom = std::max(m_nLineBottom, frame->GetY() + frame->GetHeight());
    frame->SetPage(this);
}

void CPrDocPg::AddFrameFixed(CFrame* frame)
{
    // Neither the cursor nor the line bottom moves, so RemainingHeight does not see this frame.
    m_frames.emplace_back(frame);
    frame->SetPage(this);
}

void CPrDocPg::NewLine()
{
    m_nCursorX = m_pDoc->GetAreaLeft();
    m_nLineTop = m_nLineBottom;
}

void CPrDocPg::DrawPage(IQPrintDC* dc)
{
    if (CFrame* header = m_pDoc->GetHeaderFrame())
    {
        // The single header is re-attached to each page so it can show that page's number.
        header->SetPage(this);
        m_pDoc->MapFrame(dc, header);
        header->Draw(dc);
    }
    for (const std::unique_ptr<CFrame>& frame : m_frames)
    {
        m_pDoc->MapFrame(dc, frame.get());
        frame->Draw(dc);
    }
}

CPrDoc::~CPrDoc() { Clear(); }

void CPrDoc::SetupPrintDevice(IQPrintDC* dc)
{
    m_pDC = dc;
    // The size times 10 is in 0.1 mm; for example, 4800 pixels over 2000 units give 2.4 pixels per
    // unit.
    m_nSizeX = dc->GetDeviceCaps(prcaps::HorzSize) * 10;
    m_nSizeY = dc->GetDeviceCaps(prcaps::VertSize) * 10;
    m_nPixelsX = dc->GetDeviceCaps(prcaps::HorzRes);
    m_nPixelsY = dc->GetDeviceCaps(prcaps::VertRes);
    // A device that reports no size would divide by zero: one pixel per unit.
    m_fPixelsPerUnitX = m_nSizeX > 0 ? static_cast<float>(m_nPixelsX) / static_cast<float>(m_nSizeX) : 1.0f;
    m_fPixelsPerUnitY = m_nSizeY > 0 ? static_cast<float>(m_nPixelsY) / static_cast<float>(m_nSizeY) : 1.0f;
    int x = 0;
    int y = 0;
    if (dc->GetPrintingOffset(x, y))
    {
        m_nOffsetX = static_cast<int>(static_cast<float>(x) / m_fPixelsPerUnitX);
        m_nOffsetY = static_cast<int>(static_cast<float>(y) / m_fPixelsPerUnitY);
    }
    else
    {
        m_nOffsetX = 0;
        m_nOffsetY = 0;
    }
    if (dc->GetPhysPageSize(x, y))
    {
        m_nPhysWidth = static_cast<int>(static_cast<float>(x) / m_fPixelsPerUnitX);
        m_nPhysHeight = static_cast<int>(static_cast<float>(y) / m_fPixelsPerUnitY);
    }
    else
    {
        m_nPhysWidth = m_nSizeX;
        m_nPhysHeight = m_nSizeY;
    }
}

void CPrDoc::SetPageAreas(int marginLeft, int marginTop, int marginRight, int marginBottom)
{
    m_nFrameLeft = std::max(m_nOffsetX, marginLeft * 10 - 25);
    m_nFrameTop = std::max(m_nOffsetY, marginTop * 10);
    // A margin counts only beyond the unprintable strip, phys - offset - size. Example: width
    // 2100, offset 50, size 2000 and a right margin of 15 mm give 2100 - left - max(50, 150).
    m_nFrameWidth = m_nPhysWidth - m_nFrameLeft - std::max(m_nPhysWidth - m_nOffsetX - m_nSizeX, marginRight * 10);
    m_nFrameHeight = m_nPhysHeight - m_nFrameTop - std::max(m_nPhysHeight - m_nOffsetY - m_nSizeY, marginBottom * 10);
    // The print area ends at the page area's bottom and 3 short of its right edge.
    m_nAreaLeft = m_nFrameLeft + 28;
    m_nAreaTop = m_nFrameTop + 123;
    m_nAreaWidth = m_nFrameWidth - 31;
    m_nAreaHeight = m_nFrameHeight - 123;
}

void CPrDoc::SetHeaderFrame(CFrame* frame)
{
    // Uses the page area as set now, so this call follows SetPageAreas.
    m_header.reset(frame);
    if (frame != nullptr)
        frame->SetRect(m_nFrameLeft, m_nFrameTop, m_nFrameWidth, m_nFrameHeight);
}

void CPrDoc::AddGdiObject(CPrGdiObject* object) { m_gdiObjects.emplace_back(object); }

void CPrDoc::NewPage()
{
    m_pages.push_back(std::make_unique<CPrDocPg>(GetPageCount() + m_nFirstPageNumber, this));
}

void CPrDoc::AddFrame(CFrame* frame)
{
    if (CPrDocPg* page = GetCurrentPage())
        page->AddFrame(frame);
}

void CPrDoc::AddFrameFixed(CFrame* frame)
{
    if (CPrDocPg* page = GetCurrentPage())
        page->AddFrameFixed(frame);
}

void CPrDoc::NewLine()
{
    if (CPrDocPg* page = GetCurrentPage())
        page->NewLine();
}

int CPrDoc::RemainingHeight() const
{
    const CPrDocPg* page = GetCurrentPage();
    // Measured below the line's bottom, so frames already on the current line count.
    return page == nullptr ? 0 : m_nAreaTop + m_nAreaHeight - page->GetLineBottom();
}

int CPrDoc::RemainingWidth() const
{
    const CPrDocPg* page = GetCurrentPage();
    return page == nullptr ? 0 : m_nAreaLeft + m_nAreaWidth - page->GetCursorX();
}

CPrDocPg* CPrDoc::GetPage(unsigned n) const
{
    if (n == 0 || n > m_pages.size())
        return nullptr;
    return m_pages[n - 1].get();
}

void CPrDoc::MapFrame(IQPrintDC* dc, const CFrame* frame) const
{
    dc->SetWindowOrg(0, 0);
    dc->SetWindowExt(frame->GetWidth(), frame->GetHeight());
    // The printing offset is subtracted because device coordinates start there.
    dc->SetViewportOrg(static_cast<int>(static_cast<float>(frame->GetX() - m_nOffsetX) * m_fPixelsPerUnitX),
                       static_cast<int>(static_cast<float>(frame->GetY() - m_nOffsetY) * m_fPixelsPerUnitY));
    dc->SetViewportExt(static_cast<int>(static_cast<float>(frame->GetWidth()) * m_fPixelsPerUnitX),
                       static_cast<int>(static_cast<float>(frame->GetHeight()) * m_fPixelsPerUnitY));
    dc->SetBkTransparent(true);
}

void CPrDoc::Clear()
{
    // Pages and their frames go before the pens and fonts they point to.
    m_pages.clear();
    m_gdiObjects.clear();
    m_header.reset();
}
