#pragma once
// The groups' side of the envelope histories: a sample of a superposition
// group's envelope records which of the group's entries produced an extreme
// (the group, the entry's index and the factor it was taken with), and this
// resolver turns such a record into the matching sample of the envelope of
// the group the entry names, so that a sample reports the load cases behind
// its entries. Every superposition group installs it when it is created.
//
// The envelopes are the groups' own (IQLCGroup::GetR1, IQSPGroup::GetR1),
// evaluated first when they are outdated. Second-order envelopes do not
// exist yet: a second-order entry resolves to no sample.

#include "results/IQSPResults.h"

class IQSPGroup;

class CGroupEntryResolver : public IQSPEntryResolver
{
public:
    // The one resolver of the program.
    static CGroupEntryResolver& Instance();
    // Makes the samples resolve their entries through Instance().
    static void Install();

    // Kind 1: load-case-group entry, kind 2: superposition-group entry. A
    // missing group or entry, another kind, or an envelope without that
    // member or sample gives null.
    IQSPSampleR1* GetEntrySampleR1(IQSPGroup* group, int kind, int entry, int member,
                                   int sample) const override;
    IQSPSampleR2* GetEntrySampleR2(IQSPGroup* group, int kind, int entry, int member,
                                   int sample) const override;

private:
    CGroupEntryResolver() = default;
};
