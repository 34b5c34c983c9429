/*
 * Finds the ultimate load factor of a load case on copies of the structure. It uses elastic-limit
 * methods or successive plastic hinges, in first order or, with m_second, in second order. The
 * constructor chain stores the options and the result access, clears old records unless a
 * cancelled or paused run of the same order is being continued, calls Run, then stamps the result.
 * Run checks the input and copies the structure. Its inner loop brackets the factor between an
 * accepted lambdaL and a rejected lambdaU until the utilisation lies in the band or a check fails.
 * EvaluateEvent then ends the run or, through FindPlasticHinges, adds hinges and lets the outer
 * loop search again. States pass through OrderState and land in the result.
 */
#include "calc/CalcUltimateLoad1.h"

#include "calc/LoadCaseR2View.h"
#include "calc/ULResultAccess.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "loads/UltimateLoadResults.h"
#include "model/CrossSection.h"
#include "model/IQLinkage.h"
#include "model/IQSupport.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "results/IQResultsR1.h"
#include "results/LoadCaseR2.h"
#include "ultimate/ULFailureCriteria.h"

#include <algorithm>
#include <cmath>

namespace
{
// First-order states of this run.
enum : int
{
    kRunning = 1,
    kKinematic = 2,
    kInvalidMember = 3,
    kNegativeDissipation = 5,
    kRotation = 6,
    kWebHinge = 7,
    kFlangeHinge = 8,
    kShearHinge = 9,
    kMechanism = 10,
    kOutsideBand = 11,
    kCompressionMember = 12,
    kSectionSlenderness = 13,
    kStrain = 14,
    kEEEnd = 15,
    kEPEnd = 16,
    kEESlenderness = 17,
    kEPSlenderness = 18,
    kCancelled = 20,
    kPaused = 21,
    kSectionData = 22,
    kNoLoads = 23,
    kSafetyFactor = 24,
    kYieldStrength = 25,
    kSameSections = 26,
    kStandard = 27,
    kSectionKind = 28,
    kBisectionLimit = 29,
    kWideningLimit = 30,
    kInteraction = 31
};

// Second-order stability failures: at a P-P event, and before the E-E or
// E-P limit was reached.
enum : int
{
    // In a second-order run OrderState moves the codes 20 to 31 up by 3. That leaves 20 to 22 free
    // for these states, which are written unshifted through SetOwnState.
    kStabilitySystem = 20,
    kStabilityElastic = 21,
    kStabilityElasticPlastic = 22
};

// Samples within this distance of a member end count as end samples in GetGoverningSampleAtNode.
constexpr double kEndTolerance = 1.1920928955078125e-7; // 2^-23
constexpr double kZeroForce = 1e-10;

// The samples of a member's results in order.
std::vector<const IQSampleR1*> Samples(const IQLoadCaseR1& r, int member)
{
    // Empty for an index out of range or a member without results. Null samples are skipped, so
    // positions in the vector can differ from positions in the list.
    std::vector<const IQSampleR1*> samples;
    if (member < 0 || member >= r.GetMemberCount())
        return samples;
    const IQMemberR1* mr = r.GetMemberR1(member);
    if (!mr)
        return samples;
    POSITION pos = mr->GetHeadPosition();
    while (pos)
        if (const IQSampleR1* s = mr->GetNextSample(pos))
            samples.push_back(s);
    return samples;
}

double LargerMagnitude(double a, double b)
{
    // On equal magnitudes a is kept. Example: a = -3 and b = 2 give -3.
    return std::fabs(b) > std::fabs(a) ? b : a;
}

double SectionHeight(const IQMember& member)
{
    // 0 when the member has no start section; callers treat a non-positive height as nothing to
    // judge.
    const CCrossSection* cs = member.GetStartCrossSection();
    return cs ? cs->GetH() : 0.0;
}

int NodeIndex(const IQNode* node)
{
    // -1 for a null node, which matches no node index.
    return node ? node->GetIndex() : -1;
}

// Whether something besides member `member` holds the rotation of the node
// with index `node`: another active member ending there, or a support or a
// linkage that fixes its rotation or holds it by a spring. A hinge at the
// member's end there would move the member to a new node; without such a
// hold the old node would be left free to turn, so the joint was already
// released by the hinge that made it one of the hinge's nodes.
bool RotationHeldBesides(const IQSystem& w, int node, int member)
{
    // Null and inactive members are ignored. Any support or linkage with a rotation restraint
    // other than free, whether fixed or elastic, counts as a hold.
    for (int i = 0; i < static_cast<int>(w.GetMemberCount()); ++i)
    {
        IQMember* m = w.GetMember(i);
        if (i != member && m && m->GetActive() &&
            (NodeIndex(m->GetStartNode()) == node || NodeIndex(m->GetEndNode()) == node))
            return true;
    }
    for (int i = 0; i < static_cast<int>(w.GetSupportCount()); ++i)
        if (const IQSupport* s = w.GetSupport(i);
            s && NodeIndex(s->GetNode()) == node && s->GetRestraintPhiY() != kRestraintFree)
            return true;
    for (int i = 0; i < static_cast<int>(w.GetLinkageCount()); ++i)
        if (const IQLinkage* l = w.GetLinkage(i);
            l && (NodeIndex(l->GetNode0()) == node || NodeIndex(l->GetNode1()) == node) &&
            l->GetRestraintPhiY() != kRestraintFree)
            return true;
    return false;
}
} // namespace

// ---- construction ----

CCalcUltimateLoad1::CCalcUltimateLoad1(const CUL_Prop& options) : CCalcUltimateLoad1(options, false)
{
}

CCalcUltimateLoad1::CCalcUltimateLoad1(const CUL_Prop& options, bool secondOrder)
    : m_second(secondOrder), m_zone(secondOrder ? 1.5 : 0.75), m_options(options)
{
    const int slender = options.GetSlendernessCheck();
    m_sectionSlenderness = slender == CUL_Prop::SLENDER_SECTIONS || slender == CUL_Prop::SLENDER_BOTH;
    m_hingeSlenderness = slender == CUL_Prop::SLENDER_HINGES || slender == CUL_Prop::SLENDER_BOTH;
    m_ee = options.GetMethod() == CUL_Prop::METHOD_EE;
    m_ep = options.GetMethod() == CUL_Prop::METHOD_EP;
    // Option value 0 selects centric hinges, and option value 0 turns the rotation check on.
    m_centric = options.GetHingeEccentricity() == 0;
    m_rotationCheck = options.GetRotationCheck() == 0;
    m_gamma = options.GetMaterialSafety();
    m_interaction = options.GetInteraction();
    m_hingeToHinge = options.IsHingeToHinge();
}

CCalcUltimateLoad1::CCalcUltimateLoad1(CLoadCase* loadCase, CSystem* system, CUltimateLoadR1* result,
                                       CUL_Prop* options)
    : CCalcUltimateLoad1(loadCase, system, std::make_unique<CULResultAccessT<CUltimateLoadR1>>(*result), options,
                         false)
{
}

