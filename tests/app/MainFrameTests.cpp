// The main window as a user first meets it: titles of the main window and
// the document windows, the window menu's list, cascade and tile, and
// pictures of the window with one, two and four views after layout switches.

#include "AppTestSupport.h"

#include "app/ChildFrame.h"
#include "app/ExampleDocument.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/WindowDC.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <cstdio>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Per-test setup. Each test gets its own config directory with no stored profiles, and the
// scripted UI services stay installed for the whole test. The program itself is made by Start.
struct MainFrameFixture : ::testing::Test
{
    CScriptedUiServices ui;
    std::unique_ptr<CUiServicesScope> scope;
    // Held by pointer so a test can reset it to end one program and start another, for example for
    // the second language.
    std::unique_ptr<CTKApp> app;

    void SetUp() override
    {
        LoadProgramResources();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The directory is named suite.test, so every test keeps separate profile files. Both
        // hives are then deleted, so no test inherits stored settings.
        const fs::path dir =
            fs::path(TRABECON_TEST_CONFIG_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
        fs::create_directories(dir);
        setenv("TRABECON_CONFIG_DIR", dir.c_str(), 1);
        for (ProfileHive hive : {ProfileHive::User, ProfileHive::Machine})
            std::remove(GetProfileFile(hive).c_str());
        scope = std::make_unique<CUiServicesScope>(ui);
    }
    void TearDown() override
    {
        // The app is destroyed first, while the scripted services are still installed. The English
        // resource set is then loaded again, so a German test does not hand German strings to the
        // next test.
        app.reset();
        scope.reset();
        std::string error;
        LoadResourceSet(RESOURCE_SET_ENGLISH, &error);
    }
    void Start(const char* language, QStringList files = {})
    {
        // The language is written to the user profile before the app exists, so the InitInstance
        // below starts in that language.
        WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", language);
        app = std::make_unique<CTKApp>();
        CTKApp::SStartOptions options;
        options.bSplash = false;
        options.bShow = false;
        options.bSingleInstance = false;
        options.files = files;
        ASSERT_TRUE(app->InitInstance(options));
        // A fixed 1280 x 800 window gives the title, layout and picture checks a known size.
        Window()->resize(1280, 800);
        Window()->show();
        QApplication::processEvents();
    }
    CMainFrame* Frame() { return app->GetMainFrame(); }
    QMainWindow* Window() { return Frame()->GetMainWindow(); }
};
}  // namespace

