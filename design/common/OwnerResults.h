#pragma once
// How a member design keeps its results in the load cases and groups that
// own them: the owner holds a store whose type only the design knows; the
// store holds one result set with a result per member, which follows the
// owner's stamp; a member's result is designed anew when it or its input is
// older than the owner and reused while both carry the owner's stamp.

#include <memory>

#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/VTimeStamp.h"

// The result set in an owner's store, created with the store on the first
// request.
template <class Set, class StoreBase> Set& OwnerResultSet(std::unique_ptr<StoreBase>& store)
{
    struct CStore : StoreBase
    {
        Set set;
    };
    if (!store)
        store = std::make_unique<CStore>();
    return static_cast<CStore&>(*store).set;
}

// Member result i, after the set has followed the owner's stamp (a changed
// structure may have gained or lost members).
template <class Set> auto* OwnerMemberResult(Set& set, IQSystem& system, const CVTimeStamp& stamp, int i)
{
    if (!set.GetStamp().IsEqual(stamp))
    {
        set.RemoveAll();
        set.SetSize(static_cast<int>(system.GetMemberCount()));
        set.SetStamp(stamp);
    }
    return set.GetMemberResult(i);
}

// Brings member i's result up to the owner's stamp. `design`(member, input,
// result) runs the design and returns false when the owner has no valid
// forces for the member; the result then carries `notDesigned`. An inactive
// member carries `inactive` instead of an older result. Without an input
// the result is returned as it is.
template <class Result, class Input, class Design>
Result* RefreshMemberResult(IQSystem& system, const CVTimeStamp& stamp, Result* result, Input* input, int i,
                            int inactive, int notDesigned, Design design)
{
    if (!input)
        return result;
    if (result->GetStamp().IsEqual(stamp) && input->GetStamp().IsEqual(stamp))
        return result;
    IQMember* member = system.GetMember(i);
    if (member && !member->GetActive())
    {
        result->Reset();
        result->SetStatus(inactive);
    }
    else if (!member || !design(*member, *input, *result))
    {
        result->Reset();
        result->SetStatus(notDesigned);
    }
    result->SetStamp(stamp);
    input->SetStamp(stamp);
    return result;
}
