// Documents of versions 300 to 399, written byte by byte as the format's
// tables give them: the structure records (restraint bits and springs,
// linkage types, shared materials and sections), the completion from the
// catalogue, the load cases with their groups and six lists, the
// superposition groups and the trailer; and damaged files (every prefix, bit
// flips, references outside what was read) that fail cleanly and leave the
// document as it was.

#include "tests/document/DocTestFixture.h"

#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

using doctest::DocTest;

namespace
{

class Bytes
{
public:
    // Appends only the low eight bits of v, so every larger writer is built from calls to this one
    // and each returns the builder for chaining.
    Bytes& u8(unsigned v)
    {
        data.push_back(static_cast<BYTE>(v));
        return *this;
    }
    // Little-endian, low byte first: 350 (0x015E) becomes 0x5E then 0x01. Bits above the sixteenth
    // are dropped.
    Bytes& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    // Writes the double's IEEE bit pattern in eight bytes, least significant first, so NAN and
    // negative zero reach the file as their exact bits.
    Bytes& f64(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            u8(static_cast<unsigned>(bits >> (8 * i)) & 0xFF);
        return *this;
    }
    // A text is one length byte followed by its characters with no terminator; the empty text is a
    // single zero byte.
    Bytes& str(const char* text)
    {
        const size_t n = std::strlen(text);
        u8(static_cast<unsigned>(n));
        for (size_t i = 0; i < n; ++i)
            u8(static_cast<BYTE>(text[i]));
        return *this;
    }
    // Appends n zero bytes; zero or a negative n appends nothing.
    Bytes& zeros(int n)
    {
        for (int i = 0; i < n; ++i)
            u8(0);
        return *this;
    }
    // A load record: index, then the four values.
    Bytes& load(unsigned index, double v1, double v2, double v3, double v4)
    {
        // Each load record is 34 bytes: a two-byte index and four eight-byte values.
        return u16(index).f64(v1).f64(v2).f64(v3).f64(v4);
    }
    // Public so that the tests can splice one builder's bytes into another, as Structure does with
    // nodes and linkages.
    std::vector<BYTE> data;
};

// The variable parts of the fixture file, so that a test can spoil one.
struct V3File
{
    // Written as the header's first word; the readers under test treat 300 to 399 as this layout.
    unsigned version = 350;
    // Index of the linkage's second node; the fixture has four nodes, so 4 is the first index past
    // them.
    unsigned linkageSecondNode = 3;
    // End node of the third, turned member.
    unsigned member2EndNode = 3;
    // Member index of the local concentrated load in record 1; 3 is one past the three members.
    unsigned localLoadMember = 0;
    // Node of the first settlement in record 1; node 0 carries a support.
    unsigned settlementNode = 0;
    // Node of the first concentrated record in record 1; 4, equal to the node count, drops that
    // load without an error.
    unsigned nodeLoadNode = 1;
    unsigned unknownCodeMember = 2; // the distributed load whose direction code gives nothing
    unsigned nodeCount = 4;         // the count field; four records follow whatever it says
    // First value of the trailer; the concentrated distances of the member loads are divided by
    // it, so 4.0 with the default 2.0 reads as 2.0.
    double divisor = 2.0;
};

// A node record is 46 bytes: restraint bits, two zero words, x, z and the springs for X, Z and
// PhiY. A set bit releases a direction, as RestraintBitsAndSprings traces.
void Node(Bytes& b, unsigned bits, double x, double z, double sx, double sz, double sphi)
{
    b.u16(bits).u16(0).u16(0).f64(x).f64(z).f64(sx).f64(sz).f64(sphi);
}

// The first double is E, the fourth the area, the fifth Iy and the eighth the unit weight; then
// the standard, material, profile size and profile family texts, and four words, of which the
// second turns the section and the fourth is the catalogue id.
void Member(Bytes& b, unsigned start, unsigned end, bool rotated)
{
    b.u16(start).u16(end);
    b.f64(2.1e8).f64(8.1e7).f64(1.2e-5).f64(0.0149).f64(2.517e-4).f64(0.0).f64(0.0).f64(78.5);
    b.str("DIN18800").str("StahlSt 37").str(" 300").str("HE-B");
    b.u16(0).u16(rotated ? 1 : 0).u16(0).u16(7);
}

// Kind 1 makes a self-weight case in a group of type 0, kind 2 a group of type 1, and kind 3 a
// group of type 2; rule 1 gives superposition rule 1, and any other code gives 0.
void LoadCaseHead(Bytes& b, unsigned kind, const char* group, const char* name, unsigned rule)
{
    b.u16(kind).str(group).str(name).zeros(8).f64(1.0).u16(rule).u16(0).u16(0);
}

// Four nodes on a line 4 m apart, one linkage, three members (the third
// turned), two load cases in "G" and "Q", a superposition group and the
// trailer.
std::vector<BYTE> Build(const V3File& f = V3File())
{
    Bytes b;
    // Version, then a zero word.
    b.u16(f.version).u16(0);
    // Only the count is taken from f; four node records always follow, so a larger count runs into
    // the bytes after them.
    b.u16(f.nodeCount);
    Node(b, 0, 0.0, 0.0, 1.0, 2.0, 3.0);    // fixed in all directions: springs dropped
    Node(b, 5, 4.0, 0.0, 0.0, 8000.0, 0.0); // X fixed, Z spring, PhiY free
    Node(b, 7, 8.0, 0.0, -5.0, 0.0, NAN);   // free: no support
    Node(b, 7, 12.0, 0.0, 0.0, 0.0, 0.0);   // free: no support
    // One linkage from node 1 to node f.linkageSecondNode, type 2: X and PhiY coupled, Z free.
    b.u16(1).u16(1).u16(f.linkageSecondNode).u16(2);
    b.u16(3);
    Member(b, 0, 1, false);
    Member(b, 1, 2, false);
    // The turned flag gives this member a section of its own at an angle of pi/2.
    Member(b, 2, f.member2EndNode, true);

    // Two load-case records; each is a head and then six counted lists.
    b.u16(2);
    // Record 0, the self-weight case: a projected load kept, a global one dropped.
    LoadCaseHead(b, 1, "G", "Eigengewicht", 0);
    // Record 0 leaves its first four lists empty and keeps two distributed loads. The code 5.0
    // makes a projected load over the whole 4 m member, so F1 is 2.0 and L1 is 4.0. The code 4.0
    // would make a global load, which a self-weight case drops.
    b.u16(0).u16(0).u16(0).u16(0);
    b.u16(2).load(0, 5.0, 2.0, 3.0, 0.0).load(1, 4.0, 777.0, 777.0, 0.0);
    b.u16(0);
    // Record 1: one load of each list; a settlement at a node without support.
    LoadCaseHead(b, 2, "Q", "Nutzlast", 1);
    // The test reads one of these two concentrated records as a node load with Fz 5.0, and the
    // other as a global member load at distance 3.0 divided by the divisor.
    b.u16(2).load(f.nodeLoadNode, 0.0, 1.0, 5.0, 0.5).load(1, 3.0, 0.0, 7.0, 0.0);
    b.u16(2).load(f.settlementNode, 0.0, 0.0, 0.01, 0.0).load(2, 0.0, 0.0, 0.02, 0.0);
    // One local member load at 4.0, which reads back as distance 2.0 with Fz 10.0.
    b.u16(1).load(f.localLoadMember, 4.0, 0.0, 10.0, 0.0);
    // The fourth list gives 1.0, which the divisor halves to 0.5.
    b.u16(1).load(2, 1.0, 0.0, 0.001, 0.0);
    // The first value of each distributed record is truncated to a code: 3.9 gives 3 (local), 4.9
    // gives 4 (global), and 6.0 gives no load, but its member index is still checked.
    b.u16(3)
        .load(0, 3.9, 1.5, 2.5, 0.0)
        .load(1, 4.9, 4.0, 4.0, 0.0)
        .load(f.unknownCodeMember, 6.0, 9.0, 9.0, 0.0);
    // One temperature load of 20.0 on member 1.
    b.u16(1).load(1, 0.0, 20.0, 5.0, 0.0);

    // Superposition records: a leading word, the name, eight bytes, a rule code, a counted list of
    // name and factor, and a counted list of name and eight bytes.
    b.u16(2);
    // Named like a load-case group: builds nothing, its lists are read.
    b.u16(0).str("G").zeros(8).u16(0);
    b.u16(1).str("Q").f64(9.0);
    b.u16(1).str("x").zeros(8);
    // "S": entries for both groups, itself and an unknown name.
    b.u16(0).str("S").zeros(8).u16(3);
    // Only the entries for G and Q survive: G with factors 1.1 and 1.1, Q with 1.3 and 0.0.
    b.u16(4).str("G").f64(1.1).str("Q").f64(1.3).str("S").f64(2.0).str("X").f64(1.0);
    b.u16(1).str("y").zeros(8);

    // The trailer: divisor, eight zero bytes, a text that is skipped, the system name and four
    // zero bytes.
    b.f64(f.divisor).zeros(8).str("ignoriert").str("Rahmen").zeros(4);
    return b.data;
}

// Material id 7 matches the id that Member writes, and the HE-B 300 row gives Iy 25170 and Iz 8560
// cm^4, which the test expects as 25170e-8 and 8560e-8. There is no E row, so E stays as read from
// the file.
const char* kCatalogue = R"SQL(
INSERT INTO tblNormen VALUES (5, 'DIN', NULL, '18800', NULL, 'Stahl', 'Steel');
INSERT INTO tblMaterial VALUES (7, 5, 'St 37', NULL);
INSERT INTO tblMaterialValues VALUES (7, 'fy', 240000);
INSERT INTO tblProfile VALUES (1, 'I', 'HE-B', 'HE-B', ' 300', ' 300', 0);
INSERT INTO tblProfileValues VALUES (1, 'Iy', 25170);
INSERT INTO tblProfileValues VALUES (1, 'Iz', 8560);
)SQL";

