#pragma once
// One sample of a member's second-order results and the ordered sample list
// of a member with the positions of its fourteen extremes, the stiffness
// factors, epsilon and the axial force its relations were built with. A
// member result owns its samples.

#include "results/IQResultsR2.h"
#include "results/MemberSamples.h"

class CSampleR2 : public virtual IQSampleR2
{
public:
    CSampleR2() = default;
    explicit CSampleR2(double x) : m_x(x) {}
    virtual ~CSampleR2() = default;

    double GetX() const override { return m_x; }
    double GetN() const override { return m_n; }
    double GetQ() const override { return m_q; }
    double GetT() const override { return m_t; }
    double GetM() const override { return m_m; }
    double GetU() const override { return m_u; }
    double GetW() const override { return m_w; }
    double GetPhi() const override { return m_phi; }
    CMatrix<double> GetForceVector() const override;
    CMatrix<double> GetDisplacementVector() const override;
    // (u, w, phi, N, T, M), 6 x 1.
    CMatrix<double> GetStateVector() const;

    void SetX(double v) { m_x = v; }
    void SetN(double v) { m_n = v; }
    void SetQ(double v) { m_q = v; }
    void SetT(double v) { m_t = v; }
    void SetM(double v) { m_m = v; }
    void SetU(double v) { m_u = v; }
    void SetW(double v) { m_w = v; }
    void SetPhi(double v) { m_phi = v; }
    void AddX(double v) { m_x += v; }
    void AddN(double v) { m_n += v; }
    void AddQ(double v) { m_q += v; }
    void AddT(double v) { m_t += v; }
    void AddM(double v) { m_m += v; }
    void AddU(double v) { m_u += v; }
    void AddW(double v) { m_w += v; }
    void AddPhi(double v) { m_phi += v; }
    void SetZero();
    // u, w, phi, N, T, M := f * s(0 .. 5).
    void SetStateVector(const CMatrix<double>& s, double f);
    // u, w, phi, N, T, M += f * s(0 .. 5).
    void AddStateVector(const CMatrix<double>& s, double f);

    // The value that member extreme k (0 … 13) compares.
    double GetExtremeValue(int k) const;

private:
    double m_x = 0.0;
    double m_n = 0.0;
    double m_q = 0.0;
    double m_t = 0.0;
    double m_m = 0.0;
    double m_u = 0.0;
    double m_w = 0.0;
    double m_phi = 0.0;
};

class CMemberR2 : public virtual IQMemberR2
{
public:
    CMemberR2() = default;
    CMemberR2(const CMemberR2&) = delete;
    CMemberR2& operator=(const CMemberR2&) = delete;
    virtual ~CMemberR2() = default;

    int GetSampleCount() const override { return m_samples.GetCount(); }
    IQSampleR2* GetSample(int i) const override { return GetSampleObject(i); }
    POSITION GetHeadPosition() const override { return m_samples.GetHeadPosition(); }
    POSITION GetTailPosition() const override { return m_samples.GetTailPosition(); }
    IQSampleR2* GetSampleAt(POSITION pos) const override { return m_samples.SampleAt(pos); }
    IQSampleR2* GetNextSample(POSITION& pos) const override { return m_samples.NextSample(pos); }
    IQSampleR2* GetPrevSample(POSITION& pos) const override { return m_samples.PrevSample(pos); }
    POSITION GetExtremePosition(int k) const override { return m_samples.GetExtremePosition(k); }
    double GetStiffnessFactor4() const override { return m_factor4; }
    double GetStiffnessFactor2() const override { return m_factor2; }
    double GetStiffnessFactor6() const override { return m_factor6; }
    double GetStiffnessFactor12() const override { return m_factor12; }
    double GetEpsilon() const override { return m_epsilon; }
    double GetAxialForce() const override { return m_axialForce; }
    double GetMaxN() const override { return ExtremeValue(TK_MAX_N); }
    double GetMaxT() const override { return ExtremeValue(TK_MAX_T); }
    double GetMaxQ() const override { return ExtremeValue(TK_MAX_Q); }
    double GetMaxM() const override { return ExtremeValue(TK_MAX_M); }
    double GetMaxU() const override { return ExtremeValue(TK_MAX_U); }
    double GetMaxW() const override { return ExtremeValue(TK_MAX_W); }
    double GetMaxPhi() const override { return ExtremeValue(TK_MAX_PHI); }
    double GetMinN() const override { return ExtremeValue(TK_MIN_N); }
    double GetMinT() const override { return ExtremeValue(TK_MIN_T); }
    double GetMinQ() const override { return ExtremeValue(TK_MIN_Q); }
    double GetMinM() const override { return ExtremeValue(TK_MIN_M); }
    double GetMinU() const override { return ExtremeValue(TK_MIN_U); }
    double GetMinW() const override { return ExtremeValue(TK_MIN_W); }
    double GetMinPhi() const override { return ExtremeValue(TK_MIN_PHI); }

