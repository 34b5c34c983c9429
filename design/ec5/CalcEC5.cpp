#include "design/ec5/CalcEC5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "design/common/ChosenGroups.h"
#include "design/common/FiniteResults.h"
#include "design/common/RtfText.h"
#include "design/ec5/EC5Completion.h"
#include "design/ec5/EC5LoadDuration.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "model/CrossSection.h"
#include "model/IQEC5MProp.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"

namespace
{
constexpr double kEps = 1e-7;
constexpr double kUndefined = 1.1920928955078125e-7;
constexpr double kUndefinedIz = 2.220446049250313e-16;
constexpr double kPi = std::numbers::pi;

// Which record a normal-stress or shear check offers to.
enum class Target
{
    Gross,
    NetStart,
    NetEnd
};

// One set of internal forces with what it was designed with.
struct Forces
{
    double n = 0.0, v = 0.0, my = 0.0, mz = 0.0;
};

// The values of flexural and lateral-torsional buckling, the same at every
// sample of the member.
struct Stability
{
    double lambdaRelY = 0.0, lambdaRelZ = 0.0, ky = 0.0, kz = 0.0, kcY = 0.0, kcZ = 0.0;
    double torsionConstant = 0.0, sigmaMCrit = 0.0, lambdaRelM = 0.0, kcrit = 0.0;
    // Every value finite and every one the checks divide by (k_c, k_crit,
    // sigma_m,crit) greater than zero: a buckling check that applies can be
    // made. Else the design stops rather than leave it out or divide by an
    // overflowed value.
    bool sound = false;
};

// Design strengths of one load-duration class.
struct Strengths
{
    double ft0d = 0.0, fmyd = 0.0, fmzd = 0.0, fc0d = 0.0, fvd = 0.0;
    int kled = 0;
    double kmod = 0.0;
};
} // namespace

struct CCalcEC5::Values
{
    double gammaM = 0.0, km = 0.0, betaC = 0.0, khY = 0.0, khZ = 0.0, kcr = 0.0;
    double ft0k = 0.0, fmk = 0.0, fmyk = 0.0, fmzk = 0.0, fc0k = 0.0, fvk = 0.0, e05 = 0.0, g05 = 0.0;
    double ltbFactor = 1.0;
    double a = 0.0, wy = 0.0, wz = 0.0, iy = 0.0, iz = 0.0, h = 0.0, b = 0.0, length = 0.0;
    double atNet = 0.0, acNet = 0.0, wyNet = 0.0, wzNet = 0.0;
    double betaY = 1.0, betaZ = 1.0, lef = 0.0, mz = 0.0;
    bool net = false;
    int serviceClass = 1;
    Stability stability;

    Strengths For(int kled) const
    {
        Strengths s;
        s.kled = kled;
        s.kmod = CEC5LoadDuration::GetKmod(kled, serviceClass);
        const double f = gammaM > 0.0 ? s.kmod / gammaM : 0.0;
        s.ft0d = f * ft0k;
        s.fmyd = f * fmyk;
        s.fmzd = f * fmzk;
        s.fc0d = f * fc0k;
        s.fvd = f * fvk;
        return s;
    }
};

