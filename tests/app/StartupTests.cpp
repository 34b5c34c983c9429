// The program as a user starts it: its options, files that are no
// documents, the runs without a window, the language of Qt's own texts, the
// help without a browser and the status bar after a window closes.

#include "AppTestSupport.h"

#include "app/ChildFrame.h"
#include "app/ExampleDocument.h"
#include "app/ExportPdf.h"
#include "app/MainFrame.h"
#include "app/TKApp.h"
#include "model/TKInvalidExc.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QtUiServices.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

// Builds a folder of its own for each test under TRABECON_TEST_CONFIG_DIR, named after the suite
// and the test, e.g. "StartupFixture.ClosingTheWindowClearsItsStatus". create_directories leaves
// an existing folder alone, so files from an earlier run of the same test can still be there.
fs::path TestDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir =
        fs::path(TRABECON_TEST_CONFIG_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::create_directories(dir);
    return dir;
}

// Opens in binary mode with trunc, so the file holds exactly the given bytes. Embedded NULs in a
// std::string built with an explicit length are kept, and an empty string gives an empty file,
// which the "empty.tkf" case needs.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The leading bytes of a PNG picture: its version word would read 20617.
const std::string kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Counts matches by restarting each search one character after the previous hit, so overlapping
// matches count too ("aaa" holds "aa" twice). The result is 0 when the part is absent. The tests
// use it to require that a file path appears exactly once in a message.
int Occurrences(const QString& text, const QString& part)
{
    int n = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
        ++n;
    return n;
}

// Gives each test its own settings folder, an empty user and machine profile, and the scripted UI
// services. Messages raised in this process are recorded in ui instead of being shown, so tests
// can count them before and after an action.
struct StartupFixture : ::testing::Test
{
    CScriptedUiServices ui;
    std::unique_ptr<CUiServicesScope> scope;
    fs::path dir;

    // The config variable is set before the profile files of both hives are located and removed,
    // so no stored setting carries over from an earlier test. std::remove failing on a missing
    // file is ignored.
    void SetUp() override
    {
        LoadProgramResources();
        dir = TestDir();
        // The overwrite flag 1 replaces the value left by the previous test in this process.
        setenv("TRABECON_CONFIG_DIR", dir.c_str(), 1);
        for (ProfileHive hive : {ProfileHive::User, ProfileHive::Machine})
            std::remove(GetProfileFile(hive).c_str());
        // The scope around ui is created last and released first in TearDown.
        scope = std::make_unique<CUiServicesScope>(ui);
    }
    // The help opener, the resource set and Qt's translations belong to the whole process. Tests
    // switch them to German or replace them, so they are put back to English here for the next
    // test. A failure to load the English set is ignored.
    void TearDown() override
    {
        scope.reset();
        CTKApp::SetHelpOpener(nullptr);
        std::string error;
        LoadResourceSet(RESOURCE_SET_ENGLISH, &error);
        LoadQtTranslations(RESOURCE_SET_ENGLISH);
    }
    // Writes the Language value to the user profile in this test's folder. A CTKApp made later in
    // the test reads it, and so does a program started by Run, since Run passes the same folder.
    static void SetLanguage(const char* value)
    {
        WriteProfileStringValue(ProfileHive::User, CTKApp::kSettingsKey, "Language", value);
    }
    // ASSERT_TRUE inside a void helper only returns from the helper. The failure and the loader's
    // error text are still recorded, but the calling test keeps running.
    static void UseResourceSet(const char* set)
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(set, &error)) << error;
    }
    // Options for starting CTKApp inside the test process: no splash, no shown window and no
    // single-instance check.
    static CTKApp::SStartOptions Quiet()
    {
        CTKApp::SStartOptions options;
        options.bSplash = false;
        options.bShow = false;
        options.bSingleInstance = false;
        return options;
    }
    // Writes BuildExampleDocument's content to name in the test folder, replacing any file of that
    // name, and returns its path. WriteFile's outcome is not checked here.
    fs::path Example(const char* name) const
    {
        const fs::path file = dir / name;
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(file.c_str());
        return file;
    }

    // The program itself, with this test's settings; the environment has no
    // desktop session (no XDG_RUNTIME_DIR) as on a fresh machine.
    struct SRun
    {
        // Stays -1 when the run timed out or did not exit normally; tests read -1 as "the run did
        // not end".
        int code = -1;
        QString out;
        QString err;
    };
    // Starts the real program with this test's settings folder and the resources from the source
    // tree. DISPLAY and WAYLAND_DISPLAY are removed so no display is reachable. With offscreen,
    // Qt's offscreen platform lets it start anyway. Without it, QT_QPA_PLATFORM is also removed,
    // so the program meets no display at all.
    SRun Run(const QStringList& arguments, bool offscreen = false) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TRABECON_CONFIG_DIR"), QString::fromStdString(dir.string()));
        env.insert(QStringLiteral("TRABECON_RESOURCE_DIR"),
                   QString::fromStdString((fs::path(TRABECON_SOURCE_DIR) / "resources").string()));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (offscreen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        else
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TRABECON_PROGRAM), arguments);
        SRun run;
        // A run that waits for an answer nobody gives fails here instead of
        // hanging the test.
        if (!process.waitForFinished(120000))
        {
            // After the timeout of 120000 ms (two minutes) the process is killed and waited for,
            // and run comes back with code -1 and empty output.
            process.kill();
            process.waitForFinished();
            return run;
        }
        // A crash gives -1 just like a timeout, so every abnormal end looks the same to the tests.
        run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // Both streams are read only after the process has ended, when QProcess holds all of their
        // output; they are decoded as UTF-8.
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }
};

