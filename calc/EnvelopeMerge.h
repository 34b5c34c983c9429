#pragma once
// The group-envelope evaluation shared by CCalcSPGroup1 and CCalcSPGroup2:
// how a candidate merges into the envelope vectors, and the evaluation of a
// load-case or superposition group over the results of either order.
//
// An envelope vector is made of groups of 3 values, each group the values
// that belong to one extreme: a member point has 12 groups (0 … 5 of the
// forces, 6 … 11 of the displacements; within each six, three maxima then
// three minima), a node or support 6 groups (three maxima, three minima).
// Group k is governed by its component k % 3.

#include "loads/IQLCGEntry.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "model/RequireFinite.h"
#include "numerics/Matrix.h"
#include "platform/core/Collections.h"
#include "platform/core/Types.h"

#include <cmath>

namespace envelope_merge
{
// Absolute tolerance of positions and of competing sample values.
inline constexpr double kEps = 1.1920928955078125e-07;

bool IsMaximumGroup(int k);

// Row of the value that governs group k.
UINT Governing(int k);

void CopyGroup(CMatrix<double>& w, int g, const double* v);

// Member point: force groups 0 … 5 compete with F, displacement groups
// 6 … 11 with D; a candidate within kEps of the current value wins. taken[g]
// tells which groups took the candidate.
void MergeSampleValues(CMatrix<double>& w, const double* F, const double* D, bool* taken);

// Node or support: maxima take an equal candidate, minima do not (relative
// tolerance).
void MergeValues18(CMatrix<double>& w, const double* v);

// f1 where the entry's extreme is unfavourable, f2 where it is favourable;
// `applied` (when given) receives the factor of each group.
void ApplyEntryFactors(CMatrix<double>& v, int groups, double f1, double f2, double* applied = nullptr);

// A group's rule: 0 adds, 1 takes the extremes, 2 combines by SRSS.
template <class Envelope>
void Feed18(Envelope* env, const CMatrix<double>& w, int rule)
{
    if (rule == 0)
        env->AddValues(w);
    else if (rule == 1)
        env->UpdateExtremes(w);
    else if (rule == 2)
        env->CombineSRSS(w);
}

// As Feed18 for an entry, which is only added or enveloped.
template <class Envelope>
void FeedEntry18(Envelope* env, const CMatrix<double>& w, int rule)
{
    if (rule == 0 || rule == 1)
        Feed18(env, w, rule);
}

// Number of a member's parts, at least 1.
int Parts(const IQMember* member);

// The sum of the values of column vector v, each times zero: zero when every
// value is a finite number, NaN as soon as one is infinite or NaN. Nothing
// branches on a value, so a whole envelope is looked at in one cheap pass.
double NonFiniteWitness(const CMatrix<double>& v);

// A node's or support's three values of one load case enter a working vector
// of 18: a permanent load case acts in every extreme, any other only where it
// wins; the negated values of an alternating one compete as well.
template <class Envelope>
void FeedLoadCase18(Envelope* env, CMatrix<double>& w, const double* v, int kind, int rule, bool alt)
{
    const double neg[3] = {-v[0], -v[1], -v[2]};
    w.Fill(0.0);
    if (kind == 0)
        for (int g = 0; g < 6; ++g)
            CopyGroup(w, g, v);
    else
        MergeValues18(w, v);
    if (alt)
        MergeValues18(w, neg);
    Feed18(env, w, rule);
}

// The group-envelope evaluation of one order. `Order` supplies what differs
// between the orders:
//   Result                 the envelope being built (CSPGroupR1, CSPGroupR2)
//   kNothingLoaded         the status when no load case or entry carried load
//   kMembersMayBeMissing   whether member envelopes may be absent (null)
//   CreateResults(result, system)      sizes the envelope's containers
//   Results(loadCase)                  a load case's results at factor 1.0
//   Node / Support / Member(results, i) of a load case's results
//   Envelope(group)                    a named group's envelope of this order
//   Node / Support / Member(envelope, i) of an envelope
// Status values 1 (load-case group) and 2 (superposition group) mark a missing
// or invalid input as in both orders. An envelope whose values overflowed (a
// factor so large that a product, a sum or a root is no finite number) is
// refused as every analysis refuses such values: RequireFinite throws, and
// the calculation sets its status of an unstable member.
template <class Order>
class GroupEnvelope
{
public:
    using Result = typename Order::Result;

