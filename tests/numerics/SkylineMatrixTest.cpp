#include "numerics/SkylineMatrix.h"

#include "numerics/ProfileOrder.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <vector>

namespace {

template <typename F>
void ExpectCode(int code, F&& f)
{
    try {
        f();
        ADD_FAILURE() << "no CMatExc thrown";
    } catch (const CMatExc& e) {
        EXPECT_EQ(e.GetCode(), code);
    }
}

CMatrix<unsigned int> Heights(std::initializer_list<unsigned int> h)
{
    CMatrix<unsigned int> m(static_cast<UINT>(h.size()), 1);
    UINT k = 0;
    for (unsigned int v : h)
        m(k++, 0) = v;
    return m;
}

// A skyline matrix from a full symmetric matrix given row by row; the
// heights are taken from the first non-zero entry of each column.
CSkylineMatrix FromDense(UINT n, std::initializer_list<double> values)
{
    std::vector<double> a(values);
    CMatrix<unsigned int> heights(n, 1);
    for (UINT c = 0; c < n; ++c) {
        UINT top = c;
        for (UINT r = 0; r < c; ++r)
            if (a[r * n + c] != 0.0) {
                top = r;
                break;
            }
        heights(c, 0) = c - top;
    }
    CSkylineMatrix k(n);
    k.SetProfile(heights);
    for (UINT c = 0; c < n; ++c)
        for (UINT r = c - heights(c, 0); r <= c; ++r)
            k(r, c) = a[r * n + c];
    return k;
}

std::vector<std::pair<int, int>> Entries(const CTKKinKetteExc& report)
{
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < report.m_aEntries.GetSize(); ++i)
        out.emplace_back(report.m_aEntries.GetAt(i).reason, report.m_aEntries.GetAt(i).dof);
    return out;
}

using Pairs = std::vector<std::pair<int, int>>;

TEST(SkylineMatrix, ProfileLayoutAndElementAccess)
{
    CSkylineMatrix k(3);
    k.SetProfile(Heights({0, 1, 2}));
    const UINT* address = k.GetColumnAddresses();
    EXPECT_EQ(address[0], 0u);
    EXPECT_EQ(address[1], 1u);
    EXPECT_EQ(address[2], 3u);
    k(0, 1) = 1.0;
    k(0, 2) = 2.0;
    k(1, 2) = 3.0;
    k(2, 2) = 9.0;
    const double* profile = k.GetProfile();
    EXPECT_EQ(profile[0], 1.0);
    EXPECT_EQ(profile[1], 2.0);
    EXPECT_EQ(profile[2], 3.0);
    EXPECT_EQ(k.GetAt(2, 0), profile[1]);  // symmetric
    EXPECT_EQ(k(2, 1), 3.0);
    EXPECT_EQ(k.GetAt(2, 2), 9.0);

    CSkylineMatrix s(3);
    s.SetProfile(Heights({0, 1, 1}));
    EXPECT_EQ(s.GetAt(0, 2), 0.0);  // outside the profile: an ordinary zero
    ExpectCode(CMatExc::INVALID_INDEX, [&] { s(0, 2); });
    ExpectCode(CMatExc::INVALID_INDEX, [&] { s(3, 0); });
    ExpectCode(CMatExc::INVALID_INDEX, [&] { s.GetAt(0, 3); });
}

TEST(SkylineMatrix, BadHeightsAreRefusedWithoutChange)
{
    CSkylineMatrix k(3);
    k.SetProfile(Heights({0, 1, 1}));
    k(1, 2) = 5.0;
    ExpectCode(CMatExc::INVALID_SIZE, [&] { k.SetProfile(Heights({0, 1, 3})); });  // above row 0
    ExpectCode(CMatExc::INVALID_SIZE, [&] { k.SetProfile(Heights({0, 1})); });
    ExpectCode(CMatExc::INVALID_SIZE, [] { CSkylineMatrix().SetProfile(CMatrix<unsigned int>(0, 1)); });
    EXPECT_EQ(k.GetColumnAddresses()[2], 2u);
    EXPECT_EQ(k(1, 2), 5.0);
}


// A structure rebuilt after a change takes a new profile in the array it has
// while that is long enough and at most twice the length needed; either way
// the new profile holds only zeros.
TEST(SkylineMatrix, NewProfileReusesTheArrayInHandAndIsZero)
{
    struct Case
    {
        UINT order;
        std::initializer_list<unsigned int> heights;
        bool sameArray;
    };
    // Starts from order 4, heights 0 1 2 3 (6 entries).
    const Case cases[] = {
        {4, {0, 1, 2, 3}, true},   // the same pattern
        {4, {0, 1, 1, 1}, true},   // shrunk to 3 of 6
        {4, {0, 1, 0, 1}, false},  // shrunk to 2 of 6: released
        {3, {0, 1, 2}, true},      // another order, 3 of 6
        {5, {0, 1, 2, 3, 1}, false},  // grown beyond the array
    };
    for (const Case& c : cases) {
        CSkylineMatrix k(4);
        k.SetProfile(Heights({0, 1, 2, 3}));
        for (UINT j = 1; j < 4; ++j)
            for (UINT i = 0; i < j; ++i)
                k(i, j) = 1.0 + i + 10.0 * j;
        const double* before = k.GetProfile();
        k.SetSize(c.order);
        k.SetProfile(Heights(c.heights));
        EXPECT_EQ(k.GetProfile() == before, c.sameArray) << c.order << " " << c.heights.size();
        const UINT length = k.GetColumnAddresses()[c.order - 1];
        for (UINT p = 0; p < length; ++p)
            EXPECT_EQ(k.GetProfile()[p], 0.0) << p;
        for (UINT i = 0; i < c.order; ++i)
            EXPECT_EQ(k.GetAt(i, i), 0.0);
    }
}
struct DecompositionCase
{
    const char* name;
    UINT n;
    std::vector<double> dense;
    Pairs report;
    int counts[4];
    double determinant;
    int negative;
};

