/*
 * Forwards the page model's drawing calls to a device context of the window layer. It turns pen
 * and font descriptions into drawing objects cached for its lifetime, and mirrors the context's
 * save stack with the descriptions selected at each level. The constructor sets the anisotropic
 * mapping; the destructor selects stock objects so the context holds none of the cached ones.
 */
#include "print/ui/PrintDeviceDC.h"

CPrintDeviceDC::CPrintDeviceDC(CDC* dc) : m_pDC(dc)
{
    m_pDC->SetMapMode(MM_ANISOTROPIC);
}

CPrintDeviceDC::~CPrintDeviceDC()
{
    // The context may live on: it must not keep pointers to our objects.
    m_pDC->SelectStockObject(BLACK_PEN);
    m_pDC->SelectStockObject(DEFAULT_GUI_FONT);
}

CDC* CPrintDeviceDC::CDCOf(IQPrintDC* dc)
{
    // Null for any other kind of page context, so callers draw nothing there.
    auto* device = dynamic_cast<CPrintDeviceDC*>(dc);
    return device ? device->GetCDC() : nullptr;
}

int CPrintDeviceDC::GetDeviceCaps(int index) const
{
    return m_pDC->GetDeviceCaps(index);
}

bool CPrintDeviceDC::GetPrintingOffset(int& x, int& y) const
{
    CPoint p;
    // Only a return of 1 counts; on failure x and y are left unchanged.
    if (m_pDC->Escape(GETPRINTINGOFFSET, &p) != 1)
        return false;
    x = p.x;
    y = p.y;
    return true;
}

bool CPrintDeviceDC::GetPhysPageSize(int& width, int& height) const
{
    CPoint p;
    // A non-positive size counts as failure too.
    if (m_pDC->Escape(GETPHYSPAGESIZE, &p) != 1 || p.x <= 0 || p.y <= 0)
        return false;
    width = p.x;
    height = p.y;
    return true;
}

void CPrintDeviceDC::SetWindowOrg(int x, int y)
{
    m_pDC->SetWindowOrg(x, y);
}

void CPrintDeviceDC::SetWindowExt(int cx, int cy)
{
    // Extents take effect only in MM_ANISOTROPIC, so the mode is restored if something changed it.
    if (m_pDC->GetMapMode() != MM_ANISOTROPIC)
        m_pDC->SetMapMode(MM_ANISOTROPIC);
    m_pDC->SetWindowExt(cx, cy);
}

void CPrintDeviceDC::SetViewportOrg(int x, int y)
{
    m_pDC->SetViewportOrg(x, y);
}

void CPrintDeviceDC::SetViewportExt(int cx, int cy)
{
    if (m_pDC->GetMapMode() != MM_ANISOTROPIC)
        m_pDC->SetMapMode(MM_ANISOTROPIC);
    m_pDC->SetViewportExt(cx, cy);
}

void CPrintDeviceDC::SetBkTransparent(bool transparent)
{
    m_pDC->SetBkMode(transparent ? TRANSPARENT : OPAQUE);
}

int CPrintDeviceDC::SaveDC()
{
    const int level = m_pDC->SaveDC();
    // The descriptions selected at this level are saved with it, so RestoreDC can report them
    // again.
    m_saved.push_back({level, m_pPen, m_pFont});
    return level;
}

void CPrintDeviceDC::RestoreDC(int level)
{
    const int n = static_cast<int>(m_saved.size());
    // A negative level counts back from the latest save: with three saves, -1 gives 3 and -2 gives
    // 2.
    const int target = level < 0 ? n + level + 1 : level;
    // The mirror changes only when the device restore succeeds and the target is in range; that
    // entry and all later ones are dropped, as the device pops them.
    if (!m_pDC->RestoreDC(level) || target < 1 || target > n)
        return;
    m_pPen = m_saved[static_cast<size_t>(target - 1)].pen;
    m_pFont = m_saved[static_cast<size_t>(target - 1)].font;
    m_saved.resize(static_cast<size_t>(target - 1));
}

CPen* CPrintDeviceDC::PenFor(const CPrPen& pen)
{
    // Keyed by style, width and colour; operator[] inserts an empty slot on first use, and equal
    // descriptions share one pen.
    std::unique_ptr<CPen>& slot = m_pens[{pen.m_nStyle, pen.m_nWidth, pen.m_color}];
    if (!slot)
        slot = std::make_unique<CPen>(pen.m_nStyle, pen.m_nWidth, pen.m_color);
    return slot.get();
}

CFont* CPrintDeviceDC::FontFor(const CPrFont& font)
{
    // Keyed by face, height, weight and italic flag.
    std::unique_ptr<CFont>& slot = m_fonts[{font.m_strFace.ToStdString(), font.m_nHeight, font.m_nWeight, font.m_bItalic}];
    if (!slot)
    {
        slot = std::make_unique<CFont>();
        slot->CreateFont(font.m_nHeight, 0, 0, 0, font.m_nWeight, font.m_bItalic ? TRUE : FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                         CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_SWISS, font.m_strFace);
    }
    return slot.get();
}

const CPrPen* CPrintDeviceDC::SelectPen(const CPrPen* pen)
{
    // Returns the previous description so the caller can reselect it; null selects the stock black
    // pen.
    const CPrPen* previous = m_pPen;
    if (pen)
        m_pDC->SelectObject(PenFor(*pen));
    else
        m_pDC->SelectStockObject(BLACK_PEN);
    m_pPen = pen;
    return previous;
}

const CPrFont* CPrintDeviceDC::SelectFont(const CPrFont* font)
{
    const CPrFont* previous = m_pFont;
    if (font)
        m_pDC->SelectObject(FontFor(*font));
    else
        m_pDC->SelectStockObject(DEFAULT_GUI_FONT);
    m_pFont = font;
    return previous;
}

void CPrintDeviceDC::MoveTo(int x, int y)
{
    m_pDC->MoveTo(x, y);
}

void CPrintDeviceDC::LineTo(int x, int y)
{
    m_pDC->LineTo(x, y);
}

void CPrintDeviceDC::DrawText(const CString& text, int left, int top, int right, int bottom, UINT format)
{
    CRect r(left, top, right, bottom);
    m_pDC->DrawText(text, &r, format);
}
