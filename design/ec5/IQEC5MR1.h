#pragma once
// The Eurocode 5 (EN 1995-1-1) design result of one rectangular timber member
// for one load case, load-case group or superposition group, as its readers
// (protocols, design sheet, labels, printout) see it.
//
// Units: forces kN, moments kNm, stresses and strengths kN/m2, lengths and
// deflections m. N is positive in tension, V the analysis's Q, M_y its M and
// M_z the input's transverse moment.
//
// The result keeps one record per kind of check, the governing one so far;
// a record the design never offered keeps its reset kind (kEC5NoStress,
// kEC5NoShear, kEC5NotChecked). Each record keeps what it was built from:
// the sample (its index in the owner's member results, kNoSample for none),
// the envelope extreme of its force set, the entry of a total Eurocode 5
// superposition it came from, and the load-duration class, k_mod and design
// strengths of its own combination. Nothing in a result points into results
// that may be computed anew.

#include <cstdint>

#include "design/common/SampleIndex.h"
#include "model/VTimeStamp.h"
#include "platform/core/String.h"

// Status codes of a member result.
enum EC5Status : int
{
    kEC5Designed = 0,
    kEC5Inactive = 1,
    // Not designed: fresh, the owner's analysis results are not valid or
    // hold values that are no finite numbers, or a total Eurocode 5
    // superposition without entries.
    kEC5NotDesigned = 2,
    kEC5NotRectangle = 3,
    // A load-case design of a material whose name does not begin with "Holz".
    kEC5NotTimber = 4,
    // A material, section or input value is undefined, no finite number or
    // outside what its formula allows (EC5WriteInvalidValues names it).
    kEC5ValuesUndefined = 5,
    kEC5SectionsDiffer = 6,
    // Every value is a number, but what the design derives from them is not
    // usable: a strength, section value or divisor that overflowed or
    // vanished, a buckling value that is no number, a result beyond the
    // range of a double.
    kEC5ValuesOutOfRange = 7,
};

// The checks that can govern a result.
enum EC5Check : int
{
    kEC5CheckNone = 0,
    kEC5CheckShear = 1,      // "TAU"
    kEC5CheckNormal = 2,     // "SIG"
    kEC5CheckNetShear = 3,   // "TAUN"
    kEC5CheckNetNormal = 4,  // "SIGN"
    kEC5CheckBucklingY = 5,  // "KNY"
    kEC5CheckBucklingZ = 6,  // "KNZ"
    kEC5CheckSls = 7,        // "SLS"
    kEC5CheckLTB = 8,        // "BDK"
};

// Short code ("TAU", "SIG", …) and German name of a check; any other number
// gives "KEIN" / "kein Nachweis geführt".
const char* EC5CheckCode(int check);
const char* EC5CheckName(int check);

// Kind of a normal-stress or shear record.
enum EC5Kind : int
{
    kEC5Tension = 0,
    kEC5Compression = 1,
    kEC5TensionBending = 2,
    kEC5CompressionBending = 3,
    kEC5Bending = 4,
    kEC5ShearKind = 5,
    // The force set had no N, M_y and M_z.
    kEC5NoStress = 10,
    // The force set had no shear force.
    kEC5NoShear = 11,
};

// The formula that governed a buckling or lateral-torsional buckling record.
enum EC5Formula : int
{
    kEC5Formula623 = 7,  // flexural buckling about y governs
    kEC5Formula624 = 8,  // flexural buckling about z governs (also on a tie)
    kEC5Formula635 = 9,  // lateral-torsional buckling checked
    kEC5NotChecked = 12,
};

// Envelope extremes a record can name (the result's force sets and
// deflections).
enum EC5Extreme : int
{
    kEC5MaxN = 0,
    kEC5MaxQ = 1,
    kEC5MaxM = 2,
    kEC5MinN = 3,
    kEC5MinQ = 4,
    kEC5MinM = 5,
    kEC5MaxW = 7,
    kEC5MinW = 10,
};

// Where a record's forces come from and what it was designed with.
struct SEC5Place
{
    // Index of the sample in the owner's member results (the first-order
    // member result of a load case, the envelope of a group; for a total
    // Eurocode 5 superposition the envelope of the entry's group). The
    // net-section records name the first or the last sample.
    int sample = kNoSample;
    // Envelope extreme of the force set (EC5Extreme); 0 for a load case.
    int extreme = 0;
    // Entry of a total Eurocode 5 superposition whose group's envelope the
    // record came from; -1 for the owner's own results.
    int entry = -1;
    // Load-duration class index (0 … 5) and k_mod of the combination.
    int kled = 1;
    double kmod = 0.0;
};

// A normal-stress record (gross section, or the net section at a member
// end).
struct SEC5NormalRecord
{
    int kind = kEC5NoStress;
    double n = 0.0, v = 0.0, my = 0.0, mz = 0.0;
    double sigmaN = 0.0, sigmaMy = 0.0, sigmaMz = 0.0;
    // Kinds 0, 1: sigma_N; 2, 3: sigma_N + sigma_m,y + sigma_m,z; 4: sigma_m,y
    // or sigma_m,z alone, with both the larger of the k_m-weighted sums.
    double sigma = 0.0;
    double utilisation = 0.0;
    // k_m used (0 for kinds 0 and 1).
    double km = 0.0;
    // Design strengths of the record's k_mod.
    double ft0d = 0.0, fc0d = 0.0, fmyd = 0.0, fmzd = 0.0;
    SEC5Place place;
};

