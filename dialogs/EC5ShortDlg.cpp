#include "dialogs/EC5ShortDlg.h"

#include "database/TkDatabaseExc.h"
#include "design/common/RtfSink.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/Din18800ShortDlg.h"
#include "dialogs/EC5Protocols.h"
#include "dialogs/ProtocolRichEdit.h"
#include "dialogs/SectionPictures.h"
#include "design/ec5/IQEC5MR1.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/EC5MProp.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr UINT IDS_POSITIVE_NUMBER = 2949;
// A restraint distance is stored only when its ratio moves by more than this.
constexpr double kRestraintTolerance = 1.1920928955078125e-7;

CComboBox* Combo(const CWnd& page, int id)
{
    return static_cast<CComboBox*>(page.GetDlgItem(id));
}

double StoredLimit(const CEC5MProp& in, int list)
{
    return list == 0 ? in.GetDeflectionLimitInst() : list == 1 ? in.GetDeflectionLimitFin()
                                                               : in.GetDeflectionLimitFinNoG();
}

// The design's own verdict decides: a profile the design could not check is
// not adequate whatever its utilisation.
void Outcome(const IQEC5MR1& r, SProfileTrial& t)
{
    t.status = r.GetStatus();
    t.utilisation = r.GetMaxUtilisation();
    t.complete = r.IsFulfilled() || !(t.utilisation < 1.0000000000000002);
}
} // namespace

const std::array<SEC5DeflectionList, 3> kEC5DeflectionLists = {{
    {CEC5ShortDlg::IDC_DEFLECTION_INST,
     {"150 Kragtr\xc3\xa4ger(\xc3\x96N)", "200 Kragtr\xc3\xa4ger", "250 Tr\xc3\xa4ger", "300 Tr\xc3\xa4ger(\xc3\x96N)",
      "400 Tr\xc3\xa4ger", "500 Tr\xc3\xa4ger"},
     {150.0, 200.0, 250.0, 300.0, 400.0, 500.0},
     300.0},
    {CEC5ShortDlg::IDC_DEFLECTION_FIN,
     {"125 Kragtr\xc3\xa4ger(\xc3\x96N)", "150 Kragtr\xc3\xa4ger", "175 Kragtr\xc3\xa4ger", "250 Tr\xc3\xa4ger(\xc3\x96N)",
      "300 Tr\xc3\xa4ger", "350 Tr\xc3\xa4ger"},
     {125.0, 150.0, 175.0, 250.0, 300.0, 350.0},
     250.0},
    {CEC5ShortDlg::IDC_DEFLECTION_FIN_NO_G,
     {"100 Kragtr\xc3\xa4ger(\xc3\x96N)", "150 Kragtr\xc3\xa4ger", "200 Tr\xc3\xa4ger(\xc3\x96N)", "300 Tr\xc3\xa4ger",
      "400 Tr\xc3\xa4ger", "500 Tr\xc3\xa4ger"},
     {100.0, 150.0, 200.0, 300.0, 400.0, 500.0},
     300.0},
}};

int EC5DeflectionEntry(const SEC5DeflectionList& list, double limit)
{
    for (std::size_t i = 0; i < list.limits.size(); ++i)
        if (list.limits[i] == limit)
            return static_cast<int>(i);
    return -1;
}

bool IsTimberProfileClass(const CString& profileClass)
{
    for (const char* name : {"Kantholz", "Sawn timber", "Brettschichtholz", "Glulam"})
        if (profileClass == CString(name))
            return true;
    return false;
}

