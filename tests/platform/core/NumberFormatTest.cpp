/*
 * Tests number parsing and formatting that do not depend on the process locale. StringToDouble and
 * ParseDoubleExact read '.' as the decimal point even under a ',' locale, and StringToULong and
 * StringToLong give 32-bit results with an overflow flag. FormatCLocale, PersonNumberLocale and
 * FormatFixedUnsignedZero write a value that rounds to zero without its minus sign, while
 * FormatCLocaleExact keeps the sign.
 */
#include "platform/core/NumberFormat.h"
#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale.h>
#include <sstream>

TEST(StringToDouble, StopsAtTheFirstCharacterThatIsNotPartOfTheNumber)
{
    struct Case
    {
        const char* text;
        double value;
        size_t consumed;
    };
    // Each case gives the text, the expected value, and the number of characters consumed as
    // measured through the end pointer.
    const Case cases[] = {
        {"300 Träger", 300.0, 3},
        {"2.5e2", 250.0, 5},
        {"2,5e2", 2.0, 1}, // callers replace ',' first
        {"  -1.25x", -1.25, 7},
        {"+.5", 0.5, 3},
        {"5.", 5.0, 2},
        {"1e", 1.0, 1},     // an exponent without digits is not read
        {"1e+x", 1.0, 1},
        {"0x10", 0.0, 1},   // no hex
        {"inf", 0.0, 0},    // no infinity
        {"nan", 0.0, 0},
        {"", 0.0, 0},
        {"-", 0.0, 0},
        {".", 0.0, 0},
        {"abc", 0.0, 0},
    };
    for (const Case& c : cases)
    {
        const char* end = nullptr;
        EXPECT_DOUBLE_EQ(StringToDouble(c.text, &end), c.value) << c.text;
        // Leading spaces count as consumed: the 7 for "  -1.25x" includes the two spaces.
        EXPECT_EQ(static_cast<size_t>(end - c.text), c.consumed) << c.text;
    }
    // AtoF returns the leading number and ignores the text after it.
    EXPECT_EQ(AtoF("12.75 kN"), 12.75);
    // The digits are converted exactly as the C library does.
    EXPECT_EQ(StringToDouble("0.1"), 0.1);
    // "-0" parses to a zero with its sign bit set, so == 0.0 holds and only signbit tells it
    // apart.
    EXPECT_EQ(StringToDouble("-0"), 0.0);
    EXPECT_TRUE(std::signbit(StringToDouble("-0")));
}

TEST(StringToDouble, ExactParseRefusesTrailingTextAndNonFiniteValues)
{
    double v = 7.0;
    // White space around the number is allowed.
    EXPECT_TRUE(ParseDoubleExact(" 1.5e3 \t", v));
    EXPECT_EQ(v, 1500.0);
    // For each refused text the output keeps its 7.0: empty, blank, trailing text, a comma, values
    // that overflow to infinity, and the non-finite words.
    for (const char* bad : {"", "  ", "1.5 m", "1,5", "1e999", "-1e400", "nan", "inf"})
    {
        v = 7.0;
        EXPECT_FALSE(ParseDoubleExact(bad, v)) << bad;
        EXPECT_EQ(v, 7.0) << bad;
    }
}

TEST(StringToInteger, WindowsWidths)
{
    bool overflow = false;
    const char* end = nullptr;
    // 4294967295 is 2^32 - 1, the largest 32-bit unsigned value.
    EXPECT_EQ(StringToULong("4294967295", &end, 10, &overflow), 4294967295u);
    EXPECT_FALSE(overflow);
    EXPECT_EQ(*end, '\0');
    // One more saturates at the maximum and sets the overflow flag.
    EXPECT_EQ(StringToULong("4294967296", nullptr, 10, &overflow), 4294967295u);
    EXPECT_TRUE(overflow);
    // As with strtoul, a minus sign negates in unsigned arithmetic, so -1 wraps to 2^32 - 1
    // without overflow.
    EXPECT_EQ(StringToULong("-1", nullptr, 10, &overflow), 4294967295u);
    EXPECT_FALSE(overflow);
    EXPECT_EQ(StringToULong("12abc", &end), 12u);
    EXPECT_STREQ(end, "abc");
    const char* text = "x1";
    // With no digits, the end pointer stays at the start of the text.
    EXPECT_EQ(StringToULong(text, &end), 0u);
    EXPECT_EQ(end, text);

    // -2147483647 - 1 is the 32-bit minimum, written without a literal that is out of range.
    EXPECT_EQ(StringToLong("-2147483648", nullptr, 10, &overflow), -2147483647 - 1);
    EXPECT_FALSE(overflow);
    EXPECT_EQ(StringToLong("2147483648", nullptr, 10, &overflow), 2147483647);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(StringToLong("0x1F", nullptr, 16), 31);
    // Base 0 takes the base from the prefix: a leading 0 means octal, so 017 is 15.
    EXPECT_EQ(StringToLong("017", nullptr, 0), 15);
}

TEST(NumberFormat, CLocaleWhateverTheProcessLocale)
{
    // Probing with newlocale first lets the test skip where the locale is missing, without
    // touching the process locale.
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    freelocale(german);
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    // Every result is taken while the German locale is set and checked only after the previous
    // locale is back.
    const double parsedPoint = StringToDouble("2.5");
    const double parsedComma = StringToDouble("2,5");
    const std::string formatted = FormatCLocale("%.3f", 1.5);
    const std::string mended = FormatCLocale("%.3f;%.3f", -0.0001, -1.5);
    const double systemParse = std::strtod("2,5", nullptr);
    std::setlocale(LC_ALL, previous.c_str());
    // strtod under this locale reads the comma, proving the locale is in effect.
    EXPECT_EQ(systemParse, 2.5); // the process locale really uses ','
    EXPECT_EQ(parsedPoint, 2.5);
    EXPECT_EQ(parsedComma, 2.0);
    EXPECT_EQ(formatted, "1.500");
    // -0.0001 at three decimals rounds to zero and loses its sign, while -1.5 keeps it.
    EXPECT_EQ(mended, "0.000;-1.500");
}