// Titles follow the framework's rules in both languages: an unnamed
// document has the language set's default name with a running number, a
// maximised window's title stands in brackets, a restored one after " - ",
// and two windows of one document are numbered.
TEST_F(MainFrameFixture, TitlesFollowTheDocumentAndTheWindowState)
{
    const struct
    {
        const char* language;
        const char* first;
        const char* second;
    } cases[] = {{"English", "Structure1", "Structure2"}, {"Deutsch", "Tragwerk1", "Tragwerk2"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        Start(c.language);
        // With no document open, the title is the program name alone.
        EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon"));
        CChildFrame* first = app->NewDocument();
        QApplication::processEvents();
        EXPECT_EQ(Frame()->GetFrameTitle(first), QString::fromUtf8(c.first));
        // A new child window opens maximised, so its title stands in brackets. Each further
        // unnamed document takes the next number, e.g. Structure2.
        EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon - [%1]").arg(c.first));
        CChildFrame* second = app->NewDocument();
        QApplication::processEvents();
        EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon - [%1]").arg(c.second));

        // A second window of the first document: both are numbered.
        Frame()->ActivateChildFrame(first);
        // A second window of the same document numbers both windows, ":1" and ":2". The other
        // document's title stays plain.
        CChildFrame* again = app->NewWindow(first);
        QApplication::processEvents();
        EXPECT_EQ(Frame()->GetFrameTitle(first), QStringLiteral("%1:1").arg(c.first));
        EXPECT_EQ(Frame()->GetFrameTitle(again), QStringLiteral("%1:2").arg(c.first));
        EXPECT_EQ(Frame()->GetFrameTitle(second), QString::fromUtf8(c.second));

        // Save As names the document after its file.
        const fs::path file = fs::path(TRABECON_TEST_CONFIG_DIR).parent_path() / "scratch" / "saved-as.tkf";
        fs::create_directories(file.parent_path());
        // The scripted services supply this path when the save-file dialog is asked for.
        ui.AnswerSaveFile(file.c_str());
        Frame()->ActivateChildFrame(second);
        ASSERT_TRUE(app->SaveDocument(second->GetDocument(), true));
        QApplication::processEvents();
        EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon - [saved-as.tkf]"));

        // Restored, the document window's title follows a dash.
        Frame()->GetMdiArea()->activeSubWindow()->showNormal();
        // A restored child window joins its title with " - " instead of brackets. Maximising it
        // again brings the brackets back.
        QApplication::processEvents();
        EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon - saved-as.tkf"));
        Frame()->GetMdiArea()->activeSubWindow()->showMaximized();
        QApplication::processEvents();
        EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon - [saved-as.tkf]"));
        // Ends this language's program before the next iteration's Start.
        app.reset();
    }
}

TEST_F(MainFrameFixture, WindowMenuListsTheOpenWindowsAndActivatesOne)
{
    Start("English");
    CChildFrame* first = app->NewDocument();
    CChildFrame* second = app->NewDocument();
    QApplication::processEvents();
    QList<QAction*> entries;
    // The window list can hold separators, so only real entries are counted.
    for (QAction* a : Frame()->GetWindowListActions())
        if (!a->isSeparator())
            entries << a;
    ASSERT_EQ(entries.size(), 2);
    // Entries are numbered in order of creation. Only the active window, the second, is checked.
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 Structure1"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 Structure2"));
    EXPECT_FALSE(entries[0]->isChecked());
    EXPECT_TRUE(entries[1]->isChecked());
    // The list stands in the window menu, after its own commands.
    ASSERT_NE(entries[0]->associatedObjects().size(), 0);
    // Triggering an entry activates its window, and the main title follows.
    entries[0]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Frame()->GetActiveChildFrame(), first);
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon - [Structure1]"));
    // Closing a window takes it off the list.
    ASSERT_TRUE(app->CloseFrame(second));
    QApplication::processEvents();
    // After the close only the first window's entry is left.
    int left = 0;
    for (QAction* a : Frame()->GetWindowListActions())
        left += a->isSeparator() ? 0 : 1;
    EXPECT_EQ(left, 1);
}

namespace
{
// Finds the MDI subwindow that holds the child's widget. If none does, it returns an empty QRect,
// which then fails the size checks.
QRect SubRect(CMainFrame* frame, CChildFrame* child)
{
    for (QMdiSubWindow* sub : frame->GetMdiArea()->subWindowList())
        if (sub->widget() == child->GetWidget())
            return sub->geometry();
    return QRect();
}

// The four panes of the view splitter are equal (within the remainder of
// the division) and fill it.
void ExpectEvenPanes(CChildFrame* frame)
{
    CAutoSplitter& s = frame->GetViewSplitter();
    ASSERT_EQ(s.GetLayout(), 3);
    const QSize whole = s.GetWidget()->size();
    const QSize topLeft = frame->GetGrView(0).GetPaneWidget()->size();
    const QSize bottomRight = frame->GetGrView(3).GetPaneWidget()->size();
    // The upper-left and lower-right panes stand in different columns and rows. So one width of
    // each plus one gap and two borders must equal the whole splitter width, and the same holds
    // for heights.
    EXPECT_EQ(topLeft.width() + bottomRight.width() + CAutoSplitter::kGap + 2 * CAutoSplitter::kBorder, whole.width());
    EXPECT_EQ(topLeft.height() + bottomRight.height() + CAutoSplitter::kGap + 2 * CAutoSplitter::kBorder,
              whole.height());
    // Even panes differ by at most the remainder of the split, e.g. an odd 501 pixels gives 250
    // and 251.
    EXPECT_LE(std::abs(topLeft.width() - bottomRight.width()), 1);
    EXPECT_LE(std::abs(topLeft.height() - bottomRight.height()), 1);
}
}  // namespace

