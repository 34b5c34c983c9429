// Editing the load organisation from the tree: new groups, load cases and
// entries, copy and paste, delete, properties, the source of axial forces of
// the linearised second-order analysis and the Eurocode 0 combinations.
// Every change lies between BeginEdit and one checkpoint;
// a command that changes nothing takes none.
//
// Groups are reached through their index or through the very object an entry
// refers to, never by name: names need not be unique in a stored file, and a
// name search would edit or show the wrong group.

#include "app/TKTreeView.h"

#include "dialogs/LoadOrgDlgs.h"
#include "dialogs/NodeStructureDlgs.h"
#include "document/TKDoc.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <vector>

namespace
{
// Message texts for the name checks and the notices below, taken from the string table through
// LoadResString when a message is shown.
constexpr UINT IDS_NO_NAME = 2716;
constexpr UINT IDS_INPUT_ERROR = 2717;
constexpr UINT IDS_GROUP_NAME_USED = 2756;
constexpr UINT IDS_LOAD_CASE_NAME_USED = 2757;
constexpr UINT IDS_ALL_LCGROUPS_INSERTED = 2759;
constexpr UINT IDS_INFORMATION = 2760;
constexpr UINT IDS_ALL_SPGROUPS_INSERTED = 2761;
constexpr UINT IDS_PSI_CHANGED = 61446;

// Group counts as int, so the loops and index checks below compare signed values: an index of -1
// is then simply out of range.
int LCGroupCount(const CSystem* s)
{
    return static_cast<int>(s->GetLCGroupCount());
}
int SPGroupCount(const CSystem* s)
{
    return static_cast<int>(s->GetSPGroupCount());
}

// "Kopie(n) von " and the name taken as it stands, for the first n that
// `used` does not refuse.
CString CopyName(const CString& source, const std::function<bool(const CString&)>& used)
{
    // Counts n up from 1 and returns the first name that `used` refuses to call taken. For a
    // source "A" whose copy "Kopie(1) von A" already exists, the loop returns "Kopie(2) von A".
    for (unsigned n = 1;; ++n)
    {
        CString name;
        name.Format("Kopie(%u) von ", n);
        name += source;
        if (!used(name))
            return name;
    }
}

// True when any load-case group of the structure carries exactly this name. Paste uses it together
// with IsSPGroupName, so a pasted group's name differs from every group of either kind.
bool IsLCGroupName(CSystem* s, const CString& name)
{
    for (int i = 0; i < LCGroupCount(s); ++i)
        if (*s->GetLCGroupAt(i)->GetName() == name)
            return true;
    return false;
}

bool IsSPGroupName(CSystem* s, const CString& name)
{
    for (int i = 0; i < SPGroupCount(s); ++i)
        if (*s->GetSPGroupAt(i)->GetName() == name)
            return true;
    return false;
}
} // namespace

// --- helpers ---------------------------------------------------------------------------

bool CTKTreeView::IsValid(const STreeInfo& info)
{
    // Commands store indices, not pointers, in the record, so after an undo or a deletion these
    // checks decide whether the indices still name an item. A record without a structure is never
    // valid.
    CSystem* s = info.system;
    if (!s)
        return false;
    switch (info.kind)
    {
    case kindSystem:
        return true;
    case kindLCGroup:
        return info.lcGroup >= 0 && info.lcGroup < LCGroupCount(s);
    case kindLoadCase:
        // A load case needs both its group index and its own index in range; the group is looked
        // up only after its index has passed.
        return info.lcGroup >= 0 && info.lcGroup < LCGroupCount(s) && info.loadCase >= 0 &&
               info.loadCase < s->GetLCGroupAt(info.lcGroup)->GetLoadCaseCount();
    case kindSPGroup:
        return info.spGroup >= 0 && info.spGroup < SPGroupCount(s);
    case kindSPGEntry:
        // Entries are valid only when their index is in range and the group they refer to is not
        // null, so callers may read the target group without checking it again.
        return info.spGroup >= 0 && info.spGroup < SPGroupCount(s) && info.spgEntry >= 0 &&
               info.spgEntry < s->GetSPGroupAt(info.spGroup)->GetSPGEntryCount() &&
               s->GetSPGroupAt(info.spGroup)->GetSPGEntryPtr(info.spgEntry)->GetSPGroupPtr();
    case kindLCGEntry:
        return info.spGroup >= 0 && info.spGroup < SPGroupCount(s) && info.lcgEntry >= 0 &&
               info.lcgEntry < s->GetSPGroupAt(info.spGroup)->GetLCGEntryCount() &&
               s->GetSPGroupAt(info.spGroup)->GetLCGEntryPtr(info.lcgEntry)->GetLCGroupPtr();
    default:
        return false;
    }
}

// Shows the given text in an error box titled with the input-error string; it returns only after
// the user closes the box.
void CTKTreeView::ShowInputError(UINT textId)
{
    GetUiServices().MessageBox(LoadResString(textId), LoadResString(IDS_INPUT_ERROR), MB_OK | MB_ICONERROR, 0);
}

