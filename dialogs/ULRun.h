#pragma once
// What the diagram dialogs of the ultimate-load calculation read of a run:
// its state, its initial structure and, per step record, the load factor and
// the structure of that step. The results themselves stay with the load
// case; the run only points into them and lives no longer than the dialog
// that reads it.

#include "model/IQSystem.h"

#include <vector>

struct SULStep
{
    double factor = 0.0;
    IQSystem* system = nullptr;
};

struct SULRun
{
    bool present = false;
    int state = 1;
    IQSystem* initial = nullptr;
    std::vector<SULStep> steps;

    // The structure whose nodes and members the dialogs list: the initial
    // one, else the first step's.
    IQSystem* ListedSystem() const
    {
        if (initial)
            return initial;
        return steps.empty() ? nullptr : steps.front().system;
    }
    int StepCount() const { return static_cast<int>(steps.size()); }
};

// The run of an ultimate-load result of either order (null: no run).
template <class TResults>
SULRun ULRunOf(TResults* r)
{
    SULRun run;
    if (!r)
        return run;
    run.present = true;
    run.state = r->GetState();
    run.initial = r->GetInitialSystem();
    const int n = static_cast<int>(r->GetSystemULCount());
    for (int i = 0; i < n; ++i)
    {
        auto* step = r->GetSystemUL(i);
        run.steps.push_back({step->GetLoadFactor(), step->GetSystem()});
    }
    return run;
}

// The first node without a support of the run's listed structure; 0 when
// every node has one.
int FirstFreeNode(const SULRun& run);
