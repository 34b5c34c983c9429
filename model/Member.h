/*
 * Presents the member to the analysis through IQMember, and takes selection and the active state
 * from its two other bases. Plain data sits in fields behind inline getters. The foundation
 * relations and the plastic checks declared below read those same fields: node coordinates, the
 * sections, the material, m_iyReduction and m_bedding. The twelve bedding values share one array
 * indexed by the private Bedding enumeration, and each public getter and setter pair maps to one
 * slot. Loads register against the member through a separate count that IsLoaded and IsUsed read.
 */
#pragma once
// The straight bar element of the frame: a start and an end node, a section
// at each end (the same object for a prismatic member), a material, end
// eccentricities, an optional elastic foundation and the cable flag, and the
// member's standing design input. Owned by the structure; while it exists it
// holds one reference on each node, section and material, and every change
// of one of them moves the counts. Setters that change something the
// analysis or the design depends on notify the structure.

#include "model/BS4MProp.h"
#include "model/DesignMProp.h"
#include "model/IQMember.h"
#include "model/OENB4200MProp.h"

class CNode;

class CMember : public IQMember, public CSelectable, public CActiveable
{
public:
    // The arguments follow the field order. The twelve bedding doubles fill m_bedding in the order
    // of the Bedding enumeration, and `active` is applied without notifying the structure.
    CMember(IQSystem* owner, int index, const CString& name, CNode* startNode, CNode* endNode,
            CCrossSection* startSection, CCrossSection* endSection, CMaterial* material,
            int partsNumber, double iyReduction, CdPoint startEccentricity, CdPoint endEccentricity,
            bool active, bool cable, double cableLength, bool onElasticFoundation,
            double beddingStartX, double beddingStartZ, double beddingStartPhi,
            double beddingWidthStartX, double beddingWidthStartZ, double beddingWidthStartPhi,
            double beddingEndX, double beddingEndZ, double beddingEndPhi,
            double beddingWidthEndX, double beddingWidthEndZ, double beddingWidthEndPhi);
    // Copying is deleted because a copy would share the counted node, section and material
    // pointers without taking counts of its own, and both destructors would give them back.
    CMember(const CMember&) = delete;
    CMember& operator=(const CMember&) = delete;
    virtual ~CMember();

    // ---- data ----
    int GetIndex() const override { return m_index; }
    const CString& GetName() const override { return m_name; }
    IQSystem* GetSystem() const override { return m_owner; }
    // These return the concrete nodes through the interface type, and null when no node is linked.
    IQNode* GetStartNode() const override;
    IQNode* GetEndNode() const override;
    // These are raw pointers; handing them out takes no count.
    CCrossSection* GetStartCrossSection() const override { return m_startSection; }
    CCrossSection* GetEndCrossSection() const override { return m_endSection; }
    CMaterial* GetMaterial() const override { return m_material; }
    // These are addresses of member subobjects, valid as long as this member exists.
    IQDesignMProp* GetDesignMProp() override { return &m_designMProp; }
    IQOENB4200MProp* GetOENB4200MProp() override { return &m_oenb4200MProp; }
    IQBS4MProp* GetBS4MProp() override { return &m_bs4MProp; }
    int GetPartsNumber() const override { return m_partsNumber; }
    double GetIyReduction() const override { return m_iyReduction; }
    CdPoint GetStartEccentricity() const override { return m_startEccentricity; }
    CdPoint GetEndEccentricity() const override { return m_endEccentricity; }
    // Both are derived from the node coordinates on each call and need both nodes set.
    double GetAlphaY() const override;
    double GetLength() const override;
    bool IsCable() const override { return m_cable; }
    double GetCableLength() const override { return m_cableLength; }
    bool IsOnElasticFoundation() const override { return m_onElasticFoundation; }
    double GetBeddingStartX() const override { return m_bedding[BED_START_X]; }
    double GetBeddingStartZ() const override { return m_bedding[BED_START_Z]; }
    double GetBeddingStartPhi() const override { return m_bedding[BED_START_PHI]; }
    double GetBeddingWidthStartX() const override { return m_bedding[BED_WIDTH_START_X]; }
    double GetBeddingWidthStartZ() const override { return m_bedding[BED_WIDTH_START_Z]; }
    double GetBeddingWidthStartPhi() const override { return m_bedding[BED_WIDTH_START_PHI]; }
    double GetBeddingEndX() const override { return m_bedding[BED_END_X]; }
    double GetBeddingEndZ() const override { return m_bedding[BED_END_Z]; }
    double GetBeddingEndPhi() const override { return m_bedding[BED_END_PHI]; }
    double GetBeddingWidthEndX() const override { return m_bedding[BED_WIDTH_END_X]; }
    double GetBeddingWidthEndZ() const override { return m_bedding[BED_WIDTH_END_Z]; }
    double GetBeddingWidthEndPhi() const override { return m_bedding[BED_WIDTH_END_PHI]; }

