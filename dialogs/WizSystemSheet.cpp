/*
 * Builds the seven-page structure wizard and turns its values into one generator call. Each page
 * draws preview pictures by running the structure generator on fixed sample values inside a
 * painter installed on a control, and DoDataExchange moves control values into the page's public
 * fields. A page's Next checks those fields, enables the page it leads to and moves there; Back
 * stores the values, disables the page itself and returns to the nearest enabled page before it.
 * CStructureWizard adds the pages with 1 to 6 disabled, and Generate reads only the pages of the
 * chosen type.
 */
#include "dialogs/WizSystemSheet.h"

#include "generator/SystemGenerator.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Lengths of the beam and frame pages below this count as zero, m.
constexpr double kMinLength = 0.01;
constexpr double kPi = 3.14159265358979323846;

// Page indexes in the sheet.
enum
{
    // These indexes match the order in which CStructureWizard adds the pages; index 6 is
    // CWizSystemPage7.
    kTypePage = 0,
    kBeamPage = 1,
    kFramePage = 2,
    kAFramePage = 3,
    kShapePage = 4,
    kInfillPage = 5,
    kOriginPage = 6
};

void FillArray(CArray<double, double>& out, const std::vector<double>& values)
{
    out.RemoveAll();
    for (double v : values)
        out.Add(v);
}

// Column positions or floor levels: 0, then the running sum of the widths.
void Positions(CArray<double, double>& out, const std::vector<double>& widths)
{
    // Example: widths 4 and 3 give 0, 4, 7; n widths always give n + 1 entries.
    out.RemoveAll();
    out.Add(0.0);
    double sum = 0.0;
    for (double w : widths)
    {
        sum += w;
        out.Add(sum);
    }
}

using FillFn = std::function<void(CSystemGenerator&)>;

// Draws the structure a generator makes, fitted into the control: members
// as lines, supports as small triangles below their nodes.
void PaintStructure(CDC& dc, const CRect& rc, const FillFn& fill, bool enabled)
{
    // A fresh generator on each paint, so the picture is rebuilt every time the control is
    // painted.
    CSystemGenerator g;
    try
    {
        // A sample that makes the generator throw leaves the control blank instead of letting the
        // exception leave the paint handler.
        fill(g);
    }
    catch (...)
    {
        return;
    }
    const auto& nodes = g.GetNodes();
    if (nodes.GetSize() == 0)
        return;
    // Bounding box of all nodes in model coordinates, z being stored in pt.y.
    double x0 = nodes[0].pt.x, x1 = x0, z0 = nodes[0].pt.y, z1 = z0;
    for (int i = 1; i < nodes.GetSize(); ++i)
    {
        x0 = std::min(x0, nodes[i].pt.x), x1 = std::max(x1, nodes[i].pt.x);
        z0 = std::min(z0, nodes[i].pt.y), z1 = std::max(z1, nodes[i].pt.y);
    }
    const int margin = 8;
    // The 1e-9 floor keeps a flat structure from dividing by zero: a continuous beam has h 0, so
    // its height ratio becomes huge and the width alone sets the scale.
    const double w = std::max(x1 - x0, 1e-9), h = std::max(z1 - z0, 1e-9);
    // Example: a 100 x 60 control and an 8 x 6 structure give min(84 / 8, 44 / 6), about 7.33
    // pixels per unit, the height governing.
    const double scale = std::min((rc.Width() - 2.0 * margin) / w, (rc.Height() - 2.0 * margin) / h);
    // Centres the scaled box in the control; model z maps to screen y without flipping, so larger
    // z is drawn lower.
    const double ox = rc.left + 0.5 * (rc.Width() - w * scale),
                 oz = rc.top + 0.5 * (rc.Height() - h * scale) - 2;
    auto at = [&](const CdPoint& p)
    {
        return CPoint(static_cast<int>(std::lround(ox + (p.x - x0) * scale)),
                      static_cast<int>(std::lround(oz + (p.y - z0) * scale)));
    };
    // Grey when the control is disabled, so the picture follows its control's state.
    const COLORREF colour = enabled ? RGB(0, 0, 0) : RGB(150, 150, 150);
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    const auto& members = g.GetMembers();
    for (int i = 0; i < members.GetSize(); ++i)
    {
        dc.MoveTo(at(nodes[members[i].nStart].pt));
        dc.LineTo(at(nodes[members[i].nEnd].pt));
    }
    const auto& supports = g.GetSupports();
    for (int i = 0; i < supports.GetSize(); ++i)
    {
        const CPoint p = at(nodes[supports[i].nNode].pt);
        // An open triangle under the node, 8 pixels wide and 6 high; the first point is repeated
        // to close the outline.
        const CPoint tri[4] = {p, CPoint(p.x - 4, p.y + 6), CPoint(p.x + 4, p.y + 6), p};
        dc.Polyline(tri, 4);
    }
    dc.SelectObject(old);
}

