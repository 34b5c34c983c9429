#pragma once
// Raised by the numerical routines where they meet a problem they cannot
// solve: a divisor that vanishes (a zero leading coefficient of a differential
// equation, a zero axial stiffness at an expansion point, a singular relation
// matrix), an order outside what a closed form covers, a factorial that does
// not fit, an iteration that does not converge. Rather than letting infinity
// or NaN flow into stiffness matrices and load vectors, the routine stops.
//
// It is a CMatExc with the code INVALID_SIZE, so every calculation that turns
// a caught CMatExc into its status handles it without knowing this class; a
// catcher that wants the reason can catch CNumericsExc first and read it.

#include "numerics/Matrix.h"

#include <string>

class CNumericsExc : public CMatExc
{
public:
    explicit CNumericsExc(std::string reason)
        : CMatExc(CMatExc::INVALID_SIZE), m_strReason(std::move(reason))
    {
    }

    // Which quantity vanished or which limit was passed, in plain words.
    const std::string& GetReason() const { return m_strReason; }

private:
    std::string m_strReason;
};