// Every line the program writes to standard error is its own.
void ExpectOwnLinesOnly(const QString& err)
{
    // Empty parts are skipped, so a trailing newline yields no empty line to fail on. Any line
    // without the program's prefix, such as a Qt warning, fails the check.
    for (const QString& line : err.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QStringLiteral("trabecon: "))) << line.toStdString();
}
}  // namespace

// Covers three starts: help, an unknown option and a file without a display. Help must exit with
// 0, print every listed option to standard output and nothing to standard error. The unknown
// option must exit with 2 and point to --help. The file must exit with 1 and suggest --pdf.
TEST_F(StartupFixture, HelpListsTheOptionsAndOpensNoWindow)
{
    // The second argument list puts a file before --help, so help has to win wherever it stands.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"some.tkf", "--help"}})
    {
        const SRun run = Run(args);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        for (const char* option : {"--help", "--pdf", "--no-splash", "--show-moments", "--write-example"})
            EXPECT_TRUE(run.out.contains(QLatin1String(option))) << option;
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    // Runs offscreen, so exit code 2 comes from the unknown option and not from the missing
    // display.
    const SRun unknown = Run({"--frobnicate"}, true);
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains("--help"));
    // Without a display the window cannot open: the program says what it
    // can do instead.
    const SRun noDisplay = Run({"some.tkf"});
    EXPECT_EQ(noDisplay.code, 1);
    EXPECT_TRUE(noDisplay.err.contains("--pdf")) << noDisplay.err.toStdString();
    ExpectOwnLinesOnly(noDisplay.err);
}

