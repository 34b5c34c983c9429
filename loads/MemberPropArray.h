#pragma once
// Per-member design input of one design standard, as a load case, a
// load-case group or a superposition group holds it: one owned entry per
// member of the structure, in member order, null while the member has no
// input there. Every index outside the array raises the invalid-argument
// exception.

#include "platform/core/Collections.h"
#include "platform/core/Exception.h"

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
        RemoveAll();
        m_items.SetSize(count);
        for (int i = 0; i < count; ++i)
            m_items[i] = nullptr;
    }
    int GetSize() const { return m_items.GetSize(); }
    bool Has(int i) const { return m_items[i] != nullptr; }
    T* Get(int i) const { return m_items[i]; }

    // The entry of member i, created with its defaults when missing.
    T* Ensure(int i)
    {
        T*& entry = m_items[i];
        if (!entry)
            entry = new T();
        return entry;
    }

    // A member was appended at index i: its entry starts empty.
    void NotifyAdded(int i)
    {
        if (i < m_items.GetSize())
        {
            delete m_items[i];
            m_items[i] = nullptr;
        }
        else
        {
            m_items.SetAtGrow(i, nullptr);
        }
    }

    // Member i was removed: its entry goes, later entries move down.
    void NotifyRemoved(int i)
    {
        T* entry = m_items[i];
        m_items.RemoveAt(i);
        delete entry;
    }

    // Marks every present input for re-derivation of its automatic values.
    void SetModifiedAll()
    {
        for (int i = 0; i < m_items.GetSize(); ++i)
            if (m_items[i])
                m_items[i]->SetModified(true);
    }

    // Deep copy into `target`, entry by entry (copy construction keeps the
    // stamp). The target must be at least as long.
    void CopyTo(CMemberPropArray& target) const
    {
        if (target.GetSize() < GetSize())
            AfxThrowInvalidArgException();
        for (int i = 0; i < GetSize(); ++i)
        {
            T* copy = m_items[i] ? new T(*m_items[i]) : nullptr;
            delete target.m_items[i];
            target.m_items[i] = copy;
        }
    }

    void RemoveAll()
    {
        for (int i = 0; i < m_items.GetSize(); ++i)
            delete m_items[i];
        m_items.RemoveAll();
    }

private:
    CArray<T*> m_items;
};
