// The shipped catalogue, built from the repository's scripts, against
// published section values (producers' tables to EN 10365, EN 10056-1,
// EN 10210-2, DIN 1026-1), the texts the design modules compare in either
// language, timber sections against the rectangle formulas, the EN 1998-1
// spectrum parameters and the default earthquake site.

#include "DbTestUtil.h"
#include "model/EQOptions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
    {"Quadratrohr warmgefertigt", "100x5", "A", 18.7}, {"Quadratrohr warmgefertigt", "100x5", "Iy", 279},
    {"Rundrohr warmgefertigt", "168.3x5", "A", 25.7},  {"Rundrohr warmgefertigt", "168.3x5", "Iy", 856},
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
        {"Eurocode", "EC5", "Holz: Nadel", "C24", "E-Modul-05", 7400000},
        {"Eurocode", "EC5", "Holz: Brettschicht", "GL24h", "G-Modul-05", 540000},
        {"OeNORM", "B4100", "Holz: Nadel", "S10", "zulSigB", 10000},
        {"OeNORM", "B4100", "Holz: Brettschicht", "BS14", "zulSigZpar", 10500},
        {"OeNORM", "B4100", "Holz: Laub", "Eiche/Buche mittlere Güte", "zulSigB", 11000},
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

namespace
{
class CatalogueLanguageTest : public CatalogueTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        SetLanguage(GetParam());
        m_db.OpenDatabase(TRABECON_DEFAULT_DB);
    }
};

// Grade classes of the ONORM B 4100 design, found by case-sensitive
// substring search of the quality; each test stands on its own.
std::vector<int> GradeClasses(const std::string& quality)
{
    const auto has = [&](const char* part) { return quality.find(part) != std::string::npos; };
    std::vector<int> classes;
    if (has("S7") || has("S10") || has("S13") || has("MS"))
        classes.push_back(0);
    if (has("BS11"))
        classes.push_back(1);
    if (has("BS14") || has("BS16") || has("BS18"))
        classes.push_back(2);
    if (has("mittlere"))
        classes.push_back(3);
    return classes;
}
} // namespace

// Every text a design compares with the catalogue reads back exactly, in
// the language the database is opened in. nullptr: the design does not
// compare the material name (it differs between the languages).
TEST_P(CatalogueLanguageTest, DesignTextsReadBackExactly)
{
    const struct
    {
        const char *normClass, *normName, *material, *quality;
    } cases[] = {
        {"DIN", "18800", nullptr, "St 37"},
        {"OeNORM", "B4300", nullptr, "St 52"},
        {"Eurocode", "EC3", nullptr, "S235"},
        {"Eurocode", "EC5", "Holz: Nadel", "C24"},
        {"Eurocode", "EC5", "Holz: Brettschicht", "GL28h"},
        {"OeNORM", "B4100", "Holz: Nadel", "S7"},
        {"OeNORM", "B4100", "Holz: Nadel", "S10"},
        {"OeNORM", "B4100", "Holz: Nadel", "S13"},
        {"OeNORM", "B4100", "Holz: Brettschicht", "BS11"},
        {"OeNORM", "B4100", "Holz: Brettschicht", "BS14"},
        {"OeNORM", "B4100", "Holz: Brettschicht", "BS16"},
        {"OeNORM", "B4100", "Holz: Brettschicht", "BS18"},
        {"OeNORM", "B4100", "Holz: Laub", "Eiche/Buche mittlere Güte"},
        {"OeNORM", "B4700", nullptr, "C25/30"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(GetParam()) + " " + c.normName + " " + c.quality);
        int id = 0;
        for (m_db.MoveFirstMaterial(); !m_db.IsMaterialEOF() && id == 0; m_db.MoveNextMaterial())
        {
            CString normClass, normName, material;
            m_db.GetMaterialStandard(m_db.GetMaterialId(), normClass, normName, material);
            if (normClass == c.normClass && normName == c.normName && (!c.material || material == c.material) &&
                m_db.GetMaterialQuality(0) == c.quality)
                id = m_db.GetMaterialId();
        }
        EXPECT_NE(id, 0);
    }
}

