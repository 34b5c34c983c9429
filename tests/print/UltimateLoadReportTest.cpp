// The German text report of an ultimate-load run: the golden text of a small
// plastic-hinge run, the elastic variant, the second-order literals, and
// what the report writes when the run has no steps, when the clock fails or
// when a step cannot be read.

#include "StructureFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/UltimateLoadResults.h"
#include "model/MomentPlasticHinge.h"
#include "print/UltimateLoadReport.h"
#include "ultimate/UL_Prop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
std::string ReadGolden(const char* name)
{
    std::ifstream in(std::string(TRABECON_SOURCE_DIR) + "/tests/print/golden/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 13 December 2026, 9:05:07.
bool FixedClock(std::tm& t)
{
    t = std::tm{};
    t.tm_mday = 13;
    t.tm_mon = 11;
    t.tm_year = 126;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return true;
}

bool NoClock(std::tm&)
{
    return false;
}

// A beam of two IPE 240 members over 4 m, fixed at A and on a roller at B,
// its halves joined at the middle by a linkage rigid in X and Z and free in
// rotation (where the step structure puts its hinge), under 10 kN at the
// middle.
struct ReportBeam
{
    CSystem sys{"Traeger"};
    StructureBuilder b{sys};
    CLoadCase* lc = nullptr;

    ReportBeam()
    {
        RegisterDefaultAnalyses();
        CNode* a = b.Node("A", 0, 0);
        CNode* m1 = b.Node("M1", 2, 0);
        CNode* m2 = b.Node("M2", 2, 0);
        CNode* e = b.Node("B", 4, 0);
        CCrossSection* cs = b.Section(39.1e-4, 3892e-8);
        cs->SetH(0.24);
        CMaterial* steel = b.Material();
        steel->SetFy(235000.0);
        b.Member("1", a, m1, cs, cs, steel);
        b.Member("2", m2, e, cs, cs, steel);
        sys.AddSupport(new CSupport(&sys, 0, "SA", a, 1, 1, 1, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "SB", e, 0, 1, 0, 0, 0, 0, 0));
        b.Linkage(m1, m2, 1, 1, 0);
        lc = b.LoadCase(b.LCGroup("G"), "LF1");
        lc->AddConNL(new CConNL(lc, 0, "P", m1, 0.0, 10.0, 0.0));
    }

    CSystem* StepCopy() { return new CSystem(sys, *lc); }

    // A copy with a moment hinge between the halves.
    CSystem* HingedCopy()
    {
        CSystem* s = StepCopy();
        s->AddMomentPlasticHinge(new CMomentPlasticHinge(s, 0, "1", s->GetNodeAt(1), s->GetNodeAt(2), false, 12.5,
                                                         0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0015, 0.0025, 0.004,
                                                         0.25, 0.06));
        return s;
    }

    // The run: a first step without hinges, a second with one whose check
    // passes and which failed by its rotation; it ended in a mechanism.
    template <class Results, class Record, class HingeCheck>
    void FillRun(Results& r, int state)
    {
        CUL_Prop options;
        options.SetMaterialSafety(1.1);
        r.SetProp(options);
        r.SetState(state);
        r.SetInitialSystem(StepCopy());
        Record first;
        first.SetLoadFactor(1.2345);
        first.SetUtilisation(0.8);
        first.SetSystem(StepCopy());
        r.AddSystemUL(first);
        Record second;
        second.SetLoadFactor(1.5);
        second.SetUtilisation(1.0);
        second.SetSystem(HingedCopy());
        HingeCheck check;
        check.SetChecked(40.0, 9.0, 30.7, 6.12);
        AddHingeCheck(second, check);
        second.AddFailurePlasticHinge(CFailurePlasticHinge(0, 3));
        r.AddSystemUL(second);
    }
    static void AddHingeCheck(CSystemULR1& s, const CPlasticHingeR1& h) { s.AddPlasticHingeR1(h); }
    static void AddHingeCheck(CSystemULR2& s, const CPlasticHingeR2& h) { s.AddPlasticHingeR2(h); }
};

std::string Report1(IQUltimateLoadR1* r, const ULReportClock& clock = FixedClock)
{
    std::ostringstream os;
    WriteUltimateLoadReport(os, r, clock);
    return os.str();
}

std::string Report2(IQUltimateLoadR2* r, const ULReportClock& clock = FixedClock)
{
    std::ostringstream os;
    WriteUltimateLoadReport2(os, r, clock);
    return os.str();
}

const std::string kFooter = "\n\n\n**********************************";
} // namespace

TEST(UltimateLoadReport, GoldenTextOfAPlasticHingeRun)
{
    ReportBeam beam;
    CUltimateLoadR1 r;
    beam.FillRun<CUltimateLoadR1, CSystemULR1, CPlasticHingeR1>(r, 10);
    const std::string text = Report1(&r);
    if (const char* out = std::getenv("TRABECON_WRITE_GOLDEN"))
        std::ofstream(out, std::ios::binary) << text;
    EXPECT_EQ(text, ReadGolden("ultimate-load.txt"));
    // The rules the golden text follows, stated on their own.
    EXPECT_EQ(text.rfind("Datum: 13.12.2026  Zeit: 9:5:7:\n\n", 0), 0u);
    EXPECT_NE(text.find("VERFAHREN P - P\n"), std::string::npos);
    EXPECT_NE(text.find("\n  Laststeigerungsfaktor      =        1.234"), std::string::npos);
    EXPECT_NE(text.find("\n   Stabnummer                       =    1"), std::string::npos);
    EXPECT_NE(text.find("\n   Knotennummer                     =   M2"), std::string::npos);
    EXPECT_NE(text.find("\n   zul. Rotationswinkel             =     0.060000 rad"), std::string::npos);
    EXPECT_NE(text.find("  F l i e s s g e l e n k : 1\n   b/t(Steg) =    30.70    grenz b/t(Steg) =    40.00"),
              std::string::npos);
    EXPECT_NE(text.find(" fyk = 23.50 kN/cm\xB2\n"), std::string::npos);
    EXPECT_NE(text.find("\n Anzahl der Fliessgelenke, die im System 2 nicht mehr funktionsfaehig sind:  1"
                        "\n G r u n d d e s V e r s a g e n s: \n  Nummer des versagenden Fliessgelenkes: 1"
                        "\n  Ueberschreitung des zulaessigen Rotationswinkels."),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - kFooter.size()), kFooter);
}