// The LC loop skips index exceptLC and the SP loop skips exceptSP, so a group being renamed may
// keep its own name; -1 skips nothing. Every clash shows its own message and the checks go on, so
// several boxes may appear before the result is false.
bool CTKTreeView::CheckGroupName(CSystem* system, const CString& name, int exceptLC, int exceptSP)
{
    bool ok = true;
    for (int i = 0; i < LCGroupCount(system); ++i)
        if (i != exceptLC && *system->GetLCGroupAt(i)->GetName() == name)
        {
            ShowInputError(IDS_GROUP_NAME_USED);
            ok = false;
        }
    for (int i = 0; i < SPGroupCount(system); ++i)
        if (i != exceptSP && *system->GetSPGroupAt(i)->GetName() == name)
        {
            ShowInputError(IDS_GROUP_NAME_USED);
            ok = false;
        }
    if (name.IsEmpty())
    {
        ShowInputError(IDS_NO_NAME);
        ok = false;
    }
    return ok;
}

// Names need only be unique inside load-case group `group`; `except` skips the load case under
// edit, -1 for a new one. An empty name fails as well.
bool CTKTreeView::CheckLoadCaseName(CSystem* system, int group, const CString& name, int except)
{
    bool ok = true;
    const CLCGroup* g = system->GetLCGroupAt(group);
    for (int i = 0; i < g->GetLoadCaseCount(); ++i)
        if (i != except && g->GetLoadCase(i)->GetName() == name)
        {
            ShowInputError(IDS_LOAD_CASE_NAME_USED);
            ok = false;
        }
    if (name.IsEmpty())
    {
        ShowInputError(IDS_NO_NAME);
        ok = false;
    }
    return ok;
}

// Closes the undo step that BeginEdit opened; without a document nothing is recorded.
void CTKTreeView::Checkpoint()
{
    if (m_pDocument)
        m_pDocument->CheckpointUndo(TRUE);
}

void CTKTreeView::MapEditCommands()
{
    // Binds the menu and accelerator command ids to the handlers; the three ids in the loop share
    // one handler, which reads the kind of source from the current item, not from the id.
    MapCommand(32832, 0, [this] { OnNewLCGroup(); });
    MapCommand(32833, 0, [this] { OnNewSPGroup(); });
    MapCommand(32835, 0, [this] { OnNewLoadCase(); });
    MapCommand(32837, 0, [this] { OnNewLCGEntry(); });
    MapCommand(32838, 0, [this] { OnNewSPGEntry(); });
    MapCommand(57634, 0, [this] { OnEditCopy(); });
    MapCommand(57637, 0, [this] { OnEditPaste(); });
    MapCommand(32848, 0, [this] { OnDelete(); });
    MapCommand(32850, 0, [this] { OnProperties(); });
    for (UINT id : {32959u, 32960u, 32961u})
        MapCommand(id, 0, [this] { OnSetLinearisedNSource(); });
    MapCommand(33021, 0, [this] { ToggleDesignCombination(0); });
    MapCommand(33022, 0, [this] { ToggleDesignCombination(1); });
    MapCommand(33024, 0, [this] { ToggleDesignCombination(2); });
    MapCommand(33025, 0, [this] { ToggleDesignCombination(3); });
}

// --- new items ----------------------------------------------------------------------------

void CTKTreeView::OnNewLCGroup()
{
    // A new load-case group can only be added while the structure itself is the current item.
    if (m_current.kind != kindSystem || !m_current.system || !m_pDocument)
        return;
    CSystem* system = m_current.system;
    CLCG_PropDlg dlg;
    dlg.m_strName = CString();
    dlg.m_nKind = 0;
    dlg.m_nRule = 0;
    dlg.m_nKledIndex = 0;
    // A new group starts with all three combination factors at 1.0 and kind, rule and index 0.
    dlg.m_dPsi0 = dlg.m_dPsi1 = dlg.m_dPsi2 = 1.0;
    dlg.m_bReadOnly = false;
    // Cancel leaves without an edit; a refused name opens the dialog again. BeginEdit follows only
    // after the name has passed, so no undo step is opened for a cancelled dialog.
    do
    {
        if (dlg.DoModal() != IDOK)
            return;
    } while (!CheckGroupName(system, dlg.m_strName, -1, -1));
    m_pDocument->BeginEdit();
    // The dialog gives a list index, which KledStoredFromIndex turns into the value the group
    // stores; EditLCGroupProperties does the reverse with KledIndexFromStored.
    system->AddLCGroup(new CLCGroup(system, dlg.m_strName, dlg.m_nKind, dlg.m_nRule,
                                    KledStoredFromIndex(dlg.m_nKledIndex), dlg.m_dPsi0, dlg.m_dPsi1, dlg.m_dPsi2));
    Checkpoint();
}

