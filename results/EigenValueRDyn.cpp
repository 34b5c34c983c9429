/*
 * Holds one dynamic eigenvalue's results and owns its per-member and per-node entries. These come
 * from the heap, or, when a sample store was given, from memory taken from that store. Destroy
 * tells the two apart by asking the store, and every removal path goes through it: replacement in
 * SetMember or SetNode, shrinking counts, and DeleteEntries from the destructor. Counts must be
 * set before entries are created or set, since every index check uses the current array size.
 */
#include "results/EigenValueRDyn.h"

#include "platform/core/Exception.h"
#include "results/MemberSamples.h"

#include <cmath>
#include <new>

namespace
{
constexpr double kZero = 1.1920928955078125e-07;  // 2^-23
}

CEigenValueRDyn::CEigenValueRDyn(const CMatrix<double>& mode, double frequency, double relativeChange,
                                 int modeNumber, int multiplicity, CSampleStore* store)
    : m_store(store),
      m_mode(mode),
      m_frequency(frequency),
      m_relativeChange(relativeChange),
      m_modeNumber(modeNumber),
      m_multiplicity(multiplicity)
{
}

CEigenValueRDyn::~CEigenValueRDyn()
{
    DeleteEntries();
}

template <class T>
void CEigenValueRDyn::Destroy(T* entry)
{
    // Store memory belongs to the store, so such an entry only has its destructor run. A null
    // entry reaches `delete`, which does nothing.
    if (entry != nullptr && m_store != nullptr && m_store->Holds(entry))
        entry->~T();
    else
        delete entry;
}

void CEigenValueRDyn::DeleteEntries()
{
    for (int i = 0; i < m_members.GetSize(); ++i)
        Destroy(m_members[i]);
    m_members.RemoveAll();
    for (int i = 0; i < m_nodes.GetSize(); ++i)
        Destroy(m_nodes[i]);
    m_nodes.RemoveAll();
}

CMemberRDyn* CEigenValueRDyn::NewMember(int i)
{
    // The index is checked before anything is taken from the store, so a bad index takes no store
    // memory.
    if (i < 0 || i >= m_members.GetSize())
        AfxThrowInvalidArgException();
    if (m_store == nullptr)
    {
        auto* member = new CMemberRDyn;
        SetMember(i, member);
        return member;
    }
    // Unlike nodes, a member built in the store receives the store, so it can make its own
    // sub-results there.
    auto* member = ::new (m_store->Take(sizeof(CMemberRDyn), alignof(CMemberRDyn))) CMemberRDyn(m_store);
    SetMember(i, member);
    return member;
}

CNodeRDyn* CEigenValueRDyn::NewNode(int i)
{
    if (i < 0 || i >= m_nodes.GetSize())
        AfxThrowInvalidArgException();
    auto* node = m_store == nullptr ? new CNodeRDyn
                                    : ::new (m_store->Take(sizeof(CNodeRDyn), alignof(CNodeRDyn))) CNodeRDyn;
    SetNode(i, node);
    return node;
}

IQMemberRDyn* CEigenValueRDyn::GetMemberRDyn(int i) const
{
    if (i < 0 || i >= m_members.GetSize())
        AfxThrowInvalidArgException();
    return m_members[i];
}

IQNodeRDyn* CEigenValueRDyn::GetNodeRDyn(int i) const
{
    if (i < 0 || i >= m_nodes.GetSize())
        AfxThrowInvalidArgException();
    return m_nodes[i];
}

double CEigenValueRDyn::GetAngularFrequency() const
{
    // Angular frequency is 2π times the frequency; a frequency of 1.0 gives about 6.283.
    return 2.0 * std::acos(-1.0) * GetFrequency();
}

double CEigenValueRDyn::GetPeriod() const
{
    const double f = GetFrequency();
    // Frequencies below 2^-23, including zero and negative values, give a period of 0 instead of a
    // huge or negative one. A frequency of 4.0 gives 0.25.
    return f < kZero ? 0.0 : 1.0 / f;
}

void CEigenValueRDyn::SetMemberCount(int n)
{
    // Entries beyond the new size are destroyed before SetSize drops their pointers.
    for (int i = n; i < m_members.GetSize(); ++i)
        Destroy(m_members[i]);
    const int old = m_members.GetSize();
    m_members.SetSize(n);
    // Growing fills only the new tail with null; existing entries are kept.
    for (int i = old; i < n; ++i)
        m_members[i] = nullptr;
}

void CEigenValueRDyn::SetNodeCount(int n)
{
    for (int i = n; i < m_nodes.GetSize(); ++i)
        Destroy(m_nodes[i]);
    const int old = m_nodes.GetSize();
    m_nodes.SetSize(n);
    for (int i = old; i < n; ++i)
        m_nodes[i] = nullptr;
}

void CEigenValueRDyn::SetMember(int i, CMemberRDyn* member)
{
    if (i < 0 || i >= m_members.GetSize())
    {
        // The passed entry is destroyed even when the index is invalid, so the caller owns nothing
        // after any call.
        Destroy(member);
        AfxThrowInvalidArgException();
    }
    // Setting the same pointer again does not destroy it.
    if (m_members[i] != member)
        Destroy(m_members[i]);
    m_members[i] = member;
}

void CEigenValueRDyn::SetNode(int i, CNodeRDyn* node)
{
    if (i < 0 || i >= m_nodes.GetSize())
    {
        Destroy(node);
        AfxThrowInvalidArgException();
    }
    if (m_nodes[i] != node)
        Destroy(m_nodes[i]);
    m_nodes[i] = node;
}

void CEigenValueRDyn::SetExtremes(double maxU, double maxW, double maxPhi, double minU, double minW, double minPhi)
{
    m_maxU = maxU;
    m_maxW = maxW;
    m_maxPhi = maxPhi;
    m_minU = minU;
    m_minW = minW;
    m_minPhi = minPhi;
}

void CEigenValueRDyn::MergeExtremes(double maxU, double maxW, double maxPhi, double minU, double minW,
                                    double minPhi)
{
    // Each bound is compared on its own, so merged maxima and minima may come from different
    // calls. Starting from 0, merging maxU 3 and then 2 keeps 3.
    if (maxU > m_maxU)
        m_maxU = maxU;
    if (maxW > m_maxW)
        m_maxW = maxW;
    if (maxPhi > m_maxPhi)
        m_maxPhi = maxPhi;
    if (minU < m_minU)
        m_minU = minU;
    if (minW < m_minW)
        m_minW = minW;
    if (minPhi < m_minPhi)
        m_minPhi = minPhi;
}
