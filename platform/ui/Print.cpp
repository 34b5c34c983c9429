#include "platform/ui/Print.h"

#include "platform/core/UiServices.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PainterBackend.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

int PrintDocument(IQPrintable& doc, QPagedPaintDevice& device, bool preview)
{
    CPrintInfo info;
    info.m_bPreview = preview ? TRUE : FALSE;
    if (!doc.OnPreparePrinting(&info))
        return 0;
    CPainterDC dc(&device);
    if (!dc.GetPainter()->isActive())
        return 0;
    doc.OnBeginPrinting(&dc, &info);
    int printed = 0;
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && info.m_bContinuePrinting; ++page)
    {
        info.m_nCurPage = page;
        const int saved = dc.SaveDC();
        doc.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
        {
            dc.RestoreDC(saved);
            break;
        }
        if (printed > 0)
            device.newPage();
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        doc.OnPrint(&dc, &info);
        dc.RestoreDC(saved);
        ++printed;
    }
    doc.OnEndPrinting(&dc, &info);
    dc.End();
    return printed;
}

int PrintToPdf(IQPrintable& doc, const QString& path, int dpi)
{
    QPdfWriter pdf(path);
    pdf.setResolution(dpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const int pages = PrintDocument(doc, pdf);
    return QFile::exists(path) ? pages : 0;
}

// --- the print dialogs -------------------------------------------------------

namespace
{
QString& DefaultPdfName()
{
    static QString name;
    return name;
}

// How a dialog run ended: by the user, or by a test's answer.
struct SDialogAnswer
{
    bool scripted = false;
    int result = 0;
    QString path;
};

// Without a display only a test's script can answer a dialog.
bool CanShowDialogs()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen") || HasModalHook();
}

int RunPrintModal(QDialog& dialog, SDialogAnswer& answer)
{
    SModalWindow info;
    info.kind = SModalWindow::PrintDialog;
    info.caption = dialog.windowTitle();
    // A scripted answer closes the dialog without letting it apply its own
    // widgets; the answer is applied by the caller.
    info.end = [&](int result, const QString& path) {
        answer.scripted = true;
        answer.result = result;
        answer.path = path;
        dialog.reject();
    };
    const int shown = RunModal(&dialog, info);
    if (answer.scripted)
        return answer.result == IDOK ? QDialog::Accepted : QDialog::Rejected;
    return shown;
}
} // namespace

QPrinter& GetAppPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer)
    {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // The device's origin is the printable area's corner, as the page
        // model expects; the margins start at what the printer needs.
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    return *printer;
}

void SetDefaultPdfName(const QString& path)
{
    DefaultPdfName() = path;
}

int PrintWithDialog(IQPrintable& doc, QWidget* parent)
{
    const QString pdfName = DefaultPdfName().isEmpty() ? QStringLiteral("print.pdf") : DefaultPdfName();
    // Without a display nobody could answer the dialog: the pages go to the
    // PDF file at once.
    if (!CanShowDialogs())
        return PrintToPdf(doc, pdfName);
    QPrinter& printer = GetAppPrinter();
    // No printer to print to: the dialog offers the PDF file.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfName);
    }
    QPrintDialog dialog(&printer, parent);
    SDialogAnswer answer;
    if (RunPrintModal(dialog, answer) != QDialog::Accepted)
        return 0;
    if (answer.scripted && !answer.path.isEmpty())
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.path);
    }
    return PrintDocument(doc, printer);
}

void PrintPreview(IQPrintable& doc, QWidget* parent)
{
    if (!CanShowDialogs())
        return;
    QPrinter& printer = GetAppPrinter();
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&doc](QPrinter* target) { PrintDocument(doc, *target, true); });
    SDialogAnswer answer;
    RunPrintModal(dialog, answer);
}

bool PrinterSetup(QWidget* parent)
{
    if (!CanShowDialogs())
        return false;
    QPageSetupDialog dialog(&GetAppPrinter(), parent);
    SDialogAnswer answer;
    return RunPrintModal(dialog, answer) == QDialog::Accepted;
}
