// Automatic scaling of the result diagrams: each factor is set so that the
// largest value of its kind among the results about to be drawn appears at a
// fixed target size (graphic constants), or 1 when there is no such value.

#include "app/TKGrView.h"

#include "document/TKDoc.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoads.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "loads/System.h"
#include "platform/core/UiServices.h"
#include "results/GeneralDesignR1.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQResultsRS.h"
#include "results/IQSPResults.h"
#include "results/LoadCaseREQ.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "results/SystemR1.h"
#include "results/SystemR2.h"

#include <algorithm>
#include <cmath>

// Holds the largest absolute value per kind among the results to be drawn. D collects
// deformations, N, Q and M the forces, T stresses, R and S the reinforcement kinds, matching the
// pairs in ApplyMagnitudes. Everything starts at 0.
struct CTKGrView::SMagnitudes
{
    double D = 0, N = 0, Q = 0, M = 0, T = 0, R = 0, S = 0;
    // Signs do not matter: Take(to = 3, value = -5) sets to = 5, and a later 4 leaves 5.
    static void Take(double& to, double value) { to = std::max(to, std::fabs(value)); }
};

namespace
{
// Both extremes of every quantity count, so a large negative value sets the scale as much as a
// positive one. U and W together form the deformation magnitude.
template <class TResult>
void TakeTheory(CTKGrView::SMagnitudes& m, TResult* r)
{
    using M = CTKGrView::SMagnitudes;
    M::Take(m.D, r->GetMaxU());
    M::Take(m.D, r->GetMaxW());
    M::Take(m.D, r->GetMinU());
    M::Take(m.D, r->GetMinW());
    M::Take(m.N, r->GetMaxN());
    M::Take(m.N, r->GetMinN());
    M::Take(m.Q, r->GetMaxQ());
    M::Take(m.Q, r->GetMinQ());
    M::Take(m.M, r->GetMaxM());
    M::Take(m.M, r->GetMinM());
}

// The member-envelope rule: every set switch of abMember names a value of
// the member envelope and the quantity it belongs to; the phi values are
// drawn by nothing and so scale nothing.
template <class TMember>
void TakeEnvelopeMember(CTKGrView::SMagnitudes& m, const SEnvelopeDisplay& env, TMember* r)
{
    using M = CTKGrView::SMagnitudes;
    // Each associated value is scaled with its own quantity, not with the lead one: slot 19, Q at
    // max N, goes into Q. Slots 2, 5 to 8, 11 and 14 to 17 are never read.
    const bool* a = env.abMember;
    if (a[0]) M::Take(m.D, r->GetMaxU());
    if (a[1]) M::Take(m.D, r->GetWAtMaxU());
    if (a[3]) M::Take(m.D, r->GetMaxW());
    if (a[4]) M::Take(m.D, r->GetUAtMaxW());
    if (a[9]) M::Take(m.D, r->GetMinU());
    if (a[10]) M::Take(m.D, r->GetWAtMinU());
    if (a[12]) M::Take(m.D, r->GetMinW());
    if (a[13]) M::Take(m.D, r->GetUAtMinW());
    if (a[18]) M::Take(m.N, r->GetMaxN());
    if (a[19]) M::Take(m.Q, r->GetQAtMaxN());
    if (a[20]) M::Take(m.M, r->GetMAtMaxN());
    if (a[21]) M::Take(m.Q, r->GetMaxQ());
    if (a[22]) M::Take(m.N, r->GetNAtMaxQ());
    if (a[23]) M::Take(m.M, r->GetMAtMaxQ());
    if (a[24]) M::Take(m.M, r->GetMaxM());
    if (a[25]) M::Take(m.N, r->GetNAtMaxM());
    if (a[26]) M::Take(m.Q, r->GetQAtMaxM());
    if (a[27]) M::Take(m.N, r->GetMinN());
    if (a[28]) M::Take(m.Q, r->GetQAtMinN());
    if (a[29]) M::Take(m.M, r->GetMAtMinN());
    if (a[30]) M::Take(m.Q, r->GetMinQ());
    if (a[31]) M::Take(m.N, r->GetNAtMinQ());
    if (a[32]) M::Take(m.M, r->GetMAtMinQ());
    if (a[33]) M::Take(m.M, r->GetMinM());
    if (a[34]) M::Take(m.N, r->GetNAtMinM());
    if (a[35]) M::Take(m.Q, r->GetQAtMinM());
}
} // namespace

