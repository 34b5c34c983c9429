/*
 * Routes the small generalised eigenproblems through a replaceable solver pointer that defaults to
 * the generalised Jacobi solver. It also forms the two products of the sub-space iteration, aᵀ·b
 * and a·g, straight from the matrices' row storage, reading row k of a at &a(0, 0) + k·cols.
 * Results whose width is at most kMaxWidth go to kernels with fixed-size accumulators, chosen by a
 * fold over compile-time widths and built in AVX-512, AVX2 and default clones. Wider results take
 * plain loops. In both paths every entry is summed over k in increasing order from 0, so the sums
 * do not depend on the path or clone taken.
 */
#include "calc/ReducedEigenSolver.h"

#include "numerics/Jacobi.h"

#include <cstddef>
#include <utility>

namespace
{
// SolveReducedEigenproblem calls this. It is never null, because its initial value is the Jacobi
// solver and SetReducedEigenSolver maps a null argument back to it.
TK_REDUCED_EIGEN_SOLVER g_solver = &SolveJacobiGeneralized;
}  // namespace

bool SolveReducedEigenproblem(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                              CMatrix<double>& X)
{
    // Starts false, so a solver that never writes through the flag counts as not converged. The
    // unsigned value the solver returns is dropped.
    bool converged = false;
    g_solver(K, M, lambda, X, &converged);
    return converged;
}

TK_REDUCED_EIGEN_SOLVER SetReducedEigenSolver(TK_REDUCED_EIGEN_SOLVER solver)
{
    // Returned so that the caller can put the earlier solver back afterwards.
    const TK_REDUCED_EIGEN_SOLVER previous = g_solver;
    g_solver = solver ? solver : &SolveJacobiGeneralized;
    return previous;
}

namespace
{
// Widest row of a product that the kernels keep in registers; wider ones
// take the plain loops.
constexpr std::size_t kMaxWidth = 24;

// rows × Q sums of aᵀ·b: rows i0 … i0 + rows - 1 of the result, over k in
// order from 0.
template <std::size_t Q, std::size_t Rows>
[[gnu::always_inline]] inline void TransposeRows(const double* as, const double* bs, double* rs, std::size_t n,
                                                 std::size_t p, std::size_t i0)
{
    // Rows × Q accumulators, both fixed at compile time, so the loops unroll fully. Each starts at
    // 0, as the zero-filled result of the plain path does.
    double acc[Rows][Q];
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t j = 0; j < Q; ++j)
            acc[r][j] = 0.0;
    // One pass over the n rows. At step k, result row i0 + r gains a(k, i0 + r)·b(k, j) for each
    // j, using Rows consecutive entries of row k of a.
    for (std::size_t k = 0; k < n; ++k)
    {
        const double* bk = bs + k * Q;
        const double* ak = as + k * p + i0;
#pragma GCC unroll 8
        for (std::size_t r = 0; r < Rows; ++r)
        {
            const double a = ak[r];
#pragma GCC unroll 32
            for (std::size_t j = 0; j < Q; ++j)
                acc[r][j] += a * bk[j];
        }
    }
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t j = 0; j < Q; ++j)
            rs[(i0 + r) * Q + j] = acc[r][j];
}

template <std::size_t Q>
[[gnu::always_inline]] inline void TransposeOfWidth(const double* as, const double* bs, double* rs, std::size_t n,
                                                    std::size_t p)
{
    // Blocks of four result rows share each loaded row of b, and the remaining p mod 4 rows go
    // singly. For example, p = 10 gives blocks at 0 and 4, then rows 8 and 9.
    std::size_t i = 0;
    for (; i + 4 <= p; i += 4)
        TransposeRows<Q, 4>(as, bs, rs, n, p, i);
    for (; i < p; ++i)
        TransposeRows<Q, 1>(as, bs, rs, n, p, i);
}

// Rows of a·g, each entry over k in order from 0.
template <std::size_t M>
[[gnu::always_inline]] inline void ProductOfWidth(const double* as, const double* gs, double* rs, std::size_t n,
                                                  std::size_t q)
{
    // Row i of the result: sum[j] gathers a(i, k)·g(k, j) for k = 0 … q - 1, with M fixed so the
    // array size is known.
    for (std::size_t i = 0; i < n; ++i)
    {
        const double* ai = as + i * q;
        double sum[M];
        for (std::size_t j = 0; j < M; ++j)
            sum[j] = 0.0;
        for (std::size_t k = 0; k < q; ++k)
        {
            const double a = ai[k];
            const double* gk = gs + k * M;
#pragma GCC unroll 32
            for (std::size_t j = 0; j < M; ++j)
                sum[j] += a * gk[j];
        }
        for (std::size_t j = 0; j < M; ++j)
            rs[i * M + j] = sum[j];
    }
}

