// Context menus from menu resources (graying, check marks, the owner's
// handlers, the script step that picks an entry) and accelerator tables
// (keypad keys apart from the main keys, Insert with Ctrl and Shift).

#include "platform/ui/Accelerators.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TestDriver.h"

#include "UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace
{
class MenuOwner : public CWnd
{
public:
    MenuOwner()
    {
        for (UINT id : {5001u, 5002u, 5003u, 5004u, 5005u, 5010u, 5011u, 5012u, 5013u, 5014u, 5015u, 5016u})
            MapCommand(id, 0, [this, id] { received.push_back(id); });
    }
    std::vector<UINT> received;
};

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadTestResources(); }
};
} // namespace

// The menu resource 9100 is loaded, then items are read and changed by position and by command,
// and a menu id with no resource is tried.
TEST_F(MenuTest, LoadsPopupsEntriesAndStates)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(9100));
    // Menu 9100 has two top-level entries; only the first popup is examined here.
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMenuItemCount(), 6);
    EXPECT_EQ(popup->GetMenuItemID(0), 5001u);
    // A separator reports command id 0, and its state by position carries MF_SEPARATOR.
    EXPECT_EQ(popup->GetMenuItemID(1), 0u);
    EXPECT_EQ(popup->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    // The doubled backslash means GetMenuString returns a literal backslash followed by t, as
    // stored; the script driver in the next test shows a real tab in its place.
    EXPECT_EQ(popup->GetMenuString(5002, MF_BYCOMMAND), "&Copy\\tCtrl+C");
    EXPECT_EQ(popup->GetMenuState(5004, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // Position 5 holds a submenu, so its item id reads as -1; the submenu's own entries, such as
    // 5005, are reached through GetSubMenu.
    EXPECT_EQ(popup->GetMenuItemID(5), static_cast<UINT>(-1));
    EXPECT_EQ(popup->GetSubMenu(5)->GetMenuItemID(0), 5005u);

    // EnableMenuItem and CheckMenuItem return the state before the change: graying 5003 returns
    // MF_ENABLED and enabling it again returns MF_GRAYED. An id the menu lacks, here 4711, returns
    // -1.
    EXPECT_EQ(popup->EnableMenuItem(5003, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(popup->EnableMenuItem(5003, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(popup->CheckMenuItem(5005, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(popup->GetMenuState(5005, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(popup->EnableMenuItem(4711, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(-1));

    CMenu missing;
    // No menu resource has id 9199, so LoadMenu fails and the test leaves the CMenu unused.
    EXPECT_FALSE(missing.LoadMenu(9199));
}

TEST_F(MenuTest, ScriptStepSeesStatesAndPicksForTheOwner)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(9100));
    CMenu* popup = menu.GetSubMenu(0);
    popup->EnableMenuItem(5003, MF_BYCOMMAND | MF_GRAYED);
    popup->CheckMenuItem(5001, MF_BYCOMMAND | MF_CHECKED);
    MenuOwner owner;
    QWidget window;
    CUiScript script;
    // The step runs when TrackPopupMenu opens the popup. Ids lists only command entries, including
    // 5005 from the submenu. Texts lists every entry in display order, with "-" for the separator
    // and "More" for the submenu title.
    script.OnMenu([](CMenuDriver& m) {
        EXPECT_EQ(m.Ids(), (std::vector<UINT>{5001, 5002, 5003, 5004, 5005}));
        EXPECT_EQ(m.Texts(), (QStringList{"&New span", "-", "&Copy\tCtrl+C", "&Paste", "Import ...", "More", "Show &all"}));
        EXPECT_TRUE(m.IsChecked(5001));
        EXPECT_FALSE(m.IsChecked(5002));
        EXPECT_TRUE(m.IsEnabled(5002));
        EXPECT_FALSE(m.IsEnabled(5003)); // grayed by the caller
        EXPECT_FALSE(m.IsEnabled(5004)); // grayed in the resource
        // Pick refuses a grayed entry and sends nothing. Picking 5002 delivers it to the owner and
        // makes TrackPopupMenu return TRUE.
        EXPECT_FALSE(m.Pick(5003));
        EXPECT_TRUE(m.Pick(5002));
    });
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, &owner), static_cast<UINT>(TRUE));
    EXPECT_EQ(owner.received, (std::vector<UINT>{5002}));

    // An entry whose command the owner does not handle is not offered.
    CWnd bare;
    script.OnMenu([](CMenuDriver& m) {
        EXPECT_FALSE(m.IsEnabled(5001));
        EXPECT_FALSE(m.Pick(5001));
    });
    // None of the ids is handled by a bare CWnd, so every entry is disabled, nothing can be
    // picked, and the call returns FALSE.
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, &bare), static_cast<UINT>(FALSE));

    // TPM_RETURNCMD hands the choice back instead of sending it.
    script.PickMenuItem(5005);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 5005u);
    EXPECT_EQ(owner.received.size(), 1u);

    // A step that chooses nothing, and a menu without a step.
    script.OnMenu([](CMenuDriver&) {});
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0u);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
    // The empty step was used up by the call above, so this call runs with no step: it still
    // returns 0, and the script records exactly one problem.
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0u);
    EXPECT_EQ(script.Problems().size(), 1);
}

TEST_F(MenuTest, KeypadKeysAreKeysOfTheirOwn)
{
    CAcceleratorTable table;
    ASSERT_TRUE(table.LoadAccelerators(9100));
    // Eight is one entry for each distinct key combination accepted below, once keypad Enter and
    // keypad Insert are counted as Return and Insert.
    EXPECT_EQ(table.GetCount(), 8);
    struct Case
    {
        Qt::KeyboardModifiers mods;
        Qt::Key key;
        UINT command;
    };
    const Case cases[] = {
        {Qt::NoModifier, Qt::Key_Return, 5010},
        {Qt::KeypadModifier, Qt::Key_Enter, 5010},   // the keypad's Enter is Return
        {Qt::NoModifier, Qt::Key_Insert, 5011},
        {Qt::KeypadModifier, Qt::Key_Insert, 5011},  // so is its Insert
        {Qt::ControlModifier, Qt::Key_C, 5012},
        {Qt::ControlModifier, Qt::Key_Insert, 5012},
        {Qt::ShiftModifier, Qt::Key_Insert, 5013},
        {Qt::KeypadModifier, Qt::Key_Slash, 5014},
        {Qt::NoModifier, Qt::Key_Slash, 0},          // the main "/" is another key
        {Qt::KeypadModifier, Qt::Key_Minus, 5015},
        {Qt::NoModifier, Qt::Key_Minus, 5016},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Insert, 0},
        {Qt::NoModifier, Qt::Key_C, 0},
    };
    for (const Case& c : cases)
    {
        // Each failing case is labelled with the text of its key combination.
        SCOPED_TRACE(QKeySequence(QKeyCombination(c.mods, c.key)).toString().toStdString());
        // Translate gives the command id of the matching entry, or 0 when no entry matches.
        EXPECT_EQ(table.Translate(QKeyCombination(c.mods, c.key)), c.command);
    }
    CAcceleratorTable bad;
    // "Ctrl+" names a modifier without a key, so Add rejects it.
    EXPECT_FALSE(bad.Add("Ctrl+", 1));
    EXPECT_FALSE(bad.LoadAccelerators(9199));
}

TEST_F(MenuTest, InstalledTableTakesKeysBeforeWidgetAndWindowShortcuts)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    // A shortcut of the window on the same key must not fire.
    auto* windowAction = new QAction(&window);
    windowAction->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Minus));
    window.addAction(windowAction);
    int windowFired = 0;
    QObject::connect(windowAction, &QAction::triggered, [&] { ++windowFired; });
    MenuOwner owner;
    CAcceleratorTable table;
    ASSERT_TRUE(table.LoadAccelerators(9100));
    // From here the table sees the edit's keys and sends matched commands to owner.
    table.Install(edit, &owner);

    // The override event is sent ignored and must come back accepted. Accepting a ShortcutOverride
    // tells Qt that the widget takes the key, which stops the window's keypad-minus QAction from
    // firing.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
    override.ignore();
    QApplication::sendEvent(edit, &override);
    EXPECT_TRUE(override.isAccepted());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
    QApplication::sendEvent(edit, &press);
    QKeyEvent slash(QEvent::KeyPress, Qt::Key_Slash, Qt::KeypadModifier, QStringLiteral("/"));
    QApplication::sendEvent(edit, &slash);
    // A key the table does not know reaches the widget.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(edit, &letter);
    // Keypad minus and keypad slash become 5015 and 5014 in the order sent; neither inserts text,
    // so the edit holds only "a".
    EXPECT_EQ(owner.received, (std::vector<UINT>{5015, 5014}));
    EXPECT_EQ(edit->text(), "a");
    EXPECT_EQ(windowFired, 0);
}