class V3Test : public DocTest
{
protected:
    // Every call overwrites the same file and returns its path, so each test reads only the bytes
    // it wrote last.
    std::string Write(const std::vector<BYTE>& bytes)
    {
        const std::string path = Path("old.tkf");
        WriteBytes(path, bytes);
        return path;
    }
    // The default document's state that a failed read must leave.
    static void ExpectUntouched(const CTKDoc& doc, const CString& name)
    {
        EXPECT_EQ(doc.GetSystem().GetName(), name);
        EXPECT_EQ(doc.GetSystem().GetLCGroupCount(), 2u);
        EXPECT_EQ(doc.GetSystem().GetNodeCount(), 0u);
    }
};

TEST_F(V3Test, StructureRecords)
{
    // With no catalogue, material and section keep the record's own texts, and the section kind
    // stays 9.
    NoDatabase();
    CTKDoc doc;
    doc.ReadFile(Write(Build()).c_str());
    const CSystem& s = doc.GetSystem();
    EXPECT_EQ(s.GetName(), CString("Rahmen"));

    ASSERT_EQ(s.GetNodeCount(), 4u);
    EXPECT_EQ(s.GetNodeAt(2)->GetName(), CString("3"));
    EXPECT_DOUBLE_EQ(s.GetNodeAt(3)->GetX(), 12.0);

    ASSERT_EQ(s.GetSupportCount(), 2u);
    const struct
    {
        int node;
        const char* name;
        SupportRestraintKind x, z, phi;
        double sx, sz, sphi;
    } supports[] = {
        {0, "1", kRestraintFixed, kRestraintFixed, kRestraintFixed, 0.0, 0.0, 0.0},
        {1, "2", kRestraintFixed, kRestraintElastic, kRestraintFree, 0.0, 8000.0, 0.0},
    };
    // Node 0 has all bits clear, so it is fixed in every direction and its springs 1, 2 and 3 are
    // dropped. Node 1 has bits 5, which gives X fixed, Z elastic at 8000 and PhiY free.
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CSupport& sup = *s.GetSupportAt(i);
        EXPECT_EQ(sup.GetNodeObj(), s.GetNodeAt(supports[i].node));
        EXPECT_EQ(sup.GetName(), CString(supports[i].name));
        EXPECT_EQ(sup.GetRestraintX(), supports[i].x);
        EXPECT_EQ(sup.GetRestraintZ(), supports[i].z);
        EXPECT_EQ(sup.GetRestraintPhiY(), supports[i].phi);
        EXPECT_EQ(sup.GetSpringX(), supports[i].sx);
        EXPECT_EQ(sup.GetSpringZ(), supports[i].sz);
        EXPECT_EQ(sup.GetSpringPhiY(), supports[i].sphi);
        EXPECT_EQ(sup.GetAlphaY(), 0.0);
    }

    ASSERT_EQ(s.GetLinkageCount(), 1u);
    const CLinkage& l = *s.GetLinkageAt(0);
    EXPECT_EQ(l.GetNode0Obj(), s.GetNodeAt(1));
    EXPECT_EQ(l.GetNode1Obj(), s.GetNodeAt(3));
    EXPECT_EQ(l.GetRestraintX(), kRestraintFixed);
    EXPECT_EQ(l.GetRestraintZ(), kRestraintFree);
    EXPECT_EQ(l.GetRestraintPhiY(), kRestraintFixed);

    // Equal values share one material; the turned record has a section of its own.
    ASSERT_EQ(s.GetMemberCount(), 3u);
    // Members 0 and 1 carry equal values and share one material and one section; the turned member
    // 2 adds a second section.
    ASSERT_EQ(s.GetMaterialCount(), 1u);
    ASSERT_EQ(s.GetCrossSectionCount(), 2u);
    const CMaterial& m = *s.GetMaterialAt(0);
    EXPECT_EQ(m.GetName(), CString("StahlSt 37")); // no catalogue: the record's texts
    EXPECT_EQ(m.GetNormClass(), CString("DIN18800"));
    EXPECT_TRUE(m.GetQuality().IsEmpty());
    EXPECT_EQ(m.GetE(), 2.1e8);
    EXPECT_EQ(m.GetGamma(), 78.5);
    CMember& m0 = *s.GetMemberAt(0);
    const CMember& m2 = *s.GetMemberAt(2);
    EXPECT_EQ(m0.GetName(), CString("1"));
    EXPECT_EQ(s.GetMemberAt(1)->GetStartCrossSection(), m0.GetStartCrossSection());
    EXPECT_EQ(m0.GetStartCrossSection(), m0.GetEndCrossSection());
    EXPECT_EQ(m0.GetStartCrossSection()->GetAngle(), 0.0);
    EXPECT_EQ(m2.GetStartCrossSection()->GetAngle(), std::numbers::pi / 2);
    EXPECT_EQ(m2.GetStartCrossSection()->GetIyRaw(), 2.517e-4);
    EXPECT_EQ(m0.GetStartCrossSection()->GetKind(), 9);
    // A version-3 record holds none of these, so the member keeps the values of a new member.
    EXPECT_EQ(m0.GetPartsNumber(), 10);
    EXPECT_EQ(m0.GetIyReduction(), 1.0);
    EXPECT_TRUE(m0.GetActive());
    EXPECT_FALSE(m0.IsCable());
}

