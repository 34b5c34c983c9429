#pragma once
// The link an entry of a superposition group keeps to the group it names:
// while the link lives, the owning superposition group is registered at the
// named group, so that a change there outdates the owner.
//
// A named group keeps its registrations as a list of the links themselves
// (CGroupReferences), in the order they were made: one element per entry
// that names the group, so an owner with two such entries is listed twice.
// A link leaves the list in constant time, so deleting or removing many
// groups never searches long lists; the sequence of owners that remains is
// the one that removing the first equal owner would leave.

class CSPGroup;
class CGroupReferences;

class CGroupEntryLinkBase
{
public:
    CSPGroup* GetOwner() const { return m_owner; }
    // The registration made before this one at the same group, or null.
    const CGroupEntryLinkBase* GetPrevious() const { return m_prev; }

protected:
    explicit CGroupEntryLinkBase(CSPGroup* owner) : m_owner(owner) {}
    ~CGroupEntryLinkBase() = default;

private:
    friend class CGroupReferences;
    CSPGroup* m_owner;
    CGroupEntryLinkBase* m_prev = nullptr;
    CGroupEntryLinkBase* m_next = nullptr;
};

// The superposition groups registered at a group, in registration order.
class CGroupReferences
{
public:
    CGroupReferences() = default;
    CGroupReferences(const CGroupReferences&) = delete;
    CGroupReferences& operator=(const CGroupReferences&) = delete;

    void Append(CGroupEntryLinkBase& link)
    {
        link.m_prev = m_last;
        link.m_next = nullptr;
        (m_last ? m_last->m_next : m_first) = &link;
        m_last = &link;
    }
    // `link` must be in this list.
    void Remove(CGroupEntryLinkBase& link)
    {
        (link.m_prev ? link.m_prev->m_next : m_first) = link.m_next;
        (link.m_next ? link.m_next->m_prev : m_last) = link.m_prev;
        link.m_prev = link.m_next = nullptr;
    }
    bool IsEmpty() const { return m_first == nullptr; }
    // The latest registration, or null: with GetPrevious, for a walk that
    // takes the owners backwards and may leave the list between two of them.
    const CGroupEntryLinkBase* GetLast() const { return m_last; }

    // Calls f(CSPGroup*) for every registered owner, in order. f must not
    // add or remove registrations at this group.
    template <class F>
    void ForEachOwner(F f) const
    {
        for (const CGroupEntryLinkBase* link = m_first; link; link = link->m_next)
            f(link->m_owner);
    }

private:
    CGroupEntryLinkBase* m_first = nullptr;
    CGroupEntryLinkBase* m_last = nullptr;
};

template <class TGroup>
class CGroupEntryLink : public CGroupEntryLinkBase
{
public:
    CGroupEntryLink(CSPGroup* owner, TGroup* group) : CGroupEntryLinkBase(owner), m_group(group)
    {
        if (m_group)
            m_group->AddSPGroupRef(*this);
    }
    CGroupEntryLink(const CGroupEntryLink&) = delete;
    CGroupEntryLink& operator=(const CGroupEntryLink&) = delete;
    ~CGroupEntryLink()
    {
        if (m_group)
            m_group->RemoveSPGroupRef(*this);
    }

    TGroup* GetGroup() const { return m_group; }

    // Moves the registration from the named group to `group`.
    void SetGroup(TGroup* group)
    {
        if (m_group)
            m_group->RemoveSPGroupRef(*this);
        m_group = group;
        if (m_group)
            m_group->AddSPGroupRef(*this);
    }

private:
    TGroup* m_group;
};
