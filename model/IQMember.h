#pragma once
// A member (straight bar element) as the rest of the program reads it: its
// data and geometry, and its element relations for the analyses.
//
// Relations: local end degrees of freedom in the order u, w, phi at the
// start, then at the end; a transfer matrix carries the state (u, w, phi, N,
// V, M) of one cross-section to another, N positive in tension. The
// stiffness coefficients (c4, c2, c6, c12) are the factors of 4EI/L, 2EI/L,
// 6EI/L² and 12EI/L³; first order passes (4, 2, 6, 12). The node angles
// a_s, a_e rotate the node coordinate systems at the start and end. Every
// relation reads the current data; nothing is cached. The relations throw
// CTKInvalidExc, CTKSplitMemberExc and CMatExc by value.

#include "model/Activeable.h"
#include "model/MemberSprings.h"
#include "model/Selectable.h"
#include "model/dPoint.h"
#include "numerics/Matrix.h"
#include "platform/core/String.h"

class IQSystem;
class IQNode;
class CCrossSection;
class CMaterial;
class IQDesignMProp;
class IQOENB4200MProp;
class IQBS4MProp;

class IQMember : public virtual IQSelectable, public virtual IQActiveable
{
public:
    virtual int GetIndex() const = 0;
    virtual const CString& GetName() const = 0;
    virtual IQSystem* GetSystem() const = 0;
    virtual IQNode* GetStartNode() const = 0;
    virtual IQNode* GetEndNode() const = 0;
    virtual CCrossSection* GetStartCrossSection() const = 0;
    virtual CCrossSection* GetEndCrossSection() const = 0;
    virtual CMaterial* GetMaterial() const = 0;
    virtual IQDesignMProp* GetDesignMProp() = 0;
    virtual IQOENB4200MProp* GetOENB4200MProp() = 0;
    virtual IQBS4MProp* GetBS4MProp() = 0;
    virtual int GetPartsNumber() const = 0;
    // Factor on Iy in the member stiffness (1.0 unreduced).
    virtual double GetIyReduction() const = 0;
    virtual CdPoint GetStartEccentricity() const = 0;
    virtual CdPoint GetEndEccentricity() const = 0;
    // atan2(-(zE - zS), xE - xS): positive for a member rising to the right.
    virtual double GetAlphaY() const = 0;
    virtual double GetLength() const = 0;
    virtual bool IsCable() const = 0;
    virtual double GetCableLength() const = 0;
    virtual bool IsOnElasticFoundation() const = 0;
    // Bedding modulus [kN/m³] and width of influence [m] at start and end.
    virtual double GetBeddingStartX() const = 0;
    virtual double GetBeddingStartZ() const = 0;
    virtual double GetBeddingStartPhi() const = 0;
    virtual double GetBeddingWidthStartX() const = 0;
    virtual double GetBeddingWidthStartZ() const = 0;
    virtual double GetBeddingWidthStartPhi() const = 0;
    virtual double GetBeddingEndX() const = 0;
    virtual double GetBeddingEndZ() const = 0;
    virtual double GetBeddingEndPhi() const = 0;
    virtual double GetBeddingWidthEndX() const = 0;
    virtual double GetBeddingWidthEndZ() const = 0;
    virtual double GetBeddingWidthEndPhi() const = 0;

    // Transformation T with u_global = T · u_local (6 x 6).
    virtual void GetTrafoMatrix(CMatrix<double>& t, double as, double ae) const = 0;
    // Rotation of a force vector (Fx, Fz, My) (3 x 3).
    virtual void GetTrafoLoad(CMatrix<double>& t) const = 0;
    virtual void GetLocalCableStiffness(CMatrix<double>& k, double n0, double n, double dl, int flag) const = 0;
    virtual void GetLocalStiffnessWithSprings(CMatrix<double>& k, const MemberSprings& springs, double c4,
                                              double c2, double c6, double c12) const = 0;
    // On elastic foundation from the normal force n, else from the coefficients.
    virtual void GetLocalStiffness(CMatrix<double>& k, double c4, double c2, double c6, double c12,
                                   double n) const = 0;
    virtual void GetGlobalCableStiffness(CMatrix<double>& k, double as, double ae, double n0, double n,
                                         double dl) const = 0;
    virtual void GetGlobalStiffnessWithSprings(CMatrix<double>& k, const MemberSprings& springs, double as,
                                               double ae, double c4, double c2, double c6,
                                               double c12) const = 0;
    virtual void GetGlobalStiffness(CMatrix<double>& k, double as, double ae, double c4, double c2, double c6,
                                    double c12, double n) const = 0;
    virtual void GetLocalGeometricStiffness(CMatrix<double>& k, double n) const = 0;
    virtual void GetGlobalGeometricStiffness(CMatrix<double>& k, double as, double ae, double n) const = 0;
    virtual void GetTransferMatrix(CMatrix<double>& f, double x0, double x1, double n) const = 0;
    virtual void GetTransferMatrixPlain(CMatrix<double>& f, double x0, double x1, double n) const = 0;
    virtual void GetTransferMatrixBedded(CMatrix<double>& f, double x0, double x1, double n) const = 0;
    virtual void CalcCableTransfer(CMatrix<double>& m, double x0, double x, double h) const = 0;
    virtual void GetLocalMassMatrix(CMatrix<double>& m, double massPerLength) const = 0;
    virtual void GetGlobalMassMatrix(CMatrix<double>& m, double as, double ae, double massPerLength) const = 0;
    // Linear coefficient functions (value at the start, slope per m), each
    // 2 x 1: EA, EI, a 1 x 1 zero, axial, transverse and rotational bedding
    // (modulus × width), two 1 x 1 zeros; both numbers 0.
    virtual void GetFoundationMatrices(CMatrix<double>& ea, CMatrix<double>& ei, CMatrix<double>& zero1,
                                       CMatrix<double>& beddingX, CMatrix<double>& beddingZ,
                                       CMatrix<double>& beddingPhi, CMatrix<double>& zero2,
                                       CMatrix<double>& zero3, double& value1, double& value2) const = 0;
};
