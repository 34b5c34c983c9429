/*
 * Tests the reader of superposition definitions. The marker lines "#G", "#Q" and "#A" fill lists
 * 0, 1 and 2, and a data line reads name;rule;psi0;psi1;psi2;class, where "add" gives rule 0 and
 * "ex" rule 1. A faulty line is reported by its number (counted from 1, with markers and blank
 * lines included) and still yields an entry carrying the defaults of its kind. The shipped
 * catalogues and the conversion of load-duration classes are checked as well.
 */
#include "loads/EC5Utility.h"
#include "loads/SuperpositionDefinitionFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// A tolerance of zero demands exact equality, so "0,7" and "0.7" must both read as the same double
// as 0.7.
constexpr double kExact = 0.0;
}

TEST(SuperpositionDefinitions, ReadsEachKindWithItsFieldsAndDefaults)
{
    // The text before the first marker is ignored, CRLF line ends are accepted, and both comma and
    // point work as the decimal mark.
    const CSuperpositionDefinitions d = ParseSuperpositionDefinitions(
        "ignored before the first marker\r\n#Q\r\nImposed loads A;add;0,7;0,5;0,3;3\r\nWind loads;ex;0.6;0.2;0;5\r\n"
        "\r\n#G\r\nSelf-weight;ex;\r\n#A\r\nImpact;ex\r\nQuake\r\n");
    ASSERT_EQ(d.lists[1].size(), 2u);
    const CGeneratorGroupEntry& a = d.lists[1][0];
    EXPECT_EQ(a.name, CString("Imposed loads A"));
    EXPECT_EQ(a.rule, 0);
    EXPECT_NEAR(a.psi0, 0.7, kExact);
    EXPECT_NEAR(a.psi1, 0.5, kExact);
    EXPECT_NEAR(a.psi2, 0.3, kExact);
    // Classes are stored one lower: class 3 gives kled 2, and class 5 in the next line gives 4.
    EXPECT_EQ(a.kled, 2);
    const CGeneratorGroupEntry& w = d.lists[1][1];
    EXPECT_EQ(w.rule, 1);
    EXPECT_NEAR(w.psi0, 0.6, kExact);
    EXPECT_NEAR(w.psi1, 0.2, kExact);
    EXPECT_NEAR(w.psi2, 0.0, kExact);
    EXPECT_EQ(w.kled, 4);

    // The line gives only a rule word, so psi0 falls back to 1.0 and kled to 0.
    ASSERT_EQ(d.lists[0].size(), 1u);
    EXPECT_EQ(d.lists[0][0].name, CString("Self-weight"));
    EXPECT_EQ(d.lists[0][0].rule, 0); // permanent groups are additive
    EXPECT_EQ(d.lists[0][0].psi0, 1.0);
    EXPECT_EQ(d.lists[0][0].kled, 0);

    // "Impact;ex": a rule word without the ";" that closes it is not taken.
    ASSERT_EQ(d.lists[2].size(), 2u);
    EXPECT_EQ(d.lists[2][0].name, CString("Impact"));
    EXPECT_EQ(d.lists[2][0].rule, 0);
    // kled 4 is the default for kind 2, as checked in the next test.
    EXPECT_EQ(d.lists[2][0].kled, 4);
    // A bare name is accepted in the #A section without a report. In #Q, "Snow" alone is reported.
    EXPECT_EQ(d.lists[2][1].name, CString("Quake"));
    EXPECT_EQ(d.lists[2][1].rule, 0);
    // The empty line is skipped, not an entry; "Impact;ex" is reported.
    EXPECT_EQ(d.badLines, std::vector<int>{9});
}

TEST(SuperpositionDefinitions, AClassThatIsMissingOrNoneGivesClassOneAndKeepsTheLine)
{
    struct Case
    {
        const char* line;
        bool reported;
    };
    const Case table[] = {
        {"Snow;ex;0,5;0,2;0", false}, // the line ends after psi2
        {"Snow;ex;0,5;0,2;0;", true}, // empty class
        {"Snow;ex;0,5;0,2;0;7", true},
        {"Snow;ex;0,5;0,2;0;0", true},
        {"Snow;ex;0,5;0,2;0;3;", true}, // more after the class
    };
    for (const Case& c : table)
    {
        const CSuperpositionDefinitions d = ParseSuperpositionDefinitions(std::string("#Q\n") + c.line + "\n");
        EXPECT_EQ(d.badLines, c.reported ? std::vector<int>{2} : std::vector<int>{}) << c.line;
        ASSERT_EQ(d.lists[1].size(), 1u) << c.line;
        const CGeneratorGroupEntry& e = d.lists[1][0];
        EXPECT_EQ(e.name, CString("Snow")) << c.line;
        EXPECT_EQ(e.rule, 1) << c.line;
        EXPECT_NEAR(e.psi0, 0.5, kExact) << c.line;
        EXPECT_NEAR(e.psi1, 0.2, kExact) << c.line;
        EXPECT_NEAR(e.psi2, 0.0, kExact) << c.line;
        EXPECT_EQ(e.kled, 0) << c.line; // class 1
    }
}

