#pragma once
// A lack of fit at Dist on a member: the two member parts meeting there
// misfit by an axial gap DX, a transverse offset DZ and a kink DPhi. It gives
// fixed-end forces and makes the state vector jump.

#include "loads/LoadBase.h"

class CFLackML : public CMemberLoadT<IQFLackML>
{
public:
    CFLackML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double dist, double dx,
             double dz, double dphi)
        : CMemberLoadT(loadCase, number, name, member), m_dist(dist), m_dx(dx), m_dz(dz), m_dphi(dphi)
    {
    }

    double GetDist() const override { return m_dist; }
    double GetLength() const override { return 0.0; }
    CMatrix<double> GetLocalFixedEndForces(double n, double eps, double f4, double f2) const override;
    CMatrix<double> GetCantileverForces(double x1, double x2, double eps, double n) const override;
    bool MakesJump() const override { return true; }
    // (DX, DZ, DPhi, 0, 0, -DZ * N): the misfit, and the moment the offset
    // causes under the axial force.
    CMatrix<double> GetJumpValues(double n) const override;
    CMatrix<double> GetSamplePositions() const override;
    double GetDX() const override { return m_dx; }
    double GetDZ() const override { return m_dz; }
    double GetDPhi() const override { return m_dphi; }

    void SetDist(double v) { SetValue(m_dist, v); }
    void SetDX(double v) { SetValue(m_dx, v); }
    void SetDZ(double v) { SetValue(m_dz, v); }
    void SetDPhi(double v) { SetValue(m_dphi, v); }

private:
    double m_dist;
    double m_dx;
    double m_dz;
    double m_dphi;
};
