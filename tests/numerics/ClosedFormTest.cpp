#include "numerics/ClosedForm.h"
#include "numerics/NumericsExc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

CMatrix<double> Mat(UINT n, std::initializer_list<double> v)
{
    CMatrix<double> m(n, static_cast<UINT>(v.size()) / n);
    UINT k = 0;
    for (double x : v) {
        m(k / m.GetCols(), k % m.GetCols()) = x;
        ++k;
    }
    return m;
}

CMatrix<double> Random(UINT n, std::mt19937& gen)
{
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    CMatrix<double> m(n, n);
    for (UINT i = 0; i < n; ++i)
        for (UINT j = 0; j < n; ++j)
            m(i, j) = d(gen) + (i == j ? 2.0 : 0.0);
    return m;
}

// Determinant by Gaussian elimination with partial pivoting, for comparison.
double GaussDeterminant(CMatrix<double> a)
{
    const UINT n = a.GetRows();
    double det = 1.0;
    for (UINT k = 0; k < n; ++k) {
        UINT p = k;
        for (UINT i = k + 1; i < n; ++i)
            if (std::fabs(a(i, k)) > std::fabs(a(p, k)))
                p = i;
        if (p != k) {
            for (UINT j = 0; j < n; ++j)
                std::swap(a(k, j), a(p, j));
            det = -det;
        }
        det *= a(k, k);
        for (UINT i = k + 1; i < n; ++i) {
            const double f = a(i, k) / a(k, k);
            for (UINT j = k; j < n; ++j)
                a(i, j) -= f * a(k, j);
        }
    }
    return det;
}

// The expansion written as a loop: the permutations σ in lexicographic order
// (the identity first), one running total from 0.0, each product
// a(rows[σ(0)], cols[0]) · … multiplied from its first factor to its last.
double ReferenceExpansion(const CMatrix<double>& a, const std::vector<UINT>& rows,
                          const std::vector<UINT>& cols)
{
    std::vector<std::size_t> s(rows.size());
    std::iota(s.begin(), s.end(), 0);
    double total = 0.0;
    do {
        double prod = a(rows[s[0]], cols[0]);
        for (std::size_t k = 1; k < s.size(); ++k)
            prod = prod * a(rows[s[k]], cols[k]);
        int inversions = 0;
        for (std::size_t i = 0; i < s.size(); ++i)
            for (std::size_t j = i + 1; j < s.size(); ++j)
                inversions += s[i] > s[j] ? 1 : 0;
        total = inversions % 2 == 0 ? total + prod : total - prod;
    } while (std::next_permutation(s.begin(), s.end()));
    return total;
}

std::vector<UINT> IndicesWithout(UINT n, UINT skip)
{
    std::vector<UINT> r;
    for (UINT i = 0; i < n; ++i)
        if (i != skip)
            r.push_back(i);
    return r;
}

// Matrices whose rounding depends on the order of the terms: entries spread
// over many binary orders, integers that cancel exactly, and signed zeros.
CMatrix<double> Awkward(UINT n, std::mt19937_64& gen)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::uniform_int_distribution<int> e(-40, 40), small(-4, 4), kind(0, 2);
    const int k = kind(gen);
    CMatrix<double> m(n, n);
    for (UINT i = 0; i < n; ++i)
        for (UINT j = 0; j < n; ++j) {
            const int z = small(gen);
            m(i, j) = k == 0   ? std::ldexp(u(gen), e(gen))
                      : k == 1 ? static_cast<double>(z)
                               : (z == 0 ? -0.0 : z == 1 ? 0.0 : u(gen) * 1e3);
        }
    return m;
}

std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

int Code(auto&& f)
{
    try {
        f();
    } catch (const CMatExc& e) {
        return e.GetCode();
    }
    return -1;
}

}  // namespace

TEST(ClosedFormDeterminant, WorkedValues)
{
    EXPECT_EQ(MatrixDeterminant(Mat(2, {1, 2, 3, 4})), -2.0);
    EXPECT_EQ(MatrixDeterminant(Mat(2, {3, 4, 1, 2})), 2.0);
    EXPECT_EQ(MatrixDeterminant(Mat(3, {1, 2, 3, 4, 5, 6, 7, 8, 9})), 0.0);
    CMatrix<double> z = Mat(4, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 1, 3, 5, 9});
    EXPECT_EQ(MatrixDeterminant(z), 0.0);
    for (UINT n = 2; n <= 6; ++n) {
        CMatrix<double> id(n, n);
        id.Fill(0.0);
        for (UINT i = 0; i < n; ++i)
            id(i, i) = 1.0;
        EXPECT_EQ(MatrixDeterminant(id), 1.0) << n;
    }
    // Extra columns are not read; too few columns fail at the first read beyond.
    EXPECT_EQ(MatrixDeterminant(Mat(2, {1, 2, 99, 3, 4, 99})), -2.0);
    EXPECT_EQ(Code([] { MatrixDeterminant(Mat(3, {1, 2, 3, 4, 5, 6})); }), CMatExc::INVALID_INDEX);
}