namespace
{
using Values = CCalcEC5::Values;

SEC5Place MakePlace(int sample, int extreme, int entry, const Strengths& s)
{
    SEC5Place p;
    p.sample = sample;
    p.extreme = extreme;
    p.entry = entry;
    p.kled = s.kled;
    p.kmod = s.kmod;
    return p;
}

void OfferShear(CEC5MR1& result, Target target, const SEC5ShearRecord& r)
{
    switch (target)
    {
    case Target::Gross: result.UpdateShear(r); break;
    case Target::NetStart: result.UpdateNetShearStart(r); break;
    case Target::NetEnd: result.UpdateNetShearEnd(r); break;
    }
}

void OfferNormal(CEC5MR1& result, Target target, const SEC5NormalRecord& r)
{
    switch (target)
    {
    case Target::Gross: result.UpdateNormal(r); break;
    case Target::NetStart: result.UpdateNetStart(r); break;
    case Target::NetEnd: result.UpdateNetEnd(r); break;
    }
}

// A shear record of `kind` with the forces (the net-section records keep
// no moments).
SEC5ShearRecord ShearRecord(int kind, Target target, const Forces& f, const Strengths& s, const SEC5Place& place)
{
    SEC5ShearRecord r;
    r.kind = kind;
    r.n = f.n;
    r.v = f.v;
    if (target == Target::Gross)
    {
        r.my = f.my;
        r.mz = f.mz;
    }
    r.fvd = s.fvd;
    r.place = place;
    return r;
}

// EN 1995-1-1 6.1.7 with the crack factor: tau_d = 1.5 V / (A k_cr). The
// size factor k_h belongs to bending (3.2, 3.3) and does not enter here.
void CheckShear(CEC5MR1& result, Target target, const Values& v, double area, const Forces& f,
                const Strengths& s, const SEC5Place& place)
{
    SEC5ShearRecord r = ShearRecord(kEC5ShearKind, target, f, s, place);
    const double denominator = area * v.kcr;
    r.tau = denominator > 0.0 ? 1.5 * std::fabs(f.v) / denominator : 0.0;
    r.utilisation = s.fvd > 0.0 ? r.tau / s.fvd : 0.0;
    OfferShear(result, target, r);
}

void StoreNoShear(CEC5MR1& result, Target target, const Forces& f, const Strengths& s, const SEC5Place& place)
{
    OfferShear(result, target, ShearRecord(kEC5NoShear, target, f, s, place));
}

double Ratio(double stress, double strength)
{
    return strength > 0.0 ? stress / strength : 0.0;
}

SEC5NormalRecord NormalRecord(int kind, const Forces& f, const Strengths& s, const SEC5Place& place)
{
    SEC5NormalRecord r;
    r.kind = kind;
    r.n = f.n;
    r.v = f.v;
    r.my = f.my;
    r.mz = f.mz;
    r.ft0d = s.ft0d;
    r.fc0d = s.fc0d;
    r.fmyd = s.fmyd;
    r.fmzd = s.fmzd;
    r.place = place;
    return r;
}

// The normal-stress checks of one force set on the given section values
// (gross or net): tension (6.1.2), compression (6.1.4), bending (6.1.6),
// tension and bending (6.2.3), compression and bending (6.2.4).
void CheckNormal(CEC5MR1& result, Target target, const Values& v, double at, double ac, double wy, double wz,
                 const Forces& f, const Strengths& s, const SEC5Place& place)
{
    const bool myActs = std::fabs(f.my) > kEps;
    const bool mzActs = std::fabs(f.mz) > kEps;
    const bool bending = myActs || mzActs;
    const double sMy = wy > 0.0 ? std::fabs(f.my) / wy : 0.0;
    const double sMz = wz > 0.0 ? std::fabs(f.mz) / wz : 0.0;
    const double tMy = Ratio(sMy, s.fmyd);
    const double tMz = Ratio(sMz, s.fmzd);

    if (f.n > kEps || f.n < -kEps)
    {
        const bool tension = f.n > kEps;
        const double area = tension ? at : ac;
        const double sN = area > 0.0 ? std::fabs(f.n) / area : 0.0;
        if (!bending)
        {
            SEC5NormalRecord r = NormalRecord(tension ? kEC5Tension : kEC5Compression, f, s, place);
            r.sigmaN = sN;
            r.sigma = sN;
            r.utilisation = Ratio(sN, tension ? s.ft0d : s.fc0d);
            OfferNormal(result, target, r);
            return;
        }
        SEC5NormalRecord r = NormalRecord(tension ? kEC5TensionBending : kEC5CompressionBending, f, s, place);
        const double tN = tension ? Ratio(sN, s.ft0d) : std::pow(Ratio(sN, s.fc0d), 2);
        r.sigmaN = sN;
        r.sigmaMy = sMy;
        r.sigmaMz = sMz;
        r.sigma = sN + sMy + sMz;
        r.km = v.km;
        r.utilisation = std::max(tN + tMy + v.km * tMz, tN + v.km * tMy + tMz);
        OfferNormal(result, target, r);
        return;
    }
    if (bending)
    {
        SEC5NormalRecord r = NormalRecord(kEC5Bending, f, s, place);
        r.sigmaMy = sMy;
        r.sigmaMz = sMz;
        r.km = v.km;
        if (!mzActs)
        {
            r.utilisation = tMy;
            r.sigma = sMy;
        }
        else if (!myActs)
        {
            r.utilisation = tMz;
            r.sigma = sMz;
        }
        else
        {
            r.utilisation = std::max(v.km * tMz + tMy, v.km * tMy + tMz);
            r.sigma = std::max(v.km * sMy + sMz, v.km * sMz + sMy);
        }
        OfferNormal(result, target, r);
        return;
    }
    OfferNormal(result, target, NormalRecord(kEC5NoStress, f, s, place));
}

// Shear and normal stresses of one force set on the gross section.
void CheckGross(CEC5MR1& result, const Values& v, const Forces& f, const Strengths& s, const SEC5Place& place)
{
    CheckNormal(result, Target::Gross, v, v.a, v.a, v.wy, v.wz, f, s, place);
}

// The net section at a member end (6.1 on the reduced values): shear on
// the smaller net area, then the normal stresses.
void CheckNetSection(CEC5MR1& result, Target target, const Values& v, const Forces& f, const Strengths& normal,
                     const SEC5Place& normalPlace, const Strengths& shear, const SEC5Place& shearPlace)
{
    if (std::fabs(f.v) > kEps)
        CheckShear(result, target, v, std::min(v.atNet, v.acNet), f, shear, shearPlace);
    else
        StoreNoShear(result, target, f, shear, shearPlace);
    CheckNormal(result, target, v, v.atNet, v.acNet, v.wyNet, v.wzNet, f, normal, normalPlace);
}

double Slenderness(double beta, double length, double i, double a)
{
    return beta * length / std::sqrt(i / a);
}

// The member's buckling values (EN 1995-1-1 6.3.2, 6.3.3). A slenderness,
// however large, is checked with: the buckling factor of a very slender
// member is small and its check fails, where leaving it out would pass it.
Stability StabilityOf(const Values& v)
{
    Stability st;
    const double lambdaY = Slenderness(v.betaY, v.length, v.iy, v.a);
    const double lambdaZ = Slenderness(v.betaZ, v.length, v.iz, v.a);
    const double root = std::sqrt(v.fc0k / v.e05);
    st.lambdaRelY = lambdaY / kPi * root;
    st.lambdaRelZ = lambdaZ / kPi * root;
    st.kcY = CCalcEC5::BucklingFactor(st.lambdaRelY, v.betaC, st.ky);
    st.kcZ = CCalcEC5::BucklingFactor(st.lambdaRelZ, v.betaC, st.kz);
    st.torsionConstant = CCalcEC5::TorsionConstant(v.h, v.b);
    const double denominator = v.lef * 2.0 * v.iy / v.h;
    st.sigmaMCrit = kPi * std::sqrt(v.e05 * v.g05 * v.ltbFactor * v.iz * st.torsionConstant) / denominator;
    st.lambdaRelM = std::sqrt(v.khY * v.fmk / st.sigmaMCrit);
    st.kcrit = CCalcEC5::Kcrit(st.lambdaRelM);
    // The buckling and restraint lengths the protocol prints, too, and the
    // torsion constant as it prints it, in cm4.
    st.sound = AllFinite({v.betaY * v.length, v.betaZ * v.length, v.lef, lambdaY, lambdaZ, st.lambdaRelY,
                          st.lambdaRelZ, st.ky, st.kz, st.lambdaRelM}) &&
               AllPositiveFinite({st.kcY, st.kcZ, st.torsionConstant * 1e8, st.sigmaMCrit, st.kcrit});
    return st;
}

// The stresses of the buckling interactions, all as magnitudes.
struct BucklingStresses
{
    double sigmaN = 0.0;
    double sigmaMy = 0.0;
    double sigmaMz = 0.0;
};

BucklingStresses StressesOf(const Values& v, const Forces& f)
{
    BucklingStresses st;
    st.sigmaN = v.a > 0.0 ? std::fabs(f.n) / v.a : 0.0;
    st.sigmaMy = v.wy > 0.0 ? std::fabs(f.my) / v.wy : 0.0;
    st.sigmaMz = v.wz > 0.0 ? std::fabs(f.mz) / v.wz : 0.0;
    return st;
}

// Flexural buckling, EN 1995-1-1 6.3.2 (6.23, 6.24).
void CheckBuckling(CEC5MR1& result, const Values& v, const Forces& f, const Strengths& s, const SEC5Place& place)
{
    SEC5BucklingRecord r;
    const Stability& b = v.stability;
    r.lambdaRelY = b.lambdaRelY;
    r.lambdaRelZ = b.lambdaRelZ;
    r.ky = b.ky;
    r.kz = b.kz;
    r.kcY = b.kcY;
    r.kcZ = b.kcZ;
    r.n = f.n;
    r.my = f.my;
    r.mz = f.mz;
    const BucklingStresses st = StressesOf(v, f);
    r.sigmaN = st.sigmaN;
    r.sigmaMy = st.sigmaMy;
    r.sigmaMz = st.sigmaMz;
    const double tCY = Ratio(r.sigmaN, r.kcY * s.fc0d);
    const double tCZ = Ratio(r.sigmaN, r.kcZ * s.fc0d);
    const double tMy = Ratio(r.sigmaMy, s.fmyd);
    const double tMz = Ratio(r.sigmaMz, s.fmzd);
    r.sum623 = tCY + tMy + v.km * tMz;
    r.sum624 = tCZ + v.km * tMy + tMz;
    if (r.sum623 > r.sum624)
    {
        r.formula = kEC5Formula623;
        r.term1 = tCY;
        r.term2 = tMy;
        r.term3 = v.km * tMz;
        r.utilisation = r.sum623;
    }
    else
    {
        r.formula = kEC5Formula624;
        r.term1 = tCZ;
        r.term2 = v.km * tMy;
        r.term3 = tMz;
        r.utilisation = r.sum624;
    }
    r.fc0d = s.fc0d;
    r.fmyd = s.fmyd;
    r.fmzd = s.fmzd;
    r.place = place;
    result.UpdateBuckling(r);
}

// Lateral-torsional buckling, EN 1995-1-1 6.3.3 (6.30 – 6.35) with the
// bending about z added to the interaction.
void CheckLTB(CEC5MR1& result, const Values& v, const Forces& f, const Strengths& s, const SEC5Place& place)
{
    SEC5LTBRecord r;
    const Stability& b = v.stability;
    r.formula = kEC5Formula635;
    r.torsionConstant = b.torsionConstant;
    r.sigmaMCrit = b.sigmaMCrit;
    r.lambdaRelM = b.lambdaRelM;
    r.kcrit = b.kcrit;
    r.lambdaRelZ = b.lambdaRelZ;
    r.kz = b.kz;
    r.kcZ = b.kcZ;
    const double kcY = b.kcY;
    r.n = f.n;
    r.my = f.my;
    r.mz = f.mz;
    const BucklingStresses st = StressesOf(v, f);
    r.sigmaN = st.sigmaN;
    r.sigmaMy = st.sigmaMy;
    const double sigmaMz = st.sigmaMz;
    r.termCY = Ratio(r.sigmaN, kcY * s.fc0d);
    r.termCZ = Ratio(r.sigmaN, r.kcZ * s.fc0d);
    r.termMY = Ratio(r.sigmaMy, r.kcrit * s.fmyd);
    const double tZ = Ratio(sigmaMz, s.fmzd);
    r.termMZ = tZ;
    r.termMZSquared = tZ * tZ;
    r.termMYSquared = r.termMY * r.termMY;
    r.sumY = r.termMY + r.termCY + r.termMZSquared;
    r.sumZ = r.termMYSquared + r.termCZ + r.termMZ;
    r.fc0d = s.fc0d;
    r.fmyd = s.fmyd;
    r.fmzd = s.fmzd;
    r.place = place;
    result.UpdateLTB(r);
}

// The checks of one force set at a gross-section sample: normal stresses,
// flexural buckling under compression, lateral-torsional buckling under
// bending about y (a set under tension is checked with N = 0). False when a
// buckling check applies that the member's values do not allow.
bool CheckForceSet(CEC5MR1& result, const Values& v, Forces f, const Strengths& s, const SEC5Place& place)
{
    CheckGross(result, v, f, s, place);
    const bool compressed = !(f.n > -kEps);
    const bool bent = std::fabs(f.my) > kEps;
    if ((compressed || bent) && !v.stability.sound)
        return false;
    if (!compressed)
        f.n = 0.0;
    else
        CheckBuckling(result, v, f, s, place);
    if (bent)
        CheckLTB(result, v, f, s, place);
    return true;
}

bool IsBelowOne(double ratio)
{
    return ratio < 1.0;
}

// Every number a result holds is finite: a design whose values overflowed
// must not show them.
bool FinitePlace(const SEC5Place& p)
{
    return std::isfinite(p.kmod);
}

bool FiniteRecord(const SEC5NormalRecord& r)
{
    return FinitePlace(r.place) && AllFinite({r.n, r.v, r.my, r.mz, r.sigmaN, r.sigmaMy, r.sigmaMz, r.sigma,
                                              r.utilisation, r.km, r.ft0d, r.fc0d, r.fmyd, r.fmzd});
}

bool FiniteRecord(const SEC5ShearRecord& r)
{
    return FinitePlace(r.place) && AllFinite({r.n, r.v, r.my, r.mz, r.tau, r.utilisation, r.fvd});
}

bool FiniteRecord(const SEC5BucklingRecord& r)
{
    return FinitePlace(r.place) &&
           AllFinite({r.n, r.my, r.mz, r.sigmaN, r.sigmaMy, r.sigmaMz, r.term1, r.term2, r.term3, r.utilisation,
                      r.sum623, r.sum624, r.lambdaRelY, r.lambdaRelZ, r.ky, r.kz, r.kcY, r.kcZ, r.fc0d, r.fmyd,
                      r.fmzd});
}

bool FiniteRecord(const SEC5LTBRecord& r)
{
    return FinitePlace(r.place) &&
           AllFinite({r.n, r.my, r.mz, r.sigmaN, r.sigmaMy, r.sigmaMCrit, r.torsionConstant, r.kcrit, r.termCY,
                      r.termMY, r.termMZSquared, r.sumY, r.termCZ, r.termMYSquared, r.termMZ, r.sumZ, r.lambdaRelM,
                      r.lambdaRelZ, r.kz, r.kcZ, r.fc0d, r.fmyd, r.fmzd});
}

bool FiniteRecord(const SEC5SlsRecord& r)
{
    return AllFinite({r.instUtilisation, r.finNoGUtilisation, r.netFinUtilisation, r.wInst, r.wFinNoG, r.wNetFin,
                      r.wFin, r.wInstLimit, r.wFinNoGLimit, r.wNetFinLimit, r.camber, r.kdef});
}

bool FiniteResult(const CEC5MR1& r)
{
    return std::isfinite(r.GetMaxUtilisation()) && FiniteRecord(r.GetNormalRecord()) &&
           FiniteRecord(r.GetShearRecord()) && FiniteRecord(r.GetNetStartRecord()) &&
           FiniteRecord(r.GetNetEndRecord()) && FiniteRecord(r.GetNetShearStartRecord()) &&
           FiniteRecord(r.GetNetShearEndRecord()) && FiniteRecord(r.GetBucklingRecord()) &&
           FiniteRecord(r.GetLTBRecord()) && FiniteRecord(r.GetSlsRecord());
}
} // namespace

