/*
 * Checks how CSystemGenerator moves its node, member, linkage, section and support records into a
 * CSystem, how it copies selected members back into records, and its geometric transforms.
 * CTestGenerator writes the protected record arrays directly, and the free helpers add nodes,
 * sections and materials to a structure in index order. Each transfer test builds records, calls
 * TransferToSystem with an insertion point and a merge flag, and then reads the structure. The
 * records remain after the call, so one generator can be placed more than once.
 */
#include "generator/SystemGenerator.h"

#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A generator whose protected records the tests may write.
class CTestGenerator : public CSystemGenerator
{
public:
    // Returns the record index that AddMember's start and end refer to. The value z is stored in
    // pt.y, which is where every test reads it back.
    int AddNode(double x, double z)
    {
        SGENNODE n;
        n.pt = CdPoint(x, z);
        return m_Nodes.Add(n);
    }
    // Section and material indices default to 0. As SectionsFromRecordsAndFromTheStructure shows,
    // they index the records' own sections when there are any, and the structure's sections
    // otherwise.
    int AddMember(int s, int e, int startCS = 0, int endCS = 0, int material = 0)
    {
        SGENMEMBER m;
        m.nStart = s, m.nEnd = e, m.nStartCS = startCS, m.nEndCS = endCS, m.nMaterial = material;
        return m_Members.Add(m);
    }
    void AddLinkage(int a, int b)
    {
        SGENLINKAGE l;
        l.nNode0 = a, l.nNode1 = b, l.kindX = 1, l.kindZ = 1;
        m_Linkages.Add(l);
    }
    void AddSection(double A, double Iy)
    {
        SGENCS cs{A, Iy};
        m_CrossSections.Add(cs);
    }
};

// Uses the current node count as the index, so nodes added in sequence are numbered 0, 1, 2 and so
// on.
CNode* AddNode(CSystem& s, const char* name, double x, double z)
{
    auto* n = new CNode(&s, static_cast<int>(s.GetNodeCount()), name, x, z);
    s.AddNode(n);
    return n;
}

void AddSections(CSystem& s, int count)
{
    for (int i = 0; i < count; ++i)
        s.AddCrossSection(new CCrossSection(&s, static_cast<int>(s.GetCrossSectionCount()), 0.01 * (i + 1),
                                            1e-4, "IPE", " 200", 0, 0.0));
}

void AddMaterial(CSystem& s, const char* name)
{
    s.AddMaterial(new CMaterial(&s, static_cast<int>(s.GetMaterialCount()), name, "Q", "N", "C", 2.1e8, 8.1e7,
                                1.2e-5, 78.5));
}
} // namespace

// With no records and an empty structure the transfer still succeeds, and it adds exactly one
// section and one material, whose values are pinned below.
TEST(GeneratorTransfer, EmptyGeneratorCreatesDefaultSectionAndMaterialOnly)
{
    CSystem system;
    CSystemGenerator g;
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(0, 0), false));
    ASSERT_EQ(system.GetCrossSectionCount(), 1u);
    ASSERT_EQ(system.GetMaterialCount(), 1u);
    EXPECT_EQ(system.GetNodeCount(), 0u);
    EXPECT_EQ(system.GetMemberCount(), 0u);
    const CCrossSection* cs = system.GetCrossSectionAt(0);
    EXPECT_EQ(cs->GetProfileClass(), CString("HE-B"));
    EXPECT_EQ(cs->GetProfileName(), CString(" 300"));
    EXPECT_DOUBLE_EQ(cs->GetA(), 0.01491);
    EXPECT_DOUBLE_EQ(cs->GetTf(), 0.019);
    const CMaterial* mat = system.GetMaterialAt(0);
    EXPECT_EQ(mat->GetName(), CString("Stahl"));
    EXPECT_EQ(mat->GetQuality(), CString("ST360"));
    EXPECT_DOUBLE_EQ(mat->GetFy(), 240000.0);
}

// Record 0 lands on the insertion point (5, 2), and node "1" is offset from it by (dx, dz).
// Offsets of 0.005, and of 0.01 on both axes, still merge onto node "1", the lower index. An
// offset of 0.02 in x falls outside, so record 0 takes node "2" instead. Record 1 always becomes a
// third node at (9, 2).
TEST(GeneratorTransfer, MergingTakesTheLowestNodeInsideTheSquare)
{
    struct SCase
    {
        double dx, dz;
        bool merges;
    };
    for (const SCase c : {SCase{0.005, 0.005, true}, SCase{0.01, -0.01, true}, SCase{0.02, 0.0, false}})
    {
        CSystem system;
        AddNode(system, "1", 5.0 + c.dx, 2.0 + c.dz);
        AddNode(system, "2", 5.0, 2.0); // also inside: the lower index wins
        CTestGenerator g;
        g.AddNode(0.0, 0.0);
        g.AddNode(4.0, 0.0);
        g.AddMember(0, 1);
        ASSERT_TRUE(g.TransferToSystem(system, CdPoint(5.0, 2.0), true));
        EXPECT_EQ(g.GetNodes()[0].nSysNode, c.merges ? 0 : 1) << c.dx;
        EXPECT_EQ(system.GetNodeCount(), 3u);
        EXPECT_DOUBLE_EQ(system.GetNodeAt(0)->GetX(), 5.0 + c.dx); // merged nodes keep their place
    }
}

