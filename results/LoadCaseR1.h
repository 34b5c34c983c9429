#pragma once
// The first-order results of one load case and load factor (or of the
// structure without loads): one member result per member, one node result
// per node, one support result per support, the member loads of the run,
// the global load and displacement vectors, the status, the load factor and
// the stamp of the model state they belong to. Only the first-order
// calculation and the owner (stamp, status) write to it.

#include "platform/core/Exception.h"
#include "results/IQResultsR1.h"
#include "results/MemberR1.h"
#include "results/NodeR1.h"
#include "results/SupportR1.h"

#include <cstddef>
#include <vector>

class IQMemberLoad;

// One member's loads in one run, in the order the load case enumerates its
// member loads. The loads belong to the load case, not to the list.
class CMemberLoads : public CList<const IQMemberLoad*, const IQMemberLoad*>
{
public:
    explicit CMemberLoads(int blockSize = 10) : CList(blockSize) {}
};

class CLoadCaseR1 : public virtual IQLoadCaseR1
{
public:
    CLoadCaseR1() = default;
    CLoadCaseR1(const CLoadCaseR1&) = delete;
    CLoadCaseR1& operator=(const CLoadCaseR1&) = delete;
    virtual ~CLoadCaseR1();

    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    IQMemberR1* GetMemberR1(int i) const override { return m_members.GetAt(i); }
    IQNodeR1* GetNodeR1(int i) const override { return m_nodes.GetAt(i); }
    const CMemberLoads* GetMemberLoads(int i) const override { return &LoadList(i); }
    IQSupportR1* GetSupportR1(int i) const override { return m_supports.GetAt(i); }
    int GetMemberCount() const override { return m_members.GetSize(); }
    int GetNodeCount() const override { return m_nodes.GetSize(); }
    int GetSupportCount() const override { return m_supports.GetSize(); }
    const CMatrix<double>& GetDisplacementVector() const override { return m_displacementVector; }
    const CMatrix<double>& GetLoadVector() const override { return m_loadVector; }
    double GetDisplacement(int dof) const override;
    int GetStatus() const override { return m_status; }
    double GetMaxN() const override { return ExtremeValue(TK_MAX_N); }
    double GetMaxQ() const override { return ExtremeValue(TK_MAX_Q); }
    double GetMaxM() const override { return ExtremeValue(TK_MAX_M); }
    double GetMaxU() const override { return ExtremeValue(TK_MAX_U); }
    double GetMaxW() const override { return ExtremeValue(TK_MAX_W); }
    double GetMaxPhi() const override { return ExtremeValue(TK_MAX_PHI); }
    double GetMinN() const override { return ExtremeValue(TK_MIN_N); }
    double GetMinQ() const override { return ExtremeValue(TK_MIN_Q); }
    double GetMinM() const override { return ExtremeValue(TK_MIN_M); }
    double GetMinU() const override { return ExtremeValue(TK_MIN_U); }
    double GetMinW() const override { return ExtremeValue(TK_MIN_W); }
    double GetMinPhi() const override { return ExtremeValue(TK_MIN_PHI); }