TEST(FormatCLocale, AValueThatRoundsToZeroIsWrittenWithoutItsSign)
{
    struct Case
    {
        std::string text;
        const char* expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // When the rounded digits are all zero the minus goes and padding is worked out from the text
    // without it: %6.2f of -0.001 is 0.00 with two spaces. The '+' and ' ' flags then give a plus
    // or a space, as for a positive zero.
    const Case cases[] = {
        {FormatCLocale("%.3f", -0.0001), "0.000"},
        {FormatCLocale("%.3f", -0.0006), "-0.001"}, // rounds away from zero
        {FormatCLocale("%g", -0.0), "0"},
        {FormatCLocale("%g", -1e-20), "-1e-20"},
        {FormatCLocale("%e", -0.0), "0.000000e+00"},
        {FormatCLocale("%.2E", -0.0), "0.00E+00"},
        {FormatCLocale("%6.2f|", -0.001), "  0.00|"},
        {FormatCLocale("%-6.2f|", -0.001), "0.00  |"},
        {FormatCLocale("%06.2f", -0.001), "000.00"},
        {FormatCLocale("%+.1f", -0.01), "+0.0"},
        {FormatCLocale("% .1f", -0.01), " 0.0"},
        {FormatCLocale("%#.0f", -0.2), "0."},
        {FormatCLocale("%Lf", -0.0L), "0.000000"},
        {FormatCLocale("%a", -0.0), "0x0p+0"},
        {FormatCLocale("%*.*f", 7, 1, -0.04), "    0.0"},
        {FormatCLocale("%*.*f|", -7, 1, -0.04), "0.0    |"},
        {FormatCLocale("%.*f", -1, -0.0), "0.000000"}, // a negative precision counts as none
        {FormatCLocale("%f %f", -inf, std::copysign(std::nan(""), -1.0)), "-inf -nan"},
        // Every other conversion as printf writes it, around the mended one.
        {FormatCLocale("%d %ld %lld %u %x %c %s %5.1f %% %.2f", -5, -6L, -7LL, 8u, 255u, 'y', "a-b", -0.01, -2.5),
         "-5 -6 -7 8 ff y a-b   0.0 % -2.50"},
        {FormatCLocale("%hhd %hd %zu %-4d|", -1, -2, static_cast<size_t>(3), -4), "-1 -2 3 -4  |"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);

    // CString::Format is for a person too.
    EXPECT_EQ(CString::Formatted("AlphaY=%g deg", -0.0), CString("AlphaY=0 deg"));
}

TEST(FormatCLocaleExact, KeepsTheSignOfAZero)
{
    // printf's own -0.000 is kept.
    EXPECT_EQ(FormatCLocaleExact("%.3f", -0.0001), "-0.000");
    EXPECT_EQ(FormatCLocaleExact("%g %.2f", -0.0, 1.5), "-0 1.50");
}

TEST(PersonNumberLocale, StreamsWriteAValueThatRoundsToZeroWithoutItsSign)
{
    std::ostringstream os;
    // The imbued locale is what drops the sign, as the plain stream below shows.
    os.imbue(PersonNumberLocale());
    os << -0.0 << ' ' << -1e-300 << ' ' << -1.5 << ' ';
    // With fixed and precision 3, -0.0004 rounds to 0.000, and setw(7) pads those five characters
    // with two spaces.
    os << std::fixed << std::setprecision(3) << -0.0001 << ' ' << -0.0006 << ' ' << std::setw(7) << -0.0004 << ' ';
    // showpos gives +0.000 for the unsigned zero.
    os << std::showpos << -0.0001 << ' ' << std::noshowpos << std::scientific << std::setprecision(1) << -0.0L;
    EXPECT_EQ(os.str(), "0 -1e-300 -1.5 0.000 -0.001   0.000 +0.000 0.0e+00");

    std::ostringstream plain;
    plain << -0.0;
    EXPECT_EQ(plain.str(), "-0"); // a stream without it keeps the sign
}

TEST(FormatFixedUnsignedZero, ValuesThatRoundToZeroLoseTheirSign)
{
    struct Case
    {
        double value;
        int decimals;
        int width;
        const char* text;
    };
    // Each case gives the value, the number of decimals, the minimum width and the expected text.
    const Case cases[] = {
        {-0.0001, 3, 0, "0.000"},
        {-0.0, 2, 0, "0.00"},
        {-0.0006, 3, 0, "-0.001"},   // rounds away from zero: the sign stays
        {-0.004, 2, 0, "0.00"},
        {-0.005001, 2, 0, "-0.01"},
        {0.0001, 3, 0, "0.000"},
        {-1e-12, 1, 0, "0.0"},
        {-0.4, 0, 0, "0"},
        {-0.6, 0, 0, "-1"},
        {-12.345, 2, 0, "-12.35"},   // ordinary values as printf writes them
        {-0.001, 2, 5, " 0.00"},     // the width is kept
        {-0.001, 2, 4, "0.00"},
        {-0.001, 2, 8, "    0.00"},
        {-1.5, 2, 6, " -1.50"},
        {1.5, 2, 6, "  1.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedUnsignedZero(c.value, c.decimals, c.width), c.text)
            << c.value << " at " << c.decimals << " decimals, width " << c.width;
}
