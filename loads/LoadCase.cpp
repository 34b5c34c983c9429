/*
 * Implements a load case. It keeps one list per load kind and a set of results, each kept against
 * the load case's stamp. Every Add or Remove goes through SetModified, which renews the stamp,
 * flags the per-member design input for re-derivation and passes the change up to the owning
 * load-case group. Each result getter reruns its analysis only when its stored stamp, and where
 * used its load factor, system build, options or stability method, no longer match. With no system
 * or no registered analyses, it records a failure status and stamps the result, so the failure is
 * kept until the next change. The helpers that remove the loads of a deleted member, node, support
 * or linkage, or rescale a member's loads, walk these lists.
 */
#include "loads/LoadCase.h"

#include "loads/ConLL.h"
#include "loads/ConMassML.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/GConML.h"
#include "loads/GTrapezML.h"
#include "loads/IQLoadCaseAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LConML.h"
#include "loads/LTrapezML.h"
#include "loads/MassML.h"
#include "loads/MassNL.h"
#include "loads/PTrapezML.h"
#include "loads/ResultRefresh.h"
#include "loads/SuppSettlementSL.h"
#include "loads/System.h"
#include "loads/TempML.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/Exception.h"

#include <cmath>

// Generates Add, Remove and Get for one load kind. Add and Remove both mark the load case
// modified; Get does not.
#define TRABECON_LOAD_KIND_IMPL(Kind, list)                                   \
    void CLoadCase::Add##Kind(C##Kind* load)                                  \
    {                                                                         \
        list.Add(load);                                                       \
        SetModified();                                                        \
    }                                                                         \
    void CLoadCase::Remove##Kind(int i)                                       \
    {                                                                         \
        list.Remove(i);                                                       \
        SetModified();                                                        \
    }                                                                         \
    C##Kind* CLoadCase::Get##Kind##Ptr(int i) const { return list.Get(i); }

TRABECON_LOAD_KIND_IMPL(ConNL, m_conNL)
TRABECON_LOAD_KIND_IMPL(GConML, m_gConML)
TRABECON_LOAD_KIND_IMPL(LConML, m_lConML)
TRABECON_LOAD_KIND_IMPL(GTrapezML, m_gTrapezML)
TRABECON_LOAD_KIND_IMPL(LTrapezML, m_lTrapezML)
TRABECON_LOAD_KIND_IMPL(PTrapezML, m_pTrapezML)
TRABECON_LOAD_KIND_IMPL(TempML, m_tempML)
TRABECON_LOAD_KIND_IMPL(FLackML, m_fLackML)
TRABECON_LOAD_KIND_IMPL(SuppSettlementSL, m_suppSettlementSL)
TRABECON_LOAD_KIND_IMPL(ConLL, m_conLL)
TRABECON_LOAD_KIND_IMPL(MassNL, m_massNL)
TRABECON_LOAD_KIND_IMPL(MassML, m_massML)
TRABECON_LOAD_KIND_IMPL(ConMassML, m_conMassML)

#undef TRABECON_LOAD_KIND_IMPL

namespace
{
// Removes, from the last to the first, every load of `list` for which
// `matches` holds, through the kind's Remove so that numbers stay
// consecutive.
template <class T, class Match, class Remove>
void RemoveMatching(const CLoadList<T>& list, Match matches, Remove remove)
{
    // Walking backwards keeps the indices still to visit valid while later entries are removed and
    // the rest shift down.
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (matches(*list.Get(i)))
            remove(i);
}

// Matches by member index, not by address. A load with no member never matches.
template <class T>
bool OnMember(const T& load, const IQMember* member)
{
    const IQMember* loaded = load.GetMember();
    return loaded && loaded->GetIndex() == member->GetIndex();
}

// Clears the whole-member flag on loads of the member with that index; loads on other members keep
// their flag.
template <class T>
void ClearWholeMember(const CLoadList<T>& list, int memberIndex)
{
    for (int i = 0; i < list.GetSize(); ++i)
    {
        T& load = *list.Get(i);
        if (load.GetMember()->GetIndex() == memberIndex && load.IsWholeMember())
            load.SetWholeMember(false);
    }
}

// A load is marked when its distance and L0 are 0 and L1 equals its member's length exactly. Flags
// are only set here, never cleared.
template <class T>
void MarkWholeMember(const CLoadList<T>& list)
{
    for (int i = 0; i < list.GetSize(); ++i)
    {
        T& load = *list.Get(i);
        if (load.GetDist() == 0.0 && load.GetL0() == 0.0 && load.GetL1() == load.GetMember()->GetLength())
            load.SetWholeMember(true);
    }
}

template <class T>
void ScaleTrapezoids(const CLoadList<T>& list, const IQMember* member, double factor)
{
    for (int i = 0; i < list.GetSize(); ++i)
    {
        T& load = *list.Get(i);
        if (!OnMember(load, member) || load.IsWholeMember())
            continue;
        load.SetL2(factor * load.GetL2());
        load.SetL1(factor * load.GetL1());
        load.SetL0(factor * load.GetL0());
        load.SetDist(factor * load.GetDist());
    }
}
} // namespace

