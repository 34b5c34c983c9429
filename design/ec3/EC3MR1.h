/*
 * Holds one member's Eurocode 3 design result as a single block of values: the design writes it
 * through Values() after Reset, and readers query it through the IQEC3MR1 getters. Most check
 * utilisations are not stored. They are derived on every read as Ed over Rd through Ratio. Bending
 * with shear, bending with normal force, lateral-torsional buckling and serviceability keep a
 * stored utilisation instead. Status, stamp and class 4 samples sit outside the value block, so
 * clearing the values leaves status and stamp as they were. CEC3R1 owns one result per member of a
 * load case or group, created when it is first asked for.
 */
#pragma once
// The Eurocode 3 design result of one member (see IQEC3MR1) and the set of
// them that a load case or group owns, one entry per member.

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "design/ec3/IQEC3MR1.h"

// Every value a design writes, reset to 0 (records to their reset state)
// before each design.
struct SEC3Values
{
    // Material.
    double fy = 0.0, fu = 0.0, fyd = 0.0, tauRd = 0.0, gammaM0 = 0.0, gammaM1 = 0.0, gammaM2 = 0.0;
    // Each record holds, for its check, where and under which forces the governing value was
    // found; SEC3ForceRecord::Keep decides when a part is replaced.
    SEC3ForceRecord classRecord;
    // 6.2.4
    double ncRd = 0.0, ncEd = 0.0;
    SEC3ForceRecord ncRecord;
    // 6.2.6
    double vplRd = 0.0, shearArea = 0.0, vEd = 0.0;
    SEC3ForceRecord vRecord;
    // 6.2.3
    double nplRd = 0.0, nuRd = 0.0, ntEd = 0.0;
    // One record serves both tension checks, which share ntEd: net tension divides it by nuRd,
    // gross tension by nplRd.
    SEC3ForceRecord tensionRecord;
    // 6.2.5
    double mcRd = 0.0, mEd = 0.0;
    SEC3ForceRecord mRecord;
    // 6.2.8; mvUtilisation is kept for a resistance used up by shear.
    double mvRd = 0.0, mvVplRd = 0.0, mvMEd = 0.0, mvVEd = 0.0, rho = 0.0, reducedFy = 0.0, mvUtilisation = 0.0;
    // mvUtilisation is returned as stored by GetMVUtilisation and is not derived from mvRd, so the
    // design must write it for the M+V check to count.
    SEC3ForceRecord mvRecord;
    // 6.2.9
    double nmMplyRd = 0.0, nmMplzRd = 0.0, nmNplRd = 0.0, nmLimitN = 0.0, nmMNyRd = 0.0, nmMNzRd = 0.0,
           nmN = 0.0, nmAw = 0.0, nmAf = 0.0, nmAlpha = 0.0, nmBeta = 0.0, nmRho = 0.0, nmVplRd = 0.0,
           nmMyEd = 0.0, nmMzEd = 0.0, nmNEd = 0.0, nmVEd = 0.0, nmUtilisation = 0.0;
    // nmUtilisation is likewise returned as stored for the N+My+Mz check; the other nm values are
    // returned by their getters exactly as written.
    SEC3ForceRecord nmRecord;
    // 6.3 reduction factors and the section values behind them.
    double lambdaY = 0.0, lambdaZ = 0.0, phiY = 0.0, phiZ = 0.0, chiY = 0.0, chiZ = 0.0, lambdaT = 0.0,
           phiT = 0.0, chiT = 0.0, lambdaLT = 0.0, phiLT = 0.0, chiLT = 0.0, chiLTMod = 0.0;
    double radiusY = 0.0, radiusZ = 0.0, torsionC = 0.0, lambda1 = 0.0;
    // 6.3.1
    int bucklingSituation = 0;
    // Both flexural buckling checks share bucklingNEd, divided by nbyRd for the Y axis and by
    // nbzRd for the Z axis; a resistance left at 0 makes that check 0.
    double nbyRd = 0.0, nbzRd = 0.0, bucklingNEd = 0.0, bucklingMyEd = 0.0, bucklingMzEd = 0.0,
           bucklingVEd = 0.0;
    // The buckling, torsional and lateral-torsional checks keep their situation in a separate int
    // beside the record, and the group protocol passes that int rather than the record's own
    // situation.
    SEC3ForceRecord bucklingRecord;
    // Torsional buckling
    int torsionalSituation = 0;
    double nbTRd = 0.0, torsionalNEd = 0.0, torsionalMyEd = 0.0, torsionalMzEd = 0.0, torsionalVEd = 0.0;
    SEC3ForceRecord torsionalRecord;
    // 6.3.2, 6.3.3
    int ltSituation = 0;
    // ltUtilisation is stored, not derived from mbRd, and is what the LT check returns.
    double mbRd = 0.0, ltNEd = 0.0, ltMyEd = 0.0, ltMzEd = 0.0, ltVEd = 0.0, ltUtilisation = 0.0;
    SEC3ForceRecord ltRecord;
    // Interaction factors and the terms built from them, only stored and returned.
    double kyy = 0.0, kzz = 0.0, kyz = 0.0, kzy = 0.0, nTermY = 0.0, nTermZ = 0.0, myTermY = 0.0,
           mzTermY = 0.0, myTermZ = 0.0, mzTermZ = 0.0;
    // 7.2
    double slsUtilisation = 0.0, slsDeflection = 0.0, slsLimit = 0.0;
    // slsCombination 0 means serviceability was not checked (IsSlsChecked); 1 to 3 select the
    // characteristic, frequent or quasi-permanent group in the protocol, which uses slsExtremeKind
    // only when it lies in 0 to 11.
    int slsExtremeKind = 0, slsCombination = 0;
};

