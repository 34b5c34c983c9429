// Generating superposition groups and turning combinations into load cases,
// each with the undo step that records it:
// - the Eurocode generator with one permanent and ten variable groups, whose
//   timber combinations alone are 1 + 10 x 2^9 = 5,121 groups;
// - the 4,095 non-empty combinations of a variable additive group of twelve
//   load cases made into load cases, each with the loads of its cases.

#include "document/TKDoc.h"
#include "loads/CombinationLoadCases.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/LoadCaseGroupGeneration.h"
#include "loads/System.h"
#include "model/Node.h"
#include "platform/core/StringTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
CSuperpositionInput TenVariableGroups()
{
    CSuperpositionInput in;
    in.permanent.push_back({"Self-weight", 0, 1.0, 1.0, 1.0, 0});
    for (int i = 1; i <= 10; ++i)
        in.variable.push_back({CString(("Q" + std::to_string(i)).c_str()), 0, 0.7, 0.5, 0.3, 2});
    in.situation = 9;
    return in;
}

void LoadNames()
{
    LoadResourceSet(RESOURCE_SET_ENGLISH);
}

// The generation alone, into a document that holds the default groups.
void BM_EurocodeGeneration(benchmark::State& state)
{
    LoadNames();
    const CSuperpositionInput in = TenVariableGroups();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto doc = std::make_unique<CTKDoc>();
        state.ResumeTiming();
        GenerateLoadCaseGroups(doc->GetSystem(), in);
        benchmark::DoNotOptimize(doc->GetSystem().GetSPGroupCount());
        state.PauseTiming();
        state.counters["groups"] = doc->GetSystem().GetSPGroupCount();
        doc.reset();
        state.ResumeTiming();
    }
}

// The undo step after the generation: the structure with its 5,000 groups
// copied as a snapshot.
void BM_EurocodeUndoStep(benchmark::State& state)
{
    LoadNames();
    const CSuperpositionInput in = TenVariableGroups();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto doc = std::make_unique<CTKDoc>();
        GenerateLoadCaseGroups(doc->GetSystem(), in);
        state.ResumeTiming();
        doc->CheckpointUndo(TRUE);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

// Generating again over the groups of an earlier run: removing them first.
void BM_EurocodeRegeneration(benchmark::State& state)
{
    LoadNames();
    const CSuperpositionInput in = TenVariableGroups();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto doc = std::make_unique<CTKDoc>();
        GenerateLoadCaseGroups(doc->GetSystem(), in);
        state.ResumeTiming();
        GenerateLoadCaseGroups(doc->GetSystem(), in);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

// A document with one node and a variable additive group of `n` load cases,
// each carrying one node load.
std::unique_ptr<CTKDoc> GroupOf(int n, CLCGroup*& group)
{
    auto doc = std::make_unique<CTKDoc>();
    CSystem& sys = doc->GetSystem();
    auto* node = new CNode(&sys, sys.GetNodeCount(), "N", 0.0, 0.0);
    sys.AddNode(node);
    group = sys.AddLCGroup(new CLCGroup(&sys, "Q", 1, 0, 2, 1.0, 1.0, 1.0));
    for (int i = 0; i < n; ++i)
    {
        auto* lc = new CLoadCase(&sys, group, CString(("L" + std::to_string(i + 1)).c_str()), 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, "", node, 0.0, 1.0 + i, 0.0));
    }
    doc->ResetUndo();
    return doc;
}

// Combinations, load cases and the undo step, as the tree's command does.
void BM_CombinationLoadCases(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        CLCGroup* group = nullptr;
        auto doc = GroupOf(static_cast<int>(state.range(0)), group);
        state.ResumeTiming();
        CCombinationListOwner list;
        group->GetCombinations(list.Get());
        CSystem& sys = doc->GetSystem();
        const CLCGroup* made = MakeCombinationLoadCases(sys, list.Get(), UniqueGroupName(sys, "All"));
        doc->CheckpointUndo(TRUE);
        benchmark::DoNotOptimize(made->GetLoadCaseCount());
        state.PauseTiming();
        state.counters["load cases"] = made->GetLoadCaseCount();
        doc.reset();
        state.ResumeTiming();
    }
}
}  // namespace

BENCHMARK(BM_EurocodeGeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EurocodeUndoStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EurocodeRegeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombinationLoadCases)->Arg(12)->Unit(benchmark::kMillisecond);
