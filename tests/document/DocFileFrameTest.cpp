// The document file: the version dispatch, the header stretch byte for byte,
// whole files written and read back, and damaged files that must fail
// cleanly without changing the document.

#include "tests/document/DocTestFixture.h"

#include "document/DocFile.h"
#include "document/DocFileRecords.h"
#include "document/PrintOptions.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "model/Linkage.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "model/Support.h"
#include "model/TimberJoint.h"
#include "model/CrossSection.h"
#include "model/EC5MProp.h"
#include "model/Material.h"
#include "platform/core/StringTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

using doctest::DocTest;

namespace
{

// Little-endian bytes written by hand, as the tables of the format give them.
class Bytes
{
public:
    // Appends only the low eight bits of `v`, since the cast to BYTE drops the rest, and returns
    // the builder so that calls can be chained.
    Bytes& u8(unsigned v)
    {
        data.push_back(static_cast<BYTE>(v));
        return *this;
    }
    // Writes the low byte first. For example, 603 is 0x025B and goes out as 0x5B and then 0x02,
    // the same two bytes the document tests find at the start of a file.
    Bytes& u16(unsigned v) { return u8(v & 0xFF).u8(v >> 8); }
    // Writes two u16 halves with the low half first, so the four bytes run from least to most
    // significant.
    Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    // Takes the IEEE bit pattern of the double unchanged and writes its eight bytes lowest first,
    // so infinities and NaNs keep their exact bits.
    Bytes& f64(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            u8(static_cast<unsigned>(bits >> (8 * i)) & 0xFF);
        return *this;
    }
    // Writes a single length byte followed by the raw characters, with no terminator. For example,
    // "Frame" becomes the byte 5 and then the five letters.
    Bytes& str(const char* text)
    {
        const size_t n = std::strlen(text);
        u8(static_cast<unsigned>(n));
        for (size_t i = 0; i < n; ++i)
            u8(static_cast<BYTE>(text[i]));
        return *this;
    }
    // Always writes nine bytes, a presence byte and then eight value bytes; an absent value is
    // written as 0.0. That fixed width is what the size difference in the version-500 test counts.
    Bytes& opt(bool has, double v) { return u8(has ? 1 : 0).f64(has ? v : 0.0); }
    // Holds the bytes built so far; the tests compare this directly against what the writer
    // produced.
    std::vector<BYTE> data;
};

// Runs the header writer and reader through real files under the fixture's folder, so each check
// goes through CFile and CArchive just as a document save does.
class FrameTest : public DocTest
{
protected:
    // Writes the header stretch of `system` in `version` and returns the bytes.
    std::vector<BYTE> WriteHeader(CSystem& system, WORD version)
    {
        // The inner scope ends before ReadBytes, so the archive and the file are both closed by
        // the time the bytes are read back.
        const std::string path = Path("header.bin");
        {
            CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            // The archive is closed before the file, so its buffered bytes reach the file before
            // the file is closed.
            CArchive ar(&file, CArchive::store);
            // The context passes `version` to the record code, and that version alone decides
            // which layout is written.
            CDocFileContext ctx(ar, version, system, nullptr);
            WriteHeaderRecords(ar, ctx);
            ar.Close();
            file.Close();
        }
        return ReadBytes(path);
    }
    // Reads the header stretch from `bytes` into `system`.
    void ReadHeader(const std::vector<BYTE>& bytes, CSystem& system, WORD version)
    {
        // Uses a separate file from WriteHeader, so a test can write, read and write again without
        // one step overwriting the other's file.
        const std::string path = Path("header-in.bin");
        WriteBytes(path, bytes);
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CDocFileContext ctx(ar, version, system, nullptr);
        ReadHeaderRecords(ar, ctx);
    }

    // A document with one of everything the header carries.
    static void FillHeader(CSystem& s)
    {
        // Clears the system first, so the header holds only the two materials and two sections
        // added below, in that order.
        s.RemoveAll();
        s.SetName("Frame");
        auto* timber = new CMaterial(&s, 0, "Holz", "C24", "Eurocode", "EC5", 11e6, 0.69e6, 5e-6, 4.2);
        timber->SetE05(7.4e6);
        timber->SetG05(0.46e6);
        // Stores a present value of zero. The expected bytes check that presence is kept apart
        // from the value, with a flag of 1 followed by 0.0.
        timber->SetSigB(0.0); // present although zero
        s.AddMaterial(timber);
        auto* steel = new CMaterial(&s, 1, "Stahl", "S235", "Eurocode", "EC3", 210e6, 81e6, 12e-6, 78.5);
        steel->SetFy(235000.0);
        steel->SetFu(360000.0);
        s.AddMaterial(steel);
        // Section kind 3 under the name "*TW". The header test expects it to be written as file
        // code 9, and the kind-9 section below to be written as code 8.
        auto* tw = new CCrossSection(&s, 0, 0.01, 2e-4, "*TW", " 10", 3, 0.0);
        tw->SetYs(0.012);
        s.AddCrossSection(tw);
        s.AddCrossSection(new CCrossSection(&s, 1, 0.02, 3e-4, "Rechteck", "20/40", 9, 1.5707963267948966));
    }

    // A document file of `doc` in `version`, as bytes.
    std::vector<BYTE> FileOf(CTKDoc& doc, WORD version, const char* name = "doc.tkf")
    {
        const std::string path = Path(name);
        doc.WriteFile(path.c_str(), version);
        return ReadBytes(path);
    }
};

} // namespace