TEST_F(V3Test, LoadCasesGroupsAndTrailer)
{
    NoDatabase();
    CTKDoc doc;
    doc.ReadFile(Write(Build()).c_str());
    const CSystem& s = doc.GetSystem();

    // Groups come from the group names in the case heads, in order of first appearance.
    ASSERT_EQ(s.GetLCGroupCount(), 2u);
    const CLCGroup& g = *s.GetLCGroupAt(0);
    const CLCGroup& q = *s.GetLCGroupAt(1);
    EXPECT_EQ(*g.GetName(), CString("G"));
    EXPECT_EQ(g.GetType(), 0);
    EXPECT_EQ(g.GetKLED(), 0);
    EXPECT_EQ(q.GetType(), 1);
    EXPECT_EQ(q.GetSuperpositionRule(), 1);
    EXPECT_EQ(q.GetKLED(), 2);
    EXPECT_EQ(q.GetPsi0(), 1.0);
    EXPECT_EQ(q.GetPsi2(), 1.0);

    // The self-weight case: its own loads, the projected record, no global record.
    const CLoadCase& lc0 = *g.GetLoadCasePtr(0);
    EXPECT_TRUE(lc0.IsSelfWeight());
    // The single projected load spans member 0, which is 4 m long.
    ASSERT_EQ(lc0.GetPTrapezMLCount(), 1);
    EXPECT_EQ(lc0.GetPTrapezML(0)->GetF1(), 2.0);
    EXPECT_EQ(lc0.GetPTrapezML(0)->GetL1(), 4.0);
    EXPECT_TRUE(lc0.GetPTrapezML(0)->IsWholeMember());
    for (int i = 0; i < lc0.GetGTrapezMLCount(); ++i)
        EXPECT_NE(lc0.GetGTrapezML(i)->GetF1(), 777.0);

    const CLoadCase& lc1 = *q.GetLoadCasePtr(0);
    EXPECT_FALSE(lc1.IsSelfWeight());
    EXPECT_EQ(lc1.GetName(), CString("Nutzlast"));
    ASSERT_EQ(lc1.GetConNLCount(), 1);
    EXPECT_EQ(lc1.GetConNL(0)->GetFz(), 5.0);
    ASSERT_EQ(lc1.GetGConMLCount(), 1);
    EXPECT_EQ(lc1.GetGConML(0)->GetDist(), 1.5); // 3.0 / 2.0
    ASSERT_EQ(lc1.GetLConMLCount(), 1);
    EXPECT_EQ(lc1.GetLConML(0)->GetDist(), 2.0); // 4.0 / 2.0
    EXPECT_EQ(lc1.GetLConML(0)->GetFz(), 10.0);
    ASSERT_EQ(lc1.GetFLackMLCount(), 1);
    EXPECT_EQ(lc1.GetFLackML(0)->GetDist(), 0.5);
    ASSERT_EQ(lc1.GetSuppSettlementSLCount(), 1);
    EXPECT_EQ(lc1.GetSuppSettlementSL(0)->GetDZ(), 0.01);
    // 3.9 truncates to 3 (local), 4.9 to 4 (global), 6.0 gives nothing.
    ASSERT_EQ(lc1.GetLTrapezMLCount(), 1);
    EXPECT_EQ(lc1.GetLTrapezML(0)->GetF2(), 2.5);
    ASSERT_EQ(lc1.GetGTrapezMLCount(), 1);
    EXPECT_EQ(lc1.GetGTrapezML(0)->GetAlphaY(), std::numbers::pi / 2);
    EXPECT_EQ(lc1.GetGTrapezML(0)->GetDist(), 0.0); // distributed loads are not divided
    EXPECT_EQ(lc1.GetPTrapezMLCount(), 0);
    ASSERT_EQ(lc1.GetTempMLCount(), 1);
    EXPECT_EQ(lc1.GetTempML(0)->GetT(), 20.0);

    // The record named G, like a load-case group, builds nothing, so only S becomes a group.
    ASSERT_EQ(s.GetSPGroupCount(), 1u);
    const CSPGroup& sp = *s.GetSPGroupAt(0);
    EXPECT_EQ(*sp.GetName(), CString("S"));
    EXPECT_EQ(sp.GetSuperpositionRule(), 1);
    ASSERT_EQ(sp.GetLCGEntryCount(), 2);
    EXPECT_EQ(sp.GetLCGEntry(0)->GetFactor1(), 1.1);
    EXPECT_EQ(sp.GetLCGEntry(0)->GetFactor2(), 1.1);
    EXPECT_EQ(sp.GetLCGEntry(1)->GetFactor1(), 1.3);
    EXPECT_EQ(sp.GetLCGEntry(1)->GetFactor2(), 0.0);
    EXPECT_EQ(sp.GetSPGEntryCount(), 0); // itself and the unknown name are dropped

    // The settlement at the node without support is reported once, after reading.
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_NE(m_ui.GetMessages()[0].text.Find("1"), -1);
    // Reading leaves the document unmodified with a single undo snapshot.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoSnapshotCount(), 1);
}

