/*
 * Draws a dowel pattern into a window and maps clicks on it back to dowels. Attach stores the
 * calculation, its input record and the dowel positions; each paint computes the drawing rectangle
 * and a world window that holds every dowel and the outline, widened to the rectangle's aspect,
 * and converts centimetres to pixels with z pointing up. A click runs the same mapping backwards
 * and shows the nearest dowel's coordinates in a message box. The click lookup uses the extents
 * stored by the last successful Draw, so a click before any scaled paint shows nothing.
 */
#include "dialogs/StabDblBild.h"

#include "design/oenb4100/TimberJointMNQCalc.h"
#include "model/TimberJointData.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>
#include <cmath>

namespace
{
// An angle or column spacing smaller than this in magnitude counts as zero.
constexpr double kEps = 2.220446049250313e-16;
constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kGoverning = RGB(203, 17, 27);
constexpr COLORREF kDowel = RGB(212, 117, 27);
constexpr COLORREF kOutline = RGB(128, 128, 128);
constexpr UINT IDS_INFORMATION = 4360;
} // namespace

CMatrix<double>* CStabDblBild::Attach(CTimberJointMNQCalc* calc)
{
    m_calc = calc;
    // A null calculation leaves both the data and the positions null, and a calculation without
    // results leaves the positions null, so Draw paints only the background.
    m_data = calc ? calc->GetData() : nullptr;
    m_positions = calc && calc->GetResults() ? calc->GetResults()->GetDowelPositions() : nullptr;
    return m_positions;
}

BOOL CStabDblBild::SubclassDlgItem(int id, CWnd* parent)
{
    CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    QWidget* staticWidget = control ? control->GetWidget() : nullptr;
    if (!staticWidget || !staticWidget->parentWidget())
        return FALSE;
    // The child window is created only on the first call; a later call just moves it onto the
    // static again.
    if (!GetWidget())
        CreateChildWindow(staticWidget->parentWidget(), static_cast<UINT>(id));
    GetWidget()->setGeometry(staticWidget->geometry());
    staticWidget->hide();
    GetWidget()->show();
    return TRUE;
}

double CStabDblBild::PatternLength() const
{
    const double s4 = m_calc->GetColumnSpacing();
    // A zero angle gives the span of the pattern itself, for example 5 × (4 + 2) = 30 for spacing
    // 5 and 4 columns, or 2 × (outer radius + 1.5 spacing) for a circle layout. Any other angle
    // takes the second height instead.
    if (std::fabs(m_data->GetAngle()) < kEps)
        return m_data->IsCircleLayout() ? 2.0 * (m_data->GetOuterRadius() + 1.5 * s4)
                                        : s4 * (m_data->GetColumns() + 2);
    return m_data->GetHeight2();
}

