// Plastic capacities and width-to-thickness checks of a member's start
// section for the ultimate-load calculation by plastic hinges. Internal
// forces in kN and kNm, lengths in m, fy in kN/m²; stresses of the
// slenderness checks in kN/cm² (kN/m² / 10000), entering the DIN 18800-1
// plate formulas in N/mm².

#include "model/Member.h"

#include "model/CrossSection.h"
#include "model/Geometry.h"
#include "model/Material.h"
#include "numerics/Compare.h"

#include <algorithm>
#include <cmath>

namespace
{
// The shear force is capped at this share of V_d, which keeps V_d² - V² positive in Coefficients.
// kShearCapTol is the lower share used by the tolerant shear test, and kNoLimit is the value
// meaning that no slenderness limit applies.
constexpr double kShearCap = 0.89999;
constexpr double kShearCapTol = 0.89909001;
constexpr double kNoLimit = 1e6;

// The start section and material as the capacities read them.
struct Section
{
    bool supported = false; // kind I or RH with section and material present
    int kind = -1;
    bool strong = true;   // bending about the strong axis (angle 0 or pi)
    bool quarter = false; // angle pi/2 or 3 pi/2
    double A = 0, Aw = 0, hf = 0, B = 0, r = 0, tw = 0, tf = 0, h = 0, d = 0, W = 0, I = 0, fy = 0, gamma = 1;
    double Vpl = 0, Vd = 0;
};

Section ReadSection(const CMember& member, double gamma)
{
    Section c;
    const CCrossSection* cs = member.GetStartCrossSection();
    const CMaterial* mat = member.GetMaterial();
    if (!cs || !mat)
        return c;
    c.kind = cs->GetKind();
    const double angle = cs->GetAngle();
    const double pi = Pi();
    // Angles are compared with DblEqual, so an angle that is neither a multiple of pi nor a
    // quarter turn off it leaves both strong and quarter false.
    c.strong = DblEqual(angle, 0.0) || DblEqual(angle, pi);
    c.quarter = DblEqual(angle, pi / 2.0) || DblEqual(angle, 3.0 * pi / 2.0);
    c.supported = c.kind == CS_KIND_I || c.kind == CS_KIND_RH;
    c.A = cs->GetA();
    c.Aw = cs->GetWebArea();
    c.hf = cs->GetFlangeDistance();
    c.B = cs->GetB();
    c.r = cs->GetR();
    c.tw = cs->GetTw();
    c.tf = cs->GetTf();
    c.h = cs->GetH();
    c.d = c.kind == CS_KIND_I ? cs->GetHRed() : (c.kind == CS_KIND_RH ? c.h - 2.0 * c.tf : 0.0);
    c.W = cs->GetWy2();
    c.I = cs->GetIy() * member.GetIyReduction();
    c.fy = mat->GetFy();
    c.gamma = gamma;
    const double root3 = std::sqrt(3.0);
    if (c.kind == CS_KIND_RH || (c.kind == CS_KIND_I && c.strong))
        c.Vpl = c.Aw * c.fy / root3;
    else if (c.kind == CS_KIND_I)
        c.Vpl = 2.0 * c.B * c.tf * c.fy / root3;
    c.Vd = c.Vpl / gamma;
    return c;
}

// Kinds 1, 3 and 4 are evaluated as if no shear acted.
bool IgnoresShear(int kind)
{
    return kind == 1 || kind == 3 || kind == 4;
}

// The shear force capped at 0.89999 V_d and the reductions it causes.
struct Shear
{
    double V = 0; // capped, signed
    double s = 1; // sqrt(|1 - (V/V_d)²|)
    double Av = 0;
    double w = 0; // web share s Aw / A_V
};

// A V_d of 0 or not finite keeps s = 1 and A_V = A. Example: A 50, Aw 20, V_d 100, V 50 give q
// 0.5, s 0.866, A_V = 50 - 0.134 x 20 = 47.32 and w = 17.32 / 47.32 = 0.366. A V of 95 is first
// capped to 89.999, which gives s = 0.436.
Shear ShearState(const Section& c, double V)
{
    Shear sh;
    if (c.Vd > 0.0 && std::isfinite(c.Vd))
    {
        sh.V = std::fabs(V) >= kShearCap * c.Vd ? std::copysign(kShearCap * c.Vd, V) : V;
        const double q = sh.V / c.Vd;
        sh.s = std::sqrt(std::fabs(1.0 - q * q));
    }
    sh.Av = c.A - (1.0 - sh.s) * c.Aw;
    sh.w = sh.Av > 0.0 ? sh.s * c.Aw / sh.Av : 0.0;
    return sh;
}

// Plastic normal force and moment of the shear-reduced section about the
// axis of bending, with the web share that carries normal force first.
struct Plastic
{
    double Npl = 0, Mpl = 0, w = 0;
};

// Weak axis of an I section: the web (A' share w') lies on the neutral axis.
Plastic WeakI(const Section& c, const Shear& sh)
{
    // Here s reduces the flange area 2 B tf, which carries the weak-axis shear in ReadSection, and
    // the lever of Mpl is the flange width B.
    Plastic p;
    const double ap = 2.0 * c.B * c.tf * sh.s + c.Aw;
    p.Npl = ap * c.fy / c.gamma;
    p.w = ap > 0.0 ? sh.s * c.Aw / ap : 0.0;
    p.Mpl = (1.0 - p.w) / 4.0 * c.B * p.Npl;
    return p;
}

Plastic PlasticOf(const Section& c, const Shear& sh)
{
    if (c.kind == CS_KIND_I && !c.strong)
        return WeakI(c, sh);
    // The strong-axis lever is hf, otherwise B - tw. Example: w 0.4, hf 0.3 m and Npl 1000 kN give
    // Mpl = 0.4 x 0.3 x 1000 = 120 kNm.
    Plastic p;
    p.Npl = sh.Av * c.fy / c.gamma;
    p.w = sh.w;
    const double lever = c.strong ? c.hf : c.B - c.tw;
    p.Mpl = (2.0 - sh.w) / 4.0 * lever * p.Npl;
    return p;
}

// Nonlinear interaction of the section with a web share: quadratic while
// the normal force stays in the web, linear beyond.
double NonlinearUtilisation(double m, double n, double w)
{
    // m and n are ratios to Mpl and Npl. Example with w 0.4 and m 0.5: n 0.2 gives 0.5 + 0.04 /
    // 0.64 = 0.5625, and n 0.6 lies beyond the web and gives 0.5 x 0.8 + 0.6 = 1.0.
    if (std::fabs(n) <= w)
        return m + n * n / (1.0 - (1.0 - w) * (1.0 - w));
    return m * (1.0 - w / 2.0) + std::fabs(n);
}

// Limit moment on the ray |N/M| = k of the nonlinear interaction.
double NonlinearRayMoment(double k, const Plastic& p, bool rangeTest)
{
    // With N = 0 the ray is the moment axis. Otherwise l solves l² + (t / Mpl) l - t = 0, the
    // quadratic branch set to 1 with M = l and N = k l. When rangeTest finds N outside [0, w] of
    // Npl, the linear branch l (1 - w/2) / Mpl + k l / Npl = 1 is solved instead.
    if (k == 0.0)
        return p.Mpl;
    const double t = 1.0 / (k * k / (p.Npl * p.Npl * (1.0 - (1.0 - p.w) * (1.0 - p.w))));
    const double q = t / (2.0 * p.Mpl);
    const double l = std::sqrt(q * q + t) - q;
    if (!rangeTest)
        return l;
    const double nl = k * l / p.Npl;
    if (nl >= 0.0 && nl <= p.w)
        return l;
    return 1.0 / (k / p.Npl + (1.0 - p.w / 2.0) / p.Mpl);
}

// Weak-axis I section: m + ((|n| - w')/(1 - w'))² = 1 beyond the web share.
// Solved on the ray with magnitudes, so that both sign combinations of M
// and N meet the same surface.
double WeakIRayMoment(double M, double N, const Plastic& p, bool rangeTest)
{
    const double m = std::fabs(M), n = std::fabs(N);
    // Substituting n l / m for N on the ray gives s l² + a l + c0 = 0, and the larger root is
    // taken. A state with no normal force, or with X not positive, returns Mpl.
    const double X = (1.0 - p.w) * (1.0 - p.w) * p.Npl * p.Npl * m * m;
    if (n == 0.0 || X <= 0.0)
        return p.Mpl;
    const double s = n * n / X;
    const double a = 1.0 / p.Mpl - 2.0 * n * p.w * p.Npl * m / X;
    const double c0 = p.w * p.w * m * m * p.Npl * p.Npl / X - 1.0;
    const double l = (std::sqrt(std::fabs(a * a - 4.0 * s * c0)) - a) / (2.0 * s);
    if (!rangeTest)
        return l;
    // A limit point still inside the web share means the moment alone reaches Mpl there, so Mpl is
    // returned.
    const double nl = n / m * l / p.Npl;
    return nl >= 0.0 && nl <= p.w ? p.Mpl : l;
}

double DesignMoment(const Section& c)
{
    // Has the same form as PlasticOf, with w = Aw / A and no shear reduction.
    const double nd = c.fy * c.A / c.gamma;
    return (2.0 - c.Aw / c.A) / 4.0 * c.hf * nd;
}

bool AtMost(double a, double b)
{
    return DblLessEqual(a, b);
}

double EdgeStressN(const Section& c, double N)
{
    return N / c.A / 10000.0;
}

double EdgeStressM(const Section& c, double M)
{
    return M / c.W / 10000.0;
}

// sqrt(240/(fy in N/mm²)) for the plastic constants.
double SteelFactor(const Section& c)
{
    // Example: fy 235000 kN/m² is 235 N/mm² and gives sqrt(240 / 235) = 1.0106.
    return std::sqrt(240.0 / (c.fy / 1000.0));
}

// Governing compressive stress in N/mm², at least fy/1000.
double GoverningStress(const Section& c, double s1, double s2)
{
    const double lower = std::min(s1, s2);
    // A negative edge stress is compression and its magnitude governs; when neither is negative,
    // the larger magnitude is used. Example: -30 and 5 kN/cm² give 300 N/mm², while -12 and 5 give
    // 120, raised to 235 for fy 235000.
    const double comp = lower < 0.0 ? -lower : std::max(std::fabs(s1), std::fabs(s2));
    return std::max(comp * 10.0, c.fy / 1000.0);
}

double Psi(double s1, double s2)
{
    // The ratio of the smaller to the larger stress by magnitude lies within [-1, 1]; -12 and 5
    // give -0.417. Two zero stresses give NaN, which the callers either screen out first or reject
    // by their range test.
    const double big = std::fabs(s1) >= std::fabs(s2) ? s1 : s2;
    const double small = std::fabs(s1) >= std::fabs(s2) ? s2 : s1;
    return small / big;
}

double FlangeLimitOutstand(const Section& c, double s1, double s2)
{
    if (std::fabs(s1) < 1e-10 && std::fabs(s2) < 1e-10)
        return kNoLimit;
    const double sigma = GoverningStress(c, s1, s2);
    // Example: sigma 235 and gamma 1.1 give 12.9 x sqrt(240 / 258.5) = 12.43.
    return 12.9 * std::sqrt(240.0 / (sigma * c.gamma));
}

double WebLimitElastic(const Section& c, double s1, double s2)
{
    if (std::fabs(s1) < 1e-10 && std::fabs(s2) < 1e-10)
        return kNoLimit;
    const double sigma = GoverningStress(c, s1, s2);
    const double psi = Psi(s1, s2);
    const double base = 27.1 * std::sqrt(240.0 / (sigma * c.gamma));
    // At psi 1 the factor on base is sqrt(8.2 / 2.05) x 0.697 = 1.394; at psi -1 it is sqrt(23.88)
    // = 4.887.
    if (psi >= 0.0)
        return std::sqrt(8.2 / (psi + 1.05)) * (1.0 - 0.278 * psi - 0.025 * psi * psi) * base;
    return std::sqrt(7.81 - 6.29 * psi + 9.78 * psi * psi) * base;
}

double OutstandLimitElastic(const Section& c, double tip, double root)
{
    const double psi = Psi(tip, root);
    // A NaN ratio also fails this test, so the outstand gets -1000, which no slenderness
    // satisfies.
    if (!(psi >= -1.0 && psi <= 1.0))
        return -1000.0;
    double k = 0.0;
    // The coefficient k depends on whether the tip stress lies below the root stress.
    if (tip < root)
        k = psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
    else
        k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    const double sigma = GoverningStress(c, tip, root);
    return std::sqrt(k) * 19.7 * std::sqrt(240.0 / (sigma * c.gamma));
}

// The compressed share alpha of the web (or of the walls of an RH section
// bent about its weak axis). `tensionOnly` is set when the plate lies
// entirely in tension, where no limit applies.
double WebAlpha(const Section& c, double M, double N, double V, bool& tensionOnly)
{
    tensionOnly = false;
    const Shear sh = ShearState(c, V);
    const bool walls = c.kind == CS_KIND_RH && !c.strong;
    const double hf = walls ? c.B - c.tw : c.hf;
    const double tf = walls ? c.tw : c.tf;
    const double d = walls ? c.B - 2.0 * c.tw : c.d;
    // n is |N| over the shear-reduced plastic normal force. Once it passes the web share w, the
    // plate is either fully compressed (alpha 1) or fully in tension.
    const double n = std::fabs(N) / (sh.Av * c.fy / c.gamma);
    if (n > sh.w)
    {
        if (DblLess(N, 0.0))
            return 1.0;
        tensionOnly = true;
        return 0.0;
    }
    // Otherwise y is a share of hf, mirrored to 1 - y for a tensile N with moment. The last line
    // turns y hf, shifted by the flange offsets, into a share of d.
    double y = (n + 1.0 - (c.A - c.Aw) / sh.Av) * (0.5 / sh.w);
    if (N > 0.0 && M != 0.0)
        y = 1.0 - y;
    return (y * hf - (tf + hf - d) / 2.0 + tf / 2.0) / d;
}

// limit / alpha with the conventions of the slenderness limits.
double OverAlpha(double limit, double alpha)
{
    // Example: a limit of 32 x 1.0106 = 32.34 with alpha 0.6 gives 53.9; an alpha near zero means
    // no limit.
    return std::fabs(alpha) < 1e-10 ? kNoLimit : limit / alpha;
}

bool Unloaded(double M, double N)
{
    return std::fabs(N) < 1e-10 && std::fabs(M) < 1e-10;
}

bool TensionOnly(double M, double N)
{
    return std::fabs(M) <= 1e-10 && N >= 0.0;
}

// A check passes when no limit applies or the ratio stays within the limit
// (less a thousandth of it with `tolerance`).
bool WithinLimit(double actual, double limit, bool tolerance)
{
    // -10.0 is the marker FlangeLimitElasticMethods returns for an unloaded section, so it passes
    // too. With tolerance, a limit of 50 becomes 49.95.
    if (limit >= kNoLimit || limit == -10.0)
        return true;
    const double bound = tolerance ? limit - limit / 1000.0 : limit;
    return actual <= bound;
}
} // namespace