CEC5ShortDlg::CEC5ShortDlg() : CPropertyPage(IDD)
{
    using P = CEC5MProp;
    const auto edit = [this](int id, auto handler) { MapCommand(static_cast<UINT>(id), EN_KILLFOCUS, handler); };
    edit(IDC_AREA_RATIO_1, [this] {
        OnValue([this] { return m_dAreaRatio1; }, [](const P& in) { return in.GetAreaRatio1(); },
                [](P& in, double v) { in.SetAreaRatio1(v); in.SetStandardValues(false); });
    });
    edit(IDC_AREA_RATIO_2, [this] {
        OnValue([this] { return m_dAreaRatio2; }, [](const P& in) { return in.GetAreaRatio2(); },
                [](P& in, double v) { in.SetAreaRatio2(v); in.SetStandardValues(false); });
    });
    edit(IDC_MODULUS_RATIO_1, [this] {
        OnValue([this] { return m_dModulusRatio1; }, [](const P& in) { return in.GetSectionModulusRatio1(); },
                [](P& in, double v) { in.SetSectionModulusRatio1(v); in.SetStandardValues(false); });
    });
    edit(IDC_MODULUS_RATIO_2, [this] {
        OnValue([this] { return m_dModulusRatio2; }, [](const P& in) { return in.GetSectionModulusRatio2(); },
                [](P& in, double v) { in.SetSectionModulusRatio2(v); in.SetStandardValues(false); });
    });
    edit(IDC_MZ, [this] {
        OnValue([this] { return m_dMz; }, [](const P& in) { return in.GetTransverseMoment(); },
                [](P& in, double v) { in.SetTransverseMoment(v); in.SetStandardValues(false); });
    });
    const auto restraint = [](P& in, double v) {
        in.SetRestraintRatio(v);
        in.SetRestraintFromMember(false);
    };
    edit(IDC_RESTRAINT, [this, restraint] {
        OnValue([this] { return m_dRestraint / MemberLength(); }, [](const P& in) { return in.GetRestraintRatio(); },
                restraint, kRestraintTolerance);
    });
    edit(IDC_RESTRAINT_RATIO, [this, restraint] {
        OnValue([this] { return m_dRestraintRatio; }, [](const P& in) { return in.GetRestraintRatio(); }, restraint,
                kRestraintTolerance);
    });
    edit(IDC_BETA_Y, [this] {
        OnValue([this] { return m_dBetaY; }, [](const P& in) { return in.GetBucklingCoeffY(); },
                [this](P& in, double v) {
                    in.SetBucklingCoeffY(v);
                    in.SetBucklingFromMember(false);
                    m_dLkY = v * MemberLength();
                });
    });
    edit(IDC_BETA_Z, [this] {
        OnValue([this] { return m_dBetaZ; }, [](const P& in) { return in.GetBucklingCoeffZ(); },
                [this](P& in, double v) {
                    in.SetBucklingCoeffZ(v);
                    in.SetBucklingFromMember(false);
                    m_dLkZ = v * MemberLength();
                });
    });
    edit(IDC_LK_Y, [this] {
        OnValue([this] { return m_dLkY / MemberLength(); }, [](const P& in) { return in.GetBucklingCoeffY(); },
                [](P& in, double v) { in.SetBucklingCoeffY(v); in.SetBucklingFromMember(false); });
    });
    edit(IDC_LK_Z, [this] {
        OnValue([this] { return m_dLkZ / MemberLength(); }, [](const P& in) { return in.GetBucklingCoeffZ(); },
                [](P& in, double v) { in.SetBucklingCoeffZ(v); in.SetBucklingFromMember(false); });
    });
    edit(IDC_BETA_L, [this] {
        OnValue([this] { return m_dBetaL; }, [](const P& in) { return in.GetRefLengthRatio(); },
                [this](P& in, double v) {
                    in.SetRefLengthRatio(v);
                    in.SetSlsFromMember(false);
                    m_dRefLength = v * MemberLength();
                });
    });
    edit(IDC_REF_LENGTH, [this] {
        OnValue([this] { return m_dRefLength / MemberLength(); }, [](const P& in) { return in.GetRefLengthRatio(); },
                [](P& in, double v) { in.SetRefLengthRatio(v); in.SetSlsFromMember(false); });
    });
    edit(IDC_CAMBER, [this] {
        OnValue([this] { return m_dCamber / 1000.0; }, [](const P& in) { return in.GetCamber(); },
                [](P& in, double v) { in.SetCamber(v); });
    });
    MapCommand(IDC_SERVICE_CLASS, CBN_SELCHANGE, [this] { OnServiceClass(); });
    MapCommand(IDC_SERVICE_CLASS, CBN_KILLFOCUS, [this] { OnServiceClass(); });
    for (int list = 0; list < 3; ++list)
    {
        const auto id = static_cast<UINT>(kEC5DeflectionLists[static_cast<std::size_t>(list)].id);
        MapCommand(id, CBN_SELCHANGE, [this, list] { OnDeflectionList(list); });
        MapCommand(id, CBN_KILLFOCUS, [this, list] { OnDeflectionEdit(list); });
    }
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
    MapCommand(IDC_OPTI, BN_CLICKED, [this] { OptimizeSection(); });
    MapCommand(IDC_CALCULATE, BN_CLICKED, [this] { OnCalculate(); });
}

