/*
 * Declares the design result of one member and the per-member set that a load case or group owns.
 * A result carries a status, a stamp that the caching code compares with its owner's, a list of
 * message codes and one Values block. The IQDin18800MR1 getters read that block, and the design
 * writes it through plain setters and the Record operations, which keep only the worst point per
 * check. Defaults mark a check that found nothing: utilisations 0, limits, deflections and
 * reduction factors 1e6, and positions kNoSample. The set creates its results on request and is
 * emptied whenever it is resized.
 */
#pragma once
// The design result of one member (see IQDin18800MR1) and the set of them
// that a load case or group owns, one entry per member.

#include <memory>
#include <vector>

#include "design/din18800/IQDin18800MR1.h"

// A virtual base, so a class that reaches IQDin18800MR1 by more than one path holds it once.
class CDin18800MR1 : public virtual IQDin18800MR1
{
public:
    // Status 2 (not designed) and a fresh stamp, so the first request designs.
    CDin18800MR1() = default;

    // Names the governing check by a fixed order of flags; a new governing flag has no effect on
    // the code until that order includes it.
    CString GetCheckCode() const override;
    // kDinNotDesigned until the design or the caching code sets another status; ResetResults
    // leaves it as it is.
    int GetStatus() const override { return m_status; }
    // Compared with the owner's stamp before a cached result is returned.
    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    // Message iteration as with CList: a null head means there are no messages. GetNextMessage
    // returns the code at pos and moves pos on, to null after the last code, while GetMessageAt
    // only reads.
    POSITION GetMessageHead() const override { return m_messages.GetHeadPosition(); }
    DinMR1Msg GetNextMessage(POSITION& pos) const override { return m_messages.GetNext(pos); }
    DinMR1Msg GetMessageAt(POSITION pos) const override { return m_messages.GetAt(pos); }
    // Counts every entry, including codes added more than once.
    int GetMessageCount() const override { return m_messages.GetCount(); }
    bool HasMessage(DinMR1Msg code) const override;
    // Reports 0 for an unloaded member whatever maxUtilisation holds; the stored value itself is
    // left as the design set it.
    double GetMaxUtilisation() const override { return m_v.unloaded ? 0.0 : m_v.maxUtilisation; }
    double GetSlsUtil() const override { return m_v.slsUtil; }
    // Both deflections start at 1e6, so a member whose serviceability was never checked reports
    // 1e6 for each, not 0.
    double GetSlsDeflection() const override { return m_v.slsDeflection; }
    double GetSlsAllowedDeflection() const override { return m_v.slsAllowedDeflection; }
    double GetNetNormalStress() const override { return m_v.netNormalStress; }
    double GetNetNormalStressUtil() const override { return m_v.netNormalStressUtil; }
    double GetNetShearStress() const override { return m_v.netShearStress; }
    double GetNetShearStressUtil() const override { return m_v.netShearStressUtil; }
    double GetNetEquivStress() const override { return m_v.netEquivStress; }
    double GetNetEquivStressUtil() const override { return m_v.netEquivStressUtil; }
    double GetNetM() const override { return m_v.netM; }
    double GetNetQ() const override { return m_v.netQ; }
    double GetNetN() const override { return m_v.netN; }
    double GetSigmaN() const override { return m_v.sigmaN; }
    double GetSigmaMy() const override { return m_v.sigmaMy; }
    double GetSigmaMz() const override { return m_v.sigmaMz; }
    double GetNetSigmaN() const override { return m_v.netSigmaN; }
    double GetNetSigmaMy() const override { return m_v.netSigmaMy; }
    double GetNetSigmaMz() const override { return m_v.netSigmaMz; }
    // Design strengths as the design stored them; they start at 0 and are not derived here.
    double GetSigmaRd() const override { return m_v.sigmaRd; }
    double GetTauRd() const override { return m_v.tauRd; }
    double GetNormalStress() const override { return m_v.normalStress; }
    double GetShearStress() const override { return m_v.shearStress; }
    double GetEquivStress() const override { return m_v.equivStress; }
    double GetWebSlenderness() const override { return m_v.webSlenderness; }
    double GetFlangeSlenderness() const override { return m_v.flangeSlenderness; }
    double GetWebSlendernessLimit() const override { return m_v.webSlendernessLimit; }
    double GetFlangeSlendernessLimit() const override { return m_v.flangeSlendernessLimit; }
    double GetNormalStressUtil() const override { return m_v.normalStressUtil; }
    double GetShearStressUtil() const override { return m_v.shearStressUtil; }
    double GetEquivStressUtil() const override { return m_v.equivStressUtil; }
    double GetWebSlendernessUtil() const override { return m_v.webSlendernessUtil; }
    double GetFlangeSlendernessUtil() const override { return m_v.flangeSlendernessUtil; }
    double GetNormalStressM() const override { return m_v.normalStressM; }
    double GetNormalStressQ() const override { return m_v.normalStressQ; }
    double GetNormalStressN() const override { return m_v.normalStressN; }
    double GetShearStressM() const override { return m_v.shearStressM; }
    double GetShearStressQ() const override { return m_v.shearStressQ; }
    double GetShearStressN() const override { return m_v.shearStressN; }
    double GetEquivStressM() const override { return m_v.equivStressM; }
    double GetEquivStressQ() const override { return m_v.equivStressQ; }
    double GetEquivStressN() const override { return m_v.equivStressN; }
    // Shared by the four stress and net-section records, each of which writes it on replacement.
    // After a design it holds the Mz of the record replaced last, which may belong to a different
    // point than the one a given record kept. GetCheckCode reads it for the biaxial buckling code.
    double GetRecordMz() const override { return m_v.recordMz; }
    // Plastic resistances as the design stored them; each starts at 0 and is part of FiniteZero.
    double GetMplYD() const override { return m_v.mplYD; }
    double GetMplZD() const override { return m_v.mplZD; }
    double GetLtbMplYD() const override { return m_v.ltbMplYD; }
    double GetLtbMplZD() const override { return m_v.ltbMplZD; }
    double GetNplD() const override { return m_v.nplD; }
    double GetMplYVD() const override { return m_v.mplYVD; }
    double GetMkiY() const override { return m_v.mkiY; }
    double GetMkiZ() const override { return m_v.mkiZ; }
    double GetBucklingMy() const override { return m_v.bucklingMy; }
    double GetBucklingN() const override { return m_v.bucklingN; }
    double GetBucklingQ() const override { return m_v.bucklingQ; }
    // The reduction factors start at 1e6, as do ltbKappa, kappaMY, kappaMZ and kappaVi; a design
    // that never sets them reports that value.
    double GetKappaY() const override { return m_v.kappaY; }
    double GetKappaZ() const override { return m_v.kappaZ; }
    double GetKappaMin() const override { return m_v.kappaMin; }
    double GetSlendernessY() const override { return m_v.slendernessY; }
    double GetSlendernessZ() const override { return m_v.slendernessZ; }
    double GetRelSlendernessZ() const override { return m_v.relSlendernessZ; }
    double GetRelSlendernessY() const override { return m_v.relSlendernessY; }
    double GetBucklingUtil() const override { return m_v.bucklingUtil; }
    // GetCheckCode compares this with GetBucklingUtilZ to pick the buckling axis, and y wins a
    // tie.
    double GetBucklingUtilY() const override { return m_v.bucklingUtilY; }
    double GetBucklingUtilZ() const override { return m_v.bucklingUtilZ; }
    double GetAlphaPlY() const override { return m_v.alphaPlY; }
    double GetAlphaPlZ() const override { return m_v.alphaPlZ; }
    double GetBucklingKY() const override { return m_v.bucklingKY; }
    double GetBucklingKZ() const override { return m_v.bucklingKZ; }
    double GetBucklingTermNY() const override { return m_v.bucklingTermNY; }
    double GetBucklingTermNZ() const override { return m_v.bucklingTermNZ; }
    double GetBucklingTermMy() const override { return m_v.bucklingTermMy; }
    double GetBucklingTermMz() const override { return m_v.bucklingTermMz; }
    double GetBucklingAY() const override { return m_v.bucklingAY; }
    double GetBucklingAZ() const override { return m_v.bucklingAZ; }
    double GetLtbAlphaPlY() const override { return m_v.ltbAlphaPlY; }
    double GetLtbAlphaPlZ() const override { return m_v.ltbAlphaPlZ; }
    double GetLtbKappa() const override { return m_v.ltbKappa; }
    double GetKappaMY() const override { return m_v.kappaMY; }
    double GetKappaMZ() const override { return m_v.kappaMZ; }
    double GetKappaVi() const override { return m_v.kappaVi; }
    double GetRelSlendernessMY() const override { return m_v.relSlendernessMY; }
    double GetRelSlendernessMZ() const override { return m_v.relSlendernessMZ; }
    double GetSlendernessVi() const override { return m_v.slendernessVi; }
    double GetRelSlendernessVi() const override { return m_v.relSlendernessVi; }
    double GetLtbUtil() const override { return m_v.ltbUtil; }
    double GetLtbKY() const override { return m_v.ltbKY; }
    double GetLtbKZ() const override { return m_v.ltbKZ; }
    double GetLtbTermN() const override { return m_v.ltbTermN; }
    double GetLtbTermMy() const override { return m_v.ltbTermMy; }
    double GetLtbTermMz() const override { return m_v.ltbTermMz; }
    double GetLtbAY() const override { return m_v.ltbAY; }
    double GetLtbAZ() const override { return m_v.ltbAZ; }
    double GetLtbMy() const override { return m_v.ltbMy; }
    double GetLtbMz() const override { return m_v.ltbMz; }
    double GetLtbN() const override { return m_v.ltbN; }
    double GetLtbQ() const override { return m_v.ltbQ; }
    double GetLambdaA() const override { return m_v.lambdaA; }
    int GetEquivStressCode() const override { return m_v.equivStressCode; }
    // Situation codes stored with each record; they start at 0.
    int GetNormalStressSituation() const override { return m_v.normalStressSituation; }
    int GetEquivStressSituation() const override { return m_v.equivStressSituation; }
    int GetShearStressSituation() const override { return m_v.shearStressSituation; }
    int GetNetSituation() const override { return m_v.netSituation; }
    int GetBucklingSituation() const override { return m_v.bucklingSituation; }
    int GetLtbSituation() const override { return m_v.ltbSituation; }
    int GetSlsExtreme() const override { return m_v.slsExtreme; }
    // Positions are the sample indices of recorded points, and kNoSample while a check has
    // recorded no point.
    int GetNetPos() const override { return m_v.netPos; }
    int GetNormalStressPos() const override { return m_v.normalStressPos; }
    int GetShearStressPos() const override { return m_v.shearStressPos; }
    int GetEquivStressPos() const override { return m_v.equivStressPos; }
    int GetFlangeSlendernessPos() const override { return m_v.flangeSlendernessPos; }
    int GetWebSlendernessPos() const override { return m_v.webSlendernessPos; }
    int GetBucklingPos() const override { return m_v.bucklingPos; }
    int GetLtbPos() const override { return m_v.ltbPos; }
    // Governing flags exactly as set; GetCheckCode, not these getters, decides between several
    // flags that are set at once.
    bool IsNormalStressGoverning() const override { return m_v.normalStressGoverning; }
    bool IsNetSectionGoverning() const override { return m_v.netSectionGoverning; }
    bool IsEquivStressGoverning() const override { return m_v.equivStressGoverning; }
    bool IsWebSlendernessGoverning() const override { return m_v.webSlendernessGoverning; }
    bool IsFlangeSlendernessGoverning() const override { return m_v.flangeSlendernessGoverning; }
    bool IsShearStressGoverning() const override { return m_v.shearStressGoverning; }
    bool IsLtbGoverning() const override { return m_v.ltbGoverning; }
    bool IsBucklingGoverning() const override { return m_v.bucklingGoverning; }
    bool IsSlsGoverning() const override { return m_v.slsGoverning; }
    // When set, GetMaxUtilisation gives 0 and GetCheckCode gives the unloaded code ahead of every
    // other check.
    bool IsUnloaded() const override { return m_v.unloaded; }
    bool IsAngleSection() const override { return m_v.angleSection; }
    // Whether a web or flange plate could not be checked; GetCheckCode does not read these flags.
    bool IsWebSlendernessUncheckable() const override { return m_v.webSlendernessUncheckable; }
    bool IsFlangeSlendernessUncheckable() const override { return m_v.flangeSlendernessUncheckable; }

