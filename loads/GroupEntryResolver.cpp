/*
 * Turns an entry record of a superposition group's envelope sample into the matching sample of the
 * envelope of the group that entry names. EntrySample picks the entry by kind and index, takes the
 * named group's envelope through the EnvelopeOf overloads, and SampleOf reads the member and
 * sample from it. Each step checks its index range and yields null on a miss instead of failing.
 * The resolver is one function-local instance, and Install hands it to the sample side.
 */
#include "loads/GroupEntryResolver.h"

#include "loads/IQLCGEntry.h"
#include "loads/IQLCGroup.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "results/SPSample.h"

namespace
{
// Sample `sample` of member `member` of an envelope, or null where the
// envelope has no such member or sample (an envelope evaluated for another
// structure state, or one that stopped early).
IQSPSampleR1* SampleOf(IQSPGroupR1* envelope, int member, int sample)
{
    // The member and sample indices come from the recording envelope, so they may exceed this
    // one's sizes; each range is checked before any access.
    if (envelope == nullptr || member < 0 || member >= envelope->GetMemberCount())
        return nullptr;
    const IQSPMemberR1* m = envelope->GetSPMemberR1(member);
    if (m == nullptr || sample < 0 || sample >= m->GetSampleCount())
        return nullptr;
    return m->GetSample(sample);
}

IQSPSampleR2* SampleOf(IQSPGroupR2* envelope, int member, int sample)
{
    if (envelope == nullptr || member < 0 || member >= envelope->GetMemberCount())
        return nullptr;
    const IQSPMemberR2* m = envelope->GetSPMemberR2(member);
    if (m == nullptr || sample < 0 || sample >= m->GetSampleCount())
        return nullptr;
    return m->GetSample(sample);
}

// The entry's own envelope of the order asked for.
IQSPGroupR1* EnvelopeOf(IQLCGroup* g, const IQSPSampleR1*) { return g->GetR1(); }
IQSPGroupR1* EnvelopeOf(IQSPGroup* g, const IQSPSampleR1*) { return g->GetR1(); }
IQSPGroupR2* EnvelopeOf(IQLCGroup* g, const IQSPSampleR2*) { return g->GetR2(); }
IQSPGroupR2* EnvelopeOf(IQSPGroup* g, const IQSPSampleR2*) { return g->GetR2(); }

template <class Sample>
Sample* EntrySample(IQSPGroup* group, int kind, int entry, int member, int sample)
{
    if (group == nullptr || entry < 0)
        return nullptr;
    // The tag is never dereferenced: its static type alone picks the EnvelopeOf overload, so
    // Sample = IQSPSampleR1 reads GetR1 and Sample = IQSPSampleR2 reads GetR2.
    const Sample* tag = nullptr;
    // The two kinds index separate lists: kind 1, entry 2 is the third load-case-group entry, and
    // kind 2, entry 2 is the third superposition-group entry; an index past its list gives null.
    if (kind == 1 && entry < group->GetLCGEntryCount())
    {
        const IQLCGEntry* e = group->GetLCGEntry(entry);
        IQLCGroup* named = e ? e->GetLCGroup() : nullptr;
        return named ? SampleOf(EnvelopeOf(named, tag), member, sample) : nullptr;
    }
    if (kind == 2 && entry < group->GetSPGEntryCount())
    {
        const IQSPGEntry* e = group->GetSPGEntry(entry);
        IQSPGroup* named = e ? e->GetSPGroup() : nullptr;
        return named ? SampleOf(EnvelopeOf(named, tag), member, sample) : nullptr;
    }
    return nullptr;
}
}  // namespace

CGroupEntryResolver& CGroupEntryResolver::Instance()
{
    // Built on the first call and shared by every later one.
    static CGroupEntryResolver resolver;
    return resolver;
}

void CGroupEntryResolver::Install()
{
    // Until this runs, the samples have no resolver for their entries.
    SetSPEntryResolver(&Instance());
}

IQSPSampleR1* CGroupEntryResolver::GetEntrySampleR1(IQSPGroup* group, int kind, int entry, int member,
                                                    int sample) const
{
    return EntrySample<IQSPSampleR1>(group, kind, entry, member, sample);
}

IQSPSampleR2* CGroupEntryResolver::GetEntrySampleR2(IQSPGroup* group, int kind, int entry, int member,
                                                    int sample) const
{
    return EntrySample<IQSPSampleR2>(group, kind, entry, member, sample);
}
