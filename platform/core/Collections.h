#pragma once
// The framework-shaped collections the program is written against, as thin
// layers over the standard library:
//   CArray<T>            growable array; CPtrArray, CTypedPtrArray<CPtrArray, T*>,
//                        CStringArray, CDWordArray, CUIntArray, CWordArray, CByteArray
//   CList<T>             doubly linked list addressed by POSITION;
//                        CPtrList, CTypedPtrList<CPtrList, T*>, CStringList
//   CMap<K, AK, V, AV>   key → value map; CTypedPtrMap, CMapStringToString, …
//
// Indices are `int`. Every accessor that takes an index or a POSITION checks
// it and throws CInvalidArgException before anything changes; an index is
// checked as the unsigned value it would be on Windows, so -1 is out of
// range. A failed growth throws CMemoryException.
//
// A POSITION names one list node and stays valid while other elements are
// added or removed; it becomes invalid only when its own element is removed
// or the list is emptied. A null POSITION means "none". A CMap's POSITION
// runs through the keys in ascending order (byte order for CString keys).

#include <algorithm>
#include <cstddef>
#include <map>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

struct CPositionTag;
using POSITION = CPositionTag*;

#ifndef BEFORE_START_POSITION
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))
#endif

// --- CArray -----------------------------------------------------------------

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray
{
public:
    using value_type = TYPE;

    CArray() = default;
    CArray(const CArray&) = default;
    CArray(CArray&&) noexcept = default;
    CArray& operator=(const CArray&) = default;
    CArray& operator=(CArray&&) noexcept = default;
    virtual ~CArray() = default;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    // New elements are value-initialised: pointer slots null, numbers 0.
    // `growBy` is accepted for the framework's signature; growth is the
    // standard library's.
    void SetSize(int newSize, int growBy = -1)
    {
        (void)growBy;
        if (newSize < 0)
            AfxThrowInvalidArgException();
        Grow([&] { m_data.resize(static_cast<size_t>(newSize)); });
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(int index) const { return m_data[Check(index)]; }
    TYPE& GetAt(int index) { return m_data[Check(index)]; }
    void SetAt(int index, ARG_TYPE element) { m_data[Check(index)] = element; }
    TYPE& ElementAt(int index) { return m_data[Check(index)]; }
    const TYPE& ElementAt(int index) const { return m_data[Check(index)]; }
    TYPE& operator[](int index) { return m_data[Check(index)]; }
    const TYPE& operator[](int index) const { return m_data[Check(index)]; }
    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }

    // Sets element `index`, growing the array (new slots value-initialised) when needed.
    void SetAtGrow(int index, ARG_TYPE element)
    {
        if (index < 0)
            AfxThrowInvalidArgException();
        if (static_cast<size_t>(index) >= m_data.size())
        {
            TYPE copy(element); // `element` may refer into the array
            Grow([&] { m_data.resize(static_cast<size_t>(index) + 1); });
            m_data[static_cast<size_t>(index)] = std::move(copy);
        }
        else
            m_data[static_cast<size_t>(index)] = element;
    }
    // Appends; returns the new element's index.
    int Add(ARG_TYPE element)
    {
        TYPE copy(element);
        Grow([&] { m_data.push_back(std::move(copy)); });
        return GetSize() - 1;
    }
    // Appends all of `other`; returns the index of its first element here.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        if (&other == this)
        {
            const std::vector<TYPE> copy(m_data);
            Grow([&] { m_data.insert(m_data.end(), copy.begin(), copy.end()); });
        }
        else
            Grow([&] { m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end()); });
        return first;
    }
    void Copy(const CArray& other)
    {
        if (&other != this)
            Grow([&] { m_data = other.m_data; });
    }
    // Inserts `count` copies before `index`; an index at or past the end
    // grows the array to index + count (the gap value-initialised).
    void InsertAt(int index, ARG_TYPE element, int count = 1)
    {
        if (index < 0 || count < 0)
            AfxThrowInvalidArgException();
        TYPE copy(element);
        Grow([&] {
            if (static_cast<size_t>(index) >= m_data.size())
                m_data.resize(static_cast<size_t>(index));
            m_data.insert(m_data.begin() + index, static_cast<size_t>(count), copy);
        });
    }
    void InsertAt(int startIndex, const CArray* other)
    {
        if (startIndex < 0 || other == nullptr)
            AfxThrowInvalidArgException();
        const std::vector<TYPE> copy(other->m_data);
        Grow([&] {
            if (static_cast<size_t>(startIndex) >= m_data.size())
                m_data.resize(static_cast<size_t>(startIndex));
            m_data.insert(m_data.begin() + startIndex, copy.begin(), copy.end());
        });
    }
    // Removes `count` elements from `index`, closing the gap.
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > m_data.size())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    // Standard iteration for range-for and algorithms.
    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

