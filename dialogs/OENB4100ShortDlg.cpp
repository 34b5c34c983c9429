#include "dialogs/OENB4100ShortDlg.h"

#include "design/oenb4100/IQOENB4100MR1.h"
#include "design/oenb4100/OENB4100Protocol.h"
#include "dialogs/SectionPictures.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/Din18800ShortDlg.h"
#include "dialogs/ProtocolRichEdit.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "model/OENB4100MProp.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <QPixmap>

#include <algorithm>
#include <map>

namespace
{
constexpr UINT IDS_POSITIVE_NUMBER = 2671;
constexpr UINT IDS_PROFILE_UNUSABLE = 3990;
constexpr UINT IDS_NO_PROFILE_FITS = 4300;

// The deflection list's rows, in the order of kOenDeflectionLimits.
const char* const kDeflectionItems[] = {
    "100 Kragtr\xc3\xa4ger (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "150 Kragtr\xc3\xa4ger (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "200 Dachtragwerke (z.B  Pfetten und Sparren)",
    "200 Tr\xc3\xa4ger (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "300 Tr\xc3\xa4ger (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
};

CComboBox* Combo(const CWnd& page, int id)
{
    return static_cast<CComboBox*>(page.GetDlgItem(id));
}
} // namespace

int OenDeflectionRow(double limit)
{
    if (limit == 100.0)
        return 0;
    if (limit == 150.0)
        return 1;
    if (limit == 200.0)
        return 3;
    if (limit == 300.0)
        return 4;
    return -1;
}

COENB4100ShortDlg::COENB4100ShortDlg() : CPropertyPage(IDD)
{
    using P = COENB4100MProp;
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
    edit(IDC_LOAD_SAFETY, [this] {
        OnValue([this] { return m_dLoadSafety; }, [](const P& in) { return in.GetLoadSafety(); },
                [](P& in, double v) { in.SetLoadSafety(v); in.SetStandardValues(false); });
    });
    edit(IDC_RESTRAINT, [this] {
        OnValue([this] { return m_dRestraint; }, [](const P& in) { return in.GetRestraintDistance(); },
                [](P& in, double v) { in.SetRestraintDistance(v); in.SetRestraintFromMember(false); });
    });
    edit(IDC_BETA_Y, [this] {
        OnValue([this] { return m_dBetaY; }, [](const P& in) { return in.GetBucklingCoeffY(); },
                [](P& in, double v) { in.SetBucklingCoeffY(v); in.SetBucklingFromMember(false); },
                [this](double v) { m_dLkY = v * MemberLength(); });
    });
    edit(IDC_BETA_Z, [this] {
        OnValue([this] { return m_dBetaZ; }, [](const P& in) { return in.GetBucklingCoeffZ(); },
                [](P& in, double v) { in.SetBucklingCoeffZ(v); in.SetBucklingFromMember(false); },
                [this](double v) { m_dLkZ = v * MemberLength(); });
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
                [](P& in, double v) { in.SetRefLengthRatio(v); in.SetSlsFromMember(false); },
                [this](double v) { m_dRefLength = v * MemberLength(); });
    });
    edit(IDC_REF_LENGTH, [this] {
        OnValue([this] { return m_dRefLength / MemberLength(); }, [](const P& in) { return in.GetRefLengthRatio(); },
                [](P& in, double v) { in.SetRefLengthRatio(v); in.SetSlsFromMember(false); });
    });
    MapCommand(IDC_DEFLECTION, CBN_SELCHANGE, [this] { OnDeflectionList(); });
    MapCommand(IDC_DEFLECTION, CBN_KILLFOCUS, [this] { OnDeflectionEdit(); });
    MapCommand(IDC_GROUP, CBN_SELCHANGE, [this] { OnGroupChange(); });
    MapCommand(IDC_NAME, CBN_SELCHANGE, [this] { OnNameChange(); });
    MapNotify(IDC_GROUP_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnSpin(IDC_GROUP, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = 1;
    });
    MapNotify(IDC_NAME_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnSpin(IDC_NAME, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = 1;
    });
    MapCommand(IDC_OPTI, BN_CLICKED, [this] { OnOptimise(); });
    MapCommand(IDC_DESIGN, BN_CLICKED, [this] { OnDesign(); });
}

void COENB4100ShortDlg::InitForLoadCase(CLoadCase* loadCase, int member)
{
    CWaitCursor wait;
    m_binding = SOENB4100Binding::ForLoadCase(loadCase, member);
    (void)m_binding.Input();
}

void COENB4100ShortDlg::InitForLCGroup(CLCGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SOENB4100Binding::ForLoadCaseGroup(group, member);
    (void)m_binding.Input();
}

void COENB4100ShortDlg::InitForSPGroup(CSPGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SOENB4100Binding::ForSPGroup(group, member);
    (void)m_binding.Input();
}

bool COENB4100ShortDlg::HasMemberResult() const
{
    return m_binding.IsBound() && (m_binding.MemberR1() || m_binding.SPMemberR1());
}

int COENB4100ShortDlg::MemberKind() const
{
    return m_binding.Member()->GetStartCrossSection()->GetKind();
}

double COENB4100ShortDlg::MemberLength() const
{
    return m_binding.Member()->GetLength();
}

void COENB4100ShortDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_DoubleReq(pDX, IDC_AREA_RATIO_1, m_dAreaRatio1);
    DDV_AboveUpTo(pDX, m_dAreaRatio1, 0.0, 1.0);
    DDX_DoubleReq(pDX, IDC_AREA_RATIO_2, m_dAreaRatio2);
    DDV_AboveUpTo(pDX, m_dAreaRatio2, 0.0, 1.0);
    DDX_DoubleReq(pDX, IDC_RESTRAINT, m_dRestraint);
    DDV_Above(pDX, m_dRestraint, 0.0);
    DDX_DoubleReq(pDX, IDC_MODULUS_RATIO_1, m_dModulusRatio1);
    DDV_AboveUpTo(pDX, m_dModulusRatio1, 0.0, 1.0);
    DDX_DoubleReq(pDX, IDC_MODULUS_RATIO_2, m_dModulusRatio2);
    DDV_AboveUpTo(pDX, m_dModulusRatio2, 0.0, 1.0);
    DDX_DoubleReq(pDX, IDC_BETA_Y, m_dBetaY);
    DDV_Above(pDX, m_dBetaY, 0.0);
    DDX_DoubleReq(pDX, IDC_BETA_Z, m_dBetaZ);
    DDV_Above(pDX, m_dBetaZ, 0.0);
    DDX_DoubleReq(pDX, IDC_LK_Y, m_dLkY);
    DDV_Above(pDX, m_dLkY, 0.0);
    DDX_DoubleReq(pDX, IDC_LK_Z, m_dLkZ);
    DDV_Above(pDX, m_dLkZ, 0.0);
    DDX_CBString(pDX, IDC_DEFLECTION, m_strDeflection);
    DDX_DoubleReq(pDX, IDC_BETA_L, m_dBetaL);
    DDV_Above(pDX, m_dBetaL, 0.0);
    DDX_DoubleReq(pDX, IDC_MZ, m_dMz);
    DDX_DoubleReq(pDX, IDC_REF_LENGTH, m_dRefLength);
    DDV_Above(pDX, m_dRefLength, 0.0);
    DDX_DoubleReq(pDX, IDC_LOAD_SAFETY, m_dLoadSafety);
    DDV_Above(pDX, m_dLoadSafety, 0.0);
}

