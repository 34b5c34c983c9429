#include "loads/SPGEntry.h"

#include "loads/SPGroup.h"
#include "platform/core/Exception.h"

CSPGEntry::CSPGEntry(CSPGroup* owner, double factor, CSPGroup* group)
    : m_owner(owner), m_factor(factor), m_group(group)
{
    if (m_group)
        m_group->AddSPGroupRef(m_owner);
}

CSPGEntry::~CSPGEntry()
{
    if (m_group)
        m_group->RemoveSPGroupRef(m_owner);
}

IQSPGroup* CSPGEntry::GetSPGroup() const
{
    return m_group;
}

void CSPGEntry::SetFactor(double v)
{
    if (v == m_factor)
        return;
    m_factor = v;
    m_owner->SetModified();
}

void CSPGEntry::SetSPGroup(CSPGroup* group)
{
    if (group == m_group)
        return;
    if (group && m_owner->WouldCloseCycle(group))
        AfxThrowInvalidArgException();
    if (m_group)
        m_group->RemoveSPGroupRef(m_owner);
    m_group = group;
    if (m_group)
        m_group->AddSPGroupRef(m_owner);
    m_owner->SetModified();
}
