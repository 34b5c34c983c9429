// The program's entry: the command line, the Qt application, the UI
// services, the start-up of the application object and the message loop.

#include "app/ExampleDocument.h"
#include "app/ExportPdf.h"
#include "app/TKApp.h"
#include "document/TKDoc.h"
#include "platform/core/Exception.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtUiServices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace
{
// Printed for --help or -h before any Qt object exists, so help works without a display.
constexpr const char* kUsage =
    "Usage: trabecon [options] [document.tkf ...]\n"
    "\n"
    "Trabecon: analysis and design of plane frames. Without options the\n"
    "program opens its window with the documents named.\n"
    "\n"
    "Options:\n"
    "  --help                    show these options and end\n"
    "  --no-splash               start without the about box as a splash\n"
    "  --show-moments            the first document opens on the bending\n"
    "                            moments of its first load case\n"
    "  --pdf <file.pdf> <doc>    draw the document's structure, loads and\n"
    "                            first-order bending moments into a PDF file\n"
    "                            without opening a window; messages go to\n"
    "                            standard error, and any of them makes the\n"
    "                            run end with status 1\n"
    "  --write-example <file>    write the example document (a portal frame)\n"
    "                            in the language the program runs in, and end\n"
    "\n"
    "Without a display (Qt's offscreen platform) messages go to standard\n"
    "error instead of boxes nobody could answer.\n";

// Writes the example document with the program's own writer; needs no window.
int WriteExample(const char* path)
{
    try
    {
        CTKApp::LoadLanguageOfProfile();
        CTKDoc doc;
        BuildExampleDocument(doc);
        doc.WriteFile(path);
    }
    catch (const CException& e)
    {
        // Either kind of error prints one prefixed line and gives status 1.
        std::fprintf(stderr, "trabecon: %s\n", e.GetErrorMessage().c_str());
        return 1;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "trabecon: %s\n", e.what());
        return 1;
    }
    return 0;
}

// In the run without a window, the script's reader sees the program's own
// messages only: Qt's notes about the missing desktop session are dropped,
// its errors kept.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Anything below critical is dropped; critical and fatal lines get the program's prefix.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "trabecon: %s\n", text.toUtf8().constData());
}

bool IsHeadlessPlatform()
{
    const QString platform = QGuiApplication::platformName();
    // Both are Qt platforms without a screen, where message boxes could not be answered.
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

int RunPdf(const QString& pdfPath, const QStringList& files)
{
    // Status 2 marks a usage error and 1 a failed export, as in main.
    if (files.isEmpty())
    {
        std::fprintf(stderr, "trabecon: --pdf needs a document\n");
        return 2;
    }
    CTKApp::LoadLanguageOfProfile();
    QString error;
    // Only the first document is drawn; further names are ignored.
    if (!ExportDocumentPdf(files.front(), pdfPath, &error))
    {
        // Each error line gets its own prefix; empty lines are skipped.
        for (const QString& line : error.split(u'\n', Qt::SkipEmptyParts))
            std::fprintf(stderr, "trabecon: %s\n", line.toUtf8().constData());
        return 1;
    }
    // On success the PDF's path goes to standard output, where a calling script can read it.
    std::printf("%s\n", pdfPath.toUtf8().constData());
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    bool pdfRun = false;
    // A first pass over the raw arguments runs before Qt is set up: help and --write-example end
    // the program at once, and --pdf is noted so the display check and the platform can be settled
    // before the application object exists.
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--write-example") == 0)
        {
            if (i + 1 >= argc)
            {
                std::fprintf(stderr, "trabecon: --write-example needs a file name\n");
                return 2;
            }
            // Arguments after the file name are never read, and earlier ones only for --help.
            return WriteExample(argv[i + 1]);
        }
        if (std::strcmp(argv[i], "--pdf") == 0)
            pdfRun = true;
    }
    // A variable counts as set only when present and non-empty.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // QT_QPA_PLATFORM counts as a display, so a platform chosen in the environment, such as
    // offscreen, still starts the window.
    if (!pdfRun && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM"))
    {
        std::fprintf(stderr, "trabecon: the program's window needs a display (X11 or Wayland); without one,\n"
                             "trabecon: --pdf draws a document into a PDF file (--help lists the options)\n");
        return 1;
    }
    // setenv with 0 as the last argument keeps a platform already chosen in the environment.
    if (pdfRun)
    {
        // Drawing to PDF needs no display.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The handler is installed before the application object, so Qt's start-up messages are
        // filtered too.
        qInstallMessageHandler(QuietQtMessages);
    }
    CGuardedApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trabecon"));
    QApplication::setOrganizationName(QStringLiteral("Kelvaro"));
    CQtUiServices services;
    // Headless for the PDF run, or when the environment chose a platform without a screen.
    services.SetHeadless(pdfRun || IsHeadlessPlatform());
    SetUiServices(&services);

    CTKApp::SStartOptions options;
    QString pdfPath;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i)
    {
        const QString& a = args[i];
        if (a == QLatin1String("--no-splash"))
            options.bSplash = false;
        else if (a == QLatin1String("--show-moments"))
            options.bShowMoments = true;
        else if (a == QLatin1String("--pdf"))
        {
            if (i + 1 >= args.size())
            {
                std::fprintf(stderr, "trabecon: --pdf needs the name of the PDF file and a document\n");
                return 2;
            }
            // The word after --pdf names the output file; the document comes from the remaining
            // non-option words.
            pdfPath = args[++i];
        }
        else if (a.startsWith(QLatin1String("--")))
        {
            // Any other double-dash word ends the program with status 2; everything else is taken
            // as a file name.
            std::fprintf(stderr, "trabecon: unknown option %s (--help lists the options)\n", a.toUtf8().constData());
            return 2;
        }
        else
            options.files << a;
    }

    // Without a window: the first document's structure and first-order
    // results drawn into a PDF file.
    if (pdfRun)
    {
        const int code = RunPdf(pdfPath, options.files);
        // The UI services are unset before the local services object goes out of scope.
        SetUiServices(nullptr);
        return code;
    }

    CTKApp app;
    // A failed start still runs ExitInstance and returns its value.
    if (!app.InitInstance(options))
        return app.ExitInstance();
    // The event loop runs until the last window closes or the application quits; its code becomes
    // the exit status.
    const int code = QApplication::exec();
    app.ExitInstance();
    SetUiServices(nullptr);
    return code;
}
