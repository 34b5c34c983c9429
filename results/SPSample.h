#pragma once
// One point of a member's envelope: its position, the 36 envelope values
// and, per extreme, the history of the combination that produced it. The
// envelope calculation feeds every load case or group entry in turn with one
// of the operations below; afterwards the sample is only read.

#include "results/IQSPResults.h"
#include "results/SPHist.h"

#include <cstdint>
#include <memory>
#include <vector>

class IQLCGroup;
class IQSPGroup;

// The resolver of superposition-group entries (see IQSPEntryResolver);
// null until the groups install theirs. Without one, a sample's coupled load
// cases are only its own couples.
void SetSPEntryResolver(const IQSPEntryResolver* resolver);
const IQSPEntryResolver* GetSPEntryResolver();

template <class Interface>
class CSPSampleT : public virtual Interface
{
public:
    CSPSampleT();
    CSPSampleT(const CSPSampleT&) = delete;
    CSPSampleT& operator=(const CSPSampleT&) = delete;
    virtual ~CSPSampleT();

    // A list view of history k, rebuilt from the sample's records on every
    // call; it stays valid while the sample lives.
    CList<SPCOUPLE>* GetHistory(int k) override { return &View(k).GetCouples(); }
    double GetX() const override { return m_x; }
    const CMatrix<double>* GetValueVector() const override { return &m_values; }
#define TK_SP_IMPLEMENT(name, index) \
    double name() const override { return m_values(index, 0); }
    TK_SP_SAMPLE_GETTERS(TK_SP_IMPLEMENT)
#undef TK_SP_IMPLEMENT

    void SetX(double x) { m_x = x; }
    // values += v; the couple goes into the history of every extreme whose
    // three incoming values are not all 0, with the factor given for that
    // extreme (the load case's factor, negated where the negated values of
    // an alternating load case made it).
    void AddValues(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase, const double (&factors)[12]);
    void AddValues(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase, double factor);
    // Every extreme that v reaches (within 2^-23) is taken over with its
    // companions; its history becomes the one couple.
    void UpdateExtremes(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                        const double (&factors)[12]);
    void UpdateExtremes(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase, double factor);
    // values += v; the entry goes into all twelve histories, each with the
    // factor the entry's extreme was taken with.
    void AddEntryValues(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry,
                        const double (&factors)[12]);
    void AddEntryValues(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry, double factor);
    // As UpdateExtremes, recording the entry.
    void UpdateExtremesEntry(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry,
                             const double (&factors)[12]);
    void UpdateExtremesEntry(const CMatrix<double>& v, int kind, IQSPGroup* group, int entry, double factor);
    // Value t against another sample, ties settled by the simultaneous N
    // (max and min M) or the absolute M (max and min N).
    bool IsGreaterAt(const Interface* other, int t) const;
    bool IsLessAt(const Interface* other, int t) const;

    void AppendHistoryCouple(int k, const SPCOUPLE& couple);
    void AppendHistoryEntry(int k, int kind, const GRNR_ENTRYNR& entry);
    void SetHistoryCouple(int k, const SPCOUPLE& couple);
    void SetHistoryEntry(int k, int kind, const GRNR_ENTRYNR& entry);
    // History k as lists (entries of either kind and couples), rebuilt from
    // the records on every call.
    const CSPHist* GetHistoryObject(int k) const { return &View(k); }

protected:
    void CombineSRSSValues(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                           const double (&factors)[12]);
    template <class Resolve>
    void CollectCoupled(int member, int sample, int k, CList<SPCOUPLE>* out, Resolve resolve) const;

private:
    void RecordCouples(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                       const double (&factors)[12]);
    template <class Record>
    void ReplaceBeaten(const CMatrix<double>& v, Record record);
    bool Compare(const Interface* other, int t, bool greater) const;