// Exactly one width matches when 1 ≤ q ≤ kMaxWidth (q = 5 runs W = 4). Otherwise nothing runs, and
// the callers never pass such a q.
template <std::size_t... W>
[[gnu::always_inline]] inline void TransposeDispatch(std::size_t q, std::index_sequence<W...>, const double* as,
                                                     const double* bs, double* rs, std::size_t n, std::size_t p)
{
    ((q == W + 1 ? TransposeOfWidth<W + 1>(as, bs, rs, n, p) : void()), ...);
}

template <std::size_t... W>
[[gnu::always_inline]] inline void ProductDispatch(std::size_t m, std::index_sequence<W...>, const double* as,
                                                   const double* gs, double* rs, std::size_t n, std::size_t q)
{
    ((m == W + 1 ? ProductOfWidth<W + 1>(as, gs, rs, n, q) : void()), ...);
}

// No multiply and add are fused on any processor: the same sums everywhere.
__attribute__((target_clones("avx512f", "avx2", "default"))) void TransposeKernel(
    const double* as, const double* bs, double* rs, std::size_t n, std::size_t p, std::size_t q)
{
    // The index sequence 0 … kMaxWidth - 1 gives the candidate widths 1 … kMaxWidth.
    TransposeDispatch(q, std::make_index_sequence<kMaxWidth>(), as, bs, rs, n, p);
}

__attribute__((target_clones("avx512f", "avx2", "default"))) void ProductKernel(
    const double* as, const double* gs, double* rs, std::size_t n, std::size_t q, std::size_t m)
{
    ProductDispatch(m, std::make_index_sequence<kMaxWidth>(), as, gs, rs, n, q);
}
}  // namespace

CMatrix<double> TransposeProduct(const CMatrix<double>& a, const CMatrix<double>& b)
{
    if (a.GetRows() != b.GetRows())
        throw CMatExc(CMatExc::INVALID_SIZE);
    const std::size_t n = a.GetRows(), p = a.GetCols(), q = b.GetCols();
    CMatrix<double> r(a.GetCols(), b.GetCols());
    // Zero-filled because the plain path adds into r with +=, and because n = 0 must still give a
    // p × q zero matrix.
    r.Fill(0.0);
    if (n == 0 || p == 0 || q == 0)
        return r;
    // Reached only after the empty cases have returned, so each matrix has a first entry to take
    // the address of.
    const double* as = &a(0, 0);
    const double* bs = &b(0, 0);
    double* rs = &r(0, 0);
    if (q <= kMaxWidth)
    {
        TransposeKernel(as, bs, rs, n, p, q);
        return r;
    }
    // k is outermost so the rows of a and b are read in one pass. Each r(i, j) still receives its
    // terms in increasing k, on top of the zero fill.
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < p; ++i)
        {
            const double aki = as[k * p + i];
            double* ri = rs + i * q;
            const double* bk = bs + k * q;
            for (std::size_t j = 0; j < q; ++j)
                ri[j] += aki * bk[j];
        }
    return r;
}

CMatrix<double> Product(const CMatrix<double>& a, const CMatrix<double>& g)
{
    CMatrix<double> r;
    Product(a, g, r);
    return r;
}

void Product(const CMatrix<double>& a, const CMatrix<double>& g, CMatrix<double>& r)
{
    // r must not be a or g, since r may be resized and is written while a and g are still read.
    // Aliasing throws INVALID_SIZE like a shape mismatch.
    if (a.GetCols() != g.GetRows() || &r == &a || &r == &g)
        throw CMatExc(CMatExc::INVALID_SIZE);
    const std::size_t n = a.GetRows(), q = a.GetCols(), m = g.GetCols();
    if (r.GetRows() != a.GetRows() || r.GetCols() != g.GetCols())
        r.Resize(a.GetRows(), g.GetCols());
    // Handled before any &x(0, 0) is taken. With q = 0 and n, m > 0, the n × m result is all
    // zeros.
    if (n == 0 || m == 0 || q == 0)
    {
        r.Fill(0.0);
        return;
    }
    const double* as = &a(0, 0);
    const double* gs = &g(0, 0);
    double* rs = &r(0, 0);
    if (m <= kMaxWidth)
    {
        ProductKernel(as, gs, rs, n, q, m);
        return;
    }
    // Plain path for m > kMaxWidth: each entry is one sum over k from 0, in the same order as the
    // kernel.
    for (std::size_t i = 0; i < n; ++i)
    {
        const double* ai = as + i * q;
        double* ri = rs + i * m;
        for (std::size_t j = 0; j < m; ++j)
        {
            double sum = 0.0;
            for (std::size_t k = 0; k < q; ++k)
                sum += ai[k] * gs[k * m + j];
            ri[j] = sum;
        }
    }
}
