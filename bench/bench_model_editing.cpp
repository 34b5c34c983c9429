// Editing a large model: building the rectangular frame with its load cases
// through the structure container's add operations, as the generators and
// the document reader do, and deleting it again, as closing a document or
// replacing an undo snapshot does. Both must grow linearly with the model:
// every load added outdates the design input of the load case's members, and
// every object removed renumbers the objects behind it.

#include "BenchFrame.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using bench_frame::Frame;

// Builds the frame with `range(2)` load cases (each with storeys + bays
// loads) and deletes it; the building alone is timed.
void BM_BuildModel(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto f = std::make_unique<Frame>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                         static_cast<int>(state.range(2)));
        benchmark::DoNotOptimize(f->sys.GetMemberCount());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}

// Builds the frame and deletes it through CSystem::RemoveAll; the deletion
// alone is timed.
void BM_DeleteModel(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto f = std::make_unique<Frame>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                         static_cast<int>(state.range(2)));
        state.ResumeTiming();
        f->sys.RemoveAll();
        benchmark::DoNotOptimize(f->sys.GetNodeCount());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
}  // namespace

BENCHMARK(BM_BuildModel)->Args({20, 50, 100})->Args({100, 200, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeleteModel)->Args({20, 50, 100})->Args({100, 200, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
