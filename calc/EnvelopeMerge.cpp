/*
 * Merges envelope vectors held as a one-column matrix of three-row groups, where group k fills
 * rows 3k to 3k+2 and is governed by its component k % 3. Maximum groups keep the larger governing
 * value and the others the smaller one. A candidate replaces a whole group when it wins on that
 * component, and each group can be scaled by one of two factors chosen from its governing sign.
 */
#include "calc/EnvelopeMerge.h"

#include "model/IQMember.h"
#include "numerics/Compare.h"

#include <cstddef>

namespace envelope_merge
{
bool IsMaximumGroup(int k)
{
    return k < 3 || (k >= 6 && k < 9);
}

// For k = 4 this is row 13, component 1 of group 4.
UINT Governing(int k)
{
    return static_cast<UINT>(3 * k + k % 3);
}

// Returns 0.0 when every element is finite and NaN otherwise, since an infinity or NaN times zero
// is NaN and NaN survives the sums.
double NonFiniteWitness(const CMatrix<double>& v)
{
    const std::size_t n = static_cast<std::size_t>(v.GetRows()) * v.GetCols();
    if (n == 0)
        return 0.0;
    // The elements lie in one row-major array (numerics/Matrix.h): after one
    // checked access they are read straight from it, in four independent
    // sums the compiler can pair into vector operations.
    const double* p = &v(0, 0);
    double lanes[4] = {0.0, 0.0, 0.0, 0.0};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t k = 0; k < 4; ++k)
            lanes[k] += p[i + k] * 0.0;
    for (; i < n; ++i)
        lanes[0] += p[i] * 0.0;
    return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
}

void CopyGroup(CMatrix<double>& w, int g, const double* v)
{
    for (UINT c = 0; c < 3; ++c)
        w(3 * static_cast<UINT>(g) + c, 0) = v[c];
}

void MergeSampleValues(CMatrix<double>& w, const double* F, const double* D, bool* taken)
{
    for (int k = 0; k < 12; ++k)
    {
        const double* v = k < 6 ? F : D;
        const int c = k % 3;
        const double current = w(Governing(k), 0);
        const bool wins = IsMaximumGroup(k) ? v[c] > current - kEps : current + kEps > v[c];
        taken[k] = wins;
        if (wins)
            CopyGroup(w, k, v);
    }
}

// Row 4c is the governing row of maximum group c, and 9 + 4c that of minimum group 3 + c; a tie
// replaces a maximum but not a minimum.
void MergeValues18(CMatrix<double>& w, const double* v)
{
    for (int c = 0; c < 3; ++c)
    {
        if (DblGreaterEqual(v[c], w(4 * static_cast<UINT>(c), 0)))
            CopyGroup(w, c, v);
        if (DblLess(v[c], w(9 + 4 * static_cast<UINT>(c), 0)))
            CopyGroup(w, 3 + c, v);
    }
}

void ApplyEntryFactors(CMatrix<double>& v, int groups, double f1, double f2, double* applied)
{
    for (int k = 0; k < groups; ++k)
    {
        const bool maximum = groups == 12 ? IsMaximumGroup(k) : k < 3;
        const double g = v(Governing(k), 0);
        // A maximum group with a negative governing value, or a minimum group with a positive one,
        // gets f2; every other group gets f1.
        const double factor = maximum ? (g < 0.0 ? f2 : f1) : (g > 0.0 ? f2 : f1);
        for (UINT c = 0; c < 3; ++c)
            v(3 * static_cast<UINT>(k) + c, 0) *= factor;
        if (applied)
            applied[k] = factor;
    }
}

int Parts(const IQMember* member)
{
    return member->GetPartsNumber() < 1 ? 1 : member->GetPartsNumber();
}
}  // namespace envelope_merge
