// Completion of materials and cross-sections of the older document files from
// a small test catalogue: the version-4 material records (concrete classes
// renamed, concrete, steel and timber values), the version-3 materials found
// by their texts, the version-3 sections found by profile class and name, and
// the catalogue opened at most once per read.

#include "DocTestFixture.h"

#include "document/MaterialCompletion.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{

// Standards 1 to 5 and their materials. Concrete: the new class "C40/50" and
// "C30/37", and an old class name "B40" with values of its own, so that a
// test sees which row was taken. Steel: two EC3 rows of quality "S 235" under
// two standards, the later with other values. Timber: a row whose quality is
// given in both languages. Id 7 is DIN 18800 steel.
const char* kCatalogueRows = R"SQL(
INSERT INTO tblNormen VALUES (1, 'OeNORM', 'OeNORM', 'B4700', 'B4700', 'Beton', 'Concrete');
INSERT INTO tblNormen VALUES (2, 'Eurocode', NULL, 'EC3', NULL, 'Stahl', 'Steel');
INSERT INTO tblNormen VALUES (3, 'Eurocode', NULL, 'EC3', NULL, 'Baustahl', 'Structural steel');
INSERT INTO tblNormen VALUES (4, 'Eurocode', NULL, 'EC5', NULL, 'Vollholz', 'Solid timber');
INSERT INTO tblNormen VALUES (5, 'DIN', NULL, '18800', NULL, 'Stahl', 'Steel');
INSERT INTO tblMaterial VALUES (1, 1, 'C40/50', NULL);
INSERT INTO tblMaterial VALUES (2, 1, 'C30/37', NULL);
INSERT INTO tblMaterial VALUES (3, 1, 'B40', NULL);
INSERT INTO tblMaterial VALUES (4, 2, 'S 235', NULL);
INSERT INTO tblMaterial VALUES (5, 3, 'S 235', NULL);
INSERT INTO tblMaterial VALUES (6, 4, 'NH C24', 'SW C24');
INSERT INTO tblMaterial VALUES (7, 5, 'St 37', NULL);
INSERT INTO tblMaterial VALUES (8, 1, 'C40/50', NULL);
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul', 35000000);
INSERT INTO tblMaterialValues VALUES (1, 'G-Modul', 14600000);
INSERT INTO tblMaterialValues VALUES (1, 'Alpha-T', 0.00001);
INSERT INTO tblMaterialValues VALUES (1, 'Rho', 25);
INSERT INTO tblMaterialValues VALUES (1, 'Fck', 40000);
INSERT INTO tblMaterialValues VALUES (1, 'Fctm', 3500);
INSERT INTO tblMaterialValues VALUES (2, 'E-Modul', 33000000);
INSERT INTO tblMaterialValues VALUES (2, 'Fctm', 2900);
INSERT INTO tblMaterialValues VALUES (3, 'E-Modul', 30000000);
INSERT INTO tblMaterialValues VALUES (3, 'Fck', 27000);
INSERT INTO tblMaterialValues VALUES (4, 'fy', 235000);
INSERT INTO tblMaterialValues VALUES (4, 'fu', 360000);
INSERT INTO tblMaterialValues VALUES (5, 'fy', 240000);
INSERT INTO tblMaterialValues VALUES (6, 'E-Modul-05', 7400000);
INSERT INTO tblMaterialValues VALUES (6, 'G-Modul-05', 460000);
INSERT INTO tblMaterialValues VALUES (7, 'E-Modul', 210000000);
INSERT INTO tblMaterialValues VALUES (7, 'fy', 240000);
INSERT INTO tblMaterialValues VALUES (7, 'zulSigB', 160000);
INSERT INTO tblMaterialValues VALUES (8, 'Fck', 1);
INSERT INTO tblProfile VALUES (1, 'I', 'HE-B', 'HE-B', ' 300', ' 300', 0);
INSERT INTO tblProfile VALUES (2, 'RH', 'Rechteckrohr', 'Rectangular hollow', '100x50x4', '100x50x4', 0);
INSERT INTO tblProfileValues VALUES (1, 'Iy', 25170);
INSERT INTO tblProfileValues VALUES (1, 'Iz', 8560);
INSERT INTO tblProfileValues VALUES (1, 'tw', 11);
INSERT INTO tblProfileValues VALUES (1, 'tf', 19);
INSERT INTO tblProfileValues VALUES (1, 'r', 27);
INSERT INTO tblProfileValues VALUES (1, 'r1', 5);
INSERT INTO tblProfileValues VALUES (1, 'h', 300);
INSERT INTO tblProfileValues VALUES (2, 't', 4);
INSERT INTO tblProfileValues VALUES (2, 'Wpl_y', 31.6);
)SQL";

