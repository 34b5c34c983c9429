/*
 * Implements the out-of-line parts of the first-order state. The full copy of K_rf is the only
 * thing built inside const calls. One mutex guards it, and resizing K_rf or handing it out for
 * writing drops the copy, so the next read rebuilds it from the sparse block.
 */
#include "results/SystemR1.h"

#include <vector>

std::uint64_t CSystemR1::GetStiffnessMatrixBytes() const
{
    const UINT n = m_kff.GetSize();
    if (n == 0)
        return 0;
    // The last column address is taken as the profile length; e.g. order 4 with last address 10
    // gives (4 + 10) x 8 = 112 bytes.
    const std::uint64_t profileLength = m_kff.GetColumnAddresses()[n - 1];
    return (static_cast<std::uint64_t>(n) + profileLength) * 8u;
}

TK_SYSTEMR1_MODES* CSystemR1::GetNextMode(TK_SYSTEMR1_MODES* out, POSITION& pos) const
{
    *out = m_modes.GetNext(pos);
    return out;
}

TK_SYSTEMR1_SPLIT_MEMBER* CSystemR1::GetNextSplitMember(TK_SYSTEMR1_SPLIT_MEMBER* out, POSITION& pos) const
{
    *out = m_splitMembers.GetNext(pos);
    return out;
}

void CSystemR1::ResizeNodeDofMatrix(UINT nodes, UINT value)
{
    m_nodeDof.Resize(nodes, 3);
    // Every DOF entry of the three directions holds value until the numbering overwrites it.
    m_nodeDof.Fill(value);
}

void CSystemR1::ResizeNodeAngles(UINT nodes)
{
    m_nodeAngles.Resize(nodes, 1);
    m_nodeAngles.Fill(0.0);
}

void CSystemR1::ResizeCouplingStiffness(UINT r, UINT f)
{
    // The copy is dropped first so the getter cannot return a copy of the old size.
    DropDenseCoupling();
    m_krf.Resize(r, f);
}

void CSystemR1::DropDenseCoupling()
{
    const std::lock_guard<std::mutex> lock(m_denseMutex);
    m_denseKrf.reset();
}

const CMatrix<double>* CSystemR1::GetCouplingStiffnessMatrix() const
{
    const std::lock_guard<std::mutex> lock(m_denseMutex);
    // The copy is built once and cached; the pointer stays valid only until the next drop.
    if (!m_denseKrf)
        m_denseKrf = std::make_unique<CMatrix<double>>(m_krf.ToDense());
    return m_denseKrf.get();
}

std::uint64_t CSystemR1::GetStateBytes() const
{
    const auto matrixBytes = [](const auto& m) {
        return static_cast<std::uint64_t>(m.GetRows()) * m.GetCols() * sizeof(m(0, 0));
    };
    std::uint64_t bytes = GetStiffnessMatrixBytes() + m_krf.GetBytes();
    bytes += static_cast<std::uint64_t>(m_krr.GetRows()) * m_krr.GetCols() * sizeof(double);
    bytes += static_cast<std::uint64_t>(m_memberDof.GetRows()) * m_memberDof.GetCols() * sizeof(UINT);
    bytes += static_cast<std::uint64_t>(m_nodeDof.GetRows()) * m_nodeDof.GetCols() * sizeof(UINT);
    bytes += static_cast<std::uint64_t>(m_nodeAngles.GetRows()) * m_nodeAngles.GetCols() * sizeof(double);
    const std::lock_guard<std::mutex> lock(m_denseMutex);
    if (m_denseKrf)
        bytes += matrixBytes(*m_denseKrf);
    return bytes;
}

void CSystemR1::ResizeRestrainedStiffness(UINT r)
{
    m_krr.Resize(r, r);
    m_krr.Fill(0.0);
}

void CSystemR1::ClearModes()
{
    m_modes.RemoveAll();
    m_mechanismDofCount = 0;
}

void CSystemR1::Decompose()
{
    const CTKKinKetteExc report = m_kff.Decompose();
    if (report.IsEmpty())
        return;

    // The vector is indexed by DOF number, and report entries outside 0 … N-1 are ignored.
    std::vector<bool> flagged(m_dofCount, false);
    for (int i = 0; i < report.m_aEntries.GetSize(); ++i)
    {
        const int dof = report.m_aEntries[i].dof;
        if (dof >= 0 && static_cast<UINT>(dof) < m_dofCount)
            flagged[static_cast<std::size_t>(dof)] = true;
    }

    m_mechanismDofCount = 0;
    const UINT nodes = m_nodeDof.GetRows();
    for (UINT node = 0; node < nodes; ++node)
    {
        int mask = 0;
        for (UINT d = 0; d < 3; ++d)
        {
            // Node-table numbers of N or more are skipped; e.g. X and PhiY flagged give mask 1 | 4
            // = 5.
            const UINT dof = m_nodeDof(node, d);
            if (dof < m_dofCount && flagged[dof])
            {
                mask |= 1 << d;
                ++m_mechanismDofCount;
                flagged[dof] = false;
            }
        }
        if (mask != 0)
            m_modes.AddTail({static_cast<int>(node), mask});
    }
    // Status 1 is set even when no node held a flagged DOF and the list gained nothing.
    m_status = 1;
}