// Record 0 coincides with system node 0, yet the structure ends with five nodes, so records 0 to 3
// become nodes 1 to 4. The linked records 1 and 2 at (3, 0) stay as two nodes, 2 and 3, which the
// one transferred linkage joins.
TEST(GeneratorTransfer, LinkageRecordsPreventMerging)
{
    CSystem system;
    AddNode(system, "1", 0.0, 0.0);
    CTestGenerator g;
    g.AddNode(0.0, 0.0);
    g.AddNode(3.0, 0.0);
    g.AddNode(3.0, 0.0);
    g.AddNode(6.0, 0.0);
    g.AddMember(0, 1);
    g.AddMember(2, 3);
    g.AddLinkage(1, 2);
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(0, 0), true));
    EXPECT_EQ(system.GetNodeCount(), 5u);
    EXPECT_EQ(system.GetLinkageCount(), 1u);
    EXPECT_EQ(system.GetLinkageAt(0)->GetNode0()->GetIndex(), 2);
    EXPECT_EQ(system.GetLinkageAt(0)->GetNode1()->GetIndex(), 3);
}

// Record 1 merges onto "10", so only records 0 and 2 become nodes. They are named by record
// position after 10, giving 11 and 13, and record 1's number 12 is skipped. The name "x" does not
// shift the count.
TEST(GeneratorTransfer, NamesSkipTheNumberOfAMergedRecord)
{
    CSystem system;
    AddNode(system, "10", 0.0, 0.0);
    AddNode(system, "x", 50.0, 0.0);
    CTestGenerator g;
    g.AddNode(-10.0, 0.0);
    g.AddNode(0.0, 0.0); // merges with "10"
    g.AddNode(10.0, 0.0);
    g.AddMember(0, 1);
    g.AddMember(1, 2);
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(0, 0), true));
    ASSERT_EQ(system.GetNodeCount(), 4u);
    EXPECT_EQ(system.GetNodeAt(2)->GetName(), CString("11"));
    EXPECT_EQ(system.GetNodeAt(3)->GetName(), CString("13"));
    EXPECT_EQ(system.GetMemberAt(0)->GetName(), CString("1"));
}

// The first generator has no section records, so index 0 names the structure's first section and
// no section is added. The second generator's two section records become sections 3 and 4. Its
// start index 1 maps to section 4, its end index 0 to section 3, and its material 0 to the
// existing material.
TEST(GeneratorTransfer, SectionsFromRecordsAndFromTheStructure)
{
    CSystem system;
    AddSections(system, 3);
    AddMaterial(system, "Holz");
    CTestGenerator g;
    g.AddNode(0, 0);
    g.AddNode(1, 0);
    g.AddMember(0, 1);
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(0, 0), false));
    EXPECT_EQ(system.GetMemberAt(0)->GetStartCrossSection(), system.GetCrossSectionAt(0));
    EXPECT_EQ(system.GetCrossSectionCount(), 3u);

    CTestGenerator e;
    e.AddNode(0, 2);
    e.AddNode(1, 2);
    e.AddMember(0, 1, 1, 0);
    e.AddSection(0.01, 1e-4);
    e.AddSection(0.02, 3e-4);
    ASSERT_TRUE(e.TransferToSystem(system, CdPoint(0, 0), false));
    ASSERT_EQ(system.GetCrossSectionCount(), 5u);
    EXPECT_EQ(system.GetCrossSectionAt(3)->GetProfileName(), CString("EigenDef"));
    EXPECT_EQ(system.GetCrossSectionAt(4)->GetKind(), 9);
    EXPECT_EQ(system.GetMemberAt(1)->GetStartCrossSection(), system.GetCrossSectionAt(4));
    EXPECT_EQ(system.GetMemberAt(1)->GetEndCrossSection(), system.GetCrossSectionAt(3));
    EXPECT_EQ(system.GetMemberAt(1)->GetMaterial(), system.GetMaterialAt(0));
}

