/*
 * Finds or creates the CPrDoc a document holds as its print document.
 */
#include "print/DocPrintDocument.h"

#include <memory>

#include "document/TKDoc.h"
#include "print/PrDoc.h"

CPrDoc& PrintDocumentOf(CTKDoc& doc)
{
    if (auto* existing = dynamic_cast<CPrDoc*>(doc.GetPrintDocument()))
        return *existing;
    auto made = std::make_unique<CPrDoc>();
    // Taken before the move, which empties made.
    CPrDoc& printDocument = *made;
    doc.SetPrintDocument(std::move(made));
    return printDocument;
}
