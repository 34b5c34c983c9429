#pragma once
// The second-order results of one load case as every reader sees them: the
// iterative analysis (IQLoadCaseR2) and the analysis linearised about fixed
// axial forces (IQLoadCaseR2lin) share the member, sample, node and support
// interfaces.
//
// A second-order sample carries the transverse force T of the transfer
// relation (perpendicular to the undeformed member axis) besides the shear
// force Q = T + N phi; the state vector is (u, w, phi, N, T, M). The extreme
// index extends the first-order one (results/IQResultsR1.h) by 12 max T,
// 13 min T and, for a whole load case, 14 max epsilon.
//
// Signs are those of the first-order results (results/IQResultsR1.h): member
// values in member axes (N tension positive, M positive stretching the +z
// fibre, phi the rotation about y, -dw/dx), node displacements in the node's
// directions (z downwards, phi about y), support results the forces of the
// structure ON the support.

#include "numerics/Matrix.h"
#include "platform/core/Collections.h"
#include "results/IQResultsR1.h"

enum TK_EXTREME_R2
{
    TK_MAX_T = 12,
    TK_MIN_T = 13,
    TK_MAX_EPSILON = 14,
    TK_MEMBER_EXTREME_COUNT_R2 = 14,
    TK_EXTREME_COUNT_R2 = 15
};

class IQSampleR2
{
public:
    virtual ~IQSampleR2() = default;

    virtual double GetX() const = 0;
    virtual double GetN() const = 0;
    virtual double GetQ() const = 0;
    virtual double GetT() const = 0;
    virtual double GetM() const = 0;
    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
    // (N, Q, M), 3 x 1: the shear force, never T.
    virtual CMatrix<double> GetForceVector() const = 0;
    // (u, w, phi), 3 x 1.
    virtual CMatrix<double> GetDisplacementVector() const = 0;
};

class IQMemberR2
{
public:
    virtual ~IQMemberR2() = default;

    virtual int GetSampleCount() const = 0;
    virtual IQSampleR2* GetSample(int i) const = 0;
    virtual POSITION GetHeadPosition() const = 0;
    virtual POSITION GetTailPosition() const = 0;
    virtual IQSampleR2* GetSampleAt(POSITION pos) const = 0;
    virtual IQSampleR2* GetNextSample(POSITION& pos) const = 0;
    virtual IQSampleR2* GetPrevSample(POSITION& pos) const = 0;
    // Position of the sample holding extreme k (0 … 13).
    virtual POSITION GetExtremePosition(int k) const = 0;
    // The factors that replaced 4, 2, 6 and 12 in the member's bending
    // stiffness, its epsilon (for a cable: its force of the first pass) and
    // the axial force its relations were built with.
    virtual double GetStiffnessFactor4() const = 0;
    virtual double GetStiffnessFactor2() const = 0;
    virtual double GetStiffnessFactor6() const = 0;
    virtual double GetStiffnessFactor12() const = 0;
    virtual double GetEpsilon() const = 0;
    virtual double GetAxialForce() const = 0;
    virtual double GetMaxN() const = 0;
    virtual double GetMaxT() const = 0;
    virtual double GetMaxQ() const = 0;
    virtual double GetMaxM() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinN() const = 0;
    virtual double GetMinT() const = 0;
    virtual double GetMinQ() const = 0;
    virtual double GetMinM() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};

// Second-order displacements of a node, signed as IQNodeR1.
class IQNodeR2
{
public:
    virtual ~IQNodeR2() = default;

    virtual double GetU() const = 0;
    virtual double GetW() const = 0;
    virtual double GetPhi() const = 0;
};

// The forces of the structure ON a support after second order (the
// negatives of the reactions acting on the structure), signed as
// IQSupportR1: X as N, Z (downwards) as Q, the moment about y as M.
class IQSupportR2
{
public:
    virtual ~IQSupportR2() = default;

    virtual double GetN() const = 0;
    virtual double GetQ() const = 0;
    virtual double GetM() const = 0;
};

// Status: 0 valid, 1 load higher than the buckling load (results filled),
// 2 invalid structure, 3 maximum number of iterations exceeded, 4 no loads,
// 5 invalid load on a member for second order, 6 invalid member
// properties, 7 other error.
class IQLoadCaseR2
{
public:
    virtual ~IQLoadCaseR2() = default;

    virtual IQMemberR2* GetMemberR2(int i) const = 0;
    virtual IQNodeR2* GetNodeR2(int i) const = 0;
    virtual IQSupportR2* GetSupportR2(int i) const = 0;
    virtual const CMatrix<double>& GetDisplacementVector() const = 0;
    virtual const CMatrix<double>& GetLoadVector() const = 0;
    virtual int GetStatus() const = 0;
    virtual double GetMaxEpsilon() const = 0;
    // Of the decomposed stiffness of the last pass (1 and 0 before a run).
    virtual double GetDeterminant() const = 0;
    virtual double GetLogDeterminant() const = 0;
    virtual double GetMaxN() const = 0;
    virtual double GetMaxT() const = 0;
    virtual double GetMaxQ() const = 0;
    virtual double GetMaxM() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinN() const = 0;
    virtual double GetMinT() const = 0;
    virtual double GetMinQ() const = 0;
    virtual double GetMinM() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};

// Status: 0 valid, 1 load higher than the buckling load (results filled),
// 2 invalid structure, 3 no loads, 4 no axial forces selected for the
// linearisation, 5 invalid load on a member for second order, 6 invalid
// member properties, 7 other error.
class IQLoadCaseR2lin
{
public:
    virtual ~IQLoadCaseR2lin() = default;

    virtual IQMemberR2* GetMemberR2(int i) const = 0;
    virtual IQNodeR2* GetNodeR2(int i) const = 0;
    virtual IQSupportR2* GetSupportR2(int i) const = 0;
    virtual int GetStatus() const = 0;
    virtual double GetMaxEpsilon() const = 0;
    virtual double GetMaxN() const = 0;
    virtual double GetMaxT() const = 0;
    virtual double GetMaxQ() const = 0;
    virtual double GetMaxM() const = 0;
    virtual double GetMaxU() const = 0;
    virtual double GetMaxW() const = 0;
    virtual double GetMaxPhi() const = 0;
    virtual double GetMinN() const = 0;
    virtual double GetMinT() const = 0;
    virtual double GetMinQ() const = 0;
    virtual double GetMinM() const = 0;
    virtual double GetMinU() const = 0;
    virtual double GetMinW() const = 0;
    virtual double GetMinPhi() const = 0;
};