CCalcUltimateLoad1::CCalcUltimateLoad1(CLoadCase* loadCase, CSystem* system,
                                       std::unique_ptr<CULResultAccess> access, CUL_Prop* options,
                                       bool secondOrder)
    : CCalcUltimateLoad1(*options, secondOrder)
{
    // C1
    m_access = std::move(access);
    // m_result points into the owned access and lives as long as the object.
    m_result = m_access.get();
    CULResultAccess* result = m_result;
    m_loadCase = loadCase;
    m_system = system;
    // C2
    const int state = result->GetState();
    // Old records are dropped unless the previous state is a cancelled or paused state of this
    // order and no restart is asked. So a resumed run starts from its last record.
    if ((state != OrderState(kCancelled) && state != OrderState(kPaused)) || options->IsRestart())
    {
        result->RemoveAllSystemUL();
        SetFinishedMarker(*options, false);
    }
    // C3 (the refinement of the member subdivision) works on the copies the
    // run makes, so that a request for results leaves the model alone.
    // C4
    Run(options);
    // C5, C6: a cancelled run, and a run paused after a hinge step, stay
    // stale so that the next request continues them; a finished run keeps
    // its records.
    if (system->IsULCalcCancelled() || result->GetState() == OrderState(kPaused))
        result->TouchTimeStamp();
    else
        result->SetTimeStamp(loadCase->GetTimeStamp());
    // C7
    result->SetProp(*options);
}

CCalcUltimateLoad1::~CCalcUltimateLoad1() = default;

CLoadCase* CCalcUltimateLoad1::WorkingLoadCase(CSystem& w)
{
    // Every copy the run makes holds the working load case as the first case of the first group;
    // all factors are set there.
    return w.GetLCGroupAt(0)->GetLoadCasePtr(0);
}

int CCalcUltimateLoad1::OrderState(int firstOrderState) const
{
    // Example: a second-order run turns 20 (cancelled) into 23, while 5 stays 5 and 1 stays 1.
    return m_second && firstOrderState >= kCancelled && firstOrderState <= kInteraction ? firstOrderState + 3
                                                                                      : firstOrderState;
}

void CCalcUltimateLoad1::SetState(int state)
{
    SetOwnState(OrderState(state));
}

void CCalcUltimateLoad1::SetOwnState(int state)
{
    // Without a result access the state is dropped.
    if (m_result)
        m_result->SetState(state);
}

void CCalcUltimateLoad1::SetFinishedMarker(CUL_Prop& options, bool finished) const
{
    if (m_second)
        options.SetSecondOrderFinished(finished);
    else
        options.SetFirstOrderFinished(finished);
}

const IQLoadCaseR1& CCalcUltimateLoad1::Results(CSystem& w, double lambda)
{
    CLoadCase* lw = WorkingLoadCase(w);
    // First order reads the working load case's first-order results at lambda directly.
    if (!m_second)
        return *lw->GetR1(lambda);
    const auto* r = dynamic_cast<const CLoadCaseR2*>(lw->GetR2(lambda));
    // Second-order results must be a CLoadCaseR2, or an invalid-argument exception is thrown.
    if (r == nullptr)
        AfxThrowInvalidArgException();
    // A view is built once per analysis. A new analysis refills the
    // container, which leaves the samples of the old view behind, as it does
    // for whoever holds first-order results across a new analysis.
    for (const auto& view : m_views)
        if (view->IsViewOf(*r))
            return *view;
    // Views that belong to r but were not accepted by IsViewOf are discarded before a fresh view
    // is made, so at most one view per container is kept by this step.
    std::erase_if(m_views, [&](const std::unique_ptr<CLoadCaseR2View>& v) { return v->IsOf(*r); });
    m_views.push_back(std::make_unique<CLoadCaseR2View>(*r));
    return *m_views.back();
}

bool CCalcUltimateLoad1::Cancelled() const
{
    return m_system && m_system->IsULCalcCancelled();
}

// A structure held by the initial record or by any step record belongs to the result.
bool CCalcUltimateLoad1::IsStored(const CSystem* s) const
{
    if (!m_result || !s)
        return false;
    if (m_result->GetInitialSystem() == s)
        return true;
    for (unsigned i = 0; i < m_result->GetSystemULCount(); ++i)
        if (m_result->GetStep(static_cast<int>(i)).system == s)
            return true;
    return false;
}

void CCalcUltimateLoad1::Release(CSystem* s) const
{
    // Only a copy that no record holds is deleted, so a working copy handed to Append or
    // EndElastic survives finish.
    if (s && !IsStored(s))
        delete s;
}

void CCalcUltimateLoad1::Refine(CSystem& s) const
{
    for (int i = 0; i < static_cast<int>(s.GetMemberCount()); ++i)
    {
        CMember* member = s.GetMemberAt(i);
        const double h = SectionHeight(*member);
        // The negated test also skips a height that is NaN.
        if (!(h > 0.0))
            continue;
        // Parts are about half a section height long, rounded up to an even count and capped at
        // 1000. Example: length 3.0 and h 0.4 give 3.0 / 0.2 = 15, so 16 parts.
        auto j = static_cast<long long>(std::ceil(member->GetLength() / (h / 2.0)));
        if (j % 2 != 0)
            ++j;
        // The dialogs allow at most 1000 parts.
        j = std::min<long long>(j, 1000);
        // The count is only raised or kept, never lowered below the member's current parts number.
        if (j >= member->GetPartsNumber())
            member->SetPartsNumber(static_cast<int>(j));
    }
}

void CCalcUltimateLoad1::Notify(double stepFactor, bool withStepStructure)
{
    if (!m_system || !m_system->HasULObserver())
        return;
    m_progress.SetFirstOrder(!m_second);
    m_progress.SetSecondOrder(m_second);
    const unsigned count = m_result->GetSystemULCount();
    // The step structure is offered only when asked for and when at least one record exists; it is
    // the newest record's structure.
    const bool present = withStepStructure && count > 0;
    m_progress.SetStepSystem(present ? m_result->GetStep(static_cast<int>(count) - 1).system : nullptr);
    if (m_second)
    {
        m_progress.SetStepCountSecondOrder(static_cast<int>(count));
        m_progress.SetStepLoadFactorSecondOrder(stepFactor);
        m_progress.SetHasStepSystemSecondOrder(present);
    }
    else
    {
        m_progress.SetStepCount(static_cast<int>(count));
        m_progress.SetStepLoadFactor(stepFactor);
        m_progress.SetHasStepSystem(present);
    }
    m_system->NotifyULObserver(&m_progress);
    // Both presence flags are cleared once the observer returns, while the step pointer itself is
    // left as set.
    m_progress.SetHasStepSystem(false);
    m_progress.SetHasStepSystemSecondOrder(false);
}

void CCalcUltimateLoad1::Append(CSystemULR1& record, CSystem& s, double f, double lambdaU, double lambdaL)
{
    // The factor is written into the structure's working load case as well as into the record. The
    // utilisation is the value of the last analysis.
    WorkingLoadCase(s)->SetFactor(f);
    record.SetSystem(&s);
    record.SetLoadFactor(f);
    record.SetUpperLoadFactor(lambdaU);
    record.SetLowerLoadFactor(lambdaL);
    record.SetUtilisation(m_utilisation);
    m_result->AddSystemUL(record);
}

