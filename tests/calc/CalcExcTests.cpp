#include "calc/CalcExc.h"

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
        // Reasons outside 0 … 7, negative ones included, are never mapped.
        MappingCase{TK_CALC_SYSTEM1, -1, -1}, MappingCase{TK_CALC_LOADCASE1, 8, -1}));
}  // namespace
