#pragma once
// The Eurocode 3 (EN 1993-1-1) design result of one member for one load
// case, load-case group or superposition group, as its readers (protocols,
// design sheet, labels, printout) see it.
//
// Units: forces kN, moments kNm, strengths and stresses kN/m2, lengths m,
// areas m2. N is positive in tension, V_z is the analysis's Q, M_y its M and
// M_z the input's transverse moment. Every check block keeps the values of
// its governing sample; a check that was never made keeps x = -1.0 in its
// record and a utilisation of 0.
//
// Samples are named by their index in the owner's member results (the
// first-order member result of a load case, the envelope of a group);
// kNoSample stands for none. Nothing in a result is a format string: a
// reader words places and values itself.

#include <cfloat>

#include "design/common/FiniteResults.h"
#include "design/common/SampleIndex.h"
#include "model/VTimeStamp.h"
#include "platform/core/String.h"

// Status codes of a member result.
enum EC3Status : int
{
    kEC3Designed = 0,
    kEC3Inactive = 1,
    // No design results: fresh, or the owner's analysis results are not valid.
    kEC3NotDesigned = 2,
    // A section value the design needs is missing, not above 0 or no finite
    // number, or the section gives a resistance or radius of gyration of
    // none (not above 2^-23) or one beyond the range of numbers.
    kEC3SectionValuesMissing = 3,
    // gamma-M is not above 0 or no finite number, or f_y/gamma-M is none or
    // beyond the range of numbers.
    kEC3GammaMInvalid = 4,
    kEC3Unloaded = 7,
    // f_y is not given, or the design's f_y (lowered for thick elements)
    // and epsilon are not finite numbers above 0.
    kEC3NoYieldStrength = 8,
    // An imperfection factor or auxiliary factor below 0, a buckling
    // coefficient or area ratio not above 0, or any input value that is no
    // finite number; also a design whose resistances, slendernesses or
    // reduction factors left the range of numbers (or a resistance became
    // none) although each input value was finite.
    kEC3InputInvalid = 9,
    // A moment coefficient out of range or no finite number, an Mcr not
    // above 0, or one that leaves the lateral-torsional slenderness no
    // finite number.
    kEC3MomentCoeffInvalid = 10,
    kEC3SectionsDiffer = 11,
    kEC3UnequalAngle = 12,
    // E or G of the material is no finite number above 0, f_u is none
    // where the member is in tension, or lambda_1 = pi sqrt(E/f_y) is none.
    kEC3MaterialInvalid = 13,
    // An internal force or deflection of the analysis is no finite number,
    // or what the design works out from the forces (stresses, utilisations)
    // left the range of numbers.
    kEC3ForcesInvalid = 14,
};

// The checks of a result in the order that names the governing one (the
// first of equal utilisations wins).
enum EC3Check : int
{
    kEC3CheckNone = 0,
    kEC3CheckCompression = 1, // "N"
    kEC3CheckShear = 2,       // "Q"
    kEC3CheckNetTension = 3,  // "Znet"
    kEC3CheckTension = 4,     // "Z"
    kEC3CheckNM = 5,          // "N+My+Mz"
    kEC3CheckMV = 6,          // "My+Qz"
    kEC3CheckM = 7,           // "My"
    kEC3CheckBucklingY = 8,   // "BKY"
    kEC3CheckBucklingZ = 9,   // "BKZ"
    kEC3CheckTorsional = 10,  // "DK"
    kEC3CheckLT = 11,         // "BDK"
    kEC3CheckSls = 12,        // "SLS"
    kEC3CheckCount = 13
};

// Name of a check (kEC3CheckNone gives an empty text).
const char* EC3CheckName(int check, bool shortName);

// The record of one sample point: its forces, and for the classification
// record the governing element of the internal parts (part A: webs, walls of
// hollow sections) and of the outstands (part B: flanges, legs, the web of a
// T). In a per-sample record both parts hold the same forces.
class SEC3ForceRecord
{
public:
    // Extra values that do not apply to an element.
    static constexpr double kNotApplicable = DBL_MAX;

    SEC3ForceRecord() { Reset(); }
    void Reset();
    // Both parts take these forces; classes 0, ratios 0/0, extras not
    // applicable, sigmaMax 0.
    void Init(double x, double n, double my, double mz, double vz, int situation, int sample);
    void Assign(const SEC3ForceRecord& other) { *this = other; }

