#pragma once
// Dense kernels of the blocked skyline factorisation. Each works on
// contiguous runs of doubles and sums in a fixed order of its own (four
// interleaved partial sums per product, added pairwise at the end), so that
// every build of the program computes the same values; there is no fused
// multiply-add.

#include "platform/core/Types.h"

// The products of a tile of four rows and two columns of the factor: for
// rows a, b, c, d (runs of length len) and columns x, y (runs of length
// len), out[2 · i + j] = sum over l of row_i[l] · column_j[l].
void ProfileTileDot4x2(const double* a, const double* b, const double* c, const double* d, const double* x,
                       const double* y, UINT len, double out[8]);
// sum over l of x[l] · y[l] in the same order as one product of the tile.
double ProfileDotBlocked(const double* x, const double* y, UINT len);