TEST(SuperpositionDefinitions, BadLinesAreListedAndGetTheDefaultsOfTheirKind)
{
    const std::string longName(260, 'x');
    struct Case
    {
        const char* line;
        int kind;
    };
    const Case table[] = {
        {"Snow;maybe;0,5;0,2;0;3", 1}, // rule word
        {"Snow;add;abc;0,2;0;3", 1},   // number
        {"Snow;add;0,5;0,2", 1},       // psi2 missing
        {"Snow;ex", 1},                // rule word without its ";"
        {"Snow", 1},                   // no fields
        {"Impact;exclusive;", 2},      // rule word
        {"Impact;ex", 2},              // rule word without its ";"
        {"Impact;add", 2},             // rule word without its ";"
    };
    for (const Case& c : table)
    {
        const char* marker = c.kind == 1 ? "#Q\n" : "#A\n";
        const CSuperpositionDefinitions d = ParseSuperpositionDefinitions(std::string(marker) + c.line + "\n");
        ASSERT_EQ(d.badLines, std::vector<int>{2}) << c.line;
        ASSERT_EQ(d.lists[c.kind].size(), 1u);
        const CGeneratorGroupEntry& e = d.lists[c.kind][0];
        const CGeneratorGroupEntry def = DefaultDefinitionEntry(c.kind);
        EXPECT_EQ(e.rule, def.rule) << c.line;
        EXPECT_EQ(e.psi0, 1.0) << c.line;
        EXPECT_EQ(e.kled, def.kled) << c.line;
    }
    // The defaults are class 3 for variable groups and class 5 for accidental groups.
    EXPECT_EQ(DefaultDefinitionEntry(1).kled, 2);
    EXPECT_EQ(DefaultDefinitionEntry(2).kled, 4);

    const CSuperpositionDefinitions d = ParseSuperpositionDefinitions("#G\nshort;add;\n" + longName + ";add;\n");
    EXPECT_EQ(d.badLines, std::vector<int>{3});
    EXPECT_EQ(d.lists[0].size(), 2u);
}

TEST(SuperpositionDefinitions, MarkersAndEncodings)
{
    // A marker followed by a blank is a data line of the current section.
    CSuperpositionDefinitions d = ParseSuperpositionDefinitions("#A\n#G \n");
    ASSERT_EQ(d.lists[2].size(), 1u);
    EXPECT_EQ(d.lists[2][0].name, CString("#G "));

    // UTF-8 with a byte-order mark, and Windows-1252.
    d = ParseSuperpositionDefinitions("\xEF\xBB\xBF#G\nst\xC3\xA4ndig;add;\n");
    ASSERT_EQ(d.lists[0].size(), 1u);
    EXPECT_EQ(d.lists[0][0].name, CString("ständig"));
    d = ParseSuperpositionDefinitions("#G\nst\xE4ndig;add;\n");
    ASSERT_EQ(d.lists[0].size(), 1u);
    EXPECT_EQ(d.lists[0][0].name, CString("ständig"));
}

TEST(SuperpositionDefinitions, ShippedCataloguesReadWithoutComplaint)
{
    for (const char* set : {"tkdeu", "tkeng", "Rezevudu"})
    {
        CSuperpositionDefinitions d;
        // Each language set keeps its catalogue under the source tree's resources directory.
        const auto path = std::filesystem::path(TRABECON_SOURCE_DIR) / "resources" / set / "Ueberlagerungsgenerator.txt";
        ASSERT_TRUE(ReadSuperpositionDefinitions(path.string(), d)) << set;
        EXPECT_TRUE(d.badLines.empty()) << set;
        EXPECT_GE(d.lists[0].size(), 1u);
        EXPECT_GE(d.lists[1].size(), 10u);
        EXPECT_GE(d.lists[2].size(), 1u);
    }
    CSuperpositionDefinitions none;
    // A file that cannot be opened makes the reader return false.
    EXPECT_FALSE(ReadSuperpositionDefinitions("/nonexistent/Ueberlagerungsgenerator.txt", none));
}

TEST(SuperpositionDefinitions, LoadDurationClassConversion)
{
    const CEC5Utility u;
    // Classes 0 to 5 pass through unchanged; -1, 6 and 100 all give 0.
    const std::pair<int, int> table[] = {{-1, 0}, {0, 0}, {3, 3}, {5, 5}, {6, 0}, {100, 0}};
    for (auto [in, out] : table)
        EXPECT_EQ(u.ToLoadDurationClass(in), out) << in;
}
