#pragma once
// The ordered sample list of a member result, which owns its samples, and
// the positions of the member's extremes: the part that first- and
// second-order member results handle alike. `Sample` is built from its x
// and offers GetX() and GetExtremeValue(k).

#include "numerics/Compare.h"
#include "platform/core/Collections.h"

template <class Sample>
class CMemberSamples
{
public:
    CMemberSamples() = default;
    CMemberSamples(const CMemberSamples&) = delete;
    CMemberSamples& operator=(const CMemberSamples&) = delete;
    ~CMemberSamples() { RemoveAll(); }

    int GetCount() const { return m_samples.GetCount(); }
    POSITION GetHeadPosition() const { return m_samples.GetHeadPosition(); }
    POSITION GetTailPosition() const { return m_samples.GetTailPosition(); }
    Sample* GetNext(POSITION& pos) const { return m_samples.GetNext(pos); }
    Sample* GetPrev(POSITION& pos) const { return m_samples.GetPrev(pos); }
    // As GetAt, GetNext and GetPrev, but null at a null position.
    Sample* SampleAt(POSITION pos) const { return pos ? m_samples.GetAt(pos) : nullptr; }
    Sample* NextSample(POSITION& pos) const { return pos ? m_samples.GetNext(pos) : nullptr; }
    Sample* PrevSample(POSITION& pos) const { return pos ? m_samples.GetPrev(pos) : nullptr; }

    // The i-th sample from the head; null outside the list.
    Sample* GetObject(int i) const
    {
        if (i < 0 || i >= m_samples.GetCount())
            return nullptr;
        POSITION pos = m_samples.GetHeadPosition();
        for (int step = 0; step < i; ++step)
            m_samples.GetNext(pos);
        return m_samples.GetAt(pos);
    }

    // Appends at the tail and takes ownership.
    void Add(Sample* sample) { m_samples.AddTail(sample); }

    // Adds a zero sample at x unless one lies there already (within the
    // relative tolerance).
    void InsertAt(double x)
    {
        POSITION pos = FirstNotBefore(x);
        if (pos == nullptr)
        {
            // Beyond the last sample: keep the list ordered.
            m_samples.AddTail(new Sample(x));
            return;
        }
        if (DblEqual(m_samples.GetAt(pos)->GetX(), x))
            return;
        m_samples.InsertBefore(pos, new Sample(x));
    }

    // Places the values just after a jump behind the sample holding those
    // before it (adding a zero sample at that x when there is none); takes
    // ownership.
    void Insert(Sample* sample)
    {
        const double x = sample->GetX();
        POSITION pos = FirstNotBefore(x);
        if (pos == nullptr)
        {
            m_samples.AddTail(new Sample(x));
            m_samples.AddTail(sample);
            return;
        }
        if (DblEqual(m_samples.GetAt(pos)->GetX(), x))
        {
            m_samples.InsertAfter(pos, sample);
            return;
        }
        const POSITION before = m_samples.InsertBefore(pos, new Sample(x));
        m_samples.InsertAfter(before, sample);
    }

    // Positions of the `count` extremes; isMaximum(k) tells a maximum from a
    // minimum. Ties keep the earlier sample.
    template <class IsMaximum>
    void FindExtremes(int count, IsMaximum isMaximum)
    {
        const POSITION head = m_samples.GetHeadPosition();
        m_extremePositions.SetSize(count);
        for (int k = 0; k < count; ++k)
            m_extremePositions[k] = head;
        if (head == nullptr)
            return;
        for (POSITION pos = head; pos;)
        {
            const POSITION current = pos;
            const Sample* s = m_samples.GetNext(pos);
            for (int k = 0; k < count; ++k)
            {
                const double value = s->GetExtremeValue(k);
                const double held = m_samples.GetAt(m_extremePositions[k])->GetExtremeValue(k);
                if (isMaximum(k) ? DblGreater(value, held) : DblLess(value, held))
                    m_extremePositions[k] = current;
            }
        }
    }

    POSITION GetExtremePosition(int k) const { return m_extremePositions.GetAt(k); }

    // The value of extreme k; 0 while the list is empty.
    double ExtremeValue(int k) const
    {
        const POSITION pos = m_extremePositions.GetAt(k);
        return pos ? m_samples.GetAt(pos)->GetExtremeValue(k) : 0.0;
    }

    // Deletes every sample; the extreme positions are emptied with them, as
    // positions into the old list would dangle.
    void RemoveAll()
    {
        while (!m_samples.IsEmpty())
            delete m_samples.RemoveHead();
        m_extremePositions.RemoveAll();
    }

private:
    POSITION FirstNotBefore(double x) const
    {
        POSITION pos = m_samples.GetHeadPosition();
        while (pos && DblLess(m_samples.GetAt(pos)->GetX(), x))
            m_samples.GetNext(pos);
        return pos;
    }

    CList<Sample*, Sample*> m_samples{10};
    CArray<POSITION, POSITION> m_extremePositions;
};