// A self-weight case builds its loads before the design input is sized. With no system, no loads
// are built and the input is empty.
CLoadCase::CLoadCase(CSystem* system, CLCGroup* group, const CString& name, double factor, bool alternating,
                     bool selfWeight)
    : m_selfWeight(selfWeight), m_system(system), m_group(group), m_name(name), m_factor(factor),
      m_alternating(alternating)
{
    if (m_selfWeight)
        CreateSelfWeightLoads();
    m_designProps.Init(system ? static_cast<int>(system->GetMemberCount()) : 0);
}

CLoadCase::~CLoadCase()
{
    // The loads are cleared without SetModified, since the load case is being destroyed.
    DeleteLoads();
    m_designProps.RemoveAll();
}

IQSystem* CLoadCase::GetSystem() const
{
    return m_system;
}

IQLCGroup* CLoadCase::GetLCGroup() const
{
    return m_group;
}

bool CLoadCase::HasNoLoads() const
{
    // The three mass lists are not counted here.
    const bool none = m_conNL.GetSize() == 0 && m_gConML.GetSize() == 0 && m_lConML.GetSize() == 0 &&
                      m_gTrapezML.GetSize() == 0 && m_lTrapezML.GetSize() == 0 && m_pTrapezML.GetSize() == 0 &&
                      m_tempML.GetSize() == 0 && m_fLackML.GetSize() == 0 &&
                      m_suppSettlementSL.GetSize() == 0 && m_conLL.GetSize() == 0;
    // A system with a cable member makes the case count as loaded even when every list is empty.
    return none && !(m_system && m_system->HasCableMember());
}

int CLoadCase::GetMemberLoadCount() const
{
    // The mass member loads are left out. The summands follow the same order that GetMemberLoad
    // walks.
    return m_gConML.GetSize() + m_lConML.GetSize() + m_gTrapezML.GetSize() + m_lTrapezML.GetSize() +
           m_pTrapezML.GetSize() + m_tempML.GetSize() + m_fLackML.GetSize();
}

// Maps one flat index onto seven lists in a fixed order: GConML, LConML, GTrapezML, LTrapezML,
// PTrapezML, TempML, FLackML. For example, with 2 GConML and 3 LConML, i = 4 gives LConML 2.
// Whatever index remains after the TempML list goes to the FLackML list unchecked.
IQMemberLoad* CLoadCase::GetMemberLoad(unsigned i) const
{
    int k = static_cast<int>(i);
    // Any value above 0x7FFFFFFF would be negative once stored in k, so it is rejected with an
    // exception.
    if (i > 0x7FFFFFFFu)
        AfxThrowInvalidArgException();
    if (k < m_gConML.GetSize())
        return m_gConML.Get(k);
    k -= m_gConML.GetSize();
    if (k < m_lConML.GetSize())
        return m_lConML.Get(k);
    k -= m_lConML.GetSize();
    if (k < m_gTrapezML.GetSize())
        return m_gTrapezML.Get(k);
    k -= m_gTrapezML.GetSize();
    if (k < m_lTrapezML.GetSize())
        return m_lTrapezML.Get(k);
    k -= m_lTrapezML.GetSize();
    if (k < m_pTrapezML.GetSize())
        return m_pTrapezML.Get(k);
    k -= m_pTrapezML.GetSize();
    if (k < m_tempML.GetSize())
        return m_tempML.Get(k);
    k -= m_tempML.GetSize();
    return m_fLackML.Get(k);
}

