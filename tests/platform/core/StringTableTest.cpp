/*
 * Tests the string-table parser and the process-wide resource set built on it. The CStringTable
 * tests feed text straight to LoadText and check ids, escapes and the "file:line:" error prefixes.
 * The fixture tests point the resource-folder environment variable at the repository's resources,
 * then load named sets and read them through LoadString, AfxLoadString, LoadResString,
 * LookupResourceStringIn and AfxMessageBox. The current set is shared process state, so each
 * fixture test unloads it and restores the variable in TearDown. Several tests check that a failed
 * load leaves the previous table or set untouched.
 */
#include "platform/core/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/ScriptedUiServices.h"

namespace fs = std::filesystem;

namespace
{
// Points the resource folder at the repository's resources and drops the
// current set after each test.
class ResourceSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // getenv gives null when the variable is unset, and that is saved as an empty string.
        // TearDown reads empty as "was unset", so a variable that was set but empty ends up unset
        // after the test.
        const char* saved = std::getenv("TRABECON_RESOURCE_DIR");
        m_saved = saved ? saved : "";
        // The repository's root: TRABECON_SOURCE_DIR, else three folders above this file.
        const char* source = std::getenv("TRABECON_SOURCE_DIR");
        // An empty variable counts as unset. The four parent_path calls strip the file name and
        // then core, platform and tests, so tests/platform/core/StringTableTest.cpp leads to the
        // repository root.
        const fs::path root = source && *source ? fs::path(source) : fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
        if (!fs::is_directory(root / "resources"))
            GTEST_SKIP() << "resources not found under " << root;
        // The final argument 1 tells setenv to overwrite any value already there.
        setenv("TRABECON_RESOURCE_DIR", (root / "resources").c_str(), 1);
    }
    void TearDown() override
    {
        // Unloading comes first, so the next test starts with no set loaded;
        // LoadStringReadsTheCurrentLanguage relies on that for its first check.
        UnloadResourceSet();
        if (m_saved.empty())
            unsetenv("TRABECON_RESOURCE_DIR");
        else
            setenv("TRABECON_RESOURCE_DIR", m_saved.c_str(), 1);
    }
    std::string m_saved;
};
} // namespace

TEST(CStringTable, ReadsIdsAndEscapes)
{
    CStringTable table;
    std::string error;
    // The text mixes CRLF and LF endings and holds a comment line and a blank line, and neither of
    // those counts, so three entries result. In the file, "\\n" is a backslash followed by n and
    // decodes to a newline, and "\\\\" decodes to one backslash. Id 8 has nothing after its tab,
    // which makes it present but empty, unlike the missing id 9.
    ASSERT_TRUE(table.LoadText("# comment\r\n\n2943\tCannot save:\\n%s\r\n7\ta\\tb\\\\c\n8\t\n", "t.txt", &error)) << error;
    EXPECT_EQ(table.GetCount(), 3);
    std::string text;
    ASSERT_TRUE(table.Lookup(2943, text));
    EXPECT_EQ(text, "Cannot save:\n%s");
    ASSERT_TRUE(table.Lookup(7, text));
    EXPECT_EQ(text, "a\tb\\c");
    ASSERT_TRUE(table.Lookup(8, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(table.Lookup(9, text));
}

TEST(CStringTable, MalformedFileIsRefusedWithItsLineAndLeavesTheTable)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1\tok\n2 no tab\n", "t.txt:2: expected"},
        {"x1\ttext\n", "t.txt:1: the id"},
        {"-1\ttext\n", "t.txt:1: the id"},
        {"99999999999\ttext\n", "t.txt:1: the id"},
        {"1\ta\n1\tb\n", "t.txt:2: the id appears twice"},
        {"1\tbad \\q escape\n", "t.txt:1: unknown escape"},
    };
    for (const Case& c : cases)
    {
        CStringTable table;
        // Each table already holds id 5 before the load. After the failed load it must still hold
        // exactly that one entry, so LoadText may neither clear the table nor keep the lines it
        // parsed before the error.
        table.SetAt(5, "before");
        std::string error;
        EXPECT_FALSE(table.LoadText(c.text, "t.txt", &error)) << c.text;
        // rfind(prefix, 0) can only match at position 0, which makes this a starts-with check on
        // the error text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        std::string text;
        EXPECT_TRUE(table.Lookup(5, text));
        EXPECT_EQ(table.GetCount(), 1);
    }
}

TEST_F(ResourceSetTest, EveryShippedSetLoads)
{
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH, RESOURCE_SET_CHINESE})
    {
        std::string error;
        EXPECT_TRUE(LoadResourceSet(set, &error)) << set << ": " << error;
        EXPECT_EQ(GetResourceSetName(), set);
        // The folder's last component must equal the set's name, so each set lives in a folder
        // named after it.
        EXPECT_EQ(fs::path(GetResourceSetFolder()).filename(), set);
    }
}

TEST_F(ResourceSetTest, LoadStringReadsTheCurrentLanguage)
{
    CString text;
    EXPECT_FALSE(text.LoadString(2669)); // no set loaded yet
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    EXPECT_TRUE(text.LoadString(2669));
    EXPECT_EQ(text, "Too many load cases");
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN));
    EXPECT_TRUE(AfxLoadString(2669, text));
    EXPECT_EQ(text, "Zu viele Lastfälle");

    // A missing id fails and leaves the string empty.
    EXPECT_FALSE(text.LoadString(1));
    EXPECT_TRUE(text.IsEmpty());

    // String-table texts that are formats.
    CString caption;
    // The unsigned id picks the string-table text as the format. The text takes a plain C string
    // and a CString as its two arguments.
    caption.Format(2692u, "Ständige Lasten", CString("LF 1"));
    EXPECT_EQ(caption, "Traglastberechnung für Lastfall Ständige Lasten / LF 1");

    // An unknown set is refused and the current one stays.
    std::string error;
    // After the refused load the German set stays current, and LoadResString still reads from it.
    EXPECT_FALSE(LoadResourceSet("tkfra", &error));
    EXPECT_NE(error.find("tkfra"), std::string::npos);
    EXPECT_EQ(GetResourceSetName(), RESOURCE_SET_GERMAN);
    EXPECT_EQ(LoadResString(2691), "Druckoptionen");
}

