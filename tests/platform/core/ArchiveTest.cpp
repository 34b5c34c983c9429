/*
 * Tests CArchive over a CFile in a fresh temporary directory for each test; SetUp creates the
 * directory and TearDown removes it. Store runs writes through a storing archive and returns the
 * file's bytes. Load puts given bytes into the file and runs reads through a loading archive.
 * Helpers such as Bytes and WideForm build the expected bytes without the archive. Together they
 * fix the on-disk format byte by byte: little-endian scalars, length-prefixed strings in
 * Windows-1252 or a tagged UTF-16 form, and the exceptions raised for truncated data, the wrong
 * direction and a failing file.
 */
#include "platform/core/Archive.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Each int is truncated to one char, so values 0…255 give exactly that byte. For example,
// Bytes({0xFF, 0xFE}) is the two bytes FF FE.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// n letters a…z repeated: a text of known byte length in every code page.
std::string Letters(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + i % 26);
    return s;
}

// UTF-8 of characters of the basic plane, encoded here by hand.
std::string Utf16Text(const std::u16string& units)
{
    std::string s;
    for (char16_t u : units)
    {
        // Writes one, two or three bytes depending on the unit's value. For example, U+03A9 gives
        // 0xC0 | 0x0E and 0x80 | 0x29, that is CE A9.
        if (u < 0x80)
            s += static_cast<char>(u);
        else if (u < 0x800)
            s += Bytes({0xC0 | u >> 6, 0x80 | (u & 0x3F)});
        else
            s += Bytes({0xE0 | u >> 12, 0x80 | ((u >> 6) & 0x3F), 0x80 | (u & 0x3F)});
    }
    return s;
}

std::string Utf16Bytes(const std::u16string& units)
{
    std::string s;
    // Low byte first, so U+03A9 becomes A9 03.
    for (char16_t u : units)
        s += Bytes({u & 0xFF, u >> 8});
    return s;
}

// The tagged wide form as the framework writes it, built independently of
// the archive: tag, then the length in UTF-16 units, then UTF-16LE.
std::string WideForm(const std::u16string& units)
{
    std::string s = Bytes({0xFF, 0xFE, 0xFF});
    const size_t n = units.size();
    // The length uses the narrow form's escapes. Below 255 it is one byte; below 0xFFFE it is 0xFF
    // then a WORD; otherwise it is 0xFF, WORD 0xFFFF, then a DWORD. For example, 300 units give FF
    // 2C 01.
    if (n < 255)
        s += Bytes({static_cast<int>(n)});
    else if (n < 0xFFFE)
        s += Bytes({0xFF, static_cast<int>(n & 0xFF), static_cast<int>(n >> 8)});
    else
        s += Bytes({0xFF, 0xFF, 0xFF, static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF),
                    static_cast<int>((n >> 16) & 0xFF), static_cast<int>(n >> 24)});
    return s + Utf16Bytes(units);
}

class ArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "trabecon-archive-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so m_dir is read from pattern only after
        // the call. A failed call stops the test inside SetUp.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_path = (m_dir / "structure.tkf").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs `write` on a storing archive over a new file; returns the file's bytes.
    std::string Store(const std::function<void(CArchive&)>& write)
    {
        {
            // The inner scope destroys the archive and the file before FileBytes reopens the path.
            // Close runs first so the archive's buffer has reached the file.
            CFile file(m_path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
            CArchive ar(&file, CArchive::store);
            write(ar);
            ar.Close();
            file.Close();
        }
        return FileBytes();
    }
    // Runs `read` on a loading archive over a file holding `bytes`.
    void Load(const std::string& bytes, const std::function<void(CArchive&)>& read)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before CFile opens the path.
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
        CFile file(m_path.c_str(), CFile::modeRead | CFile::typeBinary);
        CArchive ar(&file, CArchive::load);
        read(ar);
    }
    std::string FileBytes() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    CString LoadString(const std::string& bytes)
    {
        CString s;
        Load(bytes, [&](CArchive& ar) { ar >> s; });
        return s;
    }

    fs::path m_dir;
    std::string m_path;
};

