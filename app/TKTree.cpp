/*
 * Builds and reads the load-case tree control used in dialogs. Fill empties both record maps and
 * the control, then inserts the structure's root, each load-case group with its load cases, and
 * each superposition group, adding its entries only when asked. Every insertion goes through
 * InsertItemWithInfo, which stores the item's record and image in hash maps keyed by the item
 * handle; SelectItem and GetSelectedInfo read those maps back. Entries of superposition groups
 * recurse into the groups they refer to, while m_descent holds the groups on the current path.
 */
#include "app/TKTree.h"

#include "dialogs/GroupLetters.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGEntry.h"
#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "platform/ui/Resources.h"

namespace
{



// Fixed two decimals in a field at least five characters wide: 1.35 gives " 1.35" and 12.5 gives
// "12.50".
CString Factor(double value)
{
    CString text;
    text.Format("%5.2f", value);
    return text;
}
} // namespace

CTKTree::CTKTree(CSystem* system) : m_system(system)
{
    // Images of 16 pixels are added in the order of kGroupTreeIconIds, so each image number used
    // below is a position in that list.
    m_imageList.Create(16, 16, 0, 0, 10);
    for (UINT icon : kGroupTreeIconIds)
        m_imageList.Add(LoadResourceIcon(icon));
}

const CTKTree::STreeInfo* CTKTree::GetItemInfo(HTREEITEM item) const
{
    auto it = m_itemInfo.constFind(item);
    return it == m_itemInfo.constEnd() ? nullptr : &it.value();
}

HTREEITEM CTKTree::InsertItemWithInfo(HTREEITEM parent, const CString& text, int image, const STreeInfo& info)
{
    // Fill clears the map first, so the item data runs 0, 1, 2 and so on in insertion order.
    const int before = static_cast<int>(m_itemInfo.size());
    HTREEITEM item = InsertItem(text, image, image, parent ? parent : TVI_ROOT, TVI_LAST);
    // If the control refuses the item, no record is stored and the caller gets null.
    if (!item)
        return nullptr;
    SetItemData(item, static_cast<DWORD_PTR>(before));
    m_itemInfo.insert(item, info);
    m_itemImage.insert(item, image);
    return item;
}

void CTKTree::Fill(bool withEntries)
{
    SetImageList(&m_imageList);
    m_itemInfo.clear();
    m_itemImage.clear();
    DeleteAllItems();
    if (!m_system)
        return;
    CSystem* system = m_system;
    STreeInfo root;
    root.system = system;
    // The root record keeps kind 0 and all indexes at zero.
    HTREEITEM rootItem = InsertItemWithInfo(nullptr, "[S] " + system->GetName(), 0, root);
    for (int i = 0; i < static_cast<int>(system->GetLCGroupCount()); ++i)
    {
        const CLCGroup* g = system->GetLCGroupAt(i);
        STreeInfo info;
        info.kind = 1;
        info.system = system;
        info.lcGroup = i;
        // Groups whose superposition rule is 1 get the next image: 2 instead of 1 here, and 4
        // instead of 3 for superposition groups.
        HTREEITEM item = InsertItemWithInfo(rootItem, "[" + LCGroupTypeLetter(g->GetType()) + "] " + *g->GetName(),
                                            1 + (g->GetSuperpositionRule() == 1 ? 1 : 0), info);
        AddLoadCases(item, system, i, false);
    }
    for (int i = 0; i < static_cast<int>(system->GetSPGroupCount()); ++i)
    {
        const CSPGroup* g = system->GetSPGroupAt(i);
        STreeInfo info;
        info.kind = 2;
        info.system = system;
        info.spGroup = i;
        HTREEITEM item = InsertItemWithInfo(rootItem, "[" + SPGroupTypeLetters(*g) + "] " + *g->GetName(),
                                            3 + (g->GetSuperpositionRule() == 1 ? 1 : 0), info);
        // Without entries, a superposition group is a leaf.
        if (withEntries)
            AddSPGroupEntries(item, system, i, false);
    }
}

void CTKTree::AddLoadCases(HTREEITEM parent, CSystem* system, int lcGroup, bool nested)
{
    // An index out of range adds nothing.
    if (lcGroup < 0 || lcGroup >= static_cast<int>(system->GetLCGroupCount()))
        return;
    const CLCGroup* group = system->GetLCGroupAt(lcGroup);
    for (int i = 0; i < group->GetLoadCaseCount(); ++i)
    {
        const IQLoadCase* lc = group->GetLoadCase(i);
        // The base image depends on factor and depth: a nonzero factor gives 5 at top level and 11
        // nested, a zero factor gives 17 or 23, and an alternating case adds 1, so a nested
        // alternating case with factor 1.5 gives 12.
        int image = lc->GetFactor() != 0.0 ? (nested ? 11 : 5) : (nested ? 23 : 17);
        if (lc->IsAlternating())
            ++image;
        STreeInfo info;
        info.kind = 5;
        info.system = system;
        info.lcGroup = lcGroup;
        info.loadCase = i;
        info.nested = nested;
        InsertItemWithInfo(parent, Factor(lc->GetFactor()) + " * " + lc->GetName(), image, info);
    }
}