// A divisor of 0, 1e-17 or NAN leaves the local distance at 4.0 as written, -2.0 gives -2.0, and
// 4.0 gives 1.0.
TEST_F(V3Test, DistanceDivisorAndDroppedNodeLoad)
{
    const struct
    {
        double divisor;
        double expectedLocal;
    } cases[] = {{0.0, 4.0}, {1e-17, 4.0}, {NAN, 4.0}, {-2.0, -2.0}, {4.0, 1.0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.divisor);
        NoDatabase();
        V3File f;
        f.divisor = c.divisor;
        f.nodeLoadNode = 4; // equal to the node count: dropped without error
        CTKDoc doc;
        doc.ReadFile(Write(Build(f)).c_str());
        const CLoadCase& lc1 = *doc.GetSystem().GetLCGroupAt(1)->GetLoadCasePtr(0);
        EXPECT_EQ(lc1.GetLConML(0)->GetDist(), c.expectedLocal);
        // Dropping the node load does not touch the other concentrated record, which still becomes
        // a global member load.
        EXPECT_EQ(lc1.GetConNLCount(), 0);
        EXPECT_EQ(lc1.GetGConMLCount(), 1);
    }
}

TEST_F(V3Test, CompletedFromTheCatalogueWhileReading)
{
    UseDatabase(kCatalogue);
    CTKDoc doc;
    doc.ReadFile(Write(Build()).c_str());
    const CSystem& s = doc.GetSystem();
    const CMaterial& m = *s.GetMaterialAt(0);
    EXPECT_EQ(m.GetName(), CString("Stahl"));
    EXPECT_EQ(m.GetQuality(), CString("St 37"));
    EXPECT_EQ(m.GetNormClass(), CString("DIN"));
    EXPECT_EQ(m.GetNormName(), CString("18800"));
    EXPECT_EQ(m.GetFy(), 240000.0);
    EXPECT_EQ(m.GetE(), 2.1e8); // the row has no E: the file's stays
    for (int c = 0; c < 2; ++c)
    {
        const CCrossSection& cs = *s.GetCrossSectionAt(c);
        // Once the profile is found in the catalogue, the kind changes from 9 to 0 and Iy comes
        // from the row.
        EXPECT_EQ(cs.GetKind(), 0);
        EXPECT_NEAR(cs.GetIyRaw(), 25170e-8, 1e-18);
    }
    // The turned section bends about its weak axis.
    EXPECT_NEAR(s.GetMemberAt(2)->GetStartCrossSection()->GetIy(), 8560e-8, 1e-18);
    EXPECT_NEAR(s.GetMemberAt(0)->GetStartCrossSection()->GetIy(), 25170e-8, 1e-18);
    // With a catalogue present, no file is asked for.
    EXPECT_TRUE(m_ui.GetFileRequests().empty());
}

