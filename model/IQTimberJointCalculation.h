#pragma once
// The dowel-joint calculation as the joints see it. The calculation itself
// belongs to the timber design, a layer above the model; that layer
// implements this interface and registers one instance at start-up with
// SetTimberJointCalculation (the program and every test binary that asks a
// joint for its results do so before they build a structure).

class CTimberJointData;
class CTimberJointR1;

class IQTimberJointCalculation
{
public:
    virtual ~IQTimberJointCalculation() = default;

    // Runs the calculation of the given joint type (IQTimberJoint's
    // kNormalForceJoint or kMomentJoint) over the records. fullValue is the
    // calculation option that takes the dowel stiffness at full value.
    // Returns false, touching nothing, for an unknown type.
    virtual bool Calculate(int jointType, CTimberJointData& data, CTimberJointR1& results, bool fullValue) = 0;
};

// The registered calculation (not owned), or null before registration.
IQTimberJointCalculation* GetTimberJointCalculation();
void SetTimberJointCalculation(IQTimberJointCalculation* calculation);
