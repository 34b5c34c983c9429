// Commands of the graphic view inside the running program: the print
// settings from the File menu and from Ctrl+R with the focus in the
// drawing, and the design button, which stays disabled until the design
// mode is built.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/TKGrView.h"
#include "app/TKTreeView.h"
#include "app/ViewManager.h"
#include "document/TKDoc.h"

#include <QAction>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace
{
constexpr UINT ID_PRINT_SETTING = 32933;
constexpr UINT ID_DESIGN = 32894;

int g_printArgs[3] = {-2, -2, -2};
int g_printCalls = 0;
void RecordPrintOptions(CTKDoc*, int loadCase, int lcGroup, int spGroup)
{
    g_printArgs[0] = loadCase;
    g_printArgs[1] = lcGroup;
    g_printArgs[2] = spGroup;
    ++g_printCalls;
}

struct ViewCommandsFixture : ProgramWithDatabaseFixture
{
    ViewCommandsFixture() : ProgramWithDatabaseFixture("") {}
    void TearDown() override
    {
        CTKTreeView::SetPrintOptionsHandler(nullptr);
        ProgramWithDatabaseFixture::TearDown();
    }
};
} // namespace

TEST_F(ViewCommandsFixture, PrintSettingFromTheFileMenuAndCtrlRInTheDrawing)
{
    std::filesystem::create_directories("screens");
    const struct
    {
        const char* language;
        const char* tag;
        const char* text;
    } languages[] = {{"English", "en", "&Print Setting"}, {"Deutsch", "de", "Druckeinstellun&gen"}};
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        Start(l.language);
        CChildFrame* frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        QApplication::processEvents();
        Frame()->UpdateCommands();
        QAction* setting = Frame()->GetAction(ID_PRINT_SETTING);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->text(), QString::fromUtf8(l.text));
        EXPECT_EQ(setting->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        EXPECT_TRUE(setting->isEnabled());
        EXPECT_TRUE(SaveMenuPicture(ID_PRINT_SETTING, QStringLiteral("screens/menu-print-setting-%1.png").arg(l.tag)));

        // The tree's current item is a load case; the focus goes to the drawing.
        CSystem* system = &frame->GetDocument()->GetSystem();
        CTKTreeView& tree = frame->GetTreeView();
        tree.EnsureLoadCaseSelected(system);
        const CTKTreeView::STreeInfo current = tree.GetCurrent();
        ASSERT_EQ(current.kind, CTKTreeView::kindLoadCase);
        CTKGrView* view = frame->GetViewManager().GetFirstView();
        Window()->activateWindow();
        view->GetWidget()->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(frame->GetActiveView(), view);

        CTKTreeView::SetPrintOptionsHandler(&RecordPrintOptions);
        g_printCalls = 0;
        std::fill(std::begin(g_printArgs), std::end(g_printArgs), -2);
        QTest::keyClick(view->GetWidget(), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(g_printCalls, 1);
        EXPECT_EQ(g_printArgs[0], current.loadCase);
        EXPECT_EQ(g_printArgs[1], current.lcGroup);
        EXPECT_EQ(g_printArgs[2], -1);

        // The menu entry does the same.
        setting->trigger();
        EXPECT_EQ(g_printCalls, 2);
        EXPECT_EQ(g_printArgs[0], current.loadCase);

        // With the focus in the tree, Ctrl+R is the tree's own key: once.
        tree.GetWidget()->setFocus();
        QApplication::processEvents();
        QTest::keyClick(tree.GetWidget(), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(g_printCalls, 3);
        CTKTreeView::SetPrintOptionsHandler(nullptr);
        app.reset();
    }
}

// The design button is live in every language: it is no longer among the
// pending commands, and pressing it puts the first view into the design mode
// and takes it out again.
TEST_F(ViewCommandsFixture, TheDesignButtonEntersAndLeavesTheDesignMode)
{
    int count = 0;
    const UINT* pending = CTKGrView::GetPendingEditCommands(&count);
    ASSERT_EQ(std::count(pending, pending + count, ID_DESIGN), 0);
    for (const char* language : {"Deutsch", "English"})
    {
        SCOPED_TRACE(language);
        Start(language);
        CChildFrame* frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        frame->GetTreeView().EnsureLoadCaseSelected(&frame->GetDocument()->GetSystem());
        QApplication::processEvents();
        Frame()->UpdateCommands();
        QAction* design = Frame()->GetAction(ID_DESIGN);
        ASSERT_NE(design, nullptr);
        EXPECT_TRUE(design->isEnabled());
        CTKGrView* view = frame->GetViewManager().GetFirstView();
        const int mode = view->GetEditMode();
        ASSERT_NE(mode, CTKGrView::modeDesign);
        Frame()->OnCommand(ID_DESIGN, 0);
        EXPECT_EQ(view->GetEditMode(), CTKGrView::modeDesign);
        Frame()->OnCommand(ID_DESIGN, 0);
        EXPECT_EQ(view->GetEditMode(), mode);
        app.reset();
    }
}
