/*
 * Presents second-order load-case results through the first-order result interfaces by wrapping
 * each second-order member, sample, node and support in an adapter that forwards every read to its
 * source. The load-case view builds all wrappers once, in its constructor, with the same indices
 * as the result. It also copies the result's time stamp and load factor, so that IsViewOf can tell
 * whether the container still holds the same analysis. Each member view maps source sample
 * pointers to their wrappers, so walking by POSITION or by index yields the wrapper of the sample
 * the source returns. Extremes, vectors and status are read from the result on every call.
 */
#include "calc/LoadCaseR2View.h"

#include "platform/core/Exception.h"
#include "results/LoadCaseR2.h"

// Builds a new 6 x 1 matrix on each call, with the displacements u, w, phi in rows 0 to 2 and the
// forces N, Q, M in rows 3 to 5.
CMatrix<double> CSampleR2View::GetStateVector() const
{
    CMatrix<double> v(6, 1);
    v(0, 0) = m_s.GetU();
    v(1, 0) = m_s.GetW();
    v(2, 0) = m_s.GetPhi();
    v(3, 0) = m_s.GetN();
    v(4, 0) = m_s.GetQ();
    v(5, 0) = m_s.GetM();
    return v;
}

// Walks the source's sample list once. Null samples get no wrapper, so later lookups of them yield
// null. If one sample pointer occurs twice, emplace keeps the first mapping.
CMemberR2View::CMemberR2View(const IQMemberR2& m) : m_m(m)
{
    for (POSITION pos = m.GetHeadPosition(); pos;)
    {
        const IQSampleR2* s = m.GetNextSample(pos);
        if (s == nullptr)
            continue;
        // Each wrapper lives on the heap, so the raw pointer stored in m_index stays valid when
        // m_samples grows.
        m_samples.push_back(std::make_unique<CSampleR2View>(*s));
        m_index.emplace(s, m_samples.back().get());
    }
}

IQSampleR1* CMemberR2View::GetSample(int i) const
{
    // The source picks the sample; the map only translates it to its wrapper.
    return ViewOf(m_m.GetSample(i));
}

// Yields null for null and for any sample not met in the constructor; no wrapper is made here.
IQSampleR1* CMemberR2View::ViewOf(const IQSampleR2* s) const
{
    if (s == nullptr)
        return nullptr;
    const auto it = m_index.find(s);
    return it == m_index.end() ? nullptr : it->second;
}

// Forwards the node displacements only.
class CLoadCaseR2View::CNodeView : public IQNodeR1
{
public:
    explicit CNodeView(const IQNodeR2& n) : m_n(n) {}
    double GetU() const override { return m_n.GetU(); }
    double GetW() const override { return m_n.GetW(); }
    double GetPhi() const override { return m_n.GetPhi(); }

private:
    const IQNodeR2& m_n;
};

// Forwards the support reactions N, Q and M only.
class CLoadCaseR2View::CSupportView : public IQSupportR1
{
public:
    explicit CSupportView(const IQSupportR2& s) : m_s(s) {}
    double GetN() const override { return m_s.GetN(); }
    double GetQ() const override { return m_s.GetQ(); }
    double GetM() const override { return m_s.GetM(); }

private:
    const IQSupportR2& m_s;
};

namespace
{
// Bounds-checked lookup that throws for i < 0 or i >= size. A slot may still hold null where the
// result had no entry.
template <class View, class Source>
View* At(const std::vector<std::unique_ptr<View>>& views, int i)
{
    if (i < 0 || i >= static_cast<int>(views.size()))
        AfxThrowInvalidArgException();
    return views[static_cast<std::size_t>(i)].get();
}
}  // namespace