    // ---- relations ----
    void GetTrafoMatrix(CMatrix<double>& t, double as, double ae) const override;
    void GetTrafoLoad(CMatrix<double>& t) const override;
    void GetLocalCableStiffness(CMatrix<double>& k, double n0, double n, double dl, int flag) const override;
    void GetLocalStiffnessWithSprings(CMatrix<double>& k, const MemberSprings& springs, double c4, double c2,
                                      double c6, double c12) const override;
    void GetLocalStiffness(CMatrix<double>& k, double c4, double c2, double c6, double c12,
                           double n) const override;
    void GetGlobalCableStiffness(CMatrix<double>& k, double as, double ae, double n0, double n,
                                 double dl) const override;
    void GetGlobalStiffnessWithSprings(CMatrix<double>& k, const MemberSprings& springs, double as, double ae,
                                       double c4, double c2, double c6, double c12) const override;
    void GetGlobalStiffness(CMatrix<double>& k, double as, double ae, double c4, double c2, double c6,
                            double c12, double n) const override;
    void GetLocalGeometricStiffness(CMatrix<double>& k, double n) const override;
    void GetGlobalGeometricStiffness(CMatrix<double>& k, double as, double ae, double n) const override;
    void GetTransferMatrix(CMatrix<double>& f, double x0, double x1, double n) const override;
    void GetTransferMatrixPlain(CMatrix<double>& f, double x0, double x1, double n) const override;
    // Throws CTKSplitMemberExc when the series error exceeds the accuracy limit and a block
    // determinant strays more than 1e-5 from 1; the result is checked to be finite.
    void GetTransferMatrixBedded(CMatrix<double>& f, double x0, double x1, double n) const override;
    void CalcCableTransfer(CMatrix<double>& m, double x0, double x, double h) const override;
    void GetLocalMassMatrix(CMatrix<double>& m, double massPerLength) const override;
    void GetGlobalMassMatrix(CMatrix<double>& m, double as, double ae, double massPerLength) const override;
    void GetTrafoMatrix(CMatrix6& t, double as, double ae) const override;
    void GetLocalStiffness(CMatrix6& k, double c4, double c2, double c6, double c12, double n) const override;
    void GetTransferMatrix(CMatrix6& f, double x0, double x1, double n) const override;
    // Fills each distribution as a 2 x 1 pair of start value and slope per unit length: EA, EI
    // times the Iy reduction, and each bedding value times its width; the other outputs are zero.
    // Example: 1000 x 0.5 at the start and 2000 x 0.5 at the end over L 5 give (500, 100). Throws
    // for a length below about 1.19e-7.
    void GetFoundationMatrices(CMatrix<double>& ea, CMatrix<double>& ei, CMatrix<double>& zero1,
                               CMatrix<double>& beddingX, CMatrix<double>& beddingZ,
                               CMatrix<double>& beddingPhi, CMatrix<double>& zero2, CMatrix<double>& zero3,
                               double& value1, double& value2) const override;

