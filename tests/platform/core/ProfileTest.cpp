/*
 * Tests a registry-like settings store kept in plain-text files, with one file for each hive, User
 * and Machine. Keys are bracketed sections named by backslash paths, and values are name=type:data
 * lines. The fixture points the config-folder environment variable at a fresh folder for each
 * test, then restores the variable and removes the folder. CProfileKey opens or creates a key and
 * reads and writes typed values with registry-style error codes, and the free functions do the
 * same for a single value. The tests cover round trips, type checks, case-insensitive names,
 * creation of parents, deletion, kept unreadable lines, unwritable or linked hives, and section
 * order.
 */
#include "platform/core/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Points both hives at a fresh folder of their own for each test.
class ProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* base = std::getenv("TRABECON_CONFIG_DIR");
        // An unset and an empty variable are both saved as "", so TearDown unsets the variable in
        // either case.
        m_saved = base ? base : "";
        // A set, non-empty variable is the parent of the per-test folder; otherwise the system
        // temporary folder is.
        const fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the test, so no two tests share one.
        m_dir = root / (std::string("profile-") + info->name());
        // Clears anything left by an earlier run of the same test.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        setenv("TRABECON_CONFIG_DIR", m_dir.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_saved.empty())
            unsetenv("TRABECON_CONFIG_DIR");
        else
            setenv("TRABECON_CONFIG_DIR", m_saved.c_str(), 1);
        fs::remove_all(m_dir);
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path m_dir;
    std::string m_saved;
};

// Backslashes separate the key names in the path, as in registry paths.
const char* const kMaterial = "Software\\Kelvaro\\Trabecon6\\6.0\\Material";
} // namespace