void CEC5ShortDlg::SetLoadCase(CLoadCase* loadCase, int member)
{
    CWaitCursor wait;
    m_binding = SDesignBinding::ForLoadCase(loadCase, member);
    (void)m_binding.Input();
}

void CEC5ShortDlg::SetLoadCaseGroup(CLCGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SDesignBinding::ForLoadCaseGroup(group, member);
    (void)m_binding.Input();
}

void CEC5ShortDlg::SetSPGroup(CSPGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SDesignBinding::ForSPGroup(group, member);
    (void)m_binding.Input();
}

int CEC5ShortDlg::MemberKind() const
{
    return m_binding.Member()->GetStartCrossSection()->GetKind();
}

double CEC5ShortDlg::MemberLength() const
{
    return m_binding.Member()->GetLength();
}

void CEC5ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    const auto ratio = [pDX](int id, double& v) {
        DDX_DoubleReq(pDX, id, v);
        DDV_AboveUpTo(pDX, v, 0.0, 1.0);
    };
    const auto positive = [pDX](int id, double& v) {
        DDX_DoubleReq(pDX, id, v);
        DDV_Above(pDX, v, 0.0);
    };
    ratio(IDC_AREA_RATIO_1, m_dAreaRatio1);
    ratio(IDC_AREA_RATIO_2, m_dAreaRatio2);
    ratio(IDC_MODULUS_RATIO_1, m_dModulusRatio1);
    ratio(IDC_MODULUS_RATIO_2, m_dModulusRatio2);
    DDX_CBIndex(pDX, IDC_SERVICE_CLASS, m_nServiceClass);
    DDV_MinMaxInt(pDX, m_nServiceClass, 0, 2);
    positive(IDC_LK_Y, m_dLkY);
    positive(IDC_LK_Z, m_dLkZ);
    positive(IDC_BETA_Y, m_dBetaY);
    positive(IDC_BETA_Z, m_dBetaZ);
    DDX_DoubleReq(pDX, IDC_MZ, m_dMz);
    positive(IDC_RESTRAINT, m_dRestraint);
    positive(IDC_RESTRAINT_RATIO, m_dRestraintRatio);
    positive(IDC_REF_LENGTH, m_dRefLength);
    positive(IDC_BETA_L, m_dBetaL);
    for (std::size_t list = 0; list < kEC5DeflectionLists.size(); ++list)
        DDX_CBString(pDX, kEC5DeflectionLists[list].id, m_strDeflection[list]);
    DDX_DoubleReq(pDX, IDC_CAMBER, m_dCamber);
}

BOOL CEC5ShortDlg::OnInitDialog()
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
    if (CComboBox* c = Combo(*this, IDC_SERVICE_CLASS))
        for (const char* item : {"1", "2", "3"})
            c->AddString(item);
    for (const SEC5DeflectionList& list : kEC5DeflectionLists)
        if (CComboBox* c = Combo(*this, list.id))
            for (const char* item : list.items)
                c->AddString(CString(item));
    if (!m_binding.IsBound())
        return TRUE;
    const CEC5MProp* in = m_binding.Input();
    const double L = MemberLength();
    m_dLkY = L * in->GetBucklingCoeffY();
    m_dLkZ = L * in->GetBucklingCoeffZ();
    m_dRefLength = L * in->GetRefLengthRatio();
    ShowSectionPicture();
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    m_strGroup = cs->GetProfileClass();
    m_strName = cs->GetProfileName();
    FillGroupList();
    return TRUE;
}

BOOL CEC5ShortDlg::OnSetActive()
{
    UpdatePage();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    if (auto* sheet = dynamic_cast<CDesignPropSheet*>(GetSheet()))
        sheet->PageActivated();
    return shown;
}

void CEC5ShortDlg::OnOK()
{
    OnCalculate();
    CPropertyPage::OnOK();
}

void CEC5ShortDlg::UpdatePage()
{
    if (!m_binding.IsBound())
        return;
    {
        CWaitCursor wait;
        (void)m_binding.Result();
    }
    const CEC5MProp* in = m_binding.Input();
    const double L = MemberLength();
    m_dAreaRatio1 = in->GetAreaRatio1();
    m_dAreaRatio2 = in->GetAreaRatio2();
    m_dBetaY = in->GetBucklingCoeffY();
    m_dBetaZ = in->GetBucklingCoeffZ();
    m_dRestraintRatio = in->GetRestraintRatio();
    m_dRestraint = in->GetRestraintDistance(L);
    m_dMz = in->GetTransverseMoment();
    m_dModulusRatio1 = in->GetSectionModulusRatio1();
    m_dModulusRatio2 = in->GetSectionModulusRatio2();
    m_dBetaL = in->GetRefLengthRatio();
    m_dCamber = in->GetCamber() * 1000.0;
    m_nServiceClass = std::clamp(m_binding.system->GetServiceClass() - 1, 0, 2);
    ShowDeflectionLists();
    WriteShortProtocol();
}

