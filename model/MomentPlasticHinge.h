#pragma once
// A moment plastic hinge: the plastic moment it carries, its two limit
// values, the allowable rotation, and the node rotations, total plastic
// rotation and dissipated work, each as accepted at the last load step and
// as computed from the latest analysis. Raises the moment-hinge counters of
// both nodes while it exists.

#include "model/IQMomentPlasticHinge.h"
#include "model/PlasticHinge.h"

class CMomentPlasticHinge : public CPlasticHinge, public virtual IQMomentPlasticHinge
{
public:
    // The base arguments, then the twelve values in the order the document
    // file stores them. Neither fails nor marks the structure modified; the
    // structure's AddMomentPlasticHinge does that.
    CMomentPlasticHinge(IQSystem* owner, int number, const CString& name, CNode* mainNode, CNode* node,
                        bool insideMember, double moment, double limitValue1, double limitValue2,
                        double currentRotationMainNode, double currentRotationSecondNode,
                        double currentTotalRotation, double currentDissipation, double rotationMainNode,
                        double rotationSecondNode, double totalRotation, double dissipation,
                        double allowableRotation);
    ~CMomentPlasticHinge() override;

    // IQMomentPlasticHinge
    double GetRotationSecondNode() const override { return m_rotationSecondNode; }
    double GetRotationMainNode() const override { return m_rotationMainNode; }
    double GetDissipation() const override { return m_dissipation; }
    double GetTotalRotation() const override { return m_totalRotation; }
    double GetCurrentRotationSecondNode() const override { return m_currentRotationSecondNode; }
    double GetCurrentRotationMainNode() const override { return m_currentRotationMainNode; }
    double GetCurrentDissipation() const override { return m_currentDissipation; }
    double GetCurrentTotalRotation() const override { return m_currentTotalRotation; }
    double GetLimitValue1() const override { return m_limitValue1; }
    double GetLimitValue2() const override { return m_limitValue2; }
    double GetAllowableRotation() const override { return m_allowableRotation; }
    double GetMoment() const override { return m_moment; }

    double GetReferenceLength() const override;
    bool HasJointAt(int nodeIndex) const override;
    bool CheckRotation() const override;
    bool CheckRotationTol() const override;
    bool CheckAllowableRotation(bool active) const override;
    bool CheckAllowableRotationTol(bool active) const override;

    // Current rotations from the latest analysis, and the total rotation and
    // dissipation they give against the accepted step.
    void UpdateRotations(double phiMain, double phiSecond);
    // The current values become the accepted ones.
    void CommitStep();

    void SetMoment(double moment) { m_moment = moment; }
    void SetAllowableRotation(double rotation) { m_allowableRotation = rotation; }
    void SetLimitValues(double value1, double value2)
    {
        m_limitValue1 = value1;
        m_limitValue2 = value2;
    }

private:
    bool CheckUnloading(double factor) const;

    double m_limitValue2;
    double m_limitValue1;
    double m_allowableRotation;
    double m_moment;
    double m_dissipation;
    double m_rotationSecondNode;
    double m_rotationMainNode;
    double m_totalRotation;
    double m_currentDissipation;
    double m_currentRotationSecondNode;
    double m_currentRotationMainNode;
    double m_currentTotalRotation;
};
