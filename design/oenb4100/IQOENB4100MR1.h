#pragma once
// The ÖNORM B 4100-2 timber design result of one member for one load case,
// load-case group or superposition group, as its readers (pages, view,
// protocols) see it.
//
// Forces in kN and kNm, lengths and deflections in m, stresses in kN/m2 as
// the material catalogue keeps them; N is positive in tension. Every check
// keeps only its governing values. The check values mean something only
// with status 0 (kOenDesigned): a reader tests the status first.
//
// The governing points along the member are sample indices in the owner's
// member results (first-order result of a load case, envelope of a group),
// kNoSample when the check took no point.
//
// A utilisation that is not a number (NaN) counts as exceeded: it is kept
// over every number and governs.

#include "design/common/SampleIndex.h"
#include "model/VTimeStamp.h"

// Status of a member result.
enum OENB4100Status : int
{
    kOenDesigned = 0,
    kOenInactive = 1,
    // The owner's first-order or envelope results are not valid, or the
    // forces and deflections they give the member are not finite numbers.
    kOenNotDesigned = 2,
    // The start section is not a solid rectangle, or its section values
    // (h, b, A, I, W) are not greater than 0 (h, b, A and I also not finite;
    // a W that overflowed is out of range).
    kOenSectionNotRectangular = 3,
    kOenNotTimber = 4,
    kOenSectionsDiffer = 5,
    // A permissible stress, E or G of the material is not greater than 0.
    kOenMaterialValuesInvalid = 6,
    // A ratio, the restraint distance, the load safety, the deflection limit
    // or the reference-length ratio of the design input is not greater than 0.
    kOenInputInvalid = 7,
    // A compressed member whose quality matches no grade class of the
    // buckling factors: its buckling cannot be checked.
    kOenNoGradeClass = 8,
    // Values that pass their own checks but make a check's result overflow
    // (a stress, slenderness or deflection that is no finite number), or
    // that overflow or vanish in what the checks divide by or the protocol
    // prints (a section value in cm units, a buckling or reference length,
    // the allowed deflection, 1.1 k σB).
    kOenValuesOutOfRange = 9,
};

// Governing check codes.
enum OENB4100Check : int
{
    kOenCheckNone = 0,
    kOenCheckShear = 1,
    kOenCheckStress = 2,
    kOenCheckNetShear = 3,
    kOenCheckNetStress = 4,
    kOenCheckBucklingY = 5,
    kOenCheckBucklingZ = 6,
    kOenCheckLateral = 7,
    kOenCheckDeflection = 8,
    kOenCheckBucklingBending = 9,
    kOenCheckSlenderY = 10,
    kOenCheckSlenderZ = 11,
    kOenCheckSlenderYZ = 12,
};

// Stress cases, shear cases and stability cases.
enum OENB4100Case : int
{
    kOenTension = 0,
    kOenCompression = 1,
    kOenTensionBending = 2,
    kOenCompressionBending = 3,
    kOenBending = 4,
    kOenNoForce = 9,
    kOenShear = 5,
    kOenNoShear = 10,
    kOenStabilityNone = 0,
    kOenStabilityLateral = 6,
    kOenStabilityBuckling = 7,
    kOenStabilityBucklingBending = 8,
    kOenStabilityNotNeeded = 11,
    kOenStabilitySlender = 12,
};

// The German text a protocol shows for a status other than 0 (UTF-8); the
// empty text for 0. Status 2 and any unknown status read "Keine gültigen
// Berechnungsergebnisse.".
const char* OENB4100StatusText(int status);

class IQOENB4100MR1
{
public:
    // Message codes: none in use, the list stays empty after a design.
    using OENMR1Msg = int;

    virtual ~IQOENB4100MR1() = default;

    virtual int GetStatus() const = 0;
    virtual int GetReserved() const = 0;
    // Message i, 0 … count - 1; CInvalidArgException otherwise.
    virtual OENMR1Msg GetMessage(int i) const = 0;
    virtual int GetMessageCount() const = 0;
    // Largest utilisation of all checks (9000 when a slenderness exceeds 200).
    virtual double GetMaxUtilisation() const = 0;
    virtual int GetGoverningCheck() const = 0;