void CTKTreeView::OnNewSPGroup()
{
    if (m_current.kind != kindSystem || !m_current.system || !m_pDocument)
        return;
    CSystem* system = m_current.system;
    CSPG_PropDlg dlg;
    dlg.m_nRule = 0;
    do
    {
        if (dlg.DoModal() != IDOK)
            return;
    } while (!CheckGroupName(system, dlg.m_strName, -1, -1));
    m_pDocument->BeginEdit();
    // Any rule other than 1 is stored as 0, so the group always holds rule 0 or 1.
    system->AddSPGroup(new CSPGroup(system, dlg.m_strName, dlg.m_nRule == 1 ? 1 : 0));
    Checkpoint();
}

void CTKTreeView::OnNewLoadCase()
{
    // Load cases are added only to a top-level load-case group; under a nested copy of the group
    // in the tree the command does nothing.
    if (m_current.kind != kindLCGroup || m_current.nested || !IsValid(m_current) || !m_pDocument)
        return;
    CSystem* system = m_current.system;
    CLCGroup* group = system->GetLCGroupAt(m_current.lcGroup);
    CLC_PropDlg dlg;
    dlg.m_dFactor = 1.0;
    dlg.m_nAlternating = 0;
    dlg.m_nSelfWeight = 0;
    dlg.m_bSelfWeightAllowed = true;
    dlg.m_strSelfWeightName = "Eigengewicht";
    // Alternating load cases are offered only in groups whose type is not 0.
    dlg.m_bAlternatingAllowed = group->GetType() != 0;
    do
    {
        if (dlg.DoModal() != IDOK)
            return;
    } while (!CheckLoadCaseName(system, m_current.lcGroup, dlg.m_strName, -1));
    m_pDocument->BeginEdit();
    group->AddLoadCase(
        new CLoadCase(system, group, dlg.m_strName, dlg.m_dFactor, dlg.m_nAlternating != 0, dlg.m_nSelfWeight != 0));
    Checkpoint();
}

void CTKTreeView::OnNewLCGEntry()
{
    // Entries are added only to a superposition group shown at top level, never to a nested one.
    if (m_current.kind != kindSPGroup || m_current.nested || !IsValid(m_current) || !m_pDocument)
        return;
    CSystem* system = m_current.system;
    CSPGroup* group = system->GetSPGroupAt(m_current.spGroup);
    CLCGE_PropDlg dlg;
    // Offers each load-case group not yet referred to by an entry of this group; the test compares
    // group objects, so two groups with the same name are told apart. m_items keeps each
    // candidate's index alongside its name.
    for (int i = 0; i < LCGroupCount(system); ++i)
    {
        CLCGroup* candidate = system->GetLCGroupAt(i);
        bool held = false;
        for (int e = 0; e < group->GetLCGEntryCount() && !held; ++e)
            held = group->GetLCGEntryPtr(e)->GetLCGroupPtr() == candidate;
        if (held)
            continue;
        dlg.m_names.push_back(*candidate->GetName());
        dlg.m_items.push_back(static_cast<DWORD_PTR>(i));
    }
    // When every load-case group is already held, the user is told so and no dialog opens.
    if (dlg.m_names.empty())
    {
        GetUiServices().MessageBox(LoadResString(IDS_ALL_LCGROUPS_INSERTED), LoadResString(IDS_INFORMATION),
                                   MB_OK | MB_ICONINFORMATION, 0);
        return;
    }
    dlg.m_dFactor1 = dlg.m_dFactor2 = 1.0;
    dlg.m_strName = dlg.m_names.front();
    dlg.m_bReadOnly = false;
    // Nothing is added when the dialog is cancelled or no list item is chosen.
    if (dlg.DoModal() != IDOK || dlg.m_nChosen < 0)
        return;
    const int chosen = static_cast<int>(dlg.m_chosenItem);
    // The chosen index is checked again against the current count before the group is fetched, so
    // an out-of-range value never reaches GetLCGroupAt.
    if (chosen < 0 || chosen >= LCGroupCount(system))
        return;
    m_pDocument->BeginEdit();
    group->AddLCGEntry(new CLCGEntry(group, dlg.m_dFactor1, dlg.m_dFactor2, system->GetLCGroupAt(chosen)));
    Checkpoint();
}

