// The solution for many right-hand sides at once with a decomposed profile
// (ProfileSolveColumns, declared in SkylineMatrix.h).
//
// Every column of the right-hand sides gets exactly the operations of the
// one-column solution, in the same order: the forward reduction sums the
// products of row j from the top of column j down, from 0, and then takes
// the sum from the entry; the back substitution takes the products of
// column k from the entries above it, for k from the last column up. What
// the kernels change is only how the work is grouped:
//   - all columns of a group (up to kMaxGroup) go through the profile in one
//     pass, their sums in registers, so that the profile is read once for
//     them all;
//   - the forward reduction forms the sums of two rows together where their
//     skylines overlap (one read of each row of the right-hand sides serves
//     both, and two independent sums keep the adder busy); the second row
//     adds its product with the first row last, once the first is final;
//   - the back substitution takes two columns together where they overlap:
//     each row gets the product of the right column and then that of the
//     left one, as in the one-column order; the right column's entry in the
//     left column's row is taken first, so that this row is final before it
//     is used.
// No multiply and add are fused, so the results are the same to the last bit
// on every processor.

#include "numerics/SkylineMatrix.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Widest group of columns that one pass takes.
constexpr std::size_t kMaxGroup = 24;

template <std::size_t W>
[[gnu::always_inline]] inline void AddProducts(double* s, double a, const double* r)
{
#pragma GCC unroll 32
    for (std::size_t c = 0; c < W; ++c)
        s[c] += a * r[c];
}

template <std::size_t W>
[[gnu::always_inline]] inline void TakeProducts(double* r, const double* vk, double a)
{
#pragma GCC unroll 32
    for (std::size_t c = 0; c < W; ++c)
        r[c] = r[c] - vk[c] * a;
}

// Asks for the profile entries from..to ahead of their use: the columns are
// read a few at a time, too little for the processor to fetch them itself.
[[gnu::always_inline]] inline void Prefetch(const double* from, const double* to)
{
    for (const char* p = reinterpret_cast<const char*>(from); p < reinterpret_cast<const char*>(to); p += 64)
        __builtin_prefetch(p, 0);
}

template <std::size_t W>
[[gnu::always_inline]] inline void Forward(const double* profile, const UINT* address, UINT n, UINT start, double* v,
                                           std::size_t stride)
{
    auto row = [&](UINT i) { return v + static_cast<std::size_t>(i) * stride; };
    UINT j = start + 1;
    for (; j + 1 < n; j += 2) {
        if (j + 3 < n)
            Prefetch(profile + address[j + 1], profile + address[j + 3]);
        const UINT h0 = address[j] - address[j - 1];
        const UINT h1 = address[j + 1] - address[j];
        const UINT t0 = j - h0;      // top of column j
        const UINT t1 = j + 1 - h1;  // top of column j + 1
        const double* c0 = profile + address[j - 1] - t0;  // c0[l]: entry in row l
        const double* c1 = profile + address[j] - t1;
        const UINT lo = std::max(t0, t1);
        const UINT leadEnd = std::min(lo, j);
        double s0[W], s1[W];
        for (std::size_t c = 0; c < W; ++c) {
            s0[c] = 0.0;
            s1[c] = 0.0;
        }
        for (UINT l = t0; l < leadEnd; ++l)
            AddProducts<W>(s0, c0[l], row(l));
        for (UINT l = t1; l < leadEnd; ++l)
            AddProducts<W>(s1, c1[l], row(l));
        for (UINT l = lo; l < j; ++l) {
            const double* r = row(l);
            AddProducts<W>(s0, c0[l], r);
            AddProducts<W>(s1, c1[l], r);
        }
        double* vj = row(j);
        if (h0 > 0)
            for (std::size_t c = 0; c < W; ++c)
                vj[c] -= s0[c];
        if (h1 > 0) {
            AddProducts<W>(s1, c1[j], vj);
            double* vj1 = row(j + 1);
            for (std::size_t c = 0; c < W; ++c)
                vj1[c] -= s1[c];
        }
    }
    for (; j < n; ++j) {
        const UINT h = address[j] - address[j - 1];
        if (h == 0)
            continue;
        const UINT t = j - h;
        const double* col = profile + address[j - 1] - t;
        double s[W];
        for (std::size_t c = 0; c < W; ++c)
            s[c] = 0.0;
        for (UINT l = t; l < j; ++l)
            AddProducts<W>(s, col[l], row(l));
        double* vj = row(j);
        for (std::size_t c = 0; c < W; ++c)
            vj[c] -= s[c];
    }
}

template <std::size_t W>
[[gnu::always_inline]] inline void Back(const double* profile, const UINT* address, UINT n, double* v,
                                        std::size_t stride)
{
    auto row = [&](UINT i) { return v + static_cast<std::size_t>(i) * stride; };
    UINT k = n - 1;
    for (; k >= 2; k -= 2) {
        if (k >= 4)
            Prefetch(profile + address[k - 4], profile + address[k - 2]);
        const UINT hk = address[k] - address[k - 1];
        const UINT hm = address[k - 1] - address[k - 2];
        const UINT tk = k - hk;      // top of column k
        const UINT tm = k - 1 - hm;  // top of column k - 1
        const double* ck = profile + address[k - 1] - tk;
        const double* cm = profile + address[k - 2] - tm;
        double vk[W], vm[W];
        for (std::size_t c = 0; c < W; ++c)
            vk[c] = row(k)[c];
        if (hk > 0)
            TakeProducts<W>(row(k - 1), vk, ck[k - 1]);
        for (std::size_t c = 0; c < W; ++c)
            vm[c] = row(k - 1)[c];
        // Rows [tk, k - 1) take column k, rows [tm, k - 1) column k - 1.
        const UINT lo = std::max(tk, tm);
        const UINT leadEnd = std::min(lo, k - 1);
        for (UINT l = tk; l < leadEnd; ++l)
            TakeProducts<W>(row(l), vk, ck[l]);
        for (UINT l = tm; l < leadEnd; ++l)
            TakeProducts<W>(row(l), vm, cm[l]);
        for (UINT l = lo; l < k - 1; ++l) {
            double* r = row(l);
            TakeProducts<W>(r, vk, ck[l]);
            TakeProducts<W>(r, vm, cm[l]);
        }
    }
    if (k == 1 && address[1] - address[0] > 0)
        TakeProducts<W>(row(0), row(1), profile[address[0]]);
}

