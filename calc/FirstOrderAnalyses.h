#pragma once
// The first-order analyses as the structure container calls them:
// registered with a structure (CSystem::SetAnalyses), this object builds the
// calculation for a container that its owner found outdated: the system
// state, the mechanism picture, a load case's results, a group's envelope or
// a general stress analysis. It keeps nothing itself; the containers belong
// to the structure, its load cases and its groups.

#include "loads/IQLoadCaseAnalyses.h"

class CFirstOrderAnalyses : public IQLoadCaseAnalyses
{
public:
    CFirstOrderAnalyses() = default;
    CFirstOrderAnalyses(const CFirstOrderAnalyses&) = delete;
    CFirstOrderAnalyses& operator=(const CFirstOrderAnalyses&) = delete;

    void RunSystem1(IQSystem& system, CSystemR1& state) override;
    void RunSystemLoadCase1(IQSystem& system, CLoadCaseR1& result) override;
    void RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor) override;
    void RunLCGroup1(IQLCGroup& group, CSPGroupR1& result) override;
    void RunSPGroup1(IQSPGroup& group, CSPGroupR1& result) override;
    // The second-order analyses (SecondOrderAnalyses.cpp).
    bool RunSystem2(IQSystem& system, CSystemR2& state) override;
    bool RunSecondOrder(IQLoadCase& loadCase, CLoadCaseR2& result, double factor) override;
    bool RunLinearised(IQLoadCase& loadCase, CLoadCaseR2lin& result, double factor) override;
    bool RunLCGroup2(IQLCGroup& group, CSPGroupR2& result) override;
    bool RunSPGroup2(IQSPGroup& group, CSPGroupR2& result) override;
    void RunGeneralDesign1(IQLoadCase& loadCase, CGeneralDesignR1& result) override;
    void RunGeneralDesign1(IQLCGroup& group, CGeneralDesignR1& result) override;
    void RunGeneralDesign1(IQSPGroup& group, CGeneralDesignR1& result) override;
    bool RunDynamics(IQLoadCase& loadCase, CLoadCaseRDyn& result) override;
    bool RunEarthquake(CLoadCase& loadCase, CLoadCaseREQ& result) override;
    // The stability analyses (StabilityAnalyses.cpp).
    bool RunStability(IQLoadCase& loadCase, CLoadCaseRS& result) override;
    // The first-order ultimate-load calculation (UltimateLoadAnalyses.cpp).
    bool RunUltimateLoad1(CLoadCase& loadCase, CUltimateLoadR1& result, CUL_Prop& options) override;
    // The second-order ultimate-load calculation (UltimateLoad2Analyses.cpp).
    bool RunUltimateLoad2(CLoadCase& loadCase, CUltimateLoadR2& result, CUL_Prop& options) override;
};

// Installs one process-wide set of these analyses as the default of every
// structure that has none registered of its own (CSystem::SetDefaultAnalyses),
// so that a structure built outside the program, by a library user or a
// test, yields results without further set-up. Calling it again changes
// nothing.
void RegisterDefaultAnalyses();
