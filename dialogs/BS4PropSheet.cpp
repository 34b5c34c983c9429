#include "dialogs/BS4PropSheet.h"

#include "design/oenb4100/BS4Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "dialogs/SectionPictures.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/BS4MProp.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"
#include "results/SPGroupR1.h"

#include <QPixmap>

#include <algorithm>

namespace
{
constexpr UINT IDS_PROFILE_UNUSABLE = 3990;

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

template <class Owner>
SBS4Binding Bind(Owner* owner, int member)
{
    SBS4Binding b;
    b.system = owner ? dynamic_cast<CSystem*>(owner->GetSystem()) : nullptr;
    b.member = member;
    return b;
}
} // namespace

// --- binding ---------------------------------------------------------------------------------

SBS4Binding SBS4Binding::ForLoadCase(CLoadCase* loadCase, int member)
{
    SBS4Binding b = Bind(loadCase, member);
    b.loadCase = loadCase;
    return b;
}

SBS4Binding SBS4Binding::ForLoadCaseGroup(CLCGroup* group, int member)
{
    SBS4Binding b = Bind(group, member);
    b.lcGroup = group;
    return b;
}

SBS4Binding SBS4Binding::ForSPGroup(CSPGroup* group, int member)
{
    SBS4Binding b = Bind(group, member);
    b.spGroup = group;
    return b;
}

int SBS4Binding::ResultStatus() const
{
    if (loadCase)
        return loadCase->GetR1(1.0)->GetStatus();
    if (lcGroup)
        return lcGroup->GetR1()->GetStatus();
    if (spGroup)
        return spGroup->GetR1()->GetStatus();
    return -1;
}

CMember* SBS4Binding::Member() const
{
    return IsBound() ? system->GetMemberAt(member) : nullptr;
}

IQMemberR1* SBS4Binding::MemberR1() const
{
    return loadCase ? loadCase->GetR1(1.0)->GetMemberR1(member) : nullptr;
}

IQSPMemberR1* SBS4Binding::SPMemberR1() const
{
    if (lcGroup)
        return lcGroup->GetR1()->GetSPMemberR1(member);
    if (spGroup)
        return spGroup->GetR1()->GetSPMemberR1(member);
    return nullptr;
}

CBS4MProp* SBS4Binding::Input() const
{
    CMember* m = Member();
    return m ? &m->GetBS4MPropObj() : nullptr;
}

const IQBS4MR1* SBS4Binding::Result() const
{
    if (loadCase)
        return loadCase->GetBS4MR1(member);
    if (lcGroup)
        return lcGroup->GetBS4MR1(member);
    if (spGroup)
        return spGroup->GetBS4MR1(member);
    return nullptr;
}

CString SBS4Binding::OwnerName() const
{
    if (loadCase)
        return loadCase->GetName();
    const CString* name = lcGroup ? lcGroup->GetName() : spGroup ? spGroup->GetName() : nullptr;
    return name ? *name : CString();
}

// --- input page -----------------------------------------------------------------------------

CBS4ShortDlg::CBS4ShortDlg() : CPropertyPage(IDD)
{
    MapCommand(IDC_DESIGN, BN_CLICKED, [this] { OnDesign(); });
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
}

void CBS4ShortDlg::InitForLoadCase(CLoadCase* loadCase, int member)
{
    CWaitCursor wait;
    m_binding = SBS4Binding::ForLoadCase(loadCase, member);
}

void CBS4ShortDlg::InitForLCGroup(CLCGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SBS4Binding::ForLoadCaseGroup(group, member);
}

void CBS4ShortDlg::InitForSPGroup(CSPGroup* group, int member)
{
    CWaitCursor wait;
    m_binding = SBS4Binding::ForSPGroup(group, member);
}

bool CBS4ShortDlg::HasMemberResult() const
{
    return m_binding.IsBound() && (m_binding.MemberR1() || m_binding.SPMemberR1());
}

int CBS4ShortDlg::MemberKind() const
{
    return m_binding.Member()->GetStartCrossSection()->GetKind();
}

void CBS4ShortDlg::DoDataExchange(CDataExchange* pDX)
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

BOOL CBS4ShortDlg::OnInitDialog()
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
    // The module designs nothing, so there is nothing to optimise for.
    if (CWnd* opti = GetDlgItem(IDC_OPTI))
        opti->EnableWindow(FALSE);
    if (CComboBox* c = Combo(*this, IDC_DEFLECTION))
        for (const char* item : kDeflectionItems)
            c->AddString(CString(item));
    if (!m_binding.IsBound())
        return TRUE;
    ShowSectionPicture();
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    m_strGroup = cs->GetProfileClass();
    m_strName = cs->GetProfileName();
    FillGroupList();
    return TRUE;
}

BOOL CBS4ShortDlg::OnSetActive()
{
    Recalculate();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    if (auto* sheet = dynamic_cast<CDesignPropSheet*>(GetSheet()))
        sheet->PageActivated();
    return shown;
}

void CBS4ShortDlg::OnOK()
{
    OnDesign();
    CPropertyPage::OnOK();
}

void CBS4ShortDlg::Recalculate()
{
    if (!m_binding.IsBound())
        return;
    CWaitCursor wait;
    const IQBS4MR1* result = m_binding.Result();
    auto* edit = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_PROTOCOL));
    if (!edit)
        return;
    CRichEditRtfSink sink(*edit);
    CBS4Utility utility;
    const CString name = m_binding.OwnerName();
    if (m_binding.IsLoadCase())
        utility.WriteShortLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result,
                                           m_binding.Input(), sink);
    else
        utility.WriteShortGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, m_binding.Input(),
                                        sink);
}

