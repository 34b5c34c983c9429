// Document files of versions 401 to 403: hand-written files read field by
// field, the writers against hand-built bytes, whole structures written and
// read back, and damaged files that must fail cleanly.

#include "tests/document/DocFileRecordsFixture.h"
#include "tests/document/DocTestFixture.h"

#include "document/DocCommands.h"
#include "document/DocFile.h"
#include "document/PrintOptions.h"
#include "document/PrintSettingsFile.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "model/CrossSection.h"
#include "model/Din18800MProp.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "model/OENB4100MProp.h"
#include "model/Support.h"
#include "model/TimberJoint.h"
#include "platform/core/StringTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using doctest::DocTest;

namespace
{

// Little-endian fields written by hand, as the tables of the format give them.
class Bytes
{
public:
    // Every wider field is built from this one, so all values come out little-endian, low byte
    // first; the mask keeps only the lowest eight bits of `v`.
    Bytes& U8(unsigned v)
    {
        m_s.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    // Low byte first: U16(0x1234) appends 0x34 then 0x12, and any bits above the sixteenth are
    // dropped by the masks in U8.
    Bytes& U16(unsigned v) { return U8(v).U8(v >> 8); }
    // The low half goes first, so DWord(1) appends 01 00 00 00, which is the form every count in
    // these files takes.
    Bytes& DWord(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    // The value is reinterpreted in two's complement, so Int(-1) appends FF FF FF FF, as the
    // damaged-index test writes it.
    Bytes& Int(std::int32_t v) { return DWord(static_cast<std::uint32_t>(v)); }
    // The IEEE bit pattern of the double is written unchanged, eight bytes from the lowest, so
    // reading the file back must return exactly the same double.
    Bytes& Double(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            U8(static_cast<unsigned>(bits >> (8 * i)));
        return *this;
    }
    // The values are written in list order with no count in front.
    Bytes& Doubles(std::initializer_list<double> values)
    {
        for (double v : values)
            Double(v);
        return *this;
    }
    // A short string (below 255 characters) of plain ASCII.
    Bytes& Str(const std::string& text)
    {
        // The single length byte takes the size directly; a name of 255 characters is written in
        // the other form, 0xFF and a 16-bit length, as the writer test builds it.
        U8(static_cast<unsigned>(text.size()));
        m_s += text;
        return *this;
    }
    // An optional value always takes nine bytes, the flag and the double, even when the flag says
    // it is absent.
    Bytes& Opt(unsigned flag, double v) { return U8(flag).Double(v); }
    // Raw bytes go in unchanged, with no length prefix; used to splice records that another writer
    // produced.
    Bytes& Bin(const std::string& raw)
    {
        m_s += raw;
        return *this;
    }
    // Appends the other buffer's bytes as they stand, with no prefix.
    Bytes& Append(const Bytes& other) { return Bin(other.m_s); }
    const std::string& Raw() const { return m_s; }
    size_t Size() const { return m_s.size(); }

private:
    std::string m_s;
};

// Copies each character into a byte, so the result can be compared directly with the bytes a
// writer produced.
std::vector<BYTE> ToVector(const Bytes& b)
{
    return std::vector<BYTE>(b.Raw().begin(), b.Raw().end());
}

// The calculation options record built field by field from the options.
Bytes CalcRecord(CCalcOptions& o)
{
    // The field order must match the writer's order exactly: seven doubles and eleven 32-bit
    // integers, 56 plus 44 bytes, which gives the 100-byte record that the continuation test
    // counts back from the end of a 402 file.
    Bytes b;
    b.Double(o.GetAccuracyN2()).Double(o.GetEpsStiffness2()).Int(o.GetMaxIter2());
    b.Int(o.GetNumEigenvalues()).Double(o.GetSturmRange());
    b.Int(o.GetSubspaceMaxIter()).Double(o.GetSubspaceAccuracy());
    b.Double(o.GetLoadIncEps()).Double(o.GetLoadIncAccuracyN()).Int(o.GetLoadIncMaxIter());
    b.Double(o.GetStartLoadFactor()).Int(o.GetEigenvalueSign());
    b.Int(o.GetStabilityMethod()).Int(o.GetLinearisedNChoice());
    // The source of the linearised normal force takes four integers of its own, in the order kind,
    // load-case group, superposition group, load case.
    const LINEARISED_N_SOURCE s = o.GetLinearisedNSource();
    b.Int(s.kind).Int(s.lcGroupIndex).Int(s.spGroupIndex).Int(s.loadCaseIndex);
    return b;
}

// Eleven absent optional values of a material, or sixteen of a section.
Bytes Absent(int n)
{
    // Each absent value is the flag 0 followed by 0.0, nine bytes each, so Absent(11) is 99 bytes
    // and Absent(16) is 144.
    Bytes b;
    for (int i = 0; i < n; ++i)
        b.U8(0).Double(0.0);
    return b;
}

// The offset of the first byte where two files differ; -1 when equal.
long FirstDifference(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
{
    // Only the common prefix is compared. When one file is a prefix of the other, the length of
    // the shorter one is returned; for sizes 10 and 12 with equal first bytes the result is 10.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

class Version4Test : public DocTest
{
protected:
    // The resource directory must be set before the English set is loaded, because the tests
    // compare message texts from that set.
    void SetUp() override
    {
        DocTest::SetUp();
        // The last argument, 1, overwrites any value the environment already holds.
        setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
        std::string error;
        ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
    }
    // Teardown runs in the reverse order of SetUp, so the resources are unloaded before the base
    // fixture tears down.
    void TearDown() override
    {
        UnloadResourceSet();
        DocTest::TearDown();
    }

    // Writes `doc` in `version` (401 to 403) as a whole file and returns it.
    std::vector<BYTE> Store(CTKDoc& doc, WORD version, const char* name = "v4.tkf")
    {
        // The version word is written here and not by the body writers. Any version other than 401
        // or 402 is written by the 403 writer.
        const std::string path = Path(name);
        {
            // The inner scope closes the archive and the file before ReadBytes reads them, so
            // every byte has reached the disk by then.
            CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            ar << version;
            if (version == 401)
                doc.StoreVersion401(ar);
            else if (version == 402)
                doc.StoreVersion402(ar);
            else
                doc.StoreVersion403(ar);
            // The archive is closed before the file so that its buffered bytes are flushed into
            // the file.
            ar.Close();
            file.Close();
        }
        return ReadBytes(path);
    }
    void Load(CTKDoc& doc, const std::vector<BYTE>& bytes, const char* name = "in.tkf")
    {
        // Reading goes through ReadFile, the same path that opens a file from disk. Any exception
        // it throws reaches the test unchanged.
        const std::string path = Path(name);
        WriteBytes(path, bytes);
        doc.ReadFile(path.c_str());
    }
    // The print options record of `version` as the document holds it.
    static std::string PrintRecord(CTKDoc& doc, WORD version)
    {
        // The bytes of StorePrintOptions are captured for the given version; the test files splice
        // them in wherever the layout holds the print options. The context argument is not used.
        return docfiletest::Write(doc.GetSystem(), version, [&](CArchive& ar, CDocFileContext&) {
            StorePrintOptions(ar, doc.GetPrintOptions(), version);
        });
    }
    static void Empty(CTKDoc& doc, const char* name)
    {
        // Clears every object, then sets only the name, so the file holds nothing but zero counts.
        doc.GetSystem().RemoveAll();
        doc.GetSystem().SetName(name);
    }
};

} // namespace

TEST_F(Version4Test, EmptyStructurePerVersion)
{
    // Runs without a material catalogue, so materials keep the values written in the file.
    NoDatabase();
    for (WORD version : {401, 402, 403})
    {
        CTKDoc doc;
        Empty(doc, "Leer");
        CCalcOptions& options = doc.GetSystem().GetCalcOptionsObj();
        // These three calculation options are given values, and after reading back the test checks
        // each of them.
        options.SetNumEigenvalues(7);
        options.SetEigenvalueSign(-1);
        options.SetLinearisedNSource(2, 1, 5, 3);

        // Expected layout: version word, name, then ten zero counts, one for each object section.
        Bytes expected;
        expected.U16(version).Str("Leer");
        for (int section = 0; section < 10; ++section)
            expected.DWord(0);
        // Version 401 ends after the sections with a single closing byte.
        if (version == 401)
            expected.U8(0);
        else if (version == 402)
            expected.Append(Bytes().Bin(PrintRecord(doc, 402))).U8(1).Append(CalcRecord(options));
        else
            expected.Append(Bytes().Bin(PrintRecord(doc, 403)))
                .Append(CalcRecord(options))
                .U8(1)
                .DWord(0)
                .U8(0);
        const std::vector<BYTE> file = Store(doc, version);
        // Exact byte equality: every field and its order must match the hand-built layout.
        EXPECT_EQ(file, ToVector(expected)) << version;

        CTKDoc loaded;
        Load(loaded, file);
        const CSystem& s = loaded.GetSystem();
        EXPECT_EQ(s.GetName(), CString("Leer")) << version;
        // The counts are summed, so the check passes only when every one of them is zero.
        EXPECT_EQ(s.GetMaterialCount() + s.GetCrossSectionCount() + s.GetNodeCount() + s.GetMemberCount() +
                      s.GetLCGroupCount() + s.GetSPGroupCount() + s.GetTimberJointCount(),
                  0u)
            << version;
        // Version 401 carries no calculation options, so only 402 and 403 are checked for them.
        if (version != 401)
        {
            const LINEARISED_N_SOURCE source = loaded.GetSystem().GetCalcOptionsObj().GetLinearisedNSource();
            EXPECT_EQ(source.kind, 2);
            EXPECT_EQ(source.lcGroupIndex, 1);
            EXPECT_EQ(source.spGroupIndex, 5);
            EXPECT_EQ(source.loadCaseIndex, 3);
            EXPECT_EQ(loaded.GetSystem().GetCalcOptionsObj().GetEigenvalueSign(), -1);
        }
        if (version == 403)
        {
            // The closing byte is never read: the file without it is whole.
            CTKDoc shorter;
            // Dropping the final byte must still give a file that reads without an exception.
            Load(shorter, std::vector<BYTE>(file.begin(), file.end() - 1), "short.tkf");
            EXPECT_EQ(shorter.GetSystem().GetName(), CString("Leer"));
        }
    }
}

namespace
{

// A DIN 18800 block of version 401 with its own moment coefficients: the
// flag 0, then 314 bytes. Values count up from `first`, so that every field
// has a value of its own.
Bytes Din401Block(double first)
{
    // The leading 0 marks the block as one with its own moment coefficients; a block written with
    // 1 there, as the group's block uses, reads as generated.
    Bytes b;
    b.U8(0).U8(1);
    // Values go first, first+1, and so on. With first = 100, the tenth double is 109 (value Q),
    // the double after the two single bytes is 110 (value R), and the 28 doubles after it run from
    // 111 to 138.
    double v = first;
    for (int i = 0; i < 10; ++i)
        b.Double(v++);
    b.U8(1).U8(1).Double(v++);
    for (int i = 0; i < 28; ++i)
        b.Double(v++);
    return b;
}

// A version-401 file written by hand: every section holds records, with
// bytes a writer of this program never produces (flags 2, a closing byte 7).
Bytes HandWritten401(double wholeL1, double partialL1)
{
    // The two lengths become the third value of the two trapezoid loads on the 4 m member. A value
    // equal to the member's length reads as a whole-member load; any other value reads as partial.
    Bytes b;
    b.U16(401).Str("Alt");
    // Materials: concrete under its old class name, DIN steel with fy, and
    // timber whose standard group is spelled "OeNorm".
    b.DWord(3);
    // Concrete under an old quality name; the reader turns it into a current class name, which the
    // test reads as "C30/37".
    b.Str("B40").Str("Beton").Str("B4700").Str("OeNorm").Doubles({3.0e7, 1.25e7, 1e-5, 25.0});
    // The third optional value has the flag 2. The reader treats it as present, and the test finds
    // SigB equal to 1.5.
    b.Opt(0, 0.0).Opt(0, 0.0).Opt(2, 1.5).Append(Absent(8));
    b.Str("S235").Str("Stahl").Str("18800").Str("DIN").Doubles({2.1e8, 8.1e7, 1.2e-5, 78.5});
    // The first optional value of the steel is present; the test reads it back as fy 240000.
    b.Opt(1, 240000.0).Append(Absent(10));
    b.Str("C24").Str("Holz").Str("B4100").Str("OeNorm").Doubles({1.1e7, 6.9e5, 5e-6, 4.2});
    // All eleven optional values of the timber are absent. Its group "OeNorm" is still renamed
    // after reading.
    b.Append(Absent(11));
    // One cross-section of code 3 (kind L) with h only.
    b.DWord(1).Str(" 200").Str("HE-B").U8(3).Doubles({0.0078, 5.696e-5, 0.0});
    // Sixteen optional values in all: seven absent, the eighth present with 0.2, then eight
    // absent. The test sees h present and b absent.
    b.Append(Absent(7)).Opt(1, 0.2).Append(Absent(8));
    // Nodes, a support with a Z spring, a moment hinge linkage, a moment
    // plastic hinge whose active byte is 2.
    b.DWord(3).Str("1").Doubles({0, 0}).Str("2").Doubles({4, 0}).Str("3").Doubles({4, 3});
    // Support on node index 0 with restraint bytes 1, 2, 0, which read as X fixed, Z elastic and
    // phi-Y free. Of its four doubles, the Z spring is 8000 and the last value, 0.25, is the angle
    // alpha.
    b.DWord(1).Str("A").Int(0).U8(1).U8(2).U8(0).Doubles({0.0, 8000.0, 0.0, 0.25});
    // Linkage between node indices 1 and 2 with the restraint bytes 1, 1, 0; the test reads phi-Y
    // as free.
    b.DWord(1).Int(1).Int(2).U8(1).U8(1).U8(0).Doubles({0, 0, 0, 0});
    // Moment plastic hinge between nodes 1 and 2. Its active byte 2 reads as "inside the member",
    // and of its twelve values the test reads the first as the moment and the last as the
    // allowable rotation.
    b.DWord(1).Str("P").Int(1).Int(2).U8(2).Doubles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // An empty section, whose count of zero is all it writes.
    b.DWord(0);
    // Members: DIN steel on 4 m, timber of "OeNorm" "B4100".
    b.DWord(2).Str("S1").Int(0).Int(1).Int(0).Int(0).Int(1).Int(4);
    b.Str("S2").Int(1).Int(2).Int(0).Int(0).Int(2).Int(1);
    // Group "G" (permanent): a self-weight load case, whose design run
    // follows its flags at once; the group's own run holds a block with
    // generated coefficients (2 bytes).
    b.DWord(2).Str("G").U8(0).U8(0).DWord(1);
    // Name and factor, then the alternating and self-weight flags. A self-weight case has no load
    // lists, so its design presence byte 0 follows the flags at once.
    b.Str("Eigengewicht").Double(1.0).U8(0).U8(1).U8(0);
    // The group's own design block: presence 1, then flag 1, which means generated coefficients
    // and nothing more.
    b.U8(1).U8(1);
    // Group "Q" (variable, excluding) with one load case and its ten lists.
    b.Str("Q").U8(1).U8(1).DWord(1);
    b.Str("Wind").Double(1.5).U8(1).U8(0);
    // Ten load lists in a fixed order. Only the first (a node load on node 2), the fourth (two
    // trapezoid loads), the eighth (a temperature load) and the ninth (a settlement) hold records.
    b.DWord(1).Str("F").Int(2).Doubles({10, -20, 5});
    b.DWord(0).DWord(0);
    b.DWord(2);
    // Both loads lie on member 0. They differ only in the third value, which makes one a
    // whole-member load and the other a partial one.
    b.Str("q1").Int(0).Doubles({0.0, 0.0, wholeL1, 0.0, 2, 2, 0, 0, 0});
    b.Str("q2").Int(0).Doubles({0.0, 0.0, partialL1, 0.0, 3, 3, 0, 0, 0});
    b.DWord(0).DWord(0).DWord(0);
    b.DWord(1).Str("T").Int(0).Doubles({20, 5});
    b.DWord(1).Str("S").Int(0).Doubles({0.01, 0, 0});
    b.DWord(0);
    // Design block of the load case; any nonzero presence byte reads as present.
    b.U8(2).Append(Din401Block(100.0)); // presence byte 2 counts as present
    // Group "Q" itself carries no design block.
    b.U8(0);
    // Superposition groups: "GZT" over both groups, "Alle" nesting "GZT".
    b.DWord(2).Str("GZT").U8(0).DWord(2).Double(1.35).Int(0).Double(1.5).Int(1).DWord(0).U8(0);
    // "Alle": rule 1, no load-case-group entries, one nested entry with factor 0.9 on
    // superposition group 0, no design block.
    b.Str("Alle").U8(1).DWord(0).DWord(1).Double(0.9).Int(0).U8(0);
    // The closing byte is 7 rather than 0, and the file still reads.
    b.U8(7);
    return b;
}

} // namespace

TEST_F(Version4Test, HandWritten401FileReadsFieldByField)
{
    NoDatabase();
    // The member's length is 4 m, which is the distance between node indices 0 and 1.
    const double length = 4.0;
    // The smallest double above 4.0. The whole-member test compares exactly, so a difference of
    // one unit in the last place is enough to make the load partial.
    const double oneUlpMore = std::nextafter(length, 5.0);
    const Bytes file = HandWritten401(length, oneUlpMore);
    CTKDoc doc;
    Load(doc, ToVector(file));
    const CSystem& s = doc.GetSystem();
    EXPECT_EQ(s.GetName(), CString("Alt"));

    ASSERT_EQ(s.GetMaterialCount(), 3u);
    const CMaterial& concrete = *s.GetMaterialAt(0);
    // The old quality "B40" comes back under a current class name.
    EXPECT_EQ(concrete.GetQuality(), CString("C30/37"));
    // Renamed after reading: the design tests of the file saw "OeNorm".
    EXPECT_EQ(concrete.GetNormClass(), CString("OeNORM"));
    EXPECT_TRUE(concrete.HasSigB());
    EXPECT_EQ(concrete.GetSigB(), 1.5);
    EXPECT_FALSE(concrete.HasFy());
    EXPECT_FALSE(concrete.HasFck());
    // The only optional value present in the steel record is read back as fy.
    EXPECT_EQ(s.GetMaterialAt(1)->GetFy(), 240000.0);
    EXPECT_EQ(s.GetMaterialAt(2)->GetNormClass(), CString("OeNORM"));
    // IDs follow positions in the file, so the third material has ID 2.
    EXPECT_EQ(s.GetMaterialAt(2)->GetID(), 2);

    ASSERT_EQ(s.GetCrossSectionCount(), 1u);
    const CCrossSection& section = *s.GetCrossSectionAt(0);
    // Code 3 in the file reads as kind 4.
    EXPECT_EQ(section.GetKind(), 4);
    EXPECT_EQ(section.GetProfileName(), CString(" 200"));
    EXPECT_EQ(section.GetProfileClass(), CString("HE-B"));
    EXPECT_TRUE(section.HasH());
    EXPECT_FALSE(section.HasB());

    ASSERT_EQ(s.GetSupportCount(), 1u);
    const CSupport& support = *s.GetSupportAt(0);
    EXPECT_EQ(support.GetRestraintX(), kRestraintFixed);
    EXPECT_EQ(support.GetRestraintZ(), kRestraintElastic);
    EXPECT_EQ(support.GetSpringZ(), 8000.0);
    EXPECT_EQ(support.GetRestraintPhiY(), kRestraintFree);
    EXPECT_EQ(support.GetAlphaY(), 0.25);
    ASSERT_EQ(s.GetLinkageCount(), 1u);
    EXPECT_EQ(s.GetLinkageAt(0)->GetRestraintPhiY(), kRestraintFree);
    ASSERT_EQ(s.GetMomentPlasticHingeCount(), 1u);
    const CMomentPlasticHinge& hinge = *s.GetMomentPlasticHingeAt(0);
    // The hinge's node indices 1 and 2 resolve to the nodes at those positions.
    EXPECT_EQ(hinge.GetMainNodeObj(), s.GetNodeAt(1));
    EXPECT_EQ(hinge.GetNodeObj(), s.GetNodeAt(2));
    EXPECT_TRUE(hinge.IsInsideMember());
    EXPECT_EQ(hinge.GetMoment(), 1.0);
    EXPECT_EQ(hinge.GetAllowableRotation(), 12.0);

    ASSERT_EQ(s.GetMemberCount(), 2u);
    const CMember& m0 = *s.GetMemberAt(0);
    EXPECT_EQ(m0.GetPartsNumber(), 4);
    // Version 401 carries no Iy reduction, so the member reads it as 1.0.
    EXPECT_EQ(m0.GetIyReduction(), 1.0);
    EXPECT_FALSE(m0.IsCable());
    EXPECT_EQ(m0.GetLength(), length);

    ASSERT_EQ(s.GetLCGroupCount(), 2u);
    const CLCGroup& g = *s.GetLCGroupAt(0);
    const CLCGroup& q = *s.GetLCGroupAt(1);
    // KLED is not written in version 401; group "G" reads 0 and group "Q" reads 2.
    EXPECT_EQ(g.GetKLED(), 0);
    EXPECT_EQ(q.GetType(), 1);
    EXPECT_EQ(q.GetSuperpositionRule(), 1);
    EXPECT_EQ(q.GetKLED(), 2);
    for (const CLCGroup* group : {&g, &q})
    {
        // Version 401 carries no psi factors, so every group reads 1.0 for all three.
        EXPECT_EQ(group->GetPsi0(), 1.0);
        EXPECT_EQ(group->GetPsi1(), 1.0);
        EXPECT_EQ(group->GetPsi2(), 1.0);
    }
    const CLoadCase& selfWeight = *g.GetLoadCasePtr(0);
    EXPECT_TRUE(selfWeight.IsSelfWeight());
    // The load case's presence byte was 0, so it has no design block, while its group has one with
    // generated coefficients.
    EXPECT_FALSE(selfWeight.HasDin18800MProp(0));
    ASSERT_TRUE(g.HasDin18800MProp(0));
    EXPECT_TRUE(g.GetDin18800MPropObj(0)->IsMomentCoeffAuto());

    const CLoadCase& wind = *q.GetLoadCasePtr(0);
    EXPECT_TRUE(wind.IsAlternating());
    EXPECT_EQ(wind.GetFactor(), 1.5);
    EXPECT_EQ(wind.GetConNLCount(), 1);
    ASSERT_EQ(wind.GetLTrapezMLCount(), 2);
    // The first load's third value equals the member length, so it is a whole-member load; the
    // second is longer by one unit in the last place and is partial.
    EXPECT_TRUE(wind.GetLTrapezMLPtr(0)->IsWholeMember());
    EXPECT_FALSE(wind.GetLTrapezMLPtr(1)->IsWholeMember());
    // Load numbers follow positions in the list, so the second load is number 1.
    EXPECT_EQ(wind.GetLTrapezMLPtr(1)->GetNumber(), 1);
    EXPECT_EQ(wind.GetTempMLCount(), 1);
    EXPECT_EQ(wind.GetSuppSettlementSLCount(), 1);
    ASSERT_TRUE(wind.HasDin18800MProp(0));
    const CDin18800MProp& din = *wind.GetDin18800MPropObj(0);
    EXPECT_FALSE(din.IsMomentCoeffAuto());
    // With first = 100 the block gives gamma-M 100, value Q 109 and value R 110.
    EXPECT_EQ(din.GetGammaM(), 100.0);
    EXPECT_EQ(din.GetValueQ(), 109.0);
    EXPECT_TRUE(din.IsHotRolled());
    EXPECT_EQ(din.GetValueR(), 110.0);
    // Moment case 2 first, its coefficients in the order 3, 4, 1, 2, 6, 7, 5.
    EXPECT_EQ(din.GetMomentCoeff3(2), 111.0);
    // Coefficient 1 stands third in the order of a moment case, so it reads 111 + 2 = 113.
    EXPECT_EQ(din.GetMomentCoeff1(2), 113.0);
    // The last value of the block: coefficient 5 of moment case 3.
    EXPECT_EQ(din.GetMomentCoeff5(3), 138.0);
    // Group "Q" wrote presence 0, so it has no design block.
    EXPECT_FALSE(q.HasDin18800MProp(0));

    ASSERT_EQ(s.GetSPGroupCount(), 2u);
    const CSPGroup& gzt = *s.GetSPGroupAt(0);
    ASSERT_EQ(gzt.GetLCGEntryCount(), 2);
    // Factor 2 is not in version 401. The entry on the permanent group copies factor 1 into it,
    // and the entry on the variable group gets 0.0.
    EXPECT_EQ(gzt.GetLCGEntryPtr(0)->GetFactor1(), 1.35);
    EXPECT_EQ(gzt.GetLCGEntryPtr(0)->GetFactor2(), 1.35);
    EXPECT_EQ(gzt.GetLCGEntryPtr(1)->GetFactor1(), 1.5);
    EXPECT_EQ(gzt.GetLCGEntryPtr(1)->GetFactor2(), 0.0);
    const CSPGroup& all = *s.GetSPGroupAt(1);
    EXPECT_EQ(all.GetSuperpositionRule(), 1);
    ASSERT_EQ(all.GetSPGEntryCount(), 1);
    // The nested entry holds the group's position, 0, and the reader turns it into a pointer to
    // that group.
    EXPECT_EQ(all.GetSPGEntryPtr(0)->GetSPGroupPtr(), &gzt);
    EXPECT_EQ(all.GetSPGEntryPtr(0)->GetFactor(), 0.9);
}

namespace
{

// Design input that takes nothing from results, the standard or the member:
// writing it cannot change it, whatever an analysis gives.
void Fixed(CDin18800MProp& p)
{
    // Each flag is switched off so that the design values are kept as entered and nothing derives
    // them again when the file is written. The round trip can then demand identical bytes.
    p.SetMomentCoeffAuto(false);
    p.SetCurveByStandard(false);
    p.SetGammaMFromStandard(false);
    p.SetBucklingFromMember(false);
    p.SetSlsFromMember(false);
    p.SetLoadPointFromMember(false);
    p.SetGammaMFromMember(false);
}

// A structure with objects of every kind, including values that versions
// 401 to 403 cannot carry (masses, an Iy reduction, an eccentricity, a
// cable, bedding, an inactive member, fu, a TW section, combination data of
// the current layouts, earthquake options).
void BuildEverything(CTKDoc& doc)
{
    // Every object is cleared first, so the structure's positions and IDs start at 0.
    CSystem& s = doc.GetSystem();
    s.RemoveAll();
    s.SetName("Alles");
    auto* steel = new CMaterial(&s, 0, "Stahl", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    // fy fits versions 401 to 403, while fu does not and reads back as absent.
    steel->SetFy(240000.0);
    steel->SetFu(360000.0);
    s.AddMaterial(steel);
    auto* timber = new CMaterial(&s, 1, "Nadelholz", "S10", "OeNORM", "B4100", 1.0e7, 5.0e5, 5e-6, 5.0);
    timber->SetSigB(10000.0);
    timber->SetTauQ(900.0);
    s.AddMaterial(timber);
    s.AddMaterial(new CMaterial(&s, 2, "Beton", "C25/30", "OeNORM", "B4700", 3.0e7, 1.25e7, 1e-5, 25.0));
    auto* section = new CCrossSection(&s, 0, 0.0149, 2.5e-4, "HE-B", " 300", 0, 0.0);
    section->SetIz(8.5e-5);
    section->SetH(0.3);
    section->SetB(0.3);
    s.AddCrossSection(section);
    s.AddCrossSection(new CCrossSection(&s, 1, 0.02, 2.667e-5, "Rechteck", "10/20", 8, 1.5707963267948966));
    // Kind 3 has no code in these versions; it is written as code 8 and read back as kind 9.
    s.AddCrossSection(new CCrossSection(&s, 2, 0.004, 1e-6, "*TW", " 10", 3, 0.0));

    const double xz[][2] = {{0, 0}, {4, 0}, {4, 3}, {8, 3}, {8, 0}};
    for (int i = 0; i < 5; ++i)
    {
        CString name;
        name.Format("%d", i + 1);
        s.AddNode(new CNode(&s, i, name, xz[i][0], xz[i][1]));
    }
    // A fixed X with a spring value the file does not keep.
    s.AddSupport(new CSupport(&s, 0, "A", s.GetNodeAt(0), kRestraintFixed, kRestraintFixed, kRestraintElastic,
                              5000.0, 0, 12000.0, 0.0));
    s.AddSupport(new CSupport(&s, 1, "B", s.GetNodeAt(4), kRestraintFree, kRestraintElastic, kRestraintFree, 0,
                              800.0, 0, 0.3));
    s.AddLinkage(new CLinkage(&s, 0, s.GetNodeAt(2), s.GetNodeAt(3), kRestraintFixed, kRestraintFixed,
                              kRestraintFree, 0, 0, 0, 0.0));
    const CdPoint none(0, 0);
    // Member 0 carries the values that the file loses: an Iy reduction of 0.8, an eccentricity of
    // 0.05 and bedding. It reads back with 1.0, zero eccentricity and no foundation.
    s.AddMember(new CMember(&s, 0, "1", s.GetNodeAt(0), s.GetNodeAt(1), s.GetCrossSectionAt(0),
                            s.GetCrossSectionAt(0), s.GetMaterialAt(0), 4, 0.8, CdPoint(0, 0.05), none, true, false,
                            1.0, true, 1e4, 2e4, 0, 0.3, 0.3, 0, 1e4, 2e4, 0, 0.3, 0.3, 0));
    s.AddMember(new CMember(&s, 1, "2", s.GetNodeAt(1), s.GetNodeAt(2), s.GetCrossSectionAt(1),
                            s.GetCrossSectionAt(1), s.GetMaterialAt(1), 2, 1.0, none, none, true, false, 1.0, false,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    s.AddMember(new CMember(&s, 2, "3", s.GetNodeAt(2), s.GetNodeAt(3), s.GetCrossSectionAt(1),
                            s.GetCrossSectionAt(1), s.GetMaterialAt(1), 1, 1.0, none, none, true, false, 1.0, false,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // Member 3 is a cable and inactive; it reads back as neither a cable nor inactive.
    s.AddMember(new CMember(&s, 3, "4", s.GetNodeAt(3), s.GetNodeAt(4), s.GetCrossSectionAt(2),
                            s.GetCrossSectionAt(2), s.GetMaterialAt(2), 1, 1.0, none, none, false, true, 3.5, false,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    CDesignMProp& design = s.GetMemberAt(0)->GetDesignMPropObj();
    // The buckling coefficient survives only in layouts with member design records, which are 402
    // and 403.
    design.SetBucklingCoeffY(0.7);
    design.SetSlsRefLengthRatio(0.5);
    // The deflection limit is not carried, and it reads back as 200.
    design.SetDeflectionLimit2(150.0);
    // Mode 2 is not carried, and it reads back as 1.
    s.GetMemberAt(2)->GetDesignMPropObj().SetMode(2);

    // Joint of type 1 between members 1 and 2; only 403 writes timber joints.
    auto* joint = new CTimberJoint(&s, 0, 1, s.GetMemberAt(1), s.GetMemberAt(2));
    s.AddTimberJoint(joint);
    joint->UpdateJointData();
    CTimberJointData& data = *joint->GetJointData();
    data.SetDiameter(12.0);
    data.SetRows(3);
    data.SetColumns(2);
    data.SetM(4.5);
    data.SetN(-12.0);
    data.SetQ(3.0);

    s.AddMomentPlasticHinge(new CMomentPlasticHinge(&s, 0, "P1", s.GetNodeAt(1), s.GetNodeAt(2), true, 120.0, 1,
                                                    2, 3, 4, 5, 6, 7, 8, 9, 10, 0.05));
    s.AddNormalForcePlasticHinge(
        new CNormalForcePlasticHinge(&s, 0, "P2", s.GetNodeAt(3), s.GetNodeAt(4), false, 300.0, 1, 2, 3, 4));

    // "G" gives psi factors of 1.0; "Q" gives 0.7, 0.5 and 0.3 and a third integer of 3. After
    // reading, "Q" has psi0 1.0 and KLED 2.
    auto* g = new CLCGroup(&s, "G", 0, 0, 0, 1.0, 1.0, 1.0);
    s.AddLCGroup(g);
    g->AddLoadCase(new CLoadCase(&s, g, "Eigengewicht", 1.0, false, true));
    auto* q = new CLCGroup(&s, "Q", 1, 1, 3, 0.7, 0.5, 0.3);
    s.AddLCGroup(q);
    // Factor 1.2, alternating, not self-weight, so this case writes all of its load lists.
    auto* lc = new CLoadCase(&s, q, "Nutzlast", 1.2, true, false);
    q->AddLoadCase(lc);
    CMember* m0 = s.GetMemberAt(0);
    // One load of every kind the lists hold; the three mass loads at the end have no list in these
    // versions and are dropped.
    lc->AddConNL(new CConNL(lc, 0, "F", s.GetNodeAt(2), 10, -20, 5));
    lc->AddLConML(new CLConML(lc, 0, "L", m0, 2.5, 4, 5, 6));
    lc->AddGConML(new CGConML(lc, 0, "G", m0, 1.5, 1, 2, 3));
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q1", m0, 1.0, 2.0, 0.5, 0.5, 3, 7, 0, 0, 0.1, false));
    lc->AddGTrapezML(new CGTrapezML(lc, 0, "q2", m0, 0.0, 0.0, 4.0, 0.0, 10, 10, 0, 0, 0, true));
    lc->AddPTrapezML(new CPTrapezML(lc, 0, "q3", m0, 0.0, 0.0, 4.0, 0.0, -2, -2, 0, 0, 0, true));
    lc->AddFLackML(new CFLackML(lc, 0, "V", m0, 2.0, 0.001, 0.002, 0.003));
    lc->AddTempML(new CTempML(lc, 0, "T", m0, 20.0, 5.0));
    lc->AddSuppSettlementSL(new CSuppSettlementSL(lc, 0, "S", s.GetSupportAt(0), 0.01, 0.02, 0.0));
    lc->AddConLL(new CConLL(lc, 0, "K", s.GetLinkageAt(0), 1, 2, 3));
    lc->AddMassNL(new CMassNL(lc, 0, "mN", s.GetNodeAt(3), 2.5));
    lc->AddMassML(new CMassML(lc, 0, "mM", m0, 0.7));
    lc->AddConMassML(new CConMassML(lc, 0, "mC", m0, 1.0, 3.5));
    // The design block of the load case; its gamma-M and moment coefficient must survive the round
    // trip.
    CDin18800MProp& din = *lc->EnsureDin18800MProp(0);
    Fixed(din);
    din.SetGammaM(1.15);
    din.SetMomentCoeff3(2, 0.75);
    // The timber design input is set on the group "G" at index 1, and the test reads it back
    // there.
    COENB4100MProp& timberInput = *g->EnsureOENB4100MProp(1);
    timberInput.SetRestraintFromMember(false);
    timberInput.SetStandardValues(false);
    timberInput.SetTransverseMoment(2.0);

    // "Innen" stands before "Aussen", which nests it.
    auto* inner = new CSPGroup(&s, "Innen", 0);
    s.AddSPGroup(inner);
    inner->AddLCGEntry(new CLCGEntry(inner, 1.35, 1.0, g));
    inner->AddLCGEntry(new CLCGEntry(inner, 1.5, 0.4, q));
    auto* outer = new CSPGroup(&s, "Aussen", 1);
    s.AddSPGroup(outer);
    outer->AddSPGEntry(new CSPGEntry(outer, 0.9, inner));
    Fixed(*outer->EnsureDin18800MProp(0));

    CCalcOptions& options = s.GetCalcOptionsObj();
    options.SetNumEigenvalues(4);
    options.SetStabilityMethod(2);
    // The third of these four values, superposition group 1, is what the test reads back as
    // spGroupIndex.
    options.SetLinearisedNSource(1, 0, 1, 0);
    // The earthquake options are not carried; a loaded document keeps the Ag it had before
    // reading.
    s.GetEQOptionsObj().SetAg(1.1);
    // The print options go into the print record, and the loaded document shows the margin again.
    doc.GetPrintOptions().m_nMarginLeft = 25;
    doc.GetPrintOptions().m_strProject = "Halle";
}

} // namespace

TEST_F(Version4Test, EveryKindOfObjectWritten403ReadsBackButForTheListedLosses)
{
    NoDatabase();
    CTKDoc source;
    BuildEverything(source);
    const std::vector<BYTE> first = Store(source, 403);

    CTKDoc loaded;
    // Ag is taken from a fresh document before reading, because the file has no earthquake options
    // that could replace it.
    const double agBefore = loaded.GetSystem().GetEQOptionsObj().GetAg();
    Load(loaded, first);
    CSystem& a = source.GetSystem();
    CSystem& b = loaded.GetSystem();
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

    // Every value the layout carries came back: writing again gives the
    // same bytes.
    EXPECT_EQ(FirstDifference(Store(loaded, 403, "again.tkf"), first), -1);

    // Carried values.
    EXPECT_EQ(b.GetMaterialAt(0)->GetFy(), 240000.0);
    EXPECT_EQ(b.GetMaterialAt(1)->GetTauQ(), 900.0);
    EXPECT_EQ(b.GetCrossSectionAt(1)->GetAngle(), 1.5707963267948966);
    EXPECT_EQ(b.GetCrossSectionAt(1)->GetKind(), 8);
    EXPECT_EQ(b.GetSupportAt(0)->GetSpringPhiY(), 12000.0);
    EXPECT_EQ(b.GetSupportAt(1)->GetSpringZ(), 800.0);
    EXPECT_EQ(b.GetMomentPlasticHingeAt(0)->GetDissipation(), 10.0);
    EXPECT_FALSE(b.GetNormalForcePlasticHingeAt(0)->IsInsideMember());
    EXPECT_EQ(b.GetMemberAt(0)->GetPartsNumber(), 4);
    EXPECT_EQ(b.GetMemberAt(0)->GetDesignMPropObj().GetBucklingCoeffY(), 0.7);
    // This ratio is compared with a tolerance instead of exactly.
    EXPECT_DOUBLE_EQ(b.GetMemberAt(0)->GetDesignMPropObj().GetSlsRefLengthRatio(), 0.5);
    const CLoadCase& lc = *b.GetLCGroupAt(1)->GetLoadCasePtr(0);
    EXPECT_EQ(lc.GetConLLCount(), 1);
    // Both trapezoid loads are given lengths equal to the member's 4 m and whole flags set. The
    // global one reads back as whole; the local one, at 0.5 from the start, does not.
    EXPECT_TRUE(lc.GetGTrapezMLPtr(0)->IsWholeMember());
    EXPECT_FALSE(lc.GetLTrapezMLPtr(0)->IsWholeMember());
    ASSERT_TRUE(lc.HasDin18800MProp(0));
    EXPECT_EQ(lc.GetDin18800MPropObj(0)->GetGammaM(), 1.15);
    EXPECT_FALSE(lc.GetDin18800MPropObj(0)->IsMomentCoeffAuto());
    EXPECT_EQ(lc.GetDin18800MPropObj(0)->GetMomentCoeff3(2), 0.75);
    ASSERT_TRUE(b.GetLCGroupAt(0)->HasOENB4100MProp(1));
    EXPECT_EQ(b.GetLCGroupAt(0)->GetOENB4100MPropObj(1)->GetTransverseMoment(), 2.0);
    EXPECT_TRUE(b.GetSPGroupAt(1)->HasDin18800MProp(0));
    ASSERT_EQ(b.GetSPGroupAt(1)->GetSPGEntryCount(), 1);
    // After reading, the nested entry points at the loaded document's own first group.
    EXPECT_EQ(b.GetSPGroupAt(1)->GetSPGEntryPtr(0)->GetSPGroupPtr(), b.GetSPGroupAt(0));
    EXPECT_EQ(b.GetSPGroupAt(1)->GetSuperpositionRule(), 1);
    EXPECT_EQ(b.GetCalcOptionsObj().GetNumEigenvalues(), 4);
    EXPECT_EQ(b.GetCalcOptionsObj().GetStabilityMethod(), 2);
    EXPECT_EQ(b.GetCalcOptionsObj().GetLinearisedNSource().spGroupIndex, 1);
    EXPECT_EQ(loaded.GetPrintOptions().m_nMarginLeft, 25);
    CTimberJoint& joint = *b.GetTimberJointAt(0);
    EXPECT_EQ(joint.GetJointType(), 1);
    EXPECT_EQ(joint.GetJointData()->GetRows(), 3);
    EXPECT_EQ(joint.GetJointData()->GetDiameter(), 12.0);
    EXPECT_EQ(joint.GetJointData()->GetM(), 4.5);
    EXPECT_EQ(joint.GetJointData()->GetN(), -12.0);

    // The listed losses.
    EXPECT_FALSE(b.GetMaterialAt(0)->HasFu());
    // Kind 3 was written as code 8, which reads back as kind 9.
    EXPECT_EQ(b.GetCrossSectionAt(2)->GetKind(), 9); // TW has no code
    CMember& m0 = *b.GetMemberAt(0);
    EXPECT_EQ(m0.GetIyReduction(), 1.0);
    EXPECT_EQ(m0.GetStartEccentricity().y, 0.0);
    EXPECT_FALSE(m0.IsOnElasticFoundation());
    EXPECT_FALSE(b.GetMemberAt(3)->IsCable());
    EXPECT_TRUE(b.GetMemberAt(3)->GetActive());
    // The deflection limit set to 150 is not carried and reads back as 200.
    EXPECT_EQ(m0.GetDesignMPropObj().GetDeflectionLimit2(), 200.0);
    EXPECT_EQ(b.GetMemberAt(2)->GetDesignMPropObj().GetMode(), 1);
    // The spring of the fixed X restraint was written as 0.
    EXPECT_EQ(b.GetSupportAt(0)->GetSpringX(), 0.0);
    EXPECT_EQ(lc.GetMassNLCount() + lc.GetMassMLCount() + lc.GetConMassMLCount(), 0);
    EXPECT_EQ(b.GetLCGroupAt(1)->GetKLED(), 2);
    EXPECT_EQ(b.GetLCGroupAt(1)->GetPsi0(), 1.0);
    // Factor 2 is rebuilt when reading: 1.35 copied from factor 1 for the permanent group, 0.0 for
    // the variable one, whatever the source held.
    EXPECT_EQ(b.GetSPGroupAt(0)->GetLCGEntryPtr(0)->GetFactor2(), 1.35);
    EXPECT_EQ(b.GetSPGroupAt(0)->GetLCGEntryPtr(1)->GetFactor2(), 0.0);
    EXPECT_EQ(b.GetEQOptionsObj().GetAg(), agBefore);
}

TEST_F(Version4Test, Files401And402OpenWithTheirReadersAndWriteBackEqual)
{
    NoDatabase();
    CTKDoc source;
    BuildEverything(source);
    for (WORD version : {401, 402})
    {
        // The same structure is written once per version; neither of these versions has timber
        // joints, so the loaded document has none.
        const std::vector<BYTE> file = Store(source, version);
        CTKDoc loaded;
        Load(loaded, file);
        EXPECT_EQ(loaded.GetSystem().GetMemberCount(), 4u) << version;
        EXPECT_EQ(loaded.GetSystem().GetTimberJointCount(), 0u) << version;
        // Reading and writing again in the same version must reproduce the file byte for byte.
        EXPECT_EQ(Store(loaded, version, "again.tkf"), file) << version;
        // The member design records are in 402 only.
        EXPECT_EQ(loaded.GetSystem().GetMemberAt(0)->GetDesignMPropObj().GetBucklingCoeffY(),
                  version == 402 ? 0.7 : 1.0)
            << version;
    }
}

TEST_F(Version4Test, ContinuationByteOf402)
{
    NoDatabase();
    CTKDoc source;
    BuildEverything(source);
    const std::vector<BYTE> file = Store(source, 402);
    // The byte stands in front of the 100-byte calculation options record.
    const size_t at = file.size() - 101;
    // The writer always writes 1 here.
    ASSERT_EQ(file[at], 1);
    const struct
    {
        BYTE byte;
        bool keepRecord;
        int eigenvalues;
    } cases[] = {
        {0, false, 6}, // the file ends behind the byte: the options stay
        {0, true, 6},  // bytes behind a 0 are never read
        {2, true, 4},  // any other value announces the record
    };
    for (const auto& c : cases)
    {
        // The copy keeps everything up to and including the continuation byte.
        std::vector<BYTE> bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        bytes[at] = c.byte;
        if (c.keepRecord)
            bytes.insert(bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at) + 1, file.end());
        CTKDoc doc;
        // The file holds 4 eigenvalues, so a result of 6 shows that the record was not read and
        // the document's value stayed.
        doc.GetSystem().GetCalcOptionsObj().SetNumEigenvalues(6);
        Load(doc, bytes);
        EXPECT_EQ(doc.GetSystem().GetCalcOptionsObj().GetNumEigenvalues(), c.eigenvalues)
            << int(c.byte) << " " << c.keepRecord;
        EXPECT_EQ(doc.GetSystem().GetMemberCount(), 4u);
        EXPECT_EQ(doc.GetPrintOptions().m_nMarginLeft, 25);
    }
}

TEST_F(Version4Test, TimberJointOf403TakesKnownTypesOnlyAndNoPlate)
{
    NoDatabase();
    CTKDoc source;
    BuildEverything(source);
    // A splice plate, which no record of these versions carries.
    CTimberJointData& plate = *source.GetSystem().GetTimberJointAt(0)->GetJointData();
    plate.SetPlate(true);
    plate.SetPlateWidth(20.0);
    plate.SetPlateHeight(30.0);
    const std::vector<BYTE> file = Store(source, 403);
    // The joint record stands between the count 1 and the closing 0: 143
    // bytes and four strings.
    const CTimberJointData& data = *source.GetSystem().GetTimberJointAt(0)->GetJointData();
    const size_t strings = 4 + data.GetMaterialName1().GetLength() + data.GetMaterialName2().GetLength() +
                           data.GetMaterialQuality1().GetLength() + data.GetMaterialQuality2().GetLength();
    // The file ends with the closing byte, so the joint record starts 1 + 143 + string bytes
    // before the end. Each string adds a length byte plus its characters.
    const size_t start = file.size() - 1 - 143 - strings;
    // The announcing byte is followed by the four-byte count, and the low byte of that count, 1,
    // is at start - 4.
    ASSERT_EQ(file[start - 5], 1); // the byte that announces the joints
    ASSERT_EQ(file[start - 4], 1); // their count
    auto put = [](std::vector<BYTE>& bytes, size_t at, const Bytes& field) {
        std::copy(field.Raw().begin(), field.Raw().end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // Type, members, build-ups, three flags, diameter, four counts, two
    // radii and three angles, then width 1 at 87: side 2 of a joint with a
    // splice plate is the plate.
    auto doubleAt = [&](size_t at) {
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | file[at + static_cast<size_t>(i)];
        return std::bit_cast<double>(bits);
    };
    // Side 2's width (at 95) and height (at 111) hold the plate's values, 20 and 30.
    EXPECT_EQ(doubleAt(start + 95), 20.0);
    EXPECT_EQ(doubleAt(start + 111), 30.0);
    // The record ends with N, M and Q, eight bytes each, after the four strings.
    EXPECT_EQ(doubleAt(start + 143 + strings - 24), -12.0); // N, M, Q in this order
    EXPECT_EQ(doubleAt(start + 143 + strings - 16), 4.5);
    const struct
    {
        std::int32_t type;
        int expectedType;
        unsigned evenSpacing;
    } cases[] = {{7, 0, 2}, {1, 1, 0}, {-1, 0, 1}, {0, 0, 255}};
    for (const auto& c : cases)
    {
        std::vector<BYTE> bytes = file;
        put(bytes, start, Bytes().Int(c.type));
        put(bytes, start + 20, Bytes().U8(c.evenSpacing));
        CTKDoc doc;
        Load(doc, bytes);
        ASSERT_EQ(doc.GetSystem().GetTimberJointCount(), 1u);
        CTimberJoint& joint = *doc.GetSystem().GetTimberJointAt(0);
        EXPECT_EQ(joint.GetJointType(), c.expectedType) << c.type;
        EXPECT_EQ(joint.GetJointData()->IsEvenSpacing1(), c.evenSpacing != 0) << c.type;
        // A plate is never read back: the flag is false and both plate sizes are 0, while the
        // joint's other values stay.
        EXPECT_FALSE(joint.GetJointData()->HasPlate());
        EXPECT_EQ(joint.GetJointData()->GetPlateWidth(), 0.0);
        EXPECT_EQ(joint.GetJointData()->GetPlateHeight(), 0.0);
        EXPECT_EQ(joint.GetJointData()->GetM(), 4.5);
        EXPECT_EQ(joint.GetMember1(), doc.GetSystem().GetMemberAt(1));
    }

    // The byte 0 in front of the joints: a structure without them.
    std::vector<BYTE> none(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(start) - 4);
    none.back() = 0;
    CTKDoc doc;
    Load(doc, none);
    EXPECT_EQ(doc.GetSystem().GetTimberJointCount(), 0u);
    EXPECT_EQ(doc.GetSystem().GetMemberCount(), 4u);
}

TEST_F(Version4Test, WritersAgainstHandBuiltBytes)
{
    NoDatabase();
    CTKDoc doc;
    CSystem& s = doc.GetSystem();
    s.RemoveAll();
    // 255 characters no longer fit the short string form, so the name is written as 0xFF, a 16-bit
    // length 255, then the characters.
    const std::string longName(255, 'x');
    s.SetName(longName.c_str());
    auto* material = new CMaterial(&s, 0, "Holz", "C24", "Eurocode", "EC5", 1.1e7, 6.9e5, 5e-6, 4.2);
    // E05 has no field in these versions and reads back as absent. TauT is written as the last of
    // the eleven optional values.
    material->SetE05(7.4e6); // not in these versions
    material->SetTauT(1200.0);
    s.AddMaterial(material);
    // Kinds 0, 3, 4, 8 and 9 are written as codes 0, 8, 3, 7 and 8. Kinds 3 and 9 share code 8,
    // which reads back as kind 9.
    const int kinds[] = {0, 3, 4, 8, 9};
    for (int i = 0; i < 5; ++i)
        s.AddCrossSection(new CCrossSection(&s, i, 0.01, 1e-5, "K", "", kinds[i], 0.0));
    s.AddNode(new CNode(&s, 0, "N", 1.0, 2.0));
    s.AddSupport(new CSupport(&s, 0, "A", s.GetNodeAt(0), kRestraintFixed, kRestraintElastic, kRestraintFree, 111.0,
                              222.0, 333.0, 0.5));

    Bytes expected;
    expected.U8(0xFF).U16(255).Bin(longName);
    // The file's order is quality, name, standard, class, which differs from the constructor's
    // order of name, quality, class, standard.
    expected.DWord(1).Str("C24").Str("Holz").Str("EC5").Str("Eurocode").Doubles({1.1e7, 6.9e5, 5e-6, 4.2});
    expected.Append(Absent(10)).Opt(1, 1200.0);
    const unsigned codes[] = {0, 8, 3, 7, 8};
    expected.DWord(5);
    for (unsigned code : codes)
        expected.Str("").Str("K").U8(code).Doubles({0.01, 1e-5, 0.0}).Append(Absent(16));
    expected.DWord(1).Str("N").Doubles({1.0, 2.0});
    // The springs 111 and 333 belong to restraints that are not elastic, so they are written as 0.
    expected.DWord(1).Str("A").Int(0).U8(1).U8(2).U8(0).Doubles({0.0, 222.0, 0.0, 0.5});
    // Linkages, hinges, members, groups and superposition groups: none.
    for (int i = 0; i < 6; ++i)
        expected.DWord(0);
    expected.U8(0);

    const std::vector<BYTE> file = Store(doc, 401);
    // The version word is prepended here because Store writes it in front of the body.
    EXPECT_EQ(file, ToVector(Bytes().U16(401).Append(expected)));

    // Read back: the codes give the kinds 0, 9, 4, 8, 9.
    CTKDoc loaded;
    Load(loaded, file);
    const int back[] = {0, 9, 4, 8, 9};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(loaded.GetSystem().GetCrossSectionAt(i)->GetKind(), back[i]) << i;
    EXPECT_EQ(loaded.GetSystem().GetName(), CString(longName.c_str()));
    EXPECT_FALSE(loaded.GetSystem().GetMaterialAt(0)->HasE05());
}

TEST_F(Version4Test, CrossSectionCodesFromEightOnReadAsUndefined)
{
    NoDatabase();
    for (unsigned code : {3u, 7u, 8u, 9u, 200u, 255u})
    {
        Bytes file;
        // A 403 file with an empty name, no materials, and a single cross-section whose code is
        // under test; sixteen absent optional values complete the record.
        file.U16(403).Str("").DWord(0).DWord(1).Str("a").Str("b").U8(code).Doubles({1, 2, 0}).Append(Absent(16));
        // Eight more empty sections bring the total to ten.
        for (int i = 0; i < 8; ++i)
            file.DWord(0);
        CTKDoc doc;
        // The final 0 is the byte that announces the timber joints, meaning there are none. The
        // file has no closing byte, which 403 accepts.
        file.Bin(PrintRecord(doc, 403)).Append(CalcRecord(doc.GetSystem().GetCalcOptionsObj())).U8(0);
        Load(doc, ToVector(file));
        // Code 3 reads as kind 4 and code 7 as kind 8; every other code, including 200 and 255,
        // reads as kind 9.
        const int expected = code == 3 ? 4 : code == 7 ? 8 : 9;
        EXPECT_EQ(doc.GetSystem().GetCrossSectionAt(0)->GetKind(), expected) << code;
    }
}

namespace
{

// A 403 file of two superposition groups without members: "A" nests the
// group at position `nestedByA`, "B" nests the group at `nestedByB`
// (-1: no entry).
std::vector<BYTE> Nesting403(CTKDoc& doc, int nestedByA, int nestedByB, const std::string& print)
{
    // Nine empty sections come before the superposition groups, then a count of 2.
    Bytes b;
    b.U16(403).Str("N");
    for (int i = 0; i < 9; ++i)
        b.DWord(0);
    b.DWord(2);
    const std::pair<const char*, int> groups[] = {{"A", nestedByA}, {"B", nestedByB}};
    for (const auto& [name, nested] : groups)
    {
        // Name, rule 0, and zero load-case-group entries, followed by the count of nested entries.
        b.Str(name).U8(0).DWord(0);
        if (nested < 0)
            b.DWord(0);
        else
            b.DWord(1).Double(0.5).Int(nested);
    }
    // Print options and calculation options, then 0 for no timber joints; the closing byte is left
    // out.
    b.Bin(print).Append(CalcRecord(doc.GetSystem().GetCalcOptionsObj())).U8(0);
    return ToVector(b);
}

} // namespace

TEST_F(Version4Test, SuperpositionNestingOrder)
{
    NoDatabase();
    CTKDoc doc;
    // A single print record from a fresh document serves every file of this test.
    const std::string print = PrintRecord(doc, 403);

    // A group that nests a later one is resolved once every group is read.
    CTKDoc forward;
    // "A" nests "B" at position 1, which is read after it, yet the entry still resolves to "B".
    Load(forward, Nesting403(doc, 1, -1, print));
    const CSystem& s = forward.GetSystem();
    ASSERT_EQ(s.GetSPGroupCount(), 2u);
    ASSERT_EQ(s.GetSPGroupAt(0)->GetSPGEntryCount(), 1);
    EXPECT_EQ(s.GetSPGroupAt(0)->GetSPGEntryPtr(0)->GetSPGroupPtr(), s.GetSPGroupAt(1));

    // A group that contains itself, directly or through another, is refused
    // and the document stays as it was.
    const struct
    {
        int a, b;
        const char* named;
    } refused[] = {{0, -1, "Superposition group 0"}, {-1, 1, "Superposition group 1"}, {1, 0, "Superposition group"},
                   {2, -1, "Superposition group 0"}};
    for (const auto& c : refused)
    {
        CTKDoc victim;
        const CString name = victim.GetSystem().GetName();
        const std::string path = Path("nesting.tkf");
        WriteBytes(path, Nesting403(doc, c.a, c.b, print));
        try
        {
            victim.ReadFile(path.c_str());
            ADD_FAILURE() << c.a << " " << c.b << " was read";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_NE(e.GetErrorMessage().find(c.named), std::string::npos) << e.GetErrorMessage();
        }
        EXPECT_EQ(victim.GetSystem().GetName(), name);
        // A fresh document holds one superposition group, and that count stays after the failed
        // read.
        EXPECT_EQ(victim.GetSystem().GetSPGroupCount(), 1u);
    }
}

TEST_F(Version4Test, WriterRefusesAGroupThatNestsALaterOne)
{
    NoDatabase();
    CTKDoc doc;
    BuildEverything(doc);
    CSystem& s = doc.GetSystem();
    // "Innen" stands first and nests "Spaet", which stands after it.
    auto* late = new CSPGroup(&s, "Spaet", 0);
    s.AddSPGroup(late);
    CSPGroup* inner = s.GetSPGroupAt(0);
    // "Innen" stands at position 0 and now nests "Spaet", which stands later, so the 403 writer
    // refuses it.
    inner->AddSPGEntry(new CSPGEntry(inner, 1.0, late));

    const std::string target = Path("refused.tkf");
    m_ui.AnswerSaveFile(target.c_str());
    EXPECT_FALSE(ExportVersion403(doc));
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    const CString text = m_ui.GetMessages()[0].text;
    // The message starts with the fixed prefix and then names both groups in quotes.
    EXPECT_EQ(text.Find("Cannot save file due to following reason:\n"), 0);
    EXPECT_NE(text.Find("\"Innen\""), -1) << text.GetString();
    EXPECT_NE(text.Find("\"Spaet\""), -1) << text.GetString();
    // The file the user saves and the real reason; not the temporary file it
    // is written through, not a complaint about a file format.
    EXPECT_NE(text.Find(std::filesystem::absolute(target).string().c_str()), -1) << text.GetString();
    EXPECT_EQ(text.Find(".tmp"), -1) << text.GetString();
    EXPECT_EQ(text.Find("Unexpected file format"), -1) << text.GetString();
    EXPECT_FALSE(std::filesystem::exists(target));
    // The refused save leaves no file behind: none named after the target and none ending in
    // ".tmp".
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(target).parent_path()))
    {
        EXPECT_EQ(entry.path().filename().string().find("refused"), std::string::npos) << entry.path();
        EXPECT_NE(entry.path().extension(), std::filesystem::path(".tmp")) << entry.path();
    }

    // In the German set the reason is German.
    std::string error;
    // After the German set is loaded, the same refusal is reported in German, and the message
    // count rises to two.
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_GERMAN, &error)) << error;
    m_ui.AnswerSaveFile(target.c_str());
    EXPECT_FALSE(ExportVersion403(doc));
    ASSERT_EQ(m_ui.GetMessages().size(), 2u);
    const CString german = m_ui.GetMessages()[1].text;
    EXPECT_NE(german.Find("Überlagerungsgruppe \"Innen\""), -1) << german.GetString();
    EXPECT_NE(german.Find(std::filesystem::absolute(target).string().c_str()), -1) << german.GetString();
}

TEST_F(Version4Test, SaveAsVersion4CommandWritesACopy)
{
    NoDatabase();
    CTKDoc doc;
    BuildEverything(doc);
    // The undo checkpoint marks the document as modified, and the test uses that to show that
    // exporting a copy leaves the flag set.
    doc.CheckpointUndo(TRUE);
    doc.SetPathName(Path("own.tkf").c_str());
    ASSERT_TRUE(doc.IsModified());
    const std::string target = Path("copy4.tkf");
    m_ui.AnswerSaveFile(target.c_str());
    ASSERT_TRUE(ExportVersion403(doc));
    ASSERT_EQ(m_ui.GetFileRequests().size(), 1u);
    EXPECT_EQ(m_ui.GetFileRequests()[0].request.filter, CString("Trabecon 4 Dateityp (*.tkf)|*.tkf|"));
    EXPECT_EQ(m_ui.GetFileRequests()[0].request.defaultExt, CString("tkf"));
    // The document keeps its own path; the copy goes only to the chosen target.
    EXPECT_EQ(doc.GetPathName(), CString(Path("own.tkf").c_str()));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(m_ui.GetMessages().empty());
    // The command's file is the writer's, behind the version word 403.
    EXPECT_EQ(ReadBytes(target), Store(doc, 403));

    // A file that cannot be written: message 2943, the old file stays.
    const std::string locked = Path("locked.tkf");
    WriteBytes(locked, {1, 2, 3});
    // Read-only permission makes writing fail, so the export reports the prefixed message and the
    // three old bytes stay.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    m_ui.AnswerSaveFile(locked.c_str());
    EXPECT_FALSE(ExportVersion403(doc));
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].text.Find("Cannot save file due to following reason:\n"), 0);
    // Full permissions are restored before the old file is read back.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(locked), (std::vector<BYTE>{1, 2, 3}));

    // Cancel writes nothing and says nothing.
    m_ui.CancelSaveFile();
    // After a cancel the message count stays at one.
    EXPECT_FALSE(ExportVersion403(doc));
    EXPECT_EQ(m_ui.GetMessages().size(), 1u);
}

TEST_F(Version4Test, BytesOutsideTheirTablesAndBadIndicesAreRefusedByName)
{
    NoDatabase();
    // With 4.5 as the second length both trapezoid loads still read; only the bytes patched in
    // below make the file fail.
    const Bytes good = HandWritten401(4.0, 4.5);
    const std::vector<BYTE> file = ToVector(good);
    // Offsets found in the hand-written file by its own fields.
    auto find = [&](const Bytes& field) {
        const std::vector<BYTE> pattern = ToVector(field);
        // The first occurrence is taken, so each pattern must first occur at the field it is meant
        // to find.
        const auto at = std::search(file.begin(), file.end(), pattern.begin(), pattern.end());
        EXPECT_NE(at, file.end()) << "field of " << pattern.size() << " bytes";
        return static_cast<size_t>(at - file.begin());
    };
    // The name "A" takes a length byte and one character, so + 2 lands on the support's node index
    // and + 4 beyond that on its first restraint byte.
    const size_t support = find(Bytes().Str("A").Int(0).U8(1).U8(2).U8(0)) + 2;
    const size_t groupQ = find(Bytes().Str("Q").U8(1).U8(1)) + 2;
    // The name "Alle" takes five bytes, so the offset lands on the rule byte.
    const size_t spAll = find(Bytes().Str("Alle").U8(1)) + 5;
    const size_t member1 = find(Bytes().Str("S2").Int(1)) + 3;
    const size_t nodeLoad = find(Bytes().Str("F").Int(2)) + 2;
    // The double 1.5 followed by index 1 is the second entry of "GZT", and + 8 lands on its group
    // index. Writing 2 there is one past the two groups.
    const size_t entry = find(Bytes().Double(1.5).Int(1)) + 8;
    const struct
    {
        size_t at;
        Bytes value;
        const char* named;
    } cases[] = {
        {support, Bytes().Int(3), "Support 0"},            // node index = node count
        {support + 4, Bytes().U8(3), "restraint X"},       // restraint outside 0 to 2
        {groupQ, Bytes().U8(3), "type"},                   // group type outside 0 to 2
        {groupQ + 1, Bytes().U8(2), "superposition rule"}, // rule outside 0 and 1
        {spAll, Bytes().U8(2), "superposition rule"},
        {member1, Bytes().Int(-1), "Member 1"},
        {nodeLoad, Bytes().Int(3), "node load"},
        {entry, Bytes().Int(2), "load-case-group entry"},
    };
    for (const auto& c : cases)
    {
        std::vector<BYTE> bad = file;
        std::copy(c.value.Raw().begin(), c.value.Raw().end(), bad.begin() + static_cast<std::ptrdiff_t>(c.at));
        CTKDoc doc;
        const CString name = doc.GetSystem().GetName();
        const std::string path = Path("bad.tkf");
        WriteBytes(path, bad);
        try
        {
            doc.ReadFile(path.c_str());
            ADD_FAILURE() << c.named << " was read";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_NE(e.GetErrorMessage().find(c.named), std::string::npos) << e.GetErrorMessage();
        }
        // The fresh document's name stays, so a refused read leaves the document as it was.
        EXPECT_EQ(doc.GetSystem().GetName(), name) << c.named;
        EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), 2u) << c.named;
    }
}

TEST_F(Version4Test, CutAndDamagedFilesFailCleanlyAndLeaveTheDocument)
{
    NoDatabase();
    CTKDoc source;
    BuildEverything(source);
    for (WORD version : {401, 402, 403})
    {
        const std::vector<BYTE> good = Store(source, version);
        CTKDoc doc;
        const CString name = doc.GetSystem().GetName();
        const int eigenvalues = doc.GetSystem().GetCalcOptionsObj().GetNumEigenvalues();
        const std::string path = Path("damaged.tkf");
        // Every prefix, but the ends a version accepts: 403 without its
        // closing byte is whole.
        const size_t whole = version == 403 ? good.size() - 1 : good.size();
        // Every cut in the first 150 bytes and the last 150 (the tails), a
        // prime stride between them, which lands on every field width.
        auto next = [&](size_t i) { return i < 150 || i + 150 >= whole ? i + 1 : i + 29; };
        for (size_t length = 0; length < whole; length = next(length))
        {
            WriteBytes(path, std::vector<BYTE>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)));
            // Every shorter prefix must throw, and the name, the group count and the eigenvalues
            // of the fresh document must stay as they were.
            EXPECT_THROW(doc.ReadFile(path.c_str()), CException) << version << " length " << length;
            EXPECT_EQ(doc.GetSystem().GetName(), name) << version << " length " << length;
            EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), 2u) << version << " length " << length;
            EXPECT_EQ(doc.GetSystem().GetCalcOptionsObj().GetNumEigenvalues(), eigenvalues);
        }
        // Flipped bits on a prime stride: a clean failure or a document.
        for (size_t at = 0; at < good.size(); at += 23)
        {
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
                    // When a read throws, the document must keep its fresh state of two load-case
                    // groups and one material.
                    EXPECT_EQ(victim.GetSystem().GetLCGroupCount(), 2u) << version << " byte " << at;
                    EXPECT_EQ(victim.GetSystem().GetMaterialCount(), 1u) << version << " byte " << at;
                }
            }
        }
    }
}