void CTKGrView::AddEnvelopeMember(SMagnitudes& m, const SEnvelopeDisplay& env, IQSPMemberR1* r)
{
    // A member without results adds nothing.
    if (r)
        TakeEnvelopeMember(m, env, r);
}

void CTKGrView::AddEnvelopeMember(SMagnitudes& m, const SEnvelopeDisplay& env, IQSPMemberR2* r)
{
    if (r)
        TakeEnvelopeMember(m, env, r);
}

// Prescribed support displacements count as deformations, so a settlement larger than any computed
// displacement still fits the picture. The load case must not be null.
void CTKGrView::AddSettlements(SMagnitudes& m, IQLoadCase* loadCase)
{
    for (int i = 0; i < loadCase->GetSuppSettlementSLCount(); ++i)
    {
        const IQSuppSettlementSL* s = loadCase->GetSuppSettlementSL(i);
        SMagnitudes::Take(m.D, s->GetDX());
        SMagnitudes::Take(m.D, s->GetDZ());
    }
}

void CTKGrView::ApplyMagnitudes(const SMagnitudes& m)
{
    const CTKGrConsts& c = m_draw.GetGrConsts();
    // A largest value at or below its threshold leaves the factor at 1, so near-zero results are
    // not blown up. Target 50 and largest 200 give 0.25.
    auto factor = [](double target, double largest, double threshold) {
        return largest > threshold ? target / largest : 1.0;
    };
    // N, Q and M share the force target but have separate thresholds, so each force kind is scaled
    // on its own.
    m_dScales[CTKDraw2D::scaleDeformation] = factor(c.m_aAutoScale.dDeflection, m.D, c.m_aAutoScaleMin.dEpsDeflection);
    m_dScales[CTKDraw2D::scaleAxialForce] = factor(c.m_aAutoScale.dForce, m.N, c.m_aAutoScaleMin.dEpsAxialForce);
    m_dScales[CTKDraw2D::scaleShearForce] = factor(c.m_aAutoScale.dForce, m.Q, c.m_aAutoScaleMin.dEpsShearForce);
    m_dScales[CTKDraw2D::scaleMoment] = factor(c.m_aAutoScale.dForce, m.M, c.m_aAutoScaleMin.dEpsMoment);
    m_dScales[CTKDraw2D::scaleReinforcement] =
        factor(c.m_aAutoScale.dReinforcement, m.R, c.m_aAutoScaleMin.dEpsReinforcement);
    m_dScales[CTKDraw2D::scaleShearReinforcement] =
        factor(c.m_aAutoScale.dShearReinforcement, m.S, c.m_aAutoScaleMin.dEpsShearReinforcement);
    m_dScales[CTKDraw2D::scaleStress] = factor(c.m_aAutoScale.dStress, m.T, c.m_aAutoScaleMin.dEpsStress);
}

void CTKGrView::AutoScaleResults()
{
    // Nothing is rescaled unless automatic calculation and automatic scaling are both on and the
    // structure has at least one member.
    if (!IsAutoCalc() || !m_bAutoScale)
        return;
    if (!m_pSystem || m_pSystem->GetMemberCount() < 1)
        return;
    // Index 4 is left as it was; every other factor restarts at 1, so a content kind that sets
    // none of them draws at 1.
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        m_dScales[i] = 1.0;
    // The content is validated first so the switch reads a current m_nContent.
    ValidateContent();
    switch (m_nContent)
    {
    case contentSystem:
        AutoScaleSystem(m_pSystem);
        break;
    case contentLCGroup:
    case contentLCGEntry:
        AutoScaleLCGroup(ContentLCGroup());
        break;
    case contentSPGroup:
    case contentSPGEntry:
        AutoScaleSPGroup(ContentSPGroup());
        break;
    case contentLoadCase:
        AutoScaleLoadCase(ContentLoadCase());
        break;
    default:
        break;
    }
}

