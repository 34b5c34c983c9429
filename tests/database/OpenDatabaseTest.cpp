/*
 * Tests how CTkDatabase finds, checks and opens its file: the text language from the user
 * settings, the path from the machine settings, the shipped catalogue when nothing is configured,
 * a file dialog when no path works, refusal of files below version 600 or that are no database,
 * read-only files, and the quiet variant. The scripted UI services record every message and file
 * request and answer each dialog with a chosen file or a cancel, so a test can check exactly what
 * the user would see. SetUp clears the shipped path and gives each test empty hives, so only what
 * a test writes is found.
 */
#include "DbTestUtil.h"

#include <sys/stat.h>

using dbtest::DatabaseTest;

using OpenDatabaseTest = DatabaseTest;

TEST_F(OpenDatabaseTest, LanguageChoosesTheTextColumns)
{
    const std::string path = Sample();
    const struct
    {
        const char* language;
        const char* quality;
    } cases[] = {{"Deutsch", "Fichte"}, {"English", "Spruce"}, {"Chinese", "Spruce"}, {"", "Fichte"}, {"english", "Fichte"}};
    for (const auto& c : cases)
    {
        SetLanguage(c.language);
        CTkDatabase db;
        db.OpenDatabase(path.c_str());
        EXPECT_EQ(db.GetMaterialQuality(2), c.quality) << c.language;
        // An English column that is NULL falls back to the German text.
        EXPECT_EQ(db.GetMaterialQuality(1), "St 37") << c.language;
    }
}

TEST_F(OpenDatabaseTest, ConfiguredPathIsUsed)
{
    const std::string path = Sample();
    // A working configured path opens without any message or dialog.
    SetConfiguredPath(path);
    CTkDatabase db;
    db.OpenDatabase();
    EXPECT_EQ(db.GetDatabasePath(), path);
    EXPECT_TRUE(m_ui.GetMessages().empty());
    EXPECT_TRUE(m_ui.GetFileRequests().empty());
}

TEST_F(OpenDatabaseTest, NothingConfiguredTakesTheShippedCatalogue)
{
    const std::string path = Sample("shipped.db");
    // With no configured path, the shipped catalogue is opened, and it is not stored as the
    // configured path.
    CTkDatabase::SetDefaultDatabasePath(path.c_str());
    CTkDatabase db;
    db.OpenDatabase();
    EXPECT_EQ(db.GetDatabasePath(), path);
    EXPECT_TRUE(m_ui.GetFileRequests().empty());
    EXPECT_EQ(ConfiguredPath(), "<none>"); // nothing is written on this path
}

TEST_F(OpenDatabaseTest, NoKeyAndCancelReportsTheKeyAndThrowsCode0)
{
    SetLanguage("English");
    // The next file dialog is scripted to be cancelled.
    m_ui.CancelOpenFile();
    CTkDatabase db;
    // With no machine key, one message names the key, then one dialog titled "Select Database" is
    // shown, and its cancel throws code 0.
    EXPECT_EQ(CodeOf([&] { db.OpenDatabase(); }), 0);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text,
              "Registry Key: Unable to read HKEY_LOCAL_MACHINESoftware\\Kelvaro\\Trabecon\\6.0\\Database.");
    ASSERT_EQ(m_ui.GetFileRequests().size(), 1u);
    EXPECT_EQ(m_ui.GetFileRequests()[0].request.title, "Select Database");
}

TEST_F(OpenDatabaseTest, NoKeyChosenFileIsOpenedAndStored)
{
    const std::string path = Sample();
    // A file chosen in the dialog is opened and stored as the configured path.
    m_ui.AnswerOpenFile(path.c_str());
    CTkDatabase db;
    db.OpenDatabase();
    EXPECT_EQ(db.GetDatabasePath(), path);
    EXPECT_EQ(ConfiguredPath(), path);
}

TEST_F(OpenDatabaseTest, KeyWithoutPathAndCancelReportsTheValueAndThrowsCode1)
{
    SetLanguage("Deutsch");

    {
        // The key is created and closed at the end of the block, with no Path value in it; the
        // message then names the value in German and the cancel throws code 1.
        CProfileKey key;
        ASSERT_EQ(key.Create(ProfileHive::Machine, CTkDatabase::kDatabaseKey), ERROR_SUCCESS);
    }
    m_ui.CancelOpenFile();
    CTkDatabase db;
    EXPECT_EQ(CodeOf([&] { db.OpenDatabase(); }), 1);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text, "Registry Wert Path konnte nicht gelesen werden.");
}

TEST_F(OpenDatabaseTest, MissingFileAndCancelThrowsCode1WithoutMessage)
{
    // A configured file that does not exist gives no message, one dialog and code 1 on cancel, and
    // opening does not create the file.
    SetConfiguredPath(Path("gone.db"));
    m_ui.CancelOpenFile();
    CTkDatabase db;
    EXPECT_EQ(CodeOf([&] { db.OpenDatabase(); }), 1);
    EXPECT_TRUE(m_ui.GetMessages().empty());
    EXPECT_EQ(m_ui.GetFileRequests().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Path("gone.db")));
}