// ---- start checks ----

bool CCalcUltimateLoad1::CheckStandard()
{
    int failed = 0;
    const bool ok = CULFailureCriteria::CheckStandard(*m_system, failed);
    // Each start check stores the index of the failing member in the result when it fails.
    if (!ok)
        m_result->SetFailedMember(failed);
    return ok;
}

bool CCalcUltimateLoad1::CheckSectionKinds()
{
    int failed = 0;
    const bool ok = CULFailureCriteria::CheckSectionKinds(*m_system, failed);
    if (!ok)
        m_result->SetFailedMember(failed);
    return ok;
}

bool CCalcUltimateLoad1::CheckInteractionSection()
{
    // Every member is looked at; the failing one is stored although the
    // message names none.
    int failed = 0;
    const bool ok = CULFailureCriteria::CheckInteractionSection(*m_system, m_interaction, failed);
    if (!ok)
        m_result->SetFailedMember(failed);
    return ok;
}

bool CCalcUltimateLoad1::CheckSectionData()
{
    int failed = 0;
    const bool ok = CULFailureCriteria::CheckSectionData(*m_system, failed);
    // The index is stored only when there are members at all.
    if (!ok && m_system->GetMemberCount() > 0)
        m_result->SetFailedMember(failed);
    return ok;
}

bool CCalcUltimateLoad1::CheckYieldStrength()
{
    int failed = 0;
    const bool ok = CULFailureCriteria::CheckYieldStrength(*m_system, failed);
    if (!ok)
        m_result->SetFailedMember(failed);
    return ok;
}

bool CCalcUltimateLoad1::CheckSameSections()
{
    int failed = 0;
    const bool ok = CULFailureCriteria::CheckSameSections(*m_system, failed);
    if (!ok)
        m_result->SetFailedMember(failed);
    return ok;
}

bool CCalcUltimateLoad1::StartChecks()
{
    int state = 0;
    // The second order checks the interaction relation before the section
    // kinds.
    if (!CheckStandard())
        state = kStandard;
    else if (m_second && !CheckInteractionSection())
        state = kInteraction;
    else if (!CheckSectionKinds())
        state = kSectionKind;
    else if (!m_second && !CheckInteractionSection())
        state = kInteraction;
    else if (!CheckSectionData())
        state = kSectionData;
    else if (!CULFailureCriteria::CheckMaterialSafety(m_gamma))
        state = kSafetyFactor;
    else if (!CheckYieldStrength())
        state = kYieldStrength;
    else if (!CheckSameSections())
        state = kSameSections;
    // Only the first failing check is reported, because the else-if chain stops there; a failure
    // returns false and Run ends.
    if (state != 0)
        SetState(state);
    return state == 0;
}

// ---- sample scan and utilisation ----

void CCalcUltimateLoad1::ScanMember(const IQLoadCaseR1& r, const IQSystem& w, int index, bool hingeSamples,
                                    const std::function<void(const IQSampleR1&)>& visit) const
{
    const IQMember* member = w.GetMember(index);
    if (!member)
        return;
    const IQNode* start = member->GetStartNode();
    const IQNode* end = member->GetEndNode();
    // Members ending at a node with a normal-force hinge are not judged at all.
    if (!start || !end || start->HasNormalForcePlasticHinges() || end->HasNormalForcePlasticHinges())
        return;
    const std::vector<const IQSampleR1*> samples = Samples(r, index);
    const int n = static_cast<int>(samples.size());
    if (n == 0)
        return;
    const bool startHinge = start->HasMomentPlasticHinges();
    const bool endHinge = end->HasMomentPlasticHinges();
    // An end sample is skipped where that end node has a moment hinge, since the hinge judges it.
    if (!startHinge)
        visit(*samples[0]);
    // n > 1 keeps a lone sample from being visited twice.
    if (!endHinge && n > 1)
        visit(*samples[static_cast<size_t>(n - 1)]);
    const double h = SectionHeight(*member);
    const double length = member->GetLength();
    // Example: first order (zone 0.75), h = 0.3 and a hinge at the start give lo = 0.225, so
    // interior samples with x below 0.225 are skipped.
    const double lo = startHinge ? m_zone * h : 0.0;
    const double hi = endHinge ? length - m_zone * h : length;
    for (int k = 1; k < n - 1; ++k)
    {
        const double x = samples[static_cast<size_t>(k)]->GetX();
        if (lo <= x && x <= hi)
            visit(*samples[static_cast<size_t>(k)]);
    }
    if (!hingeSamples)
        return;
    // Hinges at a member end whose second node is this member's end, where
    // the member continues at a joint, judge the member's end section too;
    // not where nothing else holds the joint: a joint of two members is
    // released by its first hinge, and a second one would leave its node
    // free.
    const auto joints = [&](const IQNode* node, const IQSampleR1& sample)
    {
        if (!node->HasMomentPlasticHinges())
            return;
        const int at = node->GetIndex();
        if (!RotationHeldBesides(w, at, index))
            return;
        for (int i = 0; i < static_cast<int>(w.GetMomentPlasticHingeCount()); ++i)
        {
            const IQMomentPlasticHinge* hinge = w.GetMomentPlasticHinge(i);
            // Each matching hinge visits the end sample once more; for the maximum taken by
            // GetMaxUtilisation such repeats change nothing.
            if (hinge && NodeIndex(hinge->GetNode()) == at && !hinge->IsInsideMember() && hinge->HasJointAt(at))
                visit(sample);
        }
    };
    joints(start, *samples[0]);
    joints(end, *samples[static_cast<size_t>(n - 1)]);
}

double CCalcUltimateLoad1::GetUtilisation(const IQSystem& w, int member, const IQSampleR1& sample) const
{
    const IQMember* m = w.GetMember(member);
    // A missing member counts as utilisation 0.
    return m ? m->GetPlasticUtilisation(m_interaction, sample.GetM(), sample.GetQ(), sample.GetN(), m_gamma) : 0.0;
}

double CCalcUltimateLoad1::GetMaxUtilisation(const IQLoadCaseR1& r, const IQSystem& w) const
{
    // -1 remains when no sample of any member was visited; Run treats a negative result as no
    // section evaluated.
    double result = -1.0;
    for (int i = 0; i < static_cast<int>(w.GetMemberCount()); ++i)
        ScanMember(r, w, i, true,
                   [&](const IQSampleR1& s) { result = std::max(result, GetUtilisation(w, i, s)); });
    return result;
}

