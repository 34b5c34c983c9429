/*
 * Checks the member's structural relations against references built here: a textbook beam
 * stiffness, the matrix exponential of the beam's state derivative, and static condensation of a
 * 12 x 12 system joined by springs. Covered are local and global stiffness, the transformation,
 * end springs, tapered sections, transfer and geometric matrices, mass, cable and foundation
 * matrices. The fixture supplies E, A, Iy, the nodes, the sections and Make. Tests move the end
 * node after Make and expect new results, so the member reads node positions at each call. Reason
 * turns a thrown CTKInvalidExc into its reason code, which lets failures be compared with
 * EXPECT_EQ.
 */
#include "MemberFixture.h"

#include "model/Geometry.h"
#include "model/TKInvalidExc.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
constexpr double kTol = 1e-12;  // relative, for closed forms evaluated in another order

// The textbook stiffness of a prismatic Bernoulli beam in the member's sign
// convention (w' = -phi).
CMatrix<double> Textbook(double EA, double EI, double L)
{
    // Degrees of freedom are u, w, phi at the start (0..2) and at the end (3..5). The w-phi
    // coupling terms carry the signs that w' = -phi gives, for example k(1,2) = -6EI/L².
    CMatrix<double> k(6, 6);
    k.Fill(0.0);
    // Writing both triangles keeps the matrix symmetric by construction.
    auto sym = [&](UINT i, UINT j, double v) { k(i, j) = k(j, i) = v; };
    k(0, 0) = k(3, 3) = EA / L;
    sym(0, 3, -EA / L);
    k(1, 1) = k(4, 4) = 12 * EI / (L * L * L);
    sym(1, 4, -12 * EI / (L * L * L));
    k(2, 2) = k(5, 5) = 4 * EI / L;
    sym(2, 5, 2 * EI / L);
    sym(2, 4, 6 * EI / (L * L));
    sym(4, 5, 6 * EI / (L * L));
    sym(1, 2, -6 * EI / (L * L));
    sym(1, 5, -6 * EI / (L * L));
    return k;
}

// State derivative of the member stretch: u' = N/EA, w' = -phi,
// phi' = M/EI, M' = V + N phi; N and V constant.
CMatrix<double> StateDerivative(double EA, double EI, double n)
{
    // The state is ordered (u, w, phi, N, V, M). The matrix is constant along a prismatic member,
    // so the transfer over a length dx is Expm(a dx). The a(5,2) = n term couples the moment to
    // the rotation; with n = 0 it gives the first-order relation.
    CMatrix<double> a(6, 6);
    a.Fill(0.0);
    a(0, 3) = 1.0 / EA;
    a(1, 2) = -1.0;
    a(2, 5) = 1.0 / EI;
    a(5, 4) = 1.0;
    a(5, 2) = n;
    return a;
}

// Any other exception propagates. When f returns normally the result is -1, so a call that should
// have thrown fails the comparison.
int Reason(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const CTKInvalidExc& e)
    {
        return e.GetReason();
    }
    return -1;
}
}

// L is the member length the tests assume; tests that move the end node put it back at x = 6
// before relying on L again.
class MemberRelations : public ::testing::Test, public MemberFixture
{
protected:
    const double L = 6.0;
    const double EA = E * A;
    const double EI = E * Iy;
};

TEST_F(MemberRelations, PrismaticStiffnessIsTheTextbookMatrix)
{
    // With the coefficients 4, 2, 6 and 12 and N = 0, the result must be the textbook matrix,
    // whose bending terms are exactly 4EI/L, 2EI/L, 6EI/L² and 12EI/L³.
    auto m = Make();
    CMatrix<double> k;
    m->GetLocalStiffness(k, 4, 2, 6, 12, 0.0);
    EXPECT_LT(RelDiff(k, Textbook(EA, EI, L)), kTol);
    // The same matrix follows from the first-order transfer relation.
    CMatrix<double> f;
    // Inverting the first-order transfer over 0..L gives an independent route to the same
    // stiffness.
    m->GetTransferMatrixPlain(f, 0.0, L, 0.0);
    EXPECT_LT(RelDiff(StiffnessFromTransfer(f), k), 1e-9);
}

