/*
 * Shows how one chosen node moves as the load factor rises, as a list per order and as a diagram
 * painted into a frame control. The constructor sends the direction radios, the node combo and the
 * diagram button to OnRefresh. OnInitDialog fills the node box and both lists once and installs
 * the frame's painter. OnRefresh takes the node and direction, refills the lists and invalidates
 * the frame, whose painter runs DrawDiagram. Each DrawCurve call rebuilds both step tables, and
 * CalcScale sets the shared axis maxima and tick counts that DrawGridLines and DrawCurve read, so
 * scaling must come before the grid.
 */
#include "dialogs/UltimateLoadDeflectioDlg.h"

#include "dialogs/ULDiagramParts.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "model/IQNode.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowDC.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"

#include <algorithm>
#include <cmath>

namespace
{
// Control ids of the dialog resource. The two direction radios form one group read into
// m_nDirection, where 1 selects the vertical displacement.
constexpr int IDC_NODE = 1390;
constexpr int IDC_HORIZONTAL = 1207;
constexpr int IDC_VERTICAL = 1194;
constexpr int IDC_LIST1 = 1312;
constexpr int IDC_LIST2 = 1313;
constexpr int IDC_FRAME = 1302;
constexpr int IDC_DIAGRAM = 1314;

// Formats one number with a printf-style format into a CString for the axis labels.
CString Fmt(const char* format, double v)
{
    CString s;
    s.Format(format, v);
    return s;
}
} // namespace

CUltimateLoadDeflectioDlg::CUltimateLoadDeflectioDlg(CWnd* parent) : CDialog(IDD, parent)
{
    // Every control change leads to the same full refresh of the lists and the diagram.
    MapCommand(IDC_DIAGRAM, BN_CLICKED, [this] { OnRefresh(); });
    MapCommand(IDC_HORIZONTAL, BN_CLICKED, [this] { OnRefresh(); });
    MapCommand(IDC_VERTICAL, BN_CLICKED, [this] { OnRefresh(); });
    MapCommand(IDC_NODE, CBN_SELCHANGE, [this] { OnRefresh(); });
}

void CUltimateLoadDeflectioDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NODE, m_nodeBox);
    DDX_Control(pDX, IDC_LIST2, m_list2);
    DDX_Control(pDX, IDC_LIST1, m_list1);
    DDX_Radio(pDX, IDC_HORIZONTAL, m_nDirection);
}

BOOL CUltimateLoadDeflectioDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The diagram button stays hidden, because the frame is repainted on each change instead.
    if (CWnd* b = GetDlgItem(IDC_DIAGRAM))
        b->ShowWindow(SW_HIDE);
    // The box is filled before the lists, which read m_nNode.
    FillNodeBox();
    FillListsInitial();
    if (CWnd* area = GetDlgItem(IDC_FRAME))
        SetControlPainter(area, [this, widget = area->GetWidget()](CDC& dc) {
            DrawDiagram(dc, CRect(0, 0, widget->width(), widget->height()));
        });
    return TRUE;
}

double CUltimateLoadDeflectioDlg::Displacement(const SULRun& run, bool secondOrder, int step, int node,
                                               bool vertical)
{
    // Reads the step's own structure: the first load case of its first load-case group, then the
    // results stored at that step's load factor. Any missing link gives 0 rather than an error.
    if (step < 0 || step >= run.StepCount())
        return 0.0;
    const SULStep& s = run.steps[step];
    IQSystem* system = s.system;
    if (!system || system->GetLCGroupCount() == 0 || node < 0 || node >= static_cast<int>(system->GetNodeCount()))
        return 0.0;
    IQLCGroup* group = system->GetLCGroup(0);
    IQLoadCase* lc = group && group->GetLoadCaseCount() > 0 ? group->GetLoadCase(0) : nullptr;
    if (!lc)
        return 0.0;
    // Both orders make the same choice, w when vertical and u otherwise, from the node's results
    // of that order.
    if (secondOrder)
    {
        IQLoadCaseR2* r = lc->GetR2(s.factor);
        IQNodeR2* n = r ? r->GetNodeR2(node) : nullptr;
        return n ? (vertical ? n->GetW() : n->GetU()) : 0.0;
    }
    IQLoadCaseR1* r = lc->GetR1(s.factor);
    IQNodeR1* n = r ? r->GetNodeR1(node) : nullptr;
    return n ? (vertical ? n->GetW() : n->GetU()) : 0.0;
}

