/*
 * Completes a member's Eurocode 3 design input before the design, and supplies the coefficient
 * formulas it uses. Both update methods run the same order: the member's general design data
 * first, since its load point enters Mcr; then either full moment coefficients from a rebuilt
 * moment diagram, or only Mcr from the C1–C3 already stored; then the imperfection factors and
 * gamma-M from the standard. MomentCoefficients sorts a diagram into linear or span-loaded by how
 * far its quarter-point moments stray from the line between the end moments. It then picks C1–C3
 * from EndMomentC1C3 or SpanLoadC1C2C3, derives Cmy, and passes C1, C2 and the load point to
 * CriticalMomentMcr. Sections turned by a quarter turn exchange their y and z values.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/CalcSPGroupTool.h"
#include "design/common/RtfText.h"
#include "design/ec3/EC3Utility.h"
#include "model/CrossSection.h"
#include "model/EC3MProp.h"
#include "model/IQDesignMProp.h"
#include "model/IQMaterial.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "numerics/Compare.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/LoadCaseR1.h"
#include "results/MemberR1.h"
#include "results/SPGroupR1.h"

namespace
{
constexpr double kTol = 1.1920928955078125e-7; // 2^-23
// Absolute tolerance on angles, used by AngleIs alongside DblEqual.
constexpr double kAngleTol = 2.220446049250313e-16;
constexpr double kPi = std::numbers::pi;
// The four load situations that get coefficients: a load-case update fills all four from one
// diagram, a group update fills each from its own combination.
constexpr int kSituations[] = {0, 2, 3, 5};

// True when either the absolute tolerance or DblEqual accepts the two angles as equal.
bool AngleIs(double angle, double value)
{
    return std::fabs(angle - value) <= kAngleTol || DblEqual(angle, value);
}

// True for a section angle of pi/2 or 3pi/2. Callers then swap alpha y with alpha z and Cmy with
// Cmz, and MomentCoefficients takes C1–C3 from the transverse moment.
bool QuarterTurn(const IQCrossSection& cs)
{
    return AngleIs(cs.GetAngle(), kPi / 2) || AngleIs(cs.GetAngle(), 3 * kPi / 2);
}

// The moment of the first sample (last false) or the last sample; 0 when no sample is returned.
double EndMoment(const IQMemberR1& r, bool last)
{
    POSITION pos = last ? r.GetTailPosition() : r.GetHeadPosition();
    const IQSampleR1* s = r.GetSampleAt(pos);
    return s ? s->GetM() : 0.0;
}

// The sign of the end-moment table: 0 for the doubly symmetric kinds.
double MonoSymmetrySign(int kind, double moment)
{
    // Unlisted kinds such as L or T take the moment's sign, and 0 counts as negative: a moment of
    // 0 gives -1.
    switch (kind)
    {
    case CS_KIND_I:
    case CS_KIND_U:
    case CS_KIND_KH:
    case CS_KIND_KV:
    case CS_KIND_RH:
    case CS_KIND_RV: return 0.0;
    default: return moment > 0 ? 1.0 : -1.0;
    }
}

// The values every completion takes from the member's general design data.
void CompleteFromMember(CEC3MProp& in, IQMember& member)
{
    // Without general design data, only the two auxiliary factors below are set and every other
    // value stays as it was.
    IQDesignMProp* d = member.GetDesignMProp();
    if (d)
    {
        in.SetMinSectionClass(d->GetMode());
        in.SetSectionClassExact(d->GetOption1());
        in.SetLTTorsionallyRestrained(d->GetOption2());
    }
    // The auxiliary factors are reset to 1 on every completion, with or without design data.
    in.SetAuxFactorY(1.0);
    in.SetAuxFactorZ(1.0);
    if (!d)
        return;
    if (in.IsBucklingFromMember())
    {
        in.SetBucklingCoeffZ(d->GetBucklingCoeffZ());
        in.SetBucklingCoeffY(d->GetBucklingCoeffY());
        in.SetBucklingCoeffLT(d->GetBucklingCoeffLT());
    }
    if (in.IsSlsFromMember())
    {
        in.SetRefLengthRatio(d->GetSlsRefLengthRatio());
        in.SetDeflectionLimit(d->GetDeflectionLimit1());
    }
    // The load point enters Mcr, so it is taken before Mcr is worked out.
    if (in.IsLoadPointFromMember())
        in.SetLoadPoint(d->GetLoadPoint());
    // CompleteFromStandard runs later and writes 1.0 only when this flag is off, so the member's
    // gamma-M wins.
    if (in.IsGammaMFromMember())
        in.SetGammaM(d->GetGammaM());
}

void CompleteFromStandard(CEC3MProp& in, IQMember& member)
{
    // Hot-finished when the profile class contains "warm"; rolled when the section has an R value
    // above 0.
    if (in.IsCurveByStandard())
    {
        // The member must have a start section here.
        const CCrossSection& cs = *member.GetStartCrossSection();
        const bool hot = cs.GetProfileClass().Find("warm") >= 0;
        const bool rolled = cs.HasR() && cs.GetRRaw() > 0.0;
        in.SetHotFinished(hot);
        in.SetRolled(rolled);
        double ay = CEC3Utility::CurveAlphaY(cs, hot, rolled), az = CEC3Utility::CurveAlphaZ(cs, hot, rolled);
        // Only alpha y and alpha z trade places for a quarter-turned section; alpha LT keeps its
        // value.
        if (QuarterTurn(cs))
            std::swap(ay, az);
        in.SetAlphaY(ay);
        in.SetAlphaZ(az);
        in.SetAlphaLT(CEC3Utility::CurveAlphaLT(cs, rolled));
    }
    if (in.IsGammaMFromStandard() && !in.IsGammaMFromMember())
        in.SetGammaM(1.0);
}

// Called only when coefficients are automatic, so a Cmz typed by hand (which clears the switch) is
// never overwritten.
double CmzOf(const CEC3MProp& in)
{
    return CEC3Utility::MomentShapeCm(in.GetTransverseMoment(), in.GetPsiZ(), in.GetMsZ(), in.IsMzDistributedLoad(),
                                      in.IsMzConcentratedLoad());
}

// The coefficients of the given situations from one moment diagram.
void WriteCoefficients(CEC3MProp& in, const IQMember& member, const IQMemberR1& r,
                       std::initializer_list<int> situations, double cmz)
{
    // The Mcr inside c already uses the load point that CompleteFromMember set.
    const SEC3MomentCoefficients c = CEC3Utility::MomentCoefficients(member, r, in);
    // The stored psi is this rounded ratio, not the unrounded one MomentCoefficients uses
    // internally.
    const double psi = CEC3Utility::EndMomentRatio(r);
    double cmy = c.cmy;
    // For a quarter-turned section the diagram's Cmy becomes Cmz and the transverse Cmz becomes
    // Cmy; CmLT follows the Cmy that results.
    if (QuarterTurn(*member.GetStartCrossSection()))
        std::swap(cmy, cmz);
    for (int s : situations)
    {
        in.SetPsi(s, psi);
        in.SetMcr(s, c.mcr);
        in.SetC1(s, c.c1);
        in.SetC2(s, c.c2);
        in.SetC3(s, c.c3);
        in.SetCmy(s, cmy);
        in.SetCmLT(s, cmy);
        in.SetCmz(s, cmz);
    }
}

// Typed C1–C3 are kept, but Mcr is recomputed from them for each situation with the current load
// point and buckling coefficient.
void WriteMcrOnly(CEC3MProp& in, const IQMember& member)
{
    for (int s : kSituations)
        in.SetMcr(s, CEC3Utility::CriticalMomentMcr(member, in, in.GetC1(s), in.GetC2(s), in.GetC3(s)));
}
} // namespace

void CEC3Utility::UpdateMPropFromLoadCase(CEC3MProp& input, IQSystem& system, const IQLoadCaseR1& results,
                                          int member)
{
    IQMember* m = system.GetMember(member);
    // A missing or inactive member leaves the input wholly untouched, the member data included.
    if (!m || !m->GetActive())
        return;
    CompleteFromMember(input, *m);
    if (input.IsMomentCoeffAuto())
    {
        // The member's results are rebuilt with the load case's member loads into `regular`, which
        // gives MomentCoefficients its samples.
        CMemberR1 regular;
        CCalcSPGroupTool tool;
        tool.CalcMemberR1(&system, results.GetMemberR1(member),
                          const_cast<CMemberLoads*>(results.GetMemberLoads(member)), member, &regular);
        // One diagram serves all four situations of a load case.
        WriteCoefficients(input, *m, regular, {0, 2, 3, 5}, CmzOf(input));
    }
    else
        WriteMcrOnly(input, *m);
    CompleteFromStandard(input, *m);
}

void CEC3Utility::UpdateMPropFromGroup(CEC3MProp& input, IQSystem& system, const IQSPGroupR1& results,
                                       int member)
{
    IQMember* m = system.GetMember(member);
    if (!m || !m->GetActive())
        return;
    CompleteFromMember(input, *m);
    if (input.IsMomentCoeffAuto())
    {
        // A null envelope rewrites no situation.
        IQSPMemberR1* envelope = results.GetSPMemberR1(member);
        const double cmz = CmzOf(input);
        // Each situation rebuilds the combination behind its own extreme sample.
        for (int s : kSituations)
        {
            CMemberR1 regular;
            CCalcSPGroupTool tool;
            // A combination that can no longer be rebuilt leaves the
            // situation's coefficients as they were.
            if (envelope && tool.CalcMemberR1Combination(&system, envelope, member,
                                                         envelope->GetExtremeSampleIndex(s), s, &regular))
                WriteCoefficients(input, *m, regular, {s}, cmz);
        }
    }
    else
        WriteMcrOnly(input, *m);
    CompleteFromStandard(input, *m);
}

// Example: ma = 40, mb = -80 gives 40 / -80 = -0.5. When one end is 0, the larger end is the
// divisor, so there is no division by zero.
double CEC3Utility::EndMomentRatio(const IQMemberR1& results)
{
    const double ma = EndMoment(results, false), mb = EndMoment(results, true);
    if (std::fabs(ma) < kTol && std::fabs(mb) < kTol)
        return 0.0;
    return Round3(std::fabs(ma) < std::fabs(mb) ? ma / mb : mb / ma);
}

void CEC3Utility::EndMomentC1C3(double psi, double c, double& c1, double& c3)
{
    // Only c at or above kTol counts as monosymmetric. A negative sign therefore takes the doubly
    // symmetric rows, except the last row, which uses -c directly.
    const bool mono = c >= kTol;
    struct SPoint
    {
        double psi, c1, c3;
    };
    const SPoint table[] = {
        {1.0, 1.000, 1.000},
        {0.75, 1.141, 1.000},
        {0.5, 1.320, 1.000},
        {0.25, 1.551, 1.000},
        {0.0, 1.847, 1.000},
        {-0.25, 2.207, mono ? 0.850 : 1.000},
        {-0.5, 2.591, mono ? 1.3 - 1.2 * c : 1.000},
        {-0.75, 2.852, mono ? 0.55 - c : 1.000},
        {-1.0, 2.733, -c},
    };
    // psi is clamped to [-1, 1] and interpolated linearly between neighbouring rows. Example: psi
    // = 0.6 lies between 0.75 and 0.5, so t = 0.15 / 0.25 = 0.6 and c1 = 1.141 + 0.179 * 0.6 =
    // 1.2484.
    const double p = std::clamp(psi, -1.0, 1.0);
    for (int i = 0; i < 8; ++i)
    {
        const SPoint& a = table[i];
        const SPoint& b = table[i + 1];
        if (p <= a.psi && p >= b.psi)
        {
            const double t = (a.psi - p) / (a.psi - b.psi);
            c1 = a.c1 + (b.c1 - a.c1) * t;
            c3 = a.c3 + (b.c3 - a.c3) * t;
            return;
        }
    }
    // Reached only when no interval matched, as for a NaN psi, which clamp leaves as NaN and which
    // fails every comparison.
    c1 = table[8].c1;
    c3 = table[8].c3;
}

void CEC3Utility::SpanLoadC1C2C3(int code, double& c1, double& c2, double& c3)
{
    // Codes 3, 4 and any other code fall to the last branch, a concentrated load at mid-span.
    if (code == 1 || code == 2)
        c1 = 1.132, c2 = 0.459, c3 = 0.525;
    else if (code == 5)
        c1 = 1.04, c2 = 0.431, c3 = 0.562;
    else
        c1 = 1.363, c2 = 0.553, c3 = 0.411;
}

double CEC3Utility::CriticalMomentMcr(const IQMember& member, const IQEC3MProp& input, double c1, double c2,
                                      double /*c3*/)
{
    const CCrossSection& cs = *member.GetStartCrossSection();
    const IQMaterial& mat = *member.GetMaterial();
    const double e = mat.GetE(), g = mat.GetG();
    const double iz = cs.GetIzRaw();
    const double it = cs.HasIT() ? cs.GetITRaw() : 0.0, iw = cs.HasIw() ? cs.GetIwRaw() : 0.0;
    const double h = cs.HasH() ? cs.GetHRaw() : 0.0;
    // kl is the lateral-torsional buckling length: its coefficient times the member length.
    const double kl = input.GetBucklingCoeffLT() * member.GetLength();
    // Without a bending stiffness about z or a length there is no critical
    // moment; the design refuses an Mcr of 0.
    if (!(iz > 0) || !(kl > 0) || !(e > 0))
        return 0.0;
    // zg is the load point factor times the section height; a section without a height gives zg =
    // 0.
    const double zg = input.GetLoadPoint() * h;
    const double pi2 = kPi * kPi;
    // Mcr = C1 pi^2 E Iz / kl^2 * (sqrt(kl^2 G It / (pi^2 E Iz) + Iw / Iz + (C2 zg)^2) + C2 zg). A
    // missing It or Iw counts as 0.
    const double root = std::sqrt(kl * kl * g * it / (pi2 * e * iz) + iw / iz + (c2 * zg) * (c2 * zg));
    return c1 * pi2 * e * iz / (kl * kl) * (root + c2 * zg);
}

