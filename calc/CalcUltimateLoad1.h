#pragma once
// The first-order ultimate-load calculation by plastic hinges. It raises
// the load factor of one load case on a working copy of the structure and
// searches by bisection for the factor at which the next event occurs: a
// section reaches its plastic capacity, or a failure check fails. By method
// it then stops (E-E: the yield stress is reached; E-P: a section is fully
// plastic) or inserts plastic hinges where the sections are exhausted and
// goes on with the changed structure (P-P), until a failure criterion, a
// mechanism, an iteration limit or the user ends the run. Every step leaves
// a record in the load case's result, and the result ends with a state
// code (see IQUltimateLoadResults.h).
//
// The calculation does its whole work in its constructor; the load case
// builds it on the stack when its result is stale. While it runs it
// notifies the ultimate-load observer attached to the structure and polls
// it for a cancel request. A cancelled or paused (hinge by hinge) run
// leaves a stale result, so that the next request continues it.

#include "calc/CalcULProgress.h"
#include "ultimate/UL_Prop.h"

#include <functional>
#include <memory>
#include <vector>

class CLoadCase;
class CSystem;
class CMember;
class CUltimateLoadR1;
class CUltimateLoadR2;
class CULResultAccess;
class CLoadCaseR2View;
class CSystemULR1;
class IQLoadCaseR1;
class IQSampleR1;
class IQSystem;

// States a run of either order may end with beyond the codes of its own
// steps: an analysis that failed for a reason the run cannot name, and a
// load factor at which no section could be judged.
constexpr int kULStateAnalysisFailed = 4;
constexpr int kULStateNoSectionEvaluated = 19;

class CCalcUltimateLoad1
{
public:
    // Runs the calculation of `loadCase` of `system` into `result`.
    // `options` is the caller's copy: the run sets its first-order
    // run-finished marker, and the result stores it at the end.
    CCalcUltimateLoad1(CLoadCase* loadCase, CSystem* system, CUltimateLoadR1* result, CUL_Prop* options);
    // Sets the calculation up with the options without running it, for
    // judging single structures and results (the checks below).
    explicit CCalcUltimateLoad1(const CUL_Prop& options);
    // The same for the second order (`secondOrder`): the hinge zones of the
    // sample scan are twice as long.
    CCalcUltimateLoad1(const CUL_Prop& options, bool secondOrder);
    CCalcUltimateLoad1(const CCalcUltimateLoad1&) = delete;
    CCalcUltimateLoad1& operator=(const CCalcUltimateLoad1&) = delete;
    virtual ~CCalcUltimateLoad1();

    // ---- start checks, on the load case's structure; the named ones store
    // the failing member in the result ----
    bool CheckStandard();
    bool CheckSectionKinds();
    bool CheckInteractionSection();
    bool CheckSectionData();
    bool CheckYieldStrength();
    bool CheckSameSections();

    // ---- checks at a load factor (results r of structure w) ----
    // Updates the hinges to r and tests them for unloading.
    bool CheckDissipation(const IQLoadCaseR1& r, CSystem& w, bool tolerant);
    // Width-to-thickness, shear and rotation tests of every moment hinge.
    bool CheckHinges(const IQLoadCaseR1& r, CSystem& w, bool tolerant);
    // Width-to-thickness tests of every section the scan counts (hinge
    // zones left out).
    bool CheckSectionSlenderness(const IQLoadCaseR1& r, CSystem& w, bool tolerant);
    // Strain of every normal-force hinge, with w's results at `lambda`.
    bool CheckHingeStrains(CSystem& w, double lambda, bool tolerant);
    // Elastic stresses of every sample (E-E).
    bool CheckElasticStresses(const IQLoadCaseR1& r, CSystem& w);
    // The failing hinges at the event as entries of `record`, and the state.
    void RecordFailures(const IQLoadCaseR1& r, CSystem& w, double lambda, CSystemULR1& record);
    // One width-to-thickness result per member (E-E, E-P).
    void AddSlendernessResults(const IQLoadCaseR1& r, CSystem& w, CSystemULR1& record);
    double GetHingeWebLimit(CSystem& w, double lambda, int hinge);
    double GetHingeFlangeLimit(CSystem& w, double lambda, int hinge);
    double GetHingeWebRatio(CSystem& w, double lambda, int hinge);
    double GetHingeFlangeRatio(CSystem& w, double lambda, int hinge);