std::vector<std::array<double, 3>> CUltimateLoadDeflectioDlg::BuildStepTable(const SULRun& run, bool secondOrder,
                                                                             int node)
{
    std::vector<std::array<double, 3>> rows;
    if (!run.present)
        return rows;
    // Rows stop at the counted steps, so a table can be shorter than run.steps.
    const int n = ULCountedSteps(run, false);
    for (int i = 0; i < n; ++i)
    {
        // Converts metres to absolute millimetres and flattens anything at or below 0.1 mm to 0.
        // For example, -0.00008 m gives 0.08 mm and so 0, while 0.0025 m gives 2.5.
        auto mm = [](double d) {
            const double v = std::fabs(d) * 1000.0;
            return v > 0.1 ? v : 0.0;
        };
        // Columns are 0 load factor, 1 horizontal mm and 2 vertical mm; CalcScale and DrawCurve
        // index them this way.
        rows.push_back({run.steps[i].factor, mm(Displacement(run, secondOrder, i, node, false)),
                        mm(Displacement(run, secondOrder, i, node, true))});
    }
    return rows;
}

void CUltimateLoadDeflectioDlg::NiceAxis(double a, double& maximum, double& ticks)
{
    // Takes the power of ten of a fifth of the maximum. A zero maximum uses -10 so that log10 is
    // never called on 0. Example a = 23: 23/5 = 4.6, so p = 0 and the scale is 1.
    const double p = a == 0.0 ? -10.0 : std::floor(std::log10(a / 5.0));
    const double scale = std::pow(10.0, p);
    // The step is the fifth of the maximum cut down to its leading digit; for a = 23 it is
    // floor(4.6) = 4.
    const double step = p > 0.0 ? std::floor((a / 5.0) * scale) / scale : std::floor((a / 5.0) / scale) * scale;
    // Counts steps until a multiple reaches the maximum. For a = 23, k runs 2 to 6 with v = 8, 12,
    // 16, 20, 24, giving a maximum of 24 and 6 ticks. A zero a skips the loop and leaves a maximum
    // of 0 and 1 tick.
    int k = 1;
    double v = 0.0;
    // A step of 0 (a denormal maximum) would never reach the maximum.
    while (a > std::fabs(v) && step > 0.0)
    {
        ++k;
        v = k * step;
    }
    maximum = std::fabs(v);
    ticks = k;
}

void CUltimateLoadDeflectioDlg::FillNodeBox()
{
    ULFillNameBox(m_nodeBox, m_run1, m_run2, false, m_nNode);
}

void CUltimateLoadDeflectioDlg::FillList(CListCtrl& list, const SULRun& run, bool secondOrder, bool initial)
{
    // Old rows are cleared first because every fill rebuilds the list; an absent run leaves it
    // empty.
    list.DeleteAllItems();
    if (!run.present)
        return;
    // The first fill counts steps by the list's own order, while later fills use the first-order
    // count, as BuildStepTable does.
    const int counted = initial ? ULCountedSteps(run, secondOrder) : ULCountedSteps(run, false);
    // The first fill always lists the horizontal displacement; later fills follow the direction
    // radios.
    const bool vertical = !initial && m_nDirection == 1;
    for (int i = 0; i < run.StepCount(); ++i)
    {
        IQSystem* s = run.steps[i].system;
        const UINT hinges = s ? s->GetMomentPlasticHingeCount() + s->GetNormalForcePlasticHingeCount() : 0;
        CString count, factor, value;
        // The first fill's texts carry a trailing blank and later ones do not.
        count.Format(initial ? "%u " : "%u", hinges);
        factor.Format(initial ? "%.2f " : "%.3f", run.steps[i].factor);
        // Steps beyond the counted ones still list their hinge count and factor, but show dashes
        // for the displacement.
        if (i >= counted)
            value = "-------";
        else
            value = DisplacementText(Displacement(run, secondOrder, i, m_nNode, vertical), initial, secondOrder);
        // Column 0 has zero width, so the visible values go into subitems 1 to 3.
        list.InsertItem(i, "");
        list.SetItemText(i, 1, count);
        list.SetItemText(i, 2, factor);
        list.SetItemText(i, 3, value);
    }
}

CString CUltimateLoadDeflectioDlg::DisplacementText(double d, bool initialFill, bool secondOrder)
{
    CString text;
    // Above 0.1 mm the value becomes millimetres rounded up at the third decimal, then printed
    // with one decimal. For example, 0.0012345 m gives 1.2345 mm; the ceiling of 1234.5 is 1235,
    // which gives 1.235 and the text 1.2.
    if (std::fabs(d) > 1e-4)
        text.Format(initialFill ? "%.1f " : "%.1f", std::ceil(std::fabs(d) * 1000.0 * 1000.0) / 1000.0);
    else
        text = (initialFill && secondOrder) ? "0.0" : "0.00";
    return text;
}