TEST_F(MemberRelations, IyReductionActsOnBending)
{
    auto m = Make();
    // The textbook reference keeps EA unchanged, so the reduction must act on the bending terms
    // only.
    m->SetIyReduction(0.5);
    CMatrix<double> k;
    m->GetLocalStiffnessPlain(k, 4, 2, 6, 12);
    EXPECT_LT(RelDiff(k, Textbook(EA, 0.5 * EI, L)), kTol);
}

TEST_F(MemberRelations, TransformationOfHorizontalVerticalAndEccentricMembers)
{
    auto m = Make();
    CMatrix<double> t;
    // A horizontal member without eccentricities must give the identity exactly, not merely within
    // a tolerance.
    m->GetTrafoMatrix(t, 0.0, 0.0);
    EXPECT_EQ(MaxAbs(t - Identity(6)), 0.0);

    end.SetX(0.0);
    end.SetZ(-6.0);  // vertical, pointing up: alpha = pi/2
    m->GetTrafoMatrix(t, 0.0, 0.0);
    EXPECT_EQ(t(0, 0), 0.0);  // exactly, not 6e-17
    EXPECT_EQ(t(0, 1), 1.0);
    EXPECT_EQ(t(1, 0), -1.0);
    CMatrix<double> tl;
    // The load transformation must carry the same exact rotation as the element transformation.
    m->GetTrafoLoad(tl);
    EXPECT_EQ(tl(0, 0), 0.0);
    EXPECT_EQ(tl(0, 1), 1.0);

    end.SetX(6.0);
    end.SetZ(0.0);
    m->SetStartEccentricity(CdPoint(0.2, 0.3));  // (x, z)
    m->SetEndEccentricity(CdPoint(-0.1, 0.0));
    // Traced here: the rotation rows pick up -e_z times the x-displacement and +e_x times the
    // z-displacement. At the start this gives t(2,0) = -0.3 and t(2,1) = 0.2; at the end, with e_z
    // = 0, it gives t(5,3) = 0 and t(5,4) = -0.1.
    m->GetTrafoMatrix(t, 0.0, 0.0);
    EXPECT_NEAR(t(2, 0), -0.3, 1e-15);
    EXPECT_NEAR(t(2, 1), 0.2, 1e-15);
    EXPECT_NEAR(t(5, 3), 0.0, 1e-15);
    EXPECT_NEAR(t(5, 4), -0.1, 1e-15);
}

TEST_F(MemberRelations, GlobalStiffnessOfAnInclinedTrussMember)
{
    // Iy = 0 makes this a pure axial member, which is why k(2,2) must be zero. The end lies at z =
    // -3 because a rising member has negative z here.
    CCrossSection truss(&sys, 2, A, 0.0, "RD", "20", CS_KIND_KV, 0.0);
    end.SetX(6.0 * std::cos(Pi() / 6));
    end.SetZ(-6.0 * std::sin(Pi() / 6));  // rising at 30 degrees
    auto m = Make(&truss, &truss);
    CMatrix<double> k;
    m->GetGlobalStiffness(k, 0.0, 0.0, 4, 2, 6, 12, 0.0);
    // Axial stiffness along the direction d = (cos a, -sin a) in (x, z).
    const double c = std::cos(Pi() / 6), s = -std::sin(Pi() / 6), ea = EA / 6.0;
    // With c ≈ 0.866 and s = -0.5, the off-diagonal term ea·c·s ≈ -0.433 EA/6 is negative.
    EXPECT_NEAR(k(0, 0), ea * c * c, 1e-9 * ea);
    EXPECT_NEAR(k(0, 1), ea * c * s, 1e-9 * ea);
    EXPECT_NEAR(k(1, 1), ea * s * s, 1e-9 * ea);
    EXPECT_NEAR(k(0, 3), -ea * c * c, 1e-9 * ea);
    EXPECT_EQ(k(2, 2), 0.0);
}

