// Copying members with the structure generator: 1,000 selected members of a
// frame of 20 bays and 50 storeys are copied and placed one bay to the
// right with their nodes merged into the frame's, as the copy mode places a
// copy. The copy and the placement are timed together; building the frame
// is not.

#include "generator/SystemGenerator.h"
#include "loads/System.h"
#include "model/Member.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<CSystem> MakeFrame(int bays, int storeys)
{
    CArray<double, double> columns, levels;
    for (int i = 0; i <= bays; ++i)
        columns.Add(6.0 * i);
    for (int i = 0; i <= storeys; ++i)
        levels.Add(3.5 * i);
    CSystemGenerator g;
    g.GenerateFrame(columns, levels, 2, 0.0);
    auto system = std::make_unique<CSystem>();
    g.TransferToSystem(*system, CdPoint(0, 0), false);
    return system;
}

void BM_CopyMergedIntoFrame(benchmark::State& state)
{
    const int copied = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        auto system = MakeFrame(20, 50);
        for (int i = 0; i < copied; ++i)
            system->GetMemberAt(i)->GetSelected() = true;
        CSystemGenerator copy;
        state.ResumeTiming();

        copy.CopySelectedMembers(*system, CdPoint(0, 0), 0.0);
        const bool placed = copy.TransferToSystem(*system, CdPoint(6.0, 0.0), true);
        benchmark::DoNotOptimize(placed);

        state.PauseTiming();
        system.reset();
        state.ResumeTiming();
    }
    state.counters["members"] = copied;
}
BENCHMARK(BM_CopyMergedIntoFrame)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