TEST_F(ArchiveTest, ElementsAreLittleEndianWithoutPadding)
{
    const std::string bytes = Store([](CArchive& ar) {
        // The total is 1 + 1 + 1 + 2 + 4 + 4 + 4 + 8 = 25 bytes. A plain int takes four bytes, and
        // 1.0 is 0x3FF0000000000000 stored low byte first.
        ar << true << false << BYTE(0xAB) << WORD(0x1234) << LONG(-2) << 7 << DWORD(0xDEADBEEF) << 1.0;
    });
    EXPECT_EQ(bytes, Bytes({0x01, 0x00, 0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00, 0xEF,
                            0xBE, 0xAD, 0xDE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}));
    Load(bytes, [](CArchive& ar) {
        // Each target starts at a value other than the expected one, so a read that leaves it
        // untouched fails.
        bool t = false, f = true;
        BYTE b = 0;
        WORD w = 0;
        LONG l = 0;
        int i = 0;
        DWORD d = 0;
        double x = 0;
        ar >> t >> f >> b >> w >> l >> i >> d >> x;
        EXPECT_TRUE(t);
        EXPECT_FALSE(f);
        EXPECT_EQ(b, 0xAB);
        EXPECT_EQ(w, 0x1234);
        EXPECT_EQ(l, -2);
        EXPECT_EQ(i, 7);
        EXPECT_EQ(d, 0xDEADBEEFu);
        EXPECT_EQ(x, 1.0);
    });
}

TEST_F(ArchiveTest, AnyNonZeroByteReadsAsTrue)
{
    Load(Bytes({0x00, 0x01, 0x02, 0xFF}), [](CArchive& ar) {
        bool v[4] = {true, false, false, false};
        ar >> v[0] >> v[1] >> v[2] >> v[3];
        EXPECT_FALSE(v[0]);
        EXPECT_TRUE(v[1]);
        EXPECT_TRUE(v[2]);
        EXPECT_TRUE(v[3]);
    });
}

TEST_F(ArchiveTest, DoubleBitPatternsSurviveUnchanged)
{
    const std::uint64_t patterns[] = {
        0x7FF8000000000000, // quiet NaN
        0xFFF8000000000000, // negative quiet NaN
        0x7FF0000000000001, // signalling NaN
        0x7FF8DEADBEEF0001, // NaN with a payload
        0x7FF0000000000000, // +inf
        0xFFF0000000000000, // -inf
        0x8000000000000000, // -0.0
        0x0000000000000001, // smallest subnormal
        0x7FEFFFFFFFFFFFFF, // largest finite
        0x3FD5555555555555, // 1/3
    };
    const std::string bytes = Store([&](CArchive& ar) {
        for (auto p : patterns)
            ar << std::bit_cast<double>(p);
    });
    // Ten doubles with nothing between them make exactly 80 bytes.
    ASSERT_EQ(bytes.size(), 8 * std::size(patterns));
    for (size_t k = 0; k < std::size(patterns); ++k)
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(static_cast<BYTE>(bytes[8 * k + i]), static_cast<BYTE>(patterns[k] >> (8 * i)));
    Load(bytes, [&](CArchive& ar) {
        for (auto p : patterns)
        {
            double x = 0;
            ar >> x;
            // The values are compared as bits because NaN never equals itself under ==. The
            // signalling NaN and the payload must come back unchanged.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(x), p);
        }
    });
}

