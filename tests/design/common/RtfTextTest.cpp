/*
 * Checks the low-level RTF helpers the protocol writers build on. These cover the document head
 * with its font and colour tables, paragraph starts with tab stops, escaping of text, number
 * formatting, units, sub- and superscripts, rounding, and naming a place along a member. They also
 * cover a line budget counted in characters. The protocol file writer is checked as well: a second
 * save replaces the first and leaves no other file beside it, and a save into a missing folder
 * throws CFileException. Several start texts hold a "%" so that each helper is seen to append
 * literally.
 */
#include "design/common/ProtocolFile.h"
#include "design/common/RtfText.h"

#include "platform/core/File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(RtfText, HeadCarriesFontsAndColourLevels)
{
    EXPECT_STREQ(RtfHead,
                 "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
                 "{\\f2\\froman Times New Roman;}{\\f3\\fmodern Courier New;}}{\\colortbl\\red0\\green0\\blue0;"
                 "\\red220\\green0\\blue0;\\red0\\green130\\blue0;\\red0\\green0\\blue128;}");
    // With 220 and 130 the head equals RtfHead exactly, so the two numbers are the levels of the
    // red entry 1 and the green entry 2.
    EXPECT_EQ(RtfHeadWithColours(220, 130), CString(RtfHead));
    const CString other = RtfHeadWithColours(180, 110);
    EXPECT_NE(other.Find("\\red180\\green0\\blue0;\\red0\\green110\\blue0;"), -1);
}

TEST(RtfText, ParagraphStartListsTabStopsInOrder)
{
    CString text;
    // Each stop becomes \tx followed by its value, in the order given.
    RtfAppendParagraph(text, {284, 3400, 4000});
    EXPECT_EQ(text, CString("\\pard\\plain\\tx284\\tx3400\\tx4000"));
}

