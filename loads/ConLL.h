#pragma once
// A concentrated force (Fx, Fz) and moment My on a linkage, global
// directions.

#include "loads/LoadBase.h"
#include "model/Linkage.h"

class CConLL : public CConLoadT<IQConLL, CLinkage>
{
public:
    CConLL(IQLoadOwner* loadCase, int number, const CString& name, CLinkage* linkage, double fx, double fz,
           double my)
        : CConLoadT(loadCase, number, name, linkage, fx, fz, my)
    {
    }

    IQLinkage* GetLinkage() const override { return m_object; }
};
