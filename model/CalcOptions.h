/*
 * Holds every option as a plain field with its starting value. The IQCalcOptions getters read
 * these fields, and every setter but one passes through Set. The exception is the four-part
 * linearised source, whose out-of-line setter does the same compare, store and notify steps. A
 * change is reported to the owner given at construction; with no owner, values change silently.
 * Instances cannot be copied, so each stays bound to the one owner it was built with.
 */
#pragma once
// The calculation options of a structure: tolerances, iteration limits and
// switches of the second-order, stability, load-increase, linearised and
// dynamic calculations. Results depend on them, so every setter that changes
// a value notifies the owning structure (when there is one).

#include "model/IQCalcOptions.h"
#include "model/IQSystem.h"

class CCalcOptions : public virtual IQCalcOptions
{
public:
    // The owner defaults to null, and every notification checks for it first.
    explicit CCalcOptions(IQSystem* owner = nullptr) : m_owner(owner) {}
    // No copy or assignment: each instance keeps the single owner it was built with.
    CCalcOptions(const CCalcOptions&) = delete;
    CCalcOptions& operator=(const CCalcOptions&) = delete;
    virtual ~CCalcOptions() = default;

    // The getters hand back the stored values unchanged; neither they nor the setters check
    // ranges.
    double GetAccuracyN2() const override { return m_accuracyN2; }
    double GetEpsStiffness2() const override { return m_epsStiffness2; }
    double GetEpsLoads2() const override { return m_epsLoads2; }
    int GetMaxIter2() const override { return m_maxIter2; }
    int GetNumEigenvalues() const override { return m_numEigenvalues; }
    double GetSturmRange() const override { return m_sturmRange; }
    int GetStabilityMethod() const override { return m_stabilityMethod; }
    int GetSubspaceMaxIter() const override { return m_subspaceMaxIter; }
    double GetSubspaceAccuracy() const override { return m_subspaceAccuracy; }
    double GetLoadIncEps() const override { return m_loadIncEps; }
    bool GetDampingN() const override { return m_dampingN; }
    bool GetIterationNII() const override { return m_iterationNII; }
    double GetLoadIncAccuracyN() const override { return m_loadIncAccuracyN; }
    int GetLoadIncMaxIter() const override { return m_loadIncMaxIter; }
    double GetStartLoadFactor() const override { return m_startLoadFactor; }
    double GetMaxLoadFactorStep() const override { return m_maxLoadFactorStep; }
    int GetEigenvalueSign() const override { return m_eigenvalueSign; }
    // Returned by value, so the caller's copy does not follow later changes.
    LINEARISED_N_SOURCE GetLinearisedNSource() const override { return m_linearisedNSource; }
    int GetLinearisedNChoice() const override { return m_linearisedNChoice; }
    int GetDynNumEigenvalues() const override { return m_dynNumEigenvalues; }
    double GetDynSturmRange() const override { return m_dynSturmRange; }
    int GetDynMaxIter() const override { return m_dynMaxIter; }
    double GetDynAccuracy() const override { return m_dynAccuracy; }
    bool GetDynSelfWeight() const override { return m_dynSelfWeight; }
    bool GetAutoSubdivision() const override { return m_autoSubdivision; }
    // Timber-joint switch of the timber-joint calculation; toggled only, not
    // stored in the document.
    bool GetTimberJointFullValue() const { return m_timberJointFullValue; }

    // Each setter passes through Set, so writing the current value again leaves the owner
    // unmarked.
    void SetAccuracyN2(double v) { Set(m_accuracyN2, v); }
    void SetEpsStiffness2(double v) { Set(m_epsStiffness2, v); }
    void SetEpsLoads2(double v) { Set(m_epsLoads2, v); }
    void SetMaxIter2(int v) { Set(m_maxIter2, v); }
    void SetNumEigenvalues(int v) { Set(m_numEigenvalues, v); }
    void SetSturmRange(double v) { Set(m_sturmRange, v); }
    void SetSubspaceMaxIter(int v) { Set(m_subspaceMaxIter, v); }
    void SetSubspaceAccuracy(double v) { Set(m_subspaceAccuracy, v); }
    void SetAutoSubdivision(bool v) { Set(m_autoSubdivision, v); }
    void SetLoadIncEps(double v) { Set(m_loadIncEps, v); }
    void SetDampingN(bool v) { Set(m_dampingN, v); }
    void SetIterationNII(bool v) { Set(m_iterationNII, v); }
    void SetLoadIncAccuracyN(double v) { Set(m_loadIncAccuracyN, v); }
    void SetLoadIncMaxIter(int v) { Set(m_loadIncMaxIter, v); }
    void SetStabilityMethod(int v) { Set(m_stabilityMethod, v); }
    void SetStartLoadFactor(double v) { Set(m_startLoadFactor, v); }
    void SetMaxLoadFactorStep(double v) { Set(m_maxLoadFactorStep, v); }
    void SetEigenvalueSign(int v) { Set(m_eigenvalueSign, v); }
    void SetDynNumEigenvalues(int v) { Set(m_dynNumEigenvalues, v); }
    void SetDynSturmRange(double v) { Set(m_dynSturmRange, v); }
    void SetDynMaxIter(int v) { Set(m_dynMaxIter, v); }
    void SetDynAccuracy(double v) { Set(m_dynAccuracy, v); }
    void SetDynSelfWeight(bool v) { Set(m_dynSelfWeight, v); }
    // Goes through Set like the rest, so toggling it marks the owner modified as well.
    void SetTimberJointFullValue(bool v) { Set(m_timberJointFullValue, v); }
    void SetLinearisedNSource(LONG kind, LONG lcGroupIndex, LONG spGroupIndex, LONG loadCaseIndex);
    // Kept apart from the linearised source: setting one leaves the other as it is.
    void SetLinearisedNChoice(int v) { Set(m_linearisedNChoice, v); }

private:
    // T is deduced from both arguments, so the new value must have the field's exact type. Doubles
    // compare exactly: with m_accuracyN2 at 0.01, SetAccuracyN2(0.01) returns at once, while
    // SetAccuracyN2(0.0100001) stores the value and calls SetModified once.
    template <typename T>
    void Set(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        if (m_owner)
            m_owner->SetModified();
    }

    // Not owned: the defaulted destructor leaves the structure alone, and null means changes
    // notify nobody.
    IQSystem* m_owner;
    double m_accuracyN2 = 0.01;
    double m_epsStiffness2 = 0.01;
    double m_epsLoads2 = 0.01;
    int m_maxIter2 = 30;
    int m_numEigenvalues = 5;
    double m_sturmRange = 0.001;
    int m_subspaceMaxIter = 100;
    double m_subspaceAccuracy = 1e-6;
    bool m_autoSubdivision = true;
    double m_loadIncEps = 0.01;
    bool m_dampingN = false;
    bool m_iterationNII = false;
    double m_loadIncAccuracyN = 0.01;
    int m_loadIncMaxIter = 50;
    int m_stabilityMethod = 0;
    double m_startLoadFactor = 1.0;
    double m_maxLoadFactorStep = 0.0;
    int m_eigenvalueSign = 1;
    int m_dynNumEigenvalues = 5;
    double m_dynSturmRange = 0.001;
    int m_dynMaxIter = 100;
    double m_dynAccuracy = 1e-6;
    bool m_dynSelfWeight = true;
    // Starts with the full value of the joint stiffness.
    bool m_timberJointFullValue = true;
    // Replaced only through SetLinearisedNSource, which compares all four parts before storing and
    // notifying.
    LINEARISED_N_SOURCE m_linearisedNSource;
    int m_linearisedNChoice = 0;
};
