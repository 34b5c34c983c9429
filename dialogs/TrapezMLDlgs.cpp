/*
 * Dialog logic for trapezoidal member loads. In the one-load dialog the shape buttons put a preset
 * geometry over the whole member (dL = a = c = 0, b = L) and set which fields are read-only; the
 * coupling flags copy a first field into its partner on each change; the rest buttons fill one
 * length with what L leaves over. Every handler reads and writes only the fields it needs through
 * ExchangeOnly, and OnOK checks the lengths with TrapezGeometryErrors. The several-loads dialog
 * reads on OK only the values whose fields hold text and records which ones in its valid flags.
 */
#include "dialogs/TrapezMLDlgs.h"

#include "dialogs/DialogHelp.h"
#include "dialogs/LoadDlgs.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>

namespace
{
// Bitmaps of a button: face, pressed, focused, disabled (0: none).
struct SButtonBitmaps
{
    UINT face, pressed, focus, disabled;
};

struct SShapeButton
{
    int id;
    SButtonBitmaps normal;
    // The current picture set swaps face and pressed of the normal set, so the chosen shape looks
    // held down.
    SButtonBitmaps current; // the current shape shows its pressed picture as its face
};

// Indexed by shape number: entry k must be the button of m_nShape == k, because
// UpdateShapeControls and the constructor's OnShape(k) mappings both rely on this order.
constexpr SShapeButton kShapeButtons[5] = {
    {IDC_TRAPEZ_UNIFORM, {247, 245, 246, 0}, {245, 247, 268, 0}},
    {IDC_TRAPEZ_FALLING, {242, 244, 243, 0}, {244, 242, 266, 0}},
    {IDC_TRAPEZ_RISING, {239, 240, 241, 0}, {240, 239, 267, 0}},
    {IDC_TRAPEZ_TRAPEZOID, {413, 410, 411, 0}, {410, 413, 412, 0}},
    {IDC_TRAPEZ_GENERAL, {253, 251, 252, 0}, {251, 253, 265, 0}},
};
// Only the a/c coupling button gets pictures; its on and off sets swap face and pressed like the
// shape buttons.
constexpr SButtonBitmaps kCoupleOff = {250, 248, 249, 269};
constexpr SButtonBitmaps kCoupleOn = {248, 250, 259, 269};
constexpr SButtonBitmaps kRest = {257, 258, 0, 270};
// These three are enabled only in the general shape (see UpdateShapeControls).
constexpr int kRestButtons[3] = {IDC_TRAPEZ_REST_A, IDC_TRAPEZ_REST_B, IDC_TRAPEZ_REST_C};

// Wraps the existing control in a local bitmap button and loads the four pictures; a missing
// control is skipped. Only OnInitDialog passes size = true, so later reloads keep the button size.
// Invalidate repaints with the new pictures at once.
void LoadButtonBitmaps(CDialog& dialog, int id, const SButtonBitmaps& b, bool size)
{
    CWnd* w = dialog.GetDlgItem(id);
    if (!w)
        return;
    CBitmapButton button(w->GetWidget());
    button.LoadBitmaps(b.face, b.pressed, b.focus, b.disabled);
    if (size)
        button.SizeToContent();
    button.Invalidate();
}

void SetReadOnly(CDialog& dialog, int id, bool readOnly)
{
    // Assumes the control is an edit; a missing control is skipped.
    if (auto* e = static_cast<CEdit*>(dialog.GetDlgItem(id)))
        e->SetReadOnly(readOnly);
}

void Enable(CDialog& dialog, int id, bool enable)
{
    if (CWnd* w = dialog.GetDlgItem(id))
        w->EnableWindow(enable);
}

// Remnants of the subtractions below a hundredth of a millimetre are zero.
double Clean(double value)
{
    // Example: L = 5 and dL = 4.999996 leave 0.000004, which is at most 1e-5 and becomes 0 rather
    // than a tiny length in the field.
    return std::fabs(value) <= 1e-5 ? 0.0 : value;
}
} // namespace

CString TrapezGeometryErrors(double length, double dL, double a, double b, double c)
{
    // Each failed check appends "text, "; the end strips the last ", " and appends " !". Example:
    // L = 6, dL = 0, a = 1, b = 4, c = 2 gives 7 > 6.00001, so the result is "Last über Stabende
    // !". With no violation the text stays empty and the length test skips the trimming.
    CString text;
    if (dL < 0.0)
        text += "dL < 0, ";
    if (a < 0.0)
        text += "a < 0, ";
    if (b < 0.0)
        text += "b < 0, ";
    if (c < 0.0)
        text += "c < 0, ";
    if (a + dL + b + c > length + kTrapezOverrunTolerance)
        text += "Last über Stabende, ";
    if (text.GetLength() >= 2)
        text = text.Left(text.GetLength() - 2) + " !";
    return text;
}

