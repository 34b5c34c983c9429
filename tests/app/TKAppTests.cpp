// Start-up of the program: the language choice and its fallbacks, the
// profile switches, opening documents from the command line, the main
// frame's bars, the about box and the example document.

#include "AppTestSupport.h"

#include "app/AboutDlg.h"
#include "app/AutoScaleDlg.h"
#include "app/ChildFrame.h"
#include "app/ExampleDocument.h"
#include "app/ExportPdf.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/TestDriver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>

#include <cstdio>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Tests run in parallel processes: each test keeps its settings in a folder
// of its own.
void UseOwnProfile()
{
    // Each test gets a settings folder named after its suite and test, for example
    // "AppFixture.ShowDesignSPGIsOnOnlyForOne", under the test configuration folder.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(TRABECON_TEST_CONFIG_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::create_directories(dir);
    // The last argument 1 overwrites any value left by an earlier test in the same process, so the
    // program reads this test's folder.
    setenv("TRABECON_CONFIG_DIR", dir.c_str(), 1);
}

// A fresh user and machine profile for every test.
struct AppFixture : ::testing::Test
{
    // Records the program's messages and gives the scripted answers to its message boxes; the
    // tests check it through ui.GetMessages() and ui.AnswerMessageBox().
    CScriptedUiServices ui;
    // Held by pointer so it can be made at the end of SetUp and ended in TearDown, bracketing
    // exactly the test body.
    std::unique_ptr<CUiServicesScope> scope;

    void SetUp() override
    {
        LoadProgramResources();
        UseOwnProfile();
        // Deleting both profile files makes every test start with no stored language, bars or
        // switches; a missing file makes std::remove fail, which is harmless here.
        for (ProfileHive hive : {ProfileHive::User, ProfileHive::Machine})
            std::remove(GetProfileFile(hive).c_str());
        scope = std::make_unique<CUiServicesScope>(ui);
    }
    void TearDown() override
    {
        scope.reset();
        std::string error;
        // The resource set is global to the process and tests switch it to German or Chinese, so
        // English is loaded back for the next test; a load error is ignored here.
        LoadResourceSet(RESOURCE_SET_ENGLISH, &error);
    }
    static void SetLanguage(const char* value)
    {
        // The user profile's Language value is what SelectLanguage reads first.
        WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", value);
    }
    static fs::path Scratch(const char* name)
    {
        // One scratch folder beside the configuration folders, shared by all tests; each test uses
        // its own file names in it.
        const fs::path dir = fs::path(TRABECON_TEST_CONFIG_DIR).parent_path() / "scratch";
        fs::create_directories(dir);
        return dir / name;
    }
};
}  // namespace

TEST_F(AppFixture, LanguageFollowsTheProfileWithGermanAsFallback)
{
    struct Case
    {
        // Stored user value, compared without regard to case: "deutsch" selects German.
        const char* stored;        // nullptr: no profile value
        const char* machine;       // DefaultLanguage, nullptr: none
        // Language index expected after selection: 0 German, 1 English, 2 Chinese, as the rows
        // show.
        int index;
        const char* set;
        // Only the file name is compared, as the end of the help path after its last slash.
        const char* help;
        // The value SelectLanguage writes back, so a missing or lowercase entry becomes "Deutsch".
        const char* storedAfter;
    } cases[] = {
        {nullptr, "English", 1, RESOURCE_SET_ENGLISH, "Trabecon6.html", "English"},
        {nullptr, nullptr, 0, RESOURCE_SET_GERMAN, "Trabecon6.html", "Deutsch"},
        {"deutsch", nullptr, 0, RESOURCE_SET_GERMAN, "Trabecon6.html", "Deutsch"},
        {"English", "Deutsch", 1, RESOURCE_SET_ENGLISH, "Trabecon6.html", "English"},
        {"Chinese", nullptr, 2, RESOURCE_SET_CHINESE, "QarAsia.html", "Chinese"},
    };
    for (const Case& c : cases)
    {
        // Cleared again for each row, because the previous row's SelectLanguage stored its own
        // choice in the user profile.
        for (ProfileHive hive : {ProfileHive::User, ProfileHive::Machine})
            std::remove(GetProfileFile(hive).c_str());
        if (c.stored)
            SetLanguage(c.stored);
        if (c.machine)
            WriteProfileStringValue(ProfileHive::Machine, CTKApp::kMachineKey, "DefaultLanguage", c.machine);
        // A fresh program object per row, so no language index carries over between rows.
        CTKApp app;
        app.SelectLanguage();
        EXPECT_EQ(app.GetLanguageIndex(), c.index) << (c.stored ? c.stored : "-");
        EXPECT_EQ(GetResourceSetName(), c.set);
        EXPECT_TRUE(app.GetHelpFilePath().endsWith(QString("/") + c.help));
        EXPECT_STREQ(CTKApp::GetLanguage().GetString(), c.storedAfter);
    }
    // No row may raise a message: every resource set named in the table loads.
    EXPECT_TRUE(ui.GetMessages().empty());
}