SEC3MomentCoefficients CEC3Utility::MomentCoefficients(const IQMember& member, const IQMemberR1& r,
                                                       const IQEC3MProp& input)
{
    SEC3MomentCoefficients out;
    const CCrossSection& cs = *member.GetStartCrossSection();
    const double ma = EndMoment(r, false), mb = EndMoment(r, true);
    const double mMax = r.GetMaxM(), mMin = r.GetMinM();
    const double c = MonoSymmetrySign(cs.GetKind(), ma);
    // With all four moments about zero there is no diagram: C1–C3 stay 1 and Cmy stays 0.6.
    if (std::fabs(ma) < kTol && std::fabs(mb) < kTol && std::fabs(mMax) < kTol && std::fabs(mMin) < kTol)
        out.cmy = 0.6;
    else
    {
        const double psi = std::fabs(ma) < kTol && std::fabs(mb) < kTol ? 0.0
                           : std::fabs(ma) < std::fabs(mb)               ? ma / mb
                                                                         : mb / ma;
        const double length = member.GetLength();
        // mq[1..3] hold the moments at L/4, L/2 and 3L/4, and index 0 is unused. Of several
        // samples at one point, the larger magnitude is kept; a point without a sample stays 0.
        double mq[4] = {0, 0, 0, 0};
        bool found[4] = {false, false, false, false};
        for (POSITION pos = r.GetHeadPosition(); pos;)
        {
            const IQSampleR1* s = r.GetNextSample(pos);
            for (int i = 1; i <= 3; ++i)
            {
                const double xi = i * length / 4;
                if (DblEqual(s->GetX(), xi) || std::fabs(s->GetX() - xi) <= 1e-10)
                    if (!found[i] || std::fabs(s->GetM()) > std::fabs(mq[i]))
                        mq[i] = s->GetM(), found[i] = true;
            }
        }
        // dev is the largest departure of a quarter-point moment from the line between the end
        // moments. Example: ma = 10, mb = 30, a mid moment of 21 against the line's 20 gives dev 1
        // and m 30, so dev/m = 0.033 counts as linear.
        double m = std::max(std::fabs(ma), std::fabs(mb)), dev = 0.0;
        for (int i = 1; i <= 3; ++i)
        {
            m = std::max(m, std::fabs(mq[i]));
            dev = std::max(dev, std::fabs(mq[i] - (ma + i * (mb - ma) / 4)));
        }
        if (dev / m < 0.1)
        {
            EndMomentC1C3(psi, c, out.c1, out.c3);
            out.c2 = 1.0;
            // |psi| as the end-moment table has it: at least the published
            // 0.6 + 0.4 psi, so on the safe side for psi < 0.
            out.cmy = std::max(0.6 + 0.4 * std::fabs(psi), 0.4);
        }
        else
        {
            const double m1 = mq[1], m2 = mq[2], m3 = mq[3];
            int code;
            // Code 5 when the three quarter moments are about equal. Code 3 or 4 when the outer
            // ones are about half of |M at mid|. Otherwise the load is distributed (1 or 2). The
            // lower code of each pair is for psi below kTol.
            if (std::fabs(m1 - m2) / dev < 0.1 && std::fabs(m3 - m2) / dev < 0.1)
                code = 5;
            else if (std::fabs(m1 - std::fabs(m2) / 2) / dev < 0.1 && std::fabs(m3 - std::fabs(m2) / 2) / dev < 0.1)
                code = psi < kTol ? 3 : 4;
            else
                code = psi < kTol ? 1 : 2;
            SpanLoadC1C2C3(code, out.c1, out.c2, out.c3);
            const bool distributed = code == 1 || code == 2;
            // mh is the end moment of larger magnitude (mb on a tie); ms is the mid-span moment.
            const double mh = std::fabs(ma) > std::fabs(mb) ? ma : mb, ms = m2;
            double cmy;
            if (std::fabs(mh) > std::fabs(ms) && std::fabs(mh) > kTol)
            {
                // Example: mh = 100, ms = -50, psi = -0.5, distributed: as = -0.5, so cmy =
                // max(0.1 * 1.5 + 0.4, 0.4) = 0.55.
                const double as = ms / mh;
                if (as >= -kTol)
                    cmy = std::max(0.2 + 0.8 * as, 0.4);
                else if (psi < -kTol)
                    cmy = distributed ? std::max(0.1 * (1 - psi) - 0.8 * as, 0.4) : std::max(-0.2 * psi - 0.8 * as, 0.4);
                else
                    cmy = distributed ? std::max(0.1 - 0.8 * as, 0.4) : std::max(-0.8 * as, 0.4);
            }
            else
            {
                // ah is 0 when the mid-span moment is about zero.
                const double ah = std::fabs(ms) > kTol ? mh / ms : 0.0;
                if (ah < -kTol && psi < -kTol)
                    cmy = distributed ? 0.95 + 0.05 * ah * (1 + 2 * psi) : 0.90 + 0.10 * ah * (1 + 2 * psi);
                else
                    cmy = distributed ? 0.95 + 0.05 * ah : 0.90 + 0.10 * ah;
            }
            out.cmy = Round3(cmy);
        }
    }
    // A quarter-turned section takes C1–C3 from the transverse moment: 1 each when that moment is
    // about zero, the end-moment table with psi z when there is no span moment, and otherwise code
    // 1 or code 3. Cmy still comes from the y diagram.
    if (QuarterTurn(cs))
    {
        const double mz = input.GetTransverseMoment();
        out.c1 = out.c2 = out.c3 = 1.0;
        if (std::fabs(mz) >= kTol)
        {
            if (std::fabs(input.GetMsZ()) < kTol)
                EndMomentC1C3(input.GetPsiZ(), MonoSymmetrySign(cs.GetKind(), mz), out.c1, out.c3);
            else
                SpanLoadC1C2C3(input.IsMzConcentratedLoad() ? 3 : 1, out.c1, out.c2, out.c3);
        }
    }
    // The values are rounded before Mcr, so Mcr and the stored C1–C3 agree.
    out.c1 = Round3(out.c1);
    out.c2 = Round3(out.c2);
    out.c3 = Round3(out.c3);
    out.mcr = CriticalMomentMcr(member, input, out.c1, out.c2, out.c3);
    return out;
}

