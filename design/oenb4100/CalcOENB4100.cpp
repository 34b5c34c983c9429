/*
 * Designs one rectangular timber member, either for a load case from its samples or for a group
 * from its envelope. Prepare runs first: it checks the section, material and input in a fixed
 * order and fills a Data record with section values, slendernesses and the lateral buckling
 * factor. Net-section checks at both ends follow when the input weakens the section, then shear
 * and normal stress at every sample, the stability checks and the deflection check. Each check
 * hands its values to the result's Update or Set methods. Finish picks the governing check and
 * refuses a result holding any value that is no finite number. Every refusal resets the result, so
 * only its status remains.
 */
#include "design/oenb4100/CalcOENB4100.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/common/FiniteResults.h"
#include "design/oenb4100/OENB4100Utility.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4100MProp.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"

namespace
{
constexpr double kEps = CCalcOENB4100::kEps;

// Buckling factors omega, one row per grade class, at the slendernesses
// 0, 10, …, 170, 175, 180, 190, 200.
constexpr int kOmegaPoints = 22;
constexpr double kOmegaLambda[kOmegaPoints] = {0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                               110, 120, 130, 140, 150, 160, 170, 175, 180, 190, 200};
// Row c is used for grade class bit c from GradeClasses, so bit 1 uses the first row and bit 8 the
// last.
constexpr double kOmega[4][kOmegaPoints] = {
    {1.00, 1.04, 1.08, 1.15, 1.26, 1.42, 1.62, 1.88, 2.20, 2.58, 3.00,
     3.63, 4.32, 5.07, 5.88, 6.75, 7.68, 8.67, 9.19, 9.72, 10.83, 12.00},
    {1.00, 1.00, 1.00, 1.00, 1.03, 1.11, 1.25, 1.45, 1.75, 2.22, 2.74,
     3.32, 3.95, 4.63, 5.37, 6.17, 7.02, 7.92, 8.39, 8.88, 9.89, 10.96},
    {1.00, 1.00, 1.00, 1.00, 1.03, 1.13, 1.28, 1.51, 1.92, 2.43, 3.00,
     3.63, 4.32, 5.07, 5.88, 6.75, 7.68, 8.67, 9.19, 9.72, 10.83, 12.00},
    {1.00, 1.04, 1.08, 1.15, 1.25, 1.40, 1.59, 1.83, 2.13, 2.48, 2.88,
     3.43, 4.09, 4.79, 5.56, 6.38, 7.26, 8.20, 8.69, 9.19, 10.24, 11.35},
};

// m², m⁴ and m³ to the cm², cm⁴ and cm³ of the protocol.
constexpr double kCm2 = 1e4;
constexpr double kCm4 = 1e8;
constexpr double kCm3 = 1e6;
// kN/m² to the kN/cm² of the protocol.
constexpr double kKNPerCm2 = 1e-4;

// Rejects NaN and both infinities, as well as 0 and negative values.
bool Positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// A NaN counts as present, so a NaN force goes through the checks and is not read as zero.
bool Present(double v)
{
    return std::fabs(v) > kEps || std::isnan(v);
}

// Strictly greater, a NaN counting as greater than every number.
bool Exceeds(double u, double largest)
{
    // Once a NaN has been taken, nothing replaces it, while a NaN utilisation replaces any number.
    // The first NaN therefore governs, and ties keep the earlier value.
    if (std::isnan(largest))
        return false;
    return std::isnan(u) || u > largest;
}

// The four N/M pairs of an envelope, in the order the design takes them:
// min M, max M, min N, max N, each with the simultaneous values.
struct Pair
{
    double m, n, q;
    int extreme;
};

// Serves both a single sample and the whole envelope, since each offers these getters. The codes
// 5, 2, 3 and 0 go to the result with each pair.
template <class Values> void EnvelopePairs(const Values& v, Pair (&out)[4])
{
    out[0] = {v.GetMinM(), v.GetNAtMinM(), v.GetQAtMinM(), 5};
    out[1] = {v.GetMaxM(), v.GetNAtMaxM(), v.GetQAtMaxM(), 2};
    out[2] = {v.GetMAtMinN(), v.GetMinN(), v.GetQAtMinN(), 3};
    out[3] = {v.GetMAtMaxN(), v.GetMaxN(), v.GetQAtMaxN(), 0};
}
} // namespace