// Forward reduction with L, scaling with D⁻¹ from each column's first
// non-zero row on (first, relative to the group) and back substitution with
// Lᵀ of the W columns at v.
template <std::size_t W>
[[gnu::always_inline]] inline void SolveGroup(const double* profile, const double* diagonal, double* v,
                                              std::size_t stride, const UINT* address, UINT n, UINT start,
                                              const UINT* first)
{
    Forward<W>(profile, address, n, start, v, stride);
    for (UINT j = start; j < n; ++j) {
        double* vj = v + static_cast<std::size_t>(j) * stride;
        const double dj = diagonal[j];
        for (std::size_t c = 0; c < W; ++c)
            if (j >= first[c])
                vj[c] = dj * vj[c];
    }
    Back<W>(profile, address, n, v, stride);
}

template <std::size_t... W>
[[gnu::always_inline]] inline void SolveGroupOfWidth(std::size_t w, std::index_sequence<W...>, const double* profile,
                                                     const double* diagonal, double* v, std::size_t stride,
                                                     const UINT* address, UINT n, UINT start, const UINT* first)
{
    ((w == W + 1 ? SolveGroup<W + 1>(profile, diagonal, v, stride, address, n, start, first) : void()), ...);
}

[[gnu::always_inline]] inline void SolveGroupsOf(const double* profile, const double* diagonal, double* v,
                                                 std::size_t width, const UINT* address, UINT n, UINT start,
                                                 const UINT* first)
{
    for (std::size_t c0 = 0; c0 < width;) {
        const std::size_t w = std::min(kMaxGroup, width - c0);
        SolveGroupOfWidth(w, std::make_index_sequence<kMaxGroup>(), profile, diagonal, v + c0, width, address, n,
                          start, first + c0);
        c0 += w;
    }
}

void SolveGroupsPortable(const double* profile, const double* diagonal, double* v, std::size_t width,
                         const UINT* address, UINT n, UINT start, const UINT* first)
{
    SolveGroupsOf(profile, diagonal, v, width, address, n, start, first);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same operations on wider registers where the processor has them.
__attribute__((target("avx2"))) void SolveGroupsAvx2(const double* profile, const double* diagonal, double* v,
                                                     std::size_t width, const UINT* address, UINT n, UINT start,
                                                     const UINT* first)
{
    SolveGroupsOf(profile, diagonal, v, width, address, n, start, first);
}

__attribute__((target("avx512f"))) void SolveGroupsAvx512(const double* profile, const double* diagonal, double* v,
                                                         std::size_t width, const UINT* address, UINT n,
                                                         UINT start, const UINT* first)
{
    SolveGroupsOf(profile, diagonal, v, width, address, n, start, first);
}
#endif

void SolveGroups(const double* profile, const double* diagonal, double* v, std::size_t width, const UINT* address,
                 UINT n, UINT start, const UINT* first)
{
#if defined(__GNUC__) && defined(__x86_64__)
    static const int level = __builtin_cpu_supports("avx512f") ? 2 : __builtin_cpu_supports("avx2") ? 1 : 0;
    if (level == 2) {
        SolveGroupsAvx512(profile, diagonal, v, width, address, n, start, first);
        return;
    }
    if (level == 1) {
        SolveGroupsAvx2(profile, diagonal, v, width, address, n, start, first);
        return;
    }
#endif
    SolveGroupsPortable(profile, diagonal, v, width, address, n, start, first);
}

}  // namespace

void ProfileSolveColumns(const double* profile, const double* diagonal, double* v, UINT m, const UINT* address,
                         UINT n)
{
    if (n == 0 || m == 0)
        return;
    const std::size_t width = m;
    // Per column the first non-zero row: ProfileSolve starts there and leaves
    // a zero column as it is.
    std::vector<UINT> first(width, n);
    for (UINT i = 0; i < n; ++i)
        for (std::size_t c = 0; c < width; ++c)
            if (first[c] == n && v[i * width + c] != 0.0)
                first[c] = i;
    const UINT start = *std::min_element(first.begin(), first.end());
    if (start == n)
        return;
    std::vector<double> keep;
    bool anyZero = false;
    for (std::size_t c = 0; c < width; ++c)
        anyZero = anyZero || first[c] == n;
    if (anyZero)
        keep.assign(v, v + static_cast<std::size_t>(n) * width);

    // Forward reduction with L; above a column's first non-zero row its
    // entries are zero and stay so. Then the scaling with D⁻¹ from each
    // column's first non-zero row on, and the back substitution with Lᵀ.
    SolveGroups(profile, diagonal, v, width, address, n, start, first.data());
    // A zero right-hand side has the zero solution, as it was given.
    if (anyZero)
        for (UINT i = 0; i < n; ++i)
            for (std::size_t c = 0; c < width; ++c)
                if (first[c] == n)
                    v[i * width + c] = keep[i * width + c];
}
