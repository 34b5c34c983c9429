// Opening a document whose superposition groups nest each other deeply:
// every group nests the one below it twice, so the top reaches the bottom
// along 2^depth paths. The reader checks every entry for a cycle and
// outdates the groups above it; both must visit each group once. The
// argument is the depth; the document of depth 40 is a few kilobytes and
// should open well under a second. The second argument stores the groups
// bottom first (0) or top first (1), the two orders in which the reader
// meets the entries.
//
// A second benchmark asks the cycle check of the deepest group directly.
//
// Two large nestings open the same way: a chain of 5,000 groups, each
// nesting the one below it, and 600 groups, each nesting every group below
// it (180,000 entries). The reader checks the nesting once, as a whole, and
// renews each group once: both open well under a second, in either storage
// order.

#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/SPGroup.h"
#include "loads/System.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Groups L0 … L<depth> in `system`, L<k> nesting L<k-1> twice and L0 a
// permanent load-case group; stored top first when `topFirst`. Returns the
// levels by depth.
std::vector<CSPGroup*> DoubledNesting(CSystem& system, int depth, bool topFirst)
{
    CLCGroup* permanent = system.AddLCGroup(new CLCGroup(&system, "G", 0, 0, 0, 1.0, 1.0, 1.0));
    std::vector<CSPGroup*> level(static_cast<size_t>(depth) + 1);
    for (int i = 0; i <= depth; ++i)
    {
        const int k = topFirst ? depth - i : i;
        level[static_cast<size_t>(k)] = new CSPGroup(&system, CString::Formatted("L%d", k).GetString(), 0);
        system.AddSPGroup(level[static_cast<size_t>(k)]);
    }
    level[0]->AddLCGroup(1.35, 1.0, permanent);
    for (int k = 1; k <= depth; ++k)
    {
        level[static_cast<size_t>(k)]->AddSPGroup(1.0, level[static_cast<size_t>(k - 1)]);
        level[static_cast<size_t>(k)]->AddSPGroup(1.5, level[static_cast<size_t>(k - 1)]);
    }
    return level;
}

// Groups L0 … L<count - 1> in `system`, L0 a permanent load-case group's and
// L<k> nesting L<k-1> alone (`full` false: a chain) or every group below it,
// nearest first; stored top first when `topFirst`. Each group is given its
// entries before any group names it, as a user would build it.
void ChainOrFullNesting(CSystem& system, int count, bool full, bool topFirst)
{
    CLCGroup* permanent = system.AddLCGroup(new CLCGroup(&system, "G", 0, 0, 0, 1.0, 1.0, 1.0));
    std::vector<CSPGroup*> level(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const int k = topFirst ? count - 1 - i : i;
        level[static_cast<size_t>(k)] = new CSPGroup(&system, CString::Formatted("L%d", k).GetString(), 0);
        system.AddSPGroup(level[static_cast<size_t>(k)]);
    }
    level[0]->AddLCGroup(1.35, 1.0, permanent);
    for (int k = 1; k < count; ++k)
        for (int j = k - 1; j >= (full ? 0 : k - 1); --j)
            level[static_cast<size_t>(k)]->AddSPGroup(1.0, level[static_cast<size_t>(j)]);
}

// Writes the document `build` makes once, then opens it in every iteration.
template <class Build>
void OpenEachIteration(benchmark::State& state, Build build)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("trabecon-bench-nesting-" + std::to_string(getpid()) + ".tkf"))
                                 .string();
    UINT groups = 0;
    {
        CTKDoc doc;
        build(doc.GetSystem());
        doc.WriteFile(path.c_str(), 603);
        groups = doc.GetSystem().GetSPGroupCount();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    for (auto _ : state)
    {
        CTKDoc doc;
        doc.ReadFile(path.c_str());
        if (doc.GetSystem().GetSPGroupCount() != groups)
        {
            state.SkipWithError("the document was not read whole");
            break;
        }
    }
    std::filesystem::remove(path);
}

void BM_OpenDoubledNesting(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    const bool topFirst = state.range(1) != 0;
    OpenEachIteration(state, [&](CSystem& system) { DoubledNesting(system, depth, topFirst); });
}

void BM_OpenChainNesting(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool topFirst = state.range(1) != 0;
    OpenEachIteration(state, [&](CSystem& system) { ChainOrFullNesting(system, count, false, topFirst); });
}

void BM_OpenFullNesting(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool topFirst = state.range(1) != 0;
    OpenEachIteration(state, [&](CSystem& system) { ChainOrFullNesting(system, count, true, topFirst); });
}

void BM_CycleCheckOfDoubledNesting(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    CSystem system;
    const std::vector<CSPGroup*> level = DoubledNesting(system, depth, false);
    // The group below does not reach the top: the whole nesting is searched.
    for (auto _ : state)
        benchmark::DoNotOptimize(level.back()->WouldCloseCycle(level[static_cast<size_t>(depth) - 1]));
}
} // namespace

BENCHMARK(BM_OpenDoubledNesting)
    ->ArgsProduct({{10, 20, 40}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChainNesting)->ArgsProduct({{5000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullNesting)->ArgsProduct({{600}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleCheckOfDoubledNesting)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
