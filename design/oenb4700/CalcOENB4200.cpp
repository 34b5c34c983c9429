/*
 * Runs the reinforced-concrete design of one member, for a single load case or for the envelope of
 * a group, in first order (CCalcOENB4200) and second order (CCalcOENB4200R2), both built on
 * COENB4200Engine. Each constructor resets its results and stops on an inactive member, a failed
 * designability check or non-finite forces. Otherwise it sets the designed status, runs
 * DesignLoadCase or DesignGroup, and empties everything if any value came out non-finite. The
 * design methods run Prepare, StartSection, the sample loop, buckling and then the
 * CCalcOENB4200Steps finishing steps in that order, because each step reads what the one before
 * wrote. The engine's axis, symmetry and stop-group flags are shared state that the helpers set
 * and restore.
 */
#include "design/oenb4700/CalcOENB4200.h"

#include <cmath>

#include "design/common/FiniteResults.h"
#include "design/oenb4700/CalcOENB4200Steps.h"
#include "design/oenb4700/OENB4200MR1.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "platform/core/Exception.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQSPResults.h"

namespace
{
// Only axial forces below -kOenTol count as compression; zero, tension and small negative values
// within the tolerance do not, so buckling is skipped for them.
bool Compressed(double n)
{
    return n < -kOenTol;
}

// Only kinds 2, 6 and 8 get a shear design; for other kinds the callers still mark the shear state
// as designed, but no shear values are computed.
bool HasShearDesign(int kind)
{
    return kind == 2 || kind == 8 || kind == 6;
}

// The shear force of a group point or member: the larger in magnitude of
// the largest and the smallest, with its extreme number (1 largest, 4
// smallest); the smallest on a tie.
double ChooseQ(double maxQ, double minQ, int& extreme)
{
    // Example: maxQ 10 and minQ -10 are a tie, giving -10 with extreme 4; maxQ 12 and minQ -5 give
    // 12 with extreme 1.
    if (std::abs(std::abs(maxQ) - std::abs(minQ)) < kOenTol || std::abs(minQ) > std::abs(maxQ))
    {
        extreme = 4;
        return minQ;
    }
    extreme = 1;
    return maxQ;
}

// The designability check shared by both orders; the edge distances must
// leave room for the section (else the design would divide by zero or a
// negative height), which counts as missing section values.
template <class MR>
bool CheckDesignable(const IQMember& member, const IQOENB4200MProp& input, MR& result, bool secondOrder)
{
    // The checks run in this order and the first failure's status is the one left: kind, standard,
    // section values and end sections first, then the edge distances, then the design input.
    int status = 0;
    if (!CCalcOENB4200Steps::IsDesignable(member, status, secondOrder))
    {
        result.SetStatus(status);
        return false;
    }
    // Only the start section is read, because IsDesignable has already refused members whose end
    // section differs.
    const double h = member.GetStartCrossSection()->GetH();
    if (!COENB4200Engine::EdgeDistancesFit(h, input.GetEdgeDistTop(), input.GetEdgeDistBottom()))
    {
        result.SetStatus(secondOrder ? int{kOenR2SectionValuesMissing} : int{kOenR1SectionValuesMissing});
        return false;
    }
    if (!CCalcOENB4200Steps::HasValidInput(member, input))
    {
        result.SetStatus(secondOrder ? int{kOenR2InputInvalid} : int{kOenR1InputInvalid});
        return false;
    }
    return true;
}

// Forces that are not finite numbers are no valid analysis results: the
// results say so as an owner without valid results would.
template <class Forces, class... MR> bool ForcesUsable(const Forces& forces, int noResults, MR&... results)
{
    // The fold sets the same status on every result passed, so both group results agree.
    if (MemberResultFinite(forces))
        return true;
    (results.SetStatus(noResults), ...);
    return false;
}

// A run whose values overflowed the formulas keeps nothing of them.
template <class... MR> void RefuseUnlessFinite(int invalid, MR&... results)
{
    // Every result must be finite; if one is not, all of them are reset and given the status, so a
    // group never keeps one half of a run. The status is set after Init, so the reset results end
    // with it.
    if ((CCalcOENB4200Steps::ResultIsFinite(results) && ...))
        return;
    (results.Init(), ...);
    (results.SetStatus(invalid), ...);
}

// The sample loop of a load case, both orders.
template <class Engine, class Forces, class MR>
void DesignSamples(Engine& e, int kind, Forces& forces, MR& result)
{
    using Sample = typename MR::SampleType;
    // One polygon is reused for all samples and cleared before each, so no sample sees another's
    // working points.
    COENB4200Engine::CPolygon work;
    for (POSITION pos = forces.GetHeadPosition(); pos;)
    {
        const auto* f = forces.GetNextSample(pos);
        // Each sample is allocated here and handed to the result by AddSample at the end of the
        // iteration.
        auto* s = new Sample;
        COENB4200DesignValues& v = s->Values();
        v.m_dX = f->GetX();
        // The sample is marked as designed before the design runs, which may overwrite the state
        // with a failure through v.
        v.m_nStateMN = kOenBendDesigned;
        double M = f->GetM(), N = f->GetN(), Q = f->GetQ();
        v.m_dM = M;
        v.m_dN = N;
        v.m_dQ = Q;
        work.clear();
        e.DesignSample(work, v, M, N, Q);
        // The shear state is set to designed even for kinds without a shear design; their shear
        // values stay as the bending design left them.
        v.m_nStateQ = kOenShearDesigned;
        if (HasShearDesign(kind))
        {
            // The shear design reads the axial force of this very sample, so it is set first.
            e.SetSampleN(N);
            e.DesignShear(Q, v);
        }
        // When the engine turned the section for this sample, the moment is stored with its sign
        // flipped and the engine is restored before the next sample. Otherwise the original moment
        // overwrites whatever the design left in v.
        if (e.IsTurned())
        {
            v.m_dM = -M;
            e.RestoreAfterTurn();
        }
        else
            v.m_dM = M;
        result.AddSample(s);
    }
}

// Buckling about z of a rectangle or circle under the smallest axial force,
// with symmetric reinforcement for its duration.
template <class Engine, class Buckle>
void BucklingZ(Engine& e, int kind, double minN, double factorZ, Buckle& z)
{
    // There is no z buckling without compression, with a factor not above the tolerance, or for
    // kind 2. A NaN factor also fails the comparison.
    if (!Compressed(minN) || !(factorZ > kOenTol) || kind == 2)
    {
        z.SetStateMN(kOenBendNotPerformed);
        return;
    }
    // SetAxis(false) selects z; the y buckling uses SetAxis(true).
    e.SetAxis(false);
    COENB4200DesignValues& v = z.Values();
    v.m_dM = 0.0;
    v.m_dN = minN;
    v.m_dQ = 0.0;
    // The symmetric setting is restored afterwards because CompleteBucklingY later reads
    // IsSymmetric and must see the input's setting, not the forced one.
    const bool symmetric = e.IsSymmetric();
    e.SetSymmetric(true);
    e.DesignBucklingZ(v, minN);
    e.SetSymmetric(symmetric);
}

// Group form of BucklingZ: it designs the top and bottom results in one call, after clearing the
// stop flag that the sample loop may have left set.
template <class Engine, class Buckle>
void BucklingZGroup(Engine& e, int kind, double minN, double factorZ, Buckle& zt, Buckle& zb)
{
    if (!Compressed(minN) || !(factorZ > kOenTol) || kind == 2)
    {
        zt.SetStateMN(kOenBendNotPerformed);
        zb.SetStateMN(kOenBendNotPerformed);
        return;
    }
    e.SetAxis(false);
    e.SetStopGroup(false);
    const bool symmetric = e.IsSymmetric();
    e.SetSymmetric(true);
    // The combination is that of the smallest axial force (extreme 3).
    e.DesignBucklingZGroup(zt.Values(), zb.Values(), minN, 3);
    e.SetSymmetric(symmetric);
}

// The sample loop of a group, both orders: per envelope point the four
// combinations of extreme M and N, then the shear design with the governing
// shear force of the point. The envelope reference is the point's index.
template <class Engine, class Envelope, class MR>
void DesignGroupSamples(Engine& e, int kind, Envelope& envelope, MR& top, MR& bottom)
{
    using Sample = typename MR::SampleType;
    // p counts envelope points and is passed as the point's reference, so it advances once per
    // GetNextSample.
    COENB4200Engine::CPolygon work;
    int p = 0;
    for (POSITION pos = envelope.GetHeadPosition(); pos; ++p)
    {
        const auto* es = envelope.GetNextSample(pos);
        // The stop flag is cleared per point, so a stop at one point does not skip the next.
        e.SetStopGroup(false);
        auto* st = new Sample;
        auto* sb = new Sample;
        for (auto* s : {st, sb})
        {
            s->Values().m_dX = es->GetX();
            s->Values().m_nStateMN = kOenBendDesigned;
        }
        const struct
        {
            double M, N;
            int extreme;
        } combos[] = {{es->GetMaxM(), es->GetNAtMaxM(), 2},
                      {es->GetMinM(), es->GetNAtMinM(), 5},
                      {es->GetMAtMaxN(), es->GetMaxN(), 0},
                      {es->GetMAtMinN(), es->GetMinN(), 3}};
        for (const auto& c : combos)
        {
            work.clear();
            // Once the engine raises the stop flag, the remaining combinations of this point are
            // skipped.
            if (!e.IsStopGroup())
                e.DesignSampleGroup(work, st->Values(), sb->Values(), c.M, c.N, p, c.extreme);
        }
        int qExtreme = 0;
        const double Q = ChooseQ(es->GetMaxQ(), es->GetMinQ(), qExtreme);
        // Both halves carry the same governing shear force and are marked shear-designed, whether
        // or not the kind has a shear design.
        st->Values().m_dQ = sb->Values().m_dQ = Q;
        st->Values().m_nStateQ = sb->Values().m_nStateQ = kOenShearDesigned;
        // Conservative: the member's smallest axial force, not the one of the
        // governing shear combination at this point.
        e.SetSampleN(envelope.GetMinN());
        if (HasShearDesign(kind))
            e.DesignShearGroup(Q, st->Values(), sb->Values(), p, qExtreme);
        top.AddSample(st);
        bottom.AddSample(sb);
    }
}

// Init clears the result; an inactive member then gets the inactive status, which the constructors
// test to end the run at once.
template <class MR> void InitActive(IQMember& member, MR& result, int inactive)
{
    result.Init();
    if (!member.GetActive())
        result.SetStatus(inactive);
}
} // namespace