// Each case writes its bytes and opens them with OnOpenDocument in the given language. Opening
// must fail with exactly one new message that contains the expected text and names the path once.
// For the PNG start, the message must not report the value 20617 as a version.
TEST_F(StartupFixture, FilesThatAreNoReadableDocumentsSayWhatTheyAre)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* set;
        const char* expected;
    };
    const Case cases[] = {
        {"picture.tkf", kPngStart, RESOURCE_SET_ENGLISH, "is not a Trabecon document"},
        {"picture.tkf", kPngStart, RESOURCE_SET_GERMAN, "ist kein Trabecon-Dokument"},
        {"empty.tkf", std::string(), RESOURCE_SET_ENGLISH, "is not a Trabecon document"},
        {"one-byte.tkf", std::string("\x5b", 1), RESOURCE_SET_GERMAN, "ist kein Trabecon-Dokument"},
        {"newer.tkf", std::string("\x5c\x02", 2), RESOURCE_SET_ENGLISH, "newer version of Trabecon (file version 604)"},
        {"newer.tkf", std::string("\x5c\x02", 2), RESOURCE_SET_GERMAN, "neueren Trabecon-Version geschrieben (Dateiversion 604)"},
        // Versions 300 to 399 and 401 to 403 are read; 400 and 404 are not.
        {"old.tkf", std::string("\x90\x01", 2), RESOURCE_SET_ENGLISH, "has file version 400, which this program cannot read"},
        {"old.tkf", std::string("\x94\x01", 2), RESOURCE_SET_GERMAN, "hat die Dateiversion 404"},
        {"old.tkf", std::string("\x2c\x01", 2), RESOURCE_SET_GERMAN, "Das Dokument kann nicht geöffnet werden."},
        // Damage inside a document: the reason names the file, the headline does not.
        {"short.tkf", std::string("\x5b\x02", 2), RESOURCE_SET_GERMAN, "Das Dokument kann nicht geöffnet werden."},
    };
    // The file names repeat across cases ("picture.tkf", "newer.tkf", "old.tkf"), and WriteBytes
    // overwrites the file each time.
    for (const Case& c : cases)
    {
        UseResourceSet(c.set);
        const fs::path file = dir / c.name;
        WriteBytes(file, c.bytes);
        CTKDoc doc;
        // Counting before the call keeps messages from earlier cases out of the check, so each
        // case must add exactly one.
        const size_t before = ui.GetMessages().size();
        EXPECT_FALSE(doc.OnOpenDocument(file.c_str())) << c.name;
        ASSERT_EQ(ui.GetMessages().size(), before + 1) << c.name;
        const QString text = QString::fromUtf8(ui.GetMessages().back().text.GetString());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.expected))) << text.toStdString();
        // The path must appear once across headline and reason together, so it may not be repeated
        // in both.
        EXPECT_EQ(Occurrences(text, QString::fromStdString(file.string())), 1) << text.toStdString();
        EXPECT_FALSE(text.contains("20617")) << text.toStdString();
    }
}

// A --pdf run on a file that is no document must exit with 1 and print nothing to standard output.
// Standard error must hold the message with the path once and only prefixed lines, and no PDF file
// may be left behind.
TEST_F(StartupFixture, PdfRunOfAFileThatIsNoDocumentEndsWithItsMessage)
{
    const fs::path picture = dir / "picture.tkf";
    WriteBytes(picture, kPngStart);
    // The child process reads this Language value through the TRABECON_CONFIG_DIR that Run sets,
    // so the expected text is English.
    SetLanguage("English");
    const fs::path pdf = dir / "picture.pdf";
    const SRun run = Run({"--pdf", QString::fromStdString(pdf.string()), QString::fromStdString(picture.string())});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("is not a Trabecon document")) << run.err.toStdString();
    EXPECT_EQ(Occurrences(run.err, QString::fromStdString(picture.string())), 1) << run.err.toStdString();
    ExpectOwnLinesOnly(run.err);
    EXPECT_FALSE(fs::exists(pdf));
}

// The machine profile points the database at 4096 copies of one byte. The run must end rather than
// wait. Success is allowed; a failure must exit with 1 and report on standard error, with no line
// repeated.
TEST_F(StartupFixture, PdfRunWithAGarbageDatabaseEndsInsteadOfWaiting)
{
    // Every document looks up its response spectrum in the catalogue when
    // it is read.
    const fs::path file = Example("quake.tkf");
    const fs::path garbage = dir / "garbage.db";
    WriteBytes(garbage, std::string(4096, '\x5a'));
    // The setting goes to the machine hive, which SetUp emptied, so only this test's value is
    // there.
    WriteProfileStringValue(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0\\Database", "Path",
                            garbage.c_str());
    SetLanguage("English");
    const fs::path pdf = dir / "quake.pdf";
    const SRun run = Run({"--pdf", QString::fromStdString(pdf.string()), QString::fromStdString(file.string())});
    // It ends (a box would have waited for ever); whether the catalogue was
    // needed or not, what came up is on standard error.
    ASSERT_NE(run.code, -1) << "the run did not end";
    // Exit code 0 is accepted because the PDF may come out without the catalogue being used. Any
    // other end must be exactly 1 with a message.
    if (run.code != 0)
    {
        EXPECT_EQ(run.code, 1);
        EXPECT_FALSE(run.err.isEmpty());
    }
    ExpectOwnLinesOnly(run.err);
    // Each message once, however often the catalogue was asked.
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    // A set built from the lines has as many entries as the list only if no line repeats. For
    // example, three lines with one repeated give a set of two.
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), lines.size()) << run.err.toStdString();
}

