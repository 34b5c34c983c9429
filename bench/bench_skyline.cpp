// Decomposition and solution of the stiffness matrix of a plane frame grid,
// the work that dominates a first-order analysis of a large structure.
//
// The grid has `bays` bays and `storeys` storeys; every node has the degrees
// of freedom (u, w, phi), the base nodes are clamped. The free nodes are
// numbered storey by storey, left to right (a column's skyline then reaches
// one storey, 3 · (bays + 1) degrees of freedom, up), column line by column
// line, or at random. Columns and beams are ordinary frame elements with EA
// and EI.
//
// The factorisation runs in the natural order of the numbers or in the
// matrix's own profile-reducing order. Counters: flop (sum of the squared
// column heights of the profile factorised, about n · b² for n unknowns and
// mean height b) and GFLOP/s. BM_SkylineDecomposeColumnwise is the
// factorisation column by column with one dot product per entry, for
// comparison with the blocked one.

#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Section
{
    double EA;  // kN
    double EI;  // kNm²
};

constexpr double kE = 2.1e8;                            // steel, kN/m²
constexpr Section kColumn{kE * 1.49e-2, kE * 2.517e-4};  // HEB 300
constexpr Section kBeam{kE * 8.45e-3, kE * 2.313e-4};    // IPE 400
constexpr double kBay = 6.0;                            // m
constexpr double kStorey = 3.5;                         // m

// The 6 × 6 stiffness of a frame element from (x1, z1) to (x2, z2) in global
// (u, w, phi) at both ends.
CMatrix<double> ElementStiffness(double x1, double z1, double x2, double z2, const Section& s)
{
    const double dx = x2 - x1, dz = z2 - z1;
    const double L = std::sqrt(dx * dx + dz * dz);
    const double c = dx / L, sn = dz / L;
    const double a = s.EA / L;
    const double b12 = 12.0 * s.EI / (L * L * L), b6 = 6.0 * s.EI / (L * L);
    const double b4 = 4.0 * s.EI / L, b2 = 2.0 * s.EI / L;
    const double local[6][6] = {{a, 0, 0, -a, 0, 0},         {0, b12, b6, 0, -b12, b6},
                                {0, b6, b4, 0, -b6, b2},      {-a, 0, 0, a, 0, 0},
                                {0, -b12, -b6, 0, b12, -b6}, {0, b6, b2, 0, -b6, b4}};
    CMatrix<double> k(6, 6), t(6, 6);
    t.Fill(0.0);
    for (UINT e = 0; e < 2; ++e) {
        t(3 * e, 3 * e) = c;
        t(3 * e, 3 * e + 1) = sn;
        t(3 * e + 1, 3 * e) = -sn;
        t(3 * e + 1, 3 * e + 1) = c;
        t(3 * e + 2, 3 * e + 2) = 1.0;
    }
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            k(i, j) = local[i][j];
    return t.Transpose() * k * t;
}

enum Numbering
{
    kByStorey = 0,
    kByColumnLine = 1,
    kRandom = 2
};

class FrameGrid
{
public:
    FrameGrid(int bays, int storeys, int numbering = kByStorey) : m_bays(bays), m_storeys(storeys)
    {
        const int free = (bays + 1) * storeys;
        m_number.resize(static_cast<std::size_t>(free));
        for (int s = 1; s <= storeys; ++s)
            for (int p = 0; p <= bays; ++p) {
                const int storeyWise = (s - 1) * (bays + 1) + p;
                m_number[static_cast<std::size_t>(storeyWise)] =
                    numbering == kByColumnLine ? p * storeys + (s - 1) : storeyWise;
            }
        if (numbering == kRandom) {
            std::mt19937 random(12345u);  // the same numbers in every run
            std::shuffle(m_number.begin(), m_number.end(), random);
        }
        for (int s = 0; s <= storeys; ++s)
            for (int p = 0; p <= bays; ++p) {
                if (s > 0) {
                    AddElement(Node(p, s - 1), Node(p, s), kColumn);
                    if (p > 0)
                        AddElement(Node(p - 1, s), Node(p, s), kBeam);
                }
            }
    }

