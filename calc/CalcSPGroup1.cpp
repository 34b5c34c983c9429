#include "calc/CalcSPGroup1.h"

#include "calc/EnvelopeMerge.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "numerics/Compare.h"
#include "results/IQResultsR1.h"

#include <cmath>

using namespace envelope_merge;

CCalcSPGroup1::CCalcSPGroup1(IQLCGroup* group, CSPGroupR1* result) : m_result(result)
{
    try
    {
        EvaluateLCGroup(group);
    }
    catch (...)
    {
        m_result->SetStatus(1);
    }
    m_result->SetTimeStamp(&group->GetTimeStamp());
}

CCalcSPGroup1::CCalcSPGroup1(IQSPGroup* group, CSPGroupR1* result) : m_result(result)
{
    try
    {
        EvaluateSPGroup(group);
    }
    catch (...)
    {
        m_result->SetStatus(2);
    }
    m_result->SetTimeStamp(&group->GetTimeStamp());
}

void CCalcSPGroup1::EvaluateLCGroup(IQLCGroup* group)
{
    const int kind = group->GetType();
    const int rule = group->GetSuperpositionRule();
    const int count = group->GetLoadCaseCount();
    if (count == 0)
    {
        m_result->SetStatus(1);
        return;
    }
    m_result->CreateResults(group->GetSystem());
    bool allEmpty = true;
    for (int i = 0; i < count; ++i)
    {
        IQLoadCase* lc = group->GetLoadCase(i);
        const IQLoadCaseR1* r = lc->GetR1(1.0);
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
        FeedLoadCaseSupports(r, kind, rule, f, alt);
        FeedLoadCaseMembers(r, kind, rule, f, alt, i, group);
        allEmpty = false;
    }
    m_result->SetStatus(allEmpty ? 3 : 0);
}

void CCalcSPGroup1::FeedLoadCaseNodes(const IQLoadCaseR1* r, int kind, int rule, double f, bool alt)
{
    CMatrix<double> w(18, 1);
    const int nodes = m_result->GetNodeCount();
    for (int i = 0; i < nodes; ++i)
    {
        const IQNodeR1* node = r->GetNodeR1(i);
        const double v[3] = {node->GetU() * f, node->GetW() * f, node->GetPhi() * f};
        const double neg[3] = {-v[0], -v[1], -v[2]};
        w.Fill(0.0);
        if (kind == 0)
            for (int g = 0; g < 6; ++g)
                CopyGroup(w, g, v);
        else
            MergeValues18(w, v);
        if (alt)
            MergeValues18(w, neg);
        Feed18(m_result->GetSPNodeObject(i), w, rule);
    }
}

void CCalcSPGroup1::FeedLoadCaseSupports(const IQLoadCaseR1* r, int kind, int rule, double f, bool alt)
{
    CMatrix<double> w(18, 1);
    const int supports = m_result->GetSupportCount();
    for (int i = 0; i < supports; ++i)
    {
        const IQSupportR1* support = r->GetSupportR1(i);
        const double v[3] = {support->GetN() * f, support->GetQ() * f, support->GetM() * f};
        const double neg[3] = {-v[0], -v[1], -v[2]};
        w.Fill(0.0);
        if (kind == 0)
            for (int g = 0; g < 6; ++g)
                CopyGroup(w, g, v);
        else
            MergeValues18(w, v);
        if (alt)
            MergeValues18(w, neg);
        Feed18(m_result->GetSPSupportObject(i), w, rule);
    }
}

