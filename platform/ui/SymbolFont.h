#pragma once
// The Symbol font's code points as Unicode: the protocols and labels write
// Greek letters and a few mathematical signs as Latin letters or bytes in the
// Symbol font; the program shows them as the Unicode characters they stand for.

#include <QChar>
#include <QString>

// Unicode of one byte of Symbol-font text; bytes without a mapping pass as
// their Windows-1252 character.
QChar SymbolToUnicode(unsigned char byte);
QString SymbolToUnicode(const QString& latin1Text);
// Windows-1252 byte to Unicode (the protocols' and documents' code page).
QChar Cp1252ToUnicode(unsigned char byte);