double CCalcEC5::Kcrit(double lambdaRelM)
{
    if (lambdaRelM <= 0.75)
        return 1.0;
    if (lambdaRelM <= 1.4)
        return 1.56 - 0.75 * lambdaRelM;
    return 1.0 / (lambdaRelM * lambdaRelM);
}

double CCalcEC5::TorsionConstant(double h, double b)
{
    const double hs = std::max(h, b);
    const double bs = std::min(h, b);
    if (!(hs > 0.0))
        return 0.0;
    const double r = bs / hs;
    return hs * bs * bs * bs / 3.0 * (1.0 - 0.63 * r + 0.052 * std::pow(r, 5));
}

double CCalcEC5::BucklingFactor(double lambdaRel, double betaC, double& k)
{
    k = 0.5 * (1.0 + betaC * (lambdaRel - 0.3) + lambdaRel * lambdaRel);
    return std::min(1.0, 1.0 / (k + std::sqrt(k * k - lambdaRel * lambdaRel)));
}

namespace
{
// A value the design can compute with: a number, finite, at least `least`
// (a NaN fails every comparison).
bool AtLeast(double value, double least)
{
    return value >= least && std::isfinite(value);
}

bool Positive(double value)
{
    return value > 0.0 && std::isfinite(value);
}

struct SValueTest
{
    bool defined;
    const char* text;
};

// Appends the text of every failing test (with RtfPar); true when none fails.
template <std::size_t N> bool WriteFailing(const SValueTest (&tests)[N], CString& text)
{
    bool all = true;
    for (const SValueTest& t : tests)
    {
        if (t.defined)
            continue;
        all = false;
        text += t.text;
        text += RtfPar;
    }
    return all;
}

constexpr char kShearStrengthUndefined[] = "charakteristische Festigkeit Querkraft ist nicht definiert";
} // namespace

