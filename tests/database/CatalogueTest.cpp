// The shipped catalogue, built from the repository's scripts, against
// published section values (producers' tables to EN 10365, EN 10056-1,
// EN 10210-2, DIN 1026-1), the material names the design modules look for and the
// EN 1998-1 spectrum parameters.

#include "DbTestUtil.h"

#include <cmath>

using dbtest::DatabaseTest;

namespace
{
class CatalogueTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const std::string before = dbtest::ReadAll(TRABECON_DEFAULT_DB);
        ASSERT_FALSE(before.empty()) << "the catalogue was not built: " << TRABECON_DEFAULT_DB;
        m_db.OpenDatabase(TRABECON_DEFAULT_DB);
        EXPECT_TRUE(m_ui.GetMessages().empty());
    }
    CTkDatabase m_db;
};

struct SPublished
{
    const char* klasse;
    const char* name;
    const char* property;
    double value;
};

// Published values are rounded to 3 or 4 digits; torsion constants and
// warping constants are given by the producers to about 1 %.
constexpr double kSectionTolerance = 0.004;
constexpr double kTorsionTolerance = 0.01;

const SPublished kPublished[] = {
    {"HE-B", " 300", "A", 149.1},      {"HE-B", " 300", "Iy", 25170},     {"HE-B", " 300", "Iz", 8563},
    {"HE-B", " 300", "IT", 185},       {"HE-B", " 300", "Wpl_y", 1869},   {"HE-B", " 300", "Iwx10-3", 1688},
    {"IPE", " 300", "A", 53.8},        {"IPE", " 300", "Iy", 8356},       {"IPE", " 300", "Iz", 603.8},
    {"IPE", " 300", "IT", 20.12},      {"IPE", " 300", "Wpl_y", 628.4},   {"IPE", " 300", "Avz", 25.68},
    {"IPE", " 300", "Iwx10-3", 125.9}, {"IPE", " 200", "A", 28.5},        {"IPE", " 200", "Iy", 1943},
    {"IPE", " 200", "IT", 6.98},       {"IPE", " 600", "A", 156.0},       {"IPE", " 600", "Iy", 92080},
    {"IPE", " 600", "IT", 165.4},      {"HE-A", " 200", "A", 53.8},       {"HE-A", " 200", "Iy", 3692},
    {"HE-A", " 200", "IT", 20.98},     {"HE-B", " 200", "Iz", 2003},      {"HE-B", " 200", "Wpl_y", 642.5},
    {"HE-M", " 300", "A", 303.1},      {"HE-M", " 300", "Iy", 59200},     {"HE-M", " 300", "IT", 1408},
    {"UPE", " 200", "A", 29.0},        {"UPE", " 200", "Iy", 1909},       {"UPE", " 200", "ys", 2.56},
    {"UPN", " 200", "A", 32.2},        {"UPN", " 200", "Iy", 1910},       {"UPN", " 200", "Iz", 148},
    {"UPN", " 200", "ys", 2.01},       {"UPN", " 300", "A", 58.8},        {"UPN", " 300", "Iy", 8030},
    {"UPN", " 400", "A", 91.5},
    {"L gleichschenklig", "100x10", "A", 19.2},  {"L gleichschenklig", "100x10", "Iy", 177},
    {"L gleichschenklig", "100x10", "ys", 2.82}, {"L gleichschenklig", " 50x5", "Iy", 11.0},
    {"Quadratrohr", "100x5", "A", 18.7},         {"Quadratrohr", "100x5", "Iy", 279},
    {"Rundrohr", "168.3x5", "A", 25.7},          {"Rundrohr", "168.3x5", "Iy", 856},
};
} // namespace

TEST_F(CatalogueTest, SectionValuesMatchPublishedTables)
{
    for (const SPublished& p : kPublished)
    {
        const int id = m_db.FindProfile(p.klasse, p.name);
        const double value = m_db.GetProfileValue(id, p.property);
        const bool torsion = std::string(p.property) == "IT" || std::string(p.property) == "Iwx10-3";
        EXPECT_NEAR(value, p.value, (torsion ? kTorsionTolerance : kSectionTolerance) * p.value)
            << p.klasse << p.name << " " << p.property;
    }
}

