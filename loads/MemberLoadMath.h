#pragma once
// Helpers shared by the member loads: the section values at both member
// ends, the threshold of the second-order load formulas, the clamping of a
// member on elastic foundation and the force method of the tapered member.

#include "numerics/Matrix.h"

class IQMember;

// Sines, cosines and lengths below this count as 0.
inline constexpr double kLoadZero = 1.1920928955078125e-7;

struct MemberSection
{
    double L = 0.0;
    double E = 0.0;
    double As = 0.0;   // area at the start
    double Ae = 0.0;   // area at the end
    double Is = 0.0;   // Iy at the start times the member's reduction
    double Ie = 0.0;   // the same at the end
    bool constant = true;
};

MemberSection GetMemberSection(const IQMember& member);

// |eps| below this: first-order load formulas (the "for loads" epsilon of
// the calculation options; 0.01 when the structure offers none).
double GetLoadEpsThreshold(const IQMember& member);

// 0 rows, 1 column.
CMatrix<double> EmptyVector();
CMatrix<double> ZeroVector(unsigned n);

// Fixed-end forces of a member on elastic foundation from the state d at the
// member end that the load produces when the start state is zero: the start
// forces X of the member clamped at both ends and the negated end forces.
// A member that cannot be clamped (its relation from the start forces to the
// end displacements is singular: it stands at a buckling length of its
// normal force) and a result that is not finite raise CTKInvalidExc
// (UNSTABLE_MEMBER).
CMatrix<double> ClampBedded(const IQMember& member, const CMatrix<double>& d, double n);
// The same clamping through the member's own transfer relation (plain or
// bedded, first or second order after n).
CMatrix<double> ClampWithTransfer(const IQMember& member, const CMatrix<double>& d, double n);

// A load vector with an infinite or NaN value belongs to a member at a
// buckling length of its normal force: CTKInvalidExc (UNSTABLE_MEMBER), so
// that no infinity reaches the load vectors of the structure.
void RequireFiniteLoad(const CMatrix<double>& v);

// In compression (n < 0) a member clamped at both ends buckles where sin eps
// and 1 - cos eps vanish together, eps an even multiple of pi: its fixed-end
// forces have no finite value there, CTKInvalidExc (UNSTABLE_MEMBER).
void RequireClampedStable(double n, double eps);

// The accuracy figure of a bedded load vector (the result of
// CalcMemberLoadVector): above kSeriesAccuracyLimit the series has lost
// accuracy over the stretch, and the member is to be divided
// (CTKSplitMemberExc with the member's index), as for its transfer relation.
void RequireAccurateSeries(const IQMember& member, double accuracy);

// The force method on the simply supported member with 1/EI linear between
// the ends: flexibilities of the two end moments and the end moments that
// cancel the end rotations d1, d2 (rotation terms of the load).
struct TaperFlexibility
{
    double f11 = 0.0;
    double f22 = 0.0;
    double f12 = 0.0;
};
TaperFlexibility GetTaperFlexibility(const MemberSection& s);
void SolveEndMoments(const TaperFlexibility& f, double d1, double d2, double& ma, double& mb);

// First-order local fixed-end forces of a concentrated load (Px, Pz, My) at
// a on a member without foundation, constant or tapered section.
CMatrix<double> ConcentratedFirstOrder(const MemberSection& s, double a, double px, double pz, double my);
// The same into an array, for the loads that sum many of them.
void ConcentratedFirstOrder(const MemberSection& s, double a, double px, double pz, double my, double (&f)[6]);