// A shear record (gross section, or the net section at a member end). The
// net-section shear records keep no M_y and M_z.
struct SEC5ShearRecord
{
    int kind = kEC5NoShear;
    double n = 0.0, v = 0.0, my = 0.0, mz = 0.0;
    double tau = 0.0;
    double utilisation = 0.0;
    // f_v,d of the record's k_mod.
    double fvd = 0.0;
    SEC5Place place;
};

// The flexural buckling record (EN 1995-1-1 6.3.2).
struct SEC5BucklingRecord
{
    int formula = kEC5NotChecked;
    double n = 0.0, my = 0.0, mz = 0.0;
    double sigmaN = 0.0, sigmaMy = 0.0, sigmaMz = 0.0;
    // The three terms of the governing formula and their sum.
    double term1 = 0.0, term2 = 0.0, term3 = 0.0;
    double utilisation = 0.0;
    // The sums of (6.23) and (6.24), both as computed.
    double sum623 = 0.0, sum624 = 0.0;
    double lambdaRelY = 0.0, lambdaRelZ = 0.0, ky = 0.0, kz = 0.0, kcY = 0.0, kcZ = 0.0;
    double fc0d = 0.0, fmyd = 0.0, fmzd = 0.0;
    SEC5Place place;
};

// The lateral-torsional buckling record (EN 1995-1-1 6.3.3, 6.35 with the
// bending about z added): first sum t_m + t_c,y + t_z², second sum t_m² +
// t_c,z + t_z.
struct SEC5LTBRecord
{
    int formula = kEC5NotChecked;
    double n = 0.0, my = 0.0, mz = 0.0;
    double sigmaN = 0.0, sigmaMy = 0.0;
    double sigmaMCrit = 0.0, torsionConstant = 0.0, kcrit = 0.0;
    double termCY = 0.0, termMY = 0.0, termMZSquared = 0.0, sumY = 0.0;
    double termCZ = 0.0, termMYSquared = 0.0, termMZ = 0.0, sumZ = 0.0;
    double lambdaRelM = 0.0, lambdaRelZ = 0.0, kz = 0.0, kcZ = 0.0;
    double fc0d = 0.0, fmyd = 0.0, fmzd = 0.0;
    SEC5Place place;
    // The larger of the two sums.
    double Utilisation() const { return sumZ > sumY ? sumZ : sumY; }
};

// Serviceability (EN 1995-1-1 7.2). The quasi-permanent deflection w_qp
// that governs is the larger in magnitude of the envelope's two; w_net,fin
// = (1 + k_def) w_qp and w_fin = w_inst + k_def w_qp both rest on it. The
// utilisations are taken in the direction the member deflects: |w_inst| /
// limit, and (w_net,fin - w_c) / limit with the sign turned for an upward
// w_net,fin, so an upward deflection is judged like a downward one while a
// camber beyond the deflection gives 0 or less. The final deflection without
// permanent actions is kept for the file's sake and never computed (its
// fields read 0).
struct SEC5SlsRecord
{
    // Which deflections the design could compute: the characteristic group
    // (w_inst), both groups (w_fin), the quasi-permanent group (w_net,fin).
    bool instChecked = false, finChecked = false, netFinChecked = false;
    double instUtilisation = 0.0, finNoGUtilisation = 0.0, netFinUtilisation = 0.0;
    // Signed deflections; w_net,fin without the camber.
    double wInst = 0.0, wFinNoG = 0.0, wNetFin = 0.0, wFin = 0.0;
    double wInstLimit = 0.0, wFinNoGLimit = 0.0, wNetFinLimit = 0.0;
    // kEC5MaxW or kEC5MinW (0 while not computed).
    int wInstExtreme = 0, wFinExtreme = 0, wNetFinExtreme = 0;
    // Camber w_c subtracted from w_net,fin, and k_def.
    double camber = 0.0, kdef = 0.0;
};

class IQEC5MR1
{
public:
    virtual ~IQEC5MR1() = default;

    virtual int GetStatus() const = 0;
    // The owner's stamp at the time of the design.
    virtual const CVTimeStamp& GetStamp() const = 0;

    // Largest utilisation of all checks and its check (EC5Check); a check
    // offered first keeps the place on a tie.
    virtual double GetMaxUtilisation() const = 0;
    virtual int GetGoverningCheck() const = 0;
    virtual CString GetGoverningCheckCode() const = 0;
    virtual CString GetGoverningCheckName() const = 0;
    // The member verdict (labels, sheet, "Opti"): designed (status 0) and
    // the largest utilisation at most 1.0.
    virtual bool IsFulfilled() const = 0;

    virtual const SEC5NormalRecord& GetNormalRecord() const = 0;
    virtual const SEC5ShearRecord& GetShearRecord() const = 0;
    virtual const SEC5NormalRecord& GetNetStartRecord() const = 0;
    virtual const SEC5NormalRecord& GetNetEndRecord() const = 0;
    virtual const SEC5ShearRecord& GetNetShearStartRecord() const = 0;
    virtual const SEC5ShearRecord& GetNetShearEndRecord() const = 0;
    virtual const SEC5BucklingRecord& GetBucklingRecord() const = 0;
    virtual const SEC5LTBRecord& GetLTBRecord() const = 0;
    virtual const SEC5SlsRecord& GetSlsRecord() const = 0;
    // The larger of the two stored lateral-torsional buckling sums.
    virtual double GetLTBUtilisation() const = 0;

    // Message codes (4 bytes each); the design adds none.
    virtual int GetMessageCount() const = 0;
    virtual std::uint32_t GetMessage(int i) const = 0;
};

class IQEC5R1
{
public:
    virtual ~IQEC5R1() = default;
    virtual std::uint32_t GetHeaderWord() const = 0;
    virtual int GetSize() const = 0;
};
