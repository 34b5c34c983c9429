#include "numerics/IndexSort.h"

#include "numerics/Compare.h"

#include <cmath>
#include <utility>

namespace {

// The partition shared by the four sorts. The pivot is the key of the last
// row; j scans up for a key not less than it, i scans down for a key not
// greater than it, and out-of-place pairs are exchanged until the scans
// meet. The smaller part is sorted by recursion and the larger one by the
// loop, which keeps the depth logarithmic; the parts are disjoint, so the
// order in which they are sorted does not change the result.
template <typename Key, typename Swap, typename Less, typename Greater>
void Sort(int first, int last, const Key& key, const Swap& swap, const Less& less, const Greater& greater)
{
    while (first < last) {
        const double pivot = key(last);
        int j = first;
        int i = last;
        for (;;) {
            while (j < last && less(key(j), pivot))
                ++j;
            --i;
            while (i > first && greater(key(i), pivot))
                --i;
            if (j >= i)
                break;
            swap(j, i);
            ++j;
        }
        swap(j, last);
        if (j - first < last - j) {
            Sort(first, j - 1, key, swap, less, greater);
            first = j + 1;
        } else {
            Sort(j + 1, last, key, swap, less, greater);
            last = j - 1;
        }
    }
}

UINT Row(int k)
{
    // A negative row arrives as a huge unsigned one and fails the check.
    return static_cast<UINT>(k);
}

const auto kExactLess = [](double a, double b) { return a < b; };
const auto kExactGreater = [](double a, double b) { return a > b; };

}  // namespace

void QuickSort(CMatrix<double>& a, int first, int last)
{
    Sort(
        first, last, [&](int k) { return a(Row(k), 0); },
        [&](int x, int y) { std::swap(a(Row(x), 0), a(Row(y), 0)); }, kExactLess, kExactGreater);
}

void QuickSortAbs(CMatrix<double>& a, int first, int last)
{
    Sort(
        first, last, [&](int k) { return std::fabs(a(Row(k), 0)); },
        [&](int x, int y) { std::swap(a(Row(x), 0), a(Row(y), 0)); }, kExactLess, kExactGreater);
}

void QuickSortIndex(CMatrix<unsigned int>& idx, const CMatrix<double>& keys, int first, int last)
{
    Sort(
        first, last, [&](int k) { return keys(idx(Row(k), 0), 0); },
        [&](int x, int y) { std::swap(idx(Row(x), 0), idx(Row(y), 0)); }, kExactLess, kExactGreater);
}

void QuickSortIndexAbs(CMatrix<unsigned int>& idx, const CMatrix<double>& keys, int first, int last)
{
    Sort(
        first, last, [&](int k) { return std::fabs(keys(idx(Row(k), 0), 0)); },
        [&](int x, int y) { std::swap(idx(Row(x), 0), idx(Row(y), 0)); },
        [](double a, double b) { return DblLess(a, b); }, [](double a, double b) { return DblGreater(a, b); });
}
