/*
 * A superposition-group entry that pairs two factors with a load-case group. Each setter returns
 * at once when the value is unchanged. Otherwise it marks the owning superposition group modified.
 * Changing the group also makes the owner drop its type flags, so they are re-read from the new
 * group's kind.
 */
#include "loads/LCGEntry.h"

#include "loads/LCGroup.h"
#include "loads/SPGroup.h"

CLCGEntry::CLCGEntry(CSPGroup* owner, double factor1, double factor2, CLCGroup* group)
    : m_factor1(factor1), m_factor2(factor2), m_link(owner, group)
{
}

// The link deregisters the owner at the named group.
CLCGEntry::~CLCGEntry() = default;

IQLCGroup* CLCGEntry::GetLCGroup() const
{
    return m_link.GetGroup();
}

void CLCGEntry::SetFactor1(double v)
{
    if (v == m_factor1)
        return;
    m_factor1 = v;
    GetOwner()->SetModified();
}

void CLCGEntry::SetFactor2(double v)
{
    if (v == m_factor2)
        return;
    m_factor2 = v;
    GetOwner()->SetModified();
}

void CLCGEntry::SetLCGroup(CLCGroup* group)
{
    if (group == m_link.GetGroup())
        return;
    m_link.SetGroup(group);
    GetOwner()->InvalidateTypeFlags();
    GetOwner()->SetModified();
}
