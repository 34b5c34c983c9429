/*
 * Tests the text dumps of load-case groups and superposition groups on a one-member frame. Each
 * test builds a fresh Groups fixture and writes into ostringstreams, either through operator<< on
 * a cast group pointer or through the Dump functions. Each fixture holds a group G with one load
 * case under a tip load, an empty group "Leer" and a superposition group SP with the single entry
 * 1.35 × G. The tests then search the text for headings, status lines, column counts and factors.
 * The last test raises one factor until the envelope overflows and checks which dumps refuse their
 * results.
 */
#include "DumpFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/LCGEntry.h"
#include "loads/SPGEntry.h"
#include "print/GroupDump.h"
#include "tests/design/common/NoNumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <limits>

namespace {

struct Groups
{
    // sys is declared before b because b's initializer takes it and members are built in
    // declaration order.
    CSystem sys{"Rahmen"};
    StructureBuilder b{sys};
    CLCGroup* g = nullptr;
    // A group with no load cases; its envelope is invalid, so its dump shows only status lines.
    CLCGroup* empty = nullptr;
    CSPGroup* sp = nullptr;

    Groups()
    {
        // Done first in every fixture, so each test dumps with the default analyses registered.
        RegisterDefaultAnalyses();
        CNode* n0 = b.Node("1", 0, 0);
        CNode* n1 = b.Node("2", 4, 0);
        CCrossSection* cs = b.Section();
        b.Member("S1", n0, n1, cs, cs, b.Material());
        // The three ones fix node "1" fully, which makes the member a cantilever whose analysis
        // succeeds.
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        g = b.LCGroup("G", 1);
        CLoadCase* lc = b.LoadCase(g, "LF1");
        // Vertical load of 10 at the free end, node "2"; the other two components are zero.
        lc->AddConNL(new CConNL(lc, 0, "P", n1, 0.0, 10.0, 0.0));
        empty = b.LCGroup("Leer", 2);
        sp = b.SPGroup("SP");
        // SP starts with one entry, G taken with first factor 1.35 and second factor 1.0.
        sp->AddLCGEntry(new CLCGEntry(sp, 1.35, 1.0, g));
    }
};

} // namespace

TEST(GroupDump, HeadingOfUsedGroupAndEntryLine)
{
    Groups t;
    std::ostringstream os;
    // The cast selects the CLCGroup overload of operator<<; rfind with position 0 below checks
    // only the start of the text.
    os << static_cast<CLCGroup*>(t.g);
    EXPECT_EQ(os.str().rfind("*** LCG: G V, Add U\n" + std::string(73, '+') + "\n", 0), 0u) << os.str().substr(0, 40);
    std::ostringstream entry;
    DumpLCGEntry(entry, t.sp->GetLCGEntry(0));
    // A fresh stream has default formatting, so 1.35 prints as "1.35".
    EXPECT_EQ(entry.str(), "  1.35 * G\n");
}

TEST(GroupDump, ValidEnvelopeNumbersMembersFromOne)
{
    Groups t;
    std::ostringstream os;
    // The member is numbered "Stab 1" in the dump, counting from one.
    DumpLCGroupResults(os, t.g);
    const std::string text = os.str();
    EXPECT_NE(text.find("Lastgruppe: G\nStabergebnisse:\nStab 1\nDist        NMax        QZ          "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("minphiy     \n"), std::string::npos);
    EXPECT_NE(text.find("\nAuflagerergebnisse:\n  NMax        QZ          MY"), std::string::npos);
    // One sample row: the abscissa, two blanks, 36 values each followed by a tab.
    const std::size_t row = text.find("minphiy     \n") + 13;
    // row is 13 characters past the start of the header tail, which is exactly the length of
    // "minphiy     \n", so this line is the first data row.
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 36) << line;
    EXPECT_EQ(line.rfind("0.00000  ", 0), 0u) << line;
}

TEST(GroupDump, FailedEnvelopeWritesStatusLinesAndNoValues)
{
    Groups t;
    std::ostringstream os;
    // The empty group's envelope fails, so the dump gives the two status lines instead of results.
    DumpLCGroupResults(os, t.empty);
    const std::string text = os.str();
    EXPECT_NE(text.find("Lastgruppe: Leer\n********************** KEINE LASTGRUPPENERGEBNISSE **********************\n"
                        "******************* ungueltige Lastfallergebnisse   *************\n"),
              std::string::npos)
        << text;
    // After a failed envelope neither the member nor the node sections appear.
    EXPECT_EQ(text.find("Stabergebnisse"), std::string::npos);
    EXPECT_EQ(text.find("Knotenergebnisse"), std::string::npos);
}

TEST(GroupDump, SuperpositionGroupHeadingFlagsAndEntries)
{
    Groups t;
    // A second entry over the empty group gives SP one entry without a valid envelope.
    t.sp->AddLCGEntry(new CLCGEntry(t.sp, 1.5, 1.0, t.empty));
    std::ostringstream os;
    // This cast selects the IQSPGroup overload, which lists the flags and every entry before the
    // rule.
    os << static_cast<IQSPGroup*>(t.sp);
    const std::string text = os.str();
    EXPECT_EQ(text.rfind("**** SPG: SP (VA); Add \n  1.35 * G\n  1.5 * Leer\n" + std::string(73, '+'), 0), 0u)
        << text.substr(0, 80);
    // One entry has no valid envelope: the group's own envelope is invalid.
    EXPECT_NE(text.find("KEINE LASTGRUPPENERGEBNISSE"), std::string::npos);
}

