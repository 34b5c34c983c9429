/*
 * Exercises the array, list and map containers through their index-based and POSITION-based
 * interfaces, checking contents by copying them into std::vector with the Items helpers. The array
 * tests cover growth, insertion, removal and bounds checks. The list tests cover handles that walk
 * forward and backward, stay usable while other nodes change, and belong to one list only. The map
 * tests cover lookup, insertion through operator[] and SetAt, an ordered walk, and removal during
 * a walk. Bad indexes and positions are expected to throw CInvalidArgException and leave the
 * container unchanged.
 */
#include "platform/core/Collections.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Generic copy for any container with begin, end and value_type; for a CList<int> argument the
// non-template overload below wins, being an equally exact match.
template <class A>
std::vector<typename A::value_type> Items(const A& a)
{
    return std::vector<typename A::value_type>(a.begin(), a.end());
}

std::vector<int> Items(const CList<int>& list)
{
    std::vector<int> out;
    // GetNext returns the element at pos and moves pos on to the next node, which is null after
    // the tail and ends the loop.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

std::vector<int> ItemsBackwards(const CList<int>& list)
{
    std::vector<int> out;
    // Mirror of the walk above: GetPrev steps pos towards the head, so the vector comes out tail
    // first.
    for (POSITION pos = list.GetTailPosition(); pos;)
        out.push_back(list.GetPrev(pos));
    return out;
}

struct Member
{
    int id;
};
} // namespace

TEST(CArray, GrowInsertRemove)
{
    CArray<int> a;
    EXPECT_EQ(a.Add(1), 0);
    EXPECT_EQ(a.Add(2), 1);
    // Inserts two copies of 9 at index 1, shifting the 2 up: {1, 2} becomes {1, 9, 9, 2}.
    a.InsertAt(1, 9, 2);
    EXPECT_EQ(Items(a), (std::vector<int>{1, 9, 9, 2}));
    a.RemoveAt(1, 2); // closes the gap
    EXPECT_EQ(Items(a), (std::vector<int>{1, 2}));
    // Index 4 is past the end of a 2-element array, so indexes 2 and 3 are filled with
    // value-initialised ints.
    a.SetAtGrow(4, 5); // the gap is zero
    EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 0, 0, 5}));
    // The size is 5, so inserting one 3 at index 7 first fills indexes 5 and 6 with zeros, giving
    // a size of 7 + 1 = 8.
    a.InsertAt(7, 3); // past the end grows to index + count
    EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 0, 0, 5, 0, 0, 3}));
    a.SetSize(2);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_EQ(a.GetUpperBound(), 1);
    // ElementAt and operator[] return references, so these writes land in the array: 7 replaces 1
    // and the 2 becomes 3.
    a.ElementAt(0) = 7;
    a[1] += 1;
    EXPECT_EQ(Items(a), (std::vector<int>{7, 3}));

    CArray<int> b;
    b.Copy(a);
    b.Append(a);
    EXPECT_EQ(Items(b), (std::vector<int>{7, 3, 7, 3}));
    // Inserting another array at index 1 places all of a's elements, in their order, before b's
    // second element.
    b.InsertAt(1, &a);
    EXPECT_EQ(Items(b), (std::vector<int>{7, 7, 3, 3, 7, 3}));
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
}

TEST(CArray, SetAtGrowWithAnElementOfTheArrayItself)
{
    CArray<CString> a;
    a.Add("first");
    a.SetAtGrow(100, a[0]); // the reference must survive the reallocation
    EXPECT_EQ(a[100], "first");
    // The elements between the old end and index 100 are default-constructed, empty strings.
    EXPECT_EQ(a[50], "");
}