void CBS4ShortDlg::OnDesign()
{
    if (!UpdateData(TRUE))
        return;
    Recalculate();
    UpdateData(FALSE);
}

void CBS4ShortDlg::ShowSectionPicture()
{
    const CCrossSection* cs = m_binding.Member()->GetStartCrossSection();
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_PICTURE)))
    {
        CRect rc;
        picture->GetWindowRect(&rc);
        picture->SetPixmap(DrawDesignSectionPicture(cs->GetKind(), cs->GetAngle(), std::min(rc.Width(), rc.Height())));
    }
}

void CBS4ShortDlg::FillGroupList()
{
    if (CComboBox* groups = Combo(*this, IDC_GROUP))
        FillProfileGroupBox(*groups, m_db, MemberKind(), m_strGroup);
    FillNameList();
}

void CBS4ShortDlg::FillNameList()
{
    CComboBox* names = Combo(*this, IDC_NAME);
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (names && groups)
        FillProfileNameBox(*names, *groups, m_db, MemberKind(), m_strGroup, m_strName);
}

bool CBS4ShortDlg::SetProfile(const CString& profileClass, const CString& profileName, int kind)
{
    SSectionRecord record;
    bool read = false;
    try
    {
        const int id = m_db.FindProfile(profileClass.GetString(), profileName.GetString());
        const double angle = m_binding.Member()->GetStartCrossSection()->GetAngle();
        read = ReadProfileRecord(m_db, id, kind, angle, record);
    }
    catch (...)
    {
        read = false;
    }
    if (!read)
    {
        AfxMessageBox(IDS_PROFILE_UNUSABLE, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    ApplySectionToMember(*m_binding.system, m_binding.member, record, m_defaults);
    return true;
}

void CBS4ShortDlg::OnGroupChange()
{
    CComboBox* groups = Combo(*this, IDC_GROUP);
    if (!m_binding.IsBound() || !groups || groups->GetCurSel() < 0)
        return;
    const int kind = MemberKind();
    m_strGroup = groups->GetLBText(groups->GetCurSel());
    FillNameList();
    SetProfile(m_strGroup, m_strName, kind);
    ShowSectionPicture();
    Recalculate();
    UpdateData(FALSE);
}

void CBS4ShortDlg::OnNameChange()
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
    Recalculate();
    UpdateData(FALSE);
}

void CBS4ShortDlg::OnSpin(int listId, int delta)
{
    CComboBox* list = Combo(*this, listId);
    if (!list || !StepComboSelection(*list, delta))
        return;
    if (listId == IDC_GROUP)
        OnGroupChange();
    else
        OnNameChange();
}

// --- result page ----------------------------------------------------------------------------

CBS4ResultDlg::CBS4ResultDlg() : CDesignResultPage(IDD, IDC_PROTOCOL, IDC_SAVE)
{
}

void CBS4ResultDlg::InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    m_binding = SBS4Binding::ForLoadCase(loadCase, member);
    SetDocument(document);
}

void CBS4ResultDlg::InitForLCGroup(CLCGroup* group, int member, CTKDoc* document)
{
    m_binding = SBS4Binding::ForLoadCaseGroup(group, member);
    SetDocument(document);
}

void CBS4ResultDlg::InitForSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    m_binding = SBS4Binding::ForSPGroup(group, member);
    SetDocument(document);
}

void CBS4ResultDlg::WriteProtocolTo(IQRtfSink& sink)
{
    if (!m_binding.IsBound())
        return;
    CBS4Utility utility;
    const CString name = m_binding.OwnerName();
    const IQBS4MR1* result = m_binding.Result();
    if (m_binding.IsLoadCase())
        utility.WriteLoadCaseProtocol(name, m_binding.Member(), m_binding.MemberR1(), result, m_binding.Input(), sink);
    else
        utility.WriteGroupProtocol(name, m_binding.Member(), m_binding.SPMemberR1(), result, m_binding.Input(), sink);
}

CString CBS4ResultDlg::MemberName() const
{
    const CMember* member = m_binding.Member();
    return member ? member->GetName() : CString();
}

// --- sheet ------------------------------------------------------------------------------------

CBS4PropSheet::CBS4PropSheet(const CString& caption, CWnd* parent, UINT selectPage)
    : CDesignPropSheet(caption, parent, selectPage)
{
    AddPage(&m_short);
    AddPage(&m_result);
}

void CBS4PropSheet::InitForLoadCase(CLoadCase* loadCase, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!loadCase || SBS4Binding::ForLoadCase(loadCase, member).ResultStatus() != 0)
        return;
    m_short.InitForLoadCase(loadCase, member);
    m_result.InitForLoadCase(loadCase, member, document);
}

void CBS4PropSheet::InitForLCGroup(CLCGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SBS4Binding::ForLoadCaseGroup(group, member).ResultStatus() != 0)
        return;
    m_short.InitForLCGroup(group, member);
    m_result.InitForLCGroup(group, member, document);
}

void CBS4PropSheet::InitForSPGroup(CSPGroup* group, int member, CTKDoc* document)
{
    CWaitCursor wait;
    if (!group || SBS4Binding::ForSPGroup(group, member).ResultStatus() != 0)
        return;
    m_short.InitForSPGroup(group, member);
    m_result.InitForSPGroup(group, member, document);
}

INT_PTR CBS4PropSheet::DoModal()
{
    if (!HasResults())
        return 3;
    return CDesignPropSheet::DoModal();
}

UINT CBS4PropSheet::DefaultButtonOf(int page) const
{
    // Each page's own default button: "Bemessen" on the input page, "Speichern"
    // on the result page.
    return page == 0 ? static_cast<UINT>(CBS4ShortDlg::IDC_DESIGN) : page == 1 ? 1209u : 0u;
}
