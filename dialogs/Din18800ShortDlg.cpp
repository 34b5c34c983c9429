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
#include "numerics/Compare.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace
{
constexpr UINT IDS_LOAD_POINT_OUTSIDE = 2472;
constexpr UINT IDS_POSITIVE_NUMBER = 2473;

// The deflection list's texts, in the order of kDinDeflectionLimits.
const char* const kDeflectionItems[] = {
    "167 Kragbalken (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "200 Deckenbalken (Ausf\xc3\xbchrung mit  \xc3\x9c" "berh\xc3\xb6hung)",
    "250 Kragbalken (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "300 Deckenbalken (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "333 Unterz\xc3\xbcge (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "500 Unterz\xc3\xbcge (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
};
const int kLkIds[3] = {CDin18800ShortDlg::IDC_LK_Y, CDin18800ShortDlg::IDC_LK_Z, CDin18800ShortDlg::IDC_LK_LT};
const int kBetaIds[3] = {CDin18800ShortDlg::IDC_BETA_Y, CDin18800ShortDlg::IDC_BETA_Z,
                         CDin18800ShortDlg::IDC_BETA_LT};
const int kUsedIds[7] = {CDin18800ShortDlg::IDC_USED_BK_Y,  CDin18800ShortDlg::IDC_USED_BK_Z,
                         CDin18800ShortDlg::IDC_USED_BDK_Y, CDin18800ShortDlg::IDC_USED_BDK_Z,
                         CDin18800ShortDlg::IDC_USED_PSI,   CDin18800ShortDlg::IDC_USED_ZETA_Y,
                         CDin18800ShortDlg::IDC_USED_ZETA_Z};

using In = CDin18800MProp;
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

int DinCurveItem(double value)
{
    for (int i = 0; i < 3; ++i)
        if (value == kDinCurveValues[static_cast<std::size_t>(i)])
            return i;
    return 3;
}

bool ParseDeflectionLimit(const CString& text, double& value)
{
    std::string s = text.GetString();
    for (char& c : s)
        if (c == ',')
            c = '.';
    std::size_t start = 0;
    while (start < s.size() && s[start] == ' ')
        ++start;
    double v = 0.0;
    const char* first = s.data() + start;
    const char* last = s.data() + s.size();
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end == first)
        return false;
    if (end != last && *end != ' ')
        return false;
    if (!std::isfinite(v) || !(v > 0.0))
        return false;
    value = v;
    return true;
}

int LoadPointChoice(double z, double h)
{
    if (!(h > 0.0) || !std::isfinite(z))
        return -1;
    if (DblEqual(z, h / 2))
        return 2;
    if (DblEqual(z, -h / 2))
        return 0;
    if (std::fabs(z) < 1.1920928955078125e-07) // 2^-23
        return 1;
    return -1;
}

CDin18800ShortDlg::CDin18800ShortDlg() : CDesignInputPageOf(IDD, ProfileRules())
{
    MapValueLeave(IDC_GAMMA_M, m_dGammaM, &In::GetGammaM, &In::SetGammaM,
                  {&In::SetGammaMFromMember, &In::SetGammaMFromStandard});
    MapCheck(IDC_GAMMA_M_STANDARD, m_nGammaMStandard, &In::SetGammaMFromStandard, {&In::SetGammaMFromMember});
    MapCheck(IDC_CURVE_BY_STANDARD, m_nCurveByStandard, &In::SetCurveByStandard);
    MapCommand(IDC_CURVE_Y, CBN_SELCHANGE, [this] { OnCurve(true); });
    MapCommand(IDC_CURVE_Y, CBN_KILLFOCUS, [this] { OnCurve(true); });
    MapCommand(IDC_CURVE_Z, CBN_SELCHANGE, [this] { OnCurve(false); });
    MapCommand(IDC_CURVE_Z, CBN_KILLFOCUS, [this] { OnCurve(false); });
    MapValueLeave(IDC_NET_RATIO, m_dValueR, &In::GetValueR, &In::SetValueR);
    for (int axis = 0; axis < 3; ++axis)
    {
        const auto i = static_cast<std::size_t>(axis);
        MapLengthPair(kBetaIds[axis], kLkIds[axis], m_beta[i], m_lk[i], kBetaGet[axis], kBetaSet[axis],
                      &In::SetBucklingFromMember);
    }
    MapLengthPair(IDC_BETA_L, IDC_REF_LENGTH, m_dBetaL, m_dRefLength, &In::GetRefLengthRatio, &In::SetRefLengthRatio,
                  &In::SetSlsFromMember);
    MapCommand(IDC_DEFLECTION, CBN_KILLFOCUS, [this] { OnDeflectionEdit(); });
    MapCommand(IDC_DEFLECTION, CBN_SELCHANGE, [this] { OnDeflectionList(); });
    MapValueLeave(IDC_LOAD_SAFETY, m_dLoadSafety, &In::GetLoadSafety, &In::SetLoadSafety);
    MapValueLeave(IDC_MZ, m_dMz, &In::GetTransverseMoment, &In::SetTransverseMoment);
    MapCommand(IDC_LOAD_Z, EN_KILLFOCUS, [this] { OnLoadZ(); });
    MapCommand(IDC_LOAD_TOP, BN_CLICKED, [this] { OnLoadPoint(-0.5); });
    MapCommand(IDC_LOAD_CENTRE, BN_CLICKED, [this] { OnLoadPoint(0.0); });
    MapCommand(IDC_LOAD_BOTTOM, BN_CLICKED, [this] { OnLoadPoint(0.5); });
    MapCommand(IDC_OPT, BN_CLICKED, [this] { OnOptimise(); });
    MapCommand(IDC_CALCULATE, BN_CLICKED, [this] { Calculate(); });
}

void CDin18800ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_CURVE_BY_STANDARD, m_nCurveByStandard);
    DDX_DoubleReq(pDX, IDC_NET_RATIO, m_dValueR);
    DDV_AboveUpTo(pDX, m_dValueR, 0.0, 1.0);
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
        for (const char* item : kDeflectionItems)
            c->AddString(CString(item));
}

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

