#pragma once
// A linkage (coupling between two nodes) as the rest of the program reads
// it. A linkage with X and Z rigid and PhiY released is a moment hinge.

#include "model/Selectable.h"
#include "model/SupportRestraintKind.h"

class IQNode;

class IQLinkage : public virtual IQSelectable
{
public:
    virtual int GetIndex() const = 0;
    virtual IQNode* GetNode0() const = 0;
    virtual IQNode* GetNode1() const = 0;
    virtual const SupportRestraintKind& GetRestraintX() const = 0;
    virtual const SupportRestraintKind& GetRestraintZ() const = 0;
    virtual const SupportRestraintKind& GetRestraintPhiY() const = 0;
    virtual double GetSpringX() const = 0;
    virtual double GetSpringZ() const = 0;
    virtual double GetSpringPhiY() const = 0;
    virtual double GetAlphaY() const = 0;
    virtual bool IsLoaded() const = 0;
};
