// Eurocode 3 member design of every member of the benchmark frame: for one
// load case from its first-order results, and for a superposition group of
// 20 load cases from its envelope. The analysis and the envelope are
// computed once outside the timed loop; the first-order analysis of the
// load case is timed alongside for comparison. The completion of the input
// (moment coefficients from each member's diagram at 13 points, for a group
// from the combination behind each of four extremes) is timed on its own.
//
// Counters: members, members per second, and of the designs those that
// ended with status 0.

#include "BenchFrame.h"
#include "design/ec3/CalcEC3.h"
#include "design/ec3/EC3Utility.h"
#include "model/EC3MProp.h"

#include <benchmark/benchmark.h>

namespace
{
using bench_frame::Frame;
using bench_frame::MemberCount;
using bench_frame::PerMember;

// Catalogue values of the frame's HEB 300 and IPE 400 in m, and the
// strengths of S 235, so that every member can be designed.
void CompleteSections(Frame& f)
{
    bench_frame::CompleteSteelSections(f);
    f.sys.GetMaterialAt(0)->SetFy(235000.0);
    f.sys.GetMaterialAt(0)->SetFu(360000.0);
}

// Reference: the structure changes, then the load case is analysed.
void BM_AnalysisOneCase(benchmark::State& state)
{
    Frame f(20, 50, 1);
    CompleteSections(f);
    for (auto _ : state)
    {
        f.sys.SetModified();
        benchmark::DoNotOptimize(f.cases[0]->GetR1(1.0)->GetStatus());
    }
    PerMember(state, MemberCount(f));
}

void BM_DesignLoadCase(benchmark::State& state)
{
    Frame f(20, 50, 1);
    CompleteSections(f);
    CLoadCase* lc = f.cases[0];
    IQLoadCaseR1* r1 = lc->GetR1(1.0);
    const int n = MemberCount(f);
    std::vector<CEC3MProp> inputs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        CEC3Utility::UpdateMPropFromLoadCase(inputs[i], f.sys, *r1, i);
    int designed = 0;
    for (auto _ : state)
    {
        designed = 0;
        for (int i = 0; i < n; ++i)
        {
            CEC3MR1 result;
            CCalcEC3 calc(f.sys.GetMember(i), r1->GetMemberR1(i), &inputs[i], &result);
            designed += result.GetStatus() == kEC3Designed;
            benchmark::DoNotOptimize(result.GetMaxUtilisation());
        }
    }
    PerMember(state, n);
    state.counters["designed"] = designed;
}

void BM_CompletionLoadCase(benchmark::State& state)
{
    Frame f(20, 50, 1);
    CompleteSections(f);
    IQLoadCaseR1* r1 = f.cases[0]->GetR1(1.0);
    const int n = MemberCount(f);
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
        {
            CEC3MProp input;
            CEC3Utility::UpdateMPropFromLoadCase(input, f.sys, *r1, i);
            benchmark::DoNotOptimize(input.GetMcr(0));
        }
    PerMember(state, n);
}

void BM_DesignGroup20Cases(benchmark::State& state)
{
    Frame f(20, 50, 20);
    CompleteSections(f);
    IQSPGroupR1* r1 = f.combination->GetR1();
    const int n = MemberCount(f);
    std::vector<CEC3MProp> inputs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        CEC3Utility::UpdateMPropFromGroup(inputs[i], f.sys, *r1, i);
    int designed = 0;
    for (auto _ : state)
    {
        designed = 0;
        for (int i = 0; i < n; ++i)
        {
            CEC3MR1 result;
            CCalcEC3Group calc(f.sys.GetMember(i), r1->GetSPMemberR1(i), &inputs[i], &result);
            designed += result.GetStatus() == kEC3Designed;
            benchmark::DoNotOptimize(result.GetMaxUtilisation());
        }
    }
    PerMember(state, n);
    state.counters["designed"] = designed;
}

void BM_CompletionGroup20Cases(benchmark::State& state)
{
    Frame f(20, 50, 20);
    CompleteSections(f);
    IQSPGroupR1* r1 = f.combination->GetR1();
    const int n = MemberCount(f);
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
        {
            CEC3MProp input;
            CEC3Utility::UpdateMPropFromGroup(input, f.sys, *r1, i);
            benchmark::DoNotOptimize(input.GetMcr(0));
        }
    PerMember(state, n);
}
} // namespace

BENCHMARK(BM_AnalysisOneCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignLoadCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompletionLoadCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignGroup20Cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompletionGroup20Cases)->Unit(benchmark::kMillisecond);
