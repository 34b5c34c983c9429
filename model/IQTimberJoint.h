#pragma once
// A dowel-type timber joint between two members that meet at a node, as the
// structure drawing, the joint wizard and the analysis read it. The
// structure owns its joints (CTimberJoint) and hands them out through this
// interface.

#include "model/Selectable.h"

class IQMember;
class IQNode;
class CTimberJointData;
class CTimberJointR1;
struct MemberSprings;

class IQTimberJoint : public virtual IQSelectable
{
public:
    // Joint types.
    static constexpr int kNormalForceJoint = 0;  // transfers N only
    static constexpr int kMomentJoint = 1;       // transfers M, N and Q

    virtual int GetIndex() const = 0;
    virtual int GetJointType() const = 0;
    // The input record, first refreshed from the two members (angle between
    // them, section sizes at the joint end, material names and qualities).
    virtual CTimberJointData* GetJointData() = 0;
    // The result record: the input is refreshed from the members, and the
    // joint is calculated again when its results are older than the
    // structure.
    virtual CTimberJointR1* GetResults() = 0;
    virtual IQMember* GetMember1() const = 0;
    virtual IQMember* GetMember2() const = 0;
    // The node of member 1 at which the members meet (member 1's start node
    // when they do not meet).
    virtual IQNode* GetJointNode() const = 0;
    // For the stiffness assembly: writes the joint's N, Q and M stiffness as
    // the springs of member 1 at the joint end (a stiffness of 0 or below
    // leaves that direction rigid). Returns false and leaves the springs
    // untouched when the joint gives none: the members do not meet, the type
    // is unknown, or the calculation stopped with an error before computing
    // the stiffness (GetResults()->GetErrorCode() says which).
    virtual bool ApplyEndSprings(MemberSprings& springs) = 0;
};