// Keeps test listings readable: a case prints as its name, not as raw bytes.
void PrintTo(const DecompositionCase& c, std::ostream* os) { *os << c.name; }

class Decomposition : public ::testing::TestWithParam<DecompositionCase>
{
};

TEST_P(Decomposition, ReportsSuspiciousPivots)
{
    const DecompositionCase& c = GetParam();
    CSkylineMatrix k(c.n);
    {
        CMatrix<unsigned int> h(c.n, 1);
        for (UINT j = 0; j < c.n; ++j)
            h(j, 0) = j;  // full profile
        k.SetProfile(h);
        for (UINT j = 0; j < c.n; ++j)
            for (UINT i = 0; i <= j; ++i)
                k(i, j) = c.dense[i * c.n + j];
    }
    const CTKKinKetteExc report = k.Decompose();
    EXPECT_EQ(Entries(report), c.report);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(report.GetCount(r), c.counts[r]) << "reason " << r;
    EXPECT_NEAR(k.GetDeterminant(), c.determinant, 1e-12 * std::fabs(c.determinant) + 1e-300);
    EXPECT_EQ(k.CountNegativeDiagonal(), c.negative);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Decomposition,
    ::testing::Values(
        DecompositionCase{"Regular", 2, {2, 1, 1, 4}, {}, {0, 0, 0, 0}, 7.0, 0},
        DecompositionCase{"SingularTwoByTwo", 2, {1, 1, 1, 1}, {{0, 1}, {2, 1}}, {1, 0, 1, 0}, 0.0, 0},
        DecompositionCase{"SignChange", 2, {1, 2, 2, 1}, {{1, 1}}, {0, 1, 0, 0}, -3.0, 1},
        // A zero pivot in a column without entries above the diagonal is a
        // mechanism too, and the determinant of a singular matrix is 0.
        DecompositionCase{"UncoupledZeroPivot", 3, {1, 0, 0, 0, 0, 0, 0, 0, 2}, {{2, 1}}, {0, 0, 1, 0}, 0.0, 0},
        DecompositionCase{"ZeroPivotAtTheTop", 2, {0, 0, 0, 5}, {{2, 0}}, {0, 0, 1, 0}, 0.0, 0},
        // Zero diagonal whose pivot is negligible against the column.
        DecompositionCase{"ZeroColumn", 3, {1e12, 0, 1, 0, 1, 0, 1, 0, 0}, {{3, 2}}, {0, 0, 0, 1}, -1.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkylineMatrix, DecompositionStoresReciprocalPivotsAndTheFactor)
{
    CSkylineMatrix k = FromDense(2, {2, 1, 1, 4});
    EXPECT_TRUE(k.Decompose().IsEmpty());
    EXPECT_EQ(k(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(k(1, 1), 1.0 / 3.5);
    EXPECT_EQ(k(0, 1), 0.5);

    CSkylineMatrix singular = FromDense(2, {1, 1, 1, 1});
    singular.Decompose();
    EXPECT_EQ(singular(1, 1), 0.0);
}

TEST(SkylineMatrix, LogDeterminantNegatesTheSumAtEachNegativePivot)
{
    CSkylineMatrix k = FromDense(2, {2, 0, 0, -4});
    k.Decompose();
    EXPECT_NEAR(k.GetLogDeterminant(), -std::log10(8.0), 1e-14);
    EXPECT_EQ(CSkylineMatrix().GetLogDeterminant(), 0.0);
    EXPECT_EQ(CSkylineMatrix().GetDeterminant(), 1.0);
}

// A banded positive definite matrix with a ragged skyline, and its dense form.
class SolveTest : public ::testing::Test
{
protected:
    static constexpr UINT n = 12;
    void SetUp() override
    {
        CMatrix<unsigned int> h(n, 1);
        for (UINT c = 0; c < n; ++c)
            h(c, 0) = std::min<UINT>(c, 1 + (c * 7) % 4);
        k = CSkylineMatrix(n);
        k.SetProfile(h);
        for (UINT c = 0; c < n; ++c) {
            for (UINT r = c - h(c, 0); r < c; ++r)
                k(r, c) = std::sin(1.0 + r + 3.0 * c);
            k(c, c) = 10.0 + c;
        }
        undecomposed = k;
        ASSERT_TRUE(k.Decompose().IsEmpty());
    }
    CSkylineMatrix k;
    CSkylineMatrix undecomposed;
};

TEST_F(SolveTest, SolutionsReproduceEveryRightHandSide)
{
    CMatrix<double> b(n, 3);
    for (UINT i = 0; i < n; ++i) {
        b(i, 0) = 1.0 + i;
        b(i, 1) = i < 5 ? 0.0 : std::cos(1.0 * i);  // leading zero rows are skipped
        b(i, 2) = i == n - 1 ? 1.0 : 0.0;
    }
    const CMatrix<double> x = k.Solve(b);
    ASSERT_EQ(x.GetRows(), n);
    ASSERT_EQ(x.GetCols(), 3u);
    CMatrix<double> kx;
    undecomposed.Multiply(kx, x);
    const double tolerance = 1e-12;
    for (UINT i = 0; i < n; ++i)
        for (UINT c = 0; c < 3; ++c)
            EXPECT_NEAR(kx(i, c), b(i, c), tolerance * (1.0 + std::fabs(b(i, c))));
}

TEST_F(SolveTest, ZeroRightHandSideAndWrongLength)
{
    CMatrix<double> zero(n, 1);
    zero.Fill(0.0);
    const CMatrix<double> x = k.Solve(zero);
    for (UINT i = 0; i < n; ++i)
        EXPECT_EQ(x(i, 0), 0.0);
    ExpectCode(CMatExc::INVALID_SIZE, [&] { k.Solve(CMatrix<double>(n - 1, 1)); });
    ExpectCode(CMatExc::INVALID_SIZE, [&] { k.Solve(CMatrix<double>(n + 1, 1)); });
}

TEST_F(SolveTest, MultiplyMatchesTheDenseProductAndTakesTheShapeOfX)
{
    CMatrix<double> x(n, 2);
    for (UINT i = 0; i < n; ++i) {
        x(i, 0) = 1.0 - 0.5 * i;
        x(i, 1) = i % 3;
    }
    CMatrix<double> y(1, 1);
    undecomposed.Multiply(y, x);
    ASSERT_EQ(y.GetRows(), n);
    ASSERT_EQ(y.GetCols(), 2u);
    for (UINT c = 0; c < 2; ++c)
        for (UINT i = 0; i < n; ++i) {
            double sum = 0.0;
            for (UINT j = 0; j < n; ++j)
                sum += undecomposed.GetAt(i, j) * x(j, c);
            EXPECT_NEAR(y(i, c), sum, 1e-12 * (1.0 + std::fabs(sum)));
        }
    ExpectCode(CMatExc::INVALID_INDEX, [&] { undecomposed.Multiply(y, CMatrix<double>(n + 1, 1)); });
}

TEST_F(SolveTest, MultiplyVectorEqualsTheMatrixProduct)
{
    CMatrix<double> x(n, 1);
    std::vector<double> xv(n), yv(n, 99.0);  // y is overwritten, not added to
    for (UINT i = 0; i < n; ++i)
        xv[i] = x(i, 0) = std::cos(0.3 * i);
    CMatrix<double> y;
    undecomposed.Multiply(y, x);
    undecomposed.MultiplyVector(xv.data(), yv.data());
    for (UINT i = 0; i < n; ++i)
        EXPECT_EQ(yv[i], y(i, 0)) << i;
}

TEST_F(SolveTest, ShiftedMatrixIsFormedInItsOwnArrays)
{
    CSkylineMatrix m(undecomposed);
    for (UINT c = 0; c < n; ++c)
        m(c, c) = 1.0 + 0.25 * c;
    const double shift = 2.5;
    const CSkylineMatrix expected = undecomposed - shift * m;

    CSkylineMatrix shifted;
    shifted.SetShifted(undecomposed, shift, m);  // takes the structure once
    const double* profile = shifted.GetProfile();
    shifted.SetShifted(undecomposed, shift, m);  // and then reuses it
    EXPECT_EQ(shifted.GetProfile(), profile);
    for (UINT i = 0; i < n; ++i)
        for (UINT j = 0; j < n; ++j)
            EXPECT_EQ(shifted.GetAt(i, j), expected.GetAt(i, j)) << i << ", " << j;

    // Eigenvalues of (K, M) below the shift are the negative pivots.
    CSkylineMatrix low;
    low.SetShifted(undecomposed, 0.0, m);
    low.Decompose();
    EXPECT_EQ(low.CountNegativeDiagonal(), 0);

    ExpectCode(CMatExc::INVALID_SIZE, [&] { shifted.SetShifted(undecomposed, shift, CSkylineMatrix(n)); });
    ExpectCode(CMatExc::INVALID_SIZE, [&] { shifted.SetShifted(shifted, shift, m); });
}

TEST(SkylineMatrix, SingularSystemGivesZeroInTheUnknownOfTheZeroPivot)
{
    CSkylineMatrix k = FromDense(3, {2, 0, 0, 0, 0, 0, 0, 0, 4});
    EXPECT_FALSE(k.Decompose().IsEmpty());
    CMatrix<double> b(3, 1);
    b.Fill(1.0);
    const CMatrix<double> x = k.Solve(b);
    EXPECT_EQ(x(0, 0), 0.5);
    EXPECT_EQ(x(1, 0), 0.0);
    EXPECT_EQ(x(2, 0), 0.25);
}

TEST(SkylineMatrix, ArithmeticRequiresTheSameProfile)
{
    const CSkylineMatrix a = FromDense(3, {1, 2, 0, 2, 3, 4, 0, 4, 5});
    const CSkylineMatrix b = FromDense(3, {1, 1, 0, 1, 1, 1, 0, 1, 1});
    const CSkylineMatrix sum = a + b;
    const CSkylineMatrix diff = a - b;
    const CSkylineMatrix scaled = 2.0 * a;
    EXPECT_EQ(sum.GetAt(1, 2), 5.0);
    EXPECT_EQ(diff.GetAt(2, 2), 4.0);
    EXPECT_EQ(scaled.GetAt(0, 1), 4.0);
    EXPECT_EQ((a * 2.0).GetAt(2, 1), 8.0);
    EXPECT_EQ(a.GetAt(1, 2), 4.0);  // operands unchanged

    CSkylineMatrix other = FromDense(3, {1, 1, 1, 1, 1, 1, 1, 1, 1});  // taller column 2
    CSkylineMatrix target = a;
    ExpectCode(CMatExc::INVALID_SIZE, [&] { target += other; });
    ExpectCode(CMatExc::INVALID_SIZE, [&] { target -= other; });
    ExpectCode(CMatExc::INVALID_SIZE, [&] { target += CSkylineMatrix(2); });
    EXPECT_EQ(target.GetAt(1, 2), 4.0);
}

TEST(SkylineMatrix, CopiesAndStructureCopies)
{
    CSkylineMatrix a = FromDense(3, {1, 2, 0, 2, 3, 4, 0, 4, 5});
    CSkylineMatrix copy(a);
    copy(1, 2) = -1.0;
    EXPECT_EQ(a(1, 2), 4.0);

    CSkylineMatrix structure(5);
    structure.CopyStructure(a);
    structure.SetZero();
    EXPECT_EQ(structure.GetSize(), 3u);
    EXPECT_EQ(structure.GetColumnAddresses()[2], a.GetColumnAddresses()[2]);
    EXPECT_EQ(structure(1, 2), 0.0);
    ExpectCode(CMatExc::INVALID_INDEX, [&] { structure(0, 2); });

    CSkylineMatrix emptied = a;
    emptied = CSkylineMatrix();
    EXPECT_EQ(emptied.GetSize(), 0u);
    emptied.SetZero();

    a.SetSize(3);  // same order: values and heights back to zero
    EXPECT_EQ(a.GetAt(1, 1), 0.0);
    EXPECT_EQ(a.GetColumnAddresses()[2], 0u);
}

TEST(SkylineMatrix, StructureCopiesReuseTheirProfileAsZeros)
{
    // A working matrix given the same structure again keeps its profile
    // array, zeroed, whatever it held; a profile past twice the need is
    // replaced. Arrays of either size (the large one takes huge pages where
    // offered) start as zeros.
    for (const UINT n : {3u, 1600u})
    {
        CSkylineMatrix a(n);
        CMatrix<unsigned int> heights(n, 1);
        for (UINT k = 0; k < n; ++k)
            heights(k, 0) = k;  // full columns
        a.SetProfile(heights);
        for (UINT k = 0; k < n; ++k)
            a(k, k) = 4.0 + k;
        a(0, n - 1) = 1.0;

        CSkylineMatrix work;
        work.CopyStructure(a);
        const std::size_t length = a.GetColumnAddresses()[n - 1];
        const double* first = work.GetProfile();
        for (std::size_t k = 0; k < length; ++k)
            ASSERT_EQ(work.GetProfile()[k], 0.0) << k;
        work.SetShifted(a, 0.5, a);
        EXPECT_EQ(work.GetAt(0, n - 1), 0.5);
        work.CopyStructure(a);
        EXPECT_EQ(work.GetProfile(), first);
        EXPECT_EQ(work.GetAt(0, n - 1), 0.0);

        CSkylineMatrix small(2);
        CMatrix<unsigned int> one(2, 1);
        one(0, 0) = 0;
        one(1, 0) = 1;
        small.SetProfile(one);
        if (length / 2 > 1)  // one entry is less than half the array
        {
            work.CopyStructure(small);
            EXPECT_NE(work.GetProfile(), first);
            EXPECT_EQ(work.GetAt(0, 1), 0.0);
        }
    }
}

TEST(SkylineMatrix, CantileverTipDeflectionMatchesClosedForm)
{
    // One beam element clamped at one end, (w, phi) at the other:
    // K = EI/L³ [[12, -6L], [-6L, 4L²]]; tip deflection P·L³ / (3·EI).
    const double EI = 2.1e8 * 8.36e-5, L = 4.0, P = 10.0;
    const double f = EI / (L * L * L);
    CSkylineMatrix k = FromDense(2, {12 * f, -6 * L * f, -6 * L * f, 4 * L * L * f});
    ASSERT_TRUE(k.Decompose().IsEmpty());
    CMatrix<double> b(2, 1);
    b(0, 0) = P;
    b(1, 0) = 0.0;
    const CMatrix<double> x = k.Solve(b);
    const double expected = P * L * L * L / (3.0 * EI);
    EXPECT_NEAR(x(0, 0), expected, 1e-12 * expected);
    EXPECT_NEAR(k.GetDeterminant(), 12 * f * 4 * L * L * f - 36 * L * L * f * f, 1e-9 * 12 * f * f * L * L);
}

TEST(SkylineMatrix, DumpWritesEveryEntryAndAnnouncesAnEmptyMatrix)
{
    std::ostringstream os;
    testing::internal::CaptureStdout();
    os << CSkylineMatrix();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "######### UNDEFINED! #########\n");
    EXPECT_EQ(os.str(), "\n");

    std::ostringstream full;
    CSkylineMatrix k(2);
    k(0, 0) = 1.5;
    full << k;
    EXPECT_EQ(full.str(), "\n       1.5\t         0\t\n         0\t         0\t\n");
}

TEST(SkylineMatrix, ProfileLongerThanThirtyTwoBitsIsRefused)
{
    // 100,000 columns of full height need about 5·10⁹ entries.
    const UINT n = 100000;
    CMatrix<unsigned int> h(n, 1);
    for (UINT c = 0; c < n; ++c)
        h(c, 0) = c;
    CSkylineMatrix k(n);
    EXPECT_THROW(k.SetProfile(h), CMemoryException);
    EXPECT_EQ(k.GetColumnAddresses()[n - 1], 0u);
}

// ---- larger profiles: blocked factorisation and the factorisation order ----

// A symmetric positive definite matrix of order n with irregular skyline
// tops (heights up to maxHeight), as a dense array, its couplings and its
// skyline in the natural order.
struct IrregularMatrix
{
    UINT n;
    std::vector<double> dense;
    std::vector<std::pair<UINT, UINT>> couplings;

    IrregularMatrix(UINT order, UINT maxHeight) : n(order), dense(static_cast<std::size_t>(order) * order, 0.0)
    {
        for (UINT c = 0; c < n; ++c) {
            const UINT h = std::min<UINT>(c, (c * 37 + 11) % (maxHeight + 1));
            for (UINT r = c - h; r < c; ++r) {
                // Sparse inside the skyline, as a frame's stiffness is.
                if (r != c - h && (r * 7 + c) % 3 == 0)
                    continue;
                const double v = std::sin(0.7 * r + 1.3 * c);
                dense[r * n + c] = dense[c * n + r] = v;
                couplings.emplace_back(r, c);
            }
        }
        for (UINT i = 0; i < n; ++i) {
            double sum = 0.0;
            for (UINT j = 0; j < n; ++j)
                if (j != i)
                    sum += std::fabs(dense[i * n + j]);
            dense[i * n + i] = sum + 1.0 + 0.01 * i;
        }
    }

    CSkylineMatrix Skyline(bool reduceProfile) const
    {
        CSkylineMatrix k(n);
        k.SetPattern(couplings, reduceProfile);
        for (UINT j = 0; j < n; ++j)
            for (UINT i = 0; i <= j; ++i)
                if (i == j || dense[i * n + j] != 0.0)
                    k(i, j) = dense[i * n + j];
        return k;
    }

    // The skyline with every coupling but each keepEvery-th set to zero: the
    // pattern stays, the entries inside it thin out.
    CSkylineMatrix Thinned(bool reduceProfile, std::size_t keepEvery) const
    {
        CSkylineMatrix k = Skyline(reduceProfile);
        for (std::size_t e = 0; e < couplings.size(); ++e)
            if (e % keepEvery != 0)
                k(couplings[e].first, couplings[e].second) = 0.0;
        return k;
    }

    // The pivots of an unblocked dense L·D·Lᵀ in the natural order.
    std::vector<double> DensePivots() const
    {
        std::vector<double> a(dense);
        std::vector<double> d(n);
        for (UINT k = 0; k < n; ++k) {
            d[k] = a[k * n + k];
            for (UINT i = k + 1; i < n; ++i) {
                const double lik = a[i * n + k] / d[k];
                for (UINT j = k + 1; j <= i; ++j)
                    a[i * n + j] -= lik * a[j * n + k];
            }
            for (UINT i = k + 1; i < n; ++i)
                for (UINT j = i + 1; j < n; ++j)
                    a[i * n + j] = a[j * n + i];
        }
        return d;
    }
};

TEST(SkylineMatrix, BlockedFactorisationHasThePivotsOfTheDenseFactorisation)
{
    // Orders around the block and tile sizes and tops that vary from column
    // to column.
    constexpr double kTolerance = 1e-12;
    for (UINT n : {1u, 7u, 9u, 23u, 150u})
        for (UINT maxHeight : {3u, 20u, 149u}) {
            const IrregularMatrix m(n, maxHeight);
            CSkylineMatrix k = m.Skyline(false);
            ASSERT_TRUE(k.Decompose().IsEmpty()) << n << " / " << maxHeight;
            const std::vector<double> pivots = m.DensePivots();
            for (UINT i = 0; i < n; ++i)
                EXPECT_NEAR(1.0 / k.GetAt(i, i), pivots[i], kTolerance * std::fabs(pivots[i]))
                    << n << " / " << maxHeight << ", row " << i;
        }
}

TEST(SkylineMatrix, ReverseCuthillMcKeeTurnsAScatteredChainIntoABand)
{
    // A chain whose links are numbered from both ends inwards: 0, 9, 1, 8, …
    constexpr UINT n = 10;
    std::vector<UINT> chain;
    for (UINT i = 0; i < n / 2; ++i)
        chain.insert(chain.end(), {i, n - 1 - i});
    std::vector<std::pair<UINT, UINT>> links;
    for (UINT i = 0; i + 1 < n; ++i)
        links.emplace_back(chain[i], chain[i + 1]);
    const ProfileGraph graph = ProfileGraph::FromPairs(n, links);
    const std::vector<UINT> place = ReverseCuthillMcKee(graph);
    std::vector<bool> taken(n, false);
    for (UINT p : place) {
        ASSERT_LT(p, n);
        EXPECT_FALSE(taken[p]);
        taken[p] = true;
    }
    const std::vector<UINT> heights = ProfileHeights(graph, place);
    for (UINT k = 1; k < n; ++k)
        EXPECT_EQ(heights[k], 1u) << k;
    EXPECT_EQ(ProfileLength(heights), n - 1);
}

TEST(SkylineMatrix, FactorisationOrderChangesNoResult)
{
    const IrregularMatrix m(150, 149);
    CSkylineMatrix natural = m.Skyline(false);
    CSkylineMatrix reordered = m.Skyline(true);
    ASSERT_FALSE(natural.IsReordered());
    ASSERT_TRUE(reordered.IsReordered());
    for (UINT i = 0; i < m.n; ++i)
        for (UINT j = 0; j < m.n; ++j)
            ASSERT_EQ(reordered.GetAt(i, j), m.dense[i * m.n + j]);

    CMatrix<double> x(m.n, 1), yn, yr;
    for (UINT i = 0; i < m.n; ++i)
        x(i, 0) = std::cos(0.1 * i);
    natural.Multiply(yn, x);
    reordered.Multiply(yr, x);
    constexpr double kTolerance = 1e-12;
    for (UINT i = 0; i < m.n; ++i)
        EXPECT_NEAR(yr(i, 0), yn(i, 0), kTolerance * (1.0 + std::fabs(yn(i, 0))));

    // Sturm count and determinant of a shifted matrix: the shift lies among
    // the eigenvalues, so several pivots are negative.
    CSkylineMatrix identity(natural);
    identity.SetZero();
    for (UINT i = 0; i < m.n; ++i)
        identity(i, i) = 1.0;
    CSkylineMatrix identityReordered(reordered);
    identityReordered.SetZero();
    for (UINT i = 0; i < m.n; ++i)
        identityReordered(i, i) = 1.0;
    const double shift = m.dense[75 * m.n + 75];
    CSkylineMatrix sn, sr;
    sn.SetShifted(natural, shift, identity);
    sr.SetShifted(reordered, shift, identityReordered);
    sn.Decompose();
    sr.Decompose();
    EXPECT_GT(sn.CountNegativeDiagonal(), 0);
    EXPECT_EQ(sr.CountNegativeDiagonal(), sn.CountNegativeDiagonal());
    EXPECT_NEAR(sr.GetDeterminant() / sn.GetDeterminant(), 1.0, 1e-9);

    ASSERT_TRUE(natural.Decompose().IsEmpty());
    ASSERT_TRUE(reordered.Decompose().IsEmpty());
    EXPECT_NEAR(reordered.GetDeterminant() / natural.GetDeterminant(), 1.0, 1e-9);
    const CMatrix<double> un = natural.Solve(x);
    const CMatrix<double> ur = reordered.Solve(x);
    for (UINT i = 0; i < m.n; ++i)
        EXPECT_NEAR(ur(i, 0), un(i, 0), kTolerance * (1.0 + std::fabs(un(i, 0))));
}

TEST(SkylineMatrix, ReportOfAReorderedMatrixNamesTheCallersUnknowns)
{
    // Unknown 3 of a chain is not coupled at all and has no stiffness.
    constexpr UINT n = 12;
    std::vector<std::pair<UINT, UINT>> links;
    const UINT chain[] = {0, 11, 1, 10, 2, 9, 4, 8, 5, 7, 6};
    for (UINT i = 0; i + 1 < std::size(chain); ++i)
        links.emplace_back(chain[i], chain[i + 1]);
    CSkylineMatrix k(n);
    k.SetPattern(links, true);
    ASSERT_TRUE(k.IsReordered());
    for (UINT i = 0; i < n; ++i)
        if (i != 3)
            k(i, i) = 4.0;
    for (const auto& [a, b] : links)
        k(a, b) = -1.0;
    const CTKKinKetteExc report = k.Decompose();
    EXPECT_EQ(Entries(report), (Pairs{{2, 3}}));
}
}  // namespace


TEST(SkylineMatrix, ManyColumnsAtOnceGiveEachColumnsOwnResult)
{
    // Several right-hand sides in one pass over the profile: every column
    // must come out bit for bit as when it is solved or multiplied alone,
    // in the natural order and in the factorisation's own. The columns
    // include a zero one (negative zeros kept), one with leading zero rows
    // and one that is zero except for its last row.
    const IrregularMatrix m(150, 149);
    constexpr UINT kColumns = 5;
    CMatrix<double> x(m.n, kColumns);
    for (UINT i = 0; i < m.n; ++i) {
        x(i, 0) = std::cos(0.1 * i);
        x(i, 1) = i % 2 == 0 ? -0.0 : 0.0;
        x(i, 2) = i < 60 ? 0.0 : std::sin(0.3 * i);
        x(i, 3) = i + 1 == m.n ? 1.0 : 0.0;
        x(i, 4) = 1.0 / (1.0 + i);
    }
    for (bool reduce : {false, true}) {
        const CSkylineMatrix undecomposed = m.Skyline(reduce);
        ASSERT_EQ(undecomposed.IsReordered(), reduce);
        CMatrix<double> y;
        undecomposed.Multiply(y, x);
        CSkylineMatrix k(undecomposed);
        ASSERT_TRUE(k.Decompose().IsEmpty());
        const CMatrix<double> u = k.Solve(x);
        ASSERT_EQ(u.GetRows(), m.n);
        ASSERT_EQ(u.GetCols(), kColumns);
        for (UINT c = 0; c < kColumns; ++c) {
            CMatrix<double> xc(m.n, 1);
            std::vector<double> xv(m.n), yv(m.n);
            for (UINT i = 0; i < m.n; ++i)
                xv[i] = xc(i, 0) = x(i, c);
            undecomposed.MultiplyVector(xv.data(), yv.data());
            const CMatrix<double> uc = k.Solve(xc);
            for (UINT i = 0; i < m.n; ++i) {
                EXPECT_EQ(y(i, c), yv[i]) << reduce << ", column " << c << ", row " << i;
                EXPECT_EQ(u(i, c), uc(i, 0)) << reduce << ", column " << c << ", row " << i;
                EXPECT_EQ(std::signbit(u(i, c)), std::signbit(uc(i, 0)))
                    << reduce << ", column " << c << ", row " << i;
            }
        }
        // The product with itself as the target multiplies the given values.
        CMatrix<double> same(x);
        undecomposed.Multiply(same, same);
        for (UINT i = 0; i < m.n; ++i)
            for (UINT c = 0; c < kColumns; ++c)
                EXPECT_EQ(same(i, c), y(i, c)) << reduce << ", column " << c << ", row " << i;
    }
}

TEST(SkylineMatrix, RowsOfTheNonZeroEntriesGiveTheProfilesProduct)
{
    // A matrix whose profile is mostly zeros, as a mass matrix on the
    // stiffness profile is: the product over the non-zero entries equals
    // the product over the whole profile, in both orders. Only the sign of
    // a zero sum may differ, so the comparison is by value.
    const IrregularMatrix m(150, 149);
    CMatrix<double> x(m.n, 3);
    for (UINT i = 0; i < m.n; ++i) {
        x(i, 0) = std::cos(0.1 * i);
        x(i, 1) = i < 70 ? 0.0 : 1.0 / (1.0 + i);
        x(i, 2) = std::sin(0.37 * i) * 1e3;
    }
    for (bool reduce : {false, true}) {
        CSkylineMatrix a = m.Thinned(reduce, 5);
        ASSERT_EQ(a.IsReordered(), reduce);
        a(3, 3) = 0.0;  // a zero diagonal entry too
        const CSkylineRows rows(a);
        ASSERT_EQ(rows.GetSize(), m.n);
        CMatrix<double> expected, y;
        a.Multiply(expected, x);
        rows.Multiply(y, x);
        ASSERT_EQ(y.GetRows(), m.n);
        ASSERT_EQ(y.GetCols(), 3u);
        for (UINT i = 0; i < m.n; ++i)
            for (UINT c = 0; c < 3; ++c)
                EXPECT_EQ(y(i, c), expected(i, c)) << reduce << ", column " << c << ", row " << i;
        ExpectCode(CMatExc::INVALID_INDEX, [&] { rows.Multiply(y, CMatrix<double>(m.n + 1, 1)); });
    }
}

TEST(SkylineMatrix, RowsProductOfEveryWidthSumsAsThePlainLoop)
{
    // Every width the row kernels take and one past them: each entry is
    // 0 plus the diagonal's product, then the row's other non-zero entries
    // in the order of their places, to the last bit.
    const IrregularMatrix m(150, 149);
    for (bool reduce : {false, true}) {
        CSkylineMatrix a = m.Thinned(reduce, 3);
        std::vector<UINT> atPlace(m.n);
        for (UINT i = 0; i < m.n; ++i)
            atPlace[a.GetPlace(i)] = i;
        const CSkylineRows rows(a);
        for (UINT width : {1u, 2u, 3u, 7u, 8u, 17u, 18u, 24u, 25u}) {
            CMatrix<double> x(m.n, width), y;
            for (UINT i = 0; i < m.n; ++i)
                for (UINT c = 0; c < width; ++c)
                    x(i, c) = std::sin(0.37 * i + 1.3 * c) * (i % 4 == 0 ? 1e6 : 1e-3);
            rows.Multiply(y, x);
            for (UINT i = 0; i < m.n; ++i)
                for (UINT c = 0; c < width; ++c) {
                    double sum = 0.0 + a.GetAt(i, i) * x(i, c);
                    for (UINT q = 0; q < m.n; ++q) {
                        const UINT j = atPlace[q];
                        if (j != i && a.GetAt(i, j) != 0.0)
                            sum += a.GetAt(i, j) * x(j, c);
                    }
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(y(i, c)), std::bit_cast<std::uint64_t>(sum))
                        << reduce << ", width " << width << ", row " << i << ", column " << c;
                }
        }
    }
}

TEST(SkylineMatrix, DecompositionOfAProfileFilledOnTheWayEqualsTheFilledOne)
{
    // The fill is asked for every column once, in ascending runs from 0 to
    // the order, each before the decomposition reads it: a profile of
    // not-a-numbers filled from the matrix on the way gives the factors of
    // the matrix to the last bit. Orders of one block, a part block and
    // several blocks.
    for (UINT order : {1u, 5u, 8u, 150u})
        for (bool reduce : {false, true}) {
            const IrregularMatrix m(order, std::min(order - 1, 149u));
            const CSkylineMatrix a = m.Skyline(reduce);
            CSkylineMatrix expected(a), target(a);
            const CTKKinKetteExc expectedReport = expected.Decompose();
            const std::size_t length = order > 1 ? a.GetColumnAddresses()[order - 1] : 0;
            std::fill_n(target.GetProfile(), length, std::numeric_limits<double>::quiet_NaN());
            UINT next = 0;
            const CTKKinKetteExc report = target.Decompose([&](UINT first, UINT end) {
                ASSERT_EQ(first, next);
                ASSERT_LT(first, end);
                ASSERT_LE(end, order);
                const std::size_t from = first == 0 ? 0 : a.GetColumnAddresses()[first - 1];
                std::copy(a.GetProfile() + from, a.GetProfile() + a.GetColumnAddresses()[end - 1],
                          target.GetProfile() + from);
                next = end;
            });
            EXPECT_EQ(next, order);
            EXPECT_EQ(report.m_aEntries.GetSize(), expectedReport.m_aEntries.GetSize());
            for (UINT i = 0; i < order; ++i)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(target.GetAt(i, i)),
                          std::bit_cast<std::uint64_t>(expected.GetAt(i, i)))
                    << order << ", " << reduce << ", " << i;
            for (std::size_t p = 0; p < length; ++p)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(target.GetProfile()[p]),
                          std::bit_cast<std::uint64_t>(expected.GetProfile()[p]))
                    << order << ", " << reduce << ", place " << p;
        }
}

