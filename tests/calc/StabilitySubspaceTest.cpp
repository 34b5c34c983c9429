// Critical load factors by sub-space and inverse iteration against Euler's
// columns, a portal frame and a column with a spring hinge; the reporting of
// unconfirmed, cancelled and empty runs.

#include "StabilityFixture.h"

#include "calc/CalcLoadCaseSSubS.h"
#include "calc/CalcObserver.h"
#include "results/LoadCaseRS.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <limits>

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

namespace
{
// A portal of columns of height h pinned at their bases and a beam of span
// b, all of one section, with 1 kN on each column head.
struct Portal : Frame
{
    // areaFactor scales the section's area (members that hardly shorten).
    Portal(double h, double b, double areaFactor = 1.0)
    {
        if (areaFactor != 1.0)
            cs = Section(areaFactor * A, Iy);
        CNode* n1 = Node(0.0, 0.0);
        CNode* n2 = Node(0.0, -h);
        CNode* n3 = Node(b, -h);
        CNode* n4 = Node(b, 0.0);
        Member(n1, n2);
        Member(n2, n3);
        Member(n3, n4);
        Support(n1, 1, 1, 0);
        Support(n4, 1, 1, 0);
        NodeLoad(n2, 0.0, 1.0);
        NodeLoad(n3, 0.0, 1.0);
    }
};

// Relative tolerance of the first critical factor against its closed form,
// whatever the number of factors requested.
constexpr double kFirstFactor = 1e-4;

struct FirstFactorCase
{
    const char* name;
    int kind;         // 0 … 3 the Euler cases above, 4 the sway portal
};

class FirstFactor : public ::testing::TestWithParam<std::tuple<FirstFactorCase, int, int>>
{
};

const FirstFactorCase kFirstFactorCases[] = {
    {"pinned-pinned", 0}, {"fixed-free", 1}, {"fixed-pinned", 2}, {"fixed-fixed", 3}, {"sway portal", 4},
};
}  // namespace

TEST_P(FirstFactor, DoesNotDependOnTheNumberOfFactorsRequested)
{
    const auto& [c, method, requested] = GetParam();
    const double L = 5.0, h = 4.0, b = 4.0;
    CLoadCaseRS result;
    auto run = [&](Frame& f) {
        f.Options().SetStabilityMethod(method);
        f.Options().SetNumEigenvalues(requested);
        RunStability(f, result);
    };
    double expected = 0.0;
    if (c.kind < 4)
    {
        const EulerCase& e = kEulerCases[c.kind];
        Column col(L, e.start[0], e.start[1], e.start[2], e.end[0], e.end[1], e.end[2], e.members);
        run(col);
        expected = e.kL * e.kL * EI / (L * L);
    }
    else
    {
        // Members that hardly shorten, as the closed form assumes.
        Portal portal(h, b, 1e4);
        run(portal);
        const double kh = Root([&](double x) { return x * std::tan(x) - 6.0 * h / b; }, 0.5, 1.5);
        expected = kh * kh * EI / (h * h);
    }
    ASSERT_EQ(result.GetStatus(), kStabilityValid) << c.name;
    ASSERT_GE(result.GetEigenValueCount(), 1);
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), expected, kFirstFactor * expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(RequestedCounts, FirstFactor,
                         ::testing::Combine(::testing::ValuesIn(kFirstFactorCases), ::testing::Values(0, 2),
                                            ::testing::Values(1, 3, 5)));

TEST(Stability, SubdivisionOfAPortalFrameFollowsTheGoverningFactors)
{
    // A portal of an ordinary section: the lowest factors of the undivided
    // frame reach into its axial modes. Divided as the governing factors
    // ask, the copy stays a sound structure and its first factor is the one
    // of the frame divided by hand into 16 parts per member.
    const double h = 4.0, b = 4.0;
    Portal byHand(h, b);
    for (int i = 2; i >= 0; --i)
        byHand.sys.DivideMember(i, 16);
    byHand.Options().SetAutoSubdivision(false);
    byHand.Options().SetNumEigenvalues(1);
    CLoadCaseRS reference;
    RunStability(byHand, reference);
    ASSERT_EQ(reference.GetStatus(), kStabilityValid);
    const double expected = reference.GetEigenValueRS(0)->GetEigenValue();
    ASSERT_GT(expected, 0.0);

    for (int requested : {1, 5, 10})
    {
        Portal f(h, b);
        f.Options().SetNumEigenvalues(requested);
        CLoadCaseRS result;
        RunStability(f, result);
        ASSERT_EQ(result.GetStatus(), kStabilityValid) << requested;
        const IQEigenValueRS* first = result.GetEigenValueRS(0);
        EXPECT_NEAR(first->GetEigenValue(), expected, kFirstFactor * expected) << requested;
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(first->GetMemberRS(i)->GetSubdivisionCount(), kMaxSubdivisionParts) << requested;
    }
}