TEST_F(MemberRelations, ValidityTests)
{
    auto m = Make();
    CMatrix<double> k;
    CCrossSection empty(&sys, 2, 1e-9, Iy, "x", "x", CS_KIND_I, 0.0);
    // Swapping only the end section for an area of 1e-9 triggers the small-area check on its own.
    // The section is restored afterwards, so each following check has exactly one fault.
    m->SetEndCrossSection(&empty);
    EXPECT_EQ(Reason([&] { m->GetLocalStiffnessPlain(k, 4, 2, 6, 12); }), CTKInvalidExc::SMALL_AREA);
    m->SetEndCrossSection(&sectionS);
    // A length of 1e-8 must be rejected alike by the elastic, geometric and mass matrices.
    end.SetX(1e-8);
    EXPECT_EQ(Reason([&] { m->GetLocalStiffnessPlain(k, 4, 2, 6, 12); }), CTKInvalidExc::SHORT_MEMBER);
    EXPECT_EQ(Reason([&] { m->GetLocalGeometricStiffness(k, 10.0); }), CTKInvalidExc::SHORT_MEMBER);
    EXPECT_EQ(Reason([&] { m->GetLocalMassMatrix(k, 1.0); }), CTKInvalidExc::SHORT_MEMBER);
    end.SetX(6.0);
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite stiffness coefficient is reported as an unstable member rather than producing
    // inf entries.
    EXPECT_EQ(Reason([&] { m->GetLocalStiffnessPlain(k, inf, 2, 6, 12); }), CTKInvalidExc::UNSTABLE_MEMBER);
}

// ---- end springs ----

namespace
{
// Reference: node and member-end degrees of freedom joined by springs; the
// member ends condensed out of the 12 x 12 system by elimination.
CMatrix<double> CondensedReference(const CMatrix<double>& kb, const double spring[6])
{
    // unknowns 0..5 node, 6..11 member end
    CMatrix<double> big(12, 12);
    // Each spring adds [s, -s; -s, s] between node dof i and member-end dof 6+i. Eliminating the
    // end dofs, Knn - Kne Kee⁻¹ Ken, assumes no external load acts on them. The test passes all
    // six springs positive, which keeps Kee invertible for the textbook matrix.
    big.Fill(0.0);
    big.SetSubMatrix(kb, 6, 6);
    for (UINT i = 0; i < 6; ++i)
    {
        big(i, i) += spring[i];
        big(6 + i, 6 + i) += spring[i];
        big(i, 6 + i) -= spring[i];
        big(6 + i, i) -= spring[i];
    }
    const CMatrix<double> knn = big.GetSubMatrix(0, 0, 6, 6), kne = big.GetSubMatrix(0, 6, 6, 6);
    const CMatrix<double> ken = big.GetSubMatrix(6, 0, 6, 6), kee = big.GetSubMatrix(6, 6, 6, 6);
    return knn - kne * Inverse(kee) * ken;
}
}

TEST_F(MemberRelations, RigidEndsGiveExactlyThePlainStiffness)
{
    auto m = Make();
    CMatrix<double> ks, kp;
    // Default springs must reproduce the plain matrix bit for bit, not as a stiff-spring
    // approximation.
    m->GetLocalStiffnessWithSprings(ks, MemberSprings(), 4, 2, 6, 12);
    m->GetLocalStiffnessPlain(kp, 4, 2, 6, 12);
    EXPECT_EQ(MaxAbs(ks - kp), 0.0);
}

