#include "platform/ui/Print.h"

#include "platform/ui/PainterBackend.h"

#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>

int PrintDocument(IQPrintable& doc, QPagedPaintDevice& device)
{
    CPrintInfo info;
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