CCalcUltimateLoad1::SampleRef CCalcUltimateLoad1::GetGoverningSampleAtNode(const IQLoadCaseR1& r,
                                                                           const IQSystem& w, int node) const
{
    SampleRef ref;
    int memberIndex = -1;
    bool atStart = false;
    // The last non-null member in index order that touches the node wins. A member with both ends
    // at the node is taken at its start.
    for (int i = 0; i < static_cast<int>(w.GetMemberCount()); ++i)
    {
        const IQMember* m = w.GetMember(i);
        if (!m)
            continue;
        if (NodeIndex(m->GetStartNode()) == node)
        {
            memberIndex = i;
            atStart = true;
        }
        else if (NodeIndex(m->GetEndNode()) == node)
        {
            memberIndex = i;
            atStart = false;
        }
    }
    if (memberIndex < 0)
        return ref;
    const std::vector<const IQSampleR1*> samples = Samples(r, memberIndex);
    const int n = static_cast<int>(samples.size());
    if (n == 0)
        return ref;
    ref.member = memberIndex;
    double best = 0.0;
    const auto visit = [&](int k)
    {
        const double u = GetUtilisation(w, memberIndex, *samples[static_cast<size_t>(k)]);
        // The first visit is always taken. With >=, ties move to the later visited sample, which
        // lies further from the end.
        if (ref.sample < 0 || u >= best)
        {
            best = u;
            ref.sample = k;
        }
    };
    if (atStart)
    {
        int k = 0;
        visit(k);
        // Example: start samples at x = 0, 1e-8 and 0.5 visit the first two, since only x up to
        // kEndTolerance count as end samples.
        while (k + 1 < n && samples[static_cast<size_t>(k + 1)]->GetX() <= kEndTolerance)
            visit(++k);
    }
    else
    {
        const double length = w.GetMember(memberIndex)->GetLength();
        int k = n - 1;
        visit(k);
        while (k - 1 >= 0 && samples[static_cast<size_t>(k - 1)]->GetX() >= length - kEndTolerance)
            visit(--k);
    }
    return ref;
}

CCalcUltimateLoad1::Forces CCalcUltimateLoad1::GetHingeForces(const IQLoadCaseR1& r, const IQSystem& w, int hinge,
                                                              bool endJoints) const
{
    Forces f;
    const IQMomentPlasticHinge* h = w.GetMomentPlasticHinge(hinge);
    if (!h)
        return f;
    const auto at = [&](const IQNode* node, Forces& out)
    {
        const SampleRef ref = GetGoverningSampleAtNode(r, w, NodeIndex(node));
        if (ref.member < 0 || ref.sample < 0)
            return false;
        const IQSampleR1* s = Samples(r, ref.member)[static_cast<size_t>(ref.sample)];
        out.m = s->GetM();
        out.n = s->GetN();
        out.q = s->GetQ();
        return true;
    };
    // The forces come from the main node. If no sample is found there, f keeps its defaults.
    at(h->GetMainNode(), f);
    const int second = NodeIndex(h->GetNode());
    // The second node adds its forces for a hinge inside a member, or, when endJoints is set, for
    // a hinge without a joint at its second node. Each component then takes the larger magnitude
    // of the two nodes.
    if (h->IsInsideMember() || (endJoints && second >= 0 && !h->HasJointAt(second)))
    {
        Forces g;
        if (at(h->GetNode(), g))
        {
            f.m = LargerMagnitude(f.m, g.m);
            f.n = LargerMagnitude(f.n, g.n);
            f.q = LargerMagnitude(f.q, g.q);
        }
    }
    return f;
}

// ---- checks at a load factor ----

bool CCalcUltimateLoad1::CheckDissipation(const IQLoadCaseR1& r, CSystem& w, bool tolerant)
{
    return CULFailureCriteria::CheckDissipation(r, w, tolerant);
}

bool CCalcUltimateLoad1::CheckHinges(const IQLoadCaseR1& r, CSystem& w, bool tolerant)
{
    return CULFailureCriteria::CheckHinges(
        w,
        [&](int i)
        {
            // The tolerant flag also selects the end-joint rule of GetHingeForces.
            const Forces f = GetHingeForces(r, w, i, tolerant);
            return CULFailureCriteria::HingeForces{f.m, f.n, f.q};
        },
        m_options, tolerant);
}

bool CCalcUltimateLoad1::CheckSectionSlenderness(const IQLoadCaseR1& r, CSystem& w, bool tolerant)
{
    bool ok = true;
    // The scan stops at the first failing sample; the visitor returns early once ok is false.
    for (int i = 0; i < static_cast<int>(w.GetMemberCount()) && ok; ++i)
    {
        const IQMember* member = w.GetMember(i);
        ScanMember(r, w, i, false,
                   [&](const IQSampleR1& s)
                   {
                       if (!ok)
                           return;
                       const double m = s.GetM(), n = s.GetN(), q = s.GetQ();
                       const bool web = tolerant ? member->IsWebSlendernessOkTol(m, n, q, m_ee, m_gamma)
                                                 : member->IsWebSlendernessOk(m, n, q, m_ee, m_gamma);
                       const bool flange = tolerant ? member->IsFlangeSlendernessOkTol(m, n, m_ee, m_gamma)
                                                    : member->IsFlangeSlendernessOk(m, n, m_ee, m_gamma);
                       ok = web && flange;
                   });
    }
    return ok;
}

bool CCalcUltimateLoad1::CheckHingeStrains(CSystem& w, double lambda, bool tolerant)
{
    // Without normal-force hinges the check holds without fetching results.
    if (w.GetNormalForcePlasticHingeCount() == 0)
        return true;
    return CULFailureCriteria::CheckHingeStrains(Results(w, lambda), w, tolerant);
}

bool CCalcUltimateLoad1::CheckElasticStresses(const IQLoadCaseR1& r, CSystem& w)
{
    return CULFailureCriteria::CheckElasticStresses(r, w, m_gamma);
}

void CCalcUltimateLoad1::RecordFailures(const IQLoadCaseR1& r, CSystem& w, double lambda, CSystemULR1& record)
{
    for (int i = 0; i < static_cast<int>(w.GetMomentPlasticHingeCount()); ++i)
    {
        const IQMomentPlasticHinge* hinge = w.GetMomentPlasticHinge(i);
        const IQMember* member = hinge->GetMember();
        if (!member)
            continue;
        const Forces f = GetHingeForces(r, w, i, false);
        // With hinge slenderness off, m_lastWeb and m_lastFlange are not updated and keep their
        // earlier values.
        if (m_hingeSlenderness)
        {
            m_lastWeb = member->IsHingeWebSlendernessOkTol(f.m, f.n, f.q, m_gamma);
            m_lastFlange = member->IsHingeFlangeSlendernessOkTol(f.m, f.n, m_gamma);
        }
        const bool shear = member->IsShearBelowLimit2(f.q, m_gamma);
        const bool rotation = hinge->CheckAllowableRotationTol(m_rotationCheck);
        // Each failed kind is recorded for the hinge. The state of the last failure set is the one
        // that stays.
        const auto fail = [&](int state, int kind)
        {
            SetState(state);
            record.AddFailurePlasticHinge(CFailurePlasticHinge(i, kind));
        };
        if (!m_lastWeb)
            fail(kWebHinge, IQFailurePlasticHinge::kWebSlenderness);
        if (!m_lastFlange)
            fail(kFlangeHinge, IQFailurePlasticHinge::kFlangeSlenderness);
        if (!shear)
            fail(kShearHinge, IQFailurePlasticHinge::kShearForce);
        if (!rotation)
            fail(kRotation, IQFailurePlasticHinge::kAllowableRotation);
    }
    // Strain and section-slenderness failures are checked tolerantly after the hinges, and their
    // states replace a hinge state.
    if (!CheckHingeStrains(w, lambda, true))
        SetState(kStrain);
    if (m_sectionSlenderness && !CheckSectionSlenderness(r, w, true))
        SetState(kSectionSlenderness);
}

