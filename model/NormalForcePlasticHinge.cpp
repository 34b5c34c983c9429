/*
 * Tracks a normal-force hinge through load steps. UpdateElongation measures the current elongation
 * as the distance between the displaced node positions and derives the dissipation from it, and
 * CommitStep makes both values the accepted ones. The checks compare accepted against current
 * elongation, or test a strain against ten times the yield strain of the member's material. The
 * constructor and destructor keep the normal-force-hinge counters of both nodes in step with the
 * hinge's life.
 */
#include "model/NormalForcePlasticHinge.h"

#include "model/IQMember.h"
#include "model/Material.h"
#include "model/Node.h"

#include <cmath>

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
    // Falls back to 0 when the main node has no member.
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

void CNormalForcePlasticHinge::UpdateElongation(double xMain, double xSecond, double zMain, double zSecond)
{
    // A Euclidean distance, so it is never negative: nodes at (0,0) and (0.003,0.004) give 0.005,
    // and a normal force of 200 then gives a dissipation of 1.0.
    m_currentElongation = std::sqrt((zSecond - zMain) * (zSecond - zMain) + (xSecond - xMain) * (xSecond - xMain));
    m_currentDissipation = std::fabs(m_normalForce) * m_currentElongation;
}

void CNormalForcePlasticHinge::CommitStep()
{
    m_plasticStrain = m_currentElongation;
    m_dissipation = m_currentDissipation;
}

bool CNormalForcePlasticHinge::CheckElongation() const
{
    const double x = std::fabs(m_plasticStrain), y = std::fabs(m_currentElongation);
    // Magnitudes below 0.001 pass. Otherwise the accepted elongation may exceed the current one by
    // up to 1% of the current value: 0.01009 against 0.01 passes, 0.0102 fails.
    if (x < 0.001 || y < 0.001)
        return true;
    return x <= y + y / 100.0;
}

bool CNormalForcePlasticHinge::CheckElongationTol() const
{
    const double x = std::fabs(m_plasticStrain), y = std::fabs(m_currentElongation);
    if (x < 0.00101 || y < 0.00101)
        return true;
    // The floor rises slightly to 0.00101, and the allowance is now x/90 of the accepted value:
    // 0.0101 against 0.01 passes, since 0.0101 is within 0.01 + 0.000112.
    return x <= y + x / 100.0 / 0.9;
}

bool CNormalForcePlasticHinge::StrainWithin(double elongation) const
{
    // Yield strength and modulus of the hinge's member, never a fixed
    // steel value; the length of the last members at both nodes.
    const IQMember* member = GetMember();
    const IQMember* mainMember = LastMemberAt(GetMainNode());
    const IQMember* secondMember = LastMemberAt(GetNode());
    if (!member || !member->GetMaterial() || !mainMember)
        return false;
    // A missing second member adds nothing to the length.
    const double length = mainMember->GetLength() + (secondMember ? secondMember->GetLength() : 0.0);
    const double e = member->GetMaterial()->GetE();
    // Without a length or a stiffness there is no strain to judge: fail
    // rather than divide by zero.
    if (!(length > 0.0) || !(e > 0.0))
        return false;
    // Passes while elongation divided by length stays within ten times fy/E; for example, fy 235
    // and E 210000 allow a strain of about 0.0112.
    return elongation / length <= 10.0 * member->GetMaterial()->GetFy() / e;
}

bool CNormalForcePlasticHinge::CheckStrain(double elongation) const
{
    return StrainWithin(elongation);
}

bool CNormalForcePlasticHinge::CheckStrainTol(double elongation) const
{
    // The elongation is raised by 0.1% before the test, so values just under the limit pass
    // CheckStrain but fail here.
    return StrainWithin(elongation + elongation * 0.001);
}
