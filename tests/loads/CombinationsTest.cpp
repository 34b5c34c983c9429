/*
 * Tests how load case groups and superposition groups expand into combinations, each an ordered
 * list of load cases. It also tests how CountCombinations predicts the number of lists and of case
 * entries before anything is built. Load case groups expand by type and rule, and superposition
 * groups join the expansions of their entries. When a count goes past the bound, GetCombinations
 * refuses, leaves the caller's list as it was and tells the user through the scripted UI services
 * that the fixture holds.
 */
#include "ResourceSetScope.h"
#include "StructureFixture.h"

#include "loads/Combinations.h"
#include "platform/core/ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Combinations : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    // Receives the messages that the bound test reads back through GetMessages.
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};

    CLCGroup* Group(const char* name, int type, int rule, std::vector<const char*> cases)
    {
        CLCGroup* g = b.LCGroup(name, type);
        g->SetSuperpositionRule(rule);
        for (const char* c : cases)
            b.LoadCase(g, c);
        return g;
    }
};

// "(A,B)" per combination, in list order.
std::vector<std::string> Names(const CCombinationList& list)
{
    std::vector<std::string> out;
    POSITION p = list.GetHeadPosition();
    while (p)
    {
        const CCombination* c = list.GetNext(p);
        std::string s = "(";
        POSITION q = c->GetHeadPosition();
        while (q)
        {
            s += c->GetNext(q)->GetName().GetString();
            // GetNext has already moved q past the entry just read, so commas go only between
            // entries and an empty combination prints ().
            if (q)
                s += ",";
        }
        out.push_back(s + ")");
    }
    return out;
}

using Strings = std::vector<std::string>;
} // namespace

TEST_F(Combinations, LoadCaseGroupByTypeAndRule)
{
    struct Case
    {
        int type, rule;
        std::vector<const char*> cases;
        Strings expected;
    };
    // Type 1 with rule 0 gives every subset in binary counting order, with L1 as the lowest bit:
    // 2^3 = 8 lists holding 0+1+1+2+1+2+2+3 = 12 entries. Rule 2 and type 3 yield no lists, yet
    // GetCombinations still succeeds.
    const std::vector<Case> table = {
        {0, 0, {"G1", "G2"}, {"(G1,G2)"}},
        {0, 0, {}, {"()"}},
        {0, 1, {"G1", "G2"}, {"(G1)", "(G2)"}},
        {0, 1, {}, {}},
        {1, 0, {"L1", "L2", "L3"}, {"()", "(L1)", "(L2)", "(L1,L2)", "(L3)", "(L1,L3)", "(L2,L3)", "(L1,L2,L3)"}},
        {1, 0, {}, {"()"}},
        {2, 0, {"A1"}, {"()", "(A1)"}},
        {1, 1, {"Q1", "Q2"}, {"(Q1)", "(Q2)"}},
        {2, 1, {"A1", "A2"}, {"(A1)", "(A2)"}},
        {1, 2, {"Q1"}, {}},
        {3, 0, {"X1"}, {}},
    };
    for (const Case& c : table)
    {
        CLCGroup* g = Group("G", c.type, c.rule, c.cases);
        CCombinationListOwner list;
        EXPECT_TRUE(g->GetCombinations(list.Get()));
        EXPECT_EQ(Names(list.Get()), c.expected) << "type " << c.type << " rule " << c.rule;
        // The count comes from the group alone and must match what the built list holds.
        const CCombinationCount count = CountCombinations(*g);
        EXPECT_EQ(count.lists, list.Get().GetCount());
        EXPECT_EQ(count.entries, CountCombinations(list.Get()).entries);
    }
}

