/*
 * Keeps the document's tree of load-case groups, load cases and superposition groups and passes
 * its selection on to the view manager. Fill rebuilds every item from the document's structure and
 * stores a record for each in m_itemInfo; OnSelChanged copies the selected item's record into
 * m_current and asks the view manager to show the matching object. OnUpdate rebuilds and then
 * reselects the item whose record matches the kept m_current, falling back to the root. Two
 * function pointers shared by all tree views, set through static setters, decide whether only
 * design superposition groups are listed and what the print-options command runs, while printing
 * itself goes to the view manager.
 */
#include "app/TKTreeView.h"

#include "app/ViewManager.h"
#include "dialogs/GroupLetters.h"
#include "document/TKDoc.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/Resources.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace
{
// With no source set, IsShowDesignSPG returns false and every superposition group is listed.
bool (*g_showDesignSPG)() = nullptr;
// By default the command runs the document's print options sheet.
void EditDocumentPrintOptions(CTKDoc* doc, int loadCase, int lcGroup, int spGroup)
{
    if (doc != nullptr)
        doc->EditPrintOptions(loadCase, lcGroup, spGroup);
}
// Shared by all tree views; SetPrintOptionsHandler replaces it, and a null handler restores this
// default.
CTKTreeView::PrintOptionsHandler g_printOptions = EditDocumentPrintOptions;




// Linear search by pointer, giving -1 when the group is not in the structure.
int IndexOfLCGroup(CSystem* system, IQLCGroup* group)
{
    for (int i = 0; i < static_cast<int>(system->GetLCGroupCount()); ++i)
        if (static_cast<IQLCGroup*>(system->GetLCGroupAt(i)) == group)
            return i;
    return -1;
}

// The structure finds its own groups without a search through the list
// (a timber total names tens of thousands of them).
int IndexOfSPGroup(CSystem* system, IQSPGroup* group)
{
    const int i = system->FindSPGroup(dynamic_cast<CSPGroup*>(group));
    // A result at or beyond the group count is treated as not found and becomes -1.
    return i < static_cast<int>(system->GetSPGroupCount()) ? i : -1;
}
} // namespace

CTKTreeView::CTKTreeView()
{
    // Each image number used below is a position in kGroupTreeIconIds.
    m_imageList.Create(16, 16, 0, 0, 10);
    for (UINT icon : kGroupTreeIconIds)
        m_imageList.Add(LoadResourceIcon(icon));
    // Command 102 is sent by no menu or key; it restores the standard
    // expansion.
    MapCommand(102, 0, [this] { ApplyStandardExpansion(); });
    // The print-options command is enabled only while a document is attached.
    MapCommand(32933, 0, [this] { OnPrintOptions(); });
    MapEditCommands();
    MapUpdateCommandUI(32933, [this](CCmdUI* ui) { ui->Enable(m_pDocument != nullptr); });

    // Combinations of the current group into load cases (TKTreeCombinations.cpp).
    MapCommand(kGenerateCombinationsCmd, 0, [this] { OnGenerateCombinations(); });
}

CTKTreeView::~CTKTreeView() = default;

void CTKTreeView::SetShowDesignSPGSource(bool (*source)())
{
    g_showDesignSPG = source;
}

bool CTKTreeView::IsShowDesignSPG()
{
    return g_showDesignSPG && g_showDesignSPG();
}

void CTKTreeView::SetPrintOptionsHandler(PrintOptionsHandler handler)
{
    g_printOptions = handler != nullptr ? handler : EditDocumentPrintOptions;
}

BOOL CTKTreeView::Create(QWidget* parent, UINT id)
{
    // The parent widget owns the tree, as usual in Qt.
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(true);
    tree->setProperty(kControlIdProperty, static_cast<int>(id));
    Attach(tree);
    // Every change of the current item, whether made by the user or by SelectItem, ends in
    // OnSelChanged.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [this](QTreeWidgetItem*, QTreeWidgetItem*) { OnSelChanged(); });
    InstallMenusAndKeys();
    return TRUE;
}

QTreeWidget* CTKTreeView::GetTreeWidget() const
{
    return qobject_cast<QTreeWidget*>(GetWidget());
}

const CTKTreeView::STreeInfo* CTKTreeView::GetItemInfo(HTREEITEM item) const
{
    auto it = m_itemInfo.constFind(item);
    return it == m_itemInfo.constEnd() ? nullptr : &it.value();
}