namespace
{

// Concrete of ÖNORM B 4700 under its new class names and steel of EC3 in
// two rows of the same quality, the later with another fy.
const char* kCatalogue = R"SQL(
INSERT INTO tblNormen VALUES (1, 'OeNORM', 'OeNORM', 'B4700', 'B4700', 'Beton', 'Concrete');
INSERT INTO tblNormen VALUES (2, 'Eurocode', NULL, 'EC3', NULL, 'Stahl', 'Steel');
INSERT INTO tblNormen VALUES (3, 'Eurocode', NULL, 'EC3', NULL, 'Baustahl', 'Structural steel');
INSERT INTO tblMaterial VALUES (1, 1, 'C40/50', NULL);
INSERT INTO tblMaterial VALUES (2, 2, 'S 235', NULL);
INSERT INTO tblMaterial VALUES (3, 3, 'S 235', NULL);
INSERT INTO tblMaterialValues VALUES (1, 'E-Modul', 35000000);
INSERT INTO tblMaterialValues VALUES (1, 'Fck', 40000);
INSERT INTO tblMaterialValues VALUES (1, 'Fctm', 3500);
INSERT INTO tblMaterialValues VALUES (2, 'fy', 235000);
INSERT INTO tblMaterialValues VALUES (2, 'fu', 360000);
INSERT INTO tblMaterialValues VALUES (3, 'fy', 240000);
)SQL";