TEST_F(AppFixture, MissingResourceSetIsReportedOnceAndTheOldSetStays)
{
    const std::string before = GetResourceSetName();
    const fs::path empty = Scratch("no-resources");
    fs::create_directories(empty);
    // The old value is kept so the variable can be set back for later tests in this process.
    const char* old = std::getenv("TRABECON_RESOURCE_DIR");
    const std::string saved = old ? old : "";
    setenv("TRABECON_RESOURCE_DIR", empty.c_str(), 1);
    SetLanguage("English");
    CTKApp app;
    app.SelectLanguage();
    // Restored before the checks, so a failing ASSERT does not leave the empty folder in place.
    setenv("TRABECON_RESOURCE_DIR", saved.c_str(), 1);
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    // The message text is German even though English was asked for.
    EXPECT_STREQ(ui.GetMessages()[0].text.GetString(), "Resource dll nicht geladen!");
    EXPECT_EQ(GetResourceSetName(), before);
    // The index still says English although its set failed to load; only the loaded set stays the
    // old one.
    EXPECT_EQ(app.GetLanguageIndex(), 1);
}

TEST_F(AppFixture, ShowDesignSPGIsOnOnlyForOne)
{
    EXPECT_FALSE(CTKApp::GetShowDesignSPG());
    CTKApp::SetShowDesignSPG(true);
    EXPECT_TRUE(CTKApp::GetShowDesignSPG());
    CProfileKey key;
    ASSERT_EQ(key.Create(ProfileHive::User, CTKApp::kSettingsKey), ERROR_SUCCESS);
    // A stored 2 counts as off: only the value the setter writes turns the switch on.
    key.SetDWORDValue("ShowDesignSPG", 2);
    EXPECT_FALSE(CTKApp::GetShowDesignSPG());
    CTKApp app;
    // Defaults of a fresh program with an empty profile.
    EXPECT_EQ(app.GetPickRadius(), 7);
    EXPECT_TRUE(app.IsAutoCalc());
}

