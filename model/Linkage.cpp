/*
 * The constructor validates the coupling kinds and counts the linkage on each non-null node, and
 * the destructor removes those counts. Every setter goes through SetKind or SetValue, which store
 * only a changed value and then notify the structure.
 */
#include "model/Linkage.h"
#include "model/Node.h"

CLinkage::CLinkage(IQSystem* system, int index, CNode* node0, CNode* node1,
                   SupportRestraintKind couplingX, SupportRestraintKind couplingZ,
                   SupportRestraintKind couplingPhiY, double springX, double springZ,
                   double springPhiY, double alphaY)
    : m_system(system), m_index(index), m_couplingX(couplingX), m_couplingZ(couplingZ),
      m_couplingPhiY(couplingPhiY), m_springX(springX), m_springZ(springZ),
      m_springPhiY(springPhiY), m_node0(node0), m_node1(node1), m_alphaY(alphaY)
{
    // Validation comes before the node counts, so a throwing constructor leaves both nodes' counts
    // unchanged; this matters because no destructor runs for it.
    CheckRestraintKind(couplingX);
    CheckRestraintKind(couplingZ);
    CheckRestraintKind(couplingPhiY);
    if (m_node0)
        m_node0->AddLinkageRef();
    if (m_node1)
        m_node1->AddLinkageRef();
}

CLinkage::~CLinkage()
{
    // Uses the same null checks as the constructor, so each node loses exactly the count it
    // gained.
    if (m_node0)
        m_node0->RemoveLinkageRef();
    if (m_node1)
        m_node1->RemoveLinkageRef();
}

IQNode* CLinkage::GetNode0() const
{
    return m_node0;
}

IQNode* CLinkage::GetNode1() const
{
    return m_node1;
}

void CLinkage::SetKind(SupportRestraintKind& field, SupportRestraintKind kind)
{
    // An invalid kind throws before anything is stored or notified.
    CheckRestraintKind(kind);
    if (field == kind)
        return;
    field = kind;
    if (m_system)
        m_system->SetModified();
}

void CLinkage::SetValue(double& field, double value)
{
    // The comparison is exact, so writing the same value again does not notify, and results
    // computed before stay current.
    if (field == value)
        return;
    field = value;
    if (m_system)
        m_system->SetModified();
}

void CLinkage::SetRestraintX(SupportRestraintKind kind) { SetKind(m_couplingX, kind); }
void CLinkage::SetRestraintZ(SupportRestraintKind kind) { SetKind(m_couplingZ, kind); }
void CLinkage::SetRestraintPhiY(SupportRestraintKind kind) { SetKind(m_couplingPhiY, kind); }
void CLinkage::SetSpringX(double value) { SetValue(m_springX, value); }
void CLinkage::SetSpringZ(double value) { SetValue(m_springZ, value); }
void CLinkage::SetSpringPhiY(double value) { SetValue(m_springPhiY, value); }
void CLinkage::SetAlphaY(double value) { SetValue(m_alphaY, value); }
