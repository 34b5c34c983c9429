#pragma once
// A concentrated force (Fx, Fz) and moment My on a node, global directions.

#include "loads/LoadBase.h"
#include "model/Node.h"

class CConNL : public CConLoadT<IQConNL, CNode>
{
public:
    CConNL(IQLoadOwner* loadCase, int number, const CString& name, CNode* node, double fx, double fz, double my)
        : CConLoadT(loadCase, number, name, node, fx, fz, my)
    {
    }

    IQNode* GetNode() const override { return m_object; }
};
