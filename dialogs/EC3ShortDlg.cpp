/*
 * Property page for the Eurocode 3 system data of one member. The constructor ties each input
 * control to an input getter and setter through the base class's mapping helpers; curves, section
 * class and lateral restraint have their own handlers. Recalculate completes the input, designs
 * the member, refills the member fields and writes the short protocol. Profile optimisation reads
 * each trial's verdict through DesignOutcome and Outcome. Handlers store only changed values and
 * then call RecalculateAndShow.
 */
#include "dialogs/EC3ShortDlg.h"

#include "database/TkDatabaseExc.h"
#include "design/ec3/EC3Utility.h"
#include "design/ec3/IQEC3MR1.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/Din18800ShortDlg.h"
#include "dialogs/ProtocolRichEdit.h"
#include "dialogs/SectionPictures.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/EC3MProp.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr UINT IDS_LOAD_POINT_OUTSIDE = 2927;
constexpr UINT IDS_POSITIVE_NUMBER = 2928;

// Each of these per-axis tables is indexed 0 y, 1 z, 2 lateral-torsional.
const int kCurveIds[3] = {CEC3ShortDlg::IDC_CURVE_Y, CEC3ShortDlg::IDC_CURVE_Z, CEC3ShortDlg::IDC_CURVE_LT};
const int kLkIds[3] = {CEC3ShortDlg::IDC_LK_Y, CEC3ShortDlg::IDC_LK_Z, CEC3ShortDlg::IDC_LK_LT};
const int kBetaIds[3] = {CEC3ShortDlg::IDC_BETA_Y, CEC3ShortDlg::IDC_BETA_Z, CEC3ShortDlg::IDC_BETA_LT};
const int kUsedIds[7] = {CEC3ShortDlg::IDC_USED_C1,  CEC3ShortDlg::IDC_USED_C2,  CEC3ShortDlg::IDC_USED_C3,
                         CEC3ShortDlg::IDC_USED_CMY, CEC3ShortDlg::IDC_USED_CMZ, CEC3ShortDlg::IDC_USED_CMLT,
                         CEC3ShortDlg::IDC_USED_PSI};

using In = CEC3MProp;
// Member pointers, so the constructor's axis loop can pass the matching getter and setter.
const CEC3ShortDlg::Getter kBetaGet[3] = {&In::GetBucklingCoeffY, &In::GetBucklingCoeffZ, &In::GetBucklingCoeffLT};
const CEC3ShortDlg::Setter kBetaSet[3] = {&In::SetBucklingCoeffY, &In::SetBucklingCoeffZ, &In::SetBucklingCoeffLT};

// Past either end of a list the end profile stays and is applied again; a
// profile is read as the catalogue's kind, the user's own are not applied.
SProfileChoiceRules ProfileRules()
{
    SProfileChoiceRules rules;
    rules.prefixMatch = true;
    rules.refuseOwnProfiles = true;
    rules.kindFromCatalogue = true;
    rules.tellUnusable = false;
    rules.spinAnswer = 0;
    return rules;
}

double StoredAlpha(const CEC3MProp& in, int axis)
{
    // Any axis other than 0 or 1 reads the lateral-torsional factor.
    return axis == 0 ? in.GetAlphaY() : axis == 1 ? in.GetAlphaZ() : in.GetAlphaLT();
}

void StoreAlpha(CEC3MProp& in, int axis, double v)
{
    if (axis == 0)
        in.SetAlphaY(v);
    else if (axis == 1)
        in.SetAlphaZ(v);
    else
        in.SetAlphaLT(v);
}

// The design's own verdict decides: a utilisation within 1.0 of a member
// with samples the design could not check is no adequate profile.
void Outcome(const IQEC3MR1& r, SProfileTrial& t)
{
    t.status = r.GetStatus();
    t.utilisation = r.GetMaxUtilisation();
    // The member is complete when the design is fulfilled or its utilisation is not below the next
    // double after 1.0. For example, 0.95 with the design unfulfilled gives incomplete, 1.2 gives
    // complete, and NaN also gives complete because the comparison fails.
    t.complete = r.IsFulfilled() || !(t.utilisation < 1.0000000000000002);
}
} // namespace

int EC3CurveItem(double alpha)
{
    // Exact floating comparison: a factor that differs from every list value by any amount gives
    // -1.
    for (std::size_t i = 0; i < kEC3CurveValues.size(); ++i)
        if (alpha == kEC3CurveValues[i])
            return static_cast<int>(i);
    return -1;
}