void CCalcSPGroup1::FeedLoadCaseMembers(const IQLoadCaseR1* r, int kind, int rule, double f, bool alt,
                                        int index, IQLCGroup* group)
{
    IQSystem* system = group->GetSystem();
    const CLCGroupRef ref = group->GetRef();
    CMatrix<double> w(36, 1);
    const int members = m_result->GetMemberCount();
    for (int m = 0; m < members; ++m)
    {
        CSPMemberR1* env = m_result->GetSPMemberObject(m);
        const IQMemberR1* src = r->GetMemberR1(m);
        if (src == nullptr || src->GetSampleCount() == 0 || env->GetSampleCount() == 0)
        {
            env->UpdateGoverning();
            continue;
        }
        const IQMember* member = system->GetMember(m);
        const int n = Parts(member);
        const double L = member->GetLength();

        POSITION pos = src->GetHeadPosition();
        const IQSampleR1* sample = src->GetSampleAt(pos);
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
            CSPSampleR1* target = env->GetSampleObject(j);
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

void CCalcSPGroup1::EvaluateSPGroup(IQSPGroup* group)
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
    m_result->CreateResults(system);
    bool allEmpty = true;

    for (int i = 0; i < lcgCount; ++i)
    {
        const IQLCGEntry* e = group->GetLCGEntry(i);
        IQLCGroup* named = e != nullptr ? e->GetLCGroup() : nullptr;
        const IQSPGroupR1* env = named != nullptr ? named->GetR1() : nullptr;
        if (env == nullptr)
        {
            m_result->SetStatus(2);
            return;
        }
        if (env->GetStatus() == 3)
            continue;
        if (env->GetStatus() != 0)
        {
            m_result->SetStatus(2);
            return;
        }
        const int used = i == 0 ? 0 : rule;
        FeedEntryNodes(env, used, e->GetFactor1(), e->GetFactor2());
        FeedEntrySupports(env, used, e->GetFactor1(), e->GetFactor2());
        FeedEntryMembers(env, used, e->GetFactor1(), e->GetFactor2(), 1, group, i);
        allEmpty = false;
    }
    for (int i = 0; i < spgCount; ++i)
    {
        const IQSPGEntry* e = group->GetSPGEntry(i);
        IQSPGroup* named = e != nullptr ? e->GetSPGroup() : nullptr;
        const IQSPGroupR1* env = named != nullptr ? named->GetR1() : nullptr;
        if (env == nullptr)
        {
            m_result->SetStatus(2);
            return;
        }
        if (env->GetStatus() == 3)
            continue;
        if (env->GetStatus() != 0)
        {
            m_result->SetStatus(2);
            return;
        }
        const int used = lcgCount == 0 && i == 0 ? 0 : rule;
        FeedEntryNodes(env, used, e->GetFactor(), e->GetFactor());
        FeedEntrySupports(env, used, e->GetFactor(), e->GetFactor());
        FeedEntryMembers(env, used, e->GetFactor(), e->GetFactor(), 2, group, i);
        allEmpty = false;
    }

    const int members = m_result->GetMemberCount();
    for (int m = 0; m < members; ++m)
    {
        CSPMemberR1* env = m_result->GetSPMemberObject(m);
        const int count = env->GetSampleCount();
        if (count == 0)
            continue;
        const IQMember* member = system->GetMember(m);
        const int n = Parts(member);
        const double L = member->GetLength();
        for (int j = 0; j < count; ++j)
            env->GetSampleObject(j)->SetX(j == n ? L : j * L / n);
    }
    m_result->SetStatus(allEmpty ? 3 : 0);
}

void CCalcSPGroup1::FeedEntryNodes(const IQSPGroupR1* env, int rule, double f1, double f2)
{
    const int nodes = m_result->GetNodeCount();
    for (int i = 0; i < nodes; ++i)
    {
        CMatrix<double> v = *env->GetSPNodeR1(i)->GetValueVector();
        ApplyEntryFactors(v, 6, f1, f2);
        FeedEntry18(m_result->GetSPNodeObject(i), v, rule);
    }
}

void CCalcSPGroup1::FeedEntrySupports(const IQSPGroupR1* env, int rule, double f1, double f2)
{
    const int supports = m_result->GetSupportCount();
    for (int i = 0; i < supports; ++i)
    {
        CMatrix<double> v = *env->GetSPSupportR1(i)->GetValueVector();
        ApplyEntryFactors(v, 6, f1, f2);
        FeedEntry18(m_result->GetSPSupportObject(i), v, rule);
    }
}

void CCalcSPGroup1::FeedEntryMembers(const IQSPGroupR1* env, int rule, double f1, double f2, int kind,
                                     IQSPGroup* group, int index)
{
    const int members = m_result->GetMemberCount();
    for (int m = 0; m < members; ++m)
    {
        CSPMemberR1* target = m_result->GetSPMemberObject(m);
        const IQSPMemberR1* source = env->GetSPMemberR1(m);
        const int count = target->GetSampleCount();
        for (int j = 0; j < count; ++j)
        {
            CMatrix<double> v = *source->GetSample(j)->GetValueVector();
            double applied[12];
            ApplyEntryFactors(v, 12, f1, f2, applied);
            CSPSampleR1* sample = target->GetSampleObject(j);
            if (rule == 0)
                sample->AddEntryValues(v, kind, group, index, applied);
            else if (rule == 1)
                sample->UpdateExtremesEntry(v, kind, group, index, applied);
        }
        target->UpdateGoverning();
    }
}
