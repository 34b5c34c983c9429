/*
 * Stores the first-order results of one load case and derives its load-case extremes. ClearResults
 * drops members, nodes, supports, samples and the member-load table. Member loads are filled in
 * two steps: ListLoadedMembers fixes the sorted set of loaded members, then LoadListToFill hands
 * out each list, which LoadList reads back. FindExtremes runs BeginExtremes, one TakeExtremes per
 * member with samples, then EndExtremes, and ExtremeValue reads the member table that this leaves
 * behind.
 */
#include "results/LoadCaseR1.h"

#include "numerics/Compare.h"

#include <algorithm>

namespace
{
bool IsMaximum(int k)
{
    // Indices 0 to 2 and 6 to 8 are maxima (max N, Q, M, u, w, phi); all others are minima, so k =
    // 9 (min u) gives false.
    return k < 3 || (k >= 6 && k < 9);
}

double MemberExtreme(const IQMemberR1& m, int k)
{
    switch (k)
    {
    case TK_MAX_N: return m.GetMaxN();
    case TK_MAX_Q: return m.GetMaxQ();
    case TK_MAX_M: return m.GetMaxM();
    case TK_MIN_N: return m.GetMinN();
    case TK_MIN_Q: return m.GetMinQ();
    case TK_MIN_M: return m.GetMinM();
    case TK_MAX_U: return m.GetMaxU();
    case TK_MAX_W: return m.GetMaxW();
    case TK_MAX_PHI: return m.GetMaxPhi();
    case TK_MIN_U: return m.GetMinU();
    case TK_MIN_W: return m.GetMinW();
    case TK_MIN_PHI: return m.GetMinPhi();
    default: AfxThrowInvalidArgException();
    }
}
} // namespace

CLoadCaseR1::~CLoadCaseR1()
{
    ClearResults();
}

double CLoadCaseR1::GetDisplacement(int dof) const
{
    // A negative dof is rejected here because the cast to UINT would turn it into a huge index.
    if (dof < 0)
        throw CMatExc(CMatExc::INVALID_INDEX);
    return m_displacementVector(static_cast<UINT>(dof), 0);
}

void CLoadCaseR1::ClearResults()
{
    // A count of 0 makes LoadList throw for every index until a new count is set.
    ResetMemberLoads(0);
    for (CMemberR1* m : m_members)
        DeleteMember(m);
    m_members.RemoveAll();
    for (CNodeR1* n : m_nodes)
        DeleteNode(n);
    m_nodes.RemoveAll();
    m_sampleStore.Reset();
    for (CSupportR1* s : m_supports)
        delete s;
    m_supports.RemoveAll();
    // The table named the member results just deleted; a run that fails
    // before FindExtremes must not leave it pointing at other members.
    m_extremeMembers.RemoveAll();
}

void CLoadCaseR1::ResetVector(CMatrix<double>& v, unsigned n)
{
    v.Resize(n, 1);
    v.Fill(0.0);
}

void CLoadCaseR1::ResetMemberLoads(unsigned n)
{
    m_loadedMembers.clear();
    m_loadLists.clear();
    m_memberLoadCount = n;
}

// `members`: the member index of every load (the order does not matter);
// each becomes a loaded member with an empty list.
void CLoadCaseR1::ListLoadedMembers(std::vector<int>& members)
{
    for (const int i : members)
        if (i < 0 || static_cast<unsigned>(i) >= m_memberLoadCount)
            AfxThrowInvalidArgException();
    // Sorting and removing duplicates allow a binary search by member index: {4, 1, 4} becomes {1,
    // 4}, with two empty lists in the same order.
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    m_loadLists.resize(members.size());
    m_loadedMembers.swap(members);
}

const CMemberLoads& CLoadCaseR1::LoadList(int i) const
{
    if (i < 0 || static_cast<unsigned>(i) >= m_memberLoadCount)
        AfxThrowInvalidArgException();
    const auto at = std::lower_bound(m_loadedMembers.begin(), m_loadedMembers.end(), i);
    // A member without loads gets the shared empty list.
    if (at == m_loadedMembers.end() || *at != i)
        return m_noLoads;
    return m_loadLists[static_cast<std::size_t>(at - m_loadedMembers.begin())];
}

CMemberLoads& CLoadCaseR1::LoadListToFill(int i)
{
    const auto at = std::lower_bound(m_loadedMembers.begin(), m_loadedMembers.end(), i);
    // Only members named in ListLoadedMembers can be filled; any other index throws.
    if (at == m_loadedMembers.end() || *at != i)
        AfxThrowInvalidArgException();
    return m_loadLists[static_cast<std::size_t>(at - m_loadedMembers.begin())];
}

void CLoadCaseR1::FindExtremes()
{
    // Members without samples (inactive, or not built by a failed run) have
    // no values: they hold no extreme.
    BeginExtremes();
    for (int i = 0; i < m_members.GetSize(); ++i)
    {
        const CMemberR1* m = m_members[i];
        if (m == nullptr || m->GetSampleCount() == 0)
            continue;
        double values[TK_EXTREME_COUNT];
        for (int k = 0; k < TK_EXTREME_COUNT; ++k)
            values[k] = MemberExtreme(*m, k);
        TakeExtremes(i, values);
    }
    EndExtremes();
}

void CLoadCaseR1::TakeExtremes(int i, const double values[TK_EXTREME_COUNT])
{
    if (!m_extremesTaken)
    {
        // The first member with samples seeds all twelve entries, so the comparisons start from
        // real values rather than from 0.
        m_extremesTaken = true;
        for (int k = 0; k < TK_EXTREME_COUNT; ++k)
        {
            m_takenMembers[k] = i;
            m_takenValues[k] = values[k];
        }
        return;
    }
    for (int k = 0; k < TK_EXTREME_COUNT; ++k)
    {
        const double value = values[k];
        // A value replaces the entry only when it is strictly beyond it by this comparison, so on
        // a tie the lower member index stays.
        if (IsMaximum(k) ? DblGreater(value, m_takenValues[k]) : DblLess(value, m_takenValues[k]))
        {
            m_takenMembers[k] = i;
            m_takenValues[k] = value;
        }
    }
}

void CLoadCaseR1::EndExtremes()
{
    m_extremeMembers.SetSize(TK_EXTREME_COUNT);
    for (int k = 0; k < TK_EXTREME_COUNT; ++k)
        m_extremeMembers[k] = m_extremesTaken ? static_cast<DWORD>(m_takenMembers[k]) : 0;
}

double CLoadCaseR1::ExtremeValue(int k) const
{
    // Without members there is nothing to index, so the result is 0.
    if (m_members.GetSize() == 0)
        return 0.0;
    const CMemberR1* m = m_members.GetAt(static_cast<int>(m_extremeMembers.GetAt(k)));
    return m ? MemberExtreme(*m, k) : 0.0;
}
