// The design-property records, byte for byte as the file format lays them
// out: every expected byte string below is written field by field from the
// record tables, independently of the writer.

#include "document/DocFileDesignProps.h"

#include "loads/System.h"
#include "model/Din18800MProp.h"
#include "model/EC3MProp.h"
#include "model/EC5MProp.h"
#include "model/OENB4100MProp.h"
#include "model/OENB4200MProp.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "tests/loads/StructureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace
{
// A file in memory, so that records can be written and read on their own.
class CMemoryFile : public CFile
{
public:
    // The read position starts at 0 over the given bytes; Load passes the record with one sentinel
    // byte behind it, and the truncation test passes each shorter prefix.
    explicit CMemoryFile(std::string data = {}) : m_data(std::move(data)) {}

    UINT Read(void* buffer, UINT count) override
    {
        // The count is clamped to what is left, so a read near the end returns fewer bytes, down
        // to 0, and never throws; the end-of-file failures the tests expect are raised by the
        // archive above this file.
        const size_t n = std::min<size_t>(count, m_data.size() - m_pos);
        std::memcpy(buffer, m_data.data() + m_pos, n);
        m_pos += n;
        return static_cast<UINT>(n);
    }
    void Write(const void* buffer, UINT count) override
    {
        // A write past the current end grows the string first; a gap left by an earlier Seek
        // beyond the end is filled with zero bytes by resize.
        if (m_pos + count > m_data.size())
            m_data.resize(m_pos + count);
        std::memcpy(m_data.data() + m_pos, buffer, count);
        m_pos += count;
    }
    std::uint64_t Seek(std::int64_t offset, UINT from) override
    {
        // The base is 0 from the beginning, the read position from the current place, and the
        // length from the end; for example Seek(-2, end) on 10 bytes moves to 8.
        const std::int64_t base = from == begin ? 0 : from == current ? static_cast<std::int64_t>(m_pos)
                                                                      : static_cast<std::int64_t>(m_data.size());
        m_pos = static_cast<size_t>(base + offset);
        return m_pos;
    }
    std::uint64_t GetPosition() const override { return m_pos; }
    std::uint64_t GetLength() const override { return m_data.size(); }
    void SetLength(std::uint64_t length) override { m_data.resize(length); }
    // Nothing is buffered here, so flushing, closing and aborting have nothing to do.
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    // Store takes the whole string after closing the archive, so it holds every byte the writer
    // produced, in order.
    const std::string& Data() const { return m_data; }

private:
    std::string m_data;
    // One position serves reads, writes and seeks alike.
    size_t m_pos = 0;
};

// Expected bytes, built from the record tables.
class Bytes
{
public:
    Bytes& B(bool v)
    {
        // A bool is one byte, 1 for true and 0 for false.
        m_s.push_back(v ? 1 : 0);
        return *this;
    }
    Bytes& D(double v)
    {
        // The double's IEEE bit pattern goes out low byte first; 1.0, whose pattern is
        // 0x3FF0000000000000, becomes 00 00 00 00 00 00 F0 3F.
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            m_s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& I(std::int32_t v)
    {
        // The value goes through its unsigned form so that the shifts see the two's complement
        // bits; 1 gives 01 00 00 00 and -1 gives FF FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            m_s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    // A short archive string: one length byte, then the bytes.
    Bytes& S(const std::string& text)
    {
        // The length fits the single byte only for texts of at most 255 bytes; "Bst 500" gives the
        // byte 7 and then its seven characters.
        m_s.push_back(static_cast<char>(text.size()));
        m_s += text;
        return *this;
    }
    // The conversion lets a Bytes be passed where Load expects a std::string, as in Load(401,
    // Bytes().B(true), ...).
    operator const std::string&() const { return m_s; }
    const std::string& str() const { return m_s; }

private:
    std::string m_s;
};

// Load puts this byte right behind every record, so the byte read after the record shows whether
// the reader stopped exactly at the record's end.
constexpr char kSentinel = static_cast<char>(0xA5);

class DesignPropRecords : public ::testing::Test
{
protected:
    // The bytes a writer produces for the given file version.
    std::string Store(WORD version, const std::function<void(CArchive&, CDocFileContext&)>& write)
    {
        CMemoryFile file;
        CArchive ar(&file, CArchive::store);
        // Each call gets a fresh file, archive and context, so no state carries over from one
        // Store to the next; only m_system is shared.
        CDocFileContext ctx(ar, version, m_system, nullptr);
        write(ar, ctx);
        // The archive is closed before the data is taken, so everything it still holds has reached
        // the file.
        ar.Close();
        return file.Data();
    }
    // Reads `bytes` and checks that the reader took exactly all of them.
    void Load(WORD version, const std::string& bytes, const std::function<void(CArchive&, CDocFileContext&)>& read)
    {
        // The sentinel is not part of the record: a reader that reads too little leaves a record
        // byte in its place, and one that reads too much consumes it.
        CMemoryFile file(bytes + kSentinel);
        CArchive ar(&file, CArchive::load);
        CDocFileContext ctx(ar, version, m_system, nullptr);
        read(ar, ctx);
        BYTE next = 0;
        // A reader that swallowed the sentinel makes this read itself throw, which gtest reports
        // as a failure of the test.
        ar >> next;
        EXPECT_EQ(static_cast<char>(next), kSentinel) << "the reader did not stop at the end of the record";
    }
    // Every shorter prefix of a record fails with end of file, never worse.
    void ExpectTruncationFails(WORD version, const std::string& bytes,
                               const std::function<void(CArchive&, CDocFileContext&)>& read)
    {
        // Every length from 0 up to one byte short is tried, so the empty file and a cut inside a
        // multi-byte value are both covered.
        for (size_t n = 0; n < bytes.size(); ++n)
        {
            CMemoryFile file(bytes.substr(0, n));
            CArchive ar(&file, CArchive::load);
            CDocFileContext ctx(ar, version, m_system, nullptr);
            try
            {
                read(ar, ctx);
                // Reading a cut record to the end without an exception counts as a failure.
                ADD_FAILURE() << "a record cut after " << n << " of " << bytes.size() << " bytes was read";
            }
            catch (const CArchiveException& e)
            {
                // Only an end-of-file archive exception passes; another cause fails this
                // expectation, and any other exception type escapes the catch and fails the test.
                EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << n;
            }
        }
    }

    // The system is handed to every context; the concrete test reads its time stamp to see that
    // reading marks the structure changed.
    CSystem m_system;
};

// ---- DIN 18800 ----------------------------------------------------------------

// Coefficient n of moment case c gets 100 + 10 c + n, so that every value
// tells where it belongs.
double DinCoeff(int c, int n) { return 100.0 + 10.0 * c + n; }

void SetDinCoeffs(CDin18800MProp& p)
{
    // Only moment cases 0, 2, 3 and 5 are filled, the same four that the record writes; case 3
    // coefficient 5, for instance, gets 135.
    for (int c : {0, 2, 3, 5})
    {
        p.SetMomentCoeff1(c, DinCoeff(c, 1));
        p.SetMomentCoeff2(c, DinCoeff(c, 2));
        p.SetMomentCoeff3(c, DinCoeff(c, 3));
        p.SetMomentCoeff4(c, DinCoeff(c, 4));
        p.SetMomentCoeff5(c, DinCoeff(c, 5));
        p.SetMomentCoeff6(c, DinCoeff(c, 6));
        p.SetMomentCoeff7(c, DinCoeff(c, 7));
    }
}

// Every from-member and automatic switch off, so every optional field is
// written.
CDin18800MProp FullDin()
{
    CDin18800MProp p;
    p.SetModified(true);
    p.SetCurveByStandard(false);
    p.SetBucklingFromMember(false);
    p.SetBucklingCoeffY(0.7);
    p.SetBucklingCoeffZ(0.8);
    p.SetBucklingCoeffLT(0.9);
    p.SetSlsFromMember(false);
    p.SetRefLengthRatio(0.75);
    p.SetDeflectionLimit(250.0);
    p.SetGammaMFromMember(false);
    p.SetGammaMFromStandard(false);
    p.SetGammaM(1.15);
    p.SetCurveY(0.34);
    p.SetCurveZ(0.49);
    p.SetTransverseMoment(12.5);
    p.SetLoadSafety(1.35);
    p.SetLoadPointFromMember(false);
    p.SetLoadPoint(0.25);
    p.SetValueP(1.05);
    p.SetValueQ(1.08);
    p.SetOption1(true);
    p.SetHotRolled(false);
    p.SetValueR(0.95);
    // With the automatic coefficients off as well, the writer emits the 16 hand-given coefficients
    // beside the 12 that are always written.
    p.SetMomentCoeffAuto(false);
    SetDinCoeffs(p);
    return p;
}

void ExpectSameDin(const IQDin18800MProp& a, const IQDin18800MProp& b)
{
    // EXPECT_EQ compares doubles with ==, so -0.0 equals 0.0 here and a NaN would never match; the
    // edge test below checks sign and bits on its own.
    EXPECT_EQ(a.IsModified(), b.IsModified());
    EXPECT_EQ(a.IsCurveByStandard(), b.IsCurveByStandard());
    EXPECT_EQ(a.IsBucklingFromMember(), b.IsBucklingFromMember());
    EXPECT_EQ(a.GetBucklingCoeffY(), b.GetBucklingCoeffY());
    EXPECT_EQ(a.GetBucklingCoeffZ(), b.GetBucklingCoeffZ());
    EXPECT_EQ(a.GetBucklingCoeffLT(), b.GetBucklingCoeffLT());
    EXPECT_EQ(a.IsSlsFromMember(), b.IsSlsFromMember());
    EXPECT_EQ(a.GetRefLengthRatio(), b.GetRefLengthRatio());
    EXPECT_EQ(a.GetDeflectionLimit(), b.GetDeflectionLimit());
    EXPECT_EQ(a.IsGammaMFromMember(), b.IsGammaMFromMember());
    EXPECT_EQ(a.IsGammaMFromStandard(), b.IsGammaMFromStandard());
    EXPECT_EQ(a.GetGammaM(), b.GetGammaM());
    EXPECT_EQ(a.GetCurveY(), b.GetCurveY());
    EXPECT_EQ(a.GetCurveZ(), b.GetCurveZ());
    EXPECT_EQ(a.GetTransverseMoment(), b.GetTransverseMoment());
    EXPECT_EQ(a.GetLoadSafety(), b.GetLoadSafety());
    EXPECT_EQ(a.IsLoadPointFromMember(), b.IsLoadPointFromMember());
    EXPECT_EQ(a.GetLoadPoint(), b.GetLoadPoint());
    EXPECT_EQ(a.GetValueP(), b.GetValueP());
    EXPECT_EQ(a.GetValueQ(), b.GetValueQ());
    EXPECT_EQ(a.GetOption1(), b.GetOption1());
    EXPECT_EQ(a.IsHotRolled(), b.IsHotRolled());
    EXPECT_EQ(a.GetValueR(), b.GetValueR());
    EXPECT_EQ(a.IsMomentCoeffAuto(), b.IsMomentCoeffAuto());
    for (int c : {0, 2, 3, 5})
    {
        EXPECT_EQ(a.GetMomentCoeff1(c), b.GetMomentCoeff1(c)) << c;
        EXPECT_EQ(a.GetMomentCoeff2(c), b.GetMomentCoeff2(c)) << c;
        EXPECT_EQ(a.GetMomentCoeff3(c), b.GetMomentCoeff3(c)) << c;
        EXPECT_EQ(a.GetMomentCoeff4(c), b.GetMomentCoeff4(c)) << c;
        EXPECT_EQ(a.GetMomentCoeff5(c), b.GetMomentCoeff5(c)) << c;
        EXPECT_EQ(a.GetMomentCoeff6(c), b.GetMomentCoeff6(c)) << c;
        EXPECT_EQ(a.GetMomentCoeff7(c), b.GetMomentCoeff7(c)) << c;
    }
}

// Fields 1 to 16 of FullDin, as versions 402 and later write them.
Bytes FullDinHead()
{
    Bytes b;
    // The modified flag is true, and curve by standard, buckling from member and the other from
    // switches are all false, so every value they guard is written.
    b.B(true).B(false);                   // 1 modified, 2 curve by standard
    b.B(false).D(0.7).D(0.8).D(0.9);      // 3, 4 buckling coefficients y, z, LT
    b.B(false).D(0.75).D(250.0);          // 5, 6 reference length ratio, deflection limit
    b.B(false).B(false).D(1.15);          // 7, 8, 9 gamma-M
    b.D(0.34).D(0.49).D(12.5).D(1.35);    // 10 curves y, z, transverse moment, load safety
    // With the load point not taken from the member, both load point fields carry it, so 0.25
    // appears twice.
    b.B(false).D(0.25).D(0.25);           // 11, 12, 13 load point twice
    b.D(1.05).D(1.08).B(true).B(false);   // 14, 15
    b.D(0.95);                            // 16
    return b;
}

auto WriteDin(const IQDin18800MProp& p)
{
    // The lambda keeps a reference to p, so it must run before p goes away; every test passes it
    // straight into Store or Load.
    return [&p](CArchive& ar, CDocFileContext& ctx) { WriteDesignProp(ar, ctx, p); };
}
auto ReadDin(CDin18800MProp& p)
{
    return [&p](CArchive& ar, CDocFileContext& ctx) { ReadDesignProp(ar, ctx, p); };
}
} // namespace

TEST_F(DesignPropRecords, Din18800Version603WithEveryOptionalField)
{
    const CDin18800MProp source = FullDin();
    Bytes expected = FullDinHead();
    // A false flag means hand-given coefficients, which brings the 16 doubles of the next loop
    // into the record.
    expected.B(false); // 17 coefficients given by hand
    for (int c : {2, 5, 0, 3})
        expected.D(DinCoeff(c, 3)).D(DinCoeff(c, 1)).D(DinCoeff(c, 6)).D(DinCoeff(c, 5));
    for (int c : {2, 5, 0, 3})
        expected.D(DinCoeff(c, 4)).D(DinCoeff(c, 2)).D(DinCoeff(c, 7));

    // Versions 403 to 603 share one layout for this record; 402 and 401 are tested on their own
    // below.
    for (WORD v : {403, 500, 600, 601, 602, 603})
    {
        EXPECT_EQ(Store(v, WriteDin(source)), expected.str()) << v;
        CDin18800MProp read;
        Load(v, expected, ReadDin(read));
        ExpectSameDin(read, source);
    }
    CDin18800MProp read;
    // Truncation is checked on the 603 layout only, which is the same as for the other versions in
    // the loop.
    ExpectTruncationFails(603, expected, ReadDin(read));
}

TEST_F(DesignPropRecords, Din18800Version603Automatic)
{
    // Everything from the member and the standard: the shortest record. The
    // load point stands once, and the generated coefficients are missing,
    // 16 doubles fewer than by hand; the other 12 are always present.
    CDin18800MProp source;
    SetDinCoeffs(source);
    source.SetLoadPoint(-0.5);
    // With gamma-M from neither the member nor the standard switched on by the test, only the
    // standard switch stays on from the default object, and the gamma-M value drops out of the
    // record.
    source.SetGammaMFromMember(false); // gamma-M by the standard
    Bytes expected;
    // Modified false, curve by standard true, buckling from member true, serviceability from
    // member true, gamma-M from member false and from standard true: the buckling coefficients,
    // length ratio, deflection limit and gamma-M all drop out.
    expected.B(false).B(true).B(true).B(true).B(false).B(true);
    expected.D(0.0).D(0.0).D(0.0).D(1.4); // curves, transverse moment, load safety defaults
    // The load point from the member is on, yet the load point itself is written once, so -0.5
    // survives a round trip.
    expected.B(true).D(-0.5);
    expected.D(1.0).D(1.0).B(false).B(false).D(1.0);
    // The true flag leaves out the 16 hand-given coefficients; the 12 of the next loop still
    // follow.
    expected.B(true);
    for (int c : {2, 5, 0, 3})
        expected.D(DinCoeff(c, 4)).D(DinCoeff(c, 2)).D(DinCoeff(c, 7));
    EXPECT_EQ(Store(603, WriteDin(source)), expected.str());

    // The generated coefficients keep what the object holds.
    CDin18800MProp read;
    // A value the record does not carry is preset, so that a reader overwriting it with a default
    // would be caught.
    read.SetMomentCoeff3(2, 77.0);
    Load(603, expected, ReadDin(read));
    EXPECT_EQ(read.GetMomentCoeff3(2), 77.0);
    // Case 2 coefficient 4, 124, is among the 12 always stored and comes from the file.
    EXPECT_EQ(read.GetMomentCoeff4(2), DinCoeff(2, 4));
    EXPECT_EQ(read.GetLoadPoint(), -0.5);
    EXPECT_TRUE(read.IsGammaMFromStandard());
    EXPECT_FALSE(read.IsGammaMFromMember());
}

TEST_F(DesignPropRecords, Din18800Version603HandsValuesAtTheEdgesOfTheRangeOnAsTheyStand)
{
    // A record of a hostile file: gamma-M of 1e-310 given by hand, the
    // other values at the edges of the range. The reader hands each on bit
    // for bit with the switches that keep it, so that the design sees it
    // and refuses it (the design's own tests) instead of a repaired value.
    CDin18800MProp source = FullDin();
    // 1e-310 is below the smallest normal double, so only a bit-for-bit copy keeps it.
    source.SetGammaM(1e-310);
    source.SetCurveY(1e300);
    source.SetLoadSafety(-0.0);
    source.SetMomentCoeff6(2, 1e-310);
    Bytes expected;
    expected.B(true).B(false);
    expected.B(false).D(0.7).D(0.8).D(0.9);
    expected.B(false).D(0.75).D(250.0);
    // With both gamma-M switches off, gamma-M is written as it stands, with no check of its range.
    expected.B(false).B(false).D(1e-310);
    expected.D(1e300).D(0.49).D(12.5).D(-0.0);
    expected.B(false).D(0.25).D(0.25);
    expected.D(1.05).D(1.08).B(true).B(false);
    expected.D(0.95);
    expected.B(false);
    for (int c : {2, 5, 0, 3})
        expected.D(DinCoeff(c, 3)).D(DinCoeff(c, 1)).D(c == 2 ? 1e-310 : DinCoeff(c, 6)).D(DinCoeff(c, 5));
    for (int c : {2, 5, 0, 3})
        expected.D(DinCoeff(c, 4)).D(DinCoeff(c, 2)).D(DinCoeff(c, 7));
    EXPECT_EQ(Store(603, WriteDin(source)), expected.str());

    CDin18800MProp read;
    Load(603, expected, ReadDin(read));
    ExpectSameDin(read, source);
    EXPECT_FALSE(read.IsGammaMFromStandard());
    EXPECT_FALSE(read.IsGammaMFromMember());
    // The raw bits are compared so that a subnormal that was flushed to zero or rounded could not
    // pass.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.GetGammaM()), std::bit_cast<std::uint64_t>(1e-310));
    // -0.0 == 0.0, so only the sign bit shows that the negative zero came back.
    EXPECT_TRUE(std::signbit(read.GetLoadSafety()));
    EXPECT_EQ(read.GetMomentCoeff6(2), 1e-310);
}

TEST_F(DesignPropRecords, Din18800Version402)
{
    const CDin18800MProp source = FullDin();
    Bytes expected = FullDinHead();
    expected.B(false);
    // Version 402 writes all 28 coefficients together, case by case in the order 2, 5, 0, 3, each
    // in the order 3, 4, 1, 2, 6, 7, 5; case 2 thus gives 123, 124, 121, 122, 126, 127, 125.
    for (int c : {2, 5, 0, 3})
        for (int n : {3, 4, 1, 2, 6, 7, 5})
            expected.D(DinCoeff(c, n));
    EXPECT_EQ(Store(402, WriteDin(source)), expected.str());
    CDin18800MProp read;
    Load(402, expected, ReadDin(read));
    ExpectSameDin(read, source);

    // With generated coefficients the record ends right after the flag.
    CDin18800MProp automatic = FullDin();
    // Only the flag changes, so the difference in length is exactly the 28 coefficients.
    automatic.SetMomentCoeffAuto(true);
    const std::string bytes = Store(402, WriteDin(automatic));
    EXPECT_EQ(bytes, FullDinHead().B(true).str());
    CDin18800MProp back;
    Load(402, bytes, ReadDin(back));
    EXPECT_TRUE(back.IsMomentCoeffAuto());
    // The coefficient that was read back equals that of a fresh object, so a true flag in 402
    // leaves every coefficient as it was.
    EXPECT_EQ(back.GetMomentCoeff3(2), CDin18800MProp().GetMomentCoeff3(2));
}

TEST_F(DesignPropRecords, Din18800Version401)
{
    const CDin18800MProp source = FullDin();
    Bytes expected;
    // The first byte is the coefficient flag, false here; a true one would end the record right
    // away, as shown at the end of this test.
    expected.B(false).B(true);
    // Version 401 holds gamma-M, the two curves, the transverse moment, the load point, the three
    // buckling coefficients and the values P and Q, in that order, with none of the from switches
    // in front.
    expected.D(1.15).D(0.34).D(0.49).D(12.5).D(0.25).D(0.7).D(0.8).D(0.9).D(1.05).D(1.08);
    // Option 1, hot rolled and the value R close the head before the 28 coefficients in the order
    // of version 402.
    expected.B(true).B(false).D(0.95);
    for (int c : {2, 5, 0, 3})
        for (int n : {3, 4, 1, 2, 6, 7, 5})
            expected.D(DinCoeff(c, n));
    EXPECT_EQ(Store(401, WriteDin(source)), expected.str());

    // Values version 401 does not carry keep what the object holds.
    CDin18800MProp read;
    Load(401, expected, ReadDin(read));
    EXPECT_FALSE(read.IsMomentCoeffAuto());
    EXPECT_TRUE(read.IsModified());
    EXPECT_EQ(read.GetGammaM(), 1.15);
    EXPECT_EQ(read.GetLoadPoint(), 0.25);
    EXPECT_EQ(read.GetBucklingCoeffLT(), 0.9);
    EXPECT_EQ(read.GetValueR(), 0.95);
    EXPECT_EQ(read.GetMomentCoeff5(3), DinCoeff(3, 5));
    // These switches were off in the source and are true after reading: the reader does not set
    // them, so the fresh object's values show.
    EXPECT_TRUE(read.IsCurveByStandard());
    EXPECT_TRUE(read.IsBucklingFromMember());
    // Load safety and deflection limit are not in a 401 record; 1.4 and 300 are what the new
    // object held.
    EXPECT_EQ(read.GetLoadSafety(), 1.4);
    EXPECT_EQ(read.GetDeflectionLimit(), 300.0);

    // A record with generated coefficients is one true byte and changes
    // nothing, not even the flag.
    CDin18800MProp automatic;
    // A default object has generated coefficients, and in 401 that is the whole record: a single
    // true byte.
    EXPECT_EQ(Store(401, WriteDin(automatic)), Bytes().B(true).str());
    CDin18800MProp untouched;
    untouched.SetMomentCoeffAuto(false);
    untouched.SetGammaM(2.0);
    // The stamp is taken before the load to show that reading a one-byte record leaves the object
    // unmarked as well as unchanged.
    const CVTimeStamp stamp = untouched.GetStamp();
    Load(401, Bytes().B(true), ReadDin(untouched));
    EXPECT_FALSE(untouched.IsMomentCoeffAuto());
    EXPECT_EQ(untouched.GetGammaM(), 2.0);
    EXPECT_TRUE(untouched.GetStamp().IsEqual(stamp));
}

TEST_F(DesignPropRecords, VersionsWithoutARecordWriteAndReadNothing)
{
    const CDin18800MProp din = FullDin();
    const CEC3MProp ec3;
    const CEC5MProp ec5;
    const COENB4100MProp oenb4100;
    const COENB4200MProp concrete(nullptr);
    // For Din 18800 only versions 401 to 403, 500 and 600 to 603 write a record; the versions
    // listed fall in the gaps and past 603.
    for (WORD v : {300, 400, 404, 499, 501, 599, 604})
        EXPECT_EQ(Store(v, WriteDin(din)), "") << v;
    // Eurocode 3 and Eurocode 5 write nothing in these versions; the EC5 call still needs a
    // length, here 2.0.
    for (WORD v : {401, 402, 403, 500, 604})
    {
        EXPECT_EQ(Store(v, [&](CArchive& ar, CDocFileContext& c) { WriteDesignProp(ar, c, ec3); }), "") << v;
        EXPECT_EQ(Store(v, [&](CArchive& ar, CDocFileContext& c) { WriteDesignProp(ar, c, ec5, 2.0); }), "") << v;
    }
    // The ÖNORM B 4100 record is also absent before 401, between 404 and 499, and after 603.
    for (WORD v : {400, 499, 604})
        EXPECT_EQ(Store(v, [&](CArchive& ar, CDocFileContext& c) { WriteDesignProp(ar, c, oenb4100); }), "") << v;
    for (WORD v : {401, 402, 403, 604})
        EXPECT_EQ(Store(v, [&](CArchive& ar, CDocFileContext& c) { WriteDesignProp(ar, c, concrete); }), "") << v;

    CEC3MProp read;
    // An EC3 read at version 500 must take no byte at all: the sentinel check inside Load proves
    // it.
    Load(500, "", [&](CArchive& ar, CDocFileContext& c) { ReadDesignProp(ar, c, read); });
}

// ---- Eurocode 3 -----------------------------------------------------------------

namespace
{
// Coefficient k (C1 1, C2 2, C3 3, psi 4, Mcr 5, Cmy 6, Cmz 7, CmLT 8) of
// situation s.
double Ec3Coeff(int s, int k) { return 200.0 + 10.0 * s + k; }

CEC3MProp FullEc3()
{
    // Every from switch, the standard curves and the automatic coefficients are off, so every
    // optional EC3 field is written.
    CEC3MProp p;
    p.SetModified(true);
    p.SetCurveByStandard(false);
    p.SetBucklingFromMember(false);
    p.SetBucklingCoeffY(0.6);
    p.SetBucklingCoeffZ(0.65);
    p.SetBucklingCoeffLT(0.85);
    p.SetSlsFromMember(false);
    p.SetRefLengthRatio(0.8);
    p.SetDeflectionLimit(200.0);
    p.SetGammaMFromMember(false);
    p.SetGammaMFromStandard(false);
    p.SetGammaM(1.1);
    p.SetAlphaY(0.21);
    p.SetAlphaZ(0.34);
    p.SetAlphaLT(0.76);
    p.SetTransverseMoment(-3.5);
    p.SetCamber(0.012);
    p.SetLoadPointFromMember(false);
    p.SetLoadPoint(0.5);
    p.SetAuxFactorY(1.02);
    p.SetAuxFactorZ(1.03);
    p.SetRolled(true);
    p.SetHotFinished(false);
    p.SetAreaRatio(0.9);
    p.SetMomentCoeffAuto(false);
    for (int s : {0, 2, 3, 5})
    {
        p.SetC1(s, Ec3Coeff(s, 1));
        p.SetC2(s, Ec3Coeff(s, 2));
        p.SetC3(s, Ec3Coeff(s, 3));
        p.SetPsi(s, Ec3Coeff(s, 4));
        p.SetMcr(s, Ec3Coeff(s, 5));
        p.SetCmy(s, Ec3Coeff(s, 6));
        p.SetCmz(s, Ec3Coeff(s, 7));
        p.SetCmLT(s, Ec3Coeff(s, 8));
    }
    return p;
}

// Fields 1 to 10 of FullEc3.
Bytes FullEc3Head()
{
    Bytes b;
    // Modified, curve by standard, buckling with three coefficients, serviceability with ratio and
    // limit, the two gamma-M switches with gamma-M, then alpha y and z.
    b.B(true).B(false);
    b.B(false).D(0.6).D(0.65).D(0.85);
    b.B(false).D(0.8).D(200.0);
    b.B(false).B(false).D(1.1);
    b.D(0.21).D(0.34);
    return b;
}

// Fields 12 to 18 of FullEc3.
Bytes& FullEc3Middle(Bytes& b)
{
    // Transverse moment and camber, the load point flag with the load point twice, the two
    // auxiliary factors, rolled, hot finished and the area ratio.
    b.D(-3.5).D(0.012);
    b.B(false).D(0.5).D(0.5);
    b.D(1.02).D(1.03).B(true).B(false);
    b.D(0.9);
    return b;
}

// The 28 stored coefficients (Mcr is never stored), from the given one on.
Bytes& Ec3Coeffs(Bytes& b, int first = 0)
{
    // The index runs over all 28 stored entries, four situations times seven kinds, and skips the
    // first `first`; with 16 it skips situations 0 and 2 and C1 and C2 of situation 3, so the tail
    // starts with C3 of situation 3, that is 233, and holds 12 doubles.
    int index = 0;
    for (int s : {0, 2, 3, 5})
        for (int k : {1, 2, 3, 4, 6, 7, 8})
            if (index++ >= first)
                b.D(Ec3Coeff(s, k));
    return b;
}

auto WriteEc3(const IQEC3MProp& p)
{
    return [&p](CArchive& ar, CDocFileContext& ctx) { WriteDesignProp(ar, ctx, p); };
}
auto ReadEc3(CEC3MProp& p)
{
    return [&p](CArchive& ar, CDocFileContext& ctx) { ReadDesignProp(ar, ctx, p); };
}
} // namespace

TEST_F(DesignPropRecords, EC3Version603)
{
    const CEC3MProp source = FullEc3();
    Bytes expected = FullEc3Head();
    // Field 11 is alpha LT, written only from version 601 on; 600 leaves it out.
    expected.D(0.76); // 11
    FullEc3Middle(expected);
    // A false coefficient flag; Ec3Coeffs then appends all 28 coefficients from index 0.
    expected.B(false);
    Ec3Coeffs(expected);
    EXPECT_EQ(Store(603, WriteEc3(source)), expected.str());

    CEC3MProp read;
    Load(603, expected, ReadEc3(read));
    EXPECT_TRUE(read.IsModified());
    EXPECT_FALSE(read.IsCurveByStandard());
    EXPECT_EQ(read.GetBucklingCoeffLT(), 0.85);
    EXPECT_EQ(read.GetDeflectionLimit(), 200.0);
    EXPECT_EQ(read.GetGammaM(), 1.1);
    EXPECT_EQ(read.GetAlphaY(), 0.21);
    EXPECT_EQ(read.GetAlphaZ(), 0.34);
    EXPECT_EQ(read.GetAlphaLT(), 0.76);
    EXPECT_EQ(read.GetTransverseMoment(), -3.5);
    EXPECT_EQ(read.GetCamber(), 0.012);
    EXPECT_EQ(read.GetLoadPoint(), 0.5);
    EXPECT_EQ(read.GetAuxFactorZ(), 1.03);
    EXPECT_TRUE(read.IsRolled());
    EXPECT_EQ(read.GetAreaRatio(), 0.9);
    EXPECT_FALSE(read.IsMomentCoeffAuto());
    for (int s : {0, 2, 3, 5})
    {
        EXPECT_EQ(read.GetC1(s), Ec3Coeff(s, 1));
        EXPECT_EQ(read.GetC2(s), Ec3Coeff(s, 2));
        EXPECT_EQ(read.GetPsi(s), Ec3Coeff(s, 4));
        EXPECT_EQ(read.GetCmLT(s), Ec3Coeff(s, 8));
        // The source set Mcr to 205 and more, yet the read object holds 0, because Mcr is neither
        // written nor read.
        EXPECT_EQ(read.GetMcr(s), 0.0); // computed, never stored
    }
    // The loop over situations uses 0, 2, 3 and 5, the same four that Ec3Coeffs writes.
    ExpectTruncationFails(603, expected, ReadEc3(read));
}

TEST_F(DesignPropRecords, EC3Versions601And602)
{
    // From 601 on a true coefficient flag ends the record; before 603 the
    // camber reads as 0 whatever the file holds.
    CEC3MProp source = FullEc3();
    source.SetMomentCoeffAuto(true);
    Bytes expected = FullEc3Head();
    expected.D(0.76);
    FullEc3Middle(expected);
    expected.B(true);
    for (WORD v : {601, 602})
    {
        EXPECT_EQ(Store(v, WriteEc3(source)), expected.str()) << v;
        CEC3MProp read;
        // The camber is preset to 0.5 so that 0 after reading shows the reader sets it rather than
        // keeping the object's value.
        read.SetCamber(0.5);
        Load(v, expected, ReadEc3(read));
        EXPECT_EQ(read.GetCamber(), 0.0) << v;
        EXPECT_EQ(read.GetAlphaLT(), 0.76) << v;
        EXPECT_TRUE(read.IsMomentCoeffAuto()) << v;
        // The record ends at the true flag, so C1 of situation 0 is not read from the file and
        // differs from the source's 201.
        EXPECT_EQ(read.GetC1(0), 1.1) << v;
    }
}

TEST_F(DesignPropRecords, EC3Version600)
{
    // No lateral-torsional factor, and with generated coefficients the last
    // twelve still follow; the reader then always generates coefficients.
    CEC3MProp source = FullEc3();
    source.SetMomentCoeffAuto(true);
    Bytes expected = FullEc3Head();
    FullEc3Middle(expected);
    // Even with a true flag, version 600 writes the last 12 coefficients, from index 16 on.
    expected.B(true);
    Ec3Coeffs(expected, 16);
    EXPECT_EQ(Store(600, WriteEc3(source)), expected.str());

    CEC3MProp read;
    Load(600, expected, ReadEc3(read));
    // With no alpha LT in the record, the reader gives it the value of alpha Z, 0.34 here.
    EXPECT_EQ(read.GetAlphaLT(), read.GetAlphaZ());
    EXPECT_EQ(read.GetAlphaLT(), 0.34);
    EXPECT_EQ(read.GetCamber(), 0.0);
    EXPECT_TRUE(read.IsMomentCoeffAuto());
    EXPECT_EQ(read.GetC3(3), Ec3Coeff(3, 3)); // the tail starts at C3 of situation 3
    // C2 of situation 3 lies before the tail, so it is not the file's 232.
    EXPECT_EQ(read.GetC2(3), 1.1);
    EXPECT_EQ(read.GetCmLT(5), Ec3Coeff(5, 8));

    // Coefficients given by hand: all 28, and still generated after reading.
    Bytes byHand = FullEc3Head();
    FullEc3Middle(byHand);
    byHand.B(false);
    Ec3Coeffs(byHand);
    // A false flag in 600 brings all 28 coefficients, the same bytes as the 603 tail without alpha
    // LT.
    EXPECT_EQ(Store(600, WriteEc3(FullEc3())), byHand.str());
    CEC3MProp back;
    Load(600, byHand, ReadEc3(back));
    // The reader of 600 switches the generated coefficients on even though the file's flag is
    // false, yet keeps the 28 values it read, so C1 of situation 0 is 201.
    EXPECT_TRUE(back.IsMomentCoeffAuto());
    EXPECT_EQ(back.GetC1(0), Ec3Coeff(0, 1));
}

TEST_F(DesignPropRecords, EC3LoadPointFromMemberStandsOnce)
{
    CEC3MProp source;
    source.SetLoadPoint(-0.25);
    // gamma-M from the member is off by default, from the standard on: the
    // gamma-M value itself is not stored
    Bytes fixed;
    // Modified false, then curve by standard, buckling, serviceability and gamma-M from standard
    // on, gamma-M from member off, so no buckling coefficient, limit or gamma-M is written.
    fixed.B(false).B(true).B(true).B(true).B(false).B(true);
    // Alpha y, z and LT, then transverse moment and camber, as a fresh object holds them.
    fixed.D(0.34).D(0.34).D(0.34).D(0.0).D(0.0);
    fixed.B(true).D(-0.25);
    // P, Q, rolled, hot finished and area ratio follow, and the true coefficient flag ends the
    // record with no coefficient at all.
    fixed.D(1.0).D(1.0).B(false).B(false).D(1.0).B(true);
    EXPECT_EQ(Store(603, WriteEc3(source)), fixed.str());
    CEC3MProp read;
    Load(603, fixed, ReadEc3(read));
    EXPECT_EQ(read.GetLoadPoint(), -0.25);
    EXPECT_TRUE(read.IsGammaMFromStandard());
}

// ---- Eurocode 5 -----------------------------------------------------------------

namespace
{
CEC5MProp FullEc5()
{
    // Every from switch and the standard values are off, so every optional EC5 field is written;
    // each ratio has its own value so a swap would show.
    CEC5MProp p;
    p.SetRestraintFromMember(false);
    p.SetRestraintRatio(0.5);
    p.SetBucklingFromMember(false);
    p.SetBucklingCoeffZ(0.7);
    p.SetBucklingCoeffY(0.9);
    p.SetSlsFromMember(false);
    p.SetRefLengthRatio(0.6);
    p.SetDeflectionLimitInst(350.0);
    p.SetDeflectionLimitFin(220.0);
    p.SetDeflectionLimitFinNoG(180.0);
    p.SetCamber(0.015);
    p.SetStandardValues(false);
    p.SetModified(false);
    p.SetSectionModulusRatio2(0.81);
    p.SetSectionModulusRatio1(0.82);
    p.SetAreaRatio1(0.83);
    p.SetAreaRatio2(0.84);
    p.SetTransverseMoment(2.5);
    return p;
}

auto WriteEc5(const IQEC5MProp& p, double length)
{
    // The length is captured by value, while p is still held by reference and must outlive the
    // lambda.
    return [&p, length](CArchive& ar, CDocFileContext& ctx) { WriteDesignProp(ar, ctx, p, length); };
}
auto ReadEc5(CEC5MProp& p, double length)
{
    return [&p, length](CArchive& ar, CDocFileContext& ctx) { ReadDesignProp(ar, ctx, p, length); };
}
} // namespace

TEST_F(DesignPropRecords, EC5Version603)
{
    const CEC5MProp source = FullEc5();
    Bytes expected;
    // The record stores a distance, the ratio times the member length: 0.5 on 6 m gives 3.0.
    expected.B(false).D(3.0);                      // 1, 2 restraint distance 0.5 × 6 m
    expected.B(false).D(0.7).D(0.9);               // 3, 4 buckling z, y
    expected.B(false).D(0.6).D(350.0).D(220.0);    // 5, 6
    expected.D(180.0);                             // 7
    expected.D(0.015);                             // 8 camber
    expected.B(false).B(false);                    // 9, 10
    // Section modulus ratio 2 and 1, then area ratio 1 and 2, then the transverse moment.
    expected.D(0.81).D(0.82).D(0.83).D(0.84).D(2.5); // 11
    EXPECT_EQ(Store(603, WriteEc5(source, 6.0)), expected.str());

    CEC5MProp read;
    Load(603, expected, ReadEc5(read, 6.0));
    EXPECT_FALSE(read.IsRestraintFromMember());
    // Reading divides the stored distance by the length, 3.0 / 6.0, so the ratio is compared with
    // a tolerance.
    EXPECT_DOUBLE_EQ(read.GetRestraintRatio(), 0.5);
    EXPECT_EQ(read.GetBucklingCoeffZ(), 0.7);
    EXPECT_EQ(read.GetBucklingCoeffY(), 0.9);
    EXPECT_EQ(read.GetRefLengthRatio(), 0.6);
    EXPECT_EQ(read.GetDeflectionLimitInst(), 350.0);
    EXPECT_EQ(read.GetDeflectionLimitFin(), 220.0);
    EXPECT_EQ(read.GetDeflectionLimitFinNoG(), 180.0);
    EXPECT_EQ(read.GetCamber(), 0.015);
    EXPECT_FALSE(read.IsStandardValues());
    EXPECT_FALSE(read.IsModified());
    EXPECT_EQ(read.GetSectionModulusRatio2(), 0.81);
    EXPECT_EQ(read.GetAreaRatio2(), 0.84);
    EXPECT_EQ(read.GetTransverseMoment(), 2.5);
    ExpectTruncationFails(603, expected, ReadEc5(read, 6.0));
}

TEST_F(DesignPropRecords, EC5OlderVersionsAndStandardValues)
{
    const CEC5MProp source = FullEc5();
    // 601: no limit without permanent actions (it reads as the final one),
    // the camber at the end, read as 0.
    Bytes v601;
    // Version 601 has no limit without permanent actions after the final limit, and the camber
    // sits at the very end.
    v601.B(false).D(3.0).B(false).D(0.7).D(0.9).B(false).D(0.6).D(350.0).D(220.0);
    v601.B(false).B(false).D(0.81).D(0.82).D(0.83).D(0.84).D(2.5).D(0.015);
    EXPECT_EQ(Store(601, WriteEc5(source, 6.0)), v601.str());
    CEC5MProp read;
    // The camber is preset to 0.3 so that 0 after reading shows it is set, not kept.
    read.SetCamber(0.3);
    Load(601, v601, ReadEc5(read, 6.0));
    // The reader copies the final limit, 220, into the limit without permanent actions.
    EXPECT_EQ(read.GetDeflectionLimitFinNoG(), 220.0);
    EXPECT_EQ(read.GetCamber(), 0.0);

    // 602 carries the limit but still the old camber.
    Bytes v602;
    v602.B(false).D(3.0).B(false).D(0.7).D(0.9).B(false).D(0.6).D(350.0).D(220.0).D(180.0);
    v602.B(false).B(false).D(0.81).D(0.82).D(0.83).D(0.84).D(2.5).D(0.015);
    EXPECT_EQ(Store(602, WriteEc5(source, 6.0)), v602.str());

    // Standard values end the record; the ratios and, before 603, the camber
    // keep the object's values.
    CEC5MProp standard;
    Bytes shortest;
    // Restraint, buckling and serviceability from the member and the standard values flag, all
    // true; the standard values flag ends the record.
    shortest.B(true).B(true).B(true).B(true);
    EXPECT_EQ(Store(600, WriteEc5(standard, 6.0)), shortest.str());
    CEC5MProp kept;
    // Values the shortest record does not carry are preset so that keeping them can be seen.
    kept.SetAreaRatio1(0.5);
    kept.SetCamber(0.02);
    kept.SetStandardValues(false);
    Load(600, shortest, ReadEc5(kept, 6.0));
    EXPECT_TRUE(kept.IsStandardValues());
    EXPECT_EQ(kept.GetAreaRatio1(), 0.5);
    EXPECT_EQ(kept.GetCamber(), 0.02);
}

TEST_F(DesignPropRecords, EC5RestraintDistanceAndLength)
{
    // The restraint distance in metres where the member length can scale the
    // ratio, the ratio itself where it cannot (length 0 or not finite), the
    // largest number where the distance would leave the range. Read back and
    // written again, every record gives the same bytes.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double max = std::numeric_limits<double>::max();
    struct Row
    {
        // `stored` is the double the writer must emit for ratio on length.
        double ratio, length, stored;
        bool ratioBack; // the very ratio comes back
    };
    const Row rows[] = {
        {0.5, 6.0, 3.0, true},
        {0.5, 1e300, 5e299, true},
        {-0.0, 1e300, -0.0, true},
        {0.5, std::ldexp(1.0, -1040), std::ldexp(1.0, -1041), true},
        {0.25, 0.0, 0.25, true},
        {0.25, inf, 0.25, true},
        {0.25, nan, 0.25, true},
        {1e300, 1e10, max, false},
        {-1e300, 1e10, -max, false},
        {1e306, 1000.0, max, false}, // max / 1000 · 1000 falls short of max
    };
    for (const Row& r : rows)
    {
        CEC5MProp source;
        source.SetRestraintFromMember(false);
        source.SetRestraintRatio(r.ratio);
        Bytes bytes;
        // After the distance come buckling and serviceability from the member, the camber, 0,
        // which 603 always writes, and the standard values flag that ends the record.
        bytes.B(false).D(r.stored).B(true).B(true).D(0.0).B(true);
        EXPECT_EQ(Store(603, WriteEc5(source, r.length)), bytes.str()) << r.ratio << " on " << r.length;

        CEC5MProp read;
        Load(603, bytes, ReadEc5(read, r.length));
        EXPECT_FALSE(read.IsRestraintFromMember());
        // For the clamped rows max / length is not the ratio that went in, so only the bytes are
        // checked.
        if (r.ratioBack)
        {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.GetRestraintRatio()), std::bit_cast<std::uint64_t>(r.ratio))
                << r.ratio << " on " << r.length;
        }
        // Writing the object that was read, with the same length, must give the same bytes again,
        // the clamped rows included.
        EXPECT_EQ(Store(603, WriteEc5(read, r.length)), bytes.str()) << r.ratio << " on " << r.length;
    }

    // A distance that is not a number gives no ratio: the input keeps its own.
    for (const double stored : {nan, inf, -inf})
    {
        Bytes bytes;
        // The record is the one above with a distance that is not finite.
        bytes.B(false).D(stored).B(true).B(true).D(0.0).B(true);
        CEC5MProp kept;
        kept.SetRestraintRatio(0.25);
        Load(603, bytes, ReadEc5(kept, 6.0));
        // No ratio is taken from a NaN or infinite distance, so the preset 0.25 stays.
        EXPECT_EQ(kept.GetRestraintRatio(), 0.25) << stored;
        EXPECT_FALSE(kept.IsRestraintFromMember());
    }
    // A distance whose ratio would leave the range reads as the largest ratio.
    Bytes far;
    far.B(false).D(1e300).B(true).B(true).D(0.0).B(true);
    CEC5MProp read;
    // 1e300 / 1e-10 would be 1e310, beyond the largest double, so the ratio becomes the largest
    // double.
    Load(603, far, ReadEc5(read, 1e-10));
    EXPECT_EQ(read.GetRestraintRatio(), max);
}

