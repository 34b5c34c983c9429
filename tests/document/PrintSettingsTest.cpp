// The print options and their record: defaults and the user's header text,
// byte-exact records of both layouts written by hand from the format's
// tables, the place of every check box and number in the record, the
// reading rules, and the print settings file with its safe save and its
// refusal of damaged files.

#include "document/PrintOptions.h"
#include "document/PrintSettingsFile.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Bytes = std::vector<BYTE>;

// Hand-written record bytes.
struct RecordBuilder
{
    // Little-endian record bytes in the order the builder calls append them; the tests compare
    // whole records against this vector.
    Bytes bytes;
    // Appends one raw byte, as used for flags and for single characters that a plain string would
    // encode differently.
    RecordBuilder& Byte(BYTE b)
    {
        bytes.push_back(b);
        return *this;
    }
    RecordBuilder& Int(LONG v)
    {
        // Converting to DWORD first makes the shifts well defined for negative values, so -1
        // becomes FF FF FF FF and 500 becomes F4 01 00 00, lowest byte first.
        const auto u = static_cast<DWORD>(v);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(u >> (8 * i)));
        return *this;
    }
    // Four bytes per value, in list order.
    RecordBuilder& Ints(std::initializer_list<LONG> values)
    {
        for (LONG v : values)
            Int(v);
        return *this;
    }
    // One byte per flag; each int is narrowed to a byte, so only 0 and 1 are meant here.
    RecordBuilder& Bools(std::initializer_list<int> values)
    {
        for (int v : values)
            Byte(static_cast<BYTE>(v));
        return *this;
    }
    RecordBuilder& Str(const std::string& text) // ASCII texts below 255 bytes
    {
        // A single length byte precedes the characters, so "Kopf" takes 5 bytes; a text of 256
        // bytes or more would wrap the length byte.
        bytes.push_back(static_cast<BYTE>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

// Each test gets its own temporary folder and its own profile settings, so stored header texts and
// template paths do not carry over between tests or into the user's own settings.
class PrintSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "trabecon-print-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder; a null result
        // means no folder exists, so the test stops here.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // Profile settings of this test only.
        if (const char* old = std::getenv("TRABECON_CONFIG_DIR"))
            m_oldConfig = old, m_hadConfig = true;
        // The profile functions take their settings location from this variable; the old value is
        // remembered above so TearDown can put it back.
        setenv("TRABECON_CONFIG_DIR", (m_dir / "config").c_str(), 1);
    }
    void TearDown() override
    {
        // Restores or removes the variable before deleting the folder, so later tests do not point
        // at a vanished location.
        if (m_hadConfig)
            setenv("TRABECON_CONFIG_DIR", m_oldConfig.c_str(), 1);
        else
            unsetenv("TRABECON_CONFIG_DIR");
        fs::remove_all(m_dir);
    }

    // Scratch files for Store and Load live directly in the test folder, outside the files folder
    // that FileCount inspects.
    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    // The folder of the settings files, apart from the scratch files.
    std::string FileOf(const char* name) const
    {
        // Created on demand so FileCount has a folder to iterate even when a test saved only one
        // file.
        fs::create_directories(m_dir / "files");
        return (m_dir / "files" / name).string();
    }
    long FileCount() const
    {
        // Counts every entry in the files folder, including any temporary file a save left behind;
        // that is how the save tests detect leftovers.
        return static_cast<long>(std::distance(fs::directory_iterator(m_dir / "files"), fs::directory_iterator()));
    }

    static void WriteBytes(const std::string& path, const Bytes& bytes)
    {
        // Writes the exact bytes with no text translation; the temporary stream is flushed and
        // closed at the end of this statement.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Writes the options through the archive in the given version's layout and returns the file's
    // bytes; an unknown version yields an empty vector.
    Bytes Store(const CPrintOptions& options, int version)
    {
        const std::string path = PathOf("record.bin");
        {
            // The archive and the file are closed before the bytes are read back, so everything
            // the archive buffered is in the file.
            CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            StorePrintOptions(ar, options, version);
            ar.Close();
            file.Close();
        }
        return ReadBytes(path);
    }
    // Reads the record of `version` from `bytes`; returns the bytes left over.
    size_t Load(const Bytes& bytes, CPrintOptions& options, int version)
    {
        const std::string path = PathOf("input.bin");
        WriteBytes(path, bytes);
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        LoadPrintOptions(ar, options, version);
        // After the record, up to 64 further bytes are read; 0 means the loader consumed the input
        // exactly, 64 means at least 64 bytes were left.
        BYTE rest[64];
        return ar.Read(rest, sizeof rest);
    }

    // Options with every string and number distinct from its default.
    static CPrintOptions Sample()
    {
        // Starts from the defaults, which also pick up profile values such as the header text.
        CPrintOptions o;
        o.m_strProject = "Halle 3";
        o.m_strHeadText = "Kopf";
        o.m_strComponent = "Binder";
        o.m_strLanguage = "English";
        o.m_nMarginRight = 11;
        o.m_nMarginTop = 12;
        o.m_nMarginLeft = 23;
        o.m_nMarginBottom = 14;
        o.m_nPaging = 1;
        o.m_nFirstPage = 5;
        o.m_nDateTime = 1;
        o.m_nTextRange = 1;
        o.m_nGraphicRange = 2;
        o.m_nDiagramLayout = 1;
        o.m_nScaleModeN = 2;
        o.m_nScaleModeQ = 1;
        o.m_nScaleModeM = 2;
        o.m_nScaleModeLength = 1;
        o.m_nScaleModeDeform = 2;
        o.m_nScaleN = 201;
        o.m_nScaleQ = 202;
        o.m_nScaleM = 203;
        o.m_nScaleLength = 204;
        o.m_nScaleDeform = 205;
        o.m_nScaleAsl = 206;
        o.m_nScaleAsw = 207;
        o.m_nLCStabModes = 3;
        o.m_nLCDynModes = 4;
        // One load case selected, group 0, index 1; its name contains a non-ASCII letter to
        // exercise the record's single-byte text.
        o.m_listLC.AddTail({"Ständig / Eigengewicht", 0, 1, true});
        o.m_listLCG.AddTail({"G", 2, true});
        // Two superposition groups with indexes 0 and 1 show that list order and indexes survive
        // the record.
        o.m_listSP.AddTail({"ULS", 0, true});
        o.m_listSP.AddTail({"SLS", 1, true});
        return o;
    }

    fs::path m_dir;
    std::string m_oldConfig;
    bool m_hadConfig = false;
};

// The record of Sample() in the layout of versions 500 and 600 to 603, field
// by field from the format's table.
Bytes SampleRecord500()
{
    // The offsets used by later tests are sums of these field sizes, e.g. the three strings take 8
    // + 5 + 7 = 20 bytes, so the margins start at 20 and the language ends at 56.
    RecordBuilder r;
    r.Str("Halle 3").Str("Kopf").Str("Binder");                  // 1-3
    r.Ints({11, 12, 23, 14});                                     // 4 margins right, top, left, bottom
    r.Int(1).Int(5).Int(1);                                       // 5 paging, 6 first page, 7 date and time
    r.Str("English");                                             // 8
    r.Bools({1, 1, 0, 0, 1, 1, 1});                               // 9 structure page
    // Text range 1, graphic range 2, diagram layout 1, then the modes of N, Q, M, length and
    // deform as set in Sample(), four bytes each from offset 63 to 95.
    r.Ints({1, 2, 1, 2, 1, 2, 1, 2});                             // 10 ranges and scale modes N, Q, M, L, deform
    // Asl and Asw at offsets 95 and 99; the reader takes these values from field 12 instead, see
    // the reinforcement test.
    r.Ints({206, 207});                                           // 11 reinforcement scales
    r.Ints({201, 202, 203, 204, 205, 206, 207});                  // 12 defined scales
    // Theory bits for load cases: 1 is bit 0 alone, first order without either second order;
    // offset 131.
    r.Int(1);                                                     // 13 first order only
    // 28 load-case flags from offset 135, in the order of lcFlags in the placement test.
    r.Bools({1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0,            // 14 load-case data … dynamics text
             1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0});          //    graphic results … dynamics diagram
    // Counts 3 and 4 from Sample() at offsets 163 and 167.
    r.Ints({3, 4});                                               // 15 stability and dynamics counts
    r.Int(1);                                                     // 16 first order only
    // 33 superposition flags from offset 175, in the order of spFlags, ending at 208 where the
    // lists start.
    r.Bools({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1,  // 17 rule … design short
             1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0});    //    graphic results … design results
    // 18 load cases: "Ständig" in Windows-1252 (ä = 0xE4)
    r.Int(1).Byte(22);
    // The name is built byte by byte so that the ä is the single byte 0xE4 whatever encoding this
    // source file uses; list count 1 and name length 22 precede it.
    for (char c : std::string("St"))
        r.Byte(static_cast<BYTE>(c));
    r.Byte(0xE4);
    for (char c : std::string("ndig / Eigengewicht"))
        r.Byte(static_cast<BYTE>(c));
    // Group index 0, load case index 1, selected.
    r.Int(0).Int(1).Byte(1);
    // A load-case group entry has one index, unlike a load case with two.
    r.Int(1).Str("G").Int(2).Byte(1);                             // 19 load-case groups
    // Superposition entries likewise: name, index, selected flag, in list order.
    r.Int(2).Str("ULS").Int(0).Byte(1).Str("SLS").Int(1).Byte(1); // 20 superposition groups
    return r.bytes;
}

// The same options in the layout of versions 401 to 403.
Bytes SampleRecord403()
{
    // The old layout has no language, no date and time, no reinforcement scales and no dynamics
    // fields; it starts the same with the three strings.
    RecordBuilder r;
    r.Str("Halle 3").Str("Kopf").Str("Binder");
    r.Ints({11, 12, 23, 14, 1, 5});                 // margins, paging, first page
    r.Bools({1, 1, 0, 0, 1, 1, 1});                 // structure page
    r.Ints({1, 2, 1, 2, 1, 2, 1, 2});               // ranges and scale modes
    r.Ints({201, 202, 203, 204, 205});              // five defined scales
    // A code, not bits: 0 stands for first order only, as the code table in the theory test shows.
    r.Int(0);                                       // first order only
    r.Bools({1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, // load-case data … stability text
             1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}); // graphic results … stability diagram
    // Only the stability count; a dynamics count has no place in this layout.
    r.Int(3);                                       // stability count
    // The superposition rule flag is written alone here, ahead of the theories, instead of first
    // among the flags.
    r.Byte(1);                                      // superposition rule
    // Bit 0 set: first order, no linearised second order.
    r.Int(1);                                       // superposition theories as bits
    r.Bools({0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, // 31 flags without the reserved one
             1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0});
    // The test using this record clears the Sample() lists, so the three counts are zero.
    r.Int(0).Int(0).Int(0);                         // three empty lists
    return r.bytes;
}

} // namespace

