/*
 * Holds the checks and finishing steps of the design runs. The checks decide whether a member can
 * be designed, whether its design input is valid and whether a whole result stayed finite. After
 * the sample and buckling designs, the steps trim end reinforcement, merge the top and bottom
 * group results and set the governing combinations. They then summarise failures and governing
 * values, set the shift lengths and complete the y-buckling reinforcement. Failure statuses are
 * ranked so each summary keeps the most severe one. Order matters: shift lengths read the
 * governing maxima a summary sets, and the y completion reads the status a summary leaves.
 */
#include "design/oenb4700/CalcOENB4200Steps.h"

#include <cmath>

#include "design/common/FiniteResults.h"
#include "design/oenb4700/OENB4200Engine.h"
#include "design/oenb4700/OENB4200MR1.h"
#include "model/CrossSection.h"
#include "model/IQMember.h"
#include "model/IQOENB4200MProp.h"
#include "model/Material.h"
#include "numerics/Compare.h"

namespace
{
// Rank of a failure status in its list: higher is more severe, 0 no failure.
int RankR1(int s)
{
    // Statuses outside the list, including the designed status, rank 0, so any listed failure
    // outranks a designed result.
    switch (s)
    {
    case kOenR1NoEquilibrium: return 4;
    case kOenR1MaximumExceeded: return 3;
    case kOenR1TooSlender: return 2;
    case kOenR1ShearTooSmall: return 1;
    default: return 0;
    }
}

int RankR2(int s)
{
    switch (s)
    {
    case kOenR2NoEquilibrium: return 3;
    case kOenR2MaximumExceeded: return 2;
    case kOenR2TooSlender: return 1;
    default: return 0;
    }
}

// The failure a sample or buckling result gives its member, 0 for none.
template <class R> int FailureR1(const R& s, bool buckling)
{
    // Bending failures are tested from most to least severe, and too slender counts only for
    // buckling results. A shear failure is then combined by rank, so it survives only without a
    // bending failure: for example, no equilibrium plus shear too small gives no equilibrium.
    int status = 0;
    if (s.GetStateMN() == kOenBendNoEquilibrium)
        status = kOenR1NoEquilibrium;
    else if (s.GetStateMN() == kOenBendMaximumExceeded)
        status = kOenR1MaximumExceeded;
    else if (buckling && s.GetStateMN() == kOenBendTooSlender)
        status = kOenR1TooSlender;
    if (s.GetStateQ() == kOenShearTooSmall)
        status = CCalcOENB4200Steps::MoreSevereR1(status, kOenR1ShearTooSmall);
    return status;
}

// Second order has no shear failure, so only the bending state decides.
template <class R> int FailureR2(const R& s, bool buckling)
{
    if (s.GetStateMN() == kOenBendNoEquilibrium)
        return kOenR2NoEquilibrium;
    if (s.GetStateMN() == kOenBendMaximumExceeded)
        return kOenR2MaximumExceeded;
    if (buckling && s.GetStateMN() == kOenBendTooSlender)
        return kOenR2TooSlender;
    return 0;
}

// An absent value passes; a present one must be finite and above zero, so NaN, infinity, zero and
// negatives fail.
bool Positive(bool has, double v)
{
    return !has || (std::isfinite(v) && v > 0.0);
}

// Every stored value of a sample or buckling design; a single NaN or infinity makes the whole set
// fail.
bool ValuesFinite(const COENB4200DesignValues& v)
{
    return AllFinite({v.m_dM, v.m_dN, v.m_dQ, v.m_dVRdc, v.m_dAsTop, v.m_dAsBottom, v.m_dShearAddAsTop,
                      v.m_dShearAddAsBottom, v.m_dMinAsTop, v.m_dMaxAsTop, v.m_dMinAsBottom, v.m_dMaxAsBottom,
                      v.m_dAsShear, v.m_dMinAsShear, v.m_dAv, v.m_dShiftTop, v.m_dShiftBottom, v.m_dMaxSpacing,
                      v.m_dEpsSTop, v.m_dEpsSBottom, v.m_dEpsCTop, v.m_dEpsCBottom, v.m_dLeverArm, v.m_dSigCTop,
                      v.m_dSigCBottom, v.m_dSigSTop, v.m_dSigSBottom, v.m_dXMinusH, v.m_dX, v.m_dBeta, v.m_dE0,
                      v.m_dE2, v.m_dEa, v.m_dETot, v.m_dOmegaTot});
}

// The values both orders keep alike: the samples, the centroid and the
// governing values.
template <class MR> bool MemberValuesFinite(const MR& r)
{
    for (int i = 0; i < r.GetSampleCount(); ++i)
        if (!ValuesFinite(r.GetSampleObj(i)->Values()))
            return false;
    return AllFinite({r.GetCentroidDist(), r.GetMaxAsTop(), r.GetMaxAsBottom(), r.GetMaxShearAddAsTop(),
                      r.GetMaxShearAddAsBottom(), r.GetMaxAsShear()});
}

// With fewer than two samples there is no inner neighbour, so nothing is trimmed.
template <class MR> void TrimEnds(MR& r, bool top, bool bottom)
{
    const int n = r.GetSampleCount();
    if (n < 2)
        return;
    auto trim = [&](auto* end, const auto* next) {
        // Only an end whose reinforcement comes from the minimum is trimmed. Its top (bottom)
        // reinforcement becomes 0 when the neighbour inwards needs none: for example, first sample
        // 2.0 from the minimum and second 0.0 leaves the first at 0.0.
        if (end->GetStateMN() != kOenBendMinimumGoverns)
            return;
        if (top && next->GetAsTop() < kOenTol)
            end->SetAsTop(0.0);
        if (bottom && next->GetAsBottom() < kOenTol)
            end->SetAsBottom(0.0);
    };
    trim(r.GetSampleObj(0), r.GetSampleObj(1));
    trim(r.GetSampleObj(n - 1), r.GetSampleObj(n - 2));
}

// The signed shift of a sample whose reinforcement changes towards its
// neighbour: a_v in the direction of the smaller reinforcement, limited to
// the member.
double Shift(double x, double av, double length, bool fallsTowardsEnd)
{
    // Examples with length 10 and a_v 1: falling towards the end, x 9.5 gives 0.5 and x 2 gives 1.
    // Falling towards the start, x 0.3 gives -0.3 and x 4 gives -1.
    if (fallsTowardsEnd)
        return x + av > length ? length - x : av;
    return x - av < 0.0 ? -x : -av;
}

template <class MR> void ShiftLengths(double length, MR& r, double maxTop, double maxBottom, bool top, bool bottom)
{
    // For each neighbouring pair whose reinforcement differs, both samples get a shift towards the
    // smaller side; dTop > 0 means a has more, so it falls towards the end. A middle sample can be
    // set by two pairs, and the later pair's value stays. A side whose governing maximum is not
    // above the tolerance gets no shifts.
    for (int i = 0; i + 1 < r.GetSampleCount(); ++i)
    {
        auto* a = r.GetSampleObj(i);
        auto* b = r.GetSampleObj(i + 1);
        const double dTop = a->GetAsTop() - b->GetAsTop();
        if (top && maxTop > kOenTol && std::abs(dTop) > kOenTol)
        {
            b->SetShiftTop(Shift(b->GetX(), b->GetAv(), length, dTop > 0));
            a->SetShiftTop(Shift(a->GetX(), a->GetAv(), length, dTop > 0));
        }
        const double dBottom = a->GetAsBottom() - b->GetAsBottom();
        if (bottom && maxBottom > kOenTol && std::abs(dBottom) > kOenTol)
        {
            b->SetShiftBottom(Shift(b->GetX(), b->GetAv(), length, dBottom > 0));
            a->SetShiftBottom(Shift(a->GetX(), a->GetAv(), length, dBottom > 0));
        }
    }
}

// Raise only ever raises, so the maxima are zeroed before each summary; otherwise values from an
// earlier run would remain.
template <class MR> void ResetGoverning(MR& r)
{
    r.SetMaxAsTop(0);
    r.SetMaxAsBottom(0);
    r.SetMaxShearAddAsTop(0);
    r.SetMaxShearAddAsBottom(0);
    r.SetMaxAsShear(0);
}

// Raises the member's governing values to those of one sample or buckling
// result; true when one rose.
template <class MR, class S> bool Raise(MR& r, const S& s)
{
    bool raised = false;
    // The setter is passed as a member pointer so one lambda serves all five values. A value equal
    // to the current maximum does not count as rising.
    auto up = [&](double v, double current, auto set) {
        if (v > current)
        {
            (r.*set)(v);
            raised = true;
        }
    };
    up(s.GetAsTop(), r.GetMaxAsTop(), &MR::SetMaxAsTop);
    up(s.GetAsBottom(), r.GetMaxAsBottom(), &MR::SetMaxAsBottom);
    up(s.GetShearAddAsTop(), r.GetMaxShearAddAsTop(), &MR::SetMaxShearAddAsTop);
    up(s.GetShearAddAsBottom(), r.GetMaxShearAddAsBottom(), &MR::SetMaxShearAddAsBottom);
    up(s.GetAsShear(), r.GetMaxAsShear(), &MR::SetMaxAsShear);
    return raised;
}

template <class MR> void Merge(MR& t, MR& b)
{
    // Only indices present in both results are looked at.
    const int n = std::min(t.GetSampleCount(), b.GetSampleCount());
    for (int i = 0; i < n; ++i)
    {
        auto* st = t.GetSampleObj(i);
        auto* sb = b.GetSampleObj(i);
        auto zero = [](const auto* s) { return std::abs(s->GetM()) < kOenTol && std::abs(s->GetN()) < kOenTol; };
        const bool same = std::abs(st->GetM() - sb->GetM()) < kOenTol &&
                          std::abs(st->GetN() - sb->GetN()) < kOenTol && std::abs(st->GetQ() - sb->GetQ()) < kOenTol;
        // Samples with different forces, where neither has zero M and N, keep their own
        // reinforcement.
        if (!same && !zero(st) && !zero(sb))
            continue;
        // A bottom sample with zero M and N takes the top's reinforcement. In every other case
        // reaching here, including equal non-zero forces, the top sample takes the bottom's.
        if (zero(sb))
        {
            sb->SetAsTop(st->GetAsTop());
            sb->SetAsBottom(st->GetAsBottom());
        }
        else
        {
            st->SetAsTop(sb->GetAsTop());
            st->SetAsBottom(sb->GetAsBottom());
        }
    }
}

template <class MR> void Governing(MR& r, bool top)
{
    // Starting at -1 lets the first sample always set the case. Later samples must exceed the
    // maximum by more than the tolerance, so the earliest of near-equal samples governs.
    double maxAs = -1.0, maxShear = -1.0;
    for (int i = 0; i < r.GetSampleCount(); ++i)
    {
        const auto* s = r.GetSampleObj(i);
        const double as = top ? s->GetAsTop() : s->GetAsBottom();
        if (as > maxAs + kOenTol)
        {
            maxAs = as;
            r.SetBendingCase(s->GetBendingCase());
            r.SetBendingExtreme(s->GetBendingExtreme());
        }
        if (s->GetAsShear() > maxShear + kOenTol)
        {
            maxShear = s->GetAsShear();
            r.SetShearCase(s->GetShearCase());
            r.SetShearExtreme(s->GetShearExtreme());
        }
    }
}
} // namespace