// ---- first order -----------------------------------------------------------

CCalcOENB4200::CCalcOENB4200(IQSystem*, IQMember* member, IQMemberR1* forces, COENB4200MR1* result,
                             const IQOENB4200MProp* input)
    : COENB4200Engine(false)
{
    // Stored first because IsDesignable and Prepare read the input through m_pInput.
    m_pInput = input;
    InitActive(*member, *result, kOenR1Inactive);
    // The checks short-circuit in this order, so an inactive member is never checked and forces
    // are tested only for a designable member.
    if (result->GetStatus() == kOenR1Inactive || !IsDesignable(*member, *result) ||
        !ForcesUsable(*forces, kOenR1NoResults, *result))
        return;
    // Set before the design because the summary step returns at once unless the status is
    // designed; the summary then replaces it with the most severe failure found.
    result->SetStatus(kOenR1Designed);
    DesignLoadCase(*member, *forces, *result);
    RefuseUnlessFinite(kOenR1InputInvalid, *result);
}

CCalcOENB4200::CCalcOENB4200(IQSystem*, IQMember* member, IQSPMemberR1* envelope, COENB4200MR1* top,
                             COENB4200MR1* bottom, const IQOENB4200MProp* input)
    : COENB4200Engine(false)
{
    m_pInput = input;
    InitActive(*member, *top, kOenR1Inactive);
    InitActive(*member, *bottom, kOenR1Inactive);
    // Both results went through the same InitActive, so the bottom's status stands for both.
    if (bottom->GetStatus() == kOenR1Inactive)
        return;
    // Both results carry the outcome of the check.
    if (!IsDesignable(*member, *bottom))
    {
        top->SetStatus(bottom->GetStatus());
        return;
    }
    if (!ForcesUsable(*envelope, kOenR1NoResults, *top, *bottom))
        return;
    // Both statuses are set before DesignGroup because its summary and completion steps act only
    // on designed results.
    top->SetStatus(kOenR1Designed);
    bottom->SetStatus(kOenR1Designed);
    DesignGroup(*member, *envelope, *top, *bottom);
    RefuseUnlessFinite(kOenR1InputInvalid, *top, *bottom);
}

