/*
 * Implements the Eurocode 3 input interface as plain fields plus four blocks of eight
 * coefficients, one block for each of situations 0, 2, 3 and 5. Scalar setters write through Store
 * and coefficient setters through SetCoeff, and both touch m_stamp. Per-situation getters go
 * through Coeff, which maps the situation to its block with BlockOf. Assign fills this object from
 * any implementation of the interface, while the defaulted copy operations copy between two
 * CEC3MProp objects.
 */
#pragma once
// Eurocode 3 design input of one member for one load case or group. Every
// value setter renews the stamp, also when the value does not change, so
// that design results computed before are recomputed; the modified flag and
// the stamp itself are stored without renewing it.
//
// The imperfection factors start at 0.34 (buckling curve b) and the
// rolled/hot-finished flags clear; with curve-by-standard set, as it is at
// construction, the completion replaces them before the first design.

#include "model/IQEC3MProp.h"

// Virtual inheritance keeps a single IQEC3MProp subobject when other classes derive from the same
// interface.
class CEC3MProp : public virtual IQEC3MProp
{
public:
    // Only the coefficient blocks need code; every other field takes its member initializer.
    CEC3MProp();
    // Member-wise copy, so unlike Assign a copy also takes the stamp through the stamp's own copy
    // operation.
    CEC3MProp(const CEC3MProp&) = default;
    CEC3MProp& operator=(const CEC3MProp&) = default;
    virtual ~CEC3MProp() = default;

    // Returns a reference, so the caller sees later renewals as long as this object lives.
    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    bool IsMomentCoeffAuto() const override { return m_momentCoeffAuto; }
    bool IsCurveByStandard() const override { return m_curveByStandard; }
    bool IsGammaMFromStandard() const override { return m_gammaMFromStandard; }
    bool IsModified() const override { return m_modified; }
    double GetGammaM() const override { return m_gammaM; }
    double GetAlphaY() const override { return m_alphaY; }
    double GetAlphaZ() const override { return m_alphaZ; }
    double GetAlphaLT() const override { return m_alphaLT; }
    double GetTransverseMoment() const override { return m_transverseMoment; }
    double GetPsiZ() const override { return m_psiZ; }
    double GetMsZ() const override { return m_msZ; }
    bool IsMzDistributedLoad() const override { return m_mzDistributedLoad; }
    bool IsMzConcentratedLoad() const override { return m_mzConcentratedLoad; }
    double GetLoadPoint() const override { return m_loadPoint; }
    // The buckling length is the coefficient times the length the caller passes; for example a
    // coefficient of 0.7 and a length of 5.0 give 3.5.
    double GetBucklingLengthY(double length) const override { return m_bucklingCoeffY * length; }
    double GetBucklingLengthZ(double length) const override { return m_bucklingCoeffZ * length; }
    double GetBucklingLengthLT(double length) const override { return m_bucklingCoeffLT * length; }
    double GetBucklingCoeffY() const override { return m_bucklingCoeffY; }
    double GetBucklingCoeffZ() const override { return m_bucklingCoeffZ; }
    double GetBucklingCoeffLT() const override { return m_bucklingCoeffLT; }
    double GetAuxFactorY() const override { return m_auxFactorY; }
    double GetAuxFactorZ() const override { return m_auxFactorZ; }
    bool IsRolled() const override { return m_rolled; }
    bool IsHotFinished() const override { return m_hotFinished; }
    double GetAreaRatio() const override { return m_areaRatio; }
    double GetRefLengthRatio() const override { return m_refLengthRatio; }
    double GetDeflectionLimit() const override { return m_deflectionLimit; }
    double GetCamber() const override { return m_camber; }
    int GetMinSectionClass() const override { return m_minSectionClass; }
    bool IsSectionClassExact() const override { return m_sectionClassExact; }
    bool IsLTTorsionallyRestrained() const override { return m_ltTorsionallyRestrained; }
    bool IsSlsFromMember() const override { return m_slsFromMember; }
    bool IsBucklingFromMember() const override { return m_bucklingFromMember; }
    bool IsLoadPointFromMember() const override { return m_loadPointFromMember; }
    bool IsGammaMFromMember() const override { return m_gammaMFromMember; }
    // Every per-situation getter reads through Coeff, so situations other than 0, 2, 3 and 5 give
    // 0.0.
    double GetPsi(int s) const override { return Coeff(s, kPsi); }
    double GetMcr(int s) const override { return Coeff(s, kMcr); }
    double GetCmy(int s) const override { return Coeff(s, kCmy); }
    double GetCmz(int s) const override { return Coeff(s, kCmz); }
    double GetCmLT(int s) const override { return Coeff(s, kCmLT); }
    double GetC1(int s) const override { return Coeff(s, kC1); }
    double GetC2(int s) const override { return Coeff(s, kC2); }
    double GetC3(int s) const override { return Coeff(s, kC3); }