// Area and Iy must be positive and Iz finite for every kind, and Iw, when present, must be finite
// and not negative. Each kind then needs its own set of present, positive values. Kind 2 needs the
// most, including Ys and Iz; kind 6 also needs Iw; kind 8 needs only h, b, IT and both plastic
// moduli. Any other kind fails.
bool CCalcOENB4200Steps::HasSectionValues(const IQCrossSection& cs)
{
    const bool it = cs.HasIT(), h = cs.HasH(), b = cs.HasB(), tw = cs.HasTw(), tf = cs.HasTf();
    const bool wy = cs.HasWplY(), wz = cs.HasWplZ(), ys = cs.HasYs(), iz = cs.HasIz(), iw = cs.HasIw();
    // The slendernesses divide by the area and the moments of inertia.
    if (!Positive(true, cs.GetA()) || !Positive(true, cs.GetIy()) || !std::isfinite(cs.GetIz()))
        return false;
    const bool warping = !iw || (std::isfinite(cs.GetIw()) && cs.GetIw() >= 0.0);
    switch (cs.GetKind())
    {
    case 2:
        return Positive(it, cs.GetIT()) && Positive(h, cs.GetH()) && Positive(b, cs.GetB()) &&
               Positive(tw, cs.GetTw()) && Positive(tf, cs.GetTf()) && Positive(wy, cs.GetWplY()) &&
               Positive(wz, cs.GetWplZ()) && Positive(ys, cs.GetYs()) && Positive(iz, cs.GetIz()) &&
               warping && it && h && b && tw && tf && wy && wz && iz && ys;
    case 6:
        return Positive(it, cs.GetIT()) && Positive(h, cs.GetH()) && Positive(b, cs.GetB()) &&
               Positive(wy, cs.GetWplY()) && Positive(wz, cs.GetWplZ()) && Positive(iz, cs.GetIz()) &&
               warping && h && b && it && wy && wz && iz && iw;
    case 8:
        return Positive(it, cs.GetIT()) && Positive(h, cs.GetH()) && Positive(b, cs.GetB()) &&
               Positive(wy, cs.GetWplY()) && Positive(wz, cs.GetWplZ()) && h && b && it && wy && wz;
    default:
        return false;
    }
}

