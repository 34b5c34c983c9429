/*
 * Maps single bytes to Unicode characters: Windows-1252 through a table for its 0x80 to 0x9F
 * range, and the Symbol font through tables for its letters and a few signs, with Windows-1252 for
 * any other byte. The QString overload applies the byte mapping to every character below 256.
 */
#include "platform/ui/SymbolFont.h"

QChar Cp1252ToUnicode(unsigned char b)
{
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Only 0x80 to 0x9F differ from Latin-1; every other byte is its own code point, so 0xE9 gives
    // U+00E9.
    if (b >= 0x80 && b < 0xA0)
        return QChar(high[b - 0x80]);
    return QChar(static_cast<char16_t>(b));
}

QChar SymbolToUnicode(unsigned char b)
{
    // Upper and lower case Greek in the Symbol font's Latin positions.
    static const char16_t upper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
                                       0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
                                       0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
    static const char16_t lower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
                                       0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
                                       0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
    // Letters index the 26-entry tables by their offset from 'A' or 'a'.
    if (b >= 'A' && b <= 'Z')
        return QChar(upper[b - 'A']);
    if (b >= 'a' && b <= 'z')
        return QChar(lower[b - 'a']);
    switch (b)
    {
    case 0xA3: return QChar(char16_t(0x2264)); // less or equal
    case 0xB3: return QChar(char16_t(0x2265)); // greater or equal
    case 0xD6: return QChar(char16_t(0x221A)); // square root
    case 0xB1: return QChar(char16_t(0x00B1));
    case 0xB4: return QChar(char16_t(0x00D7)); // multiplication
    case 0xB0: return QChar(char16_t(0x00B0));
    case 0xA5: return QChar(char16_t(0x221E)); // infinity
    case 0xBB: return QChar(char16_t(0x2248)); // almost equal
    case 0xB9: return QChar(char16_t(0x2260)); // not equal
    case 0xD7: return QChar(char16_t(0x22C5)); // dot operator
    // Bytes not listed here are read as Windows-1252, which leaves ASCII digits and punctuation
    // unchanged.
    default: return Cp1252ToUnicode(b);
    }
}

QString SymbolToUnicode(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += c.unicode() < 256 ? SymbolToUnicode(static_cast<unsigned char>(c.unicode())) : c;
    return out;
}
