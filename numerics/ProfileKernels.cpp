#include "numerics/ProfileKernels.h"

#include <cstring>

namespace
{
typedef double V4 __attribute__((vector_size(32)));

// Unaligned loads; a macro, as a function returning a vector would depend on
// the instruction set for how it returns it.
#define LOAD(v, p) std::memcpy(&(v), (p), sizeof(V4))

inline double Sum(const V4& v) { return (v[0] + v[1]) + (v[2] + v[3]); }
}  // namespace

// The processor's wider vector unit is used where it exists; both versions
// do the same additions and multiplications in the same order.
__attribute__((target_clones("avx2", "default"))) void ProfileTileDot4x2(const double* a, const double* b,
                                                                          const double* c, const double* d,
                                                                          const double* x, const double* y, UINT len,
                                                                          double out[8])
{
    V4 ax = {0, 0, 0, 0}, ay = ax, bx = ax, by = ax, cx = ax, cy = ax, dx = ax, dy = ax;
    UINT l = 0;
    for (; l + 4 <= len; l += 4)
    {
        V4 vx, vy, va, vb, vc, vd;
        LOAD(vx, x + l);
        LOAD(vy, y + l);
        LOAD(va, a + l);
        ax += va * vx;
        ay += va * vy;
        LOAD(vb, b + l);
        bx += vb * vx;
        by += vb * vy;
        LOAD(vc, c + l);
        cx += vc * vx;
        cy += vc * vy;
        LOAD(vd, d + l);
        dx += vd * vx;
        dy += vd * vy;
    }
    double s[8] = {Sum(ax), Sum(ay), Sum(bx), Sum(by), Sum(cx), Sum(cy), Sum(dx), Sum(dy)};
    for (; l < len; ++l)
    {
        s[0] += a[l] * x[l];
        s[1] += a[l] * y[l];
        s[2] += b[l] * x[l];
        s[3] += b[l] * y[l];
        s[4] += c[l] * x[l];
        s[5] += c[l] * y[l];
        s[6] += d[l] * x[l];
        s[7] += d[l] * y[l];
    }
    for (int i = 0; i < 8; ++i)
        out[i] = s[i];
}

__attribute__((target_clones("avx2", "default"))) double ProfileDotBlocked(const double* x, const double* y,
                                                                            UINT len)
{
    V4 acc = {0, 0, 0, 0};
    UINT l = 0;
    for (; l + 4 <= len; l += 4)
    {
        V4 vx, vy;
        LOAD(vx, x + l);
        LOAD(vy, y + l);
        acc += vx * vy;
    }
    double s = Sum(acc);
    for (; l < len; ++l)
        s += x[l] * y[l];
    return s;
}