TEST_F(ResourceSetTest, StringOfANamedSetWhateverSetIsCurrent)
{
    std::string text;
    // LookupResourceStringIn reads the named set even when no set is loaded and does not change
    // the current one. It fails on a missing id, an unknown set or a null name.
    EXPECT_TRUE(LookupResourceStringIn(RESOURCE_SET_ENGLISH, 2669, text)); // no set loaded
    EXPECT_EQ(text, "Too many load cases");
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN));
    EXPECT_TRUE(LookupResourceStringIn(RESOURCE_SET_ENGLISH, 2669, text));
    EXPECT_EQ(text, "Too many load cases");
    EXPECT_TRUE(LookupResourceStringIn(RESOURCE_SET_GERMAN, 2669, text));
    EXPECT_EQ(text, "Zu viele Lastfälle");
    EXPECT_EQ(GetResourceSetName(), RESOURCE_SET_GERMAN); // the current set stays
    EXPECT_FALSE(LookupResourceStringIn(RESOURCE_SET_ENGLISH, 1, text));
    EXPECT_FALSE(LookupResourceStringIn("tkfra", 2669, text));
    EXPECT_FALSE(LookupResourceStringIn(nullptr, 2669, text));
}

TEST_F(ResourceSetTest, EverySetHoldsEveryStringOfTheEnglishSet)
{
    // The ids of the current set's string table.
    auto ids = [] {
        std::vector<UINT> found;
        // The scan walks the whole 16-bit id range in ascending order, so both vectors come out
        // sorted, as set_difference requires.
        for (UINT id = 0; id < 65536; ++id)
        {
            std::string text;
            if (LookupResourceString(id, text))
                found.push_back(id);
        }
        return found;
    };
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    const std::vector<UINT> english = ids();
    ASSERT_FALSE(english.empty());
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_CHINESE})
    {
        ASSERT_TRUE(LoadResourceSet(set));
        const std::vector<UINT> own = ids();
        std::vector<UINT> missing;
        // Only English ids that the other set lacks are collected; ids the other set has beyond
        // the English ones are not flagged.
        std::set_difference(english.begin(), english.end(), own.begin(), own.end(), std::back_inserter(missing));
        EXPECT_TRUE(missing.empty()) << set << " lacks " << ::testing::PrintToString(missing);
    }

    // The messages of the dialogs' number entry are German in the German set.
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN));
    EXPECT_EQ(LoadResString(61714, "Please enter an integer between %1 and %2."),
              CString("Geben Sie eine ganze Zahl zwischen %1 und %2 ein."));
    // A text the set lacks falls back to the one given.
    EXPECT_EQ(LoadResString(1, "fallback"), CString("fallback"));
    UnloadResourceSet();
    // With no set loaded, LoadResString returns the text given to it unchanged.
    EXPECT_EQ(LoadResString(61714, "Please enter an integer between %1 and %2."),
              CString("Please enter an integer between %1 and %2."));
}

TEST_F(ResourceSetTest, MessageBoxById)
{
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    CScriptedUiServices ui;
    // The scope routes AfxMessageBox to the scripted services, which record the text and type. The
    // id overload looks up the text in the current set, and the type comes out as MB_OK.
    CUiServicesScope scope(ui);
    ui.AnswerMessageBox(IDOK);
    EXPECT_EQ(AfxMessageBox(2669u), IDOK);
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    EXPECT_EQ(ui.GetMessages()[0].text, "Too many load cases");
    EXPECT_EQ(ui.GetMessages()[0].type, MB_OK);
}

TEST_F(ResourceSetTest, BrokenSetKeepsThePreviousOne)
{
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH));
    const fs::path dir = fs::temp_directory_path() / "trabecon-broken-resources";
    // Removing first clears anything an earlier run left behind. The German file's second line has
    // no tab, and no Chinese folder is made at all. TearDown restores the variable afterwards.
    fs::remove_all(dir);
    fs::create_directories(dir / "tkdeu");
    std::ofstream(dir / "tkdeu" / "strings.txt") << "2669\tok\nbroken\n";
    setenv("TRABECON_RESOURCE_DIR", dir.c_str(), 1);
    std::string error;
    EXPECT_FALSE(LoadResourceSet(RESOURCE_SET_GERMAN, &error));
    EXPECT_NE(error.find("strings.txt:2"), std::string::npos) << error;
    EXPECT_FALSE(LoadResourceSet(RESOURCE_SET_CHINESE, &error)); // no folder at all
    EXPECT_EQ(GetResourceSetName(), RESOURCE_SET_ENGLISH);
    EXPECT_EQ(LoadResString(2669), "Too many load cases");
    fs::remove_all(dir);
}

// Every test binary finds the resource sets in the source tree, also when its
// build folder lies elsewhere (the binary's own folder has no resources then).
TEST(TestEnvironment, ResourceFolderIsTheSourceTreesWhereverTheBuildLies)
{
    // This test uses no fixture, so the resource folder is found from the build-time
    // source-directory macro alone. It unloads by hand because no TearDown runs.
    EXPECT_EQ(fs::path(GetResourceFolder()), fs::path(TRABECON_SOURCE_DIR) / "resources");
    std::string error;
    EXPECT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
    UnloadResourceSet();
}
