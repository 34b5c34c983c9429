#include "loads/GroupEntryResolver.h"

#include "loads/IQLCGEntry.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "results/SPSample.h"

CGroupEntryResolver& CGroupEntryResolver::Instance()
{
    static CGroupEntryResolver resolver;
    return resolver;
}

void CGroupEntryResolver::Install()
{
    SetSPEntryResolver(&Instance());
}

template <class Sample, class Lookup>
Sample* CGroupEntryResolver::Resolve(IQSPGroup* group, int kind, int entry, double& factor,
                                     Lookup lookup) const
{
    if (group == nullptr || m_envelopes == nullptr || entry < 0)
        return nullptr;
    if (kind == 1)
    {
        if (entry >= group->GetLCGEntryCount())
            return nullptr;
        const IQLCGEntry* e = group->GetLCGEntry(entry);
        IQLCGroup* named = e ? e->GetLCGroup() : nullptr;
        Sample* sample = named ? lookup(named) : nullptr;
        if (sample)
            factor = e->GetFactor1();
        return sample;
    }
    if (kind == 2)
    {
        if (entry >= group->GetSPGEntryCount())
            return nullptr;
        const IQSPGEntry* e = group->GetSPGEntry(entry);
        IQSPGroup* named = e ? e->GetSPGroup() : nullptr;
        Sample* sample = named ? lookup(named) : nullptr;
        if (sample)
            factor = e->GetFactor();
        return sample;
    }
    return nullptr;
}

IQSPSampleR1* CGroupEntryResolver::GetEntrySampleR1(IQSPGroup* group, int kind, int entry, int member, int sample,
                                                    double& factor) const
{
    return Resolve<IQSPSampleR1>(group, kind, entry, factor, [&](auto* named) -> IQSPSampleR1* {
        const IQSPMemberR1* m = m_envelopes->GetMemberR1(named, member);
        return m ? m->GetSample(sample) : nullptr;
    });
}

IQSPSampleR2* CGroupEntryResolver::GetEntrySampleR2(IQSPGroup* group, int kind, int entry, int member, int sample,
                                                    double& factor) const
{
    return Resolve<IQSPSampleR2>(group, kind, entry, factor, [&](auto* named) -> IQSPSampleR2* {
        const IQSPMemberR2* m = m_envelopes->GetMemberR2(named, member);
        return m ? m->GetSample(sample) : nullptr;
    });
}