    // Store assigns and renews the stamp without comparing with the old value.
    void SetCamber(double v) { Store(m_camber, v); }
    void SetMinSectionClass(int v) { Store(m_minSectionClass, v); }
    void SetSectionClassExact(bool v) { Store(m_sectionClassExact, v); }
    void SetLTTorsionallyRestrained(bool v) { Store(m_ltTorsionallyRestrained, v); }
    void SetMomentCoeffAuto(bool v) { Store(m_momentCoeffAuto, v); }
    void SetCurveByStandard(bool v) { Store(m_curveByStandard, v); }
    void SetGammaMFromStandard(bool v) { Store(m_gammaMFromStandard, v); }
    void SetGammaM(double v) { Store(m_gammaM, v); }
    void SetAlphaY(double v) { Store(m_alphaY, v); }
    void SetAlphaZ(double v) { Store(m_alphaZ, v); }
    void SetAlphaLT(double v) { Store(m_alphaLT, v); }
    void SetTransverseMoment(double v) { Store(m_transverseMoment, v); }
    void SetPsiZ(double v) { Store(m_psiZ, v); }
    void SetMsZ(double v) { Store(m_msZ, v); }
    void SetMzDistributedLoad(bool v) { Store(m_mzDistributedLoad, v); }
    void SetMzConcentratedLoad(bool v) { Store(m_mzConcentratedLoad, v); }
    void SetLoadPoint(double v) { Store(m_loadPoint, v); }
    void SetBucklingCoeffY(double v) { Store(m_bucklingCoeffY, v); }
    void SetBucklingCoeffZ(double v) { Store(m_bucklingCoeffZ, v); }
    void SetBucklingCoeffLT(double v) { Store(m_bucklingCoeffLT, v); }
    void SetRefLengthRatio(double v) { Store(m_refLengthRatio, v); }
    void SetDeflectionLimit(double v) { Store(m_deflectionLimit, v); }
    void SetAuxFactorY(double v) { Store(m_auxFactorY, v); }
    void SetAuxFactorZ(double v) { Store(m_auxFactorZ, v); }
    void SetRolled(bool v) { Store(m_rolled, v); }
    void SetHotFinished(bool v) { Store(m_hotFinished, v); }
    void SetAreaRatio(double v) { Store(m_areaRatio, v); }
    // These switches also go through Store, which is how SetFromMemberFlags renews the stamp for
    // each switch it sets.
    void SetSlsFromMember(bool v) { Store(m_slsFromMember, v); }
    void SetBucklingFromMember(bool v) { Store(m_bucklingFromMember, v); }
    void SetLoadPointFromMember(bool v) { Store(m_loadPointFromMember, v); }
    void SetGammaMFromMember(bool v) { Store(m_gammaMFromMember, v); }
    // Situation 0, 2, 3 or 5: store and renew the stamp; any other situation
    // changes nothing.
    void SetC1(int s, double v) { SetCoeff(s, kC1, v); }
    void SetC2(int s, double v) { SetCoeff(s, kC2, v); }
    void SetC3(int s, double v) { SetCoeff(s, kC3, v); }
    void SetPsi(int s, double v) { SetCoeff(s, kPsi, v); }
    void SetMcr(int s, double v) { SetCoeff(s, kMcr, v); }
    void SetCmy(int s, double v) { SetCoeff(s, kCmy, v); }
    void SetCmz(int s, double v) { SetCoeff(s, kCmz, v); }
    void SetCmLT(int s, double v) { SetCoeff(s, kCmLT, v); }