protected:
    size_t Check(int index) const
    {
        if (static_cast<unsigned>(index) >= m_data.size())
            AfxThrowInvalidArgException();
        return static_cast<size_t>(index);
    }
    template <class F>
    void Grow(F&& f)
    {
        try
        {
            f();
        }
        catch (const std::bad_alloc&)
        {
            AfxThrowMemoryException();
        }
        catch (const std::length_error&)
        {
            AfxThrowMemoryException();
        }
    }

    std::vector<TYPE> m_data;
};

using CPtrArray = CArray<void*, void*>;

class CStringArray : public CArray<CString, const CString&>
{
public:
    using CArray::CArray;
};

class CDWordArray : public CArray<DWORD, DWORD>
{
};
class CUIntArray : public CArray<UINT, UINT>
{
};
class CWordArray : public CArray<WORD, WORD>
{
};
class CByteArray : public CArray<BYTE, BYTE>
{
};

// Array of typed pointers. BASE names the framework's untyped base
// (CPtrArray) and is kept only for the spelling; the elements are stored
// with their own type.
template <class BASE, class TYPE>
class CTypedPtrArray : public CArray<TYPE, TYPE>
{
    static_assert(std::is_pointer_v<TYPE>, "CTypedPtrArray holds pointers");
};

// --- CList ------------------------------------------------------------------

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList
{
    struct Node
    {
        template <class V>
        Node(const CList* o, V&& v) : owner(o), data(std::forward<V>(v))
        {
        }
        const CList* owner;
        Node* prev = nullptr;
        Node* next = nullptr;
        TYPE data;
    };

public:
    using value_type = TYPE;

    // The block size of the framework's list is accepted and ignored.
    explicit CList(int blockSize = 10) { (void)blockSize; }
    CList(const CList& other)
    {
        for (Node* n = other.m_head; n; n = n->next)
            AddTail(n->data);
    }
    CList(CList&& other) noexcept { Swap(other); }
    CList& operator=(const CList& other)
    {
        if (this != &other)
        {
            CList copy(other);
            Swap(copy);
        }
        return *this;
    }
    CList& operator=(CList&& other) noexcept
    {
        if (this != &other)
        {
            RemoveAll();
            Swap(other);
        }
        return *this;
    }
    virtual ~CList() { RemoveAll(); }

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // Head and tail of an empty list throw CInvalidArgException.
    TYPE& GetHead() { return NonEmpty(m_head)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_head)->data; }
    TYPE& GetTail() { return NonEmpty(m_tail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_tail)->data; }
    TYPE RemoveHead()
    {
        Node* n = NonEmpty(m_head);
        TYPE value(std::move(n->data));
        Unlink(n);
        return value;
    }
    TYPE RemoveTail()
    {
        Node* n = NonEmpty(m_tail);
        TYPE value(std::move(n->data));
        Unlink(n);
        return value;
    }

    POSITION AddHead(ARG_TYPE element) { return Link(NewNode(element), nullptr, m_head); }
    POSITION AddTail(ARG_TYPE element) { return Link(NewNode(element), m_tail, nullptr); }
    void AddHead(const CList* other)
    {
        if (!other)
            AfxThrowInvalidArgException();
        const CList copy(*other);
        for (Node* n = copy.m_tail; n; n = n->prev)
            AddHead(n->data);
    }
    void AddTail(const CList* other)
    {
        if (!other)
            AfxThrowInvalidArgException();
        const CList copy(*other);
        for (Node* n = copy.m_head; n; n = n->next)
            AddTail(n->data);
    }
    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE element)
    {
        if (position == nullptr)
            return AddHead(element);
        Node* at = Checked(position);
        return Link(NewNode(element), at->prev, at);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE element)
    {
        if (position == nullptr)
            return AddTail(element);
        Node* at = Checked(position);
        return Link(NewNode(element), at, at->next);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    // Returns the element at `position` and moves `position` to the next
    // (previous) one, null past the end.
    TYPE& GetNext(POSITION& position)
    {
        Node* n = Checked(position);
        position = ToPosition(n->next);
        return n->data;
    }
    const TYPE& GetNext(POSITION& position) const
    {
        Node* n = Checked(position);
        position = ToPosition(n->next);
        return n->data;
    }
    TYPE& GetPrev(POSITION& position)
    {
        Node* n = Checked(position);
        position = ToPosition(n->prev);
        return n->data;
    }
    const TYPE& GetPrev(POSITION& position) const
    {
        Node* n = Checked(position);
        position = ToPosition(n->prev);
        return n->data;
    }
    TYPE& GetAt(POSITION position) { return Checked(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Checked(position)->data; }
    void SetAt(POSITION position, ARG_TYPE element) { Checked(position)->data = element; }
    void RemoveAt(POSITION position) { Unlink(Checked(position)); }
    void RemoveAll()
    {
        Node* n = m_head;
        while (n)
        {
            Node* next = n->next;
            delete n;
            n = next;
        }
        m_head = m_tail = nullptr;
        m_count = 0;
    }

    // First element equal to `value` after `startAfter` (from the head when
    // null); null when there is none.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        Node* n = startAfter ? Checked(startAfter)->next : m_head;
        for (; n; n = n->next)
            if (n->data == value)
                return ToPosition(n);
        return nullptr;
    }
    // Position of the element with zero-based `index`; null when out of range.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* n = m_head;
        while (index-- > 0)
            n = n->next;
        return ToPosition(n);
    }

