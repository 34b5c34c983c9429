/*
 * Designs one steel member: CCalcEC3 works from the member's sample forces, and CCalcEC3Group
 * works from a load-group envelope whose six extreme states per sample are designed one by one.
 * Each constructor runs a fixed chain of input checks. Each check writes its own refusal status
 * into m_result and ends the design when it fails. After that, a Section is built from the start
 * cross-section, the material strengths are taken, and every sample goes through DesignSample,
 * which turns the forces into the section's axes, classifies them, and calls Resistance and, where
 * asked, Stability. These keep in m_result's values the sample that governs each check, and Finish
 * adds the serviceability check, then clears the result if any stored figure left the range of
 * numbers. State shared across calls is m_stressesFinite, m_slsEnvelopes, m_slsLimitUsable and
 * m_mcr, so the order of the calls in the constructors matters.
 */
#include "design/ec3/CalcEC3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "design/common/ChosenGroups.h"
#include "design/common/FiniteResults.h"
#include "design/common/ProtocolBlocks.h"
#include "model/CrossSection.h"
#include "model/IQDesignMProp.h"
#include "model/IQEC3MProp.h"
#include "model/IQMaterial.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "numerics/Compare.h"
#include "loads/IQSPGroup.h"
#include "results/SPGroupR1.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"

namespace
{
// The tolerance below which a stress, force or moment counts as zero and a resistance as none; the
// classification, the section and stability checks and the input tests all compare against it.
constexpr double kTol = 1.1920928955078125e-7; // 2^-23
// A much tighter tolerance: AngleIs and the test for an absent transverse moment use it, so a
// section angle matches one of the four quarter turns only when practically exact.
constexpr double kAngleTol = 2.220446049250313e-16;
constexpr double kPi = std::numbers::pi;
// The four situations of the stability checks. Entry i of m_mcr belongs to kSituations[i], and a
// group sample passes its state number as its situation, so these are the states of max N, max M,
// min N and min M in StateForces.
constexpr int kSituations[] = {0, 2, 3, 5};

// A resistance, or a strength behind one, that a utilisation may be divided
// by: a finite number above the tolerance below which the result reads a
// resistance as none (a check not made, utilisation 0).
bool Resists(double r)
{
    // Both tests are evaluated (bitwise &). A NaN or an infinity fails the first, and a small
    // value such as 1e-8 fails the second.
    return AllPositiveFinite({r}) & (r > kTol);
}

// Either test accepting is enough: an absolute difference of at most kAngleTol, or DblEqual. The
// section angle is tested against 0, pi/2, pi and 3pi/2 this way.
bool AngleIs(double angle, double value)
{
    return std::fabs(angle - value) <= kAngleTol || DblEqual(angle, value);
}

// Forces of extreme state s of an envelope sample: N, V_z, M_y.
void StateForces(const IQSPSampleR1& s, int state, double& n, double& v, double& m)
{
    // States 0 to 2 are the maxima of N, V and M and states 3 to 5 the minima, each with the other
    // two forces that occur with it; any state above 4 falls to the min-M case.
    switch (state)
    {
    case 0: n = s.GetMaxN(), v = s.GetQAtMaxN(), m = s.GetMAtMaxN(); break;
    case 1: n = s.GetNAtMaxQ(), v = s.GetMaxQ(), m = s.GetMAtMaxQ(); break;
    case 2: n = s.GetNAtMaxM(), v = s.GetQAtMaxM(), m = s.GetMaxM(); break;
    case 3: n = s.GetMinN(), v = s.GetQAtMinN(), m = s.GetMAtMinN(); break;
    case 4: n = s.GetNAtMinQ(), v = s.GetMinQ(), m = s.GetMAtMinQ(); break;
    default: n = s.GetNAtMinM(), v = s.GetQAtMinM(), m = s.GetMinM(); break;
    }
}
} // namespace

// Values of the start section as stored (unrotated); optional values 0 where
// the section does not carry them.
struct CCalcEC3::Section
{
    // The CS_KIND constant of the start section chooses the formulas in ShearArea, Classify,
    // Resistance and Stability; some of those compare kinds by their order (from CS_KIND_I to
    // CS_KIND_L or CS_KIND_RV).
    int kind = -1;
    // Rotation in radians as stored. DesignSample turns the forces by it, while the section values
    // below stay in the section's own axes.
    double angle = 0.0;
    bool quarterTurn = false; // pi/2 or 3pi/2
    bool upright = true;      // 0 or pi
    bool userDefined = false; // profile class begins with "*"
    // wy1/wy2 and wz1/wz2 are the elastic moduli of the two sides about each axis, the divisors of
    // Stresses; the plastic moduli wply and wplz are 0 where the section does not give them.
    double a = 0, iy = 0, iz = 0, it = 0, iw = 0, wy1 = 0, wy2 = 0, wz1 = 0, wz2 = 0, wply = 0, wplz = 0;
    double h = 0, b = 0, tw = 0, tf = 0, hred = 0, r = 0, ys = 0, iEta = 0, iZeta = 0;
    bool hasHRed = false;
    // length is the member's length and e the material's E; Stability derives the slendernesses
    // and lambda1 from them.
    double length = 0, e = 0;
    // The shear area A_v, the same at every sample.
    double av = 0;

    // Only the start section is read. Both constructors run CheckSameSections and
    // CheckSectionValues before building this, so the end section carries the same ID and every
    // value read here is finite (and present and positive where the kind needs it).
    explicit Section(IQMember& member)
    {
        const CCrossSection& cs = *member.GetStartCrossSection();
        kind = cs.GetKind();
        angle = cs.GetAngle();
        // quarterTurn and upright cannot both hold. An angle matching neither, such as pi/4,
        // leaves upright false, so ShearArea takes the turned formula for the kinds that have one.
        quarterTurn = AngleIs(angle, kPi / 2) || AngleIs(angle, 3 * kPi / 2);
        upright = AngleIs(angle, 0.0) || AngleIs(angle, kPi);
        // A profile class beginning with '*' marks the section as user-defined, which turns off
        // the C1 modification of chi_LT in Stability.
        userDefined = cs.GetProfileClass().GetLength() > 0 && cs.GetProfileClass()[0] == '*';
        a = cs.GetARaw();
        iy = cs.GetIyRaw();
        iz = cs.HasIz() ? cs.GetIzRaw() : 0.0;
        it = cs.HasIT() ? cs.GetITRaw() : 0.0;
        iw = cs.HasIw() ? cs.GetIwRaw() : 0.0;
        wy1 = cs.GetWy1Raw();
        wy2 = cs.GetWy2Raw();
        wz1 = cs.GetWz1Raw();
        wz2 = cs.GetWz2Raw();
        wply = cs.HasWplY() ? cs.GetWplYRaw() : 0.0;
        wplz = cs.HasWplZ() ? cs.GetWplZRaw() : 0.0;
        h = cs.HasH() ? cs.GetHRaw() : 0.0;
        b = cs.HasB() ? cs.GetBRaw() : 0.0;
        tw = cs.HasTw() ? cs.GetTwRaw() : 0.0;
        tf = cs.HasTf() ? cs.GetTfRaw() : 0.0;
        hasHRed = cs.HasHRed();
        hred = hasHRed ? cs.GetHRedRaw() : 0.0;
        r = cs.HasR() ? cs.GetRRaw() : 0.0;
        ys = cs.HasYs() ? cs.GetYsRaw() : 0.0;
        iEta = cs.HasIEta() ? cs.GetIEtaRaw() : 0.0;
        iZeta = cs.HasIZeta() ? cs.GetIZetaRaw() : 0.0;
        length = member.GetLength();
        e = member.GetMaterial()->GetE();
        // Worked out once because it depends on the section alone; Resistance and
        // CheckSectionResistances read av rather than calling ShearArea again.
        av = ShearArea();
    }

    // The shear area A_v of 6.2.6 (3); 0 for angles, which carry no shear
    // in this design.
    double ShearArea() const
    {
        switch (kind)
        {
        case CS_KIND_I:
            // Upright: the area less both flanges plus the web-and-root strip; a=0.01, b=0.2,
            // tf=0.01, tw=0.006, r=0.015 give 0.01 - 0.004 + 0.036*0.01 = 0.00636. Turned, the
            // flanges and the web strip make it up instead.
            return upright ? a - 2 * b * tf + (tw + 2 * r) * tf : 2 * b * tf + (tw + r) * tw;
        // For U, and for T and TW below, a turned section keeps the area less the web strip
        // hred*tw.
        case CS_KIND_U: return upright ? a - 2 * b * tf + (tw + r) * tf : a - hred * tw;
        case CS_KIND_T:
        // Upright T and TW take 0.9 of the area without one flange strip b*tf.
        case CS_KIND_TW: return upright ? 0.9 * (a - b * tf) : a - hred * tw;
        case CS_KIND_L: return 0.0;
        // Two over pi of the area; a=0.005 gives about 0.00318.
        case CS_KIND_KH: return 2 * a / kPi;
        case CS_KIND_KV:
        case CS_KIND_RV: return a;
        // The area shared by the sides: upright takes h/(b+h), turned b/(b+h). h=0.2 and b=0.1
        // give two thirds of a upright and one third turned.
        case CS_KIND_RH: return upright ? a * h / (b + h) : a * b / (b + h);
        default: return a - hred * tw;
        }
    }

    // The six stress points of the classification (compression negative).
    void Stresses(double n, double my, double mz, double s[6]) const
    {
        // A moment that is not there adds nothing, also where the section has
        // no modulus for it (angles carry no bending in this design).
        auto part = [](double m, double w) { return m != 0.0 ? m / w : 0.0; };
        // s20 and s10 are the stresses at the wy2 and wy1 sides about y. n=-100, a=0.01, my=10 and
        // wy1=wy2=0.001 give s20=-20000 and s10=0; compression is negative.
        const double s20 = n / a - part(my, wy2), s10 = n / a + part(my, wy1);
        s[0] = s20;
        // s[0] and s[3] carry no z bending; s[1] and s[4] add mz/wz1, and s[2] and s[5] take away
        // mz/wz2. Classify reads the six values in this order as s20, s21, s22, s10, s11, s12.
        s[1] = s20 + part(mz, wz1);
        s[2] = s20 - part(mz, wz2);
        s[3] = s10;
        s[4] = s10 + part(mz, wz1);
        s[5] = s10 - part(mz, wz2);
    }
};

// One designed set of forces. The forces here are already turned into the section's axes, and mz
// is the input's transverse moment, the same for every sample.
struct CCalcEC3::Sample
{
    double x = 0, n = 0, vz = 0, my = 0, mz = 0;
    int situation = 0;
    // Classify fills this record with the governing class and ratios. Each check copies it when
    // this sample governs, so the protocol can show each check's classification.
    SEC3ForceRecord record;
    // The class the checks use (after the minimum class).
    int cls = 0;
};

