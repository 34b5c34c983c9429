// Critical load factors of columns and frames whose members are divided into
// many parts, by sub-space iteration: every one of the lowest factors is
// found, with mode numbers from the Sturm counts that show no gap, also when
// the unit start vectors all go to one part of the structure.

#include "StabilityFixture.h"

#include "calc/CalcLoadCaseSSubS.h"
#include "results/LoadCaseRS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace stability_test;

namespace
{
constexpr int kRequested = 5;
// The parts are short enough that the discrete model is within this of the
// closed forms.
constexpr double kClosedForm = 1e-3;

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

// The lowest kRequested critical loads EI·(kL)²/L² of the roots kL given.
std::vector<double> Loads(std::vector<double> kL, double L, double ei = EI, double scale = 1.0)
{
    std::vector<double> loads;
    for (double x : kL)
        loads.push_back(x * x * ei / (L * L) / scale);
    return loads;
}

std::vector<double> Lowest(std::vector<double> f)
{
    std::sort(f.begin(), f.end());
    f.resize(kRequested);
    return f;
}

void ExpectLowest(const IQLoadCaseRS& r, const std::vector<double>& expected, const char* name)
{
    ASSERT_EQ(r.GetStatus(), kStabilityValid) << name;
    EXPECT_GT(r.GetAccuracy(), 0.0) << name;
    ASSERT_EQ(r.GetEigenValueCount(), static_cast<int>(expected.size())) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const IQEigenValueRS* ev = r.GetEigenValueRS(static_cast<int>(i));
        EXPECT_NEAR(ev->GetEigenValue(), expected[i], kClosedForm * expected[i]) << name << ", factor " << i;
        EXPECT_EQ(ev->GetModeNumber(), static_cast<int>(i)) << name;
        EXPECT_EQ(ev->GetMultiplicity(), 1) << name;
    }
}

struct ColumnCase
{
    const char* name;
    SupportRestraintKind start[3];
    SupportRestraintKind end[3];
    std::vector<double> (*roots)();  // the roots kL of the buckling condition
};

std::vector<double> PinnedPinned()
{
    return {kPi, 2 * kPi, 3 * kPi, 4 * kPi, 5 * kPi};
}
std::vector<double> FixedFree()
{
    return {kPi / 2, 3 * kPi / 2, 5 * kPi / 2, 7 * kPi / 2, 9 * kPi / 2};
}
// tan(kL) = kL.
std::vector<double> FixedPinned()
{
    std::vector<double> roots;
    for (int k = 1; k <= kRequested; ++k)
        roots.push_back(Root([](double x) { return std::sin(x) - x * std::cos(x); }, k * kPi + 0.1,
                             k * kPi + kPi / 2 - 1e-9));
    return roots;
}
// Symmetric modes 2kπ, antisymmetric ones tan(kL/2) = kL/2.
std::vector<double> FixedFixed()
{
    std::vector<double> roots;
    for (int k = 1; k <= kRequested; ++k)
    {
        roots.push_back(2 * k * kPi);
        roots.push_back(2.0 * Root([](double x) { return std::sin(x) - x * std::cos(x); }, k * kPi + 0.1,
                                   k * kPi + kPi / 2 - 1e-9));
    }
    return Lowest(roots);
}

const ColumnCase kColumns[] = {
    {"PinnedPinned", {1, 1, 0}, {0, 1, 0}, PinnedPinned},
    {"FixedFree", {1, 1, 1}, {0, 0, 0}, FixedFree},
    {"FixedPinned", {1, 1, 1}, {0, 1, 0}, FixedPinned},
    {"FixedFixed", {1, 1, 1}, {0, 1, 1}, FixedFixed},
};

class FinelyDividedColumn : public ::testing::TestWithParam<ColumnCase>
{
};
}  // namespace

TEST_P(FinelyDividedColumn, FindsEveryOneOfTheLowestEulerLoads)
{
    const ColumnCase& c = GetParam();
    const double L = 5.0;
    Column col(L, c.start[0], c.start[1], c.start[2], c.end[0], c.end[1], c.end[2]);
    col.sys.DivideMember(0, 64);
    col.Options().SetNumEigenvalues(kRequested);
    CLoadCaseRS result;
    CCalcLoadCaseSSubS calc(col.lc, &result);
    ExpectLowest(result, Loads(c.roots(), L), c.name);
}

INSTANTIATE_TEST_SUITE_P(Euler, FinelyDividedColumn, ::testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Stability, FinelyDividedSwayPortalFindsItsLowestFactors)
{
    // Columns of height h pinned at their bases, a beam of span b, members
    // that hardly shorten, 1 kN on each column head, every member in 32
    // parts: the sway factor of kh·tan(kh) = 6·(I/b)/(I/h) comes first, and
    // the Sturm counts show none below the five found.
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
    for (int i = 2; i >= 0; --i)
        f.sys.DivideMember(i, 32);
    f.Options().SetNumEigenvalues(kRequested);
    CLoadCaseRS result;
    CCalcLoadCaseSSubS calc(f.lc, &result);
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    ASSERT_EQ(result.GetEigenValueCount(), kRequested);
    const double kh = Root([&](double x) { return x * std::tan(x) - 6.0 * h / b; }, 0.5, 1.5);
    const double sway = kh * kh * EI / (h * h);
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), sway, kClosedForm * sway);
    for (int i = 0; i < kRequested; ++i)
        EXPECT_EQ(result.GetEigenValueRS(i)->GetModeNumber(), i);
}

TEST(Stability, UnitStartVectorsInAnotherColumnDoNotHideTheLowestFactors)
{
    // Two separate pinned columns: a slender one of 10 m in 64 parts under
    // 1 kN and a stiff one of 4 m in 10 parts under 100 kN. The unknowns of
    // the smallest ratio of stiffness to geometric stiffness, where the
    // unit start vectors go, all lie in the stiff column, whose first factor
    // is the slender one's sixth; the lowest five are four of the slender
    // column and one of the stiff one.
    const double La = 10.0, Lb = 4.0, stiffness = 100.0, load = 100.0;
    Frame f;
    f.Options().SetAutoSubdivision(false);
    CNode* a0 = f.Node(0.0, 0.0);
    CNode* a1 = f.Node(La, 0.0);
    f.Member(a0, a1);
    f.Support(a0, 1, 1, 0);
    f.Support(a1, 0, 1, 0);
    f.NodeLoad(a1, -1.0, 0.0);
    CCrossSection* stiff = f.Section(0.05, stiffness * Iy);
    CNode* b0 = f.Node(0.0, 5.0);
    CNode* b1 = f.Node(Lb, 5.0);
    f.Member(b0, b1, stiff);
    f.Support(b0, 1, 1, 0);
    f.Support(b1, 0, 1, 0);
    f.NodeLoad(b1, -load, 0.0);
    f.sys.DivideMember(1, 10);
    f.sys.DivideMember(0, 64);
    f.Options().SetNumEigenvalues(kRequested);
    CLoadCaseRS result;
    CCalcLoadCaseSSubS calc(f.lc, &result);
    std::vector<double> expected = Loads(PinnedPinned(), La);
    for (double x : Loads({kPi, 2 * kPi}, Lb, stiffness * EI, load))
        expected.push_back(x);
    ExpectLowest(result, Lowest(expected), "two columns");
}