void CTKTreeView::OnNewSPGEntry()
{
    if (m_current.kind != kindSPGroup || m_current.nested || !IsValid(m_current) || !m_pDocument)
        return;
    CSystem* system = m_current.system;
    CSPGroup* group = system->GetSPGroupAt(m_current.spGroup);
    CSPGE_PropDlg dlg;
    // Only groups of a lower index: a group never holds itself or a later
    // one, so the nesting always ends.
    for (int i = 0; i < m_current.spGroup; ++i)
    {
        CSPGroup* candidate = system->GetSPGroupAt(i);
        bool held = false;
        for (int e = 0; e < group->GetSPGEntryCount() && !held; ++e)
            held = group->GetSPGEntryPtr(e)->GetSPGroupPtr() == candidate;
        // A stored file may nest groups against their order; a group that
        // holds this one is never offered.
        if (held || group->WouldCloseCycle(candidate))
            continue;
        dlg.m_names.push_back(*candidate->GetName());
        dlg.m_items.push_back(static_cast<DWORD_PTR>(i));
    }
    if (dlg.m_names.empty())
    {
        GetUiServices().MessageBox(LoadResString(IDS_ALL_SPGROUPS_INSERTED), LoadResString(IDS_INFORMATION),
                                   MB_OK | MB_ICONINFORMATION, 0);
        return;
    }
    dlg.m_dFactor = 1.0;
    dlg.m_strName = dlg.m_names.front();
    dlg.m_bReadOnly = false;
    if (dlg.DoModal() != IDOK || dlg.m_nChosen < 0)
        return;
    const int chosen = static_cast<int>(dlg.m_chosenItem);
    // Repeats the rule of the candidate list: only a group of lower index than the current one may
    // be added.
    if (chosen < 0 || chosen >= m_current.spGroup)
        return;
    m_pDocument->BeginEdit();
    group->AddSPGroup(dlg.m_dFactor, system->GetSPGroupAt(chosen));
    Checkpoint();
}

// --- copy, paste, delete --------------------------------------------------------------------

void CTKTreeView::OnEditCopy()
{
    // Copy only remembers the current record; nothing of the model is copied until paste.
    m_clipboard = m_current;
}

void CTKTreeView::OnEditPaste()
{
    // Paste works only within the structure the record was copied from, and only while the
    // document exists.
    const STreeInfo clip = m_clipboard;
    if (!clip.system || clip.system != m_current.system || !m_pDocument)
        return;
    // An undo may have removed what was copied: then there is nothing to
    // paste.
    if (!IsValid(clip) || !IsValid(m_current))
        return;
    CSystem* system = m_current.system;
    // A load case pasted onto a load-case group becomes a new load case of that group with factor,
    // alternating and self-weight taken from the source.
    if (m_current.kind == kindLCGroup && clip.kind == kindLoadCase)
    {
        CLCGroup* target = system->GetLCGroupAt(m_current.lcGroup);
        const CLoadCase* source = system->GetLCGroupAt(clip.lcGroup)->GetLoadCasePtr(clip.loadCase);
        // The copy's name must be unique only among the target group's load cases.
        const CString name = CopyName(source->GetName(), [target](const CString& n) {
            for (int i = 0; i < target->GetLoadCaseCount(); ++i)
                if (target->GetLoadCase(i)->GetName() == n)
                    return true;
            return false;
        });
        m_pDocument->BeginEdit();
        auto* lc = new CLoadCase(system, target, name, source->GetFactor(), source->IsAlternating(),
                                 source->IsSelfWeight());
        target->AddLoadCase(lc);
        // The loads are copied only after the new load case has been added to its group.
        system->CopyLoadsFrom2(*source, *lc);
        Checkpoint();
        return;
    }
    // Groups are pasted only onto the structure item; any other pairing of current item and
    // clipboard does nothing.
    if (m_current.kind != kindSystem)
        return;
    // The copy's name must differ from every load-case and every superposition group, matching the
    // rule of CheckGroupName.
    auto groupNameUsed = [system](const CString& n) { return IsLCGroupName(system, n) || IsSPGroupName(system, n); };
    if (clip.kind == kindLCGroup || clip.kind == kindLCGEntry)
    {
        // A copied load-case group entry pastes the group it refers to; the entry itself is not
        // duplicated.
        const CLCGroup* source =
            clip.kind == kindLCGroup
                ? system->GetLCGroupAt(clip.lcGroup)
                : system->GetSPGroupAt(clip.spGroup)->GetLCGEntryPtr(clip.lcgEntry)->GetLCGroupPtr();
        const CString name = CopyName(*source->GetName(), groupNameUsed);
        m_pDocument->BeginEdit();
        // The new group takes type, rule, stored index and the three factors unchanged from the
        // source, then CopyLoadsFrom fills it with copies of the source's loads.
        CLCGroup* group = system->AddLCGroup(new CLCGroup(system, name, source->GetType(), source->GetSuperpositionRule(),
                                                          source->GetKLED(), source->GetPsi0(), source->GetPsi1(),
                                                          source->GetPsi2()));
        system->CopyLoadsFrom(*source, *group);
        Checkpoint();
    }
    else if (clip.kind == kindSPGroup || clip.kind == kindSPGEntry)
    {
        const CSPGroup* source =
            clip.kind == kindSPGroup
                ? system->GetSPGroupAt(clip.spGroup)
                : system->GetSPGroupAt(clip.spGroup)->GetSPGEntryPtr(clip.spgEntry)->GetSPGroupPtr();
        const CString name = CopyName(*source->GetName(), groupNameUsed);
        m_pDocument->BeginEdit();
        // As with load-case groups, a copied superposition group entry pastes the group it refers
        // to.
        auto* group = new CSPGroup(system, name, source->GetSuperpositionRule());
        system->AddSPGroup(group);
        // The copy's entries refer to the very groups the source's refer to.
        for (int i = 0; i < source->GetLCGEntryCount(); ++i)
        {
            const CLCGEntry* e = source->GetLCGEntryPtr(i);
            group->AddLCGEntry(new CLCGEntry(group, e->GetFactor1(), e->GetFactor2(), e->GetLCGroupPtr()));
        }
        // Nested entries are added through AddSPGroup with the source's factor and target, so the
        // copy holds the same nesting as the source.
        for (int i = 0; i < source->GetSPGEntryCount(); ++i)
        {
            const CSPGEntry* e = source->GetSPGEntryPtr(i);
            group->AddSPGroup(e->GetFactor(), e->GetSPGroupPtr());
        }
        // The source's design properties are passed on to the new group before the undo step is
        // closed.
        source->CopyDesignMProps(*group);
        Checkpoint();
    }
}

