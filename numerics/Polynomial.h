#pragma once
// Zeros of real polynomials and the tools that work on polynomials held as
// Taylor columns.
//
// Taylor column: an n × 1 CMatrix<double> whose entry i is the i-th
// derivative at 0 of the function f it stands for, so
// f(x) = t(0) + t(1)·x + t(2)·x²/2! + … ; entries beyond the last count as 0.
// Plain (power) coefficients hold t(i)/i! instead.
//
// Interval table: k ≥ 1 rows of (start, end, flag), in ascending order, each
// row starting where the previous one ends; the flag is 1.0 where the
// polynomial does not rise on the piece and −1.0 where it rises.

#include "numerics/Matrix.h"

// The highest degree FindPolynomialRoots accepts.
inline constexpr int MAXDEGREE = 10;

// How a call of FindPolynomialRoots ended.
enum class ERootStatus
{
    Ok,             // every zero was found
    DegreeTooHigh,  // degree above MAXDEGREE (or negative): nothing written
    LeadingZero,    // leading coefficient exactly 0: nothing written
    NoConvergence   // 20 shifts found no further zero: only the zeros found so far are stored
};

// All zeros, real and complex, of the polynomial
// coefficients[0]·x^degree + … + coefficients[degree], by the three-stage
// Jenkins–Traub method for real polynomials (no-shift, fixed-shift and
// variable-shift stages with deflation). On return, degree holds the number of
// zeros stored in realParts/imagParts (each with room for MAXDEGREE entries):
// unchanged on success, −1 or 0 for the refusals, fewer than asked when the
// iteration fails. The status says which; each failure also writes its
// message to standard output. A real zero has an imaginary part of exactly 0;
// a complex pair comes in adjacent slots, positive imaginary part first.
// Never throws.
ERootStatus FindPolynomialRoots(const double coefficients[], int& degree, double realParts[],
                                double imagParts[]);

// n!. Refuses (CNumericsExc, a CMatExc with code INVALID_SIZE) n < 0 and
// n > 12: 13! does not fit the 32-bit result. The polynomial tools below form
// i! in double precision themselves, exact up to 22!, so columns of any length
// work with them.
int Factorial(int n);

// Entry (i, 0) of v times i! (plain coefficients to Taylor column).
void PlainToTaylor(CMatrix<double>& v);
// Entry (i, 0) of v divided by i! (Taylor column to plain coefficients).
void TaylorToPlain(CMatrix<double>& v);

// The k-th derivative (k ≥ 0) at x of the function of Taylor column t:
// the sum over i of TaylorTerm(x, i − k)·t(i). 0 for an empty column or k ≥ n.
double PolyEvalDerivative(const CMatrix<double>& t, double x, int k);

// x with U·x = b for the upper-triangular U (only its diagonal and upper
// triangle are read), by back substitution from the last row up. Same as
// U.BackSubstitute(b). CMatExc(INVALID_SIZE) when U has fewer columns or
// fewer rows than b, or when a diagonal entry's magnitude is below 2^-52
// (an absolute bound).
CMatrix<double> SolveUpperTriangular(const CMatrix<double>& U, const CMatrix<double>& b);

// The distinct values of a column whose equal values stand next to each
// other (a sorted column), in their order. Exact comparison; NaN entries all
// stay.
CMatrix<double> RemoveDuplicates(const CMatrix<double>& v);

// Cuts [a, b] at the stationary points of the polynomial of t into pieces on
// which it is monotonic (interval table). t is replaced by its trimmed form
// (PolyTrim). An empty t raises CMatExc(INVALID_INDEX); a polynomial of
// degree above 11, whose derivative exceeds what FindPolynomialRoots takes,
// raises CMatExc(INVALID_SIZE); a derivative whose zeros cannot all be found
// raises CNumericsExc, since pieces cut at only some stationary points would
// not be monotonic.
CMatrix<double> FindMonotonicIntervals(CMatrix<double>& t, double a, double b);
