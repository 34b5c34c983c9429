/*
 * Holds the shared part of a design input page: parsing a deflection limit, mapping a load-point
 * height, the profile group and name combos filled from the profile database, and profile
 * optimisation. The page works on the member and owner that DesignBinding() returns. Choosing or
 * stepping a profile applies the catalogue section to that member through ApplyProfileByName, then
 * redraws the picture and recalculates. Differences between standards come from the copy of
 * SProfileChoiceRules in m_rules. OnInitDialog must open the database before any list is filled.
 */
#include "dialogs/DesignInputPage.h"

#include "database/TkDatabaseExc.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/ProtocolRichEdit.h"
#include "dialogs/SectionPictures.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "numerics/Compare.h"
#include "platform/ui/Controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

// Accepts a decimal comma, leading spaces, and trailing text after a space. " 300,5 mm" gives
// 300.5, while "300x", "abc", "0", "-5" or "inf" are refused and leave `value` unchanged.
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
    // Text after the number is allowed only when a space separates it, so a unit may follow.
    if (end != last && *end != ' ')
        return false;
    if (!std::isfinite(v) || !(v > 0.0))
        return false;
    value = v;
    return true;
}

// Returns 2 when z equals h/2, 0 when it equals -h/2, 1 when it is near zero, and -1 otherwise.
// With h = 0.3: z = 0.15 gives 2, z = -0.15 gives 0, z = 0 gives 1 and z = 0.1 gives -1. A height
// that is not positive, or a z that is not finite, also gives -1.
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

CDesignInputPage::CDesignInputPage(UINT templateId, const SProfileChoiceRules& rules)
    : CPropertyPage(templateId), m_rules(rules)
{
    MapCommand(IDC_GROUP, CBN_SELCHANGE, [this] { OnGroupChanged(); });
    MapCommand(IDC_NAME, CBN_SELCHANGE, [this] { OnNameChanged(); });
    // Each spin steps its combo by iDelta and then answers m_rules.spinAnswer; a nonzero answer
    // stops the up-down control from changing its own position.
    MapNotify(IDC_GROUP_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnStep(IDC_GROUP, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = m_rules.spinAnswer;
    });
    MapNotify(IDC_NAME_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) {
        OnStep(IDC_NAME, reinterpret_cast<NMUPDOWN*>(h)->iDelta);
        *r = m_rules.spinAnswer;
    });
}

BOOL CDesignInputPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    try
    {
        m_db.OpenDatabase();
    }
    catch (...)
    {
        // If the database cannot be opened, the dialog ends with code 3 and no list is set up.
        EndDialog(3);
        return TRUE;
    }
    InitLists();
    // An unbound page keeps empty lists, because everything below reads the member.
    if (!DesignBinding().IsBound())
        return TRUE;
    InitFromInput();
    ShowSectionPicture();
    // Group and name start from the member's start cross-section, so the combos select the profile
    // the member has now.
    const CCrossSection* cs = DesignBinding().Member()->GetStartCrossSection();
    m_strGroup = cs->GetProfileClass();
    m_strName = cs->GetProfileName();
    FillGroupList();
    return TRUE;
}

BOOL CDesignInputPage::OnSetActive()
{
    // Recalculating before the base shows the page lets UpdateData(FALSE) display results that
    // reflect changes made on other pages.
    Recalculate();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    TellSheetActive();
    return shown;
}

void CDesignInputPage::TellSheetActive()
{
    CDesignPropSheet::PageShown(*this);
}

void CDesignInputPage::WriteShortProtocolInto(int id, const std::function<void(IQRtfSink&)>& write)
{
    auto* edit = static_cast<CRichEditCtrl*>(GetDlgItem(id));
    if (!edit || !DesignBinding().IsBound())
        return;
    // Redraw stays off while the sink writes. The sink's scope ends before redraw is switched back
    // on and the control is invalidated.
    edit->SetRedraw(FALSE);
    {
        CRichEditRtfSink sink(*edit);
        write(sink);
    }
    edit->SetRedraw(TRUE);
    edit->Invalidate();
}