// Readers see it only through the IQEC3MR1 overrides; the design uses the writing methods further
// down.
class CEC3MR1 final : public virtual IQEC3MR1
{
public:
    // Status 2 (not designed) and a fresh stamp, so the first request designs.
    CEC3MR1() = default;

    int GetStatus() const override { return m_status; }
    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    int GetClass4Count() const override { return static_cast<int>(m_class4.size()); }
    // at() raises std::out_of_range for an index outside 0 … count-1.
    const SEC3Class4Sample& GetClass4Sample(int i) const override { return m_class4.at(static_cast<size_t>(i)); }
    // A designed result with any skipped class 4 sample is not fully checked, and IsFulfilled then
    // fails as well.
    bool IsFullyChecked() const override { return m_status == kEC3Designed && m_class4.empty(); }
    bool IsFulfilled() const override;

    double GetFy() const override { return m_v.fy; }
    double GetFu() const override { return m_v.fu; }
    double GetEpsilon() const override;
    double GetFyd() const override { return m_v.fyd; }
    double GetTauRd() const override { return m_v.tauRd; }
    double GetGammaM0() const override { return m_v.gammaM0; }
    double GetGammaM1() const override { return m_v.gammaM1; }
    double GetGammaM2() const override { return m_v.gammaM2; }

    double GetMaxUtilisation() const override;
    double GetGoverningCheck(CString& name, bool shortName) const override;
    int GetGoverningCheckIndex() const override;
    double GetCheckUtilisation(int check) const override;

    const SEC3ForceRecord& GetClassRecord() const override { return m_v.classRecord; }