TEST_F(V3Test, WithoutCatalogueReadingGoesOnAfterOnePrompt)
{
    NoDatabase();
    CTKDoc doc;
    doc.ReadFile(Write(Build()).c_str());
    // The missing catalogue is asked for once, and the superposition group is still built after
    // it.
    EXPECT_EQ(m_ui.GetFileRequests().size(), 1u);
    EXPECT_EQ(doc.GetSystem().GetSPGroupCount(), 1u);
}

// A file of the given node and linkage records only, no members and no loads.
std::vector<BYTE> Structure(const Bytes& nodes, unsigned nodeCount, const Bytes& linkages,
                            unsigned linkageCount)
{
    // The counts for members, load cases and superposition groups are zero, so only nodes and
    // linkages are read before the trailer named "Knoten".
    Bytes b;
    b.u16(300).u16(0).u16(nodeCount);
    b.data.insert(b.data.end(), nodes.data.begin(), nodes.data.end());
    b.u16(linkageCount);
    b.data.insert(b.data.end(), linkages.data.begin(), linkages.data.end());
    b.u16(0).u16(0).u16(0);
    b.f64(0.0).zeros(8).str("").str("Knoten").zeros(4);
    return b.data;
}

TEST_F(V3Test, RestraintBitsAndSprings)
{
    // Bit 0 releases PhiY, bit 1 X and bit 2 Z; higher bits are ignored. A released direction
    // becomes elastic when its spring is positive (100, 5000, 7.5) and free otherwise (0, -1,
    // NAN). A fixed direction drops its spring. A node with every direction free gets no support.
    const struct
    {
        unsigned bits;
        double sx, sz, sphi;
        bool support;
        SupportRestraintKind x, z, phi;
        double vx, vz, vphi;
    } cases[] = {
        {7, 0.0, 0.0, 0.0, false, 0, 0, 0, 0.0, 0.0, 0.0},
        {0xFFFF, 0.0, 0.0, 0.0, false, 0, 0, 0, 0.0, 0.0, 0.0}, // bits 3 to 15 count for nothing
        {7, 0.0, 5000.0, 0.0, true, kRestraintFree, kRestraintElastic, kRestraintFree, 0.0, 5000.0, 0.0},
        {0, 1.0, 2.0, 3.0, true, kRestraintFixed, kRestraintFixed, kRestraintFixed, 0.0, 0.0, 0.0},
        {2, -1.0, 9.0, 9.0, true, kRestraintFree, kRestraintFixed, kRestraintFixed, 0.0, 0.0, 0.0},
        {3, 100.0, 0.0, NAN, true, kRestraintElastic, kRestraintFixed, kRestraintFree, 100.0, 0.0, 0.0},
        {0xFFFD, 0.0, 0.0, 7.5, true, kRestraintFixed, kRestraintFree, kRestraintElastic, 0.0, 0.0, 7.5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bits);
        NoDatabase();
        Bytes nodes;
        Node(nodes, 7, 0.0, 0.0, 0.0, 0.0, 0.0); // a free node first: the support is still named "1"
        Node(nodes, c.bits, 3.0, 0.0, c.sx, c.sz, c.sphi);
        CTKDoc doc;
        doc.ReadFile(Write(Structure(nodes, 2, Bytes(), 0)).c_str());
        const CSystem& s = doc.GetSystem();
        EXPECT_EQ(s.GetName(), CString("Knoten"));
        // With no load-case or superposition records, no groups exist at all.
        EXPECT_EQ(s.GetLCGroupCount(), 0u);
        EXPECT_EQ(s.GetSPGroupCount(), 0u);
        ASSERT_EQ(s.GetSupportCount(), c.support ? 1u : 0u);
        if (!c.support)
            continue;
        const CSupport& sup = *s.GetSupportAt(0);
        EXPECT_EQ(sup.GetName(), CString("1"));
        EXPECT_EQ(sup.GetNodeObj(), s.GetNodeAt(1));
        EXPECT_EQ(sup.GetRestraintX(), c.x);
        EXPECT_EQ(sup.GetRestraintZ(), c.z);
        EXPECT_EQ(sup.GetRestraintPhiY(), c.phi);
        EXPECT_EQ(sup.GetSpringX(), c.vx);
        EXPECT_EQ(sup.GetSpringZ(), c.vz);
        EXPECT_EQ(sup.GetSpringPhiY(), c.vphi);
    }
}