TEST(SkylineMatrix, WideGroupsOfColumnsGiveEachColumnsOwnSolution)
{
    // Nineteen columns go as groups of sixteen, two and one; 27 as sixteen,
    // eight, two and one: every column as when it is solved alone.
    const IrregularMatrix m(150, 149);
    for (bool reduce : {false, true})
        for (UINT columns : {19u, 27u}) {
            CSkylineMatrix k = m.Skyline(reduce);
            ASSERT_TRUE(k.Decompose().IsEmpty());
            CMatrix<double> x(m.n, columns);
            for (UINT i = 0; i < m.n; ++i)
                for (UINT c = 0; c < columns; ++c)
                    x(i, c) = i < 3 * c ? 0.0 : std::sin(0.2 * i + 0.9 * c);
            const CMatrix<double> u = k.Solve(x);
            for (UINT c = 0; c < columns; ++c) {
                CMatrix<double> xc(m.n, 1);
                for (UINT i = 0; i < m.n; ++i)
                    xc(i, 0) = x(i, c);
                const CMatrix<double> uc = k.Solve(xc);
                for (UINT i = 0; i < m.n; ++i)
                    ASSERT_EQ(u(i, c), uc(i, 0)) << reduce << ", " << columns << " columns, column " << c
                                                 << ", row " << i;
            }
        }
}

