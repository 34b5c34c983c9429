// How the tree's commands are reached: the context menu of each kind of item
// with its grayed and checked entries, the right click that must hit an
// item's icon or label, the keys of the tree (keypad keys included), and the
// dialog tree with the load case explorer.

#include "app/GroupsInfoDlg.h"
#include "app/TKTree.h"
#include "app/TKTreeView.h"

#include "AppTestSupport.h"
#include "dialogs/EQProp_Dlg.h"
#include "dialogs/LoadOrgDlgs.h"
#include "loads/LCGEntry.h"
#include "platform/ui/TestDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>

namespace
{
// Drives the document tree view and the dialog tree through their menus, keys and right clicks,
// checking which command ids each kind of item offers, which are grayed or checked, and what
// picking them does to the document. TreeMenuTest builds a tree view on a sample cantilever
// document and routes document updates back to it through MenuObserver. It replaces the
// design-group display setting with g_design and g_written, so a test can preset the value and
// read back each write. Menus and dialogs are answered by a CUiScript whose handlers are set
// before the click or key that opens them, and whose Problems list is checked at the end.
bool g_design = false;
// Each value the view writes through the sink, in order; tests compare it with one- or two-element
// vectors, so an extra or missing write fails them.
std::vector<bool> g_written;

// Passes every document-wide update on to the tree view's OnUpdate, so commands that change the
// document rebuild the tree during the test.
class MenuObserver : public IQDocObserver
{
public:
    explicit MenuObserver(CTKTreeView& tree) : m_tree(tree) {}
    void OnUpdateAllViews(CTKDoc&) override { m_tree.OnUpdate(); }

private:
    CTKTreeView& m_tree;
};

// Member order matters: tree is built after d and parent, and observer after tree because it holds
// a reference to it; members are destroyed in reverse order, and TearDown detaches the observer
// before that.
class TreeMenuTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    QWidget parent;
    CTKTreeView tree;
    MenuObserver observer{tree};

    // Resets the shared setting and installs source and sink before OnInitialUpdate, so the first
    // fill already reads g_design. The widget is sized to 600 by 500 and shown with events
    // processed, so visualItemRect returns real geometry for the right-click helpers.
    void SetUp() override
    {
        g_design = false;
        g_written.clear();
        CTKTreeView::SetShowDesignSPGSource([] { return g_design; });
        CTKTreeView::SetShowDesignSPGSink([](bool on) {
            g_design = on;
            g_written.push_back(on);
        });
        parent.resize(600, 500);
        tree.Create(&parent, 1);
        tree.GetTreeWidget()->resize(600, 500);
        tree.SetDocument(&d.doc);
        d.doc.SetObserver(&observer);
        tree.OnInitialUpdate();
        parent.show();
        QApplication::processEvents();
    }
    // Clears the observer and both static hooks, so later tests do not call lambdas bound to this
    // file's globals.
    void TearDown() override
    {
        d.doc.SetObserver(nullptr);
        CTKTreeView::SetShowDesignSPGSource(nullptr);
        CTKTreeView::SetShowDesignSPGSink(nullptr);
    }

    // Depth-first search with an explicit stack; children are pushed in sibling order, so the last
    // sibling is visited first. Items without info are skipped but still searched below, and
    // nullptr comes back when nothing matches.
    HTREEITEM Find(const std::function<bool(const CTKTreeView::STreeInfo&)>& pred)
    {
        std::vector<HTREEITEM> stack{tree.GetRootItem()};
        while (!stack.empty())
        {
            HTREEITEM it = stack.back();
            stack.pop_back();
            if (const auto* info = tree.GetItemInfo(it); info && pred(*info))
                return it;
            for (HTREEITEM c = tree.GetChildItem(it); c; c = tree.GetNextSiblingItem(c))
                stack.push_back(c);
        }
        return nullptr;
    }
    // Finds a non-nested item of the kind; for load-case and superposition groups the group index
    // must match too, while for other kinds the first match the search reaches wins. Example:
    // FirstLevel(kindLCGroup, 1) gives the top-level item with lcGroup 1, not an entry that refers
    // to that group.
    HTREEITEM FirstLevel(int kind, int index = 0)
    {
        return Find([=](const CTKTreeView::STreeInfo& r) {
            return r.kind == kind && !r.nested &&
                   (kind == CTKTreeView::kindLCGroup   ? r.lcGroup == index
                    : kind == CTKTreeView::kindSPGroup ? r.spGroup == index
                                                       : true);
        });
    }
    // A point on the item's label.
    QPoint OnLabel(HTREEITEM item)
    {
        // 30 pixels in from the row's left edge and vertically centred; the tests rely on that
        // point hitting the icon or text, while points near the row's right end miss them.
        const QRect r = tree.GetTreeWidget()->visualItemRect(item);
        return QPoint(r.left() + 30, r.center().y());
    }
    // Expects OnRClick to report a hit, so a click that misses the item fails the test instead of
    // passing unnoticed.
    void RightClick(HTREEITEM item) { EXPECT_TRUE(tree.OnRClick(OnLabel(item))); }
    // ShortcutOverride is sent before KeyPress, the order Qt uses for a real keystroke, so
    // shortcut handling and ordinary key handling both get their chance.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* w = tree.GetTreeWidget();
        QKeyEvent over(QEvent::ShortcutOverride, key, mods);
        QApplication::sendEvent(w, &over);
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &press);
    }
};
} // namespace

