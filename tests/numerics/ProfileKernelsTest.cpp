#include "numerics/ProfileKernels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The summation order the kernels promise, written out one product at a
// time: four interleaved partial sums over the whole groups of four, added
// pairwise, then the entries left over one by one.
double FixedOrderDot(const double* x, const double* y, UINT len)
{
    double part[4] = {0.0, 0.0, 0.0, 0.0};
    UINT l = 0;
    for (; l + 4 <= len; l += 4)
        for (UINT u = 0; u < 4; ++u)
            part[u] += x[l + u] * y[l + u];
    double s = (part[0] + part[1]) + (part[2] + part[3]);
    for (; l < len; ++l)
        s += x[l] * y[l];
    return s;
}

std::uint64_t Bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Values of widely different magnitudes and both signs, so that any other
// order of the additions shows in the last bits.
std::vector<double> Entries(UINT len, double seed)
{
    std::vector<double> v(len);
    double t = seed;
    for (UINT l = 0; l < len; ++l) {
        t = t * 1.618033988749895 + 0.3141592653589793;
        t -= static_cast<double>(static_cast<long long>(t));
        v[l] = (t - 0.5) * ((l % 3 == 0) ? 1.0e8 : (l % 3 == 1 ? 1.0 : 1.0e-7));
    }
    return v;
}

class ProfileKernelsOrder : public ::testing::TestWithParam<UINT>
{
};

TEST_P(ProfileKernelsOrder, DotMatchesTheFixedOrderBitForBit)
{
    const UINT len = GetParam();
    const std::vector<double> x = Entries(len, 0.29), y = Entries(len, 0.71);
    EXPECT_EQ(Bits(ProfileDotBlocked(x.data(), y.data(), len)), Bits(FixedOrderDot(x.data(), y.data(), len)));
}

TEST_P(ProfileKernelsOrder, FourDotsMatchTheFixedOrderBitForBit)
{
    // Runs of different lengths around the given one: the part they share
    // and each one's own rest.
    const UINT len = GetParam();
    const UINT lengths[4] = {len, len + 1, len + 6, len > 3 ? len - 3 : 0};
    std::vector<double> x[4], y[4];
    const double* xs[4];
    const double* ys[4];
    for (int k = 0; k < 4; ++k) {
        x[k] = Entries(lengths[k], 0.19 + 0.03 * k);
        y[k] = Entries(lengths[k], 0.83 - 0.04 * k);
        xs[k] = x[k].data();
        ys[k] = y[k].data();
    }
    double out[4];
    ProfileDotBlocked4(xs, ys, lengths, out);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Bits(out[k]), Bits(FixedOrderDot(xs[k], ys[k], lengths[k]))) << "run " << k << ", length " << lengths[k];
}

// The tile's new entries, written out entry by entry in the order the
// kernel promises: no fronts, and fronts of different lengths per row and
// column (one run without any); with places before the runs that may be
// read (not a number, so that they must not count) and with none.
TEST_P(ProfileKernelsOrder, TileReductionMatchesTheFixedOrderBitForBit)
{
    const UINT len = GetParam();
    struct Leads
    {
        UINT row[4];
        UINT col[4];
    };
    constexpr UINT kPad = 8;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Leads& leads : {Leads{{0, 0, 0, 0}, {0, 0, 0, 0}}, Leads{{0, 3, 1, 6}, {2, 0, 7, 1}},
                               Leads{{5, 5, 5, 5}, {5, 4, 3, 2}}, Leads{{9, 8, 9, 9}, {1, 6, 0, 9}}})
        for (const bool readable : {false, true}) {
            std::vector<double> r[4], c[4];
            const double* rows[4];
            double* cols[4];
            for (int i = 0; i < 4; ++i) {
                r[i] = Entries(leads.row[i] + len + 4, 0.13 + 0.07 * i);
                c[i] = Entries(leads.col[i] + len + 4, 0.57 + 0.05 * i);
                r[i].insert(r[i].begin(), kPad, nan);
                c[i].insert(c[i].begin(), kPad, nan);
                rows[i] = r[i].data() + kPad + leads.row[i];
                cols[i] = c[i].data() + kPad + leads.col[i];
            }
            UINT before = kPad + std::min(*std::min_element(leads.row, leads.row + 4),
                                          *std::min_element(leads.col, leads.col + 4));

            double expected[4][4];
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const int lead = static_cast<int>(std::min(leads.row[i], leads.col[j]));
                    double front = 0.0;
                    for (int t = -lead; t < 0; ++t)
                        front += rows[i][t] * cols[j][t];
                    double sum = front + FixedOrderDot(rows[i], cols[j], len);
                    for (int k = 0; k < i; ++k)
                        sum += rows[i][len + k] * expected[k][j];
                    expected[i][j] = cols[j][len + i] - sum;
                }
            ProfileTileReduce4x4(rows, cols, len, leads.row, leads.col, readable ? before : 0);
            const std::string where = ", length " + std::to_string(len) + ", row lead " +
                                      std::to_string(leads.row[1]) + (readable ? ", readable" : "");
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    EXPECT_EQ(Bits(cols[j][len + i]), Bits(expected[i][j]))
                        << "row " << i << ", column " << j << where;
            // Everything before the tile's rows is left as it was.
            for (int j = 0; j < 4; ++j) {
                const std::vector<double> original = Entries(leads.col[j] + len + 4, 0.57 + 0.05 * j);
                for (UINT l = 0; l < leads.col[j] + len; ++l)
                    ASSERT_EQ(Bits(c[j][kPad + l]), Bits(original[l])) << "column " << j << ", entry " << l << where;
            }
        }
}

// Empty runs, runs shorter than one group, whole groups and every remainder.
INSTANTIATE_TEST_SUITE_P(Lengths, ProfileKernelsOrder, ::testing::Values(0u, 1u, 3u, 4u, 5u, 7u, 8u, 11u, 93u, 96u));

}  // namespace
