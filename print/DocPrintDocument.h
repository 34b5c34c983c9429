#pragma once
// The print document of a document: made on first use and owned by the
// document from then on, so the pages of the last printout live as long as
// the document (or until the next printout clears them).

class CPrDoc;
class CTKDoc;

CPrDoc& PrintDocumentOf(CTKDoc& doc);