// ---- classification ----------------------------------------------------------

int CCalcEC3::ClassifyInternal(double sa, double sb, double c, double t, double epsilon, double& limit,
                               double& alpha, double& psi)
{
    // Returns 0 (not classified) where the part has no compression, otherwise class 1 to 4 by
    // comparing c/t with three limits chosen by the stress pattern. limit receives the limit last
    // compared, and alpha and psi are set only for mixed stresses.
    const double ct = c / t;
    alpha = SEC3ForceRecord::kNotApplicable;
    psi = SEC3ForceRecord::kNotApplicable;
    double l1, l2, l3;
    // Pure bending: the two edge stresses cancel within tolerance and are not both zero, as with
    // sa=-100 and sb=100.
    if (std::fabs(sa + sb) < kTol && std::fabs(sa) > kTol)
    {
        l1 = 72 * epsilon, l2 = 83 * epsilon, l3 = 124 * epsilon;
    }
    else if (sb < kTol && sa < -kTol)
    {
        // Whole part compressed: sa is in compression and sb is at most slightly in tension, as
        // with sa=-100 and sb=-50.
        l1 = 33 * epsilon, l2 = 38 * epsilon, l3 = 42 * epsilon;
    }
    else if (sa > -kTol && sb > -kTol)
    {
        // Both edges in tension or zero: nothing to buckle, so class 0 with no limit.
        limit = 0.0;
        return 0;
    }
    else
    {
        // Mixed stresses: sc is the more compressive edge and st the other, and alpha is the
        // compressed share of the part. sa=-100 and sb=50 give alpha = 100/150 = 0.667.
        const double sc = sa < sb ? sa : sb, st = sa < sb ? sb : sa;
        alpha = sc / (sc - st);
        // A compressed share within tolerance of zero counts as no compression; this also keeps
        // the divisions by alpha below away from zero.
        if (alpha <= kTol)
        {
            limit = 0.0;
            return 0;
        }
        // With alpha=0.667, above 0.5: l1 = 396e/(8.67-1) = 51.7e and l2 = 456e/7.67 = 59.5e.
        if (alpha <= 0.5)
            l1 = 36 * epsilon / alpha, l2 = 41.5 * epsilon / alpha;
        else
            l1 = 396 * epsilon / (13 * alpha - 1), l2 = 456 * epsilon / (13 * alpha - 1);
        // psi = st/sc is negative where the other edge is in tension. psi=-0.5 gives l3 =
        // 42e/(0.67-0.165) = 83.2e; below -1 the second formula is used.
        psi = st / sc;
        l3 = psi > -1 ? 42 * epsilon / (0.67 + 0.33 * psi) : 62 * epsilon * (1 - psi) * std::sqrt(-psi);
    }
    // The first limit met sets the class, and class 4 keeps l3 as its limit. Each comma return
    // assigns limit before it returns the class.
    if (ct <= l1)
        return limit = l1, 1;
    if (ct <= l2)
        return limit = l2, 2;
    limit = l3;
    return ct <= l3 ? 3 : 4;
}

// Buckling factor of an outstand from its compressions at root and tip (signs flipped so
// compression is positive). The larger compression is the denominator of psi. Root -100 and tip 50
// give psi=-0.5 and 1.7 + 2.5 + 4.275 = 8.475; tip -100 and root 50 give 0.57 + 0.105 + 0.0175 =
// 0.6925.
double CCalcEC3::OutstandBucklingFactor(double sRoot, double sTip)
{
    const double cRoot = -sRoot, cTip = -sTip;
    if (cTip > cRoot)
    {
        const double psi = cRoot / cTip;
        return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    }
    const double psi = cTip / cRoot;
    return psi < 0 ? 1.7 - 5 * psi + 17.1 * psi * psi : 0.578 / (psi + 0.34);
}

// Classifies one outstand from the stresses at its root and its tip. kSigma is set only where the
// mixed case goes on to decide between class 3 and 4.
int CCalcEC3::ClassifyOutstand(double sRoot, double sTip, double c, double t, double epsilon, double& limit,
                               double& alpha, double& kSigma)
{
    // No compression at either end gives class 0. Both ends compressed gives the fixed limits 9e,
    // 10e and 14e. Mixed stresses scale the first two limits by alpha and take the third from the
    // buckling factor.
    const double ct = c / t;
    alpha = SEC3ForceRecord::kNotApplicable;
    kSigma = SEC3ForceRecord::kNotApplicable;
    if (sRoot > -kTol && sTip > -kTol)
    {
        limit = 0.0;
        return 0;
    }
    if (sRoot < -kTol && sTip < -kTol)
    {
        const double l1 = 9 * epsilon, l2 = 10 * epsilon, l3 = 14 * epsilon;
        if (ct <= l1)
            return limit = l1, 1;
        if (ct <= l2)
            return limit = l2, 2;
        limit = l3;
        return ct <= l3 ? 3 : 4;
    }
    double l1, l2;
    if (sTip > -kTol)
    {
        // Root compressed and tip in tension or zero: alpha is measured from the root and the
        // limits divide by alpha to the power 1.5. sRoot=-100 and sTip=50 give alpha=0.667 and l1
        // = 9e/0.544 = 16.5e.
        alpha = sRoot / (sRoot - sTip);
        l1 = 9 * epsilon / (alpha * std::sqrt(alpha));
        l2 = 10 * epsilon / (alpha * std::sqrt(alpha));
    }
    else
    {
        // Tip compressed and root in tension: alpha is measured from the tip and the limits divide
        // by alpha alone. sTip=-100 and sRoot=50 give alpha=0.667 and l1=13.5e.
        alpha = sTip / (sTip - sRoot);
        l1 = 9 * epsilon / alpha;
        l2 = 10 * epsilon / alpha;
    }
    if (ct <= l1)
        return limit = l1, 1;
    if (ct <= l2)
        return limit = l2, 2;
    kSigma = OutstandBucklingFactor(sRoot, sTip);
    // A negative factor would give the square root no number; the part would then be left
    // unclassified as class 0.
    if (kSigma < 0)
    {
        limit = 0.0;
        return 0;
    }
    // kSigma=0.6925 gives the limit 21e*0.832 = 17.5e.
    limit = 21 * epsilon * std::sqrt(kSigma);
    return ct <= limit ? 3 : 4;
}

// Fills smp.record with the classes of the sample's parts. Internal parts go through
// KeepGoverningA and outstands through KeepGoverningB, which decide which part governs. epsilon
// was found positive and finite by CheckDesignStrengths before any sample was designed.
void CCalcEC3::Classify(const Section& sec, Sample& smp)
{
    SEC3ForceRecord& rec = smp.record;
    const double eps = m_result->GetEpsilon();
    double s[6];
    sec.Stresses(smp.n, smp.my, smp.mz, s);
    // sigmaMax, the largest stress magnitude of the six points, is stored before the finiteness
    // test. Resistance uses it for the elastic interaction of classes 3 and 4.
    double sigmaMax = 0.0;
    for (double v : s)
        sigmaMax = std::max(sigmaMax, std::fabs(v));
    rec.SetSigmaMax(sigmaMax);
    // Stresses beyond the range of numbers cannot be classified (every
    // comparison with them is false): the sample is not designed and the
    // member's design is refused at its end.
    if (ZeroIfFinite(s[0], s[1], s[2], s[3], s[4], s[5]) != 0.0)
    {
        // Nothing in this design sets the flag back, so one such sample makes ResultsStatus report
        // the whole member's forces invalid.
        m_stressesFinite = false;
        return;
    }
    const double s20 = s[0], s21 = s[1], s22 = s[2], s10 = s[3], s11 = s[4], s12 = s[5];
    double limit, e1, e2;
    // Both lambdas share limit, e1 and e2 as out-parameters. For internal parts these carry alpha
    // and psi; for outstands they carry alpha and kSigma.
    auto internal = [&](double sa, double sb, double c, double t) {
        const int cls = ClassifyInternal(sa, sb, c, t, eps, limit, e1, e2);
        rec.KeepGoverningA(cls, c / t, limit, e1, e2);
    };
    auto outstand = [&](double sRoot, double sTip, double c, double t) {
        const int cls = ClassifyOutstand(sRoot, sTip, c, t, eps, limit, e1, e2);
        rec.KeepGoverningB(cls, c / t, limit, e1, e2);
    };
    switch (sec.kind)
    {
    case CS_KIND_I:
    {
        // I: the web between the two sides, then four flange outstands, each from the web's stress
        // at that side to a flange edge. c is half the flange less half the web and the root
        // radius.
        internal(s20, s10, sec.hred, sec.tw);
        const double c = (sec.b - sec.tw) / 2 - sec.r;
        outstand(s20, s21, c, sec.tf);
        outstand(s20, s22, c, sec.tf);
        outstand(s10, s11, c, sec.tf);
        outstand(s10, s12, c, sec.tf);
        break;
    }
    case CS_KIND_U:
        // U: the web between s21 and s11, and one outstand per flange of width b-tw-r running to
        // s22 or s12.
        internal(s21, s11, sec.hred, sec.tw);
        outstand(s21, s22, sec.b - sec.tw - sec.r, sec.tf);
        outstand(s11, s12, sec.b - sec.tw - sec.r, sec.tf);
        break;
    case CS_KIND_T:
    case CS_KIND_TW:
    {
        // T and TW: the stem is an outstand rooted at s20 with c=hred, followed by the two flange
        // halves at the s20 side only.
        outstand(s20, s10, sec.hred, sec.tw);
        const double c = (sec.b - sec.tw) / 2 - sec.r;
        outstand(s20, s21, c, sec.tf);
        outstand(s20, s22, c, sec.tf);
        break;
    }
    case CS_KIND_L:
        // Angle: both legs are outstands from the corner point s11, one of length h less tf and r,
        // the other of length b less tw and r.
        outstand(s11, s21, sec.h - sec.tf - sec.r, sec.tw);
        outstand(s11, s12, sec.b - sec.tw - sec.r, sec.tf);
        // An angle of class 3 whose corner and both tips are compressed gets an extra test of
        // (h+b)/(tf+tw) against 11.5e. h=b=0.1 and tf=tw=0.01 give 10, which is class 3 for e=1
        // and class 4 for e=0.81 (limit 9.3).
        if (rec.GetClassB() == 3 && s11 < -kTol && s21 < -kTol && s12 < -kTol)
        {
            const double ratio = (sec.h + sec.b) / (sec.tf + sec.tw), lim = 11.5 * eps;
            const int cls = ratio / lim - 1 > kTol ? 4 : 3;
            rec.KeepGoverningB(cls, ratio, lim, SEC3ForceRecord::kNotApplicable, SEC3ForceRecord::kNotApplicable);
        }
        break;
    case CS_KIND_KH:
    {
        // CS_KIND_KH compares b/tw with 50, 70 and 90 times epsilon squared. e=0.92 gives 42.3,
        // 59.2 and 76.2, so b/tw=60 is class 3.
        const double dt = sec.b / sec.tw, e2sq = eps * eps;
        int cls;
        if (dt <= 50 * e2sq)
            cls = 1, limit = 50 * e2sq;
        else if (dt <= 70 * e2sq)
            cls = 2, limit = 70 * e2sq;
        else
            cls = dt <= 90 * e2sq ? 3 : 4, limit = 90 * e2sq;
        rec.KeepGoverningA(cls, dt, limit, SEC3ForceRecord::kNotApplicable, SEC3ForceRecord::kNotApplicable);
        break;
    }
    case CS_KIND_KV:
    case CS_KIND_RV:
        // Solid sections have no slender elements; they are taken as class 3.
        rec.KeepGoverningA(3, 0.0, 0.0, 0.0, 0.0);
        break;
    case CS_KIND_RH:
    {
        // CS_KIND_RH: four internal parts, two of depth cw and two of width cf. cw uses hred where
        // the section gives it, otherwise h less both tf and r.
        const double cw = sec.hasHRed ? sec.hred : sec.h - 2 * (sec.tf + sec.r);
        const double cf = sec.b - 2 * (sec.tw + sec.r);
        internal(s21, s11, cw, sec.tw);
        internal(s22, s12, cw, sec.tw);
        internal(s21, s22, cf, sec.tf);
        internal(s11, s12, cf, sec.tf);
        break;
    }
    default:
        break;
    }
}

