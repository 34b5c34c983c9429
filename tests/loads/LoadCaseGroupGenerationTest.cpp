/*
 * Checks superposition-group generation from lists of generator entries plus a situation number.
 * Each test fills a CSuperpositionInput, runs GenerateLoadCaseGroups on the fixture's CSystem, and
 * checks the group names, order, entries and factors. Names are compared with resource strings
 * loaded under the English resource set. The fixture hands scripted UI services to a
 * CUiServicesScope, so messages, progress texts, pump counts and cancel or quit requests can be
 * read or triggered. Several tests set CountGeneratedGroups beside the real generation, so the
 * size check and the generator must agree.
 */
#include "GroupDump.h"
#include "ResourceSetScope.h"
#include "StructureFixture.h"

#include "loads/LCGEntry.h"
#include "loads/LoadCaseGroupGeneration.h"
#include "loads/SPGEntry.h"
#include "platform/core/ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Defaults are rule 0, psi0 0.7, psi1 0.5, psi2 0.3 and kled 2, so a test passes only the fields
// it checks.
CGeneratorGroupEntry Entry(const char* name, int rule = 0, double psi0 = 0.7, double psi1 = 0.5, double psi2 = 0.3,
                           int kled = 2)
{
    return {name, rule, psi0, psi1, psi2, kled};
}

// Names run from prefix1 to prefixN, so Entries("Q", 3) gives Q1, Q2 and Q3, and n of 0 gives an
// empty list.
std::vector<CGeneratorGroupEntry> Entries(const char* prefix, int n)
{
    std::vector<CGeneratorGroupEntry> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(Entry((std::string(prefix) + std::to_string(i)).c_str()));
    return out;
}

// A nonzero number formats the resource with that number; zero loads it plain, so this helper
// cannot format the number 0.
std::string Text(UINT id, unsigned number = 0)
{
    CString s;
    if (number)
        s.Format(id, number);
    else
        s.LoadString(id);
    return s.GetString();
}

// Members are built in declaration order, so the English resources and the UI scope exist before
// the system and builder, and they are torn down in reverse.
struct Generation : ::testing::Test
{
    CResourceSetScope english{RESOURCE_SET_ENGLISH};
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CSystem sys;
    StructureBuilder b{sys};

    // Lists all superposition group names in index order, so comparing whole lists checks both
    // count and order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (UINT i = 0; i < sys.GetSPGroupCount(); ++i)
            out.push_back(sys.GetSPGroupAt(i)->GetName()->GetString());
        return out;
    }
    // Returns the first group with exactly this name, or nullptr; callers assert on the result
    // before using it.
    CSPGroup* Find(const std::string& name) const
    {
        for (UINT i = 0; i < sys.GetSPGroupCount(); ++i)
            if (name == sys.GetSPGroupAt(i)->GetName()->GetString())
                return sys.GetSPGroupAt(i);
        return nullptr;
    }
};
} // namespace

TEST_F(Generation, SituationTwoNamesItsNineGroupsInOrder)
{
    // This user group is missing from the expected names below, so generation does not keep the
    // groups already present.
    b.SPGroup("user's own");
    CSuperpositionInput in{{Entry("G")}, {Entry("Q1"), Entry("Q2")}, {Entry("A1", 1), Entry("A2", 1)}, 2};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    EXPECT_EQ(Names(), (std::vector<std::string>{Text(2800), Text(2801), Text(2811), Text(2812, 1), Text(2812, 2),
                                                 Text(2813, 1), Text(2814), Text(2815), Text(2816)}));
    EXPECT_EQ(Text(2812, 2), "Accidental Combination 2");
    // Accidental combination k: PG 1.0, QG 0.9, A group k.
    const CSPGroup* c2 = sys.GetSPGroupAt(4);
    // Index 4 is the second accidental combination, Text(2812, 2), in the expected list above.
    ASSERT_EQ(c2->GetSPGEntryCount(), 2);
    EXPECT_DOUBLE_EQ(c2->GetSPGEntryPtr(1)->GetFactor(), 0.9);
    // The first load-case-group entry of combination 2 is the second accidental group, A2.
    EXPECT_EQ(*c2->GetLCGEntryPtr(0)->GetLCGroupPtr()->GetName(), CString("A2"));
}

TEST_F(Generation, SituationZeroWithTwoGThreeQOneA)
{
    CSuperpositionInput in{Entries("G", 2), Entries("Q", 3), Entries("A", 1), 0};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    EXPECT_EQ(Names(), (std::vector<std::string>{Text(2800), Text(2801), Text(2802), Text(2803), Text(2805, 1),
                                                 Text(2807, 1), Text(2807, 2), Text(2808), Text(2809), Text(2810)}));
    // Six load-case groups, one for each of the 2 + 3 + 1 entries, because the system started
    // empty.
    EXPECT_EQ(sys.GetLCGroupCount(), 6u);
}

