// Printing in the running program: the commands Print, Print preview and
// Printer Setup run through their dialogs, and the example document prints
// its report page by page with the page header's running index.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/ExampleDocument.h"
#include "app/MainFrame.h"
#include "app/PrintCommands.h"
#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PainterBackend.h"
#include "platform/ui/RecordingBackend.h"
#include "platform/ui/Print.h"
#include "print/ui/PrHdFrame.h"
#include "tests/support/PreviewPages.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <filesystem>

namespace
{
// A test run with no extra database rows, a fixed clock for printed times and a "screens" folder
// for pictures.
struct PrintCommandsFixture : ProgramWithDatabaseFixture
{
    PrintCommandsFixture() : ProgramWithDatabaseFixture("") {}

    void SetUp() override
    {
        ProgramWithDatabaseFixture::SetUp();
        SetPrintClock([] { return SPrintTime{2026, 12, 13, 14, 30, 0}; });
        std::filesystem::create_directories("screens");
    }
    void TearDown() override
    {
        // The modal hook and the print clock are cleared before the base fixture tears the program
        // down, so later tests start without them.
        SetModalHook(nullptr);
        SetPrintClock(nullptr);
        ProgramWithDatabaseFixture::TearDown();
    }

    // The example document, written and opened as the user would.
    CChildFrame* OpenExample()
    {
        // The example document is built and written into the test folder, and the inner scope ends
        // that document before the program opens the file as a user would.
        const std::string path = (dir / "example.tkf").string();
        {
            CTKDoc doc;
            BuildExampleDocument(doc);
            doc.WriteFile(path.c_str());
        }
        CChildFrame* frame = app->OpenDocumentFile(QString::fromStdString(path));
        // Processing events lets the new frame settle before it is used.
        QApplication::processEvents();
        return frame;
    }
    // Refreshes command states first; a command without an action counts as disabled.
    bool Enabled(UINT id)
    {
        Frame()->UpdateCommands();
        QAction* action = Frame()->GetAction(id);
        return action && action->isEnabled();
    }
};

// Counts "/Type /Page\n" in the raw PDF, or gives -1 if the file cannot be opened; the newline
// keeps "/Type /Pages" out of the count.
int PdfPages(const QString& path)
{
    QFile pdf(path);
    return pdf.open(QIODevice::ReadOnly) ? static_cast<int>(pdf.readAll().count("/Type /Page\n")) : -1;
}
} // namespace

TEST_F(PrintCommandsFixture, CommandsRunThroughTheirDialogs)
{
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CChildFrame* frame = OpenExample();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(Enabled(PrintCmd::Print));
        EXPECT_TRUE(Enabled(PrintCmd::Preview));
        EXPECT_TRUE(Enabled(PrintCmd::Setup));

        const QString lang = QString(language) == "English" ? "en" : "de";
        const QString pdf = QString("example-%1.pdf").arg(lang);
        // Removing an old file makes the page count come from this run alone.
        QFile::remove(pdf);
        int dialogs = 0;
        // Answers the print dialog with OK and the PDF path as its output, counting each dialog
        // that opens.
        SetModalHook([&](SModalWindow& w) {
            ++dialogs;
            EXPECT_EQ(w.kind, SModalWindow::PrintDialog);
            w.end(IDOK, pdf);
        });
        Frame()->OnCommand(PrintCmd::Print, 0);
        EXPECT_EQ(dialogs, 1);
        EXPECT_GE(PdfPages(pdf), 2);

        // The preview window is enlarged, photographed and then cancelled.
        SetModalHook([&](SModalWindow& w) {
            ++dialogs;
            w.window->resize(1280, 800);
            QApplication::processEvents();
            EXPECT_TRUE(w.window->grab().save(QString("screens/print-preview-%1.png").arg(lang)));
            w.end(IDCANCEL, QString());
        });
        Frame()->OnCommand(PrintCmd::Preview, 0);
        EXPECT_EQ(dialogs, 2);

        // Printer Setup is simply cancelled; only its opening is counted.
        SetModalHook([&](SModalWindow& w) {
            ++dialogs;
            w.end(IDCANCEL, QString());
        });
        Frame()->OnCommand(PrintCmd::Setup, 0);
        EXPECT_EQ(dialogs, 3);
        SetModalHook(nullptr);
        // Marking the document unmodified before the program is dropped leaves no unsaved changes
        // at exit.
        frame->GetDocument()->SetModifiedFlag(false);
        app.reset();
    }
}

