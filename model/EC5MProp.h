#pragma once
// Eurocode 5 design input of one member for one load case or group: values
// the user edits and values the completion derives from the member, its
// section and material. Every setter renews the stamp, also when the value
// does not change, except those of the standard-values and modified flags,
// which are bookkeeping only. The partial factor starts at 1.3, the value the
// completion gives every timber but glulam.

#include "model/IQEC5MProp.h"
#include "model/VTimeStamp.h"

class CEC5MProp : public virtual IQEC5MProp
{
public:
    CEC5MProp() = default;
    CEC5MProp(const CEC5MProp&) = default;
    CEC5MProp& operator=(const CEC5MProp&) = default;
    virtual ~CEC5MProp() = default;

    bool IsStandardValues() const override { return m_standardValues; }
    bool IsModified() const override { return m_modified; }
    double GetRestraintDistance(double length) const override { return m_restraintRatio * length; }
    double GetRestraintRatio() const override { return m_restraintRatio; }
    double GetBucklingCoeffZ() const override { return m_bucklingCoeffZ; }
    double GetBucklingCoeffY() const override { return m_bucklingCoeffY; }
    double GetSectionModulusRatio2() const override { return m_sectionModulusRatio2; }
    double GetSectionModulusRatio1() const override { return m_sectionModulusRatio1; }
    double GetAreaRatio1() const override { return m_areaRatio1; }
    double GetAreaRatio2() const override { return m_areaRatio2; }
    double GetTransverseMoment() const override { return m_transverseMoment; }
    double GetRefLengthRatio() const override { return m_refLengthRatio; }
    double GetDeflectionLimitInst() const override { return m_deflectionLimitInst; }
    double GetDeflectionLimitFinNoG() const override { return m_deflectionLimitFinNoG; }
    double GetDeflectionLimitFin() const override { return m_deflectionLimitFin; }
    double GetCamber() const override { return m_camber; }
    double GetGammaM() const override { return m_gammaM; }
    double GetKm() const override { return m_km; }
    double GetKhY() const override { return m_khY; }
    double GetKhZ() const override { return m_khZ; }
    double GetBetaC() const override { return m_betaC; }
    double GetKcr() const override { return m_kcr; }
    double GetKdef(int serviceClass) const override;
    double GetShearStrength() const override { return m_shearStrength; }
    bool IsSlsFromMember() const override { return m_slsFromMember; }
    bool IsBucklingFromMember() const override { return m_bucklingFromMember; }
    bool IsRestraintFromMember() const override { return m_restraintFromMember; }

    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

    void SetRestraintRatio(double v) { Store(m_restraintRatio, v); }
    void SetBucklingCoeffZ(double v) { Store(m_bucklingCoeffZ, v); }
    void SetBucklingCoeffY(double v) { Store(m_bucklingCoeffY, v); }
    void SetSectionModulusRatio2(double v) { Store(m_sectionModulusRatio2, v); }
    void SetSectionModulusRatio1(double v) { Store(m_sectionModulusRatio1, v); }
    void SetAreaRatio1(double v) { Store(m_areaRatio1, v); }
    void SetAreaRatio2(double v) { Store(m_areaRatio2, v); }
    void SetTransverseMoment(double v) { Store(m_transverseMoment, v); }
    void SetRefLengthRatio(double v) { Store(m_refLengthRatio, v); }
    void SetDeflectionLimitInst(double v) { Store(m_deflectionLimitInst, v); }
    void SetDeflectionLimitFinNoG(double v) { Store(m_deflectionLimitFinNoG, v); }
    void SetDeflectionLimitFin(double v) { Store(m_deflectionLimitFin, v); }
    void SetCamber(double v) { Store(m_camber, v); }
    void SetGammaM(double v) { Store(m_gammaM, v); }
    void SetKm(double v) { Store(m_km, v); }
    void SetKhY(double v) { Store(m_khY, v); }
    void SetKhZ(double v) { Store(m_khZ, v); }
    void SetBetaC(double v) { Store(m_betaC, v); }
    void SetKcr(double v) { Store(m_kcr, v); }
    void SetShearStrength(double v) { Store(m_shearStrength, v); }
    void SetSlsFromMember(bool v) { Store(m_slsFromMember, v); }
    void SetBucklingFromMember(bool v) { Store(m_bucklingFromMember, v); }
    void SetRestraintFromMember(bool v) { Store(m_restraintFromMember, v); }
    // Store the flag without renewing the stamp.
    void SetStandardValues(bool v) { m_standardValues = v; }
    void SetModified(bool v) { m_modified = v; }

    // Sets the from-member switch of each true argument (serviceability
    // first, then buckling, then restraint); a false argument leaves its
    // switch as it is.
    void SetFromMemberFlags(bool buckling, bool sls, bool restraint);
    // Copies every value the other input reports, except the shear strength;
    // the stamp stays as it is.
    void Assign(const IQEC5MProp& other);

private:
    template <typename T>
    void Store(T& field, T v)
    {
        field = v;
        m_stamp.Touch();
    }

    CVTimeStamp m_stamp;
    double m_restraintRatio = 1.0;
    double m_bucklingCoeffZ = 1.0;
    double m_bucklingCoeffY = 1.0;
    double m_sectionModulusRatio2 = 1.0;
    double m_sectionModulusRatio1 = 1.0;
    double m_areaRatio1 = 1.0;
    double m_areaRatio2 = 1.0;
    double m_transverseMoment = 0.0;
    double m_refLengthRatio = 1.0;
    double m_deflectionLimitInst = 300.0;
    double m_deflectionLimitFinNoG = 200.0;
    double m_deflectionLimitFin = 250.0;
    double m_camber = 0.0;
    double m_gammaM = 1.3;
    double m_km = 0.0;
    double m_khY = 0.0;
    double m_khZ = 0.0;
    double m_betaC = 0.0;
    double m_kcr = 0.0;
    double m_shearStrength = 0.0;
    bool m_standardValues = true;
    bool m_modified = true;
    bool m_slsFromMember = true;
    bool m_bucklingFromMember = true;
    bool m_restraintFromMember = true;
};
