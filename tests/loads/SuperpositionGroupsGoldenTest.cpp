// Whole states of the superposition groups through a sequence a user can
// reach: groups of one's own with nesting, shared names and design choices;
// a change of a load-case group's kind and the next entry operation; the
// removal of a group named by groups on both sides of it; the Eurocode
// generation over all of it and the other generators after it. The text of
// every state (GroupDump.h) is compared with the golden file, so that any
// change in the groups made, their order, names, factors, contains flags,
// the propagation of changes or the design choices shows up.
//
// TRABECON_WRITE_GOLDEN=<file> writes the text this build produces.

#include "GroupDump.h"
#include "ResourceSetScope.h"
#include "StructureFixture.h"

#include "loads/LoadCaseGroupGeneration.h"
#include "platform/core/ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace
{
std::string ReadGolden(const char* name)
{
    std::ifstream in(std::string(TRABECON_SOURCE_DIR) + "/tests/loads/golden/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CGeneratorGroupEntry Entry(const char* name, int rule, double psi0, double psi1, double psi2, int kled)
{
    return {name, rule, psi0, psi1, psi2, kled};
}

struct GroupStates : ::testing::Test
{
    CResourceSetScope english{RESOURCE_SET_ENGLISH};
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CSystem sys;
    StructureBuilder b{sys};
    std::string text;

    void State(const char* title)
    {
        text += std::string("== ") + title + "\n" + DumpGroups(sys);
        // A copy of the structure (the undo step's snapshot) recomputes the
        // contains flags, so it shows flags that waited for an entry operation.
        const CSystem copy(static_cast<const IQSystem&>(sys));
        if (DumpGroups(copy) != DumpGroups(sys))
            text += "-- its copy\n" + DumpGroups(copy);
    }
};
} // namespace

TEST_F(GroupStates, UserGroupsRemovalAndEveryGeneratorMatchTheGoldenText)
{
    CLCGroup* g1 = b.LCGroup("G1", 0);
    CLCGroup* wind = b.LCGroup("Wind", 1);
    b.LCGroup("Snow", 0); // the generator's "Snow" is variable: a second group
    CLCGroup* a1 = b.LCGroup("A1", 2);

    CSPGroup* mine = b.SPGroup("Mine", 0);
    CSPGroup* mine2 = b.SPGroup("Mine", 1);
    CSPGroup* inner = b.SPGroup("Inner", 0);
    CSPGroup* top = b.SPGroup("Top", 1);
    mine->AddLCGroup(1.35, 1.0, g1);
    mine->AddSPGroup(1.0, inner); // still empty: Mine does not learn its flags
    mine2->AddLCGroup(1.5, 0.0, wind);
    inner->AddLCGroup(1.0, 0.0, a1);
    inner->AddLCGroup(0.5, 0.0, wind);
    top->AddSPGroup(1.0, mine);
    top->AddSPGroup(1.0, mine2);
    top->AddSPGroup(1.0, inner);
    top->AddSPGroup(0.7, inner);
    sys.SetULSTotalSPG(3);
    sys.SetULSEC5TotalSPG(17);
    sys.SetSLSCharacteristicSPG(1);
    sys.SetSLSFrequentSPG(2);
    State("groups of one's own");
    text += TouchedBy(sys, [&] { wind->SetPsi0(0.6); });
    text += TouchedBy(sys, [&] { a1->SetPsi0(0.6); });

    // A new kind counts from the next entry operation on.
    wind->SetType(0);
    State("Wind made permanent");
    mine2->AddLCGroup(1.0, 0.0, a1);
    State("an entry added to the second Mine");
    mine2->RemoveLCGEntry(1);
    State("and removed again");

    // Inner is named by Mine before it and twice by Top after it.
    sys.RemoveSPGroup(2);
    State("Inner removed");
    text += TouchedBy(sys, [&] { g1->SetPsi0(0.9); });

    // An outer group and the group it nests both name the group removed:
    // the outer one is recomputed first, while the nested one still holds
    // its flags.
    CLCGroup* q = b.LCGroup("Q", 1);
    CSPGroup* outer = b.SPGroup("Outer", 0);
    CSPGroup* nested = b.SPGroup("Nested", 0);
    CSPGroup* removed = b.SPGroup("Removed", 0);
    removed->AddLCGroup(1.0, 0.0, q);
    nested->AddSPGroup(1.0, removed);
    outer->AddSPGroup(1.0, nested);
    outer->AddSPGroup(2.0, removed);
    State("outer and nested");
    sys.RemoveSPGroup(static_cast<int>(sys.GetSPGroupCount()) - 1);
    State("the group both name removed");

    CSuperpositionInput eurocode{{Entry("G1", 0, 1, 1, 1, 0), Entry("G2", 0, 1, 1, 1, 0)},
                                 {Entry("Wind", 1, 0.6, 0.2, 0.0, 5), Entry("Snow", 0, 0.5, 0.2, 0.0, 3),
                                  Entry("Q", 0, 0.7, 0.5, 0.3, 2), Entry("Q4", 0, 1.0, 0.9, 0.8, 1)},
                                 {Entry("A1", 1, 1, 1, 1, 4), Entry("Impact", 1, 1, 1, 1, 4)},
                                 9};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, eurocode));
    State("Eurocode");
    text += TouchedBy(sys, [&] { g1->SetPsi0(0.8); });
    text += TouchedBy(sys, [&] { sys.GetLCGroupAt(6)->SetPsi0(0.4); });

    for (int situation : {0, 3, 2, 5, 9})
    {
        CSuperpositionInput in = eurocode;
        in.situation = situation;
        if (situation == 3)
            in.accidental.push_back(Entry("Earthquake", 1, 1, 1, 1, 4));
        if (situation == 3)
            in.variable.push_back(Entry("Live loads", 0, 0.7, 0.5, 0.3, 2));
        if (situation == 5)
            in.variable.clear();
        ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
        State(("situation " + std::to_string(situation)).c_str());
    }

    if (const char* out = std::getenv("TRABECON_WRITE_GOLDEN"))
        std::ofstream(out, std::ios::binary) << text;
    EXPECT_EQ(text, ReadGolden("superposition-groups.txt"));
}