bool CMember::IsWithinCapacity(double sigma1, double sigma2, double fy, double gamma, bool tolerance,
                               bool force)
{
    // Example: fy 235000 and gamma 1.1 give 21.36 kN/cm², or 21.34 with tolerance.
    if (force)
        return true;
    double limit = fy / gamma / 10000.0;
    if (tolerance)
        limit *= 0.999;
    return std::fabs(sigma1) <= limit && std::fabs(sigma2) <= limit;
}

double CMember::GetPlasticShearForce() const
{
    // gamma 1 suffices because Vpl does not depend on it; unsupported kinds give 0.
    const Section c = ReadSection(*this, 1.0);
    return c.supported ? c.Vpl : 0.0;
}

double CMember::GetReducedPlasticNormalForce(int kind, double, double, double v, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    if (!c.supported)
        return 0.0;
    const Shear sh = ShearState(c, IgnoresShear(kind) ? 0.0 : v);
    // Both branches equal PlasticOf's Npl for the same shear state.
    if (c.strong || c.kind == CS_KIND_RH)
        return sh.Av * c.fy / gamma;
    return WeakI(c, sh).Npl;
}

double CMember::GetPlasticMomentInteraction(int kind, double, double n, double v, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    if (!c.supported)
        return 0.0;
    const Shear sh = ShearState(c, IgnoresShear(kind) ? 0.0 : v);
    const Plastic p = PlasticOf(c, sh);
    // Weak-axis sections and kinds 0, 1 and 4 take the plastic moment of the shear-reduced
    // section; kinds 2 and 3 about the strong axis use the table below.
    if (!c.strong || (kind != 2 && kind != 3))
        return p.Mpl;
    const double nd = c.fy * c.A / gamma;
    const double nt = std::fabs(n) / nd;
    const double vt = c.Vd > 0.0 ? std::fabs(sh.V) / c.Vd : 0.0;
    const double md = DesignMoment(c);
    const bool lowV = AtMost(vt, 0.33), midV = !lowV && AtMost(vt, 0.9);
    // Each case returns the moment at which the matching row of GetPlasticUtilisation reaches 1:
    // for nt 0.5 and low shear, 0.9 mt + 0.5 = 1 gives mt = 0.556. The capped shear keeps vt at
    // most 0.89999, so the fall-through to Mpl serves nt above 1.
    if (AtMost(nt, 0.1))
    {
        if (lowV)
            return md;
        if (midV)
            return (1.0 - 0.37 * vt) * md / 0.88;
    }
    else if (AtMost(nt, 1.0))
    {
        if (lowV)
            return (1.0 - nt) * md / 0.9;
        if (midV)
            return (1.0 - 0.89 * nt - 0.33 * vt) * md / 0.8;
    }
    return p.Mpl;
}

