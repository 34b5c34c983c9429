/*
 * Names another superposition group with a factor; each real change outdates the owning group.
 */
#include "loads/SPGEntry.h"

#include "loads/SPGroup.h"
#include "platform/core/Exception.h"

CSPGEntry::CSPGEntry(CSPGroup* owner, double factor, CSPGroup* group)
    : m_factor(factor), m_link(owner, group)
{
}

// The link deregisters the owner at the named group.
CSPGEntry::~CSPGEntry() = default;

IQSPGroup* CSPGEntry::GetSPGroup() const
{
    return m_link.GetGroup();
}

void CSPGEntry::SetFactor(double v)
{
    // An unchanged factor leaves the owner's stamp alone.
    if (v == m_factor)
        return;
    m_factor = v;
    GetOwner()->SetModified();
}

void CSPGEntry::SetSPGroup(CSPGroup* group)
{
    if (group == m_link.GetGroup())
        return;
    // The cycle check runs before the link changes, so a refused group leaves the entry as it was.
    if (group && GetOwner()->WouldCloseCycle(group))
        AfxThrowInvalidArgException();
    m_link.SetGroup(group);
    GetOwner()->InvalidateTypeFlags();
    GetOwner()->SetModified();
}
