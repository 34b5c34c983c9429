/*
 * Tests the earthquake look-ups of CTkDatabase against the sample catalogue: the spectrum
 * parameters of a type, the zone and ground acceleration of a place, importance factors, and the
 * country, region and place cursors that a dialog walks. Each test opens a new sample database in
 * SetUp, after the base fixture has prepared the scratch folder and the test's own settings.
 * Misses are checked by the exception code that CodeOf returns, so each failing look-up must throw
 * rather than yield zero.
 */
#include "DbTestUtil.h"

using dbtest::DatabaseTest;

namespace
{
class EarthquakeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it creates the scratch folder and points the settings at
        // it, and Sample() writes its file into that folder.
        DatabaseTest::SetUp();
        m_db.OpenDatabase(Sample().c_str());
    }
    CTkDatabase m_db;
};
} // namespace

TEST_F(EarthquakeTest, SpectrumParametersOfTheTypeAndItsVerticalRow)
{
    // Type "1", class "C" matches sample row 1 (1.15, 0.2, 0.6, 2.0), and the "V" row of the same
    // type adds (0.9, 0.05, 0.15, 1.0), giving eight rows in that order.
    const CMatrix<double> p = m_db.GetSpectrumParameters("1", "C");
    ASSERT_EQ(p.GetRows(), 8u);
    const double expected[8] = {1.15, 0.2, 0.6, 2.0, 0.9, 0.05, 0.15, 1.0};
    for (UINT i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(p(i, 0), expected[i]) << i;
    // Type "3" has an "A" row but no "V" row, and type "2" has no row at all; both throw code 5.
    EXPECT_EQ(CodeOf([&] { m_db.GetSpectrumParameters("3", "A"); }), 5); // no vertical row
    EXPECT_EQ(CodeOf([&] { m_db.GetSpectrumParameters("2", "C"); }), 5);
}

TEST_F(EarthquakeTest, ZoneAndGroundAccelerationOfAPlace)
{
    const CMatrix<double> graz = m_db.GetZoneAndAgR("Graz", "Steiermark", "Österreich");
    // Graz is row (1, 1, 'Graz', 2.7, 0.8): row 0 of the result is 2.7 and row 1 is 0.8.
    EXPECT_DOUBLE_EQ(graz(0, 0), 2.7);
    EXPECT_DOUBLE_EQ(graz(1, 0), 0.8);
    // The same region name in two countries: the country decides.
    EXPECT_DOUBLE_EQ(m_db.GetZoneAndAgR("Grenzort", "Grenzland", "Deutschland")(1, 0), 0.6);
    // Grenzort lies in region 3 (Grenzland in country 1) with 0.5, and in region 4 (Grenzland in
    // country 2) with 0.6.
    EXPECT_DOUBLE_EQ(m_db.GetZoneAndAgR("Grenzort", "Grenzland", "Österreich")(1, 0), 0.5);
}

TEST_F(EarthquakeTest, MissingPlaceRegionOrCountryIsAnErrorNotZero)
{
    // Graz exists only under Steiermark, so asking for it under Bayern fails instead of matching
    // by place name alone.
    EXPECT_EQ(CodeOf([&] { m_db.GetZoneAndAgR("Graz", "Bayern", "Deutschland"); }), 5); // place in another region
    EXPECT_EQ(CodeOf([&] { m_db.GetZoneAndAgR("Linz", "Steiermark", "Österreich"); }), 5);
    EXPECT_EQ(CodeOf([&] { m_db.FindRegion("Steiermark", "Atlantis"); }), 5);
    EXPECT_EQ(CodeOf([&] { m_db.FindCountry("Atlantis"); }), 5);
    // Deutschland has id 2, and its Grenzland is region 4, not region 3 of the other country.
    EXPECT_EQ(m_db.FindCountry("Deutschland"), 2);
    EXPECT_EQ(m_db.FindRegion("Grenzland", "Deutschland"), 4);
}

TEST_F(EarthquakeTest, ImportanceFactorByZoneAndCategory)
{
    // Row (2, 2, 'III', 1.2) gives zone 2, category III.
    EXPECT_DOUBLE_EQ(m_db.GetImportanceFactor(2, "III"), 1.2);
    EXPECT_EQ(CodeOf([&] { m_db.GetImportanceFactor(3, "IV"); }), 5); // NULL factor
    // No row has zone 4.
    EXPECT_EQ(CodeOf([&] { m_db.GetImportanceFactor(4, "I"); }), 5);
    // The dialog truncates the zone of a place before the look-up.
    const int zone = static_cast<int>(m_db.GetZoneAndAgR("Graz", "Steiermark", "Österreich")(0, 0));
    // Graz has zone 2.7, which the cast truncates to 2, so row (1, 2, 'II', 1.0) applies.
    EXPECT_DOUBLE_EQ(m_db.GetImportanceFactor(zone, "II"), 1.0);
}

TEST_F(EarthquakeTest, ListsOfTheDialog)
{
    std::string countries;
    for (m_db.MoveFirstCountry(); !m_db.IsCountryEOF(); m_db.MoveNextCountry())
        countries += m_db.GetCountryName(m_db.GetCountryId()).ToStdString() + "|";
    EXPECT_EQ(countries, "Österreich|Deutschland|");
    const int austria = m_db.FindCountry("Österreich");
    std::string regions;
    for (m_db.MoveFirstRegion(); !m_db.IsRegionEOF(); m_db.MoveNextRegion())
        if (m_db.GetRegionCountry(m_db.GetRegionId()) == austria)
            regions += m_db.GetRegionName(m_db.GetRegionId()).ToStdString() + "|";
    EXPECT_EQ(regions, "Steiermark|Grenzland|");
    const int region = m_db.FindRegion("Grenzland", "Österreich");
    std::string places;
    for (m_db.MoveFirstPlace(); !m_db.IsPlaceEOF(); m_db.MoveNextPlace())
        if (m_db.GetPlaceRegion(m_db.GetPlaceId()) == region)
            places += m_db.GetPlaceName(m_db.GetPlaceId()).ToStdString() + "|";
    EXPECT_EQ(places, "Grenzort|");
    // Stepping past the last place throws code 7; an unknown country id throws code 5.
    EXPECT_EQ(CodeOf([&] { m_db.MoveNextPlace(); }), 7);
    EXPECT_EQ(CodeOf([&] { m_db.GetCountryName(9); }), 5);
}