void CCalcUltimateLoad1::AddSlendernessResults(const IQLoadCaseR1& r, CSystem& w, CSystemULR1& record)
{
    for (int i = 0; i < static_cast<int>(w.GetMemberCount()); ++i)
    {
        const IQMember* member = w.GetMember(i);
        const std::vector<const IQSampleR1*> samples = Samples(r, i);
        double webLimit = 0.0, flangeLimit = 0.0, webRatio = 0.0, flangeRatio = 0.0;
        for (size_t k = 0; k < samples.size(); ++k)
        {
            const IQSampleR1& s = *samples[k];
            const double wl = member->GetWebSlendernessLimit(s.GetM(), s.GetN(), s.GetQ(), m_ee, m_gamma);
            const double fl = member->GetFlangeSlendernessLimit(s.GetM(), s.GetN(), m_ee, m_gamma);
            // The limits are the minimum over all samples. A member without samples gets zeros in
            // all four fields.
            webLimit = k == 0 ? wl : std::min(webLimit, wl);
            flangeLimit = k == 0 ? fl : std::min(flangeLimit, fl);
        }
        if (!samples.empty())
        {
            // The web ratio uses the shear of the member's last sample.
            webRatio = member->GetWebSlenderness(samples.back()->GetQ(), m_ee, m_gamma);
            flangeRatio = member->GetFlangeSlenderness();
        }
        CSlendRatioR1 result;
        result.SetChecked(webLimit, flangeLimit, webRatio, flangeRatio);
        result.SetMemberIndex(i);
        record.AddSlendRatioR1(result);
    }
}

namespace
{
template <class F>
double HingeValue(CCalcUltimateLoad1& calc, CSystem& w, double lambda, int hinge, F value)
{
    const IQMomentPlasticHinge* h = w.GetMomentPlasticHinge(hinge);
    const IQMember* member = h ? h->GetMember() : nullptr;
    if (!member)
        return 0.0;
    // The forces are taken afresh from the results at lambda on every call, without end joints.
    const CCalcUltimateLoad1::Forces f =
        calc.GetHingeForces(calc.Results(w, lambda), w, hinge, false);
    return value(*member, f);
}
} // namespace

double CCalcUltimateLoad1::GetHingeWebLimit(CSystem& w, double lambda, int hinge)
{
    return HingeValue(*this, w, lambda, hinge, [&](const IQMember& m, const Forces& f)
                      { return m.GetHingeWebSlendernessLimit(f.m, f.n, f.q, m_gamma); });
}

double CCalcUltimateLoad1::GetHingeFlangeLimit(CSystem& w, double lambda, int hinge)
{
    return HingeValue(*this, w, lambda, hinge, [&](const IQMember& m, const Forces& f)
                      { return m.GetHingeFlangeSlendernessLimit(f.m, f.n, m_gamma); });
}

double CCalcUltimateLoad1::GetHingeWebRatio(CSystem& w, double lambda, int hinge)
{
    return HingeValue(*this, w, lambda, hinge,
                      [&](const IQMember& m, const Forces& f) { return m.GetWebSlenderness(f.q, m_ee, m_gamma); });
}

double CCalcUltimateLoad1::GetHingeFlangeRatio(CSystem& w, double lambda, int hinge)
{
    return HingeValue(*this, w, lambda, hinge,
                      [](const IQMember& m, const Forces&) { return m.GetFlangeSlenderness(); });
}

// ---- hinges ----

bool CCalcUltimateLoad1::IsHingeMomentConverged(double a, double b)
{
    // The magnitudes are compared in absolute terms. Example: -2.004 and 2.0 differ by 0.004 and
    // count as converged.
    return std::fabs(std::fabs(b) - std::fabs(a)) < 0.01;
}

void CCalcUltimateLoad1::IterateHingeMoments(int count, bool& converged, CSystem& w, double lambda)
{
    const IQLoadCaseR1& r = Results(w, lambda);
    // The count is capped at the number of moment hinges in w.
    count = std::min(count, static_cast<int>(w.GetMomentPlasticHingeCount()));
    for (int i = 0; i < count; ++i)
    {
        CMomentPlasticHinge* hinge = w.GetMomentPlasticHingeAt(i);
        const IQMember* member = hinge->GetMember();
        if (!member)
            continue;
        // M, N, Q at the main node; the primed values take the larger
        // magnitude of both nodes for a hinge inside a member.
        Forces m0;
        {
            const SampleRef ref = GetGoverningSampleAtNode(r, w, NodeIndex(hinge->GetMainNode()));
            if (ref.member >= 0)
            {
                const IQSampleR1* s = Samples(r, ref.member)[static_cast<size_t>(ref.sample)];
                m0 = Forces{s->GetM(), s->GetN(), s->GetQ()};
            }
        }
        const Forces primed = GetHingeForces(r, w, i, false);
        double mr = 0.0, lv1 = 0.0, lv2 = 0.0;
        // Centric hinges take the moment reduced for N and V from the primed forces. Eccentric
        // hinges keep their current moment and get new limit values from the main-node M and N.
        if (m_centric)
            mr = member->GetReducedPlasticMomentNV(m_interaction, primed.m, primed.n, primed.q, m_gamma);
        else
        {
            double unused = 0.0;
            member->GetPlasticLimitValuesEx(m0.m, m0.n, primed.q, unused, lv1, lv2, m_gamma);
            mr = hinge->GetMoment();
        }
        const int mainIndex = NodeIndex(hinge->GetMainNode());
        // The sign of mr follows m0.m and how each member meets the main node. Every member
        // touching the node overwrites it, so the last one in index order decides. Example: m0.m =
        // 5 with a member ending there gives a positive mr.
        for (int k = 0; k < static_cast<int>(w.GetMemberCount()); ++k)
        {
            const IQMember* mk = w.GetMember(k);
            if (NodeIndex(mk->GetEndNode()) == mainIndex)
                mr = m0.m > 0.0 ? std::fabs(mr) : -std::fabs(mr);
            else if (NodeIndex(mk->GetStartNode()) == mainIndex)
                mr = m0.m > 0.0 ? -std::fabs(mr) : std::fabs(mr);
        }
        hinge->SetMoment(mr);
        if (!m_centric)
            hinge->SetLimitValues(lv1, lv2);
        // converged is only ever cleared here; the caller starts it at true for each pass.
        converged = converged && IsHingeMomentConverged(primed.m, mr);
    }
}

