/*
 * Ties a support's lifetime to its node and tracks changes to its data. The constructor validates
 * the three restraint kinds, then registers the support with its node. The destructor detaches it
 * only if the node still holds this support. Setters call SetModified only when the value actually
 * changes.
 */
#include "model/Support.h"
#include "model/Node.h"

CSupport::CSupport(IQSystem* system, int index, const CString& name, CNode* node,
                   SupportRestraintKind restraintX, SupportRestraintKind restraintZ,
                   SupportRestraintKind restraintPhiY, double springX, double springZ,
                   double springPhiY, double alphaY)
    : m_system(system), m_index(index), m_name(name), m_restraintX(restraintX),
      m_restraintZ(restraintZ), m_restraintPhiY(restraintPhiY), m_springX(springX),
      m_springZ(springZ), m_springPhiY(springPhiY), m_alphaY(alphaY), m_node(node)
{
    // Validation runs before attaching, so a bad kind throws and leaves the node untouched.
    CheckRestraintKind(restraintX);
    CheckRestraintKind(restraintZ);
    CheckRestraintKind(restraintPhiY);
    if (m_node)
        m_node->AttachSupport(this);
}

CSupport::~CSupport()
{
    // The identity check leaves in place a different support that is attached to the same node.
    if (m_node && m_node->GetSupportObj() == this)
        m_node->DetachSupport();
}

IQNode* CSupport::GetNode() const
{
    return m_node;
}

void CSupport::SetKind(SupportRestraintKind& field, SupportRestraintKind kind)
{
    // The kind is checked before the comparison, so an invalid kind throws and the field stays as
    // it was.
    CheckRestraintKind(kind);
    if (field == kind)
        return;
    field = kind;
    if (m_system)
        m_system->SetModified();
}

void CSupport::SetValue(double& field, double value)
{
    // The comparison is exact. A NaN never equals the field, so storing NaN always marks the model
    // modified.
    if (field == value)
        return;
    field = value;
    if (m_system)
        m_system->SetModified();
}

void CSupport::SetRestraintX(SupportRestraintKind kind) { SetKind(m_restraintX, kind); }
void CSupport::SetRestraintZ(SupportRestraintKind kind) { SetKind(m_restraintZ, kind); }
void CSupport::SetRestraintPhiY(SupportRestraintKind kind) { SetKind(m_restraintPhiY, kind); }
void CSupport::SetSpringX(double value) { SetValue(m_springX, value); }
void CSupport::SetSpringZ(double value) { SetValue(m_springZ, value); }
void CSupport::SetSpringPhiY(double value) { SetValue(m_springPhiY, value); }
void CSupport::SetAlphaY(double value) { SetValue(m_alphaY, value); }
