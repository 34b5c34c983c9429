#pragma once
// The six end springs of a member, filled by the analysis from the timber
// joints at its ends. A positive value is a spring stiffness (kN/m or
// kNm/rad); 0 is a connection without stiffness in that direction (a
// release); a negative value (kNoJoint, where no joint is) is a rigid
// connection.

struct MemberSprings
{
    static constexpr double kNoJoint = -1.0;

    double axialStart = kNoJoint;
    double axialEnd = kNoJoint;
    double transverseStart = kNoJoint;
    double transverseEnd = kNoJoint;
    double rotationalStart = kNoJoint;
    double rotationalEnd = kNoJoint;
};
