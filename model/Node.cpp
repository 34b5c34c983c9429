/*
 * Holds a node's position, name and support and reports each value change to the structure through
 * NotifyModified. The reference counters, raised and lowered by the objects that use the node,
 * decide in IsUsed whether anything still attaches to it.
 */
#include "model/Node.h"
#include "model/Support.h"

#include "platform/core/Exception.h"

CNode::CNode(IQSystem* system, int index, const CString& name, double x, double z)
    : m_system(system), m_index(index), m_name(name), m_x(x), m_z(z)
{
}

IQSupport* CNode::GetSupport() const
{
    return m_support;
}

void CNode::NotifyModified()
{
    if (m_system)
        m_system->SetModified();
}

void CNode::SetX(double x)
{
    if (x == m_x)
        return;
    m_x = x;
    NotifyModified();
}

void CNode::SetZ(double z)
{
    if (z == m_z)
        return;
    m_z = z;
    NotifyModified();
}

void CNode::Scale(double fx, double fz)
{
    // Both axes go through the setters, so each axis notifies the structure only if its value
    // actually changes.
    SetX(m_x * fx);
    SetZ(m_z * fz);
}

void CNode::AttachSupport(CSupport* support)
{
    if (m_support == support)
        return;
    // Replacing one support directly by another throws; the support must be detached first.
    if (m_support && support)
        AfxThrowInvalidArgException();
    m_support = support;
    NotifyModified();
}

void CNode::DetachSupport()
{
    m_support = nullptr;
    NotifyModified();
}

bool CNode::IsUsed() const
{
    return m_support || m_linkageCount > 0 || m_memberCount > 0 || m_loadCount > 0 ||
           m_momentHingeCount > 0 || m_normalForceHingeCount > 0;
}
