#include "numerics/ClosedForm.h"
#include "numerics/NumericsExc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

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