double CMember::GetPlasticUtilisation(int kind, double m, double v, double n, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    // An unsupported section or a kind outside 0 to 4 gives 0.
    if (!c.supported || kind < 0 || kind > 4)
        return 0.0;
    const Shear sh = ShearState(c, IgnoresShear(kind) ? 0.0 : v);
    const Plastic p = PlasticOf(c, sh);
    // nr keeps the sign of n, and every branch uses its magnitude.
    const double nr = n / p.Npl;
    const double mr = std::fabs(m / p.Mpl);
    if (!c.strong)
    {
        if (c.kind == CS_KIND_RH)
            return NonlinearUtilisation(mr, nr, p.w);
        // I section about its weak axis: the web takes the normal force
        // first; beyond it the flanges, whose rectangle interaction adds
        // ((|n| - w')/(1 - w'))². Continuous at w' and 1 on the surface
        // the limit moment on a ray lies on.
        if (std::fabs(nr) <= p.w || p.w >= 1.0)
            return mr;
        const double f = (std::fabs(nr) - p.w) / (1.0 - p.w);
        return mr + f * f;
    }
    // Kinds 0 and 1 use the nonlinear web interaction and kind 4 the linear sum; mr 0.6 and nr
    // -0.3 give 0.9.
    if (kind == 0 || kind == 1)
        return NonlinearUtilisation(mr, nr, p.w);
    if (kind == 4)
        return mr + std::fabs(nr);
    // Bilinear table, kinds 2 and 3.
    const double nt = std::fabs(n / (c.fy * c.A / gamma));
    const double vt = c.Vd > 0.0 ? std::fabs(sh.V) / c.Vd : 0.0;
    const double mt = std::fabs(m) / DesignMoment(c);
    const bool lowV = AtMost(vt, 0.33);
    if (AtMost(nt, 0.1))
        return lowV ? mt : 0.88 * mt + 0.37 * vt;
    const double row = lowV ? 0.9 * mt + nt : 0.8 * mt + 0.89 * nt + 0.33 * vt;
    // Beyond the plastic normal force the table's last row continues; the
    // section is exhausted there, so the value is at least n_t (> 1).
    return AtMost(nt, 1.0) ? row : std::max(row, nt);
}

