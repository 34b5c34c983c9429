#pragma once
// One sample of a member's first-order results and the ordered sample list
// of a member with the positions of its twelve extremes. A member result
// owns its samples. It knows neither its member nor its length: the member
// is the one at its index in the load-case result.

#include "results/IQResultsR1.h"
#include "platform/core/Exception.h"
#include "results/MemberSamples.h"

class CSampleR1 : public virtual IQSampleR1
{
public:
    CSampleR1() = default;
    explicit CSampleR1(double x) : m_x(x) {}
    virtual ~CSampleR1() = default;

    double GetX() const override { return m_x; }
    double GetN() const override { return m_n; }
    double GetQ() const override { return m_q; }
    double GetM() const override { return m_m; }
    double GetU() const override { return m_u; }
    double GetW() const override { return m_w; }
    double GetPhi() const override { return m_phi; }
    CMatrix<double> GetStateVector() const override;
    CMatrix<double> GetForceVector() const override;
    CMatrix<double> GetDisplacementVector() const override;

    void SetX(double x) { m_x = x; }
    void SetN(double v) { m_n = v; }
    void SetQ(double v) { m_q = v; }
    void SetM(double v) { m_m = v; }
    void SetU(double v) { m_u = v; }
    void SetW(double v) { m_w = v; }
    void SetPhi(double v) { m_phi = v; }
    void AddX(double v) { m_x += v; }
    void AddN(double v) { m_n += v; }
    void AddQ(double v) { m_q += v; }
    void AddM(double v) { m_m += v; }
    void AddU(double v) { m_u += v; }
    void AddW(double v) { m_w += v; }
    void AddPhi(double v) { m_phi += v; }
    void SetZero();
    // u, w, phi, N, Q, M := f * s(0 .. 5).
    void SetStateVector(const CMatrix<double>& s, double f);
    // u, w, phi, N, Q, M += f * s(0 .. 5).
    void AddStateVector(const CMatrix<double>& s, double f);

    // The value that extreme k compares (N, Q, M, u, w or phi).
    double GetExtremeValue(int k) const
    {
        switch (k)
        {
        case TK_MAX_N:
        case TK_MIN_N:
            return m_n;
        case TK_MAX_Q:
        case TK_MIN_Q:
            return m_q;
        case TK_MAX_M:
        case TK_MIN_M:
            return m_m;
        case TK_MAX_U:
        case TK_MIN_U:
            return m_u;
        case TK_MAX_W:
        case TK_MIN_W:
            return m_w;
        case TK_MAX_PHI:
        case TK_MIN_PHI:
            return m_phi;
        default:
            AfxThrowInvalidArgException();
        }
    }

private:
    double m_x = 0.0;
    double m_n = 0.0;
    double m_q = 0.0;
    double m_m = 0.0;
    double m_u = 0.0;
    double m_w = 0.0;
    double m_phi = 0.0;
};

class CMemberR1 : public virtual IQMemberR1
{
public:
    CMemberR1() = default;
    // The samples live in `store` (see CMemberSamples), which must outlive
    // the result.
    explicit CMemberR1(CSampleStore* store) : m_samples(store) {}
    CMemberR1(const CMemberR1&) = delete;
    CMemberR1& operator=(const CMemberR1&) = delete;
    virtual ~CMemberR1() = default;

    int GetSampleCount() const override { return m_samples.GetCount(); }
    IQSampleR1* GetSample(int i) const override { return GetSampleObject(i); }
    POSITION GetHeadPosition() const override { return m_samples.GetHeadPosition(); }
    POSITION GetTailPosition() const override { return m_samples.GetTailPosition(); }
    IQSampleR1* GetSampleAt(POSITION pos) const override { return m_samples.SampleAt(pos); }
    IQSampleR1* GetNextSample(POSITION& pos) const override { return m_samples.NextSample(pos); }
    IQSampleR1* GetPrevSample(POSITION& pos) const override { return m_samples.PrevSample(pos); }
    POSITION GetExtremePosition(int k) const override { return m_samples.GetExtremePosition(k); }
    double GetMaxN() const override { return ExtremeValue(TK_MAX_N); }
    double GetMaxQ() const override { return ExtremeValue(TK_MAX_Q); }
    double GetMaxM() const override { return ExtremeValue(TK_MAX_M); }
    double GetMaxU() const override { return ExtremeValue(TK_MAX_U); }
    double GetMaxW() const override { return ExtremeValue(TK_MAX_W); }
    double GetMaxPhi() const override { return ExtremeValue(TK_MAX_PHI); }
    double GetMinN() const override { return ExtremeValue(TK_MIN_N); }
    double GetMinQ() const override { return ExtremeValue(TK_MIN_Q); }
    double GetMinM() const override { return ExtremeValue(TK_MIN_M); }
    double GetMinU() const override { return ExtremeValue(TK_MIN_U); }
    double GetMinW() const override { return ExtremeValue(TK_MIN_W); }
    double GetMinPhi() const override { return ExtremeValue(TK_MIN_PHI); }

    // Appends at the tail and takes ownership.
    void AddSample(CSampleR1* sample) { m_samples.Add(sample); }
    // Appends a new zero sample at x, kept in the member's own storage.
    CSampleR1* AddNewSample(double x) { return m_samples.AddNew(x); }
    // Room for n samples in all without a further allocation.
    void ReserveSamples(int n) { m_samples.Reserve(n); }
    // Adds a zero sample at x unless one lies there already (within the
    // relative tolerance); the list must hold a sample at or beyond x.
    void InsertSampleAt(double x) { m_samples.InsertAt(x); }
    // Places the values just after a jump behind the sample holding those
    // before it (adding a zero sample at that x when there is none); takes
    // ownership.
    void InsertSample(CSampleR1* sample) { m_samples.Insert(sample); }
    // As InsertSample, with a new zero sample at x (in the member's own
    // storage) that the caller fills with the values after the jump.
    CSampleR1* InsertNewSampleAfterJump(double x) { return m_samples.InsertNewAfter(x); }
    // Positions of the twelve extremes; ties keep the earlier sample.
    void FindExtremes();
    // As FindExtremes; a result with samples also gives the value of each
    // extreme (as GetMaxN and the others give them) in `values`.
    void FindExtremes(double values[TK_EXTREME_COUNT]);
    // Deletes every sample; the extreme positions are emptied with them.
    void RemoveAllSamples() { m_samples.RemoveAll(); }
    CSampleR1* GetNext(POSITION& pos) const { return m_samples.GetNext(pos); }
    CSampleR1* GetPrev(POSITION& pos) const { return m_samples.GetPrev(pos); }
    // The i-th sample from the head; null outside the list.
    CSampleR1* GetSampleObject(int i) const { return m_samples.GetObject(i); }

private:
    double ExtremeValue(int k) const { return m_samples.ExtremeValue(k); }

    CMemberSamples<CSampleR1, TK_EXTREME_COUNT> m_samples;
};