TEST_F(PrintCommandsFixture, ExamplePagesCarryTheirNumberAndRunningIndex)
{
    Start("English");
    CChildFrame* frame = OpenExample();
    ASSERT_NE(frame, nullptr);
    // With the first page set to 3, page p prints the number p + 2, while the running index in
    // brackets counts from 1.
    frame->GetDocument()->GetPrintOptions().m_nFirstPage = 3;
    CTKGrView* view = frame->GetViewManager().GetFirstView();
    ASSERT_NE(view, nullptr);

    // A4 at 100 pixels per inch.
    CRecordingBackend paper(827, 1169, 100);
    CDC dc(&paper);
    CPrintInfo info;
    // OnPreparePrinting, then OnBeginPrinting, which sets the page count, then OnPrint for each
    // m_nCurPage, and OnEndPrinting last.
    ASSERT_TRUE(view->OnPreparePrinting(&info));
    view->OnBeginPrinting(&dc, &info);
    const UINT pages = info.GetMaxPage();
    EXPECT_GE(pages, 2u);
    for (UINT page = 1; page <= pages; ++page)
    {
        // Records are cleared per page, so each search sees only that page's drawing.
        paper.Clear();
        info.m_nCurPage = page;
        view->OnPrint(&dc, &info);
        bool number = false;
        bool index = false;
        for (const SDrawRecord& r : paper.Records())
            if (r.kind == SDrawRecord::Text)
            {
                // The page number is right-aligned in five characters, so page 1 prints "    3";
                // the index text ends in four spaces and "[1]".
                number = number || r.text == QString("%1").arg(page + 2, 5);
                index = index || r.text.endsWith(QString("    [%1]").arg(page));
            }
        EXPECT_TRUE(number) << page;
        EXPECT_TRUE(index) << page;
    }
    view->OnEndPrinting(&dc, &info);
    frame->GetDocument()->SetModifiedFlag(false);
}

TEST_F(PrintCommandsFixture, ExampleReportPagesLookRight)
{
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CChildFrame* frame = OpenExample();
        ASSERT_NE(frame, nullptr);
        frame->GetDocument()->GetPrintOptions().m_strLanguage = language;
        CTKGrView* view = frame->GetViewManager().GetFirstView();
        ASSERT_NE(view, nullptr);
        const QString lang = QString(language) == "English" ? "en" : "de";
        // A4 at 120 pixels per inch.
        CImageDC image(992, 1403, 120);
        CPrintInfo info;
        view->OnBeginPrinting(&image, &info);
        EXPECT_GE(info.GetMaxPage(), 2u);
        for (UINT page = 1; page <= info.GetMaxPage(); ++page)
        {
            // The device state is saved and restored around each page so that settings OnPrint
            // leaves behind cannot reach the next page; the white fill is given in MM_TEXT pixels.
            const int saved = image.SaveDC();
            image.SetMapMode(MM_TEXT);
            image.FillSolidRect(CRect(0, 0, 992, 1403), RGB(255, 255, 255));
            info.m_nCurPage = page;
            view->OnPrint(&image, &info);
            image.RestoreDC(saved);
            EXPECT_TRUE(image.SavePng(QString("screens/example-report-%1-page%2.png").arg(lang).arg(page)));
        }
        view->OnEndPrinting(&image, &info);
        frame->GetDocument()->SetModifiedFlag(false);
        app.reset();
    }
}

// The preview shows every page as the printout draws it: the example's report
// with its first load case shown, each preview page against the same page
// drawn directly on paper of the printer's size and resolution.
TEST_F(PrintCommandsFixture, PreviewPagesAreThePrintedPages)
{
    QPrinter& printer = GetAppPrinter();
    const previewpages::CPrinterResolution resolution(printer, 100);
    // Size of the whole sheet in printer pixels, used for the direct drawing so that it matches
    // the preview's paper.
    const QSize paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CChildFrame* frame = OpenExample();
        ASSERT_NE(frame, nullptr);
        // Showing the first load case's moments puts results into the printed pages.
        frame->ShowFirstLoadCaseMoments();
        CTKGrView* view = frame->GetViewManager().GetFirstView();
        ASSERT_NE(view, nullptr);
        const QString lang = QString(language) == "English" ? "en" : "de";

        std::vector<QImage> previewed;
        SetModalHook([&](SModalWindow& w) {
            w.window->resize(1280, 800);
            QApplication::processEvents();
            // The preview's pages are captured for the comparison below, and each page is also
            // saved as a screenshot.
            previewed = previewpages::Pages(w.window, printer);
            auto* preview = w.window->findChild<QPrintPreviewWidget*>();
            for (int page = 1; preview && page <= preview->pageCount(); ++page)
            {
                preview->setCurrentPage(page);
                QApplication::processEvents();
                EXPECT_TRUE(w.window->grab().save(QString("screens/print-preview-%1-page%2.png").arg(lang).arg(page)));
            }
            w.end(IDCANCEL, QString());
        });
        Frame()->OnCommand(PrintCmd::Preview, 0);
        SetModalHook(nullptr);

        CImageDC image(paper.width(), paper.height(), printer.resolution());
        CPrintInfo info;
        view->OnBeginPrinting(&image, &info);
        ASSERT_GE(info.GetMaxPage(), 2u);
        // The preview must have exactly as many pages as the direct printout.
        ASSERT_EQ(previewed.size(), info.GetMaxPage()) << language;
        for (UINT page = 1; page <= info.GetMaxPage(); ++page)
        {
            const int saved = image.SaveDC();
            image.SetMapMode(MM_TEXT);
            image.FillSolidRect(CRect(0, 0, paper.width(), paper.height()), RGB(255, 255, 255));
            info.m_nCurPage = page;
            view->OnPrint(&image, &info);
            image.RestoreDC(saved);
            const QImage& printed = image.GetImage();
            // Each preview page may differ from the printed page by less than 0.02 in ink.
            EXPECT_LT(previewpages::InkDifference(previewed[page - 1], printed), 0.02) << language << " page " << page;
        }
        view->OnEndPrinting(&image, &info);
        frame->GetDocument()->SetModifiedFlag(false);
        app.reset();
    }
}