TEST_F(MemberRelations, EndSpringsMatchStaticCondensation)
{
    auto m = Make();
    MemberSprings sp;
    sp.axialStart = 1e6;
    sp.axialEnd = 3e5;
    sp.transverseStart = 2e5;
    sp.transverseEnd = 5e4;
    sp.rotationalStart = 8e3;
    sp.rotationalEnd = 2e4;
    // The array follows the reference's dof order: axial, transverse, rotational at the start,
    // then the same at the end.
    const double springs[6] = {sp.axialStart, sp.transverseStart, sp.rotationalStart,
                               sp.axialEnd,   sp.transverseEnd,   sp.rotationalEnd};
    CMatrix<double> k;
    m->GetLocalStiffnessWithSprings(k, sp, 4, 2, 6, 12);
    EXPECT_LT(RelDiff(k, CondensedReference(Textbook(EA, EI, L), springs)), 1e-9);

    // The closed form of the first-order bending terms.
    const double rs = EI / sp.rotationalStart, re = EI / sp.rotationalEnd;
    // rs and re turn the rotational springs into lengths EI/c, and tau sums the transverse
    // flexibilities. With rigid springs, rs = re = tau = 0 and d = L⁴, so k(1,1) = 12EI·L/L⁴ =
    // 12EI/L³, the textbook value.
    const double tau = 1 / sp.transverseStart + 1 / sp.transverseEnd;
    const double d = L * L * L * L + 4 * L * L * L * (rs + re) + 12 * L * L * rs * re + 12 * EI * tau * (L + rs + re);
    EXPECT_NEAR(k(1, 1), 12 * EI * (L + rs + re) / d, 1e-9 * k(1, 1));
    EXPECT_NEAR(k(2, 2), 4 * EI * (L * L * L + 3 * L * L * re + 3 * EI * tau) / d, 1e-9 * k(2, 2));
    EXPECT_NEAR(k(2, 5), 2 * EI * (L * L * L - 6 * EI * tau) / d, 1e-9 * std::fabs(k(2, 5)));
    EXPECT_NEAR(k(4, 5), 6 * EI * L * (L + 2 * rs) / d, 1e-9 * k(4, 5));
    // The two axial springs act in series with the bar, so their flexibilities add to L/EA.
    EXPECT_NEAR(k(0, 0), EA / (L + EA * (1 / sp.axialStart + 1 / sp.axialEnd)), 1e-9 * k(0, 0));

    // Second-order coefficients go through the same condensation.
    CMatrix<double> kb;
    // Non-integer coefficients show that the spring path condenses whatever plain matrix the
    // coefficients give, not only the first-order one.
    m->GetLocalStiffnessPlain(kb, 3.8, 2.1, 5.9, 11.4);
    m->GetLocalStiffnessWithSprings(k, sp, 3.8, 2.1, 5.9, 11.4);
    EXPECT_LT(RelDiff(k, CondensedReference(kb, springs)), 1e-9);
}

TEST_F(MemberRelations, OnlyTheSumOfTransverseFlexibilitiesMatters)
{
    auto m = Make();
    MemberSprings a, b;
    a.transverseStart = 1e5;
    a.transverseEnd = 1e5;
    b.transverseStart = 4e5;
    b.transverseEnd = 4e5 / 7.0;  // 1/4e5 + 7/4e5 = 2/1e5
    CMatrix<double> ka, kb;
    m->GetLocalStiffnessWithSprings(ka, a, 4, 2, 6, 12);
    m->GetLocalStiffnessWithSprings(kb, b, 4, 2, 6, 12);
    // Both cases have tau = 2e-5, and transverse springs enter the closed form only through tau,
    // so the matrices must agree.
    EXPECT_LT(RelDiff(ka, kb), 1e-9);
}

TEST_F(MemberRelations, ZeroRotationalSpringIsAHingeNotARigidJoint)
{
    auto m = Make();
    MemberSprings hinge;
    hinge.rotationalStart = 0.0;  // a joint without moment stiffness
    CMatrix<double> k;
    m->GetLocalStiffnessWithSprings(k, hinge, 4, 2, 6, 12);
    // A zero rotational spring must decouple the start rotation entirely, leaving row 2 exactly
    // zero without inverting a singular block.
    for (UINT j = 0; j < 6; ++j)
        EXPECT_EQ(k(2, j), 0.0);
    // propped cantilever: 3EI/L at the end, 3EI/L³ transverse
    EXPECT_NEAR(k(5, 5), 3 * EI / L, 1e-9 * EI / L);
    EXPECT_NEAR(k(4, 4), 3 * EI / (L * L * L), 1e-9 * EI / (L * L * L));
    EXPECT_NEAR(k(0, 0), EA / L, 1e-9 * EA / L);

    // A soft spring tends to the hinge.
    MemberSprings soft;
    soft.rotationalStart = 1e-6;
    CMatrix<double> ks;
    m->GetLocalStiffnessWithSprings(ks, soft, 4, 2, 6, 12);
    // A spring of 1e-6, negligible against EI, must converge to the hinge result instead of
    // blowing up.
    EXPECT_LT(RelDiff(ks, k), 1e-9);
}