bool CCalcOENB4200::IsDesignable(const IQMember& member, COENB4200MR1& result)
{
    return CheckDesignable(member, *m_pInput, result, false);
}

// Prepares the engine from the member's data and the input, then stores the two slendernesses the
// preparation computed.
void CCalcOENB4200::Prepare(const IQMember& member, COENB4200MR1& result)
{
    COENB4200Engine::Prepare(COENB4200MemberData::FromMember(member), *m_pInput);
    result.SetSlendernessY(GetLambdaY());
    result.SetSlendernessZ(GetLambdaZ());
}

// Builds the section model and returns the value of its first section, which the callers store as
// the centroid distance. A member without a section ends the run with an exception.
double CCalcOENB4200::StartSection()
{
    BuildSection();
    if (!HasSection())
        AfxThrowInvalidArgException();
    return CalcSectionValues(m_aSections.at(0));
}

void CCalcOENB4200::DesignLoadCase(const IQMember& member, IQMemberR1& forces, COENB4200MR1& result)
{
    Prepare(member, result);
    result.SetCentroidDist(StartSection());
    const int kind = m_member.m_nKind;
    // The axis flags are cleared so the samples are designed as plain sections, not as buckling
    // designs.
    m_bAxisY = m_bAxisZ = false;
    DesignSamples(*this, kind, forces, result);

    COENB4200BuckleR1& y = result.GetBuckleYObj();
    // The y buckling needs compression on the member and a buckling factor above the tolerance;
    // otherwise it is marked not performed, which the summary skips.
    if (!Compressed(forces.GetMinN()) || !(m_pInput->GetBucklingFactorY() > kOenTol))
        y.SetStateMN(kOenBendNotPerformed);
    else
    {
        SetAxis(true);
        // The larger magnitude of the two extremes: for example, maxQ 3 and minQ -7 give Q 7.
        const double Q = std::max(std::abs(forces.GetMinQ()), std::abs(forces.GetMaxQ()));
        y.SetQ(Q);
        SetStopGroup(false);
        // All four pairings of extreme moment and extreme axial force. Only pairs with compression
        // are designed, and the rest are skipped once the engine raises the stop flag.
        const double combos[4][2] = {{forces.GetMaxM(), forces.GetMaxN()},
                                     {forces.GetMaxM(), forces.GetMinN()},
                                     {forces.GetMinM(), forces.GetMaxN()},
                                     {forces.GetMinM(), forces.GetMinN()}};
        CPolygon work;
        for (const auto& c : combos)
        {
            work.clear();
            if (Compressed(c[1]) && !IsStopGroup())
                DesignBucklingY(work, y.Values(), c[0], c[1]);
        }
        if (HasShearDesign(kind))
            DesignBuckleShear(Q, y.Values());
    }
    BucklingZ(*this, kind, forces.GetMinN(), m_pInput->GetBucklingFactorZ(), result.GetBuckleZObj());
    // Cleared again so that nothing after the buckling designs runs with an axis selected.
    m_bAxisY = m_bAxisZ = false;

    // The order matters: trimming changes sample reinforcement before the summary reads it, the
    // shift lengths use the governing maxima the summary sets, and the y completion needs the
    // summary's final status.
    CCalcOENB4200Steps::TrimMemberEnds(result);
    CCalcOENB4200Steps::SummariseMemberResult(result);
    CCalcOENB4200Steps::SetShiftLengths(member.GetLength(), result);
    CCalcOENB4200Steps::CompleteBucklingY(result, IsSymmetric());
}

