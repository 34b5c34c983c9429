/*
 * Draws a line or point chart of up to kDataSets data sets into any CDC: the control's paint, an
 * image or an SVG generator. Each Draw first runs Layout, which recomputes the value range from
 * the sets and places the plot rectangle inside the given area. The setters therefore only store
 * values and ask the control to repaint. SubclassDlgItem hooks the dialog control's painter to the
 * chart through a weak handle. Pictures for the clipboard and for files are drawn at the control's
 * size, else at the last laid-out area, else at a default size.
 */
#include "platform/ui/Chart.h"

#include "platform/core/UiServices.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/PainterBackend.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Pen colours of the six data sets until a caller sets its own.
constexpr COLORREF kDefaultPens[CChart::kDataSets] = {RGB(0, 0, 255),   RGB(0, 128, 0),   RGB(255, 0, 0),
                                                     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 64, 0)};
// Text heights in pixels and the room kept for the texts around the plot.
constexpr int kTitleHeight = 16;
constexpr int kLabelHeight = 13;
constexpr int kValueHeight = 12;
constexpr int kMargin = 8;
// kValueWidth is the room left of the plot for the y values. Half of it is kept on the right so
// that the last x value, centred on the right edge, still fits.
constexpr int kValueWidth = 56;
constexpr int kMarkerHalf = 4;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 400;

LOGFONT ChartFont(int height, LONG weight, LONG escapement = 0)
{
    LOGFONT lf;
    // A negative LOGFONT height asks for the character height rather than the cell height.
    lf.lfHeight = -height;
    lf.lfWeight = weight;
    lf.lfEscapement = escapement;
    lf.lfOrientation = escapement;
    std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
    return lf;
}

CString FormatValue(double v)
{
    if (std::fabs(v) < 1e-12)
        v = 0.0;   // the noise of the tick arithmetic (-1e-17) is zero
    CString s;
    s.Format("%.4g", v);
    return s;
}

void Widen(double& lo, double& hi)
{
    // Equal bounds are spread apart: a single value 10 gives 5..15, and 0 gives -0.5..0.5. This
    // keeps ToDevice from dividing by a zero span.
    if (!(hi > lo))
    {
        const double half = std::max(std::fabs(lo) * 0.5, 0.5);
        lo -= half;
        hi += half;
    }
}
} // namespace

CChart::CChart()
    : m_colors{RGB(255, 255, 255), RGB(0, 0, 0), RGB(192, 192, 192), RGB(192, 192, 192), RGB(0, 0, 0), RGB(0, 0, 0)},
      m_self(std::make_shared<CChart*>(this))
{
    for (int i = 0; i < kDataSets; ++i)
        m_sets[i].penColor = kDefaultPens[i];
}

// The value in the shared slot is set to null as well, and the painter checks both that the handle
// locks and that the pointer is non-null.
CChart::~CChart()
{
    *m_self = nullptr;
}

BOOL CChart::SubclassDlgItem(int id, CWnd* parent)
{
    CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    if (!control || !control->GetWidget())
        return FALSE;
    m_control = control->GetWidget();
    std::weak_ptr<CChart*> self = m_self;
    QPointer<QWidget> widget = m_control;
    // The painter captures only a weak handle and a QPointer, so it draws nothing once the chart
    // or the widget is gone. The drawing area is the widget's current size at each paint.
    SetControlPainter(control, [self, widget](CDC& dc) {
        const auto chart = self.lock();
        if (!chart || !*chart || !widget)
            return;
        (*chart)->Draw(dc, CRect(0, 0, widget->width(), widget->height()));
    });
    return TRUE;
}

BOOL CChart::AddData(int set, double x, double y)
{
    if (!Valid(set))
        return FALSE;
    // Points are kept in the order they were added, and a line joins them in that order; they are
    // not sorted by x.
    m_sets[set].points.push_back({x, y});
    return TRUE;
}

BOOL CChart::ClearData(int set)
{
    if (!Valid(set))
        return FALSE;
    m_sets[set].points.clear();
    return TRUE;
}

int CChart::GetDataCount(int set) const
{
    return Valid(set) ? static_cast<int>(m_sets[set].points.size()) : 0;
}