    double GetNA() const { return m_a.n; }
    double GetMyA() const { return m_a.my; }
    double GetMzA() const { return m_a.mz; }
    double GetVzA() const { return m_a.vz; }
    double GetXA() const { return m_a.x; }
    int GetSituationA() const { return m_a.situation; }
    int GetSampleA() const { return m_a.sample; }
    double GetNB() const { return m_b.n; }
    double GetMyB() const { return m_b.my; }
    double GetMzB() const { return m_b.mz; }
    double GetVzB() const { return m_b.vz; }
    double GetXB() const { return m_b.x; }
    int GetSituationB() const { return m_b.situation; }
    int GetSampleB() const { return m_b.sample; }
    double GetSigmaMax() const { return m_sigmaMax; }
    int GetClassA() const { return m_a.cls; }
    double GetNumA() const { return m_a.num; }
    double GetDenA() const { return m_a.den; }
    // Compressed fraction alpha of the governing internal element.
    double GetExtraA1() const { return m_a.extra1; }
    // Stress ratio psi of the governing internal element.
    double GetExtraA2() const { return m_a.extra2; }
    int GetClassB() const { return m_b.cls; }
    double GetNumB() const { return m_b.num; }
    double GetDenB() const { return m_b.den; }
    // Compressed fraction alpha of the governing outstand.
    double GetExtraB1() const { return m_b.extra1; }
    // Buckling factor k_sigma of the governing outstand.
    double GetExtraB2() const { return m_b.extra2; }

    // The part with the larger class (part A on a tie).
    double GetX() const { return Governing().x; }
    double GetN() const { return Governing().n; }
    double GetMy() const { return Governing().my; }
    double GetMz() const { return Governing().mz; }
    double GetVz() const { return Governing().vz; }
    int GetSituation() const { return Governing().situation; }
    int GetSample() const { return Governing().sample; }
    int GetClass() const { return m_a.cls > m_b.cls ? m_a.cls : m_b.cls; }
    // c/t over its limit; 0 where the limit is not above 2^-23.
    double GetRatioA() const { return Ratio(m_a); }
    double GetRatioB() const { return Ratio(m_b); }
    double GetMaxRatio() const;
    // True when the record holds a sample (x is not the reset -1).
    bool HasSample() const { return m_a.x > -kTol || m_b.x > -kTol; }
    // 0 when every value the classification put into the record (c/t,
    // limits, extras and ratios of both parts) is finite, NaN otherwise: a
    // term of the design's one finiteness pass (see ZeroIfFinite). The
    // record's forces are the member's at one sample and sigma_max that
    // sample's largest stress; the design checks both before it stores them.
    double ClassificationZeroIfFinite() const
    {
        return ::ZeroIfFinite(m_a.num, m_a.den, m_a.extra1, m_a.extra2, GetRatioA(), m_b.num, m_b.den,
                              m_b.extra1, m_b.extra2, GetRatioB());
    }

    void SetClassA(int cls) { m_a.cls = cls; }
    void SetClassB(int cls) { m_b.cls = cls; }
    void SetSigmaMax(double s) { m_sigmaMax = s; }
    void SetPartA(int cls, double num, double den, double extra1, double extra2, double x, double n, double my,
                  double mz, double vz, int situation, int sample);
    void SetPartB(int cls, double num, double den, double extra1, double extra2, double x, double n, double my,
                  double mz, double vz, int situation, int sample);
    // Copies part A (B) of `other`, forces and class tracker, with the given
    // situation and sample.
    void CopyPartA(const SEC3ForceRecord& other, int situation, int sample);
    void CopyPartB(const SEC3ForceRecord& other, int situation, int sample);
    // Keeps the governing element: a larger class wins, a tie is broken by
    // the larger c/t ratio, a second tie keeps the element stored.
    void KeepGoverningA(int cls, double num, double den, double extra1, double extra2);
    void KeepGoverningB(int cls, double num, double den, double extra1, double extra2);

private:
    struct SPart
    {
        double n = 0.0, my = 0.0, mz = 0.0, vz = 0.0, x = -1.0;
        int situation = 0;
        int sample = kNoSample;
        int cls = 0;
        double num = 0.0, den = 0.0;
        double extra1 = kNotApplicable, extra2 = kNotApplicable;
    };
    static constexpr double kTol = 1.1920928955078125e-7; // 2^-23
    const SPart& Governing() const { return m_b.cls > m_a.cls ? m_b : m_a; }
    static double Ratio(const SPart& part) { return part.den > kTol ? part.num / part.den : 0.0; }
    static void Keep(SPart& part, int cls, double num, double den, double extra1, double extra2);

    SPart m_a;
    SPart m_b;
    double m_sigmaMax = 0.0;
};

