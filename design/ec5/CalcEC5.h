#pragma once
// Design of one rectangular timber member to EN 1995-1-1. The object lives
// for its constructor call: the constructor resets the result, admits the
// member (status codes of EC5Status), and checks at every sample shear,
// normal stresses, flexural and lateral-torsional buckling, at the member
// ends the net section when the input asks for it, then the deflections from
// the structure's serviceability groups. Bad data never throws; it ends in a
// status code: input values that are no finite numbers or lie outside what
// their formulas allow in status 5 (values undefined), internal forces or
// deflections that are no finite numbers, and designs whose values overflow,
// in status 2 (not designed). So do values the checks divide by that are not
// positive finite numbers once computed (design strengths, section products,
// k_c, k_crit, sigma_m,crit, deflection limits) and buckling values that are
// no finite numbers where a buckling check applies: a check that applies is
// made or the design stops, never left out.
//
// A load case takes one k_mod from the load-duration class of its group; a
// group design takes at each sample and extreme the k_mod of the combination
// behind that extreme at that sample. A force set under tension is checked
// for lateral-torsional buckling with N = 0, in a load case as in a group;
// only timber (a material name beginning with "Holz") is designed, in a load
// case as in a group.

#include "design/ec5/EC5MR1.h"

class IQCrossSection;
class IQEC5MProp;
class IQLoadCase;
class IQMaterial;
class IQMember;
class IQMemberR1;
class IQSPGroup;
class IQSPMemberR1;
class IQSystem;

class CCalcEC5
{
public:
    // Load case: the member's first-order results.
    CCalcEC5(IQLoadCase& loadCase, IQMember& member, const IQMemberR1& results, const IQEC5MProp& prop,
             CEC5MR1& result);
    // Load-case group: the member's envelope.
    CCalcEC5(IQMember& member, const IQSPMemberR1& results, const IQEC5MProp& prop, CEC5MR1& result);
    // Superposition group: the member's envelope; when `group` is the
    // structure's total Eurocode 5 superposition, the envelopes of its
    // entries' groups in turn instead, all into the one result (no entries:
    // status 2).
    CCalcEC5(IQSystem& system, IQSPGroup& group, IQMember& member, const IQSPMemberR1& results,
             const IQEC5MProp& prop, CEC5MR1& result);
    virtual ~CCalcEC5() = default;

    CCalcEC5(const CCalcEC5&) = delete;
    CCalcEC5& operator=(const CCalcEC5&) = delete;

    // k_crit of lateral-torsional buckling (EN 1995-1-1 6.34).
    static double Kcrit(double lambdaRelM);
    // Torsion constant of a b × h rectangle, the smaller side taken as b.
    static double TorsionConstant(double h, double b);
    // The buckling factor k_c for a relative slenderness (6.25 – 6.28);
    // k is returned as well.
    static double BucklingFactor(double lambdaRel, double betaC, double& k);

    // Material and section values the design computes with (strengths in
    // kN/m2), gathered once per design.
    struct Values;

private:
    // Reset, then status 1 for an inactive member or the admission; false
    // when the design stops there.
    bool Begin(IQMember& member, Values& v);
    // Admission (status 3, 4, 6, 5 in that order) and the values of the
    // member; false after the refusing status was set.
    bool Admit(IQMember& member, Values& v);
    // The checks of one envelope; `entry` names the entry of a total
    // Eurocode 5 superposition it belongs to (-1 none). False when a
    // buckling check applied that the member's values do not allow.
    bool DesignGroup(IQMember& member, const IQSPMemberR1& results, int entry, const Values& v);
    // The deflections against their limits, parts of `referenceLength`.
    void CheckServiceability(IQMember& member, double referenceLength);
    // Status 2 when `finite` is false (results that are no numbers); true
    // then, so that the design stops.
    bool RefuseUnless(bool finite);
    // The serviceability check and the status: 0, or 7 (values out of range)
    // with the result reset when a value of the design is no finite number,
    // a serviceability value is none in the unit it is printed in (mm, or as
    // L/...), a deflection limit is not greater than zero, or `sound` is
    // false (a buckling check applied that the member's values do not allow).
    void Finish(IQMember& member, const Values& v, bool sound);

    const IQEC5MProp& m_prop;
    CEC5MR1& m_result;
};

// Appends one line (text and RtfPar) per material or section value the
// design needs but finds undefined, in a fixed order; true when none is
// missing. A value that is no finite number is undefined, and so is an area,
// moment of inertia, section modulus or modulus of elasticity or shear of 0
// or less.
bool EC5WriteUndefinedValues(const IQMaterial& material, const IQCrossSection& section, CString& text);
// The same for everything a design of `member` with `input` computes with:
// the material and start section as above, then the member length, the
// design input (each value finite and within what its formula allows; a
// deflection limit only where its serviceability group is chosen) and the
// structure's service class (1, 2 or 3); true when all hold.
bool EC5WriteInvalidValues(IQMember& member, const IQEC5MProp& input, CString& text);

// The envelope a group record's forces came from: the owner's own envelope,
// or for a record of a total Eurocode 5 superposition (place.entry >= 0) the
// envelope of that entry's group (null when it cannot be had).
const IQSPMemberR1* EC5PlaceEnvelope(const IQSPMemberR1* ownEnvelope, IQSPGroup* owner, const SEC5Place& place,
                                     int memberIndex);