IQConNL* CLoadCase::GetConNL(int i) const { return m_conNL.Get(i); }
IQConML* CLoadCase::GetGConML(int i) const { return m_gConML.Get(i); }
IQConML* CLoadCase::GetLConML(int i) const { return m_lConML.Get(i); }
IQTrapezML* CLoadCase::GetGTrapezML(int i) const { return m_gTrapezML.Get(i); }
IQTrapezML* CLoadCase::GetLTrapezML(int i) const { return m_lTrapezML.Get(i); }
IQTrapezML* CLoadCase::GetPTrapezML(int i) const { return m_pTrapezML.Get(i); }
IQTempML* CLoadCase::GetTempML(int i) const { return m_tempML.Get(i); }
IQFLackML* CLoadCase::GetFLackML(int i) const { return m_fLackML.Get(i); }
IQSuppSettlementSL* CLoadCase::GetSuppSettlementSL(int i) const { return m_suppSettlementSL.Get(i); }
IQConLL* CLoadCase::GetConLL(int i) const { return m_conLL.Get(i); }
IQMassNL* CLoadCase::GetMassNL(int i) const { return m_massNL.Get(i); }
IQMassML* CLoadCase::GetMassML(int i) const { return m_massML.Get(i); }
IQConMassML* CLoadCase::GetConMassML(int i) const { return m_conMassML.Get(i); }

// Only the per-member design input is copied, not loads or results.
void CLoadCase::CopyDesignMProps(CLoadCase& target) const
{
    m_designProps.CopyTo(target.m_designProps);
}

void CLoadCase::SetFactor(double factor)
{
    m_factor = factor;
    SetModified();
}

void CLoadCase::SetAlternating(bool alternating)
{
    m_alternating = alternating;
    SetModified();
}

// The owning group then outdates its own referencing superposition groups, so one load change
// reaches every combination built on it.
void CLoadCase::SetModified()
{
    m_stamp.Touch();
    m_designProps.SetModifiedAll();
    if (m_group)
        m_group->SetModified();
}

// For a self-weight case, this replaces every load with one global trapezoid per member, running
// from 0 to the member's length. The values at the start and end are gamma times the area of that
// end's section; for example, gamma 78.5 with A 0.01 gives 0.785.
void CLoadCase::CreateSelfWeightLoads()
{
    // An ordinary load case is left as it is.
    if (!m_selfWeight)
        return;
    // Every existing load is removed first, so repeated calls never stack self-weight loads.
    RemoveAllLoads();
    // acos(-1) is pi, so halfPi holds pi/2.
    const double halfPi = std::acos(-1.0) / 2;
    const int count = m_system ? static_cast<int>(m_system->GetMemberCount()) : 0;
    for (int i = 0; i < count; ++i)
    {
        CMember* member = m_system->GetMemberAt(i);
        // A member still lacking its material or a section weighs nothing yet.
        const CMaterial* material = member->GetMaterial();
        const CCrossSection* start = member->GetStartCrossSection();
        const CCrossSection* end = member->GetEndCrossSection();
        const double gamma = material ? material->GetGamma() : 0.0;
        const double f1 = start ? gamma * start->GetA() : 0.0;
        const double f2 = end ? gamma * end->GetA() : 0.0;
        m_gTrapezML.Add(new CGTrapezML(this, i, CString("Eigengewicht"), member, 0.0, 0.0, member->GetLength(),
                                       0.0, f1, f2, 0.0, 0.0, halfPi, true));
    }
    // Reached even with zero members, so the stamp is renewed after the loads are cleared.
    SetModified();
}

// Empties each list, mass lists included, without touching the stamp. RemoveAllLoads adds the
// SetModified.
void CLoadCase::DeleteLoads()
{
    m_conNL.RemoveAll();
    m_gConML.RemoveAll();
    m_lConML.RemoveAll();
    m_lTrapezML.RemoveAll();
    m_gTrapezML.RemoveAll();
    m_pTrapezML.RemoveAll();
    m_tempML.RemoveAll();
    m_fLackML.RemoveAll();
    m_suppSettlementSL.RemoveAll();
    m_conLL.RemoveAll();
    m_massNL.RemoveAll();
    m_massML.RemoveAll();
    m_conMassML.RemoveAll();
}

void CLoadCase::RemoveAllLoads()
{
    DeleteLoads();
    // The results were computed from the loads just deleted.
    SetModified();
}

