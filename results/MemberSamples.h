#pragma once
// The ordered sample list of a member result, which owns its samples, and
// the positions of the member's extremes: the part that first- and
// second-order member results handle alike. `Sample` is built from its x
// and offers GetX() and GetExtremeValue(k).
//
// A large structure has tens of thousands of members per load case, so the
// list takes no heap object per sample: its links and the samples it builds
// itself (AddNew, InsertNewAt, InsertNewAfter) live in blocks of storage
// owned by the list, a few blocks per member. Samples handed over by pointer
// (Add, Insert) are kept as they are and deleted with the list. A POSITION
// names a link and stays valid until the list is emptied.

#include "numerics/Compare.h"
#include "platform/core/Collections.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <new>

template <class Sample>
class CMemberSamples
{
public:
    // The most extremes a member result keeps.
    static constexpr int kMaxExtremes = 16;

    CMemberSamples() = default;
    CMemberSamples(const CMemberSamples&) = delete;
    CMemberSamples& operator=(const CMemberSamples&) = delete;
    ~CMemberSamples() { RemoveAll(); }

    int GetCount() const { return m_count; }
    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    Sample* GetNext(POSITION& pos) const
    {
        Link* link = Checked(pos);
        pos = ToPosition(link->next);
        return link->sample;
    }
    Sample* GetPrev(POSITION& pos) const
    {
        Link* link = Checked(pos);
        pos = ToPosition(link->prev);
        return link->sample;
    }
    // As GetAt, GetNext and GetPrev, but null at a null position.
    Sample* SampleAt(POSITION pos) const { return pos ? Checked(pos)->sample : nullptr; }
    Sample* NextSample(POSITION& pos) const { return pos ? GetNext(pos) : nullptr; }
    Sample* PrevSample(POSITION& pos) const { return pos ? GetPrev(pos) : nullptr; }

    // The i-th sample from the head; null outside the list.
    Sample* GetObject(int i) const
    {
        if (i < 0 || i >= m_count)
            return nullptr;
        Link* link = m_head;
        for (int step = 0; step < i; ++step)
            link = link->next;
        return link->sample;
    }

    // Room for n further samples without a further block.
    void Reserve(int n)
    {
        if (n > m_blockFree)
            NewBlock(n);
    }

    // Appends at the tail and takes ownership.
    void Add(Sample* sample) { LinkBefore(NewLink(sample, true), nullptr); }
    // Appends a new sample at x at the tail.
    Sample* AddNew(double x) { return LinkBefore(NewSampleLink(x), nullptr)->sample; }

    // Adds a zero sample at x unless one lies there already (within the
    // relative tolerance).
    void InsertAt(double x)
    {
        Link* at = FirstNotBefore(x);
        if (at != nullptr && DblEqual(at->sample->GetX(), x))
            return;
        // Beyond the last sample it goes to the tail: the list stays ordered.
        LinkBefore(NewSampleLink(x), at);
    }

    // Places the values just after a jump behind the sample holding those
    // before it (adding a zero sample at that x when there is none); takes
    // ownership.
    void Insert(Sample* sample) { PlaceAfterJump(NewLink(sample, true)); }
    // As Insert, with a new sample at x that the caller fills.
    Sample* InsertNewAfter(double x) { return PlaceAfterJump(NewSampleLink(x))->sample; }

    // Positions of the `count` extremes; isMaximum(k) tells a maximum from a
    // minimum. Ties keep the earlier sample.
    template <class IsMaximum>
    void FindExtremes(int count, IsMaximum isMaximum)
    {
        if (count < 0 || count > kMaxExtremes)
            AfxThrowInvalidArgException();
        m_extremeCount = count;
        for (int k = 0; k < count; ++k)
            m_extremes[k] = m_head;
        if (m_head == nullptr)
            return;
        double held[kMaxExtremes];
        for (int k = 0; k < count; ++k)
            held[k] = m_head->sample->GetExtremeValue(k);
        for (Link* link = m_head->next; link; link = link->next)
        {
            const Sample* s = link->sample;
            for (int k = 0; k < count; ++k)
            {
                const double value = s->GetExtremeValue(k);
                if (isMaximum(k) ? DblGreater(value, held[k]) : DblLess(value, held[k]))
                {
                    m_extremes[k] = link;
                    held[k] = value;
                }
            }
        }
    }

    // An index outside the extremes last found raises the invalid-argument
    // exception.
    POSITION GetExtremePosition(int k) const { return ToPosition(Extreme(k)); }