void CCalcOENB4200::DesignGroup(const IQMember& member, IQSPMemberR1& envelope, COENB4200MR1& top,
                                COENB4200MR1& bottom)
{
    // Both results get the slendernesses, but only the top result gets the centroid distance.
    Prepare(member, top);
    Prepare(member, bottom);
    top.SetCentroidDist(StartSection());
    const int kind = m_member.m_nKind;
    m_bAxisY = m_bAxisZ = false;
    DesignGroupSamples(*this, kind, envelope, top, bottom);
    // Runs straight after the samples, before MergeTopBottom copies reinforcement between the
    // halves.
    CCalcOENB4200Steps::SetGoverningCombinations(top, bottom);

    COENB4200BuckleR1& yt = top.GetBuckleYObj();
    COENB4200BuckleR1& yb = bottom.GetBuckleYObj();
    const double minN = envelope.GetMinN();
    if (!Compressed(minN) || !(m_pInput->GetBucklingFactorY() > kOenTol))
    {
        yt.SetStateMN(kOenBendNotPerformed);
        yb.SetStateMN(kOenBendNotPerformed);
    }
    else
    {
        SetAxis(true);
        SetStopGroup(false);
        // Each extreme M with its accompanying N, and each extreme N with its accompanying M,
        // tagged with the same extreme numbers as the sample loop.
        const struct
        {
            double M, N;
            int extreme;
        } combos[] = {{envelope.GetMaxM(), envelope.GetNAtMaxM(), 2},
                      {envelope.GetMinM(), envelope.GetNAtMinM(), 5},
                      {envelope.GetMAtMaxN(), envelope.GetMaxN(), 0},
                      {envelope.GetMAtMinN(), envelope.GetMinN(), 3}};
        CPolygon work;
        for (const auto& c : combos)
        {
            work.clear();
            if (Compressed(c.N) && !IsStopGroup())
                DesignBucklingYGroup(work, yt.Values(), yb.Values(), c.M, c.N, c.extreme);
        }
        int qExtreme = 0;
        const double Q = ChooseQ(envelope.GetMaxQ(), envelope.GetMinQ(), qExtreme);
        for (COENB4200BuckleR1* b : {&yt, &yb})
        {
            b->SetStateQ(kOenShearDesigned);
            b->SetQ(Q);
        }
        // The shear part of the buckling design also uses the member's smallest axial force.
        SetSampleN(minN);
        if (HasShearDesign(kind))
            DesignBuckleShearPair(Q, yt.Values(), yb.Values(), qExtreme);
    }
    BucklingZGroup(*this, kind, minN, m_pInput->GetBucklingFactorZ(), top.GetBuckleZObj(), bottom.GetBuckleZObj());
    m_bAxisY = m_bAxisZ = false;

    // Merging comes before trimming and summarising so that both of those steps read the copied
    // reinforcement.
    CCalcOENB4200Steps::MergeTopBottom(top, bottom);
    CCalcOENB4200Steps::TrimMemberEndsTop(top);
    CCalcOENB4200Steps::TrimMemberEndsBottom(bottom);
    CCalcOENB4200Steps::SummariseMemberResult(top);
    CCalcOENB4200Steps::SummariseMemberResult(bottom);
    CCalcOENB4200Steps::SetShiftLengthsGroup(member.GetLength(), top, bottom);
    CCalcOENB4200Steps::CompleteBucklingYGroup(top, bottom, IsSymmetric());
}

