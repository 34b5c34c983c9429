#pragma once
// CSystemGenerator: a scratch structure of plain records (nodes, members,
// linkages, supports, cross-sections) in coordinates relative to a reference
// point. The wizard's generators, the text import and the member copy fill
// it; the graphic view draws its members as a rubber band; TransferToSystem
// finally creates the model objects in a structure at a chosen origin.
//
// Every index held in a record is a 0-based position in one of the arrays.
// Coordinates follow the structure's axes: x to the right, z downwards (a
// point above the reference point has a negative z), lengths in m.
//
// Trusses: every member has two node records of its own; the records that
// meet at one point are joined by hinge linkages (rigid in X and Z, free in
// rotation), so the transfer never merges them. The record order is the
// numbering the user sees after the transfer.

#include "model/dPoint.h"
#include "model/dRect.h"
#include "platform/core/Collections.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CSystem;

class CSystemGenerator
{
public:
    class SGENNODE
    {
    public:
        SGENNODE() : pt(0.0, 0.0), nSysNode(0) {}
        CdPoint pt;   // relative to the reference point, m
        int nSysNode; // structure node made of it by the last transfer
    };
    class SGENMEMBER
    {
    public:
        SGENMEMBER() : nStart(0), nEnd(0), nStartCS(0), nEndCS(0), nMaterial(0) {}
        int nStart;
        int nEnd;
        int nStartCS; // counted from the first section made of m_CrossSections, if any
        int nEndCS;
        int nMaterial; // index of the structure's material
    };
    class SGENLINKAGE
    {
    public:
        int nNode0 = 0;
        int nNode1 = 0;
        int kindX = 0; // 0 released, 1 rigid, 2 spring
        int kindZ = 0;
        int kindPhiY = 0;
        double springX = 0.0;
        double springZ = 0.0;
        double springPhiY = 0.0;
        double alphaY = 0.0;
    };
    struct SGENSUPPORT
    {
        int nNode;
        int kindX; // 0 free, 1 fixed, 2 spring
        int kindZ;
        int kindPhiY;
        double alphaY;
    };
    struct SGENCS
    {
        double A;  // m²
        double Iy; // m⁴
    };

    CSystemGenerator();
    virtual ~CSystemGenerator();

    void Clear();
    CArray<SGENNODE, SGENNODE&>& GetNodes() { return m_Nodes; }
    CArray<SGENMEMBER, SGENMEMBER&>& GetMembers() { return m_Members; }
    const CArray<SGENNODE, SGENNODE&>& GetNodes() const { return m_Nodes; }
    const CArray<SGENMEMBER, SGENMEMBER&>& GetMembers() const { return m_Members; }
    const CArray<SGENLINKAGE, SGENLINKAGE&>& GetLinkages() const { return m_Linkages; }
    const CArray<SGENSUPPORT, SGENSUPPORT&>& GetSupports() const { return m_Supports; }
    const CArray<SGENCS, SGENCS&>& GetCrossSections() const { return m_CrossSections; }
    int GetFieldCount() const { return m_nFields; }

    // --- transformations of the node records -------------------------------
    // Counter-clockwise as drawn (z downwards): x' = x cos a + z sin a,
    // z' = z cos a - x sin a.
    void Rotate(double a);
    void Translate(const CdPoint& d);
    void MirrorX();
    void MirrorZ();
    void ReverseMembers();
    // x += z s.x, then z += x s.z with the new x.
    void Shear(const CdPoint& s);
    // z += d s.z, with d the distance to the nearer end of the span from the
    // first to the last node record.
    void ApplyRidgeSlope(const CdPoint& s);
    // Levels the feet of a Warren truss turned upside down (records 3 and
    // 8n + 5) and puts the supports on them; then rotates by a.
    void AlignSupports(double a, bool align);

    static void FindNodesInRect(CList<unsigned int, unsigned int>& list, CSystem& system, const CdRect& rect);

    // Fills the records from the selected members of the structure and the
    // linkages between their nodes, relative to `base`, turned by a.
    BOOL CopySelectedMembers(CSystem& system, const CdPoint& base, double a);

    // Creates the records' nodes, members, linkages, supports and sections in
    // the structure at `origin`. All or nothing: records that would make a
    // member without its sections or material, or a member whose two ends
    // fall on one node or one point, are refused before anything is created;
    // the result is then false and `error` (when given) says why.
    bool TransferToSystem(CSystem& system, const CdPoint& origin, bool bMergeNodes, CString* error = nullptr);