// --write-example writes the example in German; it is then read in this process to check the name
// of its last load case group. A --pdf run on it must exit with 0 and stay silent on standard
// error. It must print exactly the PDF path and produce a file starting with %PDF-.
TEST_F(StartupFixture, PdfRunDrawsTheExampleQuietly)
{
    SetLanguage("Deutsch");
    const fs::path example = dir / "PortalFrame.tkf";
    const SRun written = Run({"--write-example", QString::fromStdString(example.string())});
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    // The example speaks the language the program runs in.
    CTKDoc doc;
    doc.ReadFile(example.c_str());
    const CSystem& sys = doc.GetSystem();
    // Requiring at least two groups guards the index GetLCGroupCount() - 1, which would wrap
    // around for an unsigned count of 0.
    ASSERT_GE(sys.GetLCGroupCount(), 2u);
    EXPECT_STREQ(sys.GetLCGroupAt(sys.GetLCGroupCount() - 1)->GetName()->GetString(), "Nutzlasten");

    const fs::path pdf = dir / "PortalFrame.pdf";
    const SRun run = Run({"--pdf", QString::fromStdString(pdf.string()), QString::fromStdString(example.string())});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // trimmed removes the newline after the printed path, so the comparison is with the bare path.
    EXPECT_EQ(run.out.trimmed().toStdString(), pdf.string());
    QFile out(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5) == "%PDF-");
}

// With headless Qt services, MessageBox answers without any window. OK gives IDOK, Yes/No gives
// IDYES, Yes/No with MB_DEFBUTTON2 gives IDNO, and Yes/No/Cancel gives IDYES. The file request
// returns false.
TEST_F(StartupFixture, HeadlessMessagesAnswerByDefaultAndAreCounted)
{
    CQtUiServices services;
    services.SetHeadless(true);
    int hooked = 0;
    // The hook answers IDCANCEL, which no case expects, so a box that did reach a window would
    // fail both the answer check and hooked == 0.
    const ModalHook previous = SetModalHook([&hooked](SModalWindow& w) {
        ++hooked;
        w.end(IDCANCEL, QString());
    });
    struct Case
    {
        UINT type;
        int answer;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL, IDYES},
    };
    for (const Case& c : cases)
        EXPECT_EQ(services.MessageBox("nobody reads this", "", c.type, 0), c.answer) << c.type;
    CString chosen;
    EXPECT_FALSE(services.GetOpenFileName(CFileRequest(), chosen));
    // The earlier hook is restored before the final checks, since EXPECT failures do not stop the
    // test.
    SetModalHook(previous);
    EXPECT_EQ(hooked, 0);
    // Four is one per MessageBox call above; the refused file request adds nothing to this count.
    EXPECT_EQ(services.GetHeadlessMessageCount(), 4);
}

// Skips when Qt's German translation file is absent. German, English and German again are checked
// in turn, so switching back after English must still give German texts on Qt's own buttons and
// labels.
TEST_F(StartupFixture, QtTextsSpeakTheLanguageOfTheResourceSet)
{
    if (!QFile::exists(QString::fromStdString(QtTranslationFile(RESOURCE_SET_GERMAN))))
        GTEST_SKIP() << "Qt's German translations are missing (Debian package qt6-translations-l10n)";
    struct Case
    {
        const char* language;
        const char* yes;
        const char* no;
        const char* lookIn;
    };
    const Case cases[] = {
        {"Deutsch", "Ja", "Nein", "Suchen in:"},
        {"English", "Yes", "No", "Look in:"},
        {"Deutsch", "Ja", "Nein", "Suchen in:"},
    };
    for (const Case& c : cases)
    {
        SetLanguage(c.language);
        // A fresh CTKApp per case reads the Language value written just before through
        // SelectLanguage.
        CTKApp app;
        app.SelectLanguage();
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The '&' of a mnemonic is removed before comparing, so "&Ja" and "Ja" both match.
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QString::fromUtf8(c.yes)) << c.language;
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QString::fromUtf8(c.no)) << c.language;
        QFileDialog dialog;
        // Without DontUseNativeDialog, a platform dialog may be used whose labels are not QLabel
        // children of this object.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        bool found = false;
        // found stays true once any label matches the translated "Look in:" text.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            found = found || label->text().remove(u'&') == QString::fromUtf8(c.lookIn);
        EXPECT_TRUE(found) << c.language;
    }
}

