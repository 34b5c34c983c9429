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
    bench_frame::CompleteSteelSections(f);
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
    const int members = bench_frame::MemberCount(f);
    int designed = 0;
    for (int i = 0; i < members; ++i)
        designed += f.combination->GetDin18800MR1(i)->GetStatus() == 0 ? 1 : 0;
    state.counters["designed"] = designed;
    bench_frame::PerMember(state, members);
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
