#include "numerics/Polynomial.h"

#include "numerics/MemberRelations.h"
#include "numerics/NumericsExc.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <vector>

// ---------------------------------------------------------------------------
// Zeros of real polynomials: the three-stage Jenkins–Traub method.
//
// The K polynomials approximate p(z) / (its factor of smallest zeros). With a
// quadratic shift σ(z) = z² + u·z + v, every polynomial F is written modulo σ
// through synthetic division as F = Q·σ + F_b·(z + u) + F_a; at the zeros s1,
// s2 of σ that gives F(s1) = F_a − F_b·s2, so all values at the shift are
// formed in real arithmetic from the pair (F_a, F_b). For p the pair is (a, b),
// for K it is (c, d).
//
// Next K: K' = [K + (α·z + β)·p] / σ, with α, β chosen so that σ divides the
// bracket; then K' = Q_K + (α·z + β)·Q_p + α·b. Dividing by α (the scaled
// form) keeps the leading coefficient equal to p's:
//     K' = a3·Q_K + (z + a7)·Q_p + b,  1/α = a3, β/α = a7.
// The scalars are formed divided by c (type 1, |d| < |c|) or by d (type 2) so
// that no two coefficient-sized numbers are multiplied: after the power-of-2
// scaling, coefficients may be near the bottom of the double range.
//
// New quadratic: with K1 = (K − K(0)/p(0)·p)/z and K2 formed from K1 alike,
// the three lie (for an exact K) in a space of dimension two, and the
// quadratic c0·z² + c1·z + c2 that annihilates them at s1 and s2 is the
// factor sought: (c0, c1, c2) are the 2 × 2 minors of the pairs of K, K1, K2.
// ---------------------------------------------------------------------------
namespace {

constexpr int kSize = MAXDEGREE + 1;
const double kEta = std::ldexp(1.0, -52);
const double kInfin = DBL_MAX;
const double kSmalno = DBL_MIN;
const double kLo = kSmalno / kEta;

struct SShiftScalars
{
    double a = 0, b = 0;    // p modulo σ
    double c = 0, d = 0;    // K modulo σ
    double a1 = 0, a3 = 0, a7 = 0;
    int type = 3;
};

struct SZeroPair
{
    double r1 = 0, i1 = 0, r2 = 0, i2 = 0;
};

// Both zeros of a·x² + b·x + c without overflow; of two real zeros the one of
// smaller modulus comes first.
void SolveQuadratic(double a, double b, double c, SZeroPair& z)
{
    z = SZeroPair();
    if (a == 0.0) {
        z.r1 = b != 0.0 ? -c / b : 0.0;
        return;
    }
    if (c == 0.0) {
        z.r2 = -b / a;
        return;
    }
    const double h = b / 2.0;
    double e, d;
    if (std::fabs(h) < std::fabs(c)) {
        e = h * (h / std::fabs(c)) - (c >= 0.0 ? a : -a);
        d = std::sqrt(std::fabs(e)) * std::sqrt(std::fabs(c));
    } else {
        e = 1.0 - (a / h) * (c / h);
        d = std::sqrt(std::fabs(e)) * std::fabs(h);
    }
    if (e >= 0.0) {
        z.r2 = h >= 0.0 ? (-h - d) / a : (-h + d) / a;
        z.r1 = z.r2 != 0.0 ? (c / z.r2) / a : 0.0;
    } else {
        z.r1 = z.r2 = -h / a;
        z.i1 = std::fabs(d / a);
        z.i2 = -std::fabs(d / a);
    }
}

// Synthetic division of the n coefficients f by z² + u·z + v. q[0 … n−3] is
// the quotient; q[n−2] = rb and q[n−1] = ra give the remainder
// rb·(z + u) + ra.
void DivideByQuadratic(int n, double u, double v, const double f[], double q[], double& ra,
                       double& rb)
{
    rb = f[0];
    q[0] = rb;
    ra = f[1] - u * rb;
    q[1] = ra;
    for (int i = 2; i < n; ++i) {
        const double c = f[i] - u * ra - v * rb;
        q[i] = c;
        rb = ra;
        ra = c;
    }
}

// Divides K by the shift's quadratic and forms the scalars of the K
// recurrence. Type 3: K is (almost) divisible by the quadratic.
void ComputeShiftScalars(int N, double u, double v, const double K[], double qk[], SShiftScalars& s)
{
    DivideByQuadratic(N, u, v, K, qk, s.c, s.d);
    if (std::fabs(s.c) <= std::fabs(K[N - 1]) * 100.0 * kEta &&
        std::fabs(s.d) <= std::fabs(K[N - 2]) * 100.0 * kEta) {
        s.type = 3;
        return;
    }
    const double uavb = u * s.a + v * s.b;
    if (std::fabs(s.d) < std::fabs(s.c)) {
        s.type = 1;
        const double g = s.d / s.c, ac = s.a / s.c, bc = s.b / s.c;
        s.a1 = s.b - s.a * g;
        s.a3 = s.a * ac + u * s.b * ac + v * s.b * bc;
        s.a7 = -s.a - g * uavb;
    } else {
        s.type = 2;
        const double h = s.c / s.d, ad = s.a / s.d, bd = s.b / s.d;
        s.a1 = s.b * h - s.a;
        s.a3 = s.a * ad + u * s.b * ad + v * s.b * bd;
        s.a7 = -s.a * h - uavb;
    }
}

// New estimate (uu, vv) of the quadratic factor from K and the pairs of the
// current shift; both 0 when K gives none (type 3, or a vanishing leading
// minor).
void EstimateQuadraticFactor(const SShiftScalars& s, double u, double v, const double K[],
                             const double p[], int N, double& uu, double& vv)
{
    uu = vv = 0.0;
    if (s.type == 3 || v == 0.0)
        return;
    const double scale = s.type == 1 ? s.c : s.d;
    const double pa = s.a / scale, pb = s.b / scale;
    const double k0a = s.c / scale, k0b = s.d / scale;
    const double t0 = K[N - 1] / p[N];
    const double t1 = (K[N - 2] - t0 * p[N - 1]) / p[N];
    double ra = k0a - t0 * pa, rb = k0b - t0 * pb;
    const double k1a = rb, k1b = -(u * rb + ra) / v;
    ra = k1a - t1 * pa;
    rb = k1b - t1 * pb;
    const double k2a = rb, k2b = -(u * rb + ra) / v;
    const double c0 = k1b * k2a - k1a * k2b;
    const double c1 = -(k0b * k2a - k0a * k2b);
    const double c2 = k0b * k1a - k0a * k1b;
    if (c0 == 0.0)
        return;
    uu = c1 / c0;
    vv = c2 / c0;
}

// Next K polynomial from the scalars and the two quotients. In the scaled
// form a3 and a7 are divided by a1 in place.
void NextShiftPolynomial(int N, SShiftScalars& s, const double qp[], const double qk[], double K[])
{
    if (s.type == 3) {
        K[0] = 0.0;
        K[1] = 0.0;
        for (int i = 2; i < N; ++i)
            K[i] = qk[i - 2];
        return;
    }
    const double ref = s.type == 1 ? s.b : s.a;
    if (std::fabs(s.a1) > std::fabs(ref) * kEta * 10.0) {
        s.a7 /= s.a1;
        s.a3 /= s.a1;
        K[0] = qp[0];
        K[1] = qp[1] + s.a7 * qp[0];
        for (int i = 2; i < N; ++i)
            K[i] = s.a3 * qk[i - 2] + s.a7 * qp[i - 1] + qp[i];
    } else {
        K[0] = 0.0;
        K[1] = s.a7 * qp[0];
        for (int i = 2; i < N; ++i)
            K[i] = s.a3 * qk[i - 2] + s.a7 * qp[i - 1];
    }
}

// Variable-shift iteration for a quadratic factor, from (uu, vv). Returns 2
// with the pair and the quotient of p in qp, or 0.
int QuadraticShiftIteration(double uu, double vv, const double p[], double K[], int N, double qp[],
                            double qk[], SShiftScalars& s, SZeroPair& zeros)
{
    double u = uu, v = vv;
    int j = 0;
    bool tried = false;
    double relstp = 0.0, omp = 0.0;
    for (;;) {
        SZeroPair z;
        SolveQuadratic(1.0, u, v, z);
        if (std::fabs(std::fabs(z.r1) - std::fabs(z.r2)) > 0.01 * std::fabs(z.r2))
            return 0;
        DivideByQuadratic(N + 1, u, v, p, qp, s.a, s.b);
        const double mp = std::fabs(s.a - z.r1 * s.b) + std::fabs(z.i1 * s.b);
        const double zm = std::sqrt(std::fabs(v));
        const double t = -z.r1 * s.b;
        double ee = 2.0 * std::fabs(qp[0]);
        for (int i = 1; i < N; ++i)
            ee = ee * zm + std::fabs(qp[i]);
        ee = ee * zm + std::fabs(s.a + t);
        const double bound =
            20.0 * kEta * (9.0 * ee - 7.0 * (std::fabs(s.a + t) + std::fabs(s.b) * zm) + 2.0 * std::fabs(t));
        if (mp <= bound) {
            zeros = z;
            return 2;
        }
        ++j;
        if (j > 20)
            return 0;
        if (j >= 2 && relstp <= 0.01 && mp >= omp && !tried) {
            // Stalled near a cluster: nudge the quadratic and take a few fixed-shift steps.
            relstp = std::sqrt(std::max(relstp, kEta));
            u = u - u * relstp;
            v = v + v * relstp;
            DivideByQuadratic(N + 1, u, v, p, qp, s.a, s.b);
            for (int i = 0; i < 5; ++i) {
                ComputeShiftScalars(N, u, v, K, qk, s);
                NextShiftPolynomial(N, s, qp, qk, K);
            }
            tried = true;
            j = 0;
        }
        omp = mp;
        ComputeShiftScalars(N, u, v, K, qk, s);
        NextShiftPolynomial(N, s, qp, qk, K);
        ComputeShiftScalars(N, u, v, K, qk, s);
        double ui, vi;
        EstimateQuadraticFactor(s, u, v, K, p, N, ui, vi);
        if (vi == 0.0)
            return 0;
        relstp = std::fabs((vi - v) / vi);
        u = ui;
        v = vi;
    }
}

// Variable-shift iteration for a real zero from sIn. Returns 1 with the zero
// and the quotient of p by (z − s) in qp, or 0; cluster tells that the steps
// stalled near a cluster of zeros, and s is then the new start.
int RealShiftIteration(double& sIn, const double p[], double K[], int N, double qp[], bool& cluster,
                       double& zero)
{
    cluster = false;
    double s = sIn, t = 0.0, omp = 0.0;
    int j = 0;
    double qk[kSize];
    for (;;) {
        qp[0] = p[0];
        for (int i = 1; i <= N; ++i)
            qp[i] = qp[i - 1] * s + p[i];
        const double pv = qp[N];
        const double mp = std::fabs(pv);
        const double ms = std::fabs(s);
        double ee = 0.5 * std::fabs(qp[0]);
        for (int i = 1; i <= N; ++i)
            ee = ee * ms + std::fabs(qp[i]);
        if (mp <= 20.0 * kEta * (2.0 * ee - mp)) {
            zero = s;
            return 1;
        }
        ++j;
        if (j > 10)
            return 0;
        if (j >= 2 && std::fabs(t) <= 0.001 * std::fabs(s - t) && mp > omp) {
            cluster = true;
            sIn = s;
            return 0;
        }
        omp = mp;
        qk[0] = K[0];
        for (int i = 1; i < N; ++i)
            qk[i] = qk[i - 1] * s + K[i];
        double kv = qk[N - 1];
        if (std::fabs(kv) > std::fabs(K[N - 1]) * 10.0 * kEta) {
            t = -pv / kv;
            K[0] = qp[0];
            for (int i = 1; i < N; ++i)
                K[i] = t * qk[i - 1] + qp[i];
        } else {
            K[0] = 0.0;
            for (int i = 1; i < N; ++i)
                K[i] = qk[i - 1];
        }
        kv = K[0];
        for (int i = 1; i < N; ++i)
            kv = kv * s + K[i];
        t = std::fabs(kv) > std::fabs(K[N - 1]) * 10.0 * kEta ? -pv / kv : 0.0;
        s += t;
    }
}

// Fixed-shift stage for one shift: up to `limit` steps; when the sequence of
// the real zero estimate s or of the quadratic estimate v settles, a
// variable-shift iteration is tried. Returns the number of zeros found (0, 1
// or 2) with the quotient of p in qp.
int FixedShiftStage(int limit, double sr, double u, double v, double K[], const double p[], int N,
                    SZeroPair& zeros, double qp[])
{
    double qk[kSize], svk[kSize];
    SShiftScalars s;
    double betav = 0.25, betas = 0.25;
    double oss = sr, ovv = v, otv = 1.0, ots = 1.0;
    DivideByQuadratic(N + 1, u, v, p, qp, s.a, s.b);
    ComputeShiftScalars(N, u, v, K, qk, s);
    // Whether the real iteration may be the first choice of a pass: true at
    // the start and after each failed quadratic iteration, cleared by a pass
    // that found nothing.
    bool realFirst = true;
    for (int j = 0; j < limit; ++j) {
        NextShiftPolynomial(N, s, qp, qk, K);
        ComputeShiftScalars(N, u, v, K, qk, s);
        double ui, vi;
        EstimateQuadraticFactor(s, u, v, K, p, N, ui, vi);
        const double vv = vi;
        const double ss = K[N - 1] != 0.0 ? -p[N] / K[N - 1] : 0.0;
        double tv = 1.0, ts = 1.0;
        if (j != 0 && s.type != 3) {
            tv = vv != 0.0 ? std::fabs((vv - ovv) / vv) : 1.0;
            ts = ss != 0.0 ? std::fabs((ss - oss) / ss) : 1.0;
            const double tvv = tv < otv ? tv * otv : 1.0;
            const double tss = ts < ots ? ts * ots : 1.0;
            const bool vpass = tvv < betav;
            const bool spass = tss < betas;
            if (vpass || spass) {
                for (int i = 0; i < N; ++i)
                    svk[i] = K[i];
                bool vtry = false, stry = false;
                double sStart = ss, qu = ui, qv = vi;
                enum { kQuad, kReal, kRestore } next;
                if (spass && (!vpass || tss < tvv))
                    next = realFirst ? kReal : kRestore;
                else
                    next = kQuad;
                for (;;) {
                    if (next == kQuad) {
                        if (QuadraticShiftIteration(qu, qv, p, K, N, qp, qk, s, zeros) == 2)
                            return 2;
                        vtry = true;
                        betav *= 0.25;
                        realFirst = true;
                        if (stry || !spass) {
                            realFirst = false;
                            next = kRestore;
                        } else {
                            for (int i = 0; i < N; ++i)
                                K[i] = svk[i];
                            next = kReal;
                        }
                    } else if (next == kReal) {
                        bool cluster = false;
                        double zero = 0.0;
                        if (RealShiftIteration(sStart, p, K, N, qp, cluster, zero) == 1) {
                            zeros = SZeroPair();
                            zeros.r1 = zero;
                            return 1;
                        }
                        stry = true;
                        betas *= 0.25;
                        realFirst = cluster;
                        if (cluster) {
                            qu = -2.0 * sStart;
                            qv = sStart * sStart;
                            next = kQuad;
                        } else {
                            next = kRestore;
                        }
                    } else {
                        for (int i = 0; i < N; ++i)
                            K[i] = svk[i];
                        if (vpass && !vtry) {
                            qu = ui;
                            qv = vi;
                            next = kQuad;
                            continue;
                        }
                        DivideByQuadratic(N + 1, u, v, p, qp, s.a, s.b);
                        ComputeShiftScalars(N, u, v, K, qk, s);
                        break;
                    }
                }
            }
        }
        ovv = vv;
        oss = ss;
        otv = tv;
        ots = ts;
    }
    return 0;
}

// Lower bound of the moduli of p's zeros: the positive zero of the modulus
// polynomial |p0|·x^N + … + |p(N−1)|·x − |pN|.
double ZeroModulusBound(const double p[], int N)
{
    double pt[kSize];
    for (int i = 0; i < N; ++i)
        pt[i] = std::fabs(p[i]);
    pt[N] = -std::fabs(p[N]);
    auto eval = [&](double x) {
        double f = pt[0];
        for (int i = 1; i <= N; ++i)
            f = f * x + pt[i];
        return f;
    };
    double x = std::exp((std::log(-pt[N]) - std::log(pt[0])) / N);
    if (pt[N - 1] != 0.0)
        x = std::min(x, -pt[N] / pt[N - 1]);
    for (;;) {
        const double xm = x * 0.1;
        if (!(eval(xm) > 0.0))
            break;
        x = xm;
    }
    double dx;
    do {
        double f = pt[0], df = 0.0;
        for (int i = 1; i <= N; ++i) {
            df = df * x + f;
            f = f * x + pt[i];
        }
        dx = f / df;
        x -= dx;
    } while (std::fabs(dx / x) > 0.005);
    return x;
}

// Multiplies p by a power of 2 so that its coefficients neither overflow nor
// underflow in the iteration; the zeros do not change.
void ScaleCoefficients(double p[], int N)
{
    double maxv = 0.0, minv = kInfin;
    for (int i = 0; i <= N; ++i) {
        const double x = std::fabs(p[i]);
        if (x > maxv)
            maxv = x;
        if (x != 0.0 && x < minv)
            minv = x;
    }
    double sc = kLo / minv;
    if (!((sc <= 1.0 && maxv >= 10.0) || (sc > 1.0 && kInfin / sc >= maxv)))
        return;
    if (sc == 0.0)
        sc = kSmalno;
    const int l = static_cast<int>(std::log(sc) / std::log(2.0) + 0.5);
    const double factor = std::pow(2.0, l);
    if (factor != 1.0)
        for (int i = 0; i <= N; ++i)
            p[i] *= factor;
}

}  // namespace

