#pragma once
// A normal-force plastic hinge: carries a constant plastic normal force
// between its two nodes while they move apart. Force in kN, elongation in m,
// dissipated work in kNm.

#include "model/IQPlasticHinge.h"

class IQNormalForcePlasticHinge : public virtual IQPlasticHinge
{
public:
    virtual double GetNormalForce() const = 0;
    // AlphaY of the first member, in member order, whose start or end node is
    // the main node; 0 when there is none.
    virtual double GetMemberAngle() const = 0;
    // Dissipated work and elongation ("plastic strain") of the last accepted step.
    virtual double GetDissipation() const = 0;
    virtual double GetPlasticStrain() const = 0;
    // The same from the latest analysis.
    virtual double GetCurrentDissipation() const = 0;
    virtual double GetCurrentPlasticStrain() const = 0;
    // Index of the last member, in member order, attached to the main node
    // (respectively the second node); 0 when there is none.
    virtual int GetMainMemberIndex() const = 0;
    virtual int GetSecondMemberIndex() const = 0;

    // Unloading test: false when the elongation shrank by more than 1 %
    // (the Tol variant 1/90) once either value reaches 0.001 m.
    virtual bool CheckElongation() const = 0;
    virtual bool CheckElongationTol() const = 0;
    // Strain within the hardening range: e / L <= 10 fy / E, with L the
    // lengths of the last members at both nodes together and fy and E of the
    // hinge's member (GetMember). False when there is no length or no member
    // to read them from. The Tol variant raises the
    // elongation by a thousandth.
    virtual bool CheckStrain(double elongation) const = 0;
    virtual bool CheckStrainTol(double elongation) const = 0;
};
