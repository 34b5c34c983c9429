#pragma once
// The eigenfrequency analysis of one load case: the lowest natural
// frequencies and mode shapes of the frame for the masses of the load case.
// The constructor does the whole job and writes results and status into the
// load case's container (results/LoadCaseRDyn.h); the object is discarded
// right after.
//
// K is the structure stiffness as every analysis assembles it (members with
// their timber-joint springs, support springs, spring linkages), M the
// consistent mass matrix of the load case's mass model (calc/MassModel.h),
// both on the free DOFs of the first-order system. K·phi = lambda·M·phi is
// solved whole when the sub-space would span every DOF, otherwise by
// sub-space iteration whose last start vector is random (the program's own
// generator). Every converged set is confirmed with Sturm counts of the
// shifted matrices K - (1 -/+ s)·lambda·M; an unconfirmed set is retried
// with a ten times looser tolerance until the tolerance reaches 1.
//
// The counts also tell whether the set holds the lowest eigenvalues: the
// number of eigenvalues below each one found must equal the number found
// below it, where eigenvalues within 1 % of one found count as found with
// it. The start vectors may miss modes altogether (on finely divided members
// the unit vectors all go to axial unknowns, which bending modes do not
// reach); such a set is not confirmed, and the iteration goes on with the
// same start vectors and as many again drawn from a fixed seed, a few times
// at most, until the counts show no gap.
//
// The status tells valid results (0), results that were never confirmed
// (TK_DYN_UNCONFIRMED), results that are eigenvalues but not the lowest ones
// (TK_DYN_MODES_MISSING) and a cancelled run (TK_DYN_CANCELLED) apart; in
// the latter three cases what was found is kept.

#include "calc/CalcDynamicProgress.h"
#include "calc/MassModel.h"
#include "calc/ProfileEntries.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "results/LoadCaseRDyn.h"

#include <memory>
#include <vector>

class IQSystem;
class IQSystemR1;
class IQLoadCase;


class CCalcLoadCaseDyn
{
public:
    CCalcLoadCaseDyn(IQLoadCase* loadCase, CLoadCaseRDyn* result);
    CCalcLoadCaseDyn(const CCalcLoadCaseDyn&) = delete;
    CCalcLoadCaseDyn& operator=(const CCalcLoadCaseDyn&) = delete;
    virtual ~CCalcLoadCaseDyn() = default;

private:
    // Returns false when the run ended before an eigenproblem was solved
    // (no DOF, no mass, nothing requested); the status is then set.
    bool Solve();
    void SolveWhole();
    void IterateSubspace();
    bool CheckConvergence(const CMatrix<double>& previous, double tol);
    // What the Sturm counts of the selected eigenvalues show.
    enum class ESturm
    {
        Confirmed,      // each is an eigenvalue, and none below them is missing
        NotEigenvalue,  // no eigenvalue within the Sturm range of one of them
        Gaps            // each is an eigenvalue, but some below them are missing
    };
    ESturm SturmCheck();
    // Decomposes the working matrix K - shift·M; its negative pivots, the
    // number of eigenvalues below shift.
    int CountBelow(double shift);
    void BuildResults();
    void BuildNodeResults(CEigenValueRDyn& result, const CMatrix<double>& phi);
    // A result being built: its normalised mode, and whether no member has
    // given it extremes yet.
    struct Mode
    {
        CEigenValueRDyn* result;
        CMatrix<double> phi;
        bool first;
    };
    // The mode shapes of one member in every mode; t is working storage for
    // its transformation.
    void BuildMemberResults(std::vector<Mode>& modes, UINT member, CMatrix<double>& t);
    void Notify();

    IQSystem* m_system;
    IQLoadCase* m_loadCase;
    CLoadCaseRDyn* m_result;
    IQSystemR1* m_state = nullptr;
    std::unique_ptr<CMassModel> m_masses;
    CCalcDynamicProgress m_progress;
    CMatrix<double> m_eigenvalues;
    CMatrix<double> m_relativeChange;
    CMatrix<double> m_vectors;
    CMatrix<unsigned int> m_selection;
    CMatrix<unsigned int> m_below;
    CMatrix<unsigned int> m_multiplicity;
    // The working matrix: K decomposed, later the shifted matrices of the
    // Sturm check. K and M keep only their own entries
    // (calc/ProfileEntries.h); their rows serve the products.
    CSkylineMatrix m_factorised;
    std::unique_ptr<CProfileEntries> m_stiffness;
    std::unique_ptr<CProfileEntries> m_mass;
    std::unique_ptr<CSkylineRows> m_stiffnessRows;
    std::unique_ptr<CSkylineRows> m_massRows;
    UINT m_n = 0;
    UINT m_p = 0;
    UINT m_q = 0;
    // Entries of the selection written by the last convergence check.
    UINT m_selected = 0;
    bool m_confirmed = false;
    bool m_missing = false;
    bool m_cancelled = false;
};

// Assembles K (members, support springs; stiffness set to zero on the
// structure of the first-order system's stiffness matrix) and M (the
// consistent masses of the mass model) of the eigenfrequency analysis.
void AssembleDynamicMatrices(IQSystem& system, IQSystemR1& state, const CMassModel& masses,
                             CSkylineMatrix& stiffness, CProfileEntries& mass);

// One entry of a matrix given by its entries: row >= column.
struct TK_MATRIX_ENTRY
{
    UINT row;
    UINT column;
    double value;
};
// K and M of the load case's eigenfrequency analysis, for comparing the
// analysis with other eigensolvers: their non-zero entries on and below the
// diagonal in the numbering of the free DOFs, n the order. False when the
// analysis would not reach its eigenproblem (no system state, no free DOF,
// no mass).
bool GetDynamicMatrices(IQLoadCase& loadCase, UINT& n, std::vector<TK_MATRIX_ENTRY>& stiffness,
                        std::vector<TK_MATRIX_ENTRY>& mass);
