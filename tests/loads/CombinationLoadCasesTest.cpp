/*
 * Tests how MakeCombinationLoadCases turns a combination list into a new load case group in the
 * system. It makes one numbered load case per non-empty combination, and each made case holds
 * copies of its source cases' node loads. The fixture gives each source case a distinct
 * power-of-two force, so SumFz on a made case tells which sources it joined.
 */
#include "StructureFixture.h"

#include "loads/CombinationLoadCases.h"
#include "loads/ConNL.h"
#include "loads/IQLoads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct CombinationCases : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CNode* node = b.Node("N", 0.0, 0.0);
    // Shared across Group calls, so forces follow call order: in the fifteen-case test A gets 1
    // and 2, and B gets 4 and 8.
    double nextForce = 1.0;

    // Each load case carries one node load of its own power of two, so the
    // sum of a combined case tells which cases it holds.
    CLCGroup* Group(const char* name, int type, int rule, std::vector<const char*> cases)
    {
        CLCGroup* g = b.LCGroup(name, type);
        g->SetSuperpositionRule(rule);
        for (const char* c : cases)
        {
            CLoadCase* lc = b.LoadCase(g, c);
            lc->AddConNL(new CConNL(lc, 0, "", node, 0.0, nextForce, 0.0));
            nextForce *= 2;
        }
        return g;
    }

    std::vector<std::string> CaseNames(const CLCGroup* g) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < g->GetLoadCaseCount(); ++i)
            out.push_back(g->GetLoadCasePtr(i)->GetName().GetString());
        return out;
    }

    static double SumFz(const CLoadCase* lc)
    {
        double sum = 0.0;
        for (int i = 0; i < lc->GetConNLCount(); ++i)
            sum += lc->GetConNL(i)->GetFz();
        return sum;
    }
};
} // namespace

TEST_F(CombinationCases, PermanentWithExcludingVariableGivesOneCasePerAlternative)
{
    CSPGroup* s = b.SPGroup("S", 0);
    s->AddLCGroup(1.35, 1.0, Group("P", 0, 0, {"P"}));
    s->AddLCGroup(1.5, 0.0, Group("W", 1, 1, {"W1", "W2", "W3"}));

    CCombinationListOwner list;
    ASSERT_TRUE(s->GetCombinations(list.Get()));
    CLCGroup* made = MakeCombinationLoadCases(sys, list.Get(), CombinationGroupName(*s->GetName()));

    // Type 0 with rule 1 is the pair that gives one combination per load case in the combination
    // tests.
    EXPECT_EQ(*made->GetName(), CString("Alle Kombinationen von S"));
    EXPECT_EQ(made->GetType(), 0);
    EXPECT_EQ(made->GetSuperpositionRule(), 1);
    EXPECT_EQ(CaseNames(made), (std::vector<std::string>{"1, P+W1", "2, P+W2", "3, P+W3"}));
    // Unscaled: P (1) + W1 (2), P + W2 (4), P + W3 (8).
    EXPECT_EQ(SumFz(made->GetLoadCasePtr(0)), 3.0);
    EXPECT_EQ(SumFz(made->GetLoadCasePtr(2)), 9.0);
    // Two node loads, one per source case, rather than one summed load.
    EXPECT_EQ(made->GetLoadCasePtr(1)->GetConNLCount(), 2);
}

TEST_F(CombinationCases, TwoVariableAdditiveGroupsGiveFifteenCases)
{
    CSPGroup* s = b.SPGroup("S", 0);
    // Each group yields all four subsets of its cases, empty included: 4 x 4 = 16, and dropping
    // the all-empty one leaves 15.
    s->AddLCGroup(1.0, 0.0, Group("A", 1, 0, {"A1", "A2"}));
    s->AddLCGroup(1.0, 0.0, Group("B", 1, 0, {"B1", "B2"}));

    CCombinationListOwner list;
    ASSERT_TRUE(s->GetCombinations(list.Get()));
    const CLCGroup* made = MakeCombinationLoadCases(sys, list.Get(), "X");
    const std::vector<std::string> names = CaseNames(made);
    ASSERT_EQ(names.size(), 15u);
    // A varies fastest, so B1 first shows up fourth, paired with the empty choice from A.
    EXPECT_EQ(names[0], "1, A1");
    EXPECT_EQ(names[1], "2, A2");
    EXPECT_EQ(names[2], "3, A1+A2");
    EXPECT_EQ(names[3], "4, B1");
    EXPECT_EQ(names[14], "15, A1+A2+B1+B2");
    EXPECT_EQ(SumFz(made->GetLoadCasePtr(14)), 15.0);
}

TEST_F(CombinationCases, NamesAreUniqueAmongGroupsAndCommaPlusIsReplacedEverywhere)
{
    // The case name holds ,+ which the made name turns into a comma and a space.
    CLCGroup* g = Group("G", 0, 1, {"a,+b"});
    b.SPGroup("Alle Kombinationen von G");
    EXPECT_EQ(UniqueGroupName(sys, CombinationGroupName("G")), CString("Alle Kombinationen von G (2)"));
    // LC group names count as taken as well as SP group names, so the suffix moves on to (3).
    b.LCGroup("Alle Kombinationen von G (2)");
    EXPECT_EQ(UniqueGroupName(sys, CombinationGroupName("G")), CString("Alle Kombinationen von G (3)"));
    EXPECT_EQ(UniqueGroupName(sys, "free"), CString("free"));

    CCombinationListOwner list;
    ASSERT_TRUE(g->GetCombinations(list.Get()));
    const CLCGroup* made = MakeCombinationLoadCases(sys, list.Get(), "Y");
    EXPECT_EQ(CaseNames(made), (std::vector<std::string>{"1, a, b"}));
}

TEST_F(CombinationCases, OnlyEmptyCombinationsGiveAnEmptyGroup)
{
    CLCGroup* empty = Group("Q", 1, 0, {});
    CCombinationListOwner list;
    ASSERT_TRUE(empty->GetCombinations(list.Get()));
    ASSERT_EQ(list.Get().GetCount(), 1);
    const CLCGroup* made = MakeCombinationLoadCases(sys, list.Get(), "Z");
    // No case is made, yet the group is still added: Q plus the made group gives 2.
    EXPECT_EQ(made->GetLoadCaseCount(), 0);
    EXPECT_EQ(sys.GetLCGroupCount(), 2u);
}