void CDin18800ShortDlg::OnOK()
{
    Calculate();
}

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
    if (!m_binding.IsBound())
        return;
    CWaitCursor wait;
    CDin18800MProp* in = m_binding.Input();
    const IQDin18800MR1* result = m_binding.Result();
    m_nCurveByStandard = in->IsCurveByStandard() ? 1 : 0;
    m_nGammaMStandard = in->IsGammaMFromStandard() && !in->IsGammaMFromMember() ? 1 : 0;
    if (IsCreated())
        SelectCurves();
    m_dGammaM = in->GetGammaM();
    m_beta = {in->GetBucklingCoeffY(), in->GetBucklingCoeffZ(), in->GetBucklingCoeffLT()};
    m_dMz = in->GetTransverseMoment();
    m_dLoadSafety = in->GetLoadSafety();
    m_dValueR = in->GetValueR();
    const double h = SectionHeight();
    m_dLoadZ = h > 0.0 ? in->GetLoadPoint() * h : 0.0;
    m_dBetaL = in->GetRefLengthRatio();
    CString limit;
    limit.Format("%.0f", in->GetDeflectionLimit());
    m_strDeflection = limit;
    for (std::size_t i = 0; i < kDinDeflectionLimits.size(); ++i)
        if (in->GetDeflectionLimit() == kDinDeflectionLimits[i])
            m_strDeflection = kDeflectionItems[i];
    m_nLoadPoint = LoadPointChoice(m_dLoadZ, h);
    const int s = result ? result->GetBucklingSituation() : 0;
    const int t = result ? result->GetLtbSituation() : 0;
    m_used = {in->GetMomentCoeff1(s), in->GetMomentCoeff2(s), in->GetMomentCoeff3(t), in->GetMomentCoeff4(t),
              in->GetMomentCoeff5(t), in->GetMomentCoeff6(t), in->GetMomentCoeff7(t)};
    WriteShortProtocol();
}

