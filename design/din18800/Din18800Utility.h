#pragma once
// Completion of a member's DIN 18800 design input from the owner's
// first-order results: the moment coefficients from the member's moment
// diagram, the buckling curves and the kind of manufacture from the
// cross-section, gamma-M from the standard, and the values the member's own
// design data supply where the input says so. The owners call it through
// their accessor of the automatic input before a design.

class CDin18800MProp;
class IQSystem;
class IQLoadCaseR1;
class IQSPGroupR1;
class IQMember;
class IQMemberR1;

class CDin18800Utility
{
public:
    // Completes the input of member `member` from a load case's results.
    // An inactive member keeps its input.
    static void UpdateMPropFromLoadCase(CDin18800MProp& input, IQSystem& system, const IQLoadCaseR1& results,
                                        int member);
    // The same from a group's envelope: each load situation (0 maximum N,
    // 2 maximum M, 3 minimum N, 5 minimum M) from the combination behind its
    // own extreme.
    static void UpdateMPropFromGroup(CDin18800MProp& input, IQSystem& system, const IQSPGroupR1& results,
                                     int member);

    // Moment coefficient beta-M of the flexural-buckling interaction, at
    // least 1.1, rounded to three decimals. The results should hold the
    // samples x = i L / 12.
    static double CalcBetaM(const IQMember& member, const IQMemberR1& results);
    // Moment-distribution coefficient zeta of the ideal lateral-torsional
    // moment, rounded to three decimals.
    static double CalcZeta(const IQMember& member, const IQMemberR1& results);
    // Magnitude of the ratio of the smaller to the larger end moment; 0
    // without end moments.
    static double CalcEndMomentRatio(const IQMemberR1& results);
};
