#pragma once
// The framework's menu object for context menus: a menu resource of the
// language set (menus/<id>.rc, the resource-script form: POPUP "text" … END,
// MENUITEM "text", id, MENUITEM SEPARATOR), whose entries are grayed and
// checked by command id before the menu is shown with TrackPopupMenu.
//
// Shown menus run through RunPopupMenu (Modal.h), so a test script picks the
// entry instead of a user (CUiScript::OnMenu). An entry is shown disabled
// when it is grayed, or when the owner has no handler for its command: the
// user is never offered a command that does nothing.

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

class CWnd;
class QMenu;
class QWidget;

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_POPUP = 0x0010;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu
{
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Reads menu `id` of the current resource set; FALSE when it is missing.
    BOOL LoadMenu(UINT id);
    // An empty popup to fill with AppendMenu.
    BOOL CreatePopupMenu();
    BOOL AppendMenu(UINT flags, UINT id = 0, const CString& text = CString());

    // The popup at `pos`; nullptr when there is none. The sub-menu belongs to
    // this menu.
    CMenu* GetSubMenu(int pos);
    int GetMenuItemCount() const;
    // Command id of the entry at `pos`; 0 for a separator, -1 for a popup.
    UINT GetMenuItemID(int pos) const;
    CString GetMenuString(UINT item, UINT flags) const;
    UINT GetMenuState(UINT item, UINT flags) const;

    // Previous state of the entry (MF_GRAYED / MF_CHECKED), or -1 (as UINT)
    // when there is no such entry. By command, every entry of the id in this
    // menu and its popups changes.
    UINT EnableMenuItem(UINT item, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);

    // Shows the menu at (x, y) in screen pixels and waits for the choice.
    // With TPM_RETURNCMD the chosen command is returned (0: none); otherwise
    // the command goes to the owner (OnCommand(id, 0)) and the result is TRUE
    // when an entry was chosen.
    UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

    // The Qt menu as it would be shown for `owner` (nullptr: no handler
    // check); the caller owns it. Each action carries its command id as data.
    QMenu* BuildQMenu(CWnd* owner, QWidget* parent = nullptr) const;

    struct SItem
    {
        CString text;
        UINT id = 0;
        bool separator = false;
        UINT state = 0; // MF_GRAYED | MF_CHECKED
        std::unique_ptr<CMenu> popup;
    };

private:
    SItem* Find(UINT item, UINT flags);
    const SItem* Find(UINT item, UINT flags) const;
    UINT ChangeState(UINT item, UINT flags, UINT mask);

    std::vector<SItem> m_items;
};