// Three materials for the catalogue: concrete under an old quality, EC3 steel with its own fy, and
// concrete whose group is spelled "OeNorm".
void AddCatalogueMaterials(CTKDoc& doc)
{
    CSystem& s = doc.GetSystem();
    s.RemoveAll();
    s.AddMaterial(new CMaterial(&s, 0, "Beton", "B50", "OeNORM", "B4700", 3.0e7, 1.2e7, 1e-5, 24.0));
    auto* steel = new CMaterial(&s, 1, "Stahl", "S 235", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    steel->SetFy(200000.0);
    s.AddMaterial(steel);
    s.AddMaterial(new CMaterial(&s, 2, "Beton", "B25", "OeNorm", "B4700", 3.0e7, 1.2e7, 1e-5, 24.0));
}

} // namespace

TEST_F(Version4Test, MaterialsAreCompletedFromTheCatalogueOncePerRead)
{
    CTKDoc source;
    AddCatalogueMaterials(source);
    const std::vector<BYTE> file = Store(source, 403);

    // The catalogue is loaded only after the file is written, so it affects nothing but the read.
    UseDatabase(kCatalogue);
    CTKDoc doc;
    Load(doc, file);
    const CSystem& s = doc.GetSystem();
    ASSERT_EQ(s.GetMaterialCount(), 3u);
    const CMaterial& concrete = *s.GetMaterialAt(0);
    // "B50" becomes "C40/50", and E, Fck and Fctm come from the catalogue in place of the file's
    // values.
    EXPECT_EQ(concrete.GetQuality(), CString("C40/50"));
    EXPECT_EQ(concrete.GetE(), 35000000.0);
    EXPECT_EQ(concrete.GetFck(), 40000.0);
    EXPECT_EQ(concrete.GetFctm(), 3500.0);
    const CMaterial& steel = *s.GetMaterialAt(1);
    // Both catalogue rows match the quality "S 235": fy comes from the later row, while fu exists
    // only in the earlier row.
    EXPECT_EQ(steel.GetFy(), 240000.0); // the later of two matching rows
    EXPECT_EQ(steel.GetFu(), 360000.0);
    // The old spelling of the group is completed too and renamed after reading.
    EXPECT_EQ(s.GetMaterialAt(2)->GetQuality(), CString("C20/25"));
    EXPECT_EQ(s.GetMaterialAt(2)->GetNormClass(), CString("OeNORM"));

    // Without a catalogue: the file's values, the classes renamed, reading
    // goes on, and the user is asked for a catalogue once.
    NoDatabase();
    const size_t requests = m_ui.GetFileRequests().size();
    CTKDoc without;
    Load(without, file, "without.tkf");
    const CSystem& w = without.GetSystem();
    EXPECT_EQ(m_ui.GetFileRequests().size(), requests + 1);
    // The quality is renamed even without a catalogue, but nothing is completed: Fck stays absent
    // and E and fy are the file's values.
    EXPECT_EQ(w.GetMaterialAt(0)->GetQuality(), CString("C40/50"));
    EXPECT_FALSE(w.GetMaterialAt(0)->HasFck());
    EXPECT_EQ(w.GetMaterialAt(0)->GetE(), 3.0e7);
    EXPECT_EQ(w.GetMaterialAt(1)->GetFy(), 200000.0);
    EXPECT_FALSE(w.GetMaterialAt(1)->HasFu());
}
