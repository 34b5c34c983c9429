/*
 * These tests cover the print layer: the page loop that calls an IQPrintable's callbacks, the page
 * metrics of a painter device context on a PDF writer, and the print, page-setup and preview
 * dialogs. Each sample document records which callbacks ran and with what. The dialogs are
 * answered through CUiScript, or through a modal hook that takes the preview window and ends it
 * with IDCANCEL. The last test renders each page straight into an image and compares it with the
 * page the preview showed.
 */
#include "platform/ui/Application.h"
#include "platform/ui/PainterBackend.h"
#include "platform/ui/Print.h"
#include "platform/ui/TestDriver.h"

#include <QApplication>
#include <QDialog>
#include <filesystem>

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include "tests/support/PreviewPages.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Three pages of a frame in 0.1 mm; the job stops before the fourth.
class CFramePrint : public IQPrintable
{
public:
    // Up to ten pages are allowed, so the loop stops at three only because OnPrepareDC clears
    // m_bContinuePrinting.
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        info->SetMaxPage(10);
        return TRUE;
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo*) override
    {
        ++m_begins;
        // HORZSIZE and VERTSIZE give the paper in millimetres, 210 by 297 for A4.
        m_width = dc->GetDeviceCaps(HORZSIZE);
        m_height = dc->GetDeviceCaps(VERTSIZE);
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        // MM_LOMETRIC counts in 0.1 mm with y growing upward, which is why OnPrint draws at
        // negative y.
        dc->SetMapMode(MM_LOMETRIC);
        // This runs before OnPrint of each page, so page 4 is cut off and pages 1 to 3 are
        // printed.
        if (info->m_nCurPage > 3)
            info->m_bContinuePrinting = FALSE;
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        m_pages.push_back(info->m_nCurPage);
        // Holds the last page's draw rectangle; the test expects a width near 2480, which is 210
        // mm at 300 dpi.
        m_rect = info->m_rectDraw;
        dc->Rectangle(100, -100, 1000, -500);
        CString text;
        text.Format("Page %u", info->m_nCurPage);
        dc->TextOut(100, -600, text);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { ++m_ends; }

    int m_begins = 0;
    int m_ends = 0;
    int m_width = 0;
    int m_height = 0;
    CRect m_rect;
    std::vector<UINT> m_pages;
};
} // namespace

TEST(Print, PageLoopRunsUntilThePreparationStopsIt)
{
    EnsureApplication();
    CFramePrint doc;
    EXPECT_EQ(PrintToPdf(doc, "sample-print.pdf", 300), 3);
    EXPECT_EQ(doc.m_pages, (std::vector<UINT>{1, 2, 3}));
    EXPECT_EQ(doc.m_begins, 1);
    EXPECT_EQ(doc.m_ends, 1);
    EXPECT_NEAR(doc.m_width, 210, 1);                  // A4 in millimetres
    EXPECT_NEAR(doc.m_height, 297, 1);
    EXPECT_NEAR(doc.m_rect.Width(), 2480, 2);          // 210 mm at 300 dpi
    QFile pdf("sample-print.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Pages are counted by the raw "/Type /Page" object marker in the written PDF.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 3);
}

TEST(Print, PrinterContextReportsPhysicalPageAndPrintingOffset)
{
    EnsureApplication();
    QPdfWriter pdf(QStringLiteral("sample-margins.pdf"));
    // At 254 dpi, A4 is 2100 by 2970 pixels. Margins of 10 and 20 mm give an offset of 100, 200
    // and a HORZRES of 2100 - 2*100 = 1900.
    pdf.setResolution(254);                            // 10 pixels per millimetre
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 10, 20),
                                  QPageLayout::Millimeter));
    CPainterDC dc(&pdf);
    CPoint size, offset;
    ASSERT_EQ(dc.Escape(GETPHYSPAGESIZE, &size), 1);
    ASSERT_EQ(dc.Escape(GETPRINTINGOFFSET, &offset), 1);
    EXPECT_NEAR(size.x, 2100, 1);
    EXPECT_NEAR(size.y, 2970, 1);
    EXPECT_NEAR(offset.x, 100, 1);
    EXPECT_NEAR(offset.y, 200, 1);
    EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), 1900, 1);
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), -1);
    // An escape code the context doesn't handle returns 0.
    EXPECT_EQ(dc.Escape(99, &size), 0);
    dc.End();
}

// ---- the print dialogs ------------------------------------------------------

namespace
{
// Two pages, each a framed page number; remembers whether it was previewed.
class CTwoPages : public IQPrintable
{
public:
    void OnBeginPrinting(CDC*, CPrintInfo* info) override
    {
        info->SetMaxPage(2);
        // Latches true once any run is a preview, so a later print cannot reset it.
        previewed = previewed || info->m_bPreview;
        ++runs;
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        dc->Rectangle(100, 100, dc->GetDeviceCaps(HORZRES) - 100, dc->GetDeviceCaps(VERTRES) - 100);
        CString text;
        text.Format("Page %u", info->m_nCurPage);
        dc->TextOut(200, 200, text);
    }
    bool previewed = false;
    int runs = 0;
};
} // namespace

