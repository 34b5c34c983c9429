/*
 * Draws, for one chosen member end, the internal forces at each hinge step against the member's
 * plastic limit curve, with N/Npl across and M/Mpl up, for each order present. The constructor
 * routes the end radios, the member combo and the diagram button to OnRefresh. OnRefresh takes the
 * member and end, invalidates the frame and renews the section text. The frame's painter calls
 * DrawDiagram, which builds a limit curve and a state table per run from the step results. Both
 * are scaled by the capacities of the member in the run's first step, read through the shared
 * m_nMember, m_nEnd, m_nInteraction and m_dGamma.
 */
#include "dialogs/UltimateLoadInteraktionDlg.h"

#include "dialogs/ULDiagramParts.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowDC.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"

#include <cmath>

namespace
{
// Control ids of the dialog resource. The end radios are read into m_nEnd, where 1 takes the
// member's last result sample and any other value the first.
constexpr int IDC_MEMBER = 1391;
constexpr int IDC_START = 1207;
constexpr int IDC_END = 1194;
constexpr int IDC_SECTION = 1322;
constexpr int IDC_FRAME = 1316;
constexpr int IDC_DIAGRAM = 1317;
// Fill colour of the state dots that lie on the limit curve.
constexpr COLORREF kRed = RGB(255, 0, 0);
} // namespace

CUltimateLoadInteraktionDlg::CUltimateLoadInteraktionDlg(CWnd* parent) : CDialog(IDD, parent)
{
    // Each control change leads to the same refresh.
    MapCommand(IDC_DIAGRAM, BN_CLICKED, [this] { OnRefresh(); });
    MapCommand(IDC_START, BN_CLICKED, [this] { OnRefresh(); });
    MapCommand(IDC_END, BN_CLICKED, [this] { OnRefresh(); });
    MapCommand(IDC_MEMBER, CBN_SELCHANGE, [this] { OnRefresh(); });
}

void CUltimateLoadInteraktionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MEMBER, m_memberBox);
    DDX_Radio(pDX, IDC_START, m_nEnd);
    // The section text is display only; OnRefresh overwrites whatever UpdateData(TRUE) reads into
    // it.
    DDX_Text(pDX, IDC_SECTION, m_strSection);
}

IQMember* CUltimateLoadInteraktionDlg::StepMember(const SULRun& run, int step) const
{
    // Looks up the chosen member index in the step's own structure. A missing step, structure or
    // index gives null, which callers treat as no data.
    if (step < 0 || step >= run.StepCount() || !run.steps[step].system)
        return nullptr;
    IQSystem* s = run.steps[step].system;
    if (m_nMember < 0 || m_nMember >= static_cast<int>(s->GetMemberCount()))
        return nullptr;
    return s->GetMember(m_nMember);
}

CString CUltimateLoadInteraktionDlg::SectionText(IQSystem* system) const
{
    if (!system || m_nMember < 0 || m_nMember >= static_cast<int>(system->GetMemberCount()))
        return CString();
    IQMember* member = system->GetMember(m_nMember);
    // The start cross-section names the profile; an unlisted member, or one without a section,
    // gives an empty text.
    const CCrossSection* cs = member ? member->GetStartCrossSection() : nullptr;
    if (!cs)
        return CString();
    return cs->GetProfileClass() + cs->GetProfileName();
}

BOOL CUltimateLoadInteraktionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* b = GetDlgItem(IDC_DIAGRAM))
        b->ShowWindow(SW_HIDE);
    FillMemberBox();
    // When both runs exist, the second-order run's section wins, as it does in OnRefresh.
    if (m_run1.present && !m_run1.steps.empty())
        m_strSection = SectionText(m_run1.steps[0].system);
    if (m_run2.present && !m_run2.steps.empty())
        m_strSection = SectionText(m_run2.steps[0].system);
    // Pushes the section text into its control.
    UpdateData(FALSE);
    if (CWnd* area = GetDlgItem(IDC_FRAME))
        SetControlPainter(area, [this, widget = area->GetWidget()](CDC& dc) {
            DrawDiagram(dc, CRect(0, 0, widget->width(), widget->height()));
        });
    return TRUE;
}

void CUltimateLoadInteraktionDlg::FillMemberBox()
{
    ULFillNameBox(m_memberBox, m_run1, m_run2, true, m_nMember);
}

