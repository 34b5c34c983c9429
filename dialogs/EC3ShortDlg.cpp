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

// The deflection list's texts, in the order of kDinDeflectionLimits.
const char* const kDeflectionItems[] = {
    "167 Kragbalken (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "200 Deckenbalken (Ausf\xc3\xbchrung mit  \xc3\x9c" "berh\xc3\xb6hung)",
    "250 Kragbalken (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "300 Deckenbalken (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "333 Unterz\xc3\xbcge (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "500 Unterz\xc3\xbcge (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
};
const int kCurveIds[3] = {CEC3ShortDlg::IDC_CURVE_Y, CEC3ShortDlg::IDC_CURVE_Z, CEC3ShortDlg::IDC_CURVE_LT};
const int kLkIds[3] = {CEC3ShortDlg::IDC_LK_Y, CEC3ShortDlg::IDC_LK_Z, CEC3ShortDlg::IDC_LK_LT};
const int kBetaIds[3] = {CEC3ShortDlg::IDC_BETA_Y, CEC3ShortDlg::IDC_BETA_Z, CEC3ShortDlg::IDC_BETA_LT};
const int kUsedIds[7] = {CEC3ShortDlg::IDC_USED_C1,  CEC3ShortDlg::IDC_USED_C2,  CEC3ShortDlg::IDC_USED_C3,
                         CEC3ShortDlg::IDC_USED_CMY, CEC3ShortDlg::IDC_USED_CMZ, CEC3ShortDlg::IDC_USED_CMLT,
                         CEC3ShortDlg::IDC_USED_PSI};

double StoredBeta(const CEC3MProp& in, int axis)
{
    return axis == 0 ? in.GetBucklingCoeffY() : axis == 1 ? in.GetBucklingCoeffZ() : in.GetBucklingCoeffLT();
}

void StoreBeta(CEC3MProp& in, int axis, double v)
{
    if (axis == 0)
        in.SetBucklingCoeffY(v);
    else if (axis == 1)
        in.SetBucklingCoeffZ(v);
    else
        in.SetBucklingCoeffLT(v);
}

double StoredAlpha(const CEC3MProp& in, int axis)
{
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
    t.complete = r.IsFulfilled() || !(t.utilisation < 1.0000000000000002);
}

CComboBox* Combo(const CWnd& page, int id)
{
    return static_cast<CComboBox*>(page.GetDlgItem(id));
}
} // namespace

int EC3CurveItem(double alpha)
{
    for (std::size_t i = 0; i < kEC3CurveValues.size(); ++i)
        if (alpha == kEC3CurveValues[i])
            return static_cast<int>(i);
    return -1;
}

CEC3ShortDlg::CEC3ShortDlg() : CPropertyPage(IDD)
{
    MapCommand(IDC_GAMMA_M, EN_KILLFOCUS, [this] { OnGammaM(); });
    MapCommand(IDC_GAMMA_M_STANDARD, BN_CLICKED, [this] { OnGammaMStandard(); });
    MapCommand(IDC_CURVE_BY_STANDARD, BN_CLICKED, [this] { OnCurveByStandard(); });
    for (int axis = 0; axis < 3; ++axis)
    {
        MapCommand(static_cast<UINT>(kCurveIds[axis]), CBN_SELCHANGE, [this, axis] { OnCurve(axis); });
        MapCommand(static_cast<UINT>(kCurveIds[axis]), CBN_KILLFOCUS, [this, axis] { OnCurve(axis); });
        MapCommand(static_cast<UINT>(kBetaIds[axis]), EN_KILLFOCUS, [this, axis] { OnBeta(axis); });
        MapCommand(static_cast<UINT>(kLkIds[axis]), EN_KILLFOCUS, [this, axis] { OnLk(axis); });
    }
    MapCommand(IDC_AREA_RATIO, EN_KILLFOCUS, [this] { OnAreaRatio(); });
    MapCommand(IDC_MIN_CLASS, CBN_SELCHANGE, [this] { OnMinClass(); });
    MapCommand(IDC_CLASS_EXACT, BN_CLICKED, [this] { OnClassExact(); });
    MapCommand(IDC_LT_RESTRAINED, BN_CLICKED, [this] { OnLTRestrained(); });
    MapCommand(IDC_BETA_L, EN_KILLFOCUS, [this] { OnBetaL(); });
    MapCommand(IDC_REF_LENGTH, EN_KILLFOCUS, [this] { OnRefLength(); });
    MapCommand(IDC_DEFLECTION, CBN_KILLFOCUS, [this] { OnDeflectionEdit(); });
    MapCommand(IDC_DEFLECTION, CBN_SELCHANGE, [this] { OnDeflectionList(); });
    MapCommand(IDC_CAMBER, EN_KILLFOCUS, [this] { OnCamber(); });
    MapCommand(IDC_MZ, EN_KILLFOCUS, [this] { OnMz(); });
    MapCommand(IDC_LOAD_Z, EN_KILLFOCUS, [this] { OnLoadZ(); });
    MapCommand(IDC_LOAD_TOP, BN_CLICKED, [this] { OnLoadPoint(-0.5); });
    MapCommand(IDC_LOAD_CENTRE, BN_CLICKED, [this] { OnLoadPoint(0.0); });
    MapCommand(IDC_LOAD_BOTTOM, BN_CLICKED, [this] { OnLoadPoint(0.5); });
    MapCommand(IDC_GROUP, CBN_SELCHANGE, [this] { OnGroupChanged(); });
    MapCommand(IDC_NAME, CBN_SELCHANGE, [this] { OnNameChanged(); });
    MapNotify(IDC_GROUP_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnStep(IDC_GROUP, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = 0;
    });
    MapNotify(IDC_NAME_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnStep(IDC_NAME, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = 0;
    });
    MapCommand(IDC_OPT, BN_CLICKED, [this] { OptimizeSection(); });
    MapCommand(IDC_CALCULATE, BN_CLICKED, [this] { OnCalculate(); });
}

void CEC3ShortDlg::SetLoadCase(CLoadCase* loadCase, int member)
{
    CWaitCursor wait;
    m_binding = SEC3Binding::ForLoadCase(loadCase, member);
    (void)m_binding.Input();
}

void CEC3ShortDlg::SetLoadCaseGroup(CLCGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SEC3Binding::ForLoadCaseGroup(group, member);
    (void)m_binding.Input();
}

void CEC3ShortDlg::SetSPGroup(CSPGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SEC3Binding::ForSPGroup(group, member);
    (void)m_binding.Input();
}

bool CEC3ShortDlg::HasMemberResult() const
{
    if (!m_binding.IsBound())
        return false;
    return m_binding.IsLoadCase() ? m_binding.MemberR1() != nullptr : m_binding.SPMemberR1() != nullptr;
}

int CEC3ShortDlg::MemberKind() const
{
    return m_binding.Member()->GetStartCrossSection()->GetKind();
}

double CEC3ShortDlg::MemberLength() const
{
    return m_binding.Member()->GetLength();
}

double CEC3ShortDlg::SectionHeight() const
{
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    return cs->HasH() ? cs->GetH() : 0.0;
}

void CEC3ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_CURVE_BY_STANDARD, m_nCurveByStandard);
    DDX_DoubleReq(pDX, IDC_AREA_RATIO, m_dAreaRatio);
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

