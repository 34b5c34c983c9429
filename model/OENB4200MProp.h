/*
 * Holds one member's reinforced-concrete design parameters, starting from fixed defaults, and
 * exposes them through the IQOENB4200MProp read interface. Each setter goes through Store, which
 * writes the field and then calls SetModified on the owning structure when there is one. CopyFrom
 * is the bulk path between instances and sends no notification.
 */
#pragma once
// The reinforced-concrete design input embedded in every member. It belongs
// to the member, not to a load case: its validity is carried by the model
// stamp, so every setter notifies the owning structure, whatever the old
// value was.

#include "model/IQOENB4200MProp.h"
#include "model/IQSystem.h"

class COENB4200MProp : public IQOENB4200MProp
{
public:
    explicit COENB4200MProp(IQSystem* owner) : m_owner(owner) {}
    // Copying is disabled, so values move between instances only through CopyFrom; each instance
    // keeps its own owner pointer.
    COENB4200MProp(const COENB4200MProp&) = delete;
    COENB4200MProp& operator=(const COENB4200MProp&) = delete;
    virtual ~COENB4200MProp() = default;

    double GetEdgeDistTop() const override { return m_edgeDistTop; }
    double GetEdgeDistBottom() const override { return m_edgeDistBottom; }
    double GetGammaS() const override { return m_gammaS; }
    double GetGammaC() const override { return m_gammaC; }
    double GetFyk() const override { return m_fyk; }
    double GetEpsCu() const override { return m_epsCu; }
    double GetTanTheta() const override { return m_tanTheta; }
    double GetEpsC2() const override { return m_epsC2; }
    double GetBucklingFactorZ() const override { return m_bucklingFactorZ; }
    double GetBucklingFactorY() const override { return m_bucklingFactorY; }
    bool IsSymmetric() const override { return m_symmetric; }
    double GetEs() const override { return m_es; }
    const CString* GetSteelName() const override { return &m_steelName; }
    int GetTheoryOrder() const override { return m_theoryOrder; }

    void SetEdgeDistTop(double v) { Store(m_edgeDistTop, v); }
    void SetEdgeDistBottom(double v) { Store(m_edgeDistBottom, v); }
    void SetGammaS(double v) { Store(m_gammaS, v); }
    void SetGammaC(double v) { Store(m_gammaC, v); }
    void SetFyk(double v) { Store(m_fyk, v); }
    void SetEpsCu(double v) { Store(m_epsCu, v); }
    void SetTanTheta(double v) { Store(m_tanTheta, v); }
    void SetEpsC2(double v) { Store(m_epsC2, v); }
    void SetBucklingFactorZ(double v) { Store(m_bucklingFactorZ, v); }
    void SetBucklingFactorY(double v) { Store(m_bucklingFactorY, v); }
    void SetSymmetric(bool v) { Store(m_symmetric, v); }
    void SetSteelName(const CString& v) { Store(m_steelName, v); }
    void SetTheoryOrder(int v) { Store(m_theoryOrder, v); }

    // Copies all fourteen values, Es included; no notification.
    void CopyFrom(const IQOENB4200MProp& source);

private:
    // A single template serves every field type. T is deduced from both arguments, so a setter
    // must pass exactly the field's type, such as bool for m_symmetric or CString for m_steelName.
    template <typename T>
    void Store(T& field, const T& v)
    {
        // The field is written before the owner is notified, so an owner that reads the parameters
        // inside SetModified already sees the new value.
        field = v;
        // A null owner is allowed; then the setter only stores.
        if (m_owner)
            m_owner->SetModified();
    }

    double m_edgeDistTop = 0.05;
    double m_edgeDistBottom = 0.05;
    double m_gammaS = 1.15;
    double m_gammaC = 1.5;
    double m_fyk = 550000.0;
    double m_epsCu = -0.0035;
    double m_tanTheta = 0.6;
    double m_epsC2 = -0.002;
    double m_bucklingFactorZ = 0.0;
    double m_bucklingFactorY = 1.0;
    bool m_symmetric = false;
    // No setter in this class writes this field, so it keeps its default unless CopyFrom brings
    // another value.
    double m_es = 2e8;
    CString m_steelName = "Bst 550";
    int m_theoryOrder = 0;
    // This pointer is not owned and may be null.
    IQSystem* m_owner;
};