bool EC5WriteUndefinedValues(const IQMaterial& material, const IQCrossSection& section, CString& text)
{
    const SValueTest tests[] = {
        {material.HasSigZPar() && AtLeast(material.GetSigZPar(), kUndefined),
         "charakteristische Festigkeit Zug faserparallel ist nicht definiert"},
        {material.HasSigB() && AtLeast(material.GetSigB(), kUndefined),
         "charakteristische Festigkeit Biegung ist nicht definiert"},
        {material.HasSigDPar() && AtLeast(material.GetSigDPar(), kUndefined),
         "charakteristische Festigkeit Druck faserparallel ist nicht definiert"},
        {material.HasTauQ() && AtLeast(material.GetTauQ(), kUndefined), kShearStrengthUndefined},
        {material.HasE05() && AtLeast(material.GetE05(), kUndefined), "E-Modul 5% Quantil ist nicht definiert"},
        {material.HasG05() && AtLeast(material.GetG05(), kUndefined), "G-Modul 5% Quantil ist nicht definiert"},
        {section.HasIz() && AtLeast(section.GetIz(), kUndefinedIz), "Trägheitsmoment um Z-Achse ist nicht definiert"},
        {section.HasH() && AtLeast(section.GetH(), kUndefined), "Querschnittshöhe ist nicht definiert"},
        {section.HasB() && AtLeast(section.GetB(), kUndefined), "Querschnittsbreite ist nicht definiert"},
        // The further values the checks divide by or the protocol prints.
        {Positive(section.GetA()), "Querschnittsfläche ist nicht definiert"},
        {Positive(section.GetIy()), "Trägheitsmoment um Y-Achse ist nicht definiert"},
        {Positive(section.GetWy2()), "Widerstandsmoment um Y-Achse ist nicht definiert"},
        {Positive(section.GetWz1()), "Widerstandsmoment um Z-Achse ist nicht definiert"},
        // The moduli the analysis computed the deflections with: a stiffness
        // of 0 or less gives none to judge by.
        {Positive(material.GetE()), "E-Modul faserparallel ist nicht definiert"},
        {Positive(material.GetG()), "G-Modul ist nicht definiert"},
    };
    return WriteFailing(tests, text);
}

