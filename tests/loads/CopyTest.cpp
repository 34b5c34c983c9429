/*
 * Tests copying a whole structure through the CSystem constructor that takes an IQSystem, and
 * restoring one by assignment from such a copy. The Everything fixture fills a structure with each
 * kind of object, load and group. ExpectSameLoads and ExpectSameStructure compare two structures
 * field by field in list order. The tests check that copied group entries point at groups of the
 * copy, found by position, even when a group stands later in the list or shares its name with
 * another.
 */
#include "StructureFixture.h"

#include "loads/ConLL.h"
#include "loads/ConMassML.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/GConML.h"
#include "loads/GTrapezML.h"
#include "loads/LCGEntry.h"
#include "loads/LConML.h"
#include "loads/LTrapezML.h"
#include "loads/MassML.h"
#include "loads/MassNL.h"
#include "loads/PTrapezML.h"
#include "loads/SPGEntry.h"
#include "loads/SuppSettlementSL.h"
#include "loads/TempML.h"
#include "model/TimberJoint.h"

#include <gtest/gtest.h>

namespace
{
// A structure holding every kind of object, load and group, with values
// away from the defaults.
struct Everything : ::testing::Test
{
    CSystem sys{CString("All")};
    StructureBuilder b{sys};

    void SetUp() override
    {
        CCrossSection* s0 = b.Section(0.01, 1e-4);
        s0->SetIT(3e-7);
        s0->SetH(0.3);
        CCrossSection* s1 = b.Section(0.02, 2e-4);
        CMaterial* m = b.Material(78.5);
        m->SetFy(235000);
        m->SetTauA(90000);
        CNode* n0 = b.Node("1", 0, 0);
        CNode* n1 = b.Node("2", 5, -3);
        CNode* n2 = b.Node("3", 9, -3);
        // Node 4 shares node 3's coordinates; the two are joined only by the linkage below.
        CNode* n3 = b.Node("4", 9, -3);
        // Member 10 runs from section s0 to s1 while member 11 uses s1 at both ends, so the
        // sections have different use counts for the copy to match.
        CMember* a = b.Member("10", n0, n1, s0, s1, m);
        CMember* c = b.Member("11", n1, n2, s1, s1, m);
        a->SetIyReduction(0.8);
        a->SetBeddingStartZ(5000);
        c->SetSelected(true);
        c->GetDesignMPropObj().SetStamp(CVTimeStamp());
        b.Support("A", n0);
        CLinkage* link = b.Linkage(n2, n3, 1, 1, 2);
        link->SetSpringPhiY(1234);
        CTimberJoint* joint = new CTimberJoint(&sys, 0, IQTimberJoint::kMomentJoint, a, c);
        CTimberJointData data;
        data.SetDiameter(0.016);
        data.SetRows(3);
        joint->SetJointData(data);
        // The joint is added after both its members exist; ExpectSameStructure checks its type,
        // its second member's index and its joint data.
        sys.AddTimberJoint(joint);

        // Every option set here has a matching getter check in ExpectSameStructure.
        CCalcOptions& o = sys.GetCalcOptionsObj();
        o.SetAccuracyN2(0.002);
        o.SetStabilityMethod(1);
        o.SetDampingN(true);
        o.SetIterationNII(true);
        o.SetStartLoadFactor(0.3);
        o.SetMaxLoadFactorStep(0.05);
        o.SetEigenvalueSign(-1);
        o.SetLinearisedNChoice(2);
        o.SetLinearisedNSource(2, 1, 0, 0);
        o.SetDynSelfWeight(true);
        o.SetAutoSubdivision(false);
        o.SetDynAccuracy(1e-9);
        o.SetTimberJointFullValue(true);

        CLCGroup* g = b.LCGroup("G", 0);
        CLCGroup* q = b.LCGroup("Q", 1);
        q->SetKLED(3);
        // The comparison checks HasDin18800MProp for every member index, so the copy must carry
        // this one for index 1 and none for index 0.
        q->EnsureDin18800MProp(1)->SetGammaM(1.23);
        CLoadCase* lc = b.LoadCase(g, "LC1");
        lc->SetFactor(1.35);
        lc->SetAlternating(true);
        // The true argument marks the self-weight case; its GammaM of 1.5 must survive although
        // the copy rebuilds the case's loads.
        b.LoadCase(g, "SW", true)->EnsureDin18800MProp(0)->SetGammaM(1.5);
        CLoadCase* l2 = b.LoadCase(q, "LC2");
        l2->AddConNL(new CConNL(l2, 0, "P", n1, 1, 2, 3));
        lc->AddConNL(new CConNL(lc, 0, "P", n1, 1, 2, 3));
        lc->AddGConML(new CGConML(lc, 0, "PG", a, 1.5, 2, 3, 4));
        lc->AddLConML(new CLConML(lc, 0, "PL", c, 0.5, 5, 6, 7));
        lc->AddGTrapezML(new CGTrapezML(lc, 0, "qg", a, 0.5, 0.5, 1, 0.5, 3, 4, 0.1, 0.2, 1.5, false));
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "ql", c, 0.0, 0.0, 4, 0.0, 1, 1, 0, 0, 1.5707963267948966, true));
        lc->AddPTrapezML(new CPTrapezML(lc, 0, "qp", a, 1, 0, 2, 0, 2, 2, 0, 0, 1.0, false));
        lc->AddTempML(new CTempML(lc, 0, "T", a, 30, 10));
        lc->AddFLackML(new CFLackML(lc, 0, "F", c, 1, 0.01, 0.02, 0.003));
        // Refers to the support made above, so the copy must point at its own support at the same
        // index.
        lc->AddSuppSettlementSL(new CSuppSettlementSL(lc, 0, "S", sys.GetSupportAt(0), 0.01, 0.02, 0.003));
        lc->AddConLL(new CConLL(lc, 0, "L", link, 4, 5, 6));
        lc->AddMassNL(new CMassNL(lc, 0, "mn", n2, 2.5));
        lc->AddMassML(new CMassML(lc, 0, "mm", a, 0.2));
        lc->AddConMassML(new CConMassML(lc, 0, "cm", c, 1.5, 3.5));
        // LC1 also gets a per-member property for index 1 only, which is checked per member index
        // after its loads.
        lc->EnsureDin18800MProp(1)->SetGammaM(1.1);

