/*
 * Pure abstract interface: every getter is const and the implementer supplies all values. The
 * virtual destructor lets an owner delete an implementation through this interface.
 */
#pragma once
// The reinforced-concrete design input of a member (ÖNORM B 4700), read-only.

#include "platform/core/String.h"

class IQOENB4200MProp
{
public:
    virtual ~IQOENB4200MProp() = default;

    virtual double GetEdgeDistTop() const = 0;
    virtual double GetEdgeDistBottom() const = 0;
    virtual double GetGammaS() const = 0;
    virtual double GetGammaC() const = 0;
    virtual double GetFyk() const = 0;
    virtual double GetEpsCu() const = 0;
    virtual double GetTanTheta() const = 0;
    virtual double GetEpsC2() const = 0;
    virtual double GetBucklingFactorZ() const = 0;
    virtual double GetBucklingFactorY() const = 0;
    virtual bool IsSymmetric() const = 0;
    virtual double GetEs() const = 0;
    // The only text value here, returned by pointer, while every numeric getter returns by value.
    virtual const CString* GetSteelName() const = 0;
    // 0 first order, 1 second order.
    virtual int GetTheoryOrder() const = 0;
};