double CMember::GetReducedPlasticMomentNV(int kind, double m, double n, double v, double gamma) const
{
    // A moment below 1e-10 gives 0. With n between -1 and 1, the interaction moment at that n is
    // returned, signed like m.
    if (std::fabs(m) < 1e-10)
        return 0.0;
    const Section c = ReadSection(*this, gamma);
    if (!c.supported || kind < 0 || kind > 4)
        return 0.0;
    if (DblGreater(n, -1.0) && DblLess(n, 1.0))
        return std::copysign(GetPlasticMomentInteraction(kind, m, n, v, gamma), m);
    const Shear sh = ShearState(c, IgnoresShear(kind) ? 0.0 : v);
    const Plastic p = PlasticOf(c, sh);
    // k is the slope of the ray (m 100 and n 500 give 5), and the result is the |M| at which the
    // ray meets the interaction surface.
    const double k = std::fabs(n / m);
    if (!c.strong)
    {
        if (c.kind == CS_KIND_RH)
            return std::copysign(NonlinearRayMoment(k, p, true), m);
        return std::copysign(WeakIRayMoment(m, n, p, true), m);
    }
    // Kind 4 solves M / Mpl + k M / Npl = 1 on the ray.
    if (kind == 4)
        return 1.0 / (k / p.Npl + 1.0 / p.Mpl);
    if (kind == 2 || kind == 3)
    {
        const double nd = c.fy * c.A / gamma;
        const double md = DesignMoment(c);
        const double nt = std::fabs(n) / nd;
        const double vt = c.Vd > 0.0 ? std::fabs(sh.V) / c.Vd : 0.0;
        const bool lowV = AtMost(vt, 0.33), midV = !lowV && AtMost(vt, 0.9);
        if (AtMost(nt, 0.1))
        {
            if (lowV)
                return md;
            if (midV)
                return (1.0 - 0.37 * vt) * md / 0.88;
        }
        else if (AtMost(nt, 1.0))
        {
            // The low-shear row solves 0.9 M / md + k M / nd = 1 on the ray. The other cases
            // return the table moment at the given nt and vt, and nt above 1 gives 0.
            if (lowV)
                return 1.0 / (k / nd + 0.9 / md);
            if (midV)
                return (1.0 - 0.33 * vt - 0.89 * nt) / 0.8 * md;
        }
        return 0.0;
    }
    return std::copysign(NonlinearRayMoment(k, p, true), m);
}