    UINT Dofs() const { return static_cast<UINT>(3 * (m_bays + 1) * m_storeys); }

    // The coupled pairs of unknowns.
    std::vector<std::pair<UINT, UINT>> Couplings() const
    {
        std::vector<std::pair<UINT, UINT>> pairs;
        for (const Element& e : m_elements) {
            const std::vector<int> dofs = ElementDofs(e);
            for (UINT i = 0; i < 6; ++i)
                for (UINT j = 0; j < i; ++j)
                    if (dofs[i] >= 0 && dofs[j] >= 0)
                        pairs.emplace_back(dofs[i], dofs[j]);
        }
        return pairs;
    }

    void Assemble(CSkylineMatrix& k) const
    {
        k.SetZero();
        for (const Element& e : m_elements) {
            const std::vector<int> dofs = ElementDofs(e);
            for (UINT i = 0; i < 6; ++i)
                for (UINT j = 0; j < 6; ++j)
                    if (dofs[i] >= 0 && dofs[j] >= 0 && (dofs[i] < dofs[j] || (i <= j && dofs[i] == dofs[j])))
                        k(dofs[i], dofs[j]) += e.k(i, j);
        }
    }

    // A horizontal load of 10 kN at the left node of every storey.
    CMatrix<double> WindLoad() const
    {
        CMatrix<double> f(Dofs(), 1);
        f.Fill(0.0);
        for (int s = 1; s <= m_storeys; ++s)
            f(Dof(Node(0, s), 0), 0) = 10.0;
        return f;
    }

private:
    struct NodeId
    {
        int p, s;
    };
    struct Element
    {
        NodeId a, b;
        CMatrix<double> k;
    };

    static NodeId Node(int p, int s) { return NodeId{p, s}; }
    int Dof(NodeId n, int k) const
    {
        // base nodes are clamped
        return n.s == 0 ? -1 : m_number[static_cast<std::size_t>((n.s - 1) * (m_bays + 1) + n.p)] * 3 + k;
    }
    std::vector<int> ElementDofs(const Element& e) const
    {
        return {Dof(e.a, 0), Dof(e.a, 1), Dof(e.a, 2), Dof(e.b, 0), Dof(e.b, 1), Dof(e.b, 2)};
    }
    void AddElement(NodeId a, NodeId b, const Section& s)
    {
        m_elements.push_back(Element{a, b, ElementStiffness(a.p * kBay, a.s * kStorey, b.p * kBay, b.s * kStorey, s)});
    }

    int m_bays;
    int m_storeys;
    std::vector<int> m_number;  // node number of the free nodes, storey by storey
    std::vector<Element> m_elements;
};

void SetCounters(benchmark::State& state, const CSkylineMatrix& k, bool factorisationRate = true)
{
    const UINT n = k.GetSize();
    const UINT* address = k.GetColumnAddresses();
    const double profile = address[n - 1];
    double flop = 0.0;
    for (UINT j = 1; j < n; ++j) {
        const double h = address[j] - address[j - 1];
        flop += h * h;
    }
    state.counters["dofs"] = n;
    state.counters["profile_entries"] = profile;
    state.counters["storage_MB"] = (n + profile) * sizeof(double) / 1e6;
    state.counters["flop"] = flop;
    if (factorisationRate)
        state.counters["GFLOP/s"] = benchmark::Counter(flop * 1e-9, benchmark::Counter::kIsIterationInvariantRate);
}