// ---- ÖNORM B 4100 ----------------------------------------------------------------

namespace
{
COENB4100MProp FullOenb4100()
{
    // Every from switch and the standard values are off, so every optional field of the ÖNORM B
    // 4100 record is written.
    COENB4100MProp p;
    p.SetRestraintFromMember(false);
    p.SetRestraintDistance(2.4);
    p.SetBucklingFromMember(false);
    p.SetBucklingCoeffZ(0.75);
    p.SetBucklingCoeffY(0.95);
    p.SetSlsFromMember(false);
    p.SetRefLengthRatio(0.55);
    p.SetDeflectionLimit(400.0);
    p.SetStandardValues(false);
    p.SetModified(false);
    p.SetAreaRatio2(0.61);
    p.SetAreaRatio1(0.62);
    p.SetSectionModulusRatio1(0.63);
    p.SetSectionModulusRatio2(0.64);
    p.SetTransverseMoment(1.5);
    p.SetLoadSafety(1.4);
    return p;
}

auto WriteOenb(const IQOENB4100MProp& p)
{
    return [&p](CArchive& ar, CDocFileContext& ctx) { WriteDesignProp(ar, ctx, p); };
}
auto ReadOenb(COENB4100MProp& p)
{
    return [&p](CArchive& ar, CDocFileContext& ctx) { ReadDesignProp(ar, ctx, p); };
}
} // namespace