bool CStabDblBild::ComputeExtents(const CRect& client)
{
    // The extents are reset before any check, so every early return leaves the world window empty
    // and IsScaled false. For example, a 100 × 80 client gives the drawing rectangle (20, 10, 80,
    // 60).
    m_rcDraw = CRect(client.left + 20, client.top + 10, client.right - 20, client.bottom - 20);
    m_xMin = m_zMin = m_xMax = m_zMax = 0.0;
    m_worldWidth = m_worldHeight = 0.0;
    if (!m_data || !m_positions || !m_calc || client.Width() < kMinWidth || client.Height() < kMinHeight)
        return false;
    const CMatrix<double>& p = *m_positions;
    // Without rows the box stays at the origin, so the origin is always inside the world window.
    if (p.GetRows() > 0 && p.GetCols() >= 2)
    {
        m_xMin = m_xMax = p(0, 0);
        m_zMin = m_zMax = p(0, 1);
        for (UINT i = 1; i < p.GetRows(); ++i)
        {
            m_xMin = std::min(m_xMin, p(i, 0));
            m_xMax = std::max(m_xMax, p(i, 0));
            m_zMin = std::min(m_zMin, p(i, 1));
            m_zMax = std::max(m_zMax, p(i, 1));
        }
    }
    const double half = PatternLength() / 2.0;
    const double h1 = m_data->GetHeight1() / 2.0;
    m_xMin = std::min(m_xMin, -half);
    m_xMax = std::max(m_xMax, half);
    m_zMin = std::min(m_zMin, -h1);
    m_zMax = std::max(m_zMax, h1);

    const double w = m_xMax - m_xMin;
    const double v = m_zMax - m_zMin;
    const double W = m_rcDraw.Width();
    const double H = m_rcDraw.Height();
    // A pattern without extent in x or z has no scale to fit.
    if (!(w > 0.0) || !(v > 0.0) || !std::isfinite(w) || !std::isfinite(v))
        return false;
    // With w = 30, v = 10 and a 60 × 50 rectangle, 3 > 1.2, so z grows to 30 / 60 × 50 = 25 (7.5
    // on each side). Both axes then scale at 2 pixels per unit.
    if (w / v > W / H)
    {
        const double height = w / W * H;
        const double grow = (height - v) / 2.0;
        m_zMin -= grow;
        m_zMax += grow;
    }
    else
    {
        const double width = W / H * v;
        const double grow = (width - w) / 2.0;
        m_xMin -= grow;
        m_xMax += grow;
    }
    m_worldWidth = m_xMax - m_xMin;
    m_worldHeight = m_zMax - m_zMin;
    return true;
}

bool CStabDblBild::IsScaled() const
{
    return m_worldWidth > 0.0 && m_worldHeight > 0.0 && m_rcDraw.Width() > 0 && m_rcDraw.Height() > 0;
}

CPoint CStabDblBild::WorldToDevice(double x, double z) const
{
    // The cast truncates toward zero, and z is flipped so that larger z lands higher on screen.
    const double X = (x - m_xMin) / (m_xMax - m_xMin) * (m_rcDraw.right - m_rcDraw.left) + m_rcDraw.left;
    const double Y = (m_zMax - z) / (m_zMax - m_zMin) * (m_rcDraw.bottom - m_rcDraw.top) + m_rcDraw.top;
    return CPoint(static_cast<int>(X), static_cast<int>(Y));
}

