/*
 * Implements the moment-coefficient page and two free drawing helpers. The page keeps a 4x7 grid
 * m_values, rows in the order of kDinMomentSituations, mirrored against the bound input through
 * Stored and Store. Refresh loads the grid, works out the transverse-moment shape and enables and
 * colours the edits; the kill-focus handlers and OnKillActive write changed cells back. Editing
 * column 1, 3, 5 or 6 turns automatic generation off, while columns 2, 4 and 7 follow a shape
 * through MzShapeCoefficients and MzShapeOf. DrawMomentDiagramFrames computes the forces of each
 * row and DrawDinMomentDiagram paints them into the frame pixmaps.
 */
#include "dialogs/Din18800MomentDlg.h"

#include "calc/CalcSPGroupTool.h"
#include "design/din18800/IQDin18800MR1.h"
#include "dialogs/DesignPropSheet.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Din18800MProp.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/PainterBackend.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/MemberR1.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

// Indexed [row][column - 1]; rows follow kDinMomentSituations, so row 1 holds situation 3.
const int CDin18800MomentDlg::kEditIds[4][7] = {
    {1186, 1190, 1255, 1256, 1216, 1260, 1259},
    {1187, 1191, 1257, 1261, 1217, 1263, 1262},
    {1188, 1192, 1264, 1265, 1218, 1267, 1266},
    {1189, 1193, 1268, 1269, 1219, 1271, 1270},
};
const int CDin18800MomentDlg::kFrameIds[4] = {1258, 1272, 1273, 1274};

namespace
{
constexpr UINT IDS_MOMENT_AUTO_OFF = 2467;
constexpr UINT IDS_MOMENT_AUTO_ON = 2468;
const char* const kMomentsLoadCase = "Momentenbeiwerte f\xc3\xbcr den ausgew\xc3\xa4hlten Lastfall";
const char* const kMomentsMaxN = "Momentenbeiwerte infolge maximaler Normalkraft";
constexpr double kTiny = 2.220446049250313e-16; // 2^-52
constexpr DinMR1Msg kMsgNoAxialForce = 25;
constexpr DinMR1Msg kMsgTension = 23;
constexpr DinMR1Msg kMsgCentricLtb = 38;

// Columns 2, 4 and 7 carry the Mz coefficients; the other columns are the ones whose hand edit
// switches automatic generation off.
bool IsMzColumn(int column)
{
    return column == 2 || column == 4 || column == 7;
}

// Rounds half up, e.g. 12.5 gives 13 and 12.4 gives 12.
int Round(double v)
{
    return static_cast<int>(v + 0.5);
}
} // namespace

SMzShapeCoefficients MzShapeCoefficients(int shape, double psi)
{
    // Shapes 0 to 2 ignore psi; shape 3 is linear in psi, e.g. psi 1 gives {1.1, 1.0}, the same as
    // shape 0, and psi -1 gives {2.5, 2.54}; any other shape returns zeros.
    switch (shape)
    {
    case 0:
        return {1.1, 1.0};
    case 1:
        return {1.4, 1.35};
    case 2:
        return {1.3, 1.12};
    case 3:
        return {1.8 - 0.7 * psi, 1.77 - 0.77 * psi};
    default:
        return {};
    }
}

int MzShapeOf(const std::array<std::array<double, 7>, 4>& v, double& psi)
{
    // The fixed shapes need exact equality in every row, so hand-typed values that differ in the
    // last bit do not count as shapes 0 to 2.
    for (int shape = 0; shape < 3; ++shape)
    {
        const SMzShapeCoefficients c = MzShapeCoefficients(shape, 0.0);
        bool all = true;
        for (const auto& row : v)
            all = all && row[1] == c.betaMz && row[3] == c.betaMz && row[6] == c.zetaZ;
        if (all)
            return shape;
    }
    // Otherwise all rows must agree within 1e-10 on beta in columns 2 and 4 and on zeta in column
    // 7; if they do not, the result is -1.
    const double beta = v[0][1];
    const double zeta = v[0][6];
    for (const auto& row : v)
        if (std::fabs(row[1] - beta) > 1e-10 || std::fabs(row[3] - beta) > 1e-10 || std::fabs(row[6] - zeta) > 1e-10)
            return -1;
    // Psi comes from inverting zeta = 1.77 - 0.77 psi, and beta must then equal 1.8 - 0.7 psi;
    // e.g. zeta 1.385 gives psi 0.5, which needs beta 1.45. Psi is not limited to -1..1 here.
    const double p = (1.77 - zeta) / 0.77;
    if (std::fabs(1.8 - 0.7 * p - beta) > 1e-10)
        return -1;
    // `psi` is written only for shape 3, so callers keep their own value in every other case.
    psi = p;
    return 3;
}

