// Peak memory of the additive envelope of many load cases. The process's
// high-water mark of resident memory (VmHWM of /proc/self/status) is read
// after the envelope; run one benchmark per process
// (--benchmark_filter=...) so that no other benchmark's peak counts:
//   bench_envelope_memory --benchmark_filter='BM_AdditiveEnvelopePeak/20/50/100$'
//   bench_envelope_memory --benchmark_filter='BM_AdditiveEnvelopePeak/100/200/30$'
// Counters: peak_MB (the process's peak), results_MB (the peak before the
// envelope was requested, with the frame and every load case's results in
// memory), envelope_MB (the resident memory the envelope added).

#include "BenchFrame.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace
{
using bench_frame::Frame;

// A line "Key:   1234 kB" of /proc/self/status in MB; 0 when absent.
double StatusMB(const char* key)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0.0;
    char line[256];
    double mb = 0.0;
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':')
        {
            long kb = 0;
            std::sscanf(line + n + 1, "%ld", &kb);
            mb = kb / 1024.0;
            break;
        }
    std::fclose(f);
    return mb;
}

void BM_AdditiveEnvelopePeak(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
            0);
    for (CLoadCase* lc : f.cases)
        benchmark::DoNotOptimize(lc->GetR1(1.0)->GetStatus());
    const double before = StatusMB("VmRSS");
    const double peakBefore = StatusMB("VmHWM");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.combination->GetR1()->GetStatus());
    const double after = StatusMB("VmRSS");
    state.counters["peak_MB"] = StatusMB("VmHWM");
    state.counters["results_MB"] = peakBefore;
    state.counters["envelope_MB"] = after - before;
    state.counters["cases"] = static_cast<double>(state.range(2));
    state.counters["members"] = f.sys.GetMemberCount();
}
}  // namespace

BENCHMARK(BM_AdditiveEnvelopePeak)
    ->Args({20, 50, 30})
    ->Args({20, 50, 100})
    ->Args({100, 200, 30})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
