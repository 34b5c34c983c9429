#pragma once
// First-order support results of one support: the forces of the structure
// on the support (the negatives of the reactions acting on the structure),
// X as N, Z as Q and the moment as M, in the support's directions, signed as
// IQSupportR1 states. A direction the support leaves free keeps 0.

#include "results/IQResultsR1.h"

class CSupportR1 : public virtual IQSupportR1
{
public:
    CSupportR1() = default;
    virtual ~CSupportR1() = default;

    double GetN() const override { return m_n; }
    double GetQ() const override { return m_q; }
    double GetM() const override { return m_m; }
    void SetN(double v) { m_n = v; }
    void SetQ(double v) { m_q = v; }
    void SetM(double v) { m_m = v; }

private:
    double m_n = 0.0;
    double m_q = 0.0;
    double m_m = 0.0;
};