TEST_F(AppFixture, StartsWithoutDocumentAndOpensTheFilesOfTheCommandLine)
{
    const fs::path file = Scratch("portal.tkf");
    {
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
    }
    SetLanguage("English");
    {
        CTKApp app;
        CTKApp::SStartOptions options;
        options.bSplash = false;
        options.bShow = false;
        options.bSingleInstance = false;
        ASSERT_TRUE(app.InitInstance(options));
        // Without files on the command line no empty document is made.
        EXPECT_EQ(app.GetDocumentCount(), 0);
        EXPECT_TRUE(app.GetMainFrame()->GetMdiArea()->subWindowList().isEmpty());
    }
    CTKApp app;
    CTKApp::SStartOptions options;
    options.bSplash = false;
    options.bShow = false;
    options.bSingleInstance = false;
    // One readable file and one that does not exist, opened in this order.
    options.files << QString::fromStdString(file.string()) << QString::fromStdString(Scratch("missing.tkf").string());
    ASSERT_TRUE(app.InitInstance(options));
    // The readable file opened; the missing one said why and opened nothing.
    EXPECT_EQ(app.GetDocumentCount(), 1);
    EXPECT_EQ(ui.GetMessages().size(), 1u);
    ASSERT_EQ(app.GetFrames().size(), 1u);
    CChildFrame* frame = app.GetFrames()[0];
    // The example document has three members.
    EXPECT_EQ(frame->GetDocument()->GetSystem().GetMemberCount(), 3u);
    EXPECT_EQ(app.GetMainFrame()->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(app.GetMainFrame()->GetActiveChildFrame(), frame);
    // Opening the same file again activates its window.
    EXPECT_EQ(app.OpenDocumentFile(QString::fromStdString(file.string())), frame);
    // A second window of the document starts again with one view.
    CChildFrame* second = app.NewWindow(frame);
    ASSERT_NE(second, nullptr);
    // Layout 0 is the single view, whatever the first window uses.
    EXPECT_EQ(second->GetViewSplitter().GetLayout(), 0);
    EXPECT_EQ(app.GetDocumentCount(), 1);
    // Closing one of two windows keeps the document; closing the last one removes it.
    EXPECT_TRUE(app.CloseFrame(second));
    EXPECT_EQ(app.GetDocumentCount(), 1);
    EXPECT_TRUE(app.CloseFrame(frame));
    EXPECT_EQ(app.GetDocumentCount(), 0);
}

TEST_F(AppFixture, MainFrameBuildsSixBarsWithTheEigenvalueCombo)
{
    SetLanguage("English");
    CTKApp app;
    CTKApp::SStartOptions options;
    options.bSplash = false;
    options.bShow = false;
    options.bSingleInstance = false;
    ASSERT_TRUE(app.InitInstance(options));
    CMainFrame* main = app.GetMainFrame();
    // Every bar listed in the frame's table must exist, carry a title and sit at the top.
    for (const auto& info : CMainFrame::kBars)
    {
        QToolBar* bar = main->GetToolBar(info.barId);
        ASSERT_NE(bar, nullptr) << info.barId;
        EXPECT_FALSE(bar->windowTitle().isEmpty()) << info.barId;
        EXPECT_EQ(main->GetMainWindow()->toolBarArea(bar), Qt::TopToolBarArea);
    }
    EXPECT_EQ(main->GetToolBar(130)->windowTitle(), QString("General"));
    // One row from the left: General, Results, Zoom, Display, Structure, Load.
    main->GetMainWindow()->resize(2560, 800);
    main->GetMainWindow()->show();
    QCoreApplication::processEvents();
    int lastX = -1;
    for (UINT id : {130u, 132u, 131u, 133u, 134u, 135u})
    {
        QToolBar* bar = main->GetToolBar(id);
        EXPECT_GT(bar->x(), lastX) << id;
        EXPECT_EQ(bar->y(), main->GetToolBar(130)->y()) << id;
        lastX = bar->x();
    }
    main->GetMainWindow()->hide();
    // The placeholder never shows; the combo stands in its place.
    EXPECT_FALSE(main->GetAction(CEditBar::ID_PLACEHOLDER)->isVisible());
    // The eigenvalue combo is a widget put in place of the edit bar's placeholder action.
    auto* combo = qobject_cast<QComboBox*>(main->m_wndEditBar.m_wndEigenvalueCombo.GetWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_GE(combo->width(), 100);
    // Without a document the combo follows its disabled placeholder.
    main->UpdateCommands();
    EXPECT_FALSE(combo->isEnabled());

    // A hidden bar stays hidden at the next start.
    main->OnCommand(32923, 0);
    EXPECT_TRUE(main->GetToolBar(135)->isHidden());
    // Stores the bar state in the user profile, which the second program reads when it starts with
    // the same options.
    main->SaveBarState();
    CTKApp again;
    ASSERT_TRUE(again.InitInstance(options));
    EXPECT_TRUE(again.GetMainFrame()->GetToolBar(135)->isHidden());
    CCmdUI ui(32923);
    ASSERT_TRUE(again.GetMainFrame()->OnUpdateCommandUI(&ui));
    // The command's check mark follows the bar: 0 while it is hidden.
    EXPECT_EQ(ui.m_check, 0);
}

TEST_F(AppFixture, AboutBoxShowsTheVersionBlockAndTheFileDate)
{
    const QString exe = QCoreApplication::applicationFilePath();
    const CString path = exe.toUtf8().constData();
    // The values come from the version block of the test binary; an entry it lacks, or a file that
    // does not exist, gives "Unavailable".
    EXPECT_STREQ(CAboutDlg::GetVersionString(path, "080904b0", "ProductName").GetString(), "Trabecon");
    EXPECT_STREQ(CAboutDlg::GetVersionString(path, "080904b0", "LegalCopyright").GetString(), "Unavailable");
    EXPECT_STREQ(CAboutDlg::GetVersionString("/no/such/file", "080904b0", "ProductName").GetString(), "Unavailable");

    const std::string english = CAboutDlg::BuildInfoText("English", path).GetString();
    // rfind with position 0 tests that the text begins with the version line.
    EXPECT_EQ(english.rfind("Version\tTrabecon 6.0\r\n", 0), 0u) << english;
    EXPECT_NE(english.find("\r\nCreated\t"), std::string::npos);
    // German month and day names, while the process locale stays "C".
    std::string error;
    // German texts need the German resource set loaded before the text is built.
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN, &error));
    const std::string german = CAboutDlg::BuildInfoText("Deutsch", path).GetString();
    EXPECT_NE(german.find("\r\nErstellt\t"), std::string::npos) << german;
    char buffer[32];
    // The decimal point stays a point after the German date text, so formatting numbers is not
    // switched to a German locale.
    std::snprintf(buffer, sizeof buffer, "%.2f", 3.5);
    EXPECT_STREQ(buffer, "3.50");

    // The box itself, modal.
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error));
    CAboutDlg dlg;
    dlg.m_strLanguage = "English";
    CUiScript script;
    // The script runs once the modal dialog is open and ends it with OK.
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(CAboutDlg::IDC_INFO).left(8), QString("Version\t"));
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().isEmpty());
}