TEST_F(FrameTest, HeaderBytesOfVersion603)
{
    CSystem s;
    FillHeader(s);
    Bytes expected;
    // Layout of version 603: the system name, then the material count as four bytes. The text
    // fields below come out swapped against the constructor, so "Holz", "C24" is written as "C24",
    // "Holz".
    expected.str("Frame").u32(2);
    // Timber: quality, name, standard name, standard class, E, G, alphaT, gamma.
    expected.str("C24").str("Holz").str("EC5").str("Eurocode").f64(11e6).f64(0.69e6).f64(5e-6).f64(4.2);
    // Each material carries 16 optional values, here 5 + 10 + 1. In the timber, E05, G05 and SigB
    // are the third, fourth and fifth of them.
    expected.opt(false, 0).opt(false, 0).opt(true, 7.4e6).opt(true, 0.46e6).opt(true, 0.0);
    for (int i = 0; i < 10; ++i)
        expected.opt(false, 0);
    expected.opt(false, 0); // fu, the last
    expected.str("S235").str("Stahl").str("EC3").str("Eurocode").f64(210e6).f64(81e6).f64(12e-6).f64(78.5);
    // In the steel's 16 optional values, fy is the first and fu the last, with 14 absent values
    // between them.
    expected.opt(true, 235000.0);
    for (int i = 0; i < 14; ++i)
        expected.opt(false, 0);
    expected.opt(true, 360000.0);
    // Sections: "TW" has file code 9, the undefined kind 8.
    expected.u32(2).str(" 10").str("*TW").u8(9).f64(0.01).f64(2e-4).f64(0.0);
    for (int i = 0; i < 12; ++i)
        expected.opt(false, 0);
    expected.opt(true, 0.012).opt(false, 0).opt(false, 0).opt(false, 0);
    expected.str("20/40").str("Rechteck").u8(8).f64(0.02).f64(3e-4).f64(1.5707963267948966);
    for (int i = 0; i < 16; ++i)
        expected.opt(false, 0);

    EXPECT_EQ(WriteHeader(s, 603), expected.data);

    // Reading back and writing again must give the expected bytes, so nothing the header carries
    // is lost on the way in.
    CSystem back;
    ReadHeader(expected.data, back, 603);
    EXPECT_EQ(WriteHeader(back, 603), expected.data);
    ASSERT_EQ(back.GetMaterialCount(), 2u);
    // SigB was stored as zero but is still reported as present, and fy was never set, so it stays
    // absent.
    EXPECT_TRUE(back.GetMaterialAt(0)->HasSigB());
    EXPECT_FALSE(back.GetMaterialAt(0)->HasFy());
    EXPECT_EQ(back.GetMaterialAt(1)->GetID(), 1);
    // The code mapping runs both ways: file code 9 reads back as kind 3, and file code 8 as kind
    // 9.
    EXPECT_EQ(back.GetCrossSectionAt(0)->GetKind(), 3);
    EXPECT_EQ(back.GetCrossSectionAt(1)->GetKind(), 9);
    EXPECT_EQ(back.GetCrossSectionAt(1)->GetID(), 1);
}

TEST_F(FrameTest, HeaderOfVersion500DropsThreeValuesAndCompletesFromTheDatabase)
{
    // Both norm rows match Eurocode/EC5 with quality C24. Only the first row (id 1) has a name and
    // an E05 value, while the second row also offers a G05 value, so the checks show which row is
    // taken.
    UseDatabase(R"SQL(
INSERT INTO tblNormen VALUES (1, 'Eurocode', NULL, 'EC5', NULL, 'Nadelholz', NULL);
INSERT INTO tblNormen VALUES (2, 'Eurocode', NULL, 'EC5', NULL, 'Zweiter', NULL);
INSERT INTO tblMaterial VALUES (1, 1, 'C24', NULL);
INSERT INTO tblMaterial VALUES (2, 2, 'C24', NULL);
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul-05', 7000000);
INSERT INTO tblMaterialValues VALUES (2, 'E-Modul-05', 1);
INSERT INTO tblMaterialValues VALUES (2, 'G-Modul-05', 2);
)SQL");
    CSystem s;
    FillHeader(s);
    const std::vector<BYTE> v500 = WriteHeader(s, 500);
    // Worked number: 2 materials × 3 values missing in version 500 × 9 bytes per optional value
    // gives 54 bytes fewer than version 603.
    EXPECT_EQ(WriteHeader(s, 603).size() - v500.size(), 2u * 3u * 9u);

    CSystem back;
    ReadHeader(v500, back, 500);
    const CMaterial& timber = *back.GetMaterialAt(0);
    // The first matching row wins; a value that row lacks stays absent.
    EXPECT_EQ(timber.GetName(), CString("Nadelholz"));
    EXPECT_EQ(timber.GetE05(), 7000000.0);
    // Row 2 offers a G05 value of 2, but because row 1 was taken, G05 stays absent rather than
    // being filled from the later row.
    EXPECT_FALSE(timber.HasG05());
    // EC3 steel without a row: fy from the file, fu absent.
    const CMaterial& steel = *back.GetMaterialAt(1);
    // fy survives through the file, but fu, which was set to 360000, comes back absent, so version
    // 500 does not carry it.
    EXPECT_EQ(steel.GetFy(), 235000.0);
    EXPECT_FALSE(steel.HasFu());
}

TEST_F(FrameTest, Version500HeaderLoadsWithoutDatabase)
{
    // Without a database, version 500 still loads: the name stays as the file gave it and E05
    // stays absent, with no error.
    NoDatabase();
    CSystem s;
    FillHeader(s);
    CSystem back;
    ReadHeader(WriteHeader(s, 500), back, 500);
    EXPECT_EQ(back.GetMaterialAt(0)->GetName(), CString("Holz"));
    EXPECT_FALSE(back.GetMaterialAt(0)->HasE05());
}

TEST_F(FrameTest, EmptyStructureAndKindCodes)
{
    CSystem s("Leer");
    // 13 bytes in all: the length byte and four characters of "Leer", then two four-byte counts of
    // zero, for materials and sections.
    const std::vector<BYTE> empty = Bytes().str("Leer").u32(0).u32(0).data;
    EXPECT_EQ(WriteHeader(s, 603), empty);

    // Codes to kinds: 9 is "TW", 8 and anything above 9 the undefined kind.
    const struct
    {
        unsigned code;
        int kind;
    } cases[] = {{0, 0}, {2, 2}, {3, 4}, {7, 8}, {8, 9}, {9, 3}, {10, 9}, {200, 9}};
    for (const auto& c : cases)
    {
        Bytes b;
        // A minimal header with no materials and one section whose code byte is under test,
        // completed by its 16 absent optional values.
        b.str("K").u32(0).u32(1).str("p").str("c").u8(c.code).f64(1).f64(1).f64(0);
        for (int i = 0; i < 16; ++i)
            b.opt(false, 0);
        CSystem back;
        ReadHeader(b.data, back, 603);
        EXPECT_EQ(back.GetCrossSectionAt(0)->GetKind(), c.kind) << "code " << c.code;
    }
}

