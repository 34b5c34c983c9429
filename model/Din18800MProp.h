/*
 * Stores the DIN 18800 design input of a member as plain fields with defaults, plus seven moment
 * coefficients for each of four moment cases. Getters return stored values, except the buckling
 * lengths, which scale a coefficient by the length the caller passes, and the moment coefficients,
 * which go through Coeff. Most setters write through Store or SetCoeff, which touch the stamp.
 * SetStamp and Assign carry values over without a new stamp.
 */
#pragma once
// DIN 18800 design input of one member for one load case or group. Every
// setter renews the stamp, also when the value does not change; the modified
// flag alone does not, so that it does not invalidate design results.

#include "model/IQDin18800MProp.h"

class CDin18800MProp : public virtual IQDin18800MProp
{
public:
    // Fills the moment coefficient defaults; every other field takes its initializer below.
    CDin18800MProp();
    CDin18800MProp(const CDin18800MProp&) = default;
    CDin18800MProp& operator=(const CDin18800MProp&) = default;
    virtual ~CDin18800MProp() = default;

    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    bool IsMomentCoeffAuto() const override { return m_momentCoeffAuto; }
    bool IsCurveByStandard() const override { return m_curveByStandard; }
    bool IsGammaMFromStandard() const override { return m_gammaMFromStandard; }
    bool IsModified() const override { return m_modified; }
    double GetGammaM() const override { return m_gammaM; }
    double GetCurveY() const override { return m_curveY; }
    double GetCurveZ() const override { return m_curveZ; }
    double GetTransverseMoment() const override { return m_transverseMoment; }
    double GetLoadPoint() const override { return m_loadPoint; }
    // Example: coefficient 0.5 with length 4.0 gives 2.0.
    double GetBucklingLengthY(double length) const override { return m_bucklingCoeffY * length; }
    double GetBucklingLengthZ(double length) const override { return m_bucklingCoeffZ * length; }
    double GetBucklingLengthLT(double length) const override { return m_bucklingCoeffLT * length; }
    double GetBucklingCoeffY() const override { return m_bucklingCoeffY; }
    double GetBucklingCoeffZ() const override { return m_bucklingCoeffZ; }
    double GetBucklingCoeffLT() const override { return m_bucklingCoeffLT; }
    double GetValueP() const override { return m_valueP; }
    double GetValueQ() const override { return m_valueQ; }
    bool GetOption1() const override { return m_option1; }
    bool IsHotRolled() const override { return m_hotRolled; }
    double GetValueR() const override { return m_valueR; }
    double GetRefLengthRatio() const override { return m_refLengthRatio; }
    double GetDeflectionLimit() const override { return m_deflectionLimit; }
    double GetLoadSafety() const override { return m_loadSafety; }
    bool IsSlsFromMember() const override { return m_slsFromMember; }
    bool IsBucklingFromMember() const override { return m_bucklingFromMember; }
    bool IsLoadPointFromMember() const override { return m_loadPointFromMember; }
    bool IsGammaMFromMember() const override { return m_gammaMFromMember; }
    // A case other than 0, 2, 3 or 5 reads 0 for every coefficient, since Coeff finds no record
    // for it.
    double GetMomentCoeff1(int c) const override { return Coeff(c, 1); }
    double GetMomentCoeff2(int c) const override { return Coeff(c, 2); }
    double GetMomentCoeff3(int c) const override { return Coeff(c, 3); }
    double GetMomentCoeff4(int c) const override { return Coeff(c, 4); }
    double GetMomentCoeff5(int c) const override { return Coeff(c, 5); }
    double GetMomentCoeff6(int c) const override { return Coeff(c, 6); }
    double GetMomentCoeff7(int c) const override { return Coeff(c, 7); }