double CEC3Utility::MomentShapeCm(double mh, double psi, double ms, bool distributed, bool concentrated)
{
    // An end moment of about zero gives 0.6. Without span load, psi about 0 gives 1.0, and psi =
    // -0.5 gives max(0.6 - 0.2, 0.4) = 0.4.
    if (std::fabs(mh) < kTol)
        return 0.6;
    const bool anyLoad = distributed || concentrated;
    const bool useAlphaS = anyLoad && std::fabs(mh) > std::fabs(ms);
    const bool useAlphaH = anyLoad && !useAlphaS;
    if (!anyLoad)
        return std::fabs(psi) < kTol ? 1.0 : std::max(0.6 + 0.4 * psi, 0.4);
    if (useAlphaS)
    {
        const double as = ms / mh;
        if (as >= 0)
            return std::max(0.2 + 0.8 * as, 0.4);
        if (psi >= 0)
            return distributed ? std::max(0.1 - 0.8 * as, 0.4) : std::max(-0.8 * as, 0.4);
        return distributed ? std::max(0.1 * (1 - psi) - 0.8 * as, 0.4) : std::max(-0.2 * psi - 0.8 * as, 0.4);
    }
    (void)useAlphaH;
    // Reached only when |ms| >= |mh| >= kTol, so ms is nonzero here.
    const double ah = mh / ms;
    if (ah >= 0 || psi >= 0)
        return distributed ? 0.95 + 0.05 * ah : 0.90 + 0.10 * ah;
    return distributed ? 0.95 + 0.05 * ah * (1 + 2 * psi) : 0.90 + 0.10 * ah * (1 + 2 * psi);
}

