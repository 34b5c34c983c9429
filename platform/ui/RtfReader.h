#pragma once
// The layer's own RTF reader (Qt has none) for what the design protocols
// write: the font and colour tables, paragraphs (\par, \pard, \plain), tabs
// and tab stops (\tab, \txN, \tqr, \tqdec), bold, italic, underline, sub- and
// superscript (\sub, \super, \nosupersub), colours (\cfN), fonts (\fN, \fsN),
// \bullet, \line, \uN, and \'xx in Windows-1252. Text in the Symbol font
// (\fcharset2 or the face "Symbol") becomes the Greek letters and signs it
// stands for. Raw bytes above 0x7F are read as UTF-8 when they form UTF-8 (the
// program's own strings) and as Windows-1252 otherwise. Unknown destinations
// ({\*\…}, \info, \stylesheet, \pict, …) are skipped; unknown control words
// are ignored.
//
// RtfFileForm turns RTF text into the byte form of an RTF file: every
// character above 0x7F becomes \'xx (Windows-1252) or \uN? (outside it), so
// the file holds 7-bit ASCII whatever the program's text held.

#include <QByteArray>
#include <QString>

class QTextDocument;

// Fills `doc` (replacing its content). False with a reason on malformed input
// (no "{\rtf" head, unbalanced groups); the document then holds what was read.
bool ReadRtf(const QByteArray& rtf, QTextDocument& doc, QString* error = nullptr);
QByteArray RtfFileForm(const QByteArray& rtf);
// RTF for plain text (for a rich edit whose text was set as plain text).
QByteArray PlainTextToRtf(const QString& text);
