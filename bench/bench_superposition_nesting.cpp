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

void BM_OpenDoubledNesting(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    const bool topFirst = state.range(1) != 0;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("trabecon-bench-nesting-" + std::to_string(getpid()) + ".tkf"))
                                 .string();
    UINT groups = 0;
    {
        CTKDoc doc;
        DoubledNesting(doc.GetSystem(), depth, topFirst);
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
BENCHMARK(BM_CycleCheckOfDoubledNesting)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
