// The first-order ultimate-load run (P-P) of a frame of 3 bays of 6 m and 6
// storeys of 3.5 m, clamped at the base: HEB 300 columns, IPE 400 beams, a
// uniform load on every beam and a sideways load at every storey. Besides
// the time of one run it counts the analyses and the rebuilds of the
// stiffness (decompositions): every trial factor of one structure state
// should reuse that state's decomposition, so the rebuilds follow the
// structure states, not the trials.

#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "loads/UltimateLoadResults.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
// Counts the calls the ultimate-load run makes into the first-order analyses, then hands each call
// on unchanged to CFirstOrderAnalyses, so the timing includes the real work. A new Frame is built
// every iteration, so both counters start at zero for each run.
struct CountingAnalyses : CFirstOrderAnalyses
{
    // Incremented once per first-order load-case analysis, each trial factor included.
    long analyses = 0;
    // Incremented once per rebuild of the system stiffness; compared with analyses, it shows
    // whether the trials of one structure state reuse its decomposition.
    long decompositions = 0;
    void RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor) override
    {
        ++analyses;
        CFirstOrderAnalyses::RunFirstOrder(loadCase, result, factor);
    }
    void RunSystem1(IQSystem& system, CSystemR1& state) override
    {
        ++decompositions;
        CFirstOrderAnalyses::RunSystem1(system, state);
    }
};

// Registers an I-section and derives or fixes the values it is not given: Avz is half the area, Iz
// is a tenth of Iy, and IT and Iw are 1e-6. For the HEB 300 column, a = 1.49e-2 gives Avz =
// 7.45e-3.
CCrossSection* Section(CSystem& sys, int id, const char* cls, const char* name, double a, double iy, double h,
                       double b, double tw, double tf, double r, double hRed, double wplY, double wplZ)
{
    auto* cs = new CCrossSection(&sys, id, a, iy, cls, name, CS_KIND_I, 0.0);
    cs->SetH(h);
    cs->SetB(b);
    cs->SetTw(tw);
    cs->SetTf(tf);
    cs->SetR(r);
    cs->SetHRed(hRed);
    cs->SetAvz(a / 2.0);
    cs->SetIT(1e-6);
    cs->SetIw(1e-6);
    cs->SetIz(iy / 10.0);
    cs->SetWplY(wplY);
    cs->SetWplZ(wplZ);
    sys.AddCrossSection(cs);
    return cs;
}

// analyses is declared before sys, so it is built first and destroyed last; the system that holds
// a pointer to it never outlives it.
struct Frame
{
    CountingAnalyses analyses;
    CSystem sys;
    CLoadCase* lc = nullptr;