BOOL COENB4100ShortDlg::OnInitDialog()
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
    if (CComboBox* c = Combo(*this, IDC_DEFLECTION))
        for (const char* item : kDeflectionItems)
            c->AddString(CString(item));
    if (!m_binding.IsBound())
        return TRUE;
    const COENB4100MProp* in = m_binding.Input();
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

BOOL COENB4100ShortDlg::OnSetActive()
{
    Recalculate();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    if (auto* sheet = dynamic_cast<CDesignPropSheet*>(GetSheet()))
        sheet->PageActivated();
    return shown;
}

void COENB4100ShortDlg::OnOK()
{
    OnDesign();
    CPropertyPage::OnOK();
}

void COENB4100ShortDlg::Recalculate()
{
    if (!m_binding.IsBound())
        return;
    {
        CWaitCursor wait;
        (void)m_binding.Result();
    }
    const COENB4100MProp* in = m_binding.Input();
    m_dAreaRatio1 = in->GetAreaRatio1();
    m_dAreaRatio2 = in->GetAreaRatio2();
    m_dBetaY = in->GetBucklingCoeffY();
    m_dBetaZ = in->GetBucklingCoeffZ();
    m_dRestraint = in->GetRestraintDistance();
    m_dMz = in->GetTransverseMoment();
    m_dModulusRatio1 = in->GetSectionModulusRatio1();
    m_dModulusRatio2 = in->GetSectionModulusRatio2();
    m_dBetaL = in->GetRefLengthRatio();
    m_dLoadSafety = in->GetLoadSafety();
    const double n = in->GetDeflectionLimit();
    m_strDeflection.Format("%.2f", n);
    if (const int row = OenDeflectionRow(n); row >= 0)
    {
        m_strDeflection = kDeflectionItems[row];
        if (CComboBox* c = Combo(*this, IDC_DEFLECTION))
            c->SetCurSel(row);
    }
    WriteShortProtocol();
}

