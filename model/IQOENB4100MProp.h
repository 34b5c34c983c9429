#pragma once
// The ÖNORM B 4100-2 timber design input of one member in one load case,
// load-case group or superposition group, read-only. Lengths in m, moments
// in kNm.

class IQOENB4100MProp
{
public:
    virtual ~IQOENB4100MProp() = default;

    // None of the ratios, the transverse moment or the load safety has been
    // edited.
    virtual bool IsStandardValues() const = 0;
    // Set by the owner whenever the owner's own data change.
    virtual bool IsModified() const = 0;
    // Distance of the lateral restraints (m), the length of the
    // lateral-torsional buckling check.
    virtual double GetRestraintDistance() const = 0;
    // Buckling length = coefficient × member length.
    virtual double GetBucklingCoeffZ() const = 0;
    virtual double GetBucklingCoeffY() const = 0;
    // Net/gross ratios at the member ends: section modulus about z and about
    // y, area in compression and area in tension. Below 1.0 the end section
    // counts as weakened.
    virtual double GetSectionModulusRatio2() const = 0;
    virtual double GetSectionModulusRatio1() const = 0;
    virtual double GetAreaRatio1() const = 0;
    virtual double GetAreaRatio2() const = 0;
    // M_z about the weak axis (kNm), constant along the member.
    virtual double GetTransverseMoment() const = 0;
    // Reference length of the deflection check as a ratio of the member
    // length, and the denominator n of L_ref / n.
    virtual double GetRefLengthRatio() const = 0;
    virtual double GetDeflectionLimit() const = 0;
    // The computed deflection is divided by it.
    virtual double GetLoadSafety() const = 0;
    // Which values follow the member's general design data.
    virtual bool IsSlsFromMember() const = 0;
    virtual bool IsBucklingFromMember() const = 0;
    virtual bool IsRestraintFromMember() const = 0;
};