    // --- continuous beams, frames, A-frames ---------------------------------
    void GenerateContinuousBeam(unsigned int n, double L, double a);
    void GenerateContinuousBeamSpans(const CArray<double, double>& spans, double a);
    // Refuses (invalid-argument exception, records untouched) empty lists.
    void GenerateFrame(const CArray<double, double>& columns, const CArray<double, double>& levels, int kind,
                       double a);
    void GenerateAFrame(double W, double H, double b1, double h1, double a);

    // --- trusses --------------------------------------------------------------
    // shape 0 parallel (h, h), 1 trapezoidal (h1 left, h2 right), 2 saddle
    // (h1 ridge, h2 ends); pattern 0 ... 6. Input that cannot give a sound
    // truss (negative heights, fewer than 2 fields, odd n for the symmetric
    // patterns, the K saddle without end height and n = 2, the mirrored
    // Warren truss without end height) raises the invalid-argument exception
    // before any record changes.
    void GenerateTruss(int shape, int pattern, UINT nFields, double fieldLength, double span, double h1,
                       double h2, bool mirror, double angle);

    void GenerateTrapezoidTruss(UINT nFields, double fieldLength, double h1, double h2);
    void GenerateTriangleTruss(UINT nFields, double fieldLength, double h1, double h2);
    void GenerateSaddleTruss(UINT nFields, double fieldLength, double endHeight, double ridgeHeight);
    void AddRisingDiagonals();
    void AddFallingDiagonals();
    void AddAlternatingDiagonals();
    void AddAlternatingDiagonalsMirrored();
    void AddDiagonalsTowardsMiddle();
    void AddDiagonalsFromMiddle();
    void AddDiagonalsZeroEnds(bool mirrored);
    void AddAlternatingDiagonalsZeroEnds(bool mirrored);
    void AddMiddleDiagonalsZeroEnds(bool mirrored);

    void GenerateKTruss(UINT nFields, double fieldLength, double h1, double h2);
    void GenerateKTriangleTruss(UINT nFields, double fieldLength, double h1, double h2);
    void GenerateKSaddleTruss(UINT nFields, double fieldLength, double endHeight, double ridgeHeight);
    void GenerateWarrenTruss(UINT nFields, double fieldLength, double h1, double h2);
    void GenerateWarrenSaddleTruss(UINT nFields, double fieldLength, double endHeight, double ridgeHeight);
    void GenerateCrossTruss(UINT nFields, double fieldLength, double h1, double h2);
    void GenerateCrossTriangleTruss(UINT nFields, double fieldLength, double h1, double h2);
    void GenerateCrossSaddleTruss(UINT nFields, double fieldLength, double endHeight, double ridgeHeight);

    // --- text import ------------------------------------------------------------
    // Reads a structure text or csv file into the records; on failure the
    // message says what and where, and the result is false.
    bool ImportTextFile(CString path, CString& message);

protected:
    int m_nFields = 0;
    CArray<SGENNODE, SGENNODE&> m_Nodes;
    CArray<SGENMEMBER, SGENMEMBER&> m_Members;
    CArray<SGENLINKAGE, SGENLINKAGE&> m_Linkages;
    CArray<SGENSUPPORT, SGENSUPPORT&> m_Supports;
    CArray<SGENCS, SGENCS&> m_CrossSections;

private:
    // The post-and-diagonal layout the last truss generator built, kept so
    // that its finisher can add the diagonals.
    enum class Layout
    {
        none,
        ordinary,
        triangle,
        zeroEnds
    };
    struct SPostLayout
    {
        Layout kind = Layout::none;
        UINT n = 0;
        double a = 0.0;
        std::vector<double> heights; // H(k), k = 0 ... n
    };
    // Diagonal of each field: 0 none, +1 rising, -1 falling; pattern 0, 5
    // or 6 decides the order of records where two diagonals meet and the
    // orientation of some linkages.
    void BuildPostLayout(const std::vector<int>& diagonals, int pattern);
    template <class Rule> void FinishPostLayout(int pattern, Rule rising);

public:
    // Points, members and the order of the member ends at each point: what a
    // truss layout is before it becomes records.
    struct STrussPlan;

private:
    void EmitPlan(const STrussPlan& plan);
    SPostLayout m_layout;
};
