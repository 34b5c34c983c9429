// The Mz distribution of the Eurocode 3 inputs (psiZ, msZ and the two load
// flags), which the Eurocode 3 record has no field for: the seventh block of
// the closing chain carries it when some stored input holds other values
// there than a new one, and only then.

#include "DocFileRecordsFixture.h"
#include "tests/document/DocTestFixture.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "model/EC3MProp.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/TimberJoint.h"

#include <string>

using namespace docfiletest;

namespace
{

// Load-case groups, superposition groups and options: every section from
// the design blocks to the end of the chain.
const Section kWrite = [](CArchive& ar, CDocFileContext& ctx)
{
    WriteLoadRecords(ar, ctx);
    WriteGroupRecords(ar, ctx);
    WriteOptionRecords(ar, ctx);
};
const Section kRead = [](CArchive& ar, CDocFileContext& ctx)
{
    ReadLoadRecords(ar, ctx);
    ReadGroupRecords(ar, ctx);
    ReadOptionRecords(ar, ctx);
};

// Three members 4 m long: 0 and 2 of a Eurocode 3 steel, 1 of a material
// outside the design tests.
void AddMembers(CSystem& sys)
{
    AddCatalogue(sys);
    sys.AddMaterial(
        new CMaterial(&sys, 4, "Baustahl", "S355", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5, 78.5));
    const int materials[] = {4, 3, 4};
    auto* start = new CNode(&sys, 0, "0", 0.0, 0.0);
    sys.AddNode(start);
    for (int i = 0; i < 3; ++i)
    {
        auto* end = new CNode(&sys, i + 1, "n", 4.0 * (i + 1), 0.0);
        sys.AddNode(end);
        sys.AddMember(new CMember(&sys, i, "m", start, end, sys.GetCrossSectionAt(0),
                                  sys.GetCrossSectionAt(0), sys.GetMaterialAt(materials[i]), 1, 1.0,
                                  CdPoint(), CdPoint(), true, false, 1.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                  0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
        start = end;
    }
}

struct MzValues
{
    double psiZ;
    double msZ;
    bool distributed;
    bool concentrated;
};

void SetMz(CEC3MProp& p, const MzValues& v)
{
    p.SetPsiZ(v.psiZ);
    p.SetMsZ(v.msZ);
    p.SetMzDistributedLoad(v.distributed);
    p.SetMzConcentratedLoad(v.concentrated);
}

void ExpectMz(const IQEC3MProp* p, const MzValues& v, const char* where)
{
    ASSERT_NE(p, nullptr) << where;
    EXPECT_EQ(p->GetPsiZ(), v.psiZ) << where;
    EXPECT_EQ(p->GetMsZ(), v.msZ) << where;
    EXPECT_EQ(p->IsMzDistributedLoad(), v.distributed) << where;
    EXPECT_EQ(p->IsMzConcentratedLoad(), v.concentrated) << where;
}

Bytes MzRecord(const MzValues& v)
{
    return Bytes().Doubles({v.psiZ, v.msZ}).Bool(v.distributed).Bool(v.concentrated);
}

constexpr MzValues kDefaultMz = {0.0, 0.0, false, false};
constexpr MzValues kLcA0 = {0.5, 12.5, true, false};
constexpr MzValues kG2 = {-1.0, 0.0, false, true};
constexpr MzValues kS0 = {0.0, 3.0, false, false};

// Group G with load cases A and B, superposition group S, and Eurocode 3
// input in this order of the blocks: A for member 0, B for member 2, G for
// member 2, S for member 0. B's input differs from a new one only outside
// the Mz distribution. A also holds input for member 1, whose material is
// not Eurocode 3, so that no design block and no Mz block carries it.
void AddOwners(CSystem& sys, bool mzValues)
{
    CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 1, 0, 2, 0.7, 0.5, 0.3));
    auto* a = new CLoadCase(&sys, g, "A", 1.0, false, false);
    g->AddLoadCase(a);
    auto* b = new CLoadCase(&sys, g, "B", 1.0, false, false);
    g->AddLoadCase(b);
    auto* s = new CSPGroup(&sys, "S", 0);
    sys.AddSPGroup(s);
    b->EnsureEC3MProp(2)->SetCamber(0.004);
    a->EnsureEC3MProp(1)->SetPsiZ(0.75);
    if (mzValues)
    {
        SetMz(*a->EnsureEC3MProp(0), kLcA0);
        SetMz(*g->EnsureEC3MProp(2), kG2);
        SetMz(*s->EnsureEC3MProp(0), kS0);
    }
    else
    {
        a->EnsureEC3MProp(0)->SetGammaM(1.1);
        g->EnsureEC3MProp(2)->SetAreaRatio(0.9);
        s->EnsureEC3MProp(0);
    }
    // Reading the chain sets the structure's design groups, which marks
    // every design input for completion; the source starts in that state so
    // that a file read back writes the same bytes.
    sys.SetServiceClass(sys.GetServiceClass());
}

// The end of the chain of a structure of three members with the design data
// of new members and no timber joints: block 4 (mode 1, first option false
// per member), block 5 (second option false per member).
Bytes ChainBlocks4And5()
{
    Bytes b;
    b.Bool(true);
    for (int i = 0; i < 3; ++i)
        b.Int(1).Bool(false);
    b.Bool(true);
    for (int i = 0; i < 3; ++i)
        b.Bool(false);
    return b;
}

bool EndsWith(const std::string& bytes, const std::string& tail)
{
    return bytes.size() >= tail.size() && bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(EC3OptionalBlock, MzDistributionsSurviveInTheSeventhBlock)
{
    CSystem sys;
    AddMembers(sys);
    AddOwners(sys, true);
    const std::string bytes = Write(sys, 603, kWrite);

    // Block 6 with no joints is empty; block 7 walks the stored inputs in
    // the order of the design blocks.
    const std::string tail = ChainBlocks4And5()
                                 .Bool(true)
                                 .Bool(true)
                                 .Append(MzRecord(kLcA0))
                                 .Append(MzRecord(kDefaultMz))
                                 .Append(MzRecord(kG2))
                                 .Append(MzRecord(kS0))
                                 .Bool(false)
                                 .Str();
    EXPECT_TRUE(EndsWith(bytes, tail));

    CSystem back;
    AddMembers(back);
    Read(bytes, back, 603, kRead, false); // the closing bool after the last block stays unread
    const CLCGroup& g = *back.GetLCGroupAt(0);
    ExpectMz(g.GetLoadCasePtr(0)->GetEC3MPropObj(0), kLcA0, "A, member 0");
    ExpectMz(g.GetLoadCasePtr(1)->GetEC3MPropObj(2), kDefaultMz, "B, member 2");
    EXPECT_EQ(g.GetLoadCasePtr(1)->GetEC3MPropObj(2)->GetCamber(), 0.004);
    ExpectMz(g.GetEC3MPropObj(2), kG2, "G, member 2");
    ExpectMz(back.GetSPGroupAt(0)->GetEC3MPropObj(0), kS0, "S, member 0");
    EXPECT_FALSE(g.GetLoadCasePtr(0)->HasEC3MProp(1));

    EXPECT_EQ(Write(back, 603, kWrite), bytes);
}

TEST(EC3OptionalBlock, SplicePlatesAndMzDistributionsTogether)
{
    CSystem sys;
    AddMembers(sys);
    auto* joint =
        new CTimberJoint(&sys, 0, IQTimberJoint::kMomentJoint, sys.GetMemberAt(0), sys.GetMemberAt(1));
    sys.AddTimberJoint(joint);
    AddOwners(sys, true);
    CTimberJointData data = *joint->GetJointData();
    data.SetPlate(true);
    data.SetPlateWidth(2.0);
    data.SetPlateHeight(30.0);
    joint->SetJointData(data);

    const Section writeAll = [](CArchive& ar, CDocFileContext& ctx)
    {
        WriteStructureRecords(ar, ctx);
        kWrite(ar, ctx);
    };
    const Section readAll = [](CArchive& ar, CDocFileContext& ctx)
    {
        ReadStructureRecords(ar, ctx);
        kRead(ar, ctx);
    };
    const std::string bytes = Write(sys, 603, writeAll);
    EXPECT_TRUE(EndsWith(bytes, Bytes()
                                    .Bool(true)
                                    .Bool(true)
                                    .Doubles({2.0, 30.0})
                                    .Bool(true)
                                    .Append(MzRecord(kLcA0))
                                    .Append(MzRecord(kDefaultMz))
                                    .Append(MzRecord(kG2))
                                    .Append(MzRecord(kS0))
                                    .Bool(false)
                                    .Str()));

    CSystem back;
    AddCatalogue(back);
    back.AddMaterial(
        new CMaterial(&back, 4, "Baustahl", "S355", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5, 78.5));
    Read(bytes, back, 603, readAll, false);
    EXPECT_TRUE(back.GetTimberJointAt(0)->GetJointData()->HasPlate());
    EXPECT_EQ(back.GetTimberJointAt(0)->GetJointData()->GetPlateHeight(), 30.0);
    ExpectMz(back.GetLCGroupAt(0)->GetEC3MPropObj(2), kG2, "G, member 2");
    EXPECT_EQ(Write(back, 603, writeAll), bytes);
}

// Inputs whose Mz distribution is that of a new input, and one that no
// design block carries, leave the file in its original form: the chain ends
// after the fifth block.
TEST(EC3OptionalBlock, FileWithoutMzValuesKeepsItsOriginalForm)
{
    CSystem sys;
    AddMembers(sys);
    AddOwners(sys, false);
    const std::string bytes = Write(sys, 603, kWrite);
    EXPECT_TRUE(EndsWith(bytes, ChainBlocks4And5().Bool(false).Str()));

    CSystem back;
    AddMembers(back);
    Read(bytes, back, 603, kRead); // every byte, the closing bool included
    EXPECT_EQ(back.GetLCGroupAt(0)->GetEC3MPropObj(2)->GetAreaRatio(), 0.9);
    ExpectMz(back.GetLCGroupAt(0)->GetEC3MPropObj(2), kDefaultMz, "G, member 2");
    EXPECT_EQ(Write(back, 603, kWrite), bytes);

    // Without the input of the non-Eurocode member the file is the same.
    CSystem without;
    AddMembers(without);
    AddOwners(without, false);
    without.GetLCGroupAt(0)->GetLoadCasePtr(0)->GetEC3MPropObj(1)->SetPsiZ(0.0);
    EXPECT_EQ(Write(without, 603, kWrite), bytes);
}

TEST(EC3OptionalBlock, TruncatedBlockFailsAndAMissingBlockKeepsTheDefaults)
{
    CSystem sys;
    AddMembers(sys);
    AddOwners(sys, true);
    const std::string bytes = Write(sys, 603, kWrite);
    const size_t blockSize = 4 * 18;
    const size_t blockStart = bytes.size() - 1 - blockSize; // after the bool that opens block 7

    // Every cut inside the block, its first field included, ends the data
    // where the block promised more.
    for (size_t cut = blockStart; cut < blockStart + blockSize; ++cut)
    {
        CSystem back;
        AddMembers(back);
        try
        {
            Read(bytes.substr(0, cut), back, 603, kRead, false);
            ADD_FAILURE() << "cut at " << cut << " was read";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << cut;
        }
    }

    // The chain may end where a block could start: the values stay those
    // of new inputs. Without only the closing bool everything is read.
    CSystem beforeBlock;
    AddMembers(beforeBlock);
    Read(bytes.substr(0, blockStart - 1), beforeBlock, 603, kRead);
    ExpectMz(beforeBlock.GetLCGroupAt(0)->GetLoadCasePtr(0)->GetEC3MPropObj(0), kDefaultMz,
             "cut before block 7");

    CSystem withoutEnd;
    AddMembers(withoutEnd);
    Read(bytes.substr(0, bytes.size() - 1), withoutEnd, 603, kRead);
    ExpectMz(withoutEnd.GetSPGroupAt(0)->GetEC3MPropObj(0), kS0, "without the closing bool");
}

// ---- the whole document ------------------------------------------------------------

class EC3OptionalBlockDoc : public doctest::DocTest
{
protected:
    // A document with one member of Eurocode 3 steel and Mz input in the
    // first load case of the second default group.
    static void Build(CTKDoc& doc)
    {
        CSystem& s = doc.GetSystem();
        auto* steel = new CMaterial(&s, 1, "Baustahl", "S235", "Eurocode", "EC3", 210e6, 81e6, 12e-6, 78.5);
        s.AddMaterial(steel);
        s.AddNode(new CNode(&s, 0, "1", 0.0, 0.0));
        s.AddNode(new CNode(&s, 1, "2", 5.0, 0.0));
        s.AddMember(new CMember(&s, 0, "1", s.GetNodeAt(0), s.GetNodeAt(1), s.GetCrossSectionAt(0),
                                s.GetCrossSectionAt(0), steel, 1, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                                false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        SetMz(*s.GetLCGroupAt(1)->GetLoadCasePtr(0)->EnsureEC3MProp(0), kLcA0);
    }
};

TEST_F(EC3OptionalBlockDoc, SaveAndLoadKeepTheValuesAndATruncatedBlockLeavesTheDocument)
{
    NoDatabase();
    CTKDoc doc;
    doc.OnNewDocument();
    Build(doc);
    doc.CheckpointUndo(TRUE);
    const std::string path = Path("mz.tkf");
    doc.WriteFile(path.c_str());
    const std::vector<BYTE> good = ReadBytes(path);

    CTKDoc loaded;
    loaded.ReadFile(path.c_str());
    ExpectMz(loaded.GetSystem().GetLCGroupAt(1)->GetLoadCasePtr(0)->GetEC3MPropObj(0), kLcA0, "loaded");

    // Cut in the middle of the one record of block 7.
    const std::string cutPath = Path("cut.tkf");
    WriteBytes(cutPath, std::vector<BYTE>(good.begin(), good.end() - 1 - 9));
    CTKDoc target;
    const CString name = target.GetSystem().GetName();
    EXPECT_THROW(target.ReadFile(cutPath.c_str()), CException);
    EXPECT_EQ(target.GetSystem().GetName(), name);
    EXPECT_EQ(target.GetSystem().GetMemberCount(), 0u);
}

} // namespace
