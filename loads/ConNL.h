#pragma once
// A concentrated force (Fx, Fz) and moment My on a node, global directions.

#include "loads/LoadBase.h"
#include "model/Node.h"

class CConNL : public CLoadT<IQConNL, CNode>
{
public:
    CConNL(IQLoadOwner* loadCase, int number, const CString& name, CNode* node, double fx, double fz, double my)
        : CLoadT(loadCase, number, name, node), m_fx(fx), m_fz(fz), m_my(my)
    {
    }

    IQNode* GetNode() const override { return m_object; }
    double GetFx() const override { return m_fx; }
    double GetFz() const override { return m_fz; }
    double GetMy() const override { return m_my; }
    void SetFx(double v) { SetValue(m_fx, v); }
    void SetFz(double v) { SetValue(m_fz, v); }
    void SetMy(double v) { SetValue(m_my, v); }

private:
    double m_fx;
    double m_fz;
    double m_my;
};