// ---- one load ----

CTrapezML_PropDlg::CTrapezML_PropDlg(UINT templateId, UINT errorStringId, CWnd* parent)
    : CDialog(templateId, parent), m_errorStringId(errorStringId)
{
    // The shape index passed here is the m_nShape value and the kShapeButtons index. Typing in a
    // first field copies its text to the partner only while that pair is coupled.
    MapCommand(IDC_TRAPEZ_UNIFORM, BN_CLICKED, [this] { OnShape(0); });
    MapCommand(IDC_TRAPEZ_FALLING, BN_CLICKED, [this] { OnShape(1); });
    MapCommand(IDC_TRAPEZ_RISING, BN_CLICKED, [this] { OnShape(2); });
    MapCommand(IDC_TRAPEZ_TRAPEZOID, BN_CLICKED, [this] { OnShape(3); });
    MapCommand(IDC_TRAPEZ_GENERAL, BN_CLICKED, [this] { OnShape(4); });
    MapCommand(IDC_TRAPEZ_REST_A, BN_CLICKED, [this] { OnRestA(); });
    MapCommand(IDC_TRAPEZ_REST_B, BN_CLICKED, [this] { OnRestB(); });
    MapCommand(IDC_TRAPEZ_REST_C, BN_CLICKED, [this] { OnRestC(); });
    MapCommand(IDC_TRAPEZ_COUPLE_AC, BN_CLICKED, [this] { OnCoupleAC(); });
    MapCommand(IDC_TRAPEZ_COUPLE_P, BN_CLICKED, [this] { OnCoupleP(); });
    MapCommand(IDC_TRAPEZ_COUPLE_M, BN_CLICKED, [this] { OnCoupleM(); });
    MapCommand(IDC_TRAPEZ_P1, EN_CHANGE, [this] { Mirror(IDC_TRAPEZ_P1, IDC_TRAPEZ_P2, m_bCoupleP); });
    MapCommand(IDC_TRAPEZ_M1, EN_CHANGE, [this] { Mirror(IDC_TRAPEZ_M1, IDC_TRAPEZ_M2, m_bCoupleM); });
    MapCommand(IDC_TRAPEZ_A, EN_CHANGE, [this] { Mirror(IDC_TRAPEZ_A, IDC_TRAPEZ_C, m_bCoupleAC); });
}

void CTrapezML_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    // Member name, length and load name are exchanged every time; each of the nine values only
    // while its suppress flag is clear. The flags start clear, so a plain UpdateData covers all of
    // them.
    DDX_Text(pDX, IDC_TRAPEZ_MEMBER, m_strMember);
    DDX_DoubleReq(pDX, IDC_TRAPEZ_LENGTH, m_dLength);
    DDX_Text(pDX, IDC_TRAPEZ_NAME, m_strName);
    // Binds each Field to its control and to the member by reference, so one loop serves all nine.
    const struct
    {
        Field field;
        int id;
        double& value;
    } values[] = {
        {kDL, IDC_TRAPEZ_DL, m_dDL},         {kA, IDC_TRAPEZ_A, m_dA},   {kB, IDC_TRAPEZ_B, m_dB},
        {kC, IDC_TRAPEZ_C, m_dC},            {kAlpha, IDC_TRAPEZ_ALPHA, m_dAlpha},
        {kP1, IDC_TRAPEZ_P1, m_dP1},         {kP2, IDC_TRAPEZ_P2, m_dP2},
        {kM1, IDC_TRAPEZ_M1, m_dM1},         {kM2, IDC_TRAPEZ_M2, m_dM2},
    };
    for (const auto& v : values)
        if (!m_bSuppress[v.field])
            DDX_DoubleReq(pDX, v.id, v.value);
}

bool CTrapezML_PropDlg::ExchangeOnly(BOOL save, std::initializer_list<Field> fields)
{
    // The suppress flags stay as set here after the call, so any later exchange covers the same
    // fields until the next ExchangeOnly. An empty list exchanges only name, member and L.
    for (bool& s : m_bSuppress)
        s = true;
    for (Field f : fields)
        m_bSuppress[f] = false;
    return UpdateData(save) != FALSE;
}

