#include "dialogs/OENB4200Binding.h"

#include "design/common/RtfSink.h"
#include "design/common/RtfText.h"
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

SOENB4200Binding SOENB4200Binding::ForLoadCase(CLoadCase* loadCase, int member)
{
    SOENB4200Binding b;
    b.loadCase = loadCase;
    b.system = loadCase ? dynamic_cast<CSystem*>(loadCase->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

SOENB4200Binding SOENB4200Binding::ForLoadCaseGroup(CLCGroup* group, int member)
{
    SOENB4200Binding b;
    b.lcGroup = group;
    b.system = group ? dynamic_cast<CSystem*>(group->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

SOENB4200Binding SOENB4200Binding::ForSPGroup(CSPGroup* group, int member)
{
    SOENB4200Binding b;
    b.spGroup = group;
    b.system = group ? dynamic_cast<CSystem*>(group->GetSystem()) : nullptr;
    b.member = member;
    return b;
}

int SOENB4200Binding::FirstOrderStatus() const
{
    if (loadCase)
        return loadCase->GetR1(1.0)->GetStatus();
    if (lcGroup)
        return lcGroup->GetR1()->GetStatus();
    if (spGroup)
        return spGroup->GetR1()->GetStatus();
    return -1;
}

int SOENB4200Binding::SecondOrderStatus() const
{
    if (loadCase)
    {
        const IQLoadCaseR2* r2 = loadCase->GetR2(1.0);
        return r2 ? r2->GetStatus() : -1;
    }
    const IQSPGroupR2* r2 = lcGroup ? lcGroup->GetR2() : spGroup ? spGroup->GetR2() : nullptr;
    return r2 ? r2->GetStatus() : -1;
}

CMember* SOENB4200Binding::Member() const
{
    return IsBound() ? system->GetMemberAt(member) : nullptr;
}

IQMemberR1* SOENB4200Binding::MemberR1() const
{
    return loadCase ? loadCase->GetR1(1.0)->GetMemberR1(member) : nullptr;
}

IQSPMemberR1* SOENB4200Binding::SPMemberR1() const
{
    if (lcGroup)
        return lcGroup->GetR1()->GetSPMemberR1(member);
    if (spGroup)
        return spGroup->GetR1()->GetSPMemberR1(member);
    return nullptr;
}

IQMemberR2* SOENB4200Binding::MemberR2() const
{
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
    return m ? &m->GetOENB4200MPropObj() : nullptr;
}

IQOENB4200MR1* SOENB4200Binding::ResultR1(bool bottom) const
{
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

CString SOENB4200Binding::OwnerName() const
{
    if (loadCase)
        return loadCase->GetName();
    const CString* name = lcGroup ? lcGroup->GetName() : spGroup ? spGroup->GetName() : nullptr;
    return name ? *name : CString();
}

// --- protocols ---------------------------------------------------------------------------

namespace
{
// Until the protocol writers are linked in, the pages show the owner, the
// member and the design status.
void WriteOutline(const SOENB4200Binding& b, int order, bool longForm, IQRtfSink& sink)
{
    CString text = RtfHead;
    RtfAppendText(text, b.OwnerName());
    text += "\\par ";
    RtfAppendText(text, b.Member() ? b.Member()->GetName() : CString());
    text += "\\par ";
    if (order == 1)
    {
        const IQOENB4200MR2* r = b.ResultR2();
        RtfAppendInt(text, longForm ? "2. Ordnung, Status %d" : "2. Ordnung %d", r ? r->GetStatus() : -1);
    }
    else
    {
        const IQOENB4200MR1* r = b.ResultR1();
        RtfAppendInt(text, longForm ? "1. Ordnung, Status %d" : "1. Ordnung %d", r ? r->GetStatus() : -1);
    }
    text += "\\par }";
    sink.ShowRtf(text);
}
} // namespace

void WriteOENB4200ShortProtocol(const SOENB4200Binding& binding, int order, IQRtfSink& sink)
{
    if (!binding.IsBound())
        return;
    WriteOutline(binding, order, false, sink);
}

bool WriteOENB4200LongProtocol(const SOENB4200Binding& binding, int order, IQRtfSink& sink)
{
    if (!binding.IsBound())
        return false;
    if (order == 1 && binding.SecondOrderStatus() != 0)
        return false;
    WriteOutline(binding, order, true, sink);
    return true;
}