BOOL CEC3ShortDlg::OnInitDialog()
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
    for (int id : kCurveIds)
        if (CComboBox* c = Combo(*this, id))
            for (const char* item : {" a", " b", " c", " d"})
                c->AddString(item);
    if (CComboBox* c = Combo(*this, IDC_MIN_CLASS))
        for (const char* item : {"1", "2", "3"})
            c->AddString(item);
    if (CComboBox* c = Combo(*this, IDC_DEFLECTION))
        for (const char* item : kDeflectionItems)
            c->AddString(CString(item));
    if (!m_binding.IsBound())
        return TRUE;
    const CEC3MProp* in = m_binding.Input();
    // Curves y and z show d until a factor of a list entry is known; the
    // lateral-torsional list keeps its entry for any other factor.
    for (int id : {IDC_CURVE_Y, IDC_CURVE_Z})
        if (CComboBox* c = Combo(*this, id))
            c->SetCurSel(3);
    SelectCurves();
    const double L = MemberLength();
    m_lk = {in->GetBucklingCoeffY() * L, in->GetBucklingCoeffZ() * L, in->GetBucklingCoeffLT() * L};
    m_dRefLength = in->GetRefLengthRatio() * L;
    ShowSectionPicture();
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    m_strGroup = cs->GetProfileClass();
    m_strName = cs->GetProfileName();
    FillGroupList();
    return TRUE;
}

BOOL CEC3ShortDlg::OnSetActive()
{
    UpdatePage();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    if (auto* sheet = dynamic_cast<CDesignPropSheet*>(GetSheet()))
        sheet->PageActivated();
    return shown;
}

BOOL CEC3ShortDlg::OnKillActive()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_binding.IsBound() && m_dMz != m_binding.Input()->GetTransverseMoment())
    {
        m_binding.Input()->SetTransverseMoment(m_dMz);
        UpdatePage();
    }
    return TRUE;
}