constexpr double kRel = 1e-12; // values pass through unchanged but for the unit factors

class MaterialCompletionTest : public doctest::DocTest
{
protected:
    CMaterial& Add(const char* name, const char* quality, const char* normClass, const char* normName)
    {
        auto* m = new CMaterial(&m_sys, static_cast<int>(m_sys.GetMaterialCount()), name, quality, normClass,
                                normName, 1.0, 2.0, 3.0, 4.0);
        m_sys.AddMaterial(m);
        return *m;
    }
    CCrossSection& AddSection(const char* profileClass, const char* profileName, double angle = 0.0)
    {
        auto* s = new CCrossSection(&m_sys, static_cast<int>(m_sys.GetCrossSectionCount()), 0.01, 1e-4,
                                    profileClass, profileName, 9, angle);
        m_sys.AddCrossSection(s);
        return *s;
    }
    // A version-4 record completed as its reader does it: with the texts as read.
    void CompleteRecord(CMaterialCompletion& completion, CMaterial& m, WORD version)
    {
        const CString quality = m.GetQuality(), normName = m.GetNormName(), normClass = m.GetNormClass();
        completion.CompleteRecordMaterial(m, version, quality, normName, normClass);
    }

    CSystem m_sys;
};

// ---- version-4 material records ---------------------------------------------------

struct RecordCase
{
    WORD version;
    const char* normClass;
    const char* quality;
    const char* expectedQuality;
    const char* expectedName;
    double expectedE;   // 1.0: the file's value kept
    double expectedFck; // 0.0: absent
    double expectedFctm;
};

TEST_F(MaterialCompletionTest, ConcreteClassesAreRenamedAndLookedUpAsTheirVersionAsks)
{
    UseDatabase(kCatalogueRows);
    const RecordCase cases[] = {
        // 403 looks for the new class and takes the name of the row's standard.
        {403, "OeNORM", "B50", "C40/50", "Beton", 35000000.0, 40000.0, 3500.0},
        // Versions 401 and 402 look for the class the file holds, and keep the name.
        {401, "OeNorm", "B40", "C30/37", "file", 30000000.0, 27000.0, 0.0},
        {402, "OeNorm", "B40", "C30/37", "file", 30000000.0, 27000.0, 0.0},
        // Both spellings of the standard group are accepted in every version.
        {402, "OeNORM", "B40", "C30/37", "file", 30000000.0, 27000.0, 0.0},
        {403, "OeNorm", "B40", "C30/37", "Beton", 33000000.0, 0.0, 2900.0},
        // A class outside the renaming is looked up as it stands; no row, no values.
        {403, "OeNORM", "B35", "B35", "file", 1.0, 0.0, 0.0},
        // Another spelling is another standard: nothing happens.
        {403, "OENORM", "B50", "B50", "file", 1.0, 0.0, 0.0},
    };
    for (const RecordCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.normClass) + " " + c.quality + " in version " + std::to_string(c.version));
        CMaterialCompletion completion;
        CMaterial& m = Add("file", c.quality, c.normClass, "B4700");
        CompleteRecord(completion, m, c.version);
        EXPECT_EQ(m.GetQuality(), CString(c.expectedQuality));
        EXPECT_EQ(m.GetName(), CString(c.expectedName));
        EXPECT_EQ(m.GetNormClass(), CString(c.normClass)); // renamed only after the whole read
        EXPECT_DOUBLE_EQ(m.GetE(), c.expectedE);
        EXPECT_EQ(m.HasFck(), c.expectedFck != 0.0);
        EXPECT_DOUBLE_EQ(m.GetFck(), c.expectedFck);
        EXPECT_EQ(m.HasFctm(), c.expectedFctm != 0.0);
        EXPECT_DOUBLE_EQ(m.GetFctm(), c.expectedFctm);
    }
    EXPECT_TRUE(m_ui.GetMessages().empty());
}