TEST(GroupDump, EntryFactorFollowsTheStreamsNotation)
{
    Groups t;
    std::ostringstream os;
    // Fixed notation with precision 2 reproduces the default output "1.35" exactly.
    os << std::fixed << std::setprecision(2);
    DumpLCGEntry(os, t.sp->GetLCGEntry(0));
    EXPECT_EQ(os.str(), "  1.35 * G\n");
    std::ostringstream os2;
    os2 << std::scientific << std::setprecision(1);
    DumpLCGEntry(os2, t.sp->GetLCGEntry(0));
    // The double nearest 1.35 lies slightly above it, so one digit in scientific notation rounds
    // it up to 1.4e+00.
    EXPECT_EQ(os2.str(), "  1.4e+00 * G\n");
}

TEST(GroupDump, FullGroupDumpWritesLoadCasesAndDesignBlock)
{
    Groups t;
    std::ostringstream os;
    // Writes each load case of G with its factor ("LF1 : 1"), lower-case member sections, and the
    // group's design block.
    DumpLCGroupLoadCases(os, t.g);
    const std::string text = os.str();
    EXPECT_NE(text.find("** LC: LF1 : 1\n"), std::string::npos);
    EXPECT_NE(text.find("\nstabergebnisse:\nstab 1\n"), std::string::npos);
    EXPECT_NE(text.find("Lastfallgruppenbemessungsergebnisse"), std::string::npos);
    EXPECT_NE(text.find("Min-Max Werte fuer diesen Stab:\nMaxSigmaXo="), std::string::npos) << text.substr(text.size() - 400);
}

TEST(GroupDump, DesignResultStubByStatus)
{
    // A minimal local type offering just GetStatus, which is all this test passes to
    // DumpDesignResultStub.
    struct Result
    {
        int status;
        int GetStatus() const { return status; }
    };
    const Result valid{0}, invalid{2};
    std::ostringstream a, b;
    DumpDesignResultStub(a, &valid);
    DumpDesignResultStub(b, &invalid);
    // Status 0 gives the stub heading; status 2 gives the two lines with no design results.
    EXPECT_EQ(a.str(), "\nBlaBlaBla:\n");
    EXPECT_EQ(b.str(), "******************* KEINE BEMESSUNGSERGEBNISSE  *************\n"
                       "******************* kein gueltiger Status       *************\n");
}

// A factor so large that the envelope's values overflow, on the load case in
// the group or on the group's entry in the superposition group: the dump of
// the group that holds it gives no envelope, says it ends as an unstable
// member, and shows no value that is no number; a superposition group over
// the refused group has no valid entry. At 1e300 the products stay finite
// and the envelopes are listed.
TEST(GroupDump, EnvelopeWhoseValuesOverflowIsNotListed)
{
    // 10 times this value overflows to infinity, while 1e300 gives 1e301 and a moment of 4e301,
    // both finite.
    const double largest = std::numeric_limits<double>::max();
    const std::string unstable = std::string(
        "Lastgruppe: G\n********************** KEINE LASTGRUPPENERGEBNISSE **********************\n"
        "******************* Ungueltiger Stab im System      *************\n");
    struct Case
    {
        bool onLoadCase;  // else on the entry of the superposition group
        double factor;
        bool listed;
    };
    // Each of the two places gets an overflowing factor and a finite one.
    for (const Case& k : {Case{true, largest, false}, Case{false, largest, false}, Case{true, 1e300, true},
                          Case{false, 1e300, true}})
    {
        // A fresh fixture per case, so a factor set in one case never reaches the next.
        Groups t;
        if (k.onLoadCase)
            t.g->GetLoadCasePtr(0)->SetFactor(k.factor);
        else
            dynamic_cast<CLCGEntry*>(t.sp->GetLCGEntry(0))->SetFactor1(k.factor);
        std::ostringstream group, sp, loadCases;
        DumpLCGroupResults(group, t.g);
        sp << static_cast<IQSPGroup*>(t.sp);
        DumpLCGroupLoadCases(loadCases, t.g);
        // All three dumps are joined so that one ShowsNoNumber check covers them.
        const std::string text = group.str() + sp.str() + loadCases.str();
        const std::string what = std::string(k.onLoadCase ? "load case" : "entry") + " x " + std::to_string(k.factor);
        EXPECT_FALSE(ShowsNoNumber(text)) << what << "\n" << text;
        // The envelope of the group that holds the factor.
        const std::string held = k.onLoadCase ? group.str() : sp.str();
        // The member section appears exactly when the factor keeps the products finite.
        EXPECT_EQ(held.find("\nStabergebnisse:\nStab 1\n") != std::string::npos, k.listed) << what;
        if (k.listed)
            continue;
        // With the factor on the load case, G is refused, its load-case dump reports the unstable
        // member, and SP sees an invalid entry.
        if (k.onLoadCase)
        {
            // The group itself, and its section in the dump of its load cases.
            EXPECT_NE(text.find(unstable), std::string::npos) << text;
            EXPECT_NE(text.find("******************* KEINE LASTFALLGRUPPENERGEBNISSE ********************\n"
                                "******************* Ungueltiger Stab im System      *************\n"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("Lastgruppe: SP\n********************** KEINE LASTGRUPPENERGEBNISSE "
                                "**********************\n******************* ungueltige Lastfallergebnisse"),
                      std::string::npos)
                << text;
        }
        else
        {
            // With the factor only on SP's entry, G keeps its envelope and SP alone reports the
            // unstable member.
            EXPECT_EQ(text.find(unstable), std::string::npos) << "the group itself stays valid\n" << text;
            EXPECT_NE(text.find("Lastgruppe: SP\n********************** KEINE LASTGRUPPENERGEBNISSE "
                                "**********************\n******************* Ungueltiger Stab im System"),
                      std::string::npos)
                << text;
        }
    }
}
