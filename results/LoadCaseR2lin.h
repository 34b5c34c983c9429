#pragma once
// The second-order results of one load case linearised about the fixed
// axial forces of the structure's second-order state. It holds no stiffness:
// the run solves with the state's decomposed matrix. It records which build
// of that state it was computed with, so that a new build (after the load
// case or group that gives the axial forces changed) makes it stale.

#include "results/LoadCaseR2Results.h"

class CLoadCaseR2lin : public CLoadCaseR2Results<IQLoadCaseR2lin>
{
public:
    CLoadCaseR2lin() = default;
    virtual ~CLoadCaseR2lin() = default;

    const CMatrix<double>& GetLoadVector() const { return m_loadVector; }
    const CMatrix<double>& GetDisplacementVector() const { return m_displacementVector; }

    void SetSystemBuild(const CVTimeStamp& build) { m_systemBuild.Assign(build); }
    const CVTimeStamp& GetSystemBuild() const { return m_systemBuild; }

private:
    CVTimeStamp m_systemBuild;
};
