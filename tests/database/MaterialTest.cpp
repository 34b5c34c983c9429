/*
 * Tests the material reads and writes of CTkDatabase on the sample catalogue: standard texts by
 * language, values and their misses, adding or changing values, the material cursor, look-up by
 * texts, storage errors and use before opening. Open writes the language to the test's user
 * settings before the database is opened, so the object sees that setting. The file path is kept,
 * so that dbtest::Query can check on disk what a write left behind.
 */
#include "DbTestUtil.h"

using dbtest::DatabaseTest;

namespace
{
class MaterialTest : public DatabaseTest
{
protected:
    void Open(const char* language = "Deutsch")
    {
        SetLanguage(language);
        m_path = Sample();
        m_db.OpenDatabase(m_path.c_str());
    }
    std::string m_path;
    CTkDatabase m_db;
};
} // namespace

TEST_F(MaterialTest, StandardTextsFollowTheLanguage)
{
    Open("English");
    CString normClass = "x", normName = "x", name = "x";
    // Material 1 has standard 1 ('DIN', NULL, '18800', NULL, 'Stahl', 'Steel'); the call returns
    // that standard id and fills the three texts.
    EXPECT_EQ(m_db.GetMaterialStandard(1, normClass, normName, name), 1);
    EXPECT_EQ(normClass, "DIN"); // NULL English column: German text
    EXPECT_EQ(normName, "18800");
    EXPECT_EQ(name, "Steel");
}

TEST_F(MaterialTest, StandardOfAnUnknownOrOrphanMaterial)
{
    Open();
    CString normClass = "keep", normName = "keep", name = "keep";
    // Material 3 names standard 99, which has no row: the call returns 0 and leaves the outputs as
    // they were, while the unknown material 42 throws code 5.
    EXPECT_EQ(m_db.GetMaterialStandard(3, normClass, normName, name), 0);
    EXPECT_EQ(normClass, "keep");
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(CodeOf([&] { m_db.GetMaterialStandard(42, normClass, normName, name); }), 5);
}

TEST_F(MaterialTest, ValuesAndMisses)
{
    Open();
    EXPECT_DOUBLE_EQ(m_db.GetMaterialValue(1, "fy"), 240000);
    EXPECT_EQ(CodeOf([&] { m_db.GetMaterialValue(2, "Rho"); }), 5); // NULL value
    EXPECT_EQ(CodeOf([&] { m_db.GetMaterialValue(1, "Rho"); }), 5); // no row
    // A miss leaves the value cursor on the first row.
    EXPECT_EQ(m_db.GetMaterialValueMaterialId(), 1);
    EXPECT_EQ(m_db.GetMaterialValueProperty(0), "E-Modul");
    // Material 2's first value row is also 'E-Modul'; an unknown material throws code 5.
    EXPECT_EQ(m_db.GetMaterialValueProperty(2), "E-Modul");
    EXPECT_EQ(CodeOf([&] { m_db.GetMaterialValueProperty(42); }), 5);
}

TEST_F(MaterialTest, SetMaterialValueAddsChangesOrRefuses)
{
    Open();
    // Material 1 has no 'Rho' row, so a row is added, while 'fy' already exists and is
    // overwritten; the count of 3 shows that the overwrite added no row.
    m_db.SetMaterialValue(1, "Rho", 78.5);
    m_db.SetMaterialValue(1, "fy", 235000);
    EXPECT_DOUBLE_EQ(m_db.GetMaterialValue(1, "Rho"), 78.5);
    EXPECT_DOUBLE_EQ(m_db.GetMaterialValue(1, "fy"), 235000);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT count(*) FROM tblMaterialValues WHERE MAV_Material = 1"), "3");
    // An unknown material is refused with code 9, and no orphan value row is written.
    EXPECT_EQ(CodeOf([&] { m_db.SetMaterialValue(42, "fy", 1); }), 9);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT count(*) FROM tblMaterialValues WHERE MAV_Material = 42"), "0");
}

TEST_F(MaterialTest, WalkOverMaterialsAndItsCodes)
{
    Open();
    std::string seen;
    for (m_db.MoveFirstMaterial(); !m_db.IsMaterialEOF(); m_db.MoveNextMaterial())
        seen += std::to_string(m_db.GetMaterialId()) + ":" + m_db.GetMaterialQuality(0).ToStdString() + ":" +
                std::to_string(m_db.GetMaterialNorm(0)) + " ";
    EXPECT_EQ(seen, "1:St 37:1 2:Fichte:2 3:Waise:99 ");
    EXPECT_EQ(CodeOf([&] { m_db.MoveNextMaterial(); }), 7);

    const std::string empty = Path("empty.db");
    // The schema and a version row but no data rows: moving to the first row of an empty table
    // throws code 6.
    dbtest::MakeDatabase(empty, 604);
    CTkDatabase db;
    db.OpenDatabase(empty.c_str());
    EXPECT_EQ(CodeOf([&] { db.MoveFirstMaterial(); }), 6);
    EXPECT_EQ(CodeOf([&] { db.MoveFirstCountry(); }), 6);
}

TEST_F(MaterialTest, FindMaterialMatchesEitherLanguage)
{
    Open("English");
    // With the English setting, the stored German texts still match, as do the English ones.
    EXPECT_EQ(m_db.FindMaterial("Eurocode", "EC5", "Vollholz", "Fichte"), 2); // stored in German
    EXPECT_EQ(m_db.FindMaterial("Eurocode", "EC5", "Solid timber", "Spruce"), 2);
    EXPECT_EQ(m_db.FindMaterial("DIN", "18800", "Stahl", "St 37"), 1);
    EXPECT_EQ(CodeOf([&] { m_db.FindMaterial("DIN", "18800", "Stahl", "St 52"); }), 5);
}

TEST_F(MaterialTest, StorageErrorsAreReportedThenCode2)
{
    Open();
    // A text value in the value column makes the next read of that row fail in SQLite.
    dbtest::Exec(m_path, "INSERT INTO tblMaterialValues VALUES (1, 'fu', 'much')");
    EXPECT_EQ(CodeOf([&] { m_db.GetMaterialValue(1, "fu"); }), 2);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    // The failure is shown once through the UI services, with a code block first and SQLite named
    // as source, and then code 2 is thrown.
    EXPECT_EQ(m_ui.GetMessages()[0].text.Left(28), "Error\n\tCode = 00000014\n\tCode");
    EXPECT_NE(m_ui.GetMessages()[0].text.Find("Source = SQLite"), -1);
    // The object stays usable.
    EXPECT_DOUBLE_EQ(m_db.GetMaterialValue(1, "fy"), 240000);
}

TEST_F(MaterialTest, OperationsOnAnUnopenedObjectFail)
{
    CTkDatabase db;
    // Without OpenDatabase, calls throw CDbError rather than CTkDatabaseExc.
    EXPECT_THROW(db.GetMaterialQuality(1), CDbError);
    EXPECT_THROW(db.UpgradeDatabase(), CDbError);
}
