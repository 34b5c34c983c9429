/*
 * Implements the nine parametric section dialogs on top of CCS_ShapeDlg, plus a factory that picks
 * one by kind. Each dialog keeps two sets of dimensions: the inputs the user types, and the shown
 * dimensions it exchanges with the selection dialog. Prefill writes the opener's values into the
 * shown set, and CopyShownToInputs moves them into the inputs. Calculate copies the inputs back
 * into the shown set before it computes m_result with the shape's formula. TakeResult then writes
 * the shown set and the computed values into the opener's SSectionValues and marks, through
 * SetFlags, the values that shape delivers.
 */
#include "dialogs/CS_ShapeDlgs.h"

namespace
{
// Sets the flags of the values a shape delivers and clears all others.
enum EFlag
{
    // Each enumerator is an index into the pointer table of SetFlags, so this order must match
    // that table entry for entry: fIz is 0 and fIvr is 17.
    fIz,
    fIT,
    fWy,
    fWz,
    fWpl_y,
    fWpl_z,
    fIw,
    fD,
    fH,
    fB,
    fR,
    fTw,
    fTf,
    fYs,
    fZs,
    fAvz,
    fIur,
    fIvr
};

// Clears all eighteen flags of the table first and then sets the listed ones, so no flag from an
// earlier shape survives. For example, {fH, fB} leaves only bH and bB true. Flags that are not in
// the table are left as they are.
void SetFlags(SSectionValues& v, std::initializer_list<EFlag> present)
{
    bool* flags[] = {&v.bIz, &v.bIT, &v.bWy, &v.bWz, &v.bWpl_y, &v.bWpl_z, &v.bIw,  &v.bD,   &v.bH,
                     &v.bB,  &v.bR,  &v.bTw, &v.bTf, &v.bYs,    &v.bZs,    &v.bAvz, &v.bIur, &v.bIvr};
    for (bool* f : flags)
        *f = false;
    for (EFlag f : present)
        *flags[f] = true;
}

// Copies the eight values that the I, U, RH, T, circle and solid-rectangle dialogs share. Each
// TakeResult adds its shape's extras (Avz, ys, Iw) itself; L copies its values one by one instead.
void TakeCommon(SSectionValues& v, const SSectionResult& r)
{
    v.A = r.A;
    v.Iy = r.Iy;
    v.Iz = r.Iz;
    v.Wy = r.Wy;
    v.Wz = r.Wz;
    v.Wpl_y = r.Wpl_y;
    v.Wpl_z = r.Wpl_z;
    v.IT = r.IT;
}
} // namespace

// ---- I, U and RH: b, h, tf, tw ---------------------------------------------

void CCS_BoxDlg::Prefill(const SSectionValues& v)
{
    // Fills only the shown set; the inputs stay as they are until CopyShownToInputs. The reduced
    // height is taken as delivered here and is recomputed only by SetShown.
    m_dWidth = v.b;
    m_dHeight = v.h;
    m_dFlange = v.tf;
    m_dWeb = v.tw;
    m_dReduced = v.d;
}

std::vector<CCS_ShapeDlg::SField> CCS_BoxDlg::Inputs()
{
    return {{IDC_CS_IN_B, &m_b}, {IDC_CS_IN_H, &m_h}, {IDC_CS_IN_TF, &m_tf}, {IDC_CS_IN_TW, &m_tw}};
}

std::vector<CCS_ShapeDlg::SField> CCS_BoxDlg::ShownDimensions()
{
    // The reduced height has no input of its own: it is filled only by Prefill or SetShown.
    return {{IDC_CS_HEIGHT, &m_dHeight},
            {IDC_CS_WIDTH, &m_dWidth},
            {IDC_CS_WEB, &m_dWeb},
            {IDC_CS_FLANGE, &m_dFlange},
            {IDC_CS_REDUCED, &m_dReduced}};
}

// The reduced height is not copied back, because SetShown derives it again from h and tf.
void CCS_BoxDlg::CopyShownToInputs()
{
    m_b = m_dWidth;
    m_h = m_dHeight;
    m_tf = m_dFlange;
    m_tw = m_dWeb;
}

