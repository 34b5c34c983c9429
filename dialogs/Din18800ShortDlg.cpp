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
constexpr UINT IDS_PROFILE_UNUSABLE = 3990;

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

double StoredBeta(const CDin18800MProp& in, int axis)
{
    return axis == 0 ? in.GetBucklingCoeffY() : axis == 1 ? in.GetBucklingCoeffZ() : in.GetBucklingCoeffLT();
}

void StoreBeta(CDin18800MProp& in, int axis, double v)
{
    if (axis == 0)
        in.SetBucklingCoeffY(v);
    else if (axis == 1)
        in.SetBucklingCoeffZ(v);
    else
        in.SetBucklingCoeffLT(v);
}

CComboBox* Combo(const CWnd& page, int id)
{
    return static_cast<CComboBox*>(page.GetDlgItem(id));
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

CDin18800ShortDlg::CDin18800ShortDlg() : CPropertyPage(IDD)
{
    MapCommand(IDC_GAMMA_M, EN_KILLFOCUS, [this] { OnGammaM(); });
    MapCommand(IDC_GAMMA_M_STANDARD, BN_CLICKED, [this] { OnGammaMStandard(); });
    MapCommand(IDC_CURVE_BY_STANDARD, BN_CLICKED, [this] { OnCurveByStandard(); });
    MapCommand(IDC_CURVE_Y, CBN_SELCHANGE, [this] { OnCurve(true); });
    MapCommand(IDC_CURVE_Y, CBN_KILLFOCUS, [this] { OnCurve(true); });
    MapCommand(IDC_CURVE_Z, CBN_SELCHANGE, [this] { OnCurve(false); });
    MapCommand(IDC_CURVE_Z, CBN_KILLFOCUS, [this] { OnCurve(false); });
    MapCommand(IDC_NET_RATIO, EN_KILLFOCUS, [this] { OnValueR(); });
    for (int axis = 0; axis < 3; ++axis)
    {
        MapCommand(static_cast<UINT>(kBetaIds[axis]), EN_KILLFOCUS, [this, axis] { OnBeta(axis); });
        MapCommand(static_cast<UINT>(kLkIds[axis]), EN_KILLFOCUS, [this, axis] { OnLk(axis); });
    }
    MapCommand(IDC_BETA_L, EN_KILLFOCUS, [this] { OnBetaL(); });
    MapCommand(IDC_REF_LENGTH, EN_KILLFOCUS, [this] { OnRefLength(); });
    MapCommand(IDC_DEFLECTION, CBN_KILLFOCUS, [this] { OnDeflectionEdit(); });
    MapCommand(IDC_DEFLECTION, CBN_SELCHANGE, [this] { OnDeflectionList(); });
    MapCommand(IDC_LOAD_SAFETY, EN_KILLFOCUS, [this] { OnLoadSafety(); });
    MapCommand(IDC_MZ, EN_KILLFOCUS, [this] { OnMz(); });
    MapCommand(IDC_LOAD_Z, EN_KILLFOCUS, [this] { OnLoadZ(); });
    MapCommand(IDC_LOAD_TOP, BN_CLICKED, [this] { OnLoadPoint(-0.5); });
    MapCommand(IDC_LOAD_CENTRE, BN_CLICKED, [this] { OnLoadPoint(0.0); });
    MapCommand(IDC_LOAD_BOTTOM, BN_CLICKED, [this] { OnLoadPoint(0.5); });
    MapCommand(IDC_GROUP, CBN_SELCHANGE, [this] { OnGroupChanged(); });
    MapCommand(IDC_NAME, CBN_SELCHANGE, [this] { OnNameChanged(); });
    MapNotify(IDC_GROUP_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnStep(IDC_GROUP_SPIN, IDC_GROUP, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = 1;
    });
    MapNotify(IDC_NAME_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnStep(IDC_NAME_SPIN, IDC_NAME, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = 1;
    });
    MapCommand(IDC_OPT, BN_CLICKED, [this] { OnOptimise(); });
    MapCommand(IDC_CALCULATE, BN_CLICKED, [this] { OnCalculate(); });
}

void CDin18800ShortDlg::SetLoadCase(CLoadCase* loadCase, int member)
{
    CWaitCursor wait;
    m_binding = SDin18800Binding::ForLoadCase(loadCase, member);
    (void)m_binding.Input();
}

void CDin18800ShortDlg::SetLoadCaseGroup(CLCGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SDin18800Binding::ForLoadCaseGroup(group, member);
    (void)m_binding.Input();
}

void CDin18800ShortDlg::SetSPGroup(CSPGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SDin18800Binding::ForSPGroup(group, member);
    (void)m_binding.Input();
}

int CDin18800ShortDlg::MemberKind() const
{
    return m_binding.Member()->GetStartCrossSection()->GetKind();
}

double CDin18800ShortDlg::MemberLength() const
{
    return m_binding.Member()->GetLength();
}

double CDin18800ShortDlg::SectionHeight() const
{
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    return cs->HasH() ? cs->GetH() : 0.0;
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

BOOL CDin18800ShortDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    try
    {
        m_db.OpenDatabase();
    }
    catch (...)
    {
        EndDialog(3);
        return TRUE;
    }
    for (int id : {IDC_CURVE_Y, IDC_CURVE_Z})
        if (CComboBox* c = Combo(*this, id))
            for (const char* item : {" a", " b", " c", " d"})
                c->AddString(item);
    if (CComboBox* c = Combo(*this, IDC_DEFLECTION))
        for (const char* item : kDeflectionItems)
            c->AddString(CString(item));
    if (!m_binding.IsBound())
        return TRUE;
    const CDin18800MProp* in = m_binding.Input();
    SelectCurves();
    const double L = MemberLength();
    m_lk = {in->GetBucklingCoeffY() * L, in->GetBucklingCoeffZ() * L, in->GetBucklingCoeffLT() * L};
    m_dRefLength = in->GetRefLengthRatio() * L;
    ShowSectionPicture();
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    m_strGroup = cs->GetProfileClass();
    m_strName = cs->GetProfileName();
    FillProfileGroups();
    return TRUE;
}

BOOL CDin18800ShortDlg::OnSetActive()
{
    RecalculateAndShow();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    if (auto* sheet = dynamic_cast<CDesignPropSheet*>(GetSheet()))
        sheet->PageActivated();
    return shown;
}

BOOL CDin18800ShortDlg::OnKillActive()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_binding.IsBound() && m_dMz != m_binding.Input()->GetTransverseMoment())
    {
        m_binding.Input()->SetTransverseMoment(m_dMz);
        Recalculate();
    }
    return TRUE;
}

