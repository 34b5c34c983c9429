#pragma once
// A mass [t] on a node for the dynamic analysis.

#include "loads/LoadBase.h"
#include "model/Node.h"

class CMassNL : public CLoadT<IQMassNL, CNode>
{
public:
    CMassNL(IQLoadOwner* loadCase, int number, const CString& name, CNode* node, double mass)
        : CLoadT(loadCase, number, name, node), m_mass(mass)
    {
    }

    IQNode* GetNode() const override { return m_object; }
    double GetMass() const override { return m_mass; }
    void SetMass(double v) { SetValue(m_mass, v); }

private:
    double m_mass;
};
