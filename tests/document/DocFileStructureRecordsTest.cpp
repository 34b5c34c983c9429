// The structure's lists in the document file: a fixture written by hand
// from the record tables is read into the model and written back byte for
// byte, in the current layout and in that of version 500.

#include "DocFileRecordsFixture.h"

#include "model/Linkage.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "model/Support.h"
#include "model/TimberJoint.h"

#include <cmath>

using namespace docfiletest;

namespace
{

const Section kStructure = [](CArchive& ar, CDocFileContext& ctx) { ReadStructureRecords(ar, ctx); };
const Section kWriteStructure = [](CArchive& ar, CDocFileContext& ctx) { WriteStructureRecords(ar, ctx); };

const double kBedding[12] = {1000.0, 2000.0, 3000.0, 0.3, 0.4, 0.5, 1100.0, 2100.0, 3100.0, 0.31, 0.41, 0.51};

// Four nodes, two supports, a linkage, one hinge of each kind, two members
// and a timber joint between them, field by field as the tables give them.
Bytes StructureFixture(WORD version, std::int32_t partsOfS1 = 4)
{
    Bytes b;
    b.DWord(4);
    b.Str("1").Doubles({0.0, 0.0});
    b.Str("2").Doubles({4.0, 0.0});
    b.Str("3").Doubles({8.0, 0.0});
    b.Str("4").Doubles({8.0, 0.0});

    b.DWord(2);
    b.Str("A").Int(0).U8(1).U8(1).U8(2).Doubles({0.0, 0.0, 5000.0, 0.0});
    b.Str("B").Int(2).U8(2).U8(1).U8(0).Doubles({1000.0, 0.0, 0.0, 0.25});

    b.DWord(1);
    b.Int(2).Int(3).U8(1).U8(1).U8(2).Doubles({0.0, 0.0, 750.0, 0.0});

    b.DWord(1); // moment hinge: nodes 3 and 2, at a member end, twelve values
    b.Str("1").Int(3).Int(2).Bool(false);
    b.Doubles({-85.5, 1.5, 2.5, 0.011, 0.012, 0.013, 0.014, 0.021, 0.022, 0.023, 0.024, 0.2});

    b.DWord(1); // normal-force hinge: nodes 2 and 3, inside a member, five values
    b.Str("1").Int(2).Int(3).Bool(true);
    b.Doubles({120.0, 0.001, 0.12, 0.002, 0.24});

    b.DWord(2);
    // S1: steel, start and end section 0, active.
    b.Str("S1").Int(0).Int(1).Int(0).Int(0).Int(0).Int(partsOfS1).Bool(true);
    b.Doubles({0.1, 0.2, 0.3, 0.4, 0.9});
    if (version >= 600)
    {
        b.Bool(false).Double(1.0).Bool(false);
        for (int i = 0; i < 12; ++i)
            b.Double(0.0);
    }
    // S2: timber, sections 0 and 1, inactive, a cable on elastic foundation.
    b.Str("S2").Int(1).Int(2).Int(0).Int(1).Int(2).Int(1).Bool(false);
    b.Doubles({0.0, 0.0, 0.0, 0.0, 1.0});
    if (version >= 600)
    {
        b.Bool(true).Double(4.05).Bool(true);
        for (double v : kBedding)
            b.Double(v);
    }

    b.DWord(1);
    b.Int(1).Int(0).Int(1);                      // type, member 1, member 2
    b.Int(1).Int(2).Bool(true).Bool(false).Bool(true); // pieces, spacing, circle
    b.Double(16.0).Int(3).Int(2).Int(8).Int(4).Doubles({30.0, 15.0});
    // Angle 1, angle and absolute angle: both members run along x.
    b.Doubles({0.0, 0.0, 0.0});
    // Widths and heights: section 0 at the meeting ends of both members (cm).
    b.Doubles({0.12 * 100.0, 0.12 * 100.0, 0.24 * 100.0, 0.24 * 100.0});
    b.Str("Stahl").Str("Brettschichtholz").Str("S235").Str("GL24h");
    b.Doubles({12.5, -3.25, 4.0});
    return b;
}

void ExpectStructure(CSystem& sys, WORD version)
{
    ASSERT_EQ(sys.GetNodeCount(), 4u);
    EXPECT_EQ(sys.GetNodeAt(1)->GetName(), "2");
    EXPECT_EQ(sys.GetNodeAt(1)->GetX(), 4.0);
    EXPECT_EQ(sys.GetNodeAt(2)->GetIndex(), 2);

    ASSERT_EQ(sys.GetSupportCount(), 2u);
    const CSupport* a = sys.GetSupportAt(0);
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_EQ(a->GetNodeObj(), sys.GetNodeAt(0));
    EXPECT_EQ(a->GetRestraintX(), kRestraintFixed);
    EXPECT_EQ(a->GetRestraintPhiY(), kRestraintElastic);
    EXPECT_EQ(a->GetSpringPhiY(), 5000.0);
    const CSupport* bs = sys.GetSupportAt(1);
    EXPECT_EQ(bs->GetRestraintX(), kRestraintElastic);
    EXPECT_EQ(bs->GetRestraintPhiY(), kRestraintFree);
    EXPECT_EQ(bs->GetSpringX(), 1000.0);
    EXPECT_EQ(bs->GetAlphaY(), 0.25);
    EXPECT_TRUE(sys.GetNodeAt(2)->HasSupport());

    ASSERT_EQ(sys.GetLinkageCount(), 1u);
    const CLinkage* l = sys.GetLinkageAt(0);
    EXPECT_EQ(l->GetNode0Obj(), sys.GetNodeAt(2));
    EXPECT_EQ(l->GetNode1Obj(), sys.GetNodeAt(3));
    EXPECT_EQ(l->GetRestraintPhiY(), kRestraintElastic);
    EXPECT_EQ(l->GetSpringPhiY(), 750.0);
    EXPECT_TRUE(sys.GetNodeAt(3)->HasLinkages());

    ASSERT_EQ(sys.GetMomentPlasticHingeCount(), 1u);
    const CMomentPlasticHinge& mh = *sys.GetMomentPlasticHingeAt(0);
    EXPECT_EQ(mh.GetMainNodeObj(), sys.GetNodeAt(3));
    EXPECT_EQ(mh.GetNodeObj(), sys.GetNodeAt(2));
    EXPECT_FALSE(mh.IsInsideMember());
    EXPECT_EQ(mh.GetMoment(), -85.5);
    EXPECT_EQ(mh.GetLimitValue1(), 1.5);
    EXPECT_EQ(mh.GetLimitValue2(), 2.5);
    EXPECT_EQ(mh.GetCurrentRotationMainNode(), 0.011);
    EXPECT_EQ(mh.GetCurrentDissipation(), 0.014);
    EXPECT_EQ(mh.GetRotationMainNode(), 0.021);
    EXPECT_EQ(mh.GetRotationSecondNode(), 0.022);
    EXPECT_EQ(mh.GetTotalRotation(), 0.023);
    EXPECT_EQ(mh.GetDissipation(), 0.024);
    EXPECT_EQ(mh.GetAllowableRotation(), 0.2);
    ASSERT_EQ(sys.GetNormalForcePlasticHingeCount(), 1u);
    const CNormalForcePlasticHinge& nh = *sys.GetNormalForcePlasticHingeAt(0);
    EXPECT_TRUE(nh.IsInsideMember());
    EXPECT_EQ(nh.GetNormalForce(), 120.0);
    EXPECT_EQ(nh.GetCurrentPlasticStrain(), 0.001);
    EXPECT_EQ(nh.GetCurrentDissipation(), 0.12);
    EXPECT_EQ(nh.GetPlasticStrain(), 0.002);
    EXPECT_EQ(nh.GetDissipation(), 0.24);

    ASSERT_EQ(sys.GetMemberCount(), 2u);
    CMember& s1 = *sys.GetMemberAt(0);
    EXPECT_EQ(s1.GetName(), "S1");
    EXPECT_EQ(s1.GetEndNode(), sys.GetNodeAt(1));
    EXPECT_EQ(s1.GetPartsNumber(), 4);
    EXPECT_TRUE(s1.GetActive());
    EXPECT_EQ(s1.GetStartEccentricity().x, 0.1);
    EXPECT_EQ(s1.GetStartEccentricity().y, 0.2);
    EXPECT_EQ(s1.GetEndEccentricity().y, 0.4);
    EXPECT_EQ(s1.GetIyReduction(), 0.9);
    EXPECT_FALSE(s1.IsCable());
    EXPECT_EQ(s1.GetCableLength(), 1.0);
    CMember& s2 = *sys.GetMemberAt(1);
    EXPECT_EQ(s2.GetStartCrossSection(), sys.GetCrossSectionAt(0));
    EXPECT_EQ(s2.GetEndCrossSection(), sys.GetCrossSectionAt(1));
    EXPECT_EQ(s2.GetMaterial(), sys.GetMaterialAt(2));
    EXPECT_FALSE(s2.GetActive());
    if (version >= 600)
    {
        EXPECT_TRUE(s2.IsCable());
        EXPECT_EQ(s2.GetCableLength(), 4.05);
        EXPECT_TRUE(s2.IsOnElasticFoundation());
        EXPECT_EQ(s2.GetBeddingStartX(), kBedding[0]);
        EXPECT_EQ(s2.GetBeddingWidthStartPhi(), kBedding[5]);
        EXPECT_EQ(s2.GetBeddingEndZ(), kBedding[7]);
        EXPECT_EQ(s2.GetBeddingWidthEndPhi(), kBedding[11]);
    }
    else
    {
        // Version 500 keeps these in its closing chain; until then the
        // member has the values of a new member.
        EXPECT_FALSE(s2.IsCable());
        EXPECT_EQ(s2.GetCableLength(), 1.0);
        EXPECT_FALSE(s2.IsOnElasticFoundation());
        EXPECT_EQ(s2.GetBeddingEndZ(), 0.0);
    }

    ASSERT_EQ(sys.GetTimberJointCount(), 1u);
    CTimberJoint& joint = *sys.GetTimberJointAt(0);
    EXPECT_EQ(joint.GetJointType(), IQTimberJoint::kMomentJoint);
    EXPECT_EQ(joint.GetMember2(), &s2);
    const CTimberJointData& d = *joint.GetJointData();
    EXPECT_EQ(d.GetPieces1(), 1);
    EXPECT_EQ(d.GetPieces2(), 2);
    EXPECT_TRUE(d.IsEvenSpacing1());
    EXPECT_FALSE(d.IsEvenSpacing2());
    EXPECT_TRUE(d.IsCircleLayout());
    EXPECT_EQ(d.GetDiameter(), 16.0);
    EXPECT_EQ(d.GetColumns(), 3);
    EXPECT_EQ(d.GetRows(), 2);
    EXPECT_EQ(d.GetOuterCount(), 8);
    EXPECT_EQ(d.GetInnerCount(), 4);
    EXPECT_EQ(d.GetOuterRadius(), 30.0);
    EXPECT_EQ(d.GetInnerRadius(), 15.0);
    EXPECT_EQ(d.GetHeight2(), 0.24 * 100.0);
    EXPECT_EQ(d.GetMaterialName2(), "Brettschichtholz");
    EXPECT_EQ(d.GetN(), 12.5);
    EXPECT_EQ(d.GetM(), -3.25);
    EXPECT_EQ(d.GetQ(), 4.0);
    EXPECT_FALSE(d.HasPlate());
}

class StructureRecords : public ::testing::TestWithParam<int>
{
};

TEST_P(StructureRecords, FixtureReadsIntoTheModelAndWritesBackIdentically)
{
    const WORD version = static_cast<WORD>(GetParam());
    const std::string fixture = StructureFixture(version).Str();
    CSystem sys;
    AddCatalogue(sys);
    Read(fixture, sys, version, kStructure);
    ExpectStructure(sys, version);
    EXPECT_EQ(Write(sys, version, kWriteStructure), fixture);
}

INSTANTIATE_TEST_SUITE_P(Versions, StructureRecords, ::testing::Values(500, 600, 601, 602, 603));

TEST(StructureRecordsLayout, RecordSizesMatchTheTables)
{
    // A node is its name and 16 bytes, a support its name and 39, a linkage
    // 43, a moment hinge its name and 105, a normal-force hinge its name and
    // 49, a member its name and 65 (+106 from version 600 on), a joint 143
    // and its four texts. Counted on an otherwise empty structure.
    CSystem sys;
    AddCatalogue(sys);
    Bytes one;
    one.DWord(1).Str("N").Doubles({1.0, 2.0});
    one.DWord(0).DWord(0).DWord(0).DWord(0).DWord(0).DWord(0);
    Read(one.Str(), sys, 603, kStructure);
    EXPECT_EQ(one.Str().size(), 4u + 2u + 16u + 6u * 4u);

    const std::string full = StructureFixture(603).Str();
    const std::string old = StructureFixture(500).Str();
    EXPECT_EQ(full.size() - old.size(), 2u * 106u);
}

TEST(StructureRecordsBounds, PartsNumberOutsideOneToThousandIsRefusedNamingTheMember)
{
    // The number of parts sizes the samples of every member result: a file
    // may only hold what the subdivision dialog allows.
    const struct
    {
        std::int32_t parts;
        bool accepted;
    } cases[] = {{1, true},      {1000, true},     {0, false},         {-1, false},
                 {1001, false},  {1000000, false}, {2147483647, false}, {-2147483647 - 1, false}};
    for (const auto& c : cases)
    {
        for (WORD version : {WORD(500), WORD(603)})
        {
            CSystem sys;
            AddCatalogue(sys);
            const std::string fixture = StructureFixture(version, c.parts).Str();
            if (c.accepted)
            {
                Read(fixture, sys, version, kStructure);
                EXPECT_EQ(sys.GetMemberAt(0)->GetPartsNumber(), c.parts);
                continue;
            }
            try
            {
                Read(fixture, sys, version, kStructure, false);
                ADD_FAILURE() << "parts " << c.parts << " accepted in version " << version;
            }
            catch (const CDocFileException& e)
            {
                const std::string message = e.GetErrorMessage();
                EXPECT_NE(message.find("Member 0"), std::string::npos) << message;
                EXPECT_NE(message.find(std::to_string(c.parts)), std::string::npos) << message;
                EXPECT_NE(message.find("1 to 1000"), std::string::npos) << message;
            }
            // The member was refused before it joined the structure.
            EXPECT_EQ(sys.GetMemberCount(), 0u) << c.parts;
        }
    }
}

TEST(StructureRecordsLayout, SpringOfARigidOrFreeRestraintIsWrittenAsZero)
{
    CSystem sys;
    auto* node = new CNode(&sys, 0, "1", 0.0, 0.0);
    sys.AddNode(node);
    sys.AddSupport(new CSupport(&sys, 0, "A", node, kRestraintFixed, kRestraintFree, kRestraintElastic, 11.0, 22.0,
                                33.0, 0.0));
    const std::string bytes = Write(sys, 603, kWriteStructure);
    CSystem back;
    Read(bytes, back, 603, kStructure);
    const CSupport* s = back.GetSupportAt(0);
    EXPECT_EQ(s->GetSpringX(), 0.0);
    EXPECT_EQ(s->GetSpringZ(), 0.0);
    EXPECT_EQ(s->GetSpringPhiY(), 33.0);
}

} // namespace
