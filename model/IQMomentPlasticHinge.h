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
};
