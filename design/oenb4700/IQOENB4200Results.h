#pragma once
// The reinforced-concrete design results (ÖNORM B 4700) of one member, as
// their readers (drawing, protocols, design sheet) see them.
//
// Two families share one shape: first order (IQOENB4200SampleR1,
// IQOENB4200BuckleR1, IQOENB4200MR1 with buckling about y and z) and second
// order (…R2, one buckling result about z). Each family has its own status
// list; both lists hold a "not yet designed" code that no run leaves behind.
// Analysis results whose forces are not finite numbers count as no valid
// results (kOenR1NoResults, kOenR2NoResults); every value of a result with
// a status that stops the protocol is 0, and a result that goes on holds
// finite numbers only.
//
// Units: forces kN, moments kNm, lengths m, longitudinal reinforcement cm2
// per face, shear reinforcement cm2/m, strains per mille, stresses kN/cm2.
// In a group run the envelope references (bending and shear case, the
// member's GetGovIndex1/2) are indices of samples of the envelope's list,
// counted from 0, never list positions.

#include "platform/core/Collections.h"

// Bending state of a sample or buckling result.
enum OENB4200BendingState : int
{
    kOenBendDesigned = 0,
    kOenBendNoEquilibrium = 1,
    kOenBendNoForces = 2,
    kOenBendCompressionReinforcement = 3,
    kOenBendMinimumGoverns = 4,
    kOenBendMaximumExceeded = 5,
    kOenBendNotPerformed = 7,   // buckling only: not compressed or factor 0
    kOenBendTooSlender = 8,     // buckling only: slenderness above 140
    kOenBendBuckleNotYet = 9,   // buckling result before its design
    kOenBendSampleNotYet = 10,  // sample before its design
};

// Shear state of a sample or buckling result.
enum OENB4200ShearState : int
{
    kOenShearDesigned = 0,
    kOenShearTooSmall = 1,
    kOenShearMinimumGoverns = 2,
    kOenShearNotYet = 3,
};

// Status of a first-order member result.
enum OENB4200MR1Status : int
{
    kOenR1Designed = 0,
    kOenR1Inactive = 1,
    kOenR1NoResults = 2,
    kOenR1SectionValuesMissing = 3,
    kOenR1StandardNotDesignable = 4,
    kOenR1SectionsDiffer = 5,
    kOenR1KindNotDesignable = 6,
    kOenR1Rotated = 7,
    kOenR1MaximumExceeded = 8,
    kOenR1ShearTooSmall = 9,
    kOenR1TooSlender = 10,
    kOenR1NoEquilibrium = 11,
    kOenR1NotDesigned = 12,
    // A partial factor, material value, strut value, buckling-length factor
    // or the member length is not a usable number, or the design of the
    // member's values leaves a result that is not finite.
    kOenR1InputInvalid = 13,
};

// Status of a second-order member result: a list of its own.
enum OENB4200MR2Status : int
{
    kOenR2Designed = 0,
    kOenR2NoResults = 1,
    kOenR2Inactive = 2,
    kOenR2SectionValuesMissing = 3,
    kOenR2StandardNotDesignable = 4,
    kOenR2SectionsDiffer = 5,
    kOenR2KindNotDesignable = 6,
    kOenR2Rotated = 8,
    kOenR2MaximumExceeded = 9,
    kOenR2TooSlender = 11,
    kOenR2NoEquilibrium = 12,
    // Before the first run; no run leaves it behind.
    kOenR2NotDesigned = 13,
    // As kOenR1InputInvalid.
    kOenR2InputInvalid = 14,
};

// Design values at one sample point.
class IQOENB4200Sample
{
public:
    virtual ~IQOENB4200Sample() = default;

    virtual int GetStateMN() const = 0;
    virtual int GetStateQ() const = 0;
    virtual double GetM() const = 0;
    virtual double GetN() const = 0;
    virtual double GetQ() const = 0;
    virtual double GetVRdc() const = 0;
    virtual double GetAsTop() const = 0;
    virtual double GetAsBottom() const = 0;
    virtual double GetShearAddAsTop() const = 0;
    virtual double GetShearAddAsBottom() const = 0;
    virtual double GetMinAsTop() const = 0;
    virtual double GetMaxAsTop() const = 0;
    virtual double GetMinAsBottom() const = 0;
    virtual double GetMaxAsBottom() const = 0;
    virtual double GetAsShear() const = 0;
    virtual double GetMinAsShear() const = 0;
    virtual double GetAv() const = 0;
    // Signed shift of the tension line where the reinforcement changes [m].
    virtual double GetShiftTop() const = 0;
    virtual double GetShiftBottom() const = 0;
    virtual double GetMaxSpacing() const = 0;
    virtual double GetEpsSTop() const = 0;
    virtual double GetEpsSBottom() const = 0;
    virtual double GetEpsCTop() const = 0;
    virtual double GetEpsCBottom() const = 0;
    virtual double GetLeverArm() const = 0;
    virtual double GetSigCTop() const = 0;
    virtual double GetSigCBottom() const = 0;
    virtual double GetSigSTop() const = 0;
    virtual double GetSigSBottom() const = 0;
    virtual double GetXMinusH() const = 0;
    virtual double GetX() const = 0;
    virtual double GetBeta() const = 0;
    // Group run: envelope sample index and extreme number of the governing
    // bending and shear combinations.
    virtual int GetBendingCase() const = 0;
    virtual int GetShearCase() const = 0;
    virtual int GetBendingExtreme() const = 0;
    virtual int GetShearExtreme() const = 0;
};

class IQOENB4200SampleR1 : public IQOENB4200Sample
{
};
class IQOENB4200SampleR2 : public IQOENB4200Sample
{
};

