#pragma once
// The buckling-mode ordinates of one node in its degree-of-freedom
// directions (turned by the node angle where the node has one).

#include "results/IQResultsRS.h"

class CNodeRS : public virtual IQNodeRS
{
public:
    double GetU() const override { return m_u; }
    double GetW() const override { return m_w; }
    double GetPhi() const override { return m_phi; }
    void SetU(double v) { m_u = v; }
    void SetW(double v) { m_w = v; }
    void SetPhi(double v) { m_phi = v; }

private:
    double m_u = 0.0;
    double m_w = 0.0;
    double m_phi = 0.0;
};