TEST(SkylineMatrix, EveryGroupWidthAndSolutionIntoAGivenMatrixGiveEachColumnsOwnSolution)
{
    // Groups of up to 24 columns go through the profile in one pass, rows
    // two at a time forward and columns two at a time back: every width,
    // odd and even orders, in both orders of the factorisation, must give
    // each column its own solution bit for bit, also when the solution goes
    // into a given matrix or into the right-hand sides themselves.
    for (UINT order : {150u, 151u})
        for (bool reduce : {false, true}) {
            const IrregularMatrix m(order, 149);
            CSkylineMatrix k = m.Skyline(reduce);
            ASSERT_TRUE(k.Decompose().IsEmpty());
            for (UINT columns : {2u, 3u, 5u, 8u, 17u, 18u, 24u, 25u, 49u}) {
                CMatrix<double> x(m.n, columns);
                for (UINT i = 0; i < m.n; ++i)
                    for (UINT c = 0; c < columns; ++c)
                        x(i, c) = i < 2 * c ? 0.0 : std::sin(0.2 * i + 0.9 * c);
                CMatrix<double> into(m.n, columns);
                const double* storage = &into(0, 0);
                k.Solve(x, into);
                EXPECT_EQ(&into(0, 0), storage);
                CMatrix<double> inPlace(x);
                k.Solve(inPlace, inPlace);
                for (UINT c = 0; c < columns; ++c) {
                    CMatrix<double> xc(m.n, 1);
                    for (UINT i = 0; i < m.n; ++i)
                        xc(i, 0) = x(i, c);
                    const CMatrix<double> uc = k.Solve(xc);
                    for (UINT i = 0; i < m.n; ++i) {
                        ASSERT_EQ(into(i, c), uc(i, 0)) << order << ", " << reduce << ", " << columns
                                                        << " columns, column " << c << ", row " << i;
                        ASSERT_EQ(inPlace(i, c), uc(i, 0)) << order << ", " << reduce << ", " << columns
                                                           << " columns, column " << c << ", row " << i;
                    }
                }
            }
        }
}