TEST_F(MemberRelations, ReleasedAxialAndTransverseEnds)
{
    auto m = Make();
    MemberSprings sp;
    sp.axialEnd = 0.0;
    sp.transverseStart = 0.0;
    sp.transverseEnd = 0.0;
    CMatrix<double> k;
    // With both transverse ends released no shear passes, so k(1,1) = 0. The moment is then
    // constant along the member and resists only the relative rotation.
    m->GetLocalStiffnessWithSprings(k, sp, 4, 2, 6, 12);
    EXPECT_EQ(k(0, 0), 0.0);
    EXPECT_EQ(k(1, 1), 0.0);
    // Only a constant moment passes: EI/L against the relative rotation.
    EXPECT_NEAR(k(2, 2), EI / L, 1e-9 * EI / L);
    EXPECT_NEAR(k(2, 5), -EI / L, 1e-9 * EI / L);
}

// ---- tapered ----

TEST_F(MemberRelations, TaperedStiffness)
{
    // Equal Iy, different areas: tapered; bending as for a constant section.
    CCrossSection thin(&sys, 2, A / 2, Iy, "x", "x", CS_KIND_I, 0.0);
    // The two sections share Iy but differ in area, so only the axial terms may depart from the
    // prismatic matrix.
    auto m = Make(&sectionS, &thin);
    CMatrix<double> k;
    m->GetLocalStiffnessPlain(k, 4, 2, 6, 12);
    const CMatrix<double> tb = Textbook(EA, EI, L);
    // Rows and columns 0 and 3 are the axial dofs and are skipped. The absolute 1e-9 term covers
    // entries that are zero in the reference.
    for (UINT i = 1; i < 6; ++i)
        for (UINT j = 1; j < 6; ++j)
        {
            if (i != 3 && j != 3)
            {
                EXPECT_NEAR(k(i, j), tb(i, j), 1e-9 * std::fabs(tb(i, j)) + 1e-9);
            }
        }
    // The expected value uses the harmonic mean of the end areas: 2·A·(A/2)/(1.5A) = 2A/3, so
    // k(0,0) = 2EA/(3L).
    EXPECT_NEAR(k(0, 0), 2 * E * A * (A / 2) / (L * 1.5 * A), 1e-9 * k(0, 0));

    // Different Iy: the tapered stiffness inverts the tapered transfer.
    CCrossSection small(&sys, 3, A, Iy / 3, "x", "x", CS_KIND_I, 0.0);
    auto t = Make(&sectionS, &small);
    CMatrix<double> f;
    t->GetLocalStiffnessPlain(k, 4, 2, 6, 12);
    t->GetTransferMatrixPlain(f, 0.0, L, 0.0);
    EXPECT_LT(RelDiff(StiffnessFromTransfer(f), k), 1e-9);

    // Tapered members accept only the first-order coefficients and N = 0. End springs are refused
    // even when they are rigid.
    EXPECT_EQ(Reason([&] { t->GetLocalStiffnessPlain(k, 3.9, 2, 6, 12); }), CTKInvalidExc::TAPERED_SECOND_ORDER);
    EXPECT_EQ(Reason([&] { t->GetTransferMatrixPlain(f, 0.0, L, -10.0); }), CTKInvalidExc::TAPERED_SECOND_ORDER);
    EXPECT_EQ(Reason([&] { t->GetLocalStiffnessWithSprings(k, MemberSprings(), 4, 2, 6, 12); }),
              CTKInvalidExc::TAPERED_END_SPRINGS);
}

// ---- transfer matrices ----

TEST_F(MemberRelations, SecondOrderTransferMatchesTheExactSolution)
{
    auto m = Make();
    // A prismatic member's transfer from 0.5 to 4.5 depends only on the length 4, in tension and
    // in compression alike.
    for (double n : {-1.0, +1.0, -800.0, +800.0, -2000.0})
    {
        CMatrix<double> f;
        m->GetTransferMatrixPlain(f, 0.5, 4.5, n);
        const CMatrix<double> exact = Expm(StateDerivative(EA, EI, n) * 4.0);
        EXPECT_LT(RelDiff(f, exact), 1e-9) << "N = " << n;
    }
}

