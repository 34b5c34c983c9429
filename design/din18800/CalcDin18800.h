#pragma once
// Design of one steel member to DIN 18800 (elastic-elastic) or ÖNORM B 4300,
// which share this code path, from first-order internal forces. The object
// lives for its constructor call: the constructor validates the input, runs
// the checks (serviceability, stresses and plate slenderness along the
// member, net section, flexural buckling, lateral-torsional and torsional
// buckling) into the member result and marks the governing check. Bad input
// never throws; it ends in a status code of the result.
//
// Units: kN, m, kN/m2. Section values are those of the start cross-section
// in member axes; its angle must be a multiple of a quarter turn.

#include "design/din18800/Din18800MR1.h"

#include "design/common/FiniteResults.h"

#include <algorithm>
#include <functional>
#include <limits>

class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class IQDin18800MProp;
class IQCrossSection;
class IQMaterial;

class CCalcDin18800
{
public:
    // Design for a load case: the member's first-order results.
    CCalcDin18800(IQMember* member, const IQMemberR1* forces, const IQDin18800MProp* input,
                  CDin18800MR1* result);
    virtual ~CCalcDin18800() = default;

    CCalcDin18800(const CCalcDin18800&) = delete;
    CCalcDin18800& operator=(const CCalcDin18800&) = delete;

    // Buckling reduction factor kappa of a buckling curve with imperfection
    // factor alpha at relative slenderness lambdaBar.
    static double Kappa(double lambdaBar, double alpha);
    // grenz(b/t) of a plate supported on one edge (outstand) and on both
    // edges, from its edge stresses (compression negative), fy and gamma-M.
    // The one-edge limit is kNoPlateLimit where the edge-stress ratio is
    // undefined (both edges without stress); the two-edge limit is 1.0e6
    // where the plate has no compression.
    static double OneEdgeLimit(double sigmaA, double sigmaB, double fy, double gammaM);
    static double TwoEdgeLimit(double sigmaA, double sigmaB, double fy, double gammaM);
    static constexpr double kNoPlateLimit = -1000.0;
    // The plate-slenderness messages of a designed result (not for solid
    // sections).
    static void PlateMessages(CDin18800MR1& result);

    // Section data the checks read, gathered once per design.
    struct Section;
    // Internal forces of one checked point.
    struct Forces
    {
        double my = 0.0, mz = 0.0, q = 0.0, n = 0.0;
        int sample = kNoSample;
        int situation = 0;
    };

protected:
    CCalcDin18800(const IQDin18800MProp* input, CDin18800MR1* result);

    // Summary forces of a member.
    struct Summary
    {
        double nMin = 0.0, nMax = 0.0, mMin = 0.0, mMax = 0.0, qMin = 0.0, qMax = 0.0, m = 0.0, q = 0.0,
               mz = 0.0;
    };

    // Status checks shared by both designs; each returns false after it set
    // a refusing status.
    bool CheckInputValues();
    bool CheckLengths(IQMember& member);
    bool CheckMomentCoefficients();
    // gamma-M must be a finite number above 0 whose design strength f_y/gamma-M
    // is one too (a gamma-M of 1e-310 makes it overflow).
    bool CheckGammaM(const IQMaterial& mat);
    bool CheckUnequalAngle(const IQCrossSection& cs);
    bool CheckSectionValues(const IQCrossSection& cs);
    bool CheckYieldStrength(const IQMaterial& mat);
    bool CheckSameSections(IQMember& member);
    bool CheckMaterial(const IQMaterial& mat);
    // The internal forces and deflections the design reads (extremes and
    // every sample) must be finite numbers: `finite` tells whether they are.
    bool CheckForces(bool finite);
    bool IsUnloaded(const Summary& s) const;
    void StartDesign(const Section& sec);

    void StressPoint(const Section& sec, const Forces& f);
    void NetSectionPoint(const Section& sec, const Forces& f);
    void PlatePoint(const Section& sec, const Forces& f);
    void StressMessages(const Section& sec);
    void NetMessages();
    void Serviceability(double w, int extreme, double length);
    void BucklingPoint(const Section& sec, const Forces& f, bool bending);
    void BucklingCaseMessages(bool noCompression);
    void SlendernessMessages();
    // The flexural and lateral-torsional buckling part of a design with its
    // messages: `bucklingPoints` checks the compressed points,
    // `lateralTorsional` the lateral-torsional cases of an open section.
    void CompressionChecks(const Section& sec, const Summary& sum, bool angleBending,
                           const std::function<void()>& bucklingPoints,
                           const std::function<void()>& lateralTorsional);
    void LtbCentric(const Section& sec, const Forces& f);
    void LtbSingleMoment(const Section& sec, const Forces& f);
    void LtbCompressionBending(const Section& sec, const Forces& f);
    // The load-case selection of the lateral-torsional checks for one set
    // of forces; false when nothing was checked.
    bool LtbSelect(const Section& sec, Forces f);
    // The message that names the case of the lateral-torsional record.
    void LtbCaseMessage(const Section& sec, double nMax, bool group);
    void Finish();
    // A checked point: its ratios must be finite numbers and what they are
    // divided by (resistances, reduction factors, limits) finite numbers
    // above 0. A point that fails spoils the design even when its record
    // never takes it (a ratio that is no number, or 0 from an infinite
    // resistance, never governs). Nothing is decided per point: each value
    // times 0 joins a running sum and each divisor a running minimum, which
    // Conclude tests once.
    template <class... Ratios> void Admit(Ratios... ratios)
    {
        m_zero += ZeroIfFinite(ratios...);
    }
    template <class... Divisors> void AdmitDivisors(Divisors... divisors)
    {
        m_zero += ZeroIfFinite(divisors...);
        ((m_leastDivisor = std::min(m_leastDivisor, divisors)), ...);
    }
    // The end of a design: the points' sum and minimum, the member result
    // and the section values the protocols print (in their units) tested in
    // one pass, then Finish; a design that fails keeps nothing but
    // kDinValuesOutOfRange.
    void Conclude(const Section& sec);

    const IQDin18800MProp* m_input;
    CDin18800MR1* m_result;
    double m_gammaM = 0.0;
    double m_fyd = 0.0;
    double m_tauRd = 0.0;
    // What the checked points admitted (see Admit): 0 while every value was
    // finite, and the least divisor.
    double m_zero = 0.0;
    double m_leastDivisor = std::numeric_limits<double>::infinity();
};

// Design for a load-case group or superposition group from its envelope.
class CCalcDin18800Group : public CCalcDin18800
{
public:
    CCalcDin18800Group(IQMember* member, const IQSPMemberR1* envelope, const IQDin18800MProp* input,
                       CDin18800MR1* result);
};