void DrawDinMomentDiagram(CDC& dc, int width, int height, const IQMember& member, const IQMemberR1& r)
{
    const double L = member.GetLength();
    const double maxM = r.GetMaxM();
    const double minM = r.GetMinM();
    // A zero or NaN length fails `L > 0`, so no scale is built from it.
    if ((maxM == 0.0 && minM == 0.0) || !(L > 0.0))
        return;
    // Leaves a 10 px margin left and right and 20 px top and bottom, so the moment range gets
    // height - 40 pixels.
    const double sx = (width - 20) / L;
    const double h = height - 40;
    CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush white(RGB(255, 255, 255));
    CPen* old = dc.SelectObject(&outline);
    CBrush* oldBrush = dc.SelectObject(&white);
    dc.Rectangle(0, 0, width, height);
    dc.SelectObject(oldBrush);
    // `e` is the y of the axis. It sits at the top when no moment is negative (moments hang down)
    // and at the bottom when none is positive; otherwise it is offset by |minM|. E.g. height 140,
    // maxM 30, minM -10: h is 100, sz 2.5, e 45, so M 30 lands at y 120 and M -10 at y 20.
    double sz = 0.0;
    int e = 20;
    if (minM >= 0.0)
        sz = h / maxM;
    else if (maxM <= 0.0)
    {
        sz = h / std::fabs(minM);
        e = static_cast<int>(h) + 20;
    }
    else
    {
        sz = h / (maxM - minM);
        e = 20 + static_cast<int>(std::fabs(minM) * sz);
    }
    CPen axis(PS_SOLID, 2, RGB(0, 0, 0));
    dc.SelectObject(&axis);
    dc.MoveTo(10, e);
    dc.LineTo(Round(10 + L * sx), e);
    CPen fibre(PS_DASH, 1, RGB(0, 0, 0));
    dc.SelectObject(&fibre);
    // The dashed fibre lies 5 px below the axis and is 5 px shorter at each end.
    dc.MoveTo(15, e + 5);
    dc.LineTo(Round(5 + L * sx), e + 5);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.MoveTo(10, e);
    // Each sample extends the outline and adds a vertical line back to the axis; the pen then
    // moves back to the sample point so the outline continues from there.
    for (int i = 0; i < r.GetSampleCount(); ++i)
    {
        const IQSampleR1* s = r.GetSample(i);
        const int x = Round(10 + s->GetX() * sx);
        const int y = Round(e + s->GetM() * sz);
        dc.LineTo(x, y);
        dc.LineTo(x, e);
        dc.MoveTo(x, y);
    }
    // Closes the outline onto the axis at the member's end.
    dc.LineTo(Round(10 + L * sx), e);
    dc.SelectObject(old);
}

// Each of the 28 edits is mapped with its row and column captured, so one handler serves the whole
// grid.
CDin18800MomentDlg::CDin18800MomentDlg() : CPropertyPage(IDD)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 1; column <= 7; ++column)
            MapCommand(static_cast<UINT>(kEditIds[row][column - 1]), EN_KILLFOCUS,
                       [this, row, column] { OnCoefficientKillFocus(row, column); });
    MapCommand(IDC_PSI_MZ, EN_KILLFOCUS, [this] { OnPsiKillFocus(); });
    MapCommand(IDC_SHAPE_CONSTANT, BN_CLICKED, [this] { OnShape(0); });
    MapCommand(IDC_SHAPE_TRIANGLE, BN_CLICKED, [this] { OnShape(1); });
    MapCommand(IDC_SHAPE_PARABOLA, BN_CLICKED, [this] { OnShape(2); });
    MapCommand(IDC_SHAPE_LINEAR, BN_CLICKED, [this] { OnShape(3); });
    MapCommand(IDC_AUTOMATIC, BN_CLICKED, [this] { OnAutomatic(); });
}