    // The value of extreme k; 0 while the list is empty.
    double ExtremeValue(int k) const
    {
        const Link* link = Extreme(k);
        return link ? link->sample->GetExtremeValue(k) : 0.0;
    }

    // Deletes every sample; the extreme positions are emptied with them, as
    // positions into the old list would dangle.
    void RemoveAll()
    {
        for (Link* link = m_head; link;)
        {
            Link* next = link->next;
            if (link->owned)
                delete link->sample;
            else
                link->sample->~Sample();
            link = next;
        }
        m_head = m_tail = nullptr;
        m_count = 0;
        m_extremeCount = 0;
        while (m_lastBlock)
        {
            Block* previous = m_lastBlock->previous;
            ::operator delete(m_lastBlock);
            m_lastBlock = previous;
        }
        m_blockFree = 0;
        m_next = nullptr;
    }

private:
    struct Link
    {
        const CMemberSamples* owner;
        Link* prev;
        Link* next;
        Sample* sample;
        bool owned;  // handed over by pointer: deleted, not destroyed in place
    };
    // A link with room for a sample built in place.
    struct Cell
    {
        Link link;
        alignas(Sample) unsigned char storage[sizeof(Sample)];
    };

    static POSITION ToPosition(const Link* link) { return reinterpret_cast<POSITION>(const_cast<Link*>(link)); }
    Link* Checked(POSITION pos) const
    {
        Link* link = reinterpret_cast<Link*>(pos);
        if (link == nullptr || link->owner != this)
            AfxThrowInvalidArgException();
        return link;
    }
    const Link* Extreme(int k) const
    {
        if (k < 0 || k >= m_extremeCount)
            AfxThrowInvalidArgException();
        return m_extremes[k];
    }

    // A block: the link to the block before, then its cells.
    struct Block
    {
        Block* previous;
    };
    static constexpr std::size_t kCellsOffset =
        (sizeof(Block) + alignof(Cell) - 1) / alignof(Cell) * alignof(Cell);
    static_assert(alignof(Cell) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    void NewBlock(int n)
    {
        const std::size_t size = n < 1 ? 1 : static_cast<std::size_t>(n);
        // Block and Cell are implicit-lifetime types: the storage holds them
        // as soon as it is allocated.
        unsigned char* memory = static_cast<unsigned char*>(::operator new(kCellsOffset + size * sizeof(Cell)));
        Block* block = reinterpret_cast<Block*>(memory);
        block->previous = m_lastBlock;
        m_lastBlock = block;
        m_next = reinterpret_cast<Cell*>(memory + kCellsOffset);
        m_blockFree = static_cast<int>(size);
    }
    Cell* NewCell()
    {
        // Without a reservation the blocks grow with the list.
        if (m_blockFree == 0)
            NewBlock(m_count < 4 ? 4 : m_count);
        --m_blockFree;
        return m_next++;
    }
    Link* NewLink(Sample* sample, bool owned)
    {
        Link* link = &NewCell()->link;
        *link = Link{this, nullptr, nullptr, sample, owned};
        return link;
    }
    Link* NewSampleLink(double x)
    {
        Cell* cell = NewCell();
        cell->link = Link{this, nullptr, nullptr, nullptr, false};
        cell->link.sample = ::new (static_cast<void*>(cell->storage)) Sample(x);
        return &cell->link;
    }

    // Links `link` in before `at` (at the tail for null).
    Link* LinkBefore(Link* link, Link* at)
    {
        link->next = at;
        link->prev = at ? at->prev : m_tail;
        if (link->prev)
            link->prev->next = link;
        else
            m_head = link;
        if (at)
            at->prev = link;
        else
            m_tail = link;
        ++m_count;
        return link;
    }

    Link* PlaceAfterJump(Link* link)
    {
        const double x = link->sample->GetX();
        Link* at = FirstNotBefore(x);
        if (at != nullptr && DblEqual(at->sample->GetX(), x))
            return LinkBefore(link, at->next);
        LinkBefore(NewSampleLink(x), at);
        return LinkBefore(link, at);
    }

    Link* FirstNotBefore(double x) const
    {
        Link* link = m_head;
        while (link && DblLess(link->sample->GetX(), x))
            link = link->next;
        return link;
    }

    Link* m_head = nullptr;
    Link* m_tail = nullptr;
    int m_count = 0;
    int m_extremeCount = 0;
    Link* m_extremes[kMaxExtremes] = {};
    Block* m_lastBlock = nullptr;
    Cell* m_next = nullptr;
    int m_blockFree = 0;
};
