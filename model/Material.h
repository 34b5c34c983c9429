/*
 * Each optional strength is addressed by an Optional index into two parallel arrays, a value and a
 * given flag. The getters read them through Given, and the setters write them through SetOptional.
 * AddRef and Release keep the use count that IsUsed reports.
 */
#pragma once
// One material of the structure (steel, timber or concrete). Members refer
// to it and keep a use count on it; the structure removes it only while it
// is unused.
//
// The setters of the analysis values and of the optional strengths notify
// the owning structure when they change something, since analysis and design
// results depend on them. The ID and the four texts are plain stores.

#include "model/IQMaterial.h"
#include "model/IQSystem.h"

class CMaterial : public IQMaterial
{
public:
    // Each entry indexes m_values and m_has. OPT_COUNT must stay last because it sizes both
    // arrays, so a new optional goes before it, together with its getter, Has query and setter.
    enum Optional
    {
        OPT_FY, OPT_FU, OPT_ENOR, OPT_E05, OPT_G05, OPT_SIGB, OPT_SIGZPAR, OPT_SIGZNOR,
        OPT_SIGDPAR, OPT_SIGDNOR, OPT_SIGDNORERH, OPT_TAUA, OPT_TAUQ, OPT_TAUT, OPT_FCK,
        OPT_FCTM, OPT_COUNT
    };

    // Starts unused with every optional value absent. The owner may be null, in which case the
    // setters store without notifying.
    CMaterial(IQSystem* owner, int id, const CString& name, const CString& quality,
              const CString& normClass, const CString& normName, double e, double g,
              double alphaT, double gamma);
    CMaterial(const CMaterial&) = delete;
    CMaterial& operator=(const CMaterial&) = delete;
    virtual ~CMaterial() = default;

    int GetID() const override { return m_id; }
    const CString& GetName() const override { return m_name; }
    const CString& GetQuality() const override { return m_quality; }
    const CString& GetNormClass() const override { return m_normClass; }
    const CString& GetNormName() const override { return m_normName; }
    double GetE() const override { return m_e; }
    double GetG() const override { return m_g; }
    double GetAlphaT() const override { return m_alphaT; }
    double GetGamma() const override { return m_gamma; }
    // An absent value reads as 0.0, the same as a given zero; the matching Has query tells the two
    // apart.
    double GetFy() const override { return Given(OPT_FY); }
    double GetFu() const override { return Given(OPT_FU); }
    double GetENor() const override { return Given(OPT_ENOR); }
    double GetE05() const override { return Given(OPT_E05); }
    double GetG05() const override { return Given(OPT_G05); }
    double GetSigB() const override { return Given(OPT_SIGB); }
    double GetSigZPar() const override { return Given(OPT_SIGZPAR); }
    double GetSigZNor() const override { return Given(OPT_SIGZNOR); }
    double GetSigDPar() const override { return Given(OPT_SIGDPAR); }
    double GetSigDNor() const override { return Given(OPT_SIGDNOR); }
    double GetSigDNorErh() const override { return Given(OPT_SIGDNORERH); }
    double GetTauA() const override { return Given(OPT_TAUA); }
    double GetTauQ() const override { return Given(OPT_TAUQ); }
    double GetTauT() const override { return Given(OPT_TAUT); }
    double GetFck() const override { return Given(OPT_FCK); }
    double GetFctm() const override { return Given(OPT_FCTM); }
    // These read the flag alone. A flag once set stays set, so a value given as 0.0 still reports
    // as given.
    bool HasFy() const override { return m_has[OPT_FY]; }
    bool HasFu() const override { return m_has[OPT_FU]; }
    bool HasENor() const override { return m_has[OPT_ENOR]; }
    bool HasE05() const override { return m_has[OPT_E05]; }
    bool HasG05() const override { return m_has[OPT_G05]; }
    bool HasSigB() const override { return m_has[OPT_SIGB]; }
    bool HasSigZPar() const override { return m_has[OPT_SIGZPAR]; }
    bool HasSigZNor() const override { return m_has[OPT_SIGZNOR]; }
    bool HasSigDPar() const override { return m_has[OPT_SIGDPAR]; }
    bool HasSigDNor() const override { return m_has[OPT_SIGDNOR]; }
    bool HasSigDNorErh() const override { return m_has[OPT_SIGDNORERH]; }
    bool HasTauA() const override { return m_has[OPT_TAUA]; }
    bool HasTauQ() const override { return m_has[OPT_TAUQ]; }
    bool HasTauT() const override { return m_has[OPT_TAUT]; }
    bool HasFck() const override { return m_has[OPT_FCK]; }
    bool HasFctm() const override { return m_has[OPT_FCTM]; }