    // Net section at the member start. Extreme codes: the envelope extreme
    // (0 max N, 1 max Q, 2 max M, 3 min N, 4 min Q, 5 min M, 7 max w,
    // 10 min w) that supplied the forces; 0 in a load-case design.
    virtual int GetStartShearExtreme() const = 0;
    virtual double GetStartTau() const = 0;
    virtual int GetStartStressExtreme() const = 0;
    virtual double GetStartMz() const = 0;
    virtual double GetStartM() const = 0;
    virtual double GetStartQ() const = 0;
    virtual double GetStartN() const = 0;
    virtual double GetStartSigmaMz() const = 0;
    virtual double GetStartSigmaMy() const = 0;
    virtual double GetStartSigmaN() const = 0;
    virtual double GetStartSigma() const = 0;
    virtual int GetStartStressCase() const = 0;
    virtual int GetStartShearCase() const = 0;
    virtual double GetStartShearUtilisation() const = 0;
    virtual double GetStartStressUtilisation() const = 0;

    // Net section at the member end.
    virtual int GetEndShearExtreme() const = 0;
    virtual double GetEndTau() const = 0;
    virtual int GetEndStressExtreme() const = 0;
    virtual double GetEndMz() const = 0;
    virtual double GetEndM() const = 0;
    virtual double GetEndQ() const = 0;
    virtual double GetEndN() const = 0;
    virtual double GetEndSigmaMz() const = 0;
    virtual double GetEndSigmaMy() const = 0;
    virtual double GetEndSigmaN() const = 0;
    virtual double GetEndSigma() const = 0;
    virtual int GetEndStressCase() const = 0;
    virtual int GetEndShearCase() const = 0;
    virtual double GetEndShearUtilisation() const = 0;
    virtual double GetEndStressUtilisation() const = 0;

    // Stability.
    virtual double GetStabilityMz() const = 0;
    virtual double GetStabilityM() const = 0;
    // Compressive N of the check (0 when not in compression).
    virtual double GetStabilityN() const = 0;
    virtual double GetOmega() const = 0;
    virtual double GetLambdaZ() const = 0;
    virtual double GetLambdaY() const = 0;
    virtual double GetLateralBucklingFactor() const = 0;
    virtual int GetStabilityExtreme() const = 0;
    virtual int GetStabilityCase() const = 0;
    virtual double GetStabilityUtilisation() const = 0;
    virtual double GetBendingTerm() const = 0;
    virtual double GetBucklingTerm() const = 0;
    // Relative slenderness of lateral-torsional buckling lambda_m.
    virtual double GetLambdaM() const = 0;

    // Shear along the member.
    virtual double GetShearMz() const = 0;
    virtual double GetShearM() const = 0;
    virtual double GetShearQ() const = 0;
    virtual double GetShearN() const = 0;
    virtual double GetShearUtilisation() const = 0;
    virtual int GetShearExtreme() const = 0;
    virtual int GetShearCase() const = 0;
    // Sample index of the governing shear sample, or kNoSample.
    virtual int GetShearPosition() const = 0;
    virtual double GetTau() const = 0;

    // Normal stress along the member.
    virtual double GetStressMz() const = 0;
    virtual double GetStressM() const = 0;
    virtual double GetStressQ() const = 0;
    virtual double GetStressN() const = 0;
    virtual double GetSigmaMz() const = 0;
    virtual double GetSigmaMy() const = 0;
    virtual double GetSigmaN() const = 0;
    virtual double GetStressUtilisation() const = 0;
    virtual int GetStressExtreme() const = 0;
    // Sample index of the governing normal-stress sample, or kNoSample.
    virtual int GetStressPosition() const = 0;
    virtual int GetStressCase() const = 0;
    virtual double GetSigma() const = 0;

    // Deflection.
    virtual double GetDeflectionUtilisation() const = 0;
    // Governing deflection divided by the load safety.
    virtual double GetDeflection() const = 0;
    virtual double GetAllowedDeflection() const = 0;
    // 7 or 10 in a group design, 0 in a load-case design.
    virtual int GetDeflectionExtreme() const = 0;
};

class IQOENB4100R1
{
public:
    virtual ~IQOENB4100R1() = default;
    virtual int GetHeaderWord() const = 0;
    virtual int GetSize() const = 0;
};
