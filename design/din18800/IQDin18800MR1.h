#pragma once
// The DIN 18800 / ÖNORM B 4300 design result of one member for one load case,
// load-case group or superposition group, as its readers (dialogs, labels,
// protocol) see it.
//
// Stresses are in kN/m2, forces in kN and kNm, lengths in m. Every record keeps
// its governing point: the utilisation, the forces there, and for the checks
// along the member the index of the governing sample in the owner's member
// results (kNoSample when the record never took a point, e.g. a check that
// did not run).

#include "design/common/SampleIndex.h"
#include "model/VTimeStamp.h"
#include "platform/core/Collections.h"
#include "platform/core/String.h"

// A message code of the design, in the order the checks add them (a code may
// occur more than once). Pairs are "not fulfilled / fulfilled", each not
// fulfilled at a utilisation above 1 (exactly 1 is fulfilled):
//   1/2 serviceability, 3/4 net-section equivalent stress, 5/6 net-section
//   normal stress, 8/9 normal stress, 10/11 equivalent stress, 14/15 shear
//   stress, 16/17 web b/t, 18/19 flange b/t, 26/27 flexural buckling,
//   28/29 lateral-torsional buckling;
//   20/21 no compression in the web / flange (limit 1.0e6), 22 a b/t
//   utilisation of 1.0e6, 49/50 the web / flange b/t limit could not be
//   determined (edge-stress ratio outside -1 … 1): not checkable;
//   23 tension member, 24 no flexural buckling (tension), 25 no flexural
//   buckling (no axial force); 30 centric compression, 31/32/33 compression
//   with bending about y / z / both; 34 angle: no lateral-torsional check,
//   35 lateral-torsional case not covered, 38 torsional buckling under
//   centric compression, 39/40/41 compression and bending about z / y / both,
//   42/43 bending about y / z without axial force, 44 hollow section: no
//   lateral-torsional check needed, 45 angle with bending and no
//   compression: design stops, 46 angle: only N designed; 47/48 slenderness
//   >= 250 / < 250 (first about y, then about z).
using DinMR1Msg = int;

// Status codes of a member result.
enum Din18800Status : int
{
    kDinDesigned = 0,
    kDinInactive = 1,
    kDinNotDesigned = 2,
    kDinSectionValuesMissing = 3,
    kDinGammaMInvalid = 4,
    kDinNoYieldStrength = 8,
    kDinInputInvalid = 9,
    kDinMomentCoeffInvalid = 10,
    kDinSectionsDiffer = 11,
    kDinUnequalAngle = 12,
    // The section is turned by an angle other than 0, 90, 180 or 270 degrees.
    kDinSectionAngleInvalid = 13,
    // E or G of the material is no finite number above 0.
    kDinMaterialInvalid = 14,
    // An internal force or deflection of the analysis is no finite number.
    kDinForcesInvalid = 15,
    // Every input is a finite number, but a resistance, a ratio or another
    // value the checks derive from them is not (it overflowed, or a
    // resistance came out as zero or negative): nothing of the design holds.
    kDinValuesOutOfRange = 16,
};

class IQDin18800MR1
{
public:
    virtual ~IQDin18800MR1() = default;