// The help opener is replaced by one that records the path and returns false, as if no browser
// started. One message must name a web browser and the help file path. An opener returning true
// must add no message.
TEST_F(StartupFixture, HelpWithoutABrowserNamesTheHelpFile)
{
    SetLanguage("Deutsch");
    CTKApp app;
    ASSERT_TRUE(app.InitInstance(Quiet()));
    // static so that the capture-free lambda given to SetHelpOpener can write to it.
    static QString opened;
    CTKApp::SetHelpOpener([](const QString& path) {
        opened = path;
        return false;
    });
    app.ShowHelp();
    EXPECT_EQ(opened, app.GetHelpFilePath());
    // Exactly one message since SetUp, so starting the program itself raised none.
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    const QString text = QString::fromUtf8(ui.GetMessages()[0].text.GetString());
    EXPECT_TRUE(text.contains("Webbrowser")) << text.toStdString();
    EXPECT_TRUE(text.contains(app.GetHelpFilePath())) << text.toStdString();

    // A browser that starts: no message.
    CTKApp::SetHelpOpener([](const QString&) { return true; });
    app.ShowHelp();
    // The count stays at 1: the successful opener added nothing.
    EXPECT_EQ(ui.GetMessages().size(), 1u);
}

// Starts the program on an example file, shows the moments of the first load case and puts a text
// in status pane 1. Closing the only frame must leave that pane empty.
TEST_F(StartupFixture, ClosingTheWindowClearsItsStatus)
{
    const fs::path file = Example("status.tkf");
    SetLanguage("English");
    CTKApp app;
    CTKApp::SStartOptions options = Quiet();
    options.files << QString::fromStdString(file.string());
    ASSERT_TRUE(app.InitInstance(options));
    ASSERT_EQ(app.GetFrames().size(), 1u);
    CChildFrame* frame = app.GetFrames()[0];
    ASSERT_TRUE(frame->ShowFirstLoadCaseMoments());
    // A known text is set in pane 1 so the check after closing sees it go from non-empty to empty.
    app.GetMainFrame()->SetPaneText(1, "Results of load case Imposed load 1");
    EXPECT_FALSE(app.GetMainFrame()->GetPaneText(1).IsEmpty());
    EXPECT_TRUE(app.CloseFrame(frame));
    EXPECT_TRUE(app.GetMainFrame()->GetPaneText(1).IsEmpty());
}

// The frame lives in the inner block. The non-widget children of each of its four view panes, and
// the panes themselves, are tracked by QPointer. After the block ends, every pointer must be null,
// so all of them were destroyed with the frame.
TEST_F(StartupFixture, ViewsOfAFrameGoWithIt)
{
    CantileverDocument d;
    // QPointer turns null when its object is destroyed, so the objects can be checked after the
    // frame is gone.
    std::vector<QPointer<QObject>> owned;
    {
        CChildFrame frame(&d.doc);
        ASSERT_TRUE(frame.Create(nullptr));
        // Everything a view puts on its pane belongs to the pane, so that it
        // goes when the frame goes.
        for (int i = 0; i < 4; ++i)
        {
            QWidget* pane = frame.GetGrView(i).GetPaneWidget();
            ASSERT_NE(pane, nullptr);
            int helpers = 0;
            for (QObject* child : pane->children())
                if (!child->isWidgetType())
                {
                    owned.emplace_back(child);
                    ++helpers;
                }
            // Each pane must have at least one non-widget child; the message names it the view's
            // resize watcher.
            EXPECT_GE(helpers, 1) << "view " << i << ": its resize watcher has no owner";
            owned.emplace_back(pane);
        }
    }
    for (const QPointer<QObject>& o : owned)
        EXPECT_TRUE(o.isNull());
}