TEST_F(AppFixture, ScaleDialogEnablesTheFieldsOnlyWithoutAutoscale)
{
    CAutoScaleDlg dlg;
    dlg.m_dDeformedShape = 2.0;
    dlg.m_dBendingMoment = 1.0;
    dlg.m_dNormalForce = 1.0;
    dlg.m_dShearForce = 1.0;
    // With autoscale on, the scale fields start disabled.
    dlg.m_bAutoScale = TRUE;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(CAutoScaleDlg::IDC_DEFORMED_SHAPE));
        d.Click(CAutoScaleDlg::IDC_AUTOSCALE);
        EXPECT_TRUE(d.IsEnabled(CAutoScaleDlg::IDC_DEFORMED_SHAPE));
        d.Type(CAutoScaleDlg::IDC_BENDING_MOMENT, "0");
        // The first OK is refused with one message box, which the script answers with OK; the
        // dialog stays open.
        d.Click(IDOK);   // refused: must be greater than 0
        // A decimal comma is accepted: "0,5" gives 0.5.
        d.Type(CAutoScaleDlg::IDC_BENDING_MOMENT, "0,5");
        d.Click(IDOK);
    });
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_dBendingMoment, 0.5);
    EXPECT_FALSE(dlg.m_bAutoScale);
    // Exactly one message: the refusal of 0.
    EXPECT_EQ(script.Messages().size(), 1);
}