void CTKTreeView::OnDelete()
{
    // Nested items are shown for reading only and cannot be deleted; the structure item and the
    // hidden-groups note fall to the default case and delete nothing.
    if (m_current.nested || !m_pDocument || !IsValid(m_current))
        return;
    switch (m_current.kind)
    {
    case kindLCGroup:
        DeleteLCGroup();
        break;
    case kindSPGroup:
        DeleteSPGroup();
        break;
    case kindSPGEntry:
        DeleteSPGEntry();
        break;
    case kindLCGEntry:
        DeleteLCGEntry();
        break;
    case kindLoadCase:
        DeleteLoadCase();
        break;
    default:
        return;
    }
    // After any deletion the clipboard is cleared, since the indices it holds may now name another
    // item or none.
    m_clipboard = STreeInfo{};
    m_clipboard.system = nullptr;
}

// After the removal the current record is moved so it still names an item. When the last group was
// removed, the selection moves to the one before it; example: of 3 groups index 2 is deleted, the
// count becomes 2 and lcGroup becomes 1. Removing the only group makes the structure current.
void CTKTreeView::DeleteLCGroup()
{
    CSystem* system = m_current.system;
    const int i = m_current.lcGroup;
    m_pDocument->BeginEdit();
    system->RemoveLCGroup(i);
    if (i == LCGroupCount(system))
    {
        if (i > 0)
            m_current.lcGroup = i - 1;
        else
            m_current.kind = kindSystem;
    }
    Checkpoint();
}

void CTKTreeView::DeleteSPGroup()
{
    CSystem* system = m_current.system;
    const int i = m_current.spGroup;
    m_pDocument->BeginEdit();
    system->RemoveSPGroup(i);
    // When no superposition group remains, the selection falls back to the last load-case group,
    // or to the structure when there is none; this follows the order of groups in the tree.
    if (i == SPGroupCount(system))
    {
        if (i > 0)
            m_current.spGroup = i - 1;
        else if (LCGroupCount(system) > 0)
        {
            m_current.kind = kindLCGroup;
            m_current.lcGroup = LCGroupCount(system) - 1;
        }
        else
            m_current.kind = kindSystem;
    }
    Checkpoint();
}

void CTKTreeView::DeleteSPGEntry()
{
    CSPGroup* group = m_current.system->GetSPGroupAt(m_current.spGroup);
    const int i = m_current.spgEntry;
    m_pDocument->BeginEdit();
    group->RemoveSPGEntry(i);
    // Removing the last nested entry moves to the entry before it; when no nested entries remain,
    // to the last load-case group entry, and when there are none either, to the group itself.
    if (i == group->GetSPGEntryCount())
    {
        if (i > 0)
            m_current.spgEntry = i - 1;
        else if (group->GetLCGEntryCount() > 0)
        {
            m_current.kind = kindLCGEntry;
            m_current.lcgEntry = group->GetLCGEntryCount() - 1;
        }
        else
            m_current.kind = kindSPGroup;
    }
    Checkpoint();
}

void CTKTreeView::DeleteLCGEntry()
{
    CSPGroup* group = m_current.system->GetSPGroupAt(m_current.spGroup);
    const int i = m_current.lcgEntry;
    m_pDocument->BeginEdit();
    group->RemoveLCGEntry(i);
    // With no load-case group entry left the group becomes current. Removing an entry not at the
    // end leaves the index unchanged, which now names the next entry.
    if (i == group->GetLCGEntryCount())
    {
        if (i > 0)
            m_current.lcgEntry = i - 1;
        else
            m_current.kind = kindSPGroup;
    }
    Checkpoint();
}

