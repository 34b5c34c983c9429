// How the user reaches the tree's commands: the context menu of each kind of
// item (a right click on its icon or label), the menus of the Insert key,
// the tree's keys, opening and closing branches, and the display switch of
// the superposition groups that other groups use.
//
// The menus are resources of the language set; their entries are grayed and
// checked here. An entry whose command the tree does not handle is shown
// grayed by the menu itself, so a command that comes with later work (or is
// not there at all, as "Import Structure ...") is never offered.

#include "app/TKTreeView.h"

#include "app/TKApp.h"

#include "dialogs/EQProp_Dlg.h"
#include "document/TKDoc.h"
#include "loads/System.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessagePump.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QTreeWidget>

namespace
{
// Set through SetShowDesignSPGSink. While it is null, OnShowAllGroups and OnShowDesignSPG write
// the switch to CTKApp instead.
void (*g_showDesignSPGSink)(bool) = nullptr;

constexpr UINT IDR_SYSTEM_MENU = 163;
constexpr UINT IDR_LOADCASE_MENU = 164;
constexpr UINT IDR_LCGROUP_MENU = 165;
constexpr UINT IDR_SPGROUP_MENU = 166;
constexpr UINT IDR_LCGENTRY_MENU = 167;
constexpr UINT IDR_SPGENTRY_MENU = 168;
constexpr UINT IDR_NEW_ON_SYSTEM_MENU = 169;
constexpr UINT IDR_NEW_ON_SPGROUP_MENU = 170;
constexpr UINT IDR_HIDDEN_GROUPS_MENU = 582;
constexpr UINT IDR_DOC_KEYS = 129;
constexpr UINT IDR_MAIN_KEYS = 128;

constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_MOVE_UP_GROUP = 32983;
constexpr UINT ID_SHOW_DESIGN_SPG = 33027;
constexpr UINT ID_N_SOURCE_SPGROUP = 32959;
constexpr UINT ID_EQ_PROPERTIES = 32997;

// ShowSystemMenu checks its entry from this value, and OnShowDesignSPG toggles the switch from it.
bool ShowDesignSPG()
{
    return CTKTreeView::IsShowDesignSPG();
}

// The item whose icon or label lies at `pos` (viewport pixels); the rest of
// the row and the button area in front of the item do not count.
QTreeWidgetItem* LabelAt(QTreeWidget* tree, const QPoint& pos)
{
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (!item)
        return nullptr;
    const QRect row = tree->visualItemRect(item);
    const QFontMetrics metrics(tree->font());
    // A tree that reports no icon width is measured as if the icon were 16 px wide.
    const int iconWidth = tree->iconSize().width() > 0 ? tree->iconSize().width() : 16;
    // Example: with a 16 px icon and a 50 px label, width is 4 + 16 + 4 + 50 + 6 = 80. A click at
    // row.left() + 79 finds the item, and one at row.left() + 80 finds nothing.
    const int width = 4 + iconWidth + 4 + metrics.horizontalAdvance(item->text(0)) + 6;
    return pos.x() >= row.left() && pos.x() < row.left() + width ? item : nullptr;
}

// A right click beside every label leaves the selection as it is (the
// control itself would select the row).
class CRightClickFilter : public QObject
{
public:
    // The filter is parented to the tree, so Qt deletes it together with the tree.
    explicit CRightClickFilter(QTreeWidget* tree) : QObject(tree), m_tree(tree) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The press is swallowed so the control cannot move the selection. A right click on a
            // label passes through. OnRClick also uses LabelAt, so a click beside a label opens no
            // menu.
            if (mouse->button() == Qt::RightButton && !LabelAt(m_tree, mouse->position().toPoint()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeWidget* m_tree;
};
} // namespace

void CTKTreeView::SetShowDesignSPGSink(void (*sink)(bool))
{
    g_showDesignSPGSink = sink;
}

void CTKTreeView::InstallMenusAndKeys()
{
    QTreeWidget* tree = GetTreeWidget();
    // With CustomContextMenu the tree emits customContextMenuRequested with a viewport point,
    // which is the space LabelAt and OnRClick work in.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->viewport()->installEventFilter(new CRightClickFilter(tree));
    QObject::connect(tree, &QWidget::customContextMenuRequested, tree, [this](const QPoint& pos) { OnRClick(pos); });
    // Both key tables are loaded into the same m_keys before Install attaches them to the tree
    // with this view.
    m_keys = std::make_unique<CAcceleratorTable>();
    m_keys->LoadAccelerators(IDR_DOC_KEYS);
    m_keys->LoadAccelerators(IDR_MAIN_KEYS);
    m_keys->Install(tree, this);
    // Each command id is routed to one of the handlers in the keys section below.
    MapCommand(32852, 0, [this] { OnNewItem(); });
    MapCommand(32929, 0, [this] { OnExpandStandard(); });
    MapCommand(32854, 0, [this] { OnCollapseBranch(); });
    MapCommand(33030, 0, [this] { OnShowAllGroups(); });
    MapCommand(ID_SHOW_DESIGN_SPG, 0, [this] { OnShowDesignSPG(); });
    // The earthquake options of the structure, as the structure menu has them.
    MapCommand(ID_EQ_PROPERTIES, 0, [this] {
        // No dialog opens without a document or while a calculation runs. Views are refreshed only
        // when the dialog returns true.
        if (m_pDocument && !IsCalculationRunning() && RunEQPropertiesDialog(*m_pDocument, this))
            m_pDocument->UpdateAllViews();
    });
}

// --- right click -----------------------------------------------------------------------------

bool CTKTreeView::OnRClick(const QPoint& pos)
{
    QTreeWidget* tree = GetTreeWidget();
    if (!tree)
        return false;
    // Clicks outside a label return false and open nothing.
    QTreeWidgetItem* item = LabelAt(tree, pos);
    if (!item)
        return false;
    // The clicked item becomes current before its menu shows. setCurrentItem is skipped when the
    // item is already current.
    if (tree->currentItem() != item)
        tree->setCurrentItem(item);
    const STreeInfo* found = GetItemInfo(item);
    if (!found)
        return false;
    // The menu functions get their own copy of the item's STreeInfo rather than the pointer
    // GetItemInfo returned.
    const STreeInfo info = *found;
    // TrackPopupMenu takes screen coordinates, so the viewport point is mapped to global.
    const QPoint at = tree->viewport()->mapToGlobal(pos);
    switch (info.kind)
    {
    case kindSystem:
        ShowSystemMenu(info, at);
        break;
    case kindLCGroup:
        ShowLCGroupMenu(info, at);
        break;
    case kindSPGroup:
        ShowSPGroupMenu(info, at);
        break;
    case kindSPGEntry:
        ShowSPGEntryMenu(info, at);
        break;
    case kindLCGEntry:
        ShowLCGEntryMenu(info, at);
        break;
    case kindLoadCase:
        ShowLoadCaseMenu(info, at);
        break;
    case kindHiddenNote:
        ShowHiddenGroupsMenu(info, at);
        break;
    // Any other kind opens no menu, yet the click still counts as handled.
    default:
        break;
    }
    return true;
}

// Loads the menu resource and takes its first submenu as the popup. The adjust callback may gray
// or check entries before the popup is tracked. A missing resource or submenu shows nothing.
void CTKTreeView::TrackMenu(UINT menuId, const std::function<void(CMenu&)>& adjust, const QPoint& at)
{
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    if (adjust)
        adjust(*popup);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x(), at.y(), this);
}

void CTKTreeView::ShowSystemMenu(const STreeInfo& info, const QPoint& at)
{
    // Paste is offered only when the clipboard holds a valid kindLCGroup or kindSPGroup item of
    // this same system.
    const bool paste = m_clipboard.system == info.system && IsValid(m_clipboard) &&
                       (m_clipboard.kind == kindLCGroup || m_clipboard.kind == kindSPGroup);
    TrackMenu(IDR_SYSTEM_MENU, [paste](CMenu& m) {
        m.EnableMenuItem(ID_EDIT_PASTE, MF_BYCOMMAND | (paste ? MF_ENABLED : MF_GRAYED));
        m.CheckMenuItem(ID_SHOW_DESIGN_SPG, MF_BYCOMMAND | (ShowDesignSPG() ? MF_CHECKED : MF_UNCHECKED));
    }, at);
}

void CTKTreeView::ShowLCGroupMenu(const STreeInfo& info, const QPoint& at)
{
    // Here only a valid kindLoadCase item of the same system can be pasted.
    const bool paste = m_clipboard.system == info.system && IsValid(m_clipboard) && m_clipboard.kind == kindLoadCase;
    TrackMenu(IDR_LCGROUP_MENU, [paste](CMenu& m) {
        m.EnableMenuItem(ID_EDIT_PASTE, MF_BYCOMMAND | (paste ? MF_ENABLED : MF_GRAYED));
    }, at);
}

void CTKTreeView::ShowSPGroupMenu(const STreeInfo& info, const QPoint& at)
{
    CSystem* system = info.system;
    const int i = info.spGroup;
    const LINEARISED_N_SOURCE source = system->GetCalcOptionsObj().GetLinearisedNSource();
    struct SMark
    {
        UINT id;
        bool on;
    };
    // Each entry is checked when this group index i is the one the system holds for that role.
    // Example: if GetSLSFrequentSPG() returns 2, only group 2's menu checks 33022. The last entry
    // also needs source.kind to equal 1.
    const SMark marks[] = {
        {33021, system->GetSLSCharacteristicSPG() == i},
        {33025, system->GetSLSCharacteristicNoPermSPG() == i},
        {33022, system->GetSLSFrequentSPG() == i},
        {33024, system->GetSLSQuasiPermanentSPG() == i},
        {ID_N_SOURCE_SPGROUP, source.kind == 1 && source.spGroupIndex == i},
    };
    // Capturing marks by reference works because TrackMenu calls adjust before it returns.
    TrackMenu(IDR_SPGROUP_MENU, [&marks](CMenu& m) {
        // Moving a group has no work behind it.
        m.EnableMenuItem(ID_MOVE_UP_GROUP, MF_BYCOMMAND | MF_GRAYED);
        for (const SMark& mark : marks)
            m.CheckMenuItem(mark.id, MF_BYCOMMAND | (mark.on ? MF_CHECKED : MF_UNCHECKED));
    }, at);
}

void CTKTreeView::ShowSPGEntryMenu(const STreeInfo&, const QPoint& at)
{
    TrackMenu(IDR_SPGENTRY_MENU, nullptr, at);
}

void CTKTreeView::ShowLCGEntryMenu(const STreeInfo&, const QPoint& at)
{
    TrackMenu(IDR_LCGENTRY_MENU, nullptr, at);
}

void CTKTreeView::ShowLoadCaseMenu(const STreeInfo&, const QPoint& at)
{
    TrackMenu(IDR_LOADCASE_MENU, nullptr, at);
}

void CTKTreeView::ShowHiddenGroupsMenu(const STreeInfo&, const QPoint& at)
{
    TrackMenu(IDR_HIDDEN_GROUPS_MENU, nullptr, at);
}

// --- keys ----------------------------------------------------------------------------------------

void CTKTreeView::OnNewItem()
{
    // Nested items get no Insert menu.
    if (m_current.nested)
        return;
    QTreeWidget* tree = GetTreeWidget();
    // Positions the menu at the centre of the current item's label. Example: rect.left() = 10, a
    // text width of 40 and a row height of 20 at top 0 give a text rect from x 34 to 73, whose
    // centre is (53, 9) before mapping. With no current item, the menu opens at screen point (0,
    // 0).
    auto centre = [tree]() {
        QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
        if (!item)
            return QPoint();
        const QRect rect = tree->visualItemRect(item);
        const QFontMetrics metrics(tree->font());
        const int textLeft = rect.left() + 24;
        const QRect text(textLeft, rect.top(), metrics.horizontalAdvance(item->text(0)), rect.height());
        return tree->viewport()->mapToGlobal(text.center());
    };
    switch (m_current.kind)
    {
    case kindSystem:
        TrackMenu(IDR_NEW_ON_SYSTEM_MENU, nullptr, centre());
        break;
    case kindLCGroup:
        // A kindLCGroup item adds a load case at once, with no menu.
        OnNewLoadCase();
        break;
    case kindSPGroup:
        TrackMenu(IDR_NEW_ON_SPGROUP_MENU, nullptr, centre());
        break;
    default:
        break;
    }
}

void CTKTreeView::OnExpandStandard()
{
    ApplyStandardExpansion();
    // After the standard expansion, the selection is scrolled back into view.
    if (HTREEITEM item = GetSelectedItem())
        EnsureVisible(item);
}

void CTKTreeView::OnCollapseBranch()
{
    if (HTREEITEM item = GetSelectedItem())
        CollapseBranch(item);
}

void CTKTreeView::CollapseBranch(HTREEITEM item)
{
    // The item is closed first, then each child is closed recursively. Reopening the item
    // therefore shows every branch below it closed.
    Expand(item, TVE_COLLAPSE);
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        CollapseBranch(child);
}

void CTKTreeView::OnShowAllGroups()
{
    // This turns the switch off rather than toggling it, then refreshes the document's views.
    if (g_showDesignSPGSink)
        g_showDesignSPGSink(false);
    else
        CTKApp::SetShowDesignSPG(false);
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
}

void CTKTreeView::OnShowDesignSPG()
{
    // The new value is the inverse of the state ShowDesignSPG reads.
    const bool on = !ShowDesignSPG();
    if (g_showDesignSPGSink)
        g_showDesignSPGSink(on);
    else
        CTKApp::SetShowDesignSPG(on);
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
}
