#pragma once
// The section-level reinforced-concrete design to ÖNORM B 4700: the polygon
// model of the concrete section, the strain-state engine (parabola-rectangle
// concrete, elastic-plastic steel, five strain regions solved by bisection),
// the longitudinal design of a sample point with its reinforcement limits, the
// shear design and the buckling design of a compression member.
//
// One engine designs one member: Prepare() with the member's data and design
// input, BuildSection() and CalcSectionValues(), then per sample point
// DesignSample() (or DesignSampleGroup()), DesignShear() and, when
// IsTurned(), RestoreAfterTurn(); then the buckling designs. The design run of
// a member (first or second order) derives from it or holds one.
//
// Units: m, kN, kNm, kN/m2 inside; results in the units of
// COENB4200DesignValues. Tension and tensile strain positive. Heights z are
// measured upwards from the bottom edge of the working polygon; a negative
// moment is designed on the section turned by 180 degrees and written back in
// the orientation of the unturned section.

#include "design/oenb4700/OENB4200Values.h"

#include <cmath>
#include <vector>

class IQMember;
class IQOENB4200MProp;

// What the design reads of a member: its start cross-section, material and
// length.
struct COENB4200MemberData
{
    int m_nKind = 0;        // 2 T, 6 solid circle, 8 solid rectangle
    double m_dAngle = 0.0;  // radians
    double m_dH = 0.0;      // height; diameter of a circle
    double m_dB = 0.0;      // width; flange width of a T
    double m_dTw = 0.0;
    double m_dTf = 0.0;
    double m_dA = 0.0;   // area of the cross-section
    double m_dIy = 0.0;  // member axes
    double m_dIz = 0.0;
    double m_dLength = 0.0;
    double m_dFck = 0.0;   // kN/m2
    double m_dFctm = 0.0;  // kN/m2

    // Reads the member's start cross-section, its material and its length.
    static COENB4200MemberData FromMember(const IQMember& member);
};

class COENB4200Engine
{
public:
    static constexpr double kTol = 1.1920928955078125e-7;  // 2^-23
    static constexpr int kCirclePoints = 101;
    static constexpr int kCircleBars = 56;
    static constexpr int kMaxPasses = 25;
    static constexpr double kForceTol = 0.01;  // kN, kNm; absolute
    static constexpr double kEpsCu = -0.0035;
    static constexpr double kEpsSu = 0.02;
    static constexpr double kUniform = 1e10;      // m_dXMinusH of a uniform strain
    static constexpr double kNoCompression = 1000.0;  // m_dXMinusH without compression

    struct SCrsCoord
    {
        double y = 0.0;
        double z = 0.0;
        int mark = 0;  // 1 on the neutral axis or cut line, 2 on the epsC2 line
    };
    using CPolygon = std::vector<SCrsCoord>;

    struct SCrs
    {
        CPolygon polygon;  // closed: the last point repeats the first
        double A = 0.0, S = 0.0, I0 = 0.0, zs = 0.0, Is = 0.0, k1 = 0.0, k2 = 0.0, h = 0.0;
    };

    // Where a shear design runs: a sample point reads the axial force set by
    // SetSampleN and loses its strut resistance once the reduction factor
    // drops below 2^-23; a buckling result reads the most compressive N of
    // the combinations designed (its own N when none was recorded) and loses
    // it below 0. The test for a section too small is the same everywhere.
    enum EShearPlace
    {
        kShearSample,
        kShearBuckle,
        kShearBuckleGroup
    };

    explicit COENB4200Engine(bool secondOrder = false);
    virtual ~COENB4200Engine() = default;

    // --- preparation -------------------------------------------------------
    // Design values of the materials, symmetric switch (always on for a
    // circle), working edge distances, buckling lengths and slenderness.
    void Prepare(const COENB4200MemberData& member, const IQOENB4200MProp& input);
    // The edge distances leave room for the section: d1 + d2 < h, both >= 0.
    static bool EdgeDistancesFit(double h, double d1, double d2);

