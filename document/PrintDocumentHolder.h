#pragma once
// The document owns the pages of its last printout, but the page model lives
// in the print layer above the document. The document therefore holds it
// through this interface only; the print layer makes and reaches its print
// document with `PrintDocumentOf` (print/DocPrintDocument.h).

class IQPrintDocument
{
public:
    virtual ~IQPrintDocument() = default;
};
