// K and M of the eigenfrequency analysis kept as their own entries: the
// shifted matrices, the copies and the products must be those of the profile
// matrices to the last bit.

#include "calc/ProfileEntries.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <utility>
#include <vector>

namespace
{
constexpr UINT kOrder = 60;

// Couplings of a chain with scattered longer links, so that the reverse
// Cuthill–McKee order differs from the natural one.
std::vector<std::pair<UINT, UINT>> Couplings()
{
    std::vector<std::pair<UINT, UINT>> c;
    for (UINT i = 1; i < kOrder; ++i)
        c.emplace_back(i - 1, i);
    for (UINT i = 0; i + 13 < kOrder; i += 3)
        c.emplace_back(i, (i * 7 + 13) % kOrder);
    return c;
}

CSkylineMatrix Structure(bool reduce)
{
    CSkylineMatrix s(kOrder);
    s.SetPattern(Couplings(), reduce);
    return s;
}

// Adds the same values to a profile matrix and to the entries, several
// times to some entries and with a cancelling pair, as an assembly does.
void AddBoth(CSkylineMatrix& matrix, CProfileEntries& entries, double scale)
{
    const std::vector<std::pair<UINT, UINT>> c = Couplings();
    for (int round = 0; round < 3; ++round)
        for (std::size_t e = 0; e < c.size(); ++e)
        {
            if (round > 0 && e % (2 + round) != 0)
                continue;
            const auto [a, b] = c[e];
            const double v = scale * std::sin(0.3 * a + 0.7 * b + round);
            matrix(a, b) += v;
            entries.Add(b, a, v);
            matrix(a, a) += std::fabs(v) + 0.1;
            entries.Add(a, a, std::fabs(v) + 0.1);
        }
    // An entry that sums to exactly 0 is left out of the entries.
    const auto [a, b] = c[1];
    const double v0 = matrix(a, b);
    matrix(a, b) += -v0;
    entries.Add(a, b, -v0);
}

// K and M added alike to profile matrices and to entries of one structure.
struct Assembled
{
    explicit Assembled(bool reduce)
        : structure(Structure(reduce)), k(structure), m(structure), kEntries(structure), mEntries(structure)
    {
        k.SetZero();
        m.SetZero();
        AddBoth(k, kEntries, 10.0);
        kEntries.Finish();
        AddBoth(m, mEntries, 0.01);
        mEntries.Finish();
    }
    CSkylineMatrix structure, k, m;
    CProfileEntries kEntries, mEntries;
};
}  // namespace

class ProfileEntriesTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(ProfileEntriesTest, ShiftsCopiesAndProductsEqualThoseOfTheProfileMatrices)
{
    const bool reduce = GetParam();
    const Assembled a(reduce);
    const CSkylineMatrix& structure = a.structure;
    ASSERT_EQ(structure.IsReordered(), reduce);
    const CSkylineMatrix &k = a.k, &m = a.m;
    const CProfileEntries &kEntries = a.kEntries, &mEntries = a.mEntries;
    CProfileEntries taken(structure);
    taken.Take(k);

    for (UINT i = 0; i < kOrder; ++i)
    {
        EXPECT_EQ(kEntries.GetDiagonal(i), k(i, i));
        EXPECT_EQ(taken.GetDiagonal(i), k(i, i));
        EXPECT_EQ(mEntries.GetDiagonal(i), m(i, i));
    }
    EXPECT_EQ(taken.GetEntries(), kEntries.GetEntries());

    const UINT length = structure.GetColumnAddresses()[kOrder - 1];
    CSkylineMatrix target(structure), expected;
    for (double shift : {0.0, 3.25, -0.5})
    {
        expected.SetShifted(k, shift, m);
        CProfileEntries::SetShifted(kEntries, shift, mEntries, target);
        for (UINT i = 0; i < kOrder; ++i)
            ASSERT_EQ(target(i, i), expected(i, i)) << shift << ", " << i;
        for (UINT p = 0; p < length; ++p)
            ASSERT_EQ(target.GetProfile()[p], expected.GetProfile()[p]) << shift << ", place " << p;
    }
    kEntries.Fill(target);
    for (UINT i = 0; i < kOrder; ++i)
        for (UINT j = 0; j < kOrder; ++j)
            ASSERT_EQ(target.GetAt(i, j), k.GetAt(i, j)) << i << ", " << j;