// Self-weight cases are skipped entirely.
void CLoadCase::RemoveZeroLengthTrapezoidLoads()
{
    if (m_selfWeight)
        return;
    // A trapezoid whose length is below 1e-6 counts as zero-length. Each one goes through its
    // kind's Remove, which also marks the case modified.
    auto shortLoad = [](const IQMemberLoad& load) { return load.GetLength() < 1e-6; };
    RemoveMatching(m_lTrapezML, shortLoad, [this](int i) { RemoveLTrapezML(i); });
    RemoveMatching(m_gTrapezML, shortLoad, [this](int i) { RemoveGTrapezML(i); });
    RemoveMatching(m_pTrapezML, shortLoad, [this](int i) { RemovePTrapezML(i); });
}

void CLoadCase::NotifyMemberAdded(const IQMember* member)
{
    m_designProps.NotifyAdded(member->GetIndex());
}

void CLoadCase::NotifyMemberRemoved(const IQMember* member)
{
    m_designProps.NotifyRemoved(member->GetIndex());
}

// Covers every member-load list, mass member loads included. Node, support and linkage loads are
// untouched.
void CLoadCase::RemoveMemberLoads(const IQMember* member)
{
    auto on = [member](const auto& load) { return OnMember(load, member); };
    RemoveMatching(m_lConML, on, [this](int i) { RemoveLConML(i); });
    RemoveMatching(m_gConML, on, [this](int i) { RemoveGConML(i); });
    RemoveMatching(m_lTrapezML, on, [this](int i) { RemoveLTrapezML(i); });
    RemoveMatching(m_gTrapezML, on, [this](int i) { RemoveGTrapezML(i); });
    RemoveMatching(m_pTrapezML, on, [this](int i) { RemovePTrapezML(i); });
    RemoveMatching(m_tempML, on, [this](int i) { RemoveTempML(i); });
    RemoveMatching(m_fLackML, on, [this](int i) { RemoveFLackML(i); });
    RemoveMatching(m_massML, on, [this](int i) { RemoveMassML(i); });
    RemoveMatching(m_conMassML, on, [this](int i) { RemoveConMassML(i); });
}

// Removes the concentrated node loads and node masses on that node, matched by index.
void CLoadCase::RemoveNodeLoads(const CNode* node)
{
    auto on = [node](const auto& load) {
        const IQNode* loaded = load.GetNode();
        return loaded && loaded->GetIndex() == node->GetIndex();
    };
    RemoveMatching(m_conNL, on, [this](int i) { RemoveConNL(i); });
    RemoveMatching(m_massNL, on, [this](int i) { RemoveMassNL(i); });
}

void CLoadCase::RemoveSupportLoads(const CSupport* support)
{
    // Settlements with no support never match.
    auto on = [support](const CSuppSettlementSL& load) {
        const IQSupport* loaded = load.GetSupport();
        return loaded && loaded->GetIndex() == support->GetIndex();
    };
    RemoveMatching(m_suppSettlementSL, on, [this](int i) { RemoveSuppSettlementSL(i); });
}

void CLoadCase::RemoveLinkageLoads(const CLinkage* linkage)
{
    auto on = [linkage](const CConLL& load) {
        const IQLinkage* loaded = load.GetLinkage();
        return loaded && loaded->GetIndex() == linkage->GetIndex();
    };
    RemoveMatching(m_conLL, on, [this](int i) { RemoveConLL(i); });
}

// Multiplies load positions on the member by factor. Self-weight cases, temperature loads and mass
// member loads are not scaled.
void CLoadCase::ScaleMemberLoads(const IQMember* member, double factor)
{
    if (m_selfWeight)
        return;
    // For concentrated loads only the distance is scaled. Each setter call may tell the load case
    // of the change.
    for (int i = 0; i < m_lConML.GetSize(); ++i)
        if (OnMember(*m_lConML.Get(i), member))
            m_lConML.Get(i)->SetDist(factor * m_lConML.Get(i)->GetDist());
    for (int i = 0; i < m_gConML.GetSize(); ++i)
        if (OnMember(*m_gConML.Get(i), member))
            m_gConML.Get(i)->SetDist(factor * m_gConML.Get(i)->GetDist());
    ScaleTrapezoids(m_lTrapezML, member, factor);
    ScaleTrapezoids(m_gTrapezML, member, factor);
    ScaleTrapezoids(m_pTrapezML, member, factor);
    for (int i = 0; i < m_fLackML.GetSize(); ++i)
        if (OnMember(*m_fLackML.Get(i), member))
            m_fLackML.Get(i)->SetDist(factor * m_fLackML.Get(i)->GetDist());
}