TEST_F(MainFrameFixture, CascadeGivesEveryWindowASizeThatShowsTheDrawing)
{
    Start("English");
    CChildFrame* first = app->NewDocument();
    CChildFrame* second = app->NewDocument();
    QApplication::processEvents();
    Frame()->OnCommand(57650, 0);   // Window > Cascade
    QApplication::processEvents();
    // The MDI viewport is the area that subwindows are placed within.
    const QSize area = Frame()->GetMdiArea()->viewport()->size();
    const QRect a = SubRect(Frame(), first), b = SubRect(Frame(), second);
    for (const QRect& r : {a, b})
    {
        // Each cascaded window keeps at least three quarters of the area in each direction and
        // stays wholly inside it.
        EXPECT_GE(r.width(), area.width() * 3 / 4);
        EXPECT_GE(r.height(), area.height() * 3 / 4);
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(r)) << r.x() << "," << r.y();
    }
    // One title bar further down and to the right; the active one stays active.
    EXPECT_GT(b.x(), a.x());
    EXPECT_GT(b.y(), a.y());
    EXPECT_EQ(Frame()->GetActiveChildFrame(), second);
    // After cascading the windows are no longer maximised, so the title takes the dash form.
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Trabecon - Structure2"));
    // The one view of each window is large enough to show the drawing.
    for (CChildFrame* f : {first, second})
    {
        CRect client;
        f->GetGrView(0).GetClientRect(&client);
        // The minimum view size the test accepts as showing the drawing.
        EXPECT_GE(client.Width(), 300);
        EXPECT_GE(client.Height(), 200);
    }
}

TEST_F(MainFrameFixture, TileAndResizeKeepThePanesEven)
{
    Start("English");
    CChildFrame* first = app->NewDocument();
    CChildFrame* second = app->NewDocument();
    QApplication::processEvents();
    for (CChildFrame* f : {first, second})
    {
        // Firing the zoom-all timer by hand fits the drawing now instead of waiting for the timer.
        // ID_VIEW_4 then splits each window into four views.
        f->OnTimer(CChildFrame::kZoomAllTimer);
        f->GetViewManager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    }
    // Every view shows the whole drawing area, fitted to its pane, without
    // scroll bars.
    auto expectFitted = [&](const char* when) {
        for (CChildFrame* f : {first, second})
            for (int i = 0; i < 4; ++i)
            {
                CTKGrView& v = f->GetGrView(i);
                CRect client;
                v.GetClientRect(&client);
                const CRect drawing = VisibleDrawing(v);
                // The visible drawing must span the shorter side of the view, less 2 pixels, e.g.
                // at least 298 in a 300 x 500 view.
                const int side = std::min(client.Width(), client.Height());
                EXPECT_GE(drawing.Width(), side - 2) << when << " view " << i;
                EXPECT_FALSE(v.HasHorzBar() || v.HasVertBar()) << when << " view " << i;
            }
    };
    expectFitted("maximised");
    Frame()->OnCommand(57651, 0);   // Window > Tile: stacked, full width
    QApplication::processEvents();
    expectFitted("tiled");
    const QSize area = Frame()->GetMdiArea()->viewport()->size();
    const QRect a = SubRect(Frame(), first), b = SubRect(Frame(), second);
    // Tiled windows are stacked: each is as wide as the area, their heights add up to its height,
    // and they do not overlap.
    EXPECT_EQ(a.width(), area.width());
    EXPECT_EQ(b.width(), area.width());
    EXPECT_EQ(a.height() + b.height(), area.height());
    EXPECT_FALSE(a.intersects(b));
    for (CChildFrame* f : {first, second})
        ExpectEvenPanes(f);
    // A smaller main window must keep the panes even and the drawings fitted.
    Window()->resize(1024, 700);
    QApplication::processEvents();
    for (CChildFrame* f : {first, second})
        ExpectEvenPanes(f);
    expectFitted("resized");
}