// A sample the design skipped because its section was class 4 (EN 1993-1-5
// is not covered): the member is then not fully checked.
struct SEC3Class4Sample
{
    double x = 0.0;
    double my = 0.0;
    double mz = 0.0;
    double vz = 0.0;
    double n = 0.0;
    int situation = 0;
    int sample = kNoSample;
};

class IQEC3MR1
{
public:
    virtual ~IQEC3MR1() = default;

    virtual int GetStatus() const = 0;
    // The owner's stamp at the time of the design.
    virtual const CVTimeStamp& GetStamp() const = 0;

    // Class-4 samples the design skipped, in the order it met them.
    virtual int GetClass4Count() const = 0;
    virtual const SEC3Class4Sample& GetClass4Sample(int i) const = 0;
    // Status 0 and no sample skipped.
    virtual bool IsFullyChecked() const = 0;
    // The member verdict everywhere (head, labels, sheet, "Opt"): designed
    // (status 0), fully checked and the largest utilisation at most 1.0.
    // A serviceability check that could not be made (no SLS group, see
    // IsSlsChecked) neither fails nor passes the member. An unloaded member
    // (status 7) is fulfilled.
    virtual bool IsFulfilled() const = 0;

    // Material values used: f_y and f_u already reduced for elements thicker
    // than 40 mm.
    virtual double GetFy() const = 0;
    virtual double GetFu() const = 0;
    // sqrt(235000 / f_y); 1.0 for f_y 0.
    virtual double GetEpsilon() const = 0;
    virtual double GetFyd() const = 0;
    virtual double GetTauRd() const = 0;
    virtual double GetGammaM0() const = 0;
    virtual double GetGammaM1() const = 0;
    virtual double GetGammaM2() const = 0;

    // Largest utilisation of all checks; 0 unless status 0.
    virtual double GetMaxUtilisation() const = 0;
    // Largest utilisation and the name of its check; status 7 names "kSk" /
    // "Keine Schnittkräfte vorhanden", other statuses leave the name. With
    // skipped class-4 samples " !" is appended to the name.
    virtual double GetGoverningCheck(CString& name, bool shortName) const = 0;
    // The governing check (EC3Check), kEC3CheckNone when no check has a
    // utilisation above 0 or the status is not 0.
    virtual int GetGoverningCheckIndex() const = 0;
    // Utilisation of a check by its EC3Check number (0 for none).
    virtual double GetCheckUtilisation(int check) const = 0;

    // Classification: part A the governing internal element (web), part B
    // the governing outstand (flange), each with the forces of its sample.
    virtual const SEC3ForceRecord& GetClassRecord() const = 0;

    // Compression 6.2.4.
    virtual double GetNcRd() const = 0;
    virtual double GetNcEd() const = 0;
    virtual double GetNcUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetNcRecord() const = 0;
    // Shear 6.2.6.
    virtual double GetVplRd() const = 0;
    virtual double GetShearArea() const = 0;
    virtual double GetVEd() const = 0;
    virtual double GetVUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetVRecord() const = 0;
    // Tension 6.2.3: gross section N_pl,Rd, net section N_u,Rd.
    virtual double GetNplRd() const = 0;
    virtual double GetNuRd() const = 0;
    virtual double GetNtEd() const = 0;
    virtual double GetNetTensionUtilisation() const = 0;
    virtual double GetTensionUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetTensionRecord() const = 0;
    // Bending 6.2.5 (M_y alone).
    virtual double GetMcRd() const = 0;
    virtual double GetMEd() const = 0;
    virtual double GetMUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetMRecord() const = 0;
    // Bending and shear 6.2.8. A resistance used up by shear (rho >= 1, or
    // a reduced modulus not above 0) is stored as 0 with a utilisation of
    // 1 + |M_Ed| / M_c,Rd.
    virtual double GetMVVplRd() const = 0;
    virtual double GetMVRd() const = 0;
    virtual double GetMVMEd() const = 0;
    virtual double GetMVVEd() const = 0;
    virtual double GetRho() const = 0;
    virtual double GetReducedFy() const = 0;
    virtual double GetMVUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetMVRecord() const = 0;
    // Bending and axial force 6.2.9 (plastic for class 1 and 2, elastic for
    // class 3). With rho >= 1 the resistances are 0 and the utilisation is
    // 1 + the demand on the unreduced resistances.
    virtual double GetMplyRd() const = 0;
    virtual double GetMplzRd() const = 0;
    virtual double GetNmNplRd() const = 0;
    virtual double GetNmLimitN() const = 0;
    virtual double GetMNyRd() const = 0;
    virtual double GetMNzRd() const = 0;
    virtual double GetNmMyEd() const = 0;
    virtual double GetNmMzEd() const = 0;
    virtual double GetNmNEd() const = 0;
    virtual double GetNmVEd() const = 0;
    virtual double GetNmN() const = 0;
    virtual double GetNmAw() const = 0;
    virtual double GetNmAf() const = 0;
    virtual double GetNmAlpha() const = 0;
    virtual double GetNmBeta() const = 0;
    virtual double GetNmRho() const = 0;
    virtual double GetNmVplRd() const = 0;
    virtual double GetNmUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetNmRecord() const = 0;