        // "Top" names "Later", which stands after it in the list.
        CSPGroup* top = b.SPGroup("Top", 1);
        CSPGroup* later = b.SPGroup("Later", 0);
        later->AddLCGroup(1.35, 1.0, g);
        later->AddLCGroup(1.5, 0.0, q);
        // Top holds Later through an SP group entry and Q through an LC group entry, so a change
        // to G reaches Top only by way of Later.
        top->AddSPGroup(0.9, later);
        top->AddLCGroup(1.0, 0.5, q);
        top->SetEditable(false);
        top->EnsureDin18800MProp(0)->SetGammaM(1.7);
        sys.SetULSTotalSPG(1);
        sys.SetServiceClass(2);
    }
};

// Compares two load cases by name, factor and flags, then each load list in order. Member loads
// are checked by name, number, member index, position and six computed fixed-end force values, so
// any field those values depend on is covered without a getter check of its own.
void ExpectSameLoads(const IQLoadCase& a, const IQLoadCase& c)
{
    EXPECT_EQ(a.GetName(), c.GetName());
    EXPECT_EQ(a.GetFactor(), c.GetFactor());
    EXPECT_EQ(a.IsAlternating(), c.IsAlternating());
    EXPECT_EQ(a.IsSelfWeight(), c.IsSelfWeight());
    ASSERT_EQ(a.GetConNLCount(), c.GetConNLCount());
    for (int i = 0; i < a.GetConNLCount(); ++i)
    {
        // Referenced objects are compared by index, so the copy must point at the object in the
        // same position in its own lists.
        EXPECT_EQ(a.GetConNL(i)->GetNode()->GetIndex(), c.GetConNL(i)->GetNode()->GetIndex());
        EXPECT_EQ(a.GetConNL(i)->GetMy(), c.GetConNL(i)->GetMy());
    }
    ASSERT_EQ(a.GetMemberLoadCount(), c.GetMemberLoadCount());
    for (int i = 0; i < a.GetMemberLoadCount(); ++i)
    {
        const IQMemberLoad* x = a.GetMemberLoad(i);
        const IQMemberLoad* y = c.GetMemberLoad(i);
        EXPECT_EQ(*x->GetName(), *y->GetName());
        EXPECT_EQ(x->GetNumber(), y->GetNumber());
        EXPECT_EQ(x->GetMember()->GetIndex(), y->GetMember()->GetIndex());
        EXPECT_EQ(x->GetDist(), y->GetDist());
        EXPECT_EQ(x->GetLength(), y->GetLength());
        // Both loads are evaluated with the same arguments, so the six values differ only if the
        // loads do.
        const CMatrix<double> fx = x->GetLocalFixedEndForces(0, 0, 4, 2);
        const CMatrix<double> fy = y->GetLocalFixedEndForces(0, 0, 4, 2);
        for (UINT k = 0; k < 6; ++k)
            EXPECT_EQ(fx(k, 0), fy(k, 0)) << "load " << i << " component " << k;
    }
    for (int i = 0; i < a.GetGTrapezMLCount(); ++i)
    {
        EXPECT_EQ(a.GetGTrapezML(i)->GetF2(), c.GetGTrapezML(i)->GetF2());
        EXPECT_EQ(a.GetGTrapezML(i)->GetMy2(), c.GetGTrapezML(i)->GetMy2());
        EXPECT_EQ(a.GetGTrapezML(i)->GetAlphaY(), c.GetGTrapezML(i)->GetAlphaY());
        EXPECT_EQ(a.GetGTrapezML(i)->IsWholeMember(), c.GetGTrapezML(i)->IsWholeMember());
    }
    for (int i = 0; i < a.GetLTrapezMLCount(); ++i)
        EXPECT_EQ(a.GetLTrapezML(i)->IsWholeMember(), c.GetLTrapezML(i)->IsWholeMember());
    for (int i = 0; i < a.GetTempMLCount(); ++i)
        EXPECT_EQ(a.GetTempML(i)->GetDTh(), c.GetTempML(i)->GetDTh());
    for (int i = 0; i < a.GetFLackMLCount(); ++i)
        EXPECT_EQ(a.GetFLackML(i)->GetDPhi(), c.GetFLackML(i)->GetDPhi());
    ASSERT_EQ(a.GetSuppSettlementSLCount(), c.GetSuppSettlementSLCount());
    for (int i = 0; i < a.GetSuppSettlementSLCount(); ++i)
    {
        EXPECT_EQ(a.GetSuppSettlementSL(i)->GetSupport()->GetIndex(), c.GetSuppSettlementSL(i)->GetSupport()->GetIndex());
        EXPECT_EQ(a.GetSuppSettlementSL(i)->GetDZ(), c.GetSuppSettlementSL(i)->GetDZ());
    }
    ASSERT_EQ(a.GetConLLCount(), c.GetConLLCount());
    for (int i = 0; i < a.GetConLLCount(); ++i)
    {
        EXPECT_EQ(a.GetConLL(i)->GetLinkage()->GetIndex(), c.GetConLL(i)->GetLinkage()->GetIndex());
        EXPECT_EQ(a.GetConLL(i)->GetFz(), c.GetConLL(i)->GetFz());
    }
    ASSERT_EQ(a.GetMassNLCount(), c.GetMassNLCount());
    for (int i = 0; i < a.GetMassNLCount(); ++i)
        EXPECT_EQ(a.GetMassNL(i)->GetMass(), c.GetMassNL(i)->GetMass());
    ASSERT_EQ(a.GetMassMLCount(), c.GetMassMLCount());
    for (int i = 0; i < a.GetMassMLCount(); ++i)
        EXPECT_EQ(a.GetMassML(i)->GetMass(), c.GetMassML(i)->GetMass());
    ASSERT_EQ(a.GetConMassMLCount(), c.GetConMassMLCount());
    for (int i = 0; i < a.GetConMassMLCount(); ++i)
    {
        EXPECT_EQ(a.GetConMassML(i)->GetDist(), c.GetConMassML(i)->GetDist());
        EXPECT_EQ(a.GetConMassML(i)->GetMass(), c.GetConMassML(i)->GetMass());
    }
    ASSERT_EQ(a.GetGTrapezMLCount(), c.GetGTrapezMLCount());
}

