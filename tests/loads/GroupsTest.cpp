#include "StructureFixture.h"

#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

// Forty levels, each group nesting the one below it twice: 2^40 paths from
// the top to the bottom. Checking an entry, refusing a cycle and outdating
// the groups above a change must each visit a group once, not once a path.
TEST_F(Groups, DeepNestingOfEachGroupTwiceIsCheckedAndOutdatedGroupByGroup)
{
    constexpr int kDepth = 40;
    std::vector<CSPGroup*> level{b.SPGroup("L0")};
    for (int k = 1; k <= kDepth; ++k)
    {
        CSPGroup* group = b.SPGroup(("L" + std::to_string(k)).c_str());
        group->AddSPGroup(1.0, level.back());
        group->AddSPGroup(1.5, level.back());
        level.push_back(group);
    }
    CSPGroup* top = level.back();
    CSPGroup* other = b.SPGroup("Other");

    // Nesting a group that is already below is no cycle; nothing below
    // reaches the top.
    EXPECT_FALSE(top->WouldCloseCycle(level[0]));
    EXPECT_FALSE(top->WouldCloseCycle(level[kDepth - 1]));
    EXPECT_FALSE(top->WouldCloseCycle(other));
    EXPECT_NO_THROW(top->AddSPGroup(1.0, level[kDepth - 1]));
    EXPECT_EQ(top->GetSPGEntryCount(), 3);
    // Any group below naming one above it closes a cycle and is refused.
    EXPECT_TRUE(level[0]->WouldCloseCycle(top));
    EXPECT_TRUE(level[20]->WouldCloseCycle(level[21]));
    EXPECT_THROW(level[0]->AddSPGroup(1.0, top), CInvalidArgException);
    EXPECT_THROW(level[kDepth / 2]->GetSPGEntryPtr(0)->SetSPGroup(top), CInvalidArgException);
    EXPECT_EQ(level[0]->GetSPGEntryCount(), 0);

    // A change at the bottom outdates every level above it.
    std::vector<CVTimeStamp> before;
    for (CSPGroup* g : level)
        before.push_back(g->GetTimeStamp());
    const CVTimeStamp untouched = other->GetTimeStamp();
    level[0]->AddLCGroup(1.0, 0.0, variable);
    for (int k = 0; k <= kDepth; ++k)
        EXPECT_FALSE(Same(before[static_cast<size_t>(k)], level[static_cast<size_t>(k)]->GetTimeStamp())) << k;
    // Each level renewed after the one it nests.
    for (int k = 1; k <= kDepth; ++k)
        EXPECT_GT(level[static_cast<size_t>(k)]->GetTimeStamp().GetNumber(),
                  level[static_cast<size_t>(k - 1)]->GetTimeStamp().GetNumber())
            << k;
    EXPECT_TRUE(Same(untouched, other->GetTimeStamp()));
}