TEST_F(DesignPropRecords, OENB4100CurrentLayout)
{
    const COENB4100MProp source = FullOenb4100();
    Bytes expected;
    // Unlike EC5, this record stores the restraint distance itself, so no length is involved.
    expected.B(false).D(2.4);
    expected.B(false).D(0.75).D(0.95);
    expected.B(false).D(0.55).D(400.0);
    expected.B(false).B(false);
    // Area ratio 2 and 1, section modulus ratio 1 and 2, transverse moment and load safety.
    expected.D(0.61).D(0.62).D(0.63).D(0.64).D(1.5).D(1.4);
    // Versions 402 to 603 listed here share one layout; 401 follows its own below.
    for (WORD v : {402, 403, 500, 600, 603})
    {
        EXPECT_EQ(Store(v, WriteOenb(source)), expected.str()) << v;
        COENB4100MProp read;
        const CVTimeStamp before = read.GetStamp();
        Load(v, expected, ReadOenb(read));
        // A changed stamp after reading is what marks the input for a new design.
        EXPECT_FALSE(read.GetStamp().IsEqual(before)) << "a read input must be designed again";
        EXPECT_FALSE(read.IsRestraintFromMember());
        EXPECT_EQ(read.GetRestraintDistance(), 2.4);
        EXPECT_EQ(read.GetBucklingCoeffZ(), 0.75);
        EXPECT_EQ(read.GetBucklingCoeffY(), 0.95);
        EXPECT_EQ(read.GetRefLengthRatio(), 0.55);
        EXPECT_EQ(read.GetDeflectionLimit(), 400.0);
        EXPECT_FALSE(read.IsStandardValues());
        EXPECT_FALSE(read.IsModified());
        EXPECT_EQ(read.GetAreaRatio2(), 0.61);
        EXPECT_EQ(read.GetAreaRatio1(), 0.62);
        EXPECT_EQ(read.GetSectionModulusRatio1(), 0.63);
        EXPECT_EQ(read.GetSectionModulusRatio2(), 0.64);
        EXPECT_EQ(read.GetTransverseMoment(), 1.5);
        EXPECT_EQ(read.GetLoadSafety(), 1.4);
    }
    COENB4100MProp read;
    ExpectTruncationFails(603, expected, ReadOenb(read));

    // Standard values end the record after the flag.
    COENB4100MProp standard;
    // Restraint, buckling and serviceability from the member and the standard values, all true;
    // nothing follows the last flag.
    const Bytes shortest = Bytes().B(true).B(true).B(true).B(true);
    EXPECT_EQ(Store(603, WriteOenb(standard)), shortest.str());
    COENB4100MProp kept;
    kept.SetLoadSafety(1.2);
    Load(603, shortest, ReadOenb(kept));
    // Load safety lies after the standard values flag, so a record with standard values leaves it
    // as the object held it.
    EXPECT_EQ(kept.GetLoadSafety(), 1.2);
}