bool CMember::IsWithinTenPercent(double x, double a) const
{
    // Compares magnitudes relative to |a|: a 100 with x 92 gives 0.08, and a -100 with x 105 gives
    // 0.05; both pass.
    return std::fabs(std::fabs(a) - std::fabs(x)) / std::fabs(a) <= 0.1;
}

bool CMember::IsShearBelowLimit(double v, double gamma) const
{
    // Example: Vpl 271.4 and gamma 1.1 allow |v| up to 222.05.
    return std::fabs(v) <= kShearCap * (GetPlasticShearForce() / gamma);
}

bool CMember::IsShearBelowLimit2(double v, double gamma) const
{
    return std::fabs(v) <= kShearCapTol * (GetPlasticShearForce() / gamma);
}

double CMember::GetFlangeSlenderness() const
{
    const Section c = ReadSection(*this, 1.0);
    // For I, one flange outstand from the web and root radius to the tip; for RH, the flange
    // between the walls. Example: B 0.3, r 0.027, tw 0.011 and tf 0.019 give 6.18.
    if (c.kind == CS_KIND_I)
        return (c.B / 2.0 - c.r - c.tw / 2.0) / c.tf;
    if (c.kind == CS_KIND_RH)
        return (c.B - 2.0 * c.tw) / c.tf;
    return 0.0;
}

double CMember::GetWebSlenderness(double v, bool unreduced, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    if (!c.supported)
        return 0.0;
    // -100 marks a shear force at the cap, and the callers test the shear before comparing.
    if (std::fabs(v) >= kShearCap * c.Vd)
        return -100.0;
    if (unreduced || (c.kind == CS_KIND_I && !c.strong))
        return c.d / c.tw;
    // Otherwise the web thickness is reduced by s: d 0.2, tw 0.01 and s 0.866 give 23.1.
    return c.d / (c.tw * ShearState(c, v).s);
}

double CMember::GetHingeWebSlendernessLimit(double m, double n, double v, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    if (!c.supported)
        return 0.0;
    if (std::fabs(v) >= kShearCap * c.Vd)
        return -100.0;
    const double limit = 32.0 * SteelFactor(c);
    if (c.strong)
    {
        bool tension = false;
        const double alpha = WebAlpha(c, m, n, v, tension);
        return tension ? kNoLimit : OverAlpha(limit, alpha);
    }
    if (c.kind == CS_KIND_I && (n >= 0.0 || Unloaded(m, n)))
        return kNoLimit;
    return limit;
}

double CMember::GetHingeFlangeSlendernessLimit(double m, double n, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    if (!c.supported)
        return 0.0;
    const double factor = SteelFactor(c);
    if (c.strong)
    {
        if (c.kind == CS_KIND_I)
            return 9.0 * factor;
        if (Unloaded(m, n) || TensionOnly(m, n))
            return kNoLimit;
        return 32.0 * factor;
    }
    if (c.kind == CS_KIND_RH)
    {
        bool tension = false;
        // The walls of a weak-axis RH section are checked like a web through their compressed
        // share, with shear left out.
        const double alpha = WebAlpha(c, m, n, 0.0, tension);
        return tension ? kNoLimit : OverAlpha(32.0 * factor, alpha);
    }
    // I section about its weak axis. Where tension moves the neutral axis
    // into the flanges the compressed outstand shrinks; the limit of a fully
    // compressed outstand is kept there, which is on the safe side and
    // continuous with the neighbouring cases.
    return 9.0 * factor;
}