    void SetLoadSafety(double v) { Store(m_loadSafety, v); }
    // Stores the switch only; the coefficients themselves keep their values.
    void SetMomentCoeffAuto(bool v) { Store(m_momentCoeffAuto, v); }
    void SetCurveByStandard(bool v) { Store(m_curveByStandard, v); }
    void SetGammaMFromStandard(bool v) { Store(m_gammaMFromStandard, v); }
    void SetGammaM(double v) { Store(m_gammaM, v); }
    void SetCurveY(double v) { Store(m_curveY, v); }
    void SetCurveZ(double v) { Store(m_curveZ, v); }
    void SetTransverseMoment(double v) { Store(m_transverseMoment, v); }
    void SetLoadPoint(double v) { Store(m_loadPoint, v); }
    void SetBucklingCoeffY(double v) { Store(m_bucklingCoeffY, v); }
    void SetBucklingCoeffZ(double v) { Store(m_bucklingCoeffZ, v); }
    void SetBucklingCoeffLT(double v) { Store(m_bucklingCoeffLT, v); }
    void SetRefLengthRatio(double v) { Store(m_refLengthRatio, v); }
    void SetDeflectionLimit(double v) { Store(m_deflectionLimit, v); }
    void SetValueP(double v) { Store(m_valueP, v); }
    void SetValueQ(double v) { Store(m_valueQ, v); }
    void SetOption1(bool v) { Store(m_option1, v); }
    void SetHotRolled(bool v) { Store(m_hotRolled, v); }
    void SetValueR(double v) { Store(m_valueR, v); }
    void SetSlsFromMember(bool v) { Store(m_slsFromMember, v); }
    // SetFromMemberFlags calls these setters too, so it touches the stamp for each true argument.
    void SetBucklingFromMember(bool v) { Store(m_bucklingFromMember, v); }
    void SetLoadPointFromMember(bool v) { Store(m_loadPointFromMember, v); }
    void SetGammaMFromMember(bool v) { Store(m_gammaMFromMember, v); }
    // Moment case 0, 2, 3 or 5: store and renew the stamp; any other case
    // does nothing.
    void SetMomentCoeff1(int c, double v) { SetCoeff(c, 1, v); }
    void SetMomentCoeff2(int c, double v) { SetCoeff(c, 2, v); }
    void SetMomentCoeff3(int c, double v) { SetCoeff(c, 3, v); }
    void SetMomentCoeff4(int c, double v) { SetCoeff(c, 4, v); }
    void SetMomentCoeff5(int c, double v) { SetCoeff(c, 5, v); }
    void SetMomentCoeff6(int c, double v) { SetCoeff(c, 6, v); }
    void SetMomentCoeff7(int c, double v) { SetCoeff(c, 7, v); }

    // Sets the from-member switch of each true argument; a false argument
    // leaves its switch as it is.
    void SetFromMemberFlags(bool buckling, bool serviceability, bool loadPoint, bool gammaM);
    // Stores the flag without renewing the stamp.
    void SetModified(bool modified) { m_modified = modified; }
    // Takes the other stamp's value through Assign instead of renewing it.
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Copies every value of the other input, the modified flag included and
    // the stamp excluded.
    void Assign(const IQDin18800MProp& other);

private:
    // Four records for the moment cases 2, 5, 0 and 3, with seven coefficients each; the SlotOf
    // table has kCoeffs + 1 entries so that n from 1 can index it directly.
    static constexpr int kRecords = 4;
    static constexpr int kCoeffs = 7;

    // T is deduced from both arguments, so each setter passes exactly the field's type: bool for
    // the switches, double for the values.
    template <typename T>
    void Store(T& field, T v)
    {
        field = v;
        m_stamp.Touch();
    }
    // Record of a moment case, -1 for a case without one.
    static int RecordOf(int momentCase);
    // Position of coefficient n (1 to 7) within a record.
    static int SlotOf(int n);
    double Coeff(int momentCase, int n) const;
    void SetCoeff(int momentCase, int n, double v);

    // Touched by Store and by SetCoeff for a case with a record; SetModified and Assign leave it
    // as it is, and SetStamp replaces its value.
    CVTimeStamp m_stamp;
    double m_loadSafety = 1.4;
    bool m_momentCoeffAuto = true;
    bool m_curveByStandard = true;
    bool m_gammaMFromStandard = true;
    bool m_modified = false;
    // The defaults for gammaM (1.1) and load safety (1.4) match those of the general design input.
    double m_gammaM = 1.1;
    double m_curveY = 0.0;
    double m_curveZ = 0.0;
    double m_transverseMoment = 0.0;
    double m_loadPoint = 0.0;
    double m_bucklingCoeffY = 1.0;
    double m_bucklingCoeffZ = 1.0;
    double m_bucklingCoeffLT = 1.0;
    double m_refLengthRatio = 1.0;
    double m_deflectionLimit = 300.0;
    double m_valueP = 1.0;
    double m_valueQ = 1.0;
    bool m_option1 = false;
    bool m_hotRolled = false;
    double m_valueR = 1.0;
    // All four from-member switches start true; SetFromMemberFlags can only turn them on, so
    // turning one off takes its own setter.
    bool m_slsFromMember = true;
    bool m_bucklingFromMember = true;
    bool m_loadPointFromMember = true;
    bool m_gammaMFromMember = true;
    // Records of the moment cases 2, 5, 0, 3; each holds the coefficients in
    // the order 3, 4, 1, 2, 6, 7, 5.
    double m_momentCoeffs[kRecords][kCoeffs] = {};
};
