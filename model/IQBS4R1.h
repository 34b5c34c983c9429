#pragma once
// The BS4 result set of one owner, by member index.

class IQBS4MR1;

class IQBS4R1
{
public:
    virtual ~IQBS4R1() = default;
    virtual int GetHeaderWord() const = 0;
    // The result of member i, null while it has not been created; creates
    // nothing. An index outside the set raises the invalid-argument
    // exception.
    virtual IQBS4MR1* GetMemberResult(int i) const = 0;
    virtual int GetSize() const = 0;
};
