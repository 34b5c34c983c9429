#pragma once
// Eurocode 3 helpers without state: the completion of a member's design
// input before a design, and the check protocols.
//
// Completion fills what the input's switches ask for: buckling data,
// serviceability data, load point and gamma-M from the member's general
// design data; imperfection factors from the section (Tables 6.2, 6.5);
// gamma-M by the standard; psi, C1–C3, Mcr and Cmy/CmLT from the moment
// diagram per load situation (0, 2, 3, 5) when the moment coefficients are
// generated automatically. Cmz follows the input's transverse moment shape
// under the same switch: a value typed by hand (which clears the switch) is
// kept, for load cases and groups alike.

#include "platform/core/String.h"

class CEC3MProp;
class IQEC3MProp;
class IQSystem;
class IQLoadCaseR1;
class IQSPGroupR1;
class IQMember;
class IQMemberR1;
class IQCrossSection;

// What MomentCoefficients derives from one moment diagram.
struct SEC3MomentCoefficients
{
    double mcr = 0.0;
    double c1 = 1.0;
    double c2 = 1.0;
    double c3 = 1.0;
    double cmy = 0.6;
};

class CEC3Utility
{
public:
    // ---- completion of the input -------------------------------------------

    // Completes member `member`'s input from a load case's results; an
    // inactive member keeps its input.
    static void UpdateMPropFromLoadCase(CEC3MProp& input, IQSystem& system, const IQLoadCaseR1& results,
                                        int member);
    // The same from a group's envelope: each situation from the combination
    // behind its own extreme.
    static void UpdateMPropFromGroup(CEC3MProp& input, IQSystem& system, const IQSPGroupR1& results,
                                     int member);

    // Ratio of the end moments, the smaller over the larger (signed), rounded
    // to three decimals; 0 without end moments.
    static double EndMomentRatio(const IQMemberR1& results);
    // Mcr, C1, C2, C3 and Cmy of a moment diagram. The results should hold
    // samples at the quarter points (the completion's do: x = i L / 12).
    static SEC3MomentCoefficients MomentCoefficients(const IQMember& member, const IQMemberR1& results,
                                                     const IQEC3MProp& input);
    // C1 and C3 of a linear diagram with end-moment ratio psi; c the sign
    // for monosymmetric sections (0 for doubly symmetric kinds).
    static void EndMomentC1C3(double psi, double c, double& c1, double& c3);
    // C1, C2, C3 of a span load: codes 1, 2 distributed, 5 concentrated at
    // both third points, others a concentrated load at mid-span.
    static void SpanLoadC1C2C3(int code, double& c1, double& c2, double& c3);
    // Elastic critical moment of lateral-torsional buckling [kNm].
    static double CriticalMomentMcr(const IQMember& member, const IQEC3MProp& input, double c1, double c2,
                                    double c3);
    // Cm of EN 1993-1-1 Table B.3 for a given shape (end moment M_h, ratio
    // psi, span moment M_s, kind of span load), rounded as the table gives.
    static double MomentShapeCm(double mh, double psi, double ms, bool distributed, bool concentrated);
    // Imperfection factors by section kind; -1000 for an unknown kind.
    static double CurveAlphaY(const IQCrossSection& cs, bool hotFinished, bool rolled);
    static double CurveAlphaZ(const IQCrossSection& cs, bool hotFinished, bool rolled);
    static double CurveAlphaLT(const IQCrossSection& cs, bool rolled);

    // ---- check protocols -----------------------------------------------------
};
