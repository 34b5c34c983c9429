// A new document: the built-in defaults, the user's registered defaults from
// the database, and what the undo history starts with.

#include "tests/document/DocTestFixture.h"

#include "document/PrintOptions.h"
#include "document/PrintOptionsEdit.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/core/StringTable.h"

#include <filesystem>
#include <fstream>

using doctest::DocTest;

namespace
{

// Sizes that the catalogue stores in cm or mm reach the section scaled by a power of ten, and the
// product can differ from the decimal literal by a rounding step, so those checks use EXPECT_NEAR
// with the expected value times this factor rather than EXPECT_EQ.
constexpr double kUnit = 1e-15; // relative tolerance of a unit conversion

// Writes the four texts of the registered default material to the user hive; a new document looks
// for the catalogue row with all four texts and otherwise keeps its built-in steel.
void SetDefaultMaterial(const char* normClass, const char* normName, const char* name, const char* quality)
{
    const char* key = "Software\\Kelvaro\\Trabecon6\\6.0\\Material";
    WriteProfileStringValue(ProfileHive::User, key, "NormClass", normClass);
    WriteProfileStringValue(ProfileHive::User, key, "NormName", normName);
    WriteProfileStringValue(ProfileHive::User, key, "MatName", name);
    WriteProfileStringValue(ProfileHive::User, key, "MatQuality", quality);
}

// Same as SetDefaultMaterial for the registered default cross-section, which is matched by profile
// class and name.
void SetDefaultSection(const char* profileClass, const char* profileName)
{
    const char* key = "Software\\Kelvaro\\Trabecon6\\6.0\\CrossSection";
    WriteProfileStringValue(ProfileHive::User, key, "ProfilClass", profileClass);
    WriteProfileStringValue(ProfileHive::User, key, "ProfilName", profileName);
}

// Row 1 (timber) has E, G, Rho, E05 and zulSigB but no Alpha-T or fy, so those two stay built-in.
// Row 2 (steel) has only fy, so its modulus stays built-in. Profile 1 has both 'd' and 'hu' and no
// Iy. Profile 2 has both 't' and 'tw'. The two spectrum rows fill the spectrum parameter matrix.
const char* kCatalogue = R"SQL(
INSERT INTO tblNormen VALUES (1, 'Eurocode', NULL, 'EC5', NULL, 'Nadelholz', 'Softwood');
INSERT INTO tblNormen VALUES (2, 'DIN', NULL, '18800', NULL, 'Stahl', 'Steel');
INSERT INTO tblMaterial VALUES (1, 1, 'C24', NULL);
INSERT INTO tblMaterial VALUES (2, 2, 'St 52', NULL);
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul', 11000000);
INSERT INTO tblMaterialValues VALUES (1, 'G-Modul', 690000);
INSERT INTO tblMaterialValues VALUES (1, 'Rho', 4.2);
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul-05', 7400000);
INSERT INTO tblMaterialValues VALUES (1, 'zulSigB', 10000);
INSERT INTO tblMaterialValues VALUES (2, 'fy', 360000);
INSERT INTO tblProfile VALUES (1, 'RV', 'Rechteck', NULL, '10/20', NULL, 0);
INSERT INTO tblProfile VALUES (2, 'L', 'Winkel', NULL, '80x8', NULL, 0);
INSERT INTO tblProfileValues VALUES (1, 'A', 200);
INSERT INTO tblProfileValues VALUES (1, 'd', 150);
INSERT INTO tblProfileValues VALUES (1, 'hu', 180);
INSERT INTO tblProfileValues VALUES (1, 'h', 200);
INSERT INTO tblProfileValues VALUES (1, 'b', 100);
INSERT INTO tblProfileValues VALUES (1, 'ys', 5);
INSERT INTO tblProfileValues VALUES (2, 'A', 12.3);
INSERT INTO tblProfileValues VALUES (2, 't', 8);
INSERT INTO tblProfileValues VALUES (2, 'tw', 7);
INSERT INTO tblSpektrenparameter VALUES (1, '1', 'C', 1.5, 0.25, 0.7, 2.5);
INSERT INTO tblSpektrenparameter VALUES (2, '1', 'V', 0.8, 0.05, 0.15, 1.0);
)SQL";

} // namespace