TEST_F(FrameTest, AbsurdCountFailsClearly)
{
    // After the name comes a material count of 0xFFFFFFF0 with no records behind it. The reader
    // must refuse it with badIndex and name the list that had the count.
    const std::vector<BYTE> bytes = Bytes().str("X").u32(0xFFFFFFF0u).data;
    CSystem back;
    try
    {
        ReadHeader(bytes, back, 603);
        FAIL() << "no failure";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        EXPECT_NE(e.GetErrorMessage().find("materials"), std::string::npos) << e.GetErrorMessage();
    }
}

TEST_F(FrameTest, ContextLookUpsNameTheBadIndex)
{
    CSystem s;
    FillHeader(s);
    const std::string path = Path("ctx.bin");
    // A one-byte file is enough, because the look-ups below read nothing; the archive only needs
    // an open file.
    WriteBytes(path, {0});
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CDocFileContext ctx(ar, 603, s, nullptr);
    // Index 1 is the second of the two materials FillHeader made, so the look-up returns that same
    // pointer.
    EXPECT_EQ(ctx.MaterialAt(1, "member 0: material"), s.GetMaterialAt(1));
    // The checks require each of these to fail: −1 below the list, 2 exactly one past the two
    // materials, and 1000 far beyond. Each failure must carry the label it was given.
    for (LONG bad : {-1, 2, 1000})
    {
        try
        {
            ctx.MaterialAt(bad, "member 0: material");
            FAIL() << bad;
        }
        catch (const CDocFileException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            EXPECT_NE(e.GetErrorMessage().find("member 0: material"), std::string::npos);
        }
    }
    // FillHeader adds no nodes, so even index 0 is out of range.
    EXPECT_THROW(ctx.NodeAt(0, "support 0: node"), CDocFileException);
}

TEST_F(FrameTest, DetailsOfARefusedFileAreInTheProgramsLanguage)
{
    CSystem s;
    FillHeader(s);
    const std::string path = Path("ctx.bin");
    WriteBytes(path, {0});
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CDocFileContext ctx(ar, 603, s, nullptr);
    // Returns the detail text of the refusal, or a marker text when the call was not refused, so
    // that a missing refusal shows up as a mismatch instead of an exception.
    auto detail = [](const std::function<void()>& look) {
        try
        {
            look();
        }
        catch (const CDocFileException& e)
        {
            return e.m_strDetail;
        }
        return CString("not refused");
    };
    // Points the resource loader at the source tree's resource folder, so LoadResourceSet can find
    // both language sets.
    setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
    struct Case
    {
        const char* set;
        const char* index;
        const char* range;
        const char* recordNames; // the reader's own names, put together
        const char* count;
    };
    const Case cases[] = {
        {RESOURCE_SET_GERMAN, "Stab 1: Material verweist auf Nummer 5, davor sind aber nur 2 definiert.",
         "Stab 1: Teile ist 0 und liegt außerhalb des zulässigen Bereichs von 1 bis 1000.",
         "Lastfallgruppe 2, Lastfall 1, Knotenlast von Stab 3: Anfangsknoten verweist auf Nummer 7, davor sind "
         "aber nur 0 definiert.",
         "Die Anzahl der Knoten (4294967295) ist größer, als die Datei fassen kann."},
        {RESOURCE_SET_ENGLISH, "Stab 1: Material refers to number 5, but only 2 are defined before it.",
         "Stab 1: Teile is 0, outside the allowed range 1 to 1000.",
         "Load-case group 2, load case 1, node load of Member 3: start node refers to number 7, but only 0 are "
         "defined before it.",
         "The number of nodes (4294967295) is larger than the file could hold."},
    };
    // Four 0xFF bytes give a count of 4294967295, the number the expected texts quote.
    const std::string countPath = Path("count.bin");
    WriteBytes(countPath, Bytes().u32(0xFFFFFFFFu).data);
    for (const Case& c : cases)
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(c.set, &error)) << error;
        EXPECT_EQ(detail([&] { ctx.MaterialAt(5, "Stab 1: Material"); }), CString(c.index)) << c.set;
        // The expected texts say "1 to 1000", so kMaxMemberParts is 1000, and a value of 0 is
        // below the range.
        EXPECT_EQ(detail([&] { ctx.CheckRange(0, 1, kMaxMemberParts, "Stab 1: Teile"); }), CString(c.range)) << c.set;
        // The reader's record names and details are in the session's language
        // too; names the file itself gave ("Stab 1") stay as they are.
        const CString owner = docfile::What("%s, load case %u", docfile::What("Load-case group %u", 2u), 1u);
        const CString member = docfile::What("%s: start node", docfile::What("Member %u", 3u));
        EXPECT_EQ(detail([&] { ctx.NodeAt(7, docfile::What("%s, %s", owner, docfile::What("%s of %s", "node load", member))); }),
                  CString(c.recordNames))
            << c.set;
        // A fresh file, archive and context are opened for each language, because reading the
        // count uses up the four bytes.
        CFile countFile(countPath.c_str(), CFile::modeRead);
        CArchive countAr(&countFile, CArchive::load);
        CDocFileContext countCtx(countAr, 603, s, nullptr);
        EXPECT_EQ(detail([&] { countCtx.ReadCount(countAr, "nodes"); }), CString(c.count)) << c.set;
    }
    // Restores the default texts, so that later tests comparing English messages are not affected
    // by the German set.
    UnloadResourceSet();
}

TEST_F(FrameTest, VersionDispatch)
{
    NoDatabase();
    CTKDoc doc;
    const CString name = doc.GetSystem().GetName();
    const struct
    {
        // Accepted versions (300–399, 401–403, 500, 600, 603) pass the check and then run out of
        // bytes after the two-byte header, giving endOfFile; all the others are refused as
        // badSchema.
        unsigned version;
        int cause;
    } cases[] = {
        {0, CArchiveException::badSchema},      {299, CArchiveException::badSchema},
        {300, CArchiveException::endOfFile},    {399, CArchiveException::endOfFile},
        {400, CArchiveException::badSchema},    {401, CArchiveException::endOfFile},
        {402, CArchiveException::endOfFile},    {403, CArchiveException::endOfFile},
        {404, CArchiveException::badSchema},
        {499, CArchiveException::badSchema},    {501, CArchiveException::badSchema},
        {599, CArchiveException::badSchema},    {604, CArchiveException::badSchema},
        {699, CArchiveException::badSchema},    {700, CArchiveException::badSchema},
        {65535, CArchiveException::badSchema},  {500, CArchiveException::endOfFile},
        {600, CArchiveException::endOfFile},    {603, CArchiveException::endOfFile},
    };
    for (const auto& c : cases)
    {
        const std::string path = Path("version.tkf");
        // The file holds only the version word, so any version that is accepted must fail on the
        // first record it tries to read.
        WriteBytes(path, Bytes().u16(c.version).data);
        try
        {
            doc.ReadFile(path.c_str());
            ADD_FAILURE() << "version " << c.version << " was read";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, c.cause) << "version " << c.version;
            EXPECT_FALSE(e.GetErrorMessage().empty());
        }
        // After every failure the document still has the fresh document's name and its two
        // load-case groups.
        EXPECT_EQ(doc.GetSystem().GetName(), name);
        EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), 2u);
    }
}