const std::vector<CChart::SPoint>& CChart::GetData(int set) const
{
    static const std::vector<SPoint> none;
    return Valid(set) ? m_sets[set].points : none;
}

BOOL CChart::SetDatasetStyle(int set, int style)
{
    if (!Valid(set))
        return FALSE;
    m_sets[set].style = style;
    return TRUE;
}

BOOL CChart::SetDatasetPenSize(int set, int size)
{
    if (!Valid(set))
        return FALSE;
    // Pen widths are clamped to 1..kMaxPenSize, so 0 becomes 1.
    m_sets[set].penSize = std::clamp(size, 1, kMaxPenSize);
    return TRUE;
}

BOOL CChart::SetDatasetPenColor(int set, COLORREF color)
{
    if (!Valid(set))
        return FALSE;
    m_sets[set].penColor = color;
    return TRUE;
}

BOOL CChart::SetDatasetMarker(int set, int marker)
{
    if (!Valid(set))
        return FALSE;
    m_sets[set].marker = marker;
    return TRUE;
}

BOOL CChart::SetDatasetRange(int set, bool automatic, double xMin, double xMax, double yMin, double yMax)
{
    if (!Valid(set))
        return FALSE;
    SDataSet& d = m_sets[set];
    d.automatic = automatic;
    d.xMin = xMin;
    d.xMax = xMax;
    d.yMin = yMin;
    d.yMax = yMax;
    return TRUE;
}

int CChart::GetDatasetStyle(int set) const { return Valid(set) ? m_sets[set].style : 0; }
int CChart::GetDatasetPenSize(int set) const { return Valid(set) ? m_sets[set].penSize : 0; }
COLORREF CChart::GetDatasetPenColor(int set) const { return Valid(set) ? m_sets[set].penColor : 0; }
int CChart::GetDatasetMarker(int set) const { return Valid(set) ? m_sets[set].marker : 0; }

void CChart::SetTitle(const CString& title)
{
    m_title = title;
    Redraw();
}

void CChart::SetXAxisLabel(const CString& label)
{
    m_xLabel = label;
    Redraw();
}

void CChart::SetYAxisLabel(const CString& label)
{
    m_yLabel = label;
    Redraw();
}

void CChart::SetXLines(int count)
{
    // A negative count becomes 0, which means no grid lines. Only the y count, below, also has an
    // upper bound.
    m_xLines = std::max(count, 0);
    Redraw();
}

void CChart::SetYLines(int count)
{
    m_yLines = std::clamp(count, 0, kMaxYLines);
    Redraw();
}

void CChart::SetColor(EColor which, COLORREF color)
{
    // An index outside the colour table is ignored, and nothing is redrawn.
    if (which < 0 || which >= ColorCount)
        return;
    m_colors[which] = color;
    Redraw();
}

void CChart::ComputeRange()
{
    bool any = false;
    double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
    auto take = [&](double a, double b, double c, double d) {
        if (!any)
        {
            x0 = a, x1 = b, y0 = c, y1 = d;
            any = true;
            return;
        }
        x0 = std::min(x0, a), x1 = std::max(x1, b), y0 = std::min(y0, c), y1 = std::max(y1, d);
    };
    // The range is the union over all sets. A set with a given range adds that range, with the
    // bounds reordered, but only when it has points. An automatic set adds each finite point.
    // Example: automatic points (1,2) and (3,2) give x 1..3 and y 2..2, and Widen then turns y
    // into 1..3.
    for (const SDataSet& d : m_sets)
    {
        if (!d.automatic)
        {
            // A given range counts when the set is in use.
            if (!d.points.empty())
                take(std::min(d.xMin, d.xMax), std::max(d.xMin, d.xMax), std::min(d.yMin, d.yMax),
                     std::max(d.yMin, d.yMax));
            continue;
        }
        for (const SPoint& p : d.points)
        {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            take(p.x, p.x, p.y, p.y);
        }
    }
    if (!any)
    {
        // With no finite points and no given range in use, the chart shows 0..1 on both axes.
        x0 = 0.0, x1 = 1.0, y0 = 0.0, y1 = 1.0;
    }
    Widen(x0, x1);
    Widen(y0, y1);
    m_xMin = x0, m_xMax = x1, m_yMin = y0, m_yMax = y1;
}

