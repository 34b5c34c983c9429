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

#ifdef TRABECON_HAVE_CHOLMOD
#include "calc/StiffnessAssembler.h"
#include "model/IQMember.h"
#include "numerics/CouplingMatrix.h"

#include <cholmod.h>

#include <algorithm>
#endif

namespace
{
using bench_frame::Frame;

// The system state alone: numbering, assembly and decomposition, of a
// structure whose state was built before (warm: a changed structure).
void BM_SystemState(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    benchmark::DoNotOptimize(f.sys.GetSystemR1()->GetStatus());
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
// and one solve with the member stepping (warm: both were built before).
void BM_FirstOrderOneCase(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    benchmark::DoNotOptimize(f.cases[0]->GetR1(1.0)->GetStatus());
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

// A further load case of a structure whose state is current: each iteration
// analyses a load case not analysed before, whose results take memory of
// their own, as when the user adds a load case (BM_SolveAndStep reanalyses
// one load case in the memory its results had).
void BM_FurtherLoadCase(benchmark::State& state)
{
    const auto further = static_cast<int>(state.max_iterations);
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1 + further);
    benchmark::DoNotOptimize(f.cases[0]->GetR1(1.0)->GetStatus());
    std::size_t next = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.cases[next++]->GetR1(1.0)->GetStatus());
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

#ifdef TRABECON_HAVE_CHOLMOD
// The peer on the same stiffness: K_ff of the frame as the program assembles
// it (before the factorisation), handed to CHOLMOD as a sparse matrix of its
// non-zero upper triangle; timed are its analysis (fill-reducing order and
// symbolic factorisation), its numerical factorisation and one solve of the
// load vector of BM_SolveOnly. Set OPENBLAS_NUM_THREADS=1 (or run with a
// serial BLAS) for single-thread figures.
void BM_CholmodAnalyseFactorSolve(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    const IQSystemR1& r1 = *f.sys.GetSystemR1();
    const UINT n = r1.GetFreeDofCount();
    const UINT members = f.sys.GetMemberCount();

    // The stiffness assembled again into a skyline matrix of the natural order.
    std::vector<std::pair<UINT, UINT>> couplings;
    for (UINT m = 0; m < members; ++m)
        for (UINT i = 0; i < 6; ++i)
            for (UINT j = 0; j < i; ++j)
            {
                const UINT a = r1.GetMemberDof(m, i), b = r1.GetMemberDof(m, j);
                if (a < n && b < n && a != b)
                    couplings.emplace_back(a, b);
            }
    CSkylineMatrix kff(n);
    kff.SetPattern(couplings, false);
    CCouplingMatrix krf(r1.GetRestrainedDofCount(), n);
    CMatrix<double> krr(r1.GetRestrainedDofCount(), r1.GetRestrainedDofCount());
    krr.Fill(0.0);
    CStiffnessAssembler assembler(kff, krf, krr, n);
    CMatrix<double> k(6, 6);
    for (UINT m = 0; m < members; ++m)
    {
        GetMemberStiffness(f.sys, r1, *f.sys.GetMember(static_cast<int>(m)), TK_MEMBER_STIFFNESS_VALUES(), k);
        assembler.AddMember(r1, m, k);
    }

    cholmod_common common;
    cholmod_start(&common);
    std::size_t nonZeros = 0;
    const UINT* address = kff.GetColumnAddresses();
    const double* profile = kff.GetProfile();
    cholmod_triplet* t = cholmod_allocate_triplet(n, n, n + address[n - 1], 1, CHOLMOD_REAL, &common);
    auto* ti = static_cast<int*>(t->i);
    auto* tj = static_cast<int*>(t->j);
    auto* tx = static_cast<double*>(t->x);
    for (UINT col = 0; col < n; ++col)
    {
        const UINT height = col == 0 ? 0 : address[col] - address[col - 1];
        for (UINT d = 1; d <= height; ++d)
        {
            const double v = profile[address[col] - d];
            if (v == 0.0)
                continue;
            ti[nonZeros] = static_cast<int>(col - d);
            tj[nonZeros] = static_cast<int>(col);
            tx[nonZeros++] = v;
        }
        ti[nonZeros] = static_cast<int>(col);
        tj[nonZeros] = static_cast<int>(col);
        tx[nonZeros++] = kff.GetAt(col, col);
    }
    t->nnz = nonZeros;
    cholmod_sparse* a = cholmod_triplet_to_sparse(t, nonZeros, &common);
    cholmod_free_triplet(&t, &common);
    cholmod_dense* b = cholmod_ones(n, 1, CHOLMOD_REAL, &common);
    for (UINT i = 0; i < n; ++i)
        static_cast<double*>(b->x)[i] = 1.0 + 0.001 * (i % 7);

    double factorNonZeros = 0.0;
    for (auto _ : state)
    {
        cholmod_factor* l = cholmod_analyze(a, &common);
        cholmod_factorize(a, l, &common);
        cholmod_dense* x = cholmod_solve(CHOLMOD_A, l, b, &common);
        benchmark::DoNotOptimize(static_cast<double*>(x->x)[0]);
        factorNonZeros = common.lnz;
        cholmod_free_dense(&x, &common);
        cholmod_free_factor(&l, &common);
    }
    state.counters["dofs"] = n;
    state.counters["nnz_K"] = static_cast<double>(nonZeros);
    state.counters["nnz_L"] = factorNonZeros;
    cholmod_free_dense(&b, &common);
    cholmod_free_sparse(&a, &common);
    cholmod_finish(&common);
}
BENCHMARK(BM_CholmodAnalyseFactorSolve)->Args({20, 50})->Args({30, 100})->Args({100, 200})->Unit(benchmark::kMillisecond);
#endif
}  // namespace

BENCHMARK(BM_SystemState)->Args({20, 50})->Args({30, 100})->Args({100, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOrderOneCase)->Args({20, 50})->Args({30, 100})->Args({100, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveAndStep)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FurtherLoadCase)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond)->Iterations(16);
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
