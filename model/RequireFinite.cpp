/*
 * Throws CTKInvalidExc(UNSTABLE_MEMBER) on the first infinite or NaN value. The general matrix is
 * checked element by element, row by row; CMatrix6 is checked through IsFinite.
 */
#include "model/RequireFinite.h"

#include "model/TKInvalidExc.h"

#include <cmath>

void RequireFinite(const CMatrix<double>& a)
{
    for (UINT i = 0; i < a.GetRows(); ++i)
        for (UINT j = 0; j < a.GetCols(); ++j)
            RequireFinite(a(i, j));
}

void RequireFinite(const CMatrix6& a)
{
    if (!a.IsFinite())
        throw CTKInvalidExc(CTKInvalidExc::UNSTABLE_MEMBER);
}

void RequireFinite(double value)
{
    if (!std::isfinite(value))
        throw CTKInvalidExc(CTKInvalidExc::UNSTABLE_MEMBER);
}
