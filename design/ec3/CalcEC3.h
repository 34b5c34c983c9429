#pragma once
// Design of one steel member to EN 1993-1-1 from first-order internal
// forces. The object lives for its constructor call: the constructor checks
// the input, takes the material values and, at every sample, classifies the
// section (5.5), checks its resistance (6.2) and the member stability for
// the load situations 0, 2, 3 and 5 (6.3), then the deflection (7.2). Each
// check block of the result keeps its governing sample. Bad input never
// throws; it ends in a status code of the result (EC3Status).
//
// Samples whose section is class 4 are skipped and listed in the result
// (the member is then not fully checked). Section values are the start
// section's stored values, turned here for sections built in at a quarter
// turn.

#include "design/ec3/EC3MR1.h"

#include <array>

class IQMember;
class IQMemberR1;
class IQSPMemberR1;
class IQEC3MProp;
class IQCrossSection;

class CCalcEC3
{
public:
    // Design for a load case: the member's first-order results. The records
    // name samples by their index in `forces`.
    CCalcEC3(IQMember* member, const IQMemberR1* forces, const IQEC3MProp* input, CEC3MR1* result);
    virtual ~CCalcEC3() = default;

    CCalcEC3(const CCalcEC3&) = delete;
    CCalcEC3& operator=(const CCalcEC3&) = delete;

    // Table 5.2, internal element between edge stresses sa and sb
    // (compression negative, kN/m2): the class (0 without compression), the
    // limit c/t was compared with, alpha (compressed fraction) and psi (stress
    // ratio), both kNotApplicable where they do not apply.
    static int ClassifyInternal(double sa, double sb, double c, double t, double epsilon, double& limit,
                                double& alpha, double& psi);
    // Table 5.2, outstand with stresses at the root and the tip: class, limit,
    // alpha and k_sigma.
    static int ClassifyOutstand(double sRoot, double sTip, double c, double t, double epsilon, double& limit,
                                double& alpha, double& kSigma);
    // EN 1993-1-5 Table 4.2 for outstands; compression negative.
    static double OutstandBucklingFactor(double sRoot, double sTip);
    // Flexural buckling (6.49): chi and Phi for a relative slenderness and an
    // imperfection factor; chi 1 and Phi 0 up to 0.2.
    static double ReductionFactor(double lambdaBar, double alpha, double& phi);
    // Lateral-torsional buckling, rolled/equivalent welded sections (6.57,
    // 6.58): chi_LT, at most 1 and 1 / lambdaBar^2.
    static double ReductionFactorLT(double lambdaBar, double alpha, double& phi);

    // Section values the checks read, gathered once per design.
    struct Section;
    // One sample: its forces (after the turn of the section) and record.
    struct Sample;

protected:
    CCalcEC3(const IQEC3MProp* input, CEC3MR1* result);

    // Input checks; each returns false after it set its refusing status.
    bool CheckInputValues();
    bool CheckLengths(IQMember& member);
    bool CheckMomentCoefficients();
    bool CheckGammaM();
    bool CheckUnequalAngle(const IQCrossSection& cs);
    bool CheckSectionValues(const IQCrossSection& cs);
    bool CheckYieldStrength(IQMember& member);
    bool CheckSameSections(IQMember& member);
    // E and G; f_u when the member's largest axial force `maxN` is tension.
    bool CheckMaterial(IQMember& member, double maxN);
    // The internal forces the design reads (extremes and every sample) and
    // the deflections of the serviceability groups must be finite numbers:
    // `finite` tells whether they are.
    bool CheckForces(bool finite);
    bool CheckServiceabilityForces(IQMember& member);
    static std::array<const IQSPMemberR1*, 3> ServiceabilityEnvelopes(IQMember& member);
    void TakeMaterial(IQMember& member, const IQCrossSection& cs);
    // After TakeMaterial, before the samples: values that are finite and
    // positive in themselves can still leave none of what the checks divide
    // by. The design strengths (f_y for thick elements, f_y/gamma_M, f_u
    // when the member is in tension), the section's resistances and the
    // lateral-torsional slenderness of each Mcr.
    bool CheckDesignStrengths(const Section& sec, double maxN);
    bool CheckSectionResistances(const Section& sec);
    bool CheckCriticalMoments(const Section& sec);
    // Before TakeMaterial: Mcr of each situation above 0 (angles need
    // none); keeps them for CheckCriticalMoments.
    bool CheckCriticalMomentsPositive(const Section& sec);
    // Serviceability, then the check of what the design holds: every value
    // the protocols print is a finite number and every resistance of a
    // check made is one above 0. Designed only then; otherwise nothing of
    // the design is kept, and the status names the design input when a
    // resistance, slenderness or reduction factor is out of range, the
    // forces when only what they give is.
    void Finish(IQMember& member, const Section& sec);
    int ResultsStatus(IQMember& member, const Section& sec) const;

    // One sample with the situations its stability checks run for.
    void DesignSample(IQMember& member, const Section& sec, double x, double n, double vz, double my,
                      int situation, int sample, bool stability, bool group);
    void Classify(const Section& sec, Sample& s);
    void Resistance(const Section& sec, const Sample& s);
    void Stability(const Section& sec, const Sample& s, int situation);
    void Serviceability(IQMember& member);

    const IQEC3MProp* m_input;
    CEC3MR1* m_result;
    // False once the stresses of a sample were no finite numbers.
    bool m_stressesFinite = true;
    // Mcr of the situations 0, 2, 3 and 5.
    std::array<double, 4> m_mcr{};
    // The member's envelopes of the serviceability groups, as
    // CheckServiceabilityForces found them.
    std::array<const IQSPMemberR1*, 3> m_slsEnvelopes{};
    // False when a serviceability group is chosen but the input gives no
    // deflection limit above 0 (2^-23 m) and finite.
    bool m_slsLimitUsable = true;
};

// Design for a load-case group or superposition group from its envelope:
// at every envelope sample the six force extremes with their simultaneous
// values; the records name samples by their index in the envelope.
class CCalcEC3Group : public CCalcEC3
{
public:
    CCalcEC3Group(IQMember* member, const IQSPMemberR1* envelope, const IQEC3MProp* input, CEC3MR1* result);
};
