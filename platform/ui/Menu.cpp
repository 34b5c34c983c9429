/*
 * Holds a menu as a tree of entries, each a command, a separator or a popup that owns a child
 * CMenu, filled by AppendMenu or read from a resource-script file by LoadMenu. By-command lookups
 * and state changes search the popups depth-first, while by-position calls touch only this level.
 * TrackPopupMenu turns the tree into a Qt menu through BuildQMenu, runs it through RunPopupMenu,
 * and either returns the chosen id or sends it to the owner's OnCommand.
 */
#include "platform/ui/Menu.h"

#include "platform/core/StringTable.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Wnd.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTextStream>

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::CreatePopupMenu()
{
    m_items.clear();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const CString& text)
{
    SItem item;
    item.separator = (flags & MF_SEPARATOR) != 0;
    // A separator never carries an id, so a by-command search cannot match it.
    item.id = item.separator ? 0 : id;
    item.text = text;
    // Only the gray and check bits are stored, so MF_DISABLED alone is dropped here, unlike in
    // EnableMenuItem.
    item.state = flags & (MF_GRAYED | MF_CHECKED);
    m_items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT id)
{
    m_items.clear();
    const std::string set = GetResourceSetFolder();
    if (set.empty())
        return FALSE;
    QFile file(QString::fromStdString(set) + QStringLiteral("/menus/%1.rc").arg(id));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return FALSE;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    static const QRegularExpression popupRe(QStringLiteral("^\\s*POPUP\\s+\"([^\"]*)\""));
    static const QRegularExpression itemRe(
        QStringLiteral("^\\s*MENUITEM\\s+\"([^\"]*)\"\\s*,\\s*(\\d+)((?:\\s*,\\s*[A-Z]+)*)"));
    static const QRegularExpression sepRe(QStringLiteral("^\\s*MENUITEM\\s+SEPARATOR"));
    static const QRegularExpression endRe(QStringLiteral("^\\s*END\\b"));
    // The stack's top is the menu that takes the next entry: a POPUP line pushes its new sub-menu
    // and an END pops back. The bottom entry is never popped, so the END that closes the whole
    // menu is ignored, and lines matching no pattern, such as BEGIN, are skipped.
    std::vector<CMenu*> stack{this};
    while (!in.atEnd())
    {
        const QString line = in.readLine();
        QRegularExpressionMatch m;
        if ((m = popupRe.match(line)).hasMatch())
        {
            SItem item;
            item.text = FromQString(m.captured(1));
            item.popup = std::make_unique<CMenu>();
            // The raw pointer is taken before the item is moved. The sub-menu lives on the heap,
            // so the pointer stays valid when the parent's vector grows.
            CMenu* popup = item.popup.get();
            stack.back()->m_items.push_back(std::move(item));
            stack.push_back(popup);
        }
        else if ((m = itemRe.match(line)).hasMatch())
        {
            UINT state = 0;
            // Group 3 is the trailing option list; for example ", GRAYED, CHECKED" gives MF_GRAYED
            // | MF_CHECKED.
            const QString options = m.captured(3);
            if (options.contains(QLatin1String("GRAYED")))
                state |= MF_GRAYED;
            if (options.contains(QLatin1String("CHECKED")))
                state |= MF_CHECKED;
            stack.back()->AppendMenu(state, m.captured(2).toUInt(), FromQString(m.captured(1)));
        }
        else if (sepRe.match(line).hasMatch())
        {
            stack.back()->AppendMenu(MF_SEPARATOR);
        }
        else if (endRe.match(line).hasMatch() && stack.size() > 1)
        {
            stack.pop_back();
        }
    }
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int pos)
{
    if (pos < 0 || pos >= static_cast<int>(m_items.size()))
        return nullptr;
    return m_items[pos].popup.get();
}

int CMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_items.size());
}

UINT CMenu::GetMenuItemID(int pos) const
{
    if (pos < 0 || pos >= static_cast<int>(m_items.size()))
        return static_cast<UINT>(-1);
    return m_items[pos].popup ? static_cast<UINT>(-1) : m_items[pos].id;
}

