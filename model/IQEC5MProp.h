#pragma once
// The Eurocode 5 (EN 1995-1-1) timber design input of one member in one load
// case, load-case group or superposition group, read-only. Lengths in m,
// moments in kNm, strengths in kN/m².

class IQEC5MProp
{
public:
    virtual ~IQEC5MProp() = default;

    // The net-section ratios and the transverse moment still hold their
    // standard values.
    virtual bool IsStandardValues() const = 0;
    // The input must be completed again.
    virtual bool IsModified() const = 0;
    // Distance of the lateral restraints: restraint ratio × the given length.
    virtual double GetRestraintDistance(double length) const = 0;
    virtual double GetRestraintRatio() const = 0;
    virtual double GetBucklingCoeffZ() const = 0;
    virtual double GetBucklingCoeffY() const = 0;
    // Net/gross ratios of the net-section check: W_z, W_y, the area in
    // compression and the area in tension.
    virtual double GetSectionModulusRatio2() const = 0;
    virtual double GetSectionModulusRatio1() const = 0;
    virtual double GetAreaRatio1() const = 0;
    virtual double GetAreaRatio2() const = 0;
    // M_z about the weak axis (kNm), constant along the member.
    virtual double GetTransverseMoment() const = 0;
    // Serviceability reference length as a ratio of the member length.
    virtual double GetRefLengthRatio() const = 0;
    // Divisors n of the deflection limits l/n: instantaneous, final without
    // permanent actions, net final.
    virtual double GetDeflectionLimitInst() const = 0;
    virtual double GetDeflectionLimitFinNoG() const = 0;
    virtual double GetDeflectionLimitFin() const = 0;
    // Camber w_c (m), subtracted from the net final deflection.
    virtual double GetCamber() const = 0;
    virtual double GetGammaM() const = 0;
    virtual double GetKm() const = 0;
    // Size factors k_h from the section height and width.
    virtual double GetKhY() const = 0;
    virtual double GetKhZ() const = 0;
    virtual double GetBetaC() const = 0;
    virtual double GetKcr() const = 0;
    // k_def of solid timber and glulam for service class 1, 2 or 3; 0.6 for
    // any other class.
    virtual double GetKdef(int serviceClass) const = 0;
    // Characteristic shear strength f_v,k used by the design (kN/m²).
    virtual double GetShearStrength() const = 0;
    // Which values follow the member's general design data.
    virtual bool IsSlsFromMember() const = 0;
    virtual bool IsBucklingFromMember() const = 0;
    virtual bool IsRestraintFromMember() const = 0;
};
