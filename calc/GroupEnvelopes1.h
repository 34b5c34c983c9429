#pragma once
// The first-order envelopes of the groups of a structure, kept here until
// the groups keep their own: each is evaluated on request when its stamp
// differs from its group's, so a superposition group brings the groups
// behind its entries up to date first, deepest first.

#include "calc/SPGroupR1.h"

#include <map>
#include <memory>

class CGroupEnvelopes1 : public IQSPGroupR1Source
{
public:
    CGroupEnvelopes1() = default;
    CGroupEnvelopes1(const CGroupEnvelopes1&) = delete;
    CGroupEnvelopes1& operator=(const CGroupEnvelopes1&) = delete;
    virtual ~CGroupEnvelopes1() = default;

    IQSPGroupR1* GetLCGroupR1(IQLCGroup* group) override;
    IQSPGroupR1* GetSPGroupR1(IQSPGroup* group) override;

private:
    std::map<const IQLCGroup*, std::unique_ptr<CSPGroupR1>> m_lcGroups;
    std::map<const IQSPGroup*, std::unique_ptr<CSPGroupR1>> m_spGroups;
};