void CDin18800ShortDlg::OnOK()
{
    OnCalculate();
}

void CDin18800ShortDlg::SelectCurves()
{
    const CDin18800MProp* in = m_binding.Input();
    if (CComboBox* c = Combo(*this, IDC_CURVE_Y))
        c->SetCurSel(DinCurveItem(in->GetCurveY()));
    if (CComboBox* c = Combo(*this, IDC_CURVE_Z))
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

void CDin18800ShortDlg::RecalculateAndShow()
{
    Recalculate();
    if (IsCreated())
        UpdateData(FALSE);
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
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    const int kind = cs->GetKind();
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_PICTURE)))
    {
        CRect rc;
        picture->GetWindowRect(&rc);
        picture->SetPixmap(DrawDesignSectionPicture(kind, cs->GetAngle(), std::min(rc.Width(), rc.Height())));
    }
    const bool isI = kind == 0;
    if (CWnd* w = GetDlgItem(IDC_PROFILE_BOX))
        w->ShowWindow(isI ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_LOAD_POINT_BOX, IDC_LOAD_Z, IDC_LOAD_TOP, IDC_LOAD_CENTRE, IDC_LOAD_BOTTOM})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(isI ? SW_SHOW : SW_HIDE);
}

// --- profiles ------------------------------------------------------------------------------

