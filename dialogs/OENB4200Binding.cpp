/*
 * Resolves what the concrete design sheet reads from the bound owner: the second-order status and
 * member results, the member's input, and the first- and second-order design results. A group
 * owner has both a top-governing and a bottom-governing result. The two protocol functions choose
 * the writer class by theory order and the writer method by owner kind. Group writers always
 * receive both governing results, top first.
 */
#include "dialogs/OENB4200Binding.h"

#include "design/common/RtfSink.h"
#include "design/oenb4700/OENB4200Protocol.h"
#include "design/oenb4700/OENB4200Protocol2.h"
#include "design/oenb4700/IQOENB4200Results.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/OENB4200MProp.h"
#include "results/IQResultsR2.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

int SOENB4200Binding::SecondOrderStatus() const
{
    // A load case is asked with the factor 1.0. Group owners are tried lcGroup first, then
    // spGroup.
    if (loadCase)
    {
        const IQLoadCaseR2* r2 = loadCase->GetR2(1.0);
        return r2 ? r2->GetStatus() : -1;
    }
    const IQSPGroupR2* r2 = lcGroup ? lcGroup->GetR2() : spGroup ? spGroup->GetR2() : nullptr;
    return r2 ? r2->GetStatus() : -1;
}

IQMemberR2* SOENB4200Binding::MemberR2() const
{
    // The status is -1 whenever GetR2(1.0) is null, so a status of 0 makes the dereference below
    // non-null.
    if (!loadCase || SecondOrderStatus() != 0)
        return nullptr;
    return loadCase->GetR2(1.0)->GetMemberR2(member);
}

IQSPMemberR2* SOENB4200Binding::SPMemberR2() const
{
    if (loadCase || SecondOrderStatus() != 0)
        return nullptr;
    const IQSPGroupR2* r2 = lcGroup ? lcGroup->GetR2() : spGroup ? spGroup->GetR2() : nullptr;
    return r2 ? r2->GetSPMemberR2(member) : nullptr;
}

COENB4200MProp* SOENB4200Binding::Input() const
{
    CMember* m = Member();
    // Null only when Member() is null.
    return m ? &m->GetOENB4200MPropObj() : nullptr;
}

IQOENB4200MR1* SOENB4200Binding::ResultR1(bool bottom) const
{
    // A load case has no bottom variant, so `bottom` is ignored for it.
    if (loadCase)
        return loadCase->GetOENB4200MR1(member);
    if (lcGroup)
        return bottom ? lcGroup->GetOENB4200MR1B(member) : lcGroup->GetOENB4200MR1(member);
    if (spGroup)
        return bottom ? spGroup->GetOENB4200MR1B(member) : spGroup->GetOENB4200MR1(member);
    return nullptr;
}

IQOENB4200MR2* SOENB4200Binding::ResultR2(bool bottom) const
{
    if (loadCase)
        return loadCase->GetOENB4200MR2(member);
    if (lcGroup)
        return bottom ? lcGroup->GetOENB4200MR2B(member) : lcGroup->GetOENB4200MR2(member);
    if (spGroup)
        return bottom ? spGroup->GetOENB4200MR2B(member) : spGroup->GetOENB4200MR2(member);
    return nullptr;
}

// --- protocols ---------------------------------------------------------------------------

void WriteOENB4200ShortProtocol(const SOENB4200Binding& b, int order, IQRtfSink& sink)
{
    if (!b.IsBound())
        return;
    const CString name = b.OwnerName();
    CMember* member = b.Member();
    const COENB4200MProp* input = b.Input();
    // Order 1 selects COENB4200UtilityR2. Any other value, such as 0, -1 or 2, falls through to
    // the first-order COENB4200Utility.
    if (order == 1)
    {
        COENB4200UtilityR2 writer;
        if (b.IsLoadCase())
            writer.WriteShortLoadCaseProtocol(name, member, b.MemberR2(), b.ResultR2(), input, sink);
        else
            writer.WriteShortGroupProtocol(name, member, b.SPMemberR2(), b.ResultR2(false), b.ResultR2(true), input,
                                           sink);
        return;
    }
    COENB4200Utility writer;
    if (b.IsLoadCase())
        writer.WriteShortLoadCaseProtocol(name, member, b.MemberR1(), b.ResultR1(), input, sink);
    else
        writer.WriteShortGroupProtocol(name, member, b.SPMemberR1(), b.ResultR1(false), b.ResultR1(true), input,
                                       sink);
}

bool WriteOENB4200LongProtocol(const SOENB4200Binding& b, int order, IQRtfSink& sink)
{
    if (!b.IsBound())
        return false;
    const CString name = b.OwnerName();
    CMember* member = b.Member();
    const COENB4200MProp* input = b.Input();
    if (order == 1)
    {
        // Returning before any writer runs leaves the sink untouched, so the caller can decide
        // what the page shows instead.
        if (b.SecondOrderStatus() != 0)
            return false;
        COENB4200UtilityR2 writer;
        if (b.IsLoadCase())
            writer.WriteLoadCaseProtocol(name, member, b.MemberR2(), b.ResultR2(), input, sink);
        else
            writer.WriteGroupProtocol(name, member, b.SPMemberR2(), b.ResultR2(false), b.ResultR2(true), input, sink);
        return true;
    }
    COENB4200Utility writer;
    if (b.IsLoadCase())
        writer.WriteLoadCaseProtocol(name, member, b.MemberR1(), b.ResultR1(), input, sink);
    else
        writer.WriteGroupProtocol(name, member, b.SPMemberR1(), b.ResultR1(false), b.ResultR1(true), input, sink);
    return true;
}
