// The critical load factors of a plane frame through the structure
// container, as the program runs them: the load case changes, its
// stability results are asked for, the sub-space or inverse iteration finds
// the lowest factors on the frame's own members.
//
// The automatic subdivision is off: the nodes it adds are numbered after
// all others, so on a frame of this size the divided copy's stiffness
// profile fills up and its decompositions dominate; the small frame below
// shows that cost.
//
// The frame has `bays` bays and `storeys` storeys, clamped at the base,
// HEB 300 columns and IPE 400 beams, every member in four parts, and 100 kN
// on every beam-column joint.
//
// Counters: dofs (free unknowns of the structure), status, the number of
// factors found and the lowest one.

#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/LoadCaseRS.h"
#include "results/SystemR1.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr double kBay = 6.0;     // m
constexpr double kStorey = 3.5;  // m

struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLoadCase* lc = nullptr;

    Frame(int bays, int storeys, int factors, int method, bool subdivide)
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
        auto member = [&](CNode* from, CNode* to, CCrossSection* cs) {
            const int i = static_cast<int>(sys.GetMemberCount());
            sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), from, to, cs, cs, steel, 4, 1.0, CdPoint(),
                                      CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        };
        CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "Vertical", 1.0, false, false);
        group->AddLoadCase(lc);
        for (int s = 1; s <= storeys; ++s)
        {
            for (int a = 0; a <= bays; ++a)
                member(node(s - 1, a), node(s, a), column);
            for (int a = 0; a < bays; ++a)
                member(node(s, a), node(s, a + 1), beam);
            for (int a = 0; a <= bays; ++a)
                lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", node(s, a), 0.0, 100.0, 0.0));
        }
        sys.GetCalcOptionsObj().SetNumEigenvalues(factors);
        sys.GetCalcOptionsObj().SetStabilityMethod(method);
        sys.GetCalcOptionsObj().SetAutoSubdivision(subdivide);
    }
};

// The system state and the first-order results are built once outside the
// loop; each run analyses the stability afresh.
void BM_CriticalLoadFactors(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            static_cast<int>(state.range(3)), state.range(4) != 0);
    f.sys.GetSystemR1();
    f.lc->GetR1(1.0);
    for (auto _ : state)
    {
        f.lc->GetRS();
        f.lc->SetModified();
        f.lc->GetR1(1.0);
    }
    const IQLoadCaseRS* r = f.lc->GetRS();
    state.counters["dofs"] = f.sys.GetSystemR1()->GetFreeDofCount();
    state.counters["status"] = r->GetStatus();
    state.counters["factors"] = r->GetEigenValueCount();
    state.counters["lambda1"] = r->GetEigenValueCount() > 0 ? r->GetEigenValueRS(0)->GetEigenValue() : 0.0;
}
// Arguments: bays, storeys, factors, method (0 sub-space, 2 inverse
// iteration), automatic subdivision.
BENCHMARK(BM_CriticalLoadFactors)
    ->Args({20, 50, 10, 0, 0})
    ->Args({20, 50, 10, 2, 0})
    ->Args({4, 10, 10, 0, 1})
    ->Unit(benchmark::kMillisecond);
}  // namespace