TEST_F(ArchiveTest, StringLengthForms)
{
    struct Case
    {
        size_t length;
        std::string prefix;
    };
    // Below 255 the prefix is one byte; 0xFF then a WORD covers up to 65533; 65534 and above use
    // 0xFF, WORD 0xFFFF, then a DWORD. This keeps 0xFF followed by WORD 0xFFFE free for the wide
    // tag FF FE FF. For example, 70000 = 0x11170 is written as 70 11 01 00.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.length);
        const std::string text = Letters(c.length);
        const std::string bytes = Store([&](CArchive& ar) { ar << CString(text); });
        // Letters are single bytes in both encodings, so the body is the text itself.
        EXPECT_EQ(bytes, c.prefix + text);
        EXPECT_EQ(LoadString(bytes), text);
    }
}

TEST_F(ArchiveTest, TextIsWrittenInWindows1252)
{
    struct Case
    {
        std::string utf8;
        std::string file;
    };
    // The prefix counts Windows-1252 bytes. Träger is 7 bytes of UTF-8 but 6 in the file, with ä
    // written as E4.
    const Case cases[] = {
        {"Tr\xC3\xA4ger", Bytes({6, 'T', 'r', 0xE4, 'g', 'e', 'r'})},
        {"\xC2\xB0" "C \xC2\xB1" "2 \xE2\x82\xAC", Bytes({7, 0xB0, 'C', ' ', 0xB1, '2', ' ', 0x80})},
        // 255 umlauts are 510 bytes of UTF-8 but 255 bytes in the file.
        {[] {
             std::string s;
             for (int i = 0; i < 255; ++i)
                 s += "\xC3\xA4";
             return s;
         }(),
         Bytes({0xFF, 0xFF, 0x00}) + std::string(255, '\xE4')},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.utf8.substr(0, 20));
        EXPECT_EQ(Store([&](CArchive& ar) { ar << CString(c.utf8); }), c.file);
        // Loading converts back to UTF-8, so the round trip yields the original text.
        EXPECT_EQ(LoadString(c.file), c.utf8);
    }
    // A C string is written as a string, not as the bool of its pointer.
    EXPECT_EQ(Store([](CArchive& ar) { ar << "ab"; }), Bytes({2, 'a', 'b'}));
}

TEST_F(ArchiveTest, TextOutsideWindows1252IsWrittenInTheWideForm)
{
    const std::u16string omegas(300, u'\u03A9');
    const std::u16string manyOmegas(65534, u'\u03A9');
    struct Case
    {
        std::string utf8;
        std::string file;
    };
    // One character outside Windows-1252 sends the whole string to the wide form, so the ä after 梁
    // is also written as E4 00. The length counts UTF-16 units, giving 2 for the single character
    // U+1F642.
    const Case cases[] = {
        {"\xCE\xA9", Bytes({0xFF, 0xFE, 0xFF, 0x01, 0xA9, 0x03})},                                      // Ω
        {"\xE6\xA2\x81 \xC3\xA4", Bytes({0xFF, 0xFE, 0xFF, 0x03, 0x81, 0x68, 0x20, 0x00, 0xE4, 0x00})}, // 梁 ä
        {"\xF0\x9F\x99\x82", Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x42, 0xDE})}, // two UTF-16 units
        {Utf16Text(omegas), Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}) + Utf16Bytes(omegas)},
        {Utf16Text(manyOmegas),
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}) + Utf16Bytes(manyOmegas)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.utf8.substr(0, 12));
        EXPECT_EQ(Store([&](CArchive& ar) { ar << CString(c.utf8); }), c.file);
        EXPECT_EQ(LoadString(c.file), c.utf8);
    }
}

TEST_F(ArchiveTest, ReaderAcceptsTheWideFormOfEveryLength)
{
    // The writer would use the narrow form for plain letters, so only hand-built wide input checks
    // that the reader takes the wide form at every length escape.
    for (size_t length : {0, 1, 254, 255, 65533, 65534, 70000})
    {
        SCOPED_TRACE(length);
        const std::string text = Letters(length);
        const std::u16string units(text.begin(), text.end());
        EXPECT_EQ(LoadString(WideForm(units)), text);
    }
    const std::u16string umlauts{u'T', u'r', 0xE4, u'g', u'e', u'r'};
    EXPECT_EQ(LoadString(WideForm(umlauts)), "Tr\xC3\xA4ger");
    // Inside the wide form a WORD 0xFFFE is a length (65534), not a tag.
    const std::u16string units(65534, u'x');
    // This is tag FF FE FF, then 0xFF and WORD 0xFFFE, i.e. a length of 65534 in the WORD form.
    // The writer itself uses the DWORD form for that length.
    const std::string shortForm = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}) + Utf16Bytes(units);
    EXPECT_EQ(LoadString(shortForm), std::string(65534, 'x'));
}