bool CCalcOENB4200Steps::HasValidInput(const IQMember& member, const IQOENB4200MProp& input)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    // The parabola of the concrete law ends between 0 and the ultimate strain.
    const double epsC2 = input.GetEpsC2();
    const bool parabola = std::isfinite(epsC2) && epsC2 < 0.0 && epsC2 >= COENB4200Engine::kEpsCu;
    // Partial factors, steel strength and modulus, and member length must be finite and positive.
    // The buckling factors only need to be finite, since a factor not above the tolerance just
    // skips buckling.
    if (!positive(input.GetGammaC()) || !positive(input.GetGammaS()) || !positive(input.GetFyk()) ||
        !positive(input.GetEs()) || !positive(input.GetTanTheta()) || !parabola ||
        !std::isfinite(input.GetBucklingFactorY()) || !std::isfinite(input.GetBucklingFactorZ()) ||
        !positive(member.GetLength()))
        return false;
    const CMaterial* material = member.GetMaterial();
    // The material must exist with a positive fck; fctm must be finite and not negative, while E
    // need only be finite.
    if (!material || !positive(material->GetFck()) || !std::isfinite(material->GetFctm()) ||
        material->GetFctm() < 0.0 || !std::isfinite(material->GetE()))
        return false;
    // Design strengths and yield strain are computed from values checked above, so none of these
    // divisions is by zero.
    const double fcd = material->GetFck() / input.GetGammaC();
    const double fyd = input.GetFyk() / input.GetGammaS();
    const double epsYd = fyd / input.GetEs();
    // A quotient below the normal range has underflowed: as good as 0.
    return AllPositiveFinite({fcd, fyd, epsYd}) && std::isnormal(fcd) && std::isnormal(fyd) &&
           std::isnormal(epsYd);
}