TEST_F(Generation, SituationThreeGivesTheTrafficGroupToAccidentalCombinationsButNotToEarthquake)
{
    CSuperpositionInput in{Entries("G", 1), {Entry("Live loads"), Entry("Wind")},
                           {Entry("Earthquake"), Entry("Impact")}, 3};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    // The first accidental combination belongs to Earthquake and the second to Impact, following
    // the order of the entries.
    const CSPGroup* quake = Find(Text(2805, 1));
    const CSPGroup* impact = Find(Text(2805, 2));
    ASSERT_TRUE(quake && impact);
    // Earthquake gets no added traffic group, while Impact gets Live loads first.
    EXPECT_EQ(quake->GetLCGEntryCount(), 1);
    ASSERT_EQ(impact->GetLCGEntryCount(), 2);
    EXPECT_EQ(*impact->GetLCGEntryPtr(0)->GetLCGroupPtr()->GetName(), CString("Live loads"));
    // 0.5 is the default psi1 from Entry, applied to the traffic group.
    EXPECT_DOUBLE_EQ(impact->GetLCGEntryPtr(0)->GetFactor1(), 0.5);
}

TEST_F(Generation, SituationFiveWithOnlyPermanentActions)
{
    CSuperpositionInput in{Entries("G", 2), {}, {}, 5};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    // With no variable or accidental entries, only three groups are made.
    EXPECT_EQ(Names(), (std::vector<std::string>{Text(2800), Text(2818), Text(2819)}));
    // The names are literal English strings, so this relies on the resource set the fixture chose.
    for (const char* name : {"Ultimate Limit States ULS", "Serviceability Limit State SLS"})
    {
        const CSPGroup* g = Find(name);
        ASSERT_TRUE(g);
        ASSERT_EQ(g->GetSPGEntryCount(), 1);
        // Both limit-state groups point at group 0, the first generated group.
        EXPECT_EQ(g->GetSPGEntryPtr(0)->GetSPGroupPtr(), sys.GetSPGroupAt(0));
    }
}

TEST_F(Generation, EurocodeTimberCombinationsListEverySubsetOfAccompanyingActions)
{
    // The psi0 values 0.7, 0.6 and 0.5 differ so that the accompanying factor shows which action
    // was used.
    CSuperpositionInput in{Entries("G", 1), {Entry("Q1", 0, 0.7), Entry("Q2", 0, 0.6), Entry("Q3", 0, 0.5)}, {}, 9};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    // A negative index would mean no timber total was registered.
    ASSERT_GE(sys.GetULSEC5TotalSPG(), 0);
    const CSPGroup* ec5 = sys.GetSPGroupAt(sys.GetULSEC5TotalSPG());
    EXPECT_EQ(ec5->GetName()->GetString(), Text(2945));
    // One entry plus, for each of the 3 leading actions, the 2^2 = 4 subsets of the other two
    // accompanying ones: 1 + 12 = 13.
    EXPECT_EQ(ec5->GetSPGEntryCount(), 1 + 3 * 4);
    // E_0 holds the permanent actions only; E_1 leads with Q1 at 1.5; the
    // next one adds Q2 at 1.5 psi0.
    const CSPGroup* e2 = ec5->GetSPGEntryPtr(1)->GetSPGroupPtr();
    const CSPGroup* e3 = ec5->GetSPGEntryPtr(2)->GetSPGroupPtr();
    EXPECT_EQ(e3->GetName()->GetString(), Text(2952, 3));
    ASSERT_EQ(e3->GetLCGEntryCount(), 2);
    EXPECT_DOUBLE_EQ(e2->GetLCGEntryPtr(0)->GetFactor1(), 1.5);
    // 1.5 × 0.6 = 0.9, Q2's psi0 times the accompanying factor.
    EXPECT_DOUBLE_EQ(e3->GetLCGEntryPtr(1)->GetFactor1(), 1.5 * 0.6);
    EXPECT_EQ(e3->GetSPGEntryCount(), 1); // GK, copied from the parent

    // The design-relevant groups are registered by name.
    EXPECT_EQ(sys.GetSPGroupAt(sys.GetULSTotalSPG())->GetName()->GetString(), Text(2809));
    EXPECT_EQ(sys.GetSPGroupAt(sys.GetSLSCharacteristicSPG())->GetName()->GetString(), Text(2937));
    EXPECT_EQ(sys.GetSPGroupAt(sys.GetSLSFrequentSPG())->GetName()->GetString(), Text(2938));
    EXPECT_EQ(sys.GetSPGroupAt(sys.GetSLSQuasiPermanentSPG())->GetName()->GetString(), Text(2939));
    EXPECT_EQ(sys.GetSPGroupAt(sys.GetSLSCharacteristicNoPermSPG())->GetName()->GetString(), Text(2944));
}