void InstallPicture(CWnd& page, int id, FillFn fill)
{
    // A missing control is passed over. The painter keeps its own copy of fill and reads the
    // client rect and enabled state anew on each paint.
    if (CWnd* area = page.GetDlgItem(id))
        SetControlPainter(area,
                          [area, fill](CDC& dc)
                          {
                              CRect rc;
                              area->GetClientRect(&rc);
                              PaintStructure(dc, rc, fill, area->IsWindowEnabled() != FALSE);
                          });
}

CArray<double, double> Values(std::initializer_list<double> values)
{
    CArray<double, double> a;
    for (double v : values)
        a.Add(v);
    return a;
}

FillFn TrussPicture(int shape, int pattern, double h1, double h2)
{
    // Preview truss: 6 fields of 2.0 over a span of 12.0, not mirrored and not rotated; only
    // shape, pattern and the two heights vary.
    return [=](CSystemGenerator& g) { g.GenerateTruss(shape, pattern, 6, 2.0, 12.0, h1, h2, false, 0.0); };
}

// Shared by the pages: the sheet's wizard buttons.
void SetButtons(CWizPropertyPage& page, DWORD flags)
{
    // Nothing happens when the page has no sheet.
    if (page.GetSheet())
        page.GetSheet()->SetWizardButtons(flags);
}

// The Back handler of pages 1 to 6: store, disable the page itself, go to
// the nearest enabled page before it.
LRESULT BackFromPage(CWizPropertyPage& page, int index)
{
    // Invalid entries keep the user on the page (-1) and leave the enabled states unchanged.
    if (!page.UpdateData(TRUE))
        return -1;
    // Disabling itself keeps a later pass through page 0 with another type from visiting this
    // page. Example for a truss: Back from 6 disables 6 and goes to 5, from 5 to 4, from 4 to 0,
    // leaving pages 1 to 6 disabled again.
    page.GetWizSheet()->EnablePages(FALSE, index);
    return page.GetNextEnabledPage(FALSE);
}

// A page's Next after its checks: enable the next page of the path, go there.
LRESULT NextToPage(CWizPropertyPage& page, int index)
{
    // Enabling the target first makes GetNextEnabledPage stop there, as long as no page between
    // the active one and the target is enabled.
    page.GetWizSheet()->EnablePages(TRUE, index);
    return page.GetNextEnabledPage(TRUE);
}
} // namespace

// --- page 0 ---------------------------------------------------------------------

CWizSystemPage0::CWizSystemPage0() : CWizPropertyPage(384) {}

BOOL CWizSystemPage0::OnInitDialog()
{
    // The four pictures preview the types in the order of m_nType: beam, frame, A-frame, truss.
    InstallPicture(*this, 1400, [](CSystemGenerator& g) { g.GenerateContinuousBeam(3, 4.0, 0.0); });
    InstallPicture(*this, 1401,
                   [](CSystemGenerator& g) {
                       g.GenerateFrame(Values({0, 4, 8}), Values({0, 3, 6}), 2, 0.0);
                   });
    InstallPicture(*this, 1402, [](CSystemGenerator& g) { g.GenerateAFrame(9, 6, 4.5, 3, 0.0); });
    InstallPicture(*this, 1403, TrussPicture(0, 0, 1.5, 1.5));
    return CWizPropertyPage::OnInitDialog();
}

