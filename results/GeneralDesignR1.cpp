/*
 * Owns the general stress results: the design holds member entries in an array, and each member
 * holds its samples in a list. Extremes are built by calling InitExtremes with the first item and
 * UpdateExtremes with each later one. Both levels choose by magnitude through KeepLarger.
 */
#include "results/GeneralDesignR1.h"

#include "platform/core/Exception.h"

#include <cmath>

namespace
{
void KeepLarger(GDSTRESS& held, const GDSTRESS& candidate)
{
    // Compared by magnitude, so a held value of -5 stays against a candidate of 4. Its forces
    // travel with it.
    if (std::fabs(candidate.value) > std::fabs(held.value))
        held = candidate;
}
}  // namespace

CGDMemberR1::~CGDMemberR1()
{
    while (!m_samples.IsEmpty())
        delete m_samples.RemoveHead();
}

IQGDSampleR1* CGDMemberR1::GetSample(int i) const
{
    if (i < 0 || i >= m_samples.GetCount())
        return nullptr;
    // FindIndex walks the list from the head, so each lookup costs time in proportion to i.
    return m_samples.GetAt(m_samples.FindIndex(i));
}

void CGDMemberR1::InitExtremes(const CGDSampleR1& sample)
{
    m_sigmaXo = sample.GetSigmaXo();
    m_sigmaXu = sample.GetSigmaXu();
    m_sigmaV = sample.GetSigmaV();
    m_tau = sample.GetTau();
}

void CGDMemberR1::UpdateExtremes(const CGDSampleR1& sample)
{
    KeepLarger(m_sigmaXo, sample.GetSigmaXo());
    KeepLarger(m_sigmaXu, sample.GetSigmaXu());
    KeepLarger(m_sigmaV, sample.GetSigmaV());
    KeepLarger(m_tau, sample.GetTau());
}

void CGeneralDesignR1::DeleteResults()
{
    for (int i = 0; i < m_members.GetSize(); ++i)
        delete m_members[i];
    m_members.SetSize(0);
    // Status and time stamp are kept; only members and records are cleared.
    m_sigmaXo = GDSTRESS();
    m_sigmaXu = GDSTRESS();
}

void CGeneralDesignR1::SetMemberCount(int n)
{
    if (n < 0)
        AfxThrowInvalidArgException();
    for (int i = n; i < m_members.GetSize(); ++i)
        delete m_members[i];
    const int old = m_members.GetSize();
    m_members.SetSize(n);
    for (int i = old; i < n; ++i)
        m_members[i] = nullptr;
}

void CGeneralDesignR1::SetMemberResult(int i, CGDMemberR1* member)
{
    CGDMemberR1*& slot = m_members.ElementAt(i);
    // Re-setting the same pointer keeps it alive.
    if (slot != member)
        delete slot;
    slot = member;
}

CGDMemberR1* CGeneralDesignR1::GetMemberObject(int i) const
{
    if (i < 0 || i >= m_members.GetSize())
        AfxThrowInvalidArgException();
    return m_members[i];
}

void CGeneralDesignR1::InitExtremes(const CGDMemberR1& member)
{
    m_sigmaXo = member.GetMaxSigmaXo();
    m_sigmaXu = member.GetMaxSigmaXu();
}

void CGeneralDesignR1::UpdateExtremes(const CGDMemberR1& member)
{
    KeepLarger(m_sigmaXo, member.GetMaxSigmaXo());
    KeepLarger(m_sigmaXu, member.GetMaxSigmaXu());
}