    // Short code of the governing check ("SIG  ", "BDK  ", "BKY  ", …).
    virtual CString GetCheckCode() const = 0;
    virtual int GetStatus() const = 0;
    virtual const CVTimeStamp& GetStamp() const = 0;
    // The message codes in the order the checks added them.
    virtual POSITION GetMessageHead() const = 0;
    virtual DinMR1Msg GetNextMessage(POSITION& pos) const = 0;
    virtual DinMR1Msg GetMessageAt(POSITION pos) const = 0;
    virtual int GetMessageCount() const = 0;
    // True when the code occurs in the message list.
    virtual bool HasMessage(DinMR1Msg code) const = 0;
    // Largest utilisation of all checks; 0.0 for an unloaded member.
    virtual double GetMaxUtilisation() const = 0;
    // Deflection utilisation.
    virtual double GetSlsUtil() const = 0;
    // Governing deflection / load safety factor [m].
    virtual double GetSlsDeflection() const = 0;
    // Allowed deflection [m].
    virtual double GetSlsAllowedDeflection() const = 0;
    // Net-section record: normal stress [kN/m2].
    virtual double GetNetNormalStress() const = 0;
    virtual double GetNetNormalStressUtil() const = 0;
    virtual double GetNetShearStress() const = 0;
    virtual double GetNetShearStressUtil() const = 0;
    virtual double GetNetEquivStress() const = 0;
    virtual double GetNetEquivStressUtil() const = 0;
    // Forces of the net-section record; N undivided by the net-area ratio.
    virtual double GetNetM() const = 0;
    virtual double GetNetQ() const = 0;
    virtual double GetNetN() const = 0;
    // N/A and the bending parts of the governing gross-section fibre.
    virtual double GetSigmaN() const = 0;
    virtual double GetSigmaMy() const = 0;
    virtual double GetSigmaMz() const = 0;
    // The same for the net section.
    virtual double GetNetSigmaN() const = 0;
    virtual double GetNetSigmaMy() const = 0;
    virtual double GetNetSigmaMz() const = 0;
    // Fy,d [kN/m2].
    virtual double GetSigmaRd() const = 0;
    // Tau,Rd = fy,d / sqrt(3).
    virtual double GetTauRd() const = 0;
    // Governing normal stress, signed.
    virtual double GetNormalStress() const = 0;
    // Governing shear stress, magnitude.
    virtual double GetShearStress() const = 0;
    // Governing equivalent stress.
    virtual double GetEquivStress() const = 0;
    // B/t of the web record.
    virtual double GetWebSlenderness() const = 0;
    // B/t of the flange record.
    virtual double GetFlangeSlenderness() const = 0;
    // Grenz(b/t) of the web record.
    virtual double GetWebSlendernessLimit() const = 0;
    // Grenz(b/t) of the flange record.
    virtual double GetFlangeSlendernessLimit() const = 0;
    virtual double GetNormalStressUtil() const = 0;
    virtual double GetShearStressUtil() const = 0;
    virtual double GetEquivStressUtil() const = 0;
    virtual double GetWebSlendernessUtil() const = 0;
    virtual double GetFlangeSlendernessUtil() const = 0;
    // Forces of the normal-stress record.
    virtual double GetNormalStressM() const = 0;
    virtual double GetNormalStressQ() const = 0;
    virtual double GetNormalStressN() const = 0;
    virtual double GetShearStressM() const = 0;
    virtual double GetShearStressQ() const = 0;
    virtual double GetShearStressN() const = 0;
    virtual double GetEquivStressM() const = 0;
    virtual double GetEquivStressQ() const = 0;
    virtual double GetEquivStressN() const = 0;
    // Transverse moment of the most recent stress, net-section or flexural-buckling record.
    virtual double GetRecordMz() const = 0;
    // Mpl,y,d and Mpl,z,d of the flexural-buckling record.
    virtual double GetMplYD() const = 0;
    virtual double GetMplZD() const = 0;
    // The same of the lateral-torsional record, after the 1.25 limit.
    virtual double GetLtbMplYD() const = 0;
    virtual double GetLtbMplZD() const = 0;
    // A fy,d.
    virtual double GetNplD() const = 0;
    // Mpl,y,d reduced for shear.
    virtual double GetMplYVD() const = 0;
    // Ideal lateral-torsional moments.
    virtual double GetMkiY() const = 0;
    virtual double GetMkiZ() const = 0;
    // Forces of the flexural-buckling record.
    virtual double GetBucklingMy() const = 0;
    virtual double GetBucklingN() const = 0;
    virtual double GetBucklingQ() const = 0;
    virtual double GetKappaY() const = 0;
    virtual double GetKappaZ() const = 0;
    // Smaller kappa, biaxial case.
    virtual double GetKappaMin() const = 0;
    // Lambda,K,y.
    virtual double GetSlendernessY() const = 0;
    // Lambda,K,z.
    virtual double GetSlendernessZ() const = 0;
    virtual double GetRelSlendernessZ() const = 0;
    virtual double GetRelSlendernessY() const = 0;
    // Governing flexural-buckling utilisation.
    virtual double GetBucklingUtil() const = 0;
    virtual double GetBucklingUtilY() const = 0;
    virtual double GetBucklingUtilZ() const = 0;
    virtual double GetAlphaPlY() const = 0;
    virtual double GetAlphaPlZ() const = 0;
    virtual double GetBucklingKY() const = 0;
    virtual double GetBucklingKZ() const = 0;
    // Terms of the flexural-buckling interaction.
    virtual double GetBucklingTermNY() const = 0;
    virtual double GetBucklingTermNZ() const = 0;
    virtual double GetBucklingTermMy() const = 0;
    virtual double GetBucklingTermMz() const = 0;
    virtual double GetBucklingAY() const = 0;
    virtual double GetBucklingAZ() const = 0;
    // Alpha,pl of the lateral-torsional record (at most 1.25).
    virtual double GetLtbAlphaPlY() const = 0;
    virtual double GetLtbAlphaPlZ() const = 0;
    // Kappa used with N in the lateral-torsional record.
    virtual double GetLtbKappa() const = 0;
    virtual double GetKappaMY() const = 0;
    virtual double GetKappaMZ() const = 0;
    // Kappa of the flexural-torsional buckling.
    virtual double GetKappaVi() const = 0;
    virtual double GetRelSlendernessMY() const = 0;
    virtual double GetRelSlendernessMZ() const = 0;
    virtual double GetSlendernessVi() const = 0;
    virtual double GetRelSlendernessVi() const = 0;
    // Lateral-torsional (or torsional) utilisation.
    virtual double GetLtbUtil() const = 0;
    virtual double GetLtbKY() const = 0;
    virtual double GetLtbKZ() const = 0;
    virtual double GetLtbTermN() const = 0;
    virtual double GetLtbTermMy() const = 0;
    virtual double GetLtbTermMz() const = 0;
    virtual double GetLtbAY() const = 0;
    virtual double GetLtbAZ() const = 0;
    // Forces of the lateral-torsional record.
    virtual double GetLtbMy() const = 0;
    virtual double GetLtbMz() const = 0;
    virtual double GetLtbN() const = 0;
    virtual double GetLtbQ() const = 0;
    // Lambda,a = pi sqrt(E / fy).
    virtual double GetLambdaA() const = 0;
    // 10 when the equivalent-stress check is exceeded and required, else 0.
    virtual int GetEquivStressCode() const = 0;
    // Load situations (0 max N, 1 max Q, 2 max M, 3 min N, 4 min Q, 5 min M) of the records.
    virtual int GetNormalStressSituation() const = 0;
    virtual int GetEquivStressSituation() const = 0;
    virtual int GetShearStressSituation() const = 0;
    virtual int GetNetSituation() const = 0;
    virtual int GetBucklingSituation() const = 0;
    virtual int GetLtbSituation() const = 0;
    // 0 for a load case; 7 (maximum w) or 10 (minimum w) for a group.
    virtual int GetSlsExtreme() const = 0;
    // Index, in the owner's member results, of the governing sample of each
    // record; kNoSample when the record holds no point. A reader must test
    // for kNoSample before it looks the sample up.
    virtual int GetNetPos() const = 0;
    virtual int GetNormalStressPos() const = 0;
    virtual int GetShearStressPos() const = 0;
    virtual int GetEquivStressPos() const = 0;
    virtual int GetFlangeSlendernessPos() const = 0;
    virtual int GetWebSlendernessPos() const = 0;
    virtual int GetBucklingPos() const = 0;
    virtual int GetLtbPos() const = 0;
    // Which checks reached the maximum utilisation (several on a tie).
    virtual bool IsNormalStressGoverning() const = 0;
    virtual bool IsNetSectionGoverning() const = 0;
    virtual bool IsEquivStressGoverning() const = 0;
    virtual bool IsWebSlendernessGoverning() const = 0;
    virtual bool IsFlangeSlendernessGoverning() const = 0;
    virtual bool IsShearStressGoverning() const = 0;
    virtual bool IsLtbGoverning() const = 0;
    virtual bool IsBucklingGoverning() const = 0;
    virtual bool IsSlsGoverning() const = 0;
    // The member carries no internal forces.
    virtual bool IsUnloaded() const = 0;
    // The section is an angle; buckling axes are the principal axes.
    virtual bool IsAngleSection() const = 0;
    // A plate whose edge-stress ratio lay outside -1 … 1 at some point: its
    // b/t limit could not be determined there (messages 49 / 50).
    virtual bool IsWebSlendernessUncheckable() const = 0;
    virtual bool IsFlangeSlendernessUncheckable() const = 0;
};

class IQDin18800R1
{
public:
    virtual ~IQDin18800R1() = default;
    virtual int GetSize() const = 0;
};
