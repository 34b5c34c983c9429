// The working copy of a structure for one analysis of one load case.

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"

CSystem::CSystem(const IQSystem& source, const IQLoadCase& loadCase) : m_calcOptions(this), m_eqOptions(this)
{
    // Analyses are copied only when the source is a concrete CSystem.
    if (const CSystem* system = dynamic_cast<const CSystem*>(&source))
        m_analyses = system->m_analyses;

    // The source is const here, while GetCalcOptions is reached through a non-const reference.
    IQSystem& src = const_cast<IQSystem&>(source);
    // Without source options, this copy keeps the defaults that m_calcOptions was built with.
    if (const IQCalcOptions* from = src.GetCalcOptions())
    {
        CCalcOptions& to = m_calcOptions;
        to.SetAccuracyN2(from->GetAccuracyN2());
        to.SetEpsStiffness2(from->GetEpsStiffness2());
        to.SetEpsLoads2(from->GetEpsLoads2());
        to.SetMaxIter2(from->GetMaxIter2());
        to.SetNumEigenvalues(from->GetNumEigenvalues());
        to.SetSturmRange(from->GetSturmRange());
        to.SetSubspaceMaxIter(from->GetSubspaceMaxIter());
        to.SetSubspaceAccuracy(from->GetSubspaceAccuracy());
        to.SetLoadIncEps(from->GetLoadIncEps());
        to.SetLoadIncAccuracyN(from->GetLoadIncAccuracyN());
        to.SetLoadIncMaxIter(from->GetLoadIncMaxIter());
        const LINEARISED_N_SOURCE n = from->GetLinearisedNSource();
        to.SetLinearisedNSource(n.kind, n.lcGroupIndex, n.spGroupIndex, n.loadCaseIndex);
        to.SetDynNumEigenvalues(from->GetDynNumEigenvalues());
        to.SetDynSturmRange(from->GetDynSturmRange());
        to.SetDynMaxIter(from->GetDynMaxIter());
        to.SetDynAccuracy(from->GetDynAccuracy());
        // The joint stiffnesses depend on it: without it the copy would not
        // have the stiffness of the structure it stands for.
        if (const CCalcOptions* concrete = dynamic_cast<const CCalcOptions*>(from))
            to.SetTimberJointFullValue(concrete->GetTimberJointFullValue());
    }

    // The objects are copied first, so that the group and the load case built below belong to a
    // system that already holds the members.
    CopyObjectsFrom(source, false);

    // The copy has exactly one group with exactly one load case, named and factored like the given
    // case.
    CLCGroup* group = AddLCGroup(new CLCGroup(this, "Traglastgruppe", 1, 0, 0, 1.0, 1.0, 1.0));
    auto* lc = new CLoadCase(this, group, loadCase.GetName(), loadCase.GetFactor(), loadCase.IsAlternating(),
                             loadCase.IsSelfWeight());
    group->AddLoadCase(lc);
    // A self-weight case takes no loads over from the source load case.
    if (!loadCase.IsSelfWeight())
        lc->CopyLoadsFrom(loadCase, false);
}