namespace
{
double FlangeLimitElasticMethods(const CMember& member, double m, double n, bool elastic, double gamma,
                                 bool tolerance)
{
    const Section c = ReadSection(member, gamma);
    if (!c.supported)
        return 0.0;
    // s1 and s2 are the edge stresses in kN/cm² from N over A and M over Wy2. The elastic-range
    // test chooses between the elastic plate formulas and the plastic limits.
    const double sn = EdgeStressN(c, n), sm = EdgeStressM(c, m);
    const double s1 = sn - sm, s2 = sn + sm;
    const bool elasticRange = elastic || CMember::IsWithinCapacity(s1, s2, c.fy, gamma, tolerance, false);
    const double factor = SteelFactor(c);
    if (c.strong)
    {
        if (c.kind == CS_KIND_I)
        {
            if (elasticRange)
            {
                if (s1 >= 0.0 && s2 >= 0.0)
                    return kNoLimit;
                const double g = m * (c.tf + c.hf) / 2.0 / c.I / 10000.0;
                const double sigma = sn + sm > sn - g ? sn - g : sn + g;
                if (std::fabs(sn - g) < 1e-10 && std::fabs(sn + g) < 1e-10)
                    return kNoLimit;
                return FlangeLimitOutstand(c, sigma, sigma);
            }
            // -10 marks an unloaded section, and WithinLimit passes it.
            if (Unloaded(m, n))
                return -10.0;
            if (TensionOnly(m, n))
                return kNoLimit;
            return 11.0 * factor;
        }
        // The RH flange takes the web formula with s1 on both edges, so psi is 1.
        if (elasticRange)
            return s1 >= 0.0 && s2 >= 0.0 ? kNoLimit : WebLimitElastic(c, s1, s1);
        if (Unloaded(m, n) || TensionOnly(m, n))
            return kNoLimit;
        return 37.0 * factor;
    }
    if (c.kind == CS_KIND_I)
    {
        if (elasticRange)
        {
            if (s1 >= 0.0 && s2 >= 0.0)
                return kNoLimit;
            // Stresses at the outstand tip (B/2) and at its root (tw/2 + r). The two signs of the
            // bending stress cover both sides, and the smaller limit governs.
            const double tipM = m * (c.B / 2.0) / c.I / 10000.0;
            const double rootM = m * (c.tw / 2.0 + c.r) / c.I / 10000.0;
            return std::min(OutstandLimitElastic(c, sn - tipM, sn - rootM),
                            OutstandLimitElastic(c, sn + tipM, sn + rootM));
        }
        if (Unloaded(m, n) || TensionOnly(m, n))
            return kNoLimit;
        const double ap = 2.0 * c.B * c.tf + c.Aw;
        const double np = n / (ap * c.fy / gamma);
        const double reach = np * c.B - c.tw / 2.0 - c.r;
        if (np > c.Aw / ap && n >= 0.0 && reach > 0.0)
            return 11.0 * factor / (reach * reach / (c.B / 2.0 - c.tw / 2.0 - c.r));
        return 11.0 * factor;
    }
    // The bending stress at the RH wall, B/2 - tw from the axis.
    const double wall = m * (c.B / 2.0 - c.tw) / c.I / 10000.0;
    if (elasticRange)
        return WebLimitElastic(c, sn + wall, sn - wall);
    // There is no limit without load, under tension alone, or when the tension exceeds the web
    // share of the full plastic normal force.
    if (Unloaded(m, n) || (std::fabs(m) < 1e-10 && n >= 0.0) ||
        (n >= 0.0 && std::fabs(n) / (c.A * c.fy / gamma) > c.Aw / c.A))
        return kNoLimit;
    bool tension = false;
    const double alpha = WebAlpha(c, m, n, 0.0, tension);
    return tension ? kNoLimit : OverAlpha(37.0 * factor, alpha);
}
} // namespace

double CMember::GetFlangeSlendernessLimit(double m, double n, bool elastic, double gamma) const
{
    return FlangeLimitElasticMethods(*this, m, n, elastic, gamma, false);
}