// ---- resistance --------------------------------------------------------------

void CCalcEC3::Resistance(const Section& sec, const Sample& smp)
{
    // Works on the sample's turned forces and the class after the minimum class. Each check writes
    // its figures into m_result's values only when UtilisationGoverns accepts this sample's
    // utilisation against the one held, so after the loop each check holds its governing sample.
    SEC3Values& v = m_result->Values();
    const double fy = v.fy, fu = v.fu, g0 = v.gammaM0, g2 = v.gammaM2;
    const double n = smp.n, vz = smp.vz, my = smp.my, mz = smp.mz;
    const int cls = smp.cls;

    const double av = sec.av;
    // For angles the shear area is 0, so vplRd is 0 and both the shear check and the shear
    // reduction are skipped. In the reduction below, vz = 0.75*vplRd gives (1.5-1)^2 = 0.25, and
    // up to half of vplRd rho stays 0.
    const double vplRd = av * fy / (std::sqrt(3.0) * g0);
    // Shear reduction of 6.2.8 (5); 0 where the section has no shear area.
    const double rho = vplRd > kTol && std::fabs(vz) > 0.5 * vplRd
                           ? (2 * std::fabs(vz) / vplRd - 1) * (2 * std::fabs(vz) / vplRd - 1)
                           : 0.0;

    // 6.2.4 compression, 6.2.3 tension
    if (n < -kTol && cls >= 1 && cls <= 3)
    {
        // N_c,Rd = A f_y / gamma_M0; n is negative in compression, so the utilisation takes its
        // magnitude.
        const double ncRd = sec.a * fy / g0;
        if (UtilisationGoverns(std::fabs(n / ncRd), m_result->GetNcUtilisation()))
        {
            v.ncEd = n;
            v.ncRd = ncRd;
            v.ncRecord = smp.record;
        }
    }
    else if (n > kTol)
    {
        const double nplRd = sec.a * fy / g0;
        // Net section: 0.9 times the area scaled by the input's area ratio, times f_u over
        // gamma_M2. a=0.01, ratio 0.8 and fu=360000 give 0.9*0.01*0.8*360000/1.25 = 2073.6. The
        // check takes the larger of the two utilisations and compares it with the larger of the
        // two held.
        const double nuRd = 0.9 * sec.a * m_input->GetAreaRatio() * fu / g2;
        const double u = std::max(n / nplRd, n / nuRd);
        const double governing =
            std::max(m_result->GetTensionUtilisation(), m_result->GetNetTensionUtilisation());
        if (UtilisationGoverns(u, governing))
        {
            v.nplRd = nplRd;
            v.nuRd = nuRd;
            v.ntEd = n;
            v.tensionRecord = smp.record;
        }
    }

    // 6.2.6 shear
    if (std::fabs(vz) > kTol && vplRd > kTol)
    {
        // The shear check compares magnitudes, so a negative vz can govern just as a positive one
        // can.
        if (UtilisationGoverns(std::fabs(vz / vplRd), m_result->GetVUtilisation()))
        {
            v.vEd = vz;
            v.vplRd = vplRd;
            v.shearArea = av;
            v.vRecord = smp.record;
        }
    }

    // 6.2.5 bending about y alone, 6.2.8 with shear
    if (std::fabs(my) > kTol && std::fabs(mz) < kTol && std::fabs(n) < kTol)
    {
        // This branch runs only for bending about y with neither M_z nor N. M_c,Rd uses the
        // plastic modulus for classes 1 and 2 and the smaller elastic modulus otherwise.
        const double mcRd = (cls <= 2 ? sec.wply : std::min(sec.wy1, sec.wy2)) * fy / g0;
        if (UtilisationGoverns(std::fabs(my / mcRd), m_result->GetMUtilisation()))
        {
            v.mEd = my;
            v.mcRd = mcRd;
            v.mRecord = smp.record;
        }
        if (std::fabs(vz) > kTol)
        {
            double mvRd = mcRd, fr = 0.0;
            if (rho > 0.0)
            {
                // Only the web formula takes the shear off the web; every other
                // kind reduces the whole plastic modulus once.
                if (sec.kind == CS_KIND_I || sec.kind == CS_KIND_U || sec.kind == CS_KIND_RH)
                {
                    fr = fy;
                    // rho=0.25, av=0.003 and tw=0.006 take 0.25*9e-6/0.024 = 9.4e-5 off wply, and
                    // the result is capped at mcRd.
                    mvRd = std::min((sec.wply - rho * av * av / (4 * sec.tw)) * fr / g0, mcRd);
                }
                else
                {
                    fr = (1 - rho) * fy;
                    mvRd = std::min((1 - rho) * sec.wply * fy / g0, mcRd);
                }
            }
            // A resistance used up by shear fails visibly instead of turning
            // negative or infinite.
            double u;
            // Where shear leaves no moment resistance, u is above 1 by construction. ResultsStatus
            // accepts mvRd=0 only together with such a utilisation.
            if (mvRd > kTol)
                u = std::fabs(my / mvRd);
            else
                mvRd = 0.0, u = 1.0 + std::fabs(my / mcRd);
            if (UtilisationGoverns(u, m_result->GetMVUtilisation()))
            {
                v.mvMEd = my;
                v.mvVEd = vz;
                v.mvRd = mvRd;
                v.mvVplRd = vplRd;
                v.mvRecord = smp.record;
                v.rho = rho;
                v.reducedFy = fr;
                v.mvUtilisation = u;
            }
        }
    }

    // 6.2.9 bending and axial force
    if (std::fabs(mz) > kTol || (std::fabs(n) > kTol && std::fabs(my) > kTol))
    {
        // usedUp means shear takes the whole section: vz equal to vplRd gives rho=1.
        const bool usedUp = 1 - rho <= kTol;
        // Classes 1 and 2 use the plastic interaction with both plastic moments reduced by
        // (1-rho); classes 3 and 4 use the elastic stress check of the else branch.
        if (cls < 3)
        {
            const double mplyFull = sec.wply * fy / g0, mplzFull = sec.wplz * fy / g0;
            const double mply = (1 - rho) * mplyFull, mplz = (1 - rho) * mplzFull;
            const double nplRd = sec.a * fy / g0, nr = std::fabs(n) / nplRd;
            double alpha = 1, beta = 1, aw = 0, af = 0, limit = 0, mny = 0, mnz = 0;
            switch (sec.kind)
            {
            case CS_KIND_I:
            case CS_KIND_U:
            case CS_KIND_TW:
                alpha = 2;
                // beta grows with the axial ratio but stays at least 1; nr=0.4 gives beta=2. aw
                // and af are capped at 0.5.
                beta = std::max(5 * nr, 1.0);
                aw = std::min(0.5, (sec.a - 2 * sec.b * sec.tf) / sec.a);
                af = std::min(0.5, (sec.a - 2 * sec.h * sec.tw) / sec.a);
                // Up to this axial force the y resistance is not reduced, so mny stays mply.
                limit = std::min(0.5 * sec.hred * sec.tw * fy / g0, 0.25 * nplRd);
                mny = limit >= std::fabs(n) ? mply : std::min((1 - nr) * mply / (1 - 0.5 * aw), mply);
                // nr=0.4 and aw=0.3 give (0.1/0.7)^2 = 0.02, so mnz = 0.98*mplz.
                mnz = nr <= aw ? mplz : (1 - ((nr - aw) / (1 - aw)) * ((nr - aw) / (1 - aw))) * mplz;
                break;
            case CS_KIND_RH:
                // The exponent is capped at 6. Above nr=0.9 it is set to 6 directly, before 1 -
                // 1.13*nr^2 nears zero or turns negative. nr=0.5 gives 1.66/0.7175 = 2.31.
                alpha = beta = nr > 0.9 ? 6.0 : std::min(6.0, 1.66 / (1 - 1.13 * nr * nr));
                aw = std::min(0.5, (sec.a - 2 * sec.b * sec.tf) / sec.a);
                af = std::min(0.5, (sec.a - 2 * sec.h * sec.tw) / sec.a);
                mny = std::min(mply * (1 - nr) / (1 - 0.5 * aw), mply);
                mnz = std::min(mplz * (1 - nr) / (1 - 0.5 * af), mplz);
                break;
            case CS_KIND_RV:
                // Both moments are reduced by 1 - nr^2; nr=0.5 gives 0.75 of each.
                mny = mply * (1 - nr * nr);
                mnz = mplz * (1 - nr * nr);
                break;
            // CS_KIND_KH sets exponents but leaves mny and mnz at 0, as do the kinds of the
            // default case. All of these therefore take the linear rule below.
            case CS_KIND_KH: alpha = beta = 2; break;
            default: break;
            }
            double u;
            if (usedUp)
            {
                // The forced utilisation exceeds 1 and uses the unreduced plastic moments, since
                // the reduced ones are 0.
                u = 1.0 + std::fabs(my) / mplyFull + std::fabs(mz) / mplzFull + nr;
                mny = mnz = 0.0;
            }
            else if (mny <= kTol || mnz <= kTol)
            {
                // The linear rule; also where N alone exhausts the section.
                u = std::fabs(mz) / mplz + std::fabs(my) / mply + nr;
                mny = std::max(mny, 0.0);
                mnz = std::max(mnz, 0.0);
            }
            else if (std::fabs(my) > kTol && std::fabs(mz) > kTol)
                u = std::pow(std::fabs(my) / mny, alpha) + std::pow(std::fabs(mz) / mnz, beta);
            else if (std::fabs(my) > kTol)
                u = std::fabs(my) / mny;
            else
                u = std::fabs(mz) / mnz;
            if (UtilisationGoverns(u, m_result->GetNmUtilisation()))
            {
                v.nmMyEd = my;
                v.nmMzEd = mz;
                v.nmNEd = n;
                v.nmVEd = vz;
                // With the section used up by shear, the reduced resistances are stored as 0, so
                // the protocol shows none.
                v.nmMplyRd = usedUp ? 0.0 : mply;
                v.nmMplzRd = usedUp ? 0.0 : mplz;
                v.nmNplRd = nplRd;
                v.nmLimitN = limit;
                v.nmMNyRd = mny;
                v.nmMNzRd = mnz;
                v.nmN = nr;
                v.nmAw = aw;
                v.nmAf = af;
                v.nmAlpha = alpha;
                v.nmBeta = beta;
                v.nmRho = rho;
                v.nmVplRd = vplRd;
                v.nmUtilisation = u;
                v.nmRecord = smp.record;
            }
        }
        else
        {
            const double sigma = smp.record.GetSigmaMax();
            // Elastic check on the largest stress: sigma=200000 against fy/g0=235000 gives 0.85
            // without shear. With rho=0.25 the divisor is 176250 and u=1.13.
            const double u = usedUp ? 1.0 + sigma / (fy / g0) : sigma / ((1 - rho) * fy / g0);
            if (UtilisationGoverns(u, m_result->GetNmUtilisation()))
            {
                // A default SEC3Values supplies the resting values of three plastic figures, and
                // the rest are zeroed. A class 3 sample that takes over from a plastic one
                // therefore leaves no plastic figures behind.
                const SEC3Values reset;
                v.nmMplyRd = reset.nmMplyRd, v.nmMplzRd = reset.nmMplzRd, v.nmNplRd = reset.nmNplRd;
                v.nmLimitN = 0, v.nmMNyRd = 0, v.nmMNzRd = 0, v.nmN = 0, v.nmAw = 0, v.nmAf = 0;
                v.nmAlpha = 0, v.nmBeta = 0, v.nmVplRd = 0;
                v.nmMyEd = my;
                v.nmMzEd = mz;
                v.nmNEd = n;
                v.nmVEd = vz;
                v.nmRho = rho;
                v.nmUtilisation = u;
                v.nmRecord = smp.record;
            }
        }
    }
}

