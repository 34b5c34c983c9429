/*
 * Creates, owns and deletes the eigenvalue results. Each result is built with the container's
 * sample store, and Clear empties both and renews the stamp.
 */
#include "results/LoadCaseRDyn.h"

CLoadCaseRDyn::~CLoadCaseRDyn()
{
    for (int i = 0; i < m_eigenValues.GetSize(); ++i)
        delete m_eigenValues[i];
}

CEigenValueRDyn* CLoadCaseRDyn::AddEigenValue(const CMatrix<double>& mode, double frequency,
                                              double relativeChange, int modeNumber, int multiplicity)
{
    auto* result = new CEigenValueRDyn(mode, frequency, relativeChange, modeNumber, multiplicity, &m_store);
    m_eigenValues.Add(result);
    return result;
}

void CLoadCaseRDyn::Clear()
{
    for (int i = 0; i < m_eigenValues.GetSize(); ++i)
        delete m_eigenValues[i];
    m_eigenValues.RemoveAll();
    // The store is reset only after the eigenvalues that were given it have been deleted.
    m_store.Reset();
    m_stamp.Touch();
}
