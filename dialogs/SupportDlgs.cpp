/*
 * Shared behaviour of the three support dialogs. The constructor maps each check box's click to
 * UpdateSpring. OnInitDialog installs a painter per degree of freedom that draws a spring icon,
 * then sets the enabled state of each spring group. Each DoDataExchange transfers its fields and
 * then hands the check states and springs to CheckSprings. kDofs ties together the controls of one
 * degree of freedom, and its index is also the direction that DrawSpringIcon draws.
 * RestraintKindFromDialog turns a check state and a spring back into a restraint kind for the
 * callers.
 */
#include "dialogs/SupportDlgs.h"

#include "dialogs/DialogHelp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/WindowDC.h"

#include <cmath>
#include <vector>

// Example: check 0 with spring 2500 gives the elastic kind, check 0 with spring 0 gives free, and
// check 2 returns `current` whatever the spring holds.
SupportRestraintKind RestraintKindFromDialog(int check, double spring, SupportRestraintKind current)
{
    if (check == 1)
        return kRestraintFixed;
    if (check == 0)
        return spring != 0.0 ? kRestraintElastic : kRestraintFree;
    return current;
}

namespace
{
// The control ids of one degree of freedom. The index into kDofs (0 X, 1 Z, 2 PhiY) is passed to
// DrawSpringIcon as its direction.
struct SDof
{
    int check, spring, icon, label, unit;
};
constexpr SDof kDofs[3] = {
    {IDC_SUPPORT_FIX_X, IDC_SUPPORT_SPRING_X, IDC_SUPPORT_ICON_X, IDC_SUPPORT_LABEL_X, IDC_SUPPORT_UNIT_X},
    {IDC_SUPPORT_FIX_Z, IDC_SUPPORT_SPRING_Z, IDC_SUPPORT_ICON_Z, IDC_SUPPORT_LABEL_Z, IDC_SUPPORT_UNIT_Z},
    {IDC_SUPPORT_FIX_PHI, IDC_SUPPORT_SPRING_PHI, IDC_SUPPORT_ICON_PHI, IDC_SUPPORT_LABEL_PHI, IDC_SUPPORT_UNIT_PHI},
};

// A spring in the direction `dof` (0 x, 1 z, 2 rotation) between a hatched
// ground and the node (a filled dot; an open circle for a half hinge),
// drawn into the icon's client rectangle; grey while the spring is disabled.
void DrawSpringIcon(CDC& dc, const CRect& r, int dof, bool hinge, bool enabled)
{
    const COLORREF ink = enabled ? RGB(0, 0, 0) : RGB(160, 160, 160);
    CPen pen(PS_SOLID, 1, ink);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush fill(hinge ? RGB(255, 255, 255) : ink);
    CBrush* oldBrush = dc.SelectObject(&fill);
    const int w = r.Width(), h = r.Height();
    // The icon is drawn in the largest centred square, and P maps fractions 0 to 1 of that square
    // to pixels. With a 40 × 30 rectangle at (0, 0), s is 30, x0 is 5 and P(0.5, 0.5) is (20, 15).
    const int s = std::min(w, h);
    const int x0 = r.left + (w - s) / 2, y0 = r.top + (h - s) / 2;
    const auto P = [&](double fx, double fy) { return CPoint(x0 + int(std::lround(fx * s)), y0 + int(std::lround(fy * s))); };
    // The node's radius is an eighth of the square but never below 2 pixels, so it stays visible
    // in small icons.
    const int dot = std::max(2, s / 8);
    if (dof == 2)
    {
        // A clock spring: a spiral of one and three quarter turns around
        // the node, ending at the bottom, its tail fixed to the ground.
        std::vector<CPoint> pts;
        constexpr int kSteps = 48;
        for (int k = 0; k <= kSteps; ++k)
        {
            // t runs from 0 to 3.5π while the radius grows from 0.1 to 0.4. The last point, at k
            // 48, is therefore (0.5, 0.9), directly below the node, where the tail to (0.9, 0.9)
            // starts.
            const double t = 3.5 * std::acos(-1.0) * k / kSteps;
            const double rad = 0.1 + 0.3 * k / kSteps;
            pts.push_back(P(0.5 + rad * std::cos(t), 0.5 - rad * std::sin(t)));
        }
        pts.push_back(P(0.9, 0.9));
        dc.Polyline(pts.data(), static_cast<int>(pts.size()));
        dc.MoveTo(P(0.9, 0.72));
        dc.LineTo(P(0.9, 1.0));
        // The node is drawn after the spiral, so its dot, of radius at least an eighth, covers the
        // spiral's inner end at radius 0.1.
        const CPoint c = P(0.5, 0.5);
        dc.Ellipse(c.x - dot, c.y - dot, c.x + dot + 1, c.y + dot + 1);
    }
    else
    {
        // Along x (or z): ground at 0.1, zigzag from 0.2 to 0.7, node at 0.85.
        const auto Q = [&](double along, double across)
        { return dof == 0 ? P(along, 0.5 + across) : P(0.5 + across, along); };
        // Q swaps the axes. For x the spring runs left to right at mid height, for z top to bottom
        // at mid width, with `across` measured sideways.
        std::vector<CPoint> pts = {Q(0.1, 0.0), Q(0.2, 0.0)};
        // Five zigzag corners, at 0.25 … 0.65 along the axis, alternate between −0.18 and +0.18
        // across it.
        for (int k = 0; k < 5; ++k)
            pts.push_back(Q(0.25 + 0.1 * k, k % 2 ? 0.18 : -0.18));
        pts.push_back(Q(0.7, 0.0));
        pts.push_back(Q(0.78, 0.0));
        dc.Polyline(pts.data(), static_cast<int>(pts.size()));
        // Hatched ground.
        dc.MoveTo(Q(0.1, -0.3));
        dc.LineTo(Q(0.1, 0.3));
        // Four short strokes leave the ground line at across −0.3, −0.12, 0.06 and 0.24 and slant
        // back to 0.02 along the axis.
        for (int k = 0; k < 4; ++k)
        {
            dc.MoveTo(Q(0.1, -0.3 + 0.18 * k));
            dc.LineTo(Q(0.02, -0.22 + 0.18 * k));
        }
        const CPoint c = Q(0.85, 0.0);
        dc.Ellipse(c.x - dot, c.y - dot, c.x + dot + 1, c.y + dot + 1);
    }
    // The previous brush and pen are reselected before the local ones are destroyed at the end of
    // the function.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
} // namespace

CSupportDlgBase::CSupportDlgBase(UINT templateId, bool hinge, CWnd* parent)
    : CDialog(templateId, parent), m_bHinge(hinge)
{
    // The id is captured by value, so each box updates only its own degree of freedom.
    for (const SDof& d : kDofs)
        MapCommand(d.check, BN_CLICKED, [this, id = d.check] { UpdateSpring(id); });
}

BOOL CSupportDlgBase::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // Each painter asks the icon whether it is enabled at paint time, so the black or grey ink
    // follows UpdateSpring.
    for (int k = 0; k < 3; ++k)
        if (CWnd* icon = GetDlgItem(kDofs[k].icon))
            SetControlPainter(icon,
                              [this, icon, k](CDC& dc)
                              {
                                  CRect r;
                                  icon->GetClientRect(&r);
                                  DrawSpringIcon(dc, r, k, m_bHinge, icon->IsWindowEnabled() != FALSE);
                              });
    // This runs after the base class's initialisation, so the enabled states match the check boxes
    // as they stand when the dialog opens.
    for (const SDof& d : kDofs)
        UpdateSpring(d.check);
    return TRUE;
}