void CEC5ShortDlg::ShowDeflectionLists()
{
    const CEC5MProp* in = m_binding.Input();
    for (std::size_t list = 0; list < kEC5DeflectionLists.size(); ++list)
    {
        const SEC5DeflectionList& l = kEC5DeflectionLists[list];
        const double limit = StoredLimit(*in, static_cast<int>(list));
        CString& text = m_strDeflection[list];
        if (const int entry = EC5DeflectionEntry(l, limit); entry >= 0)
        {
            text = CString(l.items[static_cast<std::size_t>(entry)]);
            if (CComboBox* c = Combo(*this, l.id))
                c->SetCurSel(entry);
            continue;
        }
        // A limit of no entry keeps the text that gives it.
        double shown = 0.0;
        if (!ParseDeflectionLimit(text, shown) || shown != limit)
            text = CString::Formatted("%g", limit);
    }
}

void CEC5ShortDlg::UpdateAndShow()
{
    UpdatePage();
    if (IsCreated())
        UpdateData(FALSE);
}

void CEC5ShortDlg::WriteShortProtocol()
{
    auto* edit = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_PROTOCOL));
    if (!edit || !m_binding.IsBound())
        return;
    edit->SetRedraw(FALSE);
    CRichEditRtfSink sink(*edit);
    WriteEC5Protocol(m_binding, EEC5ProtocolForm::Short, sink);
    edit->SetRedraw(TRUE);
    edit->Invalidate();
}

void CEC5ShortDlg::ShowSectionPicture()
{
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_PICTURE)))
    {
        CRect rc;
        picture->GetWindowRect(&rc);
        picture->SetPixmap(DrawDesignSectionPicture(cs->GetKind(), cs->GetAngle(), std::min(rc.Width(), rc.Height())));
    }
}

// --- input handlers ----------------------------------------------------------------------------

void CEC5ShortDlg::OnValue(const std::function<double()>& value, const std::function<double(const CEC5MProp&)>& stored,
                           const std::function<void(CEC5MProp&, double)>& store, double tolerance)
{
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    CEC5MProp* in = m_binding.Input();
    const double v = value();
    if (!(std::fabs(v - stored(*in)) > tolerance))
        return;
    store(*in, v);
    UpdateAndShow();
}

void CEC5ShortDlg::OnServiceClass()
{
    CComboBox* c = Combo(*this, IDC_SERVICE_CLASS);
    if (!m_binding.IsBound() || !c)
        return;
    const int index = c->GetCurSel();
    if (index < 0 || index > 2 || index + 1 == m_binding.system->GetServiceClass())
        return;
    // The structure's service class, shared by every Eurocode 5 design.
    m_binding.system->SetServiceClass(index + 1);
    UpdateAndShow();
}

void CEC5ShortDlg::StoreDeflectionLimit(int list, double limit)
{
    CEC5MProp* in = m_binding.Input();
    CDesignMProp& general = m_binding.Member()->GetDesignMPropObj();
    if (list == 0)
    {
        in->SetDeflectionLimitInst(limit);
        general.SetDeflectionLimit1(limit);
    }
    else if (list == 1)
    {
        in->SetDeflectionLimitFin(limit);
        general.SetDeflectionLimit3(limit);
    }
    else
    {
        in->SetDeflectionLimitFinNoG(limit);
        general.SetDeflectionLimit2(limit);
    }
}

void CEC5ShortDlg::OnDeflectionList(int list)
{
    const SEC5DeflectionList& l = kEC5DeflectionLists[static_cast<std::size_t>(list)];
    CComboBox* c = Combo(*this, l.id);
    if (!m_binding.IsBound() || !c)
        return;
    const int entry = c->GetCurSel();
    const bool chosen = entry >= 0 && entry < static_cast<int>(l.limits.size());
    const double limit = chosen ? l.limits[static_cast<std::size_t>(entry)] : l.unselected;
    if (limit == StoredLimit(*m_binding.Input(), list))
        return;
    if (chosen)
        m_strDeflection[static_cast<std::size_t>(list)] = c->GetLBText(entry);
    StoreDeflectionLimit(list, limit);
    UpdateAndShow();
}

