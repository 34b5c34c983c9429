#include "model/MomentPlasticHinge.h"

#include "model/Node.h"

CMomentPlasticHinge::CMomentPlasticHinge(IQSystem* owner, int number, const CString& name, CNode* mainNode,
                                         CNode* node, bool insideMember, double moment, double limitValue1,
                                         double limitValue2, double currentRotationMainNode,
                                         double currentRotationSecondNode, double currentTotalRotation,
                                         double currentDissipation, double rotationMainNode,
                                         double rotationSecondNode, double totalRotation, double dissipation,
                                         double allowableRotation)
    : CPlasticHinge(owner, number, name, mainNode, node, insideMember), m_limitValue2(limitValue2),
      m_limitValue1(limitValue1), m_allowableRotation(allowableRotation), m_moment(moment),
      m_dissipation(dissipation), m_rotationSecondNode(rotationSecondNode), m_rotationMainNode(rotationMainNode),
      m_totalRotation(totalRotation), m_currentDissipation(currentDissipation),
      m_currentRotationSecondNode(currentRotationSecondNode), m_currentRotationMainNode(currentRotationMainNode),
      m_currentTotalRotation(currentTotalRotation)
{
    if (mainNode)
        mainNode->AddMomentHingeRef();
    if (node)
        node->AddMomentHingeRef();
}

CMomentPlasticHinge::~CMomentPlasticHinge()
{
    if (CNode* main = GetMainNodeObj())
        main->RemoveMomentHingeRef();
    if (CNode* second = GetNodeObj())
        second->RemoveMomentHingeRef();
}
