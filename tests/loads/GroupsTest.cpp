#include "StructureFixture.h"

#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"

#include <gtest/gtest.h>

namespace
{
struct Groups : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CLCGroup* permanent = b.LCGroup("G", 0);
    CLCGroup* variable = b.LCGroup("Q", 1);
    CLCGroup* accidental = b.LCGroup("A", 2);
};

bool Same(const CVTimeStamp& a, const CVTimeStamp& b)
{
    return a.IsEqual(b);
}
} // namespace

TEST_F(Groups, NestedCycleIsRefusedAndLeavesGroupsUnchanged)
{
    CSPGroup* a = b.SPGroup("A");
    CSPGroup* bgrp = b.SPGroup("B");
    CSPGroup* c = b.SPGroup("C");
    a->AddSPGroup(1.0, bgrp);
    bgrp->AddSPGroup(1.0, c);

    EXPECT_THROW(a->AddSPGroup(1.0, a), CInvalidArgException);
    EXPECT_THROW(c->AddSPGroup(1.0, a), CInvalidArgException);
    EXPECT_THROW(c->AddSPGEntry(new CSPGEntry(c, 1.0, a)), CInvalidArgException);
    EXPECT_EQ(c->GetSPGEntryCount(), 0);
    EXPECT_EQ(a->IsReferenced(), false); // the refused entry took back its reference

    // Redirecting an existing entry so that it closes a cycle is refused too.
    c->AddSPGroup(1.0, b.SPGroup("D"));
    EXPECT_THROW(c->GetSPGEntryPtr(0)->SetSPGroup(a), CInvalidArgException);
    EXPECT_EQ(*c->GetSPGEntryPtr(0)->GetSPGroupPtr()->GetName(), CString("D"));

    // A diamond is no cycle.
    CSPGroup* top = b.SPGroup("Top");
    top->AddSPGroup(1.0, a);
    EXPECT_NO_THROW(top->AddSPGroup(1.0, bgrp));
}

TEST_F(Groups, ChangeOfALoadCaseOutdatesGroupAndEveryGroupAbove)
{
    CLoadCase* lc = b.LoadCase(variable, "LC1");
    CSPGroup* inner = b.SPGroup("B");
    CSPGroup* outer = b.SPGroup("A");
    inner->AddLCGroup(1.5, 0.0, variable);
    outer->AddSPGroup(1.0, inner);

    const CVTimeStamp l = variable->GetTimeStamp(), i = inner->GetTimeStamp(), o = outer->GetTimeStamp();
    lc->SetFactor(1.2);
    EXPECT_FALSE(Same(l, variable->GetTimeStamp()));
    EXPECT_FALSE(Same(i, inner->GetTimeStamp()));
    EXPECT_FALSE(Same(o, outer->GetTimeStamp()));

    // Unchanged entry factors outdate nothing; changed ones outdate upwards.
    const CVTimeStamp i2 = inner->GetTimeStamp(), o2 = outer->GetTimeStamp();
    inner->GetLCGEntryPtr(0)->SetFactor1(1.5);
    outer->GetSPGEntryPtr(0)->SetFactor(1.0);
    EXPECT_TRUE(Same(i2, inner->GetTimeStamp()));
    EXPECT_TRUE(Same(o2, outer->GetTimeStamp()));
    inner->GetLCGEntryPtr(0)->SetFactor2(1.0);
    EXPECT_FALSE(Same(o2, outer->GetTimeStamp()));

    // psi0 set to its own value still outdates; a new name does not.
    const CVTimeStamp o3 = outer->GetTimeStamp();
    variable->SetName("Q2");
    EXPECT_TRUE(Same(o3, outer->GetTimeStamp()));
    variable->SetPsi0(variable->GetPsi0());
    EXPECT_FALSE(Same(o3, outer->GetTimeStamp()));
}

TEST_F(Groups, TypeFlagsFollowEntryOperationsOnly)
{
    CSPGroup* nested = b.SPGroup("N");
    CSPGroup* top = b.SPGroup("T");
    for (int code = 0; code < 4; ++code)
        EXPECT_FALSE(top->GetTypeFlag(code));

    nested->AddLCGroup(1.35, 1.0, permanent);
    nested->AddLCGroup(1.0, 1.0, accidental);
    top->AddSPGroup(1.0, nested);
    EXPECT_TRUE(top->GetTypeFlag(0));
    EXPECT_FALSE(top->GetTypeFlag(1));
    EXPECT_TRUE(top->GetTypeFlag(2));
    EXPECT_FALSE(top->GetTypeFlag(3));

    CSPGroup* direct = b.SPGroup("D");
    direct->AddLCGroup(1.5, 0.0, variable);
    EXPECT_TRUE(direct->GetTypeFlag(1));
    variable->SetType(0);
    EXPECT_TRUE(direct->GetTypeFlag(1)); // kept until the next entry operation
    EXPECT_FALSE(direct->GetTypeFlag(0));
    direct->RemoveLCGEntry(0);
    EXPECT_FALSE(direct->GetTypeFlag(1));
}

TEST_F(Groups, TwoEntriesForOneGroupAreTwoReferences)
{
    CSPGroup* sp = b.SPGroup("S");
    sp->AddLCGroup(1.0, 1.0, variable);
    sp->AddLCGroup(1.5, 0.0, variable);
    EXPECT_TRUE(variable->IsReferenced());
    sp->RemoveLCGEntry(0);
    EXPECT_TRUE(variable->IsReferenced());
    const CVTimeStamp s = sp->GetTimeStamp();
    variable->SetPsi1(0.2);
    EXPECT_FALSE(Same(s, sp->GetTimeStamp()));
    sp->RemoveLCGEntry(0);
    EXPECT_FALSE(variable->IsReferenced());
    EXPECT_THROW(sp->RemoveLCGEntry(0), CInvalidArgException);
}

TEST_F(Groups, MemberBookkeepingOfDesignInput)
{
    CNode* n0 = b.Node("1", 0, 0);
    CNode* n1 = b.Node("2", 1, 0);
    CCrossSection* s = b.Section();
    CMaterial* m = b.Material();
    CSPGroup* sp = b.SPGroup("S");
    CLCGroup* g = b.LCGroup("New");
    for (int i = 0; i < 3; ++i)
        b.Member("m", n0, n1, s, s, m);
    EXPECT_FALSE(g->HasDin18800MProp(2));
    EXPECT_THROW(g->HasDin18800MProp(3), CInvalidArgException);
    g->EnsureDin18800MProp(1)->SetGammaM(1.23);
    g->EnsureDin18800MProp(2)->SetGammaM(4.56);
    sp->EnsureDin18800MProp(2)->SetGammaM(7.89);

    sys.RemoveMember(0);
    EXPECT_THROW(g->HasDin18800MProp(2), CInvalidArgException);
    EXPECT_DOUBLE_EQ(g->GetDin18800MPropObj(0)->GetGammaM(), 1.23);
    EXPECT_DOUBLE_EQ(g->GetDin18800MPropObj(1)->GetGammaM(), 4.56);
    EXPECT_DOUBLE_EQ(sp->GetDin18800MPropObj(1)->GetGammaM(), 7.89);

    // A change of the group flags its input for re-derivation.
    g->GetDin18800MPropObj(0)->SetModified(false);
    g->SetKLED(2);
    EXPECT_TRUE(g->GetDin18800MPropObj(0)->IsModified());
}
