#pragma once
// A dowel-type timber connection of two members where they meet. Owned by
// the structure, which creates, numbers and removes it (and removes it with
// either member). The joint fills the geometric and material part of its
// input from the two members and runs the joint calculation on demand, when
// its results are older than the structure.
//
// Stale stiffness never reaches the analysis: before every calculation the
// joint clears the three connection stiffnesses, so a run that stops early,
// leaves 0 where nothing was computed; a change of the joint type outdates the
// results and notifies the structure; ApplyEndSprings feeds springs only from
// results that carry the structure's stamp and were computed to the end. A
// computed stiffness of 0 is fed as a release, never as a rigid connection;
// the directions a joint type does not compute (Q and M of the axial-force
// joint) are not fed and stay rigid.

#include "model/IQTimberJoint.h"
#include "model/TimberJointData.h"

class IQTimberJointOwner;

class CTimberJoint : public CSelectable, public IQTimberJoint
{
public:
    CTimberJoint(IQTimberJointOwner* owner, int index, int jointType, IQMember* member1, IQMember* member2);
    CTimberJoint(const CTimberJoint&) = delete;
    CTimberJoint& operator=(const CTimberJoint&) = delete;
    virtual ~CTimberJoint() = default;

    // ---- IQTimberJoint ----
    int GetIndex() const override { return m_index; }
    int GetJointType() const override { return m_jointType; }
    CTimberJointData* GetJointData() override;
    CTimberJointR1* GetResults() override;
    IQMember* GetMember1() const override { return m_member1; }
    IQMember* GetMember2() const override { return m_member2; }
    IQNode* GetJointNode() const override;
    bool ApplyEndSprings(MemberSprings& springs) override;

    IQTimberJointOwner* GetOwner() const { return m_owner; }
    void SetIndex(int index) { m_index = index; }
    // A different type outdates the results and notifies the structure.
    void SetJointType(int jointType);
    IQMember* GetMember1Obj() const { return m_member1; }
    IQMember* GetMember2Obj() const { return m_member2; }
    // Copies every input field of the given record (the plate included) and
    // notifies the structure.
    void SetJointData(const CTimberJointData& data);
    // Refreshes the input from the members: the folded angle between them,
    // the section sizes at the joint end (m to cm, a size beyond the range
    // of doubles in cm kept as the largest double) and the material names
    // and qualities.
    void UpdateJointData();
    // Refreshes the input and recalculates when the results are outdated.
    CTimberJointR1* CalcResults();
    // The ids of both members' sections at the meeting ends; the start
    // sections and false when the members do not meet.
    bool GetJointCrossSections(int& id1, int& id2) const;

    // The angle between two member directions folded into 0 to pi/2.
    static double FoldAngle(double alpha1, double alpha2);

private:
    // Which ends meet: 0 start-start, 1 start-end, 2 end-start, 3 end-end;
    // -1 when none.
    int FindMeetingEnds() const;

    IQTimberJointOwner* m_owner;
    int m_index;
    int m_jointType;
    IQMember* m_member1;
    IQMember* m_member2;
    CTimberJointData m_data;
    CTimberJointR1 m_results;
};