void CCS_BoxDlg::SetShown()
{
    m_dHeight = m_h;
    m_dWidth = m_b;
    m_dWeb = m_tw;
    m_dFlange = m_tf;
    // Clear height between the flanges. With h = 200 and tf = 10 this gives 180. With h = 20 and
    // tf = 10 it gives 0, which the I, U and RH checks still accept because they fail only when h
    // < 2*tf.
    m_dReduced = m_h - 2.0 * m_tf;
}

// The five message ids fill check1, check2, enterName, exists and writeError, in that order.
CCS_I_Dlg::CCS_I_Dlg(CWnd* parent) : CCS_BoxDlg(244, kKindI, {139, 140, 141, 142, 143}, parent) {}

void CCS_I_Dlg::Calculate()
{
    // SetShown runs first so that the shown fields equal the inputs the formula receives.
    SetShown();
    m_result = CalcISection(m_b, m_h, m_tf, m_tw);
}

bool CCS_I_Dlg::CheckDimensions()
{
    // For I, check1 tests the height against both flanges and check2 tests the web against the
    // width. U tests the same two conditions in the opposite order, with its own ids.
    if (m_h < 2.0 * m_tf)
        return FailCheck(m_messages.check1);
    if (m_tw > m_b)
        return FailCheck(m_messages.check2);
    return true;
}

std::vector<std::pair<int, double>> CCS_I_Dlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A},     {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_WPLY, m_result.Wpl_y}, {IDC_CS_WPLZ, m_result.Wpl_z}, {IDC_CS_IT, m_result.IT},
            {IDC_CS_IW, m_result.Iw}};
}

void CCS_I_Dlg::TakeResult(SSectionValues& v) const
{
    v.h = m_dHeight;
    v.b = m_dWidth;
    v.tf = m_dFlange;
    v.tw = m_dWeb;
    v.d = m_dReduced;
    TakeCommon(v, m_result);
    v.Avz = m_result.Avz;
    v.Iw = m_result.Iw;
    // No radius is computed, but fR is flagged below, so the zero is marked as a delivered value.
    v.r = 0.0;
    SetFlags(v, {fIz, fIT, fWy, fWz, fWpl_y, fWpl_z, fIw, fD, fH, fB, fR, fTw, fTf, fAvz});
}

CCS_U_Dlg::CCS_U_Dlg(CWnd* parent) : CCS_BoxDlg(251, kKindU, {171, 172, 173, 174, 175}, parent) {}

void CCS_U_Dlg::Calculate()
{
    SetShown();
    m_result = CalcUSection(m_b, m_h, m_tf, m_tw);
}

bool CCS_U_Dlg::CheckDimensions()
{
    if (m_tw > m_b)
        return FailCheck(m_messages.check1);
    if (m_h < 2.0 * m_tf)
        return FailCheck(m_messages.check2);
    return true;
}

std::vector<std::pair<int, double>> CCS_U_Dlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A}, {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_YS, m_result.ys},  {IDC_CS_WPLY, m_result.Wpl_y}, {IDC_CS_WPLZ, m_result.Wpl_z},
            {IDC_CS_IT, m_result.IT},  {IDC_CS_IW, m_result.Iw}};
}

void CCS_U_Dlg::TakeResult(SSectionValues& v) const
{
    v.h = m_dHeight;
    v.b = m_dWidth;
    v.d = m_dReduced;
    v.tf = m_dFlange;
    v.tw = m_dWeb;
    TakeCommon(v, m_result);
    v.Avz = m_result.Avz;
    v.ys = m_result.ys;
    v.Iw = m_result.Iw;
    v.r = 0.0;
    SetFlags(v, {fIz, fIT, fWy, fWz, fWpl_y, fWpl_z, fIw, fD, fH, fB, fR, fTw, fTf, fYs, fAvz});
}

CCS_RH_Dlg::CCS_RH_Dlg(CWnd* parent) : CCS_BoxDlg(247, kKindRH, {160, 161, 162, 163, 164}, parent) {}