TEST_F(ProfileTest, HivesLiveUnderTheConfigFolder)
{
    // With the variable set, each hive has its own subfolder holding one file.
    EXPECT_EQ(GetProfileFile(ProfileHive::User), (m_dir / "user" / "Trabecon.conf").string());
    EXPECT_EQ(GetProfileFile(ProfileHive::Machine), (m_dir / "machine" / "Trabecon.conf").string());

    // Without the variable, the user file is placed under XDG_CONFIG_HOME.
    unsetenv("TRABECON_CONFIG_DIR");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    setenv("XDG_CONFIG_HOME", "/nonexistent/cfg", 1);
    const std::string user = GetProfileFile(ProfileHive::User);
    if (savedXdg.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    EXPECT_EQ(user, "/nonexistent/cfg/Kelvaro/Trabecon.conf");
}

TEST_F(ProfileTest, StringAndDwordValuesRoundTripThroughTheFile)
{
    CProfileKey key;
    // Open fails on a key that does not exist yet; Create makes it.
    ASSERT_EQ(key.Open(ProfileHive::User, kMaterial), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(key.Create(ProfileHive::User, kMaterial), ERROR_SUCCESS);
    // Edge cases that must come back unchanged: an empty text, surrounding spaces, '=', control
    // characters and backslashes, text shaped like a section header, and non-ASCII letters.
    const char* const texts[] = {"DIN 18800", "", " leading and trailing ", "a=b", "line1\nline2\ttab\\back\r",
                                 "[not a key]", "Träger ±²"};
    int i = 0;
    for (const char* text : texts)
        ASSERT_EQ(key.SetStringValue(("V" + std::to_string(i++)).c_str(), text), ERROR_SUCCESS);
    // 4294967295, the largest DWORD, checks the full unsigned range.
    ASSERT_EQ(key.SetDWORDValue("ShowDesignSPG", 4294967295u), ERROR_SUCCESS);
    // REG_EXPAND_SZ is stored and read back without expanding %TEMP%.
    ASSERT_EQ(key.SetStringValue("Path", "%TEMP%\\x", REG_EXPAND_SZ), ERROR_SUCCESS);
    ASSERT_EQ(key.SetBinaryValue("ToolBars", {0, 1, 255}), ERROR_SUCCESS);
    key.Close();

    // A fresh open reads what the file holds.
    CProfileKey again;
    ASSERT_EQ(again.Open(ProfileHive::User, kMaterial), ERROR_SUCCESS);
    i = 0;
    for (const char* text : texts)
    {
        CString value("unchanged");
        EXPECT_EQ(again.QueryStringValue(("V" + std::to_string(i++)).c_str(), value), ERROR_SUCCESS);
        EXPECT_EQ(value, text);
    }
    DWORD number = 0;
    EXPECT_EQ(again.QueryDWORDValue("ShowDesignSPG", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 4294967295u);
    CString path;
    EXPECT_EQ(again.QueryStringValue("Path", path), ERROR_SUCCESS);
    EXPECT_EQ(path, "%TEMP%\\x"); // not expanded
    std::vector<BYTE> bytes;
    EXPECT_EQ(again.QueryBinaryValue("ToolBars", bytes), ERROR_SUCCESS);
    EXPECT_EQ(bytes, (std::vector<BYTE>{0, 1, 255}));

    // The file is plain text a person can read.
    const std::string file = ReadFile(GetProfileFile(ProfileHive::User));
    // A value line is name=type:data, with sz for strings and dword for numbers, under a bracketed
    // header holding the key path.
    EXPECT_NE(file.find("[Software\\Kelvaro\\Trabecon6\\6.0\\Material]\nV0=sz:DIN 18800\n"), std::string::npos);
    EXPECT_NE(file.find("ShowDesignSPG=dword:4294967295\n"), std::string::npos);
}

TEST_F(ProfileTest, TypesAreCheckedAndMissingValuesReported)
{
    CProfileKey key;
    ASSERT_EQ(key.Create(ProfileHive::User, kMaterial), ERROR_SUCCESS);
    ASSERT_EQ(key.SetStringValue("Width", "12"), ERROR_SUCCESS);
    ASSERT_EQ(key.SetDWORDValue("Count", 3), ERROR_SUCCESS);
    DWORD number = 99;
    CString text("keep");
    // A type mismatch is ERROR_INVALID_DATA and, like a missing value, leaves the output
    // untouched, as checked below.
    EXPECT_EQ(key.QueryDWORDValue("Width", number), ERROR_INVALID_DATA);
    EXPECT_EQ(key.QueryStringValue("Count", text), ERROR_INVALID_DATA);
    EXPECT_EQ(key.QueryStringValue("Absent", text), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(number, 99u);
    EXPECT_EQ(text, "keep");
    DWORD type = 0;
    EXPECT_EQ(key.QueryValueType("Count", type), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    // The DWORD reader falls back to its default when the value is a string; the string reader
    // returns the stored "12".
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, kMaterial, "Width", 7), 7u);
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, kMaterial, "Width", "x"), "12");
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, "Software\\None", "Width", "x"), "x");

    // A buffer of 3 characters holds two and the terminating zero.
    EXPECT_EQ(key.QueryStringValue("Width", text, 3), ERROR_SUCCESS);
    ASSERT_EQ(key.SetStringValue("Width", "123"), ERROR_SUCCESS);
    // "123" needs four characters with its terminating zero, so a buffer of 3 gets ERROR_MORE_DATA
    // and only the first two characters.
    EXPECT_EQ(key.QueryStringValue("Width", text, 3), ERROR_MORE_DATA);
    EXPECT_EQ(text, "12");

    // A null text is refused and nothing is stored, as QueryValueType then shows.
    EXPECT_EQ(key.SetStringValue("Null", nullptr), ERROR_INVALID_DATA);
    EXPECT_EQ(WriteProfileStringValue(ProfileHive::User, kMaterial, "Null", nullptr), ERROR_INVALID_DATA);
    EXPECT_EQ(key.QueryValueType("Null", type), ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileTest, KeysAndNamesMatchWithoutRegardToCase)
{
    // A trailing backslash names the same key as the path without it.
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\Kelvaro\\Trabecon6\\", "HeadText", "Kopf"), ERROR_SUCCESS);
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, "software\\KELVARO\\trabecon6", "headtext"), "Kopf");
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "SOFTWARE\\Kelvaro\\Trabecon6", "HEADTEXT", "neu"), ERROR_SUCCESS);
    CProfileKey key;
    ASSERT_EQ(key.Open(ProfileHive::User, "Software\\Kelvaro\\Trabecon6"), ERROR_SUCCESS);
    // The second write matched HeadText whatever the case: it replaced the value and kept the name
    // as first written.
    EXPECT_EQ(key.GetValueNames(), (std::vector<std::string>{"HeadText"})); // one value, first spelling kept
    CString value;
    key.QueryStringValue("HeadText", value);
    EXPECT_EQ(value, "neu");
}