// Enabled exactly while the box is clear.
void CSupportDlgBase::UpdateSpring(int checkId)
{
    for (const SDof& d : kDofs)
    {
        if (d.check != checkId)
            continue;
        auto* box = static_cast<CButton*>(GetDlgItem(d.check));
        // Only BST_UNCHECKED enables. A checked box, the several-supports dialog's differing state
        // and a missing box all disable.
        const BOOL enable = box && box->GetCheck() == BST_UNCHECKED;
        for (int id : {d.spring, d.icon, d.label, d.unit})
            if (CWnd* w = GetDlgItem(id))
            {
                w->EnableWindow(enable);
                // The icon is invalidated so that its painter redraws it in the colour of the new
                // state.
                if (id == d.icon)
                    w->Invalidate(TRUE);
            }
    }
}

void CSupportDlgBase::CheckSprings(CDataExchange* pDX, int checkPhi, int checkX, int checkZ, double& springPhi,
                                   double& springX, double& springZ)
{
    // Loading the controls needs no check; only saving validates.
    if (!pDX->m_bSaveAndValidate)
        return;
    const struct
    {
        int check;
        int id;
        double& value;
    } springs[3] = {{checkPhi, IDC_SUPPORT_SPRING_PHI, springPhi},
                    {checkX, IDC_SUPPORT_SPRING_X, springX},
                    {checkZ, IDC_SUPPORT_SPRING_Z, springZ}};
    // Checked and differing degrees of freedom are skipped, because their spring is not used.
    // PrepareEditCtrl names the edit against which DDV_AtLeast reports a value below 0.
    for (const auto& s : springs)
        if (s.check == 0)
        {
            pDX->PrepareEditCtrl(s.id);
            DDV_AtLeast(pDX, s.value, 0.0);
        }
}

