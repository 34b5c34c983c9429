#pragma once
// The progress record of the eigenfrequency analysis, handed to the dynamic
// observer with every notification. The run writes the current eigenvalue
// estimate; the observer may write the number of eigenfrequencies it asked
// for.

class CCalcDynamicProgress
{
public:
    CCalcDynamicProgress() = default;
    virtual ~CCalcDynamicProgress() = default;

    int GetEigenValueNumber() const { return m_eigenValueNumber; }
    double GetLastValue() const { return m_lastValue; }
    double GetCurrentValue() const { return m_currentValue; }
    int GetRequestedCount() const { return m_requestedCount; }
    void SetEigenValueNumber(int v) { m_eigenValueNumber = v; }
    void SetLastValue(double v) { m_lastValue = v; }
    void SetCurrentValue(double v) { m_currentValue = v; }
    void SetRequestedCount(int v) { m_requestedCount = v; }

private:
    int m_eigenValueNumber = 0;
    double m_lastValue = 0.0;
    double m_currentValue = 0.0;
    int m_requestedCount = 0;
};
