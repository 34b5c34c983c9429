#pragma once
// A normal-force plastic hinge: the plastic normal force it carries, and the
// elongation between its two nodes and the dissipated work, each as accepted
// at the last load step and as computed from the latest analysis. Raises the
// normal-force-hinge counters of both nodes while it exists.

#include "model/IQNormalForcePlasticHinge.h"
#include "model/PlasticHinge.h"

class CNormalForcePlasticHinge : public CPlasticHinge, public virtual IQNormalForcePlasticHinge
{
public:
    // The base arguments, then the five values in the order the document
    // file stores them. Neither fails nor marks the structure modified.
    CNormalForcePlasticHinge(IQSystem* owner, int number, const CString& name, CNode* mainNode, CNode* node,
                             bool insideMember, double normalForce, double currentElongation,
                             double currentDissipation, double plasticStrain, double dissipation);
    ~CNormalForcePlasticHinge() override;

    // IQNormalForcePlasticHinge
    double GetNormalForce() const override { return m_normalForce; }
    double GetMemberAngle() const override;
    double GetDissipation() const override { return m_dissipation; }
    double GetPlasticStrain() const override { return m_plasticStrain; }
    double GetCurrentDissipation() const override { return m_currentDissipation; }
    double GetCurrentPlasticStrain() const override { return m_currentElongation; }
    int GetMainMemberIndex() const override;
    int GetSecondMemberIndex() const override;

    bool CheckElongation() const override;
    bool CheckElongationTol() const override;
    bool CheckStrain(double elongation) const override;
    bool CheckStrainTol(double elongation) const override;

    // Current elongation from the displaced positions of the two nodes.
    void UpdateElongation(double xMain, double xSecond, double zMain, double zSecond);
    // The current values become the accepted ones.
    void CommitStep();

    void SetNormalForce(double force) { m_normalForce = force; }

private:
    bool StrainWithin(double strainTimesLength) const;

    double m_currentDissipation;
    double m_dissipation;
    double m_currentElongation;
    double m_plasticStrain;
    double m_normalForce;
};