void CUltimateLoadInteraktionDlg::OnRefresh()
{
    const int sel = m_memberBox.GetCurSel();
    // A selection of -1 keeps the previous member.
    if (sel >= 0)
        m_nMember = sel;
    // Reads the end radio into m_nEnd before the repaint uses it.
    UpdateData(TRUE);
    if (CWnd* area = GetDlgItem(IDC_FRAME))
        area->Invalidate();
    // The section named is always the start section of the chosen member.
    const SULRun& run = m_run2.present ? m_run2 : m_run1;
    // Renames the section because the member may have changed; UpdateData(FALSE) then shows it.
    m_strSection = SectionText(run.initial ? run.initial : run.ListedSystem());
    UpdateData(FALSE);
}

void CUltimateLoadInteraktionDlg::Capacities(const SULRun& run, double& mpl, double& npl) const
{
    // Both capacities stay 0 when the first step has no such member, which makes the drawing steps
    // skip this run.
    mpl = npl = 0.0;
    if (IQMember* m = StepMember(run, 0))
    {
        // The capacities are taken with no forces acting, and they scale M and N to M/Mpl and
        // N/Npl.
        mpl = m->GetPlasticMomentInteraction(m_nInteraction, 0.0, 0.0, 0.0, m_dGamma);
        npl = m->GetReducedPlasticNormalForce(m_nInteraction, 0.0, 0.0, 0.0, m_dGamma);
    }
}

std::vector<std::array<double, 2>> CUltimateLoadInteraktionDlg::BuildLimitCurve(const SULRun& run) const
{
    std::vector<std::array<double, 2>> rows;
    IQMember* m = StepMember(run, 0);
    if (!m)
        return rows;
    double mpl = 0.0, npl = 0.0;
    Capacities(run, mpl, npl);
    // Builds 25 points from pure moment to pure normal force; point l aims at the force pair ((24
    // - l)/24 · Mpl, l/24 · Npl).
    for (int l = 0; l <= 24; ++l)
    {
        const double mt = (24 - l) * mpl / 24.0, nt = l * npl / 24.0;
        // Gets the limit moment a for that ratio, and the normal force follows from the same ratio
        // N/M. For example, Mpl = 100, Npl = 400 and l = 12 give the pair (50, 200), and a limit
        // moment of 80 gives the row (80, 320). At l = 24 the moment is 0, so the row takes nt =
        // Npl as it stands and avoids a division by zero.
        const double a = m->GetReducedPlasticMomentNV(m_nInteraction, mt, nt, 0.0, m_dGamma);
        rows.push_back({a, mt == 0.0 ? nt : std::fabs(nt / mt) * a});
    }
    return rows;
}