// With no database, OnNewDocument must still succeed and build one material, one section, two
// load-case groups of one load case each, one superposition group and a print selection, all from
// built-in values.
TEST_F(DocTest, BuiltInDefaultsWithoutDatabase)
{
    // The configured file is missing and every file request is cancelled, so the document gets no
    // database without failing.
    NoDatabase();
    CTKDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const CSystem& s = doc.GetSystem();

    ASSERT_EQ(s.GetMaterialCount(), 1u);
    const CMaterial& m = *s.GetMaterialAt(0);
    EXPECT_EQ(m.GetName(), CString("Stahl"));
    EXPECT_EQ(m.GetQuality(), CString("ST360"));
    EXPECT_EQ(m.GetNormClass(), CString("OeNORM"));
    EXPECT_EQ(m.GetNormName(), CString("B4300"));
    EXPECT_EQ(m.GetE(), 210000000.0);
    EXPECT_EQ(m.GetG(), 80700000.0);
    EXPECT_EQ(m.GetAlphaT(), 0.000012);
    EXPECT_EQ(m.GetGamma(), 78.5);
    EXPECT_TRUE(m.HasFy());
    EXPECT_EQ(m.GetFy(), 240000.0);
    EXPECT_FALSE(m.HasFu() || m.HasE05() || m.HasG05() || m.HasENor() || m.HasSigB() || m.HasFck());

    ASSERT_EQ(s.GetCrossSectionCount(), 1u);
    const CCrossSection& c = *s.GetCrossSectionAt(0);
    EXPECT_EQ(c.GetProfileClass(), CString("HE-B"));
    EXPECT_EQ(c.GetProfileName(), CString(" 300"));
    EXPECT_EQ(c.GetKind(), 0);
    // The raw getters return the stored values as they are, so built-in literals are compared
    // exactly.
    EXPECT_EQ(c.GetARaw(), 0.01491);
    EXPECT_EQ(c.GetIyRaw(), 0.0002517);
    EXPECT_EQ(c.GetIzRaw(), 0.00008563);
    EXPECT_EQ(c.GetAvzRaw(), 0.004743);
    EXPECT_EQ(c.GetTfRaw(), 0.019);
    EXPECT_TRUE(c.HasIw() && c.HasHRed() && c.HasR() && c.HasTw());
    EXPECT_FALSE(c.HasYs() || c.HasZs() || c.HasIEta() || c.HasIZeta());

    // Groups, load cases, the superposition group.
    ASSERT_EQ(s.GetLCGroupCount(), 2u);
    const CLCGroup& g0 = *s.GetLCGroupAt(0);
    const CLCGroup& g1 = *s.GetLCGroupAt(1);
    // Group 0 holds the self-weight case and group 1 holds the other case, with KLED and psi
    // values of its own.
    EXPECT_EQ(g0.GetType(), 0);
    EXPECT_EQ(g1.GetType(), 1);
    EXPECT_EQ(g1.GetKLED(), 2);
    EXPECT_EQ(g1.GetPsi0(), 0.7);
    EXPECT_EQ(g1.GetPsi2(), 0.3);
    ASSERT_EQ(g0.GetLoadCaseCount(), 1);
    ASSERT_EQ(g1.GetLoadCaseCount(), 1);
    EXPECT_TRUE(g0.GetLoadCase(0)->IsSelfWeight());
    EXPECT_FALSE(g1.GetLoadCase(0)->IsSelfWeight());
    EXPECT_FALSE(g0.GetLoadCase(0)->GetName().IsEmpty());

    ASSERT_EQ(s.GetSPGroupCount(), 1u);
    const CSPGroup& sp = *s.GetSPGroupAt(0);
    ASSERT_EQ(sp.GetLCGEntryCount(), 2);
    // The superposition group weights group 0 by 1.35 and 1.0 and group 1 by 1.5 and 0.0. Entries
    // return the group as an IQLCGroup pointer, so the expected address is cast to that interface.
    EXPECT_EQ(sp.GetLCGEntry(0)->GetFactor1(), 1.35);
    EXPECT_EQ(sp.GetLCGEntry(0)->GetFactor2(), 1.0);
    EXPECT_EQ(sp.GetLCGEntry(0)->GetLCGroup(), static_cast<const IQLCGroup*>(&g0));
    EXPECT_EQ(sp.GetLCGEntry(1)->GetFactor1(), 1.5);
    EXPECT_EQ(sp.GetLCGEntry(1)->GetFactor2(), 0.0);
    EXPECT_EQ(sp.GetLCGEntry(1)->GetLCGroup(), static_cast<const IQLCGroup*>(&g1));

    // The print selection: the imposed load case.
    const CPrintOptions& po = doc.GetPrintOptions();
    // Only the load case of group 1 is in the print list and selected. Its name is built as "group
    // / load case" from the live objects, so it follows the loaded resource texts.
    ASSERT_EQ(po.m_listLC.GetCount(), 1);
    EXPECT_EQ(po.m_listLC.GetHead().nLCGroup, 1);
    EXPECT_EQ(po.m_listLC.GetHead().nLoadCase, 0);
    EXPECT_TRUE(po.m_listLC.GetHead().bSelected);
    EXPECT_EQ(po.m_listLC.GetHead().strName, *g1.GetName() + " / " + g1.GetLoadCase(0)->GetName());

    EXPECT_FALSE(doc.IsSnapOn());
    EXPECT_FALSE(doc.IsModified());
}