// The first-order result also holds the y and z buckling designs, both slendernesses and the z
// buckling reinforcement, all of which must be finite.
bool CCalcOENB4200Steps::ResultIsFinite(const COENB4200MR1& r)
{
    return MemberValuesFinite(r) && ValuesFinite(r.GetBuckleYObj().Values()) &&
           ValuesFinite(r.GetBuckleZObj().Values()) &&
           AllFinite({r.GetSlendernessY(), r.GetSlendernessZ(), r.GetBuckleZAsLeft(), r.GetBuckleZAsRight()});
}

bool CCalcOENB4200Steps::ResultIsFinite(const COENB4200MR2& r)
{
    return MemberValuesFinite(r) && ValuesFinite(r.GetBuckleObj().Values()) &&
           AllFinite({r.GetSlenderness(), r.GetBuckleAsLeft(), r.GetBuckleAsRight()});
}

// The checks run in order and the first failing one sets the status: section kind, material
// standard, section values, same section at both ends, then rotation.
bool CCalcOENB4200Steps::IsDesignable(const IQMember& member, int& status, bool secondOrder)
{
    const CCrossSection& start = *member.GetStartCrossSection();
    const int kind = start.GetKind();
    if (kind != 2 && kind != 6 && kind != 8)
    {
        status = secondOrder ? int{kOenR2KindNotDesignable} : int{kOenR1KindNotDesignable};
        return false;
    }
    const CMaterial* material = member.GetMaterial();
    if (!material || material->GetNormClass() != "OeNORM" || material->GetNormName() != "B4700")
    {
        status = secondOrder ? int{kOenR2StandardNotDesignable} : int{kOenR1StandardNotDesignable};
        return false;
    }
    if (!HasSectionValues(start))
    {
        status = secondOrder ? int{kOenR2SectionValuesMissing} : int{kOenR1SectionValuesMissing};
        return false;
    }
    // The end sections are compared by ID only.
    if (member.GetEndCrossSection()->GetID() != start.GetID())
    {
        status = secondOrder ? int{kOenR2SectionsDiffer} : int{kOenR1SectionsDiffer};
        return false;
    }
    const double pi = std::acos(-1.0);
    const double angle = start.GetAngle(), half = pi / 2, threeHalves = 3 * pi / 2;
    // Only a rotation of a quarter or three quarters of a turn, as DblEqual judges it, is refused;
    // 0, half a turn and other angles pass.
    if (DblEqual(angle, half) || DblEqual(angle, threeHalves))
    {
        status = secondOrder ? int{kOenR2Rotated} : int{kOenR1Rotated};
        return false;
    }
    return true;
}

