/*
 * Keeps one first-order envelope per load-case group and per superposition group, created on first
 * request and recomputed only when its time stamp differs from its group's.
 */
#include "calc/GroupEnvelopes1.h"

#include "calc/CalcSPGroup1.h"
#include "loads/IQLCGroup.h"
#include "loads/IQSPGroup.h"

namespace
{
template <class Map, class Group>
CSPGroupR1& Slot(Map& map, Group* group)
{
    // operator[] inserts an empty pointer for a group not yet seen; the result is then created
    // once and owned by the map for this object's lifetime.
    std::unique_ptr<CSPGroupR1>& slot = map[group];
    if (!slot)
        slot = std::make_unique<CSPGroupR1>();
    return *slot;
}
}  // namespace

IQSPGroupR1* CGroupEnvelopes1::GetLCGroupR1(IQLCGroup* group)
{
    if (group == nullptr)
        return nullptr;
    CSPGroupR1& result = Slot(m_lcGroups, group);
    if (!result.GetTimeStamp()->IsEqual(group->GetTimeStamp()))
    {
        CCalcSPGroup1 calc(group, &result);
        // The stamp is copied only after the calculation returns, so a calculation that throws
        // leaves the old stamp and is redone on the next request.
        result.SetTimeStamp(&group->GetTimeStamp());
    }
    return &result;
}

IQSPGroupR1* CGroupEnvelopes1::GetSPGroupR1(IQSPGroup* group)
{
    if (group == nullptr)
        return nullptr;
    CSPGroupR1& result = Slot(m_spGroups, group);
    if (!result.GetTimeStamp()->IsEqual(group->GetTimeStamp()))
    {
        CCalcSPGroup1 calc(group, &result, this);
        result.SetTimeStamp(&group->GetTimeStamp());
    }
    return &result;
}
