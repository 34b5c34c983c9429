#pragma once
// Critical load factors by an increasing load factor λ: at every trial
// factor the second-order stiffness K(λ) is formed from the axial forces the
// loads times λ produce (by second-order iteration, or by scaling the
// first-order forces), decomposed, and the pivots whose sign changed are
// counted: by the Sturm property that count is the number of critical
// factors between 0 and λ. A critical factor is bracketed by stepping λ and
// narrowed by bisection; for each the member forces, epsilons, buckling
// lengths and the buckling mode are stored, and every trial factor is kept
// as a load step of the determinant diagram.
//
// The constructor does the whole job into the load case's stability
// results (status 7 when the observer cancelled). The object keeps nothing.

#include "calc/CalcStabilityProgress.h"
#include "numerics/CouplingMatrix.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Types.h"

class IQLoadCase;
class IQSystem;
class IQSystemR1;
class CLoadCaseRS;
class CEigenValueRS;

class CCalcLoadCaseSLF
{
public:
    CCalcLoadCaseSLF(IQLoadCase* loadCase, CLoadCaseRS* result);
    CCalcLoadCaseSLF(const CCalcLoadCaseSLF&) = delete;
    CCalcLoadCaseSLF& operator=(const CCalcLoadCaseSLF&) = delete;
    virtual ~CCalcLoadCaseSLF() = default;

private:
    void Run();
    unsigned EvaluateLoadFactor(double lambda, unsigned maxIter);
    unsigned StateBySecondOrderIteration(double lambda, unsigned maxIter);
    unsigned StateByScaledAxialForces(double lambda);
    void CriticalState(double lambda, unsigned maxIter);
    double UpdateAxialForces(bool average);
    void UpdateSecondOrderCoefficients();
    void CollectInitialElongations();
    void AddNodeLoads();
    void AddMemberLoads();
    // K (and the coupling block) := the second-order stiffness of the
    // current axial forces, decomposed; the count of changed pivot signs.
    unsigned AssembleAndDecompose();
    bool HasAxialForces() const;
    void FillEigenValue(CEigenValueRS* ev);
    void ComputeModeShape(CEigenValueRS* ev);
    void FillNodeResults(CEigenValueRS* ev);
    void Record(double lambda, unsigned np, unsigned multiplicity, unsigned maxIter);

    IQSystem* m_system;
    IQLoadCase* m_loadCase;
    CLoadCaseRS* m_result;
    const IQSystemR1* m_state = nullptr;
    CCalcStabilityProgress m_progress;
    CMatrix<double> m_members;   // per member: N, ε, e0, c4, c2, c6, c12
    CMatrix<double> m_u;         // displacements, all DOFs
    CMatrix<double> m_p;         // loads, all DOFs
    CSkylineMatrix m_k;
    CCouplingMatrix m_krf;
    CMatrix<double> m_krr;
};