int CTKTreeView::GetItemImage(HTREEITEM item) const
{
    return m_itemImage.value(item, -1);
}

bool CTKTreeView::IsExpanded(HTREEITEM item) const
{
    // A null item counts as closed.
    return item && item->isExpanded();
}

// --- texts -----------------------------------------------------------------------

CString CTKTreeView::LCGroupText(CSystem* system, int group)
{
    const IQLCGroup* g = system->GetLCGroupAt(group);
    CString text = "[" + LCGroupTypeLetter(g->GetType()) + "] (";
    const int kled = g->GetKLED();
    // KLED values 0 to 5 appear as 1 to 6 inside the parentheses and any other value leaves them
    // empty: KLED 2 gives "(3)" and KLED -1 gives "()".
    if (kled >= 0 && kled <= 5)
        text.AppendFormat("%d", kled + 1);
    return text + ") " + *g->GetName();
}

CString CTKTreeView::SPGroupText(CSystem* system, int group)
{
    const IQSPGroup* g = system->GetSPGroupAt(group);
    return "[" + SPGroupTypeLetters(*g) + "] " + *g->GetName();
}

// --- building -----------------------------------------------------------------------

HTREEITEM CTKTreeView::InsertItemWithInfo(HTREEITEM parent, const CString& text, int image, const STreeInfo& info)
{
    // The map holds one record per item of the control, so its size is the
    // item count without walking the tree (a rebuild stays linear).
    const int before = static_cast<int>(m_itemInfo.size());
    HTREEITEM item = InsertItem(text, image, image, parent ? parent : TVI_ROOT, TVI_LAST);
    if (!item)
        return nullptr;
    SetItemData(item, static_cast<DWORD_PTR>(before));
    m_itemInfo.insert(item, info);
    m_itemImage.insert(item, image);
    return item;
}

void CTKTreeView::AddLoadCases(HTREEITEM parent, CSystem* system, int lcGroup, bool nested)
{
    // An index out of range, including -1 from IndexOfLCGroup, adds nothing.
    if (lcGroup < 0 || lcGroup >= static_cast<int>(system->GetLCGroupCount()))
        return;
    CLCGroup* group = system->GetLCGroupAt(lcGroup);
    for (int i = 0; i < group->GetLoadCaseCount(); ++i)
    {
        const IQLoadCase* lc = group->GetLoadCase(i);
        // The base image is 5 or 11 for a nonzero factor and 17 or 23 for a zero one (top level or
        // nested), plus 1 for an alternating load case.
        int image = lc->GetFactor() != 0.0 ? (nested ? 11 : 5) : (nested ? 23 : 17);
        if (lc->IsAlternating())
            ++image;
        CString text;
        text.Format("%s * ", FormatFixedUnsignedZero(lc->GetFactor(), 2, 5).c_str());
        text += lc->GetName();
        STreeInfo info;
        info.kind = kindLoadCase;
        info.system = system;
        info.lcGroup = lcGroup;
        info.loadCase = i;
        info.nested = nested;
        InsertItemWithInfo(parent, text, image, info);
    }
}