TEST(Stability, ValidResultsAreConfirmedResultsWhateverTheMethod)
{
    // Status 0 means confirmed eigenvalues, and the accuracy says how
    // closely, for every method (0 sub-space, 1 increasing load factor, 2
    // inverse iteration).
    for (int method : {0, 1, 2})
    {
        Column col(5.0, 1, 1, 0, 0, 1, 0, 6);
        col.Options().SetStabilityMethod(method);
        col.Options().SetNumEigenvalues(2);
        const IQLoadCaseRS* r = col.lc->GetRS();
        ASSERT_EQ(r->GetStatus(), kStabilityValid) << method;
        EXPECT_GT(r->GetAccuracy(), 0.0) << method;
        EXPECT_LT(r->GetAccuracy(), 1.0) << method;
    }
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

namespace
{
// Cancels at its n-th progress report.
struct CancellingObserver : CCalcObserver<CCalcStabilityProgress>
{
    int reports = 0;
    int cancelAt;
    explicit CancellingObserver(int at) : cancelAt(at) {}
    void OnCalcProgress(CCalcStabilityProgress*) override
    {
        if (++reports >= cancelAt)
            SetCancelled(true);
    }
};
}  // namespace

TEST(Stability, UnconfirmedEigenvaluesAreReportedAsSuch)
{
    // One iteration per attempt never converges: the estimates are stored,
    // but with status 8 and accuracy 0, not as valid results.
    Column col(5.0, 1, 1, 0, 0, 1, 0, 6);
    col.Options().SetAutoSubdivision(false);
    col.Options().SetSubspaceMaxIter(1);
    CLoadCaseRS result;
    RunStability(col, result);
    EXPECT_EQ(result.GetStatus(), kStabilityUnconfirmed);
    EXPECT_GT(result.GetEigenValueCount(), 0);
    EXPECT_EQ(result.GetAccuracy(), 0.0);

    col.Options().SetSubspaceMaxIter(100);
    RunStability(col, result);
    EXPECT_EQ(result.GetStatus(), kStabilityValid);
    EXPECT_GT(result.GetAccuracy(), 0.0);
}

TEST(Stability, AttemptsAfterAFailedSturmCheckIterateOnTheRightEigenvalues)
{
    // A Sturm range far below the accuracy of the iteration fails every
    // check; the further attempts still find the column's factor, which is
    // kept but reported as unconfirmed.
    const double L = 5.0;
    Column col(L, 1, 1, 0, 0, 1, 0, 6);
    col.Options().SetAutoSubdivision(false);
    col.Options().SetNumEigenvalues(2);
    col.Options().SetSturmRange(1e-14);
    CLoadCaseRS result;
    RunStability(col, result);
    EXPECT_EQ(result.GetStatus(), kStabilityUnconfirmed);
    EXPECT_EQ(result.GetAccuracy(), 0.0);
    ASSERT_GE(result.GetEigenValueCount(), 1);
    const double euler = kPi * kPi * EI / (L * L);
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), euler, kBuckling * euler);
}

TEST(Stability, CancelledRunIsReportedAsCancelled)
{
    Column col(5.0, 1, 1, 0, 0, 1, 0, 6);
    col.Options().SetAutoSubdivision(false);
    CancellingObserver observer(3);
    CLoadCaseRS result;
    {
        CCalcObserverRun run(col.sys, observer);
        ASSERT_TRUE(run.IsAttached());
        RunStability(col, result);
    }
    EXPECT_EQ(result.GetStatus(), kStabilityCancelled);
    EXPECT_TRUE(observer.IsCalcCancelled());
    EXPECT_FALSE(col.sys.HasStabilityObserver());
}

TEST(Stability, NoEigenvalueRequested)
{
    for (int method : {0, 2})
    {
        Column col(5.0, 1, 1, 0, 0, 1, 0);
        col.Options().SetStabilityMethod(method);
        col.Options().SetNumEigenvalues(0);
        CLoadCaseRS result;
        RunStability(col, result);
        EXPECT_EQ(result.GetStatus(), kStabilityNoEigenvalues) << method;
        EXPECT_EQ(result.GetEigenValueCount(), 0);
    }
}