TEST_F(MemberRelations, SecondOrderTransferUsesTheStabilityFunctions)
{
    auto m = Make();
    const double n = -1500.0, dx = 5.0;
    // For compression the argument is eps = dx·sqrt(-N/EI). The test then flips N to tension, and
    // the same eps enters cosh and sinh.
    const double eps = dx * std::sqrt(-n / EI);
    CMatrix<double> f;
    m->GetTransferMatrixPlain(f, 0.0, dx, n);
    EXPECT_NEAR(f(2, 2), std::cos(eps), 1e-12);
    EXPECT_NEAR(f(2, 5), std::sin(eps) / (EI * std::sqrt(-n / EI)), 1e-15);
    CMatrix<double> g;
    m->GetTransferMatrixPlain(g, 0.0, dx, -n);
    EXPECT_NEAR(g(2, 2), std::cosh(eps), 1e-12);
    EXPECT_NEAR(g(5, 2), EI * std::sinh(eps) * std::sqrt(-n / EI), 1e-9 * std::fabs(g(5, 2)));
}

TEST_F(MemberRelations, FirstOrderFormBelowTheForceThreshold)
{
    auto m = Make();
    CMatrix<double> f1, f0;
    // An axial force of 1.1e-7 must yield exactly the N = 0 matrix, so the first-order form is
    // chosen below a force threshold. The entry f0(1,4) = -dx³/(6EI) = -27/(6EI) for dx = 3.
    m->GetTransferMatrixPlain(f1, 0.0, 3.0, 1.1e-7);
    m->GetTransferMatrixPlain(f0, 0.0, 3.0, 0.0);
    EXPECT_EQ(MaxAbs(f1 - f0), 0.0);
    EXPECT_EQ(f0(1, 4), -27.0 / (6 * EI));
    EXPECT_LT(RelDiff(f0, Expm(StateDerivative(EA, EI, 0.0) * 3.0)), 1e-12);
}

TEST_F(MemberRelations, TrussMemberWithoutBendingStiffnessStaysFinite)
{
    CCrossSection truss(&sys, 2, A, 0.0, "RD", "20", CS_KIND_KV, 0.0);
    auto m = Make(&truss, &truss);
    CMatrix<double> k, f;
    // With Iy = 0 there is no EI to divide by. The geometric term must still be finite; 36N/(30L)
    // = 6N/(5L) appears with the member's sign.
    m->GetLocalGeometricStiffness(k, 250.0);
    EXPECT_TRUE(std::isfinite(MaxAbs(k)));
    EXPECT_NEAR(k(1, 1), -6 * 250.0 / (5 * L), 1e-12);
    for (double n : {0.0, 250.0, -250.0})
    {
        // For any N the axial flexibility stays L/EA, and no moment reaches the rotation.
        m->GetTransferMatrixPlain(f, 0.0, L, n);
        EXPECT_TRUE(std::isfinite(MaxAbs(f))) << n;
        EXPECT_EQ(f(0, 3), L / EA);
        EXPECT_EQ(f(2, 5), 0.0);
    }
    m->GetLocalStiffness(k, 4, 2, 6, 12, 0.0);
    EXPECT_EQ(k(2, 2), 0.0);
    EXPECT_EQ(k(0, 0), EA / L);
}

// ---- geometric stiffness ----

TEST_F(MemberRelations, GeometricStiffnessIsTheLinearisedSecondOrderTerm)
{
    auto m = Make();
    CMatrix<double> k0, kg;
    m->GetLocalStiffnessPlain(k0, 4, 2, 6, 12);
    const double n = 0.5;  // small against the Euler load (N L²/EI = 1e-3)
    m->GetLocalGeometricStiffness(kg, n);

    // The N/30L matrix of the linearised theory (tension positive).
    CMatrix<double> lin(6, 6);
    lin.Fill(0.0);
    // Every entry is scaled by n/(30L). The member's matrix is compared as -kg, so its sign is
    // opposite to this tension-positive form.
    auto sym = [&](UINT i, UINT j, double v) { lin(i, j) = lin(j, i) = v * n / (30 * L); };
    sym(1, 1, 36); sym(4, 4, 36); sym(1, 4, -36);
    sym(2, 2, 4 * L * L); sym(5, 5, 4 * L * L); sym(2, 5, -L * L);
    sym(1, 2, -3 * L); sym(1, 5, -3 * L); sym(2, 4, 3 * L); sym(4, 5, 3 * L);
    EXPECT_LT(RelDiff(kg * -1.0, lin), kTol);

    // Exact second-order stiffness from the transfer relation: K(N) - K0
    // agrees with the linearised term up to O(N²).
    CMatrix<double> f;
    m->GetTransferMatrixPlain(f, 0.0, L, n);
    CMatrix<double> dk = StiffnessFromTransfer(f) - k0;
    dk(0, 0) = dk(0, 3) = dk(3, 0) = dk(3, 3) = 0.0;  // axial part of N is not in it
    // The O(N²) remainder is of relative size about N L²/EI = 1e-3 times the linear term, which
    // 1e-4 of the whole matrix allows for.
    EXPECT_LT(RelDiff(dk, lin), 1e-4);
}

