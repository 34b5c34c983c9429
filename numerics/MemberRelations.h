#pragma once
// Numerics of the member relations on elastic bedding: arithmetic on
// polynomials in Taylor form, the load-term tables of distributed loads, the
// coefficient rows of the member equations and the relation matrices built
// from their series solutions.
//
// Polynomial in Taylor form: a column c (n × 1) standing for
// f(x) = Σ c[j]·x^j / j!, so c[j] is the j-th derivative of f at 0. A missing
// entry counts as 0; operands may differ in length and results take the
// longer length unless stated. Plain polynomials hold the power coefficients.
//
// Load-term table: n × 3, one row per point where a linear function begins:
// [value, slope, position], the function being Σ (c0 + c1·(x − position))
// over the rows whose position lies before x.
//
// Segment tables (load-term tables and their merged forms): the last column
// holds a row's start position along the member, the columns before it hold
// (value, slope) pairs of linear functions about that position; 2, 3, 5 or 9
// columns.
//
// Every element access is range-tested (CMatExc INVALID_INDEX). A division by
// a quantity that vanishes raises CNumericsExc instead of producing infinity.

#include "numerics/Matrix.h"

// ---- load terms and scaling used by the member loads and the member ----

// The load-term tables of a load that rises from 0 at x0 = a to its first
// value at x1 = x0 + L0, runs linearly to its second value at x2 = x1 + L1
// and falls to 0 at x3 = x2 + L2, for its transverse (P1, P2), moment
// (M1, M2) and axial (N1, N2) components. A segment of length 0 has slope 0.
// Rows without a value or at the member end (position exactly l) are dropped.
void CalcTrapezoidLoadTerms(double a, double L0, double L1, double L2, double l, double M1, double M2,
                            double P1, double P2, double N1, double N2, CMatrix<double>& transverse,
                            CMatrix<double>& moment, CMatrix<double>& axial);

// The power of ten by which a 3 × 3 block is scaled before its closed-form
// inverse, from floor(ln |m|) of the entries (0,0), (1,1), (1,2), (2,1),
// (2,2): 10^floor(|emax + emin| / 3 / 2). Entries that are exactly 0 (or not
// finite) have no logarithm and are left out; with none left the factor is 1.
double MatrixScaleFactor(const CMatrix<double>& M);

// The rows of T (3 columns) whose value or slope is not 0 and whose position
// is not exactly l, in order; one row of zeros when none is left.
CMatrix<double> FilterLoadTermRows(const CMatrix<double>& T, double l);

// ---- segment tables ----

// Merges two load-term tables into one 9-column table: per row the pair of
// T1 (columns 0–1), the pair of T2 (2–3), s in column 4 of row 0, v in
// columns 6–7 of row 0, the position in column 8. The positions are those of
// T1 when T2 has fewer rows or an all-zero first row, else those of T2, with
// a row at position 0 put in front when the first position is not 0. A row
// whose position is not among them is dropped.
void MergeJumpTables(const CMatrix<double>& T1, const CMatrix<double>& T2, double s,
                     const CMatrix<double>& v, CMatrix<double>& U);

// The 5-column table of the axial part: per row the pair of T (columns 0–1),
// v in columns 2–3 of row 0 and the position in column 4. When T's first
// position and v[0] are both non-zero, a row at position 0 holding v comes in
// front.
void MergeInitialValues(const CMatrix<double>& T, const CMatrix<double>& v, CMatrix<double>& out);

// Restricts a segment table to [a, b): a row that began before a has its
// pairs carried to a (TaylorShift of each pair, position a); a row
// beginning at or after b is cleared (position a). 2-column tables hold a
// single value, which is cleared instead of carried. Other widths come back
// unchanged.
CMatrix<double> ClipSegmentTable(const CMatrix<double>& T, double a, double b);

// Fills m with 0 and sets its diagonal to 1 (INVALID_INDEX when m has more
// rows than columns).
void SetIdentity(CMatrix<double>& m);

// ---- polynomials ----

// The Taylor form of f(x + s): the derivatives of f at s.
CMatrix<double> TaylorShift(CMatrix<double> c, double s);
// Plain coefficients of c^k (k ≥ 2), k·(n − 1) + 1 entries.
CMatrix<double> PolyPower(const CMatrix<double>& c, int k);
// Product of two plain polynomials, length(a) + length(b) − 1 entries.
CMatrix<double> PolyMultiply(const CMatrix<double>& a, const CMatrix<double>& b);
// A + B.
CMatrix<double> PolyAdd(const CMatrix<double>& A, const CMatrix<double>& B);
// p·A + q·B.
CMatrix<double> PolyLinearCombination(const CMatrix<double>& A, const CMatrix<double>& B, double p,
                                      double q);
