/*
 * Tests that the coupling block of the first-order system state matches the member stiffnesses
 * scattered by the DOF map, in both its sparse and dense forms. The block has one row per
 * restrained DOF and one column per free DOF. It also checks that the sparse products agree with
 * dense loops. Free DOFs are numbered before restrained ones, so a DOF index below F is free and F
 * or above is restrained.
 */
#include "CalcFixture.h"

#include "calc/StiffnessAssembler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr SupportRestraintKind O = kRestraintFree;
constexpr SupportRestraintKind X = kRestraintFixed;
constexpr SupportRestraintKind S = kRestraintElastic;

// A portal frame on an inclined clamp and an inclined support with a spring,
// a spring support on a free node and a spring linkage between free nodes.
struct SpringFrame
{
    CTestFrame f;
    SpringFrame()
    {
        // Nodes 4 and 5 coincide at (3, 4), so members 1-4 and 5-2 are joined there only through
        // the linkage.
        f.AddNode(0, 0), f.AddNode(0, 4), f.AddNode(6, 4), f.AddNode(6, 0), f.AddNode(3, 4), f.AddNode(3, 4);
        f.AddMember(0, 1), f.AddMember(1, 4), f.AddMember(5, 2), f.AddMember(2, 3);
        f.AddSupport(0, X, X, X, 0.4);
        f.AddSupport(3, X, S, O, -0.3, 0.0, 800.0);
        f.AddSupport(1, S, O, O, 0.0, 300.0);
        // The two fixed components couple free DOFs of nodes 4 and 5, and the elastic one adds a
        // spring of 2500; neither lands in the restrained-by-free block.
        f.AddLinkage(4, 5, X, X, S, 0.0, 0.0, 2500.0);
    }
};

TEST(CouplingStiffness, SparseBlockEqualsTheMemberStiffnessesScattered)
{
    SpringFrame s;
    const CSystemR1& state = s.f.State();
    ASSERT_EQ(state.GetStatus(), 0);
    const UINT F = state.GetFreeDofCount();
    const UINT R = state.GetRestrainedDofCount();
    ASSERT_GT(F, 0u);
    ASSERT_GT(R, 0u);

    // Springs act on the diagonal or between free DOFs, so the block is the
    // member stiffnesses at (restrained, free) positions alone.
    CMatrix<double> reference(R, F);
    reference.Fill(0.0);
    CMatrix<double> k(6, 6);
    const TK_MEMBER_STIFFNESS_VALUES firstOrder;
    for (UINT m = 0; m < s.f.GetMemberCount(); ++m)
    {
        GetMemberStiffness(s.f, state, *s.f.GetMember(static_cast<int>(m)), firstOrder, k);
        for (UINT i = 0; i < 6; ++i)
            for (UINT j = 0; j < 6; ++j)
            {
                const UINT a = state.GetMemberDof(m, i), b = state.GetMemberDof(m, j);
                // Only a restrained row with a free column counts: with F = 10, a = 12 and b = 3,
                // the term goes to reference(2, 3).
                if (a >= F && b < F)
                    reference(a - F, b) += k(i, j);
            }
    }

    const CCouplingMatrix& sparse = state.GetCouplingStiffness();
    const CMatrix<double>& dense = *state.GetCouplingStiffnessMatrix();
    ASSERT_EQ(dense.GetRows(), R);
    ASSERT_EQ(dense.GetCols(), F);
    double scale = 0.0;
    for (UINT r = 0; r < R; ++r)
        for (UINT c = 0; c < F; ++c)
            scale = std::max(scale, std::fabs(reference(r, c)));
    ASSERT_GT(scale, 0.0);
    // The tolerance is scaled to the largest entry because the stiffness values are large.
    const double tol = 1e-12 * scale;
    for (UINT r = 0; r < R; ++r)
        for (UINT c = 0; c < F; ++c)
        {
            EXPECT_NEAR(sparse.Get(r, c), reference(r, c), tol) << r << ", " << c;
            EXPECT_EQ(dense(r, c), sparse.Get(r, c)) << r << ", " << c;
        }
    // Storing fewer than R·F entries shows the block is kept sparse.
    EXPECT_LT(sparse.GetEntryCount(), static_cast<std::size_t>(R) * F);
}

TEST(CouplingStiffness, SparseProductsEqualTheDenseProducts)
{
    SpringFrame s;
    const CSystemR1& state = s.f.State();
    ASSERT_EQ(state.GetStatus(), 0);
    const UINT F = state.GetFreeDofCount();
    const UINT R = state.GetRestrainedDofCount();
    const CMatrix<double>& dense = *state.GetCouplingStiffnessMatrix();

    // Full-length vectors: free part 0 … F-1, restrained part F … N-1.
    CMatrix<double> u(F + R, 1);
    for (UINT i = 0; i < F + R; ++i)
        u(i, 0) = std::sin(1.0 + i) * 1e-3;

    CMatrix<double> kx(R, 1), kty(F, 1);
    kx.Fill(0.0);
    kty.Fill(0.0);
    // Reads the free part from offset 0 and subtracts the block times it into kx.
    state.GetCouplingStiffness().SubtractProduct(u, 0, kx, 0);
    // Reads the restrained part from offset F and subtracts the transposed block times it into
    // kty.
    state.GetCouplingStiffness().SubtractTransposeProduct(u, F, kty, 0);

    for (UINT r = 0; r < R; ++r)
    {
        double v = 0.0;
        for (UINT c = 0; c < F; ++c)
            v -= dense(r, c) * u(c, 0);
        EXPECT_DOUBLE_EQ(kx(r, 0), v) << r;
    }
    for (UINT c = 0; c < F; ++c)
    {
        double v = 0.0;
        for (UINT r = 0; r < R; ++r)
            v -= dense(r, c) * u(F + r, 0);
        EXPECT_DOUBLE_EQ(kty(c, 0), v) << c;
    }
}
}  // namespace
