#include "calc/CalcSPGroup2.h"

#include "calc/EnvelopeMerge.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGEntry.h"
#include "loads/IQSPGroup.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "numerics/Compare.h"
#include "results/IQResultsR2.h"
#include "results/SystemR2.h"

#include <cmath>

using namespace envelope_merge;

CCalcSPGroup2::CCalcSPGroup2(IQLCGroup* group, CSPGroupR2* result) : m_result(result)
{
    try
    {
        if (Precondition(group->GetSystem()))
            EvaluateLCGroup(group);
    }
    catch (...)
    {
        m_result->SetStatus(1);
    }
    m_result->SetTimeStamp(&group->GetTimeStamp());
}

CCalcSPGroup2::CCalcSPGroup2(IQSPGroup* group, CSPGroupR2* result) : m_result(result)
{
    try
    {
        if (Precondition(group->GetSystem()))
            EvaluateSPGroup(group);
    }
    catch (...)
    {
        m_result->SetStatus(2);
    }
    m_result->SetTimeStamp(&group->GetTimeStamp());
}

bool CCalcSPGroup2::Precondition(IQSystem* system)
{
    m_state2 = system->GetSystemR2();
    m_result->SetSystemBuild(*m_state2->GetBuildStamp());
    if (m_state2->GetStatus() == 3)
    {
        m_result->SetStatus(3);
        return false;
    }
    return true;
}

void CCalcSPGroup2::EvaluateLCGroup(IQLCGroup* group)
{
    const int kind = group->GetType();
    const int rule = group->GetSuperpositionRule();
    const int count = group->GetLoadCaseCount();
    if (count == 0)
    {
        m_result->SetStatus(1);
        return;
    }
    m_result->CreateResults(group->GetSystem(), *m_state2);
    bool allEmpty = true;
    for (int i = 0; i < count; ++i)
    {
        IQLoadCase* lc = group->GetLoadCase(i);
        const IQLoadCaseR2lin* r = lc->GetR2lin(1.0);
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
    m_result->SetStatus(allEmpty ? 4 : 0);
}

void CCalcSPGroup2::FeedLoadCaseNodes(const IQLoadCaseR2lin* r, int kind, int rule, double f, bool alt)
{
    CMatrix<double> w(18, 1);
    const int nodes = m_result->GetNodeCount();
    for (int i = 0; i < nodes; ++i)
    {
        const IQNodeR2* node = r->GetNodeR2(i);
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

void CCalcSPGroup2::FeedLoadCaseSupports(const IQLoadCaseR2lin* r, int kind, int rule, double f, bool alt)
{
    CMatrix<double> w(18, 1);
    const int supports = m_result->GetSupportCount();
    for (int i = 0; i < supports; ++i)
    {
        const IQSupportR2* support = r->GetSupportR2(i);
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

void CCalcSPGroup2::FeedLoadCaseMembers(const IQLoadCaseR2lin* r, int kind, int rule, double f, bool alt,
                                        int index, IQLCGroup* group)
{
    IQSystem* system = group->GetSystem();
    const CLCGroupRef ref = group->GetRef();
    CMatrix<double> w(36, 1);
    const int members = m_result->GetMemberCount();
    for (int m = 0; m < members; ++m)
    {
        CSPMemberR2* env = m_result->GetSPMemberObject(m);
        if (env == nullptr)
            continue;
        const IQMemberR2* src = r->GetMemberR2(m);
        if (src == nullptr || src->GetSampleCount() == 0 || env->GetSampleCount() == 0)
        {
            env->UpdateGoverning();
            continue;
        }
        const IQMember* member = system->GetMember(m);
        const int n = Parts(member);
        const double L = member->GetLength();

        POSITION pos = src->GetHeadPosition();
        const IQSampleR2* sample = src->GetSampleAt(pos);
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
            CSPSampleR2* target = env->GetSampleObject(j);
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

void CCalcSPGroup2::EvaluateSPGroup(IQSPGroup* group)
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
    m_result->CreateResults(system, *m_state2);
    bool allEmpty = true;

    for (int i = 0; i < lcgCount; ++i)
    {
        const IQLCGEntry* e = group->GetLCGEntry(i);
        IQLCGroup* named = e != nullptr ? e->GetLCGroup() : nullptr;
        const IQSPGroupR2* env = named != nullptr ? named->GetR2() : nullptr;
        if (env == nullptr)
        {
            m_result->SetStatus(2);
            return;
        }
        if (env->GetStatus() == 4)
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
        const IQSPGroupR2* env = named != nullptr ? named->GetR2() : nullptr;
        if (env == nullptr)
        {
            m_result->SetStatus(2);
            return;
        }
        if (env->GetStatus() == 4)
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
        CSPMemberR2* env = m_result->GetSPMemberObject(m);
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
    m_result->SetStatus(allEmpty ? 4 : 0);
}

void CCalcSPGroup2::FeedEntryNodes(const IQSPGroupR2* env, int rule, double f1, double f2)
{
    const int nodes = m_result->GetNodeCount();
    for (int i = 0; i < nodes; ++i)
    {
        CMatrix<double> v = *env->GetSPNodeR2(i)->GetValueVector();
        ApplyEntryFactors(v, 6, f1, f2);
        FeedEntry18(m_result->GetSPNodeObject(i), v, rule);
    }
}

void CCalcSPGroup2::FeedEntrySupports(const IQSPGroupR2* env, int rule, double f1, double f2)
{
    const int supports = m_result->GetSupportCount();
    for (int i = 0; i < supports; ++i)
    {
        CMatrix<double> v = *env->GetSPSupportR2(i)->GetValueVector();
        ApplyEntryFactors(v, 6, f1, f2);
        FeedEntry18(m_result->GetSPSupportObject(i), v, rule);
    }
}

void CCalcSPGroup2::FeedEntryMembers(const IQSPGroupR2* env, int rule, double f1, double f2, int kind,
                                     IQSPGroup* group, int index)
{
    const int members = m_result->GetMemberCount();
    for (int m = 0; m < members; ++m)
    {
        CSPMemberR2* target = m_result->GetSPMemberObject(m);
        const IQSPMemberR2* source = env->GetSPMemberR2(m);
        if (target == nullptr || source == nullptr)
            continue;
        const int count = target->GetSampleCount();
        for (int j = 0; j < count; ++j)
        {
            CMatrix<double> v = *source->GetSample(j)->GetValueVector();
            double applied[12];
            ApplyEntryFactors(v, 12, f1, f2, applied);
            CSPSampleR2* sample = target->GetSampleObject(j);
            if (rule == 0)
                sample->AddEntryValues(v, kind, group, index, applied);
            else if (rule == 1)
                sample->UpdateExtremesEntry(v, kind, group, index, applied);
        }
        target->UpdateGoverning();
    }
}
