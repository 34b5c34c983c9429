#pragma once
// The options of the response-spectrum earthquake calculation, with the
// design spectrum of EN 1998-1.

#include "numerics/Matrix.h"
#include "platform/core/String.h"

class IQEQOptions
{
public:
    virtual ~IQEQOptions() = default;

    // Design spectrum Sd at period T [s], horizontal or vertical; a negative
    // period raises the invalid-argument exception.
    virtual double GetSpectrumValue(double period, bool vertical) const = 0;
    virtual bool GetEQFlag() const = 0;
    // Viscous damping xi [%].
    virtual double GetDamping() const = 0;
    virtual CString GetImportanceClass() const = 0;
    virtual CString GetGroundType() const = 0;
    virtual double GetBehaviourFactorH() const = 0;
    virtual double GetBehaviourFactorV() const = 0;
    // Design ground acceleration ag.
    virtual double GetAg() const = 0;
    virtual CString GetSpectrumType() const = 0;
    virtual bool GetCombineHV() const = 0;
    virtual CString GetCountry() const = 0;
    virtual CString GetRegion() const = 0;
    virtual CString GetPlace() const = 0;
    // 8 x 1: S, TB, TC, TD of the horizontal, then of the vertical spectrum.
    virtual const CMatrix<double>& GetSpectrumParams() const = 0;
};
