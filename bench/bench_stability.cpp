// The critical load factors of a plane frame through the structure
// container, as the program runs them: the load case changes, its
// stability results are asked for, the sub-space or inverse iteration finds
// the lowest factors on the frame's own members.
//
// The frame has `bays` bays of 6 m and `storeys` storeys of 3.5 m, clamped
// at the base, HEB 300 columns and IPE 400 beams; one load case carries
// gravity (100 kN on every beam-column joint) and wind (10 kN at the left
// joint of every storey).
//
// The automatic subdivision appends the nodes it adds after all others, so
// the divided copy's stiffness profile fills up; BM_DividedByHand gives the
// same frame with every member already divided into `parts` parts and the
// nodes numbered storey by storey, for comparison.
//
// Counters: dofs (free unknowns of the structure), status, the number of
// factors found, the lowest one and the most parts a member was divided
// into.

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

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr double kBay = 6.0;     // m
constexpr double kStorey = 3.5;  // m

struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLoadCase* lc = nullptr;

    // `parts`: every member built of that many members (nodes numbered
    // storey by storey, the column nodes of a storey before its beams').
    Frame(int bays, int storeys, int factors, int method, bool subdivide, int parts = 1, bool wind = true)
    {
        sys.SetAnalyses(&analyses);
        auto* column = new CCrossSection(&sys, 0, 1.49e-2, 2.517e-4, "HEB", "300", CS_KIND_I, 0.0);
        auto* beam = new CCrossSection(&sys, 1, 8.45e-3, 2.313e-4, "IPE", "400", CS_KIND_I, 0.0);
        sys.AddCrossSection(column);
        sys.AddCrossSection(beam);
        auto* steel = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(steel);

        auto addNode = [&](double x, double z) {
            const int i = static_cast<int>(sys.GetNodeCount());
            sys.AddNode(new CNode(&sys, i, std::to_string(i + 1), x, z));
            return sys.GetNodeAt(i);
        };
        auto member = [&](CNode* from, CNode* to, CCrossSection* cs) {
            const int i = static_cast<int>(sys.GetMemberCount());
            sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), from, to, cs, cs, steel, 4, 1.0, CdPoint(),
                                      CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        };
        // A chain of `parts` members from `from` to `to` over the given
        // inner nodes.
        auto chain = [&](CNode* from, const std::vector<CNode*>& inner, CNode* to, CCrossSection* cs) {
            CNode* a = from;
            for (CNode* b : inner)
            {
                member(a, b, cs);
                a = b;
            }
            member(a, to, cs);
        };
        std::vector<CNode*> below;
        for (int a = 0; a <= bays; ++a)
        {
            below.push_back(addNode(a * kBay, 0.0));
            sys.AddSupport(new CSupport(&sys, a, std::to_string(a + 1), below.back(), 1, 1, 1, 0, 0, 0, 0));
        }
        CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "Gravity and wind", 1.0, false, false);
        group->AddLoadCase(lc);
        for (int s = 1; s <= storeys; ++s)
        {
            std::vector<std::vector<CNode*>> columnInner(static_cast<std::size_t>(bays) + 1);
            for (int k = 1; k < parts; ++k)
                for (int a = 0; a <= bays; ++a)
                    columnInner[static_cast<std::size_t>(a)].push_back(
                        addNode(a * kBay, -(s - 1 + static_cast<double>(k) / parts) * kStorey));
            std::vector<CNode*> level;
            std::vector<std::vector<CNode*>> beamInner(static_cast<std::size_t>(bays));
            for (int a = 0; a <= bays; ++a)
            {
                level.push_back(addNode(a * kBay, -s * kStorey));
                if (a < bays)
                    for (int k = 1; k < parts; ++k)
                        beamInner[static_cast<std::size_t>(a)].push_back(
                            addNode((a + static_cast<double>(k) / parts) * kBay, -s * kStorey));
            }
            for (int a = 0; a <= bays; ++a)
                chain(below[static_cast<std::size_t>(a)], columnInner[static_cast<std::size_t>(a)],
                      level[static_cast<std::size_t>(a)], column);
            for (int a = 0; a < bays; ++a)
                chain(level[static_cast<std::size_t>(a)], beamInner[static_cast<std::size_t>(a)],
                      level[static_cast<std::size_t>(a) + 1], beam);
            for (int a = 0; a <= bays; ++a)
                lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", level[static_cast<std::size_t>(a)],
                                        a == 0 && wind ? 10.0 : 0.0, 100.0, 0.0));
            below = level;
        }
        sys.GetCalcOptionsObj().SetNumEigenvalues(factors);
        sys.GetCalcOptionsObj().SetStabilityMethod(method);
        sys.GetCalcOptionsObj().SetAutoSubdivision(subdivide);
    }
};

// The system state and the first-order results are built once outside the
// loop; each run analyses the stability afresh.
void Run(benchmark::State& state, Frame& f)
{
    f.sys.GetSystemR1();
    f.lc->GetR1(1.0);
    for (auto _ : state)
    {
        f.lc->GetRS();
        f.lc->SetModified();
        f.lc->GetR1(1.0);
    }
    const IQLoadCaseRS* r = f.lc->GetRS();
    int parts = 0;
    if (r->GetEigenValueCount() > 0)
        for (int i = 0; i < r->GetEigenValueRS(0)->GetMemberCount(); ++i)
            parts = std::max(parts, r->GetEigenValueRS(0)->GetMemberRS(i)->GetSubdivisionCount());
    state.counters["dofs"] = f.sys.GetSystemR1()->GetFreeDofCount();
    state.counters["status"] = r->GetStatus();
    state.counters["factors"] = r->GetEigenValueCount();
    state.counters["lambda1"] = r->GetEigenValueCount() > 0 ? r->GetEigenValueRS(0)->GetEigenValue() : 0.0;
    state.counters["parts"] = parts;
}

void BM_CriticalLoadFactors(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            static_cast<int>(state.range(3)), state.range(4) != 0, 1, state.range(5) != 0);
    Run(state, f);
}
// Arguments: bays, storeys, factors, method (0 sub-space, 2 inverse
// iteration), automatic subdivision, wind (0: gravity alone, whose
// symmetric frame has clustered factors).
BENCHMARK(BM_CriticalLoadFactors)
    ->Args({20, 50, 10, 0, 0, 1})
    ->Args({20, 50, 10, 0, 0, 0})
    ->Args({20, 50, 10, 2, 0, 1})
    ->Args({20, 50, 10, 2, 0, 0})
    ->Args({8, 20, 5, 0, 1, 1})
    ->Unit(benchmark::kMillisecond);

// The frame divided by hand, without automatic subdivision. Arguments:
// bays, storeys, factors, parts per member.
void BM_DividedByHand(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), 0,
            false, static_cast<int>(state.range(3)));
    Run(state, f);
}
BENCHMARK(BM_DividedByHand)->Args({8, 20, 5, 4})->Args({8, 20, 5, 6})->Unit(benchmark::kMillisecond);
}  // namespace
