#pragma once
// What a timber joint needs of the structure that owns it. The structure
// container implements it next to IQSystem (its SetModified serves both).
// The structure also renews its stamp (SetModified) whenever it adds or
// removes a joint, because the analysis results depend on the joints.

class CVTimeStamp;

class IQTimberJointOwner
{
public:
    virtual ~IQTimberJointOwner() = default;

    // The structure's model stamp: joint results are current while they
    // carry it.
    virtual const CVTimeStamp& GetModelStamp() = 0;
    // The connection point of a node; coincident nodes joined by linkages
    // share one.
    virtual int GetConnectionPoint(int nodeIndex) = 0;
    // The calculation option that takes the dowel stiffness at full value
    // (no 0.8 reduction).
    virtual bool IsTimberJointFullValue() = 0;
    // Change notification: renews the model stamp and the load cases'.
    virtual void SetModified() = 0;
};
