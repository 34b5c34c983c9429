#pragma once
// The steps of a concrete member design that need no equilibrium search:
// the designability check and the finishing steps that condense the samples
// into the member's governing values, for a load case and for a group, in
// both orders. The design runs call them after the sample loop and the
// buckling designs.
//
// A member result's status keeps the most severe failure of all samples and
// buckling results, whatever their order: no equilibrium over maximum
// reinforcement exceeded over slenderness above 140 over section too small
// for shear (second order: no equilibrium over maximum exceeded over
// slenderness).

class IQMember;
class IQCrossSection;
class IQOENB4200MProp;
class COENB4200MR1;
class COENB4200MR2;

// The tolerance of every test of the design on forces, factors and areas.
inline constexpr double kOenTol = 1.1920928955078125e-7; // 2^-23

class CCalcOENB4200Steps
{
public:
    // True when the section carries every value its kind needs, each present
    // value a finite number greater than 0 (the warping constant not
    // negative), and its area and moments of inertia are finite with A and
    // Iy greater than 0.
    static bool HasSectionValues(const IQCrossSection& section);
    // True when the values the formulas divide by or take as material
    // constants are usable: the partial factors, fyk and Es finite and
    // greater than 0; eps_c2 finite, negative and not beyond the ultimate
    // strain -0.0035; the strut value finite and greater than 0; both
    // buckling-length factors finite (0 or less switches buckling off); fck
    // finite and greater than 0, fctm finite and not negative, E of the
    // material (which the protocol shows) finite; the member length finite
    // and greater than 0. The design values they give, fcd = fck / gamma_c,
    // fyd = fyk / gamma_s and the yield strain fyd / Es, must be finite and
    // greater than 0 as well, and not below the normal range of doubles:
    // each is a strength or a divisor of the design, and one that overflowed
    // or underflowed would design a section that cannot be.
    static bool HasValidInput(const IQMember& member, const IQOENB4200MProp& input);
    // True when every value the run wrote into the result is a finite
    // number (values that overflow the formulas are not).
    static bool ResultIsFinite(const COENB4200MR1& r);
    static bool ResultIsFinite(const COENB4200MR2& r);
    // The designability check on the member's start section; false with the
    // failure's code in `status` (first-order codes, or second-order ones
    // when `secondOrder`).
    static bool IsDesignable(const IQMember& member, int& status, bool secondOrder);

    // The more severe of two member statuses of one order.
    static int MoreSevereR1(int a, int b);
    static int MoreSevereR2(int a, int b);

    // Load case.
    static void TrimMemberEnds(COENB4200MR1& r);
    static void TrimMemberEnds(COENB4200MR2& r);
    static void SummariseMemberResult(COENB4200MR1& r);
    static void SummariseMemberResult(COENB4200MR2& r);
    static void SetShiftLengths(double length, COENB4200MR1& r);
    static void SetShiftLengths(double length, COENB4200MR2& r);
    // Fills a zero face of the buckling design about y with the samples'
    // largest; nothing for a failed member (status not 0), a buckling design
    // not performed, or symmetric reinforcement.
    static void CompleteBucklingY(COENB4200MR1& r, bool symmetric);

    // Group (T top-governing, B bottom-governing).
    static void MergeTopBottom(COENB4200MR1& t, COENB4200MR1& b);
    static void MergeTopBottom(COENB4200MR2& t, COENB4200MR2& b);
    static void TrimMemberEndsTop(COENB4200MR1& t);
    static void TrimMemberEndsTop(COENB4200MR2& t);
    static void TrimMemberEndsBottom(COENB4200MR1& b);
    static void TrimMemberEndsBottom(COENB4200MR2& b);
    // The governing combinations of T (top reinforcement) and B (bottom
    // reinforcement): those of the sample with the largest reinforcement and
    // of the sample with the largest shear reinforcement; on equal values
    // (within the tolerance) the first along the member.
    static void SetGoverningCombinations(COENB4200MR1& t, COENB4200MR1& b);
    static void SetGoverningCombinations(COENB4200MR2& t, COENB4200MR2& b);
    static void SetShiftLengthsGroup(double length, COENB4200MR1& t, COENB4200MR1& b);
    static void SetShiftLengthsGroup(double length, COENB4200MR2& t, COENB4200MR2& b);
    static void CompleteBucklingYGroup(COENB4200MR1& t, COENB4200MR1& b, bool symmetric);
    // Second order: the governing values of both results gathered into T.
    static void SummariseGroupResults(COENB4200MR2& t, COENB4200MR2& b);
};
