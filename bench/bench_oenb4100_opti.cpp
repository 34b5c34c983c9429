// "Opti" of the ÖNORM B 4100 design sheet on one loaded beam of the
// benchmark frame (20 bays, 50 storeys, made of glued-laminated timber):
// the area search through a class of 15 profiles 20/24 … 20/80 cm. Every
// trial makes the profile the beam's cross-section (found or appended,
// unused sections deleted, self-weight loads rebuilt), which changes the
// structure, so the first-order analysis of the whole frame runs again
// before the beam is designed. The page's refresh is not included.
//
// Arguments: 0 the frame as it is (20/40 fits after 5 trials), 1 a weak
// material (nothing fits, all 15 are tried).
// Counters: trials; the label names the profile the search ends on.

#include "BenchFrame.h"
#include "database/TkDatabase.h"
#include "design/oenb4100/IQOENB4100MR1.h"
#include "design/oenb4100/OENB4100Design.h"
#include "dialogs/DesignProfile.h"
#include "model/OENB4100MProp.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
using bench_frame::Frame;

void MakeTimber(Frame& f)
{
    const struct
    {
        double b, h;
    } sizes[2] = {{0.30, 0.30}, {0.20, 0.60}};
    for (int i = 0; i < 2; ++i)
    {
        CCrossSection* cs = f.sys.GetCrossSectionAt(i);
        const double b = sizes[i].b, h = sizes[i].h;
        cs->SetKind(CS_KIND_RV);
        cs->SetA(b * h);
        cs->SetIy(b * h * h * h / 12.0);
        cs->SetIz(h * b * b * b / 12.0);
        cs->SetH(h);
        cs->SetB(b);
    }
    CMaterial* m = f.sys.GetMaterialAt(0);
    m->SetName("Holz: Brettschicht");
    m->SetQuality("BS14");
    m->SetNormClass("OeNORM");
    m->SetNormName("B4100");
    m->SetE(1.1e7);
    m->SetG(5.5e5);
    m->SetSigB(14000.0);
    m->SetSigZPar(10500.0);
    m->SetSigDPar(11000.0);
    m->SetTauQ(1200.0);
    f.sys.SetModified();
}

// A copy of the catalogue with the class "Bench 20" of 15 rectangles.
std::string CatalogueWithClass()
{
    const auto path = std::filesystem::temp_directory_path() / "trabecon-bench-oenb4100-opti.db";
    std::filesystem::copy_file(TRABECON_DEFAULT_DB, path, std::filesystem::copy_options::overwrite_existing);
    CTkDatabase db;
    db.OpenDatabase(path.string().c_str());
    for (int h = 24; h <= 80; h += 4)
    {
        const double b = 20.0;
        const std::string name = "20/" + std::to_string(h);
        db.WriteProfile(CS_KIND_RV, "Bench 20", name.c_str(), 0,
                        {{"A", b * h}, {"Iy", b * h * h * h / 12.0}, {"Iz", h * b * b * b / 12.0},
                         {"IT", h * b * b * b / 5.0}, {"h", 10.0 * h}, {"b", 10.0 * b}});
    }
    return path.string();
}

void BM_OptiOverFifteenProfiles(benchmark::State& state)
{
    RegisterDefaultAnalyses();
    RegisterOENB4100Design();
    const std::string catalogue = CatalogueWithClass();
    CTkDatabase db;
    db.OpenDatabase(catalogue.c_str());
    const std::vector<SProfileEntry> profiles = ProfilesOfGroup(db, "Bench 20", CS_KIND_RV);
    std::vector<double> areas;
    for (const SProfileEntry& p : profiles)
        areas.push_back(p.area);
    int trials = 0;
    int chosen = -1;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto frame = std::make_unique<Frame>(20, 50, 1);
        Frame& f = *frame;
        MakeTimber(f);
        // Argument 1: a material of a tenth of the strength, so that no
        // profile fits and all 15 are tried.
        if (state.range(0) == 1)
            f.sys.GetMaterialAt(0)->SetSigB(1400.0);
        CLoadCase* lc = f.cases[0];
        // The middle beam of the loaded first storey.
        const int beam = 21 + 10;
        state.ResumeTiming();
        trials = 0;
        chosen = SearchLightestAdequate(areas, [&](int i) {
            ++trials;
            SProfileTrial t;
            SSectionRecord r;
            if (!ReadProfileRecord(db, profiles[static_cast<std::size_t>(i)].id, CS_KIND_RV, 0.0, r))
                return t;
            ApplySectionToMember(f.sys, beam, r, {});
            t.applied = true;
            lc->GetOENB4100MPropAuto(beam);
            const IQOENB4100MR1* res = lc->GetOENB4100MR1(beam);
            t.status = res->GetStatus();
            t.utilisation = res->GetMaxUtilisation();
            return t;
        });
        benchmark::DoNotOptimize(chosen);
        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
    state.counters["trials"] = trials;
    state.SetLabel(chosen >= 0 ? profiles[static_cast<std::size_t>(chosen)].name.GetString() : "none");
    SetOENB4100Design(nullptr);
    CSystem::SetDefaultAnalyses(nullptr);
}
BENCHMARK(BM_OptiOverFifteenProfiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