TEST_F(FrameTest, OpenFailureIsReportedAndLeavesTheDocument)
{
    NoDatabase();
    CTKDoc doc;
    doc.GetPrintOptions().m_strProject = "Vorher";
    const CString name = doc.GetSystem().GetName();
    const std::string path = Path("short.tkf");
    // The version, the name "Kurz", and a material count of 3 with no material records behind it,
    // so reading fails partway through the header.
    WriteBytes(path, Bytes().u16(603).str("Kurz").u32(3).data);
    EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
    // The print options and the system are the ones from before the open: one material, one
    // superposition group and the single initial undo snapshot.
    EXPECT_EQ(doc.GetPrintOptions().m_strProject, CString("Vorher"));
    EXPECT_EQ(doc.GetSystem().GetName(), name);
    ASSERT_FALSE(m_ui.GetMessages().empty());
    // The message shown to the user names the file that failed.
    EXPECT_NE(m_ui.GetMessages().back().text.Find("short.tkf"), -1);
    EXPECT_EQ(doc.GetSystem().GetMaterialCount(), 1u);
    EXPECT_EQ(doc.GetSystem().GetSPGroupCount(), 1u);
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
}

TEST_F(FrameTest, DefaultDocumentSurvivesSaveAndLoadByteForByte)
{
    NoDatabase();
    CTKDoc doc;
    doc.OnNewDocument();
    doc.GetSystem().SetName("Rahmen");
    doc.CheckpointUndo(TRUE);
    const std::vector<BYTE> first = FileOf(doc, 603);
    ASSERT_GE(first.size(), 2u);
    // The file starts with the version in little-endian order: 603 gives 0x5B and then 0x02.
    EXPECT_EQ(first[0], 603 & 0xFF);
    EXPECT_EQ(first[1], 603 >> 8);
    // Writing the file clears the modified flag.
    EXPECT_FALSE(doc.IsModified());

    CTKDoc loaded;
    loaded.ReadFile(Path("doc.tkf").c_str());
    EXPECT_EQ(loaded.GetSystem().GetName(), CString("Rahmen"));
    // A freshly loaded document has exactly one undo snapshot, nothing to undo, and is unmodified;
    // CanSave also reports false.
    EXPECT_EQ(loaded.GetUndoSnapshotCount(), 1);
    EXPECT_FALSE(loaded.CanUndo());
    EXPECT_FALSE(loaded.IsModified());
    EXPECT_FALSE(loaded.CanSave());
    // Writing the loaded document again gives identical bytes, so loading restores everything the
    // writer uses.
    EXPECT_EQ(FileOf(loaded, 603, "again.tkf"), first);

    // Version 500 out, read back, written as 603 again.
    const std::vector<BYTE> old = FileOf(doc, 500, "old.tkf");
    EXPECT_EQ(old[0], 500 & 0xFF);
    EXPECT_EQ(old[1], 500 >> 8);
    CTKDoc fromOld;
    fromOld.ReadFile(Path("old.tkf").c_str());
    EXPECT_EQ(fromOld.GetSystem().GetName(), CString("Rahmen"));
    const std::vector<BYTE> upgraded = FileOf(fromOld, 603, "upgraded.tkf");
    EXPECT_EQ(upgraded[0], 603 & 0xFF);
}

