#pragma once
// The progress record of the ultimate-load runs, handed to the ultimate-load
// observer attached to the structure after accepted load factors and hinge
// steps. The first-order run writes the plain fields, the second-order run
// the fields marked so; the step structure is valid only during a
// notification that says it is present.

class CSystem;

class CCalcULProgress
{
public:
    virtual ~CCalcULProgress() = default;

    int GetHingeCount() const { return m_hingeCount; }
    void SetHingeCount(int n) { m_hingeCount = n; }
    double GetLoadFactor() const { return m_loadFactor; }
    void SetLoadFactor(double v) { m_loadFactor = v; }
    int GetHingeCountSecondOrder() const { return m_hingeCount2; }
    void SetHingeCountSecondOrder(int n) { m_hingeCount2 = n; }
    double GetLoadFactorSecondOrder() const { return m_loadFactor2; }
    void SetLoadFactorSecondOrder(double v) { m_loadFactor2 = v; }
    bool IsFirstOrder() const { return m_firstOrder; }
    void SetFirstOrder(bool v) { m_firstOrder = v; }
    bool IsSecondOrder() const { return m_secondOrder; }
    void SetSecondOrder(bool v) { m_secondOrder = v; }
    int GetStepCount() const { return m_stepCount; }
    void SetStepCount(int n) { m_stepCount = n; }
    int GetStepCountSecondOrder() const { return m_stepCount2; }
    void SetStepCountSecondOrder(int n) { m_stepCount2 = n; }
    double GetStepLoadFactor() const { return m_stepLoadFactor; }
    void SetStepLoadFactor(double v) { m_stepLoadFactor = v; }
    double GetStepLoadFactorSecondOrder() const { return m_stepLoadFactor2; }
    void SetStepLoadFactorSecondOrder(double v) { m_stepLoadFactor2 = v; }
    CSystem* GetStepSystem() const { return m_stepSystem; }
    void SetStepSystem(CSystem* s) { m_stepSystem = s; }
    bool HasStepSystem() const { return m_hasStepSystem; }
    void SetHasStepSystem(bool v) { m_hasStepSystem = v; }
    bool HasStepSystemSecondOrder() const { return m_hasStepSystem2; }
    void SetHasStepSystemSecondOrder(bool v) { m_hasStepSystem2 = v; }

private:
    int m_hingeCount = 0;
    double m_loadFactor = 0.0;
    int m_hingeCount2 = 0;
    double m_loadFactor2 = 0.0;
    bool m_firstOrder = false;
    bool m_secondOrder = false;
    int m_stepCount = 0;
    int m_stepCount2 = 0;
    double m_stepLoadFactor = 0.0;
    double m_stepLoadFactor2 = 0.0;
    CSystem* m_stepSystem = nullptr;
    bool m_hasStepSystem = false;
    bool m_hasStepSystem2 = false;
};