void CSupport_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_SUPPORT_FIX_PHI, m_nRotation);
    DDX_Check(pDX, IDC_SUPPORT_FIX_X, m_nX);
    DDX_Check(pDX, IDC_SUPPORT_FIX_Z, m_nZ);
    DDX_DoubleReq(pDX, IDC_SUPPORT_ANGLE, m_dAngle);
    DDX_Text(pDX, IDC_SUPPORT_NAME, m_strName);
    DDX_Text(pDX, IDC_SUPPORT_NODE, m_strNode);
    DDX_Text(pDX, IDC_SUPPORT_NODE_X, m_strNodeX);
    DDX_Text(pDX, IDC_SUPPORT_NODE_Z, m_strNodeZ);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_PHI, m_dSpringPhi);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_X, m_dSpringX);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_Z, m_dSpringZ);
    // CheckSprings comes after every field is transferred, so it sees the check states and springs
    // just read.
    CheckSprings(pDX, m_nRotation, m_nX, m_nZ, m_dSpringPhi, m_dSpringX, m_dSpringZ);
}

void CSupport_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_DoubleReq(pDX, IDC_SUPPORT_ANGLE, m_dAngle);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_PHI, m_dSpringPhi);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_X, m_dSpringX);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_Z, m_dSpringZ);
    DDX_Text(pDX, IDC_SUPPORT_NAME, m_strNames);
    DDX_Check(pDX, IDC_SUPPORT_FIX_PHI, m_nRotation);
    DDX_Check(pDX, IDC_SUPPORT_FIX_X, m_nX);
    DDX_Check(pDX, IDC_SUPPORT_FIX_Z, m_nZ);
    // Here the check boxes are read after the springs; CheckSprings still runs last, once both are
    // in the members.
    CheckSprings(pDX, m_nRotation, m_nX, m_nZ, m_dSpringPhi, m_dSpringX, m_dSpringZ);
}

void CNextLinkage_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_SUPPORT_FIX_PHI, m_nRotation);
    DDX_Check(pDX, IDC_SUPPORT_FIX_X, m_nX);
    DDX_Check(pDX, IDC_SUPPORT_FIX_Z, m_nZ);
    DDX_DoubleReq(pDX, IDC_SUPPORT_ANGLE, m_dAngle);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_PHI, m_dSpringPhi);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_X, m_dSpringX);
    DDX_DoubleReq(pDX, IDC_SUPPORT_SPRING_Z, m_dSpringZ);
    CheckSprings(pDX, m_nRotation, m_nX, m_nZ, m_dSpringPhi, m_dSpringX, m_dSpringZ);
}
