#pragma once
// The second-order system state of a structure: every member carries one
// fixed axial force, taken from the first-order results that the calculation
// options name, and the structure stiffness is assembled with the
// second-order stiffness factors of those forces, in the partitioned form
// and DOF numbering of the first-order state (results/SystemR1.h). The
// free-free block holds its in-place decomposition after a build. The
// linearised second-order analysis of every load case solves against it.
//
// Status: 0 valid; 1 the stiffness is singular or indefinite for these
// axial forces (decomposition and member values still present); 2 invalid
// structure (no support, or a first-order system state that is not valid);
// 3 no axial-force source selected; 4 invalid member properties; 5 other
// error.
//
// Currency: the state belongs to the structure's stamp and to the stamp of
// the load case or group that gave its axial forces (a load edit does not
// renew the structure's stamp). Every build takes a new build stamp, which
// the linearised results and the second-order envelopes record.

#include "model/VTimeStamp.h"
#include "numerics/CouplingMatrix.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <mutex>

class IQSystemR2
{
public:
    virtual ~IQSystemR2() = default;

    virtual int GetStatus() const = 0;
    virtual const CVTimeStamp* GetTimeStamp() const = 0;
    virtual const CSkylineMatrix* GetStiffnessMatrix() const = 0;
    virtual std::uint64_t GetStiffnessMatrixBytes() const = 0;
    virtual const CMatrix<double>* GetCouplingStiffnessMatrix() const = 0;
    // K_rf with only its non-zero entries, for the products K_rf x and
    // K_rf^T y.
    virtual const CCouplingMatrix& GetCouplingStiffness() const = 0;
    virtual const CMatrix<double>* GetRestrainedStiffnessMatrix() const = 0;
    virtual double GetDeterminant() const = 0;
    virtual double GetLogDeterminant() const = 0;
    virtual double GetStiffnessFactor4(UINT member) const = 0;
    virtual double GetStiffnessFactor2(UINT member) const = 0;
    virtual double GetStiffnessFactor6(UINT member) const = 0;
    virtual double GetStiffnessFactor12(UINT member) const = 0;
    virtual double GetAxialForce(UINT member) const = 0;
    // Largest member axial force, never below 0; smallest, never above 0.
    virtual double GetMaxAxialForce() const = 0;
    virtual double GetMinAxialForce() const = 0;
    virtual double GetEpsilon(UINT member) const = 0;
    // Renewed by every build.
    virtual const CVTimeStamp* GetBuildStamp() const = 0;
};

class CSystemR2 : public virtual IQSystemR2
{
public:
    CSystemR2() = default;
    CSystemR2(const CSystemR2&) = delete;
    CSystemR2& operator=(const CSystemR2&) = delete;
    virtual ~CSystemR2() = default;

    int GetStatus() const override { return m_status; }
    const CVTimeStamp* GetTimeStamp() const override { return &m_stamp; }
    const CSkylineMatrix* GetStiffnessMatrix() const override { return &m_kff; }
    std::uint64_t GetStiffnessMatrixBytes() const override;
    // Built from the sparse block on the first call after an assembly;
    // the analyses use GetCoupling instead.
    const CMatrix<double>* GetCouplingStiffnessMatrix() const override;
    const CMatrix<double>* GetRestrainedStiffnessMatrix() const override { return &m_krr; }
    double GetDeterminant() const override { return m_kff.GetDeterminant(); }
    double GetLogDeterminant() const override { return m_kff.GetLogDeterminant(); }
    double GetStiffnessFactor4(UINT i) const override { return m_factors(i, 0); }
    double GetStiffnessFactor2(UINT i) const override { return m_factors(i, 1); }
    double GetStiffnessFactor6(UINT i) const override { return m_factors(i, 2); }
    double GetStiffnessFactor12(UINT i) const override { return m_factors(i, 3); }
    double GetAxialForce(UINT i) const override { return m_memberValues(i, 1); }
    double GetMaxAxialForce() const override { return m_maxAxialForce; }
    double GetMinAxialForce() const override { return m_minAxialForce; }
    double GetEpsilon(UINT i) const override { return m_memberValues(i, 0); }
    const CVTimeStamp* GetBuildStamp() const override { return &m_build; }

    void SetStatus(int status) { m_status = status; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // The stamp number of the load case or group that gave the axial forces
    // (0 without a source).
    void SetSourceNumber(DWORD number) { m_sourceNumber = number; }
    DWORD GetSourceNumber() const { return m_sourceNumber; }
    void RenewBuildStamp() { m_build.Touch(); }

    // Size and column addresses of k, every entry 0.
    void ResetStiffnessMatrix(const CSkylineMatrix& k);
    void ResizeCoupling(UINT rows, UINT cols);
    void ResizeRestrained(UINT rows, UINT cols);
    void SetMemberCount(UINT m);
    void AddStiffness(UINT i, UINT j, double v) { m_kff(i, j) += v; }
    void AddCoupling(UINT r, UINT f, double v) { GetCoupling()(r, f) += v; }
    void AddRestrained(UINT r, UINT s, double v) { m_krr(r, s) += v; }
    CSkylineMatrix& GetStiffness() { return m_kff; }
    CCouplingMatrix& GetCoupling()
    {
        DropDenseCoupling();
        return m_krf;
    }
    const CCouplingMatrix& GetCouplingStiffness() const override { return m_krf; }
    CMatrix<double>& GetRestrained() { return m_krr; }
    void SetEpsilon(UINT i, double v) { m_memberValues(i, 0) = v; }
    void SetAxialForce(UINT i, double v) { m_memberValues(i, 1) = v; }
    void SetStiffnessFactor4(UINT i, double v) { m_factors(i, 0) = v; }
    void SetStiffnessFactor2(UINT i, double v) { m_factors(i, 1) = v; }
    void SetStiffnessFactor6(UINT i, double v) { m_factors(i, 2) = v; }
    void SetStiffnessFactor12(UINT i, double v) { m_factors(i, 3) = v; }
    // Decomposes K_ff in place; a report naming any DOF sets status 1.
    void DecomposeStiffness();
    void UpdateAxialForceRange();

private:
    int m_status = 5;
    CVTimeStamp m_stamp;
    CSkylineMatrix m_kff;
    void DropDenseCoupling();

    CCouplingMatrix m_krf;
    mutable std::mutex m_denseMutex;
    mutable std::unique_ptr<CMatrix<double>> m_denseKrf;
    CMatrix<double> m_krr;
    double m_maxAxialForce = 0.0;
    double m_minAxialForce = 0.0;
    CMatrix<double> m_memberValues;
    CMatrix<double> m_factors;
    DWORD m_sourceNumber = 0;
    CVTimeStamp m_build;
};
