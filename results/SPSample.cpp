/*
 * Implements the envelope sample: a 36-row value vector plus twelve extreme histories kept as
 * packed records. AddValues and AddEntryValues add into the values and append one record, while
 * UpdateExtremes and UpdateExtremesEntry let ReplaceBeaten copy each beaten group and then Replace
 * rewrites those histories. Records name groups by slot in m_lcGroups or m_spGroups, which only
 * grow, so slots stay valid. Readers rebuild lists on demand: View fills one CSPHist per extreme,
 * and CollectCoupled expands entries into couples through the file-wide resolver, which must be
 * installed before it is read.
 */
#include "results/SPSample.h"

#include "numerics/Compare.h"
#include "platform/core/Exception.h"

#include <bit>
#include <cmath>

namespace
{
// Absolute tolerance of the sample extremes: a combination that falls short
// of the current extreme by less than this still takes it over.
constexpr double kSampleTolerance = 1.1920928955078125e-7;

// One resolver for the whole program; GetCoupledLoadCases reads it on each call, so replacing it
// changes later results only.
const IQSPEntryResolver* g_resolver = nullptr;

// Extremes are numbered 0 … 11; anything else raises the invalid-argument exception before any
// state changes.
void CheckExtreme(int k)
{
    if (k < 0 || k >= 12)
        AfxThrowInvalidArgException();
}

// Groups 0-2 and 6-8 are maxima, 3-5 and 9-11 minima; the same split is written out in
// ReplaceBeaten and CSPMemberT::UpdateGoverning.
bool IsMaximum(int g)
{
    return g < 3 || (g >= 6 && g < 9);
}

// Group g occupies rows 3g … 3g+2 and is governed by the row at offset g % 3: g = 2 gives 8, g = 4
// gives 13.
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
    // Only column 0 is added, so the size check is what keeps v from being indexed past its rows.
    if (v.GetRows() != values.GetRows() || v.GetCols() != values.GetCols())
        throw CMatExc(CMatExc::INVALID_SIZE);
    const UINT rows = values.GetRows();
    for (UINT i = 0; i < rows; ++i)
        values(i, 0) += v(i, 0);
}

// Bitwise equality, so 0.0 and -0.0 differ and a NaN matches an identical NaN; records therefore
// store factors exactly as given.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Whether the three rows of group g are nonzero, as DblNotEqual judges it.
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
    // No check is made; passing null removes the resolver.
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
}

template <class Interface>
CSPSampleT<Interface>::~CSPSampleT() = default;

template <class Interface>
std::uint32_t CSPSampleT<Interface>::LCGroupSlot(const CLCGroupRef& group)
{
    // Linear search, so each distinct group gets one slot, and appending never moves an existing
    // slot.
    for (std::size_t i = 0; i < m_lcGroups.size(); ++i)
        if (m_lcGroups[i] == group)
            return static_cast<std::uint32_t>(i);
    m_lcGroups.push_back(group);
    return static_cast<std::uint32_t>(m_lcGroups.size() - 1);
}

template <class Interface>
std::uint32_t CSPSampleT<Interface>::SPGroupSlot(IQSPGroup* group)
{
    for (std::size_t i = 0; i < m_spGroups.size(); ++i)
        if (m_spGroups[i] == group)
            return static_cast<std::uint32_t>(i);
    m_spGroups.push_back(group);
    return static_cast<std::uint32_t>(m_spGroups.size() - 1);
}

