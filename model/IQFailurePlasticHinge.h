#pragma once
// The record of one plastic hinge that made a check of the ultimate-load
// calculation fail.

class IQFailurePlasticHinge
{
public:
    // Failure kinds.
    static constexpr int kWebSlenderness = 0;     // limit slenderness of the web exceeded in the hinge
    static constexpr int kFlangeSlenderness = 1;  // limit slenderness of the flange exceeded
    static constexpr int kShearForce = 2;         // allowable shear force exceeded
    static constexpr int kAllowableRotation = 3;  // allowable rotation exceeded
    static constexpr int kNegativeDissipation = 4;

    virtual ~IQFailurePlasticHinge() = default;

    virtual int GetFailureKind() const = 0;
    // Position of the hinge in its array of the structure.
    virtual int GetHingeIndex() const = 0;
};
