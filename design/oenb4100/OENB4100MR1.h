/*
 * COENB4100MR1 keeps a status, a stamp, messages and one Values block split into groups: the net
 * section at each end, normal stress, shear, stability and deflection. Each group is filled
 * independently through its own update or setters. COENB4100R1 holds these results by unique_ptr,
 * one slot per member, and hands out raw pointers that stay valid until the set is cleared or
 * resized. Both classes carry a CVTimeStamp that is copied in with Assign. A result is used by
 * calling Init, then the updates, then SetGoverning, and is finally read through the IQOENB4100MR1
 * getters.
 */
#pragma once
// The timber design result of one member (see IQOENB4100MR1) and the set of
// them that a load case or group owns, one entry per member.
//
// The checks fill the result through keep-the-larger updates: each stores
// the whole group of values of one check when the new utilisation is greater
// than or equal to the stored one, so of equal utilisations the later call
// wins and, after Init, a first call with utilisation 0 is stored. A NaN
// utilisation is always stored and is then replaced only by another NaN.

#include <memory>
#include <vector>

#include "design/oenb4100/IQOENB4100MR1.h"
#include "platform/core/Collections.h"

class COENB4100MR1 : public virtual IQOENB4100MR1
{
public:
    // Status 0, a new stamp number, every check value 0.
    COENB4100MR1() = default;

    // Clears the messages, the governing check and every check value; the
    // status, the stamp and the reserved word stay.
    void Init();
    // The value is copied; the reference parameter only mirrors the interface style.
    void SetStatus(const int& status) { m_status = status; }
    // The non-const overload lets callers change the stamp in place; SetStamp instead copies
    // another stamp through Assign.
    CVTimeStamp& GetStamp() { return m_stamp; }
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    // Messages accumulate across calls until Init clears them.
    void AddMessage(OENMR1Msg msg) { m_messages.Add(msg); }
    // Overwrites both values without comparison; only the Update* methods keep the larger.
    void SetGoverning(double utilisation, int code);

    void UpdateStartStress(double util, double sigma, double sigmaN, double sigmaMy, double sigmaMz, double n,
                           double q, double m, double mz, int stressCase, int extreme);
    void UpdateEndStress(double util, double sigma, double sigmaN, double sigmaMy, double sigmaMz, double n,
                         double q, double m, double mz, int stressCase, int extreme);
    void UpdateStartShear(double util, double tau, int shearCase, int extreme);
    void UpdateEndShear(double util, double tau, int shearCase, int extreme);
    // Stores nothing for a stress case other than 0 … 4 and 9.
    void UpdateStress(double util, double sigma, double sigmaN, double sigmaMy, double sigmaMz, double n, double q,
                      double m, double mz, int sample, int stressCase, int extreme);
    void UpdateShear(double util, double tau, double n, double q, double m, double mz, int sample, int shearCase,
                     int extreme);
    // Note the parameter order: forces first, then util as the fourth argument, unlike the other
    // updates, where util comes first.
    void UpdateStability(double n, double m, double mz, double util, double k, double lambdaY, double lambdaZ,
                         double omega, int stabilityCase, double bucklingTerm, double bendingTerm, double lambdaM,
                         int extreme);
    // Deflection values have no keep-the-larger rule: the last call to each setter wins, and the
    // calls are independent of one another.
    void SetDeflectionUtilisation(double v) { m_v.deflectionUtil = v; }
    void SetDeflection(double v) { m_v.deflection = v; }
    void SetAllowedDeflection(double v) { m_v.allowedDeflection = v; }
    void SetDeflectionExtreme(int v) { m_v.deflectionExtreme = v; }

    // True when `util` replaces a stored utilisation `stored`.
    static bool KeepsLarger(double util, double stored);
    // True when every value of the checks is a finite number.
    bool IsFinite() const;

    int GetStatus() const override { return m_status; }
    int GetReserved() const override { return m_reserved; }
    OENMR1Msg GetMessage(int i) const override;
    int GetMessageCount() const override { return static_cast<int>(m_messages.GetSize()); }
    double GetMaxUtilisation() const override { return m_v.maxUtil; }
    int GetGoverningCheck() const override { return m_v.governing; }

