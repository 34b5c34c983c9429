// Reinforced-concrete design (ÖNORM B 4700) of every member of the 20 x 50
// benchmark frame with concrete rectangles (columns 40/40, beams 30/60,
// buckling about y and z on): one load case in first and in second order,
// and a superposition group of 20 load cases (top- and bottom-governing
// results on the envelope). Analyses and envelopes are computed once
// outside the timed loop.
//
// Counters: members designed, members per second, and the equilibrium
// passes of the strain-state search per sample point (the buckling designs'
// passes included).

#include "BenchFrame.h"
#include "design/oenb4700/CalcOENB4200.h"
#include "design/oenb4700/OENB4200MR1.h"
#include "model/OENB4200MProp.h"
#include "results/IQResultsR2.h"
#include "results/LoadCaseR2.h"

#include <benchmark/benchmark.h>

namespace
{
using bench_frame::Frame;

void Rectangle(CCrossSection* cs, double b, double h)
{
    cs->SetKind(8);
    cs->SetA(b * h);
    cs->SetIy(b * h * h * h / 12);
    cs->SetIz(h * b * b * b / 12);
    cs->SetIT(0.229 * h * b * b * b);
    cs->SetWplY(b * h * h / 4);
    cs->SetWplZ(h * b * b / 4);
    cs->SetH(h);
    cs->SetB(b);
}

// The frame in concrete: the analyses then see the concrete sections.
void MakeConcrete(Frame& f)
{
    Rectangle(f.sys.GetCrossSectionAt(0), 0.4, 0.4);
    Rectangle(f.sys.GetCrossSectionAt(1), 0.3, 0.6);
    CMaterial* m = f.sys.GetMaterialAt(0);
    m->SetNormClass("OeNORM");
    m->SetNormName("B4700");
    m->SetFck(30000.0);
    m->SetFctm(2900.0);
    for (int i = 0; i < static_cast<int>(f.sys.GetMemberCount()); ++i)
        f.sys.GetMemberAt(i)->GetOENB4200MPropObj().SetBucklingFactorZ(1.0);
    f.sys.SetModified();
}

void Counters(benchmark::State& state, int members, long long samples, long long passes)
{
    bench_frame::PerMember(state, members);
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["passes/sample"] = samples ? static_cast<double>(passes) / static_cast<double>(samples) : 0.0;
}

void BM_ConcreteLoadCaseFirstOrder(benchmark::State& state)
{
    Frame f(20, 50, 1);
    MakeConcrete(f);
    IQLoadCaseR1* r1 = f.cases[0]->GetR1(1.0);
    const int n = static_cast<int>(f.sys.GetMemberCount());
    long long samples = 0, passes = 0;
    for (auto _ : state)
    {
        samples = passes = 0;
        for (int i = 0; i < n; ++i)
        {
            COENB4200MR1 result;
            IQMember* member = f.sys.GetMember(i);
            CCalcOENB4200 calc(&f.sys, member, r1->GetMemberR1(i), &result, member->GetOENB4200MProp());
            samples += result.GetSampleCount();
            passes += calc.GetTotalPasses();
            benchmark::DoNotOptimize(result.GetMaxAsBottom());
        }
    }
    Counters(state, n, samples, passes);
}

void BM_ConcreteLoadCaseSecondOrder(benchmark::State& state)
{
    Frame f(20, 50, 1);
    MakeConcrete(f);
    IQLoadCaseR2* r2 = f.cases[0]->GetR2(1.0);
    if (!r2 || r2->GetStatus() != 0)
    {
        state.SkipWithError("no second-order results");
        return;
    }
    const int n = static_cast<int>(f.sys.GetMemberCount());
    long long samples = 0, passes = 0;
    for (auto _ : state)
    {
        samples = passes = 0;
        for (int i = 0; i < n; ++i)
        {
            COENB4200MR2 result;
            IQMember* member = f.sys.GetMember(i);
            CCalcOENB4200R2 calc(&f.sys, member, r2->GetMemberR2(i), &result, member->GetOENB4200MProp());
            samples += result.GetSampleCount();
            passes += calc.GetTotalPasses();
            benchmark::DoNotOptimize(result.GetMaxAsBottom());
        }
    }
    Counters(state, n, samples, passes);
}

void BM_ConcreteGroup20Cases(benchmark::State& state)
{
    Frame f(20, 50, 20);
    MakeConcrete(f);
    IQSPGroupR1* r1 = f.combination->GetR1();
    const int n = static_cast<int>(f.sys.GetMemberCount());
    long long samples = 0, passes = 0;
    for (auto _ : state)
    {
        samples = passes = 0;
        for (int i = 0; i < n; ++i)
        {
            COENB4200MR1 top, bottom;
            IQMember* member = f.sys.GetMember(i);
            CCalcOENB4200 calc(&f.sys, member, r1->GetSPMemberR1(i), &top, &bottom, member->GetOENB4200MProp());
            samples += top.GetSampleCount();
            passes += calc.GetTotalPasses();
            benchmark::DoNotOptimize(bottom.GetMaxAsBottom());
        }
    }
    Counters(state, n, samples, passes);
}
} // namespace

BENCHMARK(BM_ConcreteLoadCaseFirstOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcreteLoadCaseSecondOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcreteGroup20Cases)->Unit(benchmark::kMillisecond);