// Pictures for review: the message about a file that is no document over
// the main window, German and English, and the German main window with a
// file dialog of Qt's own in German.
TEST_F(StartupFixture, ScreenshotsOfTheMessageAndTheGermanDialogs)
{
    // Bytes of a PNG picture under a document name; the same file is opened in both languages.
    const fs::path picture = dir / "Foto.tkf";
    WriteBytes(picture, kPngStart);
    for (const char* language : {"Deutsch", "English"})
    {
        SetLanguage(language);
        CTKApp app;
        ASSERT_TRUE(app.InitInstance(Quiet()));
        QMainWindow* window = app.GetMainFrame()->GetMainWindow();
        window->resize(1280, 800);
        window->show();
        // Processing events lets the resize and show take effect before the window is grabbed.
        QCoreApplication::processEvents();
        CQtUiServices services;
        // Real Qt services replace the scripted ones for this pass, so a real message box is built
        // and passed to the modal hook.
        CUiServicesScope qtScope(services);
        QImage shot;
        QString yesText;
        const ModalHook previous = SetModalHook([&](SModalWindow& w) {
            w.window->show();
            QCoreApplication::processEvents();
            shot = window->grab().toImage();
            QPainter painter(&shot);
            const QImage box = w.window->grab().toImage();
            // Centres the box on the window picture. For example, a 400 × 150 box on 1280 × 800
            // lands at (440, 325).
            painter.drawImage((shot.width() - box.width()) / 2, (shot.height() - box.height()) / 2, box);
            w.end(IDOK, QString());
        });
        // Opening the picture must fail and return no frame; the hook runs on the message box,
        // takes the picture and answers IDOK.
        EXPECT_EQ(app.OpenDocumentFile(QString::fromStdString(picture.string())), nullptr);
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(1280, 800));
        // The picture is written to the working directory under a name containing the language.
        EXPECT_TRUE(shot.save(QStringLiteral("trabecon-not-a-document-%1.png").arg(QLatin1String(language))));

        // Only for German, and only when Qt's German translations exist: pictures of Qt's own file
        // dialog and of the question before a modified document closes.
        if (std::string(language) == "Deutsch"
            && QFile::exists(QString::fromStdString(QtTranslationFile(RESOURCE_SET_GERMAN))))
        {
            SetModalHook([&](SModalWindow& w) {
                w.window->resize(760, 460);
                w.window->show();
                QCoreApplication::processEvents();
                shot = window->grab().toImage();
                QPainter painter(&shot);
                const QImage dialog = w.window->grab().toImage();
                painter.drawImage((shot.width() - dialog.width()) / 2, (shot.height() - dialog.height()) / 2, dialog);
                auto* buttons = w.window->findChild<QDialogButtonBox*>();
                // If the dialog has no button box, yesText stays empty and the check for
                // "Abbrechen" fails instead of dereferencing null.
                if (buttons && !buttons->buttons().isEmpty())
                    for (QAbstractButton* b : buttons->buttons())
                        yesText += b->text().remove(u'&') + u' ';
                w.end(IDCANCEL, QString());
            });
            CFileRequest request;
            request.filter = CTKApp::FileFilter();
            CString chosen;
            // Answering IDCANCEL makes GetOpenFileName return false; the hook has meanwhile
            // collected the button texts.
            EXPECT_FALSE(services.GetOpenFileName(request, chosen));
            EXPECT_TRUE(yesText.contains("Abbrechen")) << yesText.toStdString();
            EXPECT_TRUE(shot.save(QStringLiteral("trabecon-file-dialog-Deutsch.png")));

            // The question before a modified document closes, with Qt's
            // buttons in German, over the document's window.
            CChildFrame* frame = app.OpenDocumentFile(QString::fromStdString(Example("Rahmen.tkf").string()));
            ASSERT_NE(frame, nullptr);
            frame->ShowFirstLoadCaseMoments();
            // The zoom-all timer's handler is called directly rather than waiting for the timer.
            frame->OnTimer(CChildFrame::kZoomAllTimer);
            QCoreApplication::processEvents();
            // Marking the document modified makes closing the frame ask its question.
            frame->GetDocument()->SetModifiedFlag(true);
            QStringList buttonTexts;
            SetModalHook([&](SModalWindow& w) {
                w.window->show();
                QCoreApplication::processEvents();
                shot = window->grab().toImage();
                QPainter painter(&shot);
                const QImage box = w.window->grab().toImage();
                painter.drawImage((shot.width() - box.width()) / 2, (shot.height() - box.height()) / 2, box);
                for (QAbstractButton* b : w.window->findChildren<QAbstractButton*>())
                    buttonTexts << b->text().remove(u'&');
                w.end(IDCANCEL, QString());
            });
            // Cancel on the question keeps the frame open, so CloseFrame returns false.
            EXPECT_FALSE(app.CloseFrame(frame));
            EXPECT_TRUE(buttonTexts.contains("Ja")) << buttonTexts.join(' ').toStdString();
            EXPECT_TRUE(buttonTexts.contains("Nein")) << buttonTexts.join(' ').toStdString();
            EXPECT_TRUE(shot.save(QStringLiteral("trabecon-question-Deutsch.png")));
        }
        // Restored in each pass, even after the German branch replaced the hook twice.
        SetModalHook(previous);
    }
}

