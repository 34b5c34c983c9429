#pragma once
// The analyses that fill the results of the structure, its load cases and
// its groups live above the loads (calc/). They register themselves with the
// structure through this interface. The result containers are data members
// of the object they belong to; a getter that finds its container older
// than its owner calls the matching operation here, which builds the
// calculation on its own stack, lets it write into the container and
// discards it. The getter stamps the container afterwards.
//
// No operation raises: a failure leaves its status code in the container,
// except where noted.

class IQSystem;
class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class CSystemR1;
class CLoadCaseR1;
class CSPGroupR1;
class CGeneralDesignR1;
class CLoadCase;
class CLoadCaseRDyn;
class CLoadCaseREQ;
class CLoadCaseRS;
class CSystemR2;
class CLoadCaseR2;
class CLoadCaseR2lin;
class CSPGroupR2;
class CUltimateLoadR1;
class CUltimateLoadR2;
class CUL_Prop;

class IQLoadCaseAnalyses
{
public:
    virtual ~IQLoadCaseAnalyses() = default;

    // The first-order system state of `system` (numbering, stiffness and
    // its decomposition).
    virtual void RunSystem1(IQSystem& system, CSystemR1& state) = 0;
    // The picture of the mechanism of a kinematic structure, without loads.
    virtual void RunSystemLoadCase1(IQSystem& system, CLoadCaseR1& result) = 0;
    // The first-order analysis of `loadCase` at `factor`, leaving the load
    // factor and a status code (0 valid … 6 other error) in `result`.
    virtual void RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor) = 0;
    // The first-order envelope of a group. A group's envelope reads its load
    // cases' results and the envelopes of the groups behind its entries
    // through their getters, so one request brings them up to date first.
    virtual void RunLCGroup1(IQLCGroup& group, CSPGroupR1& result) = 0;
    virtual void RunSPGroup1(IQSPGroup& group, CSPGroupR1& result) = 0;
    // The second-order system state: the stiffness for the fixed axial
    // forces of the linearisation. False when this set of analyses has none.
    virtual bool RunSystem2(IQSystem& /*system*/, CSystemR2& /*state*/) { return false; }
    // The iterative second-order analysis of `loadCase` at `factor`.
    virtual bool RunSecondOrder(IQLoadCase& /*loadCase*/, CLoadCaseR2& /*result*/, double /*factor*/)
    {
        return false;
    }
    // The second-order analysis linearised about the state's axial forces.
    virtual bool RunLinearised(IQLoadCase& /*loadCase*/, CLoadCaseR2lin& /*result*/, double /*factor*/)
    {
        return false;
    }
    // The second-order envelope of a group, from the linearised results.
    virtual bool RunLCGroup2(IQLCGroup& /*group*/, CSPGroupR2& /*result*/) { return false; }
    virtual bool RunSPGroup2(IQSPGroup& /*group*/, CSPGroupR2& /*result*/) { return false; }
    // The general stress analysis of a load case or of a group's envelope.
    virtual void RunGeneralDesign1(IQLoadCase& loadCase, CGeneralDesignR1& result) = 0;
    virtual void RunGeneralDesign1(IQLCGroup& group, CGeneralDesignR1& result) = 0;
    virtual void RunGeneralDesign1(IQSPGroup& group, CGeneralDesignR1& result) = 0;
    // The eigenfrequencies and mode shapes of `loadCase`. False when this
    // set of analyses has none; the container is then left as it is.
    virtual bool RunDynamics(IQLoadCase& /*loadCase*/, CLoadCaseRDyn& /*result*/) { return false; }
    // The earthquake calculation of `loadCase`: replaces the groups of its
    // previous calculation in the structure by new ones holding the
    // equivalent loads. It changes the model, so only an undoable command
    // asks for it. False when this set of analyses has none.
    virtual bool RunEarthquake(CLoadCase& /*loadCase*/, CLoadCaseREQ& /*result*/) { return false; }
    // The stability analysis of `loadCase` by the method of the options
    // (0 sub-space, 1 increasing load factor, 2 inverse iteration; another
    // method computes nothing). False when this set of analyses has none.
    virtual bool RunStability(IQLoadCase& /*loadCase*/, CLoadCaseRS& /*result*/) { return false; }
    // The ultimate-load calculation of `loadCase` (first, second order)
    // with `options`, writing its steps and state into `result` and its
    // run markers into `options`. The stamp of the result is set by the
    // calculation. False when this set of analyses has none.
    virtual bool RunUltimateLoad1(CLoadCase& /*loadCase*/, CUltimateLoadR1& /*result*/, CUL_Prop& /*options*/)
    {
        return false;
    }
    virtual bool RunUltimateLoad2(CLoadCase& /*loadCase*/, CUltimateLoadR2& /*result*/, CUL_Prop& /*options*/)
    {
        return false;
    }
};
