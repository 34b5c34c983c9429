#pragma once
// A mass per metre [t/m] over a whole member for the dynamic analysis; it
// follows the current member length.

#include "loads/LoadBase.h"

class CMassML : public CLoadT<IQMassML, CMember>
{
public:
    CMassML(IQLoadOwner* loadCase, int number, const CString& name, CMember* member, double mass)
        : CLoadT(loadCase, number, name, member), m_mass(mass)
    {
    }

    double GetMass() const override { return m_mass; }
    IQMember* GetMember() const override { return m_object; }
    double GetStart() const override { return 0.0; }
    double GetLength() const override { return m_object->GetLength(); }
    void SetMass(double v) { SetValue(m_mass, v); }

private:
    double m_mass;
};
