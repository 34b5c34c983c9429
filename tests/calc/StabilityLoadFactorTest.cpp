// Critical load factors by an increasing load factor: Euler's columns with
// the exact second-order member stiffness, the search towards negative
// factors with its step limit, settlements scaled with the load factor, and
// the ends of the search.

#include "StabilityFixture.h"

#include "calc/CalcLoadCaseSLF.h"
#include "calc/CalcObserver.h"
#include "loads/SuppSettlementSL.h"
#include "results/LoadCaseRS.h"

#include <gtest/gtest.h>

#include <set>

using namespace stability_test;

namespace
{
// The accepted bracket is narrower than the Sturm range set here; the upper
// bound is reported.
constexpr double kBracket = 1e-5;
// Relative tolerance of the critical factors against the closed forms. One member per column is
// enough to meet it, because the run uses the exact second-order member stiffness.
constexpr double kBuckling = 1e-4;

// Method 1 is the increasing load factor. The Sturm range is set before the calculation object is
// built, and the results are read from `result` once its constructor has returned.
void RunLoadFactor(Frame& f, CLoadCaseRS& result)
{
    f.Options().SetStabilityMethod(1);
    f.Options().SetSturmRange(kBracket);
    CCalcLoadCaseSLF calc(f.lc, &result);
}

// Collects the load factor of every stored load step. The set merges repeated factors, and `count`
// compares doubles exactly, which suits factors such as -3.5 that are exact in binary.
std::set<double> TrialFactors(const CLoadCaseRS& result)
{
    std::set<double> factors;
    for (POSITION pos = result.GetLoadSteps()->GetHeadPosition(); pos;)
        factors.insert(result.GetLoadSteps()->GetNext(pos).dLoadFactor);
    return factors;
}
}  // namespace

TEST(StabilityLoadFactor, EulerColumnsWithTheSecondOrderMemberStiffness)
{
    struct Case
    {
        SupportRestraintKind s[3], e[3];
        double kL;
        int members;
    };
    // Example for pinned-pinned: EI = 2.1e8·8.356e-5 ≈ 17548 kNm², so the expected factor is
    // π²·17548/25 ≈ 6927 for the 1 kN load.
    const Case cases[] = {
        {{1, 1, 0}, {0, 1, 0}, kPi, 1},
        {{1, 1, 1}, {0, 0, 0}, kPi / 2.0, 1},
        {{1, 1, 1}, {0, 1, 1}, 2.0 * kPi, 2},
    };
    const double L = 5.0;
    for (const Case& c : cases)
    {
        Column col(L, c.s[0], c.s[1], c.s[2], c.e[0], c.e[1], c.e[2], c.members);
        col.Options().SetNumEigenvalues(1);
        CLoadCaseRS result;
        RunLoadFactor(col, result);
        ASSERT_EQ(result.GetStatus(), kStabilityValid) << c.kL;
        const double expected = c.kL * c.kL * EI / (L * L);
        const IQEigenValueRS* ev = result.GetEigenValueRS(0);
        EXPECT_NEAR(ev->GetEigenValue(), expected, kBuckling * expected) << c.kL;
        EXPECT_EQ(ev->GetModeNumber(), 0);
        EXPECT_EQ(ev->GetMultiplicity(), 1);
        const IQMemberRS* m = ev->GetMemberRS(0);
        // The buckling load is the member's compressive axial force at the critical factor, so it
        // is negative. The tolerance is doubled because it stacks on the factor's own error.
        EXPECT_NEAR(m->GetBucklingLoad(), -expected, 2 * kBuckling * expected);
        // Epsilon is k·L of each member. For fixed-fixed, 2π spread over two members gives π per
        // member.
        EXPECT_NEAR(m->GetEpsilon(), c.kL / c.members, 2 * kBuckling * c.kL);
        // One sample at each part boundary, so the number of parts plus one.
        EXPECT_EQ(m->GetSampleCount(), col.member->GetPartsNumber() + 1);
        for (int i = 0; i < m->GetSampleCount(); ++i)
            EXPECT_TRUE(std::isfinite(m->GetSample(i)->GetW()));
    }
}

// With four members the second factor, 4·π²·EI/L², is found next, carrying mode number 1.
TEST(StabilityLoadFactor, SeveralCriticalFactorsInOrder)
{
    const double L = 5.0;
    Column col(L, 1, 1, 0, 0, 1, 0, 4);
    col.Options().SetNumEigenvalues(2);
    CLoadCaseRS result;
    RunLoadFactor(col, result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    ASSERT_EQ(result.GetEigenValueCount(), 2);
    const double euler = kPi * kPi * EI / (L * L);
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), euler, kBuckling * euler);
    EXPECT_NEAR(result.GetEigenValueRS(1)->GetEigenValue(), 4 * euler, kBuckling * 4 * euler);
    EXPECT_EQ(result.GetEigenValueRS(1)->GetModeNumber(), 1);
}