void CCS_RH_Dlg::Calculate()
{
    SetShown();
    m_result = CalcHollowRectangle(m_b, m_h, m_tf, m_tw);
}

bool CCS_RH_Dlg::CheckDimensions()
{
    // Both wall pairs must fit. With h = 100, tf = 50 passes and tf = 51 fails with check1. The
    // width is tested against two webs in the same way with check2.
    if (m_h < 2.0 * m_tf)
        return FailCheck(m_messages.check1);
    if (m_b < 2.0 * m_tw)
        return FailCheck(m_messages.check2);
    return true;
}

std::vector<std::pair<int, double>> CCS_RH_Dlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A},     {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_WPLY, m_result.Wpl_y}, {IDC_CS_WPLZ, m_result.Wpl_z}, {IDC_CS_IT, m_result.IT}};
}

void CCS_RH_Dlg::TakeResult(SSectionValues& v) const
{
    v.h = m_dHeight;
    v.b = m_dWidth;
    v.d = m_dReduced;
    v.tf = m_dFlange;
    v.tw = m_dWeb;
    TakeCommon(v, m_result);
    v.r = 0.0;
    SetFlags(v, {fIz, fIT, fWy, fWz, fWpl_y, fWpl_z, fD, fH, fB, fR, fTw, fTf});
}

// ---- L ------------------------------------------------------------------------

CCS_L_Dlg::CCS_L_Dlg(CWnd* parent) : CCS_ShapeDlg(246, kKindL, {150, 155, 156, 157, 158}, parent) {}

void CCS_L_Dlg::Prefill(const SSectionValues& v)
{
    m_dWidth = v.b;
    m_dHeight = v.h;
    m_dFlange = v.tf;
    m_dWeb = v.tw;
}

std::vector<CCS_ShapeDlg::SField> CCS_L_Dlg::Inputs()
{
    return {{IDC_CS_IN_B, &m_b}, {IDC_CS_IN_H, &m_h}, {IDC_CS_IN_TF, &m_tf}, {IDC_CS_IN_TW, &m_tw}};
}

std::vector<CCS_ShapeDlg::SField> CCS_L_Dlg::ShownDimensions()
{
    return {{IDC_CS_WIDTH, &m_dWidth},
            {IDC_CS_HEIGHT, &m_dHeight},
            {IDC_CS_WEB, &m_dWeb},
            {IDC_CS_FLANGE_L, &m_dFlange}};
}

void CCS_L_Dlg::CopyShownToInputs()
{
    m_b = m_dWidth;
    m_h = m_dHeight;
    m_tf = m_dFlange;
    m_tw = m_dWeb;
}

// L has no reduced height, so it copies the inputs into the shown set itself instead of using
// SetShown.
void CCS_L_Dlg::Calculate()
{
    m_dWidth = m_b;
    m_dHeight = m_h;
    m_dWeb = m_tw;
    m_dFlange = m_tf;
    m_result = CalcLSection(m_b, m_h, m_tf, m_tw);
}

bool CCS_L_Dlg::CheckDimensions()
{
    // Each leg is tested on its own: the web thickness against the width and the flange thickness
    // against the height. The closed shapes test twice the thickness instead.
    if (m_tw > m_b)
        return FailCheck(m_messages.check1);
    if (m_tf > m_h)
        return FailCheck(m_messages.check2);
    return true;
}

std::vector<std::pair<int, double>> CCS_L_Dlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A},    {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_YS, m_result.ys},     {IDC_CS_ZS, m_result.zs},      {IDC_CS_IT, m_result.IT},
            {IDC_CS_IETA, m_result.iEta}, {IDC_CS_IZETA, m_result.iZeta}};
}

void CCS_L_Dlg::TakeResult(SSectionValues& v) const
{
    v.h = m_dHeight;
    v.b = m_dWidth;
    v.tf = m_dFlange;
    v.tw = m_dWeb;
    v.A = m_result.A;
    v.Iy = m_result.Iy;
    v.Iz = m_result.Iz;
    v.ys = m_result.ys;
    v.zs = m_result.zs;
    v.IT = m_result.IT;
    // iEta and iZeta are stored as iur and ivr.
    v.iur = m_result.iEta;
    v.ivr = m_result.iZeta;
    SetFlags(v, {fIz, fIT, fH, fB, fTw, fTf, fYs, fZs});
    // These two flags are set after SetFlags, which would otherwise clear them. They follow
    // m_result.principal rather than being set always.
    v.bIur = v.bIvr = m_result.principal;
}