CEC3ShortDlg::CEC3ShortDlg() : CDesignInputPageOf(IDD, ProfileRules())
{
    // The list holds further setters handed to MapValueLeave together with the value setter.
    MapValueLeave(IDC_GAMMA_M, m_dGammaM, &In::GetGammaM, &In::SetGammaM,
                  {&In::SetGammaMFromMember, &In::SetGammaMFromStandard});
    MapCheck(IDC_GAMMA_M_STANDARD, m_nGammaMStandard, &In::SetGammaMFromStandard, {&In::SetGammaMFromMember});
    MapCheck(IDC_CURVE_BY_STANDARD, m_nCurveByStandard, &In::SetCurveByStandard);
    // A curve commits both on selection change and on focus loss; OnCurve ignores an unchanged
    // factor, so the second call costs nothing.
    for (int axis = 0; axis < 3; ++axis)
    {
        const auto i = static_cast<std::size_t>(axis);
        MapCommand(static_cast<UINT>(kCurveIds[axis]), CBN_SELCHANGE, [this, axis] { OnCurve(axis); });
        MapCommand(static_cast<UINT>(kCurveIds[axis]), CBN_KILLFOCUS, [this, axis] { OnCurve(axis); });
        MapLengthPair(kBetaIds[axis], kLkIds[axis], m_beta[i], m_lk[i], kBetaGet[axis], kBetaSet[axis],
                      &In::SetBucklingFromMember);
    }
    MapValueLeave(IDC_AREA_RATIO, m_dAreaRatio, &In::GetAreaRatio, &In::SetAreaRatio);
    MapCommand(IDC_MIN_CLASS, CBN_SELCHANGE, [this] { OnMinClass(); });
    MapCommand(IDC_CLASS_EXACT, BN_CLICKED, [this] { OnClassExact(); });
    MapCommand(IDC_LT_RESTRAINED, BN_CLICKED, [this] { OnLTRestrained(); });
    MapLengthPair(IDC_BETA_L, IDC_REF_LENGTH, m_dBetaL, m_dRefLength, &In::GetRefLengthRatio, &In::SetRefLengthRatio,
                  &In::SetSlsFromMember);
    MapDeflectionBox(IDC_DEFLECTION, m_strDeflection, static_cast<int>(kDinDeflectionLimits.size()),
                     IDS_POSITIVE_NUMBER, &In::GetDeflectionLimit, &In::SetDeflectionLimit, &In::SetSlsFromMember);
    // The camber is shown in mm.
    MapValueLeave(IDC_CAMBER, m_dCamber, &In::GetCamber, &In::SetCamber, {}, 1000.0);
    MapValueLeave(IDC_MZ, m_dMz, &In::GetTransverseMoment, &In::SetTransverseMoment);
    MapLoadPoint(IDC_LOAD_Z, m_dLoadZ, IDC_LOAD_TOP, IDC_LOAD_CENTRE, IDC_LOAD_BOTTOM, IDS_LOAD_POINT_OUTSIDE,
                 &In::GetLoadPoint, &In::SetLoadPoint, &In::SetLoadPointFromMember);
    MapCommand(IDC_OPT, BN_CLICKED, [this] { OptimizeSection(); });
    MapCommand(IDC_CALCULATE, BN_CLICKED, [this] { Calculate(); });
}

void CEC3ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_CURVE_BY_STANDARD, m_nCurveByStandard);
    DDX_DoubleReq(pDX, IDC_AREA_RATIO, m_dAreaRatio);
    // Area ratio is limited by 0 and 1; lengths, factors, gammaM and the reference values must lie
    // above 0.
    DDV_AboveUpTo(pDX, m_dAreaRatio, 0.0, 1.0);
    DDX_CBIndex(pDX, IDC_MIN_CLASS, m_nMinClass);
    DDX_Check(pDX, IDC_CLASS_EXACT, m_nClassExact);
    DDX_Radio(pDX, IDC_LOAD_TOP, m_nLoadPoint);
    DDX_DoubleReq(pDX, IDC_LOAD_Z, m_dLoadZ);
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
    DDX_Check(pDX, IDC_LT_RESTRAINED, m_nLTRestrained);
    DDX_DoubleReq(pDX, IDC_GAMMA_M, m_dGammaM);
    DDV_Above(pDX, m_dGammaM, 0.0);
    DDX_Check(pDX, IDC_GAMMA_M_STANDARD, m_nGammaMStandard);
    DDX_DoubleReq(pDX, IDC_REF_LENGTH, m_dRefLength);
    DDV_Above(pDX, m_dRefLength, 0.0);
    DDX_DoubleReq(pDX, IDC_BETA_L, m_dBetaL);
    DDV_Above(pDX, m_dBetaL, 0.0);
    DDX_CBString(pDX, IDC_DEFLECTION, m_strDeflection);
    DDX_DoubleReq(pDX, IDC_CAMBER, m_dCamber);
    DDX_Double(pDX, IDC_MZ, m_dMz);
}

