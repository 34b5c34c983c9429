#pragma once
// One point of a member's buckling mode: x from the member start, the
// member-local ordinates u (along the axis), w (across it) and the slope phi
// of the deflection curve.

#include "results/IQResultsRS.h"

class CSampleRS : public virtual IQSampleRS
{
public:
    double GetX() const override { return m_x; }
    double GetU() const override { return m_u; }
    double GetW() const override { return m_w; }
    double GetPhi() const override { return m_phi; }
    void SetX(double v) { m_x = v; }
    void SetU(double v) { m_u = v; }
    void SetW(double v) { m_w = v; }
    void SetPhi(double v) { m_phi = v; }

private:
    double m_x = 0.0;
    double m_u = 0.0;
    double m_w = 0.0;
    double m_phi = 0.0;
};