// For the first top-level item of each kind, a right click must open a menu with exactly the
// listed ids, select that item, and make its kind the current record.
TEST_F(TreeMenuTest, EachKindOpensItsMenu)
{
    struct Case
    {
        int kind;
        std::vector<UINT> ids;
    };
    // The lists are compared with EXPECT_EQ, so order and count matter: adding, removing or moving
    // a menu entry changes these vectors.
    const Case cases[] = {
        {CTKTreeView::kindSystem, {32832, 32833, 57637, 32843, 32850, 33030}},
        {CTKTreeView::kindLCGroup, {32835, 57634, 57637, 32848, 32850, 32956, 32960}},
        {CTKTreeView::kindSPGroup,
         {32837, 32838, 32983, 57634, 32848, 32850, 32956, 32959, 33025, 33021, 33022, 33024}},
        {CTKTreeView::kindLCGEntry, {57634, 32848, 32850}},
        {CTKTreeView::kindLoadCase, {57634, 32848, 32850, 32961}},
    };
    CUiScript script;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        HTREEITEM item = FirstLevel(c.kind);
        ASSERT_NE(item, nullptr);
        std::vector<UINT> seen;
        // The handler is replaced on each pass, so seen only holds the menu that this item's click
        // opened.
        script.OnMenu([&](CMenuDriver& m) { seen = m.Ids(); });
        RightClick(item);
        EXPECT_EQ(seen, c.ids);
        EXPECT_EQ(tree.GetSelectedItem(), item);
        EXPECT_EQ(tree.GetCurrent().kind, c.kind);
    }
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeMenuTest, RightClickBesideTheLabelOpensNothing)
{
    HTREEITEM group = FirstLevel(CTKTreeView::kindLCGroup, 1);
    const QRect r = tree.GetTreeWidget()->visualItemRect(group);
    HTREEITEM before = tree.GetSelectedItem();
    CUiScript script; // a menu would be a problem
    // One point 5 pixels inside the row's right end and one 8 pixels left of the row's rectangle:
    // both miss icon and label, so OnRClick returns false and the selection stays where it was.
    EXPECT_FALSE(tree.OnRClick(QPoint(r.right() - 5, r.center().y())));
    EXPECT_FALSE(tree.OnRClick(QPoint(r.left() - 8, r.center().y())));
    EXPECT_EQ(tree.GetSelectedItem(), before);

    // The mouse press itself: beside the label it selects nothing, on the
    // label it selects the item.
    QWidget* viewport = tree.GetTreeWidget()->viewport();
    // Sends a real press and release to the viewport, so the widget's own mouse handling runs
    // instead of a direct call to OnRClick.
    auto rightPress = [viewport](const QPoint& at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    };
    rightPress(QPoint(r.right() - 5, r.center().y()));
    EXPECT_EQ(tree.GetSelectedItem(), before);
    rightPress(OnLabel(group));
    EXPECT_EQ(tree.GetSelectedItem(), group);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(TreeMenuTest, PasteIsOfferedWhereTheClipboardFits)
{
    CUiScript script;
    // Opens the item's menu and returns whether id 57637 is enabled there; each call replaces the
    // menu handler.
    auto pasteEnabled = [&](HTREEITEM item) {
        bool enabled = false;
        script.OnMenu([&](CMenuDriver& m) { enabled = m.IsEnabled(57637); });
        RightClick(item);
        return enabled;
    };
    // A copied load case: the group's menu offers Paste, the structure's not.
    tree.SelectItem(FirstLevel(CTKTreeView::kindLoadCase));
    tree.OnEditCopy();
    EXPECT_FALSE(pasteEnabled(FirstLevel(CTKTreeView::kindSystem)));
    EXPECT_TRUE(pasteEnabled(FirstLevel(CTKTreeView::kindLCGroup, 1)));
    // A copied entry: both gray it, while Ctrl+V on the structure pastes.
    tree.SelectItem(FirstLevel(CTKTreeView::kindLCGEntry));
    tree.OnEditCopy();
    EXPECT_FALSE(pasteEnabled(FirstLevel(CTKTreeView::kindSystem)));
    EXPECT_FALSE(pasteEnabled(FirstLevel(CTKTreeView::kindLCGroup, 1)));
    // Count before the paste: Ctrl+V on the structure with an entry on the clipboard must add
    // exactly one load-case group.
    const int groups = d.sys.GetLCGroupCount();
    tree.SelectItem(FirstLevel(CTKTreeView::kindSystem));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(static_cast<int>(d.sys.GetLCGroupCount()), groups + 1);
    // After a Delete the clipboard is empty.
    tree.SelectItem(FirstLevel(CTKTreeView::kindLCGroup, 1));
    tree.OnEditCopy();
    EXPECT_TRUE(pasteEnabled(FirstLevel(CTKTreeView::kindSystem)));
    // The pasted group sits at index groups, the end of the list, because the count was groups
    // before the paste; deleting it brings the count back.
    tree.SelectItem(FirstLevel(CTKTreeView::kindLCGroup, groups));
    Key(Qt::Key_Delete);
    EXPECT_EQ(static_cast<int>(d.sys.GetLCGroupCount()), groups);
    EXPECT_FALSE(pasteEnabled(FirstLevel(CTKTreeView::kindSystem)));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeMenuTest, SuperpositionGroupMenuShowsItsMarks)
{
    // A second superposition group, so that index 1 exists for the check of 32959 further down.
    d.sys.AddSPGroup(new CSPGroup(&d.sys, "Zwei", 0));
    // Group 0 holds the frequent mark, so its menu must show 33022 checked and the other marks
    // clear.
    d.sys.SetSLSFrequentSPG(0);
    d.sys.GetCalcOptionsObj().SetLinearisedNSource(0, 0, 0, 0); // a load-case group
    tree.OnUpdate();
    CUiScript script;
    script.OnMenu([](CMenuDriver& m) {
        EXPECT_TRUE(m.IsChecked(33022));
        for (UINT id : {33021u, 33024u, 33025u, 32959u})
            EXPECT_FALSE(m.IsChecked(id)) << id;
        EXPECT_FALSE(m.IsEnabled(32983)); // "Move up Group" does nothing
        EXPECT_TRUE(m.IsEnabled(33022));
        // Picking the frequent combination again clears the mark.
        EXPECT_TRUE(m.Pick(33022));
    });
    RightClick(FirstLevel(CTKTreeView::kindSPGroup, 0));
    // After the pick, -1 is reported, meaning no group holds the frequent mark.
    EXPECT_EQ(d.sys.GetSLSFrequentSPG(), -1);

    // With these arguments 32959 stays clear in group 0's menu but is checked in group 1's, so the
    // mark is not shown on every group.
    d.sys.GetCalcOptionsObj().SetLinearisedNSource(1, 0, 1, 0);
    script.OnMenu([](CMenuDriver& m) { EXPECT_FALSE(m.IsChecked(32959)); });
    RightClick(FirstLevel(CTKTreeView::kindSPGroup, 0));
    script.OnMenu([](CMenuDriver& m) { EXPECT_TRUE(m.IsChecked(32959)); });
    RightClick(FirstLevel(CTKTreeView::kindSPGroup, 1));
    // Import Structure has nothing behind it.
    script.OnMenu([](CMenuDriver& m) { EXPECT_FALSE(m.IsEnabled(32843)); });
    RightClick(FirstLevel(CTKTreeView::kindSystem));
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeMenuTest, HiddenGroupsNoteShowsAllGroupsAgain)
{
    // Starting from no superposition groups gives A and B the indices 0 and 1.
    while (d.sys.GetSPGroupCount() > 0)
        d.sys.RemoveSPGroup(d.sys.GetSPGroupCount() - 1);
    auto* a = new CSPGroup(&d.sys, "A", 0);
    auto* b = new CSPGroup(&d.sys, "B", 0);
    d.sys.AddSPGroup(a);
    d.sys.AddSPGroup(b);
    // B refers to A, and with the design setting on the tree then shows the hidden-groups note
    // that the test looks for.
    b->AddSPGroup(1.0, a);
    g_design = true;
    tree.OnUpdate();
    HTREEITEM note = Find([](const auto& r) { return r.kind == CTKTreeView::kindHiddenNote; });
    ASSERT_NE(note, nullptr);
    CUiScript script;
    // The script picks 33030 from the menu that the note's right click opens.
    script.PickMenuItem(33030);
    const int steps = d.doc.GetUndoSnapshotCount();
    RightClick(note);
    // The pick writes false once through the sink, no note is left in the tree, and the undo count
    // is unchanged, so the switch adds no undo snapshot.
    EXPECT_EQ(g_written, std::vector<bool>{false});
    EXPECT_EQ(Find([](const auto& r) { return r.kind == CTKTreeView::kindHiddenNote; }), nullptr);
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), steps);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeMenuTest, KeypadKeysCloseAndRestoreTheTree)
{
    HTREEITEM root = tree.GetRootItem();
    HTREEITEM group = FirstLevel(CTKTreeView::kindLCGroup, 1);
    tree.SelectItem(root);
    ASSERT_TRUE(tree.IsExpanded(root));
    ASSERT_TRUE(tree.IsExpanded(group));
    Key(Qt::Key_Minus); // the main minus key is not the keypad's
    EXPECT_TRUE(tree.IsExpanded(group));
    // Keypad minus collapses the selected root and the open group below it; keypad slash then
    // opens both again.
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(tree.IsExpanded(root));
    EXPECT_FALSE(tree.IsExpanded(group));
    Key(Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_TRUE(tree.IsExpanded(root));
    EXPECT_TRUE(tree.IsExpanded(group));
}

TEST_F(TreeMenuTest, InsertKeyByKind)
{
    CUiScript script;
    // On a load case: nothing.
    tree.SelectItem(FirstLevel(CTKTreeView::kindLoadCase));
    // No handler is registered yet, so a menu or dialog opened here would show up in the script's
    // problems.
    Key(Qt::Key_Insert);
    // On a load-case group: the new-load-case dialog at once.
    tree.SelectItem(FirstLevel(CTKTreeView::kindLCGroup, 1));
    // The dialog handler is registered before the key that opens it; it checks the self-weight
    // control, names the case and confirms.
    script.OnDialog([](CDialogDriver& dlg) {
        EXPECT_TRUE(dlg.IsEnabled(IDC_LC_SELFWEIGHT));
        dlg.Type(IDC_LC_NAME, "LF 2");
        dlg.Click(IDOK);
    });
    Key(Qt::Key_Insert);
    EXPECT_EQ(d.Group(1)->GetLoadCaseCount(), 2);
    // On the structure: menu 169; its entry opens the group dialog.
    tree.SelectItem(FirstLevel(CTKTreeView::kindSystem));
    script.OnMenu([](CMenuDriver& m) {
        EXPECT_EQ(m.Ids(), (std::vector<UINT>{32832, 32833}));
        m.Pick(32833);
    });
    // Cancel closes the group dialog opened by picking 32833.
    script.OnDialog([](CDialogDriver& dlg) { dlg.Click(IDCANCEL); });
    Key(Qt::Key_Insert);
    // On a superposition group: menu 170.
    tree.SelectItem(FirstLevel(CTKTreeView::kindSPGroup, 0));
    script.OnMenu([](CMenuDriver& m) { EXPECT_EQ(m.Ids(), (std::vector<UINT>{32837, 32838})); });
    Key(Qt::Key_Insert);
    EXPECT_EQ(script.PendingSteps(), 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
}

TEST_F(TreeMenuTest, CopyAndPasteKeysOfTheMainWindow)
{
    tree.SelectItem(FirstLevel(CTKTreeView::kindLoadCase));
    // Ctrl+Insert copies and Shift+Insert pastes; the effect is checked through the clipboard
    // record and the load-case count.
    Key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(tree.GetClipboard().kind, CTKTreeView::kindLoadCase);
    const int cases = d.Group(1)->GetLoadCaseCount();
    // The pasted name is built from the first load case of the source group, so that group's index
    // is kept for the comparison below.
    const int source = tree.GetClipboard().lcGroup;
    tree.SelectItem(FirstLevel(CTKTreeView::kindLCGroup, 1));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(d.Group(1)->GetLoadCaseCount(), cases + 1);
    // The pasted case is appended at index cases, the old count.
    EXPECT_EQ(d.Group(1)->GetLoadCase(cases)->GetName(), "Kopie(1) von " + d.Group(source)->GetLoadCase(0)->GetName());
}

// --- the dialog tree --------------------------------------------------------------------------

namespace
{
// Tests CTKTree without a view or document; Attach gives each tree a QTreeWidget parented to
// parent, so Qt deletes those widgets with the fixture.
class DialogTreeTest : public ::testing::Test
{
protected:
    CantileverDocument d;
    QWidget parent;

    // Items directly below item in sibling order; a null item starts from the root item instead.
    std::vector<HTREEITEM> Children(CTKTree& t, HTREEITEM item)
    {
        std::vector<HTREEITEM> out;
        for (HTREEITEM c = item ? t.GetChildItem(item) : t.GetRootItem(); c; c = t.GetNextSiblingItem(c))
            out.push_back(c);
        return out;
    }
    void Attach(CTKTree& t)
    {
        auto* w = new QTreeWidget(&parent);
        t.Attach(w);
    }
};
} // namespace

TEST_F(DialogTreeTest, TextsFactorsAndIcons)
{
    CLCGroup* g = d.sys.AddLCGroup(new CLCGroup(&d.sys, "Wind", 1, 1, 0, 1, 1, 1));
    g->AddLoadCase(new CLoadCase(&d.sys, g, "W1", 1.35, false, false));
    g->AddLoadCase(new CLoadCase(&d.sys, g, "W2", 0.0, true, false));
    g->AddLoadCase(new CLoadCase(&d.sys, g, "W3", 12.5, false, false));
    auto* sp = new CSPGroup(&d.sys, "GQ", 0);
    d.sys.AddSPGroup(sp);
    sp->AddLCGroup(1.35, 1.0, d.Group(0));
    sp->AddLCGroup(0.0, 0.0, g);
    CTKTree t(&d.sys);
    Attach(t);
    t.Fill(true);
    HTREEITEM root = t.GetRootItem();
    EXPECT_EQ(t.GetItemText(root), "[S] " + d.sys.GetName());
    // Fill leaves the root of the dialog tree closed, while the tree view expands its root.
    EXPECT_FALSE(root->isExpanded());
    const auto top = Children(t, root);
    const int gi = d.sys.FindLCGroup(g);
    EXPECT_EQ(t.GetItemText(top[gi]), "[Q] Wind");
    EXPECT_EQ(t.GetItemImage(top[gi]), 2);
    const auto cases = Children(t, top[gi]);
    ASSERT_EQ(cases.size(), 3u);
    // Factors are right-aligned in a five-character field with two decimals: 1.35 gives " 1.35"
    // and 12.5 gives "12.50".
    EXPECT_EQ(t.GetItemText(cases[0]), " 1.35 * W1");
    EXPECT_EQ(t.GetItemImage(cases[0]), 5);
    EXPECT_EQ(t.GetItemText(cases[1]), " 0.00 * W2");
    // W2 is built with factor 0 and its first boolean true, and gets image 18 instead of W1's 5.
    EXPECT_EQ(t.GetItemImage(cases[1]), 18);
    EXPECT_EQ(t.GetItemText(cases[2]), "12.50 * W3");
    const int si = d.sys.FindSPGroup(sp);
    // Superposition groups come after all load-case groups at the top level, so the item index is
    // the load-case group count plus si.
    HTREEITEM spItem = top[d.sys.GetLCGroupCount() + si];
    EXPECT_EQ(t.GetItemText(spItem), "[GQ] GQ");
    const auto entries = Children(t, spItem);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(t.GetItemText(entries[0]), " 1.35 * [G] " + *d.Group(0)->GetName());
    EXPECT_EQ(t.GetItemText(entries[1]), " 0.00 * [Q] Wind");
    EXPECT_EQ(t.GetItemImage(entries[1]), 14);
    // The entry's load cases are nested.
    const auto nested = Children(t, entries[1]);
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_EQ(t.GetItemImage(nested[0]), 11);
    // Nested cases carry the nested flag in their info record, which keeps them apart from the
    // group's own cases.
    EXPECT_TRUE(t.GetItemInfo(nested[0])->nested);

    // Without entries, superposition groups have no children.
    t.Fill(false);
    EXPECT_TRUE(Children(t, Children(t, t.GetRootItem())[d.sys.GetLCGroupCount() + si]).empty());
}

TEST_F(DialogTreeTest, EqualNamesShowTheGroupTheEntryRefersTo)
{
    CLCGroup* first = d.sys.AddLCGroup(new CLCGroup(&d.sys, "Wind", 1, 1, 0, 1, 1, 1));
    first->AddLoadCase(new CLoadCase(&d.sys, first, "erste", 1.0, false, false));
    CLCGroup* second = d.sys.AddLCGroup(new CLCGroup(&d.sys, "Wind", 1, 1, 0, 1, 1, 1));
    second->AddLoadCase(new CLoadCase(&d.sys, second, "zweite", 1.0, false, false));
    auto* sp = new CSPGroup(&d.sys, "K", 0);
    d.sys.AddSPGroup(sp);
    sp->AddLCGroup(1.0, 1.0, first);
    CTKTree t(&d.sys);
    Attach(t);
    t.Fill(true);
    // K was added last, so it is the last top-level item.
    HTREEITEM spItem = Children(t, t.GetRootItem()).back();
    const auto nested = Children(t, Children(t, spItem)[0]);
    ASSERT_EQ(nested.size(), 1u);
    // Both groups are named Wind, yet the nested case is erste, so the entry's children come from
    // the group object it refers to, not from a lookup by name.
    EXPECT_EQ(t.GetItemText(nested[0]), " 1.00 * erste");
}

TEST_F(DialogTreeTest, SelectByRecordAndReadBack)
{
    CTKTree t(&d.sys);
    Attach(t);
    t.Fill(false);
    CTKTree::STreeInfo want;
    // Kind 5 with lcGroup 1 and loadCase 0 is a record that the tree shows; GetSelectedInfo must
    // return it with nested false.
    want.kind = 5;
    want.system = &d.sys;
    want.lcGroup = 1;
    want.loadCase = 0;
    t.SelectItem(want);
    CTKTree::STreeInfo got;
    t.GetSelectedInfo(got);
    EXPECT_EQ(got.kind, 5);
    EXPECT_EQ(got.lcGroup, 1);
    EXPECT_FALSE(got.nested);
    // A record of nothing shown selects the root.
    want.kind = 3;
    t.SelectItem(want);
    EXPECT_EQ(t.GetSelectedItem(), t.GetRootItem());
    // The record that was asked for is kept as requested, even though the root is selected in its
    // place.
    EXPECT_EQ(t.GetRequested().kind, 3);

    // A structure without groups: the root alone.
    CSystem empty;
    CTKTree bare(&empty);
    Attach(bare);
    bare.Fill(true);
    // An empty system still gets its root item and nothing else.
    EXPECT_EQ(bare.GetCount(), 1);
}

namespace
{
// Parameterised over resource set names; each run switches the application's resources and
// switches back to English at the end.
class ExplorerScreens : public ::testing::TestWithParam<const char*>
{
};

// Creates the screens directory under the working directory if it is missing and returns the
// relative path of the file inside it.
QString ScreenFile(const QString& name)
{
    std::filesystem::create_directories("screens");
    return QStringLiteral("screens/") + name;
}
} // namespace

TEST_P(ExplorerScreens, ExplorerAndMenusInEachLanguage)
{
    CantileverDocument d;
    std::string error;
    ASSERT_TRUE(LoadResourceSet(GetParam(), &error)) << error;
    const QString lang = QString::fromLatin1(GetParam());
    // Adds a superposition group that refers to group 0 and sets the frequent mark on index 1,
    // giving the pictures a nested entry and a checked mark.
    auto* sp = new CSPGroup(&d.sys, "SLS", 1);
    d.sys.AddSPGroup(sp);
    sp->AddSPGroup(1.0, d.sys.GetSPGroupAt(0));
    d.sys.SetSLSFrequentSPG(1);

    CGroupsInfoDlg dlg(&d.sys);
    CUiScript script;
    // Runs while the dialog is shown: it opens the chain of first children from the root, then
    // every top-level item, saves a picture and closes with OK.
    script.OnDialog([&](CDialogDriver& drv) {
        CTKTree& t = dlg.GetTree();
        for (HTREEITEM it = t.GetRootItem(); it; it = t.GetChildItem(it))
            t.Expand(it, TVE_EXPAND);
        for (HTREEITEM c = t.GetChildItem(t.GetRootItem()); c; c = t.GetNextSiblingItem(c))
            t.Expand(c, TVE_EXPAND);
        EXPECT_TRUE(drv.GrabPng(ScreenFile(QStringLiteral("load-case-explorer-%1.png").arg(lang))));
        drv.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    QWidget parent;
    parent.resize(600, 500);
    CTKTreeView tree;
    tree.Create(&parent, 1);
    tree.GetTreeWidget()->resize(600, 500);
    tree.SetDocument(&d.doc);
    tree.OnInitialUpdate();
    parent.show();
    QApplication::processEvents();
    // The search stops at the first match; for kind 2 it also requires spGroup 1, so the menu of
    // the second superposition group is captured.
    for (int kind : {CTKTreeView::kindSystem, CTKTreeView::kindSPGroup})
    {
        HTREEITEM item = nullptr;
        std::vector<HTREEITEM> stack{tree.GetRootItem()};
        while (!stack.empty() && !item)
        {
            HTREEITEM it = stack.back();
            stack.pop_back();
            const auto* info = tree.GetItemInfo(it);
            if (info && info->kind == kind && !info->nested && (kind != 2 || info->spGroup == 1))
                item = it;
            for (HTREEITEM c = tree.GetChildItem(it); c; c = tree.GetNextSiblingItem(c))
                stack.push_back(c);
        }
        ASSERT_NE(item, nullptr);
        script.OnMenu([&](CMenuDriver& m) {
            EXPECT_TRUE(m.GrabPng(ScreenFile(QStringLiteral("tree-menu-%1-%2.png").arg(kind).arg(lang))));
        });
        const QRect r = tree.GetTreeWidget()->visualItemRect(item);
        EXPECT_TRUE(tree.OnRClick(QPoint(r.left() + 30, r.center().y())));
    }
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
    // Restores the English set, so tests that run afterwards do not see this run's language.
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
}

INSTANTIATE_TEST_SUITE_P(Languages, ExplorerScreens,
                         ::testing::Values(RESOURCE_SET_ENGLISH, RESOURCE_SET_GERMAN, RESOURCE_SET_CHINESE));

TEST_F(TreeMenuTest, GermanStructureMenuSwitchesTheDesignGroupDisplay)
{
    std::string error;
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN, &error)) << error;
    g_design = true;
    tree.OnUpdate();
    CUiScript script;
    script.OnMenu([](CMenuDriver& m) {
        // With g_design true the menu shows 33027 checked, and the pick writes false once through
        // the sink.
        EXPECT_TRUE(m.IsChecked(33027));
        EXPECT_TRUE(m.IsEnabled(32997));
        EXPECT_TRUE(m.Pick(33027));
    });
    RightClick(FirstLevel(CTKTreeView::kindSystem));
    EXPECT_EQ(g_written, std::vector<bool>{false});
    // The second pick writes true, so the entry toggles the setting and reads its mark from the
    // source each time the menu opens.
    script.OnMenu([](CMenuDriver& m) {
        EXPECT_FALSE(m.IsChecked(33027));
        m.Pick(33027);
    });
    RightClick(FirstLevel(CTKTreeView::kindSystem));
    EXPECT_EQ(g_written, (std::vector<bool>{false, true}));
    // The earthquake options open their dialog; Cancel changes nothing.
    const int steps = d.doc.GetUndoSnapshotCount();
    script.PickMenuItem(32997);
    script.OnDialog([](CDialogDriver& dlg) {
        EXPECT_TRUE(dynamic_cast<CEQProp_Dlg*>(&dlg.Dialog()) != nullptr);
        dlg.Click(IDCANCEL);
    });
    RightClick(FirstLevel(CTKTreeView::kindSystem));
    EXPECT_EQ(script.PendingSteps(), 0);
    // An unchanged undo count shows that Cancel left no undo snapshot.
    EXPECT_EQ(d.doc.GetUndoSnapshotCount(), steps);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
}