TEST_F(DesignPropRecords, OENB4100Version401)
{
    const COENB4100MProp source = FullOenb4100();
    Bytes expected;
    // Standard values and modified come first in 401, both false here, and no from switch is
    // written.
    expected.B(false).B(false);
    // Restraint distance, buckling z and y, area ratios 2 and 1, section modulus ratios 1 and 2,
    // transverse moment; no reference length, limit or load safety.
    expected.D(2.4).D(0.75).D(0.95).D(0.61).D(0.62).D(0.63).D(0.64).D(1.5);
    EXPECT_EQ(Store(401, WriteOenb(source)), expected.str());
    COENB4100MProp read;
    Load(401, expected, ReadOenb(read));
    EXPECT_FALSE(read.IsStandardValues());
    EXPECT_EQ(read.GetRestraintDistance(), 2.4);
    EXPECT_EQ(read.GetTransverseMoment(), 1.5);
    // Serviceability from member and load safety are not in a 401 record; these are the new
    // object's values.
    EXPECT_TRUE(read.IsSlsFromMember()); // not carried
    EXPECT_EQ(read.GetLoadSafety(), 1.0);

    COENB4100MProp untouched;
    untouched.SetStandardValues(false);
    // A single true byte is a complete 401 record, yet the standard values flag is left as the
    // object had it.
    Load(401, Bytes().B(true), ReadOenb(untouched));
    EXPECT_FALSE(untouched.IsStandardValues());
}

