#include "print/ui/RECtrlFrame.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/DC.h"
#include "platform/ui/RecordingBackend.h"
#include "platform/ui/RichEdit.h"
#include "print/PrDoc.h"
#include "print/ui/PrintDeviceDC.h"

namespace
{
// MulDiv: a × b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    const long long half = (p < 0) != (c < 0) ? -(std::abs(static_cast<long long>(c)) / 2) : std::abs(static_cast<long long>(c)) / 2;
    return static_cast<int>((p + half) / c);
}
} // namespace

CRECtrlFrame::CRECtrlFrame(CRichEditCtrl* control, int x, int y, int width, int height, int firstChar, CPrDoc* doc)
    : m_nFirstChar(firstChar), m_nEndChar(firstChar), m_nWindowWidth(width), m_nWindowHeight(height)
{
    SetRect(x, y, width, height);
    const float ppuX = doc ? doc->GetPixelsPerUnitX() : 1.0f;
    const float ppuY = doc ? doc->GetPixelsPerUnitY() : 1.0f;
    m_nViewportWidth = static_cast<int>(static_cast<float>(width) * ppuX);
    m_nViewportHeight = static_cast<int>(static_cast<float>(height) * ppuY);
    if (!control || m_nViewportWidth <= 0 || m_nViewportHeight <= 0)
        return;

    // The piece is recorded in device pixels of the printer, so that the
    // control lays the text out for the printer's resolution.
    const int dpi = std::max(1, static_cast<int>(ppuX * 254.0f + 0.5f));
    auto picture = std::make_shared<CRecordingBackend>(m_nViewportWidth, m_nViewportHeight, dpi);
    CDC recorder(picture.get());

    const int widthTwips = MulDiv(width, 1440, 254);
    const int heightTwips = MulDiv(height, 1440, 254);
    FORMATRANGE fr;
    fr.hdc = &recorder;
    fr.hdcTarget = &recorder;
    fr.rc = CRect(0, 0, widthTwips, heightTwips);
    fr.rcPage = fr.rc;
    fr.chrg.cpMin = firstChar;
    fr.chrg.cpMax = -1;

    control->FormatRange(nullptr);
    // Formatted without drawing, then drawn once by DisplayBand.
    m_nEndChar = control->FormatRange(&fr, FALSE);
    control->DisplayBand(CRect(0, 0, widthTwips, heightTwips));
    control->FormatRange(nullptr);
    recorder.SetBackend(nullptr);

    SetWidth(MulDiv(fr.rc.Width(), 254, 1440));
    SetHeight(MulDiv(fr.rc.Height(), 254, 1440));
    m_picture = std::move(picture);
}

CRECtrlFrame::~CRECtrlFrame() = default;

void CRECtrlFrame::Draw(IQPrintDC* dc)
{
    if (CDC* cdc = CPrintDeviceDC::CDCOf(dc))
        DrawOn(cdc);
}

void CRECtrlFrame::DrawOn(CDC* dc)
{
    if (!m_picture)
        return;
    // The picture covers the size asked for at construction, in logical
    // units of the mapped frame: played there it keeps its true scale,
    // whatever height the frame has now.
    PlayMetaFile(*dc, *m_picture, CRect(0, 0, m_nWindowWidth, m_nWindowHeight));
}
