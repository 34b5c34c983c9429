#pragma once
// The general design input every member carries: safety factors, load
// point, buckling-length coefficients, serviceability limits, lateral
// restraints and the cross-section class settings.

#include "model/VTimeStamp.h"

class IQDesignMProp
{
public:
    virtual ~IQDesignMProp() = default;

    virtual const CVTimeStamp& GetStamp() const = 0;
    // Fraction of the section height (0 the centre, ±0.5 the edges).
    virtual double GetLoadPoint() const = 0;
    // Coefficient × the given length.
    virtual double GetBucklingLengthY(double length) const = 0;
    virtual double GetBucklingLengthZ(double length) const = 0;
    virtual double GetBucklingLengthLT(double length) const = 0;
    virtual double GetBucklingCoeffY() const = 0;
    virtual double GetBucklingCoeffZ() const = 0;
    virtual double GetBucklingCoeffLT() const = 0;
    virtual double GetSlsRefLengthRatio() const = 0;
    // Deflection limits L/n: initial, final without G, final.
    virtual double GetDeflectionLimit1() const = 0;
    virtual double GetDeflectionLimit2() const = 0;
    virtual double GetDeflectionLimit3() const = 0;
    virtual double GetLoadSafety() const = 0;
    virtual double GetGammaM() const = 0;
    // Restraint ratio × the given length.
    virtual double GetRestraintDistance(double length) const = 0;
    virtual double GetRestraintRatio() const = 0;
    // Minimum cross-section class, 1 to 3.
    virtual int GetMode() const = 0;
    virtual bool GetOption1() const = 0;
    virtual bool GetOption2() const = 0;
};
