// Superposition groups, member design records, options and the closing
// chain of the document file: a small hand-assembled example byte
// for byte, entries that name later groups, the version differences, and
// the splice plates of timber joints, which only the optional sixth block of
// the chain carries.

#include "DocFileRecordsFixture.h"

#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/TimberJoint.h"

#include <cmath>
#include <limits>

using namespace docfiletest;

namespace
{

const Section kGroups = [](CArchive& ar, CDocFileContext& ctx) { ReadGroupRecords(ar, ctx); };
const Section kWriteGroups = [](CArchive& ar, CDocFileContext& ctx) { WriteGroupRecords(ar, ctx); };
const Section kOptions = [](CArchive& ar, CDocFileContext& ctx) { ReadOptionRecords(ar, ctx); };
const Section kWriteOptions = [](CArchive& ar, CDocFileContext& ctx) { WriteOptionRecords(ar, ctx); };
const Section kStructure = [](CArchive& ar, CDocFileContext& ctx) { ReadStructureRecords(ar, ctx); };
const Section kWriteStructure = [](CArchive& ar, CDocFileContext& ctx) { WriteStructureRecords(ar, ctx); };

// Members along x, each of the given length, of a material outside the
// design tests (material 3), so that design blocks stay empty.
void AddMembers(CSystem& sys, std::initializer_list<double> lengths, int material = 3)
{
    if (sys.GetMaterialCount() == 0)
        AddCatalogue(sys);
    double x = 0.0;
    auto* start = new CNode(&sys, static_cast<int>(sys.GetNodeCount()), "n", x, 0.0);
    sys.AddNode(start);
    for (double length : lengths)
    {
        x += length;
        auto* end = new CNode(&sys, static_cast<int>(sys.GetNodeCount()), "n", x, 0.0);
        sys.AddNode(end);
        sys.AddMember(new CMember(&sys, static_cast<int>(sys.GetMemberCount()), "m", start, end,
                                  sys.GetCrossSectionAt(0), sys.GetCrossSectionAt(0), sys.GetMaterialAt(material), 1,
                                  1.0, CdPoint(), CdPoint(), true, false, 1.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                  0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
        start = end;
    }
}

CLCGroup* AddLCGroup(CSystem& sys, const char* name, int type = 1)
{
    return sys.AddLCGroup(new CLCGroup(&sys, name, type, 0, 2, 0.7, 0.5, 0.3));
}

// The member design record of the small example: the defaults of new design
// data on a member 5.0 m long.
const char* kDefaultDesignRecord = R"(
    00 00 00 00 00 00 00 00
    00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 F0 3F
    00 00 00 00 00 C0 72 40  00 00 00 00 00 00 69 40  00 00 00 00 00 40 6F 40
    66 66 66 66 66 66 F6 3F  9A 99 99 99 99 99 F1 3F  00 00 00 00 00 00 14 40)";

TEST(GroupRecords, SmallExampleByteForByte)
{
    const Bytes example = Bytes()
                              .Hex(R"(01 00 00 00  01 53  00
                                      01 00 00 00  9A 99 99 99 99 99 F5 3F  00 00 00 00 00 00 F0 3F  00 00 00 00
                                      00 00 00 00)")
                              .Hex(kDefaultDesignRecord);
    CSystem sys;
    AddMembers(sys, {5.0});
    AddLCGroup(sys, "G");
    Read(example.Str(), sys, 603, kGroups);

    ASSERT_EQ(sys.GetSPGroupCount(), 1u);
    const CSPGroup& s = *sys.GetSPGroupAt(0);
    EXPECT_EQ(*s.GetName(), "S");
    EXPECT_EQ(s.GetSuperpositionRule(), 0);
    ASSERT_EQ(s.GetLCGEntryCount(), 1);
    EXPECT_EQ(s.GetLCGEntryPtr(0)->GetFactor1(), 1.35);
    EXPECT_EQ(s.GetLCGEntryPtr(0)->GetFactor2(), 1.0);
    EXPECT_EQ(s.GetLCGEntryPtr(0)->GetLCGroupPtr(), sys.GetLCGroupAt(0));
    EXPECT_TRUE(s.GetTypeFlag(1));
    EXPECT_EQ(s.GetSPGEntryCount(), 0);
    const CDesignMProp& d = sys.GetMemberAt(0)->GetDesignMPropObj();
    EXPECT_EQ(d.GetSlsRefLengthRatio(), 1.0);
    EXPECT_EQ(d.GetDeflectionLimit3(), 250.0);

    EXPECT_EQ(Write(sys, 603, kWriteGroups), example.Str());
}

TEST(GroupRecords, ClosingChainOfTheSmallExampleByteForByte)
{
    CSystem sys;
    AddMembers(sys, {5.0});
    AddLCGroup(sys, "G");
    sys.AddSPGroup(new CSPGroup(&sys, "S", 0));
    sys.SetSLSFrequentSPG(0);
    sys.SetSLSCharacteristicSPG(7); // beyond the groups: written as none
    const std::string bytes = Write(sys, 603, kWriteOptions);
    const std::string chain = Bytes()
                                  .Hex(R"(01  00 00 00 00  FF FF FF FF  FF FF FF FF  01 00 00 00
                                          01  FF FF FF FF
                                          01  FF FF FF FF  FF FF FF FF
                                          01  01 00 00 00  00
                                          01  00
                                          00)")
                                  .Str();
    ASSERT_GT(bytes.size(), chain.size());
    EXPECT_EQ(bytes.substr(bytes.size() - chain.size()), chain);
}

// Calculation options, earthquake options and the chain, field by field.
Bytes OptionsFixture(WORD version)
{
    Bytes b;
    b.Doubles({0.001, 1e-8}).Int(30).Int(3).Double(0.5).Int(40).Doubles({1e-6, 1e-7, 0.002}).Int(25);
    b.Double(1.5).Int(-1).Int(2).Int(1).Int(2).Int(0).Int(0).Int(1);
    Bytes eq;
    eq.Bool(false).Double(4.0).Str("III").Str("B").Str("\xD6sterreich").Str("Tirol").Str("Innsbruck");
    eq.Doubles({1.5, 1.25, 0.94}).Str("2").Bool(true);
    if (version >= 600)
    {
        b.Append(eq);
        b.Bool(true).Int(1).Int(0).Int(-1).Int(2);
        b.Bool(true).Int(1);
        b.Bool(true).Int(0).Int(-1);
        b.Bool(true).Int(2).Bool(true).Int(3).Bool(false);
        b.Bool(true).Bool(false).Bool(true);
        b.Bool(false);
    }
    else
    {
        b.Bool(true).Bool(true).Bool(false);
        b.Bool(true).Doubles({4.5, 1.0});
        b.Bool(true);
        b.Bool(true).Doubles({1000.0, 2000.0, 3000.0, 0.3, 0.4, 0.5, 1100.0, 2100.0, 3100.0, 0.31, 0.41, 0.51});
        b.Bool(false);
        for (int i = 0; i < 12; ++i)
            b.Double(0.0);
        b.Bool(true).Append(eq);
        b.Bool(false);
    }
    return b;
}

class OptionRecords : public ::testing::TestWithParam<int>
{
};

TEST_P(OptionRecords, FixtureReadsIntoTheModelAndWritesBackIdentically)
{
    const WORD version = static_cast<WORD>(GetParam());
    CSystem sys;
    AddMembers(sys, {4.0, 4.0});
    AddLCGroup(sys, "G");
    sys.AddSPGroup(new CSPGroup(&sys, "S0", 0));
    sys.AddSPGroup(new CSPGroup(&sys, "S1", 0));
    sys.AddSPGroup(new CSPGroup(&sys, "S2", 0));
    const std::string fixture = OptionsFixture(version).Str();
    // Version 500 leaves the closing bool unread.
    Read(fixture, sys, version, kOptions, version >= 600);

    const CCalcOptions& c = sys.GetCalcOptionsObj();
    EXPECT_EQ(c.GetAccuracyN2(), 0.001);
    EXPECT_EQ(c.GetMaxIter2(), 30);
    EXPECT_EQ(c.GetSubspaceAccuracy(), 1e-6);
    EXPECT_EQ(c.GetLoadIncMaxIter(), 25);
    EXPECT_EQ(c.GetStartLoadFactor(), 1.5);
    EXPECT_EQ(c.GetEigenvalueSign(), -1);
    EXPECT_EQ(c.GetStabilityMethod(), 2);
    EXPECT_EQ(c.GetLinearisedNChoice(), 1);
    EXPECT_EQ(c.GetLinearisedNSource().kind, 2);
    EXPECT_EQ(c.GetLinearisedNSource().loadCaseIndex, 1);
    const CEQOptions& eq = sys.GetEQOptionsObj();
    EXPECT_FALSE(eq.GetEQFlag());
    EXPECT_EQ(eq.GetDamping(), 4.0);
    EXPECT_EQ(eq.GetCountry(), "Österreich");
    EXPECT_EQ(eq.GetPlace(), "Innsbruck");
    EXPECT_EQ(eq.GetBehaviourFactorV(), 1.25);
    EXPECT_EQ(eq.GetSpectrumType(), "2");
    EXPECT_TRUE(eq.GetCombineHV());
    const CMember& m0 = *sys.GetMemberAt(0);
    const CMember& m1 = *sys.GetMemberAt(1);
    if (version >= 600)
    {
        EXPECT_EQ(sys.GetSLSFrequentSPG(), 1);
        EXPECT_EQ(sys.GetSLSCharacteristicSPG(), 0);
        EXPECT_EQ(sys.GetSLSQuasiPermanentSPG(), -1);
        EXPECT_EQ(sys.GetServiceClass(), 2);
        EXPECT_EQ(sys.GetSLSCharacteristicNoPermSPG(), 1);
        EXPECT_EQ(sys.GetULSTotalSPG(), 0);
        EXPECT_EQ(sys.GetULSEC5TotalSPG(), -1);
        EXPECT_EQ(sys.GetMemberAt(0)->GetDesignMPropObj().GetMode(), 2);
        EXPECT_TRUE(sys.GetMemberAt(0)->GetDesignMPropObj().GetOption1());
        EXPECT_EQ(sys.GetMemberAt(1)->GetDesignMPropObj().GetMode(), 3);
        EXPECT_FALSE(sys.GetMemberAt(0)->GetDesignMPropObj().GetOption2());
        EXPECT_TRUE(sys.GetMemberAt(1)->GetDesignMPropObj().GetOption2());
    }
    else
    {
        EXPECT_TRUE(m0.IsCable());
        EXPECT_FALSE(m1.IsCable());
        EXPECT_EQ(m0.GetCableLength(), 4.5);
        EXPECT_TRUE(m0.IsOnElasticFoundation());
        EXPECT_EQ(m0.GetBeddingWidthEndPhi(), 0.51);
        EXPECT_FALSE(m1.IsOnElasticFoundation());
    }
    EXPECT_EQ(Write(sys, version, kWriteOptions), fixture);
}

INSTANTIATE_TEST_SUITE_P(Versions, OptionRecords, ::testing::Values(500, 603));

TEST(OptionRecords, SpectrumParametersComeFromTheDatabaseOrStay)
{
    // The options of the fixture name spectrum type 2 and ground type B,
    // which the shipped catalogue holds (EN 1998-1 table 3.3: S = 1.35,
    // TB = 0.05, TC = 0.25, TD = 1.2).
    CSystem sys;
    AddMembers(sys, {4.0, 4.0});
    Read(OptionsFixture(603).Str(), sys, 603, kOptions);
    const CMatrix<double>& p = sys.GetEQOptionsObj().GetSpectrumParams();
    EXPECT_DOUBLE_EQ(p(0, 0), 1.35);
    EXPECT_DOUBLE_EQ(p(2, 0), 0.25);

    // A spectrum type the database does not know leaves the parameters as
    // they were, and the options still open.
    std::string unknown = OptionsFixture(603).Str();
    const std::string type = Bytes().Str("2").Bool(true).Str();
    const size_t at = unknown.find(type, 90);
    ASSERT_NE(at, std::string::npos);
    unknown.replace(at, type.size(), Bytes().Str("9").Bool(true).Str());
    CSystem other;
    AddMembers(other, {4.0, 4.0});
    Read(unknown, other, 603, kOptions);
    EXPECT_EQ(other.GetEQOptionsObj().GetSpectrumType(), "9");
    EXPECT_EQ(other.GetEQOptionsObj().GetSpectrumParams()(0, 0), 1.15);
}

TEST(OptionRecords, Version500EndingAfterTheCableFlagsOpens)
{
    // The cable lengths and the earthquake options may be missing from a
    // file of version 500: reading stops there and the rest keeps the values
    // of a new structure.
    const std::string full = OptionsFixture(500).Str();
    Bytes head;
    head.Doubles({0.001, 1e-8}).Int(30).Int(3).Double(0.5).Int(40).Doubles({1e-6, 1e-7, 0.002}).Int(25);
    head.Double(1.5).Int(-1).Int(2).Int(1).Int(2).Int(0).Int(0).Int(1);
    head.Bool(true).Bool(true).Bool(false);
    ASSERT_EQ(full.substr(0, head.Str().size()), head.Str());

    CSystem sys;
    AddMembers(sys, {4.0, 4.0});
    Read(head.Str(), sys, 500, kOptions);
    EXPECT_TRUE(sys.GetMemberAt(0)->IsCable());
    EXPECT_EQ(sys.GetMemberAt(0)->GetCableLength(), 1.0);
    EXPECT_TRUE(sys.GetEQOptionsObj().GetEQFlag());

    // Inside the earthquake block too.
    CSystem sys2;
    AddMembers(sys2, {4.0, 4.0});
    Read(full.substr(0, full.size() - 10), sys2, 500, kOptions, false);
    EXPECT_EQ(sys2.GetMemberAt(0)->GetCableLength(), 4.5);
    EXPECT_TRUE(sys2.GetMemberAt(0)->IsOnElasticFoundation());

    // The foundation block is not guarded.
    const size_t foundation = head.Str().size() + 1 + 16 + 1 + 1 + 8;
    CSystem sys3;
    AddMembers(sys3, {4.0, 4.0});
    EXPECT_THROW(Read(full.substr(0, foundation), sys3, 500, kOptions), CArchiveException);
}

TEST(OptionRecords, Version603EndingInsideTheChainFails)
{
    const std::string full = OptionsFixture(603).Str();
    for (size_t cut : {full.size() - 1 - 3, full.size() - 12})
    {
        CSystem sys;
        AddMembers(sys, {4.0, 4.0});
        EXPECT_THROW(Read(full.substr(0, cut), sys, 603, kOptions), CArchiveException) << cut;
    }
    // A chain whose closing bool is missing after the fifth block has ended.
    CSystem sys;
    AddMembers(sys, {4.0, 4.0});
    Read(full.substr(0, full.size() - 1), sys, 603, kOptions);
    EXPECT_TRUE(sys.GetMemberAt(1)->GetDesignMPropObj().GetOption2());
}

TEST(GroupRecords, EntryNamingALaterGroupIsResolvedAfterAllGroups)
{
    CSystem sys;
    AddMembers(sys, {4.0});
    AddLCGroup(sys, "G", 0);
    auto* first = new CSPGroup(&sys, "Total", 0);
    auto* second = new CSPGroup(&sys, "Part", 1);
    sys.AddSPGroup(first);
    sys.AddSPGroup(second);
    second->AddLCGroup(1.35, 1.0, sys.GetLCGroupAt(0));
    first->AddSPGroup(1.5, second); // names the group stored after it
    const std::string bytes = Write(sys, 603, kWriteGroups);

    CSystem back;
    AddMembers(back, {4.0});
    AddLCGroup(back, "G", 0);
    Read(bytes, back, 603, kGroups);
    ASSERT_EQ(back.GetSPGroupCount(), 2u);
    const CSPGroup& total = *back.GetSPGroupAt(0);
    ASSERT_EQ(total.GetSPGEntryCount(), 1);
    EXPECT_EQ(total.GetSPGEntryPtr(0)->GetSPGroupPtr(), back.GetSPGroupAt(1));
    EXPECT_EQ(total.GetSPGEntryPtr(0)->GetFactor(), 1.5);
    EXPECT_TRUE(total.GetTypeFlag(0)); // the flags follow the nested group once it is complete
    EXPECT_EQ(Write(back, 603, kWriteGroups), bytes);
}

// Forty levels, each superposition group nesting the level below it twice,
// stored bottom first and top first: each entry the reader resolves is
// checked for a cycle and outdates the groups above it, and both must visit
// a group once rather than once for each of the 2^40 paths.
TEST(GroupRecords, DeepNestingOfEachGroupTwiceReadsInEitherOrder)
{
    constexpr int kDepth = 40;
    for (const bool topFirst : {false, true})
    {
        CSystem sys;
        AddMembers(sys, {4.0});
        AddLCGroup(sys, "G", 0);
        std::vector<CSPGroup*> level(kDepth + 1);
        for (int i = 0; i <= kDepth; ++i)
        {
            const int k = topFirst ? kDepth - i : i;
            level[static_cast<size_t>(k)] = new CSPGroup(&sys, CString::Formatted("L%d", k).GetString(), 0);
            sys.AddSPGroup(level[static_cast<size_t>(k)]);
        }
        level[0]->AddLCGroup(1.35, 1.0, sys.GetLCGroupAt(0));
        for (int k = 1; k <= kDepth; ++k)
        {
            level[static_cast<size_t>(k)]->AddSPGroup(1.0, level[static_cast<size_t>(k - 1)]);
            level[static_cast<size_t>(k)]->AddSPGroup(1.5, level[static_cast<size_t>(k - 1)]);
        }
        const std::string bytes = Write(sys, 603, kWriteGroups);

        CSystem back;
        AddMembers(back, {4.0});
        AddLCGroup(back, "G", 0);
        Read(bytes, back, 603, kGroups);
        ASSERT_EQ(back.GetSPGroupCount(), static_cast<UINT>(kDepth + 1)) << topFirst;
        const CSPGroup& top = *back.GetSPGroupAt(topFirst ? 0 : kDepth);
        EXPECT_EQ(*top.GetName(), CString::Formatted("L%d", kDepth)) << topFirst;
        ASSERT_EQ(top.GetSPGEntryCount(), 2) << topFirst;
        EXPECT_EQ(*top.GetSPGEntryPtr(1)->GetSPGroupPtr()->GetName(), CString::Formatted("L%d", kDepth - 1));
        EXPECT_TRUE(top.GetTypeFlag(0)) << topFirst; // the permanent group at the bottom
        EXPECT_EQ(Write(back, 603, kWriteGroups), bytes) << topFirst;
    }
}

// Large nestings in both storage orders: a chain, each group nesting the
// one below it, and groups each nesting every group below them. The reader
// checks the nesting as a whole and renews each group once, after the groups
// it nests; renewing the groups above every entry as it is added, or
// searching below a group for every entry, grows with the square of the file.
TEST(GroupRecords, LargeNestingsReadWhole)
{
    struct Case
    {
        int count;
        bool full; // each group nests every group below it, nearest first
        bool topFirst;
    };
    for (const Case c : {Case{2000, false, false}, Case{2000, false, true}, Case{150, true, false},
                         Case{150, true, true}})
    {
        const std::string label = std::to_string(c.count) + (c.full ? " full" : " chain") +
                                  (c.topFirst ? " top first" : " bottom first");
        CSystem sys;
        AddMembers(sys, {4.0});
        AddLCGroup(sys, "G", 0);
        std::vector<CSPGroup*> level(static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
        {
            const int k = c.topFirst ? c.count - 1 - i : i;
            level[static_cast<size_t>(k)] = new CSPGroup(&sys, CString::Formatted("L%d", k).GetString(), 0);
            sys.AddSPGroup(level[static_cast<size_t>(k)]);
        }
        level[0]->AddLCGroup(1.35, 1.0, sys.GetLCGroupAt(0));
        int entries = 0;
        for (int k = 1; k < c.count; ++k)
            for (int j = k - 1; j >= (c.full ? 0 : k - 1); --j, ++entries)
                level[static_cast<size_t>(k)]->AddSPGroup(1.0 + 0.5 * (j % 2), level[static_cast<size_t>(j)]);
        const std::string bytes = Write(sys, 603, kWriteGroups);

        CSystem back;
        AddMembers(back, {4.0});
        AddLCGroup(back, "G", 0);
        const CVTimeStamp before;
        Read(bytes, back, 603, kGroups);
        const CVTimeStamp after;
        ASSERT_EQ(back.GetSPGroupCount(), static_cast<UINT>(c.count)) << label;
        const CSPGroup& top = *back.GetSPGroupAt(c.topFirst ? 0 : c.count - 1);
        EXPECT_EQ(*top.GetName(), CString::Formatted("L%d", c.count - 1)) << label;
        ASSERT_EQ(top.GetSPGEntryCount(), c.full ? c.count - 1 : 1) << label;
        EXPECT_EQ(*top.GetSPGEntryPtr(0)->GetSPGroupPtr()->GetName(), CString::Formatted("L%d", c.count - 2));
        EXPECT_TRUE(top.GetTypeFlag(0)) << label; // the permanent group at the bottom
        EXPECT_EQ(Write(back, 603, kWriteGroups), bytes) << label;
        // Every group renewed after the groups it nests.
        for (int g = 0; g < c.count; ++g)
        {
            const CSPGroup& group = *back.GetSPGroupAt(g);
            for (int e = 0; e < group.GetSPGEntryCount(); ++e)
                ASSERT_GT(group.GetTimeStamp().GetNumber(),
                          group.GetSPGEntryPtr(e)->GetSPGroupPtr()->GetTimeStamp().GetNumber())
                    << label << ", " << *group.GetName();
        }
        // Each group is made with its stamps and renewed a few times, each
        // entry a few times at most: not once for every group above it.
        EXPECT_LE(after.GetNumber() - before.GetNumber(), 16u * static_cast<unsigned>(c.count + entries))
            << label;
    }
}

// A nesting cycle anywhere in the file is refused with the entry that closes
// it first, in the order of the file; an index that names no group fails
// the read where it stands when it comes before that entry.
TEST(GroupRecords, FirstEntryClosingACycleOrAnEarlierBadIndexFailsTheRead)
{
    // Groups of no entries but those naming groups (each index given).
    const auto groups = [](std::initializer_list<std::vector<int>> nesting) {
        Bytes bytes;
        bytes.DWord(static_cast<std::uint32_t>(nesting.size()));
        int g = 0;
        for (const std::vector<int>& named : nesting)
        {
            bytes.Str(std::string(1, static_cast<char>('A' + g++))).U8(0).DWord(0).DWord(
                static_cast<std::uint32_t>(named.size()));
            for (int index : named)
                bytes.Double(1.0).Int(index);
        }
        return bytes;
    };
    struct Case
    {
        const char* what;
        Bytes file;
        const char* message;
    };
    const std::vector<Case> cases{
        {"a cycle of three", groups({{1}, {2}, {0}}),
         "Superposition group 2, superposition-group entry 0 names group 0"},
        // The cycle B-C closes at C's first entry, before the cycle A-D.
        {"the first of two cycles", groups({{3}, {2}, {1}, {0}}),
         "Superposition group 2, superposition-group entry 0 names group 1"},
        {"a cycle closed by a later entry of a group", groups({{1, 2}, {2}, {3, 1}, {}}),
         "Superposition group 2, superposition-group entry 1 names group 1"},
        {"a bad index after the cycle", groups({{1}, {0}, {7}}),
         "Superposition group 1, superposition-group entry 0 names group 0"},
        {"a bad index before the cycle", groups({{1}, {7}, {0}}), "refers to number 7"},
        {"a bad index before the cycle in the same group", groups({{-1, 1}, {0}}), "refers to number -1"},
    };
    for (const Case& c : cases)
    {
        CSystem sys;
        try
        {
            Read(c.file.Str(), sys, 603, kGroups);
            ADD_FAILURE() << c.what << ": read";
        }
        catch (const CDocFileException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex) << c.what;
            EXPECT_NE(e.GetErrorMessage().find(c.message), std::string::npos) << c.what << ": " << e.GetErrorMessage();
        }
    }
}

TEST(GroupRecords, GroupContainingItselfFailsWithAMessage)
{
    const Bytes cycle = Bytes()
                            .DWord(2)
                            .Str("A").U8(0).DWord(0).DWord(1).Double(1.0).Int(1)
                            .Str("B").U8(0).DWord(0).DWord(1).Double(1.0).Int(0);
    const Bytes self = Bytes().DWord(1).Str("A").U8(0).DWord(0).DWord(1).Double(1.0).Int(0);
    for (const Bytes* fixture : {&cycle, &self})
    {
        CSystem sys;
        try
        {
            Read(fixture->Str(), sys, 603, kGroups);
            ADD_FAILURE() << "a nesting cycle was accepted";
        }
        catch (const CDocFileException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            EXPECT_NE(e.GetErrorMessage().find("contain itself"), std::string::npos) << e.GetErrorMessage();
        }
    }
}

TEST(GroupRecords, EntriesNameTheirOwnGroupAlsoWhenNamesRepeat)
{
    CSystem sys;
    AddMembers(sys, {4.0});
    AddLCGroup(sys, "G", 0);
    AddLCGroup(sys, "G", 1);
    auto* s = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(s);
    s->AddLCGroup(1.5, 0.0, sys.GetLCGroupAt(1));
    const std::string bytes = Write(sys, 603, kWriteGroups);
    CSystem back;
    AddMembers(back, {4.0});
    AddLCGroup(back, "G", 0);
    AddLCGroup(back, "G", 1);
    Read(bytes, back, 603, kGroups);
    EXPECT_EQ(back.GetSPGroupAt(0)->GetLCGEntryPtr(0)->GetLCGroupPtr(), back.GetLCGroupAt(1));
}

TEST(GroupRecords, Version500TakesTheFavourableFactorFromTheGroupType)
{
    // Entries on a permanent and on a variable group, one factor each.
    const Bytes fixture = Bytes()
                              .DWord(1)
                              .Str("S").U8(0)
                              .DWord(2).Double(1.35).Int(0).Double(1.5).Int(1)
                              .DWord(0)
                              .Doubles({0.0, 1.0, 1.0, 1.0, 1.0, 300.0, 1.4, 1.1, 4.0});
    CSystem sys;
    AddMembers(sys, {4.0});
    AddLCGroup(sys, "G", 0);
    AddLCGroup(sys, "Q", 1);
    Read(fixture.Str(), sys, 500, kGroups);
    const CSPGroup& s = *sys.GetSPGroupAt(0);
    EXPECT_EQ(s.GetLCGEntryPtr(0)->GetFactor2(), 1.35);
    EXPECT_EQ(s.GetLCGEntryPtr(1)->GetFactor2(), 0.0);
    EXPECT_EQ(Write(sys, 500, kWriteGroups), fixture.Str());
}

TEST(GroupRecords, MemberDesignRecordByVersion)
{
    CSystem sys;
    AddMembers(sys, {4.0});
    CDesignMProp& d = sys.GetMemberAt(0)->GetDesignMPropObj();
    d.SetLoadPoint(0.25);
    d.SetRestraintRatio(0.8);
    d.SetDeflectionLimit1(350.0);
    d.SetDeflectionLimit2(180.0);
    d.SetDeflectionLimit3(220.0);
    d.SetSlsRefLengthRatio(0.5);
    const Bytes v603 = Bytes().DWord(0).Doubles({0.25, 1.0, 1.0, 1.0, 0.8, 350.0, 180.0, 220.0, 1.4, 1.1, 2.0});
    const Bytes v601 = Bytes().DWord(0).Doubles({0.25, 1.0, 1.0, 1.0, 0.8, 350.0, 1.4, 1.1, 2.0});
    EXPECT_EQ(Write(sys, 603, kWriteGroups), v603.Str());
    EXPECT_EQ(Write(sys, 602, kWriteGroups), v603.Str());
    EXPECT_EQ(Write(sys, 601, kWriteGroups), v601.Str());
    EXPECT_EQ(Write(sys, 500, kWriteGroups), v601.Str());

    for (WORD version : {603, 601})
    {
        CSystem back;
        AddMembers(back, {4.0});
        Read(version == 603 ? v603.Str() : v601.Str(), back, version, kGroups);
        const CDesignMProp& r = back.GetMemberAt(0)->GetDesignMPropObj();
        EXPECT_EQ(r.GetLoadPoint(), 0.25);
        EXPECT_EQ(r.GetRestraintRatio(), 0.8);
        EXPECT_EQ(r.GetSlsRefLengthRatio(), 0.5); // 2.0 m on a member 4 m long
        EXPECT_EQ(r.GetDeflectionLimit2(), version == 603 ? 180.0 : 200.0);
        EXPECT_EQ(r.GetDeflectionLimit3(), version == 603 ? 220.0 : 250.0);
    }
}

// The serviceability reference length in metres where the member length
// can scale the ratio, the ratio itself where it cannot (length 0, ends
// 2e308 apart), the largest number where the length would leave the range;
// never a value that is not a number, and read back and written again the
// same bytes.
TEST(GroupRecords, MemberDesignReferenceLengthAtTheEdgesOfTheNumberRange)
{
    const double max = std::numeric_limits<double>::max();
    struct Row
    {
        double ratio, x0, x1, stored;
        bool ratioBack; // the very ratio comes back
    };
    const Row rows[] = {
        {0.5, 0.0, 4.0, 2.0, true},
        {0.5, 0.0, 1e300, 5e299, true},
        {0.5, 0.0, std::ldexp(1.0, -1040), std::ldexp(1.0, -1041), true},
        {0.6, 2.0, 2.0, 0.6, true},
        {0.75, -1e308, 1e308, 0.75, true},
        {1e300, 0.0, 1e10, max, false},
        {1e306, 0.0, 1000.0, max, false}, // max / 1000 · 1000 falls short of max
    };
    for (const Row& r : rows)
    {
        auto place = [&r](CSystem& sys) {
            AddMembers(sys, {1.0});
            sys.GetNodeAt(0)->SetX(r.x0);
            sys.GetNodeAt(1)->SetX(r.x1);
        };
        CSystem sys;
        place(sys);
        sys.GetMemberAt(0)->GetDesignMPropObj().SetSlsRefLengthRatio(r.ratio);
        const Bytes record =
            Bytes().DWord(0).Doubles({0.0, 1.0, 1.0, 1.0, 1.0, 300.0, 200.0, 250.0, 1.4, 1.1, r.stored});
        EXPECT_EQ(Write(sys, 603, kWriteGroups), record.Str()) << r.ratio << " from " << r.x0 << " to " << r.x1;

        CSystem back;
        place(back);
        Read(record.Str(), back, 603, kGroups);
        const double ratio = back.GetMemberAt(0)->GetDesignMPropObj().GetSlsRefLengthRatio();
        if (r.ratioBack)
        {
            EXPECT_EQ(ratio, r.ratio) << r.x0 << " to " << r.x1;
        }
        EXPECT_EQ(Write(back, 603, kWriteGroups), record.Str()) << r.ratio << " from " << r.x0 << " to " << r.x1;
    }
}

TEST(GroupRecords, SplicePlateOfATimberJointSurvivesInTheOptionalBlock)
{
    CSystem sys;
    AddMembers(sys, {4.0, 3.0}, 2);
    auto* joint = new CTimberJoint(&sys, 0, IQTimberJoint::kMomentJoint, sys.GetMemberAt(0), sys.GetMemberAt(1));
    sys.AddTimberJoint(joint);
    const std::string withoutPlate = Write(sys, 603, kWriteOptions);
    ASSERT_EQ(withoutPlate.back(), '\0'); // five blocks and the end

    CTimberJointData data = *joint->GetJointData();
    data.SetPlate(true);
    data.SetPlateWidth(2.0);
    data.SetPlateHeight(30.0);
    joint->SetJointData(data);
    const std::string structure = Write(sys, 603, kWriteStructure);
    const std::string options = Write(sys, 603, kWriteOptions);
    const std::string plateBlock = Bytes().Bool(true).Bool(true).Doubles({2.0, 30.0}).Bool(false).Str();
    EXPECT_EQ(options.substr(options.size() - plateBlock.size()), plateBlock);
    // The joint record keeps member 2's own size, not the plate's.
    EXPECT_NE(structure.find(Bytes().Doubles({0.12 * 100.0, 0.12 * 100.0, 0.24 * 100.0, 0.24 * 100.0}).Str()),
              std::string::npos);

    CSystem back;
    AddCatalogue(back);
    Read(structure, back, 603, kStructure);
    Read(options, back, 603, kOptions, false); // the closing bool after the plates stays unread
    const CTimberJointData& d = *back.GetTimberJointAt(0)->GetJointData();
    EXPECT_TRUE(d.HasPlate());
    EXPECT_EQ(d.GetPlateWidth(), 2.0);
    EXPECT_EQ(d.GetPlateHeight(), 30.0);
    EXPECT_EQ(d.GetWidth2(), 2.0);
    EXPECT_EQ(d.GetMemberWidth2(), 0.12 * 100.0);
}

} // namespace