TEST_F(OpenDatabaseTest, TooOldFileIsRefusedAndAnotherOneChosen)
{
    SetLanguage("English");
    const std::string old = Path("old.db"), good = Sample("good.db");
    // Version 599 is below 600: one error box, then the file chosen in the dialog is opened and
    // stored.
    dbtest::MakeDatabase(old, 599);
    m_ui.AnswerOpenFile(good.c_str());
    CTkDatabase db;
    db.OpenDatabase(old.c_str());
    EXPECT_EQ(db.GetDatabasePath(), good);
    EXPECT_EQ(ConfiguredPath(), good);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text,
              "Version of Material- and Cross section database is lower than 600. Please select a newer Material- "
              "and Cross section database!");
    EXPECT_EQ(m_ui.GetMessages()[0].type, MB_OK | MB_ICONERROR);

    m_ui.CancelOpenFile();
    CTkDatabase again;
    // The same too old file with a cancelled dialog throws code 1.
    EXPECT_EQ(CodeOf([&] { again.OpenDatabase(old.c_str()); }), 1);
}

TEST_F(OpenDatabaseTest, MissingVersionRowIsTooOldAndNothingIsWritten)
{
    const std::string path = Path("norow.db");
    // Version -1 leaves tblInfo empty; such a file counts as too old, and the bytes must be
    // unchanged, so no version row is added to it.
    dbtest::MakeDatabase(path, -1, dbtest::SampleRows());
    const std::string before = dbtest::ReadAll(path);
    m_ui.CancelOpenFile();
    CTkDatabase db;
    EXPECT_EQ(CodeOf([&] { db.OpenDatabase(path.c_str()); }), 1);
    EXPECT_EQ(dbtest::Query(path, "SELECT count(*) FROM tblInfo"), "0");
    EXPECT_EQ(dbtest::ReadAll(path), before);
}

TEST_F(OpenDatabaseTest, FileWithoutVersionTableIsTooOld)
{
    const std::string path = Path("notable.db");
    // A file with only a material table and no tblInfo is also refused as too old, with an error
    // box.
    dbtest::Exec(path, "CREATE TABLE tblMaterial (MA_ID integer)");
    m_ui.CancelOpenFile();
    CTkDatabase db;
    EXPECT_EQ(CodeOf([&] { db.OpenDatabase(path.c_str()); }), 1);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].type, MB_OK | MB_ICONERROR);
}

TEST_F(OpenDatabaseTest, FileThatIsNoDatabaseIsReportedOnceThenAnotherIsAsked)
{
    const std::string path = Path("text.db"), good = Sample("good.db");
    {
        std::ofstream out(path);
        // Text that SQLite cannot read as a database: one error box that carries SQLite's "not a
        // database" text, then the dialog.
        out << "this is not a database file, just some text that is long enough to have a header";
    }
    m_ui.AnswerOpenFile(good.c_str());
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    EXPECT_EQ(db.GetDatabasePath(), good);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].type, MB_OK | MB_ICONERROR);
    EXPECT_NE(m_ui.GetMessages()[0].text.Find("not a database"), -1) << m_ui.GetMessages()[0].text;
}

TEST_F(OpenDatabaseTest, OpeningACurrentFileWritesNothing)
{
    const std::string path = Sample();
    const std::string before = dbtest::ReadAll(path);
    {
        CTkDatabase db;
        // Version 604 is opened and read; the file is compared after the object is destroyed at
        // the end of the block, so that closing writes nothing either.
        db.OpenDatabase(path.c_str());
        EXPECT_EQ(db.GetDatabaseVersion(), 604);
        EXPECT_DOUBLE_EQ(db.GetProfileValue(db.FindProfile("HE-B", " 300"), "A"), 149.1);
    }
    EXPECT_EQ(dbtest::ReadAll(path), before);
}

TEST_F(OpenDatabaseTest, ReadOnlyCurrentFileOpensAndRefusesWritesClearly)
{
    const std::string path = Sample();
    // With the file only readable, reads work, but a write throws code 2 with one message that
    // says the file cannot be written.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const std::string before = dbtest::ReadAll(path);
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    EXPECT_DOUBLE_EQ(db.GetMaterialValue(1, "fy"), 240000);
    EXPECT_EQ(CodeOf([&] { db.SetProfileValue(1, "A", 1.0); }), 2);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text.Left(17), "\t Error number: 8");
    EXPECT_NE(m_ui.GetMessages()[0].text.Find("cannot be written"), -1) << m_ui.GetMessages()[0].text;
    EXPECT_EQ(dbtest::ReadAll(path), before);
}

