/*
 * Implements the node and member lookups of a plastic hinge. The hinge stores only its nodes. Its
 * member is found anew on each call by scanning the owner's member list for a member whose start
 * or end node has the same index.
 */
#include "model/PlasticHinge.h"

#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Node.h"

namespace
{
// Members are matched by node index, not by pointer. A missing start or end node never matches.
bool IsAttachedAt(const IQMember* member, int nodeIndex)
{
    const IQNode* start = member->GetStartNode();
    const IQNode* end = member->GetEndNode();
    return (start && start->GetIndex() == nodeIndex) || (end && end->GetIndex() == nodeIndex);
}
} // namespace

CPlasticHinge::CPlasticHinge(IQSystem* owner, int number, const CString& name, CNode* mainNode, CNode* node,
                             bool insideMember)
    : m_owner(owner), m_number(number), m_name(name), m_mainNode(mainNode), m_node(node),
      m_insideMember(insideMember)
{
}

IQNode* CPlasticHinge::GetMainNode() const
{
    return m_mainNode;
}

IQNode* CPlasticHinge::GetNode() const
{
    return m_node;
}

// The member follows the current member list, so adding or removing members changes the answer.
IQMember* CPlasticHinge::GetMember() const
{
    return FirstMemberAt(m_mainNode);
}

IQMember* CPlasticHinge::FirstMemberAt(const IQNode* node) const
{
    if (!m_owner || !node)
        return nullptr;
    const int index = node->GetIndex();
    const int count = static_cast<int>(m_owner->GetMemberCount());
    for (int i = 0; i < count; ++i)
        if (IQMember* member = m_owner->GetMember(i); member && IsAttachedAt(member, index))
            return member;
    return nullptr;
}

IQMember* CPlasticHinge::LastMemberAt(const IQNode* node) const
{
    if (!m_owner || !node)
        return nullptr;
    const int index = node->GetIndex();
    // This loop scans backward, so the highest-indexed attached member is returned.
    for (int i = static_cast<int>(m_owner->GetMemberCount()) - 1; i >= 0; --i)
        if (IQMember* member = m_owner->GetMember(i); member && IsAttachedAt(member, index))
            return member;
    return nullptr;
}