void CEC3ShortDlg::OnOK()
{
    OnCalculate();
}

void CEC3ShortDlg::SelectCurves()
{
    const CEC3MProp* in = m_binding.Input();
    for (int axis = 0; axis < 3; ++axis)
        if (CComboBox* c = Combo(*this, kCurveIds[axis]))
        {
            const int item = EC3CurveItem(StoredAlpha(*in, axis));
            if (item >= 0)
                c->SetCurSel(item);
            else if (axis < 2)
                c->SetCurSel(3);
        }
}

void CEC3ShortDlg::UpdatePage()
{
    if (!m_binding.IsBound())
        return;
    CWaitCursor wait;
    CEC3MProp* in = m_binding.Input();
    const IQEC3MR1* result = m_binding.Result();
    m_nCurveByStandard = in->IsCurveByStandard() ? 1 : 0;
    m_nGammaMStandard = in->IsGammaMFromStandard() && !in->IsGammaMFromMember() ? 1 : 0;
    if (IsCreated())
        SelectCurves();
    m_dGammaM = in->GetGammaM();
    m_beta = {in->GetBucklingCoeffY(), in->GetBucklingCoeffZ(), in->GetBucklingCoeffLT()};
    m_dMz = in->GetTransverseMoment();
    m_dCamber = in->GetCamber() * 1000.0;
    m_dAreaRatio = in->GetAreaRatio();
    const double h = SectionHeight();
    m_dLoadZ = in->GetLoadPoint() * h;
    m_dBetaL = in->GetRefLengthRatio();
    const IQDesignMProp* general = m_binding.Member()->GetDesignMProp();
    m_nMinClass = std::clamp(general->GetMode() - 1, 0, 2);
    m_nClassExact = general->GetOption1() ? 1 : 0;
    m_nLTRestrained = general->GetOption2() ? 1 : 0;
    CString limit;
    limit.Format("%.0f", in->GetDeflectionLimit());
    m_strDeflection = limit;
    for (std::size_t i = 0; i < kDinDeflectionLimits.size(); ++i)
        if (in->GetDeflectionLimit() == kDinDeflectionLimits[i])
            m_strDeflection = kDeflectionItems[i];
    m_nLoadPoint = LoadPointChoice(m_dLoadZ, h);
    const int s = result ? result->GetLTSituation() : 0;
    m_used = {in->GetC1(s),  in->GetC2(s),   in->GetC3(s), in->GetCmy(s),
              in->GetCmz(s), in->GetCmLT(s), in->GetPsi(s)};
    WriteShortProtocol();
}

void CEC3ShortDlg::UpdateAndShow()
{
    UpdatePage();
    if (IsCreated())
        UpdateData(FALSE);
}

void CEC3ShortDlg::WriteShortProtocol()
{
    auto* edit = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_PROTOCOL));
    if (!edit)
        return;
    edit->SetRedraw(FALSE);
    CRichEditRtfSink sink(*edit);
    CEC3Utility utility;
    const CString name = m_binding.OwnerName();
    if (m_binding.IsLoadCase())
        utility.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                           m_binding.MemberR1(), sink);
    else
        utility.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.Result(), m_binding.Input(),
                                        m_binding.SPMemberR1(), sink);
    edit->SetRedraw(TRUE);
    edit->Invalidate();
}

void CEC3ShortDlg::ShowSectionPicture()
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
    for (int id : {IDC_LOAD_POINT_BOX, IDC_LOAD_Z, IDC_LOAD_TOP, IDC_LOAD_CENTRE, IDC_LOAD_BOTTOM, IDC_LT_RESTRAINED})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(isI ? SW_SHOW : SW_HIDE);
}

// --- profiles ------------------------------------------------------------------------------

void CEC3ShortDlg::FillGroupList()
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
    catch (const CTkDatabaseExc&)
    {
        // What was read is listed.
    }
    int sel = groups->FindStringExact(-1, m_strGroup);
    if (sel < 0)
        sel = groups->FindString(-1, m_strGroup);
    if (sel < 0)
        sel = 0;
    groups->SetCurSel(sel);
    if (groups->GetCount() > 0)
        m_strGroup = groups->GetLBText(sel);
    FillNameList();
}

void CEC3ShortDlg::FillNameList()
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
    catch (const CTkDatabaseExc&)
    {
    }
    // The profile itself, not one whose name it begins.
    int sel = names->FindStringExact(-1, m_strName);
    if (sel < 0)
        sel = names->FindString(-1, m_strName);
    if (sel < 0)
        sel = 0;
    names->SetCurSel(sel);
    if (names->GetCount() > 0)
        m_strName = names->GetLBText(sel);
    if (groups->GetCount() > 0)
        m_strGroup = groups->GetLBText(std::max(groups->GetCurSel(), 0));
}