    // The start and end getters read the NetEnd groups; for each end, stress and shear values may
    // come from different update calls.
    int GetStartShearExtreme() const override { return m_v.start.shearExtreme; }
    double GetStartTau() const override { return m_v.start.tau; }
    int GetStartStressExtreme() const override { return m_v.start.stressExtreme; }
    double GetStartMz() const override { return m_v.start.mz; }
    double GetStartM() const override { return m_v.start.m; }
    double GetStartQ() const override { return m_v.start.q; }
    double GetStartN() const override { return m_v.start.n; }
    double GetStartSigmaMz() const override { return m_v.start.sigmaMz; }
    double GetStartSigmaMy() const override { return m_v.start.sigmaMy; }
    double GetStartSigmaN() const override { return m_v.start.sigmaN; }
    double GetStartSigma() const override { return m_v.start.sigma; }
    int GetStartStressCase() const override { return m_v.start.stressCase; }
    int GetStartShearCase() const override { return m_v.start.shearCase; }
    double GetStartShearUtilisation() const override { return m_v.start.shearUtil; }
    double GetStartStressUtilisation() const override { return m_v.start.stressUtil; }

    int GetEndShearExtreme() const override { return m_v.end.shearExtreme; }
    double GetEndTau() const override { return m_v.end.tau; }
    int GetEndStressExtreme() const override { return m_v.end.stressExtreme; }
    double GetEndMz() const override { return m_v.end.mz; }
    double GetEndM() const override { return m_v.end.m; }
    double GetEndQ() const override { return m_v.end.q; }
    double GetEndN() const override { return m_v.end.n; }
    double GetEndSigmaMz() const override { return m_v.end.sigmaMz; }
    double GetEndSigmaMy() const override { return m_v.end.sigmaMy; }
    double GetEndSigmaN() const override { return m_v.end.sigmaN; }
    double GetEndSigma() const override { return m_v.end.sigma; }
    int GetEndStressCase() const override { return m_v.end.stressCase; }
    int GetEndShearCase() const override { return m_v.end.shearCase; }
    double GetEndShearUtilisation() const override { return m_v.end.shearUtil; }
    double GetEndStressUtilisation() const override { return m_v.end.stressUtil; }

    // Stability getters return the values of the last stability update that won its comparison.
    double GetStabilityMz() const override { return m_v.stab.mz; }
    double GetStabilityM() const override { return m_v.stab.m; }
    double GetStabilityN() const override { return m_v.stab.n; }
    double GetOmega() const override { return m_v.stab.omega; }
    double GetLambdaZ() const override { return m_v.stab.lambdaZ; }
    double GetLambdaY() const override { return m_v.stab.lambdaY; }
    double GetLateralBucklingFactor() const override { return m_v.stab.k; }
    int GetStabilityExtreme() const override { return m_v.stab.extreme; }
    int GetStabilityCase() const override { return m_v.stab.stabilityCase; }
    double GetStabilityUtilisation() const override { return m_v.stab.util; }
    double GetBendingTerm() const override { return m_v.stab.bendingTerm; }
    double GetBucklingTerm() const override { return m_v.stab.bucklingTerm; }
    double GetLambdaM() const override { return m_v.stab.lambdaM; }

    double GetShearMz() const override { return m_v.shear.mz; }
    double GetShearM() const override { return m_v.shear.m; }
    double GetShearQ() const override { return m_v.shear.q; }
    double GetShearN() const override { return m_v.shear.n; }
    double GetShearUtilisation() const override { return m_v.shear.util; }
    int GetShearExtreme() const override { return m_v.shear.extreme; }
    int GetShearCase() const override { return m_v.shear.shearCase; }
    // The position is the stored sample index, which stays kNoSample until an update is stored.
    int GetShearPosition() const override { return m_v.shear.sample; }
    double GetTau() const override { return m_v.shear.tau; }

    double GetStressMz() const override { return m_v.stress.mz; }
    double GetStressM() const override { return m_v.stress.m; }
    double GetStressQ() const override { return m_v.stress.q; }
    double GetStressN() const override { return m_v.stress.n; }
    double GetSigmaMz() const override { return m_v.stress.sigmaMz; }
    double GetSigmaMy() const override { return m_v.stress.sigmaMy; }
    double GetSigmaN() const override { return m_v.stress.sigmaN; }
    double GetStressUtilisation() const override { return m_v.stress.util; }
    int GetStressExtreme() const override { return m_v.stress.extreme; }
    // The position is the stored sample index, which stays kNoSample until an update is stored.
    int GetStressPosition() const override { return m_v.stress.sample; }
    int GetStressCase() const override { return m_v.stress.stressCase; }
    double GetSigma() const override { return m_v.stress.sigma; }