    // Every value back to its construction value and an empty message list;
    // the stamp and the status stay.
    void ResetResults();
    // Every value of the result, each of which a protocol or the text dump
    // may print, times 0, summed: 0 exactly while every value is a finite
    // number, no number otherwise (one pass without a branch per value).
    double FiniteZero() const;
    // The status survives ResetResults, so after a reset it must be set again where it has to
    // change, as CachedResult does with kDinNotDesigned.
    void SetStatus(const int& status) { m_status = status; }
    // Copies the stamp's value with Assign; CachedResult compares it with the owner's stamp
    // through IsEqual.
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Appends at the tail. A code added twice appears twice in the count and in iteration, while
    // HasMessage only answers whether it occurs.
    void AddMessage(const DinMR1Msg& code) { m_messages.AddTail(code); }
    // Unlike the Record operations, the setters overwrite unconditionally and accept any value,
    // NaN included; FiniteZero is how a non-finite value is found later.
    void SetMaxUtilisation(double v) { m_v.maxUtilisation = v; }
    void SetSlsUtil(double v) { m_v.slsUtil = v; }
    void SetSlsDeflection(double v) { m_v.slsDeflection = v; }
    void SetSlsAllowedDeflection(double v) { m_v.slsAllowedDeflection = v; }
    void SetNetNormalStress(double v) { m_v.netNormalStress = v; }
    void SetNetNormalStressUtil(double v) { m_v.netNormalStressUtil = v; }
    void SetNetShearStress(double v) { m_v.netShearStress = v; }
    void SetNetShearStressUtil(double v) { m_v.netShearStressUtil = v; }
    void SetNetEquivStress(double v) { m_v.netEquivStress = v; }
    void SetNetEquivStressUtil(double v) { m_v.netEquivStressUtil = v; }
    void SetNetM(double v) { m_v.netM = v; }
    void SetNetQ(double v) { m_v.netQ = v; }
    void SetNetN(double v) { m_v.netN = v; }
    void SetSigmaN(double v) { m_v.sigmaN = v; }
    void SetSigmaMy(double v) { m_v.sigmaMy = v; }
    void SetSigmaMz(double v) { m_v.sigmaMz = v; }
    void SetNetSigmaN(double v) { m_v.netSigmaN = v; }
    void SetNetSigmaMy(double v) { m_v.netSigmaMy = v; }
    void SetNetSigmaMz(double v) { m_v.netSigmaMz = v; }
    void SetSigmaRd(double v) { m_v.sigmaRd = v; }
    void SetTauRd(double v) { m_v.tauRd = v; }
    void SetNormalStress(double v) { m_v.normalStress = v; }
    void SetShearStress(double v) { m_v.shearStress = v; }
    void SetEquivStress(double v) { m_v.equivStress = v; }
    void SetWebSlenderness(double v) { m_v.webSlenderness = v; }
    void SetFlangeSlenderness(double v) { m_v.flangeSlenderness = v; }
    void SetWebSlendernessLimit(double v) { m_v.webSlendernessLimit = v; }
    void SetFlangeSlendernessLimit(double v) { m_v.flangeSlendernessLimit = v; }
    // Setting a record value directly changes what the next Record operation compares with. For
    // example, after SetNormalStressUtil(0.9), RecordNormalStress with util 0.8 leaves every
    // normal-stress field unchanged.
    void SetNormalStressUtil(double v) { m_v.normalStressUtil = v; }
    void SetShearStressUtil(double v) { m_v.shearStressUtil = v; }
    void SetEquivStressUtil(double v) { m_v.equivStressUtil = v; }
    void SetWebSlendernessUtil(double v) { m_v.webSlendernessUtil = v; }
    void SetFlangeSlendernessUtil(double v) { m_v.flangeSlendernessUtil = v; }
    void SetNormalStressM(double v) { m_v.normalStressM = v; }
    void SetNormalStressQ(double v) { m_v.normalStressQ = v; }
    void SetNormalStressN(double v) { m_v.normalStressN = v; }
    void SetShearStressM(double v) { m_v.shearStressM = v; }
    void SetShearStressQ(double v) { m_v.shearStressQ = v; }
    void SetShearStressN(double v) { m_v.shearStressN = v; }
    void SetEquivStressM(double v) { m_v.equivStressM = v; }
    void SetEquivStressQ(double v) { m_v.equivStressQ = v; }
    void SetEquivStressN(double v) { m_v.equivStressN = v; }
    // Writes the value that the stress and net records share; a later record replacement
    // overwrites it.
    void SetRecordMz(double v) { m_v.recordMz = v; }
    void SetMplYD(double v) { m_v.mplYD = v; }
    void SetMplZD(double v) { m_v.mplZD = v; }
    void SetLtbMplYD(double v) { m_v.ltbMplYD = v; }
    void SetLtbMplZD(double v) { m_v.ltbMplZD = v; }
    void SetNplD(double v) { m_v.nplD = v; }
    void SetMplYVD(double v) { m_v.mplYVD = v; }
    void SetMkiY(double v) { m_v.mkiY = v; }
    void SetMkiZ(double v) { m_v.mkiZ = v; }
    void SetBucklingMy(double v) { m_v.bucklingMy = v; }
    void SetBucklingN(double v) { m_v.bucklingN = v; }
    void SetBucklingQ(double v) { m_v.bucklingQ = v; }
    void SetKappaY(double v) { m_v.kappaY = v; }
    void SetKappaZ(double v) { m_v.kappaZ = v; }
    void SetKappaMin(double v) { m_v.kappaMin = v; }
    void SetSlendernessY(double v) { m_v.slendernessY = v; }
    void SetSlendernessZ(double v) { m_v.slendernessZ = v; }
    void SetRelSlendernessZ(double v) { m_v.relSlendernessZ = v; }
    void SetRelSlendernessY(double v) { m_v.relSlendernessY = v; }
    void SetBucklingUtil(double v) { m_v.bucklingUtil = v; }
    void SetBucklingUtilY(double v) { m_v.bucklingUtilY = v; }
    void SetBucklingUtilZ(double v) { m_v.bucklingUtilZ = v; }
    void SetAlphaPlY(double v) { m_v.alphaPlY = v; }
    void SetAlphaPlZ(double v) { m_v.alphaPlZ = v; }
    void SetBucklingKY(double v) { m_v.bucklingKY = v; }
    void SetBucklingKZ(double v) { m_v.bucklingKZ = v; }
    void SetBucklingTermNY(double v) { m_v.bucklingTermNY = v; }
    void SetBucklingTermNZ(double v) { m_v.bucklingTermNZ = v; }
    void SetBucklingTermMy(double v) { m_v.bucklingTermMy = v; }
    void SetBucklingTermMz(double v) { m_v.bucklingTermMz = v; }
    void SetBucklingAY(double v) { m_v.bucklingAY = v; }
    void SetBucklingAZ(double v) { m_v.bucklingAZ = v; }
    void SetLtbAlphaPlY(double v) { m_v.ltbAlphaPlY = v; }
    void SetLtbAlphaPlZ(double v) { m_v.ltbAlphaPlZ = v; }
    void SetLtbKappa(double v) { m_v.ltbKappa = v; }
    void SetKappaMY(double v) { m_v.kappaMY = v; }
    void SetKappaMZ(double v) { m_v.kappaMZ = v; }
    void SetKappaVi(double v) { m_v.kappaVi = v; }
    void SetRelSlendernessMY(double v) { m_v.relSlendernessMY = v; }
    void SetRelSlendernessMZ(double v) { m_v.relSlendernessMZ = v; }
    void SetSlendernessVi(double v) { m_v.slendernessVi = v; }
    void SetRelSlendernessVi(double v) { m_v.relSlendernessVi = v; }
    void SetLtbUtil(double v) { m_v.ltbUtil = v; }
    void SetLtbKY(double v) { m_v.ltbKY = v; }
    void SetLtbKZ(double v) { m_v.ltbKZ = v; }
    void SetLtbTermN(double v) { m_v.ltbTermN = v; }
    void SetLtbTermMy(double v) { m_v.ltbTermMy = v; }
    void SetLtbTermMz(double v) { m_v.ltbTermMz = v; }
    void SetLtbAY(double v) { m_v.ltbAY = v; }
    void SetLtbAZ(double v) { m_v.ltbAZ = v; }
    void SetLtbMy(double v) { m_v.ltbMy = v; }
    void SetLtbMz(double v) { m_v.ltbMz = v; }
    void SetLtbN(double v) { m_v.ltbN = v; }
    void SetLtbQ(double v) { m_v.ltbQ = v; }
    void SetLambdaA(double v) { m_v.lambdaA = v; }
    void SetEquivStressCode(int v) { m_v.equivStressCode = v; }
    void SetNormalStressSituation(int v) { m_v.normalStressSituation = v; }
    void SetEquivStressSituation(int v) { m_v.equivStressSituation = v; }
    void SetShearStressSituation(int v) { m_v.shearStressSituation = v; }
    void SetNetSituation(int v) { m_v.netSituation = v; }
    void SetBucklingSituation(int v) { m_v.bucklingSituation = v; }
    void SetLtbSituation(int v) { m_v.ltbSituation = v; }
    void SetSlsExtreme(int v) { m_v.slsExtreme = v; }
    void SetNetPos(int v) { m_v.netPos = v; }
    void SetNormalStressPos(int v) { m_v.normalStressPos = v; }
    void SetShearStressPos(int v) { m_v.shearStressPos = v; }
    void SetEquivStressPos(int v) { m_v.equivStressPos = v; }
    void SetFlangeSlendernessPos(int v) { m_v.flangeSlendernessPos = v; }
    void SetWebSlendernessPos(int v) { m_v.webSlendernessPos = v; }
    void SetBucklingPos(int v) { m_v.bucklingPos = v; }
    void SetLtbPos(int v) { m_v.ltbPos = v; }
    // GetCheckCode tests the flags in its own order, not in the order of these setters, and never
    // reads bucklingGoverning: buckling is its fallback when no other flag is set.
    void SetNormalStressGoverning(bool v) { m_v.normalStressGoverning = v; }
    void SetNetSectionGoverning(bool v) { m_v.netSectionGoverning = v; }
    void SetEquivStressGoverning(bool v) { m_v.equivStressGoverning = v; }
    void SetWebSlendernessGoverning(bool v) { m_v.webSlendernessGoverning = v; }
    void SetFlangeSlendernessGoverning(bool v) { m_v.flangeSlendernessGoverning = v; }
    void SetShearStressGoverning(bool v) { m_v.shearStressGoverning = v; }
    void SetLtbGoverning(bool v) { m_v.ltbGoverning = v; }
    void SetBucklingGoverning(bool v) { m_v.bucklingGoverning = v; }
    void SetSlsGoverning(bool v) { m_v.slsGoverning = v; }
    // Makes GetMaxUtilisation report 0 and puts the unloaded code first in GetCheckCode.
    void SetUnloaded(bool v) { m_v.unloaded = v; }
    // Switches the axis buckling codes of GetCheckCode to the Eta and Zeta names; the other codes
    // stay as they are.
    void SetAngleSection(bool v) { m_v.angleSection = v; }
    void SetWebSlendernessUncheckable(bool v) { m_v.webSlendernessUncheckable = v; }
    void SetFlangeSlendernessUncheckable(bool v) { m_v.flangeSlendernessUncheckable = v; }

