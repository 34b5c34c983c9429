// The second-order result containers: extremes over samples and members
// with the transverse force and epsilon, vectors of a sample, and the
// determinant of a container that has not run.

#include "results/LoadCaseR2.h"
#include "results/LoadCaseR2lin.h"
#include "results/SystemR2.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace
{
// A member with samples (x, N, T, M) given in order; Q = T + N phi with
// phi = 0.01.
CMemberR2* MakeMember(std::initializer_list<std::array<double, 4>> samples, double epsilon)
{
    auto* m = new CMemberR2;
    for (const auto& v : samples)
    {
        auto* s = new CSampleR2(v[0]);
        s->SetN(v[1]);
        s->SetT(v[2]);
        s->SetM(v[3]);
        s->SetPhi(0.01);
        s->SetQ(v[2] + v[1] * 0.01);
        m->AddSample(s);
    }
    m->SetEpsilon(epsilon);
    m->FindExtremes();
    return m;
}
}  // namespace

TEST(SecondOrderResults, AFreshContainerHasNoExtremesAndAUnitDeterminant)
{
    CLoadCaseR2 r;
    EXPECT_EQ(r.GetDeterminant(), 1.0);
    EXPECT_EQ(r.GetLogDeterminant(), 0.0);
    r.FindExtremes();
    EXPECT_EQ(r.GetMaxEpsilon(), 0.0);
    EXPECT_EQ(r.GetMaxT(), 0.0);
    EXPECT_EQ(r.GetMinM(), 0.0);
    EXPECT_THROW(r.GetMemberR2(0), CInvalidArgException);
}

TEST(SecondOrderResults, ExtremesOfTAndEpsilonAcrossMembers)
{
    CLoadCaseR2lin r;
    r.SetMemberCount(3);
    r.SetMemberResult(0, MakeMember({{0.0, -5.0, 2.0, 1.0}, {1.0, -5.0, 7.0, -3.0}}, 0.2));
    r.SetMemberResult(1, MakeMember({{0.0, 1.0, -4.0, 0.5}, {2.0, 1.0, 3.0, 9.0}}, 0.9));
    r.SetMemberResult(2, MakeMember({{0.0, 0.0, 7.0, 0.0}, {2.0, 0.0, -1.0, 0.0}}, 0.9));
    r.FindExtremes();

    EXPECT_EQ(r.GetMaxEpsilon(), 0.9);
    EXPECT_EQ(r.GetExtremeMember(TK_MAX_EPSILON), 1);  // a tie keeps the lower index
    EXPECT_EQ(r.GetMaxT(), 7.0);
    EXPECT_EQ(r.GetExtremeMember(TK_MAX_T), 0);
    EXPECT_EQ(r.GetMinT(), -4.0);
    EXPECT_EQ(r.GetMaxM(), 9.0);
    EXPECT_EQ(r.GetMinN(), -5.0);
    EXPECT_NEAR(r.GetMaxQ(), 7.0, 1e-12);
}

TEST(SecondOrderResults, AtAJumpPairTheFirstSampleKeepsATiedExtreme)
{
    CMemberR2 m;
    m.AddSample(new CSampleR2(0.0));
    m.AddSample(new CSampleR2(2.0));
    m.GetSampleObject(0)->SetT(1.0);
    auto* before = new CSampleR2(1.0);
    before->SetT(5.0);
    m.InsertSample(before);
    auto* after = new CSampleR2(1.0);
    after->SetT(5.0);
    m.InsertSample(after);
    m.FindExtremes();
    ASSERT_EQ(m.GetSampleCount(), 5);
    // x = 1 holds a zero sample, then the later jump (placed directly after
    // the first sample there), then the earlier one; the first of the tie wins.
    EXPECT_EQ(m.GetSampleAt(m.GetExtremePosition(TK_MAX_T)), m.GetSample(2));
    EXPECT_EQ(m.GetMaxT(), 5.0);
    EXPECT_EQ(m.GetMinT(), 0.0);
}

TEST(SecondOrderResults, ForceVectorHoldsQAndTheStateVectorHoldsT)
{
    CSampleR2 s(1.5);
    CMatrix<double> state(6, 1);
    for (UINT i = 0; i < 6; ++i)
        state(i, 0) = i + 1.0;
    s.SetStateVector(state, 2.0);
    s.SetQ(-3.0);
    const CMatrix<double> f = s.GetForceVector();
    EXPECT_EQ(f(0, 0), 8.0);
    EXPECT_EQ(f(1, 0), -3.0);
    EXPECT_EQ(f(2, 0), 12.0);
    const CMatrix<double> back = s.GetStateVector();
    EXPECT_EQ(back(4, 0), 10.0);
    EXPECT_EQ(s.GetT(), 10.0);
    const CMatrix<double> d = s.GetDisplacementVector();
    EXPECT_EQ(d(2, 0), 6.0);
}

TEST(SecondOrderResults, AxialForceRangeOfTheSystemStateNeverCrossesZero)
{
    CSystemR2 state;
    state.SetMemberCount(2);
    state.SetAxialForce(0, -4.0);
    state.SetAxialForce(1, -1.0);
    state.UpdateAxialForceRange();
    EXPECT_EQ(state.GetMaxAxialForce(), 0.0);
    EXPECT_EQ(state.GetMinAxialForce(), -4.0);
    EXPECT_THROW(state.GetAxialForce(2), CMatExc);
}