void CLoadCase::SetFromMemberSwitches(int i, const SFromMemberSwitches& switches)
{
    m_designProps.SetFromMemberSwitches(i, switches);
}

// Only the trapezoid lists carry the whole-member flag.
void CLoadCase::ClearWholeMemberFlags(int memberIndex)
{
    ClearWholeMember(m_lTrapezML, memberIndex);
    ClearWholeMember(m_gTrapezML, memberIndex);
    ClearWholeMember(m_pTrapezML, memberIndex);
}

void CLoadCase::MarkWholeMemberLoads()
{
    MarkWholeMember(m_lTrapezML);
    MarkWholeMember(m_gTrapezML);
    MarkWholeMember(m_pTrapezML);
}

IQLoadCaseR1* CLoadCase::GetR1(double factor)
{
    // Only one factor is kept: asking alternately for two factors recomputes
    // each time. A NaN factor never matches.
    const bool current = m_r1.GetTimeStamp().IsEqual(m_stamp) && m_r1.GetLoadFactor() == factor;
    if (!current)
    {
        IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
        if (analyses)
            analyses->RunFirstOrder(*this, m_r1, factor);
        else
        {
            // No analysis is registered: the result says so and is kept until
            // the load case changes, as a failed run would be.
            m_r1.SetLoadFactor(factor);
            m_r1.SetStatus(6);
        }
        // Stamped in both branches, so a failed or missing run is not retried until the case
        // changes or another factor is asked for.
        m_r1.SetTimeStamp(m_stamp);
    }
    return &m_r1;
}

IQLoadCaseRDyn* CLoadCase::GetRDyn()
{
    // A dynamics dialog observing the structure always gets a fresh run.
    const bool observed = m_system && m_system->HasDynamicObserver();
    // Runs when a dynamics observer is present or when the stamp differs.
    if (observed || !m_rDyn.GetTimeStamp()->IsEqual(m_stamp))
    {
        IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
        // On failure, or when no analyses exist, the result is cleared before the error status is
        // set.
        if (!analyses || !analyses->RunDynamics(*this, m_rDyn))
        {
            m_rDyn.Clear();
            m_rDyn.SetStatus(TK_DYN_UNKNOWN_ERROR);
        }
        m_rDyn.SetTimeStamp(m_stamp);
    }
    return &m_rDyn;
}

bool CLoadCase::IsRDynValid() const
{
    return m_rDyn.GetTimeStamp()->IsEqual(m_stamp);
}

// Valid only when the result is stamped now and marked valid, and both earthquake groups exist
// under the names CLoadCaseREQ expects. A renamed group therefore forces a rerun.
bool CLoadCase::IsREQValid() const
{
    if (!m_rEQ.GetTimeStamp()->IsEqual(m_stamp) || m_rEQ.GetStatus() != TK_EQ_VALID)
        return false;
    const IQLCGroup* h = m_rEQ.GetEQGroupH();
    const IQLCGroup* v = m_rEQ.GetEQGroupV();
    return h && v && *h->GetName() == CLoadCaseREQ::GroupNameH() && *v->GetName() == CLoadCaseREQ::GroupNameV();
}

// Returns false both when the result was already valid and when the run failed; it returns true
// only after a successful run.
bool CLoadCase::UpdateREQ()
{
    if (IsREQValid())
        return false;
    IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
    const bool ran = analyses && analyses->RunEarthquake(*this, m_rEQ);
    if (!ran)
        m_rEQ.SetStatus(TK_EQ_UNKNOWN_ERROR);
    m_rEQ.SetTimeStamp(m_stamp);
    return ran;
}

IQLoadCaseR2* CLoadCase::GetR2(double factor)
{
    // Kept against the stamp and the factor, as in GetR1.
    const bool current = m_r2.GetTimeStamp().IsEqual(m_stamp) && m_r2.GetLoadFactor() == factor;
    if (!current)
    {
        IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
        // Unlike GetR1, a run that reports failure also ends with the factor set and status 7.
        if (!analyses || !analyses->RunSecondOrder(*this, m_r2, factor))
        {
            m_r2.SetLoadFactor(factor);
            m_r2.SetStatus(7);
        }
        m_r2.SetTimeStamp(m_stamp);
    }
    return &m_r2;
}