void CUltimateLoadDeflectioDlg::FillListsInitial()
{
    // Each list is shown only when its run exists.
    if (CWnd* w = GetDlgItem(IDC_LIST2))
        w->ShowWindow(m_run2.present ? SW_SHOW : SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_LIST1))
        w->ShowWindow(m_run1.present ? SW_SHOW : SW_HIDE);
    // Both lists get the same four columns: a zero-width column 0, then hinges, load factor and
    // millimetres. Only the first heading differs, by a trailing blank.
    for (auto [list, heading] : {std::pair{&m_list1, "FG "}, std::pair{&m_list2, "FG"}})
    {
        list->InsertColumn(0, "", LVCFMT_RIGHT, 0);
        list->InsertColumn(1, heading, LVCFMT_RIGHT, 30);
        list->InsertColumn(2, "Lastfaktor ", LVCFMT_RIGHT, 70);
        list->InsertColumn(3, "mm ", LVCFMT_RIGHT, 65);
    }
    FillList(m_list1, m_run1, false, true);
    FillList(m_list2, m_run2, true, true);
}

bool CUltimateLoadDeflectioDlg::FillLists()
{
    // Pulls the direction radios into m_nDirection before refilling, so the lists show the chosen
    // component.
    UpdateData(TRUE);
    FillList(m_list1, m_run1, false, false);
    FillList(m_list2, m_run2, true, false);
    return true;
}

void CUltimateLoadDeflectioDlg::OnRefresh()
{
    // With no selection (-1), the previous node is kept.
    const int sel = m_nodeBox.GetCurSel();
    if (sel >= 0)
        m_nNode = sel;
    FillLists();
    if (CWnd* area = GetDlgItem(IDC_FRAME))
        area->Invalidate();
}

void CUltimateLoadDeflectioDlg::CalcScale(const std::vector<std::array<double, 3>>& t1,
                                          const std::vector<std::array<double, 3>>& t2)
{
    double raw[3] = {0.0, 0.0, 0.0};
    // Takes the largest absolute value per column over both orders, so both curves share one
    // scale.
    for (const auto* t : {&t1, &t2})
        for (const auto& row : *t)
            for (int c = 0; c < 3; ++c)
                raw[c] = std::max(raw[c], std::fabs(row[c]));
    NiceAxis(raw[0], m_dMaxLoadFactor, m_dTicksLoadFactor);
    NiceAxis(raw[1], m_dMaxU, m_dTicksU);
    NiceAxis(raw[2], m_dMaxW, m_dTicksW);
}

void CUltimateLoadDeflectioDlg::DrawDiagram(CDC& dc, const CRect& area)
{
    // Saves the device context so that the viewport, background mode and selections are restored
    // afterwards.
    const int saved = dc.SaveDC();
    const int W = area.Width(), H = area.Height();
    // Moves the origin to the area's corner, so all drawing below uses frame-local pixels.
    dc.SetViewportOrg(area.left, area.top);
    ULDrawDiagramFrame(dc, W, H);
    dc.SetBkMode(TRANSPARENT);
    // The curves come first, and the legend and axes are drawn over them.
    if (m_run1.present)
        DrawCurve(dc, W, H, false);
    if (m_run2.present)
        DrawCurve(dc, W, H, true);
    DrawLegend(dc, W, H);
    DrawAxes(dc, W, H);
    dc.RestoreDC(saved);
}

