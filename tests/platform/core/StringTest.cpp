/*
 * Tests CString, which holds UTF-8 but counts lengths, positions and indices in characters. Every
 * position passed in or returned here is a character index, not a byte offset. The tests cover
 * clamped extraction, checked access that throws CInvalidArgException, search, replace, trimming,
 * case mapping, byte-order comparison, concatenation and printf-style formatting that does not
 * depend on the process locale.
 */
#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale.h>
#include <map>
#include <sstream>

#include "platform/core/Exception.h"

namespace
{
// "Träger" has 6 characters in 7 bytes; "€" takes 3 bytes, "𝛼" 4.
const char* const kWord = "Träger";
} // namespace

TEST(CString, LengthAndPositionsCountCharactersNotBytes)
{
    const CString s(kWord);
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_EQ(s.GetByteCount(), 7);
    EXPECT_EQ(s.GetAt(2), U'ä');
    EXPECT_EQ(s[3], U'g');
    EXPECT_EQ(s.Left(3), "Trä");
    EXPECT_EQ(s.Right(4), "äger");
    EXPECT_EQ(s.Mid(2, 2), "äg");
    EXPECT_EQ(s.Find('g'), 3);
    EXPECT_EQ(s.Find("ger"), 3);
    // In "a€b𝛼c€" the characters are a0 €1 b2 𝛼3 c4 €5, so the last € is at 5 while its byte
    // offset is 10. Likewise c is at character 4 but byte 9.
    EXPECT_EQ(CString("a€b𝛼c€").ReverseFind(U'€'), 5);
    EXPECT_EQ(CString("a€b𝛼c").Find('c'), 4);
    EXPECT_EQ(CString("a€b𝛼c").GetLength(), 5);
}

