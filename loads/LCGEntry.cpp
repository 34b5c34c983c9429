#include "loads/LCGEntry.h"

#include "loads/LCGroup.h"
#include "loads/SPGroup.h"

CLCGEntry::CLCGEntry(CSPGroup* owner, double factor1, double factor2, CLCGroup* group)
    : m_owner(owner), m_factor1(factor1), m_factor2(factor2), m_group(group)
{
    if (m_group)
        m_group->AddSPGroupRef(m_owner);
}

CLCGEntry::~CLCGEntry()
{
    if (m_group)
        m_group->RemoveSPGroupRef(m_owner);
}

IQLCGroup* CLCGEntry::GetLCGroup() const
{
    return m_group;
}

void CLCGEntry::SetFactor1(double v)
{
    if (v == m_factor1)
        return;
    m_factor1 = v;
    m_owner->SetModified();
}

void CLCGEntry::SetFactor2(double v)
{
    if (v == m_factor2)
        return;
    m_factor2 = v;
    m_owner->SetModified();
}

void CLCGEntry::SetLCGroup(CLCGroup* group)
{
    if (group == m_group)
        return;
    if (m_group)
        m_group->RemoveSPGroupRef(m_owner);
    m_group = group;
    if (m_group)
        m_group->AddSPGroupRef(m_owner);
    m_owner->SetModified();
}
