#pragma once
// The second-order results of one load case and load factor by iteration on
// the axial forces. Besides the shared results it keeps the stiffness blocks
// of the last pass: the free-free block (decomposed in place, so the
// determinant can be read) and the restrained-free and restrained blocks.
// Only the second-order calculation and the owner (stamp) write to it.

#include "numerics/CouplingMatrix.h"
#include "numerics/SkylineMatrix.h"
#include "results/LoadCaseR2Results.h"

class CLoadCaseR2 : public CLoadCaseR2Results<IQLoadCaseR2>
{
public:
    CLoadCaseR2() = default;
    virtual ~CLoadCaseR2() = default;

    const CMatrix<double>& GetDisplacementVector() const override { return m_displacementVector; }
    const CMatrix<double>& GetLoadVector() const override { return m_loadVector; }
    double GetDeterminant() const override { return m_stiffness.GetDeterminant(); }
    double GetLogDeterminant() const override { return m_stiffness.GetLogDeterminant(); }

    // Structure and values of the skyline matrix (its profile is reused by
    // every pass).
    void SetStiffnessMatrix(const CSkylineMatrix& k) { m_stiffness.Copy(k); }
    void ResizeCoupling(unsigned rows, unsigned cols) { m_coupling.Resize(rows, cols); }
    void ResizeRestrained(unsigned rows, unsigned cols) { ResizeZero(m_restrained, rows, cols); }
    void ClearStiffness()
    {
        m_stiffness.SetZero();
        m_coupling.SetZero();
        m_restrained.Fill(0.0);
    }
    void AddStiffness(unsigned i, unsigned j, double d) { m_stiffness(i, j) += d; }
    void AddCoupling(unsigned i, unsigned j, double d) { m_coupling(i, j) += d; }
    void AddRestrained(unsigned i, unsigned j, double d) { m_restrained(i, j) += d; }
    const CSkylineMatrix& GetStiffnessMatrix() const { return m_stiffness; }
    CSkylineMatrix& GetStiffnessMatrix() { return m_stiffness; }
    const CCouplingMatrix& GetCouplingMatrix() const { return m_coupling; }
    const CMatrix<double>& GetRestrainedMatrix() const { return m_restrained; }
    CCouplingMatrix& GetCouplingMatrix() { return m_coupling; }
    CMatrix<double>& GetRestrainedMatrix() { return m_restrained; }
    // Decomposes the free-free block in place; true when no DOF was flagged.
    bool DecomposeStiffness() { return m_stiffness.Decompose().IsEmpty(); }

private:
    static void ResizeZero(CMatrix<double>& m, unsigned rows, unsigned cols)
    {
        m.Resize(rows, cols);
        m.Fill(0.0);
    }

    CSkylineMatrix m_stiffness;
    CCouplingMatrix m_coupling;
    CMatrix<double> m_restrained;
};
