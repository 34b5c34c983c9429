#pragma once
// A support of the frame as the rest of the program reads it.

#include "model/Selectable.h"
#include "model/SupportRestraintKind.h"
#include "platform/core/String.h"

class IQNode;

class IQSupport : public virtual IQSelectable
{
public:
    virtual int GetIndex() const = 0;
    virtual const CString& GetName() const = 0;
    // The supported node, or null.
    virtual IQNode* GetNode() const = 0;
    virtual const SupportRestraintKind& GetRestraintX() const = 0;
    virtual const SupportRestraintKind& GetRestraintZ() const = 0;
    virtual const SupportRestraintKind& GetRestraintPhiY() const = 0;
    // [kN/m], read where the kind is elastic.
    virtual double GetSpringX() const = 0;
    virtual double GetSpringZ() const = 0;
    // [kNm/rad]
    virtual double GetSpringPhiY() const = 0;
    // Angle of rotation of the support [rad].
    virtual double GetAlphaY() const = 0;
};