std::vector<std::array<double, 3>> CUltimateLoadInteraktionDlg::BuildStateTable(const SULRun& run,
                                                                               bool secondOrder) const
{
    std::vector<std::array<double, 3>> rows;
    // Builds one row per counted step. A step without a member, load case or results stays (0, 0,
    // 0) and so plots at the origin.
    const int n = ULCountedSteps(run, secondOrder);
    for (int i = 0; i < n; ++i)
    {
        const double lambda = run.steps[i].factor;
        IQSystem* s = run.steps[i].system;
        IQMember* member = StepMember(run, i);
        // As in the load-deflection dialog, results come from the first load case of the first
        // group of the step's own structure, at that step's load factor.
        IQLCGroup* group = s && s->GetLCGroupCount() > 0 ? s->GetLCGroup(0) : nullptr;
        IQLoadCase* lc = group && group->GetLoadCaseCount() > 0 ? group->GetLoadCase(0) : nullptr;
        double M = 0.0, N = 0.0, V = 0.0;
        bool found = false;
        if (member && lc)
        {
            if (secondOrder)
            {
                IQLoadCaseR2* r = lc->GetR2(lambda);
                IQMemberR2* mr = r ? r->GetMemberR2(m_nMember) : nullptr;
                const int count = mr ? static_cast<int>(mr->GetSampleCount()) : 0;
                // An m_nEnd of 1 picks the last sample along the member and anything else the
                // first. Only magnitudes are kept, so all points fall in the one plotted quadrant.
                if (IQSampleR2* sample = count > 0 ? mr->GetSample(m_nEnd == 1 ? count - 1 : 0) : nullptr)
                {
                    M = std::fabs(sample->GetM());
                    N = std::fabs(sample->GetN());
                    V = std::fabs(sample->GetQ());
                    found = true;
                }
            }
            else
            {
                IQLoadCaseR1* r = lc->GetR1(lambda);
                IQMemberR1* mr = r ? r->GetMemberR1(m_nMember) : nullptr;
                const int count = mr ? mr->GetSampleCount() : 0;
                if (IQSampleR1* sample = count > 0 ? mr->GetSample(m_nEnd == 1 ? count - 1 : 0) : nullptr)
                {
                    M = std::fabs(sample->GetM());
                    N = std::fabs(sample->GetN());
                    V = std::fabs(sample->GetQ());
                    found = true;
                }
            }
        }
        double flag = 0.0;
        if (found)
        {
            const double u = member->GetPlasticUtilisation(m_nInteraction, M, V, N, m_dGamma);
            // Utilisations within 0.4% of 1 count as on the limit; the point is then placed
            // exactly on the curve and flagged for a red dot.
            if (u > 0.996 && u < 1.004)
            {
                // Moved along its ray onto the limit; a state without moment
                // lies on the normal-force axis at the limit force.
                if (M == 0.0)
                    N = std::fabs(member->GetReducedPlasticNormalForce(m_nInteraction, 0.0, 0.0, V, m_dGamma));
                else
                {
                    // Scales the pair along its ray. For example, M = 50 and N = 100 with a limit
                    // moment of 48 become M = 48 and N = 96.
                    const double k = member->GetReducedPlasticMomentNV(m_nInteraction, M, N, V, m_dGamma);
                    N = N / M * k;
                    M = k;
                }
                flag = 1.0;
            }
        }
        // Columns are 0 moment, 1 normal force and 2 the on-limit flag (1 or 0).
        rows.push_back({M, N, flag});
    }
    return rows;
}

void CUltimateLoadInteraktionDlg::DrawDiagram(CDC& dc, const CRect& area)
{
    const int saved = dc.SaveDC();
    const int W = area.Width(), H = area.Height();
    dc.SetViewportOrg(area.left, area.top);
    ULDrawDiagramFrame(dc, W, H);
    dc.SetBkMode(TRANSPARENT);
    // The axes and grid come first, curves and states go on top, and the origin circle comes last
    // so it covers where the paths start.
    DrawAxes(dc, W, H);
    DrawGridLines(dc, W, H);
    if (m_run1.present)
    {
        DrawLimitCurve(dc, W, H, m_run1);
        DrawStates(dc, W, H, m_run1, false);
    }
    if (m_run2.present)
    {
        DrawLimitCurve(dc, W, H, m_run2);
        DrawStates(dc, W, H, m_run2, true);
    }
    DrawLegend(dc, W, H);
    DrawOrigin(dc, H);
    dc.RestoreDC(saved);
}

void CUltimateLoadInteraktionDlg::DrawAxes(CDC& dc, int W, int H)
{
    ULDrawAxes(dc, 40, H - 45, W - 45, 25);
}