// File and archive exceptions must take their texts from the loaded language with the path put in.
// Each language must also hold every file message with a %1 place for the path, plus five further
// strings.
TEST_F(StartupFixture, FileErrorTextsComeFromTheStringTableOfTheLanguage)
{
    struct Case
    {
        const char* set;
        // 0 builds a CFileException, 1 a CArchiveException.
        int kind;   // 0 file, 1 archive
        int cause;
        const char* expected;
    };
    const Case cases[] = {
        {RESOURCE_SET_GERMAN, 0, CFileException::fileNotFound, "/tmp/x.tkf wurde nicht gefunden."},
        {RESOURCE_SET_ENGLISH, 0, CFileException::fileNotFound, "/tmp/x.tkf was not found."},
        {RESOURCE_SET_GERMAN, 0, CFileException::accessDenied, "Der Zugriff auf /tmp/x.tkf wurde verweigert."},
        {RESOURCE_SET_GERMAN, 1, CArchiveException::endOfFile, "Unerwartetes Dateiende beim Lesen von /tmp/x.tkf."},
        {RESOURCE_SET_ENGLISH, 1, CArchiveException::endOfFile, "Unexpected end of file while reading /tmp/x.tkf."},
    };
    for (const Case& c : cases)
    {
        UseResourceSet(c.set);
        // The same path /tmp/x.tkf is used for every case, so the expected strings differ only in
        // language and cause.
        const std::string text = c.kind == 0 ? CFileException(c.cause, -1, "/tmp/x.tkf").GetErrorMessage()
                                             : CArchiveException(c.cause, "/tmp/x.tkf").GetErrorMessage();
        EXPECT_EQ(text, c.expected);
    }
    // Every language has every file message, with the place for the file.
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH, RESOURCE_SET_CHINESE})
    {
        UseResourceSet(set);
        std::vector<UINT> ids;
        // The ranges are inclusive: 15 ids here, 8 in the next loop and 4 listed ones, 27 in all
        // that must contain %1.
        for (UINT id = 61824; id <= 61838; ++id)
            ids.push_back(id);
        for (UINT id = 61856; id <= 61863; ++id)
            ids.push_back(id);
        for (UINT id : {2960u, 2961u, 2962u, 2965u})
            ids.push_back(id);
        for (UINT id : ids)
        {
            std::string text;
            // ASSERT stops the test at the first missing string and names the set and id.
            ASSERT_TRUE(LookupResourceString(id, text)) << set << " " << id;
            EXPECT_NE(text.find("%1"), std::string::npos) << set << " " << id;
        }
        // These five only need to exist in each set; they are not required to hold %1.
        for (UINT id : {2963u, 2964u, 2966u, 2967u, 2968u})
        {
            std::string text;
            EXPECT_TRUE(LookupResourceString(id, text)) << set << " " << id;
        }
    }
}