TEST(ClosedFormDeterminant, OrdersOutsideTwoToSixAreRefused)
{
    for (UINT n : {0u, 1u, 7u}) {
        CMatrix<double> m(n, n);
        m.Fill(1.0);
        EXPECT_EQ(Code([&] { MatrixDeterminant(m); }), CMatExc::INVALID_SIZE) << n;
        EXPECT_EQ(Code([&] { MatrixInverse(m); }), CMatExc::INVALID_SIZE) << n;
    }
}

TEST(ClosedFormDeterminant, AgreesWithEliminationAndIsTheInverseDivisor)
{
    std::mt19937 gen(42);
    for (UINT n = 2; n <= 6; ++n)
        for (int trial = 0; trial < 5; ++trial) {
            const CMatrix<double> a = Random(n, gen);
            const CMatrix<double> copy(a);
            const double d = MatrixDeterminant(a);
            EXPECT_NEAR(d, GaussDeterminant(a), 1e-12 * std::fabs(d));
            const CMatrix<double> inv = MatrixInverse(a);
            // a · a⁻¹ = I to rounding.
            const CMatrix<double> prod = a * inv;
            for (UINT i = 0; i < n; ++i)
                for (UINT j = 0; j < n; ++j)
                    EXPECT_NEAR(prod(i, j), i == j ? 1.0 : 0.0, 1e-13);
            for (UINT i = 0; i < n; ++i)
                for (UINT j = 0; j < n; ++j)
                    EXPECT_EQ(a(i, j), copy(i, j));
        }
}

// Bit for bit the expansion with its terms in the stated order, for the
// determinant and for every cofactor of the inverse (the adjugate entry (i, j)
// is (−1)^(i+j) times the minor at (j, i), scaled by the reciprocal of the
// determinant).
TEST(ClosedFormDeterminant, EveryTermSummedInPermutationOrder)
{
    std::mt19937_64 gen(20240601);
    for (UINT n = 2; n <= 6; ++n)
        for (int trial = 0; trial < 200; ++trial) {
            const CMatrix<double> a = Awkward(n, gen);
            std::vector<UINT> all(n);
            std::iota(all.begin(), all.end(), 0u);
            const double d = ReferenceExpansion(a, all, all);
            ASSERT_EQ(Bits(MatrixDeterminant(a)), Bits(d)) << n << " " << trial;
            const double rd = 1.0 / d;
            if (d == 0.0 || !std::isfinite(rd))
                continue;
            const CMatrix<double> inv = MatrixInverse(a);
            for (UINT i = 0; i < n; ++i)
                for (UINT j = 0; j < n; ++j) {
                    const double minor =
                        ReferenceExpansion(a, IndicesWithout(n, j), IndicesWithout(n, i));
                    const double cofactor = (i + j) % 2 == 0 ? minor : -minor;
                    ASSERT_EQ(Bits(inv(i, j)), Bits(rd * cofactor)) << n << " " << trial;
                }
        }
}

TEST(ClosedFormInverse, WorkedValues)
{
    const CMatrix<double> inv = MatrixInverse(Mat(2, {4, 7, 2, 6}));
    EXPECT_NEAR(inv(0, 0), 0.6, 1e-15);
    EXPECT_NEAR(inv(0, 1), -0.7, 1e-15);
    EXPECT_NEAR(inv(1, 0), -0.2, 1e-15);
    EXPECT_NEAR(inv(1, 1), 0.4, 1e-15);

    const CMatrix<double> wide = MatrixInverse(Mat(2, {4, 7, 99, 2, 6, 99}));
    EXPECT_EQ(wide.GetCols(), 2u);
    EXPECT_NEAR(wide(1, 1), 0.4, 1e-15);
    EXPECT_EQ(Code([] { MatrixInverse(Mat(3, {1, 2, 3, 4, 5, 6})); }), CMatExc::INVALID_INDEX);
}

// A singular matrix raises instead of filling the inverse with ±∞ and NaN.
TEST(ClosedFormInverse, SingularMatricesRaise)
{
    EXPECT_THROW(MatrixInverse(Mat(2, {1, 2, 2, 4})), CNumericsExc);
    EXPECT_THROW(MatrixInverse(Mat(2, {0, 0, 0, 0})), CNumericsExc);
    EXPECT_THROW(MatrixInverse(Mat(3, {1, 2, 3, 4, 5, 6, 7, 8, 9})), CNumericsExc);
    EXPECT_THROW(MatrixInverse(Mat(2, {1e-200, 0, 0, 1e-200})), CNumericsExc);
    EXPECT_THROW(MatrixInverse(Mat(2, {NAN, 0, 0, 1})), CNumericsExc);
    // It is a CMatExc with code INVALID_SIZE for the callers that catch only those.
    EXPECT_EQ(Code([] { MatrixInverse(Mat(2, {1, 2, 2, 4})); }), CMatExc::INVALID_SIZE);
}
