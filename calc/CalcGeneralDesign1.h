#pragma once
// The general stress analysis: elastic stresses at every result point of
// every member from the first-order results of a load case, or from the six
// governing force combinations of a group envelope at each envelope point.
// The constructor runs the whole analysis into the result. When the results
// it reads are not valid the result gets status 1 and holds no member
// results, so nothing of an earlier run can pass for current.

#include "results/GeneralDesignR1.h"

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class IQSystem;
class IQLoadCaseR1;
class IQSPGroupR1;
class IQMember;

class CCalcGeneralDesign1
{
public:
    CCalcGeneralDesign1(IQLoadCase* loadCase, CGeneralDesignR1* result);
    // The group's envelope comes from its getter (evaluated when outdated).
    CCalcGeneralDesign1(IQLCGroup* group, CGeneralDesignR1* result);
    CCalcGeneralDesign1(IQSPGroup* group, CGeneralDesignR1* result);
    CCalcGeneralDesign1(const CCalcGeneralDesign1&) = delete;
    CCalcGeneralDesign1& operator=(const CCalcGeneralDesign1&) = delete;
    virtual ~CCalcGeneralDesign1() = default;

private:
    void RunLoadCase(IQSystem* system, const IQLoadCaseR1* r);
    void RunEnvelope(IQSystem* system, const IQSPGroupR1* r);
    void Fail();

    CGeneralDesignR1* m_result;
};