TEST(CArray, BadIndexThrowsBeforeAnythingChanges)
{
    CArray<double> a;
    a.Add(1.0);
    a.Add(2.0);
    // Snapshot that proves none of the throwing calls below altered the array.
    const std::vector<double> before = Items(a);
    EXPECT_THROW(a.GetAt(2), CInvalidArgException);
    EXPECT_THROW(a.GetAt(-1), CInvalidArgException); // -1 is 4294967295 unsigned
    EXPECT_THROW(a[2] = 0.0, CInvalidArgException);
    EXPECT_THROW(a.SetAt(5, 0.0), CInvalidArgException);
    EXPECT_THROW(a.ElementAt(-1), CInvalidArgException);
    // Removing 2 elements from index 1 would reach index 2, past the last element, so the whole
    // removal is refused rather than trimmed.
    EXPECT_THROW(a.RemoveAt(1, 2), CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(-1), CInvalidArgException);
    EXPECT_THROW(a.InsertAt(-1, 0.0), CInvalidArgException);
    EXPECT_THROW(a.SetAtGrow(-1, 0.0), CInvalidArgException);
    EXPECT_THROW(a.SetSize(-1), CInvalidArgException);
    EXPECT_EQ(Items(a), before);
}

TEST(CTypedPtrArray, NewSlotsAreNullAndElementsKeepTheirType)
{
    Member m1{1}, m2{2};
    CTypedPtrArray<CPtrArray, Member*> a;
    a.Add(&m1);
    // Growing the pointer array fills each new slot with a null pointer.
    a.SetSize(3);
    EXPECT_EQ(a[1], nullptr);
    EXPECT_EQ(a.GetAt(2), nullptr);
    a[2] = &m2;
    EXPECT_EQ(a.GetAt(2)->id, 2);
    // Removing index 0 shifts the pointer to m2 from index 2 down to index 1.
    a.RemoveAt(0);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[1], &m2);

    CStringArray names;
    names.Add("a");
    names.Add(CString("ä"));
    // A single non-ASCII letter is expected to have length 1.
    EXPECT_EQ(names[1].GetLength(), 1);
}

TEST(CList, InsertWalkAndRemove)
{
    CList<int> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    // AddTail returns the new node's POSITION, kept here to insert relative to that node later.
    const POSITION two = list.AddTail(2);
    list.AddHead(1);
    const POSITION four = list.InsertAfter(two, 4);
    list.InsertBefore(four, 3);
    list.InsertAfter(nullptr, 5);  // null: at the tail
    list.InsertBefore(nullptr, 0); // null: at the head
    EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ItemsBackwards(list), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetHead(), 0);
    EXPECT_EQ(list.GetTail(), 5);

    // Both return POSITION handles, so equality means the value 3 sits at zero-based index 3.
    EXPECT_EQ(list.Find(3), list.FindIndex(3));
    EXPECT_EQ(list.Find(7), nullptr);
    EXPECT_EQ(list.FindIndex(6), nullptr);
    // A negative index yields null rather than throwing, unlike the array accessors.
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    EXPECT_EQ(list.RemoveHead(), 0);
    EXPECT_EQ(list.RemoveTail(), 5);
    // The saved position of 2 is still valid after the head and the tail were removed.
    list.SetAt(two, 20);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 20, 3, 4}));
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
}

TEST(CList, PositionStaysValidWhileOtherElementsChange)
{
    CList<int> list;
    list.AddTail(1);
    const POSITION kept = list.AddTail(2);
    const POSITION gone = list.AddTail(3);
    for (int i = 0; i < 100; ++i)
        list.AddHead(-i);
    // One hundred head insertions and the removal of another node leave kept pointing at the same
    // node.
    list.RemoveAt(gone);
    list.RemoveHead();
    list.InsertAfter(kept, 9);
    EXPECT_EQ(list.GetAt(kept), 2);
    POSITION walk = kept;
    // GetNext advances only its argument, so walk moves past kept while kept itself is unchanged.
    list.GetNext(walk);
    EXPECT_EQ(list.GetAt(walk), 9);
    list.GetNext(walk);
    // The 9 was inserted after kept and the node after it was removed, so the 9 is now the tail.
    EXPECT_EQ(walk, nullptr);
}