TEST_F(PrintSettingsTest, DefaultsFollowTheTableAndTheUsersSettings)
{
    // Built with no profile values in this test's fresh settings folder, so every member shows its
    // compiled default.
    CPrintOptions plain;
    EXPECT_EQ(plain.m_strLanguage, CString()); // no application language set
    EXPECT_EQ(plain.m_strHeadText, CString());
    EXPECT_EQ(plain.m_nMarginLeft, 20);
    EXPECT_EQ(plain.m_nMarginRight, 10);
    EXPECT_EQ(plain.m_nFirstPage, 1);
    EXPECT_EQ(plain.m_nScaleModeAsl, 1);
    EXPECT_EQ(plain.m_nScaleModeAsw, 1);
    EXPECT_EQ(plain.m_nScaleN, 100);
    EXPECT_EQ(plain.m_nLCStabModes, 1);
    EXPECT_TRUE(plain.m_listLC.IsEmpty() && plain.m_listLCG.IsEmpty() && plain.m_listSP.IsEmpty());

    // The language default comes from the application's Settings key and the header text from
    // kHeadTextKey; both are read when a CPrintOptions is constructed.
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\Kelvaro\\Trabecon\\Settings", "Language",
                                      "English"),
              ERROR_SUCCESS);
    // Line breaks and the non-ASCII letter are expected back exactly as stored.
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, CPrintOptions::kHeadTextKey, "HeadText",
                                      "Ing. Büro\r\nWien"),
              ERROR_SUCCESS);
    CPrintOptions set;
    EXPECT_EQ(set.m_strLanguage, CString("English"));
    EXPECT_EQ(set.m_strHeadText, CString("Ing. Büro\r\nWien"));
}

