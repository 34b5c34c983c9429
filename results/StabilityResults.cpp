/*
 * Builds the stability result tree. A load case owns its eigenvalues, each eigenvalue owns its
 * member and node results, and each member owns its samples, so every owner deletes its children.
 * Member extremes are seeded by InitExtremes and then widened by UpdateExtremes. Eigenvalue
 * extremes are set once and then widened by MergeExtremes. Load steps stay in ascending load
 * factor.
 */
#include "platform/core/Exception.h"
#include "results/LoadCaseRS.h"

#include <algorithm>

// ---- CMemberRS ---------------------------------------------------------------

CMemberRS::~CMemberRS()
{
    for (POSITION pos = m_samples.GetHeadPosition(); pos;)
        delete m_samples.GetNext(pos);
}

IQSampleRS* CMemberRS::GetSample(int i) const
{
    if (i < 0 || i >= m_samples.GetCount())
        AfxThrowInvalidArgException();
    // FindIndex walks the list from the head, so each call costs time in proportion to i.
    return m_samples.GetAt(m_samples.FindIndex(i));
}

void CMemberRS::AddSample(CSampleRS* sample)
{
    m_samples.AddTail(sample);
}

void CMemberRS::InitExtremes(double u, double w, double phi)
{
    // Call this with the first sample before UpdateExtremes; e.g. Init with u 1 and then Update
    // with u -2 gives min U -2 and max U 1.
    m_maxU = m_minU = u;
    m_maxW = m_minW = w;
    m_maxPhi = m_minPhi = phi;
}

void CMemberRS::UpdateExtremes(double u, double w, double phi)
{
    m_maxU = std::max(m_maxU, u);
    m_maxW = std::max(m_maxW, w);
    m_maxPhi = std::max(m_maxPhi, phi);
    m_minU = std::min(m_minU, u);
    m_minW = std::min(m_minW, w);
    m_minPhi = std::min(m_minPhi, phi);
}

// ---- CEigenValueRS -----------------------------------------------------------

CEigenValueRS::CEigenValueRS(const CMatrix<double>& modeVector, double eigenValue, double relativeChange,
                             int modeNumber, int multiplicity)
    : m_eigenValue(eigenValue), m_relativeChange(relativeChange), m_modeNumber(modeNumber),
      m_multiplicity(multiplicity), m_modeVector(modeVector)
{
}

CEigenValueRS::~CEigenValueRS()
{
    SetMemberCount(0);
    SetNodeCount(0);
}

IQMemberRS* CEigenValueRS::GetMemberRS(int i) const
{
    // There is no range check, and a slot not yet filled by SetMember yields null.
    return m_members[i];
}

IQNodeRS* CEigenValueRS::GetNodeRS(int i) const
{
    return m_nodes[i];
}

void CEigenValueRS::SetMemberCount(int n)
{
    // Every old result is deleted first, so resizing discards all earlier members and any pointer
    // to them; the new slots start null.
    for (int i = 0; i < m_members.GetSize(); ++i)
        delete m_members[i];
    m_members.RemoveAll();
    m_members.SetSize(n);
    for (int i = 0; i < n; ++i)
        m_members[i] = nullptr;
}

void CEigenValueRS::SetMember(int i, CMemberRS* member)
{
    CMemberRS*& slot = m_members[i];
    // Setting the same pointer again must not delete it. Any other old occupant is deleted and the
    // slot takes ownership, and null just empties the slot.
    if (slot != member)
        delete slot;
    slot = member;
}

CMemberRS* CEigenValueRS::GetMemberObject(int i) const
{
    return m_members[i];
}

void CEigenValueRS::SetNodeCount(int n)
{
    for (int i = 0; i < m_nodes.GetSize(); ++i)
        delete m_nodes[i];
    m_nodes.RemoveAll();
    m_nodes.SetSize(n);
    for (int i = 0; i < n; ++i)
        m_nodes[i] = nullptr;
}

void CEigenValueRS::SetNode(int i, CNodeRS* node)
{
    CNodeRS*& slot = m_nodes[i];
    if (slot != node)
        delete slot;
    slot = node;
}

void CEigenValueRS::SetExtremes(double maxU, double maxW, double maxPhi, double minU, double minW, double minPhi,
                                double maxEpsilon)
{
    m_maxU = maxU;
    m_maxW = maxW;
    m_maxPhi = maxPhi;
    m_minU = minU;
    m_minW = minW;
    m_minPhi = minPhi;
    m_maxEpsilon = maxEpsilon;
}

void CEigenValueRS::MergeExtremes(double maxU, double maxW, double maxPhi, double minU, double minW,
                                  double minPhi, double maxEpsilon)
{
    // This only widens the ranges: maxU 2 merged with 3 gives 3, and minU 1 merged with -1 gives
    // -1.
    m_maxU = std::max(m_maxU, maxU);
    m_maxW = std::max(m_maxW, maxW);
    m_maxPhi = std::max(m_maxPhi, maxPhi);
    m_minU = std::min(m_minU, minU);
    m_minW = std::min(m_minW, minW);
    m_minPhi = std::min(m_minPhi, minPhi);
    m_maxEpsilon = std::max(m_maxEpsilon, maxEpsilon);
}

// ---- CLoadCaseRS -------------------------------------------------------------

CLoadCaseRS::~CLoadCaseRS()
{
    for (POSITION pos = m_eigenValues.GetHeadPosition(); pos;)
        delete m_eigenValues.GetNext(pos);
}

IQEigenValueRS* CLoadCaseRS::GetEigenValueRS(int i) const
{
    return GetEigenValueObject(i);
}

CEigenValueRS* CLoadCaseRS::GetEigenValueObject(int i) const
{
    if (i < 0 || i >= m_eigenValues.GetCount())
        AfxThrowInvalidArgException();
    return m_eigenValues.GetAt(m_eigenValues.FindIndex(i));
}

void CLoadCaseRS::Clear()
{
    // The stamp is renewed after emptying, so readers see that the content changed.
    for (POSITION pos = m_eigenValues.GetHeadPosition(); pos;)
        delete m_eigenValues.GetNext(pos);
    m_eigenValues.RemoveAll();
    m_loadSteps.RemoveAll();
    m_stamp.Touch();
}

CEigenValueRS* CLoadCaseRS::AddEigenValue(const CMatrix<double>& modeVector, double eigenValue,
                                          double relativeChange, int modeNumber, int multiplicity)
{
    // The load case owns the new eigenvalue, and the returned pointer lives until Clear or
    // destruction.
    auto* ev = new CEigenValueRS(modeVector, eigenValue, relativeChange, modeNumber, multiplicity);
    m_eigenValues.AddTail(ev);
    return ev;
}

void CLoadCaseRS::AddLoadStep(const sLoadStep& step)
{
    for (POSITION pos = m_loadSteps.GetTailPosition(); pos;)
    {
        // GetPrev moves pos, so the current position is kept for InsertAfter. E.g. with factors 1,
        // 2, 3 and a new 2, neither 3 nor 2 is smaller but 1 is, so the new step goes after 1,
        // ahead of the equal one. With none smaller, or an empty list, AddHead puts it first.
        const POSITION at = pos;
        if (m_loadSteps.GetPrev(pos).dLoadFactor < step.dLoadFactor)
        {
            m_loadSteps.InsertAfter(at, step);
            return;
        }
    }
    m_loadSteps.AddHead(step);
}
