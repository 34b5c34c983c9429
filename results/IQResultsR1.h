#pragma once
// The first-order results of one analysis as every reader sees them: the
// values along each member at its samples, the node displacements, the
// support reactions, the member loads of the run, the global vectors, the
// status and the load factor.
//
// Extreme index (shared by all result families): 0 max N, 1 max Q, 2 max M,
// 3 min N, 4 min Q, 5 min M, 6 max u, 7 max w, 8 max phi, 9 min u, 10 min w,
// 11 min phi. Values are in the member's local axes; a state vector is
// (u, w, phi, N, Q, M) with N positive in tension.
//
// Signs, with the global x to the right, z downwards and rotations about y
// (a horizontal cantilever clamped at its left end, tip load P downwards,
// shows each one):
// - member samples (member axes: x from start to end, z turned from x as the
//   global x turns into the global z, so below a member running to the
//   right):
//   u along x, w along z (the tip: +P L^3/3EI), phi the rotation about y
//   as at the nodes, the negative of the slope dw/dx (the tip:
//   -P L^2/2EI); N positive in tension; M positive when it stretches the
//   fibre on the +z side (the root: -P L); Q = dM/dx (+P);
// - node displacements in the node's own directions (the global ones turned
//   by the node angle): u along X, w along Z (+P L^3/3EI), phi the rotation
//   about y, positive from z towards x (the tip: -P L^2/2EI);
// - support results: the forces and the moment that the structure exerts ON
//   the support, in the support node's directions (the root: Q = +P,
//   M = -P L); the reactions acting on the structure are their negatives.

#include "model/VTimeStamp.h"
#include "numerics/Matrix.h"
#include "platform/core/Collections.h"

class CMemberLoads;

enum TK_EXTREME
{
    TK_MAX_N = 0,
    TK_MAX_Q = 1,
    TK_MAX_M = 2,
    TK_MIN_N = 3,
    TK_MIN_Q = 4,
    TK_MIN_M = 5,
    TK_MAX_U = 6,
    TK_MAX_W = 7,
    TK_MAX_PHI = 8,
    TK_MIN_U = 9,
    TK_MIN_W = 10,
    TK_MIN_PHI = 11,
    TK_EXTREME_COUNT = 12
};

class IQSampleR1
{
public:
    virtual ~IQSampleR1() = default;

    virtual double GetX() const = 0;
    virtual double GetN() const = 0;
    virtual double GetQ() const = 0;
    virtual double GetM() const = 0;
    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
    // (u, w, phi, N, Q, M), 6 x 1.
    virtual CMatrix<double> GetStateVector() const = 0;
    // (N, Q, M), 3 x 1.
    virtual CMatrix<double> GetForceVector() const = 0;
    // (u, w, phi), 3 x 1.
    virtual CMatrix<double> GetDisplacementVector() const = 0;
};

// The samples of one member in ascending x. At a load that makes the state
// jump two samples share one x: the values just before and just after it.
class IQMemberR1
{
public:
    virtual ~IQMemberR1() = default;

    virtual int GetSampleCount() const = 0;
    // Walks i steps from the head; null outside the list.
    virtual IQSampleR1* GetSample(int i) const = 0;
    virtual POSITION GetHeadPosition() const = 0;
    virtual POSITION GetTailPosition() const = 0;
    // The sample at pos; null for a null position.
    virtual IQSampleR1* GetSampleAt(POSITION pos) const = 0;
    virtual IQSampleR1* GetNextSample(POSITION& pos) const = 0;
    virtual IQSampleR1* GetPrevSample(POSITION& pos) const = 0;
    // Position of the sample holding extreme k (null for an empty member).
    virtual POSITION GetExtremePosition(int k) const = 0;
    // The member's own extremes; 0 for a member without samples.
    virtual double GetMaxN() const = 0;
    virtual double GetMaxQ() const = 0;
    virtual double GetMaxM() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinN() const = 0;
    virtual double GetMinQ() const = 0;
    virtual double GetMinM() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};

// Displacements of a node in its degree-of-freedom directions: u along X,
// w along Z (positive downwards), phi about y, positive from z towards x.
// The node's directions are the global ones turned by the node angle.
class IQNodeR1
{
public:
    virtual ~IQNodeR1() = default;

    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
};

// The forces of the structure ON a support (not the reactions acting on the
// structure, which are their negatives), in the directions of the support's
// node: the force along X as N, along Z (positive downwards) as Q, the moment
// about y (positive from z towards x) as M. A beam resting on a support and
// loaded downwards gives a positive Q. A spring direction gives the spring
// force, a free direction 0.
class IQSupportR1
{
public:
    virtual ~IQSupportR1() = default;

    virtual double GetN() const = 0;
    virtual double GetQ() const = 0;
    virtual double GetM() const = 0;
};

// Status: 0 valid results, 1 kinematically unstable, 2 invalid structure,
// 3 no loads, 4 invalid member properties, 5 invalid load, 6 other error.
class IQLoadCaseR1
{
public:
    virtual ~IQLoadCaseR1() = default;

    virtual const CVTimeStamp& GetTimeStamp() const = 0;
    // Null for an empty entry; every index is checked.
    virtual IQMemberR1* GetMemberR1(int i) const = 0;
    virtual IQNodeR1* GetNodeR1(int i) const = 0;
    virtual const CMemberLoads* GetMemberLoads(int i) const = 0;
    virtual IQSupportR1* GetSupportR1(int i) const = 0;
    virtual int GetMemberCount() const = 0;
    virtual int GetNodeCount() const = 0;
    virtual int GetSupportCount() const = 0;
    virtual const CMatrix<double>& GetDisplacementVector() const = 0;
    virtual const CMatrix<double>& GetLoadVector() const = 0;
    virtual double GetDisplacement(int dof) const = 0;
    virtual int GetStatus() const = 0;
    // Extremes over all members that have samples; 0 without members.
    virtual double GetMaxN() const = 0;
    virtual double GetMaxQ() const = 0;
    virtual double GetMaxM() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinN() const = 0;
    virtual double GetMinQ() const = 0;
    virtual double GetMinM() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};