BOOL CTrapezML_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // Pictures are sized to their content only here, at first display.
    for (const SShapeButton& b : kShapeButtons)
        LoadButtonBitmaps(*this, b.id, b.normal, true);
    LoadButtonBitmaps(*this, IDC_TRAPEZ_COUPLE_AC, kCoupleOff, true);
    for (int id : kRestButtons)
        LoadButtonBitmaps(*this, id, kRest, true);

    // A load over the whole member shows the shape it has (exact comparisons).
    if (m_dDL == 0.0 && m_dA == 0.0 && m_dB == m_dLength && m_dC == 0.0)
    {
        // The first match wins: equal values that are all zero also count as rising (2). Example:
        // p1 = 0, m1 = 0, p2 = 5 gives 2; p1 = p2 = 3 and m1 = m2 = 1 gives uniform with both
        // couplings on. A load not over the whole member keeps the m_nShape the caller set (4 by
        // default).
        if (m_dP1 == 0.0 && m_dM1 == 0.0)
            m_nShape = 2;
        else if (m_dP2 == 0.0 && m_dM2 == 0.0)
            m_nShape = 1;
        else if (m_dP1 == m_dP2 && m_dM1 == m_dM2)
        {
            m_nShape = 0;
            m_bCoupleP = true;
            m_bCoupleM = true;
        }
        else
            m_nShape = 3;
    }
    UpdateShapeControls();
    FocusFirstNonZero(*this, {{IDC_TRAPEZ_P1, m_dP1}, {IDC_TRAPEZ_P2, m_dP2}, {IDC_TRAPEZ_M1, m_dM1},
                              {IDC_TRAPEZ_M2, m_dM2}});
    // FALSE: the framework sets no default focus over the one chosen above.
    return FALSE;
}

void CTrapezML_PropDlg::UpdateShapeControls()
{
    // Pictures are reloaded without resizing, so the buttons keep the size OnInitDialog gave them.
    for (int k = 0; k < 5; ++k)
        LoadButtonBitmaps(*this, kShapeButtons[k].id, k == m_nShape ? kShapeButtons[k].current : kShapeButtons[k].normal,
                          false);
    LoadButtonBitmaps(*this, IDC_TRAPEZ_COUPLE_AC, m_bCoupleAC ? kCoupleOn : kCoupleOff, false);
    // Re-mirroring here makes a pair that was just coupled show equal text at once.
    Mirror(IDC_TRAPEZ_A, IDC_TRAPEZ_C, m_bCoupleAC);
    Mirror(IDC_TRAPEZ_P1, IDC_TRAPEZ_P2, m_bCoupleP);
    Mirror(IDC_TRAPEZ_M1, IDC_TRAPEZ_M2, m_bCoupleM);

    // Lengths are editable only in the general shape; c is also locked while it mirrors a. The
    // start values are locked for rising (they are zero); the end values are locked for uniform
    // (mirrored) and falling (zero), and whenever their pair is coupled.
    const bool general = m_nShape == 4;
    SetReadOnly(*this, IDC_TRAPEZ_DL, !general);
    SetReadOnly(*this, IDC_TRAPEZ_A, !general);
    SetReadOnly(*this, IDC_TRAPEZ_B, !general);
    SetReadOnly(*this, IDC_TRAPEZ_C, !general || m_bCoupleAC);
    SetReadOnly(*this, IDC_TRAPEZ_P1, m_nShape == 2);
    SetReadOnly(*this, IDC_TRAPEZ_M1, m_nShape == 2);
    SetReadOnly(*this, IDC_TRAPEZ_P2, m_nShape == 0 || m_nShape == 1 || m_bCoupleP);
    SetReadOnly(*this, IDC_TRAPEZ_M2, m_nShape == 0 || m_nShape == 1 || m_bCoupleM);

    Enable(*this, IDC_TRAPEZ_COUPLE_AC, general);
    for (int id : kRestButtons)
        Enable(*this, id, general);
    Enable(*this, IDC_TRAPEZ_COUPLE_P, general);
    Enable(*this, IDC_TRAPEZ_COUPLE_M, general);
}

void CTrapezML_PropDlg::Mirror(int from, int to, bool coupled)
{
    // Uncoupled pairs are left alone; the partner's own text stays.
    if (!coupled)
        return;
    CString text;
    GetDlgItemText(from, text);
    SetDlgItemText(to, text);
}