namespace
{
double WebLimitElasticMethods(const CMember& member, double m, double n, double v, bool elastic, double gamma,
                              bool tolerance)
{
    const Section c = ReadSection(member, gamma);
    if (!c.supported)
        return 0.0;
    // Unlike the flange check, this returns 0 at the shear cap; the Ok checks reject that case
    // before comparing.
    if (std::fabs(v) >= kShearCap * c.Vd)
        return 0.0;
    const double sn = EdgeStressN(c, n), sm = EdgeStressM(c, m);
    const double s1 = sn - sm, s2 = sn + sm;
    // tau spreads v over the web, and the equivalent stresses sqrt(sigma² + 3 tau²) at both edges
    // decide the elastic range.
    const double tau = c.Aw > 0.0 ? v / c.Aw / 10000.0 : 0.0;
    const double e1 = std::sqrt(s1 * s1 + 3.0 * tau * tau), e2 = std::sqrt(s2 * s2 + 3.0 * tau * tau);
    const bool elasticRange = elastic || CMember::IsWithinCapacity(e1, e2, c.fy, gamma, tolerance, false);
    if (c.strong)
    {
        if (elasticRange)
        {
            if (s1 >= 0.0 && s2 >= 0.0)
                return kNoLimit;
            // The stresses at the web edges, d/2 from the axis.
            const double edge = m * (c.d / 2.0) / c.I / 10000.0;
            return WebLimitElastic(c, sn - edge, sn + edge);
        }
        if (Unloaded(m, n) || TensionOnly(m, n))
            return kNoLimit;
        bool tension = false;
        const double alpha = WebAlpha(c, m, n, v, tension);
        return tension ? kNoLimit : OverAlpha(37.0 * SteelFactor(c), alpha);
    }
    if (!elasticRange)
        return 37.0 * SteelFactor(c);
    double sigma = sn;
    if (c.kind == CS_KIND_RH)
    {
        const double wall = std::fabs(m) * (c.B / 2.0 - c.tw) / c.I / 10000.0;
        sigma = sn - wall;
        if (sigma >= 0.0 || std::fabs(sigma) <= 1e-6)
            return kNoLimit;
    }
    else if (n >= 0.0 || std::fabs(n) <= 1e-6)
        return kNoLimit;
    return WebLimitElastic(c, sigma, sigma);
}
} // namespace

double CMember::GetWebSlendernessLimit(double m, double n, double v, bool elastic, double gamma) const
{
    return WebLimitElasticMethods(*this, m, n, v, elastic, gamma, false);
}

bool CMember::IsHingeWebSlendernessOk(double m, double n, double v, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    // The early false matters: at the shear cap both the slenderness and its limit are -100, which
    // WithinLimit would pass.
    if (std::fabs(v) >= kShearCap * c.Vd)
        return false;
    return WithinLimit(GetWebSlenderness(v, false, gamma), GetHingeWebSlendernessLimit(m, n, v, gamma),
                       false);
}

bool CMember::IsHingeWebSlendernessOkTol(double m, double n, double v, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    // The tolerant form rejects shear from 0.899 V_d on.
    if (std::fabs(v) >= 0.899 * c.Vd)
        return false;
    return WithinLimit(GetWebSlenderness(v, false, gamma), GetHingeWebSlendernessLimit(m, n, v, gamma), true);
}

bool CMember::IsHingeFlangeSlendernessOk(double m, double n, double gamma) const
{
    return WithinLimit(GetFlangeSlenderness(), GetHingeFlangeSlendernessLimit(m, n, gamma), false);
}

bool CMember::IsHingeFlangeSlendernessOkTol(double m, double n, double gamma) const
{
    return WithinLimit(GetFlangeSlenderness(), GetHingeFlangeSlendernessLimit(m, n, gamma), true);
}

bool CMember::IsWebSlendernessOk(double m, double n, double v, bool elastic, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    if (std::fabs(v) >= kShearCap * c.Vd)
        return false;
    // The elastic flag also asks for the unreduced web thickness.
    return WithinLimit(GetWebSlenderness(v, elastic, gamma),
                       WebLimitElasticMethods(*this, m, n, v, elastic, gamma, false), false);
}

bool CMember::IsWebSlendernessOkTol(double m, double n, double v, bool elastic, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    if (std::fabs(v) >= 0.899 * c.Vd)
        return false;
    return WithinLimit(GetWebSlenderness(v, elastic, gamma),
                       WebLimitElasticMethods(*this, m, n, v, elastic, gamma, true), true);
}

bool CMember::IsFlangeSlendernessOk(double m, double n, bool elastic, double gamma) const
{
    return WithinLimit(GetFlangeSlenderness(), GetFlangeSlendernessLimit(m, n, elastic, gamma), false);
}

bool CMember::IsFlangeSlendernessOkTol(double m, double n, bool elastic, double gamma) const
{
    // With tolerance, both the elastic-range test and the bound are tightened.
    return WithinLimit(GetFlangeSlenderness(), FlangeLimitElasticMethods(*this, m, n, elastic, gamma, true),
                       true);
}

