// Storing a profile with its values in one transaction, and the read-only
// state of a database file.

#include "DbTestUtil.h"

using namespace dbtest;

namespace
{
// Fixture whose helpers read the database file through their own queries. They work apart from any
// CTkDatabase object, so they show what was really stored.
class ProfileWriteTest : public DatabaseTest
{
protected:
    static int Count(const std::string& path, const std::string& table)
    {
        // The table argument may carry a WHERE clause, e.g. "tblProfileValues WHERE PFV_Profil =
        // -1", since it is appended straight after FROM; the single count cell is parsed with
        // std::stoi.
        return std::stoi(Query(path, "SELECT COUNT(*) FROM " + table));
    }
    static std::string Value(const std::string& path, int id, const std::string& key)
    {
        // Yields an empty string when the profile has no row for the key, as the rewrite test
        // expects for the removed "iur".
        return Query(path, "SELECT PFV_Value FROM tblProfileValues WHERE PFV_Profil = " + std::to_string(id) +
                               " AND PFV_Property = '" + key + "'");
    }
};
} // namespace

TEST_F(ProfileWriteTest, NewProfileGetsANegativeIdAndExactlyTheGivenValues)
{
    const std::string path = Sample();
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    // A fourth argument of 0 asks for a new profile. The sample holds no negative ids, so the
    // first one handed out is -1.
    const int id = db.WriteProfile(0, "* I", "Mine", 0, {{"A", 37.18}, {"Iy", 3670.97}, {"h", 240.0}});
    EXPECT_EQ(id, -1);
    EXPECT_EQ(Query(path, "SELECT PF_Art || '|' || PF_Klasse || '|' || PF_Name || '|' || PF_Custom FROM "
                          "tblProfile WHERE PF_ID = -1"),
              "I|* I|Mine|1");
    // Exactly three value rows: only the given values are stored, nothing added.
    EXPECT_EQ(Count(path, "tblProfileValues WHERE PFV_Profil = -1"), 3);
    EXPECT_DOUBLE_EQ(db.GetProfileValue(id, "h"), 240.0);
}

TEST_F(ProfileWriteTest, RewritingAProfileReplacesItsWholeValueSet)
{
    const std::string path = Sample();
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    const int id =
        db.WriteProfile(4, "* L", "Angle", 0, {{"A", 19.0}, {"Iy", 180.0}, {"iur", 3.88}, {"ivr", 1.97}});
    // The same profile as an unequal angle has no principal radii any more.
    EXPECT_EQ(db.WriteProfile(4, "* L", "Angle", id, {{"A", 19.0}, {"Iy", 278.32}}), id);
    // Two rows, not four: a rewrite drops the old value set rather than merging into it.
    EXPECT_EQ(Count(path, "tblProfileValues WHERE PFV_Profil = " + std::to_string(id)), 2);
    EXPECT_EQ(Value(path, id, "iur"), "");
    EXPECT_EQ(Value(path, id, "Iy"), "278.32");
}

TEST_F(ProfileWriteTest, AFailedValueLeavesNothingWritten)
{
    const std::string path = Sample();
    // The database refuses one of the values.
    Exec(path, "CREATE TRIGGER refuse BEFORE INSERT ON tblProfileValues WHEN NEW.PFV_Property = 'Iwx10-3' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const int profiles = Count(path, "tblProfile");
    const int values = Count(path, "tblProfileValues");
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    EXPECT_EQ(CodeOf(
                  [&] {
                      db.WriteProfile(0, "* I", "Mine", 0, {{"A", 1.0}, {"Iy", 2.0}, {"Iwx10-3", 3.0}});
                  }),
              CTkDatabaseExc::FatalError);
    // Unchanged counts mean the profile row and the first two values were rolled back with the
    // failed one.
    EXPECT_EQ(Count(path, "tblProfile"), profiles);
    EXPECT_EQ(Count(path, "tblProfileValues"), values);
    // The database object goes on working after the rollback.
    EXPECT_EQ(CodeOf([&] { db.FindProfile("* I", "Mine"); }), CTkDatabaseExc::NotFound);
    // Still -1: the aborted attempt used up no id.
    EXPECT_EQ(db.WriteProfile(0, "* I", "Mine", 0, {{"A", 1.0}, {"Iy", 2.0}}), -1);
    // The failure was also reported through the user interface.
    EXPECT_FALSE(m_ui.GetMessages().empty());
}

TEST_F(ProfileWriteTest, ANameThatExistsIsNotAddedTwice)
{
    const std::string path = Sample();
    const int profiles = Count(path, "tblProfile");
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    EXPECT_EQ(CodeOf(
                  [&] {
                      // The sample already holds this class and name, leading space included.
                      db.WriteProfile(0, "HE-B", " 300", 0, {{"A", 1.0}, {"Iy", 2.0}});
                  }),
              CTkDatabaseExc::AlreadyExists);
    EXPECT_EQ(Count(path, "tblProfile"), profiles);
    // The existing profile's stored values are left as they were.
    EXPECT_EQ(Value(path, 1, "A"), "149.1");
}

TEST_F(ProfileWriteTest, AFileWithoutWritePermissionIsReadOnly)
{
    const std::string path = Sample();
    {
        CTkDatabase db;
        db.OpenDatabase(path.c_str());
        EXPECT_FALSE(db.IsReadOnly());
    }
    // Only read bits remain, for owner, group and others.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const int profiles = Count(path, "tblProfile");
    CTkDatabase db;
    db.OpenDatabase(path.c_str());
    EXPECT_TRUE(db.IsReadOnly());
    // CodeOf gives -1000 when nothing is thrown, so the write must throw.
    EXPECT_NE(CodeOf([&] { db.WriteProfile(0, "* I", "Mine", 0, {{"A", 1.0}, {"Iy", 2.0}}); }), -1000);
    EXPECT_EQ(Count(path, "tblProfile"), profiles);
    CTkDatabase closed;
    // An object that was never opened does not report read-only.
    EXPECT_FALSE(closed.IsReadOnly());
}