void CTrapezML_PropDlg::OnShape(int shape)
{
    // Reads only name, member and L, since m_dLength is needed below; a failed entry stops here
    // with no change of shape.
    if (!ExchangeOnly(TRUE, {}))
        return;
    m_nShape = shape;
    // P and M are coupled only for uniform; a and c are coupled for every preset and uncoupled for
    // general.
    m_bCoupleP = m_bCoupleM = shape == 0;
    m_bCoupleAC = shape != 4;
    // Runs before the values change, so for uniform its mirror copies the screen text of p1/m1
    // into p2/m2; only the geometry is written back then.
    UpdateShapeControls();
    // General keeps the current lengths and values.
    if (shape == 4)
        return;
    // Example with L = 6: dL = 0, a = 0, b = 6, c = 0.
    m_dDL = m_dA = m_dC = 0.0;
    m_dB = m_dLength;
    switch (shape)
    {
    case 0:
        m_dP2 = m_dP1;
        m_dM2 = m_dM1;
        ExchangeOnly(FALSE, {kDL, kA, kB, kC});
        break;
    case 1:
        m_dP2 = m_dM2 = 0.0;
        ExchangeOnly(FALSE, {kDL, kA, kB, kC, kP2, kM2});
        break;
    case 2:
        m_dP1 = m_dM1 = 0.0;
        ExchangeOnly(FALSE, {kDL, kA, kB, kC, kP1, kM1});
        break;
    default:
        ExchangeOnly(FALSE, {kDL, kA, kB, kC});
        break;
    }
}

void CTrapezML_PropDlg::OnRestA()
{
    // Reads dL alone; a and c are computed and b is cleared. Example L = 6, dL = 1: coupled gives
    // a = c = 2.5, b = 0; uncoupled gives a = 5, c = 0.
    if (!ExchangeOnly(TRUE, {kDL}))
        return;
    m_dB = m_dC = 0.0;
    if (m_bCoupleAC)
        m_dA = m_dC = Clean((m_dLength - m_dDL) / 2.0);
    else
        m_dA = Clean(m_dLength - m_dDL);
    ExchangeOnly(FALSE, {kA, kB, kC});
}

void CTrapezML_PropDlg::OnRestB()
{
    // Coupled, c is read as well, since it mirrors a and is subtracted. Example L = 6, dL = 1, a =
    // c = 1: b = 3. Uncoupled, c is set to 0 first, so b = L - dL - a.
    if (m_bCoupleAC ? !ExchangeOnly(TRUE, {kDL, kA, kC}) : !ExchangeOnly(TRUE, {kDL, kA}))
        return;
    if (!m_bCoupleAC)
        m_dC = 0.0;
    m_dB = Clean(m_dLength - m_dDL - m_dA - m_dC);
    ExchangeOnly(FALSE, {kB, kC});
}

void CTrapezML_PropDlg::OnRestC()
{
    // Coupled, a and c share the rest: L = 6, dL = 0, b = 4 gives a = c = 1. Uncoupled, c = L - dL
    // - a - b. A negative rest is written as it is and reported by OnOK.
    if (m_bCoupleAC ? !ExchangeOnly(TRUE, {kDL, kB}) : !ExchangeOnly(TRUE, {kDL, kA, kB}))
        return;
    if (m_bCoupleAC)
        m_dA = m_dC = Clean((m_dLength - m_dDL - m_dB) / 2.0);
    else
        m_dC = Clean(m_dLength - m_dDL - m_dA - m_dB);
    ExchangeOnly(FALSE, {kA, kC});
}

void CTrapezML_PropDlg::OnCoupleAC()
{
    // No shape check here: the button is enabled only in the general shape. Turning the pair on
    // copies a into c through UpdateShapeControls.
    m_bCoupleAC = !m_bCoupleAC;
    UpdateShapeControls();
}

void CTrapezML_PropDlg::OnCoupleP()
{
    // Outside the general shape the P coupling is fixed by OnShape.
    if (m_nShape != 4)
        return;
    m_bCoupleP = !m_bCoupleP;
    UpdateShapeControls();
}

void CTrapezML_PropDlg::OnCoupleM()
{
    // Outside the general shape the M coupling is fixed by OnShape.
    if (m_nShape != 4)
        return;
    m_bCoupleM = !m_bCoupleM;
    UpdateShapeControls();
}