void CDin18800ShortDlg::FillProfileGroups()
{
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!groups)
        return;
    groups->ResetContent();
    try
    {
        for (const CString& g : ProfileGroupsOfKind(m_db, MemberKind()))
            groups->AddString(g);
    }
    catch (...)
    {
        // What was read is listed.
    }
    int sel = groups->FindStringExact(-1, m_strGroup);
    if (sel < 0)
        sel = 0;
    groups->SetCurSel(sel);
    FillProfileNames();
}

void CDin18800ShortDlg::FillProfileNames()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!names || !groups)
        return;
    names->ResetContent();
    try
    {
        for (const SProfileEntry& e : ProfilesOfGroup(m_db, m_strGroup, MemberKind()))
            names->AddString(e.name);
    }
    catch (...)
    {
    }
    int sel = names->FindStringExact(-1, m_strName);
    if (sel < 0)
        sel = 0;
    names->SetCurSel(sel);
    if (names->GetCount() > 0)
        m_strName = names->GetLBText(sel);
    if (groups->GetCount() > 0)
        m_strGroup = groups->GetLBText(std::max(groups->GetCurSel(), 0));
}

bool CDin18800ShortDlg::ApplyProfile(int id, int kind)
{
    SSectionRecord record;
    const double angle = m_binding.Member()->GetStartCrossSection()->GetAngle();
    if (id <= 0 || !ReadProfileRecord(m_db, id, kind, angle, record))
    {
        AfxMessageBox(IDS_PROFILE_UNUSABLE, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    ApplySectionToMember(*m_binding.system, m_binding.member, record, m_defaults);
    return true;
}

void CDin18800ShortDlg::OnGroupChanged()
{
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!groups || groups->GetCurSel() < 0)
        return;
    m_strGroup = groups->GetLBText(groups->GetCurSel());
    FillProfileNames();
    int id = 0;
    try
    {
        id = m_db.FindProfile(m_strGroup.GetString(), m_strName.GetString());
    }
    catch (...)
    {
    }
    ApplyProfile(id, MemberKind());
    ShowSectionPicture();
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnNameChanged()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!names || names->GetCurSel() < 0)
        return;
    m_strName = names->GetLBText(names->GetCurSel());
    if (groups && groups->GetCurSel() >= 0)
        m_strGroup = groups->GetLBText(groups->GetCurSel());
    int id = 0;
    try
    {
        id = m_db.FindProfile(m_strGroup.GetString(), m_strName.GetString());
    }
    catch (...)
    {
    }
    ApplyProfile(id, MemberKind());
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnStep(int spinId, int listId, int delta)
{
    (void)spinId;
    CComboBox* list = Combo(*this, listId);
    if (!list || list->GetCount() == 0)
        return;
    const int index = std::clamp(list->GetCurSel() + delta, 0, list->GetCount() - 1);
    if (index == list->GetCurSel())
        return;
    list->SetCurSel(index);
    if (listId == IDC_GROUP)
        OnGroupChanged();
    else
        OnNameChanged();
}

void CDin18800ShortDlg::OnOptimise()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    if (!names || names->GetCount() == 0)
        return;
    CWaitCursor wait;
    const int kind = MemberKind();
    const EProfileSearch search = ProfileSearchOf(m_strGroup, kind);
    if (search == EProfileSearch::None)
        return;
    std::vector<int> ids;
    std::vector<double> areas;
    try
    {
        for (int i = 0; i < names->GetCount(); ++i)
        {
            const int id = m_db.FindProfile(m_strGroup.GetString(), names->GetLBText(i).GetString());
            double a = 0.0;
            try
            {
                a = m_db.GetProfileValue(id, "A");
            }
            catch (...)
            {
            }
            ids.push_back(id);
            areas.push_back(a);
        }
    }
    catch (...)
    {
        return;
    }
    int lastApplied = -1;
    // A trial designs the member without rewriting the page; the page is
    // refreshed once for the profile that stays.
    const ProfileTrialFn trial = [&](int i) {
        SProfileTrial t;
        SSectionRecord record;
        const double angle = m_binding.Member()->GetStartCrossSection()->GetAngle();
        if (!ReadProfileRecord(m_db, ids[static_cast<std::size_t>(i)], kind, angle, record))
            return t;
        ApplySectionToMember(*m_binding.system, m_binding.member, record, m_defaults);
        lastApplied = i;
        t.applied = true;
        (void)m_binding.Input();
        if (const IQDin18800MR1* r = m_binding.Result())
        {
            t.status = r->GetStatus();
            t.utilisation = r->GetMaxUtilisation();
        }
        return t;
    };
    int chosen = -1;
    if (search == EProfileSearch::Full)
        chosen = SearchLightestAdequate(areas, trial);
    else
    {
        SProfileTrial now;
        now.applied = true;
        if (const IQDin18800MR1* r = m_binding.Result())
        {
            now.status = r->GetStatus();
            now.utilisation = r->GetMaxUtilisation();
        }
        chosen = StepToAdequate(names->GetCount(), std::max(names->GetCurSel(), 0), now, trial);
    }
    if (chosen >= 0 && chosen != lastApplied)
        trial(chosen);
    if (chosen >= 0)
    {
        names->SetCurSel(chosen);
        m_strName = names->GetLBText(chosen);
    }
    ShowSectionPicture();
    RecalculateAndShow();
}