// Checks the system name and options, then every list of model objects and groups. Counts are
// asserted before each loop so the index loops stay within both structures.
void ExpectSameStructure(CSystem& a, CSystem& c)
{
    EXPECT_EQ(a.GetName(), c.GetName());
    EXPECT_EQ(a.GetULSTotalSPG(), c.GetULSTotalSPG());
    EXPECT_EQ(a.GetServiceClass(), c.GetServiceClass());

    const CCalcOptions& o = a.GetCalcOptionsObj();
    const CCalcOptions& p = c.GetCalcOptionsObj();
    EXPECT_EQ(o.GetAccuracyN2(), p.GetAccuracyN2());
    EXPECT_EQ(o.GetStabilityMethod(), p.GetStabilityMethod());
    EXPECT_EQ(o.GetDampingN(), p.GetDampingN());
    EXPECT_EQ(o.GetIterationNII(), p.GetIterationNII());
    EXPECT_EQ(o.GetStartLoadFactor(), p.GetStartLoadFactor());
    EXPECT_EQ(o.GetMaxLoadFactorStep(), p.GetMaxLoadFactorStep());
    EXPECT_EQ(o.GetEigenvalueSign(), p.GetEigenvalueSign());
    EXPECT_EQ(o.GetLinearisedNChoice(), p.GetLinearisedNChoice());
    EXPECT_EQ(o.GetLinearisedNSource().kind, p.GetLinearisedNSource().kind);
    EXPECT_EQ(o.GetLinearisedNSource().lcGroupIndex, p.GetLinearisedNSource().lcGroupIndex);
    EXPECT_EQ(o.GetDynSelfWeight(), p.GetDynSelfWeight());
    EXPECT_EQ(o.GetAutoSubdivision(), p.GetAutoSubdivision());
    EXPECT_EQ(o.GetDynAccuracy(), p.GetDynAccuracy());
    EXPECT_EQ(o.GetTimberJointFullValue(), p.GetTimberJointFullValue());

    ASSERT_EQ(a.GetCrossSectionCount(), c.GetCrossSectionCount());
    for (int i = 0; i < static_cast<int>(a.GetCrossSectionCount()); ++i)
    {
        const CCrossSection* x = a.GetCrossSectionAt(i);
        const CCrossSection* y = c.GetCrossSectionAt(i);
        EXPECT_EQ(x->GetARaw(), y->GetARaw());
        EXPECT_EQ(x->GetIyRaw(), y->GetIyRaw());
        EXPECT_EQ(x->HasIT(), y->HasIT());
        EXPECT_EQ(x->GetIT(), y->GetIT());
        EXPECT_EQ(x->HasH(), y->HasH());
        EXPECT_EQ(x->HasIz(), y->HasIz());
        // Use counts show that the members still point at the same sections after the copy.
        EXPECT_EQ(x->GetUseCount(), y->GetUseCount());
    }
    ASSERT_EQ(a.GetMaterialCount(), c.GetMaterialCount());
    EXPECT_EQ(a.GetMaterialAt(0)->GetFy(), c.GetMaterialAt(0)->GetFy());
    EXPECT_EQ(a.GetMaterialAt(0)->HasTauA(), c.GetMaterialAt(0)->HasTauA());
    EXPECT_EQ(a.GetMaterialAt(0)->HasFu(), c.GetMaterialAt(0)->HasFu());
    ASSERT_EQ(a.GetNodeCount(), c.GetNodeCount());
    for (int i = 0; i < static_cast<int>(a.GetNodeCount()); ++i)
    {
        EXPECT_EQ(a.GetNodeAt(i)->GetName(), c.GetNodeAt(i)->GetName());
        EXPECT_EQ(a.GetNodeAt(i)->GetX(), c.GetNodeAt(i)->GetX());
        EXPECT_EQ(a.GetNodeAt(i)->GetZ(), c.GetNodeAt(i)->GetZ());
        EXPECT_EQ(a.GetNodeAt(i)->HasSupport(), c.GetNodeAt(i)->HasSupport());
        // Linkage and member counts per node show that the copy rebuilt each node's connections.
        EXPECT_EQ(a.GetNodeAt(i)->GetLinkageCount(), c.GetNodeAt(i)->GetLinkageCount());
        EXPECT_EQ(a.GetNodeAt(i)->GetMemberCount(), c.GetNodeAt(i)->GetMemberCount());
        EXPECT_EQ(a.GetNodeAt(i)->IsLoaded(), c.GetNodeAt(i)->IsLoaded());
    }
    ASSERT_EQ(a.GetLinkageCount(), c.GetLinkageCount());
    EXPECT_EQ(a.GetLinkageAt(0)->GetRestraintPhiY(), c.GetLinkageAt(0)->GetRestraintPhiY());
    EXPECT_EQ(a.GetLinkageAt(0)->GetSpringPhiY(), c.GetLinkageAt(0)->GetSpringPhiY());
    ASSERT_EQ(a.GetMemberCount(), c.GetMemberCount());
    for (int i = 0; i < static_cast<int>(a.GetMemberCount()); ++i)
    {
        CMember* x = a.GetMemberAt(i);
        CMember* y = c.GetMemberAt(i);
        EXPECT_EQ(x->GetName(), y->GetName());
        EXPECT_EQ(x->GetStartCrossSection()->GetID(), y->GetStartCrossSection()->GetID());
        EXPECT_EQ(x->GetEndCrossSection()->GetID(), y->GetEndCrossSection()->GetID());
        EXPECT_EQ(x->GetIyReduction(), y->GetIyReduction());
        EXPECT_EQ(x->GetBeddingStartZ(), y->GetBeddingStartZ());
        EXPECT_EQ(x->GetSelected(), y->GetSelected());
        // Length follows from the end nodes, so it catches a member joined to the wrong nodes.
        EXPECT_EQ(x->GetLength(), y->GetLength());
        EXPECT_EQ(x->IsLoaded(), y->IsLoaded());
    }
    ASSERT_EQ(a.GetTimberJointCount(), c.GetTimberJointCount());
    EXPECT_EQ(a.GetTimberJointAt(0)->GetJointType(), c.GetTimberJointAt(0)->GetJointType());
    EXPECT_EQ(a.GetTimberJointAt(0)->GetMember2()->GetIndex(), c.GetTimberJointAt(0)->GetMember2()->GetIndex());
    EXPECT_EQ(a.GetTimberJointAt(0)->GetJointData()->GetDiameter(), c.GetTimberJointAt(0)->GetJointData()->GetDiameter());
    EXPECT_EQ(a.GetTimberJointAt(0)->GetJointData()->GetRows(), c.GetTimberJointAt(0)->GetJointData()->GetRows());

    ASSERT_EQ(a.GetLCGroupCount(), c.GetLCGroupCount());
    for (int g = 0; g < static_cast<int>(a.GetLCGroupCount()); ++g)
    {
        CLCGroup* x = a.GetLCGroupAt(g);
        CLCGroup* y = c.GetLCGroupAt(g);
        EXPECT_EQ(*x->GetName(), *y->GetName());
        EXPECT_EQ(x->GetType(), y->GetType());
        EXPECT_EQ(x->GetKLED(), y->GetKLED());
        EXPECT_EQ(x->GetPsi2(), y->GetPsi2());
        for (int m = 0; m < static_cast<int>(a.GetMemberCount()); ++m)
        {
            ASSERT_EQ(x->HasDin18800MProp(m), y->HasDin18800MProp(m));
            if (x->HasDin18800MProp(m))
            {
                EXPECT_EQ(x->GetDin18800MPropObj(m)->GetGammaM(), y->GetDin18800MPropObj(m)->GetGammaM());
            }
        }
        ASSERT_EQ(x->GetLoadCaseCount(), y->GetLoadCaseCount());
        for (int l = 0; l < x->GetLoadCaseCount(); ++l)
        {
            ExpectSameLoads(*x->GetLoadCase(l), *y->GetLoadCase(l));
            for (int m = 0; m < static_cast<int>(a.GetMemberCount()); ++m)
                EXPECT_EQ(x->GetLoadCase(l)->HasDin18800MProp(m), y->GetLoadCase(l)->HasDin18800MProp(m));
        }
    }
    ASSERT_EQ(a.GetSPGroupCount(), c.GetSPGroupCount());
    for (int s = 0; s < static_cast<int>(a.GetSPGroupCount()); ++s)
    {
        CSPGroup* x = a.GetSPGroupAt(s);
        CSPGroup* y = c.GetSPGroupAt(s);
        EXPECT_EQ(*x->GetName(), *y->GetName());
        EXPECT_EQ(x->GetSuperpositionRule(), y->GetSuperpositionRule());
        EXPECT_EQ(x->IsEditable(), y->IsEditable());
        for (int code = 0; code < 3; ++code)
            EXPECT_EQ(x->GetTypeFlag(code), y->GetTypeFlag(code));
        // LC group entries and SP group entries are compared separately, each with its factors and
        // the name of the group it holds.
        ASSERT_EQ(x->GetLCGEntryCount(), y->GetLCGEntryCount());
        for (int e = 0; e < x->GetLCGEntryCount(); ++e)
        {
            EXPECT_EQ(x->GetLCGEntry(e)->GetFactor1(), y->GetLCGEntry(e)->GetFactor1());
            EXPECT_EQ(x->GetLCGEntry(e)->GetFactor2(), y->GetLCGEntry(e)->GetFactor2());
            EXPECT_EQ(*x->GetLCGEntry(e)->GetLCGroup()->GetName(), *y->GetLCGEntry(e)->GetLCGroup()->GetName());
            // The entry must point at a group owned by the copy, not at one of the source's
            // groups.
            EXPECT_EQ(y->GetLCGEntryPtr(e)->GetLCGroupPtr()->GetSystemPtr(), &c);
        }
        ASSERT_EQ(x->GetSPGEntryCount(), y->GetSPGEntryCount());
        for (int e = 0; e < x->GetSPGEntryCount(); ++e)
        {
            EXPECT_EQ(x->GetSPGEntry(e)->GetFactor(), y->GetSPGEntry(e)->GetFactor());
            EXPECT_EQ(*x->GetSPGEntry(e)->GetSPGroup()->GetName(), *y->GetSPGEntry(e)->GetSPGroup()->GetName());
            EXPECT_EQ(y->GetSPGEntryPtr(e)->GetSPGroupPtr()->GetSystemPtr(), &c);
        }
        EXPECT_EQ(x->HasDin18800MProp(0), y->HasDin18800MProp(0));
    }
}
} // namespace