private:
    static POSITION ToPosition(Node* n) { return reinterpret_cast<POSITION>(n); }
    Node* Checked(POSITION position) const
    {
        Node* n = reinterpret_cast<Node*>(position);
        if (n == nullptr || position == BEFORE_START_POSITION || n->owner != this)
            AfxThrowInvalidArgException();
        return n;
    }
    static Node* NonEmpty(Node* n)
    {
        if (n == nullptr)
            AfxThrowInvalidArgException();
        return n;
    }
    Node* NewNode(ARG_TYPE element)
    {
        try
        {
            return new Node(this, element);
        }
        catch (const std::bad_alloc&)
        {
            AfxThrowMemoryException();
        }
    }
    POSITION Link(Node* n, Node* prev, Node* next)
    {
        n->prev = prev;
        n->next = next;
        (prev ? prev->next : m_head) = n;
        (next ? next->prev : m_tail) = n;
        ++m_count;
        return ToPosition(n);
    }
    void Unlink(Node* n)
    {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        --m_count;
        delete n;
    }
    void Swap(CList& other) noexcept
    {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_count, other.m_count);
        for (Node* n = m_head; n; n = n->next)
            n->owner = this;
        for (Node* n = other.m_head; n; n = n->next)
            n->owner = &other;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};

using CPtrList = CList<void*, void*>;
using CStringList = CList<CString, const CString&>;

// List of typed pointers; BASE (CPtrList) is kept only for the spelling.
template <class BASE, class TYPE>
class CTypedPtrList : public CList<TYPE, TYPE>
{
    static_assert(std::is_pointer_v<TYPE>, "CTypedPtrList holds pointers");

public:
    using CList<TYPE, TYPE>::CList;
};

// --- CMap -------------------------------------------------------------------

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap
{
public:
    // The framework's block size is accepted and ignored.
    explicit CMap(int blockSize = 10) { (void)blockSize; }
    CMap(const CMap&) = default;
    CMap(CMap&&) noexcept = default;
    CMap& operator=(const CMap&) = default;
    CMap& operator=(CMap&&) noexcept = default;
    virtual ~CMap() = default;

    int GetCount() const { return static_cast<int>(m_map.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_map.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const auto it = m_map.find(key);
        if (it == m_map.end())
            return FALSE;
        value = it->second;
        return TRUE;
    }
    // Pointer to the value stored for `key`, null when absent.
    VALUE* PLookup(ARG_KEY key)
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    // The value for `key`, inserted value-initialised when absent.
    VALUE& operator[](ARG_KEY key)
    {
        try
        {
            return m_map[key];
        }
        catch (const std::bad_alloc&)
        {
            AfxThrowMemoryException();
        }
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key) { return m_map.erase(key) > 0 ? TRUE : FALSE; }
    void RemoveAll() { m_map.clear(); }

    // Iteration in ascending key order:
    //   POSITION pos = map.GetStartPosition();
    //   while (pos) map.GetNextAssoc(pos, key, value);
    // Removing the entry just returned is allowed during the walk.
    POSITION GetStartPosition() const { return m_map.empty() ? nullptr : ToPosition(m_map.begin()); }
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        if (position == nullptr)
            AfxThrowInvalidArgException();
        const auto* entry = reinterpret_cast<const typename Map::value_type*>(position);
        auto it = m_map.find(entry->first);
        if (it == m_map.end() || &*it != entry)
            AfxThrowInvalidArgException();
        key = it->first;
        value = it->second;
        ++it;
        position = it == m_map.end() ? nullptr : ToPosition(it);
    }

    auto begin() { return m_map.begin(); }
    auto end() { return m_map.end(); }
    auto begin() const { return m_map.begin(); }
    auto end() const { return m_map.end(); }

private:
    using Map = std::map<KEY, VALUE>;
    static POSITION ToPosition(typename Map::const_iterator it)
    {
        return reinterpret_cast<POSITION>(const_cast<typename Map::value_type*>(&*it));
    }

    Map m_map;
};

// Map of typed pointers; BASE (CMapPtrToPtr, CMapStringToPtr, …) is kept only
// for the spelling.
template <class BASE, class KEY, class VALUE>
class CTypedPtrMap : public CMap<KEY, KEY, VALUE, VALUE>
{
};

using CMapStringToString = CMap<CString, const CString&, CString, const CString&>;
using CMapStringToPtr = CMap<CString, const CString&, void*, void*>;
using CMapPtrToPtr = CMap<void*, void*, void*, void*>;
using CMapWordToPtr = CMap<WORD, WORD, void*, void*>;