// The elastic ends name their method and list the members' checks by index.
TEST(UltimateLoadReport, ElasticEndsNameTheirMethod)
{
    const struct
    {
        int state;
        const char* method;
    } cases[] = {{15, "VERFAHREN E - E\n"}, {16, "VERFAHREN E - P\n"}, {17, "VERFAHREN E - E\n"},
                 {18, "VERFAHREN E - P\n"}, {10, "VERFAHREN P - P\n"}, {20, "VERFAHREN P - P\n"}};
    for (const auto& c : cases)
    {
        ReportBeam beam;
        CUltimateLoadR1 r;
        r.SetState(c.state);
        CSystemULR1 step;
        step.SetLoadFactor(2.0);
        step.SetSystem(beam.StepCopy());
        CSlendRatioR1 member;
        member.SetMemberIndex(0);
        member.SetChecked(0.0, 9.0, 30.7, 6.12);
        step.AddSlendRatioR1(member);
        r.AddSystemUL(step);
        const std::string text = Report1(&r);
        EXPECT_NE(text.find(c.method), std::string::npos) << c.state;
        const bool elastic = c.state >= 15 && c.state <= 18;
        EXPECT_EQ(text.find("  Nummer des Stabes: 0\n  Steg bekommt k e i n e Druckspannungen.") != std::string::npos,
                  elastic)
            << c.state;
        EXPECT_EQ(text.find("\nA l l g e m e i n e  S t a b a n g a b e n:\n") != std::string::npos, elastic)
            << c.state;
        EXPECT_EQ(text.find("Anzahl der vorhandenen Systeme") != std::string::npos, !elastic) << c.state;
    }
}

TEST(UltimateLoadReport, SecondOrderWritesItsOwnLiterals)
{
    ReportBeam beam;
    CUltimateLoadR2 r;
    beam.FillRun<CUltimateLoadR2, CSystemULR2, CPlasticHingeR2>(r, 20);
    const std::string text = Report2(&r);
    EXPECT_NE(text.find("THEORIE II. ORDNUNG - VERFAHREN P - P\n"), std::string::npos);
    EXPECT_NE(text.find("\nA n m e rk u n g e n  z u r  B e r e c h n u n g:  \n"
                        "\n   Ende der Traglastberechnung: Stabilitaetsversagen des Systems\t"),
              std::string::npos);
    EXPECT_NE(text.find("  F l i e s s g e l e n k :1\n   b/t(Steg) = "), std::string::npos);
    EXPECT_NE(text.find("\nA l l g e m e i n e  S t a b a n g a b e n:\n"), std::string::npos);
    EXPECT_NE(text.find("\nS t a b Nr.: 1\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - kFooter.size()), kFooter);
}

TEST(UltimateLoadReport, ARunWithoutStepsWritesItsCounts)
{
    CUltimateLoadR1 r;
    r.SetState(23);
    const std::string text = Report1(&r);
    EXPECT_NE(text.find("\n  Keine Traglastergebnisse: keine Lasten definiert"
                        "\n  Anzahl der Resultate in der Resultatliste: 0\n"
                        "\n\n Anzahl der vorhandenen Systeme:  0"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - kFooter.size()), kFooter);
}

TEST(UltimateLoadReport, WithoutTimeTheDateIsZeroAndTheTimeMinusOne)
{
    CUltimateLoadR1 r;
    const std::string text = Report1(&r, NoClock);
    EXPECT_EQ(text.rfind("Datum: 0.0.0  Zeit: -1:-1:-1:\n\n", 0), 0u);
}

// A step that cannot be read ends the report with the no-status line; what
// was written before stays.
TEST(UltimateLoadReport, AnUnreadableStepEndsTheReportCleanly)
{
    CUltimateLoadR1 r;
    r.SetState(10);
    CSystemULR1 step;   // no structure
    step.SetLoadFactor(1.0);
    r.AddSystemUL(step);
    const std::string text = Report1(&r);
    const std::string tail = "\n  Keine Traglastergebnisse. Kein gueltiger Status.\t\t\n" + kFooter;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_NE(text.find("\n  Anzahl der Resultate in der Resultatliste: 1\n"), std::string::npos);
}