// Arguments: bays, storeys, numbering, profile-reducing order (0 or 1).
void BM_SkylineDecompose(benchmark::State& state)
{
    const FrameGrid grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         static_cast<int>(state.range(2)));
    CSkylineMatrix k(grid.Dofs());
    k.SetPattern(grid.Couplings(), state.range(3) != 0);
    bool singular = false;
    for (auto _ : state) {
        state.PauseTiming();
        grid.Assemble(k);  // the decomposition works in place
        state.ResumeTiming();
        singular = !k.Decompose().IsEmpty();
    }
    if (singular)
        state.SkipWithError("the frame's stiffness matrix was reported singular");
    SetCounters(state, k);
}

// The factorisation column by column: every entry of a column reduced with
// one dot product against the column above it (no blocks), the pivots
// tested as by the matrix's own factorisation.
void DecomposeColumnwise(double* profile, double* diagonal, const UINT* address, UINT n)
{
    for (UINT c = 0; c < n; ++c) {
        const UINT h = c == 0 ? 0 : address[c] - address[c - 1];
        double* col = c == 0 ? profile : profile + address[c - 1];
        const UINT top = c - h;
        for (UINT k = top + 1; k < c; ++k) {
            const UINT above = k - top;
            const UINT q = std::min(above, address[k] - address[k - 1]);
            if (q > 0)
                col[above] -= ProfileDot(profile + address[k] - q, col + above - q, q);
        }
        double reduction = 0.0;
        if (h >= 1)
            ProfileReduceColumnMeasured(col, diagonal + top, h, diagonal[c], reduction);
        if (diagonal[c] != 0.0)
            diagonal[c] = 1.0 / diagonal[c];
    }
}

void BM_SkylineDecomposeColumnwise(benchmark::State& state)
{
    const FrameGrid grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         static_cast<int>(state.range(2)));
    CSkylineMatrix k(grid.Dofs());
    k.SetPattern(grid.Couplings(), state.range(3) != 0);
    std::vector<double> diagonal(k.GetSize());
    for (auto _ : state) {
        state.PauseTiming();
        grid.Assemble(k);
        for (UINT i = 0; i < k.GetSize(); ++i)
            diagonal[i] = k.GetAt(i, i);
        state.ResumeTiming();
        DecomposeColumnwise(k.GetProfile(), diagonal.data(), k.GetColumnAddresses(), k.GetSize());
        benchmark::DoNotOptimize(diagonal.data());
    }
    SetCounters(state, k);
}

void BM_SkylineSolve(benchmark::State& state)
{
    const FrameGrid grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CSkylineMatrix k(grid.Dofs());
    k.SetPattern(grid.Couplings(), true);
    grid.Assemble(k);
    if (!k.Decompose().IsEmpty()) {
        state.SkipWithError("the frame's stiffness matrix was reported singular");
        return;
    }
    const CMatrix<double> f = grid.WindLoad();
    // u of the top storey's left node
    const UINT topLeft = grid.Dofs() - 3 * static_cast<UINT>(state.range(0) + 1);
    CMatrix<double> u;
    for (auto _ : state) {
        u = k.Solve(f);
        benchmark::ClobberMemory();
    }
    state.counters["top_sway_mm"] = 1000.0 * u(topLeft, 0);
    SetCounters(state, k, false);
}

}  // namespace

// 20 bays × 50 storeys: 3,150 degrees of freedom; 30 × 100: 9,300; 100 × 200:
// 60,600. Each numbering in the natural order and in the profile-reducing
// order.
BENCHMARK(BM_SkylineDecompose)
    ->ArgsProduct({{20}, {50}, {kByStorey, kByColumnLine, kRandom}, {0, 1}})
    ->ArgsProduct({{30}, {100}, {kByStorey, kByColumnLine}, {0, 1}})
    ->Args({30, 100, kRandom, 1})  // in the natural order a full matrix
    ->Args({100, 200, kByStorey, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkylineDecomposeColumnwise)
    ->Args({20, 50, kByStorey, 0})
    ->Args({30, 100, kByStorey, 0})
    ->Args({100, 200, kByStorey, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkylineSolve)->Args({20, 50})->Args({100, 200})->Unit(benchmark::kMillisecond);