    // --- section model -----------------------------------------------------
    // Builds the polygon of the one section from the member data; returns the
    // kind.
    int BuildSection();
    // Section values of the polygon into crs and the working state; returns
    // the centroid height above the bottom edge.
    double CalcSectionValues(SCrs& crs);
    // The same on the one section built; raises the invalid-argument
    // exception when none is built.
    double CalcSectionValues();
    static void CopyPolygon(const CPolygon& in, CPolygon& out);
    void CopySectionPolygon(const SCrs& crs, CPolygon& out) const;
    static void MirrorPolygon(double h, CPolygon& poly);
    static void StartAtBottom(CPolygon& poly);
    // Prepares the working copy for M < -2^-23: M becomes |M|.
    void TurnSection(double h, CPolygon& poly, double& M);
    // Working section values; returns the centroid height above the bottom
    // edge of the unturned section.
    double CalcWorkingSectionValues(double h, const CPolygon& poly);
    // Adds the area of the polygon below the line at height |zLine|.
    void CalcTensionZoneArea(const CPolygon& poly, double zLine);
    void GetBarPositions(std::vector<SCrsCoord>& bars) const;
    // Working edge distances from the input and kern distances from the
    // section after a turned design.
    void RestoreAfterTurn();
    // Section values of an arbitrary closed polygon (A, S, I0, zs, Is; k1,
    // k2 with height h).
    static void PolygonValues(const CPolygon& poly, double h, SCrs& out);
    // Cuts the horizontal line at height c into the polygon: end points within
    // 2^-23 of it get the mark, interior crossings a new marked point.
    static void CutLine(CPolygon& poly, double c, int mark);
    // Area of the polygon at or below the line c, the outline being cut there
    // with the given mark (a marked point switches between below and above).
    static double AreaBelow(const CPolygon& poly, double c, int mark);

    // --- strain-state engine -----------------------------------------------
    double CalcSteelStress(double eps) const;
    void CalcSteelStresses(double& sigTop, double& sigBottom, double epsTop,
                           double epsBottom) const;
    void InsertStrainLines(double h, CPolygon& poly, double eT, double eB);
    void CalcConcreteForce(double h, const CPolygon& poly, double eT, double eB, double& Mc,
                           double& Fc);
    void CalcBarForces(double h, double& sumStress, double& sumMoment);
    bool NeedsCompressionReinforcement(double h, const CPolygon& poly, double M, double N,
                                       double& Mc, double& Fc);
    bool SolveRegion1(double h, const CPolygon& poly, double M, double N);
    bool SolveRegion2(double h, const CPolygon& poly, double M, double N);
    bool SolveRegion3(double h, const CPolygon& poly, double M, double N);
    bool SolveRegion4(double h, const CPolygon& poly, double M, double N);
    bool SolveRegion5(double h, const CPolygon& poly, double M, double N);
    bool DesignCentricCompression(double h, const CPolygon& poly, double M, double N);
    bool DesignCentricTension(double h, const CPolygon& poly, double M, double N);
    // Chooses and runs the solvers for M >= 0 (after turning).
    bool DesignForces(double h, const CPolygon& poly, double M, double N);
    // Whether the concrete alone, without reinforcement, carries the axial
    // force N < 0 with the moment M >= 0 at the ultimate strains.
    bool PlainSectionCarries(double h, const CPolygon& poly, double M, double N);

    // --- longitudinal design (one sample point) ---------------------------
    // M, N, Q of the sample entered by the caller; M becomes |M| when the
    // section is turned (IsTurned()); the caller restores the sign.
    void DesignSample(CPolygon& work, COENB4200DesignValues& sample, double& M, double N,
                      double& Q);
    // One envelope combination of a group point (extremes 2, 5, 0, 3 in this
    // order while !IsStopGroup()).
    void DesignSampleGroup(CPolygon& work, COENB4200DesignValues& top,
                           COENB4200DesignValues& bottom, double M, double N, int sampleRef,
                           int extreme);
    void WriteSampleResults(double h, COENB4200DesignValues& v);
    static void ClearSampleResults(COENB4200DesignValues& v);
    void CalcReinforcementLimits(double h, const CPolygon& poly, COENB4200DesignValues& v,
                                 double N, double M);
    void CheckReinforcementLimits(COENB4200DesignValues& v) const;
    void CheckReinforcementLimitsNoForces(COENB4200DesignValues& v) const;
    void RaiseToMinimum(const COENB4200DesignValues& v, double& asTop, double& asBottom) const;

    // --- shear design ------------------------------------------------------
    // m_dSampleN (SetSampleN) is the axial force of a sample point; a
    // buckling result uses the most compressive N of its combinations
    // (m_dShearN), whichever combination it shows.
    void DesignShear(double Q, COENB4200DesignValues& v,
                     EShearPlace place = kShearSample);
    void DesignShearGroup(double Q, COENB4200DesignValues& top, COENB4200DesignValues& bottom,
                          int shearCase, int shearExtreme);
    void DesignBuckleShear(double Q, COENB4200DesignValues& buckle);
    void DesignBuckleShearPair(double Q, COENB4200DesignValues& top,
                               COENB4200DesignValues& bottom, int shearExtreme);
    double CalcVRdc(double N, double t, bool atSample) const;
    double ShearLeverArm() const;

