#include "DumpFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "print/LoadCaseDump.h"
#include "tests/design/common/NoNumberText.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace {

// A cantilever of length 4 from a fixed support with a vertical tip load.
struct Cantilever
{
    CSystem sys{"Kragarm"};
    StructureBuilder b{sys};
    CLoadCase* lc = nullptr;

    explicit Cantilever(double a = 0.01, double iy = 1e-4, bool fixed = true)
    {
        RegisterDefaultAnalyses();
        CNode* n0 = b.Node("1", 0, 0);
        CNode* n1 = b.Node("2", 4, 0);
        CCrossSection* cs = b.Section(a, iy);
        b.Member("S1", n0, n1, cs, cs, b.Material());
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, fixed ? 1 : 0, 0, 0, 0, 0));
        lc = b.LoadCase(b.LCGroup("G"), "LF1");
        lc->AddConNL(new CConNL(lc, 0, "P", n1, 0.0, 10.0, 0.0));
    }
    std::string Dump()
    {
        std::ostringstream os;
        os << static_cast<IQLoadCase*>(lc);
        return os.str();
    }
};

} // namespace

TEST(LoadCaseDump, AlternatingFactorIsAppliedOnce)
{
    Cantilever c;
    c.lc->SetFactor(1.5);
    c.lc->SetAlternating(true);
    const std::string text = c.Dump();
    EXPECT_EQ(text.rfind("** LC: LF1 : +- 1.5\n", 0), 0u) << text.substr(0, 40);
    // Statics: the support carries 1.5 x 10 kN and 1.5 x 10 kN x 4 m.
    const std::size_t first = text.find("LagerNr.: 0\n");
    ASSERT_NE(first, std::string::npos);
    const std::string line = text.substr(first + 12, text.find('\n', first + 12) - first - 12);
    EXPECT_NE(line.find("15.000 kN"), std::string::npos) << line;
    EXPECT_NE(line.find("60.000 kNm"), std::string::npos) << line;
    EXPECT_EQ(line.find("22.500"), std::string::npos) << line;
}

TEST(LoadCaseDump, ListsEveryLoadKindAndBothMemberLoadFences)
{
    Cantilever c;
    const std::string text = c.Dump();
    EXPECT_NE(text.find("\n1 knotenlasten\n[0] : P, N [1], Fx=0, Fz=10, My=0\n0 globale einzellasten\n"),
              std::string::npos);
    EXPECT_NE(text.find("0 auflagerverschiebungen\n------------ alle stablasten in einer wurscht\n------------ \n"),
              std::string::npos);
    EXPECT_NE(text.find("StabNr.: 0\n Dist= "), std::string::npos);
}

TEST(LoadCaseDump, FixedNotationOfMemberDumpsCarriesIntoLoadCaseExtremes)
{
    Cantilever c;
    const std::string text = c.Dump();
    // The first-order extremes take only a width of 5; the precision 5 and
    // the fixed notation come from the member dump before them.
    EXPECT_NE(text.find("MaxQZ=10.00000, MaxMY="), std::string::npos)
        << text.substr(text.find("Min-Max Werte fuer diesen Lastfall"), 120);
    // The stream keeps what the last dump set.
    std::ostringstream os;
    os << static_cast<IQLoadCase*>(c.lc);
    EXPECT_TRUE(os.flags() & (std::ios::fixed | std::ios::scientific));
    os << 0.5;
    EXPECT_NE(os.str().substr(os.str().size() - 4), "0.5");
}

TEST(LoadCaseDump, KinematicStructurePrintsItsReasonLine)
{
    Cantilever c(0.01, 1e-4, false); // pinned only: a mechanism
    const std::string text = c.Dump();
    EXPECT_NE(text.find("******************* KEINE LASTFALLERGEBNISSE 1.Ordnung *************\n"
                        "******************* Kinematische Kette                 *************\n"),
              std::string::npos);
}