// ---- stability ---------------------------------------------------------------

double CCalcEC3::ReductionFactor(double lambdaBar, double alpha, double& phi)
{
    // At or below 0.2 no reduction applies and phi is reported as 0. lambdaBar=1.0 and alpha=0.34
    // give phi=1.136 and chi = 1/(1.136+0.539) = 0.597.
    if (lambdaBar <= 0.2)
    {
        phi = 0.0;
        return 1.0;
    }
    phi = 0.5 * (1 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
    // The max with 0 keeps the root a number where rounding puts phi^2 just below lambdaBar^2.
    return std::min(1.0, 1.0 / (phi + std::sqrt(std::max(0.0, phi * phi - lambdaBar * lambdaBar))));
}

// Lateral-torsional variant with plateau 0.4 and factor 0.75, also capped by 1/lambdaBar^2.
// lambdaBar=1.0 and alpha=0.34 give phi=0.977 and chi = 1/(0.977+0.452) = 0.700.
double CCalcEC3::ReductionFactorLT(double lambdaBar, double alpha, double& phi)
{
    if (lambdaBar <= 0.2)
    {
        phi = 0.0;
        return 1.0;
    }
    phi = 0.5 * (1 + alpha * (lambdaBar - 0.4) + 0.75 * lambdaBar * lambdaBar);
    const double chi = 1.0 / (phi + std::sqrt(std::max(0.0, phi * phi - 0.75 * lambdaBar * lambdaBar)));
    return std::min({1.0, chi, 1.0 / (lambdaBar * lambdaBar)});
}

// Runs the flexural, torsional and lateral-torsional checks of one sample for one situation, whose
// C1, Cm and Mcr values come from the input. The situation is stored with each sample that
// governs.
void CCalcEC3::Stability(const Section& sec, const Sample& smp, int situation)
{
    const double n = smp.n, my = smp.my, mz = smp.mz, vz = smp.vz;
    double s[6];
    sec.Stresses(n, my, mz, s);
    // With no compressed point nothing can buckle, and this sample writes no stability figures at
    // all.
    if (*std::min_element(s, s + 6) > -kTol)
        return;

    SEC3Values& v = m_result->Values();
    const double fy = v.fy, g1 = v.gammaM1;
    const int cls = smp.cls;
    const double wymin = std::min(sec.wy1, sec.wy2), wzmin = std::min(sec.wz1, sec.wz2);
    const double lambda1 = kPi * std::sqrt(sec.e / fy);
    // Class 3 sections use the elastic modulus: ry is Wel,min/Wpl,y, while classes 1 and 2 keep 1.
    const double ry = cls == 3 && sec.wply > kTol ? wymin / sec.wply : 1.0;
    const double rz = cls == 3 && sec.wplz > kTol ? wzmin / sec.wplz : 1.0;

    // Radii of gyration come from the second moments. Angles take iEta and iZeta directly, and the
    // second moment used in the torsion term is rebuilt as A*iZeta^2.
    double iy = std::sqrt(sec.iy / sec.a), iz = std::sqrt(sec.iz / sec.a), izSecond = sec.iz;
    if (sec.kind == CS_KIND_L)
    {
        iy = sec.iEta;
        iz = sec.iZeta;
        izSecond = sec.a * sec.iZeta * sec.iZeta;
    }
    // ip combines both radii, and i0 adds ys to it as an offset.
    const double ip = std::sqrt(iy * iy + iz * iz), i0 = std::sqrt(ip * ip + sec.ys * sec.ys);

    double betaY = m_input->GetBucklingCoeffY(), betaZ = m_input->GetBucklingCoeffZ();
    double alphaY = m_input->GetAlphaY(), alphaZ = m_input->GetAlphaZ();
    // A section turned by a quarter works about swapped axes, so the buckling coefficients and
    // imperfection factors swap with it.
    if (sec.quarterTurn)
    {
        std::swap(betaY, betaZ);
        std::swap(alphaY, alphaZ);
    }
    // Slenderness L_cr/i, then divided by lambda1 = pi*sqrt(E/fy). E=2.1e8 and fy=235000 give
    // lambda1 = 93.9.
    const double lambdaY = sec.length * betaY / iy, lambdaZ = sec.length * betaZ / iz;
    const double lbY = lambdaY / lambda1, lbZ = lambdaZ / lambda1;

    // Torsional (torsional-flexural) buckling.
    const double lt = sec.length * m_input->GetBucklingCoeffLT();
    // c^2 = (0.039*L_T^2*I_t + I_w)/I_z, written as two ratios; the T branch below drops the I_w
    // term.
    double c2 = 0.039 * lt * lt * sec.it / izSecond + sec.iw / izSecond;
    double lbT = 0.0;
    auto flexuralTorsional = [&](double cc) {
        const double sum = cc + i0 * i0;
        // Flexural-torsional slenderness from cc and the radii; the max with 0 keeps the inner
        // root real.
        return lbZ * std::sqrt(sum / (2 * cc) * (1 + std::sqrt(std::max(0.0, 1 - 4 * cc * ip * ip / (sum * sum)))));
    };
    switch (sec.kind)
    {
    case CS_KIND_I:
    case CS_KIND_RH:
    // For these kinds lbT is lbZ scaled by ip/c.
    case CS_KIND_RV: lbT = ip / std::sqrt(c2) * lbZ; break;
    case CS_KIND_U: lbT = flexuralTorsional(c2); break;
    case CS_KIND_T:
        // A T whose 6.5*h/tw is not below lambdaZ takes that value, over lambda1, as its
        // slenderness.
        if (6.5 * sec.h / sec.tw >= lambdaZ)
            lbT = 6.5 * sec.h / sec.tw / lambda1;
        else
        {
            c2 = 0.039 * lt * lt * sec.it / izSecond;
            lbT = flexuralTorsional(c2);
        }
        break;
    // Kinds without a torsional formula keep lbT=0, so chiT=1, and report no c.
    default: c2 = 0.0; break;
    }

    // Lateral-torsional buckling; an angle carries no bending here.
    const double mcr = m_input->GetMcr(situation);
    // For angles the slenderness is 0, which gives chiLT=1.
    const double lbLT = sec.kind != CS_KIND_L && mcr > 0.0 ? std::sqrt(sec.wply * ry * fy / mcr) : 0.0;

    double phiY, phiZ, phiT, phiLT;
    const double chiY = ReductionFactor(lbY, alphaY, phiY);
    const double chiZ = ReductionFactor(lbZ, alphaZ, phiZ);
    // The torsional check reuses alphaZ as its imperfection factor.
    const double chiT = ReductionFactor(lbT, alphaZ, phiT);
    const double chiLT = ReductionFactorLT(lbLT, m_input->GetAlphaLT(), phiLT);
    double chiLTMod = 0.0;
    const double c1 = m_input->GetC1(situation);
    if (lbLT > 0.2 && !sec.userDefined && c1 > 0.0)
    {
        // C1 modification: f = 1 - 0.5(1 - 1/sqrt(C1))(1 - 2(lbLT-0.8)^2), capped at 1. C1=1.77
        // and lbLT=1.0 give 1/sqrt(1.77) = 0.752 and f = 1 - 0.5*0.248*0.92 = 0.886, so chiLT is
        // divided by 0.886, within 1 and 1/lbLT^2.
        const double f = std::min(1.0, 1 - 0.5 * (1 - 1 / std::sqrt(c1)) * (1 - 2 * (lbLT - 0.8) * (lbLT - 0.8)));
        if (f > 0)
            chiLTMod = std::min({chiLT / f, 1.0, 1 / (lbLT * lbLT)});
    }
    // chiStar, the modified factor where one was formed, is what the bending and interaction terms
    // divide by.
    const double chiStar = chiLTMod > 0 ? chiLTMod : chiLT;

    const double nRk = sec.a * fy;
    const bool compressed = n < -kTol, bendY = std::fabs(my) > kTol, bendZ = std::fabs(mz) > kTol;
    bool flexural = false, lateral = false;
    double mbRd = 0.0, uB = 0.0, kyy = 0, kzz = 0, kyz = 0, kzy = 0;
    double nY = 0, nZ = 0, myY = 0, mzY = 0, myZ = 0, mzZ = 0;
    // The cases are: compression alone, which gives the flexural checks only; bending about y
    // alone, which gives the lateral-torsional check for kinds CS_KIND_I to CS_KIND_L in the
    // constants' order; and any combination, which gives the interaction.
    if (!compressed && !bendY && !bendZ)
    {
    }
    else if (compressed && !bendY && !bendZ)
        flexural = true;
    else if (bendY && !bendZ && !compressed)
    {
        if (sec.kind >= CS_KIND_I && sec.kind <= CS_KIND_L)
        {
            lateral = true;
            // Bending alone gives M_b,Rd = chiStar*W_pl,y*ry*f_y/gamma_M1. The interaction factors
            // stay 0, which is how ResultsStatus tells this case apart.
            mbRd = chiStar * sec.wply * ry * fy / g1;
            uB = std::fabs(my) / mbRd;
        }
    }
    else
    {
        // The N terms and the buckling checks belong to compression only: a
        // tie with bending about z is checked for bending alone.
        flexural = compressed;
        if (sec.kind >= CS_KIND_I && sec.kind <= CS_KIND_RV)
        {
            lateral = true;
            const double myRk = sec.wply * ry * fy, mzRk = sec.wplz * rz * fy;
            const double cmy = m_input->GetCmy(situation), cmz = m_input->GetCmz(situation);
            const double cmLT = m_input->GetCmLT(situation);
            const double nAbs = compressed ? std::fabs(n) : 0.0;
            // ny and nz are the axial utilisations of the two buckling checks. A tie gives 0,
            // which leaves kyy and kzz at their Cm.
            const double ny = g1 * nAbs / (chiY * nRk), nz = g1 * nAbs / (chiZ * nRk);
            if (cls <= 2)
            {
                // Classes 1 and 2: cmy=0.9, lbY=0.8 and ny=0.3 give kyy = 0.9*min(1.18, 1.24) =
                // 1.062.
                kyy = cmy * std::min(1 + (lbY - 0.2) * ny, 1 + 0.8 * ny);
                kzz = sec.kind == CS_KIND_I ? cmz * std::min(1 + (2 * lbZ - 0.6) * nz, 1 + 1.4 * nz)
                                            : cmz * std::min(1 + (lbZ - 0.2) * nz, 1 + 0.8 * nz);
                kyz = 0.6 * kzz;
                kzy = 0.6 * kyy;
            }
            else
            {
                // Classes 3 and 4: cmy=0.9, lbY=0.8 and ny=0.3 give kyy = 0.9*min(1.144, 1.18) =
                // 1.03.
                kyy = cmy * std::min(1 + 0.6 * lbY * ny, 1 + 0.6 * ny);
                kzz = cmz * std::min(1 + 0.6 * lbZ * nz, 1 + 0.6 * nz);
                kyz = kzz;
                kzy = 0.8 * kyy;
            }
            const bool torsionallySoft = (sec.kind == CS_KIND_I && !m_input->IsLTTorsionallyRestrained()) ||
                                         (sec.kind >= CS_KIND_U && sec.kind <= CS_KIND_L);
            if (torsionallySoft)
            {
                const double d = cmLT - 0.25;
                if (cls <= 2)
                    kzy = lbZ < 0.4 ? std::min(0.6 + lbZ, 1 - 0.1 * lbZ * nz / d)
                                    : std::max(1 - 0.1 * lbZ * nz / d, 1 - 0.1 * nz / d);
                else
                    kzy = std::max(1 - 0.05 * lbZ * nz / d, 1 - 0.05 * nz / d);
            }
            nY = nAbs * g1 / (chiY * nRk);
            myY = kyy * std::fabs(my) * g1 / (chiStar * myRk);
            mzY = mzRk > kTol ? kyz * std::fabs(mz) * g1 / mzRk : 0.0;
            nZ = nAbs * g1 / (chiZ * nRk);
            myZ = kzy * std::fabs(my) * g1 / (chiStar * myRk);
            mzZ = mzRk > kTol ? kzz * std::fabs(mz) * g1 / mzRk : 0.0;
            // The larger of the two interaction sums governs: 0.4+0.5+0.1 = 1.0 against
            // 0.6+0.3+0.06 = 0.96 gives 1.0.
            uB = std::max(nY + myY + mzY, nZ + myZ + mzZ);
        }
    }

    // These figures are written for every sample that reaches here, governing or not, so after the
    // loop they hold the last such sample's. ResultsStatus tests them only where lambda1 is above
    // 0.
    v.lambdaY = lbY, v.lambdaZ = lbZ, v.phiY = phiY, v.phiZ = phiZ, v.chiY = chiY, v.chiZ = chiZ;
    v.lambdaT = lbT, v.phiT = phiT, v.chiT = chiT, v.lambdaLT = lbLT, v.phiLT = phiLT, v.chiLT = chiLT;
    v.chiLTMod = chiLTMod;
    v.radiusY = iy, v.radiusZ = iz, v.torsionC = c2 > 0 ? std::sqrt(c2) : 0.0, v.lambda1 = lambda1;

    if (flexural)
    {
        // Flexural governing is decided on the y check alone; nbzRd and nbTRd come from the same
        // sample's factors.
        const double nbyRd = chiY * nRk / g1, nbzRd = chiZ * nRk / g1, nbTRd = chiT * nRk / g1;
        if (UtilisationGoverns(std::fabs(n) / nbyRd, m_result->GetBucklingYUtilisation()))
        {
            v.bucklingNEd = n, v.bucklingMyEd = my, v.bucklingMzEd = mz, v.bucklingVEd = vz;
            v.nbyRd = nbyRd, v.nbzRd = nbzRd;
            v.bucklingRecord = smp.record;
            v.bucklingSituation = situation;
        }
        if (UtilisationGoverns(std::fabs(n) / nbTRd, m_result->GetTorsionalUtilisation()))
        {
            v.torsionalNEd = n, v.torsionalMyEd = my, v.torsionalMzEd = mz, v.torsionalVEd = vz;
            v.nbTRd = nbTRd;
            v.torsionalRecord = smp.record;
            v.torsionalSituation = situation;
        }
    }
    // uB is the bending-alone utilisation or the larger interaction sum, whichever case ran.
    if (lateral && UtilisationGoverns(uB, m_result->GetLTUtilisation()))
    {
        v.ltNEd = n, v.ltMyEd = my, v.ltMzEd = mz, v.ltVEd = vz;
        v.mbRd = mbRd;
        v.ltRecord = smp.record;
        v.ltUtilisation = uB;
        v.kyy = kyy, v.kzz = kzz, v.kyz = kyz, v.kzy = kzy;
        v.ltSituation = situation;
        v.nTermY = nY, v.nTermZ = nZ, v.myTermY = myY, v.mzTermY = mzY, v.myTermZ = myZ, v.mzTermZ = mzZ;
    }
}

// ---- input checks --------------------------------------------------------------

CCalcEC3::CCalcEC3(const IQEC3MProp* input, CEC3MR1* result) : m_input(input), m_result(result)
{
    // Every design starts from an empty result. Refusals set a status on it, and the late checks
    // call Reset again before setting theirs.
    m_result->Reset();
}

bool CCalcEC3::CheckInputValues()
{
    const IQEC3MProp& in = *m_input;
    // Written as "not above" so that a value that is no number is refused too.
    bool ok = in.GetAlphaY() >= 0 && in.GetAlphaZ() >= 0 && in.GetAlphaLT() >= 0 && in.GetBucklingCoeffY() > 0 &&
              in.GetBucklingCoeffZ() > 0 && in.GetBucklingCoeffLT() > 0 && in.GetAuxFactorY() >= 0 &&
              in.GetAuxFactorZ() >= 0 && in.GetAreaRatio() > 0;
    // An infinite value passes those tests; neither it nor a value that is no
    // number may reach a formula.
    for (double v : {in.GetAlphaY(), in.GetAlphaZ(), in.GetAlphaLT(), in.GetBucklingCoeffY(), in.GetBucklingCoeffZ(),
                     in.GetBucklingCoeffLT(), in.GetAuxFactorY(), in.GetAuxFactorZ(), in.GetAreaRatio(),
                     in.GetTransverseMoment(), in.GetPsiZ(), in.GetMsZ(), in.GetLoadPoint(), in.GetCamber(),
                     in.GetRefLengthRatio(), in.GetDeflectionLimit()})
        ok = ok && std::isfinite(v);
    if (!ok)
        m_result->SetStatus(kEC3InputInvalid);
    return ok;
}

bool CCalcEC3::CheckLengths(IQMember& member)
{
    // The buckling lengths are the member's length times the coefficients;
    // the reference length of the serviceability check, its length times
    // the ratio, is printed in every protocol, checked or not.
    const IQEC3MProp& in = *m_input;
    const double length = member.GetLength();
    bool ok = length > 0 && std::isfinite(length);
    // AllFinite also catches an overflowing product, such as a finite coefficient times a length
    // near the largest double.
    ok &= AllFinite({in.GetBucklingLengthY(length), in.GetBucklingLengthZ(length), in.GetBucklingLengthLT(length),
                     length * in.GetRefLengthRatio()});
    if (!ok)
        m_result->SetStatus(kEC3InputInvalid);
    return ok;
}

bool CCalcEC3::CheckMomentCoefficients()
{
    const IQEC3MProp& in = *m_input;
    // The C_mz range test is waived only where the transverse moment is zero within kAngleTol.
    const bool noMz = std::fabs(in.GetTransverseMoment()) <= kAngleTol;
    for (int s : kSituations)
    {
        // C_mz enters the interaction factors also without M_z: it must be a
        // finite number even where its range is not asked for.
        const bool finite = std::isfinite(in.GetC1(s)) && std::isfinite(in.GetC2(s)) && std::isfinite(in.GetC3(s)) &&
                            std::isfinite(in.GetCmy(s)) && std::isfinite(in.GetCmz(s)) &&
                            std::isfinite(in.GetCmLT(s)) && std::isfinite(in.GetMcr(s));
        // Each of the four situations needs C1, C2 and C3 at least 0, C_my and C_mLT at least 0.4,
        // and |psi| at most 1. The first failing situation ends the loop with the status set.
        const bool ok = finite && in.GetC1(s) >= 0 && in.GetC2(s) >= 0 && in.GetC3(s) >= 0 && in.GetCmy(s) >= 0.4 &&
                        (in.GetCmz(s) >= 0.4 || noMz) && in.GetCmLT(s) >= 0.4 && std::fabs(in.GetPsi(s)) <= 1;
        if (!ok)
        {
            m_result->SetStatus(kEC3MomentCoeffInvalid);
            return false;
        }
    }
    return true;
}

bool CCalcEC3::CheckGammaM()
{
    if (m_input->GetGammaM() > 0 && std::isfinite(m_input->GetGammaM()))
        return true;
    m_result->SetStatus(kEC3GammaMInvalid);
    return false;
}

bool CCalcEC3::CheckUnequalAngle(const IQCrossSection& cs)
{
    // Angles pass only with equal legs, h equal to b by DblEqual; every other kind passes.
    if (cs.GetKind() != CS_KIND_L || DblEqual(cs.GetHRaw(), cs.GetBRaw()))
        return true;
    m_result->SetStatus(kEC3UnequalAngle);
    return false;
}

bool CCalcEC3::CheckSectionValues(const IQCrossSection& cs)
{
    // Every value the design reads must be a finite number (a value the
    // section does not give reads 0). Each is read once; the tests are
    // joined with & as they have no order to keep.
    const int kind = cs.GetKind();
    const double a = cs.GetARaw(), iy = cs.GetIyRaw(), wy1 = cs.GetWy1Raw(), wy2 = cs.GetWy2Raw(),
                 wz1 = cs.GetWz1Raw(), wz2 = cs.GetWz2Raw(), iz = cs.GetIzRaw(), it = cs.GetITRaw(),
                 iw = cs.GetIwRaw(), wply = cs.GetWplYRaw(), wplz = cs.GetWplZRaw(), h = cs.GetHRaw(),
                 b = cs.GetBRaw(), tw = cs.GetTwRaw(), tf = cs.GetTfRaw(), hred = cs.GetHRedRaw(), r = cs.GetRRaw(),
                 ys = cs.GetYsRaw(), iEta = cs.GetIEtaRaw(), iZeta = cs.GetIZetaRaw();
    bool ok = ZeroIfFinite(a, iy, wy1, wy2, wz1, wz2, iz, it, iw, wply, wplz, h, b, tw, tf, hred, r, ys, iEta,
                           iZeta) == 0.0;
    // Every kind divides by the area and the elastic moduli (an angle is
    // designed for N only and needs no modulus about z).
    ok &= (a > 0) & (iy > 0) & (wy1 > 0) & (wy2 > 0) & ((kind == CS_KIND_L) | ((wz1 > 0) & (wz2 > 0)));
    // A radius, where given, may be 0 but not negative.
    ok &= !cs.HasR() | (r >= 0);
    // A value the kind needs: given and above 0.
    auto given = [](bool has, double value) { return has & (value > 0); };
    switch (kind)
    {
    case CS_KIND_I:
    case CS_KIND_U:
        ok &= given(cs.HasAvz(), cs.GetAvzRaw()) & given(cs.HasIT(), it) & given(cs.HasHRed(), hred) &
              given(cs.HasH(), h) & given(cs.HasB(), b) & given(cs.HasTw(), tw) & given(cs.HasTf(), tf) &
              given(cs.HasWplY(), wply) & given(cs.HasWplZ(), wplz) & given(cs.HasIz(), iz) &
              given(cs.HasIw(), iw) & ((kind == CS_KIND_I) | given(cs.HasYs(), ys));
        break;
    case CS_KIND_T:
    case CS_KIND_TW:
        // T kinds may leave I_w out; where it is given, it must not be negative.
        ok &= given(cs.HasIT(), it) & given(cs.HasH(), h) & given(cs.HasB(), b) & given(cs.HasTw(), tw) &
              given(cs.HasTf(), tf) & given(cs.HasWplY(), wply) & given(cs.HasWplZ(), wplz) &
              given(cs.HasIz(), iz) & given(cs.HasYs(), ys) & (!cs.HasIw() | (iw >= 0));
        break;
    case CS_KIND_L:
        // Angles need the principal radii iEta and iZeta; I_z is optional, but positive where
        // given.
        ok &= given(cs.HasH(), h) & given(cs.HasB(), b) & given(cs.HasTw(), tw) & given(cs.HasYs(), ys) &
              given(cs.HasZs(), cs.GetZsRaw()) & given(cs.HasIT(), it) & given(cs.HasIEta(), iEta) &
              given(cs.HasIZeta(), iZeta) & (!cs.HasIz() | (iz > 0));
        break;
    case CS_KIND_KH:
        ok &= given(cs.HasH(), h) & given(cs.HasB(), b) & given(cs.HasTw(), tw) & given(cs.HasIT(), it) &
              given(cs.HasWplY(), wply) & given(cs.HasWplZ(), wplz) & given(cs.HasIz(), iz);
        break;
    case CS_KIND_KV:
        // CS_KIND_KV needs I_w present, and 0 is allowed.
        ok &= given(cs.HasH(), h) & given(cs.HasB(), b) & given(cs.HasIT(), it) & given(cs.HasWplY(), wply) &
              given(cs.HasWplZ(), wplz) & given(cs.HasIz(), iz) & cs.HasIw() & (iw >= 0);
        break;
    case CS_KIND_RH:
        ok &= given(cs.HasH(), h) & given(cs.HasB(), b) & given(cs.HasTw(), tw) & given(cs.HasTf(), tf) &
              given(cs.HasIT(), it) & given(cs.HasIz(), iz) & given(cs.HasWplY(), wply) & given(cs.HasWplZ(), wplz);
        break;
    // Mcr and the torsional check divide by I_z.
    case CS_KIND_RV:
        ok &= given(cs.HasH(), h) & given(cs.HasB(), b) & given(cs.HasIT(), it) & given(cs.HasWplY(), wply) &
              given(cs.HasWplZ(), wplz) & given(cs.HasIz(), iz);
        break;
    // Any other kind is refused, so the designs only see the kinds listed here.
    default: ok = false; break;
    }
    if (!ok)
        m_result->SetStatus(kEC3SectionValuesMissing);
    return ok;
}

bool CCalcEC3::CheckYieldStrength(IQMember& member)
{
    const IQMaterial* mat = member.GetMaterial();
    // A missing material, a yield strength not given, not positive or not finite refuses the
    // design.
    if (mat && mat->HasFy() && mat->GetFy() > 0 && std::isfinite(mat->GetFy()))
        return true;
    m_result->SetStatus(kEC3NoYieldStrength);
    return false;
}

bool CCalcEC3::CheckMaterial(IQMember& member, double maxN)
{
    // E enters the slendernesses, G the critical moment of the input; f_u the
    // net-section resistance, which only a member in tension needs (a
    // strength that is not given reads 0).
    const IQMaterial& mat = *member.GetMaterial();
    const double e = mat.GetE(), g = mat.GetG(), fu = mat.GetFu();
    bool ok = e > 0 && std::isfinite(e) && g > 0 && std::isfinite(g) && std::isfinite(fu);
    // maxN above the tolerance means some sample is in tension, and only then must f_u be
    // positive.
    if (maxN > kTol)
        ok = ok && fu > 0;
    if (!ok)
        m_result->SetStatus(kEC3MaterialInvalid);
    return ok;
}

bool CCalcEC3::CheckForces(bool finite)
{
    if (!finite)
        m_result->SetStatus(kEC3ForcesInvalid);
    return finite;
}

bool CCalcEC3::CheckServiceabilityForces(IQMember& member)
{
    // A chosen group whose deflections could not be formed leaves its check
    // unmade: the design stops rather than pass without it.
    if (IQSystem* system = member.GetSystem())
        for (int g : {system->GetSLSCharacteristicSPG(), system->GetSLSFrequentSPG(),
                      system->GetSLSQuasiPermanentSPG()})
            if (!CheckForces(!ChosenGroupFailed(*system, g)))
                return false;
    // Kept for Serviceability, which runs from Finish; a group without an envelope leaves a null
    // entry.
    m_slsEnvelopes = ServiceabilityEnvelopes(member);
    for (const IQSPMemberR1* env : m_slsEnvelopes)
        if (env && !CheckForces(AllFinite({env->GetMaxW(), env->GetMinW()})))
            return false;
    return true;
}

std::array<const IQSPMemberR1*, 3> CCalcEC3::ServiceabilityEnvelopes(IQMember& member)
{
    // The member's envelopes of the characteristic, frequent and
    // quasi-permanent serviceability groups; null where a group is not
    // chosen or has no valid results.
    std::array<const IQSPMemberR1*, 3> envelopes{};
    IQSystem* system = member.GetSystem();
    if (!system)
        return envelopes;
    const int groups[3] = {system->GetSLSCharacteristicSPG(), system->GetSLSFrequentSPG(),
                           system->GetSLSQuasiPermanentSPG()};
    for (int c = 0; c < 3; ++c)
        envelopes[static_cast<std::size_t>(c)] = ChosenGroupEnvelope(*system, groups[c], member.GetIndex());
    return envelopes;
}

bool CCalcEC3::CheckSameSections(IQMember& member)
{
    // Sections count as the same by ID; after this only the start section is read.
    if (member.GetStartCrossSection()->GetID() == member.GetEndCrossSection()->GetID())
        return true;
    m_result->SetStatus(kEC3SectionsDiffer);
    return false;
}

// Where the kind's test finds the section thick, f_y and f_u are each lowered by 20000.0. The
// result may reach 0 or below, which CheckDesignStrengths refuses next. gamma_M0 and gamma_M1 both
// take the input's factor.
void CCalcEC3::TakeMaterial(IQMember& member, const IQCrossSection& cs)
{
    const IQMaterial& mat = *member.GetMaterial();
    bool thick;
    switch (cs.GetKind())
    {
    case CS_KIND_KV:
    case CS_KIND_RV: thick = cs.GetBRaw() > 0.04 || cs.GetHRaw() > 0.04; break;
    case CS_KIND_T: thick = false; break;
    default: thick = cs.GetTfRaw() > 0.04 || cs.GetTwRaw() > 0.04; break;
    }
    SEC3Values& v = m_result->Values();
    v.fy = mat.GetFy() - (thick ? 20000.0 : 0.0);
    v.fu = mat.GetFu() - (thick ? 20000.0 : 0.0);
    v.gammaM0 = v.gammaM1 = m_input->GetGammaM();
    v.gammaM2 = 1.25;
    v.fyd = v.fy / v.gammaM0;
    // tau_Rd = f_yd/sqrt(3); f_yd=235000 gives 135677.
    v.tauRd = v.fyd / std::sqrt(3.0);
}

bool CCalcEC3::CheckDesignStrengths(const Section& sec, double maxN)
{
    // The reduction for thick elements can leave f_y at or below 0 (and
    // epsilon no number); E and f_y give lambda_1 of every slenderness; a
    // partial factor near either end of the range of numbers makes
    // f_y/gamma_M infinite or too small for any resistance to count as one
    // (see Resists).
    const SEC3Values& v = m_result->Values();
    int status = kEC3Designed;
    // Statuses in order of precedence: the yield strength and epsilon first, then f_u (only with
    // tension) and lambda1, then the partial factor. The first failing test names the refusal.
    if (!Resists(v.fy) || !AllPositiveFinite({m_result->GetEpsilon()}))
        status = kEC3NoYieldStrength;
    else if ((maxN > kTol && !Resists(v.fu)) || !Resists(kPi * std::sqrt(sec.e / v.fy)))
        status = kEC3MaterialInvalid;
    else if (!Resists(v.fyd) || !AllPositiveFinite({v.tauRd}))
        status = kEC3GammaMInvalid;
    if (status == kEC3Designed)
        return true;
    // Reset comes before SetStatus, so the values TakeMaterial wrote are cleared while the status
    // stays.
    m_result->Reset();
    m_result->SetStatus(status);
    return false;
}

bool CCalcEC3::CheckSectionResistances(const Section& sec)
{
    // Section values at either end of the range of numbers give resistances
    // of none or infinity; those the checks divide by are worked out here
    // once, as every sample uses them (the characteristic ones of the
    // stability checks without gamma-M). An angle carries N alone.
    const SEC3Values& v = m_result->Values();
    const double fy = v.fy, fyd = v.fyd;
    // The area resistance must count as one, and the characteristic A*f_y used by the stability
    // checks must stay finite.
    bool ok = Resists(sec.a * fyd) & AllFinite({sec.a * fy});
    // The radii of gyration every slenderness divides by (for angles the
    // principal ones).
    if (sec.kind == CS_KIND_L)
        ok &= Resists(sec.iEta) & Resists(sec.iZeta);
    else
        ok &= Resists(std::sqrt(sec.iy / sec.a)) & Resists(std::sqrt(sec.iz / sec.a)) &
              Resists(std::min(sec.wy1, sec.wy2) * fyd) & Resists(std::min(sec.wz1, sec.wz2) * fyd) &
              Resists(sec.wply * fyd) & Resists(sec.wplz * fyd) & Resists(sec.av * fyd / std::sqrt(3.0)) &
              (ZeroIfFinite(std::max(sec.wy1, sec.wy2) * fy, std::max(sec.wz1, sec.wz2) * fy, sec.wply * fy,
                            sec.wplz * fy, 0.5 * sec.hred * sec.tw * fyd) == 0.0);
    if (ok)
        return true;
    m_result->Reset();
    m_result->SetStatus(kEC3SectionValuesMissing);
    return false;
}

bool CCalcEC3::CheckCriticalMomentsPositive(const Section& sec)
{
    // Mcr enters every lateral-torsional slenderness (angles carry no
    // bending).
    for (std::size_t i = 0; i < m_mcr.size(); ++i)
        m_mcr[i] = m_input->GetMcr(kSituations[i]);
    // Angles pass whatever Mcr is; every other kind needs all four situations positive.
    // CheckCriticalMoments reads m_mcr afterwards, so this must run first.
    if (sec.kind == CS_KIND_L || ((m_mcr[0] > 0) & (m_mcr[1] > 0) & (m_mcr[2] > 0) & (m_mcr[3] > 0)))
        return true;
    m_result->SetStatus(kEC3MomentCoeffInvalid);
    return false;
}

bool CCalcEC3::CheckCriticalMoments(const Section& sec)
{
    // The square of the lateral-torsional slenderness, W_pl,y f_y / Mcr,
    // must stay a number for each situation (angles carry no bending).
    if (sec.kind == CS_KIND_L)
        return true;
    // wf/Mcr is the square of lambda_LT where ry is 1. A tiny positive Mcr can still send it to
    // infinity, and this test catches that.
    const double wf = sec.wply * m_result->Values().fy;
    if (ZeroIfFinite(wf / m_mcr[0], wf / m_mcr[1], wf / m_mcr[2], wf / m_mcr[3]) == 0.0)
        return true;
    m_result->Reset();
    m_result->SetStatus(kEC3MomentCoeffInvalid);
    return false;
}

int CCalcEC3::ResultsStatus(IQMember& member, const Section& sec) const
{
    // One pass over what the design holds, without a branch per value:
    // finiteness as sums of each value times 0 (see ZeroIfFinite), the
    // resistances as comparisons joined with &.
    const CEC3MR1& r = *m_result;
    const SEC3Values& v = r.Values();
    const double eps = r.GetEpsilon();

    // What the section, the material and the design input give, whatever
    // the forces: strengths, resistances, slendernesses, reduction factors.
    double zero = ZeroIfFinite(v.fy, v.fu, v.gammaM0, v.gammaM1, v.gammaM2, v.ncRd, v.vplRd, v.shearArea * 1e4,
                               v.nplRd, v.nuRd, v.mcRd, v.mvVplRd, v.nmNplRd, v.nmLimitN, v.nmAw, v.nmAf,
                               v.nmVplRd, v.lambdaY, v.lambdaZ, v.phiY, v.phiZ, v.lambdaT, v.phiT, v.lambdaLT,
                               v.phiLT, v.chiLTMod, v.torsionC, v.nbyRd, v.nbzRd, v.nbTRd, v.mbRd, v.slsLimit);
    // f_yd, tau_Rd and epsilon must be positive and finite in every design.
    bool ok = AllPositiveFinite({v.fyd, v.tauRd, eps});
    // What a utilisation is divided by, for each check made: a resistance
    // read as none (not above the tolerance) would make the check's
    // utilisation 0, one that overflowed would make it 0 as well.
    auto held = [](const SEC3ForceRecord& made, bool resists) { return !made.HasSample() | resists; };
    // held is true where a check never got a sample, so a check not made needs no resistance. The
    // lateral-torsional term applies only where kyy is 0, the bending-alone case of Stability,
    // whose divisor is M_b,Rd.
    ok &= held(v.tensionRecord, Resists(v.nplRd) & Resists(v.nuRd)) & held(v.ncRecord, Resists(v.ncRd)) &
          held(v.vRecord, Resists(v.vplRd)) & held(v.mRecord, Resists(v.mcRd)) &
          held(v.mvRecord, Resists(v.mvVplRd)) & held(v.bucklingRecord, Resists(v.nbyRd) & Resists(v.nbzRd)) &
          held(v.torsionalRecord, Resists(v.nbTRd)) &
          (!(v.ltRecord.HasSample() & (v.kyy == 0.0)) | AllPositiveFinite({v.mbRd}));
    // The reduction factors and what they come from, where the stability
    // checks ran; the protocol prints the slendernesses L_cr / i as well.
    if (v.lambda1 > 0.0)
    {
        // lambda1 above 0 marks that Stability wrote its figures, so members without a compressed
        // sample skip these tests.
        const double length = member.GetLength();
        ok &= AllPositiveFinite({v.lambda1, v.radiusY, v.radiusZ, v.chiY, v.chiZ, v.chiT, v.chiLT});
        zero += ZeroIfFinite(m_input->GetBucklingLengthY(length) / v.radiusY,
                             m_input->GetBucklingLengthZ(length) / v.radiusZ);
    }
    // The serviceability check prints its figures as L/... of the
    // reference length. A deflection of more than 2^-23 m over it is finite
    // for any reference length with a finite ratio to the tolerance.
    if (r.IsSlsChecked())
    {
        const double reference = sec.length * m_input->GetRefLengthRatio();
        ok &= Resists(v.slsLimit);
        zero += ZeroIfFinite(reference, reference / v.slsLimit, reference / kTol);
    }
    // m_slsLimitUsable is false where Serviceability found no usable limit while a group asked for
    // the check.
    if (!ok || zero != 0.0 || !m_slsLimitUsable)
        return kEC3InputInvalid;

    // With those in range, what is out of it comes from the forces: what
    // shear reduces, the utilisations and interaction terms, the
    // classification of every record and its limits as multiples of
    // epsilon, as the protocol prints them. The design forces themselves
    // (those of the checks and of their records) are the member's at a
    // sample, each a finite number before the samples were designed (the
    // forces, the transverse moment), and no stress of a sample designed
    // left the range of numbers (m_stressesFinite).
    const SEC3ForceRecord& cls = v.classRecord;
    zero = ZeroIfFinite(v.mvRd, v.rho, v.reducedFy, v.mvUtilisation, v.nmMplyRd, v.nmMplzRd, v.nmMNyRd, v.nmMNzRd,
                        v.nmN, v.nmAlpha, v.nmBeta, v.nmRho, v.nmUtilisation, v.ltUtilisation, v.kyy, v.kzz, v.kyz,
                        v.kzy, v.nTermY, v.nTermZ, v.myTermY, v.mzTermY, v.myTermZ, v.mzTermZ,
                        v.nTermY + v.myTermY + v.mzTermY, v.nTermZ + v.myTermZ + v.mzTermZ, v.slsUtilisation,
                        v.slsDeflection) +
           ZeroIfFinite(r.GetNcUtilisation(), r.GetVUtilisation(), r.GetNetTensionUtilisation(),
                        r.GetTensionUtilisation(), r.GetMUtilisation(), r.GetBucklingYUtilisation(),
                        r.GetBucklingZUtilisation(), r.GetTorsionalUtilisation()) +
           cls.ClassificationZeroIfFinite() + v.ncRecord.ClassificationZeroIfFinite() +
           v.vRecord.ClassificationZeroIfFinite() + v.tensionRecord.ClassificationZeroIfFinite() +
           v.mRecord.ClassificationZeroIfFinite() + v.mvRecord.ClassificationZeroIfFinite() +
           v.nmRecord.ClassificationZeroIfFinite() + v.bucklingRecord.ClassificationZeroIfFinite() +
           v.torsionalRecord.ClassificationZeroIfFinite() + v.ltRecord.ClassificationZeroIfFinite() +
           ZeroIfFinite(cls.GetDenA() / eps, cls.GetDenA() / eps / eps, cls.GetDenB() / eps);
    // A moment resistance used up by shear is 0 and fails its check.
    ok = m_stressesFinite & (zero == 0.0) &
         held(v.mvRecord, Resists(v.mvRd) | ((v.mvRd == 0.0) & (v.mvUtilisation > 1.0)));
    return ok ? kEC3Designed : kEC3ForcesInvalid;
}

// Serviceability must run first, since ResultsStatus tests its figures and m_slsLimitUsable.
void CCalcEC3::Finish(IQMember& member, const Section& sec)
{
    Serviceability(member);
    const int status = ResultsStatus(member, sec);
    // Finite input whose consequences left the range of numbers: nothing of
    // this design may be shown, least of all a verdict.
    if (status != kEC3Designed)
        m_result->Reset();
    // The status is set after any Reset, so a refused design keeps its reason.
    m_result->SetStatus(status);
}

// ---- the designs -----------------------------------------------------------------

void CCalcEC3::DesignSample(IQMember& member, const Section& sec, double x, double n, double vz, double my,
                            int situation, int sample, bool stability, bool group)
{
    // Builds a Sample from one set of forces. x, situation and sample identify it in the record,
    // which every governing check keeps.
    Sample smp;
    smp.x = x;
    smp.n = n;
    smp.vz = vz;
    smp.my = my;
    smp.mz = m_input->GetTransverseMoment();
    smp.situation = situation;
    // Angles are designed for N alone: both moments and the shear are dropped before the rotation.
    if (sec.kind == CS_KIND_L)
        smp.my = smp.mz = smp.vz = 0.0;
    // A quarter turn swaps the moments, and the signs then follow the angle. At pi/2, my=5 and
    // mz=2 become my=-2 and mz=5; at pi both change sign; at 3pi/2 they become my=2 and mz=-5.
    if (sec.quarterTurn)
        std::swap(smp.my, smp.mz);
    if (AngleIs(sec.angle, kPi / 2))
        smp.my = -smp.my;
    else if (AngleIs(sec.angle, kPi))
        smp.my = -smp.my, smp.mz = -smp.mz;
    else if (AngleIs(sec.angle, 3 * kPi / 2))
        smp.mz = -smp.mz;
    // The record keeps the turned forces, so the protocol shows them in the section's axes.
    smp.record.Init(x, smp.n, smp.my, smp.mz, smp.vz, situation, sample);
    Classify(sec, smp);
    if (!m_stressesFinite)
        return;

    IQDesignMProp* design = member.GetDesignMProp();
    // A member with its own design property overrides the input: its GetOption1 decides exact
    // classification and its GetMode the minimum class, clamped to 1..3 either way.
    const bool exact = design ? design->GetOption1() : m_input->IsSectionClassExact();
    const int minClass = std::clamp(design ? design->GetMode() : m_input->GetMinSectionClass(), 1, 3);
    // Outside exact mode a class 4 sample is not designed. It is added to m_result's class-4
    // samples with its forces, and no check sees it.
    if (smp.record.GetClass() == 4 && !exact)
    {
        SEC3Class4Sample skipped;
        skipped.x = x;
        skipped.my = smp.my;
        skipped.mz = smp.mz;
        skipped.vz = smp.vz;
        skipped.n = smp.n;
        skipped.situation = situation;
        skipped.sample = sample;
        m_result->AddClass4Sample(skipped);
        return;
    }
    SEC3ForceRecord& classRecord = m_result->Values().classRecord;
    const SEC3ForceRecord& rec = smp.record;
    // classRecord keeps, per part, the highest class over all designed samples, with ties going to
    // the larger ratio. It uses the classes as computed, before the minimum class is applied.
    if (rec.GetClassA() > classRecord.GetClassA() ||
        (rec.GetClassA() == classRecord.GetClassA() && rec.GetRatioA() > classRecord.GetRatioA()))
        classRecord.CopyPartA(rec, situation, sample);
    if (rec.GetClassB() > classRecord.GetClassB() ||
        (rec.GetClassB() == classRecord.GetClassB() && rec.GetRatioB() > classRecord.GetRatioB()))
        classRecord.CopyPartB(rec, situation, sample);

    // In exact mode both parts are set to the minimum class; otherwise the minimum class only
    // raises them. With minClass 2, computed classes 1 and 3 become 2 and 3.
    if (exact)
    {
        smp.record.SetClassA(minClass);
        smp.record.SetClassB(minClass);
    }
    else
    {
        smp.record.SetClassA(std::max(rec.GetClassA(), minClass));
        smp.record.SetClassB(std::max(rec.GetClassB(), minClass));
    }
    smp.cls = smp.record.GetClass();

    Resistance(sec, smp);
    // Group states that are extremes of V stop after the section checks.
    if (!stability)
        return;
    // A group sample runs Stability once, with its own state as the situation. A member sample
    // runs it for all four situations with the same forces.
    if (group)
        Stability(sec, smp, situation);
    else
        for (int s : kSituations)
            Stability(sec, smp, s);
}

void CCalcEC3::Serviceability(IQMember& member)
{
    // wLim = L*ratio/limit, so 6*1/300 = 0.02. A zero or non-finite result fails Resists.
    const double wLim = member.GetLength() * m_input->GetRefLengthRatio() / m_input->GetDeflectionLimit();
    const std::array<const IQSPMemberR1*, 3>& envelopes = m_slsEnvelopes;
    // Without a usable limit the check cannot be made: where a
    // serviceability group asks for it, the design is refused rather than
    // the check left out.
    if (!Resists(wLim))
    {
        // m_slsLimitUsable turns false where any group has an envelope.
        for (const IQSPMemberR1* env : envelopes)
            m_slsLimitUsable = m_slsLimitUsable && !env;
        return;
    }
    const double w0 = m_input->GetCamber();
    SEC3Values& v = m_result->Values();
    for (int c = 0; c < 3; ++c)
    {
        const IQSPMemberR1* env = envelopes[static_cast<std::size_t>(c)];
        if (!env)
            continue;
        // Deflections are measured from the camber w0, and the larger magnitude of the two
        // extremes governs. Max 0.012 and min -0.005 with w0=0 give d=0.012 and u=0.6.
        const double dMax = env->GetMaxW() - w0, dMin = env->GetMinW() - w0;
        const bool maxGoverns = std::fabs(dMax) > std::fabs(dMin);
        const double d = maxGoverns ? dMax : dMin, u = std::fabs(d) / wLim;
        // slsCombination 0 means no combination yet, so the first envelope always takes the place,
        // and later ones need a larger utilisation. The stored combination is 1 to 3 in the order
        // of the envelopes.
        if (v.slsCombination == 0 || u > v.slsUtilisation)
        {
            v.slsUtilisation = u;
            v.slsDeflection = d;
            v.slsLimit = wLim;
            // slsExtremeKind is 7 where the maximum governs and 10 where the minimum does.
            v.slsExtremeKind = maxGoverns ? 7 : 10;
            v.slsCombination = c + 1;
        }
    }
}

// Design from the member's sample forces: each check in the chain sets its own status and ends the
// design on failure. Every sample is then designed with situation 0, and its stability is checked
// for all four situations.
CCalcEC3::CCalcEC3(IQMember* member, const IQMemberR1* forces, const IQEC3MProp* input, CEC3MR1* result)
    : CCalcEC3(input, result)
{
    if (!member->GetActive())
    {
        m_result->SetStatus(kEC3Inactive);
        return;
    }
    const IQCrossSection& cs = *member->GetStartCrossSection();
    // Forces that are no numbers come first: the completion of the input
    // derives the moment coefficients and Mcr from them.
    if (!CheckForces(MemberResultFinite(*forces)) || !CheckServiceabilityForces(*member) ||
        !CheckInputValues() || !CheckLengths(*member) || !CheckMomentCoefficients())
        return;
    // Forces within 1e-10 everywhere and no transverse moment leave nothing to design, and the
    // member is reported unloaded.
    auto small = [](double x) { return std::fabs(x) <= 1e-10; };
    if (small(forces->GetMaxN()) && small(forces->GetMinN()) && small(forces->GetMaxQ()) &&
        small(forces->GetMinQ()) && small(forces->GetMaxM()) && small(forces->GetMinM()) &&
        std::fabs(m_input->GetTransverseMoment()) < kTol)
    {
        m_result->SetStatus(kEC3Unloaded);
        return;
    }
    if (!CheckGammaM() || !CheckUnequalAngle(cs) || !CheckSectionValues(cs) || !CheckYieldStrength(*member) ||
        !CheckMaterial(*member, forces->GetMaxN()) || !CheckSameSections(*member))
        return;
    // Section is built only after CheckSectionValues and CheckSameSections have passed.
    const Section sec(*member);
    if (!CheckCriticalMomentsPositive(sec))
        return;
    // TakeMaterial must come before CheckDesignStrengths and the sample loop, which read f_y and
    // the partial factors from m_result.
    TakeMaterial(*member, cs);
    if (!CheckDesignStrengths(sec, forces->GetMaxN()) || !CheckSectionResistances(sec) ||
        !CheckCriticalMoments(sec))
        return;
    int index = 0;
    // index numbers the samples from 0 in list order; GetNextSample advances pos, and the loop
    // ends when pos is null.
    for (POSITION pos = forces->GetHeadPosition(); pos; ++index)
    {
        const IQSampleR1* s = forces->GetNextSample(pos);
        DesignSample(*member, sec, s->GetX(), s->GetN(), s->GetQ(), s->GetM(), 0, index, true, false);
    }
    Finish(*member, sec);
}

// Design from a load-group envelope: the same chain of checks, with CheckMomentCoefficients after
// the unloaded test, followed by the six extreme states of every envelope sample.
CCalcEC3Group::CCalcEC3Group(IQMember* member, const IQSPMemberR1* envelope, const IQEC3MProp* input,
                             CEC3MR1* result)
    : CCalcEC3(input, result)
{
    if (!member->GetActive())
    {
        m_result->SetStatus(kEC3Inactive);
        return;
    }
    const IQCrossSection& cs = *member->GetStartCrossSection();
    if (!CheckForces(MemberResultFinite(*envelope)) || !CheckServiceabilityForces(*member) ||
        !CheckInputValues() || !CheckLengths(*member))
        return;
    auto small = [](double x) { return std::fabs(x) <= 1e-10; };
    if (small(envelope->GetMaxN()) && small(envelope->GetMinN()) && small(envelope->GetMaxQ()) &&
        small(envelope->GetMinQ()) && small(envelope->GetMaxM()) && small(envelope->GetMinM()) &&
        std::fabs(m_input->GetTransverseMoment()) < kTol)
    {
        m_result->SetStatus(kEC3Unloaded);
        return;
    }
    if (!CheckMomentCoefficients() || !CheckGammaM() || !CheckSameSections(*member) || !CheckUnequalAngle(cs) ||
        !CheckSectionValues(cs) || !CheckYieldStrength(*member) || !CheckMaterial(*member, envelope->GetMaxN()))
        return;
    const Section sec(*member);
    if (!CheckCriticalMomentsPositive(sec))
        return;
    TakeMaterial(*member, cs);
    if (!CheckDesignStrengths(sec, envelope->GetMaxN()) || !CheckSectionResistances(sec) ||
        !CheckCriticalMoments(sec))
        return;
    int index = 0;
    for (POSITION pos = envelope->GetHeadPosition(); pos; ++index)
    {
        const IQSPSampleR1* s = envelope->GetNextSample(pos);
        for (int state = 0; state < 6; ++state)
        {
            double n, v, m;
            StateForces(*s, state, n, v, m);
            // Only states 0, 2, 3 and 5 (max N, max M, min N, min M) run stability, matching
            // kSituations; the shear extremes get the section checks alone.
            const bool stability = state == 0 || state == 2 || state == 3 || state == 5;
            DesignSample(*member, sec, s->GetX(), n, v, m, state, index, stability, true);
        }
    }
    Finish(*member, sec);
}