TEST_F(MaterialCompletionTest, ConcreteTakesTheFirstMatchingRowEveryValueOnItsOwn)
{
    UseDatabase(kCatalogueRows);
    CMaterialCompletion completion;
    CMaterial& m = Add("file", "C40/50", "OeNORM", "B4700");
    CompleteRecord(completion, m, 403);
    // Row 1, not the later row 8 with Fck 1; row 1's values replace the file's.
    EXPECT_DOUBLE_EQ(m.GetFck(), 40000.0);
    EXPECT_DOUBLE_EQ(m.GetG(), 14600000.0);
    EXPECT_DOUBLE_EQ(m.GetAlphaT(), 0.00001);
    EXPECT_DOUBLE_EQ(m.GetGamma(), 25.0);
}

TEST_F(MaterialCompletionTest, SteelAndTimberTakeEveryMatchingRowSoTheLastOneRemains)
{
    UseDatabase(kCatalogueRows);
    CMaterialCompletion completion;
    CMaterial& steel = Add("Stahl", "S 235", "Eurocode", "EC3");
    steel.SetFy(100.0);
    CompleteRecord(completion, steel, 402);
    // fy of the later row, fu of the earlier one (the later has none), the
    // later row's name.
    EXPECT_DOUBLE_EQ(steel.GetFy(), 240000.0);
    EXPECT_TRUE(steel.HasFu());
    EXPECT_DOUBLE_EQ(steel.GetFu(), 360000.0);
    EXPECT_EQ(steel.GetName(), CString("Baustahl"));
    EXPECT_EQ(steel.GetQuality(), CString("S 235"));

    // The timber quality is given in English in the file; the program runs in
    // German and still finds the row.
    CMaterial& timber = Add("Holz", "SW C24", "Eurocode", "EC5");
    CompleteRecord(completion, timber, 401);
    EXPECT_DOUBLE_EQ(timber.GetE05(), 7400000.0);
    EXPECT_DOUBLE_EQ(timber.GetG05(), 460000.0);
    EXPECT_EQ(timber.GetName(), CString("Vollholz"));

    // No matching row: the file's texts and values stay.
    CMaterial& other = Add("Stahl", "S 355", "Eurocode", "EC3");
    other.SetFy(355000.0);
    CompleteRecord(completion, other, 403);
    EXPECT_EQ(other.GetName(), CString("Stahl"));
    EXPECT_DOUBLE_EQ(other.GetFy(), 355000.0);
    EXPECT_FALSE(other.HasFu());
}

TEST_F(MaterialCompletionTest, MaterialsOfOtherStandardsNeverOpenTheCatalogue)
{
    NoDatabase();
    CMaterialCompletion completion;
    CMaterial& m = Add("Stahl", "St 37", "DIN", "18800");
    CompleteRecord(completion, m, 403);
    EXPECT_TRUE(m_ui.GetFileRequests().empty());
    EXPECT_FALSE(completion.IsUnavailable());
    EXPECT_EQ(m.GetName(), CString("Stahl"));
}

TEST_F(MaterialCompletionTest, WithoutCatalogueTheUserIsAskedOnceAndTheFileValuesStay)
{
    NoDatabase();
    CMaterialCompletion completion;
    CMaterial& concrete = Add("Beton", "B25", "OeNorm", "B4700");
    CMaterial& steel = Add("Stahl", "S 235", "Eurocode", "EC3");
    CMaterial& timber = Add("Holz", "C24", "Eurocode", "EC5");
    CompleteRecord(completion, concrete, 401);
    CompleteRecord(completion, steel, 402);
    CompleteRecord(completion, timber, 403);
    EXPECT_EQ(m_ui.GetFileRequests().size(), 1u);
    EXPECT_TRUE(completion.IsUnavailable());
    EXPECT_EQ(concrete.GetQuality(), CString("C20/25")); // renamed all the same
    EXPECT_DOUBLE_EQ(concrete.GetE(), 1.0);
    EXPECT_FALSE(concrete.HasFck());
    EXPECT_FALSE(steel.HasFy());
    EXPECT_FALSE(timber.HasE05());
}