// Everything Prepare derives and the checks read. It holds the gross section values and the net
// ones (aD is the compression area, aZ the tension area, wyn and wzn the net moduli). It also
// holds the material stresses, the grade class bits, the input values, the slendernesses and the
// lateral buckling factor k.
struct CCalcOENB4100::Data
{
    double a = 0.0, iy = 0.0, iz = 0.0, wy = 0.0, wz = 0.0, h = 0.0, b = 0.0, length = 0.0;
    double sigB = 0.0, sigZ = 0.0, sigD = 0.0, tauQ = 0.0, e = 0.0, g = 0.0;
    int classes = 0;
    double betaY = 0.0, betaZ = 0.0, s = 0.0;
    double aD = 0.0, aZ = 0.0, wyn = 0.0, wzn = 0.0;
    bool weakened = false;
    double mz = 0.0;
    double rho = 0.0, n = 0.0, gamma = 0.0;
    double lambdaY = 0.0, lambdaZ = 0.0, lambdaM = 0.0, k = 0.0;
};

CCalcOENB4100::CCalcOENB4100(IQSystem* /*system*/, IQMember* member, const IQMemberR1* forces,
                             const IQOENB4100MProp* input, COENB4100MR1* result)
    : m_input(input), m_result(result)
{
    // The result and member must be non-null. For an active member, the forces or envelope and the
    // input must be non-null as well.
    m_result->Init();
    if (!member->GetActive())
    {
        m_result->SetStatus(kOenInactive);
        return;
    }
    DesignLoadCase(member, *forces);
}

CCalcOENB4100::CCalcOENB4100(IQSystem* /*system*/, IQMember* member, const IQSPMemberR1* envelope,
                             const IQOENB4100MProp* input, COENB4100MR1* result)
    : m_input(input), m_result(result)
{
    m_result->Init();
    if (!member->GetActive())
    {
        m_result->SetStatus(kOenInactive);
        return;
    }
    DesignGroup(member, *envelope);
}

// Returns a bit set of substring matches: 1 for S7, S10, S13 or MS, 2 for BS11, 4 for BS14, BS16
// or BS18, and 8 for "mittlere". One quality can set several bits, and each bit gets its own
// buckling check. A result of 0 refuses any compressed member.
int CCalcOENB4100::GradeClasses(const CString& quality)
{
    int classes = 0;
    if (quality.Find("S7") >= 0 || quality.Find("S10") >= 0 || quality.Find("S13") >= 0 || quality.Find("MS") >= 0)
        classes |= 1;
    if (quality.Find("BS11") >= 0)
        classes |= 2;
    if (quality.Find("BS14") >= 0 || quality.Find("BS16") >= 0 || quality.Find("BS18") >= 0)
        classes |= 4;
    if (quality.Find("mittlere") >= 0)
        classes |= 8;
    return classes;
}