TEST(LoadCaseDump, InvalidMemberPropertiesPrintTheirReasonLine)
{
    Cantilever c(0.0, 0.0);
    const std::string text = c.Dump();
    EXPECT_NE(text.find("******************* KEINE LASTFALLERGEBNISSE 1.Ordnung *************\n"
                        "******************* Ungueltiger Stab im System         *************\n"),
              std::string::npos)
        << text.substr(text.find("1O"), 300);
}

TEST(LoadCaseDump, ReasonLinesFollowTheAnalysesStatusCodes)
{
    EXPECT_NE(std::string(LoadCaseR1ReasonLine(1)).find("Kinematische Kette"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR1ReasonLine(2)).find("kein gueltiger Status"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR1ReasonLine(2, 3)).find("Ungueltiger Stab"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR1ReasonLine(3)).find("kein gueltiger Status"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR1ReasonLine(5)).find("Ung\xFCltige Last"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR1ReasonLine(6)).find("Grund unbekannt"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR2ReasonLine(2)).find("kein gueltiger Status"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR2ReasonLine(6)).find("Ungueltiger Stab"), std::string::npos);
    EXPECT_NE(std::string(LoadCaseR2ReasonLine(7)).find("Grund unbekannt"), std::string::npos);
    EXPECT_NE(std::string(StabilityReasonLine(2)).find("Keine Lasten definiert"), std::string::npos);
    EXPECT_NE(std::string(StabilityReasonLine(11)).find("Ungueltiger Stab"), std::string::npos);
}

namespace
{
// One order's section of the dump of a cantilever, or of a beam on a pin
// and a roller, under a tip load times `factor` each: values that overflow
// are not listed as results, the section says there are none and why, and
// shows no value that is no number; at a sane factor the results are listed.
void ExpectOverflowNotListed(double hx, double hz, double my, const char* from, const char* to,
                             const char* noResults)
{
    struct Case
    {
        const char* name;
        bool fixed;  // a cantilever, else a beam on a pin and a roller
        double factor;
        bool listed;
    };
    for (const Case& k : {Case{"cantilever", true, 1e300, false}, Case{"beam", false, 1e300, false},
                          Case{"cantilever", true, 2.0, true}, Case{"beam", false, 2.0, true}})
    {
        Cantilever c(0.01, 1e-4, k.fixed);
        CNode* tip = c.sys.GetNodeAt(1);
        if (!k.fixed)
            c.sys.AddSupport(new CSupport(&c.sys, 1, "B", tip, 0, 1, 0, 0, 0, 0, 0));
        c.lc->AddConNL(new CConNL(c.lc, 1, "N", tip, hx, hz, my));
        c.lc->SetFactor(k.factor);
        const std::string text = c.Dump();
        const std::size_t begin = text.find(from);
        const std::size_t end = text.find(to);
        ASSERT_NE(begin, std::string::npos) << k.name;
        ASSERT_NE(end, std::string::npos) << k.name;
        const std::string section = text.substr(begin, end - begin);
        EXPECT_FALSE(ShowsNoNumber(section)) << k.name << " x " << k.factor << "\n" << section;
        EXPECT_EQ(section.find("Stabergebnisse:") != std::string::npos, k.listed) << k.name << " x " << k.factor;
        if (!k.listed)
        {
            EXPECT_NE(section.find(std::string(noResults) +
                                   "******************* Ungueltiger Stab im System         *************\n"),
                      std::string::npos)
                << k.name << "\n" << section;
        }
    }
}
} // namespace

// Second order under a load-case factor of 1e300.
TEST(LoadCaseDump, SecondOrderResultsThatOverflowAreNotListed)
{
    ExpectOverflowNotListed(-10.0, 0.0, 10.0, "lastfallergebnisse 2O", "lastfallergebnisse Knick",
                            "******************* KEINE LASTFALLERGEBNISSE 2.Ordnung *************\n");
}

// First order under a load of 1e10 and a load-case factor of 1e300.
TEST(LoadCaseDump, FirstOrderResultsThatOverflowAreNotListed)
{
    ExpectOverflowNotListed(-1e10, 1e10, 1e10, "lastfallergebnisse 1O", "lastfallergebnisse 2O",
                            "******************* KEINE LASTFALLERGEBNISSE 1.Ordnung *************\n");
}