    // ---- sections and hinges ----
    // Largest utilisation of the counted samples; -1 when none was judged.
    double GetMaxUtilisation(const IQLoadCaseR1& r, const IQSystem& w) const;
    struct SampleRef
    {
        int member = -1;
        int sample = -1;
    };
    // The sample at the member end at `node` with the largest utilisation.
    SampleRef GetGoverningSampleAtNode(const IQLoadCaseR1& r, const IQSystem& w, int node) const;
    struct Forces
    {
        double m = 0.0, n = 0.0, q = 0.0;
    };
    // Forces at moment hinge `hinge`: its main node's, each replaced by the
    // second node's when larger in magnitude for a hinge inside a member
    // (and, with `endJoints`, for a hinge at a member end whose second node
    // is a joint).
    Forces GetHingeForces(const IQLoadCaseR1& r, const IQSystem& w, int hinge, bool endJoints) const;
    // Visits the samples of member `index` that the scan counts, in scan
    // order; `hingeSamples` adds the end samples of adjoining hinges.
    void ScanMember(const IQLoadCaseR1& r, const IQSystem& w, int index, bool hingeSamples,
                    const std::function<void(const IQSampleR1&)>& visit) const;
    double GetUtilisation(const IQSystem& w, int member, const IQSampleR1& sample) const;

    // Inserts the hinges of the sections within the band at `lambdaN` into
    // a copy of *w; appends the step's records and may replace *w.
    void FindPlasticHinges(CSystem*& w, double lambdaN, double lambdaU, double lambda, bool& mechanism,
                           bool& compressionMember, CSystemULR1& record);
    // A normal-force hinge at mid-member when the sample carries neither
    // moment nor shear, else a moment hinge at the sample's position x with
    // its rotation phi; the hinge's force takes the sign of the member side.
    void InsertPlasticHinge(double m, double n, double q, int member, double x, double phi, CSystem& s);
    void IterateHingeMoments(int count, bool& converged, CSystem& w, double lambda);
    static bool IsHingeMomentConverged(double a, double b);
    void SetAllowableRotations(CSystem& s);
    void AddHingeResults(CSystem& s, double lambda, CSystemULR1& record);

    // The load case of a working structure.
    static CLoadCase* WorkingLoadCase(CSystem& w);
    // The results of the working structure's load case at `lambda` in the
    // order of the run (second-order results seen through the first-order
    // interfaces), analysed when stale. Valid until the next request.
    const IQLoadCaseR1& Results(CSystem& w, double lambda);

protected:
    // The run of either order into the result container `access`.
    CCalcUltimateLoad1(CLoadCase* loadCase, CSystem* system, std::unique_ptr<CULResultAccess> access,
                       CUL_Prop* options, bool secondOrder);

private:
    void Run(CUL_Prop* options);
    bool StartChecks();
    // Ends with the analysis-failure record of `status`.
    void WriteAnalysisFailure(int status, CSystem& w, double lambda, double lambdaU, double lambdaL);
    // Ends with the final record at factor f.
    void WriteFinalRecord(CSystem& w, double f, double lambdaU, double lambdaL);
    void EndElastic(CSystem*& w, double lambdaN);
    bool EvaluateEvent(CSystem*& w, double lambdaN, double lambdaU, double lambda, bool okB, bool okA, bool okC,
                       bool okD);
    void Append(CSystemULR1& record, CSystem& s, double f, double lambdaU, double lambdaL);
    void Notify(double stepFactor, bool withStepStructure);
    bool IsStored(const CSystem* s) const;
    void Refine(CSystem& s) const;
    // Sets the state of the order run from its first-order code: the second
    // order adds 3 to the codes of cancel, pause, the start checks and the
    // iteration limits (20 to 31).
    void SetState(int state);
    // Sets a state as it stands (the second order's stability failures).
    void SetOwnState(int state);
    int OrderState(int firstOrderState) const;
    void SetFinishedMarker(CUL_Prop& options, bool finished) const;
    bool Cancelled() const;
    // Deletes a working structure unless a record holds it.
    void Release(CSystem* s) const;

    std::unique_ptr<CULResultAccess> m_access;
    CULResultAccess* m_result = nullptr;
    bool m_second = false;
    // Second order: false when the analysis the search looked at last lies
    // above the buckling load.
    bool m_valid = true;
    double m_zone = 0.75;
    std::vector<std::unique_ptr<CLoadCaseR2View>> m_views;
    CLoadCase* m_loadCase = nullptr;
    CSystem* m_system = nullptr;
    bool m_sectionSlenderness = false;
    bool m_hingeSlenderness = false;
    bool m_ee = false;
    bool m_ep = false;
    bool m_centric = true;
    bool m_rotationCheck = true;
    unsigned m_refinements = 0;
    double m_hingeMomentTolerance = 0.01;
    double m_band = 0.001;
    double m_bracketTolerance = 0.0001;
    double m_utilisation = 0.0;
    double m_gamma = 1.0;
    int m_interaction = 0;
    CCalcULProgress m_progress;
    bool m_hingeToHinge = false;
    CUL_Prop m_options;
    // Web and flange test of the failure records keep their values from
    // hinge to hinge while the hinge slenderness check is off.
    bool m_lastWeb = true;
    bool m_lastFlange = true;
    // A hinge could not be placed where the search asked for it.
    bool m_insertFailed = false;
};