ERootStatus FindPolynomialRoots(const double coefficients[], int& degree, double realParts[],
                                double imagParts[])
{
    if (degree > MAXDEGREE || degree < 0) {
        std::fputs("\nThe entered Degree is greater than MAXDEGREE. Exiting rpoly. No further action taken.\n",
                   stdout);
        degree = -1;
        return ERootStatus::DegreeTooHigh;
    }
    if (coefficients[0] == 0.0) {
        std::fputs("\nThe leading coefficient is zero. No further action taken. Program terminated.\n", stdout);
        degree = 0;
        return ERootStatus::LeadingZero;
    }
    const int total = degree;
    int N = degree;
    while (N > 0 && coefficients[N] == 0.0) {
        realParts[total - N] = 0.0;
        imagParts[total - N] = 0.0;
        --N;
    }
    double p[kSize], K[kSize], savedK[kSize], qp[kSize];
    for (int i = 0; i <= N; ++i)
        p[i] = coefficients[i];

    const double rotation = 94.0 / 180.0 * std::acos(-1.0);
    const double cosr = std::cos(rotation), sinr = std::sin(rotation);
    double xx = std::sqrt(0.5), yy = -xx;

    for (;;) {
        if (N < 1)
            return ERootStatus::Ok;
        if (N == 1) {
            realParts[total - 1] = -p[1] / p[0];
            imagParts[total - 1] = 0.0;
            return ERootStatus::Ok;
        }
        if (N == 2) {
            SZeroPair z;
            SolveQuadratic(p[0], p[1], p[2], z);
            realParts[total - 2] = z.r1;
            imagParts[total - 2] = z.i1;
            realParts[total - 1] = z.r2;
            imagParts[total - 1] = z.i2;
            return ERootStatus::Ok;
        }
        ScaleCoefficients(p, N);
        const double bound = ZeroModulusBound(p, N);

        // Stage 1: K from the derivative, then five steps without shift.
        K[0] = p[0];
        for (int i = 1; i < N; ++i)
            K[i] = (N - i) * p[i] / N;
        const double aa = p[N], bb = p[N - 1];
        bool zerok = K[N - 1] == 0.0;
        for (int step = 0; step < 5; ++step) {
            const double cc = K[N - 1];
            if (!zerok) {
                const double t = -aa / cc;
                for (int i = N - 1; i >= 1; --i)
                    K[i] = t * K[i - 1] + p[i];
                K[0] = p[0];
                zerok = std::fabs(K[N - 1]) <= std::fabs(bb) * kEta * 10.0;
            } else {
                for (int i = N - 1; i >= 1; --i)
                    K[i] = K[i - 1];
                K[0] = 0.0;
                zerok = K[N - 1] == 0.0;
            }
        }
        for (int i = 0; i < N; ++i)
            savedK[i] = K[i];

        // Stage 2 and 3: up to 20 shifts on a circle of radius `bound`.
        int found = 0;
        SZeroPair zeros;
        for (int shift = 1; shift <= 20 && found == 0; ++shift) {
            const double xxx = cosr * xx - sinr * yy;
            yy = sinr * xx + cosr * yy;
            xx = xxx;
            const double sr = bound * xx;
            found = FixedShiftStage(20 * shift, sr, -2.0 * sr, bound, K, p, N, zeros, qp);
            if (found == 0)
                for (int i = 0; i < N; ++i)
                    K[i] = savedK[i];
        }
        if (found == 0) {
            std::fputs("\nFailure. No convergence after 20 shifts. Program terminated.\n", stdout);
            degree = total - N;
            return ERootStatus::NoConvergence;
        }
        const int slot = total - N;
        realParts[slot] = zeros.r1;
        imagParts[slot] = zeros.i1;
        if (found == 2) {
            realParts[slot + 1] = zeros.r2;
            imagParts[slot + 1] = zeros.i2;
        }
        N -= found;
        for (int i = 0; i <= N; ++i)
            p[i] = qp[i];
    }
}

