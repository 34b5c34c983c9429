#pragma once
// The groups' side of the envelope histories: a sample of a superposition
// group's envelope records which of the group's entries produced an extreme
// (the group and the entry's index), and this resolver turns such a record
// into the entry's factor and the matching sample of the envelope of the
// group the entry names, so that a sample reports the load cases behind its
// entries. Every superposition group installs it when it is created.
//
// The envelopes themselves are kept by the groups' envelope calculations,
// which hand them over through IQGroupEnvelopes; until they do, an entry
// resolves to no sample and a sample reports only its own load cases.

#include "results/IQSPResults.h"

class IQLCGroup;
class IQSPGroup;

// Member `member` of the first- or second-order envelope of a group, or null
// when the group has none (yet).
class IQGroupEnvelopes
{
public:
    virtual IQSPMemberR1* GetMemberR1(IQLCGroup* group, int member) const = 0;
    virtual IQSPMemberR1* GetMemberR1(IQSPGroup* group, int member) const = 0;
    virtual IQSPMemberR2* GetMemberR2(IQLCGroup* group, int member) const = 0;
    virtual IQSPMemberR2* GetMemberR2(IQSPGroup* group, int member) const = 0;

protected:
    ~IQGroupEnvelopes() = default;
};

class CGroupEntryResolver : public IQSPEntryResolver
{
public:
    // The one resolver of the program.
    static CGroupEntryResolver& Instance();
    // Makes the samples resolve their entries through Instance().
    static void Install();

    // Where the envelopes are found; null (the start) finds none. Not owned.
    void SetEnvelopes(const IQGroupEnvelopes* envelopes) { m_envelopes = envelopes; }
    const IQGroupEnvelopes* GetEnvelopes() const { return m_envelopes; }

    // Kind 1: load-case-group entry (factor: its unfavourable factor), kind 2:
    // superposition-group entry. A missing group or entry, another kind, or
    // a group without envelope gives null and leaves `factor` alone.
    IQSPSampleR1* GetEntrySampleR1(IQSPGroup* group, int kind, int entry, int member, int sample,
                                   double& factor) const override;
    IQSPSampleR2* GetEntrySampleR2(IQSPGroup* group, int kind, int entry, int member, int sample,
                                   double& factor) const override;

private:
    CGroupEntryResolver() = default;

    template <class Sample, class Lookup>
    Sample* Resolve(IQSPGroup* group, int kind, int entry, double& factor, Lookup lookup) const;

    const IQGroupEnvelopes* m_envelopes = nullptr;
};