TEST(SkylineMatrix, RowsFromEntriesKeptApartEqualTheRowsOfTheMatrix)
{
    // The entries of a matrix given apart (diagonal by place, the rest by
    // profile position) give the rows the matrix gives; positions out of
    // order or past the profile are refused.
    const IrregularMatrix m(120, 60);
    for (bool reduce : {false, true}) {
        CSkylineMatrix a = m.Thinned(reduce, 4);
        std::vector<double> diagonal(m.n);
        for (UINT i = 0; i < m.n; ++i)
            diagonal[a.GetPlace(i)] = a(i, i);
        std::vector<std::pair<std::size_t, double>> entries;
        const UINT length = a.GetColumnAddresses()[m.n - 1];
        for (UINT p = 0; p < length; ++p)
            if (a.GetProfile()[p] != 0.0 || p % 7 == 0)  // stored zeros are left out
                entries.emplace_back(p, a.GetProfile()[p]);
        CMatrix<double> x(m.n, 2), expected, y;
        for (UINT i = 0; i < m.n; ++i) {
            x(i, 0) = std::cos(0.1 * i);
            x(i, 1) = 1.0 / (1.0 + i);
        }
        CSkylineRows(a).Multiply(expected, x);
        CSkylineRows(a, diagonal, entries).Multiply(y, x);
        for (UINT i = 0; i < m.n; ++i)
            for (UINT c = 0; c < 2; ++c)
                ASSERT_EQ(y(i, c), expected(i, c)) << reduce << ", " << i << ", " << c;

        std::vector<std::pair<std::size_t, double>> unordered = entries;
        std::swap(unordered[0], unordered[1]);
        ExpectCode(CMatExc::INVALID_INDEX, [&] { (void)CSkylineRows(a, diagonal, unordered); });
        ExpectCode(CMatExc::INVALID_INDEX, [&] { (void)CSkylineRows(a, diagonal, {{length, 1.0}}); });
        ExpectCode(CMatExc::INVALID_SIZE, [&] { (void)CSkylineRows(a, std::vector<double>(m.n - 1), entries); });
    }
}