    // Store and notify when the value differs (exact comparison).
    void SetE(double v) { SetValue(m_e, v); }
    void SetG(double v) { SetValue(m_g, v); }
    void SetAlphaT(double v) { SetValue(m_alphaT, v); }
    void SetGamma(double v) { SetValue(m_gamma, v); }
    // Plain stores.
    void SetName(const CString& s) { m_name = s; }
    void SetQuality(const CString& s) { m_quality = s; }
    void SetNormClass(const CString& s) { m_normClass = s; }
    void SetNormName(const CString& s) { m_normName = s; }
    // The ID is stored without notifying.
    void SetID(int id) { m_id = id; }
    // Store the value and mark it given (a flag is never cleared again);
    // notify when value or flag change.
    void SetFy(double v) { SetOptional(OPT_FY, v); }
    void SetFu(double v) { SetOptional(OPT_FU, v); }
    void SetENor(double v) { SetOptional(OPT_ENOR, v); }
    void SetE05(double v) { SetOptional(OPT_E05, v); }
    void SetG05(double v) { SetOptional(OPT_G05, v); }
    void SetSigB(double v) { SetOptional(OPT_SIGB, v); }
    void SetSigZPar(double v) { SetOptional(OPT_SIGZPAR, v); }
    void SetSigZNor(double v) { SetOptional(OPT_SIGZNOR, v); }
    void SetSigDPar(double v) { SetOptional(OPT_SIGDPAR, v); }
    void SetSigDNor(double v) { SetOptional(OPT_SIGDNOR, v); }
    void SetSigDNorErh(double v) { SetOptional(OPT_SIGDNORERH, v); }
    void SetTauA(double v) { SetOptional(OPT_TAUA, v); }
    void SetTauQ(double v) { SetOptional(OPT_TAUQ, v); }
    void SetTauT(double v) { SetOptional(OPT_TAUT, v); }
    void SetFck(double v) { SetOptional(OPT_FCK, v); }
    void SetFctm(double v) { SetOptional(OPT_FCTM, v); }

    // Release does not delete the material; the count only decides, through IsUsed, whether the
    // structure may remove it.
    void AddRef() { ++m_useCount; }
    void Release() { --m_useCount; }
    // True for any nonzero count.
    bool IsUsed() const { return m_useCount != 0; }
    int GetUseCount() const { return m_useCount; }

private:
    // Shared by all sixteen optional getters; it reads the value only when the flag for index i is
    // set.
    double Given(Optional i) const { return m_has[i] ? m_values[i] : 0.0; }
    void SetValue(double& field, double v);
    void SetOptional(Optional i, double v);
    // Does nothing when there is no owner.
    void NotifyModified();

    // Not owned. When null, every notifying setter becomes a plain store.
    IQSystem* m_owner;
    int m_id;
    CString m_name;
    CString m_quality;
    CString m_normClass;
    CString m_normName;
    double m_e;
    double m_g;
    double m_alphaT;
    double m_gamma;
    int m_useCount = 0;
    // Value-initialised to 0.0, so an unset entry holds zero until SetOptional writes it.
    double m_values[OPT_COUNT] = {};
    // All false at construction. Only SetOptional sets an entry, and nothing clears it.
    bool m_has[OPT_COUNT] = {};
};