TEST_F(PrintSettingsTest, HeaderTextIsTakenOnlyAsAStringThatFitsItsBuffer)
{
    const char* key = CPrintOptions::kHeadTextKey;
    struct Case
    {
        const char* what;
        std::string text;
        DWORD type; // REG_SZ, REG_EXPAND_SZ or REG_DWORD
        bool taken;
    };
    // Each case overwrites the same value, so the outcome depends only on that case; a refused
    // value leaves the header text empty rather than cut short.
    const Case cases[] = {
        {"empty text", "", REG_SZ, true},
        {"999 characters fit with the terminating zero", std::string(999, 'x'), REG_SZ, true},
        {"1000 characters do not", std::string(1000, 'x'), REG_SZ, false},
        {"an expandable text is taken as it stands", "%USER%", REG_EXPAND_SZ, true},
        {"a number is no text", "", REG_DWORD, false},
    };
    for (const Case& c : cases)
    {
        CProfileKey k;
        ASSERT_EQ(k.Create(ProfileHive::User, key), ERROR_SUCCESS);
        // The number case writes a DWORD under the same name, so a value of the wrong type is
        // tested, not a missing one.
        if (c.type == REG_DWORD)
            ASSERT_EQ(k.SetDWORDValue("HeadText", 7), ERROR_SUCCESS);
        else
            ASSERT_EQ(k.SetStringValue("HeadText", c.text.c_str(), c.type), ERROR_SUCCESS);
        CPrintOptions o;
        // Comparing as std::string lets a mismatch print both texts next to the case description.
        EXPECT_EQ(std::string(static_cast<const char*>(o.m_strHeadText)), c.taken ? c.text : std::string())
            << c.what;
    }
}