void CChart::Layout(const CRect& area)
{
    m_area = area;
    ComputeRange();
    // Room is taken from each edge for a margin, the title, the labels and the value texts. For a
    // 640 by 400 area with a title and both labels: top 8+24+6=38, left 8+21+56=85, bottom
    // 400-8-21-12-4=355, right 640-8-28=604.
    const int top = area.top + kMargin + (m_title.IsEmpty() ? 0 : kTitleHeight + kMargin) + kValueHeight / 2;
    const int left = area.left + kMargin + (m_yLabel.IsEmpty() ? 0 : kLabelHeight + kMargin) + kValueWidth;
    const int bottom =
        area.bottom - kMargin - (m_xLabel.IsEmpty() ? 0 : kLabelHeight + kMargin) - kValueHeight - kMargin / 2;
    const int right = area.right - kMargin - kValueWidth / 2;
    // The plot is at least one pixel wide and high even in a tiny area, so the scale never divides
    // by zero.
    m_plot = CRect(left, top, std::max(right, left + 1), std::max(bottom, top + 1));
}

void CChart::Layout()
{
    if (m_control)
        Layout(CRect(0, 0, m_control->width(), m_control->height()));
    else
        Layout(m_area.IsRectEmpty() ? CRect(0, 0, kDefaultWidth, kDefaultHeight) : m_area);
}

void CChart::GetRange(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    xMin = m_xMin;
    xMax = m_xMax;
    yMin = m_yMin;
    yMax = m_yMax;
}

CPoint CChart::ToDevice(double x, double y) const
{
    // A linear map of the range onto the plot. Device y grows downward, so the value is subtracted
    // from the bottom. Example: with x 0..10 on a plot 100 wide starting at left 85, x=5 lands at
    // 135.
    const double px = m_plot.left + (x - m_xMin) / (m_xMax - m_xMin) * m_plot.Width();
    const double py = m_plot.bottom - (y - m_yMin) / (m_yMax - m_yMin) * m_plot.Height();
    // Far outside points are held within reach of the integer device space.
    auto clampPx = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6))); };
    return CPoint(clampPx(px), clampPx(py));
}

