#pragma once
// The ordered sample list of a member result, which owns its samples, and
// the positions of the member's extremes: the part that first- and
// second-order member results handle alike. `Sample` is built from its x
// and offers GetX() and GetExtremeValue(k).
//
// A large structure has tens of thousands of members per load case, so the
// list takes no heap object per sample: its links and the samples it builds
// itself (AddNew, InsertNewAt, InsertNewAfter) live in blocks of storage,
// either a few blocks owned by the list or, for the member results of one
// load case, the blocks of a sample store the lists share (CSampleStore).
// Samples handed over by pointer (Add, Insert) are kept as they are and
// deleted with the list. A POSITION names a link and stays valid until the
// list is emptied.

#include "numerics/Compare.h"
#include "platform/core/Collections.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Storage that many sample lists take their links and samples from (and the
// member results that hold the lists, see CLoadCaseR1), in
// blocks of up to 2 MiB that are given back only all at once: the member
// results of one load case ask the heap for a few large blocks instead of a
// block per member. Reset keeps the blocks for the next run, so a load case
// analysed again reuses memory it has already touched. Every list taking
// from a store must be destroyed before the store is reset or destroyed.
class CSampleStore
{
public:
    CSampleStore() = default;
    CSampleStore(const CSampleStore&) = delete;
    CSampleStore& operator=(const CSampleStore&) = delete;
    ~CSampleStore() { Release(); }

    // `size` bytes at a multiple of `align` (at most the alignment of
    // operator new).
    void* Take(std::size_t size, std::size_t align)
    {
        Fit(size, align);
        void* p = m_blocks[m_current].data + m_used;
        m_used += size;
        return p;
    }
    // The next `size` bytes taken at `align` come from one block.
    void Reserve(std::size_t size, std::size_t align) { Fit(size, align); }
    // A store about to take at least `bytes` starts with a block of the
    // largest size instead of growing towards it: the memory of a large
    // structure's load case is then backed by huge pages from its start.
    void Expect(std::size_t bytes)
    {
        if (m_blocks.empty() && bytes >= kLargestBlock)
        {
            m_blocks.reserve(1);
            m_blocks.push_back(NewBlock(kLargestBlock));
            Reset();
        }
    }
    // Every block is free again; the blocks are kept.
    void Reset()
    {
        m_current = 0;
        m_used = 0;
    }
    // Hands the untouched end of the block taken from last back to the
    // system (the store keeps it and may take it again): a huge page is
    // backed whole when first touched, most of it unused by the last block
    // of a load case.
    void Trim()
    {
#ifdef MADV_DONTNEED
        if (m_current >= m_blocks.size() || !m_blocks[m_current].huge)
            return;
        constexpr std::size_t kPage = 4096;
        const std::size_t start = (m_used + kPage - 1) / kPage * kPage;
        const Block& b = m_blocks[m_current];
        if (start < b.size)
            ::madvise(b.data + start, b.size - start, MADV_DONTNEED);
#endif
    }
    // Gives every block back.
    void Release()
    {
        for (const Block& b : m_blocks)
            DeleteBlock(b);
        m_blocks.clear();
        Reset();
    }
    // Whether p points into one of the blocks.
    bool Holds(const void* p) const
    {
        const auto* byte = static_cast<const unsigned char*>(p);
        for (const Block& b : m_blocks)
            if (std::less_equal<const unsigned char*>()(b.data, byte) &&
                std::less<const unsigned char*>()(byte, b.data + b.size))
                return true;
        return false;
    }
    // Bytes held in blocks.
    std::size_t GetCapacity() const
    {
        std::size_t bytes = 0;
        for (const Block& b : m_blocks)
            bytes += b.size;
        return bytes;
    }

private:
    static constexpr std::size_t kFirstBlock = 16 * 1024;
    // The largest block is one huge page where the system offers them, so
    // that a load case of a large structure touches its fresh memory with a
    // few page faults instead of one per 4 KiB.
    static constexpr std::size_t kLargestBlock = 2 * 1024 * 1024;

    struct Block
    {
        unsigned char* data;
        std::size_t size;
        bool huge;  // allocated at the huge-page alignment
    };