TEST_F(Generation, EurocodeWithOnlyAccidentalActions)
{
    // Situation 9 with only accidental entries.
    CSuperpositionInput in{{}, {}, Entries("A", 2), 9};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    ASSERT_GE(sys.GetULSEC5TotalSPG(), 0);
    const CSPGroup* ec5 = sys.GetSPGroupAt(sys.GetULSEC5TotalSPG());
    // The timber total then holds a single entry, the group named Text(2930).
    ASSERT_EQ(ec5->GetSPGEntryCount(), 1);
    EXPECT_EQ(ec5->GetSPGEntryPtr(0)->GetSPGroupPtr()->GetName()->GetString(), Text(2930));
}

TEST_F(Generation, CountMatchesWhatEachGeneratorMakes)
{
    // 10 situations × 2 × 3 × 2 sizes make 120 runs, covering empty lists for every kind.
    for (int situation = 0; situation <= 9; ++situation)
        for (int nG : {0, 2})
            for (int nQ : {0, 1, 4})
                for (int nA : {0, 3})
                {
                    // A fresh system for each run, so groups from earlier runs are not counted.
                    CSystem s;
                    CSuperpositionInput in{Entries("G", nG), Entries("Q", nQ), Entries("A", nA), situation};
                    ASSERT_TRUE(GenerateLoadCaseGroups(s, in));
                    EXPECT_EQ(CountGeneratedGroups(in), s.GetSPGroupCount())
                        << "situation " << situation << " G " << nG << " Q " << nQ << " A " << nA;
                }
}

TEST_F(Generation, ExistingGroupsAreUpdatedByNameAndKind)
{
    // Second argument is the kind; below, Wind of kind 1 matches its entry, Snow of kind 0 does
    // not.
    CLCGroup* wind = b.LCGroup("Wind", 1);
    CLCGroup* otherKind = b.LCGroup("Snow", 0);
    CSuperpositionInput in{{}, {Entry("Wind", 1, 0.6, 0.2, 0.0, 3), Entry("Snow", 0, 0.5, 0.2, 0.0, 2)}, {}, 9};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    // Three groups: Wind updated in place, the old Snow left alone, and a new Snow of kind 1.
    ASSERT_EQ(sys.GetLCGroupCount(), 3u);
    EXPECT_EQ(wind->GetSuperpositionRule(), 1);
    EXPECT_DOUBLE_EQ(wind->GetPsi0(), 0.6);
    EXPECT_EQ(wind->GetKLED(), 3);
    EXPECT_EQ(otherKind->GetType(), 0);
    EXPECT_DOUBLE_EQ(otherKind->GetPsi0(), 0.7); // untouched
    // Appended at the end, after the two groups built above.
    EXPECT_EQ(sys.GetLCGroupAt(2)->GetType(), 1);
    EXPECT_EQ(*sys.GetLCGroupAt(2)->GetName(), CString("Snow"));
}

TEST_F(Generation, TooManyGroupsAreRefusedBeforeAnythingChanges)
{
    b.SPGroup("kept");
    // Fourteen variable entries push the count past kMaxGeneratedGroups.
    CSuperpositionInput in{Entries("G", 1), Entries("Q", 14), {}, 9};
    EXPECT_GT(CountGeneratedGroups(in), kMaxGeneratedGroups);
    EXPECT_FALSE(GenerateLoadCaseGroups(sys, in));
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    EXPECT_EQ(ui.GetMessages()[0].text, CString("Too many load cases"));
    // The check runs before any change: "kept" stays the only group and no load-case group is
    // added.
    EXPECT_EQ(sys.GetSPGroupCount(), 1u);
    EXPECT_EQ(sys.GetLCGroupCount(), 0u);

    // Ten variable groups: PG, 23 variable groups, GK, BC, ULS, five SLS
    // groups, and the timber total with 1 + 10 x 2^9 combinations.
    in.variable = Entries("Q", 10);
    // 1 + 23 + 3 + 5 + 1 + 5121 = 5154, where 5121 = 1 + 10 × 512.
    EXPECT_EQ(CountGeneratedGroups(in), 1 + 23 + 3 + 5 + 1 + 5121);
}

