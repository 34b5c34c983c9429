#pragma once
// The mode ordinates of one node in its own directions (see
// results/IQResultsDyn.h); 0.0 for a restrained direction.

#include "results/IQResultsDyn.h"

class CNodeRDyn : public virtual IQNodeRDyn
{
public:
    CNodeRDyn() = default;
    virtual ~CNodeRDyn() = default;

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