TEST_F(AppFixture, ExampleDocumentRoundTripsAndDrawsToPdf)
{
    const fs::path file = Scratch("example.tkf");
    const fs::path pdf = Scratch("example.pdf");
    fs::remove(pdf);
    {
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
    }
    CTKDoc back;
    back.ReadFile(file.c_str());
    const CSystem& sys = back.GetSystem();
    EXPECT_EQ(sys.GetNodeCount(), 4u);
    EXPECT_EQ(sys.GetMemberCount(), 3u);
    EXPECT_EQ(sys.GetSupportCount(), 2u);
    ASSERT_GE(sys.GetLCGroupCount(), 2u);
    // The last load case group of the example holds two load cases.
    EXPECT_EQ(sys.GetLCGroupAt(sys.GetLCGroupCount() - 1)->GetLoadCaseCount(), 2);

    QString error;
    ASSERT_TRUE(ExportDocumentPdf(QString::fromStdString(file.string()), QString::fromStdString(pdf.string()), &error))
        << error.toStdString();
    QFile out(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes; more than 1000 bytes shows that pages were drawn.
    EXPECT_TRUE(out.read(5) == "%PDF-");
    EXPECT_GT(out.size(), 1000);
    // An input file that does not exist makes the export fail with a reason in error.
    EXPECT_FALSE(ExportDocumentPdf("/no/such.tkf", QString::fromStdString(pdf.string()), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The program as the run command starts it, with the example document; the
// picture is kept beside the test binary for review.
TEST_F(AppFixture, WindowWithTheExampleDocument)
{
    const fs::path file = Scratch("PortalFrame.tkf");
    {
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
    }
    SetLanguage("English");
    CTKApp app;
    CTKApp::SStartOptions options;
    options.bSplash = false;
    options.bShow = false;
    options.bSingleInstance = false;
    options.files << QString::fromStdString(file.string());
    ASSERT_TRUE(app.InitInstance(options));
    QMainWindow* window = app.GetMainFrame()->GetMainWindow();
    // A fixed size, so the saved picture is 1280 pixels wide.
    window->resize(1280, 860);
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(app.GetFrames().size(), 1u);
    CChildFrame* frame = app.GetFrames()[0];
    // The tree selects the roof load case; the first view shows its moments too.
    ASSERT_TRUE(frame->ShowFirstLoadCaseMoments());
    const CTKTreeView::STreeInfo& current = frame->GetTreeView().GetCurrent();
    EXPECT_EQ(current.kind, CTKTreeView::kindLoadCase);
    EXPECT_EQ(frame->GetGrView(0).GetContent(), CTKGrView::contentLoadCase);
    // View 3 shows the load case group the tree selected.
    EXPECT_EQ(frame->GetGrView(3).GetLCGroupIndex(), current.lcGroup);
    // Called directly, this runs the zoom that the frame's timer would otherwise start later.
    frame->OnTimer(CChildFrame::kZoomAllTimer);
    app.GetMainFrame()->UpdateCommands();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->GetGrView(0).GetDisplayOptions()->bM1);
    // Undo is offered only after a change; the window title names the file.
    EXPECT_TRUE(window->windowTitle().contains("PortalFrame.tkf"));
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.width(), 1280);
    // Saved in the working directory, which holds the test binary.
    EXPECT_TRUE(shot.save(QStringLiteral("trabecon-window.png")));
    // The four views: loads and deflection, moments, axial and shear forces.
    frame->GetViewManager().OnCmdMsg(CViewManager::ID_VIEW_4, 0);
    frame->GetViewManager().OnZoomAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().toImage().save(QStringLiteral("trabecon-four-views.png")));
}

TEST_F(AppFixture, SplashShowsTheAboutBoxUntilItsTimerCloses)
{
    SetLanguage("Deutsch");
    CTKApp app;
    CTKApp::SStartOptions options;
    // The splash is left at its default, so the about box shows at start.
    options.bShow = false;
    options.bSingleInstance = false;
    options.bSingleInstance = false;
    ASSERT_TRUE(app.InitInstance(options));
    ASSERT_NE(app.GetSplash(), nullptr);
    QWidget* box = app.GetSplash()->GetWidget();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The German box: its own texts and the version block's German entry.
    CString info;
    app.GetSplash()->GetDlgItemText(CAboutDlg::IDC_INFO, info);
    // German texts, because the language stored is "Deutsch".
    EXPECT_NE(std::string(info.GetString()).find("Statik ebener Stabtragwerke"), std::string::npos) << info.GetString();
    EXPECT_NE(std::string(info.GetString()).find("Erstellt"), std::string::npos);
    // The timer runs CloseSplash; the window stays responsive meanwhile.
    app.CloseSplash();
    EXPECT_EQ(app.GetSplash(), nullptr);
}

TEST_F(AppFixture, SecondStartHandsItsFileToTheRunningProgram)
{
    const fs::path file = Scratch("handed.tkf");
    {
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
    }
    SetLanguage("English");
    CTKApp running;
    CTKApp::SStartOptions options;
    options.bSplash = false;
    options.bShow = false;
    // The single-instance default stays on here, so this program takes files from later starts.
    ASSERT_TRUE(running.InitInstance(options));
    ASSERT_EQ(running.GetDocumentCount(), 0);

    CTKApp second;
    options.files << QString::fromStdString(file.string());
    // The second start hands its file over and returns false instead of opening a window.
    EXPECT_FALSE(second.InitInstance(options));   // handed over: ends at once
    // The handover arrives through the event loop, so events are processed, at most 1000 times,
    // until the document appears.
    for (int i = 0; i < 1000 && running.GetDocumentCount() == 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(running.GetDocumentCount(), 1);
}

TEST_F(AppFixture, ClosingAModifiedDocumentAsksAndCancelKeepsIt)
{
    const fs::path file = Scratch("modified.tkf");
    {
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
    }
    SetLanguage("English");
    CTKApp app;
    CTKApp::SStartOptions options;
    options.bSplash = false;
    options.bShow = false;
    options.bSingleInstance = false;
    options.files << QString::fromStdString(file.string());
    ASSERT_TRUE(app.InitInstance(options));
    CChildFrame* frame = app.GetFrames().at(0);
    // Marking the document modified makes closing ask whether to save.
    frame->GetDocument()->SetModifiedFlag(true);
    // The scripted answer is used by the next message box: Cancel keeps the window and the
    // document.
    ui.AnswerMessageBox(IDCANCEL);
    EXPECT_FALSE(app.CloseFrame(frame));
    EXPECT_EQ(app.GetDocumentCount(), 1);
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    // The question names the document's file.
    EXPECT_NE(std::string(ui.GetMessages()[0].text.GetString()).find("modified.tkf"), std::string::npos);
    // No closes without saving and removes the document.
    ui.AnswerMessageBox(IDNO);
    EXPECT_TRUE(app.CloseFrame(frame));
    EXPECT_EQ(app.GetDocumentCount(), 0);
}
