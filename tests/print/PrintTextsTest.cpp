// The print texts: the grammar of the index and language files, the check
// of texts used as printf formats, loading with its messages, languages and
// the language made current for a print run, and the shipped files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "document/PrintOptions.h"
#include "platform/core/Codepage.h"
#include "platform/core/ScriptedUiServices.h"
#include "print/PrintTexts.h"

namespace fs = std::filesystem;

namespace
{
// A scratch folder of print-text files, removed afterwards.
class PrintTextFolder : public ::testing::Test
{
protected:
    // The folder name includes the suite and test name, so each test gets its own folder. Removing
    // it first clears anything left behind by an interrupted run.
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / (std::string("trabecon-prtext-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // Writes `utf8` as Windows-1252 bytes.
    void Write(const std::string& name, const std::string& utf8)
    {
        // Binary mode writes the bytes unchanged, so CR LF pairs in a test's text reach the file
        // exactly as written.
        std::ofstream out(m_dir / name, std::ios::binary);
        out << Utf8ToCp1252(utf8);
    }
    std::string Dir() const { return m_dir.string(); }
    fs::path m_dir;
    // The fixture owns the services, but each test opens its own CUiServicesScope so that messages
    // raised while loading are recorded here.
    CScriptedUiServices ui;
};

CString Text(const CPrLangTable& table, const char* key) { return table.GetPrintText(CString(key)); }
} // namespace

// A few traces: in the backslash case, \n and \t become a line feed and a tab, while \x and a
// doubled backslash are kept as they stand. In the slash case, the key PR_A/Rest ends at the
// slash, the rest of its line is a comment, and only PR_B remains. A text or key cut off by the
// end of the file is dropped.
TEST(PrintTextGrammar, LanguageFileEntries)
{
    struct Case
    {
        const char* name;
        std::string file;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    const Case cases[] = {
        {"key, tab, quoted text", "PR_SEC_LF\t\"Lastfall\"\n", {{"PR_SEC_LF", "Lastfall"}}},
        {"text on the next line", "PR_A\n   \"Text\"\n", {{"PR_A", "Text"}}},
        {"key alone on its line ends at the line feed", "PR_A\n\"a\"\nPR_B\n\"b\"\n", {{"PR_A", "a"}, {"PR_B", "b"}}},
        {"text spanning two lines keeps its line feed", "PR_A \"eins\nzwei\"", {{"PR_A", "eins\nzwei"}}},
        {"backslash n and t translate, others stay", "PR_A \"a\\nb\\tc\\xd\\\\\"", {{"PR_A", "a\nb\tc\\xd\\\\"}}},
        {"comment lines", "/ Kommentar \"PR_X\"\n  // mehr\nPR_A \"a\"", {{"PR_A", "a"}}},
        {"slash inside a key ends it and its line", "PR_A/Rest \"x\"\nPR_B \"b\"", {{"PR_B", "b"}}},
        {"key without quoted text is dropped", "PR_A ohne\nPR_B \"b\"", {{"PR_B", "b"}}},
        {"later text replaces an earlier one", "PR_A \"1\"\nPR_A \"2\"", {{"PR_A", "2"}}},
        {"keys keep their case", "pr_sec_lf \"klein\"", {{"pr_sec_lf", "klein"}}},
        {"file ends inside a text", "PR_A \"a\"\nPR_B \"offen", {{"PR_A", "a"}}},
        {"file ends after a key", "PR_A \"a\"\nPR_B   ", {{"PR_A", "a"}}},
        {"empty text", "PR_A \"\"", {{"PR_A", ""}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto entries = ReadPrintTextEntries(c.file);
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& [key, text] : entries)
            got.emplace_back(key, text.ToStdString());
        EXPECT_EQ(got, c.entries);
    }
}

// Keys are separated by any blanks or line feeds, and a slash comments out the rest of its line,
// so PR_B, written directly after a slash, is not recorded.
TEST(PrintTextGrammar, IndexKeyList)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"one key a line", "PR_A\nPR_B\n", {"PR_A", "PR_B"}},
        {"blanks between keys", "  PR_A\tPR_B  PR_C", {"PR_A", "PR_B", "PR_C"}},
        {"comments", "/ Seitenkopf\nPR_A / Kopf\n/PR_B\nPR_C", {"PR_A", "PR_C"}},
        {"trailing blanks record no empty key", "PR_A\n\n  \t\n", {"PR_A"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadPrintTextKeys(c.text), c.keys);
    }
}

// The kinds string records one letter per conversion. Integer conversions give d and floating ones
// give f, while %% gives nothing. The h length is accepted, and l only before f. A star width, %n,
// %p, ld, Lf, ls, an unknown letter, or a conversion cut off at the end of the text makes the
// whole format invalid.
TEST(PrintTextFormats, ConversionsOfAFormat)
{
    struct Case
    {
        const char* format;
        bool valid;
        const char* kinds;
    };
    const Case cases[] = {
        {"Maßstab 1 : %.2f", true, "f"},
        {"100 %% sicher", true, ""},
        {"%d %i %u %x %X %o", true, "dddddd"},
        {"%-8.3e %+g %G %E %lf", true, "fffff"},
        {"%s und %c", true, "sc"},
        {"%5d%%", true, "d"},
        {"%hd", true, "d"},
        {"%*d", false, ""},
        {"%n", false, ""},
        {"%p", false, ""},
        {"%ld", false, ""},
        {"%Lf", false, ""},
        {"%ls", false, ""},
        {"%q", false, ""},
        {"Ende %", false, ""},
        {"%.", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        std::string kinds;
        EXPECT_EQ(PrintfConversions(c.format, kinds), c.valid);
        if (c.valid)
        {
            EXPECT_EQ(kinds, c.kinds);
        }
    }
}

// Each format key expects a fixed sequence of kinds, and a text must match it exactly.
// PR_TXT_SYSBEST_VALID needs eight d, so seven fail, and so does a final s. PR_SEC_LF is not a
// format key, so even a lone percent sign is accepted there.
TEST(PrintTextFormats, FormatKeysAcceptOnlyTheirConversions)
{
    struct Case
    {
        const char* key;
        const char* text;
        bool usable;
    };
    const Case cases[] = {
        {"PR_GR_SCLT", "Längenmaßstab 1 : %.0f", true},
        {"PR_GR_SCNT", "1 cm = %.2f kN", true},
        {"PR_GR_SCMT", "1 cm = %d kNm", false},
        {"PR_GR_SCQT", "1 cm = %.2f kN, %.2f", false},
        {"PR_GR_SCDT", "ohne Zahl", false},
        {"PR_TXT_SYSBEST_VALID", "%d %d %d %d %d %d %d %d", true},
        {"PR_TXT_SYSBEST_VALID", "%d %d %d %d %d %d %d", false},
        {"PR_TXT_SYSBEST_VALID", "%d %d %d %d %d %d %d %s", false},
        {"PR_TXT_SYSBEST_NOVALID", "%d, %d, %d, %d, %d", true},
        {"PR_TXT_SYSBEST_NOVALID", "%d, %d, %d, %d, %d, %d", false},
        {"PR_TBL_LFST2_STNT", "Stabkennzahl %.3f", true},
        {"PR_TBL_LFST2LIN_STNT", "eps = %s", false},
        {"PR_TBL_LFDYN_EWNR", "%d. Eigenfrequenz", true},
        {"PR_TBL_LFDYN_EWNR", "%f. Eigenfrequenz", false},
        {"PR_TBL_LFSTS_EWT", "%d. Eigenwert %.3f (%.3f)", true},
        {"PR_TBL_LFSTS_EWT", "%d. Eigenwert %.3f %d", false},
        {"PR_TBL_LFSTS_EWT", "%*d %f %f", false},
        {"PR_LF_DES_STATUS", "Stab %s: Status %d", true},
        {"PR_LF_DES_STATUS", "Stab %d: Status %s", false},
        {"PR_SEC_LF", "100 % Text, %s as it stands", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + ": " + c.text);
        EXPECT_EQ(IsPrintTextUsable(c.key, c.text), c.usable);
    }
}

TEST_F(PrintTextFolder, LanguagesFromTheIndexAndTheirTexts)
{
    CUiServicesScope scope(ui);
    Write("TKPrint.ini", "[Languages]\nEnglish\n\n[String ID]\nPR_SEC_LF \n");
    Write("TKPrintEnglish.txt", "PR_SEC_LF\t\"Load case\"\nPR_HD_SEITE \"Page\"\n");
    // The index lists only English, so the table must add Deutsch itself, without a file to load.
    CPrLangTable table(Dir());
    // "Deutsch" is selected at construction and exists, empty.
    EXPECT_EQ(table.GetLanguage(), CString("Deutsch"));
    EXPECT_EQ(table.GetLanguages(), (std::vector<CString>{CString("Deutsch"), CString("English")}));
    EXPECT_EQ(Text(table, "PR_SEC_LF"), CString("***ID not defined***"));
    table.SetLanguage(CString("English"));
    EXPECT_EQ(Text(table, "PR_SEC_LF"), CString("Load case"));
    EXPECT_EQ(Text(table, "PR_HD_SEITE"), CString("Page"));
    // Lookup is case-sensitive: the lower-case key is not found and gives the default text.
    EXPECT_EQ(Text(table, "pr_sec_lf"), CString("***ID not defined***"));
    EXPECT_EQ(Text(table, "PR_UNKNOWN"), CString("***ID not defined***"));
    // No message: every key of the index is defined by English; nothing
    // was asked of Deutsch, which has no file and is not listed.
    EXPECT_TRUE(ui.GetMessages().empty());
}

TEST_F(PrintTextFolder, TextsAreReadAsWindows1252AndLineEndsAsLineFeeds)
{
    CUiServicesScope scope(ui);
    // Every line here ends in CR LF, and the text of PR_A spans two lines; the read text must keep
    // a single line feed between them.
    Write("TKPrint.ini", "[Languages]\r\nDeutsch\r\n\r\n[String ID]\r\nPR_A\r\n");
    Write("TKPrintDeutsch.txt", "PR_A\r\n\"Schnittgrößen\r\nÜberhöhung\"\r\n");
    CPrLangTable table(Dir());
    EXPECT_EQ(Text(table, "PR_A"), CString("Schnittgrößen\nÜberhöhung"));
    EXPECT_TRUE(ui.GetMessages().empty());
}

TEST_F(PrintTextFolder, IndexWithoutLanguageListMeansDeutschOnly)
{
    CUiServicesScope scope(ui);
    // Lines before the [String ID] heading that are not part of a [Languages] section are ignored.
    Write("TKPrint.ini", "; Drucktexte\nirgendetwas\n[String ID]\nPR_A\n");
    Write("TKPrintDeutsch.txt", "PR_A \"Text\"");
    CPrLangTable table(Dir());
    EXPECT_EQ(table.GetLanguages(), (std::vector<CString>{CString("Deutsch")}));
    EXPECT_EQ(Text(table, "PR_A"), CString("Text"));
    EXPECT_TRUE(ui.GetMessages().empty());
}

// The first two cases load nothing even though the German file exists, so PR_A gives the default
// text. In the last case, the text of PR_GR_SCNT fails its format check and is reported like a
// missing key. Deutsch stays current in every case.
TEST_F(PrintTextFolder, FaultsOfTheFilesAndTheirMessages)
{
    struct Case
    {
        const char* name;
        const char* index; // null: no index file
        const char* german;
        std::vector<std::string> messages;
        const char* textOfA;
    };
    const std::string fileMissing = "2681";
    const std::string keysMissing = "2682";
    const Case cases[] = {
        {"no index", nullptr, "PR_A \"a\"", {fileMissing}, "***ID not defined***"},
        {"no [String ID] line", "[Languages]\nDeutsch\n\nPR_A\n", "PR_A \"a\"", {"Fehler in TKPrint.ini"}, "***ID not defined***"},
        {"language file missing", "[Languages]\nDeutsch\n\n[String ID]\nPR_A\n", nullptr, {fileMissing, keysMissing}, "***ID not defined***"},
        {"key of the index missing", "[Languages]\nDeutsch\n\n[String ID]\nPR_A PR_B\n", "PR_A \"a\"", {keysMissing}, "a"},
        {"faulty format falls back to the default text", "[Languages]\nDeutsch\n\n[String ID]\nPR_A PR_GR_SCNT\n",
         "PR_A \"a\" PR_GR_SCNT \"1 cm = %s kN\"", {keysMissing}, "a"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the folder and records into a local services object, so files and
        // messages from one case never reach the next.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        if (c.index)
            Write("TKPrint.ini", c.index);
        if (c.german)
            Write("TKPrintDeutsch.txt", c.german);
        CScriptedUiServices local;
        CUiServicesScope scope(local);
        CPrLangTable table(Dir());
        std::vector<std::string> messages;
        for (const auto& m : local.GetMessages())
            messages.push_back(m.text.ToStdString());
        // Asserting the count first keeps the indexed comparisons below within range.
        ASSERT_EQ(messages.size(), c.messages.size());
        for (size_t i = 0; i < messages.size(); ++i)
            if (c.messages[i] == fileMissing || c.messages[i] == keysMissing)
            {
                // A message of the string table, shown with the error icon.
                EXPECT_EQ(std::to_string(local.GetMessages()[i].helpId), c.messages[i]);
                EXPECT_EQ(local.GetMessages()[i].type & MB_ICONMASK, MB_ICONERROR);
            }
            else
                EXPECT_EQ(messages[i], c.messages[i]);
        EXPECT_EQ(Text(table, "PR_A"), CString(c.textOfA));
        EXPECT_EQ(Text(table, "PR_GR_SCNT"), CString("***ID not defined***"));
        EXPECT_EQ(table.GetLanguage(), CString("Deutsch"));
    }
}

TEST_F(PrintTextFolder, KeyFollowedByALineFeedDoesNotSwallowTheNextEntry)
{
    CUiServicesScope scope(ui);
    Write("TKPrint.ini", "[Languages]\nDeutsch\n\n[String ID]\nPR_A\nPR_B\n");
    Write("TKPrintDeutsch.txt", "PR_A\n\"a\"\nPR_B\n\"b\"\n");
    CPrLangTable table(Dir());
    EXPECT_EQ(Text(table, "PR_A"), CString("a"));
    EXPECT_EQ(Text(table, "PR_B"), CString("b"));
    EXPECT_TRUE(ui.GetMessages().empty());
}

// Only a listed name that matches exactly becomes current. A lower-case spelling, an unknown name
// and an empty name all fall back to Deutsch. The return value is the name made current.
TEST_F(PrintTextFolder, PrintRunMakesTheDocumentsLanguageCurrentUnknownGivesDeutsch)
{
    CUiServicesScope scope(ui);
    Write("TKPrint.ini", "[Languages]\nDeutsch\nEnglish\n\n[String ID]\nPR_A\n");
    Write("TKPrintDeutsch.txt", "PR_A \"Lastfall\"");
    Write("TKPrintEnglish.txt", "PR_A \"Load case\"");
    CPrLangTable table(Dir());
    struct Case
    {
        const char* language;
        const char* current;
        const char* text;
    };
    const Case cases[] = {
        {"English", "English", "Load case"},
        {"Chinese", "Deutsch", "Lastfall"},
        {"english", "Deutsch", "Lastfall"},
        {"", "Deutsch", "Lastfall"},
        {"Deutsch", "Deutsch", "Lastfall"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        // Whatever the previous run or the sheet left current.
        table.SetLanguage(CString("Typed name"));
        CPrintOptions options;
        options.m_strLanguage = c.language;
        EXPECT_EQ(MakePrintLanguageCurrent(table, options), CString(c.current));
        EXPECT_EQ(table.GetLanguage(), CString(c.current));
        EXPECT_EQ(Text(table, "PR_A"), CString(c.text));
    }
    // A name selected once is listed, though empty, and still not printed in.
    EXPECT_TRUE(table.HasLanguage(CString("Typed name")));
    // This overload takes the name directly instead of print options.
    EXPECT_EQ(MakePrintLanguageCurrent(table, CString("Typed name")), CString("Deutsch"));
}

TEST(ShippedPrintTexts, EveryIndexKeyIsDefinedInGermanAndEnglishWithUsableFormats)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    const std::string folder = std::string(TRABECON_SOURCE_DIR) + "/resources/print";
    CPrLangTable table(folder);
    // No file missing, no key missing: format texts that failed their check
    // would be missing too.
    EXPECT_TRUE(ui.GetMessages().empty());
    EXPECT_EQ(table.GetLanguages(), (std::vector<CString>{CString("Deutsch"), CString("English")}));

    std::ifstream in(folder + "/TKPrint.ini", std::ios::binary);
    std::string index((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::erase(index, '\r'); // read as text: CR LF is one line feed
    // The 11 characters skipped are the [String ID] heading itself, so only the keys after it are
    // read.
    const std::vector<std::string> keys = ReadPrintTextKeys(index.substr(index.find("[String ID]") + 11));
    // The lower bound keeps the loop below from passing on an index that was read empty.
    ASSERT_GT(keys.size(), 200u);
    std::map<std::string, CString> german;
    for (const std::string& key : keys)
        german[key] = table.GetPrintText(CString(key));
    table.SetLanguage(CString("English"));
    int differing = 0;
    for (const std::string& key : keys)
    {
        SCOPED_TRACE(key);
        const CString english = table.GetPrintText(CString(key));
        EXPECT_NE(english, CString(CPrLangTable::kDefaultText));
        EXPECT_NE(german[key], CString(CPrLangTable::kDefaultText));
        EXPECT_TRUE(IsPrintTextUsable(key, english.ToStdString()));
        // A true comparison counts as 1.
        differing += english != german[key];
    }
    // The English file is a translation, not a copy (units alone may agree).
    EXPECT_GT(differing, static_cast<int>(keys.size()) / 2);
    // Windows-1252 umlauts arrive as UTF-8.
    table.SetLanguage(CString("Deutsch"));
    EXPECT_EQ(Text(table, "PR_SEC_LF"), CString("Lastfälle"));
}

// Both calls must return the same instance and the same table. Deutsch is present even though no
// text files are found.
TEST(PrintTextSingleton, OneTableForTheRunStartingInDeutsch)
{
    CScriptedUiServices ui; // the program folder of a test holds no texts
    CUiServicesScope scope(ui);
    CPrLangSingleton* first = CPrLangSingleton::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CPrLangSingleton::GetInstance(), first);
    EXPECT_EQ(first->GetLangTable(), CPrLangSingleton::GetInstance()->GetLangTable());
    EXPECT_TRUE(first->GetLangTable()->HasLanguage(CString("Deutsch")));
}
