/*
 * A value holder: the four doubles start at 0, the setters store them and the IQSampleRDyn getters
 * return them unchanged.
 */
#pragma once
// One point of a member's mode shape (see results/IQResultsDyn.h).

#include "results/IQResultsDyn.h"

// IQSampleRDyn is a virtual base, so it is shared with any other path that reaches it.
class CSampleRDyn : public virtual IQSampleRDyn
{
public:
    CSampleRDyn() = default;
    virtual ~CSampleRDyn() = default;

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
