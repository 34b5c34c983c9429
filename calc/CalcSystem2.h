#pragma once
// Builds the second-order system state of a structure (results/SystemR2.h):
// every member gets one fixed axial force from the first-order results the
// calculation options name (a load-case group's or superposition group's
// envelope, or one load case), its epsilon and its four stiffness factors;
// the structure stiffness is assembled with them through the shared
// assembly (timber-joint springs, cable tangent stiffness, support and
// linkage springs included) and decomposed in place. The constructor does
// the whole job and throws nothing; the object keeps nothing.
//
// The build requires a valid first-order system state (status 0): on any
// other the second-order state has status 2 (invalid structure).

#include "platform/core/Types.h"

class IQSystem;
class IQSystemR1;
class CSystemR2;

// Epsilon and the second-order factors that replace 4, 2, 6 and 12 in the
// bending stiffness terms 4EI/L, 2EI/L, 6EI/L² and 12EI/L³ of a member with
// axial force n (tension positive). Below `limit` (strictly) in |epsilon|
// the series form is used; with n = 0 and a positive limit the factors are
// exactly 4, 2, 6, 12.
struct TK_STIFFNESS_FACTORS
{
    double epsilon = 0.0;
    double f4 = 4.0;
    double f2 = 2.0;
    double f6 = 6.0;
    double f12 = 12.0;
};
TK_STIFFNESS_FACTORS CalcStiffnessFactors(double n, double ei, double length, double limit);

class CCalcSystem2
{
public:
    CCalcSystem2(IQSystem& system, CSystemR2& state);
    CCalcSystem2(const CCalcSystem2&) = delete;
    CCalcSystem2& operator=(const CCalcSystem2&) = delete;
    virtual ~CCalcSystem2() = default;

private:
    void Build();
    void CalcMemberCoefficients(UINT member);
    void AssembleMember(UINT member);

    IQSystem& m_system;
    CSystemR2& m_state;
    const IQSystemR1* m_state1 = nullptr;
};