bool EC5WriteInvalidValues(IQMember& member, const IQEC5MProp& input, CString& text)
{
    const IQMaterial* material = member.GetMaterial();
    const IQCrossSection* section = member.GetStartCrossSection();
    const bool valuesDefined = material && section && EC5WriteUndefinedValues(*material, *section, text);
    const IQSystem* system = member.GetSystem();
    const int serviceClass = system ? system->GetServiceClass() : 1;
    const bool serviceClassValid = serviceClass >= 1 && serviceClass <= 3;
    const bool characteristic = system && system->GetSLSCharacteristicSPG() >= 0;
    const bool quasiPermanent = system && system->GetSLSQuasiPermanentSPG() >= 0;
    // The corrected shear strength is named once, with the material's.
    const bool shearNamed = material && !(material->HasTauQ() && AtLeast(material->GetTauQ(), kUndefined));
    const SValueTest tests[] = {
        {Positive(member.GetLength()), "Stablänge ist nicht definiert"},
        {Positive(input.GetGammaM()), "Teilsicherheitsbeiwert ist nicht definiert"},
        {shearNamed || Positive(input.GetShearStrength()), kShearStrengthUndefined},
        {Positive(input.GetKhY()), "Höhenbeiwert Y-Achse ist nicht definiert"},
        {Positive(input.GetKhZ()), "Höhenbeiwert Z-Achse ist nicht definiert"},
        {AtLeast(input.GetKm(), 0.0), "Verteilungsbeiwert für Biegespannungen ist nicht definiert"},
        {Positive(input.GetKcr()), "Schubbeiwert für Einfluß von Rissen ist nicht definiert"},
        // 0 … 1: beyond, k_c of the buckling checks can lose its root.
        {AtLeast(input.GetBetaC(), 0.0) && input.GetBetaC() <= 1.0, "Imperfektionsbeiwert ist nicht definiert"},
        {Positive(input.GetAreaRatio2()), "Flächenverhältnis Zug ist nicht definiert"},
        {Positive(input.GetAreaRatio1()), "Flächenverhältnis Druck ist nicht definiert"},
        {Positive(input.GetSectionModulusRatio1()), "Widerstandsmomentenverhältnis Y-Achse ist nicht definiert"},
        {Positive(input.GetSectionModulusRatio2()), "Widerstandsmomentenverhältnis Z-Achse ist nicht definiert"},
        {AtLeast(input.GetBucklingCoeffY(), 0.0), "Knicklängenbeiwert Y-Achse ist nicht definiert"},
        {AtLeast(input.GetBucklingCoeffZ(), 0.0), "Knicklängenbeiwert Z-Achse ist nicht definiert"},
        {AtLeast(input.GetRestraintRatio(), 0.0), "Abstand der Kipphalterungen ist nicht definiert"},
        {std::isfinite(input.GetTransverseMoment()), "Moment in Querrichtung ist nicht definiert"},
        {Positive(input.GetRefLengthRatio()), "Referenzlängenbeiwert ist nicht definiert"},
        // A limit counts where its check is asked for.
        {!characteristic || Positive(input.GetDeflectionLimitInst()),
         "Grenzwert der Anfangsverformung ist nicht definiert"},
        {!quasiPermanent || Positive(input.GetDeflectionLimitFin()),
         "Grenzwert der Endverformung ist nicht definiert"},
        // In mm, as the protocol prints it.
        {std::isfinite(input.GetCamber() * 1000.0), "Überhöhung ist nicht definiert"},
        {serviceClassValid, "Nutzungsklasse ist nicht definiert"},
        {!serviceClassValid || AtLeast(input.GetKdef(serviceClass), 0.0),
         "Beiwert Kriechverformung ist nicht definiert"},
    };
    return WriteFailing(tests, text) && valuesDefined;
}

const IQSPMemberR1* EC5PlaceEnvelope(const IQSPMemberR1* ownEnvelope, IQSPGroup* owner, const SEC5Place& place,
                                     int memberIndex)
{
    if (place.entry < 0)
        return ownEnvelope;
    if (!owner || place.entry >= owner->GetSPGEntryCount())
        return nullptr;
    const IQSPGEntry* entry = owner->GetSPGEntry(place.entry);
    IQSPGroup* group = entry ? entry->GetSPGroup() : nullptr;
    IQSPGroupR1* r1 = group ? group->GetR1() : nullptr;
    if (!r1 || memberIndex < 0 || memberIndex >= r1->GetMemberCount())
        return nullptr;
    return r1->GetSPMemberR1(memberIndex);
}

namespace
{
// The deflections of the serviceability groups the design reads: formed,
// and all finite.
bool FiniteDeflections(IQMember& member)
{
    IQSystem* system = member.GetSystem();
    if (!system)
        return true;
    for (int g : {system->GetSLSCharacteristicSPG(), system->GetSLSQuasiPermanentSPG()})
    {
        // A chosen group whose deflections could not be formed has none to
        // check, which is no pass either.
        if (ChosenGroupFailed(*system, g))
            return false;
        const IQSPMemberR1* envelope = ChosenGroupEnvelope(*system, g, member.GetIndex());
        if (envelope && !(std::isfinite(envelope->GetMaxW()) && std::isfinite(envelope->GetMinW())))
            return false;
    }
    return true;
}
} // namespace