// Twelve variable groups make 24,617 groups: long enough to show progress.
TEST_F(Generation, ALongGenerationShowsProgressAndEndsIt)
{
    CSuperpositionInput in{Entries("G", 1), Entries("Q", 12), {}, 9};
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    EXPECT_EQ(sys.GetSPGroupCount(), CountGeneratedGroups(in));
    // Exactly one progress text, and the progress is ended once generation returns.
    ASSERT_EQ(ui.GetProgressTexts().size(), 1u);
    EXPECT_EQ(ui.GetProgressTexts()[0], CString("Generating superposition groups …"));
    EXPECT_FALSE(ui.IsProgressActive());
    ASSERT_FALSE(ui.GetProgressPositions().empty());
    // The last reported position never passes the total number of groups.
    EXPECT_LE(ui.GetProgressPositions().back(), static_cast<int>(CountGeneratedGroups(in)));
    EXPECT_GT(ui.GetPumpCount(), 100);

    // A short one shows nothing.
    CSystem small;
    CScriptedUiServices quiet;
    CUiServicesScope quietScope{quiet};
    ASSERT_TRUE(GenerateLoadCaseGroups(small, CSuperpositionInput{Entries("G", 1), Entries("Q", 4), {}, 9}));
    EXPECT_TRUE(quiet.GetProgressTexts().empty());
    EXPECT_EQ(quiet.GetPumpCount(), 0);
}

// Cancelled at the first look at the user, in the middle and at the last:
// the structure is as it was, groups of one's own, their entries and flags,
// the load-case groups with their values and the design choices included.
TEST_F(Generation, ACancelledGenerationLeavesTheStructureAsItWas)
{
    CLCGroup* wind = b.LCGroup("Q3", 1);
    // Kind 0 keeps this group from matching, so the dump would differ if the added "Q5" were not
    // undone.
    b.LCGroup("Q5", 0); // another kind: the generation would add a second "Q5"
    CSPGroup* mine = b.SPGroup("Mine", 1);
    mine->AddLCGroup(1.5, 0.0, wind);
    b.SPGroup("Top", 0)->AddSPGroup(1.0, mine);
    // The design choices are set so the dump also covers restoring these indices.
    sys.SetULSTotalSPG(1);
    sys.SetSLSFrequentSPG(7);
    const std::string before = DumpGroups(sys);
    const CSuperpositionInput in{Entries("G", 2), Entries("Q", 12), Entries("A", 1), 9};
    // Pump points estimated as one per 64 generated groups, so polls lies near the last pump.
    const int polls = static_cast<int>(CountGeneratedGroups(in)) / 64;

    // Cancels at the first pump, in the middle and near the end, each time against the same
    // structure.
    for (int pump : {1, polls / 2, polls})
    {
        CScriptedUiServices cancelling;
        CUiServicesScope cancelScope{cancelling};
        cancelling.RequestCancelAtPump(pump);
        EXPECT_FALSE(GenerateLoadCaseGroups(sys, in)) << "pump " << pump;
        // Generation stops at exactly the pump where cancel was requested.
        EXPECT_EQ(cancelling.GetPumpCount(), pump);
        EXPECT_FALSE(cancelling.IsProgressActive());
        // The cancel request is cleared and progress ended, so later UI use does not see a stale
        // cancel.
        EXPECT_FALSE(cancelling.IsCancelRequested());
        // The text dump matches byte for byte, covering groups, entries, flags, load-case values
        // and design choices.
        EXPECT_EQ(DumpGroups(sys), before) << "pump " << pump;
    }

    // Not cancelled, the same structure gets the whole generation.
    ASSERT_TRUE(GenerateLoadCaseGroups(sys, in));
    EXPECT_EQ(sys.GetSPGroupCount(), CountGeneratedGroups(in));
    EXPECT_EQ(*sys.GetSPGroupAt(sys.GetULSEC5TotalSPG())->GetName(), CString(Text(2945).c_str()));
}

// Quitting the program stops the generation as a cancel does.
TEST_F(Generation, QuittingDuringAGenerationStopsIt)
{
    // Quits at the fifth pump of the fixture's UI, with eleven variable entries so that pumping
    // happens.
    ui.QuitAtPump(5);
    EXPECT_FALSE(GenerateLoadCaseGroups(sys, CSuperpositionInput{Entries("G", 1), Entries("Q", 11), {}, 9}));
    // Nothing is left behind: no superposition or load-case groups.
    EXPECT_EQ(sys.GetSPGroupCount(), 0u);
    EXPECT_EQ(sys.GetLCGroupCount(), 0u);
}