    // Record operations of the checks along the member. Each replaces its
    // record only when the new point is strictly worse, so on a tie the
    // earlier point stays. The transverse moment Mz goes to GetRecordMz.
    void RecordNormalStress(double sigma, double util, double my, double mz, double q, double n, int sample,
                            int situation);
    // Stores the magnitudes of tau and util.
    void RecordShearStress(double tau, double util, double my, double mz, double q, double n, int sample,
                           int situation);
    // Compared on the equivalent stress itself.
    void RecordEquivStress(double sigmaV, double util, double my, double mz, double q, double n, int sample,
                           int situation);
    // Compared on the normal-stress utilisation; n is the unreduced force.
    void RecordNetSection(double sigma, double utilSigma, double tau, double utilTau, double sigmaV,
                          double utilV, double my, double mz, double q, double n, int sample, int situation);
    // Slenderness records use the same strictly-worse rule but keep no forces, no situation and no
    // recordMz.
    void RecordWebSlenderness(double bt, double util, double limit, int sample);
    void RecordFlangeSlenderness(double bt, double util, double limit, int sample);

private:
    // Every value of a result in one aggregate, so ResetResults restores all defaults with one
    // assignment. A new member needs only its default here, plus an entry in FiniteZero if it is a
    // double.
    struct Values
    {
        // Stored unfiltered; the getter applies the unloaded rule.
        double maxUtilisation = 0.0;
        double slsUtil = 0.0;
        // 1e6 stands for a deflection that was never checked; both deflections return to 1e6 after
        // ResetResults.
        double slsDeflection = 1.0e6;
        double slsAllowedDeflection = 1.0e6;
        double netNormalStress = 0.0;
        double netNormalStressUtil = 0.0;
        double netShearStress = 0.0;
        double netShearStressUtil = 0.0;
        double netEquivStress = 0.0;
        double netEquivStressUtil = 0.0;
        double netM = 0.0;
        double netQ = 0.0;
        double netN = 0.0;
        double sigmaN = 0.0;
        double sigmaMy = 0.0;
        double sigmaMz = 0.0;
        double netSigmaN = 0.0;
        double netSigmaMy = 0.0;
        double netSigmaMz = 0.0;
        double sigmaRd = 0.0;
        double tauRd = 0.0;
        double normalStress = 0.0;
        double shearStress = 0.0;
        double equivStress = 0.0;
        double webSlenderness = 0.0;
        double flangeSlenderness = 0.0;
        // A limit of 1e6 equals what TwoEdgeLimit returns for a plate without compression, so an
        // unchecked plate and one without compression report the same limit.
        double webSlendernessLimit = 1.0e6;
        double flangeSlendernessLimit = 1.0e6;
        // The record utilisations start at 0, which a point must exceed to be recorded.
        double normalStressUtil = 0.0;
        double shearStressUtil = 0.0;
        double equivStressUtil = 0.0;
        double webSlendernessUtil = 0.0;
        double flangeSlendernessUtil = 0.0;
        double normalStressM = 0.0;
        double normalStressQ = 0.0;
        double normalStressN = 0.0;
        double shearStressM = 0.0;
        double shearStressQ = 0.0;
        double shearStressN = 0.0;
        double equivStressM = 0.0;
        double equivStressQ = 0.0;
        double equivStressN = 0.0;
        // Written by RecordNormalStress, RecordShearStress, RecordEquivStress and RecordNetSection
        // on each replacement.
        double recordMz = 0.0;
        double mplYD = 0.0;
        double mplZD = 0.0;
        double ltbMplYD = 0.0;
        double ltbMplZD = 0.0;
        double nplD = 0.0;
        double mplYVD = 0.0;
        double mkiY = 0.0;
        double mkiZ = 0.0;
        double bucklingMy = 0.0;
        double bucklingN = 0.0;
        double bucklingQ = 0.0;
        double kappaY = 1.0e6;
        double kappaZ = 1.0e6;
        double kappaMin = 1.0e6;
        double slendernessY = 0.0;
        double slendernessZ = 0.0;
        double relSlendernessZ = 0.0;
        double relSlendernessY = 0.0;
        double bucklingUtil = 0.0;
        double bucklingUtilY = 0.0;
        double bucklingUtilZ = 0.0;
        double alphaPlY = 0.0;
        double alphaPlZ = 0.0;
        double bucklingKY = 0.0;
        double bucklingKZ = 0.0;
        double bucklingTermNY = 0.0;
        double bucklingTermNZ = 0.0;
        double bucklingTermMy = 0.0;
        double bucklingTermMz = 0.0;
        double bucklingAY = 0.0;
        double bucklingAZ = 0.0;
        double ltbAlphaPlY = 0.0;
        double ltbAlphaPlZ = 0.0;
        double ltbKappa = 1.0e6;
        double kappaMY = 1.0e6;
        double kappaMZ = 1.0e6;
        double kappaVi = 1.0e6;
        double relSlendernessMY = 0.0;
        double relSlendernessMZ = 0.0;
        double slendernessVi = 0.0;
        double relSlendernessVi = 0.0;
        double ltbUtil = 0.0;
        double ltbKY = 0.0;
        double ltbKZ = 0.0;
        double ltbTermN = 0.0;
        double ltbTermMy = 0.0;
        double ltbTermMz = 0.0;
        double ltbAY = 0.0;
        double ltbAZ = 0.0;
        double ltbMy = 0.0;
        double ltbMz = 0.0;
        double ltbN = 0.0;
        double ltbQ = 0.0;
        double lambdaA = 0.0;
        int equivStressCode = 0;
        int normalStressSituation = 0;
        int equivStressSituation = 0;
        int shearStressSituation = 0;
        int netSituation = 0;
        int bucklingSituation = 0;
        int ltbSituation = 0;
        int slsExtreme = 0;
        // kNoSample until a Record operation or a setter stores a sample.
        int netPos = kNoSample;
        int normalStressPos = kNoSample;
        int shearStressPos = kNoSample;
        int equivStressPos = kNoSample;
        int flangeSlendernessPos = kNoSample;
        int webSlendernessPos = kNoSample;
        int bucklingPos = kNoSample;
        int ltbPos = kNoSample;
        // Several flags may be set at once; GetCheckCode picks one by its fixed order.
        bool normalStressGoverning = false;
        bool netSectionGoverning = false;
        bool equivStressGoverning = false;
        bool webSlendernessGoverning = false;
        bool flangeSlendernessGoverning = false;
        bool shearStressGoverning = false;
        bool ltbGoverning = false;
        bool bucklingGoverning = false;
        bool slsGoverning = false;
        bool unloaded = false;
        bool angleSection = false;
        bool webSlendernessUncheckable = false;
        bool flangeSlendernessUncheckable = false;
    };

