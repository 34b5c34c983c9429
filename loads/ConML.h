#pragma once
// A concentrated force (Fx, Fz) and moment My on a member at Dist from its
// start node: CGConML gives the components in global directions, CLConML in
// the member's local directions. The engine takes the fixed-end forces for
// the load vector and treats the load as a jump of the state vector.

#include "loads/LoadBase.h"

class CConML : public CMemberLoadT<IQConML>
{
public:
    double GetDist() const override { return m_dist; }
    double GetLength() const override { return 0.0; }
    CMatrix<double> GetLocalFixedEndForces(double n, double eps, double f4, double f2) const override;
    CMatrix<double> GetCantileverForces(double x1, double x2, double eps, double n) const override;
    bool MakesJump() const override { return true; }
    CMatrix<double> GetJumpValues(double n) const override;
    CMatrix<double> GetSamplePositions() const override;
    double GetFx() const override { return m_fx; }
    double GetFz() const override { return m_fz; }
    double GetMy() const override { return m_my; }

    void SetDist(double v) { SetValue(m_dist, v); }
    void SetFx(double v) { SetValue(m_fx, v); }
    void SetFz(double v) { SetValue(m_fz, v); }
    void SetMy(double v) { SetValue(m_my, v); }

    // The components in the member's local axes (Px, Pz, My).
    virtual void GetLocalComponents(double& px, double& pz, double& my) const = 0;

protected:
    CConML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double dist, double fx,
           double fz, double my)
        : CMemberLoadT(loadCase, number, name, member), m_dist(dist), m_fx(fx), m_fz(fz), m_my(my)
    {
    }

private:
    double m_dist;
    double m_fx;
    double m_fz;
    double m_my;
};

class CGConML : public CConML
{
public:
    CGConML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double dist, double fx,
            double fz, double my)
        : CConML(loadCase, number, name, member, dist, fx, fz, my)
    {
    }
    void GetLocalComponents(double& px, double& pz, double& my) const override;
};

class CLConML : public CConML
{
public:
    CLConML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double dist, double fx,
            double fz, double my)
        : CConML(loadCase, number, name, member, dist, fx, fz, my)
    {
    }
    void GetLocalComponents(double& px, double& pz, double& my) const override;
};
