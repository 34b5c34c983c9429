/*
 * Holds every result as an owned raw pointer in a CArray; a result is deleted when it is replaced,
 * cut off by a smaller count, cleared, or when the container is destroyed. Member loads get one
 * owned list per member of the structure, even for members with no loads. The load and
 * displacement vectors are n x 1 columns: they are zeroed, filled by adding or by blocks, then
 * multiplied by the load factor. The Max and Min getters read the table that FindExtremes fills,
 * so FindExtremes must run after the member results are stored.
 */
#pragma once
// What the iterative and the linearised second-order results of a load case
// share: the member, node and support results, the member loads of the run,
// the global load and displacement vectors, the extreme table, the status,
// the load factor and the stamp. `Interface` is IQLoadCaseR2 or
// IQLoadCaseR2lin; both read the same members through it.

#include "numerics/Compare.h"
#include "platform/core/Exception.h"
#include "results/LoadCaseR1.h"
#include "results/MemberR2.h"

template <class Interface>
class CLoadCaseR2Results : public virtual Interface
{
public:
    CLoadCaseR2Results() = default;
    CLoadCaseR2Results(const CLoadCaseR2Results&) = delete;
    CLoadCaseR2Results& operator=(const CLoadCaseR2Results&) = delete;
    // Because the destructor calls ClearResults, every result and member-load list still held is
    // deleted with the container.
    virtual ~CLoadCaseR2Results() { ClearResults(); }

    // Returns null for a slot that SetCount added but no result has filled yet.
    IQMemberR2* GetMemberR2(int i) const override { return m_members.GetAt(i); }
    IQNodeR2* GetNodeR2(int i) const override { return m_nodes.GetAt(i); }
    IQSupportR2* GetSupportR2(int i) const override { return m_supports.GetAt(i); }
    int GetStatus() const override { return m_status; }
    // Reads the member that FindExtremes named for this extreme.
    double GetMaxEpsilon() const override { return ExtremeValue(TK_MAX_EPSILON); }
    double GetMaxN() const override { return ExtremeValue(TK_MAX_N); }
    double GetMaxT() const override { return ExtremeValue(TK_MAX_T); }
    double GetMaxQ() const override { return ExtremeValue(TK_MAX_Q); }
    double GetMaxM() const override { return ExtremeValue(TK_MAX_M); }
    double GetMaxU() const override { return ExtremeValue(TK_MAX_U); }
    double GetMaxW() const override { return ExtremeValue(TK_MAX_W); }
    double GetMaxPhi() const override { return ExtremeValue(TK_MAX_PHI); }
    double GetMinN() const override { return ExtremeValue(TK_MIN_N); }
    double GetMinT() const override { return ExtremeValue(TK_MIN_T); }
    double GetMinQ() const override { return ExtremeValue(TK_MIN_Q); }
    double GetMinM() const override { return ExtremeValue(TK_MIN_M); }
    double GetMinU() const override { return ExtremeValue(TK_MIN_U); }
    double GetMinW() const override { return ExtremeValue(TK_MIN_W); }
    double GetMinPhi() const override { return ExtremeValue(TK_MIN_PHI); }

    void SetLoadFactor(double factor) { m_loadFactor = factor; }
    double GetLoadFactor() const { return m_loadFactor; }
    void SetStatus(int status) { m_status = status; }
    void SetTimeStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    const CVTimeStamp& GetTimeStamp() const { return m_stamp; }
    int GetMemberCount() const { return m_members.GetSize(); }
    int GetNodeCount() const { return m_nodes.GetSize(); }
    int GetSupportCount() const { return m_supports.GetSize(); }

    // Deletes the member-load lists and the member, node and support results
    // and empties their arrays and the extreme table that named them.
    void ClearResults()
    {
        // The lists are owned, so each one is deleted before the array forgets its pointer.
        for (CMemberLoads* list : m_memberLoads)
            delete list;
        m_memberLoads.RemoveAll();
        DeleteAll(m_members);
        DeleteAll(m_nodes);
        DeleteAll(m_supports);
        // The table holds indices of the members just deleted, so it is emptied. ExtremeValue then
        // returns 0 because no members are left.
        m_extremeMembers.RemoveAll();
    }
    // Shrinking deletes the results past n; growing leaves the new slots null. For example, going
    // from 5 to 3 deletes results 3 and 4, and going from 3 to 5 leaves slots 3 and 4 null.
    void SetMemberCount(int n) { SetCount(m_members, n); }
    void SetNodeCount(int n) { SetCount(m_nodes, n); }
    void SetSupportCount(int n) { SetCount(m_supports, n); }
    // The container takes ownership. The old object is deleted only if it is a different pointer,
    // so storing the same result twice keeps it alive.
    void SetMemberResult(int i, CMemberR2* r) { Replace(m_members, i, r); }
    void SetNodeResult(int i, CNodeR2* r) { Replace(m_nodes, i, r); }
    void SetSupportResult(int i, CSupportR2* r) { Replace(m_supports, i, r); }
    CMemberR2* GetMemberObject(int i) const { return m_members.GetAt(i); }
    CNodeR2* GetNodeObject(int i) const { return m_nodes.GetAt(i); }
    CSupportR2* GetSupportObject(int i) const { return m_supports.GetAt(i); }
    // The list belongs to the container and lives only until the next CollectMemberLoads or
    // ClearResults.
    CMemberLoads* GetMemberLoadList(int i) const { return m_memberLoads.GetAt(i); }

