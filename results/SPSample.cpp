#include "results/SPSample.h"

#include "numerics/Compare.h"
#include "platform/core/Exception.h"

#include <cmath>

namespace
{
// Absolute tolerance of the sample extremes: a combination that falls short
// of the current extreme by less than this still takes it over.
constexpr double kSampleTolerance = 1.1920928955078125e-7;

const IQSPEntryResolver* g_resolver = nullptr;

void CheckExtreme(int k)
{
    if (k < 0 || k >= 12)
        AfxThrowInvalidArgException();
}

bool IsMaximum(int g)
{
    return g < 3 || (g >= 6 && g < 9);
}

UINT Governing(int g)
{
    return static_cast<UINT>(3 * g + g % 3);
}

template <class Array>
void FillFactors(Array& factors, double factor)
{
    for (double& f : factors)
        f = factor;
}

// values += v in place (the envelope feeds every sample once per load case
// or entry); a v of other dimensions raises INVALID_SIZE as the matrix sum
// does.
void AddInPlace(CMatrix<double>& values, const CMatrix<double>& v)
{
    if (v.GetRows() != values.GetRows() || v.GetCols() != values.GetCols())
        throw CMatExc(CMatExc::INVALID_SIZE);
    const UINT rows = values.GetRows();
    for (UINT i = 0; i < rows; ++i)
        values(i, 0) += v(i, 0);
}

bool AnyNonZero(const CMatrix<double>& v, int g)
{
    const UINT base = static_cast<UINT>(3 * g);
    const double zero = 0.0;
    return DblNotEqual(v(base, 0), zero) || DblNotEqual(v(base + 1, 0), zero) ||
           DblNotEqual(v(base + 2, 0), zero);
}
} // namespace

void SetSPEntryResolver(const IQSPEntryResolver* resolver)
{
    g_resolver = resolver;
}

const IQSPEntryResolver* GetSPEntryResolver()
{
    return g_resolver;
}

template <class Interface>
CSPSampleT<Interface>::CSPSampleT() : m_values(36, 1)
{
    m_values.Fill(0.0);
    m_histories.SetSize(12);
    for (int k = 0; k < 12; ++k)
        m_histories[k] = new CSPHist;
}

template <class Interface>
CSPSampleT<Interface>::~CSPSampleT()
{
    for (CSPHist* h : m_histories)
        delete h;
    m_histories.RemoveAll();
}

template <class Interface>
void CSPSampleT<Interface>::AppendHistoryEntry(int k, int kind, const GRNR_ENTRYNR& entry)
{
    CSPHist* h = m_histories.GetAt(k);
    if (kind == 1)
        h->AddLCGEntry(entry);
    else if (kind == 2)
        h->AddSPGEntry(entry);
    else
        AfxThrowInvalidArgException();
}

template <class Interface>
void CSPSampleT<Interface>::SetHistoryCouple(int k, const SPCOUPLE& couple)
{
    CSPHist* h = m_histories.GetAt(k);
    h->Clear();
    h->AddCouple(couple);
}

template <class Interface>
void CSPSampleT<Interface>::SetHistoryEntry(int k, int kind, const GRNR_ENTRYNR& entry)
{
    if (kind != 1 && kind != 2)
        AfxThrowInvalidArgException();
    m_histories.GetAt(k)->Clear();
    AppendHistoryEntry(k, kind, entry);
}

template <class Interface>
void CSPSampleT<Interface>::RecordCouples(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                                          const double (&factors)[12])
{
    for (int k = 0; k < 12; ++k)
        if (AnyNonZero(v, k))
            AppendHistoryCouple(k, SPCOUPLE{group, loadCase, factors[k]});
}

template <class Interface>
void CSPSampleT<Interface>::AddValues(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                                      const double (&factors)[12])
{
    AddInPlace(m_values, v);
    RecordCouples(v, group, loadCase, factors);
}

template <class Interface>
void CSPSampleT<Interface>::AddValues(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                                      double factor)
{
    double factors[12];
    FillFactors(factors, factor);
    AddValues(v, group, loadCase, factors);
}

template <class Interface>
template <class Record>
void CSPSampleT<Interface>::ReplaceBeaten(const CMatrix<double>& v, Record record)
{
    for (int i = 0; i < 3; ++i)
    {
        const int groups[4] = {i, i + 3, i + 6, i + 9};
        for (int g : groups)
        {
            const UINT t = static_cast<UINT>(3 * g + g % 3);
            const bool maximum = g < 3 || (g >= 6 && g < 9);
            const bool beaten = maximum ? v(t, 0) > m_values(t, 0) - kSampleTolerance
                                        : v(t, 0) < m_values(t, 0) + kSampleTolerance;
            if (!beaten)
                continue;
            for (UINT c = 0; c < 3; ++c)
                m_values(3 * g + c, 0) = v(3 * g + c, 0);
            record(g);
        }
    }
}