    double GetDeflectionUtilisation() const override { return m_v.deflectionUtil; }
    double GetDeflection() const override { return m_v.deflection; }
    double GetAllowedDeflection() const override { return m_v.allowedDeflection; }
    int GetDeflectionExtreme() const override { return m_v.deflectionExtreme; }

private:
    // One per member end. The stress and shear parts have separate utilisations and cases, but the
    // forces mz, m, q and n are written only by the stress update.
    struct NetEnd
    {
        int shearCase = 0;
        double tau = 0.0;
        int stressCase = 0;
        double mz = 0.0, m = 0.0, q = 0.0, n = 0.0;
        double sigmaMz = 0.0, sigmaMy = 0.0, sigmaN = 0.0, sigma = 0.0;
        int stressExtreme = 0;
        int shearExtreme = 0;
        double shearUtil = 0.0;
        double stressUtil = 0.0;
    };
    // Gross-section normal stress along the member; sample records where along the member the
    // stored values were taken.
    struct Stress
    {
        double util = 0.0, sigma = 0.0;
        double mz = 0.0, m = 0.0, q = 0.0, n = 0.0;
        double sigmaMz = 0.0, sigmaMy = 0.0, sigmaN = 0.0;
        int sample = kNoSample;
        int stressCase = 0;
        int extreme = 0;
    };
    // Gross-section shear along the member, with the forces of the same sample.
    struct Shear
    {
        int shearCase = 0;
        double mz = 0.0, m = 0.0, q = 0.0, n = 0.0;
        double util = 0.0, tau = 0.0;
        int sample = kNoSample;
        int extreme = 0;
    };
    // k is what GetLateralBucklingFactor reports; the two terms and lambdaM are stored as passed,
    // without being computed here.
    struct Stability
    {
        double mz = 0.0, m = 0.0, n = 0.0;
        double util = 0.0;
        int stabilityCase = 0;
        double omega = 0.0, lambdaZ = 0.0, lambdaY = 0.0, k = 0.0;
        double bendingTerm = 0.0, bucklingTerm = 0.0;
        int extreme = 0;
        double lambdaM = 0.0;
    };
    // Grouping every check value here lets Init reset them all with one assignment.
    struct Values
    {
        int governing = 0;
        double maxUtil = 0.0;
        NetEnd start;
        NetEnd end;
        Stress stress;
        Shear shear;
        Stability stab;
        double deflectionUtil = 0.0, deflection = 0.0, allowedDeflection = 0.0;
        int deflectionExtreme = 0;
    };

    // Static so the start and end wrappers can share one body by passing the NetEnd to fill.
    static void UpdateNetStress(NetEnd& e, double util, double sigma, double sigmaN, double sigmaMy,
                                double sigmaMz, double n, double q, double m, double mz, int stressCase,
                                int extreme);
    static void UpdateNetShear(NetEnd& e, double util, double tau, int shearCase, int extreme);

    // Not touched by Init; only SetStatus changes it.
    int m_status = kOenDesigned;
    CVTimeStamp m_stamp;
    int m_reserved = 0;
    // Filled by AddMessage, read by index through GetMessage, and emptied by Init.
    CArray<OENMR1Msg> m_messages;
    Values m_v;
};

// One member result per member of the structure, created on first request.
class COENB4100R1 : public virtual IQOENB4100R1
{
public:
    // Copies are deleted: each member result has exactly one owning set, held by unique_ptr.
    COENB4100R1() = default;
    COENB4100R1(const COENB4100R1&) = delete;
    COENB4100R1& operator=(const COENB4100R1&) = delete;

    // Returns whatever SetHeaderWord last stored, 0 by default.
    int GetHeaderWord() const override { return m_header; }
    // Counts every slot, including ones whose result has not been created yet.
    int GetSize() const override { return static_cast<int>(m_results.size()); }
    // Entry i, created when empty; CInvalidArgException outside 0 … size-1.
    COENB4100MR1* GetMemberResult(int i);
    // Deletes every member result and sets the size to 0.
    void RemoveAll();
    // Deletes every member result and resizes to n empty entries.
    void SetSize(int n);
    // The stamp of the whole set, separate from the stamp each member result carries.
    CVTimeStamp& GetStamp() { return m_stamp; }
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    void SetHeaderWord(const int& v) { m_header = v; }

private:
    int m_header = 0;
    CVTimeStamp m_stamp;
    // An empty unique_ptr marks a member whose result has not been requested yet.
    std::vector<std::unique_ptr<COENB4100MR1>> m_results;
};