    static Block NewBlock(std::size_t size)
    {
        if (size != kLargestBlock)
            return Block{static_cast<unsigned char*>(::operator new(size)), size, false};
        void* p = ::operator new(size, std::align_val_t(kLargestBlock));
#ifdef MADV_HUGEPAGE
        ::madvise(p, size, MADV_HUGEPAGE);
#endif
        return Block{static_cast<unsigned char*>(p), size, true};
    }
    static void DeleteBlock(const Block& b)
    {
        if (b.huge)
            ::operator delete(b.data, std::align_val_t(kLargestBlock));
        else
            ::operator delete(b.data);
    }

    // Moves to the first block (from the current one on) with room for
    // `size` bytes at `align`, adding a block when none has.
    void Fit(std::size_t size, std::size_t align)
    {
        if (align == 0 || align > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            AfxThrowInvalidArgException();
        while (m_current < m_blocks.size())
        {
            const std::size_t start = (m_used + align - 1) / align * align;
            if (start + size <= m_blocks[m_current].size)
            {
                m_used = start;
                return;
            }
            if (m_current + 1 == m_blocks.size())
                break;
            ++m_current;
            m_used = 0;
        }
        // Blocks grow with the store up to the largest size.
        std::size_t blockSize = m_blocks.empty() ? kFirstBlock : m_blocks.back().size * 2;
        if (blockSize > kLargestBlock)
            blockSize = kLargestBlock;
        if (blockSize < size)
            blockSize = size;
        m_blocks.reserve(m_blocks.size() + 1);
        m_blocks.push_back(NewBlock(blockSize));
        m_current = m_blocks.size() - 1;
        m_used = 0;
    }

    std::vector<Block> m_blocks;
    std::size_t m_current = 0;  // the block taken from
    std::size_t m_used = 0;     // bytes of it taken
};

// `MaxExtremes`: the most extremes the member result keeps.
//
// A load case of a large structure holds a member result per member, so the
// list is kept small: a link is the list it belongs to and its neighbours,
// with the sample in the rest of its cell (or, for a sample handed over by
// pointer, the pointer there); the extremes are the indices of their samples
// from the head, one byte each, for as long as the list has at most
// kNearSamples samples and has not changed since they were found, and a
// table of links on the heap otherwise.
template <class Sample, int MaxExtremes = 16>
class CMemberSamples
{
public:
    static constexpr int kMaxExtremes = MaxExtremes;
    // The longest list whose extremes are kept as indices.
    static constexpr int kNearSamples = 255;

    CMemberSamples() = default;
    // Links and samples come from `store` (null: blocks of the list's own),
    // which must outlive the list.
    explicit CMemberSamples(CSampleStore* store)
    {
        if (store != nullptr)
        {
            m_storage.store = store;
            m_flags = kInStore;
        }
    }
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
        return SampleOf(link);
    }
    Sample* GetPrev(POSITION& pos) const
    {
        Link* link = Checked(pos);
        pos = ToPosition(link->prev);
        return SampleOf(link);
    }
    // As GetAt, GetNext and GetPrev, but null at a null position.
    Sample* SampleAt(POSITION pos) const { return pos ? SampleOf(Checked(pos)) : nullptr; }
    Sample* NextSample(POSITION& pos) const { return pos ? GetNext(pos) : nullptr; }
    Sample* PrevSample(POSITION& pos) const { return pos ? GetPrev(pos) : nullptr; }

    // The i-th sample from the head; null outside the list.
    Sample* GetObject(int i) const
    {
        if (i < 0 || i >= m_count)
            return nullptr;
        return SampleOf(Walk(i));
    }

    // Room for n further samples without a further block.
    void Reserve(int n)
    {
        if (InStore())
            m_storage.store->Reserve(static_cast<std::size_t>(n < 1 ? 1 : n) * sizeof(Cell), alignof(Cell));
        else if (m_storage.lastBlock == nullptr || n > m_storage.lastBlock->free)
            NewBlock(n);
    }

    // Appends at the tail and takes ownership.
    void Add(Sample* sample)
    {
        KeepExtremesAsLinks();
        LinkBefore(NewLink(sample), nullptr);
    }
    // Appends a new sample at x at the tail.
    Sample* AddNew(double x)
    {
        KeepExtremesAsLinks();
        return SampleOf(LinkBefore(NewSampleLink(x), nullptr));
    }

    // Adds a zero sample at x unless one lies there already (within the
    // relative tolerance).
    void InsertAt(double x)
    {
        KeepExtremesAsLinks();
        Link* at = FirstNotBefore(x);
        if (at != nullptr && DblEqual(SampleOf(at)->GetX(), x))
            return;
        // Beyond the last sample it goes to the tail: the list stays ordered.
        LinkBefore(NewSampleLink(x), at);
    }