// ---- mass, cable, foundation ----

TEST_F(MemberRelations, ConsistentMassKeepsTheTotalMass)
{
    auto m = Make();
    CMatrix<double> mm;
    const double mass = 0.042;  // t/m
    // A unit rigid translation sums a 2 x 2 block, and that sum must equal mass·L. 4mL³/420 is the
    // consistent rotational inertia term.
    m->GetLocalMassMatrix(mm, mass);
    // a unit rigid translation carries the whole mass
    EXPECT_NEAR(mm(0, 0) + mm(0, 3) + mm(3, 0) + mm(3, 3), mass * L, 1e-15);
    EXPECT_NEAR(mm(1, 1) + mm(1, 4) + mm(4, 1) + mm(4, 4), mass * L, 1e-15);
    EXPECT_NEAR(mm(2, 2), 4 * mass * L * L * L / 420, 1e-15);
    CMatrix<double> mg;
    // With zero rotation angles the global matrix must equal the local one exactly.
    m->GetGlobalMassMatrix(mg, 0.0, 0.0, mass);
    EXPECT_EQ(MaxAbs(mg - mm), 0.0);
}

TEST_F(MemberRelations, VerticalCableTautOrSlack)
{
    // The chord of this vertical member is 6.
    end.SetX(0.0);
    end.SetZ(6.0);
    auto m = Make();
    m->SetCable(true);
    // A cable length of 5.9, shorter than the chord, keeps the cable taut, and its stiffness uses
    // the cable length: EA/5.9.
    m->SetCableLength(5.9);
    CMatrix<double> k;
    m->GetLocalCableStiffness(k, 0.0, 10.0, 0.0, 1);
    EXPECT_DOUBLE_EQ(k(0, 0), EA / 5.9);
    m->SetCableLength(6.1);  // longer than the chord: slack
    m->GetLocalCableStiffness(k, 0.0, 10.0, 0.0, 1);
    EXPECT_EQ(k(0, 0), 0.0);
    EXPECT_EQ(k(1, 1), 0.0);
}

TEST_F(MemberRelations, CableStateMatrixWithSag)
{
    auto m = Make();
    CMatrix<double> s(6, 6);
    s.Fill(0.0);
    s(0, 0) = 0.01;  // u_s
    s(1, 0) = 0.02;  // w_s
    s(3, 0) = 0.03;  // u_e
    s(4, 0) = 0.0;   // w_e
    const double h = 50.0, x = 2.0;
    // The sag term is the parabola (Lx - x²) scaled by 78.5·A/(2h). At x = 2 and L = 6 the bracket
    // is 8.
    m->CalcCableTransfer(s, 0.0, x, h);
    const double sag = 78.5 * A / (2 * h) * (L * x - x * x);
    EXPECT_NEAR(s(0, 3), (0.01 + 0.02 * x / L) / h, 1e-15);
    EXPECT_NEAR(s(1, 3), (0.02 - 0.02 * x / L + sag) / h, 1e-15);
    EXPECT_EQ(s(2, 2), 1.0);
    EXPECT_EQ(s(3, 3), 1.0);
}