// ---------------------------------------------------------------------------
// Polynomial tools
// ---------------------------------------------------------------------------

namespace {
// i! in double precision: exact up to 22!, correctly rounded products beyond.
double FactorialD(UINT n)
{
    double f = 1.0;
    for (UINT i = 2; i <= n; ++i)
        f *= static_cast<double>(i);
    return f;
}
}  // namespace

int Factorial(int n)
{
    if (n < 0 || n > 12)
        throw CNumericsExc("factorial outside 0 … 12 does not fit 32 bits");
    int f = 1;
    for (int i = n; i > 1; --i)
        f *= i;
    return f;
}

void PlainToTaylor(CMatrix<double>& v)
{
    for (UINT i = 0; i < v.GetRows(); ++i)
        v(i, 0) = v(i, 0) * FactorialD(i);
}

void TaylorToPlain(CMatrix<double>& v)
{
    for (UINT i = 0; i < v.GetRows(); ++i)
        v(i, 0) = v(i, 0) / FactorialD(i);
}

double PolyEvalDerivative(const CMatrix<double>& t, double x, int k)
{
    double sum = 0.0;
    for (UINT i = 0; i < t.GetRows(); ++i)
        sum += TaylorTerm(x, static_cast<int>(i) - k) * t(i, 0);
    return sum;
}

