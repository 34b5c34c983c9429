#pragma once
// Drawing a document without a window: the structure with its loads and the
// first-order bending moments of its first load case, drawn by the graphic
// view's drawing onto one A4 page of a PDF file under a title line (the
// document, the load case, what is drawn and its units). Used where no
// display is available, until the printing of the program exists.
//
// Nobody can answer a question on the way: every message the program would
// show while reading and drawing the document is collected instead, file
// dialogs count as cancelled, and the run counts as failed.

#include <QString>

// False when the document cannot be read, the file cannot be written or
// the program had anything to say on the way; `error` then holds the
// messages, one a line. A document that loads is drawn even when messages
// came up (the PDF is then written, and the result is still false).
bool ExportDocumentPdf(const QString& documentPath, const QString& pdfPath, QString* error = nullptr);