void CWizSystemPage0::DoDataExchange(CDataExchange* pDX)
{
    // m_nType is the index of the checked button in the radio group that starts at control 1207.
    DDX_Radio(pDX, 1207, m_nType);
}

BOOL CWizSystemPage0::OnSetActive()
{
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPropertyPage::OnSetActive();
}

LRESULT CWizSystemPage0::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    // Each type's page index is its number plus one: 0 beam -> 1, 1 frames -> 2, 2 A-frame -> 3, 3
    // truss -> 4 (shape).
    return NextToPage(*this, m_nType + 1);
}

LRESULT CWizSystemPage0::OnWizardBack()
{
    if (!UpdateData(TRUE))
        return -1;
    // Page 0 is first, so the backward scan finds nothing and returns -1, keeping the wizard here;
    // unlike the other pages it does not disable itself.
    return GetNextEnabledPage(FALSE);
}

// --- page 1: continuous beam ------------------------------------------------------

CWizSystemPage1::CWizSystemPage1() : CWizPropertyPage(386)
{
    // Focusing the span list clears the count and length, and focusing either of those clears the
    // list, so only one way of input holds values; OnWizardNext chooses by whether the count is 0.
    MapCommand(1381, EN_SETFOCUS,
               [this]
               {
                   // Reading first keeps what the user typed in the other controls through the
                   // UpdateData(FALSE) below.
                   UpdateData(TRUE);
                   m_nSpans = 0;
                   m_dSpan = 0.0;
                   UpdateData(FALSE);
               });
    for (UINT id : {1368u, 1369u})
        MapCommand(id, EN_SETFOCUS,
                   [this]
                   {
                       UpdateData(TRUE);
                       m_strSpans.Empty();
                       UpdateData(FALSE);
                   });
}

BOOL CWizSystemPage1::OnInitDialog()
{
    InstallPicture(*this, 1400, [](CSystemGenerator& g) { g.GenerateContinuousBeam(3, 4.0, 0.0); });
    InstallPicture(*this, 1401,
                   [](CSystemGenerator& g) {
                       g.GenerateContinuousBeamSpans(Values({3, 5, 3}), 0.0);
                   });
    return CWizPropertyPage::OnInitDialog();
}

void CWizSystemPage1::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 1368, m_nSpans);
    DDX_DoubleReq(pDX, 1369, m_dSpan);
    DDX_Text(pDX, 1381, m_strSpans);
}

BOOL CWizSystemPage1::OnSetActive()
{
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPropertyPage::OnSetActive();
}

LRESULT CWizSystemPage1::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    if (m_nSpans != 0)
    {
        // Equal spans: a length under kMinLength would make members of no length.
        if (m_dSpan < kMinLength)
        {
            AfxMessageBox(3479, MB_OK);
            return -1;
        }
    }
    else
    {
        std::vector<double> spans;
        // List mode: an unreadable list and an empty one get different messages, and m_spans is
        // filled only after both checks pass.
        if (!ReadLengthList(m_strSpans, spans))
        {
            AfxMessageBox(2640, MB_OK);
            return -1;
        }
        if (spans.empty())
        {
            AfxMessageBox(3479, MB_OK);
            return -1;
        }
        FillArray(m_spans, spans);
    }
    // From page 1 the scan to page 6 passes pages 2 to 5, which are disabled because they start so
    // and each disables itself on Back.
    return NextToPage(*this, kOriginPage);
}

LRESULT CWizSystemPage1::OnWizardBack()
{
    return BackFromPage(*this, kBeamPage);
}

// --- page 2: frames -----------------------------------------------------------------

