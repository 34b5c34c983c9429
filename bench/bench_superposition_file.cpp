// The superposition generator on its shipped catalogue: every group of the
// German "Ueberlagerungsgenerator.txt" (two permanent, thirteen variable and
// three accidental groups) under the Eurocode situation, which lists
// 13 x 2^12 = 53,248 timber combinations among its groups. One run is what
// a user does with it: generate (with the undo step the command records),
// save, open the file again, and close both documents.
//
// The argument takes only the first n variable groups of the catalogue, to
// show how the cost grows with them; 13 is the whole catalogue, whose run
// should stay under 10 s. The counters split a run into its steps.

#include "document/TKDoc.h"
#include "loads/LoadCaseGroupGeneration.h"
#include "loads/SuperpositionDefinitionFile.h"
#include "loads/System.h"
#include "platform/core/StringTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
CSuperpositionInput Catalogue(int variableGroups)
{
    if (!std::getenv("TRABECON_RESOURCE_DIR"))
        setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
    LoadResourceSet(RESOURCE_SET_GERMAN);
    CSuperpositionDefinitions definitions;
    ReadSuperpositionDefinitions(
        (std::filesystem::path(GetResourceSetFolder()) / "Ueberlagerungsgenerator.txt").string(), definitions);
    CSuperpositionInput in;
    in.permanent = definitions.lists[0];
    in.variable = definitions.lists[1];
    in.accidental = definitions.lists[2];
    if (static_cast<int>(in.variable.size()) > variableGroups)
        in.variable.resize(static_cast<size_t>(variableGroups));
    in.situation = 9;
    return in;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_CatalogueGenerateSaveReopenClose(benchmark::State& state)
{
    const CSuperpositionInput in = Catalogue(static_cast<int>(state.range(0)));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("trabecon-bench-superposition-" + std::to_string(getpid()) + ".tkf"))
            .string();
    double generate = 0.0, save = 0.0, reopen = 0.0, close = 0.0;
    UINT groups = 0;
    for (auto _ : state)
    {
        auto doc = std::make_unique<CTKDoc>();
        auto t = std::chrono::steady_clock::now();
        GenerateLoadCaseGroups(doc->GetSystem(), in);
        doc->CheckpointUndo(TRUE);
        generate += Seconds(t);
        groups = doc->GetSystem().GetSPGroupCount();

        t = std::chrono::steady_clock::now();
        doc->WriteFile(path.c_str(), 603);
        save += Seconds(t);

        t = std::chrono::steady_clock::now();
        auto reopened = std::make_unique<CTKDoc>();
        reopened->ReadFile(path.c_str());
        reopen += Seconds(t);
        benchmark::DoNotOptimize(reopened->GetSystem().GetSPGroupCount());

        t = std::chrono::steady_clock::now();
        reopened.reset();
        doc.reset();
        close += Seconds(t);
    }
    std::filesystem::remove(path);
    const double n = static_cast<double>(state.iterations());
    state.counters["groups"] = groups;
    state.counters["generate_s"] = generate / n;
    state.counters["save_s"] = save / n;
    state.counters["reopen_s"] = reopen / n;
    state.counters["close_s"] = close / n;
}
} // namespace

BENCHMARK(BM_CatalogueGenerateSaveReopenClose)
    ->DenseRange(8, 13)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
