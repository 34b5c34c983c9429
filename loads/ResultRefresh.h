#pragma once
// Bringing the results of a load case or a group up to date. They are
// evaluated by the analyses registered with the structure; without them the
// results say they are not valid. Either way they are stamped with their
// owner's stamp, so they are not retried until the owner changes.

#include "loads/IQLoadCaseAnalyses.h"
#include "results/GeneralDesignR1.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "results/SystemR2.h"

// The general design of a load case, a load-case group or a superposition
// group.
template <class Owner>
void RefreshGeneralDesign(Owner& owner, IQLoadCaseAnalyses* analyses, const CVTimeStamp& stamp,
                          CGeneralDesignR1& result)
{
    if (result.GetTimeStampPtr()->IsEqual(stamp))
        return;
    if (analyses)
        analyses->RunGeneralDesign1(owner, result);
    else
    {
        result.DeleteResults();
        result.SetStatus(1);
    }
    result.SetTimeStamp(stamp);
}

// The envelope of a group: `run` evaluates it with the analyses;
// `invalidStatus` is the group kind's status for "not valid".
template <class Run>
void RefreshGroupR1(CSPGroupR1& result, const CVTimeStamp& stamp, IQLoadCaseAnalyses* analyses,
                    int invalidStatus, Run run)
{
    if (result.GetTimeStamp()->IsEqual(stamp))
        return;
    if (analyses)
        run(*analyses);
    else
        result.SetStatus(invalidStatus);
    result.SetTimeStamp(&stamp);
}

// The stress analysis of a group. It superposes results linearised about the
// structure's second-order state `state`: a rebuild of that state outdates it
// as well. `run` returns whether the analyses evaluated it.
template <class Run>
void RefreshGroupR2(CSPGroupR2& result, const CVTimeStamp& stamp, const IQSystemR2* state,
                    IQLoadCaseAnalyses* analyses, int invalidStatus, Run run)
{
    const bool sameBuild = state != nullptr && result.GetSystemBuild().IsEqual(*state->GetBuildStamp());
    if (sameBuild && result.GetTimeStamp()->IsEqual(stamp))
        return;
    if (!analyses || !run(*analyses))
        result.SetStatus(invalidStatus);
    if (state != nullptr)
        result.SetSystemBuild(*state->GetBuildStamp());
    result.SetTimeStamp(&stamp);
}