void CDesignInputPage::Refuse(UINT id, int focus)
{
    AfxMessageBox(id, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* w = GetDlgItem(focus))
        w->SetFocus();
}

void CDesignInputPage::ShowByKind(std::initializer_list<int> iOnly, std::initializer_list<int> otherOnly)
{
    // Kind 0 shows only the iOnly controls; any other kind shows only the otherOnly ones.
    const bool isI = MemberKind() == 0;
    for (int id : otherOnly)
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(isI ? SW_HIDE : SW_SHOW);
    for (int id : iOnly)
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(isI ? SW_SHOW : SW_HIDE);
}

int CDesignInputPage::ComboSelection(const CComboBox& box)
{
    return box.GetCurSel();
}

CString CDesignInputPage::ComboText(const CComboBox& box, int index)
{
    return box.GetLBText(index);
}

double CDesignInputPage::NotANumber()
{
    return std::nan("");
}

void CDesignInputPage::RecalculateAndShow()
{
    Recalculate();
    // Recalculate can run before the window exists, so the fields are written only once it does.
    if (IsCreated())
        UpdateData(FALSE);
}

void CDesignInputPage::Calculate()
{
    // An invalid field stops the read, and the results stay as they were.
    if (!UpdateData(TRUE))
        return;
    RecalculateAndShow();
}

void CDesignInputPage::ProfileChanged(bool /*group*/)
{
    ShowSectionPicture();
    RecalculateAndShow();
}

int CDesignInputPage::MemberKind() const
{
    return DesignBinding().Member()->GetStartCrossSection()->GetKind();
}

double CDesignInputPage::MemberLength() const
{
    return DesignBinding().Member()->GetLength();
}

double CDesignInputPage::SectionHeight() const
{
    const CCrossSection* cs = DesignBinding().Member()->GetStartCrossSection();
    return cs->HasH() ? cs->GetH() : 0.0;
}

CComboBox* CDesignInputPage::Combo(int id) const
{
    return static_cast<CComboBox*>(GetDlgItem(id));
}

void CDesignInputPage::AddComboItems(int id, std::initializer_list<const char*> items)
{
    if (CComboBox* c = Combo(id))
        for (const char* item : items)
            c->AddString(CString(item));
}

void CDesignInputPage::DrawSectionPicture(int id)
{
    const CCrossSection* cs = DesignBinding().Member()->GetStartCrossSection();
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(id)))
    {
        CRect rc;
        picture->GetWindowRect(&rc);
        picture->SetPixmap(DrawDesignSectionPicture(cs->GetKind(), cs->GetAngle(), std::min(rc.Width(), rc.Height())));
    }
}

// --- profile choice ----------------------------------------------------------------------------

int CDesignInputPage::SelectionOf(const CComboBox& box, const CString& text) const
{
    // Tries an exact match first, then, with prefixMatch, the first item that begins with the
    // text, and otherwise index 0. "HEB 2" selects "HEB 200" only with prefixMatch. Index 0 is
    // returned even for an empty combo, so callers check the count before reading text.
    int sel = box.FindStringExact(-1, text);
    if (sel < 0 && m_rules.prefixMatch)
        sel = box.FindString(-1, text);
    return sel < 0 ? 0 : sel;
}

void CDesignInputPage::FillGroupList()
{
    CComboBox* groups = Combo(IDC_GROUP);
    if (!groups)
        return;
    groups->ResetContent();
    try
    {
        // A database error part way through keeps the groups read so far; only groups that
        // OffersProfileGroup accepts are listed.
        for (const CString& g : ProfileGroupsOfKind(m_db, MemberKind()))
            if (OffersProfileGroup(g))
                groups->AddString(g);
    }
    catch (...)
    {
        // What was read is listed.
    }
    groups->SetCurSel(SelectionOf(*groups, m_strGroup));
    // Unless namesOfStoredGroup is set, m_strGroup follows the combo. When the stored group is not
    // listed, the names then come from the group at index 0.
    if (!m_rules.namesOfStoredGroup && groups->GetCount() > 0)
        m_strGroup = groups->GetLBText(std::max(groups->GetCurSel(), 0));
    FillNameList();
}