// Keeps one slot per member, node and support index, with null where the result gives null, so
// that view index i always matches result index i.
CLoadCaseR2View::CLoadCaseR2View(const CLoadCaseR2& r) : m_r(r), m_factor(r.GetLoadFactor())
{
    // The stamp is copied, so a recomputation changes the result's stamp but not this one.
    m_stamp.Assign(r.GetTimeStamp());
    for (int i = 0; i < r.GetMemberCount(); ++i)
    {
        const IQMemberR2* m = r.GetMemberR2(i);
        m_members.push_back(m ? std::make_unique<CMemberR2View>(*m) : nullptr);
    }
    for (int i = 0; i < r.GetNodeCount(); ++i)
    {
        const IQNodeR2* n = r.GetNodeR2(i);
        m_nodes.push_back(n ? std::make_unique<CNodeView>(*n) : nullptr);
    }
    for (int i = 0; i < r.GetSupportCount(); ++i)
    {
        const IQSupportR2* s = r.GetSupportR2(i);
        m_supports.push_back(s ? std::make_unique<CSupportView>(*s) : nullptr);
    }
}

CLoadCaseR2View::~CLoadCaseR2View() = default;

bool CLoadCaseR2View::IsViewOf(const CLoadCaseR2& r) const
{
    // Compares object identity, the stamp and the exact load factor; a changed factor with an
    // unchanged stamp still counts as a different analysis.
    return &r == &m_r && m_stamp.IsEqual(r.GetTimeStamp()) && m_factor == r.GetLoadFactor();
}

// Returns the result's current stamp, not the copy made at construction, so after a recomputation
// it differs from m_stamp.
const CVTimeStamp& CLoadCaseR2View::GetTimeStamp() const { return m_r.GetTimeStamp(); }
IQMemberR1* CLoadCaseR2View::GetMemberR1(int i) const { return At<CMemberR2View, IQMemberR2>(m_members, i); }
IQNodeR1* CLoadCaseR2View::GetNodeR1(int i) const { return At<CNodeView, IQNodeR2>(m_nodes, i); }
const CMemberLoads* CLoadCaseR2View::GetMemberLoads(int i) const { return m_r.GetMemberLoadList(i); }
IQSupportR1* CLoadCaseR2View::GetSupportR1(int i) const { return At<CSupportView, IQSupportR2>(m_supports, i); }
// The counts are those fixed at construction, not the result's current ones.
int CLoadCaseR2View::GetMemberCount() const { return static_cast<int>(m_members.size()); }
int CLoadCaseR2View::GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
int CLoadCaseR2View::GetSupportCount() const { return static_cast<int>(m_supports.size()); }
const CMatrix<double>& CLoadCaseR2View::GetDisplacementVector() const { return m_r.GetDisplacementVector(); }
const CMatrix<double>& CLoadCaseR2View::GetLoadVector() const { return m_r.GetLoadVector(); }
// Reads row dof, column 0 of the result's current displacement vector.
double CLoadCaseR2View::GetDisplacement(int dof) const { return m_r.GetDisplacementVector()(static_cast<UINT>(dof), 0); }
int CLoadCaseR2View::GetStatus() const { return m_r.GetStatus(); }
double CLoadCaseR2View::GetMaxN() const { return m_r.GetMaxN(); }
double CLoadCaseR2View::GetMaxQ() const { return m_r.GetMaxQ(); }
double CLoadCaseR2View::GetMaxM() const { return m_r.GetMaxM(); }
double CLoadCaseR2View::GetMaxU() const { return m_r.GetMaxU(); }
double CLoadCaseR2View::GetMaxW() const { return m_r.GetMaxW(); }
double CLoadCaseR2View::GetMaxPhi() const { return m_r.GetMaxPhi(); }
double CLoadCaseR2View::GetMinN() const { return m_r.GetMinN(); }
double CLoadCaseR2View::GetMinQ() const { return m_r.GetMinQ(); }
double CLoadCaseR2View::GetMinM() const { return m_r.GetMinM(); }
double CLoadCaseR2View::GetMinU() const { return m_r.GetMinU(); }
double CLoadCaseR2View::GetMinW() const { return m_r.GetMinW(); }
double CLoadCaseR2View::GetMinPhi() const { return m_r.GetMinPhi(); }