    GroupEnvelope(const Order& order, Result* result) : m_order(order), m_result(result) {}

    void EvaluateLCGroup(IQLCGroup* group)
    {
        const int kind = group->GetType();
        const int rule = group->GetSuperpositionRule();
        const int count = group->GetLoadCaseCount();
        if (count == 0)
        {
            m_result->SetStatus(1);
            return;
        }
        m_order.CreateResults(m_result, group->GetSystem());
        bool allEmpty = true;
        for (int i = 0; i < count; ++i)
        {
            IQLoadCase* lc = group->GetLoadCase(i);
            const auto* r = Order::Results(lc);
            const int s = r->GetStatus();
            if (s == 3)
                continue;
            if (s != 0)
            {
                m_result->SetStatus(1);
                return;
            }
            const double f = lc->GetFactor();
            const bool alt = lc->IsAlternating();
            FeedLoadCaseNodes(r, kind, rule, f, alt);
            FeedLoadCaseMembers(r, kind, rule, f, alt, i, group);
            allEmpty = false;
        }
        if (!allEmpty)
            RequireFiniteEnvelope();
        m_result->SetStatus(allEmpty ? Order::kNothingLoaded : 0);
    }

    void EvaluateSPGroup(IQSPGroup* group)
    {
        const int lcgCount = group->GetLCGEntryCount();
        const int spgCount = group->GetSPGEntryCount();
        if (lcgCount == 0 && spgCount == 0)
        {
            m_result->SetStatus(2);
            return;
        }
        const int rule = group->GetSuperpositionRule();
        IQSystem* system = group->GetSystem();
        m_order.CreateResults(m_result, system);
        bool allEmpty = true;

        for (int i = 0; i < lcgCount; ++i)
        {
            const IQLCGEntry* e = group->GetLCGEntry(i);
            IQLCGroup* named = e != nullptr ? e->GetLCGroup() : nullptr;
            const int fed = FeedEntry(named, i == 0 ? 0 : rule, e != nullptr ? e->GetFactor1() : 0.0,
                                      e != nullptr ? e->GetFactor2() : 0.0, 1, group, i);
            if (fed < 0)
                return;
            if (fed > 0)
                allEmpty = false;
        }
        for (int i = 0; i < spgCount; ++i)
        {
            const IQSPGEntry* e = group->GetSPGEntry(i);
            IQSPGroup* named = e != nullptr ? e->GetSPGroup() : nullptr;
            const double f = e != nullptr ? e->GetFactor() : 0.0;
            const int fed = FeedEntry(named, lcgCount == 0 && i == 0 ? 0 : rule, f, f, 2, group, i);
            if (fed < 0)
                return;
            if (fed > 0)
                allEmpty = false;
        }

        const int members = m_result->GetMemberCount();
        for (int m = 0; m < members; ++m)
        {
            auto* env = m_result->GetSPMemberObject(m);
            if constexpr (Order::kMembersMayBeMissing)
                if (env == nullptr)
                    continue;
            const int count = env->GetSampleCount();
            if (count == 0)
                continue;
            const IQMember* member = system->GetMember(m);
            const int n = Parts(member);
            const double L = member->GetLength();
            for (int j = 0; j < count; ++j)
                env->GetSampleObject(j)->SetX(j == n ? L : j * L / n);
        }
        if (!allEmpty)
            RequireFiniteEnvelope();
        m_result->SetStatus(allEmpty ? Order::kNothingLoaded : 0);
    }

private:
    // Every value the envelope holds, looked at once after all of them were
    // formed rather than product by product while merging: what overflowed
    // anywhere leaves inf or NaN in the envelope, an infinite product
    // winning its extreme.
    void RequireFiniteEnvelope() const
    {
        double witness = 0.0;
        const int nodes = m_result->GetNodeCount();
        for (int i = 0; i < nodes; ++i)
            witness += NonFiniteWitness(*m_result->GetSPNodeObject(i)->GetValueVector());
        const int supports = m_result->GetSupportCount();
        for (int i = 0; i < supports; ++i)
            witness += NonFiniteWitness(*m_result->GetSPSupportObject(i)->GetValueVector());
        const int members = m_result->GetMemberCount();
        for (int m = 0; m < members; ++m)
        {
            const auto* env = m_result->GetSPMemberObject(m);
            if constexpr (Order::kMembersMayBeMissing)
                if (env == nullptr)
                    continue;
            const int count = env->GetSampleCount();
            for (int j = 0; j < count; ++j)
                witness += NonFiniteWitness(*env->GetSampleObject(j)->GetValueVector());
        }
        RequireFinite(witness);
    }