void CDesignInputPage::FillNameList()
{
    CComboBox* names = Combo(IDC_NAME);
    CComboBox* groups = Combo(IDC_GROUP);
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
    // The profile itself, not one whose name it begins.
    const int sel = SelectionOf(*names, m_strName);
    names->SetCurSel(sel);
    // Both strings are rewritten to what the combos show, so a name missing from the list becomes
    // the selected fallback.
    if (names->GetCount() > 0)
        m_strName = names->GetLBText(sel);
    if (groups->GetCount() > 0)
        m_strGroup = groups->GetLBText(std::max(groups->GetCurSel(), 0));
}

bool CDesignInputPage::ApplyProfileRecord(int id, int kind)
{
    const SDesignBinding& bound = DesignBinding();
    SSectionRecord record;
    // The new section keeps the angle of the member's start section. A record that cannot be read
    // leaves the member unchanged and returns false.
    if (!ReadProfileRecord(m_db, id, kind, bound.Member()->GetStartCrossSection()->GetAngle(), record,
                           m_rules.thicknesses))
        return false;
    ApplySectionToMember(*bound.system, bound.member, record, m_defaults);
    return true;
}

bool CDesignInputPage::ApplyProfileById(int id)
{
    // With refuseOwnProfiles, an id of zero or below is refused before the database is asked
    // anything.
    if (m_rules.refuseOwnProfiles && id <= 0)
        return false;
    int kind = MemberKind();
    // kindFromCatalogue takes the kind from the database instead of the member; a database error
    // refuses the profile.
    if (m_rules.kindFromCatalogue)
    {
        try
        {
            kind = m_db.GetProfileType(id);
        }
        catch (const CTkDatabaseExc&)
        {
            return false;
        }
    }
    return ApplyProfileRecord(id, kind);
}

