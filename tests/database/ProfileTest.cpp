/*
 * Tests the profile operations of CTkDatabase on the sample catalogue: look-up by class and name,
 * kind codes, user-defined and catalogue ids, refused duplicates, value writes, matching in either
 * language and the cursor walks. Open writes the language to the test's user settings before
 * opening, and Count reads row counts straight from the file, so that writes are checked apart
 * from the object that made them.
 */
#include "DbTestUtil.h"

using dbtest::DatabaseTest;

namespace
{
class ProfileTest : public DatabaseTest
{
protected:
    void Open(const char* language = "Deutsch")
    {
        SetLanguage(language);
        m_path = Sample();
        m_db.OpenDatabase(m_path.c_str());
    }
    std::string Count(const char* table) { return dbtest::Query(m_path, std::string("SELECT count(*) FROM ") + table); }
    std::string m_path;
    CTkDatabase m_db;
};
} // namespace

TEST_F(ProfileTest, FindAndReadACatalogueProfile)
{
    Open();
    // The stored name has a leading blank, " 300"; "300" without it does not match and throws code
    // 5.
    const int id = m_db.FindProfile("HE-B", " 300");
    EXPECT_EQ(id, 1);
    EXPECT_EQ(m_db.GetProfileType(id), 0);
    EXPECT_EQ(m_db.GetProfileClass(id), "HE-B");
    EXPECT_EQ(m_db.GetProfileName(id), " 300");
    EXPECT_DOUBLE_EQ(m_db.GetProfileValue(id, "Iy"), 25170);
    EXPECT_EQ(CodeOf([&] { m_db.GetProfileValue(id, "IT"); }), 5); // NULL value
    EXPECT_EQ(CodeOf([&] { m_db.GetProfileValue(id, "Wy"); }), 5); // no row
    EXPECT_EQ(CodeOf([&] { m_db.FindProfile("HE-B", "300"); }), 5);
    EXPECT_EQ(CodeOf([&] { m_db.GetProfileClass(99); }), 5);
    // The first value row of profile 1 has the property "A".
    EXPECT_EQ(m_db.GetProfileValueProperty(1), "A");
}

TEST_F(ProfileTest, KindCodesCompareExactly)
{
    Open();
    // Kind 'I' gives 0, 'U' gives 1 and 'L' gives 4, while lowercase 'i', 'I ' with a trailing
    // blank and the empty text each give 9.
    const int expected[] = {0, 1, 9, 9, 9, 4};
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(m_db.GetProfileType(id), expected[id - 1]) << id;
    // Kind 9 is stored as "UNDEV" and read back as 9.
    const int undefined = m_db.AddProfile(9, "* X", "odd", 1);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT PF_Art FROM tblProfile WHERE PF_ID = " + std::to_string(undefined)), "UNDEV");
    EXPECT_EQ(m_db.GetProfileType(undefined), 9);
}

TEST_F(ProfileTest, UserDefinedIdentifiersCountDownAndDeletedOnesLeaveNoValues)
{
    Open();
    // A new user-defined id is one below the lowest negative id: -1, -2, -3; after -2 is deleted
    // the lowest is still -3, so -4 follows.
    EXPECT_EQ(m_db.AddProfile(0, "* I", "a", 1), -1);
    EXPECT_EQ(m_db.AddProfile(0, "* I", "b", 1), -2);
    EXPECT_EQ(m_db.AddProfile(0, "* I", "c", 1), -3);
    m_db.SetProfileValue(-3, "A", 33);
    m_db.DeleteProfile(-2);
    EXPECT_EQ(m_db.AddProfile(0, "* I", "d", 1), -4);
    m_db.DeleteProfile(-4);
    // Deleting a profile also deletes its value rows.
    m_db.DeleteProfile(-3);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT count(*) FROM tblProfileValues WHERE PFV_Profil = -3"), "0");
    // -3 is given again and does not inherit the values of the deleted profile.
    const int reused = m_db.AddProfile(1, "* U", "e", 1);
    // Only -1 is left, so the next ids are -2 and then -3.
    EXPECT_EQ(reused, -2);
    EXPECT_EQ(m_db.AddProfile(1, "* U", "f", 1), -3);
    EXPECT_EQ(CodeOf([&] { m_db.GetProfileValue(-3, "A"); }), 5);
    // Deleting an unknown id throws code 5.
    EXPECT_EQ(CodeOf([&] { m_db.DeleteProfile(-99); }), 5);
}