void CCalcUltimateLoad1::SetAllowableRotations(CSystem& s)
{
    const CSystem* newest = nullptr;
    if (m_result && m_result->GetSystemULCount() > 0)
        newest = m_result->GetStep(static_cast<int>(m_result->GetSystemULCount()) - 1).system;
    const int b = newest ? static_cast<int>(newest->GetMomentPlasticHingeCount()) : 0;
    for (int i = 0; i < static_cast<int>(s.GetMomentPlasticHingeCount()); ++i)
    {
        CMomentPlasticHinge* hinge = s.GetMomentPlasticHingeAt(i);
        // Hinges that the newest record already has, matched by index, keep that record's
        // allowance.
        if (i < b)
        {
            hinge->SetAllowableRotation(newest->GetMomentPlasticHingeAt(i)->GetAllowableRotation());
            continue;
        }
        const IQMember* member = hinge->GetMember();
        const double h = member ? SectionHeight(*member) : 0.0;
        // New hinges get 0.006 times their reference length over the section height, at most 0.1.
        // Example: 2.0 / 0.3 gives 0.04. Without a positive height they get 0.1.
        hinge->SetAllowableRotation(h > 0.0 ? std::min(0.1, 0.006 * hinge->GetReferenceLength() / h) : 0.1);
    }
}

void CCalcUltimateLoad1::AddHingeResults(CSystem& s, double lambda, CSystemULR1& record)
{
    // Entries for normal-force hinges come first, followed by the moment hinges in index order.
    for (int i = 0; i < static_cast<int>(s.GetNormalForcePlasticHingeCount()); ++i)
        record.AddPlasticHingeR1(CPlasticHingeR1()); // no check: web state 2, flange state 3
    for (int i = 0; i < static_cast<int>(s.GetMomentPlasticHingeCount()); ++i)
    {
        CPlasticHingeR1 result;
        result.SetChecked(GetHingeWebLimit(s, lambda, i), GetHingeFlangeLimit(s, lambda, i),
                          GetHingeWebRatio(s, lambda, i), GetHingeFlangeRatio(s, lambda, i));
        record.AddPlasticHingeR1(result);
    }
}

// ---- the run ----

void CCalcUltimateLoad1::WriteFinalRecord(CSystem& w, double f, double lambdaU, double lambdaL)
{
    CSystemULR1 record;
    // A record with the factor, the bracket and the utilisation, but with no hinge or failure
    // entries.
    Append(record, w, f, lambdaU, lambdaL);
}

void CCalcUltimateLoad1::WriteAnalysisFailure(int status, CSystem& w, double lambda, double lambdaU,
                                              double lambdaL)
{
    if (m_second)
    {
        // The second order names an invalid (kinematic) structure 2 and a
        // load case without loads 4; it has no state for the others.
        status = status == 2 ? 1 : status == 4 ? 3 : status == 0 || status == 1 ? status : 7;
    }
    if (status == 1 || status == 3)
    {
        if (status == 3)
            SetState(kNoLoads);
        else
        {
            const IQSystemR1* state = w.GetSystemR1();
            // Status 3 in the working structure's first-order state names an invalid member; any
            // other status counts as kinematic.
            SetState(state && state->GetStatus() == 3 ? kInvalidMember : kKinematic);
        }
        WriteFinalRecord(w, lambda, lambdaU, lambdaL);
        return;
    }
    // Invalid structure keeps state 2; every other failure would otherwise
    // leave "running" (or the state of an earlier run) behind.
    if (status != 2)
        SetState(kULStateAnalysisFailed);
}

void CCalcUltimateLoad1::EndElastic(CSystem*& w, double lambdaN)
{
    double f = lambdaN;
    // Without a valid analysis at lambdaN the bracket top lies above the buckling load. The result
    // is then 0.999 of it, for example 2.495 for 2.5.
    if (m_second && !m_valid)
    {
        // The accepted bracket ends above the buckling load: the structure
        // fails by instability just below it.
        SetOwnState(m_ee ? kStabilityElastic : kStabilityElasticPlastic);
        f = 0.999 * lambdaN;
    }
    else
    {
        const IQLoadCaseR1& r = Results(*w, lambdaN);
        const bool okS = CheckSectionSlenderness(r, *w, true);
        // The end state tells EE from EP and whether the tolerant section-slenderness check held
        // at lambdaN.
        SetState(m_ee ? (okS ? kEEEnd : kEESlenderness) : (okS ? kEPEnd : kEPSlenderness));
    }
    // The structure before the load: a copy at factor 1.
    CSystemULR1 record;
    // The copy at factor 1 is held by its record, so Release leaves it alone.
    auto* first = new CSystem(*w, *WorkingLoadCase(*w));
    WorkingLoadCase(*first)->SetFactor(1.0);
    record.SetSystem(first);
    record.SetLoadFactor(1.0);
    m_result->AddSystemUL(record);
    // The same record object is filled again for the working structure at f after the slenderness
    // results are added.
    AddSlendernessResults(Results(*w, lambdaN), *w, record);
    WorkingLoadCase(*w)->SetFactor(f);
    record.SetSystem(w);
    record.SetLoadFactor(f);
    record.SetUtilisation(m_utilisation);
    m_result->AddSystemUL(record);
}

bool CCalcUltimateLoad1::EvaluateEvent(CSystem*& w, double lambdaN, double lambdaU, double lambda, bool okB,
                                       bool okA, bool okC, bool okD)
{
    // V1
    CSystemULR1 record;
    // V0 (second order): the event lies at the buckling load.
    if (m_second && !m_valid)
    {
        SetOwnState(kStabilitySystem);
        AddHingeResults(*w, lambdaN, record);
        RecordFailures(Results(*w, lambdaN), *w, lambdaN, record);
        Append(record, *w, lambdaN, lambdaU, lambda);
        return true;
    }
    // V2
    if (!okB || !okC || !okD)
    {
        AddHingeResults(*w, lambdaN, record);
        RecordFailures(Results(*w, lambdaN), *w, lambdaN, record);
        Append(record, *w, lambdaN, lambdaU, lambda);
        return true;
    }
    // V3
    if (!okA)
    {
        bool momentFailed = false;
        // Every hinge that turns or stretches against its sense is marked. Hinge results are added
        // only when a moment hinge failed.
        for (int i = 0; i < static_cast<int>(w->GetMomentPlasticHingeCount()); ++i)
            if (!w->GetMomentPlasticHinge(i)->CheckRotationTol())
            {
                SetState(kNegativeDissipation);
                record.AddFailurePlasticHinge(CFailurePlasticHinge(i, IQFailurePlasticHinge::kNegativeDissipation));
                momentFailed = true;
            }
        for (int i = 0; i < static_cast<int>(w->GetNormalForcePlasticHingeCount()); ++i)
            if (!w->GetNormalForcePlasticHinge(i)->CheckElongation())
            {
                SetState(kNegativeDissipation);
                record.AddFailurePlasticHinge(CFailurePlasticHinge(i, IQFailurePlasticHinge::kNegativeDissipation));
            }
        if (momentFailed)
            AddHingeResults(*w, lambdaN, record);
        Append(record, *w, lambdaN, lambdaU, lambda);
        return true;
    }
    // V4
    const double half = m_band / 2.0;
    // Only a utilisation inside the band around 1 leads to a hinge search. Example: with m_band
    // 0.02, values from 0.99 to 1.01 qualify.
    if (m_utilisation >= 1.0 - half && m_utilisation <= 1.0 + half)
    {
        bool mechanism = false, compression = false;
        FindPlasticHinges(w, lambdaN, lambdaU, lambda, mechanism, compression, record);
        // The insertion result is checked right after the search and stops the run as an analysis
        // failure.
        if (m_insertFailed)
        {
            SetState(kULStateAnalysisFailed);
            return true;
        }
        // The second-order search never reports both; it names the
        // mechanism first.
        if (m_second && mechanism)
        {
            SetState(kMechanism);
            return true;
        }
        // In first order a compression member is reported before a mechanism.
        if (compression)
        {
            SetState(kCompressionMember);
            return true;
        }
        if (mechanism)
        {
            SetState(kMechanism);
            return true;
        }
        // Hinges were found, but the last analysis lay above the buckling load.
        if (m_second && !m_valid)
        {
            SetOwnState(kStabilitySystem);
            return true;
        }
        return false;
    }
    // V5
    SetState(kOutsideBand);
    AddHingeResults(*w, lambdaN, record);
    Append(record, *w, lambdaN, lambdaU, lambda);
    return true;
}

