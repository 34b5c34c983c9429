#pragma once
// The response-spectrum earthquake calculation of one load case. It turns
// the eigenfrequencies and mode shapes of the load case into equivalent
// static loads and writes them into the structure as ordinary load cases:
// one per mode in the load-case group "LCGroupEQ Sh" (horizontal
// excitation) and one in "LCGroupEQ Sv" (vertical), both combined by the
// square root of the sum of squares; with the option to combine directions,
// three superposition groups "1.0*Ex + 0.3*Ez", "0.3*Ex + 1.0*Ez" and
// "Max aus Überlagerung Ex&Ez". The groups of the previous calculation of
// the same load case (held by identity in the result) are removed first, so
// a recalculation replaces them instead of adding more.
//
// The loads act at lumped mass points with two translations each: every
// node, the division points of the members that carry distributed mass, and
// every concentrated member mass. The masses are those of the eigenfrequency
// analysis (calc/MassModel.h), lumped by tributary length. Mode ordinates
// are turned from the node and member directions into global X and Z before
// the participation factors are formed.
//
// It changes the model: only an undoable command asks for it
// (CLoadCase::UpdateREQ).

#include "numerics/Matrix.h"
#include "platform/core/Collections.h"
#include "results/LoadCaseREQ.h"

#include <memory>
#include <vector>

class CLoadCase;
class CSystem;
class CLCGroup;
class CMassModel;
class IQLoadCaseRDyn;
class IQEigenValueRDyn;

class CCalcLoadCaseEQ
{
public:
    CCalcLoadCaseEQ(CLoadCase* loadCase, CLoadCaseREQ* result);
    CCalcLoadCaseEQ(const CCalcLoadCaseEQ&) = delete;
    CCalcLoadCaseEQ& operator=(const CCalcLoadCaseEQ&) = delete;
    virtual ~CCalcLoadCaseEQ();

    // Removes the groups that `result` records from the structure, where
    // they still exist under their names; the result then records none.
    static void RemoveEQGroups(CSystem& system, CLoadCaseREQ& result);

private:
    // A lumped mass point: a node, the j-th division point of a member or a
    // concentrated mass on a member at `dist`.
    struct MassPoint
    {
        int kind;  // 0 node, 1 division point, 2 concentrated mass
        int index;  // node or member
        int division;
        double dist;
    };

    void CreateEQGroups();
    void Run();
    void BuildMassPoints();
    void BuildMassMatrix();
    void BuildModeMatrix();
    void ComputeEquivalentLoads();
    void CreateLoadCases();
    void ComputeMassParticipation();

    CSystem& m_system;
    CLoadCase& m_loadCase;
    CLoadCaseREQ& m_result;
    CLCGroup* m_groupH = nullptr;
    CLCGroup* m_groupV = nullptr;
    std::unique_ptr<CMassModel> m_masses;
    std::vector<MassPoint> m_points;
    // The diagonal of the lumped mass matrix, one entry per translation
    // (2 p: X, 2 p + 1: Z of point p).
    CMatrix<double> m_mass;
    // One column per mode (the eigenvalue results with distinct mode
    // numbers, in list order).
    CMatrix<double> m_phi;
    std::vector<const IQEigenValueRDyn*> m_modes;
    CMatrix<double> m_loads;
};