template <class Interface>
void CSPSampleT<Interface>::UpdateExtremes(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                                           const double (&factors)[12])
{
    if (v.GetRows() != 36 || v.GetCols() != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    ReplaceBeaten(v, [&](int g) { SetHistoryCouple(g, SPCOUPLE{group, loadCase, factors[g]}); });
}

template <class Interface>
void CSPSampleT<Interface>::UpdateExtremes(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                                           double factor)
{
    double factors[12];
    FillFactors(factors, factor);
    UpdateExtremes(v, group, loadCase, factors);
}

template <class Interface>
void CSPSampleT<Interface>::AddEntryValues(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry,
                                           const double (&factors)[12])
{
    if (kind != 1 && kind != 2)
        AfxThrowInvalidArgException();
    AddInPlace(m_values, v);
    for (int k = 0; k < 12; ++k)
        AppendHistoryEntry(k, kind, GRNR_ENTRYNR{group, entry, factors[k]});
}

template <class Interface>
void CSPSampleT<Interface>::AddEntryValues(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry,
                                           double factor)
{
    double factors[12];
    FillFactors(factors, factor);
    AddEntryValues(v, kind, group, entry, factors);
}

template <class Interface>
void CSPSampleT<Interface>::UpdateExtremesEntry(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry,
                                                const double (&factors)[12])
{
    if (kind != 1 && kind != 2)
        AfxThrowInvalidArgException();
    if (v.GetRows() != 36 || v.GetCols() != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    ReplaceBeaten(v, [&](int g) { SetHistoryEntry(g, kind, GRNR_ENTRYNR{group, entry, factors[g]}); });
}

template <class Interface>
void CSPSampleT<Interface>::UpdateExtremesEntry(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry,
                                                double factor)
{
    double factors[12];
    FillFactors(factors, factor);
    UpdateExtremesEntry(v, kind, group, entry, factors);
}

template <class Interface>
void CSPSampleT<Interface>::CombineSRSSValues(const CMatrix<double>& v, const CLCGroupRef& group,
                                              int loadCase, const double (&factors)[12])
{
    if (v.GetRows() != 36 || v.GetCols() != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    // Magnitudes, except the governing value of a minimum group, which takes
    // the negative root: the envelope spans -r … +r.
    for (UINT i = 0; i < 36; ++i)
    {
        const double a = m_values(i, 0);
        const double b = v(i, 0);
        const double r = std::sqrt(a * a + b * b);
        const int g = static_cast<int>(i / 3);
        m_values(i, 0) = !IsMaximum(g) && i == Governing(g) ? -r : r;
    }
    RecordCouples(v, group, loadCase, factors);
}

template <class Interface>
bool CSPSampleT<Interface>::Compare(const Interface* other, int t, bool greater) const
{
    const CMatrix<double>& b = *other->GetValueVector();
    const CMatrix<double>& a = m_values;
    const UINT i = static_cast<UINT>(t);
    if (greater ? DblGreater(a(i, 0), b(i, 0)) : DblLess(a(i, 0), b(i, 0)))
        return true;
    if (!DblEqual(a(i, 0), b(i, 0)))
        return false;
    switch (t)
    {
    case 8:
        return DblLess(a(6, 0), b(6, 0));
    case 17:
        return DblLess(a(15, 0), b(15, 0));
    case 0:
        return DblGreater(std::fabs(a(2, 0)), std::fabs(b(2, 0)));
    case 9:
        return DblGreater(std::fabs(a(11, 0)), std::fabs(b(11, 0)));
    default:
        return false;
    }
}

template <class Interface>
bool CSPSampleT<Interface>::IsGreaterAt(const Interface* other, int t) const
{
    return Compare(other, t, true);
}

template <class Interface>
bool CSPSampleT<Interface>::IsLessAt(const Interface* other, int t) const
{
    return Compare(other, t, false);
}

template <class Interface>
template <class Resolve>
void CSPSampleT<Interface>::CollectCoupled(int member, int sample, int k, CList<SPCOUPLE>* out,
                                           Resolve resolve) const
{
    out->RemoveAll();
    CheckExtreme(k);
    const CSPHist* h = m_histories.GetAt(k);
    auto descend = [&](const CList<GRNR_ENTRYNR>& entries, int kind) {
        for (POSITION pos = entries.GetHeadPosition(); pos;)
        {
            const GRNR_ENTRYNR& e = entries.GetNext(pos);
            const Interface* inner = resolve(e.group, kind, e.entry);
            if (inner == nullptr)
                continue;
            CList<SPCOUPLE> part(10);
            inner->GetCoupledLoadCases(member, sample, k, &part);
            for (POSITION p = part.GetHeadPosition(); p;)
            {
                SPCOUPLE c = part.GetNext(p);
                c.factor *= e.factor;
                out->AddTail(c);
            }
        }
    };
    descend(h->GetLCGEntries(), 1);
    descend(h->GetSPGEntries(), 2);
    for (POSITION pos = h->GetCouples().GetHeadPosition(); pos;)
        out->AddTail(h->GetCouples().GetNext(pos));
}

template class CSPSampleT<IQSPSampleR1>;
template class CSPSampleT<IQSPSampleR2>;

void CSPSampleR1::GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const
{
    CollectCoupled(member, sample, k, out, [&](IQSPGroup* g, int kind, int entry) -> const IQSPSampleR1* {
        return g_resolver ? g_resolver->GetEntrySampleR1(g, kind, entry, member, sample) : nullptr;
    });
}

void CSPSampleR1::CombineSRSS(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase, double factor)
{
    double factors[12];
    FillFactors(factors, factor);
    CombineSRSSValues(v, group, loadCase, factors);
}

void CSPSampleR2::GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const
{
    CollectCoupled(member, sample, k, out, [&](IQSPGroup* g, int kind, int entry) -> const IQSPSampleR2* {
        return g_resolver ? g_resolver->GetEntrySampleR2(g, kind, entry, member, sample) : nullptr;
    });
}