    // One empty list per member of the load case's structure, then every
    // member load of the load case appended to the list of its member.
    template <class LoadCase>
    void CollectMemberLoads(const LoadCase& loadCase)
    {
        // The lists of an earlier collection are deleted first, so collecting again does not leak
        // them.
        for (CMemberLoads* list : m_memberLoads)
            delete list;
        m_memberLoads.RemoveAll();
        // The list count comes from the load case's structure, not from the member results already
        // stored.
        const int n = static_cast<int>(loadCase.GetSystem()->GetMemberCount());
        m_memberLoads.SetSize(n);
        for (int i = 0; i < n; ++i)
            m_memberLoads[i] = new CMemberLoads(10);
        const int count = loadCase.GetMemberLoadCount();
        for (int i = 0; i < count; ++i)
        {
            const auto* load = loadCase.GetMemberLoad(static_cast<unsigned>(i));
            // The member's index picks the list, so loads on one member keep the order in which
            // the load case lists them.
            m_memberLoads.GetAt(load->GetMember()->GetIndex())->AddTail(load);
        }
    }

    // Resizes to n x 1 and zero-fills, so a vector of the same size also starts again from zero.
    void ResetLoadVector(unsigned n) { Reset(m_loadVector, n); }
    void ResetDisplacementVector(unsigned n) { Reset(m_displacementVector, n); }
    void ClearLoadVector() { m_loadVector.Fill(0.0); }
    void ClearDisplacementVector() { m_displacementVector.Fill(0.0); }
    // Replaces the whole vector, including its size.
    void SetLoadVector(const CMatrix<double>& v) { m_loadVector = v; }
    void SetDisplacementVector(const CMatrix<double>& v) { m_displacementVector = v; }
    void AddLoad(unsigned i, double d) { m_loadVector(i, 0) += d; }
    void AddDisplacement(unsigned i, double d) { m_displacementVector(i, 0) += d; }
    double GetLoad(unsigned i) const { return m_loadVector(i, 0); }
    double GetDisplacement(unsigned i) const { return m_displacementVector(i, 0); }
    // Writes the rows of part into column 0, starting at row.
    void SetLoadPart(unsigned row, const CMatrix<double>& part) { m_loadVector.SetSubMatrix(part, row, 0); }
    void SetDisplacementPart(unsigned row, const CMatrix<double>& part)
    {
        m_displacementVector.SetSubMatrix(part, row, 0);
    }
    // Multiplies the whole vector by the current factor each time it is called, so calling it
    // twice applies the factor twice.
    void ScaleLoadVector() { m_loadVector *= m_loadFactor; }
    void ScaleDisplacementVector() { m_displacementVector *= m_loadFactor; }
    const CMatrix<double>& GetLoadVectorRef() const { return m_loadVector; }
    const CMatrix<double>& GetDisplacementVectorRef() const { return m_displacementVector; }