// A body with one element of every kind, and where each element starts.
struct Body
{
    std::string bytes;
    // Holds the offset of each element in the stored file, followed by the file size as an end
    // marker.
    std::vector<size_t> starts;
};

TEST_F(ArchiveTest, DataEndingEarlyGivesEndOfFileAtEveryElement)
{
    const std::string longText = Letters(70000);
    const std::function<void(CArchive&)> elements[] = {
        [](CArchive& ar) { ar << true; },
        [](CArchive& ar) { ar << BYTE(3); },
        [](CArchive& ar) { ar << WORD(603); },
        [](CArchive& ar) { ar << LONG(-5); },
        [](CArchive& ar) { ar << DWORD(17); },
        [](CArchive& ar) { ar << 2.5; },
        [](CArchive& ar) { ar << CString("Tr\xC3\xA4ger"); },
        [](CArchive& ar) { ar << CString(Letters(300)); },
        [&](CArchive& ar) { ar << CString(longText); },
        [](CArchive& ar) { ar << CString("\xCE\xA9-Rahmen"); },
        [](CArchive& ar) { ar << CString(""); },
    };
    Body body;
    body.bytes = Store([&](CArchive& ar) {
        for (const auto& write : elements)
        {
            // Flush first so the file position counts everything written so far instead of lagging
            // behind the archive's buffer.
            ar.Flush();
            body.starts.push_back(static_cast<size_t>(ar.GetFile()->GetPosition()));
            write(ar);
        }
    });
    body.starts.push_back(body.bytes.size());

    const auto readAll = [](CArchive& ar) {
        bool b;
        BYTE y;
        WORD w;
        LONG l;
        DWORD d;
        double x;
        CString s[5];
        ar >> b >> y >> w >> l >> d >> x >> s[0] >> s[1] >> s[2] >> s[3] >> s[4];
        // Returning the long string's byte count shows that its DWORD length was read in full.
        return s[2].GetByteCount();
    };
    Load(body.bytes, [&](CArchive& ar) { EXPECT_EQ(readAll(ar), 70000); });

    // Cut inside every element: at each of its first bytes (prefixes and
    // short values) and just before its last byte.
    std::vector<size_t> cuts;
    // Each element adds cuts at up to its first 12 offsets and at its last byte. Cut 0 is an empty
    // file, and the one-byte empty string gives the same cut twice.
    for (size_t e = 0; e + 1 < body.starts.size(); ++e)
    {
        for (size_t at = body.starts[e]; at < body.starts[e + 1] && at < body.starts[e] + 12; ++at)
            cuts.push_back(at);
        cuts.push_back(body.starts[e + 1] - 1);
    }
    for (size_t cut : cuts)
    {
        SCOPED_TRACE(cut);
        try
        {
            Load(body.bytes.substr(0, cut), readAll);
            ADD_FAILURE() << "no exception";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
            EXPECT_EQ(e.m_strFileName, m_path);
        }
    }

    // A failed read leaves the target as it was.
    CString kept("kept");
    // The prefix promises 5 bytes but only 2 follow.
    EXPECT_THROW(Load(Bytes({5, 'a', 'b'}), [&](CArchive& ar) { ar >> kept; }), CArchiveException);
    EXPECT_EQ(kept, "kept");
}

