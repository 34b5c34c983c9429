#pragma once
// ÖNORM B 4100-2 design input of one member for one load case or group.
// Every value setter and every from-member flag setter renews the stamp, also
// when the value does not change; the standard-values and modified flags are
// bookkeeping only and leave the stamp alone.

#include "model/IQOENB4100MProp.h"
#include "model/VTimeStamp.h"

class COENB4100MProp : public virtual IQOENB4100MProp
{
public:
    COENB4100MProp() = default;
    COENB4100MProp(const COENB4100MProp&) = default;
    COENB4100MProp& operator=(const COENB4100MProp&) = default;
    virtual ~COENB4100MProp() = default;

    bool IsStandardValues() const override { return m_standardValues; }
    bool IsModified() const override { return m_modified; }
    double GetRestraintDistance() const override { return m_restraintDistance; }
    double GetBucklingCoeffZ() const override { return m_bucklingCoeffZ; }
    double GetBucklingCoeffY() const override { return m_bucklingCoeffY; }
    double GetSectionModulusRatio2() const override { return m_sectionModulusRatio2; }
    double GetSectionModulusRatio1() const override { return m_sectionModulusRatio1; }
    double GetAreaRatio1() const override { return m_areaRatio1; }
    double GetAreaRatio2() const override { return m_areaRatio2; }
    double GetTransverseMoment() const override { return m_transverseMoment; }
    double GetRefLengthRatio() const override { return m_refLengthRatio; }
    double GetDeflectionLimit() const override { return m_deflectionLimit; }
    double GetLoadSafety() const override { return m_loadSafety; }
    bool IsSlsFromMember() const override { return m_slsFromMember; }
    bool IsBucklingFromMember() const override { return m_bucklingFromMember; }
    bool IsRestraintFromMember() const override { return m_restraintFromMember; }

    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

    void SetRestraintDistance(double v) { Store(m_restraintDistance, v); }
    void SetBucklingCoeffZ(double v) { Store(m_bucklingCoeffZ, v); }
    void SetBucklingCoeffY(double v) { Store(m_bucklingCoeffY, v); }
    void SetSectionModulusRatio2(double v) { Store(m_sectionModulusRatio2, v); }
    void SetSectionModulusRatio1(double v) { Store(m_sectionModulusRatio1, v); }
    void SetAreaRatio1(double v) { Store(m_areaRatio1, v); }
    void SetAreaRatio2(double v) { Store(m_areaRatio2, v); }
    void SetTransverseMoment(double v) { Store(m_transverseMoment, v); }
    void SetRefLengthRatio(double v) { Store(m_refLengthRatio, v); }
    void SetDeflectionLimit(double v) { Store(m_deflectionLimit, v); }
    void SetLoadSafety(double v) { Store(m_loadSafety, v); }
    void SetSlsFromMember(bool v) { Store(m_slsFromMember, v); }
    void SetBucklingFromMember(bool v) { Store(m_bucklingFromMember, v); }
    void SetRestraintFromMember(bool v) { Store(m_restraintFromMember, v); }
    // Store the flag without renewing the stamp.
    void SetStandardValues(bool v) { m_standardValues = v; }
    void SetModified(bool v) { m_modified = v; }

    // Switches on the from-member flag of each true argument (serviceability
    // first, then buckling, then restraint); it never switches one off.
    void SetFromMemberFlags(bool buckling, bool sls, bool restraint);

private:
    template <typename T>
    void Store(T& field, T v)
    {
        field = v;
        m_stamp.Touch();
    }

    CVTimeStamp m_stamp;
    double m_restraintDistance = 1.0;
    double m_bucklingCoeffZ = 1.0;
    double m_bucklingCoeffY = 1.0;
    double m_sectionModulusRatio2 = 1.0;
    double m_sectionModulusRatio1 = 1.0;
    double m_areaRatio1 = 1.0;
    double m_areaRatio2 = 1.0;
    double m_transverseMoment = 0.0;
    double m_refLengthRatio = 1.0;
    double m_deflectionLimit = 300.0;
    double m_loadSafety = 1.0;
    bool m_standardValues = true;
    bool m_modified = true;
    bool m_slsFromMember = true;
    bool m_bucklingFromMember = true;
    bool m_restraintFromMember = true;
};