// One record for every extreme of `mask`: the factors of those extremes are
// kept as one value and sign bits where they allow it (the factor of a load
// case and its negation), as all twelve otherwise.
template <class Interface>
void CSPSampleT<Interface>::Append(std::uint8_t kind, std::uint32_t ref, std::int32_t index, std::uint16_t mask,
                                   const double (&factors)[12])
{
    // An empty mask makes no record.
    if (mask == 0)
        return;
    // The lowest set bit supplies the candidate shared factor.
    int first = 0;
    while (!(mask & (1u << first)))
        ++first;
    double factor = factors[first];
    std::uint16_t negated = 0;
    // Slots above 31 do not fit the word's five slot bits, so such a record is general from the
    // start.
    bool general = ref > HistRecord::kWordSlots;
    for (int k = first + 1; k < 12 && !general; ++k)
    {
        // Extremes outside the mask, or with the same factor, fit the compact form; e.g. factors
        // 1.5 everywhere but -1.5 at k = 3 give factor 1.5 and negated bit 3.
        if (!(mask & (1u << k)) || SameBits(factors[k], factor))
            continue;
        if (SameBits(factors[k], -factor))
            negated = static_cast<std::uint16_t>(negated | (1u << k));
        else
            general = true;
    }
    // A general record reuses `factor` as the offset into m_factors, where thirteen doubles
    // follow: the twelve factors, then the slot.
    if (general)
    {
        negated = 0;
        factor = static_cast<double>(m_factors.size());
        m_factors.insert(m_factors.end(), factors, factors + 12);
        m_factors.push_back(static_cast<double>(ref));
    }
    m_records.push_back(HistRecord::Make(factor, index, mask, negated, kind, general, ref));
}

// The histories of `mask` are emptied and then hold the one record.
template <class Interface>
void CSPSampleT<Interface>::Replace(std::uint16_t mask, std::uint8_t kind, std::uint32_t ref, std::int32_t index,
                                    const double (&factors)[12])
{
    if (mask == 0)
        return;
    // Compacts m_records in place, preserving order; a record loses the bits of `mask` and their
    // negated bits, e.g. mask 0b0110 against 0b0010 leaves 0b0100, and it is dropped when nothing
    // is left.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_records.size(); ++i)
    {
        HistRecord r = m_records[i];
        const auto left = static_cast<std::uint16_t>(r.Mask() & ~mask);
        if (left == 0)
            continue;
        r.SetMask(left, static_cast<std::uint16_t>(r.Negated() & left));
        m_records[kept++] = r;
    }
    m_records.resize(kept);
    // The new record goes last, so history k holds only it for every k in mask.
    Append(kind, ref, index, mask, factors);
}

template <class Interface>
double CSPSampleT<Interface>::FactorOf(const HistRecord& r, int k) const
{
    // For a general record, `factor` holds the offset of its twelve factors.
    if (r.General())
        return m_factors[static_cast<std::size_t>(r.factor) + static_cast<std::size_t>(k)];
    return (r.Negated() & (1u << k)) ? -r.factor : r.factor;
}

template <class Interface>
std::uint32_t CSPSampleT<Interface>::SlotOf(const HistRecord& r) const
{
    if (r.General())
        return static_cast<std::uint32_t>(m_factors[static_cast<std::size_t>(r.factor) + 12]);
    return r.WordSlot();
}

template <class Interface>
CSPHist& CSPSampleT<Interface>::View(int k) const
{
    CheckExtreme(k);
    // The twelve views are allocated once and reused, so pointers returned earlier see each
    // rebuild.
    if (!m_views)
        m_views = std::make_unique<CSPHist[]>(12);
    CSPHist& h = m_views[k];
    // Every call clears and refills view k from the records, in recording order.
    h.Clear();
    for (const HistRecord& r : m_records)
    {
        if (!(r.Mask() & (1u << k)))
            continue;
        const double f = FactorOf(r, k);
        // The kind selects the slot table: couples index m_lcGroups, entries of either kind index
        // m_spGroups.
        if (r.Kind() == kCouple)
            h.AddCouple(SPCOUPLE{m_lcGroups[SlotOf(r)], r.index, f});
        else if (r.Kind() == kLCGEntry)
            h.AddLCGEntry(GRNR_ENTRYNR{m_spGroups[SlotOf(r)], r.index, f});
        else
            h.AddSPGEntry(GRNR_ENTRYNR{m_spGroups[SlotOf(r)], r.index, f});
    }
    return h;
}

template <class Interface>
void CSPSampleT<Interface>::AppendHistoryCouple(int k, const SPCOUPLE& couple)
{
    CheckExtreme(k);
    double factors[12];
    FillFactors(factors, couple.factor);
    // A single-bit mask, so every call adds one record even for a load case already in the
    // history.
    Append(kCouple, LCGroupSlot(couple.group), couple.loadCase, static_cast<std::uint16_t>(1u << k), factors);
}

