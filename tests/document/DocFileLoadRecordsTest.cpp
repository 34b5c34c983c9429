// Load-case groups, load cases and the thirteen load blocks in the document
// file: a small hand-assembled example byte for byte, and a fixture
// with every kind of load in the current layout and in that of version 500.

#include "DocFileRecordsFixture.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "model/Linkage.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <cmath>

using namespace docfiletest;

namespace
{

// Wraps the load reader and writer as Sections so that the fixture's Read and Write can run them
// alone over a temporary file: kLoads reads and kWriteLoads writes.
const Section kLoads = [](CArchive& ar, CDocFileContext& ctx) { ReadLoadRecords(ar, ctx); };
const Section kWriteLoads = [](CArchive& ar, CDocFileContext& ctx) { WriteLoadRecords(ar, ctx); };

// Three nodes, a member 4 m long of a material outside the design tests (so
// design blocks stay empty), a support at node 0 and a linkage.
void AddTargets(CSystem& sys)
{
    // The catalogue must come first because the member takes cross-section 0 and material 3 from
    // it, and material 3 leaves the load cases without design blocks.
    AddCatalogue(sys);
    auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
    auto* n1 = new CNode(&sys, 1, "2", 4.0, 0.0);
    // Node 2 sits on node 1 at x = 4. The linkage below joins the two, and the node-mass record of
    // the fixture refers to node 2.
    auto* n2 = new CNode(&sys, 2, "3", 4.0, 0.0);
    sys.AddNode(n0);
    sys.AddNode(n1);
    sys.AddNode(n2);
    // Member 0 runs from x = 0 to x = 4, so its length is 4.0. The spans of the trapezoid loads
    // are compared against this length to decide whether a load is whole-member.
    sys.AddMember(new CMember(&sys, 0, "S1", n0, n1, sys.GetCrossSectionAt(0), sys.GetCrossSectionAt(0),
                              sys.GetMaterialAt(3), 1, 1.0, CdPoint(), CdPoint(), true, false, 1.0, false, 0.0, 0.0,
                              0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    // Support 0 and linkage 0 are the targets of the settlement and linkage load records, which
    // refer to them by index.
    sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0.0, 0.0, 0.0, 0.0));
    sys.AddLinkage(new CLinkage(&sys, 0, n1, n2, 1, 1, 0, 0.0, 0.0, 0.0, 0.0));
}

TEST(LoadRecords, SmallExampleByteForByte)
{
    // Hex keeps only the hex digits, so the row breaks only group the fields for reading.
    const Bytes example = Bytes().Hex(R"(
        01 00 00 00  01 47  01 00 02
        66 66 66 66 66 66 E6 3F  00 00 00 00 00 00 E0 3F  33 33 33 33 33 33 D3 3F
        01 00 00 00  01 4C  00 00 00 00 00 00 F0 3F  00 00
        01 00 00 00  00  00 00 00 00
        00 00 00 00 00 00 00 00  00 00 00 00 00 00 24 40  00 00 00 00 00 00 00 00
        00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
        00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00)");
    CSystem sys;
    // The single node load refers to node index 0, so that node must exist before reading.
    sys.AddNode(new CNode(&sys, 0, "1", 0.0, 0.0));
    // Read runs with whole = true, so the test also fails if ReadLoadRecords leaves any byte of
    // the example unread.
    Read(example.Str(), sys, 603, kLoads);

    ASSERT_EQ(sys.GetLCGroupCount(), 1u);
    const CLCGroup& g = *sys.GetLCGroupAt(0);
    EXPECT_EQ(*g.GetName(), "G");
    EXPECT_EQ(g.GetType(), 1);
    EXPECT_EQ(g.GetSuperpositionRule(), 0);
    EXPECT_EQ(g.GetKLED(), 2);
    // Exact equality on doubles holds because Bytes writes each double as its raw eight-byte
    // pattern.
    EXPECT_EQ(g.GetPsi0(), 0.7);
    EXPECT_EQ(g.GetPsi2(), 0.3);
    ASSERT_EQ(g.GetLoadCaseCount(), 1);
    const CLoadCase& lc = *g.GetLoadCasePtr(0);
    EXPECT_EQ(lc.GetName(), "L");
    EXPECT_EQ(lc.GetFactor(), 1.0);
    ASSERT_EQ(lc.GetConNLCount(), 1);
    EXPECT_EQ(lc.GetConNL(0)->GetFz(), 10.0);
    EXPECT_EQ(lc.GetConNL(0)->GetNode(), sys.GetNodeAt(0));

    // Writing the model back must give the very same bytes.
    EXPECT_EQ(Write(sys, 603, kWriteLoads), example.Str());
}

// One variable group with a self-weight load case and a load case holding
// loads of every kind, then a permanent group without load cases.
Bytes EveryLoadKind(WORD version)
{
    // This is the next double above 4.0, one bit past the 4 m member. It ends Schnee, so a span
    // only just longer than the member must not count as whole-member.
    const double almostWhole = std::nextafter(4.0, 5.0);
    Bytes b;
    b.DWord(2);
    // The group name comes first, then a type byte and a superposition-rule byte; the test reads
    // rule 1 back.
    b.Str("Lasten").U8(1).U8(1);
    // Only files of version 600 and later store a load-duration class and three psi values. For
    // version 500 the reader fills them in.
    if (version >= 600)
        b.U8(3).Doubles({0.6, 0.4, 0.2});
    b.DWord(2);
    // Each load case holds a name, a factor, an alternating flag and a self-weight flag. The
    // self-weight case is followed directly by the next case.
    b.Str("Eigengewicht").Double(1.0).Bool(false).Bool(true); // self-weight: no load blocks
    // This case carries all thirteen load blocks in file order. Each block is a count followed by
    // records of a name, a target index and doubles.
    b.Str("Nutzlast").Double(1.5).Bool(true).Bool(false);
    // This is a node load on node index 1, and its third double is My = 3.0.
    b.DWord(1).Str("P1").Int(1).Doubles({1.0, 2.0, 3.0});
    b.DWord(1).Str("L1").Int(0).Doubles({1.0, 2.0, 3.0, 4.0});
    b.DWord(1).Str("G1").Int(0).Doubles({1.5, 5.0, 6.0, 7.0});
    // T1 spans 0 to 4.0, exactly the member, and is read as whole-member. T2 gives each of its
    // nine doubles a distinct value, so a swapped field would show.
    b.DWord(2);
    b.Str("T1").Int(0).Doubles({0.0, 0.0, 4.0, 0.0, 1.0, 2.0, 0.0, 0.0, 0.0});
    b.Str("T2").Int(0).Doubles({0.5, 0.25, 1.0, 0.25, 3.0, 4.0, 0.1, 0.2, 1.25});
    // An empty name still writes its length byte, so the empty string survives the round trip.
    b.DWord(1).Str("").Int(0).Doubles({0.0, 0.0, 4.0, 0.0, -5.0, -5.0, 0.0, 0.0, 0.0});
    b.DWord(1).Str("Schnee").Int(0).Doubles({0.0, 0.0, almostWhole, 0.0, 2.0, 2.0, 0.0, 0.0, 0.0});
    b.DWord(1).Str("F").Int(0).Doubles({2.0, 0.001, 0.002, 0.003});
    b.DWord(1).Str("T").Int(0).Doubles({20.0, 5.0});
    // This is a settlement of support 0 with dZ = 0.02 in second place. The next block loads
    // linkage 0 with Fz = 5.0.
    b.DWord(1).Str("S").Int(0).Doubles({0.01, 0.02, 0.03});
    b.DWord(1).Str("K").Int(0).Doubles({4.0, 5.0, 6.0});
    b.DWord(1).Str("M").Int(2).Double(1.5);
    b.DWord(1).Str("CM").Int(0).Doubles({1.0, 2.5});
    b.DWord(1).Str("MM").Int(0).Double(0.75);
    // This is the permanent group, with type 0 and rule 0. Its single 0xE4 byte must come back as
    // the text the test compares with "Ständig".
    b.Str("St\xE4ndig").U8(0).U8(0); // the file holds Windows-1252
    if (version >= 600)
        b.U8(0).Doubles({1.0, 1.0, 1.0});
    b.DWord(0);
    return b;
}

class LoadRecords : public ::testing::TestWithParam<int>
{
};

TEST_P(LoadRecords, EveryKindReadsIntoTheModelAndWritesBackIdentically)
{
    const WORD version = static_cast<WORD>(GetParam());
    const std::string fixture = EveryLoadKind(version).Str();
    CSystem sys;
    // The loads refer to node, member, support and linkage indices, so these targets must exist
    // before reading.
    AddTargets(sys);
    Read(fixture, sys, version, kLoads);

    ASSERT_EQ(sys.GetLCGroupCount(), 2u);
    const CLCGroup& g = *sys.GetLCGroupAt(0);
    EXPECT_EQ(*g.GetName(), "Lasten");
    EXPECT_EQ(g.GetSuperpositionRule(), 1);
    if (version >= 600)
    {
        EXPECT_EQ(g.GetKLED(), 3);
        EXPECT_EQ(g.GetPsi1(), 0.4);
    }
    else
    {
        // Version 500 stores no combination data: a variable group takes
        // those of its type, a permanent one 0 and 1.0.
        EXPECT_EQ(g.GetKLED(), 2);
        EXPECT_EQ(g.GetPsi0(), 0.7);
        EXPECT_EQ(g.GetPsi1(), 0.5);
        EXPECT_EQ(g.GetPsi2(), 0.3);
        EXPECT_EQ(sys.GetLCGroupAt(1)->GetKLED(), 0);
        EXPECT_EQ(sys.GetLCGroupAt(1)->GetPsi1(), 1.0);
    }
    EXPECT_EQ(*sys.GetLCGroupAt(1)->GetName(), "Ständig");
    EXPECT_EQ(sys.GetLCGroupAt(1)->GetLoadCaseCount(), 0);

    ASSERT_EQ(g.GetLoadCaseCount(), 2);
    const CLoadCase& sw = *g.GetLoadCasePtr(0);
    EXPECT_TRUE(sw.IsSelfWeight());
    EXPECT_FALSE(sw.HasNoLoads()); // generated from the member

    const CLoadCase& lc = *g.GetLoadCasePtr(1);
    EXPECT_EQ(lc.GetFactor(), 1.5);
    EXPECT_TRUE(lc.IsAlternating());
    const CMember* member = sys.GetMemberAt(0);
    ASSERT_EQ(lc.GetConNLCount(), 1);
    EXPECT_EQ(lc.GetConNL(0)->GetNode(), sys.GetNodeAt(1));
    EXPECT_EQ(lc.GetConNL(0)->GetMy(), 3.0);
    ASSERT_EQ(lc.GetLConMLCount(), 1);
    EXPECT_EQ(lc.GetLConML(0)->GetDist(), 1.0);
    EXPECT_EQ(lc.GetLConML(0)->GetMy(), 4.0);
    ASSERT_EQ(lc.GetGConMLCount(), 1);
    EXPECT_EQ(lc.GetGConML(0)->GetFx(), 5.0);
    ASSERT_EQ(lc.GetLTrapezMLCount(), 2);
    // T1 ends exactly at 4.0 and is whole-member. T2 covers only part of the member and keeps its
    // list index 1 as its number.
    EXPECT_TRUE(lc.GetLTrapezML(0)->IsWholeMember());
    EXPECT_FALSE(lc.GetLTrapezML(1)->IsWholeMember());
    EXPECT_EQ(lc.GetLTrapezML(1)->GetNumber(), 1);
    EXPECT_EQ(lc.GetLTrapezML(1)->GetL2(), 0.25);
    EXPECT_EQ(lc.GetLTrapezML(1)->GetMy2(), 0.2);
    EXPECT_EQ(lc.GetLTrapezML(1)->GetAlphaY(), 1.25);
    ASSERT_EQ(lc.GetGTrapezMLCount(), 1);
    EXPECT_TRUE(lc.GetGTrapezML(0)->IsWholeMember());
    EXPECT_EQ(*lc.GetGTrapezML(0)->GetName(), "");
    ASSERT_EQ(lc.GetPTrapezMLCount(), 1);
    EXPECT_FALSE(lc.GetPTrapezML(0)->IsWholeMember()); // L1 one bit beyond the length
    ASSERT_EQ(lc.GetFLackMLCount(), 1);
    EXPECT_EQ(lc.GetFLackML(0)->GetDPhi(), 0.003);
    ASSERT_EQ(lc.GetTempMLCount(), 1);
    EXPECT_EQ(lc.GetTempML(0)->GetT(), 20.0);
    EXPECT_EQ(lc.GetTempML(0)->GetDTh(), 5.0);
    ASSERT_EQ(lc.GetSuppSettlementSLCount(), 1);
    EXPECT_EQ(lc.GetSuppSettlementSL(0)->GetSupport(), sys.GetSupportAt(0));
    EXPECT_EQ(lc.GetSuppSettlementSL(0)->GetDZ(), 0.02);
    ASSERT_EQ(lc.GetConLLCount(), 1);
    EXPECT_EQ(lc.GetConLL(0)->GetLinkage(), sys.GetLinkageAt(0));
    EXPECT_EQ(lc.GetConLL(0)->GetFz(), 5.0);
    ASSERT_EQ(lc.GetMassNLCount(), 1);
    EXPECT_EQ(lc.GetMassNL(0)->GetNode(), sys.GetNodeAt(2));
    EXPECT_EQ(lc.GetMassNL(0)->GetMass(), 1.5);
    ASSERT_EQ(lc.GetConMassMLCount(), 1);
    EXPECT_EQ(lc.GetConMassML(0)->GetDist(), 1.0);
    EXPECT_EQ(lc.GetConMassML(0)->GetMass(), 2.5);
    ASSERT_EQ(lc.GetMassMLCount(), 1);
    EXPECT_EQ(lc.GetMassML(0)->GetMember(), member);
    EXPECT_EQ(lc.GetMassML(0)->GetMass(), 0.75);

    // For version 500 this also shows that the combination values filled in on reading are not
    // written, since that layout has no place for them.
    EXPECT_EQ(Write(sys, version, kWriteLoads), fixture);
}

// Each test of the suite runs once with the version 500 layout and once with the version 603
// layout.
INSTANTIATE_TEST_SUITE_P(Versions, LoadRecords, ::testing::Values(500, 603));

TEST(LoadRecordsWriting, CodesWithoutAFileCodeAreWrittenAsTheLayoutAllows)
{
    // The square-root rule of the generated earthquake groups has no code in
    // version 500; the group keeps its layout (one type and one rule byte).
    CSystem sys;
    // The arguments in order are the name, type 2, rule 2, class 4, then psi0, psi1 and psi2.
    sys.AddLCGroup(new CLCGroup(&sys, "E", 2, 2, 4, 1.0, 1.0, 1.0));
    // Version 500 writes rule 0 in place of 2, no class and no psi values, then a zero load-case
    // count.
    EXPECT_EQ(Write(sys, 500, kWriteLoads), Bytes().DWord(1).Str("E").U8(2).U8(0).DWord(0).Str());
    // Version 603 keeps rule 2 and adds the class and the three psi values.
    EXPECT_EQ(Write(sys, 603, kWriteLoads),
              Bytes().DWord(1).Str("E").U8(2).U8(2).U8(4).Doubles({1.0, 1.0, 1.0}).DWord(0).Str());
}

} // namespace