TEST_F(PrintSettingsTest, RecordOfVersion500IsWrittenAndReadByteForByte)
{
    const Bytes expected = SampleRecord500();
    // Versions 500 and 600 to 603 share the layout, so all five must give the same bytes.
    for (int version : {500, 600, 601, 602, 603})
        EXPECT_EQ(Store(Sample(), version), expected) << version;

    CPrintOptions read; // defaults, then the record
    // A header text set before loading shows that the loaded record does not overwrite it.
    read.m_strHeadText = "mine";
    // 0 left over: the reader consumed exactly the record's bytes.
    EXPECT_EQ(Load(expected, read, 603), 0u);
    EXPECT_EQ(read.m_strHeadText, CString("mine")); // the record's header text is discarded
    // Putting "Kopf" back makes the rewritten record comparable, since the header text written
    // comes from the options and not from the record that was read.
    read.m_strHeadText = "Kopf";
    EXPECT_EQ(Store(read, 500), expected);
    ASSERT_EQ(read.m_listLC.GetCount(), 1);
    EXPECT_EQ(read.m_listLC.GetHead().strName, CString("Ständig / Eigengewicht"));
    EXPECT_EQ(read.m_listSP.GetTail().strName, CString("SLS"));
    EXPECT_EQ(read.m_listSP.GetTail().nIndex, 1);
}

TEST_F(PrintSettingsTest, RecordOfVersions401To403IsWrittenAndReadByteForByte)
{
    const Bytes expected = SampleRecord403();
    CPrintOptions sample = Sample();
    // The expected old record has three empty lists, so the sample drops its lists to match.
    sample.m_listLC.RemoveAll();
    sample.m_listLCG.RemoveAll();
    sample.m_listSP.RemoveAll();
    for (int version : {401, 402, 403})
        EXPECT_EQ(Store(sample, version), expected) << version;

    CPrintOptions read;
    read.m_strHeadText = "Kopf";
    // Language, date and time, dynamics count and Asl have no place in this layout, so after
    // loading they keep their prior values or defaults.
    read.m_strLanguage = "Chinese";
    read.m_listLC.AddTail({"old", 0, 0, true});
    EXPECT_EQ(Load(expected, read, 403), 0u);
    // Not in this layout: kept.
    EXPECT_EQ(read.m_strLanguage, CString("Chinese"));
    EXPECT_EQ(read.m_nDateTime, 0);
    EXPECT_EQ(read.m_nLCDynModes, 1);
    EXPECT_EQ(read.m_nScaleAsl, 100);
    // The lists are cleared even though the record's counts are zero and nothing replaces them.
    EXPECT_TRUE(read.m_listLC.IsEmpty()); // lists are emptied before reading
    // Writing back in the same layout reproduces the record, so every field this layout holds was
    // read into its own member.
    EXPECT_EQ(Store(read, 403), expected);
}