CWizSystemPage2::CWizSystemPage2() : CWizPropertyPage(385)
{
    // change wraps an edit of the fields in UpdateData(TRUE) and UpdateData(FALSE), so other
    // entries are kept and the cleared control is redrawn.
    auto change = [this](auto what)
    {
        return [this, what]
        {
            UpdateData(TRUE);
            what();
            UpdateData(FALSE);
        };
    };
    // As on page 1, separately for bays and storeys: focusing a count or its width clears the
    // list, focusing a list clears the count.
    for (UINT id : {1158u, 1366u})
        MapCommand(id, EN_SETFOCUS, change([this] { m_strBays.Empty(); }));
    for (UINT id : {1157u, 1155u})
        MapCommand(id, EN_SETFOCUS, change([this] { m_strStoreys.Empty(); }));
    MapCommand(1367, EN_SETFOCUS, change([this] { m_nBays = 0; }));
    MapCommand(1382, EN_SETFOCUS, change([this] { m_nStoreys = 0; }));
}

BOOL CWizSystemPage2::OnInitDialog()
{
    InstallPicture(*this, 1400,
                   [](CSystemGenerator& g) {
                       // The two previews set equal bays and storeys against listed, unequal ones.
                       g.GenerateFrame(Values({0, 4, 8}), Values({0, 3, 6}), 1, 0.0);
                   });
    InstallPicture(*this, 1401,
                   [](CSystemGenerator& g) {
                       g.GenerateFrame(Values({0, 4, 7}), Values({0, 3.5, 6}), 1, 0.0);
                   });
    return CWizPropertyPage::OnInitDialog();
}

void CWizSystemPage2::DoDataExchange(CDataExchange* pDX)
{
    DDX_DoubleReq(pDX, 1366, m_dBay);
    DDX_DoubleReq(pDX, 1155, m_dStorey);
    DDX_Text(pDX, 1158, m_nBays);
    DDX_Text(pDX, 1157, m_nStoreys);
    DDX_Text(pDX, 1367, m_strBays);
    DDX_Text(pDX, 1382, m_strStoreys);
    DDX_Radio(pDX, 1207, m_nSupport);
}

BOOL CWizSystemPage2::OnSetActive()
{
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPropertyPage::OnSetActive();
}

LRESULT CWizSystemPage2::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    // Either a count with its width, or a list; a line without length or
    // an empty list would make no frame.
    auto read = [](UINT count, double width, const CString& list, UINT listMessage,
                   CArray<double, double>& out) -> UINT
    {
        // Count mode: count + 1 lines at multiples of width; e.g. 3 bays of 4.0 give 0, 4, 8, 12.
        if (count != 0)
        {
            if (width < kMinLength)
                return 3479;
            out.RemoveAll();
            for (UINT i = 0; i <= count; ++i)
                out.Add(i * width);
            return 0;
        }
        std::vector<double> widths;
        // The caller's message for an unreadable list lets bays and storeys each report their own
        // error.
        if (!ReadLengthList(list, widths))
            return listMessage;
        if (widths.empty())
            return 3479;
        Positions(out, widths);
        return 0;
    };
    // A returned id of 0 means valid; bays are checked before storeys, so only the first error is
    // shown.
    if (const UINT id = read(m_nBays, m_dBay, m_strBays, 2641, m_columns))
    {
        AfxMessageBox(id, MB_OK);
        return -1;
    }
    if (const UINT id = read(m_nStoreys, m_dStorey, m_strStoreys, 2642, m_levels))
    {
        AfxMessageBox(id, MB_OK);
        return -1;
    }
    return NextToPage(*this, kOriginPage);
}

LRESULT CWizSystemPage2::OnWizardBack()
{
    return BackFromPage(*this, kFramePage);
}

// --- page 3: A-frame ------------------------------------------------------------------

CWizSystemPage3::CWizSystemPage3() : CWizPropertyPage(387)
{
    // Leaving any of the four fields fits the collar to the rafters again.
    for (UINT id : {1370u, 1369u, 1373u, 1372u})
        MapCommand(id, EN_KILLFOCUS, [this, id] { OnKillFocus(id); });
}