TEST(StabilityLoadFactor, NegativeFactorsWithTheStepLimit)
{
    // A column in tension buckles under the reversed load; the trial factors
    // run -1, -2, -3.5, -5, … with the step 1.5, as they run 1, 2, 3.5 upwards.
    const double L = 5.0;
    Frame f;
    CNode* a = f.Node(0.0, 0.0);
    CNode* b = f.Node(L, 0.0);
    f.Member(a, b);
    f.Support(a, 1, 1, 0);
    f.Support(b, 0, 1, 0);
    // A tensile load of 1000 kN. With sign -1 the search runs towards negative factors, so the
    // expected value is -6927/1000 ≈ -6.93.
    f.NodeLoad(b, 1000.0, 0.0);
    f.Options().SetEigenvalueSign(-1);
    f.Options().SetMaxLoadFactorStep(1.5);
    f.Options().SetStartLoadFactor(0.3);
    f.Options().SetNumEigenvalues(1);
    CLoadCaseRS result;
    RunLoadFactor(f, result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    const double expected = -kPi * kPi * EI / (L * L) / 1000.0;
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), expected, kBuckling * std::fabs(expected));
    const std::set<double> factors = TrialFactors(result);
    for (double x : {-1.0, -2.0, -3.5, -5.0})
        EXPECT_EQ(factors.count(x), 1u) << x;
    // After -2 the next trial is -3.5, not -4, so the step of 1.5 caps the growth of the step
    // size.
    EXPECT_EQ(factors.count(-4.0), 0u);
}

TEST(StabilityLoadFactor, SettlementsAreScaledOnceWithTheLoadFactor)
{
    // A column held at both ends in its axis, pushed by a settlement d of
    // its end support: N = -λ·EA·d/L, so λcr = π²·EI/L² / (EA·d/L).
    const double L = 5.0, d = 1e-4;
    Frame f;
    CNode* a = f.Node(0.0, 0.0);
    CNode* b = f.Node(L, 0.0);
    f.Member(a, b);
    f.Support(a, 1, 1, 0);
    f.Support(b, 1, 1, 0);
    // The settlement acts on support 1, at node b, with -d along x, so it shortens the member
    // between the two supports.
    f.lc->AddSuppSettlementSL(new CSuppSettlementSL(f.lc, 0, "s", f.sys.GetSupportAt(1), -d, 0.0, 0.0));
    f.Options().SetNumEigenvalues(1);
    CLoadCaseRS result;
    RunLoadFactor(f, result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    const double expected = kPi * kPi * EI / (L * L) / (E * A * d / L);
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), expected, kBuckling * expected);
}

TEST(StabilityLoadFactor, EndsOfTheSearch)
{
    // Bending only: no axial force.
    Frame beam;
    CNode* a = beam.Node(0.0, 0.0);
    CNode* b = beam.Node(4.0, 0.0);
    beam.Member(a, b);
    beam.Support(a, 1, 1, 0);
    beam.Support(b, 0, 1, 0);
    // A transverse member load of 10 only bends the beam, so the run ends without axial forces.
    beam.lc->AddLConML(new CLConML(beam.lc, 0, "F", beam.sys.GetMemberAt(0), 2.0, 0.0, 10.0, 0.0));
    CLoadCaseRS result;
    RunLoadFactor(beam, result);
    EXPECT_EQ(result.GetStatus(), kStabilityNoAxialForces);

    // A critical factor beyond 1e8 is never reached.
    Column stiff(5.0, 1, 1, 0, 0, 1, 0);
    // At 1e-6 kN the critical factor would be about 6927/1e-6 ≈ 6.9e9, beyond the search's upper
    // end, so no eigenvalue is found.
    stiff.lc->GetConNLPtr(0)->SetFx(-1e-6);
    RunLoadFactor(stiff, result);
    EXPECT_EQ(result.GetStatus(), kStabilityNoEigenvalues);

    // Nothing wanted.
    Column none(5.0, 1, 1, 0, 0, 1, 0);
    none.Options().SetNumEigenvalues(0);
    RunLoadFactor(none, result);
    EXPECT_EQ(result.GetStatus(), kStabilityNoEigenvalues);
}

TEST(StabilityLoadFactor, CancelKeepsWhatWasFound)
{
    struct Stop : CCalcObserver<CCalcStabilityProgress>
    {
        void OnCalcProgress(CCalcStabilityProgress* p) override
        {
            // Cancels as soon as a report names eigenvalue number 1 or above, that is, once the
            // first factor has been found.
            if (p->GetEigenValueNo() >= 1)
                SetCancelled(true);
        }
    } observer;
    const double L = 5.0;
    Column col(L, 1, 1, 0, 0, 1, 0, 4);
    col.Options().SetNumEigenvalues(3);
    CLoadCaseRS result;
    {
        // The run object attaches the observer to the system for this block only. The calculation
        // inside polls it.
        CCalcObserverRun run(col.sys, observer);
        RunLoadFactor(col, result);
    }
    EXPECT_EQ(result.GetStatus(), kStabilityCancelled);
    // The factor found before cancelling is kept, and the status still says the run was cancelled.
    EXPECT_EQ(result.GetEigenValueCount(), 1);
}

