#pragma once
// Entry of a superposition group naming a load-case group. The entry
// registers its owner at the group for as long as it lives.

#include "loads/GroupEntryLink.h"
#include "loads/IQLCGEntry.h"

class CSPGroup;
class CLCGroup;

class CLCGEntry : public virtual IQLCGEntry
{
public:
    CLCGEntry(CSPGroup* owner, double factor1, double factor2, CLCGroup* group);
    CLCGEntry(const CLCGEntry&) = delete;
    CLCGEntry& operator=(const CLCGEntry&) = delete;
    virtual ~CLCGEntry();

    double GetFactor1() const override { return m_factor1; }
    double GetFactor2() const override { return m_factor2; }
    IQLCGroup* GetLCGroup() const override;

    void SetFactor1(double v);
    void SetFactor2(double v);
    void SetLCGroup(CLCGroup* group);
    CLCGroup* GetLCGroupPtr() const { return m_link.GetGroup(); }
    CSPGroup* GetOwner() const { return m_link.GetOwner(); }

private:
    double m_factor1;
    double m_factor2;
    CGroupEntryLink<CLCGroup> m_link;
};
