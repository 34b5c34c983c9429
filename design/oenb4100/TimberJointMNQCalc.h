#pragma once
// Dowel joint that transfers bending moment, axial force and shear together.
// The dowels lie on two concentric circles (an outer and an optional inner
// one) or in a rectangle of rows and columns. The calculation finds the radii
// and counts that fit, places every dowel (x along member 1, z across it, cm
// from the centre of the pattern; rectangle dowels row by row), distributes
// N, Q and M over the dowels by the polar moment of the pattern, finds the
// governing dowel by the ratio of its load to its own permissible load (which
// depends on the direction of its force to the grain of both members), and
// derives the rotational, axial and shear stiffness of the connection.

#include "design/oenb4100/TimberJointCalc.h"

class CTimberJointMNQCalc : public CTimberJointCalc
{
public:
    CTimberJointMNQCalc(CTimberJointData* data, CTimberJointR1* results, bool fullValue);

    void Calculate() override;
    int ComputeMaxLayout() override;
    void ComputeDowelForces() override;
    void ComputeStiffness() override;

    // Spacings, layout maxima, layout and diameter checks; the wizard also
    // calls it alone to learn which layouts fit.
    void Prepare();
    void CheckLayout();
    bool IsOuterRadiusRangeValid() const;
    // The column spacing s4 [cm], the unit of the joint length.
    double GetColumnSpacing() const { return m_s4; }
    void ComputeLayout();

    // Sum of r^2 over the dowels of the last force run [cm2].
    double GetPolarSum() const { return m_polarSum; }

private:
    bool InLine() const;
    bool AtRightAngles() const;

    double m_polarSum = 0.0;
};