    // Set after every design attempt, a failed one included, so an unchanged owner gets the stored
    // result back.
    CVTimeStamp m_stamp;
    // Starts as not designed; a refusing status of the design, or kDinValuesOutOfRange, replaces
    // it.
    int m_status = kDinNotDesigned;
    // An MFC CList read through the POSITION getters above; duplicates are kept.
    CList<DinMR1Msg> m_messages;
    Values m_v;
};

// One member result per member of the structure, created on first request.
class CDin18800R1 : public virtual IQDin18800R1
{
public:
    // The number of slots, filled or not, as last set by SetSize.
    int GetSize() const override { return static_cast<int>(m_results.size()); }
    // Entry i, created when empty; CInvalidArgException outside 0 … size-1.
    CDin18800MR1* GetMemberResult(int i);
    // Entry i or null; CInvalidArgException outside 0 … size-1.
    CDin18800MR1* PeekMemberResult(int i) const;
    // Deletes every member result; the size stays.
    void RemoveAll();
    // Deletes every member result and resizes to n empty entries.
    void SetSize(int n);
    // The stamp the whole set was built for; MemberResult in the design code empties and resizes
    // the set when it differs from the owner's.
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    CVTimeStamp m_stamp;
    // One owned slot per member, null until GetMemberResult creates its result. The results are
    // destroyed with the set, or by RemoveAll and SetSize.
    std::vector<std::unique_ptr<CDin18800MR1>> m_results;
};