int CCalcOENB4200Steps::MoreSevereR1(int a, int b)
{
    // On equal rank the first argument stays: for example, a designed status against a status
    // outside the list stays designed.
    return RankR1(b) > RankR1(a) ? b : a;
}

int CCalcOENB4200Steps::MoreSevereR2(int a, int b)
{
    return RankR2(b) > RankR2(a) ? b : a;
}

void CCalcOENB4200Steps::TrimMemberEnds(COENB4200MR1& r)
{
    TrimEnds(r, true, true);
}
void CCalcOENB4200Steps::TrimMemberEnds(COENB4200MR2& r)
{
    TrimEnds(r, true, true);
}
void CCalcOENB4200Steps::TrimMemberEndsTop(COENB4200MR1& t)
{
    TrimEnds(t, true, false);
}
void CCalcOENB4200Steps::TrimMemberEndsTop(COENB4200MR2& t)
{
    TrimEnds(t, true, false);
}
void CCalcOENB4200Steps::TrimMemberEndsBottom(COENB4200MR1& b)
{
    TrimEnds(b, false, true);
}
void CCalcOENB4200Steps::TrimMemberEndsBottom(COENB4200MR2& b)
{
    TrimEnds(b, false, true);
}

void CCalcOENB4200Steps::SummariseMemberResult(COENB4200MR1& r)
{
    // Reset happens before the status test, so a result that was not designed shows zero governing
    // values and no z buckling reinforcement.
    ResetGoverning(r);
    r.SetBuckleZAsLeft(0);
    r.SetBuckleZAsRight(0);
    r.SetBucklingGoverning(false);
    if (r.GetStatus() != kOenR1Designed)
        return;
    // Every sample and both buckling results are looked at, so the status
    // names the most severe failure wherever it lies; only sound results
    // raise the governing values.
    int status = kOenR1Designed;
    for (int i = 0; i < r.GetSampleCount(); ++i)
    {
        const COENB4200SampleR1& s = *r.GetSampleObj(i);
        const int failure = FailureR1(s, false);
        if (failure)
            status = MoreSevereR1(status, failure);
        else
            Raise(r, s);
    }
    const COENB4200BuckleR1& y = r.GetBuckleYObj();
    // A y buckling failure counts like any other. A sound, performed y design that raises a
    // governing value marks buckling as governing.
    if (const int failure = FailureR1(y, true))
        status = MoreSevereR1(status, failure);
    else if (y.GetStateMN() != kOenBendNotPerformed && Raise(r, y))
        r.SetBucklingGoverning(true);
    const COENB4200BuckleR1& z = r.GetBuckleZObj();
    // The z buckling is summarised only when performed, and its reinforcement goes to the left and
    // right values, never to the governing maxima.
    if (z.GetStateMN() != kOenBendNotPerformed)
    {
        if (const int failure = FailureR1(z, true))
            status = MoreSevereR1(status, failure);
        else
        {
            r.SetBuckleZAsLeft(z.GetAsTop());
            r.SetBuckleZAsRight(z.GetAsBottom());
        }
    }
    r.SetStatus(status);
}