void CTKTreeView::DeleteLoadCase()
{
    CLCGroup* group = m_current.system->GetLCGroupAt(m_current.lcGroup);
    const int i = m_current.loadCase;
    m_pDocument->BeginEdit();
    group->RemoveLoadCase(i);
    // Same rule as above: deleting the last load case selects the one before, deleting the only
    // one selects its group.
    if (i == group->GetLoadCaseCount())
    {
        if (i > 0)
            m_current.loadCase = i - 1;
        else
            m_current.kind = kindLCGroup;
    }
    Checkpoint();
}

// --- properties -------------------------------------------------------------------------------

void CTKTreeView::OnProperties()
{
    // Dispatches on the kind of the current item; an invalid record opens no dialog.
    if (!m_pDocument || !IsValid(m_current))
        return;
    switch (m_current.kind)
    {
    case kindSystem:
        EditSystemProperties();
        break;
    case kindLCGroup:
        EditLCGroupProperties();
        break;
    case kindSPGroup:
        EditSPGroupProperties();
        break;
    case kindSPGEntry:
        EditSPGEntryProperties();
        break;
    case kindLCGEntry:
        EditLCGEntryProperties();
        break;
    case kindLoadCase:
        EditLoadCaseProperties();
        break;
    default:
        break;
    }
}

void CTKTreeView::EditSystemProperties()
{
    CSystem* system = m_current.system;
    CSys_PropDlg dlg;
    dlg.m_strName = system->GetName();
    // An empty name shows an error and opens the dialog again; an unchanged name closes it without
    // an undo step.
    while (dlg.DoModal() == IDOK)
    {
        if (dlg.m_strName.IsEmpty())
        {
            ShowInputError(IDS_NO_NAME);
            continue;
        }
        if (dlg.m_strName != system->GetName())
        {
            m_pDocument->BeginEdit();
            system->SetName(dlg.m_strName);
            Checkpoint();
        }
        return;
    }
}

void CTKTreeView::EditLCGroupProperties()
{
    CSystem* system = m_current.system;
    const int index = m_current.lcGroup;
    CLCGroup* group = system->GetLCGroupAt(index);
    CLCG_PropDlg dlg;
    dlg.m_strName = *group->GetName();
    const int rule = group->GetSuperpositionRule();
    const int type = group->GetType();
    const int kled = group->GetKLED();
    // Stored values outside the ranges the dialog knows are shown as -1 (no choice). They are
    // written back only when the user picks a valid value, so an unknown stored value survives an
    // edit of other fields.
    dlg.m_nRule = rule == 0 || rule == 1 ? rule : -1;
    dlg.m_nKind = type >= 0 && type <= 2 ? type : -1;
    dlg.m_nKledIndex = kled >= 0 && kled <= 5 ? KledIndexFromStored(kled) : -1;
    dlg.m_dPsi0 = group->GetPsi0();
    dlg.m_dPsi1 = group->GetPsi1();
    dlg.m_dPsi2 = group->GetPsi2();
    // A nested item opens the dialog read-only; its OK then returns before any name check or
    // change.
    dlg.m_bReadOnly = m_current.nested;
    const CString name0 = dlg.m_strName;
    const int rule0 = dlg.m_nRule, kind0 = dlg.m_nKind, kled0 = dlg.m_nKledIndex;
    const double psi0 = dlg.m_dPsi0, psi1 = dlg.m_dPsi1, psi2 = dlg.m_dPsi2;
    do
    {
        if (dlg.DoModal() != IDOK || m_current.nested)
            return;
    } while (!CheckGroupName(system, dlg.m_strName, index, -1));
    // Any change among name, rule, kind, index or the three factors makes one undo step; with no
    // change the dialog closes without one.
    const bool psiChanged = dlg.m_dPsi0 != psi0 || dlg.m_dPsi1 != psi1 || dlg.m_dPsi2 != psi2;
    if (dlg.m_strName == name0 && dlg.m_nRule == rule0 && dlg.m_nKind == kind0 && dlg.m_nKledIndex == kled0 &&
        !psiChanged)
        return;
    m_pDocument->BeginEdit();
    group->SetName(dlg.m_strName);
    if (dlg.m_nRule == 0 || dlg.m_nRule == 1)
        group->SetSuperpositionRule(dlg.m_nRule);
    if (dlg.m_nKind >= 0 && dlg.m_nKind <= 2)
        group->SetType(dlg.m_nKind);
    if (dlg.m_nKledIndex >= 0 && dlg.m_nKledIndex <= 5)
        group->SetKLED(KledStoredFromIndex(dlg.m_nKledIndex));
    if (psiChanged)
    {
        group->SetPsi0(dlg.m_dPsi0);
        group->SetPsi1(dlg.m_dPsi1);
        group->SetPsi2(dlg.m_dPsi2);
        // A change of the factors is also announced to the user with a message.
        GetUiServices().MessageBox(LoadResString(IDS_PSI_CHANGED), CString(), MB_OK, 0);
    }
    Checkpoint();
}

