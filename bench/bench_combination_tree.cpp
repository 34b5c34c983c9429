// The tree rebuilt after the 4,095 load cases that the combinations of a
// variable additive group of twelve load cases make, and after the Eurocode
// generation with one permanent and n variable groups (n = 12: 24,617
// superposition groups).

#include "app/TKTreeView.h"
#include "document/TKDoc.h"
#include "loads/CombinationLoadCases.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/LoadCaseGroupGeneration.h"
#include "loads/System.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <cstdlib>
#include <string>

namespace
{
void BM_TreeAfterCombinationLoadCases(benchmark::State& state)
{
    // Overwrite 0 picks the offscreen platform only if QT_QPA_PLATFORM is unset, so the widgets
    // can be made without a display; it is set before EnsureApplication.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
    CTKDoc doc;
    CSystem& sys = doc.GetSystem();
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "Q", 1, 0, 2, 1.0, 1.0, 1.0));
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        group->AddLoadCase(new CLoadCase(&sys, group, CString(("L" + std::to_string(i + 1)).c_str()), 1.0, false, false));
    CCombinationListOwner list;
    group->GetCombinations(list.Get());
    // Twelve load cases give 2¹² − 1 = 4,095 combinations, one for each non-empty subset, and each
    // becomes a load case of the group made here.
    const CLCGroup* made = MakeCombinationLoadCases(sys, list.Get(), "All");

    // The tree needs a parent widget for Create and the document before Fill. Everything up to
    // here is built once, so the loop times only the refill.
    QWidget parent;
    CTKTreeView tree;
    tree.Create(&parent, 1);
    tree.SetDocument(&doc);
    for (auto _ : state)
    {
        tree.Fill();
        benchmark::DoNotOptimize(tree.GetRootItem());
    }
    // Counts the load cases of the made group.
    state.counters["load cases"] = made->GetLoadCaseCount();
}
void BM_TreeAfterEurocodeGeneration(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
    CTKDoc doc;
    CSuperpositionInput in;
    in.permanent.push_back({"G", 0, 1.0, 1.0, 1.0, 0});
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        in.variable.push_back({CString(("Q" + std::to_string(i + 1)).c_str()), 0, 0.7, 0.5, 0.3, 2});
    // Builds one permanent group G and range(0) variable groups Q1…Qn, all with the rule 2, before
    // the tree is filled.
    GenerateLoadCaseGroups(doc.GetSystem(), in);

    QWidget parent;
    CTKTreeView tree;
    tree.Create(&parent, 1);
    tree.SetDocument(&doc);
    for (auto _ : state)
    {
        tree.Fill();
        benchmark::DoNotOptimize(tree.GetRootItem());
    }
    state.counters["groups"] = doc.GetSystem().GetSPGroupCount();
}
}  // namespace

BENCHMARK(BM_TreeAfterCombinationLoadCases)->Arg(12)->Unit(benchmark::kMillisecond);
// This runs one iteration per size, because n = 12 yields 24,617 superposition groups.
BENCHMARK(BM_TreeAfterEurocodeGeneration)->Arg(8)->Arg(10)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);