TEST_F(MaterialCompletionTest, OldConcreteClassNamesAndTheGroupSpelling)
{
    const char* const table[][2] = {{"B20", "C16/20"}, {"B25", "C20/25"}, {"B30", "C25/30"},
                                    {"B40", "C30/37"}, {"B50", "C40/50"}, {"B60", "C50/60"},
                                    {"B35", "B35"},    {"b20", "b20"}};
    for (const auto& row : table)
        EXPECT_EQ(CMaterialCompletion::ConvertConcreteClass(row[0]), CString(row[1])) << row[0];

    Add("Beton", "C20/25", "OeNorm", "B4700");
    Add("Beton", "C20/25", "OeNORM", "B4700");
    Add("Stahl", "St 37", "OENorm", "B4300");
    CMaterialCompletion::RenameOeNorm(m_sys);
    EXPECT_EQ(m_sys.GetMaterialAt(0)->GetNormClass(), CString("OeNORM"));
    EXPECT_EQ(m_sys.GetMaterialAt(1)->GetNormClass(), CString("OeNORM"));
    EXPECT_EQ(m_sys.GetMaterialAt(2)->GetNormClass(), CString("OENorm"));
}

// ---- version-3 materials ----------------------------------------------------------

struct Version3Case
{
    const char* title;
    int fileId;
    const char* standardText;
    const char* materialText;
};

TEST_F(MaterialCompletionTest, Version3MaterialIsFoundByItsTextsWhateverItsId)
{
    UseDatabase(kCatalogueRows);
    const Version3Case cases[] = {
        {"the file's id names the row", 7, "DIN18800", "StahlSt 37"},
        {"the id names another row", 1, "DIN18800", "StahlSt 37"},
        {"the id is not in the catalogue", 999, "DIN18800", "StahlSt 37"},
        {"no id", 0, "DIN18800", "StahlSt 37"},
        {"texts in English", 5, "DIN18800", "SteelSt 37"},
    };
    for (const Version3Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        CMaterialCompletion completion;
        CMaterial& m = Add(c.materialText, "", c.standardText, "");
        EXPECT_TRUE(completion.CompleteVersion3Material(m, c.fileId, c.standardText, c.materialText));
        EXPECT_EQ(m.GetName(), CString("Stahl"));
        EXPECT_EQ(m.GetQuality(), CString("St 37"));
        EXPECT_EQ(m.GetNormClass(), CString("DIN"));
        EXPECT_EQ(m.GetNormName(), CString("18800"));
        EXPECT_DOUBLE_EQ(m.GetE(), 210000000.0);
        EXPECT_DOUBLE_EQ(m.GetG(), 2.0); // the row has no G-Modul: the file's stays
        EXPECT_DOUBLE_EQ(m.GetFy(), 240000.0);
        EXPECT_DOUBLE_EQ(m.GetSigB(), 160000.0);
        EXPECT_FALSE(m.HasFu());
    }
    EXPECT_TRUE(m_ui.GetMessages().empty());
}

TEST_F(MaterialCompletionTest, Version3MaterialNotFoundIsNamedAndKeepsTheFileTexts)
{
    UseDatabase(kCatalogueRows);
    CMaterialCompletion completion;
    // Id 7 is DIN 18800 St 37, but the record is another material.
    CMaterial& m = Add("HolzFI", "", "OeNormB4100", "");
    EXPECT_FALSE(completion.CompleteVersion3Material(m, 7, "OeNormB4100", "HolzFI"));
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    const CString& text = m_ui.GetMessages()[0].text;
    EXPECT_NE(text.Find("OeNormB4100"), -1) << text.GetString();
    EXPECT_NE(text.Find("HolzFI"), -1) << text.GetString();
    EXPECT_EQ(m.GetName(), CString("HolzFI"));
    EXPECT_EQ(m.GetNormClass(), CString("OeNormB4100"));
    EXPECT_TRUE(m.GetQuality().IsEmpty());
    EXPECT_DOUBLE_EQ(m.GetE(), 1.0);
    EXPECT_FALSE(m.HasFy());
}