BOOL CWizSystemPage3::OnInitDialog()
{
    InstallPicture(*this, 1400, [](CSystemGenerator& g) { g.GenerateAFrame(9, 6, 4.5, 3, 0.0); });
    return CWizPropertyPage::OnInitDialog();
}

void CWizSystemPage3::DoDataExchange(CDataExchange* pDX)
{
    DDX_DoubleReq(pDX, 1370, m_dHeight);
    DDX_DoubleReq(pDX, 1369, m_dWidth);
    DDX_DoubleReq(pDX, 1373, m_dh1);
    DDX_DoubleReq(pDX, 1372, m_db1);
}

void CWizSystemPage3::OnKillFocus(UINT id)
{
    UpdateData(TRUE);
    // The collar follows the rafters; without a height or a width there are
    // no rafters to follow (the Next check refuses such an A-frame).
    const bool rafters = m_dHeight >= kMinLength && m_dWidth >= kMinLength;
    switch (id)
    {
    case 1370:
        // New height: b1, the width between the rafters at height h1, is kept and h1 moves.
        // Example: W 9, H 6, b1 4.5 give h1 = 4.5 * 6 / 9 = 3.
        if (rafters)
            m_dh1 = (m_dWidth - m_db1) * m_dHeight / m_dWidth;
        break;
    case 1369:
        // New width: h1 is kept and b1 follows; e.g. W 9, H 6, h1 3 give b1 = 9 - 1.5 * 3 = 4.5.
        if (rafters)
            m_db1 = m_dWidth - m_dWidth / m_dHeight * m_dh1;
        break;
    case 1373:
        // A collar above the ridge is reported and moved to half the height before b1 is derived
        // from it.
        if (m_dh1 > m_dHeight)
        {
            AfxMessageBox(2643, MB_OK);
            m_dh1 = 0.5 * m_dHeight;
        }
        if (rafters)
            m_db1 = m_dWidth - m_dWidth / m_dHeight * m_dh1;
        break;
    default:
        // Control 1372 (b1): a collar wider than the feet is reported and set to W / 2 before h1
        // is derived from it.
        if (m_db1 > m_dWidth)
        {
            AfxMessageBox(2644, MB_OK);
            m_db1 = 0.5 * m_dWidth;
        }
        if (rafters)
            m_dh1 = (m_dWidth - m_db1) * m_dHeight / m_dWidth;
        break;
    }
    UpdateData(FALSE);
}

BOOL CWizSystemPage3::OnSetActive()
{
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPropertyPage::OnSetActive();
}

LRESULT CWizSystemPage3::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    // Members of no length: no rafters without height or width, a collar
    // at the ridge (h1 = H) or at the feet (b1 = W), a collar of no length.
    UINT message = 0;
    // The checks run in order and only the first failure is shown; kMinLength also keeps h1 and b1
    // at least that far below H and W.
    if (m_dHeight < kMinLength || m_dh1 < kMinLength)
        message = 2645;
    else if (m_dWidth < kMinLength || m_db1 < kMinLength)
        message = 2646;
    else if (m_dh1 > m_dHeight - kMinLength)
        message = 2643;
    else if (m_db1 > m_dWidth - kMinLength)
        message = 2644;
    if (message)
    {
        AfxMessageBox(message, MB_OK);
        return -1;
    }
    return NextToPage(*this, kOriginPage);
}

LRESULT CWizSystemPage3::OnWizardBack()
{
    return BackFromPage(*this, kAFramePage);
}

// --- page 4: truss shape ------------------------------------------------------------------

CWizSystemPage4::CWizSystemPage4() : CWizPropertyPage(388)
{
    // Each dimension field belongs to one shape; focusing it selects that shape's radio button,
    // e.g. field 1371 selects shape 1.
    const std::pair<UINT, int> fields[] = {{1370, 0}, {1369, 0}, {1371, 1}, {1372, 1},
                                           {1373, 1}, {1374, 2}, {1376, 2}, {1377, 2}};
    for (const auto& [id, shape] : fields)
    {
        const int s = shape;
        MapCommand(id, EN_SETFOCUS,
                   [this, s]
                   {
                       UpdateData(TRUE);
                       m_shape.shape = s;
                       UpdateData(FALSE);
                   });
    }
}

