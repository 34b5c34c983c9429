#pragma once
// A point mass [t] on a member at Dist for the dynamic analysis, with its
// element mass matrix: the mass lumped to the member ends through the
// member's shape functions at the load point.

#include "loads/LoadBase.h"

class CConMassML : public CLoadT<IQConMassML, CMember>
{
public:
    CConMassML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double dist, double mass)
        : CLoadT(loadCase, number, name, member), m_dist(dist), m_mass(mass)
    {
    }

    double GetMass() const override { return m_mass; }
    CMatrix<double> GetMassMatrix() const override;
    IQMember* GetMember() const override { return m_object; }
    double GetDist() const override { return m_dist; }
    double GetLength() const override { return 0.0; }
    void SetDist(double v) { SetValue(m_dist, v); }
    void SetMass(double v) { SetValue(m_mass, v); }

private:
    double m_dist;
    double m_mass;
};
