// Critical load factors by sub-space and inverse iteration against Euler's
// columns, a portal frame and a column with a spring hinge; the reporting of
// unconfirmed, cancelled and empty runs.

#include "StabilityFixture.h"

#include "calc/CalcLoadCaseSSubS.h"
#include "calc/CalcObserver.h"
#include "results/LoadCaseRS.h"

#include <gtest/gtest.h>

using namespace stability_test;

namespace
{
// Relative tolerance of the critical loads against the closed forms.
constexpr double kBuckling = 1e-3;

const IQLoadCaseRS& RunStability(Frame& f, CLoadCaseRS& result)
{
    CCalcLoadCaseSSubS calc(f.lc, &result);
    return result;
}

// The root of g in (lo, hi) by bisection; g changes sign there.
template <class G>
double Root(G g, double lo, double hi)
{
    for (int i = 0; i < 200; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        if ((g(lo) < 0) == (g(mid) < 0))
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

struct EulerCase
{
    const char* name;
    SupportRestraintKind start[3];
    SupportRestraintKind end[3];
    double kL;    // the root k·L of the column's buckling condition
    int members;  // members the column is modelled with
};

class EulerColumn : public ::testing::TestWithParam<std::tuple<EulerCase, int>>
{
};

const double kFixedPinned = Root([](double x) { return std::tan(x) - x; }, 4.0, 4.6);

const EulerCase kEulerCases[] = {
    {"pinned-pinned", {1, 1, 0}, {0, 1, 0}, kPi, 1},
    {"fixed-free", {1, 1, 1}, {0, 0, 0}, kPi / 2.0, 1},
    {"fixed-pinned", {1, 1, 1}, {0, 1, 0}, kFixedPinned, 1},
    // One clamped member has no free transverse degree of freedom: the
    // first pass finds nothing and halves it, and two cubic parts are 1.3 %
    // stiff. A column of two members is divided as its buckling asks.
    {"fixed-fixed", {1, 1, 1}, {0, 1, 1}, 2.0 * kPi, 2},
};
}  // namespace

TEST_P(EulerColumn, FirstCriticalLoadFactorMatchesEuler)
{
    const auto& [c, method] = GetParam();
    const double L = 5.0;
    Column col(L, c.start[0], c.start[1], c.start[2], c.end[0], c.end[1], c.end[2], c.members);
    col.Options().SetStabilityMethod(method);
    CLoadCaseRS result;
    const IQLoadCaseRS& r = RunStability(col, result);
    ASSERT_EQ(r.GetStatus(), kStabilityValid) << c.name;
    ASSERT_GE(r.GetEigenValueCount(), 1);
    const double expected = c.kL * c.kL * EI / (L * L);
    const IQEigenValueRS* first = r.GetEigenValueRS(0);
    EXPECT_NEAR(first->GetEigenValue(), expected, kBuckling * expected) << c.name;
    // The results belong to the user's column, whatever the subdivision the
    // run used; epsilon and buckling length are those of the whole member.
    ASSERT_EQ(first->GetMemberCount(), c.members);
    ASSERT_EQ(first->GetNodeCount(), c.members + 1);
    const IQMemberRS* m = first->GetMemberRS(0);
    const double kl = c.kL / c.members, lk = kPi * L / c.kL;
    EXPECT_GE(m->GetSubdivisionCount(), 2);
    EXPECT_NEAR(m->GetEpsilon(), kl, kBuckling * kl);
    EXPECT_NEAR(m->GetBucklingLength(), lk, kBuckling * lk);
    EXPECT_NEAR(m->GetBucklingLoad(), -expected, kBuckling * expected);
    EXPECT_EQ(m->GetSampleCount(), col.member->GetPartsNumber() + 1);
    // The sub-space modes are normalised to a largest entry of 1.
    if (method == 0)
    {
        const CMatrix<double>& v = *first->GetModeVector();
        double largest = 0.0;
        for (UINT i = 0; i < v.GetRows(); ++i)
            largest = std::max(largest, std::fabs(v(i, 0)));
        EXPECT_DOUBLE_EQ(largest, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(SubspaceAndInverse, EulerColumn,
                         ::testing::Combine(::testing::ValuesIn(kEulerCases), ::testing::Values(0, 2)));

TEST(Stability, PinnedPortalFrameSwayBucklingFactor)
{
    // Columns of height h pinned at their bases, a beam of span b, equal
    // bending stiffness, 1 kN on each column head. Sway mode of the textbook
    // frame with members that do not shorten: kh·tan(kh) = 6·(I/b)/(I/h).
    const double h = 4.0, b = 4.0;
    Frame f;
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
    f.NodeLoad(n2, 0.0, 1.0);
    f.NodeLoad(n3, 0.0, 1.0);
    CLoadCaseRS result;
    const IQLoadCaseRS& r = RunStability(f, result);
    ASSERT_EQ(r.GetStatus(), kStabilityValid);
    const double kh = Root([&](double x) { return x * std::tan(x) - 6.0 * h / b; }, 0.5, 1.5);
    const double expected = kh * kh * EI / (h * h);
    EXPECT_NEAR(r.GetEigenValueRS(0)->GetEigenValue(), expected, kBuckling * expected);
    // Sway: both column heads move the same way.
    const IQEigenValueRS* ev = r.GetEigenValueRS(0);
    EXPECT_GT(ev->GetNodeRS(1)->GetU() * ev->GetNodeRS(2)->GetU(), 0.0);
}

TEST(Stability, SpringLinkageTakesPartInTheStiffness)
{
    // A pinned column of two halves joined by a rotational spring c:
    // k·a·tan(k·a) = c·L/EI with a = L/2. Without the spring the column is a
    // mechanism and buckles at once.
    const double L = 6.0, c = 2.0 * EI / L;
    Frame f;
    CNode* a = f.Node(0.0, 0.0);
    CNode* m1 = f.Node(L / 2, 0.0);
    CNode* m2 = f.Node(L / 2, 0.0);
    CNode* b = f.Node(L, 0.0);
    f.Member(a, m1);
    f.Member(m2, b);
    f.sys.AddLinkage(new CLinkage(&f.sys, 0, m1, m2, 1, 1, 2, 0.0, 0.0, c, 0.0));
    f.Support(a, 1, 1, 0);
    f.Support(b, 0, 1, 0);
    f.NodeLoad(b, -1.0, 0.0);
    CLoadCaseRS result;
    const IQLoadCaseRS& r = RunStability(f, result);
    ASSERT_EQ(r.GetStatus(), kStabilityValid);
    const double ka = Root([&](double x) { return x * std::tan(x) - c * L / EI; }, 0.1, kPi / 2 - 1e-9);
    const double expected = EI * std::pow(ka / (L / 2), 2);
    EXPECT_NEAR(r.GetEigenValueRS(0)->GetEigenValue(), expected, kBuckling * expected);
}

TEST(Stability, SupportSpringTakesPartInTheStiffness)
{
    // A column on a rotational base spring c, free at its head:
    // kL·tan(kL) = c·L/EI; a rigid base gives Euler's second case.
    const double L = 5.0;
    auto factor = [&](SupportRestraintKind kind, double spring) {
        Frame f;
        CNode* a = f.Node(0.0, 0.0);
        CNode* b = f.Node(L, 0.0);
        f.Member(a, b);
        f.Support(a, 1, 1, kind, spring);
        f.NodeLoad(b, -1.0, 0.0);
        CLoadCaseRS result;
        CCalcLoadCaseSSubS calc(f.lc, &result);
        EXPECT_EQ(result.GetStatus(), kStabilityValid);
        return result.GetEigenValueCount() ? result.GetEigenValueRS(0)->GetEigenValue() : 0.0;
    };
    const double soft = factor(2, EI / L), stiff = factor(2, 100.0 * EI / L), rigid = factor(1, 0.0);
    const double kl = Root([&](double x) { return x * std::tan(x) - 1.0; }, 0.1, kPi / 2 - 1e-9);
    EXPECT_NEAR(soft, kl * kl * EI / (L * L), kBuckling * kl * kl * EI / (L * L));
    EXPECT_LT(soft, stiff);
    EXPECT_LT(stiff, rigid);
}
