/*
 * Binds the page's controls to the member's design input held by the binding. The constructor
 * registers each edit, check box and button together with the input's getter and setter; the base
 * page then does the writing and the new design run. Recalculate copies the input and the current
 * result back into the exchange fields and then rewrites the short protocol. The two
 * buckling-curve lists are handled here directly: a new choice is written into the input, turns
 * off the curve-by-standard flag and designs again. Profile trials read their outcome from
 * DesignOutcome.
 */
#include "dialogs/Din18800ShortDlg.h"

#include "design/din18800/Din18800Protocol.h"
#include "design/din18800/IQDin18800MR1.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/ProtocolRichEdit.h"
#include "dialogs/SectionPictures.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Din18800MProp.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Resource ids of the two messages handed to MapLoadPoint and MapDeflectionBox.
constexpr UINT IDS_LOAD_POINT_OUTSIDE = 2472;
constexpr UINT IDS_POSITIVE_NUMBER = 2473;

// Per-axis control ids in the order y, z, lateral-torsional. The same index selects the entry of
// m_lk, m_beta, kBetaGet and kBetaSet, so all of these arrays must keep this order.
const int kLkIds[3] = {CDin18800ShortDlg::IDC_LK_Y, CDin18800ShortDlg::IDC_LK_Z, CDin18800ShortDlg::IDC_LK_LT};
const int kBetaIds[3] = {CDin18800ShortDlg::IDC_BETA_Y, CDin18800ShortDlg::IDC_BETA_Z,
                         CDin18800ShortDlg::IDC_BETA_LT};
// Controls for the seven used moment coefficients. kUsedIds[i] shows m_used[i], in the order in
// which Recalculate fills m_used.
const int kUsedIds[7] = {CDin18800ShortDlg::IDC_USED_BK_Y,  CDin18800ShortDlg::IDC_USED_BK_Z,
                         CDin18800ShortDlg::IDC_USED_BDK_Y, CDin18800ShortDlg::IDC_USED_BDK_Z,
                         CDin18800ShortDlg::IDC_USED_PSI,   CDin18800ShortDlg::IDC_USED_ZETA_Y,
                         CDin18800ShortDlg::IDC_USED_ZETA_Z};

using In = CDin18800MProp;
// Input accessors for the three buckling coefficients, indexed like kBetaIds.
const CDin18800ShortDlg::Getter kBetaGet[3] = {&In::GetBucklingCoeffY, &In::GetBucklingCoeffZ,
                                               &In::GetBucklingCoeffLT};
const CDin18800ShortDlg::Setter kBetaSet[3] = {&In::SetBucklingCoeffY, &In::SetBucklingCoeffZ,
                                               &In::SetBucklingCoeffLT};

// At opening the names of the member's own group are listed; a profile that
// cannot be applied is told, the user's own are not applied; a spin step at
// an end of a list does nothing.
SProfileChoiceRules ProfileRules()
{
    SProfileChoiceRules rules;
    rules.namesOfStoredGroup = true;
    rules.refuseOwnProfiles = true;
    rules.stepAtEndApplies = false;
    return rules;
}
} // namespace

CString DinDeflectionText(double limit)
{
    // A stored limit that is no finite number is shown as none.
    if (!std::isfinite(limit))
        return CString();
    // Exact comparison with the list limits, widened to double. For example, 250.0 matches index 2
    // and returns that item's text.
    for (std::size_t i = 0; i < kDinDeflectionLimits.size(); ++i)
        if (limit == kDinDeflectionLimits[i])
            return kDinDeflectionItems[i];
    // Any limit not in the list is shown as a rounded whole number. For example, 275.0 gives
    // "275", and 166.6 gives "167" without selecting the list item.
    CString text;
    text.Format("%.0f", limit);
    return text;
}

int DinCurveItem(double value)
{
    // Only items a to c are compared exactly. Both 0.76 and a value such as 0.5 fall through to
    // item 3 (d).
    for (int i = 0; i < 3; ++i)
        if (value == kDinCurveValues[static_cast<std::size_t>(i)])
            return i;
    return 3;
}

