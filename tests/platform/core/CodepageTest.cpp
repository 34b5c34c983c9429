/*
 * Tests the conversions between UTF-8, Windows-1252 and UTF-16, plus the text-file helpers that
 * validate UTF-8 and split lines. Windows-1252 has an exact conversion that returns an empty
 * optional for any unmappable or invalid input. It also has a lossy one that substitutes a
 * replacement byte, '?' unless another is given, and FitsCp1252 answers yes or no. UTF-16
 * conversions turn broken input into U+FFFD.
 */
#include "platform/core/Codepage.h"

#include <gtest/gtest.h>

namespace
{

struct Cp1252Case
{
    const char* utf8;
    const char* cp1252;
};

// Letters the program's texts use, the specials of 0x80…0x9F and the five
// bytes Windows-1252 leaves undefined (mapped to the control characters).
const Cp1252Case kCp1252Cases[] = {
    {"", ""},
    {"Stab 12", "Stab 12"},
    {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF"}, // äöüÄÖÜß
    {"\xC2\xB0 \xC2\xB1 \xC2\xB2 \xC2\xB3", "\xB0 \xB1 \xB2 \xB3"},                                // ° ± ² ³
    {"\xE2\x82\xAC \xE2\x80\xB0 \xE2\x80\x9E\xE2\x80\x9C", "\x80 \x89 \x84\x93"},                  // € ‰ „“
    {"\xC5\xA0\xC5\xBD\xC5\xB8", "\x8A\x8E\x9F"},                                                    // Š Ž Ÿ
    {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"},
};

TEST(Codepage, Cp1252ConvertsBothWays)
{
    for (const auto& c : kCp1252Cases)
    {
        SCOPED_TRACE(c.utf8);
        const std::string utf8(c.utf8), cp(c.cp1252);
        EXPECT_TRUE(FitsCp1252(utf8));
        ASSERT_TRUE(Utf8ToCp1252Exact(utf8).has_value());
        EXPECT_EQ(*Utf8ToCp1252Exact(utf8), cp);
        EXPECT_EQ(Utf8ToCp1252(utf8), cp);
        EXPECT_EQ(Cp1252ToUtf8(cp), utf8);
    }
    // The length is given explicitly so the NUL stays inside the string, and the conversion must
    // carry on past it.
    const std::string withNul("a\0\xE4", 3);
    EXPECT_EQ(Cp1252ToUtf8(withNul), std::string("a\0\xC3\xA4", 4));
}

TEST(Codepage, EveryCp1252ByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(FitsCp1252(utf8));
    // All 256 bytes, the five undefined ones included, must come back unchanged. value_or turns a
    // failed conversion into a mismatch instead of dereferencing an empty optional.
    EXPECT_EQ(Utf8ToCp1252Exact(utf8).value_or("failed"), all);
}

TEST(Codepage, CharactersOutsideCp1252DoNotFit)
{
    const char* outside[] = {
        "\xCE\xA9",             // Ω
        "Tr\xC3\xA4ger \xE6\xA2\x81", // "Träger 梁"
        "\xF0\x9F\x99\x82",     // a character beyond the basic plane
        "ok\xFF",               // not UTF-8 at all
        "\xC3",                 // cut-off sequence
    };
    for (const char* text : outside)
    {
        SCOPED_TRACE(text);
        // Invalid and truncated UTF-8 count as not fitting, the same as real characters outside
        // the code page.
        EXPECT_FALSE(FitsCp1252(text));
        EXPECT_FALSE(Utf8ToCp1252Exact(text).has_value());
    }
    // The lossy form puts one replacement per character, so 梁 is three UTF-8 bytes but one '?'.
    EXPECT_EQ(Utf8ToCp1252("Tr\xC3\xA4ger \xE6\xA2\x81!"), "Tr\xE4ger ?!");
    EXPECT_EQ(Utf8ToCp1252("a\xCE\xA9" "b", '_'), "a_b");
    EXPECT_EQ(Utf8ToCp1252("ok\xFF" "x"), "ok?x");
}

TEST(Codepage, Utf16RoundTripIncludingSurrogatePairs)
{
    const std::string utf8 = "A\xC3\xA4\xCE\xA9\xE6\xA2\x81\xF0\x9F\x99\x82"; // AäΩ梁🙂
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    // U+1F642 becomes the surrogate pair D83D DE42.
    EXPECT_EQ(utf16, (std::u16string{u'A', 0x00E4, 0x03A9, 0x6881, 0xD83D, 0xDE42}));
    EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
    EXPECT_EQ(Utf8ToUtf16(""), u"");
    EXPECT_EQ(Utf16ToUtf8(u""), "");
}

TEST(Codepage, BrokenInputBecomesReplacementCharacters)
{
    // A lone surrogate in the middle and a cut-off pair at the end.
    const std::u16string broken{u'a', 0xDC00, u'b', 0xD83D};
    // Each broken surrogate becomes EF BF BD, the UTF-8 of U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(broken), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToUtf16("x\xFFy"), (std::u16string{u'x', 0xFFFD, u'y'}));
}

} // namespace

TEST(TextFiles, Utf8IsToldFromWindows1252)
{
    EXPECT_TRUE(IsValidUtf8(""));
    // The literal is split so the hex escape does not swallow the following c.
    EXPECT_TRUE(IsValidUtf8("Br\xC3\xBC" "cke \xE2\x82\xAC \xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("Br\xFC" "cke"));        // Windows-1252 ü
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));             // overlong lead byte
    EXPECT_FALSE(IsValidUtf8("ab\xE2\x82"));           // cut at the end
    // 0x28 is not a continuation byte, so the three-byte sequence breaks at its second byte.
    EXPECT_FALSE(IsValidUtf8("\xE2\x28\xA1"));         // bad continuation
}

TEST(TextFiles, LinesEndWithLfOrCrLfAndAFinalBreakStartsNoLine)
{
    EXPECT_EQ(SplitTextLines(""), std::vector<std::string>{});
    // CRLF and LF end lines alike, and a last line without a break still counts.
    EXPECT_EQ(SplitTextLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitTextLines("a\n\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    // A lone CRLF yields one empty line, while an empty text yields none.
    EXPECT_EQ(SplitTextLines("\r\n"), std::vector<std::string>{""});
}
