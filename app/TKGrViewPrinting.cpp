// The graphic view's part in printing: the page loop of the framework asks
// the view to build the printout once per run (print, preview or PDF) and
// then to draw it page by page.

#include "app/TKGrView.h"
#include "document/TKDoc.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/ui/PrintDeviceDC.h"

BOOL CTKGrView::OnPreparePrinting(CPrintInfo* info)
{
    (void)info;
    return GetDocument() != nullptr;
}

void CTKGrView::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    info->SetMaxPage(0);
    CTKDoc* document = GetDocument();
    if (!document)
        return;
    m_printDC = std::make_shared<CPrintDeviceDC>(dc);
    CPrDoc& printDoc = PrintDocumentOf(*document);
    // A section that stops the printout has told the user why; the pages
    // built up to there are still printed.
    BuildPrintDocument(printDoc, m_printDC.get());
    info->SetMaxPage(static_cast<UINT>(printDoc.GetPageCount()));
}

void CTKGrView::OnPrint(CDC* dc, CPrintInfo* info)
{
    (void)dc;
    CTKDoc* document = GetDocument();
    if (!document || !m_printDC)
        return;
    if (CPrDocPg* page = PrintDocumentOf(*document).GetPage(info->m_nCurPage))
        page->DrawPage(m_printDC.get());
}

void CTKGrView::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    (void)dc;
    (void)info;
    if (CTKDoc* document = GetDocument())
        PrintDocumentOf(*document).Clear();
    m_printDC.reset();
}