// --- input handlers ----------------------------------------------------------------------------

void CDin18800ShortDlg::OnGammaM()
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    if (m_dGammaM == in->GetGammaM())
        return;
    in->SetGammaM(m_dGammaM);
    in->SetGammaMFromMember(false);
    in->SetGammaMFromStandard(false);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnGammaMStandard()
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    in->SetGammaMFromStandard(m_nGammaMStandard != 0);
    in->SetGammaMFromMember(false);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnCurveByStandard()
{
    if (!UpdateData(TRUE))
        return;
    m_binding.Input()->SetCurveByStandard(m_nCurveByStandard != 0);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnCurve(bool y)
{
    CComboBox* c = Combo(*this, y ? IDC_CURVE_Y : IDC_CURVE_Z);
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

void CDin18800ShortDlg::OnValueR()
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    if (m_dValueR == in->GetValueR())
        return;
    in->SetValueR(m_dValueR);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnBeta(int axis)
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    const double beta = m_beta[static_cast<std::size_t>(axis)];
    if (beta == StoredBeta(*in, axis))
        return;
    StoreBeta(*in, axis, beta);
    in->SetBucklingFromMember(false);
    m_lk[static_cast<std::size_t>(axis)] = beta * MemberLength();
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnLk(int axis)
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    const double beta = m_lk[static_cast<std::size_t>(axis)] / MemberLength();
    if (beta == StoredBeta(*in, axis))
        return;
    StoreBeta(*in, axis, beta);
    in->SetBucklingFromMember(false);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnBetaL()
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    if (m_dBetaL == in->GetRefLengthRatio())
        return;
    in->SetRefLengthRatio(m_dBetaL);
    in->SetSlsFromMember(false);
    m_dRefLength = m_dBetaL * MemberLength();
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnRefLength()
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    const double ratio = m_dRefLength / MemberLength();
    if (ratio == in->GetRefLengthRatio())
        return;
    in->SetRefLengthRatio(ratio);
    in->SetSlsFromMember(false);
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
    CComboBox* c = Combo(*this, IDC_DEFLECTION);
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

void CDin18800ShortDlg::OnLoadSafety()
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    if (m_dLoadSafety == in->GetLoadSafety())
        return;
    in->SetLoadSafety(m_dLoadSafety);
    RecalculateAndShow();
}

void CDin18800ShortDlg::OnMz()
{
    if (!UpdateData(TRUE))
        return;
    CDin18800MProp* in = m_binding.Input();
    if (m_dMz == in->GetTransverseMoment())
        return;
    in->SetTransverseMoment(m_dMz);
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

void CDin18800ShortDlg::OnCalculate()
{
    if (!UpdateData(TRUE))
        return;
    RecalculateAndShow();
}