TEST_F(Combinations, AdditiveSuperpositionCombinesEveryEntryInOrder)
{
    CSPGroup* s = b.SPGroup("S", 0);
    s->AddLCGroup(1.35, 1.0, Group("G", 0, 0, {"G1"}));
    s->AddLCGroup(1.5, 0.0, Group("Q", 1, 0, {"Q1", "Q2"}));
    s->AddLCGroup(1.0, 0.0, Group("A", 2, 1, {"A1", "A2"}));

    CCombinationListOwner list;
    ASSERT_TRUE(s->GetCombinations(list.Get()));
    // 1 x 4 x 2 = 8 lists; earlier entries vary fastest, and each list keeps the groups in entry
    // order.
    EXPECT_EQ(Names(list.Get()), (Strings{"(G1,A1)", "(G1,Q1,A1)", "(G1,Q2,A1)", "(G1,Q1,Q2,A1)", "(G1,A2)",
                                          "(G1,Q1,A2)", "(G1,Q2,A2)", "(G1,Q1,Q2,A2)"}));
}

TEST_F(Combinations, SuperpositionCases)
{
    // Additive: excluding first, then additive variable; two excluding ones.
    CLCGroup* a = Group("A", 2, 1, {"A1", "A2"});
    CLCGroup* q = Group("Q", 1, 0, {"Q"});
    CLCGroup* w = Group("W", 1, 1, {"W1", "W2"});
    CLCGroup* g = Group("G", 0, 0, {"G1"});

    // In AQ, A's two cases vary fastest, then Q's subsets with the empty one first: 2 x 2 = 4.
    CSPGroup* aq = b.SPGroup("AQ", 0);
    aq->AddLCGroup(1.0, 0.0, a);
    aq->AddLCGroup(1.0, 0.0, q);
    CSPGroup* aw = b.SPGroup("AW", 0);
    aw->AddLCGroup(1.0, 0.0, a);
    aw->AddLCGroup(1.0, 0.0, w);
    // AG uses rule 1, so the alternatives of its entries follow one another instead of
    // multiplying: 2 + 1 = 3.
    CSPGroup* ag = b.SPGroup("AG", 1);
    ag->AddLCGroup(1.0, 0.0, a);
    ag->AddLCGroup(1.0, 1.0, g);
    // The same group entered twice repeats its case within one list.
    CSPGroup* twice = b.SPGroup("GG", 0);
    twice->AddLCGroup(1.0, 1.0, g);
    twice->AddLCGroup(-2.0, 0.0, g); // factors play no part
    // Rule 2 gives no combinations even with an entry.
    CSPGroup* none = b.SPGroup("EQ", 2);
    none->AddLCGroup(1.0, 1.0, g);

    const std::vector<std::pair<CSPGroup*, Strings>> table = {
        {aq, {"(A1)", "(A2)", "(A1,Q)", "(A2,Q)"}},
        {aw, {"(A1,W1)", "(A2,W1)", "(A1,W2)", "(A2,W2)"}},
        {ag, {"(A1)", "(A2)", "(G1)"}},
        {twice, {"(G1,G1)"}},
        {none, {}},
    };
    for (const auto& [group, expected] : table)
    {
        CCombinationListOwner list;
        EXPECT_TRUE(group->GetCombinations(list.Get()));
        EXPECT_EQ(Names(list.Get()), expected) << group->GetName()->GetString();
        EXPECT_EQ(CountCombinations(*group).lists, list.Get().GetCount());
    }
}

TEST_F(Combinations, NestedAdditiveGroupBelowExcludingOneAddsItsOwnAlternatives)
{
    CSPGroup* nested = b.SPGroup("N", 0);
    nested->AddLCGroup(1.0, 1.0, Group("G", 0, 0, {"G1"}));
    nested->AddLCGroup(1.0, 0.0, Group("Q", 1, 1, {"Q1", "Q2"}));
    // T lists A's alternatives, then N's own, which are G1 with each of Q1 and Q2: 4 lists and 1 +
    // 1 + 2 + 2 = 6 entries.
    CSPGroup* top = b.SPGroup("T", 1);
    top->AddLCGroup(1.0, 0.0, Group("A", 2, 1, {"A1", "A2"}));
    top->AddSPGroup(1.0, nested);

    CCombinationListOwner list;
    ASSERT_TRUE(top->GetCombinations(list.Get()));
    EXPECT_EQ(Names(list.Get()), (Strings{"(A1)", "(A2)", "(G1,Q1)", "(G1,Q2)"}));
    EXPECT_EQ(CountCombinations(*top).lists, 4.0);
    EXPECT_EQ(CountCombinations(*top).entries, 6.0);
}