// ---- T-beams ----------------------------------------------------------------

CCS_TBeamDlg::CCS_TBeamDlg(UINT templateId, int kind, CWnd* parent)
    : CCS_ShapeDlg(templateId, kind, {166, 0, 167, 168, 169}, parent)
{
    // The T-beams give no second check (id 0), so CheckDimensions uses only check1.
    m_bDimensionsAsText = true;
}

CCS_T_Dlg::CCS_T_Dlg(CWnd* parent) : CCS_TBeamDlg(109, kKindT, parent) {}
CCS_TW_Dlg::CCS_TW_Dlg(CWnd* parent) : CCS_TBeamDlg(561, kKindTW, parent) {}

// Maps b to Bo and Width, d to Hu, tf to Ho and tw to Bu. TakeResult writes back with the same
// mapping, so a round trip lands in the same shown fields.
void CCS_TBeamDlg::Prefill(const SSectionValues& v)
{
    m_dHeight = v.h;
    m_dWidth = v.b;
    m_dBo = v.b;
    m_dHu = v.d;
    m_dHo = v.tf;
    m_dBu = v.tw;
}

std::vector<CCS_ShapeDlg::SField> CCS_TBeamDlg::Inputs()
{
    return {{IDC_CS_IN_BO, &m_bo}, {IDC_CS_IN_BU, &m_bu}, {IDC_CS_IN_HO, &m_ho}, {IDC_CS_IN_HU, &m_hu}};
}

std::vector<CCS_ShapeDlg::SField> CCS_TBeamDlg::ShownDimensions()
{
    return {{IDC_CS_WIDTH, &m_dWidth}, {IDC_CS_HEIGHT, &m_dHeight}, {IDC_CS_SHOW_HO, &m_dHo},
            {IDC_CS_SHOW_HU, &m_dHu},  {IDC_CS_SHOW_BO, &m_dBo},    {IDC_CS_SHOW_BU, &m_dBu}};
}

// For example, with kind TW, a shown height of 300 and an Ho of 20, the input hu becomes 280; kind
// T takes Hu as shown.
void CCS_TBeamDlg::CopyShownToInputs()
{
    m_bo = m_dBo;
    m_bu = m_dBu;
    m_ho = m_dHo;
    // The welded T knows its total height; the web is what lies below the flange.
    m_hu = m_nKind == kKindTW ? m_dHeight - m_dHo : m_dHu;
}

void CCS_TBeamDlg::Calculate()
{
    m_dWidth = m_bo;
    // The height is derived and is never an input: ho = 2 and hu = 18 give 20. TW's
    // CopyShownToInputs inverts exactly this sum.
    m_dHeight = m_ho + m_hu;
    m_dHo = m_ho;
    m_dHu = m_hu;
    m_dBo = m_bo;
    m_dBu = m_bu;
    // The last argument selects the welded variant by kind.
    m_result = CalcTBeam(m_bo, m_bu, m_ho, m_hu, m_nKind == kKindTW);
}

bool CCS_TBeamDlg::CheckDimensions()
{
    // The comparison is strict: equal widths (bo = bu) fail just as a wider bu does.
    if (m_bu >= m_bo)
        return FailCheck(m_messages.check1);
    return true;
}

std::vector<std::pair<int, double>> CCS_TBeamDlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A}, {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_YS, m_result.ys},  {IDC_CS_WPLY, m_result.Wpl_y}, {IDC_CS_WPLZ, m_result.Wpl_z},
            {IDC_CS_IT, m_result.IT},  {IDC_CS_IW, m_result.Iw}};
}

