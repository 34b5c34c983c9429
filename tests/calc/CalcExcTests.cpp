#include "calc/CalcExc.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"
#include "results/LoadCaseREQ.h"

#include <gtest/gtest.h>

namespace
{
struct MappingCase
{
    TK_CALC_KIND calc;
    int reason;
    int expected;  // -1: the current status is kept
};

class CalcExcMapping : public ::testing::TestWithParam<MappingCase>
{
};

TEST_P(CalcExcMapping, ReasonGivesStatusOrKeepsIt)
{
    const MappingCase c = GetParam();
    const int current = 42;
    EXPECT_EQ(TkInvalidExcStatus(c.calc, c.reason, current), c.expected < 0 ? current : c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalcExcMapping,
    ::testing::Values(
        MappingCase{TK_CALC_SYSTEM1, 0, 3}, MappingCase{TK_CALC_SYSTEM1, 1, 3}, MappingCase{TK_CALC_SYSTEM1, 6, 3},
        MappingCase{TK_CALC_SYSTEM1, 4, -1}, MappingCase{TK_CALC_LOADCASE1, 0, 4},
        MappingCase{TK_CALC_LOADCASE1, 4, 5}, MappingCase{TK_CALC_LOADCASE1, 6, 4},
        MappingCase{TK_CALC_LOADCASE1, 2, -1}, MappingCase{TK_CALC_LOADCASE1_KINEMATIC, 1, 4},
        MappingCase{TK_CALC_LOADCASE1_KINEMATIC, 4, -1}, MappingCase{TK_CALC_LOADCASE1_KINEMATIC, 6, -1},
        MappingCase{TK_CALC_LOADCASE2, 2, 5}, MappingCase{TK_CALC_LOADCASE2, 5, 3},
        MappingCase{TK_CALC_LOADCASE2LIN, 5, -1}, MappingCase{TK_CALC_STABILITY_SUBSPACE, 7, 3},
        MappingCase{TK_CALC_STABILITY_LOADFACTOR, 7, -1}, MappingCase{TK_CALC_EARTHQUAKE, 4, 5},
        // No memory for a result (7) is kept by the first order.
        MappingCase{TK_CALC_LOADCASE1, 7, -1}, MappingCase{TK_CALC_SYSTEM1, 7, -1},
        // An unstable member (8) has a status of its own in every analysis.
        MappingCase{TK_CALC_SYSTEM1, 8, kSystem1StatusUnstableMember},
        MappingCase{TK_CALC_LOADCASE1, 8, kLoadCase1StatusUnstableMember},
        MappingCase{TK_CALC_LOADCASE1_KINEMATIC, 8, kLoadCase1StatusUnstableMember},
        MappingCase{TK_CALC_SYSTEM2, 8, kSystem2StatusUnstableMember},
        MappingCase{TK_CALC_LOADCASE2, 8, kLoadCase2StatusUnstableMember},
        MappingCase{TK_CALC_LOADCASE2LIN, 8, kLoadCase2linStatusUnstableMember},
        MappingCase{TK_CALC_STABILITY_SUBSPACE, 8, kStabilityUnstableMember},
        MappingCase{TK_CALC_STABILITY_LOADFACTOR, 8, kStabilityUnstableMember},
        MappingCase{TK_CALC_DYNAMIC, 8, TK_DYN_UNSTABLE_MEMBER},
        MappingCase{TK_CALC_EARTHQUAKE, 8, TK_EQ_UNSTABLE_MEMBER},
        MappingCase{TK_CALC_GROUP1, 8, kGroup1StatusUnstableMember},
        MappingCase{TK_CALC_GROUP2, 8, kGroup2StatusUnstableMember},
        // The groups map nothing else.
        MappingCase{TK_CALC_GROUP1, 0, -1}, MappingCase{TK_CALC_GROUP2, 2, -1},
        // Reasons outside 0 … 8, negative ones included, are never mapped.
        MappingCase{TK_CALC_SYSTEM1, -1, -1}, MappingCase{TK_CALC_LOADCASE1, 9, -1}));
}  // namespace

#include "StabilityFixture.h"
#include "results/SystemR1.h"

#include <limits>

TEST(CalcExc, MemberRelationWithoutFiniteValueIsReportedAsAnUnstableMember)
{
    // A member whose bending stiffness is not finite has no finite
    // relation: the first-order system says so instead of "Unknown error".
    stability_test::Frame f;
    CNode* a = f.Node(0.0, 0.0);
    CNode* b = f.Node(4.0, 0.0);
    f.Member(a, b, f.Section(stability_test::A, std::numeric_limits<double>::infinity()));
    f.Support(a, 1, 1, 1);
    f.NodeLoad(b, 0.0, 1.0);
    EXPECT_EQ(f.sys.GetSystemR1()->GetStatus(), kSystem1StatusUnstableMember);
}
