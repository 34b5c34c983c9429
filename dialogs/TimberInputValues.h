#pragma once
// The values the timber standards' input pages take alike from a member's
// design input: the pages' exchange values carry the same names, the inputs
// the same getters.

// At opening: the buckling lengths and the reference length, as the input's
// coefficients times the member's length `length`.
template <class Fields, class Input>
void TakeTimberLengths(Fields& fields, const Input& in, double length)
{
    fields.m_dLkY = length * in.GetBucklingCoeffY();
    fields.m_dLkZ = length * in.GetBucklingCoeffZ();
    fields.m_dRefLength = length * in.GetRefLengthRatio();
}

// After a design: the ratios, coefficients and the transverse moment.
template <class Fields, class Input>
void TakeTimberInput(Fields& fields, const Input& in)
{
    fields.m_dAreaRatio1 = in.GetAreaRatio1();
    fields.m_dAreaRatio2 = in.GetAreaRatio2();
    fields.m_dBetaY = in.GetBucklingCoeffY();
    fields.m_dBetaZ = in.GetBucklingCoeffZ();
    fields.m_dMz = in.GetTransverseMoment();
    fields.m_dModulusRatio1 = in.GetSectionModulusRatio1();
    fields.m_dModulusRatio2 = in.GetSectionModulusRatio2();
    fields.m_dBetaL = in.GetRefLengthRatio();
}