TEST_F(ProfileTest, CatalogueRowsCountUp)
{
    Open();
    const int id = m_db.InsertProfile("RV", "Flachstahl", " 50x5", 0);
    // Catalogue rows count up: the highest id is 6, so the new one gets 7, with PF_Custom 0 and
    // the English class NULL.
    EXPECT_EQ(id, 7);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT PF_Custom FROM tblProfile WHERE PF_ID = 7"), "0");
    EXPECT_EQ(dbtest::Query(m_path, "SELECT PF_Klasse_ENG FROM tblProfile WHERE PF_ID = 7"), "NULL");
}

TEST_F(ProfileTest, ExistingClassAndNameAreRefusedInEitherLanguage)
{
    Open();
    const std::string profiles = Count("tblProfile"), values = Count("tblProfileValues");
    // A class and name that exist already throw code 11; the English texts of row 6 count too, and
    // no row is written.
    EXPECT_EQ(CodeOf([&] { m_db.AddProfile(0, "HE-B", " 300", 1); }), 11);
    EXPECT_EQ(CodeOf([&] { m_db.AddProfile(4, "L equal", "100x10", 1); }), 11); // the English name of a row
    EXPECT_EQ(Count("tblProfile"), profiles);
    EXPECT_EQ(Count("tblProfileValues"), values);
}

TEST_F(ProfileTest, SetProfileValueRewritesInPlaceOrRefusesUnknownProfiles)
{
    Open();
    m_db.SetProfileValue(2, "Iy", 1900);
    // The second write rewrites the same row, so one 'Iy' row remains.
    m_db.SetProfileValue(2, "Iy", 1909);
    EXPECT_DOUBLE_EQ(m_db.GetProfileValue(2, "Iy"), 1909);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT count(*) FROM tblProfileValues WHERE PFV_Profil = 2 AND PFV_Property = 'Iy'"),
              "1");
    // A value row of profile 99 with no profile row: the write is refused with code 9 and the
    // stored value stays 1.0.
    dbtest::Exec(m_path, "INSERT INTO tblProfileValues VALUES (99, 'A', 1)");
    EXPECT_EQ(CodeOf([&] { m_db.SetProfileValue(99, "A", 2); }), 9);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT PFV_Value FROM tblProfileValues WHERE PFV_Profil = 99"), "1.0");
}

TEST_F(ProfileTest, EnglishUseFindsRowsWithoutEnglishTexts)
{
    Open("English");
    // With the English setting, a row whose English columns are NULL is found by its German texts,
    // and its German class is returned.
    const int id = m_db.FindProfile("UPE", " 200"); // English columns NULL
    EXPECT_EQ(id, 2);
    EXPECT_EQ(m_db.GetProfileClass(id), "UPE");
    EXPECT_EQ(m_db.FindProfile("L equal", "100x10"), 6);
    EXPECT_EQ(m_db.GetProfileClass(6), "L equal");
    // With the English setting, the name of a new profile is stored in the English column.
    const int mine = m_db.AddProfile(7, "* RH", "box", 1);
    EXPECT_EQ(dbtest::Query(m_path, "SELECT PF_Name_ENG FROM tblProfile WHERE PF_ID = " + std::to_string(mine)), "box");
}

TEST_F(ProfileTest, GermanUseFindsRowsByTheirEnglishTexts)
{
    Open("Deutsch");
    // With the German setting, row 6 is found by its English texts and its German class is
    // returned.
    EXPECT_EQ(m_db.FindProfile("L equal", "100x10"), 6);
    EXPECT_EQ(m_db.GetProfileClass(6), "L gleichschenklig");
}

TEST_F(ProfileTest, ListingWalkReadsTheCurrentRow)
{
    Open();
    std::string seen;
    for (m_db.MoveFirstProfile(); !m_db.IsProfileEOF(); m_db.MoveNextProfile())
        seen += std::to_string(m_db.GetProfileType(0)) + m_db.GetProfileClass(0).ToStdString() + "|";
    EXPECT_EQ(seen, "0HE-B|1UPE|9Test|9Test|9Test|4L gleichschenklig|");
    std::string values;
    for (m_db.MoveFirstProfileValue(); !m_db.IsProfileValueEOF(); m_db.MoveNextProfileValue())
        values += std::to_string(m_db.GetProfileValueProfileId()) + m_db.GetProfileValueProperty(0).ToStdString() + " ";
    // The value walk gives 1A, 1IT, 1Iy, 2A, an order that differs from that of the inserts (A,
    // Iy, IT).
    EXPECT_EQ(values, "1A 1IT 1Iy 2A ");
}