const CMenu::SItem* CMenu::Find(UINT item, UINT flags) const
{
    return const_cast<CMenu*>(this)->Find(item, flags);
}

CMenu::SItem* CMenu::Find(UINT item, UINT flags)
{
    if (flags & MF_BYPOSITION)
        return item < m_items.size() ? &m_items[item] : nullptr;
    // By command the first match in depth-first order wins, so an entry inside an earlier popup is
    // found before a later entry at this level.
    for (SItem& i : m_items)
    {
        if (i.popup)
        {
            if (SItem* found = i.popup->Find(item, flags))
                return found;
        }
        else if (!i.separator && i.id == item)
            return &i;
    }
    return nullptr;
}

CString CMenu::GetMenuString(UINT item, UINT flags) const
{
    const SItem* i = Find(item, flags);
    return i ? i->text : CString();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const SItem* i = Find(item, flags);
    if (!i)
        return static_cast<UINT>(-1);
    return i->state | (i->separator ? MF_SEPARATOR : 0) | (i->popup ? MF_POPUP : 0);
}

UINT CMenu::ChangeState(UINT item, UINT flags, UINT mask)
{
    // Only the bits in `mask` are written. For example, CheckMenuItem(id, MF_UNCHECKED) has mask
    // MF_CHECKED and set 0, so it clears the check and keeps the gray bit.
    const UINT set = flags & mask;
    if (flags & MF_BYPOSITION)
    {
        SItem* i = Find(item, flags);
        if (!i)
            return static_cast<UINT>(-1);
        const UINT previous = i->state & mask;
        i->state = (i->state & ~mask) | set;
        return previous;
    }
    // Every matching entry here and in nested popups changes. The result is the masked previous
    // state of the first match in search order, and it stays -1 while the popups searched so far
    // report no match.
    UINT previous = static_cast<UINT>(-1);
    for (SItem& i : m_items)
    {
        if (i.popup)
        {
            const UINT p = i.popup->ChangeState(item, flags, mask);
            if (previous == static_cast<UINT>(-1))
                previous = p;
        }
        else if (!i.separator && i.id == item)
        {
            if (previous == static_cast<UINT>(-1))
                previous = i.state & mask;
            i.state = (i.state & ~mask) | set;
        }
    }
    return previous;
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags)
{
    // MF_DISABLED shows the entry unavailable as well.
    if (flags & MF_DISABLED)
        flags |= MF_GRAYED;
    return ChangeState(item, flags, MF_GRAYED);
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags)
{
    return ChangeState(item, flags, MF_CHECKED);
}

QMenu* CMenu::BuildQMenu(CWnd* owner, QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    for (const SItem& i : m_items)
    {
        if (i.separator)
        {
            menu->addSeparator();
            continue;
        }
        if (i.popup)
        {
            // The sub-menu is parented to this menu, so deleting the top menu deletes it too.
            QMenu* sub = i.popup->BuildQMenu(owner, menu);
            sub->setTitle(ToQString(i.text));
            menu->addMenu(sub);
            continue;
        }
        QString text = ToQString(i.text);
        // The resource text writes the tab as the two characters backslash and t. They become one
        // real tab, which Qt shows as the shortcut column; mid(tab + 2) skips both characters.
        const int tab = text.indexOf(QStringLiteral("\\t"));
        if (tab >= 0)
            text = text.left(tab) + u'\t' + text.mid(tab + 2);
        QAction* a = menu->addAction(text);
        a->setData(i.id);
        // Without an owner every command counts as handled.
        const bool handled = !owner || owner->HasCommand(i.id);
        a->setEnabled(!(i.state & MF_GRAYED) && handled);
        if (i.state & MF_CHECKED)
        {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
    return menu;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner)
{
    QMenu* menu = BuildQMenu(owner, owner ? owner->GetWidget() : nullptr);
    SModalWindow info;
    const UINT chosen = RunPopupMenu(menu, QPoint(x, y), info);
    // The Qt menu is built anew for each call and deleted before the command goes to the owner.
    delete menu;
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (chosen && owner)
        owner->OnCommand(chosen, 0);
    return chosen ? TRUE : FALSE;
}