    Frame(int bays, int storeys)
    {
        sys.SetAnalyses(&analyses);
        CCrossSection* column =
            Section(sys, 0, "HEB", "300", 1.49e-2, 2.517e-4, 0.3, 0.3, 0.011, 0.019, 0.027, 0.208, 1.869e-3, 8.7e-4);
        CCrossSection* beam =
            Section(sys, 1, "IPE", "400", 8.45e-3, 2.313e-4, 0.4, 0.18, 0.0086, 0.0135, 0.021, 0.331, 1.307e-3, 2.29e-4);
        auto* steel = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        steel->SetFy(240000.0);
        sys.AddMaterial(steel);
        // Returns the node of storey s and axis a. This holds only because the loop below adds
        // nodes storey by storey, each with an index equal to the count before it. With 3 bays,
        // node(2, 1) is index 2 x 4 + 1 = 9.
        const auto node = [&](int s, int a) { return sys.GetNodeAt(s * (bays + 1) + a); };
        for (int s = 0; s <= storeys; ++s)
            for (int a = 0; a <= bays; ++a)
            {
                const int i = static_cast<int>(sys.GetNodeCount());
                // x grows by 6 m per axis and y falls by 3.5 m per storey.
                sys.AddNode(new CNode(&sys, i, std::to_string(i + 1), a * 6.0, -s * 3.5));
            }
        for (int a = 0; a <= bays; ++a)
            sys.AddSupport(new CSupport(&sys, a, std::to_string(a + 1), node(0, a), 1, 1, 1, 0, 0, 0, 0));
        // Adds a member whose index equals the member count, then returns the stored member,
        // fetched back by that index.
        const auto member = [&](CNode* from, CNode* to, CCrossSection* cs)
        {
            const int i = static_cast<int>(sys.GetMemberCount());
            sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), from, to, cs, cs, steel, 8, 1.0, CdPoint(),
                                      CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
            return sys.GetMemberAt(i);
        };
        CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LC1", 1.0, false, false);
        group->AddLoadCase(lc);
        // acos(0) is pi/2, which is handed to every trapezoidal load.
        const double halfPi = std::acos(0.0);
        int loads = 0;
        // Each storey adds bays + 1 columns, bays beams each carrying 20 over its full 6 m, and
        // one node load of 10 in x at its left end. The 3 x 6 frame thus has 28 nodes, 42 members,
        // 18 line loads and 6 node loads.
        for (int s = 1; s <= storeys; ++s)
        {
            for (int a = 0; a <= bays; ++a)
                member(node(s - 1, a), node(s, a), column);
            for (int a = 0; a < bays; ++a)
            {
                CMember* m = member(node(s, a), node(s, a + 1), beam);
                lc->AddLTrapezML(
                    new CLTrapezML(lc, loads++, "q", m, 0.0, 0.0, 6.0, 0.0, 20.0, 20.0, 0, 0, halfPi, true));
            }
            lc->AddConNL(new CConNL(lc, s - 1, "H", node(s, 0), 10.0, 0.0, 0.0));
        }
    }
};

void BM_UltimateLoadPP(benchmark::State& state)
{
    long analyses = 0, decompositions = 0, steps = 0, runs = 0, hinges = 0;
    int finalState = 0;
    for (auto _ : state)
    {
        // The frame and the options are built outside the timing, so only GetULR1 is measured.
        state.PauseTiming();
        auto frame = std::make_unique<Frame>(3, 6);
        CUL_Prop options;
        options.SetMethod(CUL_Prop::METHOD_PP);
        options.SetInteraction(CUL_Prop::INTERACTION_MN);
        options.SetMaxIterFirstOrder(100);
        options.SetRotationCheck(1);
        state.ResumeTiming();
        const IQUltimateLoadR1* r = frame->lc->GetULR1(options);
        state.PauseTiming();
        analyses += frame->analyses.analyses;
        decompositions += frame->analyses.decompositions;
        steps += r->GetSystemULCount();
        finalState = r->GetState();
        // Hinges are read only from the last system record, where the search ended; a run with no
        // records adds none.
        if (r->GetSystemULCount() > 0)
            hinges += r->GetSystemUL(static_cast<int>(r->GetSystemULCount()) - 1)->GetSystem()->GetMomentPlasticHingeCount();
        ++runs;
        frame.reset();
        state.ResumeTiming();
    }
    // The sums become averages per run; perRun stays 0 if no run took place, which keeps the code
    // from dividing by zero.
    const double perRun = runs > 0 ? 1.0 / static_cast<double>(runs) : 0.0;
    state.counters["analyses"] = static_cast<double>(analyses) * perRun;
    state.counters["decompositions"] = static_cast<double>(decompositions) * perRun;
    state.counters["records"] = static_cast<double>(steps) * perRun;
    state.counters["hinges"] = static_cast<double>(hinges) * perRun;
    // Each hinge step is one event of the search.
    state.counters["analyses_per_event"] = hinges > 0 ? static_cast<double>(analyses) / static_cast<double>(hinges) : 0.0;
    // The state of the last run only, not an average.
    state.counters["state"] = finalState;
}
BENCHMARK(BM_UltimateLoadPP)->Unit(benchmark::kMillisecond);
} // namespace