TEST(PrintDialogs, PrintDialogPrintsToTheChosenPdfOrNothingOnCancel)
{
    EnsureApplication();
    CTwoPages doc;
    {
        CUiScript script;
        script.AnswerPrintToPdf(QStringLiteral("dialog-print.pdf"));
        // The script sends output to this PDF, and the call returns the two pages printed.
        EXPECT_EQ(PrintWithDialog(doc, nullptr), 2);
        EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join('\n').toStdString();
    }
    QFile pdf("dialog-print.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 2);
    {
        CUiScript script;
        script.AnswerPrintDialog(IDCANCEL);
        // Cancelling returns 0 before the page loop, so runs stays at 1 from the first print.
        EXPECT_EQ(PrintWithDialog(doc, nullptr), 0);
    }
    EXPECT_EQ(doc.runs, 1);
    EXPECT_FALSE(doc.previewed);
}

TEST(PrintDialogs, PageSetupAnswersOkAndCancel)
{
    EnsureApplication();
    {
        CUiScript script;
        script.AnswerPrintDialog(IDOK);
        EXPECT_TRUE(PrinterSetup(nullptr));
    }
    CUiScript script;
    script.AnswerPrintDialog(IDCANCEL);
    EXPECT_FALSE(PrinterSetup(nullptr));
}

TEST(PrintDialogs, PreviewRunsThePageLoopAsAPreview)
{
    EnsureApplication();
    std::filesystem::create_directories("screens");
    CTwoPages doc;
    // This hook takes over modal windows from the script and must end the preview itself; the
    // previous hook is restored after PrintPreview returns.
    ModalHook previous = SetModalHook([](SModalWindow& w) {
        EXPECT_EQ(w.kind, SModalWindow::PrintDialog);
        w.window->resize(1280, 800);
        QApplication::processEvents();
        EXPECT_TRUE(w.window->grab().save(QStringLiteral("screens/print-preview.png")));
        w.end(IDCANCEL, QString());
    });
    PrintPreview(doc, nullptr);
    SetModalHook(previous);
    EXPECT_TRUE(doc.previewed);
    // Only a lower bound is checked, because the preview may run the page loop more than once.
    EXPECT_GE(doc.runs, 1);
}

namespace
{
// Page 1 ends with a text clipped to its cell; page 2 begins with a frame
// drawn without any clip and then a clipped text of its own.
class CClippedCells : public IQPrintable
{
public:
    void OnBeginPrinting(CDC*, CPrintInfo* info) override { info->SetMaxPage(2); }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        const int width = dc->GetDeviceCaps(HORZRES);
        const int height = dc->GetDeviceCaps(VERTRES);
        CString text;
        text.Format("Page %u", info->m_nCurPage);
        // On page 1 the cell sits near the bottom right. On page 2 it moves to the top left, after
        // the frame and line are drawn without a clip.
        CRect cell(width / 2, height - 200, width - 100, height - 150);
        if (info->m_nCurPage == 2)
        {
            dc->Rectangle(50, 50, width - 50, height - 50);
            dc->MoveTo(50, 150);
            dc->LineTo(width - 50, 150);
            cell = CRect(100, 300, 400, 350);
        }
        dc->DrawText(text, &cell, DT_LEFT | DT_SINGLELINE);
    }
};
} // namespace

TEST(PrintDialogs, PreviewPagesAreThePrintedPages)
{
    EnsureApplication();
    QPrinter& printer = GetAppPrinter();
    const previewpages::CPrinterResolution resolution(printer, 60);
    // The full paper size at printer resolution, used for the reference images.
    const QSize paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    CClippedCells doc;
    std::vector<QImage> previewed;
    ModalHook previous = SetModalHook([&](SModalWindow& w) {
        previewed = previewpages::Pages(w.window, printer);
        w.end(IDCANCEL, QString());
    });
    PrintPreview(doc, nullptr);
    SetModalHook(previous);

    ASSERT_EQ(previewed.size(), 2u);
    // Each page is drawn directly into a white image of paper size and compared with the matching
    // preview page, which must differ by less than 0.02 in ink.
    CImageDC image(paper.width(), paper.height(), printer.resolution());
    CPrintInfo info;
    for (UINT page = 1; page <= 2; ++page)
    {
        image.FillSolidRect(CRect(0, 0, paper.width(), paper.height()), RGB(255, 255, 255));
        info.m_nCurPage = page;
        // Only m_nCurPage is set, so OnPrint may depend on nothing else in CPrintInfo.
        doc.OnPrint(&image, &info);
        EXPECT_LT(previewpages::InkDifference(previewed[page - 1], image.GetImage()), 0.02) << page;
    }
}