bool CEC3ShortDlg::ApplyProfileById(int id)
{
    if (id <= 0)
        return false;
    SSectionRecord record;
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    int kind = cs->GetKind();
    try
    {
        kind = m_db.GetProfileType(id);
    }
    catch (const CTkDatabaseExc&)
    {
        return false;
    }
    if (!ReadProfileRecord(m_db, id, kind, cs->GetAngle(), record))
        return false;
    ApplySectionToMember(*m_binding.system, m_binding.member, record, m_defaults);
    return true;
}

bool CEC3ShortDlg::ApplyProfileByName(const CString& group, const CString& name)
{
    int id = 0;
    try
    {
        id = m_db.FindProfile(group.GetString(), name.GetString());
    }
    catch (const CTkDatabaseExc&)
    {
        return false;
    }
    return ApplyProfileById(id);
}

void CEC3ShortDlg::OnGroupChanged()
{
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!groups || groups->GetCurSel() < 0)
        return;
    m_strGroup = groups->GetLBText(groups->GetCurSel());
    FillNameList();
    ApplyProfileByName(m_strGroup, m_strName);
    ShowSectionPicture();
    UpdateAndShow();
}

void CEC3ShortDlg::OnNameChanged()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!names || names->GetCurSel() < 0)
        return;
    m_strName = names->GetLBText(names->GetCurSel());
    if (groups && groups->GetCurSel() >= 0)
        m_strGroup = groups->GetLBText(groups->GetCurSel());
    ApplyProfileByName(m_strGroup, m_strName);
    ShowSectionPicture();
    UpdateAndShow();
}

void CEC3ShortDlg::OnStep(int listId, int delta)
{
    CComboBox* list = Combo(*this, listId);
    if (!list || list->GetCount() == 0)
        return;
    // Past either end the end entry stays and is applied again.
    const int index = std::clamp(list->GetCurSel() + delta, 0, list->GetCount() - 1);
    list->SetCurSel(index);
    if (listId == IDC_GROUP)
        OnGroupChanged();
    else
        OnNameChanged();
}

SProfileTrial CEC3ShortDlg::TryProfile(int id)
{
    SProfileTrial t;
    if (!ApplyProfileById(id))
        return t;
    t.applied = true;
    (void)m_binding.Input();
    if (const IQEC3MR1* r = m_binding.Result())
        Outcome(*r, t);
    return t;
}

void CEC3ShortDlg::OptimizeSection()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    if (!m_binding.IsBound() || !names || names->GetCount() == 0)
        return;
    CWaitCursor wait;
    const EProfileSearch search = ProfileSearchOf(m_strGroup, MemberKind());
    if (search == EProfileSearch::None)
        return;
    std::vector<CString> listed;
    for (int i = 0; i < names->GetCount(); ++i)
        listed.push_back(names->GetLBText(i));
    // A profile the catalogue cannot find again is passed over.
    const std::vector<SProfileEntry> entries = LookUpProfiles(m_db, m_strGroup, listed);
    int lastApplied = -1;
    const ProfileTrialFn trial = [&](int i) {
        const SProfileTrial t = TryProfile(entries[static_cast<std::size_t>(i)].id);
        if (t.applied)
            lastApplied = i;
        return t;
    };
    int chosen = -1;
    if (search == EProfileSearch::Full)
    {
        std::vector<double> areas;
        for (const SProfileEntry& e : entries)
            areas.push_back(e.area);
        chosen = SearchLightestAdequate(areas, trial);
    }
    else
    {
        SProfileTrial now;
        now.applied = true;
        if (const IQEC3MR1* r = m_binding.Result())
            Outcome(*r, now);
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
    UpdateAndShow();
}

// --- input handlers ----------------------------------------------------------------------------