TEST(Stability, NoLoadsAndNoAxialForces)
{
    Frame f;
    CNode* a = f.Node(0.0, 0.0);
    CNode* b = f.Node(4.0, 0.0);
    f.Member(a, b);
    f.Support(a, 1, 1, 0);
    f.Support(b, 0, 1, 0);
    CLoadCaseRS result;
    RunStability(f, result);
    EXPECT_EQ(result.GetStatus(), kStabilityNoLoads);
    f.lc->AddLConML(new CLConML(f.lc, 0, "F", f.sys.GetMemberAt(0), 2.0, 0.0, 10.0, 0.0));
    RunStability(f, result);
    EXPECT_EQ(result.GetStatus(), kStabilityNoAxialForces);
    EXPECT_EQ(result.GetEigenValueCount(), 0);
}

TEST(Stability, DeterminantSamplesUpToTheLastEigenvalue)
{
    Column col(5.0, 1, 1, 0, 0, 1, 0);
    col.Options().SetNumEigenvalues(1);
    const double step = 500.0;
    col.Options().SetMaxLoadFactorStep(step);
    CLoadCaseRS result;
    RunStability(col, result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    const double last = result.GetEigenValueRS(result.GetEigenValueCount() - 1)->GetEigenValue();
    const CList<IQLoadCaseRS::sLoadStep>& steps = *result.GetLoadSteps();
    // 0, step, … while below last + step, and one sample at 10.
    const int expected = static_cast<int>(std::ceil((last + step) / step)) + 1;
    ASSERT_EQ(steps.GetCount(), expected);
    // The steps are sorted: 10 stands among them; below the first critical
    // factor no pivot is negative, above it one is.
    int belowNegative = 0, aboveNegative = 0;
    for (POSITION pos = steps.GetHeadPosition(); pos;)
    {
        const IQLoadCaseRS::sLoadStep& s = steps.GetNext(pos);
        (s.dLoadFactor < last ? belowNegative : aboveNegative) += s.dLoadFactor < last ? s.nNegativePivots : 0;
        if (s.dLoadFactor > last)
            aboveNegative += s.nNegativePivots >= 1 ? 1 : 0;
    }
    EXPECT_EQ(belowNegative, 0);
    EXPECT_GE(aboveNegative, 1);

    // A step of zero or below asks for no samples and ends.
    for (double none : {0.0, -1.0})
    {
        col.Options().SetMaxLoadFactorStep(none);
        RunStability(col, result);
        EXPECT_EQ(result.GetStatus(), kStabilityValid);
        EXPECT_EQ(result.GetLoadSteps()->GetCount(), 0);
    }
}

TEST(Stability, MemberWithoutBendingStiffnessTakesTheCubicMode)
{
    // A pinned column continued by a strut of (nearly) no bending stiffness
    // under the same compression: at the critical load the strut has an axial
    // force but epsilon 0; its mode samples are finite.
    Frame f;
    CNode* a = f.Node(0.0, 0.0);
    CNode* b = f.Node(5.0, 0.0);
    CNode* c = f.Node(7.0, 0.0);
    f.Member(a, b);
    f.Member(b, c, f.Section(A, 1e-20));
    f.Support(a, 1, 1, 0);
    f.Support(b, 0, 1, 0);
    f.Support(c, 0, 1, 1);
    f.NodeLoad(c, -1.0, 0.0);
    CLoadCaseRS result;
    RunStability(f, result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    const IQMemberRS* strut = result.GetEigenValueRS(0)->GetMemberRS(1);
    EXPECT_LT(strut->GetBucklingLoad(), 0.0);
    EXPECT_EQ(strut->GetEpsilon(), 0.0);
    EXPECT_EQ(strut->GetBucklingLength(), 0.0);
    for (int i = 0; i < strut->GetSampleCount(); ++i)
    {
        EXPECT_TRUE(std::isfinite(strut->GetSample(i)->GetW()));
        EXPECT_TRUE(std::isfinite(strut->GetSample(i)->GetPhi()));
    }
}

TEST(Stability, InverseIterationFindsSeveralEigenvaluesOnTheDividedCopy)
{
    // Pinned column: λn = n²·π²·EI/L². The inverse iteration's modes are
    // mapped back from the divided copy like those of the sub-space run.
    const double L = 5.0;
    Column col(L, 1, 1, 0, 0, 1, 0);
    col.Options().SetStabilityMethod(2);
    col.Options().SetNumEigenvalues(2);
    CLoadCaseRS result;
    RunStability(col, result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    ASSERT_EQ(result.GetEigenValueCount(), 2);
    const double euler = kPi * kPi * EI / (L * L);
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), euler, kBuckling * euler);
    EXPECT_NEAR(result.GetEigenValueRS(1)->GetEigenValue(), 4.0 * euler, 5.0 * kBuckling * 4.0 * euler);
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_EQ(result.GetEigenValueRS(k)->GetModeVector()->GetRows(), col.sys.GetSystemR1()->GetDofCount());
        EXPECT_EQ(result.GetEigenValueRS(k)->GetMemberCount(), 1);
    }
}