TEST_F(V3Test, LinkageTypes)
{
    const struct
    {
        unsigned type;
        SupportRestraintKind x, z, phi;
    } cases[] = {
        {0, kRestraintFree, kRestraintFree, kRestraintFree},
        {1, kRestraintFree, kRestraintFixed, kRestraintFixed},
        {2, kRestraintFixed, kRestraintFree, kRestraintFixed},
        {3, kRestraintFixed, kRestraintFixed, kRestraintFree},
        {4, kRestraintFree, kRestraintFree, kRestraintFree},
        {65535, kRestraintFree, kRestraintFree, kRestraintFree},
    };
    NoDatabase();
    Bytes nodes;
    Node(nodes, 7, 0.0, 0.0, 0.0, 0.0, 0.0);
    Node(nodes, 7, 0.0, 0.0, 0.0, 0.0, 0.0);
    Bytes linkages;
    // Every linkage runs from node 1 to node 0. Type 1 couples Z and PhiY, 2 couples X and PhiY,
    // and 3 couples X and Z; 0, 4 and 65535 leave all three free.
    for (const auto& c : cases)
        linkages.u16(1).u16(0).u16(c.type);
    CTKDoc doc;
    doc.ReadFile(Write(Structure(nodes, 2, linkages, std::size(cases))).c_str());
    const CSystem& s = doc.GetSystem();
    ASSERT_EQ(s.GetLinkageCount(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].type);
        const CLinkage& l = *s.GetLinkageAt(static_cast<int>(i));
        EXPECT_EQ(l.GetNode0Obj(), s.GetNodeAt(1));
        EXPECT_EQ(l.GetNode1Obj(), s.GetNodeAt(0));
        EXPECT_EQ(l.GetRestraintX(), cases[i].x);
        EXPECT_EQ(l.GetRestraintZ(), cases[i].z);
        EXPECT_EQ(l.GetRestraintPhiY(), cases[i].phi);
        EXPECT_EQ(l.GetSpringX(), 0.0);
        EXPECT_EQ(l.GetAlphaY(), 0.0);
    }
}

