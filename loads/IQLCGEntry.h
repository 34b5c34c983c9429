#pragma once
// An entry of a superposition group that names a load-case group, with its
// unfavourable and favourable factors.

class IQLCGroup;

class IQLCGEntry
{
public:
    virtual ~IQLCGEntry() = default;

    virtual double GetFactor1() const = 0;  // unfavourable
    virtual double GetFactor2() const = 0;  // favourable
    virtual IQLCGroup* GetLCGroup() const = 0;
};