    // --- buckling design ---------------------------------------------------
    // One combination about y of a load case. A combination that needs more
    // on either face (a circle: more in total) raises each face to its demand,
    // so each face keeps the largest demand of all combinations, and a face
    // beyond its maximum gives state 5. The forces, strains, eccentricities,
    // limits and state are those of the combination that needs the largest
    // area on a face (on equal areas the later one): the governing area
    // stands beside the forces that gave it.
    void DesignBucklingY(CPolygon& work, COENB4200DesignValues& buckle, double M, double N);
    // About z with M = 0 and N the smallest axial force (rectangle and
    // circle; symmetric reinforcement for the duration).
    void DesignBucklingZ(COENB4200DesignValues& buckle, double N);
    // Group forms: each result takes the combination when it needs more on
    // its own face (a circle: more in total).
    void DesignBucklingYGroup(CPolygon& work, COENB4200DesignValues& top,
                              COENB4200DesignValues& bottom, double M, double N, int extreme);
    void DesignBucklingZGroup(COENB4200DesignValues& top, COENB4200DesignValues& bottom,
                              double N, int extreme);
    bool DesignEccentricities(double h, const CPolygon& poly, double M, double N);
    bool DesignCompressionForces(double h, const CPolygon& poly, double M, double N);
    double CalcE2(double h, double omega, double N) const;  // with K2 from omega
    double CalcE2Initial(double h) const;                    // K2 = 1
    double CalcImperfection() const;                         // ea = l0 / 400
    static double CalcE0(double M, double N) { return std::fabs(M / N); }
    double CalcK1() const;
    void WriteBucklingResults(double h, COENB4200DesignValues& v);
    static void ClearBucklingResults(COENB4200DesignValues& v);
    void CheckBucklingLimits(COENB4200DesignValues& v) const;
    void BuildTurnedRectangle(CPolygon& poly) const;

    // --- state -------------------------------------------------------------
    bool IsSecondOrder() const { return m_bSecondOrder; }
    bool IsTurned() const { return m_bTurned; }
    bool IsSymmetric() const { return m_bSymmetric; }
    void SetSymmetric(bool on) { m_bSymmetric = on; }
    bool IsStopGroup() const { return m_bStopGroup; }
    void SetStopGroup(bool on) { m_bStopGroup = on; }
    void SetSampleN(double N) { m_dSampleN = N; }
    void SetAxis(bool y) { m_bAxisY = y; m_bAxisZ = !y; }
    const SCrs& GetSection() const { return m_aSections.at(0); }
    bool HasSection() const { return !m_aSections.empty(); }
    const COENB4200MemberData& GetMemberData() const { return m_member; }
    double GetLambdaY() const { return m_dLambdaY; }
    double GetLambdaZ() const { return m_dLambdaZ; }
    double GetFcd() const { return m_dFcd; }
    double GetFyd() const { return m_dFyd; }
    double GetFctm() const { return m_dFctm; }

    // Engine results of the last design (m2, strains, m).
    double GetAsTopM2() const { return m_dAsTop; }
    double GetAsBottomM2() const { return m_dAsBottom; }
    double GetEpsTop() const { return m_dEpsTop; }
    double GetEpsBottom() const { return m_dEpsBottom; }
    double GetEpsSTop() const { return m_dEpsSTop; }
    double GetEpsSBottom() const { return m_dEpsSBottom; }
    double GetXMinusH() const { return m_dXMinusH; }
    double GetLeverArm() const { return m_dLeverArm; }
    double GetConcreteForce() const { return m_dFc; }
    bool HasCompReinf() const { return m_bCompReinf; }
    bool HasTwoLayers() const { return m_bTwoLayers; }
    bool ConcreteSuffices() const { return m_bConcreteSuffices; }
    bool HasNegativeAs() const { return m_bNegativeAs; }
    int GetLastPasses() const { return m_nPasses; }
    // Equilibrium passes of all solvers since construction.
    long long GetTotalPasses() const { return m_nTotalPasses; }
    double GetE0() const { return m_dE0; }
    double GetEa() const { return m_dEa; }
    double GetE2() const { return m_dE2; }
    double GetETot() const { return m_dETot; }
    double GetOmega() const { return m_dOmega; }
    bool IsSlender() const { return m_bSlender; }
    // Working section values.
    double GetA() const { return m_dA; }
    double GetZs() const { return m_dZs; }
    double GetIs() const { return m_dIs; }
    double GetK1() const { return m_dK1; }
    double GetK2() const { return m_dK2; }
    double GetTensionArea() const { return m_dTensionArea; }
    double GetEdgeTop() const { return m_dEdgeTop; }
    double GetEdgeBottom() const { return m_dEdgeBottom; }
    // Reset the flags the caller resets before DesignForces.
    void ResetDesignFlags();

protected:
    const bool m_bSecondOrder;
    COENB4200MemberData m_member;
    const IQOENB4200MProp* m_pInput = nullptr;
    std::vector<SCrs> m_aSections;

