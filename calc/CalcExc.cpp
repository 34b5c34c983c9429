#include "calc/CalcExc.h"

namespace
{
constexpr int kKept = -1;
constexpr int kReasonCount = 8;

// Row: calculation; column: reason 0 to 7; kKept leaves the status as it is.
constexpr int kStatusTable[TK_CALC_KIND_COUNT][kReasonCount] = {
    {3, 3, kKept, kKept, kKept, kKept, 3, kKept},              // system stiffness, first order
    {4, 4, kKept, kKept, 5, kKept, 4, kKept},                  // load case, valid structure
    {4, 4, kKept, kKept, kKept, kKept, kKept, kKept},          // load case, kinematic structure
    {4, 4, kKept, kKept, kKept, kKept, kKept, kKept},          // second-order system stiffness
    {6, 6, 5, 6, kKept, 3, kKept, kKept},                      // second-order analysis
    {6, 6, 5, 6, kKept, kKept, kKept, kKept},                  // linearised second order
    {6, 6, 3, kKept, kKept, kKept, kKept, 3},                  // stability, sub-space
    {6, 6, 3, kKept, kKept, kKept, kKept, kKept},              // stability, load factor
    {4, 4, kKept, kKept, kKept, kKept, kKept, kKept},          // eigenfrequencies
    {4, 4, kKept, kKept, 5, kKept, 4, kKept},                  // earthquake
};
}  // namespace

int TkInvalidExcStatus(TK_CALC_KIND calc, int reason, int current)
{
    if (calc < 0 || calc >= TK_CALC_KIND_COUNT || reason < 0 || reason >= kReasonCount)
        return current;
    const int status = kStatusTable[calc][reason];
    return status == kKept ? current : status;
}
