#pragma once
// The progress record of the stability runs, handed to the stability
// observer attached to the structure after each step. The calculation
// writes the eigenvalue number and the load factors; the observer of the
// increasing-load-factor run writes back its requested count and its method
// choice, which no calculation reads.

class CCalcStabilityProgress
{
public:
    virtual ~CCalcStabilityProgress() = default;

    int GetEigenValueNo() const { return m_nEigenValueNo; }
    void SetEigenValueNo(int n) { m_nEigenValueNo = n; }
    double GetLastLoadFactor() const { return m_dLastLoadFactor; }
    void SetLastLoadFactor(double v) { m_dLastLoadFactor = v; }
    double GetLoadFactor() const { return m_dLoadFactor; }
    void SetLoadFactor(double v) { m_dLoadFactor = v; }
    int GetRequestedCount() const { return m_nRequestedCount; }
    void SetRequestedCount(int n) { m_nRequestedCount = n; }
    int GetSignOption() const { return m_nSignOption; }
    void SetSignOption(int n) { m_nSignOption = n; }

private:
    int m_nEigenValueNo = 0;
    double m_dLastLoadFactor = 0.0;
    double m_dLoadFactor = 0.0;
    int m_nRequestedCount = 0;
    int m_nSignOption = 0;
};
