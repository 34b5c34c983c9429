// The member mode in the running program, in English and German: its
// command is live and checked, a click on a node starts the rubber line that
// follows the mouse (pictures of the window), the next click on a node makes
// the member as one undo step. The support dialog opened from the view is
// pictured as well.

#include "ProgramWithDatabaseFixture.h"
#include "ViewMouse.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/ViewManager.h"
#include "dialogs/SupportDlgs.h"
#include "platform/ui/TestDriver.h"
#include "tests/loads/StructureFixture.h"

#include <QImage>

#include <filesystem>

namespace
{
constexpr UINT ID_MEMBERS = 32861, ID_SUPPORTS = 32860;

struct StructureModeScreens : ProgramWithDatabaseFixture
{
    StructureModeScreens() : ProgramWithDatabaseFixture("") {}

    // Two columns 4 m high, 6 m apart, on clamped supports; no beam yet.
    CTKDoc& NewColumns()
    {
        CChildFrame* frame = app->NewDocument();
        EXPECT_NE(frame, nullptr);
        CTKDoc& doc = *frame->GetDocument();
        CSystem& sys = doc.GetSystem();
        StructureBuilder b{sys};
        CCrossSection* section = b.Section(53.8e-4, 8.356e-5);
        CMaterial* material = b.Material();
        CNode* a = b.Node("1", 0, 0);
        CNode* c = b.Node("2", 0, -4);
        CNode* e = b.Node("3", 6, -4);
        CNode* f = b.Node("4", 6, 0);
        b.Member("1", a, c, section, section, material);
        b.Member("2", f, e, section, section, material);
        sys.AddSupport(new CSupport(&sys, 0, "S1", a, 1, 1, 1, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", f, 1, 1, 1, 0, 0, 0, 0));
        doc.ResetUndo();
        doc.SetModifiedFlag(false);
        doc.UpdateAllViews();
        return doc;
    }
    bool State(UINT id, bool checked)
    {
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        return action && (checked ? action->isChecked() : action->isEnabled());
    }
};

} // namespace

TEST_F(StructureModeScreens, RubberLineOfTheMemberModeInEachLanguage)
{
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CTKDoc& doc = NewColumns();
        QApplication::processEvents();
        CTKGrView* view = Frame()->GetActiveChildFrame()->GetViewManager().GetView(0);
        ASSERT_NE(view, nullptr);
        for (UINT id : {32861u, 32920u, 32900u, 32860u, 32865u, 32962u, 32866u})
            EXPECT_TRUE(State(id, false)) << id;
        Frame()->OnCommand(ID_MEMBERS, 0);
        EXPECT_TRUE(State(ID_MEMBERS, true));
        EXPECT_EQ(view->GetEditMode(), CTKGrView::modeMembers);

        // The rubber line is drawn over the painted view once the window's
        // layout has settled.
        const QImage before = Window()->grab().toImage();
        QApplication::processEvents();
        view->InitialFit();
        view->ZoomFullAndNotify();
        QApplication::processEvents();
        const CPoint start = ClientPoint(*view, 0, -4);
        MouseLeftDown(*view, start);
        MouseLeftUp(*view, start);
        EXPECT_EQ(view->GetMemberStep(), 2);
        const CPoint to = ClientPoint(*view, 4, -3);
        for (int i = 1; i <= 4; ++i)
            MouseMove(*view, CPoint(start.x + (to.x - start.x) * i / 4, start.y + (to.y - start.y) * i / 4));
        QApplication::processEvents();
        const QImage during = Window()->grab().toImage();
        EXPECT_NE(before, during);
        const QString lang = QString(language) == "English" ? "en" : "de";
        EXPECT_TRUE(during.save(QString("screens/member-rubber-line-%1.png").arg(lang)));

        const CPoint end = ClientPoint(*view, 6, -4);
        MouseLeftDown(*view, end);
        MouseLeftUp(*view, end);
        CSystem& sys = doc.GetSystem();
        ASSERT_EQ(sys.GetMemberCount(), 3u);
        EXPECT_EQ(sys.GetMemberAt(2)->GetStartNode(), sys.GetNodeAt(1));
        EXPECT_EQ(sys.GetMemberAt(2)->GetEndNode(), sys.GetNodeAt(2));
        EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
        MouseRightDown(*view, ClientPoint(*view, 3, 1));
        EXPECT_EQ(view->GetMemberStep(), 0);
        QApplication::processEvents();
        EXPECT_TRUE(Window()->grab().toImage().save(QString("screens/member-made-%1.png").arg(lang)));

        // The support dialog of a support, from the right button of mode 5.
        Frame()->OnCommand(ID_SUPPORTS, 0);
        {
            CUiScript script;
            script.OnDialog([&](CDialogDriver& d) {
                EXPECT_TRUE(d.GrabPng(QString("screens/support-dialog-from-view-%1.png").arg(lang)));
                d.Click(IDCANCEL);
            });
            MouseRightDown(*view, ClientPoint(*view, 6, 0));
            EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("; ").toStdString();
        }
        doc.SetModifiedFlag(false);
        app.reset();
    }
}
