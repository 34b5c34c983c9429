#pragma once
// The link an entry of a superposition group keeps to the group it names:
// while the link lives, the owning superposition group is registered at the
// named group, so that a change there outdates the owner.

class CSPGroup;

template <class TGroup>
class CGroupEntryLink
{
public:
    CGroupEntryLink(CSPGroup* owner, TGroup* group) : m_owner(owner), m_group(group)
    {
        if (m_group)
            m_group->AddSPGroupRef(m_owner);
    }
    CGroupEntryLink(const CGroupEntryLink&) = delete;
    CGroupEntryLink& operator=(const CGroupEntryLink&) = delete;
    ~CGroupEntryLink()
    {
        if (m_group)
            m_group->RemoveSPGroupRef(m_owner);
    }

    CSPGroup* GetOwner() const { return m_owner; }
    TGroup* GetGroup() const { return m_group; }

    // Moves the registration from the named group to `group`.
    void SetGroup(TGroup* group)
    {
        if (m_group)
            m_group->RemoveSPGroupRef(m_owner);
        m_group = group;
        if (m_group)
            m_group->AddSPGroupRef(m_owner);
    }

private:
    CSPGroup* m_owner;
    TGroup* m_group;
};
