#pragma once
// A temperature change of a whole member: the uniform change T and the
// gradient dT/h (the difference between the positive-z and the negative-z
// face over the depth). It gives fixed-end forces and steps the state
// vector along the member.

#include "loads/LoadBase.h"

class CTempML : public CMemberLoadT<IQTempML>
{
public:
    CTempML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double t, double dth)
        : CMemberLoadT(loadCase, number, name, member), m_t(t), m_dth(dth)
    {
    }

    double GetDist() const override { return 0.0; }
    double GetLength() const override { return GetObject()->GetLength(); }
    CMatrix<double> GetLocalFixedEndForces(double n, double eps, double f4, double f2) const override;
    CMatrix<double> GetCantileverForces(double x1, double x2, double eps, double n) const override;
    bool MakesJump() const override { return false; }
    CMatrix<double> GetJumpValues(double n) const override;
    CMatrix<double> GetSamplePositions() const override;
    double GetT() const override { return m_t; }
    double GetDTh() const override { return m_dth; }

    void SetT(double v) { SetValue(m_t, v); }
    void SetDTh(double v) { SetValue(m_dth, v); }

private:
    double m_t;
    double m_dth;
};