TEST_F(OpenDatabaseTest, ReadOnlyFileThatNeedsTheUpgradeIsRefusedUnchanged)
{
    SetLanguage("English");
    // Version 603 needs the upgrade, which cannot be written to a read-only file: one message with
    // the path, code 1 on cancel, and the file is unchanged.
    const std::string path = Sample("old.db", 603);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const std::string before = dbtest::ReadAll(path);
    m_ui.CancelOpenFile();
    CTkDatabase db;
    EXPECT_EQ(CodeOf([&] { db.OpenDatabase(path.c_str()); }), 1);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_NE(m_ui.GetMessages()[0].text.Find(path.c_str()), -1);
    EXPECT_NE(m_ui.GetMessages()[0].text.Find("cannot be written"), -1);
    EXPECT_EQ(dbtest::ReadAll(path), before);
}

TEST_F(OpenDatabaseTest, VersionWordIsStoredAndAddedWhenMissing)
{
    const std::string path = Sample();
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    // The version is written to tblInfo; after its rows are deleted from outside, the read gives
    // 500 without adding a row, and the next write inserts the row again.
    db.SetDatabaseVersion(605);
    EXPECT_EQ(db.GetDatabaseVersion(), 605);
    dbtest::Exec(path, "DELETE FROM tblInfo");
    EXPECT_EQ(db.GetDatabaseVersion(), 500);
    EXPECT_EQ(dbtest::Query(path, "SELECT count(*) FROM tblInfo"), "0");
    db.SetDatabaseVersion(603);
    EXPECT_EQ(dbtest::Query(path, "SELECT INFO_Value FROM tblInfo WHERE INFO_Property = 'Version'"), "603");
}

TEST_F(OpenDatabaseTest, PathIsEmptyBeforeOpening)
{
    CTkDatabase db;
    EXPECT_TRUE(db.GetDatabasePath().IsEmpty());
}

TEST_F(OpenDatabaseTest, SeveralObjectsOnOneFileAreIndependent)
{
    const std::string path = Sample();
    // Two objects on one file keep their own cursors, here on profile rows 1 and 2, yet a write
    // through one is found by a look-up through the other.
    CTkDatabase a, b;
    a.OpenDatabase(path.c_str());
    b.OpenDatabase(path.c_str());
    a.MoveFirstProfile();
    b.MoveFirstProfile();
    b.MoveNextProfile();
    EXPECT_EQ(a.GetProfileName(0), " 300");
    EXPECT_EQ(b.GetProfileName(0), " 200");
    const int id = a.AddProfile(0, "* I", "mine", 1);
    a.SetProfileValue(id, "A", 12.5);
    EXPECT_DOUBLE_EQ(b.GetProfileValue(b.FindProfile("* I", "mine"), "A"), 12.5);
}

TEST_F(OpenDatabaseTest, QuietOpeningNeverAddressesTheUser)
{
    const std::string good = Sample("good.db");
    const std::string old = Path("old.db");
    dbtest::MakeDatabase(old, 599);
    const std::string noTable = Path("notable.db");
    dbtest::Exec(noTable, "CREATE TABLE tblMaterial (MA_ID integer)");
    const std::string text = Path("text.db");
    // The cases cover a zero-length file, a file with no version table, version 599 and a
    // read-only file at version 603.
    std::ofstream(text) << "this is not a database file, just some text that is long enough to have a header";
    std::ofstream(Path("empty.db"));
    const std::string locked = Sample("locked.db", 603);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);

    const struct
    {
        std::string configured; // empty: nothing configured
        std::string shipped;    // the shipped catalogue, empty: none
        bool opens;
        std::string opened;
    } cases[] = {
        {good, "", true, good},
        {"", good, true, good},
        {"", "", false, ""},
        {Path("missing.db"), good, false, ""},
        {text, "", false, ""},
        {Path("empty.db"), "", false, ""},
        {noTable, "", false, ""},
        {old, "", false, ""},
        {locked, "", false, ""},
    };
    for (const auto& c : cases)
    {
        // No configured path: the Path value is removed when the machine key exists.
        if (c.configured.empty())
        {
            CProfileKey key;
            if (key.Open(ProfileHive::Machine, CTkDatabase::kDatabaseKey, true) == ERROR_SUCCESS)
                key.DeleteValue(CTkDatabase::kPathValue);
        }
        else
            SetConfiguredPath(c.configured);
        // Each case sets its own shipped catalogue, an empty string meaning none.
        CTkDatabase::SetDefaultDatabasePath(c.shipped.c_str());
        const std::string lockedBefore = dbtest::ReadAll(locked);
        CTkDatabase db;
        // The quiet variant returns false instead of throwing; a missing configured file fails
        // even though a shipped catalogue exists.
        EXPECT_EQ(db.OpenDatabaseQuietly(), c.opens) << c.configured << " / " << c.shipped;
        EXPECT_EQ(db.GetDatabasePath(), c.opened.c_str()) << c.configured;
        if (c.opens)
        {
            EXPECT_EQ(db.GetMaterialQuality(1), "St 37");
        }
        // The read-only file at version 603 must stay byte-identical in every case, and across all
        // cases no message or dialog reaches the user.
        EXPECT_EQ(dbtest::ReadAll(locked), lockedBefore);
    }
    EXPECT_TRUE(m_ui.GetMessages().empty());
    EXPECT_TRUE(m_ui.GetFileRequests().empty());
}
