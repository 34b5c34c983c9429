#pragma once
// The eigenfrequency results of one load case (owned by the load case): the
// status of the last run, the stamp, the accuracy of the last confirmed
// solution and the eigenvalue results in the order the run added them
// (owned). Clearing deletes the results and renews the stamp, so the
// container counts as stale until its owner stamps it again. The node and
// member results of the eigenvalues live in the load case's sample store,
// whose memory a new run reuses.

#include "platform/core/Collections.h"
#include "results/EigenValueRDyn.h"
#include "results/IQResultsDyn.h"
#include "results/MemberSamples.h"

class CLoadCaseRDyn : public virtual IQLoadCaseRDyn
{
public:
    CLoadCaseRDyn() = default;
    CLoadCaseRDyn(const CLoadCaseRDyn&) = delete;
    CLoadCaseRDyn& operator=(const CLoadCaseRDyn&) = delete;
    virtual ~CLoadCaseRDyn();

    int GetEigenValueCount() const override { return m_eigenValues.GetSize(); }
    IQEigenValueRDyn* GetEigenValueRDyn(int i) const override { return m_eigenValues[i]; }
    int GetStatus() const override { return m_status; }
    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    double GetAccuracy() const override { return m_accuracy; }

    CEigenValueRDyn* AddEigenValue(const CMatrix<double>& mode, double frequency, double relativeChange,
                                   int modeNumber, int multiplicity);
    // Status and accuracy are left as they are.
    void Clear();
    // Called when every result is made: the store gives back the memory it
    // took but did not use.
    void TrimResults() { m_store.Trim(); }
    // Bytes the store holds.
    std::size_t GetStoreCapacity() const { return m_store.GetCapacity(); }
    void SetStatus(const int& status) { m_status = status; }
    void SetAccuracy(double accuracy) { m_accuracy = accuracy; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    // Declared first, so that it outlives the eigenvalues.
    CSampleStore m_store;
    int m_status = TK_DYN_UNKNOWN_ERROR;
    CVTimeStamp m_stamp;
    CArray<CEigenValueRDyn*> m_eigenValues;
    double m_accuracy = 0.0;
};
