#include "numerics/ProfileKernels.h"

#include <cstring>

namespace
{
typedef double V4 __attribute__((vector_size(32)));

// Unaligned loads; a macro, as a function returning a vector would depend on
// the instruction set for how it returns it.
#define LOAD(v, p) std::memcpy(&(v), (p), sizeof(V4))

inline double Sum(const V4& v) { return (v[0] + v[1]) + (v[2] + v[3]); }

typedef long long M4 __attribute__((vector_size(32)));

// out[k][j] = in[j][k].
[[gnu::always_inline]] inline void Transpose(const V4 in[4], V4 out[4])
{
    const V4 e0 = __builtin_shuffle(in[0], in[1], M4{0, 4, 2, 6});
    const V4 o0 = __builtin_shuffle(in[0], in[1], M4{1, 5, 3, 7});
    const V4 e1 = __builtin_shuffle(in[2], in[3], M4{0, 4, 2, 6});
    const V4 o1 = __builtin_shuffle(in[2], in[3], M4{1, 5, 3, 7});
    out[0] = __builtin_shuffle(e0, e1, M4{0, 1, 4, 5});
    out[1] = __builtin_shuffle(o0, o1, M4{0, 1, 4, 5});
    out[2] = __builtin_shuffle(e0, e1, M4{2, 3, 6, 7});
    out[3] = __builtin_shuffle(o0, o1, M4{2, 3, 6, 7});
}
// Lane j of out is Sum(qj): the four sums of one tile row, side by side.
// The vectors go by reference, as Transpose's do.
[[gnu::always_inline]] inline void SumLanes(const V4& q0, const V4& q1, const V4& q2, const V4& q3, V4& out)
{
    const V4 p01 = __builtin_shuffle(q0, q1, M4{0, 4, 2, 6}) + __builtin_shuffle(q0, q1, M4{1, 5, 3, 7});
    const V4 p23 = __builtin_shuffle(q2, q3, M4{0, 4, 2, 6}) + __builtin_shuffle(q2, q3, M4{1, 5, 3, 7});
    out = __builtin_shuffle(p01, p23, M4{0, 1, 4, 5}) + __builtin_shuffle(p01, p23, M4{2, 3, 6, 7});
}
// a += the products of the four entries at x and y, lane by lane.
[[gnu::always_inline]] inline void AddProducts(V4& a, const double* x, const double* y)
{
    V4 vx, vy;
    LOAD(vx, x);
    LOAD(vy, y);
    a += vx * vy;
}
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

// The tile's dot products, each in the order of ProfileDotBlocked, then the
// four new entries of each column in row order, the four columns side by side
// in one vector (lane j is column j); every entry sees the same additions in
// the same order as when it is reduced on its own.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void ProfileTileReduce4x4(
    const double* const rows[4], double* const cols[4], UINT len, const UINT rowLead[4], const UINT colLead[4],
    UINT readable)
{
    const double *a = rows[0], *b = rows[1], *c = rows[2], *d = rows[3];
    double *x = cols[0], *y = cols[1], *z = cols[2], *w = cols[3];
    V4 row[4] = {};
    UINT l = 0;
    if (len >= 4)
    {
        // Sixteen named sums: an array of them would be cleared in memory
        // before they are taken into registers.
        V4 s00 = {}, s01 = {}, s02 = {}, s03 = {}, s10 = {}, s11 = {}, s12 = {}, s13 = {};
        V4 s20 = {}, s21 = {}, s22 = {}, s23 = {}, s30 = {}, s31 = {}, s32 = {}, s33 = {};
        for (; l + 4 <= len; l += 4)
        {
            V4 vx, vy, vz, vw, v;
            LOAD(vx, x + l);
            LOAD(vy, y + l);
            LOAD(vz, z + l);
            LOAD(vw, w + l);
            LOAD(v, a + l);
            s00 += v * vx;
            s01 += v * vy;
            s02 += v * vz;
            s03 += v * vw;
            LOAD(v, b + l);
            s10 += v * vx;
            s11 += v * vy;
            s12 += v * vz;
            s13 += v * vw;
            LOAD(v, c + l);
            s20 += v * vx;
            s21 += v * vy;
            s22 += v * vz;
            s23 += v * vw;
            LOAD(v, d + l);
            s30 += v * vx;
            s31 += v * vy;
            s32 += v * vz;
            s33 += v * vw;
        }
        SumLanes(s00, s01, s02, s03, row[0]);
        SumLanes(s10, s11, s12, s13, row[1]);
        SumLanes(s20, s21, s22, s23, row[2]);
        SumLanes(s30, s31, s32, s33, row[3]);
    }
    for (; l < len; ++l)
    {
        const V4 q = {x[l], y[l], z[l], w[l]};
        row[0] += a[l] * q;
        row[1] += b[l] * q;
        row[2] += c[l] * q;
        row[3] += d[l] * q;
    }

    // The columns' entries in the tile's rows, turned so that g[i] holds
    // row i of all four columns.
    V4 g[4], t[4];
    LOAD(t[0], x + len);
    LOAD(t[1], y + len);
    LOAD(t[2], z + len);
    LOAD(t[3], w + len);
    Transpose(t, g);
    // The rows in turn, each with the new entries of the rows above it.
    const double* const l1 = b + len;
    const double* const l2 = c + len;
    const double* const l3 = d + len;
    // The fronts, all sixteen at once from the first entry any of them
    // covers: an entry's lane adds each product in turn from its own first
    // entry on and +0 before it, which leaves its sum as it is (a sum begun
    // at +0 never becomes -0).
    V4 f[4] = {}, v[4];
    const M4 colSpan = {colLead[0], colLead[1], colLead[2], colLead[3]};
    M4 span[4];
    UINT maxRow = 0, maxCol = 0;
    for (int i = 0; i < 4; ++i)
    {
        const long long r = rowLead[i];
        const M4 shorter = colSpan < M4{r, r, r, r};
        span[i] = (colSpan & shorter) | (M4{r, r, r, r} & ~shorter);
        maxRow = rowLead[i] > maxRow ? rowLead[i] : maxRow;
        maxCol = colLead[i] > maxCol ? colLead[i] : maxCol;
    }
    const long long lead = maxRow < maxCol ? maxRow : maxCol;
    if (lead <= static_cast<long long>(readable))
    {
        // Four places at a time, the columns' entries turned so that q[k]
        // holds place t0 - k of all four.
        // The four sums stay in registers: the places of a group are taken
        // in turn, a place past the last (t < 1) adds nothing.
        V4 f0 = {}, f1 = {}, f2 = {}, f3 = {};
        for (long long t0 = lead; t0 > 0; t0 -= 4)
        {
            V4 e[4], q[4];
            LOAD(e[0], x - t0);
            LOAD(e[1], y - t0);
            LOAD(e[2], z - t0);
            LOAD(e[3], w - t0);
            Transpose(e, q);
#pragma GCC unroll 4
            for (int k = 0; k < 4; ++k)
            {
                const long long t = t0 - k;
                if (t < 1)
                    break;
                const M4 tt = {t, t, t, t};
                f0 += (V4)((M4)(a[-t] * q[k]) & (span[0] >= tt));
                f1 += (V4)((M4)(b[-t] * q[k]) & (span[1] >= tt));
                f2 += (V4)((M4)(c[-t] * q[k]) & (span[2] >= tt));
                f3 += (V4)((M4)(d[-t] * q[k]) & (span[3] >= tt));
            }
        }
        f[0] = f0;
        f[1] = f1;
        f[2] = f2;
        f[3] = f3;
    }
    else
    {
        // Near the start of the array: places before a run's front are not
        // read, the run's first entry stands in for them.
        for (long long t = lead; t > 0; --t)
        {
            const V4 q = {x[-(t < colLead[0] ? t : colLead[0])], y[-(t < colLead[1] ? t : colLead[1])],
                          z[-(t < colLead[2] ? t : colLead[2])], w[-(t < colLead[3] ? t : colLead[3])]};
            for (int i = 0; i < 4; ++i)
            {
                const V4 p = rows[i][-(t < rowLead[i] ? t : rowLead[i])] * q;
                f[i] += (V4)((M4)p & (span[i] >= t));
            }
        }
    }
    v[0] = g[0] - (f[0] + row[0]);
    v[1] = g[1] - ((f[1] + row[1]) + l1[0] * v[0]);
    v[2] = g[2] - (((f[2] + row[2]) + l2[0] * v[0]) + l2[1] * v[1]);
    v[3] = g[3] - ((((f[3] + row[3]) + l3[0] * v[0]) + l3[1] * v[1]) + l3[2] * v[2]);
    Transpose(v, t);
    std::memcpy(x + len, &t[0], sizeof(V4));
    std::memcpy(y + len, &t[1], sizeof(V4));
    std::memcpy(z + len, &t[2], sizeof(V4));
    std::memcpy(w + len, &t[3], sizeof(V4));
}

