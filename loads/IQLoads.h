#pragma once
// The interfaces through which the analysis engine, the drawing, the reports
// and the dialogs see the loads of a load case. They never see the classes.
//
// Directions: global x to the right, z downwards, rotations about y. Local
// end vectors are (u, w, phi) at the start, then at the end; state vectors
// along a member are (u, w, phi, N, V, M) with N positive in tension and
// phi = -dw/dx. The fixed-end force vector of a member load is
// F = (N(0), V(0), M(0), -N(L), -V(L), -M(L)) of the member clamped at both
// ends under that load alone.
//
// The member-load operations take the member's axial force N, its
// characteristic eps = L*sqrt(|N|/EI) and the second-order bending
// coefficients f4, f2 that replace 4 and 2 of the first-order stiffness;
// first-order callers pass N = 0, eps = 0, f4 = 4, f2 = 2. Matrices are new
// values owned by the caller; "empty" means 0 rows and 1 column.

#include "model/Selectable.h"
#include "numerics/Matrix.h"
#include "platform/core/String.h"

class IQMember;
class IQNode;
class IQLinkage;
class IQSupport;

class IQConLoad : public virtual IQSelectable
{
public:
    virtual double GetFx() const = 0;
    virtual double GetFz() const = 0;
    virtual double GetMy() const = 0;
};

class IQMemberLoad : public virtual IQSelectable
{
public:
    virtual int GetNumber() const = 0;
    virtual const CString* GetName() const = 0;
    virtual IQMember* GetMember() const = 0;
    // Distance of the load's start from the member start [m].
    virtual double GetDist() const = 0;
    // Loaded length [m].
    virtual double GetLength() const = 0;
    // The member's transformation for the node angles as, ae times the
    // local fixed-end forces.
    virtual CMatrix<double> GetFixedEndForces(double as, double ae, double n, double eps, double f4,
                                              double f2) const = 0;
    virtual CMatrix<double> GetLocalFixedEndForces(double n, double eps, double f4, double f2) const = 0;
    // State vector at x2 produced by the part of the load on [x1, x2] when
    // the state at x1 is zero; empty for loads that act as jumps.
    virtual CMatrix<double> GetCantileverForces(double x1, double x2, double eps, double n) const = 0;
    virtual bool MakesJump() const = 0;
    // Jump of the state vector at the load point, or empty.
    virtual CMatrix<double> GetJumpValues(double n) const = 0;
    // Positions [m from the member start] where the member must be sampled,
    // or empty.
    virtual CMatrix<double> GetSamplePositions() const = 0;
};

class IQNodeLoad : public virtual IQSelectable
{
public:
    virtual int GetNumber() const = 0;
    virtual const CString* GetName() const = 0;
    virtual IQNode* GetNode() const = 0;
};

class IQLinkLoad : public virtual IQSelectable
{
public:
    virtual int GetNumber() const = 0;
    virtual const CString* GetName() const = 0;
    virtual IQLinkage* GetLinkage() const = 0;
};

class IQSupportLoad : public virtual IQSelectable
{
public:
    virtual int GetNumber() const = 0;
    virtual const CString* GetName() const = 0;
    virtual IQSupport* GetSupport() const = 0;
};

// Concentrated force and moment on a node (global directions).
class IQConNL : public virtual IQNodeLoad, public virtual IQConLoad
{
};

// Concentrated force and moment on a linkage (global directions).
class IQConLL : public virtual IQLinkLoad, public virtual IQConLoad
{
};

// Concentrated force and moment on a member at Dist (global or local
// components, after the class).
class IQConML : public virtual IQMemberLoad, public virtual IQConLoad
{
};

// Distributed force and moment, each piecewise linear over a rise L0, a
// middle piece L1 and a fall L2. With the whole-member flag the getters
// answer Dist 0, L0 0, L1 the member length, L2 0.
class IQTrapezML : public virtual IQMemberLoad
{
public:
    virtual double GetL0() const = 0;
    virtual double GetL1() const = 0;
    virtual double GetL2() const = 0;
    virtual double GetF1() const = 0;
    virtual double GetF2() const = 0;
    virtual double GetMy1() const = 0;
    virtual double GetMy2() const = 0;
    virtual double GetAlphaY() const = 0;
    virtual bool IsWholeMember() const = 0;
};

// Uniform temperature change T and gradient dT/h over the whole member.
class IQTempML : public virtual IQMemberLoad
{
public:
    virtual double GetT() const = 0;
    virtual double GetDTh() const = 0;
};

// Lack of fit at Dist: axial gap DX, transverse offset DZ, kink DPhi.
class IQFLackML : public virtual IQMemberLoad
{
public:
    virtual double GetDX() const = 0;
    virtual double GetDZ() const = 0;
    virtual double GetDPhi() const = 0;
};

// Prescribed displacement of a support.
class IQSuppSettlementSL : public virtual IQSupportLoad
{
public:
    virtual double GetDX() const = 0;
    virtual double GetDZ() const = 0;
    virtual double GetDPhi() const = 0;
};

// Mass on a node [t].
class IQMassNL : public virtual IQSelectable
{
public:
    virtual int GetNumber() const = 0;
    virtual const CString* GetName() const = 0;
    virtual IQNode* GetNode() const = 0;
    virtual double GetMass() const = 0;
};

// Mass distributed over a whole member [t/m]; the member's mass is
// GetMass() * GetLength().
class IQMassML : public virtual IQSelectable
{
public:
    virtual double GetMass() const = 0;
    virtual int GetNumber() const = 0;
    virtual const CString* GetName() const = 0;
    virtual IQMember* GetMember() const = 0;
    virtual double GetStart() const = 0;
    virtual double GetLength() const = 0;
};

// Point mass [t] on a member at Dist.
class IQConMassML : public virtual IQSelectable
{
public:
    virtual double GetMass() const = 0;
    // 6 x 6 in the member's local end degrees of freedom.
    virtual CMatrix<double> GetMassMatrix() const = 0;
    virtual int GetNumber() const = 0;
    virtual const CString* GetName() const = 0;
    virtual IQMember* GetMember() const = 0;
    virtual double GetDist() const = 0;
    virtual double GetLength() const = 0;
};
