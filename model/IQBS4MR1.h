#pragma once
// The BS4 result of one member for one owner: a status and nothing else.

class IQBS4MR1
{
public:
    virtual ~IQBS4MR1() = default;
    // 2: the owner's first-order results were not valid at the last refresh;
    // 0 (also before the first refresh): the protocol is written.
    virtual int GetStatus() const = 0;
};