BOOL CWizSystemPage4::OnInitDialog()
{
    InstallPicture(*this, 1400, TrussPicture(0, 0, 1.5, 1.5));
    InstallPicture(*this, 1401, TrussPicture(1, 0, 1.0, 2.5));
    InstallPicture(*this, 1402, TrussPicture(2, 0, 2.5, 1.0));
    return CWizPropertyPage::OnInitDialog();
}

void CWizSystemPage4::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, 1375, m_shape.shape);
    DDX_Double(pDX, 1370, m_shape.h);
    DDX_Double(pDX, 1369, m_shape.L);
    DDX_Double(pDX, 1371, m_shape.h1);
    DDX_Double(pDX, 1372, m_shape.h2);
    DDX_Double(pDX, 1373, m_shape.L1);
    DDX_Double(pDX, 1374, m_shape.ridge);
    DDX_Double(pDX, 1376, m_shape.end);
    DDX_Double(pDX, 1377, m_shape.L2);
}

BOOL CWizSystemPage4::OnSetActive()
{
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPropertyPage::OnSetActive();
}

LRESULT CWizSystemPage4::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    UINT focus = 0;
    // CheckTrussShape returns a message id, 0 when valid, and names the control to focus through
    // focus; an id with no control leaves the focus where it is.
    if (const UINT message = CheckTrussShape(m_shape, &focus))
    {
        AfxMessageBox(message, MB_OK);
        if (CWnd* control = GetDlgItem(static_cast<int>(focus)))
            GotoDlgCtrl(control);
        return -1;
    }
    // Trusses take the infill page before the origin page.
    return NextToPage(*this, kInfillPage);
}

LRESULT CWizSystemPage4::OnWizardBack()
{
    return BackFromPage(*this, kShapePage);
}

// --- page 5: truss infill --------------------------------------------------------------------

CWizSystemPage5::CWizSystemPage5() : CWizPropertyPage(389)
{
    // Every pattern button except 1194 enables the mirror check box; 1194 disables it.
    for (UINT id : {1207u, 1210u, 1211u, 1212u, 1194u, 1209u, 1208u})
        MapCommand(id, BN_CLICKED,
                   [this, id]
                   {
                       if (CWnd* mirror = GetDlgItem(1127))
                           mirror->EnableWindow(id != 1194 ? TRUE : FALSE);
                   });
}

BOOL CWizSystemPage5::OnInitDialog()
{
    // Seven pattern pictures; pattern 2 is drawn with the generator's K-truss instead of
    // GenerateTruss.
    for (int pattern = 0; pattern <= 6; ++pattern)
        InstallPicture(*this, 1400 + pattern,
                       pattern == 2 ? FillFn([](CSystemGenerator& g) { g.GenerateKTruss(6, 2.0, 2.0, 2.0); })
                                    : TrussPicture(0, pattern, 2.0, 2.0));
    const BOOL result = CWizPropertyPage::OnInitDialog();
    if (CWnd* mirror = GetDlgItem(1127))
        mirror->EnableWindow(m_nPattern != 4 ? TRUE : FALSE);
    return result;
}

void CWizSystemPage5::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, 1207, m_nPattern);
    DDX_Text(pDX, 1368, m_nFields);
    DDX_Check(pDX, 1127, m_bMirror);
}

BOOL CWizSystemPage5::OnSetActive()
{
    SetButtons(*this, PSWIZB_BACK | PSWIZB_NEXT);
    return CWizPropertyPage::OnSetActive();
}

LRESULT CWizSystemPage5::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    // The shape comes from page 4 by index; the cast holds because CStructureWizard adds a
    // CWizSystemPage4 at index 4.
    const auto* shape = static_cast<const CWizSystemPage4*>(GetWizSheet()->GetWizPage(kShapePage));
    // The shape is passed along, so pattern, fields and mirroring are judged against it.
    if (const UINT message = CheckTrussInfill(shape->m_shape, m_nPattern, m_nFields, m_bMirror != 0))
    {
        AfxMessageBox(message, MB_OK);
        return -1;
    }
    return NextToPage(*this, kOriginPage);
}