template <class Interface>
void CSPSampleT<Interface>::AppendHistoryEntry(int k, int kind, const GRNR_ENTRYNR& entry)
{
    CheckExtreme(k);
    if (kind != 1 && kind != 2)
        AfxThrowInvalidArgException();
    double factors[12];
    FillFactors(factors, entry.factor);
    Append(kind == 1 ? kLCGEntry : kSPGEntry, SPGroupSlot(entry.group), entry.entry,
           static_cast<std::uint16_t>(1u << k), factors);
}

template <class Interface>
void CSPSampleT<Interface>::SetHistoryCouple(int k, const SPCOUPLE& couple)
{
    CheckExtreme(k);
    double factors[12];
    FillFactors(factors, couple.factor);
    // Replace drops history k and leaves the other histories untouched.
    Replace(static_cast<std::uint16_t>(1u << k), kCouple, LCGroupSlot(couple.group), couple.loadCase, factors);
}

template <class Interface>
void CSPSampleT<Interface>::SetHistoryEntry(int k, int kind, const GRNR_ENTRYNR& entry)
{
    CheckExtreme(k);
    if (kind != 1 && kind != 2)
        AfxThrowInvalidArgException();
    double factors[12];
    FillFactors(factors, entry.factor);
    Replace(static_cast<std::uint16_t>(1u << k), kind == 1 ? kLCGEntry : kSPGEntry, SPGroupSlot(entry.group),
            entry.entry, factors);
}

template <class Interface>
void CSPSampleT<Interface>::RecordCouples(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                                          const double (&factors)[12])
{
    // Bit k is set only where group k receives a nonzero value, so load cases that leave a group
    // at 0 stay out of its history.
    std::uint16_t mask = 0;
    for (int k = 0; k < 12; ++k)
        if (AnyNonZero(v, k))
            mask = static_cast<std::uint16_t>(mask | (1u << k));
    if (mask != 0)
        Append(kCouple, LCGroupSlot(group), loadCase, mask, factors);
}

