#pragma once
// Per-member design input of one design standard, as a load case, a
// load-case group or a superposition group holds it: one owned entry per
// member of the structure, in member order, null while the member has no
// input there. Every index outside the array raises the invalid-argument
// exception.
//
// Most members of a large structure have no input in most load cases, so
// storage is kept only up to the last member that has an entry; the members
// behind it are null without taking room.

#include "platform/core/Collections.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <vector>

template <class T>
class CMemberPropArray
{
public:
    CMemberPropArray() = default;
    CMemberPropArray(const CMemberPropArray&) = delete;
    CMemberPropArray& operator=(const CMemberPropArray&) = delete;
    ~CMemberPropArray() { RemoveAll(); }

    // Sizes an empty array to `count` null entries.
    void Init(int count)
    {
        if (count < 0)
            AfxThrowInvalidArgException();
        RemoveAll();
        m_size = count;
    }
    int GetSize() const { return m_size; }
    bool Has(int i) const { return Stored(Check(i)) != nullptr; }
    // The entry of member i (null without input), with every mark of
    // SetModifiedAll since it was last read applied.
    T* Get(int i) const
    {
        Check(i);
        return static_cast<std::size_t>(i) < m_items.size() ? Current(m_items[static_cast<std::size_t>(i)]) : nullptr;
    }

    // The entry of member i, created with its defaults when missing.
    T* Ensure(int i)
    {
        Check(i);
        if (static_cast<std::size_t>(i) >= m_items.size())
            m_items.resize(static_cast<std::size_t>(i) + 1);
        Slot& slot = m_items[static_cast<std::size_t>(i)];
        if (!slot.item)
        {
            slot.item = new T();
            slot.marks = m_marks;
        }
        return Current(slot);
    }

    // A member was appended at index i: its entry starts empty; the array
    // grows to i + 1 where it is shorter.
    void NotifyAdded(int i)
    {
        if (i < 0)
            AfxThrowInvalidArgException();
        if (i < m_size)
        {
            if (static_cast<std::size_t>(i) < m_items.size())
            {
                Slot& slot = m_items[static_cast<std::size_t>(i)];
                delete slot.item;
                slot = Slot{};
            }
        }
        else
        {
            m_size = i + 1;
        }
    }

    // Member i was removed: its entry goes, later entries move down.
    void NotifyRemoved(int i)
    {
        Check(i);
        if (static_cast<std::size_t>(i) < m_items.size())
        {
            T* entry = m_items[static_cast<std::size_t>(i)].item;
            m_items.erase(m_items.begin() + i);
            delete entry;
        }
        --m_size;
    }

    // Marks every present input for re-derivation of its automatic values.
    // Every load added to a load case calls this, so it is constant-time: the
    // mark reaches an entry when the entry is next read.
    void SetModifiedAll() { ++m_marks; }

    // Deep copy into `target`, entry by entry (copy construction keeps the
    // stamp). The target must be at least as long.
    void CopyTo(CMemberPropArray& target) const
    {
        if (target.GetSize() < GetSize())
            AfxThrowInvalidArgException();
        const std::size_t size = static_cast<std::size_t>(m_size);
        if (target.m_items.size() < m_items.size())
            target.m_items.resize(m_items.size());
        for (std::size_t i = 0; i < size && i < target.m_items.size(); ++i)
        {
            const T* source = i < m_items.size() ? Current(m_items[i]) : nullptr;
            Slot& slot = target.m_items[i];
            delete slot.item;
            slot.item = source ? new T(*source) : nullptr;
            slot.marks = target.m_marks;
        }
    }

    void RemoveAll()
    {
        for (Slot& slot : m_items)
            delete slot.item;
        m_items.clear();
        m_size = 0;
    }

private:
    // An entry and the number of marks it has taken.
    struct Slot
    {
        T* item = nullptr;
        unsigned long long marks = 0;
    };

    int Check(int i) const
    {
        if (i < 0 || i >= m_size)
            AfxThrowInvalidArgException();
        return i;
    }
    T* Stored(int i) const
    {
        return static_cast<std::size_t>(i) < m_items.size() ? m_items[static_cast<std::size_t>(i)].item : nullptr;
    }
    T* Current(Slot& slot) const
    {
        if (slot.item && slot.marks != m_marks)
        {
            slot.item->SetModified(true);
            slot.marks = m_marks;
        }
        return slot.item;
    }

    // Entries up to the last one created; members behind them have none.
    mutable std::vector<Slot> m_items;
    int m_size = 0;
    unsigned long long m_marks = 0;
};
