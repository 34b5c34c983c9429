#pragma once
// A moment plastic hinge: carries a constant plastic moment between its two
// nodes while they rotate against each other. Rotations in rad, moment and
// dissipated work in kNm. "Accepted" values are those of the last accepted
// load step; "current" ones come from the latest analysis.

#include "model/IQPlasticHinge.h"

class IQMomentPlasticHinge : public virtual IQPlasticHinge
{
public:
    // Accepted values.
    virtual double GetRotationSecondNode() const = 0;
    virtual double GetRotationMainNode() const = 0;
    virtual double GetDissipation() const = 0;
    virtual double GetTotalRotation() const = 0;
    // Current values.
    virtual double GetCurrentRotationSecondNode() const = 0;
    virtual double GetCurrentRotationMainNode() const = 0;
    virtual double GetCurrentDissipation() const = 0;
    virtual double GetCurrentTotalRotation() const = 0;
    // The two values the member's plastic limit computation returns with the
    // hinge's moment.
    virtual double GetLimitValue1() const = 0;
    virtual double GetLimitValue2() const = 0;
    // Limit of the total plastic rotation.
    virtual double GetAllowableRotation() const = 0;
    // The plastic moment, with its sign.
    virtual double GetMoment() const = 0;

    // Length of the adjoining member(s) in m: at a member end the first
    // member at the main node, inside a member the last members at both
    // nodes together; 10.0 where none is found.
    virtual double GetReferenceLength() const = 0;
    // False when the node with `nodeIndex` holds a single member that
    // continues with the same |sin| of its angle as the hinge's member.
    virtual bool HasJointAt(int nodeIndex) const = 0;
    // Unloading test: false when the current total rotation has the moment's
    // sign or shrank below the accepted one by more than a sixth (factor 1.2;
    // the Tol variant 1.1998).
    virtual bool CheckRotation() const = 0;
    virtual bool CheckRotationTol() const = 0;
    // |current total rotation| within the allowable rotation (the Tol variant
    // less a thousandth of it); always true when `active` is false.
    virtual bool CheckAllowableRotation(bool active) const = 0;
    virtual bool CheckAllowableRotationTol(bool active) const = 0;
};
