#pragma once
// The stability results of a load case as the views, dialogs and reports
// read them: the critical load factors with the buckling mode of each, per
// member (samples along the member) and per node, and the load steps that
// the determinant diagram plots.
//
// Mode ordinates are dimensionless (each calculation normalises its modes);
// x and lengths in m, forces in kN. Interface pointers handed out stay valid
// until the container is cleared or destroyed.

#include "model/VTimeStamp.h"
#include "numerics/Matrix.h"
#include "platform/core/Collections.h"

class IQSampleRS
{
public:
    virtual ~IQSampleRS() = default;
    virtual double GetX() const = 0;
    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
};

class IQNodeRS
{
public:
    virtual ~IQNodeRS() = default;
    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
};

class IQMemberRS
{
public:
    virtual ~IQMemberRS() = default;
    virtual int GetSampleCount() const = 0;
    virtual IQSampleRS* GetSample(int i) const = 0;
    virtual double GetEpsilon() const = 0;
    virtual double GetBucklingLength() const = 0;
    virtual double GetBucklingLoad() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
    virtual int GetSubdivisionCount() const = 0;
};

class IQEigenValueRS
{
public:
    virtual ~IQEigenValueRS() = default;
    virtual IQMemberRS* GetMemberRS(int i) const = 0;
    virtual int GetMemberCount() const = 0;
    virtual IQNodeRS* GetNodeRS(int i) const = 0;
    virtual int GetNodeCount() const = 0;
    virtual double GetEigenValue() const = 0;
    virtual double GetRelativeChange() const = 0;
    virtual int GetModeNumber() const = 0;
    virtual int GetMultiplicity() const = 0;
    virtual const CMatrix<double>* GetModeVector() const = 0;
    virtual double GetMaxEpsilon() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};

class IQLoadCaseRS
{
public:
    // One trial load factor with the determinant of the decomposed stiffness
    // there and its number of negative pivots.
    struct sLoadStep
    {
        double dLoadFactor = 0.0;
        double dDeterminant = 0.0;
        int nNegativePivots = 0;
    };

    virtual ~IQLoadCaseRS() = default;
    virtual int GetEigenValueCount() const = 0;
    virtual IQEigenValueRS* GetEigenValueRS(int i) const = 0;
    virtual int GetStatus() const = 0;
    virtual const CVTimeStamp* GetTimeStamp() const = 0;
    virtual double GetAccuracy() const = 0;
    virtual int GetStabilityMethod() const = 0;
    virtual const CList<sLoadStep>* GetLoadSteps() const = 0;
};

// Status codes of the stability results.
inline constexpr int kStabilityValid = 0;
inline constexpr int kStabilityInvalidStructure = 1;
inline constexpr int kStabilityNoLoads = 2;
inline constexpr int kStabilityInvalidLoads = 3;
inline constexpr int kStabilityNoAxialForces = 4;
inline constexpr int kStabilityNoEigenvalues = 5;
inline constexpr int kStabilityInvalidMembers = 6;
inline constexpr int kStabilityCancelled = 7;
inline constexpr int kStabilityUnknownError = 9;
// The eigenvalues stored were not confirmed: no attempt of the sub-space
// iteration converged or passed the Sturm check (the accuracy is then 0).
inline constexpr int kStabilityUnconfirmed = 8;
// The structure divided for the run (automatic subdivision) could not be
// calculated; no eigenvalue is stored.
inline constexpr int kStabilitySubdivisionFailed = 10;
// A member relation without a finite value (unstable member).
inline constexpr int kStabilityUnstableMember = 11;
// The eigenvalues stored are eigenvalues, but the Sturm counts show lower
// ones that the iteration missed (the accuracy is then 0).
inline constexpr int kStabilityModesMissing = 12;
