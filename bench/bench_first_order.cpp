// First-order analysis of a plane frame through the structure container, as
// the program runs it: the system state (numbering, assembly, skyline
// decomposition) once per structure state, then per load case one solve and
// the stepping along every member; and the envelope of a superposition group
// over many load cases.
//
// The frame has `bays` bays and `storeys` storeys, clamped at the base,
// HEB 300 columns and IPE 400 beams, every member in one part. Load case i
// pushes every storey sideways at its left column and puts a uniform load on
// the beams of storey i mod storeys.
//
// Counters: dofs (free unknowns), bandwidth (mean skyline column height b),
// and for the system state GFLOP/s of the decomposition counted as
// sum(h_j^2) (h_j the column heights; about n b^2 for n unknowns); the
// bytes of the factorised K_ff and of the whole system state, their ratio,
// and the size a full restrained x free coupling block would have.

#include "BenchFrame.h"
#include "results/SystemR1.h"

#include <benchmark/benchmark.h>

namespace
{
using bench_frame::Frame;

// The system state alone: numbering, assembly and decomposition.
void BM_SystemState(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    for (auto _ : state)
    {
        f.sys.SetModified();
        benchmark::DoNotOptimize(f.sys.GetSystemR1()->GetStatus());
    }
    f.Counters(state);
    state.counters["GFLOP/s"] = benchmark::Counter(state.counters["decomp_flop"] * 1e-9,
                                                   benchmark::Counter::kIsIterationInvariantRate);
    // Memory: what the state holds against the factorised K_ff, and what a
    // full R x F coupling block would take.
    const auto* r1 = dynamic_cast<const CSystemR1*>(f.sys.GetSystemR1());
    const double kffBytes = static_cast<double>(r1->GetStiffnessMatrixBytes());
    const double stateBytes = static_cast<double>(r1->GetStateBytes());
    state.counters["kff_MB"] = kffBytes * 1e-6;
    state.counters["state_MB"] = stateBytes * 1e-6;
    state.counters["state/kff"] = kffBytes > 0.0 ? stateBytes / kffBytes : 0.0;
    state.counters["dense_krf_MB"] =
        8e-6 * static_cast<double>(r1->GetRestrainedDofCount()) * static_cast<double>(r1->GetFreeDofCount());
}

// The structure changes, then one load case is analysed: the system state
// and one solve with the member stepping.
void BM_FirstOrderOneCase(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    for (auto _ : state)
    {
        f.sys.SetModified();
        benchmark::DoNotOptimize(f.cases[0]->GetR1(1.0)->GetStatus());
    }
    f.Counters(state);
}

// The structure changes, then 100 load cases are analysed on one system
// state.
void BM_FirstOrder100Cases(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 100);
    for (auto _ : state)
    {
        f.sys.SetModified();
        for (CLoadCase* lc : f.cases)
            benchmark::DoNotOptimize(lc->GetR1(1.0)->GetStatus());
    }
    f.Counters(state);
    state.counters["cases"] = 100;
}

// One load case changes on an unchanged structure: one solve and the member
// stepping, the system state is reused.
void BM_SolveAndStep(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    f.cases[0]->GetR1(1.0);
    for (auto _ : state)
    {
        f.cases[0]->SetModified();
        benchmark::DoNotOptimize(f.cases[0]->GetR1(1.0)->GetStatus());
    }
    f.Counters(state);
}

// The skyline solve of one load vector alone, on the decomposed stiffness of
// the frame: the yardstick for the cost of a further load case
// (BM_SolveAndStep), which adds the load vector, the reactions and the
// stepping along every member.
void BM_SolveOnly(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    const CSkylineMatrix* k = f.sys.GetSystemR1()->GetStiffnessMatrix();
    CMatrix<double> rhs(k->GetSize(), 1);
    for (UINT i = 0; i < k->GetSize(); ++i)
        rhs(i, 0) = 1.0 + 0.001 * (i % 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(k->Solve(rhs));
    f.Counters(state);
}

// The envelope of a superposition group over a load-case group of 100 load
// cases whose results are current: the group changes, the load cases do not.
// An additive group records every load case in the history of every extreme
// at every sample, an excluding one only the governing load case.
void BM_Envelope100Cases(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 100,
            static_cast<int>(state.range(2)));
    benchmark::DoNotOptimize(f.combination->GetR1()->GetStatus());
    for (auto _ : state)
    {
        f.group->SetModified();
        benchmark::DoNotOptimize(f.combination->GetR1()->GetStatus());
    }
    state.counters["cases"] = 100;
    state.counters["members"] = f.sys.GetMemberCount();
}
}  // namespace

BENCHMARK(BM_SystemState)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOrderOneCase)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveAndStep)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveOnly)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOrder100Cases)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond)->Iterations(1);
// The additive envelope of the large frame would hold about 12 x 80 000 x 100
// history records; it is measured on the smaller frame.
BENCHMARK(BM_Envelope100Cases)
    ->Args({20, 50, 0})
    ->Args({20, 50, 1})
    ->Args({100, 200, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