void CUltimateLoadInteraktionDlg::DrawGridLines(CDC& dc, int W, int H)
{
    // N/Npl = 1 and M/Mpl = 1 stand at the same pixels whatever the capacities.
    const double Lx = (W - 70) / 1.1, Ly = (H - 70) / 1.1;
    // Lx and Ly are the pixel lengths of 1.0 on each axis: the plot width and height less 70
    // pixels, with 10% to spare.
    CPen dots(PS_DOT, 0, kULBlack);
    CPen* oldPen = dc.SelectObject(&dots);
    // Draws eight dotted lines each way at eighths, from 1 down to 1/8.
    for (int j = 0; j < 8; ++j)
    {
        const double f = (8 - j) / 8.0;
        const int y = ULPx(-(f * Ly)) + H - 45;
        dc.MoveTo(40, y);
        dc.LineTo(ULPx(Lx) + 40, y);
        const int x = ULPx(f * Lx) + 40;
        dc.MoveTo(x, H - 45);
        dc.LineTo(x, ULPx(-Ly) + H - 45);
    }
    CFont font;
    const LOGFONT lf = ULLabelFont();
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(kULBlack);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    // Labels stand at 1, 0.75, 0.5 and 0.25 on both axes, so the odd eighths of the grid stay
    // unlabelled.
    for (int l = 0; l < 4; ++l)
    {
        const double v = (4 - l) * 0.25;
        CString s;
        s.Format("  %.2f  ", v);
        dc.TextOut(40 + ULPx(v * Lx), H - 41, s);
        dc.TextOut(19, H - 51 + ULPx(-(v * Ly)), s);
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}

void CUltimateLoadInteraktionDlg::DrawLimitCurve(CDC& dc, int W, int H, const SULRun& run)
{
    double mpl = 0.0, npl = 0.0;
    Capacities(run, mpl, npl);
    const auto rows = BuildLimitCurve(run);
    // Zero capacities would give infinite scales, so the run is skipped.
    if (rows.empty() || mpl == 0.0 || npl == 0.0)
        return;
    // Pixels per unit force are chosen so that Npl and Mpl land on the grid's 1.0 lines.
    const double sx = (W - 70) / (1.1 * npl), sy = (H - 70) / (1.1 * mpl);
    std::vector<CPoint> pts;
    for (const auto& r : rows)
        pts.emplace_back(ULPx(std::fabs(r[1]) * sx) + 40, ULPx(-(r[0] * sy)) + H - 45);
    CPen black(PS_SOLID, 1, kULBlack);
    CPen* old = dc.SelectObject(&black);
    dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    dc.SelectObject(old);
}

void CUltimateLoadInteraktionDlg::DrawStates(CDC& dc, int W, int H, const SULRun& run, bool secondOrder)
{
    double mpl = 0.0, npl = 0.0;
    Capacities(run, mpl, npl);
    const auto rows = BuildStateTable(run, secondOrder);
    if (rows.empty() || mpl == 0.0 || npl == 0.0)
        return;
    const double sx = (W - 70) / (1.1 * npl), sy = (H - 70) / (1.1 * mpl);
    const COLORREF color = secondOrder ? kULSecondOrderColor : kULFirstOrderColor;
    CPen path(PS_SOLID, 0, color);
    CPen outline(PS_SOLID, 1, kULBlack);
    CBrush fill(color);
    CBrush red(kRed);
    CPen* oldPen = dc.SelectObject(&path);
    CBrush* oldBrush = dc.SelectObject(&fill);
    // The path starts at the origin and runs through the rows from index 1; row 0 adds neither a
    // segment end nor a dot.
    dc.MoveTo(40, H - 45);
    for (std::size_t i = 1; i < rows.size(); ++i)
    {
        const double x = std::fabs(rows[i][1]) * sx, y = -(rows[i][0] * sy);
        dc.LineTo(ULPx(x) + 40, ULPx(y) + H - 45);
        // Each dot switches to the black outline and to red or the order's fill, then the path pen
        // and position are restored for the next segment.
        dc.SelectObject(&outline);
        dc.SelectObject(rows[i][2] == 1.0 ? &red : &fill);
        dc.Ellipse(ULPx(x - 3) + 40, ULPx(y - 3) + H - 45, ULPx(x + 3) + 40, ULPx(y + 3) + H - 45);
        dc.SelectObject(&path);
        dc.MoveTo(ULPx(x) + 40, ULPx(y) + H - 45);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CUltimateLoadInteraktionDlg::DrawLegend(CDC& dc, int W, int H)
{
    CFont font;
    const LOGFONT lf = ULLabelFont();
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(kULBlack);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(40, 10, "M/Mpl ");
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(W - 5, H - 52, "N/Npl ");
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(40, H - 41, "Q/Qpl");
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    // A note under the diagram explains the red marking of states on the limit curve.
    dc.TextOut(15, H - 19, "Knoten auf der Fließfläche sind rot gekennzeichnet.");
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    ULDrawOrderLegend(dc, W - 10, 20, m_run1.present, m_run2.present);
    dc.SelectObject(oldFont);
}

void CUltimateLoadInteraktionDlg::DrawOrigin(CDC& dc, int H)
{
    CPen black(PS_SOLID, 1, kULBlack);
    CBrush white(RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&black);
    CBrush* oldBrush = dc.SelectObject(&white);
    // Draws a white circle of radius 4 pixels at the plot origin.
    dc.Ellipse(ULPx(-4.0) + 40, ULPx(-4.0) + H - 45, ULPx(4.0) + 40, ULPx(4.0) + H - 45);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