void CTKTreeView::AddSPGroupEntries(HTREEITEM parent, CSystem* system, int spGroup, bool nested)
{
    if (spGroup < 0 || spGroup >= static_cast<int>(system->GetSPGroupCount()))
        return;
    CSPGroup* group = system->GetSPGroupAt(spGroup);
    for (int i = 0; i < group->GetLCGEntryCount(); ++i)
    {
        const IQLCGEntry* entry = group->GetLCGEntry(i);
        IQLCGroup* target = entry->GetLCGroup();
        int image = entry->GetFactor1() != 0.0 ? (nested ? 7 : 1) : (nested ? 19 : 13);
        if (target && target->GetSuperpositionRule() == 1)
            ++image;
        CString text;
        // Load-case-group entries show both factors separated by a slash; without a target the
        // text ends after the asterisk and no load cases are added.
        text.Format("%s/%s * ", FormatFixedUnsignedZero(entry->GetFactor1(), 2).c_str(), FormatFixedUnsignedZero(entry->GetFactor2(), 2).c_str());
        if (target)
            text += "[" + LCGroupTypeLetter(target->GetType()) + "] " + *target->GetName();
        STreeInfo info;
        info.kind = kindLCGEntry;
        info.system = system;
        info.spGroup = spGroup;
        info.lcgEntry = i;
        info.nested = nested;
        HTREEITEM item = InsertItemWithInfo(parent, text, image, info);
        if (target)
            AddLoadCases(item, system, IndexOfLCGroup(system, target), true);
    }
    for (int i = 0; i < group->GetSPGEntryCount(); ++i)
    {
        const IQSPGEntry* entry = group->GetSPGEntry(i);
        IQSPGroup* target = entry->GetSPGroup();
        int image = entry->GetFactor() != 0.0 ? (nested ? 9 : 3) : (nested ? 21 : 15);
        if (target && target->GetSuperpositionRule() == 1)
            ++image;
        CString text;
        text.Format("%s * [", FormatFixedUnsignedZero(entry->GetFactor(), 2, 5).c_str());
        if (target)
            text += SPGroupTypeLetters(*target) + "] " + *target->GetName();
        else
            text += "]";
        STreeInfo info;
        info.kind = kindSPGEntry;
        info.system = system;
        info.spGroup = spGroup;
        info.spgEntry = i;
        info.nested = nested;
        HTREEITEM item = InsertItemWithInfo(parent, text, image, info);
        // Entries refer to groups of lower index, so the descent ends; a group
        // already on the path (a damaged file) is not descended into again.
        const int index = target ? IndexOfSPGroup(system, target) : -1;
        // A negative index, meaning no target or a group not found, ends the descent.
        if (index >= 0 && !m_descent.contains(index))
        {
            m_descent.insert(spGroup);
            AddSPGroupEntries(item, system, index, true);
            m_descent.remove(spGroup);
        }
    }
}

void CTKTreeView::Fill()
{
    SetImageList(&m_imageList);
    // The map is emptied first, so that the selection changes the deletion
    // causes find no record and reach neither m_current nor the views.
    m_itemInfo.clear();
    m_itemImage.clear();
    DeleteAllItems();
    if (!m_pDocument)
        return;
    CSystem* system = &m_pDocument->GetSystem();

    STreeInfo root;
    root.system = system;
    HTREEITEM rootItem = InsertItemWithInfo(nullptr, "[S] " + system->GetName(), 0, root);

    for (int i = 0; i < static_cast<int>(system->GetLCGroupCount()); ++i)
    {
        const CLCGroup* group = system->GetLCGroupAt(i);
        STreeInfo info;
        info.kind = kindLCGroup;
        info.system = system;
        info.lcGroup = i;
        HTREEITEM item =
            InsertItemWithInfo(rootItem, LCGroupText(system, i), 1 + (group->GetSuperpositionRule() == 1 ? 1 : 0), info);
        AddLoadCases(item, system, i, false);
    }

    // With the design filter on, only the six design groups and unreferenced groups are listed,
    // and every other referenced group is hidden.
    const bool designOnly = IsShowDesignSPG();
    bool noteInserted = false;
    for (int i = 0; i < static_cast<int>(system->GetSPGroupCount()); ++i)
    {
        const CSPGroup* group = system->GetSPGroupAt(i);
        if (designOnly)
        {
            const bool design = i == system->GetSLSCharacteristicNoPermSPG() || i == system->GetSLSCharacteristicSPG() ||
                                i == system->GetSLSFrequentSPG() || i == system->GetSLSQuasiPermanentSPG() ||
                                i == system->GetULSEC5TotalSPG() || i == system->GetULSTotalSPG();
            if (!design && group->IsReferenced())
            {
                // One note item stands for all hidden groups; it carries the index of the first
                // group hidden and uses image 16.
                if (!noteInserted)
                {
                    STreeInfo note;
                    note.kind = kindHiddenNote;
                    note.system = system;
                    note.spGroup = i;
                    InsertItemWithInfo(rootItem, "... (Überlagerungsgruppen wurden ausgeblendet)", 16, note);
                    noteInserted = true;
                }
                continue;
            }
        }
        STreeInfo info;
        info.kind = kindSPGroup;
        info.system = system;
        info.spGroup = i;
        HTREEITEM item =
            InsertItemWithInfo(rootItem, SPGroupText(system, i), 3 + (group->GetSuperpositionRule() == 1 ? 1 : 0), info);
        AddSPGroupEntries(item, system, i, false);
    }
}

