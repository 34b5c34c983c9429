#pragma once
// Thrown by value by the member relations and the loads when the model data
// cannot give a valid relation; the calculations catch it and record an
// invalid-input status. It carries its reason and the numbers of the nodes or
// degrees of freedom concerned (empty when a member or a load throws it).

#include "platform/core/Collections.h"

class CTKInvalidExc
{
public:
    enum Reason
    {
        SHORT_MEMBER = 0,             // member length below 2^-23
        SMALL_AREA = 1,               // cross-section area (or E·A) below 2^-23
        PARTIAL_SECOND_ORDER_LOAD = 2, // second-order load not covering the member
        TAPERED_SECOND_ORDER = 3,     // tapered member in second order or under N
        TAPERED_DISTRIBUTED_MOMENT = 4,
        TAPERED_END_SPRINGS = 6,      // end springs on a tapered member
        NO_MEMORY_FOR_RESULT = 7,     // a result object could not be created
        UNSTABLE_MEMBER = 8           // the relation has no finite value (member
                                      // at a buckling length of its normal force)
    };

    explicit CTKInvalidExc(int reason) : m_reason(reason) {}
    CTKInvalidExc(int reason, const CArray<unsigned int>& numbers) : m_reason(reason), m_numbers(numbers) {}

    int GetReason() const { return m_reason; }
    const CArray<unsigned int>& GetNumbers() const { return m_numbers; }

private:
    int m_reason;
    CArray<unsigned int> m_numbers;
};
