// Writing an edit of 2,000 selected members back into a frame of 10,000
// members with 500 sections: shared sections looked up by value, new ones
// appended, unused ones deleted. Goal: under 0.5 s per write-back.

#include "dialogs/MemberEdit.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/Node.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
constexpr int kMembers = 10000;
constexpr int kSections = 500;

std::unique_ptr<CSystem> MakeFrame()
{
    auto sys = std::make_unique<CSystem>();
    auto* material =
        new CMaterial(sys.get(), 0, "Steel", "S235", "Eurocode", "EC3", 2.1e8, 8.1e7, 1.2e-5, 78.5);
    material->SetFy(235000.0);
    sys->AddMaterial(material);
    for (int i = 0; i < kSections; ++i)
    {
        auto* s = new CCrossSection(sys.get(), i, 1e-3 * (1 + i), 1e-6 * (1 + i), "HEB",
                                    CString(std::to_string(100 + i).c_str()), CS_KIND_I, 0.0);
        s->SetIz(3e-7 * (1 + i));
        sys->AddCrossSection(s);
    }
    CNode* previous = new CNode(sys.get(), 0, "0", 0.0, 0.0);
    sys->AddNode(previous);
    for (int i = 0; i < kMembers; ++i)
    {
        auto* node = new CNode(sys.get(), i + 1, CString(std::to_string(i + 1).c_str()), i + 1.0, 0.0);
        sys->AddNode(node);
        CCrossSection* s = sys->GetCrossSectionAt(i % kSections);
        sys->AddMember(new CMember(sys.get(), i, CString(std::to_string(i).c_str()), previous, node, s, s,
                                   material, 1, 1.0, CdPoint(), CdPoint(), true, false, 1.0, false, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0));
        previous = node;
    }
    return sys;
}

// The selected members take a typed area and a quarter turn: each gets an
// anonymous section (its own Iy), and the sections only they used go.
void BM_EditSelectedMembers(benchmark::State& state)
{
    std::vector<int> selected;
    for (int i = 0; i < kMembers; i += 5)
        selected.push_back(i);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto sys = MakeFrame();
        SMultiMemberRecord r = ReadMembers(*sys, selected);
        r.values.start.a = 2e-2;
        r.showStart.a = true;
        r.values.parts = 4;
        r.showParts = true;
        SMemberDefaults defaults;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ApplyToMembers(*sys, selected, r, defaults));
        state.PauseTiming();
        sys.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditSelectedMembers)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