// Entries added all at once, as a reader adds them: the nesting is checked
// as a whole. Entries free of cycles are appended after those a group holds,
// in order; the contains flags follow; each group holding a new entry, and
// each group above one, is renewed once, after the groups it nests; the
// others keep their stamps. A cycle adds nothing and names the first entry
// that closes one with the entries before it, as adding them one by one
// would have refused it.
TEST_F(Groups, EntriesAddedAtOnceAreCheckedAsAWholeAndRenewEachGroupOnce)
{
    CSPGroup* s0 = b.SPGroup("S0");
    CSPGroup* s1 = b.SPGroup("S1");
    CSPGroup* s2 = b.SPGroup("S2");
    CSPGroup* s3 = b.SPGroup("S3");
    CSPGroup* above = b.SPGroup("Above");
    CSPGroup* aside = b.SPGroup("Aside");
    s0->AddLCGroup(1.0, 1.0, permanent);
    s2->AddLCGroup(1.0, 0.0, variable);
    above->AddSPGroup(1.0, s3); // held before: S3 gets new entries below it
    const std::vector<CSPGroup*> all{s0, s1, s2, s3, above, aside};
    const auto entryCounts = [&] {
        std::vector<int> counts;
        for (const CSPGroup* g : all)
            counts.push_back(g->GetSPGEntryCount());
        return counts;
    };

    struct Case
    {
        const char* what;
        std::vector<SNewSPGEntry> entries;
        int refused; // -1: added
    };
    const std::vector<Case> refusals{
        {"a group naming itself", {{s1, 1.0, s0}, {s2, 1.0, s2}}, 1},
        {"a cycle of two", {{s1, 1.0, s0}, {s0, 1.0, s1}, {s2, 1.0, s1}}, 1},
        // The walk meets the cycle S0-S3-Above first, but S1-S2 closes first.
        {"the first of two cycles",
         {{s3, 1.0, s0}, {s1, 1.0, s2}, {s2, 1.0, s1}, {s0, 1.0, above}},
         2},
        {"a cycle through a held entry", {{s2, 1.0, s1}, {s3, 1.0, s2}, {s1, 1.0, above}}, 2},
    };
    for (const Case& c : refusals)
    {
        const std::vector<int> before = entryCounts();
        EXPECT_EQ(CSPGroup::AddSPGEntriesAtOnce(sys, c.entries), c.refused) << c.what;
        EXPECT_EQ(entryCounts(), before) << c.what;
        EXPECT_FALSE(s1->IsReferenced()) << c.what; // no entry stayed registered
    }

    std::vector<CVTimeStamp> stamps;
    for (const CSPGroup* g : all)
        stamps.push_back(g->GetTimeStamp());
    // S3 nests S1 and S2, S1 nests S0 twice; Above held S3 already.
    const CVTimeStamp first;
    ASSERT_EQ(CSPGroup::AddSPGEntriesAtOnce(sys, {{s3, 0.5, s1}, {s1, 1.0, s0}, {s3, 2.0, s2}, {s1, 1.5, s0}}),
              -1);
    const CVTimeStamp last;
    ASSERT_EQ(entryCounts(), (std::vector<int>{0, 2, 0, 2, 1, 0}));
    const auto entry = [](const CSPGroup* g, int i) {
        return std::pair(g->GetSPGEntryPtr(i)->GetSPGroupPtr(), g->GetSPGEntryPtr(i)->GetFactor());
    };
    EXPECT_EQ(entry(s3, 0), std::pair(s1, 0.5));
    EXPECT_EQ(entry(s3, 1), std::pair(s2, 2.0));
    EXPECT_EQ(entry(s1, 0), std::pair(s0, 1.0));
    EXPECT_EQ(entry(s1, 1), std::pair(s0, 1.5));
    EXPECT_TRUE(s1->GetTypeFlag(0));
    EXPECT_FALSE(s1->GetTypeFlag(1));
    for (const CSPGroup* g : {s3, above})
        EXPECT_TRUE(g->GetTypeFlag(0) && g->GetTypeFlag(1) && !g->GetTypeFlag(2)) << *g->GetName();
    // S1, S3 and Above renewed once each, in that order; nothing else.
    EXPECT_EQ(s1->GetTimeStamp().GetNumber(), first.GetNumber() + 1);
    EXPECT_EQ(s3->GetTimeStamp().GetNumber(), first.GetNumber() + 2);
    EXPECT_EQ(above->GetTimeStamp().GetNumber(), first.GetNumber() + 3);
    EXPECT_EQ(last.GetNumber(), first.GetNumber() + 4);
    for (size_t i : {0u, 2u, 5u})
        EXPECT_TRUE(Same(stamps[i], all[i]->GetTimeStamp())) << i;
    // A change below reaches the groups above through the new entries.
    s0->AddLCGroup(1.0, 0.0, accidental);
    EXPECT_GT(above->GetTimeStamp().GetNumber(), last.GetNumber());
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

namespace
{
// The contains flags as a walk over every entry gives them now: the kinds of
// the load-case groups and the stored flags of the nested groups.
std::array<bool, 3> WalkedFlags(const CSPGroup& group)
{
    std::array<bool, 3> flags{};
    for (int e = 0; e < group.GetLCGEntryCount(); ++e)
        if (const CLCGroup* g = group.GetLCGEntryPtr(e)->GetLCGroupPtr(); g && g->GetType() >= 0 && g->GetType() < 3)
            flags[static_cast<size_t>(g->GetType())] = true;
    for (int e = 0; e < group.GetSPGEntryCount(); ++e)
        if (const CSPGroup* g = group.GetSPGEntryPtr(e)->GetSPGroupPtr())
            for (int code = 0; code < 3; ++code)
                flags[static_cast<size_t>(code)] = flags[static_cast<size_t>(code)] || g->GetTypeFlag(code);
    return flags;
}

std::array<bool, 3> StoredFlags(const CSPGroup& group)
{
    return {group.GetTypeFlag(0), group.GetTypeFlag(1), group.GetTypeFlag(2)};
}
} // namespace

// Random sequences of entry operations, changes of kind and redirected
// entries: after each entry operation the group's flags are those a walk over
// all its entries gives, and no other group's flags have moved.
TEST_F(Groups, FlagsAfterEveryEntryOperationAreThoseOfAWalkOverTheEntries)
{
    std::mt19937 random(20240614u);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<CLCGroup*> lc{permanent, variable, accidental, b.LCGroup("V2", 1), b.LCGroup("X", 3)};
    std::vector<CSPGroup*> sp;
    for (int i = 0; i < 8; ++i)
        sp.push_back(b.SPGroup(("S" + std::to_string(i)).c_str(), i % 2));

    for (int step = 0; step < 4000; ++step)
    {
        CSPGroup* group = sp[static_cast<size_t>(pick(8))];
        std::vector<std::array<bool, 3>> before;
        for (CSPGroup* g : sp)
            before.push_back(StoredFlags(*g));
        bool entryOperation = true;
        switch (pick(7))
        {
        case 0:
        case 1:
            group->AddLCGroup(1.0, 0.0, lc[static_cast<size_t>(pick(5))]);
            break;
        case 2:
        {
            CSPGroup* nested = sp[static_cast<size_t>(pick(8))];
            if (group->WouldCloseCycle(nested))
                continue;
            group->AddSPGroup(1.0, nested);
            break;
        }
        case 3:
            if (group->GetLCGEntryCount() == 0)
                continue;
            group->RemoveLCGEntry(pick(group->GetLCGEntryCount()));
            break;
        case 4:
            if (group->GetSPGEntryCount() == 0)
                continue;
            group->RemoveSPGEntry(pick(group->GetSPGEntryCount()));
            break;
        case 5:
            lc[static_cast<size_t>(pick(4))]->SetType(pick(4));
            entryOperation = false;
            break;
        default:
            entryOperation = false;
            if (pick(2) == 0 && group->GetLCGEntryCount() > 0)
                group->GetLCGEntryPtr(pick(group->GetLCGEntryCount()))->SetLCGroup(lc[static_cast<size_t>(pick(5))]);
            else if (group->GetSPGEntryCount() > 0)
            {
                CSPGroup* nested = sp[static_cast<size_t>(pick(8))];
                if (!group->WouldCloseCycle(nested))
                    group->GetSPGEntryPtr(pick(group->GetSPGEntryCount()))->SetSPGroup(nested);
            }
            break;
        }
        for (size_t i = 0; i < sp.size(); ++i)
        {
            if (entryOperation && sp[i] == group)
                ASSERT_EQ(StoredFlags(*group), WalkedFlags(*group)) << "step " << step;
            else
                ASSERT_EQ(StoredFlags(*sp[i]), before[i]) << "step " << step << ", group " << i;
        }
    }
}