void CUltimateLoadDeflectioDlg::DrawCurve(CDC& dc, int W, int H, bool secondOrder)
{
    // Both tables are rebuilt so the scale covers both orders even when only one curve is drawn.
    const auto t1 = m_run1.present ? BuildStepTable(m_run1, false, m_nNode) : std::vector<std::array<double, 3>>{};
    const auto t2 = m_run2.present ? BuildStepTable(m_run2, true, m_nNode) : std::vector<std::array<double, 3>>{};
    CalcScale(t1, t2);
    // The grid is drawn once per paint: with the first-order curve, or with the second-order curve
    // when there is no first run.
    if (!secondOrder || !m_run1.present)
        DrawGridLines(dc, W, H);
    const bool vertical = m_nDirection == 1;
    const double X = vertical ? m_dMaxW : m_dMaxU;
    // A zero displacement axis or a non-positive load-factor axis would give an unusable scale, so
    // nothing is drawn.
    if (std::fabs(X) < 1e-12 || m_dMaxLoadFactor <= 0.0)
        return;
    const SULRun& run = secondOrder ? m_run2 : m_run1;
    const auto& table = secondOrder ? t2 : t1;
    const int n = std::min<int>(ULCountedSteps(run, secondOrder), static_cast<int>(table.size()));
    // The plot origin is (45, H-20), and the axis maximum fills the width less 65 pixels with 10%
    // to spare. For example, W = 465 and X = 8 mm give 400/8.8 ≈ 45.5 pixels per mm. Load factors
    // point up, hence the negated y.
    const double sx = (W - 65) / (1.1 * X);
    const double sy = (H - 40) / (1.1 * m_dMaxLoadFactor);
    const COLORREF color = secondOrder ? kULSecondOrderColor : kULFirstOrderColor;
    const int col = vertical ? 2 : 1;
    CPen pen(PS_SOLID, 1, color);
    CPen black(PS_SOLID, 1, kULBlack);
    CBrush fill(color);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&fill);
    // The line starts at the origin and joins the rows from index 1 on; row 0 gets neither a
    // segment end nor a dot.
    dc.MoveTo(45, H - 20);
    for (int i = 1; i < n; ++i)
        dc.LineTo(ULPx(std::fabs(table[i][col]) * sx) + 45, ULPx(-(table[i][0] * sy)) + H - 20);
    dc.SelectObject(&black);
    // Dots of radius 3 pixels in the order's colour with a black outline are drawn after the line,
    // so they lie over it.
    for (int i = 1; i < n; ++i)
    {
        const double x = std::fabs(table[i][col]) * sx, y = -(table[i][0] * sy);
        dc.Ellipse(ULPx(x - 3) + 45, ULPx(y - 3) + H - 20, ULPx(x + 3) + 45, ULPx(y + 3) + H - 20);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CUltimateLoadDeflectioDlg::DrawGridLines(CDC& dc, int W, int H)
{
    const bool vertical = m_nDirection == 1;
    // Reads the maxima and tick counts of the last CalcScale. A zero maximum gives a zero scale
    // instead of a division by zero.
    const double X = vertical ? m_dMaxW : m_dMaxU;
    const double xTicks = vertical ? m_dTicksW : m_dTicksU;
    const double L = m_dMaxLoadFactor;
    const double sx = X > 0.0 ? (W - 65) / (1.1 * X) : 0.0;
    const double sy = L > 0.0 ? (H - 40) / (1.1 * L) : 0.0;
    CPen dots(PS_DOT, 0, kULBlack);
    CPen* oldPen = dc.SelectObject(&dots);
    const int nL = static_cast<int>(m_dTicksLoadFactor), nX = static_cast<int>(xTicks);
    // Lines stand at each tick from the top down to one tick above the axis. A maximum of 24 with
    // 6 ticks gives load-factor lines at 24, 20, 16, 12, 8 and 4.
    for (int j = 0; j < nL; ++j)
    {
        const int y = ULPx(-(L * (nL - j) / nL * sy)) + H - 20;
        dc.MoveTo(45, y);
        dc.LineTo(ULPx(X * sx) + 45, y);
    }
    for (int j = 0; j < nX; ++j)
    {
        const int x = ULPx(X * (nX - j) / nX * sx) + 45;
        dc.MoveTo(x, H - 20);
        dc.LineTo(x, ULPx(-(L * sy)) + H - 20);
    }
    CFont font;
    const LOGFONT lf = ULLabelFont();
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(kULBlack);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    // Labels sit below the displacement axis and left of the load-factor axis, at the same values
    // as the lines.
    for (int j = 0; j < nX; ++j)
    {
        const double v = X * (nX - j) / nX;
        dc.TextOut(ULPx(v * sx) + 45, H - 16, Fmt("  %.2f  ", v));
    }
    for (int j = 0; j < nL; ++j)
    {
        const double v = L * (nL - j) / nL;
        dc.TextOut(25, H - 26 + ULPx(-(v * sy)), Fmt("  %.2f  ", v));
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}

void CUltimateLoadDeflectioDlg::DrawLegend(CDC& dc, int W, int H)
{
    CFont font;
    const LOGFONT lf = ULLabelFont();
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(kULBlack);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    // The load-factor title goes above the vertical axis and millimetres at the right end of the
    // horizontal axis. The order legend lists only the runs that are present.
    dc.TextOut(45, 5, "Lastfaktor");
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(W - 5, H - 28, " [mm]");
    ULDrawOrderLegend(dc, W - 20, 18, m_run1.present, m_run2.present);
    dc.SelectObject(oldFont);
}

void CUltimateLoadDeflectioDlg::DrawAxes(CDC& dc, int W, int H)
{
    // Draws the axes from the same origin (45, H-20) that the curves and grid use.
    ULDrawAxes(dc, 45, H - 20, W - 35, 20);
}
