#pragma once
// The dowel-joint calculation that the model's timber joints run on demand.
// RegisterTimberJointCalculation installs it as the model's joint
// calculation; the program calls it once at start-up, and so does every test
// that asks a joint for its results.

#include "model/IQTimberJointCalculation.h"

class COENB4100TimberJointCalculation : public IQTimberJointCalculation
{
public:
    // Builds the calculation of the joint type on the stack and runs it once.
    bool Calculate(int jointType, CTimberJointData& data, CTimberJointR1& results, bool fullValue) override;
};

void RegisterTimberJointCalculation();