void CDin18800MomentDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 1; column <= 7; ++column)
        {
            double& v = m_values[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
            const int id = kEditIds[row][column - 1];
            // A disabled coefficient cannot be edited: it keeps its page
            // value and is not checked (a check the design does not make
            // may leave it below the bound).
            if (pDX->m_bSaveAndValidate)
                if (CWnd* w = GetDlgItem(id); w && !w->IsWindowEnabled())
                    continue;
            DDX_DoubleReq(pDX, id, v);
            // What the model holds is not checked again: a coefficient the
            // design left below the bound must not lock the page.
            if (pDX->m_bSaveAndValidate && m_binding.IsBound() && v == Stored(row, column))
                continue;
            // Column 5 must lie in [-1, 1]; columns 1 to 4 must be at least 1.1, and columns 6 and
            // 7 at least 1.0.
            if (column == 5)
                DDV_MinMaxDouble(pDX, v, -1.0, 1.0);
            else
                DDV_AtLeast(pDX, v, column <= 4 ? 1.1 : 1.0);
        }
    DDX_Radio(pDX, IDC_SHAPE_CONSTANT, m_nShape);
    DDX_DoubleReq(pDX, IDC_PSI_MZ, m_dPsiMz);
    DDV_MinMaxDouble(pDX, m_dPsiMz, -1.0, 1.0);
    DDX_Check(pDX, IDC_AUTOMATIC, m_nAutomatic);
}

BOOL CDin18800MomentDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The Psi_Mz edit is disabled after Refresh, so at creation it stays disabled until
    // OnSetActive's Refresh or OnShape(3) enables it.
    Refresh();
    if (CWnd* psi = GetDlgItem(IDC_PSI_MZ))
        psi->EnableWindow(FALSE);
    return TRUE;
}

BOOL CDin18800MomentDlg::OnSetActive()
{
    // Reloads each time the page is shown, so the grid reflects the model at that moment rather
    // than when the page was last left.
    Refresh();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    DrawDiagrams();
    CDesignPropSheet::PageShown(*this);
    return shown;
}

double CDin18800MomentDlg::Stored(int row, int column) const
{
    const CDin18800MProp* in = m_binding.Input();
    // The row selects the situation, e.g. row 1 reads situation 3; any column outside 1 to 6 reads
    // coefficient 7.
    const int k = kDinMomentSituations[static_cast<std::size_t>(row)];
    switch (column)
    {
    case 1: return in->GetMomentCoeff1(k);
    case 2: return in->GetMomentCoeff2(k);
    case 3: return in->GetMomentCoeff3(k);
    case 4: return in->GetMomentCoeff4(k);
    case 5: return in->GetMomentCoeff5(k);
    case 6: return in->GetMomentCoeff6(k);
    default: return in->GetMomentCoeff7(k);
    }
}

void CDin18800MomentDlg::Store(int row, int column, double value)
{
    CDin18800MProp* in = m_binding.Input();
    // As in Stored, any column outside 1 to 6 writes coefficient 7.
    const int k = kDinMomentSituations[static_cast<std::size_t>(row)];
    switch (column)
    {
    case 1: in->SetMomentCoeff1(k, value); break;
    case 2: in->SetMomentCoeff2(k, value); break;
    case 3: in->SetMomentCoeff3(k, value); break;
    case 4: in->SetMomentCoeff4(k, value); break;
    case 5: in->SetMomentCoeff5(k, value); break;
    case 6: in->SetMomentCoeff6(k, value); break;
    default: in->SetMomentCoeff7(k, value); break;
    }
}

void CDin18800MomentDlg::Refresh()
{
    // An unbound page keeps its values and its enabled state untouched.
    if (!m_binding.IsBound())
        return;
    CDin18800MProp* in = m_binding.Input();
    m_nAutomatic = in->IsMomentCoeffAuto() ? 1 : 0;
    (void)m_binding.Result();
    // The first group's caption shows one of two texts, chosen by whether the binding is a load
    // case.
    SetDlgItemText(IDC_GROUP_FIRST, CString(m_binding.IsLoadCase() ? kMomentsLoadCase : kMomentsMaxN));
    for (int row = 0; row < 4; ++row)
        for (int column = 1; column <= 7; ++column)
            m_values[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)] = Stored(row, column);
    EnableRows();
    CWnd* psi = GetDlgItem(IDC_PSI_MZ);
    // Shapes are offered only when the transverse moment is not exactly 0.
    if (in->GetTransverseMoment() != 0.0)
    {
        for (int id : {IDC_SHAPE_CONSTANT, IDC_SHAPE_TRIANGLE, IDC_SHAPE_PARABOLA, IDC_SHAPE_LINEAR})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(TRUE);
        // With a shape already chosen, that shape's values overwrite the loaded Mz columns before
        // the shape is recognised; with -1 the shape is derived from the model's values alone, and
        // a grid matching no shape leaves m_nShape at -1.
        if (m_nShape == 3)
            m_dPsiMz = (1.77 - m_values[0][6]) / 0.77;
        ApplyShapeToPage();
        // `p` starts as the current Psi_Mz and is replaced only when the grid is a linear shape.
        double p = m_dPsiMz;
        m_nShape = MzShapeOf(m_values, p);
        if (m_nShape == 3)
            m_dPsiMz = p;
        if (psi)
            psi->EnableWindow(m_nShape == 3);
    }
    else
    {
        for (int id : {IDC_SHAPE_CONSTANT, IDC_SHAPE_TRIANGLE, IDC_SHAPE_PARABOLA, IDC_SHAPE_LINEAR})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(FALSE);
        if (psi)
            psi->EnableWindow(FALSE);
    }
    // Before the window exists only m_values and m_nAutomatic are loaded; the controls are filled
    // and coloured once it does.
    if (IsCreated())
    {
        UpdateData(FALSE);
        ColourGoverning();
    }
}

