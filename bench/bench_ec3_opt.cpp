// "Opt" of the Eurocode 3 design sheet on one loaded beam of the benchmark
// frame (20 bays, 50 storeys, S 235 to EC3): the search by area through the
// catalogue's IPE class for the lightest adequate profile. Every trial makes
// the profile the beam's cross-section (found or appended, unused sections
// deleted, self-weight loads rebuilt), which changes the structure, so the
// first-order analysis of the whole frame runs again (for a group, of each
// of its load cases and the envelope) before the beam is designed. As on
// the sheet, the profile chosen is applied once more when the search ended
// on another one. The page's refresh is not included.
//
// Arguments: 0 the beam designed for one load case, 1 for a superposition
// group of 20 load cases.
// Counters: trials, the class's profiles, and the status and utilisation
// of the design of the profile that stays; the label names that profile.

#include "BenchFrame.h"
#include "database/TkDatabase.h"
#include "design/ec3/EC3Design.h"
#include "design/ec3/IQEC3MR1.h"
#include "dialogs/DesignProfile.h"
#include "model/EC3MProp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using bench_frame::Frame;

// The frame's steel as an EC3 material, with the strengths of S 235.
void MakeEC3Steel(Frame& f)
{
    CMaterial* m = f.sys.GetMaterialAt(0);
    m->SetName("S 235");
    m->SetQuality("S 235");
    m->SetNormClass("Eurocode");
    m->SetNormName("EC3");
    m->SetFy(235000.0);
    m->SetFu(360000.0);
    f.sys.SetModified();
}

// The outcome of a design as the sheet judges it: a design that left a
// check undone is not adequate whatever its utilisation.
void Outcome(const IQEC3MR1& r, SProfileTrial& t)
{
    t.status = r.GetStatus();
    t.utilisation = r.GetMaxUtilisation();
    t.complete = r.IsFulfilled() || !(t.utilisation < 1.0000000000000002);
}

template <class Owner>
int Opt(Frame& f, Owner& owner, int beam, CTkDatabase& db, const std::vector<SProfileEntry>& entries,
        int& trials, SProfileTrial& last)
{
    int lastApplied = -1;
    const ProfileTrialFn trial = [&](int i) {
        ++trials;
        SProfileTrial t;
        SSectionRecord r;
        if (!ReadProfileRecord(db, entries[static_cast<std::size_t>(i)].id, CS_KIND_I, 0.0, r))
            return t;
        ApplySectionToMember(f.sys, beam, r, {});
        t.applied = true;
        lastApplied = i;
        (void)owner.GetEC3MPropAuto(beam);
        if (const IQEC3MR1* res = owner.GetEC3MR1(beam))
            Outcome(*res, t);
        last = t;
        return t;
    };
    std::vector<double> areas;
    for (const SProfileEntry& e : entries)
        areas.push_back(e.area);
    const int chosen = SearchLightestAdequate(areas, trial);
    if (chosen >= 0 && chosen != lastApplied)
        trial(chosen);
    return chosen;
}

void BM_OptIPE(benchmark::State& state)
{
    RegisterDefaultAnalyses();
    RegisterEC3Design();
    CTkDatabase db;
    db.OpenDatabase(TRABECON_DEFAULT_DB);
    // The names as the sheet lists them, found again in the catalogue.
    std::vector<CString> names;
    for (const SProfileEntry& p : ProfilesOfGroup(db, "IPE", CS_KIND_I))
        names.push_back(p.name);
    const std::vector<SProfileEntry> entries = LookUpProfiles(db, "IPE", names);
    const bool group = state.range(0) == 1;
    int trials = 0;
    int chosen = -1;
    SProfileTrial last;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto frame = std::make_unique<Frame>(20, 50, group ? 20 : 1);
        Frame& f = *frame;
        MakeEC3Steel(f);
        // The middle beam of the first storey, which load case 1 loads.
        const int beam = 21 + 10;
        // The page opens on a designed member: the search starts from there.
        if (group)
            (void)f.combination->GetEC3MR1(beam);
        else
            (void)f.cases[0]->GetEC3MR1(beam);
        state.ResumeTiming();
        trials = 0;
        chosen = group ? Opt(f, *f.combination, beam, db, entries, trials, last)
                       : Opt(f, *f.cases[0], beam, db, entries, trials, last);
        benchmark::DoNotOptimize(chosen);
        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
    state.counters["trials"] = trials;
    state.counters["profiles"] = static_cast<double>(entries.size());
    state.counters["status"] = last.status;
    state.counters["utilisation"] = last.utilisation;
    // The catalogue pads the names to the right for its sorting.
    std::string name = chosen >= 0 ? entries[static_cast<std::size_t>(chosen)].name.GetString() : "";
    name.erase(0, name.find_first_not_of(' '));
    state.SetLabel(chosen >= 0 ? "IPE " + name : std::string("none"));
    SetEC3Design(nullptr);
    CSystem::SetDefaultAnalyses(nullptr);
}
BENCHMARK(BM_OptIPE)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
