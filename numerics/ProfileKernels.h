#pragma once
// Dense kernels of the blocked skyline factorisation. Each works on
// contiguous runs of doubles and sums in a fixed order of its own (four
// interleaved partial sums per product, added pairwise at the end, then the
// entries left over one by one), so that every build of the program
// computes the same values; there is no fused multiply-add.

#include "platform/core/Types.h"

// The products of a tile of four rows and four columns of the factor, all
// runs of length len: out[4 · i + j] = sum over l of rows[i][l] · cols[j][l].
void ProfileTileDot4x4(const double* const rows[4], const double* const cols[4], UINT len, double out[16]);
// sum over l of x[l] · y[l].
double ProfileDotBlocked(const double* x, const double* y, UINT len);
