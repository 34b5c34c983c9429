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
#include "numerics/SmallMatrix.h"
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
    // The transformation, the local stiffness and the transfer matrix as
    // above, into a matrix held in place: for the calculations that take
    // them per member and segment.
    virtual void GetTrafoMatrix(CMatrix6& t, double as, double ae) const = 0;
    virtual void GetLocalStiffness(CMatrix6& k, double c4, double c2, double c6, double c12, double n) const = 0;
    virtual void GetTransferMatrix(CMatrix6& f, double x0, double x1, double n) const = 0;
    // Linear coefficient functions (value at the start, slope per m), each
    // 2 x 1: EA, EI, a 1 x 1 zero, axial, transverse and rotational bedding
    // (modulus × width), two 1 x 1 zeros; both numbers 0.
    virtual void GetFoundationMatrices(CMatrix<double>& ea, CMatrix<double>& ei, CMatrix<double>& zero1,
                                       CMatrix<double>& beddingX, CMatrix<double>& beddingZ,
                                       CMatrix<double>& beddingPhi, CMatrix<double>& zero2,
                                       CMatrix<double>& zero3, double& value1, double& value2) const = 0;
    // Plastic capacities and width-to-thickness checks for the ultimate-load
    // calculation by plastic hinges. All read the start section, the material
    // and the Iy reduction at each call and change nothing. Forces in kN and
    // kNm, lengths in m, fy in kN/m²; gamma is the material safety factor.
    // `kind` is the interaction relation: 0 nonlinear M-N-V, 1 nonlinear M-N,
    // 2 bilinear M-N-V table, 3 bilinear M-N table, 4 linear M-N. Only
    // sections of kind I and RH have capacities; every other kind gives 0.
    // Special results: 1e6 means no limit applies, -10 (flange limit) that
    // neither N nor M acts, -100 (plastic web limit, web ratio) and 0
    // (elastic web limit) that the shear force reaches 0.89999 Vpl/gamma.

    // Utilisation of the section under the interaction (1 = exhausted).
    virtual double GetPlasticUtilisation(int kind, double m, double v, double n, double gamma) const = 0;
    // Limit moment when M and N grow in proportion, signed like M.
    virtual double GetReducedPlasticMomentNV(int kind, double m, double n, double v, double gamma) const = 0;
    virtual double GetPlasticShearForce() const = 0;
    virtual double GetPlasticMomentInteraction(int kind, double unused, double n, double v, double gamma) const = 0;
    virtual double GetReducedPlasticNormalForce(int kind, double unused1, double unused2, double v,
                                                double gamma) const = 0;
    // abs(abs(a) - abs(x)) / abs(a) <= 0.1.
    virtual bool IsWithinTenPercent(double x, double a) const = 0;
    // Width-to-thickness tests of a plastic hinge (plastic-plastic limits);
    // the Tol variants are stricter by a thousandth of the limit.
    virtual bool IsHingeWebSlendernessOk(double m, double n, double v, double gamma) const = 0;
    virtual bool IsHingeWebSlendernessOkTol(double m, double n, double v, double gamma) const = 0;
    virtual bool IsHingeFlangeSlendernessOk(double m, double n, double gamma) const = 0;
    virtual bool IsHingeFlangeSlendernessOkTol(double m, double n, double gamma) const = 0;
    // Width-to-thickness tests of a section under the elastic methods;
    // `elastic` set selects elastic-elastic, clear elastic-plastic.
    virtual bool IsWebSlendernessOk(double m, double n, double v, bool elastic, double gamma) const = 0;
    virtual bool IsWebSlendernessOkTol(double m, double n, double v, bool elastic, double gamma) const = 0;
    virtual bool IsFlangeSlendernessOk(double m, double n, bool elastic, double gamma) const = 0;
    virtual bool IsFlangeSlendernessOkTol(double m, double n, bool elastic, double gamma) const = 0;
    // Permissible c/t of the flange and d/t of the web, elastic methods.
    virtual double GetFlangeSlendernessLimit(double m, double n, bool elastic, double gamma) const = 0;
    virtual double GetWebSlendernessLimit(double m, double n, double v, bool elastic, double gamma) const = 0;
    // |V| <= 0.89999 Vpl/gamma, respectively 0.89909001 Vpl/gamma.
    virtual bool IsShearBelowLimit(double v, double gamma) const = 0;
    virtual bool IsShearBelowLimit2(double v, double gamma) const = 0;
    // Permissible d/t of the web and c/t of the flange, plastic-plastic.
    virtual double GetHingeWebSlendernessLimit(double m, double n, double v, double gamma) const = 0;
    virtual double GetHingeFlangeSlendernessLimit(double m, double n, double gamma) const = 0;
    // Actual ratios: web d/tw (reduced for shear unless `unreduced`), flange c/t.
    virtual double GetWebSlenderness(double v, bool unreduced, double gamma) const = 0;
    virtual double GetFlangeSlenderness() const = 0;
    // Shear (k1) and normal-force (k2) coefficients of the interaction at
    // the state; the hinge moment is M + |N| k2 + |V| k1.
    virtual void GetPlasticLimitValues(double m, double n, double v, double& k1, double& k2,
                                       double gamma) const = 0;
    // The limit state on the ray N/M = const and the coefficients there;
    // `moment` is |V| k1 + M_lim + |N_lim| k2.
    virtual void GetPlasticLimitValuesEx(double m, double n, double v, double& moment, double& k1, double& k2,
                                         double gamma) const = 0;
};