    // Materials.
    double m_dFcd = 0.0, m_dFctm = 0.0, m_dFyd = 0.0, m_dEpsC2 = -0.002, m_dEs = 2e8;
    bool m_bSymmetric = false;

    // Working section.
    double m_dA = 0.0, m_dZs = 0.0, m_dIs = 0.0, m_dK1 = 0.0, m_dK2 = 0.0;
    double m_dEdgeTop = 0.05, m_dEdgeBottom = 0.05;
    bool m_bTurned = false;
    int m_nBars = kCircleBars;
    double m_dTensionArea = 0.0;

    // Strain state and results.
    double m_dEpsTop = 0.0, m_dEpsBottom = 0.0, m_dXMinusH = 0.0, m_dZc2 = 0.0;
    double m_dEpsSTop = 0.0, m_dEpsSBottom = 0.0, m_dSigSTop = 0.0, m_dSigSBottom = 0.0;
    double m_dSigCTop = 0.0, m_dSigCBottom = 0.0, m_dLeverArm = 0.0;
    double m_dAsTop = 0.0, m_dAsBottom = 0.0, m_dFc = 0.0;
    bool m_bTwoLayers = false, m_bCompReinf = false, m_bNegativeAs = false,
         m_bConcreteSuffices = false;
    int m_nPasses = 0;
    long long m_nTotalPasses = 0;

    // Limits (cm2, working orientation).
    double m_dMinAsTop = 0.0, m_dMaxAsTop = 0.0, m_dMinAsBottom = 0.0, m_dMaxAsBottom = 0.0;

    // Run state.
    double m_dBucklingLengthY = 0.0, m_dBucklingLengthZ = 0.0, m_dLambdaY = 0.0,
           m_dLambdaZ = 0.0;
    double m_dSampleN = 0.0;
    bool m_bAxisY = false, m_bAxisZ = false, m_bStopGroup = false;

    // Buckling working state.
    bool m_bSlender = false;
    double m_dE0 = 0.0, m_dEa = 0.0, m_dE2 = 0.0, m_dETot = 0.0, m_dOmega = 0.0;

private:
    double EpsYd() const { return m_dFyd / m_dEs; }
    double CentricSteelStress() const;
    bool CompressionAtTopPossible(double M, double N) const;
    bool CompressionBranch(double h, const CPolygon& poly, double M, double N, bool forBuckling);
    bool TryRegion3Symmetric(double h, const CPolygon& poly, double M, double N);
    bool AcceptConcreteSuffices(double h, const CPolygon& poly, double M, double N);
    double ConcreteEdgeStress(double h, double eta) const;
    void TakeOverGoverning(double h, CPolygon& work, COENB4200DesignValues& top,
                           COENB4200DesignValues& bottom, double M, double N, int sampleRef,
                           int extreme);
    void CalcReinforcementLimitsBoth(double h, const CPolygon& poly, COENB4200DesignValues& top,
                                     COENB4200DesignValues& bottom);
    bool BucklingCombination(CPolygon& work, double M, double N);
    void NewBucklingAreas(double& asTop, double& asBottom) const;
    void TakeBuckling(double h, const CPolygon& poly, COENB4200DesignValues& v, double M,
                      double N);
    void MergeFaces(COENB4200DesignValues& v, double asTop, double asBottom) const;
    void FinishBuckling(COENB4200DesignValues& v) const;
    void PrepareBucklingZSection(CPolygon& work, double& h);
    double WebWidthCm(bool forMinimum) const;
    bool IsCircle() const { return m_member.m_nKind == 6; }
    bool IsT() const { return m_member.m_nKind == 2; }
};