void CTKTree::AddSPGroupEntries(HTREEITEM parent, CSystem* system, int spGroup, bool nested)
{
    if (spGroup < 0 || spGroup >= static_cast<int>(system->GetSPGroupCount()))
        return;
    const CSPGroup* group = system->GetSPGroupAt(spGroup);
    for (int i = 0; i < group->GetLCGEntryCount(); ++i)
    {
        const IQLCGEntry* entry = group->GetLCGEntry(i);
        CLCGroup* target = group->GetLCGEntryPtr(i)->GetLCGroupPtr();
        int image = entry->GetFactor1() != 0.0 ? (nested ? 7 : 1) : (nested ? 19 : 13);
        // Same scheme as for load cases, with bases 1, 7, 13 and 19, and 1 added when the target
        // group's rule is 1.
        if (target && target->GetSuperpositionRule() == 1)
            ++image;
        CString text = Factor(entry->GetFactor1()) + " * [";
        // An entry without a target group shows an empty bracket, such as " 1.00 * []", and gets
        // no children.
        if (target)
            text += LCGroupTypeLetter(target->GetType()) + "] " + *target->GetName();
        else
            text += "]";
        STreeInfo info;
        info.kind = 4;
        info.system = system;
        info.spGroup = spGroup;
        info.lcgEntry = i;
        info.nested = nested;
        HTREEITEM item = InsertItemWithInfo(parent, text, image, info);
        // The target is found again by pointer, so the children are those of that very group.
        const int index = target ? system->FindLCGroup(target) : -1;
        if (index >= 0 && index < static_cast<int>(system->GetLCGroupCount()))
            AddLoadCases(item, system, index, true);
    }
    for (int i = 0; i < group->GetSPGEntryCount(); ++i)
    {
        const IQSPGEntry* entry = group->GetSPGEntry(i);
        CSPGroup* target = group->GetSPGEntryPtr(i)->GetSPGroupPtr();
        int image = entry->GetFactor() != 0.0 ? (nested ? 9 : 3) : (nested ? 21 : 15);
        if (target && target->GetSuperpositionRule() == 1)
            ++image;
        CString text = Factor(entry->GetFactor()) + " * [";
        if (target)
            text += SPGroupTypeLetters(*target) + "] " + *target->GetName();
        else
            text += "]";
        STreeInfo info;
        info.kind = 3;
        info.system = system;
        info.spGroup = spGroup;
        info.spgEntry = i;
        info.nested = nested;
        HTREEITEM item = InsertItemWithInfo(parent, text, image, info);
        const int index = target ? system->FindSPGroup(target) : -1;
        // Entries refer to groups of lower index, so the descent ends; a
        // group already on the path is not descended into again.
        if (index >= 0 && index < static_cast<int>(system->GetSPGroupCount()) && !m_descent.contains(index))
        {
            m_descent.insert(spGroup);
            AddSPGroupEntries(item, system, index, true);
            m_descent.remove(spGroup);
        }
    }
}

void CTKTree::SelectItem(STreeInfo info)
{
    // The request is kept even when no item matches it.
    m_requested = info;
    HTREEITEM match = nullptr;
    for (auto it = m_itemInfo.constBegin(); it != m_itemInfo.constEnd() && !match; ++it)
    {
        const STreeInfo& r = it.value();
        // Nested items never match, so an entry or load case shown inside another group is never
        // selected here.
        if (r.nested || r.system != info.system || r.kind != info.kind)
            continue;
        bool same = false;
        switch (info.kind)
        {
        case 0:
            same = true;
            break;
        case 1:
            same = r.lcGroup == info.lcGroup;
            break;
        case 2:
            same = r.spGroup == info.spGroup;
            break;
        case 3:
            same = r.spGroup == info.spGroup && r.spgEntry == info.spgEntry;
            break;
        case 4:
            same = r.spGroup == info.spGroup && r.lcgEntry == info.lcgEntry;
            break;
        case 5:
            same = r.lcGroup == info.lcGroup && r.loadCase == info.loadCase;
            break;
        default:
            break;
        }
        if (same)
            match = it.key();
    }
    // Falls back to the root; in an empty tree nothing is selected.
    if (!match)
        match = GetRootItem();
    if (match)
    {
        CTreeCtrl::SelectItem(match);
        EnsureVisible(match);
    }
}

CTKTree::STreeInfo& CTKTree::GetSelectedInfo(STreeInfo& out) const
{
    if (HTREEITEM item = GetSelectedItem())
        if (const STreeInfo* info = GetItemInfo(item))
            out = *info;
    return out;
}
