/*
 * Turns the step results of a plastic-hinge calculation into step-shaped log|Det| series and shows
 * them as tables and a diagram. BuildDetSeries makes the rows. SetSeries, or the result templates,
 * store up to two series before DoModal. OnInitDialog fills or hides one list per order and
 * installs a painter that calls DrawDiagram. DrawDiagram scales from the extents of the series
 * that are present, then draws the curves, axes, labels and ticks. It also stores those extents in
 * m_dXMax, m_dYMax and m_dYMin.
 */
#include "dialogs/DetDlg.h"

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int IDC_AREA = 1353;
constexpr int IDC_LIST1 = 1356;
constexpr int IDC_LIST2 = 1357;
// The first-order series uses navy in its curve and legend, and the second-order series uses dark
// green.
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kDarkGreen = RGB(0, 90, 0);

CString Fmt(const char* format, double v)
{
    CString s;
    s.Format(format, v);
    return s;
}

// lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

void FillList(CListCtrl& list, const std::vector<SDetRow>& rows)
{
    // Column 0 is zero-width with empty item text, so all visible values sit in subitems 1 to 3.
    list.InsertColumn(0, "", LVCFMT_RIGHT, 0);
    list.InsertColumn(1, "Sys.", LVCFMT_RIGHT, 45);
    list.InsertColumn(2, "Lastfaktor", LVCFMT_RIGHT, 65);
    list.InsertColumn(3, "log( | Det | )", LVCFMT_RIGHT, 85);
    list.DeleteAllItems();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    {
        CString sys;
        sys.Format("%i", rows[i].sys);
        list.InsertItem(i, "");
        list.SetItemText(i, 1, sys);
        list.SetItemText(i, 2, Fmt("%.3f", rows[i].factor));
        list.SetItemText(i, 3, Fmt("%.3f", rows[i].logDet));
    }
}

LOGFONT LabelFont(int height, LONG escapement = 0)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = 100;
    lf.lfEscapement = escapement;
    lf.lfOrientation = escapement;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = FF_SWISS;
    std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
    return lf;
}
} // namespace

// Each structure state becomes a horizontal segment of two rows sharing one log|Det|, drawn from
// the factor where the state begins to where the next begins.
std::vector<SDetRow> BuildDetSeries(int steps, const std::function<double(int)>& factorOf, double initialLogDet,
                                    const std::function<double(int)>& logDetOf)
{
    std::vector<SDetRow> rows;
    rows.push_back({1, 0.0, initialLogDet});
    // Without steps only the initial state at factor 0 remains, as a single row.
    if (steps <= 0)
        return rows;
    rows.push_back({1, factorOf(0), initialLogDet});
    // For steps=2, factors f0 and f1, determinants v0 and v1 and initial d, the rows are (1,0,d),
    // (1,f0,d), (2,f0,v0), (2,f1,v0) and (3,f1,v1).
    for (int i = 0; i < steps; ++i)
    {
        const double v = logDetOf(i);
        rows.push_back({i + 2, factorOf(i), v});
        if (i + 1 < steps)
            rows.push_back({i + 2, factorOf(i + 1), v});
    }
    return rows;
}

CDetDlg::CDetDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDetDlg::SetSeries(const std::vector<SDetRow>* first, const std::vector<SDetRow>* second)
{
    // A null pointer marks the order as absent: its list is hidden and its curve is skipped.
    m_has1 = first != nullptr;
    m_rows1 = first ? *first : std::vector<SDetRow>{};
    m_has2 = second != nullptr;
    m_rows2 = second ? *second : std::vector<SDetRow>{};
}

BOOL CDetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list1.Attach(GetDlgItem(IDC_LIST1) ? GetDlgItem(IDC_LIST1)->GetWidget() : nullptr);
    m_list2.Attach(GetDlgItem(IDC_LIST2) ? GetDlgItem(IDC_LIST2)->GetWidget() : nullptr);
    if (CWnd* w = GetDlgItem(IDC_LIST1))
        w->ShowWindow(m_has1 ? SW_SHOW : SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_LIST2))
        w->ShowWindow(m_has2 ? SW_SHOW : SW_HIDE);
    FillList(m_list1, m_has1 ? m_rows1 : std::vector<SDetRow>{});
    FillList(m_list2, m_has2 ? m_rows2 : std::vector<SDetRow>{});
    if (CWnd* area = GetDlgItem(IDC_AREA))
        SetControlPainter(area, [this, widget = area->GetWidget()](CDC& dc) {
            DrawDiagram(dc, CRect(0, 0, widget->width(), widget->height()));
        });
    return TRUE;
}

