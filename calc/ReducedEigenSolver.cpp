#include "calc/ReducedEigenSolver.h"

#include "numerics/Jacobi.h"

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