// The four sums side by side over the part all four runs have, so that each
// one's additions overlap with the others'; each run then goes on alone.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void ProfileDotBlocked4(
    const double* const x[4], const double* const y[4], const UINT len[4], double out[4])
{
    UINT common = len[0];
    for (int k = 1; k < 4; ++k)
        common = len[k] < common ? len[k] : common;
    common &= ~3u;
    // Four named sums and runs: in an array the sums would go through
    // memory on every step, each step waiting for the last one's store.
    const double *x0 = x[0], *x1 = x[1], *x2 = x[2], *x3 = x[3];
    const double *y0 = y[0], *y1 = y[1], *y2 = y[2], *y3 = y[3];
    V4 a0 = {}, a1 = {}, a2 = {}, a3 = {};
    for (UINT l = 0; l < common; l += 4)
    {
        AddProducts(a0, x0 + l, y0 + l);
        AddProducts(a1, x1 + l, y1 + l);
        AddProducts(a2, x2 + l, y2 + l);
        AddProducts(a3, x3 + l, y3 + l);
    }
    const V4 acc[4] = {a0, a1, a2, a3};
    for (int k = 0; k < 4; ++k)
    {
        const double* xk = x[k];
        const double* yk = y[k];
        V4 a = acc[k];
        UINT l = common;
        for (; l + 4 <= len[k]; l += 4)
        {
            V4 vx, vy;
            LOAD(vx, xk + l);
            LOAD(vy, yk + l);
            a += vx * vy;
        }
        double s = Sum(a);
        for (; l < len[k]; ++l)
            s += xk[l] * yk[l];
        out[k] = s;
    }
}