// The rules of the timber designs hold for every timber material: its name
// begins with "Holz", softwood and glulam carry the exact names the
// Eurocode 5 design treats specially, every ONORM B 4100 quality falls into
// exactly one grade class and has the four permissible stresses the design
// divides by.
TEST_P(CatalogueLanguageTest, TimberMaterialsFollowTheDesignRules)
{
    int timbers = 0;
    for (m_db.MoveFirstMaterial(); !m_db.IsMaterialEOF(); m_db.MoveNextMaterial())
    {
        const int id = m_db.GetMaterialId();
        CString normClass, normName, material;
        m_db.GetMaterialStandard(id, normClass, normName, material);
        const std::string quality = m_db.GetMaterialQuality(0).ToStdString();
        const bool ec5 = normClass == "Eurocode" && normName == "EC5";
        const bool oenb4100 = normClass == "OeNORM" && normName == "B4100";
        SCOPED_TRACE(std::string(GetParam()) + " " + normName.ToStdString() + " " + quality);
        EXPECT_EQ(material.Find("Holz") == 0, ec5 || oenb4100) << material;
        if (!ec5 && !oenb4100)
            continue;
        ++timbers;
        const bool glulam = quality.rfind("GL", 0) == 0 || quality.rfind("BS", 0) == 0;
        const bool hardwood = quality.find("mittlere") != std::string::npos;
        EXPECT_EQ(material, glulam ? "Holz: Brettschicht" : hardwood ? "Holz: Laub" : "Holz: Nadel");
        if (oenb4100)
        {
            EXPECT_EQ(GradeClasses(quality).size(), 1u);
            for (const char* stress : {"zulSigB", "zulSigZpar", "zulSigDpar", "zulTauQ"})
                EXPECT_GE(m_db.GetMaterialValue(id, stress), 0.0) << stress;
        }
    }
    EXPECT_EQ(timbers, 27);
}

// The steel designs read the manufacture from the class: "warm" marks a
// hot-finished hollow section (Eurocode 3), "kalt" a cold-formed one
// (DIN 18800). The catalogue's hollow sections are hot-finished and nothing
// in it is cold-formed, in either language.
TEST_P(CatalogueLanguageTest, SectionClassesTellTheManufacture)
{
    int hollow = 0, timber = 0;
    for (m_db.MoveFirstProfile(); !m_db.IsProfileEOF(); m_db.MoveNextProfile())
    {
        const int kind = m_db.GetProfileType(0);
        const CString klasse = m_db.GetProfileClass(0);
        EXPECT_LT(klasse.Find("kalt"), 0) << klasse;
        if (kind == 5 || kind == 7)
        {
            ++hollow;
            EXPECT_GE(klasse.Find("warm"), 0) << klasse;
        }
        else
            EXPECT_LT(klasse.Find("warm"), 0) << klasse;
        if (kind == 8 && klasse != "Flachstahl" && klasse != "Flat bar")
            ++timber;
    }
    EXPECT_GT(hollow, 50);
    EXPECT_EQ(timber, 28 + 75);
}

// Each design reads a fixed set of values from its members' material; every
// catalogue material of that standard has them (the reinforcing steel of
// ONORM B 4700 is no member material and is left out).
TEST_F(CatalogueTest, MaterialsHoldTheValuesTheirDesignReads)
{
    const struct
    {
        const char *normClass, *normName;
        std::vector<const char*> values;
    } designs[] = {
        {"DIN", "18800", {"fy", "fu"}},
        {"OeNORM", "B4300", {"fy", "fu"}},
        {"Eurocode", "EC3", {"fy", "fu"}},
        {"Eurocode", "EC5", {"zulSigB", "zulSigZpar", "zulSigDpar", "zulTauQ", "E-Modul-05", "G-Modul-05"}},
        {"OeNORM", "B4100", {"zulSigB", "zulSigZpar", "zulSigDpar", "zulTauQ"}},
        {"OeNORM", "B4700", {"Fck", "Fctm"}},
    };
    int checked = 0;
    for (m_db.MoveFirstMaterial(); !m_db.IsMaterialEOF(); m_db.MoveNextMaterial())
    {
        const int id = m_db.GetMaterialId();
        CString normClass, normName, material;
        m_db.GetMaterialStandard(id, normClass, normName, material);
        if (material == "Betonstahl")
            continue;
        for (const auto& d : designs)
        {
            if (normClass != d.normClass || normName != d.normName)
                continue;
            ++checked;
            for (const char* value : {"E-Modul", "G-Modul", "Alpha-T", "Rho"})
                EXPECT_GT(m_db.GetMaterialValue(id, value), 0.0) << m_db.GetMaterialQuality(0) << " " << value;
            for (const char* value : d.values)
                EXPECT_GE(m_db.GetMaterialValue(id, value), 0.0) << m_db.GetMaterialQuality(0) << " " << value;
        }
    }
    EXPECT_EQ(checked, 4 + 4 + 19 + 8 + 9);
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueLanguageTest, ::testing::Values("Deutsch", "English"));

