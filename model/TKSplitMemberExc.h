#pragma once
// Thrown by value by the transfer matrix of a member on elastic foundation
// when its solution has lost accuracy; the calculation that catches it
// divides that member and repeats.

class CTKSplitMemberExc
{
public:
    explicit CTKSplitMemberExc(int memberIndex, int value = 2) : m_memberIndex(memberIndex), m_value(value) {}

    int GetMemberIndex() const { return m_memberIndex; }
    int GetValue() const { return m_value; }

private:
    int m_memberIndex;
    int m_value;
};