// ---- second order ----------------------------------------------------------

CCalcOENB4200R2::CCalcOENB4200R2(IQSystem*, IQMember* member, IQMemberR2* forces, COENB4200MR2* result,
                                 const IQOENB4200MProp* input)
    : COENB4200Engine(true)
{
    // The same run as the first-order load case, with the second-order statuses.
    m_pInput = input;
    InitActive(*member, *result, kOenR2Inactive);
    if (result->GetStatus() == kOenR2Inactive || !IsDesignable(*member, *result) ||
        !ForcesUsable(*forces, kOenR2NoResults, *result))
        return;
    result->SetStatus(kOenR2Designed);
    DesignLoadCase(*member, *forces, *result);
    RefuseUnlessFinite(kOenR2InputInvalid, *result);
}

CCalcOENB4200R2::CCalcOENB4200R2(IQSystem*, IQMember* member, IQSPMemberR2* envelope, COENB4200MR2* top,
                                 COENB4200MR2* bottom, const IQOENB4200MProp* input)
    : COENB4200Engine(true)
{
    m_pInput = input;
    InitActive(*member, *top, kOenR2Inactive);
    InitActive(*member, *bottom, kOenR2Inactive);
    if (bottom->GetStatus() == kOenR2Inactive)
        return;
    if (!IsDesignable(*member, *bottom))
    {
        top->SetStatus(bottom->GetStatus());
        return;
    }
    if (!ForcesUsable(*envelope, kOenR2NoResults, *top, *bottom))
        return;
    top->SetStatus(kOenR2Designed);
    bottom->SetStatus(kOenR2Designed);
    DesignGroup(*member, *envelope, *top, *bottom);
    RefuseUnlessFinite(kOenR2InputInvalid, *top, *bottom);
}