namespace
{
// Imperfection factors of buckling curves a, b, c and d, by their names.
constexpr double kCurveA = 0.21, kCurveB = 0.34, kCurveC = 0.49, kCurveD = 0.76;
}

double CEC3Utility::CurveAlphaY(const IQCrossSection& cs, bool hotFinished, bool rolled)
{
    const double h = cs.GetHRaw(), b = cs.GetBRaw(), tf = cs.GetTfRaw();
    switch (cs.GetKind())
    {
    case CS_KIND_I:
        if (!rolled)
            return tf <= 0.04 ? kCurveB : kCurveC;
        if (h / b > 1.2)
            return tf <= 0.04 ? kCurveA : tf <= 0.1 ? kCurveB : kCurveD;
        return tf <= 0.1 ? kCurveB : kCurveD;
    case CS_KIND_L: return kCurveB;
    case CS_KIND_KH:
    case CS_KIND_RH: return hotFinished ? kCurveA : kCurveC;
    case CS_KIND_U:
    case CS_KIND_T:
    case CS_KIND_TW:
    case CS_KIND_KV:
    case CS_KIND_RV: return kCurveC;
    default: return -1000.0;
    }
}

double CEC3Utility::CurveAlphaZ(const IQCrossSection& cs, bool hotFinished, bool rolled)
{
    const double h = cs.GetHRaw(), b = cs.GetBRaw(), tf = cs.GetTfRaw();
    switch (cs.GetKind())
    {
    case CS_KIND_I:
        if (!rolled)
            return tf <= 0.04 ? kCurveC : kCurveD;
        if (h / b > 1.2)
            return tf <= 0.04 ? kCurveB : tf <= 0.1 ? kCurveC : kCurveD;
        return tf <= 0.1 ? kCurveC : kCurveD;
    case CS_KIND_L: return kCurveB;
    case CS_KIND_KH:
    case CS_KIND_RH: return hotFinished ? kCurveA : kCurveC;
    case CS_KIND_U:
    case CS_KIND_T:
    case CS_KIND_TW:
    case CS_KIND_KV:
    case CS_KIND_RV: return kCurveC;
    default: return -1000.0;
    }
}

double CEC3Utility::CurveAlphaLT(const IQCrossSection& cs, bool rolled)
{
    const double h = cs.GetHRaw(), b = cs.GetBRaw();
    switch (cs.GetKind())
    {
    case CS_KIND_I:
        if (rolled)
            return h / b <= 2 ? kCurveB : kCurveC;
        return h / b <= 2 ? kCurveC : kCurveD;
    case CS_KIND_L: return kCurveB;
    default: return kCurveD;
    }
}
