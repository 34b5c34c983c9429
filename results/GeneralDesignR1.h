#pragma once
// Results of the general stress analysis: at every result point of a member
// the normal stresses at the two extreme fibres (SigmaXo, SigmaXu), the
// shear stress tau and the equivalent stress SigmaV in kN/cm², each with
// the forces N, Q, M that produce it; per member and over all members the
// value of largest magnitude.
//
// Member status: 0 valid, 1 inactive (no samples), 2 invalid material,
// 3 invalid cross-section, 4 unknown reason. Result status: 0 the analysis
// ran, 1 the first-order or envelope results it reads were not valid.

#include "model/VTimeStamp.h"
#include "platform/core/Collections.h"

struct GDSTRESS
{
    double value = 0.0;  // kN/cm², normal stresses tension positive
    double Nx = 0.0;     // kN
    double Qz = 0.0;     // kN
    double My = 0.0;     // kNm
};

class IQGDSampleR1
{
public:
    virtual ~IQGDSampleR1() = default;
    virtual double GetX() const = 0;
    virtual GDSTRESS GetSigmaXo() const = 0;
    virtual GDSTRESS GetSigmaXu() const = 0;
    virtual GDSTRESS GetSigmaV() const = 0;
    virtual GDSTRESS GetTau() const = 0;
};

class IQGDMemberR1
{
public:
    virtual ~IQGDMemberR1() = default;
    virtual int GetStatus() const = 0;
    virtual int GetSampleCount() const = 0;
    // Null outside the samples.
    virtual IQGDSampleR1* GetSample(int i) const = 0;
    virtual GDSTRESS GetMaxSigmaXo() const = 0;
    virtual GDSTRESS GetMaxSigmaXu() const = 0;
    virtual GDSTRESS GetMaxSigmaV() const = 0;
    virtual GDSTRESS GetMaxTau() const = 0;
};

class IQGeneralDesignR1
{
public:
    virtual ~IQGeneralDesignR1() = default;
    virtual int GetStatus() const = 0;
    // Null for an empty entry; an index outside the array raises the
    // invalid-argument exception.
    virtual IQGDMemberR1* GetGDMemberR1(int i) const = 0;
    virtual int GetMemberCount() const = 0;
    virtual GDSTRESS GetMaxSigmaXo() const = 0;
    virtual GDSTRESS GetMaxSigmaXu() const = 0;
};

class CGDSampleR1 : public virtual IQGDSampleR1
{
public:
    double GetX() const override { return m_x; }
    GDSTRESS GetSigmaXo() const override { return m_sigmaXo; }
    GDSTRESS GetSigmaXu() const override { return m_sigmaXu; }
    GDSTRESS GetSigmaV() const override { return m_sigmaV; }
    GDSTRESS GetTau() const override { return m_tau; }

    void SetX(double x) { m_x = x; }
    void SetSigmaXo(const GDSTRESS& s) { m_sigmaXo = s; }
    void SetSigmaXu(const GDSTRESS& s) { m_sigmaXu = s; }
    void SetSigmaV(const GDSTRESS& s) { m_sigmaV = s; }
    void SetTau(const GDSTRESS& s) { m_tau = s; }

private:
    double m_x = 0.0;
    GDSTRESS m_sigmaXo;
    GDSTRESS m_sigmaXu;
    GDSTRESS m_sigmaV;
    GDSTRESS m_tau;
};

class CGDMemberR1 : public virtual IQGDMemberR1
{
public:
    CGDMemberR1() = default;
    CGDMemberR1(const CGDMemberR1&) = delete;
    CGDMemberR1& operator=(const CGDMemberR1&) = delete;
    virtual ~CGDMemberR1();

    int GetStatus() const override { return m_status; }
    int GetSampleCount() const override { return m_samples.GetCount(); }
    IQGDSampleR1* GetSample(int i) const override;
    GDSTRESS GetMaxSigmaXo() const override { return m_sigmaXo; }
    GDSTRESS GetMaxSigmaXu() const override { return m_sigmaXu; }
    GDSTRESS GetMaxSigmaV() const override { return m_sigmaV; }
    GDSTRESS GetMaxTau() const override { return m_tau; }

    // Takes ownership.
    void AddSample(CGDSampleR1* sample) { m_samples.AddTail(sample); }
    void SetStatus(int status) { m_status = status; }
    void InitExtremes(const CGDSampleR1& sample);
    // Each record is replaced where the sample's is strictly larger in
    // magnitude, so the first of equal values stays.
    void UpdateExtremes(const CGDSampleR1& sample);

private:
    int m_status = 0;
    CList<CGDSampleR1*, CGDSampleR1*> m_samples{10};
    GDSTRESS m_sigmaXo;
    GDSTRESS m_sigmaXu;
    GDSTRESS m_sigmaV;
    GDSTRESS m_tau;
};

class CGeneralDesignR1 : public virtual IQGeneralDesignR1
{
public:
    CGeneralDesignR1() = default;
    CGeneralDesignR1(const CGeneralDesignR1&) = delete;
    CGeneralDesignR1& operator=(const CGeneralDesignR1&) = delete;
    virtual ~CGeneralDesignR1() { DeleteResults(); }

    int GetStatus() const override { return m_status; }
    IQGDMemberR1* GetGDMemberR1(int i) const override { return GetMemberObject(i); }
    int GetMemberCount() const override { return m_members.GetSize(); }
    GDSTRESS GetMaxSigmaXo() const override { return m_sigmaXo; }
    GDSTRESS GetMaxSigmaXu() const override { return m_sigmaXu; }

    // Deletes the member results and sets the overall records to 0.
    void DeleteResults();
    // Entries beyond the old count start empty.
    void SetMemberCount(int n);
    // Takes ownership.
    void SetMemberResult(int i, CGDMemberR1* member);
    CGDMemberR1* GetMemberObject(int i) const;
    void SetStatus(int status) { m_status = status; }
    void InitExtremes(const CGDMemberR1& member);
    void UpdateExtremes(const CGDMemberR1& member);
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    const CVTimeStamp* GetTimeStampPtr() const { return &m_stamp; }

private:
    GDSTRESS m_sigmaXo;
    GDSTRESS m_sigmaXu;
    CVTimeStamp m_stamp;
    int m_status = 0;
    CArray<CGDMemberR1*, CGDMemberR1*> m_members;
};
