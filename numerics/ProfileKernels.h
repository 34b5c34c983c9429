#pragma once
// Dense kernels of the blocked skyline factorisation. Each works on
// contiguous runs of doubles and sums in a fixed order of its own (four
// interleaved partial sums per product, added pairwise at the end, then the
// entries left over one by one), so that every build of the program
// computes the same values; there is no fused multiply-add.

#include "platform/core/Types.h"

// The four entries of each of four columns in the four rows just below a
// tile: rows[i] and cols[j] are runs of length len, followed by the factor's
// entries rows[i][len + r] (row r < i of the tile, column i) and by the
// column's entries cols[j][len + i] (row i), which become, in order of i,
//   cols[j][len + i] - (((front(i, j) + p(i, j)) + rows[i][len] · new (0, j))
//                        + … + rows[i][len + i - 1] · new (i - 1, j)),
// p(i, j) the product of the runs as ProfileDotBlocked forms it. Row i has
// rowLead[i] entries before its run, column j colLead[j]; front(i, j) sums
// the products of the last min(rowLead[i], colLead[j]) of them one by one,
// from +0 and the first on. The readable places before every run (at
// least its lead) lie in the same array and may be read; only the fronts'
// values count.
void ProfileTileReduce4x4(const double* const rows[4], double* const cols[4], UINT len, const UINT rowLead[4],
                          const UINT colLead[4], UINT readable);
// sum over l of x[l] · y[l].
double ProfileDotBlocked(const double* x, const double* y, UINT len);
// Four such sums at once: out[k] = sum over l < len[k] of x[k][l] · y[k][l],
// each formed as ProfileDotBlocked forms it.
void ProfileDotBlocked4(const double* const x[4], const double* const y[4], const UINT len[4], double out[4]);