template <>
CMatrix<double> CMatrix<double>::BackSubstitute(const CMatrix<double>& b) const
{
    if (m_nCols < b.GetRows() || m_nRows < b.GetRows())
        throw CMatExc(CMatExc::INVALID_SIZE);
    const double eps = std::ldexp(1.0, -52);
    CMatrix<double> x(b.GetRows(), 1);
    for (UINT i = m_nRows; i-- > 0;) {
        double s = 0.0;
        for (UINT j = i + 1; j < m_nCols; ++j)
            s += (*this)(i, j) * x(j, 0);
        if (std::fabs((*this)(i, i)) < eps)
            throw CMatExc(CMatExc::INVALID_SIZE);
        x(i, 0) = (b(i, 0) - s) / (*this)(i, i);
    }
    return x;
}

CMatrix<double> SolveUpperTriangular(const CMatrix<double>& U, const CMatrix<double>& b)
{
    return U.BackSubstitute(b);
}

CMatrix<double> RemoveDuplicates(const CMatrix<double>& v)
{
    const UINT n = v.GetRows();
    UINT duplicates = 0;
    for (UINT p = 0; p < n;) {
        UINT r = 1;
        for (UINT q = p + 1; q < n; ++q)
            if (v(q, 0) == v(p, 0))
                ++r;
        duplicates += r - 1;
        p += r;
    }
    CMatrix<double> out(n - duplicates, 1);
    UINT k = 0;
    for (UINT p = 0; p < n;) {
        UINT r = 1;
        for (UINT q = p + 1; q < n; ++q)
            if (v(q, 0) == v(p, 0))
                ++r;
        out(k++, 0) = v(p, 0);
        p += r;
    }
    return out;
}