    // Sets the from-member switch of each true argument; a false argument
    // leaves its switch as it is.
    void SetFromMemberFlags(bool buckling, bool sls, bool loadPoint, bool gammaM);
    // Stores the flag without renewing the stamp.
    void SetModified(bool modified) { m_modified = modified; }
    // Takes the given stamp's value instead of renewing it; combined with Assign, this makes one
    // input carry both the values and the stamp of another.
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Copies every value of the other input (flags, scalars and all four
    // coefficient blocks); the stamp stays as it is.
    void Assign(const IQEC3MProp& other);

private:
    // Coefficient positions within the block of one load situation.
    enum Coefficient
    {
        // The enumerator values are the second index into m_coeffs; kCoeffCount sizes each block
        // and must stay last.
        kC1,
        kC2,
        kC3,
        kPsi,
        kMcr,
        kCmy,
        kCmz,
        kCmLT,
        kCoeffCount
    };
    // Must match the number of entries in the situation table, which BlockOf and Assign index from
    // 0 up to kBlocks.
    static constexpr int kBlocks = 4;

    // T is deduced from both arguments, so the value must have the field's exact type; an int
    // passed for a double field would not compile.
    template <typename T>
    void Store(T& field, T v)
    {
        field = v;
        m_stamp.Touch();
    }
    // Block of a situation (blocks are kept in the order 2, 5, 0, 3), -1 for
    // a situation without one.
    static int BlockOf(int situation);
    // Both helpers use BlockOf first and touch m_coeffs only for a known situation.
    double Coeff(int situation, Coefficient c) const;
    void SetCoeff(int situation, Coefficient c, double v);

    // Renewed by Store and SetCoeff only; Assign, SetModified and the constructor leave it as it
    // is.
    CVTimeStamp m_stamp;
    double m_camber = 0.0;
    int m_minSectionClass = 1;
    bool m_sectionClassExact = false;
    bool m_ltTorsionallyRestrained = false;
    // Automatic moment coefficients, curve by standard and partial factor by standard all start
    // on.
    bool m_momentCoeffAuto = true;
    bool m_curveByStandard = true;
    bool m_gammaMFromStandard = true;
    bool m_modified = false;
    double m_gammaM = 1.0;
    double m_alphaY = 0.34;
    double m_alphaZ = 0.34;
    double m_alphaLT = 0.34;
    double m_transverseMoment = 0.0;
    double m_psiZ = 0.0;
    double m_msZ = 0.0;
    bool m_mzDistributedLoad = false;
    bool m_mzConcentratedLoad = false;
    double m_loadPoint = 0.0;
    double m_bucklingCoeffY = 1.0;
    double m_bucklingCoeffZ = 1.0;
    double m_bucklingCoeffLT = 1.0;
    double m_refLengthRatio = 1.0;
    double m_deflectionLimit = 300.0;
    double m_auxFactorY = 1.0;
    double m_auxFactorZ = 1.0;
    bool m_rolled = false;
    bool m_hotFinished = false;
    double m_areaRatio = 1.0;
    // Three of the four from-member switches start set; the partial-factor switch starts clear.
    bool m_slsFromMember = true;
    bool m_bucklingFromMember = true;
    bool m_loadPointFromMember = true;
    bool m_gammaMFromMember = false;
    // Indexed [block][Coefficient]; filled by the constructor, since it has no initializer.
    double m_coeffs[kBlocks][kCoeffCount];
};