    double GetNcRd() const override { return m_v.ncRd; }
    double GetNcEd() const override { return m_v.ncEd; }
    // Example: ncEd -500 and ncRd 1250 give |−500 / 1250| = 0.4.
    double GetNcUtilisation() const override { return Ratio(m_v.ncEd, m_v.ncRd); }
    const SEC3ForceRecord& GetNcRecord() const override { return m_v.ncRecord; }
    double GetVplRd() const override { return m_v.vplRd; }
    double GetShearArea() const override { return m_v.shearArea; }
    double GetVEd() const override { return m_v.vEd; }
    double GetVUtilisation() const override { return Ratio(m_v.vEd, m_v.vplRd); }
    const SEC3ForceRecord& GetVRecord() const override { return m_v.vRecord; }
    double GetNplRd() const override { return m_v.nplRd; }
    double GetNuRd() const override { return m_v.nuRd; }
    double GetNtEd() const override { return m_v.ntEd; }
    // Net and gross tension differ only in the resistance: ntEd 300 with nuRd 600 and nplRd 500
    // gives 0.5 and 0.6.
    double GetNetTensionUtilisation() const override { return Ratio(m_v.ntEd, m_v.nuRd); }
    double GetTensionUtilisation() const override { return Ratio(m_v.ntEd, m_v.nplRd); }
    const SEC3ForceRecord& GetTensionRecord() const override { return m_v.tensionRecord; }
    double GetMcRd() const override { return m_v.mcRd; }
    double GetMEd() const override { return m_v.mEd; }
    double GetMUtilisation() const override { return Ratio(m_v.mEd, m_v.mcRd); }
    const SEC3ForceRecord& GetMRecord() const override { return m_v.mRecord; }
    double GetMVVplRd() const override { return m_v.mvVplRd; }
    double GetMVRd() const override { return m_v.mvRd; }
    double GetMVMEd() const override { return m_v.mvMEd; }
    double GetMVVEd() const override { return m_v.mvVEd; }
    double GetRho() const override { return m_v.rho; }
    double GetReducedFy() const override { return m_v.reducedFy; }
    double GetMVUtilisation() const override { return m_v.mvUtilisation; }
    const SEC3ForceRecord& GetMVRecord() const override { return m_v.mvRecord; }
    double GetMplyRd() const override { return m_v.nmMplyRd; }
    double GetMplzRd() const override { return m_v.nmMplzRd; }
    double GetNmNplRd() const override { return m_v.nmNplRd; }
    double GetNmLimitN() const override { return m_v.nmLimitN; }
    double GetMNyRd() const override { return m_v.nmMNyRd; }
    double GetMNzRd() const override { return m_v.nmMNzRd; }
    double GetNmMyEd() const override { return m_v.nmMyEd; }
    double GetNmMzEd() const override { return m_v.nmMzEd; }
    double GetNmNEd() const override { return m_v.nmNEd; }
    double GetNmVEd() const override { return m_v.nmVEd; }
    double GetNmN() const override { return m_v.nmN; }
    double GetNmAw() const override { return m_v.nmAw; }
    double GetNmAf() const override { return m_v.nmAf; }
    double GetNmAlpha() const override { return m_v.nmAlpha; }
    double GetNmBeta() const override { return m_v.nmBeta; }
    double GetNmRho() const override { return m_v.nmRho; }
    double GetNmVplRd() const override { return m_v.nmVplRd; }
    double GetNmUtilisation() const override { return m_v.nmUtilisation; }
    const SEC3ForceRecord& GetNmRecord() const override { return m_v.nmRecord; }

    double GetLambdaY() const override { return m_v.lambdaY; }
    double GetLambdaZ() const override { return m_v.lambdaZ; }
    double GetPhiY() const override { return m_v.phiY; }
    double GetPhiZ() const override { return m_v.phiZ; }
    double GetChiY() const override { return m_v.chiY; }
    double GetChiZ() const override { return m_v.chiZ; }
    double GetLambdaT() const override { return m_v.lambdaT; }
    double GetPhiT() const override { return m_v.phiT; }
    double GetChiT() const override { return m_v.chiT; }
    double GetLambdaLT() const override { return m_v.lambdaLT; }
    double GetPhiLT() const override { return m_v.phiLT; }
    double GetChiLT() const override { return m_v.chiLT; }
    double GetChiLTMod() const override { return m_v.chiLTMod; }
    double GetRadiusY() const override { return m_v.radiusY; }
    double GetRadiusZ() const override { return m_v.radiusZ; }
    double GetTorsionC() const override { return m_v.torsionC; }
    double GetLambda1() const override { return m_v.lambda1; }

    int GetBucklingSituation() const override { return m_v.bucklingSituation; }
    double GetNbyRd() const override { return m_v.nbyRd; }
    double GetNbzRd() const override { return m_v.nbzRd; }
    double GetBucklingNEd() const override { return m_v.bucklingNEd; }
    double GetBucklingMyEd() const override { return m_v.bucklingMyEd; }
    double GetBucklingMzEd() const override { return m_v.bucklingMzEd; }
    double GetBucklingVEd() const override { return m_v.bucklingVEd; }
    double GetBucklingYUtilisation() const override { return Ratio(m_v.bucklingNEd, m_v.nbyRd); }
    double GetBucklingZUtilisation() const override { return Ratio(m_v.bucklingNEd, m_v.nbzRd); }
    const SEC3ForceRecord& GetBucklingRecord() const override { return m_v.bucklingRecord; }
    int GetTorsionalSituation() const override { return m_v.torsionalSituation; }
    double GetNbTRd() const override { return m_v.nbTRd; }
    double GetTorsionalNEd() const override { return m_v.torsionalNEd; }
    double GetTorsionalMyEd() const override { return m_v.torsionalMyEd; }
    double GetTorsionalMzEd() const override { return m_v.torsionalMzEd; }
    double GetTorsionalVEd() const override { return m_v.torsionalVEd; }
    double GetTorsionalUtilisation() const override { return Ratio(m_v.torsionalNEd, m_v.nbTRd); }
    const SEC3ForceRecord& GetTorsionalRecord() const override { return m_v.torsionalRecord; }
    int GetLTSituation() const override { return m_v.ltSituation; }
    double GetMbRd() const override { return m_v.mbRd; }
    double GetLTNEd() const override { return m_v.ltNEd; }
    double GetLTMyEd() const override { return m_v.ltMyEd; }
    double GetLTMzEd() const override { return m_v.ltMzEd; }
    double GetLTVEd() const override { return m_v.ltVEd; }
    double GetLTUtilisation() const override { return m_v.ltUtilisation; }
    const SEC3ForceRecord& GetLTRecord() const override { return m_v.ltRecord; }
    double GetKyy() const override { return m_v.kyy; }
    double GetKzz() const override { return m_v.kzz; }
    double GetKyz() const override { return m_v.kyz; }
    double GetKzy() const override { return m_v.kzy; }
    double GetNTermY() const override { return m_v.nTermY; }
    double GetNTermZ() const override { return m_v.nTermZ; }
    double GetMyTermY() const override { return m_v.myTermY; }
    double GetMzTermY() const override { return m_v.mzTermY; }
    double GetMyTermZ() const override { return m_v.myTermZ; }
    double GetMzTermZ() const override { return m_v.mzTermZ; }

