#include "calc/ReducedEigenSolver.h"

#include "numerics/Jacobi.h"

#include <algorithm>
#include <vector>

namespace
{
TK_REDUCED_EIGEN_SOLVER g_solver = &SolveJacobiGeneralized;
}  // namespace

bool SolveReducedEigenproblem(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                              CMatrix<double>& X)
{
    bool converged = false;
    g_solver(K, M, lambda, X, &converged);
    return converged;
}

TK_REDUCED_EIGEN_SOLVER SetReducedEigenSolver(TK_REDUCED_EIGEN_SOLVER solver)
{
    const TK_REDUCED_EIGEN_SOLVER previous = g_solver;
    g_solver = solver ? solver : &SolveJacobiGeneralized;
    return previous;
}

CMatrix<double> TransposeProduct(const CMatrix<double>& a, const CMatrix<double>& b)
{
    if (a.GetRows() != b.GetRows())
        throw CMatExc(CMatExc::INVALID_SIZE);
    const std::size_t n = a.GetRows(), p = a.GetCols(), q = b.GetCols();
    CMatrix<double> r(a.GetCols(), b.GetCols());
    r.Fill(0.0);
    if (n == 0 || p == 0 || q == 0)
        return r;
    const double* as = &a(0, 0);
    const double* bs = &b(0, 0);
    double* rs = &r(0, 0);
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
    if (a.GetCols() != g.GetRows())
        throw CMatExc(CMatExc::INVALID_SIZE);
    const std::size_t n = a.GetRows(), q = a.GetCols(), m = g.GetCols();
    CMatrix<double> r(a.GetRows(), g.GetCols());
    if (n == 0 || m == 0 || q == 0)
    {
        r.Fill(0.0);
        return r;
    }
    const double* as = &a(0, 0);
    const double* gs = &g(0, 0);
    double* rs = &r(0, 0);
    // Every entry sums its products in the order of k from 0; the m sums of
    // a row are formed side by side, so that they go in vector registers.
    std::vector<double> sum(m);
    for (std::size_t i = 0; i < n; ++i)
    {
        const double* ai = as + i * q;
        std::fill(sum.begin(), sum.end(), 0.0);
        for (std::size_t k = 0; k < q; ++k)
        {
            const double aik = ai[k];
            const double* gk = gs + k * m;
            for (std::size_t j = 0; j < m; ++j)
                sum[j] += aik * gk[j];
        }
        std::copy(sum.begin(), sum.end(), rs + i * m);
    }
    return r;
}