TEST_F(PrintSettingsTest, EveryOptionHasItsOwnPlaceInTheRecord)
{
    // Offsets in the record of Sample() (SampleRecord500): the three strings
    // take 8 + 5 + 7 bytes, the language 8.
    struct Field
    {
        const char* name;
        BOOL CPrintOptions::*flag;
        int CPrintOptions::*number;
        size_t offset;
    };
    // Numbers sit at four-byte offsets; flags at single-byte offsets computed below from the block
    // starts.
    std::vector<Field> fields = {
        {"margin right", nullptr, &CPrintOptions::m_nMarginRight, 20},
        {"margin top", nullptr, &CPrintOptions::m_nMarginTop, 24},
        {"margin left", nullptr, &CPrintOptions::m_nMarginLeft, 28},
        {"margin bottom", nullptr, &CPrintOptions::m_nMarginBottom, 32},
        {"paging", nullptr, &CPrintOptions::m_nPaging, 36},
        {"first page", nullptr, &CPrintOptions::m_nFirstPage, 40},
        {"date and time", nullptr, &CPrintOptions::m_nDateTime, 44},
        {"text range", nullptr, &CPrintOptions::m_nTextRange, 63},
        {"graphic range", nullptr, &CPrintOptions::m_nGraphicRange, 67},
        {"diagram layout", nullptr, &CPrintOptions::m_nDiagramLayout, 71},
        {"scale mode N", nullptr, &CPrintOptions::m_nScaleModeN, 75},
        {"scale mode Q", nullptr, &CPrintOptions::m_nScaleModeQ, 79},
        {"scale mode M", nullptr, &CPrintOptions::m_nScaleModeM, 83},
        {"scale mode length", nullptr, &CPrintOptions::m_nScaleModeLength, 87},
        {"scale mode deform", nullptr, &CPrintOptions::m_nScaleModeDeform, 91},
        {"scale N", nullptr, &CPrintOptions::m_nScaleN, 103},
        {"scale Q", nullptr, &CPrintOptions::m_nScaleQ, 107},
        {"scale M", nullptr, &CPrintOptions::m_nScaleM, 111},
        {"scale length", nullptr, &CPrintOptions::m_nScaleLength, 115},
        {"scale deform", nullptr, &CPrintOptions::m_nScaleDeform, 119},
        {"stability modes", nullptr, &CPrintOptions::m_nLCStabModes, 163},
        {"dynamics modes", nullptr, &CPrintOptions::m_nLCDynModes, 167},
    };
    // Starts of the structure, load-case and superposition flag blocks: 56 after the language, 135
    // after field 13, 175 after field 16.
    const size_t sys = 56, lc = 135, sp = 175;
    BOOL CPrintOptions::*const sysFlags[] = {
        &CPrintOptions::m_bSysData,          &CPrintOptions::m_bSysSketch,  &CPrintOptions::m_bSysNodeNumbers,
        &CPrintOptions::m_bSysMemberNumbers, &CPrintOptions::m_bSysSectionValues, &CPrintOptions::m_bSysRefLine,
        &CPrintOptions::m_bSysMemberLengths};
    BOOL CPrintOptions::*const lcFlags[] = {
        &CPrintOptions::m_bLCData,         &CPrintOptions::m_bLCMemberResults,  &CPrintOptions::m_bLCForces,
        &CPrintOptions::m_bLCDeformations, &CPrintOptions::m_bLCAllPoints,      &CPrintOptions::m_bLCMinMaxOnly,
        &CPrintOptions::m_bLCNodeValuesOnly, &CPrintOptions::m_bLCReactions,    &CPrintOptions::m_bLCNodeDisplacements,
        &CPrintOptions::m_bLCDesign,       &CPrintOptions::m_bLCDesignLong,     &CPrintOptions::m_bLCDesignShort,
        &CPrintOptions::m_bLCStabText,     &CPrintOptions::m_bLCDynText,        &CPrintOptions::m_bLCGraphic,
        &CPrintOptions::m_bLCGrLoads,      &CPrintOptions::m_bLCGrDeflection,   &CPrintOptions::m_bLCGrN,
        &CPrintOptions::m_bLCGrQ,          &CPrintOptions::m_bLCGrM,            &CPrintOptions::m_bLCGrNumbers,
        &CPrintOptions::m_bLCGrRefLine,    &CPrintOptions::m_bLCGrNodeLabels,   &CPrintOptions::m_bLCGrMinMaxLabels,
        &CPrintOptions::m_bLCGrReactions,  &CPrintOptions::m_bLCGrDesign,       &CPrintOptions::m_bLCStabGraphic,
        &CPrintOptions::m_bLCDynGraphic};
    BOOL CPrintOptions::*const spFlags[] = {
        &CPrintOptions::m_bSPRule,         &CPrintOptions::m_bSPMemberResults,  &CPrintOptions::m_bSPLeadN,
        &CPrintOptions::m_bSPLeadQ,        &CPrintOptions::m_bSPReserved,       &CPrintOptions::m_bSPLeadM,
        &CPrintOptions::m_bSPLeadU,        &CPrintOptions::m_bSPLeadW,          &CPrintOptions::m_bSPLeadPhi,
        &CPrintOptions::m_bSPAllPoints,    &CPrintOptions::m_bSPMinMaxOnly,     &CPrintOptions::m_bSPNodeValuesOnly,
        &CPrintOptions::m_bSPReactions,    &CPrintOptions::m_bSPNodeDisplacements, &CPrintOptions::m_bSPDesign,
        &CPrintOptions::m_bSPDesignLong,   &CPrintOptions::m_bSPDesignShort,    &CPrintOptions::m_bSPGraphic,
        &CPrintOptions::m_bSPGrN,          &CPrintOptions::m_bSPGrNQ,           &CPrintOptions::m_bSPGrNM,
        &CPrintOptions::m_bSPGrQ,          &CPrintOptions::m_bSPGrQM,           &CPrintOptions::m_bSPGrQN,
        &CPrintOptions::m_bSPGrM,          &CPrintOptions::m_bSPGrMN,           &CPrintOptions::m_bSPGrMQ,
        &CPrintOptions::m_bSPGrReactH,     &CPrintOptions::m_bSPGrReactV,       &CPrintOptions::m_bSPGrReactM,
        &CPrintOptions::m_bSPGrDeformW,    &CPrintOptions::m_bSPGrMinMaxLabels, &CPrintOptions::m_bSPGrDesign};
    // The offsets lc + 28 = 163 and sp + 33 = 208 must meet the next fields, so these counts are
    // fixed.
    static_assert(std::size(lcFlags) == 28 && std::size(spFlags) == 33);
    for (size_t i = 0; i < std::size(sysFlags); ++i)
        fields.push_back({"structure flag", sysFlags[i], nullptr, sys + i});
    for (size_t i = 0; i < std::size(lcFlags); ++i)
        fields.push_back({"load-case flag", lcFlags[i], nullptr, lc + i});
    for (size_t i = 0; i < std::size(spFlags); ++i)
        fields.push_back({"group flag", spFlags[i], nullptr, sp + i});

    const CPrintOptions base = Sample();
    const Bytes baseBytes = Store(base, 500);
    for (const Field& f : fields)
    {
        // Each field is changed alone from the same base, so any other byte that differs points to
        // a shared or misplaced slot.
        CPrintOptions changed = base;
        if (f.flag)
            changed.*f.flag = !(base.*f.flag);
        else
            changed.*f.number = base.*f.number + 1000;
        const Bytes bytes = Store(changed, 500);
        // Same size: a change of value must not change the record's length.
        ASSERT_EQ(bytes.size(), baseBytes.size()) << f.name;
        for (size_t k = 0; k < bytes.size(); ++k)
        {
            // A number's low byte holds the change of 1000 (0x3E8) together
            // with its neighbour; a flag is one byte.
            const bool inField = f.flag ? k == f.offset : (k >= f.offset && k < f.offset + 4);
            if (!inField)
            {
                EXPECT_EQ(bytes[k], baseBytes[k]) << f.name << " " << f.offset << " touches byte " << k;
            }
        }
        // The change must reach the record at all, not only keep away from other bytes.
        EXPECT_NE(bytes, baseBytes) << f.name;
        // And it comes back.
        CPrintOptions read;
        // Reading back into defaults checks that the reader takes the value from the same slot the
        // writer used.
        Load(bytes, read, 500);
        if (f.flag)
            EXPECT_EQ(read.*f.flag, changed.*f.flag) << f.name << " " << f.offset;
        else
            EXPECT_EQ(read.*f.number, changed.*f.number) << f.name;
    }
}