TEST_F(Combinations, AdditiveGroupCombinesWithWhatTheCallersListHolds)
{
    CSPGroup* s = b.SPGroup("S", 0);
    s->AddLCGroup(1.0, 0.0, Group("W", 1, 1, {"W1", "W2"}));
    CLCGroup* g = Group("G", 0, 1, {"G1", "G2"});

    // The list starts as (G1) and (G2). The additive group multiplies it by its W alternatives
    // rather than appending, and the count, given the starting count, predicts 2 x 2 = 4.
    CCombinationListOwner list;
    ASSERT_TRUE(g->GetCombinations(list.Get()));
    EXPECT_EQ(CountCombinations(*s, CountCombinations(list.Get())).lists, 4.0);
    ASSERT_TRUE(s->GetCombinations(list.Get()));
    EXPECT_EQ(Names(list.Get()), (Strings{"(G1,W1)", "(G2,W1)", "(G1,W2)", "(G2,W2)"}));
}

TEST_F(Combinations, BeyondTheBoundNothingIsBuiltAndTheUserIsTold)
{
    CResourceSetScope english(RESOURCE_SET_ENGLISH);
    std::vector<const char*> sixteen(16, "L"), seventeen(17, "L"), thirtyOne(31, "L");
    CLCGroup* atBound = Group("B16", 1, 0, sixteen);
    CLCGroup* above = Group("B17", 1, 0, seventeen);
    CLCGroup* far = Group("B31", 2, 0, thirtyOne);

    CCombinationListOwner list;
    // Sixteen cases in a type 1 group give 2^16 = 65536 lists, which is still within the bound and
    // sends no message.
    EXPECT_TRUE(atBound->GetCombinations(list.Get()));
    EXPECT_EQ(list.Get().GetCount(), 65536);
    EXPECT_TRUE(ui.GetMessages().empty());
    DeleteCombinations(list.Get());

    CCombinationListOwner keep;
    ASSERT_TRUE(Group("G", 0, 1, {"G1"})->GetCombinations(keep.Get()));
    // Seventeen cases would give 131072 lists. Each refusal returns false, leaves keep as it was
    // and adds one message.
    for (CLCGroup* g : {above, far})
    {
        EXPECT_FALSE(g->GetCombinations(keep.Get()));
        EXPECT_EQ(Names(keep.Get()), (Strings{"(G1)"}));
    }
    ASSERT_EQ(ui.GetMessages().size(), 2u);
    EXPECT_EQ(ui.GetMessages()[0].text, CString("Too many load cases"));

    // Products across additive entries are counted before anything is built:
    // 2^9 x 2^9 combinations.
    CSPGroup* product = b.SPGroup("P", 0);
    product->AddLCGroup(1.0, 0.0, Group("Q9a", 1, 0, std::vector<const char*>(9, "Q")));
    product->AddLCGroup(1.0, 0.0, Group("Q9b", 1, 0, std::vector<const char*>(9, "Q")));
    EXPECT_EQ(CountCombinations(*product).lists, 262144.0);
    CCombinationListOwner none;
    EXPECT_FALSE(product->GetCombinations(none.Get()));
    EXPECT_TRUE(none.Get().IsEmpty());

    // A single permanent group with many load cases is bounded by the load
    // cases referenced, not the number of lists.
    CCombinationCount huge{1.0, kMaxCombinationEntries + 1.0};
    EXPECT_FALSE(IsWithinCombinationBounds(huge));
    EXPECT_FALSE(IsWithinCombinationBounds(CountCombinations(*Group("X", 1, 0, std::vector<const char*>(2000, "Q")))));
}