    // The member holding each of the fifteen extremes. As in the first
    // order, only members with samples hold the extremes of values; max
    // epsilon is taken over every member that has a result.
    void FindExtremes()
    {
        // The table is sized again on every call, one entry per extreme index.
        m_extremeMembers.SetSize(TK_EXTREME_COUNT_R2);
        for (int k = 0; k < TK_EXTREME_COUNT_R2; ++k)
        {
            // A value of -1 means no member has qualified yet; the first member that qualifies is
            // taken without any comparison.
            int held = -1;
            for (int i = 0; i < m_members.GetSize(); ++i)
            {
                const CMemberR2* m = m_members[i];
                // Null slots never qualify. Members without samples are skipped for every extreme
                // except max epsilon.
                if (m == nullptr || (k != TK_MAX_EPSILON && m->GetSampleCount() == 0))
                    continue;
                if (held < 0)
                {
                    held = i;
                    continue;
                }
                const double value = MemberExtreme(*m, k);
                const double current = MemberExtreme(*m_members[held], k);
                // A later member replaces the held one only if it is strictly greater (or strictly
                // less) by DblGreater or DblLess, so on a tie the lower index stays.
                if (IsMaximum(k) ? DblGreater(value, current) : DblLess(value, current))
                    held = i;
            }
            // When no member qualifies, member 0 is named. ExtremeValue then returns 0, because
            // member 0 is either null or, for a value extreme, has no samples.
            m_extremeMembers[k] = static_cast<DWORD>(held < 0 ? 0 : held);
        }
    }
    int GetExtremeMember(int k) const { return static_cast<int>(m_extremeMembers.GetAt(k)); }

protected:
    // Treats k below 3 and k from 6 to 8 as maxima, plus TK_MAX_T and TK_MAX_EPSILON. Every other
    // k keeps its smallest value.
    static bool IsMaximum(int k) { return k < 3 || (k >= 6 && k < 9) || k == TK_MAX_T || k == TK_MAX_EPSILON; }
    // Max epsilon reads the member's single GetEpsilon value. Any k without a case throws an
    // invalid-argument exception.
    static double MemberExtreme(const IQMemberR2& m, int k)
    {
        switch (k)
        {
        case TK_MAX_N: return m.GetMaxN();
        case TK_MAX_Q: return m.GetMaxQ();
        case TK_MAX_M: return m.GetMaxM();
        case TK_MIN_N: return m.GetMinN();
        case TK_MIN_Q: return m.GetMinQ();
        case TK_MIN_M: return m.GetMinM();
        case TK_MAX_U: return m.GetMaxU();
        case TK_MAX_W: return m.GetMaxW();
        case TK_MAX_PHI: return m.GetMaxPhi();
        case TK_MIN_U: return m.GetMinU();
        case TK_MIN_W: return m.GetMinW();
        case TK_MIN_PHI: return m.GetMinPhi();
        case TK_MAX_T: return m.GetMaxT();
        case TK_MIN_T: return m.GetMinT();
        case TK_MAX_EPSILON: return m.GetEpsilon();
        default: AfxThrowInvalidArgException();
        }
    }
    double ExtremeValue(int k) const
    {
        // With no members the table is not read, so this also covers the state right after
        // ClearResults.
        if (m_members.GetSize() == 0)
            return 0.0;
        // The table must already hold entry k, which means FindExtremes ran after the member
        // results were stored.
        const CMemberR2* m = m_members.GetAt(static_cast<int>(m_extremeMembers.GetAt(k)));
        // A member deleted by a later SetMemberResult(i, nullptr) gives 0.
        if (m == nullptr)
            return 0.0;
        // A member without samples holds no value extreme (it is named only
        // when no member has samples).
        if (k != TK_MAX_EPSILON && m->GetSampleCount() == 0)
            return 0.0;
        return MemberExtreme(*m, k);
    }

    CMatrix<double> m_loadVector;
    CMatrix<double> m_displacementVector;

private:
    template <class T>
    static void DeleteAll(CArray<T*, T*>& array)
    {
        for (T* object : array)
            delete object;
        // The objects are deleted before the pointers are removed, so no result outlives its slot.
        array.RemoveAll();
    }
    template <class T>
    static void SetCount(CArray<T*, T*>& array, int n)
    {
        // A negative count throws before any result is deleted.
        if (n < 0)
            AfxThrowInvalidArgException();
        const int old = array.GetSize();
        for (int i = n; i < old; ++i)
            delete array[i];
        array.SetSize(n);
        for (int i = old; i < n; ++i)
            array[i] = nullptr;
    }
    template <class T>
    static void Replace(CArray<T*, T*>& array, int i, T* object)
    {
        T*& slot = array.ElementAt(i);
        if (slot != object)
            delete slot;
        slot = object;
    }
    static void Reset(CMatrix<double>& v, unsigned n)
    {
        v.Resize(n, 1);
        v.Fill(0.0);
    }

    // For each extreme index, the index of the member that holds it. Only FindExtremes fills it,
    // and ClearResults empties it.
    CArray<DWORD, DWORD> m_extremeMembers;
    double m_loadFactor = 1.0;
    int m_status = 7;
    CVTimeStamp m_stamp;
    CArray<CMemberR2*, CMemberR2*> m_members;
    CArray<CNodeR2*, CNodeR2*> m_nodes;
    CArray<CSupportR2*, CSupportR2*> m_supports;
    // After CollectMemberLoads, one owned list per member of the structure, indexed by member.
    CArray<CMemberLoads*, CMemberLoads*> m_memberLoads;
};