// The print sheet of a freshly constructed document, without OnNewDocument, must select exactly
// that one load case in both languages.
TEST_F(DocTest, PrintSheetOfANewDocumentSelectsTheImposedLoadCase)
{
    NoDatabase();
    // Points the resource loader at the source tree so the German and English sets can be loaded.
    setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
    for (const char* set : {RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH})
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(set, &error)) << error;
        CTKDoc doc;
        const SPrintSheetValues sheet = BuildPrintSheetValues(doc, -1, -1, -1);
        std::vector<CString> selected;
        for (const auto& e : sheet.loadCases)
            if (e.bSelected)
                selected.push_back(e.strName);
        const CLCGroup& imposed = *doc.GetSystem().GetLCGroupAt(1);
        EXPECT_EQ(selected, std::vector<CString>{*imposed.GetName() + " / " + imposed.GetLoadCase(0)->GetName()})
            << set;
        // Unloads the set so the next iteration, and the next test, start without it.
        UnloadResourceSet();
    }
}

// The scripted UI is strict here, so any message or file request fails the test. The document
// constructor alone must therefore never open the database.
TEST_F(DocTest, ConstructionForLoadingOpensNoDatabase)
{
    // Any request to the user (the database asking for its file) would throw.
    m_ui.SetStrict(true);
    CTKDoc doc;
    EXPECT_TRUE(m_ui.GetFileRequests().empty());
    EXPECT_TRUE(m_ui.GetMessages().empty());
    // Construction alone already gives the two default groups.
    EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), 2u);
}

// After OnNewDocument the history holds one snapshot, so there is nothing to undo, and an undo
// call must leave the default groups and the superposition group in place.
TEST_F(DocTest, FirstSnapshotHoldsTheDefaultGroups)
{
    NoDatabase();
    CTKDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(doc.CanUndo());
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), 2u);
    EXPECT_EQ(doc.GetSystem().GetSPGroupCount(), 1u);
    // A new, never saved document can be saved.
    EXPECT_TRUE(doc.CanSave());
}