void CCS_TBeamDlg::TakeResult(SSectionValues& v) const
{
    v.h = m_dHeight;
    v.b = m_dBo;
    v.d = m_dHu;
    v.tf = m_dHo;
    v.tw = m_dBu;
    TakeCommon(v, m_result);
    v.ys = m_result.ys;
    v.Iw = m_result.Iw;
    SetFlags(v, {fIz, fIT, fWy, fWz, fWpl_y, fWpl_z, fIw, fD, fH, fB, fTw, fTf, fYs});
}

// ---- circles ------------------------------------------------------------------

CCS_KH_Dlg::CCS_KH_Dlg(CWnd* parent) : CCS_ShapeDlg(255, kKindKH, {145, 0, 146, 147, 148}, parent) {}

void CCS_KH_Dlg::Prefill(const SSectionValues& v)
{
    // A circle has one diameter, so both the shown height and the width take v.h, and v.b is not
    // read.
    m_dHeight = v.h;
    m_dWidth = v.h;
    m_dThickness = v.tf;
}

std::vector<CCS_ShapeDlg::SField> CCS_KH_Dlg::Inputs()
{
    return {{IDC_CS_IN_D, &m_D}, {IDC_CS_IN_TF, &m_t}};
}

std::vector<CCS_ShapeDlg::SField> CCS_KH_Dlg::ShownDimensions()
{
    return {{IDC_CS_HEIGHT, &m_dHeight}, {IDC_CS_WIDTH, &m_dWidth}, {IDC_CS_FLANGE_L, &m_dThickness}};
}

void CCS_KH_Dlg::CopyShownToInputs()
{
    // The width is not read back, because Calculate sets it from D again.
    m_D = m_dHeight;
    m_t = m_dThickness;
}

void CCS_KH_Dlg::Calculate()
{
    m_dHeight = m_dWidth = m_D;
    m_dThickness = m_t;
    m_result = CalcHollowCircle(m_D, m_t);
}

bool CCS_KH_Dlg::CheckDimensions()
{
    // D = 20 with t = 10 passes, which is a full disc; t = 10.1 fails.
    if (m_D < 2.0 * m_t)
        return FailCheck(m_messages.check1);
    return true;
}

std::vector<std::pair<int, double>> CCS_KH_Dlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A},     {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_WPLY, m_result.Wpl_y}, {IDC_CS_WPLZ, m_result.Wpl_z}, {IDC_CS_IT, m_result.IT}};
}

void CCS_KH_Dlg::TakeResult(SSectionValues& v) const
{
    // Height and width are written as the same diameter.
    v.h = v.b = m_dHeight;
    v.tf = m_dThickness;
    TakeCommon(v, m_result);
    SetFlags(v, {fIz, fIT, fWy, fWz, fWpl_y, fWpl_z, fH, fB, fTf});
}

CCS_KV_Dlg::CCS_KV_Dlg(CWnd* parent) : CCS_ShapeDlg(257, kKindKV, {0, 0, 151, 152, 153}, parent) {}

void CCS_KV_Dlg::Prefill(const SSectionValues& v)
{
    m_dHeight = v.h;
    m_dWidth = v.h;
}

std::vector<CCS_ShapeDlg::SField> CCS_KV_Dlg::Inputs()
{
    return {{IDC_CS_IN_D, &m_D}};
}

std::vector<CCS_ShapeDlg::SField> CCS_KV_Dlg::ShownDimensions()
{
    return {{IDC_CS_HEIGHT, &m_dHeight}, {IDC_CS_WIDTH, &m_dWidth}};
}

void CCS_KV_Dlg::CopyShownToInputs()
{
    m_D = m_dHeight;
}

void CCS_KV_Dlg::Calculate()
{
    m_dHeight = m_dWidth = m_D;
    m_result = CalcSolidCircle(m_D);
}

std::vector<std::pair<int, double>> CCS_KV_Dlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A},     {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_WPLY, m_result.Wpl_y}, {IDC_CS_WPLZ, m_result.Wpl_z}, {IDC_CS_IT, m_result.IT}};
}