TEST_F(MemberRelations, FoundationCoefficientsKeepTheIyReduction)
{
    auto m = Make(&sectionS, &sectionE);
    // The Iy reduction must reach the foundation coefficients as well, giving ei(0,0) = 0.6 EI.
    m->SetIyReduction(0.6);
    m->SetBeddingStartZ(1000.0);
    m->SetBeddingWidthStartZ(0.3);
    m->SetBeddingEndZ(2000.0);
    m->SetBeddingWidthEndZ(0.3);
    CMatrix<double> ea, ei, z1, bx, bz, bp, z2, z3;
    // v1 and v2 start at 1 so the test shows they are overwritten with 0.
    double v1 = 1, v2 = 1;
    m->GetFoundationMatrices(ea, ei, z1, bx, bz, bp, z2, z3, v1, v2);
    EXPECT_DOUBLE_EQ(ei(0, 0), 0.6 * EI);
    EXPECT_EQ(ei(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(ea(0, 0), EA);
    // Bedding times width gives 1000·0.3 = 300 at the start. The slope is (2000·0.3 - 300)/L =
    // 300/6 = 50.
    EXPECT_DOUBLE_EQ(bz(0, 0), 300.0);
    EXPECT_DOUBLE_EQ(bz(1, 0), 300.0 / L);
    EXPECT_EQ(bx(0, 0), 0.0);
    EXPECT_EQ(z1(0, 0), 0.0);
    EXPECT_EQ(v1, 0.0);
    EXPECT_EQ(v2, 0.0);
}

// ---- relations held in place ----

// The member stepping takes the transformation, stiffness and transfer
// matrix in place through the member's interface: they are the heap ones
// to the bit, for every kind of member, and fail alike.
TEST_F(MemberRelations, RelationsHeldInPlaceAreTheHeapOnes)
{
    CCrossSection small(&sys, 3, A / 2, Iy / 3, "x", "x", CS_KIND_I, 0.0);
    auto prismatic = Make();
    auto tapered = Make(&sectionS, &small);
    auto eccentric = Make();
    eccentric->SetStartEccentricity(CdPoint(0.2, 0.3));
    eccentric->SetEndEccentricity(CdPoint(-0.1, 0.05));
    // The end node is moved after all three members exist, so every member must pick up the
    // inclined geometry at call time.
    end.SetZ(-2.5);  // inclined
    for (CMember* member : {prismatic.get(), tapered.get(), eccentric.get()})
    {
        // Calling through IQMember selects the CMatrix6 and CMatrix<double> overloads from the
        // same interface. SameValues requires identical values, not close ones.
        const IQMember& m = *member;
        CMatrix6 held;
        CMatrix<double> heap;
        m.GetTrafoMatrix(held, 0.1, -0.3);
        m.GetTrafoMatrix(heap, 0.1, -0.3);
        EXPECT_TRUE(SameValues(held, heap));
        m.GetLocalStiffness(held, 4, 2, 6, 12, 0.0);
        m.GetLocalStiffness(heap, 4, 2, 6, 12, 0.0);
        EXPECT_TRUE(SameValues(held, heap));
        m.GetTransferMatrix(held, 0.7, 3.1, 0.0);
        m.GetTransferMatrix(heap, 0.7, 3.1, 0.0);
        EXPECT_TRUE(SameValues(held, heap));
    }
    for (double n : {-800.0, 650.0})
    {
        const IQMember& m = *prismatic;
        CMatrix6 held;
        CMatrix<double> heap;
        // Nonzero N is tried on the prismatic member only, since the tapered one refuses second
        // order.
        m.GetLocalStiffness(held, 3.7, 2.1, 5.8, 11.5, n);
        m.GetLocalStiffness(heap, 3.7, 2.1, 5.8, 11.5, n);
        EXPECT_TRUE(SameValues(held, heap));
        m.GetTransferMatrix(held, 0.5, 4.5, n);
        m.GetTransferMatrix(heap, 0.5, 4.5, n);
        EXPECT_TRUE(SameValues(held, heap));
    }
    CMatrix6 held;
    const IQMember& t = *tapered;
    // The fixed-size overloads must fail with the same reasons as the heap ones.
    EXPECT_EQ(Reason([&] { t.GetLocalStiffness(held, 3.9, 2, 6, 12, 0.0); }), CTKInvalidExc::TAPERED_SECOND_ORDER);
    EXPECT_EQ(Reason([&] { t.GetTransferMatrix(held, 0.0, L, -10.0); }), CTKInvalidExc::TAPERED_SECOND_ORDER);
}
