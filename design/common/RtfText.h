#pragma once
// The pieces a check protocol is assembled from. A protocol is one RTF
// document built as a string from RtfHead to RtfEnd; every section of it
// appends fixed pieces (the constants below), names from the model through
// RtfAppendText (escaped), and numbers through RtfAppendNumber (C locale,
// the pattern given by the caller, never the text already written).
//
// The text is the program's UTF-8. Literals with German letters stay as
// they are (the RTF reader takes UTF-8, and a saved file is turned into the
// 7-bit file form on the way out); what comes from outside is escaped:
// "\", "{" and "}" get a backslash, a character that Windows-1252 cannot hold
// becomes \uN? so that the file form keeps it.
//
// Every standard (DIN 18800, EC 3, EC 5, ÖNORM B 4100, B 4700) uses the same
// pieces; only the colour levels of red and green differ between standards
// (RtfHeadWithColours).

#include "platform/core/String.h"

#include <initializer_list>

// Document head with the colour table black, red, green, dark blue at the
// given levels of red and green (220/130 or 180/110).
CString RtfHeadWithColours(int redLevel, int greenLevel);

// The document head with red 220 and green 130 (RtfHeadWithColours(220, 130)).
inline constexpr const char RtfHead[] =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\froman Times New Roman;}{\\f3\\fmodern Courier New;}}{\\colortbl\\red0\\green0\\blue0;"
    "\\red220\\green0\\blue0;\\red0\\green130\\blue0;\\red0\\green0\\blue128;}";

inline constexpr const char RtfEnd[] = " }";
inline constexpr const char RtfPar[] = "\\par ";
inline constexpr const char RtfTab[] = "\\tab ";
inline constexpr const char RtfPard[] = "\\pard\\plain";
inline constexpr const char RtfTx[] = "\\tx";
inline constexpr const char RtfSub[] = "\\sub ";
inline constexpr const char RtfSuper[] = "\\super ";
inline constexpr const char RtfNoSuperSub[] = "\\nosupersub ";
inline constexpr const char RtfBold[] = "\\b ";
inline constexpr const char RtfBoldOff[] = "\\b0 ";
inline constexpr const char RtfUnderline[] = "\\ul ";
inline constexpr const char RtfUnderlineOff[] = "\\ul0 ";
inline constexpr const char RtfFontSymbol[] = "\\f1 ";
inline constexpr const char RtfFontCourier[] = "\\f3 ";
inline constexpr const char RtfBlack[] = "\\cf0 ";
inline constexpr const char RtfRed[] = "\\cf1 ";
inline constexpr const char RtfGreen[] = "\\cf2 ";
inline constexpr const char RtfBlue[] = "\\cf3 ";
inline constexpr const char RtfCourier[] = "\\f3 \\fs20\\b0 ";
inline constexpr const char RtfCourierBold[] = "\\f3 \\fs20\\b ";
inline constexpr const char RtfCourierBoldBlack[] = "\\f3 \\fs20\\b \\cf0 ";
inline constexpr const char RtfCourierBoldBlue[] = "\\f3 \\fs20\\b \\cf3 ";
inline constexpr const char RtfArialBold[] = "\\f0 \\fs20\\b ";
inline constexpr const char RtfArialSmallBold[] = "\\f0 \\fs18\\b ";
inline constexpr const char RtfArialSmall[] = "\\f0 \\fs18\\b0 ";
inline constexpr const char RtfSymbol[] = "\\f1 \\fs20\\b0 ";
inline constexpr const char RtfSymbolBold[] = "\\f1 \\fs20\\b ";
inline constexpr const char RtfPlain[] = "\\plain ";
// A right-aligned and a decimal-aligned tab stop (followed by the position).
inline constexpr const char RtfTqrTx[] = "\\tqr\\tx";
inline constexpr const char RtfTqdecTx[] = "\\tqdec\\tx";
inline constexpr const char RtfItalic[] = "\\i ";
inline constexpr const char RtfItalicOff[] = "\\i0 ";
// The product dot.
inline constexpr const char RtfBullet[] = "\\bullet ";
inline constexpr const char RtfArial[] = "\\f0 \\fs20\\b0 ";
inline constexpr const char RtfCourierItalic[] = "\\f3 \\fs20\\i ";

// An index or an exponent: RtfSub (RtfSuper), `piece`, RtfNoSuperSub.
void RtfAppendSub(CString& text, const char* piece);
void RtfAppendSuper(CString& text, const char* piece);

// A paragraph start: RtfPard, then RtfTx and the position in twips for each
// stop from left to right.
void RtfAppendParagraph(CString& text, std::initializer_list<int> tabStopsTwips);

// `raw` as RTF text: "\", "{", "}" escaped, characters outside Windows-1252
// as \uN? (N the signed 16-bit UTF-16 unit; two for a surrogate pair).
CString RtfEscape(const CString& raw);
void RtfAppendText(CString& text, const CString& raw);

// `value` formatted with the printf pattern (C locale) and appended.
void RtfAppendNumber(CString& text, const char* pattern, double value);
void RtfAppendInt(CString& text, const char* pattern, int value);

// "cm" with the power 2, 3 or 4 as a superscript; any other power appends
// nothing.
void RtfAppendUnitCm(CString& text, int power);
// "kN/cm" with a superscript 2.
void RtfAppendUnitKNPerCm2(CString& text);
// The same units after a blank, as they follow a value.
void RtfAppendBlankUnitCm(CString& text, int power);
void RtfAppendBlankUnitKNPerCm2(CString& text);

// x rounded to three decimals, exact halves upwards:
// floor(x * 1000 + 0.5) / 1000 (0.0625 -> 0.063, -0.0625 -> -0.062).
double Round3(const double& x);

// Where a place x (m from the member start) lies on a member of length L:
// the start, the end or the middle within 1e-10 (tested in that order), or
// elsewhere.
enum class ProtocolPlace
{
    Start,
    End,
    Middle,
    Other
};
ProtocolPlace ClassifyPlace(double x, double length);
// The place x on a member of length L in words: `lead`, then "am
// Stabanfang", "am Stabende" or "in Stabmitte" and `trail`, or elsewhere
// "am Ort " with x in "%.2f" and " m" (no `trail`).
void RtfAppendPlace(CString& text, double x, double length, const char* lead = "", const char* trail = "");
// The same as the cell of a table: "Anfang", "Ende", "Mitte" or x in "%.2f".
void RtfAppendPlaceCell(CString& text, double x, double length);

// A simple line break for long lines built of pieces: remembers where the
// line began and says whether a piece still fits in `budget` characters
// (characters of the text, control words included; not bytes).
class CRtfLineBudget
{
public:
    explicit CRtfLineBudget(const CString& text) : m_start(text.GetLength()) {}
    // True when the characters added since the start plus `piece` exceed
    // `budget`.
    bool Exceeds(const CString& text, const CString& piece, int budget) const
    {
        return text.GetLength() - m_start + piece.GetLength() > budget;
    }
    void Restart(const CString& text) { m_start = text.GetLength(); }

private:
    int m_start;
};