void CCalcOENB4200Steps::SummariseMemberResult(COENB4200MR2& r)
{
    // Same as the first-order summary, without y buckling and without the buckling-governing flag.
    ResetGoverning(r);
    r.SetBuckleAsLeft(0);
    r.SetBuckleAsRight(0);
    if (r.GetStatus() != kOenR2Designed)
        return;
    int status = kOenR2Designed;
    for (int i = 0; i < r.GetSampleCount(); ++i)
    {
        const COENB4200SampleR2& s = *r.GetSampleObj(i);
        if (const int failure = FailureR2(s, false))
            status = MoreSevereR2(status, failure);
        else
            Raise(r, s);
    }
    const COENB4200BuckleR2& z = r.GetBuckleObj();
    if (z.GetStateMN() != kOenBendNotPerformed)
    {
        if (const int failure = FailureR2(z, true))
            status = MoreSevereR2(status, failure);
        else
        {
            r.SetBuckleAsLeft(z.GetAsTop());
            r.SetBuckleAsRight(z.GetAsBottom());
        }
    }
    r.SetStatus(status);
}

void CCalcOENB4200Steps::SetShiftLengths(double length, COENB4200MR1& r)
{
    ShiftLengths(length, r, r.GetMaxAsTop(), r.GetMaxAsBottom(), true, true);
}

void CCalcOENB4200Steps::SetShiftLengths(double length, COENB4200MR2& r)
{
    ShiftLengths(length, r, r.GetMaxAsTop(), r.GetMaxAsBottom(), true, true);
}

void CCalcOENB4200Steps::CompleteBucklingY(COENB4200MR1& r, bool symmetric)
{
    COENB4200BuckleR1& y = r.GetBuckleYObj();
    // Only a designed result with a performed y buckling on an unsymmetric section is completed.
    if (r.GetStatus() != kOenR1Designed || y.GetStateMN() == kOenBendNotPerformed || symmetric)
        return;
    double top = 0.0, bottom = 0.0;
    for (int i = 0; i < r.GetSampleCount(); ++i)
    {
        top = std::max(top, r.GetSampleObj(i)->GetAsTop());
        bottom = std::max(bottom, r.GetSampleObj(i)->GetAsBottom());
    }
    // A side for which the buckling design needed no reinforcement takes the largest sample
    // reinforcement of that side, and the governing maximum is set to it: for example, top samples
    // 1.2 and 3.4 give 3.4.
    if (std::abs(y.GetAsTop()) < kOenTol)
    {
        y.SetAsTop(top);
        r.SetMaxAsTop(top);
    }
    if (std::abs(y.GetAsBottom()) < kOenTol)
    {
        y.SetAsBottom(bottom);
        r.SetMaxAsBottom(bottom);
    }
}

