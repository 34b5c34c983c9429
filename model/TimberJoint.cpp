#include "model/TimberJoint.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQTimberJointCalculation.h"
#include "model/IQTimberJointOwner.h"
#include "model/Material.h"
#include "model/MemberSprings.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
IQTimberJointCalculation* g_calculation = nullptr;

enum MeetingEnds
{
    kNoMeeting = -1,
    kStartStart = 0,
    kStartEnd = 1,
    kEndStart = 2,
    kEndEnd = 3
};

// A section size in m as the joint keeps it, in cm. A size that is a finite
// number in m but lies beyond the range of doubles in cm is kept as the
// largest double of its sign: the joint, and the document that stores its
// sizes, hold a number wherever the section does.
double Centimetres(double metres)
{
    constexpr double largest = std::numeric_limits<double>::max();
    return std::clamp(metres * 100.0, -largest, largest);
}

bool AtMember1Start(int ends) { return ends == kStartStart || ends == kStartEnd || ends == kNoMeeting; }
bool AtMember2Start(int ends) { return ends == kStartStart || ends == kEndStart || ends == kNoMeeting; }
} // namespace

IQTimberJointCalculation* GetTimberJointCalculation() { return g_calculation; }

void SetTimberJointCalculation(IQTimberJointCalculation* calculation) { g_calculation = calculation; }

CTimberJoint::CTimberJoint(IQTimberJointOwner* owner, int index, int jointType, IQMember* member1,
                           IQMember* member2)
    : m_owner(owner), m_index(index), m_jointType(jointType), m_member1(member1), m_member2(member2)
{
    if (!owner || !member1 || !member2)
        AfxThrowInvalidArgException();
}

double CTimberJoint::FoldAngle(double alpha1, double alpha2)
{
    const double pi = std::acos(-1.0);
    // The direction of a member is that of its line, so only the magnitude of
    // the difference matters; member angles lie in (-pi, pi], the magnitude
    // in [0, 2 pi).
    double delta = std::fabs(alpha1 - alpha2);
    if (delta > 1.5 * pi)
        delta = 2.0 * pi - delta;
    else if (delta > pi)
        delta = delta - pi;
    else if (delta > 0.5 * pi)
        delta = pi - delta;
    return delta;
}

int CTimberJoint::FindMeetingEnds() const
{
    IQNode* s1 = m_member1->GetStartNode();
    IQNode* e1 = m_member1->GetEndNode();
    IQNode* s2 = m_member2->GetStartNode();
    IQNode* e2 = m_member2->GetEndNode();
    if (!s1 || !e1 || !s2 || !e2)
        return kNoMeeting;
    const int ps1 = m_owner->GetConnectionPoint(s1->GetIndex());
    const int pe1 = m_owner->GetConnectionPoint(e1->GetIndex());
    const int ps2 = m_owner->GetConnectionPoint(s2->GetIndex());
    const int pe2 = m_owner->GetConnectionPoint(e2->GetIndex());
    if (ps1 == ps2)
        return kStartStart;
    if (ps1 == pe2)
        return kStartEnd;
    if (pe1 == ps2)
        return kEndStart;
    if (pe1 == pe2)
        return kEndEnd;
    return kNoMeeting;
}

IQNode* CTimberJoint::GetJointNode() const
{
    return AtMember1Start(FindMeetingEnds()) ? m_member1->GetStartNode() : m_member1->GetEndNode();
}

bool CTimberJoint::GetJointCrossSections(int& id1, int& id2) const
{
    const int ends = FindMeetingEnds();
    const CCrossSection* c1 =
        AtMember1Start(ends) ? m_member1->GetStartCrossSection() : m_member1->GetEndCrossSection();
    const CCrossSection* c2 =
        AtMember2Start(ends) ? m_member2->GetStartCrossSection() : m_member2->GetEndCrossSection();
    id1 = c1 ? c1->GetID() : -1;
    id2 = c2 ? c2->GetID() : -1;
    return ends != kNoMeeting;
}

