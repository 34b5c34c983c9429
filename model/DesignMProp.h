/*
 * Holds the member's general design input as plain fields with defaults, read through the
 * interface getters. Buckling lengths and the restraint distance are not stored; they are computed
 * from a ratio and the member length the caller passes. Setters go through Store, which writes the
 * field and touches the stamp, while SetStamp and Assign bypass it. A full copy of another input,
 * stamp included, is therefore Assign followed by SetStamp with the other's stamp.
 */
#pragma once
// The member's general design input. Every setter renews the stamp, also
// when the value does not change, so that design results computed before
// are recomputed.

#include "model/IQDesignMProp.h"

class CDesignMProp : public virtual IQDesignMProp
{
public:
    CDesignMProp() = default;
    CDesignMProp(const CDesignMProp&) = default;
    CDesignMProp& operator=(const CDesignMProp&) = default;
    virtual ~CDesignMProp() = default;

    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    double GetLoadPoint() const override { return m_loadPoint; }
    // Example: coefficient 0.7 with length 6.0 gives 4.2; the default 1.0 gives the length itself.
    double GetBucklingLengthY(double length) const override { return m_bucklingCoeffY * length; }
    double GetBucklingLengthZ(double length) const override { return m_bucklingCoeffZ * length; }
    double GetBucklingLengthLT(double length) const override { return m_bucklingCoeffLT * length; }
    double GetBucklingCoeffY() const override { return m_bucklingCoeffY; }
    double GetBucklingCoeffZ() const override { return m_bucklingCoeffZ; }
    double GetBucklingCoeffLT() const override { return m_bucklingCoeffLT; }
    double GetSlsRefLengthRatio() const override { return m_slsRefLengthRatio; }
    double GetDeflectionLimit1() const override { return m_deflectionLimit1; }
    double GetDeflectionLimit2() const override { return m_deflectionLimit2; }
    double GetDeflectionLimit3() const override { return m_deflectionLimit3; }
    double GetLoadSafety() const override { return m_loadSafety; }
    double GetGammaM() const override { return m_gammaM; }
    double GetRestraintDistance(double length) const override { return m_restraintRatio * length; }
    double GetRestraintRatio() const override { return m_restraintRatio; }
    int GetMode() const override { return m_mode; }
    bool GetOption1() const override { return m_option1; }
    bool GetOption2() const override { return m_option2; }

    void SetLoadSafety(double v) { Store(m_loadSafety, v); }
    void SetGammaM(double v) { Store(m_gammaM, v); }
    void SetLoadPoint(double v) { Store(m_loadPoint, v); }
    void SetBucklingCoeffY(double v) { Store(m_bucklingCoeffY, v); }
    void SetBucklingCoeffZ(double v) { Store(m_bucklingCoeffZ, v); }
    void SetBucklingCoeffLT(double v) { Store(m_bucklingCoeffLT, v); }
    void SetSlsRefLengthRatio(double v) { Store(m_slsRefLengthRatio, v); }
    void SetDeflectionLimit1(double v) { Store(m_deflectionLimit1, v); }
    void SetDeflectionLimit2(double v) { Store(m_deflectionLimit2, v); }
    void SetDeflectionLimit3(double v) { Store(m_deflectionLimit3, v); }
    void SetRestraintRatio(double v) { Store(m_restraintRatio, v); }
    void SetMode(int v) { Store(m_mode, v); }
    void SetOption1(bool v) { Store(m_option1, v); }
    void SetOption2(bool v) { Store(m_option2, v); }

    // Uses Assign on the stamp rather than Touch, so the stamp takes the given value instead of a
    // new one.
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Copies every value of the other input; the stamp stays as it is.
    void Assign(const IQDesignMProp& other);

private:
    // T is deduced from both the field and the value, so each setter must pass exactly the field's
    // type: SetMode passes int, the option setters bool.
    template <typename T>
    void Store(T& field, T v)
    {
        field = v;
        m_stamp.Touch();
    }

    // Copied along with every value by the defaulted copy constructor and assignment, unlike
    // Assign.
    CVTimeStamp m_stamp;
    double m_loadSafety = 1.4;
    double m_gammaM = 1.1;
    double m_loadPoint = 0.0;
    double m_bucklingCoeffY = 1.0;
    double m_bucklingCoeffZ = 1.0;
    double m_bucklingCoeffLT = 1.0;
    double m_slsRefLengthRatio = 1.0;
    double m_deflectionLimit1 = 300.0;
    double m_deflectionLimit2 = 200.0;
    double m_deflectionLimit3 = 250.0;
    double m_restraintRatio = 1.0;
    int m_mode = 1;
    bool m_option1 = false;
    bool m_option2 = false;
};