TEST_F(CatalogueTest, ClosedFormsOfSimpleShapes)
{
    // Solid round bar D = 20 mm and flat 100 x 10 mm: exact values.
    const double pi = std::acos(-1.0);
    const int bar = m_db.FindProfile("Rundstahl", " 20");
    EXPECT_EQ(m_db.GetProfileType(bar), 6);
    EXPECT_NEAR(m_db.GetProfileValue(bar, "Iy"), pi * 2.0 * 2.0 * 2.0 * 2.0 / 64, 1e-9);
    EXPECT_NEAR(m_db.GetProfileValue(bar, "Wpl_y"), 2.0 * 2.0 * 2.0 / 6, 1e-9);
    const int flat = m_db.FindProfile("Flachstahl", "100x10");
    EXPECT_NEAR(m_db.GetProfileValue(flat, "Iy"), 1.0 * 1000.0 / 12, 1e-9);
    EXPECT_NEAR(m_db.GetProfileValue(flat, "Wpl_z"), 10.0 * 1.0 / 4, 1e-9);
}

TEST_F(CatalogueTest, EveryProfileHasItsKindAndTheValuesEveryKindNeeds)
{
    int count = 0;
    for (m_db.MoveFirstProfile(); !m_db.IsProfileEOF(); m_db.MoveNextProfile(), ++count)
    {
        const int kind = m_db.GetProfileType(0);
        EXPECT_LT(kind, 9) << m_db.GetProfileClass(0) << m_db.GetProfileName(0);
    }
    EXPECT_GT(count, 250);
    const int id = m_db.FindProfile("HE-A", "1000");
    for (const char* property : {"A", "Iy", "Iz", "Avz", "IT", "Wpl_y", "Wpl_z", "Iwx10-3", "h", "b", "tw", "tf", "r", "d"})
        EXPECT_GT(m_db.GetProfileValue(id, property), 0) << property;
}

TEST_F(CatalogueTest, MaterialsTheDesignModulesLookFor)
{
    const struct
    {
        const char *normClass, *normName, *material, *quality, *property;
        double value;
    } cases[] = {
        {"Eurocode", "EC3", "Stahl", "S355", "fy", 355000},
        {"Eurocode", "EC3", "Stahl", "S235", "E-Modul", 210000000},
        {"DIN", "18800", "Stahl", "St 37", "fy", 240000},
        {"OeNORM", "B4300", "Stahl", "St 52", "fy", 355000},
        {"Eurocode", "EC5", "Vollholz", "C24", "E-Modul-05", 7400000},
        {"Eurocode", "EC5", "Brettschichtholz", "GL24h", "G-Modul-05", 540000},
        {"OeNORM", "B4100", "Vollholz", "S10", "zulSigB", 10000},
        {"OeNORM", "B4700", "Beton", "C25/30", "Fck", 25000},
        {"OeNORM", "B4700", "Betonstahl", "Bst 550", "fy", 550000},
        {"OeNORM", "B4200", "Beton", "B30", "Fck", 25000},
    };
    for (const auto& c : cases)
    {
        const int id = m_db.FindMaterial(c.normClass, c.normName, c.material, c.quality);
        EXPECT_DOUBLE_EQ(m_db.GetMaterialValue(id, c.property), c.value) << c.quality;
        for (const char* basic : {"E-Modul", "G-Modul", "Alpha-T", "Rho"})
            EXPECT_GT(m_db.GetMaterialValue(id, basic), 0) << c.quality << " " << basic;
    }
}

TEST_F(CatalogueTest, SpectraOfEn1998)
{
    const CMatrix<double> p = m_db.GetSpectrumParameters("1", "C");
    EXPECT_DOUBLE_EQ(p(0, 0), 1.15);
    EXPECT_DOUBLE_EQ(p(2, 0), 0.6);
    EXPECT_DOUBLE_EQ(p(4, 0), 0.9);
    const CMatrix<double> q = m_db.GetSpectrumParameters("2", "D");
    EXPECT_DOUBLE_EQ(q(0, 0), 1.8);
    EXPECT_DOUBLE_EQ(q(3, 0), 1.2);
    EXPECT_DOUBLE_EQ(m_db.GetImportanceFactor(3, "IV"), 1.4);
    EXPECT_DOUBLE_EQ(m_db.GetZoneAndAgR("Albstadt", "Baden-Württemberg", "Deutschland")(1, 0), 0.8);
}
