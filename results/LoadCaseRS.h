#pragma once
// The stability results of one load case, owned by the load case: the
// critical load factors in the order the calculation found them (owned),
// the load steps of the determinant diagram in ascending load factor, the
// status of the last run (0 … 9, see IQResultsRS.h), the method it ran with,
// the accuracy the sub-space iteration reached, and the stamp its owner
// compares with its own.

#include "results/EigenValueRS.h"

class CLoadCaseRS : public virtual IQLoadCaseRS
{
public:
    CLoadCaseRS() = default;
    CLoadCaseRS(const CLoadCaseRS&) = delete;
    CLoadCaseRS& operator=(const CLoadCaseRS&) = delete;
    ~CLoadCaseRS() override;

    int GetEigenValueCount() const override { return m_eigenValues.GetCount(); }
    // An index outside the list raises the invalid-argument exception.
    IQEigenValueRS* GetEigenValueRS(int i) const override;
    int GetStatus() const override { return m_status; }
    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    double GetAccuracy() const override { return m_accuracy; }
    int GetStabilityMethod() const override { return m_method; }
    const CList<sLoadStep>* GetLoadSteps() const override { return &m_loadSteps; }

    // Deletes every eigenvalue and load step and renews the stamp; status,
    // method and accuracy stay.
    void Clear();
    // Appends a new eigenvalue and returns it for its member and node results.
    CEigenValueRS* AddEigenValue(const CMatrix<double>& modeVector, double eigenValue, double relativeChange,
                                 int modeNumber, int multiplicity);
    // Inserts a copy behind the last step with a strictly smaller factor.
    void AddLoadStep(const sLoadStep& step);
    CEigenValueRS* GetEigenValueObject(int i) const;
    void SetStatus(const int& status) { m_status = status; }
    void SetStabilityMethod(const int& method) { m_method = method; }
    void SetAccuracy(double accuracy) { m_accuracy = accuracy; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    int m_status = kStabilityUnknownError;
    int m_method = -1;
    double m_accuracy = 0.0;
    CVTimeStamp m_stamp;
    CList<CEigenValueRS*> m_eigenValues{10};
    CList<sLoadStep> m_loadSteps{10};
};