CDin18800ShortDlg::CDin18800ShortDlg() : CDesignInputPageOf(IDD, ProfileRules())
{
    MapValueLeave(IDC_GAMMA_M, m_dGammaM, &In::GetGammaM, &In::SetGammaM,
                  {&In::SetGammaMFromMember, &In::SetGammaMFromStandard});
    MapCheck(IDC_GAMMA_M_STANDARD, m_nGammaMStandard, &In::SetGammaMFromStandard, {&In::SetGammaMFromMember});
    MapCheck(IDC_CURVE_BY_STANDARD, m_nCurveByStandard, &In::SetCurveByStandard);
    // Selection change and focus loss both call OnCurve. The second call finds the value unchanged
    // and returns without designing again.
    MapCommand(IDC_CURVE_Y, CBN_SELCHANGE, [this] { OnCurve(true); });
    MapCommand(IDC_CURVE_Y, CBN_KILLFOCUS, [this] { OnCurve(true); });
    MapCommand(IDC_CURVE_Z, CBN_SELCHANGE, [this] { OnCurve(false); });
    MapCommand(IDC_CURVE_Z, CBN_KILLFOCUS, [this] { OnCurve(false); });
    MapValueLeave(IDC_NET_RATIO, m_dValueR, &In::GetValueR, &In::SetValueR);
    // Each axis pairs its coefficient edit with its length edit through the shared index into the
    // id and accessor arrays.
    for (int axis = 0; axis < 3; ++axis)
    {
        const auto i = static_cast<std::size_t>(axis);
        MapLengthPair(kBetaIds[axis], kLkIds[axis], m_beta[i], m_lk[i], kBetaGet[axis], kBetaSet[axis],
                      &In::SetBucklingFromMember);
    }
    // The serviceability reference length is paired with its ratio in the same way as the buckling
    // lengths.
    MapLengthPair(IDC_BETA_L, IDC_REF_LENGTH, m_dBetaL, m_dRefLength, &In::GetRefLengthRatio, &In::SetRefLengthRatio,
                  &In::SetSlsFromMember);
    MapDeflectionBox(IDC_DEFLECTION, m_strDeflection, static_cast<int>(kDinDeflectionLimits.size()),
                     IDS_POSITIVE_NUMBER, &In::GetDeflectionLimit, &In::SetDeflectionLimit, &In::SetSlsFromMember);
    MapValueLeave(IDC_LOAD_SAFETY, m_dLoadSafety, &In::GetLoadSafety, &In::SetLoadSafety);
    MapValueLeave(IDC_MZ, m_dMz, &In::GetTransverseMoment, &In::SetTransverseMoment);
    MapLoadPoint(IDC_LOAD_Z, m_dLoadZ, IDC_LOAD_TOP, IDC_LOAD_CENTRE, IDC_LOAD_BOTTOM, IDS_LOAD_POINT_OUTSIDE,
                 &In::GetLoadPoint, &In::SetLoadPoint, &In::SetLoadPointFromMember);
    MapCommand(IDC_OPT, BN_CLICKED, [this] { OnOptimise(); });
    MapCommand(IDC_CALCULATE, BN_CLICKED, [this] { Calculate(); });
}