TEST(RtfText, EscapesControlCharactersAndWhatWindows1252CannotHold)
{
    struct Case
    {
        const char* raw;
        const char* rtf;
    };
    const Case cases[] = {
        {"Stab 1", "Stab 1"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"100% Last", "100% Last"},                   // a percent sign is text, not a pattern
        {"Träger Öffnung €", "Träger Öffnung €"},     // Windows-1252 letters stay UTF-8
        {"Last \xce\xb1", "Last \\u945?"},            // Greek alpha
        {"\xe4\xb8\xad", "\\u20013?"},                // CJK
        {"\xef\xbf\xbf", "\\u-1?"},                   // U+FFFF as a signed 16-bit unit
        {"\xf0\x9f\x98\x80", "\\u-10179?\\u-8704?"},  // U+1F600 as a surrogate pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfEscape(c.raw), CString(c.rtf)) << c.raw;
}

TEST(RtfText, NumbersUseTheGivenPatternInTheCLocale)
{
    CString text("Name %s %d ");
    // " .2f" leaves a space for the sign and "%11.2f " pads to eleven places and keeps its
    // trailing space. %g drops trailing zeros, so 1.35 followed by the int 7 reads "1.357".
    RtfAppendNumber(text, "% .2f", 1.1);
    RtfAppendNumber(text, "%11.2f ", 23.5);
    RtfAppendNumber(text, "%g", 1.35);
    RtfAppendInt(text, "%d", 7);
    EXPECT_EQ(text, CString("Name %s %d  1.10      23.50 1.357"));
}

TEST(RtfText, UnitsWriteTheirPowerAsSuperscript)
{
    CString text;
    RtfAppendUnitCm(text, 3);
    EXPECT_EQ(text, CString("cm\\super 3\\nosupersub "));
    text.Empty();
    // Powers 1 and 5 append nothing at all, while 3 writes "cm" with a superscript.
    RtfAppendUnitCm(text, 1);
    RtfAppendUnitCm(text, 5);
    EXPECT_TRUE(text.IsEmpty());
    RtfAppendUnitKNPerCm2(text);
    EXPECT_EQ(text, CString("kN/cm\\super 2\\nosupersub "));
}

TEST(RtfText, IndicesAndExponentsCloseTheirShift)
{
    CString text("M");
    RtfAppendSub(text, "y,c,Rd");
    text += "/W";
    RtfAppendSuper(text, "2");
    EXPECT_EQ(text, CString("M\\sub y,c,Rd\\nosupersub /W\\super 2\\nosupersub "));
}

TEST(RtfText, Round3RoundsHalvesUpwards)
{
    // Halves go towards plus infinity: 0.0625 becomes 0.063, but -0.0625 becomes -0.062.
    EXPECT_DOUBLE_EQ(Round3(0.1234), 0.123);
    EXPECT_DOUBLE_EQ(Round3(0.0625), 0.063);
    EXPECT_DOUBLE_EQ(Round3(-0.0625), -0.062);
}

TEST(RtfText, PlacesAreTestedStartEndMiddleWithinTolerance)
{
    EXPECT_EQ(ClassifyPlace(0.0, 6.0), ProtocolPlace::Start);
    // On a 6 m member, 1e-10 still counts as the start and 2e-10 no longer does. 1.5 is neither an
    // end nor the middle.
    EXPECT_EQ(ClassifyPlace(1e-10, 6.0), ProtocolPlace::Start);
    EXPECT_EQ(ClassifyPlace(2e-10, 6.0), ProtocolPlace::Other);
    EXPECT_EQ(ClassifyPlace(6.0, 6.0), ProtocolPlace::End);
    EXPECT_EQ(ClassifyPlace(3.0, 6.0), ProtocolPlace::Middle);
    EXPECT_EQ(ClassifyPlace(1.5, 6.0), ProtocolPlace::Other);
    EXPECT_EQ(ClassifyPlace(0.0, 0.0), ProtocolPlace::Start);   // start wins on a member of no length
}

TEST(RtfText, PlaceWordsAndCells)
{
    struct Case
    {
        double x;
        const char* words;
        const char* cell;
    };
    const Case cases[] = {
        {0.0, "<am Stabanfang>", "Anfang"},
        {6.0, "<am Stabende>", "Ende"},
        {3.0, "<in Stabmitte>", "Mitte"},
        {1.234, "<am Ort 1.23 m", "1.23"}, // no trail after a figure
    };
    for (const Case& c : cases)
    {
        CString words;
        // The three named places are wrapped in both texts. A figure gets only the opening text
        // and two decimals with " m".
        RtfAppendPlace(words, c.x, 6.0, "<", ">");
        EXPECT_EQ(words, CString(c.words)) << c.x;
        CString cell;
        RtfAppendPlaceCell(cell, c.x, 6.0);
        EXPECT_EQ(cell, CString(c.cell)) << c.x;
    }
    CString plain;
    RtfAppendPlace(plain, 0.0, 6.0);
    EXPECT_EQ(plain, CString("am Stabanfang"));
}

TEST(RtfText, LineBudgetCountsCharactersNotBytes)
{
    CString text("prefix");
    // The budget remembers the length at construction. Exceeds adds the characters appended since
    // then to the candidate's length. Four umlauts plus "ab" is 6, which is within the limit;
    // "abc" makes 7. Counting bytes would give 10 and 11.
    const CRtfLineBudget budget(text);
    text += "ääää";   // 4 characters, 8 bytes
    EXPECT_FALSE(budget.Exceeds(text, CString("ab"), 6));
    EXPECT_TRUE(budget.Exceeds(text, CString("abc"), 6));
}

namespace
{
std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(ProtocolFile, WritesThroughATemporaryAndReportsFailure)
{
    // Each run starts from an empty folder of its own.
    const auto dir = std::filesystem::temp_directory_path() / "trabecon_protocol_file_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto target = dir / "p.rtf";
    SaveProtocolFile(target.string().c_str(), "{\\rtf1 old}");
    SaveProtocolFile(target.string().c_str(), "{\\rtf1 new}");
    EXPECT_EQ(ReadAll(target), "{\\rtf1 new}");
    // Only p.rtf is left after two saves, so no temporary file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

    // A folder that does not exist: the error comes out, nothing is written.
    EXPECT_THROW(SaveProtocolFile((dir / "missing" / "p.rtf").string().c_str(), "x"), CFileException);
    std::filesystem::remove_all(dir);
}