void CTKTreeView::ApplyStandardExpansion()
{
    for (auto it = m_itemInfo.constBegin(); it != m_itemInfo.constEnd(); ++it)
    {
        // A leaf has nothing to open; leaving it alone keeps the rebuild of
        // a group of thousands of load cases linear.
        if (it.key()->childCount() == 0)
            continue;
        const STreeInfo& info = it.value();
        bool open = true;
        // Entries and anything nested start closed, the structure and superposition groups open,
        // and a load-case group opens only with at most 20 load cases, so 20 open and 21 stay
        // closed.
        if (info.nested || info.kind == kindSPGEntry || info.kind == kindLCGEntry)
            open = false;
        else if (info.kind == kindLCGroup && info.system && info.lcGroup < static_cast<int>(info.system->GetLCGroupCount()))
            open = info.system->GetLCGroupAt(info.lcGroup)->GetLoadCaseCount() <= 20;
        Expand(it.key(), open ? TVE_EXPAND : TVE_COLLAPSE);
    }
}

// --- updates and selection ------------------------------------------------------------

void CTKTreeView::OnInitialUpdate()
{
    // Redraw is off while every item is rebuilt and expanded, so the tree is painted once.
    SetRedraw(FALSE);
    // m_current names no structure until the selection below sets it, and OnPrintOptions does
    // nothing in the meantime.
    m_current.system = nullptr;
    Fill();
    ApplyStandardExpansion();
    SetRedraw(TRUE);
    if (HTREEITEM root = GetRootItem())
    {
        // Selecting the item that already is current sends no change.
        if (GetSelectedItem() == root)
            OnSelChanged();
        else
            SelectItem(root);
        EnsureVisible(root);
    }
}

bool CTKTreeView::Matches(const STreeInfo& item, const STreeInfo& kept) const
{
    // Nested items never match, so a kept record leads back only to a first-level item; kind and
    // structure must both agree.
    if (item.nested || item.system != kept.system || item.kind != kept.kind)
        return false;
    switch (kept.kind)
    {
    case kindSystem:
        return true;
    case kindLCGroup:
        return item.lcGroup == kept.lcGroup;
    case kindSPGroup:
        return item.spGroup == kept.spGroup;
    case kindSPGEntry:
        return item.spGroup == kept.spGroup && item.spgEntry == kept.spgEntry;
    case kindLCGEntry:
        return item.spGroup == kept.spGroup && item.lcgEntry == kept.lcgEntry;
    case kindLoadCase:
        return item.lcGroup == kept.lcGroup && item.loadCase == kept.loadCase;
    default:
        return false;
    }
}

void CTKTreeView::OnUpdate()
{
    SetRedraw(FALSE);
    // Copied before Fill, which replaces the items the current record was taken from.
    const STreeInfo kept = m_current;
    Fill();
    HTREEITEM match = nullptr;
    // Matching is by indexes, so after groups are added or removed ahead of it, the same indexes
    // select whatever now stands in that place.
    for (auto it = m_itemInfo.constBegin(); it != m_itemInfo.constEnd() && !match; ++it)
        if (Matches(it.value(), kept))
            match = it.key();
    ApplyStandardExpansion();
    SetRedraw(TRUE);
    if (!match)
        match = GetRootItem();
    if (match)
    {
        if (GetSelectedItem() == match)
            OnSelChanged();
        else
            SelectItem(match);
        EnsureVisible(match);
    }
}

void CTKTreeView::OnSelChanged()
{
    HTREEITEM item = GetSelectedItem();
    const STreeInfo* info = item ? GetItemInfo(item) : nullptr;
    // Items without a record, such as those seen while Fill deletes the old ones, change nothing.
    if (!info)
        return;
    // m_current follows the selection even when no view manager is attached; the hidden-groups
    // note can become current but shows nothing.
    m_current = *info;
    if (!m_pViewManager)
        return;
    const STreeInfo r = *info;
    switch (r.kind)
    {
    case kindSystem:
        m_pViewManager->ShowSystem(r.system, r.nested);
        break;
    case kindLCGroup:
        m_pViewManager->ShowLoadCaseGroup(r.system, r.lcGroup, r.nested);
        break;
    case kindSPGroup:
        m_pViewManager->ShowSPGroup(r.system, r.spGroup, r.nested);
        break;
    case kindSPGEntry:
        m_pViewManager->ShowSPGEntry(r.system, r.spGroup, r.spgEntry, r.nested);
        break;
    case kindLCGEntry:
        m_pViewManager->ShowLCGEntry(r.system, r.spGroup, r.lcgEntry, r.nested);
        break;
    case kindLoadCase:
        m_pViewManager->ShowLoadCase(r.system, r.lcGroup, r.loadCase, r.nested);
        break;
    default:
        break;
    }
}

