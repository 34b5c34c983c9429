#pragma once
// The eigenfrequency results of one load case as every reader sees them: the
// frequencies found, each with its mode shape at the nodes and along the
// members, its modal values and the effective-mass ratios.
//
// Units: masses in t, stiffness in kN/m, frequency in Hz, angular frequency
// in rad/s, period in s. Mode ordinates have no unit: the mode vector is
// scaled so that its largest absolute entry is 1. Node ordinates are given in
// the node's own (possibly rotated) directions, member samples in the
// member's local axes, phi of a sample as the slope dw/dx.

#include "model/VTimeStamp.h"
#include "numerics/Matrix.h"

// Status of the eigenfrequency results.
enum TK_DYN_STATUS
{
    TK_DYN_VALID = 0,              // at least one eigenfrequency, confirmed
    TK_DYN_INVALID_STRUCTURE = 1,  // the first-order system is not valid
    TK_DYN_NO_MASS = 2,            // no mass on the structure
    TK_DYN_NO_EIGENVALUE = 3,      // no eigenfrequency found
    TK_DYN_INVALID_MEMBER = 4,     // a member of zero length or area
    TK_DYN_CANCELLED = 5,          // the user cancelled; what was found is kept
    TK_DYN_UNKNOWN_ERROR = 6,      // any other failure; also the initial value
    TK_DYN_UNCONFIRMED = 7,        // eigenfrequencies found but the iteration did
                                   // not converge or the Sturm counts did not
                                   // confirm them
    TK_DYN_UNSTABLE_MEMBER = 8,    // a member relation without a finite value
    TK_DYN_MODES_MISSING = 9       // eigenfrequencies found, but the Sturm counts
                                   // show lower ones that the iteration missed
};

class IQSampleRDyn
{
public:
    virtual ~IQSampleRDyn() = default;
    virtual double GetX() const = 0;
    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
};

class IQNodeRDyn
{
public:
    virtual ~IQNodeRDyn() = default;
    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
};

class IQMemberRDyn
{
public:
    virtual ~IQMemberRDyn() = default;
    virtual int GetSampleCount() const = 0;
    // i in 0 … count - 1.
    virtual IQSampleRDyn* GetSample(int i) const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};

class IQEigenValueRDyn
{
public:
    virtual ~IQEigenValueRDyn() = default;
    // An inactive member has a result without samples. An index outside the
    // array raises the invalid-argument exception (also for GetNodeRDyn).
    virtual IQMemberRDyn* GetMemberRDyn(int i) const = 0;
    virtual int GetMemberCount() const = 0;
    virtual IQNodeRDyn* GetNodeRDyn(int i) const = 0;
    virtual int GetNodeCount() const = 0;
    virtual double GetFrequency() const = 0;
    virtual double GetAngularFrequency() const = 0;
    // 1 / frequency; 0.0 for a frequency below 2^-23.
    virtual double GetPeriod() const = 0;
    virtual double GetRelativeChange() const = 0;
    // The 0-based number of the eigenvalue in the structure's whole spectrum
    // (the Sturm count below it).
    virtual int GetModeNumber() const = 0;
    virtual int GetMultiplicity() const = 0;
    virtual double GetTotalMass() const = 0;
    virtual double GetModalMass() const = 0;
    virtual double GetModalStiffness() const = 0;
    // Effective-mass ratio for excitation in global X and global Z.
    virtual double GetParticipationU() const = 0;
    virtual double GetParticipationW() const = 0;
    // Over the free DOFs of the first-order system's numbering.
    virtual const CMatrix<double>& GetModeVector() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};

class IQLoadCaseRDyn
{
public:
    virtual ~IQLoadCaseRDyn() = default;
    virtual int GetEigenValueCount() const = 0;
    // i in 0 … count - 1.
    virtual IQEigenValueRDyn* GetEigenValueRDyn(int i) const = 0;
    virtual int GetStatus() const = 0;
    virtual const CVTimeStamp* GetTimeStamp() const = 0;
    // The iteration tolerance of the last confirmed solution.
    virtual double GetAccuracy() const = 0;
};