// ---- concrete ---------------------------------------------------------------------

TEST_F(DesignPropRecords, ConcreteRecord)
{
    // The source belongs to no system; only the reading object below is given one.
    COENB4200MProp source(nullptr);
    source.SetEdgeDistTop(0.04);
    source.SetEdgeDistBottom(0.06);
    source.SetGammaS(1.1);
    source.SetGammaC(1.45);
    source.SetFyk(500000.0);
    source.SetEpsCu(-0.003);
    source.SetTanTheta(1.2);
    source.SetEpsC2(-0.0021);
    source.SetBucklingFactorZ(0.7);
    source.SetBucklingFactorY(2.0);
    source.SetSymmetric(true);
    source.SetSteelName("Bst 500");
    source.SetTheoryOrder(1);
    Bytes expected;
    // Edge distances top and bottom, gamma S and C, fyk, eps cu, tan theta, eps c2, buckling
    // factors z and y.
    expected.D(0.04).D(0.06).D(1.1).D(1.45).D(500000.0).D(-0.003).D(1.2).D(-0.0021).D(0.7).D(2.0);
    // The symmetric flag, the steel name as a short string and the theory order as a 4-byte
    // integer close the record.
    expected.B(true).S("Bst 500").I(1);
    for (WORD v : {500, 600, 603})
    {
        EXPECT_EQ(Store(v, [&](CArchive& ar, CDocFileContext& c) { WriteDesignProp(ar, c, source); }),
                  expected.str())
            << v;
        COENB4200MProp read(&m_system);
        // The stamp of the whole structure is taken, not the object's, because reading the
        // concrete input is expected to touch the system.
        const CVTimeStamp before = m_system.GetTimeStamp();
        Load(v, expected, [&](CArchive& ar, CDocFileContext& c) { ReadDesignProp(ar, c, read); });
        EXPECT_FALSE(m_system.GetTimeStamp().IsEqual(before)) << "reading marks the structure changed";
        EXPECT_EQ(read.GetEdgeDistTop(), 0.04);
        EXPECT_EQ(read.GetEdgeDistBottom(), 0.06);
        EXPECT_EQ(read.GetGammaS(), 1.1);
        EXPECT_EQ(read.GetGammaC(), 1.45);
        EXPECT_EQ(read.GetFyk(), 500000.0);
        EXPECT_EQ(read.GetEpsCu(), -0.003);
        EXPECT_EQ(read.GetTanTheta(), 1.2);
        EXPECT_EQ(read.GetEpsC2(), -0.0021);
        EXPECT_EQ(read.GetBucklingFactorZ(), 0.7);
        EXPECT_EQ(read.GetBucklingFactorY(), 2.0);
        EXPECT_TRUE(read.IsSymmetric());
        EXPECT_EQ(*read.GetSteelName(), CString("Bst 500"));
        EXPECT_EQ(read.GetTheoryOrder(), 1);
        // Es is not part of the record, so 2e8 is whatever the reading object held.
        EXPECT_EQ(read.GetEs(), 2e8); // never stored
    }

    // The empty steel name is the single length byte 0.
    source.SetSteelName("");
    Bytes empty;
    empty.D(0.04).D(0.06).D(1.1).D(1.45).D(500000.0).D(-0.003).D(1.2).D(-0.0021).D(0.7).D(2.0);
    // The empty name is written as one zero length byte, so this record is 7 bytes shorter than
    // the one with "Bst 500".
    empty.B(true).S("").I(1);
    EXPECT_EQ(Store(603, [&](CArchive& ar, CDocFileContext& c) { WriteDesignProp(ar, c, source); }), empty.str());
    COENB4200MProp read(&m_system);
    Load(603, empty, [&](CArchive& ar, CDocFileContext& c) { ReadDesignProp(ar, c, read); });
    EXPECT_EQ(*read.GetSteelName(), CString(""));
    // Truncation is checked against the record with the full name, so cuts inside the name's bytes
    // are covered too.
    ExpectTruncationFails(603, expected, [&](CArchive& ar, CDocFileContext& c) { ReadDesignProp(ar, c, read); });
}

