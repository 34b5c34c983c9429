#pragma once
// A prescribed displacement of a support (DX, DZ, DPhi). It only carries the
// values; the calculation imposes them on the support.

#include "loads/LoadBase.h"
#include "model/Support.h"

class CSuppSettlementSL : public CLoadT<IQSuppSettlementSL, CSupport>
{
public:
    CSuppSettlementSL(IQLoadOwner* loadCase, int number, const CString& name, CSupport* support, double dx,
                      double dz, double dphi)
        : CLoadT(loadCase, number, name, support), m_dx(dx), m_dz(dz), m_dphi(dphi)
    {
    }

    IQSupport* GetSupport() const override { return m_object; }
    double GetDX() const override { return m_dx; }
    double GetDZ() const override { return m_dz; }
    double GetDPhi() const override { return m_dphi; }
    void SetDX(double v) { SetValue(m_dx, v); }
    void SetDZ(double v) { SetValue(m_dz, v); }
    void SetDPhi(double v) { SetValue(m_dphi, v); }

private:
    double m_dx;
    double m_dz;
    double m_dphi;
};
