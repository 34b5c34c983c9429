// Eurocode 5 member design of every member of the benchmark frame in glulam
// GL24h (columns 24/60, beams 24/80): for one load case from its first-order
// results, for a superposition group of 20 load cases from its envelope, and
// for a total Eurocode 5 superposition of three such groups (every member
// designed on each entry's envelope in turn). Analyses and envelopes are
// computed once outside the timed loop; the input is completed once.
//
// Counters: members, members per second, and of the designs those that
// ended with status 0.

#include "BenchFrame.h"
#include "design/ec5/CalcEC5.h"
#include "design/ec5/EC5Completion.h"
#include "model/EC5MProp.h"

#include <benchmark/benchmark.h>

namespace
{
using bench_frame::Frame;

// The frame's two sections become glulam rectangles, its material GL24h.
void MakeGlulam(Frame& f)
{
    const double sizes[2][2] = {{0.24, 0.60}, {0.24, 0.80}};
    for (int i = 0; i < 2; ++i)
    {
        const double b = sizes[i][0], h = sizes[i][1];
        CCrossSection* cs = f.sys.GetCrossSectionAt(i);
        cs->SetKind(8);
        cs->SetA(b * h);
        cs->SetIy(b * h * h * h / 12);
        cs->SetIz(h * b * b * b / 12);
        cs->SetH(h);
        cs->SetB(b);
    }
    CMaterial* m = f.sys.GetMaterialAt(0);
    m->SetName("Holz: Brettschicht");
    m->SetQuality("GL24h");
    m->SetNormClass("Eurocode");
    m->SetNormName("EC5");
    m->SetE05(9.6e6);
    m->SetG05(540000.0);
    m->SetSigB(24000.0);
    m->SetSigZPar(19200.0);
    m->SetSigDPar(24000.0);
    m->SetTauQ(3500.0);
    f.sys.SetModified();
}

std::vector<CEC5MProp> Inputs(Frame& f)
{
    std::vector<CEC5MProp> inputs(f.sys.GetMemberCount());
    for (std::size_t i = 0; i < inputs.size(); ++i)
        CEC5Completion::UpdateMPropFromSystem(inputs[i], f.sys, static_cast<int>(i));
    return inputs;
}

// Designs every member per iteration with `design`(i, result).
template <class Design> void DesignAll(benchmark::State& state, int members, Design design)
{
    int designed = 0;
    for (auto _ : state)
    {
        designed = 0;
        for (int i = 0; i < members; ++i)
        {
            CEC5MR1 result;
            design(i, result);
            designed += result.GetStatus() == kEC5Designed;
            benchmark::DoNotOptimize(result.GetMaxUtilisation());
        }
    }
    bench_frame::PerMember(state, members);
    state.counters["designed"] = designed;
}

void BM_DesignLoadCase(benchmark::State& state)
{
    Frame f(20, 50, 1);
    MakeGlulam(f);
    CLoadCase* lc = f.cases[0];
    IQLoadCaseR1* r1 = lc->GetR1(1.0);
    const std::vector<CEC5MProp> inputs = Inputs(f);
    const int n = static_cast<int>(inputs.size());
    DesignAll(state, n, [&](int i, CEC5MR1& result) { CCalcEC5 calc(*lc, *f.sys.GetMember(i), *r1->GetMemberR1(i), inputs[i], result); });
}

void BM_DesignGroup20Cases(benchmark::State& state)
{
    Frame f(20, 50, 20);
    MakeGlulam(f);
    IQSPGroupR1* r1 = f.combination->GetR1();
    const std::vector<CEC5MProp> inputs = Inputs(f);
    const int n = static_cast<int>(inputs.size());
    DesignAll(state, n, [&](int i, CEC5MR1& result) { CCalcEC5 calc(f.sys, *f.combination, *f.sys.GetMember(i), *r1->GetSPMemberR1(i), inputs[i], result); });
}

void BM_DesignTotalOfThreeGroups(benchmark::State& state)
{
    Frame f(20, 50, 20);
    MakeGlulam(f);
    auto* second = new CSPGroup(&f.sys, "ULS 2", 0);
    f.sys.AddSPGroup(second);
    second->AddLCGroup(1.35, 0.0, f.group);
    auto* third = new CSPGroup(&f.sys, "ULS 3", 0);
    f.sys.AddSPGroup(third);
    third->AddLCGroup(1.0, 0.0, f.group);
    auto* total = new CSPGroup(&f.sys, "EC5", 0);
    f.sys.AddSPGroup(total);
    for (CSPGroup* g : {f.combination, second, third})
        total->AddSPGroup(1.0, g);
    f.sys.SetULSEC5TotalSPG(3);
    for (CSPGroup* g : {f.combination, second, third})
        g->GetR1();
    IQSPGroupR1* r1 = total->GetR1();
    const std::vector<CEC5MProp> inputs = Inputs(f);
    const int n = static_cast<int>(inputs.size());
    DesignAll(state, n, [&](int i, CEC5MR1& result) { CCalcEC5 calc(f.sys, *total, *f.sys.GetMember(i), *r1->GetSPMemberR1(i), inputs[i], result); });
}
} // namespace

BENCHMARK(BM_DesignLoadCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignGroup20Cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignTotalOfThreeGroups)->Unit(benchmark::kMillisecond);