TEST_F(Everything, CopyEqualsTheSourceFieldByField)
{
    // The cast selects the constructor taking an IQSystem, which is the path under test.
    CSystem copy(static_cast<const IQSystem&>(sys));
    ExpectSameStructure(sys, copy);
    // The self-weight case is regenerated, not copied.
    EXPECT_EQ(copy.GetLCGroupAt(0)->GetLoadCasePtr(1)->GetGTrapezMLCount(), 2);
    // The self-weight case's member property is carried over even though its loads are rebuilt.
    EXPECT_DOUBLE_EQ(copy.GetLCGroupAt(0)->GetLoadCasePtr(1)->GetDin18800MPropObj(0)->GetGammaM(), 1.5);
}

TEST_F(Everything, UndoSnapshotRestoresAStructureWithAForwardReference)
{
    // The snapshot is taken first, then Later, a node and an option are changed, so only the
    // assignment can bring them back.
    CSystem snapshot(static_cast<const IQSystem&>(sys));
    sys.RemoveSPGroup(1);
    sys.RemoveNode(1);
    sys.GetCalcOptionsObj().SetStabilityMethod(0);
    // Assignment from the snapshot must restore the removed group and node as well as the option.
    sys = snapshot;
    // Comparing with a fresh copy of the snapshot checks that assignment gives the same result as
    // construction.
    CSystem reference(static_cast<const IQSystem&>(snapshot));
    ExpectSameStructure(reference, sys);

    // The restored structure propagates changes through the restored entries.
    CSPGroup* top = sys.GetSPGroupAt(0);
    const CVTimeStamp before = top->GetTimeStamp();
    // LC1 in G changes. G is held by Later and Later by Top, so Top's time stamp moves only if
    // both restored entries still link the groups.
    sys.GetLCGroupAt(0)->GetLoadCasePtr(0)->SetFactor(2.0);
    EXPECT_FALSE(before.IsEqual(top->GetTimeStamp()));
}