// Each required value is read first and then checked. The net ratio must lie above 0 and up to 1;
// lengths, coefficients, gamma_M and load safety must be above 0.
void CDin18800ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_CURVE_BY_STANDARD, m_nCurveByStandard);
    DDX_DoubleReq(pDX, IDC_NET_RATIO, m_dValueR);
    DDV_AboveUpTo(pDX, m_dValueR, 0.0, 1.0);
    DDX_Radio(pDX, IDC_LOAD_TOP, m_nLoadPoint);
    DDX_DoubleReq(pDX, IDC_LOAD_Z, m_dLoadZ);
    // The seven used coefficients are exchanged like the other values.
    for (int i = 0; i < 7; ++i)
        DDX_DoubleReq(pDX, kUsedIds[i], m_used[static_cast<std::size_t>(i)]);
    for (int axis = 0; axis < 3; ++axis)
    {
        DDX_DoubleReq(pDX, kLkIds[axis], m_lk[static_cast<std::size_t>(axis)]);
        DDV_Above(pDX, m_lk[static_cast<std::size_t>(axis)], 0.0);
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        DDX_DoubleReq(pDX, kBetaIds[axis], m_beta[static_cast<std::size_t>(axis)]);
        DDV_Above(pDX, m_beta[static_cast<std::size_t>(axis)], 0.0);
    }
    DDX_DoubleReq(pDX, IDC_GAMMA_M, m_dGammaM);
    DDV_Above(pDX, m_dGammaM, 0.0);
    DDX_Check(pDX, IDC_GAMMA_M_STANDARD, m_nGammaMStandard);
    DDX_DoubleReq(pDX, IDC_REF_LENGTH, m_dRefLength);
    DDV_Above(pDX, m_dRefLength, 0.0);
    DDX_DoubleReq(pDX, IDC_BETA_L, m_dBetaL);
    DDV_Above(pDX, m_dBetaL, 0.0);
    DDX_CBString(pDX, IDC_DEFLECTION, m_strDeflection);
    DDX_DoubleReq(pDX, IDC_LOAD_SAFETY, m_dLoadSafety);
    DDV_Above(pDX, m_dLoadSafety, 0.0);
    DDX_Double(pDX, IDC_MZ, m_dMz);
}

void CDin18800ShortDlg::InitLists()
{
    for (int id : {IDC_CURVE_Y, IDC_CURVE_Z})
        AddComboItems(id, {" a", " b", " c", " d"});
    if (CComboBox* c = Combo(IDC_DEFLECTION))
        for (const char* item : kDinDeflectionItems)
            c->AddString(CString(item));
}

// Absolute lengths are the stored coefficients times the member length. For example, a coefficient
// of 0.7 on a member 5 long gives a length of 3.5.
void CDin18800ShortDlg::InitFromInput()
{
    const CDin18800MProp* in = m_binding.Input();
    SelectCurves();
    const double L = MemberLength();
    m_lk = {in->GetBucklingCoeffY() * L, in->GetBucklingCoeffZ() * L, in->GetBucklingCoeffLT() * L};
    m_dRefLength = in->GetRefLengthRatio() * L;
}

BOOL CDin18800ShortDlg::OnKillActive()
{
    // The transverse moment is kept even when its field still has the focus.
    return LeavePage(m_dMz, &In::GetTransverseMoment, &In::SetTransverseMoment);
}

// OK runs the calculation, as the Calculate button does.
void CDin18800ShortDlg::OnOK()
{
    Calculate();
}

// The combo boxes must exist, which is why Recalculate calls this only once the page is created.
void CDin18800ShortDlg::SelectCurves()
{
    const CDin18800MProp* in = m_binding.Input();
    if (CComboBox* c = Combo(IDC_CURVE_Y))
        c->SetCurSel(DinCurveItem(in->GetCurveY()));
    if (CComboBox* c = Combo(IDC_CURVE_Z))
        c->SetCurSel(DinCurveItem(in->GetCurveZ()));
}