CMatrix<double> FindMonotonicIntervals(CMatrix<double>& t, double a, double b)
{
    t = PolyTrim(t);
    const int d = static_cast<int>(t.GetRows()) - 1;
    if (d > 11)
        throw CMatExc(CMatExc::INVALID_SIZE);
    auto flagAt = [&t](double m) {
        const double v = PolyEvalDerivative(t, m, 1);
        return v <= 0.0 ? 1.0 : -1.0;  // NaN counts as rising
    };
    auto single = [&](double flag) {
        CMatrix<double> r(1, 3);
        r(0, 0) = a;
        r(0, 1) = b;
        r(0, 2) = flag;
        return r;
    };
    if (d == 0)
        return single(1.0);
    if (d == 1)
        return single(flagAt((a + b) / 2.0));

    // Derivative in plain coefficients, highest power first.
    double coef[MAXDEGREE + 1];
    for (int i = d; i >= 1; --i)
        coef[d - i] = i * (t(static_cast<UINT>(i), 0) / FactorialD(static_cast<UINT>(i)));
    int degree = d - 1;
    double re[MAXDEGREE], im[MAXDEGREE];
    if (FindPolynomialRoots(coef, degree, re, im) != ERootStatus::Ok)
        throw CNumericsExc("the stationary points of a coefficient polynomial could not be found");

    std::vector<double> real;
    for (int i = 0; i < degree; ++i)
        if (im[i] == 0.0)
            real.push_back(re[i]);
    std::vector<double> splits;
    if (!real.empty()) {
        CMatrix<double> roots(static_cast<UINT>(real.size()), 1);
        for (UINT i = 0; i < roots.GetRows(); ++i)
            roots(i, 0) = real[i];
        SortColumnAscending(roots);
        const CMatrix<double> distinct = RemoveDuplicates(roots);
        for (UINT i = 0; i < distinct.GetRows(); ++i)
            if (a < distinct(i, 0) && distinct(i, 0) < b)
                splits.push_back(distinct(i, 0));
    }
    if (splits.empty())
        return single(flagAt((a + b) / 2.0));

    CMatrix<double> r(static_cast<UINT>(splits.size() + 1), 3);
    double start = a;
    for (UINT i = 0; i < r.GetRows(); ++i) {
        const double end = i < splits.size() ? splits[i] : b;
        r(i, 0) = start;
        r(i, 1) = end;
        r(i, 2) = flagAt((start + end) / 2.0);
        start = end;
    }
    return r;
}
