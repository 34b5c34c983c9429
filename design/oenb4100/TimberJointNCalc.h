#pragma once
// Dowel joint that transfers the axial force alone. The dowels stand in a
// rectangle of rows across the height of member 1 and columns along it; the
// calculation finds how many rows and columns fit, the permissible load of
// one dowel, the required count, the load of one dowel (columns beyond the
// sixth count two thirds), the utilisation and the axial stiffness of the
// connection. It writes no M or Q stiffness, radii, circle counts, governing
// dowel, joint length or positions.

#include "design/oenb4100/TimberJointCalc.h"

class CTimberJointNCalc : public CTimberJointCalc
{
public:
    CTimberJointNCalc(CTimberJointData* data, CTimberJointR1* results, bool fullValue);

    void Calculate() override;
    int ComputeMaxLayout() override;
    void ComputeDowelForces() override;
    void ComputeStiffness() override;

    void Prepare();
    void CheckLayout();
    int ComputeRequiredCount();
    void CheckProvidedCount();
    void CheckLayoutRoom();

    // The dowel count that enters the load and stiffness.
    double GetEffectiveCount() const;
};
