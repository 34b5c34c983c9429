/*
 * Runs the calculation matching the joint type over the caller's records. An unknown type returns
 * false and leaves the records untouched.
 */
#include "design/oenb4100/TimberJointCalculation.h"
#include "design/oenb4100/TimberJointMNQCalc.h"
#include "design/oenb4100/TimberJointNCalc.h"
#include "model/IQTimberJoint.h"

bool COENB4100TimberJointCalculation::Calculate(int jointType, CTimberJointData& data, CTimberJointR1& results,
                                                bool fullValue)
{
    if (jointType == IQTimberJoint::kNormalForceJoint)
    {
        CTimberJointNCalc calc(&data, &results, fullValue);
        calc.Calculate();
        return true;
    }
    if (jointType == IQTimberJoint::kMomentJoint)
    {
        CTimberJointMNQCalc calc(&data, &results, fullValue);
        calc.Calculate();
        return true;
    }
    return false;
}

void RegisterTimberJointCalculation()
{
    // A single static instance lives for the whole program, so the pointer handed over stays
    // valid.
    static COENB4100TimberJointCalculation calculation;
    SetTimberJointCalculation(&calculation);
}