void CEC5ShortDlg::OnDeflectionEdit(int list)
{
    const SEC5DeflectionList& l = kEC5DeflectionLists[static_cast<std::size_t>(list)];
    CComboBox* c = Combo(*this, l.id);
    if (!m_binding.IsBound() || !c)
        return;
    double limit = 0.0;
    if (!ParseDeflectionLimit(c->GetWindowText(), limit))
    {
        AfxMessageBox(IDS_POSITIVE_NUMBER, MB_OK | MB_ICONEXCLAMATION);
        c->SetFocus();
        return;
    }
    if (limit == StoredLimit(*m_binding.Input(), list))
        return;
    StoreDeflectionLimit(list, limit);
    m_strDeflection[static_cast<std::size_t>(list)] = c->GetWindowText();
    if (const int entry = EC5DeflectionEntry(l, limit); entry >= 0)
        c->SetCurSel(entry);
    UpdatePage();
}

void CEC5ShortDlg::OnCalculate()
{
    if (!UpdateData(TRUE))
        return;
    UpdateAndShow();
}

// --- profiles ----------------------------------------------------------------------------------

void CEC5ShortDlg::FillGroupList()
{
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!groups)
        return;
    groups->ResetContent();
    try
    {
        // Timber only: the catalogue's steel flat bars share the kind.
        for (const CString& g : ProfileGroupsOfKind(m_db, MemberKind()))
            if (IsTimberProfileClass(g))
                groups->AddString(g);
    }
    catch (const CTkDatabaseExc&)
    {
        // What was read is listed.
    }
    int sel = groups->FindStringExact(-1, m_strGroup);
    if (sel < 0)
        sel = groups->FindString(-1, m_strGroup);
    groups->SetCurSel(std::max(sel, 0));
    if (groups->GetCount() > 0)
        m_strGroup = groups->GetLBText(std::max(sel, 0));
    FillNameList();
}

void CEC5ShortDlg::FillNameList()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!names || !groups)
        return;
    if (groups->GetCount() == 0)
    {
        names->ResetContent();
        return;
    }
    FillProfileNameBox(*names, *groups, m_db, MemberKind(), m_strGroup, m_strName);
}

bool CEC5ShortDlg::ApplyProfileById(int id)
{
    if (id <= 0)
        return false;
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
    SSectionRecord record;
    if (!ReadProfileRecord(m_db, id, kind, cs->GetAngle(), record, EThicknessRule::ByKind))
        return false;
    ApplySectionToMember(*m_binding.system, m_binding.member, record, m_defaults);
    return true;
}

bool CEC5ShortDlg::ApplyProfileByName(const CString& group, const CString& name)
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

void CEC5ShortDlg::OnGroupChanged()
{
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!m_binding.IsBound() || !groups || groups->GetCurSel() < 0)
        return;
    m_strGroup = groups->GetLBText(groups->GetCurSel());
    FillNameList();
    ApplyProfileByName(m_strGroup, m_strName);
    ShowSectionPicture();
    UpdateAndShow();
}

void CEC5ShortDlg::OnNameChanged()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!m_binding.IsBound() || !names || names->GetCurSel() < 0)
        return;
    m_strName = names->GetLBText(names->GetCurSel());
    if (groups && groups->GetCurSel() >= 0)
        m_strGroup = groups->GetLBText(groups->GetCurSel());
    ApplyProfileByName(m_strGroup, m_strName);
    ShowSectionPicture();
    UpdateAndShow();
}

void CEC5ShortDlg::OnStep(int listId, int delta)
{
    CComboBox* list = Combo(*this, listId);
    if (!list || !StepComboSelection(*list, delta))
        return;
    if (listId == IDC_GROUP)
        OnGroupChanged();
    else
        OnNameChanged();
}

SProfileTrial CEC5ShortDlg::TryProfile(int id)
{
    SProfileTrial t;
    if (!ApplyProfileById(id))
        return t;
    t.applied = true;
    (void)m_binding.Input();
    if (const IQEC5MR1* r = m_binding.Result())
        Outcome(*r, t);
    return t;
}

void CEC5ShortDlg::OptimizeSection()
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
        if (const IQEC5MR1* r = m_binding.Result())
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