// Solid timber sections are rectangles b x h: their values against the
// closed forms (cm units), IT by the rectangle series with the long side a
// and the short side c: IT = (1 - 0.63 c/a + 0.052 (c/a)^5) a c^3 / 3.
TEST_F(CatalogueTest, TimberSectionsAreRectanglesOfTheirDimensions)
{
    constexpr double kExact = 1e-9; // relative; the integration is exact for polygons
    const struct
    {
        const char *klasse, *klasseEng, *name;
        double b, h;
    } cases[] = {
        {"Kantholz", "Sawn timber", " 6/12", 6, 12},
        {"Kantholz", "Sawn timber", "10/10", 10, 10},
        {"Kantholz", "Sawn timber", "20/24", 20, 24},
        {"Brettschichtholz", "Glulam", "12/24", 12, 24},
        {"Brettschichtholz", "Glulam", "16/48", 16, 48},
        {"Brettschichtholz", "Glulam", "20/80", 20, 80},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.klasse) + c.name);
        const int id = m_db.FindProfile(c.klasse, c.name);
        EXPECT_EQ(m_db.GetProfileType(id), 8);
        const double b = c.b, h = c.h, a = std::max(b, h), t = std::min(b, h), x = t / a;
        const struct
        {
            const char* property;
            double value;
        } values[] = {
            {"A", b * h},
            {"Iy", b * h * h * h / 12},
            {"Iz", h * b * b * b / 12},
            {"Wy", b * h * h / 6},
            {"Wz", h * b * b / 6},
            {"Wpl_y", b * h * h / 4},
            {"Wpl_z", h * b * b / 4},
            {"IT", (1 - 0.63 * x + 0.052 * std::pow(x, 5)) / 3 * a * t * t * t},
            {"iur", std::sqrt(std::max(b, h) * std::max(b, h) / 12)},
            {"ivr", std::sqrt(std::min(b, h) * std::min(b, h) / 12)},
            {"h", 10 * h},
            {"b", 10 * b},
        };
        for (const auto& v : values)
            EXPECT_NEAR(m_db.GetProfileValue(id, v.property), v.value, kExact * v.value) << v.property;
    }
    // The English columns name the same rows.
    SetLanguage("English");
    CTkDatabase english;
    english.OpenDatabase(TRABECON_DEFAULT_DB);
    for (const auto& c : cases)
        EXPECT_EQ(english.FindProfile(c.klasseEng, c.name), m_db.FindProfile(c.klasse, c.name)) << c.klasseEng;
}

// The site that new earthquake options name is in the catalogue, and its
// reference acceleration times the importance factor of their category is
// their design acceleration.
TEST_F(CatalogueTest, DefaultEarthquakeSiteResolves)
{
    const CEQOptions options;
    const CMatrix<double> site = m_db.GetZoneAndAgR(options.GetPlace(), options.GetRegion(), options.GetCountry());
    const double gamma = m_db.GetImportanceFactor(static_cast<int>(site(0, 0)), options.GetImportanceClass().GetString());
    EXPECT_DOUBLE_EQ(site(1, 0) * gamma, options.GetAg());
    const int austria = m_db.FindCountry(options.GetCountry());
    const int styria = m_db.FindRegion(options.GetRegion(), options.GetCountry());
    EXPECT_EQ(m_db.GetRegionCountry(styria), austria);
}