void CTKTreeView::EditSPGroupProperties()
{
    CSystem* system = m_current.system;
    const int index = m_current.spGroup;
    CSPGroup* group = system->GetSPGroupAt(index);
    CSPG_PropDlg dlg;
    dlg.m_strName = *group->GetName();
    const int rule = group->GetSuperpositionRule();
    dlg.m_nRule = rule == 0 || rule == 1 ? rule : -1;
    // A nested group, or one whose IsEditable is false, is shown read-only and never changed.
    const bool readOnly = m_current.nested || !group->IsEditable();
    dlg.m_bReadOnly = readOnly;
    const CString name0 = dlg.m_strName;
    const int rule0 = dlg.m_nRule;
    do
    {
        if (dlg.DoModal() != IDOK || readOnly)
            return;
    } while (!CheckGroupName(system, dlg.m_strName, -1, index));
    if (dlg.m_strName == name0 && dlg.m_nRule == rule0)
        return;
    m_pDocument->BeginEdit();
    group->SetName(dlg.m_strName);
    if (dlg.m_nRule == 0 || dlg.m_nRule == 1)
        group->SetSuperpositionRule(dlg.m_nRule);
    Checkpoint();
}

void CTKTreeView::EditSPGEntryProperties()
{
    CSystem* system = m_current.system;
    CSPGroup* group = system->GetSPGroupAt(m_current.spGroup);
    CSPGEntry* entry = group->GetSPGEntryPtr(m_current.spgEntry);
    CSPGE_PropDlg dlg;
    // Only groups of lower index than the holder may be targets, the same limit as OnNewSPGEntry.
    const int limit = m_current.spGroup;
    for (int i = 0; i < limit; ++i)
    {
        CSPGroup* candidate = system->GetSPGroupAt(i);
        bool other = false;
        for (int e = 0; e < group->GetSPGEntryCount() && !other; ++e)
            other = e != m_current.spgEntry && group->GetSPGEntryPtr(e)->GetSPGroupPtr() == candidate;
        // Groups held by the other entries are left out. The present target stays on the list even
        // when WouldCloseCycle is true for it, so keeping it is always possible.
        if (other || (candidate != entry->GetSPGroupPtr() && group->WouldCloseCycle(candidate)))
            continue;
        dlg.m_names.push_back(*candidate->GetName());
        dlg.m_items.push_back(static_cast<DWORD_PTR>(i));
    }
    dlg.m_dFactor = entry->GetFactor();
    dlg.m_strName = *entry->GetSPGroupPtr()->GetName();
    dlg.m_bReadOnly = m_current.nested;
    const double factor0 = dlg.m_dFactor;
    CSPGroup* target0 = entry->GetSPGroupPtr();
    if (dlg.DoModal() != IDOK || m_current.nested)
        return;
    const int chosen = static_cast<int>(dlg.m_chosenItem);
    // With no valid choice the entry keeps its present target; together with an unchanged factor
    // this ends without an undo step.
    CSPGroup* target = dlg.m_nChosen >= 0 && chosen >= 0 && chosen < limit ? system->GetSPGroupAt(chosen) : target0;
    if (dlg.m_dFactor == factor0 && target == target0)
        return;
    m_pDocument->BeginEdit();
    entry->SetFactor(dlg.m_dFactor);
    entry->SetSPGroup(target);
    Checkpoint();
}

void CTKTreeView::EditLCGEntryProperties()
{
    CSystem* system = m_current.system;
    CSPGroup* group = system->GetSPGroupAt(m_current.spGroup);
    CLCGEntry* entry = group->GetLCGEntryPtr(m_current.lcgEntry);
    CLCGE_PropDlg dlg;
    // Every load-case group is offered except those held by the other entries of this group, so
    // the present target is always among the choices.
    for (int i = 0; i < LCGroupCount(system); ++i)
    {
        CLCGroup* candidate = system->GetLCGroupAt(i);
        bool other = false;
        for (int e = 0; e < group->GetLCGEntryCount() && !other; ++e)
            other = e != m_current.lcgEntry && group->GetLCGEntryPtr(e)->GetLCGroupPtr() == candidate;
        if (other)
            continue;
        dlg.m_names.push_back(*candidate->GetName());
        dlg.m_items.push_back(static_cast<DWORD_PTR>(i));
    }
    dlg.m_dFactor1 = entry->GetFactor1();
    dlg.m_dFactor2 = entry->GetFactor2();
    dlg.m_strName = *entry->GetLCGroupPtr()->GetName();
    dlg.m_bReadOnly = m_current.nested;
    const double f1 = dlg.m_dFactor1, f2 = dlg.m_dFactor2;
    CLCGroup* target0 = entry->GetLCGroupPtr();
    if (dlg.DoModal() != IDOK || m_current.nested)
        return;
    const int chosen = static_cast<int>(dlg.m_chosenItem);
    // The chosen index is validated against the current count; with no valid choice the present
    // target is kept.
    CLCGroup* target =
        dlg.m_nChosen >= 0 && chosen >= 0 && chosen < LCGroupCount(system) ? system->GetLCGroupAt(chosen) : target0;
    if (dlg.m_dFactor1 == f1 && dlg.m_dFactor2 == f2 && target == target0)
        return;
    m_pDocument->BeginEdit();
    entry->SetFactor1(dlg.m_dFactor1);
    entry->SetFactor2(dlg.m_dFactor2);
    entry->SetLCGroup(target);
    Checkpoint();
}