namespace
{
// What the stress checks divide by, each a positive finite number: the
// design strengths of every load-duration class, the shear areas with k_cr
// and, where the input asks for it, the net section. Input values that are
// numbers themselves can still overflow or vanish in these products; a check
// that divided by such a value would read as held. A design strength
// k_mod / gamma_M * f_k rises with k_mod (rounding keeps the order), so it is
// tested at the lowest k_mod (a class outside the table) and the highest.
bool DivisorsSound(const Values& v)
{
    double lowest = CEC5LoadDuration::GetKmod(-1, v.serviceClass);
    double highest = lowest;
    for (int kled = 0; kled <= 5; ++kled)
    {
        const double kmod = CEC5LoadDuration::GetKmod(kled, v.serviceClass);
        lowest = std::min(lowest, kmod);
        highest = std::max(highest, kmod);
    }
    const double low = lowest / v.gammaM;
    const double high = highest / v.gammaM;
    // The section values also as the protocol prints them, in cm.
    if (!AllPositiveFinite({low * v.ft0k, low * v.fmyk, low * v.fmzk, low * v.fc0k, low * v.fvk, high * v.ft0k,
                            high * v.fmyk, high * v.fmzk, high * v.fc0k, high * v.fvk, v.a, v.wy, v.wz, v.a * v.kcr}) ||
        !AllFinite({v.a * 1e4, v.iy * 1e8, v.iz * 1e8, v.wy * 1e6, v.wz * 1e6}))
        return false;
    return !v.net ||
           (AllPositiveFinite({v.atNet, v.acNet, v.wyNet, v.wzNet, std::min(v.atNet, v.acNet) * v.kcr}) &&
            AllFinite({v.atNet * 1e4, v.acNet * 1e4, v.wyNet * 1e6, v.wzNet * 1e6}));
}
} // namespace

namespace
{
// The serviceability values as the protocol prints them: the reference
// length in m, deflections and their limits in mm, and every deflection it
// prints as a part of the reference length (L/...). A deflection or limit
// that is finite in m can overflow in mm; a check made on it would show
// "inf" beside its verdict.
bool PrintableSls(const SEC5SlsRecord& sls, double referenceLength)
{
    constexpr double mm = 1000.0;
    auto part = [&](double w) { return std::fabs(w) > kUndefined ? referenceLength / w : 0.0; };
    return AllFinite({referenceLength, sls.wInst * mm, sls.wInstLimit * mm, sls.wNetFin * mm,
                      sls.wNetFin / (1.0 + sls.kdef) * mm, sls.wNetFinLimit * mm, sls.wFin * mm, part(sls.wInst),
                      part(sls.wInstLimit), part(sls.wNetFin), part(sls.wNetFinLimit)});
}
} // namespace

bool CCalcEC5::Begin(IQMember& member, Values& v)
{
    m_result.Reset();
    if (!member.GetActive())
    {
        m_result.SetStatus(kEC5Inactive);
        return false;
    }
    if (!Admit(member, v))
        return false;
    // Results that are no numbers are not results to design with, and
    // divisors that overflowed or vanished give no ratios to judge by.
    if (!FiniteDeflections(member))
    {
        m_result.SetStatus(kEC5NotDesigned);
        return false;
    }
    if (!DivisorsSound(v))
    {
        m_result.SetStatus(kEC5ValuesOutOfRange);
        return false;
    }
    return true;
}

bool CCalcEC5::RefuseUnless(bool finite)
{
    if (finite)
        return false;
    m_result.SetStatus(kEC5NotDesigned);
    return true;
}

void CCalcEC5::Finish(IQMember& member, const Values& v, bool sound)
{
    const double referenceLength = v.length * m_prop.GetRefLengthRatio();
    CheckServiceability(member, referenceLength);
    const SEC5SlsRecord& sls = m_result.Sls();
    // The deflection limits divide the deflections where they were checked.
    if (sound && FiniteResult(m_result) && PrintableSls(sls, referenceLength) &&
        (!sls.instChecked || AllPositiveFinite({sls.wInstLimit})) &&
        (!sls.netFinChecked || AllPositiveFinite({sls.wNetFinLimit})))
    {
        m_result.SetStatus(kEC5Designed);
        return;
    }
    // Finite values beyond what a double holds once divided or squared, or
    // a buckling check that applies but cannot be made: nothing of this
    // design can be shown.
    m_result.Reset();
    m_result.SetStatus(kEC5ValuesOutOfRange);
}

bool CCalcEC5::Admit(IQMember& member, Values& v)
{
    const IQCrossSection* start = member.GetStartCrossSection();
    const IQCrossSection* end = member.GetEndCrossSection();
    const IQMaterial* material = member.GetMaterial();
    if (!start || start->GetKind() != 8)
    {
        m_result.SetStatus(kEC5NotRectangle);
        return false;
    }
    // A load-case group or superposition group admits only timber as well:
    // strengths of another material under timber names would design it.
    if (!material || material->GetName().Find("Holz") != 0)
    {
        m_result.SetStatus(kEC5NotTimber);
        return false;
    }
    if (!end || end->GetID() != start->GetID())
    {
        m_result.SetStatus(kEC5SectionsDiffer);
        return false;
    }
    CString ignored;
    if (!EC5WriteInvalidValues(member, m_prop, ignored))
    {
        m_result.SetStatus(kEC5ValuesUndefined);
        return false;
    }

    v.gammaM = m_prop.GetGammaM();
    v.km = m_prop.GetKm();
    v.betaC = m_prop.GetBetaC();
    v.khY = m_prop.GetKhY();
    v.khZ = m_prop.GetKhZ();
    v.kcr = m_prop.GetKcr();
    v.ft0k = material->GetSigZPar();
    v.fmk = material->GetSigB();
    v.fmyk = v.khY * v.fmk;
    v.fmzk = v.khZ * v.fmk;
    v.fc0k = material->GetSigDPar();
    v.fvk = m_prop.GetShearStrength();
    v.e05 = material->GetE05();
    v.g05 = material->GetG05();
    v.ltbFactor = material->GetName() == kEC5Glulam ? 1.4 : 1.0;
    v.a = start->GetA();
    v.wy = start->GetWy2();
    v.wz = start->GetWz1();
    v.iy = start->GetIy();
    v.iz = start->GetIz();
    v.h = start->GetH();
    v.b = start->GetB();
    v.length = member.GetLength();
    v.atNet = v.a * m_prop.GetAreaRatio2();
    v.acNet = v.a * m_prop.GetAreaRatio1();
    v.wyNet = v.wy * m_prop.GetSectionModulusRatio1();
    v.wzNet = v.wz * m_prop.GetSectionModulusRatio2();
    v.net = IsBelowOne(m_prop.GetAreaRatio2()) || IsBelowOne(m_prop.GetAreaRatio1()) ||
            IsBelowOne(m_prop.GetSectionModulusRatio1()) || IsBelowOne(m_prop.GetSectionModulusRatio2());
    v.betaY = m_prop.GetBucklingCoeffY();
    v.betaZ = m_prop.GetBucklingCoeffZ();
    v.lef = m_prop.GetRestraintRatio() * v.length;
    v.mz = m_prop.GetTransverseMoment();
    IQSystem* system = member.GetSystem();
    v.serviceClass = system ? system->GetServiceClass() : 1;
    v.stability = StabilityOf(v);
    return true;
}

