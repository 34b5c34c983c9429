#pragma once
// In-place quicksorts of column vectors (column 0) over the inclusive row
// range first .. last: of the values themselves, or of a vector of row
// indices ordered by the values they point to (the values stay in place).
// Elements are reached through the checked element access, so a row outside
// a matrix throws CMatExc(INVALID_INDEX). A range with first >= last is left
// as it is. The sorts are not stable.

#include "numerics/Matrix.h"

// Ascending by value, exact comparison.
void QuickSort(CMatrix<double>& a, int first, int last);
// Ascending by absolute value, exact comparison.
void QuickSortAbs(CMatrix<double>& a, int first, int last);
// Orders idx ascending by keys(idx(k)), exact comparison.
void QuickSortIndex(CMatrix<unsigned int>& idx, const CMatrix<double>& keys, int first, int last);
// Orders idx ascending by |keys(idx(k))|; keys equal within the tolerance of
// DblEqual count as equal.
void QuickSortIndexAbs(CMatrix<unsigned int>& idx, const CMatrix<double>& keys, int first, int last);
