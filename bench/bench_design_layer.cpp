// The design layer of a graphic view in the design mode, on the benchmark
// frame (20 bays, 50 storeys, 2,050 members, all steel St 37 to DIN 18800)
// showing a superposition group of 20 load cases:
//   - the first paint after a change, which designs every member from the
//     group's envelope (the analyses and the envelope are brought up to date
//     outside the timed part);
//   - a repaint, which finds every design current and only draws.
// Each paint draws the structure layer and the group's layers, as a view
// does, into a recording device context.
//
// Counters: members, members per second, and the members designed.

#include "BenchFrame.h"
#include "design/din18800/IQDin18800MR1.h"
#include "design/din18800/Din18800Design.h"
#include "draw/TKDraw2D.h"
#include "platform/ui/Application.h"
#include "platform/ui/RecordingBackend.h"

#include <benchmark/benchmark.h>

namespace
{
using bench_frame::Frame;

// The frame's HEB 300 columns and IPE 400 beams with the catalogue values
// the design reads, and St 37.
void CompleteSections(Frame& f)
{
    struct Values
    {
        double h, b, tw, tf, r, hRed, iz, it, iw, wplY, wplZ, avz;
    };
    const Values heb300{0.300,   0.300,  0.011,   0.019,   0.027,    0.208,
                        8563e-8, 185e-8, 1688e-9, 1869e-6, 870.1e-6, 47.43e-4};
    const Values ipe400{0.400,   0.180,    0.0086, 0.0135,  0.021,  0.331,
                        1318e-8, 51.08e-8, 490e-9, 1307e-6, 229e-6, 42.69e-4};
    for (int i = 0; i < 2; ++i)
    {
        const Values& v = i == 0 ? heb300 : ipe400;
        CCrossSection* cs = f.sys.GetCrossSectionAt(i);
        cs->SetH(v.h), cs->SetB(v.b), cs->SetTw(v.tw), cs->SetTf(v.tf), cs->SetR(v.r), cs->SetHRed(v.hRed);
        cs->SetIz(v.iz), cs->SetIT(v.it), cs->SetIw(v.iw), cs->SetWplY(v.wplY), cs->SetWplZ(v.wplZ);
        cs->SetAvz(v.avz);
    }
    f.sys.GetMaterialAt(0)->SetFy(240000.0);
}

struct DesignView
{
    CRecordingBackend backend{1280, 800};
    CDC dc{&backend};
    CTKDraw2D draw;
    SDisplayOptions options;
    double scale[8] = {1, 1, 1, 1, 1, 1, 1, 1};

    explicit DesignView(Frame& f)
    {
        EnsureApplication();
        RegisterDin18800Design();
        draw.SetWorldAndDeviceRects(CdRect(-5.0, -180.0, 125.0, 5.0), CdRect(0.0, 0.0, 1280.0, 800.0));
        options.bDesign = options.bDesignValues = true;
        options.bCrossSections = true;
        (void)f;
    }

    void Paint(Frame& f)
    {
        backend.Clear();
        draw.DrawSystem(&dc, &f.sys, scale, &options, 1.0, TRUE);
        draw.DrawSuperpositionGroup(&dc, f.combination, scale, &options, 1.0, TRUE);
    }
};

// Counters: the members, the members per second, and how many of them the
// design treated (status 0) as a check that the paint designed them.
void Counters(benchmark::State& state, Frame& f)
{
    const double members = static_cast<double>(f.sys.GetMemberCount());
    int designed = 0;
    for (int i = 0; i < static_cast<int>(f.sys.GetMemberCount()); ++i)
        designed += f.combination->GetDin18800MR1(i)->GetStatus() == 0 ? 1 : 0;
    state.counters["designed"] = designed;
    state.counters["members"] = members;
    state.counters["members/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DesignModeFirstPaint(benchmark::State& state)
{
    Frame f(20, 50, 20);
    CompleteSections(f);
    DesignView view(f);
    for (auto _ : state)
    {
        state.PauseTiming();
        f.sys.SetModified();
        benchmark::DoNotOptimize(f.combination->GetR1()->GetStatus());
        state.ResumeTiming();
        view.Paint(f);
    }
    Counters(state, f);
}
BENCHMARK(BM_DesignModeFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DesignModeRepaint(benchmark::State& state)
{
    Frame f(20, 50, 20);
    CompleteSections(f);
    DesignView view(f);
    view.Paint(f);
    for (auto _ : state)
        view.Paint(f);
    Counters(state, f);
}
BENCHMARK(BM_DesignModeRepaint)->Unit(benchmark::kMillisecond);
} // namespace
