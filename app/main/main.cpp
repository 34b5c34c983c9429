// The program's entry: the Qt application, the UI services, the start-up of
// the application object and the message loop.

#include "app/ExampleDocument.h"
#include "app/ExportPdf.h"
#include "app/TKApp.h"
#include "document/TKDoc.h"
#include "platform/core/Exception.h"
#include "platform/core/StringTable.h"
#include "platform/ui/QtUiServices.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Writes the example document with the program's own writer; needs no window.
int WriteExample(const char* path)
{
    std::string error;
    LoadResourceSet(RESOURCE_SET_ENGLISH, &error);
    CTKDoc doc;
    BuildExampleDocument(doc);
    try
    {
        doc.WriteFile(path);
    }
    catch (CException& e)
    {
        std::fprintf(stderr, "trabecon: %s\n", e.GetErrorMessage().c_str());
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--write-example") == 0)
            return WriteExample(argv[i + 1]);
        // Drawing to PDF needs no display.
        if (std::strcmp(argv[i], "--pdf") == 0)
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trabecon"));
    QApplication::setOrganizationName(QStringLiteral("Kelvaro"));
    CQtUiServices services;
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
        else if (a == QLatin1String("--pdf") && i + 1 < args.size())
            pdfPath = args[++i];
        else
            options.files << a;
    }

    // Without a window: the first document's structure and first-order
    // results drawn into a PDF file.
    if (!pdfPath.isEmpty())
    {
        if (options.files.isEmpty())
        {
            std::fprintf(stderr, "trabecon: --pdf needs a document\n");
            return 2;
        }
        QString error;
        if (!ExportDocumentPdf(options.files.front(), pdfPath, &error))
        {
            std::fprintf(stderr, "trabecon: %s\n", error.toUtf8().constData());
            return 1;
        }
        std::printf("%s\n", pdfPath.toUtf8().constData());
        return 0;
    }

    CTKApp app;
    if (!app.InitInstance(options))
        return app.ExitInstance();
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