void COENB4100ShortDlg::RecalculateAndShow()
{
    Recalculate();
    if (IsCreated())
        UpdateData(FALSE);
}

void COENB4100ShortDlg::WriteShortProtocol()
{
    auto* edit = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_PROTOCOL));
    if (!edit || !m_binding.IsBound())
        return;
    edit->SetRedraw(FALSE);
    CRichEditRtfSink sink(*edit);
    COENB4100Protocol protocol;
    const CString name = m_binding.OwnerName();
    if (m_binding.IsLoadCase())
        protocol.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), m_binding.Result(),
                                            m_binding.Input(), sink);
    else
        protocol.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), m_binding.Result(),
                                         m_binding.Input(), sink);
    edit->SetRedraw(TRUE);
    edit->Invalidate();
}

void COENB4100ShortDlg::ShowSectionPicture()
{
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_PICTURE)))
    {
        CRect rc;
        picture->GetWindowRect(&rc);
        picture->SetPixmap(DrawDesignSectionPicture(cs->GetKind(), cs->GetAngle(), std::min(rc.Width(), rc.Height())));
    }
}

// --- input handlers --------------------------------------------------------------------------

void COENB4100ShortDlg::OnValue(const std::function<double()>& value,
                                const std::function<double(const COENB4100MProp&)>& stored,
                                const std::function<void(COENB4100MProp&, double)>& store,
                                const std::function<void(double)>& derived)
{
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    COENB4100MProp* in = m_binding.Input();
    const double v = value();
    if (v == stored(*in))
        return;
    store(*in, v);
    if (derived)
        derived(v);
    RecalculateAndShow();
}

void COENB4100ShortDlg::OnDeflectionList()
{
    CComboBox* c = Combo(*this, IDC_DEFLECTION);
    if (!m_binding.IsBound() || !c || !UpdateData(TRUE))
        return;
    const int row = c->GetCurSel();
    if (row < 0 || row >= static_cast<int>(kOenDeflectionLimits.size()))
        return;
    const double n = kOenDeflectionLimits[static_cast<std::size_t>(row)];
    COENB4100MProp* in = m_binding.Input();
    if (n == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(n);
    in->SetSlsFromMember(false);
    RecalculateAndShow();
}

void COENB4100ShortDlg::OnDeflectionEdit()
{
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    double n = 0.0;
    if (!ParseDeflectionLimit(m_strDeflection, n))
    {
        AfxMessageBox(IDS_POSITIVE_NUMBER, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* w = GetDlgItem(IDC_DEFLECTION))
            w->SetFocus();
        return;
    }
    COENB4100MProp* in = m_binding.Input();
    if (n == in->GetDeflectionLimit())
        return;
    in->SetDeflectionLimit(n);
    in->SetSlsFromMember(false);
    if (const int row = OenDeflectionRow(n); row >= 0)
        if (CComboBox* c = Combo(*this, IDC_DEFLECTION))
            c->SetCurSel(row);
    // The box keeps the text as typed.
    Recalculate();
}

void COENB4100ShortDlg::OnDesign()
{
    if (!UpdateData(TRUE))
        return;
    RecalculateAndShow();
}

// --- profiles ----------------------------------------------------------------------------------

void COENB4100ShortDlg::FillGroupList()
{
    if (CComboBox* groups = Combo(*this, IDC_GROUP))
        FillProfileGroupBox(*groups, m_db, MemberKind(), m_strGroup);
    FillNameList();
}

void COENB4100ShortDlg::FillNameList()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (names && groups)
        FillProfileNameBox(*names, *groups, m_db, MemberKind(), m_strGroup, m_strName);
}

