/*
 * Implements the second-order state's storage size and the lazily built full copy of K_rf under
 * its mutex. It also gives the zeroed blocks for a new assembly, the decomposition and the
 * axial-force range.
 */
#include "results/SystemR2.h"

std::uint64_t CSystemR2::GetStiffnessMatrixBytes() const
{
    const UINT n = m_kff.GetSize();
    if (n == 0)
        return 0;
    const std::uint64_t profileLength = m_kff.GetColumnAddresses()[n - 1];
    return (static_cast<std::uint64_t>(n) + profileLength) * 8u;
}

void CSystemR2::ResetStiffnessMatrix(const CSkylineMatrix& k)
{
    // The matrix takes the structure of k and is then zeroed, so AddStiffness accumulates from 0.
    m_kff.CopyStructure(k);
    m_kff.SetZero();
}

void CSystemR2::ResizeCoupling(UINT rows, UINT cols)
{
    DropDenseCoupling();
    m_krf.Resize(rows, cols);
}

void CSystemR2::DropDenseCoupling()
{
    const std::lock_guard<std::mutex> lock(m_denseMutex);
    m_denseKrf.reset();
}

const CMatrix<double>* CSystemR2::GetCouplingStiffnessMatrix() const
{
    const std::lock_guard<std::mutex> lock(m_denseMutex);
    if (!m_denseKrf)
        m_denseKrf = std::make_unique<CMatrix<double>>(m_krf.ToDense());
    return m_denseKrf.get();
}

void CSystemR2::ResizeRestrained(UINT rows, UINT cols)
{
    m_krr.Resize(rows, cols);
    m_krr.Fill(0.0);
}

void CSystemR2::SetMemberCount(UINT m)
{
    m_memberValues.Resize(m, 2);
    m_factors.Resize(m, 4);
}

void CSystemR2::DecomposeStiffness()
{
    // An empty report leaves the status as it was.
    if (!m_kff.Decompose().IsEmpty())
        m_status = 1;
}

void CSystemR2::UpdateAxialForceRange()
{
    // Both values start at 0; e.g. forces -5 and 3 give 3 and -5, and forces 2 and 4 give 4 and 0.
    m_maxAxialForce = 0.0;
    m_minAxialForce = 0.0;
    for (UINT i = 0; i < m_memberValues.GetRows(); ++i)
    {
        const double n = m_memberValues(i, 1);
        if (n > m_maxAxialForce)
            m_maxAxialForce = n;
        if (n < m_minAxialForce)
            m_minAxialForce = n;
    }
}