CCalcEC5::CCalcEC5(IQLoadCase& loadCase, IQMember& member, const IQMemberR1& results, const IQEC5MProp& prop,
                   CEC5MR1& result)
    : m_prop(prop), m_result(result)
{
    Values v;
    if (!Begin(member, v) || RefuseUnless(MemberResultFinite(results)))
        return;
    const IQLCGroup* group = loadCase.GetLCGroup();
    // The group's class as stored: an index outside 0 … 5 gets the lowest k_mod.
    const int kled = group ? group->GetKLED() : 0;
    const Strengths s = v.For(kled);
    const int count = results.GetSampleCount();
    auto forcesAt = [&](int i) {
        Forces f;
        if (const IQSampleR1* sample = results.GetSample(i))
        {
            f.n = sample->GetN();
            f.v = sample->GetQ();
            f.my = sample->GetM();
        }
        f.mz = v.mz;
        return f;
    };
    if (v.net && count > 0)
    {
        const SEC5Place start = MakePlace(0, 0, -1, s);
        CheckNetSection(m_result, Target::NetStart, v, forcesAt(0), s, start, s, start);
        const SEC5Place end = MakePlace(count - 1, 0, -1, s);
        CheckNetSection(m_result, Target::NetEnd, v, forcesAt(count - 1), s, end, s, end);
    }
    bool sound = true;
    for (int i = 0; i < count && sound; ++i)
    {
        const Forces f = forcesAt(i);
        const SEC5Place place = MakePlace(i, 0, -1, s);
        if (std::fabs(f.v) > kEps)
            CheckShear(m_result, Target::Gross, v, v.a, f, s, place);
        else
            StoreNoShear(m_result, Target::Gross, f, s, place);
        sound = CheckForceSet(m_result, v, f, s, place);
    }
    Finish(member, v, sound);
}

CCalcEC5::CCalcEC5(IQMember& member, const IQSPMemberR1& results, const IQEC5MProp& prop, CEC5MR1& result)
    : m_prop(prop), m_result(result)
{
    Values v;
    if (!Begin(member, v) || RefuseUnless(MemberResultFinite(results)))
        return;
    Finish(member, v, DesignGroup(member, results, -1, v));
}

CCalcEC5::CCalcEC5(IQSystem& system, IQSPGroup& group, IQMember& member, const IQSPMemberR1& results,
                   const IQEC5MProp& prop, CEC5MR1& result)
    : m_prop(prop), m_result(result)
{
    Values v;
    if (!Begin(member, v))
        return;
    const int total = system.GetULSEC5TotalSPG();
    // The group itself, not a namesake: groups may share a name.
    if (total < 0 || total >= static_cast<int>(system.GetSPGroupCount()) || system.GetSPGroup(total) != &group)
    {
        if (RefuseUnless(MemberResultFinite(results)))
            return;
        Finish(member, v, DesignGroup(member, results, -1, v));
        return;
    }
    const int memberIndex = member.GetIndex();
    auto envelopeOf = [&](int e) -> const IQSPMemberR1* {
        const IQSPGEntry* entry = group.GetSPGEntry(e);
        IQSPGroup* entryGroup = entry ? entry->GetSPGroup() : nullptr;
        IQSPGroupR1* r1 = entryGroup ? entryGroup->GetR1() : nullptr;
        if (!r1 || r1->GetStatus() != 0 || memberIndex < 0 || memberIndex >= r1->GetMemberCount())
            return nullptr;
        return r1->GetSPMemberR1(memberIndex);
    };
    bool designed = false;
    for (int e = 0; e < group.GetSPGEntryCount(); ++e)
    {
        const IQSPMemberR1* envelope = envelopeOf(e);
        if (envelope && RefuseUnless(MemberResultFinite(*envelope)))
            return;
        designed = designed || envelope != nullptr;
    }
    if (!designed)
    {
        // Nothing to design: say so instead of passing an empty result.
        m_result.SetStatus(kEC5NotDesigned);
        return;
    }
    bool sound = true;
    for (int e = 0; e < group.GetSPGEntryCount() && sound; ++e)
        if (const IQSPMemberR1* envelope = envelopeOf(e))
            sound = DesignGroup(member, *envelope, e, v);
    Finish(member, v, sound);
}

