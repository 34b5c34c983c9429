#pragma once
// The mode shape along one member: its samples in ascending x (owned) and
// their extremes, which start from the first sample taken in. A member
// result made with a sample store takes its first block of samples from the
// store (see CEigenValueRDyn::NewMember): the mode shapes of a large
// structure then ask the heap for nothing per member.

#include "platform/core/Collections.h"
#include "results/IQResultsDyn.h"
#include "results/SampleRDyn.h"

#include <memory>
#include <vector>

class CSampleStore;

class CMemberRDyn : public virtual IQMemberRDyn
{
public:
    CMemberRDyn() = default;
    // The first block of samples comes from `store`, which must outlive the
    // member result.
    explicit CMemberRDyn(CSampleStore* store) : m_store(store) {}
    CMemberRDyn(const CMemberRDyn&) = delete;
    CMemberRDyn& operator=(const CMemberRDyn&) = delete;
    virtual ~CMemberRDyn();

    int GetSampleCount() const override { return m_runCount + m_samples.GetSize(); }
    IQSampleRDyn* GetSample(int i) const override
    {
        if (i >= 0 && i < m_runCount)
            return m_run + i;
        return m_samples[i - m_runCount];
    }
    double GetMaxU() const override { return m_maxU; }
    double GetMaxW() const override { return m_maxW; }
    double GetMaxPhi() const override { return m_maxPhi; }
    double GetMinU() const override { return m_minU; }
    double GetMinW() const override { return m_minW; }
    double GetMinPhi() const override { return m_minPhi; }

    // Takes ownership; appended at the end.
    void AddSample(CSampleRDyn* sample) { m_samples.Add(sample); }
    // Appends count new samples, kept in one block; returns the first, the
    // others follow it in the block. count must be positive.
    CSampleRDyn* AddNewSamples(int count);
    // Every maximum and minimum of a quantity takes the given value.
    void InitExtremes(double u, double w, double phi);
    // Each maximum takes the larger, each minimum the smaller value.
    void UpdateExtremes(double u, double w, double phi);

private:
    // True when the sample lies in one of the blocks.
    bool InBlock(const CSampleRDyn* sample) const;

    CSampleStore* m_store = nullptr;
    // The samples in the store (the first ones), then those held apart.
    CSampleRDyn* m_run = nullptr;
    int m_runCount = 0;
    CArray<CSampleRDyn*> m_samples;
    struct Block
    {
        std::unique_ptr<CSampleRDyn[]> samples;
        int count;
    };
    std::vector<Block> m_blocks;
    double m_maxU = 0.0;
    double m_maxW = 0.0;
    double m_maxPhi = 0.0;
    double m_minU = 0.0;
    double m_minW = 0.0;
    double m_minPhi = 0.0;
};