bool CCalcOENB4200R2::IsDesignable(const IQMember& member, COENB4200MR2& result)
{
    return CheckDesignable(member, *m_pInput, result, true);
}

// Second order keeps only the z slenderness.
void CCalcOENB4200R2::Prepare(const IQMember& member, COENB4200MR2& result)
{
    COENB4200Engine::Prepare(COENB4200MemberData::FromMember(member), *m_pInput);
    result.SetSlenderness(GetLambdaZ());
}

double CCalcOENB4200R2::StartSection()
{
    BuildSection();
    if (!HasSection())
        AfxThrowInvalidArgException();
    return CalcSectionValues(m_aSections.at(0));
}

// Second order has no y buckling design and so no y completion; the z buckling result is the only
// buckling object.
void CCalcOENB4200R2::DesignLoadCase(const IQMember& member, IQMemberR2& forces, COENB4200MR2& result)
{
    Prepare(member, result);
    result.SetCentroidDist(StartSection());
    const int kind = m_member.m_nKind;
    m_bAxisY = m_bAxisZ = false;
    DesignSamples(*this, kind, forces, result);
    BucklingZ(*this, kind, forces.GetMinN(), m_pInput->GetBucklingFactorZ(), result.GetBuckleObj());
    m_bAxisY = m_bAxisZ = false;

    CCalcOENB4200Steps::TrimMemberEnds(result);
    CCalcOENB4200Steps::SummariseMemberResult(result);
    CCalcOENB4200Steps::SetShiftLengths(member.GetLength(), result);
}

void CCalcOENB4200R2::DesignGroup(const IQMember& member, IQSPMemberR2& envelope, COENB4200MR2& top,
                                  COENB4200MR2& bottom)
{
    Prepare(member, top);
    Prepare(member, bottom);
    top.SetCentroidDist(StartSection());
    const int kind = m_member.m_nKind;
    m_bAxisY = m_bAxisZ = false;
    DesignGroupSamples(*this, kind, envelope, top, bottom);
    CCalcOENB4200Steps::SetGoverningCombinations(top, bottom);
    BucklingZGroup(*this, kind, envelope.GetMinN(), m_pInput->GetBucklingFactorZ(), top.GetBuckleObj(),
                   bottom.GetBuckleObj());
    m_bAxisY = m_bAxisZ = false;

    CCalcOENB4200Steps::MergeTopBottom(top, bottom);
    CCalcOENB4200Steps::TrimMemberEndsTop(top);
    CCalcOENB4200Steps::TrimMemberEndsBottom(bottom);
    // One summary covers both halves: the top result collects the failures and governing values of
    // both, and the bottom keeps zeros.
    CCalcOENB4200Steps::SummariseGroupResults(top, bottom);
    CCalcOENB4200Steps::SetShiftLengthsGroup(member.GetLength(), top, bottom);
}
