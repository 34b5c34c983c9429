// ÖNORM B 4100 timber design of every member of the benchmark frame, with
// the frame's sections made glued-laminated rectangles: for one load case
// from its first-order results, and for a superposition group of 20 load
// cases from its envelope. The analysis and the envelope are computed once
// outside the timed loop; the first-order analysis of the load case is
// timed alongside for comparison, and so is the whole request through the
// owner (result store, refresh of the input from the member, design) after
// a change of the load case.
//
// Counters: members, members per second, and members designed with
// status 0 (all of them).

#include "BenchFrame.h"
#include "design/oenb4100/CalcOENB4100.h"
#include "design/oenb4100/OENB4100Design.h"
#include "design/oenb4100/OENB4100Utility.h"
#include "model/OENB4100MProp.h"

#include <benchmark/benchmark.h>

namespace
{
using bench_frame::Frame;
using bench_frame::MemberCount;
using bench_frame::PerMember;

// Columns 30/30 cm, beams 20/60 cm of BS14.
void MakeTimber(Frame& f)
{
    const struct
    {
        double b, h;
    } sizes[2] = {{0.30, 0.30}, {0.20, 0.60}};
    for (int i = 0; i < 2; ++i)
    {
        CCrossSection* cs = f.sys.GetCrossSectionAt(i);
        const double b = sizes[i].b, h = sizes[i].h;
        cs->SetKind(CS_KIND_RV);
        cs->SetA(b * h);
        cs->SetIy(b * h * h * h / 12.0);
        cs->SetIz(h * b * b * b / 12.0);
        cs->SetH(h);
        cs->SetB(b);
    }
    CMaterial* m = f.sys.GetMaterialAt(0);
    m->SetName("Holz: Brettschicht");
    m->SetQuality("BS14");
    m->SetE(1.1e7);
    m->SetG(5.5e5);
    m->SetSigB(14000.0);
    m->SetSigZPar(10500.0);
    m->SetSigDPar(11000.0);
    m->SetTauQ(1200.0);
    f.sys.SetModified();
}

std::vector<COENB4100MProp> Inputs(Frame& f)
{
    const int n = MemberCount(f);
    std::vector<COENB4100MProp> inputs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        COENB4100Utility().UpdateMPropFromMember(&inputs[static_cast<std::size_t>(i)], &f.sys, i);
    return inputs;
}

// Reference: the structure changes, then the load case is analysed.
void BM_AnalysisOneCase(benchmark::State& state)
{
    Frame f(20, 50, 1);
    MakeTimber(f);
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
    MakeTimber(f);
    IQLoadCaseR1* r1 = f.cases[0]->GetR1(1.0);
    const int n = MemberCount(f);
    std::vector<COENB4100MProp> inputs = Inputs(f);
    int designed = 0;
    for (auto _ : state)
    {
        designed = 0;
        for (int i = 0; i < n; ++i)
        {
            COENB4100MR1 result;
            CCalcOENB4100 calc(&f.sys, f.sys.GetMember(i), r1->GetMemberR1(i), &inputs[static_cast<std::size_t>(i)],
                               &result);
            benchmark::DoNotOptimize(result.GetMaxUtilisation());
            designed += result.GetStatus() == kOenDesigned;
        }
    }
    PerMember(state, n);
    state.counters["status0"] = designed;
}

void BM_DesignGroup20Cases(benchmark::State& state)
{
    Frame f(20, 50, 20);
    MakeTimber(f);
    IQSPGroupR1* r1 = f.combination->GetR1();
    const int n = MemberCount(f);
    std::vector<COENB4100MProp> inputs = Inputs(f);
    int designed = 0;
    for (auto _ : state)
    {
        designed = 0;
        for (int i = 0; i < n; ++i)
        {
            COENB4100MR1 result;
            CCalcOENB4100 calc(&f.sys, f.sys.GetMember(i), r1->GetSPMemberR1(i),
                               &inputs[static_cast<std::size_t>(i)], &result);
            benchmark::DoNotOptimize(result.GetMaxUtilisation());
            designed += result.GetStatus() == kOenDesigned;
        }
    }
    PerMember(state, n);
    state.counters["status0"] = designed;
}

// Every member's result asked from the load case after a change of the
// input of every member (so each is designed again, its input refreshed
// from the member first); the analysis stays current.
void BM_OwnerRequestsLoadCase(benchmark::State& state)
{
    RegisterOENB4100Design();
    Frame f(20, 50, 1);
    MakeTimber(f);
    CLoadCase* lc = f.cases[0];
    lc->GetR1(1.0);
    const int n = MemberCount(f);
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < n; ++i)
            lc->EnsureOENB4100MProp(i)->SetTransverseMoment(0.0);
        state.ResumeTiming();
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(lc->GetOENB4100MR1(i)->GetMaxUtilisation());
    }
    SetOENB4100Design(nullptr);
    PerMember(state, n);
}
} // namespace

BENCHMARK(BM_AnalysisOneCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignLoadCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignGroup20Cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnerRequestsLoadCase)->Unit(benchmark::kMillisecond);