void CTKTreeView::EnsureLoadCaseSelected(CSystem* system)
{
    if (!system)
        return;
    // Gives the first load case that is not self-weight, or -1 if the group has none or only
    // self-weight cases.
    auto firstOrdinary = [system](int group) {
        const CLCGroup* g = system->GetLCGroupAt(group);
        for (int i = 0; i < g->GetLoadCaseCount(); ++i)
            if (!g->GetLoadCase(i)->IsSelfWeight())
                return i;
        return -1;
    };
    // Only m_current changes and the widget repaints; the tree's selected item stays where it was.
    auto makeCurrent = [this, system](int group, int loadCase) {
        m_current = STreeInfo{};
        m_current.kind = kindLoadCase;
        m_current.system = system;
        m_current.lcGroup = group;
        m_current.loadCase = loadCase;
        if (GetWidget())
            GetWidget()->update();
    };
    // From the structure, the first group holding an ordinary case is taken: if group 0 has only
    // self-weight and group 1 has self-weight followed by another case, the result is group 1,
    // case 1. From a load-case group, its own first ordinary case is taken, and any other current
    // kind is left alone.
    if (m_current.kind == kindSystem)
    {
        for (int g = 0; g < static_cast<int>(system->GetLCGroupCount()); ++g)
            if (const int lc = firstOrdinary(g); lc >= 0)
            {
                makeCurrent(g, lc);
                return;
            }
    }
    else if (m_current.kind == kindLCGroup)
    {
        if (m_current.lcGroup >= 0 && m_current.lcGroup < static_cast<int>(system->GetLCGroupCount()))
            if (const int lc = firstOrdinary(m_current.lcGroup); lc >= 0)
                makeCurrent(m_current.lcGroup, lc);
    }
}

void CTKTreeView::SelectSystem(CSystem* system)
{
    // Resets the current record to the structure kind for the given structure without moving the
    // tree's selection.
    m_current = STreeInfo{};
    m_current.system = system;
    if (GetWidget())
        GetWidget()->update();
}

void CTKTreeView::OnPrintOptions()
{
    // Nothing runs until a record names a structure.
    if (!g_printOptions || !m_current.system)
        return;
    CSystem* system = m_current.system;
    // The arguments are load case, load-case group and superposition group, with -1 where unused;
    // entries pass the index of the group they refer to.
    switch (m_current.kind)
    {
    case kindSystem:
        g_printOptions(m_pDocument, -1, -1, -1);
        break;
    case kindLCGroup:
        g_printOptions(m_pDocument, -1, m_current.lcGroup, -1);
        break;
    case kindSPGroup:
        g_printOptions(m_pDocument, -1, -1, m_current.spGroup);
        break;
    case kindSPGEntry:
    {
        IQSPGroup* target = system->GetSPGroupAt(m_current.spGroup)->GetSPGEntry(m_current.spgEntry)->GetSPGroup();
        g_printOptions(m_pDocument, -1, -1, IndexOfSPGroup(system, target));
        break;
    }
    case kindLCGEntry:
    {
        IQLCGroup* target = system->GetSPGroupAt(m_current.spGroup)->GetLCGEntry(m_current.lcgEntry)->GetLCGroup();
        g_printOptions(m_pDocument, -1, IndexOfLCGroup(system, target), -1);
        break;
    }
    case kindLoadCase:
        g_printOptions(m_pDocument, m_current.loadCase, m_current.lcGroup, -1);
        break;
    default:
        break;
    }
}

// --- printing -----------------------------------------------------------------------------

BOOL CTKTreeView::OnPreparePrinting(CPrintInfo* info)
{
    // Without a view manager, printing may go ahead but each later step does nothing.
    return m_pViewManager ? m_pViewManager->OnPreparePrinting(info) : TRUE;
}

void CTKTreeView::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    if (m_pViewManager)
        m_pViewManager->OnBeginPrinting(dc, info);
}

void CTKTreeView::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (m_pViewManager)
        m_pViewManager->OnPrint(dc, info);
}

void CTKTreeView::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    if (m_pViewManager)
        m_pViewManager->OnEndPrinting(dc, info);
}