void CCalcUltimateLoad1::Run(CUL_Prop* options)
{
    // S1
    m_hingeToHinge = options->IsHingeToHinge();
    // S2
    const int previous = m_result->GetState();
    // Only a cancelled or paused run of this order, without a restart request, is resumed. The
    // last record is used only when records exist.
    const bool resumable =
        (previous == OrderState(kCancelled) || previous == OrderState(kPaused)) && !options->IsRestart();
    const bool continuing = resumable && m_result->GetSystemULCount() > 0;
    double lambda = 1.0, lambdaN = 1.0, lambdaL = 0.0, lambdaU = -1.0;
    CULResultAccess::Step lastStep;
    if (continuing)
        lastStep = m_result->GetStep(static_cast<int>(m_result->GetSystemULCount()) - 1);
    const CULResultAccess::Step* last = continuing ? &lastStep : nullptr;
    if (last)
    {
        lambdaU = last->upperLoadFactor;
        lambdaL = last->lowerLoadFactor;
        lambdaN = last->loadFactor;
        // In hinge-to-hinge mode the search restarts at the lower bound with an open bracket.
        // Otherwise it continues at the last load factor, keeping the stored bracket.
        if (m_hingeToHinge)
        {
            lambda = lambdaL;
            lambdaN = lambdaL;
            lambdaU = -1.0;
        }
        else
            lambda = lambdaN;
    }
    // S3 (the switches were set from the options at construction)
    // S4
    if (!StartChecks())
        return;
    // S5
    CSystem* w = nullptr;
    // A resumed run works on a copy of the last record's structure, and a new run on a copy of the
    // model.
    if (last)
        w = new CSystem(*last->system, *WorkingLoadCase(*last->system));
    else
    {
        w = new CSystem(*m_system, *m_loadCase);
        if (options->IsRefineSubdivision())
            Refine(*w);
        // A second-order run resumed without records keeps the initial
        // structure the result holds.
        if (!(m_second && resumable))
        {
            // The initial structure gets the same subdivision as the working copy, so the records
            // stay comparable.
            auto* initial = new CSystem(*m_system, *m_loadCase);
            if (options->IsRefineSubdivision())
                Refine(*initial);
            m_result->SetInitialSystem(initial);
        }
    }
    const int maxIter = m_second ? options->GetMaxIterSecondOrder() : options->GetMaxIterFirstOrder();
    const int maxHingeIter = options->GetMaxHingeIterations();
    // Option value 0 turns hinge-moment iteration on.
    const bool hingeIteration = options->GetHingeIteration() == 0;
    const double half = m_band / 2.0;
    bool okA = true, okB = true, okC = true, okD = true, okE = true;

    const auto narrow = [&]
    {
        // Relative width of the bracket. Example: lambdaL 2.0 and lambdaU 2.00001 give 5e-6. With
        // lambdaL 0 the width is not finite and the bracket never counts as narrow.
        const double width = std::fabs((lambdaU - lambdaL) / lambdaL);
        return std::isfinite(width) && m_bracketTolerance > width;
    };
    const auto finish = [&](CSystem* s) { Release(s); };

    for (;;)
    {
        // L1
        int k = 0;
        // k counts trials in this bracket search, and m_refinements counts widenings of a narrow
        // bracket.
        m_refinements = 0;
        bool event = false;
        for (;;)
        {
            // L2
            CLoadCase* lw = WorkingLoadCase(*w);
            const int status = Results(*w, lambda).GetStatus();
            // Second order: a load above the buckling load is a failed trial.
            const bool aboveBuckling = m_second && status == 1;
            // Any analysis failure ends the run, except a second-order trial above the buckling
            // load, which is treated as a rejected trial.
            if (status != 0 && !aboveBuckling)
            {
                if (status == 2)
                    SetState(kKinematic);
                WriteAnalysisFailure(status, *w, lambda, lambdaU, lambdaL);
                return finish(w);
            }
            if (!aboveBuckling)
                m_valid = true;
            // L3
            if (!aboveBuckling)
                SetState(kRunning);
            // L4
            if (hingeIteration && w->GetMomentPlasticHingeCount() > 0 && k > 0)
            {
                int passes = 0;
                for (;;)
                {
                    bool converged = true;
                    IterateHingeMoments(static_cast<int>(w->GetMomentPlasticHingeCount()), converged, *w, lambda);
                    lw->SetModified();
                    ++passes;
                    // passes is raised before the test, so at most maxHingeIter + 1 passes run.
                    // Cancellation is checked only after a pass that did not reach the limit.
                    if (passes > maxHingeIter)
                        break;
                    if (Cancelled())
                    {
                        SetState(kCancelled);
                        WriteFinalRecord(*w, lambda, lambdaU, lambdaL);
                        return finish(w);
                    }
                    if (converged)
                        break;
                }
            }
            const IQLoadCaseR1& r = Results(*w, lambda);
            // L4a (second order): above the buckling load the utilisation and
            // the checks keep the values of the last analysis below it.
            const int checked = r.GetStatus();
            // Above the buckling load m_valid is false. The checks below are then skipped, and the
            // utilisation and flags keep the values of the last valid analysis.
            if (m_second)
                m_valid = checked != 1;
            if (checked != 0 && !(m_second && checked == 1))
            {
                WriteAnalysisFailure(checked, *w, lambda, lambdaU, lambdaL);
                return finish(w);
            }
            if (m_valid)
            {
                // L5
                if (w->GetMomentPlasticHingeCount() > 0 || w->GetNormalForcePlasticHingeCount() > 0)
                {
                    // The hinge checks run only when the structure has hinges; otherwise the flags
                    // keep their values.
                    okA = CheckDissipation(r, *w, false);
                    okD = CheckHingeStrains(*w, lambda, false);
                    okB = CheckHinges(r, *w, false);
                }
                // L6
                m_utilisation = GetMaxUtilisation(r, *w);
                if (m_utilisation < 0.0)
                {
                    // No section could be judged: no factor is proven safe.
                    SetState(kULStateNoSectionEvaluated);
                    WriteFinalRecord(*w, lambda, lambdaU, lambdaL);
                    return finish(w);
                }
                // L7
                okE = true;
                // EE checks the elastic stresses and the section slenderness. EP, or the
                // section-slenderness option, checks only the slenderness. Otherwise okC keeps its
                // previous value.
                if (m_ee)
                {
                    okE = CheckElasticStresses(r, *w);
                    okC = CheckSectionSlenderness(r, *w, false);
                }
                else if (m_ep || m_sectionSlenderness)
                    okC = CheckSectionSlenderness(r, *w, false);
            }
            // L8
            const bool accepted = m_utilisation < 1.0 && okA && okB && okC && okD && okE && m_valid;
            // L9
            if (accepted && m_system->HasULObserver())
            {
                if (m_second)
                    m_progress.SetLoadFactorSecondOrder(lambda);
                else
                    m_progress.SetLoadFactor(lambda);
                Notify(lambda, false);
            }
            // L10
            if (static_cast<long long>(m_refinements) > maxIter && m_utilisation <= 1.0 + half)
            {
                SetState(kWideningLimit);
                WriteFinalRecord(*w, lambda, lambdaU, lambdaL);
                return finish(w);
            }
            if (static_cast<long long>(m_refinements) > static_cast<long long>(maxIter) + 20)
            {
                SetState(kWideningLimit);
                WriteFinalRecord(*w, lambda, lambdaU, lambdaL);
                return finish(w);
            }
            ++k;
            // The same limit applies to trials in one search when the utilisation is not above the
            // band.
            if (k > maxIter && m_utilisation <= 1.0 + half)
            {
                SetState(kBisectionLimit);
                WriteFinalRecord(*w, lambda, lambdaU, lambdaL);
                return finish(w);
            }
            // L11
            if (accepted)
            {
                // An accepted trial commits the hinge state and becomes the lower bound.
                for (int i = 0; i < static_cast<int>(w->GetMomentPlasticHingeCount()); ++i)
                    w->GetMomentPlasticHingeAt(i)->CommitStep();
                for (int i = 0; i < static_cast<int>(w->GetNormalForcePlasticHingeCount()); ++i)
                    w->GetNormalForcePlasticHingeAt(i)->CommitStep();
                lambdaL = lambdaN;
                // While no trial has been rejected, the factor grows. Example with m_band 0.02: a
                // utilisation of 0.9 or more gives ×1.1, a near-zero one gives ×2, and 0.5 scales
                // lambdaN from 1 to 2.
                if (lambdaU < 0.0)
                {
                    const double u = std::fabs(m_utilisation);
                    if (u >= 1.0 - 5.0 * m_band)
                        lambdaN *= 1.1;
                    else if (u < 1e-14)
                        lambdaN *= 2.0;
                    else
                        lambdaN /= m_utilisation;
                }
                else
                    lambdaN = (lambdaU + lambdaN) / 2.0;
            }
            else
            {
                // A rejected trial becomes the upper bound and the next trial bisects downward.
                lambdaU = lambdaN;
                lambdaN = (lambdaN + lambdaL) / 2.0;
            }
            // L12
            if (narrow())
            {
                const bool checksHold = okB && okC && okD && okE && m_valid;
                const bool inBand = m_utilisation >= 1.0 - half && m_utilisation <= 1.0 + half;
                bool decide = true;
                // With all checks holding but the utilisation outside the band, the upper bound is
                // raised by 1% and k restarts at 1. Below the band the tolerance is also
                // tightened. Past maxIter widenings no decision is taken.
                if (checksHold && !inBand)
                {
                    event = false;
                    if (m_utilisation < 1.0 - half)
                        m_bracketTolerance = m_second ? 1e-5 : 1e-6;
                    lambdaU *= 1.01;
                    ++m_refinements;
                    k = 1;
                    decide = static_cast<long long>(m_refinements) <= maxIter;
                }
                if (decide)
                    event = (okA && checksHold && inBand) || !(okA && checksHold);
            }
            // L12a (second order): a bracket whose upper end lies above the
            // buckling load is accepted at four times the tolerance.
            if (m_second && okA && okB && okC && okD && okE && !m_valid)
            {
                const double width = std::fabs((lambdaU - lambdaL) / lambdaL);
                if (std::isfinite(width) && 4.0 * m_bracketTolerance > width)
                    event = true;
            }
            // L13
            if (Cancelled())
            {
                SetState(kCancelled);
                WriteFinalRecord(*w, lambdaN, lambdaU, lambdaL);
                return finish(w);
            }
            // L14
            if (!event)
            {
                lambda = lambdaN;
                continue;
            }
            // L15
            lambda = lambdaL;
            // The lower bound is the accepted factor. With a narrow bracket, EvaluateEvent and
            // EndElastic work at the upper end.
            if (narrow())
                lambdaN = lambdaU;
            break;
        }
        // L16
        if (m_ee || m_ep)
        {
            EndElastic(w, lambdaN);
            SetFinishedMarker(*options, true);
            return finish(w);
        }
        // H1
        if (w->GetMomentPlasticHingeCount() > 0 || w->GetNormalForcePlasticHingeCount() > 0)
        {
            // At lambdaN the hinge and slenderness checks run again in tolerant form before the
            // event is judged.
            const IQLoadCaseR1& r = Results(*w, lambdaN);
            okC = true;
            if (m_sectionSlenderness)
                okC = CheckSectionSlenderness(r, *w, true);
            okD = CheckHingeStrains(*w, lambdaN, true);
            okB = CheckHinges(r, *w, true);
            okA = CheckDissipation(r, *w, true);
        }
        // H2
        const bool ended = EvaluateEvent(w, lambdaN, lambdaU, lambda, okB, okA, okC, okD);
        // H3
        if (ended)
        {
            SetFinishedMarker(*options, true);
            // In hinge-to-hinge mode the run stops after every event, ended or not.
            if (!m_hingeToHinge)
                return finish(w);
        }
        // H4
        if (m_hingeToHinge)
        {
            // A step without an end pauses the run, so the next request resumes from its record.
            if (!ended)
                SetState(kPaused);
            WorkingLoadCase(*w)->SetModified();
            return finish(w);
        }
        // H5
        lambdaN = lambda;
        lambdaU = -1.0;
        if (Cancelled())
        {
            SetState(kCancelled);
            WriteFinalRecord(*w, lambda, -1.0, lambda);
            return finish(w);
        }
        m_bracketTolerance = m_second ? 1e-4 : 1e-5;
    }
}
