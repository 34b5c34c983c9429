#include "calc/CalcExc.h"

#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"
#include "results/LoadCaseREQ.h"

namespace
{
constexpr int kKept = -1;
constexpr int kReasonCount = 9;

// Row: calculation; column: reason 0 to 8; kKept leaves the status as it is.
// Reason 8, an unstable member, has a status of its own everywhere.
constexpr int kStatusTable[TK_CALC_KIND_COUNT][kReasonCount] = {
    // system stiffness, first order
    {3, 3, kKept, kKept, kKept, kKept, 3, kKept, kSystem1StatusUnstableMember},
    // load case, valid structure
    {4, 4, kKept, kKept, 5, kKept, 4, kKept, kLoadCase1StatusUnstableMember},
    // load case, kinematic structure
    {4, 4, kKept, kKept, kKept, kKept, kKept, kKept, kLoadCase1StatusUnstableMember},
    // second-order system stiffness
    {4, 4, kKept, kKept, kKept, kKept, kKept, kKept, kSystem2StatusUnstableMember},
    // second-order analysis
    {6, 6, 5, 6, kKept, 3, kKept, kKept, kLoadCase2StatusUnstableMember},
    // linearised second order
    {6, 6, 5, 6, kKept, kKept, kKept, kKept, kLoadCase2linStatusUnstableMember},
    // stability, sub-space
    {6, 6, 3, kKept, kKept, kKept, kKept, 3, kStabilityUnstableMember},
    // stability, load factor
    {6, 6, 3, kKept, kKept, kKept, kKept, kKept, kStabilityUnstableMember},
    // eigenfrequencies
    {4, 4, kKept, kKept, kKept, kKept, kKept, kKept, TK_DYN_UNSTABLE_MEMBER},
    // earthquake
    {4, 4, kKept, kKept, 5, kKept, 4, kKept, TK_EQ_UNSTABLE_MEMBER},
    // envelope of a group, first order
    {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kGroup1StatusUnstableMember},
    // envelope of a group, second order
    {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kGroup2StatusUnstableMember},
};
}  // namespace

int TkInvalidExcStatus(TK_CALC_KIND calc, int reason, int current)
{
    if (calc < 0 || calc >= TK_CALC_KIND_COUNT || reason < 0 || reason >= kReasonCount)
        return current;
    const int status = kStatusTable[calc][reason];
    return status == kKept ? current : status;
}
