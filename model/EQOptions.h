#pragma once
// The earthquake options of a structure. Construction opens neither the
// database nor any window (every undo snapshot constructs one): the spectrum
// parameters start with the values of spectrum type "1", ground type "C" of
// EN 1998-1, and the document fills them from the database when it creates
// or loads a structure. Setters that change a value notify the owning
// structure (when there is one), since the earthquake results depend on them.

#include "model/IQEQOptions.h"
#include "model/IQSystem.h"

class CEQOptions : public virtual IQEQOptions
{
public:
    explicit CEQOptions(IQSystem* owner = nullptr);
    CEQOptions(const CEQOptions&) = delete;
    virtual ~CEQOptions() = default;

    // Copies all thirteen values through the setters.
    CEQOptions& operator=(const IQEQOptions& other);
    CEQOptions& operator=(const CEQOptions& other) { return *this = static_cast<const IQEQOptions&>(other); }

    double GetSpectrumValue(double period, bool vertical) const override;
    bool GetEQFlag() const override { return m_eqFlag; }
    double GetDamping() const override { return m_damping; }
    CString GetImportanceClass() const override { return m_importanceClass; }
    CString GetGroundType() const override { return m_groundType; }
    double GetBehaviourFactorH() const override { return m_behaviourFactorH; }
    double GetBehaviourFactorV() const override { return m_behaviourFactorV; }
    double GetAg() const override { return m_ag; }
    CString GetSpectrumType() const override { return m_spectrumType; }
    bool GetCombineHV() const override { return m_combineHV; }
    CString GetCountry() const override { return m_country; }
    CString GetRegion() const override { return m_region; }
    CString GetPlace() const override { return m_place; }
    const CMatrix<double>& GetSpectrumParams() const override { return m_spectrumParams; }

    void SetEQFlag(bool v) { Set(m_eqFlag, v); }
    void SetDamping(double v) { Set(m_damping, v); }
    void SetImportanceClass(const CString& v) { Set(m_importanceClass, v); }
    void SetGroundType(const CString& v) { Set(m_groundType, v); }
    void SetBehaviourFactorH(double v) { Set(m_behaviourFactorH, v); }
    void SetBehaviourFactorV(double v) { Set(m_behaviourFactorV, v); }
    void SetAg(double v) { Set(m_ag, v); }
    void SetSpectrumType(const CString& v) { Set(m_spectrumType, v); }
    void SetCombineHV(bool v) { Set(m_combineHV, v); }
    void SetCountry(const CString& v) { Set(m_country, v); }
    void SetRegion(const CString& v) { Set(m_region, v); }
    void SetPlace(const CString& v) { Set(m_place, v); }
    // Copies rows 0 to 7 of column 0 (CMatExc when the matrix is smaller).
    void SetSpectrumParams(const CMatrix<double>& params);

private:
    template <typename T>
    void Set(T& field, const T& v)
    {
        if (field == v)
            return;
        field = v;
        if (m_owner)
            m_owner->SetModified();
    }

    IQSystem* m_owner;
    bool m_eqFlag = true;
    double m_damping = 5.0;
    CString m_importanceClass = "II";
    CString m_groundType = "C";
    double m_behaviourFactorH = 1.0;
    double m_behaviourFactorV = 1.0;
    double m_ag = 0.47;
    CString m_spectrumType = "1";
    bool m_combineHV = false;
    CMatrix<double> m_spectrumParams;
    CString m_country = "Österreich";
    CString m_region = "Steiermark";
    CString m_place = "Graz";
};
