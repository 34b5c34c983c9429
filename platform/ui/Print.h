#pragma once
// The framework's print loop over Qt's paged devices (printer, PDF writer):
// OnPreparePrinting sets the page range, OnBeginPrinting builds the print
// document once per job, then for every page OnPrepareDC (which may stop the
// job by clearing m_bContinuePrinting) and OnPrint with m_rectDraw the
// printable area in device pixels, and OnEndPrinting at the end. The device
// context reports the page through GetDeviceCaps (HORZRES/VERTRES pixels,
// HORZSIZE/VERTSIZE millimetres); the page has no unprintable margin, so the
// physical page is the printable one and the offsets are 0.

#include "platform/ui/DC.h"

#include <QString>

class QPagedPaintDevice;

struct CPrintInfo
{
    UINT m_nCurPage = 1;
    BOOL m_bContinuePrinting = TRUE;
    BOOL m_bPreview = FALSE;
    CRect m_rectDraw;
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};

class IQPrintable
{
public:
    virtual ~IQPrintable() = default;
    virtual BOOL OnPreparePrinting(CPrintInfo* info) { (void)info; return TRUE; }
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) { (void)dc; (void)info; }
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info) { (void)dc; (void)info; }
    virtual void OnPrint(CDC* dc, CPrintInfo* info) = 0;
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) { (void)dc; (void)info; }
};

// Runs the print loop on `device` (a QPrinter or QPdfWriter, set up by the
// caller); returns the number of pages printed. `preview` is handed to the
// document in CPrintInfo::m_bPreview.
int PrintDocument(IQPrintable& doc, QPagedPaintDevice& device, bool preview = false);
// Prints to a PDF file on A4 at `dpi`; returns the number of pages (0 when
// the file could not be written).
int PrintToPdf(IQPrintable& doc, const QString& path, int dpi = 600);

// --- the print dialogs -------------------------------------------------------
// Qt's print dialog, page setup and print preview, all on the print loop
// above and on one printer that keeps its choice, page and settings for the
// session. Without any printer on the system the printer is set to write a
// PDF file, so that printing still gives a result. Without a display (Qt's
// offscreen platform, no test script) printing writes that PDF file at
// once and the preview and page setup do nothing. Every dialog runs through
// RunModal (kind SModalWindow::PrintDialog), so tests can answer it.

class QPrinter;
class QWidget;

// The program's printer.
QPrinter& GetAppPrinter();
// The file name the printer writes when it has no printer to print to
// (the document's title with ".pdf"), used when it has none yet.
void SetDefaultPdfName(const QString& path);
// The print dialog; on OK prints `doc` and returns the pages printed, 0 on
// Cancel or when nothing could be printed.
int PrintWithDialog(IQPrintable& doc, QWidget* parent);
// The print preview of `doc`; returns when the preview is closed.
void PrintPreview(IQPrintable& doc, QWidget* parent);
// The page setup of the printer; true on OK.
bool PrinterSetup(QWidget* parent);