    // Reduction factors 6.3 of the last stability call that found
    // compression.
    virtual double GetLambdaY() const = 0;
    virtual double GetLambdaZ() const = 0;
    virtual double GetPhiY() const = 0;
    virtual double GetPhiZ() const = 0;
    virtual double GetChiY() const = 0;
    virtual double GetChiZ() const = 0;
    virtual double GetLambdaT() const = 0;
    virtual double GetPhiT() const = 0;
    virtual double GetChiT() const = 0;
    virtual double GetLambdaLT() const = 0;
    virtual double GetPhiLT() const = 0;
    virtual double GetChiLT() const = 0;
    virtual double GetChiLTMod() const = 0;
    // Section values of that call: radii of gyration about y and z as the
    // design used them (angles: the principal radii i_eta, i_zeta), c of
    // the torsional buckling check (0 where not used), lambda_1.
    virtual double GetRadiusY() const = 0;
    virtual double GetRadiusZ() const = 0;
    virtual double GetTorsionC() const = 0;
    virtual double GetLambda1() const = 0;

    // Flexural buckling 6.3.1.
    virtual int GetBucklingSituation() const = 0;
    virtual double GetNbyRd() const = 0;
    virtual double GetNbzRd() const = 0;
    virtual double GetBucklingNEd() const = 0;
    virtual double GetBucklingMyEd() const = 0;
    virtual double GetBucklingMzEd() const = 0;
    virtual double GetBucklingVEd() const = 0;
    virtual double GetBucklingYUtilisation() const = 0;
    virtual double GetBucklingZUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetBucklingRecord() const = 0;
    // Torsional buckling.
    virtual int GetTorsionalSituation() const = 0;
    virtual double GetNbTRd() const = 0;
    virtual double GetTorsionalNEd() const = 0;
    virtual double GetTorsionalMyEd() const = 0;
    virtual double GetTorsionalMzEd() const = 0;
    virtual double GetTorsionalVEd() const = 0;
    virtual double GetTorsionalUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetTorsionalRecord() const = 0;
    // Lateral-torsional buckling 6.3.2 (M_b,Rd above 0) or the interaction
    // 6.3.3 (M_b,Rd 0, larger of equations 6.61 and 6.62).
    virtual int GetLTSituation() const = 0;
    virtual double GetMbRd() const = 0;
    virtual double GetLTNEd() const = 0;
    virtual double GetLTMyEd() const = 0;
    virtual double GetLTMzEd() const = 0;
    virtual double GetLTVEd() const = 0;
    virtual double GetLTUtilisation() const = 0;
    virtual const SEC3ForceRecord& GetLTRecord() const = 0;
    virtual double GetKyy() const = 0;
    virtual double GetKzz() const = 0;
    virtual double GetKyz() const = 0;
    virtual double GetKzy() const = 0;
    virtual double GetNTermY() const = 0;
    virtual double GetNTermZ() const = 0;
    virtual double GetMyTermY() const = 0;
    virtual double GetMzTermY() const = 0;
    virtual double GetMyTermZ() const = 0;
    virtual double GetMzTermZ() const = 0;

    // Serviceability 7.2. Not checked (combination 0) when the structure
    // names no SLS superposition group with valid results.
    virtual bool IsSlsChecked() const = 0;
    virtual double GetSlsUtilisation() const = 0;
    // Governing deflection minus the precamber, signed [m].
    virtual double GetSlsDeflection() const = 0;
    // Allowed deflection L * refLengthRatio / deflectionLimit [m].
    virtual double GetSlsLimit() const = 0;
    // 7 maximum deflection governs, 10 minimum.
    virtual int GetSlsExtremeKind() const = 0;
    // 1 characteristic, 2 frequent, 3 quasi-permanent, 0 none.
    virtual int GetSlsCombination() const = 0;
};

class IQEC3R1
{
public:
    virtual ~IQEC3R1() = default;
    virtual int GetSize() const = 0;
};
