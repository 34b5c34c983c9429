/*
 * Stores three per-node values, each 0.0 until its setter writes it; other code reads them only
 * through the IQNodeR1 getters.
 */
#pragma once
// First-order displacements of one node in its degree-of-freedom directions.

#include "results/IQResultsR1.h"

class CNodeR1 : public virtual IQNodeR1
{
public:
    CNodeR1() = default;
    virtual ~CNodeR1() = default;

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