    template <class LoadCaseResults>
    void FeedLoadCaseNodes(const LoadCaseResults* r, int kind, int rule, double f, bool alt)
    {
        CMatrix<double> w(18, 1);
        const int nodes = m_result->GetNodeCount();
        for (int i = 0; i < nodes; ++i)
        {
            const auto* node = Order::Node(r, i);
            const double v[3] = {node->GetU() * f, node->GetW() * f, node->GetPhi() * f};
            FeedLoadCase18(m_result->GetSPNodeObject(i), w, v, kind, rule, alt);
        }
        const int supports = m_result->GetSupportCount();
        for (int i = 0; i < supports; ++i)
        {
            const auto* support = Order::Support(r, i);
            const double v[3] = {support->GetN() * f, support->GetQ() * f, support->GetM() * f};
            FeedLoadCase18(m_result->GetSPSupportObject(i), w, v, kind, rule, alt);
        }
    }

    template <class LoadCaseResults>
    void FeedLoadCaseMembers(const LoadCaseResults* r, int kind, int rule, double f, bool alt, int index,
                             IQLCGroup* group)
    {
        IQSystem* system = group->GetSystem();
        const CLCGroupRef ref = group->GetRef();
        CMatrix<double> w(36, 1);
        const int members = m_result->GetMemberCount();
        for (int m = 0; m < members; ++m)
        {
            auto* env = m_result->GetSPMemberObject(m);
            if constexpr (Order::kMembersMayBeMissing)
                if (env == nullptr)
                    continue;
            const auto* src = Order::Member(r, m);
            if (src == nullptr || src->GetSampleCount() == 0 || env->GetSampleCount() == 0)
            {
                env->UpdateGoverning();
                continue;
            }
            const IQMember* member = system->GetMember(m);
            const int n = Parts(member);
            const double L = member->GetLength();

            POSITION pos = src->GetHeadPosition();
            const auto* sample = src->GetSampleAt(pos);
            auto advance = [&]() {
                POSITION next = pos;
                src->GetNextSample(next);
                if (next == nullptr)
                    return false;
                pos = next;
                sample = src->GetSampleAt(pos);
                return true;
            };

            for (int j = 0; j <= n && j < env->GetSampleCount(); ++j)
            {
                w.Fill(0.0);
                bool negated[12] = {};
                const double xj = j * L / n;
                // The first sample at this division point; a result without one
                // stops at its last sample.
                while (std::fabs(xj - sample->GetX()) > kEps && advance())
                {
                }
                auto* target = env->GetSampleObject(j);
                target->SetX(sample->GetX());

                for (;;)
                {
                    const double F[3] = {sample->GetN() * f, sample->GetQ() * f, sample->GetM() * f};
                    const double D[3] = {sample->GetU() * f, sample->GetW() * f, sample->GetPhi() * f};
                    bool taken[12];
                    if (kind == 0)
                    {
                        for (int k = 0; k < 12; ++k)
                        {
                            CopyGroup(w, k, k < 6 ? F : D);
                            negated[k] = false;
                        }
                    }
                    else
                    {
                        MergeSampleValues(w, F, D, taken);
                        for (int k = 0; k < 12; ++k)
                            if (taken[k])
                                negated[k] = false;
                    }
                    if (alt)
                    {
                        const double nF[3] = {-F[0], -F[1], -F[2]};
                        const double nD[3] = {-D[0], -D[1], -D[2]};
                        MergeSampleValues(w, nF, nD, taken);
                        for (int k = 0; k < 12; ++k)
                            if (taken[k])
                                negated[k] = true;
                    }
                    if (!advance())
                        break;
                    if (std::fabs(xj - sample->GetX()) >= kEps)
                        break;
                }

                // Where the negated values won, the combination used -f.
                double factors[12];
                for (int k = 0; k < 12; ++k)
                    factors[k] = negated[k] ? -f : f;
                if (rule == 0)
                    target->AddValues(w, ref, index, factors);
                else if (rule == 1)
                    target->UpdateExtremes(w, ref, index, factors);
                else if (rule == 2)
                    target->CombineSRSS(w, ref, index, factors);
            }
            env->UpdateGoverning();
        }
    }

