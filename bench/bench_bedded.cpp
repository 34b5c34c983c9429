// Costs of the bedded member relations and the generalised Jacobi solver.
#include "numerics/BeddedTransfer.h"
#include "numerics/Jacobi.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// Builds an n×1 column from the listed values in order; Col({EI, 0}) gives a 2×1 matrix with EI in
// row 0 and 0 in row 1.
CMatrix<double> Col(std::initializer_list<double> v)
{
    CMatrix<double> c(static_cast<UINT>(v.size()), 1);
    UINT i = 0;
    for (double x : v)
        c(i++, 0) = x;
    return c;
}

// Bending field transfer of one member on Winkler bedding, βL = range(0).
void BM_BendingFieldTransfer(benchmark::State& state)
{
    const double EI = 2.1e4, L = 6.0;
    // β = range(0)/L makes βL equal the argument: Arg(3) gives β = 0.5 per m over L = 6 m.
    const double beta = static_cast<double>(state.range(0)) / L;
    // The bedding modulus is k = 4·EI·β⁴, the Winkler relation that gives back β = (k/4EI)^¼; for
    // Arg(1), β = 1/6 and k = 4·2.1e4/1296 ≈ 64.8.
    const CMatrix<double> EIc = Col({EI, 0}), k = Col({4.0 * EI * std::pow(beta, 4), 0});
    const CMatrix<double> zero1 = Col({0}), zero2 = Col({0, 0});
    CMatrix<double> noLoad(1, 3);
    noLoad.Fill(0.0);
    const double zero = 0.0;
    for (auto _ : state) {
        CMatrix<double> T(4, 4), t;
        // T starts as the 4×4 identity on every iteration, so each timed call gets the same input.
        T.Fill(0.0);
        for (UINT i = 0; i < 4; ++i)
            T(i, i) = 1.0;
        double err = 0.0;
        BeddedBendingTransfer(0.0, L, EIc, zero1, zero, zero, zero1, k, zero1, zero1, zero1, noLoad, noLoad, zero,
                              zero2, zero, T, t, err);
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK(BM_BendingFieldTransfer)->Arg(1)->Arg(3)->Arg(6);

// Generalised Jacobi solve of a random symmetric definite n × n problem.
void BM_JacobiGeneralized(benchmark::State& state)
{
    const UINT n = static_cast<UINT>(state.range(0));
    // The fixed seed 11 gives the same matrices on every run.
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    CMatrix<double> B(n, n), C(n, n);
    for (UINT i = 0; i < n; ++i)
        for (UINT j = 0; j < n; ++j) {
            B(i, j) = d(gen);
            C(i, j) = d(gen);
        }
    // BᵀB and CᵀC are symmetric positive semidefinite; adding n to each diagonal makes them
    // definite.
    CMatrix<double> K = B.Transpose() * B, M = C.Transpose() * C;
    for (UINT i = 0; i < n; ++i) {
        K(i, i) += n;
        M(i, i) += n;
    }
    for (auto _ : state) {
        // Fresh copies of K and M give every solve the same input, and the copying is part of the
        // timed cost.
        CMatrix<double> k(K), m(M), lambda, X;
        benchmark::DoNotOptimize(SolveJacobiGeneralized(k, m, lambda, X));
    }
}
BENCHMARK(BM_JacobiGeneralized)->Arg(10)->Arg(30);

}  // namespace