void CCS_KV_Dlg::TakeResult(SSectionValues& v) const
{
    v.h = v.b = m_dHeight;
    TakeCommon(v, m_result);
    // The solid circle stores Iw as zero and flags it. The hollow circle leaves both Iw and its
    // flag cleared.
    v.Iw = 0.0;
    SetFlags(v, {fIz, fIT, fWy, fWz, fWpl_y, fWpl_z, fIw, fH, fB});
}

// ---- solid rectangle ------------------------------------------------------

CCS_RV_Dlg::CCS_RV_Dlg(CWnd* parent) : CCS_ShapeDlg(256, kKindRV, {}, parent) {}

void CCS_RV_Dlg::Prefill(const SSectionValues& v)
{
    m_dHeight = v.h;
    m_dWidth = v.b;
}

std::vector<CCS_ShapeDlg::SField> CCS_RV_Dlg::Inputs()
{
    return {{IDC_CS_IN_B, &m_b}, {IDC_CS_IN_H, &m_h}};
}

std::vector<CCS_ShapeDlg::SField> CCS_RV_Dlg::ShownDimensions()
{
    return {{IDC_CS_HEIGHT, &m_dHeight}, {IDC_CS_WIDTH, &m_dWidth}};
}

void CCS_RV_Dlg::CopyShownToInputs()
{
    m_b = m_dWidth;
    m_h = m_dHeight;
}

void CCS_RV_Dlg::Calculate()
{
    m_dHeight = m_h;
    m_dWidth = m_b;
    m_result = CalcSolidRectangle(m_b, m_h, m_result.IT);
}

std::vector<std::pair<int, double>> CCS_RV_Dlg::ShownValues() const
{
    return {{IDC_CS_AREA, m_result.A},     {IDC_CS_IY, m_result.Iy},      {IDC_CS_IZ, m_result.Iz},
            {IDC_CS_WPLY, m_result.Wpl_y}, {IDC_CS_WPLZ, m_result.Wpl_z}, {IDC_CS_IT, m_result.IT}};
}

void CCS_RV_Dlg::TakeResult(SSectionValues& v) const
{
    v.h = m_dHeight;
    v.b = m_dWidth;
    TakeCommon(v, m_result);
    SetFlags(v, {fIz, fIT, fWy, fWz, fWpl_y, fWpl_z, fH, fB});
}

// RV passes no message ids to the base, so all three messages are these overrides with fixed
// texts.
void CCS_RV_Dlg::ShowEnterName()
{
    AfxMessageBox("Bitte Profil-Typ eingeben", MB_OK | MB_ICONERROR);
}

bool CCS_RV_Dlg::AskOverwrite()
{
    // The class and the name are inserted into the question unchanged, separated by one space.
    const CString text = "Der Profilname " + m_strClass + " " + m_strName +
                         " existiert bereits.\n Soll das Profil überschrieben werden ?";
    return AfxMessageBox(text.GetString(), MB_YESNO) == IDYES;
}

void CCS_RV_Dlg::ShowWriteError()
{
    AfxMessageBox("Fehler beim Schreiben in die Datenbank", MB_OK | MB_ICONERROR);
}

// Returns a new dialog owned by the caller. An unknown kind yields nullptr, so the result must be
// tested before use.
std::unique_ptr<CCS_ShapeDlg> MakeShapeDialog(int kind, CWnd* parent)
{
    switch (kind)
    {
    case kKindI:
        return std::make_unique<CCS_I_Dlg>(parent);
    case kKindU:
        return std::make_unique<CCS_U_Dlg>(parent);
    case kKindT:
        return std::make_unique<CCS_T_Dlg>(parent);
    case kKindTW:
        return std::make_unique<CCS_TW_Dlg>(parent);
    case kKindL:
        return std::make_unique<CCS_L_Dlg>(parent);
    case kKindKH:
        return std::make_unique<CCS_KH_Dlg>(parent);
    case kKindKV:
        return std::make_unique<CCS_KV_Dlg>(parent);
    case kKindRH:
        return std::make_unique<CCS_RH_Dlg>(parent);
    case kKindRV:
        return std::make_unique<CCS_RV_Dlg>(parent);
    default:
        return nullptr;
    }
}
