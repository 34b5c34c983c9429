#pragma once
// One profile of the structure: a table profile from the database or a
// user-defined or interpolated section. Members refer to it and keep a use
// count on it; the structure removes it only while it is unused.
//
// Every setter that changes a value the analysis or the design reads
// notifies the owning structure, so that results computed with the old value
// are never taken as current. The ID and the two names are plain stores.

#include "model/IQCrossSection.h"
#include "model/IQSystem.h"

class CCrossSection : public IQCrossSection
{
public:
    // Index of an optional value, in the order the values are held.
    enum Optional
    {
        OPT_AVZ, OPT_IZ, OPT_IT, OPT_IW, OPT_WPLY, OPT_WPLZ, OPT_HRED, OPT_H,
        OPT_B, OPT_R, OPT_TW, OPT_TF, OPT_YS, OPT_ZS, OPT_IETA, OPT_IZETA,
        OPT_COUNT
    };

    // angle: 0, pi/2, pi or 3 pi/2 (other angles are treated like 0).
    CCrossSection(IQSystem* owner, int id, double a, double iy, const CString& profileClass,
                  const CString& profileName, int kind, double angle);
    CCrossSection(const CCrossSection&) = delete;
    CCrossSection& operator=(const CCrossSection&) = delete;
    virtual ~CCrossSection() = default;

    int GetID() const override { return m_id; }
    double GetA() const override { return m_a; }
    double GetIy() const override;
    const CString& GetProfileClass() const override { return m_profileClass; }
    const CString& GetProfileName() const override { return m_profileName; }
    int GetKind() const override { return m_kind; }
    double GetAngle() const override { return m_angle; }
    double GetARaw() const override { return m_a; }
    double GetIyRaw() const override { return m_iy; }
    double GetWy1() const override;
    double GetWy2() const override;
    double GetWz1() const override;
    double GetWz2() const override;
    double GetBucklingAlphaZ(bool coldFormed, bool welded) const override;
    double GetBucklingAlphaY(bool coldFormed, bool welded) const override;
    double GetAvz() const override { return Given(OPT_AVZ); }
    double GetIz() const override;
    double GetIT() const override { return Given(OPT_IT); }
    double GetIw() const override { return Given(OPT_IW); }
    double GetWplY() const override;
    double GetWplZ() const override;
    double GetHRed() const override { return Given(OPT_HRED); }
    double GetH() const override { return Given(OPT_H); }
    double GetB() const override { return Given(OPT_B); }
    double GetR() const override { return Given(OPT_R); }
    double GetTw() const override { return Given(OPT_TW); }
    double GetTf() const override { return Given(OPT_TF); }
    double GetYs() const override { return Given(OPT_YS); }
    double GetZs() const override { return Given(OPT_ZS); }
    double GetIEta() const override;
    double GetIZeta() const override;
    double GetWy1Raw() const override;
    double GetWy2Raw() const override;
    double GetWz1Raw() const override;
    double GetWz2Raw() const override;
    double GetAvzRaw() const override { return m_values[OPT_AVZ]; }
    double GetIzRaw() const override { return m_values[OPT_IZ]; }
    double GetITRaw() const override { return m_values[OPT_IT]; }
    double GetIwRaw() const override { return m_values[OPT_IW]; }
    double GetWplYRaw() const override { return m_values[OPT_WPLY]; }
    double GetWplZRaw() const override { return m_values[OPT_WPLZ]; }
    double GetHRedRaw() const override { return m_values[OPT_HRED]; }
    double GetHRaw() const override { return m_values[OPT_H]; }
    double GetBRaw() const override { return m_values[OPT_B]; }
    double GetRRaw() const override { return m_values[OPT_R]; }
    double GetTwRaw() const override { return m_values[OPT_TW]; }
    double GetTfRaw() const override { return m_values[OPT_TF]; }
    double GetYsRaw() const override { return m_values[OPT_YS]; }
    double GetZsRaw() const override { return m_values[OPT_ZS]; }
    double GetIEtaRaw() const override { return m_values[OPT_IETA]; }
    double GetIZetaRaw() const override { return m_values[OPT_IZETA]; }
    bool HasAvz() const override { return m_has[OPT_AVZ]; }
    bool HasIz() const override { return m_has[OPT_IZ]; }
    bool HasIT() const override { return m_has[OPT_IT]; }
    bool HasIw() const override { return m_has[OPT_IW]; }
    bool HasWplY() const override { return m_has[OPT_WPLY]; }
    bool HasWplZ() const override { return m_has[OPT_WPLZ]; }
    bool HasHRed() const override { return m_has[OPT_HRED]; }
    bool HasH() const override { return m_has[OPT_H]; }
    bool HasB() const override { return m_has[OPT_B]; }
    bool HasR() const override { return m_has[OPT_R]; }
    bool HasTw() const override { return m_has[OPT_TW]; }
    bool HasTf() const override { return m_has[OPT_TF]; }
    bool HasYs() const override { return m_has[OPT_YS]; }
    bool HasZs() const override { return m_has[OPT_ZS]; }
    bool HasIEta() const override { return m_has[OPT_IETA]; }
    bool HasIZeta() const override { return m_has[OPT_IZETA]; }
    bool IsDoublySymmetric() const override;
    bool IsUserDefined() const override;
    double GetFlangeDistance() const override;
    double GetWebArea() const override;