TEST_F(ArchiveTest, WrongDirectionIsRefusedWithTheFileName)
{
    const std::function<void(CArchive&)> reads[] = {
        [](CArchive& ar) { bool v; ar >> v; },
        [](CArchive& ar) { BYTE v; ar >> v; },
        [](CArchive& ar) { WORD v; ar >> v; },
        [](CArchive& ar) { LONG v; ar >> v; },
        [](CArchive& ar) { DWORD v; ar >> v; },
        [](CArchive& ar) { double v; ar >> v; },
        [](CArchive& ar) { CString v; ar >> v; },
        [](CArchive& ar) { char v; ar.Read(&v, 1); },
    };
    const std::function<void(CArchive&)> writes[] = {
        [](CArchive& ar) { ar << true; },
        [](CArchive& ar) { ar << BYTE(1); },
        [](CArchive& ar) { ar << WORD(1); },
        [](CArchive& ar) { ar << LONG(1); },
        [](CArchive& ar) { ar << DWORD(1); },
        [](CArchive& ar) { ar << 1.0; },
        [](CArchive& ar) { ar << CString(); },
        [](CArchive& ar) { ar.Write("x", 1); },
    };
    const auto expectCause = [&](const std::function<void(CArchive&)>& op, CArchive& ar, int cause) {
        try
        {
            op(ar);
            ADD_FAILURE() << "no exception";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, cause);
            EXPECT_EQ(e.m_strFileName, m_path);
        }
    };
    Store([&](CArchive& ar) {
        ar << DWORD(42); // with data in the buffer too
        for (size_t i = 0; i < std::size(reads); ++i)
        {
            SCOPED_TRACE(i);
            // Every read on a storing archive, even one holding buffered data, must be refused
            // with writeOnly.
            expectCause(reads[i], ar, CArchiveException::writeOnly);
        }
    });
    Load(Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}), [&](CArchive& ar) {
        BYTE first;
        // One byte is read first so the archive is partway through the file; every write must
        // still be refused with readOnly.
        ar >> first;
        for (size_t i = 0; i < std::size(writes); ++i)
        {
            SCOPED_TRACE(i);
            expectCause(writes[i], ar, CArchiveException::readOnly);
        }
    });
}

TEST_F(ArchiveTest, ValuesStraddlingTheBufferBoundary)
{
    const std::string text = "Tr\xC3\xA4ger";
    // Shifts 4080…4097 move the 26 typed bytes across offset 4096, so each value in turn starts
    // before, on or after that offset.
    for (size_t shift = 4080; shift <= 4097; ++shift)
    {
        SCOPED_TRACE(shift);
        const std::string filler(shift, '\x55');
        const std::string bytes = Store([&](CArchive& ar) {
            ar.Write(filler.data(), static_cast<UINT>(filler.size()));
            ar << 1.0 << WORD(0xBEEF) << LONG(-1) << CString(text) << true << DWORD(0x01020304);
        });
        // The layout is 8 bytes of 1.0, WORD BEEF, LONG −1, prefix 6 with Träger in Windows-1252,
        // the bool, and the DWORD low byte first: 26 bytes in all.
        const std::string layout = Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xEF, 0xBE, 0xFF, 0xFF, 0xFF, 0xFF, 6,
                                          'T', 'r', 0xE4, 'g', 'e', 'r', 1, 4, 3, 2, 1});
        ASSERT_EQ(bytes, filler + layout);
        Load(bytes, [&](CArchive& ar) {
            std::string head(shift, '\0');
            ASSERT_EQ(ar.Read(head.data(), static_cast<UINT>(shift)), shift);
            double x;
            WORD w;
            LONG l;
            CString s;
            bool b;
            DWORD d;
            ar >> x >> w >> l >> s >> b >> d;
            EXPECT_EQ(x, 1.0);
            EXPECT_EQ(w, 0xBEEF);
            EXPECT_EQ(l, -1);
            EXPECT_EQ(s, text);
            EXPECT_TRUE(b);
            EXPECT_EQ(d, 0x01020304u);
            BYTE more;
            // Nothing is left, so a typed read throws.
            EXPECT_THROW(ar >> more, CArchiveException);
        });
    }
}

