#pragma once
// Helpers of the record tests: byte strings built field by field as the
// file's tables give them, and the reading and writing of single sections of
// the document body through a real archive over a file.

#include "document/DocFile.h"
#include "document/DocFileContext.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

namespace docfiletest
{

// A byte string written field by field, little-endian.
class Bytes
{
public:
    Bytes& U8(int v)
    {
        m_s.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& Bool(bool v) { return U8(v ? 1 : 0); }
    Bytes& Int(std::int32_t v) { return Raw(static_cast<std::uint32_t>(v), 4); }
    Bytes& DWord(std::uint32_t v) { return Raw(v, 4); }
    Bytes& Double(double v) { return Raw(std::bit_cast<std::uint64_t>(v), 8); }
    Bytes& Doubles(std::initializer_list<double> values)
    {
        for (double v : values)
            Double(v);
        return *this;
    }
    // A short archive string (below 255 bytes), given in the file's code
    // page Windows-1252.
    Bytes& Str(const std::string& text)
    {
        U8(static_cast<int>(text.size()));
        m_s += text;
        return *this;
    }
    Bytes& Append(const Bytes& other)
    {
        m_s += other.m_s;
        return *this;
    }
    // Hexadecimal bytes as a table prints them: "01 00 00 00".
    Bytes& Hex(const char* text)
    {
        std::string digits;
        for (const char* p = text; *p; ++p)
            if (std::isxdigit(static_cast<unsigned char>(*p)))
                digits += *p;
        for (size_t i = 0; i + 1 < digits.size(); i += 2)
            U8(std::stoi(digits.substr(i, 2), nullptr, 16));
        return *this;
    }
    const std::string& Str() const { return m_s; }

private:
    Bytes& Raw(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string m_s;
};

using Section = std::function<void(CArchive&, CDocFileContext&)>;

inline std::string TempPath(const char* stem)
{
    static int counter = 0;
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir());
    return (dir / (std::string("h16_") + stem + "_" + std::to_string(::getpid()) + "_" +
                   std::to_string(counter++) + ".bin"))
        .string();
}

// Writes `sections` of the structure into a file of the given version and
// returns its bytes.
inline std::string Write(CSystem& sys, WORD version, const Section& sections)
{
    const std::string path = TempPath("write");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        CDocFileContext ctx(ar, version, sys, nullptr);
        sections(ar, ctx);
        ar.Close();
        file.Close();
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Reads `sections` from the bytes into the structure. With `whole` the
// sections must take every byte: one more read must meet the end.
inline void Read(const std::string& bytes, CSystem& sys, WORD version, const Section& sections, bool whole = true)
{
    const std::string path = TempPath("read");
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    struct Remove
    {
        std::string path;
        ~Remove() { std::filesystem::remove(path); }
    } remove{path};
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CDocFileContext ctx(ar, version, sys, nullptr);
    sections(ar, ctx);
    if (whole)
    {
        BYTE extra = 0;
        try
        {
            ar >> extra;
            ADD_FAILURE() << "the sections left bytes unread";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

// The materials and cross-sections that the header of a file would hold,
// so that the sections after it can refer to them. Material 0 steel of
// DIN 18800, 1 concrete of ÖNORM B 4700, 2 timber of Eurocode 5, 3 of a
// standard outside the design tests; sections 0 and 1 with b and h.
inline void AddCatalogue(CSystem& sys)
{
    sys.AddMaterial(new CMaterial(&sys, 0, "Stahl", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5));
    sys.AddMaterial(new CMaterial(&sys, 1, "Beton", "C25/30", "OeNORM", "B4700", 3.0e7, 1.25e7, 1e-5, 25.0));
    sys.AddMaterial(new CMaterial(&sys, 2, "Brettschichtholz", "GL24h", "Eurocode", "EC5", 1.16e7, 7.2e5, 5e-6, 4.2));
    sys.AddMaterial(new CMaterial(&sys, 3, "Alu", "AW6060", "EN", "1999", 7.0e7, 2.7e7, 2.3e-5, 27.0));
    auto* s0 = new CCrossSection(&sys, 0, 0.0288, 1.3824e-4, "RV", "12/24", CS_KIND_RV, 0.0);
    s0->SetB(0.12);
    s0->SetH(0.24);
    sys.AddCrossSection(s0);
    auto* s1 = new CCrossSection(&sys, 1, 0.0392, 2.561e-4, "RV", "14/28", CS_KIND_RV, 0.0);
    s1->SetB(0.14);
    s1->SetH(0.28);
    sys.AddCrossSection(s1);
}

// Every section that the record functions of this folder write, in file order
// (the header and the print options, which other functions carry, left out).
inline void WriteAll(CArchive& ar, CDocFileContext& ctx)
{
    WriteStructureRecords(ar, ctx);
    WriteLoadRecords(ar, ctx);
    WriteGroupRecords(ar, ctx);
    WriteOptionRecords(ar, ctx);
}

inline void ReadAll(CArchive& ar, CDocFileContext& ctx)
{
    ReadStructureRecords(ar, ctx);
    ReadLoadRecords(ar, ctx);
    ReadGroupRecords(ar, ctx);
    ReadOptionRecords(ar, ctx);
}

} // namespace docfiletest