IQLoadCaseR2lin* CLoadCase::GetR2lin(double factor)
{
    // The state is brought up to date first: a new build (the load case or
    // group that gives the axial forces changed) outdates this result too.
    const IQSystemR2* state = m_system ? m_system->GetSystemR2() : nullptr;
    // Without a second-order state the result is never current, so each call reruns.
    const bool sameBuild = state != nullptr && m_r2lin.GetSystemBuild().IsEqual(*state->GetBuildStamp());
    const bool current = sameBuild && m_r2lin.GetTimeStamp().IsEqual(m_stamp) && m_r2lin.GetLoadFactor() == factor;
    if (!current)
    {
        IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
        if (!analyses || !analyses->RunLinearised(*this, m_r2lin, factor))
        {
            m_r2lin.SetLoadFactor(factor);
            m_r2lin.SetStatus(7);
        }
        // The build stamp is recorded only when a state exists. Without one, the next call reruns
        // anyway.
        if (state != nullptr)
            m_r2lin.SetSystemBuild(*state->GetBuildStamp());
        m_r2lin.SetTimeStamp(m_stamp);
    }
    return &m_r2lin;
}

IQGeneralDesignR1* CLoadCase::GetGeneralDesignR1()
{
    RefreshGeneralDesign(*this, m_system ? m_system->GetAnalyses() : nullptr, m_stamp, m_generalDesign);
    return &m_generalDesign;
}

IQLoadCaseRS* CLoadCase::GetRS()
{
    // A stability dialog observing the structure always gets a fresh run.
    if (m_system != nullptr && m_system->HasStabilityObserver())
        m_rs.Clear();
    if (!IsRSValid())
    {
        IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
        // A failed run, or one with no analyses, leaves its error status. It is still stamped
        // below, so it is not retried until something changes.
        if (!analyses || !analyses->RunStability(*this, m_rs))
            m_rs.SetStatus(kStabilityUnknownError);
        // The method in force is recorded, so IsRSValid notices when the calculation options
        // switch to another stability method.
        int method = m_system ? m_system->GetCalcOptions()->GetStabilityMethod() : 0;
        m_rs.SetStabilityMethod(method);
        m_rs.SetTimeStamp(m_stamp);
    }
    return &m_rs;
}

bool CLoadCase::IsRSValid() const
{
    if (!m_rs.GetTimeStamp()->IsEqual(m_stamp))
        return false;
    // Without a system only the stamp counts.
    return m_system == nullptr || m_rs.GetStabilityMethod() == m_system->GetCalcOptions()->GetStabilityMethod();
}

namespace
{
// The state of a result no calculation could produce (the analyses of
// this build have none): the analysis failed for a reason the run cannot
// name.
constexpr int kULAnalysisFailed = 4;

// Shared by both ultimate-load getters. The run is skipped when the stamp and the options both
// match. On success, this helper writes nothing and leaves the result as the run set it.
template <class Result, class Run>
void UpdateUltimateLoad(Result& result, const CVTimeStamp& stamp, const CUL_Prop& options, Run run)
{
    if (result.GetTimeStamp().IsEqual(stamp) && result.GetProp().IsEqual(options))
        return;
    // The run gets a copy, which it may change, while the caller's options stay const.
    CUL_Prop copy(options);
    if (!run(copy))
    {
        // On failure the adjusted copy is stored with the stamp, so the same request keeps the
        // failed state until the case or the options change.
        result.SetState(kULAnalysisFailed);
        result.SetProp(copy);
        result.SetTimeStamp(stamp);
    }
}
} // namespace

IQUltimateLoadR1* CLoadCase::GetULR1(const CUL_Prop& options)
{
    // With no system or no registered analyses, the lambda returns false, which counts as a failed
    // run.
    UpdateUltimateLoad(m_ulR1, m_stamp, options,
                       [&](CUL_Prop& copy)
                       {
                           IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
                           return analyses && analyses->RunUltimateLoad1(*this, m_ulR1, copy);
                       });
    return &m_ulR1;
}

IQUltimateLoadR2* CLoadCase::GetULR2(const CUL_Prop& options)
{
    UpdateUltimateLoad(m_ulR2, m_stamp, options,
                       [&](CUL_Prop& copy)
                       {
                           IQLoadCaseAnalyses* analyses = m_system ? m_system->GetAnalyses() : nullptr;
                           return analyses && analyses->RunUltimateLoad2(*this, m_ulR2, copy);
                       });
    return &m_ulR2;
}