void CTKTreeView::EditLoadCaseProperties()
{
    CSystem* system = m_current.system;
    CLCGroup* group = system->GetLCGroupAt(m_current.lcGroup);
    CLoadCase* lc = group->GetLoadCasePtr(m_current.loadCase);
    CLC_PropDlg dlg;
    dlg.m_dFactor = lc->GetFactor();
    dlg.m_strName = lc->GetName();
    dlg.m_nAlternating = lc->IsAlternating() ? 1 : 0;
    dlg.m_nSelfWeight = lc->IsSelfWeight() ? 1 : 0;
    dlg.m_bReadOnly = m_current.nested;
    dlg.m_bAlternatingAllowed = group->GetType() != 0;
    // Self-weight is shown but cannot be changed here, and it is neither compared nor written back
    // below.
    dlg.m_bSelfWeightAllowed = false;
    dlg.m_strSelfWeightName = "Eigengewicht";
    const double factor0 = dlg.m_dFactor;
    const CString name0 = dlg.m_strName;
    const int alternating0 = dlg.m_nAlternating;
    do
    {
        if (dlg.DoModal() != IDOK || m_current.nested)
            return;
    } while (!CheckLoadCaseName(system, m_current.lcGroup, dlg.m_strName, m_current.loadCase));
    // Only factor, name and alternating count as changes; when none differs, no undo step is
    // taken.
    if (dlg.m_dFactor == factor0 && dlg.m_strName == name0 && dlg.m_nAlternating == alternating0)
        return;
    m_pDocument->BeginEdit();
    lc->SetFactor(dlg.m_dFactor);
    lc->SetName(dlg.m_strName);
    lc->SetAlternating(dlg.m_nAlternating != 0);
    Checkpoint();
}

// --- settings of the structure -----------------------------------------------------------

void CTKTreeView::OnSetLinearisedNSource()
{
    if (!m_pDocument || !IsValid(m_current))
        return;
    CSystem* system = m_current.system;
    // The source of axial forces is coded 0 for a load-case group, 1 for a superposition group and
    // 2 for a load case; indices that do not apply to the kind are passed as 0.
    LONG kind = -1, lcGroup = 0, spGroup = 0, loadCase = 0;
    switch (m_current.kind)
    {
    case kindLCGroup:
        kind = 0;
        lcGroup = m_current.lcGroup;
        break;
    case kindSPGroup:
        kind = 1;
        spGroup = m_current.spGroup;
        break;
    case kindLoadCase:
        kind = 2;
        lcGroup = m_current.lcGroup;
        loadCase = m_current.loadCase;
        break;
    // On any other kind of item the setting stays as it was and no undo step is opened.
    default:
        return;
    }
    m_pDocument->BeginEdit();
    system->GetCalcOptionsObj().SetLinearisedNSource(kind, lcGroup, spGroup, loadCase);
    // The structure is marked as modified as well as recorded for undo.
    system->SetModified();
    Checkpoint();
}

void CTKTreeView::ToggleDesignCombination(int code)
{
    // A combination can be assigned only to a valid superposition group item.
    if (m_current.kind != kindSPGroup || !m_pDocument || !IsValid(m_current))
        return;
    CSystem* system = m_current.system;
    const int i = m_current.spGroup;
    // Reads which superposition group now holds the chosen combination; an unknown code returns
    // before any edit.
    int held = -1;
    switch (code)
    {
    case 0:
        held = system->GetSLSCharacteristicSPG();
        break;
    case 1:
        held = system->GetSLSFrequentSPG();
        break;
    case 2:
        held = system->GetSLSQuasiPermanentSPG();
        break;
    case 3:
        held = system->GetSLSCharacteristicNoPermSPG();
        break;
    default:
        return;
    }
    // Toggles: if the current group already holds the combination it is cleared to -1, otherwise
    // the current group takes it. Example: with the frequent combination at group 3, toggling on
    // group 3 gives -1 and toggling on group 2 gives 2.
    const int value = held == i ? -1 : i;
    m_pDocument->BeginEdit();
    switch (code)
    {
    case 0:
        system->SetSLSCharacteristicSPG(value);
        break;
    case 1:
        system->SetSLSFrequentSPG(value);
        break;
    case 2:
        system->SetSLSQuasiPermanentSPG(value);
        break;
    // Code 3 is the only value left here, since any other code returned in the first switch.
    default:
        system->SetSLSCharacteristicNoPermSPG(value);
        break;
    }
    system->SetModified();
    Checkpoint();
}