    void SetStiffnessFactor4(double v) { m_factor4 = v; }
    void SetStiffnessFactor2(double v) { m_factor2 = v; }
    void SetStiffnessFactor6(double v) { m_factor6 = v; }
    void SetStiffnessFactor12(double v) { m_factor12 = v; }
    void SetEpsilon(double v) { m_epsilon = v; }
    void SetAxialForce(double v) { m_axialForce = v; }

    // Appends at the tail and takes ownership.
    void AddSample(CSampleR2* sample) { m_samples.Add(sample); }
    // Appends a new zero sample at x, kept in the member's own storage.
    CSampleR2* AddNewSample(double x) { return m_samples.AddNew(x); }
    // Room for n samples in all without a further allocation.
    void ReserveSamples(int n) { m_samples.Reserve(n); }
    // Adds a zero sample at x unless one lies there already (relative
    // tolerance).
    void InsertSampleAt(double x) { m_samples.InsertAt(x); }
    // Places the values just after a jump behind the sample holding those
    // before it (adding a zero sample at that x when there is none); takes
    // ownership.
    void InsertSample(CSampleR2* sample) { m_samples.Insert(sample); }
    // As InsertSample, with a new zero sample at x (in the member's own
    // storage) that the caller fills with the values after the jump.
    CSampleR2* InsertNewSampleAfterJump(double x) { return m_samples.InsertNewAfter(x); }
    // Positions of the fourteen extremes; ties keep the earlier sample.
    void FindExtremes();
    CSampleR2* GetNext(POSITION& pos) const { return m_samples.GetNext(pos); }
    CSampleR2* GetPrev(POSITION& pos) const { return m_samples.GetPrev(pos); }
    CSampleR2* GetSampleObject(int i) const { return m_samples.GetObject(i); }

private:
    double ExtremeValue(int k) const { return m_samples.ExtremeValue(k); }

    CMemberSamples<CSampleR2> m_samples;
    double m_factor4 = 0.0;
    double m_factor2 = 0.0;
    double m_factor6 = 0.0;
    double m_factor12 = 0.0;
    double m_epsilon = 0.0;
    double m_axialForce = 0.0;
};

// Second-order displacements of one node in its degree-of-freedom
// directions.
class CNodeR2 : public virtual IQNodeR2
{
public:
    CNodeR2() = default;
    virtual ~CNodeR2() = default;

    double GetU() const override { return m_u; }
    double GetW() const override { return m_w; }
    double GetPhi() const override { return m_phi; }
    void SetU(double v) { m_u = v; }
    void SetW(double v) { m_w = v; }
    void SetPhi(double v) { m_phi = v; }

private:
    double m_u = 0.0;
    double m_w = 0.0;
    double m_phi = 0.0;
};

// Second-order support results of one support, the forces of the structure
// on the support signed as IQSupportR1: X as N, Z as Q, the moment as M.
class CSupportR2 : public virtual IQSupportR2
{
public:
    CSupportR2() = default;
    virtual ~CSupportR2() = default;

    double GetN() const override { return m_n; }
    double GetQ() const override { return m_q; }
    double GetM() const override { return m_m; }
    void SetN(double v) { m_n = v; }
    void SetQ(double v) { m_q = v; }
    void SetM(double v) { m_m = v; }

private:
    double m_n = 0.0;
    double m_q = 0.0;
    double m_m = 0.0;
};