TEST(CList, FindFirstEqualAfterAStart)
{
    CList<CString> list;
    const POSITION first = list.AddTail("a");
    list.AddTail("b");
    const POSITION second = list.AddTail("a");
    EXPECT_EQ(list.Find("a"), first);
    // The second argument is the position to search after, so the search skips first itself and
    // finds the next "a".
    EXPECT_EQ(list.Find("a", first), second);
    EXPECT_EQ(list.Find("a", second), nullptr);
}

TEST(CList, CopiesAreIndependentAndPositionsBelongToTheirList)
{
    CList<int> a;
    a.AddTail(1);
    const POSITION posA = a.AddTail(2);
    // The copy constructor gives b nodes of its own, so posA, a node of a, is rejected by b below
    // and b's count is unchanged.
    CList<int> b(a);
    b.AddTail(3);
    b.GetHead() = 10;
    EXPECT_EQ(Items(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(Items(b), (std::vector<int>{10, 2, 3}));
    EXPECT_THROW(b.GetAt(posA), CInvalidArgException);
    EXPECT_THROW(b.RemoveAt(posA), CInvalidArgException);
    EXPECT_EQ(b.GetCount(), 3);

    CList<int> c;
    c = b;
    // AddTail with a list pointer appends copies of every element of that list.
    c.AddTail(&a);
    EXPECT_EQ(Items(c), (std::vector<int>{10, 2, 3, 1, 2}));
    CList<int> moved(std::move(c));
    EXPECT_EQ(moved.GetCount(), 5);
    EXPECT_EQ(moved.GetHead(), 10);
}

TEST(CList, EmptyOrNullAccessThrows)
{
    CList<int> list;
    EXPECT_THROW(list.GetHead(), CInvalidArgException);
    EXPECT_THROW(list.RemoveTail(), CInvalidArgException);
    POSITION none = nullptr;
    // A null position is refused rather than treated as the end of the list.
    EXPECT_THROW(list.GetNext(none), CInvalidArgException);
    EXPECT_THROW(list.GetAt(nullptr), CInvalidArgException);
    EXPECT_THROW(list.RemoveAt(nullptr), CInvalidArgException);
}

TEST(CMap, LookupSetRemoveAndOrderedWalk)
{
    // The key and the value each come with the type used to pass them in.
    CMap<CString, const CString&, int, int> map;
    // operator[] inserts a missing key with a default value and returns a reference, so the +=
    // below turns 2 into 12.
    map["b"] = 2;
    map.SetAt("ä", 3);
    map.SetAt("B", 1);
    map["b"] += 10;
    int value = 0;
    EXPECT_TRUE(map.Lookup("b", value));
    EXPECT_EQ(value, 12);
    // A failed Lookup leaves the output untouched at 12.
    EXPECT_FALSE(map.Lookup("c", value));
    EXPECT_EQ(value, 12);
    EXPECT_EQ(map.GetCount(), 3);

    std::vector<std::string> keys;
    CString key;
    // The expected order B, b, ä matches sorting by character code: upper case before lower, and
    // the non-ASCII letter last.
    for (POSITION pos = map.GetStartPosition(); pos;)
    {
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key.ToStdString());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "b", "ä"}));

    EXPECT_TRUE(map.RemoveKey("B"));
    // A key that is already gone is reported with false.
    EXPECT_FALSE(map.RemoveKey("B"));
    EXPECT_EQ(map.GetCount(), 2);
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMap, RemovingTheEntryJustReturnedDuringAWalk)
{
    CTypedPtrMap<CMapPtrToPtr, void*, Member*> map;
    Member members[4] = {{0}, {1}, {2}, {3}};
    for (Member& m : members)
        map[&m] = &m;
    int visited = 0;
    void* key = nullptr;
    Member* value = nullptr;
    // GetNextAssoc moves pos to the next entry before RemoveKey deletes the entry it returned, so
    // the walk carries on and visits all four.
    for (POSITION pos = map.GetStartPosition(); pos;)
    {
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(key, value);
        map.RemoveKey(key);
        ++visited;
    }
    EXPECT_EQ(visited, 4);
    EXPECT_TRUE(map.IsEmpty());
}
