#pragma once
// A member's envelope: its samples in the order they were added (increasing
// x) and, once UpdateGoverning has run, the sample governing each of its
// twelve extremes. The member owns its samples.

#include "platform/core/Exception.h"
#include "results/SPSample.h"

template <class Interface, class Sample, class SampleInterface>
class CSPMemberT : public virtual Interface
{
public:
    CSPMemberT() = default;
    CSPMemberT(const CSPMemberT&) = delete;
    CSPMemberT& operator=(const CSPMemberT&) = delete;
    virtual ~CSPMemberT()
    {
        while (!m_samples.IsEmpty())
            delete m_samples.RemoveHead();
    }

    int GetSampleCount() const override { return m_samples.GetCount(); }
    SampleInterface* GetSample(int i) const override { return GetSampleObject(i); }
    POSITION GetHeadPosition() const override { return m_samples.GetHeadPosition(); }
    POSITION GetTailPosition() const override { return m_samples.GetTailPosition(); }
    SampleInterface* GetSampleAt(POSITION pos) const override { return pos ? m_samples.GetAt(pos) : nullptr; }
    SampleInterface* GetNextSample(POSITION& pos) const override
    {
        return pos ? m_samples.GetNext(pos) : nullptr;
    }
    POSITION GetExtremePosition(int k) const override { return m_governing.GetAt(k); }
    int GetExtremeSampleIndex(int k) const override
    {
        if (m_samples.IsEmpty())
            return 0;
        const POSITION target = m_governing.GetAt(k);
        int index = 0;
        for (POSITION pos = m_samples.GetHeadPosition(); pos; ++index)
        {
            if (pos == target)
                return index;
            m_samples.GetNext(pos);
        }
        return 0;
    }
    SampleInterface* GetExtremeSample(int k) const override { return GetSampleAt(m_governing.GetAt(k)); }
#define TK_SP_IMPLEMENT(name, index) \
    double name() const override { return Governed((index) / 3, &SampleInterface::name); }
    TK_SP_SAMPLE_GETTERS(TK_SP_IMPLEMENT)
#undef TK_SP_IMPLEMENT

    // Appends at the end; the member takes ownership.
    void AddSample(Sample* sample) { m_samples.AddTail(sample); }
    // The sample at list index i; null outside the list.
    Sample* GetSampleObject(int i) const
    {
        if (i < 0 || i >= m_samples.GetCount())
            return nullptr;
        return m_samples.GetAt(m_samples.FindIndex(i));
    }
    Sample* GetExtremeSampleObject(int k) const
    {
        const POSITION pos = m_governing.GetAt(k);
        return pos ? m_samples.GetAt(pos) : nullptr;
    }
    // The sample governing each extreme; a tie the tie-break does not settle
    // keeps the sample nearest the member start.
    void UpdateGoverning()
    {
        const POSITION head = m_samples.GetHeadPosition();
        m_governing.SetSize(12);
        for (int k = 0; k < 12; ++k)
            m_governing[k] = head;
        for (POSITION pos = head; pos;)
        {
            const POSITION current = pos;
            const Sample* s = m_samples.GetNext(pos);
            for (int k = 0; k < 12; ++k)
            {
                const int t = 3 * k + k % 3;
                const bool maximum = k < 3 || (k >= 6 && k < 9);
                const Sample* g = m_samples.GetAt(m_governing[k]);
                if (maximum ? s->IsGreaterAt(g, t) : s->IsLessAt(g, t))
                    m_governing[k] = current;
            }
        }
    }

private:
    double Governed(int group, double (SampleInterface::*getter)() const) const
    {
        const POSITION pos = m_governing.GetAt(group);
        if (pos == nullptr)
            return 0.0;
        const SampleInterface* s = m_samples.GetAt(pos);
        return (s->*getter)();
    }

    CList<Sample*, Sample*> m_samples{10};
    CArray<POSITION, POSITION> m_governing;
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