void CDetDlg::DrawDiagram(CDC& dc, const CRect& area)
{
    // SaveDC and RestoreDC undo the selected objects and the viewport origin changed below.
    const int saved = dc.SaveDC();
    const int W = area.Width(), H = area.Height();
    {
        CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush white(RGB(255, 255, 255));
        dc.SelectObject(&frame);
        dc.SelectObject(&white);
        dc.Rectangle(area);
    }
    // From here on, coordinates are relative to the frame's top-left corner.
    dc.SetViewportOrg(area.left, area.top);

    // Extents of the series present.
    double xMax = 0.0, yMax = 0.0, yMin = 0.0;
    for (const auto* rows : {m_has1 ? &m_rows1 : nullptr, m_has2 ? &m_rows2 : nullptr})
    {
        if (!rows || rows->empty())
            continue;
        xMax = std::max(xMax, rows->back().factor);
        for (const SDetRow& r : *rows)
        {
            yMax = std::max(yMax, r.logDet);
            yMin = std::min(yMin, r.logDet);
        }
    }
    m_dXMax = xMax;
    m_dYMax = yMax;
    m_dYMin = yMin;

    // Margins of 20 pixels: 40 vertically and 20 horizontally.
    const double h = H - 40.0, w = W - 20.0;
    const double span = std::fabs(yMin) + std::fabs(yMax);
    // Without a step or without any value the scales are undefined: the
    // axes are drawn alone.
    const bool scaled = xMax > 0.0 && span > 0.0 && std::isfinite(xMax) && std::isfinite(span);
    // The factor 1.1 leaves 10% headroom. For example, with W=420 and xMax=2, sx is 400/2.2, about
    // 181.8 pixels per load-factor unit.
    const double sx = scaled ? w / (1.1 * xMax) : 0.0;
    const double sy = scaled ? h / (1.1 * span) : 0.0;
    // The pixel row of log|Det|=0. For example, with H=240, yMax=5 and yMin=-5: sy is 200/11,
    // about 18.18, and y0 is 20+5.5*18.18, which is 120.
    const double y0 = 20.0 + 1.1 * yMax * sy;

    if (scaled)
    {
        for (const auto& [rows, color] : {std::pair{m_has1 ? &m_rows1 : nullptr, kNavy},
                                          std::pair{m_has2 ? &m_rows2 : nullptr, kDarkGreen}})
        {
            if (!rows || rows->empty())
                continue;
            std::vector<CPoint> pts;
            for (const SDetRow& r : *rows)
                pts.emplace_back(Round(10.0 + r.factor * sx), Round(y0 - r.logDet * sy));
            CPen pen(PS_SOLID, 1, color);
            CBrush brush(color);
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            dc.Polyline(pts.data(), static_cast<int>(pts.size()));
            for (const CPoint& p : pts)
                dc.Ellipse(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
        }
    }

    // Axes.
    const double s = span > 0.0 ? h / span : 0.0;
    const double ya = 20.0 + yMax * s;
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&black);
    // The x axis ends in a small arrowhead pointing right, at W-14.
    dc.MoveTo(10, Round(ya));
    dc.LineTo(W - 20, Round(ya));
    dc.LineTo(W - 20, Round(ya + 2));
    dc.LineTo(W - 14, Round(ya));
    dc.LineTo(W - 20, Round(ya - 2));
    dc.LineTo(W - 20, Round(ya));
    // The arrowhead at the top of the y axis.
    dc.MoveTo(10, 20);
    dc.LineTo(8, 26);
    dc.LineTo(12, 26);
    dc.LineTo(10, 20);
    dc.MoveTo(10, 26);
    // With no negative values, the axis stops at the span's bottom. Otherwise it goes lower and
    // ends in a down arrow. In the example above, yb=100+90.9+26, which rounds to 217.
    if (yMin == 0.0)
        dc.LineTo(10, Round(20.0 + span * s));
    else
    {
        const double yb = std::fabs(yMax) * s + std::fabs(yMin) * s / 1.1 + 26.0;
        dc.LineTo(10, Round(yb));
        dc.MoveTo(8, Round(yb));
        dc.LineTo(10, Round(yb + 6));
        dc.LineTo(12, Round(yb));
    }

    // Labels.
    CFont font;
    const LOGFONT lf = LabelFont(14);
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(5, 5, "  log ( | Det | )");
    if (yMin < 0.0)
        dc.TextOut(5, Round(23.0 + span * s), "- log ( | Det | )");
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(W - 5, Round(24.0 + yMax * s), "Lastf.");
    if (m_has1)
    {
        dc.SetTextColor(kNavy);
        // Both legends: the first stands left of the second, at least 10
        // pixels apart whatever the font's widths.
        const int right = m_has2 ? std::min(W - 120, W - 20 - dc.GetTextExtent("Theorie 2.Ordnung").cx) : W - 10;
        dc.TextOut(right, 4, "Theorie 1.Ordnung");
    }
    if (m_has2)
    {
        dc.SetTextColor(kDarkGreen);
        dc.TextOut(W - 10, 4, "Theorie 2.Ordnung");
    }
    dc.SetTextColor(RGB(0, 0, 0));
    if (scaled)
    {
        dc.MoveTo(10, Round(ya - yMax * sy));
        dc.LineTo(20, Round(ya - yMax * sy));
        // yMin*sy is zero when there is no negative value, so the lower tick and its value are
        // left out.
        if (yMin * sy != 0.0)
        {
            dc.MoveTo(10, Round(ya - yMin * sy));
            dc.LineTo(20, Round(ya - yMin * sy));
        }
        // The pixel column of the largest load factor, marked by a 10-pixel tick.
        const int xt = Round(10.0 + xMax * sx);
        dc.MoveTo(xt, Round(ya));
        dc.LineTo(xt, Round(ya - 10));
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.TextOut(25, Round(ya - yMax * sy - 7), Fmt(" %.2f  ", yMax));
        if (yMin * sy != 0.0)
            dc.TextOut(25, Round(ya - yMin * sy - 7), Fmt("  %.2f  ", yMin));
        CFont turned;
        // An escapement of -900 tenths of a degree turns the text 90° clockwise, so the factor
        // value reads downward.
        const LOGFONT lt = LabelFont(13, -900);
        turned.CreateFontIndirect(&lt);
        dc.SelectObject(&turned);
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(xt + 6, Round(8.0 + yMax * s), Fmt(" %.2f  ", xMax));
        // The horizontal font is reselected before `turned` is destroyed at the end of the scope.
        dc.SelectObject(&font);
    }
    dc.RestoreDC(saved);
}