// The registered texts match material row 1 and profile 1, so their catalogue values replace the
// built-in ones, and keys missing from a row leave the built-in value.
TEST_F(DocTest, RegisteredDefaultsFromTheDatabase)
{
    UseDatabase(kCatalogue);
    SetDefaultMaterial("Eurocode", "EC5", "Nadelholz", "C24");
    SetDefaultSection("Rechteck", "10/20");
    // The profile values are written before the document is built, because OnNewDocument reads
    // them.
    CTKDoc doc;
    doc.OnNewDocument();
    const CSystem& s = doc.GetSystem();

    const CMaterial& m = *s.GetMaterialAt(0);
    EXPECT_EQ(m.GetName(), CString("Nadelholz"));
    EXPECT_EQ(m.GetQuality(), CString("C24"));
    EXPECT_EQ(m.GetNormClass(), CString("Eurocode"));
    EXPECT_EQ(m.GetNormName(), CString("EC5"));
    EXPECT_EQ(m.GetE(), 11000000.0);
    EXPECT_EQ(m.GetG(), 690000.0);
    EXPECT_EQ(m.GetGamma(), 4.2);
    EXPECT_EQ(m.GetE05(), 7400000.0);
    EXPECT_EQ(m.GetSigB(), 10000.0);
    // Not in the database: the built-in values stay.
    EXPECT_EQ(m.GetAlphaT(), 0.000012);
    EXPECT_EQ(m.GetFy(), 240000.0);
    EXPECT_FALSE(m.HasG05());

    const CCrossSection& c = *s.GetCrossSectionAt(0);
    EXPECT_EQ(c.GetProfileClass(), CString("Rechteck"));
    EXPECT_EQ(c.GetProfileName(), CString("10/20"));
    // The kind changes from the built-in 0 to 8 with the matched rectangular profile.
    EXPECT_EQ(c.GetKind(), 8);
    // 'A' is 200 in the catalogue; times 1e-4 that gives 0.02.
    EXPECT_NEAR(c.GetARaw(), 0.02, 0.02 * kUnit);
    // Both 'd' and 'hu' set the reduced height; 'hu' (180) comes later and overwrites 'd' (150),
    // so the result is 0.18 and not 0.15.
    EXPECT_NEAR(c.GetHRedRaw(), 0.18, 0.18 * kUnit); // "hu" after "d"
    // 'h' 200 times 1e-3 gives 0.2.
    EXPECT_NEAR(c.GetHRaw(), 0.2, 0.2 * kUnit);
    EXPECT_NEAR(c.GetYsRaw(), 0.05, 0.05 * kUnit); // cm to m
    // Iy is missing in the database: the built-in value stays.
    EXPECT_EQ(c.GetIyRaw(), 0.0002517);

    // The spectrum parameters of the default spectrum and ground type.
    const CMatrix<double>& p = doc.GetSystem().GetEQOptionsObj().GetSpectrumParams();
    // The test expects the first spectrum row's four values at indices 0 to 3 of column 0, and the
    // second row's first value at index 4.
    EXPECT_EQ(p(0, 0), 1.5);
    EXPECT_EQ(p(3, 0), 2.5);
    EXPECT_EQ(p(4, 0), 0.8);

    // Undo cannot lose the database defaults: they are in the first snapshot.
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(doc.IsModified());
}

// 't' 8 sets both flange and web thickness to 0.008; 'tw' 7 comes after it and overwrites only the
// web, giving 0.007.
TEST_F(DocTest, TwoKeysFeedingOneSectionValue)
{
    UseDatabase(kCatalogue);
    SetDefaultSection("Winkel", "80x8");
    CTKDoc doc;
    doc.OnNewDocument();
    const CCrossSection& c = *doc.GetSystem().GetCrossSectionAt(0);
    EXPECT_EQ(c.GetKind(), 4);
    EXPECT_NEAR(c.GetTwRaw(), 0.007, 0.007 * kUnit); // "tw" after "t"
    EXPECT_NEAR(c.GetTfRaw(), 0.008, 0.008 * kUnit); // "t", no "tf" or "ho"
}

// Each case fails to match a row: the quality differs only in letter case, the name is not in the
// catalogue, or the quality belongs to another standard. The section "99/99" matches no profile
// either. Material and section must then keep their built-in values.
TEST_F(DocTest, RegisteredDefaultsThatMatchNoRowKeepTheBuiltInObjects)
{
    UseDatabase(kCatalogue);
    const struct
    {
        const char* normClass;
        const char* normName;
        const char* name;
        const char* quality;
    } cases[] = {
        {"Eurocode", "EC5", "Nadelholz", "c24"}, // quality differs in case only
        {"Eurocode", "EC5", "Laubholz", "C24"},
        {"DIN", "18800", "Stahl", "C24"},
    };
    // Every iteration overwrites the same user hive values, and a fresh document reads them anew.
    for (const auto& c : cases)
    {
        SetDefaultMaterial(c.normClass, c.normName, c.name, c.quality);
        SetDefaultSection("Rechteck", "99/99");
        CTKDoc doc;
        doc.OnNewDocument();
        const CMaterial& m = *doc.GetSystem().GetMaterialAt(0);
        EXPECT_EQ(m.GetQuality(), CString("ST360")) << c.name << " " << c.quality;
        EXPECT_EQ(m.GetE(), 210000000.0);
        EXPECT_EQ(doc.GetSystem().GetCrossSectionAt(0)->GetProfileClass(), CString("HE-B"));
    }
}

// Row 2 matches and brings its quality and fy (360000), but it has no E-Modul, so E keeps the
// built-in 210000000.
TEST_F(DocTest, MatchedSteelWithoutModulusKeepsTheBuiltInModulus)
{
    UseDatabase(kCatalogue);
    SetDefaultMaterial("DIN", "18800", "Stahl", "St 52");
    CTKDoc doc;
    doc.OnNewDocument();
    const CMaterial& m = *doc.GetSystem().GetMaterialAt(0);
    EXPECT_EQ(m.GetQuality(), CString("St 52"));
    EXPECT_EQ(m.GetFy(), 360000.0);
    EXPECT_EQ(m.GetE(), 210000000.0);
}

