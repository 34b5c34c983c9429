#pragma once
// The solver of the small dense eigenproblems K·q = λ·M·q of the
// eigenvalue analyses (the reduced problems of their sub-space iterations
// and their direct solutions): the generalised Jacobi method
// (numerics/Jacobi.h). Its convergence decides, with the Sturm check,
// whether an analysis may call its eigenvalues confirmed.
//
// A test may put another solver in its place to show how the analyses
// report a solver that does not converge.

#include "numerics/Matrix.h"

// The signature of SolveJacobiGeneralized.
using TK_REDUCED_EIGEN_SOLVER = unsigned (*)(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                                             CMatrix<double>& X, bool* converged);

// Solves K·q = λ·M·q as SolveJacobiGeneralized does (K and M are
// overwritten); true when the solver converged.
bool SolveReducedEigenproblem(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                              CMatrix<double>& X);

// Puts `solver` in place of the Jacobi solver (nullptr restores it);
// returns the solver it replaces.
TK_REDUCED_EIGEN_SOLVER SetReducedEigenSolver(TK_REDUCED_EIGEN_SOLVER solver);

// The products of a sub-space iteration, summed entry by entry over k in
// order as the matrix product (numerics/Matrix.h) sums them, but without
// forming a transpose and in one pass over the long n × q iterates:
// aᵀ·b for two n × q matrices (the reduced matrices), and a·g for an
// n × q matrix and a small q × m one (the Ritz vectors). INVALID_SIZE when
// the shapes do not fit.
CMatrix<double> TransposeProduct(const CMatrix<double>& a, const CMatrix<double>& b);
CMatrix<double> Product(const CMatrix<double>& a, const CMatrix<double>& g);
// a·g into r, in r's own storage when it has the shape (r must be neither a
// nor g).
void Product(const CMatrix<double>& a, const CMatrix<double>& g, CMatrix<double>& r);