void CDin18800MomentDlg::EnableRows()
{
    const IQDin18800MR1* result = m_binding.Result();
    // Mz columns are enabled only when the transverse moment's magnitude is at least kTiny.
    const bool mz = std::fabs(m_binding.Input()->GetTransverseMoment()) >= kTiny;
    // Without axial force, columns 1 and 2 are disabled; tension or the centric lateral-torsional
    // case disables every edit.
    const bool noBuckling = result && result->HasMessage(kMsgNoAxialForce);
    const bool none = result && (result->HasMessage(kMsgTension) || result->HasMessage(kMsgCentricLtb));
    for (int row = 0; row < 4; ++row)
        for (int column = 1; column <= 7; ++column)
        {
            // In a load case only row 0 is editable, in a group all four rows; e.g. a group with
            // no transverse moment and no messages enables columns 1, 3, 5 and 6 of every row.
            bool on = row == 0 || !m_binding.IsLoadCase();
            if (IsMzColumn(column))
                on = on && mz;
            if (noBuckling && column <= 2)
                on = false;
            if (none)
                on = false;
            if (CWnd* w = GetDlgItem(kEditIds[row][column - 1]))
                w->EnableWindow(on);
        }
}

void CDin18800MomentDlg::ColourGoverning()
{
    const IQDin18800MR1* result = m_binding.Result();
    // Both are -1 without a result, so no row matches and every edit stays black.
    const int buckling = result ? result->GetBucklingSituation() : -1;
    const int ltb = result ? result->GetLtbSituation() : -1;
    for (int row = 0; row < 4; ++row)
    {
        const int k = kDinMomentSituations[static_cast<std::size_t>(row)];
        for (int column = 1; column <= 7; ++column)
        {
            // The governing buckling situation is marked in columns 1 and 2, the lateral-torsional
            // one in columns 3 to 7. E.g. buckling 3 and ltb 0 colour row 1 columns 1 to 2 and row
            // 0 columns 3 to 7.
            const bool red = (k == buckling && column <= 2) || (k == ltb && column >= 3);
            if (CWnd* w = GetDlgItem(kEditIds[row][column - 1]))
                w->SetControlTextColor(red ? RGB(255, 0, 0) : RGB(0, 0, 0));
        }
    }
}

void CDin18800MomentDlg::ApplyShapeToPage()
{
    // With no shape (-1) the grid is left as it is.
    if (m_nShape < 0)
        return;
    const SMzShapeCoefficients c = MzShapeCoefficients(m_nShape, m_dPsiMz);
    // Only columns 2, 4 and 7 change, identically in all four rows; the model is untouched until
    // the cells are stored.
    for (auto& row : m_values)
    {
        row[1] = c.betaMz;
        row[3] = c.betaMz;
        row[6] = c.zetaZ;
    }
}

void CDin18800MomentDlg::SwitchOffAutomatic()
{
    // Refresh then reloads the grid, the check box and the enabled state from the model.
    m_binding.Input()->SetMomentCoeffAuto(false);
    Refresh();
}

