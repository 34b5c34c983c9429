/*
 * Allocates, looks up and frees the node, support and member envelopes a CSPGroupR1 owns; lookups
 * throw on indices outside the arrays, and DeleteResults deletes every object before emptying
 * them.
 */
#include "results/SPGroupR1.h"

#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "platform/core/Exception.h"

namespace
{
// Shared bounds check for the three lookups.
template <class T>
T* Checked(const CArray<T*, T*>& array, int i)
{
    if (i < 0 || i >= array.GetSize())
        AfxThrowInvalidArgException();
    return array[i];
}
}  // namespace

CSPMemberR1* CSPGroupR1::GetSPMemberObject(int i) const
{
    return Checked(m_members, i);
}

CSPNodeR1* CSPGroupR1::GetSPNodeObject(int i) const
{
    return Checked(m_nodes, i);
}

CSPSupportR1* CSPGroupR1::GetSPSupportObject(int i) const
{
    return Checked(m_supports, i);
}

void CSPGroupR1::DeleteResults()
{
    for (int i = 0; i < m_members.GetSize(); ++i)
        delete m_members[i];
    for (int i = 0; i < m_nodes.GetSize(); ++i)
        delete m_nodes[i];
    for (int i = 0; i < m_supports.GetSize(); ++i)
        delete m_supports[i];
    m_members.SetSize(0);
    m_nodes.SetSize(0);
    m_supports.SetSize(0);
}

void CSPGroupR1::CreateResults(IQSystem* system)
{
    // Frees the previous envelopes first, so repeated calls do not leak.
    DeleteResults();
    const int nodes = static_cast<int>(system->GetNodeCount());
    for (int i = 0; i < nodes; ++i)
        m_nodes.Add(new CSPNodeR1);
    const int supports = static_cast<int>(system->GetSupportCount());
    for (int i = 0; i < supports; ++i)
        m_supports.Add(new CSPSupportR1);
    const int members = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < members; ++i)
    {
        auto* envelope = new CSPMemberR1;
        m_members.Add(envelope);
        IQMember* member = system->GetMember(i);
        // Inactive members keep an envelope with no samples, so member indices stay aligned with
        // the system.
        if (!member->GetActive())
            continue;
        // A member reporting fewer than one part is treated as one part: 0 parts gives 2 samples,
        // and 4 parts gives 5.
        const int parts = member->GetPartsNumber() < 1 ? 1 : member->GetPartsNumber();
        envelope->ReserveSamples(parts + 1);
        for (int j = 0; j <= parts; ++j)
            envelope->AddSample(new CSPSampleR1);
    }
}
