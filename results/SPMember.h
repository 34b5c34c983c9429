#pragma once
// A member's envelope: its samples in the order they were added (increasing
// x) and, once UpdateGoverning has run, the sample governing each of its
// twelve extremes. The member owns its samples.

#include "platform/core/Exception.h"
#include "results/SPSample.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

template <class Interface, class Sample, class SampleInterface>
class CSPMemberT : public virtual Interface
{
public:
    CSPMemberT() = default;
    CSPMemberT(const CSPMemberT&) = delete;
    CSPMemberT& operator=(const CSPMemberT&) = delete;
    virtual ~CSPMemberT()
    {
        for (Sample* sample : m_samples)
            delete sample;
    }

    int GetSampleCount() const override { return static_cast<int>(m_samples.size()); }
    SampleInterface* GetSample(int i) const override { return GetSampleObject(i); }
    POSITION GetHeadPosition() const override { return PositionOf(0); }
    POSITION GetTailPosition() const override { return PositionOf(GetSampleCount() - 1); }
    SampleInterface* GetSampleAt(POSITION pos) const override { return pos ? m_samples[IndexOf(pos)] : nullptr; }
    SampleInterface* GetNextSample(POSITION& pos) const override
    {
        if (pos == nullptr)
            return nullptr;
        const int i = IndexOf(pos);
        pos = PositionOf(i + 1);
        return m_samples[static_cast<std::size_t>(i)];
    }
    POSITION GetExtremePosition(int k) const override { return PositionOf(Governing(k)); }
    int GetExtremeSampleIndex(int k) const override
    {
        if (m_samples.empty())
            return 0;
        return Governing(k);
    }
    SampleInterface* GetExtremeSample(int k) const override { return GetExtremeSampleObject(k); }
#define TK_SP_IMPLEMENT(name, index) \
    double name() const override { return Governed((index) / 3, &SampleInterface::name); }
    TK_SP_SAMPLE_GETTERS(TK_SP_IMPLEMENT)
#undef TK_SP_IMPLEMENT

    // Room for n samples in all, so that adding them moves nothing.
    void ReserveSamples(int n) { m_samples.reserve(n > 0 ? static_cast<std::size_t>(n) : 0u); }
    // Appends at the end; the member takes ownership. Positions handed out
    // before are not valid afterwards.
    void AddSample(Sample* sample) { m_samples.push_back(sample); }
    // The sample at list index i; null outside the list.
    Sample* GetSampleObject(int i) const
    {
        if (i < 0 || i >= GetSampleCount())
            return nullptr;
        return m_samples[static_cast<std::size_t>(i)];
    }
    Sample* GetExtremeSampleObject(int k) const
    {
        const int i = Governing(k);
        return i >= 0 ? m_samples[static_cast<std::size_t>(i)] : nullptr;
    }
    // The sample governing each extreme; a tie the tie-break does not settle
    // keeps the sample nearest the member start.
    void UpdateGoverning()
    {
        const int head = m_samples.empty() ? -1 : 0;
        for (int k = 0; k < 12; ++k)
            m_governing[k] = head;
        m_governed = true;
        const int count = GetSampleCount();
        for (int i = 0; i < count; ++i)
        {
            const Sample* s = m_samples[static_cast<std::size_t>(i)];
            for (int k = 0; k < 12; ++k)
            {
                const int t = 3 * k + k % 3;
                const bool maximum = k < 3 || (k >= 6 && k < 9);
                const Sample* g = m_samples[static_cast<std::size_t>(m_governing[k])];
                if (maximum ? s->IsGreaterAt(g, t) : s->IsLessAt(g, t))
                    m_governing[k] = i;
            }
        }
    }

private:
    // A position is the address of a sample's slot; positions of another
    // member, or past the end, are refused.
    POSITION PositionOf(int i) const
    {
        if (i < 0 || i >= GetSampleCount())
            return nullptr;
        return reinterpret_cast<POSITION>(const_cast<Sample**>(m_samples.data() + i));
    }
    int IndexOf(POSITION pos) const
    {
        const auto* slot = reinterpret_cast<Sample* const*>(pos);
        Sample* const* first = m_samples.data();
        if (!std::less_equal<const void*>()(first, slot) ||
            !std::less<const void*>()(slot, first + m_samples.size()))
            AfxThrowInvalidArgException();
        return static_cast<int>(slot - first);
    }
    // The index of the sample governing extreme k, -1 in an empty member;
    // before UpdateGoverning, or for k outside 0 … 11, the invalid-argument
    // exception.
    int Governing(int k) const
    {
        if (!m_governed || k < 0 || k >= 12)
            AfxThrowInvalidArgException();
        return m_governing[k];
    }
    double Governed(int group, double (SampleInterface::*getter)() const) const
    {
        const int i = Governing(group);
        if (i < 0)
            return 0.0;
        const SampleInterface* s = m_samples[static_cast<std::size_t>(i)];
        return (s->*getter)();
    }

    std::vector<Sample*> m_samples;
    std::int32_t m_governing[12] = {};
    bool m_governed = false;
};

class CSPMemberR1 : public CSPMemberT<IQSPMemberR1, CSPSampleR1, IQSPSampleR1>
{
};

class CSPMemberR2 : public CSPMemberT<IQSPMemberR2, CSPSampleR2, IQSPSampleR2>
{
public:
    double GetAxialForce() const override { return m_axialForce; }
    void SetAxialForce(double n) { m_axialForce = n; }

private:
    double m_axialForce = 0.0;
};