TEST(CString, ExtractionClampsLikeTheFramework)
{
    const CString s("Hallo");
    struct Case
    {
        CString got;
        const char* expected;
    };
    // Negative counts give an empty result, and counts past the end take the rest. Mid(-2, 3)
    // starts at 0 and gives "Hal", and a start at or past the length gives an empty string.
    const Case cases[] = {
        {s.Left(-1), ""},    {s.Left(0), ""},       {s.Left(9), "Hallo"},   {s.Right(-2), ""},
        {s.Right(9), "Hallo"}, {s.Mid(-3), "Hallo"}, {s.Mid(5), ""},         {s.Mid(7), ""},
        {s.Mid(1, 99), "allo"}, {s.Mid(-2, 3), "Hal"}, {s.Mid(2, -1), ""},   {s.Mid(4, 1), "o"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // Dropping a four-character extension from a path.
    const CString path("/home/anna/Träger.tkf");
    // Because the length is counted in characters, removing 4 drops exactly ".tkf" even though "ä"
    // takes two bytes.
    EXPECT_EQ(path.Left(path.GetLength() - 4), "/home/anna/Träger");
}

TEST(CString, CheckedAccessThrowsAndChangesNothing)
{
    CString s("äb");
    EXPECT_THROW(s.GetAt(2), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
    EXPECT_THROW(s.SetAt(2, U'x'), CInvalidArgException);
    const size_t last = 1;
    EXPECT_EQ(s[last], U'b'); // unsigned indices read the same character
    // Casting -1 to size_t wraps it to the largest value, which is out of range and throws like a
    // negative int.
    EXPECT_THROW(s[static_cast<size_t>(-1)], CInvalidArgException);
    EXPECT_EQ(s, "äb");
    // Putting the three-byte € in place of the one-byte ä keeps the character count at 2.
    s.SetAt(0, U'€');
    s.SetAt(1, 'c');
    EXPECT_EQ(s, "€c");
    EXPECT_EQ(s.GetLength(), 2);
}

TEST(CString, FindFromStartAndAbsence)
{
    const CString s("Holz kalt Holz");
    EXPECT_EQ(s.Find("Holz"), 0);
    // A start of 1 skips the match at 0 and finds the next one at 10. A start past the end or
    // below 0 gives -1.
    EXPECT_EQ(s.Find("Holz", 1), 10);
    EXPECT_EQ(s.Find("holz"), -1); // case-sensitive
    EXPECT_EQ(s.Find("kalt", 20), -1);
    EXPECT_EQ(s.Find('z', -1), -1);
    EXPECT_EQ(s.ReverseFind('H'), 10);
    EXPECT_EQ(s.ReverseFind('q'), -1);
    // FindOneOf gives the earliest position of any listed character: k at 5 comes before t at 8.
    EXPECT_EQ(s.FindOneOf("xtk"), 5);
}

TEST(CString, ReplaceAllOccurrencesAndCount)
{
    CString a("Holz: Fichte, 2,5");
    EXPECT_EQ(a.Replace("Holz: ", ""), 1);
    EXPECT_EQ(a.Replace(",", "."), 2);
    EXPECT_EQ(a, "Fichte. 2.5");

    // Separators of a list turned into text, one step at a time.
    CString b("a||b|c|");
    // Trace: "a||b|c|" becomes "a, b|c|". The first '|' is at 4, and replacing it gives "a, b (
    // c|". The next '|' is then at 8 and becomes " )".
    EXPECT_EQ(b.Replace("||", ", "), 1);
    const int first = b.Find('|');
    b.Delete(first);
    b.Insert(first, " ( ");
    const int second = b.Find('|');
    b.Delete(second);
    b.Insert(second, " )");
    EXPECT_EQ(b, "a, b ( c )");

    CString c("aaa");
    EXPECT_EQ(c.Replace("aa", "a"), 1); // non-overlapping, left to right
    EXPECT_EQ(c, "aa");
    EXPECT_EQ(c.Replace("", "x"), 0);
    // A one-byte character may be replaced by a multi-byte one; the count of 2 is the number of
    // replacements.
    EXPECT_EQ(c.Replace('a', U'ö'), 2);
    EXPECT_EQ(c, "öö");
    EXPECT_EQ(c.Remove(U'ö'), 2);
    EXPECT_TRUE(c.IsEmpty());
}

TEST(CString, TrimUsesCWhiteSpaceOrGivenCharacters)
{
    CString s(" \t\r\n Stütze \v\f");
    EXPECT_EQ(s.Trim(), "Stütze");
    CString t("xxäbxx");
    // Copying t first means each trim starts again from "xxäbxx".
    EXPECT_EQ(CString(t).TrimLeft('x'), "äbxx");
    EXPECT_EQ(CString(t).TrimRight('x'), "xxäb");
    // Given a set, trimming strips any of its characters from both ends, multi-byte ones included,
    // so "ä-ä-b-ä" shrinks to "b".
    EXPECT_EQ(CString("ä-ä-b-ä").Trim("ä-"), "b");
    EXPECT_EQ(CString("   ").Trim(), "");
    // A non-breaking space is not white space of the C locale.
    EXPECT_EQ(CString("\xC2\xA0x").Trim().GetLength(), 2);
}

TEST(CString, CaseMappingCoversUmlautsAndComparisonIsByteOrder)
{
    // ß has no single uppercase character here and stays as it is.
    EXPECT_EQ(CString("Größe äöü").MakeUpper(), "GRÖßE ÄÖÜ");
    EXPECT_EQ(CString("ÄÖÜ ΣΑ").MakeLower(), "äöü σα");
    EXPECT_EQ(CString("Träger").CompareNoCase("TRÄGER"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);

    EXPECT_NE(CString("Holz"), CString("holz"));
    EXPECT_EQ(CString("B").Compare("a"), -1); // 'B' (0x42) before 'a' (0x61)
    EXPECT_EQ(CString("a").Compare("B"), 1);
    EXPECT_EQ(CString("z").Compare("ä"), -1); // bytes above 0x7F sort last
    EXPECT_TRUE(CString("Z") < CString("a"));
    EXPECT_TRUE(CString("ab") < "abc");
    EXPECT_TRUE("" < CString("a"));
    EXPECT_TRUE(CString("b") >= "b");

    // std::map orders by operator<, which follows byte order, so uppercase comes before lowercase
    // and non-ASCII comes last.
    std::map<CString, int> ordered{{"b", 1}, {"B", 2}, {"ä", 3}, {"a", 4}};
    std::string keys;
    for (const auto& [key, value] : ordered)
        keys += key.ToStdString();
    EXPECT_EQ(keys, "Babä"); // B < a < b < ä
}

TEST(CString, ConcatenationAndConversions)
{
    // A literal, a CString, a std::string, a char32_t and a char all chain through operator+.
    CString s = "Lastfall " + CString("1") + " / " + std::string("G") + U'ä' + '!';
    EXPECT_EQ(s, "Lastfall 1 / Gä!");
    s += "x";
    s += CString("y");
    s += U'€';
    EXPECT_EQ(s.Right(3), "xy€");
    const std::string back = s.ToStdString();
    EXPECT_EQ(back, "Lastfall 1 / Gä!xy€");
    // The implicit const char* gives the same UTF-8 bytes as ToStdString.
    const char* raw = s;
    EXPECT_STREQ(raw, back.c_str());
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(CString(U'-', 3), "---");
    std::ostringstream out;
    out << CString("ä");
    EXPECT_EQ(out.str(), "ä");
}

TEST(CString, TokenizeSpanInsertDelete)
{
    const CString s("a, b,,c");
    int pos = 0;
    std::vector<std::string> tokens;
    // Tokenize skips the empty token between ",," and sets pos to -1 once no token remains. The
    // loop therefore tests pos, not the token.
    for (CString t = s.Tokenize(", ", pos); pos != -1; t = s.Tokenize(", ", pos))
        tokens.push_back(t.ToStdString());
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_EQ(CString("abc;def").SpanExcluding(";"), "abc");

    CString t("Tägr");
    // Insert returns the new length, and an index past the end appends, as Insert(99, "!") shows.
    EXPECT_EQ(t.Insert(3, 'e'), 5);
    EXPECT_EQ(t, "Täger");
    EXPECT_EQ(t.Insert(99, "!"), 6);
    // Delete(1, 2) removes "äg" from "Täger!", leaving "Ter!". Delete(3, 10) removes only the one
    // character that exists, leaving length 3.
    EXPECT_EQ(t.Delete(1, 2), 4);
    EXPECT_EQ(t, "Ter!");
    EXPECT_EQ(t.Delete(3, 10), 3);
    // Reversal works by character, so ä stays intact.
    EXPECT_EQ(CString("äbc").MakeReverse(), "cbä");
}

TEST(CStringFormat, PrintfSemantics)
{
    struct Case
    {
        CString got;
        const char* expected;
    };
    const Case cases[] = {
        {CString::Formatted("%d|%i|%u|%5d|%02d|%x", -3, 7, 4000000000u, 42, 5, 0x8001), "-3|7|4000000000|   42|05|8001"},
        {CString::Formatted("%f", 3500.0), "3500.000000"},
        {CString::Formatted("%.0f|%.4f|% .2f|%06.3f", 2.5, 1.0 / 3, 1.5, 1.5), "2|0.3333| 1.50|01.500"},
        {CString::Formatted("%2.2f|%12.8f", 3.14159, 2.0), "3.14|  2.00000000"},
        {CString::Formatted("%.1e|%.4e", 150000.0, -0.00012345), "1.5e+05|-1.2345e-04"},
        {CString::Formatted("%g|%g|%g|%g", 12.3456789, 1.35, 1.0, 1e-06), "12.3457|1.35|1|1e-06"},
        {CString::Formatted("%.*g", 15, 0.1), "0.1"},
        {CString::Formatted("%.3f", -0.0), "0.000"}, // for a person: zero without a sign
        {CString::Formatted("EV%u %.3f", 3u, 12.5), "EV3 12.500"},
        {CString::Formatted("%d ( %.3fm )", 2, 1.25), "2 ( 1.250m )"},
        {CString::Formatted("100%%"), "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);

    // CString and std::string arguments are passed as text.
    CString name("Träger 1");
    CString s;
    s.Format("%s: %s", name, std::string("ok"));
    EXPECT_EQ(s, "Träger 1: ok");
    s.AppendFormat(" %d", 5);
    EXPECT_EQ(s, "Träger 1: ok 5");

    // Names are appended, not used as formats: "%" in a name stays.
    const CString copy = CString::Formatted("Kopie(%u) von ", 2u) + CString("50%d");
    EXPECT_EQ(copy, "Kopie(2) von 50%d");

    // A long result is not cut.
    EXPECT_EQ(CString::Formatted("%500d", 1).GetLength(), 500);

    // Two-stage formats: the first pass leaves "%s" for the second.
    CString stage;
    // Each "%%s" comes out of the first pass as a literal "%s", which the second Formatted then
    // fills with "x" and "y".
    stage.Format("%s%%s%.2f%%s", "A", 1.5);
    EXPECT_EQ(stage, "A%s1.50%s");
    EXPECT_EQ(CString::Formatted(stage, "x", "y"), "Ax1.50y");
}

TEST(CStringFormat, IgnoresTheProcessLocale)
{
    // The test needs a locale with a decimal comma; without one installed it
    // cannot show anything.
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    freelocale(german);
    // The name is copied because the pointer setlocale returns may be overwritten by its next
    // call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    char check[32];
    std::snprintf(check, sizeof check, "%.2f", 3.5);
    const std::string processForm = check;
    const CString formatted = CString::Formatted("%.2f|%g|%.1e", 3.5, 0.25, 1500.0);
    // The previous locale is restored before the expectations, so later tests run under it even if
    // these checks fail.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(processForm, "3,50"); // the locale is really German
    EXPECT_EQ(formatted, "3.50|0.25|1.5e+03");
}