    // Places the values just after a jump behind the sample holding those
    // before it (adding a zero sample at that x when there is none); takes
    // ownership.
    void Insert(Sample* sample)
    {
        KeepExtremesAsLinks();
        PlaceAfterJump(NewLink(sample));
    }
    // As Insert, with a new sample at x that the caller fills.
    Sample* InsertNewAfter(double x)
    {
        KeepExtremesAsLinks();
        return SampleOf(PlaceAfterJump(NewSampleLink(x)));
    }

    // Positions of the `count` extremes; isMaximum(k) tells a maximum from a
    // minimum. Ties keep the earlier sample. `values` (if given, for a list
    // with samples) receives the value of each extreme, as ExtremeValue(k)
    // gives it.
    template <class IsMaximum>
    void FindExtremes(int count, IsMaximum isMaximum, double* values = nullptr)
    {
        if (count < 0 || count > kMaxExtremes)
            AfxThrowInvalidArgException();
        DropFarTable();
        m_extremeCount = 0;
        int found[kMaxExtremes] = {};
        if (m_head != nullptr)
        {
            double held[kMaxExtremes];
            for (int k = 0; k < count; ++k)
                held[k] = SampleOf(m_head)->GetExtremeValue(k);
            int index = 1;
            for (Link* link = m_head->next; link; link = link->next, ++index)
            {
                const Sample* s = SampleOf(link);
                for (int k = 0; k < count; ++k)
                {
                    const double value = s->GetExtremeValue(k);
                    if (isMaximum(k) ? DblGreater(value, held[k]) : DblLess(value, held[k]))
                    {
                        found[k] = index;
                        held[k] = value;
                    }
                }
            }
            if (values != nullptr)
                for (int k = 0; k < count; ++k)
                    values[k] = held[k];
        }
        if (m_count > kNearSamples)
        {
            Link** table = new Link*[kMaxExtremes];
            for (int k = 0; k < count; ++k)
                table[k] = Walk(found[k]);
            m_extremes.far = table;
            m_flags = static_cast<std::uint8_t>(m_flags | kFar);
        }
        else
        {
            for (int k = 0; k < count; ++k)
                m_extremes.near[k] = static_cast<std::uint8_t>(found[k]);
        }
        m_extremeCount = static_cast<std::uint8_t>(count);
    }

    // An index outside the extremes last found raises the invalid-argument
    // exception.
    POSITION GetExtremePosition(int k) const { return ToPosition(Extreme(k)); }

    // The value of extreme k; 0 while the list is empty.
    double ExtremeValue(int k) const
    {
        const Link* link = Extreme(k);
        return link ? SampleOf(link)->GetExtremeValue(k) : 0.0;
    }

    // Deletes every sample; the extreme positions are emptied with them, as
    // positions into the old list would dangle.
    void RemoveAll()
    {
        for (Link* link = m_head; link;)
        {
            Link* next = link->next;
            if (link->ownerBits & kHandedOver)
                delete SampleOf(link);
            else
                SampleOf(link)->~Sample();
            link = next;
        }
        m_head = m_tail = nullptr;
        m_count = 0;
        m_extremeCount = 0;
        DropFarTable();
        if (!InStore())
        {
            while (m_storage.lastBlock)
            {
                Block* previous = m_storage.lastBlock->previous;
                ::operator delete(m_storage.lastBlock);
                m_storage.lastBlock = previous;
            }
        }
    }

private:
    // Bits of m_flags.
    static constexpr std::uint8_t kInStore = 1;  // cells from m_storage.store
    static constexpr std::uint8_t kFar = 2;      // extremes in m_extremes.far
    // Bit of Link::ownerBits: the cell holds a pointer to a handed-over
    // sample instead of the sample.
    static constexpr std::uintptr_t kHandedOver = 1;

    struct Link
    {
        std::uintptr_t ownerBits;  // the list, and kHandedOver
        Link* prev;
        Link* next;
    };
    // Every link is the head of a cell, followed by the sample built in
    // place or the pointer to the sample handed over.
    struct Cell
    {
        Link link;
        alignas(Sample) alignas(Sample*) unsigned char
            storage[sizeof(Sample) > sizeof(Sample*) ? sizeof(Sample) : sizeof(Sample*)];
    };
    static_assert(offsetof(Cell, link) == 0);
    static_assert(alignof(CMemberSamples*) > kHandedOver);