    void SetID(int id) { m_id = id; }
    void SetProfileClass(const CString& profileClass) { m_profileClass = profileClass; }
    void SetProfileName(const CString& profileName) { m_profileName = profileName; }
    // Store; notify the structure when the value changes.
    void SetA(double a);
    void SetIy(double iy);
    void SetKind(int kind);
    // Store the value and mark it given (a flag is never cleared again);
    // notify the structure when value or flag change.
    void SetAvz(double v) { SetOptional(OPT_AVZ, v); }
    void SetIz(double v) { SetOptional(OPT_IZ, v); }
    void SetIT(double v) { SetOptional(OPT_IT, v); }
    void SetIw(double v) { SetOptional(OPT_IW, v); }
    void SetWplY(double v) { SetOptional(OPT_WPLY, v); }
    void SetWplZ(double v) { SetOptional(OPT_WPLZ, v); }
    void SetHRed(double v) { SetOptional(OPT_HRED, v); }
    void SetH(double v) { SetOptional(OPT_H, v); }
    void SetB(double v) { SetOptional(OPT_B, v); }
    void SetR(double v) { SetOptional(OPT_R, v); }
    void SetTw(double v) { SetOptional(OPT_TW, v); }
    void SetTf(double v) { SetOptional(OPT_TF, v); }
    void SetYs(double v) { SetOptional(OPT_YS, v); }
    void SetZs(double v) { SetOptional(OPT_ZS, v); }
    void SetIEta(double v) { SetOptional(OPT_IETA, v); }
    void SetIZeta(double v) { SetOptional(OPT_IZETA, v); }

    void AddRef() { ++m_useCount; }
    void Release() { --m_useCount; }
    bool IsUsed() const { return m_useCount > 0; }
    int GetUseCount() const { return m_useCount; }

    // Buckling factors of the unrotated section.
    double CalcBucklingAlphaY(bool coldFormed, bool welded) const;
    double CalcBucklingAlphaZ(bool coldFormed, bool welded) const;

private:
    // One of Wy1, Wz1, Wy2, Wz2 (place 0 to 3) turned by the section angle.
    double GetRotatedModulus(int place) const;

    double Given(Optional i) const { return m_has[i] ? m_values[i] : 0.0; }
    // Rotated by pi/2 or 3 pi/2.
    bool IsRotated() const;
    void SetOptional(Optional i, double v);
    void NotifyModified();

    IQSystem* m_owner;
    int m_id;
    double m_a;
    double m_iy;
    CString m_profileClass;
    CString m_profileName;
    int m_kind;
    double m_angle;
    int m_useCount = 0;
    double m_values[OPT_COUNT] = {};
    bool m_has[OPT_COUNT] = {};
};