TEST_F(V3Test, GroupsAreFoundByTheirLastName)
{
    NoDatabase();
    Bytes b;
    // Version 301 with no nodes, linkages or members.
    b.u16(301).u16(0).u16(0).u16(0).u16(0);
    b.u16(3);
    const auto noLoads = [&] { b.u16(0).u16(0).u16(0).u16(0).u16(0).u16(0); };
    LoadCaseHead(b, 2, "A", "a1", 1);
    noLoads();
    LoadCaseHead(b, 1, "A", "a2", 0); // the group keeps its first kind and rule
    noLoads();
    LoadCaseHead(b, 3, "B", "b1", 7); // accidental; an unknown rule code is additive
    noLoads();
    // Four superposition records; a name is matched against the groups read so far, and the latest
    // one with that name wins.
    b.u16(4);
    // "S1" names "S2", which comes later: dropped.
    b.u16(0).str("S1").zeros(8).u16(0).u16(1).str("S2").f64(1.0).u16(0);
    // This S1 is already read, so the entry is kept; the rule code 1 gives rule 1.
    b.u16(0).str("S2").zeros(8).u16(1).u16(1).str("S1").f64(2.0).u16(0);
    b.u16(0).str("S2").zeros(8).u16(0).u16(0).u16(0);
    // Two groups named "S2": the later one counts.
    b.u16(0).str("S3").zeros(8).u16(0).u16(2).str("S2").f64(3.0).str("B").f64(1.5).u16(0);
    b.f64(0.0).zeros(8).str("").str("Gruppen").zeros(4);

    CTKDoc doc;
    doc.ReadFile(Write(b.data).c_str());
    const CSystem& s = doc.GetSystem();
    ASSERT_EQ(s.GetLCGroupCount(), 2u);
    const CLCGroup& a = *s.GetLCGroupAt(0);
    EXPECT_EQ(a.GetLoadCaseCount(), 2);
    EXPECT_EQ(a.GetType(), 1);
    EXPECT_EQ(a.GetSuperpositionRule(), 1);
    EXPECT_TRUE(a.GetLoadCasePtr(0)->IsSelfWeight());
    EXPECT_FALSE(a.GetLoadCasePtr(1)->IsSelfWeight());
    const CLCGroup& bGroup = *s.GetLCGroupAt(1);
    EXPECT_EQ(bGroup.GetType(), 2);
    EXPECT_EQ(bGroup.GetKLED(), 2);
    EXPECT_EQ(bGroup.GetSuperpositionRule(), 0);

    ASSERT_EQ(s.GetSPGroupCount(), 4u);
    EXPECT_EQ(s.GetSPGroupAt(0)->GetSPGEntryCount(), 0);
    ASSERT_EQ(s.GetSPGroupAt(1)->GetSPGEntryCount(), 1);
    EXPECT_EQ(s.GetSPGroupAt(1)->GetSPGEntry(0)->GetSPGroup(), s.GetSPGroupAt(0));
    EXPECT_EQ(s.GetSPGroupAt(1)->GetSuperpositionRule(), 1);
    const CSPGroup& s3 = *s.GetSPGroupAt(3);
    ASSERT_EQ(s3.GetSPGEntryCount(), 1);
    EXPECT_EQ(s3.GetSPGEntry(0)->GetSPGroup(), s.GetSPGroupAt(2));
    EXPECT_EQ(s3.GetSPGEntry(0)->GetFactor(), 3.0);
    ASSERT_EQ(s3.GetLCGEntryCount(), 1);
    EXPECT_EQ(s3.GetLCGEntry(0)->GetFactor1(), 1.5);
    EXPECT_EQ(s3.GetLCGEntry(0)->GetFactor2(), 0.0);
    EXPECT_TRUE(m_ui.GetMessages().empty());
}