    static Sample* SampleOf(const Link* link)
    {
        unsigned char* storage = reinterpret_cast<Cell*>(const_cast<Link*>(link))->storage;
        if (link->ownerBits & kHandedOver)
            return *std::launder(reinterpret_cast<Sample**>(storage));
        return std::launder(reinterpret_cast<Sample*>(storage));
    }

    static POSITION ToPosition(const Link* link) { return reinterpret_cast<POSITION>(const_cast<Link*>(link)); }
    Link* Checked(POSITION pos) const
    {
        Link* link = reinterpret_cast<Link*>(pos);
        if (link == nullptr || (link->ownerBits & ~kHandedOver) != reinterpret_cast<std::uintptr_t>(this))
            AfxThrowInvalidArgException();
        return link;
    }
    // The link i steps from the head (null beyond the tail).
    Link* Walk(int i) const
    {
        Link* link = m_head;
        for (int step = 0; step < i && link; ++step)
            link = link->next;
        return link;
    }
    const Link* Extreme(int k) const
    {
        if (k < 0 || k >= m_extremeCount)
            AfxThrowInvalidArgException();
        return (m_flags & kFar) ? m_extremes.far[k] : Walk(m_extremes.near[k]);
    }
    bool InStore() const { return (m_flags & kInStore) != 0; }
    void DropFarTable()
    {
        if (m_flags & kFar)
        {
            delete[] m_extremes.far;
            m_flags = static_cast<std::uint8_t>(m_flags & ~kFar);
        }
    }
    // Called before the list changes: extremes kept as indices become
    // links, which stay with their samples as they always did.
    void KeepExtremesAsLinks()
    {
        if ((m_flags & kFar) || m_extremeCount == 0)
            return;
        Link** table = new Link*[kMaxExtremes];
        for (int k = 0; k < m_extremeCount; ++k)
            table[k] = Walk(m_extremes.near[k]);
        m_extremes.far = table;
        m_flags = static_cast<std::uint8_t>(m_flags | kFar);
    }

    // A block of the list's own: the block before, the next free cell and
    // the number of free cells, then its cells.
    struct Block
    {
        Block* previous;
        Cell* next;
        int free;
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
        block->previous = m_storage.lastBlock;
        block->next = reinterpret_cast<Cell*>(memory + kCellsOffset);
        block->free = static_cast<int>(size);
        m_storage.lastBlock = block;
    }
    Cell* NewCell()
    {
        if (InStore())
            return static_cast<Cell*>(m_storage.store->Take(sizeof(Cell), alignof(Cell)));
        // Without a reservation the blocks grow with the list.
        if (m_storage.lastBlock == nullptr || m_storage.lastBlock->free == 0)
            NewBlock(m_count < 4 ? 4 : m_count);
        Block* block = m_storage.lastBlock;
        --block->free;
        return block->next++;
    }
    std::uintptr_t OwnerBits() const { return reinterpret_cast<std::uintptr_t>(this); }
    Link* NewLink(Sample* sample)
    {
        Cell* cell = NewCell();
        cell->link = Link{OwnerBits() | kHandedOver, nullptr, nullptr};
        ::new (static_cast<void*>(cell->storage)) Sample*(sample);
        return &cell->link;
    }
    Link* NewSampleLink(double x)
    {
        Cell* cell = NewCell();
        ::new (static_cast<void*>(cell->storage)) Sample(x);
        cell->link = Link{OwnerBits(), nullptr, nullptr};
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
        const double x = SampleOf(link)->GetX();
        Link* at = FirstNotBefore(x);
        if (at != nullptr && DblEqual(SampleOf(at)->GetX(), x))
            return LinkBefore(link, at->next);
        LinkBefore(NewSampleLink(x), at);
        return LinkBefore(link, at);
    }

    Link* FirstNotBefore(double x) const
    {
        Link* link = m_head;
        while (link && DblLess(SampleOf(link)->GetX(), x))
            link = link->next;
        return link;
    }

    Link* m_head = nullptr;
    Link* m_tail = nullptr;
    int m_count = 0;
    std::uint8_t m_extremeCount = 0;
    std::uint8_t m_flags = 0;
    union
    {
        std::uint8_t near[kMaxExtremes];
        Link** far;
    } m_extremes = {};
    union
    {
        CSampleStore* store;
        Block* lastBlock;
    } m_storage = {nullptr};
};