TEST_F(FrameTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    NoDatabase();
    CTKDoc doc;
    doc.OnNewDocument();
    const std::string path = Path("keep.tkf");
    // Junk content in the file is replaced by a proper document through WriteFile; `saved` is what
    // a good save leaves on disk.
    WriteBytes(path, {1, 2, 3});
    doc.WriteFile(path.c_str());
    const std::vector<BYTE> saved = ReadBytes(path);

    // A target that cannot be replaced (a folder) makes the final rename fail.
    const std::string folder = Path("folder.tkf");
    // A non-empty folder sits under the target name, so the save cannot put its file there.
    std::filesystem::create_directories(folder + "/inner");
    doc.GetSystem().SetName("changed");
    doc.CheckpointUndo(TRUE);
    EXPECT_FALSE(doc.OnSaveDocument(folder.c_str()));
    // The failed save returns false, keeps the document marked as modified and leaves the folder's
    // contents in place.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inner"));
    EXPECT_EQ(ReadBytes(path), saved);
    // No file in the test folder may still have ".tmp" in its name after the failed save.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

namespace
{

// A structure with one or more objects of every kind the file carries.
void BuildEverything(CTKDoc& doc)
{
    // The new document already holds one material and one superposition group. Materials 0 to 2
    // and sections 0 and 1 are used below, so the entries added here come after what OnNewDocument
    // created.
    CSystem& s = doc.GetSystem();
    s.SetName("Alles");
    auto* timber = new CMaterial(&s, 1, "Nadelholz", "C24", "Eurocode", "EC5", 11e6, 0.69e6, 5e-6, 4.2);
    timber->SetE05(7.4e6);
    s.AddMaterial(timber);
    auto* steel = new CMaterial(&s, 2, "Baustahl", "S235", "Eurocode", "EC3", 210e6, 81e6, 12e-6, 78.5);
    steel->SetFy(235000.0);
    s.AddMaterial(steel);
    auto* rect = new CCrossSection(&s, 1, 0.02, 2.667e-5, "Rechteck", "10/20", 8, 0.0);
    rect->SetH(0.2);
    rect->SetB(0.1);
    s.AddCrossSection(rect);

    // Five nodes forming a frame: (0,0), (4,0), (4,3), (8,3) and (8,0), named "1" to "5".
    const double xz[][2] = {{0, 0}, {4, 0}, {4, 3}, {8, 3}, {8, 0}};
    for (int i = 0; i < 5; ++i)
    {
        CString name;
        name.Format("%d", i + 1);
        s.AddNode(new CNode(&s, i, name, xz[i][0], xz[i][1]));
    }
    // The supports and the linkage between them use fixed, free and elastic restraints, so every
    // restraint kind passes through the writer and the reader.
    s.AddSupport(new CSupport(&s, 0, "A", s.GetNodeAt(0), kRestraintFixed, kRestraintFixed, kRestraintElastic, 0, 0,
                              5000.0, 0.0));
    s.AddSupport(new CSupport(&s, 1, "B", s.GetNodeAt(4), kRestraintFree, kRestraintFixed, kRestraintFree, 0, 0, 0,
                              0.3));
    s.AddLinkage(new CLinkage(&s, 0, s.GetNodeAt(2), s.GetNodeAt(3), kRestraintFixed, kRestraintElastic,
                              kRestraintFree, 0, 800.0, 0, 0.0));
    const CdPoint none(0, 0);
    s.AddMember(new CMember(&s, 0, "1", s.GetNodeAt(0), s.GetNodeAt(1), s.GetCrossSectionAt(0),
                            s.GetCrossSectionAt(0), s.GetMaterialAt(0), 4, 1.0, none, none, true, false, 0.0, true,
                            1e4, 2e4, 0, 0.3, 0.3, 0, 1e4, 2e4, 0, 0.3, 0.3, 0));
    s.AddMember(new CMember(&s, 1, "2", s.GetNodeAt(1), s.GetNodeAt(2), s.GetCrossSectionAt(1),
                            s.GetCrossSectionAt(1), s.GetMaterialAt(1), 2, 0.8, CdPoint(0, 0.05), none, true, false,
                            0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    s.AddMember(new CMember(&s, 2, "3", s.GetNodeAt(3), s.GetNodeAt(4), s.GetCrossSectionAt(0),
                            s.GetCrossSectionAt(0), s.GetMaterialAt(2), 1, 1.0, none, none, true, true, 3.01, false,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    s.AddMember(new CMember(&s, 3, "4", s.GetNodeAt(2), s.GetNodeAt(3), s.GetCrossSectionAt(1),
                            s.GetCrossSectionAt(1), s.GetMaterialAt(1), 1, 1.0, none, none, true, false, 0.0, false,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // Design values that differ from the defaults, so the round trip checks that they are actually
    // stored.
    s.GetMemberAt(0)->GetDesignMPropObj().SetBucklingCoeffY(0.7);
    s.GetMemberAt(2)->GetDesignMPropObj().SetMode(2);
    // The joint connects members 1 and 3, which both use section 1.
    s.AddTimberJoint(new CTimberJoint(&s, 0, 0, s.GetMemberAt(1), s.GetMemberAt(3)));
    s.AddMomentPlasticHinge(new CMomentPlasticHinge(&s, 0, "P1", s.GetNodeAt(1), s.GetNodeAt(2), false, 120.0, 1, 2,
                                                    0, 0, 0, 0, 0, 0, 0, 0, 0.05));
    s.AddNormalForcePlasticHinge(
        new CNormalForcePlasticHinge(&s, 0, "P2", s.GetNodeAt(3), s.GetNodeAt(4), true, 300.0, 0, 0, 0, 0));

    // Load-case group 1, case 0, gets one load of every kind on member 0, its nodes, support 0 and
    // linkage 0, so each load record is written at least once.
    CLCGroup& g = *s.GetLCGroupAt(1);
    CLoadCase& lc = *g.GetLoadCasePtr(0);
    CMember* m0 = s.GetMemberAt(0);
    lc.AddConNL(new CConNL(&lc, 0, "F", s.GetNodeAt(2), 10, -20, 5));
    lc.AddGConML(new CGConML(&lc, 0, "G", m0, 1.5, 1, 2, 3));
    lc.AddLConML(new CLConML(&lc, 0, "L", m0, 2.5, 4, 5, 6));
    lc.AddGTrapezML(new CGTrapezML(&lc, 0, "q1", m0, 0.0, 4.0, 0.0, 4.0, 10, 10, 0, 0, 0, true));
    lc.AddLTrapezML(new CLTrapezML(&lc, 0, "q2", m0, 1.0, 2.0, 0.5, 0.5, 3, 7, 0, 0, 0.1, false));
    lc.AddPTrapezML(new CPTrapezML(&lc, 0, "q3", m0, 0.0, 4.0, 0.0, 4.0, -2, -2, 0, 0, 0, true));
    lc.AddTempML(new CTempML(&lc, 0, "T", m0, 20.0, 5.0));
    lc.AddFLackML(new CFLackML(&lc, 0, "V", m0, 2.0, 0.001, 0.002, 0.003));
    lc.AddSuppSettlementSL(new CSuppSettlementSL(&lc, 0, "S", s.GetSupportAt(0), 0.01, 0.02, 0.0));
    lc.AddConLL(new CConLL(&lc, 0, "K", s.GetLinkageAt(0), 1, 2, 3));
    lc.AddMassNL(new CMassNL(&lc, 0, "mN", s.GetNodeAt(3), 2.5));
    lc.AddMassML(new CMassML(&lc, 0, "mM", m0, 0.7));
    lc.AddConMassML(new CConMassML(&lc, 0, "mC", m0, 1.0, 3.5));
    lc.EnsureDin18800MProp(0);

    // A superposition group that refers to one stored after it.
    auto* first = new CSPGroup(&s, "Vorne", 1);
    s.AddSPGroup(first);
    auto* later = new CSPGroup(&s, "Hinten", 0);
    s.AddSPGroup(later);
    later->AddLCGEntry(new CLCGEntry(later, 1.35, 1.0, s.GetLCGroupAt(0)));
    first->AddSPGEntry(new CSPGEntry(first, 0.9, later));
    first->EnsureDin18800MProp(0);

    // These options are set away from their defaults; ULS total 2 refers to `later` by its index.
    s.GetCalcOptionsObj().SetNumEigenvalues(4);
    s.GetEQOptionsObj().SetAg(1.1);
    s.GetEQOptionsObj().SetPlace("Leoben");
    s.SetSLSFrequentSPG(0);
    s.SetULSTotalSPG(2);
    s.SetServiceClass(2);

    CPrintOptions& po = doc.GetPrintOptions();
    // Print options travel in the document file too; the full round-trip test checks them.
    po.m_nMarginLeft = 25;
    po.m_strProject = "Halle";
}

} // namespace

TEST_F(FrameTest, SavingRespectsReadOnlyFilesLinksPermissionsAndLongNames)
{
    namespace fs = std::filesystem;
    NoDatabase();
    CTKDoc doc;
    doc.OnNewDocument();
    doc.GetSystem().SetName("Gespeichert");
    doc.CheckpointUndo(TRUE);

    // A read-only document is refused with a message naming it; the old
    // file stays as it was.
    const std::string locked = Path("locked.tkf");
    WriteBytes(locked, {1, 2, 3});
    // The file can be read by everyone but written by no one.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(doc.OnSaveDocument(locked.c_str()));
    ASSERT_FALSE(m_ui.GetMessages().empty());
    EXPECT_NE(m_ui.GetMessages().back().text.Find("locked.tkf"), -1);
    // The refused save leaves the old three bytes in place and keeps the document marked as
    // modified.
    EXPECT_EQ(ReadBytes(locked), (std::vector<BYTE>{1, 2, 3}));
    EXPECT_TRUE(doc.IsModified());

    // Through a link: the link stays a link, its target gets the document.
    fs::create_directory(Path("real"));
    const std::string real = Path("real/frame.tkf");
    WriteBytes(real, {1});
    // The link points at a file in another folder. Saving through the link must keep the link and
    // put the document into its target.
    fs::create_symlink(real, Path("link.tkf"));
    ASSERT_TRUE(doc.OnSaveDocument(Path("link.tkf").c_str()));
    EXPECT_TRUE(fs::is_symlink(Path("link.tkf")));
    CTKDoc viaLink;
    viaLink.ReadFile(real.c_str());
    EXPECT_EQ(viaLink.GetSystem().GetName(), CString("Gespeichert"));

    // A private document stays private.
    const std::string secret = Path("secret.tkf");
    WriteBytes(secret, {1});
    // Owner read and write only. The saved file must keep exactly these permissions.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(doc.OnSaveDocument(secret.c_str()));
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The longest name the folder allows.
    const std::string longName = Path(std::string(250, 'L') + ".tkf");
    ASSERT_TRUE(doc.OnSaveDocument(longName.c_str()));
    CTKDoc fromLong;
    fromLong.ReadFile(longName.c_str());
    EXPECT_EQ(fromLong.GetSystem().GetName(), CString("Gespeichert"));

    // A temporary left behind by a save that was killed goes with the next save.
    const std::string stale = Path(CFile::TemporaryPrefix(secret.c_str()) + "123abc.tmp");
    WriteBytes(stale, {9, 9});
    ASSERT_TRUE(doc.OnSaveDocument(secret.c_str()));
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(FrameTest, StructureWithEveryKindOfObjectSurvivesSaveAndLoad)
{
    NoDatabase();
    CTKDoc doc;
    doc.OnNewDocument();
    BuildEverything(doc);
    doc.CheckpointUndo(TRUE);
    const std::vector<BYTE> first = FileOf(doc, 603);

    CTKDoc loaded;
    loaded.ReadFile(Path("doc.tkf").c_str());
    const CSystem& a = doc.GetSystem();
    const CSystem& b = loaded.GetSystem();
    EXPECT_EQ(b.GetName(), a.GetName());
    EXPECT_EQ(b.GetMaterialCount(), a.GetMaterialCount());
    EXPECT_EQ(b.GetCrossSectionCount(), a.GetCrossSectionCount());
    EXPECT_EQ(b.GetNodeCount(), a.GetNodeCount());
    EXPECT_EQ(b.GetSupportCount(), a.GetSupportCount());
    EXPECT_EQ(b.GetLinkageCount(), a.GetLinkageCount());
    EXPECT_EQ(b.GetMemberCount(), a.GetMemberCount());
    EXPECT_EQ(b.GetTimberJointCount(), a.GetTimberJointCount());
    EXPECT_EQ(b.GetMomentPlasticHingeCount(), a.GetMomentPlasticHingeCount());
    EXPECT_EQ(b.GetNormalForcePlasticHingeCount(), a.GetNormalForcePlasticHingeCount());
    EXPECT_EQ(b.GetLCGroupCount(), a.GetLCGroupCount());
    EXPECT_EQ(b.GetSPGroupCount(), a.GetSPGroupCount());
    // Values given as indexes come back as the same indexes: service class 2 and ULS total 2.
    EXPECT_EQ(b.GetServiceClass(), 2);
    EXPECT_EQ(b.GetULSTotalSPG(), 2);
    ASSERT_EQ(b.GetSPGroupAt(1)->GetSPGEntryCount(), 1);
    // The entry of group 1 must point at group 2 itself after loading, so the forward reference
    // was resolved to the right object.
    EXPECT_EQ(b.GetSPGroupAt(1)->GetSPGEntry(0)->GetSPGroup(), static_cast<IQSPGroup*>(b.GetSPGroupAt(2)));
    EXPECT_EQ(loaded.GetPrintOptions().m_nMarginLeft, 25);
    EXPECT_EQ(loaded.GetPrintOptions().m_strProject, CString("Halle"));

    // Every value the file carries came back: writing again gives the same bytes.
    EXPECT_EQ(FileOf(loaded, 603, "again.tkf"), first);

    // The same through version 500, which carries less but must read back
    // what it wrote.
    const std::vector<BYTE> old = FileOf(doc, 500, "old.tkf");
    CTKDoc fromOld;
    fromOld.ReadFile(Path("old.tkf").c_str());
    EXPECT_EQ(fromOld.GetSystem().GetMemberCount(), a.GetMemberCount());
    // Version 500 carries less, so it is compared only with its own rewrite, not with the 603
    // bytes.
    EXPECT_EQ(FileOf(fromOld, 500, "old-again.tkf"), old);
}

// Lengths that the file holds in metres and the model as ratios of the
// member length, on members at the edges of the number range: one reaching
// x = 1e300, one whose ends lie 2e308 apart (no finite length) and one of
// length 0. Every value comes back, the file holds numbers only, and writing
// again gives the same bytes.
TEST_F(FrameTest, LengthsRelativeToFarReachingMembersSurviveSaveAndLoad)
{
    NoDatabase();
    CTKDoc doc;
    doc.OnNewDocument();
    CSystem& s = doc.GetSystem();
    s.AddMaterial(new CMaterial(&s, 1, "Nadelholz", "C24", "Eurocode", "EC5", 11e6, 0.69e6, 5e-6, 4.2));
    // The nodes form pairs: (0, 1e300), (1e308, −1e308) and (2, 2). The middle pair lies 2e308
    // apart, more than the largest double, which is about 1.8e308, so that member's length is
    // infinite.
    const double xs[] = {0.0, 1e300, 1e308, -1e308, 2.0, 2.0};
    for (int i = 0; i < 6; ++i)
        s.AddNode(new CNode(&s, i, "n", xs[i], 0.0));
    for (int i = 0; i < 3; ++i)
        s.AddMember(new CMember(&s, i, "m", s.GetNodeAt(2 * i), s.GetNodeAt(2 * i + 1), s.GetCrossSectionAt(0),
                                s.GetCrossSectionAt(0), s.GetMaterialAt(1), 1, 1.0, CdPoint(), CdPoint(), true,
                                false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(s.GetMemberAt(0)->GetLength(), 1e300);
    ASSERT_TRUE(std::isinf(s.GetMemberAt(1)->GetLength()));
    ASSERT_EQ(s.GetMemberAt(2)->GetLength(), 0.0);

    const double sls[] = {0.5, 0.75, 0.6};
    const double restraint[] = {0.25, 0.4, 0.3};
    CLoadCase& lc = *s.GetLCGroupAt(1)->GetLoadCasePtr(0);
    for (int i = 0; i < 3; ++i)
    {
        // The ratios are stored on the members and in the EC5 properties of load case 0. Restraint
        // is taken off the member so that the ratio itself is used.
        s.GetMemberAt(i)->GetDesignMPropObj().SetSlsRefLengthRatio(sls[i]);
        CEC5MProp& p = *lc.EnsureEC5MProp(i);
        p.SetRestraintFromMember(false);
        p.SetRestraintRatio(restraint[i]);
    }
    doc.CheckpointUndo(TRUE);
    const std::vector<BYTE> first = FileOf(doc, 603);
    // Writing twice gives the same bytes, so writing does not change the stored ratios.
    EXPECT_EQ(FileOf(doc, 603, "twice.tkf"), first);

    // The 1e300 member's lengths are in the file as metres.
    auto holds = [&first](double v) {
        // The eight bytes of `v` in the host's order, searched for anywhere in the file.
        const auto bits = std::bit_cast<std::array<BYTE, 8>>(v);
        return std::search(first.begin(), first.end(), bits.begin(), bits.end()) != first.end();
    };
    // For the 1e300 member the file holds metres: 0.5 × 1e300 and 0.25 × 1e300. For the infinite
    // and zero lengths, the ratios must still come back although no finite metre value could turn
    // into them.
    EXPECT_TRUE(holds(0.5 * 1e300));
    EXPECT_TRUE(holds(0.25 * 1e300));
    // No infinity and no not-a-number of either sign anywhere in the file.
    for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        for (const double v : {bad, -bad})
            EXPECT_FALSE(holds(v)) << v;

    CTKDoc loaded;
    loaded.ReadFile(Path("doc.tkf").c_str());
    const CSystem& b = loaded.GetSystem();
    ASSERT_EQ(b.GetMemberCount(), 3u);
    const CLoadCase& back = *b.GetLCGroupAt(1)->GetLoadCasePtr(0);
    for (int i = 0; i < 3; ++i)
    {
        // The ratios must equal the originals exactly, including for the members of infinite and
        // zero length.
        EXPECT_EQ(b.GetMemberAt(i)->GetDesignMPropObj().GetSlsRefLengthRatio(), sls[i]) << i;
        ASSERT_NE(back.GetEC5MPropObj(i), nullptr) << i;
        EXPECT_FALSE(back.GetEC5MPropObj(i)->IsRestraintFromMember()) << i;
        EXPECT_EQ(back.GetEC5MPropObj(i)->GetRestraintRatio(), restraint[i]) << i;
    }
    EXPECT_EQ(FileOf(loaded, 603, "again.tkf"), first);
}

// A timber joint keeps the sizes of its members' sections in cm. Sections
// whose height or width is a number in m but none in cm (the largest double,
// 1e307) must not make a save write inf: the joint holds the largest double,
// the file holds numbers only, in the current version and in version 500,
// and reopening gives the same sizes and the same bytes.
TEST_F(FrameTest, TimberJointOfSectionsTooLargeInCentimetresSavesNumbers)
{
    NoDatabase();
    const double largest = std::numeric_limits<double>::max();
    CTKDoc doc;
    doc.OnNewDocument();
    CSystem& s = doc.GetSystem();
    // Material index 1 is the one added here, after the new document's own material 0.
    s.AddMaterial(new CMaterial(&s, 1, "Holz: Nadel", "S10", "OeNORM", "B4100", 1e7, 5e5, 5e-6, 6.0));
    auto* tall = new CCrossSection(&s, 1, 0.0288, 3.11e-4, "Rechteck", "hoch", 8, 0.0);
    tall->SetH(largest);
    tall->SetB(0.08);
    s.AddCrossSection(tall);
    auto* wide = new CCrossSection(&s, 2, 0.0288, 3.11e-4, "Rechteck", "breit", 8, 0.0);
    wide->SetH(0.36);
    // The width is −1e307 m, which becomes −1e309 in cm and so lies beyond the double range.
    wide->SetB(-1e307);
    s.AddCrossSection(wide);
    for (int i = 0; i < 3; ++i)
        s.AddNode(new CNode(&s, i, "n", 4.0 * i, 0.0));
    for (int i = 0; i < 2; ++i)
        s.AddMember(new CMember(&s, i, "m", s.GetNodeAt(i), s.GetNodeAt(i + 1), s.GetCrossSectionAt(i + 1),
                                s.GetCrossSectionAt(i + 1), s.GetMaterialAt(1), 1, 1.0, CdPoint(), CdPoint(), true,
                                false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    s.AddTimberJoint(new CTimberJoint(&s, 0, 0, s.GetMemberAt(0), s.GetMemberAt(1)));
    const CTimberJointData& joint = *s.GetTimberJointAt(0)->GetJointData();
    // Worked sizes: 0.08 m gives 8 cm and 0.36 m gives 36 cm. The largest double times 100 and
    // −1e309 do not fit, so the joint holds the largest double with the sign kept.
    EXPECT_EQ(joint.GetHeight1(), largest);
    EXPECT_EQ(joint.GetWidth1(), 8.0);
    EXPECT_EQ(joint.GetHeight2(), 36.0);
    EXPECT_EQ(joint.GetWidth2(), -largest);
    doc.CheckpointUndo(TRUE);

    for (const WORD version : {WORD(603), WORD(500)})
    {
        SCOPED_TRACE(version);
        // Both versions write to "doc.tkf", so each pass rereads the file it has just written.
        const std::vector<BYTE> first = FileOf(doc, version);
        const auto holds = [&first](double v) {
            const auto bits = std::bit_cast<std::array<BYTE, 8>>(v);
            return std::search(first.begin(), first.end(), bits.begin(), bits.end()) != first.end();
        };
        for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
            for (const double v : {bad, -bad})
                EXPECT_FALSE(holds(v)) << v;
        // The clamped size must appear in the file as the largest double itself.
        EXPECT_TRUE(holds(largest));

        CTKDoc loaded;
        loaded.ReadFile(Path("doc.tkf").c_str());
        ASSERT_EQ(loaded.GetSystem().GetTimberJointCount(), 1u);
        const CTimberJointData& back = *loaded.GetSystem().GetTimberJointAt(0)->GetJointData();
        EXPECT_EQ(back.GetHeight1(), largest);
        EXPECT_EQ(back.GetWidth1(), 8.0);
        EXPECT_EQ(back.GetHeight2(), 36.0);
        EXPECT_EQ(back.GetWidth2(), -largest);
        EXPECT_EQ(FileOf(loaded, version, "again.tkf"), first);
    }
}

TEST_F(FrameTest, HugePartsNumberIsRefusedAndTheOpenDocumentStays)
{
    NoDatabase();
    CTKDoc source;
    source.OnNewDocument();
    BuildEverything(source);
    // Member 1 gets 777 parts, so its field can be found in the file as a byte pattern.
    source.GetSystem().GetMemberAt(1)->SetPartsNumber(777);
    source.CheckpointUndo(TRUE);
    const std::vector<BYTE> good = FileOf(source, 603);
    // Member 2's parts number (777) followed by its active flag.
    const std::vector<BYTE> field = {0x09, 0x03, 0x00, 0x00, 0x01};
    const auto at = std::search(good.begin(), good.end(), field.begin(), field.end());
    ASSERT_NE(at, good.end());
    // The pattern must occur exactly once, so the patch below changes that member's field and
    // nothing else.
    ASSERT_EQ(std::search(at + 1, good.end(), field.begin(), field.end()), good.end());

    // All three values lie outside the range of 1 to 1000 that the reader accepts for parts.
    for (const std::uint32_t parts : {1000001u, 2147483647u, 0u})
    {
        std::vector<BYTE> bad = good;
        const auto offset = at - good.begin();
        for (int i = 0; i < 4; ++i)
            bad[static_cast<size_t>(offset + i)] = static_cast<BYTE>(parts >> (8 * i));
        const std::string path = Path("huge.tkf");
        WriteBytes(path, bad);

        CTKDoc doc;
        doc.GetSystem().SetName("Offen");
        doc.CheckpointUndo(TRUE);
        const size_t messages = m_ui.GetMessages().size();
        EXPECT_FALSE(doc.OnOpenDocument(path.c_str())) << parts;
        // Exactly one message must appear for each refused open, naming both the file and the
        // record.
        ASSERT_EQ(m_ui.GetMessages().size(), messages + 1) << parts;
        const CString text = m_ui.GetMessages().back().text;
        EXPECT_NE(text.Find("huge.tkf"), -1) << text.GetString();
        EXPECT_NE(text.Find("Member 1"), -1) << text.GetString();
        EXPECT_EQ(doc.GetSystem().GetName(), CString("Offen"));
        // The open document keeps its name "Offen" and its zero members; nothing from the refused
        // file is kept.
        EXPECT_EQ(doc.GetSystem().GetMemberCount(), 0u);
    }
}

TEST_F(FrameTest, TruncatedAndDamagedFilesNeverCrashOrChangeTheDocument)
{
    NoDatabase();
    CTKDoc source;
    source.OnNewDocument();
    BuildEverything(source);
    source.CheckpointUndo(TRUE);
    const std::vector<BYTE> good = FileOf(source, 603);

    CTKDoc doc;
    const CString name = doc.GetSystem().GetName();
    auto expectUnchanged = [&](const char* what, size_t at) {
        EXPECT_EQ(doc.GetSystem().GetName(), name) << what << " " << at;
        // A fresh document has one material and two load-case groups. These, together with the
        // name, must survive every failed read.
        EXPECT_EQ(doc.GetSystem().GetMaterialCount(), 1u) << what << " " << at;
        EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), 2u) << what << " " << at;
    };

    const std::string path = Path("damaged.tkf");
    // The closing 0 of the optional blocks is never read: a file without it
    // is complete.
    // Every cut in the frame and header, then a fixed stride through the
    // records: the stride is prime so it lands on every field width.
    auto next = [](size_t i) { return i < 256 ? i + 1 : i + 7; };
    // The loop stops two bytes short of the full size, so it never tests the full file or the file
    // missing only its last byte.
    for (size_t length = 0; length + 1 < good.size(); length = next(length))
    {
        WriteBytes(path, std::vector<BYTE>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)));
        // Every shorter prefix must throw a CException rather than crash or load part of the file.
        EXPECT_THROW(doc.ReadFile(path.c_str()), CException) << "length " << length;
        expectUnchanged("length", length);
    }

    for (size_t at = 0; at < good.size(); at = next(at))
    {
        // Flipping one bit or all eight bits of each chosen byte. A read may succeed, since a
        // damaged value can still be a valid number, so only a thrown failure is checked.
        for (BYTE mask : {BYTE(0x01), BYTE(0xFF)})
        {
            std::vector<BYTE> bad = good;
            bad[at] ^= mask;
            WriteBytes(path, bad);
            CTKDoc victim;
            try
            {
                victim.ReadFile(path.c_str());
            }
            catch (const CException&)
            {
                // `victim` is fresh on each pass; after a failed read it must still have its two
                // load-case groups.
                EXPECT_EQ(victim.GetSystem().GetLCGroupCount(), 2u) << "byte " << at;
            }
        }
    }
}
