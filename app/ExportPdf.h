#pragma once
// Drawing a document without a window: the structure with its loads and the
// first-order bending moments of its first load case, drawn by the graphic
// view's drawing onto one A4 page of a PDF file. Used where no display is
// available, until the printing of the program exists.

#include <QString>

// False with a reason in `error` when the document cannot be read or the
// file cannot be written.
bool ExportDocumentPdf(const QString& documentPath, const QString& pdfPath, QString* error = nullptr);