    bool IsSlsChecked() const override { return m_v.slsCombination != 0; }
    double GetSlsUtilisation() const override { return m_v.slsUtilisation; }
    double GetSlsDeflection() const override { return m_v.slsDeflection; }
    double GetSlsLimit() const override { return m_v.slsLimit; }
    int GetSlsExtremeKind() const override { return m_v.slsExtremeKind; }
    int GetSlsCombination() const override { return m_v.slsCombination; }

    // Writing (the design). Reset clears every value and skipped sample but
    // keeps stamp and status.
    void Reset();
    void SetStatus(int status) { m_status = status; }
    // Copied through Assign into the result's own stamp object.
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Samples accumulate until Reset, and each one keeps IsFullyChecked false.
    void AddClass4Sample(const SEC3Class4Sample& sample) { m_class4.push_back(sample); }
    // Gives the design write access to the value block; nothing here checks what it writes.
    SEC3Values& Values() { return m_v; }
    const SEC3Values& Values() const { return m_v; }

private:
    // |num / den|, 0 where den is not above 2^-23. A check not made has no
    // resistance (0): its utilisation is 0. A value that is no number stays
    // one, so that it cannot pass.
    static double Ratio(double num, double den)
    {
        if (std::isnan(num) || std::isnan(den))
            return std::numeric_limits<double>::quiet_NaN();
        // The literal is the same 2^-23 as kTol in EC3MR1.cpp. A negative resistance also gives 0.
        // Example: Ratio(-120, 400) = 0.3 and Ratio(5, 0) = 0.
        return den > 1.1920928955078125e-7 ? std::fabs(num / den) : 0.0;
    }

    // Stamp of this member result; Reset never touches it.
    CVTimeStamp m_stamp;
    // Starts as not designed, so a new entry shows that status until the design sets another.
    int m_status = kEC3NotDesigned;
    // Class 4 samples the design skipped; their presence alone withholds the fully-checked
    // verdict.
    std::vector<SEC3Class4Sample> m_class4;
    SEC3Values m_v;
};

// The member results of one owner. Entries are created on first request.
class CEC3R1 : public virtual IQEC3R1
{
public:
    CEC3R1() = default;
    // Not copyable: each entry is owned by a unique_ptr, and callers hold raw pointers into it.
    CEC3R1(const CEC3R1&) = delete;
    CEC3R1& operator=(const CEC3R1&) = delete;

    // Counts every entry, whether created or still empty.
    int GetSize() const override { return static_cast<int>(m_results.size()); }
    // Deletes every member result; the size stays.
    void RemoveAll();
    // Deletes every member result and resizes to n empty entries.
    void SetSize(int n);
    // Entry i, created (status 2) when empty; an index outside 0 … size-1
    // raises the invalid-argument exception.
    CEC3MR1* GetMemberResult(int i);
    // The set's own stamp, separate from each member result's stamp.
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    CVTimeStamp m_stamp;
    // An empty pointer marks an index not requested yet; the position is the index i passed to
    // GetMemberResult.
    std::vector<std::unique_ptr<CEC3MR1>> m_results;
};
