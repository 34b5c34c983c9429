#pragma once
// A member relation, or a value an analysis forms from one, without a finite
// value (a member at a buckling length of its normal force, coefficients,
// loads or load factors so large that the numbers overflow) is reported as
// an unstable member rather than passed on as inf or NaN: these throw
// CTKInvalidExc (UNSTABLE_MEMBER), which every calculation turns into its
// status of an unstable member (calc/CalcExc.h).

#include "numerics/Matrix.h"
#include "numerics/SmallMatrix.h"

void RequireFinite(const CMatrix<double>& a);
void RequireFinite(const CMatrix6& a);
void RequireFinite(double value);
