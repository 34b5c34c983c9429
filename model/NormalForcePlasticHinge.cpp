#include "model/NormalForcePlasticHinge.h"

#include "model/IQMember.h"
#include "model/Node.h"

CNormalForcePlasticHinge::CNormalForcePlasticHinge(IQSystem* owner, int number, const CString& name,
                                                   CNode* mainNode, CNode* node, bool insideMember,
                                                   double normalForce, double currentElongation,
                                                   double currentDissipation, double plasticStrain,
                                                   double dissipation)
    : CPlasticHinge(owner, number, name, mainNode, node, insideMember), m_currentDissipation(currentDissipation),
      m_dissipation(dissipation), m_currentElongation(currentElongation), m_plasticStrain(plasticStrain),
      m_normalForce(normalForce)
{
    if (mainNode)
        mainNode->AddNormalForceHingeRef();
    if (node)
        node->AddNormalForceHingeRef();
}

CNormalForcePlasticHinge::~CNormalForcePlasticHinge()
{
    if (CNode* main = GetMainNodeObj())
        main->RemoveNormalForceHingeRef();
    if (CNode* second = GetNodeObj())
        second->RemoveNormalForceHingeRef();
}

double CNormalForcePlasticHinge::GetMemberAngle() const
{
    const IQMember* member = FirstMemberAt(GetMainNode());
    return member ? member->GetAlphaY() : 0.0;
}

int CNormalForcePlasticHinge::GetMainMemberIndex() const
{
    const IQMember* member = LastMemberAt(GetMainNode());
    return member ? member->GetIndex() : 0;
}

int CNormalForcePlasticHinge::GetSecondMemberIndex() const
{
    const IQMember* member = LastMemberAt(GetNode());
    return member ? member->GetIndex() : 0;
}