TEST_F(ProfileTest, CreatingAKeyCreatesItsParentsAndHivesAreSeparate)
{
    EXPECT_FALSE(ProfileKeyExists(ProfileHive::User, "Software\\Kelvaro"));
    CProfileKey key;
    // Create also makes the four missing keys above the new one.
    ASSERT_EQ(key.Create(ProfileHive::User, "Software\\Kelvaro\\Trabecon\\Export\\Pelvar40"), ERROR_SUCCESS);
    EXPECT_TRUE(ProfileKeyExists(ProfileHive::User, "Software\\Kelvaro\\Trabecon\\Export\\Pelvar40"));
    EXPECT_TRUE(ProfileKeyExists(ProfileHive::User, "Software\\Kelvaro"));
    // Key names are compared whole, so a prefix of one is no match.
    EXPECT_FALSE(ProfileKeyExists(ProfileHive::User, "Software\\Kelv")); // a prefix of a name is no key
    EXPECT_FALSE(ProfileKeyExists(ProfileHive::Machine, "Software\\Kelvaro"));
    EXPECT_EQ(key.GetValueNames().size(), 0u); // created, nothing written

    CProfileKey parent;
    ASSERT_EQ(parent.Open(ProfileHive::User, "Software\\Kelvaro\\Trabecon"), ERROR_SUCCESS);
    // Only direct children are listed, not the key below Export.
    EXPECT_EQ(parent.GetSubKeyNames(), (std::vector<std::string>{"Export"}));
    // Deletes Export together with the key below it; a second delete reports not found.
    EXPECT_EQ(parent.RecurseDeleteKey("Export"), ERROR_SUCCESS);
    EXPECT_FALSE(ProfileKeyExists(ProfileHive::User, "Software\\Kelvaro\\Trabecon\\Export"));
    EXPECT_TRUE(ProfileKeyExists(ProfileHive::User, "Software\\Kelvaro\\Trabecon"));
    EXPECT_EQ(parent.RecurseDeleteKey("Export"), ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileTest, DeleteValueLeavesTheOthers)
{
    CProfileKey key;
    ASSERT_EQ(key.Create(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0\\Database"), ERROR_SUCCESS);
    key.SetStringValue("Path", "/data/tk.db");
    key.SetStringValue("Other", "x");
    EXPECT_EQ(key.DeleteValue("Path"), ERROR_SUCCESS);
    EXPECT_EQ(key.DeleteValue("Path"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key.GetValueNames(), (std::vector<std::string>{"Other"}));
}

TEST_F(ProfileTest, LinesThatCannotBeReadAreKeptWhenTheFileIsRewritten)
{
    const std::string file = GetProfileFile(ProfileHive::User);
    fs::create_directories(fs::path(file).parent_path());
    // The file holds a comment, a line with no '=', a good dword and a dword with a negative
    // number.
    std::ofstream(file) << "# kept comment\n[Software\\A]\nbroken line\nGood=dword:5\nBad=dword:-3\n";
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, "Software\\A", "Good"), 5u);
    // The unparseable value gives the default, 9.
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, "Software\\A", "Bad", 9), 9u);
    // Rewriting the file keeps each of the three unreadable lines as written.
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\A", "New", "n"), ERROR_SUCCESS);
    const std::string after = ReadFile(file);
    EXPECT_NE(after.find("# kept comment\n"), std::string::npos);
    EXPECT_NE(after.find("broken line\n"), std::string::npos);
    EXPECT_NE(after.find("Bad=dword:-3\n"), std::string::npos);
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, "Software\\A", "New"), "n");
}