// Pictures of the window for review: the example document after the
// layout switches a user makes first, in both languages and two window
// sizes. Every shown pane shows the drawing, and no frame of an earlier
// active view stays behind.
TEST_F(MainFrameFixture, PicturesOfTheViewLayouts)
{
    // The example document is written to a file, so Start can open it the way a user would.
    const fs::path file = fs::path(TRABECON_TEST_CONFIG_DIR).parent_path() / "scratch" / "Layouts.tkf";
    fs::create_directories(file.parent_path());
    {
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
    }
    const struct
    {
        const char* language;
        const char* tag;
    } languages[] = {{"English", "en"}, {"Deutsch", "de"}};
    const QSize sizes[] = {QSize(1280, 800), QSize(1024, 700)};
    const struct
    {
        UINT command;
        const char* name;
        // The number of panes expected to be visible after the layout command.
        int shown;
    } layouts[] = {{CViewManager::ID_VIEW_4, "4views", 4},
                   {CViewManager::ID_VIEW_2_HORIZONTAL, "2views-stacked", 2},
                   {CViewManager::ID_VIEW_2_VERTICAL, "2views-side", 2},
                   {CViewManager::ID_VIEW_1, "1view", 1}};
    for (const auto& l : languages)
        for (const QSize& size : sizes)
        {
            SCOPED_TRACE(std::string(l.tag) + " " + std::to_string(size.width()));
            // Every language and size pair starts a new program with the file. The reset at the
            // end of the loop ends it.
            Start(l.language, {QString::fromStdString(file.string())});
            Window()->resize(size);
            QApplication::processEvents();
            ASSERT_EQ(app->GetFrames().size(), 1u);
            CChildFrame* frame = app->GetFrames()[0];
            // The first load case's moments must be shown, so every view has a drawing to fit.
            ASSERT_TRUE(frame->ShowFirstLoadCaseMoments());
            frame->OnTimer(CChildFrame::kZoomAllTimer);
            QApplication::processEvents();
            for (const auto& layout : layouts)
            {
                frame->GetViewManager().OnCmdMsg(layout.command, 0);
                if (layout.command == CViewManager::ID_VIEW_4)
                    frame->GetGrView(0).MarkActive();   // the upper-left view clicked
                Frame()->UpdateCommands();
                QApplication::processEvents();
                int shown = 0;
                for (int i = 0; i < 4; ++i)
                {
                    CTKGrView& view = frame->GetGrView(i);
                    if (!view.GetPaneWidget()->isVisible())
                        continue;
                    ++shown;
                    CRect client;
                    view.GetClientRect(&client);
                    const CRect drawing = VisibleDrawing(view);
                    // A pane counts as showing the drawing when its drawing spans at least 95 % of
                    // the pane's shorter side.
                    EXPECT_GE(drawing.Width(), std::min(client.Width(), client.Height()) * 95 / 100)
                        << layout.name << " view " << i;
                    // The only frame a view carries is its own, at its edges.
                    auto* widget = static_cast<CWndWidget*>(view.GetWidget());
                    // A view carries exactly one overlay, its active frame, and only while it is
                    // marked active. Any frame left on another view would raise its count.
                    EXPECT_EQ(widget->overlay.size(), view.IsActiveMarked() ? 1u : 0u) << layout.name << " " << i;
                    if (view.IsActiveMarked())
                    {
                        // The active frame lies on the view's edges, so its rectangle equals the
                        // client rectangle.
                        EXPECT_EQ(view.GetActiveFrameRect(), client) << layout.name;
                    }
                }
                EXPECT_EQ(shown, layout.shown) << layout.name;
                const QImage shot = Window()->grab().toImage();
                EXPECT_EQ(shot.size(), size);
                EXPECT_TRUE(shot.save(QStringLiteral("main-window-%1-%2-%3x%4.png")
                                          .arg(layout.name, l.tag)
                                          .arg(size.width())
                                          .arg(size.height())));
            }
            // A second window of the document, cascaded and tiled; each
            // window's view fitted by its timer.
            if (size == sizes[0])
            {
                CChildFrame* other = app->NewWindow(frame);
                ASSERT_NE(other, nullptr);
                QApplication::processEvents();
                other->OnTimer(CChildFrame::kZoomAllTimer);
                // The same two command ids as in the cascade and tile tests above. After each,
                // both windows' first views must be fitted, and no scroll bar may show, whether
                // the view's own or any child of its pane.
                for (UINT command : {57650u, 57651u})
                {
                    Frame()->OnCommand(command, 0);
                    QApplication::processEvents();
                    for (CChildFrame* f : {frame, other})
                    {
                        CTKGrView& v = f->GetGrView(0);
                        CRect client;
                        v.GetClientRect(&client);
                        EXPECT_GE(VisibleDrawing(v).Width(), std::min(client.Width(), client.Height()) - 2) << command;
                        EXPECT_FALSE(v.HasHorzBar() || v.HasVertBar()) << command;
                        for (QScrollBar* bar : v.GetPaneWidget()->findChildren<QScrollBar*>())
                            EXPECT_FALSE(bar->isVisible()) << command;
                    }
                    EXPECT_TRUE(Window()->grab().toImage().save(
                        QStringLiteral("main-window-%1-%2-1280x800.png")
                            .arg(command == 57650u ? "cascade" : "tile", l.tag)));
                }
            }
            app.reset();
        }
}