TEST_F(ArchiveTest, LargeRawBlocksMixWithValues)
{
    std::string block(10000, '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7);
    const std::string bytes = Store([&](CArchive& ar) {
        ar << WORD(1);
        ar.Write(block.data(), static_cast<UINT>(block.size()));
        ar << WORD(2);
        ar.Write(block.data(), 4095);
        ar << WORD(3);
    });
    EXPECT_EQ(bytes, Bytes({1, 0}) + block + Bytes({2, 0}) + block.substr(0, 4095) + Bytes({3, 0}));
    Load(bytes, [&](CArchive& ar) {
        WORD w;
        std::string got(10000, '\0');
        ar >> w;
        EXPECT_EQ(w, 1);
        EXPECT_EQ(ar.Read(got.data(), 10000), 10000u);
        EXPECT_EQ(got, block);
        ar >> w;
        EXPECT_EQ(w, 2);
        // After WORD 2 only 4095 block bytes and the 2 bytes of WORD 3 remain, 4097 in all. A raw
        // Read returns that short count rather than throwing, unlike the typed reads.
        EXPECT_EQ(ar.Read(got.data(), 10000), 4097u) << "only what is left";
        EXPECT_EQ(got.substr(0, 4095), block.substr(0, 4095));
    });
}

TEST_F(ArchiveTest, CloseFlushAndDestruction)
{
    // All archives below share this file, and each storing archive continues at the file's current
    // position.
    CFile file(m_path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(ar.IsStoring());
        EXPECT_FALSE(ar.IsLoading());
        EXPECT_EQ(ar.GetFile(), &file);
        ar << DWORD(1);
        EXPECT_EQ(file.GetLength(), 0u) << "still in the buffer";
        ar.Flush();
        EXPECT_EQ(file.GetLength(), 4u);
        ar << WORD(2);
        ar.Close();
        EXPECT_EQ(file.GetLength(), 6u);
        // Close detaches the file, and any later write throws.
        EXPECT_EQ(ar.GetFile(), nullptr);
        EXPECT_THROW(ar << WORD(3), CArchiveException);
    }
    {
        CArchive ar(&file, CArchive::store);
        ar << BYTE(7); // written by the destructor
    }
    {
        // With bNoFlushOnDelete the destructor drops the buffered byte 8.
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << BYTE(8);
    }
    try
    {
        CArchive ar(&file, CArchive::store);
        ar << BYTE(9);
        // The archive is destroyed during unwinding, and its buffered byte 9 never reaches the
        // file.
        throw 1;
    }
    catch (int)
    {
    }
    // The length is 4 + 2 + 1: only byte 7 was added after Close.
    EXPECT_EQ(file.GetLength(), 7u) << "only the normally destroyed archive wrote its buffer";

    // A loading archive gives back what it has read ahead when flushed.
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        EXPECT_TRUE(ar.IsLoading());
        DWORD d;
        ar >> d;
        EXPECT_EQ(d, 1u);
        // After one DWORD, Flush on a loading archive moves the file back to the archive's logical
        // position, 4.
        ar.Flush();
        EXPECT_EQ(file.GetPosition(), 4u);
        WORD w;
        ar >> w;
        EXPECT_EQ(w, 2);
        ar.Close();
        // Close does the same: a DWORD plus a WORD is 6.
        EXPECT_EQ(file.GetPosition(), 6u);
    }
}

TEST_F(ArchiveTest, FailingFileSurfacesAsFileExceptionWhenTheBufferIsWritten)
{
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CFile file("/dev/full", CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    // Both values fit in the buffer, so the failing write only happens when Close writes the
    // buffer out.
    ar << 1.0 << CString("Rahmen");
    try
    {
        ar.Close();
        FAIL() << "no exception";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
    }
    ar.Abort();
}

} // namespace