void CEC3ShortDlg::OnGammaM()
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    if (m_dGammaM == in->GetGammaM())
        return;
    in->SetGammaM(m_dGammaM);
    in->SetGammaMFromMember(false);
    in->SetGammaMFromStandard(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnGammaMStandard()
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    in->SetGammaMFromStandard(m_nGammaMStandard != 0);
    in->SetGammaMFromMember(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnCurveByStandard()
{
    if (!UpdateData(TRUE))
        return;
    m_binding.Input()->SetCurveByStandard(m_nCurveByStandard != 0);
    UpdateAndShow();
}

void CEC3ShortDlg::OnCurve(int axis)
{
    CComboBox* c = Combo(*this, kCurveIds[axis]);
    if (!c || c->GetCurSel() < 0)
        return;
    const double v = kEC3CurveValues[static_cast<std::size_t>(std::min(c->GetCurSel(), 3))];
    CEC3MProp* in = m_binding.Input();
    if (v == StoredAlpha(*in, axis))
        return;
    StoreAlpha(*in, axis, v);
    in->SetCurveByStandard(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnAreaRatio()
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    if (m_dAreaRatio == in->GetAreaRatio())
        return;
    in->SetAreaRatio(m_dAreaRatio);
    UpdateAndShow();
}

void CEC3ShortDlg::OnMinClass()
{
    if (!UpdateData(TRUE))
        return;
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    if (m_nMinClass + 1 == general.GetMode())
        return;
    general.SetMode(m_nMinClass + 1);
    m_binding.Input()->SetMinSectionClass(m_nMinClass + 1);
    UpdateAndShow();
}

void CEC3ShortDlg::OnClassExact()
{
    if (!UpdateData(TRUE))
        return;
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    if ((m_nClassExact != 0) == general.GetOption1())
        return;
    general.SetOption1(m_nClassExact != 0);
    m_binding.Input()->SetSectionClassExact(m_nClassExact != 0);
    UpdateAndShow();
}

void CEC3ShortDlg::OnLTRestrained()
{
    if (!UpdateData(TRUE))
        return;
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    if ((m_nLTRestrained != 0) == general.GetOption2())
        return;
    general.SetOption2(m_nLTRestrained != 0);
    m_binding.Input()->SetLTTorsionallyRestrained(m_nLTRestrained != 0);
    UpdateAndShow();
}

void CEC3ShortDlg::OnBeta(int axis)
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    const double beta = m_beta[static_cast<std::size_t>(axis)];
    if (beta == StoredBeta(*in, axis))
        return;
    StoreBeta(*in, axis, beta);
    in->SetBucklingFromMember(false);
    m_lk[static_cast<std::size_t>(axis)] = beta * MemberLength();
    UpdateAndShow();
}

void CEC3ShortDlg::OnLk(int axis)
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    const double beta = m_lk[static_cast<std::size_t>(axis)] / MemberLength();
    if (beta == StoredBeta(*in, axis))
        return;
    StoreBeta(*in, axis, beta);
    in->SetBucklingFromMember(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnBetaL()
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    if (m_dBetaL == in->GetRefLengthRatio())
        return;
    in->SetRefLengthRatio(m_dBetaL);
    in->SetSlsFromMember(false);
    m_dRefLength = m_dBetaL * MemberLength();
    UpdateAndShow();
}

void CEC3ShortDlg::OnRefLength()
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    const double ratio = m_dRefLength / MemberLength();
    if (ratio == in->GetRefLengthRatio())
        return;
    in->SetRefLengthRatio(ratio);
    in->SetSlsFromMember(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnDeflectionEdit()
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
    CEC3MProp* in = m_binding.Input();
    if (limit == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(limit);
    in->SetSlsFromMember(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnDeflectionList()
{
    CComboBox* c = Combo(*this, IDC_DEFLECTION);
    if (!c || c->GetCurSel() < 0 || c->GetCurSel() >= static_cast<int>(kDinDeflectionLimits.size()))
        return;
    // The list is sorted; its items begin with their limit.
    double limit = 0.0;
    if (!ParseDeflectionLimit(c->GetLBText(c->GetCurSel()), limit))
        return;
    CEC3MProp* in = m_binding.Input();
    if (limit == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(limit);
    in->SetSlsFromMember(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnCamber()
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    const double camber = m_dCamber / 1000.0;
    if (camber == in->GetCamber())
        return;
    in->SetCamber(camber);
    UpdateAndShow();
}

void CEC3ShortDlg::OnMz()
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    if (m_dMz == in->GetTransverseMoment())
        return;
    in->SetTransverseMoment(m_dMz);
    UpdateAndShow();
}

void CEC3ShortDlg::OnLoadZ()
{
    if (!UpdateData(TRUE))
        return;
    const double h = SectionHeight();
    CEC3MProp* in = m_binding.Input();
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
    UpdateAndShow();
}

void CEC3ShortDlg::OnLoadPoint(double ratio)
{
    if (!UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    in->SetLoadPoint(ratio);
    in->SetLoadPointFromMember(false);
    UpdateAndShow();
}

void CEC3ShortDlg::OnCalculate()
{
    if (!UpdateData(TRUE))
        return;
    UpdateAndShow();
}
