#pragma once
// Second-order (geometrically non-linear) analysis of one load case by
// iteration on the member axial forces, written with a status into a
// CLoadCaseR2. It starts from the first-order displacements of the same
// load case and factor; every pass derives each member's axial force from
// the current displacements (damped by averaging after the first pass),
// forms the members' stiffness for it (second-order factors for beams, the
// cable relation for cables, timber-joint springs where they are), assembles
// and decomposes the structure stiffness through the shared assembly, builds
// the load vector with second-order fixed-end forces and solves. The passes
// stop when no member's force changes by the relative accuracy of the
// options; at least two passes are made. The constructor does the whole job
// and throws nothing.
//
// Status: 0 valid, 1 load higher than the buckling load (the last
// decomposition flagged a DOF; results filled), 2 invalid structure,
// 3 maximum number of iterations exceeded (the user is told), 4 no loads,
// 5 invalid load for second order, 6 invalid member properties, 7 other,
// 8 unstable member: a member relation, a member force or a result without
// a finite value (loads or a load factor so large that values overflow);
// the passes stop at the first such value.

#include "calc/CalcLoadCase2Common.h"
#include "results/LoadCaseR2.h"

class CCalcLoadCase2 : public CCalcLoadCase2Common<CLoadCaseR2>
{
public:
    CCalcLoadCase2(IQLoadCase* loadCase, CLoadCaseR2* result, double factor);
    CCalcLoadCase2(const CCalcLoadCase2&) = delete;
    CCalcLoadCase2& operator=(const CCalcLoadCase2&) = delete;
    virtual ~CCalcLoadCase2() = default;

private:
    void Iterate();
    double UpdateMember(UINT j, bool later);
    void SetImposedElongations(double factor);
    void AssembleMember(UINT j);
    void AddCableForces();
    void VerticalCableStiffness(UINT j, CMatrix<double>& k) const;
    double VerticalCableAxialStiffness(const IQMember& member) const;
    double VerticalCablePreForce(UINT j) const;
    TK_MEMBER_R2_VALUES ValuesOf(UINT j) const;

    // Per member: column 0 epsilon (a cable: its force of the first pass),
    // column 1 the axial force of the current pass.
    CMatrix<double> m_memberState;
    // Per member: elongation imposed by temperature and lack-of-fit loads
    // (times the factor); for a cable its current chord elongation.
    CMatrix<double> m_imposedElongation;
    // Per member: f4, f2, f6, f12 (0 for cables and inactive members).
    CMatrix<double> m_stiffnessFactors;
    // The decomposition of the last pass flagged a DOF.
    bool m_flagged = false;
};