// A − p²·B.
CMatrix<double> PolyMinusSquareScaled(const CMatrix<double>& A, const CMatrix<double>& B, double p);
// A + B′: entry i is A[i] + B[i + 1], max(length A, length B − 1) entries.
CMatrix<double> PolyAddDerivative(const CMatrix<double>& A, const CMatrix<double>& B);
// Taylor form of the product of A with the linear function v = (a, b), by the
// product rule: out[i] = a·A[i] + i·b·A[i − 1]; length A + 1 entries.
CMatrix<double> PolyTimesLinear(const CMatrix<double>& A, const CMatrix<double>& v);
// c cut after its last non-zero entry (NaN counts as non-zero); one entry
// remains when all are 0. INVALID_INDEX for an empty c.
CMatrix<double> PolyTrim(const CMatrix<double>& c);
// 1 for k = 0, 0 for k < 0, else x^k / k!.
double TaylorTerm(double x, int k);

// ---- coefficient rows and relation matrices ----

// The five coefficient rows of the fourth-order bending equation (row j
// multiplies the j-th derivative, row 4 is the leading coefficient), from the
// bedding A, S = N + k_phi as B, the inertia C, the stiffness D and the
// factors p (frequency), q, r; deg[j] is the index of the last non-zero entry
// of row j, −1 for a zero row.
void BuildBendingCoefficientRows(const CMatrix<double>& A, const CMatrix<double>& B,
                                 const CMatrix<double>& C, const CMatrix<double>& D, double p, double q,
                                 double r, CMatrix<double>& R, CMatrix<double>& deg);
// The three rows −A, B′, B of the second-order axial equation (A the bedding,
// B the axial stiffness), zero-padded; deg as above.
void BuildAxialCoefficientRows(const CMatrix<double>& A, const CMatrix<double>& B, CMatrix<double>& R,
                               CMatrix<double>& deg);
// 5 × 5 relation on (w, w′, w″, w‴, 1) from the series values M: the
// transpose of M's top 4 × 4 block and, in column 4, the particular solution
// for the right-hand side B + p·B″ − q·(C′ + D″).
void BuildBendingRelation5x5(const CMatrix<double>& M, const CMatrix<double>& B, const CMatrix<double>& C,
                             const CMatrix<double>& D, double p, double q, CMatrix<double>& R);
// 5 × 5 conversion at x of (w, w′, w″, w‴, 1) into (w, ψ, M, Q, 1). s36 (the
// factor c) divides a row: 0 raises CNumericsExc.
void BuildBeddedBendingRelation5x5(double x, const CMatrix<double>& A, const CMatrix<double>& B,
                                   const CMatrix<double>& C, const CMatrix<double>& D,
                                   const CMatrix<double>& E, double s28, double s32, double s36,
                                   double s40, double s44, const CMatrix<double>& P,
                                   const CMatrix<double>& Q, const CMatrix<double>& R,
                                   const CMatrix<double>& S, CMatrix<double>& out);
// 3 × 3 relation at x on (u, N, 1) from the series values M, the axial
// stiffness N, the load P and the strain force Q. N[0] = 0 raises
// CNumericsExc.
void BuildAxialRelation3x3(double x, const CMatrix<double>& M, const CMatrix<double>& N,
                           const CMatrix<double>& P, const CMatrix<double>& Q, CMatrix<double>& out);

// ---- small scalars and helpers ----

// 1 / (1 − p²·B[0]·a); a vanishing denominator raises CNumericsExc.
double OneOverOneMinusProduct(double a, const CMatrix<double>& B, double p);
// 1 / (f(x)·p + 1) with f the Taylor polynomial c; a vanishing denominator
// raises CNumericsExc.
double ReciprocalOnePlusPolyProduct(const CMatrix<double>& c, double p, double x);
double ScalarProduct(double a, double b);
void MatrixProduct(const CMatrix<double>& A, const CMatrix<double>& B, CMatrix<double>& out);
double MatrixMaxEntry(const CMatrix<double>& m);
// Largest of the entries first … last (inclusive) of a column.
double ColumnMaxInRange(const CMatrix<double>& c, UINT first, UINT last);
// Sorts a column in place in ascending order.
void SortColumnAscending(CMatrix<double>& c);
// [4·a/L + b, −8·a/L²]; L = 0 raises CNumericsExc.
void ParabolaSlopeTerms(double a, double b, double L, CMatrix<double>& out);
