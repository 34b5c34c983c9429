/*
 * Checks a member on an elastic foundation, with bedding moduli along x, along z and for rotation.
 * The member's transfer matrices are compared with the matrix exponential of the constant-bedding
 * state derivative. Its bedded stiffness is compared with the stiffness rebuilt from that exact
 * transfer. The fixed-size results held in place must match the heap results bit for bit. Further
 * cases show that zero bedding gives the plain stiffness, that springs ignore the foundation, and
 * that a long, stiffly bedded stretch throws a split request naming the member.
 */
#include "MemberFixture.h"

#include "model/TKInvalidExc.h"
#include "model/TKSplitMemberExc.h"

#include <gtest/gtest.h>

namespace
{
// State derivative with constant bedding: N' = kx u, V' = kz w,
// M' = V + (N + kphi) phi, besides u' = N/EA, w' = -phi, phi' = M/EI.
CMatrix<double> BeddedDerivative(double EA, double EI, double n, double kx, double kz, double kphi)
{
    // Rows and columns follow the state order u, w, phi, N, V, M, and each entry below places one
    // term of the relations above.
    CMatrix<double> a(6, 6);
    a.Fill(0.0);
    a(0, 3) = 1.0 / EA;
    a(1, 2) = -1.0;
    a(2, 5) = 1.0 / EI;
    a(3, 0) = kx;
    a(4, 1) = kz;
    a(5, 4) = 1.0;
    // The axial force enters only as the constant n, so the derivative stays linear and constant
    // along the stretch.
    a(5, 2) = n + kphi;
    return a;
}
}

class MemberBedded : public ::testing::Test, public MemberFixture
{
protected:
    // L matches the fixture's end node at x = 6.
    const double L = 6.0;
    const double EA = E * A;
    const double EI = E * Iy;

    // Constant bedding moduli times a width of 1 m.
    std::unique_ptr<CMember> MakeBedded(double kx, double kz, double kphi)
    {
        // Both ends use sectionS, so the section is constant along the member, and the last
        // argument marks it as bedded.
        auto m = Make(&sectionS, &sectionS, true);
        m->SetBeddingStartX(kx);
        m->SetBeddingEndX(kx);
        m->SetBeddingStartZ(kz);
        m->SetBeddingEndZ(kz);
        m->SetBeddingStartPhi(kphi);
        m->SetBeddingEndPhi(kphi);
        // Every bedding width is set to 1 through a member-function pointer, so each modulus acts
        // unscaled.
        for (auto set : {&CMember::SetBeddingWidthStartX, &CMember::SetBeddingWidthEndX,
                         &CMember::SetBeddingWidthStartZ, &CMember::SetBeddingWidthEndZ,
                         &CMember::SetBeddingWidthStartPhi, &CMember::SetBeddingWidthEndPhi})
            ((*m).*set)(1.0);
        return m;
    }
};

TEST_F(MemberBedded, TransferMatchesTheExactSolution)
{
    struct Case
    {
        double kx, kz, kphi, n;
    } cases[] = {{0, 0, 0, 0}, {2e4, 5e3, 0, 0}, {1e4, 2e4, 50.0, -300.0}, {0, 1e4, 0, 400.0}};
    for (const auto& c : cases)
    {
        auto m = MakeBedded(c.kx, c.kz, c.kphi);
        CMatrix<double> f, g;
        // The general and the bedded transfer over the stretch from 1 to 4 must agree exactly.
        m->GetTransferMatrix(f, 1.0, 4.0, c.n);
        m->GetTransferMatrixBedded(g, 1.0, 4.0, c.n);
        EXPECT_EQ(MaxAbs(f - g), 0.0);
        // The span is 4 - 1 = 3, and with a constant derivative its exponential is the exact
        // transfer.
        const CMatrix<double> exact = Expm(BeddedDerivative(EA, EI, c.n, c.kx, c.kz, c.kphi) * 3.0);
        EXPECT_LT(RelDiff(f, exact), 1e-8) << c.kx << " " << c.kz << " " << c.n;
    }
}