    // The twelve histories are kept as one list of records: a load case (or
    // an entry) that enters several extremes at once, as every load case of
    // an additive group does, is one record with a bit per extreme, not one
    // list element per extreme. History k is the records whose mask holds
    // bit k, in the order they were recorded.
    enum : std::uint8_t
    {
        kCouple = 0,
        kLCGEntry = 1,
        kSPGEntry = 2
    };
    // A record in 16 bytes, as an additive group of many load cases keeps
    // one per load case in every sample: the factor, the load case (couple)
    // or entry number, and one word holding the mask (bits 0 … 11), the
    // negated extremes (12 … 23), the kind (24, 25), `general` (26) and the
    // slot in m_lcGroups (couple) or m_spGroups (entry) (27 … 31).
    struct HistRecord
    {
        // The factor of every extreme in the mask (negated where the bit of
        // Negated() is set); when General() the offset in m_factors of the
        // twelve factors, which the slot follows.
        double factor;
        std::int32_t index;
        std::uint32_t bits;

        static constexpr std::uint32_t kGeneral = 1u << 26;
        // The largest slot kept in the word; a record with a larger one is
        // general.
        static constexpr std::uint32_t kWordSlots = 31;

        static HistRecord Make(double factor, std::int32_t index, std::uint16_t mask, std::uint16_t negated,
                               std::uint8_t kind, bool general, std::uint32_t slot)
        {
            return HistRecord{factor, index,
                              (mask & 0xFFFu) | (static_cast<std::uint32_t>(negated & 0xFFFu) << 12) |
                                  (static_cast<std::uint32_t>(kind & 3u) << 24) | (general ? kGeneral : 0u) |
                                  ((general ? 0u : slot) << 27)};
        }
        std::uint16_t Mask() const { return static_cast<std::uint16_t>(bits & 0xFFFu); }
        std::uint16_t Negated() const { return static_cast<std::uint16_t>((bits >> 12) & 0xFFFu); }
        std::uint8_t Kind() const { return static_cast<std::uint8_t>((bits >> 24) & 3u); }
        bool General() const { return (bits & kGeneral) != 0; }
        std::uint32_t WordSlot() const { return bits >> 27; }
        void SetMask(std::uint16_t mask, std::uint16_t negated)
        {
            bits = (bits & ~0xFFFFFFu) | (mask & 0xFFFu) | (static_cast<std::uint32_t>(negated & 0xFFFu) << 12);
        }
    };
    static_assert(sizeof(HistRecord) == 16);

    void Append(std::uint8_t kind, std::uint32_t ref, std::int32_t index, std::uint16_t mask,
                const double (&factors)[12]);
    void Replace(std::uint16_t mask, std::uint8_t kind, std::uint32_t ref, std::int32_t index,
                 const double (&factors)[12]);
    std::uint32_t LCGroupSlot(const CLCGroupRef& group);
    std::uint32_t SPGroupSlot(IQSPGroup* group);
    double FactorOf(const HistRecord& r, int k) const;
    std::uint32_t SlotOf(const HistRecord& r) const;
    CSPHist& View(int k) const;

    double m_x = 0.0;
    CMatrix<double> m_values;
    std::vector<HistRecord> m_records;
    std::vector<CLCGroupRef> m_lcGroups;
    std::vector<IQSPGroup*> m_spGroups;
    std::vector<double> m_factors;
    // The list views handed out, made on the first request.
    mutable std::unique_ptr<CSPHist[]> m_views;
};

extern template class CSPSampleT<IQSPSampleR1>;
extern template class CSPSampleT<IQSPSampleR2>;

class CSPSampleR1 : public CSPSampleT<IQSPSampleR1>
{
public:
    void GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const override;
    // Every value becomes sqrt(current² + incoming²), the governing values
    // of the minima the negative root; histories as AddValues.
    void CombineSRSS(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                     const double (&factors)[12])
    {
        CombineSRSSValues(v, group, loadCase, factors);
    }
    void CombineSRSS(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase, double factor);
};

class CSPSampleR2 : public CSPSampleT<IQSPSampleR2>
{
public:
    void GetCoupledLoadCases(int member, int sample, int k, CList<SPCOUPLE>* out) const override;
    // As CSPSampleR1::CombineSRSS: square-root groups superpose linearised
    // second-order results the way they superpose first-order ones.
    void CombineSRSS(const CMatrix<double>& v, const CLCGroupRef& group, int loadCase,
                     const double (&factors)[12])
    {
        CombineSRSSValues(v, group, loadCase, factors);
    }
};
