// The select mode in the running program, in English and German: its
// command is live and checked, a rubber box follows the mouse (pictures of
// the window with the box), and the release selects what the box encloses.

#include "ProgramWithDatabaseFixture.h"
#include "ViewMouse.h"

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/ViewManager.h"
#include "tests/loads/StructureFixture.h"

#include <QImage>

#include <filesystem>

namespace
{
struct SelectScreensFixture : ProgramWithDatabaseFixture
{
    SelectScreensFixture() : ProgramWithDatabaseFixture("") {}

    // A portal frame: two columns 4 m high and a beam 6 m long.
    CTKDoc& NewPortal()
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
        b.Member("2", c, e, section, section, material);
        b.Member("3", e, f, section, section, material);
        sys.AddSupport(new CSupport(&sys, 0, "S1", a, 1, 1, 1, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "S2", f, 1, 1, 1, 0, 0, 0, 0));
        doc.ResetUndo();
        doc.SetModifiedFlag(false);
        doc.UpdateAllViews();
        return doc;
    }
    bool Enabled(UINT id)
    {
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        return action && action->isEnabled();
    }
    bool Checked(UINT id)
    {
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        return action && action->isChecked();
    }
};

} // namespace

TEST_F(SelectScreensFixture, RubberBoxInSelectModeInEachLanguage)
{
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CTKDoc& doc = NewPortal();
        QApplication::processEvents();
        CChildFrame* frame = Frame()->GetActiveChildFrame();
        ASSERT_NE(frame, nullptr);
        CTKGrView* view = frame->GetViewManager().GetView(0);
        ASSERT_NE(view, nullptr);

        EXPECT_TRUE(Enabled(TKGrCmd::SelectMode));
        EXPECT_TRUE(Enabled(TKGrCmd::DeleteKey));
        EXPECT_FALSE(Enabled(TKGrCmd::CopyProperties));   // no kind to copy in mode 0
        Frame()->OnCommand(TKGrCmd::SelectMode, 0);
        EXPECT_TRUE(Checked(TKGrCmd::SelectMode));
        EXPECT_EQ(view->GetEditMode(), CTKGrView::modeSelect);

        // A box drawn from right to left over the beam and the tops of the
        // columns, once the window's layout has settled.
        const QImage before = Window()->grab().toImage();
        QApplication::processEvents();
        // The structure was built after the view fitted the empty document:
        // fit it, as the user would with "zoom all".
        view->InitialFit();
        view->ZoomFullAndNotify();
        QApplication::processEvents();
        const CPoint from = ClientPoint(*view, 7, -3), to = ClientPoint(*view, 3, -5);
        MouseLeftDown(*view, from);
        for (int i = 1; i <= 4; ++i)
            MouseMove(*view, CPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4), MK_LBUTTON);
        QApplication::processEvents();
        const QImage during = Window()->grab().toImage();
        EXPECT_NE(before, during);
        const QString lang = QString(language) == "English" ? "en" : "de";
        std::filesystem::create_directories("screens");
        EXPECT_TRUE(during.save(QString("screens/select-rubber-box-%1.png").arg(lang)));

        MouseLeftUp(*view, to);
        CSystem& sys = doc.GetSystem();
        EXPECT_FALSE(sys.GetMemberAt(0)->GetSelected());   // the left column lies beside the box
        EXPECT_TRUE(sys.GetMemberAt(1)->GetSelected());
        EXPECT_TRUE(sys.GetMemberAt(2)->GetSelected());
        EXPECT_TRUE(sys.GetNodeAt(2)->GetSelected());
        EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
        QApplication::processEvents();
        EXPECT_TRUE(Window()->grab().toImage().save(QString("screens/select-result-%1.png").arg(lang)));

        // Delete in mode 0 (the view has the focus, as after a click in it):
        // the beam and the right column go, their free nodes with them.
        Window()->activateWindow();
        view->GetWidget()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        Frame()->OnCommand(TKGrCmd::DeleteKey, 0);
        EXPECT_EQ(sys.GetMemberCount(), 1u);
        EXPECT_EQ(doc.GetUndoSnapshotCount(), 2);
        doc.SetModifiedFlag(false);
        app.reset();
    }
}

// Entering a load mode while the tree shows the structure makes a load case
// current, so the mode has loads to work on; the command of the mode again
// returns to the select mode.
TEST_F(SelectScreensFixture, LoadModeMakesALoadCaseCurrent)
{
    Start("English");
    NewPortal();
    QApplication::processEvents();
    CTKGrView* view = Frame()->GetActiveChildFrame()->GetViewManager().GetView(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetContent(), CTKGrView::contentSystem);
    view->EnterEditMode(32896, CTKGrView::modeGlobalDistLoad);
    QApplication::processEvents();
    EXPECT_EQ(view->GetEditMode(), CTKGrView::modeGlobalDistLoad);
    EXPECT_EQ(view->GetContent(), CTKGrView::contentLoadCase);
    view->EnterEditMode(32896, CTKGrView::modeGlobalDistLoad);
    EXPECT_EQ(view->GetEditMode(), CTKGrView::modeSelect);
    EXPECT_EQ(view->GetContent(), CTKGrView::contentLoadCase);
    Frame()->GetActiveChildFrame()->GetDocument()->SetModifiedFlag(false);
    app.reset();
}