LRESULT CWizSystemPage5::OnWizardBack()
{
    return BackFromPage(*this, kInfillPage);
}

// --- page 6: origin ------------------------------------------------------------------------------

CWizSystemPage7::CWizSystemPage7() : CWizPropertyPage(407) {}

BOOL CWizSystemPage7::OnInitDialog()
{
    InstallPicture(*this, 1400,
                   [](CSystemGenerator& g) {
                       // The preview turns the frame by 0.35 in the generator's angle unit,
                       // radians, the unit Generate converts to.
                       g.GenerateFrame(Values({0, 5}), Values({0, 3}), 1, 0.35);
                   });
    return CWizPropertyPage::OnInitDialog();
}

void CWizSystemPage7::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, 1207, m_nPlacement);
    DDX_DoubleReq(pDX, 1155, m_dX);
    DDX_DoubleReq(pDX, 1156, m_dZ);
    DDX_DoubleReq(pDX, 1371, m_dAngle);
}

BOOL CWizSystemPage7::OnSetActive()
{
    SetButtons(*this, PSWIZB_BACK | PSWIZB_FINISH);
    return CWizPropertyPage::OnSetActive();
}

LRESULT CWizSystemPage7::OnWizardBack()
{
    return BackFromPage(*this, kOriginPage);
}

BOOL CWizSystemPage7::OnWizardFinish()
{
    // An invalid entry keeps the wizard open; otherwise the fields hold the final values that
    // Generate and Origin read.
    return UpdateData(TRUE);
}

// --- the wizard ------------------------------------------------------------------------------------

CStructureWizard::CStructureWizard() : m_sheet(CString("Wizard zum Generieren von Systemen"))
{
    // This order fixes the page indexes of the enum above.
    for (CWizPropertyPage* page : std::initializer_list<CWizPropertyPage*>{
             &m_page0, &m_page1, &m_page2, &m_page3, &m_page4, &m_page5, &m_page7})
        m_sheet.AddPage(page);
    // Only page 0 starts enabled; each Next enables the next page of the chosen path.
    m_sheet.EnablePages(FALSE, 1, 6);
}

INT_PTR CStructureWizard::Run()
{
    return m_sheet.DoModal();
}

CdPoint CStructureWizard::Origin() const
{
    return CdPoint(m_page7.m_dX, m_page7.m_dZ);
}

void CStructureWizard::Generate(CSystemGenerator& generator) const
{
    generator.Clear();
    // Degrees to radians; e.g. 90 gives pi / 2.
    const double angle = m_page7.m_dAngle * kPi / 180.0;
    switch (m_page0.m_nType)
    {
    case 0:
        // A count of 0 means page 1 read the list, which m_spans holds.
        if (m_page1.m_nSpans != 0)
            generator.GenerateContinuousBeam(m_page1.m_nSpans, m_page1.m_dSpan, angle);
        else
            generator.GenerateContinuousBeamSpans(m_page1.m_spans, angle);
        break;
    case 1:
        generator.GenerateFrame(m_page2.m_columns, m_page2.m_levels, m_page2.m_nSupport, angle);
        break;
    case 2:
        generator.GenerateAFrame(m_page3.m_dWidth, m_page3.m_dHeight, m_page3.m_db1, m_page3.m_dh1, angle);
        break;
    default:
    {
        // GetDimensions yields the span and the two values passed after it; the field width is
        // span over the field count, e.g. a 12.0 span in 6 fields gives 2.0.
        double span = 0, first = 0, second = 0;
        m_page4.m_shape.GetDimensions(span, first, second);
        const UINT n = m_page5.m_nFields;
        generator.GenerateTruss(m_page4.m_shape.shape, m_page5.m_nPattern, n, span / static_cast<double>(n),
                                span, first, second, m_page5.m_bMirror != 0, angle);
        break;
    }
    }
}