bool CCalcEC5::DesignGroup(IQMember& member, const IQSPMemberR1& results, int entry, const Values& v)
{
    const int memberIndex = member.GetIndex();
    const int count = results.GetSampleCount();
    auto strengthsOf = [&](int sample, int extreme) {
        return v.For(CEC5LoadDuration::GetCombinationKLED(results, memberIndex, extreme, sample));
    };
    // The shear force of a sample: the larger in magnitude of min Q and max
    // Q, with its companions.
    auto shearOf = [&](const IQSPSampleR1& s, int& extreme) {
        Forces f;
        if (std::fabs(s.GetMinQ()) > std::fabs(s.GetMaxQ()))
        {
            extreme = kEC5MinQ;
            f.v = s.GetMinQ();
            f.n = s.GetNAtMinQ();
            f.my = s.GetMAtMinQ();
        }
        else
        {
            extreme = kEC5MaxQ;
            f.v = s.GetMaxQ();
            f.n = s.GetNAtMaxQ();
            f.my = s.GetMAtMaxQ();
        }
        f.mz = v.mz;
        return f;
    };
    struct Set
    {
        int extreme;
        Forces f;
    };
    auto setsOf = [&](const IQSPSampleR1& s) {
        std::array<Set, 4> sets{};
        sets[0] = {kEC5MinM, {s.GetNAtMinM(), s.GetQAtMinM(), s.GetMinM(), v.mz}};
        sets[1] = {kEC5MaxM, {s.GetNAtMaxM(), s.GetQAtMaxM(), s.GetMaxM(), v.mz}};
        sets[2] = {kEC5MinN, {s.GetMinN(), s.GetQAtMinN(), s.GetMAtMinN(), v.mz}};
        sets[3] = {kEC5MaxN, {s.GetMaxN(), s.GetQAtMaxN(), s.GetMAtMaxN(), v.mz}};
        return sets;
    };

    if (v.net && count > 0)
    {
        for (int end = 0; end < 2; ++end)
        {
            const int i = end == 0 ? 0 : count - 1;
            const IQSPSampleR1* s = results.GetSample(i);
            if (!s)
                continue;
            int shearExtreme = kEC5MaxQ;
            const Forces shear = shearOf(*s, shearExtreme);
            const Strengths shearStrengths = strengthsOf(i, shearExtreme);
            const SEC5Place shearPlace = MakePlace(i, shearExtreme, entry, shearStrengths);
            for (const Set& set : setsOf(*s))
            {
                Forces f = set.f;
                f.v = shear.v;
                const Strengths st = strengthsOf(i, set.extreme);
                CheckNetSection(m_result, end == 0 ? Target::NetStart : Target::NetEnd, v, f, st,
                                MakePlace(i, set.extreme, entry, st), shearStrengths, shearPlace);
            }
        }
    }
    for (int i = 0; i < count; ++i)
    {
        const IQSPSampleR1* s = results.GetSample(i);
        if (!s)
            continue;
        int shearExtreme = kEC5MaxQ;
        const Forces shear = shearOf(*s, shearExtreme);
        const Strengths shearStrengths = strengthsOf(i, shearExtreme);
        const SEC5Place shearPlace = MakePlace(i, shearExtreme, entry, shearStrengths);
        if (std::fabs(shear.v) > kEps)
            CheckShear(m_result, Target::Gross, v, v.a, shear, shearStrengths, shearPlace);
        else
            StoreNoShear(m_result, Target::Gross, shear, shearStrengths, shearPlace);
        for (const Set& set : setsOf(*s))
        {
            const Strengths st = strengthsOf(i, set.extreme);
            if (!CheckForceSet(m_result, v, set.f, st, MakePlace(i, set.extreme, entry, st)))
                return false;
        }
    }
    return true;
}

void CCalcEC5::CheckServiceability(IQMember& member, double referenceLength)
{
    IQSystem* system = member.GetSystem();
    if (!system)
        return;
    const IQSPMemberR1* characteristic =
        ChosenGroupEnvelope(*system, system->GetSLSCharacteristicSPG(), member.GetIndex());
    const IQSPMemberR1* quasiPermanent =
        ChosenGroupEnvelope(*system, system->GetSLSQuasiPermanentSPG(), member.GetIndex());
    const double kdef = m_prop.GetKdef(system->GetServiceClass());
    SEC5SlsRecord& sls = m_result.Sls();
    sls.kdef = kdef;
    sls.camber = m_prop.GetCamber();
    auto limitOf = [&](double n) { return n > 0.0 ? referenceLength / n : 0.0; };
    // Magnitudes: an upward deflection is judged like a downward one.
    auto utilisationOf = [](double w, double limit) { return limit > 0.0 ? std::fabs(w) / limit : 0.0; };
    if (characteristic)
    {
        const double maxW = characteristic->GetMaxW();
        const double minW = characteristic->GetMinW();
        const bool max = std::fabs(maxW) > std::fabs(minW);
        sls.instChecked = true;
        sls.wInst = max ? maxW : minW;
        sls.wInstExtreme = max ? kEC5MaxW : kEC5MinW;
        sls.wInstLimit = limitOf(m_prop.GetDeflectionLimitInst());
        m_result.SetInstUtilisation(utilisationOf(sls.wInst, sls.wInstLimit));
    }
    // The quasi-permanent deflection governs by its magnitude, as w_inst
    // does; the final deflections are built on that one value, so the net
    // final deflection and the informative w_fin,char rest on the same w_qp.
    double wQp = 0.0;
    int wQpExtreme = 0;
    if (quasiPermanent)
    {
        const double maxW = quasiPermanent->GetMaxW();
        const double minW = quasiPermanent->GetMinW();
        const bool max = std::fabs(maxW) > std::fabs(minW);
        wQp = max ? maxW : minW;
        wQpExtreme = max ? kEC5MaxW : kEC5MinW;
    }
    if (characteristic && quasiPermanent)
    {
        sls.finChecked = true;
        sls.wFin = sls.wInst + kdef * wQp;
        sls.wFinExtreme = wQpExtreme;
    }
    if (quasiPermanent)
    {
        sls.netFinChecked = true;
        sls.wNetFin = (1.0 + kdef) * wQp;
        sls.wNetFinExtreme = wQpExtreme;
        sls.wNetFinLimit = limitOf(m_prop.GetDeflectionLimitFin());
        // The camber is taken off in the direction the member deflects: a
        // camber larger than the deflection leaves a net value of 0 or less,
        // which holds; an upward deflection is judged by its magnitude, the
        // camber adding to it.
        const double net = sls.wNetFin - sls.camber;
        const double netAlong = sls.wNetFin < 0.0 ? -net : net;
        m_result.SetNetFinUtilisation(sls.wNetFinLimit > 0.0 ? netAlong / sls.wNetFinLimit : 0.0);
    }
}