TEST_F(V3Test, MembersShareMaterialsAndSectionsOfEqualValues)
{
    struct Record
    {
        double gamma, a, iy;
        const char* standard;
        const char* material;
        const char* profile;
        unsigned rotated, databaseId;
    };
    const Record records[] = {
        {78.5, 0.01, 1e-4, "DIN18800", "StahlSt 37", " 300", 0, 7},
        {78.5, 0.01, 1e-4, "DIN18800", "StahlSt 37", " 300", 0, 9},  // shares both
        {78.6, 0.01, 1e-4, "DIN18800", "StahlSt 37", " 300", 0, 7},  // another gamma
        {78.5, 0.01, 1e-4, "DIN18800", "StahlSt 52", " 300", 0, 7},  // another material text
        {78.5, 0.01, 1e-4, "DIN 18800", "StahlSt 37", " 300", 0, 7}, // another standard text
        {78.5, 0.02, 1e-4, "DIN18800", "StahlSt 37", " 300", 0, 7},  // another A
        {78.5, 0.01, 2e-4, "DIN18800", "StahlSt 37", " 300", 0, 7},  // another Iy
        {78.5, 0.01, 1e-4, "DIN18800", "StahlSt 37", " 320", 0, 7},  // another profile
        {78.5, 0.01, 1e-4, "DIN18800", "StahlSt 37", " 300", 1, 7},  // turned
        {78.5, 0.01, 1e-4, "DIN18800", "StahlSt 37", " 300", 1, 7},  // turned, shares
    };
    // A material is shared when unit weight, standard and material texts match; the catalogue id
    // does not count, as the 9 in record 1 shows. Sections split on area, Iy, profile text and the
    // turned flag, but not on material. New entries take indices in order of first use.
    const int material[] = {0, 0, 1, 2, 3, 0, 0, 0, 0, 0};
    const int section[] = {0, 0, 0, 0, 0, 1, 2, 3, 4, 4};

    Bytes b;
    b.u16(300).u16(0).u16(2);
    Node(b, 0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Node(b, 7, 5.0, 0.0, 0.0, 0.0, 0.0);
    // No linkages, then the member count.
    b.u16(0).u16(static_cast<unsigned>(std::size(records)));
    for (const Record& r : records)
    {
        b.u16(0).u16(1).f64(2.1e8).f64(8.1e7).f64(1.2e-5).f64(r.a).f64(r.iy).f64(0.0).f64(0.0).f64(r.gamma);
        b.str(r.standard).str(r.material).str(r.profile).str("HE-B");
        b.u16(0).u16(r.rotated).u16(0).u16(r.databaseId);
    }
    // No load cases, no superposition groups, then the trailer.
    b.u16(0).u16(0).f64(0.0).zeros(8).str("").str("").zeros(4);

    NoDatabase();
    CTKDoc doc;
    doc.ReadFile(Write(b.data).c_str());
    const CSystem& s = doc.GetSystem();
    ASSERT_EQ(s.GetMemberCount(), std::size(records));
    EXPECT_EQ(s.GetMaterialCount(), 4u);
    EXPECT_EQ(s.GetCrossSectionCount(), 5u);
    for (size_t i = 0; i < std::size(records); ++i)
    {
        SCOPED_TRACE(i);
        CMember& m = *s.GetMemberAt(static_cast<int>(i));
        EXPECT_EQ(m.GetMaterial(), s.GetMaterialAt(material[i]));
        EXPECT_EQ(m.GetStartCrossSection(), s.GetCrossSectionAt(section[i]));
        EXPECT_EQ(m.GetEndCrossSection(), s.GetCrossSectionAt(section[i]));
    }
}

// Each case moves one reference just past what was read (node 4 of four, member 3 of three), or
// sets a node count that runs past the end of the file.
TEST_F(V3Test, ReferencesOutsideWhatWasReadFailAndLeaveTheDocument)
{
    const struct
    {
        const char* title;
        V3File file;
    } cases[] = {
        {"linkage node",
         []
         {
             V3File f;
             f.linkageSecondNode = 4;
             return f;
         }()},
        {"member end node",
         []
         {
             V3File f;
             f.member2EndNode = 4;
             return f;
         }()},
        {"member of a local load",
         []
         {
             V3File f;
             f.localLoadMember = 3;
             return f;
         }()},
        {"node of a settlement",
         []
         {
             V3File f;
             f.settlementNode = 4;
             return f;
         }()},
        {"member of a load that gives nothing",
         []
         {
             V3File f;
             f.unknownCodeMember = 3;
             return f;
         }()},
        {"node count larger than the file",
         []
         {
             V3File f;
             f.nodeCount = 60000;
             return f;
         }()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        NoDatabase();
        CTKDoc doc;
        const CString name = doc.GetSystem().GetName();
        try
        {
            doc.ReadFile(Write(Build(c.file)).c_str());
            ADD_FAILURE() << "read";
        }
        catch (const CArchiveException& e)
        {
            // An index past the list gives badIndex; running out of bytes gives endOfFile.
            EXPECT_TRUE(e.m_cause == CArchiveException::badIndex || e.m_cause == CArchiveException::endOfFile)
                << e.GetErrorMessage();
        }
        ExpectUntouched(doc, name);
    }
}

TEST_F(V3Test, EveryPrefixFailsCleanly)
{
    NoDatabase();
    const std::vector<BYTE> whole = Build();
    CTKDoc doc;
    const CString name = doc.GetSystem().GetName();
    // One document for every prefix, from the empty file up to one byte short, so any state left
    // by a failed read would break the next ExpectUntouched.
    for (size_t n = 0; n < whole.size(); ++n)
    {
        const std::vector<BYTE> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(doc.ReadFile(Write(prefix).c_str()), CArchiveException) << n;
        ExpectUntouched(doc, name);
    }
    EXPECT_NO_THROW(doc.ReadFile(Write(whole).c_str()));
}

TEST_F(V3Test, FlippedBitsNeverCrash)
{
    NoDatabase();
    const std::vector<BYTE> whole = Build();
    CTKDoc doc;
    const CString name = doc.GetSystem().GetName();
    int failed = 0;
    // One bit per third byte from byte 2, with the bit chosen by pos % 8; a read of the damaged
    // file may succeed or throw, but it must not crash.
    for (size_t pos = 2; pos < whole.size(); pos += 3)
    {
        std::vector<BYTE> damaged = whole;
        damaged[pos] ^= static_cast<BYTE>(1u << (pos % 8));
        try
        {
            CTKDoc fresh;
            fresh.ReadFile(Write(damaged).c_str());
        }
        catch (const CException&)
        {
            // Counted on a fresh document, so earlier flips cannot affect the count.
            ++failed;
        }
        try
        {
            doc.ReadFile(Write(damaged).c_str());
            doc.ReadFile(Write(whole).c_str()); // back to a known state for the next flip
            EXPECT_EQ(doc.GetSystem().GetName(), CString("Rahmen"));
        }
        catch (const CException&)
        {
            // A failed read keeps the document.
            EXPECT_TRUE(doc.GetSystem().GetName() == name || doc.GetSystem().GetName() == CString("Rahmen"));
        }
    }
    // At least one flip has to make the read fail.
    EXPECT_GT(failed, 0);
}

} // namespace