// Held in place, the relations of a bedded member are the bedded ones.
TEST_F(MemberBedded, RelationsHeldInPlaceAreTheBeddedOnes)
{
    auto bedded = MakeBedded(1e4, 2e4, 50.0);
    const IQMember& m = *bedded;
    for (double n : {0.0, -300.0})
    {
        CMatrix6 held;
        CMatrix<double> heap;
        // For a bedded member, the in-place call must give exactly the bedded result despite its
        // extra coefficient arguments.
        m.GetLocalStiffness(held, 4, 2, 6, 12, n);
        bedded->GetLocalStiffnessBedded(heap, n);
        EXPECT_TRUE(SameValues(held, heap)) << n;
        m.GetTransferMatrix(held, 1.0, 4.0, n);
        bedded->GetTransferMatrixBedded(heap, 1.0, 4.0, n);
        EXPECT_TRUE(SameValues(held, heap)) << n;
    }
}

TEST_F(MemberBedded, StiffnessWithoutBeddingIsThePlainOneAndKeepsTheIyReduction)
{
    auto m = MakeBedded(0, 0, 0);
    m->SetIyReduction(0.7);
    CMatrix<double> kb, kp;
    m->GetLocalStiffness(kb, 99, 99, 99, 99, 0.0);  // coefficients are not used here
    m->GetLocalStiffnessPlain(kp, 4, 2, 6, 12);
    EXPECT_LT(RelDiff(kb, kp), 1e-8);
    // Entry (2, 2) is 4EI/L scaled by 0.7, so the Iy reduction survives the bedded path.
    EXPECT_NEAR(kb(2, 2), 4 * 0.7 * EI / L, 1e-8 * EI);
}

TEST_F(MemberBedded, StiffnessInvertsTheBeddedTransfer)
{
    auto m = MakeBedded(3e4, 8e3, 0);
    CMatrix<double> k, f;
    m->GetLocalStiffnessBedded(k, -200.0);
    f = Expm(BeddedDerivative(EA, EI, -200.0, 3e4, 8e3, 0.0) * L);
    // The reference is the stiffness rebuilt from the exact transfer over the full length L with
    // the same axial force.
    EXPECT_LT(RelDiff(k, StiffnessFromTransfer(f)), 1e-7);
    // symmetric as an element stiffness must be
    EXPECT_LT(MaxAbs(k - k.Transpose()) / MaxAbs(k), 1e-8);
    // the bedding adds transverse stiffness
    CMatrix<double> kp;
    m->GetLocalStiffnessPlain(kp, 4, 2, 6, 12);
    EXPECT_GT(k(1, 1), kp(1, 1));
}

TEST_F(MemberBedded, SpringsIgnoreTheFoundation)
{
    auto m = MakeBedded(3e4, 8e3, 0);
    CMatrix<double> ks, kp;
    // Default springs on a bedded member give exactly the plain stiffness.
    m->GetLocalStiffnessWithSprings(ks, MemberSprings(), 4, 2, 6, 12);
    m->GetLocalStiffnessPlain(kp, 4, 2, 6, 12);
    EXPECT_EQ(MaxAbs(ks - kp), 0.0);
}

TEST_F(MemberBedded, InaccurateLongStretchAsksForASplit)
{
    // The member is stretched to 20 m under a z bedding of 1e5, so one transfer step over the
    // whole length is too inaccurate.
    end.SetX(20.0);
    auto m = MakeBedded(0, 1e5, 0);
    m->SetIndex(3);
    CMatrix<double> f;
    try
    {
        // This must throw a split request rather than a numerical exception.
        m->GetTransferMatrixBedded(f, 0.0, 20.0, 0.0);
        FAIL() << "no split requested";
    }
    catch (const CTKSplitMemberExc& e)
    {
        EXPECT_EQ(e.GetMemberIndex(), 3);
        // The exception carries the member's index 3 and the value 2.
        EXPECT_EQ(e.GetValue(), 2);
    }
    catch (const CMatExc&)
    {
        FAIL() << "numerics gave up instead of asking for a split";
    }
}