// Only the deformation factor is set, from the mechanism shape; the force factors keep the 1 that
// AutoScaleResults gave them.
void CTKGrView::AutoScaleSystem(IQSystem* system)
{
    // The factor of the mechanism waits for the end of a drag of nodes, as
    // the check of the structure does.
    if (!system || (m_pDocument && m_pDocument->IsLiveEdit()))
        return;
    SMagnitudes m;
    {
        CWaitCursor wait;
        IQSystemR1* r1 = system->GetSystemR1();
        // The load-case results are read as a mechanism only when the system's R1 status is 1.
        IQLoadCaseR1* mechanism = r1 && r1->GetStatus() == 1 ? system->GetLoadCaseR1() : nullptr;
        if (mechanism && mechanism->GetStatus() == 0)
        {
            SMagnitudes::Take(m.D, mechanism->GetMaxU());
            SMagnitudes::Take(m.D, mechanism->GetMaxW());
            SMagnitudes::Take(m.D, mechanism->GetMinU());
            SMagnitudes::Take(m.D, mechanism->GetMinW());
        }
    }
    const CTKGrConsts& c = m_draw.GetGrConsts();
    m_dScales[CTKDraw2D::scaleDeformation] =
        m.D > c.m_aAutoScaleMin.dEpsDeflection ? c.m_aAutoScale.dDeflection / m.D : 1.0;
}

// All shown result sets are merged into one SMagnitudes, so a single factor per kind covers them
// together. Settlements may be taken more than once, which changes nothing since Take keeps the
// maximum.
void CTKGrView::AutoScaleLoadCase(IQLoadCase* lc)
{
    if (!lc)
        return;
    SMagnitudes m;
    IQSystem* system = lc->GetSystem();
    if (m_options.bShow1)
    {
        CWaitCursor wait;
        AddSettlements(m, lc);
        // ResultFactor1 decides from the options which factor of the load case the first-order
        // results are fetched with.
        IQLoadCaseR1* r = lc->GetR1(ResultFactor1(m_options, lc->GetFactor()));
        if (r && r->GetStatus() == 0)
            TakeTheory(m, r);
    }
    // The concrete design results of a load case come with the design work;
    // until then the design block finds no designed member and factors 5 and
    // 6 stay 1.
    if (m_options.bStresses)
    {
        CWaitCursor wait;
        IQGeneralDesignR1* g = lc->GetGeneralDesignR1();
        if (g && g->GetStatus() == 0)
        {
            SMagnitudes::Take(m.T, g->GetMaxSigmaXo().value);
            SMagnitudes::Take(m.T, g->GetMaxSigmaXu().value);
        }
    }
    if (m_options.bShow2)
    {
        CWaitCursor wait;
        AddSettlements(m, lc);
        IQLoadCaseR2* r = lc->GetR2(ResultFactor2(m_options, lc->GetFactor()));
        if (r && r->GetStatus() == 0)
            TakeTheory(m, r);
    }
    if (m_options.bShow2L)
    {
        CWaitCursor wait;
        AddSettlements(m, lc);
        // The second-order linear results use the load-case factor only when bFactored2L is set;
        // otherwise they use 1.0.
        IQLoadCaseR2lin* r = lc->GetR2lin(m_options.bFactored2L ? lc->GetFactor() : 1.0);
        if (r && r->GetStatus() == 0)
        {
            TakeTheory(m, r);
            // The system's second-order axial-force extremes also feed N, so the axial picture
            // fits them as well.
            if (IQSystemR2* s2 = system ? system->GetSystemR2() : nullptr)
            {
                SMagnitudes::Take(m.N, s2->GetMaxAxialForce());
                SMagnitudes::Take(m.N, s2->GetMinAxialForce());
            }
        }
    }
    // Buckling modes and eigenfrequency mode shapes count only when their
    // results are current, so rescaling never starts an eigenvalue run.
    if (m_options.bShowStability && lc->IsRSValid())
    {
        IQLoadCaseRS* rs = lc->GetRS();
        const int i = m_options.nStabilityEigenvalue;
        // An eigenvalue index outside the computed range is skipped rather than read.
        if (rs && rs->GetStatus() == 0 && i >= 0 && i < rs->GetEigenValueCount())
        {
            const IQEigenValueRS* e = rs->GetEigenValueRS(i);
            for (double v : {e->GetMaxU(), e->GetMaxW(), e->GetMinU(), e->GetMinW()})
                SMagnitudes::Take(m.D, v);
        }
    }
    if (m_options.bShowDynamics && lc->IsRDynValid())
    {
        IQLoadCaseRDyn* rd = lc->GetRDyn();
        const int i = m_options.nDynamicsEigenvalue;
        if (rd && rd->GetStatus() == 0 && i >= 0 && i < rd->GetEigenValueCount())
        {
            const IQEigenValueRDyn* e = rd->GetEigenValueRDyn(i);
            for (double v : {e->GetMaxU(), e->GetMaxW(), e->GetMinU(), e->GetMinW()})
                SMagnitudes::Take(m.D, v);
        }
    }
    if (m_options.bShowEarthquake)
    {
        CWaitCursor wait;
        AddSettlements(m, lc);
        IQLoadCaseREQ* q = lc->GetREQ();
        // Earthquake results are read from the horizontal earthquake group's R1 envelope. Each
        // member is added under the switches of envelope1, since it is drawn as that envelope.
        IQLCGroup* group = q && q->GetStatus() == 0 ? q->GetEQGroupH() : nullptr;
        IQSPGroupR1* e = group ? group->GetR1() : nullptr;
        if (e && e->GetStatus() == 0 && system)
            for (UINT i = 0; i < system->GetMemberCount(); ++i)
                AddEnvelopeMember(m, m_options.envelope1, e->GetSPMemberR1(static_cast<int>(i)));
    }
    ApplyMagnitudes(m);
}