// In German, saving a new document must fail twice: once onto an existing folder and once into a
// folder that does not exist. Each failure must give exactly one message that begins with the
// headline and names the target once.
TEST_F(StartupFixture, SaveFailureNamesTheDocumentOnce)
{
    UseResourceSet(RESOURCE_SET_GERMAN);
    CTKDoc doc;
    doc.OnNewDocument();
    // A folder in the document's place cannot be replaced by the new file;
    // a missing folder cannot take its temporary file.
    const fs::path folder = dir / "Ordner.tkf";
    // The folder is made non-empty by an inner folder.
    fs::create_directories(folder / "inner");
    for (const fs::path& target : {folder, dir / "fehlt" / "neu.tkf"})
    {
        const size_t before = ui.GetMessages().size();
        EXPECT_FALSE(doc.OnSaveDocument(target.c_str()));
        ASSERT_EQ(ui.GetMessages().size(), before + 1);
        const QString text = QString::fromUtf8(ui.GetMessages().back().text.GetString());
        EXPECT_TRUE(text.startsWith("Das Dokument kann nicht gespeichert werden.")) << text.toStdString();
        EXPECT_EQ(Occurrences(text, QString::fromStdString(target.string())), 1) << text.toStdString();
    }
}

// A command that throws (here an invalid member, as the structure's
// stiffness does on a member of length 0) stops with a message box in the
// program's language; the program and its document stay open and later
// commands run. The box is drawn over the main window for review.
TEST_F(StartupFixture, CommandThatThrowsLeavesTheProgramAndItsDocumentOpen)
{
    // Written once and opened afresh by each language's program.
    const fs::path example = Example("Rahmen.tkf");
    const struct
    {
        const char* language;
        const char* member;
        const char* open;
    } cases[] = {
        {"Deutsch", "Ungültige Stabeigenschaften", "Das Dokument bleibt geöffnet und kann gespeichert werden."},
        {"English", "Invalid member properties", "The document stays open and can be saved."},
    };
    for (const auto& c : cases)
    {
        SetLanguage(c.language);
        CTKApp app;
        ASSERT_TRUE(app.InitInstance(Quiet()));
        // The document is open before the throw, so a count of 1 afterwards shows it survived.
        ASSERT_NE(app.OpenDocumentFile(QString::fromStdString(example.string())), nullptr);
        QMainWindow* window = app.GetMainFrame()->GetMainWindow();
        window->resize(1280, 800);
        window->show();
        QCoreApplication::processEvents();
        CQtUiServices services;
        CUiServicesScope qtScope(services);
        QImage shot;
        QString text;
        int boxes = 0;
        // Counts boxes, keeps the last text, draws the box over the window picture and answers
        // IDOK.
        const ModalHook previous = SetModalHook([&](SModalWindow& w) {
            ++boxes;
            text = w.text;
            w.window->show();
            QCoreApplication::processEvents();
            shot = window->grab().toImage();
            QPainter painter(&shot);
            const QImage box = w.window->grab().toImage();
            painter.drawImage((shot.width() - box.width()) / 2, (shot.height() - box.height()) / 2, box);
            w.end(IDOK, QString());
        });
        // The throw is queued to the window, so it happens during event processing, as it would in
        // a command, and not directly in the test.
        QMetaObject::invokeMethod(
            window, [] { throw CTKInvalidExc(CTKInvalidExc::SHORT_MEMBER); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Restored before the checks so a failing expectation leaves the default hook in place.
        SetModalHook(previous);

        EXPECT_EQ(boxes, 1) << c.language;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.member))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.open))) << text.toStdString();
        EXPECT_EQ(app.GetDocumentCount(), 1) << c.language;
        bool ran = false;
        // A second queued call must still run, showing that event processing goes on after the
        // exception.
        QMetaObject::invokeMethod(window, [&] { ran = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran) << c.language;
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), QSize(1280, 800));
        const QString png = QStringLiteral("trabecon-command-failed-%1.png").arg(QLatin1String(c.language));
        EXPECT_TRUE(shot.save(png));
    }
}