    CMatrix<double> x(kOrder, 3), fromEntries, fromProfile;
    for (UINT i = 0; i < kOrder; ++i)
        for (UINT c = 0; c < 3; ++c)
            x(i, c) = std::cos(0.2 * i + c);
    for (const CProfileEntries* e : {&kEntries, &mEntries})
    {
        e->GetRows().Multiply(fromEntries, x);
        (e == &kEntries ? k : m).Multiply(fromProfile, x);
        for (UINT i = 0; i < kOrder; ++i)
            for (UINT c = 0; c < 3; ++c)
                ASSERT_EQ(fromEntries(i, c), fromProfile(i, c)) << i << ", " << c;
    }
}

TEST_P(ProfileEntriesTest, ShiftedDecompositionFilledOnTheWayEqualsTheFilledOne)
{
    // K - shift · M written block by block as the decomposition reaches it:
    // the same pivots, factors and report as when the whole matrix is
    // formed first, for shifts below, between and above its eigenvalues
    // (negative pivots) and one that leaves a stale profile behind.
    const Assembled a(GetParam());
    const CSkylineMatrix& structure = a.structure;
    const CProfileEntries &kEntries = a.kEntries, &mEntries = a.mEntries;
    const UINT length = structure.GetColumnAddresses()[kOrder - 1];
    CSkylineMatrix target(structure), expected(structure);
    for (double shift : {0.0, 40.0, 700.0, 5000.0, -2.5})
    {
        CProfileEntries::SetShifted(kEntries, shift, mEntries, expected);
        const CTKKinKetteExc expectedReport = expected.Decompose();
        const CTKKinKetteExc report = CProfileEntries::DecomposeShifted(kEntries, shift, mEntries, target);
        for (UINT i = 0; i < kOrder; ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(target(i, i)), std::bit_cast<std::uint64_t>(expected(i, i)))
                << shift << ", " << i;
        for (UINT p = 0; p < length; ++p)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(target.GetProfile()[p]),
                      std::bit_cast<std::uint64_t>(expected.GetProfile()[p]))
                << shift << ", place " << p;
        EXPECT_EQ(target.CountNegativeDiagonal(), expected.CountNegativeDiagonal()) << shift;
        ASSERT_EQ(report.m_aEntries.GetSize(), expectedReport.m_aEntries.GetSize()) << shift;
        for (int e = 0; e < report.m_aEntries.GetSize(); ++e)
        {
            EXPECT_EQ(report.m_aEntries[e].dof, expectedReport.m_aEntries[e].dof);
            EXPECT_EQ(report.m_aEntries[e].reason, expectedReport.m_aEntries[e].reason);
        }
    }
}

TEST_P(ProfileEntriesTest, RefusesEntriesOutsideTheProfileAndForeignStructures)
{
    const CSkylineMatrix structure = Structure(GetParam());
    CProfileEntries entries(structure);
    EXPECT_THROW(entries.Add(kOrder, 0, 1.0), CMatExc);
    // A pair outside the profile, as the profile matrix refuses it.
    bool found = false;
    for (UINT a = 0; a < kOrder && !found; ++a)
        for (UINT b = 0; b < kOrder && !found; ++b)
        {
            CSkylineMatrix probe(structure);
            try
            {
                probe(a, b) = 1.0;
            }
            catch (const CMatExc&)
            {
                found = true;
                EXPECT_THROW(entries.Add(a, b, 1.0), CMatExc) << a << ", " << b;
            }
        }
    EXPECT_TRUE(found);
    CSkylineMatrix other(kOrder);
    other.SetPattern({{0, 1}}, false);
    EXPECT_THROW(entries.Fill(other), CMatExc);
}

INSTANTIATE_TEST_SUITE_P(NaturalAndReordered, ProfileEntriesTest, ::testing::Bool());