// Groups may share a name: the generator makes a variable "Wind" beside a
// permanent one, and the user may call two superposition groups alike. A
// copy names the group at the same position, not the first of the name.
TEST(CopyGroups, EntriesKeepTheirGroupsWhenNamesRepeat)
{
    CSystem sys;
    StructureBuilder b{sys};
    b.LCGroup("Wind", 0);
    // Same name but type 1 instead of 0, so only position tells the two apart.
    CLCGroup* variableWind = b.LCGroup("Wind", 1);
    b.SPGroup("Mine", 0)->AddLCGroup(1.35, 1.0, sys.GetLCGroupAt(0));
    CSPGroup* second = b.SPGroup("Mine", 1);
    second->AddLCGroup(1.5, 0.0, variableWind);
    CSPGroup* top = b.SPGroup("Top", 1);
    top->AddSPGroup(1.0, sys.GetSPGroupAt(0));
    top->AddSPGroup(0.8, second);

    const CSystem copy(static_cast<const IQSystem&>(sys));
    // The second Mine must hold the copy's variable Wind at index 1, not the first group named
    // Wind.
    EXPECT_EQ(copy.GetSPGroupAt(1)->GetLCGEntryPtr(0)->GetLCGroupPtr(), copy.GetLCGroupAt(1));
    // The type flags are checked as well: flag 1 set and flag 0 clear for a group holding the type
    // 1 Wind.
    EXPECT_TRUE(copy.GetSPGroupAt(1)->GetTypeFlag(1));
    EXPECT_FALSE(copy.GetSPGroupAt(1)->GetTypeFlag(0));
    const CSPGroup* copiedTop = copy.GetSPGroupAt(2);
    // Top's two entries go to the two Mine groups at their own positions.
    EXPECT_EQ(copiedTop->GetSPGEntryPtr(0)->GetSPGroupPtr(), copy.GetSPGroupAt(0));
    EXPECT_EQ(copiedTop->GetSPGEntryPtr(1)->GetSPGroupPtr(), copy.GetSPGroupAt(1));
    // The copied second Mine knows it is referenced, here by the copied Top.
    EXPECT_TRUE(copy.GetSPGroupAt(1)->IsReferenced());
}