void CTimberJoint::UpdateJointData()
{
    m_data.SetAngle1(0.0);
    m_data.SetAngle(FoldAngle(m_member1->GetAlphaY(), m_member2->GetAlphaY()));

    // The sections at the meeting ends (a member's section ids are their
    // indices in the structure, so the member's own pointers are the
    // sections those ids name).
    const int ends = FindMeetingEnds();
    const CCrossSection* c1 =
        AtMember1Start(ends) ? m_member1->GetStartCrossSection() : m_member1->GetEndCrossSection();
    const CCrossSection* c2 =
        AtMember2Start(ends) ? m_member2->GetStartCrossSection() : m_member2->GetEndCrossSection();
    if (c1)
    {
        m_data.SetWidth1(Centimetres(c1->GetB()));
        m_data.SetHeight1(Centimetres(c1->GetH()));
    }
    if (c2)
    {
        m_data.SetWidth2(Centimetres(c2->GetB()));
        m_data.SetHeight2(Centimetres(c2->GetH()));
    }

    if (const CMaterial* m1 = m_member1->GetMaterial())
    {
        m_data.SetMaterialName1(m1->GetName());
        m_data.SetMaterialQuality1(m1->GetQuality());
    }
    if (const CMaterial* m2 = m_member2->GetMaterial())
    {
        m_data.SetMaterialName2(m2->GetName());
        m_data.SetMaterialQuality2(m2->GetQuality());
    }
}

CTimberJointData* CTimberJoint::GetJointData()
{
    UpdateJointData();
    return &m_data;
}

CTimberJointR1* CTimberJoint::GetResults() { return CalcResults(); }

CTimberJointR1* CTimberJoint::CalcResults()
{
    UpdateJointData();
    const CVTimeStamp& modelStamp = m_owner->GetModelStamp();
    if (m_results.GetStamp()->IsEqual(modelStamp))
        return &m_results;
    if (m_jointType != kNormalForceJoint && m_jointType != kMomentJoint)
        return &m_results;

    IQTimberJointCalculation* calculation = GetTimberJointCalculation();
    if (!calculation)
        throw std::logic_error("CTimberJoint: no timber-joint calculation is registered");

    m_results.SetStiffnessN(0.0);
    m_results.SetStiffnessQ(0.0);
    m_results.SetStiffnessM(0.0);
    calculation->Calculate(m_jointType, m_data, m_results, m_owner->IsTimberJointFullValue());
    m_results.SetStamp(modelStamp);
    return &m_results;
}

void CTimberJoint::SetJointType(int jointType)
{
    if (jointType == m_jointType)
        return;
    m_jointType = jointType;
    m_owner->SetModified();
}

void CTimberJoint::SetJointData(const CTimberJointData& data)
{
    m_data.CopyFieldsFrom(data);
    m_owner->SetModified();
}

bool CTimberJoint::ApplyEndSprings(MemberSprings& springs)
{
    const int ends = FindMeetingEnds();
    if (ends == kNoMeeting)
        return false;
    if (m_jointType != kNormalForceJoint && m_jointType != kMomentJoint)
        return false;
    const CTimberJointR1* results = CalcResults();
    if (!results->GetStamp()->IsEqual(m_owner->GetModelStamp()))
        return false;
    // Codes 8 and 9 of the axial-force joint are found after the stiffness
    // has been computed for the dowels provided; every other code stops the
    // run (or leaves no dowel) before it.
    const int error = results->GetErrorCode();
    const bool complete = error == CTimberJointR1::kNoError ||
                          (m_jointType == kNormalForceJoint &&
                           (error == CTimberJointR1::kTooFewDowels || error == CTimberJointR1::kNoRoom));
    if (!complete)
        return false;

    // Every stiffness the joint type computes is fed as it stands: a computed
    // 0 is a connection without stiffness in that direction (a release),
    // never a rigid one. The axial-force joint computes N only; its other two
    // directions stay as they are. A stiffness that is negative or not a
    // number is no result: nothing is fed.
    const bool moments = m_jointType == kMomentJoint;
    const double kN = results->GetStiffnessN();
    const double kQ = moments ? results->GetStiffnessQ() : 0.0;
    const double kM = moments ? results->GetStiffnessM() : 0.0;
    if (!(kN >= 0.0) || !(kQ >= 0.0) || !(kM >= 0.0))
        return false;
    const bool atStart = AtMember1Start(ends);
    (atStart ? springs.axialStart : springs.axialEnd) = kN;
    if (moments)
    {
        (atStart ? springs.transverseStart : springs.transverseEnd) = kQ;
        (atStart ? springs.rotationalStart : springs.rotationalEnd) = kM;
    }
    return true;
}
