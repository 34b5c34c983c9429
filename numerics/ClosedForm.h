#pragma once
// Closed-form determinant and inverse of small square matrices, orders 2 to 6.
// Both are the complete permutation (Laplace) expansion with every product
// written out: no elimination, no pivoting, no loop at run time. The inverse
// is the adjugate times the reciprocal of exactly the value MatrixDeterminant
// returns for the same matrix, so a caller that tests the determinant tests
// the very divisor.
//
// The order is the row count; the column count is not consulted. Extra
// columns are never read; too few raise CMatExc(INVALID_INDEX) at the first
// read beyond the last column.

#include "numerics/Matrix.h"

// Determinant of the leading n × n block, n = rows of a. Orders other than 2
// to 6 raise CMatExc(INVALID_SIZE). A singular matrix is not detected: the
// result is whatever the expansion gives (exactly 0 when the products cancel
// exactly).
double MatrixDeterminant(const CMatrix<double>& a);

// Inverse of the leading n × n block, n = rows of a, as a new n × n matrix.
// Orders other than 2 to 6 raise CMatExc(INVALID_SIZE). A matrix whose
// determinant is exactly 0, or so small that its reciprocal is not finite
// (and a matrix holding NaN), raises CNumericsExc (a CMatExc with code
// INVALID_SIZE) instead of returning infinite or NaN entries.
CMatrix<double> MatrixInverse(CMatrix<double> a);