bool CDesignInputPage::ApplyProfileByName(const CString& group, const CString& name)
{
    // The user's own profiles have negative ids: only the look-up tells
    // whether the catalogue knows the profile.
    bool found = false;
    int id = 0;
    try
    {
        id = m_db.FindProfile(group.GetString(), name.GetString());
        found = true;
    }
    catch (...)
    {
    }
    // A refused profile leaves the member as it is. The callers still run ProfileChanged, so the
    // page is refreshed for the unchanged member.
    if (found && ApplyProfileById(id))
        return true;
    if (m_rules.tellUnusable)
        AfxMessageBox(IDS_PROFILE_UNUSABLE, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CDesignInputPage::OnGroupChanged()
{
    CComboBox* groups = Combo(IDC_GROUP);
    if (!DesignBinding().IsBound() || !groups || groups->GetCurSel() < 0)
        return;
    m_strGroup = groups->GetLBText(groups->GetCurSel());
    // The name list is refilled before applying, so m_strName becomes the selected name of the new
    // group's list.
    FillNameList();
    ApplyProfileByName(m_strGroup, m_strName);
    ProfileChanged(true);
}

void CDesignInputPage::OnNameChanged()
{
    CComboBox* names = Combo(IDC_NAME);
    CComboBox* groups = Combo(IDC_GROUP);
    if (!DesignBinding().IsBound() || !names || names->GetCurSel() < 0)
        return;
    m_strName = names->GetLBText(names->GetCurSel());
    if (groups && groups->GetCurSel() >= 0)
        m_strGroup = groups->GetLBText(groups->GetCurSel());
    ApplyProfileByName(m_strGroup, m_strName);
    ProfileChanged(false);
}

void CDesignInputPage::OnStep(int listId, int delta)
{
    CComboBox* list = Combo(listId);
    if (!list || list->GetCount() == 0)
        return;
    // The index is clamped to the list: with 5 items, selection 4 and delta +1, it stays 4. Unless
    // stepAtEndApplies, that step does nothing; otherwise the same profile is applied again.
    const int index = std::clamp(list->GetCurSel() + delta, 0, list->GetCount() - 1);
    if (!m_rules.stepAtEndApplies && index == list->GetCurSel())
        return;
    list->SetCurSel(index);
    if (listId == IDC_GROUP)
        OnGroupChanged();
    else
        OnNameChanged();
}

void CDesignInputPage::OptimiseProfile(const std::function<bool(int id)>& apply, bool skipUnknown)
{
    CComboBox* names = Combo(IDC_NAME);
    if (!DesignBinding().IsBound() || !names || names->GetCount() == 0)
        return;
    CWaitCursor wait;
    const EProfileSearch search = ProfileSearchOf(m_strGroup, MemberKind());
    // Groups without a search are left alone, and the step search is not used when
    // optimiseTriesEvery is set.
    if (search == EProfileSearch::None || (search == EProfileSearch::Step && m_rules.optimiseTriesEvery))
        return;
    std::vector<CString> listed;
    for (int i = 0; i < names->GetCount(); ++i)
        listed.push_back(names->GetLBText(i));
    std::vector<SProfileEntry> entries;
    if (skipUnknown)
        entries = LookUpProfiles(m_db, m_strGroup, listed);
    else
    {
        // Every listed name must be found in the database, otherwise nothing is tried. An area
        // that cannot be read stays 0.0.
        try
        {
            for (const CString& name : listed)
            {
                SProfileEntry e{name, m_db.FindProfile(m_strGroup.GetString(), name.GetString()), 0.0};
                try
                {
                    e.area = m_db.GetProfileValue(e.id, "A");
                }
                catch (...)
                {
                }
                entries.push_back(e);
            }
        }
        catch (...)
        {
            // A catalogue that cannot be read tries nothing.
            return;
        }
    }

    const SDesignBinding& bound = DesignBinding();
    // The member as it was: given back when no profile of the group fits.
    const SMemberRecord before = ReadMemberRecord(*bound.Member());
    std::map<int, SProfileTrial> outcomes;
    int lastApplied = -1;
    // A trial designs the member without rewriting the page; the page is
    // refreshed once for the profile that stays.
    const ProfileTrialFn trial = [&](int i) {
        SProfileTrial t;
        if (!apply(entries[static_cast<std::size_t>(i)].id))
            return t;
        lastApplied = i;
        CompleteInput();
        t = DesignOutcome();
        t.applied = true;
        outcomes[i] = t;
        return t;
    };
    int chosen = -1;
    if (search == EProfileSearch::Full)
    {
        std::vector<double> areas;
        for (const SProfileEntry& e : entries)
            areas.push_back(e.area);
        chosen = m_rules.optimiseTriesEvery ? TryEveryByArea(areas, trial) : SearchLightestAdequate(areas, trial);
    }
    else
    {
        // The step search starts from the current selection, whose outcome is recorded without
        // applying it again.
        SProfileTrial now = DesignOutcome();
        now.applied = true;
        const int current = std::max(names->GetCurSel(), 0);
        outcomes[current] = now;
        chosen = StepToAdequate(names->GetCount(), current, now, trial);
    }
    if (m_rules.noFitMessage)
    {
        // Only recorded outcomes count, so a chosen index that was never applied counts as not
        // fitting.
        const auto found = outcomes.find(chosen);
        if (chosen < 0 || found == outcomes.end() || !found->second.Adequate())
        {
            // Nothing of the group passes: the member keeps its section.
            SMemberDefaults scratch;
            ApplyMemberRecord(*bound.system, bound.member, before, scratch, m_defaults);
            ShowSectionPicture();
            RecalculateAndShow();
            AfxMessageBox(m_rules.noFitMessage, MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    // The member holds the last profile tried, so the chosen one is applied again only if another
    // was tried after it. If profile 3 and then 5 were tried and 3 was chosen, 3 is applied again.
    if (chosen >= 0 && chosen != lastApplied)
        trial(chosen);
    // When every profile is tried, the name combo keeps its selection, and only the member and
    // results change.
    if (chosen >= 0 && !m_rules.optimiseTriesEvery)
    {
        names->SetCurSel(chosen);
        m_strName = names->GetLBText(chosen);
    }
    ShowSectionPicture();
    RecalculateAndShow();
}
