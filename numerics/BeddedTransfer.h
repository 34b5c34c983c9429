#pragma once
// Transfer relations of a member on elastic bedding, computed by power
// series. For a stretch [a, b] of the member the state at b follows from the
// state at a by z(b) = T·z(a) + t, T the field transfer matrix and t the load
// transfer vector (the state at b that the loads produce from a zero state at
// a). Stiffness and bedding may vary along the member; every member
// polynomial is a Taylor column about the member start (x = 0).
//
// The scheme: the stretch is cut into pieces on which the stiffness (the
// leading coefficient of the member equation) is monotonic; on each piece
// the series is developed about the end with the larger stiffness, forward or
// backward, and a backward relation is inverted. Every row of the load table
// contributes its load column from a zero state at its own start position;
// the rows' effects add up. T is the product over the pieces for the last
// load row (the whole stretch when that row starts at or before a, as in the
// callers that pass a single zero row). A piece's series is computed once and
// reused for every later row acting from the piece's start.
//
// Accuracy figure: the largest 10^10·|1 − L| over the series computed, L the
// left-hand side that a series reports for the right-hand side 1; above 1 the
// series deviates by more than 1e-10 (infinite when a series overflowed).
// The structural model asks for a member split when the larger figure of the
// two parts exceeds 1 while a determinant of T differs from 1 by more than
// 1e-5.
//
// Failures: CMatExc from the matrix operations pass unchanged. A stiffness or
// leading coefficient that vanishes at an expansion point, a singular
// relation matrix (exact zero determinant, where the relation must be
// inverted) and a result that is not finite raise CNumericsExc (a CMatExc
// with code INVALID_SIZE), so no infinity or NaN reaches stiffness matrices
// and load vectors.

#include "numerics/Matrix.h"

// Accuracy figure above which a series counts as inaccurate.
inline constexpr double kSeriesAccuracyLimit = 1.0;

// Axial part, state (u, N): displacement along the axis (m) and normal force
// (kN, tension positive), from (EA·u′)′ − k̃·u = p + N_T′ with
// N = EA·u′ − N_T, k̃ = k − ω²·μ and N_T = ε₀·EA.
//   EA, k, mu: Taylor columns about the member start (axial stiffness,
//              bedding modulus times width, inertia);
//   loads:     load-term table of 3 columns (value, slope, position);
//   eps:       2 × 1 imposed strain (value, slope); only the value enters;
//   omega:     frequency parameter;
//   T:         in: a 2 × 2 matrix (the identity for the transfer of the
//              stretch alone); out: the stretch's transfer matrix times it.
//              Any other shape raises CMatExc(INVALID_SIZE) first;
//   t:         out: the 2 × 1 load transfer vector;
//   err:       out: the accuracy figure.
// T, t and err are written only when the call succeeds.
void BeddedAxialTransfer(double a, double b, const CMatrix<double>& EA, const CMatrix<double>& k,
                         const CMatrix<double>& mu, const CMatrix<double>& loads,
                         const CMatrix<double>& eps, const double& omega, CMatrix<double>& T,
                         CMatrix<double>& t, double& err);

// Bending part, state (w, ψ, M, Q): transverse displacement (m), slope ψ = w′
// (rad; the member rotation is φ = −ψ), bending moment (kNm) and transverse
// force (kN). With δ1 = δ2 = ω = 0 it solves
// (EI·w″)″ − (S·w′)′ + k̃·w = q + (N·D)′ − m′ − M_T″, S = N + k_φ,
// M = −EI·w″ − M_T, Q = M′ + S·w′ − m + N·D, M_T = κ₀·EI.
//   EI, N, k, kphi, mu, rho: Taylor columns about the member start;
//   reserved:  accepted and not read;
//   delta1, delta2: correction parameters (0 for every present caller);
//   momentLoads, transverseLoads: load-term tables (m and q);
//   kappa:     imposed curvature κ₀ from x = 0;
//   D:         2 × 1 initial slope polynomial, a load pair of the first row
//              (position 0): it acts once, as N·D, like the curvature;
//   T, t, err: as for the axial part, with 4 × 4 and 4 × 1.
void BeddedBendingTransfer(double a, double b, const CMatrix<double>& EI, const CMatrix<double>& reserved,
                           const double& delta1, const double& delta2, const CMatrix<double>& N,
                           const CMatrix<double>& k, const CMatrix<double>& kphi,
                           const CMatrix<double>& mu, const CMatrix<double>& rho,
                           const CMatrix<double>& momentLoads, const CMatrix<double>& transverseLoads,
                           const double& kappa, CMatrix<double> D, const double& omega,
                           CMatrix<double>& T, CMatrix<double>& t, double& err);

// Load transfer vector of one member load over [a, b] in the order of the
// member state (u, w, φ, N, Q, M), written to `result` (6 × 1): the axial
// part gives u and N, the bending part w, φ = −ψ, Q and M. Returns the larger
// of the two accuracy figures, so that the caller can have the member split
// (or refuse the result) when it exceeds kSeriesAccuracyLimit.
double CalcMemberLoadVector(CMatrix<double>& result, double a, double b, const CMatrix<double>& EA,
                            const CMatrix<double>& EI, const CMatrix<double>& reserved,
                            const CMatrix<double>& N, const double& delta1, const double& delta2,
                            const CMatrix<double>& kx, const CMatrix<double>& kz,
                            const CMatrix<double>& kphi, const CMatrix<double>& mu,
                            const CMatrix<double>& rho, const CMatrix<double>& momentLoads,
                            const CMatrix<double>& transverseLoads, const CMatrix<double>& axialLoads,
                            const CMatrix<double>& eps, const double& kappa, const CMatrix<double>& D,
                            const double& omega);