void CEC3ShortDlg::InitLists()
{
    // Items a, b, c and d are indices 0 to 3; OnCurve clamps any higher index to 3.
    for (int id : kCurveIds)
        AddComboItems(id, {" a", " b", " c", " d"});
    AddComboItems(IDC_MIN_CLASS, {"1", "2", "3"});
    if (CComboBox* c = Combo(IDC_DEFLECTION))
        for (const char* item : kDinDeflectionItems)
            c->AddString(CString(item));
}

void CEC3ShortDlg::InitFromInput()
{
    const CEC3MProp* in = m_binding.Input();
    // Curves y and z show d until a factor of a list entry is known; the
    // lateral-torsional list keeps its entry for any other factor.
    for (int id : {IDC_CURVE_Y, IDC_CURVE_Z})
        if (CComboBox* c = Combo(id))
            c->SetCurSel(3);
    SelectCurves();
    const double L = MemberLength();
    // Buckling lengths are factor times member length; for example, a factor of 0.7 on a 6 m
    // member gives 4.2 m.
    m_lk = {in->GetBucklingCoeffY() * L, in->GetBucklingCoeffZ() * L, in->GetBucklingCoeffLT() * L};
    m_dRefLength = in->GetRefLengthRatio() * L;
}

BOOL CEC3ShortDlg::OnKillActive()
{
    // The transverse moment is kept even when its field still has the focus.
    return LeavePage(m_dMz, &In::GetTransverseMoment, &In::SetTransverseMoment);
}

void CEC3ShortDlg::OnOK()
{
    Calculate();
}

void CEC3ShortDlg::SelectCurves()
{
    const CEC3MProp* in = m_binding.Input();
    for (int axis = 0; axis < 3; ++axis)
        if (CComboBox* c = Combo(kCurveIds[axis]))
        {
            // With no matching entry, y and z fall back to d, while the lateral-torsional combo
            // keeps its current entry.
            const int item = EC3CurveItem(StoredAlpha(*in, axis));
            if (item >= 0)
                c->SetCurSel(item);
            else if (axis < 2)
                c->SetCurSel(3);
        }
}

void CEC3ShortDlg::Recalculate()
{
    if (!m_binding.IsBound())
        return;
    CWaitCursor wait;
    CEC3MProp* in = m_binding.Input();
    const IQEC3MR1* result = m_binding.Result();
    m_nCurveByStandard = in->IsCurveByStandard() ? 1 : 0;
    // Shown as standard only when the member-based source is off as well.
    m_nGammaMStandard = in->IsGammaMFromStandard() && !in->IsGammaMFromMember() ? 1 : 0;
    if (IsCreated())
        SelectCurves();
    m_dGammaM = in->GetGammaM();
    m_beta = {in->GetBucklingCoeffY(), in->GetBucklingCoeffZ(), in->GetBucklingCoeffLT()};
    m_dMz = in->GetTransverseMoment();
    // The input stores metres and the page shows millimetres: 0.012 becomes 12.
    m_dCamber = in->GetCamber() * 1000.0;
    m_dAreaRatio = in->GetAreaRatio();
    const double h = SectionHeight();
    // The load point is stored as a fraction of the section height; for example, 0.5 at h = 0.3 m
    // gives 0.15 m.
    m_dLoadZ = in->GetLoadPoint() * h;
    m_dBetaL = in->GetRefLengthRatio();
    const IQDesignMProp* general = m_binding.Member()->GetDesignMProp();
    // Mode 1 to 3 maps to combo index 0 to 2; any other mode is clamped, so mode 0 gives 0 and
    // mode 5 gives 2.
    m_nMinClass = std::clamp(general->GetMode() - 1, 0, 2);
    m_nClassExact = general->GetOption1() ? 1 : 0;
    m_nLTRestrained = general->GetOption2() ? 1 : 0;
    m_strDeflection = DinDeflectionText(in->GetDeflectionLimit());
    m_nLoadPoint = LoadPointChoice(m_dLoadZ, h);
    // Shows the coefficients of the governing lateral-torsional situation, or situation 0 when
    // there is no result.
    const int s = result ? result->GetLTSituation() : 0;
    m_used = {in->GetC1(s),  in->GetC2(s),   in->GetC3(s), in->GetCmy(s),
              in->GetCmz(s), in->GetCmLT(s), in->GetPsi(s)};
    WriteShortProtocol();
}