TEST_F(DocTest, ReadingNeverAsksForAUsableDatabase)
{
    // A document of each layout that would look the database up while it is
    // read: version 500 completes its Eurocode steel from the catalogue, and
    // every version looks up the response spectrum of its earthquake options.
    NoDatabase();
    CTKDoc source;
    CSystem& s = source.GetSystem();
    // The document starts with one material, so this one is read back at index 1; its fy is set by
    // hand so that completing from the catalogue cannot be what provides it.
    auto* steel = new CMaterial(&s, 1, "Stahl", "S235", "Eurocode", "EC3", 210e6, 81e6, 12e-6, 78.5);
    steel->SetFy(235000.0);
    s.AddMaterial(steel);
    s.SetName("Ohne Katalog");
    source.CheckpointUndo(TRUE);
    // The same system is written in layout 603 and in layout 500, and each file must read back
    // without the database.
    source.WriteFile(Path("new.tkf").c_str(), 603);
    source.WriteFile(Path("old.tkf").c_str(), 500);

    // The database states that make opening fail: no file, a file that is no
    // database, an empty file (no tables), and a folder.
    const std::string garbage = Path("garbage.db");
    {
        // Fills 4096 bytes with (i * 37) & 0xFF, so the file has content but is no database.
        std::ofstream out(garbage, std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(static_cast<char>((i * 37) & 0xFF));
    }
    std::ofstream(Path("empty.db"));
    std::filesystem::create_directory(Path("folder.db"));
    for (const char* db : {"missing.db", "garbage.db", "empty.db", "folder.db"})
    {
        SetConfiguredPath(Path(db));
        // The counters are taken per database, so the checks after the inner loop see only the
        // reads of that one database.
        const size_t messages = m_ui.GetMessages().size();
        const size_t requests = m_ui.GetFileRequests().size();
        for (const char* file : {"new.tkf", "old.tkf"})
        {
            CTKDoc doc;
            ASSERT_NO_THROW(doc.ReadFile(Path(file).c_str())) << db << " " << file;
            EXPECT_EQ(doc.GetSystem().GetName(), CString("Ohne Katalog")) << db << " " << file;
            ASSERT_EQ(doc.GetSystem().GetMaterialCount(), 2u);
            EXPECT_EQ(doc.GetSystem().GetMaterialAt(1)->GetFy(), 235000.0) << db << " " << file;
            // The spectrum keeps the parameters of a new document.
            EXPECT_EQ(doc.GetSystem().GetEQOptionsObj().GetSpectrumParams()(0, 0),
                      source.GetSystem().GetEQOptionsObj().GetSpectrumParams()(0, 0));
        }
        EXPECT_EQ(m_ui.GetMessages().size(), messages) << db << ": reading showed a message";
        EXPECT_EQ(m_ui.GetFileRequests().size(), requests) << db << ": reading asked for a file";
    }
}

TEST_F(DocTest, NewDocumentWithAnUnusableDatabaseTakesTheBuiltInDefaultsUnasked)
{
    // A new document is made at every start: a database that cannot be used
    // must not hold it up with questions.
    std::ofstream(Path("garbage.db")) << "this is not a database file, just some text long enough for a header";
    std::ofstream(Path("empty.db"));
    for (const char* db : {"missing.db", "garbage.db", "empty.db"})
    {
        SetConfiguredPath(Path(db));
        const size_t messages = m_ui.GetMessages().size();
        const size_t requests = m_ui.GetFileRequests().size();
        CTKDoc doc;
        ASSERT_TRUE(doc.OnNewDocument()) << db;
        EXPECT_EQ(doc.GetSystem().GetMaterialAt(0)->GetQuality(), CString("ST360")) << db;
        EXPECT_EQ(doc.GetSystem().GetCrossSectionAt(0)->GetProfileClass(), CString("HE-B")) << db;
        EXPECT_EQ(m_ui.GetMessages().size(), messages) << db;
        EXPECT_EQ(m_ui.GetFileRequests().size(), requests) << db;
        // Falling back to the built-in objects must not mark the new document as modified.
        EXPECT_FALSE(doc.IsModified());
    }
}