// A straight line through (x0, y0) and (x1, y1), evaluated at x. The upper point comes first in
// the argument list.
double CCalcOENB4100::Interpolate(double y1, double y0, double x1, double x0, double x)
{
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

// Up to 170 the table is spaced in steps of 10, so lambda/10 indexes it directly. For example, 45
// in the first row lies between 1.26 and 1.42 and gives 1.34. Above 170 the points are uneven and
// are searched from 170: 185 falls between 180 and 190 and gives 9.72 + 0.5·1.11 = 10.275. A class
// outside 0 to 3 returns 200.
double CCalcOENB4100::GetOmega(double lambda, int gradeClass)
{
    if (gradeClass < 0 || gradeClass > 3)
        return 200.0;
    const double* row = kOmega[gradeClass];
    // Zero, negative and NaN slendernesses all return the first entry of the row.
    if (!(lambda > 0.0))
        return row[0];
    if (lambda <= 170.0)
    {
        const double t = lambda / 10.0;
        const double lo = std::floor(t), hi = std::ceil(t);
        if (lo == hi)
            return row[static_cast<int>(lo)];
        return Interpolate(row[static_cast<int>(hi)], row[static_cast<int>(lo)], hi, lo, t);
    }
    if (lambda >= kMaxSlenderness)
        return row[kOmegaPoints - 1];
    int i = 17;
    while (kOmegaLambda[i + 1] < lambda)
        ++i;
    if (kOmegaLambda[i + 1] == lambda)
        return row[i + 1];
    return Interpolate(row[i + 1], row[i], kOmegaLambda[i + 1], kOmegaLambda[i], lambda);
}

double CCalcOENB4100::LateralBucklingFactor(double lambdaM)
{
    double k;
    if (lambdaM < 0.75)
        k = 1.0;
    else if (lambdaM <= 1.4)
        k = 1.56 - 0.75 * lambdaM;
    else
        k = 1.0 / (lambdaM * lambdaM);
    if (1.1 * k >= 1.0)
        k = 1.0 / 1.1;
    return k;
}

// Resetting first means no value from a half-finished design is left beside the status.
void CCalcOENB4100::Refuse(int status)
{
    m_result->Init();
    m_result->SetStatus(status);
}

// The order of the checks fixes which status a member with several problems gets: section shape,
// material name, end section, section values, material values, input, and finally derived values.
// Returns false once a refusal has been recorded.
bool CCalcOENB4100::Prepare(IQMember* member, Data& d)
{
    const CCrossSection* cs = member->GetStartCrossSection();
    if (!cs || cs->GetKind() != 8)
    {
        Refuse(kOenSectionNotRectangular);
        return false;
    }
    const CMaterial* mat = member->GetMaterial();
    // The name must begin with "Holz"; containing it elsewhere is not enough.
    if (!mat || mat->GetName().Find("Holz") != 0)
    {
        Refuse(kOenNotTimber);
        return false;
    }
    const CCrossSection* ce = member->GetEndCrossSection();
    // Sections are compared by ID alone, so two separately defined sections with equal values
    // still count as different.
    if (!ce || ce->GetID() != cs->GetID())
    {
        Refuse(kOenSectionsDiffer);
        return false;
    }

    d.a = cs->GetA();
    d.iy = cs->GetIy();
    d.iz = cs->GetIz();
    d.wy = cs->GetWy2();
    d.wz = cs->GetWz1();
    d.h = cs->GetH();
    d.b = cs->GetB();
    d.length = member->GetLength();
    // A rectangle without height or width has no section modulus and no
    // lateral-torsional slenderness: it is no solid rectangle to design. A
    // modulus formed from such values is greater than 0 unless it vanished;
    // one that overflowed is out of range, below.
    if (!Positive(d.a) || !Positive(d.iy) || !Positive(d.iz) || !(d.wy > 0.0) || !(d.wz > 0.0) ||
        !Positive(d.h) || !Positive(d.b))
    {
        Refuse(kOenSectionNotRectangular);
        return false;
    }

    d.sigB = mat->GetSigB();
    d.sigZ = mat->GetSigZPar();
    d.sigD = mat->GetSigDPar();
    d.tauQ = mat->GetTauQ();
    d.e = mat->GetE();
    d.g = mat->GetG();
    if (!Positive(d.sigB) || !Positive(d.sigZ) || !Positive(d.sigD) || !Positive(d.tauQ) || !Positive(d.e) ||
        !Positive(d.g))
    {
        Refuse(kOenMaterialValuesInvalid);
        return false;
    }
    const CString& quality = mat->GetQuality();
    d.classes = GradeClasses(quality);

    const IQOENB4100MProp& in = *m_input;
    d.betaY = in.GetBucklingCoeffY();
    d.betaZ = in.GetBucklingCoeffZ();
    d.s = in.GetRestraintDistance();
    const double rA1 = in.GetAreaRatio1(), rA2 = in.GetAreaRatio2();
    const double rW1 = in.GetSectionModulusRatio1(), rW2 = in.GetSectionModulusRatio2();
    d.mz = in.GetTransverseMoment();
    d.rho = in.GetRefLengthRatio();
    d.n = in.GetDeflectionLimit();
    d.gamma = in.GetLoadSafety();
    // The transverse moment may be any finite value, including 0 or a negative one. Every other
    // input, and the member length, must be positive.
    if (!Positive(d.betaY) || !Positive(d.betaZ) || !Positive(d.s) || !Positive(rA1) || !Positive(rA2) ||
        !Positive(rW1) || !Positive(rW2) || !Positive(d.rho) || !Positive(d.n) || !Positive(d.gamma) ||
        !std::isfinite(d.mz) || !Positive(d.length))
    {
        Refuse(kOenInputInvalid);
        return false;
    }
    // Ratios above 1 are accepted and enlarge the net values. Only a ratio below 1 marks the
    // section as weakened, which enables the end checks.
    d.aD = d.a * rA1;
    d.aZ = d.a * rA2;
    d.wyn = d.wy * rW1;
    d.wzn = d.wz * rW2;
    d.weakened = rA2 < 1.0 || rA1 < 1.0 || rW1 < 1.0 || rW2 < 1.0;

    // Glued laminated timber keeps the full shear modulus for torsion. The
    // root of E·G_T is taken as the product of the roots, which stays finite
    // where the product of two large moduli would overflow.
    const double gT = COENB4100Utility::TorsionalModulus(d.g, quality);
    // For a rectangle, iy/a is h²/12. With h = 0.3 the radius is 0.0866, so a length of 4 with β 1
    // gives λy ≈ 46.2.
    const double radiusY = std::sqrt(d.iy / d.a), radiusZ = std::sqrt(d.iz / d.a);
    d.lambdaY = d.length * d.betaY / radiusY;
    d.lambdaZ = d.length * d.betaZ / radiusZ;
    d.lambdaM = std::sqrt(2.0 * d.s * d.h * d.sigB /
                          (std::numbers::pi * d.b * d.b * (std::sqrt(d.e) * std::sqrt(gT))));
    d.k = LateralBucklingFactor(d.lambdaM);

    // Values that pass their own checks can still overflow or vanish on the
    // way: the section values in the units the protocol prints them (cm²,
    // cm⁴, cm³, gross and net), the radii of gyration the slendernesses are
    // divided by, the buckling and reference lengths and the allowed
    // deflection the deflection is divided by. Each must be a finite number
    // greater than 0, or the protocol would print "inf" and a check would
    // lose its term (a modulus of 1e306 m³ leaves no bending stress). G_T is
    // printed in kN/cm² and must be finite as printed.
    if (!AllPositiveFinite({d.a * kCm2, d.iy * kCm4, d.iz * kCm4, d.wy * kCm3, d.wz * kCm3, d.aD * kCm2,
                            d.aZ * kCm2, d.wyn * kCm3, d.wzn * kCm3, radiusY, radiusZ, d.length * d.betaY,
                            d.length * d.betaZ, d.rho * d.length, d.rho * d.length / d.n}) ||
        !AllFinite({gT * kKNPerCm2}))
    {
        Refuse(kOenValuesOutOfRange);
        return false;
    }
    return true;
}

// The shear stress is 1.5|Q|/A. For example, Q = 30 and A = 0.03 give 1500; divided by τQ this
// gives the utilisation. A point without shear is still offered, with utilisation 0 and kind
// kOenNoShear.
void CCalcOENB4100::CheckShear(const Data& d, const Point& p)
{
    if (Present(p.q))
    {
        const double tau = 1.5 * std::fabs(p.q) / d.a;
        m_result->UpdateShear(tau / d.tauQ, tau, p.n, p.q, p.m, p.mz, p.sample, kOenShear, p.shearExtreme);
    }
    else
        m_result->UpdateShear(0.0, 0.0, p.n, p.q, p.m, p.mz, p.sample, kOenNoShear, p.shearExtreme);
}

namespace
{
// A point with no axial force and no moment keeps utilisation 0 and kOenNoForce.
struct StressValues
{
    double util = 0.0, sigma = 0.0, sigmaN = 0.0, sigmaMy = 0.0, sigmaMz = 0.0;
    int stressCase = kOenNoForce;
};

// The normal stress of one point from the areas and moduli that apply
// there (gross along the member, net at a weakened end).
StressValues NormalStress(double n, double m, double mz, double aTension, double aCompression, double wy,
                          double wz, double sigZ, double sigD, double sigB)
{
    StressValues v;
    const bool bending = Present(m) || Present(mz);
    const double sMy = std::fabs(m) / wy, sMz = std::fabs(mz) / wz;
    const bool tension = n > kEps, compression = n < -kEps || std::isnan(n);
    if (tension || compression)
    {
        const double sN = std::fabs(n) / (tension ? aTension : aCompression);
        const double allowed = tension ? sigZ : sigD;
        v.sigmaN = sN;
        if (bending)
        {
            v.util = sN / allowed + (sMy + sMz) / sigB;
            v.sigma = sMy + sN + sMz;
            v.sigmaMy = sMy;
            v.sigmaMz = sMz;
            v.stressCase = tension ? kOenTensionBending : kOenCompressionBending;
        }
        else
        {
            v.util = sN / allowed;
            v.sigma = sN;
            v.stressCase = tension ? kOenTension : kOenCompression;
        }
    }
    else if (bending)
    {
        v.util = (sMy + sMz) / sigB;
        v.sigma = sMy + sMz;
        v.sigmaMy = sMy;
        v.sigmaMz = sMz;
        v.stressCase = kOenBending;
    }
    return v;
}
} // namespace

void CCalcOENB4100::CheckStress(const Data& d, const Point& p)
{
    // Along the member, the gross area serves for both tension and compression.
    const StressValues v = NormalStress(p.n, p.m, p.mz, d.a, d.a, d.wy, d.wz, d.sigZ, d.sigD, d.sigB);
    m_result->UpdateStress(v.util, v.sigma, v.sigmaN, v.sigmaMy, v.sigmaMz, p.n, p.q, p.m, p.mz, p.sample,
                           v.stressCase, p.extreme);
}

// Shear uses the smaller of the two net areas. The normal stress uses aZ in tension, aD in
// compression and the net moduli. The values go to the start or end records together with the
// point's shear extreme and force extreme.
void CCalcOENB4100::CheckNetSection(const Data& d, const Point& p, End end)
{
    double tauUtil = 0.0, tau = 0.0;
    int shearCase = kOenNoShear;
    if (Present(p.q))
    {
        tau = 1.5 * std::fabs(p.q) / std::min(d.aZ, d.aD);
        tauUtil = tau / d.tauQ;
        shearCase = kOenShear;
    }
    const StressValues v = NormalStress(p.n, p.m, p.mz, d.aZ, d.aD, d.wyn, d.wzn, d.sigZ, d.sigD, d.sigB);
    if (end == End::Start)
    {
        m_result->UpdateStartShear(tauUtil, tau, shearCase, p.shearExtreme);
        m_result->UpdateStartStress(v.util, v.sigma, v.sigmaN, v.sigmaMy, v.sigmaMz, p.n, p.q, p.m, p.mz,
                                    v.stressCase, p.extreme);
    }
    else
    {
        m_result->UpdateEndShear(tauUtil, tau, shearCase, p.shearExtreme);
        m_result->UpdateEndStress(v.util, v.sigma, v.sigmaN, v.sigmaMy, v.sigmaMz, p.n, p.q, p.m, p.mz,
                                  v.stressCase, p.extreme);
    }
}

// Callers pass 0 for any N that is not compressive. Without compression, the member gets the
// lateral buckling check when either moment, including the input's transverse moment, is present,
// and a not-needed record otherwise. Under compression, every set grade class bit gives its own
// check. Returns false only when compression meets no class, which callers turn into
// kOenNoGradeClass.
bool CCalcOENB4100::CheckStability(const Data& d, double mGov, double nd, int extreme)
{
    const bool bending = Present(mGov) || Present(d.mz);
    const bool compression = nd < -kEps || std::isnan(nd);
    if (!compression)
    {
        if (bending)
            CheckLateralBuckling(d, mGov, extreme);
        else
            SetNoStabilityCheck();
        return true;
    }
    if (d.classes == 0)
        return false;
    for (int c = 0; c < 4; ++c)
    {
        if (!(d.classes & (1 << c)))
            continue;
        if (bending)
            CheckBucklingWithBending(d, mGov, nd, c, extreme);
        else
            CheckFlexuralBuckling(d, nd, c, extreme);
    }
    return true;
}

// Beyond the limit on either axis, a slender record with a fixed utilisation and no omega is
// stored. Otherwise, omega at the larger slenderness reduces σD. For example, N = −60, A = 0.03, ω
// = 1.34 and σD = 10000 give 2000·1.34/10000 = 0.268.
void CCalcOENB4100::CheckFlexuralBuckling(const Data& d, double nd, int gradeClass, int extreme)
{
    if (d.lambdaY > kMaxSlenderness || d.lambdaZ > kMaxSlenderness)
    {
        m_result->UpdateStability(nd, 0.0, d.mz, kSlenderUtilisation, 0.0, d.lambdaY, d.lambdaZ, 0.0,
                                  kOenStabilitySlender, 1.0, 0.0, 0.0, extreme);
        return;
    }
    const double omega = GetOmega(std::max(d.lambdaY, d.lambdaZ), gradeClass);
    const double util = (std::fabs(nd) / d.a) / (d.sigD / omega);
    m_result->UpdateStability(nd, 0.0, d.mz, util, 0.0, d.lambdaY, d.lambdaZ, omega, kOenStabilityBuckling, 1.0,
                              0.0, 0.0, extreme);
}

// Both bending stresses are divided by 1.1·k·σB. Because k is at most 1/1.1, this divisor never
// exceeds σB. N is stored as 0 because this check runs only without compression.
void CCalcOENB4100::CheckLateralBuckling(const Data& d, double mGov, int extreme)
{
    const double util = (std::fabs(mGov) / d.wy + std::fabs(d.mz) / d.wz) / (1.1 * d.k * d.sigB);
    m_result->UpdateStability(0.0, mGov, d.mz, util, d.k, 0.0, 0.0, 0.0, kOenStabilityLateral, 0.0, 1.0,
                              d.lambdaM, extreme);
}

// The flexural buckling term and the bending term are stored separately, and their sum is stored
// as the utilisation.
void CCalcOENB4100::CheckBucklingWithBending(const Data& d, double mGov, double nd, int gradeClass, int extreme)
{
    if (d.lambdaY > kMaxSlenderness || d.lambdaZ > kMaxSlenderness)
    {
        m_result->UpdateStability(nd, mGov, d.mz, kSlenderUtilisation, 0.0, d.lambdaY, d.lambdaZ, 0.0,
                                  kOenStabilitySlender, 0.0, 0.0, 0.0, extreme);
        return;
    }
    const double omega = GetOmega(std::max(d.lambdaY, d.lambdaZ), gradeClass);
    const double buckling = (std::fabs(nd) / d.a) / (d.sigD / omega);
    const double bendingTerm = (std::fabs(mGov) / d.wy + std::fabs(d.mz) / d.wz) / (1.1 * d.k * d.sigB);
    m_result->UpdateStability(nd, mGov, d.mz, buckling + bendingTerm, d.k, d.lambdaY, d.lambdaZ, omega,
                              kOenStabilityBucklingBending, buckling, bendingTerm, d.lambdaM, extreme);
}

void CCalcOENB4100::SetNoStabilityCheck()
{
    m_result->UpdateStability(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, kOenStabilityNotNeeded, 0.0, 0.0, 0.0, 0);
}

// The deflection is divided by the input's load safety value before the comparison. The limit is
// rho·length/n. For example, w = 0.024 with gamma 1.5 gives 0.016; rho 1, length 4 and n 300 give
// 0.0133; the utilisation is 1.2.
void CCalcOENB4100::CheckDeflection(const Data& d, double w, int extreme)
{
    const double deflection = w / d.gamma;
    const double allowed = d.rho * d.length / d.n;
    m_result->SetDeflection(deflection);
    m_result->SetAllowedDeflection(allowed);
    m_result->SetDeflectionUtilisation(deflection / allowed);
    m_result->SetDeflectionExtreme(extreme);
}

// Starts from 0, so a member with all utilisations at 0 keeps kOenCheckNone. The checks are taken
// in a fixed order, and the strict comparison leaves a tie with the earlier check. The start and
// end net checks share their codes. For plain buckling, the axis with the larger slenderness names
// the check, with y winning a tie.
void CCalcOENB4100::FindGoverningCheck()
{
    const COENB4100MR1& r = *m_result;
    double largest = 0.0;
    int code = kOenCheckNone;
    const auto take = [&](double u, int c) {
        if (Exceeds(u, largest))
        {
            largest = u;
            code = c;
        }
    };
    take(r.GetShearUtilisation(), kOenCheckShear);
    take(r.GetStressUtilisation(), kOenCheckStress);
    take(r.GetStartShearUtilisation(), kOenCheckNetShear);
    take(r.GetStartStressUtilisation(), kOenCheckNetStress);
    take(r.GetEndShearUtilisation(), kOenCheckNetShear);
    take(r.GetEndStressUtilisation(), kOenCheckNetStress);
    take(r.GetDeflectionUtilisation(), kOenCheckDeflection);
    const int stability = r.GetStabilityCase();
    const double ly = r.GetLambdaY(), lz = r.GetLambdaZ();
    if (Exceeds(r.GetStabilityUtilisation(), largest))
    {
        largest = r.GetStabilityUtilisation();
        if (stability == kOenStabilityBuckling)
            code = ly >= lz ? kOenCheckBucklingY : kOenCheckBucklingZ;
        else if (stability == kOenStabilityLateral)
            code = kOenCheckLateral;
        else if (stability == kOenStabilityBucklingBending)
            code = kOenCheckBucklingBending;
    }
    // A slender record sets the code even when its utilisation is not the largest; the largest
    // utilisation found above is kept unchanged.
    if (stability == kOenStabilitySlender)
    {
        // A slenderness of exactly 200 on the other axis is within the limit.
        if (ly > kMaxSlenderness && lz > kMaxSlenderness)
            code = kOenCheckSlenderYZ;
        else if (ly > kMaxSlenderness)
            code = kOenCheckSlenderY;
        else
            code = kOenCheckSlenderZ;
    }
    m_result->SetGoverning(largest, code);
}

void CCalcOENB4100::Finish()
{
    FindGoverningCheck();
    // The lateral buckling checks divide by 1.1 k σB, which is finite (k is
    // at most 1/1.1) and vanishes only with k (an overflowing relative
    // slenderness). Their dividend, a bending stress of a moment that is
    // present over a modulus the protocol can print, is greater than 0, so
    // such a check keeps a utilisation of inf (NaN should the stress
    // vanish), which governs its check and is refused here with every
    // other value that is no finite number.
    if (!m_result->IsFinite())
    {
        Refuse(kOenValuesOutOfRange);
        return;
    }
    // The designed status is set only after the governing check has been chosen and every value
    // has been found finite.
    m_result->SetStatus(kOenDesigned);
}

// The order is: Prepare with its refusals, the finiteness of the forces, the net-section ends,
// shear and stress at each sample, stability, deflection, and Finish.
void CCalcOENB4100::DesignLoadCase(IQMember* member, const IQMemberR1& forces)
{
    Data d;
    if (!Prepare(member, d))
        return;
    if (!MemberResultFinite(forces))
    {
        Refuse(kOenNotDesigned);
        return;
    }

    if (d.weakened && forces.GetSampleCount() > 0)
    {
        const IQSampleR1* head = forces.GetSampleAt(forces.GetHeadPosition());
        const IQSampleR1* tail = forces.GetSampleAt(forces.GetTailPosition());
        // The net-section records take the first and last sample of the list.
        CheckNetSection(d, Point{head->GetN(), head->GetQ(), head->GetM(), d.mz}, End::Start);
        CheckNetSection(d, Point{tail->GetN(), tail->GetQ(), tail->GetM(), d.mz}, End::End);
    }

    int index = 0;
    // The index counts samples from 0 in list order and is the sample stored with each record.
    for (POSITION pos = forces.GetHeadPosition(); pos; ++index)
    {
        const IQSampleR1* s = forces.GetNextSample(pos);
        const Point p{s->GetN(), s->GetQ(), s->GetM(), d.mz, index};
        CheckShear(d, p);
        CheckStress(d, p);
    }

    const double maxM = forces.GetMaxM(), minM = forces.GetMinM();
    // The moment of larger magnitude is taken with its sign; on equal magnitude the maximum is
    // used. M and N here are independent extremes of the whole member, not simultaneous values.
    const double mGov = std::fabs(maxM) >= std::fabs(minM) ? maxM : minM;
    const double minN = forces.GetMinN();
    // Only a compressive minimum N is passed on. Anything else becomes 0, which sends
    // CheckStability to the lateral buckling path.
    const double nd = minN < -kEps || std::isnan(minN) ? minN : 0.0;
    if (!CheckStability(d, mGov, nd, 0))
    {
        Refuse(kOenNoGradeClass);
        return;
    }

    // The larger magnitude of the two deflection extremes is used, with extreme 0 as for every
    // load-case record.
    CheckDeflection(d, std::max(std::fabs(forces.GetMaxW()), std::fabs(forces.GetMinW())), 0);
    Finish();
}

// Works like the load-case design, except that each sample offers extremes. Shear takes the
// larger-magnitude Q with its simultaneous N and M, and stress takes four N/M pairs. Stability
// runs once per pair of the envelope, and the deflection records extreme 7 or 10.
void CCalcOENB4100::DesignGroup(IQMember* member, const IQSPMemberR1& envelope)
{
    Data d;
    if (!Prepare(member, d))
        return;
    if (!MemberResultFinite(envelope))
    {
        Refuse(kOenNotDesigned);
        return;
    }

    // The governing shear force of a sample and its extreme code.
    const auto shearPoint = [&](const IQSPSampleR1& s, int index) {
        Point p;
        p.mz = d.mz;
        p.sample = index;
        // On equal magnitude the maximum Q wins, with shear extreme 1.
        if (std::fabs(s.GetMaxQ()) >= std::fabs(s.GetMinQ()))
            p.q = s.GetMaxQ(), p.n = s.GetNAtMaxQ(), p.m = s.GetMAtMaxQ(), p.shearExtreme = 1;
        else
            p.q = s.GetMinQ(), p.n = s.GetNAtMinQ(), p.m = s.GetMAtMinQ(), p.shearExtreme = 4;
        return p;
    };

    if (d.weakened && envelope.GetSampleCount() > 0)
    {
        const IQSPSampleR1* ends[2] = {envelope.GetSampleAt(envelope.GetHeadPosition()),
                                       envelope.GetSampleAt(envelope.GetTailPosition())};
        for (int e = 0; e < 2; ++e)
        {
            // All four pairs at an end share this shear point with sample kNoSample; only N, M and
            // the extreme change.
            const Point shear = shearPoint(*ends[e], kNoSample);
            Pair pairs[4];
            EnvelopePairs(*ends[e], pairs);
            for (const Pair& pr : pairs)
            {
                Point p = shear;
                p.m = pr.m;
                p.n = pr.n;
                p.extreme = pr.extreme;
                CheckNetSection(d, p, e == 0 ? End::Start : End::End);
            }
        }
    }

    int index = 0;
    for (POSITION pos = envelope.GetHeadPosition(); pos; ++index)
    {
        const IQSPSampleR1& s = *envelope.GetNextSample(pos);
        CheckShear(d, shearPoint(s, index));
        Pair pairs[4];
        EnvelopePairs(s, pairs);
        for (const Pair& pr : pairs)
            CheckStress(d, Point{pr.n, pr.q, pr.m, d.mz, index, pr.extreme});
    }

    Pair pairs[4];
    EnvelopePairs(envelope, pairs);
    for (const Pair& pr : pairs)
    {
        // Each pair's own M is the moment, and its N counts only when compressive. The first pair
        // whose compression meets no grade class refuses the whole design.
        const double nd = pr.n < -kEps || std::isnan(pr.n) ? pr.n : 0.0;
        if (!CheckStability(d, pr.m, nd, pr.extreme))
        {
            Refuse(kOenNoGradeClass);
            return;
        }
    }

    const double wMax = envelope.GetMaxW(), wMin = envelope.GetMinW();
    // On equal magnitude the minimum deflection is used, with extreme 10.
    if (std::fabs(wMax) > std::fabs(wMin))
        CheckDeflection(d, std::fabs(wMax), 7);
    else
        CheckDeflection(d, std::fabs(wMin), 10);
    Finish();
}
