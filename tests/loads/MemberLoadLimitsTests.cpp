// Member loads at the limits of their relations: a compressed member whose
// characteristic eps is a multiple of pi, and a member on elastic foundation
// whose series solution has lost accuracy.

#include "LoadFixture.h"

#include "loads/ConML.h"
#include "loads/FLackML.h"
#include "loads/LTrapezML.h"
#include "loads/TempML.h"
#include "model/TKInvalidExc.h"
#include "model/TKSplitMemberExc.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
const double kPi = std::acos(-1.0);

int InvalidReason(const std::function<void()>& f)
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

// Member index of the split request, -1 when none came.
int SplitRequestOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const CTKSplitMemberExc& e)
    {
        EXPECT_EQ(e.GetValue(), 2);
        return e.GetMemberIndex();
    }
    return -1;
}

struct Compressed : LoadFixture
{
    double NormalForce(double eps, bool tension = false) const
    {
        return (tension ? 1.0 : -1.0) * eps * eps * E * Iy / (L * L);
    }
    CMatrix<double> Fixed(const IQMemberLoad& load, double eps, bool tension = false) const
    {
        double f4 = 0.0, f2 = 0.0;
        SecondOrderCoefficients(eps, tension, f4, f2);
        return load.GetLocalFixedEndForces(NormalForce(eps, tension), eps, f4, f2);
    }
};
} // namespace

// At eps = pi the closed form of the point load divides sin(eps) = 0 by
// itself; the member clamped at both ends is stable there (it buckles at
// 2 pi), so the fixed-end forces are the finite limit of their neighbours.
TEST(MemberLoadLimits, PointLoadAtEpsPiIsTheLimitOfItsNeighbours)
{
    Compressed fx;
    auto member = fx.Make();
    CLConML load(&fx.loadCase, 0, "P", member.get(), 1.3, 2.0, 10.0, 4.0);
    const CMatrix<double> f = fx.Fixed(load, kPi);
    const double delta = 1e-5;
    const CMatrix<double> below = fx.Fixed(load, kPi - delta);
    const CMatrix<double> above = fx.Fixed(load, kPi + delta);
    const double scale = 10.0 * fx.L + 4.0;
    for (UINT i = 0; i < 6; ++i)
    {
        ASSERT_TRUE(std::isfinite(f(i, 0))) << i;
        EXPECT_NEAR(f(i, 0), 0.5 * (below(i, 0) + above(i, 0)), 1e-7 * scale) << i;
    }
    // Statically equivalent to the load, as everywhere else.
    EXPECT_NEAR(f(0, 0) + f(3, 0), 2.0, 1e-9 * scale);
    EXPECT_NEAR(f(1, 0) + f(4, 0), 10.0, 1e-9 * scale);
    EXPECT_NEAR(f(2, 0) + f(5, 0) - fx.L * f(4, 0), 4.0 - 1.3 * 10.0, 1e-9 * scale);
}

// At eps = 2 pi (and 4 pi) the clamped member buckles: every second-order
// fixed-end vector reports the member as unstable instead of passing on
// infinite or meaningless values. In tension nothing is singular.
TEST(MemberLoadLimits, ClampedBucklingReportsAnUnstableMember)
{
    Compressed fx;
    auto member = fx.Make();
    CLConML point(&fx.loadCase, 0, "P", member.get(), 1.3, 0.0, 10.0, 0.0);
    CLTrapezML uniform(&fx.loadCase, 1, "q", member.get(), 0.0, 0.0, 0.0, 0.0, 5.0, 5.0, 0.0, 0.0, kPi / 2,
                       true);
    CFLackML misfit(&fx.loadCase, 2, "f", member.get(), 1.3, 0.0, 2e-3, 1e-3);
    const IQMemberLoad* loads[] = {&point, &uniform, &misfit};
    for (const double eps : {2.0 * kPi, 4.0 * kPi})
    {
        for (const IQMemberLoad* load : loads)
        {
            SCOPED_TRACE(testing::Message() << *load->GetName() << " at eps " << eps);
            EXPECT_EQ(InvalidReason([&] { fx.Fixed(*load, eps); }), CTKInvalidExc::UNSTABLE_MEMBER);
            const CMatrix<double> pulled = fx.Fixed(*load, eps, true);
            for (UINT i = 0; i < 6; ++i)
                EXPECT_TRUE(std::isfinite(pulled(i, 0))) << i;
        }
    }
    // Stiffness factors without a finite value reach no load vector either.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(InvalidReason([&] { uniform.GetLocalFixedEndForces(fx.NormalForce(1.3), 1.3, inf, 2.0); }),
              CTKInvalidExc::UNSTABLE_MEMBER);
}

// A long member on a stiff foundation: the series of the load vector loses
// accuracy over the whole member, and the load asks for the member to be
// divided, naming it, as the member's own transfer relation does.
TEST(MemberLoadLimits, InaccurateFoundationSeriesAsksForASplitOfTheMember)
{
    LoadFixture fx;
    CNode far{&fx.sys, 2, "3", 20.0, 0.0};
    auto member = fx.Make(false, true, &far);
    member->SetIndex(3);
    for (auto set : {&CMember::SetBeddingStartZ, &CMember::SetBeddingEndZ})
        ((*member).*set)(1e5);
    for (auto set : {&CMember::SetBeddingWidthStartZ, &CMember::SetBeddingWidthEndZ})
        ((*member).*set)(1.0);

    CTempML gradient(&fx.loadCase, 0, "dT", member.get(), 10.0, 40.0);
    CLTrapezML uniform(&fx.loadCase, 1, "q", member.get(), 0.0, 0.0, 0.0, 0.0, 5.0, 5.0, 0.0, 0.0, kPi / 2,
                       true);
    EXPECT_EQ(SplitRequestOf([&] { gradient.GetCantileverForces(0.0, 20.0, 0.0, 0.0); }), 3);
    EXPECT_EQ(SplitRequestOf([&] { uniform.GetCantileverForces(0.0, 20.0, 0.0, -100.0); }), 3);
    EXPECT_EQ(SplitRequestOf([&] { uniform.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0); }), 3);

    // A short stretch of the same member stays accurate.
    EXPECT_EQ(SplitRequestOf([&] { gradient.GetCantileverForces(0.0, 1.0, 0.0, 0.0); }), -1);
    EXPECT_EQ(SplitRequestOf([&] { uniform.GetCantileverForces(0.0, 1.0, 0.0, 0.0); }), -1);
}
