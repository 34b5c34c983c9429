// Design blocks and the concrete record inside the records, and the clear
// failures of damaged records: indices outside their lists, unknown codes
// and counts that no file could hold.

#include "DocFileRecordsFixture.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/Din18800MProp.h"
#include "model/EC3MProp.h"
#include "model/EC5MProp.h"
#include "model/OENB4100MProp.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/OENB4200MProp.h"

#include <string>

using namespace docfiletest;

namespace
{

// Each Section wraps one record reader or writer, so a test can run one part of the body alone.
// The options appear only as a reader because only their reading is tested here.
const Section kStructure = [](CArchive& ar, CDocFileContext& ctx) { ReadStructureRecords(ar, ctx); };
const Section kWriteStructure = [](CArchive& ar, CDocFileContext& ctx) { WriteStructureRecords(ar, ctx); };
const Section kLoads = [](CArchive& ar, CDocFileContext& ctx) { ReadLoadRecords(ar, ctx); };
const Section kWriteLoads = [](CArchive& ar, CDocFileContext& ctx) { WriteLoadRecords(ar, ctx); };
const Section kGroups = [](CArchive& ar, CDocFileContext& ctx) { ReadGroupRecords(ar, ctx); };
const Section kWriteGroups = [](CArchive& ar, CDocFileContext& ctx) { WriteGroupRecords(ar, ctx); };
const Section kOptions = [](CArchive& ar, CDocFileContext& ctx) { ReadOptionRecords(ar, ctx); };

// A DIN 18800 record of versions 500 and 600 to 603 with every switch on
// "automatic" and the given load safety factor (the table of the record).
Bytes DinRecord(double loadSafety)
{
    Bytes b;
    // The record has no count and no length, 169 bytes in all: 5 flags, 4 doubles, a flag and a
    // double, 2 doubles, 2 flags, a double, a flag and 12 doubles. A reader that takes one field
    // too many or too few fails the whole-file check of Read.
    b.Bool(false).Bool(true).Bool(true).Bool(true).Bool(true); // modified, curve, buckling, sls, gammaM
    b.Doubles({0.0, 0.0, 0.0, loadSafety});                    // curves, transverse moment, load safety
    b.Bool(true).Double(0.0);                                  // load point from the member, once
    b.Doubles({1.0, 1.0}).Bool(false).Bool(false).Double(1.0); // P, Q, option 1, hot rolled, R
    b.Bool(true);                                              // coefficients generated
    for (int i = 0; i < 12; ++i)
        b.Double(0.0);
    return b;
}

// Members of five standards: DIN 18800, concrete (ÖNORM B 4700), Eurocode 5,
// ÖNORM B 4300 and one outside the tests; all 4 m long.
void AddMixedMembers(CSystem& sys)
{
    AddCatalogue(sys);
    // Material 4 is appended after the four of the catalogue, so the B 4300 member refers to an
    // index past the catalogue.
    sys.AddMaterial(new CMaterial(&sys, 4, "Stahl", "St 37", "OeNORM", "B4300", 2.1e8, 8.1e7, 1.2e-5, 78.5));
    // Gives the material of each member by member index: member 3 takes material 4 (B 4300) and
    // member 4 takes material 3, which lies outside the tests.
    const int materials[] = {0, 1, 2, 4, 3};
    auto* start = new CNode(&sys, 0, "0", 0.0, 0.0);
    sys.AddNode(start);
    for (int i = 0; i < 5; ++i)
    {
        // Each new node lies 4 m further along x, so member i runs from node i to node i + 1 and
        // is 4 m long. Moving start to the new node chains the members.
        auto* end = new CNode(&sys, i + 1, "n", 4.0 * (i + 1), 0.0);
        sys.AddNode(end);
        sys.AddMember(new CMember(&sys, i, "m", start, end, sys.GetCrossSectionAt(0), sys.GetCrossSectionAt(0),
                                  sys.GetMaterialAt(materials[i]), 1, 1.0, CdPoint(), CdPoint(), true, false, 1.0,
                                  false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
        start = end;
    }
}

Bytes EmptyLoadBlocks()
{
    // Thirteen zero counts, one per load block, give a load case no loads, so the bytes after them
    // are its design blocks.
    Bytes b;
    for (int i = 0; i < 13; ++i)
        b.DWord(0);
    return b;
}

// One group with load cases A and B. A holds DIN input for the DIN member
// (0), B for the ÖNORM B 4300 member (3); the group holds none. The
// concrete member contributes nothing, nor does the member outside the
// tests; the Eurocode 5 member only from version 600 on.
Bytes DesignBlocksFixture(WORD version)
{
    const bool eurocode = version >= 600;
    Bytes b;
    // The group has type 0 and rule 0. In the version 600 layout, class 0 and three psi values
    // follow.
    b.DWord(1).Str("G").U8(0).U8(0);
    if (eurocode)
        b.U8(0).Doubles({1.0, 1.0, 1.0});
    b.DWord(2);
    // After the load blocks of A come its design blocks. Member 0 (DIN) gets a presence flag,
    // member 2 (Eurocode 5) gets one only from version 600 on, and member 3 (B 4300) gets one;
    // members 1 and 4 write no flag.
    b.Str("A").Double(1.0).Bool(false).Bool(false).Append(EmptyLoadBlocks());
    // Member 0 is present with a DIN record whose load safety is 1.5.
    b.Bool(true).Append(DinRecord(1.5));
    if (eurocode)
        b.Bool(false);
    b.Bool(false);
    b.Str("B").Double(1.0).Bool(false).Bool(false).Append(EmptyLoadBlocks());
    // In B, member 0 is absent and member 2 is absent where it has a flag. Member 3 is present
    // with load safety 1.35, which shows that the B 4300 member also takes a DIN 18800 record.
    b.Bool(false);
    if (eurocode)
        b.Bool(false);
    b.Bool(true).Append(DinRecord(1.35));
    // The design blocks of the group follow its load cases in the same member order, and here all
    // are absent.
    b.Bool(false);
    if (eurocode)
        b.Bool(false);
    b.Bool(false);
    return b;
}

class DesignBlocks : public ::testing::TestWithParam<int>
{
};

TEST_P(DesignBlocks, EachOwnerHoldsInputExactlyWhereItsBlockSaysSo)
{
    const WORD version = static_cast<WORD>(GetParam());
    const std::string fixture = DesignBlocksFixture(version).Str();
    CSystem sys;
    AddMixedMembers(sys);
    // Read requires every byte to be taken, so it fails if the reader expects a flag for members 1
    // or 4, or for member 2 in version 500.
    Read(fixture, sys, version, kLoads);

    const CLCGroup& g = *sys.GetLCGroupAt(0);
    const CLoadCase& a = *g.GetLoadCasePtr(0);
    const CLoadCase& b = *g.GetLoadCasePtr(1);
    ASSERT_TRUE(a.HasDin18800MProp(0));
    EXPECT_EQ(a.GetDin18800MPropObj(0)->GetLoadSafety(), 1.5);
    EXPECT_FALSE(a.HasDin18800MProp(3));
    EXPECT_FALSE(b.HasDin18800MProp(0));
    ASSERT_TRUE(b.HasDin18800MProp(3));
    EXPECT_EQ(b.GetDin18800MPropObj(3)->GetLoadSafety(), 1.35);
    // Input held in a load case must not appear on its group.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(g.HasDin18800MProp(i)) << i;

    // Writing back must reproduce the flags and records exactly where the model holds input.
    EXPECT_EQ(Write(sys, version, kWriteLoads), fixture);
}

INSTANTIATE_TEST_SUITE_P(Versions, DesignBlocks, ::testing::Values(500, 603));

TEST(DesignBlocks, SuperpositionGroupBlockFollowsItsEntries)
{
    CSystem sys;
    AddMixedMembers(sys);
    auto* s = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(s);
    // Creates the DIN record of member 0 on the superposition group, with the load safety that the
    // test then looks for in the bytes.
    s->EnsureDin18800MProp(0)->SetLoadSafety(1.6);
    const std::string bytes = Write(sys, 603, kWriteGroups);
    // The group, no entries, then the block of member 0: the bool and the
    // record, whose first fields are the five switches and the load safety.
    const std::string head = Bytes()
                                 .DWord(1)
                                 .Str("S")
                                 .U8(0)
                                 .DWord(0)
                                 .DWord(0)
                                 .Bool(true)
                                 .Bool(false).Bool(true).Bool(true).Bool(true).Bool(true)
                                 .Doubles({0.0, 0.0, 0.0, 1.6})
                                 .Str();
    // Only the prefix is compared, because the rest of the record and the flags of the other
    // members follow it.
    EXPECT_EQ(bytes.substr(0, head.size()), head);

    CSystem back;
    // The reading system needs the same members, because the design blocks are read per member.
    AddMixedMembers(back);
    Read(bytes, back, 603, kGroups);
    EXPECT_TRUE(back.GetSPGroupAt(0)->HasDin18800MProp(0));
    EXPECT_EQ(back.GetSPGroupAt(0)->GetDin18800MPropObj(0)->GetLoadSafety(), 1.6);
    // No record was made for member 3, so its flag was written false and it reads back without
    // input.
    EXPECT_FALSE(back.GetSPGroupAt(0)->HasDin18800MProp(3));
}

TEST(DesignBlocks, ConcreteMemberCarriesItsRecordInsideTheMember)
{
    CSystem sys;
    AddMixedMembers(sys);
    // Only member 1 is of concrete. Member 0 also returns a record, but the byte count below shows
    // that only one record is written.
    COENB4200MProp& c = sys.GetMemberAt(1)->GetOENB4200MPropObj();
    c.SetEdgeDistTop(0.04);
    c.SetSymmetric(true);
    c.SetSteelName("BSt 500");
    c.SetTheoryOrder(2);
    const std::string bytes = Write(sys, 603, kWriteStructure);

    // 65 bytes and the name per member, 106 more in this version, and the
    // concrete record (10 doubles, a bool, the steel name, an int) once.
    const size_t records = 5 * (65 + 2 + 106) + (80 + 1 + 8 + 4);
    // Seven counts at 4 bytes make 28, and six nodes at a 2-byte name plus two doubles make 108.
    // The file is therefore 958 + 136 = 1094 bytes.
    const size_t lists = 7 * 4 + 6 * (2 + 16); // seven counts, six nodes
    EXPECT_EQ(bytes.size(), records + lists);

    CSystem back;
    // The reading system gets only the catalogue and material 4, because the nodes and members
    // come from the bytes.
    AddCatalogue(back);
    back.AddMaterial(new CMaterial(&back, 4, "Stahl", "St 37", "OeNORM", "B4300", 2.1e8, 8.1e7, 1.2e-5, 78.5));
    Read(bytes, back, 603, kStructure);
    const COENB4200MProp& r = back.GetMemberAt(1)->GetOENB4200MPropObj();
    EXPECT_EQ(r.GetEdgeDistTop(), 0.04);
    EXPECT_TRUE(r.IsSymmetric());
    EXPECT_EQ(*r.GetSteelName(), "BSt 500");
    EXPECT_EQ(r.GetTheoryOrder(), 2);
    // Member 0 was written without a concrete record, so its record keeps theory order 0.
    EXPECT_EQ(back.GetMemberAt(0)->GetOENB4200MPropObj().GetTheoryOrder(), 0);
}

// Members of every design standard the blocks test for, 4 m long: DIN 18800
// (0), concrete (1), Eurocode 5 (2), ÖNORM B 4300 (3), none (4), Eurocode 3
// (5), ÖNORM B 4100 (6).
void AddEveryStandard(CSystem& sys)
{
    AddMixedMembers(sys);
    sys.AddMaterial(new CMaterial(&sys, 5, "Baustahl", "S355", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5, 78.5));
    sys.AddMaterial(new CMaterial(&sys, 6, "Holz", "S10", "OeNORM", "B4100", 1e7, 5e5, 5e-6, 5.0));
    for (int material : {5, 6})
    {
        // The last node starts the next member, and the new node takes the current node count as
        // its index, 4 m further along x. Members 5 and 6 thus extend the chain at 4 m each.
        CNode* start = sys.GetNodeAt(static_cast<int>(sys.GetNodeCount()) - 1);
        auto* end = new CNode(&sys, static_cast<int>(sys.GetNodeCount()), "n", start->GetX() + 4.0, 0.0);
        sys.AddNode(end);
        sys.AddMember(new CMember(&sys, static_cast<int>(sys.GetMemberCount()), "m", start, end,
                                  sys.GetCrossSectionAt(0), sys.GetCrossSectionAt(0), sys.GetMaterialAt(material), 1,
                                  1.0, CdPoint(), CdPoint(), true, false, 1.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                  0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    }
}

TEST(DesignBlocks, InputOfEveryStandardSurvivesAndVersion500DropsTheEurocodes)
{
    CSystem sys;
    AddEveryStandard(sys);
    // The arguments are the name, type 1, rule 0, class 2, then psi0 0.7, psi1 0.5 and psi2 0.3.
    CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 1, 0, 2, 0.7, 0.5, 0.3));
    auto* lc = new CLoadCase(&sys, g, "L", 1.0, false, false);
    g->AddLoadCase(lc);
    // The DIN records of the DIN member 0 and the B 4300 member 3 must survive in both versions.
    lc->EnsureDin18800MProp(0)->SetLoadSafety(1.5);
    lc->EnsureDin18800MProp(3)->SetLoadSafety(1.45);
    CEC5MProp* ec5 = lc->EnsureEC5MProp(2);
    ec5->SetRestraintFromMember(false);
    ec5->SetRestraintRatio(0.5); // stored as 2.0 m on the 4 m member
    lc->EnsureEC3MProp(5)->SetCamber(0.005);
    COENB4100MProp* b4100 = lc->EnsureOENB4100MProp(6);
    b4100->SetStandardValues(false);
    b4100->SetAreaRatio1(0.9);
    // The group's own EC3 record on member 5 shows that group blocks also carry Eurocode input
    // only in the newer layout.
    g->EnsureEC3MProp(5)->SetCamber(0.007);
    auto* s = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(s);
    // The superposition group holds a B 4100 record, which both versions keep, and a Eurocode 5
    // record, which version 500 drops.
    s->EnsureOENB4100MProp(6);
    s->EnsureEC5MProp(2);
    // Load records come before group records, as in WriteAll, and the reader below keeps the same
    // order.
    const Section write = [](CArchive& ar, CDocFileContext& ctx) {
        WriteLoadRecords(ar, ctx);
        WriteGroupRecords(ar, ctx);
    };
    const Section read = [](CArchive& ar, CDocFileContext& ctx) {
        ReadLoadRecords(ar, ctx);
        ReadGroupRecords(ar, ctx);
    };

    // Each version writes the same source model and reads the bytes into a fresh system with the
    // same members.
    for (WORD version : {603, 500})
    {
        const std::string bytes = Write(sys, version, write);
        CSystem back;
        AddEveryStandard(back);
        // The whole-file check also proves that the version 500 bytes hold no Eurocode flags left
        // for the reader to skip.
        Read(bytes, back, version, read);
        const bool eurocode = version >= 600;
        const CLoadCase& l = *back.GetLCGroupAt(0)->GetLoadCasePtr(0);
        EXPECT_EQ(l.GetDin18800MPropObj(0)->GetLoadSafety(), 1.5) << version;
        EXPECT_EQ(l.GetDin18800MPropObj(3)->GetLoadSafety(), 1.45) << version;
        EXPECT_FALSE(l.HasDin18800MProp(1));
        ASSERT_TRUE(l.HasOENB4100MProp(6)) << version;
        EXPECT_EQ(l.GetOENB4100MPropObj(6)->GetAreaRatio1(), 0.9);
        // Eurocode records exist after reading only when the version stores them; in version 500
        // they are lost at writing.
        EXPECT_EQ(l.HasEC5MProp(2), eurocode);
        EXPECT_EQ(l.HasEC3MProp(5), eurocode);
        if (eurocode)
        {
            EXPECT_EQ(l.GetEC5MPropObj(2)->GetRestraintRatio(), 0.5);
            EXPECT_EQ(l.GetEC3MPropObj(5)->GetCamber(), 0.005);
        }
        EXPECT_EQ(back.GetLCGroupAt(0)->HasEC3MProp(5), eurocode);
        EXPECT_FALSE(back.GetLCGroupAt(0)->HasEC3MProp(0));
        EXPECT_TRUE(back.GetSPGroupAt(0)->HasOENB4100MProp(6));
        EXPECT_EQ(back.GetSPGroupAt(0)->HasEC5MProp(2), eurocode);
        // Writing the model that was read gives the same bytes again, so reading adds and drops
        // nothing in either version.
        EXPECT_EQ(Write(back, version, write), bytes) << version;
    }
}

// ---- failures ----------------------------------------------------------------------

struct Damage
{
    const char* name;
    // Prepares the targets that the damaged bytes refer to.
    std::function<void(CSystem&)> setUp;
    // These bytes end at or shortly after the damaged field.
    Bytes bytes;
    Section section;
    // Holds one of the CArchiveException causes, which is compared with m_cause of the thrown
    // CDocFileException.
    int cause;
    // A part of the message, matched as a substring.
    const char* message; // part of the message
};

void AddTwoNodes(CSystem& sys)
{
    AddCatalogue(sys);
    sys.AddNode(new CNode(&sys, 0, "1", 0.0, 0.0));
    sys.AddNode(new CNode(&sys, 1, "2", 4.0, 0.0));
}

void AddOneMember(CSystem& sys)
{
    AddTwoNodes(sys);
    sys.AddMember(new CMember(&sys, 0, "m", sys.GetNodeAt(0), sys.GetNodeAt(1), sys.GetCrossSectionAt(0),
                              sys.GetCrossSectionAt(0), sys.GetMaterialAt(3), 1, 1.0, CdPoint(), CdPoint(), true,
                              false, 1.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
}

// A support record holds a name, a node index, an X restraint code, two more restraint bytes and
// four doubles. Code 1 is accepted; code 3 is the unknown one.
Bytes Support(int node, int x)
{
    return Bytes().Str("A").Int(node).U8(x).U8(1).U8(0).Doubles({0.0, 0.0, 0.0, 0.0});
}

// A member record with the given node indices, start cross-section and material; all other fields
// are fixed.
Bytes MemberRecord(int start, int end, int cs, int material)
{
    Bytes b;
    b.Str("m").Int(start).Int(end).Int(cs).Int(0).Int(material).Int(1).Bool(true);
    b.Doubles({0.0, 0.0, 0.0, 0.0, 1.0}).Bool(false).Double(1.0).Bool(false);
    for (int i = 0; i < 12; ++i)
        b.Double(0.0);
    return b;
}

// One group in the version 600 layout, so that the type, the rule and the class can each be
// damaged alone.
Bytes Group603(int type, int rule, int kled)
{
    return Bytes().DWord(1).Str("G").U8(type).U8(rule).U8(kled).Doubles({1.0, 1.0, 1.0});
}

std::vector<Damage> Damages()
{
    // Cases whose bytes refer to nothing need no targets.
    const auto none = [](CSystem&) {};
    std::vector<Damage> d;
    // The bytes end right after this count, so the count itself must be rejected.
    d.push_back({"absurd node count", none, Bytes().DWord(0x7FFFFFFF), kStructure, CArchiveException::badIndex,
                 "number of nodes"});
    // Each DWord(0) ahead of the damaged record is an empty earlier list, so the record lands
    // where its own list is read. Here the support names node 2, while only nodes 0 and 1 exist.
    d.push_back({"support on a missing node", AddTwoNodes,
                 Bytes().DWord(0).DWord(1).Append(Support(2, 1)), kStructure, CArchiveException::badIndex,
                 "Support 0: its node"});
    d.push_back({"unknown restraint code", AddTwoNodes, Bytes().DWord(0).DWord(1).Append(Support(0, 3)),
                 kStructure, CArchiveException::badClass, "Support 0: restraint X"});
    // The first support on node 1 is valid, so the failure must come from the second.
    d.push_back({"second support on a node", AddTwoNodes,
                 Bytes().DWord(0).DWord(2).Append(Support(1, 1)).Append(Support(1, 1)), kStructure,
                 CArchiveException::badIndex, "carries a support already"});
    // The second node index is -1.
    d.push_back({"linkage to a missing node", AddTwoNodes,
                 Bytes().DWord(0).DWord(0).DWord(1).Int(0).Int(-1).U8(1).U8(1).U8(1).Doubles({0, 0, 0, 0}),
                 kStructure, CArchiveException::badIndex, "Linkage 0: node 1"});
    d.push_back({"hinge on a missing node", AddTwoNodes,
                 Bytes().DWord(0).DWord(0).DWord(0).DWord(1).Str("1").Int(0).Int(9).Bool(false), kStructure,
                 CArchiveException::badIndex, "Moment plastic hinge 0: second node"});
    // Material 7 lies past the four materials of the catalogue.
    d.push_back({"member of a missing material", AddTwoNodes,
                 Bytes().DWord(0).DWord(0).DWord(0).DWord(0).DWord(0).DWord(1).Append(MemberRecord(0, 1, 0, 7)),
                 kStructure, CArchiveException::badIndex, "Member 0: material"});
    // The start cross-section index is -1.
    d.push_back({"member of a missing section", AddTwoNodes,
                 Bytes().DWord(0).DWord(0).DWord(0).DWord(0).DWord(0).DWord(1).Append(MemberRecord(0, 1, -1, 0)),
                 kStructure, CArchiveException::badIndex, "Member 0: start cross-section"});
    // AddOneMember gives the joint a member to refer to, so only joint type 2 is wrong.
    d.push_back({"unknown joint type", AddOneMember,
                 Bytes().DWord(0).DWord(0).DWord(0).DWord(0).DWord(0).DWord(0).DWord(1).Int(2).Int(0).Int(0),
                 kStructure, CArchiveException::badClass, "Timber joint 0: joint type"});
    // Member index 1 is named while only member 0 exists.
    d.push_back({"joint on a missing member", AddOneMember,
                 Bytes().DWord(0).DWord(0).DWord(0).DWord(0).DWord(0).DWord(0).DWord(1).Int(0).Int(0).Int(1),
                 kStructure, CArchiveException::badIndex, "Timber joint 0: member 2"});
    // The bytes stop after the rule byte, so the failure must come from type 3.
    d.push_back({"unknown group type", none, Bytes().DWord(1).Str("G").U8(3).U8(0), kLoads,
                 CArchiveException::badClass, "Load-case group 0: type"});
    d.push_back({"unknown rule", none, Group603(0, 3, 0), kLoads, CArchiveException::badClass,
                 "superposition rule"});
    d.push_back({"unknown load-duration class", none, Group603(0, 0, 6), kLoads, CArchiveException::badClass,
                 "load-duration class"});
    // The node load names node 2 while only nodes 0 and 1 exist.
    d.push_back({"load on a missing node", AddTwoNodes,
                 Group603(1, 0, 2).DWord(1).Str("L").Double(1.0).Bool(false).Bool(false).DWord(1).Str("").Int(2),
                 kLoads, CArchiveException::badIndex, "Load-case group 0, load case 0, node load 0"});
    // Two zero counts pass the node-load and local point-load blocks. AddTwoNodes adds no members,
    // so member index 0 is already missing.
    d.push_back({"load on a missing member", AddTwoNodes,
                 Group603(1, 0, 2).DWord(1).Str("L").Double(1.0).Bool(false).Bool(false).DWord(0).DWord(0).DWord(1)
                     .Str("").Int(0),
                 kLoads, CArchiveException::badIndex, "global member point load 0"});
    // A node-load count of 0xFFFFFFFF.
    d.push_back({"absurd load count", AddTwoNodes,
                 Group603(1, 0, 2).DWord(1).Str("L").Double(1.0).Bool(false).Bool(false).DWord(0xFFFFFFFF), kLoads,
                 CArchiveException::badIndex, "node load of Load-case group 0, load case 0"});
    // One load-case-group entry of two doubles and index 0, while no load-case group exists.
    d.push_back({"entry of a missing load-case group", none,
                 Bytes().DWord(1).Str("S").U8(0).DWord(1).Doubles({1.0, 1.0}).Int(0), kGroups,
                 CArchiveException::badIndex, "Superposition group 0, load-case-group entry 0"});
    // No load-case-group entries, then one superposition-group entry pointing at index 1, while
    // only group 0 is being read.
    d.push_back({"entry of a missing superposition group", none,
                 Bytes().DWord(1).Str("S").U8(0).DWord(0).DWord(1).Double(1.0).Int(1), kGroups,
                 CArchiveException::badIndex, "superposition-group entry 0"});
    d.push_back({"unknown superposition rule", none, Bytes().DWord(1).Str("S").U8(5), kGroups,
                 CArchiveException::badClass, "Superposition group 0: superposition rule"});
    // Only the final 7 is damaged, as the message about kind 7 shows; the values before it are
    // read as given.
    d.push_back({"unknown source of the axial forces", none,
                 Bytes().Doubles({0.001, 1e-8}).Int(30).Int(3).Double(0.5).Int(40).Doubles({1e-6, 1e-7, 0.002})
                     .Int(25).Double(1.0).Int(1).Int(0).Int(0).Int(7),
                 kOptions, CArchiveException::badClass, "unknown kind 7"});
    return d;
}

TEST(DamagedRecords, FailWithAClearMessage)
{
    // Each case reads at version 603 into a fresh system, so one case cannot affect the next.
    for (const Damage& damage : Damages())
    {
        CSystem sys;
        damage.setUp(sys);
        try
        {
            Read(damage.bytes.Str(), sys, 603, damage.section, false);
            // Any exception other than CDocFileException escapes the loop and fails the test.
            ADD_FAILURE() << damage.name << ": accepted";
        }
        catch (const CDocFileException& e)
        {
            EXPECT_EQ(e.m_cause, damage.cause) << damage.name;
            // The message must contain the expected part that names the damaged record and field.
            EXPECT_NE(e.GetErrorMessage().find(damage.message), std::string::npos)
                << damage.name << ": " << e.GetErrorMessage();
        }
    }
}

TEST(DamagedRecords, Version500KnowsTwoRulesOnly)
{
    CSystem sys;
    // Rule byte 2 is written in version 603 files, yet a version 500 file must reject it; this
    // matches the writer, which writes 0 in its place for that version.
    EXPECT_THROW(Read(Bytes().DWord(1).Str("G").U8(0).U8(2).Str(), sys, 500, kLoads, false), CDocFileException);
}

} // namespace