void CChart::DrawMarker(CDC& dc, CPoint p, int marker, COLORREF color) const
{
    CPen pen(PS_SOLID, 1, color);
    CBrush brush(color);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    const int h = kMarkerHalf;
    switch (marker)
    {
    case CHART_MARKER_TRIANGLE:
    {
        const CPoint pts[3] = {CPoint(p.x, p.y - h), CPoint(p.x + h, p.y + h), CPoint(p.x - h, p.y + h)};
        dc.Polygon(pts, 3);
        break;
    }
    // The +1 covers the right and bottom edges, which GDI rectangles leave out. The marker is then
    // 2*kMarkerHalf+1 = 9 pixels across, centred on the point.
    case CHART_MARKER_RECTANGLE: dc.Rectangle(p.x - h, p.y - h, p.x + h + 1, p.y + h + 1); break;
    case CHART_MARKER_CIRCLE: dc.Ellipse(p.x - h, p.y - h, p.x + h + 1, p.y + h + 1); break;
    default: break;   // none, and the kind without a picture
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CChart::Draw(CDC& dc, const CRect& area)
{
    Layout(area);
    // Saving here lets the final RestoreDC undo every selection, clip and mode change below,
    // leaving the caller's DC as it was.
    const int saved = dc.SaveDC();
    dc.FillSolidRect(area, m_colors[ColorBackground]);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    // Grid: vertical lines at the X intervals, horizontal lines at the Y intervals.
    {
        CPen vert(PS_SOLID, 1, m_colors[ColorVertLines]);
        CPen* old = dc.SelectObject(&vert);
        // Lines are drawn at i/m_xLines of the width, skipping both ends because the axes are
        // drawn there. With 4 lines over 100 pixels they fall at 25, 50 and 75.
        for (int i = 1; i < m_xLines; ++i)
        {
            const int x = m_plot.left + static_cast<int>(std::lround(double(i) * m_plot.Width() / m_xLines));
            dc.MoveTo(x, m_plot.top);
            dc.LineTo(x, m_plot.bottom);
        }
        CPen horz(PS_SOLID, 1, m_colors[ColorHorzLines]);
        dc.SelectObject(&horz);
        for (int i = 1; i < m_yLines; ++i)
        {
            const int y = m_plot.bottom - static_cast<int>(std::lround(double(i) * m_plot.Height() / m_yLines));
            dc.MoveTo(m_plot.left, y);
            dc.LineTo(m_plot.right, y);
        }
        // The base line y = 0 when it lies inside the range.
        if (m_yMin < 0.0 && m_yMax > 0.0)
        {
            CPen base(PS_SOLID, 1, m_colors[ColorBaseLine]);
            dc.SelectObject(&base);
            // The y of the value 0 comes from the same mapping as the data, so the base line meets
            // the data exactly.
            const int y = ToDevice(m_xMin, 0.0).y;
            dc.MoveTo(m_plot.left, y);
            dc.LineTo(m_plot.right, y);
        }
        dc.SelectObject(old);
    }

    // Values at the grid lines (at both ends when there are no lines).
    {
        CFont font;
        const LOGFONT lf = ChartFont(kValueHeight, FW_NORMAL);
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        // With no grid lines nx is 1, so values appear only at both ends of the axis. Otherwise
        // there is one value per line, ends included. For a range of 0..10 with 4 lines the values
        // are 0, 2.5, 5, 7.5 and 10.
        const int nx = std::max(m_xLines, 1);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        for (int i = 0; i <= nx; ++i)
        {
            const int x = m_plot.left + static_cast<int>(std::lround(double(i) * m_plot.Width() / nx));
            dc.TextOut(x, m_plot.bottom + kMargin / 2, FormatValue(m_xMin + (m_xMax - m_xMin) * i / nx));
        }
        const int ny = std::max(m_yLines, 1);
        dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
        for (int i = 0; i <= ny; ++i)
        {
            const int y = m_plot.bottom - static_cast<int>(std::lround(double(i) * m_plot.Height() / ny));
            // The baseline is moved down by 2/5 of the text height (4 pixels for 12) so each
            // number sits about centred on its grid line.
            dc.TextOut(m_plot.left - kMargin / 2, y + kValueHeight * 2 / 5,
                       FormatValue(m_yMin + (m_yMax - m_yMin) * i / ny));
        }
        dc.SelectObject(old);
    }

    // Data sets, clipped to the plot area.
    dc.SaveDC();
    // The +1 keeps the right and bottom edge points inside the clip. The nested SaveDC is undone
    // by RestoreDC(-1) after the sets, so the clip does not cover the axes or the texts.
    dc.IntersectClipRect(m_plot.left, m_plot.top, m_plot.right + 1, m_plot.bottom + 1);
    for (const SDataSet& d : m_sets)
    {
        if (d.points.empty())
            continue;
        std::vector<CPoint> pts;
        pts.reserve(d.points.size());
        // Non-finite points are skipped, so the line joins the finite points on either side of a
        // gap.
        for (const SPoint& p : d.points)
            if (std::isfinite(p.x) && std::isfinite(p.y))
                pts.push_back(ToDevice(p.x, p.y));
        if (d.style == CHART_STYLE_LINE && pts.size() > 1)
        {
            CPen pen(PS_SOLID, d.penSize, d.penColor);
            CPen* old = dc.SelectObject(&pen);
            dc.Polyline(pts.data(), static_cast<int>(pts.size()));
            dc.SelectObject(old);
        }
        // A line-style set keeps its own marker choice, even none. Any other style with no marker
        // gets rectangles so that its points stay visible.
        const int marker = (d.style == CHART_STYLE_LINE || d.marker != CHART_MARKER_NONE) ? d.marker
                                                                                          : CHART_MARKER_RECTANGLE;
        for (const CPoint& p : pts)
            DrawMarker(dc, p, marker, d.penColor);
    }
    dc.RestoreDC(-1);

    // Axes along the left and the bottom of the plot area.
    {
        CPen xAxis(PS_SOLID, 1, m_colors[ColorXAxis]);
        CPen* old = dc.SelectObject(&xAxis);
        dc.MoveTo(m_plot.left, m_plot.bottom);
        dc.LineTo(m_plot.right, m_plot.bottom);
        CPen yAxis(PS_SOLID, 1, m_colors[ColorYAxis]);
        dc.SelectObject(&yAxis);
        dc.MoveTo(m_plot.left, m_plot.bottom);
        dc.LineTo(m_plot.left, m_plot.top);
        dc.SelectObject(old);
    }

    // Title and axis labels.
    if (!m_title.IsEmpty())
    {
        CFont font;
        const LOGFONT lf = ChartFont(kTitleHeight, FW_BOLD);
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.TextOut((area.left + area.right) / 2, area.top + kMargin, m_title);
        dc.SelectObject(old);
    }
    if (!m_xLabel.IsEmpty())
    {
        CFont font;
        const LOGFONT lf = ChartFont(kLabelHeight, FW_NORMAL);
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
        dc.TextOut((m_plot.left + m_plot.right) / 2, area.bottom - kMargin, m_xLabel);
        dc.SelectObject(old);
    }
    if (!m_yLabel.IsEmpty())
    {
        CFont font;
        // An escapement of 900 tenths of a degree turns the label to read upward beside the plot.
        const LOGFONT lf = ChartFont(kLabelHeight, FW_NORMAL, 900);
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.TextOut(area.left + kMargin, (m_plot.top + m_plot.bottom) / 2, m_yLabel);
        dc.SelectObject(old);
    }
    dc.RestoreDC(saved);
}

void CChart::Redraw()
{
    if (m_control)
        m_control->update();
}

CSize CChart::PictureSize() const
{
    // The size is taken from the control when it has a size, else from the last area given to
    // Layout, else from the defaults.
    if (m_control && m_control->width() > 0 && m_control->height() > 0)
        return CSize(m_control->width(), m_control->height());
    if (!m_area.IsRectEmpty())
        return CSize(m_area.Width(), m_area.Height());
    return CSize(kDefaultWidth, kDefaultHeight);
}

QImage CChart::RenderImage() const
{
    const CSize size = PictureSize();
    CImageDC dc(size.cx, size.cy);
    // Draw runs Layout, which changes the stored area and range, hence the const_cast. Rendering a
    // picture therefore also updates what GetRange reports.
    const_cast<CChart*>(this)->Draw(dc, CRect(0, 0, size.cx, size.cy));
    return dc.GetImage();
}

QByteArray CChart::RenderSvg() const
{
    const CSize size = PictureSize();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(size.cx, size.cy));
    svg.setViewBox(QRect(0, 0, size.cx, size.cy));
    svg.setResolution(96);
    {
        CPainterDC dc(&svg);
        const_cast<CChart*>(this)->Draw(dc, CRect(0, 0, size.cx, size.cy));
        dc.End();
    }
    return buffer.data();
}

BOOL CChart::CopyToClipboard()
{
    // The clipboard takes ownership of the MIME data. It carries both a raster image and the SVG
    // text, so a pasting program can pick the form it reads.
    auto* data = new QMimeData;
    data->setImageData(RenderImage());
    data->setData(QStringLiteral("image/svg+xml"), RenderSvg());
    QApplication::clipboard()->setMimeData(data);
    return TRUE;
}

BOOL CChart::SavePicture()
{
    CFileRequest request;
    request.filter = "SVG (*.svg)|*.svg|PNG (*.png)|*.png||";
    request.defaultExt = "svg";
    CString path;
    // A cancelled file request returns FALSE and writes nothing.
    if (!GetUiServices().GetSaveFileName(request, path))
        return FALSE;
    return SavePictureAs(ToQString(path));
}

BOOL CChart::SavePictureAs(const QString& path) const
{
    // Only a name ending in .png, in any case, is written as PNG. Any other name, whatever its
    // extension, gets SVG.
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return RenderImage().save(path, "PNG") ? TRUE : FALSE;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    const QByteArray svg = RenderSvg();
    // A short write counts as a failure, even though the file has been created.
    return file.write(svg) == svg.size() ? TRUE : FALSE;
}