bool COENB4100ShortDlg::SetProfileById(int id, int kind)
{
    SSectionRecord record;
    const double angle = m_binding.Member()->GetStartCrossSection()->GetAngle();
    if (!ReadProfileRecord(m_db, id, kind, angle, record))
        return false;
    ApplySectionToMember(*m_binding.system, m_binding.member, record, m_defaults);
    return true;
}

bool COENB4100ShortDlg::SetProfile(const CString& profileClass, const CString& profileName, int kind)
{
    // The user's own profiles have negative ids: only the look-up tells
    // whether the catalogue knows the profile.
    bool found = false;
    int id = 0;
    try
    {
        id = m_db.FindProfile(profileClass.GetString(), profileName.GetString());
        found = true;
    }
    catch (...)
    {
    }
    if (found && SetProfileById(id, kind))
        return true;
    AfxMessageBox(IDS_PROFILE_UNUSABLE, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void COENB4100ShortDlg::OnGroupChange()
{
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!m_binding.IsBound() || !groups || groups->GetCurSel() < 0)
        return;
    const int kind = MemberKind();
    m_strGroup = groups->GetLBText(groups->GetCurSel());
    FillNameList();
    SetProfile(m_strGroup, m_strName, kind);
    ShowSectionPicture();
    RecalculateAndShow();
}

void COENB4100ShortDlg::OnNameChange()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!m_binding.IsBound() || !names || names->GetCurSel() < 0)
        return;
    const int kind = MemberKind();
    m_strName = names->GetLBText(names->GetCurSel());
    if (groups && groups->GetCurSel() >= 0)
        m_strGroup = groups->GetLBText(groups->GetCurSel());
    SetProfile(m_strGroup, m_strName, kind);
    ShowSectionPicture();
    RecalculateAndShow();
}

void COENB4100ShortDlg::OnSpin(int listId, int delta)
{
    CComboBox* list = Combo(*this, listId);
    if (!list || !StepComboSelection(*list, delta))
        return;
    if (listId == IDC_GROUP)
        OnGroupChange();
    else
        OnNameChange();
}

void COENB4100ShortDlg::OnOptimise()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    if (!m_binding.IsBound() || !names || names->GetCount() == 0)
        return;
    CWaitCursor wait;
    const int kind = MemberKind();
    const EProfileSearch search = ProfileSearchOf(m_strGroup, kind);
    if (search == EProfileSearch::None)
        return;
    // The profiles of the list, in its order, with their areas.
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
        // A catalogue that cannot be read tries nothing.
        return;
    }

    // The member as it was: restored when no profile of the group fits.
    const SMemberRecord before = ReadMemberRecord(*m_binding.Member());
    std::map<int, SProfileTrial> outcome;
    int lastApplied = -1;
    // A trial designs the member without rewriting the page; the page is
    // refreshed once for the profile that stays.
    const ProfileTrialFn trial = [&](int i) {
        SProfileTrial t;
        if (!SetProfileById(ids[static_cast<std::size_t>(i)], kind))
            return t;
        lastApplied = i;
        t.applied = true;
        (void)m_binding.Input();
        if (const IQOENB4100MR1* r = m_binding.Result())
        {
            t.status = r->GetStatus();
            t.utilisation = r->GetMaxUtilisation();
        }
        outcome[i] = t;
        return t;
    };
    int chosen = -1;
    if (search == EProfileSearch::Full)
        chosen = SearchLightestAdequate(areas, trial);
    else
    {
        SProfileTrial now;
        now.applied = true;
        if (const IQOENB4100MR1* r = m_binding.Result())
        {
            now.status = r->GetStatus();
            now.utilisation = r->GetMaxUtilisation();
        }
        outcome[std::max(names->GetCurSel(), 0)] = now;
        chosen = StepToAdequate(names->GetCount(), std::max(names->GetCurSel(), 0), now, trial);
    }
    const auto found = outcome.find(chosen);
    if (chosen < 0 || found == outcome.end() || !found->second.Adequate())
    {
        // Nothing of the group passes: the member keeps its section.
        SMemberDefaults scratch;
        ApplyMemberRecord(*m_binding.system, m_binding.member, before, scratch, m_defaults);
        ShowSectionPicture();
        RecalculateAndShow();
        AfxMessageBox(IDS_NO_PROFILE_FITS, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (chosen != lastApplied)
        trial(chosen);
    names->SetCurSel(chosen);
    m_strName = names->GetLBText(chosen);
    ShowSectionPicture();
    RecalculateAndShow();
}