template <class Interface>
void CSPSampleT<Interface>::AddValues(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                                      const double (&factors)[12])
{
    // AddInPlace throws before anything is recorded, so a wrongly sized v changes neither values
    // nor history.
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
    // Groups are visited as 0, 3, 6, 9, 1, 4, … ; each group writes only its own three rows, so
    // the order does not change the result.
    for (int i = 0; i < 3; ++i)
    {
        const int groups[4] = {i, i + 3, i + 6, i + 9};
        for (int g : groups)
        {
            const UINT t = static_cast<UINT>(3 * g + g % 3);
            const bool maximum = g < 3 || (g >= 6 && g < 9);
            // Ties and near-ties take over: with a current maximum of 10, an incoming 10 - 1e-8
            // beats it, so the later combination wins.
            const bool beaten = maximum ? v(t, 0) > m_values(t, 0) - kSampleTolerance
                                        : v(t, 0) < m_values(t, 0) + kSampleTolerance;
            if (!beaten)
                continue;
            // The companions of the governing row are copied with it, keeping the group's three
            // values from one combination.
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
    // The check comes first because ReplaceBeaten reads rows up to 35 of v.
    if (v.GetRows() != 36 || v.GetCols() != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    std::uint16_t beaten = 0;
    ReplaceBeaten(v, [&](int g) { beaten = static_cast<std::uint16_t>(beaten | (1u << g)); });
    // Only the beaten extremes get their history replaced; the others keep theirs.
    if (beaten != 0)
        Replace(beaten, kCouple, LCGroupSlot(group), loadCase, factors);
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
    // The kind is checked before the values are touched.
    if (kind != 1 && kind != 2)
        AfxThrowInvalidArgException();
    AddInPlace(m_values, v);
    // All twelve bits, so the entry joins every history whether or not its values are zero.
    Append(kind == 1 ? kLCGEntry : kSPGEntry, SPGroupSlot(group), entry, 0x0FFF, factors);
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
    // Both checks run before any value or history changes.
    if (kind != 1 && kind != 2)
        AfxThrowInvalidArgException();
    if (v.GetRows() != 36 || v.GetCols() != 1)
        throw CMatExc(CMatExc::INVALID_SIZE);
    std::uint16_t beaten = 0;
    ReplaceBeaten(v, [&](int g) { beaten = static_cast<std::uint16_t>(beaten | (1u << g)); });
    if (beaten != 0)
        Replace(beaten, kind == 1 ? kLCGEntry : kSPGEntry, SPGroupSlot(group), entry, factors);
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
        // Every row becomes a root-sum-square; e.g. a = 3, b = 4 gives 5.
        const double r = std::sqrt(a * a + b * b);
        const int g = static_cast<int>(i / 3);
        // Only a minimum group's governing row is negated: for g = 3 row 9 becomes -5 while rows
        // 10 and 11 stay 5; maxima stay positive.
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
    // A strict win under the tolerance of DblGreater or DblLess settles it at once.
    if (greater ? DblGreater(a(i, 0), b(i, 0)) : DblLess(a(i, 0), b(i, 0)))
        return true;
    // Not strictly better and not equal means worse.
    if (!DblEqual(a(i, 0), b(i, 0)))
        return false;
    // Ties at rows 8 and 17 go to the smaller value of row 6 or 15; ties at rows 0 and 9 go to the
    // larger absolute value of row 2 or 11; any other tie is false, so the first sample keeps the
    // extreme.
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
    // The output is cleared before k is checked, so an invalid k leaves it empty.
    out->RemoveAll();
    CheckExtreme(k);
    const unsigned bit = 1u << k;
    // The entries of either kind first, each resolved to the couples of the
    // envelope behind it, then the sample's own couples.
    auto descend = [&](std::uint8_t recordKind, int kind) {
        for (const HistRecord& r : m_records)
        {
            if (r.Kind() != recordKind || !(r.Mask() & bit))
                continue;
            // An entry the resolver cannot supply is skipped rather than reported.
            const Interface* inner = resolve(m_spGroups[SlotOf(r)], kind, r.index);
            if (inner == nullptr)
                continue;
            const double factor = FactorOf(r, k);
            CList<SPCOUPLE> part(10);
            // The inner sample may itself hold entries and descend further.
            inner->GetCoupledLoadCases(member, sample, k, &part);
            for (POSITION p = part.GetHeadPosition(); p;)
            {
                SPCOUPLE c = part.GetNext(p);
                // Factors multiply down the chain: an inner couple with factor 2 under an entry
                // taken with 0.5 comes out with 1.
                c.factor *= factor;
                out->AddTail(c);
            }
        }
    };
    // The output order is group-entry couples, then superposition-entry couples, then the sample's
    // own couples.
    descend(kLCGEntry, 1);
    descend(kSPGEntry, 2);
    for (const HistRecord& r : m_records)
        if (r.Kind() == kCouple && (r.Mask() & bit))
            out->AddTail(SPCOUPLE{m_lcGroups[SlotOf(r)], r.index, FactorOf(r, k)});
}

// These instantiations match the extern declarations in the header; other interfaces have no
// template code to link against.
template class CSPSampleT<IQSPSampleR1>;
template class CSPSampleT<IQSPSampleR2>;

void CSPSampleR1::GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const
{
    CollectCoupled(member, sample, k, out, [&](IQSPGroup* g, int kind, int entry) -> const IQSPSampleR1* {
        // Without a resolver every entry is skipped and only the sample's own couples remain.
        return g_resolver ? g_resolver->GetEntrySampleR1(g, kind, entry, member, sample) : nullptr;
    });
}

void CSPSampleR1::CombineSRSS(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase, double factor)
{
    double factors[12];
    // The single factor is copied into all twelve extremes.
    FillFactors(factors, factor);
    CombineSRSSValues(v, group, loadCase, factors);
}

void CSPSampleR2::GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const
{
    CollectCoupled(member, sample, k, out, [&](IQSPGroup* g, int kind, int entry) -> const IQSPSampleR2* {
        // Same as R1, asking the resolver for R2 samples.
        return g_resolver ? g_resolver->GetEntrySampleR2(g, kind, entry, member, sample) : nullptr;
    });
}