// ---- version-3 cross-sections -----------------------------------------------------

TEST_F(MaterialCompletionTest, Version3SectionTakesKindAndValuesInMetres)
{
    UseDatabase(kCatalogueRows);
    CMaterialCompletion completion;
    CCrossSection& ib = AddSection("HE-B", " 300");
    completion.CompleteVersion3CrossSection(ib);
    EXPECT_EQ(ib.GetKind(), 0);
    EXPECT_NEAR(ib.GetIyRaw(), 25170e-8, 25170e-8 * kRel); // replaces the file's Iy
    EXPECT_NEAR(ib.GetIz(), 8560e-8, 8560e-8 * kRel);
    EXPECT_NEAR(ib.GetTw(), 0.011, 0.011 * kRel);
    EXPECT_NEAR(ib.GetTf(), 0.019, 0.019 * kRel);
    EXPECT_NEAR(ib.GetR(), 0.027, 0.027 * kRel); // "r" wins over "r1"
    EXPECT_NEAR(ib.GetH(), 0.3, 0.3 * kRel);
    EXPECT_DOUBLE_EQ(ib.GetA(), 0.01); // A is the file's
    EXPECT_FALSE(ib.HasIT());

    // Found under its English class; "t" gives both thicknesses.
    CCrossSection& rh = AddSection("Rectangular hollow", "100x50x4");
    completion.CompleteVersion3CrossSection(rh);
    EXPECT_EQ(rh.GetKind(), 7);
    EXPECT_NEAR(rh.GetTw(), 0.004, 0.004 * kRel);
    EXPECT_NEAR(rh.GetTf(), 0.004, 0.004 * kRel);
    EXPECT_NEAR(rh.GetWplY(), 31.6e-6, 31.6e-6 * kRel);
    EXPECT_TRUE(m_ui.GetMessages().empty());
}

TEST_F(MaterialCompletionTest, Version3SectionNotFoundIsNamedAndKeepsItsTexts)
{
    UseDatabase(kCatalogueRows);
    CMaterialCompletion completion;
    CCrossSection& s = AddSection("IPE", " 999");
    completion.CompleteVersion3CrossSection(s);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    const CString& text = m_ui.GetMessages()[0].text;
    EXPECT_NE(text.Find("IPE"), -1) << text.GetString();
    EXPECT_NE(text.Find(" 999"), -1) << text.GetString();
    EXPECT_EQ(s.GetKind(), 9);
    EXPECT_EQ(s.GetProfileClass(), CString("IPE"));
    EXPECT_EQ(s.GetProfileName(), CString(" 999"));
    EXPECT_DOUBLE_EQ(s.GetIyRaw(), 1e-4);
}

TEST_F(MaterialCompletionTest, Version3WithoutCatalogueAsksOnceAndSaysNothingElse)
{
    NoDatabase();
    CMaterialCompletion completion;
    CMaterial& m = Add("StahlSt 37", "", "DIN18800", "");
    EXPECT_FALSE(completion.CompleteVersion3Material(m, 7, "DIN18800", "StahlSt 37"));
    CCrossSection& s = AddSection("HE-B", " 300");
    completion.CompleteVersion3CrossSection(s);
    EXPECT_EQ(m_ui.GetFileRequests().size(), 1u);
    EXPECT_EQ(m.GetName(), CString("StahlSt 37"));
    EXPECT_EQ(s.GetProfileClass(), CString("HE-B"));
    EXPECT_EQ(s.GetKind(), 9);
    // The catalogue's own messages only; none from the completion.
    for (const auto& message : m_ui.GetMessages())
        EXPECT_EQ(message.text.Find("not found in database"), -1) << message.text.GetString();
}

} // namespace
