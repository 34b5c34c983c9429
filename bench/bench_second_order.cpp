// Second-order analysis of a plane frame through the structure container,
// as the program runs it: the iteration on the axial forces (every pass
// assembles and decomposes the structure stiffness for the current forces
// and solves once), and the linearised analysis (the second-order state
// built once for the axial forces of a load case, then one solve per load
// case).
//
// The frame has `bays` bays and `storeys` storeys, clamped at the base,
// HEB 300 columns and IPE 400 beams, every member in one part. The load case
// puts a uniform load on every beam and pushes every storey sideways at its
// left column.
//
// Counters: dofs (free unknowns) and the status of the run (0 valid).

#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/LoadCaseR2.h"
#include "results/LoadCaseR2lin.h"
#include "results/SystemR1.h"
#include "results/SystemR2.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace
{
constexpr double kBay = 6.0;     // m
constexpr double kStorey = 3.5;  // m
const double kHalfPi = std::acos(0.0);

struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLoadCase* gravity = nullptr;

    Frame(int bays, int storeys)
    {
        sys.SetAnalyses(&analyses);
        auto* column = new CCrossSection(&sys, 0, 1.49e-2, 2.517e-4, "HEB", "300", CS_KIND_I, 0.0);
        auto* beam = new CCrossSection(&sys, 1, 8.45e-3, 2.313e-4, "IPE", "400", CS_KIND_I, 0.0);
        sys.AddCrossSection(column);
        sys.AddCrossSection(beam);
        auto* steel = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(steel);

        auto node = [&](int storey, int axis) { return sys.GetNodeAt(storey * (bays + 1) + axis); };
        for (int s = 0; s <= storeys; ++s)
            for (int a = 0; a <= bays; ++a)
            {
                const int i = static_cast<int>(sys.GetNodeCount());
                sys.AddNode(new CNode(&sys, i, std::to_string(i + 1), a * kBay, -s * kStorey));
            }
        for (int a = 0; a <= bays; ++a)
            sys.AddSupport(new CSupport(&sys, a, std::to_string(a + 1), node(0, a), 1, 1, 1, 0, 0, 0, 0));

        CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        gravity = new CLoadCase(&sys, group, "G+H", 1.0, false, false);
        group->AddLoadCase(gravity);
        int loads = 0;
        for (int s = 1; s <= storeys; ++s)
        {
            for (int a = 0; a <= bays; ++a)
            {
                const int i = static_cast<int>(sys.GetMemberCount());
                sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), node(s - 1, a), node(s, a), column, column,
                                          steel, 1, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0));
            }
            for (int a = 0; a < bays; ++a)
            {
                const int i = static_cast<int>(sys.GetMemberCount());
                sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), node(s, a), node(s, a + 1), beam, beam,
                                          steel, 1, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0));
                gravity->AddLTrapezML(new CLTrapezML(gravity, loads++, "q", sys.GetMemberAt(i), 0.0, 0.0, kBay,
                                                     0.0, 5.0, 5.0, 0, 0, kHalfPi, true));
            }
            gravity->AddConNL(new CConNL(gravity, s - 1, "H", node(s, 0), 2.0, 0.0, 0.0));
        }
        sys.GetCalcOptionsObj().SetLinearisedNSource(2, 0, 0, 0);
    }
};

// The structure changes, then the load case is analysed by iteration.
void BM_SecondOrder(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int status = -1;
    for (auto _ : state)
    {
        f.sys.SetModified();
        status = f.gravity->GetR2(1.0)->GetStatus();
        benchmark::DoNotOptimize(status);
    }
    state.counters["dofs"] = f.sys.GetSystemR1()->GetFreeDofCount();
    state.counters["status"] = status;
}

// The structure changes, then the linearised analysis: the second-order
// state for the load case's own axial forces and one solve.
void BM_Linearised(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int status = -1;
    for (auto _ : state)
    {
        f.sys.SetModified();
        status = f.gravity->GetR2lin(1.0)->GetStatus();
        benchmark::DoNotOptimize(status);
    }
    state.counters["dofs"] = f.sys.GetSystemR1()->GetFreeDofCount();
    state.counters["status"] = status;
}
}  // namespace

BENCHMARK(BM_SecondOrder)->Args({20, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Linearised)->Args({20, 50})->Unit(benchmark::kMillisecond);
