/*
 * Drives CRecordset, a cursor over one table of a CDbConnection, through walks, seeks, inserts and
 * deletes. The walks run in the order of a named index, and the tests check how the cursor reports
 * its ends and errors. The fixture opens one connection on a fresh version-604 file with four
 * material values inserted out of key order, so any ordering seen comes from the index. A
 * recordset is built with its index columns and must be opened before its cursor can be asked
 * anything; Close ends that again. CDbValue conversions are checked on NULL and text.
 */
#include "DbTestUtil.h"

#include "database/Recordset.h"

using dbtest::DatabaseTest;

namespace
{
class RecordsetTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_path = Path("rs.db");
        // Rows deliberately out of key order: (2,b), (1,z), (1,a), (2,a).
        dbtest::MakeDatabase(m_path, 604, R"(
INSERT INTO tblMaterialValues VALUES (2, 'b', 2.0);
INSERT INTO tblMaterialValues VALUES (1, 'z', 3.0);
INSERT INTO tblMaterialValues VALUES (1, 'a', NULL);
INSERT INTO tblMaterialValues VALUES (2, 'a', 4.0);
)");
        m_connection.Open(m_path);
    }
    CRecordset Values()
    {
        // The "PrimaryKey" index lists its columns in order; walks follow it and Seek compares key
        // values against it column by column.
        return CRecordset(m_connection, "tblMaterialValues", {{"PrimaryKey", {"MAV_Material", "MAV_Property"}}});
    }
    std::string m_path;
    CDbConnection m_connection;
};
} // namespace

TEST_F(RecordsetTest, WalkFollowsTheIndexOrder)
{
    CRecordset rs = Values();
    rs.Open();
    std::string order;
    for (; !rs.IsEOF(); rs.MoveNext())
        order += std::to_string(rs.GetField("MAV_Material").AsInt32()) + rs.GetField("MAV_Property").AsString() + " ";
    EXPECT_EQ(order, "1a 1z 2a 2b ");
    // Walking off the end leaves EOF set but not BOF.
    EXPECT_FALSE(rs.IsBOF());
    // Moving on from EOF throws instead of staying put.
    EXPECT_THROW(rs.MoveNext(), CDbError);
}

TEST_F(RecordsetTest, SeekFindsTheFirstEqualRowAndTheWalkGoesOnFromThere)
{
    CRecordset rs = Values();
    rs.Open();
    rs.Seek({CDbValue(2)}); // one value of a two-column key: the first row of material 2
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetField("MAV_Property").AsString(), "a");
    rs.MoveNext();
    EXPECT_EQ(rs.GetField("MAV_Property").AsString(), "b");
    rs.Seek({CDbValue(1), CDbValue("z")});
    EXPECT_DOUBLE_EQ(rs.GetField("MAV_Value").AsDouble(), 3.0);
    // No material 3 exists, so the seek ends at EOF and there is no current row to read.
    rs.Seek({CDbValue(3)});
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.GetField("MAV_Value"), CDbError);
    // Requery starts over at the first row in index order, (1, 'a').
    rs.Requery();
    EXPECT_EQ(rs.GetField("MAV_Property").AsString(), "a");
    EXPECT_EQ(rs.GetField("MAV_Material").AsInt32(), 1);
}

TEST_F(RecordsetTest, EmptyTableIsAtBothEnds)
{
    CRecordset rs(m_connection, "tblStaaten", {{"PrimaryKey", {"Staaten_ID"}}});
    rs.Open();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.IsBOF());
    // AddNew leaves the cursor on the new row, so the table is no longer at its end.
    rs.AddNew({{"Staaten_ID", CDbValue(7)}, {"Staat", CDbValue("X")}});
    EXPECT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetField("Staat").AsString(), "X");
}

TEST_F(RecordsetTest, NullAndTextRefuseConversionToNumbers)
{
    CRecordset rs = Values();
    rs.Open();
    const CDbValue value = rs.GetField("MAV_Value"); // row (1, 'a') holds NULL
    EXPECT_TRUE(value.IsNull());
    EXPECT_THROW(value.AsDouble(), CDbError);
    // A NULL does not turn into an empty string either.
    EXPECT_THROW(value.AsString(), CDbError);
    EXPECT_THROW(CDbValue("x1").AsInt32(), CDbError);
    EXPECT_EQ(CDbValue("42").AsInt32(), 42);
}

TEST_F(RecordsetTest, DeletedRowsArePassedOverByAWalk)
{
    CRecordset rs = Values();
    rs.Open();
    rs.MoveNext(); // (1, 'z'); the walk's order is read now
    dbtest::Exec(m_path, "DELETE FROM tblMaterialValues WHERE MAV_Material = 2 AND MAV_Property = 'a'");
    // (2, 'a') is gone from the table, so the walk goes straight from (1, 'z') to (2, 'b').
    rs.MoveNext();
    EXPECT_EQ(rs.GetField("MAV_Property").AsString(), "b");
    // After Delete there is no current row; the next MoveNext reaches EOF, since (2, 'b') was
    // last.
    rs.Delete();
    EXPECT_THROW(rs.GetField("MAV_Value"), CDbError);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(RecordsetTest, KeysAndValuesAreDataNotStatementText)
{
    CRecordset rs = Values();
    rs.Open();
    const char* hostile = "x'; DROP TABLE tblMaterialValues; --";
    rs.AddNew({{"MAV_Material", CDbValue(9)}, {"MAV_Property", CDbValue(hostile)}, {"MAV_Value", CDbValue(1.5)}});
    rs.Requery();
    rs.Seek({CDbValue(9), CDbValue(hostile)});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.GetField("MAV_Value").AsDouble(), 1.5);
    // Four fixture rows plus the added one: the table was not dropped.
    EXPECT_EQ(dbtest::Query(m_path, "SELECT count(*) FROM tblMaterialValues"), "5");
}

TEST_F(RecordsetTest, MissingTableUnknownIndexAndClosedCursorAreErrors)
{
    CRecordset missing(m_connection, "tblNothing", {{"PrimaryKey", {"ID"}}});
    EXPECT_THROW(missing.Open(), CDbError);
    CRecordset rs = Values();
    // Asking the cursor anything before Open is an error.
    EXPECT_THROW(rs.IsEOF(), CDbError);
    rs.Open();
    EXPECT_THROW(rs.SetIndex("idxName"), CDbError);
    rs.Close();
    // Close invalidates the cursor for further moves.
    EXPECT_THROW(rs.MoveFirst(), CDbError);
}

TEST_F(RecordsetTest, OpeningNeverCreatesAFile)
{
    CDbConnection connection;
    // A missing path is refused rather than opened as a new empty database.
    EXPECT_THROW(connection.Open(Path("absent.db")), CDbError);
    EXPECT_FALSE(std::filesystem::exists(Path("absent.db")));
}