TEST_F(PrintSettingsTest, TheoryCodesAndBitsFollowTheReadingRules)
{
    // Version 500: each bit sets or clears its option.
    Bytes bytes = SampleRecord500();
    // Field 13 follows the seven scales of field 12 at 103 + 28 = 131; field 16 follows the flags
    // and the two counts at 163 + 8 = 171.
    const size_t lcTheories = 131, spTheories = 171; // fields 13 and 16
    // All eight combinations of the three load-case bits; superposition uses only its two bits, so
    // bits & 3.
    for (LONG bits = 0; bits < 8; ++bits)
    {
        // Only the low byte is written; the other three bytes of the field stay zero as in the
        // sample.
        bytes[lcTheories] = static_cast<BYTE>(bits);
        bytes[spTheories] = static_cast<BYTE>(bits & 3);
        CPrintOptions o;
        Load(bytes, o, 500);
        EXPECT_EQ(o.m_bLCFirstOrder, (bits & 1) ? 1 : 0);
        EXPECT_EQ(o.m_bLCSecondOrder, (bits & 2) ? 1 : 0);
        EXPECT_EQ(o.m_bLCSecondOrderLin, (bits & 4) ? 1 : 0);
        EXPECT_EQ(o.m_bSPFirstOrder, (bits & 1) ? 1 : 0);
        EXPECT_EQ(o.m_bSPSecondOrderLin, (bits & 2) ? 1 : 0);
    }

    // Versions 401 to 403: codes; linearised second order kept unless "neither".
    struct Case
    {
        LONG code;
        BOOL first, second, lin;
    };
    // Code, then expected first order, second order and linearised second order; codes outside 0
    // to 2 mean neither and set linearised second order.
    const Case lcCases[] = {{0, 1, 0, 1}, {1, 0, 1, 1}, {2, 1, 1, 1}, {-1, 0, 0, 1}, {7, 0, 0, 1}};
    // Old offsets: 20 + 24 + 7 + 32 + 20 = 103 for the load-case code, and 103 + 4 + 26 + 4 + 1 =
    // 138 for the superposition bits.
    const size_t oldLc = 103, oldSp = 138;
    Bytes old = SampleRecord403();
    for (const Case& c : lcCases)
    {
        RecordBuilder code;
        code.Int(c.code);
        // Replaces the four bytes of the code with the case's value in little-endian order, e.g.
        // -1 as FF FF FF FF.
        std::copy(code.bytes.begin(), code.bytes.end(), old.begin() + static_cast<long>(oldLc));
        // Both starting values of the linearised flag show whether the code leaves it alone.
        for (BOOL lin : {0, 1})
        {
            CPrintOptions o;
            o.m_bLCSecondOrderLin = lin;
            Load(old, o, 402);
            EXPECT_EQ(o.m_bLCFirstOrder, c.first) << c.code;
            EXPECT_EQ(o.m_bLCSecondOrder, c.second) << c.code;
            // For codes 0, 1 and 2 the flag keeps its starting value; for -1 and 7 it ends as 1
            // either way.
            EXPECT_EQ(o.m_bLCSecondOrderLin, (c.code >= 0 && c.code <= 2) ? lin : 1) << c.code;
        }
    }
    // Codes 0 and 1 both give first order only, 2 gives linearised second order only, and 3 gives
    // both.
    const Case spCases[] = {{0, 1, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {3, 1, 1, 0}};
    for (const Case& c : spCases)
    {
        // The low byte suffices since the codes fit in it and the other three bytes are zero in
        // the sample.
        old[oldSp] = static_cast<BYTE>(c.code);
        CPrintOptions o;
        Load(old, o, 403);
        EXPECT_EQ(o.m_bSPFirstOrder, c.first) << c.code;
        EXPECT_EQ(o.m_bSPSecondOrderLin, c.second) << c.code;
    }
    // The writer of the old layout: "neither" is the code -1.
    CPrintOptions neither = Sample();
    neither.m_bLCFirstOrder = 0;
    neither.m_bLCSecondOrder = 0;
    const Bytes written = Store(neither, 403);
    EXPECT_EQ(Bytes(written.begin() + oldLc, written.begin() + oldLc + 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    CPrintOptions back;
    Load(written, back, 403);
    EXPECT_EQ(back.m_bLCFirstOrder, 0);
    EXPECT_EQ(back.m_bLCSecondOrder, 0);
    // Reading -1 back gives neither order and sets linearised second order, as in the code table
    // above.
    EXPECT_EQ(back.m_bLCSecondOrderLin, 1);
}

TEST_F(PrintSettingsTest, ReinforcementScalesComeFromTheSecondPairAndTheirModesAreNeverStored)
{
    Bytes bytes = SampleRecord500();
    // The low byte of a little-endian 206 sits at the field's start, offset 95, so changing one
    // byte changes the value.
    bytes[95] = 1; // field 11: Asl 206 -> 1, overwritten by field 12
    CPrintOptions o;
    // Modes set to non-default values are expected unchanged after loading, so the reader must not
    // touch them.
    o.m_nScaleModeAsl = 2;
    o.m_nScaleModeAsw = 0;
    Load(bytes, o, 600);
    EXPECT_EQ(o.m_nScaleAsl, 206);
    EXPECT_EQ(o.m_nScaleModeAsl, 2);
    EXPECT_EQ(o.m_nScaleModeAsw, 0);
}

TEST_F(PrintSettingsTest, OtherVersionsWriteAndReadNothing)
{
    // Versions just outside 401 to 403, 500 and 600 to 603, plus 0 and 700.
    for (int version : {0, 400, 404, 499, 501, 599, 604, 700})
    {
        // An unknown version writes no bytes at all.
        EXPECT_TRUE(Store(Sample(), version).empty()) << version;
        CPrintOptions o;
        // A copy taken before loading; comparing records shows that no field changed.
        const CPrintOptions before = o;
        // The record is longer than 64 bytes, so 64 left over means the reader took nothing.
        EXPECT_EQ(Load(SampleRecord500(), o, version), 64u) << version; // nothing consumed
        EXPECT_EQ(Store(o, 500), Store(before, 500));
        EXPECT_FALSE(IsPrintOptionsVersion(version));
    }
}

TEST_F(PrintSettingsTest, SettingsFileIsTheWord500AndTheRecord)
{
    const std::string path = FileOf("print.tkp");
    SavePrintSettingsFile(path.c_str(), Sample());
    // The file starts with the version 500 as a two-byte little-endian word, 0xF4 0x01, followed
    // by the version-500 record.
    Bytes expected = {0xF4, 0x01};
    const Bytes record = SampleRecord500();
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(ReadBytes(path), expected);

    CPrintOptions other;
    // Set so that storing the loaded options reproduces the record, since the file's header text
    // is not taken.
    other.m_strHeadText = "Kopf";
    ASSERT_TRUE(LoadPrintSettingsFile(path.c_str(), other));
    EXPECT_EQ(Store(other, 500), record);
    // Saving again replaces the file and leaves no temporary file behind.
    other.m_nFirstPage = 9;
    // A second save over an existing file.
    SavePrintSettingsFile(path.c_str(), other);
    // Only print.tkp remains in the files folder, so the temporary file was renamed or removed.
    EXPECT_EQ(FileCount(), 1);
    // Offset 2 skips the version word; 40 is the first page in the record, and 9 fits its low
    // byte.
    EXPECT_EQ(ReadBytes(path)[2 + 40], 9); // field 6, first page
}

TEST_F(PrintSettingsTest, SettingsFileKeepsLinksAndPermissionsAndRefusesReadOnlyFiles)
{
    const std::string real = FileOf("real.tkp");
    SavePrintSettingsFile(real.c_str(), CPrintOptions());
    // Owner-only permissions, checked below to show that the save carried them over to the
    // rewritten file.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    const std::string link = FileOf("link.tkp");
    fs::create_symlink(real, link);
    CPrintOptions changed = Sample();
    changed.m_nFirstPage = 7;
    // Saving through the link must write the link's target and leave the link as a link.
    SavePrintSettingsFile(link.c_str(), changed);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(real)[2 + 40], 7);

    // The target is now read-only; the save must throw and leave the old content.
    fs::permissions(real, fs::perms::owner_read);
    changed.m_nFirstPage = 8;
    EXPECT_THROW(SavePrintSettingsFile(link.c_str(), changed), CFileException);
    EXPECT_EQ(ReadBytes(real)[2 + 40], 7);
    // The real file and the link, and no temporary file.
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(PrintSettingsTest, SettingsFileOfAnOlderVersionIsReadInItsLayout)
{
    const std::string path = PathOf("old.tkp");
    // The version word 403 selects the old layout for the record that follows.
    Bytes bytes = {0x93, 0x01}; // 403
    const Bytes record = SampleRecord403();
    bytes.insert(bytes.end(), record.begin(), record.end());
    WriteBytes(path, bytes);
    CPrintOptions o;
    ASSERT_TRUE(LoadPrintSettingsFile(path.c_str(), o));
    // 205 and 3 differ from the defaults and come from the old record, so they show it was read.
    EXPECT_EQ(o.m_nScaleDeform, 205);
    EXPECT_EQ(o.m_nLCStabModes, 3);
}

TEST_F(PrintSettingsTest, SettingsFileOfAnUnknownVersionLoadsNothing)
{
    const std::string path = PathOf("future.tkp");
    // 604 is not a known version, so the loader returns false and reads nothing.
    Bytes bytes = {0x5C, 0x02}; // 604
    const Bytes record = SampleRecord500();
    bytes.insert(bytes.end(), record.begin(), record.end());
    WriteBytes(path, bytes);
    CPrintOptions o;
    const Bytes before = Store(o, 500);
    EXPECT_FALSE(LoadPrintSettingsFile(path.c_str(), o));
    EXPECT_EQ(Store(o, 500), before);
}

TEST_F(PrintSettingsTest, DamagedSettingsFileFailsAndChangesNothing)
{
    const std::string path = PathOf("damaged.tkp");
    Bytes whole = {0xF4, 0x01};
    const Bytes record = SampleRecord500();
    whole.insert(whole.end(), record.begin(), record.end());

    CPrintOptions o;
    // A list entry that must survive every failed load, although a successful load clears the
    // lists before reading.
    o.m_listLC.AddTail({"kept", 0, 0, true});
    const Bytes before = Store(o, 500);
    // Every truncation from an empty file up to one byte short, including a cut inside the version
    // word, must throw and leave the options unchanged.
    for (size_t length = 0; length < whole.size(); ++length)
    {
        WriteBytes(path, Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
        EXPECT_THROW(LoadPrintSettingsFile(path.c_str(), o), CArchiveException) << length;
        ASSERT_EQ(Store(o, 500), before) << length;
    }
    // Absurd list counts are refused before anything is read into the list.
    const size_t lcCount = whole.size() - record.size() + 208;
    // A negative count, the largest LONG and a large count, each with too few bytes behind it,
    // must throw.
    for (LONG count : {-1, 0x7FFFFFFF, 100000})
    {
        Bytes bad = whole;
        RecordBuilder c;
        c.Int(count);
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<long>(lcCount));
        WriteBytes(path, bad);
        EXPECT_THROW(LoadPrintSettingsFile(path.c_str(), o), CArchiveException) << count;
        EXPECT_EQ(Store(o, 500), before);
    }
    // Flipped bits never crash the reader: it reads or fails cleanly.
    for (size_t k = 2; k < whole.size(); k += 3)
    {
        Bytes flipped = whole;
        flipped[k] ^= 0x80;
        WriteBytes(path, flipped);
        CPrintOptions target;
        try
        {
            LoadPrintSettingsFile(path.c_str(), target);
        }
        catch (const CArchiveException&)
        {
        }
    }
    // A missing file is reported as CFileException, not as a damaged archive.
    EXPECT_THROW(LoadPrintSettingsFile(PathOf("missing.tkp").c_str(), o), CFileException);
}

TEST_F(PrintSettingsTest, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    // The target is a folder: the final rename fails after the record was
    // written to the temporary file.
    const std::string folder = FileOf("taken");
    fs::create_directory(folder);
    // A file inside the folder shows that the folder's contents survive the failed rename.
    WriteBytes(folder + "/inside", {1, 2, 3});
    EXPECT_THROW(SavePrintSettingsFile(folder.c_str(), Sample()), CFileException);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ReadBytes(folder + "/inside"), (Bytes{1, 2, 3}));
    // Only the folder remains, so the temporary file was removed after the rename failed.
    EXPECT_EQ(FileCount(), 1);

    // A path whose folder does not exist and an empty path both fail with CFileException.
    EXPECT_THROW(SavePrintSettingsFile(PathOf("no/such/folder/print.tkp").c_str(), Sample()), CFileException);
    EXPECT_THROW(SavePrintSettingsFile("", Sample()), CFileException);
}
