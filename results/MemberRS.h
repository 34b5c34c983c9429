#pragma once
// The buckling mode of one member for one critical load factor: epsilon,
// buckling length and buckling load at that factor, the samples of the mode
// along the member (owned, ascending x) and their extremes, and the number
// of parts the automatic subdivision divided the member into (0 when none).

#include "results/SampleRS.h"

class CMemberRS : public virtual IQMemberRS
{
public:
    CMemberRS() = default;
    CMemberRS(const CMemberRS&) = delete;
    CMemberRS& operator=(const CMemberRS&) = delete;
    ~CMemberRS() override;

    int GetSampleCount() const override { return m_samples.GetCount(); }
    // An index outside the samples raises the invalid-argument exception.
    IQSampleRS* GetSample(int i) const override;
    double GetEpsilon() const override { return m_epsilon; }
    double GetBucklingLength() const override { return m_bucklingLength; }
    double GetBucklingLoad() const override { return m_bucklingLoad; }
    double GetMaxU() const override { return m_maxU; }
    double GetMaxW() const override { return m_maxW; }
    double GetMaxPhi() const override { return m_maxPhi; }
    double GetMinU() const override { return m_minU; }
    double GetMinW() const override { return m_minW; }
    double GetMinPhi() const override { return m_minPhi; }
    int GetSubdivisionCount() const override { return static_cast<int>(m_subdivisionCount); }

    void SetEpsilon(double v) { m_epsilon = v; }
    void SetBucklingLength(double v) { m_bucklingLength = v; }
    void SetBucklingLoad(double v) { m_bucklingLoad = v; }
    void SetSubdivisionCount(int n) { m_subdivisionCount = static_cast<unsigned>(n); }
    // Appends the sample and takes it over.
    void AddSample(CSampleRS* sample);
    // All three maxima and minima from one sample.
    void InitExtremes(double u, double w, double phi);
    void UpdateExtremes(double u, double w, double phi);

private:
    double m_epsilon = 0.0;
    double m_bucklingLength = 0.0;
    double m_bucklingLoad = 0.0;
    CList<CSampleRS*> m_samples{10};
    double m_maxU = 0.0;
    double m_maxW = 0.0;
    double m_maxPhi = 0.0;
    double m_minU = 0.0;
    double m_minW = 0.0;
    double m_minPhi = 0.0;
    unsigned m_subdivisionCount = 0;
};