    // Plastic capacities and width-to-thickness checks (MemberPlastic.cpp).
    double GetPlasticUtilisation(int kind, double m, double v, double n, double gamma) const override;
    // Returns the limit moment, signed like m, on the ray through (m, n), or the table moment when
    // |n| is below 1.
    double GetReducedPlasticMomentNV(int kind, double m, double n, double v, double gamma) const override;
    double GetPlasticShearForce() const override;
    double GetPlasticMomentInteraction(int kind, double unused, double n, double v, double gamma) const override;
    double GetReducedPlasticNormalForce(int kind, double unused1, double unused2, double v,
                                        double gamma) const override;
    bool IsWithinTenPercent(double x, double a) const override;
    bool IsHingeWebSlendernessOk(double m, double n, double v, double gamma) const override;
    bool IsHingeWebSlendernessOkTol(double m, double n, double v, double gamma) const override;
    bool IsHingeFlangeSlendernessOk(double m, double n, double gamma) const override;
    bool IsHingeFlangeSlendernessOkTol(double m, double n, double gamma) const override;
    bool IsWebSlendernessOk(double m, double n, double v, bool elastic, double gamma) const override;
    bool IsWebSlendernessOkTol(double m, double n, double v, bool elastic, double gamma) const override;
    bool IsFlangeSlendernessOk(double m, double n, bool elastic, double gamma) const override;
    bool IsFlangeSlendernessOkTol(double m, double n, bool elastic, double gamma) const override;
    double GetFlangeSlendernessLimit(double m, double n, bool elastic, double gamma) const override;
    double GetWebSlendernessLimit(double m, double n, double v, bool elastic, double gamma) const override;
    // Both compare |v| with a share of the plastic shear force over gamma: 0.89999, or the
    // slightly lower 0.89909001.
    bool IsShearBelowLimit(double v, double gamma) const override;
    bool IsShearBelowLimit2(double v, double gamma) const override;
    double GetHingeWebSlendernessLimit(double m, double n, double v, double gamma) const override;
    double GetHingeFlangeSlendernessLimit(double m, double n, double gamma) const override;
    // Returns -100 as a marker once |v| reaches the shear cap; `unreduced` skips the shear
    // reduction of the web thickness.
    double GetWebSlenderness(double v, bool unreduced, double gamma) const override;
    double GetFlangeSlenderness() const override;
    // These give the coefficients k1 and k2 of the shear and normal force terms at the given
    // state. The Ex form first moves to the limit point on the ray and also returns the resulting
    // moment.
    void GetPlasticLimitValues(double m, double n, double v, double& k1, double& k2, double gamma) const override;
    void GetPlasticLimitValuesEx(double m, double n, double v, double& moment, double& k1, double& k2,
                                 double gamma) const override;

    // Elastic-range test: |sigma1| and |sigma2| (kN/cm²) within fy/gamma/10000
    // (times 0.999 with `tolerance`), or `force` set.
    static bool IsWithinCapacity(double sigma1, double sigma2, double fy, double gamma, bool tolerance, bool force);

    // Stiffness without foundation from the coefficients.
    void GetLocalStiffnessPlain(CMatrix<double>& k, double c4, double c2, double c6, double c12) const;
    void GetLocalStiffnessPlain(CMatrix6& k, double c4, double c2, double c6, double c12) const;
    void GetTransferMatrixPlain(CMatrix6& f, double x0, double x1, double n) const;
    // Stiffness on elastic foundation under the normal force n.
    void GetLocalStiffnessBedded(CMatrix<double>& k, double n) const;

