#pragma once
// The linear stability analysis of one load case: the critical load factors
// λ of K·φ = λ·G·φ, with K the first-order structure stiffness and G the
// geometric stiffness of the load case's first-order axial forces, found by
// sub-space iteration (or a direct solution when the sub-space would span
// every free degree of freedom) or by inverse iteration with shifts. Every
// eigenvalue is confirmed by a Sturm sequence count. Members too slender for
// the cubic member stiffness at the critical load are divided on a working
// copy of the structure and the analysis is repeated once there; the results
// are always mapped back to the load case's own structure.
//
// The constructor does the whole job into the load case's stability
// results and leaves a status there (results/IQResultsRS.h): besides the
// codes of the other runs, 7 when the user cancelled, 8 when eigenvalues
// were stored that no converged attempt confirmed, 12 when they are
// eigenvalues but the Sturm counts show lower ones that were missed, and 10
// when the divided copy could not be calculated (nothing is stored then).
// The object keeps nothing.
//
// The sub-space's start vectors may miss modes altogether (unit vectors at
// the unknowns of the smallest ratio of stiffness to geometric stiffness all
// lie in one part of the structure when members are divided unevenly);
// when the Sturm counts show such gaps, the iteration goes on with the same
// start vectors and as many again drawn from a fixed seed, a few times at
// most, until they show none.

#include "calc/CalcStabilityProgress.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

class IQLoadCase;
class IQSystem;
class IQSystemR1;
class CSystem;
class CLoadCaseRS;
class CEigenValueRS;

// The most parts the automatic subdivision divides one member into.
inline constexpr unsigned kMaxSubdivisionParts = 16;

class CCalcLoadCaseSSubS
{
public:
    CCalcLoadCaseSSubS(IQLoadCase* loadCase, CLoadCaseRS* result);
    CCalcLoadCaseSSubS(const CCalcLoadCaseSSubS&) = delete;
    CCalcLoadCaseSSubS& operator=(const CCalcLoadCaseSSubS&) = delete;
    virtual ~CCalcLoadCaseSSubS();

    // The first r selected eigenpairs into the results, mapped back to the
    // load case's own structure, then the determinant samples (sub-space and
    // direct solution only).
    void StoreResults(int r);
    // Node and member results of one eigenvalue on the load case's own
    // structure.
    void FillEigenValue(CEigenValueRS* ev);
    void FillNodeResults(CEigenValueRS* ev);

private:
    // A pass that cannot be run: nothing is stored, the status says why.
    struct SPassFailed
    {
        int status;
    };

    // The user's structure: its options and its observer rule the run, also
    // on the divided copy.
    IQSystem* Own() const;
    unsigned Pass();
    unsigned RunPass();
    void CollectElongations();
    void CalcAxialForces();
    void AssembleStiffness();
    void AssembleGeometricStiffness();
    // Working matrix := K − shift·G, decomposed.
    void DecomposeShifted(double shift);
    unsigned SelectEigenValues(unsigned p);
    bool IsConverged(const CMatrix<double>& previous, double tol, unsigned count);
    // What the Sturm counts of the selected eigenvalues show.
    enum class ESturm
    {
        Confirmed,      // each is an eigenvalue, and none below them is missing
        NotEigenvalue,  // no eigenvalue within the Sturm range of one of them
        Gaps            // each is an eigenvalue, but some below them are missing
    };
    // Sturm counts of the first `count` selected eigenvalues: each must have
    // an eigenvalue within the Sturm range and, when `lowest`, no
    // eigenvalue of either sign below the largest of them may have been
    // passed over, except those the selection took as repeats of one found.
    ESturm CheckSturm(unsigned count, bool lowest = true);
    // Negative pivots of K − shift·G: the number of eigenvalues of the sign
    // of shift between 0 and shift.
    int CountBelow(double shift);
    unsigned SolveSubspace(unsigned q, unsigned p);
    unsigned SolveDirect(unsigned p);
    unsigned SolveInverseIteration(unsigned p);
    // Removes from x its part along the first `found` inverse-iteration modes
    // (x an iterate, or a right-hand side G·x).
    void Deflate(CMatrix<double>& x, unsigned found, bool rightHandSide) const;
    // The parts each member of the structure being analysed is divided into
    // (0: not divided), from the first r selected factors.
    std::vector<unsigned> SubdivisionParts(unsigned r) const;
    bool NeedsSubdivision(unsigned r) const;
    void Subdivide(unsigned r);
    void DeterminantSamples();
    void FillMember(CEigenValueRS* ev, UINT member, const CMatrix<double>& mode, const IQSystemR1& state);

    IQLoadCase* m_loadCase;
    CLoadCaseRS* m_result;
    IQSystem* m_system;           // the structure being analysed
    IQLoadCase* m_analysedCase;   // its load case
    std::unique_ptr<CSystem> m_copy;
    CCalcStabilityProgress m_progress;
    int m_method = 0;

    CMatrix<double> m_members;    // per member: N, ε at factor 1, -, e0, …
    CMatrix<double> m_displacements;
    CSkylineMatrix m_k;
    CSkylineMatrix m_g;
    CSkylineMatrix m_work;
    CMatrix<double> m_lambda;
    CMatrix<double> m_relChange;
    CMatrix<double> m_vectors;
    CMatrix<unsigned int> m_selection;
    CMatrix<unsigned int> m_modeNumbers;
    CMatrix<unsigned int> m_multiplicities;
    CMatrix<unsigned int> m_parts;
    CMatrix<double> m_modeSign;   // sign of vᵀ·G·v of each inverse-iteration mode

    bool m_cancelled = false;
    bool m_unconfirmed = false;
    // Unconfirmed because the Sturm counts show eigenvalues that were missed.
    bool m_missing = false;
};
