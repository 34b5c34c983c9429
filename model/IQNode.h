#pragma once
// A node of the frame as the rest of the program reads it.

#include "model/Selectable.h"
#include "platform/core/String.h"

class IQSupport;

class IQNode : public virtual IQSelectable
{
public:
    virtual int GetIndex() const = 0;
    virtual const CString& GetName() const = 0;
    virtual double GetX() const = 0;
    // Vertical coordinate, downwards positive [m].
    virtual double GetZ() const = 0;
    virtual bool HasSupport() const = 0;
    virtual bool HasLinkages() const = 0;
    virtual bool HasMembers() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool HasMomentPlasticHinges() const = 0;
    virtual bool HasNormalForcePlasticHinges() const = 0;
    virtual UINT GetMemberCount() const = 0;
    virtual UINT GetLinkageCount() const = 0;
    // The attached support, or null.
    virtual IQSupport* GetSupport() const = 0;
};