TEST(StabilityLoadFactor, MemberWithoutBendingStiffnessTakesTheCubicMode)
{
    Frame f;
    CNode* a = f.Node(0.0, 0.0);
    CNode* b = f.Node(5.0, 0.0);
    CNode* c = f.Node(7.0, 0.0);
    f.Member(a, b);
    // An area equal to the column's but a bending stiffness of 1e-20, so the strut carries the
    // compression while it barely bends.
    f.Member(b, c, f.Section(A, 1e-20));
    f.Support(a, 1, 1, 0);
    f.Support(b, 0, 1, 0);
    f.Support(c, 0, 1, 1);
    f.NodeLoad(c, -1.0, 0.0);
    f.Options().SetNumEigenvalues(1);
    CLoadCaseRS result;
    RunLoadFactor(f, result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    const IQMemberRS* strut = result.GetEigenValueRS(0)->GetMemberRS(1);
    EXPECT_LT(strut->GetBucklingLoad(), 0.0);
    // With no bending stiffness to speak of, epsilon is exactly 0. The samples must still stay
    // finite.
    EXPECT_EQ(strut->GetEpsilon(), 0.0);
    for (int i = 0; i < strut->GetSampleCount(); ++i)
    {
        EXPECT_TRUE(std::isfinite(strut->GetSample(i)->GetW()));
        EXPECT_TRUE(std::isfinite(strut->GetSample(i)->GetPhi()));
    }
}

namespace
{
template <class G>
double Root(G g, double lo, double hi)
{
    for (int i = 0; i < 200; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        // If g has the same sign at lo and mid, the sign change lies in the upper half. 200
        // halvings narrow any finite bracket to well below double resolution.
        if ((g(lo) < 0) == (g(mid) < 0))
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}
}  // namespace

TEST(StabilityLoadFactor, PortalFrameSwayAndSpringHinge)
{
    {
        // Pinned-base portal, members that do not shorten: kh·tan(kh) = 6·h/b.
        const double h = 4.0, b = 4.0;
        Frame f;
        // An area of 1e4·A keeps the members from shortening noticeably, as the closed form
        // assumes.
        f.cs = f.Section(1e4 * A, Iy);
        CNode* n1 = f.Node(0.0, 0.0);
        CNode* n2 = f.Node(0.0, -h);
        CNode* n3 = f.Node(b, -h);
        CNode* n4 = f.Node(b, 0.0);
        f.Member(n1, n2);
        f.Member(n2, n3);
        f.Member(n3, n4);
        f.Support(n1, 1, 1, 0);
        f.Support(n4, 1, 1, 0);
        // The unit loads point along +z, from the heads at z = -h towards the bases.
        f.NodeLoad(n2, 0.0, 1.0);
        f.NodeLoad(n3, 0.0, 1.0);
        f.Options().SetNumEigenvalues(1);
        CLoadCaseRS result;
        RunLoadFactor(f, result);
        ASSERT_EQ(result.GetStatus(), kStabilityValid);
        // With h = b, 6·h/b = 6, so kh ≈ 1.35 (1.35·tan 1.35 ≈ 6.0). The expected factor is then
        // 1.35²·17548/16 ≈ 2.0e3.
        const double kh = Root([&](double x) { return x * std::tan(x) - 6.0 * h / b; }, 0.5, 1.5);
        const double expected = kh * kh * EI / (h * h);
        EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), expected, kBuckling * expected);
    }
    {
        // Two halves of a pinned column joined by a rotational spring linkage:
        // k·a·tan(k·a) = c·L/EI, a = L/2.
        const double L = 6.0, c = 2.0 * EI / L;
        Frame f;
        CNode* a = f.Node(0.0, 0.0);
        CNode* m1 = f.Node(L / 2, 0.0);
        // m2 shares m1's position but is a separate node, so the halves meet only through the
        // linkage spring.
        CNode* m2 = f.Node(L / 2, 0.0);
        CNode* b = f.Node(L, 0.0);
        f.Member(a, m1);
        f.Member(m2, b);
        f.sys.AddLinkage(new CLinkage(&f.sys, 0, m1, m2, 1, 1, 2, 0.0, 0.0, c, 0.0));
        f.Support(a, 1, 1, 0);
        f.Support(b, 0, 1, 0);
        f.NodeLoad(b, -1.0, 0.0);
        f.Options().SetNumEigenvalues(1);
        CLoadCaseRS result;
        RunLoadFactor(f, result);
        ASSERT_EQ(result.GetStatus(), kStabilityValid);
        // c·L/EI = 2, so ka ≈ 1.077. With a = 3 this gives EI·(1.077/3)² ≈ 2262. The bracket ends
        // just below π/2, the first pole of tan.
        const double ka = Root([&](double x) { return x * std::tan(x) - c * L / EI; }, 0.1, kPi / 2 - 1e-9);
        const double expected = EI * std::pow(ka / (L / 2), 2);
        EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), expected, kBuckling * expected);
    }
}