void CCalcOENB4200Steps::MergeTopBottom(COENB4200MR1& t, COENB4200MR1& b)
{
    Merge(t, b);
}
void CCalcOENB4200Steps::MergeTopBottom(COENB4200MR2& t, COENB4200MR2& b)
{
    Merge(t, b);
}

void CCalcOENB4200Steps::SetGoverningCombinations(COENB4200MR1& t, COENB4200MR1& b)
{
    Governing(t, true);
    Governing(b, false);
}
void CCalcOENB4200Steps::SetGoverningCombinations(COENB4200MR2& t, COENB4200MR2& b)
{
    Governing(t, true);
    Governing(b, false);
}

void CCalcOENB4200Steps::SetShiftLengthsGroup(double length, COENB4200MR1& t, COENB4200MR1& b)
{
    ShiftLengths(length, t, t.GetMaxAsTop(), t.GetMaxAsBottom(), true, true);
    // The bottom-governing result gets only bottom shifts, while the top result gets both sides.
    ShiftLengths(length, b, 0.0, b.GetMaxAsBottom(), false, true);
}
void CCalcOENB4200Steps::SetShiftLengthsGroup(double length, COENB4200MR2& t, COENB4200MR2& b)
{
    ShiftLengths(length, t, t.GetMaxAsTop(), t.GetMaxAsBottom(), true, true);
    ShiftLengths(length, b, 0.0, b.GetMaxAsBottom(), false, true);
}

void CCalcOENB4200Steps::CompleteBucklingYGroup(COENB4200MR1& t, COENB4200MR1& b, bool symmetric)
{
    CompleteBucklingY(t, symmetric);
    CompleteBucklingY(b, symmetric);
}

void CCalcOENB4200Steps::SummariseGroupResults(COENB4200MR2& t, COENB4200MR2& b)
{
    ResetGoverning(t);
    ResetGoverning(b);
    t.SetBuckleAsLeft(0);
    t.SetBuckleAsRight(0);
    b.SetBuckleAsLeft(0);
    b.SetBuckleAsRight(0);
    // Returns only when neither half was designed; a designed half is gathered even if the other
    // one is not.
    if (t.GetStatus() != kOenR2Designed && b.GetStatus() != kOenR2Designed)
        return;
    // Both results' samples and buckling designs feed T's governing values
    // and T's status; B keeps zeros.
    int status = kOenR2Designed;
    auto gather = [&](COENB4200MR2& r) {
        for (int i = 0; i < r.GetSampleCount(); ++i)
        {
            const COENB4200SampleR2& s = *r.GetSampleObj(i);
            if (const int failure = FailureR2(s, false))
                status = MoreSevereR2(status, failure);
            else
                Raise(t, s);
        }
        const COENB4200BuckleR2& z = r.GetBuckleObj();
        if (z.GetStateMN() == kOenBendNotPerformed)
            return;
        if (const int failure = FailureR2(z, true))
            status = MoreSevereR2(status, failure);
        else
        {
            // The buckling reinforcement is the larger of both halves' z designs.
            t.SetBuckleAsLeft(std::max(t.GetBuckleAsLeft(), z.GetAsTop()));
            t.SetBuckleAsRight(std::max(t.GetBuckleAsRight(), z.GetAsBottom()));
        }
    };
    if (t.GetStatus() == kOenR2Designed)
        gather(t);
    if (b.GetStatus() == kOenR2Designed)
        gather(b);
    // T keeps its own status unless the gathered failure ranks higher; B's status is left as it
    // was.
    t.SetStatus(MoreSevereR2(t.GetStatus(), status));
}