// ---- owners -------------------------------------------------------------------------

TEST(DesignInputOwners, HoldEveryStandardPerMember)
{
    CSystem sys;
    // Three nodes 4 m apart carry two members, "a" between the first two nodes at index 0 and "b"
    // at index 1, with one load case, one group and one set of groups for the inputs.
    StructureBuilder b{sys};
    CNode* n0 = b.Node("1", 0.0, 0.0);
    CNode* n1 = b.Node("2", 4.0, 0.0);
    CNode* n2 = b.Node("3", 8.0, 0.0);
    CCrossSection* cs = b.Section();
    CMaterial* mat = b.Material();
    b.Member("a", n0, n1, cs, cs, mat);
    b.Member("b", n1, n2, cs, cs, mat);
    CLCGroup* group = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(group, "LC1");
    CSPGroup* sp = b.SPGroup("S");

    // Entries are created on demand and only there.
    EXPECT_FALSE(lc->HasEC3MProp(1));
    // An entry exists only after Ensure is called for that member; the other members and standards
    // stay empty.
    lc->EnsureEC3MProp(1)->SetBucklingFromMember(false);
    lc->EnsureEC5MProp(1)->SetRestraintFromMember(false);
    lc->EnsureOENB4100MProp(1)->SetSlsFromMember(false);
    EXPECT_TRUE(lc->HasEC3MProp(1));
    EXPECT_FALSE(lc->HasEC3MProp(0));
    EXPECT_FALSE(lc->HasEC5MProp(0));
    // Once an entry exists, the automatic getter returns that very object.
    EXPECT_EQ(lc->GetEC3MPropAuto(1), lc->GetEC3MPropObj(1));
    group->EnsureEC5MProp(0)->SetModified(false);
    sp->EnsureOENB4100MProp(1)->SetModified(false);
    // With two members, index 2 is out of range, and Ensure throws instead of creating an entry.
    EXPECT_THROW(lc->EnsureEC3MProp(2), CInvalidArgException);

    // A change of the owner asks every input to be completed again.
    lc->EnsureEC3MProp(1)->SetModified(false);
    // Changing the load case's factor sets the modified flag of its input back to true.
    lc->SetFactor(1.5);
    EXPECT_TRUE(lc->GetEC3MPropObj(1)->IsModified());
    group->SetPsi0(0.6);
    EXPECT_TRUE(group->GetEC5MPropObj(0)->IsModified());

    // The steel switches go to Eurocode 3, the timber switches to Eurocode 5
    // and ÖNORM B 4100.
    SFromMemberSwitches steelBucklingAndRestraints;
    steelBucklingAndRestraints.steelBuckling = true;
    steelBucklingAndRestraints.timberRestraints = true;
    // Only the steel buckling and timber restraint switches are set in this call, and they reach
    // EC3 and EC5; the ÖNORM B 4100 serviceability switch stays off.
    lc->SetFromMemberSwitches(1, steelBucklingAndRestraints);
    EXPECT_TRUE(lc->GetEC3MPropObj(1)->IsBucklingFromMember());
    EXPECT_TRUE(lc->GetEC5MPropObj(1)->IsRestraintFromMember());
    EXPECT_FALSE(lc->GetOENB4100MPropObj(1)->IsSlsFromMember());
    SFromMemberSwitches timberServiceability;
    timberServiceability.timberServiceability = true;
    // A second call with only the timber serviceability switch set turns that switch on in the
    // ÖNORM B 4100 input.
    lc->SetFromMemberSwitches(1, timberServiceability);
    EXPECT_TRUE(lc->GetOENB4100MPropObj(1)->IsSlsFromMember());

    // A copy of the structure carries every input; removing a member moves
    // the later entries down.
    lc->GetEC3MPropObj(1)->SetGammaM(1.25);
    // The copy is built through the read-only interface of the system and must carry the inputs of
    // the load case, the group and the set of groups.
    CSystem copy(static_cast<const IQSystem&>(sys));
    CLoadCase* copiedLc = copy.GetLCGroupAt(0)->GetLoadCasePtr(0);
    ASSERT_TRUE(copiedLc->HasEC3MProp(1));
    EXPECT_EQ(copiedLc->GetEC3MPropObj(1)->GetGammaM(), 1.25);
    EXPECT_TRUE(copy.GetSPGroupAt(0)->HasOENB4100MProp(1));
    EXPECT_TRUE(copy.GetLCGroupAt(0)->HasEC5MProp(0));

    // Removing member 0 drops the entries for it and moves those of member 1 to index 0: the load
    // case and the set of groups keep theirs under the new index, while the group's entry for
    // member 0 is gone.
    sys.RemoveMember(0);
    EXPECT_TRUE(lc->HasEC3MProp(0));
    EXPECT_EQ(lc->GetEC3MPropObj(0)->GetGammaM(), 1.25);
    EXPECT_TRUE(sp->HasOENB4100MProp(0));
    EXPECT_FALSE(group->HasEC5MProp(0));
}
