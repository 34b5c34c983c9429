#pragma once
// The rectangular frame of the first-order benchmarks: `bays` bays of 6 m,
// `storeys` storeys of 3.5 m, clamped at the base, HEB 300 columns and
// IPE 400 beams, every member in one part. Load case i pushes every storey
// sideways at its left column (wind) and puts a uniform load on the beams of
// storey i mod storeys (gravity). A superposition group takes the load-case
// group with 1.5.

#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/LoadCaseR1.h"
#include "results/SPGroupR1.h"
#include "results/SystemR1.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bench_frame
{
constexpr double kBay = 6.0;     // m
constexpr double kStorey = 3.5;  // m
const double kHalfPi = std::acos(0.0);

struct Frame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLCGroup* group = nullptr;
    CSPGroup* combination = nullptr;
    std::vector<CLoadCase*> cases;
    int bays = 0;
    int storeys = 0;

    // `rule`: the load-case group's superposition rule (0 additive, 1
    // excluding).
    Frame(int bays_, int storeys_, int loadCases, int rule = 0) : bays(bays_), storeys(storeys_)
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
            sys.AddMember(new CMember(&sys, i, std::to_string(i + 1), from, to, cs, cs, steel, 1, 1.0, CdPoint(),
                                      CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
            return sys.GetMemberAt(i);
        };
        std::vector<std::vector<CMember*>> beams(static_cast<std::size_t>(storeys) + 1);
        for (int s = 1; s <= storeys; ++s)
        {
            for (int a = 0; a <= bays; ++a)
                member(node(s - 1, a), node(s, a), column);
            for (int a = 0; a < bays; ++a)
                beams[static_cast<std::size_t>(s)].push_back(member(node(s, a), node(s, a + 1), beam));
        }

        group = sys.AddLCGroup(new CLCGroup(&sys, "Q", 1, rule, 0, 0.7, 0.5, 0.3));
        for (int c = 0; c < loadCases; ++c)
        {
            auto* lc = new CLoadCase(&sys, group, "LC" + std::to_string(c + 1), 1.0, c % 2 == 1, false);
            group->AddLoadCase(lc);
            for (int s = 1; s <= storeys; ++s)
                lc->AddConNL(new CConNL(lc, s - 1, "H", node(s, 0), 5.0 + c, 0.0, 0.0));
            const int loaded = 1 + c % storeys;
            int n = 0;
            for (CMember* m : beams[static_cast<std::size_t>(loaded)])
                lc->AddLTrapezML(
                    new CLTrapezML(lc, n++, "q", m, 0.0, 0.0, kBay, 0.0, 20.0, 20.0, 0, 0, kHalfPi, true));
            cases.push_back(lc);
        }
        combination = new CSPGroup(&sys, "ULS", 0);
        sys.AddSPGroup(combination);
        combination->AddLCGroup(1.5, 0.0, group);
    }

    void Counters(benchmark::State& state)
    {
        const IQSystemR1* r = sys.GetSystemR1();
        const CSkylineMatrix* k = r->GetStiffnessMatrix();
        const UINT n = k->GetSize();
        double squares = 0.0, heights = 0.0;
        const UINT* address = k->GetColumnAddresses();
        for (UINT j = 1; j < n; ++j)
        {
            const double h = static_cast<double>(address[j] - address[j - 1]);
            squares += h * h;
            heights += h;
        }
        state.counters["dofs"] = n;
        state.counters["bandwidth"] = n > 1 ? heights / (n - 1) : 0.0;
        state.counters["decomp_flop"] = squares;
    }
};
// Catalogue values in m of the frame's HEB 300 columns (section 0) and
// IPE 400 beams (section 1) that a steel design reads; the steel's
// strengths are each benchmark's own.
inline void CompleteSteelSections(Frame& f)
{
    struct Values
    {
        double h, b, tw, tf, r, hRed, iz, it, iw, wplY, wplZ, avz;
    };
    const Values heb300{0.300,   0.300,  0.011,   0.019,   0.027,    0.208,
                        8563e-8, 185e-8, 1688e-9, 1869e-6, 870.1e-6, 47.43e-4};
    const Values ipe400{0.400,   0.180,    0.0086, 0.0135,  0.021,  0.331,
                        1318e-8, 51.08e-8, 490e-9, 1307e-6, 229e-6, 42.69e-4};
    for (int i = 0; i < 2; ++i)
    {
        const Values& v = i == 0 ? heb300 : ipe400;
        CCrossSection* cs = f.sys.GetCrossSectionAt(i);
        cs->SetH(v.h), cs->SetB(v.b), cs->SetTw(v.tw), cs->SetTf(v.tf), cs->SetR(v.r), cs->SetHRed(v.hRed);
        cs->SetIz(v.iz), cs->SetIT(v.it), cs->SetIw(v.iw), cs->SetWplY(v.wplY), cs->SetWplZ(v.wplZ);
        cs->SetAvz(v.avz);
    }
}

inline int MemberCount(Frame& f)
{
    return static_cast<int>(f.sys.GetMemberCount());
}

// The counters of a design benchmark: members designed, and per second.
inline void PerMember(benchmark::State& state, int members)
{
    state.counters["members"] = members;
    state.counters["members/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
}
}  // namespace bench_frame