void CStabDblBild::Draw(CDC& dc, const CRect& client)
{
    // RestoreDC at the end also restores the brush, which is selected here without keeping the old
    // one.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(client);
    CBrush background(kBackground);
    CPen frame(PS_SOLID, 1, kBackground);
    CPen* oldPen = dc.SelectObject(&frame);
    dc.SelectObject(&background);
    dc.Rectangle(client);

    // A zero spacing skips the picture, because PatternLength and the outline are built from it.
    if (m_data && m_positions && m_calc && std::fabs(m_calc->GetColumnSpacing()) >= kEps &&
        ComputeExtents(client))
    {
        CPen governingPen(PS_SOLID, 1, kGoverning);
        CPen dowelPen(PS_SOLID, 1, kDowel);
        dc.SelectObject(&dowelPen);
        const CMatrix<double>& p = *m_positions;
        // Radius in the positions' units, for example diameter 12 gives 0.6.
        const double rho = m_data->GetDiameter() / 10.0 / 2.0;
        // The results are not null here, because non-null positions came from them in Attach.
        const int governing = m_calc->GetResults()->GetGoverningDowel();
        for (UINT i = 0; p.GetCols() >= 2 && i < p.GetRows(); ++i)
        {
            if (static_cast<int>(i) == governing)
                dc.SelectObject(&governingPen);
            const CPoint a = WorldToDevice(p(i, 0) - rho, p(i, 1) - rho);
            const CPoint b = WorldToDevice(p(i, 0) + rho, p(i, 1) + rho);
            // The flip of z makes a lower than b on screen, so the corners are sorted.
            CRect r(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
            // A circle narrower than 2 pixels grows by one pixel on each side, to 3 or more, so it
            // stays visible.
            if (r.Width() < 2 || r.Height() < 2)
                r.InflateRect(1, 1);
            dc.Ellipse(r);
            dc.SelectObject(&dowelPen);
        }

        CPen crossPen(PS_SOLID, 1, kOutline);
        dc.SelectObject(&crossPen);
        const CPoint c = WorldToDevice(0.0, 0.0);
        dc.MoveTo(c.x, c.y - 2);
        dc.LineTo(c.x, c.y + 3);
        dc.MoveTo(c.x - 2, c.y);
        dc.LineTo(c.x + 3, c.y);

        CPen outlinePen(PS_SOLID, 2, kOutline);
        dc.SelectObject(&outlinePen);
        const double half = PatternLength() / 2.0;
        const double h1 = m_data->GetHeight1() / 2.0;
        const CPoint A = WorldToDevice(-half, h1);
        const CPoint B = WorldToDevice(half, -h1);
        const CRect& d = m_rcDraw;
        // Both branches draw past the drawing rectangle into its margins: zero angle gives two
        // horizontal lines at ±h1 closed by verticals at ±half, and any other angle gives two
        // verticals rising from below and two horizontals reaching right.
        if (std::fabs(m_data->GetAngle()) < kEps)
        {
            dc.MoveTo(d.left - 10, A.y);
            dc.LineTo(d.right + 15, A.y);
            dc.MoveTo(d.left - 10, B.y);
            dc.LineTo(d.right + 15, B.y);
            dc.MoveTo(A.x, A.y);
            dc.LineTo(A.x, B.y);
            dc.MoveTo(B.x, A.y);
            dc.LineTo(B.x, B.y);
        }
        else
        {
            dc.MoveTo(A.x, d.bottom + 15);
            dc.LineTo(A.x, A.y);
            dc.LineTo(d.right + 15, A.y);
            dc.MoveTo(B.x, d.bottom + 10);
            dc.LineTo(B.x, A.y);
            dc.MoveTo(A.x, B.y);
            dc.LineTo(d.right + 10, B.y);
        }
    }
    // The old pen goes back before the local pens are destroyed.
    dc.SelectObject(oldPen);
    dc.RestoreDC(saved);
}

bool CStabDblBild::FindNearestDowel(CPoint point, int& index, double& x, double& z) const
{
    index = -1;
    x = z = -1.0;
    if (!m_positions || !IsScaled())
        return false;
    // The inverse of WorldToDevice, using the stored world width and height of the last scaled
    // draw.
    const double wx =
        static_cast<double>(point.x - m_rcDraw.left) / (m_rcDraw.right - m_rcDraw.left) * m_worldWidth + m_xMin;
    const double wz =
        m_zMax - static_cast<double>(point.y - m_rcDraw.top) / (m_rcDraw.bottom - m_rcDraw.top) * m_worldHeight;
    const CMatrix<double>& p = *m_positions;
    double best = 0.0;
    for (UINT i = 0; p.GetCols() >= 2 && i < p.GetRows(); ++i)
    {
        const double dx = p(i, 0) - wx;
        const double dz = p(i, 1) - wz;
        const double d2 = dx * dx + dz * dz;
        // The strict less-than keeps the first of equally near dowels.
        if (index < 0 || d2 < best)
        {
            best = d2;
            index = static_cast<int>(i);
            x = p(i, 0);
            z = p(i, 1);
        }
    }
    // True even when there are no dowels, with index still -1.
    return true;
}

CString CStabDblBild::ClickText(CPoint point) const
{
    int index = -1;
    double x = -1.0, z = -1.0;
    if (!FindNearestDowel(point, index, x, z))
        return CString();
    // Each coordinate is printed with six decimals.
    return CString::Formatted("(%f / %f)", x, z);
}

void CStabDblBild::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(dc, client);
}

void CStabDblBild::OnLButtonDown(UINT flags, CPoint point)
{
    (void)flags;
    const CString text = ClickText(point);
    if (text.IsEmpty())
        return;
    MessageBox(text, LoadResString(IDS_INFORMATION), MB_OK | MB_ICONINFORMATION);
}