void CDin18800ShortDlg::WriteShortProtocol()
{
    auto* edit = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_PROTOCOL));
    if (!edit)
        return;
    edit->SetRedraw(FALSE);
    CRichEditRtfSink sink(*edit);
    CDin18800Protocol protocol;
    const CString name = m_binding.OwnerName();
    if (m_binding.IsLoadCase())
        protocol.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                            m_binding.MemberR1(), sink);
    else
        protocol.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                         m_binding.SPMemberR1(), sink);
    edit->SetRedraw(TRUE);
    edit->Invalidate();
}

void CDin18800ShortDlg::ShowSectionPicture()
{
    DrawSectionPicture(IDC_PICTURE);
    const bool isI = MemberKind() == 0;
    if (CWnd* w = GetDlgItem(IDC_PROFILE_BOX))
        w->ShowWindow(isI ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_LOAD_POINT_BOX, IDC_LOAD_Z, IDC_LOAD_TOP, IDC_LOAD_CENTRE, IDC_LOAD_BOTTOM})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(isI ? SW_SHOW : SW_HIDE);
}

// --- profiles ------------------------------------------------------------------------------

void CDin18800ShortDlg::ProfileChanged(bool group)
{
    if (group)
        ShowSectionPicture();
    RecalculateAndShow();
}

SProfileTrial CDin18800ShortDlg::DesignOutcome() const
{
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
    if (!c || c->GetCurSel() < 0)
        return;
    const double v = kDinCurveValues[static_cast<std::size_t>(std::min(c->GetCurSel(), 3))];
    CDin18800MProp* in = m_binding.Input();
    if (v == (y ? in->GetCurveY() : in->GetCurveZ()))
        return;
    if (y)
        in->SetCurveY(v);
    else
        in->SetCurveZ(v);
    in->SetCurveByStandard(false);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnDeflectionEdit()
{
    if (!UpdateData(TRUE))
        return;
    double limit = 0.0;
    if (!ParseDeflectionLimit(m_strDeflection, limit))
    {
        AfxMessageBox(IDS_POSITIVE_NUMBER, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* w = GetDlgItem(IDC_DEFLECTION))
            w->SetFocus();
        return;
    }
    CDin18800MProp* in = m_binding.Input();
    if (limit == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(limit);
    in->SetSlsFromMember(false);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnDeflectionList()
{
    CComboBox* c = Combo(IDC_DEFLECTION);
    if (!c || c->GetCurSel() < 0 || c->GetCurSel() >= static_cast<int>(kDinDeflectionLimits.size()))
        return;
    // The list is sorted; its items begin with their limit.
    double limit = 0.0;
    if (!ParseDeflectionLimit(c->GetLBText(c->GetCurSel()), limit))
        return;
    CDin18800MProp* in = m_binding.Input();
    if (limit == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(limit);
    in->SetSlsFromMember(false);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnLoadZ()
{
    if (!UpdateData(TRUE))
        return;
    const double h = SectionHeight();
    CDin18800MProp* in = m_binding.Input();
    // Without a height the point cannot be placed in the section.
    const double ratio = h > 0.0 ? m_dLoadZ / h : std::nan("");
    if (ratio == in->GetLoadPoint())
        return;
    if (!(std::fabs(ratio) <= 0.5))
    {
        AfxMessageBox(IDS_LOAD_POINT_OUTSIDE, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* w = GetDlgItem(IDC_LOAD_Z))
            w->SetFocus();
        return;
    }
    in->SetLoadPoint(ratio);
    in->SetLoadPointFromMember(false);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnLoadPoint(double ratio)
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    in->SetLoadPoint(ratio);
    in->SetLoadPointFromMember(false);
    RecalculateAndShow();
}