    // Feeds the envelope of the group an entry names: 1 when it was fed, 0
    // when it carried no load, -1 (status 2 set) when it has no valid
    // envelope.
    template <class NamedGroup>
    int FeedEntry(NamedGroup* named, int rule, double f1, double f2, int kind, IQSPGroup* group, int index)
    {
        const auto* env = named != nullptr ? Order::Envelope(named) : nullptr;
        if (env == nullptr)
        {
            m_result->SetStatus(2);
            return -1;
        }
        if (env->GetStatus() == Order::kNothingLoaded)
            return 0;
        if (env->GetStatus() != 0)
        {
            m_result->SetStatus(2);
            return -1;
        }
        FeedEntryNodes(env, rule, f1, f2);
        FeedEntryMembers(env, rule, f1, f2, kind, group, index);
        return 1;
    }

    template <class EntryEnvelope>
    void FeedEntryNodes(const EntryEnvelope* env, int rule, double f1, double f2)
    {
        const int nodes = m_result->GetNodeCount();
        for (int i = 0; i < nodes; ++i)
        {
            CMatrix<double> v = *Order::Node(env, i)->GetValueVector();
            ApplyEntryFactors(v, 6, f1, f2);
            FeedEntry18(m_result->GetSPNodeObject(i), v, rule);
        }
        const int supports = m_result->GetSupportCount();
        for (int i = 0; i < supports; ++i)
        {
            CMatrix<double> v = *Order::Support(env, i)->GetValueVector();
            ApplyEntryFactors(v, 6, f1, f2);
            FeedEntry18(m_result->GetSPSupportObject(i), v, rule);
        }
    }

    template <class EntryEnvelope>
    void FeedEntryMembers(const EntryEnvelope* env, int rule, double f1, double f2, int kind,
                          IQSPGroup* group, int index)
    {
        const int members = m_result->GetMemberCount();
        for (int m = 0; m < members; ++m)
        {
            auto* target = m_result->GetSPMemberObject(m);
            const auto* source = Order::Member(env, m);
            if constexpr (Order::kMembersMayBeMissing)
                if (target == nullptr || source == nullptr)
                    continue;
            const int count = target->GetSampleCount();
            for (int j = 0; j < count; ++j)
            {
                CMatrix<double> v = *source->GetSample(j)->GetValueVector();
                double applied[12];
                ApplyEntryFactors(v, 12, f1, f2, applied);
                auto* sample = target->GetSampleObject(j);
                if (rule == 0)
                    sample->AddEntryValues(v, kind, group, index, applied);
                else if (rule == 1)
                    sample->UpdateExtremesEntry(v, kind, group, index, applied);
            }
            target->UpdateGoverning();
        }
    }

    Order m_order;
    Result* m_result;
};
}  // namespace envelope_merge
