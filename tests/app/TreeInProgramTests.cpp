// The tree's commands inside the running program: the load case explorer
// from the menu and its key, Delete on a tree item through the main window's
// command routing, and a picture of the document window with the context
// menu of a superposition group, in English and German.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/GroupsInfoDlg.h"
#include "document/TKDoc.h"
#include "platform/ui/TestDriver.h"

#include <QAction>
#include <QPainter>
#include <QTreeWidget>

#include <filesystem>

namespace
{
constexpr UINT ID_GROUP_INFO = 32772;
constexpr UINT ID_DELETE = 32848;

struct TreeProgramFixture : ProgramWithDatabaseFixture
{
    TreeProgramFixture() : ProgramWithDatabaseFixture("") {}

    HTREEITEM FindItem(CTKTreeView& tree, int kind, int index)
    {
        std::vector<HTREEITEM> stack{tree.GetRootItem()};
        while (!stack.empty())
        {
            HTREEITEM it = stack.back();
            stack.pop_back();
            const auto* r = tree.GetItemInfo(it);
            if (r && r->kind == kind && !r->nested &&
                (kind == CTKTreeView::kindSPGroup ? r->spGroup == index : r->lcGroup == index))
                return it;
            for (HTREEITEM c = tree.GetChildItem(it); c; c = tree.GetNextSiblingItem(c))
                stack.push_back(c);
        }
        return nullptr;
    }
};
} // namespace

TEST_F(TreeProgramFixture, ExplorerFromTheMenuAndDeleteFromTheTree)
{
    Start("English");
    CChildFrame* frame = app->NewDocument();
    ASSERT_NE(frame, nullptr);
    CTKDoc& doc = *frame->GetDocument();
    Frame()->UpdateCommands();
    QAction* explorer = Frame()->GetAction(ID_GROUP_INFO);
    ASSERT_NE(explorer, nullptr);
    EXPECT_TRUE(explorer->isEnabled());
    EXPECT_EQ(explorer->shortcut(), QKeySequence(Qt::Key_F11));

    CUiScript script;
    script.OnDialog([&doc](CDialogDriver& d) {
        auto* dlg = dynamic_cast<CGroupsInfoDlg*>(&d.Dialog());
        ASSERT_NE(dlg, nullptr);
        // Root, the groups and their load cases, the superposition group
        // with its two entries and their nested load cases.
        EXPECT_GE(dlg->GetTree().GetCount(), 1 + 2 + 2 + 1 + 2 + 2);
        d.Click(IDOK);
    });
    EXPECT_TRUE(Frame()->OnCommand(ID_GROUP_INFO, 0));
    EXPECT_EQ(script.PendingSteps(), 0);

    // With the focus in the tree, Delete removes the tree's item.
    CTKTreeView& tree = frame->GetTreeView();
    const UINT groups = doc.GetSystem().GetLCGroupCount();
    HTREEITEM group = FindItem(tree, CTKTreeView::kindLCGroup, 1);
    ASSERT_NE(group, nullptr);
    tree.SelectItem(group);
    tree.GetTreeWidget()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Frame()->OnCommand(ID_DELETE, 0));
    EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), groups - 1);
    EXPECT_EQ(tree.GetCurrent().lcGroup, 0);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), groups);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
}

TEST_F(TreeProgramFixture, PictureOfTheSuperpositionGroupMenu)
{
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CChildFrame* frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        QApplication::processEvents();
        CTKTreeView& tree = frame->GetTreeView();
        HTREEITEM group = FindItem(tree, CTKTreeView::kindSPGroup, 0);
        ASSERT_NE(group, nullptr);
        const QRect r = tree.GetTreeWidget()->visualItemRect(group);
        const QPoint at(r.left() + 30, r.center().y());
        CUiScript script;
        script.OnMenu([&](CMenuDriver& m) {
            QImage shot = Window()->grab().toImage();
            const QPoint where = tree.GetTreeWidget()->viewport()->mapTo(Window(), at);
            const QString file = QStringLiteral("screens/tree-window-menu-%1.png").arg(QLatin1String(language));
            QPainter painter(&shot);
            painter.drawPixmap(where, m.Grab());
            painter.end();
            EXPECT_TRUE(shot.save(file));
        });
        EXPECT_TRUE(tree.OnRClick(at));
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        app.reset();
    }
}
