// trabecon-check: a quick check that the build computes what it should.
// It assembles the stiffness of two small frames into the skyline matrix,
// solves them for a horizontal load and compares the sway with the closed
// form of the textbook:
//   - a clamped column of four elements with a tip load: P·h³ / (3·EI);
//   - a fixed-base portal frame (slope-deflection, axial strains negligible):
//       Δ = H·h² / (12·kc·(2 − 3·kc / (2·kc + 3·kb))),  kc = EIc/h, kb = EIb/L,
//     which tends to H·h³ / (24·EIc) for a rigid beam.
// Exit status 0 when both agree, 1 otherwise.

#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Node
{
    double x, z;  // m
    bool clamped;
};

struct Element
{
    int a, b;   // node numbers
    double EA;  // kN
    double EI;  // kNm²
};

// Global 6 × 6 stiffness of a plane frame element in (u, w, phi) at both ends.
CMatrix<double> ElementStiffness(const Node& n1, const Node& n2, const Element& e)
{
    const double dx = n2.x - n1.x, dz = n2.z - n1.z;
    const double L = std::sqrt(dx * dx + dz * dz);
    const double c = dx / L, s = dz / L;
    const double a = e.EA / L;
    const double b12 = 12.0 * e.EI / (L * L * L), b6 = 6.0 * e.EI / (L * L);
    const double b4 = 4.0 * e.EI / L, b2 = 2.0 * e.EI / L;
    const double local[6][6] = {{a, 0, 0, -a, 0, 0},         {0, b12, b6, 0, -b12, b6},
                                {0, b6, b4, 0, -b6, b2},      {-a, 0, 0, a, 0, 0},
                                {0, -b12, -b6, 0, b12, -b6}, {0, b6, b2, 0, -b6, b4}};
    CMatrix<double> k(6, 6), t(6, 6);
    t.Fill(0.0);
    for (UINT end = 0; end < 2; ++end) {
        t(3 * end, 3 * end) = c;
        t(3 * end, 3 * end + 1) = s;
        t(3 * end + 1, 3 * end) = -s;
        t(3 * end + 1, 3 * end + 1) = c;
        t(3 * end + 2, 3 * end + 2) = 1.0;
    }
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            k(i, j) = local[i][j];
    return t.Transpose() * k * t;
}

// Solves the frame for horizontal load H at node `loaded` and returns its
// horizontal displacement; false when the structure is a mechanism.
bool Sway(const std::vector<Node>& nodes, const std::vector<Element>& elements, int loaded, double H, double& sway)
{
    // Number the free degrees of freedom node by node.
    std::vector<int> first(nodes.size(), -1);
    UINT n = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!nodes[i].clamped) {
            first[i] = static_cast<int>(n);
            n += 3;
        }
    auto dofs = [&](const Element& e) {
        std::vector<int> d(6, -1);
        for (int k = 0; k < 3; ++k) {
            if (first[e.a] >= 0)
                d[k] = first[e.a] + k;
            if (first[e.b] >= 0)
                d[3 + k] = first[e.b] + k;
        }
        return d;
    };

    CMatrix<unsigned int> heights(n, 1);
    for (UINT i = 0; i < n; ++i)
        heights(i, 0) = 0;
    for (const Element& e : elements) {
        const std::vector<int> d = dofs(e);
        int lowest = static_cast<int>(n);
        for (int v : d)
            if (v >= 0)
                lowest = std::min(lowest, v);
        for (int v : d)
            if (v >= 0)
                heights(v, 0) = std::max<unsigned int>(heights(v, 0), v - lowest);
    }

    CSkylineMatrix k(n);
    k.SetProfile(heights);
    for (const Element& e : elements) {
        const CMatrix<double> ke = ElementStiffness(nodes[e.a], nodes[e.b], e);
        const std::vector<int> d = dofs(e);
        for (UINT i = 0; i < 6; ++i)
            for (UINT j = 0; j < 6; ++j)
                if (d[i] >= 0 && d[j] >= 0 && d[i] <= d[j])
                    k(d[i], d[j]) += ke(i, j);
    }
    if (!k.Decompose().IsEmpty())
        return false;
    CMatrix<double> f(n, 1);
    f.Fill(0.0);
    f(first[loaded], 0) = H;
    sway = k.Solve(f)(first[loaded], 0);
    return true;
}

bool Report(const char* name, bool solved, double sway, double expected, double tolerance)
{
    const bool ok = solved && std::fabs(sway - expected) <= tolerance * std::fabs(expected);
    std::fputs(FormatCLocale("%-28s sway %.9e m, closed form %.9e m: %s\n", name, solved ? sway : 0.0, expected,
                             ok ? "OK" : (solved ? "FAILED" : "FAILED (reported as a mechanism)"))
                   .c_str(),
               stdout);
    return ok;
}

}  // namespace

int main()
{
    const double E = 2.1e8;                        // kN/m²
    const double EIc = E * 2.517e-4, EAc = E * 1.49e-2;  // HEB 300 column
    const double EIb = E * 2.313e-4;               // IPE 400 beam
    const double h = 3.5, L = 6.0, H = 10.0;       // m, m, kN
    bool ok = true;

    {
        // The cubic shape functions are exact for end loads, so four
        // elements reproduce the closed form to rounding.
        std::vector<Node> nodes;
        for (int i = 0; i <= 4; ++i)
            nodes.push_back(Node{0.0, i * h / 4, i == 0});
        std::vector<Element> elements;
        for (int i = 0; i < 4; ++i)
            elements.push_back(Element{i, i + 1, EAc, EIc});
        double sway = 0.0;
        const bool solved = Sway(nodes, elements, 4, H, sway);
        ok &= Report("cantilever column", solved, sway, H * h * h * h / (3.0 * EIc), 1e-9);
    }
    {
        // Axial strains are made negligible by a large EA, as the closed
        // form assumes; not so large that the pivots lose significance,
        // which the decomposition would rightly report.
        const double EA = 1e4 * EAc;
        const std::vector<Node> nodes = {{0, 0, true}, {0, h, false}, {L, h, false}, {L, 0, true}};
        const std::vector<Element> elements = {{0, 1, EA, EIc}, {1, 2, EA, EIb}, {3, 2, EA, EIc}};
        const double kc = EIc / h, kb = EIb / L;
        const double expected = H * h * h / (12.0 * kc * (2.0 - 3.0 * kc / (2.0 * kc + 3.0 * kb)));
        double sway = 0.0;
        const bool solved = Sway(nodes, elements, 1, H, sway);
        ok &= Report("fixed-base portal frame", solved, sway, expected, 1e-5);
    }

    std::fputs(ok ? "trabecon-check: all checks passed\n" : "trabecon-check: FAILED\n", ok ? stdout : stderr);
    return ok ? 0 : 1;
}