// One body for both group kinds: the group type needs GetSystem, GetR1, GetR2 and
// GetGeneralDesignR1. Without a system the member count is 0 and the envelope loops add nothing.
template <class TGroup>
void CTKGrView::AutoScaleGroup(TGroup* group)
{
    if (!group)
        return;
    SMagnitudes m;
    IQSystem* system = group->GetSystem();
    const UINT members = system ? system->GetMemberCount() : 0;
    if (m_options.envelope1.bShow)
    {
        CWaitCursor wait;
        IQSPGroupR1* e = group->GetR1();
        if (e && e->GetStatus() == 0)
            for (UINT i = 0; i < members; ++i)
                AddEnvelopeMember(m, m_options.envelope1, e->GetSPMemberR1(static_cast<int>(i)));
    }
    if (m_options.bStresses)
    {
        CWaitCursor wait;
        IQGeneralDesignR1* g = group->GetGeneralDesignR1();
        if (g && g->GetStatus() == 0)
        {
            SMagnitudes::Take(m.T, g->GetMaxSigmaXo().value);
            SMagnitudes::Take(m.T, g->GetMaxSigmaXu().value);
        }
    }
    if (m_options.envelope2L.bShow)
    {
        CWaitCursor wait;
        IQSPGroupR2* e = group->GetR2();
        if (e && e->GetStatus() == 0)
            for (UINT i = 0; i < members; ++i)
            {
                IQSPMemberR2* r = e->GetSPMemberR2(static_cast<int>(i));
                AddEnvelopeMember(m, m_options.envelope2L, r);
                // With bNLin set, each member's axial force also counts toward N, whatever the
                // abMember switches say.
                if (r && m_options.envelope2L.bNLin)
                    SMagnitudes::Take(m.N, r->GetAxialForce());
            }
    }
    ApplyMagnitudes(m);
}

// Both group kinds share the template; these two wrappers only fix the type.
void CTKGrView::AutoScaleLCGroup(IQLCGroup* group)
{
    AutoScaleGroup(group);
}

void CTKGrView::AutoScaleSPGroup(IQSPGroup* group)
{
    AutoScaleGroup(group);
}
