// "Opt" of the DIN 18800 design sheet on one beam: the search through the
// IPE series of the shipped catalogue for the lightest adequate profile.
// Every trial reads the profile, makes it the member's cross-section (found
// or appended, unused sections deleted, self-weight loads rebuilt) and
// designs the member for the load case from fresh first-order results;
// the page's refresh after the search is not included.
//
// Arguments: the uniform load in kN/m (20: IPE 330 is the answer after 12
// trials; 400: none is adequate, all 18 are tried).

#include "calc/FirstOrderAnalyses.h"
#include "database/TkDatabase.h"
#include "design/din18800/Din18800Design.h"
#include "design/din18800/IQDin18800MR1.h"
#include "dialogs/DesignProfile.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace
{
struct Beam
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLoadCase* lc = nullptr;

    Beam(CTkDatabase& db, double q)
    {
        sys.SetAnalyses(&analyses);
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", 6.0, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        auto* mat = new CMaterial(&sys, 0, "St 37", "St 37", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        mat->SetFy(240000.0);
        sys.AddMaterial(mat);
        SSectionRecord r;
        ReadProfileRecord(db, db.FindProfile("IPE", " 600"), CS_KIND_I, 0.0, r);
        bool changed = false;
        CCrossSection* cs = sys.GetCrossSectionAt(FindOrAddSection(sys, r, changed));
        auto* m = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                              false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        auto* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", m, 0, 0, 6.0, 0, q, q, 0, 0, std::numbers::pi / 2, true));
    }
};

void BM_OptOverIpeSeries(benchmark::State& state)
{
    RegisterDefaultAnalyses();
    RegisterDin18800Design();
    CTkDatabase db;
    db.OpenDatabase(TRABECON_DEFAULT_DB);
    Beam beam(db, static_cast<double>(state.range(0)));
    const std::vector<SProfileEntry> profiles = ProfilesOfGroup(db, "IPE", CS_KIND_I);
    std::vector<double> areas;
    for (const SProfileEntry& p : profiles)
        areas.push_back(p.area);
    int trials = 0;
    int chosen = -1;
    for (auto _ : state)
    {
        trials = 0;
        chosen = SearchLightestAdequate(areas, [&](int i) {
            ++trials;
            SProfileTrial t;
            SSectionRecord r;
            if (!ReadProfileRecord(db, profiles[static_cast<std::size_t>(i)].id, CS_KIND_I, 0.0, r))
                return t;
            ApplySectionToMember(beam.sys, 0, r, {});
            t.applied = true;
            beam.lc->GetDin18800MPropAuto(0);
            const IQDin18800MR1* res = beam.lc->GetDin18800MR1(0);
            t.status = res->GetStatus();
            t.utilisation = res->GetMaxUtilisation();
            return t;
        });
        benchmark::DoNotOptimize(chosen);
    }
    state.counters["trials"] = trials;
    state.SetLabel(chosen >= 0 ? profiles[static_cast<std::size_t>(chosen)].name.GetString() : "none");
    SetDin18800Design(nullptr);
    CSystem::SetDefaultAnalyses(nullptr);
}
BENCHMARK(BM_OptOverIpeSeries)->Arg(20)->Arg(400)->Unit(benchmark::kMillisecond);
} // namespace
