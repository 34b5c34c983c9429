/*
 * Tracks a moment hinge through load steps. UpdateRotations turns the node rotations from the
 * latest analysis into a current total rotation and dissipation, both measured from the accepted
 * values, and CommitStep makes the current values the accepted ones. The check methods compare
 * accepted against current total rotation, or current total rotation against the allowable one.
 * The constructor and destructor keep the moment-hinge counters of both nodes in step with the
 * hinge's life.
 */
#include "model/MomentPlasticHinge.h"

#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Node.h"

#include <cmath>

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
    // Each non-null node gets one count here and loses it again in the destructor, so IsUsed of
    // the node stays true while the hinge exists.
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

void CMomentPlasticHinge::UpdateRotations(double phiMain, double phiSecond)
{
    m_currentRotationMainNode = phiMain;
    m_currentRotationSecondNode = phiSecond;
    const double deltaMain = phiMain - m_rotationMainNode;
    // A zero second rotation counts as no contribution from the second node, whatever its accepted
    // rotation was, so only the main node's change remains.
    const double deltaSecond = phiSecond == 0.0 ? 0.0 : phiSecond - m_rotationSecondNode;
    double increment = 0.0;
    // A hinge without accepted rotations has not yet rotated plastically:
    // the first analysis after its insertion sets its reference.
    if (m_rotationMainNode == 0.0 && m_rotationSecondNode == 0.0)
        m_dissipation = 0.0;
    else
        increment = deltaMain - deltaSecond;
    // Example: accepted total 0.01, deltaMain 0.02 and deltaSecond 0.005 give an increment of
    // 0.015 and a current total of 0.025; with a moment of -50 the dissipation grows by 50 × 0.015
    // = 0.75.
    m_currentTotalRotation = m_totalRotation + increment;
    // Moment and increment enter as magnitudes, so dissipation never decreases; in the
    // first-analysis case it stays at zero.
    m_currentDissipation = m_dissipation + std::fabs(m_moment) * std::fabs(increment);
}

void CMomentPlasticHinge::CommitStep()
{
    m_rotationSecondNode = m_currentRotationSecondNode;
    m_rotationMainNode = m_currentRotationMainNode;
    m_totalRotation = m_currentTotalRotation;
    m_dissipation = m_currentDissipation;
}

bool CMomentPlasticHinge::CheckUnloading(double factor) const
{
    const double x = std::fabs(m_totalRotation);
    const double y = m_currentTotalRotation;
    // Magnitudes below 0.005 on either side pass, so very small rotations never fail this check.
    if (x < 0.005 || std::fabs(y) < 0.005)
        return true;
    // A current rotation with the moment's sign means negative dissipation.
    if ((m_moment < 0.0 && y < 0.0) || (m_moment > 0.0 && y > 0.0))
        return false;
    // Passes unless the accepted magnitude exceeds factor times the current one: with factor 1.2
    // and a positive moment, accepted 0.03 against current -0.02 fails, since 0.03 > 0.024.
    return !(x > factor * std::fabs(y));
}

bool CMomentPlasticHinge::CheckRotation() const
{
    return CheckUnloading(1.2);
}

bool CMomentPlasticHinge::CheckRotationTol() const
{
    // The slightly smaller factor makes this the stricter test: accepted 0.023998 against current
    // 0.02 passes CheckRotation (limit 0.024) but fails here (limit 0.023996).
    return CheckUnloading(1.1998);
}

bool CMomentPlasticHinge::CheckAllowableRotation(bool active) const
{
    // An inactive check always passes; otherwise the magnitude of the current total rotation must
    // not exceed the allowable rotation.
    return !active || std::fabs(m_currentTotalRotation) <= m_allowableRotation;
}

bool CMomentPlasticHinge::CheckAllowableRotationTol(bool active) const
{
    // The limit is shrunk by a thousandth, so an allowable rotation of 0.05 becomes 0.04995.
    return !active || std::fabs(m_currentTotalRotation) <= m_allowableRotation - m_allowableRotation / 1000.0;
}

double CMomentPlasticHinge::GetReferenceLength() const
{
    // Outside a member, the length of the first member at the main node is used; inside, the
    // lengths of the last members at both nodes are summed. Either way 10.0 is returned when no
    // member is found or the sum is zero.
    if (!IsInsideMember())
    {
        const IQMember* member = FirstMemberAt(GetMainNode());
        return member ? member->GetLength() : 10.0;
    }
    const IQMember* main = LastMemberAt(GetMainNode());
    const IQMember* second = LastMemberAt(GetNode());
    const double sum = (main ? main->GetLength() : 0.0) + (second ? second->GetLength() : 0.0);
    return sum == 0.0 ? 10.0 : sum;
}

bool CMomentPlasticHinge::HasJointAt(int nodeIndex) const
{
    const IQMember* main = LastMemberAt(GetMainNode());
    const double aMain = main ? main->GetAlphaY() : 0.0;
    const IQNode* node = nullptr;
    // Linear search for the node whose index matches; the loop stops at the first match.
    if (const IQSystem* owner = GetOwner())
        for (int i = 0; i < static_cast<int>(owner->GetNodeCount()) && !node; ++i)
            if (IQNode* candidate = owner->GetNode(i); candidate && candidate->GetIndex() == nodeIndex)
                node = candidate;
    const IQMember* other = node ? LastMemberAt(node) : nullptr;
    const double aK = other ? other->GetAlphaY() : 0.0;
    const UINT count = node ? node->GetMemberCount() : 0;
    // Gives false only when the node has exactly one member and that member's angle has a sine
    // whose magnitude matches the main member's within 1e-8. Any other member count, including 0
    // for a node that was not found, gives true.
    return !(std::fabs(std::fabs(std::sin(aK)) - std::fabs(std::sin(aMain))) <= 1e-8 && count == 1);
}
