/*
 * Read-only interface to that input: every method is a const pure virtual getter, so
 * implementations supply the values and callers can only read them. The flags come as bools; the
 * factors, lengths and coefficients come as doubles.
 */
#pragma once
// The DIN 18800 / ÖNORM B 4300 steel design input of one member in one load
// case, load-case group or superposition group.

#include "model/VTimeStamp.h"

class IQDin18800MProp
{
public:
    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~IQDin18800MProp() = default;

    // Returned by const reference, so callers read the stamp in place and cannot change it through
    // this interface.
    virtual const CVTimeStamp& GetStamp() const = 0;
    virtual bool IsMomentCoeffAuto() const = 0;
    virtual bool IsCurveByStandard() const = 0;
    virtual bool IsGammaMFromStandard() const = 0;
    virtual bool IsModified() const = 0;
    virtual double GetGammaM() const = 0;
    virtual double GetCurveY() const = 0;
    virtual double GetCurveZ() const = 0;
    virtual double GetTransverseMoment() const = 0;
    virtual double GetLoadPoint() const = 0;
    // Coefficient × the given length.
    virtual double GetBucklingLengthY(double length) const = 0;
    virtual double GetBucklingLengthZ(double length) const = 0;
    virtual double GetBucklingLengthLT(double length) const = 0;
    // This is the coefficient that GetBucklingLengthY multiplies: 0.7 with a length of 5 gives
    // 3.5.
    virtual double GetBucklingCoeffY() const = 0;
    virtual double GetBucklingCoeffZ() const = 0;
    virtual double GetBucklingCoeffLT() const = 0;
    virtual double GetValueP() const = 0;
    virtual double GetValueQ() const = 0;
    virtual bool GetOption1() const = 0;
    virtual bool IsHotRolled() const = 0;
    virtual double GetValueR() const = 0;
    virtual double GetRefLengthRatio() const = 0;
    virtual double GetDeflectionLimit() const = 0;
    virtual double GetLoadSafety() const = 0;
    virtual bool IsSlsFromMember() const = 0;
    virtual bool IsBucklingFromMember() const = 0;
    virtual bool IsLoadPointFromMember() const = 0;
    virtual bool IsGammaMFromMember() const = 0;
    // Coefficients of moment case 0 to 5; cases 1, 4 and indices above 5
    // have none and read 0.
    virtual double GetMomentCoeff1(int momentCase) const = 0;
    // The rule above covers GetMomentCoeff1: case 4 and case 7 both read 0, so an index above 5
    // gives no error.
    virtual double GetMomentCoeff2(int momentCase) const = 0;
    virtual double GetMomentCoeff3(int momentCase) const = 0;
    virtual double GetMomentCoeff4(int momentCase) const = 0;
    virtual double GetMomentCoeff5(int momentCase) const = 0;
    virtual double GetMomentCoeff6(int momentCase) const = 0;
    virtual double GetMomentCoeff7(int momentCase) const = 0;
};