// Each case has one valid member and one refused member. The structure still holds one node, no
// members and one section afterwards, so nothing is transferred and only the error text is filled.
// In the last case the records at x 0 and x 0.004 both merge onto node "1".
TEST(GeneratorTransfer, RefusedRecordsLeaveTheStructureUntouched)
{
    struct SCase
    {
        int startCS, material;
        double endX;
        bool mergeOntoStart;
        UINT message;
    };
    const SCase cases[] = {
        {5, 0, 2.0, false, 3470},  // section that does not exist
        {0, 3, 2.0, false, 3471},  // material that does not exist
        {0, 0, 0.0, false, 3472},  // both ends at one point
        {0, 0, 0.004, true, 3472}, // both ends merge onto one node
    };
    for (const SCase& c : cases)
    {
        CSystem system;
        AddSections(system, 1);
        AddMaterial(system, "Stahl");
        AddNode(system, "1", 0.0, 0.0);
        CTestGenerator g;
        g.AddNode(0.0, 0.0);
        g.AddNode(2.0, 0.0);
        g.AddNode(c.endX, 0.0);
        g.AddMember(0, 1);
        g.AddMember(0, 2, c.startCS, 0, c.material);
        CString error;
        EXPECT_FALSE(g.TransferToSystem(system, CdPoint(0, 0), c.mergeOntoStart, &error));
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_EQ(system.GetNodeCount(), 1u);
        EXPECT_EQ(system.GetMemberCount(), 0u);
        EXPECT_EQ(system.GetCrossSectionCount(), 1u);
    }
}

// Three supports result. After the shift by (1, -1), the third node lands at (11, -1), that is x
// 10 before the shift. Only the first support restrains x.
TEST(GeneratorTransfer, SupportsGetNamesAndNoSprings)
{
    CSystem system;
    CSystemGenerator g;
    g.GenerateContinuousBeam(2, 5.0, 0.0);
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(1.0, -1.0), false));
    ASSERT_EQ(system.GetSupportCount(), 3u);
    EXPECT_EQ(system.GetSupportAt(0)->GetName(), CString("1"));
    EXPECT_EQ(system.GetSupportAt(0)->GetRestraintX(), 1);
    EXPECT_EQ(system.GetSupportAt(1)->GetRestraintX(), 0);
    EXPECT_DOUBLE_EQ(system.GetNodeAt(2)->GetX(), 11.0);
    EXPECT_DOUBLE_EQ(system.GetNodeAt(2)->GetZ(), -1.0);
    // The records stay: a second placement makes a second beam.
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(1.0, -5.0), false));
    // The second placement brings the count to four members, and the new names continue at "4"
    // and, for the sixth support, "6".
    EXPECT_EQ(system.GetMemberCount(), 4u);
    EXPECT_EQ(system.GetMemberAt(3)->GetName(), CString("4"));
    EXPECT_EQ(system.GetSupportAt(5)->GetName(), CString("6"));
}

// Node i sits at (i, 0.5 i). The selected members 2-5 and 5-7 share node 5, so the copy holds
// three node records and the members (0, 1) and (1, 2). Positions are taken relative to (2, 1), so
// node 7 becomes (7 - 2, 3.5 - 1) = (5, 2.5). Only the linkage 2-7 has both of its nodes in the
// copy; the linkage to node 0 is dropped.
TEST(GeneratorCopy, SelectedMembersBecomeRecordsWithTheirLinkages)
{
    CSystem system;
    AddSections(system, 2);
    AddMaterial(system, "Stahl");
    AddMaterial(system, "Holz");
    for (int i = 0; i < 8; ++i)
        AddNode(system, CString::Formatted("%d", i + 1).GetString(), i, 0.5 * i);
    auto member = [&](int s, int e, int mat)
    {
        auto* m = new CMember(&system, static_cast<int>(system.GetMemberCount()), "m", system.GetNodeAt(s),
                              system.GetNodeAt(e), system.GetCrossSectionAt(1), system.GetCrossSectionAt(0),
                              system.GetMaterialAt(mat), 10, 1.0, CdPoint(0, 0), CdPoint(0, 0), true, false,
                              1.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        system.AddMember(m);
        return m;
    };
    member(0, 1, 0);
    member(2, 5, 1)->GetSelected() = true;
    member(5, 7, 0)->GetSelected() = true;
    system.AddLinkage(
        new CLinkage(&system, 0, system.GetNodeAt(2), system.GetNodeAt(7), 1, 2, 0, 0, 5.0, 0, 0.1));
    system.AddLinkage(
        new CLinkage(&system, 1, system.GetNodeAt(0), system.GetNodeAt(7), 1, 1, 0, 0, 0, 0, 0));

    CSystemGenerator g;
    ASSERT_TRUE(g.CopySelectedMembers(system, CdPoint(2.0, 1.0), 0.0));
    ASSERT_EQ(g.GetNodes().GetSize(), 3);
    ASSERT_EQ(g.GetMembers().GetSize(), 2);
    EXPECT_EQ(g.GetMembers()[0].nStart, 0);
    EXPECT_EQ(g.GetMembers()[0].nEnd, 1);
    EXPECT_EQ(g.GetMembers()[1].nStart, 1);
    EXPECT_EQ(g.GetMembers()[1].nEnd, 2);
    EXPECT_EQ(g.GetMembers()[0].nMaterial, 1);
    EXPECT_EQ(g.GetMembers()[0].nStartCS, 1);
    EXPECT_EQ(g.GetMembers()[0].nEndCS, 0);
    EXPECT_DOUBLE_EQ(g.GetNodes()[0].pt.x, 0.0); // node 2 at (2, 1)
    EXPECT_DOUBLE_EQ(g.GetNodes()[2].pt.x, 5.0); // node 7 at (7, 3.5)
    EXPECT_DOUBLE_EQ(g.GetNodes()[2].pt.y, 2.5);
    ASSERT_EQ(g.GetLinkages().GetSize(), 1);
    EXPECT_EQ(g.GetLinkages()[0].nNode0, 0);
    EXPECT_EQ(g.GetLinkages()[0].nNode1, 2);
    EXPECT_EQ(g.GetLinkages()[0].kindZ, 2);
    EXPECT_DOUBLE_EQ(g.GetLinkages()[0].springZ, 5.0);

    // Placed elsewhere, the copied members keep their own material.
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(20.0, 0.0), true));
    // The copied members become members 3 and 4. With no section records, their indices still name
    // the structure's material 1 and section 1.
    EXPECT_EQ(system.GetMemberAt(3)->GetMaterial(), system.GetMaterialAt(1));
    EXPECT_EQ(system.GetMemberAt(3)->GetStartCrossSection(), system.GetCrossSectionAt(1));
}

