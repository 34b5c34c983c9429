/*
 * Builds the RTF protocol pieces: the document head with chosen colour levels, paragraph starts
 * with tab stops, subscript and superscript runs, escaping of text from the model, C-locale
 * numbers, the cm and kN/cm² units, rounding to three decimals, and the place of a point on a
 * member in words or as a table cell. Every function only appends to the caller's string, so font
 * and colour state stay with the caller. RtfAppendPlace and RtfAppendPlaceCell both go through
 * ClassifyPlace, so a sentence and a table cell always agree on start, end and middle.
 */
#include "design/common/RtfText.h"

#include "platform/core/Codepage.h"
#include "platform/core/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <string>

CString RtfHeadWithColours(int redLevel, int greenLevel)
{
    // Only the two levels change; the colour indices stay fixed (0 black, 1 red, 2 green, 3 dark
    // blue), so RtfRed, RtfGreen and RtfBlue select the same colours whatever levels are passed.
    return CString(FormatCLocale("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}"
                                 "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\froman Times New Roman;}"
                                 "{\\f3\\fmodern Courier New;}}{\\colortbl\\red0\\green0\\blue0;"
                                 "\\red%d\\green0\\blue0;\\red0\\green%d\\blue0;\\red0\\green0\\blue128;}",
                                 redLevel, greenLevel));
}

void RtfAppendParagraph(CString& text, std::initializer_list<int> tabStopsTwips)
{
    text += RtfPard;
    for (int stop : tabStopsTwips)
    {
        text += RtfTx;
        // The position follows the control word directly, e.g. stops {284, 2720} give
        // \pard\plain\tx284\tx2720.
        text += std::to_string(stop);
    }
}

void RtfAppendSub(CString& text, const char* piece)
{
    text += RtfSub;
    text += piece;
    text += RtfNoSuperSub;
}

void RtfAppendSuper(CString& text, const char* piece)
{
    text += RtfSuper;
    text += piece;
    text += RtfNoSuperSub;
}

CString RtfEscape(const CString& raw)
{
    std::string out;
    const std::string& in = raw.ToStdString();
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size())
    {
        // A byte below 0x80 is ASCII and is copied alone; only the three RTF special characters
        // get a backslash first.
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80)
        {
            if (c == '\\' || c == '{' || c == '}')
                out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // One UTF-8 sequence (an invalid byte counts as one character).
        size_t len = 1;
        if ((c & 0xE0) == 0xC0)
            len = 2;
        else if ((c & 0xF0) == 0xE0)
            len = 3;
        else if ((c & 0xF8) == 0xF0)
            len = 4;
        // A lead byte that promises more bytes than remain is cut to the rest, so the view never
        // reads past the end of the data.
        if (i + len > in.size())
            len = in.size() - i;
        const std::string_view ch(in.data() + i, len);
        if (FitsCp1252(ch))
            out.append(ch);
        else
        {
            for (char16_t unit : Utf8ToUtf16(ch))
            {
                out += "\\u";
                out += std::to_string(static_cast<int>(static_cast<std::int16_t>(unit)));
                out += '?';
            }
        }
        i += len;
    }
    return CString(std::move(out));
}

void RtfAppendText(CString& text, const CString& raw)
{
    text += RtfEscape(raw);
}

void RtfAppendNumber(CString& text, const char* pattern, double value)
{
    text += FormatCLocale(pattern, value);
}

void RtfAppendInt(CString& text, const char* pattern, int value)
{
    text += FormatCLocale(pattern, value);
}

void RtfAppendUnitCm(CString& text, int power)
{
    // Any other power appends nothing at all, not even "cm".
    if (power < 2 || power > 4)
        return;
    text += "cm";
    text += RtfSuper;
    text += std::to_string(power);
    text += RtfNoSuperSub;
}

void RtfAppendUnitKNPerCm2(CString& text)
{
    text += "kN/cm";
    text += RtfSuper;
    text += "2";
    text += RtfNoSuperSub;
}

void RtfAppendBlankUnitCm(CString& text, int power)
{
    text += " ";
    RtfAppendUnitCm(text, power);
}

void RtfAppendBlankUnitKNPerCm2(CString& text)
{
    text += " ";
    RtfAppendUnitKNPerCm2(text);
}

double Round3(const double& x)
{
    // Adding 0.5 and then flooring rounds every half towards +infinity, so negative halves move
    // towards zero; NaN stays NaN.
    return std::floor(x * 1000.0 + 0.5) / 1000.0;
}

ProtocolPlace ClassifyPlace(double x, double length)
{
    // Start is tested first, so on a member shorter than 1e-10 a point at 0 is Start, never End or
    // Middle.
    if (std::fabs(x) <= 1e-10)
        return ProtocolPlace::Start;
    if (std::fabs(x - length) <= 1e-10)
        return ProtocolPlace::End;
    if (std::fabs(x - 0.5 * length) <= 1e-10)
        return ProtocolPlace::Middle;
    return ProtocolPlace::Other;
}

void RtfAppendPlace(CString& text, double x, double length, const char* lead, const char* trail)
{
    text += lead;
    const ProtocolPlace place = ClassifyPlace(x, length);
    // The return comes before `trail`, so `trail` follows only one of the three words and never a
    // numeric place.
    if (place == ProtocolPlace::Other)
    {
        text += "am Ort ";
        RtfAppendNumber(text, "%.2f", x);
        text += " m";
        return;
    }
    text += place == ProtocolPlace::Start ? "am Stabanfang"
            : place == ProtocolPlace::End ? "am Stabende"
                                          : "in Stabmitte";
    text += trail;
}

void RtfAppendPlaceCell(CString& text, double x, double length)
{
    // e.g. on a 5 m member x = 2.5 gives "Mitte" and x = 2.4 gives "2.40".
    switch (ClassifyPlace(x, length))
    {
    case ProtocolPlace::Start:
        text += "Anfang";
        break;
    case ProtocolPlace::End:
        text += "Ende";
        break;
    case ProtocolPlace::Middle:
        text += "Mitte";
        break;
    case ProtocolPlace::Other:
        RtfAppendNumber(text, "%.2f", x);
        break;
    }
}