void CDin18800MomentDlg::OnCoefficientKillFocus(int row, int column)
{
    // When validation fails, nothing is stored.
    if (!UpdateData(TRUE))
        return;
    const double v = m_values[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
    // Focus leaving an unchanged edit does nothing, so tabbing through the grid never switches
    // automatic generation off.
    if (v == Stored(row, column))
        return;
    Store(row, column, v);
    // Column 7 is stored without changing the shape or redrawing.
    if (column == 7)
        return;
    // An Mz edit drops the chosen shape to -1; an edit in any other column switches automatic
    // generation off and reloads the page.
    if (IsMzColumn(column))
    {
        m_nShape = -1;
        UpdateData(FALSE);
    }
    else
        SwitchOffAutomatic();
    DrawDiagrams();
}

void CDin18800MomentDlg::OnPsiKillFocus()
{
    if (!UpdateData(TRUE))
        return;
    // Only the linear shape depends on Psi_Mz, so the other shapes ignore this edit.
    if (m_nShape == 3 && m_dPsiMz >= -1.0 && m_dPsiMz <= 1.0)
    {
        ApplyShapeToPage();
        UpdateData(FALSE);
    }
}

void CDin18800MomentDlg::OnShape(int shape)
{
    if (!UpdateData(TRUE))
        return;
    m_nShape = shape;
    // Psi_Mz is editable only for the linear shape.
    if (CWnd* psi = GetDlgItem(IDC_PSI_MZ))
        psi->EnableWindow(shape == 3);
    // The shape's values fill the Mz columns on the page only, not in the model.
    ApplyShapeToPage();
    UpdateData(FALSE);
}

void CDin18800MomentDlg::OnAutomatic()
{
    if (!UpdateData(TRUE))
        return;
    // The check box's state goes straight to the input. Setting m_nShape to -1 lets Refresh
    // recognise the shape from the reloaded model values instead of overwriting them.
    m_binding.Input()->SetMomentCoeffAuto(m_nAutomatic != 0);
    AfxMessageBox(m_nAutomatic ? IDS_MOMENT_AUTO_ON : IDS_MOMENT_AUTO_OFF, MB_OK);
    m_nShape = -1;
    Refresh();
    DrawDiagrams();
}

BOOL CDin18800MomentDlg::OnKillActive()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // Every value that differs is stored before anything is reloaded, so
    // the Mz values of a shape and every other edit on the page are kept.
    bool myChanged = false;
    for (int row : {2, 0, 3, 1})
        for (int column : {1, 3, 2, 4, 5, 6, 7})
        {
            const double v = m_values[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)];
            if (v == Stored(row, column))
                continue;
            Store(row, column, v);
            // Only a non-Mz change counts, so a page whose edits were all in columns 2, 4 and 7
            // keeps automatic generation on.
            myChanged = myChanged || !IsMzColumn(column);
        }
    if (myChanged)
        SwitchOffAutomatic();
    return TRUE;
}

// Each frame gets a freshly cleared transparent pixmap, so a row without data shows empty instead
// of keeping an old diagram.
void DrawMomentDiagramFrames(CWnd& page, const SDesignBinding& binding, const int (&frameIds)[4],
                             const std::array<int, 4>& situations)
{
    CMember* member = binding.Member();
    CCalcSPGroupTool tool;
    for (int row = 0; row < 4; ++row)
    {
        auto* frame = static_cast<CStatic*>(page.GetDlgItem(frameIds[row]));
        if (!frame)
            continue;
        CRect rc;
        frame->GetWindowRect(&rc);
        // Clamped to 1 pixel, so a zero-size frame still yields a pixmap of at least 1 x 1.
        const int w = std::max(rc.Width(), 1);
        const int h = std::max(rc.Height(), 1);
        QPixmap pixmap(w, h);
        pixmap.fill(Qt::transparent);
        CMemberR1 forces;
        bool have = false;
        if (binding.IsLoadCase())
        {
            // Rows 1 to 3 of a load case stay empty; row 0 computes the member forces from the
            // load case's member loads.
            IQMemberR1* memberR1 = row == 0 ? binding.MemberR1() : nullptr;
            if (memberR1)
            {
                IQLoadCaseR1* r1 = binding.loadCase->GetR1(1.0);
                tool.CalcMemberR1(binding.system, memberR1,
                                  const_cast<CMemberLoads*>(r1->GetMemberLoads(binding.member)), binding.member,
                                  &forces);
                have = true;
            }
        }
        else if (IQSPMemberR1* envelope = binding.SPMemberR1())
        {
            // In a group, each row takes the combination at the envelope's extreme sample for that
            // row's situation, and the tool's return value decides whether anything is drawn.
            const int k = situations[static_cast<std::size_t>(row)];
            have = tool.CalcMemberR1Combination(binding.system, envelope, binding.member,
                                                envelope->GetExtremeSampleIndex(k), k, &forces);
        }
        if (have)
        {
            // The QPainter is wrapped as a CDC for DrawDinMomentDiagram and ends at the close of
            // this block, before the pixmap is handed to the frame.
            QPainter painter(&pixmap);
            CPainterBackend backend(&painter);
            CDC dc(&backend);
            DrawDinMomentDiagram(dc, w, h, *member, forces);
        }
        frame->SetPixmap(pixmap);
    }
}

void CDin18800MomentDlg::DrawDiagrams()
{
    // Nothing is drawn before the window exists or while no member is bound.
    if (!IsCreated() || !m_binding.IsBound())
        return;
    DrawMomentDiagramFrames(*this, m_binding, kFrameIds, kDinMomentSituations);
}
