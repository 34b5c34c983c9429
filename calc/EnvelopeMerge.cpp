#include "calc/EnvelopeMerge.h"

#include "model/IQMember.h"
#include "numerics/Compare.h"

namespace envelope_merge
{
bool IsMaximumGroup(int k)
{
    return k < 3 || (k >= 6 && k < 9);
}

UINT Governing(int k)
{
    return static_cast<UINT>(3 * k + k % 3);
}

double NonFiniteWitness(const CMatrix<double>& v)
{
    double witness = 0.0;
    const UINT rows = v.GetRows();
    for (UINT i = 0; i < rows; ++i)
        witness += v(i, 0) * 0.0;
    return witness;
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