void CEC3ShortDlg::WriteShortProtocol()
{
    WriteShortProtocolInto(IDC_PROTOCOL, [this](IQRtfSink& sink) {
        CEC3Utility utility;
        const CString name = m_binding.OwnerName();
        if (m_binding.IsLoadCase())
            utility.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                               m_binding.MemberR1(), sink);
        else
            utility.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                            m_binding.SPMemberR1(), sink);
    });
}

void CEC3ShortDlg::ShowSectionPicture()
{
    DrawSectionPicture(IDC_PICTURE);
    // The loading point is asked only of an I section.
    ShowByKind({IDC_LOAD_POINT_BOX, IDC_LOAD_Z, IDC_LOAD_TOP, IDC_LOAD_CENTRE, IDC_LOAD_BOTTOM, IDC_LT_RESTRAINED}, {IDC_PROFILE_BOX});
}

// --- profiles ------------------------------------------------------------------------------

SProfileTrial CEC3ShortDlg::DesignOutcome() const
{
    SProfileTrial t;
    // Without a result the trial keeps its default values.
    if (const IQEC3MR1* r = m_binding.Result())
        Outcome(*r, t);
    return t;
}

void CEC3ShortDlg::OptimizeSection()
{
    // A profile the catalogue cannot find again is passed over.
    OptimiseProfile([this](int id) { return ApplyProfileById(id); }, true);
}

// --- input handlers ----------------------------------------------------------------------------

void CEC3ShortDlg::OnCurve(int axis)
{
    CComboBox* c = Combo(kCurveIds[axis]);
    if (!c || c->GetCurSel() < 0)
        return;
    // Index 0 to 3 selects from kEC3CurveValues, and a higher index is clamped to 3.
    const double v = kEC3CurveValues[static_cast<std::size_t>(std::min(c->GetCurSel(), 3))];
    CEC3MProp* in = m_binding.Input();
    if (v == StoredAlpha(*in, axis))
        return;
    StoreAlpha(*in, axis, v);
    // A curve picked by hand turns the curve-by-standard setting off.
    in->SetCurveByStandard(false);
    RecalculateAndShow();
}

void CEC3ShortDlg::OnMinClass()
{
    if (!UpdateData(TRUE))
        return;
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    // Combo index 0 to 2 stands for class 1 to 3. An unchanged value returns before any redesign.
    if (m_nMinClass + 1 == general.GetMode())
        return;
    general.SetMode(m_nMinClass + 1);
    // The class goes both into the member's general design data and into the Eurocode 3 input.
    m_binding.Input()->SetMinSectionClass(m_nMinClass + 1);
    RecalculateAndShow();
}

void CEC3ShortDlg::OnClassExact()
{
    if (!UpdateData(TRUE))
        return;
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    // Compared with the general design data, which Recalculate also reads to fill the checkbox.
    if ((m_nClassExact != 0) == general.GetOption1())
        return;
    general.SetOption1(m_nClassExact != 0);
    m_binding.Input()->SetSectionClassExact(m_nClassExact != 0);
    RecalculateAndShow();
}

void CEC3ShortDlg::OnLTRestrained()
{
    if (!UpdateData(TRUE))
        return;
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    // The same pattern as OnClassExact, using option 2 of the general design data.
    if ((m_nLTRestrained != 0) == general.GetOption2())
        return;
    general.SetOption2(m_nLTRestrained != 0);
    m_binding.Input()->SetLTTorsionallyRestrained(m_nLTRestrained != 0);
    RecalculateAndShow();
}

