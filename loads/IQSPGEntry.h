#pragma once
// An entry of a superposition group that names another superposition group.

class IQSPGroup;

class IQSPGEntry
{
public:
    virtual ~IQSPGEntry() = default;

    virtual double GetFactor() const = 0;
    virtual IQSPGroup* GetSPGroup() const = 0;
};
