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

// The processor's wider vector units are used where they exist; every
// version does the same additions and multiplications in the same order.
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

__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void ProfileTileDot4x4(
    const double* const rows[4], const double* const cols[4], UINT len, double out[16])
{
    const double *a = rows[0], *b = rows[1], *c = rows[2], *d = rows[3];
    const double *x = cols[0], *y = cols[1], *z = cols[2], *w = cols[3];
    V4 acc[16] = {};
    UINT l = 0;
    for (; l + 4 <= len; l += 4)
    {
        V4 vx, vy, vz, vw, v;
        LOAD(vx, x + l);
        LOAD(vy, y + l);
        LOAD(vz, z + l);
        LOAD(vw, w + l);
        LOAD(v, a + l);
        acc[0] += v * vx;
        acc[1] += v * vy;
        acc[2] += v * vz;
        acc[3] += v * vw;
        LOAD(v, b + l);
        acc[4] += v * vx;
        acc[5] += v * vy;
        acc[6] += v * vz;
        acc[7] += v * vw;
        LOAD(v, c + l);
        acc[8] += v * vx;
        acc[9] += v * vy;
        acc[10] += v * vz;
        acc[11] += v * vw;
        LOAD(v, d + l);
        acc[12] += v * vx;
        acc[13] += v * vy;
        acc[14] += v * vz;
        acc[15] += v * vw;
    }
    // The sixteen sums, each ((v[0] + v[1]) + (v[2] + v[3])), four at a time.
    typedef long long M4 __attribute__((vector_size(32)));
    V4 row[4];
    for (int i = 0; i < 4; ++i)
    {
        const V4* q = acc + 4 * i;
        const V4 p01 = __builtin_shuffle(q[0], q[1], M4{0, 4, 2, 6}) + __builtin_shuffle(q[0], q[1], M4{1, 5, 3, 7});
        const V4 p23 = __builtin_shuffle(q[2], q[3], M4{0, 4, 2, 6}) + __builtin_shuffle(q[2], q[3], M4{1, 5, 3, 7});
        row[i] = __builtin_shuffle(p01, p23, M4{0, 1, 4, 5}) + __builtin_shuffle(p01, p23, M4{2, 3, 6, 7});
    }
    // The entries left over, added one by one to each sum.
    for (; l < len; ++l)
    {
        const V4 q = {x[l], y[l], z[l], w[l]};
        row[0] += a[l] * q;
        row[1] += b[l] * q;
        row[2] += c[l] * q;
        row[3] += d[l] * q;
    }
    for (int i = 0; i < 4; ++i)
        std::memcpy(out + 4 * i, &row[i], sizeof(V4));
}