    void SetLoadFactor(double factor) { m_loadFactor = factor; }
    double GetLoadFactor() const { return m_loadFactor; }
    void SetStatus(int status) { m_status = status; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

    // Deletes the member-load lists and the member, node and support results
    // and empties their arrays (and the extreme table, which named them).
    void ClearResults();
    void SetMemberCount(int n)
    {
        SetCount(m_members, n, [this](CMemberR1* m) { DeleteMember(m); });
    }
    void SetNodeCount(int n)
    {
        SetCount(m_nodes, n, [this](CNodeR1* node) { DeleteNode(node); });
    }
    void SetSupportCount(int n) { SetCount(m_supports, n); }
    // Store the object at index i; the container takes ownership.
    void SetMemberResult(int i, CMemberR1* result)
    {
        Replace(m_members, i, result, [this](CMemberR1* m) { DeleteMember(m); });
    }
    // Stores an empty member result at index i that lives, with its
    // samples, in the load case's sample store, and returns it: a load case
    // of a large structure takes a few blocks of memory, not several heap
    // objects per member.
    // Called when every member result is made: the store gives back the
    // memory it took but did not use.
    void TrimMemberResults() { m_sampleStore.Trim(); }
    CMemberR1* NewMemberResult(int i)
    {
        void* place = m_sampleStore.Take(sizeof(CMemberR1), alignof(CMemberR1));
        auto* result = ::new (place) CMemberR1(&m_sampleStore);
        SetMemberResult(i, result);
        return result;
    }
    // Stores an empty node result at index i that lives in the sample store
    // (as NewMemberResult), and returns it.
    CNodeR1* NewNodeResult(int i)
    {
        void* place = m_sampleStore.Take(sizeof(CNodeR1), alignof(CNodeR1));
        auto* result = ::new (place) CNodeR1;
        SetNodeResult(i, result);
        return result;
    }
    // Before a run makes its node and member results: their room, as a hint
    // to the sample store (members with their two end samples).
    void ExpectResults(unsigned nodes, unsigned members)
    {
        m_sampleStore.Expect(nodes * sizeof(CNodeR1) + members * (sizeof(CMemberR1) + 2 * sizeof(CSampleR1)));
    }
    void SetNodeResult(int i, CNodeR1* result)
    {
        Replace(m_nodes, i, result, [this](CNodeR1* node) { DeleteNode(node); });
    }
    void SetSupportResult(int i, CSupportR1* result) { Replace(m_supports, i, result); }
    CMemberR1* GetMemberObject(int i) const { return m_members.GetAt(i); }
    CNodeR1* GetNodeObject(int i) const { return m_nodes.GetAt(i); }
    CSupportR1* GetSupportObject(int i) const { return m_supports.GetAt(i); }
    const CMemberLoads* GetMemberLoadList(int i) const { return &LoadList(i); }

    // n empty member-load lists, then (with a load case) every member load
    // of the load case appended to the list of its member's index. The load
    // case is any type that answers GetMemberLoadCount and GetMemberLoad
    // (the load case interface), so the results do not depend on the loads.
    // Only members with loads get a list of their own; the others share one
    // empty list. A load on a member beyond the n lists is refused
    // (invalid-argument exception) before any list is filled.
    template <class LoadCase>
    void CollectMemberLoads(const LoadCase* loadCase, unsigned n);
    void CollectMemberLoads(std::nullptr_t, unsigned n) { ResetMemberLoads(n); }

    void ResetLoadVector(unsigned n) { ResetVector(m_loadVector, n); }
    void ResetDisplacementVector(unsigned n) { ResetVector(m_displacementVector, n); }
    void AddLoad(unsigned i, double d) { m_loadVector(i, 0) += d; }
    void AddDisplacement(unsigned i, double d) { m_displacementVector(i, 0) += d; }
    double GetLoad(unsigned i) const { return m_loadVector(i, 0); }
    void SetLoadPart(unsigned row, const CMatrix<double>& part) { m_loadVector.SetSubMatrix(part, row, 0); }
    void SetDisplacementPart(unsigned row, const CMatrix<double>& part)
    {
        m_displacementVector.SetSubMatrix(part, row, 0);
    }
    void ScaleLoadVector() { m_loadVector *= m_loadFactor; }
    void ScaleDisplacementVector() { m_displacementVector *= m_loadFactor; }

    // The member holding each of the twelve extremes. Only members with
    // samples take part: an inactive member (no samples, extremes 0) must
    // not hide the extremes of the others.
    void FindExtremes();
    // FindExtremes member by member, while a run makes its member results:
    // BeginExtremes, then TakeExtremes for every member with samples in
    // increasing index order with its twelve extreme values, then
    // EndExtremes, which sets the table (until then it stays as it was).
    void BeginExtremes() { m_extremesTaken = false; }
    void TakeExtremes(int i, const double values[TK_EXTREME_COUNT]);
    void EndExtremes();
    int GetExtremeMember(int k) const { return static_cast<int>(m_extremeMembers.GetAt(k)); }

private:
    template <class T>
    static void Delete(T* object)
    {
        delete object;
    }
    // A member result from the sample store is destroyed in place.
    void DeleteMember(CMemberR1* m)
    {
        if (m != nullptr && m_sampleStore.Holds(m))
            m->~CMemberR1();
        else
            delete m;
    }
    // A node result from the sample store is destroyed in place.
    void DeleteNode(CNodeR1* n)
    {
        if (n != nullptr && m_sampleStore.Holds(n))
            n->~CNodeR1();
        else
            delete n;
    }
    template <class T, class Deleter = void (*)(T*)>
    static void SetCount(CArray<T*, T*>& array, int n, Deleter deleter = &Delete<T>)
    {
        if (n < 0)
            AfxThrowInvalidArgException();
        const int old = array.GetSize();
        for (int i = n; i < old; ++i)
            deleter(array[i]);
        array.SetSize(n);
        for (int i = old; i < n; ++i)
            array[i] = nullptr;
    }
    template <class T, class Deleter = void (*)(T*)>
    static void Replace(CArray<T*, T*>& array, int i, T* object, Deleter deleter = &Delete<T>)
    {
        T*& slot = array.ElementAt(i);
        if (slot != object)
            deleter(slot);
        slot = object;
    }
    static void ResetVector(CMatrix<double>& v, unsigned n);
    const CMemberLoads& LoadList(int i) const;
    // The list of member i (below the count of lists) to fill.
    CMemberLoads& LoadListToFill(int i);
    void ResetMemberLoads(unsigned n);
    void ListLoadedMembers(std::vector<int>& members);
    double ExtremeValue(int k) const;

    double m_loadFactor = 1.0;
    int m_status = 6;
    CVTimeStamp m_stamp;
    // The member results made by NewMemberResult with their samples, and
    // the node results made by NewNodeResult; emptied
    // (its blocks kept) when the results are cleared.
    CSampleStore m_sampleStore;
    CArray<CMemberR1*, CMemberR1*> m_members;
    CArray<CNodeR1*, CNodeR1*> m_nodes;
    CArray<CSupportR1*, CSupportR1*> m_supports;
    // The member-load lists: m_loadLists[j] is the list of member
    // m_loadedMembers[j] (in increasing member order); every other member
    // below m_memberLoadCount has the empty m_noLoads.
    unsigned m_memberLoadCount = 0;
    std::vector<int> m_loadedMembers;
    std::vector<CMemberLoads> m_loadLists;
    CMemberLoads m_noLoads;
    CArray<DWORD, DWORD> m_extremeMembers;
    // Between BeginExtremes and EndExtremes: whether a member was taken, the
    // member of each extreme so far and its value.
    bool m_extremesTaken = false;
    int m_takenMembers[TK_EXTREME_COUNT] = {};
    double m_takenValues[TK_EXTREME_COUNT] = {};
    CMatrix<double> m_loadVector;
    CMatrix<double> m_displacementVector;
};

template <class LoadCase>
void CLoadCaseR1::CollectMemberLoads(const LoadCase* loadCase, unsigned n)
{
    ResetMemberLoads(n);
    if (loadCase == nullptr)
        return;
    const int count = loadCase->GetMemberLoadCount();
    std::vector<int> members;
    members.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        members.push_back(loadCase->GetMemberLoad(static_cast<unsigned>(i))->GetMember()->GetIndex());
    ListLoadedMembers(members);
    for (int i = 0; i < count; ++i)
    {
        const auto* load = loadCase->GetMemberLoad(static_cast<unsigned>(i));
        LoadListToFill(load->GetMember()->GetIndex()).AddTail(load);
    }
}