TEST(Stability, StartVectorsComeFromTheProgramsGenerator)
{
    // The same seed gives the same iteration and the same estimates.
    Column col(5.0, 1, 1, 0, 0, 1, 0, 6);
    col.Options().SetAutoSubdivision(false);
    col.Options().SetSubspaceMaxIter(3);
    CLoadCaseRS first, second;
    TkSrand(7);
    RunStability(col, first);
    TkSrand(7);
    RunStability(col, second);
    ASSERT_EQ(first.GetEigenValueCount(), second.GetEigenValueCount());
    for (int k = 0; k < first.GetEigenValueCount(); ++k)
        EXPECT_EQ(first.GetEigenValueRS(k)->GetEigenValue(), second.GetEigenValueRS(k)->GetEigenValue());
}

TEST(Stability, LoadCaseGetterKeepsResultsUntilTheLoadCaseOrTheMethodChanges)
{
    Column col(5.0, 1, 1, 0, 0, 1, 0);
    col.Options().SetNumEigenvalues(1);
    const IQLoadCaseRS* rs = col.lc->GetRS();
    ASSERT_EQ(rs->GetStatus(), kStabilityValid);
    EXPECT_TRUE(col.lc->IsRSValid());
    EXPECT_EQ(rs->GetStabilityMethod(), 0);
    const IQEigenValueRS* first = rs->GetEigenValueRS(0);
    EXPECT_EQ(col.lc->GetRS()->GetEigenValueRS(0), first);  // not recomputed

    // Twice the load: half the factor.
    const double before = first->GetEigenValue();
    col.lc->GetConNLPtr(0)->SetFx(-2.0);
    EXPECT_FALSE(col.lc->IsRSValid());
    EXPECT_NEAR(col.lc->GetRS()->GetEigenValueRS(0)->GetEigenValue(), before / 2, 1e-6 * before);

    col.Options().SetStabilityMethod(1);
    EXPECT_FALSE(col.lc->IsRSValid());
    rs = col.lc->GetRS();
    EXPECT_EQ(rs->GetStabilityMethod(), 1);
    EXPECT_NEAR(rs->GetEigenValueRS(0)->GetEigenValue(), before / 2, 2e-3 * before);

    // An observing dialog always gets a fresh run.
    CancellingObserver observer(1000);
    CCalcObserverRun run(col.sys, observer);
    col.lc->GetRS();
    const int reports = observer.reports;
    EXPECT_GT(reports, 0);
    col.lc->GetRS();
    EXPECT_GT(observer.reports, reports);
}

TEST(StabilityRequest, MoreFactorsThanUnknownsFindsTheStructuresOwn)
{
    // A stored option may ask for any number of factors; the column has only
    // a handful of free unknowns, and its first factor stays Euler's.
    const double L = 5.0;
    for (int method : {0, 2})
    {
        Column col(L, 1, 1, 0, 0, 1, 0, 1);
        col.Options().SetStabilityMethod(method);
        col.Options().SetNumEigenvalues(std::numeric_limits<int>::max());
        CLoadCaseRS result;
        const IQLoadCaseRS& r = RunStability(col, result);
        ASSERT_GE(r.GetEigenValueCount(), 1) << method;
        const double expected = kPi * kPi * EI / (L * L);
        EXPECT_NEAR(r.GetEigenValueRS(0)->GetEigenValue(), expected, kBuckling * expected) << method;
    }
}

// A load case whose first-order results overflow (a lateral tip load of
// 1e308 on a cantilever column gives a clamping moment beyond the number
// range) has no axial forces to offer: the run ends as an unstable member,
// the reason the first order gives, and finds no factor; with a sane
// lateral load the same column buckles.
TEST(Stability, FirstOrderResultsThatOverflowEndAsAnUnstableMember)
{
    struct Case
    {
        double lateral;
        int status;
    };
    for (const Case& c : {Case{1e308, kStabilityUnstableMember}, Case{1.0, kStabilityValid}})
    {
        Column f(4.0, 1, 1, 1, 0, 0, 0);
        f.NodeLoad(f.sys.GetNodeAt(1), 0.0, c.lateral);
        CLoadCaseRS result;
        RunStability(f, result);
        EXPECT_EQ(result.GetStatus(), c.status) << c.lateral;
        EXPECT_EQ(result.GetEigenValueCount() > 0, c.status == kStabilityValid) << c.lateral;
    }
}