// A quarter-turn Rotate sends (1, 0) to (0, -1). The ridge values fit a shift of -0.2 times the
// distance to the nearer end of x 0..10, so x 2 gives -0.4 and x 5 gives -1.0. The shear values
// fit x first, then y using the new x: 2 + 0.5 · 3 = 3.5, then 3 + 1.0 · 3.5 = 6.5.
TEST(GeneratorTransforms, RotateRidgeSlopeShearAndAlign)
{
    CTestGenerator g;
    g.AddNode(1.0, 0.0);
    g.Rotate(std::acos(-1.0) / 2);
    EXPECT_NEAR(g.GetNodes()[0].pt.x, 0.0, 1e-15);
    EXPECT_NEAR(g.GetNodes()[0].pt.y, -1.0, 1e-15);

    CTestGenerator r;
    for (double x : {0.0, 2.0, 5.0, 8.0, 10.0})
        r.AddNode(x, 0.0);
    r.ApplyRidgeSlope(CdPoint(0.0, -0.2));
    const double dz[5] = {0, -0.4, -1.0, -0.4, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(r.GetNodes()[i].pt.y, dz[i], 1e-12);

    CTestGenerator s;
    s.AddNode(2.0, 3.0);
    s.Shear(CdPoint(0.5, 1.0));
    EXPECT_DOUBLE_EQ(s.GetNodes()[0].pt.x, 3.5);
    EXPECT_DOUBLE_EQ(s.GetNodes()[0].pt.y, 6.5);

    CTestGenerator a;
    a.AddNode(1.0, 0.0);
    a.AlignSupports(std::acos(-1.0) / 2, false); // only rotates
    EXPECT_NEAR(a.GetNodes()[0].pt.y, -1.0, 1e-15);

    CTestGenerator m;
    m.AddNode(1.0, 2.0);
    m.AddMember(0, 0);
    // Together the two mirrors send (1, 2) to (-1, -2), and the shift by (1, 1) then gives (0,
    // -1).
    m.MirrorX();
    m.MirrorZ();
    m.Translate(CdPoint(1.0, 1.0));
    EXPECT_DOUBLE_EQ(m.GetNodes()[0].pt.x, 0.0);
    EXPECT_DOUBLE_EQ(m.GetNodes()[0].pt.y, -1.0);
}

// The corners are given swapped and get normalised to 0..1. Nodes on the edge, at (0, 0) and (1,
// 1), are included, while (2, 0.5) is not. The earlier entry 99 is gone, so the list is emptied
// before it is filled.
TEST(GeneratorTransforms, FindNodesInRectNormalisesAndIncludesBounds)
{
    CSystem system;
    AddNode(system, "1", 0.0, 0.0);
    AddNode(system, "2", 1.0, 1.0);
    AddNode(system, "3", 2.0, 0.5);
    CList<unsigned int, unsigned int> list;
    list.AddTail(99u);
    CSystemGenerator::FindNodesInRect(list, system, CdRect(1.0, 1.0, 0.0, 0.0));
    ASSERT_EQ(list.GetCount(), 2);
    POSITION pos = list.GetHeadPosition();
    EXPECT_EQ(list.GetNext(pos), 0u);
    EXPECT_EQ(list.GetNext(pos), 1u);
}