// The design of the member as a compression member about one axis.
class IQOENB4200Buckle
{
public:
    virtual ~IQOENB4200Buckle() = default;

    virtual int GetStateMN() const = 0;
    virtual int GetStateQ() const = 0;
    virtual double GetM() const = 0;
    virtual double GetN() const = 0;
    virtual double GetQ() const = 0;
    virtual double GetVRdc() const = 0;
    virtual double GetAsTop() const = 0;
    virtual double GetAsBottom() const = 0;
    virtual double GetShearAddAsTop() const = 0;
    virtual double GetShearAddAsBottom() const = 0;
    virtual double GetMinAsTop() const = 0;
    virtual double GetMaxAsTop() const = 0;
    virtual double GetMinAsBottom() const = 0;
    virtual double GetMaxAsBottom() const = 0;
    virtual double GetAsShear() const = 0;
    virtual double GetMinAsShear() const = 0;
    virtual double GetAv() const = 0;
    virtual double GetMaxSpacing() const = 0;
    virtual double GetEpsSTop() const = 0;
    virtual double GetEpsSBottom() const = 0;
    virtual double GetEpsCTop() const = 0;
    virtual double GetEpsCBottom() const = 0;
    virtual double GetLeverArm() const = 0;
    virtual double GetSigCTop() const = 0;
    virtual double GetSigCBottom() const = 0;
    virtual double GetSigSTop() const = 0;
    virtual double GetSigSBottom() const = 0;
    virtual double GetXMinusH() const = 0;
    // A value no step writes (always 0).
    virtual double GetSpareValue() const = 0;
    virtual double GetBeta() const = 0;
    virtual double GetE0() const = 0;
    virtual double GetE2() const = 0;
    virtual double GetEa() const = 0;
    virtual double GetETot() const = 0;
    virtual double GetOmegaTot() const = 0;
    // Group run only.
    virtual int GetGoverningExtremeY() const = 0;
    virtual int GetGoverningExtremeZ() const = 0;
    virtual int GetShearExtreme() const = 0;
};

class IQOENB4200BuckleR1 : public IQOENB4200Buckle
{
};
class IQOENB4200BuckleR2 : public IQOENB4200Buckle
{
};

// Message codes of a member result; no design step adds one.
using OENMR1Msg = int;
using OENMR2Msg = int;

// What the member results of both orders have in common.
template <class SampleInterface> class IQOENB4200MemberResult
{
public:
    virtual ~IQOENB4200MemberResult() = default;

    virtual int GetStatus() const = 0;
    virtual int GetInfoWord() const = 0;
    virtual int GetSampleCount() const = 0;
    // 0 <= i < GetSampleCount().
    virtual SampleInterface* GetSample(int i) const = 0;
    virtual POSITION GetSampleHead() const = 0;
    virtual POSITION GetSampleTail() const = 0;
    virtual SampleInterface* GetSampleAt(POSITION pos) const = 0;
    virtual SampleInterface* GetNextSample(POSITION& pos) const = 0;
    virtual SampleInterface* GetPrevSample(POSITION& pos) const = 0;
    // Height of the concrete section's centroid above its bottom edge [m].
    virtual double GetCentroidDist() const = 0;
    // Group run: envelope sample index of the governing bending and shear
    // combinations (1, 2) and their extreme numbers (3, 4).
    virtual int GetGovIndex1() const = 0;
    virtual int GetGovIndex2() const = 0;
    virtual int GetGovIndex3() const = 0;
    virtual int GetGovIndex4() const = 0;
    virtual double GetMaxAsTop() const = 0;
    virtual double GetMaxAsBottom() const = 0;
    virtual double GetMaxShearAddAsTop() const = 0;
    virtual double GetMaxShearAddAsBottom() const = 0;
    virtual double GetMaxAsShear() const = 0;
};

class IQOENB4200MR1 : public IQOENB4200MemberResult<IQOENB4200SampleR1>
{
public:
    virtual IQOENB4200BuckleR1* GetBuckleY() = 0;
    virtual IQOENB4200BuckleR1* GetBuckleZ() = 0;
    virtual double GetSlendernessY() const = 0;
    virtual double GetSlendernessZ() const = 0;
    // The two layers of the buckling design about z, reported as left and right.
    virtual double GetBuckleZAsLeft() const = 0;
    virtual double GetBuckleZAsRight() const = 0;
    // The buckling design about y raised at least one governing value.
    virtual bool IsBucklingGoverning() const = 0;
};

class IQOENB4200MR2 : public IQOENB4200MemberResult<IQOENB4200SampleR2>
{
public:
    // Buckling about z.
    virtual IQOENB4200BuckleR2* GetBuckle() = 0;
    virtual double GetSlenderness() const = 0;
    virtual double GetBuckleAsLeft() const = 0;
    virtual double GetBuckleAsRight() const = 0;
};

class IQOENB4200R1
{
public:
    virtual ~IQOENB4200R1() = default;
    virtual int GetHeaderWord() const = 0;
    virtual int GetSize() const = 0;
};
class IQOENB4200R2
{
public:
    virtual ~IQOENB4200R2() = default;
    virtual int GetHeaderWord() const = 0;
    virtual int GetSize() const = 0;
};
class IQOENB4200SPR1
{
public:
    virtual ~IQOENB4200SPR1() = default;
    virtual int GetHeaderWord() const = 0;
    virtual int GetSize() const = 0;
};
class IQOENB4200SPR2
{
public:
    virtual ~IQOENB4200SPR2() = default;
    virtual int GetHeaderWord() const = 0;
    virtual int GetSize() const = 0;
};