    // ---- plain operations ----
    void SetName(const CString& name) { m_name = name; }
    // Name and index change without notifying the structure.
    void SetIndex(int index) { m_index = index; }
    void SetStartNode(CNode* node);
    void SetEndNode(CNode* node);
    void SetStartCrossSection(CCrossSection* section);
    void SetEndCrossSection(CCrossSection* section);
    void SetMaterial(CMaterial* material);
    void SetPartsNumber(int partsNumber);
    void SetIyReduction(double factor);
    void SetStartEccentricity(const CdPoint& e);
    void SetEndEccentricity(const CdPoint& e);
    void SetCable(bool cable);
    void SetOnElasticFoundation(bool bedded);
    void SetCableLength(double length);
    // Each writes one slot of m_bedding through SetBedding, which notifies only on a change.
    void SetBeddingStartX(double v) { SetBedding(BED_START_X, v); }
    void SetBeddingStartZ(double v) { SetBedding(BED_START_Z, v); }
    void SetBeddingStartPhi(double v) { SetBedding(BED_START_PHI, v); }
    void SetBeddingWidthStartX(double v) { SetBedding(BED_WIDTH_START_X, v); }
    void SetBeddingWidthStartZ(double v) { SetBedding(BED_WIDTH_START_Z, v); }
    void SetBeddingWidthStartPhi(double v) { SetBedding(BED_WIDTH_START_PHI, v); }
    void SetBeddingEndX(double v) { SetBedding(BED_END_X, v); }
    void SetBeddingEndZ(double v) { SetBedding(BED_END_Z, v); }
    void SetBeddingEndPhi(double v) { SetBedding(BED_END_PHI, v); }
    void SetBeddingWidthEndX(double v) { SetBedding(BED_WIDTH_END_X, v); }
    void SetBeddingWidthEndZ(double v) { SetBedding(BED_WIDTH_END_Z, v); }
    void SetBeddingWidthEndPhi(double v) { SetBedding(BED_WIDTH_END_PHI, v); }
    // The active flag decides whether the member enters the calculation, so a
    // change notifies the structure. Code that writes through the reference
    // of IQActiveable::GetActive bypasses this and must notify itself.
    void SetActive(const bool& active);
    // Goes through SetActive, so it notifies only when the member was active.
    void Deactivate() { SetActive(false); }

    // Counts the loads attached to the member; each AddLoadRef needs one RemoveLoadRef before
    // IsLoaded turns false again.
    void AddLoadRef() { ++m_loadRefCount; }
    void RemoveLoadRef() { --m_loadRefCount; }
    bool IsLoaded() const { return m_loadRefCount > 0; }
    bool IsUsed() const { return m_loadRefCount > 0; }

    // Give concrete-typed access to the same objects the interface getters return.
    CDesignMProp& GetDesignMPropObj() { return m_designMProp; }
    COENB4200MProp& GetOENB4200MPropObj() { return m_oenb4200MProp; }
    CBS4MProp& GetBS4MPropObj() { return m_bs4MProp; }

private:
    // The slots of m_bedding: three start values for x, z and phi, then their three widths, then
    // the same six for the end. BED_COUNT sizes the array.
    enum Bedding
    {
        BED_START_X, BED_START_Z, BED_START_PHI, BED_WIDTH_START_X, BED_WIDTH_START_Z,
        BED_WIDTH_START_PHI, BED_END_X, BED_END_Z, BED_END_PHI, BED_WIDTH_END_X,
        BED_WIDTH_END_Z, BED_WIDTH_END_PHI, BED_COUNT
    };

    void NotifyModified();
    void SetBedding(Bedding i, double v);
    // T · K · Tᵀ with the member's transformation.
    void ToGlobal(CMatrix<double>& k, double as, double ae) const;

    // May be null; NotifyModified then reports nothing.
    IQSystem* m_owner;
    int m_index;
    CString m_name;
    // Counted links: each non-null pointer holds one count taken by the constructor or a setter.
    CNode* m_startNode;
    CNode* m_endNode;
    CCrossSection* m_startSection;
    CCrossSection* m_endSection;
    CMaterial* m_material;
    int m_partsNumber;
    // Multiplies Iy in the foundation relations and in the plastic checks.
    double m_iyReduction;
    CdPoint m_startEccentricity;
    CdPoint m_endEccentricity;
    // Design property objects owned by value; only the OENB4200 one receives the owner at
    // construction.
    CDesignMProp m_designMProp;
    COENB4200MProp m_oenb4200MProp;
    CBS4MProp m_bs4MProp;
    bool m_cable;
    double m_cableLength;
    int m_loadRefCount = 0;
    bool m_onElasticFoundation;
    // Indexed only through the Bedding enumeration.
    double m_bedding[BED_COUNT];
};