void CDin18800ShortDlg::Recalculate()
{
    // Without a bound owner the fields keep their current values.
    if (!m_binding.IsBound())
        return;
    CWaitCursor wait;
    CDin18800MProp* in = m_binding.Input();
    const IQDin18800MR1* result = m_binding.Result();
    m_nCurveByStandard = in->IsCurveByStandard() ? 1 : 0;
    // The standard box is checked only when gamma_M comes from the standard and not from the
    // member.
    m_nGammaMStandard = in->IsGammaMFromStandard() && !in->IsGammaMFromMember() ? 1 : 0;
    if (IsCreated())
        SelectCurves();
    m_dGammaM = in->GetGammaM();
    m_beta = {in->GetBucklingCoeffY(), in->GetBucklingCoeffZ(), in->GetBucklingCoeffLT()};
    m_dMz = in->GetTransverseMoment();
    m_dLoadSafety = in->GetLoadSafety();
    m_dValueR = in->GetValueR();
    const double h = SectionHeight();
    // The input stores the loading point as a fraction of the section height. For example, 0.5
    // with h = 300 gives 150; without a positive height the field shows 0.
    m_dLoadZ = h > 0.0 ? in->GetLoadPoint() * h : 0.0;
    m_dBetaL = in->GetRefLengthRatio();
    m_strDeflection = DinDeflectionText(in->GetDeflectionLimit());
    m_nLoadPoint = LoadPointChoice(m_dLoadZ, h);
    // Without a result, situation 0 is used to look up the moment coefficients.
    const int s = result ? result->GetBucklingSituation() : 0;
    const int t = result ? result->GetLtbSituation() : 0;
    m_used = {in->GetMomentCoeff1(s), in->GetMomentCoeff2(s), in->GetMomentCoeff3(t), in->GetMomentCoeff4(t),
              in->GetMomentCoeff5(t), in->GetMomentCoeff6(t), in->GetMomentCoeff7(t)};
    // The protocol is written last, after every field has been set.
    WriteShortProtocol();
}

void CDin18800ShortDlg::WriteShortProtocol()
{
    // A load case writes its protocol with MemberR1, and a group writes its protocol with
    // SPMemberR1.
    WriteShortProtocolInto(IDC_PROTOCOL, [this](IQRtfSink& sink) {
        CDin18800Protocol protocol;
        const CString name = m_binding.OwnerName();
        if (m_binding.IsLoadCase())
            protocol.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                                m_binding.MemberR1(), sink);
        else
            protocol.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                             m_binding.SPMemberR1(), sink);
    });
}

void CDin18800ShortDlg::ShowSectionPicture()
{
    DrawSectionPicture(IDC_PICTURE);
    // The loading point is asked only of an I section.
    ShowByKind({IDC_LOAD_POINT_BOX, IDC_LOAD_Z, IDC_LOAD_TOP, IDC_LOAD_CENTRE, IDC_LOAD_BOTTOM}, {IDC_PROFILE_BOX});
}

// --- profiles ------------------------------------------------------------------------------

void CDin18800ShortDlg::ProfileChanged(bool group)
{
    // Only a change of group redraws the section. Both kinds of change design again.
    if (group)
        ShowSectionPicture();
    RecalculateAndShow();
}

SProfileTrial CDin18800ShortDlg::DesignOutcome() const
{
    // When there is no result, the trial keeps its default status and utilisation.
    SProfileTrial t;
    if (const IQDin18800MR1* r = m_binding.Result())
    {
        t.status = r->GetStatus();
        t.utilisation = r->GetMaxUtilisation();
    }
    return t;
}

void CDin18800ShortDlg::OnOptimise()
{
    // Every listed profile is tried as a section of the member's kind; a
    // catalogue that cannot find one of them again tries nothing.
    OptimiseProfile([this](int id) { return ApplyProfileRecord(id, MemberKind()); }, false);
}

// --- input handlers ----------------------------------------------------------------------------

void CDin18800ShortDlg::OnCurve(bool y)
{
    CComboBox* c = Combo(y ? IDC_CURVE_Y : IDC_CURVE_Z);
    // Nothing is done when the list has no selection.
    if (!c || c->GetCurSel() < 0)
        return;
    // The index is clamped to 3, so any index past d still maps to the d value.
    const double v = kDinCurveValues[static_cast<std::size_t>(std::min(c->GetCurSel(), 3))];
    CDin18800MProp* in = m_binding.Input();
    // An unchanged value returns early. The repeated notification therefore neither clears the
    // by-standard flag nor designs again.
    if (v == (y ? in->GetCurveY() : in->GetCurveZ()))
        return;
    if (y)
        in->SetCurveY(v);
    else
        in->SetCurveZ(v);
    // Choosing a curve by hand turns off the curves taken from the standard.
    in->SetCurveByStandard(false);
    RecalculateAndShow();
}