TEST_F(ProfileTest, WriteToAnUnwritableHiveFailsAndChangesNothing)
{
    // A file where the machine hive's folder should be: no one can write
    // there, not even an administrator.
    std::ofstream(m_dir / "machine") << "blocked";
    CProfileKey key;
    // Create reports ERROR_ACCESS_DENIED and leaves the key closed.
    EXPECT_EQ(key.Create(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0"), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(key.IsOpen());
    EXPECT_EQ(WriteProfileStringValue(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0", "DefaultLanguage", "Deutsch"),
              ERROR_ACCESS_DENIED);
    // Reading from the blocked hive returns the default.
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0", "DefaultLanguage", "none"), "none");
    // The user's hive is not affected.
    EXPECT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\Kelvaro", "Language", "English"), ERROR_SUCCESS);
}

TEST_F(ProfileTest, WritesKeepALinkedHiveItsPermissionsAndRefuseAReadOnlyOne)
{
    // A hive kept elsewhere and linked into place stays linked, and a
    // private hive stays private.
    const std::string file = GetProfileFile(ProfileHive::User);
    fs::create_directories(fs::path(file).parent_path());
    const fs::path real = m_dir / "dotfiles" / "Trabecon.conf";
    fs::create_directories(real.parent_path());
    std::ofstream(real) << "[Software\\A]\nOld=dword:1\n";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    // The hive's expected path becomes a symbolic link to a file with mode 0600.
    fs::create_symlink(real, file);
    // The write goes through the link, keeping both the link and the 0600 mode.
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\A", "New", "n"), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_NE(ReadFile(real.string()).find("New=sz:n"), std::string::npos);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A hive that is read-only for everyone is not written, by anyone.
    fs::permissions(real, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\A", "Later", "x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(ReadFile(real.string()).find("Later"), std::string::npos);
    CProfileKey key;
    // Opening with true as the third argument is refused too, and the folder still holds only the
    // link, so no temporary was left.
    EXPECT_EQ(key.Open(ProfileHive::User, "Software\\A", true), ERROR_ACCESS_DENIED);
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ProfileTest, SectionsKeepTheirOrderAndMatchWithoutRegardToCase)
{
    const std::string file = GetProfileFile(ProfileHive::User);
    fs::create_directories(fs::path(file).parent_path());
    // A key written twice in different case is one key: its values gather
    // under the first spelling.
    std::ofstream(file) << "[Software\\Zeta]\nZ=dword:1\n[Software\\Alpha\\Sub]\nS=dword:2\n"
                           "[SOFTWARE\\zeta]\nY=dword:3\n[Software\\Mid]\n";
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, "software\\ZETA", "Y"), 3u);
    EXPECT_TRUE(ProfileKeyExists(ProfileHive::User, "SOFTWARE\\ALPHA"));
    EXPECT_FALSE(ProfileKeyExists(ProfileHive::User, "Software\\Alph"));
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\Beta", "B", "b"), ERROR_SUCCESS);
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "software\\mid", "M", "m"), ERROR_SUCCESS);
    // On rewrite, Y joins the first Zeta section under its spelling, each section ends with a
    // blank line, the Mid value fills the existing section under its first spelling, and the new
    // Beta key goes at the end.
    EXPECT_EQ(ReadFile(file), "[Software\\Zeta]\nZ=dword:1\nY=dword:3\n\n[Software\\Alpha\\Sub]\nS=dword:2\n\n"
                              "[Software\\Mid]\nM=sz:m\n\n[Software\\Beta]\nB=sz:b\n\n");
    CProfileKey software;
    ASSERT_EQ(software.Open(ProfileHive::User, "Software"), ERROR_SUCCESS);
    // Subkeys are listed in file order; Alpha exists only because Alpha\Sub does.
    EXPECT_EQ(software.GetSubKeyNames(), (std::vector<std::string>{"Zeta", "Alpha", "Mid", "Beta"}));

    // Headers written by hand with slashes, doubled or trailing separators
    // name the same keys.
    std::ofstream(file, std::ios::app) << "[Software//Odd\\Deep\\]\nD=dword:7\n[\\Software\\Zeta/]\nX=dword:8\n";
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, "Software\\Odd\\Deep", "D"), 7u);
    EXPECT_TRUE(ProfileKeyExists(ProfileHive::User, "software\\odd"));
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, "Software\\Zeta", "X"), 8u);
    EXPECT_EQ(ReadProfileDWORDValue(ProfileHive::User, "Software\\Zeta", "Z"), 1u);
    CProfileKey zeta;
    ASSERT_EQ(zeta.Open(ProfileHive::User, "SOFTWARE\\ZETA"), ERROR_SUCCESS);
    // Values gathered from all three Zeta sections, in file order.
    EXPECT_EQ(zeta.GetValueNames(), (std::vector<std::string>{"Z", "Y", "X"}));
    // Deletion matches case-insensitively and takes Sub with it, leaving the other sections in
    // place.
    ASSERT_EQ(software.RecurseDeleteKey("ALPHA"), ERROR_SUCCESS);
    EXPECT_FALSE(ProfileKeyExists(ProfileHive::User, "Software\\Alpha\\Sub"));
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, "Software\\Beta", "B"), "b");
}
