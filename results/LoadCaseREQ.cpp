/*
 * Starts the mass participation as a zeroed 3 x 1 column, copies three sums into it, and drops
 * every group record.
 */
#include "results/LoadCaseREQ.h"

CLoadCaseREQ::CLoadCaseREQ() : m_massParticipation(3, 1)
{
    m_massParticipation.Fill(0.0);
}

void CLoadCaseREQ::SetMassParticipation(const CMatrix<double>& sums)
{
    for (UINT i = 0; i < 3; ++i)
        m_massParticipation(i, 0) = sums(i, 0);
}

void CLoadCaseREQ::ForgetGroups()
{
    m_groupH = CLCGroupRef();
    m_groupV = CLCGroupRef();
    m_combinations.RemoveAll();
}
