// The eigenfrequency analysis of a plane frame through the structure
// container, as the program runs it: the load case changes, its dynamic
// results are asked for, the sub-space iteration finds the lowest
// frequencies on the unchanged system state.
//
// The frame has `bays` bays and `storeys` storeys, clamped at the base,
// HEB 300 columns and IPE 400 beams, every member in four parts; the mass is
// the self weight plus 2 t/m on every beam.
//
// Counters: dofs (free unknowns), profile (entries of the stiffness profile
// above the diagonal), modes (frequencies found) and the lowest frequency in
// Hz.
//
// With TRABECON_DYN_EXPORT set to a folder, each case also writes its K and M
// there as Matrix Market files (K_<bays>x<storeys>.mtx, M_...), for the
// comparison with other eigensolvers (eigsh_peer.py beside this file).

#include "calc/CalcLoadCaseDyn.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/MassML.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/LoadCaseRDyn.h"
#include "results/SystemR1.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr double kBay = 6.0;     // m
constexpr double kStorey = 3.5;  // m

struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLoadCase* lc = nullptr;

    Frame(int bays, int storeys, int modes)
    {
        sys.SetAnalyses(&analyses);
        auto* column = new CCrossSection(&sys, 0, 1.49e-2, 2.517e-4, "HEB", "300", CS_KIND_I, 0.0);
        auto* beam = new CCrossSection(&sys, 1, 8.45e-3, 2.313e-4, "IPE", "400", CS_KIND_I, 0.0);
        sys.AddCrossSection(column);
        sys.AddCrossSection(beam);
        auto* steel = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(steel);

        auto node = [&](int storey, int axis) { return sys.GetNodeAt(storey * (bays + 1) + axis); };
        for (int s = 0; s <= storeys; ++s)
            for (int a = 0; a <= bays; ++a)
            {
                const int i = static_cast<int>(sys.GetNodeCount());
                sys.AddNode(new CNode(&sys, i, std::to_string(i + 1), a * kBay, -s * kStorey));
            }
        for (int a = 0; a <= bays; ++a)
            sys.AddSupport(new CSupport(&sys, a, std::to_string(a + 1), node(0, a), 1, 1, 1, 0, 0, 0, 0));
        auto member = [&](CNode* from, CNode* to, CCrossSection* cs) {
            const int i = static_cast<int>(sys.GetMemberCount());
            sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), from, to, cs, cs, steel, 4, 1.0, CdPoint(),
                                      CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
            return sys.GetMemberAt(i);
        };
        CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, group, "Masses", 1.0, false, false);
        group->AddLoadCase(lc);
        for (int s = 1; s <= storeys; ++s)
        {
            for (int a = 0; a <= bays; ++a)
                member(node(s - 1, a), node(s, a), column);
            for (int a = 0; a < bays; ++a)
                lc->AddMassML(new CMassML(lc, lc->GetMassMLCount(), "m", member(node(s, a), node(s, a + 1), beam),
                                          2.0));
        }
        sys.GetCalcOptionsObj().SetDynNumEigenvalues(modes);
        sys.GetCalcOptionsObj().SetDynSelfWeight(true);
    }
};

// The lower triangle in Matrix Market's symmetric coordinate format.
void WriteMatrixMarket(const std::string& path, UINT n, const std::vector<TK_MATRIX_ENTRY>& entries)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr)
        return;
    std::fprintf(f, "%%%%MatrixMarket matrix coordinate real symmetric\n%u %u %zu\n", n, n, entries.size());
    for (const TK_MATRIX_ENTRY& e : entries)
        std::fprintf(f, "%u %u %.17g\n", e.row + 1, e.column + 1, e.value);
    std::fclose(f);
}

void ExportMatrices(Frame& f, int bays, int storeys)
{
    const char* folder = std::getenv("TRABECON_DYN_EXPORT");
    if (folder == nullptr)
        return;
    UINT n = 0;
    std::vector<TK_MATRIX_ENTRY> k, m;
    if (!GetDynamicMatrices(*f.lc, n, k, m))
        return;
    const std::string name = std::to_string(bays) + "x" + std::to_string(storeys) + ".mtx";
    WriteMatrixMarket(std::string(folder) + "/K_" + name, n, k);
    WriteMatrixMarket(std::string(folder) + "/M_" + name, n, m);
}

// Ten eigenfrequencies; the system state is built once outside the loop.
void BM_Eigenfrequencies(benchmark::State& state)
{
    Frame f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    f.sys.GetSystemR1();
    const IQLoadCaseRDyn* r = nullptr;
    for (auto _ : state)
    {
        f.lc->SetModified();
        r = f.lc->GetRDyn();
        benchmark::DoNotOptimize(r->GetStatus());
    }
    const IQSystemR1* state1 = f.sys.GetSystemR1();
    state.counters["dofs"] = state1->GetFreeDofCount();
    state.counters["profile"] =
        static_cast<double>(state1->GetStiffnessMatrix()->GetColumnAddresses()[state1->GetFreeDofCount() - 1]);
    state.counters["status"] = r->GetStatus();
    state.counters["modes"] = r->GetEigenValueCount();
    state.counters["f1_Hz"] = r->GetEigenValueCount() > 0 ? r->GetEigenValueRDyn(0)->GetFrequency() : 0.0;
    ExportMatrices(f, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_Eigenfrequencies)->Args({20, 50, 10})->Args({100, 100, 10})->Unit(benchmark::kMillisecond);
}  // namespace