namespace
{
// Coefficients k1 (shear) and k2 (normal force) at the state (M*, N*);
// `m` is the moment passed by the caller. False where none are computed.
bool Coefficients(const Section& c, const Shear& sh, double ms, double ns, double m, double& k1, double& k2)
{
    // k1 multiplies |V| and k2 multiplies |N| in the moment of GetPlasticLimitValuesEx. Returns
    // false, with both 0, for an unsupported section, a V_d that is not positive, or an angle the
    // branches below do not cover.
    k1 = k2 = 0.0;
    if (!c.supported || !(c.Vd > 0.0))
        return false;
    const double V = sh.V, Vd = c.Vd, s = sh.s, Aw = c.Aw, A = c.A, fy = c.fy;
    // dv is positive because V is capped below V_d.
    const double dv = Vd * Vd - V * V;
    if (c.kind == CS_KIND_I && c.quarter)
    {
        const Plastic p = WeakI(c, sh);
        if (std::fabs(ns) / p.Npl <= p.w)
        {
            k1 = V * p.Mpl / dv;
            return true;
        }
        const double S = std::sqrt(1.0 - V * V / (Vd * Vd));
        const double B = c.B, tf = c.tf;
        k1 = (Aw * Aw * B * fy * fy - 2.0 * Aw * B * fy * ns + B * ns * ns + 4.0 * B * tf * fy * ms * S) * V /
             (dv * 4.0 * B * tf * fy * S);
        k2 = (Aw * fy - ns) * B / (-4.0 * B * tf * fy * S);
        return true;
    }
    double npl = 0.0, mpl = 0.0, e = 0.0;
    // The strong axis uses the unfactored Npl and lever hf with e = hf; an RH section at a quarter
    // turn uses gamma and lever B - tw with e = B.
    if (c.strong)
    {
        npl = sh.Av * fy;
        mpl = (2.0 - sh.w) / 4.0 * c.hf * npl;
        e = c.hf;
    }
    else if (c.kind == CS_KIND_RH && c.quarter)
    {
        npl = sh.Av * fy / c.gamma;
        mpl = (2.0 - sh.w) / 4.0 * (c.B - c.tw) * npl;
        e = c.B;
    }
    else
        return false;
    const double an = std::fabs(ns);
    // Inside the web share, k2 grows with |N|. Beyond it, k2 is e/2 and k1 uses t, the
    // linear-branch ray moment for the caller's m.
    if (an / npl <= sh.w)
    {
        k2 = an * e / (2.0 * fy * Aw * s);
        if (V != 0.0)
            k1 = (std::fabs(ms) * 2.0 * Aw * Aw * fy * dv + e * Aw * ns * ns * (s - 1.0) * Vd * Vd +
                  A * e * ns * ns * Vd * Vd) *
                 std::fabs(V) / (((s - 2.0) * Aw + 2.0 * A) * 2.0 * Aw * fy * s * Vd * Vd * dv);
    }
    else
    {
        k2 = e / 2.0;
        const double t = 1.0 / (an / std::fabs(m) / npl + (1.0 - sh.w / 2.0) / mpl);
        k1 = (2.0 * std::fabs(t) + an * e) * Aw * std::fabs(V) / (((s - 1.0) * Aw + A) * 2.0 * s * Vd * Vd);
    }
    return true;
}

bool Opposite(double a, double b)
{
    // A zero a counts as positive, and a zero b is never opposite.
    return (a >= 0.0 && b < 0.0) || (a < 0.0 && b > 0.0);
}
} // namespace

void CMember::GetPlasticLimitValues(double m, double n, double v, double& k1, double& k2, double gamma) const
{
    const Section c = ReadSection(*this, gamma);
    const Shear sh = ShearState(c, v);
    // Evaluated at the state itself; an unsupported section leaves k1 and k2 at 0. The signs then
    // follow M against the capped V and M against N.
    Coefficients(c, sh, m, n, m, k1, k2);
    k1 = Opposite(m, sh.V) ? -std::fabs(k1) : std::fabs(k1);
    k2 = Opposite(m, n) ? -std::fabs(k2) : std::fabs(k2);
}

void CMember::GetPlasticLimitValuesEx(double m, double n, double v, double& moment, double& k1, double& k2,
                                      double gamma) const
{
    moment = k1 = k2 = 0.0;
    const Section c = ReadSection(*this, gamma);
    if (!c.supported)
        return;
    const Shear sh = ShearState(c, v);
    double mlim = 0.0;
    double nlim = 0.0;
    if (std::fabs(m) < 1e-10)
    {
        // A pure normal force: the ray is the N axis.
        nlim = PlasticOf(c, sh).Npl;
    }
    else
    {
        const double k = std::fabs(n / m);
        if (c.strong && (c.kind == CS_KIND_I || c.kind == CS_KIND_RH))
        {
            Plastic p;
            p.Npl = sh.Av * c.fy;
            p.w = sh.w;
            p.Mpl = (2.0 - sh.w) / 4.0 * c.hf * p.Npl;
            mlim = NonlinearRayMoment(k, p, false);
        }
        else if (c.quarter && c.kind == CS_KIND_RH)
            mlim = NonlinearRayMoment(k, PlasticOf(c, sh), false);
        else if (c.quarter && c.kind == CS_KIND_I)
            mlim = WeakIRayMoment(m, n, WeakI(c, sh), false);
        else
            return;
        mlim = std::copysign(mlim, m);
        // nlim lies on the same ray, with |N| = k |M|.
        nlim = k * std::fabs(mlim);
    }
    if (!Coefficients(c, sh, mlim, nlim, m, k1, k2))
        return;
    k1 = Opposite(mlim, sh.V) ? -std::fabs(k1) : std::fabs(k1);
    // N_lim is a magnitude; k2 takes the sign rule of the state's M and N,
    // as the coefficients of the state itself do.
    k2 = Opposite(m, n) ? -std::fabs(k2) : std::fabs(k2);
    // Example: |V| 100, k1 0.01, mlim 150, |nlim| 400 and k2 0.05 give 1 + 150 + 20 = 171.
    moment = std::fabs(sh.V) * k1 + mlim + std::fabs(nlim) * k2;
}