// All violations of the geometry go into one message; a field that is no
// number has had its own message already.
void CTrapezML_PropDlg::OnOK()
{
    const bool exchanged = ExchangeOnly(TRUE, {kDL, kA, kB, kC, kAlpha, kP1, kP2, kM1, kM2});
    // The geometry is checked even when the read failed, on whatever values the members hold then.
    const CString errors = TrapezGeometryErrors(m_dLength, m_dDL, m_dA, m_dB, m_dC);
    if (!errors.IsEmpty())
    {
        CString message;
        // The error string takes the violation text as its one argument; the dialog stays open.
        message.Format(m_errorStringId, errors);
        AfxMessageBox(message.GetString(), MB_OK | MB_ICONERROR);
        return;
    }
    // Closes only when every field was read and the geometry fits.
    if (exchanged)
        EndDialog(IDOK);
}

// ---- several loads ----

CTrapezML_MultiPropDlg::CTrapezML_MultiPropDlg(UINT templateId, int namesId, CWnd* parent)
    : CDialog(templateId, parent), m_namesId(namesId)
{
    MapCommand(IDC_TRAPEZ_COUPLE_P, BN_CLICKED,
               [this]
               {
                   // Turning coupling off makes the second field editable again and leaves its
                   // current text.
                   m_bCoupleP = !m_bCoupleP;
                   MirrorCoupled(IDC_TRAPEZ_P1, IDC_TRAPEZ_P2, m_bCoupleP);
               });
    MapCommand(IDC_TRAPEZ_COUPLE_M, BN_CLICKED,
               [this]
               {
                   m_bCoupleM = !m_bCoupleM;
                   MirrorCoupled(IDC_TRAPEZ_M1, IDC_TRAPEZ_M2, m_bCoupleM);
               });
    MapCommand(IDC_TRAPEZ_P1, EN_CHANGE, [this] { MirrorCoupled(IDC_TRAPEZ_P1, IDC_TRAPEZ_P2, m_bCoupleP); });
    MapCommand(IDC_TRAPEZ_M1, EN_CHANGE, [this] { MirrorCoupled(IDC_TRAPEZ_M1, IDC_TRAPEZ_M2, m_bCoupleM); });
}

void CTrapezML_MultiPropDlg::DoDataExchange(CDataExchange* pDX)
{
    // The valid flags start true, so the first exchange shows all five values; the names are
    // always exchanged.
    if (m_bAlphaValid)
        DDX_DoubleReq(pDX, IDC_TRAPEZ_ALPHA, m_dAlpha);
    if (m_bP1Valid)
        DDX_DoubleReq(pDX, IDC_TRAPEZ_P1, m_dP1);
    if (m_bP2Valid)
        DDX_DoubleReq(pDX, IDC_TRAPEZ_P2, m_dP2);
    if (m_bM1Valid)
        DDX_DoubleReq(pDX, IDC_TRAPEZ_M1, m_dM1);
    if (m_bM2Valid)
        DDX_DoubleReq(pDX, IDC_TRAPEZ_M2, m_dM2);
    DDX_Text(pDX, m_namesId, m_strNames);
}

// A coupled second value shows the first and takes no typing of its own.
void CTrapezML_MultiPropDlg::MirrorCoupled(int from, int to, bool coupled)
{
    if (coupled)
    {
        CString text;
        GetDlgItemText(from, text);
        SetDlgItemText(to, text);
    }
    SetReadOnly(*this, to, coupled);
}

BOOL CTrapezML_MultiPropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // Exact comparison: a pair starts coupled only when both values are equal.
    m_bCoupleP = m_dP1 == m_dP2;
    m_bCoupleM = m_dM1 == m_dM2;
    SetReadOnly(*this, IDC_TRAPEZ_P2, m_bCoupleP);
    SetReadOnly(*this, IDC_TRAPEZ_M2, m_bCoupleM);
    FocusFirstNonZero(*this, {{IDC_TRAPEZ_P1, m_dP1}, {IDC_TRAPEZ_P2, m_dP2}, {IDC_TRAPEZ_M1, m_dM1},
                              {IDC_TRAPEZ_M2, m_dM2}});
    return FALSE;
}

void CTrapezML_MultiPropDlg::OnOK()
{
    // An empty field clears its flag, so the exchange in CDialog::OnOK skips it and its member
    // keeps the value it had; the flags tell the caller which values were entered.
    m_bAlphaValid = FieldHasText(*this, IDC_TRAPEZ_ALPHA);
    m_bP1Valid = FieldHasText(*this, IDC_TRAPEZ_P1);
    m_bP2Valid = FieldHasText(*this, IDC_TRAPEZ_P2);
    m_bM1Valid = FieldHasText(*this, IDC_TRAPEZ_M1);
    m_bM2Valid = FieldHasText(*this, IDC_TRAPEZ_M2);
    CDialog::OnOK();
}
